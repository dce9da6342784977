// The bundles compiled into the executable, registered through the
// application object as the executable registers them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QResource>
#include <QSettings>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "kernel/TempHome.h"
#include "kernel/ZeltoApplication.h"
#include "resources/Resources.h"

namespace {

const bool kRules = (setenv("ZELTO_LOG_RULES", "lib.kernel=debug", 1), true);

const QString kTranslations = QStringLiteral(":/translate/Translations");
const QString kLangList = QStringLiteral(":/translate/Translations/lang.txt");
const char* const kCodes[] = {"en", "de", "fr", "es", "it", "pt", "jp", "ru", "cn"};
const int kIconSizes[] = {16, 24, 32, 48, 64, 96, 128, 256, 512};

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

class RegisteredApp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings user(QSettings::UserScope, "ZELTO", "Verdaline");
        user.clear();
        user.setValue("NoInternet", true);
        user.sync();
        ZeltoApplication::setResourceHooks(&Zelto::Resources::registerBundles,
                                           &Zelto::Resources::unregisterBundles);
        app = std::make_unique<ZeltoApplication>();
        g_warnings.clear();
        g_previous = qInstallMessageHandler(collectWarnings);
    }
    void TearDown() override
    {
        qInstallMessageHandler(g_previous);
        app.reset();
        ZeltoApplication::setResourceHooks(nullptr, nullptr);
    }

    std::unique_ptr<ZeltoApplication> app;
};

} // namespace

TEST_F(RegisteredApp, OffersTheNineLanguagesOfTheList)
{
    QFile list(kLangList);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("en de fr es it pt jp ru cn"));
    EXPECT_EQ(app->languageList(), QStringLiteral("en de fr es it pt jp ru cn"));
    QComboBox combo;
    app->fillLanguageCombo(&combo);
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i)
        shown << combo.itemData(i).toString();
    EXPECT_EQ(shown, QStringList({"en", "de", "fr", "es", "it", "pt", "jp", "cn", "ru"}));
}

TEST_F(RegisteredApp, EveryLanguageLoadsBothCataloguesWithoutAWarning)
{
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        for (const char* stem : {"zeltolib_", "verdaline_"}) {
            QTranslator t;
            EXPECT_TRUE(t.load(stem + QString::fromLatin1(code) + ".qm", kTranslations));
            EXPECT_FALSE(t.isEmpty());
        }
        app->switchLanguage(QString::fromLatin1(code));
        EXPECT_EQ(app->language(), QString::fromLatin1(code));
    }
    // Qt's own catalogues come from the system and may be missing; ours may not.
    const QStringList ours = g_warnings.filter("Error loading translation: ").filter(QRegularExpression("zeltolib_|verdaline_"));
    EXPECT_TRUE(ours.isEmpty()) << ours.join('\n').toStdString();
}

TEST_F(RegisteredApp, InstalledCataloguesTranslateTheirContexts)
{
    struct Case {
        const char* code;
        const char* context;
        const char* source;
        const char* disambiguation;
        const char* expected;
    };
    const Case cases[] = {
        {"de", "Zelto::Window::PluginUI", "Cancel", nullptr, "Abbrechen"},
        {"de", "Measure", "pixels", nullptr, "Pixel"},
        {"fr", "MacMenu", "Preferences...", nullptr, "Préférences..."},
        {"es", "QObject", "About %1", nullptr, "Acerca de %1"},
        {"jp", "Zelto::Window::PluginUI", "No image", nullptr, "画像がありません"},
        {"cn", "Measure", "mm", "Short", "毫米"},
        {"ru", "Measure", "inches", nullptr, "дюймы"},
        {"en", "Zelto::Window::PluginUI", "Apply", nullptr, "Apply"},
        // A unit may read as in English.
        {"it", "Measure", "mm", "Short", "mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.source);
        app->switchLanguage(QString::fromLatin1(c.code));
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, c.disambiguation), QString::fromUtf8(c.expected));
    }
}

namespace {

// Context, source and comment of every message of a catalogue's source.
using MessageKey = std::tuple<QByteArray, QByteArray, QByteArray>;

std::vector<MessageKey> catalogueMessages(const QString& path)
{
    std::vector<MessageKey> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    QXmlStreamReader xml(&file);
    QByteArray context;
    MessageKey key;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("message"))
            key = {context, QByteArray(), QByteArray()};
        else if (xml.name() == QLatin1String("source"))
            std::get<1>(key) = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("comment"))
            std::get<2>(key) = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("translation"))
            keys.push_back(key);
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return keys;
}

} // namespace

// Every catalogue as built gives every message the English one has: a
// message left open would show in English among translated ones.
TEST_F(RegisteredApp, EveryCatalogueGivesEveryMessageOfTheEnglishOne)
{
    for (const char* stem : {"zeltolib_", "verdaline_"}) {
        const std::vector<MessageKey> english =
            catalogueMessages(QString::fromUtf8(ZELTO_TRANSLATIONS_DIR) + QLatin1Char('/') + stem + QStringLiteral("en.ts"));
        ASSERT_FALSE(english.empty()) << stem;
        for (const char* code : kCodes) {
            QTranslator catalogue;
            ASSERT_TRUE(catalogue.load(stem + QString::fromLatin1(code) + ".qm", kTranslations)) << stem << code;
            QStringList open;
            for (const MessageKey& k : english) {
                const QByteArray& comment = std::get<2>(k);
                if (catalogue.translate(std::get<0>(k).constData(), std::get<1>(k).constData(),
                                        comment.isEmpty() ? nullptr : comment.constData())
                        .isEmpty())
                    open << QString::fromUtf8(std::get<0>(k) + " / " + std::get<1>(k) +
                                              (comment.isEmpty() ? QByteArray() : " (" + comment + ")"));
            }
            EXPECT_TRUE(open.isEmpty()) << stem << code << ": " << open.size() << " messages open:\n"
                                        << open.join('\n').toStdString();
        }
    }
}

// Every language names the 28 blend modes in context "Combiners" and gives
// each its hint: one paragraph led by the translated name in bold dark blue
// and two line breaks.
TEST_F(RegisteredApp, EveryLanguageNamesAndHintsTheBlendModes)
{
    const char* const modes[] = {"Pass Through", "Normal",      "Dissolve",    "Darken",      "Multiply",
                                 "Color Burn",   "Linear Burn", "Darker Color", "Lighten",    "Screen",
                                 "Color Dodge",  "Linear Dodge", "Lighter Color", "Overlay",  "Soft Light",
                                 "Hard Light",   "Linear Light", "Vivid Light", "Pin Light",  "Hard Mix",
                                 "Difference",   "Exclusion",   "Subtract",    "Divide",      "Hue",
                                 "Saturation",   "Color",       "Luminosity"};
    for (const char* code : kCodes) {
        app->switchLanguage(QString::fromLatin1(code));
        QStringList names;
        for (const char* mode : modes) {
            SCOPED_TRACE(std::string(code) + " " + mode);
            const QString name = QCoreApplication::translate("Combiners", mode);
            const QByteArray key = QString::fromLatin1(mode).remove(QLatin1Char(' ')).toLatin1() + "_HINT";
            const QString hint = QCoreApplication::translate("Combiners", key.constData());
            EXPECT_TRUE(hint.startsWith(QStringLiteral("<p><b><font color=\"#18115A\">") + name +
                                        QStringLiteral("</font></b><br><br>")))
                << hint.toStdString();
            EXPECT_TRUE(hint.endsWith(QStringLiteral("</p>")));
            EXPECT_GT(hint.size(), key.size() + 40);
            names << name;
        }
        names.removeDuplicates();
        EXPECT_EQ(names.size(), int(std::size(modes))) << code << ": every mode has a name of its own";
    }
    app->switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("Combiners", "Color Burn"), QStringLiteral("Farbig nachbelichten"));
}

// Every language heads each hint of a panel with that panel's own caption
// in bold dark blue, and each language other than English has its own
// words for the hint bodies and the further texts (a text left in English
// would read as translated).
struct HintRow
{
    const char* context;
    const char* caption;
    const char* hint;
};
using ContextText = std::pair<const char*, const char*>;

static void expectHintsHeadedByCaptions(ZeltoApplication& app, const std::vector<HintRow>& rows,
                                        const std::vector<ContextText>& ownWords)
{
    const QString head = QStringLiteral("<font color=\"#18115A\"><b>");
    const QString tail = QStringLiteral("</b></font><br><br>");
    auto texts = [&] {
        QStringList out;
        for (const HintRow& r : rows)
            out << QCoreApplication::translate(r.context, r.hint).section(tail, 1);
        for (const ContextText& t : ownWords)
            out << QCoreApplication::translate(t.first, t.second);
        return out;
    };
    app.switchLanguage(QStringLiteral("en"));
    const QStringList english = texts();
    for (const char* code : kCodes) {
        app.switchLanguage(QString::fromLatin1(code));
        for (const HintRow& r : rows) {
            SCOPED_TRACE(std::string(code) + " " + r.caption);
            const QString caption = QCoreApplication::translate(r.context, r.caption);
            const QString hint = QCoreApplication::translate(r.context, r.hint);
            EXPECT_TRUE(hint.startsWith(head + caption + tail)) << hint.toStdString();
            EXPECT_GE(hint.size() - (head + caption + tail).size(), 8) << "a body follows the caption";
        }
        if (QLatin1String(code) == QLatin1String("en"))
            continue;
        const QStringList bodies = texts();
        for (int i = 0; i < bodies.size(); ++i)
            EXPECT_NE(bodies[i].toStdString(), english[i].toStdString()) << code << ": text " << i << " left in English";
    }
}

// The same for a panel whose captions and hints share one context, with the
// effect's description as the further text.
static void expectHintsHeadedByCaptions(ZeltoApplication& app, const char* context,
                                        const std::vector<std::pair<const char*, const char*>>& rows,
                                        const char* description)
{
    std::vector<HintRow> inContext;
    for (const auto& r : rows)
        inContext.push_back({context, r.first, r.second});
    expectHintsHeadedByCaptions(app, inContext, {{context, description}});
}

TEST_F(RegisteredApp, EveryLanguageHeadsTheCloudsHintsWithItsCaptions)
{
    expectHintsHeadedByCaptions(*app, "Cumulus",
                                {{"Size", "SIZE_PARAM_HINT"},
                                 {"Cloudiness", "CLOUDINESS_PARAM_HINT"},
                                 {"Contrast", "CONTRAST_PARAM_HINT"},
                                 {"Transparency", "TRANSPARENCY_WATER_PARAM_HINT"},
                                 {"Smoothness", "SMOOTHNESS_LENGTH_PARAM_HINT"},
                                 {"Boundary", "BOUNDARY_HEIGHT_PARAM_HINT"},
                                 {"Color", "COLOR_PARAM_HINT"}},
                                "Cumulus_HINT");
    app->switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("Cumulus", "Contrast"), QStringLiteral("Dichte"));
}

TEST_F(RegisteredApp, EveryLanguageHeadsTheFireHintsWithItsCaptions)
{
    expectHintsHeadedByCaptions(*app, "Fire",
                                {{"Flames", "FLAMES_PARAM_HINT"},
                                 {"Wide", "WIDE_PARAM_HINT"},
                                 {"Height", "HEIGHT_PARAM_HINT"},
                                 {"BlurX", "BLURX_PARAM_HINT"},
                                 {"Distortion", "DISTORTION_PARAM_HINT"},
                                 {"Transparency", "TRANSPARENCY_PARAM_HINT"},
                                 {"Color", "Color_PARAM_HINT"}},
                                "Fire_HINT");
    app->switchLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("Fire", "Wide"), QStringLiteral("Width"));
    EXPECT_EQ(QCoreApplication::translate("Fire", "BlurX"), QStringLiteral("Blur"));
    app->switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("Fire", "Flames"), QStringLiteral("Flammen"));
}

// Every language heads each hint of the rainbow's panel and tools with the
// caption or tool name it explains, in bold dark blue, and has words of its
// own for every text but the English.
TEST_F(RegisteredApp, EveryLanguageHeadsTheRainbowHintsWithItsCaptions)
{
    const char* panel = "Rainbow";
    const char* tools = "Zelto::Document::Filters::Rainbow";
    struct Row
    {
        const char* context;
        const char* caption;
        const char* hint;
    };
    const Row rows[] = {
        {panel, "Bow width", "PARAM_BowWidth_HINT"},
        {panel, "Transparency", "TRANSPARENCY_PARAM_HINT"},
        {panel, "Reverse Palette ", "PARAM_ReversePalette_HINT"},
        {panel, "White Rainbow", "PARAM_WhiteRainbow_HINT"},
        {panel, "Noise Frequency", "PARAM_Frequency_HINT"},
        {panel, "Noise Level", "PARAM_NoiseLevel_HINT"},
        {panel, "Colorizing", "PARAM_Colorizing_HINT"},
        {tools, "Placing tool", "Placing tool status tip"},
        {tools, "Shield Marker", "Shield Marker status tip"},
        {tools, "Marker eraser", "Marker eraser status tip"},
    };
    const QString head = QStringLiteral("<font color=\"#18115A\"><b>");
    const QString tail = QStringLiteral("</b></font><br><br>");
    app->switchLanguage(QStringLiteral("en"));
    QStringList english;
    for (const Row& r : rows)
        english << QCoreApplication::translate(r.context, r.hint).section(tail, 1);
    english << QCoreApplication::translate(panel, "Rainbow_HINT");
    EXPECT_EQ(QCoreApplication::translate(panel, "Bow width"), QStringLiteral("Width"));
    EXPECT_EQ(QCoreApplication::translate(tools, "Shield Marker"), QStringLiteral("Exclusion Tool"));
    for (const char* code : kCodes) {
        app->switchLanguage(QString::fromLatin1(code));
        QStringList bodies;
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(code) + " " + r.hint);
            const QString caption = QCoreApplication::translate(r.context, r.caption).trimmed();
            const QString hint = QCoreApplication::translate(r.context, r.hint);
            EXPECT_TRUE(hint.startsWith(head)) << hint.toStdString();
            EXPECT_EQ(hint.section(tail, 0, 0).mid(head.size()).trimmed(), caption) << hint.toStdString();
            bodies << hint.section(tail, 1);
        }
        bodies << QCoreApplication::translate(panel, "Rainbow_HINT");
        EXPECT_NE(QCoreApplication::translate("UndoRedo", "Load strokes"), QString()) << code;
        if (QLatin1String(code) == QLatin1String("en"))
            continue;
        for (int i = 0; i < bodies.size(); ++i)
            EXPECT_NE(bodies[i].toStdString(), english[i].toStdString()) << code << ": text " << i << " left in English";
    }
}

// The sun's panel and Move tool: every language heads each hint with the
// panel's own caption, shows no key, and has its own words for them.
TEST_F(RegisteredApp, EveryLanguageHeadsTheSunHintsWithItsCaptions)
{
    const char panel[] = "Sun";
    const char tool[] = "Zelto::Document::Filters::Sun";
    expectHintsHeadedByCaptions(*app,
                                {{panel, "Power", "POWER_PARAM_HINT"},
                                 {panel, "Smooth Color", "SMOOTH_COLOR_PARAM_HINT"},
                                 {panel, "Sun Color", "SUN_COLOR_PARAM_HINT"},
                                 {panel, "Glow Color", "GLOW_COLOR_PARAM_HINT"},
                                 {panel, "Additional Glow Color", "ADDITIONAL_GLOW_COLOR_PARAM_HINT"},
                                 {panel, "Enable Rays", "ENABLE_RAYS_PARAM_HINT"},
                                 {panel, "Random direction", "RANDOM_DIRECTION_PARAM_HINT"},
                                 {panel, "Number", "NUMBER_PARAM_HINT"},
                                 {panel, "Max Length", "MAX_LENGTH_PARAM_HINT"},
                                 {panel, "Intensity", "INTENSITY_PARAM_HINT"},
                                 {panel, "Width", "WIDTH_PARAM_HINT"},
                                 {panel, "Transparency", "TRANSPARENCY_PARAM_HINT"},
                                 {tool, "Move tool", "Move tool status tip"}},
                                {{panel, "Sun_HINT"}, {panel, "Rays"}});
    for (const char* code : kCodes) {
        app->switchLanguage(QString::fromLatin1(code));
        EXPECT_NE(QCoreApplication::translate(panel, "Sun_HINT"), QStringLiteral("Sun_HINT")) << code;
    }
    app->switchLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate(tool, "Move tool"), QStringLiteral("Move Tool"));
    app->switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate(panel, "Enable Rays"), QStringLiteral("Strahlen zeigen"));
}

// Every language heads each hint of the ice panel with the caption of its
// row in bold dark blue (the English titles keep their trailing blanks),
// gives the tabs and the effect's description, and words the hint bodies
// in its own language.
TEST_F(RegisteredApp, EveryLanguageHeadsTheIceHintsWithItsCaptions)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Relief", "ICE7_IceRelief_HINT"},           {"Illuminance", "ICE7_IceIlluminance_HINT"},
        {"Glare", "ICE7_IceGlare_HINT"},             {"Transparency", "ICE7_IceTransparency_HINT"},
        {"Color", "ICE7_IceColor_HINT"},             {"Density", "ICE7_StarDensity_HINT"},
        {"Max Length", "ICE7_StarMaxLength_HINT"},   {"Branching", "ICE7_StarBranching_HINT"},
        {"Transparency", "ICE7_StarTransparency_HINT"}, {"Color", "ICE7_StarColor_HINT"},
        {"Density", "ICE7_FirDensity_HINT"},         {"Size", "ICE7_FirSize_HINT"},
        {"Thickness", "ICE7_FirThickness_HINT"},     {"Curvature", "ICE7_FirCurvature_HINT"},
        {"Transparency", "ICE7_FirTransparency_HINT"}, {"Color", "ICE7_FirColor_HINT"},
    };
    const QString head = QStringLiteral("<font color=\"#18115A\"><b>");
    const QString tail = QStringLiteral("</b></font><br><br>");
    app->switchLanguage(QStringLiteral("en"));
    QStringList englishBodies;
    for (const auto& r : rows)
        englishBodies << QCoreApplication::translate("Ice7", r.second).section(tail, 1);
    englishBodies << QCoreApplication::translate("DocumentFilters", "Ice_HINT");
    for (const char* code : kCodes) {
        app->switchLanguage(QString::fromLatin1(code));
        QStringList bodies;
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(code) + " " + r.second);
            const QString caption = QCoreApplication::translate("Ice7", r.first);
            const QString hint = QCoreApplication::translate("Ice7", r.second);
            ASSERT_TRUE(hint.startsWith(head)) << hint.toStdString();
            EXPECT_EQ(hint.mid(head.size()).section(tail, 0, 0).trimmed(), caption);
            EXPECT_GE(hint.section(tail, 1).size(), 8) << "a body follows the caption";
            bodies << hint.section(tail, 1);
        }
        bodies << QCoreApplication::translate("DocumentFilters", "Ice_HINT");
        for (const char* tab : {"Needles", "Feathers"})
            EXPECT_FALSE(QCoreApplication::translate("Ice7", tab).isEmpty()) << code << " " << tab;
        if (QLatin1String(code) == QLatin1String("en"))
            continue;
        for (int i = 0; i < bodies.size(); ++i)
            EXPECT_NE(bodies[i].toStdString(), englishBodies[i].toStdString()) << code << ": text " << i << " left in English";
        EXPECT_NE(QCoreApplication::translate("Ice7", "Needles"), QStringLiteral("Needles")) << code;
    }
    app->switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("Ice7", "Feathers"), QStringLiteral("Federn"));
}

// Every language heads each hint of the night-sky panel and its zone tools
// with the caption it explains, in bold dark blue, and words every text in
// its own language.
TEST_F(RegisteredApp, EveryLanguageHeadsTheNightSkyHintsWithItsCaptions)
{
    struct Text
    {
        const char* context;
        const char* caption;
        const char* hint;
    };
    const Text rows[] = {
        {"NightSky", "Base Color", "BaseColor_HINT"},
        {"NightSky", "Dimming", "BaseDimming_HINT"},
        {"NightSky", "Color", "StarColor_HINT"},
        {"NightSky", "Color Deviation", "StarColorDeviation_HINT"},
        {"NightSky", "Size", "StarSize_HINT"},
        {"NightSky", "Density", "StarDensity_HINT"},
        {"NightSky", "Rays", "StarRays_HINT"},
        {"NightSky", "Random Seed", "RANDOMSEED_PARAM_HINT"},
        {"NightSky", "Color", "MeteorColor_HINT"},
        {"NightSky", "Color Deviation", "MeteorColorDeviation_HINT"},
        {"NightSky", "Size", "MeteorSize_HINT"},
        {"NightSky", "Elongation", "MeteorElongation_HINT"},
        {"NightSky", "Density", "MeteorDensity_HINT"},
        {"NightSky", "Angle", "MeteorAngle_HINT"},
        {"NightSky", "Color", "ShootColor_HINT"},
        {"NightSky", "Color Deviation", "ShootColorDeviation_HINT"},
        {"NightSky", "Size", "ShootSize_HINT"},
        {"NightSky", "Elongation", "ShootElongation_HINT"},
        {"NightSky", "Density", "ShootDensity_HINT"},
        {"NightSky", "Angle", "ShootAngle_HINT"},
        {"NightSky", "Color", "NebulaColor_HINT"},
        {"NightSky", "Color Deviation", "NebulaColorDeviation_HINT"},
        {"NightSky", "Amount", "NebulaAmount_HINT"},
        {"NightSky", "Brightness", "NebulaBrightness_HINT"},
        {"NightSky", "Spread", "NebulaSpread_HINT"},
        {"NightSky", "Deform", "NebulaDeform_HINT"},
        {"Zelto::Document::Filters::NightSky", "Star Zone Tool", "Star Zone Tool status tip"},
        {"Zelto::Document::Filters::NightSky", "Nebula Zone Tool", "Nebula Zone Tool status tip"},
    };
    const char* const captionsOnly[] = {"Stars", "Nebulas", "Shoots", "Meteors", "Star Size Minimum"};
    const QString head = QStringLiteral("<font color=\"#18115A\"><b>");
    const QString tail = QStringLiteral("</b></font><br><br>");
    app->switchLanguage(QStringLiteral("en"));
    QStringList english;
    for (const Text& r : rows)
        english << QCoreApplication::translate(r.context, r.hint).section(tail, 1);
    for (const char* c : captionsOnly)
        english << QCoreApplication::translate("NightSky", c);
    english << QCoreApplication::translate("NightSky", "NightSky_HINT");
    EXPECT_EQ(english.at(1), QStringLiteral("Higher values gradually lower the brightness of stars, meteors, trails "
                                            "and nebulae toward the bottom of the selection."));
    for (const char* code : kCodes) {
        app->switchLanguage(QString::fromLatin1(code));
        QStringList texts;
        for (const Text& r : rows) {
            SCOPED_TRACE(std::string(code) + " " + r.hint);
            const QString caption = QCoreApplication::translate(r.context, r.caption);
            const QString hint = QCoreApplication::translate(r.context, r.hint);
            EXPECT_TRUE(hint.startsWith(head + caption + tail)) << hint.toStdString();
            // Chinese and Japanese say a short hint in few characters.
            EXPECT_GE(hint.size() - (head + caption + tail).size(), 4) << "a body follows the caption";
            texts << hint.section(tail, 1);
        }
        for (const char* c : captionsOnly)
            texts << QCoreApplication::translate("NightSky", c);
        texts << QCoreApplication::translate("NightSky", "NightSky_HINT");
        if (QLatin1String(code) == QLatin1String("en"))
            continue;
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_NE(texts[i].toStdString(), english[i].toStdString()) << code << ": text " << i << " left in English";
    }
    app->switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("NightSky", "Shoots"), QStringLiteral("Sternspuren"));
}

// A language whose catalogue lacks a text (here a forced language that has
// none at all) shows the English of the text, never its key.
TEST(ForcedLanguage, WithoutItsOwnCatalogueReadsInEnglish)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       TestSupport::TempHome::path() + "/system-settings");
    QSettings system(QSettings::SystemScope, "ZELTO", "Verdaline");
    system.setValue("ForceLang", "xx");
    system.sync();
    ZeltoApplication::setResourceHooks(&Zelto::Resources::registerBundles, &Zelto::Resources::unregisterBundles);
    {
        ZeltoApplication app;
        EXPECT_EQ(app.language(), QStringLiteral("xx"));
        for (const auto& text : {std::pair<const char*, const char*>{"PluginUI", "Warning"},
                                 {"CommonText", "BTN_UNDO_HINT"},
                                 {"Zelto::Document::Filters::Lightning", "ZELTO Example"}}) {
            SCOPED_TRACE(text.second);
            const std::string shown = QCoreApplication::translate(text.first, text.second).toStdString();
            EXPECT_NE(shown, text.second);
            EXPECT_FALSE(shown.empty());
        }
        EXPECT_EQ(QCoreApplication::translate("PluginUI", "Warning").toStdString(), "Attention");
    }
    ZeltoApplication::setResourceHooks(nullptr, nullptr);
    system.remove("ForceLang");
    system.sync();
}

TEST_F(RegisteredApp, ApplicationIconHasEveryRenderedSize)
{
    QList<QSize> sizes = app->applicationIcon().availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    QList<QSize> expected;
    for (int n : kIconSizes)
        expected << QSize(n, n);
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), expected.size());
    for (int n : kIconSizes) {
        SCOPED_TRACE(n);
        const QImage image(QStringLiteral(":/appicon/Resources/Verdaline_%1x%1.png").arg(n));
        ASSERT_EQ(image.size(), QSize(n, n));
        EXPECT_TRUE(image.hasAlphaChannel());
        // Rounded corners stay clear; the middle is painted.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(n / 2, n / 2)), 255);
    }
}

TEST_F(RegisteredApp, BundlesLeaveWithTheApplication)
{
    EXPECT_TRUE(QFile::exists(kLangList));
    EXPECT_TRUE(QFile::exists(":/appicon/Resources/Verdaline_16x16.png"));
    app.reset();
    EXPECT_FALSE(QFile::exists(kLangList));
    EXPECT_FALSE(QFile::exists(":/appicon/Resources/Verdaline_16x16.png"));
}

// Each built-in lightning line set against its row: line count, extents of
// the relative coordinates, chains (runs where each line starts within 0.006
// of the previous end), lines drawn down and up (the rest horizontal); short
// segments, none with equal ends, all in the upper two thirds.
TEST_F(RegisteredApp, LineSetsMatchTheirRows)
{
    struct Row { int lines; double x0, x1, y0, y1; int chains, down, up; };
    const Row rows[10] = {
        {286, 0.028, 0.986, 0.000, 0.493, 50, 235, 47},  {324, 0.007, 0.985, 0.000, 0.625, 39, 257, 61},
        {326, 0.070, 0.978, 0.000, 0.620, 52, 262, 53},  {246, 0.464, 0.823, 0.040, 0.483, 34, 201, 37},
        {534, 0.398, 0.999, 0.000, 0.586, 78, 434, 84},  {341, 0.436, 0.927, 0.033, 0.473, 52, 301, 31},
        {343, 0.009, 0.809, 0.051, 0.620, 39, 287, 39},  {295, 0.000, 0.998, 0.007, 0.514, 28, 94, 188},
        {281, 0.267, 0.963, 0.140, 0.599, 31, 106, 164}, {688, 0.151, 0.909, 0.029, 0.436, 83, 561, 107},
    };
    for (int n = 1; n <= 10; ++n) {
        const Row& row = rows[n - 1];
        const QString path = QStringLiteral(":/trunks/Resources/Trunks/%1.xml").arg(n, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(path.toStdString());
        QResource resource(path);
        ASSERT_TRUE(resource.isValid());
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::ZlibCompression);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QLatin1String("verdaline"));
        EXPECT_EQ(xml.attributes().value("type"), QLatin1String("TrunkList"));
        EXPECT_EQ(xml.attributes().value("aspect"), QLatin1String("150"));
        int lines = 0, chains = 0, down = 0, up = 0, equalEnds = 0;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, px = -1, py = -1, sizeSum = 0, sizeMax = 0;
        while (xml.readNextStartElement()) {
            ASSERT_EQ(xml.name(), QLatin1String("trunk"));
            const QXmlStreamAttributes a = xml.attributes();
            const double ax = a.value("x1").toDouble(), ay = a.value("y1").toDouble();
            const double bx = a.value("x2").toDouble(), by = a.value("y2").toDouble();
            for (const char* key : {"x1", "y1", "x2", "y2"})
                EXPECT_LE(a.value(key).toString().section('.', 1).size(), 3) << key;
            EXPECT_FALSE(xml.readNextStartElement()) << "no begin or end children";
            if (lines == 0 || std::abs(ax - px) > 0.006 || std::abs(ay - py) > 0.006) ++chains;
            down += by > ay;
            up += by < ay;
            equalEnds += ax == bx && ay == by;
            x0 = std::min({x0, ax, bx});
            x1 = std::max({x1, ax, bx});
            y0 = std::min({y0, ay, by});
            y1 = std::max({y1, ay, by});
            const double size = std::max(std::abs(bx - ax), std::abs(by - ay));
            sizeSum += size;
            sizeMax = std::max(sizeMax, size);
            px = bx;
            py = by;
            ++lines;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(lines, row.lines);
        EXPECT_NEAR(x0, row.x0, 1e-9);
        EXPECT_NEAR(x1, row.x1, 1e-9);
        EXPECT_NEAR(y0, row.y0, 1e-9);
        EXPECT_NEAR(y1, row.y1, 1e-9);
        EXPECT_EQ(chains, row.chains);
        EXPECT_EQ(down, row.down);
        EXPECT_EQ(up, row.up);
        EXPECT_EQ(equalEnds, 0);
        EXPECT_LE(y1, 2.0 / 3.0);
        EXPECT_GE(sizeSum / lines, 0.011);
        EXPECT_LE(sizeSum / lines, 0.026);
        EXPECT_LE(sizeMax, 0.075);
    }
}

// The lightning's own bundle: its built-in presets file (nine presets of
// the lightning) and its effect icon, there while the application lives.
TEST_F(RegisteredApp, LightningPresetsAndIcon)
{
    QFile presets(QStringLiteral(":/presets/Resources/Presets/lightning.xml"));
    ASSERT_TRUE(presets.open(QIODevice::ReadOnly | QIODevice::Text));
    QXmlStreamReader xml(&presets);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("preset_list"));
    EXPECT_EQ(xml.attributes().value("useStyle"), QLatin1String("Lightning"));
    int count = 0;
    while (xml.readNextStartElement()) {
        count += xml.name() == QLatin1String("preset");
        xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(count, 9);
    const QImage icon(QStringLiteral(":/filter/lightning"));
    EXPECT_EQ(icon.size(), QSize(32, 32));
    app.reset();
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/filter/lightning")));
}

// The frost panel's group titles, captions and tips in every language: each
// tip is headed by its own caption and followed by a body, and none is left
// in English.
TEST_F(RegisteredApp, EveryLanguageHeadsTheFrostHintsWithItsCaptions)
{
    expectHintsHeadedByCaptions(*app, "Ice",
                                {{"Forming", "ICE_FORMING_GROUP_HINT"},
                                 {"Thickness", "ICE_THICKNESS_PARAM_HINT"},
                                 {"Fill", "ICE_FILL_PARAM_HINT"},
                                 {"Branching", "ICE_BRANCHING_PARAM_HINT"},
                                 {"Attributes", "ICE_ATTRIBUTES_GROUP_HINT"},
                                 {"Freeze", "FREEZE_PARAM_HINT"},
                                 {"Transparency", "TRANSPARENCY_PARAM_HINT"},
                                 {"Shadow", "SHADOW_PARAM_HINT"},
                                 {"Uniformity", "UNIFORMITY_PARAM_HINT"},
                                 {"Color", "COLOR_PARAM_HINT"}},
                                "Frost_HINT");
    app->switchLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("Ice", "Thickness"), QStringLiteral("Expansion"));
}

// The snow's panel, tools and file message in every language: each tip is
// headed by its own caption, none is left in English, and the English shows
// the words of the panel rather than its keys.
TEST_F(RegisteredApp, EveryLanguageHeadsTheSnowHintsWithItsCaptions)
{
    const char panel[] = "Snow";
    const char tools[] = "Zelto::Document::Filters::Snow";
    expectHintsHeadedByCaptions(*app,
                                {{panel, "Effect Turn", "EffectTurn_HINT"},
                                 {panel, "Random Wave Length (Size)", "SnowWaveLen(Size)_HINT"},
                                 {panel, "Snowflake Density", "SnowDensity_HINT"},
                                 {panel, "Small Snowflake Opacity", "SnowSmallOpacity_HINT"},
                                 {panel, "Middle Snowflake Opacity", "SnowMiddleOpacity_HINT"},
                                 {panel, "Large Snowflake Opacity", "SnowLargeOpacity_HINT"},
                                 {panel, "Angle Noise", "SnowAngleNoise_HINT"},
                                 {panel, "Random Seed", "SnowRandomSeed_HINT"},
                                 {panel, "Foggy && Fog", "FoggyAndFogBox_HINT"},
                                 {panel, "foggy_background_opacity", "FoggyBackOpacity_HINT"},
                                 {panel, "fog_foreground_opacity", "FogForeOpacity_HINT"},
                                 {panel, "fog_foreground_density", "FogForeDensity_HINT"},
                                 {panel, "Desaturation", "ColorizeDesatur_HINT"},
                                 {panel, "cold_color_opacity", "ColorizeColdOpacity_HINT"},
                                 {panel, "orig_color_opacity", "ColorizeOrigOpacity_HINT"},
                                 {tools, "Shield Marker", "Shield Marker status tip"},
                                 {tools, "Scatter Tool", "Scatter Tool status tip"},
                                 {panel, "Color", "ToolBaseColor_HINT"},
                                 {panel, "Size", "ToolBaseSize_HINT"},
                                 {panel, "Rotation", "ToolBaseRotate_HINT"},
                                 {panel, "As Ice", "ToolIceGroup_HINT"},
                                 {panel, "Skeleton Icing", "ToolSkeletonIcing_HINT"},
                                 {panel, "Smoothing", "Smoothing_ToolIce_HINT"},
                                 {panel, "Randomize", "ToolStructRandomize_HINT"},
                                 {panel, "Branch Shift", "ToolBranchShift_HINT"},
                                 {panel, "Edge", "ToolEdgeCheck_HINT"},
                                 {panel, "Twig", "ToolTwigCheck_HINT"},
                                 {panel, "Twig Length", "ToolTwigLength_HINT"},
                                 {panel, "Branch Count", "ToolBranchCount_HINT"},
                                 {panel, "Tool Reset", "ToolStructReset_HINT"},
                                 {panel, "Color Deviation", "ToolColorDeviate_HINT"},
                                 {panel, "Size Deviation", "ToolSizeDeviate_HINT"},
                                 {panel, "Rotate Deviation", "ToolRotateDeviate_HINT"},
                                 {panel, "Random Z-Projection", "Random Z-Projection_HINT"},
                                 {panel, "Random Blur", "Random Blur_HINT"},
                                 {panel, "Opacity Variation", "Opacity Variation_HINT"}},
                                {{panel, "Snow_HINT"}, {panel, "Snow"}, {panel, "Scatter Tool"}, {panel, "Option"},
                                 {panel, "Twig Length"}, {panel, "Random Z-Projection"},
                                 {"DocumentFilters", "No shield strokes for saving"}});
    app->switchLanguage(QStringLiteral("en"));
    const std::pair<const char*, const char*> english[] = {
        {"Effect Turn", "Apply Effect"},           {"Random Wave Length (Size)", "Size"},
        {"Middle Snowflake Opacity", "Medium Snowflakes"}, {"Foggy && Fog", "Fog"},
        {"foggy_background_opacity", "Lighten"},   {"Addons", "Extra"},
        {"Colorize", "Colorizing"},                {"orig_color_opacity", "Reveal Original Colors"},
        {"Scatter Tool", "Snow Brush"},           {"Option", "Snowflakes"},
        {"Twig", "Sidebranches"},                  {"Random Z-Projection", "Tilt Variations"},
        {"Tool Reset", "Tool Options Reset"},
        {"ToolBranchShift_HINT",
         "<font color=\"#18115A\"><b>Shift from Center</b></font><br><br>How far from the center the side "
         "branches start."},
    };
    for (const auto& e : english)
        EXPECT_EQ(QCoreApplication::translate(panel, e.first), QString::fromUtf8(e.second)) << e.first;
    EXPECT_EQ(QCoreApplication::translate(tools, "Shield Marker"), QStringLiteral("Exclusion Tool"));
    EXPECT_EQ(QCoreApplication::translate(tools, "Marker eraser"), QStringLiteral("Eraser"));
    EXPECT_EQ(QCoreApplication::translate("DocumentFilters", "No shield strokes for saving"),
              QStringLiteral("No exclusion strokes to save"));
    app->switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate(panel, "Snow"), QStringLiteral("Schnee"));
}

// The water's panel and horizon tool: every language heads each hint with
// the caption it explains and has its own words for the hints, the tool
// and the effect's description.
TEST_F(RegisteredApp, EveryLanguageHeadsTheWaterHintsWithItsCaptions)
{
    const char panel[] = "Water";
    const char tool[] = "Zelto::Document::Filters::Water";
    expectHintsHeadedByCaptions(*app,
                                {{panel, "Density", "DENSITY_PARAM_HINT"},
                                 {panel, "Height", "HEIGHT_PARAM_HINT"},
                                 {panel, "Length", "LENGTH_PARAM_HINT"},
                                 {panel, "Direction", "DIRECTION_PARAM_HINT"},
                                 {panel, "Dispersal", "DISPERSAL_PARAM_HINT"},
                                 {panel, "Depth", "DEPTH_PARAM_HINT"},
                                 {panel, "Microwaves", "MICROWAVES_PARAM_HINT"},
                                 {panel, "Brightness", "BRIGHTNESS_PARAM_HINT"},
                                 {panel, "Vertical Shift", "VERTICAL_SHIFT_PARAM_HINT"},
                                 {panel, "Horizontal Shift", "HORIZONTAL_SHIFT_PARAM_HINT"},
                                 {panel, "Color", "WATER_COLOR_PARAM_HINT"},
                                 {panel, "Color", "GLARE_COLOR_PARAM_HINT"},
                                 {tool, "Horizon tool", "Horizon tool status tip"}},
                                {{panel, "Water_HINT"}, {panel, "Waves"}, {panel, "Glare"}, {tool, "Horizon tool"}});
    app->switchLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate(panel, "Microwaves"), QStringLiteral("Microwaves"));
    EXPECT_EQ(QCoreApplication::translate(tool, "Horizon tool"), QStringLiteral("Horizon tool"));
    app->switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate(panel, "Density"), QStringLiteral("Dichte"));
}
