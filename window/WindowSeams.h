#pragma once

// What the effect window hands the effect framework below it: the skin's
// icons and the hot-key registry for the tool palettes, and the labelled
// slider rows of the brush popup.

namespace Zelto {
namespace Window {

void registerFilterSeams();

} // namespace Window
} // namespace Zelto
