#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolButton>
#include <QTranslator>

#include <memory>

#include "QtPrinters.h"
#include "TempHome.h"
#include "kernel/ActionSet.h"
#include "kernel/Locations.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Services.h"

using Zelto::ActionSet;

namespace {

class ProductActions : public ActionSet
{
public:
    using ActionSet::ActionSet;
    void createMenus() override { createHelpMenu(); }
    int aboutShown = 0;

protected:
    void execAboutBox() override { ++aboutShown; }
};

// German texts for the menu context, without a translation file.
class GermanMenus : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        if (QByteArray(context) != "MacMenu")
            return QString();
        const QByteArray t(text);
        if (t == "&Help") return QStringLiteral("&Hilfe");
        if (t == "Apply") return QStringLiteral("Anwenden");
        if (t == "&Run") return QStringLiteral("&Ausführen");
        if (t == "&help...") return QStringLiteral("&Hilfe...");
        if (t == "ZELTO web-site") return QStringLiteral("ZELTO Webseite");
        if (t == "About ZELTO") return QStringLiteral("Über ZELTO");
        if (t == "Preferences...") return QStringLiteral("Einstellungen...");
        return QString();
    }
};

} // namespace

class ActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings user(QSettings::UserScope, "ZELTO", "Verdaline");
        user.clear();
        user.setValue("NoInternet", true);
        user.setValue("LangNo", "en");
        user.sync();
        app = std::make_unique<ZeltoApplication>();
        owner = std::make_unique<QWidget>();
        set = std::make_unique<ProductActions>(owner.get(), 1);
        set->createActions();
        Platform::setUrlOpener([this](const QUrl& u) { opened << u; });
    }
    void TearDown() override
    {
        Platform::setUrlOpener(nullptr);
        set.reset();
        owner.reset();
        app.reset();
    }

    std::unique_ptr<ZeltoApplication> app;
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<ProductActions> set;
    QList<QUrl> opened;
};

TEST_F(ActionsTest, HelpMenuAndActions)
{
    ASSERT_NE(set->helpMenu(), nullptr);
    EXPECT_EQ(set->helpMenu()->title(), "&Help");
    const QList<QAction*> items = set->helpMenu()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], set->preferencesEntry());
    EXPECT_EQ(items[0]->text(), "Preferences...");
    EXPECT_EQ(items[0]->menuRole(), QAction::PreferencesRole);
    EXPECT_TRUE(items[0]->shortcut().isEmpty());
    EXPECT_EQ(items[1], set->helpAction());
    EXPECT_EQ(items[2], set->siteAction());
    EXPECT_EQ(items[3], set->aboutAction());
    EXPECT_EQ(set->aboutAction()->menuRole(), QAction::AboutRole);

    EXPECT_TRUE(set->runAction()->isCheckable());
    EXPECT_EQ(set->runAction()->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_R));
    EXPECT_EQ(set->applyAction()->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(set->helpAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    for (QAction* a : {static_cast<QAction*>(set->applyAction()), static_cast<QAction*>(set->runAction()),
                       static_cast<QAction*>(set->helpAction()), static_cast<QAction*>(set->siteAction()),
                       static_cast<QAction*>(set->aboutAction()), static_cast<QAction*>(set->preferencesAction()),
                       set->preferencesEntry()})
        EXPECT_FALSE(a->isIconVisibleInMenu()) << a->text().toStdString();
    EXPECT_EQ(set->helpAction()->text(), "ZELTO Verdaline &help...");
    EXPECT_EQ(set->aboutAction()->text(), "About ZELTO Verdaline...");
    EXPECT_EQ(set->siteAction()->text(), "ZELTO web-site");
}

TEST_F(ActionsTest, LanguageChangeRetranslates)
{
    GermanMenus german;
    QCoreApplication::installTranslator(&german);
    app->switchLanguage("de");
    EXPECT_EQ(set->helpMenu()->title(), "&Hilfe");
    EXPECT_EQ(set->applyAction()->text(), "Anwenden");
    EXPECT_EQ(set->runAction()->text(), QString::fromUtf8("&Ausführen"));
    EXPECT_EQ(set->helpAction()->text(), "ZELTO Verdaline &Hilfe...");
    EXPECT_EQ(set->aboutAction()->text(), QString::fromUtf8("Über ZELTO Verdaline..."));
    EXPECT_EQ(set->preferencesAction()->text(), "Einstellungen...");
    EXPECT_EQ(set->preferencesEntry()->text(), "Preferences...");   // keeps its first text
    QCoreApplication::removeTranslator(&german);
}

TEST_F(ActionsTest, HelpOpensTheLocalPageOrTheOnlineOneOverHttps)
{
    app->switchLanguage("fr");
    set->helpAction()->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "https://www.zelto.com/fr/verdaline-tutorial/howwork/index.php");

    const QString helpDir = Locations::dirs(Locations::Help).value(0);
    ASSERT_TRUE(QDir().mkpath(helpDir));
    {
        QFile index(helpDir + "/index.html");
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    }
    set->showHelp();
    QDir(helpDir).removeRecursively();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[1].isLocalFile());
    EXPECT_EQ(opened[1].toLocalFile(), helpDir + "/index.html");

    set->siteAction()->trigger();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[2].toString(), "https://www.zelto.com?ref=8bf");
    for (const QUrl& u : opened)
        EXPECT_NE(u.scheme(), "http");
}

TEST_F(ActionsTest, OptionsAndAboutRespectSheetsAndDisabledPreferences)
{
    int preferences = 0;
    QObject::connect(set->preferencesAction(), &QAction::triggered, [&] { ++preferences; });
    set->preferencesEntry()->trigger();
    EXPECT_EQ(preferences, 1);
    set->preferencesAction()->setEnabled(false);
    set->optionsTriggered();
    EXPECT_EQ(preferences, 1);
    set->preferencesAction()->setEnabled(true);

    set->aboutAction()->trigger();
    EXPECT_EQ(set->aboutShown, 1);

    QWidget sheet(nullptr, Qt::Sheet);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_EQ(QApplication::activeWindow(), &sheet);
    set->optionsTriggered();
    set->showAbout();
    EXPECT_EQ(preferences, 1);
    EXPECT_EQ(set->aboutShown, 1);

    QWidget plain;
    plain.show();
    QApplication::setActiveWindow(&plain);
    set->optionsTriggered();
    EXPECT_EQ(preferences, 2);
}

TEST_F(ActionsTest, ToolButtonKeepsItsLook)
{
    QToolButton button;
    QPixmap pix(16, 16);
    pix.fill(Qt::blue);
    const QIcon icon(pix);
    button.setIcon(icon);
    button.setToolTip("Apply the effect");
    button.setStatusTip("Writes the result back");
    int applied = 0;
    set->bindToolButton(set->applyAction(), &button);
    EXPECT_EQ(button.defaultAction(), set->applyAction());
    EXPECT_EQ(button.toolTip(), "Apply the effect");
    EXPECT_EQ(button.statusTip(), "Writes the result back");
    EXPECT_EQ(button.icon().cacheKey(), set->applyAction()->icon().cacheKey());
    EXPECT_EQ(set->applyAction()->toolTip(), "Apply the effect");
    EXPECT_EQ(set->applyAction()->statusTip(), "Writes the result back");
    EXPECT_FALSE(set->applyAction()->icon().isNull());

    QToolButton runButton;
    runButton.setToolTip("Run");
    set->connectTriggered(set->runAction(), &runButton, app.get(), SLOT(translateUi()));
    QObject::connect(set->runAction(), &QAction::triggered, [&] { ++applied; });
    runButton.click();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(runButton.defaultAction(), set->runAction());
}
