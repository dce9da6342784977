#include "kernel/ActionSet.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "kernel/Locations.h"
#include "kernel/ProductInfo.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Services.h"

namespace Zelto {

namespace {

QString menuText(const char* text)
{
    return QCoreApplication::translate("MacMenu", text);
}

QString productName()
{
    return QString::fromUtf8(ProductInfo::name());
}

} // namespace

ActionSet::ActionSet(QWidget* owner, int mode)
    : m_mode(mode)
    , m_owner(owner)
{
    if (ZeltoApplication* app = ZeltoApplication::instance())
        connect(app, &ZeltoApplication::languageChanged, this, &ActionSet::OnLanguageChanged);
}

ActionSet::~ActionSet()
{
    delete m_menuBar;
}

QString ActionSet::helpTitle()
{
    return "ZELTO " + productName() + " " + menuText("&help...");
}

QString ActionSet::aboutTitle()
{
    return menuText("About ZELTO") + " " + productName() + "...";
}

void ActionSet::createActions()
{
    m_apply = new ActionWrapper(menuText("Apply"), this);
    m_apply->setShortcut(QKeySequence::Save);
    m_run = new ActionWrapper(menuText("&Run"), this);
    m_help = new ActionWrapper(helpTitle(), this);
    m_site = new ActionWrapper(menuText("ZELTO web-site"), this);
    m_about = new ActionWrapper(aboutTitle(), this);
    m_preferences = new ActionWrapper(menuText("Preferences..."), this);
    for (QAction* a : {static_cast<QAction*>(m_apply), static_cast<QAction*>(m_run), static_cast<QAction*>(m_help),
                       static_cast<QAction*>(m_site), static_cast<QAction*>(m_about),
                       static_cast<QAction*>(m_preferences)})
        a->setIconVisibleInMenu(false);
    m_help->setShortcut(QKeySequence::HelpContents);
    m_run->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_R));
    m_run->setCheckable(true);
    m_about->setMenuRole(QAction::AboutRole);
    connect(m_help, &QAction::triggered, this, &ActionSet::showHelp);
    connect(m_about, &QAction::triggered, this, &ActionSet::showAbout);
    connect(m_site, &QAction::triggered, this, &ActionSet::visitSite);
    m_menuBar = new QMenuBar(nullptr);
    createMenus();
}

void ActionSet::createHelpMenu()
{
    m_helpMenu = m_menuBar->addMenu(menuText("&Help"));
    m_preferencesEntry = m_helpMenu->addAction(m_preferences->text(), this, &ActionSet::optionsTriggered);
    m_preferencesEntry->setMenuRole(QAction::PreferencesRole);
    m_preferencesEntry->setIconVisibleInMenu(false);
    m_helpMenu->addAction(m_help);
    m_helpMenu->addAction(m_site);
    m_helpMenu->addAction(m_about);
    m_about->setMenuRole(QAction::AboutRole);
}

void ActionSet::retranslate()
{
    if (m_helpMenu)
        m_helpMenu->setTitle(menuText("&Help"));
    if (!m_apply)
        return;
    m_apply->setText(menuText("Apply"));
    m_run->setText(menuText("&Run"));
    m_help->setText(helpTitle());
    m_site->setText(menuText("ZELTO web-site"));
    m_about->setText(aboutTitle());
    m_preferences->setText(menuText("Preferences..."));
}

void ActionSet::connectTriggered(QAction* action, QToolButton* button, QObject* receiver, const char* slot)
{
    bindToolButton(action, button);
    connect(action, SIGNAL(triggered()), receiver, slot);
}

void ActionSet::bindToolButton(QAction* action, QToolButton* button)
{
    const QIcon icon = button->icon();
    const QString toolTip = button->toolTip();
    const QString statusTip = button->statusTip();
    button->setDefaultAction(action);
    action->setIcon(icon);
    action->setToolTip(toolTip);
    action->setStatusTip(statusTip);
}

QUrl ActionSet::helpUrl()
{
    const QString local = Locations::find(Locations::Help, QStringLiteral("index.html"));
    if (!local.isEmpty())
        return QUrl::fromLocalFile(local);
    QString language = QStringLiteral("en");
    if (ZeltoApplication* app = ZeltoApplication::instance()) {
        if (!app->language().isEmpty())
            language = app->language();
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromLatin1(ProductInfo::webHost()));
    url.setPath('/' + language + '/' + productName().toLower().replace(' ', '-') + "-tutorial/howwork/index.php");
    return url;
}

QUrl ActionSet::siteUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromLatin1(ProductInfo::webHost()));
    url.setQuery(QStringLiteral("ref=8bf"));
    return url;
}

void ActionSet::showHelp()
{
    openUrl(helpUrl());
}

void ActionSet::visitSite()
{
    openUrl(siteUrl());
}

bool ActionSet::sheetIsActive()
{
    const QWidget* active = QApplication::activeWindow();
    return active && (active->windowType() & Qt::Sheet) == Qt::Sheet;
}

void ActionSet::showAbout()
{
    if (sheetIsActive())
        return;
    if (m_owner)
        qApp->removeEventFilter(m_owner);
    execAboutBox();
    if (m_owner)
        qApp->installEventFilter(m_owner);
}

void ActionSet::optionsTriggered()
{
    if (sheetIsActive())
        return;
    if (m_preferences && m_preferences->isEnabled())
        m_preferences->activate(QAction::Trigger);
}

void ActionSet::OnLanguageChanged(const QString&)
{
    retranslate();
}

} // namespace Zelto
