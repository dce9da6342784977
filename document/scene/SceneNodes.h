#pragma once
// Render nodes of the scene graph. A node stands for one layer (or, for the
// clipping-mask and anchor nodes, for a construct around layers), follows
// that layer across document versions, keeps copies of the layer's mask and
// pixels in document coordinates, and renders its output per level into a
// PlaneTileGrid of its own before mixing it onto the plane beneath.
//
// The GUI thread builds, prepares and collects changes (prepareCaches,
// collectChanges); the render job calls prepareRegion and process, never
// while the GUI thread changes the tree. Nodes take no locks.

#include "document/layers/Layer.h"
#include "document/layers/RasterLayer.h"
#include "document/scene/SceneCombine.h"
#include "document/scene/SceneTiles.h"

#include <QPointer>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {

class DocumentData;

namespace Detail {

enum NodeKind : std::uint32_t {
    KindGroup = 0,
    KindAdjust = 1,
    KindRaster = 2,
    KindText = 3,
    KindShapes = 4,
    KindTextOnPath = 5,
    KindClippingMask = 6,
    KindAnchor = 7
};

// Scopes of invalidateChannels.
constexpr int kScopeFull = -1;
constexpr int kScopeOutput = -2;
constexpr int kScopeContent = -3;
constexpr int kScopeRestructure = -4;

// The render record of one layer effect: the effect's own output per level
// and the combiner that mixes it. Matched to the layer's effects by id.
class cEffectNodeSG : public RefCountedMT
{
public:
    using ptr_t = RefPtr<cEffectNodeSG>;

    std::uint32_t effectId = 0;
    PlaneTileGrid cache;
    bool hidden = false;
    bool needsExtraChannel = false;
    LayerEffect::ptr_t effect;
    LayerCombiner::ptr_t combiner;

    // Exchanges caches, flags and references (the ids stay).
    void swap(cEffectNodeSG& other);
};

using EffectNodeList = std::vector<cEffectNodeSG::ptr_t>;

class cBaseNodeSG : public RefCountedMT
{
public:
    using ptr_t = RefPtr<cBaseNodeSG>;

    cBaseNodeSG(std::uint32_t kind, std::uint32_t parentId, Layer* layer);
    ~cBaseNodeSG() override;

    virtual cBaseNodeSG* findNode(std::uint32_t layerId);
    virtual void invalidateRect(std::uint32_t channels, const Rect& r);
    virtual void invalidateRegion(std::uint32_t channels, const RectSet& set);
    virtual void invalidateChannels(std::uint32_t channels, int scope);
    virtual void commitLayer();
    virtual void bindDocument(const DocumentData& document);
    virtual void prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile,
                               cBaseNodeSG* previous, int shift) = 0;
    virtual void collectChanges(DirtyRegion& below, bool visible, bool& resumable) = 0;
    virtual void prepareRegion(int level, const Rect& asked, Rect& region);
    virtual void swapCaches(cBaseNodeSG& other);
    virtual void updateMaskCache(DirtyRegion& out);
    virtual void updateContentCache(const PixelPlane& plane, DirtyRegion& out);
    virtual void process(CachedLevel& target, const DirtyRegion& region, bool resume, Rect& painted,
                         const CancelWord& cancel, ScratchPlaneMap* scratch) = 0;

    // Points the node at a new object of its layer (the workspace detached it).
    void setCurrentLayer(Layer* layer) { currentLayer = layer; }
    Layer* layer() const { return currentLayer.data(); }

    std::uint32_t kind;
    std::uint32_t parentId;
    std::uint32_t layerId;
    QPointer<Layer> validatedLayer;
    QPointer<Layer> currentLayer;
    PlaneTileGrid cache;
    RectSet margin;
    DirtyRegion changes;
    std::uint32_t fullChannels = 0;
    std::uint32_t outputChannels = 0;
    std::uint32_t contentChannels = 0;
    bool enabled = true;
    bool effectsOff = false;
    // Effect records by effect kind 0, 1 and 2, in the layer's list order.
    EffectNodeList effects[3];
    PlaneTilePyramid maskCache;
    Rect maskBounds;
    PlaneTilePyramid contentCache;
    Rect contentBounds;
    std::uint32_t layerChannels = 0;
    bool maskEnabled = false;
    LayerCombiner::ptr_t combiner;
    LayerCombinerFilter::ptr_t blendIf;

protected:
    void initCaches(const PixelFormat& format, QSize size, const ProfileRef& profile);
    std::uint32_t cacheChannelMask() const;
    Rect wholeArea() const { return cache.levelZeroRect(); }
    int diffLayer(cBaseNodeSG* previous, bool maskOnly);
    void invalidateWholeCache();
    int propagateChanges(DirtyRegion& below, DirtyRegion& own, bool visible);
    // Keeps the effect records in step with the layer's effects; caches are
    // taken over from the previous node's records of the same effect id.
    void syncEffectNodes(const PixelFormat& format, QSize size, const ProfileRef& profile, cBaseNodeSG* previous);
    static void buildEffectNodes(const Layer* layer, int kind, EffectNodeList& list);
    // Runs the effects of the kinds first..last at the target's level.
    void runEffectNodes(int firstKind, int lastKind, CachedLevel& target, const DirtyRegion& region, Rect& painted,
                        const CancelWord& cancel, ScratchPlaneMap* scratch);
    // A kind-1 effect asks for the unaltered transparency in channel 16
    // (shown: only effects that are not hidden count).
    bool needsExtraChannel(bool shownOnly) const;
    // Adds or removes channel 16 of the cache as the kind-1 effects need it.
    void followExtraChannelNeed(const PixelFormat& format);
    // The format of a first build: channel 16 added when the effects need it.
    PixelFormat cacheFormat(const PixelFormat& format) const;
    // The transparency that kind-1 effects read is kept in channel 16: while
    // the node writes its transparency, 13 and 16 exchange storage; after,
    // they exchange back and 13 takes a copy over the changed area.
    bool beginKeepAlpha(PixelPlane& ownPlane) const;
    static void endKeepAlpha(PixelPlane& ownPlane, const RectSet& r13);
    bool captureEffects(const Layer& cur);
    int growThroughEffects(DirtyRegion& below, DirtyRegion& own);
    void outdateEffects(const DirtyRegion& region);
    // Captures the layer's combiner, blend-if filter and channel mask.
    void captureLayerState();
    // The captured blend-if ranges fade the node's transparency over the
    // colour rectangles of work, testing the node's pixels and the backdrop.
    void applyBlendIf(PixelPlane& ownPlane, const PixelPlane& targetPlane, const DirtyRegion& work,
                      ScratchPlaneMap* scratch) const;
    // The other version diffLayer compares with.
    Layer* otherVersion(cBaseNodeSG* previous) const;
    // The caller's painted bounds widened by painted.
    static void widenPainted(Rect& bounds, const Rect& painted);
};

bool isPassThroughBlendIf(const LayerCombinerFilter* filter);

// Per-tile steps the node kinds share.
inline bool cancelled(const CancelWord& cancel)
{
    return cancel.load(std::memory_order_acquire) != 0;
}
// result = a x b over the rectangles (result may be a).
void multiplyChannels(DataStorage::DataChannel* result, const DataStorage::DataChannel* a,
                      const DataStorage::DataChannel* b, const RectSet& rects);
// The plane's transparency over the rectangles becomes a dissolve pattern
// of 0 and full values by the combiner's opacity.
void dissolveAlpha(PixelPlane& plane, const RectSet& rects, const LayerCombiner& combiner);
// Changed transparency follows a changed mask: the channel-14 set joins 13.
void maskChangesToAlpha(DirtyRegion& region);

// Raster, text, shapes and text-on-path layers: the layer's plane, placed in
// document coordinates, composed with its mask and combiner.
class cBaseRasterLayerSG : public cBaseNodeSG
{
public:
    cBaseRasterLayerSG(std::uint32_t kind, std::uint32_t parentId, Layer* layer) : cBaseNodeSG(kind, parentId, layer) {}

    void prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile, cBaseNodeSG* previous,
                       int shift) override;
    void collectChanges(DirtyRegion& below, bool visible, bool& resumable) override;
    void process(CachedLevel& target, const DirtyRegion& region, bool resume, Rect& painted,
                 const CancelWord& cancel, ScratchPlaneMap* scratch) override;
    void diffContent(cBaseNodeSG* previous);
};

class cRasterLayerSG : public cBaseRasterLayerSG
{
public:
    cRasterLayerSG(std::uint32_t parentId, Layer* layer) : cBaseRasterLayerSG(KindRaster, parentId, layer) {}
};
class cTextLayerSG : public cBaseRasterLayerSG
{
public:
    cTextLayerSG(std::uint32_t parentId, Layer* layer) : cBaseRasterLayerSG(KindText, parentId, layer) {}
};
class cShapesLayerSG : public cBaseRasterLayerSG
{
public:
    cShapesLayerSG(std::uint32_t parentId, Layer* layer) : cBaseRasterLayerSG(KindShapes, parentId, layer) {}
};
class cTextOnPathLayerSG : public cBaseRasterLayerSG
{
public:
    cTextOnPathLayerSG(std::uint32_t parentId, Layer* layer) : cBaseRasterLayerSG(KindTextOnPath, parentId, layer) {}
};

// A layer group: a normal group renders its members into its own plane and
// mixes that; a pass-through group lets them paint straight into the plane
// beneath (through a copy of it when the group has a mask).
class cGroupLayerSG : public cBaseNodeSG
{
public:
    cGroupLayerSG(std::uint32_t parentId, Layer* layer) : cBaseNodeSG(KindGroup, parentId, layer) {}
    ~cGroupLayerSG() override;

    cBaseNodeSG* findNode(std::uint32_t layerId) override;
    void invalidateChannels(std::uint32_t channels, int scope) override;
    void commitLayer() override;
    void bindDocument(const DocumentData& document) override;
    void prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile, cBaseNodeSG* previous,
                       int shift) override;
    void collectChanges(DirtyRegion& below, bool visible, bool& resumable) override;
    void prepareRegion(int level, const Rect& asked, Rect& region) override;
    void process(CachedLevel& target, const DirtyRegion& region, bool resume, Rect& painted,
                 const CancelWord& cancel, ScratchPlaneMap* scratch) override;

    bool isPassThrough() const;

    std::vector<cBaseNodeSG::ptr_t> children;
    int resumeIndex = -1;

private:
    int startIndex(int level, const DirtyRegion& region) const;
    void processPassThrough(CachedLevel& target, const DirtyRegion& region, Rect& painted, const CancelWord& cancel,
                            ScratchPlaneMap* scratch);
    void processMaskedPassThrough(CachedLevel& target, const DirtyRegion& region, DirtyRegion& work, Rect& painted,
                                  const CancelWord& cancel, ScratchPlaneMap* scratch);
    void processNormal(CachedLevel& target, const DirtyRegion& region, DirtyRegion& work, Rect& painted,
                       const CancelWord& cancel, ScratchPlaneMap* scratch);
    void finish(int level, Rect& bounds, const Rect& painted);
};

// A base layer with the run of layers clipped to it.
class cClippingMaskSG : public cBaseNodeSG
{
public:
    cClippingMaskSG(std::uint32_t parentId, const cBaseNodeSG::ptr_t& base, std::vector<cBaseNodeSG::ptr_t> clipped);
    ~cClippingMaskSG() override;

    cBaseNodeSG* findNode(std::uint32_t layerId) override;
    void commitLayer() override;
    void bindDocument(const DocumentData& document) override;
    void prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile, cBaseNodeSG* previous,
                       int shift) override;
    void collectChanges(DirtyRegion& below, bool visible, bool& resumable) override;
    void prepareRegion(int level, const Rect& asked, Rect& region) override;
    void process(CachedLevel& target, const DirtyRegion& region, bool resume, Rect& painted,
                 const CancelWord& cancel, ScratchPlaneMap* scratch) override;

    cBaseNodeSG::ptr_t baseNode;
    std::vector<cBaseNodeSG::ptr_t> clippedNodes;
    int resumeIndex = -1;
};

// An adjustment layer reworks a copy of what lies beneath it.
class cAdjustLayerSG : public cBaseNodeSG
{
public:
    cAdjustLayerSG(std::uint32_t parentId, Layer* layer) : cBaseNodeSG(KindAdjust, parentId, layer) {}

    void prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile, cBaseNodeSG* previous,
                       int shift) override;
    void collectChanges(DirtyRegion& below, bool visible, bool& resumable) override;
    void swapCaches(cBaseNodeSG& other) override;
    void process(CachedLevel& target, const DirtyRegion& region, bool resume, Rect& painted,
                 const CancelWord& cancel, ScratchPlaneMap* scratch) override;

    Adjustment::ptr_t adjustment;
    PlaneTileGrid workCache;
    ScratchPlaneCache scratchPlanes;

private:
    const Adjustment* currentAdjustment() const;
};

// Caches the composite of everything beneath it in its list, so that a
// render can start there instead of at the bottom.
class cAnchorBgrSG : public cBaseNodeSG
{
public:
    cAnchorBgrSG(std::uint32_t parentId, std::uint32_t tag);

    void prepareCaches(const PixelFormat& format, QSize size, const ProfileRef& profile, cBaseNodeSG* previous,
                       int shift) override;
    void collectChanges(DirtyRegion& below, bool visible, bool& resumable) override;
    void swapCaches(cBaseNodeSG& other) override;
    void process(CachedLevel& target, const DirtyRegion& region, bool resume, Rect& painted,
                 const CancelWord& cancel, ScratchPlaneMap* scratch) override;

    bool cacheValid = false;
};

// Whether a render may start at the node: an anchor with a valid cache that
// is clean at the level inside the region.
bool canResume(const cBaseNodeSG* node, int level, const DirtyRegion& region);

} // namespace Detail
} // namespace Document
} // namespace Zelto
