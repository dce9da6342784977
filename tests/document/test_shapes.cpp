// Vector shapes: outline revisions and caches, bounds, combination,
// flattening and path transforms; the shape style's equality; the shapes
// layer's stroke margin, plane sizing, drawing (a small fixture held to its
// reference picture, saved as a picture), dirty tiles after an edit and
// transforms.

#include "datastorage/PlaneTransfer.h"
#include "document/model/BufferMgr.h"
#include "document/layers/ShapeStyle.h"
#include "document/layers/Shapes.h"
#include "document/layers/ShapesFill.h"
#include "document/layers/ShapesLayer.h"

#include "RenderTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using RenderTest::colour;
using RenderTest::kQtPaintedBounds;
using RenderTest::matrix;
using RenderTest::saveArtifact;
using RenderTest::toImage;
using Zelto::Test::matchesReference;
using Zelto::Test::outsideBounds;
using Zelto::Test::referencePicture;

namespace {

Shape_Elements::ptr_t outline(std::initializer_list<ShapePoint> pts, std::int32_t mode = Unite, bool winding = true)
{
    Shape_Elements::ptr_t e(new Shape_Elements());
    e->points = pts;
    e->mode = mode;
    if (winding)
        e->flags |= Shape_Elements::WindingFill;
    e->markChanged();
    return e;
}

Shape_Elements::ptr_t rectOutline(double l, double t, double r, double b, std::int32_t mode = Unite)
{
    return outline({{l, t, 0}, {r, t, 1}, {r, b, 1}, {l, b, 1}, {l, t, 1}}, mode);
}

TEST(ShapesOutlines, RevisionsAndCachedPaths)
{
    RenderCache cache;
    Shapes list("Test");
    EXPECT_EQ(list.bounds(cache), Rect(0, 0, 0, 0));
    EXPECT_TRUE(list.path(cache).isEmpty());

    auto a = rectOutline(0, 0, 10, 10);
    auto b = rectOutline(20, 0, 30, 10);
    list.elements = {a, b};
    const QPainterPath first = list.path(cache);
    EXPECT_EQ(first.boundingRect(), QRectF(0, 0, 30, 10));
    // Unchanged revisions: the cached path stays (the same object).
    const QPainterPath* cached = &list.path(cache);
    EXPECT_EQ(&list.path(cache), cached);
    EXPECT_EQ(list.path(cache), first);

    // Two changes before a build draw one revision; after a build a new one.
    const std::uint32_t r0 = b->revision;
    b->transform(matrix(1, 0, 0, 1, 5, 0));
    const std::uint32_t r1 = b->revision;
    EXPECT_NE(r1, r0);
    b->transform(matrix(1, 0, 0, 1, 5, 0));
    EXPECT_EQ(b->revision, r1);
    EXPECT_EQ(list.path(cache).boundingRect(), QRectF(0, 0, 40, 10));
    b->markChanged();
    EXPECT_NE(b->revision, r1);

    // A copied outline has its own cache entry and keeps the revision.
    Shape_Elements copy(*a);
    EXPECT_EQ(copy.revision, a->revision);
    EXPECT_NE(copy.tag(), a->tag());
}

TEST(ShapesOutlines, Bounds)
{
    struct Case
    {
        const char* what;
        Shape_Elements::ptr_t e;
        DRect want;
    } cases[] = {
        {"horizontal line", outline({{2, 5, 0}, {9, 5, 1}}), {2, 5, 9, 6}},
        {"vertical line", outline({{2, 5, 0}, {2, 9, 1}}), {2, 5, 3, 9}},
        {"single point", outline({{4, 4, 0}}), {4, 4, 4, 4}},
        {"no points", outline({}), {0, 0, 0, 0}},
        // A curve bulging above its end points.
        {"curve", outline({{0, 0, 0}, {0, -8, 2}, {10, -8, 2}, {10, 0, 2}}), {0, -6, 10, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DRect b = c.e->bounds();
        EXPECT_DOUBLE_EQ(b.left, c.want.left);
        EXPECT_DOUBLE_EQ(b.top, c.want.top);
        EXPECT_DOUBLE_EQ(b.right, c.want.right);
        EXPECT_DOUBLE_EQ(b.bottom, c.want.bottom);
    }
    const QRectF cb = cubicBounds(QPointF(0, 0), QPointF(0, -8), QPointF(10, -8), QPointF(10, 0));
    EXPECT_DOUBLE_EQ(cb.top(), -6);
}

TEST(ShapesOutlines, ListBoundsUniteOrComeFromTheCombinedPath)
{
    RenderCache cache;
    Shapes united("U");
    united.elements = {rectOutline(0, 0, 10, 10), rectOutline(5, 5, 20, 12)};
    EXPECT_EQ(united.bounds(cache), Rect(0, 0, 20, 12));
    // A hole cut at the right edge shrinks the box.
    Shapes cut("S");
    cut.elements = {rectOutline(0, 0, 20, 10), rectOutline(15, -1, 21, 11, Subtract)};
    EXPECT_EQ(cut.bounds(cache), Rect(0, 0, 15, 10));
    Shapes meet("I");
    meet.elements = {rectOutline(0, 0, 20, 10), rectOutline(5, 2, 30, 30, Intersect)};
    EXPECT_EQ(meet.bounds(cache), Rect(5, 2, 20, 10));
}

TEST(ShapesOutlines, FlattenAndTransformPath)
{
    std::vector<std::vector<QPointF>> out;
    outline({{0, 0, 0}, {5, 0, 1}})->flatten(out, 0.5);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), 2u);
    outline({{0, 0, 0}})->flatten(out, 0.5);
    EXPECT_TRUE(out.empty());
    outline({{0, 0, 0}, {3, 3, 0}, {6, 3, 1}})->flatten(out, 0.5);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].front(), QPointF(3, 3));
    // Control points on the chord: the end point alone.
    outline({{0, 0, 0}, {3, 0, 2}, {6, 0, 2}, {9, 0, 2}})->flatten(out, 0.5);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], (std::vector<QPointF>{QPointF(0, 0), QPointF(9, 0)}));
    // A real curve is split and ends at its end point.
    outline({{0, 0, 0}, {0, -40, 2}, {40, -40, 2}, {40, 0, 2}})->flatten(out, 0.5);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_GT(out[0].size(), 4u);
    EXPECT_EQ(out[0].back(), QPointF(40, 0));

    QPainterPath src;
    src.moveTo(1, 1);
    src.lineTo(5, 1);
    src.cubicTo(6, 2, 7, 3, 8, 8);
    QPainterPath dst;
    transformPath(src, dst, matrix(1, 0, 0, 1, 10, 20));
    ASSERT_EQ(dst.elementCount(), src.elementCount());
    for (int i = 0; i < src.elementCount(); ++i) {
        EXPECT_EQ(dst.elementAt(i).type, src.elementAt(i).type);
        EXPECT_EQ(QPointF(dst.elementAt(i)), QPointF(src.elementAt(i)) + QPointF(10, 20));
    }
}

TEST(ShapeStyleTest, EqualityFollowsTheVisibleFields)
{
    const auto red = DataStorage::ColorExchange::fromQColor(Qt::red);
    struct Case
    {
        const char* what;
        void (*edit)(ShapeStyle&, ShapeStyle&);
        bool equal;
    } cases[] = {
        {"fill colour, no fill", [](ShapeStyle& a, ShapeStyle& b) { a.fillMode = b.fillMode = 0; b.fillColor.components[0] = 0.5f; }, true},
        {"fill colour, gradient", [](ShapeStyle& a, ShapeStyle& b) { a.fillMode = b.fillMode = 2; b.fillColor.components[0] = 0.5f; }, true},
        {"fill colour, colour fill", [](ShapeStyle&, ShapeStyle& b) { b.fillColor.components[0] = 0.5f; }, false},
        {"stroke colour, stroke off", [](ShapeStyle&, ShapeStyle& b) { b.strokeColor.components[1] = 0.5f; }, true},
        {"stroke colour, stroke on", [](ShapeStyle& a, ShapeStyle& b) { a.strokeOn = b.strokeOn = 1; b.strokeColor.components[1] = 0.5f; }, false},
        {"dashes, custom", [](ShapeStyle& a, ShapeStyle& b) { a.penStyle = b.penStyle = 6; a.dashPattern = {1, 2}; b.dashPattern = {1}; }, false},
        {"dashes, solid", [](ShapeStyle& a, ShapeStyle& b) { a.dashPattern = {1, 2}; b.dashPattern = {1}; }, true},
        {"gradient centre within 1e-6", [](ShapeStyle& a, ShapeStyle& b) { a.fillMode = b.fillMode = 2; b.gradientSettings.centreX = 5e-7; }, true},
        {"gradient angle", [](ShapeStyle& a, ShapeStyle& b) { a.fillMode = b.fillMode = 2; b.gradientSettings.angle = 1e-9; }, false},
        {"pen width", [](ShapeStyle&, ShapeStyle& b) { b.penWidth = 3; }, false},
    };
    (void)red;
    for (const Case& c : cases) {
        ShapeStyle a, b;
        c.edit(a, b);
        EXPECT_EQ(a == b, c.equal) << c.what;
    }
}

// --- Shapes layer ------------------------------------------------------------

ShapesLayer::sDataHolder::ptr_t holder(std::vector<Shape_Elements::ptr_t> elements)
{
    ShapesLayer::sDataHolder::ptr_t d(new ShapesLayer::sDataHolder());
    d->shapes->elements = std::move(elements);
    return d;
}

TEST(ShapesLayerTest, StrokeMarginAndPlaneSizing)
{
    auto d = holder({});
    struct Margin
    {
        int width, join, on, want;
    } margins[] = {{0, 0x00, 1, 0}, {1, 0x00, 1, 0}, {2, 0x00, 1, 4}, {2, 0x80, 1, 1}, {7, 0x40, 1, 3}, {9, 0x00, 0, 0}};
    for (const Margin& m : margins) {
        d->style.penWidth = m.width;
        d->style.joinStyle = m.join;
        d->style.strokeOn = m.on;
        EXPECT_EQ(ShapesLayer::strokeMargin(*d), m.want) << m.width << " " << m.join;
    }

    struct Size
    {
        int need, plane, want;
    } sizes[] = {{100, 192, 128}, {160, 192, 192}, {150, 192, 192}, {100, 0, 128}, {200, 128, 256}};
    for (const Size& s : sizes) {
        RenderCache cache;
        auto data = holder({rectOutline(0, 0, s.need, s.need)});
        if (s.plane)
            data->plane = PixelPlane(0x201C, -1, QSize(s.plane, s.plane));
        ShapesLayer::renderShapes(*data, QSize(500, 500), QPoint(), cache, nullptr);
        EXPECT_EQ(data->plane.size(), QSize(s.want, s.want)) << s.need << " in " << s.plane;
    }
}

TEST(ShapesLayerTest, NothingToDrawClearsTheWholePlane)
{
    RenderCache cache;
    auto d = holder({});
    d->plane = PixelPlane(0x201C, -1, QSize(128, 64));
    const std::uint8_t full = 255;
    d->plane.channelRW(13)->fillRect(d->plane.rect(), &full);
    DataStorage::RectSet changed;
    ShapesLayer::renderShapes(*d, QSize(100, 100), QPoint(), cache, &changed);
    std::uint8_t v = 1;
    EXPECT_TRUE(d->plane.channel(13)->isUniform(&v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(DataStorage::rectsBoundingRect(changed), Rect(0, 0, 128, 64));

    // Colour fill at opacity 0 without a stroke draws nothing either.
    auto o = holder({rectOutline(0, 0, 30, 30)});
    o->style.gradientSettings.opacity = 0;
    o->plane = PixelPlane(0x201C, -1, QSize(64, 64));
    o->plane.channelRW(13)->fillRect(o->plane.rect(), &full);
    ShapesLayer::renderShapes(*o, QSize(100, 100), QPoint(), cache, nullptr);
    EXPECT_TRUE(o->plane.channel(13)->isUniform(&v));
    EXPECT_EQ(v, 0);
}

std::uint8_t pixel8(const PixelPlane& p, std::uint32_t id, int x, int y)
{
    std::uint8_t v = 0;
    DataStorage::getData(*p.channel(id), Rect(x, y, x + 1, y + 1), &v, 1);
    return v;
}

// As every writer does before drawing: the stroke-grown box of the
// outlines moves to (0, 0).
ShapesLayer::sDataHolder::ptr_t fitted(const ShapesLayer::sDataHolder::ptr_t& d)
{
    RenderCache cache;
    ShapesLayer layer;
    LayerTransform placement;
    placement.setup(0, 0, 1, 1);
    ShapesLayer::fitShapes(*d, layer, placement, cache);
    return d;
}

// A triangle and a disc filled in orange with a blue 3-pixel round stroke.
ShapesLayer::sDataHolder::ptr_t fixture()
{
    auto d = holder({outline({{4, 4, 0}, {60, 10, 1}, {20, 50, 1}, {4, 4, 1}}),
                     outline({{70, 40, 0}, {70, 20, 2}, {100, 20, 2}, {100, 40, 2}, {100, 60, 2}, {70, 60, 2}, {70, 40, 2}})});
    d->style.fillColor = DataStorage::ColorExchange::fromQColor(QColor(255, 140, 0));
    d->style.strokeOn = 1;
    d->style.penWidth = 3;
    d->style.joinStyle = Qt::RoundJoin;
    d->style.strokeColor = DataStorage::ColorExchange::fromQColor(QColor(20, 40, 200));
    return fitted(d);
}

// A 100 x 40 rectangle filled with the default gradient (black to white)
// and a red 2-pixel round stroke.
ShapesLayer::sDataHolder::ptr_t gradientFixture()
{
    auto d = holder({rectOutline(0, 0, 100, 40)});
    d->style.fillMode = 2;
    d->style.gradientSettings.dither = 0;
    d->style.strokeOn = 1;
    d->style.penWidth = 2;
    d->style.joinStyle = Qt::RoundJoin;
    d->style.strokeColor = DataStorage::ColorExchange::fromQColor(QColor(200, 0, 0));
    return fitted(d);
}

const QString kFillStrokeReference = QStringLiteral("tests/document/reference/shapes_fill_stroke.png");
const QString kGradientReference = QStringLiteral("tests/document/reference/shapes_gradient.png");

TEST(ShapesLayerTest, FillAndStrokeOfASmallFixture)
{
    RenderCache cache;
    auto d = fixture();
    ShapesLayer::renderShapes(*d, QSize(200, 200), QPoint(), cache, nullptr);
    saveArtifact(d->plane, QStringLiteral("shapes_fill_stroke.png"));
    ASSERT_EQ(d->plane.size(), QSize(128, 64));
    auto px = [&](std::uint32_t id, int x, int y) { return pixel8(d->plane, id, x, y); };
    // Inside the triangle (moved by (-3, -3) when fitted): opaque fill
    // colour; on its corner: the stroke.
    EXPECT_EQ(px(13, 17, 12), 255);
    EXPECT_EQ(px(2, 17, 12), 255);
    EXPECT_EQ(px(3, 17, 12), 140);
    EXPECT_EQ(px(4, 1, 1), 200);
    EXPECT_EQ(px(13, 120, 5), 0);
    EXPECT_TRUE(matchesReference(toImage(d->plane), kFillStrokeReference, kQtPaintedBounds));
}

TEST(ShapesLayerTest, GradientFillIsComposedAndCached)
{
    RenderCache cache;
    auto d = gradientFixture();
    ShapesLayer::renderShapes(*d, QSize(300, 300), QPoint(), cache, nullptr);
    saveArtifact(d->plane, QStringLiteral("shapes_gradient.png"));
    auto px = [&](std::uint32_t id, int x, int y) { return pixel8(d->plane, id, x, y); };
    // Dark at the left, light at the right, opaque inside; the stroke red.
    EXPECT_LT(px(3, 10, 20), 40);
    EXPECT_GT(px(3, 90, 20), 215);
    EXPECT_EQ(px(13, 50, 20), 255);
    EXPECT_EQ(px(2, 1, 20), 200);
    EXPECT_EQ(px(3, 1, 20), 0);
    EXPECT_EQ(px(13, 110, 20), 0);
    EXPECT_TRUE(matchesReference(toImage(d->plane), kGradientReference, kQtPaintedBounds));

    auto* fc = fillCache(cache, false);
    ASSERT_NE(fc, nullptr);
    EXPECT_EQ(fc->gradientRenders, 1);
    EXPECT_EQ(fc->strokeFills, 1);
    struct Step
    {
        const char* what;
        void (*edit)(ShapeStyle&);
        int renders, fills;
    } steps[] = {
        {"unchanged", [](ShapeStyle&) {}, 1, 1},
        {"stroke colour", [](ShapeStyle& st) { st.strokeColor = DataStorage::ColorExchange::fromQColor(Qt::blue); }, 1, 2},
        {"centre within 1e-6", [](ShapeStyle& st) { st.gradientSettings.centreX = 5e-7; }, 1, 2},
        {"angle", [](ShapeStyle& st) { st.gradientSettings.angle = 1e-3; }, 2, 2},
    };
    for (const Step& step : steps) {
        step.edit(d->style);
        ShapesLayer::renderShapes(*d, QSize(300, 300), QPoint(), cache, nullptr);
        EXPECT_EQ(fc->gradientRenders, step.renders) << step.what;
        EXPECT_EQ(fc->strokeFills, step.fills) << step.what;
    }
}

void moveOutline(Shape_Elements& e, double dx, double dy)
{
    e.transform(matrix(1, 0, 0, 1, dx, dy));
}

void moveAll(ShapesLayer::sDataHolder& d, double dx, double dy)
{
    for (auto& e : d.shapes->elements)
        moveOutline(*e, dx, dy);
}

// Each fixture drawn wrongly in each way stands outside the bounds that
// Qt's drawing routines keep to.
TEST(ShapesLayerTest, AWronglyDrawnFixtureDiffersFromItsReference)
{
    using Holder = ShapesLayer::sDataHolder;
    struct Fixture
    {
        Holder::ptr_t (*make)();
        QSize canvas;
        const QString& reference;
    } fillStroke{fixture, QSize(200, 200), kFillStrokeReference},
        gradient{gradientFixture, QSize(300, 300), kGradientReference};
    struct Case
    {
        const Fixture& fixture;
        const char* what;
        void (*edit)(Holder&);
    } cases[] = {
        {fillStroke, "both shapes moved right by a pixel", [](Holder& d) { moveAll(d, 1, 0); }},
        {fillStroke, "the disc moved down by a pixel", [](Holder& d) { moveOutline(*d.shapes->elements[1], 0, 1); }},
        {fillStroke, "a triangle corner moved out by a pixel",
         [](Holder& d) {
             d.shapes->elements[0]->points[1].x += 1;
             d.shapes->elements[0]->markChanged();
         }},
        {fillStroke, "the stroke left out", [](Holder& d) { d.style.strokeOn = 0; }},
        {fillStroke, "the stroke a pixel thinner", [](Holder& d) { d.style.penWidth = 2; }},
        {fillStroke, "the fill's green 140 -> 128", [](Holder& d) { d.style.fillColor = colour(255, 128, 0); }},
        // Within the largest difference at a pixel, but on every pixel of
        // the fill.
        {fillStroke, "the fill's green 140 -> 137", [](Holder& d) { d.style.fillColor = colour(255, 137, 0); }},
        {fillStroke, "the stroke's blue 200 -> 180", [](Holder& d) { d.style.strokeColor = colour(20, 40, 180); }},
        {fillStroke, "a speck of fill outside the outlines",
         [](Holder& d) { d.shapes->elements.push_back(rectOutline(110, 50, 112, 52)); }},
        {gradient, "moved down by a pixel", [](Holder& d) { moveAll(d, 0, 1); }},
        {gradient, "the stroke left out", [](Holder& d) { d.style.strokeOn = 0; }},
        {gradient, "the gradient reversed", [](Holder& d) { d.style.gradientSettings.reverse = 1; }},
        {gradient, "the stroke's red 200 -> 180", [](Holder& d) { d.style.strokeColor = colour(180, 0, 0); }},
    };
    for (const Case& c : cases) {
        const QImage reference = referencePicture(c.fixture.reference);
        ASSERT_FALSE(reference.isNull()) << c.fixture.reference.toStdString();
        RenderCache cache;
        auto d = c.fixture.make();
        c.edit(*d);
        ShapesLayer::renderShapes(*d, c.fixture.canvas, QPoint(), cache, nullptr);
        ASSERT_EQ(d->plane.size(), reference.size()) << c.what;
        EXPECT_TRUE(outsideBounds(toImage(d->plane), reference, kQtPaintedBounds)) << c.what;
    }
}

TEST(ShapesLayerTest, AnEditTouchesOnlyItsTiles)
{
    RenderCache cache;
    // A long row of squares over a 600-pixel-wide plane.
    std::vector<Shape_Elements::ptr_t> squares;
    for (int i = 0; i < 10; ++i)
        squares.push_back(rectOutline(i * 60 + 5, 5, i * 60 + 45, 45));
    auto d = fitted(holder(squares));
    ShapesLayer::renderShapes(*d, QSize(600, 100), QPoint(), cache, nullptr);
    const PixelPlane before(d->plane); // shares the tiles
    // Move one point of the last square a little.
    auto& last = d->shapes->elements.back();
    last->points[2].y += 3;
    last->markChanged();
    DataStorage::RectSet changed;
    ShapesLayer::renderShapes(*d, QSize(600, 100), QPoint(), cache, &changed);
    const auto* red = d->plane.channel(13);
    const auto* old = before.channel(13);
    int differ = 0;
    for (int t = 0; t < int(red->tileCount()); ++t)
        differ += red->tileIdentity(t) != old->tileIdentity(t);
    EXPECT_GE(differ, 1);
    EXPECT_LE(differ, 2); // the tile column of the last square (two rows)
    EXPECT_EQ(d->plane.size(), before.size());
}

TEST(ShapesLayerTest, RenderThroughATransformMovesTheOutlines)
{
    RenderCache cache;
    ShapesLayer source;
    source.setData(holder({rectOutline(0, 0, 40, 20)}));
    ShapesLayer::renderShapes(source.detachedData(), QSize(200, 200), QPoint(), cache, nullptr);
    ShapesLayer moved(source); // shares the record
    LayerTransform record;
    record.rect = ::Zelto::Detail::RectT<int>(0, 0, 40, 20);
    record.forward = matrix(2, 0, 0, 1, 10, 5);
    moved.render(source, record, QSize(200, 200), &cache, 0, nullptr);
    // The source keeps its outline; the copy is twice as wide, drawn sharp
    // from (0, 0) of its plane, and its offset carries the position.
    EXPECT_EQ(source.data()->shapes->elements[0]->points[1].x, 40);
    EXPECT_EQ(moved.offset(), QPoint(10, 5));
    EXPECT_EQ(moved.data()->shapes->bounds(cache), Rect(0, 0, 80, 20));
    std::uint8_t a = 0;
    DataStorage::getData(*moved.plane().channel(13), Rect(79, 10, 80, 11), &a, 1);
    EXPECT_EQ(a, 255);
    DataStorage::getData(*moved.plane().channel(13), Rect(81, 10, 82, 11), &a, 1);
    EXPECT_EQ(a, 0);
    // A record that was never set up changes nothing.
    const auto* data = moved.data().get();
    moved.render(source, LayerTransform(), QSize(200, 200), &cache, 0, nullptr);
    EXPECT_EQ(moved.data().get(), data);
    EXPECT_EQ(moved.offset(), QPoint(10, 5));
}

TEST(ShapesLayerTest, MoveDrawsAgainOnlyAGradientFixedToTheDocument)
{
    struct Case
    {
        const char* what;
        std::uint8_t fillMode, alignWithLayer;
        bool drawsAgain;
    } cases[] = {
        {"colour fill", 1, 0, false},
        {"gradient on the layer", 2, 1, false},
        {"gradient on the document", 2, 0, true},
    };
    for (const Case& c : cases) {
        RenderCache cache;
        ShapesLayer layer;
        auto d = holder({rectOutline(0, 0, 100, 40)});
        d->style.fillMode = c.fillMode;
        d->style.alignWithLayer = c.alignWithLayer;
        d->style.gradientSettings.dither = 0;
        layer.setData(fitted(d));
        ShapesLayer::renderShapes(layer.detachedData(), QSize(300, 100), layer.offset(), cache, nullptr);
        layer.clearFlags(LayerFlags::ContentBits);
        const ShapesLayer before(layer); // shares the record
        const std::uint8_t leftGreen = pixel8(layer.plane(), 3, 10, 20);

        layer.move(QPoint(150, 0), QSize(300, 100), &cache, 0);
        EXPECT_EQ(layer.offset(), QPoint(150, 0)) << c.what;
        EXPECT_EQ(layer.data() != before.data(), c.drawsAgain) << c.what << ": the record is detached to draw";
        EXPECT_EQ(layer.hasFlag(LayerFlags::ContentChanged), c.drawsAgain) << c.what;
        EXPECT_EQ(pixel8(before.plane(), 3, 10, 20), leftGreen) << c.what << ": the older version keeps its pixels";
        // The document's gradient runs dark to light over 300 pixels: the
        // shapes' left edge now lies halfway along it.
        if (c.drawsAgain)
            EXPECT_GT(pixel8(layer.plane(), 3, 10, 20), leftGreen + 100) << c.what;
        else
            EXPECT_EQ(pixel8(layer.plane(), 3, 10, 20), leftGreen) << c.what;
    }
}

} // namespace
