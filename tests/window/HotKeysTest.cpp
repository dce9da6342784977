// The hot-key registry on a small window: where the keys end up, what they
// trigger when pressed, the "(key)" tooltips and the purge of dead entries.

#include "WindowTestSupport.h"

#include "window/HotKeys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

using namespace Zelto::Window;

namespace {

class Counter : public QObject
{
    Q_OBJECT
public:
    int zoomIns = 0;
public slots:
    void zoomIn() { ++zoomIns; }
};

class HotKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HotKeys::instance().clear();
        window.resize(200, 100);
    }
    void TearDown() override { HotKeys::instance().clear(); }
    HotKeys& keys() { return HotKeys::instance(); }
    void showAndFocus()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
};

} // namespace

TEST_F(HotKeysTest, KeysWorkAnywhereInTheWindow)
{
    auto* undo = new QToolButton(&window);
    undo->setToolTip("Undo");
    auto* help = new QToolButton(&window);
    QAction menuHelp("Help", nullptr);
    menuHelp.setShortcut(QKeySequence(Qt::Key_F1));
    auto* about = new QToolButton(&window);
    QAction menuAbout("About", nullptr); // no shortcut
    Counter counter;

    keys().append(std::make_unique<HotKeys::Entry>(undo, "Undo", QKeySequence(Qt::CTRL + Qt::Key_Z)));
    keys().append(std::make_unique<HotKeys::Entry>(help, "Help", &menuHelp));
    keys().append(std::make_unique<HotKeys::Entry>(about, "About", &menuAbout));
    keys().append(std::make_unique<HotKeys::Entry>(
        "Zoom In",
        QList<QKeySequence>{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::CTRL + Qt::Key_Plus),
                            QKeySequence(Qt::Key_Equal), QKeySequence(Qt::CTRL + Qt::Key_Equal)},
        &counter, SLOT(zoomIn())));
    keys().installShortcuts(&window);

    // The button's key sits on a window action, never on the button.
    EXPECT_TRUE(undo->shortcut().isEmpty());
    HotKeys::Entry* undoEntry = keys().findByTarget(undo);
    ASSERT_TRUE(undoEntry && undoEntry->action);
    EXPECT_TRUE(window.actions().contains(undoEntry->action));
    EXPECT_TRUE(window.actions().contains(&menuHelp));
    EXPECT_FALSE(window.actions().contains(&menuAbout)) << "an entry without keys stays inactive";
    EXPECT_EQ(window.actions().size(), 3);

    QSignalSpy clicked(undo, &QToolButton::clicked);
    QSignalSpy helped(&menuHelp, &QAction::triggered);
    showAndFocus();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_F1);
    QTest::keyClick(&window, Qt::Key_Equal);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(helped.count(), 1);
    EXPECT_EQ(counter.zoomIns, 2);

    keys().retranslateTooltips();
    EXPECT_EQ(undo->toolTip(), "Undo (Ctrl+Z)");
    EXPECT_EQ(undoEntry->action->toolTip(), "Undo (Ctrl+Z)");
}

TEST_F(HotKeysTest, TooltipSuffixIsReplacedNotRepeated)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Zoom (Z)", "Zoom (Z)"},
        {"Zoom (Z) (Z)", "Zoom (Z) (Z)"}, // only the last suffix is cut
        {"Zoom", "Zoom (Z)"},
        {" (Z)", " (Z) (Z)"}, // a suffix at the very start is no suffix
    };
    for (const Case& c : cases) {
        keys().clear();
        QToolButton button(&window);
        button.setToolTip(c.before);
        keys().append(std::make_unique<HotKeys::Entry>(&button, "ZoomTool", QKeySequence(Qt::Key_Z)));
        keys().retranslateTooltips();
        EXPECT_EQ(button.toolTip().toStdString(), c.after) << c.before;
    }
}

TEST_F(HotKeysTest, ToolActionsRegisterOnceAndArePurgedWithTheirPalette)
{
    auto* palette = new QObject;
    auto* hand = new QAction("Hand", palette);
    keys().registerToolShortcuts(hand, "HandTool", QKeySequence(Qt::Key_H));
    keys().registerToolShortcuts(hand, "HandTool", QKeySequence(Qt::Key_H));
    ASSERT_EQ(keys().entries().size(), 1u);
    EXPECT_EQ(keys().entries()[0]->keys.first(), QKeySequence(Qt::Key_H));
    EXPECT_EQ(hand->shortcut(), QKeySequence(Qt::Key_H));
    EXPECT_EQ(hand->toolTip(), "Hand (H)");

    // A new key shows in the tooltip at once.
    keys().registerToolShortcuts(hand, "HandTool", QKeySequence(Qt::Key_J));
    EXPECT_EQ(hand->toolTip(), "Hand (J)");

    QAction stranger("Other", nullptr);
    stranger.setToolTip("unchanged");
    EXPECT_FALSE(keys().updateActionTooltip(&stranger));
    EXPECT_EQ(stranger.toolTip(), "unchanged");

    keys().installShortcuts(&window);
    EXPECT_TRUE(window.actions().contains(hand));

    Counter counter;
    keys().append(std::make_unique<HotKeys::Entry>("Zoom In", QList<QKeySequence>{QKeySequence(Qt::Key_Plus)}, &counter,
                                                   SLOT(zoomIn())));
    keys().installShortcuts(&window);
    QAction* zoomAction = keys().entries().back()->action;
    ASSERT_NE(zoomAction, nullptr);

    delete palette; // the effect switch destroys the old palette
    keys().purgeDeadEntries();
    EXPECT_TRUE(keys().entries().empty()) << "dead tool entries and target-less commands go";
    EXPECT_TRUE(window.actions().contains(zoomAction)) << "the zoom command keeps working";

    auto* newPalette = new QObject(&window);
    keys().registerToolShortcuts(new QAction("Zoom", newPalette), QString("ZoomTool"), QKeySequence(Qt::Key_Z));
    ASSERT_EQ(keys().entries().size(), 1u);
    EXPECT_STREQ(keys().entries()[0]->name, "ZoomTool") << "a name given as text is kept by the entry";

    showAndFocus();
    QTest::keyClick(&window, Qt::Key_Plus);
    EXPECT_EQ(counter.zoomIns, 1);
}

#include "HotKeysTest.moc"
