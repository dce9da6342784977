#pragma once

// One application object for the widget tests, with its settings in a
// temporary home, and a fake clock for the widgets' rest timers.

#include <QList>
#include <QPoint>
#include <QSignalSpy>
#include <QString>
#include <Qt>

class QObject;
class QTimer;
class QWidget;
class ZeltoApplication;

namespace GuiTest {

ZeltoApplication* app();
// Where pictures for a person go (build/artifacts).
QString artifactDir();
// One tick of a widget's own timer (QObject::startTimer), delivered now.
void tick(QObject* owner, int timerId, int count = 1);
// A single-shot QTimer's timeout, delivered now.
void fire(QTimer& timer);
// A mouse move with the given buttons held, delivered now (QTest's own
// move carries no buttons).
void drag(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons = Qt::LeftButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The first argument of every emission a spy recorded.
QList<int> ints(const QSignalSpy& spy);
QList<double> doubles(const QSignalSpy& spy);
// Shows a top-level widget and makes it the active window.
void showActive(QWidget* window);

} // namespace GuiTest
