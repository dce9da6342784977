// The direction-line tool filter on an image window and a real workspace:
// lines drawn, erased and transformed with the mouse, each edit one undo
// step, the strokes files, and no render without a line.

#include "ViewFilterFixture.h"
#include "filters/EffectFixtureParts.h"

#include "filters/files/StrokesFile.h"
#include "filters/tools/TrunkToolFilter.h"

#include "document/model/DocumentData.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

// An effect along direction lines whose only parameter is its line list.
class Beams7 : public TrunkToolFilter
{
public:
    class ParamsDataHolder : public VariantDataHolder
    {
    public:
        ParamsDataHolder() = default;
        ParamsDataHolder(const ParamsDataHolder& o) : VariantDataHolder(o), trunks(o.trunks) {}
        TrunkList trunks;
    };

    explicit Beams7(std::uint32_t layerId) : TrunkToolFilter(layerId) { setTrunkList(&trunks); }
    ~Beams7() override { stopThread(); }

    void ResetParams(const QString&) override { trunks.clear(); }
    void SaveParams(const QString&) override {}
    bool ParamsToDocument(WorkSpace* ws) override
    {
        MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
        if (!slot || !*slot)
            return false;
        slot->detach();
        RefPtr<ParamsDataHolder> holder = (*slot)->holderForWrite<ParamsDataHolder>("Beams");
        if (!holder)
            return false;
        holder->trunks = trunks;
        ++stored;
        return true;
    }
    bool ParamsFromDocument(const DocumentData& document) override
    {
        const MetaDataSection::ptr_t& section = document.metaDataSection(Strokes::kSection);
        VariantDataHolder::ptr_t held;
        if (section)
            held = VariantDataHolder::fromVariant(section->value("Beams"));
        auto* holder = dynamic_cast<ParamsDataHolder*>(held.get());
        trunks = holder ? holder->trunks : TrunkList();
        return holder != nullptr;
    }
    bool IsSameAsLastRun() const override { return false; }
    void RememberLastRun() override {}
    int UndoReloadMode() const override { return 3; }
    void Render(const DataStorage::PixelPlane&, const DataStorage::DataChannel&, DataStorage::PixelPlane&) override
    {
        ++renders;
    }

    TrunkList trunks;
    int stored = 0;
    std::atomic<int> renders{0};
};

class TrunkToolFilterTest : public Filters::Test::ViewFilterTest<Beams7>
{
protected:
    RefPtr<Beams7> makeFilter() override { return RefPtr<Beams7>(new Beams7(1)); }
    // A drag whose button comes up a little past its last move (the tool
    // hears the release there, without a move to it).
    void draw(const QPoint& from, const QPoint& to)
    {
        moveTo(from);
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        bool handled = false;
        filter->penTool().MouseRelease(to + QPoint(7, 7), Qt::NoButton, Qt::NoModifier, Qt::LeftButton, handled, 0,
                                       nullptr);
        release(to);
        settle();
    }
};

} // namespace

TEST_F(TrunkToolFilterTest, DrawnLinesEndAtTheLastMoveAndAreOneStepEach)
{
    select(ToolId::SelectionPen);
    EXPECT_EQ(PenTool::ModeLinePen, filter->penTool().cursorMode());
    EXPECT_EQ(&filter->penTool(), window->GetTool());
    const QPoint a = viewOf(320, 260), b = viewOf(460, 330);
    draw(a, b);
    ASSERT_EQ(1u, filter->trunks.size());
    EXPECT_EQ((Trunk{320, 260, 460, 330}), filter->trunks.front()) << "the release point is not used";
    // A click without a move adds nothing.
    moveTo(a);
    press(a);
    release(a);
    settle();
    EXPECT_EQ(1u, filter->trunks.size());
    draw(viewOf(330, 280), viewOf(370, 282));
    EXPECT_EQ(2u, filter->trunks.size());
    EXPECT_TRUE(filter->deferredUpdatePending());
    // Each line is one undo step; undo brings the lines back from the document.
    undo();
    EXPECT_EQ(1u, filter->trunks.size());
    undo();
    EXPECT_TRUE(filter->trunks.empty());
    EXPECT_FALSE(ws->canUndo());
}

TEST_F(TrunkToolFilterTest, EraserRemovesEveryLineWithinItsRadius)
{
    filter->trunks = {Trunk{350, 300, 450, 300}, Trunk{400, 290, 400, 500}, Trunk{390, 310, 650, 600},
                      Trunk{750, 700, 850, 700}};
    filter->pen().setPenSize(1, 20);
    select(ToolId::Eraser);
    EXPECT_EQ(1, filter->penTool().penSlots().currentPen());
    EXPECT_EQ(PenTool::ModeBrush, filter->penTool().cursorMode());
    // Nothing within reach: no step.
    moveTo(viewOf(300, 400));
    press(viewOf(300, 400));
    release(viewOf(300, 400));
    settle();
    EXPECT_EQ(4u, filter->trunks.size());
    EXPECT_FALSE(ws->canUndo());
    // At (400, 310): 10 from the first line and from the third's end
    // (exactly the radius), on the second; one press, one step.
    const QPoint p = viewOf(400, 310);
    moveTo(p);
    press(p);
    release(p);
    settle();
    EXPECT_EQ((TrunkList{Trunk{750, 700, 850, 700}}), filter->trunks);
    EXPECT_EQ(1, undoSteps());
}

TEST_F(TrunkToolFilterTest, EraserReachesLinesShrunkToOnePoint)
{
    // Lines of zero length measure to their point: on it, exactly the
    // radius away (6, 8) and one pixel beyond it.
    filter->trunks = {Trunk{400, 310, 400, 310}, Trunk{406, 318, 406, 318}, Trunk{411, 310, 411, 310},
                      Trunk{300, 500, 300, 500}};
    filter->pen().setPenSize(1, 20);
    select(ToolId::Eraser);
    const QPoint p = viewOf(400, 310);
    moveTo(p);
    press(p);
    release(p);
    settle();
    EXPECT_EQ((TrunkList{Trunk{411, 310, 411, 310}, Trunk{300, 500, 300, 500}}), filter->trunks);
    EXPECT_EQ(1, undoSteps());
}

TEST_F(TrunkToolFilterTest, TransformFramesAndMovesTheLines)
{
    // No lines: a 16 x 16 frame around the origin, disabled.
    select(ToolId::Transform);
    EXPECT_EQ(&filter->transformTool(), window->GetTool());
    EXPECT_EQ(QSize(16, 16), filter->transformTool().frameSize());
    EXPECT_FALSE(filter->transformTool().isEnabled());

    // A line that shrank to one pixel: 17 x 17.
    filter->trunks = {Trunk{300, 300, 300, 300}};
    select(ToolId::Transform);
    EXPECT_EQ(QSize(17, 17), filter->transformTool().frameSize());

    filter->trunks = {Trunk{300, 250, 500, 250}, Trunk{300, 350, 400, 300}};
    select(ToolId::Transform);
    TransformTool& tool = filter->transformTool();
    EXPECT_EQ(QSize(201, 101), tool.frameSize());
    EXPECT_TRUE(tool.isEnabled());
    EXPECT_EQ((TrunkList{Trunk{0, 0, 200, 0}, Trunk{0, 100, 100, 50}}), filter->transformSnapshot());
    const QPoint from = viewOf(350, 300);
    moveTo(from);
    press(from);
    moveTo(from + QPoint(20, 10));
    moveTo(from + QPoint(40, -30));
    release(from + QPoint(40, -30));
    settle();
    EXPECT_EQ((TrunkList{Trunk{340, 220, 540, 220}, Trunk{340, 320, 440, 270}}), filter->trunks);
    EXPECT_EQ(1, undoSteps());
}

TEST_F(TrunkToolFilterTest, StrokesFilesReplaceOrKeepTheLines)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("lines.verdal"));
    EXPECT_TRUE(filter->SaveStrokes(p));
    EXPECT_FALSE(QFile::exists(p)) << "no lines, no file";

    filter->trunks = {Trunk{80, 60, 720, 540}, Trunk{0, 0, 400, 300}};
    const auto save = [this](const QString& file) { return filter->SaveStrokes(file); };
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectAFullDiskKeepsTheOldFile(dir.filePath("full-disk"), seams.dialogs, save));
    ASSERT_TRUE(filter->SaveStrokes(p));
    const TrunkList saved = filter->trunks;
    filter->trunks = {Trunk{1, 1, 5, 5}};
    before->setChecked(false);
    ASSERT_TRUE(filter->LoadStrokes(p));
    EXPECT_EQ(saved, filter->trunks);
    EXPECT_TRUE(before->isChecked()) << "the view turns to the source with the lines";
    EXPECT_EQ(1, undoSteps());

    // A mask file: refused with the owners' names, lines kept.
    QFile f(dir.filePath(QStringLiteral("mask.verdal")));
    f.open(QIODevice::WriteOnly);
    f.write("<verdaline type=\"mask\">iVBORw0KGgo=</verdaline>");
    f.close();
    filter->trunks = saved;
    EXPECT_FALSE(filter->LoadStrokes(f.fileName()));
    EXPECT_EQ(saved, filter->trunks);
    ASSERT_EQ(1u, seams.dialogs.errors.size());
    EXPECT_EQ(StrokesFile::wrongKindText(f.fileName(), ToolFilter::EffectNameForType(QStringLiteral("mask"))),
              seams.dialogs.errors.front().second);
}

TEST_F(TrunkToolFilterTest, DetachingTakesTheLinesOffTheViewport)
{
    expectDetachingTakesTheDecorationOff();
}

TEST_F(TrunkToolFilterTest, NoRenderWithoutLines)
{
    filter->StartJob(Job::ModeFull);
    ASSERT_EQ(1u, seams.dialogs.warnings.size());
    EXPECT_EQ(QCoreApplication::translate("DocumentFilters", "Nothing to do! Draw line(s) with Direction tool first"),
              seams.dialogs.warnings.front().second);
    EXPECT_FALSE(filter->HasStrokes());
    filter->trunks = {Trunk{0, 0, 10, 10}};
    EXPECT_TRUE(filter->HasStrokes());
}
