// The pop-up: keys, closing when the user turns elsewhere (at once or after
// its short delay), the windows that may take the focus without closing it,
// and placing it on the screen.

#include "GuiTestSupport.h"

#include "gui/PopupDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Zelto::GUI;

namespace {

struct Opened {
    Opened(int mode = 0) : popup(nullptr, mode)
    {
        popup.resize(120, 80);
        popup.Activate(QPoint(100, 100));
        QApplication::setActiveWindow(&popup);
    }
    PopupDialog popup;
};

} // namespace

TEST(PopupDialog, KeysAcceptOrRejectUnlessIgnored)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int result; // -1: stays open
    } cases[] = {{Qt::Key_Escape, Qt::NoModifier, 0},       {Qt::Key_Return, Qt::NoModifier, 1},
                 {Qt::Key_Return, Qt::ShiftModifier, -1},   {Qt::Key_Enter, Qt::KeypadModifier, 1},
                 {Qt::Key_Period, Qt::ControlModifier, 1},  {Qt::Key_A, Qt::NoModifier, -1}};
    for (const Case& c : cases) {
        Opened o;
        QSignalSpy finished(&o.popup, &PopupDialog::finished);
        QTest::keyClick(&o.popup, Qt::Key(c.key), c.modifiers);
        if (c.result < 0) {
            EXPECT_EQ(finished.count(), 0) << c.key;
            EXPECT_TRUE(o.popup.isVisible());
        } else {
            EXPECT_EQ(GuiTest::ints(finished), (QList<int>{c.result})) << c.key;
            EXPECT_FALSE(o.popup.isVisible());
        }
    }

    Opened o;
    QSignalSpy rejected(&o.popup, &PopupDialog::rejected);
    o.popup.SetIgnoreKeyboard();
    QTest::keyClick(&o.popup, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 0);
    o.popup.SetEnabledKeyboard();
    QTest::keyClick(&o.popup, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    // Shown again, it starts afresh.
    o.popup.Activate(QPoint(10, 10));
    EXPECT_FALSE(o.popup.isFinished());
}

TEST(PopupDialog, TurningToNoWindowAcceptsAtOnceOrAfterTheDelay)
{
    {
        Opened o;
        QSignalSpy accepted(&o.popup, &PopupDialog::accepted);
        QApplication::setActiveWindow(nullptr);
        EXPECT_EQ(accepted.count(), 1);
    }
    Opened o;
    o.popup.setDelayedClose();
    QSignalSpy accepted(&o.popup, &PopupDialog::accepted);
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_FALSE(o.popup.isIdle());
    GuiTest::tick(&o.popup, o.popup.closeTimerId());
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(o.popup.isIdle());
}

TEST(PopupDialog, WindowsThatKeepItOpen)
{
    QWidget other;
    other.show();
    {
        Opened o;
        o.popup.setProperty("IgnoreAll", false); // any value counts
        QApplication::setActiveWindow(&other);
        EXPECT_TRUE(o.popup.isVisible());
    }
    {
        Opened o;
        o.popup.setProperty("IgnoreWidget", QVariant::fromValue<QObject*>(&other));
        QApplication::setActiveWindow(&other);
        EXPECT_TRUE(o.popup.isVisible());
        QCoreApplication::processEvents(); // the queued re-activation
        EXPECT_EQ(QApplication::activeWindow(), &o.popup);
    }
    {
        Opened o;
        QWidget child(&o.popup, Qt::Tool);
        child.show();
        QApplication::setActiveWindow(&child);
        EXPECT_TRUE(o.popup.isVisible());
    }
    Opened o;
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(o.popup.isVisible());
    EXPECT_EQ(o.popup.result(), 1);
}

TEST(PopupDialog, AChildPopupClosingMakesItsParentCheckToo)
{
    QWidget other;
    other.show();
    Opened outer;
    PopupDialog inner(&outer.popup);
    inner.resize(50, 50);
    inner.Activate(QPoint(150, 150));
    QApplication::setActiveWindow(&inner);
    EXPECT_TRUE(outer.popup.isVisible());
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(inner.isVisible());
    EXPECT_FALSE(outer.popup.isVisible());
}

TEST(PopupDialog, FitRectStaysTwoPixelsInsideTheScreen)
{
    QWidget content;
    content.setFixedSize(100, 60);
    const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect corner = PopupDialog::fitRect(s.bottomRight(), &content);
    EXPECT_EQ(corner.size(), QSize(100, 60));
    EXPECT_EQ(corner.right(), s.right() - 2);
    EXPECT_EQ(corner.bottom(), s.bottom() - 2);
    const QRect origin = PopupDialog::fitRect(s.topLeft() - QPoint(50, 50), &content);
    EXPECT_EQ(origin.topLeft(), s.topLeft() + QPoint(2, 2));
    EXPECT_FALSE(PopupDialog::fitRect(QPoint(), nullptr).isValid());
}

TEST(PopupDialog, DraggableMovesWithTheMouse)
{
    Opened o(1);
    const QPoint start = o.popup.pos();
    QTest::mousePress(&o.popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    GuiTest::drag(&o.popup, QPoint(30, 25));
    EXPECT_EQ(o.popup.pos(), start + QPoint(20, 15));
    QTest::mouseRelease(&o.popup, Qt::LeftButton, Qt::NoModifier, QPoint(30, 25));
}
