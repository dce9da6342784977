// The product texts: command tooltips and hint keys, the help page and news
// feed addresses in the interface language, and the menu-bar action set.

#include "WindowTestSupport.h"

#include "kernel/ProductInfo.h"
#include "window/CommandTexts.h"
#include "filters/files/EffectTable.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

using namespace Zelto::Window;
using namespace Zelto::Document::Filters;

namespace {

struct LanguageScope {
    explicit LanguageScope(const QString& code)
        : old(WindowTest::app()->language())
    {
        WindowTest::app()->switchLanguage(code);
    }
    ~LanguageScope() { WindowTest::app()->switchLanguage(old); }
    QString old;
};

} // namespace

TEST(CommandTexts, ButtonsTakeTooltipAndHintKey)
{
    struct Case {
        int command;
        const char* toolTip;
        const char* statusTip;
    };
    const Case cases[] = {
        {CmdLoadImage, "Load image from file", "LoadImage_HINT"},
        {CmdApply, "Apply the result to the image", "Apply_HINT"},
        {CmdPreferences, "Preferences", "BTN_OPTION_HINT"},
        {CmdRedo, "Redo", "BTN_REDO_HINT"},
        {CmdShare, "Share", "BTN_SHARE_HINT"},
        {CmdHomePage, "Verdaline home page...", ""},
        {CmdNone, "", ""},
        {20, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        QToolButton button;
        button.setText("text");
        button.setToolTip("old");
        button.setStatusTip("old");
        setCommonText(&button, c.command);
        EXPECT_TRUE(button.text().isEmpty()) << c.command;
        EXPECT_EQ(button.toolTip().toStdString(), c.toolTip) << c.command;
        EXPECT_EQ(button.statusTip().toStdString(), c.statusTip) << c.command;
    }
    setCommonText(nullptr, CmdRun); // left alone, no crash
}

TEST(CommandTexts, AddressesFollowTheInterfaceLanguage)
{
    EXPECT_EQ(helpPageName("Verdaline"), "verdaline");
    EXPECT_EQ(helpPageName("Foo Bar AI"), "foo-bar");
    EXPECT_EQ(helpPageName("Aim Ai Box"), "aim-ai-box") << "only a trailing -ai";

    LanguageScope german("de");
    const QUrl help(HelpPageUrl());
    EXPECT_EQ(help.scheme(), "https");
    EXPECT_EQ(help.path(), "/de/verdaline/index.php");
    EXPECT_TRUE(HelpPageUrl().endsWith("?utm_source=btn"));

    const QUrl feed(NewsFeedUrl());
    EXPECT_EQ(feed.scheme(), "https") << "the feed is never fetched in the clear";
    EXPECT_EQ(feed.path(), "/rss.php");
    EXPECT_EQ(feed.query(), "lang=de&appid=17&platform=mac");
}

TEST(CommandTexts, ProductConstantsAndEffectLookups)
{
    EXPECT_STREQ(ProductInfo::productName(), "Verdaline");
    EXPECT_STREQ(ProductInfo::versionString(), "12.6");
    EXPECT_STREQ(ProductInfo::fullVersionString(), "12.6.2116.25359 plugin (64bit)");
    EXPECT_TRUE(ProductInfo::isPlugin());

    EXPECT_STREQ(effectShortName(7), "Ice");
    EXPECT_EQ(effectShortName(12), nullptr);
    EXPECT_EQ(effectShortName(-1), nullptr);
    EXPECT_EQ(paramTableForEffect(-1), nullptr);
    struct Case {
        const char* name;
        int id;
    };
    const Case names[] = {{"Rain", 0},      {"Zelto::Document::Filters::Snow", 11},
                          {"Ice7", 7},      {"Ice", 7},
                          {"NightSky", 10}, {"rain", -1},
                          {"", -1},         {"Filters::Rain", -1}};
    for (const Case& c : names)
        EXPECT_EQ(effectIdByName(c.name), c.id) << c.name;
    EXPECT_EQ(keyToText(keyFromText("aRw1")), "aRw1");
    EXPECT_EQ(keyFromText("aRw1"), 1632794417u);
    EXPECT_EQ(keyFromText("aRw"), 0u);
}

TEST(CommandTexts, PlugInActionSetHasNoFileMenu)
{
    QWidget window;
    VerdalineActionSet set(&window, 1);
    set.createActions();
    ASSERT_NE(set.newAction(), nullptr);
    EXPECT_EQ(set.newAction()->text(), "&New...");
    EXPECT_EQ(set.newAction()->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(set.fileMenu(), nullptr);
    ASSERT_NE(set.helpMenu(), nullptr);
    EXPECT_FALSE(set.helpMenu()->actions().contains(set.newAction()));
    EXPECT_EQ(set.runAction()->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_R));
    set.retranslate();
    EXPECT_EQ(set.newAction()->text(), "&New...");
}
