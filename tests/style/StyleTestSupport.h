#pragma once

// One application object for the style tests, with its settings in a
// temporary home, and helpers to install a skin at a UI scale.

#include "style/Style.h"

#include <QImage>
#include <QString>

class ZeltoApplication;

namespace StyleTest {

ZeltoApplication* app();
// Clears the skin keys of the application settings.
void clearSettings();
// Installs a skin and forces its UI scale (the offscreen screen limits
// the installed scale to 1.0).
Style::ZeltoStyle* installSkin(const QString& name, double scale = 1.0);
// Where pictures for a person go (build/artifacts).
QString artifactDir();

} // namespace StyleTest
