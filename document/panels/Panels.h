#pragma once

// The property panels of this library reach their document objects through
// factories the objects own; the program installs them once at start-up.

namespace Zelto {
namespace Document {

// Installs the blending and the shapes layer panels.
void registerPanels();

} // namespace Document
} // namespace Zelto
