#include "filters/render/PerlinNoiseGen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using Zelto::Document::Filters::PerlinNoiseGen;

namespace {

// The noise written out directly from the tables, in double precision with
// the cell taken by truncation towards zero.
double referenceNoise(const PerlinNoiseGen& gen, double x, double y, double z)
{
    const double p[3] = {x, y, z};
    int b0[3], b1[3];
    double r0[3], s[3];
    for (int k = 0; k < 3; ++k) {
        const int ic = int(std::trunc(p[k]));
        b0[k] = ic & 255;
        b1[k] = (ic + 1) & 255;
        r0[k] = p[k] - ic;
        s[k] = r0[k] * r0[k] * (3 - 2 * r0[k]);
    }
    double sum = 0;
    for (int c = 0; c < 8; ++c) {
        const int a[3] = {c & 1, (c >> 1) & 1, (c >> 2) & 1};
        const int bx = a[0] ? b1[0] : b0[0];
        const int by = a[1] ? b1[1] : b0[1];
        const int bz = a[2] ? b1[2] : b0[2];
        const int corner = gen.permutation(gen.permutation(gen.permutation(bx) + by) + bz);
        const float* g = gen.gradient(corner);
        double value = 0, weight = 1;
        for (int k = 0; k < 3; ++k) {
            value += (r0[k] - a[k]) * g[k];
            weight *= a[k] ? s[k] : 1 - s[k];
        }
        sum += weight * value;
    }
    return sum;
}

} // namespace

TEST(PerlinNoise, RandomSourceSequence)
{
    PerlinNoiseGen gen(1);
    gen.seed(0);
    EXPECT_EQ(38, gen.rand());
    EXPECT_EQ(7719, gen.rand());
    gen.seed(0);
    EXPECT_EQ(38, gen.rand(513));
    gen.seed(0);
    gen.rand();
    EXPECT_EQ(7719 % 100, gen.rand(100));
}

TEST(PerlinNoise, TablesFromSeed)
{
    for (std::uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        const PerlinNoiseGen gen(seed);
        bool seen[256] = {};
        for (int i = 0; i < 256; ++i) {
            const int p = gen.permutation(i);
            ASSERT_TRUE(p >= 0 && p < 256);
            EXPECT_FALSE(seen[p]) << "permutation repeats " << p;
            seen[p] = true;
            EXPECT_EQ(p, gen.permutation(256 + i));
            const float* g = gen.gradient(i);
            EXPECT_NEAR(1.0, std::sqrt(double(g[0]) * g[0] + double(g[1]) * g[1] + double(g[2]) * g[2]), 1e-6);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(std::int32_t(g[k] * 16384.0f + 0.5f), gen.fixedGradient(i)[k]);
        }
    }
    // The first gradient of seed 0 comes from the draws 38, 7719 % 513, ...
    PerlinNoiseGen draws(0);
    draws.seed(0);
    const int gx = draws.rand(513) - 256, gy = draws.rand(513) - 256, gz = draws.rand(513) - 256;
    const double len = std::sqrt(double(gx) * gx + double(gy) * gy + double(gz) * gz);
    const PerlinNoiseGen gen(0);
    EXPECT_EQ(float(gx / len), gen.gradient(0)[0]);
    EXPECT_EQ(float(gy / len), gen.gradient(0)[1]);
    EXPECT_EQ(float(gz / len), gen.gradient(0)[2]);
}

TEST(PerlinNoise, MatchesReferenceIncludingNegativeCells)
{
    const PerlinNoiseGen gen(7);
    const float points[][3] = {{0.25f, 0.5f, 0.75f},  {3.1f, 7.9f, 0.2f},     {-0.5f, 0.5f, 0.5f},
                               {0.5f, -0.5f, -0.25f}, {-3.7f, -12.2f, 9.99f}, {255.5f, 256.5f, 300.25f},
                               {-1.25f, 2.5f, -0.75f}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1] << ", " << p[2]);
        EXPECT_NEAR(referenceNoise(gen, p[0], p[1], p[2]), gen.noise(p[0], p[1], p[2]), 2e-6);
    }
    // -0.5 and 0.5 share cell 0: the same corners, offsets -0.5 and 0.5.
    // A floor-based lattice would put -0.5 into cell 255 with offset 0.5.
    const float a = gen.noise(-0.5f, 0.3f, 0.6f);
    EXPECT_NEAR(referenceNoise(gen, -0.5, 0.3f, 0.6f), a, 2e-6);
}

TEST(PerlinNoise, ZeroAtLatticePoints)
{
    const PerlinNoiseGen gen(99);
    for (int x = -3; x <= 3; ++x)
        for (int y : {-256, 0, 17, 255, 256})
            EXPECT_EQ(0.0f, gen.noise(float(x), float(y), 5.0f));
}

TEST(PerlinNoise, SameSeedSameBits)
{
    const PerlinNoiseGen a(2024), b(2024), c(2025);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const float x = i * 0.137f - 11, y = i * 0.071f, z = 3 - i * 0.013f;
        const float va = a.noise(x, y, z), vb = b.noise(x, y, z);
        EXPECT_EQ(0, std::memcmp(&va, &vb, sizeof va));
        differs |= va != c.noise(x, y, z);
    }
    EXPECT_TRUE(differs) << "another seed gives other noise";
}

TEST(PerlinNoise, OctaveSums)
{
    PerlinNoiseGen gen(5);
    const float x = 1.3f, y = -2.7f, z = 0.45f;
    EXPECT_EQ(gen.noise(x, y, z), gen.fractalNoise(x, y, z)) << "one octave by default";
    gen.setOctaves(2, 2.0f, 2.0f);
    EXPECT_EQ(gen.noise(x, y, z) + gen.noise(2 * x, 2 * y, 2 * z) / 2.0f, gen.fractalNoise(x, y, z));
    gen.setOctaves(3, 3.0f, 0.5f);
    const float expected = gen.noise(x, y, z) + gen.noise(0.5f * x, 0.5f * y, 0.5f * z) / 3.0f +
                           gen.noise(0.25f * x, 0.25f * y, 0.25f * z) / 9.0f;
    EXPECT_EQ(expected, gen.fractalNoise(x, y, z));
}

TEST(PerlinNoise, CoordinatesBeyondIntegerRangeStayDefined)
{
    // Every float beyond the int range is a multiple of 256, the lattice's
    // period, so it lies where 0 lies; NaN and the infinities are put there
    // too. The largest float inside the range still finds its own cell.
    const PerlinNoiseGen gen(3);
    struct Case
    {
        float c;
        float same; // a coordinate inside the range with the same noise
    };
    const Case cases[] = {{3e9f, 0.0f},     {-3e9f, 0.0f},     {1e30f, 0.0f}, {-2147483648.0f, 0.0f},
                          {INFINITY, 0.0f}, {-INFINITY, 0.0f}, {NAN, 0.0f},   {2147483520.0f, 128.0f}};
    for (const Case& k : cases) {
        const float onX = gen.noise(k.c, 0.5f, 0.25f);
        const float onY = gen.noise(0.75f, k.c, 0.25f);
        const float onZ = gen.noise(0.75f, 0.5f, k.c);
        EXPECT_TRUE(std::isfinite(onX) && std::isfinite(onY) && std::isfinite(onZ)) << k.c;
        EXPECT_EQ(onX, gen.noise(k.same, 0.5f, 0.25f)) << k.c;
        EXPECT_EQ(onY, gen.noise(0.75f, k.same, 0.25f)) << k.c;
        EXPECT_EQ(onZ, gen.noise(0.75f, 0.5f, k.same)) << k.c;
    }
    // The probes lie off the lattice: a wrong cell would show.
    EXPECT_NE(gen.noise(0.0f, 0.5f, 0.25f), gen.noise(1.0f, 0.5f, 0.25f));
}
