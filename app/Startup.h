#pragma once

// What the program installs before anything runs: the seams through which
// lower layers reach the skins and the document objects reach their
// property panels.

namespace Zelto {
namespace App {

void registerSeams();

} // namespace App
} // namespace Zelto
