#pragma once
// Memory of tile data. Tiles of 1, 2 and 4-byte elements (4, 8 and 16 KB)
// come from 2 MB chunks that the system may back with one large page each,
// page-aligned and packed: a pass over a large channel then touches one
// page-table entry per chunk instead of one or two per tile, and no tile
// straddles a page. Other sizes come from the ordinary heap. A chunk whose
// tiles are all freed goes back to the system unless it is the last chunk
// of its size with room left.

#include <cstddef>
#include <cstdint>

namespace Zelto {
namespace DataStorage {
namespace TileMemory {

// Data of one tile of the element size, aligned to at least 64 bytes;
// throws std::bad_alloc when there is no memory.
std::uint8_t* allocate(std::uint32_t elemSize);
void release(std::uint8_t* data, std::uint32_t elemSize) noexcept;

// Chunks held at present, over all sizes (tests and memory checks).
std::size_t chunkCount() noexcept;
constexpr std::size_t ChunkBytes = std::size_t(2) << 20;

} // namespace TileMemory
} // namespace DataStorage
} // namespace Zelto
