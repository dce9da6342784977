#include "document/layers/Layer.h"

#include "document/model/DocumentData.h"
#include "document/model/LayerVisitor.h"

#include <algorithm>
#include <atomic>

namespace Zelto {
namespace Document {

using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using Lock = std::lock_guard<std::recursive_mutex>;

namespace {

constexpr int kTileGrid = 64;

int floorToGrid(int v)
{
    if (v >= 0 || v % kTileGrid == 0)
        return v;
    return ((v - (kTileGrid - 1)) / kTileGrid) * kTileGrid;
}

} // namespace

ExtentPlan normalizeExtent(QSize s, const Rect& c, QPoint o, QSize d)
{
    ExtentPlan plan;
    plan.area = c.isEmpty() ? Rect(0, 0, s.width(), s.height()) : c;
    const Rect& a = plan.area;
    const int l = a.left + o.x(), t = a.top + o.y(), r = a.right + o.x(), b = a.bottom + o.y();
    Rect extent;
    if (a.isEmpty())
        extent = Rect(0, 0, d.width(), d.height());
    else if (d.width() > 0 && d.height() > 0)
        extent = Rect(std::min(l, 0), std::min(t, 0), std::max(d.width(), r), std::max(d.height(), b));
    else
        extent = Rect(l, t, r, b);
    extent.left = floorToGrid(extent.left);
    extent.top = floorToGrid(extent.top);
    plan.origin = QPoint(extent.left, extent.top);
    plan.size = QSize(extent.width(), extent.height());
    plan.placement = QPoint(l, t) - plan.origin;
    plan.changed = plan.size != s || plan.origin != o || plan.placement != QPoint(a.left, a.top);
    return plan;
}

bool growChannel(const DataChannel& channel, const Rect& bounds, QPoint origin, QSize documentSize,
                 GrownChannel& out)
{
    const ExtentPlan plan = normalizeExtent(channel.size(), bounds, origin, documentSize);
    if (!plan.changed)
        return false;
    out.channel = DataChannel::ptr_t(new DataChannel(plan.size, DataStorage::ElemU8));
    const QPoint shift = plan.placement - QPoint(plan.area.left, plan.area.top);
    if (!bounds.isEmpty())
        out.channel->copyRect(channel, bounds, QPoint(bounds.left, bounds.top) + shift);
    out.origin = plan.origin;
    out.bounds = bounds.translated(shift.x(), shift.y());
    return true;
}

int colorModelOfMask(std::uint32_t mask)
{
    using namespace DataStorage;
    mask &= kColorChannelsMask;
    if (mask == 0)
        return 0;
    if ((mask & ~kRGBMask) == 0)
        return 2;
    if ((mask & ~kLabMask) == 0)
        return 4;
    if (mask & 0x1E1Eu) {
        if (mask == kGrayMask)
            return 1;
        if (mask == kIndexedMask)
            return 5;
        return 0;
    }
    return 3;
}

// --- Construction ------------------------------------------------------------

Layer::Layer() = default;

Layer::Layer(const Layer& o)
    : Scriptable(o), m_id(o.m_id), m_name(o.m_name), m_flags(o.flags()), m_locks(o.m_locks), m_offset(o.m_offset),
      m_maskOffset(o.m_maskOffset), m_mask(o.m_mask), m_combiner(o.m_combiner), m_channels(o.m_channels),
      m_combinerFilter(o.m_combinerFilter), m_effects(o.m_effects), m_thumbnails(o.m_thumbnails),
      m_maskThumbnails(o.m_maskThumbnails)
{
    Lock lock(o.m_cacheLock);
    m_flags.store(o.flags());
    m_contentBounds = o.m_contentBounds;
    m_maskBounds = o.m_maskBounds;
}

Layer::~Layer() = default;

// --- Virtual defaults --------------------------------------------------------

bool Layer::isVisible() const
{
    return hasFlag(LayerFlags::Visible) && m_channels != 0;
}

void Layer::move(QPoint delta, QSize, RenderCache*, std::uint32_t)
{
    m_offset += delta;
    setFlags(LayerFlags::ContentChanged);
}

LayerTransform Layer::transform(RenderCache*, bool withOffset) const
{
    LayerTransform t;
    if (contentBounds().isEmpty())
        return t;
    const PixelPlane& p = plane();
    const QPoint o = withOffset ? m_offset : QPoint();
    t.setup(o.x(), o.y(), p.width(), p.height());
    return t;
}

LayerTransform Layer::maskTransform(bool withOffset) const
{
    LayerTransform t;
    if (!m_mask || maskBounds().isEmpty())
        return t;
    const QPoint o = withOffset ? m_maskOffset : QPoint();
    t.setup(o.x(), o.y(), m_mask->width(), m_mask->height());
    return t;
}

void Layer::render(const Layer&, const LayerTransform&, QSize, RenderCache*, std::uint32_t, DataStorage::ProgressData*) {}

const PixelPlane& Layer::plane() const
{
    static const PixelPlane empty;
    return empty;
}

void Layer::applyMask() {}

void Layer::setCombiner(const LayerCombiner::ptr_t& combiner)
{
    m_combiner = combiner;
}

void Layer::setChannels(std::uint32_t mask)
{
    m_channels = mask;
}

void Layer::setCombinerFilter(const LayerCombinerFilter::ptr_t& filter)
{
    m_combinerFilter = filter;
}

const Layer::ptr_t* Layer::findLayer(std::uint32_t) const
{
    return nullptr;
}

Layer::ptr_t* Layer::findLayerForWrite(std::uint32_t)
{
    return nullptr;
}

void Layer::accept(LayerVisitor& visitor)
{
    visitor.visitLayer(this);
}

// --- Plain setters -----------------------------------------------------------

void Layer::setOffset(QPoint offset)
{
    m_offset = offset;
    setFlags(LayerFlags::ContentBits);
}

void Layer::setMaskOffset(QPoint offset)
{
    m_maskOffset = offset;
    setFlags(LayerFlags::MaskBits);
}

void Layer::setMask(const DataChannel::ptr_t& mask)
{
    setFlags(LayerFlags::MaskBits);
    if (mask && (mask->width() <= 0 || mask->height() <= 0))
        m_mask.reset();
    else
        m_mask = mask;
}

DataChannel::ptr_t& Layer::maskForWrite()
{
    invalidateMask();
    return m_mask;
}

std::uint32_t Layer::effectCount(int kind) const
{
    if (kind == 3)
        return std::uint32_t(m_effects.size());
    return std::uint32_t(std::count_if(m_effects.begin(), m_effects.end(),
                                       [kind](const LayerEffect::ptr_t& e) { return e && e->kind() == kind; }));
}

// --- Bounds caches -----------------------------------------------------------

void Layer::emptyBoundsLocked(std::uint32_t emptyBit, std::uint32_t staleBit, Rect& cache) const
{
    if (hasFlag(emptyBit))
        return;
    const_cast<Layer*>(this)->clearFlags(staleBit);
    const_cast<Layer*>(this)->setFlags(emptyBit);
    cache = Rect();
}

Rect Layer::contentBounds() const
{
    Lock lock(m_cacheLock);
    if (flags() & (LayerFlags::ContentBoundsEmpty | LayerFlags::ContentBoundsStale))
        const_cast<Layer*>(this)->updateBounds(nullptr);
    return m_contentBounds;
}

void Layer::setContentBounds(const Rect& r, bool clear)
{
    Lock lock(m_cacheLock);
    m_contentBounds = r;
    if (clear)
        clearFlags(LayerFlags::ContentBoundsEmpty | LayerFlags::ContentBoundsStale);
}

void Layer::updateContentBounds(const DataChannel* channel, const Rect* changed)
{
    Lock lock(m_cacheLock);
    constexpr std::uint32_t both = LayerFlags::ContentBoundsEmpty | LayerFlags::ContentBoundsStale;
    if (!channel || channel->width() <= 0 || channel->height() <= 0) {
        emptyBoundsLocked(LayerFlags::ContentBoundsEmpty, LayerFlags::ContentBoundsStale, m_contentBounds);
        return;
    }
    const Rect whole = channel->rect();
    const auto setAll = [&](const Rect& r) {
        m_contentBounds = r;
        clearFlags(both);
    };
    if (!changed || changed->isEmpty() || hasFlag(LayerFlags::ContentBoundsEmpty)) {
        setAll(channel->nonZeroBounds(whole));
        return;
    }
    const Rect b = m_contentBounds;
    const Rect c = *changed;
    if (b.isEmpty()) {
        setAll(channel->nonZeroBounds(c.intersected(whole)));
        return;
    }
    if (c.left > b.left && c.top > b.top && c.right < b.right && c.bottom < b.bottom) {
        clearFlags(LayerFlags::ContentBoundsStale);
        return;
    }
    if (c.intersects(b)) {
        setAll(channel->nonZeroBounds(b.united(c).intersected(whole)));
        return;
    }
    const Rect t = channel->nonZeroBounds(c.intersected(whole));
    if (t.isEmpty())
        return;
    setAll(b.united(t));
}

void Layer::refreshMaskBoundsLocked() const
{
    if (!(flags() & (LayerFlags::MaskBoundsEmpty | LayerFlags::MaskBoundsStale)))
        return;
    if (m_mask && m_mask->width() > 0 && m_mask->height() > 0) {
        m_maskBounds = m_mask->nonZeroBounds(m_mask->rect());
        const_cast<Layer*>(this)->clearFlags(LayerFlags::MaskBoundsEmpty | LayerFlags::MaskBoundsStale);
        return;
    }
    emptyBoundsLocked(LayerFlags::MaskBoundsEmpty, LayerFlags::MaskBoundsStale, m_maskBounds);
}

Rect Layer::maskBounds() const
{
    Lock lock(m_cacheLock);
    refreshMaskBoundsLocked();
    return m_maskBounds;
}

void Layer::setMaskBounds(const Rect& r, bool clear)
{
    Lock lock(m_cacheLock);
    m_maskBounds = r;
    if (clear)
        clearFlags(LayerFlags::MaskBoundsEmpty | LayerFlags::MaskBoundsStale);
}

// --- Validation --------------------------------------------------------------

void Layer::validate(const DocumentData& document, bool onlyIfChanged)
{
    validateBase(document, onlyIfChanged);
}

void Layer::validateBase(const DocumentData& document, bool onlyIfChanged)
{
    if (onlyIfChanged && !hasFlag(LayerFlags::MaskChanged))
        return;
    GrownChannel grown;
    if (m_mask && growChannel(*m_mask, maskBounds(), m_maskOffset, document.size(), grown)) {
        setMask(grown.channel);
        setMaskOffset(grown.origin);
        setMaskBounds(grown.bounds, true);
    }
    clearFlags(LayerFlags::MaskChanged);
    if (onlyIfChanged)
        return;

    const PixelPlane& p = plane();
    if (!p.profile() && p.count() > 0 && document.profile() && p.isProfileCompatible(document.profile()))
        adoptProfile(document.profile());

    const std::uint32_t docFormat = document.format();
    const int docModel = colorModelOfMask(docFormat);
    const int ownModel = colorModelOfMask(m_channels);
    const bool hadMaskBit = (m_channels & kMaskBit) != 0;
    if (ownModel != 0 && ownModel != docModel)
        m_channels = docFormat;
    else if (ownModel == 0 && docModel != 0 && (m_channels & ~(kMaskBit | kTransparencyBit)))
        m_channels = docFormat;
    if (hadMaskBit) {
        if (m_mask)
            m_channels |= kMaskBit;
        else
            m_channels &= ~kMaskBit;
    }
    m_channels |= kTransparencyBit;

    stampThumbnails(m_maskThumbnails, document, *this, m_id);
    stampThumbnails(m_thumbnails, document, *this, m_id);
}

// --- Thumbnails --------------------------------------------------------------

void Layer::setThumbnail(const QImage& image, bool mask, const QString& text)
{
    QList<QImage>& list = mask ? m_maskThumbnails : m_thumbnails;
    if (mask && !m_mask) {
        list.clear();
        return;
    }
    storeThumbnail(list, image, text);
}

bool Layer::thumbnail(QImage& out, bool mask, int size)
{
    if (mask && !m_mask) {
        out = QImage();
        return false;
    }
    return lookupThumbnail(mask ? m_maskThumbnails : m_thumbnails, out, size);
}

QString Layer::thumbnailText(bool mask) const
{
    return thumbnailTextOf(mask ? m_maskThumbnails : m_thumbnails);
}

} // namespace Document
} // namespace Zelto
