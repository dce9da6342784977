// Closing the window and taking it apart.

#include "window/PluginUI.h"

#include "document/WorkSpace.h"
#include "window/CommandTexts.h"
#include "window/News.h"
#include "window/WindowViews.h"

#include <QApplication>
#include <QCloseEvent>

namespace Zelto {
namespace Window {

bool PluginUI::canClose() { return true; }

void PluginUI::askInterrupt() {}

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
    qApp->removeEventFilter(this);
    if (effect)
        effect->CancelEval();
    workSpace->SetTool(nullptr);
    workSpace->SetFilter(nullptr);
    views.reset();
}

} // namespace Window
} // namespace Zelto
