// Pen-job painting against a straightforward rasteriser: hard discs and
// capsules on tiled 8-bit channels (every pixel compared, changed pixels
// reported), and the soft dab of the History Brush and shield tools.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "filters/tools/ToolFilter.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;

namespace {

constexpr int W = 150;
constexpr int H = 140;

double roundAway(double v)
{
    return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

// The brush centre on the pixel grid: whole pixels for odd diameters, half
// pixels for even ones.
double snapped(double c, double r)
{
    const int d = int(roundAway(2 * r));
    return (d % 2) ? std::floor(c) : roundAway(c) - 0.5;
}

std::vector<std::uint8_t> read(const DataChannel& c)
{
    std::vector<std::uint8_t> out(std::size_t(c.width()) * c.height());
    getData(c, c.rect(), out.data(), std::uint32_t(c.width()));
    return out;
}

// A channel with a uniform tile of the paint value, a uniform tile of 0 and
// mixed tiles elsewhere.
DataChannel fixture(std::uint8_t paint)
{
    DataChannel c(QSize(W, H), ElemU8);
    std::vector<std::uint8_t> data(std::size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            data[std::size_t(y) * W + x] = std::uint8_t((x * 3 + y * 5) % 200);
    setData(c, c.rect(), data.data(), W);
    const std::uint8_t zero = 0;
    c.fillRect(Rect(0, 0, 64, 64), &paint);
    c.fillRect(Rect(64, 0, 128, 64), &zero);
    return c;
}

// Paints by the definition: every pixel within r of the segment between the
// snapped ends takes the value.
void reference(std::vector<std::uint8_t>& data, double px, double py, double qx, double qy, double r, std::uint8_t v,
               bool capsule)
{
    px = snapped(px, r);
    py = snapped(py, r);
    qx = snapped(qx, r);
    qy = snapped(qy, r);
    if (capsule && px == qx && py == qy)
        return;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double dx = qx - px, dy = qy - py;
            const double len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(((x - px) * dx + (y - py) * dy) / len2, 0.0, 1.0) : 0.0;
            const double ex = x - (px + t * dx), ey = y - (py + t * dy);
            if (ex * ex + ey * ey <= r * r)
                data[std::size_t(y) * W + x] = v;
        }
}

void expectReportedCovers(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                          const RectSet& reported)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * W + x;
            if (before[i] == after[i])
                continue;
            bool covered = false;
            for (const Rect& r : reported.rects)
                covered = covered || r.containsPoint(x, y);
            ASSERT_TRUE(covered) << "changed pixel " << x << "," << y << " not reported";
        }
}

TEST(HardBrush, DiscsMatchTheRasteriser)
{
    struct Case
    {
        double x, y, r;
    };
    const Case cases[] = {
        {20, 20, 0.5},  {20.4, 20.6, 1},  {33.5, 40.5, 2.5}, {70.2, 10.7, 3},   {63.5, 63.5, 7.5},
        {100, 90, 40},  {60.3, 70.8, 70}, {2, 3, 6},         {148.9, 139.9, 9}, {-5, 130, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " r " << c.r);
        DataChannel channel = fixture(255);
        std::vector<std::uint8_t> expected = read(channel);
        const std::vector<std::uint8_t> before = expected;
        reference(expected, c.x, c.y, c.x, c.y, c.r, 255, false);
        RectSet reported;
        ToolFilter::paintHardDisc(channel, c.x, c.y, c.r, 255, reported);
        const auto after = read(channel);
        ASSERT_EQ(after, expected);
        expectReportedCovers(before, after, reported);
    }
}

TEST(HardBrush, CapsulesMatchTheRasteriser)
{
    struct Case
    {
        double px, py, qx, qy, r;
    };
    const Case cases[] = {
        {10, 10, 40, 12, 2},       {5.5, 100.2, 140.7, 20.1, 3.5}, {70, 5, 70, 130, 6},
        {0, 0, 149, 139, 10},      {30, 120, 31, 121, 1},          {140, 70, 20, 75, 25},
        {-10, -10, 80, 60, 4.5},   {64, 64, 64.3, 64.2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.px << "," << c.py << " -> " << c.qx << "," << c.qy << " r " << c.r);
        DataChannel channel = fixture(200);
        std::vector<std::uint8_t> expected = read(channel);
        const std::vector<std::uint8_t> before = expected;
        reference(expected, c.px, c.py, c.qx, c.qy, c.r, 200, true);
        RectSet reported;
        ToolFilter::paintHardCapsule(channel, c.px, c.py, c.qx, c.qy, c.r, 200, reported);
        const auto after = read(channel);
        ASSERT_EQ(after, expected);
        expectReportedCovers(before, after, reported);
    }
}

TEST(HardBrush, WholeTilesBecomeSharedUniformTilesAndPaintedTilesAreSkipped)
{
    // The tile at (64, 64)-(128, 128) lies wholly inside the disc.
    DataChannel big(QSize(256, 256), ElemU8);
    RectSet bigReported;
    ToolFilter::paintHardDisc(big, 128, 128, 120, 9, bigReported);
    EXPECT_TRUE(big.isTileUniform(big.tileNumberAt(70, 70)));
    std::uint8_t v = 0;
    big.tileValue(big.tileNumberAt(70, 70), &v);
    EXPECT_EQ(v, 9);

    RectSet again;
    ToolFilter::paintHardDisc(big, 128, 128, 120, 9, again);
    EXPECT_TRUE(again.isEmpty()) << "painting the same value again changes and reports nothing";
}

TEST(HardBrush, CapsuleWhoseEndsSnapTogetherPaintsNothing)
{
    DataChannel channel(QSize(W, H), ElemU8);
    RectSet reported;
    // Odd diameter 5: both ends floor to (30, 30).
    ToolFilter::paintHardCapsule(channel, 30.1, 30.2, 30.9, 30.7, 2.5, 255, reported);
    EXPECT_TRUE(reported.isEmpty());
    std::uint8_t v = 1;
    EXPECT_TRUE(channel.isUniform(&v));
    EXPECT_EQ(v, 0);
}

// --- Soft dab ---

TEST(SoftDab, FalloffAndPlateauFollowTheRadius)
{
    struct Case
    {
        float radius;
        int hardness;
        float plateau; // R - falloff width
    };
    const Case cases[] = {{5.f, 100, 4.f}, {12.f, 100, 10.f}, {20.f, 50, 10.f}, {40.f, 0, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        BrushDab dab;
        ToolFilter::buildSoftDab(dab, c.radius, c.hardness);
        const int side = int(std::floor(2 * c.radius + 0.5f)) + 4;
        ASSERT_EQ(dab.width, side);
        const float centre = side / 2.f;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
                const std::uint16_t v = dab.values[std::size_t(y) * side + x];
                if (d <= c.plateau) {
                    ASSERT_EQ(v, 65535) << x << "," << y;
                } else if (d >= c.radius + 0.72f) {
                    ASSERT_EQ(v, 0) << x << "," << y;
                } else if (d > c.plateau + 0.5f) {
                    ASSERT_LT(v, 65535) << x << "," << y;
                }
            }
        // Point symmetry through the centre (large dabs mirror their rows).
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(dab.values[std::size_t(y) * side + x],
                          dab.values[std::size_t(side - 1 - y) * side + (side - 1 - x)]);
    }
}

TEST(SoftDab, TinyDabIsOneFullPixel)
{
    BrushDab dab;
    ToolFilter::buildSoftDab(dab, 0.5f, 100);
    ASSERT_EQ(dab.width, 5);
    ASSERT_EQ(dab.height, 5);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(dab.values[std::size_t(i)], i == 12 ? 65535 : 0) << i;
    EXPECT_EQ(dab.extentWidth, 1);
    EXPECT_EQ(dab.extentHeight, 1);
}

TEST(SoftDab, WholePixelPlacementCopiesTheDabAndPressureAccumulates)
{
    BrushDab dab;
    ToolFilter::buildSoftDab(dab, 6.f, 30);
    DataChannel history(QSize(64, 64), ElemU16);
    RectSet out;
    ToolFilter::placeSoftDab(dab, history, 30.f, 20.f, 100, out);
    const int c0 = dab.width / 2;
    std::vector<std::uint16_t> h(64 * 64);
    getData(history, history.rect(), h.data(), 64 * 2);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int i = x - 30 + c0, j = y - 20 + c0;
            const bool in = i >= 0 && j >= 0 && i < dab.width && j < dab.height;
            const std::uint16_t expected = in ? dab.values[std::size_t(j) * dab.width + i] : 0;
            ASSERT_EQ(h[std::size_t(y) * 64 + x], expected) << x << "," << y;
        }
    EXPECT_FALSE(dab.dirty.isEmpty());
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(out.rects[0], Rect(0, 0, 64, 64)) << "the batch region is tile aligned";

    // Half pressure twice at the centre: v + a - a v / 65535 with a = b / 2.
    DataChannel soft(QSize(64, 64), ElemU16);
    RectSet out2;
    ToolFilter::placeSoftDab(dab, soft, 30.f, 20.f, 50, out2);
    ToolFilter::placeSoftDab(dab, soft, 30.f, 20.f, 50, out2);
    std::uint16_t v = 0;
    soft.isUniformRect(Rect(30, 20, 31, 21), &v);
    const std::int64_t a = 65535 * 5000 / 10000;
    EXPECT_EQ(v, a + a - a * a / 65535);
}

TEST(SoftDab, SubPixelPlacementMixesNeighbours)
{
    BrushDab dab;
    ToolFilter::buildSoftDab(dab, 4.f, 0);
    DataChannel history(QSize(32, 32), ElemU16);
    RectSet out;
    ToolFilter::placeSoftDab(dab, history, 10.25f, 10.f, 100, out);
    // Weight 2500 towards the dab value one column to the left.
    const int c0 = dab.width / 2;
    const auto d = [&](int i, int j) { return std::int64_t(dab.values[std::size_t(j) * dab.width + i]); };
    for (int x = 8; x <= 12; ++x) {
        const int i = x - 10 + c0, j = c0;
        const std::int64_t expected = (7500 * d(i, j) + 2500 * d(i - 1, j) + 5000) / 10000;
        std::uint16_t v = 0;
        history.isUniformRect(Rect(x, 10, x + 1, 11), &v);
        EXPECT_EQ(v, expected) << x;
    }
}

// A shield-pen stroke runs the soft dabs through a pen job: a segment
// shorter than the spacing adds no dab, so the stroke holds one dab.
TEST(SoftBrushStroke, SegmentShorterThanTheSpacingCarriesItsLength)
{
    SeamsScope seams;
    auto ws = makeWorkSpace(64, 64);
    RefPtr<Glow7> filter(new Glow7(1));
    filter->setUses(false, false, true);
    filter->addStrokeTool(ToolId::ShieldPen, PenKind::StrokeTool);
    filter->selectTool(ToolId::ShieldPen);
    ws->SetFilter(filter.get());
    filter->pen().setCurrentPen(3);
    filter->pen().setPenSize(3, 40); // spacing 40 x (0.25 - 0.0015 x 50) = 7
    filter->pen().setPenParams(50, 100, 100);
    filter->pen().setCursorMode(6);
    std::vector<std::pair<double, double>> points = {{20, 20}, {23, 20}, {26, 20}};
    for (std::size_t k = 0; k < points.size(); ++k) {
        NodeInfo p;
        p.kind = k == 0 ? NodeInfo::Begin : k + 1 == points.size() ? NodeInfo::End : NodeInfo::Continue;
        p.x = points[k].first;
        p.y = points[k].second;
        p.mode = 6;
        filter->OnNewPoint(p);
    }
    ASSERT_TRUE(waitFor([&] { return !filter->tags.empty() && filter->tags.back() == Job::TagCommit && !filter->isBusy(); }));

    BrushDab dab;
    ToolFilter::buildSoftDab(dab, 20.f, 50);
    DataChannel oneDab(QSize(64, 64), ElemU16);
    RectSet out;
    ToolFilter::placeSoftDab(dab, oneDab, 20.f, 20.f, 100, out);
    const DataChannel* shield = filter->shieldPyramid().channel(Strokes::ShieldChannel);
    ASSERT_TRUE(shield);
    for (int x = 0; x < 64; x += 3) {
        std::uint16_t h = 0;
        oneDab.isUniformRect(Rect(x, 20, x + 1, 21), &h);
        std::uint8_t s = 0;
        shield->isUniformRect(Rect(x, 20, x + 1, 21), &s);
        // alpha blend of an empty shield with m = h at opacity 1: m in 8 bits.
        EXPECT_NEAR(s, h / 257.0, 1.0) << x;
    }
    filter->Deactivate();
    ws->SetFilter(nullptr);
}

TEST(SoftDab, PictureForAPerson)
{
    BrushDab dab;
    ToolFilter::buildSoftDab(dab, 24.f, 40);
    DataChannel history(QSize(160, 64), ElemU16);
    RectSet out;
    const auto centre = [](int k) { return 24.f + k * 27.3f; };
    for (int k = 0; k < 5; ++k)
        ToolFilter::placeSoftDab(dab, history, centre(k), 32.f + (k % 2) * 0.5f, 40 + k * 15, out);
    std::vector<std::uint16_t> h(160 * 64);
    getData(history, history.rect(), h.data(), 160 * 2);
    QImage image(160, 64, QImage::Format_Grayscale8);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 160; ++x)
            image.scanLine(y)[x] = std::uint8_t(h[std::size_t(y) * 160 + x] >> 8);
    EXPECT_TRUE(image.save(FiltersTest::artifactsDir() + QStringLiteral("/filters_soft_dabs.png")));

    // What the picture shows: a row of overlapping dabs, each centre
    // brighter than the last as the pressure rises and the dabs pile up.
    const auto grey = [&](int x, int y) { return int(image.scanLine(y)[x]); };
    EXPECT_EQ(grey(24, 32), 65535 * 4000 / 10000 >> 8) << "the first dab alone, at 40 % pressure";
    EXPECT_EQ(grey(133, 32), 255) << "full pressure on the plateau";
    for (int k = 1; k < 5; ++k)
        EXPECT_GT(grey(int(centre(k)), 32), grey(int(centre(k - 1)), 32)) << k;
    for (const QPoint& p : {QPoint(0, 0), QPoint(159, 0), QPoint(0, 63), QPoint(80, 0)})
        EXPECT_EQ(grey(p.x(), p.y()), 0) << p.x() << "," << p.y() << " lies outside every dab";
}

} // namespace
