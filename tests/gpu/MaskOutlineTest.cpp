// Tracing a mask's outline: segments, contours on the inside pixels, and
// their simplification.

#include "gpu/MaskOutline.h"
#include "gpu/SelectionOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

using namespace Zelto;
using namespace Zelto::GPU;
using Zelto::DataStorage::DataChannel;
using IRect = Zelto::Detail::RectT<int>;

namespace {

DataChannel::ptr_t maskOfValues(int w, int h, const std::function<uint8_t(int, int)>& value)
{
    DataChannel::ptr_t c(new DataChannel(w, h, -1));
    std::vector<uint8_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(y) * w + x] = value(x, y);
    DataStorage::setData(*c, DataStorage::Rect(0, 0, w, h), px.data(), uint32_t(w));
    return c;
}

DataChannel::ptr_t mask(int w, int h, const std::function<bool(int, int)>& inside)
{
    return maskOfValues(w, h, [&](int x, int y) { return uint8_t(inside(x, y) ? 255 : 100); });
}

using Points = std::vector<std::pair<int, int>>;

// The contours of a list, without headers.
std::vector<Points> contours(const std::vector<sContourPoint>& list)
{
    std::vector<Points> all;
    for (size_t h = 0; h < list.size(); h = size_t(list[h].y)) {
        EXPECT_EQ(list[h].x, Outline::HeaderX);
        Points p;
        for (size_t i = h + 1; i < size_t(list[h].y); ++i)
            p.emplace_back(list[i].x, list[i].y);
        all.push_back(p);
    }
    return all;
}

std::vector<Points> traceAll(const DataChannel& c, const IRect& r, std::vector<sContourPoint>* linkedOut = nullptr)
{
    std::vector<sBoundarySegment> segs;
    TraceMaskBoundary(c, r, 127, segs);
    std::vector<sContourPoint> linked, simple;
    const int n = LinkBoundarySegments(segs, linked);
    EXPECT_EQ(SimplifyContours(simple, linked, n), n);
    if (linkedOut)
        *linkedOut = linked;
    return contours(simple);
}

}  // namespace

TEST(MaskOutline, SinglePixelGivesFourUnitSegmentsAndStaysOnThePixel)
{
    auto c = mask(16, 16, [](int x, int y) { return x == 5 && y == 5; });
    std::vector<sBoundarySegment> segs;
    TraceMaskBoundary(*c, IRect(0, 0, 16, 16), 127, segs);
    ASSERT_EQ(segs.size(), 4u);
    struct Want
    {
        int x1, y1, x2, y2;
        uint32_t flags;
    } want[] = {{5, 5, 6, 5, 2}, {5, 5, 5, 6, 0}, {6, 5, 6, 6, 1}, {5, 6, 6, 6, 3}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(segs[i].x1, want[i].x1) << i;
        EXPECT_EQ(segs[i].y1, want[i].y1) << i;
        EXPECT_EQ(segs[i].x2, want[i].x2) << i;
        EXPECT_EQ(segs[i].y2, want[i].y2) << i;
        EXPECT_EQ(segs[i].flags, want[i].flags) << i;
    }
    std::vector<sContourPoint> linked;
    EXPECT_EQ(LinkBoundarySegments(segs, linked), 1);
    ASSERT_EQ(linked.size(), 6u);
    for (size_t i = 1; i < linked.size(); ++i) {
        EXPECT_EQ(linked[i].x, 5);
        EXPECT_EQ(linked[i].y, 5);
    }
    for (const auto& s : segs)
        EXPECT_TRUE(s.flags & Outline::Visited);
}

TEST(MaskOutline, EmptyAndFullMasks)
{
    auto none = mask(70, 70, [](int, int) { return false; });
    EXPECT_TRUE(traceAll(*none, IRect(0, 0, 70, 70)).empty());
    // Spanning tiles, uniform ones included: one contour through the corners.
    for (auto wh : {std::make_pair(5, 3), std::make_pair(130, 70)}) {
        const int w = wh.first, h = wh.second;
        auto full = mask(w, h, [](int, int) { return true; });
        const auto cs = traceAll(*full, IRect(0, 0, w, h));
        ASSERT_EQ(cs.size(), 1u);
        EXPECT_EQ(cs[0], (Points{{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}, {0, 0}})) << w;
    }
    // An empty rectangle traces nothing.
    std::vector<sBoundarySegment> segs(3);
    TraceMaskBoundary(*none, IRect(), 127, segs);
    EXPECT_TRUE(segs.empty());
}

TEST(MaskOutline, ContoursAcrossTileBandsMatchTheShape)
{
    // A rectangle crossing the 64-row band boundary and a column boundary.
    auto c = mask(200, 160, [](int x, int y) { return x >= 60 && x < 140 && y >= 50 && y < 100; });
    const auto cs = traceAll(*c, IRect(0, 0, 200, 160));
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0], (Points{{60, 50}, {139, 50}, {139, 99}, {60, 99}, {60, 50}}));
}

TEST(MaskOutline, CornerTouchIsDeterministic)
{
    auto c = mask(8, 8, [](int x, int y) { return (x == 2 && y == 2) || (x == 3 && y == 3); });
    std::vector<sContourPoint> a, b;
    traceAll(*c, IRect(0, 0, 8, 8), &a);
    traceAll(*c, IRect(0, 0, 8, 8), &b);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i].x == b[i].x && a[i].y == b[i].y && a[i].flags == b[i].flags);
    // Every traced point lies on an inside pixel.
    for (size_t h = 0; h < a.size(); h = size_t(a[h].y))
        for (size_t i = h + 1; i < size_t(a[h].y); ++i)
            EXPECT_TRUE((a[i].x == 2 && a[i].y == 2) || (a[i].x == 3 && a[i].y == 3)) << a[i].x << "," << a[i].y;
}

TEST(MaskOutline, RectangleClipsSegments)
{
    auto c = mask(16, 16, [](int x, int y) { return x >= 2 && x < 12 && y >= 2 && y < 12; });
    std::vector<sBoundarySegment> segs;
    TraceMaskBoundary(*c, IRect(0, 0, 8, 16), 127, segs);
    ASSERT_FALSE(segs.empty());
    for (const auto& s : segs) {
        EXPECT_LE(std::max(s.x1, s.x2), 8);
        EXPECT_GE(std::min(s.x1, s.x2), 0);
    }
}

TEST(SimplifyContours, StaircaseBecomesItsEnds)
{
    std::vector<sContourPoint> in = {{Outline::HeaderX, 0, Outline::HeaderFlags}};
    for (int k = 0; k <= 50; ++k) {
        in.push_back({k, k, 0});
        if (k < 50)
            in.push_back({k + 1, k, 0});
    }
    in[0].y = int32_t(in.size());
    std::vector<sContourPoint> out;
    EXPECT_EQ(SimplifyContours(out, in, 1), 1);
    const auto cs = contours(out);
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0], (Points{{0, 0}, {50, 50}}));

    // A bump two pixels off the chord keeps the middle point.
    std::vector<sContourPoint> bump = {{Outline::HeaderX, 6, Outline::HeaderFlags},
                                       {0, 0, 0}, {5, 0, 0}, {10, 2, 0}, {15, 0, 0}, {20, 0, 0}};
    out.clear();
    SimplifyContours(out, bump, 0);
    EXPECT_EQ(contours(out)[0], (Points{{0, 0}, {10, 2}, {20, 0}}));
}

TEST(SimplifyContours, CountsContoursWhenNotTold)
{
    std::vector<sContourPoint> in;
    for (int c = 0; c < 3; ++c) {
        const size_t h = in.size();
        in.push_back({Outline::HeaderX, 0, Outline::HeaderFlags});
        in.push_back({c, 0, 0});
        in.push_back({c, 5, 0});
        in[h].y = int32_t(in.size());
    }
    std::vector<sContourPoint> out;
    EXPECT_EQ(SimplifyContours(out, in, 0), 3);
    EXPECT_EQ(contours(out).size(), 3u);
    // A broken header link stops the walk instead of reading past the list.
    in[3].y = 999;
    out.clear();
    SimplifyContours(out, in, 3);
    EXPECT_EQ(contours(out).size(), 1u);
}

// --- The selection's threshold ------------------------------------------------------

namespace {

using Bounds = std::vector<std::tuple<int, int, int, int>>;

struct ThresholdCase
{
    const char* what;
    std::function<uint8_t(int, int)> value;  // the varied left tile's pixels
    uint8_t rightTile;                       // the uniform right tile's value
    Bounds want;                             // each contour's inside pixels' bounds
};

// A 128 x 64 mask: the left tile holds per-pixel values, the right one a
// single value, so the tracer reads one tile pixel by pixel and the other by
// its value.
Bounds outlineBounds(const ThresholdCase& c)
{
    auto ch = maskOfValues(128, 64, [&](int x, int y) { return x < 64 ? c.value(x, y) : uint8_t(0); });
    ch->resetTile(1, &c.rightTile);
    EXPECT_FALSE(ch->isTileUniform(0));
    EXPECT_TRUE(ch->isTileUniform(1));

    SelectionOutline outline;
    outline.BuildFromChannel(ch.get());
    Bounds got;
    for (const auto& contour : outline.Contours())
        got.emplace_back(contour.bounds.left, contour.bounds.top, contour.bounds.right, contour.bounds.bottom);
    std::sort(got.begin(), got.end());
    return got;
}

// Values in bands of eight pixels along one axis from `from`: 127, 128, 126,
// so 128 sits between the threshold itself and the value below it.
uint8_t bands(int along, int across, int from)
{
    if (across < 8 || across >= 24 || along < from || along >= from + 24)
        return 0;
    static const uint8_t band[] = {127, 128, 126};
    return band[(along - from) / 8];
}

}  // namespace

TEST(SelectionOutline, TakesInOnlyValuesAboveTheThreshold)
{
    // A feathered edge holds every value: 127 stays out, 128 comes in, in a
    // varied tile and in a uniform one alike.
    const ThresholdCase cases[] = {
        {"127, 128, 126 across a row", [](int x, int y) { return bands(x, y, 8); }, 0, {{16, 8, 24, 24}}},
        {"127, 128, 126 down a column", [](int x, int y) { return bands(y, x, 8); }, 0, {{8, 16, 24, 24}}},
        {"uniform 127 beside a varied tile of 127 and 126",
         [](int x, int) { return uint8_t(x % 2 ? 127 : 126); }, 127, {}},
        {"uniform 128 beside a varied tile's 127", [](int x, int) { return uint8_t(x >= 56 ? 127 : 0); }, 128,
         {{64, 0, 128, 64}}},
        {"uniform 128 beside a varied tile's 128", [](int x, int) { return uint8_t(x >= 56 ? 128 : 127); }, 128,
         {{56, 0, 128, 64}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outlineBounds(c), c.want) << c.what;
}
