#pragma once

// Waiting for the current effect with the event loop turning, so that the
// work thread's results arrive, and with a way out for the person: Escape
// stops the effect (as do the progress bar's Cancel and closing the window,
// which asks first). Also the few questions the window asks of an effect's
// job state and of the document's result record.

#include <QObject>
#include <QPointer>

class QEvent;

namespace Zelto {
namespace Document {
class DocumentData;
namespace Filters {
class ToolFilter;
}
} // namespace Document

namespace Window {

class EffectWait : public QObject
{
public:
    // Watches the application's input while it lives; `cancelled` is set
    // when the person stops the effect.
    EffectWait(Document::Filters::ToolFilter* effect, bool* cancelled);
    ~EffectWait() override;
    EffectWait(const EffectWait&) = delete;
    EffectWait& operator=(const EffectWait&) = delete;

    // About 50 ms of the event loop.
    void turn();

    // An evaluation was requested and its result not yet taken over.
    static bool evaluating(const Document::Filters::ToolFilter& effect);
    // A job was handed over (or a parameter change is about to hand one
    // over) and its result not yet taken over. A job the stopped work
    // thread will never take does not count.
    static bool jobInProgress(const Document::Filters::ToolFilter& effect);
    // A full run (not a preview) was handed over and its result is awaited.
    static bool fullRunRequested(const Document::Filters::ToolFilter& effect);
    // The last run that ended was a full run and it committed its result.
    static bool committedFullRun(const Document::Filters::ToolFilter& effect);
    // Asks the work thread to stop (the cancel flag, set atomically) and
    // stops the effect's job; false when the flag was already set.
    static bool requestCancel(Document::Filters::ToolFilter& effect);
    // The name of the effect whose result the document holds; empty when
    // it holds none.
    static QString resultOwner(const Document::DocumentData& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<Document::Filters::ToolFilter> m_effect;
    bool* m_cancelled;
};

} // namespace Window
} // namespace Zelto
