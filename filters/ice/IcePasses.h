#pragma once
// The ice's per-tile work: random noise, sharpening of the relief, the
// screen of the three crystal layers into one height, and the lit,
// refracted, coloured shading into the result. Each pass walks a rectangle
// tile by tile with one accessor per channel; two eight-slot caches give
// pointers at arbitrary points (the refraction's samples, the crystals'
// strokes).

#include "datastorage/DataChannel.h"

#include <array>
#include <cstdint>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// Every value the ice render reads, the fixed ones included.
struct IceValues
{
    int amount = 45;
    int kIce = 60;
    int smoothing = 50;
    std::uint32_t iceColor = 0xFFEDEEFFu;
    int starSize = 35;
    int kStar = 80;
    int fork = 50;
    int starDensity = 40;
    std::uint32_t starColor = 0xFFC8D2FFu;
    int firDensity = 10;
    int kFir = 65;
    int bending = 30;
    int angle = 70;
    int branch = 60;
    int size = 60;
    std::uint32_t firColor = 0xFFA0D9FFu;
    int glare = 80;
    int shadeStrength = 30;
    int shadeLevel = 40;
    int azimuth = 60;
    int parallel = 50;
    int flatness = 20;
};

// The render's random source: one state that the render and the passes
// advance in turn.
inline float iceDraw(std::uint32_t* state)
{
    *state = *state * 214013u + 2531011u;
    return float((*state >> 16) & 0x7FFFu) / 32767.f;
}

template <class Access, class Channel, class T>
class IceTileCache
{
public:
    explicit IceTileCache(Channel* channel)
    {
        for (Slot& s : m_slots)
            s.access = Access(channel);
    }
    IceTileCache(const IceTileCache&) = delete;
    IceTileCache& operator=(const IceTileCache&) = delete;

    T* at(int x, int y)
    {
        if (m_last >= 0 && m_slots[m_last].holds(x, y))
            return m_slots[m_last].element(x, y);
        for (int i = 0; i < 8; ++i) {
            Slot& s = m_slots[i];
            if (s.right <= s.left || s.bottom <= s.top)
                s.load(x, y);
            if (s.holds(x, y)) {
                m_last = i;
                return s.element(x, y);
            }
        }
        m_last = (m_last + 1) % 8;
        m_slots[m_last].load(x, y);
        return m_slots[m_last].element(x, y);
    }

private:
    struct Slot
    {
        Access access;
        int left = 0, top = 0, right = 0, bottom = 0;
        bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
        void load(int x, int y)
        {
            const int tx = x >> 6, ty = y >> 6;
            access.switchToXY(tx, ty);
            left = tx * 64;
            top = ty * 64;
            right = left + 64;
            bottom = top + 64;
        }
        T* element(int x, int y) const
        {
            return const_cast<T*>(access.template ptr<T>()) + ((y & 63) * 64 + (x & 63));
        }
    };
    std::array<Slot, 8> m_slots;
    int m_last = -1;
};

template <class T>
using TileReadCache = IceTileCache<DataStorage::DataChannel::TileReadOnly, const DataStorage::DataChannel, const T>;
template <class T>
using TileWriteCache = IceTileCache<DataStorage::DataChannel::TileReadWrite, DataStorage::DataChannel, T>;

// Each element: the square root of the mean of two draws, the tiles in
// order and each tile row by row. The tiles run on up to `threads` threads
// of the pool (0: all) with the same result.
void iceNoisePass(DataStorage::DataChannel& target, const DataStorage::Rect& rect, std::uint32_t* seed,
                  unsigned threads = 0);

// Sharpens iceLayer against blurred and scales it into 0..1; coverage gets
// a draw where the mask is set (0 elsewhere, no draw), tintNoise a signed
// draw everywhere, the tiles in order and each tile row by row. The tiles
// run on up to `threads` threads of the pool (0: all) with the same result.
void iceDetailPass(const DataStorage::DataChannel& blurred, DataStorage::DataChannel& iceLayer,
                   DataStorage::DataChannel& coverage, DataStorage::DataChannel& tintNoise,
                   const DataStorage::DataChannel& mask, const IceValues& v, std::uint32_t* seed,
                   const DataStorage::Rect& rect, DataStorage::ProgressData* progress, unsigned threads = 0);

// height = screen(screen(ice, fir), star), the tiles on up to `threads`
// threads of the pool (0: all), with a progress step a tile; once cancelled
// the remaining tiles are left as they were.
void iceScreenPass(const DataStorage::DataChannel& ice, const DataStorage::DataChannel& fir,
                   const DataStorage::DataChannel& star, DataStorage::DataChannel& height,
                   const DataStorage::Rect& rect, unsigned threads = 0, DataStorage::ProgressData* progress = nullptr);
// Progress steps iceScreenPass takes over rect.
std::int64_t iceScreenSteps(const DataStorage::Rect& rect);

// The layers and their slope shading the result; result must start as a
// copy of the source. T is the planes' element type (8-bit, 16-bit, float).
struct IceShadeInputs
{
    const DataStorage::DataChannel* source[3];
    DataStorage::DataChannel* result[4]; // red, green, blue, alpha
    const DataStorage::DataChannel* height;
    const DataStorage::DataChannel* gradientX;
    const DataStorage::DataChannel* gradientY;
    const DataStorage::DataChannel* coverage;
    const DataStorage::DataChannel* iceLayer;
    const DataStorage::DataChannel* firLayer;
    const DataStorage::DataChannel* starLayer;
    const DataStorage::DataChannel* tintNoise;
};

// The tiles run on up to `threads` threads of the pool (0: all), each tile
// alone: the same result on any number.
template <class T>
void iceShadePass(const IceShadeInputs& in, const IceValues& v, const DataStorage::Rect& rect,
                  DataStorage::ProgressData* progress, unsigned threads = 0);

// The constants of the shading, for the tests.
struct IceShadeConstants
{
    float normalScale, shadeGain, glareGain, neutral;
    float light[3];
};
IceShadeConstants iceShadeConstants(const IceValues& v);

} // namespace Zelto::Document::Filters
