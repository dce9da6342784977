#include "filters/water/WaterWaves.h"

#include "filters/render/CubicKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zelto::Document::Filters {

namespace {

std::int32_t latticeHash(std::int32_t n)
{
    // Wrapping signed arithmetic, done unsigned to stay defined.
    const std::uint32_t u = std::uint32_t(n);
    return std::int32_t(32412u * u * ((21176320u * u) | 23u));
}

// Half away from zero; far coordinates are held inside the 32-bit range
// (they only occur at the horizon of extreme canvases).
std::int32_t roundAway(float q)
{
    const float limit = 1073741824.0f;
    q = std::max(-limit, std::min(limit, q));
    return q >= 0.0f ? std::int32_t(q + 0.5f) : std::int32_t(q - 0.5f);
}

struct Lcg
{
    std::uint32_t state;
    std::int32_t draw()
    {
        state = state * 214013u + 2531011u;
        return std::int32_t((state >> 16) & 0x7FFFu);
    }
};

} // namespace

float waterLatticeValue(std::int32_t a, std::int32_t b)
{
    const std::int32_t fa = latticeHash(a), fb = latticeHash(b);
    const std::int32_t ra = fa % 13, rb = fb % 31;
    const std::uint32_t h =
        (std::uint32_t(fb) + std::uint32_t(fa)) * std::uint32_t(rb + ra) & 0x7FFFFFFCu;
    return float(h % 432435136u) / 432435136.0f;
}

void WaterLatticeWindow::fill(std::int32_t iy, std::int32_t ix)
{
    // A row's hash and residue serve its five values, a column's likewise.
    std::int32_t fa[5], ra[5], fb[5], rb[5];
    for (int k = 0; k < 5; ++k) {
        fa[k] = latticeHash(std::int32_t(std::uint32_t(iy) - 2u + std::uint32_t(k)));
        ra[k] = fa[k] % 13;
        fb[k] = latticeHash(std::int32_t(std::uint32_t(ix) - 2u + std::uint32_t(k)));
        rb[k] = fb[k] % 31;
    }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const std::uint32_t h =
                (std::uint32_t(fb[c]) + std::uint32_t(fa[r])) * std::uint32_t(rb[c] + ra[r]) & 0x7FFFFFFCu;
            values[r][c] = float(h % 432435136u) / 432435136.0f;
        }
    m_iy = iy;
    m_ix = ix;
    m_valid = true;
}

float waterLatticeNoise(float qy, float qx, WaterLatticeWindow& window)
{
    const std::int32_t iy = roundAway(qy), ix = roundAway(qx);
    if (!window.holds(iy, ix))
        window.fill(iy, ix);
    const float fy = float(iy) - qy, fx = float(ix) - qx;
    float wx[5];
    for (int c = -2; c <= 2; ++c)
        wx[c + 2] = cubicConvolutionWeight(std::fabs(float(c) + fx));
    float noise = 0.0f;
    for (int r = 0; r < 5; ++r) {
        float row = 0.0f;
        for (int c = 0; c < 5; ++c)
            row += window.values[r][c] * wx[c];
        noise += row * cubicConvolutionWeight(std::fabs((fy + float(r)) - 2.0f));
    }
    return noise;
}

float waterLatticeNoise(float qy, float qx)
{
    WaterLatticeWindow window;
    return waterLatticeNoise(qy, qx, window);
}

float waterAddFifthPower(float sum, float amplitude, float sine)
{
    const double s = double(sum), a = double(amplitude), x = double(sine);
    if (std::fabs(x) <= 1.0) {
        // x x is exact (a float's mantissa squared) and two more products
        // round once each, so p lies within 2^-52 of x^5 relative, the
        // library's pow within one unit of the last place: 2^-46 relative
        // (and a little absolute for the subnormals) holds both with room.
        // Rounding is monotonic, so when both ends of that band give one
        // float, so does pow's value.
        const double x2 = x * x;
        const double p = (x2 * x2) * x;
        const double band = std::fabs(p) * 0x1p-46 + 0x1p-1000;
        const float low = float(s + a * (p - band)), high = float(s + a * (p + band));
        std::uint32_t lowBits, highBits;
        std::memcpy(&lowBits, &low, sizeof lowBits);
        std::memcpy(&highBits, &high, sizeof highBits);
        if (lowBits == highBits)
            return low;
    }
    return float(s + a * std::pow(x, 5.0));
}

WaterWavePass::WaterWavePass(const DataStorage::DataChannel& mask, DataStorage::DataChannel& height,
                             const WaterParams& params, int octaves, std::uint32_t* seed)
    : m_mask(&mask)
    , m_height(&height)
    , m_camera(mask.width(), mask.height(), params.horizonAngle)
    , m_rippleGain(float(params.b) / 10.0f)
    , m_rippleScale(params.waveLength)
    , m_octaves(octaves)
{
    const int n = std::max(0, params.nWave);
    if (n == 0)
        return;
    // The render clamps these; a zero here would divide by zero.
    const int amplitude = std::max(1, params.amplitude);
    const int waveLength = std::max(1, params.waveLength);
    const int dispersal = std::max(0, params.dispersal);
    Lcg random{*seed};
    m_waves.reserve(size_t(n));
    for (int k = 0; k < n; ++k) {
        Wave w;
        w.amplitude = float(amplitude + random.draw() % amplitude) / 10.0f;
        const int degrees = random.draw() % (dispersal + 1) + params.direction - dispersal / 2;
        const float angle = float(double(degrees) * M_PI / 180.0);
        w.dirCos = std::cos(angle);
        w.dirSin = std::sin(angle);
        w.inverseLength = 1.0f / float(waveLength + 2 * (random.draw() % waveLength));
        const float turn = float(random.draw() % 26) / 100.0f;
        w.phase = float(double(turn) * 2.0 * M_PI);
        m_waves.push_back(w);
    }
    *seed = random.state;
}

int WaterWavePass::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    const int code = stepKeyedTile(m_mask, tx, ty, [](std::uint8_t v) { return v == 255; });
    if (code == WaterTileSkip)
        return code;
    m_originX = tx * 64u;
    m_originY = ty * 64u;
    m_height.switchToXY(int(tx), int(ty));
    return code;
}

void WaterWavePass::element(int i)
{
    const WaterCamera& c = m_camera;
    const float x = float(std::int32_t(m_originX) + (i & 63));
    const float y = float(std::int32_t(m_originY) + (i >> 6));
    const float t = (c.bottomY - y) * c.rowScale;
    const float d = c.cosA - c.sinA * t;
    const float gy = (t * c.cosA + c.sinA) * c.focal / d;
    const float gx = (x - c.centreX) * (c.rowScale * c.focal) / d;

    float sum = 0.0f;
    for (const Wave& w : m_waves) {
        const float u = w.dirCos * gx + w.dirSin * gy;
        const float v = u * w.inverseLength + w.phase;
        sum = waterAddFifthPower(sum, w.amplitude, std::sin(v));
    }

    float ripple = 0.0f;
    if (m_octaves > 0) {
        const float scale = float(m_rippleScale);
        float s = 1.0f, noise = 0.0f;
        for (int o = 0; o < m_octaves; ++o) {
            noise += waterLatticeNoise(gy / s / scale, gx / s / scale, m_lattice[std::min(o, kWindows - 1)]);
            s *= 0.5f;
        }
        ripple = m_rippleGain * (noise / float(m_octaves));
    }
    m_height.ptr<float>()[i] = ripple + sum;
}

WaterWaveKey WaterWaveKey::of(const WaterParams& p, QSize workingSize)
{
    WaterWaveKey k;
    k.horizonAngle = p.horizonAngle;
    k.nWave = p.nWave;
    k.amplitude = p.amplitude;
    k.waveLength = p.waveLength;
    k.direction = p.direction;
    k.dispersal = p.dispersal;
    k.b = p.b;
    k.size = workingSize;
    return k;
}

bool WaterWaveKey::operator==(const WaterWaveKey& o) const
{
    return horizonAngle == o.horizonAngle && nWave == o.nWave && amplitude == o.amplitude &&
           waveLength == o.waveLength && direction == o.direction && dispersal == o.dispersal && b == o.b &&
           size == o.size;
}

} // namespace Zelto::Document::Filters
