#pragma once

#include <QApplication>
#include <QFutureWatcher>
#include <QIcon>
#include <QList>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSslError>
#include <QTranslator>

#include <functional>

#include "kernel/FileSettings.h"
#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"

class QComboBox;
class QNetworkReply;

// The language code of the system: the first two letters of the first
// preferred language when it reads like "de_DE", else "en".
const char* systemLanguageCode();
// The same test on one locale name; null when the name does not qualify.
QString languageCodeFromLocaleName(const char* localeName);

// The process's Qt application object: settings, user-interface language,
// UI scale, application icon, the shared network manager and a message box
// that any thread may show.
class ZeltoApplication : public QApplication
{
    Q_OBJECT
public:
    // Runs a message box and returns the button pressed; tests replace the
    // default (QMessageBox::exec) so no box ever waits for a person.
    using DialogRunner = std::function<int(QMessageBox&)>;
    // Registers and unregisters the resource bundles of the shared widget
    // library; set by the executable, which links them.
    using ResourceHook = void (*)();

    ZeltoApplication();
    ~ZeltoApplication() override;

    static ZeltoApplication* instance();

    // A writable group over the application settings; "" gives the root.
    Zelto::SettingsGroupRW settings(const QString& group = QString());
    Zelto::ISettings* settingsStore() { return &m_store; }

    QString language() const { return m_language; }
    QString languageList() const { return m_languageList; }
    QString forcedLanguage() const { return m_forcedLanguage; }
    double styleScale() const { return m_styleScale; }
    void emitStyleChanged() { emit styleChanged(); }
    QIcon applicationIcon() const { return m_icon; }
    QNetworkAccessManager* networkManager() { return &m_network; }
    bool isNetworkReady() const { return m_networkReady; }
    bool noInternet() const { return m_noInternet; }
    // The "NoInternet" setting is read once at start; tests switch it here.
    void setNoInternet(bool on) { m_noInternet = on; }

    void fillLanguageCombo(QComboBox* combo) const;

    // A requested code after the digit and "sp" aliases, lower-cased.
    static QString resolveLanguageCode(const QString& code);
    // Whether `code` is one of the space-separated codes of `list`.
    static bool listHasLanguage(const QString& list, const QString& code);
    // The application icon from the files "<name>_<n>x<n>.png" of a folder.
    static QIcon buildApplicationIcon(const QString& folder = QStringLiteral(":/appicon/Resources"));

    static void showPluginInstallMessage(int argc, char** argv);
    static void setDialogRunner(DialogRunner runner);
    static void setResourceHooks(ResourceHook registerBundles, ResourceHook unregisterBundles);

signals:
    void languageChanged(const QString& code);
    void styleScaleChanged(double scale);
    void styleChanged();
    void quitting();
    void networkReady();

public slots:
    void switchLanguage(const QString& requested);
    void setStyleScale(double scale);
    void quit();
    void show_dialog(const QString& title, const QString& msg,
                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                     QMessageBox::Icon ico = QMessageBox::NoIcon, int* pRes = nullptr);
    void translateUi() {}

private slots:
    void OnNetInit();
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    void loadLanguageSettings();
    void loadTranslator(QTranslator& translator, const QString& file, const QString& folder,
                        bool quietForEnglish, const QString& code);
    static void warmUpSsl();

    QString m_languageList = QStringLiteral("en de fr es ru it pt jp");
    QString m_forcedLanguage;
    QTranslator m_productTranslator;
    QTranslator m_libraryTranslator;
    QTranslator m_qtTranslator;
    // The English catalogues beneath the chosen language's, so that a text
    // another catalogue leaves out reads in English rather than as its key.
    QTranslator m_libraryFallback;
    QTranslator m_productFallback;
    Zelto::FileSettings m_store;
    QString m_language;
    QIcon m_icon;
    double m_styleScale = 1.0;
    bool m_networkReady = false;
    QFutureWatcher<void> m_sslWatcher;
    QNetworkAccessManager m_network;
    bool m_noInternet = false;
};
