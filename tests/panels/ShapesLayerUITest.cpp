// The shapes layer panel driven as a person would: mode buttons, the colour
// field, the choice menus, the spin box and the Defaults buttons change the
// style of a working copy that is drawn again at once; accept keeps the
// transaction only when the style really changed; the recent colours are
// shared through the settings; a picture of both tabs for a person.

#include "../document/RenderTestSupport.h"
#include "../gui/GuiTestSupport.h"

#include "document/model/DocumentData.h"
#include "document/layers/LayerGroup.h"
#include "document/model/MetaData.h"
#include "document/layers/ShapesLayer.h"
#include "document/model/WorkSpace.h"
#include "document/model/WorkSpaceSeams.h"
#include "document/panels/ShapesLayerUI.h"
#include "gui/AngleDial.h"
#include "gui/ColorPalette.h"
#include "gui/ColorWidget.h"
#include "gui/GradientEdit.h"
#include "gui/GuiStyle.h"
#include "gui/Param.h"
#include "gui/RecentColors.h"
#include "gui/SpinBoxes.h"
#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"
#include "style/Scaling.h"
#include "style/Style.h"
#include "style/WidgetHooks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::ColorExchange;
using DataStorage::Rect;

namespace {

constexpr std::uint32_t ShapesId = 7;
constexpr std::uint32_t Working = 0x1Cu;

struct RegionCall {
    std::uint32_t id, channels;
    Rect bounds;
};

struct RecordingRenderer : InertRenderer {
    void invalidateLayerRegion(std::uint32_t id, const DataStorage::RectSet& region, std::uint32_t channels) override
    {
        DataStorage::RectSet copy = region;
        calls->push_back({id, channels, DataStorage::rectsBoundingRect(copy)});
    }
    void invalidateLayer(std::uint32_t id, std::uint32_t channels) override { calls->push_back({id, channels, Rect()}); }
    std::vector<RegionCall>* calls;
};

Shape_Elements::ptr_t rectOutline(double l, double t, double r, double b)
{
    Shape_Elements::ptr_t e(new Shape_Elements());
    e->points = {{l, t, 0}, {r, t, 1}, {r, b, 1}, {l, b, 1}, {l, t, 1}};
    e->flags |= Shape_Elements::WindingFill;
    e->markChanged();
    return e;
}

QColor shown(const GUI::ColorWidget* chip) { return chip->color().toQColor(); }

struct ShapesPanelTest : ::testing::Test {
    // A 64 x 48 document with one shapes layer: a 30 x 20 rectangle at
    // (10, 12), filled red.
    void SetUp() override
    {
        GuiTest::app();
        auto renderer = std::make_unique<RecordingRenderer>();
        renderer->calls = &calls;
        renderer->setWorkingChannels(Working);
        ws = std::make_unique<WorkSpace>(3, false, std::move(renderer));
        DocumentData::ptr_t doc = makeCow<DocumentData>();
        doc->setSize(QSize(64, 48));
        doc->setMetaData(makeCow<MetaData>());
        ShapesLayer::ptr_t shapes = makeCow<ShapesLayer>();
        shapes->setId(ShapesId);
        ShapesLayer::sDataHolder::ptr_t data(new ShapesLayer::sDataHolder);
        data->shapes->elements.push_back(rectOutline(0, 0, 30, 20));
        data->style.fillColor = ColorExchange::fromQColor(Qt::red);
        RenderCache cache;
        ShapesLayer::renderShapes(*data, doc->size(), QPoint(10, 12), cache, nullptr);
        shapes->setData(data);
        shapes->setOffset(QPoint(10, 12));
        doc->addLayer(shapes, 0, 0, LayerGroup::kAbove);
        snapshots_t snaps;
        snaps.list.push_back({doc, QString()});
        ws->open(snaps, QStringLiteral("Doc"), true);
        connect();
    }
    void connect()
    {
        QObject::connect(ws.get(), &WorkSpace::WorkSpaceChanges, [this](int changes) { notified |= changes; });
    }
    ShapesLayer* current() const
    {
        return static_cast<ShapesLayer*>(ws->document()->findLayer(ShapesId)->get());
    }
    std::unique_ptr<ShapesLayerUI> startPanel()
    {
        auto panel = std::make_unique<ShapesLayerUI>(current());
        panel->start(ws.get());
        calls.clear();
        notified = 0;
        return panel;
    }
    static void clickTab(ShapesLayerUI& panel, int index)
    {
        QTabBar* bar = panel.form()->tbFillMode->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Opens a choice menu the way a person does and clicks one of its items
    // once the menu runs.
    static void choose(QToolButton* button, QMenu* menu, int item)
    {
        QTimer::singleShot(0, menu, [menu, item] {
            const auto items = menu->findChildren<QToolButton*>();
            for (QToolButton* b : items)
                if (b->property("type").toInt() == item)
                    QTest::mouseClick(b, Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void typeInto(GUI::ZeltoSpinBox* box, const QString& text)
    {
        QSpinBox* inner = box->spinBox();
        inner->setFocus();
        inner->selectAll();
        QTest::keyClicks(inner, text);
        QTest::keyClick(inner, Qt::Key_Return);
    }

    std::unique_ptr<WorkSpace> ws;
    std::vector<RegionCall> calls;
    int notified = 0;
};

} // namespace

TEST_F(ShapesPanelTest, TheLayerBuildsItsPanelThroughTheRegisteredFactory)
{
    ShapesLayer::setAutomationUIFactory(nullptr);
    EXPECT_EQ(current()->createAutomationUI(current()), nullptr);
    registerShapesPanel();
    std::unique_ptr<BaseAutomationUI> panel(current()->createAutomationUI(current()));
    EXPECT_TRUE(qobject_cast<ShapesLayerUI*>(panel.get()));
    ShapesLayer::setAutomationUIFactory(nullptr);
}

TEST_F(ShapesPanelTest, StartOpensTheTransactionAndShowsTheLayersStyle)
{
    auto panel = std::make_unique<ShapesLayerUI>(current());
    EXPECT_EQ(panel->form(), nullptr) << "the form is built by start";
    panel->start(ws.get());
    ASSERT_TRUE(panel->form());
    const ShapesLayerUIClass& ui = *panel->form();
    EXPECT_TRUE(ws->inTransaction());
    EXPECT_EQ(ws->busyState(), 18u);
    EXPECT_EQ(ui.tbFillMode->currentIndex(), 0);
    EXPECT_EQ(ui.tbFillMode->tabText(0), "Shape Fill");
    EXPECT_EQ(ui.tbFillMode->tabText(1), "Stroke Color");
    EXPECT_TRUE(ui.rbBgrSolidColor->isChecked());
    EXPECT_FALSE(ui.rbBgrNone->isChecked() || ui.rbBgrGradient->isChecked());
    EXPECT_TRUE(ui.rbPenNone->isChecked());
    EXPECT_EQ(shown(ui.bnBgrSolidColor), QColor(Qt::red));
    EXPECT_EQ(ui.vBgrGradientScale->value(), 100);
    EXPECT_EQ(ui.vBgrOpacity->value(), 100);
    EXPECT_EQ(ui.vPenWidth->value(), 1);
    EXPECT_TRUE(ui.chBgrDither->isChecked());
    EXPECT_TRUE(ui.chBgrLayerAlign->isChecked());
    EXPECT_TRUE(ui.vBgrOpacity->property("newShapeParam").toBool());
    // The panel edits a copy: the version before the transaction keeps its
    // layer and record.
    ASSERT_TRUE(panel->editLayer());
    EXPECT_EQ(panel->editLayer(), current());
    // A change of language sets the texts again.
    ui.tbFillMode->setTabText(0, "stale");
    ui.chBgrDither->setText("stale");
    emit GuiTest::app()->languageChanged(QStringLiteral("en"));
    EXPECT_EQ(ui.tbFillMode->tabText(0), "Shape Fill");
    EXPECT_EQ(ui.chBgrDither->text(), "Dither");
    panel->accept(false);
    EXPECT_FALSE(ws->inTransaction());
}

TEST_F(ShapesPanelTest, PaletteHoverPreviewsAndReleaseStoresAnRgbColour)
{
    auto panel = startPanel();
    const ShapesLayerUIClass& ui = *panel->form();
    panel->resize(240, 340);
    GuiTest::showActive(panel.get());
    QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
    GUI::ColorPalette* palette = ui.bgrColorPalette;
    const QPoint first(palette->width() / 4, palette->height() / 2);
    const QPoint second(palette->width() * 3 / 4, palette->height() / 2);
    ColorExchange atFirst, atSecond;
    ASSERT_TRUE(palette->colorAt(first, atFirst));
    ASSERT_TRUE(palette->colorAt(second, atSecond));

    QTest::mousePress(palette, Qt::LeftButton, {}, first);
    GuiTest::drag(palette, second);
    EXPECT_EQ(shown(ui.bnBgrSolidColor), atSecond.toQColor()) << "the chip follows the pointer";
    EXPECT_EQ(panel->style().fillColor.toQColor(), QColor(Qt::red)) << "nothing stored before release";
    EXPECT_EQ(updates.count(), 0);
    QTest::mouseRelease(palette, Qt::LeftButton, {}, second);

    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(panel->style().fillColor.toQColor(), atSecond.toQColor());
    EXPECT_TRUE(panel->style().fillColor.isEqual(ColorExchange::fromQColor(atSecond.toQColor()), false));
    EXPECT_EQ(ui.bgrRecentColors->chips().front()->color().toQColor(), atSecond.toQColor());
    // The working copy carries the colour and was drawn again.
    EXPECT_EQ(panel->editLayer()->data()->style, panel->style());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().id, ShapesId);
    EXPECT_EQ(calls.back().channels, Working | 0x2000u);
    EXPECT_TRUE((ws->pendingChanges() | notified) & 0x40) << "listeners learn of the content change";
    const DataStorage::PixelPlane& plane = panel->editLayer()->plane();
    EXPECT_FALSE(plane.size().isEmpty());
    panel->accept(true);
    EXPECT_FALSE(ws->inTransaction());
    EXPECT_TRUE(ws->canUndo()) << "a changed style is committed";
}

TEST_F(ShapesPanelTest, FillModesEnableTheirControls)
{
    struct Case {
        const char* button;
        int mode;
        bool colour, gradient, opacity;
    };
    const Case cases[] = {
        {"rbBgrGradient", 2, false, true, true},
        {"rbBgrNone", 0, false, false, false},
        {"rbBgrSolidColor", 1, true, false, true},
    };
    auto panel = startPanel();
    const ShapesLayerUIClass& ui = *panel->form();
    GuiTest::showActive(panel.get());
    for (const Case& c : cases) {
        QTest::mouseClick(panel->findChild<QToolButton*>(c.button), Qt::LeftButton);
        EXPECT_EQ(panel->style().fillMode, c.mode) << c.button;
        EXPECT_EQ(ui.rbBgrNone->isChecked(), c.mode == 0) << c.button;
        EXPECT_EQ(ui.rbBgrSolidColor->isChecked(), c.mode == 1) << c.button;
        EXPECT_EQ(ui.rbBgrGradient->isChecked(), c.mode == 2) << c.button;
        EXPECT_EQ(ui.bgrColorPalette->isEnabled(), c.colour) << c.button;
        EXPECT_EQ(ui.bnBgrSolidColor->isEnabled(), c.colour) << c.button;
        EXPECT_EQ(ui.bgrRecentColors->isEnabled(), c.colour) << c.button;
        for (QWidget* w : {static_cast<QWidget*>(ui.bgrGradientEdit), static_cast<QWidget*>(ui.btnBgrGradientType),
                           static_cast<QWidget*>(ui.btnBgrReverse), static_cast<QWidget*>(ui.chBgrDither),
                           static_cast<QWidget*>(ui.vBgrGradientScale), static_cast<QWidget*>(ui.sBgrGradientScale),
                           static_cast<QWidget*>(ui.vBgrGradientRotate), static_cast<QWidget*>(ui.vBgrSmooth)})
            EXPECT_EQ(w->isEnabled(), c.gradient) << c.button << " " << w->objectName().toStdString();
        EXPECT_EQ(ui.vBgrOpacity->isEnabled(), c.opacity) << c.button;
    }
    // Clicking the checked mode again keeps it checked: one mode is always on.
    QTest::mouseClick(ui.rbBgrSolidColor, Qt::LeftButton);
    EXPECT_TRUE(ui.rbBgrSolidColor->isChecked());

    // The stroke switch enables every stroke control.
    clickTab(*panel, 1);
    for (bool on : {true, false}) {
        QTest::mouseClick(on ? ui.rbPenSolidColor : ui.rbPenNone, Qt::LeftButton);
        EXPECT_EQ(panel->style().strokeOn, on ? 1 : 0);
        for (QWidget* w : {static_cast<QWidget*>(ui.penColorPalette), static_cast<QWidget*>(ui.bnPenSolidColor),
                           static_cast<QWidget*>(ui.penRecentColors), static_cast<QWidget*>(ui.vPenWidth),
                           static_cast<QWidget*>(ui.btnPenCapStyle), static_cast<QWidget*>(ui.btnPenJoinStyle),
                           static_cast<QWidget*>(ui.btnPenStyle)})
            EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
    }
    panel->accept(false);
}

TEST_F(ShapesPanelTest, AnUnknownSenderStillRechecksAndUpdates)
{
    auto panel = startPanel();
    QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
    const ShapeStyle before = panel->style();
    panel->form()->rbBgrNone->setChecked(true);
    panel->OnFillModeClicked(); // no sender
    EXPECT_EQ(panel->style(), before);
    EXPECT_FALSE(panel->form()->rbBgrNone->isChecked());
    EXPECT_TRUE(panel->form()->rbBgrSolidColor->isChecked());
    EXPECT_EQ(updates.count(), 1);
    panel->accept(false);
}

TEST_F(ShapesPanelTest, GradientScaleIsClampedAndStoredAsAFraction)
{
    auto panel = startPanel();
    GuiTest::showActive(panel.get());
    QTest::mouseClick(panel->form()->rbBgrGradient, Qt::LeftButton);
    QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
    typeInto(panel->form()->vBgrGradientScale, "100");
    EXPECT_EQ(updates.count(), 0) << "the value it already had";
    typeInto(panel->form()->vBgrGradientScale, "75");
    EXPECT_DOUBLE_EQ(panel->style().gradientSettings.scale, 0.75);
    EXPECT_EQ(updates.count(), 1);

    struct Case {
        int value;
        double stored;
    };
    for (const Case c : {Case{5, 0.10}, Case{200, 1.50}, Case{100, 1.0}, Case{10, 0.10}, Case{150, 1.50}}) {
        panel->OnBgrGradientScale(c.value);
        EXPECT_DOUBLE_EQ(panel->style().gradientSettings.scale, c.stored) << c.value;
    }
    panel->OnBgrDefaults();
    EXPECT_EQ(panel->form()->vBgrGradientScale->value(), 100);
    panel->accept(false);
}

TEST_F(ShapesPanelTest, ChoiceMenusSetKindPenCapAndJoin)
{
    auto panel = startPanel();
    const ShapesLayerUIClass& ui = *panel->form();
    GuiTest::showActive(panel.get());
    EXPECT_EQ(panel->kindMenu()->property("zeltoShape").toString(), "IconMenu");
    EXPECT_EQ(ui.btnBgrGradientType->property("zeltoShape").toString(), "ToolButton");
    QTest::mouseClick(ui.rbBgrGradient, Qt::LeftButton);
    choose(ui.btnBgrGradientType, panel->kindMenu(), 4);
    EXPECT_EQ(panel->style().gradientSettings.kind, 4);
    EXPECT_FALSE(panel->kindMenu()->isVisible());

    clickTab(*panel, 1);
    QTest::mouseClick(ui.rbPenSolidColor, Qt::LeftButton);
    struct Case {
        QToolButton* button;
        QMenu* menu;
        int item;
        std::int32_t ShapeStyle::*field;
        int value;
    };
    const Case cases[] = {
        {ui.btnPenStyle, panel->penStyleMenu(), 2, &ShapeStyle::penStyle, int(Qt::DotLine)},
        {ui.btnPenStyle, panel->penStyleMenu(), 4, &ShapeStyle::penStyle, int(Qt::DashDotDotLine)},
        {ui.btnPenCapStyle, panel->capMenu(), 1, &ShapeStyle::capStyle, 16},
        {ui.btnPenCapStyle, panel->capMenu(), 2, &ShapeStyle::capStyle, 32},
        {ui.btnPenJoinStyle, panel->joinMenu(), 1, &ShapeStyle::joinStyle, 64},
        {ui.btnPenJoinStyle, panel->joinMenu(), 2, &ShapeStyle::joinStyle, 128},
    };
    for (const Case& c : cases) {
        QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
        choose(c.button, c.menu, c.item);
        EXPECT_EQ(panel->style().*c.field, c.value) << c.button->objectName().toStdString() << " " << c.item;
        EXPECT_EQ(updates.count(), 1);
        choose(c.button, c.menu, c.item);
        EXPECT_EQ(updates.count(), 1) << "the same choice again changes nothing";
    }
    EXPECT_EQ(panel->editLayer()->data()->style.joinStyle, 128) << "the working copy follows at once";
    panel->accept(false);
}

TEST_F(ShapesPanelTest, GradientControlsWriteTheGradientSettings)
{
    auto panel = startPanel();
    const ShapesLayerUIClass& ui = *panel->form();
    GuiTest::showActive(panel.get());
    QTest::mouseClick(ui.rbBgrGradient, Qt::LeftButton);
    QTest::mouseClick(ui.btnBgrReverse, Qt::LeftButton);
    QTest::mouseClick(ui.chBgrDither, Qt::LeftButton, {}, QPoint(5, ui.chBgrDither->height() / 2));
    QTest::mouseClick(ui.chBgrLayerAlign, Qt::LeftButton, {}, QPoint(5, ui.chBgrLayerAlign->height() / 2));
    const GradientSettings& g = panel->style().gradientSettings;
    EXPECT_EQ(g.reverse, 1);
    EXPECT_EQ(g.dither, 0);
    EXPECT_EQ(panel->style().alignWithLayer, 0);
    QSpinBox* angle = ui.vBgrGradientRotate->spinBox();
    angle->setFocus();
    angle->selectAll();
    QTest::keyClicks(angle, "45");
    EXPECT_DOUBLE_EQ(g.angle, 45.0);
    ui.vBgrSmooth->setValue(30);
    EXPECT_EQ(panel->style().gradient.smoothness, 30);
    ui.vBgrOpacity->setValue(60);
    EXPECT_EQ(g.opacity, 60);

    // A stop moved in the editor reaches the style; the same gradient again
    // does not count as a change.
    QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
    DataStorage::Gradient edited = ui.bgrGradientEdit->gradient;
    edited.stops.back().color = ColorExchange::fromQColor(Qt::blue);
    ui.bgrGradientEdit->setGradient(edited);
    emit ui.bgrGradientEdit->dataChanged();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(panel->style().gradient.stops.back().color.toQColor(), QColor(Qt::blue));
    emit ui.bgrGradientEdit->dataChanged();
    EXPECT_EQ(updates.count(), 1);

    // Defaults restore dithering and alignment and keep the gradient fill.
    QTest::mouseClick(ui.btnDefaultsBgr, Qt::LeftButton);
    EXPECT_EQ(panel->style().fillMode, 2);
    EXPECT_EQ(g.dither, 1);
    EXPECT_EQ(panel->style().alignWithLayer, 1);
    EXPECT_EQ(g.reverse, 0);
    EXPECT_EQ(g.opacity, 100);
    EXPECT_DOUBLE_EQ(g.angle, 0.0);
    EXPECT_TRUE(sameGradient(panel->style().gradient, DataStorage::Gradient()));
    EXPECT_TRUE(ui.chBgrDither->isChecked());
    EXPECT_EQ(ui.vBgrOpacity->value(), 100);
    panel->accept(false);
}

TEST_F(ShapesPanelTest, DefaultsButtonsWorkOnTheirOwnTabOnly)
{
    auto panel = startPanel();
    const ShapesLayerUIClass& ui = *panel->form();
    GuiTest::showActive(panel.get());
    // A custom dash pattern and the stroke switch survive the pen defaults.
    clickTab(*panel, 1);
    QTest::mouseClick(ui.rbPenSolidColor, Qt::LeftButton);
    ui.vPenWidth->setValue(5);
    choose(ui.btnPenCapStyle, panel->capMenu(), 2);
    choose(ui.btnPenJoinStyle, panel->joinMenu(), 1);
    choose(ui.btnPenStyle, panel->penStyleMenu(), 1);
    panel->OnSCColorFinished(ColorExchange::fromQColor(Qt::green));
    const_cast<ShapeStyle&>(panel->style()).dashPattern = {3, 1};
    panel->OnBgrDefaults(); // the fill's defaults do nothing here
    EXPECT_EQ(panel->style().penWidth, 5);
    EXPECT_EQ(panel->style().fillColor.toQColor(), QColor(Qt::red));

    QTest::mouseClick(ui.btnDefaultsPen, Qt::LeftButton);
    const ShapeStyle& s = panel->style();
    EXPECT_EQ(s.strokeOn, 1);
    EXPECT_EQ(s.dashPattern, (std::vector<float>{3, 1}));
    EXPECT_EQ(s.penStyle, int(Qt::SolidLine));
    EXPECT_EQ(s.capStyle, int(Qt::FlatCap));
    EXPECT_EQ(s.joinStyle, int(Qt::MiterJoin));
    EXPECT_EQ(s.penWidth, 1);
    EXPECT_EQ(s.strokeColor.toQColor(), QColor(Qt::black));
    EXPECT_EQ(s.strokePercent, 100);
    EXPECT_EQ(ui.vPenWidth->value(), 1);
    EXPECT_EQ(shown(ui.bnPenSolidColor), QColor(Qt::black));

    // Back on the fill tab the pen defaults do nothing and the fill's
    // defaults keep the colour fill.
    clickTab(*panel, 0);
    ui.vPenWidth->setValue(3);
    panel->OnPenDefaults();
    EXPECT_EQ(panel->style().penWidth, 3);
    QTest::mouseClick(ui.btnDefaultsBgr, Qt::LeftButton);
    EXPECT_EQ(panel->style().fillMode, 1);
    EXPECT_EQ(panel->style().fillColor.toQColor(), QColor(Qt::black));
    panel->accept(false);
}

TEST_F(ShapesPanelTest, AcceptCommitsOnlyARealChange)
{
    struct Case {
        const char* what;
        bool ok, takeBack, committed;
    };
    const Case cases[] = {
        {"kept", true, false, true},
        {"taken back", true, true, false},
        {"cancelled", false, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        ShapesLayer* before = current();
        auto panel = startPanel();
        GuiTest::showActive(panel.get());
        panel->form()->vBgrOpacity->setValue(40);
        if (c.takeBack)
            panel->form()->vBgrOpacity->setValue(100);
        panel->accept(c.ok);
        EXPECT_FALSE(ws->inTransaction()) << c.what;
        EXPECT_EQ(ws->canUndo(), c.committed) << c.what;
        EXPECT_EQ(current()->data()->style.gradientSettings.opacity, c.committed ? 40 : 100) << c.what;
        if (!c.committed) {
            EXPECT_EQ(current(), before) << c.what << ": the version before the edit is back";
        }
        // The panel may still be on screen: a later edit reaches no layer.
        calls.clear();
        panel->form()->vBgrOpacity->setValue(70);
        EXPECT_TRUE(calls.empty()) << c.what;
        EXPECT_EQ(current()->data()->style.gradientSettings.opacity, c.committed ? 40 : 100) << c.what;
    }
}

TEST_F(ShapesPanelTest, AWiderMiterStrokeRefitsTheShapes)
{
    auto panel = startPanel();
    const ShapesLayerUIClass& ui = *panel->form();
    GuiTest::showActive(panel.get());
    clickTab(*panel, 1);
    QTest::mouseClick(ui.rbPenSolidColor, Qt::LeftButton);
    const QPoint offsetBefore = panel->editLayer()->offset();
    ui.vPenWidth->setValue(2); // miter join: a margin of 4
    EXPECT_EQ(ShapesLayer::strokeMargin(*panel->editLayer()->data()), 4);
    EXPECT_EQ(panel->editLayer()->offset(), offsetBefore - QPoint(4, 4));
    const QSize planeAfter = panel->editLayer()->plane().size();
    EXPECT_GE(planeAfter.width(), 30 + 8);
    EXPECT_GE(planeAfter.height(), 20 + 8);
    // The invalidated region covers the old and the new extent.
    ASSERT_FALSE(calls.empty());
    EXPECT_LE(calls.back().bounds.left, 6);
    EXPECT_LE(calls.back().bounds.top, 8);
    EXPECT_GE(calls.back().bounds.right, 44);
    panel->accept(true);
    EXPECT_EQ(current()->data()->style.penWidth, 2);
}

// The working copy is drawn where it stands after the refit: a gradient
// fixed to the document must not slide by the change of the margin.
TEST_F(ShapesPanelTest, AGradientFixedToTheDocumentStaysPutWhenTheStrokeRefits)
{
    auto panel = startPanel();
    const ShapesLayerUIClass& ui = *panel->form();
    GuiTest::showActive(panel.get());
    QTest::mouseClick(ui.rbBgrGradient, Qt::LeftButton);
    QTest::mouseClick(ui.chBgrLayerAlign, Qt::LeftButton, {}, QPoint(5, ui.chBgrLayerAlign->height() / 2));
    ASSERT_EQ(panel->style().alignWithLayer, 0);
    clickTab(*panel, 1);
    QTest::mouseClick(ui.rbPenSolidColor, Qt::LeftButton);
    ui.vPenWidth->setValue(2);
    const ShapesLayer& edited = *panel->editLayer();
    ASSERT_EQ(edited.offset(), QPoint(6, 8));

    const auto drawnAt = [&](QPoint offset) {
        ShapesLayer::sDataHolder copy(*edited.data());
        RenderCache cache;
        ShapesLayer::renderShapes(copy, ws->document()->size(), offset, cache, nullptr);
        return RenderTest::planeChecksum(copy.plane);
    };
    EXPECT_EQ(RenderTest::planeChecksum(edited.plane()), drawnAt(edited.offset()));
    EXPECT_NE(drawnAt(QPoint(10, 12)), drawnAt(edited.offset())) << "the fixture must tell the two offsets apart";
    panel->accept(false);
}

TEST_F(ShapesPanelTest, RecentColoursAreSharedBetweenTheTabsThroughTheSettings)
{
    {
        SettingsGroupRW root = GuiTest::app()->settings(QString());
        GUI::RecentColors empty;
        empty.save(root);
    }
    auto panel = startPanel();
    const ShapesLayerUIClass& ui = *panel->form();
    GuiTest::showActive(panel.get());
    EXPECT_FALSE(panel->recentColorsChanged());
    QTest::mouseClick(ui.rbBgrSolidColor, Qt::LeftButton);
    emit ui.bgrColorPalette->colorFinished(ColorExchange::fromQColor(QColor(10, 200, 30)));
    EXPECT_TRUE(panel->recentColorsChanged());
    clickTab(*panel, 1);
    EXPECT_FALSE(panel->recentColorsChanged());
    EXPECT_EQ(ui.penRecentColors->chips().front()->color().toQColor(), QColor(10, 200, 30));

    // A colour picked from the stroke's recent row becomes the stroke colour;
    // hiding the panel stores the row.
    QTest::mouseClick(ui.rbPenSolidColor, Qt::LeftButton);
    emit ui.penRecentColors->ColorSelected(ColorExchange::fromQColor(QColor(90, 0, 90)));
    EXPECT_EQ(panel->style().strokeColor.toQColor(), QColor(90, 0, 90));
    panel->hide();
    GUI::RecentColors reader;
    reader.load(GuiTest::app()->settings(QString()));
    EXPECT_EQ(reader.chips()[0]->color().toQColor(), QColor(90, 0, 90));
    EXPECT_EQ(reader.chips()[1]->color().toQColor(), QColor(10, 200, 30));
    panel->accept(false);
}

TEST_F(ShapesPanelTest, PictureOfBothTabsInTheDefaultSkin)
{
    Style::applyStyle(Style::createStyle(QStringLiteral("ModernGray")), 1.0);
    Style::registerWidgetHooks();
    {
        auto panel = startPanel();
        const ShapesLayerUIClass& ui = *panel->form();
        EXPECT_EQ(ui.tbFillMode->tabShape(), QTabWidget::Rounded);
        EXPECT_EQ(ui.line->frameShadow(), QFrame::Plain);
        // Every button and menu item finds its picture among the skins'.
        std::vector<QToolButton*> buttons;
        for (QObject* owner : {static_cast<QObject*>(panel.get()), static_cast<QObject*>(panel->kindMenu()),
                               static_cast<QObject*>(panel->penStyleMenu()), static_cast<QObject*>(panel->capMenu()),
                               static_cast<QObject*>(panel->joinMenu())})
            for (QToolButton* b : owner->findChildren<QToolButton*>())
                if (!qobject_cast<QTabBar*>(b->parentWidget()))
                    buttons.push_back(b);
        EXPECT_GE(buttons.size(), 10u + 16u);
        for (QToolButton* b : buttons)
            EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString() << " " << b->property("type").toInt();
        panel->resize(232, 335);
        GuiTest::showActive(panel.get());
        QTest::mouseClick(ui.rbBgrGradient, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QImage fill = panel->grab().toImage();
        clickTab(*panel, 1);
        QTest::mouseClick(ui.rbPenSolidColor, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QImage stroke = panel->grab().toImage();
        QImage sheet(fill.width() + stroke.width() + 8, std::max(fill.height(), stroke.height()), QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            painter.drawImage(0, 0, fill);
            painter.drawImage(fill.width() + 8, 0, stroke);
        }
        EXPECT_TRUE(sheet.save(GuiTest::artifactDir() + "/shapes-layer-panel.png"));
        panel->accept(false);
    }
    GUI::setSkinSeams({});
}
