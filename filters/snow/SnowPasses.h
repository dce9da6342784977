#pragma once
// The whole-channel passes the snow's layers are made of: gradient noise
// into a rectangle, noise streaked along a direction, a sampled curve,
// a quarter turn, and tile caches for reading pixels along short lines.
// Every pass walks its float channel tile by tile, reports into a nested
// progress stage and returns early when the job is cancelled (leaving the
// channel half written for the caller to drop). Each element depends on its
// own inputs only, so the worker pool's thread count never changes a pixel.

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"

#include <array>
#include <functional>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

class PerlinNoiseGen;

// 0.5 t + 0.5 (3t^2 - 2t^3): half linear, half smoothstep.
inline float snowSmoothRamp(float t)
{
    return 0.5f * t + 0.5f * (3.0f * t * t - 2.0f * t * t * t);
}

inline float snowClamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

struct CurveTable
{
    static constexpr int kSamples = 1024;
    float lo = 0.0f;
    float hi = 1.0f;
    std::vector<float> samples = std::vector<float>(kSamples, 0.0f);

    float lookup(float v) const
    {
        const float t = (v - lo) * 1023.0f / (hi - lo);
        if (t <= 0.0f)
            return samples[0];
        const int i = int(t);
        if (i >= 1023)
            return samples[1023];
        const float f = t - float(i);
        return (1.0f - f) * samples[std::size_t(i)] + f * samples[std::size_t(i) + 1];
    }
};

// Samples ((i / 1023)^e)^2, or (i / 1023)^e unsquared, with
// e = 4 - 3 density / 100: higher density keeps more of the noise.
CurveTable snowDensityCurve(int density, bool squared);

// Noise samples at (x fx, y fy, z) into rect; with disc only inside the disc
// inscribed in a rectangle that starts at the origin.
void snowFillNoise(const PerlinNoiseGen& gen, DataStorage::DataChannel& channel, const DataStorage::Rect& rect,
                   bool disc, DataStorage::ProgressData* progress, float fx, float fy, float z,
                   unsigned threads = 0);

// How an oblique streak is turned out of its square: the whole square, only
// the bands of it the turn reads, or (Auto) the whole square unless it costs
// far more than the channel.
enum class SnowStreakSquare
{
    Auto,
    Whole,
    Bands,
};

// Noise blurred along x and turned so that the streaks run along
// (cos angle, sin angle), over the whole channel.
void snowMakeStreakNoise(const PerlinNoiseGen& gen, int angle, DataStorage::DataChannel& channel,
                         DataStorage::ProgressData* progress, float frequency, float z, float sigma,
                         unsigned threads = 0, SnowStreakSquare square = SnowStreakSquare::Auto);

// Every element v becomes curve(v gain), in place.
void snowApplyCurve(const CurveTable& curve, DataStorage::DataChannel& channel, DataStorage::ProgressData* progress,
                    float gain, unsigned threads = 0);

// destination (W x H) from source (H x W): counter-clockwise takes source
// (H - 1 - y, x), clockwise source (y, W - 1 - x). Uniform source regions
// stay shared uniform tiles.
void snowRotateQuarter(bool counterClockwise, const DataStorage::DataChannel& source,
                       DataStorage::DataChannel& destination, DataStorage::ProgressData* progress);

// Up to six tiles of one float channel held open, for reads along short
// lines; the slot after the last used one is replaced when none holds the
// point. Callers pass points inside the channel only.
template <class Access, class Channel, class Elem>
class SnowTileCache
{
public:
    static constexpr int kSlots = 6;
    explicit SnowTileCache(Channel* channel) : m_channel(channel)
    {
        for (Slot& s : m_slots)
            s.access.reset(channel);
    }
    SnowTileCache(const SnowTileCache&) = delete;
    SnowTileCache& operator=(const SnowTileCache&) = delete;

    Elem* element(int x, int y)
    {
        if (m_current >= 0 && m_slots[m_current].rect.containsPoint(x, y))
            return at(m_current, x, y);
        for (int i = 0; i < kSlots; ++i) {
            Slot& s = m_slots[i];
            if (s.rect.isEmpty())
                move(i, x, y);
            if (s.rect.containsPoint(x, y)) {
                m_current = i;
                return at(i, x, y);
            }
        }
        const int next = (m_current + 1) % kSlots;
        move(next, x, y);
        m_current = next;
        return at(next, x, y);
    }
    int currentSlot() const { return m_current; }
    DataStorage::Rect slotRect(int i) const { return m_slots[i].rect; }

private:
    struct Slot
    {
        Access access;
        DataStorage::Rect rect;
    };
    void move(int i, int x, int y)
    {
        const int tx = x >> 6, ty = y >> 6;
        m_slots[i].access.switchToXY(tx, ty);
        m_slots[i].rect = DataStorage::Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64);
    }
    Elem* at(int i, int x, int y)
    {
        return m_slots[i].access.template ptr<float>() + ((y & 63) * 64 + (x & 63));
    }

    std::array<Slot, kSlots> m_slots;
    Channel* m_channel;
    int m_current = -1;
};

using SnowTileReadCache = SnowTileCache<DataStorage::DataChannel::TileReadOnly, const DataStorage::DataChannel, const float>;
using SnowTileWriteCache = SnowTileCache<DataStorage::DataChannel::TileReadWrite, DataStorage::DataChannel, float>;

bool snowCancelled(const DataStorage::ProgressData* progress);

// Write access to one tile from a worker. A uniform tile (a fresh channel's
// zeros) is built in a one-tile channel of the writer's own and shared in
// when done, so the tile's allocation runs under that channel's lock rather
// than under the lock every worker of the shared channel waits on.
class SnowTileWriter
{
public:
    SnowTileWriter(DataStorage::DataChannel* channel, int tileNum);
    ~SnowTileWriter();
    SnowTileWriter(const SnowTileWriter&) = delete;
    SnowTileWriter& operator=(const SnowTileWriter&) = delete;
    template <class T>
    T* ptr() const
    {
        return (m_scratched ? m_scratchAcc : m_acc).template ptr<T>();
    }

private:
    DataStorage::DataChannel* m_channel;
    int m_tile;
    bool m_scratched = false;
    DataStorage::DataChannel m_scratch;
    DataStorage::DataChannel::TileReadWrite m_acc;
    DataStorage::DataChannel::TileReadWrite m_scratchAcc;
};

// Runs fn(tileX, tileY) for every tile of the tile rows [rowFirst, rowLast)
// and columns [colFirst, colLast) on the worker pool, the tiles in any order
// and on any thread; once every tile of a row is done, stepsAfterRow(tileY)
// reports progress on the calling thread, row by row in order. A cancelled
// job ends the walk (false).
bool snowForTileRows(int rowFirst, int rowLast, int colFirst, int colLast, DataStorage::ProgressData* progress,
                     unsigned threads, const std::function<void(int, int)>& fn,
                     const std::function<void(int)>& stepsAfterRow);

} // namespace Zelto::Document::Filters

