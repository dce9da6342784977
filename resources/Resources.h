#pragma once

// The resource bundles compiled into the executable: the application icons,
// the translation catalogues with the language list, and the lightning
// effect's built-in line sets. The
// application object registers them for its lifetime
// (ZeltoApplication::setResourceHooks).

namespace Zelto::Resources {

// Registers the icon bundle, the translation bundle, the line sets, then the
// lightning's presets and icon.
void registerBundles();
// Unregisters them in the reverse order.
void unregisterBundles();

} // namespace Zelto::Resources
