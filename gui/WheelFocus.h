#pragma once

// Sliders and spin boxes in a scrolled panel take the mouse wheel only while
// they have the keyboard focus; otherwise the wheel goes on to the panel,
// which scrolls, instead of changing (and storing) the value that happens to
// pass under the pointer.

class QWidget;

namespace Zelto {
namespace GUI {

// Every slider and spin box below root: the wheel only with the focus, and
// focus by a click or Tab (a slider that took no focus takes it by a click),
// never by the wheel itself.
void takeWheelOnlyWithFocus(QWidget* root);

} // namespace GUI
} // namespace Zelto
