#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "datastorage/ElementConvert.h"
#include "datastorage/SimdLevel.h"

using namespace Zelto::DataStorage;

namespace {

float bitsToFloat(std::uint32_t b)
{
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

// Independent scalar model of the number rules.
const float kK8 = bitsToFloat(0x3B808081);
const float kK16 = bitsToFloat(0x37800080);

std::int32_t truncModel(double v)
{
    // Out of the 32-bit range (and NaN) the processor gives INT_MIN.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return INT32_MIN;
    return std::int32_t(v);
}

// Ties-to-even model of the float-source kernels.
std::int32_t nearestEven(float v)
{
    if (!(v > -2147483648.0f && v < 2147483648.0f))
        return INT32_MIN;
    return std::int32_t(std::nearbyint(v));
}

// Runs a test body once on the plain path and once on the vector path
// (when this processor has it), restoring the processor level afterwards.
struct PathGuard
{
    explicit PathGuard(int level) { setCpuSimdLevelOverride(level); }
    ~PathGuard() { setCpuSimdLevelOverride(-1); }
};

template <class T>
std::vector<T> allValues()
{
    std::vector<T> v(std::size_t(1) << (8 * sizeof(T)));
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = T(i);
    return v;
}

class BothPaths : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        if (GetParam() == 1 && detectedSimdLevel() == 0)
            GTEST_SKIP() << "no vector path on this processor";
        guard = std::make_unique<PathGuard>(GetParam());
    }
    void TearDown() override { guard.reset(); }
    std::unique_ptr<PathGuard> guard;
};

// Converts src with an odd offset so the vector path also sees unaligned
// buffers and a scalar tail.
template <class D, class S>
std::vector<D> convertAll(const std::vector<S>& src, std::int32_t dt, std::int32_t st, int offset)
{
    std::vector<S> s(static_cast<std::size_t>(offset), S{});
    s.insert(s.end(), src.begin(), src.end());
    std::vector<D> d(src.size() + 1);
    EXPECT_TRUE(convertMemory(d.data() + offset, s.data() + offset, dt, st, std::int32_t(src.size())));
    return std::vector<D>(d.begin() + offset, d.begin() + offset + std::ptrdiff_t(src.size()));
}

} // namespace

TEST(ElementConvert, ConstantsAreTheNearestFloats)
{
    EXPECT_EQ(K8f, kK8);
    EXPECT_EQ(K16f, kK16);
    EXPECT_EQ(K8d, 0.00392156862745098);
    EXPECT_EQ(K16d, 1.5259021896696422e-05);
}

TEST(ElementConvert, DocumentedValues)
{
    const std::uint16_t in16[] = {0, 128, 129, 130, 257, 65407, 65535};
    const std::uint8_t want8[] = {0, 0, 0, 1, 1, 254, 255};
    std::uint8_t out8[7];
    ASSERT_TRUE(convertMemory(out8, in16, ElemU8, ElemU16, 7));
    EXPECT_EQ(0, std::memcmp(out8, want8, 7));

    float f;
    const std::uint8_t b255 = 255;
    convertMemory(&f, &b255, ElemF32, ElemU8, 1);
    EXPECT_EQ(f, 1.0f);
    const std::uint16_t w = 65535;
    convertMemory(&f, &w, ElemF32, ElemU16, 1);
    EXPECT_EQ(f, 1.0f);

    const float two = 2.0f;
    std::uint8_t b;
    convertMemory(&b, &two, ElemU8, ElemF32, 1);
    EXPECT_EQ(b, 254); // wraps, no clamp
}

TEST_P(BothPaths, IntegerSourcesExhaustive)
{
    const auto v8 = allValues<std::uint8_t>();
    const auto v16 = allValues<std::uint16_t>();
    for (int offset : {0, 1}) {
        auto a = convertAll<std::uint16_t>(v8, ElemU16, ElemU8, offset);
        auto b = convertAll<float>(v8, ElemF32, ElemU8, offset);
        auto c = convertAll<double>(v8, ElemF64, ElemU8, offset);
        for (int i = 0; i < 256; ++i) {
            ASSERT_EQ(a[i], i * 257);
            ASSERT_EQ(b[i], float(i) * kK8) << i;
            ASSERT_EQ(c[i], double(i) * K8d);
        }
        auto d = convertAll<std::uint8_t>(v16, ElemU8, ElemU16, offset);
        auto e = convertAll<float>(v16, ElemF32, ElemU16, offset);
        auto g = convertAll<double>(v16, ElemF64, ElemU16, offset);
        for (int i = 0; i < 65536; ++i) {
            ASSERT_EQ(d[i], (i + 127) / 257) << i;
            ASSERT_EQ(e[i], float(i) * kK16) << i;
            ASSERT_EQ(g[i], double(i) * K16d);
        }
    }
}

TEST_P(BothPaths, FloatSourcesFromEveryIntegerLevel)
{
    // The float and double images of every 8-bit and 16-bit value, plus a
    // dense sweep of [0, 1].
    std::vector<float> f;
    for (int i = 0; i < 256; ++i)
        f.push_back(float(i) * kK8);
    for (int i = 0; i < 65536; ++i)
        f.push_back(float(i) * kK16);
    for (int i = 0; i <= 100000; ++i)
        f.push_back(float(i) / 100000.0f);
    while (f.size() % 16)
        f.push_back(0.5f);
    std::vector<double> d(f.begin(), f.end());
    const bool vector = GetParam() == 1;

    for (int offset : {0, 1}) {
        auto to8 = convertAll<std::uint8_t>(f, ElemU8, ElemF32, offset);
        auto to16 = convertAll<std::uint16_t>(f, ElemU16, ElemF32, offset);
        for (std::size_t i = 0; i < f.size(); ++i) {
            const std::uint8_t want8 =
                vector ? std::uint8_t(nearestEven(f[i] * 255.0f)) : std::uint8_t(truncModel(f[i] * 255.0f + 0.5f));
            const std::uint16_t want16 = vector ? std::uint16_t(nearestEven(f[i] * 65535.0f))
                                                : std::uint16_t(truncModel(f[i] * 65535.0f + 0.5f));
            ASSERT_EQ(to8[i], want8) << f[i];
            ASSERT_EQ(to16[i], want16) << f[i];
        }
        // Every integer level comes back to itself on both paths.
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(to8[std::size_t(i)], i);
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(to16[std::size_t(256 + i)], i);

        auto d8 = convertAll<std::uint8_t>(d, ElemU8, ElemF64, offset);
        auto d16 = convertAll<std::uint16_t>(d, ElemU16, ElemF64, offset);
        auto df = convertAll<float>(d, ElemF32, ElemF64, offset);
        auto fd = convertAll<double>(f, ElemF64, ElemF32, offset);
        for (std::size_t i = 0; i < d.size(); ++i) {
            ASSERT_EQ(d8[i], std::uint8_t(truncModel(d[i] * 255.0 + 0.5)));
            ASSERT_EQ(d16[i], std::uint16_t(truncModel(d[i] * 65535.0 + 0.5)));
            ASSERT_EQ(df[i], float(d[i]));
            ASSERT_EQ(fd[i], double(f[i]));
        }
    }
}

TEST_P(BothPaths, HalvesAndOutOfRangeFloats)
{
    std::vector<float> f(32, 0.5f);
    f[1] = 1.0f;
    f[2] = 2.5f / 255.0f; // x * 255 rounds to exactly 2.5 in single precision
    ASSERT_EQ(f[2] * 255.0f, 2.5f);
    f[3] = 200.0f; // beyond the signed 16-bit range once scaled
    f[4] = std::nanf("");
    f[5] = -1.0f;
    std::vector<std::uint8_t> o8(32);
    std::vector<std::uint16_t> o16(32);
    convertMemory(o8.data(), f.data(), ElemU8, ElemF32, 32);
    convertMemory(o16.data(), f.data(), ElemU16, ElemF32, 32);
    EXPECT_EQ(o8[0], 128);
    EXPECT_EQ(o16[0], 32768);
    EXPECT_EQ(o8[1], 255);
    EXPECT_EQ(o16[1], 65535);
    if (GetParam() == 1) {
        EXPECT_EQ(o8[2], 2);   // ties to even
        EXPECT_EQ(o8[3], 255); // saturated to 32767 first
    } else {
        EXPECT_EQ(o8[2], 3);
        EXPECT_EQ(o8[3], std::uint8_t(51000));
    }
    EXPECT_EQ(o8[4], 0); // NaN: integer indefinite, low bits 0
    EXPECT_EQ(o16[4], 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, BothPaths, ::testing::Values(0, 1),
                         [](const auto& i) { return i.param ? "Vector" : "Plain"; });

TEST(RowKernels, CountsTailsAndAlignment)
{
    if (detectedSimdLevel() == 0)
        GTEST_SKIP() << "no vector path on this processor";
    alignas(16) std::uint8_t src[64];
    for (int i = 0; i < 64; ++i)
        src[i] = std::uint8_t(i * 7);
    alignas(16) std::uint16_t dst[64];
    std::fill(std::begin(dst), std::end(dst), 0xAAAA);
    EXPECT_EQ(Simd::convertRowU8ToU16(15, dst, src), 0);
    EXPECT_EQ(dst[0], 0xAAAA);
    EXPECT_EQ(Simd::convertRowU8ToU16(16, dst, src), 16);
    EXPECT_EQ(Simd::convertRowU8ToU16(33, dst, src), 32);
    EXPECT_EQ(dst[31], 31 * 7 * 257);
    EXPECT_EQ(dst[32], 0xAAAA);

    // Aligned (streaming) and unaligned buffers agree for every kernel.
    std::vector<float> fsrc(80);
    for (std::size_t i = 0; i < fsrc.size(); ++i)
        fsrc[i] = float(i) / 79.0f;
    alignas(16) float fa[64];
    alignas(16) std::uint8_t ba[64 + 1];
    alignas(16) std::uint16_t wa[64 + 1];
    std::uint8_t b1[64];
    std::uint16_t w1[64];
    float* alignedF = fa;
    std::memcpy(alignedF, fsrc.data(), 64 * 4);
    alignedF[63] = 1.0f;
    Simd::convertRowF32ToU8(64, ba, alignedF);
    Simd::convertRowF32ToU8(64, ba + 1, alignedF); // unaligned destination
    std::memcpy(b1, ba + 1, 64);
    Simd::convertRowF32ToU8(64, ba, alignedF);
    EXPECT_EQ(0, std::memcmp(b1, ba, 64));
    Simd::convertRowF32ToU16(64, wa, alignedF);
    Simd::convertRowF32ToU16(64, wa + 1, alignedF);
    std::memcpy(w1, wa + 1, 128);
    Simd::convertRowF32ToU16(64, wa, alignedF);
    EXPECT_EQ(0, std::memcmp(w1, wa, 128));
    EXPECT_EQ(wa[63], 65535);
}

TEST(RowKernels, PlainLevelRunsNoVectorCode)
{
    PathGuard plain(0);
    EXPECT_EQ(cpuSimdLevel(), 0);
    std::uint8_t src[32] = {};
    std::uint16_t dst[32];
    EXPECT_EQ(Simd::convertRowU8ToU16(32, dst, src), 0);
}

TEST(ProcessorLevel, MatchesTheProcessorFeatures)
{
#if defined(__x86_64__)
    const bool have = __builtin_cpu_supports("sse2") && __builtin_cpu_supports("ssse3");
    EXPECT_EQ(detectedSimdLevel(), have ? 1 : 0);
#endif
    setCpuSimdLevelOverride(1);
    EXPECT_EQ(cpuSimdLevel(), detectedSimdLevel()); // cannot force what is missing
    setCpuSimdLevelOverride(-1);
}

namespace {
QString g_lastMessage;
void captureHandler(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_lastMessage = msg;
}
} // namespace

struct RefusedPair
{
    std::int32_t dst, src;
};

class ElementConvertRefuses : public ::testing::TestWithParam<RefusedPair>
{
};

TEST_P(ElementConvertRefuses, WritesNothingAndLogs)
{
    const auto p = GetParam();
    auto old = qInstallMessageHandler(captureHandler);
    g_lastMessage.clear();
    std::uint8_t src[64] = {1, 2, 3};
    std::uint8_t dst[64];
    std::memset(dst, 0x5A, sizeof dst);
    EXPECT_FALSE(convertMemory(dst, src, p.dst, p.src, 4));
    EXPECT_EQ(g_lastMessage.trimmed().toStdString(),
              QString::asprintf("can't convert memory for src type: %d, dst type: %d", p.src, p.dst)
                  .toStdString());
    g_lastMessage.clear();
    EXPECT_FALSE(convertMemoryStrided(dst, src, p.dst, p.src, 2, 2, 1, 1, 2, 2));
    EXPECT_FALSE(g_lastMessage.isEmpty());
    qInstallMessageHandler(old);
    for (std::uint8_t b : dst)
        ASSERT_EQ(b, 0x5A);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ElementConvertRefuses,
                         ::testing::Values(RefusedPair{2, -1}, RefusedPair{4, 5}, RefusedPair{-1, 5},
                                           RefusedPair{0, -1}, RefusedPair{-5, -2}, RefusedPair{-1, 0}));

TEST(ElementConvert, RawAndEdgeCounts)
{
    const std::uint8_t src[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::uint8_t dst[10] = {};
    EXPECT_TRUE(convertMemory(dst, src, 5, 5, 2));
    EXPECT_EQ(0, std::memcmp(dst, src, 10));
    EXPECT_TRUE(convertMemory(dst, src, -1, -2, 0));
    EXPECT_TRUE(convertMemory(dst, src, -1, -2, -3));

    // Raw 3-byte elements at pixel strides 6 (source) and 3 (destination).
    const std::uint8_t s6[12] = {1, 2, 3, 0, 0, 0, 4, 5, 6, 0, 0, 0};
    std::uint8_t d3[6] = {};
    EXPECT_TRUE(convertMemoryStrided(d3, s6, 3, 3, 2, 1, 3, 6, 6, 12));
    const std::uint8_t want[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(0, std::memcmp(d3, want, 6));
}

TEST(ElementConvert, SameTypeStridedCopiesMoveEveryElementWhole)
{
    // One component of an interleaved pixel from a plane with padded rows,
    // for every element size: each element lands whole, neighbours stay.
    struct Case
    {
        std::int32_t type;
        int size;
    } cases[] = {{ElemU8, 1}, {ElemU16, 2}, {ElemF32, 4}, {ElemF64, 8}, {3, 3}, {16, 16}};
    for (const auto& c : cases) {
        const int w = 7, h = 3, srcRow = (w + 2) * c.size, pixel = c.size * 3;
        std::vector<std::uint8_t> src(std::size_t(srcRow) * h);
        for (std::size_t i = 0; i < src.size(); ++i)
            src[i] = std::uint8_t(i * 37 + 11);
        std::vector<std::uint8_t> dst(std::size_t(pixel) * w * h + 8, 0xCC);
        EXPECT_TRUE(convertMemoryStrided(dst.data() + c.size, src.data(), c.type, c.type, w, h, pixel, c.size,
                                         pixel * w, srcRow));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int b = 0; b < pixel; ++b) {
                    const std::uint8_t got = dst[std::size_t((y * w + x) * pixel + b)];
                    if (b >= c.size && b < 2 * c.size)
                        ASSERT_EQ(got, src[std::size_t(y * srcRow + x * c.size + b - c.size)])
                            << c.size << " " << x << "," << y;
                    else
                        ASSERT_EQ(got, 0xCC) << c.size << " " << x << "," << y;
                }
        EXPECT_EQ(dst[std::size_t(pixel) * w * h], 0xCC);
    }
}

TEST(ElementConvert, StridedLayoutsMatchElementwiseResults)
{
    // Float plane of 20 x 3 into one component of a 4-byte interleaved pixel
    // and into a packed 8-bit block with padded rows.
    std::vector<float> src(20 * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = float(i) / 59.0f;
    std::vector<std::uint8_t> inter(20 * 3 * 4, 0xCC);
    EXPECT_TRUE(convertMemoryStrided(inter.data() + 1, src.data(), ElemU8, ElemF32, 20, 3, 4, 4, 80, 80));
    std::vector<std::uint8_t> padded(24 * 3, 0xCC);
    EXPECT_TRUE(convertMemoryStrided(padded.data(), src.data(), ElemU8, ElemF32, 20, 3, 1, 4, 24, 80));
    std::vector<std::uint8_t> packed(60);
    EXPECT_TRUE(convertMemoryStrided(packed.data(), src.data(), ElemU8, ElemF32, 20, 3, 1, 4, 20, 80));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 24; ++x) {
            if (x >= 20) {
                EXPECT_EQ(padded[y * 24 + x], 0xCC);
                continue;
            }
            const std::uint8_t scalar = std::uint8_t(truncModel(src[y * 20 + x] * 255.0f + 0.5f));
            EXPECT_EQ(inter[(y * 20 + x) * 4 + 1], scalar);
            EXPECT_EQ(inter[(y * 20 + x) * 4 + 0], 0xCC);
            EXPECT_EQ(padded[y * 24 + x], packed[y * 20 + x]);
        }
}
