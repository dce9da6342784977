// The context popup's decisions and the integer animation's interpolation.

#include "GuiTestSupport.h"

#include "gui/IntAnimation.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Zelto::GUI;

namespace {

struct Popup : ::testing::Test {
    QWidget owner;
    QWidget popup;
    QLineEdit* edit = new QLineEdit(&popup);
    ContextUiEvent* filter = new ContextUiEvent(&owner);
    QSignalSpy accepted{filter, &ContextUiEvent::accept};

    void SetUp() override { popup.installEventFilter(filter); }
    QList<bool> decisions() const
    {
        QList<bool> out;
        for (const auto& args : accepted)
            out << args.at(0).toBool();
        return out;
    }
};

TEST_F(Popup, KeysDecideOrPassThrough)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int decision; // -1: passes through
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, 0},
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::NoModifier, 1},
        {Qt::Key_Period, Qt::ControlModifier, 0},
        {Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {Qt::Key_Return, Qt::ShiftModifier, -1},
        {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, 1},
        {Qt::Key_A, Qt::NoModifier, -1},
    };
    for (const Case& c : cases) {
        accepted.clear();
        QKeyEvent key(QEvent::KeyPress, c.key, c.mods);
        const bool consumed = filter->eventFilter(&popup, &key);
        EXPECT_EQ(consumed, c.decision >= 0) << c.key;
        EXPECT_EQ(decisions(), c.decision < 0 ? QList<bool>() : QList<bool>{c.decision == 1}) << c.key;
    }
}

TEST_F(Popup, EscapeNeverReachesThePopupsWidgets)
{
    popup.show();
    edit->setFocus();
    QTest::keyClick(&popup, Qt::Key_Escape);
    EXPECT_EQ(decisions(), QList<bool>{false});
}

TEST_F(Popup, HidingAcceptsOnceUntilSomethingIsDecided)
{
    popup.show();
    popup.hide();
    EXPECT_EQ(decisions(), QList<bool>{true});
    popup.show();
    popup.hide();
    EXPECT_EQ(decisions(), QList<bool>{true}) << "a later hide reports nothing";
}

TEST_F(Popup, LosingTheActivationToAnotherWindowAccepts)
{
    GuiTest::showActive(&popup);
    QWidget other;
    other.setGeometry(500, 500, 50, 50);
    GuiTest::showActive(&other);
    EXPECT_EQ(decisions(), QList<bool>{true});
}

TEST_F(Popup, StatusTipsReachTheOwner)
{
    struct Catcher : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            seen += e->type() == QEvent::StatusTip;
            return false;
        }
    } catcher;
    owner.installEventFilter(&catcher);
    QStatusTipEvent tip("tip");
    QCoreApplication::sendEvent(&popup, &tip);
    EXPECT_EQ(catcher.seen, 1);
}

TEST(IntAnimationValues, SinglePrecisionInterpolationTruncated)
{
    struct Probe : IntAnimation {
        using IntAnimation::interpolated;
    } animation;
    struct Case {
        int from, to;
        double progress;
        int expected;
    };
    for (const Case& c : {Case{0, 255, 0.5, 127}, Case{10, 0, 0.25, 7}, Case{0, 10, 1.0, 10}, Case{-10, 10, 0.5, 0}}) {
        EXPECT_EQ(animation.interpolated(c.from, c.to, c.progress).toInt(), c.expected)
            << c.from << "->" << c.to << " at " << c.progress;
    }
    QSignalSpy values(&animation, qOverload<int>(&IntAnimation::valueChanged));
    animation.setStartValue(0);
    animation.setEndValue(100);
    animation.setDuration(100);
    animation.setCurrentTime(50);
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values.last().at(0).toInt(), 50);
}

} // namespace
