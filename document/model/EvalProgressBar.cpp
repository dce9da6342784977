#include "document/model/EvalProgressBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimerEvent>

namespace Zelto {
namespace Document {

namespace {
constexpr int kBarMaximum = 1000;
}

EvalProgressBar::EvalProgressBar(DataStorage::ProgressData* progress, QWidget* parent)
    : QWidget(parent), m_progress(progress)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EvalProgressBar"));
    resize(395, 46);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(2);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setMaximum(kBarMaximum);
    m_bar->setTextVisible(false);
    m_layout->addWidget(m_bar);
    m_commit = new QPushButton(QStringLiteral("Commit"), this);
    m_commit->setObjectName(QStringLiteral("buttonCommit"));
    m_layout->addWidget(m_commit);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("buttonCancel"));
    m_layout->addWidget(m_cancel);

    m_commit->hide();
    retranslateUi();
    hide();
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    m_bar->setValue(0);
    m_barMinimum = m_bar->minimum();
    m_barMaximum = m_bar->maximum();
    if (m_progress)
        m_progress->setDisplayRange(m_barMinimum, m_barMaximum);
    connect(m_cancel, &QPushButton::clicked, this, &EvalProgressBar::Canceled);
    connect(m_commit, &QPushButton::clicked, this, &EvalProgressBar::Commited);
}

int EvalProgressBar::shownValue() const
{
    return m_progress ? m_progress->displayValue() : 0;
}

void EvalProgressBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_timerId == -1 && m_progress) {
        m_bar->setValue(shownValue());
        m_timerId = startTimer(kPollMs, Qt::CoarseTimer);
    }
}

void EvalProgressBar::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

void EvalProgressBar::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || !m_progress)
        return;
    const bool busy = m_busy && m_busy->load(std::memory_order_acquire);
    if (busy != m_lastBusy) {
        m_lastBusy = busy;
        if (busy)
            m_bar->setRange(0, 0);
        else
            m_bar->setRange(m_barMinimum, m_barMaximum);
    }
    m_bar->setValue(shownValue());
}

void EvalProgressBar::retranslateUi()
{
    const char* text = m_mode == ModeCancel ? "Cancel" : m_mode == ModeStop ? "Stop" : nullptr;
    m_cancel->setText(text ? QCoreApplication::translate("EvalProgressBar", text, "progress bar button")
                           : QStringLiteral("???"));
    m_commit->setText(QCoreApplication::translate("EvalProgressBar", "Stop", "progress bar button"));
}

void EvalProgressBar::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_cancel->setVisible(mode != ModeNone);
    retranslateUi();
}

void EvalProgressBar::buttonClick()
{
    if (m_mode == ModeCancel)
        emit Canceled();
    else if (m_mode == ModeStop)
        emit Commited();
}

} // namespace Document
} // namespace Zelto
