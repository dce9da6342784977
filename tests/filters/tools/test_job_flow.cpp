// The effect job flow end to end on a real workspace: image jobs on the work
// thread with their tagged messages, commit as an undo step, cancellation,
// errors, the deferred update, and pen jobs painting a stroke channel.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "document/model/DocumentData.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataPyramid;

namespace {

class JobFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ws = makeWorkSpace(96, 80);
        source = std::make_unique<DataPyramid>(*FiltersTest::makePlane(96, 80, 10));
        after.setCheckable(true);
        before.setCheckable(true);
        showStroke.setCheckable(true);
        host.source = source.get();
        host.btnAfter = &after;
        host.btnBefore = &before;
        host.btnShowStroke = &showStroke;
        QObject::connect(ws.get(), &WorkSpace::WorkSpaceBusyChanged, [this] {
            if (!ws->busyStack().empty())
                busyCodes.push_back(ws->busyStack().back());
        });
    }

    void activate(bool mask = false)
    {
        filter = new Glow7(1);
        filter->setUses(mask, false, false);
        filter->setHost(&host);
        filter->setView(&view);
        QObject::connect(filter.get(), &ToolFilter::CalcFinished, [this](bool c) { finished.push_back(c); });
        ws->SetFilter(filter.get());
        filter->AttachView();
    }

    void TearDown() override
    {
        if (filter) {
            filter->DetachView();
            filter->Deactivate();
            ws->SetFilter(nullptr);
        }
    }

    std::uint8_t layerRed(int x, int y) const
    {
        const Layer::ptr_t* l = ws->document()->findLayer(1);
        return FiltersTest::pixelAt((*l)->plane(), 2, x, y);
    }

    // Starts an evaluation and, unless the result was current, waits until
    // it has finished and its work thread is idle again: CalcFinished comes
    // while the worker still winds the job down, and a request made before
    // that would find the filter busy.
    bool run(bool force, bool preview)
    {
        const std::size_t before = finished.size();
        const bool current = filter->StartEvaluation(force, preview);
        if (!current) {
            EXPECT_TRUE(waitFor([&] { return finished.size() > before && !filter->isBusy(); }));
        }
        return current;
    }

    SeamsScope seams;
    std::unique_ptr<WorkSpace> ws;
    std::unique_ptr<DataPyramid> source;
    QPushButton after, before, showStroke;
    FilterHostUi host;
    FakeView view;
    RefPtr<Glow7> filter;
    std::vector<bool> finished;
    std::vector<std::uint32_t> busyCodes;
};

TEST_F(JobFlowTest, FullRunRendersOnTheWorkThreadAndCommitsOneUndoStep)
{
    activate();
    filter->current.strength = 200;
    EXPECT_FALSE(run(true, false));

    EXPECT_EQ(filter->tags, (std::vector<int>{Job::TagBegin, Job::TagCommit}));
    EXPECT_TRUE(filter->tagsOnGuiThread);
    EXPECT_TRUE(filter->renderedOffGuiThread);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(busyCodes, std::vector<std::uint32_t>{Job::UndoFullRun});
    EXPECT_EQ(layerRed(5, 5), 200);
    EXPECT_EQ(filter->jobFlags(), 0u);
    EXPECT_EQ(filter->lastFinishedMode(), Job::ModeFull);
    EXPECT_TRUE(filter->readHaveResult());
    EXPECT_TRUE(after.isChecked()) << "the view switches to the result";

    ASSERT_TRUE(ws->canUndo());
    ws->Undo();
    EXPECT_EQ(layerRed(5, 5), 10);
    EXPECT_FALSE(filter->readHaveResult());
}

TEST_F(JobFlowTest, PreviewRunOpensAnEditTransaction)
{
    activate();
    filter->preview = true;
    filter->current.strength = 99;
    EXPECT_FALSE(run(true, true));
    EXPECT_EQ(busyCodes, std::vector<std::uint32_t>{Job::UndoEdit});
    EXPECT_EQ(filter->jobMode(), Job::ModePreview);
    EXPECT_EQ(layerRed(0, 0), 99);
}

TEST_F(JobFlowTest, UnchangedParametersAreNotRenderedAgainUnlessForced)
{
    activate();
    filter->current.strength = 50;
    run(true, false);
    EXPECT_TRUE(filter->StartEvaluation(false, false)) << "the document holds the current result";
    EXPECT_EQ(filter->renders.load(), 1);

    EXPECT_FALSE(run(true, false));
    EXPECT_EQ(filter->renders.load(), 2);

    filter->current.amount = 0.504; // same at the precision of 1/100
    EXPECT_TRUE(filter->StartEvaluation(false, false));
    filter->current.amount = 0.7;
    EXPECT_FALSE(run(false, false));
    EXPECT_EQ(filter->renders.load(), 3);
}

TEST_F(JobFlowTest, CancelRollsBackAndKeepsTheLayer)
{
    activate();
    filter->renderMode = 1;
    filter->current.strength = 77;
    ASSERT_FALSE(filter->StartEvaluation(true, false));
    ASSERT_TRUE(waitFor([&] { return filter->renderStarted.load(); }));
    filter->CancelEval();
    ASSERT_TRUE(waitFor([&] { return !finished.empty(); }));

    EXPECT_EQ(filter->tags, (std::vector<int>{Job::TagBegin, Job::TagRollback}));
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(filter->lastFinishedMode(), Job::ModeInactive);
    EXPECT_FALSE(ws->inTransaction());
    EXPECT_FALSE(ws->canUndo());
    EXPECT_EQ(layerRed(1, 1), 10);
}

TEST_F(JobFlowTest, ANewRequestCancelsTheRunningJobAndOnlyTheLastIsCommitted)
{
    activate();
    filter->renderMode = 1;
    filter->current.strength = 30;
    filter->StartJob(Job::ModeFull);
    ASSERT_TRUE(waitFor([&] { return filter->renderStarted.load(); }));
    filter->renderMode = 0;
    filter->current.strength = 60;
    filter->StartJob(Job::ModeFull);
    ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));

    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
    EXPECT_EQ(filter->renders.load(), 2);
    EXPECT_EQ(layerRed(3, 3), 60);
    ws->Undo();
    EXPECT_EQ(layerRed(3, 3), 10) << "the cancelled run left no undo step";
}

TEST_F(JobFlowTest, ExceptionsInRenderShowAnErrorBoxAndRollBack)
{
    struct Case
    {
        int mode;
        const char* text;
    };
    const Case cases[] = {
        {2, "Out of memory\nThe image is too large,\nOr decrease the value of 'History States'."},
        {3, "Unknown exception"},
    };
    activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        filter->tags.clear();
        seams.dialogs.errors.clear();
        filter->renderMode = c.mode;
        EXPECT_FALSE(run(true, false));
        EXPECT_EQ(filter->tags, (std::vector<int>{Job::TagBegin, Job::TagError, Job::TagRollback}));
        ASSERT_EQ(seams.dialogs.errors.size(), 1u);
        EXPECT_EQ(seams.dialogs.errors[0].first, QStringLiteral("Error"));
        EXPECT_EQ(seams.dialogs.errors[0].second, QString::fromLatin1(c.text));
        EXPECT_FALSE(ws->inTransaction());
        EXPECT_EQ(layerRed(0, 0), 10);
    }
}

TEST_F(JobFlowTest, DeferredUpdateRunsOnce200MsAfterTheFirstRequest)
{
    activate();
    filter->setAutoRun(true);
    filter->current.strength = 140;
    filter->RequestDefferedUpdate();
    seams.clock.advance(50);
    filter->RequestDefferedUpdate(); // collapses into the running timer
    seams.clock.advance(149);
    EXPECT_EQ(filter->renders.load(), 0);
    EXPECT_TRUE(filter->deferredUpdatePending());

    seams.clock.advance(1);
    EXPECT_FALSE(filter->deferredUpdatePending());
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
    EXPECT_EQ(filter->renders.load(), 1);
    EXPECT_EQ(filter->jobMode(), Job::ModeFull) << "no preview support: a full run";
    EXPECT_EQ(layerRed(0, 0), 140);
    seams.clock.advance(1000);
    EXPECT_EQ(filter->renders.load(), 1);
}

TEST_F(JobFlowTest, DeferredUpdateWithoutAutoRunDoesNothing)
{
    activate();
    filter->RequestDefferedUpdate();
    seams.clock.advance(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(filter->renders.load(), 0);
    EXPECT_TRUE(filter->tags.empty());
}

TEST_F(JobFlowTest, CancelWithoutAJobChangesNothing)
{
    activate();
    filter->CancelEval();
    EXPECT_FALSE(filter->isActive());
    EXPECT_FALSE(filter->progress.isCanceled());
    filter->current.strength = 3;
    run(true, false);
    EXPECT_EQ(layerRed(0, 0), 3);
}

// Pen jobs: a hard-brush click paints a disc into the mask stroke channel.
class PenJobTest : public JobFlowTest
{
protected:
    void SetUp() override
    {
        JobFlowTest::SetUp();
        activate(true);
        filter->addStrokeTool(ToolId::SelectionPen, PenKind::StrokeTool);
        filter->selectTool(ToolId::SelectionPen);
        filter->pen().setPenSize(0, 7);
    }

    void click(double x, double y, int value)
    {
        const std::size_t before = filter->tags.size();
        for (std::uint32_t kind : {NodeInfo::Begin, NodeInfo::End}) {
            NodeInfo p;
            p.kind = kind;
            p.x = x;
            p.y = y;
            p.mode = 0;
            p.data = value;
            filter->OnNewPoint(p);
        }
        ASSERT_TRUE(waitFor([&] {
            return filter->tags.size() > before && !filter->strokeOpen() && !filter->isBusy();
        }));
    }

    std::uint8_t maskAt(int x, int y)
    {
        return FiltersTest::pixelAt(DataStorage::PixelPlane(filter->maskPyramid().level(0)), Strokes::MaskChannel, x, y);
    }
};

TEST_F(PenJobTest, ClickPaintsOneDiscAndCommitsOneEditStep)
{
    click(20, 30, 255);
    // The two points may come in one batch or two (then a region update).
    ASSERT_GE(filter->tags.size(), 2u);
    EXPECT_EQ(filter->tags.front(), Job::TagBegin);
    EXPECT_EQ(filter->tags.back(), Job::TagCommit);
    for (std::size_t i = 1; i + 1 < filter->tags.size(); ++i)
        EXPECT_EQ(filter->tags[i], Job::TagRegion);
    EXPECT_EQ(busyCodes, std::vector<std::uint32_t>{Job::UndoEdit});
    // Odd diameter 7: the centre stays on pixel (20, 30), radius 3.5.
    for (int y = 24; y < 37; ++y)
        for (int x = 14; x < 27; ++x) {
            const double d2 = double(x - 20) * (x - 20) + double(y - 30) * (y - 30);
            ASSERT_EQ(maskAt(x, y), d2 <= 3.5 * 3.5 ? 255 : 0) << x << "," << y;
        }
    EXPECT_TRUE(showStroke.isChecked());
    EXPECT_EQ(filter->current.strokesRevision, 1) << "a stroke edit changes the parameters";

    const MetaDataSection::ptr_t& section = ws->document()->metaDataSection(Strokes::kSection);
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->contains(Strokes::kMaskKey));

    ws->Undo();
    filter->OnWorkSpaceChanges(16);
    EXPECT_EQ(maskAt(20, 30), 0) << "undo takes the stroke back out of the overlay";
}

TEST_F(PenJobTest, AStrokeThatChangesNothingLeavesNoUndoStep)
{
    click(40, 40, 255);
    busyCodes.clear();
    click(40, 40, 255);
    EXPECT_EQ(busyCodes, std::vector<std::uint32_t>{Job::UndoEdit}) << "a transaction was opened";
    EXPECT_FALSE(ws->inTransaction());
    ws->Undo();
    filter->OnWorkSpaceChanges(16);
    EXPECT_EQ(maskAt(40, 40), 0) << "one undo removes the only real stroke";
}

TEST_F(PenJobTest, TheJobTraceCarriesNoAddresses)
{
    FiltersTest::MessageCapture capture;
    click(10, 10, 255);
    seams.clock.advance(200); // the stroke asked for a deferred update
    filter->current.strength = 9;
    run(true, false);
    const QRegularExpression address(QStringLiteral("0x[0-9a-fA-F]{4,}|\\b[0-9a-f]{12,16}\\b"));
    bool sawFill = false;
    for (const QString& line : capture.texts()) {
        EXPECT_FALSE(address.match(line).hasMatch()) << line.toStdString();
        sawFill = sawFill || line.startsWith(QStringLiteral("DoFillJobData"));
    }
    EXPECT_TRUE(sawFill);
}

} // namespace

namespace {

// The History Brush paints the host's picture back into a committed result.
TEST_F(JobFlowTest, HistoryBrushRestoresTheSourceUnderTheStroke)
{
    activate();
    filter->current.strength = 200;
    run(true, false);
    ASSERT_EQ(layerRed(40, 40), 200);

    filter->addStrokeTool(ToolId::HistoryBrush, PenKind::ResultBrush);
    filter->selectTool(ToolId::HistoryBrush);
    filter->OnToolSelected(true); // soft dab brush on pen slot 6
    filter->pen().setPenSize(6, 20);
    filter->pen().setPenParams(100, 100, 100);
    filter->tags.clear();
    busyCodes.clear();
    for (std::uint32_t kind : {NodeInfo::Begin, NodeInfo::Continue, NodeInfo::End}) {
        NodeInfo p;
        p.kind = kind;
        p.x = kind == NodeInfo::Begin ? 30 : kind == NodeInfo::Continue ? 40 : 50;
        p.y = 40;
        p.mode = 6;
        filter->OnNewPoint(p);
    }
    ASSERT_TRUE(waitFor([&] {
        return !filter->tags.empty() && filter->tags.back() == Job::TagCommit && !filter->strokeOpen() &&
               !filter->isBusy();
    }));
    EXPECT_EQ(busyCodes, std::vector<std::uint32_t>{Job::UndoEdit});
    for (int x : {30, 35, 40, 45, 50})
        EXPECT_EQ(layerRed(x, 40), 10) << "fully restored along the stroke at " << x;
    EXPECT_EQ(layerRed(40, 52), 200) << "beyond the brush";
    EXPECT_EQ(layerRed(5, 5), 200);
    EXPECT_TRUE(filter->readHaveResult()) << "a result-brush stroke keeps the result";

    ws->Undo();
    EXPECT_EQ(layerRed(40, 40), 200) << "the stroke is one undo step";
}

} // namespace
