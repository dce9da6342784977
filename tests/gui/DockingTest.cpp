// Docking as a person does it: a tool palette dragged out of its line dock
// by the handle becomes a floating dock; the floating dock dropped on a drop
// target docks there; the saved dock state describes the layout on screen.

#include "DockTestSupport.h"
#include "GuiTestSupport.h"

#include "gui/DockBase.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"
#include "gui/MainWindow.h"
#include "gui/ToolPalette.h"

#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"
#include "style/Style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <memory>

using namespace Zelto::GUI;
using DockTest::Palette;

namespace {

struct Window : ::testing::Test {
    ZeltoMainWindow window;
    QWidget* central = new QWidget;
    Palette* one = new Palette("one");
    Palette* two = new Palette("two");
    DockTest::Mouse mouse;

    void SetUp() override
    {
        central->setMinimumSize(200, 200);
        window.setCentralWidget(central);
        window.addToolPalette(DockArea::Left, one);
        window.addToolPalette(DockArea::Left, two);
        window.setGeometry(100, 100, 800, 600);
        GuiTest::showActive(&window);
        DockTest::settle();
    }

    LineDock* dockOf(QWidget* w) const { return qobject_cast<LineDock*>(w->parentWidget()); }
    QPoint handleOf(QWidget* w) const { return w->mapToGlobal(QPoint(w->width() / 2, Palette::HandleHeight / 2)); }
    QPoint centralPoint(int x, int y) const
    {
        return window.mapToGlobal(window.dockLayout()->centralArea().topLeft() + QPoint(x, y));
    }
    // Drags `palette` out of its line dock by the handle and returns the new floating dock.
    FloatingDock* tearOff(Palette* palette, const QPoint& to)
    {
        const QPoint start = handleOf(palette);
        mouse.press(palette, start);
        mouse.move(start + QPoint(20, 0));
        auto* floating = qobject_cast<FloatingDock*>(palette->parentWidget());
        if (floating)
            mouse.move(to);
        return floating;
    }
};

TEST_F(Window, PalettesDockedOnOneSideShareOneLineDock)
{
    ASSERT_TRUE(dockOf(one));
    EXPECT_EQ(dockOf(one), dockOf(two));
    EXPECT_EQ(window.dockLayout()->areaOf(one), DockArea::Left);
    EXPECT_EQ(window.dockLayout()->count(), 1);
    EXPECT_EQ(dockOf(one)->dockType(), DockType::Palette);
    EXPECT_TRUE(one->isVisible());
    // The line dock stands left of the central area, the palettes one above the other.
    EXPECT_LE(dockOf(one)->geometry().right(), window.dockLayout()->centralArea().left());
    EXPECT_LT(one->geometry().bottom(), two->geometry().top());
}

TEST_F(Window, DraggingAPaletteOutMakesAFloatingDockThatFollowsTheMouse)
{
    FloatingDock* floating = tearOff(two, centralPoint(300, 250));
    ASSERT_TRUE(floating);
    EXPECT_TRUE(floating->dragging());
    EXPECT_TRUE(floating->isVisible());
    EXPECT_NEAR(floating->windowOpacity(), 0.75, 0.01);
    EXPECT_EQ(dockOf(one)->count(), 1);
    // The palette moved with the cursor: its handle is still under it.
    EXPECT_TRUE(two->isOnHandle(centralPoint(300, 250)));

    // Released where no target takes it: it stays there, opaque.
    const QPoint where = floating->pos();
    mouse.release(centralPoint(300, 250));
    DockTest::settle();
    EXPECT_FALSE(floating->dragging());
    EXPECT_DOUBLE_EQ(floating->windowOpacity(), 1.0);
    EXPECT_EQ(floating->pos(), where);
    EXPECT_EQ(two->parentWidget(), floating);
    EXPECT_EQ(DockList::instance()->currentTarget(), nullptr);
}

TEST_F(Window, DroppingOnTheRightEdgeDocksThePaletteOnTheRight)
{
    const QRect c = window.dockLayout()->centralArea();
    const QPoint nearRight = centralPoint(c.width() - 20, 250);
    QPointer<FloatingDock> floating = tearOff(two, nearRight);
    ASSERT_TRUE(floating);
    // The zone is lit on the main window while the dock is over it.
    EXPECT_EQ(DockList::instance()->currentTarget(), &window);
    EXPECT_TRUE(window.overlay()->isVisible());

    mouse.release(nearRight);
    DockTest::settle();
    EXPECT_EQ(window.dockLayout()->areaOf(two), DockArea::Right);
    EXPECT_FALSE(window.overlay()->isVisible());
    // The emptied floating dock goes away with its shadow.
    EXPECT_TRUE(floating.isNull());
    EXPECT_EQ(window.dockLayout()->count(), 2);
}

TEST_F(Window, AFloatingDockDraggedByItsPaletteHandleDocksIntoALineDock)
{
    QPointer<FloatingDock> floating = tearOff(two, centralPoint(300, 250));
    ASSERT_TRUE(floating);
    mouse.release(centralPoint(300, 250));
    DockTest::settle();

    // Grab the floating dock by its palette's handle and drop it on the
    // strip below the palette left in the line dock.
    LineDock* left = dockOf(one);
    const QPoint start = handleOf(two);
    mouse.press(two, start);
    ASSERT_TRUE(floating->dragging());
    const QPoint below = one->mapToGlobal(QPoint(one->width() / 2, one->height() - 3));
    mouse.move(start + QPoint(5, 5));
    mouse.move(below);
    EXPECT_EQ(DockList::instance()->currentTarget(), left);
    mouse.release(below);
    DockTest::settle();
    EXPECT_EQ(two->parentWidget(), left);
    EXPECT_EQ(left->dockLayout()->indexOf(two), 1);
    EXPECT_TRUE(floating.isNull());
}

TEST_F(Window, SavedDockStateDescribesTheLayoutOnScreen)
{
    // Two sides in use: "one" on the left, "two" moved to the right.
    const QRect c = window.dockLayout()->centralArea();
    tearOff(two, centralPoint(c.width() - 20, 250));
    mouse.release(centralPoint(c.width() - 20, 250));
    DockTest::settle();

    ZeltoApplication* app = GuiTest::app();
    app->settingsStore()->remove(QStringLiteral("DockState"));
    {
        Zelto::SettingsGroupRW group = app->settings(QStringLiteral("DockState"));
        window.saveSettings(group);
    }
    // Read back: one entry per line dock, in the layout's order, naming its
    // side and its palettes.
    const Zelto::SettingsGroupRW saved = app->settings(QStringLiteral("DockState/ZeltoMainWindow"));
    ASSERT_EQ(saved.value("size").toInt(), window.dockLayout()->count());
    for (int i = 0; i < window.dockLayout()->count(); ++i) {
        auto* dock = qobject_cast<LineDock*>(window.dockLayout()->itemAt(i)->widget());
        ASSERT_TRUE(dock);
        const QString entry = QString::number(i + 1) + "/";
        EXPECT_EQ(saved.value(entry + "Area").toInt(), window.dockLayout()->areaOf(dock));
        EXPECT_EQ(saved.value(entry + "LineDock/SavedWidth").toInt(), dock->sizeHint().width());
        EXPECT_EQ(saved.value(entry + "LineDock/size").toInt(), dock->count());
        for (int k = 0; k < dock->count(); ++k)
            EXPECT_EQ(saved.value(entry + "LineDock/" + QString::number(k + 1) + "/ToolPalette/IdString").toString(),
                      dock->dockLayout()->itemAt(k)->widget()->objectName());
    }
    EXPECT_EQ(saved.value("1/Area").toInt() | saved.value("2/Area").toInt(), DockArea::Left | DockArea::Right);
    EXPECT_EQ(saved.value("TopLeftOffsetX").toInt(), 0);
}

// The real tool palette through the same moves: its handle (drawn by the
// skin) starts the tear-off, and each dock it lands in sets its direction.
TEST(ToolPaletteDocking, ARealPaletteTearsOffByItsHandleAndTurnsIntoARowOnTheTopEdge)
{
    std::unique_ptr<QStyle> skin{Zelto::Style::createStyle("ModernGray")};
    ZeltoMainWindow window;
    auto* central = new QWidget;
    central->setMinimumSize(200, 200);
    window.setCentralWidget(central);
    ToolPalette* palettes[2] = {new ToolPalette("Tools"), new ToolPalette("Views")};
    for (ToolPalette* palette : palettes) {
        palette->setStyle(skin.get());
        palette->addAction(QIcon(), "Pen");
        palette->addAction(QIcon(), "Eraser");
        window.addToolPalette(DockArea::Left, palette);
    }
    ToolPalette* views = palettes[1];
    window.setGeometry(100, 100, 800, 600);
    GuiTest::showActive(&window);
    DockTest::settle();
    ASSERT_TRUE(qobject_cast<LineDock*>(views->parentWidget()));
    EXPECT_EQ(views->orientation(), Qt::Vertical);
    ToolPaletteOption option;
    views->fillOption(&option);
    EXPECT_TRUE(option.showHandle);
    EXPECT_EQ(option.dockSide, DockArea::Left);

    const QRect c = window.dockLayout()->centralArea();
    const auto inCentral = [&](int x, int y) { return window.mapToGlobal(c.topLeft() + QPoint(x, y)); };
    const QPoint start = views->mapToGlobal(QPoint(views->width() / 2, 3));
    ASSERT_TRUE(views->isOnHandle(start));
    DockTest::Mouse mouse;
    mouse.press(views, start);
    // Short of the tear-off distance the palette stays docked.
    mouse.move(start + QPoint(ToolPalette::TearOffDistance - 2, 0));
    EXPECT_TRUE(qobject_cast<LineDock*>(views->parentWidget()) &&
                !qobject_cast<FloatingDock*>(views->parentWidget()));
    mouse.move(start + QPoint(ToolPalette::TearOffDistance, 0));
    QPointer<FloatingDock> floating = qobject_cast<FloatingDock*>(views->parentWidget());
    ASSERT_TRUE(floating);
    EXPECT_TRUE(floating->dragging());
    views->fillOption(&option);
    EXPECT_TRUE(option.floating);
    EXPECT_EQ(option.dockSide, 0);
    EXPECT_EQ(qobject_cast<LineDock*>(palettes[0]->parentWidget())->count(), 1);

    // Carried over the strip along the central area's top edge: the handle
    // stays under the cursor, and the drop docks the palette there as a row.
    const QPoint top = inCentral(c.width() / 2, 20);
    mouse.move(top);
    EXPECT_TRUE(views->isOnHandle(top));
    EXPECT_EQ(DockList::instance()->currentTarget(), &window);
    mouse.release(top);
    DockTest::settle();
    EXPECT_TRUE(floating.isNull());
    EXPECT_EQ(window.dockLayout()->areaOf(views), DockArea::Top);
    EXPECT_EQ(views->orientation(), Qt::Horizontal);
    views->fillOption(&option);
    EXPECT_FALSE(option.floating);
    EXPECT_EQ(option.dockSide, DockArea::Top);
    EXPECT_GT(views->width(), views->height());
}

} // namespace
