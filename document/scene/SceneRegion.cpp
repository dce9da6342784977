#include "document/scene/SceneRegion.h"

namespace Zelto {
namespace Document {
namespace Detail {

using DataStorage::rectsAdd;
using DataStorage::rectsClip;
using DataStorage::rectsSubtractRect;

void rectsSnapToGrid(RectSet& set, std::uint32_t g, bool clip)
{
    if (set.isEmpty() || g == 0)
        return;
    const Rect b = rectsBounds(set);
    std::vector<Rect> taken;
    taken.swap(set.rects);
    set.clear();
    const std::uint32_t m = ~(g - 1);
    for (const Rect& r : taken) {
        Rect s(int(std::uint32_t(r.left) & m), int(std::uint32_t(r.top) & m),
               int((std::uint32_t(r.right) + g - 1) & m), int((std::uint32_t(r.bottom) + g - 1) & m));
        if (clip)
            s = s.intersected(b);
        rectsAdd(set, s);
    }
}

Rect rectsBounds(const RectSet& set)
{
    if (set.rects.empty())
        return Rect();
    Rect b = set.rects.front();
    for (const Rect& r : set.rects)
        b = b.united(r);
    return b;
}

bool rectsIntersect(const RectSet& set, const Rect& r)
{
    if (set.isEmpty() || r.isEmpty() || !rectsBounds(set).intersects(r))
        return false;
    for (const Rect& q : set.rects)
        if (q.intersects(r))
            return true;
    return false;
}

void rectsTranslate(RectSet& set, int dx, int dy)
{
    for (Rect& r : set.rects)
        r = r.translated(dx, dy);
    set.bounds = set.bounds.translated(dx, dy);
}

bool rectsAddAll(RectSet& set, const RectSet& other)
{
    if (other.isEmpty())
        return false;
    if (set.isEmpty()) {
        set = other;
        return true;
    }
    bool changed = false;
    for (const Rect& r : other.rects)
        changed = rectsAdd(set, r) || changed;
    return changed;
}

void rectsIntersectSet(RectSet& set, const RectSet& other)
{
    if (other.isEmpty()) {
        set.clear();
        return;
    }
    if (other.count() == 1) {
        rectsClip(set, other.rects.front());
        return;
    }
    if (set.count() == 1) {
        const Rect r = set.rects.front();
        set = other;
        rectsClip(set, r);
        return;
    }
    RectSet result;
    for (const Rect& o : other.rects)
        for (const Rect& r : set.rects) {
            const Rect q = r.intersected(o);
            if (!q.isEmpty())
                rectsAdd(result, q);
        }
    set = std::move(result);
}

Rect clippedToSize(const Rect& r, int width, int height)
{
    return r.intersected(Rect(0, 0, width, height));
}

Rect scaleToLevel(const Rect& r, int level)
{
    if (level <= 0 || r.isEmpty())
        return r;
    const int s = 1 << level;
    auto down = [level](int v) { return v >> level; };
    auto up = [s, level](int v) { return int((std::int64_t(v) + s - 1) >> level); };
    return Rect(down(r.left), down(r.top), up(r.right), up(r.bottom));
}

Rect scaleToLevelZero(const Rect& r, int level)
{
    if (level <= 0)
        return r;
    return Rect(r.left << level, r.top << level, r.right << level, r.bottom << level);
}

// --- DirtyRegion ------------------------------------------------------------------

int DirtyRegion::groupOf(std::uint32_t id)
{
    if (id >= 1 && id <= 12)
        return Color;
    if (id >= 13 && id <= 16)
        return int(id - 12);
    return GroupCount;
}

std::uint32_t DirtyRegion::groupBits(int group)
{
    return group == Color ? ChannelBits::Colour : (group < GroupCount ? 1u << (12 + group) : 0u);
}

RectSet* DirtyRegion::setFor(std::uint32_t id)
{
    const int g = groupOf(id);
    return g < GroupCount ? &regions[g] : nullptr;
}

const RectSet& DirtyRegion::setOf(std::uint32_t id) const
{
    static const RectSet none;
    const int g = groupOf(id);
    return g < GroupCount ? regions[g] : none;
}

bool DirtyRegion::addRect(std::uint32_t channels, const Rect& r)
{
    if (r.isEmpty() || channels == 0)
        return false;
    mask |= channels;
    bool added = false;
    for (int g = 0; g < GroupCount; ++g)
        if (selects(channels, g))
            added = rectsAdd(regions[g], r) || added;
    return added;
}

bool DirtyRegion::addRects(std::uint32_t channels, const RectSet& set)
{
    if (set.isEmpty() || channels == 0)
        return false;
    mask |= channels;
    bool added = false;
    for (int g = 0; g < GroupCount; ++g)
        if (selects(channels, g))
            added = rectsAddAll(regions[g], set) || added;
    return added;
}

bool DirtyRegion::add(const DirtyRegion& other)
{
    mask |= other.mask;
    bool added = false;
    for (int g = 0; g < GroupCount; ++g)
        added = rectsAddAll(regions[g], other.regions[g]) || added;
    return added;
}

void DirtyRegion::assignRect(std::uint32_t channels, const Rect& r)
{
    if (r.isEmpty()) {
        clear(channels);
        return;
    }
    mask = channels;
    // A group outside the new mask keeps no rectangles: every set stays
    // non-empty exactly while its bits are in the mask.
    for (int g = 0; g < GroupCount; ++g) {
        regions[g].clear();
        if (selects(channels, g))
            rectsAdd(regions[g], r);
    }
}

void DirtyRegion::clear(std::uint32_t channels)
{
    for (int g = 0; g < GroupCount; ++g)
        if (selects(channels, g) && selects(mask, g)) {
            regions[g].clear();
            mask &= ~groupBits(g);
        }
}

void DirtyRegion::clearAll()
{
    mask = 0;
    for (RectSet& s : regions)
        s.clear();
}

void DirtyRegion::clipTo(const Rect& r)
{
    if (mask == 0)
        return;
    if (r.isEmpty()) {
        clearAll();
        return;
    }
    for (int g = 0; g < GroupCount; ++g)
        if (selects(mask, g)) {
            rectsClip(regions[g], r);
            if (regions[g].isEmpty())
                mask &= ~groupBits(g);
        }
}

void DirtyRegion::snapToGrid(std::uint32_t g, bool clip)
{
    for (RectSet& s : regions)
        if (!s.isEmpty())
            rectsSnapToGrid(s, g, clip);
}

bool DirtyRegion::removeRect(std::uint32_t id, const Rect& r)
{
    const int g = groupOf(id);
    if (g >= GroupCount || !(mask & (1u << id)) || r.isEmpty())
        return false;
    const bool changed = rectsSubtractRect(regions[g], r);
    if (regions[g].isEmpty())
        mask &= ~groupBits(g);
    return changed;
}

void DirtyRegion::removeRects(std::uint32_t id, const RectSet& set)
{
    for (const Rect& r : set.rects)
        removeRect(id, r);
}

bool DirtyRegion::subtractRects(std::uint32_t channels, const RectSet& set)
{
    bool changed = false;
    for (int g = 0; g < GroupCount; ++g) {
        if (!selects(channels, g) || !selects(mask, g))
            continue;
        for (const Rect& r : set.rects)
            changed = rectsSubtractRect(regions[g], r) || changed;
        if (regions[g].isEmpty())
            mask &= ~groupBits(g);
    }
    return changed;
}

bool DirtyRegion::subtract(const DirtyRegion& other)
{
    bool changed = false;
    for (int g = 0; g < GroupCount; ++g) {
        if (!selects(mask, g) || !selects(other.mask, g))
            continue;
        for (const Rect& r : other.regions[g].rects)
            changed = rectsSubtractRect(regions[g], r) || changed;
        if (regions[g].isEmpty())
            mask &= ~groupBits(g);
    }
    return changed;
}

void DirtyRegion::intersect(const DirtyRegion& other)
{
    if (mask == 0)
        return;
    if (other.mask == 0) {
        clearAll();
        return;
    }
    mask &= other.mask;
    for (int g = 0; g < GroupCount; ++g) {
        if (!selects(mask, g)) {
            regions[g].clear();
            continue;
        }
        rectsIntersectSet(regions[g], other.regions[g]);
        if (regions[g].isEmpty())
            mask &= ~groupBits(g);
    }
}

RectSet DirtyRegion::rectsFor(std::uint32_t channels) const
{
    RectSet out;
    for (int g = 0; g < GroupCount; ++g)
        if (selects(channels, g) && selects(mask, g))
            rectsAddAll(out, regions[g]);
    return out;
}

RectSet DirtyRegion::allRects() const
{
    RectSet out;
    for (const RectSet& s : regions)
        rectsAddAll(out, s);
    return out;
}

bool DirtyRegion::addRectsForChannel(std::uint32_t id, const RectSet& set)
{
    const int g = groupOf(id);
    if (g >= GroupCount || set.isEmpty())
        return false;
    mask |= 1u << id;
    return rectsAddAll(regions[g], set);
}

void DirtyRegion::setChannelRects(std::uint32_t id, const RectSet& set)
{
    const int g = groupOf(id);
    if (g >= GroupCount)
        return;
    if (set.isEmpty()) {
        regions[g].clear();
        mask &= ~groupBits(g);
        return;
    }
    regions[g] = set;
    mask |= 1u << id;
}

DirtyRegion DirtyRegion::fromRects(std::uint32_t channels, const RectSet& set)
{
    DirtyRegion out;
    if (set.isEmpty())
        return out;
    out.mask = channels;
    for (int g = 0; g < GroupCount; ++g)
        if (selects(channels, g))
            out.regions[g] = set;
    return out;
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
