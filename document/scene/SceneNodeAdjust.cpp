// Adjustment-layer and anchor-background nodes: nodes that work on what
// lies beneath them rather than on pixels of a layer.
#include "document/scene/SceneNodes.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/PlaneTransfer.h"

namespace Zelto {
namespace Document {
namespace Detail {

using namespace DataStorage;

namespace {

const std::uint8_t kFull8 = 255;

} // namespace

// --- Adjustment layer ------------------------------------------------------------------

const Adjustment* cAdjustLayerSG::currentAdjustment() const
{
    auto* adjust = qobject_cast<AdjustLayer*>(currentLayer.data());
    return adjust ? adjust->adjustment().get() : nullptr;
}

void cAdjustLayerSG::swapCaches(cBaseNodeSG& other)
{
    cBaseNodeSG::swapCaches(other);
    if (auto* o = dynamic_cast<cAdjustLayerSG*>(&other)) {
        workCache.swap(o->workCache);
        std::swap(scratchPlanes, o->scratchPlanes);
    }
}

void cAdjustLayerSG::prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile,
                                   cBaseNodeSG* previous, int shift)
{
    if (!previous) {
        PixelFormat fmt = format;
        const Adjustment* a = currentAdjustment();
        // A colour-only adjustment mixes over an opaque backdrop: channel 16
        // stays full and stands in for the backdrop's transparency.
        if (!(a && a->affectsTransparency()) && format.hasChannel(ChannelAlpha))
            fmt.addChannel(ChannelExtra, format.typeOf(ChannelAlpha));
        initCaches(fmt, size, profile);
        if (fmt.hasChannel(ChannelExtra))
            for (CachedLevel& l : cache.levels) {
                fillPlaneRect(l.plane, l.rect(), &kFull8, PixelFormat(ChannelBits::Extra, ElemU8));
                l.dirty.clear(ChannelBits::Extra);
            }
        return;
    }
    if (previous != this)
        swapCaches(*previous);
    const int r = diffLayer(previous, shift != 0);
    if (r == 0) {
        auto* previousLayer = qobject_cast<AdjustLayer*>(otherVersion(previous));
        const Adjustment* now = currentAdjustment();
        const Adjustment* before = previousLayer ? previousLayer->adjustment().get() : nullptr;
        if (now != before && !(now && before && currentLayer &&
                               now->isEquivalent(*before, *currentLayer, *previousLayer)))
            invalidateWholeCache();
    }
    if (r == -1 && shift != 0)
        invalidateWholeCache();
}

void cAdjustLayerSG::collectChanges(DirtyRegion& below, bool visible, bool&)
{
    auto* adjust = qobject_cast<AdjustLayer*>(currentLayer.data());
    adjustment = adjust ? adjust->adjustment() : Adjustment::ptr_t();
    captureLayerState();
    DirtyRegion local = below;
    updateMaskCache(changes);
    contentBounds = wholeArea();
    local.add(changes);
    changes.clearAll();
    if (local.hasChannels() && adjustment && cache.isBuilt()) {
        std::uint32_t channels = cacheChannelMask();
        const std::uint32_t before = channels;
        std::int32_t type = cache[0].plane.commonType();
        ProfileRef profile = cache[0].plane.profile();
        adjustment->workingFormat(channels, type, profile);
        if (adjustment->mixesChannels() || channels != before || (local.channelMask() & ChannelBits::Alpha)) {
            std::uint32_t extraBits = cache[0].plane.channelMask(ChannelBits::Colour);
            if (adjustment->affectsTransparency())
                extraBits |= ChannelBits::Alpha;
            local.add(DirtyRegion::fromRects(extraBits, local.allRects()));
        }
    }
    propagateChanges(below, local, visible);
    contentBounds = Rect();
}

void cAdjustLayerSG::process(CachedLevel& target, const DirtyRegion& region, bool, Rect& bounds,
                             const CancelWord& cancel, ScratchPlaneMap* scratch)
{
    if (!enabled || !adjustment)
        return;
    const int level = target.level;
    const Rect maskRect = scaleToLevel(maskBounds, level);
    DirtyRegion request = region;
    if (maskEnabled)
        request.clipTo(maskRect);
    CachedLevel& own = cache[level];
    PixelPlane& ownPlane = own.plane;
    PixelPlane& targetPlane = target.plane;
    DirtyRegion work = own.dirty;
    work.intersect(request);
    work.clear(ChannelBits::Extra);

    if (work.hasChannels()) {
        const RectSet r13 = work.alpha();
        if (!r13.isEmpty() && !maskRect.isEmpty() && maskEnabled && maskCache.isBuilt()) {
            const DataChannel* mask = maskCache.update(level, r13, ChannelBits::Ids1To16).channel(ChannelMask);
            multiplyChannels(ownPlane.channelRW(ChannelAlpha), targetPlane.channel(ChannelAlpha), mask, r13);
            if (cancelled(cancel))
                return;
            work.clear(ChannelBits::Alpha);
        }
        copyPlaneRegion(ownPlane, work, targetPlane, QPoint());
        if (cancelled(cancel))
            return;
        if (combiner && combinerMode(*combiner) == kModeDissolve) {
            dissolveAlpha(ownPlane, r13, *combiner);
            if (cancelled(cancel))
                return;
        }
        applyBlendIf(ownPlane, targetPlane, work, scratch);
        if (cancelled(cancel))
            return;
        if (!(work.channelMask() & ChannelBits::Alpha) && !r13.isEmpty())
            work.setChannelRects(ChannelAlpha, r13);

        std::uint32_t channels = cacheChannelMask();
        std::int32_t type = ownPlane.channelType(0);
        ProfileRef profile = ownPlane.profile();
        adjustment->workingFormat(channels, type, profile);
        if (type == ownPlane.channelType(0) && channels == cacheChannelMask() && profile == ownPlane.profile()) {
            if (workCache.isBuilt())
                workCache.clear();
            adjustment->apply(ownPlane, ownPlane, work, level, &scratchPlanes);
        } else {
            const QSize size = cache.levelZeroSize();
            const bool fits = workCache.isBuilt() && workCache.levelZeroSize() == size &&
                              workCache[0].plane.commonType() == type &&
                              workCache[0].plane.channelMask(ChannelBits::Ids1To16) == channels;
            if (!fits)
                workCache.build(channels, type, size, profile, 512);
            else if (workCache.levelZeroProfile() != profile)
                workCache.setProfile(profile);
            PixelPlane& workPlane = workCache[level].plane;
            if (cacheChannelMask() != channels) {
                const RectSet all = work.allRects();
                const DirtyRegion region2 = DirtyRegion::fromRects(workPlane.channelMask(ChannelBits::Ids1To30), all);
                convertPlaneRegion(workPlane, ownPlane, all, QPoint());
                if (cancelled(cancel))
                    return;
                adjustment->apply(workPlane, workPlane, region2, level, &scratchPlanes);
                if (cancelled(cancel))
                    return;
                work.addRects(cacheChannelMask(), all);
                convertPlaneRegion(ownPlane, workPlane, all, QPoint());
            } else {
                copyPlaneRegion(workPlane, work, ownPlane, QPoint());
                if (cancelled(cancel))
                    return;
                adjustment->apply(workPlane, workPlane, work, level, &scratchPlanes);
                if (cancelled(cancel))
                    return;
                copyPlaneRegion(ownPlane, work, workPlane, QPoint());
            }
        }
        if (cancelled(cancel))
            return;
        own.dirty.subtract(work);
    }

    RectSet area = request.allRects();
    rectsClip(area, bounds);
    if (area.isEmpty() || !combiner)
        return;
    std::uint32_t channels = layerChannels & region.channelMask();
    const bool alphaToo = adjustment->affectsTransparency();
    if (!alphaToo)
        channels &= ~ChannelBits::Alpha;
    if (combinerOpacity(*combiner) <= 0.0f || channels == 0)
        return;
    const std::uint32_t maskId =
        alphaToo ? ChannelAlpha : (!maskRect.isEmpty() && maskEnabled ? ChannelAlpha : ChannelExtra);
    const DataChannel::ptr_t srcMask = ownPlane.channelRef(maskId);
    const bool parkAlpha = !alphaToo && ownPlane.hasChannel(ChannelExtra) && targetPlane.hasChannel(ChannelAlpha);
    // Colours mix as over an opaque backdrop; the backdrop's own
    // transparency waits in the node's plane and is not written.
    if (parkAlpha)
        swapChannels(targetPlane, ChannelAlpha, ownPlane, ChannelExtra);
    combineLayer(*combiner, targetPlane, area, channels, ownPlane, srcMask.get(), scratch);
    if (parkAlpha)
        swapChannels(targetPlane, ChannelAlpha, ownPlane, ChannelExtra);
}

// --- Anchor background -----------------------------------------------------------------

cAnchorBgrSG::cAnchorBgrSG(std::uint32_t parentId, std::uint32_t tag) : cBaseNodeSG(KindAnchor, parentId, nullptr)
{
    layerId = tag;
}

bool canResume(const cBaseNodeSG* node, int level, const DirtyRegion& region)
{
    auto* anchor = dynamic_cast<const cAnchorBgrSG*>(node);
    if (!anchor || !anchor->cacheValid || level >= anchor->cache.levelCount())
        return false;
    DirtyRegion pending = anchor->cache[level].dirty;
    pending.intersect(region);
    return !pending.hasChannels();
}

void cAnchorBgrSG::swapCaches(cBaseNodeSG& other)
{
    auto* o = dynamic_cast<cAnchorBgrSG*>(&other);
    if (!o)
        return;
    cache.swap(o->cache);
    std::swap(changes, o->changes);
    std::swap(enabled, o->enabled);
    std::swap(contentBounds, o->contentBounds);
    std::swap(cacheValid, o->cacheValid);
}

void cAnchorBgrSG::prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile,
                                 cBaseNodeSG* previous, int shift)
{
    if (!previous) {
        initCaches(format, size, profile);
        return;
    }
    if (previous != this)
        swapCaches(*previous);
    if (shift != 0)
        changes.assignRect(cacheChannelMask(), wholeArea());
}

void cAnchorBgrSG::collectChanges(DirtyRegion& below, bool visible, bool& resumable)
{
    cacheValid = false;
    if (enabled != visible) {
        enabled = visible;
        if (!visible) {
            if (below.hasChannels())
                cache.invalidate(below);
            return;
        }
    } else if (!enabled) {
        return;
    }
    if (changes.hasChannels()) {
        below.add(changes);
        changes.clearAll();
    } else {
        resumable = cacheValid = !below.hasChannels();
    }
    cache.invalidate(below);
}

void cAnchorBgrSG::process(CachedLevel& target, const DirtyRegion& region, bool resume, Rect& bounds,
                           const CancelWord&, ScratchPlaneMap*)
{
    if (!enabled)
        return;
    const int level = target.level;
    CachedLevel& own = cache[level];
    if (cacheValid && resume) {
        bounds = scaleToLevel(contentBounds, level);
        copyPlaneRegion(target.plane, region, own.plane, QPoint());
        return;
    }
    Rect b = scaleToLevelZero(bounds, level);
    if (!b.isEmpty())
        b = b.intersected(wholeArea());
    contentBounds = b;
    DirtyRegion capture = own.dirty;
    capture.intersect(region);
    copyPlaneTargetRects(own.plane, capture.allRects(), target.plane, own.plane.channelMask(ChannelBits::Ids1To30),
                         QPoint());
    own.dirty.subtract(capture);
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
