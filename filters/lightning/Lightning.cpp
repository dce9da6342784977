// The lightning effect's parameters: the settings, the document, the
// presets, the value slots and the line sets (the record itself is in
// LightningParams.cpp).

#include "filters/lightning/Lightning.h"
#include "filters/lightning/LightningFields.h"

#include "filters/files/StoredSettings.h"
#include "filters/frame/EffectParamsRecord.h"
#include "filters/frame/EffectPresetRows.h"
#include "filters/base/FilterSeams.h"
#include "filters/base/FiltersLog.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "kernel/SettingsGroup.h"
#include "filters/files/PresetListFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QSpinBox>

#include <algorithm>
#include <ctime>

namespace Zelto::Document::Filters {

using namespace LightningFields;

namespace {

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
void readGroup(const SettingsGroupRO& g, Lightning::Params& p)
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

Lightning::Lightning(std::uint32_t layerId) : Frame(layerId)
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

// --- The record's rules ---

void Lightning::readSettings(const QString& group)
{
    TrunkList lines;
    lines.swap(m_current.lines);
    // A first use starts on the first built-in preset as it is, not on the
    // settings defaults, which match no preset row and would show as edited.
    if (isFirstUse(group) && !m_presets.empty())
        m_current = m_presets.front();
    else
        m_current = Params::defaults();
    m_current.lines.swap(lines);
    readGroup(SettingsGroupRO(filterSettings(), group), m_current);
    m_current.validate();
}

void Lightning::writeSettings(const QString& group) const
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

bool Lightning::clearWithoutDocumentRecord()
{
    m_current.lines.clear();
    return true;
}

void Lightning::documentRecordTaken(const Params& before)
{
    if (m_current.lines != before.lines)
        showLineSetRow();
}

Lightning::Params Lightning::presetOf(const Params& p) const
{
    Params row = p;
    row.lines.clear();
    return row;
}

Lightning::Params Lightning::separatorRow() const
{
    return zeroRecord();
}

// The running record carries on from the built-in rows into the user's.
Lightning::Params Lightning::builtInRow(Params& running, const Preset& record) const
{
    running.readFrom(record);
    running.validate();
    return running;
}

// Keys a record lacks keep the record before it, as read, not clamped.
Lightning::Params Lightning::userRow(Params& running, const Preset& record) const
{
    running.readFrom(record);
    running.lines.clear();
    Params entry = running;
    // Records come from preset files too: an out-of-range value would
    // reach the panel and the settings, and, clamped only by the render,
    // make every later comparison with the last run fail.
    entry.validate();
    return entry;
}

// A group of the older layout is read like the effect's own settings: the
// keys it lacks take the defaults, not the row before it.
Lightning::Params Lightning::olderLayoutRow(const SettingsGroupRO& presets, const QString& name) const
{
    Params entry = Params::defaults();
    readGroup(SettingsGroupRO(presets, name), entry);
    entry.validate();
    return entry;
}

void Lightning::applyPreset(const Params& row)
{
    TrunkList lines;
    lines.swap(m_current.lines);
    m_current = row;
    m_current.lines.swap(lines);
}

// --- Value slots ---

// The frame's rule for an edit. A colour as a button's value compares with
// it; a colour not set yet differs from every button's. The two boxes are
// ticked for the other kind of strike and glow.
std::int64_t Lightning::colourWord(const QColor& c) const { return c.isValid() ? std::int64_t(rgbaOf(c)) : -1; }

void Lightning::OnSizeChanged(int value) { editValue(&Params::Size, value); }
void Lightning::OnBranchingChanged(int value) { editValue(&Params::Branching, value); }
void Lightning::OnSigmaChanged(int value) { editValue(&Params::Sigma, value); }
void Lightning::OnHaloChanged(int value) { editValue(&Params::Halo, value); }
void Lightning::OnCurvatureChanged(int value) { editValue(&Params::Curvature, value); }
void Lightning::OnBrCurvatureChanged(int value) { editValue(&Params::BrCurvature, value); }
void Lightning::OnAttenuationChanged(int value) { editValue(&Params::Attenuation, value); }
void Lightning::OnRandomSeedChanged(int value) { editValue(&Params::RandomSeed, value); }
void Lightning::OnColorChanged(int rgba) { editColour(&Params::Color, rgba); }
void Lightning::OnGlowColorChanged(int rgba) { editColour(&Params::GlowColor, rgba); }
void Lightning::OnStrikeTypeChanged(bool ticked) { editValue(&Params::StrikeType, !ticked); }
void Lightning::OnGlowTypeChanged(bool ticked) { editValue(&Params::GlowType, !ticked); }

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

} // namespace Zelto::Document::Filters
