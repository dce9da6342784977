#pragma once

// The two resource bundles compiled into the executable: the application
// icons, and the translation catalogues with the language list. The
// application object registers them for its lifetime
// (ZeltoApplication::setResourceHooks).

namespace Zelto::Resources {

// Registers the icon bundle, then the translation bundle.
void registerBundles();
// Unregisters them in the reverse order.
void unregisterBundles();

} // namespace Zelto::Resources
