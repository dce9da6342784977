#pragma once
// 64 x 64 element tiles shared by reference between channels, and the
// process-wide registry of uniform tiles (one tile per value and size).

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include "datastorage/Rect.h"

namespace Zelto {
namespace DataStorage {

constexpr int TileDim = 64;
constexpr int TileShift = 6;
constexpr int TileElems = TileDim * TileDim;
// Callers' element value buffers hold this many bytes (element sizes 1..255).
constexpr int MaxElemBytes = 256;

enum TileState : std::uint32_t {
    TileMixed = 0,
    TileUniform = 1,
    TileUndecided = 2,
    TileBecameUniform = 3 // result of checkUniform only
};

class Tile
{
public:
    explicit Tile(std::uint32_t elemSize);
    ~Tile();
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    // Counted references (slots, registry entries, temporary holders).
    void addRef() noexcept;
    void releaseRef() noexcept;
    // Pins: 1 = write, anything else = read. Pins keep a tile alive after its
    // last reference is gone; they never exclude one another.
    void lock(int mode) noexcept;
    void unlock(int mode) noexcept;
    // Write pins of the channel's writers. tryLockWrite (under the channel's
    // lock) refuses while the last writer samples the tile's flatness: the
    // opener then writes to a copy. unlockWriteLast ends a write pin and
    // tells whether it was the last one; that writer keeps the tile alive and
    // closed to writers in place until endSample.
    bool tryLockWrite() noexcept;
    bool unlockWriteLast() noexcept;
    void endSample() noexcept;

    void setState(TileState s) noexcept;
    TileState state() const noexcept { return TileState(m_state.load(std::memory_order_acquire)); }
    bool computeUniform(std::uint32_t elemSize) noexcept;
    std::uint32_t checkUniform() noexcept;
    bool isUniformRect(std::uint32_t elemSize, const Rect& r) const noexcept;
    void value(void* out) const noexcept;

    std::uint32_t refs() const noexcept { return m_refs.load(std::memory_order_acquire); }
    std::uint32_t readers() const noexcept { return m_readers.load(std::memory_order_acquire); }
    std::uint32_t writers() const noexcept
    {
        return m_writers.load(std::memory_order_acquire) & ~SampledFlag;
    }
    std::uint32_t elemSize() const noexcept { return m_elemSize; }
    std::uint8_t* data() noexcept { return m_data; }
    const std::uint8_t* data() const noexcept { return m_data; }

    // Number of tiles alive in the process (for tests and memory checks).
    static std::int64_t liveCount() noexcept;

private:
    // In the writer count while the last writer samples the tile.
    static constexpr std::uint32_t SampledFlag = 0x80000000u;

    void dropLife() noexcept;

    std::atomic<std::uint32_t> m_refs{0};
    std::atomic<std::uint32_t> m_readers{0};
    std::atomic<std::uint32_t> m_writers{0};
    // refs + readers + writers: the party that brings it to zero frees the
    // tile, so a release racing with an unpin never frees twice.
    std::atomic<std::uint32_t> m_life{0};
    std::atomic<std::uint32_t> m_value{0};
    std::atomic<std::uint32_t> m_state{TileMixed};
    std::uint32_t m_elemSize;
    std::uint8_t* m_data;
};

// Counted reference to a tile.
class TilePtr
{
public:
    TilePtr() noexcept = default;
    explicit TilePtr(Tile* t) noexcept : m_tile(t)
    {
        if (m_tile)
            m_tile->addRef();
    }
    TilePtr(const TilePtr& o) noexcept : TilePtr(o.m_tile) {}
    TilePtr(TilePtr&& o) noexcept : m_tile(o.m_tile) { o.m_tile = nullptr; }
    ~TilePtr()
    {
        if (m_tile)
            m_tile->releaseRef();
    }
    // Takes the new reference before releasing the old one.
    TilePtr& operator=(const TilePtr& o) noexcept
    {
        reset(o.m_tile);
        return *this;
    }
    TilePtr& operator=(TilePtr&& o) noexcept
    {
        if (this != &o) {
            Tile* old = m_tile;
            m_tile = o.m_tile;
            o.m_tile = nullptr;
            if (old)
                old->releaseRef();
        }
        return *this;
    }
    void reset(Tile* t = nullptr) noexcept
    {
        if (t)
            t->addRef();
        Tile* old = m_tile;
        m_tile = t;
        if (old)
            old->releaseRef();
    }
    void swap(TilePtr& o) noexcept { std::swap(m_tile, o.m_tile); }
    Tile* get() const noexcept { return m_tile; }
    // The tile's address read without the slot lock: good for a prefetch
    // hint only, never to be dereferenced.
    const void* addressHint() const noexcept { return __atomic_load_n(&m_tile, __ATOMIC_RELAXED); }
    Tile* operator->() const noexcept { return m_tile; }
    explicit operator bool() const noexcept { return m_tile != nullptr; }
    bool operator==(const TilePtr& o) const noexcept { return m_tile == o.m_tile; }
    bool operator!=(const TilePtr& o) const noexcept { return m_tile != o.m_tile; }

private:
    Tile* m_tile = nullptr;
};

// Writes the element n times, one after another.
void fillPattern(void* buffer, const void* element, std::uint32_t elemSize, std::size_t count);

class UniformTileRegistry
{
public:
    static UniformTileRegistry& instance();

    // The slot ends up referring to the registered tile of the value (null =
    // zero element), created and registered when missing.
    void getUniformTile(TilePtr& slot, std::uint32_t elemSize, const void* value);
    // The slot holds a uniform tile: it ends up referring to the registered
    // tile of the same value, or its own tile becomes the registered one.
    void shareUniform(TilePtr& slot, std::uint32_t elemSize);

    std::size_t entryCount() const;
    // The key of an element value of the given size.
    static std::uint32_t keyOf(const void* value, std::uint32_t elemSize) noexcept;

    UniformTileRegistry(const UniformTileRegistry&) = delete;
    UniformTileRegistry& operator=(const UniformTileRegistry&) = delete;

private:
    struct Entry
    {
        std::uint32_t elemSize;
        TilePtr tile;
    };
    using Map = std::multimap<std::uint32_t, Entry>;

    UniformTileRegistry() = default;
    ~UniformTileRegistry() = default;
    Map::iterator find(const void* value, std::uint32_t elemSize, std::uint32_t& key);
    Map::iterator eraseEntry(Map::iterator it);
    void purge();

    mutable std::recursive_mutex m_mutex;
    Map m_entries;
};

} // namespace DataStorage
} // namespace Zelto
