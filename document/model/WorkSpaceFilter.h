#pragma once
// Base of every filter that works on a workspace: names and texts from the
// class information of its meta-object, the applicability test and the
// hooks through which the workspace and the image view drive it. The proxy
// is what an image view holds as its current filter.

#include "datastorage/RefCounted.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>

namespace Zelto {
namespace Document {

class WorkSpace;
class WorkSpaceFilter;
class WorkSpaceView;

namespace Detail {

// The filter's stand-in towards the image view: it remembers the workspace
// it is bound to and the view that holds it, and forwards the view's
// notifications to the filter.
class ProxyWorkSpaceFilter
{
public:
    explicit ProxyWorkSpaceFilter(WorkSpaceFilter* filter) : filter(filter) {}

    // The view takes the proxy (AttachView) or lets it go (DetachView).
    void takenBy(WorkSpaceView* view);
    void released();
    // The view's master viewport became ready or goes away.
    void attachedToViewport(void* viewport);
    void detachedFromViewport();
    // View notifications, forwarded to the filter's hooks.
    int viewInteraction(int phase);
    void imageZoomed(double zoom);
    void viewportMoved(const QPointF& point);
    void viewportResized(const QSize& size);
    void navigatorResized();
    void viewActivated();
    void splitTabChanged(int index);
    void viewDeactivated();
    // The view passes the flag as an int; the filter gets a bool.
    void viewFlagChanged(int what, int on);
    void viewStateChanged(int what, int on);

    void* viewport = nullptr;
    WorkSpaceView* imageWindow = nullptr;
    WorkSpace* workSpace = nullptr;
    WorkSpaceFilter* const filter;
};

} // namespace Detail

class WorkSpaceFilter : public QObject, public RefCountedMT
{
    Q_OBJECT
public:
    using ptr_t = RefPtr<WorkSpaceFilter>;

    WorkSpaceFilter();
    ~WorkSpaceFilter() override;

    virtual QString className() const;
    // The class name after its last ':'.
    virtual QString settingsName() const;
    virtual QString settingsGroup() const;
    virtual QString displayName() const;
    virtual QString iconName() const;
    virtual QString description() const;
    // Empty when the filter can run on the workspace, else the reason.
    virtual QString checkApplicable(WorkSpace* workSpace) const;

    // A tool that answers non-zero gets the view's base image size
    // through BaseImageSized.
    virtual int WantsBaseImageSize() const { return 0; }
    virtual void ViewRefreshed() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void AttachView() {}
    virtual void DetachView() {}
    virtual void AttachViewport() {}
    virtual void DetachViewport() {}
    // Scroll-drag phase of the view: 1, 0 or 2.
    virtual int ViewInteraction(int) { return 0; }
    virtual int CursorQuery() const { return 0; }
    virtual void ViewActivated() {}
    virtual void SplitTabChanged(int) {}
    virtual void ViewDeactivated() {}
    virtual void OnWorkSpaceChanges(std::uint32_t) {}
    virtual bool BaseImageSized(const QSize&) { return true; }
    // The parameter panel, built by derived filters on the first call.
    virtual QObject* panelWidget() { return nullptr; }
    // The panel when it is already built; binding builds it otherwise.
    virtual QObject* existingPanel() const { return nullptr; }
    virtual int MenuActionState(int) const { return 0; }
    virtual int AddonsCount() const { return 0; }
    // Extra widgets the filter offers the view; none in the base.
    virtual const QList<QObject*>& addonWidgets() const;
    virtual int UndoFlags() const { return 0; }
    virtual int PreviewFlags() const { return 0; }
    virtual void ViewZoomed(double) {}
    virtual void ViewMoved(const QPointF&) {}
    virtual void ViewResized(const QSize&) {}
    virtual void NavigatorResized() {}
    virtual void ViewFlagChanged(int, bool) {}
    virtual void ViewStateChanged(int, bool) {}

    WorkSpace* workSpace() const { return m_proxy.workSpace; }
    WorkSpaceView* imageWindow() const { return m_proxy.imageWindow; }
    Detail::ProxyWorkSpaceFilter& proxy() { return m_proxy; }

signals:
    void ChangedName();
    void MenuActionStateChanged(int);
    void ChangedAddonsUI();

private:
    QString classInfo(const char* key) const;

    Detail::ProxyWorkSpaceFilter m_proxy;
};

} // namespace Document
} // namespace Zelto
