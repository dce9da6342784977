#pragma once

// The widget layer reaches the installed skin only through seams; this fills
// them with the skins' own answers. The program calls it once at start-up.

namespace Zelto {
namespace Style {

void registerWidgetHooks();

} // namespace Style
} // namespace Zelto
