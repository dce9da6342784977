#pragma once
// The layer kind whose pixels are a block of rich text laid out at a
// resolution, placed by rotation, scale, shear and perspective parameters
// and drawn again through them instead of resampling pixels.

#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/layers/Layer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QSize>
#include <QTextDocument>

#include <memory>

namespace Zelto {
namespace Document {

class TextLayer : public Layer
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<TextLayer>;
    static constexpr std::uint32_t kCapabilities = 22;

    struct sDataHolder : RefCountedMT, Tagged
    {
        using ptr_t = RefPtr<sDataHolder>;
        // An empty text at 72 pixels per inch, no box, identity placement.
        sDataHolder();
        sDataHolder(const sDataHolder& other);
        sDataHolder& operator=(const sDataHolder&) = delete;

        std::uint8_t aux = 0;
        std::uint8_t antialias = 1;
        QSize boxSize;
        float angle = 0;
        double sx = 1, sy = 1;
        double kx = 0, ky = 0;
        double px = 0, py = 0;
        double dpiX = 72, dpiY = 72;
        QImage dpiDevice;
        std::unique_ptr<QTextDocument> document;
        DataStorage::PixelPlane plane;

        void setDpi(double x, double y);
        QSize textSize() const;
        // The placement parameters set up over the text's rectangle at origin.
        LayerTransform placement(QPoint origin) const;
        // Draws the text (the whole of it for an empty region) into the plane.
        void renderText(const DataStorage::RectSet& region, QAbstractTextDocumentLayout::PaintContext& context,
                        DataStorage::RectSet* changed);

    private:
        void relayout();
    };

    TextLayer();
    TextLayer(const TextLayer& other);
    Scriptable* clone() const override;

    LayerType type() const override { return LayerType::Text; }
    std::uint32_t capabilities() const override { return kCapabilities; }
    BaseAutomationUI* createAutomationUI(Scriptable*) override { return nullptr; }
    // Moves the offset only; the pixels stay as drawn.
    void move(QPoint delta, QSize canvas, RenderCache* cache, std::uint32_t flags) override;
    LayerTransform transform(RenderCache* cache, bool withOffset) const override;
    // Applies the record to the text's placement parameters (or, through the
    // cache's "DPI" buffer, its resolution) and draws the text again.
    void render(const Layer& source, const LayerTransform& record, QSize canvas, RenderCache* cache,
                std::uint32_t flags, DataStorage::ProgressData* progress) override;
    void updateBounds(const Rect* changedRect) override;
    const DataStorage::PixelPlane& plane() const override;
    void validate(const DocumentData& document, bool onlyIfChanged) override;
    void accept(LayerVisitor& visitor) override;

    const sDataHolder::ptr_t& holder() const { return m_holder; }
    void setHolder(const sDataHolder::ptr_t& holder);
    // The record, copied first when another version holds it; null without one.
    sDataHolder* detachedHolder();

private:
    sDataHolder::ptr_t m_holder;
};

} // namespace Document
} // namespace Zelto
