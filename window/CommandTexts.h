#pragma once

// The effect window's small fixed vocabulary: the tooltips and hint keys of
// the standard top-bar commands, the help page and news feed addresses, and
// the product's menu-bar action set.

#include "kernel/ActionSet.h"

#include <QString>

class QAbstractButton;
class QMessageBox;

namespace Zelto {
namespace Window {

enum CommonCommand {
    CmdNone = 0,
    CmdLoadImage = 1,
    CmdSaveImage = 2,
    CmdPrint = 3,
    CmdHelp = 4,
    CmdAbout = 5,
    CmdApply = 6,
    CmdPreferences = 7,
    CmdRun = 8,
    CmdCancel = 9,
    CmdUndo = 10,
    CmdRedo = 11,
    CmdHomePage = 12,
    CmdBatch = 13,
    CmdShare = 14,
    CommonCommandCount = 15
};

// Empty text, the command's tooltip and hint key; an index outside the
// table clears all three. A null button is left alone.
void setCommonText(QAbstractButton* button, int command);
QString commonToolTip(int command);
QString commonStatusTip(int command);

// A hint made for a light box, for the window's dark hint boxes: the
// dark-blue titles turn white, however the catalogue spells the font tag.
QString hintForDarkBox(QString html);

// The product name in lower case with hyphens for blanks and a trailing
// "-ai" dropped ("Verdaline" -> "verdaline").
QString helpPageName(const QString& productName);
// The help page in the interface language, tagged as opened from the button.
QString HelpPageUrl();
// The news feed for the interface language; always https.
QString NewsFeedUrl();
// The interface language, "en" without the program's application object.
QString interfaceLanguage();

class VerdalineActionSet : public ActionSet
{
    Q_OBJECT
public:
    VerdalineActionSet(QWidget* window, int mode);

    void createActions() override;
    void createMenus() override;
    void retranslate() override;

    ActionWrapper* newAction() const { return m_new; }
    QMenu* fileMenu() const { return m_fileMenu; }

    // Runs the About box modally and answers its result; tests answer it
    // instead. Null restores QDialog::exec.
    using AboutBoxRunner = int (*)(QMessageBox& box);
    static void setAboutBoxRunner(AboutBoxRunner runner);

protected:
    // The product's name, version, build and maker over the owner window.
    void execAboutBox() override;

private:
    ActionWrapper* m_new = nullptr;
    QMenu* m_fileMenu = nullptr;
};

} // namespace Window
} // namespace Zelto
