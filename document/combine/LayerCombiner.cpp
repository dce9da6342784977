#include "document/combine/LayerCombiner.h"

#include "document/combine/BlendModes.h"

#include "datastorage/PixelFormat.h"
#include "kernel/SettingsGroup.h"

namespace Zelto {
namespace Document {

using namespace DataStorage;

namespace {
LayerCombiner::PanelFactory g_panelFactory = nullptr;
} // namespace

void LayerCombiner::setAutomationUIFactory(PanelFactory factory) { g_panelFactory = factory; }

BaseAutomationUI* LayerCombiner::createAutomationUI(Scriptable* owner)
{
    return g_panelFactory ? g_panelFactory(owner) : nullptr;
}

LayerCombiner::LayerCombiner() : m_function(&CmbFn_Normal)
{
    setObjectName(QStringLiteral("LayerCombiner"));
}

LayerCombiner::LayerCombiner(const LayerCombiner& other)
    : Scriptable(other), m_opacity(other.m_opacity), m_mode(other.m_mode), m_function(other.m_function)
{
}

bool LayerCombiner::operator==(const LayerCombiner& other) const
{
    return m_mode == other.m_mode && m_opacity == other.m_opacity;
}

void LayerCombiner::setOpacity(float o)
{
    m_opacity = o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o);
}

void LayerCombiner::setMode(int id)
{
    if (id == m_mode)
        return;
    m_mode = id;
    m_function = combineFunctionFor(id);
}

void LayerCombiner::saveParams(SettingsGroupRW& parent)
{
    SettingsGroupRW group(parent, QStringLiteral("Combiner"));
    group.setValue(QStringLiteral("Mode"), blendModeKey(m_mode));
    group.setValue(QStringLiteral("OpacityCoeff"), QVariant(m_opacity));
}

void LayerCombiner::loadParams(SettingsGroupRO& parent)
{
    SettingsGroupRO group(parent, QStringLiteral("Combiner"));
    setMode(blendModeFromKey(group.value(QStringLiteral("Mode"), QStringLiteral("Normal")).toString()));
    m_opacity = float(group.value(QStringLiteral("OpacityCoeff"), 1.0).toDouble());
}

void LayerCombiner::combine(PixelPlane& dst, const RectSet& region, const std::uint32_t& channels,
                            const PixelPlane& src, const DataChannel* srcMask, const QPoint& srcOffset,
                            bool maskAtSrcOffset, ScratchPlaneMap* scratch) const
{
    if (!m_function)
        return;
    const DataChannel* backdropAlpha = dst.channel(ChannelAlpha);
    const QPoint maskOffset = maskAtSrcOffset ? srcOffset : QPoint(0, 0);
    m_function(&dst, &region, &channels, &dst, backdropAlpha, &src, m_opacity, srcMask, &srcOffset, &maskOffset,
               scratch);
}

PixelPlane* scratchPlane(ScratchPlaneMap& cache, const QString& name, int elementType, const QSize& size,
                         std::uint32_t channelMask, bool exactSize)
{
    QString key = name;
    if (elementType == ElemU8)
        key += QLatin1String("_8bit");
    else if (elementType == ElemU16)
        key += QLatin1String("_16bit");
    else if (elementType == ElemF32)
        key += QLatin1String("_Float");
    PixelPlane::ptr_t& plane = cache[key];
    if (!plane)
        plane = PixelPlane::ptr_t(new PixelPlane(channelMask, elementType, size));
    const QSize now = plane->size();
    if (exactSize) {
        if (now != size)
            plane->resize(size, false);
    } else if (size.width() > now.width() || size.height() > now.height()) {
        plane->resize(QSize(std::max(size.width(), now.width()), std::max(size.height(), now.height())), false);
    }
    for (auto id = firstChannelId(channelMask); id; ++id)
        if (!plane->hasChannel(*id))
            plane->setChannel(*id, elementType);
    return plane.get();
}

LayerCombinerFilter::LayerCombinerFilter(const LayerCombinerFilter& other)
    : Scriptable(other), thisLayer(other.thisLayer), underlyingLayer(other.underlyingLayer)
{
    // A filter never has a parent.
    setParent(nullptr);
}

bool LayerCombinerFilter::operator==(const LayerCombinerFilter& other) const
{
    return thisLayer == other.thisLayer && underlyingLayer == other.underlyingLayer;
}

void LayerCombinerFilter::saveParams(SettingsGroupRW& parent)
{
    SettingsGroupRW group(parent, QStringLiteral("CombinerFilter"));
    const struct
    {
        const char* name;
        const Range& range;
    } ranges[] = {{"ThisLayer", thisLayer}, {"UnderlyingLayer", underlyingLayer}};
    for (const auto& r : ranges) {
        SettingsGroupRW sub(group, QString::fromLatin1(r.name));
        sub.setValue(QStringLiteral("MinBeg"), int(r.range.minBeg));
        sub.setValue(QStringLiteral("MinEnd"), int(r.range.minEnd));
        sub.setValue(QStringLiteral("MaxBeg"), int(r.range.maxBeg));
        sub.setValue(QStringLiteral("MaxEnd"), int(r.range.maxEnd));
    }
}

} // namespace Document
} // namespace Zelto
