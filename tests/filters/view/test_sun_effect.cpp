// The sun effect on an image window over a real workspace: its parameter
// table, the values through the settings, the presets and the document,
// the panel's enabling, and the placement by mouse with the Move tool and
// its overlays, and the placement through a point file.

#include "ViewFilterFixture.h"

#include "filters/EffectFixtureParts.h"

#include "filters/sun/Sun.h"

#include "document/model/DocumentData.h"
#include "gui/Param.h"
#include "resources/Resources.h"
#include "filters/files/EffectPointFile.h"
#include "filters/files/EffectTable.h"
#include "kernel/ProductInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using namespace Zelto::DataView::Test;

namespace {

const char kGroup[] = "Filters/Sun";

class SunEffectTest : public Filters::Test::ViewFilterTest<Sun>,
                      protected EffectTest::PresetBar,
                      protected EffectTest::ScratchFiles
{
protected:
    SunEffectTest()
    {
        docWidth = 1000;
        docHeight = 600;
    }

    static void SetUpTestSuite() { Resources::registerBundles(); }

    RefPtr<Sun> makeFilter() override
    {
        for (QPushButton* b : {&save, &remove, &reset})
            b->setEnabled(true);
        wirePresetBar(host);
        return RefPtr<Sun>(new Sun(1));
    }

    void loadParams()
    {
        panel.reset(filter->CreateParamsWidget());
        filter->ResetParams(QString::fromLatin1(kGroup));
    }

    // Puts the sun at the view's centre with the radius and the Move tool on.
    void placeAtCentre(float radius)
    {
        select(Sun::kMoveTool);
        SunParams& p = filter->currentParams();
        p.cx = 500;
        p.cy = 300;
        p.radius = radius;
        p.angle = 0.f;
        filter->UpdateDecoration();
        settle();
    }

    NodeInfo node(std::uint32_t kind, double x, double y)
    {
        NodeInfo n;
        n.kind = kind;
        n.x = x;
        n.y = y;
        return n;
    }

    int presetRow(const char* name) const { return combo.findText(QString::fromLatin1(name)); }

    QString lastError() const { return EffectTest::lastErrorText(seams.dialogs); }
    void place(std::int32_t cx, std::int32_t cy, float radius, float angle)
    {
        SunParams& p = filter->currentParams();
        p.cx = cx;
        p.cy = cy;
        p.radius = radius;
        p.angle = angle;
    }
    // Attaches the sun to a fresh picture of another size.
    void attachToPicture(int width, int height)
    {
        filter->DetachView();
        filter->Deactivate();
        ws->SetFilter(nullptr);
        ws = makeWorkSpace(width, height);
        ws->SetFilter(filter.get());
        filter->AttachView();
    }

    // As the program registers it: the preset files read the sun's codes.
    EffectTest::Registration<Sun> registration;
    std::unique_ptr<QWidget> panel;
};

} // namespace

TEST_F(SunEffectTest, ThirteenRowsWithTheirCodesAndTheMoveToolFirst)
{
    struct Row
    {
        const char* name;
        const char* key;
        int type;
    };
    const Row want[] = {
        {"Power", "aSu1", 2},     {"SmoothColor", "aSu2", 1}, {"SunColor", "aSu3", 1},  {"GlowColor", "aSu4", 1},
        {"Halo", "aSu5", 3},      {"HaloColor", "aSu6", 1},   {"Spikes", "aSu7", 3},    {"RandomDir", "aSu8", 3},
        {"Number", "aSu9", 1},    {"MaxLength", "aSuA", 1},   {"Breadth", "aSuB", 1},   {"Width", "aSuC", 1},
        {"Transparency", "aSuD", 1},
    };
    const ParamTable* table = Sun::presetParamTable();
    ASSERT_EQ(table->size(), int(std::size(want)));
    for (int i = 0; i < table->size(); ++i) {
        EXPECT_STREQ((*table)[i].name, want[i].name);
        EXPECT_EQ(keyToText((*table)[i].key), QLatin1String(want[i].key)) << want[i].name;
        EXPECT_EQ((*table)[i].type, want[i].type) << want[i].name;
    }
    EXPECT_EQ(effectIdByName(QStringLiteral("Zelto::Document::Filters::Sun")), Sun::kEffectId);
    EXPECT_EQ(paramTableForEffect(Sun::kEffectId), table);
    EXPECT_EQ(filter->filterSettingsGroup(), QString::fromLatin1(kGroup));

    ASSERT_FALSE(palette.ids().empty());
    EXPECT_EQ(palette.ids().front(), int(Sun::kMoveTool));
    EXPECT_EQ(filter->toolIconName(int(Sun::kMoveTool)), QStringLiteral("tools/transform"));
    select(Sun::kMoveTool);
    EXPECT_EQ(filter->currentToolName(), filter->moveToolAction()->text());
    EXPECT_FALSE(filter->currentToolName().isEmpty());
    EXPECT_EQ(PenTool::ModeAnchor, filter->penTool().cursorMode());
    EXPECT_EQ(2, filter->penTool().penSlots().currentPen());
}

TEST_F(SunEffectTest, SettingsGiveDefaultsAreClampedAndNeverHoldThePlacement)
{
    loadParams();
    const SunParams& p = filter->currentParams();
    EXPECT_FLOAT_EQ(p.Power, 0.7f);
    EXPECT_EQ(p.SmoothColor, 10);
    EXPECT_EQ(colourValue(p.SunColor), 0xFFFFFFFFu);
    EXPECT_EQ(colourValue(p.GlowColor), 0xFFFFFFC8u);
    EXPECT_EQ(colourValue(p.HaloColor), 0xFFFFFFC8u);
    EXPECT_TRUE(p.Halo);
    EXPECT_TRUE(p.Spikes);
    EXPECT_FALSE(p.RandomDir);
    EXPECT_EQ((std::vector<int>{p.Number, p.MaxLength, p.Breadth, p.Width, p.Transparency}),
              (std::vector<int>{6, 90, 76, 20, 77}));

    seams.settings.setValue(QStringLiteral("Filters/Sun/Power"), 0.1);
    seams.settings.setValue(QStringLiteral("Filters/Sun/Transparency"), 150);
    seams.settings.setValue(QStringLiteral("Filters/Sun/Number"), 0);
    filter->ResetParams(QString::fromLatin1(kGroup));
    EXPECT_FLOAT_EQ(p.Power, 0.3f);
    EXPECT_EQ(p.Transparency, 99);
    EXPECT_EQ(p.Number, 1);

    filter->currentParams().Width = 55;
    filter->currentParams().cx = 321;
    filter->SaveParams(QString::fromLatin1(kGroup));
    EXPECT_EQ(seams.settings.value(QStringLiteral("Filters/Sun/Width")).toInt(), 55);
    EXPECT_EQ(seams.settings.value(QStringLiteral("Filters/Sun/SunColor")).toUInt(), 0xFFFFFFFFu);
    for (const QString& key : seams.settings.allKeys())
        EXPECT_FALSE(key.contains(QLatin1String("center"), Qt::CaseInsensitive) ||
                     key.endsWith(QLatin1String("radius")) || key.endsWith(QLatin1String("angle")))
            << key.toStdString();
}

TEST_F(SunEffectTest, PresetsLoadWithoutMovingTheSunAndRoundTripAsUserRows)
{
    loadParams();
    ASSERT_EQ(filter->presetList().size(), 18) << "17 built-in rows and the separator";
    const int comet = presetRow("ZELTO Comet");
    ASSERT_EQ(comet, 16);
    const SunParams placedBefore = filter->currentParams();
    filter->OnLoadPreset(comet);
    const SunParams& p = filter->currentParams();
    EXPECT_EQ((std::vector<int>{p.Number, p.MaxLength, p.Breadth, p.Width, p.Transparency}),
              (std::vector<int>{1, 200, 83, 100, 0}));
    EXPECT_FLOAT_EQ(p.Power, 0.85f);
    EXPECT_EQ(colourValue(p.HaloColor), 0xFFFF5500u);
    EXPECT_EQ(QPoint(p.cx, p.cy), QPoint(placedBefore.cx, placedBefore.cy)) << "presets carry no placement";
    EXPECT_EQ(p.radius, placedBefore.radius);
    EXPECT_TRUE(filter->deferredUpdatePending());

    // Showing the values finds the built-in row; a built-in row is not
    // deletable.
    combo.setCurrentIndex(0);
    filter->ParamsToWidgets();
    EXPECT_EQ(combo.currentIndex(), comet);
    EXPECT_FALSE(remove.isEnabled());

    // An edit no row holds marks the preset as edited.
    filter->OnWidthChanged(7);
    EXPECT_TRUE(combo.isEditable());

    // A user row: stored, written as a preset and read back, deletable.
    const int userRow = combo.count();
    combo.addItem(QStringLiteral("Mine"));
    filter->StorePreset(userRow);
    QList<Preset> out;
    filter->GetUserPresets(out);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].name(), QStringLiteral("Mine"));
    EXPECT_EQ(out[0].getInt(fourCharCode("aSuC"), 0), 7);
    filter->OnLoadPreset(0);
    filter->SetUserPresets(out);
    EXPECT_EQ(filter->currentParams().Width, 7);
    EXPECT_EQ(combo.currentIndex(), userRow);
    EXPECT_TRUE(remove.isEnabled());
    filter->DeletePreset(userRow);
    EXPECT_EQ(filter->presetList().size(), userRow);
    filter->DeletePreset(-1);
    filter->OnLoadPreset(500);
    EXPECT_EQ(filter->presetList().size(), userRow);
}

TEST_F(SunEffectTest, RandomDirectionNeedsThreeRaysAndTheRayRowsFollowTheRays)
{
    loadParams();
    auto* random = qobject_cast<QCheckBox*>(filter->panelChild("vRandomDir"));
    auto* spikes = qobject_cast<QCheckBox*>(filter->panelChild("vSpikes"));
    QWidget* width = filter->panelChild("vWidth");
    QWidget* haloColour = filter->panelChild("vHaloColor");
    ASSERT_TRUE(random && spikes && width && haloColour);
    filter->OnNumberChanged(2);
    EXPECT_FALSE(random->isEnabled());
    filter->OnNumberChanged(3);
    EXPECT_TRUE(random->isEnabled());
    spikes->setChecked(false);
    EXPECT_FALSE(filter->currentParams().Spikes);
    EXPECT_FALSE(random->isEnabled());
    EXPECT_FALSE(width->isEnabled());
    qobject_cast<QCheckBox*>(filter->panelChild("vHalo"))->setChecked(false);
    EXPECT_FALSE(haloColour->isEnabled());
    // Power is kept in hundredths.
    filter->OnPowerChanged(0.456);
    EXPECT_FLOAT_EQ(filter->currentParams().Power, 0.46f);
}

TEST_F(SunEffectTest, AttachingPlacesTheSunAndTheDocumentKeepsTheWholeRecord)
{
    // 1000 x 600 with nothing stored: centre (75, 75), radius 15.
    EXPECT_EQ(QPoint(filter->currentParams().cx, filter->currentParams().cy), QPoint(75, 75));
    EXPECT_EQ(filter->currentParams().radius, 15.f);
    EXPECT_EQ(filter->imageSize(), QSize(1000, 600));
    EXPECT_EQ(3, filterDecorationsOnTheViewport());

    filter->currentParams().cx = 640;
    filter->currentParams().radius = 33.f;
    filter->currentParams().Number = 9;
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();
    filter->currentParams() = SunParams::defaults();
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(filter->currentParams().cx, 640);
    EXPECT_EQ(filter->currentParams().radius, 33.f);
    EXPECT_EQ(filter->currentParams().Number, 9);
    EXPECT_TRUE(SunParams::paramsEqual(filter->lastRunParams(), filter->currentParams()));
    EXPECT_TRUE(filter->IsSameAsLastRun());

    filter->DetachView();
    EXPECT_EQ(0, filterDecorationsOnTheViewport());
    filter->AttachView();
    EXPECT_EQ(3, filterDecorationsOnTheViewport());
    EXPECT_EQ(filter->currentParams().cx, 640) << "the stored record wins over the default placement";
}

TEST_F(SunEffectTest, TheMoveToolResizesMovesAndTurnsByWhereThePressIs)
{
    loadParams();
    placeAtCentre(40.f);
    ASSERT_EQ(1.0, window->GetImageZoom());
    const QPoint c = viewOf(500, 300);

    // 5 pixels inside the rim: a resize; 30 pixels outwards grow it by 30.
    drag(c + QPoint(35, 0), c + QPoint(65, 0));
    settle();
    EXPECT_EQ(filter->currentParams().radius, 70.f);
    EXPECT_EQ(filter->dragMode(), Sun::DragNone);
    EXPECT_EQ(70, filter->penTool().penSlots().penSize(2)) << "the pen's zones follow";
    EXPECT_TRUE(filter->deferredUpdatePending());

    // Well inside: a move by the drag.
    drag(c + QPoint(10, 5), c + QPoint(-20, 45));
    settle();
    EXPECT_EQ(QPoint(filter->currentParams().cx, filter->currentParams().cy), QPoint(470, 340));
    EXPECT_EQ(filter->currentParams().radius, 70.f);

    // Outside: from the right of the sun to below it turns by a quarter.
    const QPoint c2 = viewOf(470, 340);
    drag(c2 + QPoint(100, 0), c2 + QPoint(0, 100));
    settle();
    EXPECT_NEAR(filter->currentParams().angle, float(M_PI) / 2, 1e-6);
    EXPECT_EQ(QPoint(filter->currentParams().cx, filter->currentParams().cy), QPoint(470, 340));

    // A press with no move seen before it (as scripted input and some
    // tablets give) is classified where it is: inside, a move.
    bool handled = false;
    filter->penTool().MousePress(c2 + QPoint(4, 4), Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, handled, 0,
                                 nullptr);
    EXPECT_EQ(filter->dragMode(), Sun::DragMove);
    filter->penTool().MouseRelease(c2 + QPoint(4, 4), Qt::NoButton, Qt::NoModifier, Qt::LeftButton, handled, 0,
                                   nullptr);
    settle();
    EXPECT_EQ(filter->dragMode(), Sun::DragNone);

    // A press and release in place stores nothing.
    const SunParams before = filter->currentParams();
    moveTo(c2);
    press(c2);
    release(c2);
    settle();
    EXPECT_TRUE(SunParams::paramsEqual(filter->currentParams(), before));
}

TEST_F(SunEffectTest, DragsAreClampedAndTheRadiusNeverFallsBelowOne)
{
    loadParams();
    placeAtCentre(40.f);
    const QPoint c = viewOf(500, 300);

    // From 5 pixels outside the rim to the centre: radius 1, not less.
    moveTo(c + QPoint(45, 0));
    press(c + QPoint(45, 0));
    moveTo(c + QPoint(20, 0));
    release(c);
    settle();
    EXPECT_EQ(filter->currentParams().radius, 1.f);

    // A move far to the left stops at x = 0 (the press by mouse, the far
    // points as the pen reports them beyond the view).
    placeAtCentre(40.f);
    moveTo(c + QPoint(3, 3));
    NodeInfo press = node(NodeInfo::Begin, 503, 303);
    filter->OnNewPoint(press);
    ASSERT_EQ(filter->dragMode(), Sun::DragMove);
    NodeInfo far = node(NodeInfo::Continue, -2000, 320);
    filter->OnNewPoint(far);
    EXPECT_EQ(filter->currentParams().cx, 500) << "the stored placement waits for the release";
    far.kind = NodeInfo::End;
    filter->OnNewPoint(far);
    EXPECT_EQ(QPoint(filter->currentParams().cx, filter->currentParams().cy), QPoint(0, 317));

    // A double-click beyond the right and bottom edges puts the centre there.
    NodeInfo twice = node(NodeInfo::DoubleClick, 4000.4, 9000.6);
    filter->OnNewPoint(twice);
    EXPECT_EQ(QPoint(filter->currentParams().cx, filter->currentParams().cy), QPoint(1000, 600));
    // And by mouse inside the view, where the pointer is.
    QTest::mouseDClick(pointerWindow(), Qt::LeftButton, Qt::NoModifier, inPointerWindow(viewOf(420, 260)));
    settle();
    EXPECT_EQ(QPoint(filter->currentParams().cx, filter->currentParams().cy), QPoint(420, 260));
}

TEST_F(SunEffectTest, OverlaysShowTheSunWithItsRaysOnlyWithTheMoveToolAndBefore)
{
    loadParams();
    placeAtCentre(40.f);
    EXPECT_TRUE(filter->outlineDecoration().IsVisible());
    EXPECT_TRUE(filter->frameDecoration().IsVisible());
    EXPECT_TRUE(filter->handlesDecoration().IsVisible());
    EXPECT_EQ(16u, filter->handlesDecoration().ShapeCount());

    auto segments = [&]() -> GPU::cShapeLines* {
        GPU::Decoration& d = filter->outlineDecoration();
        for (std::size_t i = 0; i < d.ShapeCount(); ++i)
            if (d.Shape(i)->id == Sun::RaySegments)
                return dynamic_cast<GPU::cShapeLines*>(d.Shape(i));
        return nullptr;
    };
    filter->OnNumberChanged(4);
    filter->OnRandomDirChanged(true);
    GPU::cShapeLines* rays = segments();
    ASSERT_TRUE(rays);
    EXPECT_TRUE(rays->visible);
    ASSERT_EQ(rays->points.size(), 8u);
    // Evenly spaced from the angle (0) whatever RandomDir says: the second
    // segment starts on the rim straight below the centre.
    const GPU::DPoint v = window->ImageToViewport({500, 300});
    EXPECT_NEAR(rays->points[2].x, v.x, 0.05);
    EXPECT_NEAR(rays->points[2].y, v.y + 40, 0.05);

    filter->OnSpikesChanged(false);
    EXPECT_FALSE(segments()->visible) << "rays off: the circle only";

    before->setChecked(false);
    filter->UpdateDecoration();
    EXPECT_FALSE(filter->outlineDecoration().IsVisible());
    EXPECT_FALSE(filter->frameDecoration().IsVisible());
    // A press brings the view back to Before.
    const QPoint c = viewOf(500, 300);
    moveTo(c);
    press(c);
    release(c);
    settle();
    EXPECT_TRUE(before->isChecked());
}

// The frame covers [v - R, v + R) with R = zoom x radius + 1, each handle
// [p - 3, p + 3) inside its outline [p - 4, p + 4), in view pixels.
TEST_F(SunEffectTest, FrameAndHandlesCoverExactlyTheirViewPixels)
{
    loadParams();
    placeAtCentre(40.f);
    const GPU::DPoint v = window->ImageToViewport({500, 300});
    auto area = [](GPU::Decoration& d, int id) -> const GPU::cShapeArea* {
        for (std::size_t i = 0; i < d.ShapeCount(); ++i)
            if (d.Shape(i)->id == id)
                return dynamic_cast<const GPU::cShapeArea*>(d.Shape(i));
        return nullptr;
    };
    auto expectSquare = [](const GPU::cShapeArea* a, double left, double top, double side, const char* what) {
        ASSERT_TRUE(a) << what;
        EXPECT_DOUBLE_EQ(a->rect.left, left) << what;
        EXPECT_DOUBLE_EQ(a->rect.top, top) << what;
        EXPECT_DOUBLE_EQ(a->rect.right - a->rect.left, side) << what;
        EXPECT_DOUBLE_EQ(a->rect.bottom - a->rect.top, side) << what;
    };
    const double R = 41;
    expectSquare(area(filter->frameDecoration(), Sun::FrameArea), v.x - R, v.y - R, 2 * R, "frame");
    const GPU::DPoint handles[8] = {{v.x - R, v.y - R}, {v.x - R, v.y}, {v.x - R, v.y + R}, {v.x, v.y - R},
                                    {v.x, v.y + R},     {v.x + R, v.y - R}, {v.x + R, v.y}, {v.x + R, v.y + R}};
    for (int k = 0; k < 8; ++k) {
        const std::string name = "handle " + std::to_string(k + 1);
        expectSquare(area(filter->handlesDecoration(), k + 1), handles[k].x - 3, handles[k].y - 3, 6, name.c_str());
        expectSquare(area(filter->handlesDecoration(), k + 9), handles[k].x - 4, handles[k].y - 4, 8,
                     (name + " outline").c_str());
    }
}

TEST_F(SunEffectTest, PlacementRoundTripsThroughAFileAndScalesWithThePicture)
{
    // 1000 x 600: the diagonal is 1166.19, so this radius is a tenth of it.
    const float radius = std::sqrt(float(1000 * 1000 + 600 * 600)) / 10.f;
    place(250, 150, radius, 0.5f);
    const QString file = path("sun.verdal");
    ASSERT_TRUE(filter->SaveStrokes(file)) << lastError().toStdString();
    const QByteArray text = readFile(file);
    EXPECT_TRUE(text.contains("<verdaline type=\"Sun\">")) << text.constData();
    EXPECT_TRUE(text.contains("<center x=\"0.25\" y=\"0.25\"/>")) << text.constData();
    EXPECT_TRUE(text.contains("<radius>0.1</radius>")) << text.constData();
    EXPECT_TRUE(text.contains("<angle>0.5</angle>")) << text.constData();
    EXPECT_FALSE(text.contains("strokes")) << "nothing shielded, no strokes";

    place(10, 20, 3.f, -1.f);
    filter->currentParams().Number = 9;
    before->setChecked(false);
    showStroke->setChecked(false);
    ASSERT_FALSE(ws->canUndo());
    ASSERT_TRUE(filter->LoadStrokes(file)) << lastError().toStdString();
    const SunParams& p = filter->currentParams();
    EXPECT_EQ(QPoint(p.cx, p.cy), QPoint(250, 150));
    EXPECT_NEAR(p.radius, radius, 1e-3);
    EXPECT_EQ(p.angle, 0.5f);
    EXPECT_EQ(p.Number, 9) << "only the placement comes from the file";
    EXPECT_TRUE(before->isChecked());
    EXPECT_TRUE(showStroke->isChecked());
    EXPECT_FALSE(filter->readHaveResult()) << "the stored result is out of date";
    EXPECT_TRUE(ws->canUndo()) << "the load is an undoable step";
    // The document holds the loaded placement.
    place(0, 0, 1.f, 0.f);
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(QPoint(filter->currentParams().cx, filter->currentParams().cy), QPoint(250, 150));

    // Into a picture twice as large: centre and radius scale with it.
    attachToPicture(2000, 1200);
    ASSERT_TRUE(filter->LoadStrokes(file)) << lastError().toStdString();
    EXPECT_EQ(QPoint(filter->currentParams().cx, filter->currentParams().cy), QPoint(500, 300));
    EXPECT_NEAR(filter->currentParams().radius, 2 * radius, 2e-3);
    EXPECT_EQ(filter->currentParams().angle, 0.5f);
}

TEST_F(SunEffectTest, HandWrittenPlacementsAreClampedAndKeepWhatTheyLeaveOut)
{
    struct Case
    {
        const char* name;
        const char* sun;
        QPoint centre;
        float radius, angle;
    };
    // Before each load: centre (100, 200), radius 30, angle 1 in 1000 x 600.
    const float diagonal = std::sqrt(float(1000 * 1000 + 600 * 600));
    const Case cases[] = {
        {"truncated", "<sun><center x=\"0.3337\" y=\"0.9999\"/></sun>", {333, 599}, 30.f, 1.f},
        {"clamped", "<sun><center x=\"-2\" y=\"7\"/><radius>3</radius></sun>", {0, 600}, diagonal, 1.f},
        {"half a centre", "<sun><center x=\"0.5\"/><angle>-0.25</angle></sun>", {100, 200}, 30.f, -0.25f},
        {"not numbers", "<sun><radius>wide</radius><angle>x</angle></sun>", {100, 200}, 0.f, 0.f},
        {"later wins", "<sun><radius>0.5</radius></sun><other><sun/></other><sun><radius>0.25</radius></sun>",
         {100, 200}, diagonal / 4, 1.f},
        {"unknown children", "<sun><rays n=\"3\"><ray/></rays><angle>2</angle></sun>", {100, 200}, 30.f, 2.f},
    };
    for (const Case& c : cases) {
        place(100, 200, 30.f, 1.f);
        const QString file = path("hand.verdal");
        writeFile(file, QByteArray("<?xml version=\"1.0\"?><verdaline type=\"Sun\">") + c.sun + "</verdaline>");
        seams.dialogs.errors.clear();
        ASSERT_TRUE(filter->LoadStrokes(file)) << c.name << ": " << lastError().toStdString();
        const SunParams& p = filter->currentParams();
        EXPECT_EQ(QPoint(p.cx, p.cy), c.centre) << c.name;
        EXPECT_NEAR(p.radius, c.radius, 1e-3) << c.name;
        EXPECT_EQ(p.angle, c.angle) << c.name;
    }
}

TEST_F(SunEffectTest, RefusedFilesSayWhyAndChangeNothing)
{
    std::string manyChildren = "<verdaline type=\"Sun\"><sun>";
    for (int i = 0; i < 100; ++i)
        manyChildren += "<radius>0.1</radius>";
    manyChildren += "</sun></verdaline>";
    const EffectTest::RefusedFile cases[] = {
        {"bow.verdal",
         "<verdaline type=\"Rainbow\"><points><pt0 x=\"0\" y=\"0\"/><pt1 x=\"1\" y=\"0\"/>"
         "<pt2 x=\"1\" y=\"1\"/></points></verdaline>",
         "Rainbow effect"},
        {"lines.verdal", "<verdaline type=\"TrunkList\"/>", "Lightning/Aurora effect"},
        {"broken.verdal", "<verdaline type=\"Sun\"><sun><center x=\"0.5\" y=\"0.5\"/><radius>0.2", "Error loading"},
        {"nosun.verdal", "<verdaline type=\"Sun\"><points/></verdaline>", "Error loading"},
        {"outside.verdal", "<sun><radius>0.2</radius></sun>", "Error loading"},
        {"notype.verdal", "<verdaline><sun><radius>0.2</radius></sun></verdaline>", "Error loading"},
        {"many.verdal", QByteArray::fromStdString(manyChildren), "Error loading"},
        {"notxml.verdal", "just text", "Error loading"},
    };
    place(100, 200, 30.f, 1.f);
    const bool couldUndo = ws->canUndo();
    const auto load = [this](const QString& file) { return filter->LoadStrokes(file); };
    const auto nothingChanged = [&](const EffectTest::RefusedFile& c) {
        EXPECT_EQ(seams.dialogs.errors.back().first, QString::fromUtf8(ProductInfo::name())) << c.name;
        for (const char* detail : {EffectPointFile::kDetailRead, EffectPointFile::kDetailNoPoints})
            EXPECT_FALSE(lastError().contains(QString::fromLatin1(detail))) << c.name << ": no detail line";
        const SunParams& p = filter->currentParams();
        EXPECT_EQ(QPoint(p.cx, p.cy), QPoint(100, 200)) << c.name;
        EXPECT_EQ(p.radius, 30.f) << c.name;
        EXPECT_EQ(p.angle, 1.f) << c.name;
        EXPECT_EQ(ws->canUndo(), couldUndo) << c.name << ": nothing recorded";
    };
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectFilesRefused(*this, seams.dialogs, cases, load, nothingChanged));
    EXPECT_FALSE(filter->LoadStrokes(path("missing.verdal")));
    EXPECT_TRUE(lastError().contains(QStringLiteral("missing.verdal")));
}

TEST_F(SunEffectTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    place(250, 150, 20.f, 0.f);
    const auto save = [this](const QString& file) { return filter->SaveStrokes(file); };
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectAFolderInTheWayRefusesTheSave(*this, seams.dialogs, save));
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectAFullDiskKeepsTheOldFile(path("full-disk"), seams.dialogs, save));

    // In a folder that cannot be written (where permissions hold for this
    // user): the old file stays as it was.
    const QString locked = path("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString old = locked + QStringLiteral("/sun.verdal");
    writeFile(old, "old content");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (!QFileInfo(locked).isWritable()) {
        seams.dialogs.errors.clear();
        EXPECT_FALSE(filter->SaveStrokes(old));
        EXPECT_EQ(seams.dialogs.errors.size(), 1u);
        EXPECT_EQ(readFile(old), QByteArray("old content"));
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A writable existing file is replaced as a whole.
    ASSERT_TRUE(filter->SaveStrokes(old));
    EXPECT_TRUE(readFile(old).startsWith("<?xml"));
}
