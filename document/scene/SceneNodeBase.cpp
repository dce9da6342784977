#include "document/scene/SceneNodes.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/Dissolve.h"
#include "datastorage/ops/Multiply.h"
#include "document/model/DocumentData.h"

namespace Zelto {
namespace Document {
namespace Detail {

using namespace DataStorage;

namespace {

bool isTileAligned(QPoint p)
{
    return (p.x() & 63) == 0 && (p.y() & 63) == 0;
}

bool combinersEqual(const LayerCombiner& a, const LayerCombiner& b)
{
    return a == b;
}

const LayerCombinerFilter* activeFilter(const Layer& layer)
{
    const LayerCombinerFilter* f = layer.combinerFilter().get();
    return f && !isPassThroughBlendIf(f) ? f : nullptr;
}

} // namespace

bool isPassThroughBlendIf(const LayerCombinerFilter* filter)
{
    return !filter || filter->isIdentity();
}

void multiplyChannels(DataChannel* result, const DataChannel* a, const DataChannel* b, const RectSet& rects)
{
    if (!result || !a || !b || rects.isEmpty())
        return;
    BaseDataProcessing::ptr_t op;
    createDataProcessing_mul(op, result->type(), a->type(), b->type());
    if (!op)
        return;
    DataTarget t;
    t.channel = result;
    t.region = rects;
    applyDataProcessing3(op.get(), t, DataSource{a}, DataSource{b});
}

void dissolveAlpha(PixelPlane& plane, const RectSet& rects, const LayerCombiner& combiner)
{
    if (rects.isEmpty() || !plane.hasChannel(ChannelAlpha))
        return;
    DataChannel* alpha = plane.channelRW(ChannelAlpha);
    BaseDataProcessing::ptr_t op;
    createDataProcessing_alpha_dissolve(op, alpha->type(), alpha->type(), 0);
    if (!op)
        return;
    op->setOpacity(combinerOpacity(combiner));
    DataTarget t;
    t.channel = alpha;
    t.region = rects;
    applyDataProcessing2(op.get(), t, DataSource{alpha});
}

void maskChangesToAlpha(DirtyRegion& region)
{
    const RectSet& m = region.regions[DirtyRegion::Mask];
    if (m.isEmpty())
        return;
    region.mask |= ChannelBits::Alpha;
    rectsAddAll(region.regions[DirtyRegion::Alpha], m);
}

cBaseNodeSG::cBaseNodeSG(std::uint32_t kind, std::uint32_t parentId, Layer* layer)
    : kind(kind), parentId(parentId), layerId(layer ? layer->id() : 0), validatedLayer(layer), currentLayer(layer)
{
}

cBaseNodeSG::~cBaseNodeSG() = default;

cBaseNodeSG* cBaseNodeSG::findNode(std::uint32_t id)
{
    return id == layerId && currentLayer ? this : nullptr;
}

void cBaseNodeSG::invalidateRect(std::uint32_t channels, const Rect& r)
{
    changes.addRect(channels, r);
}

void cBaseNodeSG::invalidateRegion(std::uint32_t channels, const RectSet& set)
{
    changes.addRects(channels, set);
}

void cBaseNodeSG::invalidateChannels(std::uint32_t channels, int scope)
{
    if (scope == kScopeOutput)
        outputChannels |= channels;
    else if (scope == kScopeContent)
        contentChannels |= channels;
    else
        fullChannels |= channels;
}

void cBaseNodeSG::commitLayer()
{
    validatedLayer = currentLayer;
}

void cBaseNodeSG::bindDocument(const DocumentData& document)
{
    validatedLayer = currentLayer;
    const Layer::ptr_t* found = document.findLayer(layerId);
    currentLayer = found ? const_cast<Layer*>(found->get()) : nullptr;
}

void cBaseNodeSG::swapCaches(cBaseNodeSG& o)
{
    cache.swap(o.cache);
    std::swap(margin, o.margin);
    std::swap(changes, o.changes);
    std::swap(fullChannels, o.fullChannels);
    std::swap(outputChannels, o.outputChannels);
    std::swap(contentChannels, o.contentChannels);
    std::swap(enabled, o.enabled);
    std::swap(effectsOff, o.effectsOff);
    maskCache.swap(o.maskCache);
    std::swap(maskBounds, o.maskBounds);
    contentCache.swap(o.contentCache);
    std::swap(contentBounds, o.contentBounds);
}

void cBaseNodeSG::initCaches(const PixelFormat& format, QSize size, const ProfileRef& profile)
{
    validatedLayer = currentLayer;
    cache.build(format, size, profile, 512);
    std::uint32_t m = cacheChannelMask();
    if (currentLayer && currentLayer->mask())
        m |= ChannelBits::Mask;
    changes.assignRect(m, wholeArea());
    fullChannels = outputChannels = contentChannels = 0;
}

std::uint32_t cBaseNodeSG::cacheChannelMask() const
{
    if (!cache.isBuilt())
        return 0;
    return cache[0].plane.channelMask(ChannelBits::Ids1To16) & ~ChannelBits::Extra;
}

void cBaseNodeSG::invalidateWholeCache()
{
    const std::uint32_t m = cacheChannelMask();
    if (changes.channelMask() & ChannelBits::Mask)
        changes.addRect(m, wholeArea());
    else
        changes.assignRect(m, wholeArea());
}

void cBaseNodeSG::widenPainted(Rect& bounds, const Rect& painted)
{
    if (painted.isEmpty())
        return;
    bounds = bounds.isEmpty() ? painted : bounds.united(painted);
}

Layer* cBaseNodeSG::otherVersion(cBaseNodeSG* previous) const
{
    return previous == this ? validatedLayer.data() : previous->currentLayer.data();
}

void cBaseNodeSG::applyBlendIf(PixelPlane& ownPlane, const PixelPlane& targetPlane, const DirtyRegion& work,
                               ScratchPlaneMap* scratch) const
{
    if (!blendIf || !ownPlane.hasChannel(ChannelAlpha))
        return;
    const RectSet rects = work.rectsFor(work.channelMask() & ChannelBits::Colour);
    if (!rects.isEmpty())
        blendIf->createProcessor(*ownPlane.channelRW(ChannelAlpha), rects, ownPlane, QPoint(), targetPlane, QPoint(),
                                 scratch);
}

void cBaseNodeSG::captureLayerState()
{
    Layer* cur = currentLayer.data();
    combiner = cur ? cur->combiner() : LayerCombiner::ptr_t();
    const LayerCombinerFilter* f = cur ? activeFilter(*cur) : nullptr;
    blendIf = f ? cur->combinerFilter() : LayerCombinerFilter::ptr_t();
    const std::uint32_t ch = cur ? cur->channels() : 0;
    layerChannels = ch & ~ChannelBits::Mask;
    maskEnabled = (ch & ChannelBits::Mask) != 0;
}

int cBaseNodeSG::diffLayer(cBaseNodeSG* previous, bool maskOnly)
{
    Layer* cur = currentLayer.data();
    Layer* other = otherVersion(previous);
    const Rect whole = wholeArea();
    if (!other) {
        if (maskOnly && !(cur && cur->mask()))
            return -1;
        std::uint32_t m = cacheChannelMask();
        if (cur && cur->mask())
            m |= ChannelBits::Mask;
        changes.assignRect(m, whole);
        return 1;
    }
    if (cur == other || !cur)
        return -1;

    int r = -1;
    const DataChannel* m1 = cur->mask().get();
    const DataChannel* m0 = other->mask().get();
    const bool sameOffset = cur->maskOffset() == other->maskOffset();
    if (m1 == m0 && sameOffset) {
        r = -1;
    } else if (m1 && m0 && m1 != m0 && sameOffset) {
        RectSet d;
        m1->diffTiles(*m0, d);
        if (!d.isEmpty()) {
            rectsTranslate(d, cur->maskOffset().x(), cur->maskOffset().y());
            rectsClip(d, whole);
            changes.addRectsForChannel(ChannelMask, d);
            r = 1;
        }
    } else {
        if (!whole.isEmpty())
            changes.addRect(ChannelBits::Mask, whole);
        r = 1;
    }
    if (maskOnly)
        return r;

    if (cur->offset() != other->offset()) {
        invalidateWholeCache();
        return 0;
    }

    const LayerCombiner* c1 = cur->combiner().get();
    const LayerCombiner* c0 = other->combiner().get();
    if (c1 != c0 && !(c1 && c0 && combinersEqual(*c1, *c0))) {
        int scope = kScopeOutput;
        if (c1 && c0) {
            const bool pass1 = combinerMode(*c1) == kModePassThrough, pass0 = combinerMode(*c0) == kModePassThrough;
            const bool diss1 = combinerMode(*c1) == kModeDissolve, diss0 = combinerMode(*c0) == kModeDissolve;
            scope = pass1 != pass0 ? kScopeRestructure : (diss1 != diss0 ? kScopeContent : kScopeOutput);
        }
        invalidateChannels(cacheChannelMask(), scope);
    } else {
        const LayerCombinerFilter* f1 = activeFilter(*cur);
        const LayerCombinerFilter* f0 = activeFilter(*other);
        if (f1 == f0 || (f1 && f0 && *f1 == *f0)) {
            const std::uint32_t x = cur->channels() ^ other->channels();
            if (x & ChannelBits::Mask)
                contentChannels |= x;
            else
                outputChannels |= x;
        } else {
            invalidateChannels(cacheChannelMask(), kScopeContent);
        }
    }

    const auto& e1 = cur->effects();
    const auto& e0 = other->effects();
    const bool sameSwitch = (cur->flags() & LayerFlags::EffectsFlag) == (other->flags() & LayerFlags::EffectsFlag);
    bool differ = e1.size() != e0.size() || !sameSwitch;
    for (std::size_t i = 0; !differ && i < e1.size(); ++i)
        differ = e1[i].get() != e0[i].get() &&
                 (!e1[i] || !e0[i] || e1[i]->hidden != e0[i]->hidden || !e1[i]->equals(*e0[i]));
    if (differ)
        fullChannels = cacheChannelMask();
    return 0;
}

void cBaseNodeSG::updateMaskCache(DirtyRegion& out)
{
    if (!(changes.channelMask() & ChannelBits::Mask))
        return;
    Layer* cur = currentLayer.data();
    const DataChannel* m = cur ? cur->mask().get() : nullptr;
    if (!m) {
        changes.clear(ChannelBits::Mask);
        if (maskCache.isBuilt()) {
            const Rect whole = wholeArea();
            if (!whole.isEmpty())
                out.addRect(ChannelBits::Alpha, whole);
            maskCache.clear();
            maskBounds = Rect();
        }
        return;
    }
    const QSize size = cache.levelZeroSize();
    if (maskCache.ensureLayout(PixelFormat(ChannelBits::Mask, m->type()), cache.isBuilt() ? size : QSize(0, 0),
                               ProfileRef()) == 1)
        maskBounds = Rect();
    const Rect old = maskBounds;
    const QPoint mo = cur->maskOffset();
    Rect b = cur->maskBounds();
    if (!b.isEmpty()) {
        b = b.translated(mo.x(), mo.y());
        const Rect clipped = b.intersected(maskCache.levelZeroRect());
        maskBounds = clipped;
    }
    if (maskBounds.isEmpty())
        maskBounds = Rect(0, 0, 1, 1);

    RectSet work = changes.setOf(ChannelMask);
    if (!old.isEmpty()) {
        RectSet v(old);
        rectsSubtractRect(v, maskBounds);
        if (!v.isEmpty()) {
            rectsAddAll(work, v);
            fillPlaneRegion(maskCache[0].plane, v, nullptr, PixelFormat(ChannelBits::Mask, ElemU8));
            changes.removeRects(ChannelMask, v);
        }
    }
    if (!work.isEmpty())
        out.addRects(ChannelBits::Alpha, work);
    if (changes.hasChannels()) {
        RectSet& set = changes.regions[DirtyRegion::Mask];
        if (maskBounds.isEmpty())
            changes.clear(ChannelBits::Mask);
        else {
            rectsClip(set, maskBounds);
            if (set.isEmpty())
                changes.clear(ChannelBits::Mask);
        }
    }
    RectSet& set = changes.regions[DirtyRegion::Mask];
    if (!b.isEmpty() && !set.isEmpty()) {
        if (isTileAligned(mo))
            rectsSnapToGrid(set, kTileSize, false);
        copyChannelIntoPlane(maskCache[0].plane, set, *m, ChannelMask, mo);
    }
    changes.clear(ChannelBits::Mask);
    set.clear();
    maskCache.invalidateRegion(work, maskCache[0].plane.channelMask(ChannelBits::Ids1To16), false);
}

void cBaseNodeSG::updateContentCache(const PixelPlane& plane, DirtyRegion& out)
{
    if (!changes.hasChannels())
        return;
    if (plane.width() < 1 || plane.height() < 1) {
        if (contentCache.isBuilt()) {
            out.addRect(contentCache[0].plane.channelMask(ChannelBits::Ids1To16), contentBounds);
            contentCache.clear();
        }
        changes.clearAll();
        contentBounds = Rect();
        return;
    }
    PixelFormat fmt = cache.levelZeroFormat();
    fmt.removeChannel(ChannelExtra);
    if (contentCache.ensureLayout(fmt, cache.levelZeroSize(), cache.levelZeroProfile()) == 1)
        contentBounds = Rect();
    Layer* cur = currentLayer.data();
    const QPoint offset = cur ? cur->offset() : QPoint();
    const Rect old = contentBounds;
    Rect b = cur ? cur->contentBounds() : Rect();
    if (!b.isEmpty())
        b = b.translated(offset.x(), offset.y()).intersected(contentCache.levelZeroRect());
    contentBounds = b;

    DirtyRegion local = changes;
    if (!old.isEmpty()) {
        RectSet v(old);
        rectsSubtractRect(v, contentBounds);
        if (!v.isEmpty()) {
            local.addRects(ChannelBits::Alpha, v);
            fillPlaneRegion(contentCache[0].plane, v, nullptr, PixelFormat(ChannelBits::Alpha, ElemU8));
            if (changes.channelMask() & ChannelBits::Alpha)
                changes.removeRects(ChannelAlpha, v);
        }
    }
    if (changes.hasChannels()) {
        if (isTileAligned(offset))
            changes.snapToGrid(kTileSize, false);
        PixelPlane& dst = contentCache[0].plane;
        CMM::cProcessing::ptr_t t = makePlaneConversion(plane, dst);
        if (!t) {
            copyPlaneRegion(dst, changes, plane, offset);
        } else {
            // Both paths read the layer's plane at p minus the layer offset
            // for every document point p of the changed rectangles.
            RectSet source = changes.colour();
            rectsTranslate(source, -offset.x(), -offset.y());
            convertPlaneRegion(dst, plane, source, offset);
            const std::uint32_t rest = changes.channelMask() & ChannelBits::Ids13To30;
            if (rest)
                copyPlaneTargetRects(dst, changes.rectsFor(rest), plane, rest, offset);
        }
    }
    changes.clearAll();
    contentCache.invalidate(local, false);
    if (!local.alpha().isEmpty())
        local.addRects(contentCache[0].plane.channelMask(ChannelBits::Colour), local.alpha());
    out.add(local);
}

int cBaseNodeSG::propagateChanges(DirtyRegion& below, DirtyRegion& own, bool visible)
{
    margin.clear();
    Layer* cur = currentLayer.data();
    const bool shown = visible && cur && cur->hasFlag(LayerFlags::Visible);
    if (shown != enabled) {
        const bool wasActive = enabled && own.hasChannels();
        enabled = shown;
        DirtyRegion l = own;
        if (!contentBounds.isEmpty())
            l.addRect(ChannelBits::Alpha, contentBounds);
        if (!effectsOff)
            for (const EffectNodeList& list : effects)
                for (const cEffectNodeSG::ptr_t& e : list) {
                    if (e->hidden || !e->effect)
                        continue;
                    DirtyRegion m = l;
                    e->effect->growRegion(wholeArea(), l.channelMask(), m);
                    (e->needsExtraChannel ? l : below).add(m);
                }
        below.add(l);
        if (wasActive) {
            maskChangesToAlpha(own);
            cache.invalidate(own);
        }
    }
    if (!enabled) {
        // Changes made while hidden still outdate the node's own planes and
        // its effects' output; they must be redrawn once it shows again.
        maskChangesToAlpha(own);
        cache.invalidate(own);
        if (!effectsOff)
            outdateEffects(own);
        return 0;
    }
    if (contentChannels) {
        own.addRect(contentChannels, contentBounds);
        contentChannels = 0;
    }
    if (outputChannels) {
        below.addRect(outputChannels, contentBounds);
        outputChannels = 0;
    }
    bool effectsChanged = false;
    const bool off = cur->hasFlag(LayerFlags::EffectsFlag);
    if (effectsOff != off) {
        effectsOff = off;
        effectsChanged = true;
    }
    if (!effectsOff && captureEffects(*cur))
        effectsChanged = true;
    if (effectsChanged)
        fullChannels = cacheChannelMask();
    if (fullChannels) {
        own.addRect(fullChannels, wholeArea());
        fullChannels = 0;
    }
    const int count = effectsOff ? 0 : growThroughEffects(below, own);
    maskChangesToAlpha(own);
    cache.invalidate(own);
    below.add(own);
    return count;
}

// --- Raster-type leaves -----------------------------------------------------------

void cBaseRasterLayerSG::prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile,
                                       cBaseNodeSG* previous, int)
{
    syncEffectNodes(format, size, profile, previous);
    if (!previous) {
        initCaches(cacheFormat(format), size, profile);
        return;
    }
    if (previous != this)
        swapCaches(*previous);
    diffContent(previous);
    followExtraChannelNeed(format);
}

void cBaseRasterLayerSG::diffContent(cBaseNodeSG* previous)
{
    if (diffLayer(previous, false) != 0)
        return;
    Layer* cur = currentLayer.data();
    Layer* other = otherVersion(previous);
    if (!cur || !other)
        return;
    const PixelPlane& newPlane = cur->plane();
    const PixelPlane& oldPlane = other->plane();
    if (&newPlane == &oldPlane)
        return;
    const QPoint offset = cur->offset();
    for (auto c = firstChannelId(newPlane.channelMask(ChannelBits::Ids1To30)); c; ++c) {
        RectSet rects;
        const DataChannel* n = newPlane.channel(*c);
        const DataChannel* o = oldPlane.channel(*c);
        if (o)
            n->diffTiles(*o, rects);
        else
            rectsAdd(rects, n->rect());
        if (rects.isEmpty())
            continue;
        if (!offset.isNull())
            rectsTranslate(rects, offset.x(), offset.y());
        rectsClip(rects, wholeArea());
        changes.addRectsForChannel(*c, rects);
    }
}

void cBaseRasterLayerSG::collectChanges(DirtyRegion& below, bool visible, bool&)
{
    captureLayerState();
    DirtyRegion local;
    updateMaskCache(local);
    Layer* cur = currentLayer.data();
    static const PixelPlane none;
    updateContentCache(cur ? cur->plane() : none, local);
    propagateChanges(below, local, visible);
}

void cBaseRasterLayerSG::process(CachedLevel& target, const DirtyRegion& region, bool, Rect& bounds,
                                 const CancelWord& cancel, ScratchPlaneMap* scratch)
{
    if (!enabled || !contentCache.isBuilt())
        return;
    const int level = target.level;
    const Rect maskRect = scaleToLevel(maskBounds, level);
    CachedLevel& own = cache[level];
    PixelPlane& ownPlane = own.plane;
    PixelPlane& targetPlane = target.plane;
    DirtyRegion work = own.dirty;
    work.intersect(region);
    PixelPlane& source = contentCache.update(level, work);
    Rect painted = scaleToLevel(contentBounds, level);
    const RectSet r13 = work.alpha();

    if (work.hasChannels()) {
        work.clear(ChannelBits::Extra);
        const bool keepAlpha = beginKeepAlpha(ownPlane);
        if (!r13.isEmpty() && !maskRect.isEmpty() && maskEnabled) {
            work.clear(ChannelBits::Alpha);
            const DataChannel* mask = maskCache.update(level, r13, ChannelBits::Ids1To16).channel(ChannelMask);
            multiplyChannels(ownPlane.channelRW(ChannelAlpha), source.channel(ChannelAlpha), mask, r13);
            if (cancelled(cancel))
                return;
            if (!painted.isEmpty())
                painted = painted.intersected(maskRect);
        }
        copyPlaneRegion(ownPlane, work, source, QPoint());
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
        if (keepAlpha)
            endKeepAlpha(ownPlane, r13);
    }
    runEffectNodes(0, 1, target, region, painted, cancel, scratch);
    if (cancelled(cancel))
        return;
    if (!(work.channelMask() & ChannelBits::Alpha))
        work.setChannelRects(ChannelAlpha, r13);
    if (!margin.isEmpty()) {
        work.subtractRects(work.channelMask(), margin);
        margin.clear();
    }
    own.dirty.subtract(work);

    RectSet area = region.allRects();
    rectsClip(area, painted);
    const std::uint32_t channels = layerChannels & region.channelMask();
    if (!area.isEmpty() && combiner && channels && combinerOpacity(*combiner) > 0.0f)
        combineLayer(*combiner, targetPlane, area, channels, ownPlane, ownPlane.channel(ChannelAlpha), scratch);
    runEffectNodes(2, 2, target, region, painted, cancel, scratch);
    if (!cancelled(cancel))
        widenPainted(bounds, painted);
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
