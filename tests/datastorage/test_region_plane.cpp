// Premultiplied plane rescale: colours under transparent pixels never bleed,
// the path choice, rejected planes, rectangles reaching outside the planes,
// alpha outside the destination rectangle, cancellation.

#include "test_region_support.h"

#include "datastorage/PixelPlane.h"

#include <algorithm>
#include <cmath>

using namespace RegionTest;

namespace {

using PlaneFn = bool (*)(PixelPlane&, Rect, const PixelPlane&, Rect, bool, ProgressData*);
const PlaneFn kBoth[] = {&R::resamplePlaneBilinear, &R::resamplePlaneBlockAverage};
const std::uint32_t kRGBA = kRGBMask | (1u << ChannelAlpha);

// An RGBA plane whose pixel (x, y) is f(x, y) = {r, g, b, a}.
template <class T>
PixelPlane::ptr_t makePlane(int w, int h, const std::function<std::array<T, 4>(int, int)>& f)
{
    auto p = makeRef<PixelPlane>(kRGBA, typeOf<T>(), QSize(w, h));
    const std::uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    for (int k = 0; k < 4; ++k) {
        std::vector<T> v(std::size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                v[std::size_t(y) * w + x] = f(x, y)[std::size_t(k)];
        writeAll(*p->channelRW(ids[k]), v);
    }
    return p;
}

std::array<int, 4> pixel8(const PixelPlane& p, int x, int y)
{
    return {at<std::uint8_t>(*p.channel(ChannelRed), x, y), at<std::uint8_t>(*p.channel(ChannelGreen), x, y),
            at<std::uint8_t>(*p.channel(ChannelBlue), x, y), at<std::uint8_t>(*p.channel(ChannelAlpha), x, y)};
}

using Px8 = std::array<std::uint8_t, 4>;

// A red pixel at alpha 0 next to a green one at alpha 255: the red must not
// reach the result, with either resampler; without alpha awareness it does.
TEST(PlaneRescale, TransparentColourDoesNotBleed)
{
    auto src = makePlane<std::uint8_t>(2, 1, [](int x, int) { return x ? Px8{0, 255, 0, 255} : Px8{255, 0, 0, 0}; });
    for (PlaneFn fn : kBoth) {
        auto dst = makeRef<PixelPlane>(kRGBA, ElemU8, QSize(1, 1));
        ASSERT_TRUE(fn(*dst, dst->rect(), *src, src->rect(), true, nullptr));
        EXPECT_EQ(pixel8(*dst, 0, 0), (std::array<int, 4>{0, 255, 0, 128}));
        ASSERT_TRUE(fn(*dst, dst->rect(), *src, src->rect(), false, nullptr));
        EXPECT_EQ(pixel8(*dst, 0, 0)[0], 128);
    }
    // Enlarged: every visible pixel stays pure green.
    auto wide = makePlane<std::uint8_t>(8, 8, [](int x, int) { return x < 4 ? Px8{255, 0, 0, 0} : Px8{0, 255, 0, 255}; });
    auto big = makeRef<PixelPlane>(kRGBA, ElemU8, QSize(20, 20));
    ASSERT_TRUE(R::resamplePlaneBilinear(*big, big->rect(), *wide, wide->rect(), true, nullptr));
    for (int x = 0; x < 20; ++x) {
        const auto p = pixel8(*big, x, 10);
        if (p[3] > 0) {
            EXPECT_EQ(p[0], 0) << x;
            EXPECT_EQ(p[1], 255) << x;
        }
    }
}

// Float planes through the premultiplied path: colour 1 under alpha 0.5
// stays 1; 16-bit planes keep 65535 under 32768.
TEST(PlaneRescale, EvenColourUnderTranslucentAlphaStays)
{
    using Pf = std::array<float, 4>;
    auto f = makePlane<float>(6, 6, [](int x, int y) { return x == 5 && y == 5 ? Pf{0, 0, 0, 0} : Pf{1, 0.25f, 0, 0.5f}; });
    auto fd = makeRef<PixelPlane>(kRGBA, ElemF32, QSize(3, 3));
    ASSERT_TRUE(R::resamplePlaneBlockAverage(*fd, fd->rect(), *f, f->rect(), true, nullptr));
    EXPECT_EQ(at<float>(*fd->channel(ChannelRed), 0, 0), 1.0f);
    EXPECT_EQ(at<float>(*fd->channel(ChannelGreen), 0, 0), 0.25f);
    EXPECT_EQ(at<float>(*fd->channel(ChannelAlpha), 0, 0), 0.5f);

    using P16 = std::array<std::uint16_t, 4>;
    auto s = makePlane<std::uint16_t>(4, 4, [](int x, int) { return x < 2 ? P16{65535, 0, 0, 32768} : P16{0, 0, 0, 0}; });
    auto d = makeRef<PixelPlane>(kRGBA, ElemU16, QSize(2, 2));
    ASSERT_TRUE(R::resamplePlaneBlockAverage(*d, d->rect(), *s, s->rect(), true, nullptr));
    EXPECT_EQ(at<std::uint16_t>(*d->channel(ChannelRed), 0, 0), 65535);
    EXPECT_EQ(at<std::uint16_t>(*d->channel(ChannelAlpha), 0, 0), 32768);
}

TEST(PlaneRescale, UniformAlphaIsFilledAndOnlyInsideTheRectangle)
{
    auto src = makePlane<std::uint8_t>(8, 8, [](int x, int y) { return Px8{std::uint8_t(x * 30), std::uint8_t(y), 7, 255}; });
    for (PlaneFn fn : kBoth) {
        auto dst = makePlane<std::uint8_t>(8, 8, [](int, int) { return Px8{1, 2, 3, 77}; });
        ASSERT_TRUE(fn(*dst, Rect(0, 0, 4, 4), *src, src->rect(), true, nullptr));
        EXPECT_EQ(pixel8(*dst, 3, 3)[3], 255);
        EXPECT_EQ(pixel8(*dst, 5, 5), (std::array<int, 4>{1, 2, 3, 77}));
    }
    // Premultiplied path into part of a plane: alpha outside the destination
    // rectangle keeps its value.
    auto varied = makePlane<std::uint8_t>(8, 8, [](int x, int) { return Px8{200, 100, 50, std::uint8_t(x * 30)}; });
    for (PlaneFn fn : kBoth) {
        auto dst = makePlane<std::uint8_t>(8, 8, [](int, int) { return Px8{1, 2, 3, 77}; });
        ASSERT_TRUE(fn(*dst, Rect(0, 0, 4, 4), *varied, varied->rect(), true, nullptr));
        EXPECT_EQ(pixel8(*dst, 6, 6), (std::array<int, 4>{1, 2, 3, 77}));
        EXPECT_EQ(pixel8(*dst, 4, 1), (std::array<int, 4>{1, 2, 3, 77}));
        EXPECT_EQ(pixel8(*dst, 1, 1)[0], 200);
    }
}

TEST(PlaneRescale, RejectedPlanesAndRectangles)
{
    auto rgba8 = makePlane<std::uint8_t>(8, 8, [](int x, int) { return Px8{200, 100, 50, std::uint8_t(x * 30)}; });
    auto rgb16 = makeRef<PixelPlane>(kRGBMask, ElemU16, QSize(8, 8));
    auto gray = makeRef<PixelPlane>(kGrayMask | (1u << ChannelAlpha), ElemU8, QSize(8, 8));
    for (PlaneFn fn : kBoth) {
        ProgressData p;
        EXPECT_FALSE(fn(*rgb16, rgb16->rect(), *rgba8, rgba8->rect(), true, &p));
        EXPECT_FALSE(fn(*gray, gray->rect(), *rgba8, rgba8->rect(), true, &p));
        EXPECT_EQ(p.stageDepth(), 0);
        // Same plane: overlapping rectangles are refused, disjoint ones work.
        EXPECT_FALSE(fn(*rgba8, Rect(0, 0, 4, 4), *rgba8, Rect(2, 2, 6, 6), true, nullptr));
        EXPECT_TRUE(fn(*rgba8, Rect(0, 0, 4, 4), *rgba8, Rect(4, 4, 8, 8), true, nullptr));
        // Empty rectangles are done at once; rectangles reaching outside the
        // planes are clipped for the tile stages.
        EXPECT_TRUE(fn(*rgb16, Rect(3, 3, 3, 9), *rgba8, rgba8->rect(), true, nullptr));
        auto dst = makeRef<PixelPlane>(kRGBA, ElemU8, QSize(8, 8));
        EXPECT_TRUE(fn(*dst, Rect(-10, -10, 20, 20), *rgba8, Rect(-4, -4, 12, 12), true, nullptr));
        EXPECT_TRUE(fn(*dst, Rect(2, 2, 6, 6), *rgba8, Rect(-40, 0, 120, 8), true, nullptr));
    }
}

// A plane whose channels do not share one element type cannot be
// premultiplied: refused, the colour channels untouched.
TEST(PlaneRescale, MixedElementTypesAreRefused)
{
    auto src = makePlane<std::uint8_t>(8, 8, [](int x, int) { return Px8{200, 100, 50, std::uint8_t(x * 30)}; });
    src->setChannel(ChannelAlpha, ElemU16);
    writeAll(*src->channelRW(ChannelAlpha), std::vector<std::uint16_t>(64, 0));
    src->channelRW(ChannelAlpha)->fillRect(Rect(0, 0, 4, 8), std::array<std::uint16_t, 1>{65535}.data());
    ASSERT_EQ(src->channelType(0), 0);
    auto dst = makePlane<std::uint8_t>(4, 4, [](int, int) { return Px8{9, 9, 9, 9}; });
    dst->setChannel(ChannelAlpha, ElemU16);
    for (PlaneFn fn : kBoth) {
        EXPECT_FALSE(fn(*dst, dst->rect(), *src, src->rect(), true, nullptr));
        EXPECT_EQ(at<std::uint8_t>(*dst->channel(ChannelRed), 1, 1), 9);
    }
}

TEST(PlaneRescale, CancelDuringAlphaLeavesDestination)
{
    auto src = makePlane<std::uint8_t>(100, 100, [](int x, int y) { return Px8{std::uint8_t(x), std::uint8_t(y), 0, std::uint8_t(x + y)}; });
    for (PlaneFn fn : kBoth) {
        auto dst = makePlane<std::uint8_t>(70, 70, [](int, int) { return Px8{5, 6, 7, 8}; });
        ProgressData p;
        p.setCanceled(true);
        EXPECT_FALSE(fn(*dst, dst->rect(), *src, src->rect(), true, &p));
        EXPECT_EQ(p.stageDepth(), 0);
        EXPECT_EQ(pixel8(*dst, 10, 10), (std::array<int, 4>{5, 6, 7, 8}));
    }
}

// Three colour channels: alpha resampling, then per channel multiply,
// resample and divide, ten steps of a tenth each.
TEST(PlaneRescale, PremultipliedProgressHasTenEqualSteps)
{
    class Recording : public ProgressData
    {
    public:
        void step(int32_t n) override
        {
            ProgressData::step(n);
            values.push_back(value());
        }
        std::vector<double> values;
    };
    auto src = makePlane<std::uint8_t>(100, 100, [](int x, int y) { return Px8{std::uint8_t(x), std::uint8_t(y), 9, std::uint8_t(x + y)}; });
    for (PlaneFn fn : kBoth) {
        auto dst = makeRef<PixelPlane>(kRGBA, ElemU8, QSize(70, 70));
        Recording p;
        ASSERT_TRUE(fn(*dst, dst->rect(), *src, src->rect(), true, &p));
        ASSERT_FALSE(p.values.empty());
        for (std::size_t i = 1; i < p.values.size(); ++i)
            ASSERT_GE(p.values[i] + 1e-12, p.values[i - 1]);
        for (int k = 1; k <= 10; ++k)
            EXPECT_TRUE(std::any_of(p.values.begin(), p.values.end(), [k](double v) { return std::fabs(v - k / 10.0) < 1e-9; }))
                << "no step ends at " << k / 10.0;
    }
}

TEST(PlaneRescale, StageFunctionsRefuseWhatTheyCannotAddress)
{
    auto values = makeChannel<std::uint8_t>(10, 10, [](int x, int y) { return std::uint8_t(20 * x + y); });
    auto alpha = makeChannel<float>(10, 10, [](int, int) { return 0.5f; });
    auto out = makeChannel<float>(10, 10, [](int, int) { return -1.0f; });
    auto small = makeChannel<float>(4, 4, [](int, int) { return -1.0f; });
    const std::vector<std::uint8_t> valuesBefore = readAll<std::uint8_t>(*values);
    // A rectangle reaching outside is clipped: every element of the channel
    // is premultiplied, (v / 255) x a.
    R::premultiplyRect(ElemU8, Rect(-5, -5, 50, 50), nullptr, *values, *alpha, *out);
    const std::vector<float> premultiplied = readAll<float>(*out);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(premultiplied[std::size_t(y) * 10 + x], float(float(20 * x + y) / 255.0) * 0.5f) << x << "," << y;
    // Channels of another size or another type than the one named are
    // refused: nothing is written, nothing past them is read.
    R::premultiplyRect(ElemU8, Rect(0, 0, 10, 10), nullptr, *values, *alpha, *small);
    for (float v : readAll<float>(*small))
        ASSERT_EQ(v, -1.0f);
    R::unpremultiplyRect(ElemU8, Rect(0, 0, 10, 10), nullptr, *small, *alpha, *values);
    EXPECT_EQ(readAll<std::uint8_t>(*values), valuesBefore);
    R::unpremultiplyRect(ElemU16, Rect(0, 0, 10, 10), nullptr, *out, *alpha, *values);
    EXPECT_EQ(readAll<std::uint8_t>(*values), valuesBefore);
    // The matching call brings the values back.
    auto back = makeChannel<std::uint8_t>(10, 10, [](int, int) { return std::uint8_t(0); });
    R::unpremultiplyRect(ElemU8, Rect(0, 0, 10, 10), nullptr, *out, *alpha, *back);
    EXPECT_EQ(readAll<std::uint8_t>(*back), valuesBefore);
}

} // namespace
