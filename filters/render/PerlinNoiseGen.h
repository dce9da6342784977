#pragma once
// Seeded three-dimensional gradient noise and its octave sums. The
// generator carries its own linear congruential random source, so a seed
// gives the same noise on every platform and every run.

#include <cstdint>

namespace Zelto::Document::Filters {

class PerlinNoiseGen
{
public:
    explicit PerlinNoiseGen(std::uint32_t seed);
    virtual ~PerlinNoiseGen() = default;

    virtual void seed(std::uint32_t s) { m_state = s; }
    // 0 .. n - 1; n must not be 0.
    virtual int rand(int n);
    // 0 .. 32767.
    virtual int rand();

    void setOctaves(int count, float amplitudeDivisor, float frequencyFactor);
    int octaves() const { return m_octaves; }

    float noise(float x, float y, float z) const;
    // noise(p) + noise(f p) / d + noise(f^2 p) / d^2 + ..., not normalised.
    float fractalNoise(float x, float y, float z) const;

    // The tables, open to tests.
    const float* gradient(int i) const { return m_gradients[i]; }
    const std::int32_t* fixedGradient(int i) const { return m_fixedGradients[i]; }
    int permutation(int i) const { return m_permutation[i]; }

private:
    void init(std::uint32_t seed);
    std::uint32_t step();

    std::uint32_t m_state = 1;
    float m_gradients[256][3];
    // The gradients in 2.14 fixed point, for integer noise paths.
    std::int32_t m_fixedGradients[256][3];
    std::int32_t m_permutation[512];
    float m_amplitudeDivisor = 2.0f;
    float m_frequencyFactor = 2.0f;
    int m_octaves = 1;
};

} // namespace Zelto::Document::Filters
