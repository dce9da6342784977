// Nearest, bilinear and bicubic resampling: hand-worked fixtures, bad
// rectangles, progress and cancellation, and every element type against a
// straightforward per-element model on random images.

#include "test_region_support.h"

#include "datastorage/RegionLanes.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/raster/BoxBlur.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <cmath>
#include <cstring>

using namespace RegionTest;

namespace {

// Counts the units stepped inside the operation's stage.
class CountingProgress : public ProgressData
{
public:
    void step(int32_t n) override
    {
        units += n;
        ProgressData::step(n);
    }
    std::int64_t units = 0;
};

using ResampleFn = bool (*)(DataChannel&, const DataChannel&, const Rect&, const Rect&, ProgressData*);

int roundAway(float v) { return int(v >= 0.0f ? v + 0.5f : v - 0.5f); }
int clampi(std::int64_t v, int lo, int hi) { return int(std::min<std::int64_t>(hi, std::max<std::int64_t>(lo, v))); }

template <class T>
T storeModel(float v)
{
    if constexpr (std::is_floating_point<T>::value) {
        return T(v < 0.0f ? 0.0f : std::min(1.0f, v));
    } else {
        const int r = int(v < 0.0f ? v - 0.5f : v + 0.5f);
        return T(clampi(r, 0, int(std::numeric_limits<T>::max())));
    }
}

// A channel's content as a plain image.
template <class T>
struct Image
{
    int w, h;
    std::vector<T> px;
    T at(int x, int y) const { return px[std::size_t(y) * w + x]; }
    T& at(int x, int y) { return px[std::size_t(y) * w + x]; }
};

template <class T>
Image<T> imageOf(const DataChannel& c)
{
    return Image<T>{c.width(), c.height(), readAll<T>(c)};
}

// The model's frame: per destination tile, the source rectangle it needs and
// the uniform shortcut, then fn(x, y) per element.
template <class T, class Fn>
void modelFrame(Image<T>& dst, const Image<T>& src, const Rect& d, const Rect& s, Fn fn)
{
    const Rect cd = Rect(0, 0, dst.w, dst.h).intersected(d);
    if (cd.isEmpty())
        return;
    const std::int64_t dw = d.width(), dh = d.height(), sw = s.width(), sh = s.height();
    for (int ty = cd.top / 64; ty * 64 < cd.bottom; ++ty)
        for (int tx = cd.left / 64; tx * 64 < cd.right; ++tx) {
            const Rect t = Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64).intersected(cd);
            if (t.isEmpty())
                continue;
            const Rect ts(int(s.left + (t.left - d.left) * sw / dw), int(s.top + (t.top - d.top) * sh / dh),
                          int(s.left + ((t.right - d.left) * sw + dw - 1) / dw),
                          int(s.top + ((t.bottom - d.top) * sh + dh - 1) / dh));
            if (ts.isEmpty() || ts.intersected(Rect(0, 0, src.w, src.h)).isEmpty())
                continue;
            if (ts.left >= 0 && ts.top >= 0 && ts.right <= src.w && ts.bottom <= src.h) {
                bool uniform = true;
                const T first = src.at(ts.left, ts.top);
                for (int y = ts.top; y < ts.bottom && uniform; ++y)
                    for (int x = ts.left; x < ts.right; ++x) {
                        const T v = src.at(x, y);
                        uniform = uniform && std::memcmp(&v, &first, sizeof(T)) == 0;
                    }
                if (uniform) {
                    for (int y = t.top; y < t.bottom; ++y)
                        for (int x = t.left; x < t.right; ++x)
                            dst.at(x, y) = src.at(ts.left, ts.top);
                    continue;
                }
            }
            for (int y = t.top; y < t.bottom; ++y)
                for (int x = t.left; x < t.right; ++x)
                    fn(x, y);
        }
}

template <class T>
void nearestModel(Image<T>& dst, const Image<T>& src, const Rect& d, const Rect& s)
{
    const float sx = float(s.width()) / float(d.width()), sy = float(s.height()) / float(d.height());
    const Rect cs = Rect(0, 0, src.w, src.h).intersected(s);
    modelFrame(dst, src, d, s, [&](int x, int y) {
        const int u = s.left + roundAway((float(x - d.left) + 0.5f) * sx - 0.5f);
        const int v = s.top + roundAway((float(y - d.top) + 0.5f) * sy - 0.5f);
        if (cs.containsPoint(u, v))
            dst.at(x, y) = src.at(u, v);
    });
}

float position(int i, float s) { return std::max(0.0f, (float(i) + 0.5f) * s - 0.5f); }

// Where the source rectangle reaches past the channel, an element whose
// upper tap row lies outside the channel's part of it, or neither of whose
// tap columns does, keeps its value; every other tap is clamped to the
// channel.
template <class T>
void bilinearModel(Image<T>& dst, const Image<T>& src, const Rect& d, const Rect& s)
{
    const float scx = float(s.width()) / float(d.width()), scy = float(s.height()) / float(d.height());
    const Rect cs = Rect(0, 0, src.w, src.h).intersected(s);
    modelFrame(dst, src, d, s, [&](int x, int y) {
        const float px = position(x - d.left, scx), py = position(y - d.top, scy);
        const int ix = int(px), iy = int(py);
        const float f = px - float(ix), g = py - float(iy);
        const std::int64_t sx = std::int64_t(s.left) + ix, sy = std::int64_t(s.top) + iy;
        if (sy < cs.top || sy >= cs.bottom || sx + 1 < cs.left || sx >= cs.right)
            return;
        const int c0 = clampi(sx, 0, src.w - 1), c1 = clampi(sx + 1, 0, src.w - 1);
        const int r0 = clampi(sy, 0, src.h - 1), r1 = clampi(sy + 1, 0, src.h - 1);
        const float w00 = (1 - g) * (1 - f), w01 = (1 - g) * f, w10 = g * (1 - f), w11 = g * f;
        float v;
        if (std::is_same<T, double>::value) {
            double a = double(w00) * double(src.at(c0, r0)) + double(w01) * double(src.at(c1, r0));
            a = a + double(w10) * double(src.at(c0, r1));
            a = a + double(w11) * double(src.at(c1, r1));
            v = float(a);
        } else {
            v = w00 * float(src.at(c0, r0)) + w01 * float(src.at(c1, r0));
            v = v + w10 * float(src.at(c0, r1));
            v = v + w11 * float(src.at(c1, r1));
        }
        dst.at(x, y) = storeModel<T>(v);
    });
}

void cubicWeights(float t, float w[4])
{
    auto outer = [](float a) { return (((a - 5.0f) * -0.75f) * a - 6.0f) * a + 3.0f; };
    auto inner = [](float a) { return a * ((((1.25f * a) + 0.75f) - 3.0f) * a) + 1.0f; };
    w[0] = outer(1.0f + t);
    w[1] = inner(t);
    w[2] = inner(1.0f - t);
    w[3] = outer(2.0f - t);
}

// Past the channel, an element whose anchor lies outside the channel's part
// of the source rectangle keeps its value.
template <class T>
void bicubicModel(Image<T>& dst, const Image<T>& src, const Rect& d, const Rect& s)
{
    const float scx = float(s.width()) / float(d.width()), scy = float(s.height()) / float(d.height());
    const Rect cs = Rect(0, 0, src.w, src.h).intersected(s);
    modelFrame(dst, src, d, s, [&](int x, int y) {
        const float px = position(x - d.left, scx), py = position(y - d.top, scy);
        const int ix = int(px), iy = int(py);
        if (!cs.containsPoint(s.left + ix, s.top + iy))
            return;
        float wx[4], wy[4];
        cubicWeights(px - float(ix), wx);
        cubicWeights(py - float(iy), wy);
        float acc = 0.0f;
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j) {
                const T p = src.at(clampi(s.left + ix - 1 + j, 0, src.w - 1), clampi(s.top + iy - 1 + k, 0, src.h - 1));
                if (std::is_same<T, double>::value)
                    acc = float((double(p) * double(wx[j])) * double(wy[k]) + double(acc));
                else
                    acc = (float(p) * wx[j]) * wy[k] + acc;
            }
        dst.at(x, y) = storeModel<T>(acc);
    });
}

template <class T>
using Model = void (*)(Image<T>&, const Image<T>&, const Rect&, const Rect&);

// Random channels, rectangles inside them (any offset, shrinking or
// enlarging), one call, bit-exact against the model. With reach, source
// rectangles may stick out of the channel by up to that much on each side.
template <class T>
void checkAgainstModel(ResampleFn fn, Model<T> model, unsigned seed, int reach = 0)
{
    std::mt19937 rng(seed);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        const int sw = rnd(1, 150), sh = rnd(1, 150), dw = rnd(1, 150), dh = rnd(1, 150);
        auto src = randomChannel<T>(sw, sh, rng);
        auto dst = randomChannel<T>(dw, dh, rng);
        const int sl = rnd(-reach, sw - 1), st = rnd(-reach, sh - 1), dl = rnd(0, dw - 1), dt = rnd(0, dh - 1);
        const Rect s(sl, st, rnd(sl + 1, sw + reach), rnd(st + 1, sh + reach));
        const Rect d(dl, dt, rnd(dl + 1, dw), rnd(dt + 1, dh));
        Image<T> expect = imageOf<T>(*dst);
        model(expect, imageOf<T>(*src), d, s);
        ASSERT_TRUE(fn(*dst, *src, d, s, nullptr));
        ASSERT_TRUE(sameElements(readAll<T>(*dst), expect.px, dw))
            << "source " << sw << "x" << sh << " rect " << s.left << "," << s.top << "," << s.right << ","
            << s.bottom << " into " << dw << "x" << dh << " rect " << d.left << "," << d.top << "," << d.right
            << "," << d.bottom;
    }
}

template <class T>
class ResampleTyped : public ::testing::Test
{
};
using ElementTypes = ::testing::Types<std::uint8_t, std::uint16_t, float, double>;
TYPED_TEST_SUITE(ResampleTyped, ElementTypes);

TYPED_TEST(ResampleTyped, NearestMatchesModel)
{
    checkAgainstModel<TypeParam>(&R::resampleNearest, &nearestModel<TypeParam>, 11);
}

TYPED_TEST(ResampleTyped, BilinearMatchesModel)
{
    checkAgainstModel<TypeParam>(&R::resampleBilinear, &bilinearModel<TypeParam>, 12);
}

TYPED_TEST(ResampleTyped, BicubicMatchesModel)
{
    checkAgainstModel<TypeParam>(&R::resampleBicubic, &bicubicModel<TypeParam>, 13);
}

TYPED_TEST(ResampleTyped, SourcePastTheChannelMatchesModel)
{
    {
        SCOPED_TRACE("nearest");
        checkAgainstModel<TypeParam>(&R::resampleNearest, &nearestModel<TypeParam>, 14, 40);
    }
    {
        SCOPED_TRACE("bilinear");
        checkAgainstModel<TypeParam>(&R::resampleBilinear, &bilinearModel<TypeParam>, 15, 40);
    }
    {
        SCOPED_TRACE("bicubic");
        checkAgainstModel<TypeParam>(&R::resampleBicubic, &bicubicModel<TypeParam>, 16, 40);
    }
}

// 8-bit and float rows go through vector gathers where the processor has
// them: the plain and each vector path against the model, enlarging and
// reducing.
template <class T>
void checkPathsAgainstModel(unsigned seed)
{
    // Plain, SSSE3 and (8-bit) AVX2 rows.
    for (auto [level, wide] : {std::make_pair(0, 0), std::make_pair(-1, 0), std::make_pair(-1, -1)}) {
        setCpuSimdLevelOverride(level);
        setCpuHasAvx2Override(wide);
        checkAgainstModel<T>(&R::resampleBilinear, &bilinearModel<T>, seed);
        checkAgainstModel<T>(&R::resampleBicubic, &bicubicModel<T>, seed + 1);
        for (const Rect& d : {Rect(0, 0, 400, 130), Rect(0, 0, 150, 60), Rect(3, 5, 260, 101)}) {
            std::mt19937 rng(unsigned(d.width()) + seed);
            auto src = randomChannel<T>(200, 100, rng);
            for (auto pair : {std::make_pair(&R::resampleBilinear, &bilinearModel<T>),
                              std::make_pair(&R::resampleBicubic, &bicubicModel<T>)}) {
                auto dst = randomChannel<T>(d.right, d.bottom, rng);
                Image<T> expect = imageOf<T>(*dst);
                pair.second(expect, imageOf<T>(*src), d, Rect(1, 2, 197, 99));
                ASSERT_TRUE(pair.first(*dst, *src, d, Rect(1, 2, 197, 99), nullptr));
                ASSERT_TRUE(sameElements(readAll<T>(*dst), expect.px, d.right)) << level << " " << wide;
            }
        }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
}

// 8-bit nearest rows gather sixteen elements from up to four source windows
// at a time: plain and vector rows against the model, enlarging, reducing
// across source tiles and by factors whose groups need more windows.
TEST(ResampleNearest, EightBitPlainAndVectorRowsMatchModel)
{
    for (int level : {0, -1}) {
        setCpuSimdLevelOverride(level);
        checkAgainstModel<std::uint8_t>(&R::resampleNearest, &nearestModel<std::uint8_t>, 51);
        std::mt19937 rng(52);
        auto src = randomChannel<std::uint8_t>(700, 300, rng);
        for (const Rect& d : {Rect(0, 0, 900, 200), Rect(0, 0, 233, 100), Rect(5, 3, 130, 70), Rect(0, 0, 64, 64),
                              Rect(0, 0, 2000, 90)}) {
            auto dst = randomChannel<std::uint8_t>(d.right, d.bottom, rng);
            Image<std::uint8_t> expect = imageOf<std::uint8_t>(*dst);
            nearestModel<std::uint8_t>(expect, imageOf<std::uint8_t>(*src), d, Rect(3, 1, 690, 299));
            ASSERT_TRUE(R::resampleNearest(*dst, *src, d, Rect(3, 1, 690, 299), nullptr));
            ASSERT_TRUE(sameElements(readAll<std::uint8_t>(*dst), expect.px, d.right)) << level << " " << d.right;
        }
    }
    setCpuSimdLevelOverride(-1);
}

// Rows of every element type gather sixteen bytes at a time from a few
// source windows, or with AVX-512 64 bytes from pairs of 64-byte pieces,
// each source row once for all the destination rows that repeat it: plain,
// SSSE3 and AVX-512 rows against the model on enlargements by whole factors
// (rows repeated), reductions whose groups need more windows or pieces than
// they may take (element by element), tiles that end inside a group or a
// register, and sources past the channel (no gather from the grid).
TYPED_TEST(ResampleTyped, NearestPlainAndVectorRowsMatchModel)
{
    using T = TypeParam;
    struct Case
    {
        Rect d, s;
    };
    const Case cases[] = {
        {Rect(0, 0, 400, 200), Rect(0, 0, 200, 100)},    // 2x
        {Rect(0, 0, 600, 150), Rect(0, 50, 200, 100)},   // 3x
        {Rect(0, 0, 100, 50), Rect(0, 0, 200, 100)},     // 1/2
        {Rect(0, 0, 67, 33), Rect(0, 0, 200, 100)},      // about 1/3
        {Rect(0, 0, 40, 20), Rect(0, 0, 200, 100)},      // 1/5
        {Rect(0, 0, 130, 40), Rect(0, 0, 1100, 100)},    // about 1/8.5
        {Rect(0, 0, 64, 5), Rect(0, 0, 2000, 100)},      // about 1/31
        {Rect(5, 3, 300, 131), Rect(3, 1, 197, 99)},     // uneven, offset
        {Rect(0, 0, 64, 64), Rect(7, 0, 71, 64)},        // a copy across a tile seam
        {Rect(0, 0, 131, 70), Rect(-20, -10, 230, 120)}, // source past the channel
    };
    std::mt19937 rng(53);
    auto src = randomChannel<T>(2000, 100, rng);
    // Plain, SSSE3 and AVX-512 rows.
    for (auto [level, wide] : {std::make_pair(0, 0), std::make_pair(-1, 0), std::make_pair(-1, -1)}) {
        setCpuSimdLevelOverride(level);
        setCpuHasAvx512Override(wide);
        for (const Case& c : cases) {
            auto dst = randomChannel<T>(c.d.right, c.d.bottom, rng);
            Image<T> expect = imageOf<T>(*dst);
            nearestModel<T>(expect, imageOf<T>(*src), c.d, c.s);
            ASSERT_TRUE(R::resampleNearest(*dst, *src, c.d, c.s, nullptr));
            ASSERT_TRUE(sameElements(readAll<T>(*dst), expect.px, c.d.right))
                << "level " << level << " wide " << wide << " into " << c.d.right << "x" << c.d.bottom;
        }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx512Override(-1);
}

TEST(ResampleInterp, EightBitPlainAndVectorPathsMatchModel)
{
    checkPathsAgainstModel<std::uint8_t>(31);
}

TEST(ResampleInterp, FloatPlainAndVectorPathsMatchModel)
{
    checkPathsAgainstModel<float>(41);
}

// 8-bit enlargements convert each source row of a tile once and reuse it;
// strong reductions gather from the source rows directly. Both, on inner
// and border tiles of a channel several tiles wide, per path.
TEST(ResampleInterp, EightBitReusedAndDirectRowsMatchModel)
{
    std::mt19937 rng(61);
    auto src = randomChannel<std::uint8_t>(300, 200, rng);
    const Rect s(0, 0, 300, 200);
    for (auto [level, wide] : {std::make_pair(0, 0), std::make_pair(-1, 0), std::make_pair(-1, -1)}) {
        setCpuSimdLevelOverride(level);
        setCpuHasAvx2Override(wide);
        for (const Rect& d : {Rect(0, 0, 600, 400), Rect(0, 0, 120, 60), Rect(0, 0, 450, 70)})
            for (auto pair : {std::make_pair(&R::resampleBilinear, &bilinearModel<std::uint8_t>),
                              std::make_pair(&R::resampleBicubic, &bicubicModel<std::uint8_t>)}) {
                auto dst = randomChannel<std::uint8_t>(d.right, d.bottom, rng);
                Image<std::uint8_t> expect = imageOf<std::uint8_t>(*dst);
                pair.second(expect, imageOf<std::uint8_t>(*src), d, s);
                ASSERT_TRUE(pair.first(*dst, *src, d, s, nullptr));
                ASSERT_TRUE(sameElements(readAll<std::uint8_t>(*dst), expect.px, d.right))
                    << level << " " << wide << " " << d.right << "x" << d.bottom;
            }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
}

// Float enlargements gather each source row's taps once per tile (with
// AVX2 eight columns from one window where they fit) and make neighbouring
// destination rows that read the same source rows together (sixteen columns
// at a time with AVX-512, tiles whose column groups are no multiple of four
// ending in the narrower rows): exact and uneven factors, an offset source,
// per path against the model.
TEST(ResampleInterp, FloatEnlargementsMatchModel)
{
    std::mt19937 rng(81);
    auto src = randomChannel<float>(300, 200, rng);
    const struct
    {
        Rect s, d;
    } cases[] = {
        {Rect(0, 0, 300, 200), Rect(0, 0, 600, 400)},
        {Rect(0, 0, 300, 200), Rect(0, 0, 1200, 260)},
        {Rect(5, 3, 101, 67), Rect(7, 0, 300, 211)},
    };
    const struct
    {
        int level, wide, wider;
    } paths[] = {{0, 0, 0}, {-1, 0, 0}, {-1, -1, 0}, {-1, -1, -1}};
    for (auto [level, wide, wider] : paths) {
        setCpuSimdLevelOverride(level);
        setCpuHasAvx2Override(wide);
        setCpuHasAvx512Override(wider);
        for (const auto& c : cases)
            for (auto pair : {std::make_pair(&R::resampleBilinear, &bilinearModel<float>),
                              std::make_pair(&R::resampleBicubic, &bicubicModel<float>)}) {
                auto dst = randomChannel<float>(c.d.right, c.d.bottom, rng);
                Image<float> expect = imageOf<float>(*dst);
                pair.second(expect, imageOf<float>(*src), c.d, c.s);
                ASSERT_TRUE(pair.first(*dst, *src, c.d, c.s, nullptr));
                ASSERT_TRUE(sameElements(readAll<float>(*dst), expect.px, c.d.right))
                    << level << " " << wide << " " << wider << " " << c.d.right << "x" << c.d.bottom;
            }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
    setCpuHasAvx512Override(-1);
}

// Bicubic enlargements of 8-bit and float channels per path (plain, SSSE3,
// AVX2, AVX-512) against the model: exact and uneven factors (599 / 300
// gives neighbouring tiles taps in the same places with other weights;
// 330 / 300 spreads sixteen columns' taps over more than sixteen elements),
// tiles whose column groups are no multiple of four, sixteen, eight or four
// columns, inner groups of border tiles, a source reaching past the channel
// and sums beyond the element range (random sources overshoot).
template <class T>
void checkBicubicEnlargementPaths(unsigned seed)
{
    std::mt19937 rng(seed);
    auto src = randomChannel<T>(300, 200, rng);
    const struct
    {
        Rect s, d;
    } cases[] = {
        {Rect(0, 0, 300, 200), Rect(0, 0, 600, 400)},   {Rect(0, 0, 100, 60), Rect(0, 0, 300, 180)},
        {Rect(0, 0, 300, 200), Rect(0, 0, 513, 341)},   {Rect(5, 3, 101, 67), Rect(7, 0, 300, 211)},
        {Rect(-6, -4, 150, 90), Rect(0, 0, 312, 188)},  {Rect(33, 17, 65, 49), Rect(0, 0, 256, 256)},
        {Rect(0, 0, 300, 200), Rect(0, 0, 1200, 90)},   {Rect(250, 150, 300, 200), Rect(3, 2, 103, 102)},
        {Rect(0, 0, 300, 200), Rect(0, 0, 599, 130)},   {Rect(0, 0, 300, 200), Rect(0, 0, 330, 220)},
    };
    const struct
    {
        int level, wide, wider;
    } paths[] = {{0, 0, 0}, {-1, 0, 0}, {-1, -1, 0}, {-1, -1, -1}};
    for (auto [level, wide, wider] : paths) {
        setCpuSimdLevelOverride(level);
        setCpuHasAvx2Override(wide);
        setCpuHasAvx512Override(wider);
        for (const auto& c : cases) {
            auto dst = randomChannel<T>(c.d.right, c.d.bottom, rng);
            Image<T> expect = imageOf<T>(*dst);
            bicubicModel<T>(expect, imageOf<T>(*src), c.d, c.s);
            ASSERT_TRUE(R::resampleBicubic(*dst, *src, c.d, c.s, nullptr));
            ASSERT_TRUE(sameElements(readAll<T>(*dst), expect.px, c.d.right))
                << level << " " << wide << " " << wider << " " << c.s.width() << "x" << c.s.height() << " -> "
                << c.d.width() << "x" << c.d.height();
        }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
    setCpuHasAvx512Override(-1);
}

TEST(ResampleInterp, EightBitBicubicEnlargementsMatchModelPerPath)
{
    checkBicubicEnlargementPaths<std::uint8_t>(91);
}

TEST(ResampleInterp, FloatBicubicEnlargementsMatchModelPerPath)
{
    checkBicubicEnlargementPaths<float>(92);
}

// Enlargements by 8/s (2x, 4x, 8/3, 8/5, 8/7) repeat their column taps and
// fractions every eight columns and read the source rows in place, with
// windows that straddle tile seams put together; the columns after the last
// eight, those at the source's right edge among them, take the plain rule.
// Other factors, tiles at the left border and strong reductions down take
// the other rows. Per path against the model: every source offset against
// the tile seams, offset and part destination tiles, rows kept, halved and
// quartered, and sources reaching past the channel on either side.
TEST(ResampleInterp, FloatRepeatingColumnPhasesMatchModel)
{
    std::mt19937 rng(91);
    auto src = randomChannel<float>(300, 260, rng);
    struct Case
    {
        Rect s, d;
        int width = 0; // of the destination channel where it cuts d (the last tile's columns then end inside a group)
    };
    std::vector<Case> cases = {
        {Rect(0, 0, 150, 100), Rect(-5, -3, 295, 197), 190}, {Rect(0, 0, 120, 80), Rect(0, 0, 480, 320), 250},
        // The last column's right tap is the first in the next source tile column.
        {Rect(3, 0, 153, 100), Rect(0, 0, 300, 200), 122},
        {Rect(0, 0, 96, 60), Rect(0, 0, 256, 160)},     {Rect(3, 1, 163, 101), Rect(0, 0, 256, 160)},
        {Rect(9, 4, 233, 154), Rect(0, 0, 256, 171)},   {Rect(0, 0, 150, 100), Rect(5, 2, 305, 202)},
        {Rect(0, 0, 75, 50), Rect(0, 0, 300, 200)},     {Rect(0, 0, 150, 260), Rect(0, 0, 300, 130)},
        {Rect(0, 0, 150, 260), Rect(0, 0, 300, 65)},    {Rect(-10, -6, 160, 106), Rect(0, 0, 340, 224)},
        {Rect(180, 10, 320, 80), Rect(0, 0, 280, 140)}, {Rect(236, 0, 300, 100), Rect(0, 0, 256, 400)},
        {Rect(0, 0, 100, 66), Rect(0, 0, 300, 198)},    {Rect(0, 0, 200, 100), Rect(0, 0, 300, 150)},
        {Rect(0, 0, 300, 200), Rect(0, 0, 300, 200)},   {Rect(0, 0, 300, 200), Rect(0, 0, 150, 100)},
    };
    // 2x from every source offset within eight of a tile seam.
    for (int k = 0; k < 8; ++k)
        cases.push_back({Rect(56 + k, k, 56 + k + 120, k + 40), Rect(k % 3, 0, k % 3 + 240, 80)});
    const struct
    {
        int level, wide;
    } paths[] = {{0, 0}, {-1, 0}, {-1, -1}};
    for (auto [level, wide] : paths) {
        setCpuSimdLevelOverride(level);
        setCpuHasAvx2Override(wide);
        for (const Case& c : cases) {
            const int width = c.width ? c.width : c.d.right;
            auto dst = randomChannel<float>(width, c.d.bottom, rng);
            Image<float> expect = imageOf<float>(*dst);
            bilinearModel<float>(expect, imageOf<float>(*src), c.d, c.s);
            ASSERT_TRUE(R::resampleBilinear(*dst, *src, c.d, c.s, nullptr));
            ASSERT_TRUE(sameElements(readAll<float>(*dst), expect.px, width))
                << level << " " << wide << " " << c.s.left << "," << c.s.top << " " << c.s.width() << "x"
                << c.s.height() << " -> " << c.d.left << "," << c.d.top << " " << c.d.width() << "x" << c.d.height();
        }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
}

// Factors whose tap fractions are multiples of a power of two (2x, 0.5x,
// 4x, 8x, equal sizes, mixed per axis) take exact integer rows on 8-bit
// tiles, reading source rows in place across tile seams: each path against
// the plain one, and the plain one against the model (a source rectangle
// that reaches past the channel and an offset destination among the
// cases).
TEST(ResampleInterp, EightBitPowerOfTwoFactorsMatchPlainRows)
{
    std::mt19937 rng(71);
    auto src = randomChannel<std::uint8_t>(300, 200, rng);
    const struct
    {
        Rect s, d;
        int dstWidth = 0; // narrower than d.right: d's right tiles clipped
    } cases[] = {
        {Rect(0, 0, 300, 200), Rect(0, 0, 600, 400)},    {Rect(0, 0, 300, 200), Rect(0, 0, 150, 100)},
        {Rect(0, 0, 300, 200), Rect(0, 0, 1200, 50)},    {Rect(1, 2, 129, 66), Rect(3, 5, 259, 37)},
        {Rect(17, 9, 57, 39), Rect(0, 0, 320, 240)},     {Rect(0, 0, 300, 200), Rect(0, 0, 300, 200)},
        {Rect(-10, -6, 310, 206), Rect(-20, 4, 620, 168)}, {Rect(61, 3, 189, 131), Rect(0, 0, 64, 512)},
        // Halving across: source pairs read in place, from a start on a
        // tile boundary, on 16 but not 32, on neither (windows across tile
        // seams), into part tiles, with rows halved, kept or enlarged.
        {Rect(16, 0, 272, 200), Rect(0, 0, 128, 100)},   {Rect(37, 5, 293, 197), Rect(0, 0, 128, 96)},
        {Rect(0, 0, 300, 200), Rect(5, 3, 155, 103)},    {Rect(0, 0, 256, 40), Rect(0, 0, 128, 160)},
        {Rect(3, 0, 259, 6), Rect(0, 0, 128, 192)},      {Rect(64, 0, 192, 200), Rect(0, 0, 64, 200)},
        // Doubling across: whole source rows per phase, read in place or put
        // together across a tile seam (the seam's far side past the tiles
        // read), tiles starting on either phase, part tiles of odd width,
        // with rows doubled, halved or enlarged eightfold.
        {Rect(20, 0, 148, 100), Rect(0, 0, 256, 200)},   {Rect(40, 0, 100, 32), Rect(60, 0, 180, 64), 100},
        {Rect(20, 0, 148, 100), Rect(0, 0, 256, 200), 221},
        {Rect(7, 3, 150, 90), Rect(-9, -4, 277, 170)},   {Rect(20, 0, 148, 200), Rect(0, 0, 256, 100)},
        {Rect(20, 10, 148, 40), Rect(1, 0, 257, 240)},
        // Four times across, the same ways (four phases).
        {Rect(20, 10, 84, 42), Rect(0, 0, 256, 128)},    {Rect(7, 3, 70, 50), Rect(-9, -4, 243, 184)},
        {Rect(20, 10, 84, 42), Rect(0, 0, 256, 128), 237}, {Rect(20, 0, 84, 100), Rect(0, 0, 256, 200)},
        // Not in phases although close: eight times across, doubling down
        // only, and a factor just off two.
        {Rect(20, 0, 52, 100), Rect(0, 0, 256, 200)},    {Rect(20, 0, 276, 100), Rect(0, 0, 256, 200)},
        {Rect(0, 0, 150, 100), Rect(0, 0, 301, 200)},
    };
    for (const auto& c : cases) {
        auto dst = randomChannel<std::uint8_t>(c.dstWidth ? c.dstWidth : std::max(1, c.d.right),
                                               std::max(1, c.d.bottom), rng);
        const std::vector<std::uint8_t> before = readAll<std::uint8_t>(*dst);
        std::vector<std::uint8_t> plain;
        for (auto [level, wide] : {std::make_pair(0, 0), std::make_pair(-1, 0), std::make_pair(-1, -1)}) {
            setCpuSimdLevelOverride(level);
            setCpuHasAvx2Override(wide);
            setData(*dst, dst->rect(), before.data(), std::uint32_t(dst->width()));
            ASSERT_TRUE(R::resampleBilinear(*dst, *src, c.d, c.s, nullptr));
            const std::vector<std::uint8_t> got = readAll<std::uint8_t>(*dst);
            if (level == 0)
                plain = got;
            const std::string what = std::to_string(c.s.width()) + "x" + std::to_string(c.s.height()) + " -> " +
                                     std::to_string(c.d.width()) + "x" + std::to_string(c.d.height());
            ASSERT_TRUE(sameElements(got, plain, dst->width())) << level << " " << wide << " " << what;
            if (level == 0) {
                Image<std::uint8_t> expect{dst->width(), dst->height(), before};
                bilinearModel<std::uint8_t>(expect, imageOf<std::uint8_t>(*src), c.d, c.s);
                ASSERT_TRUE(sameElements(got, expect.px, dst->width())) << what;
            }
        }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
}

// Halving across from a source start on a tile boundary reads whole source
// tile rows (the AVX-512 form where the processor has it): every path
// against the model, with full and part destination tiles (more and fewer
// than 32 columns left), pair rows on both sides of a source tile seam,
// rows halved, kept, enlarged and reduced fourfold, and a destination
// channel that cuts the last tile.
TEST(ResampleInterp, EightBitHalvingFromTileBoundaryMatchesModelPerPath)
{
    std::mt19937 rng(73);
    auto src = randomChannel<std::uint8_t>(520, 330, rng);
    const struct
    {
        Rect s, d;
        int dstWidth = 0; // narrower than d.right: d's right tiles clipped
    } cases[] = {
        {Rect(0, 0, 512, 320), Rect(0, 0, 256, 160)},   {Rect(64, 0, 448, 300), Rect(5, 3, 197, 153)},
        {Rect(128, 0, 320, 300), Rect(40, 0, 136, 150)}, {Rect(0, 5, 512, 325), Rect(0, 0, 256, 160)},
        {Rect(0, 0, 384, 100), Rect(0, 0, 192, 100)},   {Rect(64, 0, 320, 40), Rect(0, 0, 128, 160)},
        {Rect(0, 0, 512, 320), Rect(0, 0, 256, 80)},    {Rect(0, 0, 512, 320), Rect(0, 0, 256, 160), 229},
        {Rect(0, 3, 256, 330), Rect(64, 1, 192, 164)},
    };
    const struct
    {
        int level, wide, wider;
    } paths[] = {{0, 0, 0}, {-1, 0, 0}, {-1, -1, 0}, {-1, -1, -1}};
    for (auto [level, wide, wider] : paths) {
        setCpuSimdLevelOverride(level);
        setCpuHasAvx2Override(wide);
        setCpuHasAvx512Override(wider);
        for (const auto& c : cases) {
            const int width = c.dstWidth ? c.dstWidth : c.d.right;
            auto dst = randomChannel<std::uint8_t>(width, c.d.bottom, rng);
            Image<std::uint8_t> expect = imageOf<std::uint8_t>(*dst);
            bilinearModel<std::uint8_t>(expect, imageOf<std::uint8_t>(*src), c.d, c.s);
            ASSERT_TRUE(R::resampleBilinear(*dst, *src, c.d, c.s, nullptr));
            ASSERT_TRUE(sameElements(readAll<std::uint8_t>(*dst), expect.px, width))
                << level << " " << wide << " " << wider << " " << c.s.left << "," << c.s.top << " "
                << c.s.width() << "x" << c.s.height() << " -> " << c.d.left << "," << c.d.top << " "
                << c.d.width() << "x" << c.d.height();
        }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
    setCpuHasAvx512Override(-1);
}

// The source tiles are read as they were when the resampler took them,
// also where writing the destination copies them first: a destination that
// shares its tiles with the source (a copy of it), one that is the source
// channel itself with the written part away from the part read, and a
// source whose tiles have not settled whether they are uniform (a flat
// area written through setData). Each against the model of the source as
// it was, on the plain and the vector paths.
TEST(ResampleInterp, SourceTilesSharedWithTheDestinationReadAsTheyWere)
{
    std::mt19937 rng(75);
    for (int level : {0, -1}) {
        setCpuSimdLevelOverride(level);
        auto src = randomChannel<std::uint8_t>(512, 384, rng);
        std::vector<std::uint8_t> flat(std::size_t(128) * 128, 90);
        setData(*src, Rect(128, 128, 256, 256), flat.data(), 128);
        const Image<std::uint8_t> before = imageOf<std::uint8_t>(*src);

        auto copy = makeRef<DataChannel>(*src);
        Image<std::uint8_t> expect = imageOf<std::uint8_t>(*copy);
        bilinearModel<std::uint8_t>(expect, before, Rect(0, 0, 256, 192), src->rect());
        ASSERT_TRUE(R::resampleBilinear(*copy, *src, Rect(0, 0, 256, 192), src->rect(), nullptr));
        EXPECT_TRUE(sameElements(readAll<std::uint8_t>(*copy), expect.px, 512)) << level;
        EXPECT_TRUE(sameElements(readAll<std::uint8_t>(*src), before.px, 512)) << level;

        expect = before;
        bilinearModel<std::uint8_t>(expect, before, Rect(256, 192, 384, 288), Rect(0, 0, 256, 192));
        ASSERT_TRUE(R::resampleBilinear(*src, *src, Rect(256, 192, 384, 288), Rect(0, 0, 256, 192), nullptr));
        EXPECT_TRUE(sameElements(readAll<std::uint8_t>(*src), expect.px, 512)) << level;
    }
    setCpuSimdLevelOverride(-1);
}

// Equal sizes copy every element and a constant channel stays constant,
// for all four rectangle resamplers (the constant one also large enough to span
// several tiles and take the uniform shortcut).
TYPED_TEST(ResampleTyped, IdentityAndConstant)
{
    using T = TypeParam;
    std::mt19937 rng(5);
    const T constant = std::is_floating_point<T>::value ? T(0.375) : T(77);
    for (ResampleFn fn : {&R::resampleNearest, &R::resampleBilinear, &R::resampleBicubic, &R::resampleBlockAverage}) {
        auto src = makeChannel<T>(150, 90, [&](int x, int y) {
            // A source rectangle at (10, 20) of random values in 0..1; doubles
            // come out rounded to single precision, so give them floats.
            return (x >= 10 && y >= 20) ? T(float(randomValue<T>(rng))) : T(0);
        });
        auto dst = makeRef<DataChannel>(140, 70, typeOf<T>());
        ASSERT_TRUE(fn(*dst, *src, Rect(0, 0, 140, 70), Rect(10, 20, 150, 90), nullptr));
        EXPECT_TRUE(sameElements(readAll<T>(*dst), readRect<T>(*src, Rect(10, 20, 150, 90)), 140));

        auto flat = makeChannel<T>(200, 130, [&](int, int) { return constant; });
        for (const Rect& d : {Rect(0, 0, 61, 33), Rect(0, 0, 300, 290)}) {
            auto out = makeRef<DataChannel>(d.width(), d.height(), typeOf<T>());
            ASSERT_TRUE(fn(*out, *flat, d, flat->rect(), nullptr));
            T v;
            EXPECT_TRUE(out->isUniform(&v));
            EXPECT_EQ(v, constant);
        }
    }
}

TEST(ResampleNearest, TellingMappings)
{
    struct Case
    {
        int from, to;
        std::vector<std::uint8_t> expect;
    } cases[] = {{8, 4, {1, 3, 5, 7}}, {9, 3, {1, 4, 7}}, {3, 6, {0, 0, 1, 1, 2, 2}}};
    for (const Case& c : cases) {
        auto src = makeChannel<std::uint8_t>(c.from, 1, [](int x, int) { return std::uint8_t(x); });
        auto dst = makeRef<DataChannel>(c.to, 1, ElemU8);
        ASSERT_TRUE(R::resampleNearest(*dst, *src, dst->rect(), src->rect(), nullptr));
        EXPECT_EQ(readAll<std::uint8_t>(*dst), c.expect) << c.from << " into " << c.to;
    }
}

// Offsets times widths beyond 32 bits: 70000 columns from 40000.
TEST(ResampleNearest, WideRowsUse64BitPositions)
{
    auto src = makeChannel<std::uint8_t>(40000, 1, [](int x, int) { return std::uint8_t(x * 7 + (x >> 8)); });
    auto dst = makeRef<DataChannel>(70000, 1, ElemU8);
    Image<std::uint8_t> expect = imageOf<std::uint8_t>(*dst);
    nearestModel(expect, imageOf<std::uint8_t>(*src), dst->rect(), src->rect());
    ASSERT_TRUE(R::resampleNearest(*dst, *src, dst->rect(), src->rect(), nullptr));
    EXPECT_TRUE(sameElements(readAll<std::uint8_t>(*dst), expect.px, 70000));
}

TEST(ResampleNearest, SourceBeyondEdgeKeepsDestination)
{
    auto src = makeChannel<std::uint8_t>(20, 4, [](int x, int y) { return std::uint8_t(x + 10 * y); });
    auto dst = makeChannel<std::uint8_t>(30, 4, [](int, int) { return std::uint8_t(200); });
    // 10 columns of the source rectangle lie beyond the channel's right edge.
    ASSERT_TRUE(R::resampleNearest(*dst, *src, Rect(0, 0, 30, 4), Rect(0, 0, 30, 4), nullptr));
    for (int x = 0; x < 30; ++x)
        EXPECT_EQ(at<std::uint8_t>(*dst, x, 2), x < 20 ? x + 20 : 200) << x;
}

TEST(ResampleNearest, ProgressCountsClippedAreaAndCancels)
{
    auto src = makeChannel<std::uint8_t>(200, 200, [](int x, int y) { return std::uint8_t(x ^ y); });
    auto dst = makeRef<DataChannel>(150, 100, ElemU8);
    CountingProgress p;
    ASSERT_TRUE(R::resampleNearest(*dst, *src, Rect(-20, 0, 300, 300), src->rect(), &p));
    EXPECT_EQ(p.units, 150 * 100);

    // Cancelled before the call: the first tile is written, then false.
    auto out = makeChannel<std::uint8_t>(128, 64, [](int, int) { return std::uint8_t(9); });
    CountingProgress c;
    c.setCanceled(true);
    const int depth = c.stageDepth();
    EXPECT_FALSE(R::resampleNearest(*out, *src, out->rect(), Rect(0, 0, 128, 64), &c));
    EXPECT_EQ(c.stageDepth(), depth);
    EXPECT_EQ(at<std::uint8_t>(*out, 5, 7), std::uint8_t(5 ^ 7));
    EXPECT_EQ(at<std::uint8_t>(*out, 70, 7), 9);
}

// Rejected types, empty, inverted and huge rectangles: false or nothing
// written, never a crash.
TEST(ResampleFrame, BadArgumentsAreHarmless)
{
    auto raw = makeRef<DataChannel>(10, 10, 3);
    auto rawDst = makeRef<DataChannel>(10, 10, 3);
    auto src = makeChannel<std::uint8_t>(40, 40, [](int x, int y) { return std::uint8_t(x * 3 + y); });
    for (ResampleFn fn : {&R::resampleNearest, &R::resampleBilinear, &R::resampleBicubic, &R::resampleBlockAverage}) {
        CountingProgress p;
        EXPECT_FALSE(fn(*rawDst, *raw, Rect(0, 0, 5, 5), Rect(0, 0, 10, 10), &p));
        EXPECT_EQ(p.stageDepth(), 0);
        auto dst = makeChannel<std::uint8_t>(40, 40, [](int, int) { return std::uint8_t(1); });
        const Rect bad[][2] = {
            {Rect(0, 0, 0, 10), Rect(0, 0, 40, 40)},     {Rect(10, 10, 0, 0), Rect(0, 0, 40, 40)},
            {Rect(0, 0, -5, 20), Rect(0, 0, 40, 40)},    {Rect(0, 0, 40, 40), Rect(30, 30, 10, 10)},
            {Rect(0, 0, 40, 40), Rect(0, 0, 0, 0)},      {Rect(50, 50, 90, 90), Rect(0, 0, 40, 40)},
            {Rect(0, 0, 40, 40), Rect(100, 100, 140, 140)},
        };
        // Nothing to do is no failure: true, and nothing written.
        for (const auto& r : bad) {
            EXPECT_TRUE(fn(*dst, *src, r[0], r[1], nullptr));
            EXPECT_TRUE(dst->isUniform());
            EXPECT_EQ(at<std::uint8_t>(*dst, 20, 20), 1);
        }
        // Rectangles whose offset-times-width products leave 32 bits: the
        // walk finishes and writes only values the source holds.
        std::set<int> sourceValues{1};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                sourceValues.insert(x * 3 + y);
        const bool copies = fn == &R::resampleNearest;
        for (const auto& r : {std::array<Rect, 2>{Rect(-2000000000, 0, 2000000000, 40), Rect(0, 0, 40, 40)},
                              std::array<Rect, 2>{Rect(0, 0, 40, 40), Rect(-2000000000, -5, 2000000000, 45)}}) {
            EXPECT_TRUE(fn(*dst, *src, r[0], r[1], nullptr));
            if (copies) {
                for (std::uint8_t v : readAll<std::uint8_t>(*dst))
                    ASSERT_TRUE(sourceValues.count(v)) << int(v);
            }
        }
    }
}

TEST(ResampleBilinear, TwoByTwoIntoFourByFour)
{
    auto src = makeChannel<std::uint8_t>(2, 2, [](int x, int y) { return std::uint8_t(100 * (x + y)); });
    auto dst = makeRef<DataChannel>(4, 4, ElemU8);
    ASSERT_TRUE(R::resampleBilinear(*dst, *src, dst->rect(), src->rect(), nullptr));
    const std::vector<std::uint8_t> expect = {0,  25,  75,  100, 25,  50,  100, 125,
                                              75, 100, 150, 175, 100, 125, 175, 200};
    EXPECT_EQ(readAll<std::uint8_t>(*dst), expect);

    // Inside a larger channel the last row and column mix in the pixels
    // beyond the rectangle with weight 0.25.
    auto big = makeChannel<std::uint8_t>(3, 3, [](int x, int y) { return std::uint8_t(x < 2 && y < 2 ? 100 * (x + y) : 240); });
    ASSERT_TRUE(R::resampleBilinear(*dst, *big, dst->rect(), Rect(0, 0, 2, 2), nullptr));
    EXPECT_EQ(at<std::uint8_t>(*dst, 3, 0), std::uint8_t(std::lround(0.75 * 100 + 0.25 * 240)));
}

// A source rectangle two elements past the channel's top left corner, at
// equal sizes: rows whose upper tap lies above the channel keep their
// values; of the other rows, the column whose taps both lie left of the
// channel keeps its value and the one whose right tap lies in it samples
// the border column.
TEST(ResampleBilinear, SourcePastTheChannelKeepsOrRepeatsTheBorder)
{
    auto src = makeChannel<std::uint8_t>(4, 4, [](int x, int y) { return std::uint8_t(x + 10 * y); });
    auto dst = makeChannel<std::uint8_t>(4, 4, [](int, int) { return std::uint8_t(200); });
    ASSERT_TRUE(R::resampleBilinear(*dst, *src, dst->rect(), Rect(-2, -2, 2, 2), nullptr));
    const std::vector<std::uint8_t> expect = {200, 200, 200, 200, 200, 200, 200, 200,
                                              200, 0,   0,   1,   200, 10,  10,  11};
    EXPECT_EQ(readAll<std::uint8_t>(*dst), expect);
}

TEST(ResampleBilinear, FloatsAboveOneAreClampedDoublesRounded)
{
    auto f = makeChannel<float>(3, 1, [](int x, int) { return x == 1 ? 1.5f : 0.25f; });
    auto fo = makeRef<DataChannel>(3, 1, ElemF32);
    ASSERT_TRUE(R::resampleBilinear(*fo, *f, fo->rect(), f->rect(), nullptr));
    EXPECT_EQ(readAll<float>(*fo), (std::vector<float>{0.25f, 1.0f, 0.25f}));

    auto d = makeChannel<double>(2, 1, [](int x, int) { return x ? 0.1 : 0.3; });
    auto dout = makeRef<DataChannel>(2, 1, ElemF64);
    ASSERT_TRUE(R::resampleBicubic(*dout, *d, dout->rect(), d->rect(), nullptr));
    EXPECT_EQ(readAll<double>(*dout), (std::vector<double>{double(0.3f), double(0.1f)}));
}

TEST(ResampleBicubic, StepEdgeEnlargedTwice)
{
    auto src = makeChannel<std::uint8_t>(4, 1, [](int x, int) { return std::uint8_t(x < 2 ? 0 : 255); });
    auto dst = makeRef<DataChannel>(8, 1, ElemU8);
    ASSERT_TRUE(R::resampleBicubic(*dst, *src, dst->rect(), src->rect(), nullptr));
    EXPECT_EQ(readAll<std::uint8_t>(*dst), (std::vector<std::uint8_t>{0, 0, 0, 58, 197, 255, 255, 255}));
}

// The lane types the row kernels are written over: every width must give
// each lane what the plain lane gives, bit for bit, including the NaN and
// signed-zero cases the clamps and minima decide by operand order.
const float kLaneA[16] = {0.5f, -0.0f, 0.0f, 1.0f, 1.5f, -2.0f, NAN, INFINITY,
                          1e-45f, 3.0f, -1.0f, 0.25f, NAN, 2.0f, -INFINITY, 0.75f};
const float kLaneB[16] = {0.25f, 0.0f, -0.0f, NAN, 3.0f, 2.0f, 1.0f, 4.0f,
                          0.5f, NAN, -1.0f, 0.0f, 2.0f, INFINITY, 1.0f, 3.0f};
constexpr int kFloatOps = 6;

// The lane templates are inlined into entries of their own target.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

template <class L>
inline void floatLaneOps(float* out)
{
    for (int i = 0; i < 16; i += L::kLanes) {
        const auto a = L::load(kLaneA + i), b = L::load(kLaneB + i);
        L::store(out + i, L::add(a, b));
        L::store(out + 16 + i, L::mul(a, b));
        L::store(out + 32 + i, L::div(a, b));
        L::store(out + 48 + i, L::clampUnit(a));
        L::store(out + 64 + i, L::min(a, b));
        L::store(out + 80 + i, L::max(a, b));
    }
}

// Bytes 0..2 * kBytes - 1 in windows a, b: the pair sums with weights 1 and
// 2 packed back in element order, then the first `count` stored.
template <class L>
inline void byteLaneOps(const std::uint8_t* src, std::uint8_t* out, int count)
{
    const auto w = L::splat16(std::int16_t(1 | (2 << 8)));
    const auto a = L::pairSums(L::loadBytes(src), w), b = L::pairSums(L::loadBytes(src + L::kBytes), w);
    L::storeBytes(out, L::packBytes(a, b));
    L::storeFirstBytes(out + L::kBytes, L::packBytes(a, b), count);
}

#if defined(ZELTO_REGION_LANES)
__attribute__((target("sse2,ssse3"), flatten)) void byteLanes16(const std::uint8_t* s, std::uint8_t* o, int n)
{
    byteLaneOps<Lanes::U8x16>(s, o, n);
}
#endif
#if defined(ZELTO_WIDE_LANES)
__attribute__((target("avx2"), flatten)) void floatLanes8(float* out) { floatLaneOps<Lanes::F32x8>(out); }
__attribute__((target("avx512f,avx512bw,avx512vl"), flatten)) void floatLanes16(float* out)
{
    floatLaneOps<Lanes::F32x16>(out);
}
__attribute__((target("avx2"), flatten)) void byteLanes32(const std::uint8_t* s, std::uint8_t* o, int n)
{
    byteLaneOps<Lanes::U8x32>(s, o, n);
}
__attribute__((target("avx512f,avx512bw,avx512vl"), flatten)) void byteLanes64(const std::uint8_t* s,
                                                                            std::uint8_t* o, int n)
{
    byteLaneOps<Lanes::U8x64>(s, o, n);
}
#endif
#pragma GCC diagnostic pop

TEST(RegionLanes, FloatWidthsMatchThePlainLaneBitForBit)
{
    float plain[16 * kFloatOps];
    floatLaneOps<Lanes::F32x1>(plain);
    // The clamp's NaN and signed-zero cases, as the kernels' stores rely on.
    EXPECT_EQ(plain[48 + 6], 1.0f);
    EXPECT_TRUE(std::signbit(plain[48 + 1]));
    EXPECT_EQ(plain[48 + 5], 0.0f);
    std::vector<std::pair<const char*, void (*)(float*)>> widths;
#if defined(ZELTO_REGION_LANES)
    widths.push_back({"4", [](float* o) { floatLaneOps<Lanes::F32x4>(o); }});
#endif
#if defined(ZELTO_WIDE_LANES)
    if (detectedAvx2())
        widths.push_back({"8", &floatLanes8});
    if (cpuHasAvx512())
        widths.push_back({"16", &floatLanes16});
#endif
    for (const auto& [name, run] : widths) {
        float got[16 * kFloatOps];
        run(got);
        for (int k = 0; k < 16 * kFloatOps; ++k)
            EXPECT_EQ(std::memcmp(&got[k], &plain[k], sizeof(float)), 0)
                << name << " lanes, op " << k / 16 << ", lane " << k % 16 << ": " << got[k] << " vs " << plain[k];
    }
}

TEST(RegionLanes, BytePairsComeOutInElementOrderAndStopAtTheCount)
{
    using ByteFn = void (*)(const std::uint8_t*, std::uint8_t*, int);
    std::vector<std::pair<int, ByteFn>> widths;
#if defined(ZELTO_REGION_LANES)
    if (cpuSimdLevel() > 0)
        widths.push_back({16, &byteLanes16});
#endif
#if defined(ZELTO_WIDE_LANES)
    if (detectedAvx2())
        widths.push_back({32, &byteLanes32});
    if (cpuHasAvx512())
        widths.push_back({64, &byteLanes64});
#endif
    for (const auto& [bytes, run] : widths) {
        std::vector<std::uint8_t> src(std::size_t(2 * bytes));
        for (int i = 0; i < 2 * bytes; ++i)
            src[std::size_t(i)] = std::uint8_t(i * 37 + 11); // some pair sums pass 255
        for (const int count : {1, bytes / 2 + 1, bytes - 1}) {
            std::vector<std::uint8_t> out(std::size_t(3 * bytes), 0xA5);
            run(src.data(), out.data(), count);
            for (int i = 0; i < bytes; ++i) {
                const int want = std::min(255, src[std::size_t(2 * i)] + 2 * src[std::size_t(2 * i + 1)]);
                ASSERT_EQ(out[std::size_t(i)], want) << bytes << " bytes, result " << i;
                const int part = i < count ? want : 0xA5;
                ASSERT_EQ(out[std::size_t(bytes + i)], part) << bytes << " bytes, count " << count << ", byte " << i;
            }
            EXPECT_EQ(out[std::size_t(2 * bytes)], 0xA5);
        }
    }
    if (widths.empty())
        GTEST_SKIP() << "no vector byte lanes on this processor";
}

} // namespace
