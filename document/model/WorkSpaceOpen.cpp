// Opening: snapshots built from the host image, and the workspace's open,
// which prepares every version and fills the undo history.

#include "document/model/WorkSpace.h"

#include "datastorage/ElementConvert.h"
#include "document/model/DocLog.h"
#include "document/model/LayerVisitor.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/ShapesLayer.h"
#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDateTime>

namespace Zelto {
namespace Document {

using DataStorage::PixelPlane;

namespace {

constexpr std::int32_t kDefaultDpi = 72;
constexpr std::uint32_t kRasterKind = 1;
constexpr std::uint32_t kShapesKind = 5;
constexpr int kResolutionUnitInch = 2;
const char kStdSection[] = "/STD";

QString readSetting(ISettings* store, const QString& group, const QString& key, const QVariant& fallback = {})
{
    if (!store)
        return fallback.toString();
    return SettingsGroupRO(store, group).value(key, fallback).toString();
}

// Prepares one version: validates layers and extra channels, collects the
// unnamed layers and asks the renderer for missing thumbnails.
class InitValidations : public LayerVisitor
{
public:
    InitValidations(DocumentData& document, WorkSpaceRenderer* renderer)
        : LayerVisitor(true, true), document(document), renderer(renderer)
    {
    }

    void visitLayer(Layer* layer) override
    {
        QImage probe;
        if (layer->id() == 0 && layer == document.root().get()) {
            if (renderer && !layer->thumbnail(probe, false, -1))
                renderer->requestLayerThumbnails(document, 0, -4);
            for (ExtraChannel::ptr_t& ec : document.extraChannelsForWrite()) {
                ec->validate(document, false);
                if (renderer && ec->thumbnails().isEmpty())
                    renderer->requestExtraChannelThumbnail(document, ec->id());
            }
            return;
        }
        layer->validate(document, false);
        if (layer->name().isEmpty())
            unnamed.push_back(layer);
        if (layer->type() == LayerType::TextOnPath)
            textOnPath.push_back(layer);
        if (!renderer)
            return;
        if (!layer->thumbnail(probe, false, -1))
            renderer->requestLayerThumbnails(document, layer->id(),
                                             layer->type() == LayerType::Group ? -4 : -1);
        if (layer->mask() && !layer->thumbnail(probe, true, -1))
            renderer->requestLayerThumbnails(document, layer->id(), -2);
    }

    std::vector<Layer*> unnamed;
    std::vector<Layer*> textOnPath;
    DocumentData& document;
    WorkSpaceRenderer* renderer;
};

// The highest number at the end of the layer (or group) names.
class FindMaxLayerNameId : public LayerVisitor
{
public:
    explicit FindMaxLayerNameId(bool layers)
        : LayerVisitor(true, true),
          copySuffix(QLatin1Char(' ') + QCoreApplication::translate("Document", "copy")), layers(layers)
    {
    }

    void visitGroup(LayerGroup* group) override
    {
        if (!layers)
            scan(group->name());
    }
    void visitLayer(Layer* layer) override
    {
        if (layers)
            scan(layer->name());
    }

    int maxId = 0;

private:
    void scan(QString s)
    {
        const int copy = s.lastIndexOf(copySuffix);
        if (copy >= 0)
            s = s.left(copy);
        const QString t = s.trimmed();
        const int blank = t.lastIndexOf(QLatin1Char(' '));
        if (blank < 0)
            return;
        bool ok = false;
        const int n = t.mid(blank + 1).toInt(&ok, 10);
        if (ok && n > maxId)
            maxId = n;
    }

    QString copySuffix;
    bool layers;
};

// Gives every unnamed checkpoint (the working version excepted) the next
// number after the highest one ending a snapshot name.
void nameCheckpoints(snapshots_t& snapshots)
{
    const int n = int(snapshots.list.size());
    const auto counted = [&](int k) { return k < n - 1 || !snapshots.list[size_t(k)].name.isEmpty(); };
    int highest = 0;
    for (int k = 0; k < n; ++k) {
        const QString& name = snapshots.list[size_t(k)].name;
        if (!counted(k) || name.isEmpty())
            continue;
        bool ok = false;
        const int v = name.mid(name.lastIndexOf(QLatin1Char(' ')) + 1).toInt(&ok, 10);
        if (ok && v > highest)
            highest = v;
    }
    for (int k = 0; k < n - 1; ++k)
        if (snapshots.list[size_t(k)].name.isEmpty())
            snapshots.list[size_t(k)].name = QString::number(++highest);
}

} // namespace

OpeningEnvironment OpeningEnvironment::system()
{
    OpeningEnvironment env;
    if (ZeltoApplication* app = ZeltoApplication::instance())
        env.settings = app->settingsStore();
    env.userFullName = [] { return ::userFullName(); };
    return env;
}

Layer::ptr_t createSnapshotsFromImage(snapshots_t& out, std::uint32_t kind, PixelPlane::ptr_t& plane,
                                      const QImage* thumbnail, std::int32_t dpi, const OpeningEnvironment& env)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (dpi <= 0) {
        bool ok = false;
        dpi = readSetting(env.settings, QStringLiteral("Units"), QStringLiteral("ScreenResolution"), kDefaultDpi)
                  .toInt(&ok);
        if (!ok || dpi <= 0)
            dpi = kDefaultDpi;
    }
    out.list.clear();
    out.current = -1;
    out.list.push_back({makeCow<DocumentData>(), QString()});
    DocumentData::ptr_t& version = out.list.back().document;

    if (plane && plane->refCount() >= 2)
        plane = PixelPlane::ptr_t(new PixelPlane(*plane));
    if (plane && kind == kRasterKind && !plane->hasChannel(DataStorage::ChannelAlpha)) {
        const std::int32_t type = plane->commonType();
        DataStorage::DataChannel opaque(plane->size(), type);
        std::uint8_t full[8] = {};
        const std::uint8_t full8 = 255;
        DataStorage::convertMemory(full, &full8, type, DataStorage::ElemU8, 1);
        opaque.fillRect(opaque.rect(), full);
        plane->setChannel(DataStorage::ChannelAlpha, opaque);
    }
    if (plane) {
        version->setFormat(plane->channelMask(DataStorage::kPyramidChannelsMask));
        version->setElementType(plane->commonType());
        version->setProfile(plane->profile());
        version->setSize(plane->size());
    }

    Layer::ptr_t layer;
    const QString name = QCoreApplication::translate("Document", "Layer %1").arg(1);
    if (kind == kShapesKind) {
        // Vector content starts empty; the image plane only gives the format.
        ShapesLayer::ptr_t shapes = makeCow<ShapesLayer>();
        shapes->setName(name);
        shapes->setChannels(version->format());
        shapes->setCombiner(makeCow<LayerCombiner>());
        shapes->setData(ShapesLayer::sDataHolder::ptr_t(new ShapesLayer::sDataHolder));
        layer = shapes;
    } else {
        RasterLayer::ptr_t raster = makeCow<RasterLayer>();
        raster->setName(name);
        raster->setChannels(version->format());
        raster->planeForWrite() = plane;
        raster->setCombiner(makeCow<LayerCombiner>());
        layer = raster;
    }
    version->addLayer(layer, 0, 0, LayerGroup::kAbove);

    MetaData::ptr_t metaData = makeCow<MetaData>();
    MetaDataSection::ptr_t& std = *metaData->sectionForWrite(kStdSection);
    QString author = readSetting(env.settings, QStringLiteral("UserInfo"), QStringLiteral("Author"));
    const QString copyright = readSetting(env.settings, QStringLiteral("UserInfo"), QStringLiteral("Copyright"));
    // The account's full name is personal data: it goes into the document
    // only, never into a message.
    if (author.isEmpty() && env.userFullName)
        author = env.userFullName();
    if (!author.isEmpty())
        std->setValue("Author", author);
    if (!copyright.isEmpty())
        std->setValue("Copyright", copyright);
    std->setValue("CreationDate", now);
    std->setValue("XResolution", dpi);
    std->setValue("YResolution", dpi);
    std->setValue("ResolutionUnit", kResolutionUnitInch);
    version->setMetaData(metaData);

    if (thumbnail && !thumbnail->isNull()) {
        version->setThumbnail(ThumbnailKind::Content, 0, *thumbnail, QString());
        version->setThumbnail(ThumbnailKind::Content, layer->id(), *thumbnail, QString());
    }
    return layer;
}

QString WorkSpace::newLayerName(bool layer) const
{
    FindMaxLayerNameId visitor(layer);
    if (m_document && m_document->root())
        m_document->root()->accept(visitor);
    const char* text = layer ? "Layer %1" : "Group %1";
    return QCoreApplication::translate("Document", text).arg(visitor.maxId + 1);
}

void WorkSpace::closeDocument()
{
    if (m_renderer->collectsThumbnails())
        m_thumbnailRenderer->setActive(false);
    m_renderer->resetForNewDocument();
    m_renderer->thumbnailQueue().clear();
    if (m_view)
        m_view->setGuides({});
    m_document.reset();
    m_cleanTag = m_notifiedTag = 0;
    viewState.clear();
    activeExtraChannel = 0;
    m_title.clear();
    UndoRedoTree fresh;
    fresh.SetUndoLevels(m_history.undoLevels());
    m_history.Swap(fresh);
    m_pendingChanges = m_deferredViewUpdates = m_notifiedNodeId = 0;
}

void WorkSpace::open(snapshots_t& snapshots, const QString& title, bool markClean)
{
    if (m_document)
        closeDocument();
    m_title = title;
    const int n = int(snapshots.list.size());
    const int thumbnailIndex = snapshots.current < 0 ? n - 1 : snapshots.current;
    for (int k = 0; k < n; ++k) {
        DocumentData::ptr_t& version = snapshots.list[size_t(k)].document;
        if (!version)
            continue;
        version.detach();
        if (!version->profile()) {
            const int model = exactColorModelOfFormat(version->format());
            if (model != 0)
                version->setProfile(DataStorage::defaultProfileOfModel(model));
        }
        if (!version->metaData())
            version->setMetaData(makeCow<MetaData>());
        WorkSpaceRenderer* requests =
            m_renderer->collectsThumbnails() && k == thumbnailIndex ? m_renderer.get() : nullptr;
        InitValidations init(*version, requests);
        version->root()->accept(init);
        // Names count against the version being prepared.
        std::swap(m_document, version);
        for (Layer* layer : init.unnamed)
            layer->setName(newLayerName(layer->type() != LayerType::Group));
        bindTextOnPath(init.textOnPath);
        std::swap(m_document, version);
        std::vector<ThumbnailRequest>& queue = m_renderer->thumbnailQueue();
        if (!queue.empty()) {
            if (!version->root()->thumbnailText(false).isEmpty()) {
                auto first = std::find_if(queue.begin(), queue.end(),
                                          [](const ThumbnailRequest& r) { return r.kind == 0 && r.id == 0; });
                if (first != queue.end())
                    queue.erase(first);
            }
            m_deferredViewUpdates |= Changes::Everything;
        }
    }
    nameCheckpoints(snapshots);
    if (snapshots.list.empty()) {
        m_document.reset();
        m_cleanTag = m_notifiedTag = 0;
        viewState.clear();
        activeExtraChannel = 0;
        idSets.clear();
        return;
    }
    m_document = m_history.OpenSnapshots(snapshots);
    m_notifiedTag = m_document ? m_document->tag() : 0u;
    m_cleanTag = markClean ? m_notifiedTag : 0u;
    if (m_document)
        adoptViewFields(*m_document);
    m_renderer->setDocument(m_document);
    if (m_view) {
        pushGuidesToView();
        updateLayerFrames(ViewState());
    }
    notifyChanges(Changes::History | Changes::Everything | Changes::ReattachViews | Changes::Tree);
}

} // namespace Document
} // namespace Zelto
