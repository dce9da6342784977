#pragma once
// The frost's element work, tile by tile over a rectangle: the growth field
// from the blurred mask, the thinning of the mask into seeds, the ice
// painted around the pattern and the shadow along the ice's upper-left
// edges. Tiles are visited row by row from the top, each row from the
// left, and inside a tile its rows from the top; every draw from a
// generator follows that order, so the same inputs give the same pixels.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

#include <cstdint>
#include <iterator>
#include <list>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

struct EffectRandom;

// The frost's process-wide growth generator: a 20-bit Galois shift register
// (taps 20 and 17) that runs through every value of 1..1048575.
struct FrostGrowthRandom
{
    std::uint64_t state = 1;
    std::uint32_t draw()
    {
        state = (state & 1u) ? ((state >> 1) ^ 0x90000u) : (state >> 1);
        return std::uint32_t(state);
    }
};

// Element access anywhere in a channel through at most eight write
// accessors, the most recently used first.
template <class T>
class TileAccessCache
{
public:
    static constexpr int kCapacity = 8;
    explicit TileAccessCache(DataStorage::DataChannel* channel) : m_channel(channel) {}
    TileAccessCache(const TileAccessCache&) = delete;
    TileAccessCache& operator=(const TileAccessCache&) = delete;

    T& at(int x, int y)
    {
        const int tx = x >> DataStorage::TileShift, ty = y >> DataStorage::TileShift;
        auto it = m_entries.begin();
        for (; it != m_entries.end(); ++it)
            if (it->tx == tx && it->ty == ty)
                break;
        if (it == m_entries.end()) {
            if (int(m_entries.size()) < kCapacity) {
                m_entries.emplace_front(m_channel);
            } else {
                m_entries.splice(m_entries.begin(), m_entries, std::prev(m_entries.end()));
            }
            Entry& e = m_entries.front();
            e.access.switchToXY(tx, ty);
            e.tx = tx;
            e.ty = ty;
        } else if (it != m_entries.begin()) {
            m_entries.splice(m_entries.begin(), m_entries, it);
        }
        return m_entries.front().access.template ptr<T>()[(x & 63) + 64 * (y & 63)];
    }
    void clear() { m_entries.clear(); }
    int size() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        explicit Entry(DataStorage::DataChannel* channel) : access(channel) {}
        DataStorage::DataChannel::TileReadWrite access;
        int tx = -1, ty = -1;
    };
    DataStorage::DataChannel* m_channel;
    std::list<Entry> m_entries;
};

// The tiles a rectangle touches: columns tx0..tx1-1 and rows ty0..ty1-1.
struct FrostTileRange
{
    int tx0, ty0, tx1, ty1;
    int count() const { return (tx1 - tx0) * (ty1 - ty0); }
};
FrostTileRange frostTileRange(const DataStorage::Rect& r);

// Every element v of the float field becomes -ln(max(0, v / bmax)), the
// tiles on at most `threads` of the worker pool (0: all). False when
// cancelled.
bool frostFieldPass(DataStorage::DataChannel& field, const DataStorage::Rect& r, float bmax,
                    DataStorage::ProgressData* progress, unsigned threads = 0);

// Thins the 8-bit pattern into seeds: every non-zero element draws once and
// is cleared when (draw - 1) is below 1048000 - 2000 x fill. One progress
// step per tile row but the first; no look at the cancel.
void frostSeedPass(DataStorage::DataChannel& pattern, const DataStorage::Rect& r, int fill, FrostGrowthRandom& random,
                   DataStorage::ProgressData* progress = nullptr);

struct FrostIceLook
{
    int uniformity;
    int freeze;
    int transparency;
    std::uint32_t colour; // 0xAARRGGBB
};

// Paints the ice around every pattern element into the red, green, blue and
// alpha channels of the plane (8-bit, 16-bit or float) and 1 into the mark
// channel wherever it paints, tile after tile, taking the numbers in that
// order. Up to `threads` threads of the pool (0: all) with the same result.
// False when cancelled.
bool frostIcePass(DataStorage::PixelPlane& ice, DataStorage::DataChannel& mark, const DataStorage::DataChannel& pattern,
                  const DataStorage::DataChannel& field, const DataStorage::Rect& r, const FrostIceLook& look,
                  EffectRandom& random, DataStorage::ProgressData* progress, unsigned threads = 0);

// Darkens red, green and blue of the plane where the mark is non-zero and
// the upper-left neighbour inside the rectangle is 0. With progress, in a
// stage of one step per tile row; no look at the cancel.
void frostShadowPass(DataStorage::PixelPlane& plane, const DataStorage::DataChannel& mark, const DataStorage::Rect& r,
                     int shadow, DataStorage::ProgressData* progress = nullptr);

} // namespace Zelto::Document::Filters
