#include "platform/NSZeltoApplication.h"

#include <QCoreApplication>
#include <QMouseEvent>

NSZeltoApplication* NSZeltoApplication::sharedApplication()
{
    static NSZeltoApplication* app = new NSZeltoApplication;   // lives for the process
    return app;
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

bool NSZeltoApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (m_catchMouseRelease && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_catchMouseRelease = 0;
        if (m_callback)
            m_callback(m_userData);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
