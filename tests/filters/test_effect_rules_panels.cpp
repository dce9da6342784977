// The panels of the mask-painted effects against their tables: each row
// bound to its own field and to the field's range, editing a row to either
// end of its range moves that field alone, the panel shows each field in
// its own row, and a stored value beyond a range is held to it.

#include "RegisteredEffectTest.h"

#include "filters/aurora/Aurora.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/nightsky/NightSky.h"
#include "filters/nightsky/NightSkyRender.h"
#include "filters/rain/Rain.h"
#include "filters/rainbow/Rainbow.h"
#include "filters/snow/ScatterBrush.h"
#include "filters/water/Water.h"

#include "gui/ColorButton.h"
#include "gui/Param.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

// The panel names a row "v" and its field's name, but for these.
struct Renamed
{
    const char* effect;
    const char* object;
    const char* field;
};
const Renamed kRenamed[] = {{"Cumulus", "vClarity", "Transparency"}};

// Rows whose panel range is narrower than the field's.
struct PanelRange
{
    const char* effect;
    const char* object;
    std::int32_t minimum;
    std::int32_t maximum;
};
const PanelRange kPanelRanges[] = {{"Frost", "vBranching", 1, 100}};

std::pair<std::int32_t, std::int32_t> panelRange(const MaskEffectSpec& spec, const MaskEffectControl& control,
                                                 int field)
{
    for (const PanelRange& r : kPanelRanges)
        if (std::strcmp(spec.shortName, r.effect) == 0 && std::strcmp(control.object, r.object) == 0)
            return {r.minimum, r.maximum};
    return {spec.rows[field].minimum, spec.rows[field].maximum};
}

// The table row a control must move, by its object name.
int fieldOfControl(const MaskEffectSpec& spec, const char* object)
{
    std::string name = object;
    for (const Renamed& r : kRenamed)
        if (std::strcmp(spec.shortName, r.effect) == 0 && name == r.object)
            name = std::string("v") + r.field;
    for (int i = 0; i < spec.rowCount; ++i)
        if (name == std::string("v") + spec.rows[i].name)
            return i;
    return -1;
}

bool isRealRow(const MaskEffectRow& r)
{
    return r.type == kRealRowType && !r.colour;
}

template <class Effect>
class EffectPanelRules : public RegisteredEffectTest<Effect>
{
protected:
    const MaskEffectSpec& spec() const { return Effect::effectSpec(); }

    // Edits a control as the user commits a value.
    void edit(const MaskEffectControl& control, std::int32_t value)
    {
        const MaskEffectRow& row = spec().rows[control.field];
        if (row.colour) {
            GUI::colorButton* button = this->filter->colourButton(control.object);
            ASSERT_NE(button, nullptr) << control.object;
            emit button->valueChanged(value);
        } else if (isRealRow(row)) {
            GUI::ParamDbl* real = this->filter->realRow(control.object);
            ASSERT_NE(real, nullptr) << control.object;
            emit real->finalizedValue(value / 100.0);
        } else {
            GUI::Param* param = this->filter->row(control.object);
            ASSERT_NE(param, nullptr) << control.object;
            emit param->finalizedValue(value);
        }
    }

    std::int32_t shown(const MaskEffectControl& control)
    {
        const MaskEffectRow& row = spec().rows[control.field];
        if (row.colour)
            return this->filter->colourButton(control.object)->color().rgba();
        if (isRealRow(row))
            return std::int32_t(std::lround(this->filter->realRow(control.object)->value() * 100.0));
        return this->filter->row(control.object)->value();
    }
};

using PanelEffects = ::testing::Types<Cumulus, Fire, Frost, Ice7, Rain>;
TYPED_TEST_SUITE(EffectPanelRules, PanelEffects);

} // namespace

TYPED_TEST(EffectPanelRules, EveryRowMovesItsOwnFieldAloneToEachEndOfItsRange)
{
    this->activate();
    const MaskEffectSpec& spec = this->spec();
    std::vector<int> controlsOfField(std::size_t(spec.rowCount), 0);
    for (int c = 0; c < spec.controlCount; ++c) {
        const MaskEffectControl& control = spec.controls[c];
        SCOPED_TRACE(std::string(spec.shortName) + " row " + control.object);
        const int field = fieldOfControl(spec, control.object);
        ASSERT_GE(field, 0) << "the row's name names no field";
        EXPECT_EQ(control.field, field) << "the row is bound to the field its name gives";
        ++controlsOfField[std::size_t(field)];
        const MaskEffectRow& row = spec.rows[field];
        const std::pair<std::int32_t, std::int32_t> range = panelRange(spec, control, field);
        if (!row.colour && !isRealRow(row)) {
            EXPECT_EQ(this->filter->row(control.object)->minimum(), range.first) << "the row's range is the field's";
            EXPECT_EQ(this->filter->row(control.object)->maximum(), range.second) << "the row's range is the field's";
        }
        const std::vector<std::int32_t> ends =
            row.colour ? std::vector<std::int32_t>{std::int32_t(0xFF102030u), std::int32_t(0xFFE0D0C0u)}
                       : std::vector<std::int32_t>{range.first, range.second};
        for (std::int32_t end : ends) {
            MaskEffectParams start = MaskEffectShell::defaults(spec);
            // Away from the end, so that the edit is a change.
            start.values[field] =
                row.colour ? std::int32_t(0xFF808080u) : (end == range.first ? range.second : range.first);
            this->filter->currentParams() = start;
            this->filter->ParamsToWidgets();
            this->edit(control, end);
            MaskEffectParams want = start;
            want.values[field] = end;
            EXPECT_EQ(this->filter->currentParams().values, want.values) << "edited to " << end;
        }
    }
    for (int f = 0; f < spec.rowCount; ++f)
        EXPECT_EQ(controlsOfField[std::size_t(f)], 1)
            << spec.shortName << " " << spec.rows[f].name << " has one row in the panel";
}

TYPED_TEST(EffectPanelRules, ThePanelShowsEachFieldInItsOwnRow)
{
    this->activate();
    const MaskEffectSpec& spec = this->spec();
    // Distinct values, each inside its range.
    MaskEffectParams p = MaskEffectShell::defaults(spec);
    for (int f = 0; f < spec.rowCount; ++f) {
        const MaskEffectRow& row = spec.rows[f];
        p.values[f] = row.colour ? std::int32_t(0xFF000000u | std::uint32_t(0x10305 * (f + 1)))
                                 : row.minimum + (f * 7 + 3) % (row.maximum - row.minimum + 1);
    }
    this->filter->currentParams() = p;
    this->filter->ParamsToWidgets();
    for (int c = 0; c < spec.controlCount; ++c) {
        const MaskEffectControl& control = spec.controls[c];
        EXPECT_EQ(this->shown(control), p.values[control.field])
            << spec.shortName << " row " << control.object << " shows " << spec.rows[control.field].name;
    }
}

TYPED_TEST(EffectPanelRules, StoredValuesBeyondEveryRangeAreHeldToIt)
{
    this->activate();
    const MaskEffectSpec& spec = this->spec();
    const QString group = this->filter->filterSettingsGroup();
    for (int f = 0; f < spec.rowCount; ++f) {
        const MaskEffectRow& row = spec.rows[f];
        if (row.colour)
            continue;
        struct Case
        {
            double stored;
            std::int32_t want;
        };
        const double unit = isRealRow(row) ? 100.0 : 1.0;
        const std::int32_t below = spec.negativeAboveRange && row.minimum - 50 < 0 ? row.maximum : row.minimum;
        for (const Case& c : {Case{(row.maximum + 50) / unit, row.maximum}, Case{(row.minimum - 50) / unit, below}}) {
            this->seams.settings.clear();
            const QString key = group + QLatin1Char('/') + QLatin1String(row.name);
            if (isRealRow(row))
                this->seams.settings.setValue(key, c.stored);
            else
                this->seams.settings.setValue(key, int(c.stored));
            this->filter->ResetParams(group);
            EXPECT_EQ(this->filter->currentParams().values[f], c.want)
                << spec.shortName << " " << row.name << " stored as " << c.stored;
        }
    }
}

// The effects whose record is a table of integer fields with ranges: each
// field named "v" plus its name has that row in the panel, with the
// field's range, and editing it to either end moves that field alone.
// Fields the panel shows in other controls are named with the control.
namespace {

template <class Effect>
class TablePanelRules : public RegisteredEffectTest<Effect>
{
protected:
    template <class Field, std::size_t N>
    void expectRowsMoveTheirOwnFields(const Field (&fields)[N],
                                      const std::vector<std::pair<std::string, std::string>>& elsewhere)
    {
        this->activate();
        auto& current = this->filter->currentParams();
        auto values = [&] {
            std::vector<std::int32_t> v;
            for (const Field& f : fields)
                v.push_back(f.intValue ? current.*f.intValue : 0);
            return v;
        };
        const auto start = current;
        for (std::size_t i = 0; i < N; ++i) {
            const Field& f = fields[i];
            const std::string object = std::string("v") + f.name;
            SCOPED_TRACE(std::string(this->filter->metaObject()->className()) + " row " + object);
            auto* row = this->panel->template findChild<GUI::Param*>(QString::fromStdString(object));
            const bool shownElsewhere =
                std::any_of(elsewhere.begin(), elsewhere.end(),
                            [&](const std::pair<std::string, std::string>& e) { return e.first == f.name; });
            if (!f.intValue || shownElsewhere) {
                EXPECT_TRUE(shownElsewhere || !f.intValue) << "a field without a row is named with its control";
                continue;
            }
            ASSERT_NE(row, nullptr) << "the field has its row";
            EXPECT_EQ(row->minimum(), f.minimum) << "the row's range is the field's";
            EXPECT_EQ(row->maximum(), f.maximum) << "the row's range is the field's";
            for (std::int32_t end : {f.minimum, f.maximum}) {
                current = start;
                current.*f.intValue = end == f.minimum ? f.maximum : f.minimum;
                this->filter->ParamsToWidgets();
                EXPECT_EQ(row->value(), current.*f.intValue) << "the row shows its field";
                std::vector<std::int32_t> want = values();
                // As the user commits a value: the row holds it, then says so.
                row->setValue(end);
                emit row->finalizedValue(row->value());
                want[i] = end;
                EXPECT_EQ(values(), want) << "edited to " << end;
            }
        }
    }
};

using AuroraPanelRules = TablePanelRules<Aurora>;
using RainbowPanelRules = TablePanelRules<Rainbow>;
using WaterPanelRules = TablePanelRules<Water>;

} // namespace

TEST_F(AuroraPanelRules, EveryRowMovesItsOwnFieldAloneToEachEndOfItsRange)
{
    expectRowsMoveTheirOwnFields(kAuroraFields, {{"FractRed", "the dual colour slider"},
                                                 {"FractGreen", "the dual colour slider"},
                                                 {"FractBlue", "the dual colour slider"},
                                                 {"BlendMode", "the blend mode combo"}});
}

TEST_F(RainbowPanelRules, EveryRowMovesItsOwnFieldAloneToEachEndOfItsRange)
{
    expectRowsMoveTheirOwnFields(kRainbowFields, {});
}

TEST_F(WaterPanelRules, EveryRowMovesItsOwnFieldAloneToEachEndOfItsRange)
{
    expectRowsMoveTheirOwnFields(kWaterFields, {});
}

// The scatter brush's rows: a stored value beyond either end of a row's
// range, read from the settings, is held to that end before it reaches
// the stamping.
TEST(ScatterBrushRules, StoredValuesBeyondEveryRangeAreHeldToIt)
{
    SeamsScope seams;
    struct Row
    {
        const char* key;
        ScatterRange range;
        std::function<std::int32_t(const ScatterBrush&)> get;
    };
    auto member = [](std::int32_t ScatterBrush::*m) { return [m](const ScatterBrush& b) { return b.*m; }; };
    auto percent = [](float (*f)(const ScatterBrush&)) {
        return [f](const ScatterBrush& b) { return fractionToPercent(f(b)); };
    };
    const Row rows[] = {
        {"BranchShift", kBranchShiftRange, percent([](const ScatterBrush& b) { return b.structure.branchShift; })},
        {"TwigLen_1", kTwigLengthRange,
         percent([](const ScatterBrush& b) { return b.structure.levels[0].twigLength; })},
        {"TwigLen_4", kTwigLengthRange,
         percent([](const ScatterBrush& b) { return b.structure.levels[3].twigLength; })},
        {"DisperColor", kDisperColorRange, member(&ScatterBrush::disperColor)},
        {"ToolScale", kToolScaleRange, member(&ScatterBrush::toolScale)},
        {"DisperScale", kDisperScaleRange, member(&ScatterBrush::disperScale)},
        {"DisperAngle", kDisperAngleRange, member(&ScatterBrush::disperAngle)},
        {"RandomZProj", kRandomZProjRange, member(&ScatterBrush::randomZProj)},
        {"RandomBlur", kRandomBlurRange, member(&ScatterBrush::randomBlur)},
        {"RandomAlpha", kRandomAlphaRange, member(&ScatterBrush::randomAlpha)},
        {"ToolIceDensity", kIceDensityRange, member(&ScatterBrush::toolIceDensity)},
    };
    const QString group = QStringLiteral("Filters/Snow");
    for (const Row& row : rows) {
        struct Case
        {
            qlonglong stored;
            int want;
        };
        for (const Case& c :
             {Case{row.range.maximum + 1LL, row.range.maximum}, Case{row.range.minimum - 1LL, row.range.minimum},
              Case{qlonglong(INT32_MAX) + 5, row.range.maximum}, Case{qlonglong(INT32_MIN) - 5, row.range.minimum},
              Case{row.range.maximum, row.range.maximum}, Case{row.range.minimum, row.range.minimum}}) {
            seams.settings.clear();
            seams.settings.setValue(group + QStringLiteral("/ScatterTool/") + QLatin1String(row.key), c.stored);
            ScatterBrush brush;
            loadScatterBrush(brush, group);
            EXPECT_EQ(row.get(brush.inRanges()), c.want) << row.key << " stored as " << c.stored;
        }
    }
}

// The night sky's own panel: every integer row, found by the field's name,
// has the field's range and moves that field alone to either end.
namespace {

using NightSkyPanelRules = RegisteredEffectTest<NightSky>;

} // namespace

TEST_F(NightSkyPanelRules, EveryRowMovesItsOwnFieldAloneToEachEndOfItsRange)
{
    activate();
    const MaskEffectSpec& spec = NightSky::effectSpec();
    // Rows named otherwise, and rows whose range starts above the field's.
    const std::vector<std::pair<std::string, std::string>> renamed = {{"Dimming", "vBaseDimming"}};
    const std::vector<std::pair<std::string, std::int32_t>> panelMinimum = {{"ShootSize", 1}};
    // Every kind on, so that each group's rows are read.
    MaskEffectParams start = MaskEffectShell::defaults(spec);
    for (int f : {NsUseStars, NsUseNebulas, NsUseShoots, NsUseMeteors, NsStarUseRays})
        start.values[f] = 1;
    int rows = 0;
    for (int f = 0; f < spec.rowCount; ++f) {
        const MaskEffectRow& r = spec.rows[f];
        std::string object = std::string("v") + r.name;
        for (const auto& n : renamed)
            if (n.first == r.name)
                object = n.second;
        auto* row = panel->findChild<GUI::Param*>(QString::fromStdString(object));
        if (!row)
            continue; // a colour, a switch or a seed box
        ++rows;
        SCOPED_TRACE(std::string("night sky row ") + object);
        std::int32_t minimum = r.minimum;
        for (const auto& m : panelMinimum)
            if (m.first == r.name)
                minimum = m.second;
        EXPECT_EQ(row->minimum(), minimum) << "the row's range is the field's";
        EXPECT_EQ(row->maximum(), r.maximum) << "the row's range is the field's";
        for (std::int32_t end : {minimum, r.maximum}) {
            MaskEffectParams from = start;
            from.values[f] = end == minimum ? r.maximum : minimum;
            filter->currentParams() = from;
            filter->ParamsToWidgets();
            row->setValue(end);
            emit row->finalizedValue(row->value());
            MaskEffectParams want = from;
            want.values[f] = end;
            EXPECT_EQ(filter->currentParams().values, want.values) << "edited to " << end;
        }
    }
    EXPECT_GE(rows, 20) << "the rows are found by their fields' names";
}

// The ranges the rainbow's and the water's tables must give their fields
// (the panel rows take theirs from the tables), and a stored value beyond
// either end held to it.
namespace {

struct FieldRange
{
    const char* name;
    std::int32_t minimum;
    std::int32_t maximum;
};

template <class Field, std::size_t N, class Load>
void expectTableRanges(const Field (&fields)[N], const std::vector<FieldRange>& want, Load load)
{
    SeamsScope seams;
    for (const FieldRange& w : want) {
        const Field* f = std::find_if(std::begin(fields), std::end(fields),
                                      [&](const Field& x) { return std::strcmp(x.name, w.name) == 0; });
        ASSERT_NE(f, std::end(fields)) << w.name;
        EXPECT_EQ(f->minimum, w.minimum) << w.name;
        EXPECT_EQ(f->maximum, w.maximum) << w.name;
        for (const auto& c : {std::make_pair(w.maximum + 1, w.maximum), std::make_pair(w.minimum - 1, w.minimum)}) {
            seams.settings.clear();
            seams.settings.setValue(QStringLiteral("G/") + QLatin1String(w.name), c.first);
            EXPECT_EQ(load(QStringLiteral("G")).*f->intValue, c.second) << w.name << " stored as " << c.first;
        }
    }
}

} // namespace

TEST(TableRangeRules, Rainbow)
{
    expectTableRanges(kRainbowFields,
                      {{"BowWidth", 3, 300},
                       {"Transparency", 0, 100},
                       {"Frequency", 1, 200},
                       {"NoiseLevel", 0, 50},
                       {"NoiseColor", 0, 20}},
                      [](const QString& group) {
                          RainbowParams p;
                          p.readSettings(filterSettings(), group);
                          return p;
                      });
}

TEST(TableRangeRules, Water)
{
    expectTableRanges(kWaterFields,
                      {{"NWave", 0, 20},
                       {"Amplitude", 1, 100},
                       {"WaveLength", 1, 100},
                       {"Direction", 0, 180},
                       {"Dispersal", 0, 90},
                       {"Deep", 0, 100},
                       {"Gls", 0, 99},
                       {"P0", 0, 90},
                       {"P1", 0, 180},
                       {"B", 0, 100}},
                      [](const QString& group) {
                          WaterParams p = WaterParams::defaults();
                          p.readSettings(filterSettings(), group);
                          return p;
                      });
}
