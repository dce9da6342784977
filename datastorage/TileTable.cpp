#include "datastorage/TileTable.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Zelto {
namespace DataStorage {

TileTable::Block* TileTable::newBlock(std::uint32_t count, const TilePtr* from)
{
    void* mem = ::operator new(blockBytes(count));
    Block* b = new (mem) Block;
    b->count = count;
    TilePtr* s = b->entries();
    for (std::uint32_t i = 0; i < count; ++i)
        new (s + i) TilePtr(from ? from[i] : TilePtr());
    return b;
}

void TileTable::release(Block* b) noexcept
{
    if (!b || b->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    TilePtr* s = b->entries();
    for (std::uint32_t i = 0; i < b->count; ++i)
        s[i].~TilePtr();
    b->~Block();
    ::operator delete(b);
}

void TileTable::detach(Block*& b)
{
    Block* copy = newBlock(b->count, b->entries());
    release(b);
    b = copy;
}

TileTable::TileTable(std::uint32_t count, const TilePtr& fill) : m_count(count)
{
    const std::uint32_t n = blocksFor(count);
    if (!n)
        return;
    m_blocks = new Block*[n]();
    try {
        Block* full = nullptr;
        for (std::uint32_t k = 0; k < n; ++k) {
            const std::uint32_t slots = std::min(BlockSlots, count - (k << BlockShift));
            if (slots == BlockSlots && full) {
                full->refs.fetch_add(1, std::memory_order_relaxed);
                m_blocks[k] = full;
                continue;
            }
            m_blocks[k] = newBlock(slots, nullptr);
            for (std::uint32_t i = 0; i < slots; ++i)
                m_blocks[k]->entries()[i] = fill;
            if (slots == BlockSlots)
                full = m_blocks[k];
        }
    } catch (...) {
        for (std::uint32_t k = 0; k < n; ++k)
            release(m_blocks[k]);
        delete[] m_blocks;
        throw;
    }
}

TileTable::TileTable(const TileTable& other) : m_count(other.m_count)
{
    const std::uint32_t n = blocksFor(m_count);
    if (!n)
        return;
    m_blocks = new Block*[n];
    for (std::uint32_t k = 0; k < n; ++k) {
        m_blocks[k] = other.m_blocks[k];
        m_blocks[k]->refs.fetch_add(1, std::memory_order_relaxed);
    }
}

TileTable& TileTable::operator=(const TileTable& other)
{
    if (this != &other) {
        TileTable tmp(other);
        swap(tmp);
    }
    return *this;
}

TileTable::~TileTable()
{
    if (!m_blocks)
        return;
    for (std::uint32_t k = 0, n = blocksFor(m_count); k < n; ++k)
        release(m_blocks[k]);
    delete[] m_blocks;
    m_blocks = nullptr;
}

void TileTable::swap(TileTable& other) noexcept
{
    std::swap(m_blocks, other.m_blocks);
    std::swap(m_count, other.m_count);
}

} // namespace DataStorage
} // namespace Zelto
