// The mask tool filter on an image window over a real workspace: its tools
// by mask mode, the bucket, clearing, the transform preview and transform,
// the empty-mask refusal and the mask strokes files.

#include "ViewFilterFixture.h"
#include "filters/EffectFixtureParts.h"

#include "filters/files/MaskStrokesFile.h"
#include "filters/tools/MaskToolFilter.h"
#include "filters/files/StrokesFile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <set>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::Rect;
using DataStorage::RectSet;

namespace {

// An effect painted inside the mask; night-sky style with duo set.
class Frost7 : public MaskToolFilter
{
public:
    Frost7(std::uint32_t layerId, bool duo) : MaskToolFilter(layerId) { setDuoMask(duo); }
    ~Frost7() override { stopThread(); }
    void ResetParams(const QString&) override {}
    void SaveParams(const QString&) override {}
    bool ParamsToDocument(WorkSpace*) override { return true; }
    bool ParamsFromDocument(const DocumentData&) override { return true; }
    bool IsSameAsLastRun() const override { return false; }
    void RememberLastRun() override {}
    void OnStrokesChanged() override { ++strokesChanged; }
    void Render(const DataStorage::PixelPlane&, const DataChannel&, DataStorage::PixelPlane&) override {}
    int strokesChanged = 0;
};

std::vector<std::uint8_t> bytesOf(const DataChannel& ch, const Rect& r)
{
    std::vector<std::uint8_t> out(std::size_t(r.width()) * r.height());
    EXPECT_TRUE(DataStorage::getData(ch, r, out.data(), std::uint32_t(r.width())));
    return out;
}

template <bool Duo>
class MaskFilterTest : public Filters::Test::ViewFilterTest<Frost7>
{
protected:
    RefPtr<Frost7> makeFilter() override { return RefPtr<Frost7>(new Frost7(1, Duo)); }
    const DataChannel& mask() { return *filter->maskChannel(); }
    // Paints the mask directly, as strokes would have.
    void paint(const Rect& r, std::uint8_t v)
    {
        DataChannel ch(mask());
        ch.fillRect(r, &v);
        DataStorage::DataPyramid& p = Duo ? filter->duoMaskPyramid() : filter->maskPyramid();
        p.setSourceChannel(Duo ? Strokes::DuoMaskChannel : Strokes::MaskChannel, ch, RectSet(ch.rect()));
    }
    std::uint8_t at(int x, int y)
    {
        std::uint8_t v = 0;
        DataStorage::getData(mask(), Rect(x, y, x + 1, y + 1), &v, 1);
        return v;
    }
};

using SingleMaskTest = MaskFilterTest<false>;
using DuoMaskTest = MaskFilterTest<true>;

} // namespace

TEST_F(SingleMaskTest, ToolsAndEmptyMaskRefusal)
{
    const std::vector<int> ids = palette.ids();
    const std::vector<int> head(ids.begin(), ids.begin() + 4);
    EXPECT_EQ((std::vector<int>{1, 2, 5, 6}), head) << "selection, eraser, bucket, transform";
    ASSERT_TRUE(filter->maskChannel());
    filter->StartJob(Job::ModeFull);
    ASSERT_EQ(1u, seams.dialogs.warnings.size());
    EXPECT_EQ(QCoreApplication::translate("DocumentFilters",
                                          "Nothing selected! Select working areas with Selection brush first"),
              seams.dialogs.warnings.front().second);
    select(ToolId::SelectionPen);
    EXPECT_EQ(255, filter->paintValue());
    EXPECT_EQ(0, filter->penTool().penSlots().currentPen());
    select(ToolId::Eraser);
    EXPECT_EQ(0, filter->paintValue());
    EXPECT_EQ(1, filter->penTool().penSlots().currentPen());
    select(ToolId::Bucket);
    EXPECT_EQ(PenTool::ModeBucket, filter->penTool().cursorMode());
}

TEST_F(DuoMaskTest, ToolsAndPaintValues)
{
    const std::vector<int> ids = palette.ids();
    const std::vector<int> head(ids.begin(), ids.begin() + 4);
    EXPECT_EQ((std::vector<int>{1, 4, 2, 6}), head) << "no bucket in two-zone mode";
    select(ToolId::SelectionPen);
    EXPECT_EQ(1, filter->paintValue());
    select(ToolId::BlueStrokePen);
    EXPECT_EQ(2, filter->paintValue());
    EXPECT_EQ(4, filter->penTool().penSlots().currentPen());
}

TEST_F(DuoMaskTest, AZoneFileOntoAFullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    paint(Rect(100, 100, 300, 200), 1);
    paint(Rect(400, 300, 500, 400), 2);
    EffectTest::expectAFullDiskKeepsTheOldFile(dir.path(), seams.dialogs,
                                               [this](const QString& file) { return filter->SaveStrokes(file); });
}

TEST_F(SingleMaskTest, DetachingTakesTheMaskOffTheViewport)
{
    expectDetachingTakesTheDecorationOff();
}

TEST_F(SingleMaskTest, BucketFillsRingsAndEmptiesAreas)
{
    // A closed ring around (400, 300), a soft pixel on it.
    paint(Rect(350, 250, 450, 252), 255);
    paint(Rect(350, 348, 450, 350), 255);
    paint(Rect(350, 250, 352, 350), 255);
    paint(Rect(448, 250, 450, 350), 255);
    paint(Rect(400, 250, 401, 251), 120);
    select(ToolId::Bucket);
    click(viewOf(400, 300));
    EXPECT_EQ(255, at(400, 300));
    EXPECT_EQ(255, at(352, 252));
    EXPECT_EQ(0, at(349, 300)) << "outside the ring stays";
    EXPECT_EQ(1, filter->strokesChanged);

    click(viewOf(400, 250));
    EXPECT_EQ(120, at(400, 250)) << "a soft pixel fills nothing";
    // Control empties the 4-connected painted area around the click.
    click(viewOf(420, 300), Qt::ControlModifier);
    EXPECT_EQ(0, at(400, 300));
    EXPECT_EQ(0, at(350, 250));
    EXPECT_EQ(120, at(400, 250));
    EXPECT_EQ(2, undoSteps());
}

TEST_F(SingleMaskTest, ControlEraserClearsOnceInOneStep)
{
    paint(Rect(380, 280, 420, 320), 255);
    select(ToolId::Eraser);
    click(viewOf(100 + 300, 300), Qt::ControlModifier);
    std::uint8_t v = 1;
    EXPECT_TRUE(mask().isUniform(&v));
    EXPECT_EQ(0, v);
    click(viewOf(400, 300), Qt::ControlModifier);
    EXPECT_EQ(1, undoSteps()) << "clearing an empty mask records nothing";
}

TEST_F(SingleMaskTest, TransformPreviewAndHardResult)
{
    paint(Rect(400, 300, 401, 301), 255);
    select(ToolId::Transform);
    EXPECT_EQ(QSize(17, 17), filter->transformTool().frameSize()) << "a dot gets a 17 x 17 box";
    EXPECT_TRUE(filter->transformTool().isEnabled());
    EXPECT_FALSE(view->overlayShown[&filter->maskPyramid()]);

    // A soft square, scaled up from its corner: the result is hard.
    paint(Rect(380, 280, 420, 320), 200);
    paint(Rect(390, 290, 410, 310), 60);
    select(ToolId::Transform);
    const QSize frame = filter->transformTool().frameSize();
    EXPECT_EQ(QSize(40, 40), frame);
    const QPoint from = viewOf(420, 320);
    moveTo(from);
    press(from);
    moveTo(from + QPoint(10, 10));
    moveTo(from + QPoint(20, 20));
    release(from + QPoint(20, 20));
    DataView::Test::settle();
    std::set<int> values;
    for (std::uint8_t b : bytesOf(mask(), Rect(360, 260, 460, 360)))
        values.insert(b);
    EXPECT_EQ((std::set<int>{0, 255}), values);
    EXPECT_EQ(255, at(435, 335)) << "the square grew towards the dragged corner";
    EXPECT_EQ(0, at(379, 300));
    EXPECT_EQ(1, undoSteps());
}

TEST_F(SingleMaskTest, MaskFilesRoundTripAndRefuseOtherKinds)
{
    QTemporaryDir dir;
    paint(Rect(100, 100, 300, 200), 255);
    paint(Rect(120, 120, 140, 140), 77);
    const QString p = dir.filePath(QStringLiteral("sel.verdal"));
    const auto save = [this](const QString& file) { return filter->SaveStrokes(file); };
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectAFullDiskKeepsTheOldFile(dir.filePath("full-disk"), seams.dialogs, save));
    ASSERT_TRUE(filter->SaveStrokes(p));
    const std::vector<std::uint8_t> saved = bytesOf(mask(), mask().rect());
    paint(mask().rect(), 0);
    before->setChecked(false);
    ASSERT_TRUE(filter->LoadStrokes(p));
    EXPECT_EQ(saved, bytesOf(mask(), mask().rect()));
    EXPECT_TRUE(before->isChecked());
    EXPECT_EQ(1, undoSteps());

    // A two-zone file names the night-sky effect; nothing changes.
    DataChannel zones(800, 600, DataStorage::ElemU8);
    const QString duo = dir.filePath(QStringLiteral("night.verdal"));
    ASSERT_TRUE(MaskStrokesFile::writeMaskFile(duo, QStringLiteral("duomask"), zones, true, nullptr));
    EXPECT_FALSE(filter->LoadStrokes(duo));
    ASSERT_EQ(1u, seams.dialogs.errors.size());
    EXPECT_EQ(StrokesFile::wrongKindText(duo, ToolFilter::EffectNameForType(QStringLiteral("duomask"))),
              seams.dialogs.errors.front().second);
    EXPECT_EQ(saved, bytesOf(mask(), mask().rect()));
}

TEST_F(SingleMaskTest, StrokesFilesLoadHardAndScaled)
{
    // A 400 x 300 "strokes" file with soft values, into the 800 x 600 mask.
    QImage image(400, 300, QImage::Format_Grayscale8);
    image.fill(0);
    for (int y = 50; y < 100; ++y)
        std::fill(image.scanLine(y) + 100, image.scanLine(y) + 200, std::uint8_t(y));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("old.verdal")));
    f.open(QIODevice::WriteOnly);
    f.write("<verdaline type=\"strokes\">" + png.toBase64() + "</verdaline>");
    f.close();
    ASSERT_TRUE(filter->LoadStrokes(f.fileName()));
    EXPECT_EQ(255, at(200, 100));
    EXPECT_EQ(255, at(399, 199));
    EXPECT_EQ(0, at(400, 200));
    EXPECT_EQ(0, at(199, 99));
    std::set<int> values;
    for (std::uint8_t b : bytesOf(mask(), mask().rect()))
        values.insert(b);
    EXPECT_EQ((std::set<int>{0, 255}), values);
}

// The outline on the view shows the brush the user set: every change from
// the brush popup, its cancel and the choice of the History Brush reach the
// pen tool, not only the pen slots.
TEST_F(SingleMaskTest, BrushOutlineFollowsThePopupAndTheHistoryBrush)
{
    GPU::Decoration& outline = filter->penTool().outline();
    auto pie = [&outline](int id) {
        for (size_t i = 0; i < outline.ShapeCount(); ++i)
            if (outline.Shape(i)->id == id)
                return static_cast<GPU::cShapePie*>(outline.Shape(i));
        return static_cast<GPU::cShapePie*>(nullptr);
    };
    // Opens the popup as the right mouse button does, ends an edit of one
    // row with the value, then closes it with the key.
    auto edit = [this](int row, int value, int key) {
        filter->ExecContextUI();
        QWidget* popup = filter->PenContextPopup();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(QMetaObject::invokeMethod(filter->brushPopupRow(row)->widget(), "finalizedValue",
                                              Q_ARG(int, value)));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &press);
    };
    select(ToolId::SelectionPen);
    ASSERT_EQ(filter->pen().penSize(filter->pen().currentPen()), 50);
    ASSERT_EQ(pie(PenTool::BrushCircle)->radius, 25.0);
    filter->ExecContextUI();
    ASSERT_TRUE(QMetaObject::invokeMethod(filter->brushPopupRow(0)->widget(), "finalizedValue", Q_ARG(int, 200)));
    EXPECT_EQ(pie(PenTool::BrushCircle)->radius, 100.0) << "at once, not at the next click";
    filter->AcceptContextUI(false);
    EXPECT_EQ(pie(PenTool::BrushCircle)->radius, 25.0) << "cancel";
    edit(0, 120, Qt::Key_Return);
    EXPECT_EQ(pie(PenTool::BrushCircle)->radius, 60.0);
    edit(0, 300, Qt::Key_Escape);
    EXPECT_EQ(pie(PenTool::BrushCircle)->radius, 60.0);

    // The History Brush (after a full run) brings its own slot of size 100
    // and the soft outline with the hardness circle, which the hardness row
    // moves.
    ws->TransactionBegin(QStringLiteral("run"), QString(), Job::UndoFullRun);
    RefPtr<ToolFilter::ResultFlagHolder> flag(new ToolFilter::ResultFlagHolder);
    flag->haveResult = true;
    flag->jobMode = Job::ModeFull;
    flag->effectName = filter->settingsName();
    (*ws->metaDataSectionForWrite(Strokes::kSection))->setValue(Strokes::kResultKey, VariantDataHolder::toVariant(flag));
    ws->TransactionCommit();
    select(ToolId::HistoryBrush);
    ASSERT_EQ(filter->currentToolId(), ToolId::HistoryBrush);
    EXPECT_EQ(pie(PenTool::BrushCircle)->radius, 50.0);
    ASSERT_TRUE(pie(PenTool::HardnessCircle)->visible);
    EXPECT_EQ(pie(PenTool::HardnessCircle)->radius, 25.0) << "hardness 50 of size 100";
    edit(1, 80, Qt::Key_Return);
    EXPECT_EQ(pie(PenTool::HardnessCircle)->radius, 40.0);
    edit(1, 20, Qt::Key_Escape);
    EXPECT_EQ(pie(PenTool::HardnessCircle)->radius, 40.0) << "cancel restores the hardness circle";
    edit(0, 30, Qt::Key_Return);
    EXPECT_EQ(pie(PenTool::BrushCircle)->radius, 15.0);
    EXPECT_EQ(pie(PenTool::HardnessCircle)->radius, 12.0) << "hardness 80 of size 30";
}
