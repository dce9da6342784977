#include "datastorage/Tile.h"
#include "datastorage/TileMemory.h"

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Zelto {
namespace DataStorage {

namespace {
std::atomic<std::int64_t> g_liveTiles{0};

bool allEqualWords(const std::uint32_t* w, std::size_t n, std::uint32_t first)
{
    for (std::size_t i = 0; i < n; ++i)
        if (w[i] != first)
            return false;
    return true;
}
// Whether the w elements of a row all equal *ref.
template <class T>
bool rowEquals(const std::uint8_t* row, const std::uint8_t* ref, int w)
{
    T a;
    std::memcpy(&a, ref, sizeof a);
    for (int x = 0; x < w; ++x) {
        T b;
        std::memcpy(&b, row + std::size_t(x) * sizeof(T), sizeof b);
        if (a != b)
            return false;
    }
    return true;
}
} // namespace

Tile::Tile(std::uint32_t elemSize) : m_elemSize(elemSize)
{
    // 16-byte alignment lets the row kernels use aligned and streaming access.
    m_data = TileMemory::allocate(elemSize);
    g_liveTiles.fetch_add(1, std::memory_order_relaxed);
}

Tile::~Tile()
{
    TileMemory::release(m_data, m_elemSize);
    g_liveTiles.fetch_sub(1, std::memory_order_relaxed);
}

std::int64_t Tile::liveCount() noexcept
{
    return g_liveTiles.load(std::memory_order_relaxed);
}

void Tile::addRef() noexcept
{
    m_life.fetch_add(1, std::memory_order_relaxed);
    m_refs.fetch_add(1, std::memory_order_relaxed);
}

void Tile::dropLife() noexcept
{
    if (m_life.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

void Tile::releaseRef() noexcept
{
    m_refs.fetch_sub(1, std::memory_order_acq_rel);
    dropLife();
}

void Tile::lock(int mode) noexcept
{
    m_life.fetch_add(1, std::memory_order_relaxed);
    if (mode == 1)
        m_writers.fetch_add(1, std::memory_order_acq_rel);
    else
        m_readers.fetch_add(1, std::memory_order_acq_rel);
}

void Tile::unlock(int mode) noexcept
{
    if (mode == 1)
        m_writers.fetch_sub(1, std::memory_order_acq_rel);
    else
        m_readers.fetch_sub(1, std::memory_order_acq_rel);
    dropLife();
}

bool Tile::tryLockWrite() noexcept
{
    std::uint32_t w = m_writers.load(std::memory_order_acquire);
    do {
        if (w & SampledFlag)
            return false;
    } while (
        !m_writers.compare_exchange_weak(w, w + 1, std::memory_order_acq_rel, std::memory_order_acquire));
    m_life.fetch_add(1, std::memory_order_relaxed);
    return true;
}

bool Tile::unlockWriteLast() noexcept
{
    std::uint32_t w = m_writers.load(std::memory_order_relaxed);
    while (!m_writers.compare_exchange_weak(w, w == 1 ? SampledFlag : w - 1, std::memory_order_acq_rel,
                                            std::memory_order_relaxed)) {
    }
    if (w == 1)
        return true;
    dropLife();
    return false;
}

void Tile::endSample() noexcept
{
    m_writers.fetch_and(~SampledFlag, std::memory_order_release);
    dropLife();
}

void Tile::setState(TileState s) noexcept
{
    if (s != TileMixed && m_elemSize <= 4) {
        std::uint32_t v = 0;
        std::memcpy(&v, m_data, 4);
        m_value.store(v, std::memory_order_relaxed);
    }
    m_state.store(s, std::memory_order_release);
}

bool Tile::computeUniform(std::uint32_t elemSize) noexcept
{
    const std::uint32_t st = m_state.load(std::memory_order_acquire);
    if (st != TileUndecided)
        return st == TileUniform;
    bool equal = true;
    if (elemSize == 1 || elemSize == 2 || elemSize == 4) {
        std::uint32_t first;
        std::memcpy(&first, m_data, 4);
        // The first word must itself repeat one element for the word test to be exact.
        if (elemSize == 1)
            equal = ((first >> 8) & 0xFFFFFFu) == (first & 0xFFFFFFu);
        else if (elemSize == 2)
            equal = (first >> 16) == (first & 0xFFFFu);
        if (equal)
            equal = allEqualWords(reinterpret_cast<const std::uint32_t*>(m_data),
                                  std::size_t(TileElems) * elemSize / 4, first);
    } else {
        for (int i = 1; i < TileElems && equal; ++i)
            equal = std::memcmp(m_data + std::size_t(i) * elemSize, m_data, elemSize) == 0;
    }
    if (!equal)
        return false;
    setState(TileUniform);
    return true;
}

std::uint32_t Tile::checkUniform() noexcept
{
    const std::uint32_t st = m_state.load(std::memory_order_acquire);
    if (st != TileUndecided)
        return st;
    lock(0);
    std::uint32_t result = m_state.load(std::memory_order_acquire);
    if (result == TileUndecided) {
        if (computeUniform(m_elemSize)) {
            result = TileBecameUniform;
        } else {
            m_state.store(TileMixed, std::memory_order_release);
            result = TileMixed;
        }
    }
    unlock(0);
    return result;
}

bool Tile::isUniformRect(std::uint32_t elemSize, const Rect& r) const noexcept
{
    if (state() == TileUniform)
        return true;
    if (r.isEmpty())
        return true;
    const int x0 = r.left & (TileDim - 1);
    const int y0 = r.top & (TileDim - 1);
    const int w = std::min(r.width(), TileDim - x0);
    const int h = std::min(r.height(), TileDim - y0);
    const std::uint8_t* ref = m_data + (std::size_t(y0) * TileDim + x0) * elemSize;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = m_data + (std::size_t(y0 + y) * TileDim + x0) * elemSize;
        bool same;
        switch (elemSize) {
        case 1: same = rowEquals<std::uint8_t>(row, ref, w); break;
        case 2: same = rowEquals<std::uint16_t>(row, ref, w); break;
        case 4: same = rowEquals<std::uint32_t>(row, ref, w); break;
        default:
            same = true;
            for (int x = 0; x < w && same; ++x)
                same = std::memcmp(row + std::size_t(x) * elemSize, ref, elemSize) == 0;
        }
        if (!same)
            return false;
    }
    return true;
}

void Tile::value(void* out) const noexcept
{
    if (m_elemSize <= 4) {
        const std::uint32_t v = m_value.load(std::memory_order_relaxed);
        std::memcpy(out, &v, m_elemSize);
        return;
    }
    const_cast<Tile*>(this)->lock(0);
    std::memcpy(out, m_data, m_elemSize);
    const_cast<Tile*>(this)->unlock(0);
}

void fillPattern(void* buffer, const void* element, std::uint32_t elemSize, std::size_t count)
{
    std::uint8_t* p = static_cast<std::uint8_t*>(buffer);
    switch (elemSize) {
    case 1:
        std::memset(p, *static_cast<const std::uint8_t*>(element), count);
        return;
    case 2:
    case 4:
    case 8: {
        // Build one 16-byte pattern and store it as often as the run allows.
        alignas(16) std::uint8_t pattern[16];
        for (std::uint32_t i = 0; i < 16; i += elemSize)
            std::memcpy(pattern + i, element, elemSize);
        const std::size_t bytes = count * elemSize;
        std::size_t i = 0;
#if defined(__SSE2__)
        const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern));
        for (; i + 16 <= bytes; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
#else
        for (; i + 16 <= bytes; i += 16)
            std::memcpy(p + i, pattern, 16);
#endif
        for (; i < bytes; i += elemSize)
            std::memcpy(p + i, element, elemSize);
        return;
    }
    default:
        for (std::size_t i = 0; i < count; ++i)
            std::memcpy(p + i * elemSize, element, elemSize);
    }
}

// ---------------------------------------------------------------------------

UniformTileRegistry& UniformTileRegistry::instance()
{
    static UniformTileRegistry registry;
    return registry;
}

std::uint32_t UniformTileRegistry::keyOf(const void* value, std::uint32_t elemSize) noexcept
{
    const std::uint8_t* b = static_cast<const std::uint8_t*>(value);
    std::uint32_t v = 0;
    switch (elemSize) {
    case 1:
        v = b[0];
        break;
    case 2:
        v = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8);
        break;
    case 3:
        // Three bytes fit below the size byte exactly.
        v = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16);
        break;
    default:
        v = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
            (std::uint32_t(b[3]) << 24);
    }
    return (v << 8) | (elemSize & 0xFF);
}

UniformTileRegistry::Map::iterator UniformTileRegistry::find(const void* value,
                                                             std::uint32_t elemSize,
                                                             std::uint32_t& key)
{
    key = keyOf(value, elemSize);
    auto it = m_entries.lower_bound(key);
    if (elemSize == 1 || elemSize == 2 || elemSize == 3) {
        if (it != m_entries.end() && it->first == key)
            return it;
        return m_entries.end();
    }
    std::uint8_t buf[MaxElemBytes];
    for (; it != m_entries.end() && it->first == key; ++it) {
        if (it->second.elemSize != elemSize)
            continue;
        it->second.tile->value(buf);
        if (std::memcmp(buf, value, elemSize) == 0)
            return it;
    }
    return m_entries.end();
}

UniformTileRegistry::Map::iterator UniformTileRegistry::eraseEntry(Map::iterator it)
{
    return m_entries.erase(it);
}

void UniformTileRegistry::purge()
{
    bool removed = true;
    while (removed) {
        removed = false;
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->second.tile->refs() == 1) {
                eraseEntry(it);
                removed = true;
                break;
            }
        }
    }
}

void UniformTileRegistry::getUniformTile(TilePtr& slot, std::uint32_t elemSize, const void* value)
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    std::uint8_t zero[MaxElemBytes] = {};
    if (!value)
        value = zero;
    std::uint32_t key = 0;
    auto it = find(value, elemSize, key);
    if (it != m_entries.end()) {
        slot = it->second.tile;
        return;
    }
    slot.reset(new Tile(elemSize));
    Tile* t = slot.get();
    t->lock(1);
    fillPattern(t->data(), value, elemSize, TileElems);
    t->setState(TileUniform);
    t->unlock(1);
    m_entries.emplace(key, Entry{elemSize, slot});
}

void UniformTileRegistry::shareUniform(TilePtr& slot, std::uint32_t elemSize)
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    std::uint8_t value[MaxElemBytes];
    slot->value(value);
    std::uint32_t key = 0;
    auto it = find(value, elemSize, key);
    if (it != m_entries.end()) {
        slot = it->second.tile;
        return;
    }
    if (m_entries.size() >= 101)
        purge();
    m_entries.emplace(key, Entry{elemSize, slot});
}

std::size_t UniformTileRegistry::entryCount() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_entries.size();
}

} // namespace DataStorage
} // namespace Zelto
