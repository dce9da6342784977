// Closing the window: whether it may go, and taking it apart in an order
// that keeps the effect's work thread, the views and the workspace from
// reaching one another after they are gone.

#include "window/PluginUI.h"

#include "window/AppSettings.h"
#include "window/CommandTexts.h"
#include "window/EffectWait.h"
#include "window/News.h"
#include "window/WindowViews.h"

#include "RPC/EntryPoint.h"
#include "document/WorkSpace.h"
#include "gui/QuitDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QMessageBox>

namespace Zelto {
namespace Window {

using Document::Filters::ToolFilter;

bool PluginUI::canClose()
{
    if (!workSpace || !workSpace->document())
        return true;
    // The person closes again once the effect has stopped.
    if (effect && EffectWait::evaluating(*effect)) {
        askInterrupt();
        return false;
    }
    if (*result == Glue::ResultUserCancelled && workSpace->isModified()) {
        switch (GUI::showQuitDialog(this, QString())) {
        case QMessageBox::Save:
            // The apply writes and this decision closes: the apply itself
            // must not close again, or a failed write would ask this
            // question inside itself.
            applying = true;
            saveChanges();
            applying = false;
            return true;
        case QMessageBox::Cancel:
            return false;
        default:
            return true;
        }
    }
    return true;
}

void PluginUI::askInterrupt()
{
    if (!effect || effect->progress.isCanceled())
        return;
    const int answer = GUI::WarningDlg::ask(this, QCoreApplication::translate("PluginUI", "Interrupt image processing?"),
                                            QCoreApplication::translate("PluginUI", "Warning"));
    if (answer == QDialogButtonBox::Yes && effect)
        EffectWait::requestCancel(*effect);
}

void PluginUI::closeEvent(QCloseEvent* event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

PluginUI::~PluginUI()
{
    qWarning("PU.!1\n");
    qApp->removeEventFilter(this);

    setAppSetting(QStringLiteral("geometry"), saveGeometry());
    if (const int id = currentEffectId(); id >= 0)
        setAppSetting(QStringLiteral("Effect"), id);
    setAppSetting(QStringLiteral("Topbar/isExpanded"), ui.topRollup->isExpanded());
    setAppSetting(QStringLiteral("boxNavgExpanded"), ui.boxNavigator->isExpanded());

    // No result of the work thread may reach the window from here on.
    if (effect) {
        if (EffectWait::evaluating(*effect))
            effect->CancelEval();
        disconnect(effect.data(), &ToolFilter::CalcFinished, this, &PluginUI::runFinished);
        effect = nullptr;
    }
    workSpace->SetTool(nullptr);
    workSpace->SetFilter(nullptr);
    // Navigator first, then the main view; then every source off both.
    views.reset();
    qWarning("PU.!2\n");
    news.reset();
    workSpace.reset();
    actions.reset();
}

} // namespace Window
} // namespace Zelto
