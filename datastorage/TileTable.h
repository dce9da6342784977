#pragma once
// The slots of a channel's tile grid in two levels: a top array of counted
// pointers to fixed-size blocks of tile slots. Copying a table shares every
// block; a block is copied only when a slot in it is about to change while
// another table holds it. So a channel copy (an undo version) costs the top
// array, and each later change in one of the two copies costs the block it
// touches, not the whole grid.
//
// Thread safety: a table is guarded by its owner's lock. A shared block is
// never written; its count is only raised by copying a table under the
// owner's lock, so a count of one seen under that lock stays one.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "datastorage/Tile.h"

namespace Zelto {
namespace DataStorage {

class TileTable
{
public:
    // 64 slots (one tile row of a 4096-wide channel) per block.
    static constexpr std::uint32_t BlockShift = 6;
    static constexpr std::uint32_t BlockSlots = 1u << BlockShift;

    TileTable() noexcept = default;
    // count slots all referring to fill; the full blocks are one shared block.
    TileTable(std::uint32_t count, const TilePtr& fill);
    TileTable(const TileTable& other);
    TileTable(TileTable&& other) noexcept { swap(other); }
    TileTable& operator=(const TileTable& other);
    TileTable& operator=(TileTable&& other) noexcept
    {
        TileTable tmp(static_cast<TileTable&&>(other));
        swap(tmp);
        return *this;
    }
    ~TileTable();

    void swap(TileTable& other) noexcept;

    std::uint32_t size() const noexcept { return m_count; }
    std::uint32_t blockCount() const noexcept { return blocksFor(m_count); }

    const TilePtr& operator[](std::uint32_t n) const noexcept
    {
        return m_blocks[n >> BlockShift]->entries()[n & (BlockSlots - 1)];
    }
    // The slot for a change: its block is copied first when shared.
    TilePtr& writable(std::uint32_t n)
    {
        Block*& b = m_blocks[n >> BlockShift];
        if (b->refs.load(std::memory_order_acquire) != 1)
            detach(b);
        return b->entries()[n & (BlockSlots - 1)];
    }
    // Whether the slot's block is held by another table as well.
    bool blockShared(std::uint32_t n) const noexcept
    {
        return m_blocks[n >> BlockShift]->refs.load(std::memory_order_acquire) != 1;
    }
    // Whether slot n of both tables lies in one shared block.
    bool sameBlock(const TileTable& other, std::uint32_t n) const noexcept
    {
        return m_blocks[n >> BlockShift] == other.m_blocks[n >> BlockShift];
    }
    // Identity of a block (tests and memory accounting; may change at once).
    const void* blockIdentity(std::uint32_t block) const noexcept { return m_blocks[block]; }
    // Bytes of the top array and of one block of the given slot count.
    std::size_t topBytes() const noexcept { return std::size_t(blockCount()) * sizeof(Block*); }
    static std::size_t blockBytes(std::uint32_t slots) noexcept
    {
        return sizeof(Block) + std::size_t(slots) * sizeof(TilePtr);
    }
    std::uint32_t slotsInBlock(std::uint32_t block) const noexcept { return m_blocks[block]->count; }

    // The address of a slot read without the owner's lock: a prefetch hint
    // only, never to be dereferenced.
    const void* addressHint(std::uint32_t n) const noexcept
    {
        const Block* b = __atomic_load_n(&m_blocks[n >> BlockShift], __ATOMIC_RELAXED);
        return b ? b->entries()[n & (BlockSlots - 1)].addressHint() : nullptr;
    }

private:
    struct Block;

public:
    // A counted hold on one block: its slots stay as they were when it was
    // taken (a change in the table copies the block first) and its tiles
    // stay alive, without the owner's lock.
    class BlockRef
    {
    public:
        BlockRef() noexcept = default;
        BlockRef(const BlockRef&) = delete;
        BlockRef& operator=(const BlockRef&) = delete;
        ~BlockRef() { reset(); }
        void reset() noexcept
        {
            TileTable::release(m_block);
            m_block = nullptr;
        }
        bool holds(std::uint32_t n) const noexcept
        {
            return m_block && (n >> BlockShift) == m_index && (n & (BlockSlots - 1)) < m_block->count;
        }
        // Slot n, which must lie in the held block.
        const TilePtr& operator[](std::uint32_t n) const noexcept
        {
            return m_block->entries()[n & (BlockSlots - 1)];
        }

    private:
        friend class TileTable;
        Block* m_block = nullptr;
        std::uint32_t m_index = 0;
    };
    // Takes a hold on the block of slot n (under the owner's lock).
    void hold(std::uint32_t n, BlockRef& ref) const noexcept
    {
        ref.reset();
        ref.m_block = m_blocks[n >> BlockShift];
        ref.m_block->refs.fetch_add(1, std::memory_order_relaxed);
        ref.m_index = n >> BlockShift;
    }

private:
    struct Block
    {
        std::atomic<std::uint32_t> refs{1};
        std::uint32_t count = 0;
        TilePtr* entries() noexcept { return reinterpret_cast<TilePtr*>(this + 1); }
        const TilePtr* entries() const noexcept { return reinterpret_cast<const TilePtr*>(this + 1); }
    };
    static_assert(sizeof(Block) % alignof(TilePtr) == 0, "slots follow the block header");

    static std::uint32_t blocksFor(std::uint32_t count) noexcept
    {
        return (count + BlockSlots - 1) >> BlockShift;
    }
    static Block* newBlock(std::uint32_t count, const TilePtr* from);
    static void release(Block* b) noexcept;
    static void detach(Block*& b);

    Block** m_blocks = nullptr;
    std::uint32_t m_count = 0;
};

} // namespace DataStorage
} // namespace Zelto
