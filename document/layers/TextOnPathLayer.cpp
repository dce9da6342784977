#include "document/layers/TextOnPathLayer.h"

#include "document/model/BufferMgr.h"
#include "document/model/DocumentData.h"
#include "document/model/LayerVisitor.h"
#include "document/layers/TextOnPathSeam.h"
#include "document/layers/TransformSampling.h"
#include "document/layers/VectorPaint.h"
#include "platform/QtExtras.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Document {

using DataStorage::PixelPlane;
using DataStorage::RectSet;
using Private::sTextOnPathLayerCache;

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Longest line the text is laid out on before it is bent along the path.
constexpr double kLayoutWidth = 16000.0;

int dotsPerMetre(double dpi) { return int(roundHalfAway(dpi * 100.0 / 2.54)); }

double distance(const QPointF& a, const QPointF& b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

} // namespace

// --- Layout cache ------------------------------------------------------------

namespace Private {

sTextOnPathLayerCache::sTextOnPathLayerCache() : dpiDevice(1, 1, QImage::Format_Mono)
{
    outline.setFillRule(Qt::WindingFill);
}

void sTextOnPathLayerCache::update(TextOnPathLayer::sDataHolder& h, std::uint32_t flags)
{
    if (flags == 0)
        return;
    if (holderTag != h.tag()) {
        holderTag = h.tag();
        flags = AllChanged;
    }
    constexpr std::uint32_t kReshape = NeedShape | NeedPlace;
    if (flags & FormatChanged) {
        QTextCharFormat format;
        format.setFontFamily(h.fontFamily);
        format.setFontPointSize(double(h.fontSize));
        format.setFontWeight(h.fontWeight);
        format.setFontItalic(h.italic);
        format.setFontCapitalization(QFont::Capitalization(h.capitalization));
        format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(h.verticalAlignment));
        if (format != charFormat) {
            charFormat = format;
            state = kReshape;
        }
    }
    if ((flags & TextChanged) && h.text != text) {
        text = h.text;
        state = kReshape;
    }
    if (flags & DpiChanged) {
        const int x = dotsPerMetre(h.dpiX), y = dotsPerMetre(h.dpiY);
        if (x != dpiDevice.dotsPerMeterX() || y != dpiDevice.dotsPerMeterY()) {
            dpiDevice.setDotsPerMeterX(x);
            dpiDevice.setDotsPerMeterY(y);
            state = kReshape;
        }
    }
    if ((flags & LayoutChanged) && (h.alignment != alignment || h.startOffset != startOffset ||
                                    h.baselineShift != baselineShift || h.letterSpacing != letterSpacing)) {
        alignment = h.alignment;
        startOffset = h.startOffset;
        baselineShift = h.baselineShift;
        letterSpacing = h.letterSpacing;
        state = kReshape;
    }
    // New points arrive in their own order: the reversal is made again below.
    if ((flags & PathChanged) && setPoints(h.points) && (orientation & TextOnPathLayer::kReversed)) {
        orientation &= ~TextOnPathLayer::kReversed;
        flags |= OrientationChanged;
    }
    if ((flags & OrientationChanged) && h.orientation != orientation) {
        if ((h.orientation ^ orientation) & TextOnPathLayer::kReversed)
            std::reverse(points.begin(), points.end());
        orientation = h.orientation;
        state |= NeedPlace;
    }
    // A style change paints again without shaping or placing.
    if (flags & StyleChanged) {
        if (h.antialias != antialias) {
            antialias = h.antialias;
            if (h.style != style)
                style = h.style;
            h.changed = true;
        } else if (h.style != style) {
            style = h.style;
            h.changed = true;
        }
    }
    if (state)
        h.changed = true;
}

void sTextOnPathLayerCache::bringUpToDate(TextOnPathLayer::sDataHolder& h)
{
    if (holderTag != h.tag())
        update(h, AllChanged);
    shape();
    place();
}

bool sTextOnPathLayerCache::setPoints(const std::vector<QPointF>& given)
{
    if (given.size() == points.size()) {
        const bool backwards = orientation & TextOnPathLayer::kReversed;
        bool same = true;
        for (std::size_t i = 0; i < given.size() && same; ++i) {
            const QPointF& ours = backwards ? points[points.size() - 1 - i] : points[i];
            same = given[i].x() == ours.x() && given[i].y() == ours.y();
        }
        if (same)
            return false;
    }
    points = given;
    state |= NeedPlace;
    return true;
}

void sTextOnPathLayerCache::shape()
{
    if (!(state & NeedShape))
        return;
    state = (state & ~(NeedShape | NeedPlace)) | NeedPlace;
    glyphs.clear();
    if (text.isEmpty())
        return;
    ++shapings;
    const QFont font(charFormat.font(), &dpiDevice);
    const QFontMetricsF metrics(font, &dpiDevice);
    spaceWidth = int(metrics.horizontalAdvance(QLatin1Char(' ')));
    textHeight = int((2.0 * (metrics.ascent() + metrics.descent())) / 3.0);

    QTextLayout layout(text, font, &dpiDevice);
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    QTextLayout::FormatRange range;
    range.start = 0;
    range.length = text.length();
    range.format = charFormat;
    layout.setFormats({range});
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(kLayoutWidth);
    layout.endLayout();

    std::vector<std::pair<unsigned, sGlyphPath>> out;
    TextLayout2Path(layout, QPointF(0, 0), QRectF(0, 0, 0, 0), out);
    glyphs.reserve(out.size());
    for (auto& entry : out)
        glyphs.push_back(Glyph{entry.second.code, entry.second.baseline, std::move(entry.second.path)});
}

int sTextOnPathLayerCache::strokeMargin() const
{
    if (!style.strokeOn || style.penWidth < 2)
        return 0;
    int m = int(charFormat.fontPointSize()) / 2;
    // A miter reaches as far as a default pen's miter limit allows.
    if (style.joinStyle == Qt::MiterJoin)
        m = int(2.0 * m);
    return m;
}

void pointAtLength(const std::vector<QPointF>& points, double s, QPointF& point, QPointF& direction)
{
    const double minGap = double(0.001f);
    std::vector<QPointF> kept;
    kept.reserve(points.size());
    for (const QPointF& q : points)
        if (kept.empty() || distance(kept.back(), q) >= minGap)
            kept.push_back(q);
    direction = QPointF(1, 0);
    if (kept.size() < 2) {
        point = kept.empty() ? QPointF() : kept.front();
        return;
    }
    double acc = 0;
    std::size_t i = 1;
    for (;; ++i) {
        acc += distance(kept[i - 1], kept[i]);
        if (s <= acc || i + 1 == kept.size())
            break;
    }
    const QPointF a = kept[i - 1], b = kept[i];
    const double len = distance(a, b);
    if (s <= acc) {
        direction = (b - a) / len;
        point = a + (s - (acc - len)) * direction;
    } else if (acc < 0.01) {
        point = a;
    } else {
        direction = (b - a) / len;
        point = b + (s - acc) * direction;
    }
}

namespace {

// Glyph axis factors of an orientation: A turns the glyph's y axis, B its x.
void orientationFactors(std::uint32_t orientation, double& a, double& b)
{
    const bool b0 = orientation & 1, b1 = orientation & 2, b2 = orientation & TextOnPathLayer::kReversed;
    a = b0 != (b1 || b2) ? -1 : 1;
    b = b2 && !b1 ? -1 : 1;
}

struct GlyphBox
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible() const { return x1 < x2 && y1 < y2; }
    double centre() const { return (x1 + x2) / 2; }
};

} // namespace

void sTextOnPathLayerCache::place()
{
    if (!(state & NeedPlace))
        return;
    state &= ~NeedPlace;
    placed.clear();
    ++placements;
    outline = QPainterPath();
    outline.setFillRule(Qt::WindingFill);
    if (glyphs.empty()) {
        x1 = y1 = x2 = y2 = 0;
        pixelBounds = Rect(0, 0, 0, 0);
        offset = QPoint();
        placedFresh = true;
        return;
    }
    if (points.empty()) {
        for (const Glyph& g : glyphs)
            placed.push_back(g.path);
    } else {
        const std::size_t n = glyphs.size();
        std::vector<GlyphBox> boxes(n);
        for (std::size_t i = 0; i < n; ++i) {
            const QRectF r = glyphs[i].path.boundingRect();
            boxes[i] = GlyphBox{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
        }
        const int offset0 = alignment == TextOnPathLayer::AlignEnd ? -startOffset : startOffset;
        const int spacingTotal = int(n - 1) * letterSpacing;
        // Trailing blanks count one space each.
        int textWidth = 0;
        for (std::size_t i = n; i-- > 0;)
            if (boxes[i].visible()) {
                textWidth = int(double(n - 1 - i) * spaceWidth + boxes[i].x2 + 1.0);
                break;
            }
        double pathLength = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            pathLength += distance(points[i - 1], points[i]);
        int total = textWidth + spacingTotal;
        const bool reversed = orientation & TextOnPathLayer::kReversed;
        double pos = 0;
        int step = letterSpacing;
        switch (alignment) {
        case TextOnPathLayer::AlignStart:
            pos = reversed ? std::trunc(pathLength - (total + offset0)) : offset0;
            break;
        case TextOnPathLayer::AlignEnd: {
            const double p2 = std::trunc(pathLength - offset0 - total);
            pos = reversed ? std::trunc(pathLength - (total + p2)) : p2;
            break;
        }
        case TextOnPathLayer::AlignCentre:
            pos = offset0 + (pathLength - total) * 0.5;
            if (reversed)
                pos = pathLength - (pos + total);
            break;
        default: {
            int gap = 0;
            if (n >= 2 && pathLength > total) {
                const int extra = int(std::trunc(pathLength - (offset0 + total)));
                gap = extra / int(n - 1);
                total += extra;
            }
            pos = offset0;
            step = gap + letterSpacing;
            if (reversed)
                pos = pathLength - (pos + total);
            break;
        }
        }
        int shift = baselineShift;
        if (charFormat.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            shift += textHeight / 2;
        else if (charFormat.verticalAlignment() == QTextCharFormat::AlignSubScript)
            shift -= textHeight / 6;
        double A = 1, B = 1;
        orientationFactors(orientation, A, B);
        for (std::size_t i = 0; i < n; ++i) {
            const GlyphBox& box = boxes[i];
            const double s = box.centre() + pos;
            pos += step;
            if (!box.visible())
                continue;
            QPointF p, d;
            pointAtLength(points, s, p, d);
            const double cx = box.centre(), h = glyphs[i].baseline + shift;
            const double angle = std::atan2(d.y(), d.x()) * kDegreesPerRadian;
            QPainterPath path = glyphs[i].path;
            if (std::fabs(angle) <= 1e-6 && orientation == 0) {
                path.translate(p.x() - cx, p.y() - h);
            } else {
                const double co = std::cos(angle * kRadiansPerDegree), si = std::sin(angle * kRadiansPerDegree);
                path.setFillRule(Qt::WindingFill);
                for (int k = 0; k < path.elementCount(); ++k) {
                    const QPainterPath::Element e = path.elementAt(k);
                    const double x = e.x - cx, y = e.y - h;
                    path.setElementPositionAt(k, B * co * x - A * si * y + p.x(), B * si * x + A * co * y + p.y());
                }
            }
            placed.push_back(std::move(path));
        }
    }
    x1 = y1 = x2 = y2 = 0;
    for (const QPainterPath& path : placed) {
        outline.addPath(path);
        const QRectF r = path.boundingRect();
        if (!(r.width() > 0 && r.height() > 0))
            continue;
        if (x1 >= x2 || y1 >= y2) {
            x1 = r.left();
            y1 = r.top();
            x2 = r.left() + r.width();
            y2 = r.top() + r.height();
        } else {
            x1 = std::min(x1, r.left());
            y1 = std::min(y1, r.top());
            x2 = std::max(x2, r.left() + r.width());
            y2 = std::max(y2, r.top() + r.height());
        }
    }
    const int m = strokeMargin();
    const int L = int(std::floor(x1)) - m, T = int(std::floor(y1)) - m;
    const int R = int(std::ceil(x2)) + m, Bm = int(std::ceil(y2)) + m;
    pixelBounds = Rect(L, T, R, Bm);
    offset = QPoint(L, T);
    placedFresh = true;
    if (L != 0 || T != 0) {
        pixelBounds = Rect(0, 0, R - L, Bm - T);
        x1 -= L;
        x2 -= L;
        y1 -= T;
        y2 -= T;
        outline.translate(-L, -T);
    }
}

} // namespace Private

sTextOnPathLayerCache& textOnPathCache(RenderCache& cache)
{
    RenderCache::CachePtr& slot = *cache.cache(QStringLiteral("TextOnPathLayerCache"), true);
    // Whatever else a caller left under the name is replaced.
    if (!dynamic_cast<sTextOnPathLayerCache*>(slot.get()))
        slot = RenderCache::CachePtr(new sTextOnPathLayerCache());
    return static_cast<sTextOnPathLayerCache&>(*slot);
}

// --- Data record ---------------------------------------------------------------

TextOnPathLayer::sDataHolder::sDataHolder(const sDataHolder& o)
    : RefCountedMT(), Tagged(o), pathLayerId(o.pathLayerId), text(o.text), fontFamily(o.fontFamily),
      fontSize(o.fontSize), fontWeight(o.fontWeight), italic(o.italic), style(o.style),
      capitalization(o.capitalization), verticalAlignment(o.verticalAlignment), orientation(o.orientation),
      antialias(o.antialias), alignment(o.alignment), startOffset(o.startOffset), baselineShift(o.baselineShift),
      letterSpacing(o.letterSpacing), dpiX(o.dpiX), dpiY(o.dpiY), points(o.points), changed(o.changed.load()),
      plane(o.plane)
{
}

// --- Text-on-path operations -------------------------------------------------

void TextOnPathLayer::setPath(sDataHolder& holder, std::uint32_t pathLayerId, const std::vector<QPointF>& points,
                              RenderCache& cache)
{
    holder.pathLayerId = pathLayerId;
    holder.points = points;
    sTextOnPathLayerCache& c = textOnPathCache(cache);
    c.update(holder, sTextOnPathLayerCache::PathChanged);
    c.shape();
    c.place();
}

LayerTransform TextOnPathLayer::textTransform(sDataHolder& holder, RenderCache& cache, QPoint origin)
{
    LayerTransform t;
    sTextOnPathLayerCache& c = textOnPathCache(cache);
    c.bringUpToDate(holder);
    t.setup(origin.x(), origin.y(), c.pixelBounds.width(), c.pixelBounds.height());
    return t;
}

void TextOnPathLayer::syncPlacement(sDataHolder& holder, Layer& layer, RenderCache& cache)
{
    sTextOnPathLayerCache& c = textOnPathCache(cache);
    c.bringUpToDate(holder);
    if (c.x1 >= c.x2 || c.y1 >= c.y2)
        return;
    const int m = c.strokeMargin();
    const int L = int(std::floor(c.x1)) - m, T = int(std::floor(c.y1)) - m;
    const Rect box(L, T, int(std::ceil(c.x2)) + m, int(std::ceil(c.y2)) + m);
    if (box != c.pixelBounds) {
        c.pixelBounds = box;
        c.offset = c.placedFresh ? QPoint(L, T) : c.offset + QPoint(L, T);
        if (L != 0 || T != 0) {
            c.outline.translate(-L, -T);
            c.x1 -= L;
            c.x2 -= L;
            c.y1 -= T;
            c.y2 -= T;
            c.pixelBounds = Rect(0, 0, box.right - L, box.bottom - T);
        }
    }
    if (c.offset != layer.offset())
        layer.setOffset(c.offset);
    c.placedFresh = false;
}

void TextOnPathLayer::renderText(sDataHolder& holder, QSize canvas, QPoint layerOffset, RenderCache& cache,
                                 RectSet* dirty)
{
    sTextOnPathLayerCache& c = textOnPathCache(cache);
    c.bringUpToDate(holder);
    // After the cache took the holder over, which may mark it changed: the
    // pixels drawn below are the holder's.
    holder.changed = false;
    OutlineJob job;
    job.path = &c.outline;
    job.style = &holder.style;
    job.width = c.pixelBounds.width();
    job.height = c.pixelBounds.height();
    const ShapeStyle& s = holder.style;
    if (s.strokeOn && s.penWidth >= 2)
        job.margin = s.joinStyle == Qt::MiterJoin ? int(2.0 * (holder.fontSize / 2)) : holder.fontSize / 2;
    job.antialias = holder.antialias;
    job.canvas = canvas;
    job.offset = layerOffset;
    paintOutline(job, holder.plane, cache, dirty);
}

// --- Layer -------------------------------------------------------------------

TextOnPathLayer::TextOnPathLayer() { setObjectKind("TextOnPathLayer"); }

TextOnPathLayer::TextOnPathLayer(const TextOnPathLayer& other) : Layer(other), m_holder(other.m_holder) {}

Scriptable* TextOnPathLayer::clone() const { return new TextOnPathLayer(*this); }

void TextOnPathLayer::setHolder(const sDataHolder::ptr_t& holder)
{
    m_holder = holder;
    invalidatePixels();
}

TextOnPathLayer::sDataHolder* TextOnPathLayer::detachedHolder() { return detachedRecord(m_holder); }

const PixelPlane& TextOnPathLayer::plane() const { return m_holder ? m_holder->plane : Layer::plane(); }

void TextOnPathLayer::move(QPoint delta, QSize, RenderCache*, std::uint32_t) { shiftOffset(delta); }

LayerTransform TextOnPathLayer::transform(RenderCache* cache, bool withOffset) const
{
    if (!m_holder)
        return LayerTransform();
    RenderCache local;
    return textTransform(*m_holder, cache ? *cache : local, withOffset ? offset() : QPoint());
}

void TextOnPathLayer::render(const Layer& source, const LayerTransform& record, QSize canvas,
                             RenderCache* renderCache, std::uint32_t, DataStorage::ProgressData*)
{
    if (record.isNull() || !m_holder)
        return;
    const auto* q = qobject_cast<const TextOnPathLayer*>(&source);
    const sDataHolder* from = q && q->m_holder ? q->m_holder.get() : m_holder.get();
    RenderCache local;
    RenderCache& cache = renderCache ? *renderCache : local;
    const double eps = kTransformEps;
    double dpi = 0;
    const bool haveDpi = requestedResolution(cache, dpi);
    const bool resolution = haveDpi && std::fabs(dpi - from->dpiY) > eps && std::fabs(record.angle) <= 1e-6f &&
                            std::fabs(record.kx) <= eps && std::fabs(record.ky) <= eps &&
                            std::fabs(record.px) <= eps && std::fabs(record.py) <= eps;
    if (!resolution && std::fabs(std::fabs(record.sy) - 1) <= eps)
        return;
    invalidatePixels();
    sDataHolder& h = *detachedHolder();
    if (resolution) {
        h.dpiX = h.dpiY = dpi;
    } else {
        h.fontSize = std::max(1, int(roundHalfAway(std::fabs(record.sy) * h.fontSize)));
    }
    if (h.pathLayerId != 0)
        return; // the workspace lays a bound text along its shapes again
    // The resolution travels with the format: a holder that kept its tag
    // would otherwise keep the old metrics.
    textOnPathCache(cache).update(h, sTextOnPathLayerCache::FormatChanged | sTextOnPathLayerCache::DpiChanged);
    renderText(h, canvas, offset(), cache, nullptr);
}

void TextOnPathLayer::updateBounds(const Rect* changedRect) { updateVectorBounds(*this, plane(), changedRect); }

void TextOnPathLayer::validate(const DocumentData& document, bool onlyIfChanged)
{
    validateBase(document, onlyIfChanged);
    if (onlyIfChanged || !m_holder)
        return;
    PixelPlane converted;
    if (!planeInDocumentFormat(m_holder->plane, document, converted, true))
        return;
    invalidatePixels();
    detachedHolder()->plane.swap(converted);
}

void TextOnPathLayer::accept(LayerVisitor& visitor) { visitor.visitTextOnPath(this); }

// --- What the workspace asks of the layer kind ---------------------------------

namespace {

// Layers of the kind that are not ours, or have no record, are left alone.
class LayerOperations final : public TextOnPathOperations
{
public:
    bool hasHolder(const Layer& layer) const override { return holderOf(layer) != nullptr; }

    std::uint32_t pathLayerId(const Layer& layer) const override
    {
        const TextOnPathLayer::sDataHolder* h = holderOf(layer);
        return h ? h->pathLayerId : 0;
    }

    void clearPathLayer(Layer& layer) override
    {
        if (pathLayerId(layer) == 0)
            return; // nothing to forget: the record stays shared
        if (TextOnPathLayer::sDataHolder* h = writable(layer))
            h->pathLayerId = 0;
    }

    void setPath(Layer& layer, std::uint32_t pathLayerId, const std::vector<QPointF>& points,
                 RenderCache& cache) override
    {
        if (TextOnPathLayer::sDataHolder* h = writable(layer))
            TextOnPathLayer::setPath(*h, pathLayerId, points, cache);
    }

    bool isChanged(const Layer& layer) const override
    {
        const TextOnPathLayer::sDataHolder* h = holderOf(layer);
        return h && h->changed;
    }

    void syncPlacement(Layer& layer, RenderCache& cache) override
    {
        if (TextOnPathLayer::sDataHolder* h = writable(layer))
            TextOnPathLayer::syncPlacement(*h, layer, cache);
    }

    void renderText(Layer& layer, QSize canvas, QPoint layerOffset, RenderCache& cache,
                    RectSet& newArea) override
    {
        TextOnPathLayer::sDataHolder* h = writable(layer);
        if (!h)
            return;
        TextOnPathLayer::renderText(*h, canvas, layerOffset, cache, &newArea);
        layer.invalidatePixels();
    }

private:
    static const TextOnPathLayer::sDataHolder* holderOf(const Layer& layer)
    {
        const auto* text = qobject_cast<const TextOnPathLayer*>(&layer);
        return text ? text->holder().get() : nullptr;
    }
    // The record is copied first when another version of the document holds it.
    static TextOnPathLayer::sDataHolder* writable(Layer& layer)
    {
        auto* text = qobject_cast<TextOnPathLayer*>(&layer);
        return text ? text->detachedHolder() : nullptr;
    }
};

// Registered before main: the workspace refers to this file, so it is linked
// wherever documents are opened.
const bool g_registered = [] {
    static LayerOperations operations;
    setTextOnPathOperations(&operations);
    return true;
}();

} // namespace

} // namespace Document
} // namespace Zelto
