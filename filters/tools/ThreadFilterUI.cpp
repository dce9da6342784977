#include "filters/tools/ThreadFilterUI.h"

#include "filters/base/FilterSeams.h"

#include "document/model/DocumentData.h"
#include "document/model/LayerVisitor.h"
#include "document/model/WorkSpace.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimerEvent>

namespace Zelto::Document::Filters {

namespace {
QString trFilters(const char* text)
{
    return QCoreApplication::translate("DocumentFilters", text);
}

// A working format made of exactly one channel of the extra-channel range
// lets a filter run on a layer of another kind.
bool singleExtraChannelFormat(std::uint32_t format)
{
    return format != 0 && (format & (format - 1)) == 0 && (format & 0x1E000u) != 0;
}
} // namespace

ThreadFilterUI::ThreadFilterUI(std::uint32_t requiredLayerKind) : m_requiredKind(requiredLayerKind)
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (app->metaObject()->indexOfSignal("languageChanged(QString)") >= 0)
            connect(app, SIGNAL(languageChanged(QString)), this, SLOT(Retranslate()));
    }
}

ThreadFilterUI::~ThreadFilterUI()
{
    stopDeferredUpdate();
    if (m_panel && !m_panel->parentWidget()) {
        m_panel->hide();
        m_panel->deleteLater();
    }
    delete m_progressBar.data();
    // The job context's destructor stops the thread; it must not deliver to
    // a half-destroyed receiver, so stop it while this object is whole.
    stopThread();
}

QString ThreadFilterUI::checkApplicable(WorkSpace* workSpace) const
{
    const QString base = WorkSpaceFilter::checkApplicable(workSpace);
    if (!base.isEmpty())
        return base;
    const std::vector<std::uint32_t>& selected = workSpace->viewState.selectedLayers;
    if (selected.empty())
        return trFilters("No layer selected");
    if (selected.size() > 1 || selected.front() == 0)
        return trFilters("More than one layer selected");
    const std::uint32_t id = selected.front();
    const DocumentData::ptr_t& document = workSpace->document();
    if (!document)
        return trFilters("Layer inaccessible");
    if (m_requiredKind != kAnyLayerKind) {
        const Layer::ptr_t* layer = document->findLayer(id);
        const std::uint32_t kind = layer && *layer ? std::uint32_t((*layer)->type()) : 0xFFFFFFFFu;
        if (kind != m_requiredKind && !singleExtraChannelFormat(workSpace->workingFormat()))
            return trFilters("Layer data has non-raster type");
    }
    if (!Helpers::CalcTotalVisible::run(*document, id))
        return trFilters("Layer inaccessible");
    if (Helpers::CalcTotalLocks::run(*document, id) & 16u)
        return trFilters("All layer data locked");
    return QString();
}

void ThreadFilterUI::Activate()
{
    startThreadIfNeeded();
}

void ThreadFilterUI::startThreadIfNeeded()
{
    startThread(this, SLOT(SignalFromWorkThread(int, const void*)), false, QThread::LowPriority);
}

void ThreadFilterUI::Deactivate()
{
    stopThread();
}

void ThreadFilterUI::AttachView()
{
    m_attached = true;
    if (!m_view || m_progressBar)
        return;
    m_progressBar = new EvalProgressBar(&progress, m_view->widget());
    connect(m_progressBar, SIGNAL(Canceled()), this, SLOT(CancelEval()));
}

void ThreadFilterUI::DetachView()
{
    if (m_progressBar) {
        if (m_view)
            m_view->setProgressWidget(nullptr, kProgressDelayMs);
        m_progressBar->deleteLater();
        m_progressBar = nullptr;
    }
    m_attached = false;
}

void ThreadFilterUI::stopDeferredUpdate()
{
    if (m_timerId != -1) {
        FilterClock::current().killTimer(this, m_timerId);
        m_timerId = -1;
    }
}

void ThreadFilterUI::RequestDefferedUpdate()
{
    if (m_timerId == -1)
        m_timerId = FilterClock::current().startTimer(this, kDeferredUpdateMs);
}

void ThreadFilterUI::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId == -1)
        return;
    FilterClock::current().killTimer(this, m_timerId);
    m_timerId = -1;
    OnDefferedUpdate();
}

void ThreadFilterUI::Retranslate()
{
    if (m_progressBar)
        m_progressBar->retranslateUi();
}

void ThreadFilterUI::SetJobEnabled(bool enabled)
{
    if (isActive() == enabled)
        return;
    if (!enabled && m_timerId != -1 && QThread::currentThread() == thread()) {
        FilterClock::current().killTimer(this, m_timerId);
        m_timerId = -1;
    }
    progress.setCanceled(!enabled);
    WorkJobContext::setActive(enabled);
}

void ThreadFilterUI::CancelEval()
{
    SetJobEnabled(false);
}

void ThreadFilterUI::SignalFromWorkThread(int, const void*) {}

} // namespace Zelto::Document::Filters
