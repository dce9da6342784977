#pragma once
// What every effect painted inside a user mask shares: a record of integer
// values described by one table of rows (settings key, script key, range,
// default), the panel built from that table, the copies of the record in
// the settings, the presets and the document, change detection against the
// last run and the stroke revision that every render-cache key carries.
// An effect adds its data and its Render.

#include "filters/frame/EffectFrame.h"
#include "filters/frame/EffectIdentity.h"
#include "filters/files/EffectTable.h"
#include "filters/tools/MaskToolFilter.h"

#include "RPC/ParamSet.h"

#include <QList>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <iterator>

class QHBoxLayout;
class QVBoxLayout;

namespace Zelto::GUI {
class Param;
class ParamDbl;
class colorButton;
}

namespace Zelto::Document::Filters {

// One row of a mask effect's parameter table. The first three fields are
// the preset files' row (ParamInfo); the rest is the value's range and its
// settings default. A colour row holds 0xAARRGGBB and has no range. A real
// row (type kRealRowType) holds its value in hundredths, the precision in
// which records are compared; it travels as a decimal number.
constexpr int kRealRowType = ParamReal;

// How a value is written in settings and parameter sets: as its number, a
// colour by name ("transparent" when its alpha is 0, otherwise "#rrggbb",
// read back opaque), a colour always as "#rrggbb" (a base colour that has
// no transparent state), or a flag (0 or 1; preset files say "yes" and "no").
enum class MaskRowText
{
    Number,
    ColourName,
    OpaqueColourName,
    Flag,
};

struct MaskEffectRow
{
    const char* name; // settings key
    std::uint64_t key; // four characters, the first in bits 24..31
    int type;          // ParamType as the preset files see it
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t settingsDefault;
    bool colour;
    MaskRowText text = MaskRowText::Number;
};

// The forms of a row, each given its settings key and the four characters
// of its script key: a whole number, a real number (range and default in
// hundredths), a colour, a switch and a colour named in text.
constexpr MaskEffectRow numberRow(const char* name, const char (&key)[5], std::int32_t minimum, std::int32_t maximum,
                                  std::int32_t settingsDefault)
{
    return {name, fourCharCode(key), ParamInt, minimum, maximum, settingsDefault, false};
}
constexpr MaskEffectRow realRow(const char* name, const char (&key)[5], std::int32_t minimum, std::int32_t maximum,
                                std::int32_t settingsDefault)
{
    return {name, fourCharCode(key), kRealRowType, minimum, maximum, settingsDefault, false};
}
// A colour row the preset files see as a number.
constexpr MaskEffectRow colourRow(const char* name, const char (&key)[5], std::uint32_t settingsDefault)
{
    return {name, fourCharCode(key), ParamInt, 0, 0, std::int32_t(settingsDefault), true};
}
// A switch, which settings and parameter sets hold as 0 or 1 and preset
// files write as "yes" or "no".
constexpr MaskEffectRow flagRow(const char* name, const char (&key)[5], std::int32_t settingsDefault)
{
    return {name, fourCharCode(key), ParamBool, 0, 1, settingsDefault, false, MaskRowText::Flag};
}
// A colour the preset files see as one, named in text.
constexpr MaskEffectRow namedColourRow(const char* name, const char (&key)[5], std::uint32_t settingsDefault,
                                       MaskRowText text = MaskRowText::ColourName)
{
    return {name, fourCharCode(key), ParamColor, 0, 0, std::int32_t(settingsDefault), true, text};
}

// A row's value as the panel and the records see it: a real row holds
// hundredths, halves away from zero; what no int32 can hold (or NaN) gives
// the fallback.
namespace MaskEffectValues {
bool isReal(const MaskEffectRow& r);
std::int32_t toHundredths(double v, std::int32_t fallback);
double fromHundredths(std::int32_t v);
} // namespace MaskEffectValues

// The values in table order, then the stroke revision of the last strokes
// change (0 in every preset record).
struct MaskEffectParams
{
    QVector<std::int32_t> values;
    std::uint32_t revision = 0;

    bool sameValues(const MaskEffectParams& o) const { return values == o.values; }
    bool operator==(const MaskEffectParams& o) const { return values == o.values && revision == o.revision; }
    bool operator!=(const MaskEffectParams& o) const { return !(*this == o); }
};

// The key of one cached render layer: the values that shaped it, the stroke
// revision and the size of the image it was made for, so that a layer of
// another image size is never reused.
struct RenderCacheKey
{
    QVector<std::int32_t> values;
    std::uint32_t revision = 0;
    std::int32_t width = -1;
    std::int32_t height = -1;

    bool matches(const RenderCacheKey& o) const
    {
        return width >= 0 && values == o.values && revision == o.revision && width == o.width &&
               height == o.height;
    }
    // Never matches until set again (a cancelled rebuild).
    void invalidate() { width = height = -1; }
};

// A control of the panel: a parameter row, or a caption label and a colour
// button for a colour row.
struct MaskEffectControl
{
    const char* object; // object name of the row or the colour button
    const char* label;  // a colour row's caption label; null otherwise
    int field;          // index into the table
    const char* caption;
    const char* tip;
};

// A titled box of the panel holding controls first .. first + count - 1.
struct MaskEffectGroup
{
    const char* object;
    const char* title;
    const char* tip;
    int first;
    int count;
};

struct MaskEffectSpec
{
    const char* shortName;      // document key
    const char* builtInPresets; // preset list resource
    const char* context;        // translation context of the panel
    const MaskEffectRow* rows;
    int rowCount;
    const MaskEffectControl* controls;
    int controlCount;
    int panelHeight;
    // Without groups the controls stand in one column.
    const MaskEffectGroup* groups = nullptr;
    int groupCount = 0;
    // Integer values read as unsigned: a negative one counts as above the
    // range and becomes its maximum.
    bool negativeAboveRange = false;
    // A settings group that lacks a key keeps the record's value for it
    // (otherwise the row's default), and a parameter set is read over the
    // defaults (otherwise over the record's values), as the night sky asks.
    bool missingKeyKeepsValue = false;
    bool paramSetOverDefaults = false;
    // The one built-in preset, holding the defaults, when the preset list
    // resource cannot be opened; null for none.
    const char* missingPresetsRow = nullptr;
    // Whether two records give different pictures; null: any value or the
    // revision differs.
    bool (*paramsDiffer)(const MaskEffectParams&, const MaskEffectParams&) = nullptr;
};

class MaskEffectShell : public EffectFrame<MaskEffectShell, MaskToolFilter, MaskEffectParams>
{
    Q_OBJECT
public:
    MaskEffectShell(std::uint32_t layerId, const MaskEffectSpec& spec);
    ~MaskEffectShell() override;

    const MaskEffectSpec& spec() const { return m_spec; }

    // --- The record and its table (no object needed) ---
    static MaskEffectParams defaults(const MaskEffectSpec& spec);
    static void clamp(const MaskEffectSpec& spec, MaskEffectParams& p);
    // Codes the set lacks leave the field as it was; nothing is clamped.
    static void fromParamSet(const MaskEffectSpec& spec, const ParamSet& set, MaskEffectParams& p);
    static void toParamSet(const MaskEffectSpec& spec, const MaskEffectParams& p, ParamSet& set);
    // Missing keys give the defaults; the values are clamped, the revision kept.
    static void loadParams(const MaskEffectSpec& spec, const QString& group, MaskEffectParams& p);
    static void saveParams(const MaskEffectSpec& spec, const QString& group, const MaskEffectParams& p);
    static ParamTable paramTable(const MaskEffectSpec& spec);

    // --- The framework's interface ---
    QWidget* CreateParamsWidget() override;
    void Retranslate() override;
    void OnStrokesChanged() override;
    void ParamsToWidgets() override;

    // A control's new value (a colour as 0xAARRGGBB): a change asks for a
    // deferred run; either way the preset counts as edited.
    void setValue(int field, std::int32_t value);

    std::uint32_t strokeRevision() const { return m_strokeRevision; }
    GUI::Param* row(const char* objectName) const;
    GUI::ParamDbl* realRow(const char* objectName) const;
    GUI::colorButton* colourButton(const char* objectName) const;

protected:
    friend Frame;
    // Adds the control's row, or for a colour its caption and button on a
    // line of their own (answered), to the column.
    QHBoxLayout* addControl(QWidget* parent, QVBoxLayout* column, const MaskEffectControl& control);
    // What Render reads and may mark (clamping, an unfinished run): the
    // record as the run was remembered, read at once.
    MaskEffectParams& lastRun() { return lastRunRecord().job(); }
    // After a reset from the settings, for an effect's own fallbacks.
    virtual void paramsReset(const QString&) {}

    // The record's rules for the frame. A preset row lacking a code keeps
    // the value of the row before it; every row is clamped (imported ones
    // too, through the frame's userRow); the separator row holds the
    // defaults.
    MaskEffectParams builtInRow(MaskEffectParams& running, const Preset& record) const;
    MaskEffectParams olderLayoutRow(const SettingsGroupRO& presets, const QString& name) const;
    void writePreset(const MaskEffectParams& p, Preset& preset) const { toParamSet(m_spec, p, preset); }
    void readSettings(const QString& group) { loadParams(m_spec, group, m_current); }
    void writeSettings(const QString& group) const { saveParams(m_spec, group, m_current); }
    void clampRecord(MaskEffectParams& p) const { clamp(m_spec, p); }
    MaskEffectParams presetOf(const MaskEffectParams& p) const;
    void applyPreset(const MaskEffectParams& row) { m_current.values = row.values; }
    const char* builtInPresetsFile() const { return m_spec.builtInPresets; }
    const char* documentKey() const { return m_spec.shortName; }
    const char* missingPresetsRow() const { return m_spec.missingPresetsRow; }
    MaskEffectParams presetStart() const { return defaults(m_spec); }
    MaskEffectParams separatorRow() const { return defaults(m_spec); }
    bool sameRun(const MaskEffectParams& a, const MaskEffectParams& b) const
    {
        return m_spec.paramsDiffer ? !m_spec.paramsDiffer(a, b) : a == b;
    }
    bool samePreset(const MaskEffectParams& row, const MaskEffectParams& shown) const { return sameRun(row, shown); }
    void documentRecordRead();
    bool renderReadsRecordAtOnce() const { return true; }

private:
    const MaskEffectSpec& m_spec;
    std::uint32_t m_strokeRevision = 0;
};

// A mask effect's name and identity (see EffectIdentity.h) and its table,
// effectSpec(), which the effect's table file builds with maskEffectTable.
#define ZELTO_MASK_EFFECT(effectId, name, lowerCaseName)                                                          \
    ZELTO_EFFECT_IDENTITY(effectId, name, lowerCaseName)                                                         \
    static const MaskEffectSpec& effectSpec();

// An effect's table as every mask effect builds it: the name and the
// presets file from the effect's constants, the counts of rows, controls
// and groups from the arrays (a C array or a vector) themselves. Without
// controls the effect builds its panel itself.
template <class Effect, class Rows>
MaskEffectSpec maskEffectTable(const char* context, const Rows& rows, int panelHeight)
{
    return {Effect::kShortName, Effect::kBuiltInPresets, context, std::data(rows), int(std::size(rows)),
            nullptr,            0,                       panelHeight};
}

template <class Effect, class Rows, class Controls>
MaskEffectSpec maskEffectTable(const char* context, const Rows& rows, const Controls& controls, int panelHeight)
{
    MaskEffectSpec table = maskEffectTable<Effect>(context, rows, panelHeight);
    table.controls = std::data(controls);
    table.controlCount = int(std::size(controls));
    return table;
}

// The same with the controls in titled boxes.
template <class Effect, class Rows, class Controls, std::size_t GroupCount>
MaskEffectSpec maskEffectTable(const char* context, const Rows& rows, const Controls& controls, int panelHeight,
                              const MaskEffectGroup (&groups)[GroupCount])
{
    MaskEffectSpec table = maskEffectTable<Effect>(context, rows, controls, panelHeight);
    table.groups = groups;
    table.groupCount = int(GroupCount);
    return table;
}

// The step between the shell and one of the mask effects: it owns the
// effect's render cache, which the work thread reads until the thread
// stops, and runs the effect's render over the last run's record. A render
// marks a record it did not finish, so that the same values run again.
//
// The effect names itself with ZELTO_MASK_EFFECT and supplies its render
// (renderRecord: the record, the planes, the cache, the progress and
// perhaps a worker cap).
template <class Effect, class Cache>
class MaskEffect : public MaskEffectShell
{
public:
    // The render's signature; Rest is the worker cap, 0 for all.
    template <class Outcome, class... Rest>
    using RenderFunction = Outcome (*)(MaskEffectParams&, const DataStorage::PixelPlane&,
                                       const DataStorage::DataChannel&, DataStorage::PixelPlane&, Cache&,
                                       DataStorage::ProgressData*, Rest...);

    explicit MaskEffect(std::uint32_t layerId) : MaskEffectShell(layerId, Effect::effectSpec()) {}
    // The work thread may still read the cache.
    ~MaskEffect() override { stopThread(); }

    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override
    {
        run(Effect::renderRecord, source, strokeMask, result);
    }

    // The table's rows for the preset files; registerEffectClass registers
    // it with the class.
    static const ParamTable* presetParamTable()
    {
        static const ParamTable table = paramTable(Effect::effectSpec());
        return &table;
    }

    const Cache& renderCache() const { return m_cache; }

protected:
    Cache m_cache;

private:
    template <class Outcome, class... Rest>
    void run(RenderFunction<Outcome, Rest...> render, const DataStorage::PixelPlane& source,
             const DataStorage::DataChannel& strokeMask, DataStorage::PixelPlane& result)
    {
        MaskEffectParams& record = lastRun();
        const MaskEffectParams asked = record;
        if (render(record, source, strokeMask, result, m_cache, &progress, Rest()...) == Outcome::Cancelled)
            SetJobEnabled(false);
        if (!sameRun(record, asked))
            lastRunRecord().markUnfinished();
    }
};

} // namespace Zelto::Document::Filters
