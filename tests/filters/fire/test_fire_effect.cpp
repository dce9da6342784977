// The fire effect on a real workspace: its table, the settings defaults and
// ranges, the bundled presets, the panel with its hue preview, change
// detection, the round trips of every preset through the settings, preset
// texts and the document, and checksum goldens of the whole effect on the
// bundled sample (saved under build/artifacts for a look).

#include "AuroraTestSupport.h"
#include "RegisteredEffectTest.h"

#include "filters/fire/Fire.h"

#include "document/model/DocumentData.h"
#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QMetaClassInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::DataPyramid;
using DataStorage::PixelPlane;

namespace {

std::vector<int> valuesOf(const MaskEffectParams& p) { return std::vector<int>(p.values.begin(), p.values.end()); }

// The bundled presets, in file order.
const EffectTest::BuiltInRow kBundled[] = {
    {"ZELTO Default", {86, 17, 188, 13, 65, 5, 0}},
    {"ZELTO Campfire", {20, 19, 202, 7, 65, 0, -3}},
    {"ZELTO Candles", {37, 3, 61, 20, 42, 0, -5}},
    {"ZELTO Wildfire", {50, 9, 69, 5, 38, 0, 0}},
    {"ZELTO Twister", {50, 8, 128, 5, 90, 4, -10}},
    {"ZELTO Fire Snakes", {58, 2, 125, 20, 70, 0, 0}},
    {"ZELTO Magic Blue", {106, 7, 109, 5, 63, 0, 180}},
    {"ZELTO Exotic Green", {43, 11, 70, 5, 85, 5, 120}},
    {"ZELTO Artistic Maroon", {54, 1, 1, 40, 100, 5, -21}},
    {"ZELTO Mystic", {27, 12, 82, 14, 64, 40, 150}},
    {"ZELTO Fire Cloud", {200, 50, 67, 50, 57, 5, -9}},
    {"ZELTO Mosaic", {172, 4, 18, 10, 66, 0, 0}},
    {"ZELTO Blaze", {50, 15, 250, 20, 70, 1, 0}},
};
constexpr int kBundledCount = int(std::size(kBundled));

class FireEffectTest : public RegisteredEffectTest<Fire>
{
protected:
    GUI::colorButton* plate() const { return filter->colourButton("vColorBtn"); }

    // What the mask tools do after a stroke: inside its transaction.
    void strokesChanged()
    {
        ws->TransactionBegin(QStringLiteral("Stroke"), QString(), 0);
        filter->OnStrokesChanged();
        ws->TransactionCommit();
    }
};

} // namespace

TEST(FireTable, SevenIntegerRowsWithTheirCodes)
{
    const char* names[] = {"Flames", "Wide", "Height", "BlurX", "ShiftX", "Transparency", "Color"};
    const ParamTable* table = Fire::presetParamTable();
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectIntegerRows(
        *table, names, [](int i) { return 1632004401u + unsigned(i); }, ": the hue turn is an integer too"));
    EXPECT_EQ(keyToText((*table)[0].key), QStringLiteral("aFi1"));
    EXPECT_EQ(effectIdByName(QStringLiteral("Zelto::Document::Filters::Fire")), Fire::kEffectId);

    const QMetaObject& meta = Fire::staticMetaObject;
    auto info = [&](const char* name) {
        return QString::fromLatin1(meta.classInfo(meta.indexOfClassInfo(name)).value());
    };
    EXPECT_EQ(info("FilterName"), QStringLiteral("Fire"));
    EXPECT_EQ(info("FilterIcon"), QStringLiteral(":/filter/fire"));
    EXPECT_EQ(info("FilterDescription"), QStringLiteral("Fire_HINT"));
}

// The shell's values reach the render's record field by field, the stroke
// revision included (it keys the heat field).
TEST(FireTable, ShellValuesBecomeTheRenderRecord)
{
    MaskEffectParams p;
    p.values = {6, 2, 3, 7, 9, 11, -13};
    p.revision = 42;
    const FireParams r = Fire::toFireParams(p);
    EXPECT_EQ((std::vector<int>{r.Flames, r.Wide, r.Height, r.BlurX, r.ShiftX, r.Transparency, r.Color}),
              valuesOf(p));
    EXPECT_EQ(r.revision, 42);

    p.values.resize(3); // a short record takes the defaults for the rest
    const FireParams s = Fire::toFireParams(p);
    EXPECT_EQ((std::vector<int>{s.Flames, s.Wide, s.Height, s.BlurX, s.ShiftX, s.Transparency, s.Color}),
              (std::vector<int>{6, 2, 3, 20, 70, 0, 0}));
}

TEST_F(FireEffectTest, DefaultsAndStoredValuesOutOfRange)
{
    activate();
    EXPECT_STREQ(filter->metaObject()->className(), "Zelto::Document::Filters::Fire");
    EXPECT_EQ(filter->filterSettingsGroup(), QStringLiteral("Filters/Fire"));
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{50, 15, 125, 20, 70, 0, 0}));
    EXPECT_EQ(filter->currentParams().revision, 0u);
    filter->ParamsToWidgets();
    EXPECT_TRUE(combo.isEditable()) << "no built-in preset equals the settings defaults";

    const StoredValue<qlonglong> cases[] = {
        {"Flames", 500, 0, 200},       {"Flames", 0, 0, 5},        {"Wide", 0, 1, 1},
        {"Wide", 51, 1, 50},           {"Height", 9999, 2, 250},   {"BlurX", 4, 3, 5},
        {"ShiftX", 101, 4, 100},       {"Transparency", 80, 5, 60}, {"Transparency", -1, 5, 0},
        {"Color", -400, 6, -180},      {"Color", 181, 6, 180},     {"Color", 5000000000LL, 6, 180},
    };
    expectStoredValuesLoad(QStringLiteral("Filters/Fire"), cases);
}

TEST_F(FireEffectTest, BundledPresetsInFileOrder)
{
    activate();
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/filter/fire"))) << "the effect list's icon";
    ASSERT_NO_FATAL_FAILURE(
        expectBuiltInRows(kBundled, [this](int i) { EXPECT_EQ(filter->presetList()[i].revision, 0u); }));

    // "ZELTO Default" differs from the settings defaults: loading it asks
    // for a run; loading it again changes nothing and asks for none.
    seams.clock.advance(1000);
    filter->OnLoadPreset(0);
    EXPECT_EQ(valuesOf(filter->currentParams()), kBundled[0].values);
    EXPECT_EQ(seams.clock.running(), 1);
    EXPECT_FALSE(combo.isEditable());
    filter->RememberLastRun();
    seams.clock.advance(1000);
    filter->OnLoadPreset(0);
    EXPECT_EQ(seams.clock.running(), 0) << "the current preset again";
    EXPECT_TRUE(filter->IsSameAsLastRun());
}

TEST_F(FireEffectTest, EveryPresetRoundTripsThroughSettingsPresetTextsAndDocument)
{
    activate();
    for (int i = 0; i < kBundledCount; ++i) {
        filter->OnLoadPreset(i);
        // A stroke gives the record a revision; the values alone pick the row.
        strokesChanged();
        ASSERT_NE(filter->currentParams().revision, 0u);
        expectRoundTrips(i);
    }
}

// Change detection: a restored record counts as run, a stroke with the same
// values does not, and the stroke's revision reaches the heat field's key.
TEST_F(FireEffectTest, AStrokeWithTheSameValuesAsksForANewField)
{
    activate();
    filter->RememberLastRun();
    EXPECT_TRUE(filter->IsSameAsLastRun());
    strokesChanged();
    EXPECT_FALSE(filter->IsSameAsLastRun());

    const int w = 48, h = 40;
    DataChannel mask(w, h, DataStorage::ElemU8);
    const std::uint8_t on = 255;
    mask.fillRect(DataStorage::Rect(16, 28, 32, 36), &on);
    const PixelPlane src = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    PixelPlane result;
    filter->RememberLastRun();
    filter->Render(src, mask, result);
    EXPECT_EQ(filter->fieldCache().computations, 1);
    filter->setValue(6, 90); // a hue turn only colours again
    filter->RememberLastRun();
    filter->Render(src, mask, result);
    EXPECT_EQ(filter->fieldCache().computations, 1);
    strokesChanged();
    filter->RememberLastRun();
    filter->Render(src, mask, result);
    EXPECT_EQ(filter->fieldCache().computations, 2) << "a new stroke builds the field again";
}

TEST_F(FireEffectTest, PanelRowsInOrderWithTheirRanges)
{
    activate();
    struct Row
    {
        const char* object;
        int minimum, maximum;
    };
    const Row want[] = {{"vFlames", 5, 200},     {"vWide", 1, 50},         {"vHeight", 1, 250}, {"vBlurX", 5, 50},
                        {"vShiftX", 1, 100},     {"vTransparency", 0, 60}, {"vColor", -180, 180}};
    const QList<GUI::Param*> rows = panel->findChildren<GUI::Param*>();
    ASSERT_EQ(rows.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rows[i]->objectName(), QLatin1String(want[i].object));
        EXPECT_EQ(rows[i]->minimum(), want[i].minimum) << want[i].object;
        EXPECT_EQ(rows[i]->maximum(), want[i].maximum) << want[i].object;
    }
    EXPECT_EQ(panel->objectName(), QStringLiteral("Fire"));
    EXPECT_EQ(panel->size(), QSize(200, 118));

    // The Color row shares the last line with the preview plate, which
    // opens no dialog and has no alpha.
    auto* line = panel->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    ASSERT_TRUE(line);
    ASSERT_EQ(line->count(), 2);
    EXPECT_EQ(line->itemAt(0)->widget(), filter->row("vColor"));
    EXPECT_EQ(line->itemAt(1)->widget(), plate());
    EXPECT_EQ(line->spacing(), 4);
    auto* vbox = panel->layout();
    EXPECT_EQ(vbox->itemAt(vbox->count() - 1)->layout(), line) << "the colour line comes last";
    EXPECT_EQ(plate()->minimumSize(), QSize(48, 23));
    EXPECT_EQ(plate()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(plate()->dialogMode(), int(GUI::colorButton::NeverOpen));
    EXPECT_EQ(filter->CreateParamsWidget(), panel.get()) << "built once";

    seams.clock.advance(1000);
    emit filter->row("vHeight")->finalizedValue(99);
    EXPECT_EQ(filter->currentParams().values[2], 99);
    EXPECT_EQ(seams.clock.running(), 1);
}

TEST(FirePreview, HueTurnOfTheFlameOrange)
{
    EXPECT_EQ(Fire::previewColour(0), qRgb(245, 171, 81));
    EXPECT_EQ(Fire::previewColour(180), Fire::previewColour(-180)) << "both ends are the opposite hue";
    // One degree away the colour is still the orange, so the hue,
    // saturation and lightness constants are the orange's own.
    for (int c : {-1, 1}) {
        const QRgb near = Fire::previewColour(c);
        EXPECT_LE(std::abs(qRed(near) - 245), 2) << c;
        EXPECT_LE(std::abs(qGreen(near) - 171), 5) << c;
        EXPECT_LE(std::abs(qBlue(near) - 81), 2) << c;
    }
    const QRgb opposite = Fire::previewColour(180);
    EXPECT_GT(qBlue(opposite), qRed(opposite)) << "blue, not orange";
    EXPECT_EQ(qAlpha(opposite), 255);
}

// Dragging the Color slider recolours the plate at each step; only the
// release changes the value and asks for a run.
TEST_F(FireEffectTest, DraggingTheColorRowRecoloursThePreviewOnly)
{
    activate();
    filter->RememberLastRun();
    EXPECT_EQ(plate()->color().rgb(), qRgb(245, 171, 81));
    seams.clock.advance(1000);
    for (int c : {30, 120, -150}) {
        emit filter->row("vColor")->valueChanged(c);
        EXPECT_EQ(plate()->color().rgb(), Fire::previewColour(c)) << c;
    }
    EXPECT_EQ(filter->currentParams().values[6], 0);
    EXPECT_EQ(seams.clock.running(), 0);
    EXPECT_TRUE(filter->IsSameAsLastRun());
    emit filter->row("vColor")->finalizedValue(-150);
    EXPECT_EQ(filter->currentParams().values[6], -150);
    EXPECT_EQ(seams.clock.running(), 1);

    filter->OnLoadPreset(6); // "ZELTO Magic Blue", Color 180
    EXPECT_EQ(plate()->color().rgb(), Fire::previewColour(180));
    EXPECT_EQ(filter->row("vColor")->value(), 180);
}

// With the English catalogue every caption and tip of the panel shows its
// display text.
TEST_F(FireEffectTest, RetranslateShowsTheEnglishTexts)
{
    activate();
    EffectTest::EnglishCatalogue english;
    ASSERT_TRUE(english.loaded());
    filter->Retranslate();
    // Each tip's title is the row's caption.
    ASSERT_NO_FATAL_FAILURE(expectRowTexts({{"vFlames", "Flames", "Flames"},
                                            {"vWide", "Width", "Width"},
                                            {"vHeight", "Height", "Height"},
                                            {"vBlurX", "Blur", "Blur"},
                                            {"vShiftX", "Distortion", "Distortion"},
                                            {"vTransparency", "Transparency", "Transparency"},
                                            {"vColor", "Color", "Color"}},
                                           QStringLiteral("</b></font><br><br>")));
    EXPECT_EQ(plate()->statusTip(), filter->row("vColor")->statusTip());
    EXPECT_EQ(QCoreApplication::translate("Fire", "Fire_HINT"), QStringLiteral("Flames rising from the area you paint."));
}

// The whole effect on the bundled sample with a painted blob: the same
// pixels every time, fire over the blob, the far corner untouched, and an
// empty mask gives the picture back. Checksums made once from pictures
// looked at by eye.
TEST_F(FireEffectTest, BundledSamplePicture)
{
    const QImage sample(QStringLiteral(ZELTO_SAMPLE_IMAGE));
    ASSERT_FALSE(sample.isNull());
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "fire_landscape_8bit.png", 0xffdb688fe76670a5ull},
        {DataStorage::ElemU16, "fire_landscape_16bit.png", 0xe3031e09519b4903ull},
        {DataStorage::ElemF32, "fire_landscape_float.png", 0xc1a9a01c31caafafull},
    };
    const int w = sample.width(), h = sample.height();
    // A brush-painted blob low in the middle of the picture.
    DataChannel mask(w, h, DataStorage::ElemU8);
    const std::uint8_t on = 255;
    const int cx = w / 2, cy = h * 4 / 5, r = h / 10;
    for (int dy = -r; dy <= r; ++dy) {
        const int half = int(std::sqrt(double(r * r - dy * dy))) * 2;
        mask.fillRect(DataStorage::Rect(cx - half, cy + dy, cx + half + 1, cy + dy + 1), &on);
    }
    activate();
    filter->OnLoadPreset(1); // "ZELTO Campfire"
    filter->RememberLastRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelPlane src = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result;
        filter->Render(src, mask, result);
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << "checksum 0x" << std::hex << sum;

        const QImage in = AuroraTest::imageFromPlane(src), out = AuroraTest::imageFromPlane(result);
        EXPECT_NE(in.pixel(cx, cy - r / 2), out.pixel(cx, cy - r / 2)) << "the blob burns";
        EXPECT_EQ(in.pixel(4, 4), out.pixel(4, 4)) << "the far corner stays";
        EXPECT_EQ(in.pixel(w - 4, h - 4), out.pixel(w - 4, h - 4)) << "the far corner stays";

        const DataChannel empty(w, h, DataStorage::ElemU8);
        PixelPlane untouched;
        filter->Render(src, empty, untouched);
        EXPECT_EQ(AuroraTest::checksum(untouched), AuroraTest::checksum(src)) << "nothing painted";
    }
}
