#pragma once

#include <QObject>
#include <QPointer>

class QCoreApplication;

// The process's hook on the application's event dispatch: it can catch the
// next release of the left mouse button, call a callback once and swallow
// that event. The platform integration asks for the catch; everything else
// is dispatched as usual.
class NSZeltoApplication : public QObject
{
    Q_OBJECT
public:
    using Callback = void (*)(void* userData);

    // The one instance; it follows whichever Qt application object exists.
    static NSZeltoApplication* sharedApplication();

    // Clears any pending catch, then runs the Qt event loop.
    int run();
    // Catches the next left-button release; a second call before the
    // release replaces the callback and context of the first.
    void catchMouseReleaseWithContext(Callback callback, void* context);
    bool isCatching() const { return m_catchMouseRelease != 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NSZeltoApplication() = default;
    void attach();

    int m_catchMouseRelease = 0;
    Callback m_callback = nullptr;
    void* m_userData = nullptr;
    QPointer<QCoreApplication> m_attachedTo;
};
