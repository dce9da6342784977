#pragma once
// The layer kind whose pixels are a line of text laid along a polyline:
// each glyph is centred on the line at its own arc length and turned to the
// line's direction there, then painted with a shape style. Shaping and
// placing the glyphs is costly, so both are kept in a layout cache in the
// render cache and redone piecewise, driven by change flags.

#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/layers/Layer.h"
#include "document/layers/ShapeStyle.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTextCharFormat>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace DataStorage {
struct RectSet;
}
namespace Document {

class TextOnPathLayer : public Layer
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<TextOnPathLayer>;
    static constexpr std::uint32_t kCapabilities = 22;

    // Bit 2 of the orientation: the line is walked from its last point.
    static constexpr std::uint32_t kReversed = 4;
    enum Alignment : std::int32_t { AlignStart = 0, AlignCentre = 1, AlignEnd = 2, AlignJustify = 3 };

    struct sDataHolder : RefCountedMT, Tagged
    {
        using ptr_t = RefPtr<sDataHolder>;
        sDataHolder() = default;
        sDataHolder(const sDataHolder& other);
        sDataHolder& operator=(const sDataHolder&) = delete;

        std::uint32_t pathLayerId = 0; // shapes layer giving the line; 0: the line is ours
        QString text;
        QString fontFamily;
        std::int32_t fontSize = 12; // points
        std::int32_t fontWeight = 50;
        bool italic = false;
        ShapeStyle style;
        std::int32_t capitalization = 0;
        std::int32_t verticalAlignment = 0; // 1 superscript, 2 subscript
        std::uint32_t orientation = 0;
        bool antialias = true;
        std::int32_t alignment = AlignStart;
        std::int32_t startOffset = 0;   // along the line
        std::int32_t baselineShift = 0; // across it, towards the glyphs' upper side
        std::int32_t letterSpacing = 0;
        double dpiX = 72, dpiY = 72;
        std::vector<QPointF> points; // the line, document coordinates
        std::atomic<bool> changed{true}; // the pixels are out of date
        DataStorage::PixelPlane plane;   // pixel (0, 0) at the layer offset
    };

    TextOnPathLayer();
    TextOnPathLayer(const TextOnPathLayer& other);
    Scriptable* clone() const override;

    LayerType type() const override { return LayerType::TextOnPath; }
    std::uint32_t capabilities() const override { return kCapabilities; }
    BaseAutomationUI* createAutomationUI(Scriptable*) override { return nullptr; }
    // Moves the offset only; the pixels stay as drawn.
    void move(QPoint delta, QSize canvas, RenderCache* cache, std::uint32_t flags) override;
    LayerTransform transform(RenderCache* cache, bool withOffset) const override;
    // A transform reaches the text as a new resolution (through the cache's
    // "DPI" buffer) or as a font size scaled by the vertical scale; rotation,
    // shear and the line stay. Flags and progress are not read.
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

    // Stores the line (and the shapes layer it comes from) and lays the
    // text along it again.
    static void setPath(sDataHolder& holder, std::uint32_t pathLayerId, const std::vector<QPointF>& points,
                        RenderCache& cache);
    // Identity parameters over the placed text's box at origin.
    static LayerTransform textTransform(sDataHolder& holder, RenderCache& cache, QPoint origin);
    // Moves the layer's offset to where the placed text's box starts.
    static void syncPlacement(sDataHolder& holder, Layer& layer, RenderCache& cache);
    // Paints the placed text into the holder's plane; dirty (optional)
    // receives the plane areas painted or cleared.
    static void renderText(sDataHolder& holder, QSize canvas, QPoint layerOffset, RenderCache& cache,
                           DataStorage::RectSet* dirty);

private:
    sDataHolder::ptr_t m_holder;
};

namespace Private {

// The layout of the last text-on-path holder rendered through one render
// cache: its shaped glyphs and their placement along the line.
struct sTextOnPathLayerCache : RefCountedMT
{
    enum State : std::uint32_t { NeedShape = 1, NeedPlace = 2 };
    enum Change : std::uint32_t {
        FormatChanged = 1,
        LayoutChanged = 2,
        StyleChanged = 4,
        TextChanged = 8,
        DpiChanged = 16,
        PathChanged = 32,
        OrientationChanged = 64,
        AllChanged = 127
    };
    struct Glyph
    {
        quint16 code = 0;
        double baseline = 0; // layout y that is to lie on the line
        QPainterPath path;   // layout coordinates, the line starting at x = 0
    };

    sTextOnPathLayerCache();

    // Takes over what the flags say changed in the holder; a holder other
    // than the last one reloads everything.
    void update(TextOnPathLayer::sDataHolder& holder, std::uint32_t flags);
    // The tag rule, then shaping and placement as far as they are due.
    void bringUpToDate(TextOnPathLayer::sDataHolder& holder);
    bool setPoints(const std::vector<QPointF>& points);
    void shape();
    void place();
    // The stroke's reach beyond the glyph outlines.
    int strokeMargin() const;

    std::uint32_t holderTag = 0;
    std::uint32_t state = NeedShape | NeedPlace;
    QImage dpiDevice;
    QTextCharFormat charFormat;
    std::int32_t alignment = 0, startOffset = 0, baselineShift = 0, letterSpacing = 0;
    QString text;
    ShapeStyle style;
    bool antialias = false;
    std::vector<QPointF> points; // reversed exactly while orientation has kReversed
    std::uint32_t orientation = 0;
    std::int32_t spaceWidth = 0;
    std::int32_t textHeight = 0;
    std::vector<Glyph> glyphs;
    std::vector<QPainterPath> placed;
    QPainterPath outline; // plane coordinates
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rect pixelBounds{0, 0, 0, 0};
    QPoint offset;
    bool placedFresh = true;
    // How often the text was shaped and placed (for tests and tuning).
    int shapings = 0;
    int placements = 0;
};

// The point at arc length s of a polyline and the line's unit direction
// there; lengths beyond either end continue along the end segment.
void pointAtLength(const std::vector<QPointF>& points, double s, QPointF& point, QPointF& direction);

} // namespace Private

// The render cache's text-on-path layout, created when absent.
Private::sTextOnPathLayerCache& textOnPathCache(RenderCache& cache);

} // namespace Document
} // namespace Zelto
