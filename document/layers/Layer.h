#pragma once
// The abstract element of a document's layer tree: identity, name, state
// flags, locks, position, optional mask, combiner, channel set, cached
// bounds and thumbnails. Layers are shared document objects: writers detach
// their holder before changing one.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/combine/LayerCombiner.h"
#include "document/layers/LayerEffect.h"
#include "document/layers/LayerTransform.h"
#include "document/model/Scriptable.h"
#include "document/layers/Thumbnails.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Zelto {
namespace DataStorage {
template <class Plane>
class tBufferMgr;
class ProgressData;
}
namespace Document {

class DocumentData;
class LayerVisitor;

using DataStorage::Rect;
using RenderCache = DataStorage::tBufferMgr<DataStorage::PixelPlane>;

enum class LayerType : std::uint32_t { Group = 0, Raster = 1, Text = 3, Adjust = 4, Shapes = 5, TextOnPath = 7 };

namespace LayerFlags {
constexpr std::uint32_t Visible = 0x001;
constexpr std::uint32_t EffectsFlag = 0x004;
constexpr std::uint32_t MaskBoundsEmpty = 0x008;
constexpr std::uint32_t MaskBoundsStale = 0x010;
constexpr std::uint32_t MaskChanged = 0x020;
constexpr std::uint32_t ContentBoundsEmpty = 0x040;
constexpr std::uint32_t ContentBoundsStale = 0x080;
constexpr std::uint32_t ContentChanged = 0x100;
constexpr std::uint32_t Clipped = 0x400;
constexpr std::uint32_t NewLayer = 0x96b;
constexpr std::uint32_t MaskBits = MaskBoundsStale | MaskChanged;
constexpr std::uint32_t ContentBits = ContentBoundsStale | ContentChanged;
} // namespace LayerFlags

namespace LayerLocks {
constexpr std::uint32_t LockColor = 2;
constexpr std::uint32_t LockTransparency = 4;
// CalcTotalLocks answers this for an id that no layer has.
constexpr std::uint32_t NotFound = 16;
} // namespace LayerLocks

constexpr std::uint32_t kCapEditablePixels = 1;
constexpr std::uint32_t kTransparencyBit = 1u << DataStorage::ChannelAlpha;
constexpr std::uint32_t kMaskBit = 1u << DataStorage::ChannelMask;

// Result of growing an object (plane, mask, extra channel) to cover the
// document and its own content, with a negative origin on the 64 grid.
struct ExtentPlan
{
    QPoint origin;
    QSize size;
    QPoint placement; // where the content area's top-left lands
    Rect area;        // the content area in object coordinates
    bool changed = false;
};
ExtentPlan normalizeExtent(QSize objectSize, const Rect& contentBounds, QPoint origin, QSize documentSize);

// A single channel (mask, extra channel) grown by normalizeExtent into a new
// 8-bit channel; false when it already fits.
struct GrownChannel
{
    DataStorage::DataChannel::ptr_t channel;
    QPoint origin;
    Rect bounds;
};
bool growChannel(const DataStorage::DataChannel& channel, const Rect& bounds, QPoint origin, QSize documentSize,
                 GrownChannel& out);

// Colour model of a channel mask (ids 1 to 12): 0 mixed, 1 gray, 2 RGB,
// 3 CMYK, 4 Lab, 5 indexed.
int colorModelOfMask(std::uint32_t mask);

class Layer : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<Layer>;

    Layer();
    Layer(const Layer& other);
    ~Layer() override;

    // --- Kind ---
    virtual LayerType type() const = 0;
    virtual std::uint32_t capabilities() const = 0;
    virtual bool isVisible() const;

    // --- Geometry and content ---
    // Shifts the layer by delta on a canvas of the document's size. Kinds
    // that draw their pixels again (a gradient fixed to the document) do it
    // with the render cache; flags are the RenderFlags.
    virtual void move(QPoint delta, QSize canvas, RenderCache* cache, std::uint32_t flags);
    virtual LayerTransform transform(RenderCache* cache, bool withOffset) const;
    // Renders the source layer (usually this layer before the edit) through
    // the placement record into this layer; the base has nothing to render.
    virtual void render(const Layer& source, const LayerTransform& record, QSize canvas, RenderCache* cache,
                        std::uint32_t flags, DataStorage::ProgressData* progress);
    // Refreshes the content-bounds cache; changedRect null means all.
    virtual void updateBounds(const Rect* changedRect) = 0;
    virtual const DataStorage::PixelPlane& plane() const;
    virtual void validate(const DocumentData& document, bool onlyIfChanged);
    // Shifts the mask by delta. SimpleInterpolation without CropToCanvas
    // only moves the mask offset (MaskChanged stays set for validation);
    // otherwise the mask is re-cropped at once to cover the canvas and its
    // content (exactly the canvas with CropToCanvas).
    virtual void moveMask(QPoint delta, QSize canvas, std::uint32_t flags);
    virtual LayerTransform maskTransform(bool withOffset) const;
    // Replaces this layer's mask by the source layer's mask carried through
    // the record. A source without a mask leaves the layer's mask as it is.
    virtual void transformMask(const Layer& source, const LayerTransform& record, QSize canvas, std::uint32_t flags,
                               DataStorage::ProgressData* progress);
    virtual void applyMask();
    virtual void setCombiner(const LayerCombiner::ptr_t& combiner);
    virtual void setChannels(std::uint32_t mask);
    virtual void setCombinerFilter(const LayerCombinerFilter::ptr_t& filter);

    // --- Lookups: null when nothing matches (never a shared null holder) ---
    virtual const ptr_t* findLayer(std::uint32_t id) const;
    virtual ptr_t* findLayerForWrite(std::uint32_t id);
    virtual void accept(LayerVisitor& visitor);

    // --- Plain fields ---
    std::uint32_t id() const { return m_id; }
    void setId(std::uint32_t id) { m_id = id; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    std::uint32_t flags() const { return m_flags.load(std::memory_order_acquire); }
    void setFlags(std::uint32_t bits) { m_flags.fetch_or(bits, std::memory_order_acq_rel); }
    void clearFlags(std::uint32_t bits) { m_flags.fetch_and(~bits, std::memory_order_acq_rel); }
    bool hasFlag(std::uint32_t bit) const { return (flags() & bit) != 0; }
    std::uint32_t locks() const { return m_locks; }
    void setLocks(std::uint32_t locks) { m_locks = locks; }
    QPoint offset() const { return m_offset; }
    void setOffset(QPoint offset);
    QPoint maskOffset() const { return m_maskOffset; }
    void setMaskOffset(QPoint offset);
    const DataStorage::DataChannel::ptr_t& mask() const { return m_mask; }
    DataStorage::DataChannel::ptr_t& maskForWrite();
    void setMask(const DataStorage::DataChannel::ptr_t& mask);
    const LayerCombiner::ptr_t& combiner() const { return m_combiner; }
    const LayerCombinerFilter::ptr_t& combinerFilter() const { return m_combinerFilter; }
    std::uint32_t channels() const { return m_channels; }
    std::vector<LayerEffect::ptr_t>& effects() { return m_effects; }
    const std::vector<LayerEffect::ptr_t>& effects() const { return m_effects; }
    // Effects of the kind; kind 3 counts all.
    std::uint32_t effectCount(int kind) const;

    void invalidatePixels() { setFlags(LayerFlags::ContentBits); }
    void invalidateMask() { setFlags(LayerFlags::MaskBits); }

    // --- Bounds caches. Getters may refresh a stale cache; the refresh runs
    // under the layer's cache lock, so a published layer read by several
    // threads at once stays consistent. ---
    Rect contentBounds() const;
    void setContentBounds(const Rect& r, bool clear);
    void updateContentBounds(const DataStorage::DataChannel* channel, const Rect* changedRect);
    Rect maskBounds() const;
    void setMaskBounds(const Rect& r, bool clear);

    // --- Thumbnails: the first image is the stored picture (at most 256 on
    // its longer side), further ones cached smaller sizes. ---
    void setThumbnail(const QImage& image, bool mask, const QString& text);
    bool thumbnail(QImage& out, bool mask, int size);
    QString thumbnailText(bool mask) const;
    const QList<QImage>& thumbnails(bool mask) const { return mask ? m_maskThumbnails : m_thumbnails; }

protected:
    // Base steps of validation: mask extent, channel set, thumbnail keys.
    void validateBase(const DocumentData& document, bool onlyIfChanged);
    // A plane that has no profile adopts the document's (kinds with planes).
    virtual void adoptProfile(const DataStorage::ProfileRef&) {}
    void setObjectKind(const char* name) { setObjectName(QString::fromLatin1(name)); }
    // The vector kinds' move: their offset carries the position of pixels
    // that stay as drawn, so no flag changes.
    void shiftOffset(QPoint delta) { m_offset += delta; }

private:
    void refreshMaskBoundsLocked() const;
    void emptyBoundsLocked(std::uint32_t emptyBit, std::uint32_t staleBit, Rect& cache) const;

    std::uint32_t m_id = 0;
    QString m_name;
    std::atomic<std::uint32_t> m_flags{LayerFlags::NewLayer};
    std::uint32_t m_locks = 0;
    QPoint m_offset;
    mutable Rect m_contentBounds;
    QPoint m_maskOffset;
    mutable Rect m_maskBounds;
    DataStorage::DataChannel::ptr_t m_mask;
    LayerCombiner::ptr_t m_combiner;
    std::uint32_t m_channels = 0;
    LayerCombinerFilter::ptr_t m_combinerFilter;
    std::vector<LayerEffect::ptr_t> m_effects;
    QList<QImage> m_thumbnails;
    QList<QImage> m_maskThumbnails;
    // Guards the bounds caches and their flag bits against concurrent
    // refreshes of one shared layer.
    mutable std::recursive_mutex m_cacheLock;
};

} // namespace Document
} // namespace Zelto
