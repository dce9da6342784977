// The guide tool in edit mode, driven by hand over a window: hovering shows
// handles and the part's cursor; dragging moves, copies, deletes, swings
// and rotates guidelines and records each change once; keys, the wheel and
// auto-scroll during a drag.

#include "GuideFixture.h"

#include "dataview/MouseInfoPanel.h"
#include "dataview/Ruler.h"
#include "dataview/ViewStyle.h"
#include "support/Waits.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>

using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

class GuideToolTest : public GuideWindowTest
{
protected:
    void SetUp() override
    {
        GuideWindowTest::SetUp();
        placeImage(1.0);
        guides()->ShowGuides(true);
        guides()->SetGuides({guide(100, 75, 90)});
        window->SetTool(&tool);
    }
    void TearDown() override
    {
        window->SetTool(nullptr);
        GuideWindowTest::TearDown();
    }
    // A pointer move as the window's GPU widget receives it.
    void moveAt(const QPoint& v, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(v), QPointF(gpu()->mapToGlobal(v)), Qt::NoButton, buttons, m);
        QApplication::sendEvent(gpu(), &e);
    }
    void dragGuide(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        moveAt(from, Qt::NoButton, m);
        press(from, Qt::LeftButton, m);
        moveAt((from + to) / 2, Qt::LeftButton, m);
        moveAt(to, Qt::LeftButton, m);
        release(to, Qt::LeftButton, m);
        settle();
    }
    const std::vector<Guideline>& list() const { return guides()->Guides(); }
    QString text() const { return GuidelinesToText(list()); }

    RecordingGuideTool tool{false};
};

TEST_F(GuideToolTest, HoverPicksThePartAndItsCursor)
{
    struct Case
    {
        const char* name;
        DPoint at;
        Qt::KeyboardModifiers mods;
        int part;
        int cursor;
    };
    const Case cases[] = {
        {"3 pixels off the line", {103, 30}, Qt::NoModifier, GuideTool::Line, GuideTool::SplitHorCursor},
        {"copy keys held", {103, 30}, Qt::AltModifier | Qt::ShiftModifier, GuideTool::Line,
         GuideTool::SplitHorCopyCursor},
        {"near the pivot (and the line)", {101, 76}, Qt::NoModifier, GuideTool::Pivot, GuideTool::MovePivotCursor},
        {"on a rotation handle", {100, 58}, Qt::NoModifier, GuideTool::RotateHandle, GuideTool::RotateCursor},
        {"rotation handle, copying", {100, 92}, Qt::AltModifier | Qt::ShiftModifier, GuideTool::RotateHandle,
         GuideTool::CopyRotateCursor},
        {"5 pixels away", {105, 30}, Qt::NoModifier, -1, -1},
    };
    for (const Case& c : cases) {
        moveAt(view(c.at.x, c.at.y), Qt::NoButton, c.mods);
        if (c.part < 0) {
            EXPECT_EQ(tool.HoverIndex(), -1) << c.name;
            EXPECT_FALSE(tool.PivotHandle().IsVisible()) << c.name;
            continue;
        }
        EXPECT_EQ(tool.HoverIndex(), 0) << c.name;
        EXPECT_EQ(tool.HoverPart(), c.part) << c.name;
        EXPECT_EQ(tool.ShownCursor(), c.cursor) << c.name;
        EXPECT_TRUE(tool.PivotHandle().IsVisible()) << c.name;
        EXPECT_TRUE(tool.EndHandle(1).IsVisible()) << c.name;
    }
}

TEST_F(GuideToolTest, NearestEarlierGuidelineWinsAndEndsShowSizeCursors)
{
    guides()->SetGuides({guide(100, 75, 90), guide(106, 75, 90), guide(0, 40, 0)});
    moveAt(view(103, 30));
    EXPECT_EQ(tool.HoverIndex(), 0);
    moveAt(view(104, 30));
    EXPECT_EQ(tool.HoverIndex(), 1);
    // The ends of a horizontal guideline lie on the sides of the view.
    const double* s = list()[2].segment;
    moveAt(view(s[0], 40) + QPoint(2, 0));
    EXPECT_EQ(tool.HoverIndex(), 2);
    EXPECT_EQ(tool.HoverPart(), GuideTool::FirstEnd);
    EXPECT_EQ(tool.ShownCursor(), GuideTool::SizeVerCursor);
    // The ends of a vertical one on its top and bottom.
    const double* v = list()[0].segment;
    moveAt(view(100, v[3]) - QPoint(0, 2));
    EXPECT_EQ(tool.HoverPart(), GuideTool::SecondEnd);
    EXPECT_EQ(tool.ShownCursor(), GuideTool::SizeHorCursor);
}

TEST_F(GuideToolTest, DragMovesTheGuidelineAndRecordsOnce)
{
    moveAt(view(101, 30));
    press(view(101, 30));
    moveAt(view(115, 30), Qt::LeftButton);
    EXPECT_TRUE(list()[0].IsMoving()) << "hidden from the set while the tool draws it";
    EXPECT_TRUE(tool.DragLine().IsVisible());
    MouseInfoPanel* panel = guides()->InfoPanel(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->Label()->text(), QStringLiteral("X: 115px")) << "the pointer's position";
    moveAt(view(131, 30), Qt::LeftButton);
    release(view(131, 30));
    settle();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(tool.DragLine().IsVisible());
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0].x, 130);
    EXPECT_EQ(list()[0].angle, 90);
    EXPECT_EQ(tool.titles, std::vector<std::string>{"Refresh Guidelines"});
    EXPECT_EQ(tool.documentText, QStringLiteral("130:75:90;"));
}

TEST_F(GuideToolTest, CopyKeepsTheOriginalAndDeleteDropsIt)
{
    dragGuide(view(101, 30), view(151, 30), Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_EQ(list().size(), 2u);
    EXPECT_EQ(text(), QStringLiteral("100:75:90;150:75:90;"));
    EXPECT_EQ(tool.titles, std::vector<std::string>{"New Guidelines"});

    // Out of the visible part of the view: the moved guideline is removed.
    const int outside = master()->GetViewportSizeI().width() + 30;
    dragGuide(view(151, 30), QPoint(outside, 30));
    EXPECT_EQ(text(), QStringLiteral("100:75:90;"));
    EXPECT_EQ(tool.titles.back(), "Delete Guideline");
    // The same drag copying adds nothing and removes nothing.
    dragGuide(view(101, 30), QPoint(outside, 30), Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("100:75:90;"));
    EXPECT_EQ(tool.titles.size(), 2u);
    // Dropped onto an existing guideline: nothing changes, nothing hides.
    guides()->SetGuides({guide(100, 75, 90), guide(140, 75, 90)});
    dragGuide(view(101, 30), view(141, 30));
    EXPECT_EQ(text(), QStringLiteral("100:75:90;140:75:90;"));
    EXPECT_EQ(tool.titles.size(), 2u);
}

TEST_F(GuideToolTest, RotationTurnsInHundredthsOrFiveDegreeSteps)
{
    // The rotation handle sits 17 view pixels above the pivot at scale 1.
    const QPoint C = view(100, 75);
    for (const auto& c : {std::make_pair(Qt::KeyboardModifiers(Qt::AltModifier), 120.0f),
                          std::make_pair(Qt::KeyboardModifiers(Qt::NoModifier), 120.47f)}) {
        guides()->SetGuides({guide(100, 75, 90)});
        moveAt(C + QPoint(0, -17));
        ASSERT_EQ(tool.HoverPart(), GuideTool::RotateHandle);
        press(C + QPoint(0, -17));
        moveAt(C + QPoint(5, -17), Qt::LeftButton, c.first);
        moveAt(C + QPoint(10, -17), Qt::LeftButton, c.first);
        EXPECT_EQ(guides()->InfoPanel(false)->Label()->text().left(3), QStringLiteral("A: "));
        release(C + QPoint(10, -17), Qt::LeftButton, c.first);
        settle();
        ASSERT_EQ(list().size(), 1u);
        EXPECT_FLOAT_EQ(list()[0].angle, c.second);
        EXPECT_EQ(list()[0].x, 100);
        EXPECT_EQ(list()[0].y, 75);
    }
}

TEST_F(GuideToolTest, EscapeCancelsTheDrag)
{
    moveAt(view(101, 30));
    press(view(101, 30));
    moveAt(view(141, 30), Qt::LeftButton);
    ASSERT_TRUE(list()[0].IsMoving());
    keyClick(Qt::Key_Escape);
    EXPECT_FALSE(tool.IsDragging());
    EXPECT_EQ(text(), QStringLiteral("100:75:90;"));
    EXPECT_FALSE(guides()->InfoPanel(false)->isVisible());
    release(view(141, 30));
    EXPECT_TRUE(tool.titles.empty());
}

TEST_F(GuideToolTest, DoubleClickPutsThePivotUnderThePointer)
{
    moveAt(view(101, 30));
    QTest::mouseDClick(pointerWindow(), Qt::LeftButton, Qt::NoModifier, inPointerWindow(view(101, 30)));
    settle();
    EXPECT_EQ(text(), QStringLiteral("100:30:90;"));
    EXPECT_EQ(tool.titles, std::vector<std::string>{"Refresh Guidelines"});
    // On the pivot itself: nothing to record.
    moveAt(view(100, 30));
    QTest::mouseDClick(pointerWindow(), Qt::LeftButton, Qt::NoModifier, inPointerWindow(view(100, 30)));
    settle();
    EXPECT_EQ(tool.titles.size(), 1u);
}

TEST_F(GuideToolTest, SnapsToTheImageEdgeAndTheWheelNudgesIt)
{
    moveAt(view(100, 30));
    press(view(100, 30));
    moveAt(view(30, 30), Qt::LeftButton);
    moveAt(view(3, 30), Qt::LeftButton);
    EXPECT_EQ(tool.CurrentGuide().x, 0) << "snapped onto the left edge";
    EXPECT_TRUE(guides()->snapMarker.IsVisible());
    // A notch away from the user with the button still held.
    QWheelEvent notch(QPointF(view(3, 30)), QPointF(gpu()->mapToGlobal(view(3, 30))), QPoint(), QPoint(0, 120),
                      Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gpu(), &notch);
    EXPECT_EQ(tool.CurrentGuide().x, -1) << "one notch away: one pixel towards smaller x";
    release(view(3, 30));
    settle();
    EXPECT_EQ(list()[0].x, -1);
    EXPECT_FALSE(guides()->snapMarker.IsVisible());
    // With Alt held nothing snaps.
    moveAt(view(-1, 30));
    press(view(-1, 30));
    moveAt(view(10, 30), Qt::LeftButton, Qt::AltModifier);
    moveAt(view(3, 30), Qt::LeftButton, Qt::AltModifier);
    release(view(3, 30), Qt::LeftButton, Qt::AltModifier);
    settle();
    EXPECT_EQ(list()[0].x, 3);
}

TEST_F(GuideToolTest, DragOutOfAScrollableViewScrollsUntilTheEdge)
{
    // 6 view pixels a tick: 2 image pixels at zoom 4 (1.5 rounded), and at
    // least one image pixel at high zoom, where the rounding alone gives 0.
    for (double zoom : {4.0, 16.0}) {
        placeImage(zoom, DPoint{150, 75});
        guides()->SetGuides({guide(150, 75, 90)});
        const double leftBefore = window->GetVisibleImageRect(true).left;
        ASSERT_GT(leftBefore, 50) << zoom;
        moveAt(view(150.25, 75));
        press(view(150.25, 75));
        moveAt(view(149, 75), Qt::LeftButton, Qt::AltModifier);
        moveAt(QPoint(-20, view(0, 75).y()), Qt::LeftButton, Qt::AltModifier);
        EXPECT_TRUE(tool.ScrollTimerActive()) << zoom;
        // The scroll timer's first steps.
        (void)QTest::qWaitFor([&] { return window->GetVisibleImageRect(true).left < leftBefore - 2; }, Zelto::Test::kHangLimitMs);
        const double leftAfter = window->GetVisibleImageRect(true).left;
        EXPECT_LT(leftAfter, leftBefore - 2) << zoom;
        if (zoom == 4.0) {
            QTRY_VERIFY_WITH_TIMEOUT(!tool.ScrollTimerActive(), Zelto::Test::kHangLimitMs);
            EXPECT_LE(window->GetVisibleImageRect(true).left, 0.0);
        }
        release(QPoint(-20, view(0, 75).y()), Qt::LeftButton, Qt::AltModifier);
        settle();
        EXPECT_FALSE(tool.ScrollTimerActive());
    }
}

}  // namespace

namespace {

TEST_F(GuideToolTest, DraggingASideEndSwingsTheLineAndKeepsThePivotsPlace)
{
    guides()->SetGuides({guide(100, 75, 30)});
    const Guideline g = list()[0];
    const DPoint M{g.segment[0], g.segment[1]}, F{g.segment[2], g.segment[3]};
    const QSize size = master()->GetViewportSizeI();
    const DRect R = master()->ViewportRectToImage(DRect{0, 0, double(size.width()), double(size.height())});
    ASSERT_NEAR(M.x, R.left, 1e-6) << "the first end lies on the view's left side";
    const QPoint end = view(M.x + 2, M.y + 2 * std::tan(30 * M_PI / 180));
    moveAt(end);
    ASSERT_EQ(tool.HoverPart(), GuideTool::FirstEnd);
    EXPECT_EQ(tool.ShownCursor(), GuideTool::SizeVerCursor);
    press(end);
    moveAt(end + QPoint(0, 10), Qt::LeftButton);
    moveAt(end + QPoint(25, 30), Qt::LeftButton);  // sideways pointer motion is ignored
    EXPECT_TRUE(guides()->InfoPanel(false)->Label()->text().contains(QStringLiteral("\nA: ")));
    release(end + QPoint(25, 30));
    settle();
    ASSERT_EQ(list().size(), 1u);
    const Guideline& h = list()[0];
    const double newY = M.y + 30;
    // Half-way between the ends before, half-way between them after.
    EXPECT_EQ(h.x, Zelto::GPU::RoundHalfAway((M.x + F.x) / 2));
    EXPECT_EQ(h.y, Zelto::GPU::RoundHalfAway((newY + F.y) / 2));
    const double want = std::atan2(F.y - newY, F.x - M.x) * 180 / M_PI;
    EXPECT_NEAR(h.angle, want, 0.006);
    EXPECT_EQ(tool.titles, std::vector<std::string>{"Refresh Guidelines"});
}

TEST_F(GuideToolTest, RemovingTheCursorHidesHandlesButKeepsTheHover)
{
    moveAt(view(101, 30));
    ASSERT_TRUE(tool.PivotHandle().IsVisible());
    tool.UpdateCursor(CursorRemove);
    EXPECT_FALSE(tool.PivotHandle().IsVisible());
    EXPECT_EQ(tool.HoverIndex(), 0);
    // Guidelines switched off: nothing can be hovered.
    guides()->ShowGuides(false);
    moveAt(view(101, 31));
    EXPECT_EQ(tool.HoverIndex(), -1);
}

}  // namespace

namespace {

TEST_F(GuideToolTest, GuidelinesComeFromDocumentTextAndGoBack)
{
    // As the document keeps them: one broken entry is skipped.
    guides()->SetGuides(GuidelinesFromText(QStringLiteral("100:75:90;junk;0:40:450;20:20:45;")));
    ASSERT_EQ(list().size(), 3u);
    EXPECT_EQ(list()[1].angle, 90) << "450 degrees read as 90";
    // Each visible guideline is drawn once, in view pixels.
    const auto drawn = lines(guides()->guideDecoration, 1);
    EXPECT_EQ(drawn.size(), 6u);
    EXPECT_TRUE(guides()->guideDecoration.IsVisible());
    EXPECT_EQ(drawn[0].x, view(100, 0).x());
    // An edit writes the whole list back.
    dragGuide(view(101, 30), view(111, 30));
    EXPECT_EQ(tool.documentText, QStringLiteral("110:75:90;0:40:90;20:20:45;"));
    EXPECT_EQ(GuidelinesFromText(tool.documentText).size(), 3u);
    // Hidden guidelines draw nothing.
    guides()->ShowGuides(false);
    EXPECT_FALSE(guides()->guideDecoration.IsVisible());
    EXPECT_TRUE(lines(guides()->guideDecoration, 1).empty());
}

}  // namespace

namespace {

// Loads the cursor pictures the way the skins do, remembering each name.
std::vector<std::string> g_loaded;
QCursor loadCursor(const char* name, int hotX, int hotY, const QSize&)
{
    g_loaded.push_back(name);
    QPixmap pixmap(QStringLiteral(":/cursors/") + QLatin1String(name));
    return pixmap.isNull() ? QCursor(Qt::ForbiddenCursor) : QCursor(pixmap, hotX, hotY);
}

TEST_F(GuideToolTest, EveryCursorHasAPicture)
{
    ViewStyle::setCursorLoader(&loadCursor);
    g_loaded.clear();
    RecordingGuideTool edit(false);
    Ruler ruler(Qt::Horizontal, guides(), nullptr);
    ViewStyle::setCursorLoader(nullptr);
    ASSERT_EQ(g_loaded.size(), size_t(GuideTool::CursorCount) + 2);
    QImage sheet(GuideTool::CursorCount * 28, 28, QImage::Format_ARGB32);
    sheet.fill(QColor(200, 120, 60));
    QPainter p(&sheet);
    for (int i = 0; i < GuideTool::CursorCount; ++i) {
        const QPixmap picture = edit.Cursor(GuideTool::CursorId(i)).pixmap();
        EXPECT_FALSE(picture.isNull()) << g_loaded[size_t(i)];
        p.drawPixmap(i * 28 + 2, 2, picture);
    }
    p.end();
    saveArtifact(sheet, "dataview_guide_cursors.png");
    // Arrow-based cursors point with their tip, the others with their centre.
    EXPECT_EQ(edit.Cursor(GuideTool::MoveCursor).hotSpot(), QPoint(3, 1));
    EXPECT_EQ(edit.Cursor(GuideTool::RotateCursor).hotSpot(), QPoint(12, 12));
}

}  // namespace

namespace {

TEST_F(GuideToolTest, ReadoutInTheRulersUnit)
{
    struct Case
    {
        int units;
        const char* want;
    };
    // The pointer at image x 36, 72 pixels per inch.
    const Case cases[] = {{0, "X: 36px"}, {2, "X: 12.7mm"}, {1, "X: 0.500in"}, {6, "X: 18%"}};
    for (const Case& c : cases) {
        guides()->SetGuides({guide(100, 75, 90)});
        guides()->rulerStyle.units = c.units;
        moveAt(view(100, 30));
        press(view(100, 30));
        moveAt(view(60, 30), Qt::LeftButton, Qt::AltModifier);
        moveAt(view(36, 30), Qt::LeftButton, Qt::AltModifier);
        EXPECT_EQ(guides()->InfoPanel(false)->Label()->text(), QString::fromUtf8(c.want)) << c.units;
        keyClick(Qt::Key_Escape);
        release(view(36, 30));
    }
    EXPECT_TRUE(tool.titles.empty());
}

}  // namespace
