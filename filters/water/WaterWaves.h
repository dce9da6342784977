#pragma once
// The wave height of every water pixel: a sum of random directional waves
// (fifth powers of sines: narrow crests, flat water between them) plus a
// small ripple of interpolated lattice noise, both functions of the
// pixel's point on the water plane, so the waves shrink towards the
// horizon. A fixed seed gives the same waves every time.

#include "filters/water/WaterParams.h"
#include "filters/water/WaterPassFrame.h"
#include "filters/water/WaterProjection.h"

#include <QSize>

#include <vector>

namespace Zelto::Document::Filters {

// The lattice value in [0, 1) at forward row a and lateral column b.
float waterLatticeValue(std::int32_t a, std::int32_t b);

// The 5 x 5 lattice values around one lattice point, kept while
// neighbouring pixels round to the same point (most of them do: the
// lattice is coarse against the pixels away from the horizon).
class WaterLatticeWindow
{
public:
    bool holds(std::int32_t iy, std::int32_t ix) const { return m_valid && iy == m_iy && ix == m_ix; }
    void fill(std::int32_t iy, std::int32_t ix);
    float values[5][5];

private:
    std::int32_t m_iy = 0, m_ix = 0;
    bool m_valid = false;
};

// The lattice values around (qy, qx) blended with the cubic convolution
// kernel over a 5 x 5 neighbourhood; the window keeps the values between
// calls.
float waterLatticeNoise(float qy, float qx);
float waterLatticeNoise(float qy, float qx, WaterLatticeWindow& window);

// float(sum + amplitude * pow(sine, 5.0)) with the sum, the product and the
// power in double precision, bit for bit, mostly by products: the library's
// pow is asked only when its answer could round to another float.
float waterAddFifthPower(float sum, float amplitude, float sine);

class WaterWavePass : public WaterPassFrame<WaterWavePass>
{
public:
    // Draws the wave set from *seed and leaves the advanced state there.
    WaterWavePass(const DataStorage::DataChannel& mask, DataStorage::DataChannel& height, const WaterParams& params,
                  int octaves, std::uint32_t* seed);

    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i) { element(i); }
    void mixedElement(int i)
    {
        if (m_mask.ptr<std::uint8_t>()[i] == 255)
            element(i);
    }

    // The drawn waves, in drawing order.
    struct Wave
    {
        float amplitude, dirCos, dirSin, inverseLength, phase;
    };
    const std::vector<Wave>& waves() const { return m_waves; }

private:
    void element(int i);

    DataStorage::DataChannel::TileReadOnly m_mask;
    DataStorage::DataChannel::TileReadWrite m_height;
    WaterCamera m_camera;
    std::vector<Wave> m_waves;
    float m_rippleGain;
    std::int32_t m_rippleScale;
    std::int32_t m_octaves;
    // One window an octave (octaves beyond the last share it: still right, only slower).
    static constexpr int kWindows = 4;
    WaterLatticeWindow m_lattice[kWindows];
    std::uint32_t m_originX = 0, m_originY = 0;
};

// What the cached wave field was computed from. The working size belongs
// to it: a field of another size must not be reused after the canvas
// changed, even when every parameter is the same.
struct WaterWaveKey
{
    float horizonAngle = -1.0f;
    int nWave = -1, amplitude = -1, waveLength = -1, direction = -1, dispersal = -1, b = -1;
    QSize size;

    static WaterWaveKey of(const WaterParams& p, QSize workingSize);
    bool operator==(const WaterWaveKey& o) const;
    bool operator!=(const WaterWaveKey& o) const { return !(*this == o); }
};

// The wave field kept between previews with the key it was made for.
class WaterWaveCache
{
public:
    bool isCurrent(const WaterParams& p, QSize workingSize) const
    {
        return m_field && m_key == WaterWaveKey::of(p, workingSize);
    }
    void store(DataStorage::DataChannel::ptr_t field, const WaterParams& p)
    {
        m_key = WaterWaveKey::of(p, field ? field->size() : QSize());
        m_field = std::move(field);
    }
    // After a full-size render the cached preview field no longer matches.
    void markStale() { m_key = WaterWaveKey(); }
    const DataStorage::DataChannel::ptr_t& field() const { return m_field; }

private:
    WaterWaveKey m_key;
    DataStorage::DataChannel::ptr_t m_field;
};

} // namespace Zelto::Document::Filters
