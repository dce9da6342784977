#pragma once
// Registers the colour engine with the storage core's colour seam: profile
// colour spaces, default profiles by colour model, and row converters between
// two (pixel format, profile) pairs through the run-time converter.

namespace Zelto {
namespace CMM {

void registerColorEngineHooks();

}  // namespace CMM
}  // namespace Zelto
