// The stored settings of every effect and of the scatter brush come back
// through one bounded reader: for every key an effect writes, hostile stored
// values (huge, negative, beyond 32 bits, NaN, 1e300, text) read as the
// bounded number they stand for, and what is read is what gets written
// again. The keys are what each effect itself writes, so a new key gets its
// rows without this test changing.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "filters/base/FilterSeams.h"
#include "filters/files/StoredSettings.h"
#include "filters/aurora/AuroraParams.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/lightning/Lightning.h"
#include "filters/nightsky/NightSky.h"
#include "filters/rain/Rain.h"
#include "filters/rainbow/RainbowParams.h"
#include "filters/snow/ScatterBrush.h"
#include "filters/snow/SnowParams.h"
#include "filters/sun/SunParams.h"
#include "filters/water/WaterParams.h"

#include "kernel/SettingsGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

// Reads the effect's values from one settings group and writes what it read
// to another.
struct Subject
{
    const char* name;
    std::function<void(const QString& from, const QString& to)> readThenWrite;
};

template <class Record> Subject recordSubject(const char* name)
{
    return {name, [](const QString& from, const QString& to) {
                Record r;
                r.readSettings(filterSettings(), from);
                r.writeSettings(filterSettings(), to);
            }};
}

Subject maskSubject(const char* name, const MaskEffectSpec& (*spec)())
{
    return {name, [spec](const QString& from, const QString& to) {
                MaskEffectParams p = MaskEffectShell::defaults(spec());
                MaskEffectShell::loadParams(spec(), from, p);
                MaskEffectShell::saveParams(spec(), to, p);
            }};
}

std::vector<Subject> subjects()
{
    return {
        recordSubject<AuroraParams>("aurora"),
        recordSubject<RainbowParams>("rainbow"),
        recordSubject<SunParams>("sun"),
        recordSubject<WaterParams>("water"),
        {"snow",
         [](const QString& from, const QString& to) {
             writeSnowSettingsGroup(readSnowSettingsGroup(filterSettings(), from), filterSettings(), to);
         }},
        {"scatter brush",
         [](const QString& from, const QString& to) {
             ScatterBrush brush;
             loadScatterBrush(brush, from);
             saveScatterBrush(brush, to);
         }},
        {"lightning",
         [](const QString& from, const QString& to) {
             RefPtr<Lightning> effect(new Lightning(1));
             effect->ResetParams(from);
             effect->SaveParams(to);
         }},
        maskSubject("clouds", &Cumulus::effectSpec),
        maskSubject("fire", &Fire::effectSpec),
        maskSubject("frost", &Frost::effectSpec),
        maskSubject("ice", &Ice7::effectSpec),
        maskSubject("night sky", &NightSky::effectSpec),
        maskSubject("rain", &Rain::effectSpec),
    };
}

// Every key under the group with its stored value as text, sorted.
std::map<QString, QString> dump(const QString& group)
{
    const SettingsGroupRO g(filterSettings(), group);
    std::map<QString, QString> out;
    for (const QString& key : g.allKeys())
        out[key] = g.value(key).toString();
    return out;
}

std::string describe(const std::map<QString, QString>& values)
{
    std::string s;
    for (const auto& kv : values)
        s += kv.first.toStdString() + "=" + kv.second.toStdString() + " ";
    return s;
}

} // namespace

TEST(StoredSettings, HostileValuesOfEveryKeyReadAsTheBoundedNumberTheyStandFor)
{
    SeamsScope seams;
    // Each hostile value beside the stored value it must read like: beyond
    // 32 bits and 1e300 saturate (at the largest unsigned one for colours),
    // NaN and text read as 0.
    const struct
    {
        const char* stored;
        const char* like;
    } rows[] = {
        {"2147483647", "2147483647"}, {"-1", "-1"},  {"-2147483649", "-2147483648"}, {"nan", "0"},
        {"1e300", "4294967295"},      {"text", "0"}, {"-1e300", "-2147483648"},
    };
    int keysSeen = 0;
    for (const Subject& s : subjects()) {
        const QString base = QStringLiteral("Filters/") + QLatin1String(s.name);
        // The keys: what the effect writes from an empty group.
        s.readThenWrite(base + QStringLiteral("/empty"), base + QStringLiteral("/keys"));
        const std::map<QString, QString> keys = dump(base + QStringLiteral("/keys"));
        ASSERT_FALSE(keys.empty()) << s.name;
        for (const auto& key : keys) {
            ++keysSeen;
            for (const auto& row : rows) {
                const QString hostile = base + QStringLiteral("/hostile");
                const QString like = base + QStringLiteral("/like");
                seams.settings.clear();
                seams.settings.setValue(hostile + QLatin1Char('/') + key.first, QString::fromLatin1(row.stored));
                seams.settings.setValue(like + QLatin1Char('/') + key.first, QString::fromLatin1(row.like));
                s.readThenWrite(hostile, base + QStringLiteral("/out"));
                s.readThenWrite(like, base + QStringLiteral("/expected"));
                const std::map<QString, QString> got = dump(base + QStringLiteral("/out"));
                EXPECT_EQ(got, dump(base + QStringLiteral("/expected")))
                    << s.name << " " << key.first.toStdString() << "=" << row.stored << ": " << describe(got);
                // What was read is written as it reads again.
                s.readThenWrite(base + QStringLiteral("/out"), base + QStringLiteral("/again"));
                EXPECT_EQ(dump(base + QStringLiteral("/again")), got)
                    << s.name << " " << key.first.toStdString() << "=" << row.stored;
            }
        }
    }
    EXPECT_GT(keysSeen, 100);
}

TEST(StoredSettings, TheReaderBoundsEveryKindOfValue)
{
    SeamsScope seams;
    const SettingsGroupRO g(filterSettings(), QStringLiteral("G"));
    const struct
    {
        QVariant stored;
        std::int32_t integer;
        std::uint32_t word;
        double real;
        bool flag;
    } cases[] = {
        {QStringLiteral("2147483647"), 100, 2147483647u, 10.0, true},
        {QStringLiteral("-1"), -1, 0xFFFFFFFFu, -1.0, true},
        {QStringLiteral("-2147483649"), -5, 0x80000000u, -10.0, true},
        {QStringLiteral("nan"), 0, 0u, 0.0, false},
        {QStringLiteral("1e300"), 100, 0xFFFFFFFFu, 10.0, true},
        {QStringLiteral("-inf"), -5, 0x80000000u, -10.0, true},
        {QStringLiteral("text"), 0, 0u, 0.0, false},
        {QStringLiteral(" 42 "), 42, 42u, 10.0, true},
        {QStringLiteral("2.5"), 3, 3u, 2.5, true},
        {QStringLiteral("FALSE"), 0, 0u, 0.0, false},
        {QStringLiteral("true"), 0, 0u, 0.0, true},
        {QStringLiteral("No"), 0, 0u, 0.0, false},
        {QVariant(true), 1, 1u, 1.0, true},
        {QVariant(1e300), 100, 0xFFFFFFFFu, 10.0, true},
    };
    for (const auto& c : cases) {
        seams.settings.setValue(QStringLiteral("G/k"), c.stored);
        const std::string what = c.stored.toString().toStdString();
        EXPECT_EQ(StoredSettings::integer(g, QStringLiteral("k"), 7, -5, 100), c.integer) << what;
        EXPECT_EQ(StoredSettings::word(g, QStringLiteral("k"), 7u), c.word) << what;
        EXPECT_EQ(StoredSettings::real(g, QStringLiteral("k"), 7.0, -10.0, 10.0), c.real) << what;
        EXPECT_EQ(StoredSettings::flag(g, QStringLiteral("k"), false), c.flag) << what;
    }
    // A missing key gives the fallback.
    EXPECT_EQ(StoredSettings::integer(g, QStringLiteral("missing"), 7, -5, 100), 7);
    EXPECT_EQ(StoredSettings::word(g, QStringLiteral("missing"), 7u), 7u);
    EXPECT_EQ(StoredSettings::real(g, QStringLiteral("missing"), 7.0, -10.0, 10.0), 7.0);
    EXPECT_TRUE(StoredSettings::flag(g, QStringLiteral("missing"), true));
}
