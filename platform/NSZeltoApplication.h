#pragma once

#include <QObject>
#include <QPointer>

class QCoreApplication;

// The process's hook on the application's event dispatch: it can catch the
// next release of the left mouse button, call a callback once and swallow
// that event. The platform integration asks for the catch; everything else
// is dispatched as usual. Once asked for, it follows every Qt application
// object from that object's construction on. It also brings the process to
// the front: a process has no front of its own here, so activation raises
// and activates the first top-level window shown after the request.
class NSZeltoApplication : public QObject
{
    Q_OBJECT
public:
    using Callback = void (*)(void* userData);

    // The one instance; it follows whichever Qt application object exists.
    static NSZeltoApplication* sharedApplication();
    // Whether the instance has been asked for yet (it is never created here).
    static bool exists();

    // Clears any pending catch, then runs the Qt event loop.
    int run();
    // Catches the next left-button release; a second call before the
    // release replaces the callback and context of the first.
    void catchMouseReleaseWithContext(Callback callback, void* context);
    bool isCatching() const { return m_catchMouseRelease != 0; }
    // Brings the process to the front when its next top-level window shows;
    // with ignoringOtherApps the request stands even while another program
    // has the focus.
    void activateIgnoringOtherApps(bool ignoringOtherApps);
    bool activationPending() const { return m_activatePending; }
    QCoreApplication* attachedApplication() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NSZeltoApplication() = default;
    void attach();
    static void followNewApplication();

    bool m_activatePending = false;
    int m_catchMouseRelease = 0;
    Callback m_callback = nullptr;
    void* m_userData = nullptr;
    QPointer<QCoreApplication> m_attachedTo;
};
