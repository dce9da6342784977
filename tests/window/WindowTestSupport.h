#pragma once

// The window-layer tests run under the widget tests' application object,
// whose settings live in a temporary home, with the program's skin seams.

#include "kernel/ZeltoApplication.h"

#include <QString>

class QAbstractButton;

namespace WindowTest {

ZeltoApplication* app();
// Removes every key of the application settings.
void clearSettings();
// build/artifacts, created when missing.
QString artifactDir();

// Clicks a check box or radio button on its indicator, as a person would
// (the middle of a wide box lies outside its hit area).
void clickBox(QAbstractButton* box);

} // namespace WindowTest
