#pragma once

// A turn of the mouse wheel as the application delivers it: to the widget
// under the pointer, then to its parents while none takes it. Qt passes a
// wheel event on only when it is spontaneous, which a test cannot make, so
// the walk up is done here.

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace Zelto {
namespace Test {

// One notch over the middle of w (away from the user for a positive delta).
inline void wheelOver(QWidget* w, int delta)
{
    const QPoint centre = w->rect().center();
    QWidget* r = w->childAt(centre) ? w->childAt(centre) : w;
    QPoint p = r->mapFrom(w, centre);
    for (; r; r = r->parentWidget()) {
        QWheelEvent event(p, r->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(r, &event);
        if (event.isAccepted() || r->isWindow())
            break;
        p = r->mapToParent(p);
    }
}

} // namespace Test
} // namespace Zelto
