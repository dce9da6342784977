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
#include "filters/lightning/Lightning.h"
#include "filters/snow/ScatterBrush.h"
#include "filters/snow/ScatterToolPage.h"
#include "filters/snow/Snow.h"
#include "filters/snow/SnowParams.h"
#include "filters/sun/Sun.h"
#include "filters/water/Water.h"

#include "gui/AngleDial.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "gui/ParamFrames.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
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

    // Each value stored beyond either end of its row's range is read as
    // that end (or, where the table takes values below the range as above
    // it, as the upper end). Flags and colours have no range.
    void expectStoredValuesHeld()
    {
        this->activate();
        const MaskEffectSpec& spec = this->spec();
        const QString group = this->filter->filterSettingsGroup();
        for (int f = 0; f < spec.rowCount; ++f) {
            const MaskEffectRow& row = spec.rows[f];
            if (row.colour || row.type == ParamBool)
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
    this->expectStoredValuesHeld();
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

// A panel row as the user meets it: a parameter row, a real row (in
// hundredths), a parameter frame, an angle row, a spin box or a slider.
namespace {

QWidget* rowWidget(const QWidget& panel, const QString& object)
{
    for (QWidget* w : panel.findChildren<QWidget*>(object))
        if (qobject_cast<GUI::Param*>(w) || qobject_cast<GUI::ParamDbl*>(w) || qobject_cast<GUI::ZeltoParam*>(w) ||
            qobject_cast<GUI::ZeltoAngleParam*>(w) || qobject_cast<QSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w))
            return w;
    return nullptr;
}

std::pair<int, int> rangeOfRow(QWidget* w)
{
    if (auto* real = qobject_cast<GUI::ParamDbl*>(w))
        return {int(std::lround(real->spinBox()->minimum() * 100.0)),
                int(std::lround(real->spinBox()->maximum() * 100.0))};
    if (auto* frame = qobject_cast<GUI::ZeltoParam*>(w)) {
        auto* box = frame->findChild<QSpinBox*>();
        return box ? std::make_pair(box->minimum(), box->maximum()) : std::make_pair(1, 0);
    }
    if (auto* angle = qobject_cast<GUI::ZeltoAngleParam*>(w))
        return {angle->spinBox()->minimum(), angle->spinBox()->maximum()};
    if (auto* box = qobject_cast<QSpinBox*>(w))
        return {box->minimum(), box->maximum()};
    if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        return {slider->minimum(), slider->maximum()};
    auto* row = qobject_cast<GUI::Param*>(w);
    return {row->minimum(), row->maximum()};
}

int valueOfRow(QWidget* w)
{
    if (auto* real = qobject_cast<GUI::ParamDbl*>(w))
        return int(std::lround(real->value() * 100.0));
    if (auto* frame = qobject_cast<GUI::ZeltoParam*>(w))
        return frame->intValue();
    if (auto* angle = qobject_cast<GUI::ZeltoAngleParam*>(w))
        return angle->value();
    if (auto* box = qobject_cast<QSpinBox*>(w))
        return box->value();
    if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        return slider->value();
    return qobject_cast<GUI::Param*>(w)->value();
}

// As the user commits a value: the row holds it, then says so.
void commitRow(QWidget* w, int value)
{
    if (auto* real = qobject_cast<GUI::ParamDbl*>(w)) {
        real->setValue(value / 100.0);
        emit real->finalizedValue(real->value());
    } else if (auto* frame = qobject_cast<GUI::ZeltoParam*>(w)) {
        frame->setIntValue(value);
    } else if (auto* angle = qobject_cast<GUI::ZeltoAngleParam*>(w)) {
        // Typed: the dial takes a half turn's two ends as one direction.
        angle->spinBox()->setValue(value);
    } else if (auto* box = qobject_cast<QSpinBox*>(w)) {
        box->setValue(value);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
        slider->setValue(value);
    } else {
        auto* row = qobject_cast<GUI::Param*>(w);
        row->setValue(value);
        emit row->finalizedValue(row->value());
    }
}

} // namespace

// The scatter brush's rows: the settings key, the page's widget, the range
// and the value the brush holds, in the page's units.
namespace {

struct ScatterRow
{
    const char* key;
    const char* object;
    ScatterRange range;
    std::function<std::int32_t(const ScatterBrush&)> get;
};

std::vector<ScatterRow> scatterRows()
{
    auto member = [](std::int32_t ScatterBrush::*m) { return [m](const ScatterBrush& b) { return b.*m; }; };
    auto twig = [](int level) {
        return [level](const ScatterBrush& b) { return fractionToPercent(b.structure.levels[level].twigLength); };
    };
    return {
        {"BranchShift", "vBranchShift", kBranchShiftRange,
         [](const ScatterBrush& b) { return fractionToPercent(b.structure.branchShift); }},
        {"TwigLen_1", "vTwigLen_1", kTwigLengthRange, twig(0)},
        {"TwigLen_2", "vTwigLen_2", kTwigLengthRange, twig(1)},
        {"TwigLen_3", "vTwigLen_3", kTwigLengthRange, twig(2)},
        {"TwigLen_4", "vTwigLen_4", kTwigLengthRange, twig(3)},
        {"DisperColor", "vDisperColor", kDisperColorRange, member(&ScatterBrush::disperColor)},
        {"ToolScale", "vToolScale", kToolScaleRange, member(&ScatterBrush::toolScale)},
        {"DisperScale", "vDisperScale", kDisperScaleRange, member(&ScatterBrush::disperScale)},
        {"DisperAngle", "vDisperAngle", kDisperAngleRange, member(&ScatterBrush::disperAngle)},
        {"RandomZProj", "vToolRndZProj", kRandomZProjRange, member(&ScatterBrush::randomZProj)},
        {"RandomBlur", "vToolRndBlur", kRandomBlurRange, member(&ScatterBrush::randomBlur)},
        {"RandomAlpha", "vToolRndAlpha", kRandomAlphaRange, member(&ScatterBrush::randomAlpha)},
        {"ToolIceDensity", "vToolIceDensity", kIceDensityRange, member(&ScatterBrush::toolIceDensity)},
    };
}

} // namespace

// The scatter brush's rows: a stored value beyond either end of a row's
// range, read from the settings, is held to that end before it reaches
// the stamping.
TEST(ScatterBrushRules, StoredValuesBeyondEveryRangeAreHeldToIt)
{
    SeamsScope seams;
    const QString group = QStringLiteral("Filters/Snow");
    for (const ScatterRow& row : scatterRows()) {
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

// The scatter page: each row (a twig length in its slider and in its spin
// box) has its field's range, and editing it to either end moves that
// value of the brush alone.
TEST(ScatterPageRules, EveryRowMovesItsOwnFieldAloneToEachEndOfItsRange)
{
    SeamsScope seams;
    ScatterToolPage page;
    page.showBrush(ScatterBrush());
    // The rotation too, whose stored value wraps into its range.
    std::vector<ScatterRow> rows = scatterRows();
    rows.push_back({"ToolAngle", "vToolAngle", kToolAngleRange, [](const ScatterBrush& b) { return b.toolAngle; }});
    auto values = [&] {
        ScatterBrush read;
        page.readBrush(read, 100, 20, 100);
        std::vector<std::int32_t> v;
        for (const ScatterRow& r : rows)
            v.push_back(r.get(read));
        return v;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScatterRow& row = rows[i];
        QStringList objects{QLatin1String(row.object)};
        if (objects[0].startsWith(QLatin1String("vTwigLen_")))
            objects << QString(objects[0]).replace(QLatin1String("Len"), QLatin1String("Box"));
        for (const QString& object : objects) {
            SCOPED_TRACE(object.toStdString());
            QWidget* w = rowWidget(page, object);
            ASSERT_NE(w, nullptr) << "the field has its row";
            EXPECT_EQ(rangeOfRow(w), std::make_pair(row.range.minimum, row.range.maximum))
                << "the row's range is the field's";
            for (int end : {row.range.minimum, row.range.maximum}) {
                commitRow(w, end == row.range.minimum ? row.range.maximum : row.range.minimum);
                std::vector<std::int32_t> want = values();
                commitRow(w, end);
                want[i] = end;
                EXPECT_EQ(values(), want) << "edited to " << end;
            }
        }
    }
}

// The night sky's own panel: every integer row, found by the field's name,
// has the field's range and moves that field alone to either end.
namespace {

using NightSkyPanelRules = RegisteredEffectTest<NightSky>;

} // namespace

// The night sky's rows are named otherwise than its fields; its stored
// values follow the rule of the other mask-painted effects.
using NightSkyStoredRules = EffectPanelRules<NightSky>;

TEST_F(NightSkyStoredRules, StoredValuesBeyondEveryRangeAreHeldToIt)
{
    expectStoredValuesHeld();
}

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

TEST(TableRangeRules, Aurora)
{
    // The green and blue shares follow from the red one and each other.
    expectTableRanges(kAuroraFields,
                      {{"FractRed", 0, 100},
                       {"ColorMix", 0, 100},
                       {"Glow", 0, 100},
                       {"Bright", 0, 100},
                       {"Rate", 1, 100},
                       {"SigmaXGlow", 0, 100},
                       {"SigmaX", 0, 100},
                       {"SigmaY", 0, 100},
                       {"Len", 1, 100},
                       {"Geom", 0, 100},
                       {"Deg", 1, 100},
                       {"BlendMode", 1, 10}},
                      [](const QString& group) {
                          AuroraParams p;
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

// The sun's, the snow's and the lightning's panels. Their tables name no
// ranges, so each row is listed with the range its field holds. Each row,
// found by its object name, has that range and shows its field; editing it
// to either end moves that field alone among the values the effect's table
// stores; a stored value beyond either end is held to it.
namespace {

template <class Record>
struct RecordRow
{
    const char* object; // "v" or "v_" and the settings key
    std::int32_t minimum, maximum;
    std::int32_t Record::*field;
    float Record::*real = nullptr; // in hundredths on the row
    // What a stored value below the range becomes, when not the minimum.
    std::int32_t heldBelow = std::numeric_limits<std::int32_t>::min();
};

template <class Effect>
struct PanelRecord;

template <>
struct PanelRecord<Sun>
{
    using Record = SunParams;
    static Record& of(Sun& e) { return e.currentParams(); }
    static void toTable(const Record& r, ParamSet& set) { r.writeTo(set); }
    static std::vector<RecordRow<Record>> rows()
    {
        return {{"vPower", 30, 100, nullptr, &Record::Power},
                {"vSmoothColor", 0, 25, &Record::SmoothColor},
                {"vNumber", 1, 100, &Record::Number},
                {"vMaxLength", 0, 200, &Record::MaxLength},
                {"vBreadth", 1, 100, &Record::Breadth},
                {"vWidth", 1, 100, &Record::Width},
                {"vTransparency", 0, 99, &Record::Transparency}};
    }
};

template <>
struct PanelRecord<Snow>
{
    using Record = SnowSettings;
    static Record& of(Snow& e) { return e.currentParams().settings; }
    static void toTable(const Record& r, ParamSet& set) { snowSettingsToParamSet(r, set); }
    static std::vector<RecordRow<Record>> rows()
    {
        return {{"v_random_wave_wavelength2", 20, 30, &Record::random_wave_wavelength2},
                {"v_Snfl_small_density", 80, 120, &Record::Snfl_small_density},
                {"v_random_wave_amplitude2", 0, 100, &Record::random_wave_amplitude2},
                {"v_random_wave_amplitude3", 0, 100, &Record::random_wave_amplitude3},
                {"v_random_wave_amplitude4", 0, 100, &Record::random_wave_amplitude4},
                {"v_AngleNoise", 0, 180, &Record::AngleNoise},
                {"v_seed2", 0, 9999, &Record::seed2},
                {"v_foggy_back_opacity", 0, 80, &Record::foggy_back_opacity},
                {"v_fog_fore_opacity", 0, 80, &Record::fog_fore_opacity},
                {"v_fog_density", 50, 100, &Record::fog_density},
                // A negative stored saturation counts by its size.
                {"v_Saturation", 0, 100, &Record::Saturation, nullptr, 50},
                {"v_cold_color_opacity", 0, 100, &Record::cold_color_opacity},
                {"v_orig_color_opacity", 0, 70, &Record::orig_color_opacity}};
    }
};

template <>
struct PanelRecord<Lightning>
{
    using Record = Lightning::Params;
    static Record& of(Lightning& e) { return e.currentParams(); }
    static void toTable(const Record& r, ParamSet& set) { r.writeTo(set); }
    static std::vector<RecordRow<Record>> rows()
    {
        return {{"vSize", 1, 100, &Record::Size},
                {"vCurvature", 0, 100, &Record::Curvature},
                {"vBranching", 1, 100, &Record::Branching},
                {"vBrCurvature", 0, 100, &Record::BrCurvature},
                {"vAttenuation", 1, 100, &Record::Attenuation},
                {"vHalo", 0, 40, &Record::Halo},
                {"vSigma", 0, 40, &Record::Sigma},
                {"vRandomSeed", 0, 9999, &Record::RandomSeed}};
    }
};

template <class Effect>
class RecordPanelRules : public RegisteredEffectTest<Effect>
{
protected:
    using Traits = PanelRecord<Effect>;
    using Record = typename Traits::Record;
    using Row = RecordRow<Record>;

    Record& record() { return Traits::of(*this->filter); }

    std::int32_t get(const Row& r)
    {
        return r.field ? record().*r.field : std::int32_t(std::lround(record().*r.real * 100.0f));
    }

    void set(const Row& r, std::int32_t v)
    {
        if (r.field)
            record().*r.field = v;
        else
            record().*r.real = float(v) / 100.0f;
    }

    // The values the effect's table stores, by key.
    std::vector<std::pair<std::uint64_t, QString>> tableValues()
    {
        ParamSet set;
        Traits::toTable(record(), set);
        std::vector<std::pair<std::uint64_t, QString>> v;
        for (const PresetOption& o : set.options())
            v.emplace_back(o.key, o.value);
        return v;
    }
};

using RecordPanelEffects = ::testing::Types<Sun, Snow, Lightning>;
TYPED_TEST_SUITE(RecordPanelRules, RecordPanelEffects);

} // namespace

TYPED_TEST(RecordPanelRules, EveryRowMovesItsOwnFieldAloneToEachEndOfItsRange)
{
    this->activate();
    const auto rows = TestFixture::Traits::rows();
    const typename TestFixture::Record start = this->record();
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(this->filter->metaObject()->className()) + " row " + r.object);
        QWidget* w = rowWidget(*this->panel, QLatin1String(r.object));
        ASSERT_NE(w, nullptr) << "the field has its row";
        EXPECT_EQ(rangeOfRow(w), std::make_pair(r.minimum, r.maximum)) << "the row's range is the field's";
        for (std::int32_t end : {r.minimum, r.maximum}) {
            this->record() = start;
            this->set(r, end == r.minimum ? r.maximum : r.minimum);
            this->filter->ParamsToWidgets();
            for (const auto& shown : rows)
                EXPECT_EQ(valueOfRow(rowWidget(*this->panel, QLatin1String(shown.object))), this->get(shown))
                    << shown.object << " shows its field";
            const auto before = this->tableValues();
            commitRow(w, end);
            EXPECT_EQ(this->get(r), end) << "edited to " << end;
            const auto after = this->tableValues();
            ASSERT_EQ(after.size(), before.size());
            QStringList moved;
            for (std::size_t k = 0; k < before.size(); ++k)
                if (after[k] != before[k])
                    moved << before[k].second + QStringLiteral(" -> ") + after[k].second;
            EXPECT_EQ(moved.size(), 1) << "the edit to " << end << " moves its own field alone: "
                                       << moved.join(QStringLiteral(", ")).toStdString();
        }
    }
}

TYPED_TEST(RecordPanelRules, StoredValuesBeyondEveryRangeAreHeldToIt)
{
    this->activate();
    const QString group = this->filter->filterSettingsGroup();
    for (const auto& r : TestFixture::Traits::rows()) {
        QString key = QString::fromLatin1(r.object).mid(1);
        if (key.startsWith(QLatin1Char('_')))
            key = key.mid(1);
        const std::int32_t below =
            r.heldBelow == std::numeric_limits<std::int32_t>::min() ? r.minimum : r.heldBelow;
        for (const auto& c : {std::make_pair(r.maximum + 50, r.maximum), std::make_pair(r.minimum - 50, below)}) {
            this->seams.settings.clear();
            if (r.real)
                this->seams.settings.setValue(group + QLatin1Char('/') + key, c.first / 100.0);
            else
                this->seams.settings.setValue(group + QLatin1Char('/') + key, c.first);
            this->filter->ResetParams(group);
            EXPECT_EQ(this->get(r), c.second) << key.toStdString() << " stored as " << c.first;
        }
    }
}
