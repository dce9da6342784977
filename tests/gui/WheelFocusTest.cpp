// The wheel rule of the scrolled panels: a slider, spin box, combo box or
// tab bar without the focus passes the wheel on to its parents and keeps its
// value; with the focus it takes the wheel; the wheel itself never gives the
// focus.

#include "GuiTestSupport.h"

#include "gui/WheelFocus.h"
#include "support/WheelSteps.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <memory>

using Zelto::Test::wheelOver;

namespace {

// Takes every wheel that reaches it, as the panel's scroll area does.
class WheelSink : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
};

// A window: the sink holding the widget under test and a line edit that
// has the focus.
struct Bench
{
    Bench()
    {
        auto* rows = new QVBoxLayout(&sink);
        rows->addWidget(edit);
    }
    WheelSink sink;
    QLineEdit* edit = new QLineEdit(&sink);
};

struct Case
{
    const char* name;
    // Makes the widget with its value in the middle of its range; the
    // widget that takes the focus (and the wheel) and its value.
    std::function<QWidget*(QWidget* parent)> make;
    std::function<QWidget*(QWidget* made)> target;
    std::function<int(QWidget* made)> value;
    Qt::FocusPolicy policy; // after the rule
};

// A slider or spin box at 5 of 0..10 with the focus policy given.
template <class Ranged>
Case ranged(const char* name, Qt::FocusPolicy given, Qt::FocusPolicy after)
{
    return {name,
            [given](QWidget* parent) -> QWidget* {
                auto* widget = new Ranged(parent);
                widget->setFocusPolicy(given);
                widget->setRange(0, 10);
                widget->setValue(5);
                return widget;
            },
            [](QWidget* made) { return made; }, [](QWidget* made) { return static_cast<Ranged*>(made)->value(); },
            after};
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        ranged<QSlider>("slider that takes no focus", Qt::NoFocus, Qt::ClickFocus),
        ranged<QSpinBox>("spin box", Qt::WheelFocus, Qt::StrongFocus),
        {"combo box",
         [](QWidget* parent) {
             auto* combo = new QComboBox(parent);
             combo->addItems({"a", "b", "c", "d", "e"});
             combo->setCurrentIndex(2);
             return combo;
         },
         [](QWidget* made) { return made; },
         [](QWidget* made) { return static_cast<QComboBox*>(made)->currentIndex(); }, Qt::StrongFocus},
        {"tab widget's bar",
         [](QWidget* parent) {
             auto* tabs = new QTabWidget(parent);
             for (const char* page : {"one", "two", "three"})
                 tabs->addTab(new QWidget, page);
             tabs->setCurrentIndex(1);
             return tabs;
         },
         [](QWidget* made) { return static_cast<QTabWidget*>(made)->tabBar(); },
         [](QWidget* made) { return static_cast<QTabWidget*>(made)->currentIndex(); }, Qt::TabFocus},
    };
    return all;
}

class WheelFocusTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTest::app(); }

    // The case's widget in a bench under the rule, shown with the focus in
    // the line edit.
    QWidget* build(const Case& c)
    {
        bench = std::make_unique<Bench>();
        QWidget* made = c.make(&bench->sink);
        bench->sink.layout()->addWidget(made);
        Zelto::GUI::takeWheelOnlyWithFocus(&bench->sink);
        GuiTest::showActive(&bench->sink);
        bench->edit->setFocus();
        return made;
    }

    std::unique_ptr<Bench> bench;
};

TEST_F(WheelFocusTest, WithoutTheFocusTheWheelGoesOnToTheParentsAndTheValueStays)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        QWidget* made = build(c);
        QWidget* target = c.target(made);
        EXPECT_EQ(target->focusPolicy(), c.policy) << "focus by a click or Tab, not by the wheel";
        const int before = c.value(made);
        for (int delta : {-120, 120, -120}) {
            wheelOver(target, delta);
            EXPECT_EQ(c.value(made), before);
        }
        EXPECT_EQ(bench->sink.wheels, 3) << "every notch reached the parent";
        EXPECT_FALSE(target->hasFocus()) << "the wheel gave it no focus";
        EXPECT_TRUE(bench->edit->hasFocus());
    }
}

TEST_F(WheelFocusTest, WithTheFocusTheWheelChangesTheValue)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        QWidget* made = build(c);
        QWidget* target = c.target(made);
        target->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(target->hasFocus());
        const int before = c.value(made);
        wheelOver(target, -120);
        EXPECT_NE(c.value(made), before);
    }
}

// The list of an open combo is a window of its own: it still scrolls under
// the wheel (the view passes the wheel to its scroll bar).
TEST_F(WheelFocusTest, AnOpenCombosListKeepsItsWheel)
{
    bench = std::make_unique<Bench>();
    auto* combo = new QComboBox(&bench->sink);
    for (int i = 0; i < 100; ++i)
        combo->addItem(QString::number(i));
    combo->setMaxVisibleItems(10);
    bench->sink.layout()->addWidget(combo);
    GuiTest::showActive(&bench->sink);
    combo->showPopup();
    QScrollBar* bar = combo->view()->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible() && bar->maximum() > 0; }));
    Zelto::GUI::takeWheelOnlyWithFocus(&bench->sink);
    bar->setValue(0);
    wheelOver(combo->view()->viewport(), -120);
    EXPECT_GT(bar->value(), 0);
    combo->hidePopup();
}

} // namespace
