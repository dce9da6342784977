#pragma once
// The feathers of the ice on the worker pool, bit for bit as drawing them
// one after another with iceDrawFeather.
//
// A feather's points and the numbers it draws never depend on the layer:
// only which elements a point stamps does, through the owner levels (a
// branch point leaves the elements a trunk reached first; a trunk point
// draws nothing where a branch reached its centre first). So the trunks are
// walked in order first, taking every number, and their branches are kept
// as lines. The trunk points that draw are then decided from the first
// branch that reaches each trunk centre (found on the pool), and the
// stamps are replayed in order in bands of tile rows, each band on its own:
// an element sees the same stamps in the same order whatever the split.

#include "filters/ice/IceRender.h"

#include "datastorage/DataChannel.h"

#include <cstdint>
#include <vector>

namespace Zelto {
namespace DataStorage {
class ProgressData;
}
namespace Document {
namespace Filters {

// One number of the ice's generator as a fraction (u) and a signed
// fraction (s).
struct IceDrawn
{
    int v;
    float u() const { return float(v) / 32767.f; }
    float s() const { return float(v + v) / 32767.f - 1.f; }
    bool odd() const { return (v & 1) != 0; }
};

inline IceDrawn iceNext(std::uint32_t* seed)
{
    *seed = *seed * 214013u + 2531011u;
    return IceDrawn{int((*seed >> 16) & 0x7FFFu)};
}

// Moves the generator n numbers on at once.
void iceSkipDraws(std::uint32_t* seed, std::uint64_t n);

class IceFeatherPlan
{
public:
    explicit IceFeatherPlan(const DataStorage::Rect& r);

    // Walks a trunk as iceDrawFeather at depth 0 does (the same numbers from
    // seed, the same progress stage and steps) without stamping; false when
    // cancelled.
    bool addTrunk(const IceFeather& f, std::uint32_t* seed, DataStorage::ProgressData* progress);

    // Stamps every trunk added so far, with its branches, into layer, which
    // must hold the rectangle and zero inside it: what iceDrawFeather at depth 0 gives
    // for each in turn from an empty owner channel. Up to `threads` threads
    // (0: all); false when cancelled (the layer is then incomplete).
    bool draw(DataStorage::DataChannel& layer, unsigned threads, const DataStorage::ProgressData* progress);

private:
    struct TrunkPoint
    {
        float x, y, opacity;
        std::uint32_t firstBranch;
        std::uint8_t branches;
        bool inside; // may stamp: visible, a usable point, its centre in the rectangle
        bool draws;  // stamps: inside, and no branch reached its centre first
    };
    struct Branch
    {
        float px, py, dx, dy, curve, length, opacity;
        std::uint32_t parent; // the trunk point it starts from
        int top, bottom;      // the rows its stamps reach
    };

    void addBranch(const TrunkPoint& from, float dx, float dy, float lengthBase, float curve, const IceFeather& f,
                   std::uint32_t* seed);
    void decideTrunkPoints(unsigned workers);
    void stampBand(int top, int bottom, std::vector<float>& value, std::vector<std::uint8_t>& owner,
                   std::vector<std::uint8_t>& touched) const;

    DataStorage::Rect m_rect;
    std::vector<TrunkPoint> m_points;
    std::vector<Branch> m_branches;
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
