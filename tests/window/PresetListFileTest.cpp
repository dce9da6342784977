// The preset list file: the exact document the writer makes, round trips,
// and hand-written files, well-formed and not, through the reader.

#include "PresetTables.h"

#include "filters/files/PresetListFile.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace Zelto::Document::Filters;
using WindowTest::key;
using Zelto::PresetOption;

namespace {

class PresetListFileTest : public ::testing::Test
{
protected:
    void SetUp() override { setParamTableProvider(&WindowTest::testParamTables); }
    void TearDown() override { setParamTableProvider(nullptr); }
};

Preset makePreset(const QString& name, const QList<QPair<const char*, QString>>& options)
{
    Preset p;
    p.setName(name);
    p.version = QStringLiteral("1.1");
    for (const auto& o : options)
        p.setString(key(o.first), o.second);
    return p;
}

QByteArray writeList(const QList<Preset>& presets, int effectId, bool* ok = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PresetListWriter writer;
    const bool written = writer.write(&buffer, presets, effectId);
    if (ok)
        *ok = written;
    return buffer.data();
}

struct ReadResult {
    bool ok = false;
    int effectId = -99;
    QList<Preset> presets;
    QString error;
};

ReadResult readList(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadResult r;
    PresetListReader reader;
    r.ok = reader.read(&buffer, r.presets, r.effectId);
    r.error = reader.errorString();
    return r;
}

QByteArray rainFile(const QByteArray& presetsXml, const QByteArray& style = "Rain")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE preset_list>\n"
           "<preset_list version=\"1.0\" useStyle=\"" +
           style + "\">\n" + presetsXml + "</preset_list>\n";
}

} // namespace

TEST_F(PresetListFileTest, WritesTheDocumentExactly)
{
    // Options come out in table order, the boolean as yes/no, keys outside
    // the table and the not-found marker are left out, the name escaped.
    const QList<Preset> presets = {
        makePreset("Soft & \"wet\"", {{"aRn3", "1"}, {"zzzz", "5"}, {"aRn1", "40"}, {"aRn4", "transparent"}}),
        makePreset("Dry", {{"aRn3", "0"}, {"aRn2", "***Not Found***"}}),
    };
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE preset_list>\n"
                                "<preset_list version=\"1.0\" useStyle=\"Rain\">\n"
                                "    <preset name=\"Soft &amp; &quot;wet&quot;\">\n"
                                "        <Rain_set>\n"
                                "            <option id=\"aRn1\" value=\"40\"/>\n"
                                "            <option id=\"aRn3\" value=\"yes\"/>\n"
                                "            <option id=\"aRn4\" value=\"transparent\"/>\n"
                                "        </Rain_set>\n"
                                "    </preset>\n"
                                "    <preset name=\"Dry\">\n"
                                "        <Rain_set>\n"
                                "            <option id=\"aRn3\" value=\"no\"/>\n"
                                "        </Rain_set>\n"
                                "    </preset>\n"
                                "</preset_list>\n";
    EXPECT_EQ(writeList(presets, 0).toStdString(), expected.toStdString());
}

TEST_F(PresetListFileTest, RoundTripKeepsNamesValuesAndBooleans)
{
    const QList<Preset> presets = {
        makePreset("A & <b> \"q\"", {{"aRn1", "40"}, {"aRn2", "0.25"}, {"aRn3", "1"}, {"aRn4", "#80ff0000"}}),
        makePreset("Empty", {}),
        makePreset(QString::fromUtf8("Снег ☂"), {{"aRn3", "0"}}),
    };
    const ReadResult r = readList(writeList(presets, 0));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.effectId, 0);
    ASSERT_EQ(r.presets.size(), presets.size());
    for (int i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(r.presets[i].name(), presets[i].name());
        EXPECT_EQ(r.presets[i].version, "1.1");
        ASSERT_EQ(r.presets[i].options().size(), presets[i].options().size()) << i;
        for (const PresetOption& o : presets[i].options())
            EXPECT_EQ(r.presets[i].getString(o.key, "missing"), o.value) << i;
    }
}

TEST_F(PresetListFileTest, EmptyListIsTheRootAlone)
{
    const QByteArray bytes = writeList({}, 7);
    EXPECT_TRUE(bytes.contains("<preset_list version=\"1.0\" useStyle=\"Ice\"/>")) << bytes.toStdString();
    const ReadResult r = readList(bytes);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.effectId, 7);
    EXPECT_TRUE(r.presets.isEmpty());
}

TEST_F(PresetListFileTest, WriterRefusesAnEffectOutsideTheTableAndWritesNothing)
{
    for (int id : {-1, 12}) {
        bool ok = true;
        EXPECT_TRUE(writeList({makePreset("A", {})}, id, &ok).isEmpty());
        EXPECT_FALSE(ok) << id;
    }
}

TEST_F(PresetListFileTest, ReadsHandWrittenFiles)
{
    struct Case {
        const char* what;
        QByteArray file;
        int effectId;
        // name, then key=value pairs as the preset holds them, in its order
        QStringList expected;
    };
    const QByteArray decl = "<?xml version=\"1.0\"?>\n";
    const Case cases[] = {
        {"no document type declaration",
         decl + "<preset_list version=\"1.0\" useStyle=\"Rain\"><preset "
                "name=\"P\"><Rain_set>"
                "<option id=\"aRn1\" "
                "value=\"7\"/></Rain_set></preset></preset_list>",
         0,
         {"P|aRn1=7"}},
        {"class name with its last component, short name of the set element",
         decl + "<preset_list version=\"1.0\" useStyle=\"Ice7\"><preset "
                "name=\"I\"><Ice_set>"
                "<option id=\"aIc2\" value=\"3\"/></Ice_set></preset></preset_list>",
         7,
         {"I|aIc2=3"}},
        {"qualified class name",
         decl + "<preset_list version=\"1.0\" "
                "useStyle=\"Zelto::Document::Filters::Ice7\"/>",
         7,
         {}},
        {"booleans: only yes and on are true",
         rainFile("<preset name=\"B\"><Rain_set>"
                  "<option id=\"aRn3\" value=\"true\"/></Rain_set></preset>"
                  "<preset name=\"C\"><Rain_set><option id=\"aRn3\" "
                  "value=\"on\"/></Rain_set></preset>"
                  "<preset name=\"D\"><Rain_set><option id=\"aRn3\" "
                  "value=\"Yes\"/></Rain_set></preset>"
                  "<preset name=\"E\"><Rain_set><option id=\"aRn3\" "
                  "value=\"1\"/></Rain_set></preset>"),
         0,
         {"B|aRn3=0", "C|aRn3=1", "D|aRn3=0", "E|aRn3=0"}},
        {"ids not four characters, with blanks or outside the table are ignored",
         rainFile("<preset name=\"P\"><Rain_set>"
                  "<option id=\"aRn\" value=\"1\"/><option id=\"aRn11\" value=\"2\"/>"
                  "<option id=\" aRn\" value=\"3\"/><option id=\"zzzz\" value=\"4\"/>"
                  "<option value=\"5\"/><option id=\"aRn2\" "
                  "value=\"0.5\"/></Rain_set></preset>"),
         0,
         {"P|aRn2=0.5"}},
        {"a key twice keeps the later value at the earlier place",
         rainFile("<preset name=\"P\"><Rain_set><option id=\"aRn1\" value=\"1\"/>"
                  "<option id=\"aRn2\" value=\"2\"/><option id=\"aRn1\" "
                  "value=\"3\"/></Rain_set></preset>"),
         0,
         {"P|aRn1=3|aRn2=2"}},
        {"unknown elements at every level are skipped with their content",
         rainFile("<comment><preset name=\"hidden\"/></comment>"
                  "<preset name=\"P\"><comment>x<b/></comment><Rain_set><note><option "
                  "id=\"aRn1\" value=\"9\"/></note>"
                  "<option id=\"aRn1\" value=\"1\"/></Rain_set></preset><!-- c "
                  "--><?pi x?>"),
         0,
         {"P|aRn1=1"}},
        {"another effect's set element is skipped; no set gives no options; two "
         "sets add up",
         rainFile("<preset name=\"S\"><Snow_set><option id=\"aRn1\" "
                  "value=\"1\"/></Snow_set></preset>"
                  "<preset><Rain_set><option id=\"aRn1\" value=\"2\"/></Rain_set>"
                  "<Rain_set><option id=\"aRn2\" value=\"3\"/></Rain_set></preset>"),
         0,
         {"S", "|aRn1=2|aRn2=3"}},
        {"nothing after the root is read", rainFile("<preset name=\"P\"/>") + "<!-- trailing -->", 0, {"P"}},
    };
    for (const Case& c : cases) {
        const ReadResult r = readList(c.file);
        ASSERT_TRUE(r.ok) << c.what << ": " << r.error.toStdString();
        EXPECT_EQ(r.effectId, c.effectId) << c.what;
        QStringList got;
        for (const Preset& p : r.presets) {
            QString line = p.name();
            for (const PresetOption& o : p.options())
                line += "|" + keyToText(o.key) + "=" + o.value;
            got << line;
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST_F(PresetListFileTest, RefusesMalformedFilesWithAClearMessage)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* message; // empty: the XML reader's own
        int effectId;        // -99: untouched
    };
    const QByteArray decl = "<?xml version=\"1.0\"?>\n";
    const char* notList = "The file is not an 'preset_list' file.";
    const char* notVersion = "The file is not an 'preset_list' version 1.0 file.";
    const Case cases[] = {
        {"another document type", decl + "<!DOCTYPE html><preset_list version=\"1.0\" useStyle=\"Rain\"/>", notList,
         -99},
        {"version 1.00", decl + "<preset_list version=\"1.00\" useStyle=\"Rain\"/>", notVersion, -99},
        {"no version", decl + "<preset_list useStyle=\"Rain\"/>", notVersion, -99},
        {"another root", decl + "<presets version=\"1.0\" useStyle=\"Rain\"/>", notVersion, -99},
        {"empty file", "", notVersion, -99},
        {"effect named in lower case", decl + "<preset_list version=\"1.0\" useStyle=\"rain\"/>",
         "Unsupported mode 'rain'.", -1},
        {"no effect", decl + "<preset_list version=\"1.0\"/>", "Unsupported mode ''.", -1},
        {"truncated", rainFile("<preset name=\"A\"/><preset name=\"B\"><Rain_set>").left(140), "", 0},
        {"option with an element inside",
         rainFile("<preset name=\"A\"><Rain_set><option id=\"aRn1\" "
                  "value=\"1\"><x/></option></Rain_set></preset>"),
         "", 0},
        {"mismatched tags", rainFile("<preset name=\"A\"><Rain_set></preset></Rain_set>"), "", 0},
        {"name the settings text could not hold", rainFile("<preset name=\"a{;}b\"/>"),
         "The preset name 'a{;}b' cannot be stored.", 0},
    };
    for (const Case& c : cases) {
        const ReadResult r = readList(c.file);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
        if (*c.message) {
            EXPECT_EQ(r.error.toStdString(), c.message) << c.what;
        }
        EXPECT_EQ(r.effectId, c.effectId) << c.what;
    }
}

TEST_F(PresetListFileTest, RefusesFilesBeyondItsBounds)
{
    QByteArray many;
    for (int i = 0; i <= PresetListReader::MaxPresets; ++i)
        many += "<preset name=\"p\"/>";
    ReadResult r = readList(rainFile(many));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("more than")) << r.error.toStdString();

    QByteArray huge = rainFile("");
    huge.append(QByteArray(int(PresetListReader::MaxFileBytes), ' '));
    r = readList(huge);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.effectId, -99) << "refused before anything was read";
}
