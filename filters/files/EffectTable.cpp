#include "filters/files/EffectTable.h"

namespace Zelto::Document::Filters {

const EffectInfo effectTable[EffectCount] = {
    {"Zelto::Document::Filters::Rain", "Rain", 0},          {"Zelto::Document::Filters::Sun", "Sun", 1},
    {"Zelto::Document::Filters::Water", "Water", 2},        {"Zelto::Document::Filters::Lightning", "Lightning", 3},
    {"Zelto::Document::Filters::Cumulus", "Cumulus", 4},    {"Zelto::Document::Filters::Frost", "Frost", 5},
    {"Zelto::Document::Filters::Fire", "Fire", 6},          {"Zelto::Document::Filters::Ice7", "Ice", 7},
    {"Zelto::Document::Filters::Rainbow", "Rainbow", 8},    {"Zelto::Document::Filters::Aurora", "Aurora", 9},
    {"Zelto::Document::Filters::NightSky", "NightSky", 10}, {"Zelto::Document::Filters::Snow", "Snow", 11},
};

namespace {
ParamTableProvider g_provider = nullptr;
EffectFactory g_factories[EffectCount] = {};
const ParamTable* g_registeredTables[EffectCount] = {};

QString lastComponent(const char* className)
{
    const QString name = QString::fromLatin1(className);
    return name.mid(name.lastIndexOf(QLatin1String("::")) + 2);
}
} // namespace

int effectIdByName(const QString& name)
{
    for (const EffectInfo& e : effectTable)
        if (name == QLatin1String(e.className) || name == QLatin1String(e.shortName))
            return e.id;
    for (const EffectInfo& e : effectTable)
        if (name == lastComponent(e.className))
            return e.id;
    return -1;
}

const char* effectShortName(int id) { return id >= 0 && id < EffectCount ? effectTable[id].shortName : nullptr; }

void setParamTableProvider(ParamTableProvider provider) { g_provider = provider; }

const ParamTable* paramTableForEffect(int id)
{
    if (id < 0 || id >= EffectCount)
        return nullptr;
    return g_provider ? g_provider(id) : g_registeredTables[id];
}

void setEffectFactory(int id, EffectFactory factory)
{
    if (id >= 0 && id < EffectCount)
        g_factories[id] = factory;
}

void setRegisteredParamTable(int id, const ParamTable* table)
{
    if (id >= 0 && id < EffectCount)
        g_registeredTables[id] = table;
}

EffectFactory effectFactory(int id) { return id >= 0 && id < EffectCount ? g_factories[id] : nullptr; }

QString keyToText(uint64_t key)
{
    QString text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += QChar(QLatin1Char(char((key >> shift) & 0xFF)));
    return text;
}

uint64_t keyFromText(const QString& text)
{
    if (text.size() != 4)
        return 0;
    uint64_t key = 0;
    for (const QChar c : text)
        key = (key << 8) | (c.unicode() > 255 ? 0u : c.unicode());
    return key;
}

} // namespace Zelto::Document::Filters
