#include "document/layers/RasterLayer.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/Multiply.h"
#include "document/model/DocumentData.h"
#include "document/model/LayerVisitor.h"

namespace Zelto {
namespace Document {

using DataStorage::PixelPlane;

// --- RasterLayer ---------------------------------------------------------------

RasterLayer::RasterLayer()
{
    setObjectKind("RasterLayer");
}

RasterLayer::RasterLayer(const RasterLayer& other) : Layer(other), m_plane(other.m_plane) {}

Scriptable* RasterLayer::clone() const
{
    return new RasterLayer(*this);
}

const PixelPlane& RasterLayer::plane() const
{
    return m_plane ? *m_plane : Layer::plane();
}

void RasterLayer::setPlane(const PixelPlane::ptr_t& plane)
{
    invalidatePixels();
    if (plane && (plane->width() <= 0 || plane->height() <= 0))
        m_plane.reset();
    else
        m_plane = plane;
}

PixelPlane::ptr_t& RasterLayer::planeForWrite()
{
    invalidatePixels();
    return m_plane;
}

void RasterLayer::adoptProfile(const DataStorage::ProfileRef& profile)
{
    if (!m_plane)
        return;
    if (m_plane->refCount() > 1)
        m_plane = PixelPlane::ptr_t(new PixelPlane(*m_plane));
    m_plane->setProfile(profile);
}

void RasterLayer::updateBounds(const Rect* changedRect)
{
    if (m_plane && m_plane->width() > 0 && m_plane->height() > 0)
        updateContentBounds(m_plane->channel(DataStorage::ChannelAlpha), changedRect);
    else
        updateContentBounds(nullptr, changedRect);
}

void RasterLayer::accept(LayerVisitor& visitor)
{
    visitor.visitRaster(this);
}

void RasterLayer::validate(const DocumentData& document, bool onlyIfChanged)
{
    validateBase(document, onlyIfChanged);
    if (onlyIfChanged && !hasFlag(LayerFlags::ContentChanged))
        return;
    const Rect bounds = contentBounds();
    const QSize size = m_plane ? m_plane->size() : QSize();
    const ExtentPlan plan = normalizeExtent(size, bounds, offset(), document.size());
    const bool formatMatches = m_plane && m_plane->commonType() == document.elementType() &&
                               m_plane->channelMask(DataStorage::kPyramidChannelsMask) == document.format() &&
                               m_plane->profile() == document.profile();
    if (!plan.changed && formatMatches) {
        clearFlags(LayerFlags::ContentChanged);
        return;
    }
    PixelPlane::ptr_t fresh(
        new PixelPlane(document.format(), document.elementType(), plan.size, document.profile()));
    const QPoint shift = plan.placement - QPoint(plan.area.left, plan.area.top);
    // A plane of another colour model or profile goes through the colour
    // engine; only the channels outside the colour model are copied as they are.
    if (m_plane && !bounds.isEmpty())
        DataStorage::convertPlane(*fresh, *m_plane, bounds, QPoint(bounds.left, bounds.top) + shift);
    setPlane(fresh);
    if (plan.changed)
        setOffset(plan.origin);
    setContentBounds(bounds.translated(shift.x(), shift.y()), true);
    clearFlags(LayerFlags::ContentChanged);
}

void RasterLayer::applyMask()
{
    if (!m_plane || !mask())
        return;
    if (m_plane->refCount() > 1)
        m_plane = PixelPlane::ptr_t(new PixelPlane(*m_plane));
    DataStorage::DataChannel* alpha = m_plane->channelRW(DataStorage::ChannelAlpha);
    if (!alpha)
        return;
    const DataStorage::DataChannel& m = *mask();
    DataStorage::BaseDataProcessing::ptr_t op;
    DataStorage::createDataProcessing_mul(op, alpha->type(), alpha->type(), m.type());
    if (op) {
        DataStorage::DataTarget target;
        target.channel = alpha;
        target.region = DataStorage::RectSet(m_plane->rect());
        const QPoint d = maskOffset() - offset();
        DataStorage::applyDataProcessing3(op.get(), target, DataStorage::DataSource{alpha, 0, 0},
                                          DataStorage::DataSource{&m, d.x(), d.y()});
    }
    invalidatePixels();
}

// --- AdjustLayer -----------------------------------------------------------------

int exactColorModelOfFormat(std::uint32_t format)
{
    switch (format & DataStorage::kColorChannelsMask) {
    case 2:
        return 1;
    case 28:
        return 2;
    case 480:
        return 3;
    case 3584:
        return 4;
    case 4096:
        return 5;
    default:
        return 0;
    }
}

AdjustLayer::AdjustLayer()
{
    setObjectKind("AdjustLayer");
}

AdjustLayer::AdjustLayer(const AdjustLayer& other) : Layer(other), m_adjustment(other.m_adjustment) {}

Scriptable* AdjustLayer::clone() const
{
    return new AdjustLayer(*this);
}

BaseAutomationUI* AdjustLayer::createAutomationUI(Scriptable*)
{
    return m_adjustment ? m_adjustment->createAutomationUI(this) : nullptr;
}

void AdjustLayer::move(QPoint, QSize, RenderCache*, std::uint32_t)
{
    clearFlags(LayerFlags::ContentChanged);
}

void AdjustLayer::updateBounds(const Rect*)
{
    setContentBounds(Rect(), true);
}

void AdjustLayer::accept(LayerVisitor& visitor)
{
    visitor.visitAdjust(this);
}

void AdjustLayer::validate(const DocumentData& document, bool onlyIfChanged)
{
    validateBase(document, onlyIfChanged);
    if (onlyIfChanged || !m_adjustment)
        return;
    const int model = exactColorModelOfFormat(document.format());
    if (m_adjustment->supportsColorModel(model))
        return;
    m_adjustment.detach();
    m_adjustment->adaptToColorModel(model);
}

} // namespace Document
} // namespace Zelto
