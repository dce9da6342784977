#include "datastorage/TileMemory.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "datastorage/Tile.h"

namespace Zelto {
namespace DataStorage {
namespace TileMemory {

namespace {

std::atomic<std::size_t> g_chunks{0};

std::uint8_t* heapAllocate(std::uint32_t elemSize)
{
    void* p = std::aligned_alloc(64, std::size_t(TileElems) * elemSize);
    if (!p)
        throw std::bad_alloc();
    return static_cast<std::uint8_t*>(p);
}

#if defined(__linux__)

constexpr std::uint32_t kNoIndex = ~0u;
constexpr std::uint32_t kMaxSlots = std::uint32_t(ChunkBytes / TileElems);

// The head of a chunk, in its first slot (which holds no tile).
struct Chunk
{
    std::uint32_t live = 0;      // slots handed out
    std::uint32_t freeCount = 0; // entries of freeSlots
    std::uint32_t partialIndex = kNoIndex;
    std::uint16_t freeSlots[kMaxSlots];
};
static_assert(sizeof(Chunk) <= std::size_t(TileElems), "the head fits the first slot of the smallest size");

struct SizeClass
{
    explicit SizeClass(std::uint32_t bytes) : slotBytes(bytes) {}
    std::mutex mutex;
    const std::uint32_t slotBytes;
    // Chunks with a free slot; allocation takes from the last.
    std::vector<Chunk*> partial;
};

// Never destroyed: tiles held by other statics (the uniform tile registry)
// are released during exit, after a function-local static would be gone.
SizeClass& sizeClass(int k)
{
    static SizeClass* const classes[3] = {new SizeClass(TileElems), new SizeClass(2 * TileElems),
                                          new SizeClass(4 * TileElems)};
    return *classes[k];
}

int classOf(std::uint32_t elemSize)
{
    switch (elemSize) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    default: return -1;
    }
}

// A fresh chunk aligned to its size, so that the system can back it with
// one large page and a tile finds its chunk by masking its address.
Chunk* newChunk(std::uint32_t slotBytes)
{
    const std::size_t span = 2 * ChunkBytes;
    void* p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t base = (start + ChunkBytes - 1) & ~std::uintptr_t(ChunkBytes - 1);
    if (base > start)
        munmap(p, base - start);
    if (start + span > base + ChunkBytes)
        munmap(reinterpret_cast<void*>(base + ChunkBytes), start + span - base - ChunkBytes);
    madvise(reinterpret_cast<void*>(base), ChunkBytes, MADV_HUGEPAGE);
    Chunk* c = new (reinterpret_cast<void*>(base)) Chunk;
    // Lowest slots first.
    for (std::uint32_t s = std::uint32_t(ChunkBytes / slotBytes) - 1; s >= 1; --s)
        c->freeSlots[c->freeCount++] = std::uint16_t(s);
    g_chunks.fetch_add(1, std::memory_order_relaxed);
    return c;
}

void dropPartial(SizeClass& k, Chunk* c)
{
    Chunk* last = k.partial.back();
    k.partial[c->partialIndex] = last;
    last->partialIndex = c->partialIndex;
    k.partial.pop_back();
    c->partialIndex = kNoIndex;
}

#endif

} // namespace

std::uint8_t* allocate(std::uint32_t elemSize)
{
#if defined(__linux__)
    const int n = classOf(elemSize);
    if (n < 0)
        return heapAllocate(elemSize);
    SizeClass& k = sizeClass(n);
    std::lock_guard<std::mutex> lock(k.mutex);
    if (k.partial.empty()) {
        Chunk* c = newChunk(k.slotBytes);
        k.partial.reserve(16);
        c->partialIndex = 0;
        k.partial.push_back(c);
    }
    Chunk* c = k.partial.back();
    const std::uint32_t slot = c->freeSlots[--c->freeCount];
    ++c->live;
    if (c->freeCount == 0)
        dropPartial(k, c);
    return reinterpret_cast<std::uint8_t*>(c) + std::size_t(slot) * k.slotBytes;
#else
    return heapAllocate(elemSize);
#endif
}

void release(std::uint8_t* data, std::uint32_t elemSize) noexcept
{
    if (!data)
        return;
#if defined(__linux__)
    const int n = classOf(elemSize);
    if (n < 0) {
        std::free(data);
        return;
    }
    SizeClass& k = sizeClass(n);
    Chunk* c = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(data) & ~std::uintptr_t(ChunkBytes - 1));
    const std::size_t slot = std::size_t(data - reinterpret_cast<std::uint8_t*>(c)) / k.slotBytes;
    std::lock_guard<std::mutex> lock(k.mutex);
    c->freeSlots[c->freeCount++] = std::uint16_t(slot);
    --c->live;
    if (c->partialIndex == kNoIndex) {
        // Out of memory for the list: the chunk stays out of it (its free
        // slots unused) rather than failing a release.
        try {
            c->partialIndex = std::uint32_t(k.partial.size());
            k.partial.push_back(c);
        } catch (...) {
            c->partialIndex = kNoIndex;
        }
    }
    if (c->live == 0 && k.partial.size() > 1 && c->partialIndex != kNoIndex) {
        dropPartial(k, c);
        c->~Chunk();
        munmap(c, ChunkBytes);
        g_chunks.fetch_sub(1, std::memory_order_relaxed);
    }
#else
    (void)elemSize;
    std::free(data);
#endif
}

std::size_t chunkCount() noexcept
{
    return g_chunks.load(std::memory_order_relaxed);
}

} // namespace TileMemory
} // namespace DataStorage
} // namespace Zelto
