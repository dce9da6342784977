// The tool palette: items follow their actions (visibility, removal),
// rows and columns from the dock's orientation, the handle's tear-off
// threshold, and the settings it writes.

#include "GuiTestSupport.h"

#include "gui/ToolPalette.h"
#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"
#include "style/Style.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidgetAction>

#include <memory>

using namespace Zelto::GUI;

namespace {

// A stand-in docking frame: parents with an "orientation" property are
// line docks; tear-offs are recorded.
struct FakeDocking {
    static inline int tearOffs = 0;
    static inline QRect lastRect;
    static void install()
    {
        tearOffs = 0;
        ToolPaletteDocking docking;
        docking.dockingEnabled = [] { return true; };
        docking.lineDockOrientation = [](const QWidget* parent, Qt::Orientation* o) {
            if (!parent || !parent->property("orientation").isValid())
                return false;
            *o = Qt::Orientation(parent->property("orientation").toInt());
            return true;
        };
        docking.tearOff = [](ToolPalette*, const QRect& rect, const QPoint&) {
            ++tearOffs;
            lastRect = rect;
            return true;
        };
        setToolPaletteDocking(docking);
    }
    ~FakeDocking() { setToolPaletteDocking(ToolPaletteDocking()); }
};

struct PaletteFixture : ::testing::Test {
    PaletteFixture()
    {
        FakeDocking::install();
        palette = new ToolPalette("ToolBar", &dock);
        palette->setStyle(skin.get());
        first = palette->addAction(QIcon(), "Pen");
        second = palette->addAction(QIcon(), "Eraser");
        third = palette->addAction(QIcon(), "Bucket");
        dock.resize(60, 200);
        palette->setGeometry(0, 0, 40, 200);
        GuiTest::showActive(&dock);
    }
    QToolButton* buttonOf(QAction* action)
    {
        for (auto* button : palette->findChildren<ToolPaletteButton*>())
            if (button->defaultAction() == action)
                return button;
        return nullptr;
    }
    FakeDocking docking;
    std::unique_ptr<QStyle> skin{Zelto::Style::createStyle("ModernGray")};
    QWidget dock;
    ToolPalette* palette;
    QAction *first, *second, *third;
};

} // namespace

TEST_F(PaletteFixture, AnInvisibleActionLeavesNoGap)
{
    palette->layout()->activate();
    const QRect before = buttonOf(third)->geometry();
    const int secondTop = buttonOf(second)->y();
    second->setVisible(false);
    palette->layout()->activate();
    EXPECT_FALSE(buttonOf(second)->isVisible());
    EXPECT_EQ(buttonOf(third)->y(), secondTop); // moved up into the place of the hidden one
    second->setVisible(true);
    palette->layout()->activate();
    EXPECT_TRUE(buttonOf(second)->isVisible());
    EXPECT_EQ(buttonOf(third)->geometry(), before);
}

TEST_F(PaletteFixture, ClickedButtonsReportTheirAction)
{
    QSignalSpy triggered(palette, &ToolPalette::actionTriggered);
    palette->layout()->activate();
    QTest::mouseClick(buttonOf(second), Qt::LeftButton);
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).value<QAction*>(), second);
}

TEST_F(PaletteFixture, RemovingAndClearingTakeTheItemsAway)
{
    QPointer<QToolButton> eraser = buttonOf(second);
    palette->removeAction(second);
    EXPECT_EQ(palette->layout()->count(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(eraser.isNull());
    palette->clear();
    EXPECT_EQ(palette->layout()->count(), 0);
    EXPECT_TRUE(palette->actions().isEmpty());
    palette->clear(); // empty: nothing to do
    EXPECT_EQ(palette->layout()->count(), 0);
}

TEST_F(PaletteFixture, InsertedActionsTakeTheirPlaceInFrontOfTheirNeighbour)
{
    // The button order of the layout and the widget's action list agree.
    auto order = [this] {
        QStringList texts;
        for (int i = 0; i < palette->layout()->count(); ++i)
            texts << static_cast<ToolPaletteItem*>(palette->layout()->itemAt(i))->action()->text();
        QStringList listed;
        for (QAction* a : palette->actions())
            listed << a->text();
        EXPECT_EQ(texts, listed);
        return texts;
    };
    QAction brush(QStringLiteral("Brush"));
    palette->insertAction(second, &brush);
    EXPECT_EQ(order(), QStringList({"Pen", "Brush", "Eraser", "Bucket"}));
    ASSERT_TRUE(buttonOf(&brush));

    // Moving it: one button, in its new place.
    palette->insertAction(first, &brush);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(order(), QStringList({"Brush", "Pen", "Eraser", "Bucket"}));
    palette->insertAction(third, &brush);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(order(), QStringList({"Pen", "Eraser", "Brush", "Bucket"}));
    int buttons = 0;
    for (auto* b : palette->findChildren<ToolPaletteButton*>())
        buttons += b->defaultAction() == &brush;
    EXPECT_EQ(buttons, 1);

    // A neighbour that is not in the palette, or itself: at the end.
    QAction stranger(QStringLiteral("Stranger")), smudge(QStringLiteral("Smudge"));
    palette->insertAction(&stranger, &smudge);
    EXPECT_EQ(order(), QStringList({"Pen", "Eraser", "Brush", "Bucket", "Smudge"}));
    palette->insertAction(&brush, &brush);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(order(), QStringList({"Pen", "Eraser", "Bucket", "Smudge", "Brush"}));
    palette->insertAction(first, nullptr); // ignored
    EXPECT_EQ(palette->layout()->count(), 5);

    // Clicking the inserted button reports its action.
    QSignalSpy triggered(palette, &ToolPalette::actionTriggered);
    palette->layout()->activate();
    QTest::mouseClick(buttonOf(&brush), Qt::LeftButton);
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).value<QAction*>(), &brush);
    palette->removeAction(&brush);
    palette->removeAction(&smudge);
}

TEST_F(PaletteFixture, TearOffStartsAt26PixelsFromAHandlePressOnly)
{
    palette->layout()->activate();
    const QPoint handle(palette->width() / 2, 2);
    ASSERT_TRUE(palette->isOnHandle(palette->mapToGlobal(handle)));

    struct Case {
        QPoint press;
        bool movable;
        QPoint drag;
        int tearOffs;
    };
    const Case cases[] = {
        {handle, true, QPoint(20, 5), 0},         // 25 pixels
        {handle, true, QPoint(20, 6), 1},         // 26 pixels
        {QPoint(20, 150), true, QPoint(40, 40), 0}, // not on the handle
        {handle, false, QPoint(40, 40), 0},       // immovable, as in the effect window
    };
    for (const Case& c : cases) {
        FakeDocking::tearOffs = 0;
        palette->setMovable(c.movable);
        QMouseEvent press(QEvent::MouseButtonPress, c.press, palette->mapToGlobal(c.press), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(palette, &press);
        EXPECT_EQ(press.isAccepted(), c.press == handle && c.movable);
        GuiTest::drag(palette, c.press + c.drag);
        EXPECT_EQ(FakeDocking::tearOffs, c.tearOffs) << c.drag.x() << "," << c.drag.y();
        QTest::mouseRelease(palette, Qt::LeftButton, Qt::NoModifier, c.press + c.drag);
    }
}

TEST_F(PaletteFixture, ALineDockParentTurnsThePaletteIntoARowWithUprightSeparators)
{
    palette->addSeparator();
    QSignalSpy turned(palette, &ToolPalette::orientationChanged);
    QWidget row;
    row.setProperty("orientation", int(Qt::Horizontal));
    palette->setParent(&row);
    ASSERT_EQ(turned.count(), 1);
    EXPECT_EQ(palette->orientation(), Qt::Horizontal);
    palette->setGeometry(0, 0, 300, 40);
    row.show();
    palette->layout()->activate();
    auto* separator = palette->findChild<ToolPaletteSeparator*>();
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->frameShape(), QFrame::VLine);
    EXPECT_EQ(separator->width(), separator->style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, separator));
    EXPECT_EQ(separator->height(), palette->contentsRect().height());
    palette->setParent(&dock); // back to a plain parent: the orientation stays
    EXPECT_EQ(palette->orientation(), Qt::Horizontal);
}

TEST_F(PaletteFixture, IconSizeAndMovableReportOnlyChanges)
{
    QSignalSpy icons(palette, &ToolPalette::iconSizeChanged);
    palette->setIconSize(QSize(-1, 16));
    palette->setIconSize(palette->paletteLayout()->iconSize());
    EXPECT_EQ(icons.count(), 0);
    palette->setIconSize(QSize(20, 20));
    EXPECT_EQ(icons.count(), 1);
    EXPECT_EQ(buttonOf(first)->iconSize(), QSize(20, 20));

    QSignalSpy movable(palette, &ToolPalette::movableChanged);
    palette->setMovable(true);
    EXPECT_EQ(movable.count(), 0);
    palette->setMovable(false);
    EXPECT_EQ(movable.count(), 1);
}

TEST_F(PaletteFixture, AddItemIsRefused)
{
    auto* stray = new QWidgetItem(new QWidget(palette));
    palette->layout()->addItem(stray);
    EXPECT_EQ(palette->layout()->count(), 3);
    delete stray->widget();
    delete stray;
}

TEST_F(PaletteFixture, SavesItsIdAndVisibility)
{
    Zelto::SettingsGroupRW root = GuiTest::app()->settings("PaletteTest");
    palette->toggleViewAction()->trigger(); // hides it
    EXPECT_FALSE(palette->isVisible());
    palette->saveSettings(root);
    const Zelto::SettingsGroupRO saved(root, "ToolPalette");
    EXPECT_EQ(saved.value("IdString").toByteArray(), QByteArray("ToolBar"));
    EXPECT_EQ(saved.value("Visible").toBool(), false);
}
