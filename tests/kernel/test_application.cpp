#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSslError>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

#include "QtPrinters.h"
#include "TempHome.h"
#include "kernel/Locations.h"
#include "kernel/ZeltoApplication.h"
#include "support/Waits.h"

namespace {

// lib.kernel warnings and debug lines reach the log file the tests read.
const bool kRules = (setenv("ZELTO_LOG_RULES", "lib.kernel=debug", 1), true);

QString systemSettingsFolder() { return TestSupport::TempHome::path() + "/system-settings"; }

void setForcedLanguage(const QString& value)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemSettingsFolder());
    QSettings system(QSettings::SystemScope, "ZELTO", "Verdaline");
    if (value.isEmpty())
        system.remove("ForceLang");
    else
        system.setValue("ForceLang", value);
    system.sync();
}

QByteArray logText()
{
    QFile f(joinPath(Locations::dirs(Locations::Log).value(0), "ZELTO.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace

class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setForcedLanguage(QString());
        QSettings user(QSettings::UserScope, "ZELTO", "Verdaline");
        user.clear();
        user.setValue("NoInternet", true);
        user.sync();
    }
    void TearDown() override { app.reset(); }

    void start() { app = std::make_unique<ZeltoApplication>(); }

    std::unique_ptr<ZeltoApplication> app;
};

TEST(Language, CodeFromLocaleName)
{
    struct Case { const char* name; const char* code; };
    const Case cases[] = {
        {"de_DE", "de"}, {"de_DE.UTF-8", "de"}, {"fr_CA@euro", "fr"},
        {"de-DE", ""}, {"de", ""}, {"DE_de", ""}, {"de_De", ""}, {"C", ""}, {"", ""}, {nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageCodeFromLocaleName(c.name), QString(c.code)) << (c.name ? c.name : "null");
}

TEST(Language, SystemCodeFromTheEnvironment)
{
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_STREQ(systemLanguageCode(), "de");
    setenv("LANGUAGE", "fr_FR:de_DE", 1);
    EXPECT_STREQ(systemLanguageCode(), "fr");
    setenv("LANGUAGE", "de:fr_FR", 1);
    EXPECT_STREQ(systemLanguageCode(), "en");
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "C", 1);
    EXPECT_STREQ(systemLanguageCode(), "en");
}

TEST(Language, WholeCodesOfTheList)
{
    const QString list = "en de fr es ru it pt jp";
    for (const char* code : {"en", "de", "jp"})
        EXPECT_TRUE(ZeltoApplication::listHasLanguage(list, code)) << code;
    for (const char* code : {"e", "n", "n d", "de fr", "", " ", "EN", "enx"})
        EXPECT_FALSE(ZeltoApplication::listHasLanguage(list, code)) << code;
    EXPECT_TRUE(ZeltoApplication::listHasLanguage("en\tde\n", "de"));
}

TEST_F(AppTest, StartsInTheSystemLanguageWhenNothingIsStored)
{
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    start();
    EXPECT_EQ(app->language(), "de");
    EXPECT_EQ(ZeltoApplication::instance(), app.get());
    EXPECT_EQ(app->organizationName(), "ZELTO");
    EXPECT_EQ(app->applicationName(), "Verdaline");
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    app.reset();

    setenv("LC_ALL", "de-DE", 1);
    QSettings("ZELTO", "Verdaline").remove("LangNo");
    start();
    EXPECT_EQ(app->language(), "en");
    unsetenv("LC_ALL");
}

TEST_F(AppTest, SwitchLanguageResolvesAndStoresCodes)
{
    QSettings("ZELTO", "Verdaline").setValue("LangNo", "fr");
    start();
    EXPECT_EQ(app->language(), "fr");
    QStringList emitted;
    QObject::connect(app.get(), &ZeltoApplication::languageChanged, [&](const QString& c) { emitted << c; });

    struct Case { const char* requested; const char* code; };
    const Case cases[] = {
        {"3", "es"}, {"sp", "es"}, {"xx", "en"}, {"e", "en"}, {"de fr", "en"}, {"7", "jp"},
        {"0", "en"}, {"9", "en"}, {"DE", "de"}, {"RU", "ru"}, {"cn", "en"},
    };
    for (const Case& c : cases) {
        emitted.clear();
        app->switchLanguage(c.requested);
        EXPECT_EQ(app->language(), QString(c.code)) << c.requested;
        EXPECT_EQ(emitted, QStringList{c.code}) << c.requested;
        EXPECT_EQ(app->settings().value("LangNo").toString(), QString(c.code)) << c.requested;
    }
    // The early return compares the text exactly as requested.
    app->switchLanguage("de");
    emitted.clear();
    app->switchLanguage("de");
    EXPECT_TRUE(emitted.isEmpty());
    app->switchLanguage("DE");
    EXPECT_EQ(emitted, QStringList{"de"});

    const QByteArray log = logText();
    EXPECT_TRUE(log.contains("Error loading translation: zeltolib_de.qm")) << log.constData();
    EXPECT_TRUE(log.contains("Error loading translation: verdaline_de.qm"));
    EXPECT_TRUE(log.contains("Loaded translation: qt_en.qm"));
    EXPECT_TRUE(log.contains("ZeltoApplication ctor: done"));
}

TEST_F(AppTest, ForcedLanguageOverridesEveryRequest)
{
    setForcedLanguage("RU");
    start();
    EXPECT_EQ(app->forcedLanguage(), "ru");
    EXPECT_EQ(app->languageList(), "ru");
    EXPECT_EQ(app->language(), "ru");
    app->switchLanguage("de");
    EXPECT_EQ(app->language(), "ru");
    EXPECT_EQ(app->settings().value("LangNo").toString(), "ru");
    QComboBox combo;
    app->fillLanguageCombo(&combo);
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), QString::fromUtf8("Русский"));
    EXPECT_FALSE(combo.isEnabled());
}

// Qt's own dialogs speak the chosen language: the file dialog of the
// exports and imports (Qt's, not the desktop's) in German, and in each
// language whose catalogue the system's Qt keeps under a locale name other
// than the code.
TEST_F(AppTest, QtsOwnFileDialogSpeaksTheChosenLanguage)
{
    start();
    const auto textsShown = [&](const char* code) {
        app->switchLanguage(code);
        QFileDialog dialog(nullptr, QStringLiteral("Export"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!buttons || !lookIn || !fileName || !nameEdit) {
            ADD_FAILURE() << code << ": not Qt's own file dialog";
            return QStringList();
        }
        QTest::keyClicks(nameEdit, QStringLiteral("presets"));
        const QStringList texts{lookIn->text(), fileName->text(), buttons->button(QDialogButtonBox::Save)->text(),
                                buttons->button(QDialogButtonBox::Cancel)->text()};
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << code;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << code;
        return texts;
    };
    const QStringList english = textsShown("en");
    EXPECT_EQ(english, (QStringList{"Look in:", "File &name:", "&Save", "Cancel"}));
    EXPECT_EQ(textsShown("de"), (QStringList{"Suchen in:", "Datei&name:", "S&peichern", "Abbrechen"}));
    for (const char* code : {"jp", "pt"}) {
        const QStringList texts = textsShown(code);
        ASSERT_EQ(texts.size(), english.size()) << code;
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_NE(texts[i], english[i]) << code;
    }
    EXPECT_TRUE(logText().contains("Loaded translation: qtbase_ja.qm"));
}

TEST_F(AppTest, LanguageComboOffersTheBuiltInList)
{
    QSettings("ZELTO", "Verdaline").setValue("LangNo", "pt");
    start();
    QComboBox combo;
    combo.addItem("stale");
    app->fillLanguageCombo(&combo);
    QStringList codes;
    for (int i = 0; i < combo.count(); ++i)
        codes << combo.itemData(i).toString();
    EXPECT_EQ(codes, (QStringList{"en", "de", "fr", "es", "it", "pt", "jp", "ru"}));
    EXPECT_EQ(combo.currentData().toString(), "pt");
    EXPECT_EQ(combo.iconSize(), QSize(0, 0));
    EXPECT_TRUE(combo.isEnabled());
}

TEST_F(AppTest, StyleScaleSignalsOnlyChanges)
{
    start();
    QList<double> scales;
    QObject::connect(app.get(), &ZeltoApplication::styleScaleChanged, [&](double s) { scales << s; });
    app->setStyleScale(1.0);
    EXPECT_TRUE(scales.isEmpty());
    app->setStyleScale(1.25);
    app->setStyleScale(1.25);
    EXPECT_EQ(scales, QList<double>{1.25});
    EXPECT_EQ(app->styleScale(), 1.25);
    int styleChanged = 0;
    QObject::connect(app.get(), &ZeltoApplication::styleChanged, [&] { ++styleChanged; });
    app->emitStyleChanged();
    EXPECT_EQ(styleChanged, 1);
}

TEST_F(AppTest, QuitAnnouncesItself)
{
    start();
    int quitting = 0;
    QObject::connect(app.get(), &ZeltoApplication::quitting, [&] { ++quitting; });
    QMetaObject::invokeMethod(app.get(), "quit", Qt::QueuedConnection);
    EXPECT_EQ(app->exec(), 0);
    EXPECT_EQ(quitting, 1);
}

TEST_F(AppTest, NoInternetSkipsTheNetworkWarmUp)
{
    start();
    EXPECT_TRUE(app->noInternet());
    bool ready = false;
    QObject::connect(app.get(), &ZeltoApplication::networkReady, [&] { ready = true; });
    waitFor([&] { return ready; }, 300);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(app->isNetworkReady());
}

TEST_F(AppTest, NetworkBecomesReadyAfterTheWarmUp)
{
    QSettings("ZELTO", "Verdaline").setValue("NoInternet", false);
    start();
    EXPECT_FALSE(app->noInternet());
    EXPECT_TRUE(waitFor([&] { return app->isNetworkReady(); }, Zelto::Test::kHangLimitMs));
    EXPECT_NE(app->networkManager(), nullptr);
}

TEST_F(AppTest, SslErrorsAreReportedAndNotIgnored)
{
    start();
    const QList<QSslError> errors = {QSslError(QSslError::CertificateExpired), QSslError(QSslError::HostNameMismatch)};
    ASSERT_TRUE(QMetaObject::invokeMethod(app.get(), "onSslErrors", Qt::DirectConnection,
                                          Q_ARG(QNetworkReply*, nullptr), Q_ARG(QList<QSslError>, errors)));
    const QByteArray log = logText();
    const QByteArray expected = "SSL error: " + QByteArray::number(int(QSslError::CertificateExpired)) + " \""
                                + QSslError(QSslError::CertificateExpired).errorString().toUtf8() + "\" on URL";
    EXPECT_TRUE(log.contains(expected)) << log.constData();
    EXPECT_FALSE(log.contains(QSslError(QSslError::HostNameMismatch).errorString().toUtf8()));
}

TEST_F(AppTest, ShowDialogFromAWorkerWaitsForTheAnswer)
{
    start();
    std::atomic<bool> onGuiThread{false};
    QString seenTitle, seenText;
    ZeltoApplication::setDialogRunner([&](QMessageBox& box) {
        onGuiThread = QThread::currentThread() == app->thread();
        seenTitle = box.windowTitle();
        seenText = box.text();
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        return int(QMessageBox::Yes);
    });
    int result = 0;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        app->show_dialog("Title", "Text", QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, &result);
        done = true;
    });
    EXPECT_TRUE(waitFor([&] { return done.load(); }, Zelto::Test::kHangLimitMs));
    worker.join();
    EXPECT_TRUE(onGuiThread);
    EXPECT_EQ(result, int(QMessageBox::Yes));
    EXPECT_EQ(seenTitle, "Title");
    EXPECT_EQ(seenText, "Text");

    result = 0;
    app->show_dialog("Here", "On the GUI thread", QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, &result);
    EXPECT_EQ(result, int(QMessageBox::Yes));
    ZeltoApplication::setDialogRunner(nullptr);
}

TEST(AppStatic, InstallMessageWithoutAnApplication)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    ZeltoApplication::setDialogRunner([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        return int(QMessageBox::Ok);
    });
    char arg0[] = "verdaline";
    char* argv[] = {arg0, nullptr};
    ZeltoApplication::showPluginInstallMessage(1, argv);
    ZeltoApplication::setDialogRunner(nullptr);
    EXPECT_EQ(title, "Installation");
    EXPECT_EQ(text, "Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST_F(AppTest, ApplicationIconFromSizedFiles)
{
    start();
    const QString dir = TestSupport::TempHome::path() + "/icons";
    QDir().mkpath(dir);
    const struct { const char* file; int size; } files[] = {
        {"Verdaline_16x16.png", 16}, {"verdaline_32x32.png", 32}, {"Other_48x48.png", 48},
        {"Verdaline_20x30.png", 20}, {"Verdaline_ax64.png", 64}, {"Verdaline_128x128.png", 128},
    };
    for (const auto& f : files) {
        QImage img(f.size, f.size, QImage::Format_ARGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(dir + "/" + f.file));
    }
    const QIcon icon = ZeltoApplication::buildApplicationIcon(dir);
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {128, 128}}));
    EXPECT_TRUE(ZeltoApplication::buildApplicationIcon(dir + "/none").isNull());
}
