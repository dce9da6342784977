// Group and clipping-mask nodes: nodes that own other nodes.
#include "document/scene/SceneNodes.h"

#include "datastorage/PlaneTransfer.h"
#include "datastorage/interp/MaskedInterpolation.h"
#include "datastorage/interp/PremulInterpolation.h"
#include "datastorage/ops/ApplyEngine.h"

namespace Zelto {
namespace Document {
namespace Detail {

using namespace DataStorage;

namespace {

// Widens work to every cache channel over the union of its rectangles.
void widenToChannels(DirtyRegion& work, std::uint32_t channels)
{
    work.addRects(channels, work.allRects());
}

// The format that clears the channels a region names (8-bit zeros).
PixelFormat clearingFormat(const DirtyRegion& work)
{
    return PixelFormat(work.channelMask() & ChannelBits::Ids1To16, ElemU8);
}

// Previous partner of a child: the first node of the old list with its
// layer id, when of the same kind.
cBaseNodeSG* partnerIn(const std::vector<cBaseNodeSG::ptr_t>& old, const cBaseNodeSG& child, int& index)
{
    for (std::size_t j = 0; j < old.size(); ++j)
        if (old[j]->layerId == child.layerId) {
            index = int(j);
            return old[j]->kind == child.kind ? old[j].get() : nullptr;
        }
    index = -1;
    return nullptr;
}

} // namespace

// --- Group ---------------------------------------------------------------------------

cGroupLayerSG::~cGroupLayerSG() = default;

bool cGroupLayerSG::isPassThrough() const
{
    return !combiner || combinerMode(*combiner) == kModePassThrough;
}

cBaseNodeSG* cGroupLayerSG::findNode(std::uint32_t id)
{
    if (id == layerId && currentLayer)
        return this;
    for (const ptr_t& c : children)
        if (cBaseNodeSG* n = c->findNode(id))
            return n;
    return nullptr;
}

void cGroupLayerSG::invalidateChannels(std::uint32_t channels, int scope)
{
    if (scope == kScopeRestructure) {
        changes.assignRect(cacheChannelMask(), wholeArea());
        outputChannels |= channels;
    } else {
        cBaseNodeSG::invalidateChannels(channels, scope);
    }
}

void cGroupLayerSG::commitLayer()
{
    if (validatedLayer == currentLayer)
        return;
    validatedLayer = currentLayer;
    for (const ptr_t& c : children)
        c->commitLayer();
}

void cGroupLayerSG::bindDocument(const DocumentData& document)
{
    cBaseNodeSG::bindDocument(document);
    for (const ptr_t& c : children)
        c->bindDocument(document);
}

void cGroupLayerSG::prepareRegion(int level, const Rect& asked, Rect& region)
{
    if (!enabled || children.empty())
        return;
    cBaseNodeSG::prepareRegion(level, asked, region);
    for (const ptr_t& c : children)
        c->prepareRegion(level, asked, region);
}

void cGroupLayerSG::prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile,
                                  cBaseNodeSG* previous, int)
{
    syncEffectNodes(format, size, profile, previous);
    if (!previous) {
        for (const ptr_t& c : children)
            c->prepareCaches(format, size, profile, nullptr, 0);
        initCaches(cacheFormat(format), size, profile);
        contentBounds = wholeArea();
        return;
    }
    bool reordered = false;
    if (previous == this) {
        for (const ptr_t& c : children)
            c->prepareCaches(format, size, profile, c.get(), 0);
    } else {
        auto* old = static_cast<cGroupLayerSG*>(previous);
        reordered = old->children.size() != children.size();
        for (std::size_t i = 0; i < children.size(); ++i) {
            int j = -1;
            cBaseNodeSG* partner = partnerIn(old->children, *children[i], j);
            const int shift = partner ? int(i) - j : 0;
            if (partner && shift != 0)
                reordered = true;
            children[i]->prepareCaches(format, size, profile, partner, shift);
        }
        swapCaches(*previous);
    }
    const int r = diffLayer(previous, reordered);
    if (reordered && r != 1)
        invalidateWholeCache();
    followExtraChannelNeed(format);
    if (changes.hasChannels() || fullChannels || outputChannels || contentChannels)
        contentBounds = wholeArea();
}

void cGroupLayerSG::collectChanges(DirtyRegion& below, bool visible, bool&)
{
    resumeIndex = -1;
    captureLayerState();
    DirtyRegion local;
    updateMaskCache(local);
    if (children.empty())
        return;
    local.add(changes);
    changes.clearAll();
    Layer* cur = currentLayer.data();
    const bool childVisible = visible && cur && cur->hasFlag(LayerFlags::Visible);
    for (std::size_t i = 0; i < children.size(); ++i) {
        bool flag = false;
        children[i]->collectChanges(local, childVisible, flag);
        if (flag)
            resumeIndex = int(i);
    }
    const int shownEffects = propagateChanges(below, local, visible);
    // A group with shown effects is composed as a normal group.
    if (shownEffects > 0 && isPassThrough())
        combiner = makeCombiner(kModeNormal);
    if (maskEnabled && isPassThrough()) {
        DirtyRegion extra = below;
        extra.clipTo(maskBounds);
        local.add(extra);
    }
    maskChangesToAlpha(local);
    cache.invalidate(local);
    below.add(local);
}

int cGroupLayerSG::startIndex(int level, const DirtyRegion& region) const
{
    if (resumeIndex >= 0 && resumeIndex < int(children.size()) &&
        canResume(children[std::size_t(resumeIndex)].get(), level, region))
        return resumeIndex;
    return 0;
}

void cGroupLayerSG::process(CachedLevel& target, const DirtyRegion& region, bool, Rect& bounds,
                            const CancelWord& cancel, ScratchPlaneMap* scratch)
{
    if (!enabled || children.empty())
        return;
    CachedLevel& own = cache[target.level];
    DirtyRegion work = own.dirty;
    work.intersect(region);
    Rect painted;
    if (isPassThrough() && !maskEnabled) {
        painted = bounds;
        processPassThrough(target, region, painted, cancel, scratch);
    } else if (isPassThrough()) {
        painted = bounds;
        processMaskedPassThrough(target, region, work, painted, cancel, scratch);
    } else {
        processNormal(target, region, work, painted, cancel, scratch);
    }
    if (!cancelled(cancel))
        finish(target.level, bounds, painted);
}

void cGroupLayerSG::finish(int level, Rect& bounds, const Rect& painted)
{
    widenPainted(bounds, painted);
    contentBounds = scaleToLevelZero(painted, level);
    if (!contentBounds.isEmpty())
        contentBounds = contentBounds.intersected(wholeArea());
}

void cGroupLayerSG::processPassThrough(CachedLevel& target, const DirtyRegion& region, Rect& painted,
                                       const CancelWord& cancel, ScratchPlaneMap* scratch)
{
    const int start = startIndex(target.level, region);
    for (std::size_t i = std::size_t(start); i < children.size() && !cancelled(cancel); ++i)
        children[i]->process(target, region, int(i) == start && start > 0, painted, cancel, scratch);
    if (cancelled(cancel))
        return;
    cache[target.level].dirty.subtract(region);
}

void cGroupLayerSG::processMaskedPassThrough(CachedLevel& target, const DirtyRegion& region, DirtyRegion& work,
                                             Rect& painted, const CancelWord& cancel, ScratchPlaneMap* scratch)
{
    const int level = target.level;
    CachedLevel& own = cache[level];
    PixelPlane& ownPlane = own.plane;
    PixelPlane& targetPlane = target.plane;
    const Rect maskRect = scaleToLevel(maskBounds, level);
    widenToChannels(work, cacheChannelMask());
    copyPlaneRegion(ownPlane, work, targetPlane, QPoint());
    if (cancelled(cancel))
        return;
    const int start = startIndex(level, work);
    for (std::size_t i = std::size_t(start); i < children.size() && !cancelled(cancel); ++i)
        children[i]->process(own, work, int(i) == start && start > 0, painted, cancel, scratch);
    if (cancelled(cancel))
        return;
    if (!painted.isEmpty())
        painted = painted.intersected(maskRect);
    if (!maskCache.isBuilt() || !targetPlane.hasChannel(ChannelAlpha) || !ownPlane.hasChannel(ChannelAlpha)) {
        own.dirty.subtract(work);
        return;
    }
    const DataChannel* mask = maskCache.update(level, work.alpha(), ChannelBits::Ids1To16).channel(ChannelMask);
    DataChannel* targetAlpha = targetPlane.channelRW(ChannelAlpha);
    const DataChannel* ownAlpha = ownPlane.channel(ChannelAlpha);
    const float opacity = combiner ? combinerOpacity(*combiner) : 1.0f;
    RectSet area = region.allRects();
    rectsClip(area, painted);
    if (mask && !area.isEmpty()) {
        const std::int32_t tType = targetPlane.colorType(), oType = ownPlane.colorType();
        BaseDataProcessing::ptr_t colour;
        createDataProcessing_ipol5(colour, tType, tType, oType, mask->type());
        if (colour)
            colour->setOpacity(opacity);
        DataTarget t;
        t.region = area;
        for (auto c = firstChannelId(layerChannels & region.channelMask() & ChannelBits::Colour); c && colour; ++c) {
            const DataChannel* x2 = ownPlane.channel(*c);
            if (!x2 || !targetPlane.hasChannel(*c))
                continue;
            t.channel = targetPlane.channelRW(*c);
            applyDataProcessing6(colour.get(), t, DataSource{t.channel}, DataSource{targetAlpha}, DataSource{x2},
                                 DataSource{ownAlpha}, DataSource{mask});
            if (cancelled(cancel))
                return;
        }
        BaseDataProcessing::ptr_t alphaOp;
        createDataProcessing_ipol3(alphaOp, tType, tType, oType, mask->type());
        if (alphaOp) {
            alphaOp->setOpacity(opacity);
            t.channel = targetAlpha;
            applyDataProcessing4(alphaOp.get(), t, DataSource{targetAlpha}, DataSource{ownAlpha}, DataSource{mask});
        }
    }
    own.dirty.subtract(work);
}

void cGroupLayerSG::processNormal(CachedLevel& target, const DirtyRegion& region, DirtyRegion& work, Rect& painted,
                                  const CancelWord& cancel, ScratchPlaneMap* scratch)
{
    const int level = target.level;
    CachedLevel& own = cache[level];
    PixelPlane& ownPlane = own.plane;
    const Rect maskRect = scaleToLevel(maskBounds, level);
    const RectSet r13 = work.alpha();
    if (!work.hasChannels()) {
        painted = scaleToLevel(contentBounds, level);
    } else {
        widenToChannels(work, cacheChannelMask());
        work.clear(ChannelBits::Extra);
        const bool keepAlpha = beginKeepAlpha(ownPlane);
        fillPlaneRegionEx(ownPlane, work, nullptr, clearingFormat(work));
        const int start = startIndex(level, work);
        for (std::size_t i = std::size_t(start); i < children.size() && !cancelled(cancel); ++i)
            children[i]->process(own, work, int(i) == start, painted, cancel, scratch);
        if (cancelled(cancel))
            return;
        if (!r13.isEmpty() && !maskRect.isEmpty() && maskEnabled && maskCache.isBuilt()) {
            const DataChannel* mask = maskCache.update(level, r13, ChannelBits::Ids1To16).channel(ChannelMask);
            DataChannel* alpha = ownPlane.channelRW(ChannelAlpha);
            multiplyChannels(alpha, alpha, mask, r13);
            if (cancelled(cancel))
                return;
            if (!painted.isEmpty())
                painted = painted.intersected(maskRect);
        }
        applyBlendIf(ownPlane, target.plane, work, scratch);
        if (cancelled(cancel))
            return;
        if (keepAlpha)
            endKeepAlpha(ownPlane, r13);
    }
    runEffectNodes(0, 1, target, region, painted, cancel, scratch);
    if (cancelled(cancel))
        return;
    if (work.hasChannels()) {
        if (!margin.isEmpty()) {
            work.subtractRects(work.channelMask(), margin);
            margin.clear();
        }
        own.dirty.subtract(work);
    }
    RectSet area = region.allRects();
    rectsClip(area, painted);
    const std::uint32_t channels = layerChannels & region.channelMask();
    if (!area.isEmpty() && channels && combinerOpacity(*combiner) > 0.0f)
        combineLayer(*combiner, target.plane, area, channels, ownPlane, ownPlane.channel(ChannelAlpha), scratch);
    runEffectNodes(2, 2, target, region, painted, cancel, scratch);
}

// --- Clipping mask --------------------------------------------------------------------

cClippingMaskSG::cClippingMaskSG(std::uint32_t parentId, const cBaseNodeSG::ptr_t& base,
                                 std::vector<cBaseNodeSG::ptr_t> clipped)
    : cBaseNodeSG(KindClippingMask, parentId, base->currentLayer.data()), baseNode(base),
      clippedNodes(std::move(clipped))
{
    combiner = makeCombiner(kModeNormal);
}

cClippingMaskSG::~cClippingMaskSG() = default;

cBaseNodeSG* cClippingMaskSG::findNode(std::uint32_t id)
{
    if (cBaseNodeSG* n = baseNode->findNode(id))
        return n;
    for (const ptr_t& c : clippedNodes)
        if (cBaseNodeSG* n = c->findNode(id))
            return n;
    return nullptr;
}

void cClippingMaskSG::commitLayer()
{
    baseNode->commitLayer();
    validatedLayer = baseNode->validatedLayer;
    for (const ptr_t& c : clippedNodes)
        c->commitLayer();
}

void cClippingMaskSG::bindDocument(const DocumentData& document)
{
    baseNode->bindDocument(document);
    validatedLayer = baseNode->validatedLayer;
    currentLayer = baseNode->currentLayer;
    for (const ptr_t& c : clippedNodes)
        c->bindDocument(document);
}

void cClippingMaskSG::prepareRegion(int level, const Rect& asked, Rect& region)
{
    if (!enabled)
        return;
    baseNode->prepareRegion(level, asked, region);
    for (const ptr_t& c : clippedNodes)
        c->prepareRegion(level, asked, region);
}

void cClippingMaskSG::prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile,
                                    cBaseNodeSG* previous, int)
{
    if (!previous) {
        baseNode->prepareCaches(format, size, profile, nullptr, 0);
        for (const ptr_t& c : clippedNodes)
            c->prepareCaches(format, size, profile, nullptr, 0);
        initCaches(format, size, profile);
        return;
    }
    if (previous == this) {
        baseNode->prepareCaches(format, size, profile, baseNode.get(), 0);
        for (const ptr_t& c : clippedNodes)
            c->prepareCaches(format, size, profile, c.get(), 0);
        return;
    }
    auto* old = static_cast<cClippingMaskSG*>(previous);
    cBaseNodeSG* oldBase = old->baseNode.get();
    const bool sameBase = oldBase->layerId == baseNode->layerId && oldBase->kind == baseNode->kind;
    baseNode->prepareCaches(format, size, profile, sameBase ? oldBase : nullptr, 0);
    for (std::size_t i = 0; i < clippedNodes.size(); ++i) {
        int j = -1;
        cBaseNodeSG* partner = partnerIn(old->clippedNodes, *clippedNodes[i], j);
        clippedNodes[i]->prepareCaches(format, size, profile, partner, partner ? int(i) - j : 0);
    }
    cache.swap(old->cache);
    std::swap(enabled, old->enabled);
}

void cClippingMaskSG::collectChanges(DirtyRegion& below, bool visible, bool&)
{
    resumeIndex = -1;
    bool unused = false;
    // The base paints into this node's plane, not into the parent's: what it
    // reports for its parent (a new opacity, blend mode or channel set, its
    // visibility) outdates this node's plane as much as its own pixels do.
    DirtyRegion fromBase;
    baseNode->collectChanges(fromBase, visible, unused);
    enabled = baseNode->enabled;
    DirtyRegion local = baseNode->cache.isBuilt() ? baseNode->cache[0].dirty : DirtyRegion();
    local.add(fromBase);
    Layer* baseLayer = baseNode->currentLayer.data();
    const bool childVisible = visible && baseLayer && baseLayer->hasFlag(LayerFlags::Visible);
    for (std::size_t i = 0; i < clippedNodes.size(); ++i) {
        bool flag = false;
        clippedNodes[i]->collectChanges(local, childVisible, flag);
        if (flag)
            resumeIndex = int(i);
    }
    maskChangesToAlpha(local);
    cache.invalidate(local);
    below.add(local);
}

void cClippingMaskSG::process(CachedLevel& target, const DirtyRegion& region, bool resume, Rect& bounds,
                              const CancelWord& cancel, ScratchPlaneMap* scratch)
{
    if (!enabled)
        return;
    const int level = target.level;
    CachedLevel& own = cache[level];
    PixelPlane& ownPlane = own.plane;
    DirtyRegion work = own.dirty;
    work.intersect(region);
    widenToChannels(work, cacheChannelMask());
    fillPlaneRegionEx(ownPlane, work, nullptr, clearingFormat(work));
    Rect painted;
    baseNode->process(own, work, resume, painted, cancel, scratch);
    const Rect basePainted = painted;
    if (cancelled(cancel))
        return;
    int start = 0;
    if (resumeIndex >= 0 && resumeIndex < int(clippedNodes.size()) &&
        canResume(clippedNodes[std::size_t(resumeIndex)].get(), level, work))
        start = resumeIndex;
    for (std::size_t i = std::size_t(start); i < clippedNodes.size() && !cancelled(cancel); ++i)
        clippedNodes[i]->process(own, work, int(i) == start && start > 0, painted, cancel, scratch);
    if (cancelled(cancel))
        return;
    const RectSet& r13 = work.alpha();
    if (!r13.isEmpty() && baseNode->cache.isBuilt()) {
        DataChannel* alpha = ownPlane.channelRW(ChannelAlpha);
        multiplyChannels(alpha, alpha, baseNode->cache[level].plane.channel(ChannelAlpha), r13);
        if (cancelled(cancel))
            return;
        if (!painted.isEmpty())
            painted = painted.intersected(basePainted);
    }
    own.dirty.subtract(work);
    RectSet area = region.allRects();
    rectsClip(area, painted);
    const std::uint32_t channels = region.channelMask();
    // The whole clipping group mixes with the base layer's mode and opacity.
    const LayerCombiner* mix = baseNode->combiner.get();
    if (!area.isEmpty() && channels && mix && combinerOpacity(*combiner) > 0.0f)
        combineLayer(*mix, target.plane, area, channels, ownPlane, ownPlane.channel(ChannelAlpha), scratch);
    widenPainted(bounds, painted);
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
