#include "document/scene/SceneGraph.h"

#include "datastorage/PlaneTransfer.h"
#include "document/model/DocLog.h"
#include "document/model/LayerVisitor.h"

#include <cmath>

namespace Zelto {
namespace Document {
namespace Detail {

using namespace DataStorage;

namespace {

constexpr std::uint32_t kDisplayModeHidden4 = 4;

ExtraChannel* findExtra(const DocumentData* document, std::uint32_t id)
{
    if (!document || id == 0)
        return nullptr;
    const ExtraChannel::ptr_t* e = document->findExtraChannel(id, false);
    return e ? const_cast<ExtraChannel*>(e->get()) : nullptr;
}

Layer* findLayerIn(const DocumentData* document, std::uint32_t id)
{
    if (!document || id == 0)
        return nullptr;
    const Layer::ptr_t* l = document->findLayer(id);
    return l ? const_cast<Layer*>(l->get()) : nullptr;
}

bool hasPlane(const ExtraChannel* e)
{
    return e && e->channelRef() && e->channelRef()->width() > 0 && e->channelRef()->height() > 0;
}

// A node's place in the tree: the list that holds it and its index, with the
// group that owns the list (null at top level or in a clipping list).
struct TreePlace
{
    std::vector<cBaseNodeSG::ptr_t>* list = nullptr;
    int index = -1;
    cGroupLayerSG* group = nullptr;
    std::vector<cBaseNodeSG::ptr_t>* groupList = nullptr;
    int groupIndex = -1;
};

template <class Match>
bool searchTree(std::vector<cBaseNodeSG::ptr_t>& list, cGroupLayerSG* group, std::vector<cBaseNodeSG::ptr_t>* groupList,
                int groupIndex, const Match& match, TreePlace& out)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        cBaseNodeSG* n = list[i].get();
        if (match(n)) {
            out = TreePlace{&list, int(i), group, groupList, groupIndex};
            return true;
        }
        if (auto* g = dynamic_cast<cGroupLayerSG*>(n)) {
            if (searchTree(g->children, g, &list, int(i), match, out))
                return true;
        } else if (auto* c = dynamic_cast<cClippingMaskSG*>(n)) {
            if (searchTree(c->clippedNodes, nullptr, &list, int(i), match, out))
                return true;
        }
    }
    return false;
}

// Every node that carries the layer id: a clipping node and the base node
// it borrows the id from both do, and a base may be a group holding more.
void collectNodesOf(const std::vector<cBaseNodeSG::ptr_t>& list, std::uint32_t layerId,
                    std::vector<cBaseNodeSG*>& out)
{
    for (const cBaseNodeSG::ptr_t& node : list) {
        cBaseNodeSG* n = node.get();
        if (n->layerId == layerId)
            out.push_back(n);
        if (auto* g = dynamic_cast<cGroupLayerSG*>(n)) {
            collectNodesOf(g->children, layerId, out);
        } else if (auto* c = dynamic_cast<cClippingMaskSG*>(n)) {
            collectNodesOf({c->baseNode}, layerId, out);
            collectNodesOf(c->clippedNodes, layerId, out);
        }
    }
}

} // namespace

std::uint32_t colourSpaceOfMask(std::uint32_t mask)
{
    switch (mask & ChannelBits::Colour) {
    case 0x2:
        return 1;
    case 0x1C:
        return 2;
    case 0x1E0:
        return 3;
    case 0xE00:
        return 4;
    case 0x1000:
        return 5;
    default:
        return 0;
    }
}

std::uint32_t colourSpaceOfRequest(std::uint32_t mask)
{
    if ((mask & 0x1FE2) == 0)
        return 2;
    if ((mask & 0x11FE) == 0)
        return 4;
    if (mask & 0x1E1E) {
        const std::uint32_t c = mask & ChannelBits::Colour;
        return c == 0x2 ? 1 : (c == 0x1000 ? 5 : 0);
    }
    return 3;
}

cSceneGraph::cSceneGraph(QThread::Priority priority, bool fullRender) : m_fullRender(fullRender)
{
    connect(this, SIGNAL(DeferredValidate()), this, SLOT(Validate()), Qt::QueuedConnection);
    startThread(this, SLOT(SignalFromWorkThread(int, const void*)), false, priority);
}

cSceneGraph::~cSceneGraph()
{
    disconnect(this, nullptr, this, nullptr);
    stopThread();
}

void cSceneGraph::setDisplayModes(std::uint32_t alpha, std::uint32_t mask, std::uint32_t extra)
{
    m_displayModes[0] = alpha;
    m_displayModes[1] = mask;
    m_displayModes[2] = extra;
}

void cSceneGraph::reset()
{
    setActive(false);
    m_state = 0;
    m_documentTag = 0;
    m_document = nullptr;
    m_roots.clear();
    m_validatedTags[0] = m_validatedTags[1] = 0;
    m_jobLevel = 0;
    m_forcedLevel = -1;
    m_visibleRect = Rect();
    m_cancelFlags.store(0, std::memory_order_release);
}

// --- Job words ----------------------------------------------------------------------

bool cSceneGraph::jobBusy() const
{
    return isBusy() && m_passes.load(std::memory_order_acquire) != -1;
}

void cSceneGraph::deferWhileBusy()
{
    // Only a background pass is cut short; a visible pass finishes first.
    if (m_backgroundPass.load(std::memory_order_acquire))
        m_cancelFlags.fetch_or(kCancelRestart, std::memory_order_acq_rel);
    m_deferredCount.fetch_add(1, std::memory_order_acq_rel);
}

void cSceneGraph::requestValidation()
{
    if (m_deferredPending || m_state < 3 || m_deferredCount.load(std::memory_order_acquire) > 0)
        return;
    if (m_asyncJob && jobBusy()) {
        deferWhileBusy();
        return;
    }
    m_state = 3;
    m_deferredPending = true;
    emit DeferredValidate();
}

void cSceneGraph::setActive(bool on)
{
    m_cancelFlags.store(on ? 0 : kCancelDeactivated, std::memory_order_release);
    WorkJobContext::setActive(on);
}

// --- Build ----------------------------------------------------------------------------

std::uint32_t cSceneGraph::Build(DocumentData* document, std::uint32_t extraChannelId,
                                 const std::vector<int>& selectedLayers, std::uint32_t mode)
{
    if (mode & kForceFullBuild) {
        m_documentTag = 0;
        mode &= ~kForceFullBuild;
    }
    const std::uint32_t effective = m_state < 2 ? 1 : mode;
    m_document = document;
    if (!document)
        return 0;
    const std::uint32_t currentId = selectedLayers.size() == 1 ? std::uint32_t(selectedLayers[0]) : 0;
    ExtraChannel* extra = findExtra(document, extraChannelId);
    const PixelFormat format(document->format() & ChannelBits::Ids1To16, document->elementType());
    const std::uint32_t rootTag = document->root() ? document->root()->tag() : 0;

    std::uint32_t bits = 0;
    const bool quick = m_documentTag == rootTag && m_state >= 3 && m_levels.isBuilt() &&
                       document->size() == levelZeroSize() && m_levels.levelZeroFormat() == format &&
                       document->profile() == m_levels.levelZeroProfile();
    if (quick) {
        if (extra != m_extraChannel.data()) {
            if (m_workingKind == 3) {
                bits |= setWorkingExtraChannel(extra);
            } else {
                ExtraChannel* previous = m_extraChannel.data();
                m_extraChannelId = extra ? extraChannelId : 0;
                m_extraChannel = extra;
                bits |= updateExtraPyramid(levelZeroSize(), previous);
                if (m_state >= 3)
                    requestValidation();
            }
        }
        if (m_workingKind == 2 && currentId != m_currentLayerId)
            bits |= setCurrentLayer(findLayerIn(document, currentId), false, true);
        return bits;
    }

    m_documentTag = rootTag;
    if (m_workingKind == 2 && currentId != m_currentLayerId)
        m_workingDirty = RectSet(Rect(0, 0, m_workingDisplay.size().width(), m_workingDisplay.size().height()));
    m_currentLayerId = currentId;
    m_currentLayer = findLayerIn(document, currentId);
    ExtraChannel* previousExtra = m_extraChannel.data();
    m_extraChannelId = extra ? extraChannelId : 0;
    m_extraChannel = extra;
    bits |= updateExtraPyramid(document->size(), previousExtra);
    if (!m_extraDirty.isEmpty() && m_state == 4)
        m_state = 3;

    std::vector<cBaseNodeSG::ptr_t> old;
    bool rebuilt = false;
    if (effective == 4) {
        for (const cBaseNodeSG::ptr_t& n : m_roots)
            n->bindDocument(*document);
    } else if (effective == 2) {
        setActive(false);
    } else if (effective == 1) {
        std::vector<cBaseNodeSG::ptr_t> fresh;
        fresh.reserve(m_roots.size());
        buildNodeList(*document, fresh);
        setActive(false);
        if (fresh.empty() && m_roots.empty()) {
            m_state = 1;
            return bits;
        }
        if (fresh.empty()) {
            m_roots.clear();
            m_state = 3;
            if (m_levels.isBuilt())
                m_levels.invalidateRect(levelZeroRect(), m_levels[0].plane.channelMask(ChannelBits::Ids1To16));
            if (m_workingKind == 2) {
                if (setWorkingChannels(m_levels.isBuilt() ? m_levels[0].plane.channelMask(ChannelBits::Ids1To16) : 0))
                    bits |= kWorkingViewChanged;
                m_workingDirty = RectSet(Rect(0, 0, m_workingDisplay.size().width(), m_workingDisplay.size().height()));
            }
            requestValidation();
            return bits;
        }
        placeAnchor(0, currentId, 2, fresh);
        placeAnchor(1, m_anchors[1].layerId, m_anchors[1].mode, fresh);
        old.swap(m_roots);
        m_roots.swap(fresh);
        rebuilt = true;
        if (m_state < 3)
            m_state = 2;
        else if (m_state == 4)
            m_state = 3;
    }
    bits |= prepareNodes(format, document->size(), document->profile(), rebuilt ? &old : &m_roots);
    return bits;
}

std::uint32_t cSceneGraph::prepareNodes(const PixelFormat& format, QSize size, const ProfileRef& profile,
                                        const std::vector<cBaseNodeSG::ptr_t>* previous)
{
    if (m_state < 2)
        return 0;
    const std::uint32_t workingMask =
        m_levels.isBuilt() && format.channelMask() == m_levels[0].plane.channelMask(ChannelBits::Ids1To16)
            ? m_workingChannels
            : format.channelMask();
    const int cmp = m_levels.compareLayout(format, size, profile);
    if (cmp == 1) {
        setActive(false);
        PlaneTileGrid fresh;
        fresh.build(format, size, profile, 512);
        m_levels.swap(fresh);
        m_levelBounds.assign(std::size_t(m_levels.levelCount()), Rect());
        m_state = 3;
        for (const cBaseNodeSG::ptr_t& n : m_roots)
            n->prepareCaches(format, size, profile, nullptr, 0);
        m_levels.invalidateRect(levelZeroRect(), m_levels[0].plane.channelMask(ChannelBits::Ids1To16));
    } else {
        if (cmp == -1) {
            setActive(false);
            m_levels.setProfile(profile);
        }
        m_state = 3;
        if (!previous || previous->empty()) {
            for (const cBaseNodeSG::ptr_t& n : m_roots)
                n->prepareCaches(format, size, profile, nullptr, 0);
            m_levels.invalidateRect(levelZeroRect(), m_levels[0].plane.channelMask(ChannelBits::Ids1To16));
        } else if (previous == &m_roots) {
            for (const cBaseNodeSG::ptr_t& n : m_roots)
                n->prepareCaches(format, size, profile, n.get(), 0);
        } else {
            setActive(false);
            bool moved = previous->size() != m_roots.size();
            for (std::size_t i = 0; i < m_roots.size(); ++i) {
                cBaseNodeSG* partner = nullptr;
                int j = -1;
                for (std::size_t k = 0; k < previous->size(); ++k)
                    if ((*previous)[k]->layerId == m_roots[i]->layerId) {
                        j = int(k);
                        if ((*previous)[k]->kind == m_roots[i]->kind)
                            partner = (*previous)[k].get();
                        break;
                    }
                if (j >= 0 && j != int(i))
                    moved = true;
                m_roots[i]->prepareCaches(format, size, profile, partner, partner ? int(i) - j : 0);
            }
            if (moved)
                m_levels.invalidateRect(levelZeroRect(), m_levels[0].plane.channelMask(ChannelBits::Ids1To16));
        }
    }
    const std::uint32_t bits = workingMask && setWorkingChannels(workingMask) ? kWorkingViewChanged : 0;
    requestValidation();
    return bits;
}

// --- Working channels -------------------------------------------------------------------

bool cSceneGraph::setWorkingChannels(std::uint32_t mask)
{
    mask &= ChannelBits::Ids1To16;
    const std::uint32_t levelChannels = m_levels.isBuilt() ? m_levels[0].plane.channelMask(ChannelBits::Ids1To16) : 0;
    std::uint32_t kind = 1;
    std::uint32_t newMask = mask;
    const std::uint32_t special = mask & 0x1E000;
    if (mask & ChannelBits::Colour) {
        const std::uint32_t have = colourSpaceOfMask(levelChannels);
        const std::uint32_t want = colourSpaceOfRequest(mask);
        if (have != want) {
            qCCritical(lcDoc) << "Set working channels from different color space ( old:" << have << ", new:" << want
                              << ")";
            return false;
        }
    } else if (special == 0) {
        qCCritical(lcDoc, "Set empty working channels\n");
        return false;
    } else if (special & (special - 1)) {
        qCCritical(lcDoc, "Working extra channels must be one\n");
        return false;
    } else {
        Layer* cur = m_currentLayer.data();
        if ((mask & ChannelBits::Selection) && hasPlane(m_extraChannel.data()))
            kind = 3;
        else if ((mask & ChannelBits::Mask) && cur && cur->mask())
            kind = 2;
        else if ((mask & ChannelBits::Alpha) && cur && (cur->capabilities() & kCapEditablePixels))
            kind = 2;
        else
            newMask = levelChannels;
    }
    const bool changed = newMask != m_workingChannels;
    const bool sameKind = kind == m_workingKind;
    m_workingKind = kind;
    m_workingChannels = newMask;
    if (kind == 1) {
        m_workingDirty.clear();
        return changed;
    }
    makeWorkingDisplayReady();
    if (sameKind && !changed)
        return false;
    m_workingDirty = RectSet(Rect(0, 0, m_workingDisplay.size().width(), m_workingDisplay.size().height()));
    return true;
}

void cSceneGraph::makeWorkingDisplayReady()
{
    const QSize size = levelZeroSize();
    const bool ready = m_workingDisplay.levelCount() > 0 && m_workingDisplay.size() == size &&
                       m_workingDisplay.level(0).channelMask() == ChannelBits::Alpha &&
                       m_workingDisplay.level(0).channelType(ChannelAlpha) == ElemU8;
    if (ready) {
        m_workingDisplay.setProfile(ProfileRef());
    } else {
        DataPyramid fresh(ChannelBits::Alpha, ElemU8, size);
        m_workingDisplay.recreate(fresh);
    }
    m_workingBounds = Rect();
}

bool cSceneGraph::changeWorkingChannels(std::uint32_t mask)
{
    mask &= ChannelBits::Ids1To16;
    if (mask == m_workingChannels || !setWorkingChannels(mask))
        return false;
    requestValidation();
    return true;
}

std::uint32_t cSceneGraph::workingChannelDisplayMode() const
{
    if (m_workingKind == 3)
        return m_displayModes[2];
    if (m_workingKind == 2) {
        if (m_workingChannels & ChannelBits::Mask)
            return m_displayModes[1];
        if (m_workingChannels & ChannelBits::Alpha)
            return m_displayModes[0];
    }
    return kDisplayModeHidden4;
}

std::uint32_t cSceneGraph::fallBackToComposite()
{
    const std::uint32_t levelChannels = m_levels.isBuilt() ? m_levels[0].plane.channelMask(ChannelBits::Ids1To16) : 0;
    const bool changed = setWorkingChannels(levelChannels);
    if (changed && m_state == 3)
        requestValidation();
    return kWorkingViewChanged;
}

std::uint32_t cSceneGraph::setCurrentLayer(Layer* layer, bool maskVisible, bool placeAnchorNow)
{
    if (layer && layer->id() == m_currentLayerId) {
        m_currentLayer = layer;
        return 0;
    }
    if (!layer && m_currentLayerId == 0) {
        m_currentLayer = nullptr;
        return 0;
    }
    m_currentLayerId = layer ? layer->id() : 0;
    m_currentLayer = layer;
    if (placeAnchorNow)
        placeAnchor(0, m_currentLayerId, 2, m_roots);
    if (m_workingKind != 2) {
        requestValidation();
        return 0;
    }
    bool ok = layer && findNode(layer->id());
    if (ok && (m_workingChannels & ChannelBits::Mask))
        ok = maskVisible && layer->mask();
    if (ok && (m_workingChannels & ChannelBits::Alpha))
        ok = (layer->capabilities() & kCapEditablePixels) != 0;
    if (ok) {
        m_workingDirty = RectSet(Rect(0, 0, m_workingDisplay.size().width(), m_workingDisplay.size().height()));
        requestValidation();
        return 0;
    }
    return fallBackToComposite();
}

// --- Working extra channel --------------------------------------------------------------

std::uint32_t cSceneGraph::updateExtraPyramid(QSize size, ExtraChannel* previous)
{
    ExtraChannel* current = m_extraChannel.data();
    if (!current)
        return previous ? kExtraChannelChanged : 0;
    if (m_extraDisplay.levelCount() > 0 && m_extraDisplay.size() == size) {
        if (!previous) {
            extraChannelChanged(nullptr);
            return kExtraChannelChanged;
        }
        extraChannelChanged(previous->id() == current->id() ? previous : nullptr);
        return 0;
    }
    DataPyramid fresh(ChannelBits::Selection, ElemU8, size);
    m_extraDisplay.recreate(fresh);
    m_extraBounds = Rect();
    m_extraDirty = RectSet(Rect(0, 0, size.width(), size.height()));
    return previous ? 0 : kExtraChannelChanged;
}

void cSceneGraph::extraChannelChanged(ExtraChannel* previous)
{
    ExtraChannel* current = m_extraChannel.data();
    if (previous == current || (!current && !previous))
        return;
    if (current && previous && current->offset() == previous->offset() && hasPlane(current) && hasPlane(previous)) {
        if (current->channelRef().get() == previous->channelRef().get())
            return;
        RectSet d;
        current->channelRef()->diffTiles(*previous->channelRef(), d);
        rectsTranslate(d, current->offset().x(), current->offset().y());
        rectsClip(d, levelZeroRect());
        rectsAddAll(m_extraDirty, d);
        return;
    }
    m_extraDirty = RectSet(Rect(0, 0, m_extraDisplay.size().width(), m_extraDisplay.size().height()));
}

std::uint32_t cSceneGraph::setWorkingExtraChannel(ExtraChannel* extra)
{
    ExtraChannel* previous = m_extraChannel.data();
    const std::uint32_t id = extra ? extra->id() : 0;
    if (id != m_extraChannelId) {
        m_extraChannelId = id;
        m_extraChannel = extra;
        if (m_workingKind == 3 && !hasPlane(extra))
            return fallBackToComposite();
        const std::uint32_t bits = updateExtraPyramid(levelZeroSize(), previous);
        requestValidation();
        return bits;
    }
    if (extra == previous)
        return 0;
    m_extraChannel = extra;
    extraChannelChanged(previous);
    requestValidation();
    return 0;
}

// --- Anchors ----------------------------------------------------------------------------

void cSceneGraph::setAnchorSlot(int i, std::uint32_t layerId, std::uint32_t mode)
{
    placeAnchor(i, layerId, mode, m_roots);
}

void cSceneGraph::placeAnchor(int slot, std::uint32_t layerId, std::uint32_t mode, std::vector<cBaseNodeSG::ptr_t>& list)
{
    AnchorSlot& s = m_anchors[slot];
    const bool live = &list == &m_roots;
    if (live && m_state <= 1) {
        if (s.layerId != layerId || s.mode != mode) {
            s.layerId = layerId;
            s.mode = mode;
            s.node = nullptr;
        }
        return;
    }
    TreePlace anchorPlace;
    cBaseNodeSG* anchorNode = s.node.get();
    const bool present =
        anchorNode && searchTree(list, nullptr, nullptr, -1, [anchorNode](cBaseNodeSG* n) { return n == anchorNode; },
                                 anchorPlace);
    if (s.layerId == layerId && s.mode == mode) {
        const bool wants = mode == 2 || mode == 3;
        if ((wants && present) || (!wants && !present) || (!s.node && !wants))
            return;
    }
    if (live && present && s.node->refCount() <= 2) {
        waitIdle();
        QMutex* m = jobMutex();
        if (m)
            m->lock();
        anchorPlace.list->erase(anchorPlace.list->begin() + anchorPlace.index);
        if (m)
            m->unlock();
    }
    s.node = nullptr;
    s.layerId = layerId;
    s.mode = mode;
    if (layerId == 0 || mode < 2)
        return;
    TreePlace place;
    if (!searchTree(list, nullptr, nullptr, -1, [layerId](cBaseNodeSG* n) { return n->layerId == layerId; }, place))
        return;
    std::vector<cBaseNodeSG::ptr_t>& host = *place.list;
    const int i = place.index;
    std::uint32_t tag = 0;
    int at = -1;
    if (mode == 3) {
        if (i == int(host.size()) - 1) {
            tag = layerId | 0x80000000u;
            at = int(host.size());
        } else if (host[std::size_t(i + 1)]->kind == KindAnchor) {
            s.node = host[std::size_t(i + 1)];
            return;
        } else {
            tag = host[std::size_t(i + 1)]->layerId | 0x40000000u;
            at = i + 1;
        }
    } else if (i > 0) {
        if (host[std::size_t(i - 1)]->kind == KindAnchor) {
            s.node = host[std::size_t(i - 1)];
            return;
        }
        tag = layerId | 0x40000000u;
        at = i;
    } else {
        // At the bottom of a pass-through group the anchor still saves the
        // group's backdrop, unless the group itself starts its list.
        const Layer* groupLayer = place.group ? place.group->currentLayer.data() : nullptr;
        const LayerCombiner* c = groupLayer ? groupLayer->combiner().get() : nullptr;
        if (!place.group || !c || combinerMode(*c) != kModePassThrough || place.groupIndex == 0)
            return;
        tag = layerId | 0x40000000u;
        at = 0;
    }
    cBaseNodeSG::ptr_t anchor(new cAnchorBgrSG(host[std::size_t(i)]->parentId, tag));
    s.node = anchor;
    if (!live) {
        host.insert(host.begin() + at, anchor);
        return;
    }
    waitIdle();
    QMutex* m = jobMutex();
    if (m)
        m->lock();
    host.insert(host.begin() + at, anchor);
    if (m_levels.isBuilt())
        anchor->prepareCaches(m_levels.levelZeroFormat(), levelZeroSize(), m_levels.levelZeroProfile(), nullptr, 0);
    if (m)
        m->unlock();
    requestValidation();
}

// --- Invalidation -----------------------------------------------------------------------

cBaseNodeSG* cSceneGraph::findNode(std::uint32_t layerId) const
{
    for (const cBaseNodeSG::ptr_t& n : m_roots)
        if (cBaseNodeSG* found = n->findNode(layerId))
            return found;
    return nullptr;
}

void cSceneGraph::invalidateLayer(std::uint32_t layerId, std::uint32_t channels)
{
    if (m_state < 3 || channels == 0)
        return;
    if (cBaseNodeSG* n = findNode(layerId)) {
        n->invalidateRect(channels, Rect(0, 0, levelZeroSize().width(), levelZeroSize().height()));
        requestValidation();
    }
}

void cSceneGraph::invalidateLayerRegion(std::uint32_t layerId, std::uint32_t channels, const RectSet& rects)
{
    if (m_state < 3 || rects.isEmpty() || channels == 0)
        return;
    if (cBaseNodeSG* n = findNode(layerId)) {
        n->invalidateRegion(channels, rects);
        requestValidation();
    }
}

void cSceneGraph::invalidateLayerChannels(std::uint32_t layerId, int scope, std::uint32_t channels)
{
    if (m_state < 3 || channels == 0)
        return;
    if (cBaseNodeSG* n = findNode(layerId)) {
        n->invalidateChannels(channels, scope);
        requestValidation();
    }
}

void cSceneGraph::layerReplaced(std::uint32_t layerId, Layer* layer, bool replaced, DocumentData* document,
                                int thumbnails)
{
    m_document = document;
    if (!replaced) {
        if (thumbnails > 0)
            return;
        m_documentTag = 0;
    } else {
        std::vector<LayerGroup*> parents;
        if (document)
            Helpers::GetParentsToLayerVisitor::run(*document, layerId, parents, true);
        std::vector<Layer*> chain{layer};
        chain.insert(chain.end(), parents.begin(), parents.end());
        for (Layer* l : chain) {
            if (!l)
                continue;
            if (l->id() == m_currentLayerId)
                m_currentLayer = l;
            std::vector<cBaseNodeSG*> nodes;
            collectNodesOf(m_roots, l->id(), nodes);
            if (nodes.empty())
                continue;
            // The node that draws the layer is the last found (a clipping
            // node comes before its base).
            if (nodes.back()->currentLayer.data() == l)
                break;
            for (cBaseNodeSG* node : nodes)
                node->setCurrentLayer(l);
        }
        const std::uint32_t rootTag = document && document->root() ? document->root()->tag() : 0;
        m_documentTag = thumbnails > 0 && m_documentTag != 0 ? rootTag : 0;
    }
    if (thumbnails > 0)
        return;
    if (m_fullRender)
        requestLayerThumbnails(document, layerId, thumbnails);
}

void cSceneGraph::commitLayers()
{
    for (const cBaseNodeSG::ptr_t& n : m_roots)
        n->commitLayer();
}

// --- Thumbnail requests -----------------------------------------------------------------

void cSceneGraph::queueThumbnail(int kind, DocumentData* document, std::uint32_t id)
{
    if (!m_thumbnails)
        return;
    bool haveDocument = false;
    for (const ThumbnailRequest& r : m_thumbnailRequests) {
        if (r.document.data() != document)
            continue;
        if (r.kind == kind && r.id == id)
            return;
        if (r.kind == 0 && r.id == 0)
            haveDocument = true;
    }
    if (kind == 0 || kind == 1) {
        if (!haveDocument)
            m_thumbnailRequests.push_back(ThumbnailRequest{0, document, 0});
        if (id == 0)
            return;
    }
    m_thumbnailRequests.push_back(ThumbnailRequest{kind, document, id});
}

void cSceneGraph::requestLayerThumbnails(DocumentData* document, std::uint32_t layerId, int which)
{
    if (!m_fullRender || which >= 1)
        return;
    if (which == 0 || which == -4) {
        queueThumbnail(0, document, 0);
        return;
    }
    if (which == -1 || which == -3)
        queueThumbnail(0, document, layerId);
    if (which == -2 || which == -3)
        queueThumbnail(1, document, layerId);
}

void cSceneGraph::requestExtraChannelThumbnail(DocumentData* document, std::uint32_t extraChannelId)
{
    if (m_fullRender)
        queueThumbnail(2, document, extraChannelId);
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
