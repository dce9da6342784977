#include "document/model/DocumentData.h"

#include "document/model/DocLog.h"
#include "document/model/LayerVisitor.h"

namespace Zelto {
namespace Document {

namespace {

const char kStdSection[] = "/STD";
constexpr int kResolutionUnitCentimetre = 3;
constexpr double kCentimetresPerInch = 2.54;

} // namespace

DocumentData::DocumentData() : m_root(makeCow<LayerGroup>())
{
    setObjectName(QStringLiteral("DocumentData"));
}

DocumentData::DocumentData(const DocumentData& o)
    : Scriptable(o), viewState(o.viewState), activeExtraChannel(o.activeExtraChannel), idSets(o.idSets),
      pinned(false), m_format(o.m_format), m_elementType(o.m_elementType), m_profile(o.m_profile),
      m_size(o.m_size), m_metaData(o.m_metaData), m_root(o.m_root), m_extraChannels(o.m_extraChannels)
{
}

Scriptable* DocumentData::clone() const
{
    return new DocumentData(*this);
}

const MetaDataSection::ptr_t& DocumentData::metaDataSection(const char* path) const
{
    static const MetaDataSection::ptr_t null;
    return m_metaData ? m_metaData->section(path) : null;
}

MetaDataSection::ptr_t* DocumentData::metaDataSectionForWrite(const char* path)
{
    if (!m_metaData)
        return nullptr;
    m_metaData.detach();
    return m_metaData->sectionForWrite(path);
}

bool DocumentData::removeMetaDataSection(const char* path)
{
    if (!m_metaData)
        return false;
    m_metaData.detach();
    return m_metaData->removeSection(path);
}

void DocumentData::resolution(double& x, double& y) const
{
    x = y = kDefaultResolution;
    const MetaDataSection::ptr_t& std = metaDataSection(kStdSection);
    if (!std || !std->contains("XResolution") || !std->contains("YResolution") || !std->contains("ResolutionUnit"))
        return;
    const double rx = std->value("XResolution").toDouble();
    const double ry = std->value("YResolution").toDouble();
    if (!(rx > 0) || !(ry > 0))
        return;
    const double scale = std->value("ResolutionUnit").toInt() == kResolutionUnitCentimetre ? kCentimetresPerInch : 1.0;
    x = rx * scale;
    y = ry * scale;
}

const Layer::ptr_t* DocumentData::findLayer(std::uint32_t id) const
{
    return m_root ? m_root->findLayer(id) : nullptr;
}

std::uint32_t DocumentData::addLayer(Layer::ptr_t& layer, std::uint32_t parentId, std::uint32_t refId, int position)
{
    if (!layer)
        return 0;
    if (layer->id() == 0) {
        layer.detach();
        layer->setId(FnMakeLayerId::run(*this));
    }
    if (viewState.selectedLayers.empty())
        viewState.selectedLayers.push_back(layer->id());
    LayerGroup* parent = nullptr;
    if (parentId == 0) {
        m_root.detach();
        parent = m_root.get();
    } else {
        const Layer::ptr_t* found = m_root->findLayer(parentId);
        if (!found || !*found || (*found)->type() != LayerType::Group) {
            qCCritical(lcDoc) << "ParentId(" << parentId << ") isn't LayerGroup\n";
            return 0;
        }
        m_root.detach();
        Layer::ptr_t* slot = m_root->findLayerForWrite(parentId);
        slot->detach();
        parent = static_cast<LayerGroup*>(slot->get());
    }
    parent->insertLayer(layer, refId, position);
    return layer->id();
}

const ExtraChannel::ptr_t* DocumentData::findExtraChannel(std::uint32_t id, bool requireContent) const
{
    if (id == 0)
        return nullptr;
    for (const ExtraChannel::ptr_t& ec : m_extraChannels) {
        if (!ec || ec->id() != id)
            continue;
        if (!requireContent)
            return &ec;
        return ec->channelRef() && !ec->bounds().isEmpty() ? &ec : nullptr;
    }
    return nullptr;
}

void DocumentData::setThumbnail(ThumbnailKind kind, std::uint32_t id, const QImage& image, const QString& text)
{
    if (kind == ThumbnailKind::ExtraChannel) {
        if (id == 0)
            return;
        for (ExtraChannel::ptr_t& ec : m_extraChannels) {
            if (ec && ec->id() == id) {
                ec->setThumbnail(image, text.isEmpty() ? makeThumbnailKey(*this, *ec, id) : text);
                return;
            }
        }
        return;
    }
    if (kind != ThumbnailKind::Content && kind != ThumbnailKind::Mask)
        return;
    Layer* layer = nullptr;
    if (id == 0)
        layer = m_root.get();
    else if (const Layer::ptr_t* found = findLayer(id))
        layer = found->get();
    if (!layer)
        return;
    layer->setThumbnail(image, kind == ThumbnailKind::Mask,
                        text.isEmpty() ? makeThumbnailKey(*this, *layer, id) : text);
}

} // namespace Document
} // namespace Zelto
