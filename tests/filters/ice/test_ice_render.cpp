// The ice render and its routines alone: the gradient megatiles, the tile
// passes and the typed blur against plain references, the feathers and
// needles, the fixed-seed pictures in every element type, the layer cache
// with its keys, and cancellation.

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "filters/ice/IceCrystalRender.h"
#include "filters/ice/IceGradient.h"
#include "filters/ice/IcePasses.h"
#include "filters/ice/IceRender.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"
#include "kernel/JobsPool.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::Rect;

namespace {

using AuroraTest::ellipseMask;
using AuroraTest::emptyLike;

std::vector<float> floatsOf(const DataChannel& c)
{
    std::vector<float> v(std::size_t(c.width()) * c.height());
    EXPECT_TRUE(DataStorage::getData(c, c.rect(), v.data(), std::uint32_t(c.width()) * 4u));
    return v;
}

DataChannel floatChannel(int w, int h, const std::function<float(int, int)>& f)
{
    DataChannel c(w, h, DataStorage::ElemF32);
    std::vector<float> v(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            v[std::size_t(y) * w + x] = f(x, y);
    EXPECT_TRUE(DataStorage::setData(c, c.rect(), v.data(), std::uint32_t(w) * 4u));
    return c;
}

// "ZELTO Default" as the render reads it, with the stroke revision 1.
MaskEffectParams defaultPreset()
{
    MaskEffectParams p;
    p.values = {3, 90, 94, 99, 25, 96, 69, 91, 97, 29, 13, 43, 50, int(4293783295u), int(4291351295u),
                int(4288731647u)};
    p.revision = 1;
    return p;
}

// A record with every crystal visible: denser needles and opaque feathers.
MaskEffectParams crystalPreset()
{
    MaskEffectParams p = defaultPreset();
    p.values = {40, 50, 30, 20, 60, 60, 40, 20, 40, 70, 40, 80, 60, int(4293783295u), int(4291351295u),
                int(4288731647u)};
    return p;
}

// Cancels at the first step after the ice layers are built (inside the
// feather loop).
class CancelAfterIce : public DataStorage::ProgressData
{
public:
    explicit CancelAfterIce(const IceCache& cache) : m_cache(cache) {}
    using ProgressData::step;
    void step(int32_t n) override
    {
        if (m_cache.iceBuilds > m_iceBuildsAtStart)
            setCanceled(true);
        ProgressData::step(n);
    }
    int m_iceBuildsAtStart = 0;

private:
    const IceCache& m_cache;
};

} // namespace

// ------------------------------------------------------------------ gradient

TEST(IceGradient, KernelsForTheRenderSigma)
{
    DataChannel c(8, 8, DataStorage::ElemF32);
    GradientMegatiles g(&c, &c, &c, 0.85f);
    ASSERT_EQ(g.taps(), 5);
    const double smoothing[] = {0.894086, 0.517477, 0.095585, 0.005137, 0.0000748};
    const double derivative[] = {0, -0.692807, -0.173777, -0.008191, -0.0000860};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(g.smoothing(i), smoothing[i], 2e-6) << i;
        EXPECT_NEAR(g.derivative(i), derivative[i], 2e-6) << i;
    }
    EXPECT_EQ(GradientMegatiles(&c, &c, &c, 0.05f).taps(), 1) << "a tiny sigma keeps the centre only";
}

// The whole channel at once with clamped indices, as the formulas say.
void referenceGradient(const std::vector<float>& in, int W, int H, const GradientMegatiles& g, std::vector<float>& gx,
                       std::vector<float>& gy)
{
    std::vector<float> vert(in.size()), horz(in.size());
    auto I = [&](int x, int y) { return in[std::size_t(std::clamp(y, 0, H - 1)) * W + std::clamp(x, 0, W - 1)]; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float a = float(g.smoothing(0) * double(I(x, y))), b = a;
            for (int i = 1; i < g.taps(); ++i) {
                a = float(double(a) + g.smoothing(i) * double(I(x - i, y) + I(x + i, y)));
                b = float(double(b) + g.smoothing(i) * double(I(x, y - i) + I(x, y + i)));
            }
            horz[std::size_t(y) * W + x] = a;
            vert[std::size_t(y) * W + x] = b;
        }
    auto V = [&](int x, int y) { return vert[std::size_t(y) * W + std::clamp(x, 0, W - 1)]; };
    auto Hz = [&](int x, int y) { return horz[std::size_t(std::clamp(y, 0, H - 1)) * W + x]; };
    gx.assign(in.size(), 0.f);
    gy.assign(in.size(), 0.f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sx = 0.f, sy = 0.f;
            for (int i = 1; i < g.taps(); ++i) {
                sx = float(double(sx) + g.derivative(i) * double(V(x - i, y) - V(x + i, y)));
                sy = float(double(sy) + g.derivative(i) * double(Hz(x, y - i) - Hz(x, y + i)));
            }
            gx[std::size_t(y) * W + x] = sx;
            gy[std::size_t(y) * W + x] = sy;
        }
}

TEST(IceGradient, MegatilesMatchTheWholeChannelReference)
{
    // 1100 wide: two megatiles across, so the seam must not show.
    struct Case
    {
        int w, h;
    };
    for (const Case c : {Case{70, 50}, Case{1100, 24}}) {
        const DataChannel src = floatChannel(c.w, c.h, [](int x, int y) {
            return 0.5f + 0.4f * std::sin(float(x) * 0.37f) * std::cos(float(y) * 0.23f) + ((x * 7 + y * 3) % 5) * 0.01f;
        });
        DataChannel dx(c.w, c.h, DataStorage::ElemF32), dy(c.w, c.h, DataStorage::ElemF32);
        GradientMegatiles g(&src, &dx, &dy, 0.85f);
        ASSERT_TRUE(g.run(src.rect(), nullptr));
        std::vector<float> gx, gy;
        referenceGradient(floatsOf(src), c.w, c.h, g, gx, gy);
        EXPECT_EQ(floatsOf(dx), gx) << c.w;
        EXPECT_EQ(floatsOf(dy), gy) << c.w;
    }
}

// The rows of each pass and the copies in and out on the pool: the
// reference on one, two, three and all threads, over several megatiles and
// rows of tiles.
TEST(IceGradient, MegatilesOnThePoolMatchTheReference)
{
    const int W = 1100, H = 1030;
    const DataChannel src = floatChannel(W, H, [](int x, int y) {
        return 0.5f + 0.4f * std::sin(float(x) * 0.37f) * std::cos(float(y) * 0.23f) + ((x * 7 + y * 3) % 5) * 0.01f;
    });
    std::vector<float> gx, gy;
    {
        DataChannel dx(W, H, DataStorage::ElemF32), dy(W, H, DataStorage::ElemF32);
        referenceGradient(floatsOf(src), W, H, GradientMegatiles(&src, &dx, &dy, 0.85f), gx, gy);
    }
    for (unsigned threads : {1u, 2u, 3u, 0u}) {
        const JobsPool::ScopedThreadCap cap(threads);
        DataChannel dx(W, H, DataStorage::ElemF32), dy(W, H, DataStorage::ElemF32);
        ASSERT_TRUE(GradientMegatiles(&src, &dx, &dy, 0.85f).run(src.rect(), nullptr));
        EXPECT_TRUE(floatsOf(dx) == gx) << threads << " threads";
        EXPECT_TRUE(floatsOf(dy) == gy) << threads << " threads";
    }
}

TEST(IceGradient, ConstantSourceOutsideRectangleAndCancel)
{
    const DataChannel flat = floatChannel(40, 30, [](int, int) { return 0.7f; });
    DataChannel dx = floatChannel(40, 30, [](int, int) { return 9.f; }), dy(dx);
    GradientMegatiles g(&flat, &dx, &dy, 0.85f);
    EXPECT_TRUE(g.run(Rect(50, 0, 90, 30), nullptr)) << "nothing to do is done";
    for (float v : floatsOf(dx))
        ASSERT_EQ(v, 9.f);
    ASSERT_TRUE(g.run(Rect(0, 0, 20, 30), nullptr));
    const std::vector<float> out = floatsOf(dx);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(out[std::size_t(y) * 40 + x], x < 20 ? 0.f : 9.f) << x << "," << y;
    DataStorage::ProgressData progress;
    progress.setCanceled(true);
    EXPECT_FALSE(g.run(flat.rect(), &progress));
}

// ------------------------------------------------------------------ tile passes

TEST(IcePasses, NoiseFillsOnlyItsRectangleFromTheSharedSequence)
{
    DataChannel c(64, 64, DataStorage::ElemF32);
    std::uint32_t seed = 101, ref = 101;
    const Rect r(3, 5, 40, 20);
    iceNoisePass(c, r, &seed);
    const std::vector<float> out = floatsOf(c);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float want = 0.f;
            if (r.containsPoint(x, y)) {
                const float r1 = iceDraw(&ref), r2 = iceDraw(&ref);
                want = std::sqrt((r1 + r2) * 0.5f);
            }
            ASSERT_EQ(out[std::size_t(y) * 64 + x], want) << x << "," << y;
        }
    EXPECT_EQ(seed, ref);
    iceNoisePass(c, Rect(10, 10, 10, 30), &seed);
    EXPECT_EQ(seed, ref) << "an empty rectangle draws nothing";
}

// Over many tiles, the rectangle off the tile grid, on one to all threads:
// the numbers in tile order, each tile row by row, as one plain loop takes them.
TEST(IcePasses, NoiseOnThePoolTakesTheNumbersInTileOrder)
{
    const int W = 300, H = 200;
    const Rect r(5, 3, 290, 190);
    std::vector<float> want(std::size_t(W) * H, 0.f);
    std::uint32_t ref = 101;
    for (int ty = r.top / 64; ty * 64 < r.bottom; ++ty)
        for (int tx = r.left / 64; tx * 64 < r.right; ++tx)
            for (int y = std::max(r.top, ty * 64); y < std::min(r.bottom, ty * 64 + 64); ++y)
                for (int x = std::max(r.left, tx * 64); x < std::min(r.right, tx * 64 + 64); ++x) {
                    const float r1 = iceDraw(&ref), r2 = iceDraw(&ref);
                    want[std::size_t(y) * W + x] = std::sqrt((r1 + r2) * 0.5f);
                }
    for (unsigned threads : {1u, 2u, 3u, 0u}) {
        DataChannel c(W, H, DataStorage::ElemF32);
        std::uint32_t seed = 101;
        iceNoisePass(c, r, &seed, threads);
        EXPECT_EQ(seed, ref) << threads << " threads";
        EXPECT_TRUE(floatsOf(c) == want) << threads << " threads";
    }
}

TEST(IcePasses, DetailSharpensAndDrawsCoverageOnlyInsideTheMask)
{
    const int W = 40, H = 20;
    const DataChannel blurred = floatChannel(W, H, [](int x, int) { return 0.3f + 0.01f * float(x); });
    DataChannel ice = floatChannel(W, H, [](int x, int y) { return 0.2f + 0.015f * float(x + y); });
    const std::vector<float> before = floatsOf(ice);
    DataChannel coverage(W, H, DataStorage::ElemF32), tint(W, H, DataStorage::ElemF32);
    DataChannel mask(W, H, DataStorage::ElemU8);
    const std::uint8_t on = 200;
    mask.fillRect(Rect(0, 0, 20, H), &on);
    IceValues v;
    v.amount = 30;
    v.kIce = 41;
    std::uint32_t seed = 7, ref = 7;
    iceDetailPass(blurred, ice, coverage, tint, mask, v, &seed, Rect(0, 0, W, H), nullptr);
    const std::vector<float> b = floatsOf(blurred), out = floatsOf(ice), cov = floatsOf(coverage), t = floatsOf(tint);
    const float relief = 15.f, gain = 60.f / 50.f, contrast = (50.f / 72.f) * (50.f / 72.f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * W + x;
            const float s = (((before[i] - b[i]) * relief + before[i] - 0.5f) * contrast + 0.5f) * gain;
            ASSERT_EQ(out[i], std::clamp(s, 0.f, 1.f)) << x << "," << y;
            ASSERT_EQ(cov[i], x < 20 ? iceDraw(&ref) : 0.f) << x << "," << y;
            ASSERT_EQ(t[i], 2.f * iceDraw(&ref) - 1.f) << x << "," << y;
        }
    EXPECT_EQ(seed, ref) << "one draw fewer where the mask is clear";
}

// Over many tiles, a partial rectangle and a mask set here and there, every
// split of the tiles gives the draws of the tiles taken in order, each row by
// row, and leaves the generator where that would.
TEST(IcePasses, DetailOverManyTilesTakesTheNumbersInTileOrder)
{
    const int W = 300, H = 200;
    const Rect rect(10, 5, 290, 190);
    const DataChannel blurred = floatChannel(W, H, [](int x, int y) { return 0.3f + 0.001f * float(x + 2 * y); });
    const DataChannel mask = ellipseMask(W, H, QRect(40, 30, 200, 120));
    const DataChannel start = floatChannel(W, H, [](int x, int y) { return 0.2f + 0.0015f * float(x * y % 97); });
    IceValues v;
    v.amount = 30;
    v.kIce = 41;
    std::vector<std::uint8_t> m(std::size_t(W) * H);
    ASSERT_TRUE(DataStorage::getData(mask, mask.rect(), m.data(), W));
    std::vector<float> wantCov(std::size_t(W) * H, -1.f), wantTint(wantCov.size(), -1.f);
    std::uint32_t ref = 7;
    for (int ty = rect.top / 64; ty * 64 < rect.bottom; ++ty)
        for (int tx = rect.left / 64; tx * 64 < rect.right; ++tx)
            for (int y = std::max(rect.top, ty * 64); y < std::min(rect.bottom, ty * 64 + 64); ++y)
                for (int x = std::max(rect.left, tx * 64); x < std::min(rect.right, tx * 64 + 64); ++x) {
                    const std::size_t i = std::size_t(y) * W + x;
                    wantCov[i] = m[i] != 0 ? iceDraw(&ref) : 0.f;
                    wantTint[i] = 2.f * iceDraw(&ref) - 1.f;
                }
    for (unsigned threads : {1u, 2u, 0u}) {
        DataChannel ice = start;
        DataChannel coverage = floatChannel(W, H, [](int, int) { return -1.f; }), tint = coverage;
        std::uint32_t seed = 7;
        iceDetailPass(blurred, ice, coverage, tint, mask, v, &seed, rect, nullptr, threads);
        EXPECT_EQ(seed, ref) << threads << " threads";
        EXPECT_EQ(floatsOf(coverage), wantCov) << threads << " threads";
        EXPECT_EQ(floatsOf(tint), wantTint) << threads << " threads";
    }
}

TEST(IcePasses, ScreenOfTheThreeLayers)
{
    const DataChannel a = floatChannel(70, 3, [](int x, int) { return float(x % 10) / 10.f; });
    const DataChannel b = floatChannel(70, 3, [](int, int y) { return float(y) / 4.f; });
    const DataChannel c = floatChannel(70, 3, [](int x, int y) { return float((x + y) % 3) / 3.f; });
    DataChannel h(70, 3, DataStorage::ElemF32);
    iceScreenPass(a, b, c, h, h.rect());
    const std::vector<float> A = floatsOf(a), B = floatsOf(b), C = floatsOf(c), out = floatsOf(h);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float s = A[i] + B[i] - A[i] * B[i];
        ASSERT_EQ(out[i], s + C[i] - s * C[i]) << i;
    }
}

// Many tiles, the rectangle off the tile grid, on one to all threads.
TEST(IcePasses, ScreenOnThePoolOfManyTiles)
{
    const int W = 200, H = 150;
    const DataChannel a = floatChannel(W, H, [](int x, int y) { return float((x * 3 + y) % 10) / 10.f; });
    const DataChannel b = floatChannel(W, H, [](int x, int y) { return float((x + 5 * y) % 7) / 7.f; });
    const DataChannel c = floatChannel(W, H, [](int x, int y) { return float((x + y) % 3) / 3.f; });
    const std::vector<float> A = floatsOf(a), B = floatsOf(b), C = floatsOf(c);
    const Rect r(5, 3, 190, 141);
    for (unsigned threads : {1u, 2u, 3u, 0u}) {
        DataChannel h = floatChannel(W, H, [](int, int) { return 9.f; });
        // A step a tile, so that the bar moves while a large layer is made.
        DataStorage::ProgressData progress;
        progress.setStepCount(1000);
        iceScreenPass(a, b, c, h, r, threads, &progress);
        EXPECT_EQ(progress.doneCount.load(), 3 * 3) << threads << " threads";
        // Cancelled before it starts: no tile is written.
        DataChannel untouched = floatChannel(W, H, [](int, int) { return 9.f; });
        DataStorage::ProgressData cancelled;
        cancelled.setCanceled(true);
        iceScreenPass(a, b, c, untouched, r, threads, &cancelled);
        EXPECT_EQ(floatsOf(untouched), std::vector<float>(std::size_t(W) * H, 9.f)) << threads << " threads";
        const std::vector<float> out = floatsOf(h);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t i = std::size_t(y) * W + x;
                const float s = A[i] + B[i] - A[i] * B[i];
                ASSERT_EQ(out[i], r.containsPoint(x, y) ? s + C[i] - s * C[i] : 9.f)
                    << x << "," << y << ", " << threads << " threads";
            }
    }
}

TEST(IcePasses, ShadeConstantsOfTheDefaults)
{
    const IceShadeConstants k = iceShadeConstants(IceValues());
    EXPECT_FLOAT_EQ(k.normalScale, 0.3f);
    EXPECT_FLOAT_EQ(k.shadeGain, 0.6f);
    EXPECT_FLOAT_EQ(k.neutral, 0.6f);
    EXPECT_FLOAT_EQ(k.glareGain, 1.6f);
    EXPECT_NEAR(k.light[0], 0.353553f, 1e-6f);
    EXPECT_NEAR(k.light[1], 0.612372f, 1e-6f);
    EXPECT_NEAR(k.light[2], 0.707107f, 1e-6f);
}

namespace {

// One element of the shading straight from its formulas.
template <class T>
void referenceShade(const IceValues& v, int W, int H, int px, int py, const float in[8],
                    const std::vector<T> src[3], T out[4], float M)
{
    const IceShadeConstants K = iceShadeConstants(v);
    const float height = in[0], ice = in[1], fir = in[2], star = in[3], gx = in[4], gy = in[5], cov = in[6],
                tint = in[7];
    const float k = std::clamp((std::sqrt(cov) - 0.55f) * 3.1f + 0.5f, 0.f, 1.f);
    if (k == 0.f)
        return;
    float n[3] = {gx, gy, height * K.normalScale};
    float len = std::sqrt((n[0] * n[0] + n[1] * n[1]) + n[2] * n[2]);
    if (!(len > 0.f))
        len = 1.f;
    for (float& c : n)
        c /= len;
    const float d = (n[0] * K.light[0] + n[1] * K.light[1]) + n[2] * K.light[2];
    const float shade = d > K.neutral ? std::min(2.f, 1.f + K.shadeGain * k * (d - K.neutral))
                                      : std::max(0.f, 1.f - K.shadeGain * k * (K.neutral - d));
    const float a = ice * k, b = fir * k, c = star * k, alpha0 = float(out[3]) / M;
    const float s1 = a + b - a * b, s2 = s1 + c - s1 * c, alpha = s2 + alpha0 - alpha0 * s2;
    if (!(alpha > 0.f))
        return;
    const float Rz = 2.f * d * n[2] - K.light[2];
    const double p2 = double(k * Rz) * double(k * Rz), p4 = p2 * p2, p8 = p4 * p4;
    const float g = K.glareGain * float(p8 * p8);
    const float div = (k * Rz > 0.f && g >= 0.f) ? 1.f - std::min(0.99999f, g) : 1.f;
    const float qx = std::clamp(float(px) + k * (0.2f * (d * float(W / 2 - px))), 0.f, float(W - 1));
    const float qy = std::clamp(float(py) + k * (0.2f * (d * float(H / 2 - py))), 0.f, float(H - 1));
    const int ix = std::min(int(qx), W - 2), iy = std::min(int(qy), H - 2);
    const float fx = qx - float(ix), fy = qy - float(iy);
    const std::uint32_t colours[3] = {v.iceColor, v.firColor, v.starColor};
    for (int ch = 0; ch < 3; ++ch) {
        auto S = [&](int x, int y) { return float(src[ch][std::size_t(y) * W + x]); };
        float s = S(ix, iy) * (1.f - fx) * (1.f - fy);
        s += S(ix + 1, iy) * fx * (1.f - fy);
        s += S(ix, iy + 1) * (1.f - fx) * fy;
        s += S(ix + 1, iy + 1) * fx * fy;
        auto part = [&](int which) { return float((colours[which] >> (16 - 8 * ch)) & 0xFF); };
        const float w = std::clamp(part(1) / 255.f + tint * 0.66f, 0.f, 1.f);
        const float num = s * (1.f - s2) * alpha0 + part(2) * M / 255.f * c +
                          (w * b * M + part(0) * M / 255.f * a * (1.f - b)) * (1.f - c);
        const float value = std::clamp((num / alpha) * (shade / div), 0.f, M);
        out[ch] = M == 1.f ? T(value) : T(value < 0.f ? int(value - 0.5f) : int(value + 0.5f));
    }
    const float av = alpha * M;
    out[3] = M == 1.f ? T(av) : T(int(av + 0.5f));
}

// Two tiles across by default: the caches cross tiles. `threads` as the
// pass takes it.
template <class T>
void shadeAgainstReference(std::int32_t type, float M, int W = 70, int H = 9, unsigned threads = 0)
{
    auto layer = [&](int salt, float lo, float hi) {
        return floatChannel(W, H, [=](int x, int y) {
            return lo + (hi - lo) * float((x * 13 + y * 7 + salt * 5) % 17) / 16.f;
        });
    };
    const DataChannel height = layer(1, 0.f, 1.f), ice = layer(2, 0.f, 1.f), fir = layer(3, 0.f, 0.8f),
                      star = layer(4, 0.f, 0.6f), gx = layer(5, -0.4f, 0.4f), gy = layer(6, -0.4f, 0.4f),
                      cov = layer(7, 0.f, 1.f), tint = layer(8, -1.f, 1.f);
    QImage image = AuroraTest::syntheticSky(W, H).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if ((x + y) % 4 == 0)
                image.setPixel(x, y, qRgba(qRed(image.pixel(x, y)), 40, 200, 120));
    const PixelPlane source = AuroraTest::planeFromImage(image, type);
    PixelPlane result = source;
    IceShadeInputs in{};
    for (int c = 0; c < 3; ++c) {
        in.source[c] = source.channel(std::uint32_t(2 + c));
        in.result[c] = result.channelRW(std::uint32_t(2 + c));
    }
    in.result[3] = result.channelRW(13);
    in.height = &height;
    in.iceLayer = &ice;
    in.firLayer = &fir;
    in.starLayer = &star;
    in.gradientX = &gx;
    in.gradientY = &gy;
    in.coverage = &cov;
    in.tintNoise = &tint;
    IceValues v;
    v.iceColor = 0xFFB7CAFFu;
    iceShadePass<T>(in, v, Rect(0, 0, W, H), nullptr, threads);

    std::vector<T> src[4], got[4];
    for (int c = 0; c < 4; ++c) {
        const std::uint32_t id = c < 3 ? std::uint32_t(2 + c) : 13u;
        src[c].resize(std::size_t(W) * H);
        got[c].resize(src[c].size());
        DataStorage::getData(*source.channel(id), source.rect(), src[c].data(), std::uint32_t(W * sizeof(T)));
        DataStorage::getData(*result.channel(id), result.rect(), got[c].data(), std::uint32_t(W * sizeof(T)));
    }
    const std::vector<float> layers[8] = {floatsOf(height), floatsOf(ice), floatsOf(fir), floatsOf(star),
                                          floatsOf(gx),     floatsOf(gy),  floatsOf(cov), floatsOf(tint)};
    int unchanged = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * W + x;
            float e[8];
            for (int l = 0; l < 8; ++l)
                e[l] = layers[l][i];
            T want[4] = {src[0][i], src[1][i], src[2][i], src[3][i]};
            referenceShade<T>(v, W, H, x, y, e, src, want, M);
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(got[c][i], want[c]) << "channel " << c << " at " << x << "," << y << ", " << threads
                                              << " threads";
            unchanged += want[0] == src[0][i] && want[3] == src[3][i];
        }
    EXPECT_GT(unchanged, 0) << "low coverage leaves elements alone";
    EXPECT_LT(unchanged, W * H / 2);
}

} // namespace

TEST(IcePasses, ShadeMatchesItsFormulasInEveryElementType)
{
    shadeAgainstReference<std::uint8_t>(DataStorage::ElemU8, 255.f);
    shadeAgainstReference<std::uint16_t>(DataStorage::ElemU16, 65535.f);
    shadeAgainstReference<float>(DataStorage::ElemF32, 1.f);
}

// The tiles on the pool in turns: every element as its formulas give it on
// one, two, three and all threads, over many tiles in both directions.
TEST(IcePasses, ShadeOnThePoolMatchesItsFormulas)
{
    for (unsigned threads : {1u, 2u, 3u, 0u})
        shadeAgainstReference<std::uint8_t>(DataStorage::ElemU8, 255.f, 200, 150, threads);
}

TEST(IcePasses, TileCachesAnswerAnyPointAcrossManyTiles)
{
    DataChannel c(300, 200, DataStorage::ElemF32);
    {
        TileWriteCache<float> w(&c);
        // More tiles than slots, visited twice: round-robin replacement.
        for (int pass = 0; pass < 2; ++pass)
            for (int y = 0; y < 200; y += 37)
                for (int x = 0; x < 300; x += 29)
                    *w.at(x, y) += float(x + 1000 * y);
    }
    TileReadCache<float> r(&c);
    for (int y = 0; y < 200; y += 37)
        for (int x = 0; x < 300; x += 29)
            ASSERT_EQ(*r.at(x, y), 2.f * float(x + 1000 * y)) << x << "," << y;
    EXPECT_EQ(*r.at(1, 1), 0.f);
}

// ------------------------------------------------------------------ typed blur

TEST(IceTypedBlur, EveryTypeAndTheEdgeCases)
{
    // 8-bit 255 everywhere stays 255 (no 254 from rounding); 16-bit uniform
    // stays uniform.
    DataChannel full(100, 80, DataStorage::ElemU8);
    const std::uint8_t max8 = 255;
    full.fillRect(full.rect(), &max8);
    blurChannelAnyType(full, full, full.rect(), nullptr, 3.f, 3.f);
    std::uint8_t v8 = 0;
    EXPECT_TRUE(full.isUniform(&v8));
    EXPECT_EQ(v8, 255);
    DataChannel wide(100, 80, DataStorage::ElemU16);
    const std::uint16_t some = 40000;
    wide.fillRect(wide.rect(), &some);
    blurChannelAnyType(wide, wide, Rect(10, 10, 90, 70), nullptr, 4.f, 2.f);
    std::uint16_t v16 = 0;
    EXPECT_TRUE(wide.isUniform(&v16));
    EXPECT_EQ(v16, 40000);

    // Sigma 0: in place nothing, into another channel a copy of the rectangle.
    const DataChannel ramp = floatChannel(50, 40, [](int x, int y) { return float(x + y) / 100.f; });
    DataChannel same(ramp);
    blurChannelAnyType(same, same, same.rect(), nullptr, 0.f, 0.f);
    EXPECT_EQ(floatsOf(same), floatsOf(ramp));
    DataChannel other(50, 40, DataStorage::ElemF32);
    blurChannelAnyType(ramp, other, Rect(0, 0, 10, 40), nullptr, 0.f, 0.f);
    EXPECT_EQ(floatsOf(other)[5], floatsOf(ramp)[5]);
    EXPECT_EQ(floatsOf(other)[20], 0.f);

    // A rectangle outside changes nothing; a blur inside smooths a step.
    DataChannel step = floatChannel(50, 40, [](int x, int) { return x < 25 ? 0.f : 1.f; });
    const std::vector<float> stepBefore = floatsOf(step);
    blurChannelAnyType(step, step, Rect(60, 0, 80, 40), nullptr, 2.f, 2.f);
    EXPECT_EQ(floatsOf(step), stepBefore);
    blurChannelAnyType(step, step, step.rect(), nullptr, 2.f, 2.f);
    const std::vector<float> smooth = floatsOf(step);
    EXPECT_GT(smooth[20 * 50 + 24], 0.f);
    EXPECT_LT(smooth[20 * 50 + 25], 1.f);
}

// ------------------------------------------------------------------ feathers and needles

TEST(IceCrystals, PointsBeyondTheIntegerRangeAreNeverConverted)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float x, y;
        bool usable;
    };
    const Case cases[] = {
        {0.f, 0.f, true},        {-5.5f, 63.9f, true},  {2.0e9f, -2.0e9f, true}, {nan, 1.f, false},
        {1.f, nan, false},       {inf, 1.f, false},     {1.f, -inf, false},      {2147483648.f, 0.f, false},
        {0.f, -2147483904.f, false}, {3.0e9f, 5.f, false}, {-1.0e30f, 5.f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iceUsablePoint(c.x, c.y), c.usable) << c.x << "," << c.y;

    // A needle and a feather started far outside draw nothing and end.
    DataChannel layer(64, 64, DataStorage::ElemF32), owner(64, 64, DataStorage::ElemU8);
    {
        TileWriteCache<float> cache(&layer);
        TileWriteCache<std::uint8_t> owners(&owner);
        std::uint32_t seed = 101;
        for (float x : {nan, 3.0e9f, -1.0e30f, inf})
            iceDrawNeedle(0, 64, 64, cache, &seed, x, 10.f, 0.7f, 0.7f, 100.f, 0.f, 0.3f);
        IceFeather f{};
        f.spread = 0.6f;
        f.curve = 0.3f;
        f.py = 20.f;
        f.dx = 0.f;
        f.dy = 1.f;
        f.lengthBase = 64.f;
        f.angle = 1.4f;
        f.branch = 1.f;
        f.opacity = 1.f;
        f.size = 0.5f;
        for (float x : {nan, 4.0e9f, -inf}) {
            f.px = x;
            iceDrawFeather(0, layer.rect(), cache, owners, &seed, nullptr, f);
        }
    }
    for (float v : floatsOf(layer))
        ASSERT_EQ(v, 0.f);
}

TEST(IceCrystals, NeedlesSplatInsideAndOpaqueFeathersReachFullCover)
{
    DataChannel layer(64, 64, DataStorage::ElemF32), owner(64, 64, DataStorage::ElemU8);
    std::uint32_t seed = 101;
    {
        TileWriteCache<float> cache(&layer);
        iceDrawNeedle(0, 64, 64, cache, &seed, 10.f, 50.f, 1.f, 0.f, 20.f, 0.f, 0.f);
    }
    // A horizontal needle with fork chance 0: 15 points on row 50.
    std::vector<float> v = floatsOf(layer);
    for (int x = 0; x < 64; ++x)
        EXPECT_EQ(v[50 * 64 + x], x >= 10 && x <= 24 ? 1.f : 0.f) << x;
    // Transparency 1 leaves the layer unchanged.
    DataChannel clear(64, 64, DataStorage::ElemF32);
    {
        TileWriteCache<float> cache(&clear);
        iceDrawNeedle(0, 64, 64, cache, &seed, 10.5f, 20.5f, 0.6f, 0.8f, 100.f, 1.f, 0.3f);
    }
    for (float c : floatsOf(clear))
        ASSERT_EQ(c, 0.f);

    DataChannel fir(64, 64, DataStorage::ElemF32);
    {
        TileWriteCache<float> cache(&fir);
        TileWriteCache<std::uint8_t> owners(&owner);
        IceFeather f{};
        f.px = 32.f;
        f.py = 60.f;
        f.dx = 0.f;
        f.dy = 1.f;
        f.lengthBase = 64.f;
        f.size = 0.5f;
        f.opacity = 1.f;
        iceDrawFeather(0, fir.rect(), cache, owners, &seed, nullptr, f); // straight, no branches
    }
    v = floatsOf(fir);
    EXPECT_EQ(v[40 * 64 + 32], 1.f) << "a trunk point stamps full cover at its centre";
    EXPECT_GT(v[40 * 64 + 34], 0.f);
    EXPECT_EQ(v[40 * 64 + 40], 0.f) << "the stamp reaches 2 and 3 elements aside";
    std::vector<std::uint8_t> owners(64 * 64);
    DataStorage::getData(owner, owner.rect(), owners.data(), 64);
    EXPECT_EQ(owners[40 * 64 + 32], 1) << "trunk level";
}

namespace {

// Every element of layer as in want (row by row), or the first that is not.
void expectSameElements(const DataChannel& layer, const std::vector<float>& want, const char* name, unsigned threads)
{
    const std::vector<float> got = floatsOf(layer);
    const int w = layer.width();
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << name << ", " << threads << " threads, element " << i % w << "," << i / w;
}

} // namespace

// The feathers and needles on the pool against drawing them one after
// another: the same layer bit for bit, the same numbers left, on one, two,
// three and all threads. The crossing cases put a trunk where the branches
// of the one before reach first, so some of its points draw nothing.
TEST(IceCrystals, FeathersOnThePoolMatchDrawingThemInTurn)
{
    struct Trunk
    {
        float px, py, dx, dy, curve;
    };
    struct Case
    {
        const char* name;
        int w, h;
        float lengthBase, size, angle, branch, opacity, spread;
        std::vector<Trunk> trunks;
    };
    const Case cases[] = {
        {"one upright trunk", 150, 200, 200.f, 0.6f, 1.4f, 0.6f, 1.f, 0.6f, {{75.f, 150.f, 0.f, 1.f, 0.3f}}},
        {"crossing trunks", 200, 260, 260.f, 0.5f, 1.2f, 1.f, 0.8f, 0.9f,
         {{40.f, 200.f, 0.1f, 0.99f, 0.2f}, {70.f, 180.f, -0.05f, 1.f, -0.3f}, {100.f, 220.f, 0.f, 1.f, 0.5f}}},
        {"faint wide branches", 300, 140, 140.f, 0.9f, 1.9f, 0.9f, 0.09f, 1.9f,
         {{20.f, 100.f, 0.3f, 0.95f, 0.f}, {150.f, 60.f, -0.2f, 0.98f, 0.4f}}},
        {"invisible", 120, 120, 120.f, 0.6f, 1.4f, 0.6f, 0.f, 0.6f, {{60.f, 80.f, 0.f, 1.f, 0.3f}}},
        {"beyond the edges", 130, 70, 70.f, 1.f, 1.4f, 1.f, 1.f, 0.8f,
         {{-30.f, 60.f, 0.f, 1.f, 0.2f}, {125.f, 5.f, 0.2f, 0.98f, -0.2f}, {60.f, 400.f, 0.f, 1.f, 0.f}}},
        // Long trunks branching at every point: over a hundred thousand
        // runs of branch points, more than one block of the plan's store.
        {"long, every point branching", 420, 480, 480.f, 1.f, 1.4f, 1.f, 1.f, 0.6f,
         {{100.f, 460.f, 0.f, 1.f, 0.2f}, {210.f, 470.f, 0.05f, 1.f, -0.2f}, {320.f, 450.f, -0.05f, 1.f, 0.1f}}},
    };
    for (const Case& c : cases) {
        auto feather = [&](const Trunk& t) {
            IceFeather f{};
            f.spread = c.spread;
            f.angle = c.angle;
            f.branch = c.branch;
            f.opacity = c.opacity;
            f.size = c.size;
            f.lengthBase = c.lengthBase;
            f.px = t.px;
            f.py = t.py;
            f.dx = t.dx;
            f.dy = t.dy;
            f.curve = t.curve;
            return f;
        };
        DataChannel expected(c.w, c.h, DataStorage::ElemF32), owner(c.w, c.h, DataStorage::ElemU8);
        std::uint32_t expectedSeed = 101;
        {
            TileWriteCache<float> layer(&expected);
            TileWriteCache<std::uint8_t> owners(&owner);
            for (const Trunk& t : c.trunks)
                iceDrawFeather(0, expected.rect(), layer, owners, &expectedSeed, nullptr, feather(t));
        }
        const std::vector<float> want = floatsOf(expected);
        for (unsigned threads : {1u, 2u, 3u, 0u}) {
            DataChannel layer(c.w, c.h, DataStorage::ElemF32);
            std::uint32_t seed = 101;
            IceFeatherPlan plan(layer.rect());
            for (const Trunk& t : c.trunks)
                ASSERT_TRUE(plan.addTrunk(feather(t), &seed, nullptr));
            ASSERT_TRUE(plan.draw(layer, threads, nullptr));
            EXPECT_EQ(seed, expectedSeed) << c.name << ", " << threads << " threads";
            expectSameElements(layer, want, c.name, threads);
        }
    }
}

TEST(IceCrystals, NeedlesOnThePoolMatchDrawingThemInTurn)
{
    struct Case
    {
        const char* name;
        int w, h, count;
        float length, transparency, fork;
    };
    // The last three fork down to the last depth and pile many splats on
    // each element, across many bands of rows: just visible, opaque (the
    // elements reach 1) and at a transparency under which an element at 1
    // does not stay there.
    const Case cases[] = {
        {"short and forking", 160, 200, 60, 20.f, 0.2f, 0.3f},
        {"long, overlapping", 100, 150, 25, 60.f, 0.f, 0.1f},
        {"faint, many", 200, 130, 300, 8.f, 0.7f, 0.5f},
        {"every depth, just visible", 90, 120, 30, 40.f, 0.99f, 0.3f},
        {"every depth, opaque", 60, 70, 40, 30.f, 0.f, 0.3f},
        {"every depth, full does not stay", 60, 70, 40, 30.f, 0.8f, 0.3f},
    };
    for (const Case& c : cases)
        for (std::uint32_t pick : {7u, 4242u}) {
            SCOPED_TRACE(pick);
            // Starts anywhere, a few beyond the image; directions both ways.
            struct Start
            {
                float x, y, u, v;
            };
            std::vector<Start> starts;
            for (int i = 0; i < c.count; ++i) {
                auto next = [&] { return iceDraw(&pick); };
                starts.push_back({next() * float(c.w + 20) - 10.f, next() * float(c.h + 20) - 10.f, next() * 2.f - 1.f,
                                  next() * 2.f - 1.f});
            }
            DataChannel expected(c.w, c.h, DataStorage::ElemF32);
            std::uint32_t expectedSeed = 101;
            {
                TileWriteCache<float> layer(&expected);
                for (const Start& s : starts)
                    iceDrawNeedle(0, c.w, c.h, layer, &expectedSeed, s.x, s.y, s.u, s.v, c.length, c.transparency,
                                  c.fork);
            }
            const std::vector<float> want = floatsOf(expected);
            // All at once, in batches drawn beside the caller that each
            // splat onto the ones before, and in rounds of a few thousand
            // points (the bands' stores given back and filed again, a
            // tree's points across many blocks).
            struct Run
            {
                unsigned threads;
                int batch;
                std::size_t roundPoints;
            };
            const std::size_t full = IceNeedlePlan::kRoundPoints;
            for (const Run& run : {Run{1u, 0, full}, Run{2u, 0, full}, Run{0u, 0, full}, Run{2u, 7, full},
                                   Run{0u, 7, full}, Run{2u, 0, 3000}, Run{0u, 7, 5000}}) {
                const unsigned threads = run.threads;
                SCOPED_TRACE(testing::Message() << "rounds of " << run.roundPoints << " points");
                DataChannel layer(c.w, c.h, DataStorage::ElemF32);
                std::uint32_t seed = 101;
                IceNeedlePlan plan(c.w, c.h, c.length, c.transparency, c.fork, threads);
                plan.setRoundPoints(run.roundPoints);
                int added = 0;
                for (const Start& s : starts) {
                    plan.addNeedle(&seed, s.x, s.y, s.u, s.v, nullptr);
                    if (run.batch > 0 && ++added % run.batch == 0) {
                        ASSERT_TRUE(plan.drawBehind(nullptr));
                    }
                }
                ASSERT_TRUE(plan.draw(nullptr));
                ASSERT_TRUE(plan.copyTo(layer));
                EXPECT_EQ(seed, expectedSeed) << c.name << ", " << threads << " threads";
                expectSameElements(layer, want, c.name, threads);
            }
        }
}

TEST(IceCrystals, SkippingNumbersEqualsDrawingThem)
{
    // A fork by the number drawn is a fork by its fraction.
    for (float c : {0.f, 1e-6f, 0.075075f, 0.15f, 0.5f, 0.99999f, 1.f, 2.f, -1.f,
                    std::numeric_limits<float>::quiet_NaN()}) {
        const int below = iceForkBelow(c);
        for (int v = 0; v <= 0x7FFF; ++v)
            ASSERT_EQ(v < below, IceDrawn{v}.u() < c) << c << " " << v;
    }

    for (std::uint64_t n : {0ull, 1ull, 2ull, 7ull, 64ull, 1000ull, 123457ull}) {
        std::uint32_t drawn = 101, skipped = 101;
        for (std::uint64_t i = 0; i < n; ++i)
            iceNext(&drawn);
        iceSkipDraws(&skipped, n);
        EXPECT_EQ(skipped, drawn) << n;
    }
}

// Taking a needle tree's numbers without its points (several at a time)
// leaves the generator and the poll where walking the tree leaves them: for
// short, long and fractional lengths, no forks to forks everywhere, and a
// poll that falls due inside a run of numbers, with and without a cancel.
TEST(IceCrystals, SkippingANeedleTreeEqualsWalkingIt)
{
    struct Case
    {
        float len, forkChance;
        int pollLeft; // 0: no poll
        bool cancelled;
    };
    const Case cases[] = {
        {0.f, 0.15f, 0, false},    {1.f, 0.15f, 0, false},    {7.9f, 0.f, 0, false},   {12.f, 1.f, 0, false},
        {35.f, 0.15f, 0, false},   {35.f, 0.5f, 0, false},    {100.3f, 0.1f, 0, false}, {-1.f, 0.2f, 0, false},
        {35.f, 0.15f, 1, false},   {35.f, 0.15f, 5, false},   {35.f, 0.15f, 9, false},  {60.f, 0.3f, 37, false},
        {35.f, 0.15f, 5, true},    {60.f, 0.3f, 37, true},    {60.f, 0.3f, 1, true},
        // Needles at the last depth longer than the numbers looked at
        // together, with and without a poll falling due inside them.
        {2000.f, 0.004f, 0, false}, {2000.f, 0.004f, 70001, false}, {900.f, 0.02f, 0, false},
        {900.f, 0.02f, 4099, true},
    };
    for (const Case& c : cases)
        for (std::uint32_t start : {101u, 7u, 0xDEADBEEFu}) {
            DataStorage::ProgressData progress;
            progress.setCanceled(c.cancelled);
            IcePoll walked, skipped;
            for (IcePoll* p : {&walked, &skipped}) {
                p->progress = &progress;
                p->left = c.pollLeft;
            }
            IcePoll* walkPoll = c.pollLeft ? &walked : nullptr;
            IcePoll* skipPoll = c.pollLeft ? &skipped : nullptr;
            std::uint32_t a = start, b = start;
            auto none = [](int, int, float) {};
            iceWalkNeedle(0, &a, 3.f, 4.f, 0.6f, 0.8f, c.len, c.forkChance, walkPoll, none);
            iceSkipNeedle(0, &b, c.len, iceForkBelow(c.forkChance), skipPoll);
            const std::string what = std::to_string(c.len) + " " + std::to_string(c.forkChance) + " poll " +
                                     std::to_string(c.pollLeft) + (c.cancelled ? " cancelled" : "") + " from " +
                                     std::to_string(start);
            EXPECT_EQ(b, a) << what;
            EXPECT_EQ(skipped.left, walked.left) << what;
            EXPECT_EQ(skipped.stopped, walked.stopped) << what;
        }
}

// ------------------------------------------------------------------ render

TEST(IceRender, AnEmptyMaskCopiesTheSourceAndOpensNoStage)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(64, 48), DataStorage::ElemU8);
    const DataChannel mask(64, 48, DataStorage::ElemU8);
    PixelPlane result = emptyLike(source);
    IceCache cache;
    DataStorage::ProgressData progress;
    MaskEffectParams p = defaultPreset();
    EXPECT_EQ(renderIce(p, source, mask, result, cache, &progress), IceOutcome::SourceCopied);
    EXPECT_EQ(AuroraTest::checksum(result), AuroraTest::checksum(source));
    EXPECT_EQ(cache.iceBuilds + cache.firBuilds + cache.starBuilds, 0);
    EXPECT_EQ(progress.stageDepth(), 0);
}

TEST(IceRender, FixedSeedsGiveTheSameIceInEveryElementType)
{
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "ice_synthetic_8bit.png", 0x497a986e6e0a6dc3ull},
        {DataStorage::ElemU16, "ice_synthetic_16bit.png", 0xc8de5796e91d2e06ull},
        {DataStorage::ElemF32, "ice_synthetic_float.png", 0xae60cd2a55d9157eull},
    };
    const QImage sky = AuroraTest::syntheticSky(240, 160);
    const DataChannel mask = ellipseMask(240, 160, QRect(30, 20, 150, 100));
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = emptyLike(source), second = emptyLike(source);
        IceCache cacheA, cacheB;
        MaskEffectParams a = crystalPreset(), b = crystalPreset();
        ASSERT_EQ(renderIce(a, source, mask, first, cacheA, nullptr), IceOutcome::Rendered);
        ASSERT_EQ(renderIce(b, source, mask, second, cacheB, nullptr), IceOutcome::Rendered);
        const std::uint64_t sum = AuroraTest::checksum(first);
        EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name;
        const QImage out = AuroraTest::imageFromPlane(first);
        AuroraTest::saveArtifact(out, QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;

        int changedInside = 0;
        for (int y = 50; y < 90; ++y)
            for (int x = 80; x < 140; ++x)
                changedInside += out.pixel(x, y) != sky.pixel(x, y);
        EXPECT_GT(changedInside, 1200) << c.name;
        // Far beyond the painted area (and the coverage's blur) the source.
        for (int y = 0; y < 160; ++y)
            for (int x = 225; x < 240; ++x)
                ASSERT_EQ(out.pixel(x, y), sky.pixel(x, y)) << c.name << " " << x << "," << y;
    }
}

TEST(IceRender, BundledSamplePicture)
{
    const QImage sample(QStringLiteral(ZELTO_SAMPLE_IMAGE));
    ASSERT_FALSE(sample.isNull());
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "ice_landscape_8bit.png", 0x09a20b4193017edbull},
        {DataStorage::ElemU16, "ice_landscape_16bit.png", 0x7cb91fc0a85940d3ull},
        {DataStorage::ElemF32, "ice_landscape_float.png", 0xe9b6107aab6f1755ull},
    };
    const int w = sample.width(), h = sample.height();
    const DataChannel mask = ellipseMask(w, h, QRect(w / 10, h / 2, w * 8 / 10, h * 4 / 10));
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result = emptyLike(source);
        IceCache cache;
        MaskEffectParams p = defaultPreset();
        ASSERT_EQ(renderIce(p, source, mask, result, cache, nullptr), IceOutcome::Rendered);
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

TEST(IceRender, OneThreadAndAllGiveTheSamePicture)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(300, 260), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(300, 260, QRect(20, 30, 260, 200));
    for (const MaskEffectParams& preset : {defaultPreset(), crystalPreset()}) {
        PixelPlane one = emptyLike(source), all = emptyLike(source);
        IceCache cacheOne, cacheAll;
        MaskEffectParams a = preset, b = preset;
        ASSERT_EQ(renderIce(a, source, mask, one, cacheOne, nullptr, 1), IceOutcome::Rendered);
        ASSERT_EQ(renderIce(b, source, mask, all, cacheAll, nullptr, 0), IceOutcome::Rendered);
        EXPECT_EQ(AuroraTest::checksum(one), AuroraTest::checksum(all));
        EXPECT_EQ(floatsOf(cacheOne.firLayer), floatsOf(cacheAll.firLayer));
        EXPECT_EQ(floatsOf(cacheOne.starLayer), floatsOf(cacheAll.starLayer));
    }
}

TEST(IceRender, EachLayerIsRebuiltOnlyWhenItsOwnValuesChange)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(120, 80), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(120, 80, QRect(10, 10, 100, 60));
    PixelPlane out = emptyLike(source);
    IceCache cache;
    MaskEffectParams p = crystalPreset();
    auto builds = [&] { return std::vector<int>{cache.iceBuilds, cache.firBuilds, cache.starBuilds}; };
    int slopes = 0;
    ASSERT_EQ(renderIce(p, source, mask, out, cache, nullptr), IceOutcome::Rendered);
    EXPECT_EQ(builds(), (std::vector<int>{1, 1, 1}));
    const std::uint64_t first = AuroraTest::checksum(out);
    renderIce(p, source, mask, out, cache, nullptr);
    EXPECT_EQ(builds(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(AuroraTest::checksum(out), first);

    struct Step
    {
        int field, value;
        std::vector<int> want;
    };
    const Step steps[] = {
        {IceGlare, 10, {1, 1, 1}},       {IceParallel, 90, {1, 1, 1}}, {IceIceColor, int(0xFF2040A0u), {1, 1, 1}},
        {IceKFir, 5, {1, 2, 1}},         {IceFork, 10, {1, 2, 2}},     {IceAmount, 70, {2, 2, 2}},
        {IceKIce, 20, {3, 2, 2}},        {IceSize, 55, {3, 3, 2}},     {IceStarSize, 25, {3, 3, 3}},
    };
    std::vector<float> fir = floatsOf(cache.firLayer), star = floatsOf(cache.starLayer);
    for (const Step& s : steps) {
        p.values[s.field] = s.value;
        renderIce(p, source, mask, out, cache, nullptr);
        EXPECT_EQ(builds(), s.want) << "field " << s.field;
        // Light, glare and colours reuse the height's slope too.
        slopes += s.field == IceGlare || s.field == IceParallel || s.field == IceIceColor ? 0 : 1;
        EXPECT_EQ(cache.slopeBuilds, 1 + slopes) << "field " << s.field;
        if (s.field == IceAmount) {
            EXPECT_EQ(floatsOf(cache.firLayer), fir) << "the feathers keep their pattern";
            EXPECT_EQ(floatsOf(cache.starLayer), star) << "the needles keep their pattern";
        }
        fir = floatsOf(cache.firLayer);
        star = floatsOf(cache.starLayer);
    }
    p.revision = 2; // a new stroke
    renderIce(p, source, mask, out, cache, nullptr);
    EXPECT_EQ(builds(), (std::vector<int>{4, 4, 4}));
    cache.clear(); // deactivation
    renderIce(p, source, mask, out, cache, nullptr);
    EXPECT_EQ(builds(), (std::vector<int>{5, 5, 5}));
}

TEST(IceRender, LayersOfAnotherImageSizeAreNeverReused)
{
    // Both images are one tile, so a reused layer would be read silently.
    const DataChannel wideMask = ellipseMask(64, 48, QRect(8, 6, 48, 36));
    const DataChannel tallMask = ellipseMask(48, 64, QRect(6, 8, 36, 48));
    const PixelPlane wide = AuroraTest::planeFromImage(AuroraTest::syntheticSky(64, 48), DataStorage::ElemU8);
    const PixelPlane tall = AuroraTest::planeFromImage(AuroraTest::syntheticSky(48, 64), DataStorage::ElemU8);
    IceCache cache;
    PixelPlane out = emptyLike(wide);
    MaskEffectParams p = crystalPreset();
    ASSERT_EQ(renderIce(p, wide, wideMask, out, cache, nullptr), IceOutcome::Rendered);
    PixelPlane afterWide = emptyLike(tall), fresh = emptyLike(tall);
    ASSERT_EQ(renderIce(p, tall, tallMask, afterWide, cache, nullptr), IceOutcome::Rendered);
    EXPECT_EQ(cache.iceBuilds, 2);
    EXPECT_EQ(cache.firBuilds, 2);
    EXPECT_EQ(cache.starBuilds, 2);
    EXPECT_EQ(cache.iceLayer.size(), QSize(48, 64));
    IceCache own;
    MaskEffectParams q = crystalPreset();
    ASSERT_EQ(renderIce(q, tall, tallMask, fresh, own, nullptr), IceOutcome::Rendered);
    EXPECT_EQ(AuroraTest::checksum(afterWide), AuroraTest::checksum(fresh));
}

TEST(IceRender, CancellingInTheFeathersKeepsTheIceAndRedoesTheFeathers)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(120, 80), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(120, 80, QRect(10, 10, 100, 60));
    PixelPlane out = emptyLike(source);
    IceCache cache;
    CancelAfterIce progress(cache);
    MaskEffectParams p = crystalPreset();
    EXPECT_EQ(renderIce(p, source, mask, out, cache, &progress), IceOutcome::Cancelled);
    EXPECT_EQ(progress.stageDepth(), 0) << "every stage is closed";
    EXPECT_EQ(cache.iceBuilds, 1);
    EXPECT_EQ(cache.firBuilds, 0);
    EXPECT_NE(p, crystalPreset()) << "the cancelled run's record is marked unfinished";

    // The next job gets the same values afresh.
    DataStorage::ProgressData plain;
    p = crystalPreset();
    ASSERT_EQ(renderIce(p, source, mask, out, cache, &plain), IceOutcome::Rendered);
    EXPECT_EQ(cache.iceBuilds, 1) << "the finished ice layers stay valid";
    EXPECT_EQ(cache.firBuilds, 1);
    EXPECT_EQ(cache.starBuilds, 1);
    // Fewer draws came before the feathers than in a full render, so the
    // pattern differs from a fresh one; a full rebuild gives it back.
    IceCache own;
    PixelPlane fresh = emptyLike(source);
    MaskEffectParams q = crystalPreset();
    ASSERT_EQ(renderIce(q, source, mask, fresh, own, nullptr), IceOutcome::Rendered);
    EXPECT_NE(AuroraTest::checksum(out), AuroraTest::checksum(fresh));
}

TEST(IceRender, NoCrystalsLeaveTheirLayersEmptyAndValuesAreClamped)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(90, 70), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(90, 70, QRect(10, 10, 60, 50));
    PixelPlane out = emptyLike(source);
    IceCache cache;
    MaskEffectParams p = crystalPreset();
    p.values[IceFirDensity] = 0;
    p.values[IceStarDensity] = 0;
    p.values[IceKIce] = 0;
    p.values[IceAmount] = -3;
    p.values[IceGlare] = 250;
    ASSERT_EQ(renderIce(p, source, mask, out, cache, nullptr), IceOutcome::Rendered);
    EXPECT_EQ(p.values[IceKIce], 1);
    EXPECT_EQ(p.values[IceAmount], 100) << "a negative value reads as above the range";
    EXPECT_EQ(p.values[IceGlare], 100);
    for (float v : floatsOf(cache.firLayer))
        ASSERT_EQ(v, 0.f);
    for (float v : floatsOf(cache.starLayer))
        ASSERT_EQ(v, 0.f);
    // One element painted still renders, and tiny images do not break.
    DataChannel dot(90, 70, DataStorage::ElemU8);
    const std::uint8_t on = 255;
    dot.fillRect(Rect(45, 35, 46, 36), &on);
    EXPECT_EQ(renderIce(p, source, dot, out, cache, nullptr), IceOutcome::Rendered);
    for (QSize s : {QSize(1, 1), QSize(1, 9), QSize(9, 1), QSize(2, 2)}) {
        const PixelPlane tiny = AuroraTest::planeFromImage(AuroraTest::syntheticSky(s.width(), s.height()), DataStorage::ElemU8);
        DataChannel all(s.width(), s.height(), DataStorage::ElemU8);
        all.fillRect(all.rect(), &on);
        PixelPlane r = emptyLike(tiny);
        IceCache c;
        MaskEffectParams q = crystalPreset();
        EXPECT_EQ(renderIce(q, tiny, all, r, c, nullptr), IceOutcome::Rendered) << s.width() << "x" << s.height();
    }
}
