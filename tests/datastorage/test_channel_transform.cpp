#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "datastorage/ChannelTransform.h"
#include "datastorage/DataChannel.h"
#include "datastorage/ProgressData.h"
#include "datastorage/SimdLevel.h"

using namespace Zelto::DataStorage;

namespace {

const Matrix3x3 kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

Matrix3x3 scaleTranslate(double s, double tx, double ty)
{
    return {s, 0, 0, 0, s, 0, tx, ty, 1};
}

std::vector<float> randomImage(int w, int h, unsigned seed)
{
    std::vector<float> v(std::size_t(w) * std::size_t(h));
    std::mt19937 rng(seed);
    for (auto& f : v)
        f = float(rng() % 1000) / 999.0f;
    return v;
}

DataChannel floatChannel(int w, int h, const std::vector<float>& img)
{
    DataChannel c(w, h, ElemF32);
    setData(c, c.rect(), img.data(), std::uint32_t(w) * 4);
    return c;
}

std::vector<float> pixels(const DataChannel& c)
{
    std::vector<float> v(std::size_t(c.width()) * std::size_t(c.height()));
    getData(c, c.rect(), v.data(), std::uint32_t(c.width()) * 4);
    return v;
}

} // namespace

TEST(TransformSourceRect, IdentityTileNeedsOneMoreElement)
{
    EXPECT_EQ(transformSourceRect(Rect(0, 0, 64, 64), Rect(), kIdentity, kIdentity), Rect(0, 0, 65, 65));
}

TEST(BoxSumRows, PartialBoxesDivideByWhatTheyCover)
{
    std::vector<float> d = {1, 2, 3, 4, 5,   //
                            6, 7, 8, 9, 10,  //
                            11, 12, 13, 14, 15};
    std::vector<float> scratch;
    boxSumRows(2, 2, 5, 3, d.data(), scratch);
    const float want[6] = {(1 + 2 + 6 + 7) / 4.0f, (3 + 4 + 8 + 9) / 4.0f, (5 + 10) / 2.0f,
                           (11 + 12) / 2.0f,       (13 + 14) / 2.0f,       15.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d[std::size_t(i)], want[i]) << i;
}

TEST(MatrixHelpers, InverseScaleFactorsAndConvexity)
{
    const Matrix3x3 m = {2, 1, 0, -1, 3, 0, 5, 7, 1};
    Matrix3x3 inv;
    ASSERT_TRUE(matrixInvert(m, inv));
    double x, y, bx, by;
    matrixMap(m, 3.5, -2.0, x, y);
    matrixMap(inv, x, y, bx, by);
    EXPECT_NEAR(bx, 3.5, 1e-12);
    EXPECT_NEAR(by, -2.0, 1e-12);
    double sx, sy;
    transformScaleFactors(scaleTranslate(0.25, 3, 4), sx, sy);
    EXPECT_DOUBLE_EQ(sx, 0.25);
    EXPECT_DOUBLE_EQ(sy, 0.25);
    const Matrix3x3 singular = {1, 2, 0, 2, 4, 0, 0, 0, 1};
    EXPECT_FALSE(matrixInvert(singular, inv));

    const double qx[4] = {0, 10, 10, 0}, qy[4] = {0, 0, 10, 10};
    EXPECT_TRUE(isConvexQuad(qx, qy));
    const double bx2[4] = {0, 10, 0, 10}, by2[4] = {0, 0, 10, 10}; // bow tie
    EXPECT_FALSE(isConvexQuad(bx2, by2));
}

TEST(TransformChannelBox, IdentityCopiesEveryElementIncludingTheLastRowAndColumn)
{
    const auto img = randomImage(100, 70, 1);
    DataChannel src = floatChannel(100, 70, img);
    DataChannel dst(100, 70, ElemF32);
    ASSERT_TRUE(transformChannelBox(src, dst, src.rect(), dst.rect(), kIdentity, nullptr, 0.0f));
    EXPECT_EQ(pixels(dst), img);
}

TEST(TransformChannelBox, FourToOneReductionAveragesBoxesThenInterpolates)
{
    const auto img = randomImage(256, 256, 2);
    DataChannel src = floatChannel(256, 256, img);
    DataChannel dst(64, 64, ElemF32);
    ASSERT_TRUE(transformChannelBox(src, dst, src.rect(), dst.rect(), scaleTranslate(4, 0, 0), nullptr, 0.0f));
    auto box = [&](int bx, int by) {
        float s = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                s += img[std::size_t(by * 4 + y) * 256 + std::size_t(bx * 4 + x)];
        return s / 16.0f;
    };
    const auto out = pixels(dst);
    for (auto [x, y] : {std::pair<int, int>{0, 0}, {5, 7}, {40, 62}}) {
        const float f = 0.375f;
        const float want = (1 - f) * (1 - f) * box(x, y) + f * (1 - f) * box(x + 1, y) +
                           (1 - f) * f * box(x, y + 1) + f * f * box(x + 1, y + 1);
        EXPECT_NEAR(out[std::size_t(y) * 64 + std::size_t(x)], want, 1e-6) << x << "," << y;
    }
}

TEST(TransformChannelBox, UniformSourceSharesWholeTiles)
{
    DataChannel src(300, 300, ElemF32);
    const float v = 0.3f;
    src.fillRect(src.rect(), &v);
    DataChannel dst(128, 128, ElemF32);
    ASSERT_TRUE(transformChannelBox(src, dst, src.rect(), dst.rect(), scaleTranslate(1.5, 10, 10), nullptr, 0.0f));
    float out = 0;
    EXPECT_TRUE(dst.isUniform(&out));
    EXPECT_EQ(out, v);
    TilePtr reg;
    UniformTileRegistry::instance().getUniformTile(reg, 4, &v);
    EXPECT_EQ(dst.tileIdentity(3), reg.get());
}

TEST(TransformChannelBox, ElementsFarOutsideTheSourceKeepTheBackground)
{
    const auto img = randomImage(100, 100, 3);
    DataChannel src = floatChannel(100, 100, img);
    DataChannel dst(100, 100, ElemF32);
    const float bg = 0.25f;
    ASSERT_TRUE(transformChannelBox(src, dst, src.rect(), dst.rect(), scaleTranslate(1, 60, 0), nullptr, bg));
    const auto out = pixels(dst);
    EXPECT_EQ(out[10 * 100 + 30], img[10 * 100 + 90]);
    EXPECT_EQ(out[10 * 100 + 45], bg); // source x 105.5: more than one box outside
    EXPECT_EQ(out[99 * 100 + 99], bg);

    // Nothing of the source in reach: all background.
    DataChannel far(64, 64, ElemF32);
    ASSERT_TRUE(transformChannelBox(src, far, src.rect(), far.rect(), scaleTranslate(1, 1000, 0), nullptr, bg));
    float u = 0;
    EXPECT_TRUE(far.isUniform(&u));
    EXPECT_EQ(u, bg);
}

TEST(TransformChannelBox, PerspectiveUsesUnitBoxesAndStaysInRange)
{
    const auto img = randomImage(128, 128, 4);
    DataChannel src = floatChannel(128, 128, img);
    DataChannel dst(128, 128, ElemF32);
    const Matrix3x3 persp = {1, 0, 0.001, 0, 1, 0.0005, 0, 0, 1};
    ASSERT_TRUE(transformChannelBox(src, dst, src.rect(), dst.rect(), persp, nullptr, 0.0f));
    const auto out = pixels(dst);
    for (float f : out) {
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_NEAR(out[0], img[0], 1e-3); // near the origin the map is close to identity
}

TEST(TransformChannelBox, CancelStopsAfterTheCurrentTile)
{
    const auto img = randomImage(256, 64, 5);
    DataChannel src = floatChannel(256, 64, img);
    DataChannel dst(256, 64, ElemF32);
    ProgressData progress;
    progress.setCanceled(true);
    const float bg = 0.5f;
    EXPECT_FALSE(transformChannelBox(src, dst, src.rect(), dst.rect(), kIdentity, &progress, bg));
    const auto out = pixels(dst);
    EXPECT_EQ(out[5 * 256 + 5], img[5 * 256 + 5]); // first tile rendered
    EXPECT_EQ(out[5 * 256 + 100], bg);             // the rest background
    EXPECT_EQ(progress.stageDepth(), 0);           // the stage was closed
}

TEST(TransformChannelBox, ProgressReachesTheEnd)
{
    const auto img = randomImage(200, 150, 6);
    DataChannel src = floatChannel(200, 150, img);
    DataChannel dst(200, 150, ElemF32);
    ProgressData progress;
    ASSERT_TRUE(transformChannelBox(src, dst, src.rect(), dst.rect(), scaleTranslate(0.7, 3, 2), &progress, 0.0f));
    EXPECT_NEAR(progress.value(), 1.0, 1e-9);
}

TEST(TransformChannelBox, RefusedArgumentsWriteNothing)
{
    DataChannel u8(64, 64, ElemU8), f(64, 64, ElemF32);
    const float v = 0.75f;
    f.fillRect(f.rect(), &v);
    EXPECT_FALSE(transformChannelBox(u8, f, u8.rect(), f.rect(), kIdentity, nullptr, 0.0f));
    const Matrix3x3 singular = {1, 2, 0, 2, 4, 0, 0, 0, 1};
    DataChannel g(64, 64, ElemF32);
    EXPECT_FALSE(transformChannelBox(g, f, g.rect(), f.rect(), singular, nullptr, 0.0f));
    float out = 0;
    EXPECT_TRUE(f.isUniform(&out));
    EXPECT_EQ(out, v);
    // An empty or outside destination rectangle is done at once.
    EXPECT_TRUE(transformChannelBox(g, f, g.rect(), Rect(500, 500, 600, 600), kIdentity, nullptr, 0.0f));
}

// The vector rows of affine maps against the plain path, element for
// element: rotations (some elements interior, some at the border blend),
// a shrink with box averaging, a mirror, a map with NaN, destination
// rectangles off the tile grid.
TEST(TransformChannelBox, VectorRowsMatchPlainPath)
{
    const int w = 211, h = 157;
    const DataChannel src = floatChannel(w, h, randomImage(w, h, 17));
    auto rotation = [](double degrees, double scale, double cx, double cy) {
        const double a = degrees * 3.14159265358979 / 180.0, c = std::cos(a) / scale, s = std::sin(a) / scale;
        return Matrix3x3{c, s, 0, -s, c, 0, cx - (c * cx - s * cy), cy - (s * cx + c * cy), 1};
    };
    const struct
    {
        const char* name;
        Matrix3x3 m;
        Rect rect;
    } cases[] = {
        {"rotation", rotation(23, 1.0, 100, 80), Rect(3, 5, 230, 170)},
        {"rotation enlarged", rotation(-61, 1.7, 90, 70), Rect(0, 0, 240, 180)},
        {"shrink with boxes", rotation(10, 0.3, 60, 40), Rect(1, 2, 120, 90)},
        {"mirror", Matrix3x3{-1, 0, 0, 0, 1, 0, 210.25, 0.5, 1}, Rect(0, 0, 211, 157)},
        {"scale and shift", scaleTranslate(0.83, -4.5, 7.25), Rect(17, 9, 200, 150)},
        {"not a number", Matrix3x3{NAN, 0, 0, 0, 1, 0, 0, 0, 1}, Rect(0, 0, 100, 100)},
    };
    // Plain path, four-lane rows, eight-lane rows (where the processor has
    // them; otherwise the four-lane rows again).
    const struct
    {
        const char* name;
        int level, avx512;
    } paths[] = {{"plain", 0, 0}, {"AVX2", -1, 0}, {"AVX-512", -1, -1}};
    for (const auto& c : cases) {
        std::vector<float> got[3];
        for (int p = 0; p < 3; ++p) {
            setCpuSimdLevelOverride(paths[p].level);
            setCpuHasAvx512Override(paths[p].avx512);
            DataChannel dst(240, 180, ElemF32);
            const float seed = 0.25f;
            dst.fillRect(dst.rect(), &seed);
            transformChannelBox(src, dst, src.rect(), c.rect, c.m, nullptr, 0.125f);
            got[p] = pixels(dst);
        }
        setCpuSimdLevelOverride(-1);
        setCpuHasAvx512Override(-1);
        for (int p = 1; p < 3; ++p) {
            ASSERT_EQ(got[0].size(), got[p].size());
            for (std::size_t i = 0; i < got[0].size(); ++i)
                ASSERT_EQ(std::memcmp(&got[0][i], &got[p][i], sizeof(float)), 0)
                    << c.name << ", " << paths[p].name << " at " << i % 240 << "," << i / 240 << ": " << got[0][i]
                    << " vs " << got[p][i];
        }
    }
}

// The destination rectangle ends as if filled with the background first,
// whatever it held: tiles whose footprint misses the source, elements of
// computed tiles that map outside it, and after a cancellation every tile
// not reached (the following rows too).
TEST(TransformChannelBox, EverythingNotComputedIsBackground)
{
    const auto img = randomImage(256, 192, 8);
    const DataChannel src = floatChannel(256, 192, img);
    const float before = 0.875f, bg = 0.25f;
    DataChannel moved(256, 192, ElemF32);
    moved.fillRect(moved.rect(), &before);
    // Destination x maps to source x + 150: from x = 106 on nothing is there.
    ASSERT_TRUE(transformChannelBox(src, moved, src.rect(), Rect(0, 0, 256, 192), scaleTranslate(1, 150, 0),
                                    nullptr, bg));
    const auto out = pixels(moved);
    for (int y = 0; y < 192; y += 7)
        for (int x = 0; x < 256; x += 3) {
            const float v = out[std::size_t(y) * 256 + x];
            if (x < 105) {
                ASSERT_EQ(v, img[std::size_t(y) * 256 + x + 150]) << x << "," << y;
            } else if (x > 107) {
                ASSERT_EQ(v, bg) << x << "," << y;
            }
        }

    DataChannel cancelled(256, 192, ElemF32);
    cancelled.fillRect(cancelled.rect(), &before);
    ProgressData progress;
    progress.setCanceled(true);
    EXPECT_FALSE(transformChannelBox(src, cancelled, src.rect(), Rect(10, 10, 250, 190), kIdentity, &progress, bg));
    const auto rest = pixels(cancelled);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool inside = x >= 10 && x < 250 && y >= 10 && y < 190;
            const float want = !inside ? before : (x < 64 && y < 64 ? img[std::size_t(y) * 256 + x] : bg);
            ASSERT_EQ(rest[std::size_t(y) * 256 + x], want) << x << "," << y;
        }
}

// Box sums add each box's elements row by row, left to right, then divide
// by the elements the box holds (fewer in the last column and row).
// Plain and vector sums alike (the vector rows take boxes one or two wide,
// eight at a time: rows of 17 and 41 leave boxes for the plain walk).
TEST(TransformChannelBox, BoxSumsInElementOrder)
{
    for (const int w : {17, 41}) {
        const int h = 11;
        const std::vector<float> img = randomImage(w, h, 12);
        for (const auto& box : {std::pair<int, int>{3, 2}, {2, 2}, {5, 4}, {1, 3}, {4, 1}, {2, 1}, {1, 1}})
            for (const int level : {0, -1}) {
                setCpuSimdLevelOverride(level);
                const int bw = box.first, bh = box.second, W = (w + bw - 1) / bw, H = (h + bh - 1) / bh;
                std::vector<float> data = img, scratch;
                boxSumRows(bw, bh, w, h, data.data(), scratch);
                setCpuSimdLevelOverride(-1);
                for (int j = 0; j < H; ++j)
                    for (int i = 0; i < W; ++i) {
                        float sum = 0.0f;
                        int n = 0;
                        for (int y = j * bh; y < std::min(h, j * bh + bh); ++y)
                            for (int x = i * bw; x < std::min(w, i * bw + bw); ++x, ++n)
                                sum += img[std::size_t(y) * w + x];
                        ASSERT_EQ(data[std::size_t(j) * W + i], sum / float(n))
                            << w << " wide, " << bw << "x" << bh << " " << i << "," << j
                            << (level ? " vector" : " plain");
                    }
            }
    }
}
