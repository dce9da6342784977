#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

namespace Zelto {

class ActionWrapper : public QAction
{
    Q_OBJECT
public:
    using QAction::QAction;
};

// The commands the effect window offers both on its tool buttons and in the
// menu bar: Apply, Run, Help, the web site, About and Preferences.
class ActionSet : public QObject
{
    Q_OBJECT
public:
    ActionSet(QWidget* owner, int mode);
    ~ActionSet() override;

    virtual void createActions();
    virtual void createHelpMenu();
    virtual void createMenus() = 0;
    virtual void retranslate();

    // Binds the action to the button, then connects triggered() to the
    // receiver's slot (SLOT() notation).
    void connectTriggered(QAction* action, QToolButton* button, QObject* receiver, const char* slot);
    // The button keeps its own icon and tips; the action carries them into
    // the menus.
    static void bindToolButton(QAction* action, QToolButton* button);

    static QString helpTitle();
    static QString aboutTitle();
    // The local help page when installed, else the on-line one.
    static QUrl helpUrl();
    static QUrl siteUrl();

    int mode() const { return m_mode; }
    QWidget* owner() const { return m_owner; }
    ActionWrapper* applyAction() const { return m_apply; }
    ActionWrapper* runAction() const { return m_run; }
    ActionWrapper* helpAction() const { return m_help; }
    ActionWrapper* siteAction() const { return m_site; }
    ActionWrapper* aboutAction() const { return m_about; }
    ActionWrapper* preferencesAction() const { return m_preferences; }
    QMenu* helpMenu() const { return m_helpMenu; }
    QAction* preferencesEntry() const { return m_preferencesEntry; }
    QMenuBar* menuBar() const { return m_menuBar; }

public slots:
    void showHelp();
    virtual void showAbout();
    void visitSite();
    void optionsTriggered();
    void OnLanguageChanged(const QString& code);

protected:
    // Shows the product's About box modally over the owner.
    virtual void execAboutBox() {}
    static bool sheetIsActive();

    int m_mode;
    QPointer<QWidget> m_owner;
    ActionWrapper* m_apply = nullptr;
    ActionWrapper* m_run = nullptr;
    ActionWrapper* m_help = nullptr;
    ActionWrapper* m_site = nullptr;
    ActionWrapper* m_about = nullptr;
    ActionWrapper* m_preferences = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_preferencesEntry = nullptr;
    QMenuBar* m_menuBar = nullptr;
};

} // namespace Zelto
