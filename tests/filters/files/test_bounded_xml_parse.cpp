// The start the file readers share: the byte bound and the plain element
// names; and the replaceable seams, each with its own implementation set.

#include "filters/files/BoundedXmlParse.h"
#include "FilterFakes.h"
#include "filters/base/FilterSeams.h"

#include <gtest/gtest.h>

#include <QString>

using namespace Zelto::Document::Filters;

namespace {

struct BoundCase
{
    const char* name;
    QByteArray bytes;
    std::int64_t maxBytes;
    bool parsed;
};

TEST(BoundedXmlParse, BytesBeyondTheBoundAreRefusedBeforeAnyParsing)
{
    const QByteArray root("<root/>"); // 7 bytes
    const BoundCase cases[] = {
        {"empty", QByteArray(), 0, true},
        {"exactly at the bound", root, 7, true},
        {"one byte over", root, 6, false},
        {"far over", root, 0, false},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        QString first;
        const bool parsed = parseWithinBound(c.bytes, c.maxBytes, [&](QXmlStreamReader& xml) {
            ++runs;
            if (xml.readNextStartElement())
                first = xml.name().toString();
        });
        EXPECT_EQ(c.parsed, parsed);
        EXPECT_EQ(c.parsed ? 1 : 0, runs) << "the parse runs once, and only within the bound";
        if (parsed && !c.bytes.isEmpty()) {
            EXPECT_EQ(QStringLiteral("root"), first);
        }
    }
}

TEST(BoundedXmlParse, AnUndeclaredPrefixIsNoError)
{
    // With namespace processing an undeclared prefix is an error; our
    // readers match elements by their local names and read on.
    QString name;
    bool error = true;
    ASSERT_TRUE(parseWithinBound(QByteArray("<p:root><p:child/></p:root>"), 1024, [&](QXmlStreamReader& xml) {
        if (xml.readNextStartElement())
            name = xml.name().toString();
        while (!xml.atEnd())
            xml.readNext();
        error = xml.hasError();
    }));
    EXPECT_EQ(QStringLiteral("root"), name);
    EXPECT_FALSE(error);
}

// Each seam keeps its own replacement: setting one leaves the others on
// theirs, and null brings back the built-in one.
TEST(ReplaceableSeam, EachSeamHasItsOwnReplacementAndNullRestoresTheBuiltIn)
{
    FilterClock& qtClock = FilterClock::builtIn();
    FilterDialogs& boxes = FilterDialogs::builtIn();
    ASSERT_EQ(&qtClock, &FilterClock::current());
    ASSERT_EQ(&boxes, &FilterDialogs::current());

    FakeClock clock;
    FilterClock::set(&clock);
    EXPECT_EQ(&clock, &FilterClock::current());
    EXPECT_EQ(&boxes, &FilterDialogs::current()) << "the dialogs stay on their own";

    FakeDialogs dialogs;
    FilterDialogs::set(&dialogs);
    EXPECT_EQ(&dialogs, &FilterDialogs::current());
    EXPECT_EQ(&clock, &FilterClock::current());

    FilterClock::set(nullptr);
    EXPECT_EQ(&qtClock, &FilterClock::current());
    EXPECT_EQ(&dialogs, &FilterDialogs::current());
    FilterDialogs::set(nullptr);
    EXPECT_EQ(&boxes, &FilterDialogs::current());
}

} // namespace
