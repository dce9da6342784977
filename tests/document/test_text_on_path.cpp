// Text on a path: the point and direction at an arc length, glyph placement
// for every alignment and orientation (on glyphs of known boxes), the
// layout cache's change flags, rendering along a curve (a small fixture held
// to its reference picture, saved as a picture) and the layer operations.

#include "datastorage/PlaneTransfer.h"
#include "document/model/BufferMgr.h"
#include "document/model/DocumentData.h"
#include "document/layers/TextOnPathLayer.h"

#include "RenderTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DataStorage::RectSet;
using Cache = Private::sTextOnPathLayerCache;
using RenderTest::colour;
using RenderTest::kQtPaintedBounds;
using RenderTest::saveArtifact;
using RenderTest::shifted;
using RenderTest::toImage;
using Zelto::Test::matchesReference;
using Zelto::Test::outsideBounds;
using Zelto::Test::referencePicture;

namespace {

// --- Point at a length ---------------------------------------------------------

TEST(TextOnPathGeometry, PointAtLength)
{
    const std::vector<QPointF> corner = {{0, 0}, {10, 0}, {10, 20}};
    const std::vector<QPointF> doubled = {{0, 0}, {0.0005, 0}, {10, 0}};
    const std::vector<QPointF> tiny = {{0, 0}, {0.002, 0}, {0.004, 0}};
    struct Case
    {
        const char* what;
        const std::vector<QPointF>* line;
        double s;
        QPointF point, direction;
    } cases[] = {
        {"on the first segment", &corner, 4, {4, 0}, {1, 0}},
        {"at the corner", &corner, 10, {10, 0}, {1, 0}},
        {"on the second segment", &corner, 15, {10, 5}, {0, 1}},
        {"before the start", &corner, -3, {-3, 0}, {1, 0}},
        {"beyond the end", &corner, 35, {10, 25}, {0, 1}},
        {"a point 0.0005 away counts once", &doubled, 5, {5, 0}, {1, 0}},
        {"a line shorter than 0.01", &tiny, 3, {0.002, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        QPointF p, d;
        Private::pointAtLength(*c.line, c.s, p, d);
        EXPECT_NEAR(p.x(), c.point.x(), 1e-9) << c.what;
        EXPECT_NEAR(p.y(), c.point.y(), 1e-9) << c.what;
        EXPECT_NEAR(d.x(), c.direction.x(), 1e-9) << c.what;
        EXPECT_NEAR(d.y(), c.direction.y(), 1e-9) << c.what;
    }
    QPointF p, d;
    Private::pointAtLength({{7, 8}}, 50, p, d);
    EXPECT_EQ(p, QPointF(7, 8));
    EXPECT_EQ(d, QPointF(1, 0));
}

// --- Placement on glyphs of known boxes ------------------------------------------

// n glyphs, each a 9 x 10 box standing on the baseline 0 at x = 10 i.
std::vector<Cache::Glyph> boxGlyphs(int n, int blanks = 0)
{
    std::vector<Cache::Glyph> glyphs;
    for (int i = 0; i < n + blanks; ++i) {
        Cache::Glyph g;
        if (i < n)
            g.path.addRect(10 * i, -10, 9, 10);
        glyphs.push_back(g);
    }
    return glyphs;
}

// A cache that has taken the holder over and holds the given glyphs in
// place of shaped ones, placed.
Cache& prime(TextOnPathLayer::sDataHolder& h, RenderCache& cache, std::vector<Cache::Glyph> glyphs)
{
    Cache& c = textOnPathCache(cache);
    c.update(h, Cache::AllChanged);
    c.shape();
    c.glyphs = std::move(glyphs);
    c.state = Cache::NeedPlace;
    c.place();
    return c;
}

int roundUpTo64(int v) { return (v + 63) / 64 * 64; }

QPointF centreOf(const QPainterPath& p) { return p.boundingRect().center(); }

TEST(TextOnPathGeometry, GlyphsAreCentredAtTheirArcLengths)
{
    struct Case
    {
        const char* what;
        std::int32_t alignment, startOffset, letterSpacing;
        std::uint32_t orientation;
        int glyphs;
        double first, step; // arc length of the first glyph's centre and the step
    } cases[] = {
        {"start", 0, 10, 3, 0, 4, 4.5 + 10, 13},
        // End: the text ends 10 beyond the line: trunc(100 + 10 - 40).
        {"end", 2, 10, 0, 0, 4, 4.5 + 70, 10},
        {"centre", 1, 0, 0, 0, 4, 4.5 + 30, 10},
        // Justify: extra 60 over three gaps.
        {"justify", 3, 0, 0, 0, 4, 4.5, 30},
        {"justify one glyph adds no gap", 3, 0, 0, 0, 1, 4.5, 0},
        // Reversed: walked from the last point, starting at trunc(100 - 40).
        {"reversed start", 0, 0, 0, 4, 4, 4.5 + 60, 10},
    };
    for (const Case& c : cases) {
        RenderCache cache;
        TextOnPathLayer::sDataHolder h;
        h.text = QStringLiteral("abcd");
        h.alignment = c.alignment;
        h.startOffset = c.startOffset;
        h.letterSpacing = c.letterSpacing;
        h.orientation = c.orientation;
        h.points = {{0, 0}, {100, 0}};
        const Cache& cached = prime(h, cache, boxGlyphs(c.glyphs));
        ASSERT_EQ(int(cached.placed.size()), c.glyphs) << c.what;
        const bool reversed = c.orientation & TextOnPathLayer::kReversed;
        for (int i = 0; i < c.glyphs; ++i) {
            const double s = c.first + c.step * i;
            const QPointF centre = centreOf(cached.placed[std::size_t(i)]);
            EXPECT_NEAR(centre.x(), reversed ? 100 - s : s, 1e-9) << c.what << " glyph " << i;
            // Standing on the line (the baseline is the box's bottom); walked
            // backwards, the half turn and both mirrorings cancel out.
            EXPECT_NEAR(centre.y(), -5, 1e-9) << c.what << " glyph " << i;
        }
    }
}

TEST(TextOnPathGeometry, TrailingBlanksShiftsAndStrokeMargin)
{
    RenderCache cache;
    TextOnPathLayer::sDataHolder h;
    h.text = QStringLiteral("ab  ");
    h.alignment = TextOnPathLayer::AlignEnd;
    h.points = {{0, 0}, {100, 0}};
    Cache& c = prime(h, cache, boxGlyphs(2, 2));
    c.spaceWidth = 7;
    // Two blanks after a last box ending at 19: 2 x 7 + 19 + 1 = 34 wide,
    // so the text starts at 100 - 34 = 66.
    c.state = Cache::NeedPlace;
    c.place();
    ASSERT_EQ(c.placed.size(), 2u);
    EXPECT_NEAR(centreOf(c.placed[0]).x(), 66 + 4.5, 1e-9);

    struct Shift
    {
        std::int32_t baselineShift, verticalAlignment;
        double y; // the glyph centre
    } shifts[] = {{0, 0, -5}, {4, 0, -9}, {0, 1, -5 - 6}, {0, 2, -5 + 2}};
    for (const Shift& s : shifts) {
        h.baselineShift = s.baselineShift;
        h.verticalAlignment = s.verticalAlignment;
        h.alignment = TextOnPathLayer::AlignStart;
        c.update(h, Cache::FormatChanged | Cache::LayoutChanged);
        c.glyphs = boxGlyphs(1);
        c.textHeight = 12;
        c.state = Cache::NeedPlace;
        c.place();
        ASSERT_EQ(c.placed.size(), 1u);
        EXPECT_NEAR(centreOf(c.placed[0]).y(), s.y, 1e-9) << s.baselineShift << " " << s.verticalAlignment;
    }

    // The stroke widens the box: a 24-point font with a miter join adds 24.
    struct Margin
    {
        std::int32_t penWidth, join;
        int margin;
    } margins[] = {{1, Qt::MiterJoin, 0}, {2, Qt::MiterJoin, 24}, {2, Qt::RoundJoin, 12}};
    for (const Margin& m : margins) {
        h.fontSize = 24;
        h.style.strokeOn = 1;
        h.style.penWidth = m.penWidth;
        h.style.joinStyle = m.join;
        h.baselineShift = h.verticalAlignment = 0;
        c.update(h, Cache::FormatChanged | Cache::StyleChanged | Cache::LayoutChanged);
        c.glyphs = boxGlyphs(1);
        c.state = Cache::NeedPlace;
        c.place();
        EXPECT_EQ(c.strokeMargin(), m.margin) << m.penWidth;
        EXPECT_EQ(c.pixelBounds, Rect(0, 0, 9 + 2 * m.margin, 10 + 2 * m.margin)) << m.penWidth;
        // Plane pixel (0, 0) lies at the box's corner: the glyph (centred at
        // 4.5 on the line) starts at x = 0, y = -10 before the margin.
        EXPECT_EQ(c.offset, QPoint(-m.margin, -10 - m.margin)) << m.penWidth;
    }
}

// --- The layout cache ------------------------------------------------------------

TextOnPathLayer::sDataHolder::ptr_t textHolder(const QString& text)
{
    TextOnPathLayer::sDataHolder::ptr_t h(new TextOnPathLayer::sDataHolder());
    h->text = text;
    h->fontSize = 20;
    h->points = {{0, 50}, {400, 50}};
    return h;
}

TEST(TextOnPathCache, OnlyWhatChangedIsRedone)
{
    RenderCache cache;
    auto h = textHolder(QStringLiteral("Path"));
    Cache& c = textOnPathCache(cache);
    c.bringUpToDate(*h);
    ASSERT_FALSE(c.glyphs.empty());
    struct Step
    {
        const char* what;
        void (*edit)(TextOnPathLayer::sDataHolder&);
        std::uint32_t flags;
        int shapings, placements; // added by the step
    } steps[] = {
        {"nothing", [](TextOnPathLayer::sDataHolder&) {}, Cache::AllChanged, 0, 0},
        {"style", [](TextOnPathLayer::sDataHolder& x) { x.style.penWidth = 5; x.style.strokeOn = 1; }, Cache::StyleChanged, 0, 0},
        {"points", [](TextOnPathLayer::sDataHolder& x) { x.points[1] = QPointF(400, 80); }, Cache::PathChanged, 0, 1},
        {"orientation", [](TextOnPathLayer::sDataHolder& x) { x.orientation = 1; }, Cache::OrientationChanged, 0, 1},
        {"text", [](TextOnPathLayer::sDataHolder& x) { x.text = QStringLiteral("Paths"); }, Cache::TextChanged, 1, 1},
        {"font size", [](TextOnPathLayer::sDataHolder& x) { x.fontSize = 30; }, Cache::FormatChanged, 1, 1},
        {"resolution", [](TextOnPathLayer::sDataHolder& x) { x.dpiX = x.dpiY = 300; }, Cache::DpiChanged, 1, 1},
        {"spacing", [](TextOnPathLayer::sDataHolder& x) { x.letterSpacing = 2; }, Cache::LayoutChanged, 1, 1},
        {"a change outside the flags", [](TextOnPathLayer::sDataHolder& x) { x.text = QStringLiteral("X"); }, Cache::StyleChanged, 0, 0},
    };
    for (const Step& step : steps) {
        const int shapings = c.shapings, placements = c.placements;
        h->changed = false;
        step.edit(*h);
        c.update(*h, step.flags);
        c.bringUpToDate(*h);
        EXPECT_EQ(c.shapings - shapings, step.shapings) << step.what;
        EXPECT_EQ(c.placements - placements, step.placements) << step.what;
        EXPECT_EQ(bool(h->changed), step.shapings + step.placements > 0 || std::string(step.what) == "style")
            << step.what;
    }
    EXPECT_EQ(c.dpiDevice.dotsPerMeterX(), 11811);

    // Another holder (a writer's copy has a new tag) reloads everything.
    TextOnPathLayer::sDataHolder copy(*h);
    const int shapings = c.shapings;
    c.bringUpToDate(copy);
    EXPECT_EQ(c.holderTag, copy.tag());
    EXPECT_EQ(c.text, QStringLiteral("X"));
    EXPECT_EQ(c.shapings - shapings, 1);
}

TEST(TextOnPathCache, ReversedPointsFollowNewPaths)
{
    RenderCache cache;
    auto h = textHolder(QStringLiteral("ab"));
    h->orientation = TextOnPathLayer::kReversed;
    Cache& c = textOnPathCache(cache);
    c.bringUpToDate(*h);
    EXPECT_EQ(c.points.front(), QPointF(400, 50));
    // The same points again are no change; new ones are reversed again.
    EXPECT_FALSE(c.setPoints(h->points));
    TextOnPathLayer::setPath(*h, 0, {{0, 0}, {0, 300}, {10, 300}}, cache);
    ASSERT_EQ(c.points.size(), 3u);
    EXPECT_EQ(c.points.front(), QPointF(10, 300));
    EXPECT_EQ(c.orientation, TextOnPathLayer::kReversed);
}

// --- Rendering -------------------------------------------------------------------

std::uint8_t alphaAt(const PixelPlane& p, int x, int y)
{
    std::uint8_t v = 0;
    if (x < 0 || y < 0 || x >= p.width() || y >= p.height())
        return 0;
    DataStorage::getData(*p.channel(DataStorage::ChannelAlpha), Rect(x, y, x + 1, y + 1), &v, 1);
    return v;
}

// A quarter circle of radius 100 around (0, 100), from (0, 0) to (100, 100).
std::vector<QPointF> arc()
{
    std::vector<QPointF> points;
    for (int k = 0; k <= 16; ++k) {
        const double a = M_PI / 2 * k / 16;
        points.emplace_back(100 * std::sin(a), 100 - 100 * std::cos(a));
    }
    return points;
}

// Six boxes along the arc, filled in orange with a blue 2-pixel stroke.
TextOnPathLayer::sDataHolder::ptr_t arcText()
{
    auto h = textHolder(QStringLiteral("abcdef"));
    h->points = arc();
    h->letterSpacing = 4;
    h->fontSize = 12;
    h->style.fillColor = DataStorage::ColorExchange::fromQColor(QColor(255, 140, 0));
    h->style.strokeOn = 1;
    h->style.penWidth = 2;
    h->style.joinStyle = Qt::RoundJoin;
    h->style.strokeColor = DataStorage::ColorExchange::fromQColor(QColor(20, 40, 200));
    return h;
}

const QString kArcReference = QStringLiteral("tests/document/reference/text_on_path_arc.png");

TEST(TextOnPathRender, BoxesAlongAnArcFollowThePath)
{
    RenderCache cache;
    auto h = arcText();
    const Cache& c = prime(*h, cache, boxGlyphs(6));
    RectSet dirty;
    TextOnPathLayer::renderText(*h, QSize(200, 200), c.offset, cache, &dirty);
    saveArtifact(h->plane, QStringLiteral("text_on_path_arc.png"));
    EXPECT_FALSE(h->changed);
    EXPECT_EQ(h->plane.width() % 64, 0);
    EXPECT_FALSE(dirty.isEmpty());
    // Every glyph stands on the arc, turned with it: its centre lies 5
    // pixels outside the circle (half the box height), and the plane is
    // opaque there; the circle's centre stays clear.
    ASSERT_EQ(c.placed.size(), 6u);
    double lastAngle = -1;
    for (std::size_t i = 0; i < c.placed.size(); ++i) {
        const QPointF centre = centreOf(c.placed[i]);
        const double r = std::hypot(centre.x(), centre.y() - 100);
        EXPECT_NEAR(r, 105, 1.0) << "glyph " << i;
        const double angle = std::atan2(centre.x(), 100 - centre.y());
        EXPECT_GT(angle, lastAngle) << "glyph " << i << " comes after the one before";
        lastAngle = angle;
        const QPointF inPlane = centre - QPointF(c.offset);
        EXPECT_EQ(alphaAt(h->plane, int(inPlane.x()), int(inPlane.y())), 255) << "glyph " << i;
    }
    EXPECT_EQ(alphaAt(h->plane, -c.offset.x(), 100 - c.offset.y()), 0);
    EXPECT_TRUE(matchesReference(toImage(h->plane), kArcReference, kQtPaintedBounds));

    // Drawn again unchanged: the same plane object's tiles stay shared.
    const PixelPlane before(h->plane);
    TextOnPathLayer::renderText(*h, QSize(200, 200), c.offset, cache, nullptr);
    EXPECT_EQ(h->plane.channel(DataStorage::ChannelAlpha)->tileIdentity(0),
              before.channel(DataStorage::ChannelAlpha)->tileIdentity(0));
}

// The boxes drawn wrongly in each way stand outside the bounds that Qt's
// drawing routines keep to.
TEST(TextOnPathRender, WronglyDrawnBoxesDifferFromTheirReference)
{
    using Holder = TextOnPathLayer::sDataHolder;
    const QImage reference = referencePicture(kArcReference);
    ASSERT_FALSE(reference.isNull());
    struct Case
    {
        const char* what;
        void (*edit)(Holder&);
        int glyphs;
        QPoint shift; // of the drawing within the plane
    } cases[] = {
        {"moved right by a pixel", [](Holder&) {}, 6, {1, 0}},
        {"moved up by a pixel", [](Holder&) {}, 6, {0, -1}},
        {"one box fewer", [](Holder&) {}, 5, {}},
        {"a pixel more between the boxes", [](Holder& h) { h.letterSpacing = 5; }, 6, {}},
        {"the stroke left out", [](Holder& h) { h.style.strokeOn = 0; }, 6, {}},
        {"the stroke a pixel thinner", [](Holder& h) { h.style.penWidth = 1; }, 6, {}},
        {"the fill's green 140 -> 128", [](Holder& h) { h.style.fillColor = colour(255, 128, 0); }, 6, {}},
        {"the stroke's blue 200 -> 180", [](Holder& h) { h.style.strokeColor = colour(20, 40, 180); }, 6, {}},
    };
    for (const Case& c : cases) {
        RenderCache cache;
        auto h = arcText();
        c.edit(*h);
        const Cache& layout = prime(*h, cache, boxGlyphs(c.glyphs));
        TextOnPathLayer::renderText(*h, QSize(200, 200), layout.offset, cache, nullptr);
        ASSERT_EQ(h->plane.size(), reference.size()) << c.what;
        const QImage drawn = shifted(toImage(h->plane), c.shift.x(), c.shift.y());
        EXPECT_TRUE(outsideBounds(drawn, reference, kQtPaintedBounds)) << c.what;
    }
}

TEST(TextOnPathRender, EmptyTextAndPlaneSizing)
{
    RenderCache cache;
    auto empty = textHolder(QString());
    empty->plane = PixelPlane(0x201C, DataStorage::ElemU8, QSize(128, 64));
    const std::uint8_t full = 255;
    empty->plane.channelRW(DataStorage::ChannelAlpha)->fillRect(empty->plane.rect(), &full);
    RectSet dirty;
    TextOnPathLayer::renderText(*empty, QSize(100, 100), QPoint(), cache, &dirty);
    std::uint8_t v = 1;
    EXPECT_TRUE(empty->plane.channel(DataStorage::ChannelAlpha)->isUniform(&v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(DataStorage::rectsBoundingRect(dirty), Rect(0, 0, 128, 64));
    EXPECT_EQ(textOnPathCache(cache).pixelBounds, Rect(0, 0, 0, 0));

    // Areas of 110 x 110 keep a 128 x 128 plane (ratio 1.35); 60 x 60 gets
    // a 64 x 64 one (ratio 4.55).
    struct Size
    {
        int side;
        QSize plane;
    } sizes[] = {{110, QSize(128, 128)}, {60, QSize(64, 64)}};
    for (const Size& s : sizes) {
        RenderCache own;
        auto h = textHolder(QStringLiteral("a"));
        h->points.clear();
        h->plane = PixelPlane(0x201C, DataStorage::ElemU8, QSize(128, 128));
        Cache::Glyph g;
        g.path.addRect(0, 0, s.side, s.side);
        prime(*h, own, {g});
        TextOnPathLayer::renderText(*h, QSize(300, 300), QPoint(), own, nullptr);
        EXPECT_EQ(h->plane.size(), s.plane) << s.side;
    }
}

TEST(TextOnPathRender, AWideTextIsPaintedInTilesOfTheScratchImage)
{
    // Boxes at the start, across the seam of the first two scratch tiles
    // (2048 wide) and at the end of a 5000-pixel area: the middle tile has
    // nothing to paint.
    RenderCache cache;
    auto h = textHolder(QStringLiteral("abc"));
    h->points.clear();
    std::vector<Cache::Glyph> glyphs(3);
    glyphs[0].path.addRect(0, 0, 40, 30);
    glyphs[1].path.addRect(2030, 0, 40, 30);
    glyphs[2].path.addRect(4960, 0, 40, 30);
    const Cache& c = prime(*h, cache, glyphs);
    ASSERT_EQ(c.pixelBounds, Rect(0, 0, 5000, 30));
    h->plane = PixelPlane(0x201C, DataStorage::ElemU8, QSize(5056, 64));
    const std::uint8_t full = 255;
    h->plane.channelRW(DataStorage::ChannelAlpha)->fillRect(h->plane.rect(), &full);
    RectSet dirty;
    TextOnPathLayer::renderText(*h, QSize(6000, 100), QPoint(), cache, &dirty);
    EXPECT_EQ(h->plane.size(), QSize(5056, 64));
    struct Probe
    {
        int x;
        std::uint8_t alpha;
    } probes[] = {{20, 255}, {2040, 255}, {2047, 255}, {2048, 255}, {2060, 255}, {2075, 0},
                  {3000, 0}, {4500, 0},  {4980, 255}, {5010, 0}};
    for (const Probe& p : probes)
        EXPECT_EQ(alphaAt(h->plane, p.x, 15), p.alpha) << "x " << p.x;
    EXPECT_EQ(alphaAt(h->plane, 20, 40), 0) << "below the text";
    EXPECT_EQ(DataStorage::rectsBoundingRect(dirty), Rect(0, 0, 5056, 64));
}

// --- Layer operations --------------------------------------------------------------

LayerTransform scaleRecord(double sx, double sy)
{
    LayerTransform r;
    r.rect = ::Zelto::Detail::RectT<int>(0, 0, 10, 10);
    r.sx = sx;
    r.sy = sy;
    return r;
}

TEST(TextOnPathLayerTest, LayerWithoutAHolderIsEmpty)
{
    TextOnPathLayer layer;
    RenderCache cache;
    EXPECT_EQ(layer.objectName(), QStringLiteral("TextOnPathLayer"));
    EXPECT_EQ(layer.type(), LayerType::TextOnPath);
    EXPECT_TRUE(layer.transform(&cache, true).isNull());
    layer.render(layer, scaleRecord(2, 2), QSize(10, 10), &cache, 0, nullptr);
    layer.updateBounds(nullptr);
    EXPECT_TRUE(layer.contentBounds().isEmpty());
    DocumentData doc;
    doc.setSize(QSize(10, 10));
    doc.setFormat(0x201C);
    doc.setElementType(DataStorage::ElemU8);
    layer.validate(doc, false);
    EXPECT_FALSE(layer.holder());
    layer.clearFlags(LayerFlags::ContentBits);
    layer.move(QPoint(5, -3), QSize(10, 10), &cache, 0);
    EXPECT_EQ(layer.offset(), QPoint(5, -3));
    EXPECT_FALSE(layer.hasFlag(LayerFlags::ContentChanged));
}

TEST(TextOnPathLayerTest, TransformsScaleTheFontOrSetTheResolution)
{
    struct Case
    {
        const char* what;
        std::int32_t fontSize;
        double sx, sy, dpi; // dpi 0: no "DPI" buffer
        std::int32_t wantSize;
        double wantDpi;
        bool untouched;
    } cases[] = {
        {"sy -1.5 scales the font", 10, 1, -1.5, 0, 15, 72, false},
        {"sy 1 leaves the layer alone", 10, 3, 1, 0, 10, 72, true},
        {"the font stays at least 1", 1, 0.3, 0.3, 0, 1, 72, false},
        {"a new resolution", 10, 300.0 / 72, 300.0 / 72, 300, 10, 300, false},
        {"the same resolution scales", 10, 2, 2, 72, 20, 72, false},
    };
    for (const Case& c : cases) {
        RenderCache cache;
        if (c.dpi > 0) {
            auto* buffer = cache.buffer(QStringLiteral("DPI"), true);
            *static_cast<double*>((*buffer)->reserve(sizeof(double))) = c.dpi;
        }
        TextOnPathLayer layer;
        auto h = textHolder(QStringLiteral("Text"));
        h->fontSize = c.fontSize;
        layer.setHolder(h);
        TextOnPathLayer::renderText(*layer.detachedHolder(), QSize(500, 200), layer.offset(), cache, nullptr);
        const int width = textOnPathCache(cache).pixelBounds.width();
        layer.clearFlags(LayerFlags::ContentBits);
        const TextOnPathLayer before(layer);
        layer.render(before, scaleRecord(c.sx, c.sy), QSize(500, 200), &cache, 0, nullptr);
        EXPECT_EQ(layer.holder() == before.holder(), c.untouched) << c.what;
        EXPECT_EQ(layer.hasFlag(LayerFlags::ContentChanged), !c.untouched) << c.what;
        EXPECT_EQ(layer.holder()->fontSize, c.wantSize) << c.what;
        EXPECT_EQ(layer.holder()->dpiY, c.wantDpi) << c.what;
        EXPECT_EQ(before.holder()->fontSize, c.fontSize) << c.what << ": the older version keeps its text";
        if (c.untouched)
            continue;
        // The text was laid out again at its new size and drawn.
        const Cache& after = textOnPathCache(cache);
        EXPECT_FALSE(layer.holder()->changed) << c.what;
        if (c.wantDpi != 72 || c.wantSize > c.fontSize) {
            EXPECT_GT(after.pixelBounds.width(), width) << c.what;
        }
        EXPECT_EQ(after.dpiDevice.dotsPerMeterY(), c.wantDpi == 300 ? 11811 : 2835) << c.what;
    }

    // A holder that nobody else shares keeps its tag through the change: the
    // new resolution must still reach the layout.
    RenderCache cache;
    auto* buffer = cache.buffer(QStringLiteral("DPI"), true);
    *static_cast<double*>((*buffer)->reserve(sizeof(double))) = 300;
    TextOnPathLayer solo;
    solo.setHolder(textHolder(QStringLiteral("Text")));
    TextOnPathLayer::renderText(*solo.detachedHolder(), QSize(500, 200), solo.offset(), cache, nullptr);
    const int width = textOnPathCache(cache).pixelBounds.width();
    const auto* record = solo.holder().get();
    solo.render(solo, scaleRecord(300.0 / 72, 300.0 / 72), QSize(500, 200), &cache, 0, nullptr);
    EXPECT_EQ(solo.holder().get(), record);
    EXPECT_EQ(solo.holder()->dpiY, 300);
    EXPECT_EQ(textOnPathCache(cache).dpiDevice.dotsPerMeterY(), 11811);
    EXPECT_GT(textOnPathCache(cache).pixelBounds.width(), 2 * width);
}

TEST(TextOnPathRender, ShapedTextRunsDownAVerticalLine)
{
    RenderCache cache;
    auto h = textHolder(QStringLiteral("WXYZ"));
    h->points = {{50, 0}, {50, 400}};
    Cache& c = textOnPathCache(cache);
    c.bringUpToDate(*h);
    ASSERT_EQ(c.placed.size(), 4u);
    double lastY = -1;
    for (const QPainterPath& glyph : c.placed) {
        const QRectF r = glyph.boundingRect();
        // Turned a quarter: taller than wide, beside the line, one below
        // the other.
        EXPECT_GT(r.height(), r.width() * 0.5);
        EXPECT_LT(std::fabs(r.center().x() - 50), 20);
        EXPECT_GT(r.center().y(), lastY);
        lastY = r.center().y();
    }
    TextOnPathLayer::renderText(*h, QSize(200, 500), c.offset, cache, nullptr);
    EXPECT_GT(c.pixelBounds.height(), 2 * c.pixelBounds.width());
    EXPECT_EQ(h->plane.size(), QSize(roundUpTo64(c.pixelBounds.width()), roundUpTo64(c.pixelBounds.height())));
}

TEST(TextOnPathLayerTest, PlacementFollowsTheText)
{
    RenderCache cache;
    TextOnPathLayer layer;
    layer.setHolder(textHolder(QStringLiteral("Move")));
    TextOnPathLayer::sDataHolder& h = *layer.detachedHolder();
    TextOnPathLayer::syncPlacement(h, layer, cache);
    const QPoint first = layer.offset();
    const LayerTransform t = layer.transform(&cache, true);
    EXPECT_EQ(t.rect.left, first.x());
    EXPECT_EQ(t.rect.width(), textOnPathCache(cache).pixelBounds.width());
    // The line moves 30 down: so does the layer, the plane box stays.
    std::vector<QPointF> lower = h.points;
    for (QPointF& p : lower)
        p.ry() += 30;
    TextOnPathLayer::setPath(h, 0, lower, cache);
    layer.clearFlags(LayerFlags::ContentBits);
    TextOnPathLayer::syncPlacement(h, layer, cache);
    EXPECT_EQ(layer.offset(), first + QPoint(0, 30));
    EXPECT_TRUE(layer.hasFlag(LayerFlags::ContentChanged));
}

} // namespace
