#pragma once
// Raster layers hold one pixel plane placed at the layer's offset;
// adjustment layers change what lies below them through a shared
// adjustment object instead of pixels of their own.

#include "datastorage/PlaneTransfer.h"
#include "document/layers/Layer.h"

namespace Zelto {
namespace Document {

struct ScratchPlaneCache;

class RasterLayer : public Layer
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<RasterLayer>;
    static constexpr std::uint32_t kCapabilities = 11;

    RasterLayer();
    // Shares the plane; pixel writers detach it first.
    RasterLayer(const RasterLayer& other);
    Scriptable* clone() const override;

    LayerType type() const override { return LayerType::Raster; }
    std::uint32_t capabilities() const override { return kCapabilities; }
    // Re-crops the plane to cover the document and its content (see LayerMove.cpp).
    void move(QPoint delta, QSize canvas, RenderCache* cache, std::uint32_t flags) override;
    // Replaces the plane by the source layer's pixels resampled through the
    // record (see LayerRender.cpp); a null record, or a singular or
    // non-finite composed transform, changes nothing.
    void render(const Layer& source, const LayerTransform& record, QSize canvas, RenderCache* cache,
                std::uint32_t flags, DataStorage::ProgressData* progress) override;
    void updateBounds(const Rect* changedRect) override;
    const DataStorage::PixelPlane& plane() const override;
    void validate(const DocumentData& document, bool onlyIfChanged) override;
    void applyMask() override;
    void accept(LayerVisitor& visitor) override;

    const DataStorage::PixelPlane::ptr_t& planeRef() const { return m_plane; }
    // A plane of empty size is dropped: the layer is left without one.
    void setPlane(const DataStorage::PixelPlane::ptr_t& plane);
    // Marks the content changed and answers the holder itself; the caller
    // replaces a shared plane by a copy before writing pixels.
    DataStorage::PixelPlane::ptr_t& planeForWrite();

protected:
    void adoptProfile(const DataStorage::ProfileRef& profile) override;

private:
    DataStorage::PixelPlane::ptr_t m_plane;
};

// The behaviour of an adjustment layer: a support test by colour model and
// the adaptation after an unsupported one.
class Adjustment : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<Adjustment>;
    Adjustment() = default;
    Adjustment(const Adjustment&) = default;
    virtual bool supportsColorModel(int model) const = 0;
    virtual void adaptToColorModel(int model) = 0;

    // What the scene graph asks of an adjustment: whether it works on the
    // colour space (code 1 grey, 2 RGB, 3 CMYK, 4 Lab, 5 indexed), whether a
    // change of one channel changes every colour channel, whether it changes
    // the transparency, whether another gives the same result, the format it
    // works in (in and out) and the work itself over a region at a level.
    virtual bool acceptsColourSpace(std::uint32_t code) const { return supportsColorModel(int(code)); }
    virtual bool mixesChannels() const { return false; }
    virtual bool affectsTransparency() const { return false; }
    virtual bool isEquivalent(const Adjustment&, const Layer&, const Layer&) const { return false; }
    virtual void workingFormat(std::uint32_t&, std::int32_t&, DataStorage::ProfileRef&) const {}
    virtual void apply(const DataStorage::PixelPlane&, DataStorage::PixelPlane&, const DataStorage::ChannelRegions&,
                       int, ScratchPlaneCache*) const
    {
    }
};

class AdjustLayer : public Layer
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<AdjustLayer>;

    AdjustLayer();
    AdjustLayer(const AdjustLayer& other);
    Scriptable* clone() const override;

    LayerType type() const override { return LayerType::Adjust; }
    std::uint32_t capabilities() const override { return 0; }
    BaseAutomationUI* createAutomationUI(Scriptable* owner) override;
    void move(QPoint delta, QSize canvas, RenderCache* cache, std::uint32_t flags) override;
    void updateBounds(const Rect* changedRect) override;
    void validate(const DocumentData& document, bool onlyIfChanged) override;
    void accept(LayerVisitor& visitor) override;

    const Adjustment::ptr_t& adjustment() const { return m_adjustment; }
    void setAdjustment(const Adjustment::ptr_t& adjustment) { m_adjustment = adjustment; }

private:
    Adjustment::ptr_t m_adjustment;
};

// The colour model of a format mask taken from exact colour masks only (1 gray, 2 RGB, 3 CMYK, 4 Lab, 5 indexed, else 0).
int exactColorModelOfFormat(std::uint32_t format);

} // namespace Document
} // namespace Zelto
