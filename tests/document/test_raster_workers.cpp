// Raster-plane resampling workers: exact geometry (identity, whole shifts,
// quarter turns, halving) against straightforward references for every
// element type and interpolation, the sample and edge rules, the uniform
// shortcut, pre-fill, cancellation and null transforms.

#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "document/layers/RasterWorkers.h"
#include "document/layers/TransformSampling.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::Rect;

namespace {

constexpr std::uint32_t kRGB = 0x1C;
constexpr std::uint32_t kRGBA = 0x201C;

template <class T>
constexpr std::int32_t typeCode()
{
    return sizeof(T) == 1 ? -1 : (sizeof(T) == 2 ? -2 : -3);
}

template <class T>
T maxOf()
{
    return std::is_floating_point<T>::value ? T(1) : std::numeric_limits<T>::max();
}

using RenderTest::matrix;

template <class T>
T elementAt(const PixelPlane& p, std::uint32_t id, int x, int y)
{
    T v{};
    DataStorage::getData(*p.channel(id), Rect(x, y, x + 1, y + 1), &v, sizeof(T));
    return v;
}

template <class T>
std::vector<T> channelData(const PixelPlane& p, std::uint32_t id)
{
    std::vector<T> out(std::size_t(p.width()) * std::size_t(p.height()));
    DataStorage::getData(*p.channel(id), p.rect(), out.data(), std::uint32_t(p.width() * sizeof(T)));
    return out;
}

template <class T>
void setChannelData(PixelPlane& p, std::uint32_t id, const std::vector<T>& data)
{
    DataStorage::setData(*p.channelRW(id), p.rect(), data.data(), std::uint32_t(p.width() * sizeof(T)));
}

// Random colours, opaque.
template <class T>
PixelPlane::ptr_t randomPlane(int w, int h, std::uint32_t seed, bool withAlpha = true)
{
    PixelPlane::ptr_t p(new PixelPlane(withAlpha ? kRGBA : kRGB, typeCode<T>(), QSize(w, h)));
    std::mt19937 rng(seed);
    for (std::uint32_t id = 2; id <= 4; ++id) {
        std::vector<T> data(std::size_t(w) * std::size_t(h));
        for (auto& v : data)
            v = std::is_floating_point<T>::value ? T(float(rng() % 1001) / 1000.f) : T(rng() % (std::size_t(maxOf<T>()) + 1));
        setChannelData(*p, id, data);
    }
    if (withAlpha) {
        const T a = maxOf<T>();
        p->channelRW(13)->fillRect(p->rect(), &a);
    }
    return p;
}

template <class T>
int runWorker(RasterInterpolation kind, const PixelPlane& s, PixelPlane& d, const Rect& r, const DAffineTransform& m,
              DataStorage::ProgressData* progress = nullptr, const T* bg = nullptr)
{
    switch (kind) {
    case RasterInterpolation::Nearest:
        return transformPlaneNearest<T>(s, d, r, m, progress, bg);
    case RasterInterpolation::Bilinear:
        return transformPlaneBilinear<T>(s, d, r, m, progress, bg);
    default:
        return transformPlaneBicubic<T>(s, d, r, m, progress, bg);
    }
}

// Straightforward reference of an opaque source through an exact integer
// mapping: destination (x, y) takes source map(x, y).
template <class T, class Map>
void expectExactMapping(const PixelPlane& src, const PixelPlane& dst, Map map, const char* what)
{
    for (std::uint32_t id = 2; id <= 4; ++id) {
        const auto s = channelData<T>(src, id);
        const auto d = channelData<T>(dst, id);
        int bad = 0;
        for (int y = 0; y < dst.height() && bad < 3; ++y)
            for (int x = 0; x < dst.width() && bad < 3; ++x) {
                int sx, sy;
                map(x, y, sx, sy);
                const T want = s[std::size_t(sy) * std::size_t(src.width()) + std::size_t(sx)];
                const T got = d[std::size_t(y) * std::size_t(dst.width()) + std::size_t(x)];
                if (!(want == got)) {
                    ADD_FAILURE() << what << " channel " << id << " at " << x << "," << y << ": " << double(got)
                                  << " != " << double(want);
                    ++bad;
                }
            }
    }
    if (dst.hasChannel(13)) {
        const auto a = channelData<T>(dst, 13);
        for (const T v : a)
            ASSERT_EQ(double(v), double(maxOf<T>())) << what << ": alpha";
    }
}

template <class T>
class RasterWorkerTypes : public ::testing::Test
{
};
using ElementTypes = ::testing::Types<std::uint8_t, std::uint16_t, float>;
TYPED_TEST_SUITE(RasterWorkerTypes, ElementTypes);

const RasterInterpolation kKinds[] = {RasterInterpolation::Nearest, RasterInterpolation::Bilinear,
                                      RasterInterpolation::Bicubic};
const char* kindName(RasterInterpolation k)
{
    return k == RasterInterpolation::Nearest ? "nearest" : (k == RasterInterpolation::Bilinear ? "bilinear" : "bicubic");
}

TYPED_TEST(RasterWorkerTypes, IdentityShiftsAndQuarterTurnsAreExact)
{
    using T = TypeParam;
    const int W = 150, H = 90;
    const auto src = randomPlane<T>(W, H, 7);
    for (RasterInterpolation kind : kKinds) {
        SCOPED_TRACE(kindName(kind));
        {
            PixelPlane dst(kRGBA, typeCode<T>(), QSize(W, H));
            EXPECT_EQ(runWorker<T>(kind, *src, dst, dst.rect(), DAffineTransform()), 1);
            expectExactMapping<T>(*src, dst, [](int x, int y, int& sx, int& sy) { sx = x, sy = y; }, "identity");
        }
        {
            // Destination (x, y) reads source (x - 3, y - 5) inside the shifted area.
            PixelPlane dst(kRGBA, typeCode<T>(), QSize(W, H));
            const Rect inner(3, 5, W, H);
            EXPECT_EQ(runWorker<T>(kind, *src, dst, inner, matrix(1, 0, 0, 1, -3, -5)), 1);
            PixelPlane view(kRGBA, typeCode<T>(), QSize(W - 3, H - 5));
            DataStorage::copyPlane(view, dst, kRGBA, inner, QPoint(0, 0));
            expectExactMapping<T>(*src, view, [](int x, int y, int& sx, int& sy) { sx = x, sy = y; }, "shift");
        }
        {
            // A quarter turn: destination is H x W, (x, y) reads (y, H - 1 - x).
            PixelPlane dst(kRGBA, typeCode<T>(), QSize(H, W));
            EXPECT_EQ(runWorker<T>(kind, *src, dst, dst.rect(), matrix(0, -1, 1, 0, 0, H)), 1);
            expectExactMapping<T>(*src, dst, [H](int x, int y, int& sx, int& sy) { sx = y, sy = H - 1 - x; }, "turn");
        }
    }
}

// The reference of halving: blocks of 2 x 2 averaged (truncating for
// integers), then the kind's taps at a quarter of a reduced pixel.
template <class T>
std::vector<float> halvedReference(const std::vector<T>& s, int w, int h, RasterInterpolation kind)
{
    const int hw = (w + 1) / 2, hh = (h + 1) / 2;
    std::vector<float> reduced(std::size_t(hw) * std::size_t(hh));
    for (int j = 0; j < hh; ++j)
        for (int i = 0; i < hw; ++i) {
            double sum = 0;
            int count = 0;
            for (int y = 2 * j; y < std::min(h, 2 * j + 2); ++y)
                for (int x = 2 * i; x < std::min(w, 2 * i + 2); ++x, ++count)
                    sum += double(s[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
            reduced[std::size_t(j) * std::size_t(hw) + std::size_t(i)] =
                std::is_floating_point<T>::value ? float(sum / count) : float(std::uint32_t(sum) / std::uint32_t(count));
        }
    auto e = [&](int i, int j) {
        i = std::min(std::max(i, 0), hw - 1);
        j = std::min(std::max(j, 0), hh - 1);
        return reduced[std::size_t(j) * std::size_t(hw) + std::size_t(i)];
    };
    std::vector<float> out(std::size_t(w / 2) * std::size_t(h / 2));
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) {
            float v = 0;
            if (kind == RasterInterpolation::Nearest) {
                v = float(s[std::size_t(2 * y + 1) * std::size_t(w) + std::size_t(2 * x + 1)]);
            } else if (kind == RasterInterpolation::Bilinear) {
                // Position (2x + 0.5) / 2 = x + 0.25 on the reduced grid.
                v = e(x, y) * 0.5625f + e(x + 1, y) * 0.1875f + e(x, y + 1) * 0.1875f + e(x + 1, y + 1) * 0.0625f;
            } else {
                const float wq[4] = {keysCubic(1.25f), keysCubic(0.25f), keysCubic(0.75f), keysCubic(1.75f)};
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx)
                        v += wq[dy] * wq[dx] * e(x - 1 + dx, y - 1 + dy);
            }
            out[std::size_t(y) * std::size_t(w / 2) + std::size_t(x)] = v;
        }
    return out;
}

TYPED_TEST(RasterWorkerTypes, ExactHalvingMatchesTheBoxReducedReference)
{
    using T = TypeParam;
    const int W = 260, H = 132;
    const auto src = randomPlane<T>(W, H, 11);
    for (RasterInterpolation kind : kKinds) {
        SCOPED_TRACE(kindName(kind));
        PixelPlane dst(kRGBA, typeCode<T>(), QSize(W / 2, H / 2));
        ASSERT_EQ(runWorker<T>(kind, *src, dst, dst.rect(), matrix(2, 0, 0, 2, 0, 0)), 1);
        for (std::uint32_t id = 2; id <= 4; ++id) {
            const auto ref = halvedReference(channelData<T>(*src, id), W, H, kind);
            const auto got = channelData<T>(dst, id);
            int bad = 0;
            for (std::size_t i = 0; i < ref.size() && bad < 3; ++i) {
                float want = ref[i];
                if (!std::is_floating_point<T>::value) {
                    want = std::trunc(want + 0.5f);
                    want = std::min(std::max(want, 0.f), float(maxOf<T>()));
                } else if (kind == RasterInterpolation::Bicubic) {
                    want = std::min(std::max(want, 0.f), 1.f);
                }
                if (std::fabs(float(got[i]) - want) > (std::is_floating_point<T>::value ? 2e-6f : 0.f)) {
                    ADD_FAILURE() << "channel " << id << " element " << i << ": " << float(got[i]) << " != " << want;
                    ++bad;
                }
            }
        }
    }
}

// A third of a 640 x 400 source whose 3 x 3 blocks are each one value: the
// reduced grid is the blocks' values wherever the worker reads it, so every
// destination pixel is the bilinear mix (2/3, 1/3 per axis) of four block
// values; a block read from the wrong place shows at once.
TEST(RasterWorkers, ReducedGridAcrossManyTilesAndChunks)
{
    const int W = 640, H = 400, bw = W / 3 + 1, bh = H / 3 + 1;
    std::mt19937 rng(5);
    std::vector<std::uint8_t> blocks(std::size_t(bw) * std::size_t(bh));
    for (auto& b : blocks)
        b = std::uint8_t(rng() % 256);
    auto block = [&](int i, int j) {
        return float(blocks[std::size_t(std::min(j, H / 3 - 1)) * std::size_t(bw) + std::size_t(std::min(i, W / 3 - 1))]);
    };
    PixelPlane src(kRGB, DataStorage::ElemU8, QSize(W, H));
    std::vector<std::uint8_t> data(std::size_t(W) * std::size_t(H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            data[std::size_t(y) * std::size_t(W) + std::size_t(x)] = std::uint8_t(block(x / 3, y / 3));
    for (std::uint32_t id = 2; id <= 4; ++id)
        setChannelData(src, id, data);
    PixelPlane dst(kRGB, DataStorage::ElemU8, QSize(W / 3, H / 3));
    ASSERT_EQ(transformPlaneBilinear<std::uint8_t>(src, dst, dst.rect(), matrix(3, 0, 0, 3, 0, 0), nullptr, nullptr),
              1);
    const auto got = channelData<std::uint8_t>(dst, 3);
    int bad = 0;
    for (int y = 0; y < H / 3 && bad < 3; ++y)
        for (int x = 0; x < W / 3 && bad < 3; ++x) {
            const double want = (2 * (2 * block(x, y) + block(x + 1, y)) + (2 * block(x, y + 1) + block(x + 1, y + 1))) / 9;
            const int v = got[std::size_t(y) * std::size_t(W / 3) + std::size_t(x)];
            if (std::fabs(v - want) > 0.51) {
                ADD_FAILURE() << "(" << x << ", " << y << "): " << v << " != " << want;
                ++bad;
            }
        }
}

TYPED_TEST(RasterWorkerTypes, UniformSourceGivesSharedUniformTiles)
{
    using T = TypeParam;
    PixelPlane src(kRGBA, typeCode<T>(), QSize(300, 300));
    const T v = std::is_floating_point<T>::value ? T(0.25) : T(40);
    const T a = maxOf<T>();
    for (std::uint32_t id : {2u, 3u, 4u})
        src.channelRW(id)->fillRect(src.rect(), &v);
    src.channelRW(13)->fillRect(src.rect(), &a);
    for (RasterInterpolation kind : kKinds) {
        SCOPED_TRACE(kindName(kind));
        PixelPlane dst(kRGBA, typeCode<T>(), QSize(256, 256));
        // A rotation by 30 degrees and a shrink: sampled, if not shared.
        const double c = std::cos(0.5236) * 1.1, s = std::sin(0.5236) * 1.1;
        ASSERT_EQ(runWorker<T>(kind, src, dst, dst.rect(), matrix(c, s, -s, c, 100, 20)), 1);
        const DataChannel* red = dst.channel(2);
        // Interior tiles (inside the source under the transform) are the
        // registry's one tile of that value.
        const DataStorage::Tile* shared = red->tileIdentity(red->tileNumberAt(64, 64));
        ASSERT_TRUE(red->isTileUniform(red->tileNumberAt(64, 64)));
        EXPECT_EQ(red->tileIdentity(red->tileNumberAt(128, 64)), shared);
        EXPECT_EQ(elementAt<T>(dst, 2, 100, 100), v);
        EXPECT_EQ(elementAt<T>(dst, 13, 100, 100), a);
    }
}

TYPED_TEST(RasterWorkerTypes, PrefillWithoutSourceDataIsTransparentOrBackground)
{
    using T = TypeParam;
    const auto src = randomPlane<T>(40, 40, 3);
    for (RasterInterpolation kind : kKinds) {
        SCOPED_TRACE(kindName(kind));
        PixelPlane withAlpha(kRGBA, typeCode<T>(), QSize(50, 50));
        PixelPlane noAlpha(kRGB, typeCode<T>(), QSize(50, 50));
        const auto off = matrix(1, 0, 0, 1, 1000, 1000);
        EXPECT_EQ(runWorker<T>(kind, *src, withAlpha, withAlpha.rect(), off), 1);
        EXPECT_EQ(runWorker<T>(kind, *src, noAlpha, noAlpha.rect(), off), 1);
        EXPECT_TRUE(withAlpha.channel(13)->isUniform());
        EXPECT_EQ(elementAt<T>(withAlpha, 13, 10, 10), T(0));
        T value{};
        EXPECT_TRUE(noAlpha.channel(3)->isUniform(&value));
        EXPECT_EQ(value, maxOf<T>()); // 255, 65535 or 1.0
        const T bg[3] = {T(0), maxOf<T>(), T(0)};
        PixelPlane given(kRGB, typeCode<T>(), QSize(50, 50));
        EXPECT_EQ(runWorker<T>(kind, *src, given, given.rect(), off, nullptr, bg), 1);
        EXPECT_EQ(elementAt<T>(given, 2, 5, 5), T(0));
        EXPECT_EQ(elementAt<T>(given, 3, 5, 5), maxOf<T>());
    }
}

TEST(RasterWorkers, KeysKernelConstants)
{
    EXPECT_FLOAT_EQ(keysCubic(0.f), 1.f);
    EXPECT_FLOAT_EQ(keysCubic(1.f), 0.f);
    EXPECT_FLOAT_EQ(keysCubic(2.f), 0.f);
    EXPECT_FLOAT_EQ(keysCubic(0.5f), 0.59375f);
    EXPECT_FLOAT_EQ(keysCubic(1.5f), -0.09375f);
    EXPECT_FLOAT_EQ(keysCubic(-1.5f), -0.09375f);
    EXPECT_FLOAT_EQ(keysCubic(2.5f), 0.f);
}

TEST(RasterWorkers, ReductionFactorsOfScales)
{
    struct Case
    {
        double scale;
        int k;
    } cases[] = {{0.5, 2}, {0.4, 2}, {0.34, 2}, {0.33, 3}, {0.6, 1}, {0.25, 4}, {1.0, 1}, {2.0, 1}};
    for (const Case& c : cases) {
        // Worker matrices map destination to source: a scale s is 1 / s there.
        const auto m = matrix(1 / c.scale, 0, 0, 1 / c.scale, 0, 0);
        DAffineTransform inv;
        ASSERT_TRUE(invertMatrix(m, inv));
        double sx, sy;
        int kx, ky;
        reductionFactors(m, inv, 1 << 20, sx, sy, kx, ky);
        EXPECT_EQ(kx, c.k) << c.scale;
        EXPECT_EQ(ky, c.k) << c.scale;
    }
    // Only x shrinks by 2; a 45-degree turn and a projective matrix have none.
    DAffineTransform inv;
    double sx, sy;
    int kx, ky;
    auto m = matrix(2, 0, 0, 1, 0, 0);
    invertMatrix(m, inv);
    reductionFactors(m, inv, 1 << 20, sx, sy, kx, ky);
    EXPECT_EQ(kx, 2);
    EXPECT_EQ(ky, 1);
    m = matrix(std::sqrt(0.5), std::sqrt(0.5), -std::sqrt(0.5), std::sqrt(0.5), 0, 0);
    invertMatrix(m, inv);
    reductionFactors(m, inv, 1 << 20, sx, sy, kx, ky);
    EXPECT_EQ(kx, 1);
    EXPECT_NEAR(sx, 1.0, 1e-12);
    m = matrix(4, 0, 0, 4, 0, 0);
    m.m[2] = 0.001;
    invertMatrix(m, inv);
    reductionFactors(m, inv, 1 << 20, sx, sy, kx, ky);
    EXPECT_EQ(kx, 1);
    EXPECT_EQ(sx, 1.0);
}

TEST(RasterWorkers, FootprintRectangles)
{
    DAffineTransform inv;
    const auto id = DAffineTransform();
    EXPECT_EQ(footprintRect(Rect(0, 0, 64, 64), Rect(0, 0, 100, 100), id, id), Rect(0, 0, 65, 65));
    const auto half = matrix(0.5, 0, 0, 0.5, 0, 0);
    EXPECT_EQ(footprintRect(Rect(0, 0, 64, 64), Rect(), half, half), Rect(0, 0, 33, 33));
    const auto point = matrix(0, 0, 0, 0, 3.2, 7.9);
    EXPECT_EQ(footprintRect(Rect(0, 0, 64, 64), Rect(), point, point), Rect(3, 7, 4, 8));
    auto nan = matrix(1, 0, 0, 1, std::nan(""), 0);
    EXPECT_TRUE(footprintRect(Rect(0, 0, 64, 64), Rect(), nan, nan).isEmpty());
    auto persp = DAffineTransform();
    persp.m[8] = 2;
    EXPECT_EQ(footprintRect(Rect(0, 0, 64, 64), Rect(0, 0, 100, 100), persp, persp), Rect(0, 0, 33, 33));
}

TEST(RasterWorkers, SingularOrNonFiniteMatricesAreNullTransforms)
{
    DAffineTransform inv;
    EXPECT_FALSE(invertMatrix(matrix(0, 0, 0, 0, 5, 5), inv));
    EXPECT_FALSE(invertMatrix(matrix(1e-7, 0, 0, 1, 0, 0), inv));
    EXPECT_FALSE(invertMatrix(matrix(1, 0, 0, 1, std::numeric_limits<double>::infinity(), 0), inv));
    EXPECT_TRUE(invertMatrix(matrix(1e-3, 0, 0, 1e-3, 0, 0), inv));
    const auto src = randomPlane<std::uint8_t>(64, 64, 5);
    const DAffineTransform bad[] = {matrix(0, 0, 0, 0, 5, 5), matrix(std::nan(""), 0, 0, 1, 0, 0),
                                    matrix(1, 0, 0, 1, 0, std::numeric_limits<double>::infinity())};
    for (const auto& m : bad)
        for (RasterInterpolation kind : kKinds) {
            SCOPED_TRACE(kindName(kind));
            PixelPlane dst(kRGBA, -1, QSize(70, 70));
            const std::uint8_t a = 9;
            dst.channelRW(13)->fillRect(dst.rect(), &a);
            EXPECT_EQ(runWorker<std::uint8_t>(kind, *src, dst, dst.rect(), m), 1);
            std::uint8_t v = 1;
            EXPECT_TRUE(dst.channel(13)->isUniform(&v));
            EXPECT_EQ(v, 0);
        }
}

TEST(RasterWorkers, RectangleOutsideTheDestinationDoesNothing)
{
    const auto src = randomPlane<std::uint8_t>(64, 64, 5);
    PixelPlane dst(kRGBA, -1, QSize(64, 64));
    const std::uint8_t a = 77;
    dst.channelRW(13)->fillRect(dst.rect(), &a);
    DataStorage::ProgressData progress;
    for (RasterInterpolation kind : kKinds) {
        EXPECT_EQ(runWorker<std::uint8_t>(kind, *src, dst, Rect(64, 0, 128, 64), DAffineTransform(), &progress), 1);
        EXPECT_EQ(runWorker<std::uint8_t>(kind, *src, dst, Rect(10, 10, 5, 20), DAffineTransform(), &progress), 1);
    }
    std::uint8_t v = 0;
    EXPECT_TRUE(dst.channel(13)->isUniform(&v));
    EXPECT_EQ(v, 77);
    EXPECT_EQ(progress.stageDepth(), 0);
}

TEST(RasterWorkers, CancelStopsAfterTheFirstResampledTile)
{
    const auto src = randomPlane<std::uint8_t>(256, 256, 5);
    for (RasterInterpolation kind : kKinds) {
        SCOPED_TRACE(kindName(kind));
        PixelPlane dst(kRGBA, -1, QSize(256, 256));
        DataStorage::ProgressData progress;
        progress.setCanceled(true);
        EXPECT_EQ(runWorker<std::uint8_t>(kind, *src, dst, dst.rect(), matrix(1.01, 0, 0, 1.01, 0, 0), &progress), 0);
        // The first tile is written, the second still pre-filled.
        EXPECT_EQ(elementAt<std::uint8_t>(dst, 13, 10, 10), 255);
        EXPECT_EQ(elementAt<std::uint8_t>(dst, 13, 70, 10), 0);
    }
}

TEST(NearestWorker, MagnificationRoundingAndAlphaRules)
{
    // Columns 0, 1, 2 hold 10, 20, 30 in red.
    PixelPlane src(kRGBA, -1, QSize(3, 1));
    setChannelData<std::uint8_t>(src, 2, {10, 20, 30});
    setChannelData<std::uint8_t>(src, 13, {255, 255, 255});
    PixelPlane dst(kRGBA, -1, QSize(6, 1));
    ASSERT_EQ(transformPlaneNearest<std::uint8_t>(src, dst, dst.rect(), matrix(0.5, 0, 0, 1, 0, 0), nullptr, nullptr), 1);
    EXPECT_EQ(channelData<std::uint8_t>(dst, 2), (std::vector<std::uint8_t>{10, 10, 20, 20, 30, 30}));
    // A position of exactly 2.5 takes pixel 3 (outside: stays pre-filled), -0.5 takes -1.
    PixelPlane shifted(kRGBA, -1, QSize(3, 1));
    ASSERT_EQ(transformPlaneNearest<std::uint8_t>(src, shifted, shifted.rect(), matrix(1, 0, 0, 1, 0.5, 0), nullptr,
                                                  nullptr),
              1);
    EXPECT_EQ(channelData<std::uint8_t>(shifted, 2)[0], 20);
    EXPECT_EQ(channelData<std::uint8_t>(shifted, 13), (std::vector<std::uint8_t>{255, 255, 0}));
    ASSERT_EQ(transformPlaneNearest<std::uint8_t>(src, shifted, shifted.rect(), matrix(1, 0, 0, 1, -0.5, 0), nullptr,
                                                  nullptr),
              1);
    EXPECT_EQ(channelData<std::uint8_t>(shifted, 13), (std::vector<std::uint8_t>{0, 255, 255}));

    // Red 0 at alpha 128: blended over white without destination alpha, copied with it.
    PixelPlane half(kRGBA, -1, QSize(64, 64));
    const std::uint8_t a = 128, zero = 0;
    half.channelRW(13)->fillRect(half.rect(), &a);
    half.channelRW(2)->fillRect(half.rect(), &zero);
    std::uint8_t seven = 7;
    half.channelRW(3)->fillRect(Rect(0, 0, 1, 1), &seven); // not uniform: sampled per pixel
    PixelPlane rgb(kRGB, -1, QSize(8, 8));
    PixelPlane rgba(kRGBA, -1, QSize(8, 8));
    const auto shift = matrix(1, 0, 0, 1, 3, 3);
    transformPlaneNearest<std::uint8_t>(half, rgb, rgb.rect(), shift, nullptr, nullptr);
    transformPlaneNearest<std::uint8_t>(half, rgba, rgba.rect(), shift, nullptr, nullptr);
    EXPECT_EQ(elementAt<std::uint8_t>(rgb, 2, 4, 4), 127); // (0 * 128 + 255 * 127) / 255
    EXPECT_EQ(elementAt<std::uint8_t>(rgba, 2, 4, 4), 0);
    EXPECT_EQ(elementAt<std::uint8_t>(rgba, 13, 4, 4), 128);

    // Float alpha 0.5 blends, exactly 1.0 copies.
    PixelPlane fsrc(kRGBA, -3, QSize(2, 1));
    setChannelData<float>(fsrc, 2, {0.f, 0.f});
    setChannelData<float>(fsrc, 13, {0.5f, 1.f});
    PixelPlane fdst(kRGB, -3, QSize(2, 1));
    transformPlaneNearest<float>(fsrc, fdst, fdst.rect(), DAffineTransform(), nullptr, nullptr);
    EXPECT_EQ(channelData<float>(fdst, 2), (std::vector<float>{0.5f, 0.f}));
}

TEST(BilinearWorker, HalfwayRoundingAlphaWeightingAndEdgeCoverage)
{
    // 255 and 0 sampled halfway: 127.5 rounds to 128.
    PixelPlane two(kRGB, -1, QSize(2, 1));
    setChannelData<std::uint8_t>(two, 2, {255, 0});
    PixelPlane mid(kRGB, -1, QSize(1, 1));
    ASSERT_EQ(transformPlaneBilinear<std::uint8_t>(two, mid, mid.rect(), matrix(1, 0, 0, 1, 0.5, 0), nullptr, nullptr),
              1);
    EXPECT_EQ(elementAt<std::uint8_t>(mid, 2, 0, 0), 128);

    // Left half opaque red, right half transparent blue: red stays pure.
    PixelPlane split(kRGBA, -1, QSize(64, 64));
    const std::uint8_t full = 255;
    split.channelRW(2)->fillRect(Rect(0, 0, 32, 64), &full);
    split.channelRW(4)->fillRect(Rect(32, 0, 64, 64), &full);
    split.channelRW(13)->fillRect(Rect(0, 0, 32, 64), &full);
    for (RasterInterpolation kind : {RasterInterpolation::Bilinear, RasterInterpolation::Bicubic}) {
        SCOPED_TRACE(kindName(kind));
        for (double scale : {1.0 / 0.7, 3.0}) {
            PixelPlane dst(kRGBA, -1, QSize(64, 64));
            ASSERT_EQ(runWorker<std::uint8_t>(kind, split, dst, dst.rect(), matrix(scale, 0, 0, scale, 0.3, 0)), 1);
            const auto red = channelData<std::uint8_t>(dst, 2);
            const auto blue = channelData<std::uint8_t>(dst, 4);
            const auto alpha = channelData<std::uint8_t>(dst, 13);
            bool sawPartial = false;
            for (std::size_t i = 0; i < alpha.size(); ++i) {
                if (alpha[i] == 0)
                    continue;
                sawPartial |= alpha[i] < 255;
                ASSERT_EQ(red[i], 255) << i;
                ASSERT_EQ(blue[i], 0) << i;
            }
            EXPECT_TRUE(sawPartial);
        }
    }

    // Upscaled by 4: the pixel centred exactly on the left border is half covered.
    PixelPlane opaque(kRGBA, -1, QSize(8, 8));
    // Columns differ, rows repeat.
    std::vector<std::uint8_t> ramp(64);
    for (int i = 0; i < 64; ++i)
        ramp[std::size_t(i)] = std::uint8_t(10 + (i % 8) * 20);
    setChannelData(opaque, 2, ramp);
    opaque.channelRW(13)->fillRect(opaque.rect(), &full);
    PixelPlane big(kRGBA, -1, QSize(40, 40));
    // Destination pixel 2 has its centre 2.5 at source x 0: x / 4 - 0.625.
    ASSERT_EQ(transformPlaneBilinear<std::uint8_t>(opaque, big, big.rect(), matrix(0.25, 0, 0, 0.25, -0.625, 0), nullptr,
                                                   nullptr),
              1);
    EXPECT_EQ(elementAt<std::uint8_t>(big, 13, 2, 10), 128); // 0.5 of 255, rounded
    EXPECT_EQ(elementAt<std::uint8_t>(big, 2, 2, 10), elementAt<std::uint8_t>(opaque, 2, 0, 2));
    EXPECT_EQ(elementAt<std::uint8_t>(big, 13, 1, 10), 0);
    EXPECT_EQ(elementAt<std::uint8_t>(big, 13, 10, 10), 255);
}

TEST(BicubicWorker, OvershootIsClampedForEveryType)
{
    // A sharp 0 / max edge along x, magnified: the lobes would leave the range.
    auto check = [](auto zero) {
        using T = decltype(zero);
        PixelPlane src(kRGB, typeCode<T>(), QSize(8, 8));
        const T m = maxOf<T>();
        src.channelRW(2)->fillRect(Rect(4, 0, 8, 8), &m);
        PixelPlane dst(kRGB, typeCode<T>(), QSize(32, 8));
        ASSERT_EQ(transformPlaneBicubic<T>(src, dst, dst.rect(), matrix(0.25, 0, 0, 1, 0, 0), nullptr, nullptr), 1);
        const auto red = channelData<T>(dst, 2);
        bool sawZero = false, sawMax = false;
        for (T v : red) {
            ASSERT_GE(double(v), 0.0);
            ASSERT_LE(double(v), double(m));
            sawZero |= v == T(0);
            sawMax |= v == m;
        }
        EXPECT_TRUE(sawZero && sawMax);
    };
    check(std::uint8_t());
    check(std::uint16_t());
    check(float());
}

TEST(BoxReductions, BlockAveragesAndPlacement)
{
    std::vector<std::uint32_t> acc;
    std::vector<float> accF;
    std::vector<std::uint16_t> block16{1, 2, 3, 4, 5, 6, 7, 8, 9};
    boxReducePacked<std::uint16_t>(2, 2, 3, 3, block16.data(), acc);
    EXPECT_EQ((std::vector<std::uint16_t>(block16.begin(), block16.begin() + 4)),
              (std::vector<std::uint16_t>{3, 4, 7, 9}));
    std::vector<std::uint8_t> block8{1, 2, 3, 4, 5, 6, 7, 8, 9};
    boxReduceInterleaved<std::uint8_t>(2, 2, 3, 3, block8.data(), acc, 1);
    EXPECT_EQ(block8[0], 3);
    EXPECT_EQ(block8[1], 4);
    EXPECT_EQ(block8[3], 7);
    EXPECT_EQ(block8[4], 9);
    // Narrower than the factor: one column divided by its real width.
    std::vector<std::uint8_t> narrow{10, 20, 30, 40};
    boxReducePacked<std::uint8_t>(4, 2, 2, 2, narrow.data(), acc);
    EXPECT_EQ(narrow[0], 25);
    // Integers truncate, floats do not.
    std::vector<std::uint16_t> pair{1, 2};
    boxReducePacked<std::uint16_t>(2, 1, 2, 1, pair.data(), acc);
    EXPECT_EQ(pair[0], 1);
    std::vector<float> pairF{1.f, 2.f};
    boxReducePacked<float>(2, 1, 2, 1, pairF.data(), accF);
    EXPECT_EQ(pairF[0], 1.5f);
    // Interleaved channels reduce apart.
    std::vector<float> two{1.f, 10.f, 3.f, 30.f};
    boxReduceInterleaved<float>(2, 1, 2, 1, two.data(), accF, 2);
    EXPECT_EQ(two[0], 2.f);
    EXPECT_EQ(two[1], 20.f);
    // Alpha weighting: a transparent block gives 0, a half-transparent pair
    // keeps the visible colour.
    std::vector<float> sums, weights;
    std::vector<std::uint8_t> colour{200, 50, 9, 9};
    const std::vector<std::uint8_t> alpha{255, 0, 0, 0};
    boxReduceAlphaWeighted<std::uint8_t>(2, 1, 4, 1, colour.data(), sums, alpha.data(), weights);
    EXPECT_EQ(colour[0], 200);
    EXPECT_EQ(colour[1], 0);
}

} // namespace

// The 8-bit packed reduction (block rows summed column-wise, quotients
// taken in single precision) against integer sums and divisions: partial
// blocks on the right and bottom, one-element-wide blocks, full-range values
// (largest sums), constant blocks (sums that are whole multiples: a quotient
// a hair low would truncate one too low) and factors past the 16-bit column
// sums (the general form).
TEST(BoxReductions, EightBitPackedMatchesIntegerBlockAverages)
{
    struct Case
    {
        int kx, ky, w, h;
    };
    const Case cases[] = {{2, 2, 5, 7},   {3, 3, 64, 65}, {3, 2, 10, 1},   {1, 4, 9, 9},
                          {7, 5, 50, 33}, {4, 1, 3, 2},   {2, 257, 5, 600}, {2, 300, 4, 601}};
    std::mt19937 rng(3);
    std::vector<std::uint32_t> acc;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kx << " x " << c.ky << " blocks of " << c.w << " x " << c.h);
        for (int fill : {-1, -2, 255, 7}) {
            std::vector<std::uint8_t> data(std::size_t(c.w) * std::size_t(c.h));
            for (auto& v : data)
                v = fill >= 0 ? std::uint8_t(fill) : (fill == -2 ? std::uint8_t(255 - rng() % 2) : std::uint8_t(rng()));
            const int wr = (c.w + c.kx - 1) / c.kx, hr = (c.h + c.ky - 1) / c.ky;
            std::vector<std::uint8_t> want(std::size_t(wr) * std::size_t(hr));
            for (int j = 0; j < hr; ++j)
                for (int i = 0; i < wr; ++i) {
                    std::uint32_t sum = 0, n = 0;
                    for (int y = j * c.ky; y < std::min(c.h, (j + 1) * c.ky); ++y)
                        for (int x = i * c.kx; x < std::min(c.w, (i + 1) * c.kx); ++x, ++n)
                            sum += data[std::size_t(y) * std::size_t(c.w) + std::size_t(x)];
                    want[std::size_t(j) * std::size_t(wr) + std::size_t(i)] = std::uint8_t(sum / n);
                }
            boxReducePacked<std::uint8_t>(c.kx, c.ky, c.w, c.h, data.data(), acc);
            EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.begin() + std::ptrdiff_t(want.size())), want);
        }
    }
}

// An 8-bit uniform source seen through rotations and scales: tiles that
// cross its edge store the uniform colour wherever they cover anything, and
// their coverage (alpha) is the one a patterned source of the same size gets
// through the per-pixel sums. Every value, since a weighted sum that strayed
// half a step from it would round elsewhere.
TEST(RasterWorkers, UniformEightBitSourceKeepsItsColourAcrossItsEdge)
{
    const int W = 90, H = 70;
    const auto patterned = randomPlane<std::uint8_t>(W, H, 21);
    const DAffineTransform turns[] = {RenderTest::matrix(0.866 * 2, 0.5 * 2, -0.5 * 2, 0.866 * 2, 20, -30),
                                      RenderTest::matrix(0.4, -0.2, 0.2, 0.4, 30.3, 10.7),
                                      RenderTest::matrix(3.1, 0, 0, 2.9, -60.5, -40.25)};
    for (RasterInterpolation kind : {RasterInterpolation::Bilinear, RasterInterpolation::Bicubic}) {
        SCOPED_TRACE(kindName(kind));
        for (const DAffineTransform& m : turns) {
            PixelPlane reference(kRGBA, -1, QSize(100, 80));
            ASSERT_EQ(runWorker<std::uint8_t>(kind, *patterned, reference, reference.rect(), m), 1);
            const auto coverage = channelData<std::uint8_t>(reference, 13);
            ASSERT_NE(std::count(coverage.begin(), coverage.end(), 0), 0) << "the edge lies inside the destination";
            for (int v = 0; v < 256; ++v) {
                PixelPlane flat(kRGBA, -1, QSize(W, H));
                const std::uint8_t colour[3] = {std::uint8_t(v), std::uint8_t(255 - v), std::uint8_t(v / 2)};
                const std::uint8_t opaque = 255;
                for (std::uint32_t id = 2; id <= 4; ++id)
                    flat.channelRW(id)->fillRect(flat.rect(), &colour[id - 2]);
                flat.channelRW(13)->fillRect(flat.rect(), &opaque);
                PixelPlane dst(kRGBA, -1, QSize(100, 80));
                ASSERT_EQ(runWorker<std::uint8_t>(kind, flat, dst, dst.rect(), m), 1);
                ASSERT_EQ(channelData<std::uint8_t>(dst, 13), coverage) << "value " << v;
                for (std::uint32_t id = 2; id <= 4; ++id) {
                    const auto got = channelData<std::uint8_t>(dst, id);
                    for (std::size_t i = 0; i < got.size(); ++i) {
                        if (coverage[i] > 0) {
                            ASSERT_EQ(int(got[i]), int(colour[id - 2])) << "value " << v << ", element " << i;
                        }
                    }
                }
            }
        }
    }
}
