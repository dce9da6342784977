#pragma once

// The twelve effects by id, short name and class name, and the lookups the
// preset files use. An effect's parameter table comes from the effect
// itself; the effects register a provider for them (none set: no effect has
// a table, so preset files carry no options).

#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>

namespace Zelto::Document::Filters {

class ToolFilter;

struct EffectInfo {
    const char* className;
    const char* shortName;
    int id;
};

enum ParamType { ParamInt = 1, ParamReal = 2, ParamBool = 3, ParamColor = 4 };

struct ParamInfo {
    const char* name;
    uint64_t key; // four characters, the first in bits 24..31
    int type;     // ParamType
};
using ParamTable = QVector<ParamInfo>;

constexpr int EffectCount = 12;
extern const EffectInfo effectTable[EffectCount];

// The first effect (by id) whose class name or short name is `name`, else
// the first whose class name's last component is; -1 for none. Exact,
// case-sensitive.
int effectIdByName(const QString& name);
// Null outside 0..11.
const char* effectShortName(int id);

using ParamTableProvider = const ParamTable* (*)(int effectId);
// Null restores the tables the effect classes registered.
void setParamTableProvider(ParamTableProvider provider);
// The provider's table, else the registered one; null outside 0..11 or
// when the effect offers no table.
const ParamTable* paramTableForEffect(int id);

// Makes a new effect working on the layer. The program registers one per
// effect it has built; an effect without one shows in the list but cannot
// be chosen.
using EffectFactory = Document::Filters::ToolFilter* (*)(std::int32_t layerId);
// Null removes the factory; ids outside 0..11 are ignored.
void setEffectFactory(int id, EffectFactory factory);
// Null outside 0..11 or when none is registered.
EffectFactory effectFactory(int id);
// The parameter table an effect registered with its class; used when no
// provider is set.
void setRegisteredParamTable(int id, const ParamTable* table);

namespace Detail {
template <class Effect, class = void>
struct EffectParamTable {
    static const ParamTable* get() { return nullptr; }
};
template <class Effect>
struct EffectParamTable<Effect, decltype(void(Effect::presetParamTable()))> {
    static const ParamTable* get() { return Effect::presetParamTable(); }
};
} // namespace Detail

// Registers an effect class under its id: its factory, and its preset
// parameter table when the class offers a static presetParamTable().
template <class Effect>
void registerEffectClass(int id)
{
    setEffectFactory(id, [](std::int32_t layerId) -> Document::Filters::ToolFilter* {
        return new Effect(std::uint32_t(layerId));
    });
    setRegisteredParamTable(id, Detail::EffectParamTable<Effect>::get());
}

constexpr std::uint64_t fourCharCode(const char (&s)[5])
{
    return (std::uint64_t(std::uint8_t(s[0])) << 24) | (std::uint64_t(std::uint8_t(s[1])) << 16) |
           (std::uint64_t(std::uint8_t(s[2])) << 8) | std::uint64_t(std::uint8_t(s[3]));
}

// The preset table of a record described by an array of fields with a
// settings name, a script key and a type.
template <class Field, std::size_t N>
ParamTable paramTableOf(const Field (&fields)[N])
{
    ParamTable t;
    for (const Field& f : fields)
        t.append({f.name, f.key, f.type});
    return t;
}

// The four-character code of a key ("aRw1"), and back; a text of another
// length gives 0, a character above 255 counts as 0.
QString keyToText(uint64_t key);
uint64_t keyFromText(const QString& text);

} // namespace Zelto::Document::Filters
