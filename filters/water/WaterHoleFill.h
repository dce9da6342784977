#pragma once
// Filling the water pixels that the shading left without a colour: each
// pass gives a missing pixel with at least three known neighbours (inside
// the rectangle) the plain mean of their colours and marks it filled (2);
// a commit then turns the marks into known (1), so every iteration grows
// the known area by one ring and no pass depends on its visiting order.

#include "filters/water/WaterPassFrame.h"

#include <cstdint>

namespace Zelto::Document::Filters {

// Marks of the known-state channel.
enum WaterKnownState : std::uint8_t {
    WaterColourMissing = 0,
    WaterColourKnown = 1,
    WaterColourFilled = 2,
};

// What one fill pass met in one tile: unmarked region pixels, and of them
// those it filled.
struct WaterFillTally
{
    std::uint32_t missing = 1, filled = 1; // unknown before a first pass: a tile to visit
};

class WaterHoleFillPass : public WaterPassFrame<WaterHoleFillPass>
{
public:
    // known and region are 8-bit, the colours float, all of one size; the
    // pass adds one to *missing (unless null) for every region pixel it
    // meets unmarked.
    WaterHoleFillPass(DataStorage::DataChannel& known, DataStorage::DataChannel& red,
                      DataStorage::DataChannel& green, DataStorage::DataChannel& blue,
                      const DataStorage::DataChannel& region, std::uint64_t* missing);

    // One tally a tile of the run's range, row by row: a tile whose tally
    // shows nothing missing is skipped (nothing in it can change any more),
    // every other one gets its new tally.
    void tallyInto(WaterFillTally* tiles) { m_tallies = tiles; }

    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i) { element(i); }
    void mixedElement(int i)
    {
        if (m_region.ptr<std::uint8_t>()[i] != 0)
            element(i);
    }

private:
    // The sources met so far and their colour sums, in neighbour order.
    struct Sum
    {
        int count = 0;
        float r = 0.0f, g = 0.0f, b = 0.0f;
    };
    void element(int i);
    void addBorderNeighbour(Sum& s, int lx, int ly) const;
    // The writers move to the tile in hand on its first fill only: a tile
    // without one is neither copied nor written.
    void openWriters();

    DataStorage::DataChannel::TileCross m_knownRead;
    DataStorage::DataChannel::TileReadWrite m_knownWrite;
    DataStorage::DataChannel::TileCross m_redRead, m_greenRead, m_blueRead;
    DataStorage::DataChannel::TileReadWrite m_redWrite, m_greenWrite, m_blueWrite;
    DataStorage::DataChannel::TileReadOnly m_region;
    std::uint64_t* m_missing;
    WaterFillTally* m_tallies = nullptr;
    WaterFillTally* m_tally = nullptr;
    bool m_writersHere = false;
};

// Turns every filled mark into known; a tile holding only filled marks
// becomes the shared uniform tile of known.
class WaterFillCommitPass : public WaterPassFrame<WaterFillCommitPass>
{
public:
    explicit WaterFillCommitPass(DataStorage::DataChannel& known);
    // Skips the tiles whose tally (one a tile of the run's range, row by
    // row) shows no fill.
    void skipUnfilled(const WaterFillTally* tiles) { m_tallies = tiles; }

    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i) { m_write.ptr<std::uint8_t>()[i] = WaterColourKnown; }
    void mixedElement(int i)
    {
        if (m_read.ptr<std::uint8_t>()[i] == WaterColourFilled)
            m_write.ptr<std::uint8_t>()[i] = WaterColourKnown;
    }

private:
    DataStorage::DataChannel* m_known;
    DataStorage::DataChannel::TileReadOnly m_read;
    DataStorage::DataChannel::TileReadWrite m_write;
    const WaterFillTally* m_tallies = nullptr;
};

// Repeats fill and commit over the rectangle until an iteration meets no
// fewer missing region pixels than the one before; false when cancelled.
// Up to maxThreads at once (0: all the pool has), with the pixels of one.
bool waterFillHoles(const DataStorage::DataChannel& region, DataStorage::DataChannel& known,
                    DataStorage::DataChannel& red, DataStorage::DataChannel& green, DataStorage::DataChannel& blue,
                    const DataStorage::Rect& rect, DataStorage::ProgressData* progress,
                    std::uint32_t maxThreads = 1);

} // namespace Zelto::Document::Filters
