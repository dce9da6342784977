// The colour button: its value contract, clearing to transparent, the three
// dialog modes and the default dialog's result.

#include "GuiTestSupport.h"

#include "gui/ColorButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Zelto::GUI;
using Zelto::DataStorage::ColorExchange;

namespace {

int g_opened = 0;
void countingDialog(const ColorExchange&, QWidget*, const QString&) { ++g_opened; }

struct DialogFunctionScope {
    explicit DialogFunctionScope(colorButton::DialogFunction f)
    {
        g_opened = 0;
        colorButton::setDialogFunction(f);
    }
    ~DialogFunctionScope() { colorButton::setDialogFunction(nullptr); }
};

// Press, release, double click, release: what a person's double click brings.
void doubleClick(QWidget* w)
{
    const QPoint at = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dbl);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

TEST(ColorButton, AlphaIsForcedUnlessEnabledAndRepeatsAreSilent)
{
    colorButton button;
    EXPECT_EQ(button.color(), QColor(192, 220, 192));
    QSignalSpy spy(&button, &colorButton::valueChanged);
    button.setColor(int(qRgba(255, 0, 0, 128)));
    EXPECT_EQ(button.color(), QColor(255, 0, 0, 255));
    button.setColor(int(qRgba(255, 0, 0, 128)));
    button.setAlphaEnabled(true);
    button.setColor(int(qRgba(255, 0, 0, 128)));
    EXPECT_EQ(button.color(), QColor(255, 0, 0, 128));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(QRgb(spy.at(0).at(0).toInt()), qRgba(255, 0, 0, 255));
    EXPECT_EQ(QRgb(spy.at(1).at(0).toInt()), qRgba(255, 0, 0, 128));
    EXPECT_EQ(button.displayColor(), QColor(255, 0, 0));
}

TEST(ColorButton, RightClickOrAltClickClearsOnlyWithAlpha)
{
    const DialogFunctionScope scope(countingDialog);
    colorButton button;
    button.resize(30, 20);
    button.show();
    button.setColor(int(qRgb(10, 20, 30)));
    QSignalSpy spy(&button, &colorButton::valueChanged);
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_EQ(spy.count(), 0);

    button.setAlphaEnabled(true);
    QTest::mouseClick(&button, Qt::RightButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
    EXPECT_EQ(button.displayColor(), QColor(10, 20, 30)); // the last opaque colour stays shown

    button.setColor(int(qRgb(1, 2, 3)));
    QTest::mouseClick(&button, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(button.color().alpha(), 0);
    EXPECT_EQ(g_opened, 1); // an Alt click still ends in a click
}

TEST(ColorButton, DialogModesAndDisabledButtons)
{
    const DialogFunctionScope scope(countingDialog);
    colorButton button;
    button.resize(30, 20);
    button.show();
    QSignalSpy doubled(&button, &colorButton::mouseDblClickEvent);
    struct Case {
        int mode;
        int afterClick, afterDoubleClick;
    } cases[] = {{colorButton::OpenOnClick, 1, 2}, {colorButton::OpenOnDoubleClick, 0, 1}, {colorButton::NeverOpen, 0, 0},
                 {colorButton::OpenOnClick, 1, 2}};
    for (const Case& c : cases) {
        button.setDialogMode(c.mode);
        g_opened = 0;
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(g_opened, c.afterClick) << "mode " << c.mode;
        g_opened = 0;
        doubleClick(&button); // a double click is also a click
        EXPECT_EQ(g_opened, c.afterDoubleClick) << "mode " << c.mode;
    }
    EXPECT_EQ(doubled.count(), 4);

    button.setEnabled(false);
    g_opened = 0;
    button.showDialog();
    EXPECT_EQ(g_opened, 0);
}

TEST(ColorButton, DefaultDialogDeliversItsColourAndIgnoresAnInvalidOne)
{
    colorButton button;
    button.setColor(int(qRgb(0, 0, 255)));
    QSignalSpy spy(&button, &colorButton::valueChanged);
    struct Case {
        QColor chosen;
        bool accept;
        QColor expected;
    } cases[] = {{QColor(0, 128, 0), true, QColor(0, 128, 0)},
                 {QColor(200, 0, 0), false, QColor(0, 128, 0)}};
    for (const Case& c : cases) {
        // The modal dialog is answered from the event loop it runs.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<DefaultColorDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->windowTitle(), "Select Color");
            dialog->setCurrentColor(c.chosen);
            c.accept ? dialog->accept() : dialog->reject();
        });
        button.showDialog();
        EXPECT_EQ(button.color(), c.expected);
    }
    EXPECT_EQ(spy.count(), 1);

    // The dialog's stand-in for "no colour" leaves the button alone.
    DefaultColorDialog dialog(Qt::white, &button, "t");
    emit dialog.colorSelected(ColorExchange::fromQColor(Qt::transparent));
    EXPECT_EQ(button.color(), QColor(0, 128, 0));
    emit dialog.colorSelected(ColorExchange::fromQColor(QColor(1, 2, 3)));
    EXPECT_EQ(button.color(), QColor(1, 2, 3));
}

TEST(ColorButton, CheckerboardAndAnimation)
{
    colorButton button;
    const QImage checker = button.checkerboard().toImage();
    ASSERT_EQ(checker.size(), QSize(6, 6));
    EXPECT_EQ(checker.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(checker.pixel(3, 0), 0xFFCCCCCCu);
    EXPECT_EQ(checker.pixel(3, 3), 0xFFFFFFFFu);
    for (int i = 0; i < 7; ++i)
        button.updateAnimate();
    EXPECT_EQ(button.animationPhase(), 1);
    EXPECT_FALSE(button.animationTimer().isActive());
}
