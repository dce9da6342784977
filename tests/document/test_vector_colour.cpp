// Colours of the vector layers in planes of other models: painted tiles
// reach a CMYK plane through the colour engine, and validation converts a
// plane into the document's model, type and profile (text is drawn again
// when the channels change).

#include "cmm/EngineHooks.h"
#include "datastorage/ColorExchange.h"
#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PlaneTransfer.h"
#include "document/model/BufferMgr.h"
#include "document/model/DocumentData.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextLayer.h"

#include <QFont>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DataStorage::RectSet;

namespace {

constexpr std::uint32_t kRgbAlpha = 0x201C;
constexpr std::uint32_t kCmykAlpha = 0x21E0;
enum Channel : std::uint32_t { Red = 2, Green = 3, Cyan = 5, Magenta = 6, Yellow = 7, Black = 8, Alpha = 13 };

class VectorColour : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = DataStorage::colorEngineHooks();
        CMM::registerColorEngineHooks();
        m_cmyk = DataStorage::defaultProfileOfModel(3);
        ASSERT_TRUE(m_cmyk);
    }
    void TearDown() override { DataStorage::setColorEngineHooks(m_saved); }

    DataStorage::ProfileRef m_cmyk;

private:
    DataStorage::ColorEngineHooks m_saved;
};

// An orange 40 x 30 rectangle without a stroke.
ShapesLayer::sDataHolder::ptr_t orangeShapes()
{
    ShapesLayer::sDataHolder::ptr_t d(new ShapesLayer::sDataHolder());
    Shape_Elements::ptr_t e(new Shape_Elements());
    e->points = {{0, 0, 0}, {40, 0, 1}, {40, 30, 1}, {0, 30, 1}, {0, 0, 1}};
    e->markChanged();
    d->shapes->elements.push_back(e);
    d->style.fillColor = DataStorage::ColorExchange::fromQColor(QColor(255, 140, 0));
    return d;
}

// A heavy black block of text.
TextLayer::sDataHolder::ptr_t blackText()
{
    TextLayer::sDataHolder::ptr_t h(new TextLayer::sDataHolder());
    QFont font;
    font.setPixelSize(40);
    font.setWeight(QFont::Black);
    h->document->setDefaultFont(font);
    h->document->setPlainText(QStringLiteral("\u2588\u2588"));
    return h;
}

std::uint32_t element(const PixelPlane& p, std::uint32_t id, int x, int y)
{
    const DataStorage::DataChannel* c = p.channel(id);
    if (!c)
        return 0;
    if (c->type() == DataStorage::ElemU16) {
        std::uint16_t v = 0;
        DataStorage::getData(*c, Rect(x, y, x + 1, y + 1), &v, 2);
        return v;
    }
    std::uint8_t v = 0;
    DataStorage::getData(*c, Rect(x, y, x + 1, y + 1), &v, 1);
    return v;
}

// The first opaque pixel of the plane, scanned row by row.
bool opaquePixel(const PixelPlane& p, int& x, int& y)
{
    for (y = 0; y < p.height(); ++y)
        for (x = 0; x < p.width(); ++x)
            if (element(p, Alpha, x, y) == 255)
                return true;
    return false;
}

void renderText(TextLayer::sDataHolder& h)
{
    QAbstractTextDocumentLayout::PaintContext context;
    h.renderText(RectSet(), context, nullptr);
}

struct InkCheck
{
    std::uint32_t id;
    std::uint32_t low, high; // inclusive range of the opaque pixel's value
};

TEST_F(VectorColour, PaintedTilesReachACmykPlaneInItsModel)
{
    struct Case
    {
        const char* what;
        std::function<PixelPlane(const DataStorage::ProfileRef&)> paint;
        std::vector<InkCheck> inks;
    } cases[] = {
        {"orange shapes",
         [](const DataStorage::ProfileRef& cmyk) {
             RenderCache cache;
             auto d = orangeShapes();
             d->plane = PixelPlane(kCmykAlpha, DataStorage::ElemU8, QSize(64, 64), cmyk);
             ShapesLayer::renderShapes(*d, QSize(100, 100), QPoint(), cache, nullptr);
             return d->plane;
         },
         {{Cyan, 0, 40}, {Magenta, 60, 200}, {Yellow, 200, 255}}},
        {"black text",
         [](const DataStorage::ProfileRef& cmyk) {
             auto h = blackText();
             h->plane = PixelPlane(kCmykAlpha, DataStorage::ElemU8, QSize(64, 64), cmyk);
             renderText(*h);
             return h->plane;
         },
         {{Black, 150, 255}}},
    };
    for (const Case& c : cases) {
        const PixelPlane plane = c.paint(m_cmyk);
        ASSERT_EQ(plane.channelMask(), kCmykAlpha) << c.what;
        int x = 0, y = 0;
        ASSERT_TRUE(opaquePixel(plane, x, y)) << c.what;
        for (const InkCheck& ink : c.inks) {
            const std::uint32_t v = element(plane, ink.id, x, y);
            EXPECT_GE(v, ink.low) << c.what << " channel " << ink.id;
            EXPECT_LE(v, ink.high) << c.what << " channel " << ink.id;
        }
    }
}

DocumentData::ptr_t document(std::uint32_t format, std::int32_t type, const DataStorage::ProfileRef& profile)
{
    DocumentData::ptr_t doc = makeCow<DocumentData>();
    doc->setSize(QSize(100, 100));
    doc->setFormat(format);
    doc->setElementType(type);
    doc->setProfile(profile);
    return doc;
}

TEST_F(VectorColour, ValidateBringsThePlaneIntoTheDocumentFormat)
{
    // Each kind drawn into an 8-bit RGB plane first.
    RenderCache cache;
    ShapesLayer shapes;
    shapes.setData(orangeShapes());
    ShapesLayer::renderShapes(shapes.detachedData(), QSize(100, 100), QPoint(), cache, nullptr);
    TextLayer text;
    text.setHolder(blackText());
    renderText(*text.detachedHolder());

    struct Case
    {
        const char* what;
        Layer* layer;
        std::uint32_t format;
        std::int32_t type;
        bool cmyk;
        std::vector<InkCheck> inks;
    } cases[] = {
        {"shapes into CMYK", &shapes, kCmykAlpha, DataStorage::ElemU8, true, {{Yellow, 200, 255}, {Cyan, 0, 40}}},
        {"shapes into 16-bit", &shapes, kRgbAlpha, DataStorage::ElemU16, false, {{Red, 65535, 65535}, {Green, 35980, 35980}}},
        {"text into CMYK", &text, kCmykAlpha, DataStorage::ElemU8, true, {{Black, 150, 255}}},
    };
    for (const Case& c : cases) {
        const auto doc = document(c.format, c.type, c.cmyk ? m_cmyk : DataStorage::ProfileRef());
        // Each case starts from the RGB layer: validate works on a copy.
        const Layer::ptr_t copy(static_cast<Layer*>(c.layer->clone()));
        const PixelPlane before = c.layer->plane();
        copy->validate(*doc, false);
        const PixelPlane& after = copy->plane();
        EXPECT_EQ(after.channelMask(DataStorage::kPyramidChannelsMask), c.format) << c.what;
        EXPECT_EQ(after.commonType(), c.type) << c.what;
        EXPECT_EQ(after.size(), before.size()) << c.what;
        EXPECT_EQ(c.layer->plane().channelMask(), kRgbAlpha) << c.what << ": the shared record stays";
        int x = 0, y = 0;
        ASSERT_TRUE(opaquePixel(before, x, y)) << c.what;
        const std::uint32_t opaque = c.type == DataStorage::ElemU16 ? 65535 : 255;
        EXPECT_EQ(element(after, Alpha, x, y), opaque) << c.what;
        for (const InkCheck& ink : c.inks) {
            const std::uint32_t v = element(after, ink.id, x, y);
            EXPECT_GE(v, ink.low) << c.what << " channel " << ink.id;
            EXPECT_LE(v, ink.high) << c.what << " channel " << ink.id;
        }
    }
}

} // namespace
