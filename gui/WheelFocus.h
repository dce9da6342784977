#pragma once

// Sliders, spin boxes, combo boxes and tab bars in a scrolled panel (and the
// window's effect and preset lists) take the mouse wheel only while they
// have the keyboard focus; otherwise the wheel goes on to the panel, which
// scrolls, instead of changing (and storing) the value, the list's row or
// the page that happens to pass under the pointer.

class QWidget;

namespace Zelto {
namespace GUI {

// Every slider, spin box, combo box and tab bar below root: the wheel only
// with the focus, and focus by a click or Tab (a slider or combo that took
// no focus takes it by a click), never by the wheel itself. A tab bar keeps
// the focus its tab widget gave it. The list of an open combo is a window of
// its own and keeps its wheel.
void takeWheelOnlyWithFocus(QWidget* root);

} // namespace GUI
} // namespace Zelto
