#include "filters/render/PerlinNoiseGen.h"

#include <cmath>
#include <utility>

namespace Zelto::Document::Filters {

namespace {

constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;

// Lattice cell and offsets of one coordinate. The cell index is the
// coordinate truncated towards zero, so -0.5 and 0.5 share cell 0 with
// offsets of opposite sign; the noise is pinned to that behaviour.
struct Axis
{
    explicit Axis(float c)
    {
        if (!(std::fabs(c) < 2147483648.0f)) {
            // Beyond int range every float is a whole number (offset 0); NaN
            // and infinities take cell 0. Converting them would be undefined.
            c = std::isfinite(c) ? std::fmod(c, 256.0f) : 0.0f;
        }
        const int ic = int(c);
        b0 = ic & 255;
        b1 = (ic + 1) & 255;
        r0 = c - float(ic);
        r1 = r0 - 1.0f;
        s = (3.0f - 2.0f * r0) * r0 * r0;
    }
    int b0, b1;
    float r0, r1, s;
};

float dot(const float* g, float x, float y, float z)
{
    return x * g[0] + y * g[1] + z * g[2];
}

float lerp(float t, float a, float b)
{
    return a + t * (b - a);
}

} // namespace

PerlinNoiseGen::PerlinNoiseGen(std::uint32_t seed)
{
    init(seed);
}

std::uint32_t PerlinNoiseGen::step()
{
    m_state = m_state * kMultiplier + kIncrement;
    return (m_state >> 16) & 0x7FFFu;
}

int PerlinNoiseGen::rand(int n)
{
    return int(step() % std::uint32_t(n));
}

int PerlinNoiseGen::rand()
{
    return int(step());
}

void PerlinNoiseGen::setOctaves(int count, float amplitudeDivisor, float frequencyFactor)
{
    m_octaves = count;
    m_amplitudeDivisor = amplitudeDivisor;
    m_frequencyFactor = frequencyFactor;
}

void PerlinNoiseGen::init(std::uint32_t s)
{
    seed(s);
    for (int i = 0; i < 256; ++i) {
        m_permutation[i] = i;
        const int gx = rand(513) - 256;
        const int gy = rand(513) - 256;
        const int gz = rand(513) - 256;
        double len = std::sqrt(double(gx) * gx + double(gy) * gy + double(gz) * gz);
        if (len == 0.0)
            len = 1.0;
        const double g[3] = {gx / len, gy / len, gz / len};
        for (int k = 0; k < 3; ++k) {
            m_gradients[i][k] = float(g[k]);
            m_fixedGradients[i][k] = std::int32_t(m_gradients[i][k] * 16384.0f + 0.5f);
        }
    }
    for (int i = 0; i < 256; ++i)
        std::swap(m_permutation[i], m_permutation[rand(256)]);
    for (int i = 0; i < 256; ++i)
        m_permutation[256 + i] = m_permutation[i];
}

float PerlinNoiseGen::noise(float x, float y, float z) const
{
    const Axis ax(x), ay(y), az(z);
    const int* perm = m_permutation;
    const int i = perm[ax.b0];
    const int j = perm[ax.b1];
    const int b00 = perm[i + ay.b0];
    const int b10 = perm[j + ay.b0];
    const int b01 = perm[i + ay.b1];
    const int b11 = perm[j + ay.b1];

    auto layer = [&](int bz, float rz) {
        const float a = lerp(ax.s, dot(m_gradients[perm[b00 + bz]], ax.r0, ay.r0, rz),
                             dot(m_gradients[perm[b10 + bz]], ax.r1, ay.r0, rz));
        const float b = lerp(ax.s, dot(m_gradients[perm[b01 + bz]], ax.r0, ay.r1, rz),
                             dot(m_gradients[perm[b11 + bz]], ax.r1, ay.r1, rz));
        return lerp(ay.s, a, b);
    };
    const float c = layer(az.b0, az.r0);
    const float d = layer(az.b1, az.r1);
    return lerp(az.s, c, d);
}

float PerlinNoiseGen::fractalNoise(float x, float y, float z) const
{
    float sum = noise(x, y, z);
    float d = m_amplitudeDivisor;
    for (int octave = 1; octave < m_octaves; ++octave) {
        x *= m_frequencyFactor;
        y *= m_frequencyFactor;
        z *= m_frequencyFactor;
        sum += noise(x, y, z) / d;
        d *= m_amplitudeDivisor;
    }
    return sum;
}

} // namespace Zelto::Document::Filters
