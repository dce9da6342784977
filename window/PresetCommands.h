#pragma once

// The effect window's two preset commands: export the current effect's user
// presets to a file, and import a file's presets into the user presets of
// the effect the file names (switching to it when it is another one).

#include "filters/files/PresetListFile.h"

class QWidget;

namespace Zelto {
namespace Window {

using Document::Filters::Preset;

class PresetsUI;

// What the commands need of the window and its effect.
class PresetHost
{
public:
    virtual ~PresetHost() = default;
    virtual QWidget* window() = 0;
    virtual int currentEffectId() = 0;
    // The current effect's user presets, and their replacement (the effect
    // shows them at once and selects the last).
    virtual QList<Preset> userPresets() = 0;
    virtual void setUserPresets(const QList<Preset>& presets) = 0;
    // The presets stored in an effect's settings group ("Filters/<name>").
    virtual QList<Preset> storedPresets(const QString& group) = 0;
    virtual void storePresets(const QString& group, const QList<Preset>& presets) = 0;
    virtual void switchToEffect(int effectId) = 0;
};

// Runs the dialog modally and answers its result; tests drive it instead.
using PresetDialogRunner = int (*)(PresetsUI& dialog);
void setPresetDialogRunner(PresetDialogRunner runner);

// "Filters/" and the effect's short name; empty for an unknown id.
QString effectSettingsGroup(int effectId);

void exportPresetsCommand(PresetHost& host);
// True when presets were imported.
bool importPresetsCommand(PresetHost& host);

} // namespace Window
} // namespace Zelto
