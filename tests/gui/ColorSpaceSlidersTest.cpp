// The colour-space slider panel: rows per model, values shown in the
// panel's model, reports only for real changes, and reading the rows only
// after they have taken a slider step (wheel, keyboard, drag alike).

#include "GuiTestSupport.h"

#include "gui/ColorSpaceSliders.h"
#include "gui/SliderAndSpinBox.h"
#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace Zelto::GUI;
using Zelto::DataStorage::ColorExchange;

namespace {

QList<int> shownValues(const ColorSpaceSliders& panel)
{
    QList<int> values;
    for (int i = 0; i < 4; ++i)
        if (!panel.row(i)->isHidden())
            values << panel.row(i)->value();
    return values;
}

void storeModel(int model) { GuiTest::app()->settings().setValue("colorSpaceForPopup", model); }

} // namespace

TEST(ColorSpaceSliders, RowsAndSpacersFollowTheModel)
{
    struct Case {
        int model;
        int rows;
        int spacers;
        QList<int> values; // of RGB (255, 0, 51)
    };
    const Case cases[] = {
        {ColorExchange::RGB, 3, 4, {255, 0, 51}},
        {ColorExchange::CMYK, 4, 5, {}},
        {ColorExchange::Gray, 1, 0, {}},
        {ColorExchange::RGB, 3, 4, {255, 0, 51}}, // back from CMYK: the K row hides again
    };
    ColorSpaceSliders panel;
    panel.setColor(ColorExchange::fromQColor(QColor(255, 0, 51)));
    for (const Case& c : cases) {
        panel.setColorSpace(c.model);
        EXPECT_EQ(panel.rowsShown(), c.rows) << c.model;
        EXPECT_EQ(panel.spacerCount(), c.spacers) << c.model;
        EXPECT_EQ(shownValues(panel).size(), c.rows) << c.model;
        if (!c.values.isEmpty()) {
            EXPECT_EQ(shownValues(panel), c.values);
        }
    }
}

TEST(ColorSpaceSliders, TheStoredSettingChoosesTheModelDefaultRgb)
{
    ColorSpaceSliders panel;
    GuiTest::app()->settings().remove("colorSpaceForPopup");
    panel.SetSlidersAccordingColorSpace();
    EXPECT_EQ(panel.colorModel(), ColorExchange::RGB);
    // A grey colour still shows as R, G, B values 0..255.
    ColorExchange grey(ColorExchange::Gray);
    grey.components[0] = 1.0f;
    grey.components[1] = 1.0f;
    panel.setColor(grey);
    EXPECT_EQ(panel.row(0)->spinBox()->maximum(), 255);
    EXPECT_EQ(shownValues(panel).size(), 3);

    storeModel(ColorExchange::CMYK);
    panel.SetSlidersAccordingColorSpace();
    EXPECT_EQ(panel.rowsShown(), 4);
    EXPECT_EQ(panel.contextMenuPolicy(), Qt::CustomContextMenu);
    storeModel(ColorExchange::Gray);
    panel.SetSlidersAccordingColorSpace();
    EXPECT_EQ(panel.contextMenuPolicy(), Qt::NoContextMenu);
    GuiTest::app()->settings().remove("colorSpaceForPopup");
}

TEST(ColorSpaceSliders, LabHalfShowsAsZeroAndZeroStoresTheMiddle)
{
    ColorSpaceSliders panel;
    panel.setColorSpace(ColorExchange::Lab);
    ColorExchange lab(ColorExchange::Lab);
    lab.components[0] = 0.5f;
    lab.components[1] = 0.5f;
    lab.components[2] = 0.5f;
    panel.setColor(lab);
    EXPECT_EQ(shownValues(panel), (QList<int>{50, 0, 0}));

    QSignalSpy reports(&panel, &ColorSpaceSliders::colorChanged);
    panel.row(1)->setValue(-128);
    panel.onSliderAndSpinBoxChanged(0);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_FLOAT_EQ(panel.color().components[1], 0.0f);
    panel.row(1)->setValue(0);
    panel.onSliderAndSpinBoxChanged(0);
    EXPECT_FLOAT_EQ(panel.color().components[1], 128.0f / 255.0f);
}

TEST(ColorSpaceSliders, ReportsOnlyRealChangesAlphaIgnored)
{
    ColorSpaceSliders panel;
    panel.setColorSpace(ColorExchange::RGB);
    panel.setColor(ColorExchange::fromQColor(QColor(10, 20, 30)));
    QSignalSpy reports(&panel, &ColorSpaceSliders::colorChanged);
    panel.row(0)->setValue(40);
    panel.onSliderAndSpinBoxChanged(0);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).value<ColorExchange>().toQColor(), QColor(40, 20, 30));
    panel.onSliderAndSpinBoxChanged(0); // same colour again
    EXPECT_EQ(reports.count(), 1);
    // Showing a colour neither stores nor reports it.
    panel.onColorChanged(ColorExchange::fromQColor(QColor(1, 2, 3)));
    EXPECT_EQ(shownValues(panel), (QList<int>{1, 2, 3}));
    EXPECT_EQ(panel.color().toQColor(), QColor(40, 20, 30));
    EXPECT_EQ(reports.count(), 1);
}

TEST(ColorSpaceSliders, WheelAndKeyboardStepsReportTheRowsNewValue)
{
    ColorSpaceSliders panel;
    panel.setColorSpace(ColorExchange::Gray);
    ColorExchange grey(ColorExchange::Gray);
    grey.components[0] = 0.5f;
    grey.components[1] = 1.0f;
    panel.setColor(grey);
    panel.resize(220, 60);
    GuiTest::showActive(&panel);
    SliderAndSpinBox* row = panel.row(1);
    ASSERT_EQ(row->value(), 50);
    QSignalSpy reports(&panel, &ColorSpaceSliders::colorChanged);

    row->slider()->setFocus();
    QTest::keyClick(row->slider(), Qt::Key_End);
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(row->value(), 100);
    EXPECT_FLOAT_EQ(reports.last().at(0).value<ColorExchange>().components[0], 1.0f);

    QTest::keyClick(row->slider(), Qt::Key_Home);
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.count(), 2);
    EXPECT_FLOAT_EQ(reports.last().at(0).value<ColorExchange>().components[0], 0.0f);

    const QPoint centre = row->slider()->rect().center();
    QWheelEvent wheel(centre, row->slider()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(row->slider(), &wheel);
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.count(), 3);
    EXPECT_GT(row->value(), 0);
    EXPECT_FLOAT_EQ(reports.last().at(0).value<ColorExchange>().components[0], row->value() / 100.0f);
}

TEST(ColorSpaceSliders, TypingIntoASpinBoxLeavesThePanelColour)
{
    ColorSpaceSliders panel;
    panel.setColorSpace(ColorExchange::RGB);
    panel.setColor(ColorExchange::fromQColor(QColor(10, 20, 30)));
    QSignalSpy reports(&panel, &ColorSpaceSliders::colorChanged);
    panel.row(2)->spinBox()->setValue(99);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(panel.color().toQColor(), QColor(10, 20, 30));
}

TEST(ColorSpaceSliders, ModelZeroShowsNothingNew)
{
    ColorSpaceSliders panel;
    panel.setColorSpace(0);
    const int before = panel.row(1)->value();
    panel.onColorChanged(ColorExchange::fromQColor(QColor(200, 200, 200)));
    EXPECT_EQ(panel.row(1)->value(), before);
    EXPECT_EQ(panel.rowsShown(), 1);
}
