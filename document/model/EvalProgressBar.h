#pragma once
// The small bar that shows how far an effect's evaluation has come and lets
// the user cancel it. It polls the progress data while it is shown and never
// changes the evaluation itself.

#include "datastorage/ProgressData.h"

#include <QWidget>

#include <atomic>

class QHBoxLayout;
class QProgressBar;
class QPushButton;

namespace Zelto {
namespace Document {

class EvalProgressBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPollMs = 50;
    enum Mode { ModeNone = 0, ModeCancel = 1, ModeStop = 2 };

    explicit EvalProgressBar(DataStorage::ProgressData* progress, QWidget* parent = nullptr);

    void setMode(int mode);
    int mode() const { return m_mode; }
    // A busy switch of the evaluation: while set the bar shows a busy
    // indicator. Not owned; may be null.
    void setBusyFlag(const std::atomic<bool>* busy) { m_busy = busy; }
    bool isPolling() const { return m_timerId != -1; }
    QProgressBar* progressBar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* commitButton() const { return m_commit; }

signals:
    void Canceled();
    void Commited();

public slots:
    void retranslateUi();
    void buttonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int shownValue() const;

    int m_timerId = -1;
    DataStorage::ProgressData* m_progress;
    const std::atomic<bool>* m_busy = nullptr;
    bool m_lastBusy = false;
    int m_barMinimum = 0;
    int m_barMaximum = 0;
    QHBoxLayout* m_layout = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_commit = nullptr;
    QPushButton* m_cancel = nullptr;
    int m_mode = ModeCancel;
};

} // namespace Document
} // namespace Zelto
