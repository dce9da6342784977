// The nodes' layer-effect records: keeping them in step with the layer's
// effects across document versions, the surroundings the effects need, and
// the effect passes that draw and mix them at one level.
#include "document/scene/SceneNodes.h"

namespace Zelto {
namespace Document {
namespace Detail {

using namespace DataStorage;

namespace {

constexpr int kEffectKinds = 3;

bool validKind(int kind)
{
    return kind >= 0 && kind < kEffectKinds;
}

// The layer's effects of one kind, in list order.
std::vector<const LayerEffect*> effectsOfKind(const Layer* layer, int kind)
{
    std::vector<const LayerEffect*> out;
    if (!layer)
        return out;
    for (const LayerEffect::ptr_t& e : layer->effects())
        if (e && e->kind() == kind)
            out.push_back(e.get());
    return out;
}

const LayerEffect* effectWithId(const Layer* layer, std::uint32_t id)
{
    if (layer)
        for (const LayerEffect::ptr_t& e : layer->effects())
            if (e && e->id() == id)
                return e.get();
    return nullptr;
}

// Whether the kind-k effects of two versions still match their records:
// the same ids at the same ranks, each the same object or equal. An equal
// effect with another hidden flag matches but counts as a change.
bool inStep(const Layer* cur, const Layer* other, int kind, bool& changed)
{
    if (!other)
        return false;
    const auto now = effectsOfKind(cur, kind);
    const auto before = effectsOfKind(other, kind);
    if (now.size() != before.size())
        return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const LayerEffect* a = now[i];
        const LayerEffect* b = before[i];
        if (a->id() != b->id())
            return false;
        if (a == b)
            continue;
        if (!a->equals(*b))
            return false;
        if (a->hidden != b->hidden)
            changed = true;
    }
    return true;
}

} // namespace

void cEffectNodeSG::swap(cEffectNodeSG& other)
{
    cache.swap(other.cache);
    std::swap(hidden, other.hidden);
    std::swap(needsExtraChannel, other.needsExtraChannel);
    std::swap(effect, other.effect);
    std::swap(combiner, other.combiner);
}

void cBaseNodeSG::buildEffectNodes(const Layer* layer, int kind, EffectNodeList& list)
{
    list.clear();
    for (const LayerEffect* e : effectsOfKind(layer, kind)) {
        cEffectNodeSG::ptr_t n(new cEffectNodeSG);
        n->effectId = e->id();
        n->hidden = e->hidden;
        n->needsExtraChannel = kind == 1 && e->needsExtraChannel();
        list.push_back(n);
    }
}

void cBaseNodeSG::syncEffectNodes(const PixelFormat& format, QSize size, const ProfileRef& profile,
                                  cBaseNodeSG* previous)
{
    bool changed = false;
    const Layer* cur = currentLayer.data();
    if (!previous) {
        for (int k = 0; k < kEffectKinds; ++k) {
            EffectNodeList list;
            buildEffectNodes(cur, k, list);
            for (const cEffectNodeSG::ptr_t& e : list) {
                const int layout = e->cache.compareLayout(format, size, profile);
                if (layout == 1) {
                    e->cache.build(format, size, profile, 512);
                    changed = true;
                } else if (layout == -1) {
                    e->cache.setProfile(profile);
                }
            }
            if (!list.empty())
                changed = true;
            effects[k] = std::move(list);
        }
    } else {
        const Layer* other = otherVersion(previous);
        if (cur == other) {
            if (previous != this)
                for (int k = 0; k < kEffectKinds; ++k)
                    effects[k].swap(previous->effects[k]);
            return;
        }
        for (int k = 0; k < kEffectKinds; ++k) {
            if (inStep(cur, other, k, changed)) {
                if (previous != this)
                    effects[k].swap(previous->effects[k]);
                continue;
            }
            EffectNodeList list;
            buildEffectNodes(cur, k, list);
            EffectNodeList& old = previous->effects[k];
            if (list.size() != old.size())
                changed = true;
            for (std::size_t i = 0; i < list.size(); ++i) {
                cEffectNodeSG& n = *list[i];
                const bool needs = n.needsExtraChannel;
                auto partner = std::find_if(old.begin(), old.end(), [&](const cEffectNodeSG::ptr_t& o) {
                    return o && o->effectId == n.effectId;
                });
                if (partner != old.end()) {
                    n.swap(**partner);
                    // The effect may have changed its need since the old
                    // record was made; the record follows the effect.
                    n.needsExtraChannel = needs;
                    if (std::size_t(partner - old.begin()) != i)
                        changed = true;
                } else {
                    n.cache.build(format, size, profile, 512);
                    changed = true;
                }
            }
            effects[k] = std::move(list);
        }
    }
    if (changed)
        fullChannels = format.channelMask();
}

bool cBaseNodeSG::needsExtraChannel(bool shownOnly) const
{
    for (const cEffectNodeSG::ptr_t& e : effects[1])
        if (e->needsExtraChannel && !(shownOnly && e->hidden))
            return true;
    return false;
}

PixelFormat cBaseNodeSG::cacheFormat(const PixelFormat& format) const
{
    PixelFormat fmt = format;
    if (needsExtraChannel(false) && format.hasChannel(ChannelAlpha))
        fmt.addChannel(ChannelExtra, format.typeOf(ChannelAlpha));
    return fmt;
}

void cBaseNodeSG::followExtraChannelNeed(const PixelFormat& format)
{
    Layer* cur = currentLayer.data();
    if (!cur || !cur->combiner())
        return;
    const bool need16 = needsExtraChannel(false);
    const bool has16 = cache.isBuilt() && cache[0].plane.hasChannel(ChannelExtra);
    if (need16 == has16)
        return;
    fullChannels = cacheChannelMask();
    if (has16)
        cache.removeChannel(ChannelExtra);
    else if (format.hasChannel(ChannelAlpha))
        cache.addChannel(ChannelExtra, format.typeOf(ChannelAlpha));
}

bool cBaseNodeSG::beginKeepAlpha(PixelPlane& ownPlane) const
{
    const bool keep = !effectsOff && needsExtraChannel(true) && ownPlane.hasChannel(ChannelExtra);
    if (keep)
        swapChannels(ownPlane, ChannelAlpha, ownPlane, ChannelExtra);
    return keep;
}

void cBaseNodeSG::endKeepAlpha(PixelPlane& ownPlane, const RectSet& r13)
{
    swapChannels(ownPlane, ChannelAlpha, ownPlane, ChannelExtra);
    ownPlane.channelRW(ChannelAlpha)->copyRects(r13, *ownPlane.channel(ChannelExtra), 0, 0);
}

void cBaseNodeSG::prepareRegion(int level, const Rect& asked, Rect& region)
{
    if (!enabled || effectsOff || !cache.isBuilt() || level >= cache.levelCount() ||
        !cache[level].dirty.hasChannels())
        return;
    Rect r = region;
    const float scale = level <= 0 ? 1.0f : float(1.0 / double(1 << level));
    for (const EffectNodeList& list : effects)
        for (const cEffectNodeSG::ptr_t& e : list) {
            if (e->hidden || !e->effect)
                continue;
            const Rect need = e->effect->neededRect(asked, scale);
            if (need.isEmpty())
                continue;
            r = r.isEmpty() ? need : r.united(need);
        }
    if (!r.isEmpty())
        r = r.intersected(cache[level].rect());
    margin = RectSet(r);
    rectsSubtractRect(margin, region);
    region = r;
}

void cBaseNodeSG::runEffectNodes(int firstKind, int lastKind, CachedLevel& target, const DirtyRegion& region,
                                 Rect& painted, const CancelWord& cancel, ScratchPlaneMap* scratch)
{
    if (effectsOff || firstKind > lastKind)
        return;
    const int level = target.level;
    const float scale = level <= 0 ? 1.0f : float(1.0 / double(1 << level));
    CachedLevel& own = cache[level];
    std::uint32_t input = firstKind < 2 && needsExtraChannel(true) ? ChannelExtra : ChannelAlpha;
    for (int k = firstKind; k <= lastKind && !cancelled(cancel); ++k) {
        if (!validKind(k) || effects[k].empty())
            continue;
        std::uint32_t mask;
        RectSet rects;
        PixelPlane* dest;
        if (k == 1) {
            mask = own.dirty.channelMask() & ~ChannelBits::AlphaAndExtra;
            rects = own.dirty.rectsFor(mask);
            rectsIntersectSet(rects, region.allRects());
            dest = &own.plane;
        } else {
            mask = region.channelMask();
            rects = region.allRects();
            dest = &target.plane;
        }
        for (const cEffectNodeSG::ptr_t& e : effects[k]) {
            if (cancelled(cancel))
                return;
            // A record without an effect or levels has nothing to draw
            // from (its effect was never captured or it was hidden).
            if (e->hidden || !e->effect || level >= e->cache.levelCount())
                continue;
            CachedLevel& out = e->cache[level];
            DirtyRegion eRegion = out.dirty;
            if (eRegion.hasChannels())
                eRegion.intersect(region);
            e->effect->draw(eRegion, own.plane.channel(input), out.plane, painted, cancel, scale, scratch);
            if (e->needsExtraChannel)
                input = ChannelAlpha;
            if (cancelled(cancel))
                return;
            if (!margin.isEmpty())
                eRegion.subtractRects(eRegion.channelMask(), margin);
            out.dirty.subtract(eRegion);
            if (e->combiner && mask && !rects.isEmpty())
                combineLayer(*e->combiner, *dest, rects, mask, out.plane, out.plane.channel(ChannelAlpha), scratch);
        }
    }
}

// Step 6 of propagateChanges: the records follow their effects' hidden
// flags; a shown record holds its effect and a fresh combiner.
bool cBaseNodeSG::captureEffects(const Layer& cur)
{
    bool changed = false;
    for (EffectNodeList& list : effects)
        for (const cEffectNodeSG::ptr_t& e : list) {
            const LayerEffect* f = effectWithId(&cur, e->effectId);
            const bool hidden = !f || f->hidden;
            if (e->hidden != hidden) {
                e->hidden = hidden;
                changed = true;
            }
            if (hidden) {
                e->cache.clear();
                e->effect = LayerEffect::ptr_t();
                e->combiner = LayerCombiner::ptr_t();
                continue;
            }
            e->effect = LayerEffect::ptr_t(RefPtr<LayerEffect>(const_cast<LayerEffect*>(f)));
            e->combiner = f->createCombiner();
            // A record shown again lost its levels while hidden; it is drawn
            // afresh over the node's whole area.
            if (!e->cache.isBuilt() && cache.isBuilt()) {
                PixelFormat fmt = cache.levelZeroFormat();
                fmt.removeChannel(ChannelExtra);
                e->cache.build(fmt, cache.levelZeroSize(), cache.levelZeroProfile(), 512);
                changed = true;
            }
        }
    return changed;
}

// Runs a change through the shown effects: each record is outdated where
// its effect's output changes, and that area goes to the target.
int cBaseNodeSG::growThroughEffects(DirtyRegion& below, DirtyRegion& own)
{
    int count = 0;
    for (int k = 0; k < kEffectKinds; ++k) {
        DirtyRegion& target = k == 1 ? own : below;
        for (const cEffectNodeSG::ptr_t& e : effects[k]) {
            if (e->hidden)
                continue;
            ++count;
            if (!own.hasChannels() || !e->effect)
                continue;
            DirtyRegion m = own;
            e->effect->growRegion(wholeArea(), layerChannels, m);
            e->cache.invalidate(m);
            target.add(m);
        }
    }
    return count;
}

// Outdates every shown record over the area its effect's output changes
// with the region, without passing the area on.
void cBaseNodeSG::outdateEffects(const DirtyRegion& region)
{
    if (!region.hasChannels())
        return;
    for (const EffectNodeList& list : effects)
        for (const cEffectNodeSG::ptr_t& e : list) {
            if (e->hidden || !e->effect)
                continue;
            DirtyRegion m = region;
            e->effect->growRegion(wholeArea(), layerChannels, m);
            e->cache.invalidate(m);
        }
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
