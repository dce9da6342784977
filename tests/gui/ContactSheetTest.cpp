// Every widget of this layer in the default skin, saved as a picture for a
// person to look at (build/artifacts/gui-contact-sheet.png).

#include "GuiTestSupport.h"

#include "gui/AngleDial.h"
#include "gui/ColorSpaceSliders.h"
#include "gui/FramelessDialogs.h"
#include "gui/GradientEdit.h"
#include "gui/RangeGradientSlider.h"
#include "gui/Rollup.h"
#include "gui/ToolPalette.h"
#include "gui/ColorButton.h"
#include "gui/ColorPalette.h"
#include "gui/ColorWidget.h"
#include "gui/RecentColors.h"
#include "gui/SliderAndSpinBox.h"
#include "gui/GeneralSlider.h"
#include "gui/GuiStyle.h"
#include "gui/Param.h"
#include "gui/ParamFrames.h"
#include "gui/Sliders.h"
#include "gui/SpinBoxes.h"
#include "style/Scaling.h"
#include "style/Style.h"
#include "style/WidgetHooks.h"
#include "style/StyleBase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>

using namespace Zelto::GUI;

TEST(ContactSheet, EveryWidgetInTheDefaultSkin)
{
    Style::applyStyle(Style::createStyle(QStringLiteral("ModernGray")), 1.0);
    Style::registerWidgetHooks();

    QWidget sheet;
    sheet.setWindowTitle("Widgets");
    auto* form = new QFormLayout(&sheet);
    form->setContentsMargins(12, 12, 12, 12);

    auto* param = new Param;
    param->setText("Param (linear)");
    param->setRange(0, 100);
    param->setValue(35);
    form->addRow(param);
    auto* powerLaw = new Param;
    powerLaw->setText("Param (middle 100 of 1..1000)");
    powerLaw->setRange(1, 1000, 100);
    powerLaw->setValue(100);
    powerLaw->setColors({Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue});
    form->addRow(powerLaw);
    auto* paramDbl = new ParamDbl;
    paramDbl->setText("ParamDbl");
    paramDbl->setRange(0.0, 10.0);
    paramDbl->setDecimals(2);
    paramDbl->setValue(2.5);
    form->addRow(paramDbl);
    auto* framed = new ZeltoParam;
    framed->setText("ZeltoParam");
    framed->setUnits("%");
    framed->setRange(0, 100);
    framed->setIntValue(60);
    form->addRow(framed);
    auto* framedDbl = new ZeltoParamDouble;
    framedDbl->setText("ZeltoParamDouble");
    framedDbl->setRange(0, 100, 1, 0.0, 10.0);
    framedDbl->setIntValue(25);
    form->addRow(framedDbl);
    auto* angle = new ZeltoAngleParam;
    angle->setText("Angle");
    angle->setValue(-45);
    form->addRow(angle);

    auto* buttons = new QHBoxLayout;
    auto* colour = new colorButton;
    colour->setColor(int(qRgb(40, 120, 220)));
    colour->setFixedSize(40, 22);
    buttons->addWidget(colour);
    auto* clear = new colorButton;
    clear->setAlphaEnabled(true);
    clear->setColor(0);
    clear->setFixedSize(40, 22);
    buttons->addWidget(clear);
    for (const char* text : {"First", "Second", "Third"}) {
        auto* tab = new ZeltoStyledPushBTab;
        tab->setText(text);
        tab->setChecked(QByteArray(text) == "First");
        buttons->addWidget(tab);
    }
    form->addRow("Colour buttons, tabs", buttons);

    auto* plain = new ZeltoSlider;
    plain->setOrientation(Qt::Horizontal);
    plain->setValue(30);
    form->addRow("ZeltoSlider", plain);
    auto* groove = new GeneralSlider;
    groove->setOrientation(Qt::Horizontal); // the size hint follows the orientation
    groove->setFixedHeight(20);
    const QColor hues[] = {Qt::black, Qt::red, Qt::white};
    groove->setColors(hues, 3);
    form->addRow("GeneralSlider", groove);
    auto* channel = new ColorSliderNew;
    channel->setOrientation(Qt::Horizontal);
    channel->setFixedHeight(16);
    const QColor ramp[] = {Qt::black, QColor(40, 120, 220)};
    channel->setColors(ramp, 2);
    form->addRow("ColorSliderNew", channel);
    auto* spin = new ZeltoSpinBox;
    spin->setRange(0, 255);
    spin->setValue(128);
    auto* spinDbl = new ZeltoSpinBoxDbl;
    spinDbl->setValue(0.75);
    auto* spins = new QHBoxLayout;
    spins->addWidget(spin);
    spins->addWidget(spinDbl);
    form->addRow("Spin boxes", spins);
    auto* combo = new ZeltoComboBox;
    combo->addItems({"Preset one", "Preset two"});
    form->addRow("ZeltoComboBox", combo);
    auto* sliderSpin = new SliderAndSpinBox;
    form->addRow("SliderAndSpinBox", sliderSpin);

    auto* field = new ColorPalette;
    field->setMinimumSize(240, 60);
    form->addRow("ColorPalette", field);
    auto* chips = new QHBoxLayout;
    auto* chip = new ColorWidget;
    chip->setMinimumSize(40, 26);
    chip->setColor(Zelto::DataStorage::ColorExchange::fromQColor(QColor(200, 60, 40)));
    chips->addWidget(chip);
    auto* recent = new RecentColors;
    for (const QColor& c : {QColor(20, 40, 160), QColor(250, 200, 40), QColor(30, 160, 60)})
        recent->PushColor(Zelto::DataStorage::ColorExchange::fromQColor(c));
    chips->addWidget(recent, 1);
    form->addRow("ColorWidget, RecentColors", chips);

    auto* gradient = new GradientEdit;
    gradient->setFixedHeight(30);
    {
        Zelto::DataStorage::Gradient g;
        g.stops[0].color = Zelto::DataStorage::ColorExchange::fromQColor(QColor(20, 40, 160));
        g.stops[1].color = Zelto::DataStorage::ColorExchange::fromQColor(QColor(250, 200, 40));
        g.stops[1].opacity = 40;
        g.insertStopAt(0.5f);
        gradient->setGradient(g);
    }
    form->addRow("GradientEdit", gradient);
    auto* range = new RangeGradientSlider;
    range->setFixedHeight(20);
    range->setValues({0.1f, 0.25f, 0.7f, 0.7f});
    range->setPairMode(true);
    form->addRow("RangeGradientSlider", range);
    auto* channels = new ColorSpaceSliders;
    channels->setColorSpace(Zelto::DataStorage::ColorExchange::RGB);
    channels->setColor(Zelto::DataStorage::ColorExchange::fromQColor(QColor(40, 120, 220)));
    form->addRow("ColorSpaceSliders", channels);
    auto* rollup = new RollupBox;
    rollup->setText("RollupBox");
    new QLabel("Roll-up content", rollup);
    rollup->doExpand(true, false);
    form->addRow(rollup);
    auto* tools = new ToolPalette("ToolBar");
    const auto toolIcon = [](const QColor& c) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(c);
        painter.drawEllipse(2, 2, 12, 12);
        return QIcon(pixmap);
    };
    tools->addAction(toolIcon(Qt::red), "Pen");
    tools->addAction(toolIcon(Qt::white), "Eraser");
    tools->addSeparator();
    tools->addAction(toolIcon(Qt::yellow), "Bucket");
    form->addRow("ToolPalette", tools);

    sheet.resize(420, sheet.sizeHint().height());
    sheet.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QImage picture = sheet.grab().toImage();
    const QString path = GuiTest::artifactDir() + "/gui-contact-sheet.png";
    EXPECT_TRUE(picture.save(path));

    // The colour button shows its colour in the middle of its swatch.
    const QPoint swatch = colour->mapTo(&sheet, colour->rect().center());
    EXPECT_EQ(picture.pixelColor(swatch * picture.devicePixelRatio()), QColor(40, 120, 220));
    // The rows keep their values through the layout's resizes.
    EXPECT_EQ(param->value(), 35);
    EXPECT_EQ(powerLaw->slider()->value(), (powerLaw->slider()->maximum() + 1) / 2);

    // The self-drawn dialog frame, with its shadow, on a light backdrop.
    RoundedShadowdedDialog dialog(nullptr, RoundedShadowdedDialog::CloseButton);
    dialog.setWindowTitle("Attention");
    auto* content = new QHBoxLayout;
    content->addWidget(new QLabel("Do you want to apply the changes?"));
    dialog.setContentLayout(content);
    dialog.resize(320, 120);
    QImage frames(dialog.size(), QImage::Format_ARGB32);
    frames.fill(QColor(235, 235, 235));
    dialog.render(&frames, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(frames.save(GuiTest::artifactDir() + "/gui-dialog-frame.png"));

    setSkinSeams({});
}
