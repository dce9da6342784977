#pragma once

// The skin registry: the skins by name, the default, the names offered to
// the user and the preferences' skin choice. Installing a skin with its UI
// scale is in style/Scaling.h.

#include "style/Scaling.h"
#include "style/StyleBase.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QStyle;

namespace Zelto {
namespace Style {

// The name shown to the user (translation context "StyleName").
QString styleDisplayText(const QString& name);
// "ModernGray".
QString defaultStyleName();
// "ZeltoStyle", "MidStyle", "DarkStyle", "ModernStyle", "ModernGray".
QStringList styleNames();
// A new style for a name (exact match); any other name gives the classic
// skin. The caller owns it until it is installed.
QStyle* createStyle(const QString& name);
// The setting "Preferences/ShowOldStyle".
bool showOldStyles();
// The preferences' skin choice; only the modern skins unless old ones show.
void fillStyleCombo(QComboBox* combo);
// The skin the effect window applies: the stored "Style", or "ModernGray"
// when that is a classic skin and classic skins are not offered.
QString storedStyleName();
// What the effect window does as it is built: installs the stored skin when
// it differs from the installed one (before its widgets exist), then the
// stored UI scale when that is not 1.0 (an automatic scale for 0.0; once the
// widgets exist, to scale them).
void applyWindowStyle();
void applyStoredSkin();
void applyStoredUiScale();
// The preferences' acceptance: stores the two choices and installs the
// chosen skin with the chosen scale when either differs from what the
// combo boxes held right after filling.
void acceptStyleChoice(const QComboBox* styleCombo, const QComboBox* scaleCombo, const QString& filledStyle,
                       double filledScale);

} // namespace Style
} // namespace Zelto
