// The effect list and switching between effects.

#include "window/PluginUI.h"

#include "window/AppSettings.h"
#include "window/CommandTexts.h"
#include "filters/files/EffectTable.h"
#include "window/HotKeys.h"
#include "window/WindowViews.h"

#include "document/model/WorkSpace.h"
#include "filters/tools/MaskToolFilter.h"
#include "gui/ToolPalette.h"
#include "gui/WheelFocus.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QScrollBar>
#include <QTimer>

namespace Zelto {
namespace Window {

using Document::Filters::EffectCount;
using Document::Filters::EffectFactory;
using Document::Filters::effectFactory;
using Document::Filters::effectIdByName;
using Document::Filters::effectShortName;
using Document::Filters::ToolFilter;

namespace {

// List order: the sky effects first, then the rest after a separator.
constexpr int kRowOrder[] = {0, 1, 2, 3, 4, 5, 8, 9, -1, 6, 7, 10, 11};
constexpr int kWater = 2;

// An effect painted from a mask can run only once the mask has something.
bool isReadyToRun(ToolFilter* effect)
{
    auto* masked = dynamic_cast<Document::Filters::MaskToolFilter*>(effect);
    if (!masked)
        return true;
    const DataStorage::DataChannel* mask = masked->maskChannel();
    return mask && !mask->nonZeroBounds(mask->rect()).isEmpty();
}

} // namespace

void PluginUI::fillEffectList()
{
    QComboBox* list = ui.comboEffect;
    list->clear();
    for (int id : kRowOrder) {
        if (id < 0) {
            list->insertSeparator(list->count());
            continue;
        }
        list->addItem(QCoreApplication::translate("PluginUIClass", effectShortName(id)), id);
        // An effect this build does not have stays visible but cannot be chosen.
        if (!effectFactory(id))
            if (auto* model = qobject_cast<QStandardItemModel*>(list->model()))
                if (QStandardItem* item = model->item(list->count() - 1))
                    item->setEnabled(false);
    }
    int stored = appSetting(QStringLiteral("Effect"), 0).toInt();
    if (stored < 0 || stored >= EffectCount)
        stored = 0;
    int row = list->findData(stored);
    if (row < 0)
        row = 0;
    // An effect this build lacks opens no effect: the list shows it greyed
    // and Apply writes the image back as it came, rather than starting
    // another effect that may refuse to run without its strokes.
    list->setCurrentIndex(row);
}

int PluginUI::currentEffectId() const
{
    const QVariant id = ui.comboEffect->currentData();
    return id.isValid() ? id.toInt() : -1;
}

ToolFilter* PluginUI::createEffect(int id) const
{
    const EffectFactory factory = effectFactory(id);
    return factory ? factory(layerId) : nullptr;
}

void PluginUI::OnEffectChanged(int effectIdx, bool fromUi)
{
    QComboBox* list = ui.comboEffect;
    if (effectIdx < 0 || effectIdx >= list->count())
        return;
    const QVariant data = list->itemData(effectIdx);
    // A separator or an effect this build lacks: the list returns to the
    // current effect.
    if (!data.isValid() || !effectFactory(data.toInt())) {
        const int current = effect ? list->findData(effectIdByName(effect->metaObject()->className())) : -1;
        if (current >= 0 && current != list->currentIndex()) {
            const bool blocked = list->blockSignals(true);
            list->setCurrentIndex(current);
            list->blockSignals(blocked);
        }
        return;
    }
    if (effectIdx != list->currentIndex()) {
        const bool blocked = list->blockSignals(true);
        list->setCurrentIndex(effectIdx);
        list->blockSignals(blocked);
    }
    const int id = data.toInt();
    if (effect && effectIdByName(effect->metaObject()->className()) == id)
        return;

    if (effect) {
        effect->CancelEval();
        disconnect(effect.data(), &ToolFilter::CalcFinished, this, &PluginUI::runFinished);
    }
    workSpace->SetFilter(nullptr);
    HotKeys::instance().purgeDeadEntries();
    if (toolPalette) {
        toolPalette->clear();
        for (QAction* action : toolPalette->actions())
            toolPalette->removeAction(action);
    }

    ToolFilter* created = createEffect(id);
    if (!created)
        return;
    effect = created;
    effect->setHost(&controls);
    effect->setView(views->effectView());
    setParamsPanel(effect->CreateParamsWidget());
    const bool haveDocument = bool(workSpace->document());
    ui.btnRun->setEnabled(haveDocument);
    if (!toolPalette) {
        toolPalette = new GUI::ToolPalette("ToolBar", this);
        toolPalette->setMovable(false);
        addToolPalette(Qt::LeftDockWidgetArea, toolPalette);
    }
    effect->BuildToolPalette(views->palette(toolPalette));
    workSpace->SetFilter(effect.data());
    connect(effect.data(), &ToolFilter::CalcFinished, this, &PluginUI::runFinished, Qt::DirectConnection);
    const QList<QAction*> tools = toolPalette->actions();
    if (!tools.isEmpty() && !tools.first()->isChecked())
        tools.first()->trigger();
    setBefore(true);

    if (!haveDocument)
        return;
    ui.btnStrokeLoad->setEnabled(id != kWater);
    ui.btnStrokeSave->setEnabled(id != kWater);
    if (QAction* apply = actions->applyAction())
        apply->setEnabled(true);
    toolPalette->setEnabled(true);
    if (fromUi) {
        effect->ClearState(false);
        if (autoRun && isReadyToRun(effect.data()))
            QTimer::singleShot(0, this, &PluginUI::runPreview);
    }
}

void PluginUI::setParamsPanel(QWidget* panel)
{
    auto* layout = qobject_cast<QBoxLayout*>(ui.panelParams->layout());
    if (!layout) {
        layout = new QVBoxLayout(ui.panelParams);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (QLayoutItem* first = layout->count() ? layout->itemAt(0) : nullptr; first && first->widget()) {
        QWidget* old = first->widget();
        if (old == panel)
            return;
        delete layout->takeAt(0);
        if (!old->isHidden()) {
            old->hide();
            old->deleteLater();
        }
    }
    if (panel) {
        layout->insertWidget(0, panel);
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The panel scrolls under the wheel; a value, a list's row or a page
        // changes only where the user has put the focus.
        GUI::takeWheelOnlyWithFocus(panel);
        panel->show();
    }
    // A new panel starts at its first row, not at the old panel's offset.
    ui.scrollArea->verticalScrollBar()->setValue(0);
}

} // namespace Window
} // namespace Zelto
