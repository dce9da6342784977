#pragma once
// The kinds of target a dragged point may snap to, as bits of one mask.

#include <cstdint>

namespace Zelto {
namespace DataView {

enum SnapKind : uint32_t {
    SnapImage = 0x1,     // the base image's rectangle
    SnapGrid = 0x2,      // grid lines and subdivisions, while the grid shows
    SnapSources = 0x4,   // the bounds of the visible overlay sources
    SnapGuides = 0x8,    // the guidelines, while they show
    SnapLayers = 0x20,   // each layer outline
    SnapPoints = 0x40,   // the guide set's point list
    SnapCentres = 0x80,  // with any rectangle, its centre lines too
    SnapLockX = 0x100,   // x never snaps
    SnapLockY = 0x200,   // y never snaps
};

// The bits a tool always decides itself, whatever the guide set allows.
constexpr uint32_t SnapToolOnlyBits = SnapCentres | SnapLockX | SnapLockY;

}  // namespace DataView
}  // namespace Zelto
