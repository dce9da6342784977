// Validation of the scene graph: gathering the nodes' changes, refreshing
// the channel displays, and the render job with its visible and background
// passes on the work thread, handed to the display pyramid on the GUI thread.
#include "document/scene/SceneGraph.h"

#include "datastorage/PlaneTransfer.h"
#include "document/model/ThreadHandOver.h"

#include <cmath>

namespace Zelto {
namespace Document {
namespace Detail {

using namespace DataStorage;

namespace {

constexpr double kVisibleFirstShare = 0.5;

std::int64_t tilesOf(const RectSet& set)
{
    std::int64_t n = 0;
    for (const Rect& r : set.rects)
        n += std::int64_t((r.right + 63) / 64 - r.left / 64) * ((r.bottom + 63) / 64 - r.top / 64);
    return n;
}

Rect wholeOf(const DataPyramid& p)
{
    return Rect(0, 0, p.size().width(), p.size().height());
}

} // namespace

bool cSceneGraph::displayCompatible()
{
    if (!m_levels.isBuilt() || m_display.levelCount() == 0)
        return false;
    return m_display.size() == levelZeroSize() &&
           m_display.level(0).pixelFormat(ChannelBits::Ids1To16) == m_levels.levelZeroFormat() &&
           m_display.profile() == m_levels.levelZeroProfile();
}

Rect cSceneGraph::visibleDocumentRect(bool areaTest) const
{
    if (!m_viewport || !m_levels.isBuilt())
        return Rect();
    const QRectF v = m_viewport->visibleImageRect().intersected(QRectF(0, 0, levelZeroSize().width(), levelZeroSize().height()));
    if (v.isEmpty())
        return Rect();
    const double whole = double(levelZeroSize().width()) * double(levelZeroSize().height());
    if (areaTest && v.width() * v.height() > kVisibleFirstShare * whole)
        return Rect();
    Rect r(int(std::floor(v.left())), int(std::floor(v.top())), int(std::ceil(v.right())), int(std::ceil(v.bottom())));
    return Rect(r.left & ~63, r.top & ~63, (r.right + 63) & ~63, (r.bottom + 63) & ~63);
}

void cSceneGraph::Validate(int mode)
{
    if (m_state < 3)
        return;
    m_deferredPending = false;
    m_resumeIndex = -1;
    const bool compatible = displayCompatible();
    const bool mayAsync = mode <= ValidateForZoom && m_viewport && compatible;
    const bool holdsLevelZero = compatible && m_display.sourceLevel() == 0;
    const bool nothingWaits = m_deferredCount.load(std::memory_order_acquire) == 0;
    if (m_state == 4 && nothingWaits && (mode <= ValidateForZoom ? (mayAsync || holdsLevelZero) : holdsLevelZero))
        return;
    m_state = 3;
    if (m_asyncJob) {
        if (mayAsync && jobBusy()) {
            deferWhileBusy();
            return;
        }
        if (!mayAsync && isBusy()) {
            setActive(false);
            m_deferredCount.store(0, std::memory_order_release);
        }
    }
    m_asyncJob = mayAsync;

    DirtyRegion gathered;
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        bool flag = false;
        m_roots[i]->collectChanges(gathered, true, flag);
        if (flag)
            m_resumeIndex = int(i);
    }
    m_levels.invalidate(gathered);
    refreshExtraDisplay();
    refreshWorkingDisplay();

    const bool channelShown =
        (m_workingKind == 2 && (m_workingChannels & (ChannelBits::Mask | ChannelBits::Alpha))) || m_workingKind == 3;
    const std::uint32_t displayMode = workingChannelDisplayMode();
    if (!m_fullRender && !(channelShown && displayMode != 4 && displayMode != 5)) {
        finishSkippedRender();
        return;
    }
    if (m_asyncJob) {
        if (mode == ValidateLevelZero && m_forcedLevel < 0)
            m_forcedLevel = 0;
        startJob(nullptr);
        return;
    }
    int level = 0;
    if ((mode == ValidateForZoom || mode == ValidateForZoomNow) && compatible && m_viewport) {
        double zoom = m_viewport->imageZoom();
        level = m_levels.levelForScale(zoom);
    }
    m_forcedLevel = -1;
    m_visibleRect = Rect();
    m_cancelFlags.store(0, std::memory_order_release);
    m_jobDocument = m_document;
    m_backgroundPass.store(false, std::memory_order_release);
    m_jobLevel = level;
    m_passes.store(m_levels[level].dirty.hasChannels() ? 1 : 0, std::memory_order_release);
    executeJob();
}

void cSceneGraph::finishSkippedRender()
{
    m_deferredCount.store(0, std::memory_order_release);
    m_state = 4;
    DocumentData* d = m_document.data();
    m_validatedTags[0] = d ? d->tag() : 0;
    m_validatedTags[1] = d && d->root() ? d->root()->tag() : 0;
    emit Validated(d);
}

void cSceneGraph::refreshExtraDisplay()
{
    ExtraChannel* extra = m_extraChannel.data();
    if (!extra || m_extraDirty.isEmpty() || m_extraDisplay.levelCount() == 0)
        return;
    if (m_workingKind == 3)
        rectsAddAll(m_workingDirty, m_extraDirty);
    Rect bounds = extra->bounds();
    if (!bounds.isEmpty())
        bounds = bounds.translated(extra->offset().x(), extra->offset().y()).intersected(wholeOf(m_extraDisplay));
    if (!m_extraBounds.isEmpty()) {
        RectSet gone(m_extraBounds);
        rectsSubtractRect(gone, bounds);
        if (!gone.isEmpty()) {
            m_extraDisplay.fillRects(gone, nullptr, PixelFormat(ChannelBits::Selection, ElemU8));
            rectsSubtract(m_extraDirty, gone);
        }
    }
    m_extraBounds = bounds;
    rectsClip(m_extraDirty, bounds);
    if (!m_extraDirty.isEmpty() && extra->channelRef()) {
        const QPoint o = extra->offset();
        if ((o.x() & 63) == 0 && (o.y() & 63) == 0)
            rectsSnapToGrid(m_extraDirty, kTileSize, false);
        m_extraDisplay.copyChannelRects(m_extraDirty, *extra->channelRef(), ChannelSelection, o);
    }
    m_extraDisplay.touch();
    m_extraDirty.clear();
}

void cSceneGraph::refreshWorkingDisplay()
{
    if (m_workingKind != 2 && m_workingKind != 3)
        return;
    const DataChannel* source = nullptr;
    Rect bounds;
    if (m_workingKind == 3) {
        if (m_workingDirty.isEmpty())
            return;
        source = m_extraDisplay.levelCount() ? m_extraDisplay.channel(ChannelSelection) : nullptr;
        bounds = m_extraBounds;
    } else if (cBaseNodeSG* node = findNode(m_currentLayerId)) {
        const bool mask = (m_workingChannels & ChannelBits::Mask) != 0;
        PlaneTilePyramid& pyramid = mask ? node->maskCache : node->contentCache;
        const std::uint32_t id = mask ? ChannelMask : ChannelAlpha;
        bounds = mask ? node->maskBounds : node->contentBounds;
        if (pyramid.isBuilt()) {
            rectsAddAll(m_workingDirty, pyramid[0].dirty.setOf(id));
            source = pyramid.update(0, m_workingDirty, 1u << id).channel(id);
        }
    }
    if (m_workingDirty.isEmpty())
        return;
    if (!m_workingBounds.isEmpty()) {
        RectSet gone(m_workingBounds);
        rectsSubtractRect(gone, bounds);
        if (!gone.isEmpty()) {
            m_workingDisplay.fillRects(gone, nullptr, PixelFormat(ChannelBits::Alpha, ElemU8));
            rectsSubtract(m_workingDirty, gone);
        }
    }
    m_workingBounds = bounds;
    rectsClip(m_workingDirty, bounds);
    if (source && !m_workingDirty.isEmpty()) {
        rectsSnapToGrid(m_workingDirty, kTileSize, false);
        m_workingDisplay.copyChannelRects(m_workingDirty, *source, ChannelAlpha, QPoint());
    }
    m_workingDirty.clear();
    m_workingDisplay.touch();
}

// --- Job protocol ---------------------------------------------------------------------

void cSceneGraph::acceptJob(const void*)
{
    m_jobDocument = m_document;
    if (m_forcedLevel >= 0) {
        m_jobLevel = std::min(m_forcedLevel, m_levels.levelCount() - 1);
        m_forcedLevel = -1;
    } else {
        double zoom = m_viewport ? m_viewport->imageZoom() : 1.0;
        m_jobLevel = m_levels.levelForScale(zoom);
    }
    const Rect visible = visibleDocumentRect(true);
    m_backgroundPass.store(false, std::memory_order_release);
    const bool dirty = m_levels[m_jobLevel].dirty.hasChannels();
    m_passes.store(dirty ? 1 : 0, std::memory_order_release);
    m_visibleRect = dirty ? visible : Rect();
    if (!m_visibleRect.isEmpty())
        m_passes.store(2, std::memory_order_release);
    // The thread mutex is held here: activate without taking it again.
    m_cancelFlags.store(0, std::memory_order_release);
    if (WorkThread* t = workThread()) {
        t->active = true;
        t->pending = true;
    }
}

bool cSceneGraph::prepareJob()
{
    return m_passes.load(std::memory_order_acquire) != -1;
}

void cSceneGraph::executeJob()
{
    const PixelFormat clearing(m_levels[0].plane.channelMask(ChannelBits::Ids1To16), ElemU8);
    const int level = m_jobLevel;
    // The passes this job was given. The GUI thread ends the job when a
    // message's tag equals them, and may hand out the next job at once: from
    // then on the shared word belongs to that job.
    const int planned = m_passes.load(std::memory_order_acquire);
    int completed = 0;
    for (int p = 0; p < planned; ++p) {
        if (m_cancelFlags.load(std::memory_order_acquire))
            break;
        CachedLevel& L = m_levels[level];
        if (!L.dirty.hasChannels()) {
            m_backgroundPass.store(planned >= 2, std::memory_order_release);
            completed = p + 1;
            continue;
        }
        DirtyRegion D = L.dirty;
        RectSet R = D.allRects();
        D.addRects(L.plane.channelMask(ChannelBits::Ids1To16), R);
        DirtyRegion C = D;
        if (!m_visibleRect.isEmpty()) {
            // The visible rectangle is kept in document coordinates; the job
            // renders its own level.
            const Rect visible = scaleToLevel(m_visibleRect, level);
            C.clipTo(visible);
            Rect grown = visible;
            for (const cBaseNodeSG::ptr_t& n : m_roots)
                n->prepareRegion(level, visible, grown);
            grown = grown.intersected(L.rect());
            D.clipTo(grown);
            rectsClip(R, grown);
            m_visibleRect = Rect();
        }
        if (D.hasChannels()) {
            const Rect B = m_levelBounds[std::size_t(level)];
            if (!B.isEmpty()) {
                RectSet clear = R;
                rectsClip(clear, B);
                fillPlaneRegion(L.plane, clear, nullptr, clearing);
            }
            Rect N;
            int s = 0;
            if (m_resumeIndex >= 0 && m_resumeIndex < int(m_roots.size()) &&
                canResume(m_roots[std::size_t(m_resumeIndex)].get(), level, D))
                s = m_resumeIndex;
            for (std::size_t i = std::size_t(s); i < m_roots.size(); ++i) {
                m_roots[i]->process(L, D, int(i) == s, N, m_cancelFlags, &m_scratch.maps[0]);
                if (m_cancelFlags.load(std::memory_order_acquire))
                    break;
            }
            if (!m_cancelFlags.load(std::memory_order_acquire) && N != B) {
                if (!B.isEmpty()) {
                    RectSet gone(B);
                    rectsSubtractRect(gone, N);
                    fillPlaneRegion(L.plane, gone, nullptr, clearing);
                }
                m_levelBounds[std::size_t(level)] = N;
            }
        }
        if (m_cancelFlags.load(std::memory_order_acquire))
            break;
        L.dirty.subtract(C);
        completed = p + 1;
        {
            std::lock_guard<std::mutex> lock(m_pendingLock);
            m_pendingArea = L.dirty.allRects();
        }
        if (p + 1 == planned)
            m_backgroundPass.store(false, std::memory_order_release);
        if (m_asyncJob)
            sendToGui(p + 1, &D);
        else
            SignalFromWorkThread(p + 1, &D);
        if (p + 1 == planned)
            return; // that message ended the job
        m_backgroundPass.store(planned >= 2, std::memory_order_release);
    }
    m_backgroundPass.store(false, std::memory_order_release);
    if (m_cancelFlags.load(std::memory_order_acquire) & kCancelDeactivated) {
        m_passes.store(-1, std::memory_order_release);
        return;
    }
    m_passes.store(completed, std::memory_order_release);
    if (m_asyncJob)
        sendToGui(completed, nullptr);
    else
        SignalFromWorkThread(completed, nullptr);
    if (m_cancelFlags.load(std::memory_order_acquire))
        m_deferredCount.store(0, std::memory_order_release);
}

void cSceneGraph::sendToGui(int tag, const void* data)
{
    handOverRelease(this);
    emitToGUI(tag, data);
    handOverAcquire(this);
}

void cSceneGraph::SignalFromWorkThread(int tag, const void* userData)
{
    const SlotHandOver handOver(this);
    const int k = m_jobLevel;
    PixelPlane& plane = m_levels[k].plane;
    const std::uint32_t channels = plane.channelMask(ChannelBits::Ids1To16);
    if (userData) {
        const auto& region = *static_cast<const DirtyRegion*>(userData);
        const RectSet rects = region.allRects();
        m_renderedTiles += tilesOf(rects);
        m_lastPassRegion = rects;
        if (!displayCompatible()) {
            m_display.assignPlane(plane);
        } else {
            if (int(m_display.sourceLevel()) != k)
                m_display.setSourceLevel(k, false);
            if (region.hasChannels()) {
                for (const Rect& r : rects.rects)
                    m_display.copyChannelsFromPlane(plane, channels, r, QPoint(r.left, r.top));
                m_display.touch();
            }
        }
        emit PassShown(k, tag);
    }
    if (tag != m_passes.load(std::memory_order_acquire))
        return;
    if (tag == 0 && displayCompatible()) {
        const int held = int(m_display.sourceLevel());
        const bool copyWhole = held > k || (held < k && m_levels[held].dirty.hasChannels());
        if (held != k)
            m_display.setSourceLevel(k, held < k && !copyWhole);
        if (copyWhole) {
            m_display.copyChannelsFromPlane(plane, channels, plane.rect(), QPoint());
            m_display.touch();
        }
    }
    m_passes.store(-1, std::memory_order_release);
    if (m_deferredCount.load(std::memory_order_acquire) > 0) {
        m_deferredCount.store(0, std::memory_order_release);
        m_state = 3;
        m_deferredPending = true;
        emit DeferredValidate();
        return;
    }
    DocumentData* d = m_jobDocument.data();
    m_validatedTags[0] = d ? d->tag() : 0;
    m_validatedTags[1] = d && d->root() ? d->root()->tag() : 0;
    m_state = 4;
    emit Validated(d);
}

void cSceneGraph::ViewportZoomed(double imageZoom)
{
    if (m_state < 3 || m_levels.levelCount() < 2 || !displayCompatible())
        return;
    const int k = m_levels.levelForScale(imageZoom);
    if (k >= int(m_display.sourceLevel()))
        return;
    if (m_forcedLevel >= 0 && k >= m_forcedLevel)
        return;
    m_forcedLevel = k;
    if (m_asyncJob && jobBusy()) {
        deferWhileBusy();
        return;
    }
    m_asyncJob = true;
    startJob(nullptr);
}

void cSceneGraph::ViewportPanned()
{
    if (!m_backgroundPass.load(std::memory_order_acquire))
        return;
    const Rect visible = scaleToLevel(visibleDocumentRect(false), m_jobLevel);
    bool meets = false;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        meets = rectsIntersect(m_pendingArea, visible);
    }
    if (meets && m_asyncJob && jobBusy()) {
        m_cancelFlags.fetch_or(kCancelRestart, std::memory_order_acq_rel);
        m_deferredCount.fetch_add(1, std::memory_order_acq_rel);
    }
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
