// The lightning effect's parameters: the settings, the document, the
// presets, the value slots and the line sets (the record itself is in
// LightningParams.cpp).

#include "filters/lightning/Lightning.h"
#include "filters/lightning/LightningFields.h"

#include "filters/StoredSettings.h"
#include "filters/EffectParamsRecord.h"
#include "filters/EffectPresetRows.h"
#include "filters/FilterSeams.h"
#include "filters/FiltersLog.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "kernel/SettingsGroup.h"
#include "filters/PresetListFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QSpinBox>

#include <algorithm>
#include <ctime>

namespace Zelto {
namespace Document {
namespace Filters {

using namespace LightningFields;

namespace {

void setEnabled(QAbstractButton* button, bool on)
{
    if (button)
        button->setEnabled(on);
}

// The values of a separator row: never equal to a validated record.
Lightning::Params zeroRecord()
{
    Lightning::Params p;
    p.Size = p.Branching = p.Sigma = p.Halo = p.Curvature = p.BrCurvature = p.Attenuation = p.RandomSeed = 0;
    p.StrikeType = p.GlowType = false;
    p.Color = p.GlowColor = QColor();
    return p;
}

// The twelve values of a settings group by their table names, the present
// values standing in for missing keys; integers and colours are stored
// unsigned, the seed signed.
void readSettings(const SettingsGroupRO& g, Lightning::Params& p)
{
    const ParamTable& t = *Lightning::paramTable();
    auto key = [&](Field f) { return QString::fromLatin1(t[f].name); };
    auto u = [&](Field f, std::uint32_t present) { return StoredSettings::word(g, key(f), present); };
    std::int32_t Lightning::Params::*const ints[] = {
        &Lightning::Params::Size,      &Lightning::Params::Branching,   &Lightning::Params::Sigma,
        &Lightning::Params::Halo,      &Lightning::Params::Curvature,   &Lightning::Params::BrCurvature,
        &Lightning::Params::Attenuation};
    for (int f = FSize; f <= FAttenuation; ++f)
        p.*ints[f] = std::int32_t(u(Field(f), std::uint32_t(p.*ints[f])));
    p.Color = QColor::fromRgba(u(FColor, rgbaOf(p.Color)));
    p.StrikeType = StoredSettings::flag(g, key(FStrikeType), p.StrikeType);
    p.GlowType = StoredSettings::flag(g, key(FGlowType), p.GlowType);
    p.GlowColor = QColor::fromRgba(u(FGlowColor, rgbaOf(p.GlowColor)));
    p.RandomSeed = StoredSettings::integer(g, key(FRandomSeed), p.RandomSeed);
}

} // namespace


// --- Life ---

Lightning::Lightning(std::uint32_t layerId) : TrunkToolFilter(layerId)
{
    setTrunkList(&m_current.lines);
    m_randomState = std::uint32_t(std::clock());
    // Pen points come here first, so that the line-set combo follows edits
    // made by hand.
    disconnect(&penTool(), &PenTool::NewPoint, this, &TrunkToolFilter::OnNewPoint);
    connect(&penTool(), &PenTool::NewPoint, this, &Lightning::OnNewPoint);
}

Lightning::~Lightning()
{
    stopThread();
    setTrunkList(nullptr);
}

// --- Settings ---

void Lightning::ResetParams(const QString& group)
{
    FillBuiltInPresets();
    TrunkList lines;
    lines.swap(m_current.lines);
    // A first use starts on the first built-in preset as it is, not on the
    // settings defaults, which match no preset row and would show as edited.
    if (isFirstUse(group) && !m_presets.empty())
        m_current = m_presets.front();
    else
        m_current = Params::defaults();
    m_current.lines.swap(lines);
    readSettings(SettingsGroupRO(filterSettings(), group), m_current);
    m_current.validate();
    ParamsToWidgets();
}

void Lightning::SaveParams(const QString& group)
{
    const ParamTable& t = *paramTable();
    SettingsGroupRW g(filterSettings(), group);
    auto key = [&](Field f) { return QString::fromLatin1(t[f].name); };
    g.setValue(key(FSize), int(m_current.Size));
    g.setValue(key(FBranching), int(m_current.Branching));
    g.setValue(key(FSigma), int(m_current.Sigma));
    g.setValue(key(FHalo), int(m_current.Halo));
    g.setValue(key(FCurvature), int(m_current.Curvature));
    g.setValue(key(FBrCurvature), int(m_current.BrCurvature));
    g.setValue(key(FAttenuation), int(m_current.Attenuation));
    g.setValue(key(FColor), uint(rgbaOf(m_current.Color)));
    g.setValue(key(FStrikeType), m_current.StrikeType);
    g.setValue(key(FGlowType), m_current.GlowType);
    g.setValue(key(FGlowColor), uint(rgbaOf(m_current.GlowColor)));
    g.setValue(key(FRandomSeed), int(m_current.RandomSeed));
}

// --- Document ---

bool Lightning::ParamsToDocument(WorkSpace* workSpace)
{
    return storeParamsRecord<ParamsDataHolder>(workSpace, kShortName, m_current);
}

bool Lightning::ParamsFromDocument(const DocumentData& document)
{
    const TrunkList before = m_current.lines;
    VariantDataHolder::ptr_t held;
    const ParamsDataHolder* holder = findParamsRecord<ParamsDataHolder>(document, kShortName, held);
    if (holder) {
        m_current = holder->params;
        m_current.validate();
        m_lastRun.set(m_current);
    } else {
        m_current.lines.clear();
    }
    ParamsToWidgets();
    if (m_current.lines != before)
        showLineSetRow();
    return holder != nullptr;
}

bool Lightning::IsSameAsLastRun() const
{
    return !m_lastRun.unfinished() && m_current == m_lastRun.value();
}

void Lightning::RememberLastRun()
{
    m_lastRun.remember(m_current);
}

// --- Presets ---

Lightning::Params Lightning::presetRecord() const
{
    Params p = m_current;
    p.lines.clear();
    return p;
}

void Lightning::FillBuiltInPresets()
{
    Params scratch = Params::defaults();
    auto fromRecord = [&](const Preset& record) {
        scratch.readFrom(record);
        scratch.validate();
        return scratch;
    };
    // A group of the older layout is read like the effect's own settings:
    // the keys it lacks take the defaults, not the row before it.
    auto fromGroup = [](const SettingsGroupRO& presets, const QString& name) {
        Params entry = Params::defaults();
        readSettings(SettingsGroupRO(presets, name), entry);
        entry.validate();
        return entry;
    };
    fillPresetRows(*this, kPresetFile, m_presets, zeroRecord(), fromRecord, fromGroup);
}

void Lightning::acceptPresetRow(int row)
{
    setCurrentPresetIndex(row);
    QComboBox* combo = host()->comboPresets;
    if (combo->isEditable()) {
        combo->setEditable(false);
        setEnabled(host()->savePreset, false);
        setEnabled(host()->resetParam, false);
    }
    setEnabled(host()->deletePreset, !combo->itemData(row).isValid());
}

void Lightning::selectMatchingPreset()
{
    QComboBox* combo = host() ? host()->comboPresets : nullptr;
    if (!combo)
        return;
    const Params record = presetRecord();
    const int current = combo->currentIndex();
    if (current >= 0 && std::size_t(current) < m_presets.size() && m_presets[std::size_t(current)] == record) {
        acceptPresetRow(current);
        return;
    }
    for (std::size_t i = 0; i < m_presets.size() && int(i) < combo->count(); ++i) {
        if (m_presets[i] == record) {
            combo->setCurrentIndex(int(i));
            acceptPresetRow(int(i));
            return;
        }
    }
    setPresetEdited();
}

void Lightning::OnLoadPreset(int index)
{
    if (index < 0 || std::size_t(index) >= m_presets.size())
        return;
    setCurrentPresetIndex(index);
    const Params before = m_current;
    const Params& p = m_presets[std::size_t(index)];
    TrunkList lines;
    lines.swap(m_current.lines);
    m_current = p;
    m_current.lines.swap(lines);
    ParamsToWidgets();
    if (m_current != before)
        RequestDefferedUpdate();
}

void Lightning::StorePreset(int index)
{
    if (index < 0)
        return;
    if (std::size_t(index) >= m_presets.size())
        m_presets.push_back(presetRecord());
    else
        m_presets[std::size_t(index)] = presetRecord();
}

void Lightning::DeletePreset(int index)
{
    if (index >= 0 && std::size_t(index) < m_presets.size())
        m_presets.erase(m_presets.begin() + index);
}

void Lightning::SetUserPresets(const QList<Preset>& records)
{
    QComboBox* combo = host() ? host()->comboPresets : nullptr;
    if (!combo)
        return;
    combo->setCurrentIndex(0);
    const int oldCount = combo->count();
    int first = oldCount;
    for (int r = 0; r < oldCount; ++r) {
        if (!combo->itemData(r).isValid() && !combo->itemText(r).isEmpty()) {
            first = r;
            break;
        }
    }
    const int end = first + records.size();
    m_presets.resize(std::max<std::size_t>(m_presets.size(), std::size_t(combo->count())));
    // Rows past the new end go, from the last one back.
    for (int r = std::max(oldCount, end) - 1; r >= end; --r) {
        if (r < combo->count())
            combo->removeItem(r);
        if (std::size_t(r) < m_presets.size())
            m_presets.erase(m_presets.begin() + r);
    }
    // Keys a record lacks keep the record before it; the first starts from
    // the settings defaults.
    Params before = Params::defaults();
    for (int r = first; r < end; ++r) {
        const Preset& record = records[r - first];
        if (r >= combo->count()) {
            appendPresetItem(combo, record.name(), QVariant());
            m_presets.push_back(before);
        } else {
            combo->setItemText(r, record.name());
        }
        Params& entry = m_presets[std::size_t(r)];
        entry = before;
        entry.readFrom(record);
        entry.lines.clear();
        before = entry;
        // Records come from preset files too: an out-of-range value would
        // reach the panel and the settings, and, clamped only by the render,
        // make every later comparison with the last run fail.
        entry.validate();
    }
    combo->setCurrentIndex(combo->count() - 1);
    OnLoadPreset(combo->count() - 1);
}

void Lightning::GetUserPresets(QList<Preset>& records)
{
    records.clear();
    QComboBox* combo = host() ? host()->comboPresets : nullptr;
    if (!combo)
        return;
    for (int r = 0; r < combo->count() && std::size_t(r) < m_presets.size(); ++r) {
        if (combo->itemData(r).isValid() || combo->itemText(r).isEmpty())
            continue;
        Preset preset;
        preset.setName(combo->itemText(r));
        preset.version = QStringLiteral("1.1");
        m_presets[std::size_t(r)].writeTo(preset);
        records.append(preset);
    }
}

// --- Value slots ---

void Lightning::valueEdited(bool changed)
{
    if (changed)
        RequestDefferedUpdate();
    setPresetEdited();
}

void Lightning::setIntValue(std::int32_t Params::*field, int value)
{
    const bool changed = m_current.*field != value;
    m_current.*field = value;
    valueEdited(changed);
}

void Lightning::setColourValue(QColor Params::*field, int rgba)
{
    const bool changed = rgbaOf(m_current.*field) != std::uint32_t(rgba) || !(m_current.*field).isValid();
    if (changed)
        m_current.*field = QColor::fromRgba(std::uint32_t(rgba));
    valueEdited(changed);
}

void Lightning::OnSizeChanged(int value) { setIntValue(&Params::Size, value); }
void Lightning::OnBranchingChanged(int value) { setIntValue(&Params::Branching, value); }
void Lightning::OnSigmaChanged(int value) { setIntValue(&Params::Sigma, value); }
void Lightning::OnHaloChanged(int value) { setIntValue(&Params::Halo, value); }
void Lightning::OnCurvatureChanged(int value) { setIntValue(&Params::Curvature, value); }
void Lightning::OnBrCurvatureChanged(int value) { setIntValue(&Params::BrCurvature, value); }
void Lightning::OnAttenuationChanged(int value) { setIntValue(&Params::Attenuation, value); }
void Lightning::OnRandomSeedChanged(int value) { setIntValue(&Params::RandomSeed, value); }
void Lightning::OnColorChanged(int rgba) { setColourValue(&Params::Color, rgba); }
void Lightning::OnGlowColorChanged(int rgba) { setColourValue(&Params::GlowColor, rgba); }

void Lightning::OnStrikeTypeChanged(bool ticked)
{
    const bool changed = m_current.StrikeType != !ticked;
    m_current.StrikeType = !ticked;
    valueEdited(changed);
}

void Lightning::OnGlowTypeChanged(bool ticked)
{
    const bool changed = m_current.GlowType != !ticked;
    m_current.GlowType = !ticked;
    valueEdited(changed);
}

void Lightning::OnBtnRandomClicked()
{
    m_randomState = m_randomState * 214013u + 2531011u;
    const int seed = int((m_randomState >> 16) & 0x7FFFu) % 10000;
    if (m_form.randomSeed)
        m_form.randomSeed->setValue(seed);
    else
        OnRandomSeedChanged(seed);
}

// --- Lines ---

QComboBox* Lightning::lineSetCombo() const
{
    return m_form.lineSet.data();
}

void Lightning::showLineSetRow()
{
    QComboBox* combo = m_form.lineSet;
    if (combo && combo->count() > 0)
        combo->setCurrentIndex(m_current.lines.empty() ? combo->count() - 1 : 0);
}

void Lightning::RequestDefferedUpdate()
{
    if (m_inPoint)
        showLineSetRow();
    TrunkToolFilter::RequestDefferedUpdate();
}

void Lightning::OnNewPoint(NodeInfo& point)
{
    m_inPoint = true;
    TrunkToolFilter::OnNewPoint(point);
    m_inPoint = false;
}

bool Lightning::LoadStrokes(const QString& path)
{
    if (!TrunkToolFilter::LoadStrokes(path))
        return false;
    if (QComboBox* combo = m_form.lineSet)
        combo->setCurrentIndex(0);
    return true;
}

void Lightning::OnLineSetChanged(int row)
{
    QComboBox* combo = m_form.lineSet;
    WorkSpace* ws = workSpace();
    if (row <= 0 || !combo || !ws || !ws->document())
        return;
    const QString data = combo->itemData(row).toString();
    if (data.endsWith(QLatin1String(".xml"))) {
        TrunkToolFilter::LoadStrokes(QString::fromLatin1(kLineSetPrefix) + data);
        return;
    }
    if (data != QLatin1String("noline") || m_current.lines.empty())
        return;
    m_current.lines.clear();
    UpdateDecoration(true);
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    ParamsToDocument(ws);
    setHaveResult(false);
    ws->TransactionCommit();
    if (currentToolId() == ToolId::Transform)
        OnToolSelected(true);
    RequestDefferedUpdate();
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
