#pragma once

// The widget styles. Until the skins come every name gives a style of Qt's
// own; the names, the default and the UI scale are already the real ones.

#include <QString>

class QStyle;

namespace Style {

// "ModernGray".
QString defaultStyleName();
// The skin names, in the order a name is matched against them.
const QStringList& styleNames();
// The skin a name selects (case-insensitive; any other name: "ZeltoStyle").
QString resolveStyleName(const QString& name);
// A new style for the name, owned by the caller until installed.
QStyle* createStyle(const QString& name);
// Installs the style with the user's UI scale ("UIScale", else the scale of
// the primary screen); the application owns it afterwards.
void applyStyle(QStyle* style);
// The automatic UI scale of the primary screen (1 without a screen).
double automaticScale();

} // namespace Style
