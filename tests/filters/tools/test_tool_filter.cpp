// The tool filter around its jobs: applicability, activation of the stroke
// pyramids, overlays, the palette tools and their selection, strokes
// presence and the effect names of strokes files.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "document/model/DocumentData.h"
#include "document/layers/LayerGroup.h"
#include "document/layers/RasterLayer.h"

#include "filters/tools/BrushPopup.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;

namespace {

TEST(Applicability, ReasonsInOrder)
{
    SeamsScope seams;
    struct Case
    {
        const char* name;
        std::function<void(DocumentData&, Layer&)> adjust;
        std::vector<std::uint32_t> selected;
        std::uint32_t format;
        const char* expected;
        bool threadedBaseOnly = false; // the threaded filter's own check
    };
    auto groupAs2 = [](DocumentData& d, Layer&) {
        LayerGroup::ptr_t group = makeCow<LayerGroup>();
        group->setId(2);
        group->setFlags(LayerFlags::Visible);
        d.addLayer(group, 0, 0, LayerGroup::kAbove);
    };
    const Case cases[] = {
        {"fits", {}, {1}, 0x1Cu, ""},
        {"no selection", {}, {}, 0x1Cu, "No layer selected"},
        {"two selected", {}, {1, 2}, 0x1Cu, "More than one layer selected"},
        {"id 0", {}, {0}, 0x1Cu, "More than one layer selected"},
        {"group, RGB format", groupAs2, {2}, 0x1Cu, "Layer data has non-raster type"},
        {"group, one extra channel", groupAs2, {2}, 0x2000u, "", true},
        {"group, one extra channel, tool filter", groupAs2, {2}, 0x2000u, "Not applicable to current channel set"},
        {"group, two channels in range", groupAs2, {2}, 0x6000u, "Layer data has non-raster type"},
        {"group, bit outside range", groupAs2, {2}, 0x20000u, "Layer data has non-raster type"},
        {"hidden", [](DocumentData&, Layer& l) { l.clearFlags(LayerFlags::Visible); }, {1}, 0x1Cu, "Layer inaccessible"},
        {"all locked", [](DocumentData&, Layer& l) { l.setLocks(16); }, {1}, 0x1Cu, "All layer data locked"},
        {"colour locked", [](DocumentData&, Layer& l) { l.setLocks(2); }, {1}, 0x1Cu, "Layer color data locked"},
        {"grey", {}, {1}, 0x2u, ""},
        {"CMYK", {}, {1}, 0x1E0u, ""},
        {"Lab", {}, {1}, 0xE00u, ""},
        {"indexed", {}, {1}, 0x1000u, ""},
        {"layer mask", {}, {1}, 0x401Cu, "Not applicable to the mask"},
        {"mixed sets", {}, {1}, 0x1Eu, "Not applicable to current channel set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ws = makeWorkSpace(16, 16, 0, c.adjust);
        ws->viewState.selectedLayers = c.selected;
        ws->renderer().setWorkingChannels(c.format);
        RefPtr<Glow7> filter(new Glow7(c.selected.empty() ? 1 : c.selected.front()));
        const QString reason = c.threadedBaseOnly ? filter->ThreadFilterUI::checkApplicable(ws.get())
                                                  : filter->checkApplicable(ws.get());
        EXPECT_EQ(reason.toStdString(), std::string(c.expected));
    }
    RefPtr<Glow7> filter(new Glow7(1));
    EXPECT_EQ(filter->checkApplicable(nullptr), QStringLiteral("Work Space not defined"));
}

class ToolFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ws = makeWorkSpace(80, 60);
        showStroke.setCheckable(true);
        before.setCheckable(true);
        host.btnShowStroke = &showStroke;
        host.btnBefore = &before;
        filter = new Glow7(1);
        filter->setHost(&host);
        filter->setView(&view);
    }
    void TearDown() override
    {
        filter->DetachView();
        filter->Deactivate();
        ws->SetFilter(nullptr);
    }

    SeamsScope seams;
    std::unique_ptr<WorkSpace> ws;
    QPushButton showStroke, before;
    FilterHostUi host;
    FakeView view;
    RefPtr<Glow7> filter;
};

TEST_F(ToolFilterTest, ActivationBuildsTheUsedPyramidsAtTheDocumentSize)
{
    filter->setUses(true, true, true);
    ws->SetFilter(filter.get());
    EXPECT_EQ(filter->maskPyramid().size(), QSize(80, 60));
    EXPECT_EQ(filter->duoMaskPyramid().size(), QSize(80, 60));
    ASSERT_TRUE(filter->duoMaskPyramid().palette());
    EXPECT_EQ(filter->duoMaskPyramid().palette()->entry(1), 0xFFFF0000u);
    EXPECT_EQ(filter->duoMaskPyramid().palette()->entry(2), 0xFF0000FFu);
    EXPECT_TRUE(filter->shieldPyramid().channel(Strokes::ShieldChannel));

    filter->AttachView();
    ASSERT_EQ(view.overlays.size(), 3u);
    EXPECT_EQ(view.overlays[0].mode, 8) << "mask shown as an overlay, selection mode off";
    EXPECT_EQ(view.overlays[1].mode, 2);
    EXPECT_FLOAT_EQ(view.overlays[1].opacity, 0.5f);
    EXPECT_EQ(view.overlays[2].mode, 1);
    EXPECT_FLOAT_EQ(view.overlays[2].opacity, 0.6f);
}

TEST_F(ToolFilterTest, ReactivationReloadsStrokesAndDeactivationReleasesThem)
{
    filter->setUses(true, false, false);
    ws->SetFilter(filter.get());
    ws->TransactionBegin(QStringLiteral("stroke"), QString(), Job::UndoEdit);
    const std::uint8_t v = 200;
    filter->maskPyramid().channelRW(Strokes::MaskChannel)->fillRect(DataStorage::Rect(5, 5, 9, 9), &v);
    filter->storeStrokeChannels(DataStorage::RectSet(DataStorage::Rect(5, 5, 9, 9)));
    ws->TransactionCommit();

    filter->Deactivate();
    EXPECT_EQ(filter->maskPyramid().levelCount(), 0) << "memory is released";
    filter->Activate();
    ASSERT_EQ(filter->maskPyramid().size(), QSize(80, 60));
    EXPECT_EQ(FiltersTest::pixelAt(DataStorage::PixelPlane(filter->maskPyramid().level(0)), Strokes::MaskChannel, 6, 6),
              200)
        << "the strokes come back from the document";
}

TEST_F(ToolFilterTest, ProgressBarLivesWhileAttachedAndCancels)
{
    ws->SetFilter(filter.get());
    EXPECT_EQ(filter->progressBar(), nullptr);
    filter->AttachView();
    ASSERT_NE(filter->progressBar(), nullptr);
    EXPECT_EQ(filter->progressBar()->parentWidget(), &view.window);
    filter->DetachView();
    EXPECT_EQ(filter->progressBar(), nullptr);
    ASSERT_FALSE(view.progressCalls.empty());
    EXPECT_EQ(view.progressCalls.back(), qMakePair(false, 1000));
    EXPECT_EQ(view.tools.back(), nullptr) << "detaching removes the view tool";
}

TEST_F(ToolFilterTest, HasStrokesLooksAtTheMask)
{
    ws->SetFilter(filter.get());
    EXPECT_TRUE(filter->HasStrokes()) << "no mask: nothing to wait for";
    filter->Deactivate();
    ws->SetFilter(nullptr);

    filter->setUses(true, false, false);
    ws->SetFilter(filter.get());
    EXPECT_FALSE(filter->HasStrokes());
    const std::uint8_t one = 1;
    filter->maskPyramid().channelRW(Strokes::MaskChannel)->fillRect(DataStorage::Rect(79, 59, 80, 60), &one);
    EXPECT_TRUE(filter->HasStrokes());
}

TEST_F(ToolFilterTest, PaletteGetsASeparatorAndTheThreeOwnTools)
{
    ws->SetFilter(filter.get());
    FakePalette palette;
    auto* own = new QAction(&palette);
    palette.addToolAction(own);
    filter->BuildToolPalette(&palette);
    ASSERT_EQ(palette.entries.size(), 5u);
    EXPECT_EQ(palette.entries[1], nullptr);
    const std::uint32_t ids[] = {ToolId::HistoryBrush, ToolId::Hand, ToolId::Zoom};
    for (int k = 0; k < 3; ++k) {
        QAction* a = palette.entries[std::size_t(k + 2)];
        EXPECT_TRUE(a->isCheckable());
        EXPECT_EQ(a->data().toUInt(), ids[k]);
        EXPECT_EQ(filter->toolActionById(ids[k]), a);
    }
    EXPECT_EQ(filter->toolActionById(ToolId::Hand)->text(), QStringLiteral("Hand Tool"));
    EXPECT_EQ(filter->toolIconName(ToolId::HistoryBrush), QStringLiteral("tools/history_brush"));

    FakePalette ending;
    ending.addSeparator();
    filter->BuildToolPalette(&ending);
    EXPECT_EQ(ending.entries.size(), 4u) << "no second separator";
}

TEST_F(ToolFilterTest, ChoosingAndLeavingToolsInstallsTheViewTool)
{
    ws->SetFilter(filter.get());
    filter->AttachView();
    FakePalette palette;
    filter->BuildToolPalette(&palette);
    QAction* hand = filter->toolActionById(ToolId::Hand);
    QAction* zoom = filter->toolActionById(ToolId::Zoom);

    hand->setChecked(true);
    emit palette.actionTriggered(hand);
    EXPECT_EQ(filter->currentToolId(), ToolId::Hand);
    ASSERT_FALSE(view.tools.empty());
    EXPECT_EQ(view.tools.back(), &view.hand);
    EXPECT_EQ(filter->currentToolName(), QStringLiteral("Hand Tool"));

    zoom->setChecked(true);
    emit palette.actionTriggered(zoom);
    EXPECT_FALSE(hand->isChecked()) << "the other tools are unchecked";
    EXPECT_EQ(view.tools.back(), &view.zoom);

    zoom->setChecked(false);
    emit palette.actionTriggered(zoom);
    EXPECT_EQ(filter->currentToolId(), 0u);
    EXPECT_EQ(view.tools.back(), nullptr);
}

TEST_F(ToolFilterTest, HistoryBrushNeedsACommittedFullRun)
{
    ws->SetFilter(filter.get());
    filter->AttachView();
    FakePalette palette;
    filter->BuildToolPalette(&palette);
    QAction* history = filter->toolActionById(ToolId::HistoryBrush);
    history->setChecked(true);
    emit palette.actionTriggered(history);
    ASSERT_EQ(seams.dialogs.warnings.size(), 1u);
    EXPECT_EQ(seams.dialogs.warnings[0].second, QStringLiteral("No result, press Run."));
    EXPECT_FALSE(history->isChecked());
    EXPECT_EQ(filter->currentToolId(), 0u);

    ws->TransactionBegin(QStringLiteral("run"), QString(), Job::UndoFullRun);
    MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
    RefPtr<ToolFilter::ResultFlagHolder> flag(new ToolFilter::ResultFlagHolder);
    flag->haveResult = true;
    flag->jobMode = Job::ModeFull;
    flag->effectName = QStringLiteral("Glow7");
    (*slot)->setValue(Strokes::kResultKey, VariantDataHolder::toVariant(flag));
    ws->TransactionCommit();

    QObject pen;
    filter->setPenViewTool(&pen);
    history->setChecked(true);
    emit palette.actionTriggered(history);
    EXPECT_EQ(filter->currentToolId(), ToolId::HistoryBrush);
    EXPECT_EQ(filter->pen().cursorMode(), 6) << "soft dab brush";
    EXPECT_EQ(filter->pen().currentPen(), 6);
    EXPECT_EQ(view.tools.back(), &pen);
}

TEST_F(ToolFilterTest, BrushPopupShowsTheRowsOfTheOutlineMode)
{
    ws->SetFilter(filter.get());
    EXPECT_EQ(filter->PenContextPopup(), nullptr) << "no popup without a view";
    filter->AttachView();
    struct Case
    {
        int mode;
        bool hardness, pressure, opacity;
        const char* opacityCaption;
    };
    const Case cases[] = {{6, true, false, true, "Strength"}, {7, false, true, true, "Scatter Opacity"},
                          {0, false, false, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        filter->pen().setCursorMode(c.mode);
        QWidget* popup = filter->PenContextPopup();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(filter->brushPopupRow(0)->widget()->isVisibleTo(popup));
        EXPECT_EQ(filter->brushPopupRow(1)->widget()->isVisibleTo(popup), c.hardness);
        EXPECT_EQ(filter->brushPopupRow(2)->widget()->isVisibleTo(popup), c.pressure);
        EXPECT_EQ(filter->brushPopupRow(3)->widget()->isVisibleTo(popup), c.opacity);
        if (c.opacityCaption) {
            EXPECT_EQ(filter->brushPopupRow(3)->widget()->findChild<QLabel*>()->text(),
                      QString::fromLatin1(c.opacityCaption));
        }
    }
}

TEST_F(ToolFilterTest, EscapeRevertsThePopupsChangesAndReturnKeepsThem)
{
    ws->SetFilter(filter.get());
    filter->AttachView();
    filter->pen().setCursorMode(6);
    filter->pen().setCurrentPen(6);
    const int size = filter->pen().penSize(6);
    struct Case
    {
        int key;
        int expectedSize;
    };
    const Case cases[] = {{Qt::Key_Escape, size}, {Qt::Key_Return, 321}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        filter->ExecContextUI();
        QWidget* popup = filter->PenContextPopup();
        ASSERT_TRUE(QMetaObject::invokeMethod(filter->brushPopupRow(0)->widget(), "finalizedValue", Q_ARG(int, 321)));
        EXPECT_EQ(filter->pen().penSize(6), 321) << "changes apply at once";
        QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &key);
        EXPECT_EQ(filter->pen().penSize(6), c.expectedSize);
        EXPECT_FALSE(popup->isVisible());
    }
}

TEST(BrushPopupPlacement, StaysOnTheAvailableArea)
{
    const QRect screen(0, 0, 800, 600);
    struct Case
    {
        QPoint pointer;
        QPoint expected;
    };
    const Case cases[] = {{{100, 100}, {98, 98}}, {{790, 590}, {570, 450}}, {{790, 100}, {570, 98}}, {{1, 1}, {-1, -1}}};
    for (const Case& c : cases)
        EXPECT_EQ(popupPosition(c.pointer, QSize(230, 150), screen), c.expected) << c.pointer.x() << "," << c.pointer.y();
}

TEST(EffectNames, StrokesTypesNameTheirEffects)
{
    EXPECT_EQ(ToolFilter::EffectNameForType(QStringLiteral("TrunkList")), QStringLiteral("Lightning/Aurora"));
    EXPECT_EQ(ToolFilter::EffectNameForType(QStringLiteral("mask")), QStringLiteral("Rain/Cumulus/Frost/Fire/Ice"));
    EXPECT_EQ(ToolFilter::EffectNameForType(QStringLiteral("duomask")), QStringLiteral("NightSky"));
    EXPECT_EQ(ToolFilter::EffectNameForType(QStringLiteral("Mask")), QStringLiteral("Mask")) << "case-sensitive";
}

} // namespace

// An unattended run (the host emulator's "apply" or "cancel") has nobody to
// press a button: the framework's own boxes answer at once with their
// default, where a person would have been asked.
TEST(UnattendedBoxes, AnswerAtOnceWithTheirDefault)
{
    FilterDialogs::set(nullptr);
    int shown = 0;
    QTimer watchdog;
    watchdog.setInterval(20);
    QObject::connect(&watchdog, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++shown;
            box->reject();
        }
    });
    watchdog.start();
    FilterDialogs& boxes = FilterDialogs::current();
    for (const char* pilot : {"apply", "cancel"}) {
        SCOPED_TRACE(pilot);
        ::setenv("ZELTO_UI_AUTOPILOT", pilot, 1);
        EXPECT_EQ(boxes.ask(nullptr, QStringLiteral("Attention"), QStringLiteral("Overwrite this preset?")),
                  QMessageBox::No);
        boxes.warning(nullptr, QStringLiteral("Verdaline"), QStringLiteral("Nothing to do!"));
        boxes.critical(nullptr, QStringLiteral("Error"), QStringLiteral("Out of memory"));
        ::unsetenv("ZELTO_UI_AUTOPILOT");
    }
    EXPECT_EQ(shown, 0) << "no box waited for a person";
}
