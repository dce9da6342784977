#pragma once

// Small parameter tables for the rain and ice effects, standing in for the
// effects' own: an integer, a real, a boolean and a colour.

#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"

#include <QStringList>

namespace WindowTest {

inline uint64_t key(const char* four) { return Zelto::Document::Filters::keyFromText(QString::fromLatin1(four)); }

inline const Zelto::Document::Filters::ParamTable* testParamTables(int effectId)
{
    using namespace Zelto::Document::Filters;
    static const ParamTable rain = {{"Density", key("aRn1"), ParamInt},
                                    {"Wind", key("aRn2"), ParamReal},
                                    {"Drops", key("aRn3"), ParamBool},
                                    {"Tint", key("aRn4"), ParamColor}};
    static const ParamTable ice = {{"Glow", key("aIc1"), ParamBool}, {"Size", key("aIc2"), ParamInt}};
    return effectId == 0 ? &rain : effectId == 7 ? &ice : nullptr;
}

// A rain preset, with its density when one is given.
inline Zelto::Document::Filters::Preset named(const QString& name, const QString& density = QString())
{
    Zelto::Document::Filters::Preset p;
    p.setName(name);
    p.version = QStringLiteral("1.1");
    if (!density.isEmpty())
        p.setString(key("aRn1"), density);
    return p;
}

// "name=density" for each preset.
inline QStringList describe(const QList<Zelto::Document::Filters::Preset>& presets)
{
    QStringList out;
    for (const Zelto::Document::Filters::Preset& p : presets)
        out << p.name() + "=" + p.getString(key("aRn1"), QString());
    return out;
}

} // namespace WindowTest
