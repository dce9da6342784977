#pragma once
// Memory of tile data. Tiles of 1, 2 and 4-byte elements (4, 8 and 16 KB)
// come from 2 MB chunks that the system may back with one large page each,
// page-aligned and packed: a pass over a large channel then touches one
// page-table entry per chunk instead of one or two per tile, and no tile
// straddles a page. Other sizes come from the ordinary heap. A chunk whose
// tiles are all freed stays if it is the last chunk of its size with room
// left; otherwise it goes to a pool of empty chunks that any size takes
// before asking the system for more. The pool's pages stay faulted in, so
// a re-run does not pay for the system clearing them again. The pool is
// bounded (poolLimit); chunks beyond the bound go back to the system.
//
// A slot handed out holds whatever its last tile left there: the caller
// writes the whole tile before reading it.

#include <cstddef>
#include <cstdint>

namespace Zelto {
namespace DataStorage {
namespace TileMemory {

// Data of one tile of the element size, aligned to at least 64 bytes;
// throws std::bad_alloc when there is no memory.
std::uint8_t* allocate(std::uint32_t elemSize);
void release(std::uint8_t* data, std::uint32_t elemSize) noexcept;

// Chunks holding tiles or kept as the last chunk with room, over all
// sizes, and empty chunks in the pool (tests and memory checks).
std::size_t chunkCount() noexcept;
std::size_t pooledChunkCount() noexcept;
constexpr std::size_t ChunkBytes = std::size_t(2) << 20;

// The most bytes of empty chunks the pool keeps: by default a sixteenth of
// the physical memory, at least 64 MB and at most 1 GB. Lowering it returns
// the excess at once.
std::size_t poolLimit() noexcept;
void setPoolLimit(std::size_t bytes) noexcept;
// Returns every pooled chunk to the system.
void trim() noexcept;

} // namespace TileMemory
} // namespace DataStorage
} // namespace Zelto
