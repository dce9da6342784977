#pragma once
// The layer kind whose content is vector shapes: a list of outlines drawn
// with a fill and a stroke into a plane of its own, kept with the style in
// one shared, copy-on-write data record.

#include "datastorage/PixelPlane.h"
#include "document/layers/Layer.h"
#include "document/layers/ShapeStyle.h"
#include "document/layers/Shapes.h"

namespace Zelto {
namespace DataStorage {
struct RectSet;
}
namespace Document {

class ShapesLayer : public Layer
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<ShapesLayer>;
    static constexpr std::uint32_t kCapabilities = 6;

    struct sDataHolder : RefCountedMT, Tagged
    {
        using ptr_t = RefPtr<sDataHolder>;
        sDataHolder();
        sDataHolder(const sDataHolder& other);
        Shapes::ptr_t shapes;
        ShapeStyle style;
        DataStorage::PixelPlane plane;
    };

    ShapesLayer();
    ShapesLayer(const ShapesLayer& other);
    Scriptable* clone() const override;

    LayerType type() const override { return LayerType::Shapes; }
    std::uint32_t capabilities() const override { return kCapabilities; }
    // Moves the offset; only a gradient fixed to the document is drawn again.
    void move(QPoint delta, QSize canvas, RenderCache* cache, std::uint32_t flags) override;
    LayerTransform transform(RenderCache* cache, bool withOffset) const override;
    // Moves the outlines where the record puts them (relative to source, this
    // layer before the edit) and draws them again; flags and progress are
    // not read.
    void render(const Layer& source, const LayerTransform& record, QSize canvas, RenderCache* cache,
                std::uint32_t flags, DataStorage::ProgressData* progress) override;
    void updateBounds(const Rect* changedRect) override;
    const DataStorage::PixelPlane& plane() const override;
    void validate(const DocumentData& document, bool onlyIfChanged) override;
    void accept(LayerVisitor& visitor) override;

    // The property panel lives above this layer: the panels' library
    // installs the function that builds it for a shapes layer.
    using PanelFactory = BaseAutomationUI* (*)(ShapesLayer* layer);
    static void setAutomationUIFactory(PanelFactory factory);
    // A new panel for this layer, or null without a factory.
    BaseAutomationUI* createAutomationUI(Scriptable* owner) override;

    const sDataHolder::ptr_t& data() const { return m_data; }
    void setData(const sDataHolder::ptr_t& data);
    // Marks the pixels changed and answers the slot; the caller detaches it.
    sDataHolder::ptr_t& dataForWrite();
    // The record, copied first when anyone else holds it.
    sDataHolder& detachedData();

    static int strokeMargin(const sDataHolder& data);
    static Rect boundsWithStroke(sDataHolder& data, RenderCache& cache);
    static void shapesTransform(LayerTransform& out, sDataHolder& data, RenderCache& cache, QPoint origin);
    // Draws the record's shapes into its plane; changed (optional) receives
    // the plane areas drawn or cleared.
    static void renderShapes(sDataHolder& data, QSize canvas, QPoint offset, RenderCache& cache,
                             DataStorage::RectSet* changed);
    static void fitShapes(sDataHolder& data, Layer& layer, const LayerTransform& transform, RenderCache& cache);

private:
    sDataHolder::ptr_t m_data;
};

} // namespace Document
} // namespace Zelto
