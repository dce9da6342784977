#pragma once
// Stacks of halving levels for the scene graph. Each level is a pixel plane
// with a dirty region in its own coordinates.
//  - PlaneTileGrid: every level is rendered on its own (node output, the
//    composite); its dirty sets coarsen their snap grid while they collect
//    many rectangles, so they stay short.
//  - PlaneTilePyramid: only level 0 is written by its owner (a node's copy of
//    its layer's pixels or mask); lower levels are reduced from the level
//    above, tile by tile, when somebody reads them.

#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "document/scene/SceneRegion.h"

#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {
namespace Detail {

using DataStorage::PixelFormat;
using DataStorage::PixelPlane;
using DataStorage::ProfileRef;

// Levels a size needs: t = max tiles per side; 0 for none, else
// 1 + ceil(log2 t).
int pyramidLevelCount(QSize size);

struct PyramidLevel
{
    int level = -1;
    PixelPlane plane;
    DirtyRegion dirty;

    QSize size() const { return plane.size(); }
    Rect rect() const { return plane.rect(); }
};

struct CachedLevel : PyramidLevel
{
    // Granularity of the dirty sets in the order colour, 13, 14, 15, 16.
    std::array<std::uint32_t, 5> snapGrid{{64, 64, 64, 64, 64}};
};

// Build, clear and the level arithmetic both stacks share.
template <class Level>
class LevelStack
{
public:
    int maxLevelSize = -1;
    std::vector<Level> levels;

    bool isBuilt() const { return !levels.empty(); }
    int levelCount() const { return int(levels.size()); }
    Level& operator[](int i) { return levels[std::size_t(i)]; }
    const Level& operator[](int i) const { return levels[std::size_t(i)]; }
    QSize levelZeroSize() const { return levels.empty() ? QSize(0, 0) : levels[0].plane.size(); }
    Rect levelZeroRect() const { return levels.empty() ? Rect() : levels[0].plane.rect(); }
    // Channels 1 to 16 of level 0's plane (empty format without levels).
    PixelFormat levelZeroFormat() const;
    const ProfileRef& levelZeroProfile() const;

    void build(const PixelFormat& format, QSize size, const ProfileRef& profile, int maxSize);
    void build(std::uint32_t channels, std::int32_t type, QSize size, const ProfileRef& profile, int maxSize)
    {
        build(PixelFormat(channels, type), size, profile, maxSize);
    }
    void clear()
    {
        levels.clear();
        maxLevelSize = -1;
    }
    void swap(LevelStack& other)
    {
        std::swap(maxLevelSize, other.maxLevelSize);
        levels.swap(other.levels);
    }
    // 1 when size or format (ids 1 to 16) differ, -1 when only the profile
    // does, else 0.
    int compareLayout(const PixelFormat& format, QSize size, const ProfileRef& profile) const;
};

class PlaneTileGrid : public LevelStack<CachedLevel>
{
public:
    void invalidateRect(const Rect& r, std::uint32_t channels);
    void invalidateRegion(const RectSet& set, std::uint32_t channels);
    void invalidate(const DirtyRegion& region);
    void invalidateAll(std::uint32_t channels);
    void clearDirty();
    void addChannel(std::uint32_t id, std::int32_t type);
    void removeChannel(std::uint32_t id);
    void setProfile(const ProfileRef& profile);
    // The finest level the scale needs; scale becomes the residual factor.
    int levelForScale(double& scale) const;
    // Coarsens a set that holds 100 rectangles or more, relaxes the grid of
    // one that holds fewer.
    void rebalance(CachedLevel& level);
};

class PlaneTilePyramid : public LevelStack<PyramidLevel>
{
public:
    // levelZeroDone: the caller has just written level 0 itself.
    void invalidateRegion(const RectSet& set, std::uint32_t channels, bool levelZeroDone);
    void invalidate(const DirtyRegion& region, bool levelZeroDone);
    // Brings the channels of the level current over the area (reducing from
    // the level above where its dirty set meets the area) and consumes the
    // area from the level's dirty sets; answers the level's plane.
    PixelPlane& update(int level, const RectSet& area, std::uint32_t channels);
    PixelPlane& update(int level, const DirtyRegion& region);
    void setProfile(const ProfileRef& profile);
    // Rebuilds (1) unless size and format match; -1 when only the profile
    // was replaced, 0 when nothing changed.
    int ensureLayout(const PixelFormat& format, QSize size, const ProfileRef& profile);

private:
    void updateLevel(int level, std::uint32_t id, const Rect& r, bool consume);
};

} // namespace Detail
} // namespace Document
} // namespace Zelto
