// Projective transforms of 8-bit channels (bilinear with box reduction, and
// nearest) and their geometric helpers.

#include "test_region_support.h"

#include "datastorage/SimdLevel.h"
#include "datastorage/raster/BoxBlur.h"

#include <cmath>
#include <limits>

using namespace RegionTest;

namespace {

using TransformFn = bool (*)(const DataChannel&, DataChannel&, const Rect&, const Rect&, const double*, ProgressData*,
                             std::uint8_t);
const TransformFn kBoth[] = {&R::transformChannelBilinear, &R::transformChannelNearest};

struct M
{
    double m[9];
};
M affine(double sx, double sy, double tx, double ty) { return M{{sx, 0, 0, 0, sy, 0, tx, ty, 1}}; }

TEST(TransformChannel, IdentityCopies)
{
    auto src = makeChannel<std::uint8_t>(150, 100, [](int x, int y) { return std::uint8_t((x + 3 * y) & 255); });
    const M id = affine(1, 1, 0, 0);
    for (TransformFn fn : kBoth) {
        auto dst = makeRef<DataChannel>(150, 100, ElemU8);
        ASSERT_TRUE(fn(*src, *dst, src->rect(), dst->rect(), id.m, nullptr, 9));
        EXPECT_EQ(readAll<std::uint8_t>(*dst), readAll<std::uint8_t>(*src));
    }
}

TEST(TransformChannel, HalfPixelShiftAveragesNeighbours)
{
    auto src = makeChannel<std::uint8_t>(40, 8, [](int x, int) { return std::uint8_t(x * 5 + (x & 1)); });
    auto dst = makeRef<DataChannel>(30, 8, ElemU8);
    const M shift = affine(1, 1, 0.5, 0);
    ASSERT_TRUE(R::transformChannelBilinear(*src, *dst, src->rect(), dst->rect(), shift.m, nullptr, 0));
    for (int x = 1; x < 29; ++x) {
        const int a = at<std::uint8_t>(*src, x, 4), b = at<std::uint8_t>(*src, x + 1, 4);
        EXPECT_EQ(at<std::uint8_t>(*dst, x, 4), (a + b + 1) / 2) << x;
    }
}

// A shrink by 3 box-reduces 3 x 3 blocks (truncating means) first.
TEST(TransformChannel, ShrinkByThreeUsesBoxReduction)
{
    auto src = makeChannel<std::uint8_t>(60, 60, [](int x, int y) { return std::uint8_t(10 * (x / 3) + (y % 3 == 0 ? 2 : 0)); });
    auto dst = makeRef<DataChannel>(20, 20, ElemU8);
    const M shrink = affine(3, 3, 0, 0);
    ASSERT_TRUE(R::transformChannelBilinear(*src, *dst, src->rect(), dst->rect(), shrink.m, nullptr, 0));
    // Block means are 10 i (the 2 of one row in three truncates away); the
    // centre of destination column x lies a third of the way to block x + 1.
    for (int x = 1; x < 18; ++x)
        EXPECT_EQ(at<std::uint8_t>(*dst, x, 5), std::lround(10.0 * x + 10.0 / 3)) << x;
}

TEST(TransformChannel, BackgroundUniformAndEdgeCoverage)
{
    auto src = makeChannel<std::uint8_t>(8, 8, [](int x, int y) { return std::uint8_t(x < 6 && y < 6 ? 200 : 100 + x); });
    for (TransformFn fn : kBoth) {
        auto dst = makeRef<DataChannel>(16, 16, ElemU8);
        const M away = affine(1, 1, 500, 500);
        ASSERT_TRUE(fn(*src, *dst, src->rect(), dst->rect(), away.m, nullptr, 33));
        std::uint8_t v = 0;
        EXPECT_TRUE(dst->isUniform(&v));
        EXPECT_EQ(v, 33);
        const M intoUniform = affine(0.25, 0.25, 0, 0);
        ASSERT_TRUE(fn(*src, *dst, src->rect(), dst->rect(), intoUniform.m, nullptr, 33));
        EXPECT_TRUE(dst->isUniform(&v));
        EXPECT_EQ(v, 200);
    }
    // Element centres mapped onto the source's right edge: half their
    // footprint lies outside, half the value and half the background.
    auto flat = makeChannel<std::uint8_t>(8, 8, [](int x, int) { return std::uint8_t(x == 0 ? 0 : 200); });
    auto dst = makeRef<DataChannel>(4, 8, ElemU8);
    const M edge = affine(1, 1, 7.5, 0);
    ASSERT_TRUE(R::transformChannelBilinear(*flat, *dst, flat->rect(), dst->rect(), edge.m, nullptr, 0));
    EXPECT_EQ(at<std::uint8_t>(*dst, 0, 3), 100);
    EXPECT_EQ(at<std::uint8_t>(*dst, 2, 3), 0);
}

TEST(TransformChannel, SingularTransformAndCancel)
{
    auto src = makeChannel<std::uint8_t>(200, 200, [](int x, int y) { return std::uint8_t(x * y); });
    const M flat = {{1, 2, 0, 2, 4, 0, 0, 0, 1}}; // rows proportional: no inverse
    const M nan = {{NAN, 0, 0, 0, 1, 0, 0, 0, 1}};
    for (TransformFn fn : kBoth) {
        auto dst = makeChannel<std::uint8_t>(100, 100, [](int, int) { return std::uint8_t(4); });
        EXPECT_FALSE(fn(*src, *dst, src->rect(), dst->rect(), flat.m, nullptr, 0));
        EXPECT_FALSE(fn(*src, *dst, src->rect(), dst->rect(), nan.m, nullptr, 0));
        EXPECT_TRUE(dst->isUniform());
        // Cancelled before the call: one computed tile, then false.
        ProgressData p;
        p.setCanceled(true);
        const M id = affine(1, 1, 0, 0);
        EXPECT_FALSE(fn(*src, *dst, src->rect(), dst->rect(), id.m, &p, 0));
        EXPECT_EQ(p.stageDepth(), 0);
        EXPECT_EQ(at<std::uint8_t>(*dst, 7, 9), std::uint8_t(7 * 9));
        EXPECT_EQ(at<std::uint8_t>(*dst, 90, 90), 0);
    }
    // A perspective transform runs through the per-element path.
    const M persp = {{1, 0, 0.001, 0, 1, 0.0005, 3, 2, 1}};
    for (TransformFn fn : kBoth) {
        auto dst = makeRef<DataChannel>(100, 100, ElemU8);
        EXPECT_TRUE(fn(*src, *dst, src->rect(), dst->rect(), persp.m, nullptr, 0));
    }
}

// Straightforward per-element forms of both workers for affine transforms
// without box reduction, reading the source channel itself: the block each
// destination tile fetches must hold every tap.
struct TransformModel
{
    const std::vector<std::uint8_t>& src;
    int sw, sh;
    const double* m;
    std::uint8_t bg;

    std::uint8_t s(int x, int y) const { return src[std::size_t(y) * sw + x]; }
    void map(double x, double y, double& px, double& py) const
    {
        px = m[0] * x + m[3] * y + m[6];
        py = m[1] * x + m[4] * y + m[7];
    }
    static float cover(double p, double d, int size)
    {
        const float lo = float(p - d / 2), hi = float(p + d / 2);
        const float out = hi > float(size) ? float(double(hi - float(size)) / d) : lo < 0 ? float(double(-lo) / d) : 0.0f;
        const float c = 1.0f - out;
        return c >= 0 ? std::min(1.0f, c) : 0.0f;
    }

    // e: the tile's fetched rectangle (footprint widened by 1, clamped).
    int bilinear(int x, int y, const Rect& e, double dx, double dy) const
    {
        double px, py;
        map(x + 0.5, y + 0.5, px, py);
        if (px > sw + 1 || py > sh + 1 || px < -1 || py < -1)
            return bg;
        const double u = px - 0.5 - e.left, v = py - 0.5 - e.top;
        int i = int(u), j = int(v);
        float fx = float(u) - float(i), fy = float(v) - float(j);
        if (fx < 0) {
            --i;
            fx += 1;
        }
        if (fy < 0) {
            --j;
            fy += 1;
        }
        const int bw = e.width(), bh = e.height();
        if (i < -1 || i > bw || j < -1 || j > bh)
            return bg;
        auto tap = [&](int a, int b) { return s(e.left + std::min(std::max(a, 0), bw - 1), e.top + std::min(std::max(b, 0), bh - 1)); };
        float val = (((0.0f + (1 - fx) * (1 - fy) * tap(i, j)) + fx * (1 - fy) * tap(i + 1, j)) + (1 - fx) * fy * tap(i, j + 1)) +
                    fx * fy * tap(i + 1, j + 1);
        if (!(i >= 0 && i < bw - 1 && j >= 0 && j < bh - 1)) {
            const float c = cover(px, dx, sw) * cover(py, dy, sh);
            val = c * val + float(bg) * (1 - c);
        }
        return int(val < 0 ? val - 0.5f : val + 0.5f) & 255;
    }
};

TEST(TransformChannel, AffineMatchesModel)
{
    std::mt19937 rng(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 10; ++round) {
        const int sw = 40 + int(rng() % 150), sh = 40 + int(rng() % 150);
        auto src = randomChannel<std::uint8_t>(sw, sh, rng);
        const auto sv = readAll<std::uint8_t>(*src);
        const double angle = unit(rng) * 6.283, scale = 0.5 + 1.4 * unit(rng);
        const double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
        const M t = {{c, s, 0, -s, c, 0, sw / 2.0 + 30 * (unit(rng) - 0.5), sh / 2.0 + 30 * (unit(rng) - 0.5), 1}};
        double inv[9];
        ASSERT_TRUE(R::invertTransform(t.m, inv));
        double lx, ly;
        R::transformStepLengths(inv, lx, ly);
        const double dx = 1 / lx, dy = 1 / ly;
        ASSERT_LT(dx, 2.0);
        const TransformModel model{sv, sw, sh, t.m, 17};
        auto dst = makeRef<DataChannel>(150, 130, ElemU8);
        const Rect d(-20, 5, 140, 200);
        ASSERT_TRUE(R::transformChannelBilinear(*src, *dst, src->rect(), d, t.m, nullptr, 17));
        const Rect cd = d.intersected(dst->rect());
        std::vector<std::uint8_t> expect(std::size_t(150) * 130, 0);
        // Each destination tile with the block it fetches (footprint widened
        // by one, clamped to the source).
        auto eachTile = [&](auto fn) {
            for (int ty = 0; ty * 64 < cd.bottom; ++ty)
                for (int tx = 0; tx * 64 < cd.right; ++tx) {
                    const Rect tile = Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64).intersected(cd);
                    if (tile.isEmpty())
                        continue;
                    const Rect f = R::transformFootprint(tile, src->rect(), t.m, inv);
                    fn(tile, Rect(f.left - 1, f.top - 1, f.right + 1, f.bottom + 1).intersected(src->rect()));
                }
        };
        eachTile([&](const Rect& tile, const Rect& e) {
            for (int y = tile.top; y < tile.bottom; ++y)
                for (int x = tile.left; x < tile.right; ++x)
                    expect[std::size_t(y) * 150 + x] =
                        std::uint8_t(e.isEmpty() ? 17 : model.bilinear(x, y, e, dx, dy));
        });
        ASSERT_TRUE(sameElements(readAll<std::uint8_t>(*dst), expect, 150)) << "round " << round;

        // Nearest: positions stepped by addition from three mapped points
        // per tile, copied when they fall inside the tile's block.
        ASSERT_TRUE(R::transformChannelNearest(*src, *dst, src->rect(), d, t.m, nullptr, 17));
        eachTile([&](const Rect& tile, const Rect& e) {
            double ax, ay, cx, cy, rx, ry;
            model.map(tile.left + 0.5, tile.top + 0.5, ax, ay);
            model.map(tile.right - 0.5, tile.top + 0.5, cx, cy);
            model.map(tile.left + 0.5, tile.bottom - 0.5, rx, ry);
            ax -= 0.5, ay -= 0.5, cx -= 0.5, cy -= 0.5, rx -= 0.5, ry -= 0.5;
            const int cols = tile.width(), rows = tile.height();
            const double csx = cols > 1 ? (cx - ax) / (cols - 1) : 0, csy = cols > 1 ? (cy - ay) / (cols - 1) : 0;
            const double rsx = rows > 1 ? (rx - ax) / (rows - 1) : 0, rsy = rows > 1 ? (ry - ay) / (rows - 1) : 0;
            double sx0 = ax, sy0 = ay;
            for (int y = tile.top; y < tile.bottom; ++y) {
                if (y > tile.top)
                    sx0 += rsx, sy0 += rsy;
                double qx = sx0, qy = sy0;
                for (int x = tile.left; x < tile.right; ++x) {
                    if (x > tile.left)
                        qx += csx, qy += csy;
                    const int ix = int(qx >= 0 ? qx + 0.5 : qx - 0.5), iy = int(qy >= 0 ? qy + 0.5 : qy - 0.5);
                    expect[std::size_t(y) * 150 + x] =
                        e.containsPoint(ix, iy) ? sv[std::size_t(iy) * sw + ix] : std::uint8_t(17);
                }
            }
        });
        ASSERT_TRUE(sameElements(readAll<std::uint8_t>(*dst), expect, 150)) << "nearest, round " << round;
    }
}

TEST(TransformGeometry, Helpers)
{
    const M id = affine(1, 1, 0, 0);
    EXPECT_EQ(R::transformFootprint(Rect(0, 0, 64, 64), Rect(0, 0, 100, 100), id.m, id.m), Rect(0, 0, 65, 65));

    const double square[8] = {0, 0, 1, 0, 1, 1, 0, 1}, dart[8] = {0, 0, 4, 0, 1, 1, 0, 4};
    EXPECT_TRUE(R::isConvexQuad(square));
    EXPECT_FALSE(R::isConvexQuad(dart));

    double lx = 0, ly = 0;
    const M scale = affine(2, 3, 7, 7);
    R::transformStepLengths(scale.m, lx, ly);
    EXPECT_DOUBLE_EQ(lx, 2);
    EXPECT_DOUBLE_EQ(ly, 3);

    // 5 x 3 by 2 x 2: full, partial column, partial row and corner blocks.
    std::vector<std::uint8_t> buf = {1, 2, 3, 4, 9, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    std::vector<std::uint32_t> sums;
    R::boxReduceBuffer(2, 2, 5, 3, buf.data(), sums);
    EXPECT_EQ(std::vector<std::uint8_t>(buf.begin(), buf.begin() + 6),
              (std::vector<std::uint8_t>{3, 5, 9, 10, 12, 14}));
}

// Box reduction against the plain per-block sums and truncated means, for
// block sizes with their own summing forms (1 to 4) and the general one, on
// sizes with and without partial blocks.
TEST(TransformGeometry, BoxReduceMatchesBlockMeans)
{
    std::mt19937 rng(5);
    const struct
    {
        int kx, ky, w, h;
    } cases[] = {{1, 2, 7, 5}, {2, 1, 9, 4}, {2, 2, 64, 64}, {3, 3, 31, 17}, {4, 2, 130, 9},
                 {5, 3, 23, 23}, {7, 9, 50, 40}, {4, 4, 3, 2}, {16, 5, 100, 11}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> buf(std::size_t(c.w) * c.h);
        for (auto& v : buf)
            v = std::uint8_t(rng());
        const std::vector<std::uint8_t> in = buf;
        std::vector<std::uint32_t> sums;
        R::boxReduceBuffer(c.kx, c.ky, c.w, c.h, buf.data(), sums);
        const int rw = (c.w + c.kx - 1) / c.kx, rh = (c.h + c.ky - 1) / c.ky;
        for (int r = 0; r < rh; ++r)
            for (int q = 0; q < rw; ++q) {
                std::uint32_t sum = 0, n = 0;
                for (int y = r * c.ky; y < std::min(c.h, r * c.ky + c.ky); ++y)
                    for (int x = q * c.kx; x < std::min(c.w, q * c.kx + c.kx); ++x, ++n)
                        sum += in[std::size_t(y) * c.w + x];
                ASSERT_EQ(buf[std::size_t(r) * rw + q], std::uint8_t(sum / n))
                    << c.kx << "x" << c.ky << " on " << c.w << "x" << c.h << " block " << q << "," << r;
            }
    }
}

// The vector rows (AVX2, AVX-512) give the plain rule's bytes: rotations with
// and without box reduction, an enlargement, a perspective and positions far
// outside the source, on destination rectangles reaching past the channel.
TEST(TransformChannel, VectorRowsMatchPlainRule)
{
    if (detectedSimdLevel() == 0 || !cpuHasAvx2())
        GTEST_SKIP() << "no AVX2";
    std::mt19937 rng(29);
    auto src = randomChannel<std::uint8_t>(300, 220, rng);
    const double a = 0.52, c = std::cos(a), s = std::sin(a);
    const struct
    {
        const char* name;
        M t;
    } cases[] = {
        {"rotation", {{c, s, 0, -s, c, 0, 120, -40, 1}}},
        {"rotation shrunk by 2.5 (box 2)", {{2.5 * c, 2.5 * s, 0, -2.5 * s, 2.5 * c, 0, 60, -90, 1}}},
        {"shrink by 3.2 x 1.1", {{3.2, 0, 0, 0, 1.1, 0, -7.5, 3.25, 1}}},
        {"enlargement", {{0.37, 0.05, 0, -0.05, 0.41, 0, 20.3, 11.7, 1}}},
        {"perspective", {{1, 0.1, 0.0008, -0.1, 1, 0.0004, 10, 5, 1}}},
        {"scaled W", {{2, 0, 0, 0, 2, 0, 1, 1, 2}}},
        {"far outside", {{1, 0, 0, 0, 1, 0, 3e9, -5e9, 1}}},
        {"huge steps", {{1e12, 3, 0, 5, -1e12, 0, 0, 0, 1}}},
        // Pixel 0 of a row inside the source, pixels 36 on beyond 2^30.
        {"steps past 2^30 within a tile", {{3e7, 0, 0, 0, 1, 0, 150 - 1.5e7, 0, 1}}},
    };
    // Plain rule, AVX2 rows, AVX-512 rows (where the processor has them;
    // otherwise the AVX2 rows again).
    const struct
    {
        const char* name;
        int level, avx512;
    } paths[] = {{"plain", 0, 0}, {"AVX2", -1, 0}, {"AVX-512", -1, -1}};
    for (const auto& k : cases) {
        for (TransformFn fn : kBoth) {
            std::vector<std::uint8_t> result[3];
            for (int p = 0; p < 3; ++p) {
                setCpuSimdLevelOverride(paths[p].level);
                setCpuHasAvx512Override(paths[p].avx512);
                auto dst = makeRef<DataChannel>(200, 150, ElemU8);
                fn(*src, *dst, src->rect(), Rect(-13, 7, 190, 170), k.t.m, nullptr, 33);
                result[p] = readAll<std::uint8_t>(*dst);
            }
            setCpuSimdLevelOverride(-1);
            setCpuHasAvx512Override(-1);
            for (int p = 1; p < 3; ++p)
                EXPECT_TRUE(sameElements(result[p], result[0], 200))
                    << k.name << (fn == kBoth[0] ? ", bilinear, " : ", nearest, ") << paths[p].name;
        }
    }
}

} // namespace
