// Fuzz target: a preset list file as a person may hand it to the import.
// Reading never fails badly and stops at the bounded number of presets; a
// list that reads writes a file that reads back to the same presets. The
// sun, rainbow, aurora and snow read with their own parameter tables; the
// rain and ice ids with small stand-ins that hold a real and a colour.

#include "filters/PresetListFile.h"

#include "tests/window/PresetTables.h"
#include "filters/EffectTable.h"
#include "filters/aurora/AuroraParams.h"
#include "filters/rainbow/RainbowParams.h"
#include "filters/snow/SnowParams.h"
#include "filters/sun/SunParams.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace Zelto::Document::Filters;

namespace {

const ParamTable* effectTables(int effectId)
{
    static const ParamTable sun = paramTableOf(kSunFields);
    static const ParamTable rainbow = paramTableOf(kRainbowFields);
    static const ParamTable aurora = paramTableOf(kAuroraFields);
    static const ParamTable snow = paramTableOf(kSnowFields);
    switch (effectId) {
    case 1:
        return &sun;
    case 8:
        return &rainbow;
    case 9:
        return &aurora;
    case 11:
        return &snow;
    default:
        return WindowTest::testParamTables(effectId);
    }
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
    for (const Preset& preset : presets) {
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
