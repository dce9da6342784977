// The dock layouts and the drop-target registry: rings of the main window,
// panels of a line dock, drop zones, separators and the choice of target.

#include "DockTestSupport.h"
#include "GuiTestSupport.h"

#include "gui/DockBase.h"
#include "gui/GuiStyle.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"
#include "gui/MainWindow.h"

#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWindow>

using namespace Zelto::GUI;
using DockTest::Palette;

namespace {

// The sides of each ring as letters, outermost ring first: "L.", "LR", "T.".
QStringList rings(const MainDockLayout& layout)
{
    QStringList out;
    const auto& l = layout.dockRing(DockArea::Left);
    for (int k = 0; k < l.size(); ++k) {
        QString ring;
        for (int side : {DockArea::Left, DockArea::Right, DockArea::Top, DockArea::Bottom})
            if (layout.dockRing(side)[k])
                ring += "LRTB"[MainDockLayout::sideIndex(side)];
        out << ring;
    }
    return out;
}

TEST(MainDockLayoutRings, InsertionFollowsTheRingRules)
{
    struct Case {
        const char* name;
        QList<QPair<int, int>> inserts; // (ring, side)
        QStringList expected;
    };
    const Case cases[] = {
        {"first dock makes ring 0", {{-1, DockArea::Left}}, {"L"}},
        {"appended right joins the last ring's left", {{-1, DockArea::Left}, {-1, DockArea::Right}}, {"LR"}},
        {"appended top opens a new ring", {{-1, DockArea::Left}, {-1, DockArea::Top}}, {"L", "T"}},
        {"top at ring 0 pushes the left dock inward", {{-1, DockArea::Left}, {0, DockArea::Top}}, {"T", "L"}},
        {"a second left opens a new ring", {{-1, DockArea::Left}, {-1, DockArea::Left}}, {"L", "L"}},
        {"free slot at ring k is filled", {{-1, DockArea::Left}, {0, DockArea::Right}}, {"LR"}},
        {"a bad side inserts nothing", {{-1, 3}}, {}},
    };
    for (const Case& c : cases) {
        ZeltoMainWindow window;
        for (const auto& insert : c.inserts)
            window.dockLayout()->insertLineDock(insert.first, insert.second, new LineDock(insert.second));
        EXPECT_EQ(rings(*window.dockLayout()), c.expected) << c.name;
    }
}

TEST(MainDockLayoutRings, TakingAnItemRemovesAnEmptiedRingOnly)
{
    ZeltoMainWindow window;
    MainDockLayout* layout = window.dockLayout();
    auto* left = new LineDock(DockArea::Left);
    auto* right = new LineDock(DockArea::Right);
    auto* top = new LineDock(DockArea::Top);
    layout->insertLineDock(-1, DockArea::Left, left);
    layout->insertLineDock(-1, DockArea::Right, right);
    layout->insertLineDock(-1, DockArea::Top, top);
    ASSERT_EQ(rings(*layout), (QStringList{"LR", "T"}));
    // Items enumerate ring by ring, top before left before right.
    EXPECT_EQ(layout->itemAt(0)->widget(), left);
    EXPECT_EQ(layout->itemAt(1)->widget(), right);
    EXPECT_EQ(layout->itemAt(2)->widget(), top);
    EXPECT_EQ(layout->itemAt(3), nullptr);

    layout->removeDock(left);
    EXPECT_EQ(rings(*layout), (QStringList{"R", "T"}));
    delete layout->takeAt(1);
    EXPECT_EQ(rings(*layout), (QStringList{"R"}));
    EXPECT_EQ(layout->areaOf(right), DockArea::Right);
    EXPECT_EQ(layout->areaOf(top), 0);
}

// A window with a central widget and one resizable line dock on the left.
struct Separators : ::testing::Test {
    ZeltoMainWindow window;
    QWidget* central = new QWidget;
    Palette* palette = new Palette("p", QSize(60, 100), QSize(30, 60));
    LineDock* dock = nullptr;
    DockTest::Mouse mouse;

    void SetUp() override
    {
        central->setMinimumSize(200, 100);
        window.setCentralWidget(central);
        window.addToolPalette(DockArea::Left, palette);
        window.setGeometry(100, 100, 400, 300);
        GuiTest::showActive(&window);
        DockTest::settle();
        dock = qobject_cast<LineDock*>(palette->parentWidget());
        palette->setMaximumWidth(200);
        window.dockLayout()->activate();
        window.dockLayout()->setGeometry(window.rect());
    }
    QRect separator() const { return window.dockLayout()->separators(DockArea::Left).value(0); }
    QPoint onSeparator(int dx = 0) const
    {
        const QRect s = separator();
        return window.mapToGlobal(QPoint(s.center().x() + dx, s.center().y()));
    }
};

TEST_F(Separators, AResizableDockRecordsASeparatorWithAHitZoneWidenedByTwo)
{
    ASSERT_TRUE(dock);
    const QRect s = separator();
    ASSERT_FALSE(s.isNull());
    EXPECT_EQ(s.left(), dock->geometry().right() + 1);
    MainDockLayout* layout = window.dockLayout();
    EXPECT_EQ(layout->separatorAt(window.mapToGlobal(QPoint(s.left() - 2, s.center().y()))), DockArea::Left);
    EXPECT_EQ(layout->separatorAt(window.mapToGlobal(QPoint(s.right() + 2, s.center().y()))), DockArea::Left);
    EXPECT_EQ(layout->separatorAt(window.mapToGlobal(QPoint(s.left() - 3, s.center().y()))), 0);
    EXPECT_EQ(layout->separatorAt(window.mapToGlobal(QPoint(s.right() + 3, s.center().y()))), 0);
}

TEST_F(Separators, SmallMotionsAccumulateUntilTheyPassTheThreshold)
{
    const int width = dock->width();
    const QPoint start = onSeparator();
    mouse.press(&window, start);
    ASSERT_TRUE(window.dockLayout()->dragging);
    mouse.move(start + QPoint(2, 0));
    DockTest::settle();
    EXPECT_EQ(dock->width(), width);
    mouse.move(start + QPoint(3, 0));
    DockTest::settle();
    EXPECT_EQ(dock->width(), width);
    mouse.move(start + QPoint(5, 0));
    DockTest::settle();
    EXPECT_EQ(dock->width(), width + 5);
    mouse.release(start + QPoint(5, 0));
    DockTest::settle();
    EXPECT_FALSE(window.dockLayout()->dragging);
    EXPECT_EQ(dock->width(), width + 5);
}

TEST_F(Separators, AMoveBeyondTheCentralSlackIsRefusedWhole)
{
    const int slack = window.dockLayout()->centralArea().width() - central->minimumWidth();
    window.dockLayout()->dragSide = DockArea::Left;
    window.dockLayout()->dragRing = 0;
    const int width = dock->width();
    EXPECT_FALSE(window.dockLayout()->moveSeparator(slack + 1, 0, 3));
    EXPECT_EQ(dock->width(), width);
    EXPECT_FALSE(window.dockLayout()->moveSeparator(-(width - 30) - 1, 0, 3)) << "below the minimum width";
}

TEST_F(Separators, APressBesideEverySeparatorIsIgnored)
{
    const QRect s = separator();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(s.right() + 3, s.center().y()),
                      window.mapToGlobal(QPoint(s.right() + 3, s.center().y())), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_FALSE(press.isAccepted());
    EXPECT_FALSE(window.dockLayout()->dragging);
}

TEST_F(Separators, HoverOverASeparatorShowsTheSplitCursor)
{
    const QPoint local = window.mapFromGlobal(onSeparator());
    QHoverEvent enter(QEvent::HoverMove, local, QPoint(0, 0));
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_EQ(window.cursor().shape(), Qt::SplitHCursor);
    QHoverEvent away(QEvent::HoverMove, local + QPoint(30, 0), local);
    QCoreApplication::sendEvent(&window, &away);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(MainWindowSettings, NoDocksWritesTheOffsetsAndSizeZero)
{
    ZeltoMainWindow window;
    ZeltoApplication* app = GuiTest::app();
    app->settingsStore()->remove(QStringLiteral("Empty"));
    {
        Zelto::SettingsGroupRW group = app->settings(QStringLiteral("Empty"));
        window.saveSettings(group);
    }
    const Zelto::SettingsGroupRW saved = app->settings(QStringLiteral("Empty"));
    EXPECT_EQ(saved.allKeys().size(), 5);
    EXPECT_EQ(saved.value("ZeltoMainWindow/size").toInt(), 0);
    EXPECT_TRUE(saved.contains("ZeltoMainWindow/TopRightOffsetY"));
}

// A floating dock shown over a main window, not dragged.
struct DropZones : ::testing::Test {
    ZeltoMainWindow window;
    QWidget* central = new QWidget;
    FloatingDock* floating = nullptr;
    Palette* palette = new Palette("f", QSize(40, 100), QSize(30, 60));

    void SetUp() override
    {
        central->setMinimumSize(200, 200);
        window.setCentralWidget(central);
        window.setGeometry(100, 100, 600, 400);
        GuiTest::showActive(&window);
        floating = new FloatingDock(&window);
        floating->addWidget(palette);
        floating->setGeometry(0, 0, 40, 100);
        floating->show();
        DockTest::settle();
    }
    QRect central_() const { return window.dockLayout()->centralArea(); }
    PDockOptions at(const QPoint& local, int areas = DockArea::Floating)
    {
        return window.dockOptionsAt(window.mapToGlobal(local), areas, floating);
    }
};

TEST_F(DropZones, TheTopLeftCornerIsOfferedOnlyWhileItIsFree)
{
    const QPoint corner = window.mapToGlobal(central_().topLeft());
    floating->move(corner + QPoint(127, 5));
    auto options = std::dynamic_pointer_cast<ZeltoMainWindow::Options>(at(central_().topLeft() + QPoint(130, 10)));
    ASSERT_TRUE(options);
    EXPECT_EQ(options->area, DockArea::TopLeft);
    EXPECT_EQ(options->rect, QRect(central_().topLeft(), QSize(128, 128)));

    floating->move(corner + QPoint(128, 5));
    options = std::dynamic_pointer_cast<ZeltoMainWindow::Options>(at(central_().topLeft() + QPoint(130, 10)));
    EXPECT_TRUE(!options || options->area != DockArea::TopLeft);

    // Held there, the corner is taken; dragging the dock over the window frees it.
    floating->move(corner);
    window.takeDock(floating, at(central_().topLeft() + QPoint(5, 5)));
    ASSERT_TRUE(window.topLeftHolder());
    EXPECT_EQ(floating->cornerHolder()->area, DockArea::TopLeft);
    at(central_().center());
    EXPECT_FALSE(window.topLeftHolder());
    EXPECT_EQ(floating->cornerHolder()->area, DockArea::Floating);
}

TEST_F(DropZones, ASideStripIsRefusedWhenTheCentralWidgetWouldNotFit)
{
    const QPoint nearLeft = central_().topLeft() + QPoint(10, 150);
    floating->move(window.mapToGlobal(central_().center()));
    auto options = std::dynamic_pointer_cast<ZeltoMainWindow::Options>(at(nearLeft));
    ASSERT_TRUE(options);
    EXPECT_EQ(options->area, DockArea::Left);
    EXPECT_EQ(options->rect.width(), 50);

    central->setMinimumWidth(central_().width() - 29);
    EXPECT_FALSE(at(nearLeft));
    // Not an allowed area: nothing either.
    central->setMinimumWidth(100);
    EXPECT_TRUE(at(nearLeft));
    EXPECT_FALSE(at(nearLeft, DockArea::Right));
}

TEST(LineDockZones, ZonesCoverTheEdgesBetweenAndAfterPanels)
{
    LineDock dock(DockArea::Left);
    auto* a = new Palette("a");
    auto* b = new Palette("b");
    dock.addWidget(a);
    dock.addWidget(b);
    dock.setGeometry(50, 50, 40, 300);
    dock.show();
    DockTest::settle();
    a->setGeometry(0, 0, 40, 100);
    b->setGeometry(0, 104, 40, 100);

    struct Case {
        int y;
        QRect rect;
        int index;
    };
    const Case cases[] = {
        {0, QRect(QPoint(0, 0), QPoint(39, 11)), 0},
        {11, QRect(QPoint(0, 0), QPoint(39, 11)), 0},
        {90, QRect(QPoint(0, 90), QPoint(39, 115)), 1},
        {115, QRect(QPoint(0, 90), QPoint(39, 115)), 1},
        {194, QRect(QPoint(0, 194), QPoint(39, 205)), -1},
        {205, QRect(QPoint(0, 194), QPoint(39, 205)), -1},
    };
    for (const Case& c : cases) {
        auto options = std::dynamic_pointer_cast<LineDock::Options>(dock.dockOptionsAt(dock.mapToGlobal(QPoint(5, c.y)), 0, nullptr));
        ASSERT_TRUE(options) << c.y;
        EXPECT_EQ(options->rect, c.rect) << c.y;
        EXPECT_EQ(options->index, c.index) << c.y;
        EXPECT_EQ(options->area, DockArea::Left);
    }
    for (int y : {50, 12, 89, 116, 206})
        EXPECT_FALSE(dock.dockOptionsAt(dock.mapToGlobal(QPoint(5, y)), 0, nullptr)) << y;
}

// The skin's split cursors, as a loader that names what it was asked for.
QStringList g_cursorsAsked;
QCursor namedCursor(const char* name, int hotX, int hotY, const QSize& size)
{
    g_cursorsAsked << QString::fromLatin1(name);
    EXPECT_EQ(QPoint(hotX, hotY), QPoint(-1, -1));
    EXPECT_EQ(size, QSize(-1, -1));
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    return QCursor(picture, hotX, hotY);
}

TEST(LineDockSplitCursor, HoverOverASplitterShowsTheSkinsCursorForTheLine)
{
    struct Case {
        int area;
        const char* cursor;
        Qt::CursorShape fallback;
    };
    for (const Case c : {Case{DockArea::Left, "split_ver_cursor.svg", Qt::SplitVCursor},
                         Case{DockArea::Top, "split_hor_cursor.svg", Qt::SplitHCursor}}) {
        for (bool skin : {true, false}) {
            SkinSeams seams;
            seams.cursor = skin ? &namedCursor : nullptr;
            setSkinSeams(seams);
            g_cursorsAsked.clear();
            LineDock dock(c.area);
            dock.addWidget(new Palette("a", QSize(40, 100), QSize(30, 60)));
            dock.addWidget(new Palette("b", QSize(40, 100), QSize(30, 60)));
            dock.setGeometry(50, 50, c.area == DockArea::Left ? 40 : 300, c.area == DockArea::Left ? 300 : 40);
            dock.show();
            DockTest::settle();
            dock.dockLayout()->setGeometry(dock.rect());
            ASSERT_FALSE(dock.dockLayout()->separators().isEmpty()) << c.cursor;
            const QPoint on = dock.dockLayout()->separators().first().center();
            QHoverEvent hover(QEvent::HoverMove, on, on);
            QCoreApplication::sendEvent(&dock, &hover);
            if (skin) {
                EXPECT_EQ(g_cursorsAsked, QStringList{c.cursor});
                EXPECT_EQ(dock.cursor().shape(), Qt::BitmapCursor) << c.cursor;
            } else {
                EXPECT_EQ(dock.cursor().shape(), c.fallback) << "a foreign style keeps Qt's split cursor";
            }
            QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), on);
            QCoreApplication::sendEvent(&dock, &leave);
            EXPECT_EQ(dock.cursor().shape(), Qt::ArrowCursor);
        }
    }
    setSkinSeams({});
}

TEST(LineDockTakeDock, PanelsOfAFloatingDockArriveInOrderAtTheZone)
{
    LineDock dock(DockArea::Left);
    dock.addWidget(new Palette("a"));
    dock.addWidget(new Palette("b"));
    QPointer<FloatingDock> floating = new FloatingDock(nullptr);
    for (const char* id : {"x", "y", "z"})
        floating->addWidget(new Palette(id));
    auto options = std::make_shared<LineDock::Options>();
    options->index = 1;
    dock.takeDock(floating, options);
    QStringList order;
    for (int i = 0; i < dock.count(); ++i)
        order << dock.dockLayout()->itemAt(i)->widget()->objectName();
    EXPECT_EQ(order, (QStringList{"a", "x", "y", "z", "b"}));
    DockTest::settle();
    EXPECT_TRUE(floating.isNull());
}

TEST(LineDockSettings, ElementsFollowTheItemIndices)
{
    LineDock dock(DockArea::Left);
    dock.addWidget(new QWidget);
    dock.addWidget(new Palette("p1"));
    dock.addWidget(new QWidget);
    dock.addWidget(new Palette("p3"));
    ZeltoApplication* app = GuiTest::app();
    app->settingsStore()->remove(QStringLiteral("Line"));
    {
        Zelto::SettingsGroupRW group = app->settings(QStringLiteral("Line"));
        dock.saveSettings(group);
    }
    const Zelto::SettingsGroupRW saved = app->settings(QStringLiteral("Line/LineDock"));
    EXPECT_EQ(saved.value("size").toInt(), 4);
    EXPECT_FALSE(saved.contains("1/ToolPalette/IdString"));
    EXPECT_EQ(saved.value("2/ToolPalette/IdString").toString(), "p1");
    EXPECT_FALSE(saved.contains("3/ToolPalette/IdString"));
    EXPECT_EQ(saved.value("4/ToolPalette/IdString").toString(), "p3");
    EXPECT_TRUE(saved.contains("SavedWidth"));
}

TEST(LineDockLayoutSizes, PalettesStandInLineAndTurnWithTheDock)
{
    LineDock dock(DockArea::Left);
    for (const char* id : {"a", "b", "c"})
        dock.addWidget(new Palette(id, QSize(40, 100), QSize(30, 200)));
    LineDockLayout* layout = dock.dockLayout();
    const int gap = layout->spacing();
    // Turned on its side, each palette counts with its minimum height as length.
    EXPECT_EQ(layout->minimumSizeFor(Qt::Horizontal), QSize(3 * 200 + 2 * gap, 30));
    EXPECT_EQ(layout->minimumSizeFor(Qt::Vertical).width(), 30);
}

TEST(LineDockLayoutGeometry, ThreeFittingPalettesFollowOneAnother)
{
    LineDock dock(DockArea::Left);
    QList<Palette*> palettes;
    for (const char* id : {"a", "b", "c"}) {
        palettes << new Palette(id, QSize(40, 80), QSize(40, 80));
        palettes.last()->setMaximumSize(40, 80);
        dock.addWidget(palettes.last());
    }
    dock.setGeometry(0, 0, 40, 400);
    dock.show();
    DockTest::settle();
    LineDockLayout* layout = dock.dockLayout();
    layout->setGeometry(QRect(0, 0, 40, 400));
    EXPECT_EQ(palettes[0]->geometry().top(), 0);
    EXPECT_EQ(palettes[1]->geometry().top(), 80 + layout->spacing());
    EXPECT_EQ(palettes[2]->geometry().top(), 160 + 2 * layout->spacing());
    EXPECT_TRUE(layout->separators().isEmpty()) << "fixed palettes are not resizable";
    EXPECT_FALSE(layout->scrollBar()->isVisible());
    ASSERT_LT(layout->overflow(), 0);
    // Spare room does not raise the line's minimum, so the window can shrink again.
    EXPECT_EQ(layout->minimumSize().height(), 3 * 80 + 2 * layout->spacing());
}

TEST(LineDockLayoutGeometry, OnlyTheLastGrowablePanelTakesTheSpareLength)
{
    LineDock dock(DockArea::Left);
    auto* fixed = new Palette("fixed", QSize(40, 80), QSize(40, 80));
    fixed->setMaximumSize(40, 80);
    auto* grows = new Palette("grows", QSize(40, 80), QSize(40, 60));
    grows->setMaximumSize(40, 150);
    grows->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    dock.addWidget(grows);
    dock.addWidget(fixed);
    auto* last = new Palette("last", QSize(40, 80), QSize(40, 60));
    last->setMaximumSize(40, 120);
    last->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    dock.addWidget(last);
    dock.setGeometry(0, 0, 40, 500);
    dock.show();
    DockTest::settle();
    dock.dockLayout()->setGeometry(QRect(0, 0, 40, 500));
    EXPECT_EQ(grows->height(), 80);
    EXPECT_EQ(fixed->height(), 80);
    EXPECT_EQ(last->height(), 120) << "the last growable panel takes the spare length up to its maximum";
}

TEST(LineDockLayoutLifecycle, TakingTheLastItemDeletesTheDockOnTheNextTurn)
{
    QPointer<LineDock> dock = new LineDock(DockArea::Left);
    auto* palette = new Palette("only");
    dock->addWidget(palette);
    dock->show();
    DockTest::settle();
    EXPECT_EQ(dock->takeAt(5), nullptr);
    QWidget* taken = dock->takeAt(0);
    EXPECT_EQ(taken, palette);
    EXPECT_EQ(palette->parentWidget(), nullptr);
    ASSERT_FALSE(dock.isNull());
    dock->dockLayout()->sizeHint();
    EXPECT_FALSE(dock->isVisible());
    DockTest::settle();
    EXPECT_TRUE(dock.isNull());
    delete palette;
}

// Docks for the target search: registered in order, all accepting palettes.
struct Targets : ::testing::Test {
    ZeltoMainWindow window;
    LineDock* line = nullptr;
    FloatingDock* first = nullptr;
    FloatingDock* second = nullptr;

    void SetUp() override
    {
        window.setCentralWidget(new QWidget);
        window.addToolPalette(DockArea::Left, new Palette("line"));
        window.setGeometry(100, 100, 600, 400);
        GuiTest::showActive(&window);
        DockTest::settle();
        line = qobject_cast<LineDock*>(window.findChild<Palette*>("line")->parentWidget());
        first = makeFloating("first");
        second = makeFloating("second");
    }
    FloatingDock* makeFloating(const char* id)
    {
        auto* f = new FloatingDock(&window);
        f->addWidget(new Palette(id));
        f->setGeometry(400, 200, 40, 200);
        f->show();
        DockTest::settle();
        return f;
    }
    QPoint overLine() const { return line->mapToGlobal(QPoint(5, 3)); }
};

TEST_F(Targets, ALineDockInsideTheMainWindowWinsOverIt)
{
    auto target = DockList::instance()->findTarget(overLine(), nullptr, DockType::Palette, DockArea::All);
    EXPECT_EQ(target.first, line);
}

TEST_F(Targets, NothingAcceptsAMismatchedTypeOrArea)
{
    EXPECT_EQ(DockList::instance()->findTarget(overLine(), nullptr, 1, DockArea::All).first, nullptr);
    EXPECT_EQ(DockList::instance()->findTarget(overLine(), nullptr, DockType::Palette, 0).first, nullptr);
    // Releasing without a zone changes nothing.
    emit first->takeMe();
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(line->count(), 1);
}

TEST_F(Targets, OverlappingFloatingDocksGoByRegistrationUntilActivated)
{
    const QPoint over(420, 203);
    EXPECT_EQ(DockList::instance()->findTarget(over, nullptr, DockType::Palette, DockArea::All).first, first);
    // A floating dock is never its own target.
    EXPECT_EQ(DockList::instance()->findTarget(over, first, DockType::Palette, DockArea::All).first, second);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(first, &activate);
    EXPECT_EQ(DockList::instance()->findTarget(over, nullptr, DockType::Palette, DockArea::All).first, second);
}

TEST_F(Targets, AMinimisedDockIsNeverATarget)
{
    first->setWindowState(Qt::WindowMinimized);
    EXPECT_NE(DockList::instance()->findTarget(QPoint(420, 203), nullptr, DockType::Palette, DockArea::All).first, first);
}

TEST_F(Targets, ATargetDestroyedWhileLitLeavesNoZone)
{
    QMetaObject::invokeMethod(DockList::instance(), "updateDockZone", Q_ARG(QPoint, QPoint(420, 203)),
                              Q_ARG(int, DockType::Palette), Q_ARG(int, DockArea::All));
    ASSERT_EQ(DockList::instance()->currentTarget(), first);
    EXPECT_TRUE(first->overlay()->isVisible());
    delete first;
    EXPECT_EQ(DockList::instance()->currentTarget(), nullptr);
    EXPECT_FALSE(DockList::instance()->docks().contains(static_cast<BaseDock*>(first)));
    QMetaObject::invokeMethod(DockList::instance(), "comeToMe");
}

} // namespace

namespace {

// A left line dock of a palette and three panels longer than the line, in a
// shown main window; the first panel in a native window when asked.
class ScrolledLine : public ::testing::Test
{
protected:
    void build(bool nativeFirst)
    {
        window.setCentralWidget(new QWidget);
        dock = new LineDock(DockArea::Left);
        dock->addWidget(new Palette("head", QSize(60, 60), QSize(40, 60)));
        for (int i = 0; i < 3; ++i) {
            panels << new QWidget;
            // Small minima let the line be shorter than the panels' lengths.
            panels.last()->setMinimumSize(40, 40);
            panels.last()->resize(60, 150);
            dock->addWidget(panels.last());
        }
        if (nativeFirst)
            panels[0]->setAttribute(Qt::WA_NativeWindow);
        window.dockLayout()->insertLineDock(-1, DockArea::Left, dock);
        window.setGeometry(100, 100, 400, 300);
        GuiTest::showActive(&window);
        DockTest::settle();
        layout = dock->dockLayout();
    }
    ZeltoMainWindow window;
    LineDock* dock = nullptr;
    LineDockLayout* layout = nullptr;
    QList<QWidget*> panels;
};

TEST_F(ScrolledLine, PanelsLongerThanTheLineScrollBetweenThePinnedPalettes)
{
    build(false);
    ASSERT_GT(layout->overflow(), 0);
    EXPECT_TRUE(layout->scrollBar()->isVisible());
    EXPECT_EQ(layout->scrollBar()->maximum(), layout->overflow());
    // The palette stays put at the start; the panels start below it and its strip.
    auto* head = window.findChild<Palette*>("head");
    EXPECT_EQ(head->geometry().top(), 0);
    EXPECT_GT(panels[0]->geometry().top(), head->geometry().bottom());
    const int before = panels[0]->geometry().top();
    layout->scrollBar()->setValue(40);
    DockTest::settle();
    EXPECT_EQ(panels[0]->geometry().top(), before - 40);
    EXPECT_EQ(head->geometry().top(), 0);
    // What scrolled above the region is masked away.
    EXPECT_FALSE(panels[0]->mask().isEmpty());
    EXPECT_LT(panels[0]->mask().boundingRect().height(), panels[0]->height());
}

TEST_F(ScrolledLine, APanelScrolledOutOfTheRegionHidesItsNativeWindowAndStaysInLine)
{
    build(true);
    ASSERT_GT(layout->overflow(), panels[0]->height());
    QWindow* native = panels[0]->windowHandle();
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->isVisible());
    const int lastTop = panels[2]->geometry().top();

    // Scrolled wholly above the region: hidden, yet still in the line, so
    // the panels after it keep their places. (Only the last one is checked:
    // the test platform moves native windows above the dock's top to 0, and
    // a panel keeps the size it was given.)
    layout->scrollBar()->setValue(layout->overflow());
    DockTest::settle();
    EXPECT_FALSE(native->isVisible());
    EXPECT_EQ(panels[2]->geometry().top(), lastTop - layout->overflow());

    // Back in view: shown again.
    layout->scrollBar()->setValue(0);
    DockTest::settle();
    EXPECT_TRUE(native->isVisible());
    EXPECT_TRUE(panels[0]->isVisible());
}

} // namespace
