#include "datastorage/TileMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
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
    Chunk* nextPooled = nullptr; // the pool's list, through its chunks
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

// Every slot but the head's free, lowest first, for tiles of slotBytes.
Chunk* formatChunk(void* base, std::uint32_t slotBytes)
{
    Chunk* c = new (base) Chunk;
    for (std::uint32_t s = std::uint32_t(ChunkBytes / slotBytes) - 1; s >= 1; --s)
        c->freeSlots[c->freeCount++] = std::uint16_t(s);
    return c;
}

// A fresh chunk aligned to its size, so that the system can back it with
// one large page and a tile finds its chunk by masking its address.
void* mapChunk()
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
    g_chunks.fetch_add(1, std::memory_order_relaxed);
    return reinterpret_cast<void*>(base);
}

void unmapChunk(Chunk* c) noexcept
{
    c->~Chunk();
    munmap(c, ChunkBytes);
    g_chunks.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t defaultPoolLimit() noexcept
{
    constexpr std::size_t kFloor = std::size_t(64) << 20, kCeiling = std::size_t(1) << 30;
    const long pages = sysconf(_SC_PHYS_PAGES), pageBytes = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageBytes <= 0)
        return kFloor;
    const std::size_t sixteenth = std::size_t(pages) / 16 * std::size_t(pageBytes);
    return std::min(std::max(sixteenth, kFloor), kCeiling);
}

// Empty chunks of any size, linked through their heads. Taken under a size
// class's lock, never the other way round.
struct Pool
{
    std::mutex mutex;
    Chunk* head = nullptr;
    std::size_t count = 0;
    std::size_t limitChunks = defaultPoolLimit() / ChunkBytes;
};

// Never destroyed, as the size classes.
Pool& pool()
{
    static Pool* const p = new Pool;
    return *p;
}

std::atomic<std::size_t> g_pooled{0};

// The chunks of the pool beyond keep, unlinked (the caller unmaps them).
Chunk* takeBeyond(Pool& p, std::size_t keep) noexcept
{
    Chunk* excess = nullptr;
    while (p.count > keep) {
        Chunk* c = p.head;
        p.head = c->nextPooled;
        c->nextPooled = excess;
        excess = c;
        --p.count;
    }
    g_pooled.store(p.count, std::memory_order_relaxed);
    return excess;
}

void unmapList(Chunk* c) noexcept
{
    while (c) {
        Chunk* next = c->nextPooled;
        unmapChunk(c);
        c = next;
    }
}

// An empty chunk formatted for slotBytes: a pooled one if any, its pages
// already faulted in, else a fresh one from the system.
Chunk* newChunk(std::uint32_t slotBytes)
{
    Pool& p = pool();
    void* base = nullptr;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.head) {
            Chunk* c = p.head;
            p.head = c->nextPooled;
            --p.count;
            g_pooled.store(p.count, std::memory_order_relaxed);
            c->~Chunk();
            base = c;
        }
    }
    if (!base)
        base = mapChunk();
    return formatChunk(base, slotBytes);
}

// A chunk whose tiles are all freed: into the pool while it has room, else
// back to the system.
void retireChunk(Chunk* c) noexcept
{
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.count < p.limitChunks) {
            c->nextPooled = p.head;
            p.head = c;
            ++p.count;
            g_pooled.store(p.count, std::memory_order_relaxed);
            return;
        }
    }
    unmapChunk(c);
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
        k.partial.reserve(16);
        Chunk* c = newChunk(k.slotBytes);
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
    Chunk* retired = nullptr;
    {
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
            retired = c;
        }
    }
    if (retired)
        retireChunk(retired);
#else
    (void)elemSize;
    std::free(data);
#endif
}

std::size_t chunkCount() noexcept
{
#if defined(__linux__)
    // Read apart, the two may disagree by a chunk in passing.
    const std::size_t all = g_chunks.load(std::memory_order_relaxed);
    const std::size_t pooled = g_pooled.load(std::memory_order_relaxed);
    return all > pooled ? all - pooled : 0;
#else
    return 0;
#endif
}

std::size_t pooledChunkCount() noexcept
{
#if defined(__linux__)
    return g_pooled.load(std::memory_order_relaxed);
#else
    return 0;
#endif
}

std::size_t poolLimit() noexcept
{
#if defined(__linux__)
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    return p.limitChunks * ChunkBytes;
#else
    return 0;
#endif
}

void setPoolLimit(std::size_t bytes) noexcept
{
#if defined(__linux__)
    Pool& p = pool();
    Chunk* excess;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.limitChunks = bytes / ChunkBytes;
        excess = takeBeyond(p, p.limitChunks);
    }
    unmapList(excess);
#else
    (void)bytes;
#endif
}

void trim() noexcept
{
#if defined(__linux__)
    Pool& p = pool();
    Chunk* all;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        all = takeBeyond(p, 0);
    }
    unmapList(all);
#endif
}

} // namespace TileMemory
} // namespace DataStorage
} // namespace Zelto
