// Floating docks: resizing by the edges, size adjustment, the parent's window
// state, corner holding, the shadow window and its blur.

#include "DockTestSupport.h"
#include "GuiTestSupport.h"

#include "gui/FloatingDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"
#include "gui/MainWindow.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>

using namespace Zelto::GUI;
using DockTest::Palette;

namespace {

// A floating dock of one palette, shown at (300, 200).
struct Floating : ::testing::Test {
    QWidget owner;
    FloatingDock* dock = nullptr;
    Palette* palette = new Palette("p", QSize(60, 120), QSize(30, 60));
    DockTest::Mouse mouse;

    void SetUp() override
    {
        owner.setGeometry(0, 0, 50, 50);
        dock = new FloatingDock(&owner);
        dock->addWidget(palette);
        dock->setGeometry(300, 200, 100, 150);
        dock->setMinimumSize(50, 80);
        dock->setMaximumSize(160, 400);
        GuiTest::showActive(dock);
        DockTest::settle();
        dock->setGeometry(300, 200, 100, 150);
    }
};

TEST_F(Floating, EdgeZonesOfADockOfPalettes)
{
    // A dock of tool palettes resizes by its edges like any floating dock.
    ASSERT_EQ(dock->dockType() & DockType::Palette, DockType::Palette);
    const QMargins m = dock->contentsMargins();
    struct Case {
        QPoint p;
        int edges;
    };
    const Case cases[] = {
        {{0, 0}, 3},        {{5, 5}, 3},          {{99, 0}, 6},          {{0, 149}, 9},
        {{99, 149}, 12},    {{m.left() + 3, 75}, 1}, {{m.left() + 4, 75}, 0}, {{98, 75}, 4},
        {{97, 75}, 0},      {{50, m.top() + 3}, 2}, {{50, 149 - m.bottom() - 3}, 8},
        {{50, 75}, 0},      {{100, 75}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dock->hitEdges(c.p), c.edges) << c.p.x() << "," << c.p.y();
}

TEST_F(Floating, AFixedWidthDockHasOnlyTopAndBottomZones)
{
    dock->setFixedWidth(100);
    EXPECT_EQ(dock->hitEdges(QPoint(0, 0)), 2);
    EXPECT_EQ(dock->hitEdges(QPoint(99, 75)), 0);
    EXPECT_EQ(dock->hitEdges(QPoint(0, 75)), 0);
    EXPECT_EQ(dock->hitEdges(QPoint(50, 149)), 8);
}

TEST_F(Floating, EdgeCursorsFollowTheZones)
{
    struct Case {
        int mask;
        Qt::CursorShape shape;
    };
    for (const Case& c : {Case{3, Qt::SizeFDiagCursor}, Case{12, Qt::SizeFDiagCursor}, Case{6, Qt::SizeBDiagCursor},
                          Case{9, Qt::SizeBDiagCursor}, Case{2, Qt::SizeVerCursor}, Case{4, Qt::SizeHorCursor}}) {
        EXPECT_TRUE(dock->setEdgeCursor(c.mask));
        EXPECT_EQ(dock->cursor().shape(), c.shape) << c.mask;
        EXPECT_FALSE(dock->setEdgeCursor(c.mask)) << "unchanged";
    }
    EXPECT_FALSE(dock->setEdgeCursor(0));
    EXPECT_EQ(dock->cursorEdges(), 0);
}

TEST_F(Floating, DraggingTheLeftEdgePastTheMaximumStopsThereWithTheRightEdgeKept)
{
    palette->setMaximumWidth(150);
    DockTest::settle();
    const int maxWidth = dock->maximumWidth();
    const int width = dock->width();
    const int right = dock->geometry().right();
    ASSERT_LT(width + 20, maxWidth);
    const QPoint start = dock->mapToGlobal(QPoint(1, dock->height() / 2));
    mouse.press(dock, start);
    ASSERT_EQ(dock->resizeEdges(), 1);
    mouse.move(start - QPoint(20, 0));
    EXPECT_EQ(dock->width(), width + 20);
    EXPECT_EQ(dock->geometry().right(), right);
    mouse.move(start - QPoint(300, 0));
    EXPECT_EQ(dock->width(), maxWidth);
    EXPECT_EQ(dock->geometry().right(), right);
    // The cursor was put back onto the left edge that stopped.
    EXPECT_EQ(QCursor::pos().x(), start.x() - (maxWidth - width));
    mouse.release(start - QPoint(300, 0));
    EXPECT_EQ(dock->resizeEdges(), 0);
}

TEST(FloatingDockPanel, DraggingTheBottomEdgeGivesThePanelTheNewHeight)
{
    // A plain panel keeps the size it is given, so the new height stays.
    QWidget owner;
    auto* dock = new FloatingDock(&owner);
    auto* panel = new QWidget;
    panel->setMinimumSize(30, 60);
    panel->resize(80, 120);
    dock->addWidget(panel);
    dock->setGeometry(300, 200, 80, 120);
    GuiTest::showActive(dock);
    DockTest::settle();
    const int height = dock->height();
    const QPoint start = dock->mapToGlobal(QPoint(dock->width() / 2, height - 1));
    DockTest::Mouse mouse;
    mouse.press(dock, start);
    ASSERT_EQ(dock->resizeEdges(), 8);
    mouse.move(start + QPoint(0, 30));
    mouse.release(start + QPoint(0, 30));
    DockTest::settle();
    EXPECT_EQ(dock->height(), height + 30);
    EXPECT_EQ(panel->height(), height + 30 - dock->contentsMargins().top() - dock->contentsMargins().bottom());
}

TEST_F(Floating, AdjustSizeFollowsThePalettesUpToNineTenthsOfTheScreen)
{
    palette->setMaximumHeight(5000);
    palette->setHint(QSize(60, 3000));
    dock->dockLayout()->invalidate();
    dock->adjustSize();
    const int screen = QGuiApplication::screenAt(dock->pos())->geometry().height();
    EXPECT_EQ(dock->height(), screen * 9 / 10);
    palette->setHint(QSize(60, 120));
    dock->dockLayout()->invalidate();
    dock->adjustSize();
    const QMargins m = dock->contentsMargins();
    EXPECT_EQ(dock->height(), 120 + m.top() + m.bottom());
}

TEST_F(Floating, AContextMenuEventGoesToTheShadowWindow)
{
    struct Catcher : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            seen += e->type() == QEvent::ContextMenu;
            return false;
        }
    } catcher;
    dock->shadow()->installEventFilter(&catcher);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5));
    QCoreApplication::sendEvent(dock, &menu);
    EXPECT_EQ(catcher.seen, 1);
}

TEST_F(Floating, TheShadowFollowsTheDockAndGoesWithIt)
{
    ShadowWidget* shadow = dock->shadow();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->contentsMargins(), QMargins(4, 4, 10, 10));
    EXPECT_EQ(shadow->geometry(), QRect(QPoint(296, 196), QPoint(300 + 99 + 10, 200 + 149 + 10)));
    dock->move(320, 210);
    EXPECT_EQ(shadow->geometry().topLeft(), QPoint(316, 206));

    QPointer<ShadowWidget> watch = shadow;
    auto holder = makeCornerHolder(dock, DockArea::TopRight);
    std::weak_ptr<CornerHolder> weak = holder;
    holder.reset();
    EXPECT_FALSE(makeCornerHolder(dock, DockArea::Left));
    EXPECT_FALSE(weak.expired()) << "a refused area keeps the old holder";
    delete dock;
    EXPECT_TRUE(weak.expired());
    DockTest::settle();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(Floating, APaletteTornOutOfAFloatingDockOutlivesThatDock)
{
    // Tearing out the only palette empties the dock, which then goes.
    QPointer<FloatingDock> old = dock;
    QPointer<Palette> torn = palette;
    FloatingDock* second = FloatingDock::tearOff(palette, QPoint(600, 300), QRect(580, 290, 60, 120));
    ASSERT_TRUE(second);
    QPointer<FloatingDock> watchSecond = second;
    ASSERT_TRUE(second->shadow());
    EXPECT_EQ(second->shadow()->parentWidget(), &owner) << "the window, not the old dock's shadow";
    QTest::mouseRelease(second->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    DockTest::settle();
    EXPECT_TRUE(old.isNull());
    ASSERT_FALSE(watchSecond.isNull());
    ASSERT_FALSE(torn.isNull());
    EXPECT_EQ(torn->parentWidget(), second);
    EXPECT_TRUE(second->isVisible());
}

TEST(FloatingDockWindowState, MinimisingTheMainWindowHidesItsFloatingDocks)
{
    ZeltoMainWindow window;
    window.setCentralWidget(new QWidget);
    window.setGeometry(100, 100, 400, 300);
    GuiTest::showActive(&window);
    auto* full = new FloatingDock(&window);
    full->addWidget(new Palette("p"));
    full->show();
    auto* empty = new FloatingDock(&window);
    empty->addWidget(new QWidget);
    empty->dockLayout()->itemAt(0)->widget()->hide();
    DockTest::settle();

    emit window.myStateChanged(Qt::WindowMinimized);
    EXPECT_FALSE(full->isVisible());
    EXPECT_FALSE(full->shadow()->isVisible());
    emit window.myStateChanged(Qt::WindowNoState);
    EXPECT_TRUE(full->isVisible());
    EXPECT_FALSE(empty->isVisible());
}

TEST(FloatingDockCorner, AHeldDockKeepsItsRightColumnOnTheCentralAreasRightEdge)
{
    ZeltoMainWindow window;
    window.setCentralWidget(new QWidget);
    window.setGeometry(100, 100, 500, 300);
    GuiTest::showActive(&window);
    auto* dock = new FloatingDock(&window);
    dock->addWidget(new Palette("p"));
    dock->setGeometry(150, 150, 60, 120);
    dock->show();
    DockTest::settle();
    window.setTopRightCorner(dock);
    ASSERT_TRUE(window.topRightHolder());
    window.move(130, 110);
    DockTest::settle();
    const QRect c = window.dockLayout()->centralArea();
    EXPECT_EQ(dock->frameGeometry().right(), window.mapToGlobal(QPoint(c.right(), c.top())).x());
    EXPECT_EQ(dock->frameGeometry().top(), window.mapToGlobal(c.topLeft()).y());
}

TEST(ShadowBlur, ASpotSpreadsToBothSides)
{
    QImage image(32, 16, QImage::Format_Alpha8);
    image.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 12; x < 20; ++x)
            image.scanLine(y)[x] = 96;
    QImage blurred = image.copy();
    blurAlpha(blurred, 4);
    const uchar* row = blurred.scanLine(8);
    EXPECT_GT(row[10], 0) << "the shadow spreads beyond the spot";
    EXPECT_LT(row[16], 96);
    EXPECT_GT(row[16], row[12]);
    // Left and right of the spot the row falls off alike.
    EXPECT_NEAR(row[12], row[19], 2);
    // A blank image stays blank.
    QImage blank(8, 8, QImage::Format_Alpha8);
    blank.fill(Qt::transparent);
    blurAlpha(blank, 4);
    EXPECT_EQ(blank.pixelColor(4, 4).alpha(), 0);
}

} // namespace
