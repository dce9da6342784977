// The palette file readers against a table of small files, and the skins'
// own palette files.

#include "StyleTestSupport.h"

#include "style/DrawingTools.h"
#include "style/PaletteFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <optional>
#include <stdexcept>

using namespace Style;

namespace {

QString file(const QString& body, const char* doctype = "<!DOCTYPE palette>")
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n") + QLatin1String(doctype) +
           QStringLiteral("\n<palette version=\"1.0\">\n") + body + QStringLiteral("\n</palette>\n");
}

CustomColorMap readCustom(const QString& text, const CustomColorMap& base = {})
{
    QXmlStreamReader xml(text);
    return readCustomColors(xml, base);
}

QPalette readStandard(const QString& text, const QPalette& base)
{
    QXmlStreamReader xml(text);
    return readStandardPalette(xml, base);
}

} // namespace

TEST(PaletteFile, CustomColorFiles)
{
    const CustomColorMap base{{Button2, qRgba(1, 2, 3, 255)}};
    const struct {
        const char* what;
        QString text;
        int role;
        std::optional<QRgb> expected; // nullopt: the role stays as in the base
    } cases[] = {
        {"trailing separator", file("<color name=\"Button1\" active=\"52;52;52;\"/>"), Button1, qRgba(52, 52, 52, 255)},
        {"three components", file("<color name=\"Button1\" active=\"52;52;52\"/>"), Button1, qRgba(52, 52, 52, 255)},
        {"four components keep alpha", file("<color name=\"Splitter1\" active=\"74;74;74;74\"/>"), Splitter1,
         qRgba(74, 74, 74, 74)},
        {"two components ignored", file("<color name=\"Button1\" active=\"10;20\"/>"), Button1, std::nullopt},
        {"five components ignored", file("<color name=\"Button1\" active=\"1;2;3;4;5\"/>"), Button1, std::nullopt},
        {"empty items dropped", file("<color name=\"Button1\" active=\";;10;;20;30;\"/>"), Button1,
         qRgba(10, 20, 30, 255)},
        {"name trimmed", file("<color name=\"  Button1 \" active=\"9;9;9\"/>"), Button1, qRgba(9, 9, 9, 255)},
        {"a path is no role name", file("<color name=\":/Styles/x\" active=\"9;9;9\"/>"), Button1, std::nullopt},
        {"name is case-sensitive", file("<color name=\"button1\" active=\"9;9;9\"/>"), Button1, std::nullopt},
        {"element name is case-sensitive", file("<Color name=\"Button1\" active=\"9;9;9\"/>"), Button1, std::nullopt},
        {"non-number counts as 0", file("<color name=\"Button1\" active=\"x;10;10\"/>"), Button1,
         qRgba(0, 10, 10, 255)},
        {"out-of-range component gives opaque black", file("<color name=\"Button1\" active=\"300;0;0\"/>"), Button1,
         qRgba(0, 0, 0, 255)},
        {"later duplicate wins",
         file("<color name=\"Button1\" active=\"1;1;1\"/><color name=\"Button1\" "
              "active=\"2;2;2;200\"/>"),
         Button1, qRgba(2, 2, 2, 200)},
        {"replaces a base entry", file("<color name=\"Button2\" active=\"7;7;7\"/>"), Button2, qRgba(7, 7, 7, 255)},
        {"nested element read",
         file("<group><inner><color name=\"Button1\" "
              "active=\"5;6;7\"/></inner></group>"),
         Button1, qRgba(5, 6, 7, 255)},
        {"no document type declaration", file("<color name=\"Button1\" active=\"5;6;7\"/>", ""), Button1,
         qRgba(5, 6, 7, 255)},
        {"only active is read", file("<color name=\"Button1\" inactive=\"5;6;7\" disabled=\"5;6;7\"/>"), Button1,
         std::nullopt},
        {"XML error drops the whole file",
         file("<color name=\"Button1\" active=\"5;6;7\"/><color name=\"Button2\" "
              "active=\"1;1;1\"/><broken>"),
         Button1, std::nullopt},
        {"XML error keeps the base", file("<color name=\"Button2\" active=\"9;9;9\"/><a></b>"), Button2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CustomColorMap out = readCustom(c.text, base);
        if (c.expected) {
            ASSERT_TRUE(out.contains(c.role));
            EXPECT_EQ(out.value(c.role), *c.expected);
        } else {
            EXPECT_EQ(out.contains(c.role), base.contains(c.role));
            EXPECT_EQ(out.value(c.role), base.value(c.role));
        }
    }
    EXPECT_EQ(readCustom(file("<color name=\"None\" active=\"1;1;1\"/><color "
                              "name=\"TabTextColor\" active=\"1;1;1\"/>")),
              CustomColorMap())
        << "None and names that are no role set nothing";
    EXPECT_EQ(readCustom(file("")), CustomColorMap());
}

TEST(PaletteFile, StandardPaletteFiles)
{
    QPalette base;
    base.setColor(QPalette::Window, QColor(1, 2, 3));
    const QColor baseWindow = base.color(QPalette::Active, QPalette::Window);
    const QColor baseDisabledText = base.color(QPalette::Disabled, QPalette::Text);
    const struct {
        const char* what;
        QString text;
        QPalette::ColorRole role;
        QColor active, inactive, disabled; // invalid: as in the base
    } cases[] = {
        {"three groups",
         file("<color name=\"Window\" active=\"10;10;10\" inactive=\"20;20;20\" "
              "disabled=\"30;30;30\"/>"),
         QPalette::Window, QColor(10, 10, 10), QColor(20, 20, 20), QColor(30, 30, 30)},
        {"fourth component ignored",
         file("<color name=\"Window\" active=\"10;10;10;7\" "
              "inactive=\"20;20;20;7\" disabled=\"30;30;30;7\"/>"),
         QPalette::Window, QColor(10, 10, 10), QColor(20, 20, 20), QColor(30, 30, 30)},
        {"trimmed name and trailing separators",
         file("<color name=\" Text \" active=\"1;2;3;\" inactive=\"4;5;6;\" "
              "disabled=\"7;8;9;\"/>"),
         QPalette::Text, QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9)},
        {"unknown role",
         file("<color name=\"Windows\" active=\"1;1;1\" inactive=\"1;1;1\" "
              "disabled=\"1;1;1\"/>"),
         QPalette::Window, QColor(), QColor(), QColor()},
        {"group with too few components keeps the base",
         file("<color name=\"Window\" active=\"10;10;10\" inactive=\"20;20;20\" "
              "disabled=\"30;30\"/>"),
         QPalette::Window, QColor(10, 10, 10), QColor(20, 20, 20), QColor()},
        {"XML error leaves the base",
         file("<color name=\"Window\" active=\"10;10;10\" inactive=\"20;20;20\" "
              "disabled=\"30;30;30\"/><x>"),
         QPalette::Window, QColor(), QColor(), QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPalette out = readStandard(c.text, base);
        const QColor expected[] = {c.active, c.inactive, c.disabled};
        const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
        for (int g = 0; g < 3; ++g) {
            const QColor want = expected[g].isValid() ? expected[g] : base.color(groups[g], c.role);
            EXPECT_EQ(out.color(groups[g], c.role), want) << "group " << g;
        }
    }
    EXPECT_EQ(readStandard(file(""), base).color(QPalette::Window), baseWindow);
    EXPECT_EQ(readStandard(file(""), base).color(QPalette::Disabled, QPalette::Text), baseDisabledText);
}

TEST(PaletteFile, OtherDocumentTypeThrows)
{
    const QString text = file("<color name=\"Button1\" active=\"1;1;1\"/>", "<!DOCTYPE stylesheet>");
    for (int reader = 0; reader < 2; ++reader) {
        try {
            if (reader == 0)
                readCustom(text);
            else
                readStandard(text, QPalette());
            ADD_FAILURE() << "no error for reader " << reader;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Type of document is not a palette");
        }
    }
}

TEST(PaletteFile, RoleNamesRoundTrip)
{
    for (int role = 1; role < CustomColorRoleCount; ++role)
        EXPECT_EQ(customColorRoleByName(customColorRoleName(role)), role) << role;
    EXPECT_EQ(customColorRoleName(None), QString());
    EXPECT_EQ(customColorRoleByName("ScrollSliderColor"), 117);
    EXPECT_EQ(customColorRoleByName("IndicatorArrowHidhlight"), 56) << "spelling of the files";
}

// The palette files compiled into the program: every modern skin sets all
// roles, and a few telling colours of each skin.
TEST(PaletteFile, SkinFiles)
{
    for (const char* skin : {"ModernGray", "ModernStyle"}) {
        QFile f(QStringLiteral(":/Styles/%1/Extended.palette").arg(skin));
        Style::ensureStyleResources();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << skin;
        QXmlStreamReader xml(&f);
        EXPECT_EQ(readCustomColors(xml, {}).size(), 117) << skin;
    }
    const struct {
        const char* skin;
        int role;
        QRgb argb;
    } custom[] = {{"ModernGray", TopBarBackground, qRgb(74, 74, 74)},
                  {"ModernGray", Splitter1, qRgba(74, 74, 74, 74)},
                  {"ModernGray", OnKeyBoardFocusColor, qRgb(52, 158, 217)},
                  {"ModernStyle", TopBarBackground, qRgb(215, 215, 215)},
                  {"ModernStyle", ColorPalette2, qRgba(255, 255, 255, 155)},
                  {"ModernStyle", ComboBoxFrameColor, qRgb(150, 150, 150)}};
    for (const auto& c : custom) {
        Style::ZeltoStyle* skin = StyleTest::installSkin(c.skin);
        EXPECT_EQ(skin->customColors().value(c.role), c.argb) << c.skin << " " << c.role;
    }
    const struct {
        const char* skin;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QColor color;
    } standard[] = {{"ModernGray", QPalette::Active, QPalette::Window, QColor(74, 74, 74)},
                    {"ModernGray", QPalette::Active, QPalette::Base, QColor(96, 96, 96)},
                    {"ModernStyle", QPalette::Active, QPalette::Text, QColor(51, 51, 51)},
                    {"ModernStyle", QPalette::Active, QPalette::Highlight, QColor(127, 127, 127)},
                    {"ZeltoStyle", QPalette::Disabled, QPalette::Button, QColor(205, 207, 210)},
                    {"DarkStyle", QPalette::Active, QPalette::Window, QColor(45, 45, 45)},
                    {"MidStyle", QPalette::Disabled, QPalette::Link, QColor(182, 182, 182)}};
    for (const auto& c : standard) {
        QStyle* style = Style::createStyle(c.skin);
        EXPECT_EQ(style->standardPalette().color(c.group, c.role), c.color) << c.skin;
        delete style;
    }
}
