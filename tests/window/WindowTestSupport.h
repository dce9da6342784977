#pragma once

// The window-layer tests run under the widget tests' application object,
// whose settings live in a temporary home, with the program's skin seams.

#include "kernel/ZeltoApplication.h"

#include <QString>

namespace WindowTest {

ZeltoApplication* app();
// Removes every key of the application settings.
void clearSettings();
// build/artifacts, created when missing.
QString artifactDir();

} // namespace WindowTest
