#include "document/model/WorkSpace.h"

#include "document/model/ThreadHandOver.h"

#include "document/model/DocLog.h"
#include "document/model/LayerVisitor.h"
#include "document/layers/RasterLayer.h"
#include "document/scene/SceneGraphRenderer.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayer.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/Point.h"
#include "datastorage/region/QtImage.h"

#include <QMetaType>

#include <algorithm>
#include <bitset>
#include <cmath>

namespace Zelto {
namespace Document {

using DataStorage::PixelPlane;

namespace {

const char kZeltoSection[] = "/ZELTO";
const char kOutsideTransaction[] = "Attempt change document outside transaction\n";
constexpr double kResolutionTolerance = 1e-6;
constexpr std::uint32_t kMaskChannel = 0x4000;

void registerMetaTypes()
{
    static const bool once = [] {
        qRegisterMetaType<IPoint>("Zelto::IPoint");
        qRegisterMetaType<DataStorage::ChannelSet>("Zelto::DataStorage::ChannelSet");
        qRegisterMetaType<MetaData>("Zelto::Document::MetaData");
        qRegisterMetaType<MetaDataSection>("Zelto::Document::MetaDataSection");
        qRegisterMetaType<LayerGroup>("Zelto::Document::LayerGroup");
        qRegisterMetaType<AdjustLayer>("Zelto::Document::AdjustLayer");
        qRegisterMetaType<RasterLayer>("Zelto::Document::RasterLayer");
        qRegisterMetaType<ShapesLayer>("Zelto::Document::ShapesLayer");
        qRegisterMetaType<TextLayer>("Zelto::Document::TextLayer");
        qRegisterMetaType<TextOnPathLayer>("Zelto::Document::TextOnPathLayer");
        qRegisterMetaType<DocumentData>("Zelto::Document::DocumentData");
        qRegisterMetaType<DocumentData::ptr_t>("Zelto::Document::DocumentData::ptr_t");
        qRegisterMetaType<LayerCombiner>("Zelto::Document::LayerCombiner");
        VariantDataHolder::metaTypeId();
        return true;
    }();
    Q_UNUSED(once);
}

std::uint32_t effectiveBusy(const std::vector<std::uint32_t>& stack)
{
    if (stack.empty())
        return 0;
    for (std::uint32_t code : stack)
        if (code & Busy::Deciding)
            return code;
    return stack.back();
}

} // namespace

WorkSpace::WorkSpace(std::uint32_t sceneGraphPriority, bool thumbnails, std::unique_ptr<WorkSpaceRenderer> renderer)
    : m_guideTool(this),
      m_renderer(renderer ? std::move(renderer)
                          : std::make_unique<SceneGraphRenderer>(QThread::Priority(sceneGraphPriority), thumbnails)),
      m_thumbnailRenderer(std::make_unique<ThumbnailThread>())
{
    registerMetaTypes();
    setObjectName(QStringLiteral("WorkSpace"));
    setThumbnailsEnabled(thumbnails);
    if (QObject* notifier = m_renderer->notifier())
        connect(notifier, SIGNAL(Validated(const Zelto::Document::DocumentData*)), this,
                SLOT(SG_Validated(const Zelto::Document::DocumentData*)));
    m_thumbnailRenderer->startThread(this, SLOT(SignalFromThumbnailThread(int, const void*)), false,
                                     QThread::LowPriority);
}

WorkSpace::~WorkSpace()
{
    m_thumbnailRenderer->stopThread();
    m_renderer->stopThread();
    disconnect(this, nullptr, this, nullptr);
    // A filter outlives its workspace only unbound.
    for (WorkSpaceFilter* f : {m_currentFilter.get(), m_currentTool.get()})
        if (f && f->proxy().workSpace == this) {
            f->proxy().workSpace = nullptr;
            f->proxy().imageWindow = nullptr;
        }
}

// --- Busy state ------------------------------------------------------------------

std::uint32_t WorkSpace::busyState() const
{
    return effectiveBusy(m_busyStack);
}

void WorkSpace::setBusy(bool push, std::uint32_t code)
{
    const std::uint32_t before = busyState();
    if (push) {
        m_busyStack.push_back(code);
    } else {
        if (m_busyStack.empty())
            return;
        if (code == 0 || code == m_busyStack.back()) {
            m_busyStack.pop_back();
        } else {
            auto it = std::find(m_busyStack.rbegin(), m_busyStack.rend(), code);
            if (it == m_busyStack.rend())
                m_busyStack.pop_back();
            else
                m_busyStack.erase(std::next(it).base());
        }
    }
    if (busyState() != before)
        emit WorkSpaceBusyChanged();
}

void WorkSpace::popBusy()
{
    if (m_busyStack.empty())
        return;
    const std::uint32_t before = busyState();
    m_busyStack.pop_back();
    if (busyState() != before)
        emit WorkSpaceBusyChanged();
}

// --- Transactions --------------------------------------------------------------------

void WorkSpace::requireTransaction() const
{
    if (!m_history.inTransaction())
        qFatal(kOutsideTransaction);
}

void WorkSpace::TransactionBegin(const QString& title, const QString& icon, std::uint32_t flags)
{
    if (m_history.inTransaction()) {
        // A second begin would replace the open step and lose its undo point.
        qCCritical(lcDoc).noquote() << "TransactionBegin: a transaction is already open; refused:" << title;
        return;
    }
    m_history.BeginStep(UndoRedoTree::MakeItem(m_document, title, icon, UndoStep), (flags & kMergeStep) != 0);
    setBusy(true, flags & ~kMergeStep);
}

void WorkSpace::TransactionCommit()
{
    if (!m_history.inTransaction()) {
        qCCritical(lcDoc) << "TransactionCommit: no transaction is open";
        return;
    }
    m_history.CommitStep(m_document);
    if (m_document)
        writeViewFieldsInto(*m_document);
    notifyChanges(Changes::History);
    if (m_renderer->isValidated())
        dispatchThumbnails(m_document.get());
    else
        m_deferredViewUpdates |= Changes::Everything;
    popBusy();
}

void WorkSpace::TransactionRollback()
{
    if (!m_history.inTransaction()) {
        qCCritical(lcDoc) << "TransactionRollback: no transaction is open";
        return;
    }
    const DocumentData::ptr_t old = m_document;
    m_history.RollbackStep(m_document);
    if (m_document == old) {
        if (m_deferredViewUpdates & Changes::Everything)
            dispatchThumbnails(old.get());
    } else {
        const std::uint32_t changes = Changes::Restored | versionDifferences(old.get(), m_document.get());
        if (m_document)
            adoptViewFields(*m_document);
        notifyChanges(changes);
    }
    popBusy();
}

bool WorkSpace::isModified() const
{
    return (m_document ? m_document->tag() : 0u) != m_cleanTag;
}

DocumentData::ptr_t& WorkSpace::documentForWrite()
{
    requireTransaction();
    return m_document;
}

void WorkSpace::adoptViewFields(const DocumentData& version)
{
    viewState = version.viewState;
    activeExtraChannel = version.activeExtraChannel;
    idSets = version.idSets;
}

void WorkSpace::writeViewFieldsInto(DocumentData& version) const
{
    if (version.viewState != viewState)
        version.viewState = viewState;
    if (version.activeExtraChannel != activeExtraChannel)
        version.activeExtraChannel = activeExtraChannel;
    if (version.idSets != idSets)
        version.idSets = idSets;
}

std::uint32_t WorkSpace::versionDifferences(const DocumentData* a, const DocumentData* b) const
{
    if (!m_view || !a || !b)
        return 0;
    std::uint32_t changes = 0;
    double ax, ay, bx, by;
    a->resolution(ax, ay);
    b->resolution(bx, by);
    if (std::fabs(ax - bx) > kResolutionTolerance || std::fabs(ay - by) > kResolutionTolerance)
        changes |= Changes::Resolution;
    if (a->metaDataSection(kZeltoSection).get() != b->metaDataSection(kZeltoSection).get())
        changes |= Changes::Guides;
    return changes;
}

void WorkSpace::detachDocumentTellingRenderer()
{
    const DocumentData* before = m_document.get();
    m_document.detach();
    if (m_document.get() != before)
        m_renderer->setDocument(m_document);
}

Layer::ptr_t* WorkSpace::layerForWrite(DocumentData::ptr_t& doc, std::uint32_t id, std::uint32_t flags)
{
    if (!doc)
        return nullptr;
    const Layer::ptr_t* found = doc->findLayer(id);
    if (!found || !*found)
        return nullptr;
    const Layer* before = found->get();
    doc.detach();
    doc->rootForWrite().detach();
    Layer::ptr_t* slot = doc->rootForWrite()->findLayerForWrite(id);
    if (!slot)
        return nullptr;
    slot->detach();
    m_renderer->layerReplaced(id, *slot, slot->get() != before, doc, flags);
    return slot;
}

Layer::ptr_t* WorkSpace::rasterLayerForWrite(DocumentData::ptr_t& doc, std::uint32_t id, std::uint32_t flags)
{
    if (!doc)
        return nullptr;
    const Layer::ptr_t* found = doc->findLayer(id);
    if (!found || !*found || (*found)->type() != LayerType::Raster)
        return nullptr;
    return layerForWrite(doc, id, flags);
}

const PixelPlane::ptr_t* WorkSpace::rasterPlane(std::uint32_t id) const
{
    if (!m_document)
        return nullptr;
    const Layer::ptr_t* found = m_document->findLayer(id);
    if (!found || !*found || (*found)->type() != LayerType::Raster)
        return nullptr;
    return &static_cast<const RasterLayer*>(found->get())->planeRef();
}

PixelPlane* WorkSpace::rasterPlaneForWrite(std::uint32_t id, std::uint32_t flags)
{
    requireTransaction();
    const DocumentData* before = m_document.get();
    Layer::ptr_t* slot = rasterLayerForWrite(m_document, id, flags);
    if (!slot)
        return nullptr;
    if (m_document.get() != before)
        m_renderer->setDocument(m_document);
    PixelPlane::ptr_t& plane = static_cast<RasterLayer*>(slot->get())->planeForWrite();
    if (plane && plane->refCount() >= 2)
        plane = PixelPlane::ptr_t(new PixelPlane(*plane));
    return plane.get();
}

MetaDataSection::ptr_t* WorkSpace::metaDataSectionForWrite(const char* path)
{
    requireTransaction();
    if (!m_document)
        return nullptr;
    detachDocumentTellingRenderer();
    return m_document->metaDataSectionForWrite(path);
}

void WorkSpace::invalidateLayer(std::uint32_t id, bool content)
{
    invalidateLayerRegion(id, DataStorage::RectSet(), content, workingFormat());
}

void WorkSpace::invalidateLayerRegion(std::uint32_t id, const DataStorage::RectSet& region, bool content)
{
    invalidateLayerRegion(id, region, content, workingFormat());
}

void WorkSpace::invalidateLayerRegion(std::uint32_t id, const DataStorage::RectSet& region, bool content,
                                      std::uint32_t channels)
{
    if (content && m_document) {
        if (const Layer::ptr_t* found = m_document->findLayer(id)) {
            if (channels & kMaskChannel)
                (*found)->invalidateMask();
            if (channels & kTransparencyBit)
                (*found)->invalidatePixels();
        }
    }
    if (region.isEmpty())
        m_renderer->invalidateLayer(id, channels);
    else
        m_renderer->invalidateLayerRegion(id, region, channels);
}

void WorkSpace::invalidateLayerChannels(std::uint32_t id, std::uint32_t dirtyFlags)
{
    std::uint32_t channels = 0;
    if (m_document)
        if (const Layer::ptr_t* found = m_document->findLayer(id))
            channels = (*found)->channels();
    m_renderer->invalidateLayerChannels(id, channels, dirtyFlags);
}

void WorkSpace::invalidateLayerChannelsMask(std::uint32_t id, std::uint32_t channels, std::uint32_t dirtyFlags)
{
    m_renderer->invalidateLayerChannels(id, channels, dirtyFlags);
}

// --- Announcements -----------------------------------------------------------------

void WorkSpace::viewStep(std::uint32_t changes)
{
    if (!(changes & (Changes::ReattachViews | Changes::ExtraChannelSource)))
        return;
    updateDisplayChannels(true);
    if (m_renderer->isValidated()) {
        if (changes & Changes::ReattachViews)
            attachViews();
        else
            updateExtraChannelSource();
        return;
    }
    if (changes & Changes::ReattachViews)
        m_deferredViewUpdates |= 0x1;
    if (changes & Changes::ExtraChannelSource)
        m_deferredViewUpdates |= 0x2;
}

void WorkSpace::notifyChanges(std::uint32_t changes)
{
    if (changes & Changes::Resolution) {
        changes &= ~Changes::Resolution;
        updateViewResolution();
    }
    if (changes & Changes::Guides) {
        changes &= ~Changes::Guides;
        pushGuidesToView();
    }
    if (!changes)
        return;
    if (changes & Changes::History) {
        if (changes & Changes::Everything)
            changes |= Changes::Details;
        const std::uint32_t node = m_history.CurrentNode()->id;
        if (node == m_notifiedNodeId) {
            changes |= Changes::AnnounceNow;
        } else {
            m_notifiedNodeId = node;
            changes |= Changes::AnnounceNow | Changes::Position;
        }
    }
    const std::uint32_t tag = m_document ? m_document->tag() : 0u;
    if (tag != m_notifiedTag) {
        m_notifiedTag = tag;
        changes |= Changes::NewVersion;
    }
    std::uint32_t all = m_pendingChanges | changes;
    if (!(changes & Changes::AnnounceNow)) {
        m_pendingChanges = all;
        if (!(all & Changes::ApplyQuietly))
            return;
        if (all & (Changes::Tree | Changes::RebuildAll)) {
            const int mode = (all & Changes::RebuildAll) ? 10 : (all & Changes::KeepView) ? 12 : 9;
            m_pendingChanges |= m_renderer->build(m_document, activeExtraChannel, viewState, mode);
        }
        viewStep(m_pendingChanges);
        m_pendingChanges &= ~(Changes::Tree | Changes::RebuildAll | Changes::KeepView | Changes::ApplyQuietly);
        return;
    }
    m_pendingChanges = 0;
    if (all & (Changes::Tree | Changes::RebuildAll)) {
        const int mode = (all & Changes::RebuildAll) ? 2 : (all & Changes::KeepView) ? 4 : 1;
        all |= m_renderer->build(m_document, activeExtraChannel, viewState, mode);
    }
    if (all & Changes::History) {
        m_renderer->resetCaches();
        if (m_view)
            updateLayerFrames(ViewState());
    }
    viewStep(all);
    if (m_currentFilter) {
        const std::uint32_t mask = m_currentFilter->imageWindow() ? 0x408010u : 0x8000u;
        if (all & mask)
            m_currentFilter->OnWorkSpaceChanges(all & mask);
    }
    emit WorkSpaceChanges(int(all));
}

void WorkSpace::EmitRemove_NIG_Filter()
{
    if (m_currentFilter)
        emit WorkSpaceChanges(int(Changes::RemoveFilter));
}

// --- Undo and redo -----------------------------------------------------------------

void WorkSpace::Undo()
{
    moveInHistory(false);
}

void WorkSpace::Redo()
{
    moveInHistory(true);
}

void WorkSpace::moveInHistory(bool forward)
{
    setBusy(true, Busy::Light);
    std::uint32_t id;
    std::int32_t index;
    const bool found = forward ? m_history.NextPosition(id, index) : m_history.PrevPosition(id, index);
    if (found && m_history.SetPosition(id, index))
        ApplyUndoPosition();
    else
        notifyChanges(Changes::History | Changes::Tree);
    popBusy();
}

bool WorkSpace::canUndo() const
{
    std::uint32_t id;
    std::int32_t index;
    return m_history.PrevPosition(id, index);
}

bool WorkSpace::canRedo() const
{
    std::uint32_t id;
    std::int32_t index;
    return m_history.NextPosition(id, index);
}

void WorkSpace::setUndoLevels(std::int32_t levels)
{
    m_history.SetUndoLevels(levels);
    notifyChanges(Changes::History);
}

void WorkSpace::ApplyUndoPosition()
{
    const DocumentData::ptr_t v = m_history.CurrentDocument();
    std::uint32_t changes = Changes::History | Changes::Everything;
    if (v != m_document) {
        changes |= versionDifferences(m_document.get(), v.get());
        m_document = v;
        bool maskModeChanged = false;
        if (!(m_pendingChanges & Changes::KeepView) && v) {
            const std::uint32_t oldMaskMode = viewState.maskMode;
            adoptViewFields(*v);
            maskModeChanged = viewState.maskMode != oldMaskMode;
        }
        if (maskModeChanged) {
            const bool oneSelected = viewState.selectedLayers.size() == 1;
            std::uint32_t working = 0;
            if (viewState.maskMode != 0 && oneSelected)
                working = kMaskChannel;
            else if (std::bitset<32>(m_renderer->workingFormat()).count() == 1)
                working = m_document->format();
            if (oneSelected && viewState.selectedLayers[0] != 0)
                m_renderer->setMaskLayer(viewState.selectedLayers[0], viewState.maskMode);
            m_renderer->setWorkingChannels(working);
            m_displayChannels = m_renderer->workingFormat();
            changes |= 0xC5;
        } else {
            changes |= Changes::Tree;
        }
    }
    if (m_document && m_document->root() && m_document->root()->thumbnailText(false).isEmpty()) {
        m_renderer->requestLayerThumbnails(*m_document, 0, -4);
        m_deferredViewUpdates |= Changes::Everything;
    }
    notifyChanges(changes);
}

void WorkSpace::endIsolationGroup(std::uint32_t groupId, bool keep)
{
    const UndoRedo* node = m_history.FindNode(groupId);
    const std::uint32_t kind = node ? node->kind : 0;
    const bool wasOpen = m_history.inTransaction();
    bool rolledBackChange = false;
    if (wasOpen) {
        const DocumentData::ptr_t old = m_document;
        m_history.RollbackStep(m_document);
        if (m_document != old) {
            rolledBackChange = true;
            m_pendingChanges |= Changes::Restored | versionDifferences(old.get(), m_document.get());
            if (m_document)
                adoptViewFields(*m_document);
            m_history.EndIsolationGroup(groupId, keep);
        }
    }
    if (!rolledBackChange) {
        if (!m_renderer->isValidated())
            m_renderer->validate(2);
        // A running thumbnail job still reads versions the group is about
        // to drop.
        m_thumbnailRenderer->waitIdle();
        m_history.EndIsolationGroup(groupId, keep);
        m_renderer->setDocument(m_history.CurrentDocument());
    }
    if (kind == UndoAutoSave) {
        const DocumentData::ptr_t& current = m_history.CurrentDocument();
        m_cleanTag = current ? current->tag() : 0u;
    }
    ApplyUndoPosition();
    if (wasOpen)
        popBusy();
}

// --- Filters -------------------------------------------------------------------------

void WorkSpace::SetFilter(WorkSpaceFilter* filter)
{
    // Class names only: addresses have no place in the user's log.
    const auto nameOf = [](const WorkSpaceFilter* f) {
        return f ? QString::fromLatin1(f->metaObject()->className()) : QStringLiteral("none");
    };
    qCDebug(lcDoc).noquote() << "SetFilter( old:" << nameOf(m_currentFilter.get()) << ", new:" << nameOf(filter);
    if (filter == m_currentFilter.get())
        return;
    const bool savedSwitching = m_switching;
    m_switching = true;
    if (WorkSpaceFilter* old = m_currentFilter.get()) {
        if (old->proxy().workSpace) {
            if (old->proxy().imageWindow) {
                old->proxy().released();
                old->Deactivate();
            }
            old->proxy().workSpace = nullptr;
        }
    }
    if (m_currentTool)
        SetTool(nullptr);
    const WorkSpaceFilter::ptr_t keep(filter);
    m_currentFilter = keep;
    if (filter && filter->proxy().workSpace != this) {
        if (WorkSpace* other = filter->proxy().workSpace)
            other->SetFilter(nullptr);
        if (filter->proxy().workSpace && filter->proxy().imageWindow) {
            filter->proxy().released();
            filter->Deactivate();
        }
        filter->proxy().workSpace = this;
        filter->Activate();
        if (m_view) {
            if (!filter->existingPanel())
                filter->panelWidget();
            filter->proxy().takenBy(m_view);
        }
    }
    m_switching = savedSwitching;
}

void WorkSpace::SetTool(WorkSpaceFilter* tool)
{
    qCDebug(lcDoc) << "SetTool( old:" << m_currentTool.get() << ", new:" << tool;
    if (tool == m_currentTool.get())
        return;
    const bool savedSwitching = m_switching;
    m_switching = true;
    if (WorkSpaceFilter* old = m_currentTool.get()) {
        if (old->proxy().imageWindow)
            old->proxy().released();
        old->proxy().workSpace = nullptr;
    }
    m_currentTool = WorkSpaceFilter::ptr_t(tool);
    if (tool && tool->proxy().workSpace != this) {
        if (WorkSpace* other = tool->proxy().workSpace)
            other->SetTool(nullptr);
        tool->proxy().workSpace = this;
        if (m_view)
            tool->proxy().takenBy(m_view);
    }
    m_switching = savedSwitching;
}

// --- Thumbnails ------------------------------------------------------------------------

void WorkSpace::storeEmptyThumbnail(int kind, QObject* object, std::uint32_t id)
{
    if (Layer* layer = qobject_cast<Layer*>(object))
        layer->setThumbnail(QImage(), kind == 1, QString());
    else if (ExtraChannel* channel = qobject_cast<ExtraChannel*>(object))
        channel->setThumbnail(QImage(), QString());
    emit ThumbnailReady(kind, int(id));
}

void WorkSpace::dispatchThumbnails(const DocumentData* validated)
{
    std::vector<ThumbnailRequest>& queue = m_renderer->thumbnailQueue();
    if (queue.empty()) {
        m_deferredViewUpdates &= ~Changes::Everything;
        return;
    }
    std::vector<ThumbnailRequest> requests;
    requests.swap(queue);
    std::vector<ThumbnailRequest> kept;
    bool seen = false;
    bool started = false;
    const auto keptHas = [&kept](const DocumentData* d) {
        return std::any_of(kept.begin(), kept.end(), [d](const ThumbnailRequest& r) { return r.document == d; });
    };
    const auto start = [&](ThumbnailJob& job) {
        m_thumbnailRenderer->startJob(&job);
        started = true;
    };
    // What layer and extra-channel requests share: an empty or a cached
    // picture from the renderer, or waiting behind an earlier request of the
    // same document. True when the request is dealt with.
    const auto fromCacheOrWaiting = [&](const ThumbnailRequest& request, bool ready, ThumbnailJob& job,
                                        auto& object) {
        PixelPlane::ptr_t cached;
        const CachedThumbnail c = ready ? m_renderer->cachedThumbnail(request, cached) : CachedThumbnail::None;
        if (c == CachedThumbnail::Empty) {
            storeEmptyThumbnail(request.kind, &object, request.id);
            return true;
        }
        DocumentData* d = request.document.data();
        job.object = &object;
        job.key = makeThumbnailKey(*d, object, request.id);
        if (c == CachedThumbnail::Plane) {
            job.plane = cached;
            start(job);
            return true;
        }
        if (keptHas(d)) {
            kept.push_back(request);
            return true;
        }
        return false;
    };
    for (const ThumbnailRequest& request : requests) {
        DocumentData* d = request.document.data();
        if (!d)
            continue;
        seen = seen || d == validated;
        const bool ready = d == validated && !m_renderer->isPreparing();
        ThumbnailJob job;
        job.kind = request.kind;
        job.document = d;
        PixelPlane::ptr_t cached;
        if (request.kind == 0 && request.id == 0) {
            if (!ready) {
                if (seen)
                    kept.push_back(request);
                continue;
            }
            if (m_renderer->cachedThumbnail(request, cached) != CachedThumbnail::Plane)
                continue;
            job.plane = cached;
            job.object = d->rootForWrite().get();
            job.key = makeThumbnailKey(*d, *d->root(), 0);
            start(job);
            continue;
        }
        if (request.kind == 0 || request.kind == 1) {
            const Layer::ptr_t* found = d->findLayer(request.id);
            if (!found || !*found)
                continue;
            Layer* layer = found->get();
            if (request.kind == 0 && layer->type() != LayerType::Raster && layer->type() != LayerType::Shapes)
                continue;
            if (fromCacheOrWaiting(request, ready, job, *layer))
                continue;
            if (request.kind == 0) {
                if (layer->plane().width() < 1 || layer->plane().height() < 1) {
                    storeEmptyThumbnail(0, layer, request.id);
                    continue;
                }
                job.plane = PixelPlane::ptr_t(new PixelPlane(layer->plane()));
                job.offset = layer->offset();
            } else {
                if (!layer->mask()) {
                    storeEmptyThumbnail(1, layer, request.id);
                    continue;
                }
                job.plane = PixelPlane::ptr_t(new PixelPlane(*layer->mask(), DataStorage::ChannelMask));
                job.offset = layer->maskOffset();
            }
            start(job);
            continue;
        }
        if (request.kind == 2) {
            const ExtraChannel::ptr_t* found = d->findExtraChannel(request.id, false);
            if (!found)
                continue;
            ExtraChannel* channel = found->get();
            if (fromCacheOrWaiting(request, ready, job, *channel))
                continue;
            const DataStorage::DataChannel::ptr_t& data = channel->channelRef();
            if (!data || data->width() < 1 || data->height() < 1) {
                storeEmptyThumbnail(2, channel, request.id);
                continue;
            }
            job.plane = PixelPlane::ptr_t(new PixelPlane(*data, DataStorage::ChannelSelection));
            job.offset = channel->offset();
            start(job);
        }
    }
    queue = std::move(kept);
    if (queue.empty())
        m_deferredViewUpdates &= ~Changes::Everything;
    if (started)
        m_thumbnailRenderer->setActive(true);
}

void WorkSpace::SG_Validated(const DocumentData* forDoc)
{
    if (m_deferredViewUpdates & 0x1)
        attachViews();
    else if (m_deferredViewUpdates & 0x2)
        updateExtraChannelSource();
    if ((m_deferredViewUpdates & Changes::Everything) && !inTransaction())
        dispatchThumbnails(forDoc);
}

void WorkSpace::SignalFromThumbnailThread(int tag, const void* userData)
{
    const SlotHandOver handOver(userData);
    if (tag == 0 && userData)
        storeThumbnail(*static_cast<const ThumbnailJob*>(userData));
}

void WorkSpace::storeThumbnail(const ThumbnailJob& job)
{
    if (!job.object)
        return;
    const DocumentData::ptr_t d(job.document.data());
    const int serial = thumbnailSerial(job.key);
    std::vector<DocumentData::ptr_t> later;
    m_history.DocumentsAfter(d ? d : m_document, later);
    if (job.kind == 0 || job.kind == 1) {
        Layer* layer = qobject_cast<Layer*>(job.object.data());
        if (!layer)
            return;
        const bool mask = job.kind == 1;
        const std::uint32_t id = layer->id();
        layer->setThumbnail(job.image, mask, job.key);
        for (const DocumentData::ptr_t& version : later) {
            Layer* same = nullptr;
            if (id == 0)
                same = version->root().get();
            else if (const Layer::ptr_t* found = version->findLayer(id))
                same = found->get();
            if (!same || thumbnailSerial(same->thumbnailText(mask)) >= serial)
                break;
            same->setThumbnail(job.image, mask, job.key);
        }
        emit ThumbnailReady(job.kind, int(id));
        return;
    }
    if (job.kind == 2) {
        ExtraChannel* channel = qobject_cast<ExtraChannel*>(job.object.data());
        if (!channel)
            return;
        const std::uint32_t id = channel->id();
        channel->setThumbnail(job.image, job.key);
        for (const DocumentData::ptr_t& version : later) {
            const ExtraChannel::ptr_t* same = version->findExtraChannel(id, false);
            if (!same || thumbnailSerial(thumbnailTextOf((*same)->thumbnails())) >= serial)
                break;
            (*same)->setThumbnail(job.image, job.key);
        }
        emit ThumbnailReady(2, int(id));
    }
}

} // namespace Document
} // namespace Zelto
