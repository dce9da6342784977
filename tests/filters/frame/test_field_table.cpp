// The loops over a record's value table that the parameter records share:
// a small record with an integer, a flag, a colour, a row that names no
// field, and a member outside the table. Every case is generated from the
// record's own table, so each row is checked on its own.

#include "FiltersTestSupport.h"

#include "filters/frame/EffectFieldTable.h"
#include "filters/files/EffectTable.h"
#include "filters/base/FilterSeams.h"

#include "kernel/SettingsGroup.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

struct Sample : TableRecord<Sample>
{
    std::int32_t Count = 5;
    bool On = true;
    QColor Tint = QColor::fromRgba(0xFF102030u);
    std::int32_t Level = -3;
    std::int32_t outside = 7; // not in the table

    using FieldList = ValueField<Sample>[5];
    static const FieldList& fields();
    void readSettings(ISettings* settings, const QString& group)
    {
        readSettingsValues(settings, group);
        FieldTable::clampIntegers(*this, fields());
    }
};

const Sample::FieldList kSampleFields = {
    {"Count", fourCharCode("tFt1"), ParamInt, &Sample::Count, nullptr, 1, 10},
    {"On", fourCharCode("tFt2"), ParamBool, nullptr, &Sample::On, 0, 1},
    {"Tint", fourCharCode("tFt3"), ParamInt, nullptr, nullptr, 0, 0, &Sample::Tint},
    {"Own", fourCharCode("tFt4"), ParamReal, nullptr, nullptr, 0, 0},
    {"Level", fourCharCode("tFt5"), ParamInt, &Sample::Level, nullptr, -5, 5},
};

const Sample::FieldList& Sample::fields() { return kSampleFields; }

// A change of one row's field alone, per row that names a field.
struct RowChange
{
    const char* name;
    std::function<void(Sample&)> change;
};

std::vector<RowChange> rowChanges()
{
    return {
        {"Count", [](Sample& s) { s.Count += 1; }},
        {"On", [](Sample& s) { s.On = !s.On; }},
        {"Tint", [](Sample& s) { s.Tint = QColor::fromRgba(0x80FFFFFFu); }},
        {"Level", [](Sample& s) { s.Level += 1; }},
    };
}

Sample changedEverywhere()
{
    Sample s;
    for (const RowChange& c : rowChanges())
        c.change(s);
    s.outside = 99;
    return s;
}

TEST(FieldTable, EachRowAloneChangesTheComparisonAndIsCopied)
{
    for (const RowChange& c : rowChanges()) {
        SCOPED_TRACE(c.name);
        Sample a, b;
        c.change(b);
        EXPECT_FALSE(a.sameValues(b));
        a.copyValues(b);
        EXPECT_TRUE(a.sameValues(b));
    }
    // What the table does not name neither counts nor travels.
    Sample a, b;
    b.outside = 1;
    EXPECT_TRUE(a.sameValues(b));
    a.copyValues(b);
    EXPECT_EQ(a.outside, 7);
}

TEST(FieldTable, AnInvalidColourDiffersFromTransparentBlack)
{
    Sample a, b;
    a.Tint = QColor();
    b.Tint = QColor::fromRgba(0u);
    EXPECT_FALSE(a.sameValues(b));
    EXPECT_EQ(FieldTable::colourWord(a.Tint), 0u);
    EXPECT_EQ(FieldTable::colourWord(b.Tint), 0u);
}

TEST(FieldTable, ParameterSetHoldsTheRowsInTableOrderAndTheirKinds)
{
    ParamSet set;
    Sample s;
    s.Tint = QColor();
    s.writeTo(set);
    // The row without a field is the record's own: the loops pass it over.
    const QList<PresetOption>& o = set.options();
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[0].key, kSampleFields[0].key);
    EXPECT_EQ(o[1].key, kSampleFields[1].key);
    EXPECT_EQ(o[2].key, kSampleFields[2].key);
    EXPECT_EQ(o[3].key, kSampleFields[4].key);
    EXPECT_EQ(set.getInt(kSampleFields[0].key, 0), 5);
    EXPECT_TRUE(set.getBool(kSampleFields[1].key, false));
    EXPECT_EQ(set.getUInt(kSampleFields[2].key, 1u), 0u); // an invalid colour travels as 0
    EXPECT_EQ(set.getInt(kSampleFields[4].key, 0), -3);

    Sample back = changedEverywhere();
    back.readFrom(set);
    EXPECT_EQ(back.Count, 5);
    EXPECT_TRUE(back.On);
    EXPECT_EQ(back.Tint, QColor::fromRgba(0u));
    EXPECT_EQ(back.Level, -3);
    EXPECT_EQ(back.outside, 99);
}

bool namesAField(const ValueField<Sample>& f) { return f.intValue || f.boolValue || f.colourValue; }

// The one row's value of `from` in `to`.
void copyRow(Sample& to, const Sample& from, const ValueField<Sample>& f)
{
    FieldTable::visitField(f, [&](auto m) { to.*m = from.*m; });
}

TEST(FieldTable, KeysTheSetLacksKeepTheRecordsValuesAndNothingIsClamped)
{
    Sample written;
    written.Count = 500; // outside its range: a parameter set is read as it is
    ParamSet full;
    written.writeTo(full);
    for (const ValueField<Sample>& missing : kSampleFields) {
        if (!namesAField(missing))
            continue;
        SCOPED_TRACE(missing.name);
        ParamSet partial;
        for (const PresetOption& option : full.options())
            if (option.key != missing.key)
                partial.appendOption(option.key, option.value);

        const Sample before = changedEverywhere();
        Sample read = before;
        read.readFrom(partial);
        Sample expected = written;
        copyRow(expected, before, missing);
        EXPECT_TRUE(read.sameValues(expected));
        EXPECT_FALSE(read.sameValues(written));
    }
}

TEST(FieldTable, SettingsRoundTripAndMissingKeysGiveANewRecordsValues)
{
    const QString group = QStringLiteral("FieldTableTest/RoundTrip");
    filterSettings()->remove(group);
    const Sample written = changedEverywhere();
    written.writeSettings(filterSettings(), group);
    {
        // Colours are stored as the unsigned word, flags as flags.
        const SettingsGroupRO g(filterSettings(), group);
        EXPECT_EQ(g.value(QStringLiteral("Tint")).toUInt(), 0x80FFFFFFu);
        EXPECT_EQ(g.value(QStringLiteral("Count")).toInt(), written.Count);
        EXPECT_FALSE(g.contains(QStringLiteral("Own")));
    }
    Sample read;
    read.Count = 9;
    read.readSettings(filterSettings(), group);
    EXPECT_TRUE(read.sameValues(written));

    for (const ValueField<Sample>& missing : kSampleFields) {
        if (!namesAField(missing))
            continue;
        SCOPED_TRACE(missing.name);
        written.writeSettings(filterSettings(), group);
        SettingsGroupRW(filterSettings(), group).remove(QString::fromLatin1(missing.name));
        Sample partial = changedEverywhere();
        partial.readSettings(filterSettings(), group);
        Sample expected = written;
        copyRow(expected, Sample(), missing);
        EXPECT_TRUE(partial.sameValues(expected));
    }
    filterSettings()->remove(group);
}

TEST(FieldTable, IntegersAreHeldInTheirRowsRangeFlagsAndColoursStay)
{
    struct Case
    {
        std::int32_t count, level, wantCount, wantLevel;
    };
    const Case cases[] = {
        {1, -5, 1, -5},           // both ends are inside
        {10, 5, 10, 5},
        {0, -6, 1, -5},           // just outside
        {11, 6, 10, 5},
        {INT_MIN, INT_MAX, 1, 5}, // as far as an integer goes
        {INT_MAX, INT_MIN, 10, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.level);
        Sample s;
        s.On = false;
        s.Tint = QColor();
        s.Count = c.count;
        s.Level = c.level;
        FieldTable::clampIntegers(s, kSampleFields);
        EXPECT_EQ(s.Count, c.wantCount);
        EXPECT_EQ(s.Level, c.wantLevel);
        EXPECT_FALSE(s.On);
        EXPECT_FALSE(s.Tint.isValid());
    }
}

} // namespace
