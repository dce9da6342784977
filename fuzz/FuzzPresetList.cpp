// Fuzz target: a preset list file as a person may hand it to the import.
// Reading never fails badly and stops at the bounded number of presets; a
// list that reads writes a file that reads back to the same presets. Every
// effect reads with its own parameter table, and its own reader takes the
// presets into its record, which must come out within its ranges.

#include "filters/files/PresetListFile.h"

#include "filters/files/EffectTable.h"
#include "filters/frame/MaskEffectShell.h"
#include "filters/aurora/AuroraParams.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/lightning/Lightning.h"
#include "filters/nightsky/NightSky.h"
#include "filters/rain/Rain.h"
#include "filters/rainbow/RainbowParams.h"
#include "filters/snow/SnowParams.h"
#include "filters/sun/SunParams.h"
#include "filters/water/WaterParams.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace Zelto::Document::Filters;

namespace {

// The mask-painted effects' tables, by effect id; null for the others.
const MaskEffectSpec* maskSpec(int effectId)
{
    switch (effectId) {
    case Rain::kEffectId:
        return &Rain::effectSpec();
    case Cumulus::kEffectId:
        return &Cumulus::effectSpec();
    case Frost::kEffectId:
        return &Frost::effectSpec();
    case Fire::kEffectId:
        return &Fire::effectSpec();
    case Ice7::kEffectId:
        return &Ice7::effectSpec();
    case NightSky::kEffectId:
        return &NightSky::effectSpec();
    default:
        return nullptr;
    }
}

// The tables the effect classes register, without the classes.
const ParamTable* effectTables(int effectId)
{
    static const ParamTable sun = paramTableOf(kSunFields);
    static const ParamTable rainbow = paramTableOf(kRainbowFields);
    static const ParamTable aurora = paramTableOf(kAuroraFields);
    static const ParamTable snow = paramTableOf(kSnowFields);
    switch (effectId) {
    case Rain::kEffectId:
        return Rain::presetParamTable();
    case 1:
        return &sun;
    case 2:
        return waterParamTable();
    case Lightning::kEffectId:
        return Lightning::paramTable();
    case Cumulus::kEffectId:
        return Cumulus::presetParamTable();
    case Frost::kEffectId:
        return Frost::presetParamTable();
    case Fire::kEffectId:
        return Fire::presetParamTable();
    case Ice7::kEffectId:
        return Ice7::presetParamTable();
    case 8:
        return &rainbow;
    case 9:
        return &aurora;
    case NightSky::kEffectId:
        return NightSky::presetParamTable();
    case 11:
        return &snow;
    default:
        return nullptr;
    }
}

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A mask effect's record as its preset rows make it: every value but the
// colours within its row's range.
void intoMaskRecord(const MaskEffectSpec& spec, const Preset& preset, MaskEffectParams& running)
{
    MaskEffectShell::fromParamSet(spec, preset, running);
    MaskEffectParams entry = running;
    MaskEffectShell::clamp(spec, entry);
    if (entry.values.size() != spec.rowCount)
        std::abort();
    for (int i = 0; i < spec.rowCount; ++i)
        if (!spec.rows[i].colour && !within(entry.values[i], spec.rows[i].minimum, spec.rows[i].maximum))
            std::abort();
}

bool read(const QByteArray& bytes, QList<Preset>& presets, int& effectId)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    PresetListReader reader;
    return reader.read(&buffer, presets, effectId);
}

// The effects' own readers take every preset's values into their records.
void intoRecords(const QList<Preset>& presets, int effectId)
{
    // As the effects fill their lists: a preset without a key keeps the
    // value of the one before it.
    const MaskEffectSpec* mask = maskSpec(effectId);
    MaskEffectParams running = mask ? MaskEffectShell::defaults(*mask) : MaskEffectParams();
    for (const Preset& preset : presets) {
        if (mask) {
            intoMaskRecord(*mask, preset, running);
            continue;
        }
        if (effectId == 1) {
            SunParams sun = SunParams::defaults();
            sun.readFrom(preset);
            sun.clampValues();
            if (!(sun.Power >= 0.3f && sun.Power <= 1.f))
                std::abort();
        } else if (effectId == 8) {
            RainbowParams rainbow;
            rainbow.readFrom(preset);
            rainbow.clamp();
        } else if (effectId == 9) {
            AuroraParams aurora;
            aurora.readFrom(preset);
        } else if (effectId == 11) {
            SnowSettings snow;
            snowSettingsFromParamSet(snow, preset);
            clampSnowSettings(snow);
        } else if (effectId == 2) {
            WaterParams water = WaterParams::defaults();
            water.readFrom(preset);
            water.clamp();
            for (const WaterField& f : kWaterFields)
                if (f.intValue && !within(water.*f.intValue, f.minimum, f.maximum))
                    std::abort();
        } else if (effectId == Lightning::kEffectId) {
            Lightning::Params lightning = Lightning::Params::defaults();
            lightning.readFrom(preset);
            lightning.validate();
            if (!within(lightning.Size, 1, 100) || !within(lightning.Sigma, 0, 40) ||
                !within(lightning.RandomSeed, 0, 9999))
                std::abort();
        }
    }
}

bool samePresets(const QList<Preset>& a, const QList<Preset>& b, int effectId)
{
    if (a.size() != b.size())
        return false;
    const ParamTable* table = effectTables(effectId);
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].name() != b[i].name())
            return false;
        if (table)
            for (const ParamInfo& row : *table)
                if (a[i].getString(row.key, QStringLiteral("-")) != b[i].getString(row.key, QStringLiteral("-")))
                    return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setParamTableProvider(&effectTables);
    QList<Preset> presets;
    int effectId = -1;
    if (!read(QByteArray(reinterpret_cast<const char*>(data), int(size)), presets, effectId))
        return 0;
    if (presets.size() > PresetListReader::MaxPresets || !effectShortName(effectId))
        std::abort();
    intoRecords(presets, effectId);
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    PresetListWriter writer;
    if (!writer.write(&out, presets, effectId) || writer.hasError())
        std::abort();
    QList<Preset> back;
    int backId = -1;
    if (!read(written, back, backId) || backId != effectId || !samePresets(presets, back, effectId))
        std::abort();
    return 0;
}
