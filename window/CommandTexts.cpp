#include "CommandTexts.h"

#include "RPC/PluginEntry.h"
#include "kernel/ProductInfo.h"
#include "kernel/ZeltoApplication.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

namespace Zelto {
namespace Window {

namespace {

struct CommandText {
    const char* toolTip;
    const char* statusTip;
};

const CommandText kCommands[CommonCommandCount] = {
    {"", ""},
    {QT_TRANSLATE_NOOP("CommonText", "Load image from file"), "LoadImage_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Save result image into file"), "SaveImage_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Print result image on printer"), "Print_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Help"), "Help_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "About the program"), "Info_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Apply the result to the image"), "Apply_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Preferences"), "BTN_OPTION_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Run"), "Run_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Cancel the result"), "Cancel_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Undo"), "BTN_UNDO_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Redo"), "BTN_REDO_HINT"},
    {nullptr, nullptr}, // the home page: its own context and the product name
    {QT_TRANSLATE_NOOP("CommonText", "Batch processing"), "BTN_BATCH_HINT"},
    {QT_TRANSLATE_NOOP("CommonText", "Share"), "BTN_SHARE_HINT"},
};

QString translated(const char* text)
{
    return text && *text ? QCoreApplication::translate("CommonText", text) : QString();
}

// Scheme and host of the maker's site; the feed is only ever fetched over TLS.
QString siteRoot() { return QStringLiteral("https://") + QString::fromLatin1(ProductInfo::webHost()); }

} // namespace

QString commonToolTip(int command)
{
    if (command < 0 || command >= CommonCommandCount)
        return QString();
    if (command == CmdHomePage)
        return QCoreApplication::translate("MacMenu", "%1 home page...")
            .arg(QString::fromUtf8(ProductInfo::productName()));
    return translated(kCommands[command].toolTip);
}

QString commonStatusTip(int command)
{
    if (command < 0 || command >= CommonCommandCount || command == CmdHomePage)
        return QString();
    return translated(kCommands[command].statusTip);
}

QString hintForDarkBox(QString html)
{
    static const QRegularExpression darkTitle(QStringLiteral("<font\\s+color\\s*=\\s*[\"']?#18115a[\"']?\\s*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    html.replace(darkTitle, QStringLiteral("<FONT COLOR=\"white\">"));
    return html;
}

void setCommonText(QAbstractButton* button, int command)
{
    if (!button)
        return;
    button->setText(QString());
    button->setToolTip(commonToolTip(command));
    button->setStatusTip(commonStatusTip(command));
}

QString interfaceLanguage()
{
    ZeltoApplication* app = ZeltoApplication::instance();
    return app && !app->language().isEmpty() ? app->language() : QStringLiteral("en");
}

QString helpPageName(const QString& productName)
{
    QString page = productName.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    if (page.endsWith(QLatin1String("-ai")))
        page.chop(3);
    return page;
}

QString HelpPageUrl()
{
    QString url = siteRoot() +
                  QStringLiteral("/en/%1/index.php").arg(helpPageName(QString::fromUtf8(ProductInfo::productName())));
    url.replace(QLatin1String("/en/"), QLatin1Char('/') + interfaceLanguage() + QLatin1Char('/'));
    if (!url.contains(QLatin1Char('?')))
        url += QStringLiteral("?utm_source=btn");
    return url;
}

QString NewsFeedUrl()
{
    return siteRoot() + QStringLiteral("/rss.php") +
           QStringLiteral("?lang=%1&appid=%2&platform=%3")
               .arg(interfaceLanguage(), QStringLiteral("17"), QStringLiteral("mac"));
}

// ------------------------------------------------------------------ actions

namespace {
int execAboutBoxDialog(QMessageBox& box) { return box.exec(); }
VerdalineActionSet::AboutBoxRunner g_aboutRunner = &execAboutBoxDialog;
} // namespace

void VerdalineActionSet::setAboutBoxRunner(AboutBoxRunner runner)
{
    g_aboutRunner = runner ? runner : &execAboutBoxDialog;
}

void VerdalineActionSet::execAboutBox()
{
    QMessageBox box(owner());
    box.setWindowTitle(aboutTitle());
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<b>%1 %2</b>")
                    .arg(QString::fromUtf8(ProductInfo::name()), QString::fromUtf8(ProductInfo::versionString())));
    box.setInformativeText(QStringLiteral("%1<br>&copy; %2")
                               .arg(QString::fromUtf8(ProductInfo::fullVersionString()),
                                    QString::fromUtf8(ProductInfo::organizationName())));
    box.setStandardButtons(QMessageBox::Ok);
    // Unattended runs must not wait on the box.
    if (Glue::uiAutopilot() != Glue::UiAutopilot::Off)
        QTimer::singleShot(0, &box, &QDialog::accept);
    g_aboutRunner(box);
}

VerdalineActionSet::VerdalineActionSet(QWidget* window, int mode)
    : ActionSet(window, mode)
{
}

void VerdalineActionSet::createActions()
{
    m_new = new ActionWrapper(QCoreApplication::translate("MacMenu", "&New..."), this);
    m_new->setShortcut(QKeySequence::New);
    m_new->setIconVisibleInMenu(false);
    ActionSet::createActions();
}

void VerdalineActionSet::createMenus()
{
    // The plug-in opens and saves nothing itself: no File menu, so "&New..."
    // sits in no menu.
    if (mode() != 1) {
        m_fileMenu = menuBar()->addMenu(QCoreApplication::translate("MacMenuBar", "File"));
        m_fileMenu->addAction(m_new);
    }
    createHelpMenu();
}

void VerdalineActionSet::retranslate()
{
    ActionSet::retranslate();
    if (m_fileMenu)
        m_fileMenu->setTitle(QCoreApplication::translate("MacMenuBar", "File"));
    if (m_new)
        m_new->setText(QCoreApplication::translate("MacMenu", "&New..."));
}

} // namespace Window
} // namespace Zelto
