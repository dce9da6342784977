// The parameter text: typed accessors, both text forms, malformed texts,
// names and values that could not read back, and unique preset names.

#include "RPC/ParamSet.h"

#include <gtest/gtest.h>

using Zelto::ParamSet;
using Zelto::uniquePresetName;

namespace {
constexpr uint64_t kAu1 = 1631679793; // 'aAu1'
constexpr uint64_t kAu2 = 1631679794;

ParamSet soft()
{
    ParamSet p;
    EXPECT_TRUE(p.setName("Soft"));
    p.setInt(kAu1, 12);
    p.setBool(kAu2, true);
    return p;
}

QString text(const ParamSet& p)
{
    QString out = "left over";
    p.toString(out);
    return out;
}
} // namespace

TEST(ParamSetText, WritesTheCurrentFormExactly)
{
    EXPECT_EQ(text(soft()), "name{=}Soft{;}version{=}1.1{;}1631679793{=}12{;}1631679794{=}1");
    ParamSet empty;
    empty.setName("X");
    empty.version = "1.0";
    EXPECT_EQ(text(empty), "name{=}X{;}version{=}1.1");
    ParamSet back;
    ASSERT_TRUE(back.fromString(text(empty)));
    EXPECT_EQ(back.name(), "X");
    EXPECT_EQ(back.version, "1.1");
    EXPECT_TRUE(back.options().isEmpty());
}

TEST(ParamSetText, ReadsBothForms)
{
    struct Case {
        const char* text;
        const char* name;
        const char* version;
        QList<QPair<uint64_t, QString>> options;
    };
    const Case cases[] = {
        {"name{=}Soft{;}version{=}1.1{;}1631679793{=}12{;}1631679794{=}1", "Soft", "1.1", {{kAu1, "12"}, {kAu2, "1"}}},
        {"name=Old;version=1.0;1631679793=5;1631679794=1", "Old", "1.0", {{kAu1, "5"}, {kAu2, "1"}}},
        {"{;}name{=}E{;}{;}version{=}1.1{;}{;}1631679793{=}{;}", "E", "1.1", {{kAu1, ""}}},
        {"name{=}K{;}version{=}2{;}abc{=}7{;}5{=}a{;}5{=}b", "K", "2", {{0, "7"}, {5, "a"}, {5, "b"}}},
        {"name{=}{;}version{=}", "", "", {}},
    };
    for (const Case& c : cases) {
        ParamSet p;
        ASSERT_TRUE(p.fromString(QString::fromUtf8(c.text))) << c.text;
        EXPECT_EQ(p.name(), c.name) << c.text;
        EXPECT_EQ(p.version, c.version) << c.text;
        ASSERT_EQ(p.options().size(), c.options.size()) << c.text;
        for (int i = 0; i < c.options.size(); ++i) {
            EXPECT_EQ(p.options()[i].key, c.options[i].first) << c.text;
            EXPECT_EQ(p.options()[i].value, c.options[i].second) << c.text;
        }
    }
}

TEST(ParamSetText, AOldMarkInsideACurrentNameSwitchesForms)
{
    // Read as the older form, such a text has no "name" entry of its own.
    ParamSet p = soft();
    EXPECT_FALSE(p.fromString("name{=}x;version=1.0;y{;}version{=}1.1"));
    EXPECT_EQ(p.name(), "Soft");
    ParamSet q;
    ASSERT_TRUE(q.fromString("name=x{;version=1.0;7=y{"));
    EXPECT_EQ(q.name(), "x{") << "the older form splits at its own marks";
    EXPECT_EQ(q.getString(7, ""), "y{");
}

TEST(ParamSetText, MalformedTextsFailWithoutChangingTheRecord)
{
    for (const char* bad : {"", "name{=}X", "{;}{;}", "nom{=}X{;}version{=}1.1", "name{=}X{;}Version{=}1.1",
                            "name{=}X{=}Y{;}version{=}1.1", "name{=}X{;}version", "version{=}1.1{;}name{=}X",
                            "name=X;version=1.1;1=2"}) {
        ParamSet p = soft();
        p.version = "keep";
        EXPECT_FALSE(p.fromString(QString::fromUtf8(bad))) << bad;
        EXPECT_EQ(p.name(), "Soft") << bad;
        EXPECT_EQ(p.version, "keep") << bad;
        EXPECT_EQ(p.options().size(), 2) << bad;
    }
    ParamSet partial = soft();
    EXPECT_FALSE(partial.fromString("name{=}P{;}version{=}1.1{;}1{=}a{;}2{=}b{=}c{;}3{=}d"));
    EXPECT_EQ(partial.name(), "P") << "a bad option keeps what was read before it";
    ASSERT_EQ(partial.options().size(), 1);
    EXPECT_EQ(partial.options()[0].value, "a");
}

// The text has no escaping: a name or value holding a separator is refused
// when set, so every text that is written reads back.
TEST(ParamSetText, SeparatorsAreRefusedWhenSet)
{
    for (const char* bad : {"a{;}b", "a{=}b", "x;version=1.0;y", "{;}", "{=}"}) {
        ParamSet p = soft();
        EXPECT_FALSE(p.setName(bad)) << bad;
        EXPECT_FALSE(p.setString(kAu1, bad)) << bad;
        EXPECT_FALSE(p.appendOption(99, bad)) << bad;
        EXPECT_EQ(p.name(), "Soft");
        EXPECT_EQ(p.getString(kAu1, ""), "12");
        EXPECT_EQ(p.options().size(), 2);
    }
    // Near misses stay storable and read back.
    ParamSet p;
    const QStringList fine{"a{b", "a;b=c", "{", "=}", "{;", ";}", "x{", "version=1.0", "}{"};
    for (const QString& s : fine) {
        ASSERT_TRUE(p.setName(s)) << s.toStdString();
        ASSERT_TRUE(p.setString(kAu1, s)) << s.toStdString();
        ASSERT_TRUE(p.setString(kAu2, s + s)) << s.toStdString();
        ParamSet back;
        ASSERT_TRUE(back.fromString(text(p))) << text(p).toStdString();
        EXPECT_EQ(back.name(), s);
        EXPECT_EQ(back.getString(kAu1, "?"), s);
        EXPECT_EQ(back.getString(kAu2, "?"), s + s);
    }
}

TEST(ParamSetAccessors, TypedGettersAndSetters)
{
    ParamSet p;
    p.appendOption(7, "5");
    p.appendOption(7, "9");
    EXPECT_EQ(p.getInt(7, -1), 5) << "the first option with the key";
    p.setInt(7, 6);
    EXPECT_EQ(p.options()[0].value, "6");
    EXPECT_EQ(p.options()[1].value, "9");
    EXPECT_EQ(p.getInt(8, -3), -3);
    EXPECT_EQ(p.getUInt(8, 4u), 4u);
    EXPECT_EQ(p.getString(8, "d"), "d");
    p.setUInt(8, 4000000000u);
    EXPECT_EQ(p.getUInt(8, 0), 4000000000u);
    EXPECT_EQ(p.getInt(8, 1), 0) << "text that does not convert gives 0";
    const struct {
        const char* value;
        bool result;
    } bools[] = {{"1", true}, {"2", true}, {"-1", true}, {"0", false}, {"", false}, {"yes", false}};
    for (const auto& b : bools) {
        p.setString(9, b.value);
        EXPECT_EQ(p.getBool(9, !b.result), b.result) << b.value;
    }
    p.setBool(10, false);
    EXPECT_EQ(p.getString(10, ""), "0");

    ParamSet copy = p;
    copy.setInt(7, 100);
    EXPECT_EQ(p.getInt(7, 0), 6) << "a copy's change leaves the original";
}

TEST(ParamSetNames, UniquePresetName)
{
    auto named = [](QStringList names) {
        QList<ParamSet> list;
        for (const QString& n : names) {
            ParamSet p;
            p.setName(n);
            list.append(p);
        }
        return list;
    };
    QStringList thousand{"Sky"};
    for (int i = 1; i <= 1000; ++i)
        thousand << QStringLiteral("Sky (%1)").arg(i);
    const struct {
        QStringList taken;
        const char* name;
        const char* result;
    } cases[] = {
        {{"Sky"}, "Sky", "Sky (1)"},
        {{"Sky (1)"}, "Sky (1)", "Sky (2)"},
        {{"Sky (1)", "Sky (2)", "Sky (3)"}, "Sky (1)", "Sky (4)"},
        {{"Sky (12)"}, "Sky (12)", "Sky (1)"},
        {{}, "Sky (123)", "Sky (1)"},
        {{"Sky (1234)"}, "Sky (1234)", "Sky (1234) (1)"},
        {{}, "Sky(1)", "Sky(1) (1)"},
        {{}, "Sky (ab)", "Sky (1)"},
        {{}, "A (1)", "A (1)"},
        {{}, " (1)", " (1) (1)"},
        {{}, "(1)", "(1) (1)"},
        {{"sky (1)"}, "Sky", "Sky (1)"},
        {thousand, "Sky", "Sky [?]"},
        {thousand, "Sky (5)", "Sky (5) [?]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uniquePresetName(named(c.taken), c.name), c.result) << c.name;
}
