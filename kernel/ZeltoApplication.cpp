#include "kernel/ZeltoApplication.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "kernel/Logger.h"
#include "kernel/ProductInfo.h"
#include "platform/Locale.h"

namespace {

int g_argc = 0;

ZeltoApplication::DialogRunner& dialogRunner()
{
    static ZeltoApplication::DialogRunner runner;
    return runner;
}

ZeltoApplication::ResourceHook g_registerBundles = nullptr;
ZeltoApplication::ResourceHook g_unregisterBundles = nullptr;

int runDialog(QMessageBox& box)
{
    const ZeltoApplication::DialogRunner& runner = dialogRunner();
    return runner ? runner(box) : box.exec();
}

struct LanguageRow
{
    const char* code;
    const char* name;
    // The locale names of Qt's own catalogues for the language, best first,
    // blank-separated.
    const char* qtLocales;
};

// The languages the chooser offers, in its order.
const LanguageRow kLanguages[] = {
    {"en", "English", "en"},       {"de", "Deutsch", "de"},   {"fr", "Français", "fr"},
    {"es", "Español", "es"},       {"it", "Italiano", "it"},  {"pt", "Português", "pt_PT pt_BR"},
    {"jp", "日本語", "ja"},         {"cn", "简体中文", "zh_CN"}, {"ru", "Русский", "ru"},
};

// Qt's catalogues for a language code, in the order tried: the one named
// after the code, then under each locale name that of Qt's base module
// (which holds the texts of its dialogs), then the older whole ones. The
// system's Qt installs them under locale names ("ja", not "jp"), and its
// set of all modules loads only when every module's catalogue is there.
QStringList qtCatalogueNames(const QString& code)
{
    QStringList locales;
    for (const LanguageRow& row : kLanguages)
        if (code == QLatin1String(row.code))
            locales = QString::fromLatin1(row.qtLocales).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList names{QStringLiteral("qt_") + code + QStringLiteral(".qm")};
    for (const char* module : {"qtbase_", "qt_"})
        for (const QString& locale : locales)
            names << QLatin1String(module) + locale + QStringLiteral(".qm");
    names.removeDuplicates();
    return names;
}

QString productStem()
{
    return QString::fromUtf8(ProductInfo::name()).toLower().replace(' ', '_');
}

void trace(const char* text)
{
    qCDebug(kernelLogCategory, "%s\n", text);
}

} // namespace

// ---------------------------------------------------------------- language code

QString languageCodeFromLocaleName(const char* name)
{
    if (!name || std::strlen(name) < 5)
        return QString();
    const auto c = [name](int i) { return static_cast<unsigned char>(name[i]); };
    if (std::islower(c(0)) && std::islower(c(1)) && name[2] == '_' && std::isupper(c(3)) && std::isupper(c(4)))
        return QString::fromLatin1(name, 2);
    return QString();
}

const char* systemLanguageCode()
{
    static char buffer[3];
    buffer[0] = 'e';
    buffer[1] = 'n';
    buffer[2] = '\0';
    const std::vector<std::string> langs = Platform::preferredLanguages();
    if (!langs.empty()) {
        const QString code = languageCodeFromLocaleName(langs.front().c_str());
        if (!code.isEmpty()) {
            buffer[0] = char(code.at(0).toLatin1());
            buffer[1] = char(code.at(1).toLatin1());
        }
    }
    return buffer;
}

// ---------------------------------------------------------------- construction

ZeltoApplication::ZeltoApplication()
    : QApplication(g_argc, nullptr)
    , m_store(QSettings::UserScope, QString::fromLatin1(ProductInfo::organizationName()),
              QString::fromUtf8(ProductInfo::name()))
{
    qRegisterMetaType<QMessageBox::StandardButtons>("QMessageBox::StandardButtons");
    qRegisterMetaType<QMessageBox::Icon>("QMessageBox::Icon");
    qRegisterMetaType<int*>("int*");

    trace("ZeltoApplication ctor");
    trace("ZeltoApplication ctor: init logger");
    initLogger();
    trace("ZeltoApplication ctor: logger done");
    if (!m_store.readError().isEmpty())
        qCCritical(kernelLogCategory).noquote() << "Settings not read:" << m_store.readError();

    trace("ZeltoApplication ctor: init qrc");
    if (g_registerBundles)
        g_registerBundles();
    trace("ZeltoApplication ctor: qrc done");

    trace("ZeltoApplication ctor: init translations");
    // Installed first, asked last.
    QCoreApplication::installTranslator(&m_libraryFallback);
    QCoreApplication::installTranslator(&m_productFallback);
    QCoreApplication::installTranslator(&m_qtTranslator);
    QCoreApplication::installTranslator(&m_libraryTranslator);
    QCoreApplication::installTranslator(&m_productTranslator);
    trace("ZeltoApplication ctor: translations done");

    trace("ZeltoApplication ctor: set lang");
    loadLanguageSettings();
    QString lang = m_store.value(QStringLiteral("LangNo")).toString();
    if (lang.isEmpty())
        lang = QString::fromLatin1(systemLanguageCode());
    switchLanguage(lang.toLower());
    trace("ZeltoApplication ctor: lang done");

    setOrganizationName(QString::fromLatin1(ProductInfo::organizationName()));
    setOrganizationDomain(QString::fromLatin1(ProductInfo::organizationDomain()));
    setApplicationName(QString::fromUtf8(ProductInfo::name()));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    m_icon = buildApplicationIcon();
    QApplication::setWindowIcon(m_icon);
    trace("ZeltoApplication ctor: icon done");

    m_noInternet = m_store.value(QStringLiteral("NoInternet"), false).toBool();
    trace("ZeltoApplication ctor: params done");

    trace("ZeltoApplication ctor: async ssl");
    connect(&m_sslWatcher, &QFutureWatcher<void>::finished, this, &ZeltoApplication::OnNetInit,
            Qt::QueuedConnection);
    if (!m_noInternet)
        m_sslWatcher.setFuture(QtConcurrent::run(&ZeltoApplication::warmUpSsl));
    connect(&m_network, &QNetworkAccessManager::sslErrors, this, &ZeltoApplication::onSslErrors,
            Qt::DirectConnection);
    trace("ZeltoApplication ctor: done");
}

ZeltoApplication::~ZeltoApplication()
{
    trace("ZeltoApplication dtor.0");
    QCoreApplication::removeTranslator(&m_productTranslator);
    QCoreApplication::removeTranslator(&m_libraryTranslator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::removeTranslator(&m_productFallback);
    QCoreApplication::removeTranslator(&m_libraryFallback);
    Zelto::syncSettings(&m_store);
    if (g_unregisterBundles)
        g_unregisterBundles();
    // The warm-up touches no member, but its watcher must not report to a
    // half-destroyed object.
    m_sslWatcher.disconnect();
    m_sslWatcher.waitForFinished();
    trace("ZeltoApplication dtor.+");
}

ZeltoApplication* ZeltoApplication::instance()
{
    return qobject_cast<ZeltoApplication*>(QCoreApplication::instance());
}

Zelto::SettingsGroupRW ZeltoApplication::settings(const QString& group)
{
    return Zelto::SettingsGroupRW(&m_store, group);
}

void ZeltoApplication::setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

void ZeltoApplication::setResourceHooks(ResourceHook registerBundles, ResourceHook unregisterBundles)
{
    g_registerBundles = registerBundles;
    g_unregisterBundles = unregisterBundles;
}

// ---------------------------------------------------------------- languages

void ZeltoApplication::loadLanguageSettings()
{
    const QSettings system(QSettings::SystemScope, QString::fromLatin1(ProductInfo::organizationName()),
                           QString::fromUtf8(ProductInfo::name()));
    m_forcedLanguage = system.value(QStringLiteral("ForceLang")).toString().toLower();
    if (!m_forcedLanguage.isEmpty()) {
        m_languageList = m_forcedLanguage;
        return;
    }
    QFile file(QStringLiteral(":/translate/Translations/lang.txt"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QByteArray data = file.readAll();
    if (data.isEmpty())
        return;
    const int nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    const QString list = QString::fromLatin1(data);
    if (!list.isEmpty())
        m_languageList = list;
}

bool ZeltoApplication::listHasLanguage(const QString& list, const QString& code)
{
    if (code.isEmpty())
        return false;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return list.split(blanks, Qt::SkipEmptyParts).contains(code);
}

QString ZeltoApplication::resolveLanguageCode(const QString& requested)
{
    static const char* const kByDigit[] = {"en", "de", "fr", "es", "ru", "it", "pt", "jp", "en", "en"};
    QString code = requested.toLower();
    if (code.size() == 1 && code.at(0) >= '0' && code.at(0) <= '9')
        code = QString::fromLatin1(kByDigit[code.at(0).unicode() - '0']);
    else if (code == QLatin1String("sp"))
        code = QStringLiteral("es");
    return code;
}

void ZeltoApplication::loadTranslator(QTranslator& translator, const QString& file, const QString& folder,
                                      bool quietForEnglish, const QString& code)
{
    const bool ok = translator.load(file, folder);
    if (ok || (quietForEnglish && code == QLatin1String("en")))
        qCDebug(kernelLogCategory).noquote() << "Loaded translation: " + file;
    else
        qCWarning(kernelLogCategory).noquote() << "Error loading translation: " + file;
}

void ZeltoApplication::switchLanguage(const QString& requested)
{
    if (requested == m_language)
        return;
    QString code = m_forcedLanguage.isEmpty() ? resolveLanguageCode(requested) : m_forcedLanguage;
    // Whole codes only: "e" or "de fr" must not pass for a code of the list.
    if (!listHasLanguage(m_languageList, code))
        code = QStringLiteral("en");

    const QString translations = QStringLiteral(":/translate/Translations");
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QStringList qtNames = qtCatalogueNames(code);
    const auto qtName = std::find_if(qtNames.begin(), qtNames.end(),
                                     [&](const QString& name) { return m_qtTranslator.load(name, qtFolder); });
    if (qtName != qtNames.end())
        qCDebug(kernelLogCategory).noquote() << "Loaded translation: " + *qtName;
    else // reported under the name of the code
        loadTranslator(m_qtTranslator, qtNames.front(), qtFolder, true, code);
    loadTranslator(m_libraryTranslator, "zeltolib_" + code + ".qm", translations, false, code);
    loadTranslator(m_productTranslator, productStem() + '_' + code + ".qm", translations, false, code);
    // Loaded quietly: the English files are reported when English is chosen.
    if (m_libraryFallback.isEmpty())
        m_libraryFallback.load(QStringLiteral("zeltolib_en.qm"), translations);
    if (m_productFallback.isEmpty())
        m_productFallback.load(productStem() + "_en.qm", translations);

    m_store.setValue(QStringLiteral("LangNo"), code);
    m_language = code;
    emit languageChanged(code);
}

void ZeltoApplication::fillLanguageCombo(QComboBox* combo) const
{
    combo->clear();
    combo->setIconSize(QSize(0, 0));
    for (const LanguageRow& row : kLanguages) {
        const QString code = QString::fromLatin1(row.code);
        if (listHasLanguage(m_languageList, code))
            combo->addItem(QIcon(), QString::fromUtf8(row.name), code);
    }
    const int index = combo->findData(m_language, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
    combo->setEnabled(m_forcedLanguage.isEmpty());
}

// ---------------------------------------------------------------- icon, scale, quit

QIcon ZeltoApplication::buildApplicationIcon(const QString& folder)
{
    const QString name = QString::fromUtf8(ProductInfo::name()).remove(' ');
    QIcon icon;
    QDirIterator it(folder, {QStringLiteral("*_*x*.png")}, QDir::NoFilter);
    while (it.hasNext()) {
        const QString path = it.next();
        const int u = path.indexOf('_');
        const int slash = path.lastIndexOf('/', u);
        if (u < 0 || path.mid(slash + 1, u - slash - 1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString size = path.mid(u + 1, path.size() - u - 1 - 4);
        const int x = size.indexOf('x');
        bool okW = false, okH = false;
        const int w = size.left(x).toInt(&okW);
        const int h = size.mid(x + 1).toInt(&okH);
        if (x >= 0 && okW && okH && w == h)
            icon.addFile(path, QSize(w, w), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

void ZeltoApplication::setStyleScale(double scale)
{
    if (scale == m_styleScale)
        return;
    m_styleScale = scale;
    emit styleScaleChanged(scale);
}

void ZeltoApplication::quit()
{
    emit quitting();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------- network

void ZeltoApplication::warmUpSsl()
{
    trace("ZeltoApplication ctor: ssl init");
    const QSslConfiguration config = QNetworkRequest(QUrl()).sslConfiguration();
    Q_UNUSED(config);
    trace("ZeltoApplication ctor: ssl done");
}

void ZeltoApplication::OnNetInit()
{
    m_networkReady = true;
    emit networkReady();
}

void ZeltoApplication::onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (errors.isEmpty())
        return;
    const QSslError& e = errors.first();
    qCWarning(kernelLogCategory) << "SSL error:" << int(e.error()) << e.errorString() << "on URL"
                                 << (reply ? reply->request().url() : QUrl());
    // Nothing is ignored: the request fails.
}

// ---------------------------------------------------------------- dialogs

void ZeltoApplication::show_dialog(const QString& title, const QString& msg, QMessageBox::StandardButtons buttons,
                                   QMessageBox::Icon ico, int* pRes)
{
    if (QThread::currentThread() == thread()) {
        QMessageBox box(ico, title, msg, buttons, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        const int result = runDialog(box);
        if (pRes)
            *pRes = result;
        return;
    }
    QMetaObject::invokeMethod(this, "show_dialog", Qt::BlockingQueuedConnection, Q_ARG(QString, title),
                              Q_ARG(QString, msg), Q_ARG(QMessageBox::StandardButtons, buttons),
                              Q_ARG(QMessageBox::Icon, ico), Q_ARG(int*, pRes));
}

void ZeltoApplication::showPluginInstallMessage(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("PluginErrorMessage", "Installation"),
                    QCoreApplication::translate("PluginErrorMessage",
                                                "Please drag this file into the Plugins folder of Photoshop or Photoshop Elements."),
                    QMessageBox::Ok);
    runDialog(box);
}
