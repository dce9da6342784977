#pragma once

// Stand-in for the platform alert: a Qt message box when a display is
// available, the alert's text on standard error when there is none, so no
// unattended run ever waits on a person.

#include <string>

namespace Platform {

// True when a message box could be shown (a display and a platform that
// draws on it); false for the offscreen and minimal platforms.
bool alertHasDisplay();

// Shows a modal alert with a title, an informative text and one "Ok" button.
void showAlert(const std::string& title, const std::string& text);

// Test seam: replaces the alert; null restores the default.
using AlertHook = void (*)(const std::string& title, const std::string& text);
AlertHook setAlertHook(AlertHook hook);

} // namespace Platform
