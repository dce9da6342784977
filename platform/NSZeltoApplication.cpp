#include "platform/NSZeltoApplication.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <atomic>

namespace {
std::atomic<NSZeltoApplication*> g_shared{nullptr};
} // namespace

// Called from the constructor of every Qt application object (and at once
// when one exists already).
void NSZeltoApplication::followNewApplication()
{
    if (NSZeltoApplication* shared = g_shared)
        shared->attach();
}

NSZeltoApplication* NSZeltoApplication::sharedApplication()
{
    static NSZeltoApplication* app = [] {
        g_shared = new NSZeltoApplication;   // lives for the process
        qAddPreRoutine(&NSZeltoApplication::followNewApplication);
        return g_shared.load();
    }();
    return app;
}

bool NSZeltoApplication::exists()
{
    return g_shared != nullptr;
}

QCoreApplication* NSZeltoApplication::attachedApplication() const
{
    return m_attachedTo;
}

void NSZeltoApplication::attach()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || m_attachedTo == app)
        return;
    app->installEventFilter(this);
    m_attachedTo = app;
}

int NSZeltoApplication::run()
{
    m_catchMouseRelease = 0;
    m_callback = nullptr;
    m_userData = nullptr;
    attach();
    return QCoreApplication::exec();
}

void NSZeltoApplication::catchMouseReleaseWithContext(Callback callback, void* context)
{
    attach();
    m_catchMouseRelease = 1;
    m_callback = callback;
    m_userData = context;
}

void NSZeltoApplication::activateIgnoringOtherApps(bool ignoringOtherApps)
{
    Q_UNUSED(ignoringOtherApps); // no other program can hold the request back here
    attach();
    m_activatePending = true;
}

bool NSZeltoApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (m_activatePending && event->type() == QEvent::Show && watched->isWidgetType()) {
        QWidget* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            m_activatePending = false;
            // Once the window is really on screen.
            QMetaObject::invokeMethod(
                widget,
                [widget] {
                    widget->raise();
                    widget->activateWindow();
                },
                Qt::QueuedConnection);
        }
    }
    if (m_catchMouseRelease && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_catchMouseRelease = 0;
        if (m_callback)
            m_callback(m_userData);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
