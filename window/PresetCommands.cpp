#include "PresetCommands.h"

#include "filters/files/EffectTable.h"
#include "PresetsUI.h"

namespace Zelto {
namespace Window {

using Document::Filters::Preset;
using Document::Filters::effectShortName;

namespace {
int execDialog(PresetsUI& dialog) { return dialog.exec(); }
PresetDialogRunner g_runner = &execDialog;
} // namespace

void setPresetDialogRunner(PresetDialogRunner runner) { g_runner = runner ? runner : &execDialog; }

QString effectSettingsGroup(int effectId)
{
    const char* name = effectShortName(effectId);
    return name ? QStringLiteral("Filters/") + QString::fromLatin1(name) : QString();
}

void exportPresetsCommand(PresetHost& host)
{
    PresetsUI dialog(false, host.window());
    dialog.setEffectId(host.currentEffectId());
    dialog.setPresets(host.userPresets());
    g_runner(dialog);
}

bool importPresetsCommand(PresetHost& host)
{
    PresetsUI dialog(true, host.window());
    if (!dialog.loadFile(PresetsUI::importFileName(host.window())))
        return false;
    if (g_runner(dialog) != QDialog::Accepted)
        return false;
    const int current = host.currentEffectId();
    const int target = dialog.effectId();
    const QString group = effectSettingsGroup(target);
    if (group.isEmpty())
        return false;
    QList<Preset> working;
    if (!dialog.deleteAllFirst())
        working = target == current ? host.userPresets() : host.storedPresets(group);
    const QList<Preset> merged = mergeImportedPresets(working, dialog.checkedPresets(), dialog.clashMode());
    if (target == current) {
        host.setUserPresets(merged);
    } else {
        host.storePresets(group, merged);
        host.switchToEffect(target);
    }
    return true;
}

} // namespace Window
} // namespace Zelto
