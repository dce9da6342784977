#pragma once
// One plane of samples of one element type, stored in 64 x 64 tiles that
// copies share until written (copy-on-write), with uniform tiles shared
// through the process-wide registry.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <QPoint>
#include <QSize>

#include "datastorage/ElementType.h"
#include "datastorage/Rect.h"
#include "datastorage/RefCounted.h"
#include "datastorage/Tile.h"
#include "datastorage/TileTable.h"

namespace Zelto {

namespace DataStorage {

class DataChannel : public RefCounted<MultiThreadedLocks>, public Tagged
{
public:
    using ptr_t = RefPtr<DataChannel>;
    using const_ptr_t = RefPtr<const DataChannel>;

    DataChannel();
    DataChannel(QSize size, std::int32_t type);
    DataChannel(int width, int height, std::int32_t type);
    DataChannel(const DataChannel& other);
    DataChannel(const DataChannel& other, std::int32_t type);
    ~DataChannel() override;

    // What a channel addresses: tile numbers are ints, so a grid holds at
    // most MaxTiles tiles; a side's tile walks step one tile past its last
    // tile in int coordinates, so a side takes at most MaxSide pixels.
    static constexpr std::uint64_t MaxTiles = 0x7FFFFFFFu;
    static constexpr std::int64_t MaxSide = std::int64_t(0x80000000u) - TileDim;

    DataChannel& operator=(const DataChannel& other);
    void swap(DataChannel& other);
    void resize(QSize newSize, bool keep);

    std::int32_t type() const { return m_type; }
    std::uint32_t elemSize() const { return m_elemSize; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QSize size() const { return QSize(m_width, m_height); }
    Rect rect() const { return Rect(0, 0, m_width, m_height); }
    std::uint32_t tilesX() const { return m_tilesX; }
    std::uint32_t tilesY() const { return m_tilesY; }
    std::uint32_t tileCount() const { return m_tilesX * m_tilesY; }
    int tileNumberAt(int x, int y) const { return (y >> TileShift) * int(m_tilesX) + (x >> TileShift); }
    // The tile's square clipped to the channel.
    Rect tileRect(int tileNum) const;

    // --- Tile-level operations (numbers must lie inside the grid) ---
    void resetTile(int tileNum, const void* element = nullptr);
    void tileValue(int tileNum, void* out) const;
    bool isTileUniform(int tileNum) const;
    void shareTile(int tileNum, const DataChannel& source, int sourceTileNum);
    // Identity of the tile in a slot (tests and diagnostics; may change at once).
    const Tile* tileIdentity(int tileNum) const;
    // Whether a write to the tile would have to copy it first: the tile, or
    // the block of the table holding its slot, is held elsewhere too.
    bool isTileShared(int tileNum) const;
    // The pieces of the tile table, for memory accounting: the top array's
    // bytes, and each block's identity and bytes (blocks shared between
    // copies have one identity).
    struct TableBlock
    {
        const void* identity;
        std::size_t bytes;
    };
    std::size_t tableTopBytes() const;
    std::vector<TableBlock> tableBlocks() const;

    bool isUniformRect(const Rect& r, void* out = nullptr) const;
    bool isUniform(void* out = nullptr) const;

    // --- Bulk operations ---
    void copyRect(const DataChannel& source, const Rect& sourceRect, QPoint dest);
    void copyRects(const RectSet& rects, const DataChannel& source, int dx, int dy);
    void fillRect(const Rect& r, const void* element = nullptr);
    void fillRectMax(const Rect& r);
    void diffTiles(const DataChannel& other, RectSet& set) const;
    Rect nonZeroBounds(const Rect& r) const;

    class TileReadWrite;

    class TileReadOnly
    {
    public:
        TileReadOnly() = default;
        explicit TileReadOnly(const DataChannel* channel, int tileNum = -1);
        TileReadOnly(const TileReadOnly& o);
        TileReadOnly& operator=(const TileReadOnly& o);
        ~TileReadOnly();

        void switchTo(int tileNum);
        void switchToXY(int x, int y);
        void reset(const DataChannel* channel);
        void value(void* out) const;

        const DataChannel* channel() const { return m_channel; }
        int tileNum() const { return m_tileNum; }
        bool isValid() const { return m_data != nullptr; }
        const void* data() const { return m_data; }
        template <class T>
        const T* ptr() const { return reinterpret_cast<const T*>(m_data); }
        const Tile* tile() const { return m_tile; }
        bool isUniform() const { return m_tile && m_tile->state() == TileUniform; }

    private:
        void open(int tileNum);
        void close();

        const DataChannel* m_channel = nullptr;
        int m_tileNum = -1;
        const std::uint8_t* m_data = nullptr;
        Tile* m_tile = nullptr;
    };

    class TileReadWrite
    {
    public:
        TileReadWrite() = default;
        explicit TileReadWrite(DataChannel* channel);
        TileReadWrite(DataChannel* channel, int tileNum, std::uint32_t fullUniformCheck);
        TileReadWrite(const TileReadWrite& o);
        TileReadWrite& operator=(const TileReadWrite& o);
        ~TileReadWrite();

        void switchTo(int tileNum);
        void switchToXY(int x, int y);
        void reset(DataChannel* channel);
        // Ends write access to the current tile.
        void release();
        void value(void* out) const;

        DataChannel* channel() const { return m_channel; }
        int tileNum() const { return m_tileNum; }
        bool isValid() const { return m_data != nullptr; }
        void* data() const { return m_data; }
        template <class T>
        T* ptr() const { return reinterpret_cast<T*>(m_data); }
        const Tile* tile() const { return m_tile; }
        std::uint32_t fullUniformCheck() const { return m_fullUniformCheck; }
        void setFullUniformCheck(std::uint32_t v) { m_fullUniformCheck = v; }

    private:
        void open(int tileNum);

        DataChannel* m_channel = nullptr;
        int m_tileNum = -1;
        std::uint8_t* m_data = nullptr;
        Tile* m_tile = nullptr;
        std::uint32_t m_fullUniformCheck = 0;
    };

    // Reads tiles through a hold on the block of slots that holds them: one
    // lock a block instead of a lock and a pin a tile, for long runs over a
    // channel that the reader does not write. It reads the tiles of the
    // moment it took the block; a write to the channel meanwhile goes to a
    // copy, so it never sees one (unlike TileReadOnly).
    class BlockReader
    {
    public:
        BlockReader() = default;
        explicit BlockReader(const DataChannel* channel) : m_channel(channel) {}
        void reset(const DataChannel* channel);
        // Moves to tile n, which must lie inside the grid (-1: none).
        void switchTo(int tileNum);

        int tileNum() const { return m_tileNum; }
        const void* data() const { return m_data; }
        bool isUniform() const { return m_uniform; }

    private:
        const DataChannel* m_channel = nullptr;
        TileTable::BlockRef m_block;
        int m_tileNum = -1;
        const std::uint8_t* m_data = nullptr;
        bool m_uniform = false;
    };

    // A tile and its four neighbours, for processors that need them.
    class TileCross
    {
    public:
        explicit TileCross(const DataChannel* channel);
        ~TileCross();
        void switchToXY(int x, int y);

        TileReadOnly centre;
        TileReadOnly up;
        TileReadOnly left;
        TileReadOnly right;
        TileReadOnly down;
        QPoint position;
    };

    // Starts fetching the bookkeeping of a tile that an accessor will open
    // soon; a tile number outside the channel is ignored.
    void prefetchSlot(int tileNum) const noexcept;

private:
    friend class TileReadOnly;
    friend class TileReadWrite;
    friend struct ChannelLockPair;
    friend struct ChannelLock;

    void init(int width, int height, std::int32_t type);
    void lockSlots() const noexcept;
    void unlockSlots() const noexcept;
    // Uniformity query of a slot with sharing on "became uniform"; under the lock.
    std::uint32_t querySlot(std::uint32_t tileNum) const;
    // Settles every slot (querySlot) before the table is shared. Under the lock.
    void settleSlots() const;
    // Queries twice; true when the tile is uniform. Under the lock.
    bool slotIsUniform(std::uint32_t tileNum) const;
    // A uniform tile's element goes to value (true); any other tile is
    // read-pinned and handed out in pinned (false). Takes the spin lock.
    bool tileValueOrPin(std::uint32_t tileNum, TilePtr& pinned, void* value) const;
    void swapContents(DataChannel& other) noexcept;
    bool validTile(int tileNum) const { return tileNum >= 0 && std::uint32_t(tileNum) < tileCount(); }
    void copyPiece(const DataChannel& source, const Rect& srcPiece, int dstX, int dstY);

    std::int32_t m_type = ElemU8;
    std::uint32_t m_elemSize = 1;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t m_tilesX = 0;
    std::uint32_t m_tilesY = 0;
    mutable TileTable m_tiles;
    mutable std::atomic<std::uint8_t> m_spinLock{0};
};

void swap(DataChannel& a, DataChannel& b);

// Raw element copies between a channel and a row-major buffer (element
// (x, y) at (y - r.top) * stride + (x - r.left) * elemSize), spread over the
// worker pool. The rectangle must lie inside the channel: anything else is
// refused with a critical message and false, nothing is touched.
bool setData(DataChannel& channel, const Rect& r, const void* buffer, std::uint32_t stride);
bool getData(const DataChannel& channel, const Rect& r, void* buffer, std::uint32_t stride);

// Raw fills of one element value over a block of memory.
void fillRect(void* buffer, const void* element, std::uint32_t elemSize, int width, int height,
              std::size_t rowStride);
void fillRectStrided(void* buffer, const void* element, std::uint32_t elemSize, int width,
                     int height, std::size_t elemStride, std::size_t rowStride);

} // namespace DataStorage
} // namespace Zelto
