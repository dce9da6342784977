#include "window/EffectWait.h"

#include "document/model/DocumentData.h"
#include "filters/tools/ToolFilter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace Zelto {
namespace Window {

using Document::Filters::ToolFilter;
namespace Job = Document::Filters::Job;

namespace {
constexpr int kTurnMs = 50;
} // namespace

EffectWait::EffectWait(ToolFilter* effect, bool* cancelled) : m_effect(effect), m_cancelled(cancelled)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

EffectWait::~EffectWait()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void EffectWait::turn()
{
    // Not a nested event loop: one that a quit request ends at once would
    // leave this wait spinning without delivering the work thread's result.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(kTurnMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool EffectWait::evaluating(const ToolFilter& effect)
{
    // By the job's flags, not the work thread's: the thread stays busy a
    // moment after the result was taken over.
    return (effect.jobFlags() & (Job::FlagRequested | Job::FlagTransactionPending)) && effect.isActive();
}

bool EffectWait::jobInProgress(const ToolFilter& effect)
{
    // A parameter change waiting for its deferred update starts a job soon.
    return effect.isBusy() || effect.deferredUpdatePending() ||
           ((effect.jobFlags() & (Job::FlagRequested | Job::FlagTransactionPending)) && effect.isActive());
}

bool EffectWait::fullRunRequested(const ToolFilter& effect)
{
    return (effect.jobFlags() & Job::FlagRequested) && effect.jobMode() == Job::ModeFull && effect.isActive();
}

bool EffectWait::committedFullRun(const ToolFilter& effect) { return effect.lastFinishedMode() == Job::ModeFull; }

bool EffectWait::requestCancel(ToolFilter& effect)
{
    const bool already = effect.progress.canceled.exchange(1, std::memory_order_acq_rel) & 1;
    // The flag alone would be cleared by a job the work thread has not yet
    // started; stopping the job ends that one too.
    effect.CancelEval();
    return !already;
}

QString EffectWait::resultOwner(const Document::DocumentData& document)
{
    const Document::MetaDataSection::ptr_t& section = document.metaDataSection(Document::Filters::Strokes::kSection);
    if (!section)
        return QString();
    const Document::VariantDataHolder::ptr_t held =
        Document::VariantDataHolder::fromVariant(section->value(Document::Filters::Strokes::kResultKey));
    const auto* flag = dynamic_cast<const ToolFilter::ResultFlagHolder*>(held.get());
    return flag && flag->haveResult ? flag->effectName : QString();
}

bool EffectWait::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        *m_cancelled = true;
        if (m_effect)
            requestCancel(*m_effect);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Window
} // namespace Zelto
