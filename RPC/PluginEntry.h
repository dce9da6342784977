#pragma once

// The plug-in's entry point for About and the filter selectors. Start opens
// the effect window; the window and the styles live in higher layers, so
// the executable hands them in through `setPluginUiHooks`.

#include "RPC/EntryPoint.h"

#include <QString>

#include <cstddef>

class QStyle;
class QWidget;

namespace Zelto::Glue {

struct PluginUiHooks {
    // The effect window, constructed in storage the entry point provides.
    size_t windowSize = 0;
    size_t windowAlign = alignof(std::max_align_t);
    void (*createWindow)(void* storage, FilterRecord* record, int16_t* result) = nullptr;
    QWidget* (*windowWidget)(void* storage) = nullptr;
    void (*destroyWindow)(void* storage) = nullptr;
    // The styles.
    QString (*defaultStyleName)() = nullptr;
    QStyle* (*createStyle)(const QString& name) = nullptr;
    void (*applyStyle)(QStyle* style) = nullptr;
};

void setPluginUiHooks(const PluginUiHooks& hooks);
const PluginUiHooks& pluginUiHooks();

// The exported entry point (register it with setPluginEntryPoint).
void slave_ENTRYPOINT(int16_t selector, void* record, uint64_t* data, int16_t* result);

// Unattended runs (tests, the host emulator): "apply" makes the window
// apply at once when shown, "cancel" close at once; either closes the about
// box at once. Read from ZELTO_UI_AUTOPILOT.
enum class UiAutopilot { Off, Apply, Cancel };
UiAutopilot uiAutopilot();

// The about box (modal).
void showAboutBox();

} // namespace Zelto::Glue
