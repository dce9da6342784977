// The roll-up bar's hover pop-up and buttons, and the roll-up box's
// header, animation and content, driven by enter/leave and mouse events.

#include "GuiTestSupport.h"

#include "gui/GuiStyle.h"
#include "gui/Rollup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Zelto::GUI;

namespace {

void enter(QWidget* w)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(w, &event);
}

void leave(QWidget* w)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// A window holding a bar on its left edge with a label as its panel.
struct BarFixture : ::testing::Test {
    BarFixture()
    {
        window.resize(300, 200);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        panel = new QLabel("panel");
        panel->setMinimumSize(120, 80);
        bar = new RollupBar(&window, RollupBar::SideLeft, panel);
        row->addWidget(bar);
        row->addStretch();
        GuiTest::showActive(&window);
    }
    ~BarFixture() override { bar->hidePopup(); }
    QWidget window;
    QLabel* panel;
    RollupBar* bar;
};

QIcon namedIcon(const QString& prefix)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromRgb(qHash(prefix) | 0xFF000000u));
    return QIcon(pixmap);
}

QImage iconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

} // namespace

TEST_F(BarFixture, CollapsingThenComingStraightBackDoesNotPopUp)
{
    QTest::mouseClick(bar->button(), Qt::LeftButton);
    ASSERT_FALSE(bar->isExpanded());
    EXPECT_FALSE(panel->isVisible());
    enter(bar); // the mouse is still on the bar
    EXPECT_FALSE(bar->showTimer().isActive());
    leave(bar);
    enter(bar);
    ASSERT_TRUE(bar->showTimer().isActive());
    EXPECT_EQ(bar->showTimer().interval(), 250);
    GuiTest::fire(bar->showTimer());
    ASSERT_TRUE(bar->popup()->isVisible());
    EXPECT_EQ(panel->parentWidget(), bar->popup());
    EXPECT_EQ(bar->popup()->pos(), bar->mapToGlobal(QPoint(bar->width(), 0))); // beside the bar, away from the edge

    // Expanding takes the panel back into the bar.
    bar->setExpanded(true);
    EXPECT_FALSE(bar->popup()->isVisible());
    EXPECT_EQ(panel->parentWidget(), bar);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(BarFixture, LeavingTowardsThePopupKeepsItOpen)
{
    bar->setExpanded(false);
    leave(bar);
    bar->showPopup();
    ASSERT_EQ(QApplication::activePopupWidget(), bar->popup());
    QCursor::setPos(bar->popup()->mapToGlobal(QPoint(10, 10)));
    leave(bar);
    EXPECT_FALSE(bar->hideTimer().isActive());
    QCursor::setPos(window.mapToGlobal(QPoint(280, 180)));
    leave(bar->popup());
    ASSERT_TRUE(bar->hideTimer().isActive());
    EXPECT_EQ(bar->hideTimer().interval(), 350);
    enter(bar->popup());
    EXPECT_FALSE(bar->hideTimer().isActive());
}

TEST_F(BarFixture, ClearingPopupModeWhileCollapsedExpandsAndHidesTheButton)
{
    bar->setExpanded(false);
    QSignalSpy expands(bar, &RollupBar::expandChanged);
    bar->setPopupMode(false);
    EXPECT_TRUE(bar->isExpanded());
    EXPECT_EQ(expands.count(), 1);
    EXPECT_FALSE(bar->button()->isVisible());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(BarFixture, OneExternalButtonServesBothStatesWithTheOwnIcon)
{
    setIconProvider(&namedIcon);
    QToolButton external(&window);
    bar->setExternalButtons(nullptr, &external);
    EXPECT_EQ(iconImage(external.icon()), iconImage(namedIcon("png/expand_to_left")));
    QTest::mouseClick(&external, Qt::LeftButton);
    EXPECT_FALSE(bar->isExpanded());
    EXPECT_EQ(iconImage(external.icon()), iconImage(namedIcon("png/expand_to_right")));
    QTest::mouseClick(&external, Qt::LeftButton);
    EXPECT_TRUE(bar->isExpanded());
    setIconProvider(nullptr);
}

TEST(RollupBox, HeaderReleaseTogglesWithAnimationOnlyWhenEnabledAndLeft)
{
    RollupBox box;
    box.setText("Navigator");
    auto* content = new QLabel("content", &box);
    content->setMinimumHeight(60);
    box.resize(200, box.height());
    box.show();
    EXPECT_EQ(box.content(), content);
    EXPECT_EQ(box.height(), 18);
    QSignalSpy expands(&box, &RollupBox::expandChanged);
    QSignalSpy clicks(&box, &RollupBox::expandClicked);

    QTest::mouseClick(box.header(), Qt::RightButton);
    EXPECT_FALSE(box.isExpanded());
    box.header()->setEnabled(false);
    QTest::mouseClick(box.header(), Qt::LeftButton);
    EXPECT_FALSE(box.isExpanded());
    box.header()->setEnabled(true);
    QTest::mouseClick(box.header(), Qt::LeftButton);
    ASSERT_TRUE(box.isExpanded());
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(expands.count(), 1);
    EXPECT_EQ(expands.at(0), (QList<QVariant>{true, true}));
    EXPECT_TRUE(box.expandButton()->isChecked());
    EXPECT_EQ(box.animation()->endValue().toInt(), 18 + 60 + 3 + 3);
    box.animation()->setCurrentTime(box.animation()->duration());
    EXPECT_EQ(box.height(), 84);

    // The same state again: reported, not animated.
    box.doExpand(true, true);
    EXPECT_EQ(expands.last(), (QList<QVariant>{true, false}));
}

TEST(RollupBox, ANavigatorInsideNeverAnimates)
{
    RollupBox box;
    auto* content = new QWidget(&box);
    auto* navigator = new QWidget(content);
    navigator->setObjectName("mainNavigator");
    content->setMinimumHeight(40);
    box.show();
    QSignalSpy expands(&box, &RollupBox::expandChanged);
    box.doExpand(true);
    EXPECT_EQ(expands.last(), (QList<QVariant>{true, false}));
    EXPECT_EQ(box.height(), 18 + 40 + 6);
    EXPECT_TRUE(navigator->isVisible());
    box.doRollup(true);
    EXPECT_FALSE(navigator->isVisible());
    EXPECT_EQ(box.height(), 18);
}

TEST(RollupBox, ASecondChildReplacesTheFirstContent)
{
    RollupBox box;
    QPointer<QLabel> first = new QLabel("first", &box);
    auto* second = new QLabel("second", &box);
    EXPECT_EQ(box.content(), second);
    EXPECT_EQ(second->parentWidget(), box.container());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}
