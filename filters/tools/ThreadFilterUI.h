#pragma once
// A workspace filter that computes on a work thread of its own: the thread
// (through the job context), the progress bar with its Cancel button in the
// image window, the 200 ms deferred update after parameter changes and the
// check that exactly one usable layer is selected.

#include "document/model/EvalProgressBar.h"
#include "document/model/WorkJob.h"
#include "document/model/WorkSpaceFilter.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace Zelto::Document::Filters {

class FilterView;

class ThreadFilterUI : public WorkSpaceFilter, public WorkJobContext
{
    Q_OBJECT
public:
    static constexpr int kDeferredUpdateMs = 200;
    static constexpr int kProgressDelayMs = 1000;
    // Required layer kind that accepts any layer.
    static constexpr std::uint32_t kAnyLayerKind = 8;

    explicit ThreadFilterUI(std::uint32_t requiredLayerKind);
    ~ThreadFilterUI() override;

    QString checkApplicable(WorkSpace* workSpace) const override;
    void Activate() override;
    void Deactivate() override;
    void AttachView() override;
    void DetachView() override;

    virtual void RequestDefferedUpdate();
    virtual void OnDefferedUpdate() {}
    virtual void SetJobEnabled(bool enabled);
    // Job context: activity goes through SetJobEnabled.
    void setActive(bool on) override { SetJobEnabled(on); }

    bool deferredUpdatePending() const { return m_timerId != -1; }
    // Drops a pending deferred update (GUI thread).
    void stopDeferredUpdate();
    EvalProgressBar* progressBar() const { return m_progressBar; }
    QWidget* panel() const { return m_panel.data(); }

    // The image window's services while the filter is attached to it
    // (between AttachView and DetachView); null otherwise.
    FilterView* view() const { return m_attached ? m_view : nullptr; }
    // Set by the window before it attaches the filter.
    void setView(FilterView* view) { m_view = view; }

public slots:
    virtual void Retranslate();
    virtual void CancelEval();
    virtual void SignalFromWorkThread(int tag, const void* userData);

protected:
    void timerEvent(QTimerEvent* event) override;

    QPointer<QWidget> m_panel;

private:
    void startThreadIfNeeded();

    const std::uint32_t m_requiredKind;
    // Parented to the image window, which may go first.
    QPointer<EvalProgressBar> m_progressBar;
    int m_timerId = -1;
    FilterView* m_view = nullptr;
    bool m_attached = false;
};

} // namespace Zelto::Document::Filters
