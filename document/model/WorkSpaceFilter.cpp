#include "document/model/WorkSpaceFilter.h"

#include "document/model/UndoRedo.h"
#include "document/model/WorkSpace.h"

#include <QCoreApplication>
#include <QMetaClassInfo>
#include <QVariant>

namespace Zelto {
namespace Document {

namespace Detail {

void ProxyWorkSpaceFilter::takenBy(WorkSpaceView* view)
{
    imageWindow = view;
    filter->AttachView();
}

void ProxyWorkSpaceFilter::released()
{
    if (viewport)
        detachedFromViewport();
    filter->DetachView();
    imageWindow = nullptr;
}

void ProxyWorkSpaceFilter::attachedToViewport(void* v)
{
    viewport = v;
    filter->AttachViewport();
}

void ProxyWorkSpaceFilter::detachedFromViewport()
{
    filter->DetachViewport();
    viewport = nullptr;
}

int ProxyWorkSpaceFilter::viewInteraction(int phase)
{
    return filter->ViewInteraction(phase);
}

void ProxyWorkSpaceFilter::imageZoomed(double zoom)
{
    filter->ViewZoomed(zoom);
}

void ProxyWorkSpaceFilter::viewportMoved(const QPointF& point)
{
    filter->ViewMoved(point);
}

void ProxyWorkSpaceFilter::viewportResized(const QSize& size)
{
    filter->ViewResized(size);
}

void ProxyWorkSpaceFilter::navigatorResized()
{
    filter->NavigatorResized();
}

void ProxyWorkSpaceFilter::viewActivated()
{
    filter->ViewActivated();
}

void ProxyWorkSpaceFilter::splitTabChanged(int index)
{
    filter->SplitTabChanged(index);
}

void ProxyWorkSpaceFilter::viewDeactivated()
{
    filter->ViewDeactivated();
}

void ProxyWorkSpaceFilter::viewFlagChanged(int what, int on)
{
    filter->ViewFlagChanged(what, on != 0);
}

void ProxyWorkSpaceFilter::viewStateChanged(int what, int on)
{
    filter->ViewStateChanged(what, on != 0);
}

} // namespace Detail

WorkSpaceFilter::WorkSpaceFilter() : m_proxy(this) {}

WorkSpaceFilter::~WorkSpaceFilter() = default;

const QList<QObject*>& WorkSpaceFilter::addonWidgets() const
{
    static const QList<QObject*> none;
    return none;
}

QString WorkSpaceFilter::classInfo(const char* key) const
{
    const QMetaObject* mo = metaObject();
    const int i = mo->indexOfClassInfo(key);
    return i < 0 ? QString() : QString::fromLatin1(mo->classInfo(i).value());
}

QString WorkSpaceFilter::className() const
{
    const QMetaObject* mo = metaObject();
    return mo ? QString::fromLatin1(mo->className()) : QString();
}

QString WorkSpaceFilter::settingsName() const
{
    const QString name = className();
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QString WorkSpaceFilter::settingsGroup() const
{
    return QStringLiteral("Filters/Parameters/%1").arg(settingsName());
}

QString WorkSpaceFilter::displayName() const
{
    const QString v = classInfo("FilterName");
    if (v == QLatin1String("PhotoshopFilter"))
        return property("PhotoshopFilterName").toString();
    QString context, text;
    UndoRedoTree::SplitTitle(v, context, text, 0);
    return QCoreApplication::translate(context.toLatin1().constData(), text.toUtf8().constData());
}

QString WorkSpaceFilter::iconName() const
{
    return classInfo("FilterIcon");
}

QString WorkSpaceFilter::description() const
{
    const QString v = classInfo("FilterDescription");
    return v.isEmpty() ? QString() : QCoreApplication::translate("DocumentFilters", v.toUtf8().constData());
}

QString WorkSpaceFilter::checkApplicable(WorkSpace* workSpace) const
{
    if (!workSpace)
        return QCoreApplication::translate("DocumentFilters", "Work Space not defined");
    if (workSpace->inTransaction())
        return QCoreApplication::translate("DocumentFilters", "Work Space in transaction");
    return QString();
}

} // namespace Document
} // namespace Zelto
