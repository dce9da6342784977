#include "datastorage/DataChannel.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "datastorage/DataChannelLocks.h"
#include "datastorage/DsLog.h"
#include "datastorage/ElementConvert.h"

namespace Zelto {
namespace DataStorage {

namespace {
UniformTileRegistry& registry()
{
    return UniformTileRegistry::instance();
}

// Quick flatness sample at the end of a write: the first and the last
// max(64 / size, 3) elements all equal element 0. A run of elements is one
// value when it equals itself shifted by one element.
bool sampleLooksFlat(const std::uint8_t* data, std::uint32_t es)
{
    const std::size_t k = std::max<std::uint32_t>(64 / es, 3);
    const std::size_t run = (k - 1) * es;
    const std::uint8_t* last = data + (std::size_t(TileElems) - k) * es;
    return std::memcmp(data + es, data, run) == 0 && std::memcmp(last, data, es) == 0 &&
           std::memcmp(last + es, last, run) == 0;
}
} // namespace

// ---------------------------------------------------------------------------
// Construction, copying, resizing

DataChannel::DataChannel()
{
    init(0, 0, ElemU8);
}

DataChannel::DataChannel(QSize size, std::int32_t type)
{
    init(size.width(), size.height(), type);
}

DataChannel::DataChannel(int width, int height, std::int32_t type)
{
    init(width, height, type);
}

void DataChannel::init(int width, int height, std::int32_t type)
{
    const std::uint32_t es = elementSizeOf(type);
    if (type == 0 || es == 0)
        throw std::runtime_error("DataChannel with element size = 0");
    // Negative sizes are treated as empty rather than wrapping into huge grids.
    width = std::max(width, 0);
    height = std::max(height, 0);
    const std::uint64_t tx = (std::uint64_t(width) + 63) / 64;
    const std::uint64_t ty = (std::uint64_t(height) + 63) / 64;
    if (tx * ty > MaxTiles)
        throw std::runtime_error("DataChannel too large");
    m_type = type;
    m_elemSize = es;
    m_width = width;
    m_height = height;
    m_tilesX = std::uint32_t(tx);
    m_tilesY = std::uint32_t(ty);
    const std::uint32_t n = m_tilesX * m_tilesY;
    TilePtr zero;
    if (n)
        registry().getUniformTile(zero, m_elemSize, nullptr);
    m_tiles = TileTable(n, zero);
}

DataChannel::DataChannel(const DataChannel& other)
    : RefCounted<MultiThreadedLocks>(), Tagged(), m_type(other.m_type),
      m_elemSize(other.m_elemSize), m_width(other.m_width), m_height(other.m_height),
      m_tilesX(other.m_tilesX), m_tilesY(other.m_tilesY)
{
    ChannelLock lock(&other);
    other.settleSlots();
    m_tiles = other.m_tiles;
}

DataChannel::DataChannel(const DataChannel& other, std::int32_t type)
    : RefCounted<MultiThreadedLocks>(), Tagged()
{
    init(other.m_width, other.m_height, type);
    const std::uint32_t n = tileCount();
    if (type == other.m_type) {
        ChannelLock lock(&other);
        other.settleSlots();
        m_tiles = other.m_tiles;
        return;
    }
    // A pair the conversion refuses leaves the copy all zero (logged once).
    if (!convertMemory(nullptr, nullptr, m_type, other.m_type, 0))
        return;
    std::uint8_t srcValue[MaxElemBytes];
    std::uint8_t dstValue[MaxElemBytes];
    for (std::uint32_t i = 0; i < n; ++i) {
        TilePtr src;
        if (other.tileValueOrPin(i, src, srcValue)) {
            std::memset(dstValue, 0, sizeof dstValue);
            convertMemory(dstValue, srcValue, m_type, other.m_type, 1);
            resetTile(int(i), dstValue);
            continue;
        }
        {
            ChannelLock lock(this);
            m_tiles.writable(i).reset(new Tile(m_elemSize));
        }
        TileReadWrite w(this, int(i), 0);
        convertMemory(w.data(), src->data(), m_type, other.m_type, TileElems);
        src->unlock(0);
    }
}

DataChannel::~DataChannel() = default;

DataChannel& DataChannel::operator=(const DataChannel& other)
{
    if (this == &other)
        return *this;
    DataChannel tmp(other);
    {
        ChannelLockPair locks(this, &tmp);
        swapContents(tmp);
    }
    return *this;
}

void DataChannel::swap(DataChannel& other)
{
    if (this == &other)
        return;
    ChannelLockPair locks(this, &other);
    swapContents(other);
}

void swap(DataChannel& a, DataChannel& b)
{
    a.swap(b);
}

void DataChannel::swapContents(DataChannel& o) noexcept
{
    std::swap(m_type, o.m_type);
    std::swap(m_elemSize, o.m_elemSize);
    std::swap(m_width, o.m_width);
    std::swap(m_height, o.m_height);
    std::swap(m_tilesX, o.m_tilesX);
    std::swap(m_tilesY, o.m_tilesY);
    m_tiles.swap(o.m_tiles);
}

void DataChannel::resize(QSize newSize, bool keep)
{
    DataChannel tmp(newSize, m_type);
    if (keep) {
        ChannelLock lock(this);
        const std::uint32_t cx = std::min(m_tilesX, tmp.m_tilesX);
        const std::uint32_t cy = std::min(m_tilesY, tmp.m_tilesY);
        for (std::uint32_t ty = 0; ty < cy; ++ty)
            for (std::uint32_t tx = 0; tx < cx; ++tx) {
                const std::uint32_t i = ty * m_tilesX + tx;
                querySlot(i);
                tmp.m_tiles.writable(ty * tmp.m_tilesX + tx) = m_tiles[i];
            }
    }
    ChannelLockPair locks(this, &tmp);
    swapContents(tmp);
}

// ---------------------------------------------------------------------------
// Slot locking and queries

void DataChannel::lockSlots() const noexcept
{
    while (m_spinLock.exchange(1, std::memory_order_acquire) != 0) {
        while (m_spinLock.load(std::memory_order_relaxed) != 0) {
#if defined(__SSE2__)
            _mm_pause();
#endif
        }
    }
}

void DataChannel::unlockSlots() const noexcept
{
    m_spinLock.store(0, std::memory_order_release);
}

void DataChannel::prefetchSlot(int tileNum) const noexcept
{
#if !defined(__SANITIZE_THREAD__)
    // No lock: a locked instruction would wait for the fetches already on
    // their way, and a slot replaced meanwhile only makes the hint useless.
    if (validTile(tileNum))
        __builtin_prefetch(m_tiles.addressHint(std::uint32_t(tileNum)));
#else
    (void)tileNum;
#endif
}

std::uint32_t DataChannel::querySlot(std::uint32_t tileNum) const
{
    const std::uint32_t r = m_tiles[tileNum]->checkUniform();
    if (r == TileBecameUniform)
        registry().shareUniform(m_tiles.writable(tileNum), m_elemSize);
    return r;
}

void DataChannel::settleSlots() const
{
    for (std::uint32_t i = 0, n = tileCount(); i < n; ++i)
        querySlot(i);
}

bool DataChannel::slotIsUniform(std::uint32_t tileNum) const
{
    querySlot(tileNum);
    return m_tiles[tileNum]->checkUniform() != TileMixed;
}

bool DataChannel::tileValueOrPin(std::uint32_t tileNum, TilePtr& pinned, void* value) const
{
    ChannelLock lock(this);
    const bool uniform = slotIsUniform(tileNum);
    pinned = m_tiles[tileNum];
    if (uniform)
        pinned->value(value);
    else
        pinned->lock(0);
    return uniform;
}

namespace {
// Whether an accessor may move to tile n; logs the refusal of a number
// outside the grid (-1 means no tile and is never logged).
bool switchTarget(const DataChannel* c, int previous, int n, const char* accessor)
{
    if (n == -1)
        return false;
    if (c && n >= 0 && std::uint32_t(n) < c->tileCount())
        return true;
    if (lcDs().isDebugEnabled())
        qCDebug(lcDs, "DataChannel::%s::switchTo() -- tNum_ = %d, tileNum = %d, size = %ld\n", accessor,
                previous, n, long(c ? c->tileCount() : 0));
    return false;
}
} // namespace

Rect DataChannel::tileRect(int tileNum) const
{
    const int tx = tileNum % int(m_tilesX);
    const int ty = tileNum / int(m_tilesX);
    return Rect(tx * TileDim, ty * TileDim, std::min(m_width, tx * TileDim + TileDim),
                std::min(m_height, ty * TileDim + TileDim));
}

// ---------------------------------------------------------------------------
// Tile-level operations

// The tile-level operations test their numbers (and sizes) under the spin
// lock, since a concurrent swap or resize may change the grid.
void DataChannel::resetTile(int tileNum, const void* element)
{
    std::uint32_t es;
    {
        ChannelLock lock(this);
        if (!validTile(tileNum))
            return;
        es = m_elemSize;
    }
    TilePtr tmp;
    registry().getUniformTile(tmp, es, element);
    ChannelLock lock(this);
    if (validTile(tileNum) && m_elemSize == es)
        m_tiles.writable(std::uint32_t(tileNum)) = std::move(tmp);
}

void DataChannel::tileValue(int tileNum, void* out) const
{
    ChannelLock lock(this);
    if (!validTile(tileNum))
        return;
    querySlot(std::uint32_t(tileNum));
    m_tiles[tileNum]->value(out);
}

bool DataChannel::isTileUniform(int tileNum) const
{
    ChannelLock lock(this);
    return validTile(tileNum) && slotIsUniform(std::uint32_t(tileNum));
}

void DataChannel::shareTile(int tileNum, const DataChannel& source, int sourceTileNum)
{
    std::uint32_t mine, theirs;
    {
        ChannelLockPair locks(this, &source);
        if (!validTile(tileNum) || !source.validTile(sourceTileNum))
            return;
        mine = m_elemSize;
        theirs = source.m_elemSize;
        if (mine == theirs) {
            source.querySlot(std::uint32_t(sourceTileNum));
            TilePtr shared = source.m_tiles[std::uint32_t(sourceTileNum)];
            m_tiles.writable(std::uint32_t(tileNum)) = std::move(shared);
            return;
        }
    }
    if (lcDs().isCriticalEnabled())
        qCCritical(lcDs, "shareTile() between element sizes %u and %u refused\n", mine, theirs);
}

const Tile* DataChannel::tileIdentity(int tileNum) const
{
    ChannelLock lock(this);
    return validTile(tileNum) ? m_tiles[tileNum].get() : nullptr;
}

bool DataChannel::isTileShared(int tileNum) const
{
    ChannelLock lock(this);
    return validTile(tileNum) &&
           (m_tiles.blockShared(std::uint32_t(tileNum)) || m_tiles[std::uint32_t(tileNum)]->refs() > 1);
}

std::size_t DataChannel::tableTopBytes() const
{
    ChannelLock lock(this);
    return m_tiles.topBytes();
}

std::vector<DataChannel::TableBlock> DataChannel::tableBlocks() const
{
    std::vector<TableBlock> blocks;
    ChannelLock lock(this);
    blocks.reserve(m_tiles.blockCount());
    for (std::uint32_t k = 0; k < m_tiles.blockCount(); ++k)
        blocks.push_back({m_tiles.blockIdentity(k), TileTable::blockBytes(m_tiles.slotsInBlock(k))});
    return blocks;
}

bool DataChannel::isUniformRect(const Rect& rIn, void* out) const
{
    Rect r = rIn;
    if (!r.isEmpty())
        r = r.intersected(rect());
    if (r.isEmpty()) {
        // Nothing to compare: uniform, reported as the zero element.
        if (out)
            std::memset(out, 0, m_elemSize);
        return true;
    }
    std::uint8_t ref[MaxElemBytes];
    std::uint8_t val[MaxElemBytes];
    bool haveRef = false;
    const int es = int(m_elemSize);
    const int tx0 = r.left / TileDim, tx1 = (r.right + TileDim - 1) / TileDim;
    const int ty0 = r.top / TileDim, ty1 = (r.bottom + TileDim - 1) / TileDim;
    for (int ty = ty0; ty < ty1; ++ty) {
        for (int tx = tx0; tx < tx1; ++tx) {
            const int n = ty * int(m_tilesX) + tx;
            TilePtr t;
            bool uniform;
            {
                ChannelLock lock(this);
                uniform = slotIsUniform(std::uint32_t(n));
                t = m_tiles[n];
                if (uniform)
                    t->value(val);
            }
            if (uniform) {
                if (!haveRef) {
                    std::memcpy(ref, val, m_elemSize);
                    haveRef = true;
                } else if (std::memcmp(ref, val, m_elemSize) != 0) {
                    return false;
                }
                continue;
            }
            const Rect area = tileRect(n);
            if (r.contains(area))
                return false;
            const Rect part = area.intersected(r);
            t->lock(0);
            const std::uint8_t* d = t->data();
            if (!haveRef) {
                std::memcpy(ref,
                            d + (std::size_t(part.top & 63) * TileDim + std::size_t(part.left & 63)) * es,
                            m_elemSize);
                haveRef = true;
            }
            bool same = true;
            for (int y = part.top; y < part.bottom && same; ++y) {
                const std::uint8_t* row = d + std::size_t(y & 63) * TileDim * es;
                for (int x = part.left; x < part.right; ++x)
                    if (std::memcmp(row + std::size_t(x & 63) * es, ref, m_elemSize) != 0) {
                        same = false;
                        break;
                    }
            }
            t->unlock(0);
            if (!same)
                return false;
        }
    }
    if (out)
        std::memcpy(out, ref, m_elemSize);
    return true;
}

bool DataChannel::isUniform(void* out) const
{
    return isUniformRect(rect(), out);
}

// ---------------------------------------------------------------------------
// Read accessor

DataChannel::TileReadOnly::TileReadOnly(const DataChannel* channel, int tileNum)
    : m_channel(channel)
{
    if (tileNum != -1)
        switchTo(tileNum);
}

DataChannel::TileReadOnly::TileReadOnly(const TileReadOnly& o)
    : m_channel(o.m_channel), m_tileNum(o.m_tileNum), m_data(o.m_data), m_tile(o.m_tile)
{
    if (m_tile)
        m_tile->lock(0);
}

DataChannel::TileReadOnly& DataChannel::TileReadOnly::operator=(const TileReadOnly& o)
{
    if (this == &o)
        return *this;
    if (o.m_tile)
        o.m_tile->lock(0);
    close();
    m_channel = o.m_channel;
    m_tileNum = o.m_tileNum;
    m_data = o.m_data;
    m_tile = o.m_tile;
    return *this;
}

DataChannel::TileReadOnly::~TileReadOnly()
{
    close();
}

void DataChannel::TileReadOnly::close()
{
    if (m_tile)
        m_tile->unlock(0);
    m_tile = nullptr;
    m_data = nullptr;
    m_tileNum = -1;
}

void DataChannel::TileReadOnly::open(int n)
{
    ChannelLock lock(m_channel);
    m_channel->querySlot(std::uint32_t(n));
    m_tile = m_channel->m_tiles[n].get();
    m_tile->lock(0);
    m_data = m_tile->data();
    m_tileNum = n;
}

void DataChannel::TileReadOnly::switchTo(int n)
{
    if (n == m_tileNum && (n == -1 || m_tile))
        return;
    const int previous = m_tileNum;
    close();
    if (switchTarget(m_channel, previous, n, "TileReadOnly"))
        open(n);
}

void DataChannel::TileReadOnly::switchToXY(int x, int y)
{
    switchTo(m_channel ? y * int(m_channel->m_tilesX) + x : -2);
}

void DataChannel::TileReadOnly::reset(const DataChannel* channel)
{
    close();
    m_channel = channel;
}

void DataChannel::TileReadOnly::value(void* out) const
{
    if (m_tile)
        m_tile->value(out);
}

// ---------------------------------------------------------------------------
// Block reader

void DataChannel::BlockReader::reset(const DataChannel* channel)
{
    m_block.reset();
    m_channel = channel;
    m_tileNum = -1;
    m_data = nullptr;
    m_uniform = false;
}

void DataChannel::BlockReader::switchTo(int n)
{
    if (n == m_tileNum)
        return;
    m_tileNum = -1;
    m_data = nullptr;
    m_uniform = false;
    // A number outside the grid reads nothing, as with TileReadOnly.
    if (!switchTarget(m_channel, m_tileNum, n, "BlockReader"))
        return;
    if (!m_block.holds(std::uint32_t(n))) {
        ChannelLock lock(m_channel);
        if (!m_channel->validTile(n))
            return;
        m_channel->m_tiles.hold(std::uint32_t(n), m_block);
    }
    m_tileNum = n;
    Tile* t = m_block[std::uint32_t(n)].get();
    if (t->state() == TileUndecided) {
        // Settled under the lock, where a tile that became uniform is
        // registered (the channel's slot may have moved on meanwhile).
        ChannelLock lock(m_channel);
        if (m_channel->validTile(n))
            m_channel->querySlot(std::uint32_t(n));
        t->checkUniform();
    }
    m_uniform = t->state() == TileUniform;
    m_data = t->data();
}

// ---------------------------------------------------------------------------
// Write accessor

DataChannel::TileReadWrite::TileReadWrite(DataChannel* channel) : m_channel(channel) {}

DataChannel::TileReadWrite::TileReadWrite(DataChannel* channel, int tileNum,
                                          std::uint32_t fullUniformCheck)
    : m_channel(channel), m_fullUniformCheck(fullUniformCheck)
{
    if (tileNum != -1)
        switchTo(tileNum);
}

DataChannel::TileReadWrite::TileReadWrite(const TileReadWrite& o)
    : m_channel(o.m_channel), m_tileNum(o.m_tileNum), m_data(o.m_data), m_tile(o.m_tile),
      m_fullUniformCheck(o.m_fullUniformCheck)
{
    if (m_tile)
        m_tile->lock(1);
}

DataChannel::TileReadWrite& DataChannel::TileReadWrite::operator=(const TileReadWrite& o)
{
    if (this == &o)
        return *this;
    if (o.m_tile)
        o.m_tile->lock(1);
    TileReadWrite old;
    old.m_channel = m_channel;
    old.m_tileNum = m_tileNum;
    old.m_data = m_data;
    old.m_tile = m_tile;
    old.m_fullUniformCheck = m_fullUniformCheck;
    m_channel = o.m_channel;
    m_tileNum = o.m_tileNum;
    m_data = o.m_data;
    m_tile = o.m_tile;
    m_fullUniformCheck = o.m_fullUniformCheck;
    return *this; // old ends its write access here
}

DataChannel::TileReadWrite::~TileReadWrite()
{
    release();
}

// A shared tile is copied outside the channel's spin lock: the allocation
// and the first touch of fresh pages would otherwise stall every other writer
// of the channel. The copy is installed only if the slot still holds the tile
// it was made from (held meanwhile, so its address cannot be reused).
void DataChannel::TileReadWrite::open(int n)
{
    TilePtr source;
    TilePtr copy;
    for (;;) {
        {
            ChannelLock lock(m_channel);
            if (source && (!m_channel->validTile(n) || m_channel->m_elemSize != source->elemSize())) {
                // The grid changed while copying: nothing is opened.
                m_tileNum = -1;
                return;
            }
            TilePtr& slot = m_channel->m_tiles.writable(std::uint32_t(n));
            const bool copied = source && slot.get() == source.get();
            if (copied) {
                slot = std::move(copy);
                slot->lock(1);
            }
            // A tile its last writer is sampling is copied like a shared one.
            if (copied || (slot->refs() < 2 && slot->tryLockWrite())) {
                slot->setState(TileMixed);
                m_tileNum = n;
                m_data = slot->data();
                m_tile = slot.get();
                return;
            }
            source = slot;
        }
        copy.reset(new Tile(source->elemSize()));
        std::memcpy(copy->data(), source->data(), std::size_t(TileElems) * source->elemSize());
    }
}

// Only the last writer of a tile may look at its flatness, and only while no
// other writer holds it: from its release until endSample a writer opening
// the tile writes to a copy. A flat tile goes to the slot, under the
// channel's lock, only if the slot still holds the tile.
void DataChannel::TileReadWrite::release()
{
    if (!m_tile) {
        m_tileNum = -1;
        m_data = nullptr;
        return;
    }
    Tile* t = m_tile;
    DataChannel* c = m_channel;
    const int n = m_tileNum;
    m_tile = nullptr;
    m_data = nullptr;
    m_tileNum = -1;
    if (!t->unlockWriteLast())
        return;
    const std::uint32_t es = t->elemSize();
    const Rect area = c->tileRect(n);
    const bool edge = area.width() < TileDim || area.height() < TileDim;
    if (!edge && m_fullUniformCheck != 1) {
        if (sampleLooksFlat(t->data(), es))
            t->setState(TileUndecided);
        t->endSample();
        return;
    }
    std::uint8_t first[MaxElemBytes];
    bool flat;
    if (edge) {
        flat = t->isUniformRect(es, area);
        if (flat)
            std::memcpy(first, t->data(), es);
    } else {
        t->setState(TileUndecided);
        flat = t->computeUniform(es);
    }
    if (flat) {
        ChannelLock lock(c);
        if (c->validTile(n) && c->m_elemSize == es && c->m_tiles[n].get() == t) {
            TilePtr& slot = c->m_tiles.writable(std::uint32_t(n));
            if (edge)
                registry().getUniformTile(slot, es, first);
            else
                registry().shareUniform(slot, es);
        }
    }
    t->endSample();
}

void DataChannel::TileReadWrite::switchTo(int n)
{
    if (n == m_tileNum && (n == -1 || m_tile))
        return;
    const int previous = m_tileNum;
    release();
    if (switchTarget(m_channel, previous, n, "TileReadWrite"))
        open(n);
}

void DataChannel::TileReadWrite::switchToXY(int x, int y)
{
    switchTo(m_channel ? y * int(m_channel->m_tilesX) + x : -2);
}

void DataChannel::TileReadWrite::reset(DataChannel* channel)
{
    release();
    m_channel = channel;
    m_fullUniformCheck = 0;
}

void DataChannel::TileReadWrite::value(void* out) const
{
    if (m_tile)
        m_tile->value(out);
}

// ---------------------------------------------------------------------------
// Tile cross

DataChannel::TileCross::TileCross(const DataChannel* channel)
    : centre(channel), up(channel), left(channel), right(channel), down(channel), position(0, 0)
{
}

DataChannel::TileCross::~TileCross()
{
    down.switchTo(-1);
    right.switchTo(-1);
    left.switchTo(-1);
    up.switchTo(-1);
    centre.switchTo(-1);
}

void DataChannel::TileCross::switchToXY(int x, int y)
{
    const DataChannel* c = centre.channel();
    const int tx = c ? int(c->tilesX()) : 0;
    const int ty = c ? int(c->tilesY()) : 0;
    centre.switchTo(x < tx && y < ty ? y * tx + x : -1);
    position = QPoint(x, y);
    up.switchTo(x < tx && y > 0 ? (y - 1) * tx + x : -1);
    left.switchTo(x > 0 && y < ty ? y * tx + x - 1 : -1);
    right.switchTo(x + 1 < tx && y < ty ? y * tx + x + 1 : -1);
    down.switchTo(x < tx && y + 1 < ty ? (y + 1) * tx + x : -1);
}

} // namespace DataStorage
} // namespace Zelto
