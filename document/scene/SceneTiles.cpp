#include "document/scene/SceneTiles.h"

#include "datastorage/region/RegionOps.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Document {
namespace Detail {

using DataStorage::rectsAdd;
using DataStorage::rectsClip;

namespace {

constexpr std::uint32_t kBusySetRects = 100;
constexpr std::uint32_t kMaxSnapGrid = 6400;
constexpr std::uint32_t kBaseSnapGrid = 64;

// Snap-grid slot of a region group (the grid keeps colour last).
int snapSlot(int group)
{
    return group == DirtyRegion::Color ? 4 : group - 1;
}

// A copy snapped outward to the tile grid and clipped to level 0.
RectSet snappedInside(const RectSet& set, const Rect& levelZero)
{
    RectSet copy = set;
    rectsSnapToGrid(copy, kBaseSnapGrid, false);
    rectsClip(copy, levelZero);
    return copy;
}

DirtyRegion snappedInside(const DirtyRegion& region, const Rect& levelZero)
{
    DirtyRegion copy = region;
    copy.snapToGrid(kBaseSnapGrid, false);
    copy.clipTo(levelZero);
    return copy;
}

// Adds a level-0 region to a lower level: the colour set for the region's
// colour bits, each of 13 to 16 for its own bit.
template <class Level>
bool addScaled(Level& level, const DirtyRegion& region, const DirtyRegion& copy)
{
    bool added = false;
    const std::uint32_t colourBits = region.channelMask() & ChannelBits::Colour;
    if (colourBits)
        for (const Rect& r : copy.colour().rects)
            added = level.dirty.addRect(colourBits, scaleToLevel(r, level.level)) || added;
    for (std::uint32_t id = 13; id <= 16; ++id)
        if (region.channelMask() & (1u << id))
            for (const Rect& r : copy.setOf(id).rects) {
                const Rect s = scaleToLevel(r, level.level);
                if (!s.isEmpty())
                    added = level.dirty.addRect(1u << id, s) || added;
            }
    return added;
}

} // namespace

int pyramidLevelCount(QSize size)
{
    int t = std::max((size.width() + 63) / 64, (size.height() + 63) / 64);
    if (t < 1)
        return 0;
    int n = 1;
    while (t > 1) {
        t = (t + 1) >> 1;
        ++n;
    }
    return n;
}

template <class Level>
PixelFormat LevelStack<Level>::levelZeroFormat() const
{
    return levels.empty() ? PixelFormat::empty() : levels[0].plane.pixelFormat(ChannelBits::Ids1To16);
}

template <class Level>
const ProfileRef& LevelStack<Level>::levelZeroProfile() const
{
    static const ProfileRef none;
    return levels.empty() ? none : levels[0].plane.profile();
}

template <class Level>
void LevelStack<Level>::build(const PixelFormat& format, QSize size, const ProfileRef& profile, int maxSize)
{
    int n = pyramidLevelCount(size);
    if (n < 1) {
        size = QSize(64, 64);
        n = 1;
    }
    if (maxSize >= 65) {
        const int m = std::max(pyramidLevelCount(QSize(maxSize, maxSize)), 1);
        n = n > m ? n - m + 1 : 1;
    }
    maxLevelSize = maxSize;
    levels.clear();
    levels.resize(std::size_t(n));
    for (int k = 0; k < n; ++k) {
        Level& l = levels[std::size_t(k)];
        l.level = k;
        l.plane = PixelPlane(format, size, profile);
        l.dirty.assignRect(l.plane.channelMask(ChannelBits::Ids1To16), l.plane.rect());
        size = QSize(std::max((size.width() + 1) >> 1, 1), std::max((size.height() + 1) >> 1, 1));
    }
}

template <class Level>
int LevelStack<Level>::compareLayout(const PixelFormat& format, QSize size, const ProfileRef& profile) const
{
    if (levels.empty()) {
        if (size != QSize(0, 0))
            return 1;
        return profile ? -1 : 0;
    }
    if (size != levelZeroSize() || format != levelZeroFormat())
        return 1;
    return profile != levelZeroProfile() ? -1 : 0;
}

template class LevelStack<CachedLevel>;
template class LevelStack<PyramidLevel>;

// --- PlaneTileGrid ------------------------------------------------------------------

void PlaneTileGrid::rebalance(CachedLevel& level)
{
    for (int g = 0; g < DirtyRegion::GroupCount; ++g) {
        std::uint32_t& grid = level.snapGrid[std::size_t(snapSlot(g))];
        RectSet& set = level.dirty.regions[g];
        if (set.rects.size() >= kBusySetRects) {
            grid = grid == 0 ? kBaseSnapGrid : std::min(2 * grid, kMaxSnapGrid);
            rectsSnapToGrid(set, grid, true);
        } else if (grid >= kBaseSnapGrid + 1) {
            grid = grid / 2 < kBaseSnapGrid + 1 ? kBaseSnapGrid : grid / 2;
        }
    }
}

void PlaneTileGrid::invalidateRect(const Rect& r, std::uint32_t channels)
{
    if (channels == 0 || r.isEmpty() || levels.empty())
        return;
    Rect s(r.left & ~63, r.top & ~63, (r.right + 63) & ~63, (r.bottom + 63) & ~63);
    s = s.intersected(levelZeroRect());
    if (s.isEmpty())
        return;
    for (CachedLevel& l : levels)
        if (l.dirty.addRect(channels, scaleToLevel(s, l.level)))
            rebalance(l);
}

void PlaneTileGrid::invalidateRegion(const RectSet& set, std::uint32_t channels)
{
    if (channels == 0 || set.isEmpty() || levels.empty())
        return;
    const RectSet copy = snappedInside(set, levelZeroRect());
    if (copy.isEmpty())
        return;
    for (CachedLevel& l : levels) {
        bool added = false;
        if (l.level == 0)
            added = l.dirty.addRects(channels, copy);
        else
            for (const Rect& r : copy.rects)
                added = l.dirty.addRect(channels, scaleToLevel(r, l.level)) || added;
        if (added)
            rebalance(l);
    }
}

void PlaneTileGrid::invalidate(const DirtyRegion& region)
{
    if (!region.hasChannels() || levels.empty())
        return;
    const DirtyRegion copy = snappedInside(region, levelZeroRect());
    if (!copy.hasChannels())
        return;
    if (levels[0].dirty.add(copy))
        rebalance(levels[0]);
    bool below = false;
    for (std::size_t k = 1; k < levels.size(); ++k)
        below = addScaled(levels[k], region, copy) || below;
    if (below)
        for (std::size_t k = 1; k < levels.size(); ++k)
            rebalance(levels[k]);
}

void PlaneTileGrid::invalidateAll(std::uint32_t channels)
{
    if (channels == 0)
        return;
    for (CachedLevel& l : levels) {
        l.dirty.assignRect(channels, l.rect());
        for (int g = 0; g < DirtyRegion::GroupCount; ++g)
            if (DirtyRegion::selects(channels, g))
                l.snapGrid[std::size_t(snapSlot(g))] = kBaseSnapGrid;
    }
}

void PlaneTileGrid::clearDirty()
{
    for (CachedLevel& l : levels)
        l.dirty.clearAll();
}

void PlaneTileGrid::addChannel(std::uint32_t id, std::int32_t type)
{
    for (CachedLevel& l : levels) {
        if (l.plane.hasChannel(id))
            continue;
        l.plane.setChannel(id, type);
        if (id >= 1 && id <= 16 && !l.rect().isEmpty())
            l.dirty.addRectsForChannel(id, RectSet(l.rect()));
    }
}

void PlaneTileGrid::removeChannel(std::uint32_t id)
{
    for (CachedLevel& l : levels) {
        if (!l.plane.hasChannel(id))
            continue;
        l.plane.removeChannel(id);
        const int g = DirtyRegion::groupOf(id);
        if (g < DirtyRegion::GroupCount) {
            l.dirty.regions[g].clear();
            l.dirty.mask &= ~DirtyRegion::groupBits(g);
        }
    }
}

void PlaneTileGrid::setProfile(const ProfileRef& profile)
{
    for (CachedLevel& l : levels) {
        l.plane.setProfile(profile);
        l.dirty.assignRect(l.plane.channelMask(ChannelBits::Ids1To16), l.rect());
        l.snapGrid.fill(kBaseSnapGrid);
    }
}

int PlaneTileGrid::levelForScale(double& scale) const
{
    const int n = levelCount();
    if (n < 1)
        return 0;
    const double eps = double(1e-6f);
    int k = 0;
    while (k < n && !(scale + eps >= std::ldexp(1.0, -k)))
        ++k;
    if (k == 0)
        return 0;
    if (k == n)
        k = n - 1;
    else if (std::fabs(scale - std::ldexp(1.0, -k)) > eps)
        k -= 1;
    scale = k <= 0 ? 1.0 * scale : scale / std::ldexp(1.0, -k);
    return k;
}

// --- PlaneTilePyramid ---------------------------------------------------------------

void PlaneTilePyramid::invalidateRegion(const RectSet& set, std::uint32_t channels, bool levelZeroDone)
{
    if (channels == 0 || set.isEmpty() || levels.empty())
        return;
    const RectSet copy = snappedInside(set, levelZeroRect());
    if (copy.isEmpty())
        return;
    if (levelZeroDone)
        levels[0].dirty.clearAll();
    else if (!levels[0].dirty.addRects(channels, copy))
        return;
    for (std::size_t k = 1; k < levels.size(); ++k)
        for (const Rect& r : copy.rects)
            levels[k].dirty.addRect(channels, scaleToLevel(r, levels[k].level));
}

void PlaneTilePyramid::invalidate(const DirtyRegion& region, bool levelZeroDone)
{
    if (!region.hasChannels() || levels.empty())
        return;
    const DirtyRegion copy = snappedInside(region, levelZeroRect());
    if (!copy.hasChannels())
        return;
    if (levelZeroDone)
        levels[0].dirty.clearAll();
    else if (!levels[0].dirty.add(copy))
        return;
    for (std::size_t k = 1; k < levels.size(); ++k)
        addScaled(levels[k], region, copy);
}

void PlaneTilePyramid::updateLevel(int level, std::uint32_t id, const Rect& r, bool consume)
{
    PyramidLevel& l = levels[std::size_t(level)];
    if (level >= 1 && !r.isEmpty()) {
        const RectSet& dirtySet = l.dirty.setOf(id);
        const int rows0 = r.top >> 6, rows1 = std::max((r.bottom + 63) >> 6, rows0 + 1);
        const int cols0 = r.left >> 6, cols1 = std::max((r.right + 63) >> 6, cols0 + 1);
        PyramidLevel& above = levels[std::size_t(level - 1)];
        for (int ty = rows0; ty < rows1; ++ty)
            for (int tx = cols0; tx < cols1; ++tx) {
                const Rect tile = Rect(tx << 6, ty << 6, (tx + 1) << 6, (ty + 1) << 6).intersected(l.rect());
                // Only tiles still pending in this level are reduced again.
                if (tile.isEmpty() || !(l.dirty.channelMask() & (1u << id)) ||
                    !rectsIntersect(dirtySet, tile.intersected(r)))
                    continue;
                Rect doubled(tile.left * 2, tile.top * 2, tile.right * 2, tile.bottom * 2);
                doubled = doubled.intersected(above.rect());
                // The colour ids share one dirty set per level: the level
                // above may only give it up with the last colour reduced,
                // as this level does, or the other colours of the levels
                // in between are never reduced.
                updateLevel(level - 1, id, doubled, consume);
                const DataStorage::DataChannel* src = above.plane.channel(id);
                DataStorage::DataChannel* dst = l.plane.channelRW(id);
                if (!src || !dst)
                    continue;
                const Rect halfOfSource(doubled.left / 2, doubled.top / 2, (doubled.right + 1) / 2,
                                        (doubled.bottom + 1) / 2);
                if (l.plane.palette())
                    DataStorage::RegionOps::halveChannelRectPick(*dst, *src, halfOfSource, doubled, nullptr);
                else
                    DataStorage::RegionOps::halveChannelRect(*dst, *src, halfOfSource, doubled, nullptr);
            }
    }
    if (consume)
        l.dirty.removeRect(id, r);
}

PixelPlane& PlaneTilePyramid::update(int level, const RectSet& area, std::uint32_t channels)
{
    PyramidLevel& l = levels[std::size_t(level)];
    const std::uint32_t colourBits = channels & l.plane.channelMask(ChannelBits::Colour);
    const std::uint32_t highestColour = colourBits ? 31u - std::uint32_t(__builtin_clz(colourBits)) : 0u;
    for (auto c = DataStorage::firstChannelId(channels & ChannelBits::Ids1To16); c; ++c) {
        // The colour ids share one set: it is consumed once, after the last.
        const bool consume = *c > 12 || *c == highestColour;
        for (const Rect& r : area.rects)
            updateLevel(level, *c, r, consume);
    }
    return l.plane;
}

PixelPlane& PlaneTilePyramid::update(int level, const DirtyRegion& region)
{
    PyramidLevel& l = levels[std::size_t(level)];
    const std::uint32_t channels = region.channelMask();
    const std::uint32_t colourBits = channels & l.plane.channelMask(ChannelBits::Colour);
    const std::uint32_t highestColour = colourBits ? 31u - std::uint32_t(__builtin_clz(colourBits)) : 0u;
    for (auto c = DataStorage::firstChannelId(channels & ChannelBits::Ids1To16); c; ++c) {
        const bool consume = *c > 12 || *c == highestColour;
        for (const Rect& r : region.setOf(*c).rects)
            updateLevel(level, *c, r, consume);
    }
    return l.plane;
}

void PlaneTilePyramid::setProfile(const ProfileRef& profile)
{
    for (PyramidLevel& l : levels)
        l.plane.setProfile(profile);
}

int PlaneTilePyramid::ensureLayout(const PixelFormat& format, QSize size, const ProfileRef& profile)
{
    const bool emptyMatch = levels.empty() && size == QSize(0, 0);
    const bool sizeMatch = !levels.empty() && size == levelZeroSize();
    if (emptyMatch || sizeMatch) {
        const PixelFormat current = emptyMatch ? PixelFormat::empty() : levelZeroFormat();
        if (current == format) {
            if (profile == levelZeroProfile())
                return 0;
            setProfile(profile);
            return -1;
        }
    }
    PlaneTilePyramid fresh;
    fresh.build(format, size, profile, 512);
    swap(fresh);
    return 1;
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
