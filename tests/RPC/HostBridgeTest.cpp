// The host image bridge against an in-process host: tile order and
// rectangles, clipping, plane numbering, row conversions on both processor
// paths, CMYK inversion, absent planes, the selection mask, failures, the
// document title and big documents.

#include "RPC/FakeHost.h"

#include "RPC/HostBridge.h"
#include "datastorage/ElementConvert.h"
#include "datastorage/SimdLevel.h"
#include "platform/Alert.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <limits>

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace FakeHostTest;
namespace HB = Zelto::HostBridge;

namespace {

HB::Area area(int l, int t, int r, int b) { return HB::Area(l, t, r, b); }

template <class T> T elementAt(const DataChannel& c, int x, int y)
{
    T v{};
    getData(c, Rect(x, y, x + 1, y + 1), &v, sizeof(T));
    return v;
}

struct SimdGuard {
    explicit SimdGuard(int level) { setCpuSimdLevelOverride(level); }
    ~SimdGuard() { setCpuSimdLevelOverride(-1); }
};

} // namespace

TEST(HostBridgeTiles, A65x65AreaMovesFourTilesInRowOrderOneAdvanceEach)
{
    FakeHost host(3, 65, 65, 3, 1);
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 65; ++x)
            host.at<uint8_t>(host.in, 1, x, y) = uint8_t(x * 3 + y);
    DataChannel c(1, 1, ElemU8);
    ASSERT_TRUE(HB::loadPlane(c, ChannelGreen, area(0, 0, 65, 65)));
    const Box expected[] = {{0, 0, 64, 64}, {64, 0, 65, 64}, {0, 64, 64, 65}, {64, 64, 65, 65}};
    ASSERT_EQ(host.calls.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(host.calls[i].in, expected[i]) << i;
        EXPECT_TRUE(host.calls[i].out.empty() && host.calls[i].mask.empty());
        EXPECT_EQ(host.calls[i].inPlane, 1);
    }
    EXPECT_EQ(host.record.inLoPlane, 1);
    EXPECT_EQ(host.record.inHiPlane, 1);
    EXPECT_EQ(c.width(), 65);
    EXPECT_EQ(elementAt<uint8_t>(c, 64, 64), uint8_t(64 * 3 + 64));
    EXPECT_EQ(elementAt<uint8_t>(c, 10, 63), uint8_t(30 + 63));

    host.calls.clear();
    ASSERT_TRUE(HB::putChannel(c, ChannelBlue, area(0, 0, 65, 65)));
    ASSERT_EQ(host.calls.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(host.calls[i].out, expected[i]) << i;
        EXPECT_TRUE(host.calls[i].in.empty() && host.calls[i].mask.empty());
        EXPECT_EQ(host.calls[i].outPlane, 2);
    }
    EXPECT_EQ(host.out[2], host.in[1]);
}

TEST(HostBridgeTiles, AreasAreClippedAndEmptyOnesMakeNoCall)
{
    FakeHost host(1, 100, 70, 1, 1);
    DataChannel c(1, 1, ElemU8);
    ASSERT_TRUE(HB::loadPlane(c, ChannelGray, area(-10, 50, 200, 90)));
    EXPECT_EQ(c.size(), QSize(100, 20));
    ASSERT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(host.calls[0].in, (Box{0, 50, 64, 70}));
    EXPECT_EQ(host.calls[1].in, (Box{64, 50, 100, 70}));
    host.calls.clear();
    for (const HB::Area& a : {area(100, 0, 120, 10), area(5, 5, 5, 30), area(0, 80, 10, 90), area(30, 10, 20, 40)}) {
        EXPECT_FALSE(HB::loadPlane(c, ChannelGray, a));
        EXPECT_FALSE(HB::putChannel(c, ChannelGray, a));
    }
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(c.size(), QSize(100, 20)) << "a refused load leaves the channel";
}

TEST(HostBridgeTiles, PutChannelIsLimitedToTheChannel)
{
    FakeHost host(1, 100, 100, 1, 1);
    DataChannel c(30, 20, ElemU8);
    c.fillRectMax(c.rect());
    ASSERT_TRUE(HB::putChannel(c, ChannelGray, area(10, 10, 100, 100)));
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].out, (Box{10, 10, 40, 30}));
    EXPECT_EQ(host.at<uint8_t>(host.out, 0, 39, 29), 255);
    EXPECT_EQ(host.at<uint8_t>(host.out, 0, 40, 29), 0);
}

TEST(HostBridgePlanes, PlaneNumbersFormatsAndUnsupportedModes)
{
    FakeHost host(4, 8, 8, 4, 1, true, true);
    const struct {
        int id, plane;
    } table[] = {{ChannelGray, 0}, {ChannelRed, 0},    {ChannelCyan, 0},   {ChannelL, 0},      {ChannelGreen, 1},
                 {ChannelMagenta, 1}, {ChannelA, 1},   {ChannelBlue, 2},   {ChannelYellow, 2}, {ChannelB, 2},
                 {ChannelBlack, 3}, {ChannelAlpha, 4}, {ChannelMask, 5}};
    for (const auto& t : table)
        EXPECT_EQ(HB::hostPlaneIndex(t.id, true), t.plane) << t.id;
    host.record.outTransparencyMask = 0;
    EXPECT_EQ(HB::hostPlaneIndex(ChannelMask, false), 4) << "no transparency plane on the output side";

    const struct {
        int16_t mode;
        uint32_t mask;
        int32_t type;
    } modes[] = {{1, kGrayMask, ElemU8},   {3, kRGBMask, ElemU8},   {4, kCMYKMask, ElemU8}, {9, kLabMask, ElemU8},
                 {10, kGrayMask, ElemU16}, {11, kRGBMask, ElemU16}, {12, kLabMask, ElemU16}, {13, kCMYKMask, ElemU16},
                 {16, kRGBMask, ElemF32},  {17, kGrayMask, ElemF32}};
    host.record.inTransparencyMask = 0;
    for (const auto& m : modes) {
        host.record.imageMode = m.mode;
        EXPECT_EQ(HB::hostPixelFormat(false), PixelFormat(m.mask, m.type)) << m.mode;
        EXPECT_EQ(HB::hostPixelFormat(true), PixelFormat(m.mask | 0x2000u, m.type)) << m.mode;
    }
    host.record.inTransparencyMask = 1;
    host.record.imageMode = 3;
    EXPECT_TRUE(HB::hostPixelFormat(false).hasChannel(ChannelAlpha)) << "the host's transparency adds alpha";
    for (int16_t mode : {0, 2, 5, 8, 14, 15, 18, -1}) {
        host.record.imageMode = mode;
        EXPECT_EQ(HB::hostPixelFormat(true).count, 0) << mode;
        EXPECT_EQ(HB::hostPlaneIndex(ChannelAlpha, true), -1);
        DataChannel c(4, 4, ElemU8);
        EXPECT_FALSE(HB::loadPlane(c, ChannelGray, area(0, 0, 8, 8)));
        EXPECT_FALSE(HB::putChannel(c, ChannelGray, area(0, 0, 8, 8)));
    }
    EXPECT_TRUE(host.calls.empty());
}

TEST(HostBridgePlanes, AbsentAlphaAndMaskCostNoHostCall)
{
    FakeHost host(11, 70, 10, 3, 2);
    for (int32_t type : {int32_t(ElemU8), int32_t(ElemU16), int32_t(ElemF32)}) {
        DataChannel c(1, 1, type);
        ASSERT_TRUE(HB::loadPlane(c, ChannelAlpha, area(0, 0, 70, 10)));
        EXPECT_TRUE(c.isUniform());
        DataChannel m(1, 1, type);
        ASSERT_TRUE(HB::loadPlane(m, ChannelMask, area(0, 0, 70, 10)));
        if (type == ElemU8)
            EXPECT_EQ(elementAt<uint8_t>(c, 69, 9), 255);
        else if (type == ElemU16)
            EXPECT_EQ(elementAt<uint16_t>(m, 69, 9), 65535);
        else
            EXPECT_EQ(elementAt<float>(c, 0, 0), 1.0f);
        EXPECT_TRUE(HB::putChannel(c, ChannelAlpha, area(0, 0, 70, 10)));
        EXPECT_TRUE(HB::putChannel(c, ChannelMask, area(0, 0, 70, 10)));
    }
    EXPECT_TRUE(host.calls.empty());
}

TEST(HostBridgePlanes, CmykPlanesAreInvertedBothWays)
{
    for (const auto& [mode, sample] : {std::pair<int16_t, int>{4, 1}, {13, 2}}) {
        FakeHost host(mode, 3, 1, 4, sample);
        DataChannel c(1, 1, sample == 1 ? ElemU8 : ElemU16);
        if (sample == 1) {
            host.at<uint8_t>(host.in, 3, 0, 0) = 255;
            host.at<uint8_t>(host.in, 3, 1, 0) = 0;
            host.at<uint8_t>(host.in, 3, 2, 0) = 100;
            ASSERT_TRUE(HB::loadPlane(c, ChannelBlack, area(0, 0, 3, 1)));
            EXPECT_EQ(elementAt<uint8_t>(c, 0, 0), 0);
            EXPECT_EQ(elementAt<uint8_t>(c, 1, 0), 255);
            EXPECT_EQ(elementAt<uint8_t>(c, 2, 0), 155);
        } else {
            host.at<uint16_t>(host.in, 3, 0, 0) = 32768;
            host.at<uint16_t>(host.in, 3, 1, 0) = 0;
            host.at<uint16_t>(host.in, 3, 2, 0) = 16384;
            ASSERT_TRUE(HB::loadPlane(c, ChannelBlack, area(0, 0, 3, 1)));
            EXPECT_EQ(elementAt<uint16_t>(c, 0, 0), 0);
            EXPECT_EQ(elementAt<uint16_t>(c, 1, 0), 65535);
            EXPECT_EQ(elementAt<uint16_t>(c, 2, 0), 65535 - 32768) << "half the host's range, rounded";
        }
        ASSERT_TRUE(HB::putChannel(c, ChannelBlack, area(0, 0, 3, 1)));
        if (sample == 1) {
            EXPECT_EQ(host.out[3], host.in[3]);
        } else {
            EXPECT_EQ(host.at<uint16_t>(host.out, 3, 0, 0), 32768) << "channel 0 writes back as full";
            EXPECT_EQ(host.at<uint16_t>(host.out, 3, 1, 0), 0);
            EXPECT_EQ(host.at<uint16_t>(host.out, 3, 2, 0), 16384) << "back to the host's own sample";
        }
    }
}

TEST(HostBridgeRows, EdgeValuesOfTheConversions)
{
    struct Case {
        int32_t pixel, host;
        bool toPixel;
        double in, out;
    };
    const Case cases[] = {
        {ElemU16, ElemU16, true, 32768, 65535}, {ElemU16, ElemU16, true, 32767, 65533},
        {ElemU16, ElemU16, true, 1, 2},         {ElemU16, ElemU16, true, 40000, 65535},
        {ElemU16, ElemU16, true, 16384, 32768}, {ElemU16, ElemU16, false, 32767, 16384},
        {ElemU16, ElemU16, false, 2, 1},
        {ElemU16, ElemU16, true, 65535, 65535}, {ElemU8, ElemU16, true, 32768, 255},
        {ElemU8, ElemU16, true, 40000, 255},    {ElemF32, ElemU16, true, 16384, 0.5},
        {ElemU16, ElemU8, true, 255, 65535},    {ElemU16, ElemU16, false, 65535, 32768},
        {ElemU16, ElemU16, false, 1, 1},        {ElemF32, ElemU16, false, 1.0, 32768},
        {ElemF32, ElemU16, false, 0.99999, 32768}, {ElemF32, ElemU16, false, -0.5, 0},
        {ElemF32, ElemU16, false, 2.0, 32768},  {ElemU8, ElemU16, false, 255, 32768},
        {ElemU8, ElemU16, false, 128, 16448},   {ElemU16, ElemU8, false, 65535, 255},
        {ElemF32, ElemU8, false, 1.0, 255},     {ElemF32, ElemU8, true, 255, 1.0},
    };
    auto put = [](void* p, int32_t type, double v) {
        if (type == ElemU8) *static_cast<uint8_t*>(p) = uint8_t(v);
        else if (type == ElemU16) *static_cast<uint16_t*>(p) = uint16_t(v);
        else *static_cast<float*>(p) = float(v);
    };
    auto get = [](const void* p, int32_t type) -> double {
        if (type == ElemU8) return *static_cast<const uint8_t*>(p);
        if (type == ElemU16) return *static_cast<const uint16_t*>(p);
        return *static_cast<const float*>(p);
    };
    for (const Case& c : cases) {
        alignas(8) uint8_t src[8] = {}, dst[8] = {};
        if (c.toPixel) {
            put(src, c.host, c.in);
            ASSERT_TRUE(HB::hostToPixelRow(dst, src, c.pixel, c.host, 1));
            EXPECT_EQ(get(dst, c.pixel), c.out) << c.pixel << " from host " << c.host << " value " << c.in;
        } else {
            put(src, c.pixel, c.in);
            ASSERT_TRUE(HB::pixelToHostRow(dst, src, c.host, c.pixel, 1));
            EXPECT_EQ(get(dst, c.host), c.out) << c.pixel << " to host " << c.host << " value " << c.in;
        }
    }
}

// A 16-bit host sample into a 16-bit channel and back is the same sample:
// both ways round to the nearest value, plain and inverted (CMYK).
TEST(HostBridgeRows, SixteenBitHostSamplesComeBackUnchanged)
{
    std::vector<uint16_t> host(32769), channel(host.size()), back(host.size());
    for (size_t i = 0; i < host.size(); ++i)
        host[i] = uint16_t(i);
    const int n = int(host.size());
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        // As loading and writing a plane do: the channel is inverted in its
        // own range, the host's sample in the host's.
        ASSERT_TRUE(HB::hostToPixelRow(channel.data(), host.data(), ElemU16, ElemU16, n));
        if (inverted) {
            ASSERT_TRUE(HB::invertPixelRow(channel.data(), ElemU16, n));
        }
        ASSERT_TRUE(HB::pixelToHostRow(back.data(), channel.data(), ElemU16, ElemU16, n));
        if (inverted) {
            ASSERT_TRUE(HB::invertHostRow(back.data(), ElemU16, n));
        }
        size_t mismatches = 0, first = 0;
        for (size_t i = 0; i < host.size(); ++i)
            if (back[i] != host[i] && mismatches++ == 0)
                first = i;
        EXPECT_EQ(mismatches, 0u) << "first at " << first << ": " << back[first];
        EXPECT_EQ(channel.front(), inverted ? 65535 : 0);
        EXPECT_EQ(channel.back(), inverted ? 0 : 65535);
    }
}

// An 8-bit channel written to a 16-bit host lands on the host sample
// nearest to it, and that sample read back is the channel's own value, for
// every value, plain and inverted (CMYK); the host's samples read into 8 bits
// round to the nearest value too.
TEST(HostBridgeRows, EightBitValuesComeBackFromASixteenBitHost)
{
    std::vector<uint8_t> channel(256), back(256);
    std::vector<uint16_t> host(256);
    for (size_t i = 0; i < channel.size(); ++i)
        channel[i] = uint8_t(i);
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        // As writing and loading a plane do: the host's sample is inverted
        // in the host's range, the channel in its own.
        ASSERT_TRUE(HB::pixelToHostRow(host.data(), channel.data(), ElemU16, ElemU8, 256));
        for (int x = 0; x < 256; ++x)
            EXPECT_EQ(host[size_t(x)], uint16_t(std::lround(x * 32768.0 / 255.0))) << "value " << x;
        if (inverted) {
            ASSERT_TRUE(HB::invertHostRow(host.data(), ElemU16, 256));
        }
        ASSERT_TRUE(HB::hostToPixelRow(back.data(), host.data(), ElemU8, ElemU16, 256));
        if (inverted) {
            ASSERT_TRUE(HB::invertPixelRow(back.data(), ElemU8, 256));
        }
        for (int x = 0; x < 256; ++x)
            EXPECT_EQ(back[size_t(x)], x) << "value " << x << " via host " << host[size_t(x)];
    }
    std::vector<uint16_t> samples(32769);
    std::vector<uint8_t> read(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint16_t(i);
    ASSERT_TRUE(HB::hostToPixelRow(read.data(), samples.data(), ElemU8, ElemU16, int(samples.size())));
    for (size_t c = 0; c < samples.size(); ++c)
        ASSERT_EQ(read[c], uint8_t(std::floor(double(c) * 255.0 / 32768.0 + 0.5))) << "host sample " << c;
}

// A float channel written to a 16-bit host rounds to the nearest sample
// (ties to even, as into 8 bits); outside 0..1 it is held to the host's
// range and NaN gives 0. Every host sample read as a float comes back.
TEST(HostBridgeRows, FloatValuesIntoASixteenBitHostRoundToNearest)
{
    const float step = 1.0f / 32768.0f;
    const struct {
        float in;
        uint16_t out;
    } cases[] = {
        {0.0f, 0},
        {1.0f, 32768},
        {0.5f, 16384},
        {0.25f, 8192},
        {0.99999f, 32768},
        {1.0f - 0.4f * step, 32768},
        {1.0f - 0.6f * step, 32767},
        {0.4f * step, 0},
        {0.6f * step, 1},
        {0.5f * step, 0},          // half a step: to the even sample
        {1.5f * step, 2},
        {2.5f * step, 2},
        {16383.5f * step, 16384},
        {1.0f / 255.0f, 129},      // 128.5: one 8-bit step
        {-0.0f, 0},
        {-0.5f, 0},
        {-std::numeric_limits<float>::infinity(), 0},
        {1.5f, 32768},
        {2.0f, 32768},
        {std::numeric_limits<float>::infinity(), 32768},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        uint16_t out = 12345;
        ASSERT_TRUE(HB::pixelToHostRow(&out, &c.in, ElemU16, ElemF32, 1));
        EXPECT_EQ(out, c.out) << "value " << c.in;
    }
    std::vector<uint16_t> samples(32769), back(samples.size());
    std::vector<float> channel(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint16_t(i);
    const int n = int(samples.size());
    ASSERT_TRUE(HB::hostToPixelRow(channel.data(), samples.data(), ElemF32, ElemU16, n));
    ASSERT_TRUE(HB::pixelToHostRow(back.data(), channel.data(), ElemU16, ElemF32, n));
    EXPECT_TRUE(back == samples);
}

// Every pair of element types over rows long enough for the vector kernels,
// on both processor paths, against the formulas element by element.
TEST(HostBridgeRows, BothPathsFollowTheFormulasOnEveryPair)
{
    const int n = 65536 + 7;
    std::vector<uint8_t> u8(n);
    std::vector<uint16_t> u16(n);
    std::vector<float> f(n);
    for (int i = 0; i < n; ++i) {
        u8[size_t(i)] = uint8_t(i);
        u16[size_t(i)] = uint16_t(i);
        f[size_t(i)] = float(i % 1200) / 1000.0f - 0.1f;
    }
    auto hostToPixel = [](int32_t pixel, int32_t host, const void* src, int i) -> double {
        if (host == ElemU8) {
            const uint8_t x = static_cast<const uint8_t*>(src)[i];
            return pixel == ElemU8 ? x : pixel == ElemU16 ? double(x * 257) : double(Scalar::u8ToF32(x));
        }
        if (host == ElemU16) {
            const uint32_t c = std::min<uint32_t>(static_cast<const uint16_t*>(src)[i], 32768u);
            return pixel == ElemU8    ? double((c * 255 + 16384) / 32768)
                   : pixel == ElemU16 ? double((c * 65535 + 16384) / 32768)
                                      : double(float(c) / 32768.0f);
        }
        const float x = static_cast<const float*>(src)[i];
        return pixel == ElemU8 ? std::nearbyint(x * 255.0f) : pixel == ElemU16 ? std::nearbyint(x * 65535.0f) : double(x);
    };
    auto pixelToHost = [](int32_t host, int32_t pixel, const void* src, int i) -> double {
        if (pixel == ElemU8) {
            const uint32_t x = static_cast<const uint8_t*>(src)[i];
            return host == ElemU8    ? x
                   : host == ElemU16 ? double((x * 32768 + 127) / 255)
                                     : double(Scalar::u8ToF32(uint8_t(x)));
        }
        if (pixel == ElemU16) {
            const uint32_t x = static_cast<const uint16_t*>(src)[i];
            return host == ElemU8    ? double((x + 127) / 257)
                   : host == ElemU16 ? double((x * 32768 + 32767) / 65535)
                                     : double(Scalar::u16ToF32(uint16_t(x)));
        }
        const float x = static_cast<const float*>(src)[i];
        if (host == ElemU8)
            return std::nearbyint(x * 255.0f);
        if (host == ElemU16)
            return x < 0 ? 0.0 : std::nearbyint(std::min(x, 1.0f) * 32768.0f);
        return x;
    };
    auto srcOf = [&](int32_t t) -> const void* {
        return t == ElemU8 ? static_cast<const void*>(u8.data())
                           : t == ElemU16 ? static_cast<const void*>(u16.data()) : static_cast<const void*>(f.data());
    };
    auto read = [](const std::vector<uint8_t>& buf, int32_t t, int i) -> double {
        if (t == ElemU8) return buf[size_t(i)];
        if (t == ElemU16) { uint16_t v; std::memcpy(&v, &buf[size_t(i) * 2], 2); return v; }
        float v; std::memcpy(&v, &buf[size_t(i) * 4], 4); return v;
    };
    const int32_t types[] = {ElemU8, ElemU16, ElemF32};
    for (int level : {0, 1}) {
        SimdGuard simd(level);
        for (int32_t a : types)
            for (int32_t b : types) {
                // Float sources outside 0..1 into integers are left open: keep to 0..1 there.
                const int count = (b == ElemF32 && a != ElemF32) ? 1000 : n;
                std::vector<uint8_t> out(size_t(n) * 4);
                ASSERT_TRUE(HB::hostToPixelRow(out.data(), srcOf(b), a, b, count));
                for (int i = 0; i < count; ++i) {
                    if (b == ElemF32 && a != ElemF32 && (f[size_t(i)] < 0 || f[size_t(i)] > 1))
                        continue;
                    ASSERT_EQ(read(out, a, i), hostToPixel(a, b, srcOf(b), i))
                        << "level " << level << " pixel " << a << " host " << b << " at " << i;
                }
                ASSERT_TRUE(HB::pixelToHostRow(out.data(), srcOf(a), b, a, count));
                for (int i = 0; i < count; ++i) {
                    if (a == ElemF32 && b == ElemU8 && (f[size_t(i)] < 0 || f[size_t(i)] > 1))
                        continue;
                    ASSERT_EQ(read(out, b, i), pixelToHost(b, a, srcOf(a), i))
                        << "level " << level << " host " << b << " pixel " << a << " at " << i;
                }
            }
    }
}

TEST(HostBridgeRows, UnknownTypesAreRefusedAndLeaveTheRow)
{
    uint8_t row[4] = {1, 2, 3, 4};
    const uint8_t src[4] = {9, 9, 9, 9};
    for (int32_t bad : {0, -4, 3}) {
        EXPECT_FALSE(HB::hostToPixelRow(row, src, bad, ElemU8, 4));
        EXPECT_FALSE(HB::hostToPixelRow(row, src, ElemU8, bad, 4));
        EXPECT_FALSE(HB::pixelToHostRow(row, src, bad, ElemU8, 4));
        EXPECT_FALSE(HB::pixelToHostRow(row, src, ElemU8, bad, 4));
        EXPECT_FALSE(HB::invertPixelRow(row, bad, 4));
        EXPECT_FALSE(HB::invertHostRow(row, bad, 4));
    }
    EXPECT_EQ(row[0], 1);
    EXPECT_EQ(row[3], 4);
    EXPECT_TRUE(HB::hostToPixelRow(row, src, ElemU8, ElemU8, 0));
    EXPECT_TRUE(HB::invertHostRow(row, ElemU16, -3));
    EXPECT_EQ(row[0], 1);
}

// A channel whose element type the rows cannot convert fails the transfer
// instead of reporting success with stale pixels.
TEST(HostBridgeFailures, AFailedRowConversionFailsTheTransfer)
{
    FakeHost host(3, 10, 10, 3, 1);
    DataChannel raw(10, 10, 3); // a raw three-byte element
    EXPECT_FALSE(HB::loadPlane(raw, ChannelRed, area(0, 0, 10, 10)));
    EXPECT_FALSE(HB::putChannel(raw, ChannelRed, area(0, 0, 10, 10)));
    EXPECT_EQ(raw.type(), 3);
}

TEST(HostBridgeFailures, AFailingAdvanceStateLeavesTheChannel)
{
    FakeHost host(1, 130, 10, 1, 1);
    DataChannel c(5, 5, ElemU8);
    c.fillRectMax(c.rect());
    host.failAt = 1;
    EXPECT_FALSE(HB::loadPlane(c, ChannelGray, area(0, 0, 130, 10)));
    EXPECT_EQ(c.size(), QSize(5, 5));
    EXPECT_EQ(elementAt<uint8_t>(c, 4, 4), 255);
    DataChannel wide(130, 10, ElemU8);
    wide.fillRectMax(wide.rect());
    host.calls.clear();
    host.failAt = 2;
    EXPECT_FALSE(HB::putChannel(wide, ChannelGray, area(0, 0, 130, 10)));
    EXPECT_EQ(host.calls.size(), 3u);
    EXPECT_EQ(host.at<uint8_t>(host.out, 0, 63, 9), 255) << "tiles sent before stay with the host";
}

TEST(HostBridgeMask, SelectionLoadsWithBoundsAndCrop)
{
    FakeHost host(3, 100, 80, 3, 1);
    DataChannel mask(1, 1, ElemU8);
    HB::Area bounds(1, 2, 3, 4);
    EXPECT_FALSE(HB::loadMask(mask, area(0, 0, 100, 80), bounds, false)) << "no selection";
    EXPECT_TRUE(bounds.isEmpty());
    EXPECT_TRUE(host.calls.empty());

    std::vector<uint8_t> sel(100 * 80, 0);
    host.setSelection(sel);
    ASSERT_TRUE(HB::loadMask(mask, area(10, 10, 200, 200), bounds, true));
    EXPECT_EQ(bounds, area(10, 10, 100, 80)) << "all zero: the clipped area";
    EXPECT_EQ(mask.size(), QSize(90, 70));
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls[0].mask, (Box{10, 10, 74, 74}));
    EXPECT_TRUE(host.calls[0].in.empty() && host.calls[0].out.empty());

    for (int y = 30; y < 40; ++y)
        for (int x = 50; x < 70; ++x)
            sel[size_t(y) * 100 + size_t(x)] = uint8_t(x);
    host.setSelection(sel);
    ASSERT_TRUE(HB::loadMask(mask, area(0, 0, 100, 80), bounds, true));
    EXPECT_EQ(bounds, area(50, 30, 70, 40));
    EXPECT_EQ(mask.size(), QSize(20, 10));
    EXPECT_EQ(elementAt<uint8_t>(mask, 19, 9), 69);
    ASSERT_TRUE(HB::loadMask(mask, area(0, 0, 100, 80), bounds, false));
    EXPECT_EQ(bounds, area(50, 30, 70, 40));
    EXPECT_EQ(mask.size(), QSize(100, 80)) << "crop off keeps the whole area";

    host.setSelection(std::vector<uint8_t>(100 * 80, 7));
    ASSERT_TRUE(HB::loadMask(mask, area(0, 0, 100, 80), bounds, true));
    EXPECT_EQ(bounds, area(0, 0, 100, 80));
    EXPECT_EQ(mask.size(), QSize(100, 80));

    host.failAt = int(host.calls.size());
    EXPECT_FALSE(HB::loadMask(mask, area(0, 0, 10, 10), bounds, true));
    EXPECT_EQ(bounds, area(0, 0, 100, 80)) << "a failure leaves the bounds";
}

TEST(HostBridgeTitle, TitleFromTheHandleWhichIsAlwaysDisposed)
{
    FakeHost host(3, 4, 4, 3, 1);
    host.title = "Ciel d'été.psd";
    EXPECT_EQ(HB::documentTitle(), QString::fromUtf8("Ciel d'été.psd"));
    EXPECT_EQ(host.disposed, 1);
    host.hasTitle = false;
    EXPECT_TRUE(HB::documentTitle().isEmpty());
    EXPECT_EQ(host.disposed, 2) << "disposed also without a title";
    host.record.propertyProcs = nullptr;
    EXPECT_TRUE(HB::documentTitle().isEmpty());
    EXPECT_EQ(host.disposed, 2);
}

// Documents of 30001 pixels or more: the 32-bit size and rectangles.
TEST(HostBridgeBigDocument, LoadsAndSavesThroughThe32BitRectangles)
{
    FakeHost host(1, 30001, 3, 1, 1, false, false, true);
    for (int x = 0; x < 30001; ++x)
        host.at<uint8_t>(host.in, 0, x, x % 3) = uint8_t(x * 7);
    EXPECT_EQ(HB::wholeSize(), area(0, 0, 30001, 3));
    DataChannel c(1, 1, ElemU8);
    ASSERT_TRUE(HB::loadPlane(c, ChannelGray, HB::wholeSize()));
    EXPECT_EQ(c.size(), QSize(30001, 3));
    ASSERT_EQ(host.calls.size(), 469u);
    EXPECT_EQ(host.calls.back().in, (Box{29952, 0, 30001, 3}));
    EXPECT_EQ(host.record.inRect.right, 0) << "the 16-bit rectangles stay zero";
    EXPECT_EQ(host.big.PluginUsing32BitCoordinates, 1);
    ASSERT_TRUE(HB::putChannel(c, ChannelGray, HB::wholeSize()));
    EXPECT_EQ(host.out[0], host.in[0]);
    EXPECT_EQ(host.big.inRect32.right, 0) << "the unused rectangle is emptied";
}

namespace {
std::vector<std::string> g_alerts;
void recordAlert(const std::string&, const std::string& text) { g_alerts.push_back(text); }
QApplication* noApplication() { return nullptr; }
QApplication* throwingApplication() { throw std::runtime_error("broken"); }
} // namespace

TEST(HostBridgeApplication, AFailingConstructorShowsBothAlertsAndReturns)
{
    const Platform::AlertHook old = Platform::setAlertHook(&recordAlert);
    g_alerts.clear();
    HB::setApplicationFactory(&noApplication);
    HB::setUpApplication();
    EXPECT_EQ(g_alerts, (std::vector<std::string>{"Application constructor failed",
                                                   "Exception during Application initialization"}));
    g_alerts.clear();
    HB::setApplicationFactory(&throwingApplication);
    HB::setUpApplication();
    EXPECT_EQ(g_alerts, (std::vector<std::string>{"Exception during Application initialization"}));
    EXPECT_FALSE(HB::applicationExists());
    HB::cleanUpApplication();
    HB::setApplicationFactory(nullptr);
    Platform::setAlertHook(old);
}
