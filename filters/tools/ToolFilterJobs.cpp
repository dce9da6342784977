// Job flow of the tool filter: what the GUI thread hands over, what the
// work thread runs for pen jobs and image jobs, and what the GUI thread does
// with the tagged messages that come back.

#include "filters/tools/ToolFilter.h"

#include "filters/base/FilterSeams.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "filters/tools/HistoryOperators.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <new>
#include <stdexcept>

namespace Zelto::Document::Filters {

using DataStorage::DataChannel;
using DataStorage::DataPyramid;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DataStorage::RectSet;

namespace {
// The job flow's trace goes to the application log as plain warnings.
void trace(const char* line)
{
    qWarning("%s", line);
}

QString trPluginUI(const char* text)
{
    return QCoreApplication::translate("PluginUI", text);
}
} // namespace

void ToolFilter::OnNewPoint(NodeInfo& point)
{
    startJob(&point);
}

void ToolFilter::OnDefferedUpdate()
{
    WorkSpace* ws = workSpace();
    if (!m_autoRun || !ws || !ws->document() || m_strokeOpen)
        return;
    {
        QMutexLocker lock(&m_queueMutex);
        if (!m_pointQueue.empty())
            return;
    }
    trace("OnDefferedUpdate\n");
    m_jobMode = SupportsPreview() ? Job::ModePreview : Job::ModeFull;
    startJob(nullptr);
}

void ToolFilter::acceptJob(const void* data)
{
    DoFillJobData(static_cast<const NodeInfo*>(data));
}

void ToolFilter::DoFillJobData(const NodeInfo* point)
{
    // The point's address is of no use in the user's log; whether a point
    // came is.
    trace(point ? "DoFillJobData(point)\n" : "DoFillJobData(image)\n");
    if (m_jobMode == Job::ModeInactive) {
        if (!point)
            m_jobFlags &= ~Job::FlagRequested;
        return;
    }
    if (point) {
        QueuedPoint queued;
        queued.node = *point;
        const int slot = m_pen.currentPen();
        queued.size = m_pen.penSize(slot);
        queued.hardness = m_pen.hardness(slot);
        queued.pressure = m_pen.pressure(slot);
        queued.opacity = m_pen.opacity(slot);
        queued.toolId = m_currentToolId;
        QMutexLocker lock(&m_queueMutex);
        m_pointQueue.push_back(queued);
    } else {
        if (deferredUpdatePending())
            return;
        if (m_jobMode == m_lastFinishedMode && IsSameAsLastRun())
            return;
        SetJobEnabled(false);
        WorkSpace* ws = workSpace();
        if (!ws || !ws->document() || ws->inTransaction())
            return;
        m_jobFlags |= Job::FlagTransactionPending;
        bool built = false;
        if (m_cachedSource.width() == 0 || m_cachedSource.height() == 0) {
            const DocumentData& doc = *ws->document();
            m_cachedSource = PixelPlane(0x201Cu, doc.elementType(), doc.size(), DataStorage::defaultProfileOfModel(2));
            if (m_host && m_host->source && m_host->source->levelCount() > 0) {
                const QSize s = m_host->source->size();
                DataStorage::convertLevel(m_cachedSource, *m_host->source, Rect(0, 0, s.width(), s.height()),
                                          QPoint(0, 0));
            }
            built = true;
        }
        if (built || m_resultBaseMarker == -1) {
            m_resultBaseMarker = 0;
            m_result = m_cachedSource;
        }
        m_jobFlags |= Job::FlagRequested;
        RememberLastRun();
    }
    SetJobEnabled(true);
}

bool ToolFilter::PrepareJob()
{
    {
        QMutexLocker lock(&m_queueMutex);
        if (!m_pointQueue.empty()) {
            m_workList.insert(m_workList.end(), m_pointQueue.begin(), m_pointQueue.end());
            m_pointQueue.clear();
            m_jobKind = Job::KindPen;
            return true;
        }
    }
    if (!m_strokeOpen) {
        m_jobKind = Job::KindImage;
        if (!(m_jobFlags & Job::FlagRequested))
            return false;
        TakeLastRun();
        return true;
    }
    return false;
}

void ToolFilter::EvalJob()
{
    trace("EvalJob()\n");
    if (m_jobKind == Job::KindPen)
        EvalJobPen();
    else if (m_jobKind == Job::KindImage)
        EvalJobImage();
}

void ToolFilter::EvalJobImage()
{
    trace("EvalJobImage()\n");
    if (!(m_jobFlags & Job::FlagRequested))
        return;
    emitToGUI(Job::TagBegin, nullptr);
    if (!isActive()) {
        emitToGUI(Job::TagRollback, nullptr);
        return;
    }
    const QString advice = trPluginUI("\nThe image is too large,\nOr decrease the value of 'History States'.");
    // The last used stroke channel is the effect's mask.
    DataChannel strokeMask;
    for (const StrokeSlot& slot : usedStrokeSlots())
        if (const DataChannel* c = slot.pyramid->channel(slot.channel))
            strokeMask = *c;
    ErrorRecord error;
    bool failed = false;
    try {
        Render(m_cachedSource, strokeMask, m_result);
    } catch (const std::bad_alloc&) {
        error = {trPluginUI("Out of memory") + advice, trPluginUI("Error")};
        failed = true;
    } catch (const std::length_error&) {
        error = {trPluginUI("Out of memory") + advice, trPluginUI("Error")};
        failed = true;
    } catch (...) {
        error = {trPluginUI("Unknown exception"), trPluginUI("Error")};
        failed = true;
    }
    if (failed) {
        emitToGUI(Job::TagError, &error);
        emitToGUI(Job::TagRollback, nullptr);
        return;
    }
    emitToGUI(isActive() && !progress.isCanceled() ? Job::TagCommit : Job::TagRollback, nullptr);
}

void ToolFilter::EvalJobPen()
{
    trace("EvalJobPen()\n");
    m_workList.insert(m_workList.begin(), m_lastPoint);
    std::size_t walked = 0;
    for (std::size_t i = 1; i < m_workList.size(); ++i) {
        if (!isActive())
            break;
        const NodeInfo& p = m_workList[i - 1].node;
        NodeInfo& q = m_workList[i].node;
        m_jobPenSize = m_workList[i].size;
        m_jobPenHardness = m_workList[i].hardness;
        m_jobPenPressure = m_workList[i].pressure;
        m_jobPenOpacity = m_workList[i].opacity;
        m_jobToolId = m_workList[i].toolId;
        const double r = m_jobPenSize / 2.0;
        walked = i;
        switch (q.kind) {
        case NodeInfo::Begin:
            if (m_strokeOpen)
                emitToGUI(Job::TagCommit, nullptr);
            emitToGUI(Job::TagBegin, nullptr);
            if (q.mode == 0) {
                paintHardDisc(m_strokeWork, q.x, q.y, r, std::uint8_t(q.data.toInt()), m_batchRegion);
            } else if (q.mode == 7) {
                m_dabCarry = 0.f;
                ScatterStroke(q, q);
            } else if (q.mode == 6) {
                const float inner = float(m_jobPenHardness) / 100.f * float(r);
                if (m_dab.outerRadius != float(r) || m_dab.innerRadius != inner)
                    buildSoftDab(m_dab, float(r), m_jobPenHardness);
                m_dabCarry = 0.f;
                placeSoftDab(m_dab, m_historyMask, float(q.x), float(q.y), m_jobPenPressure, m_batchRegion);
            }
            break;
        case NodeInfo::Continue:
        case NodeInfo::End:
            if (!m_strokeOpen)
                break;
            if (q.mode == 0) {
                paintHardCapsule(m_strokeWork, p.x, p.y, q.x, q.y, r, std::uint8_t(q.data.toInt()), m_batchRegion);
            } else if (q.mode == 7) {
                NodeInfo from = p;
                ScatterStroke(from, q);
            } else if (q.mode == 6) {
                softDabsAlong(p, q);
            }
            if (q.kind == NodeInfo::End) {
                if (isActive())
                    BlendResult(q.mode);
                if (isActive())
                    emitToGUI(Job::TagCommit, nullptr);
            }
            break;
        default:
            break;
        }
    }
    if (walked > 0)
        m_lastPoint = m_workList[walked];
    m_workList.clear();
    if (m_strokeOpen) {
        if (isActive())
            BlendResult(m_lastPoint.node.mode);
        emitToGUI(isActive() ? Job::TagRegion : Job::TagRollback, nullptr);
    }
}

void ToolFilter::softDabsAlong(const NodeInfo& p, const NodeInfo& q)
{
    double px = p.x, py = p.y, qx = q.x, qy = q.y;
    if (px == qx && py == qy)
        return;
    if (px == qx)
        qx += 1e-5;
    if (py == qy)
        qy += 1e-5;
    const double boxW = std::fabs(qx - px) + m_dab.extentWidth + 2;
    const double boxH = std::fabs(qy - py) + m_dab.extentHeight + 2;
    if (boxW * boxH > 16384.0 && (boxW - m_dab.width) * (boxH - m_dab.height) > boxW * boxH / 2) {
        NodeInfo mid = q;
        mid.x = (px + qx) / 2;
        mid.y = (py + qy) / 2;
        NodeInfo from = p;
        from.x = px;
        from.y = py;
        NodeInfo to = q;
        to.x = qx;
        to.y = qy;
        softDabsAlong(from, mid);
        softDabsAlong(mid, to);
        return;
    }
    const double dx = qx - px, dy = qy - py;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double angle = std::atan2(dy, dx);
    double spacing = m_jobPenSize * (0.25 - 0.0015 * m_jobPenHardness);
    spacing = std::max(spacing, 0.5 / std::max(std::fabs(std::cos(angle)), std::fabs(std::sin(angle))));
    const double carry = m_dabCarry;
    if (length + carry < spacing) {
        m_dabCarry = float(length + carry);
        return;
    }
    const int n = int(std::floor((length + carry) / spacing));
    for (int k = 1; k <= n; ++k) {
        if (!isActive()) {
            m_dabCarry = 0.f;
            return;
        }
        const double t = (k * spacing - carry) / length;
        placeSoftDab(m_dab, m_historyMask, float(px + dx * t), float(py + dy * t), m_jobPenPressure, m_batchRegion);
    }
    m_dabCarry = float(length + carry - n * spacing);
}

void ToolFilter::BlendResult(std::uint32_t outlineMode)
{
    const Rect r = m_dab.dirty;
    if (outlineMode != 6 || r.isEmpty())
        return;
    const float opacity = float(m_jobPenOpacity) / 100.f;
    const RectSet region(r);
    switch (m_jobToolId) {
    case ToolId::HistoryBrush: {
        if (!m_host || !m_host->source || m_host->source->levelCount() == 0)
            break;
        const PixelPlane source(m_host->source->level(0));
        applyHistoryBrush(m_result, m_layerSnapshot, source, m_historyMask, region, opacity);
        break;
    }
    case ToolId::ShieldPen:
        applyShieldPen(m_strokeWork, m_shieldSnapshot, m_historyMask, region, opacity);
        break;
    case ToolId::ShieldEraser:
        applyShieldEraser(m_strokeWork, m_shieldSnapshot, m_historyMask, region, std::clamp(m_jobPenOpacity, 0, 100));
        break;
    default:
        break;
    }
    m_dab.dirty = Rect();
}

// --- Messages on the GUI thread ---

void ToolFilter::SignalFromWorkThread(int tag, const void* userData)
{
    if (m_jobKind == Job::KindImage) {
        handleImageMessage(tag, userData);
        return;
    }
    if (m_jobKind != Job::KindPen) {
        if (tag == Job::TagBegin)
            trace("TransactionBegin(eTaskNone).-\n");
        return;
    }
    switch (tag) {
    case Job::TagBegin: TransactionBegin(); break;
    case Job::TagCommit: TransactionCommit(); break;
    case Job::TagRollback: TransactionRollback(); break;
    case Job::TagRegion: regionUpdate(); break;
    default: break;
    }
}

void ToolFilter::handleImageMessage(int tag, const void* userData)
{
    const std::uint32_t mode = m_jobMode;
    WorkSpace* ws = workSpace();
    switch (tag) {
    case Job::TagBegin:
        if (mode == Job::ModeFull) {
            if (m_panel)
                m_panel->setEnabled(false);
            if (m_palette)
                m_palette->setEnabled(false);
        }
        if (view() && progressBar()) {
            progressBar()->setMode(EvalProgressBar::ModeCancel);
            view()->setProgressWidget(progressBar(), kProgressDelayMs);
        }
        if (ws)
            ws->TransactionBegin(QString(), QString(), mode == Job::ModeFull ? Job::UndoFullRun : Job::UndoEdit);
        break;
    case Job::TagCommit:
    case Job::TagRollback:
        if (m_panel)
            m_panel->setEnabled(true);
        if (m_palette)
            m_palette->setEnabled(true);
        if (view())
            view()->setProgressWidget(nullptr, kProgressDelayMs);
        if (m_jobFlags & Job::FlagTransactionPending) {
            m_jobFlags &= ~Job::FlagRequested;
            if (tag == Job::TagRollback) {
                if (ws && ws->inTransaction())
                    ws->TransactionRollback();
                m_lastFinishedMode = Job::ModeInactive;
            } else {
                CommitResult();
                m_lastFinishedMode = mode;
            }
            m_jobFlags &= ~Job::FlagTransactionPending;
        }
        emit CalcFinished(tag == Job::TagCommit);
        break;
    case Job::TagError:
        if (const auto* error = static_cast<const ErrorRecord*>(userData))
            FilterDialogs::current().critical(view() ? view()->widget() : nullptr, error->title, error->text);
        break;
    default:
        break;
    }
}

void ToolFilter::CommitResult()
{
    WorkSpace* ws = workSpace();
    if (!ws)
        return;
    if (ws->inTransaction()) {
        if (PixelPlane* plane = ws->rasterPlaneForWrite(m_layerId, 0xFFFFFFFFu)) {
            DataStorage::convertPlane(*plane, m_result, Rect(0, 0, m_result.width(), m_result.height()), QPoint(0, 0));
            ws->invalidateLayer(m_layerId, true);
        }
        ParamsToDocument(ws);
        setHaveResult(true);
        ws->TransactionCommit();
        RefreshAfterCommit();
    }
    if (m_host && m_host->btnAfter)
        m_host->btnAfter->click();
}

std::uint32_t ToolFilter::currentPenKind() const
{
    for (const ToolRecord& t : m_tools)
        if (t.toolId == m_currentToolId)
            return t.penKind;
    return PenKind::ViewTool;
}

void ToolFilter::TransactionBegin()
{
    trace("TransactionBegin().+\n");
    WorkSpace* ws = workSpace();
    m_strokeOpen = true;
    m_batchRegion.clear();
    m_strokeRegion.clear();
    if (ws)
        ws->TransactionBegin(currentToolName(), currentToolIconName(), Job::UndoEdit);
    if (m_pen.cursorMode() == 6 && ws && ws->document()) {
        const QSize size = ws->document()->size();
        if (m_historyMask.size() != size || m_historyMask.type() != DataStorage::ElemU16) {
            m_historyMask = DataChannel(size, DataStorage::ElemU16);
        } else {
            const std::uint16_t zero = 0;
            m_historyMask.fillRect(m_historyMask.rect(), &zero);
        }
        m_dab.dirty = Rect();
    }
    m_strokeTarget = nullptr;
    m_strokeTargetSpace = nullptr;
    const std::uint32_t kind = currentPenKind();
    if (kind == PenKind::StrokeTool) {
        if (m_host && m_host->btnBefore && !m_host->btnBefore->isChecked())
            m_host->btnBefore->click();
        if (m_host && m_host->btnShowStroke && !m_host->btnShowStroke->isChecked())
            m_host->btnShowStroke->setChecked(true);
        for (const StrokeSlot& slot : usedStrokeSlots())
            if (const DataChannel* c = slot.pyramid->channel(slot.channel)) {
                m_strokeWork = *c;
                if (slot.channel == Strokes::ShieldChannel)
                    m_shieldSnapshot = *c;
            }
    } else if (kind == PenKind::ResultBrush) {
        if (m_host && m_host->btnAfter && !m_host->btnAfter->isChecked())
            m_host->btnAfter->click();
        if (ws && ws->inTransaction()) {
            m_strokeTarget = ws->rasterPlaneForWrite(m_layerId, 0xFFFFFFFFu);
            m_strokeTargetSpace = ws;
            if (m_strokeTarget) {
                m_result = *m_strokeTarget;
                m_layerSnapshot = *m_strokeTarget;
            }
        }
    }
    trace("TransactionBegin().-\n");
}

void ToolFilter::regionUpdate()
{
    if (m_jobKind != Job::KindPen || m_batchRegion.isEmpty())
        return;
    for (const Rect& r : m_batchRegion.rects)
        DataStorage::rectsAdd(m_strokeRegion, r);
    const std::uint32_t kind = currentPenKind();
    if (kind == PenKind::StrokeTool) {
        const Rect bounds = DataStorage::rectsBoundingRect(m_batchRegion);
        for (const StrokeSlot& slot : usedStrokeSlots()) {
            if (DataChannel* target = slot.pyramid->channelRW(slot.channel))
                if (target->size() == m_strokeWork.size())
                    target->copyRect(m_strokeWork, bounds, QPoint(bounds.left, bounds.top));
            slot.pyramid->touch();
        }
    } else if (kind == PenKind::ResultBrush && m_strokeTarget) {
        DataStorage::convertPlaneRegion(*m_strokeTarget, m_result, m_batchRegion, QPoint(0, 0));
        if (m_strokeTargetSpace)
            m_strokeTargetSpace->invalidateLayerRegion(m_layerId, m_batchRegion, true);
    }
    m_batchRegion.clear();
}

void ToolFilter::TransactionCommit()
{
    trace("TransactionCommit().+\n");
    if (m_jobKind != Job::KindPen) {
        trace("TransactionCommit().-!\n");
        return;
    }
    WorkSpace* ws = workSpace();
    if (ws && ws->inTransaction()) {
        regionUpdate();
        if (m_strokeRegion.isEmpty()) {
            ws->TransactionRollback();
            trace("TransactionCommit().rollback\n");
        } else {
            if (currentPenKind() == PenKind::StrokeTool) {
                OnStrokesChanged();
                setHaveResult(false);
                storeStrokeChannels(m_strokeRegion);
            } else if (currentPenKind() == PenKind::ResultBrush) {
                setHaveResult(true);
            }
            ws->TransactionCommit();
            trace("TransactionCommit().commit\n");
        }
        m_strokeOpen = false;
        if (!readHaveResult())
            RequestDefferedUpdate();
    }
    m_strokeTarget = nullptr;
    m_strokeTargetSpace = nullptr;
    trace("TransactionCommit().-\n");
}

void ToolFilter::TransactionRollback()
{
    trace("TransactionRollback().+\n");
    if (!m_strokeOpen) {
        trace("TransactionRollback().-!\n");
        return;
    }
    m_strokeOpen = false;
    m_strokeTarget = nullptr;
    m_strokeTargetSpace = nullptr;
    WorkSpace* ws = workSpace();
    if (ws && ws->inTransaction()) {
        ws->TransactionRollback();
        trace("TransactionRollback().rollback\n");
    }
    trace("TransactionRollback().-\n");
}

} // namespace Zelto::Document::Filters
