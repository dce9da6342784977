#pragma once
// What the scene graph must redo: rectangle sets per channel group (the
// colour channels share one set; transparency, mask, selection and the
// extra channel have one each) under a channel mask. The layout is the one
// the plane transfers take, so a region is handed to them as it stands.

#include "datastorage/PlaneTransfer.h"
#include "datastorage/Rect.h"

#include <cstdint>

namespace Zelto {
namespace Document {
namespace Detail {

using DataStorage::Rect;
using DataStorage::RectSet;

// Channel masks over channel ids (bit n = id n).
namespace ChannelBits {
constexpr std::uint32_t Colour = 0x1FFE;
constexpr std::uint32_t Alpha = 0x2000;
constexpr std::uint32_t Mask = 0x4000;
constexpr std::uint32_t Selection = 0x8000;
constexpr std::uint32_t Extra = 0x10000;
constexpr std::uint32_t AlphaAndExtra = Alpha | Extra;
constexpr std::uint32_t Ids1To16 = 0x1FFFE;
constexpr std::uint32_t Ids1To30 = 0x7FFFFFFE;
constexpr std::uint32_t Ids13To30 = 0x7FFFE000;
} // namespace ChannelBits

constexpr int kTileSize = 64;

// --- Rectangle-set helpers ---
// Every rectangle grown outward to multiples of g (edges ANDed with ~(g-1),
// so any g still covers the rectangle); with clip the results stay inside
// the set's old bounds. Touching results merge.
void rectsSnapToGrid(RectSet& set, std::uint32_t g, bool clip);
// Whether the rectangle meets a rectangle of the set.
bool rectsIntersect(const RectSet& set, const Rect& r);
void rectsTranslate(RectSet& set, int dx, int dy);
// Adds every rectangle of other; true when the set changed.
bool rectsAddAll(RectSet& set, const RectSet& other);
// The set limited to the area of other.
void rectsIntersectSet(RectSet& set, const RectSet& other);
Rect rectsBounds(const RectSet& set);
Rect clippedToSize(const Rect& r, int width, int height);

// Level scaling: level L has 2^L times fewer pixels per side; towards the
// coarse level left and top round down and right and bottom round up.
Rect scaleToLevel(const Rect& r, int level);
Rect scaleToLevelZero(const Rect& r, int level);

class DirtyRegion : public DataStorage::ChannelRegions
{
public:
    DirtyRegion() = default;

    std::uint32_t channelMask() const { return mask; }
    bool hasChannels() const { return mask != 0; }
    // The set of a channel id (colour ids share one); null outside 1..16.
    RectSet* setFor(std::uint32_t id);
    const RectSet& setOf(std::uint32_t id) const;
    const RectSet& colour() const { return regions[Color]; }
    const RectSet& alpha() const { return regions[Alpha]; }

    bool addRect(std::uint32_t channels, const Rect& r);
    bool addRects(std::uint32_t channels, const RectSet& set);
    bool add(const DirtyRegion& other);
    void assignRect(std::uint32_t channels, const Rect& r);
    void clear(std::uint32_t channels);
    void clearAll();
    void clipTo(const Rect& r);
    void snapToGrid(std::uint32_t g, bool clip);
    bool removeRect(std::uint32_t id, const Rect& r);
    void removeRects(std::uint32_t id, const RectSet& set);
    bool subtractRects(std::uint32_t channels, const RectSet& set);
    bool subtract(const DirtyRegion& other);
    void intersect(const DirtyRegion& other);
    RectSet rectsFor(std::uint32_t channels) const;
    RectSet allRects() const;
    bool addRectsForChannel(std::uint32_t id, const RectSet& set);
    void setChannelRects(std::uint32_t id, const RectSet& set);
    static DirtyRegion fromRects(std::uint32_t channels, const RectSet& set);

    // Group index of an id (ids outside 1..16 give GroupCount) and the bits
    // a group stands for.
    static int groupOf(std::uint32_t id);
    static std::uint32_t groupBits(int group);
    // Whether a selecting mask picks the group.
    static bool selects(std::uint32_t channels, int group) { return (channels & groupBits(group)) != 0; }
};

} // namespace Detail
} // namespace Document
} // namespace Zelto
