// Text layers: the empty layer without a record, text size and resolution,
// placement parameters accumulated by transforms, plane sizing and the
// drawing of a partial region under a first line taller than the scratch
// image.

#include "datastorage/ProgressData.h"
#include "document/model/BufferMgr.h"
#include "document/model/DocumentData.h"
#include "document/layers/TextLayer.h"

#include "DocTestSupport.h"
#include "RenderTestSupport.h"

#include <QFont>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DataStorage::RectSet;
using RenderTest::matrix;

namespace {

TextLayer::sDataHolder::ptr_t textRecord(const QString& text, int pixelSize = 20)
{
    TextLayer::sDataHolder::ptr_t h(new TextLayer::sDataHolder());
    QFont font;
    font.setPixelSize(pixelSize);
    h->document->setDefaultFont(font);
    h->document->setPlainText(text);
    return h;
}

TEST(TextLayerTest, LayerWithoutARecordIsAnEmptyLayer)
{
    TextLayer layer;
    EXPECT_FALSE(layer.holder());
    EXPECT_TRUE(layer.transform(nullptr, true).isNull());
    EXPECT_EQ(layer.plane().width(), 0);
    layer.updateBounds(nullptr);
    EXPECT_TRUE(layer.contentBounds().isEmpty());
    RenderCache cache;
    LayerTransform record;
    record.setup(0, 0, 10, 10);
    TextLayer source;
    layer.render(source, record, QSize(), &cache, 0, nullptr);
    const auto doc = DocTest::makeDocument(32, 32);
    layer.validate(*doc, false);
    EXPECT_FALSE(layer.holder());
    // move changes the offset only.
    layer.clearFlags(LayerFlags::ContentChanged);
    layer.move(QPoint(5, -3), QSize(), nullptr, 0);
    EXPECT_EQ(layer.offset(), QPoint(5, -3));
    EXPECT_FALSE(layer.hasFlag(LayerFlags::ContentChanged));
}

TEST(TextLayerTest, TextSizeAndResolution)
{
    auto h = textRecord(QStringLiteral("Hello"));
    const QSizeF doc = h->document->size();
    h->boxSize = QSize(0, 50);
    EXPECT_EQ(h->textSize(), QSize(int(doc.width()), int(doc.height())));
    h->boxSize = QSize(120, 50);
    EXPECT_EQ(h->textSize(), QSize(120, 50));
    h->boxSize = QSize();
    // Wider than 16000: limited.
    h->document->setTextWidth(20000);
    EXPECT_EQ(h->textSize().width(), 16000);
    h->document->setTextWidth(-1);

    h->setDpi(72, 72);
    EXPECT_EQ(h->dpiDevice.dotsPerMeterX(), 2835);
    h->setDpi(300, 300);
    EXPECT_EQ(h->dpiDevice.dotsPerMeterX(), 11811);
    EXPECT_EQ(h->dpiDevice.dotsPerMeterY(), 11811);
    // A copy has its own document laid out on its own device.
    TextLayer::sDataHolder copy(*h);
    EXPECT_NE(copy.document.get(), h->document.get());
    EXPECT_EQ(copy.document->toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(copy.document->documentLayout()->paintDevice(), &copy.dpiDevice);
}

TEST(TextLayerTest, TransformsAccumulateOrDecompose)
{
    RenderCache cache;
    TextLayer source;
    source.setHolder(textRecord(QStringLiteral("Turn")));
    QAbstractTextDocumentLayout::PaintContext context;
    source.holder()->renderText(RectSet(), context, nullptr);
    auto rotate = [&](TextLayer& from, float degrees, double scale) {
        TextLayer to(from);
        LayerTransform record;
        const LayerTransform s = from.transform(&cache, true);
        record.rect = s.rect;
        const double a = degrees * M_PI / 180.0;
        record.angle = degrees;
        record.sx = record.sy = scale;
        record.forward = matrix(scale * std::cos(a), scale * std::sin(a), -scale * std::sin(a), scale * std::cos(a), 0, 0);
        to.render(from, record, QSize(), &cache, 0, nullptr);
        return to;
    };
    TextLayer once = rotate(source, 30, 1);
    TextLayer twice = rotate(once, 45, 1);
    EXPECT_FLOAT_EQ(twice.holder()->angle, 75.f);
    EXPECT_DOUBLE_EQ(twice.holder()->sx, 1.0);
    EXPECT_FLOAT_EQ(source.holder()->angle, 0.f); // the source record is untouched
    TextLayer scaled = rotate(source, 30, 2);
    EXPECT_NEAR(scaled.holder()->angle, 30.f, 1e-4);
    EXPECT_NEAR(scaled.holder()->sx, 2.0, 1e-9);
    EXPECT_NEAR(scaled.holder()->sy, 2.0, 1e-9);
    EXPECT_NEAR(scaled.holder()->kx, 0.0, 1e-9);
    EXPECT_GT(scaled.plane().width(), source.plane().width());
}

TEST(TextLayerTest, PlaneSizingAndEmptyText)
{
    QAbstractTextDocumentLayout::PaintContext context;
    auto h = textRecord(QStringLiteral("x"));
    h->boxSize = QSize(100, 40);
    h->plane = PixelPlane(0x201C, -1, QSize(192, 192));
    // Without a box a 192 x 192 plane would stay for 160 x 150; with a box
    // 100 x 40 inside a larger plane the box rule keeps max(F, min(box, P)).
    h->renderText(RectSet(), context, nullptr);
    EXPECT_EQ(h->plane.size(), QSize(128, 64));
    h->boxSize = QSize(160, 150);
    h->plane = PixelPlane(0x201C, -1, QSize(192, 192));
    h->renderText(RectSet(), context, nullptr);
    EXPECT_EQ(h->plane.size(), QSize(192, 192));

    auto empty = textRecord(QString());
    empty->plane = PixelPlane(0x201C, -1, QSize(64, 64));
    const std::uint8_t full = 255;
    empty->plane.channelRW(13)->fillRect(empty->plane.rect(), &full);
    RectSet changed;
    empty->renderText(RectSet(), context, &changed);
    std::uint8_t v = 1;
    EXPECT_TRUE(empty->plane.channel(13)->isUniform(&v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(DataStorage::rectsBoundingRect(changed), Rect(0, 0, 64, 64));
}

TEST(TextLayerTest, FirstLineTallerThanTheScratchImageStillDraws)
{
    // Two lines of a 2100-pixel font: a partial redraw below the top with
    // antialiasing asks for a margin of one first-line height, more than the
    // 2048 rows a scratch image may have.
    auto h = textRecord(QStringLiteral("I\nI"), 2100);
    h->antialias = 1;
    QAbstractTextDocumentLayout::PaintContext context;
    RectSet region(Rect(0, 100, 40, 101));
    RectSet changed;
    h->renderText(region, context, &changed);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_GT(h->plane.height(), 2048);
}

TEST(TextLayerTest, AnEditTouchesOnlyItsTiles)
{
    // One long line in a fixed box, so that the plane keeps its size.
    auto h = textRecord(QString(40, QLatin1Char('a')));
    h->boxSize = QSize(640, 40);
    QAbstractTextDocumentLayout::PaintContext context;
    h->renderText(RectSet(), context, nullptr);
    const PixelPlane before(h->plane); // shares the tiles
    QTextCursor cursor(h->document.get());
    cursor.movePosition(QTextCursor::End);
    cursor.deletePreviousChar();
    cursor.insertText(QStringLiteral("W"));
    h->renderText(RectSet(), context, nullptr);
    ASSERT_EQ(h->plane.size(), before.size());
    // Black text: its shape is all in the transparency.
    const auto* now = h->plane.channel(DataStorage::ChannelAlpha);
    const auto* old = before.channel(DataStorage::ChannelAlpha);
    int differ = 0;
    for (int t = 0; t < int(now->tileCount()); ++t)
        differ += now->tileIdentity(t) != old->tileIdentity(t);
    EXPECT_GE(differ, 1);
    EXPECT_LE(differ, 2) << "the tile of the last letter (and its neighbour)";
}

} // namespace
