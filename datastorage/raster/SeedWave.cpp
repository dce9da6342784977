#include "datastorage/raster/SeedWave.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include <QtGlobal>

namespace Zelto {
namespace DataStorage {

namespace {
// Up, left, right, down: for elements and for tiles alike.
const int kStepX[4] = {0, -1, 1, 0};
const int kStepY[4] = {-1, 0, 0, 1};
const std::size_t kReserve = 256;

int ctz64(std::uint64_t v)
{
    return __builtin_ctzll(v);
}

// Bit i set where row[i] == value, for first <= i <= last (within 0..63),
// eight marks at a time.
std::uint64_t marksEqual(const std::uint8_t* row, int first, int last, std::uint8_t value)
{
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "mark i sits in bits 8i..8i+7 of its word");
    const std::uint64_t lows = 0x7f7f7f7f7f7f7f7full;
    const std::uint64_t pattern = 0x0101010101010101ull * value;
    std::uint64_t bits = 0;
    for (int w = first >> 3; w <= last >> 3; ++w) {
        std::uint64_t v;
        std::memcpy(&v, row + 8 * w, 8);
        v ^= pattern;
        // 0x80 in each byte that was zero (exact: no carries between bytes),
        // then the eight flags gathered into one byte.
        const std::uint64_t zero = ~(((v & lows) + lows) | v | lows);
        bits |= (((zero >> 7) * 0x0102040810204080ull) >> 56) << (8 * w);
    }
    return bits & (~std::uint64_t(0) << first) & (~std::uint64_t(0) >> (63 - last));
}

void reserveRoom(std::vector<QPoint>& list)
{
    if (list.capacity() - list.size() < kReserve)
        list.reserve(list.size() + kReserve);
}

void extend(Rect& bounds, const Rect& r)
{
    bounds = bounds.isEmpty() ? r : bounds.united(r);
}
} // namespace

class cSeedWavePrivate
{
public:
    cSeedWavePrivate(cSeedWave* o, DataChannel* c)
        : owner(o), marks(c), accessor(c), channelRect(c ? c->rect() : Rect()),
          gridRect(0, 0, c ? int(c->tilesX()) : 0, c ? int(c->tilesY()) : 0)
    {
    }

    void start(QPoint seed, std::int32_t limitIn);
    void processTile(int n);
    void markWholeTile(int n);
    void waveInTile(int n);
    void spansInTile(int n, const Rect& tr, const std::vector<QPoint>& seeds);
    int growSpan(int n, const Rect& tr, int x, int y);
    void restoreRejected();

    std::uint8_t& markAt(const QPoint& p) const
    {
        return tileBuffer[(p.y() & 63) * 64 + (p.x() & 63)];
    }
    bool tileUniformValue(int n, std::uint8_t& v) const
    {
        if (!marks->isTileUniform(n))
            return false;
        marks->tileValue(n, &v);
        return true;
    }
    Rect tileRectOf(int n) const
    {
        const int tx = n % gridRect.right;
        const int ty = n / gridRect.right;
        return Rect(64 * tx, 64 * ty, 64 * tx + 64, 64 * ty + 64).intersected(channelRect);
    }
    // Tile number of the neighbour in direction dir, or -1 outside the grid.
    int neighbourTile(int n, int dir) const
    {
        const int tx = n % gridRect.right + kStepX[dir];
        const int ty = n / gridRect.right + kStepY[dir];
        return gridRect.containsPoint(tx, ty) ? ty * gridRect.right + tx : -1;
    }
    // Examines p inside the current tile: true when it joined the region.
    bool examine(const QPoint& p) { return examineAt<true>(&markAt(p), p.x(), p.y()); }
    // examine() with the mark's address known. Without Bounds the caller
    // extends `bounds` itself (by whole runs).
    template <bool Bounds>
    bool examineAt(std::uint8_t* m, int x, int y)
    {
        if (*m != unvisited)
            return false;
        if (owner->acceptPoint(QPoint(x, y))) {
            *m = inside;
            if (Bounds)
                extendBounds(x, y, x, y);
            return true;
        }
        *m = rejected;
        return false;
    }
    // Side by side rather than through a united rectangle: this runs for
    // every element (or run) of the region. Right and bottom inclusive.
    void extendBounds(int left, int top, int right, int bottom)
    {
        Rect& b = owner->bounds;
        if (b.isEmpty()) {
            b = Rect(left, top, right + 1, bottom + 1);
        } else {
            b.left = std::min(b.left, left);
            b.top = std::min(b.top, top);
            b.right = std::max(b.right, right + 1);
            b.bottom = std::max(b.bottom, bottom + 1);
        }
    }

    cSeedWave* owner;
    DataChannel* marks;
    DataChannel::TileReadWrite accessor;
    std::uint8_t* tileBuffer = nullptr;
    Rect channelRect;
    Rect gridRect;
    std::uint8_t unvisited = 0;
    std::uint8_t inside = 1;
    std::uint8_t rejected = 2;
    std::vector<std::vector<QPoint>> pending;
    std::int32_t limit = 0;
    std::int32_t counter = -1;

    // Runs of inside elements (right inclusive) whose rows above and below
    // are still to be examined. Runs are disjoint and each is queued once:
    // a tile's worth of single elements is the most ever queued.
    int spanY[64 * 64], spanLeft[64 * 64], spanRight[64 * 64];
    int spanTop = 0;
};

void cSeedWavePrivate::start(QPoint seed, std::int32_t limitIn)
{
    const int tiles = gridRect.right > 0 && gridRect.bottom > 0 ? gridRect.right * gridRect.bottom : 0;
    pending.assign(std::size_t(tiles), std::vector<QPoint>());
    limit = std::max(limitIn, 0);
    counter = limitIn < 1 ? -1 : 0;
    if (!channelRect.containsPoint(seed.x(), seed.y())) {
        pending.clear();
        return;
    }
    const int seedTile = marks->tileNumberAt(seed.x(), seed.y());
    reserveRoom(pending[std::size_t(seedTile)]);
    pending[std::size_t(seedTile)].push_back(seed);
    owner->bounds = Rect(seed.x(), seed.y(), seed.x() + 1, seed.y() + 1);
    owner->beginWave(seed);

    std::vector<int> current{seedTile};
    std::vector<int> next;
    processTile(seedTile);
    while (!current.empty()) {
        next.clear();
        for (int t : current)
            for (int dir = 0; dir < 4; ++dir) {
                const int n = neighbourTile(t, dir);
                if (n < 0 || pending[std::size_t(n)].empty())
                    continue;
                processTile(n);
                next.push_back(n);
            }
        current.swap(next);
    }
    accessor.release();
    tileBuffer = nullptr;
    pending.clear();
    pending.shrink_to_fit();
    restoreRejected();
}

void cSeedWavePrivate::processTile(int n)
{
    if (owner->isTileSolid(n)) {
        markWholeTile(n);
        return;
    }
    accessor.switchTo(n);
    tileBuffer = accessor.ptr<std::uint8_t>();
    if (!tileBuffer)
        return;
    waveInTile(n);
}

void cSeedWavePrivate::markWholeTile(int n)
{
    std::vector<QPoint>().swap(pending[std::size_t(n)]);
    // The slot is about to be replaced: drop write access to it first.
    if (accessor.tileNum() == n) {
        accessor.release();
        tileBuffer = nullptr;
    }
    std::uint8_t v = 0;
    if (tileUniformValue(n, v) && v != unvisited)
        return;
    if (!owner->acceptTile(n)) {
        marks->resetTile(n, &rejected);
        return;
    }
    marks->resetTile(n, &inside);
    const Rect tr = tileRectOf(n);
    extend(owner->bounds, tr);
    for (int dir = 0; dir < 4; ++dir) {
        const int m = neighbourTile(n, dir);
        if (m < 0)
            continue;
        if (owner->isTileSolid(m) && tileUniformValue(m, v) && v != unvisited)
            continue;
        const Rect strip = tr.translated(kStepX[dir], kStepY[dir]).intersected(tileRectOf(m));
        if (strip.isEmpty())
            continue;
        std::vector<QPoint>& list = pending[std::size_t(m)];
        reserveRoom(list);
        for (int y = strip.top; y < strip.bottom; ++y)
            for (int x = strip.left; x < strip.right; ++x)
                list.emplace_back(x, y);
    }
}

void cSeedWavePrivate::waveInTile(int n)
{
    const Rect tr = tileRectOf(n);
    const int l = tr.left, r = tr.right, t = tr.top, b = tr.bottom;
    std::vector<QPoint> accepted;
    accepted.reserve(kReserve);
    owner->enterTile(n);
    for (const QPoint& p : pending[std::size_t(n)])
        if (examine(p))
            accepted.push_back(p);
    if (limit <= 0) {
        // Without a generation cap the order of growth cannot show: grow
        // whole row runs instead of single elements.
        std::vector<QPoint>().swap(pending[std::size_t(n)]);
        spansInTile(n, tr, accepted);
        return;
    }
    pending[std::size_t(n)].swap(accepted);
    std::vector<QPoint> generation;
    while (!pending[std::size_t(n)].empty()) {
        if (!(counter < limit))
            return;
        generation.clear();
        generation.swap(pending[std::size_t(n)]);
        reserveRoom(pending[std::size_t(n)]);
        for (const QPoint& p : generation) {
            const bool interior = l < p.x() && p.x() < r - 1 && t < p.y() && p.y() < b - 1;
            for (int dir = 0; dir < 4; ++dir) {
                const QPoint q(p.x() + kStepX[dir], p.y() + kStepY[dir]);
                if (interior) {
                    if (!channelRect.containsPoint(q.x(), q.y()))
                        qFatal("cSeedWave::startWaveInTile() : pt(%d,%d), ptd(%d,%d), pRc(%d,%d,%d,%d)\n",
                               p.x(), p.y(), q.x(), q.y(), channelRect.left, channelRect.top,
                               channelRect.right, channelRect.bottom);
                    if (examine(q))
                        pending[std::size_t(n)].push_back(q);
                } else if (q.x() >= l && q.x() < r && q.y() >= t && q.y() < b) {
                    if (examine(q))
                        pending[std::size_t(n)].push_back(q);
                } else if (channelRect.containsPoint(q.x(), q.y())) {
                    const int m = neighbourTile(n, dir);
                    if (m < 0 || std::size_t(m) >= pending.size())
                        qFatal("cSeedWave::startWaveInTile() : tileNum = %d, other tile num %d, tileCount = %d\n",
                               n, m, int(pending.size()));
                    pending[std::size_t(m)].push_back(q);
                }
            }
        }
        if (limit > 0)
            ++counter;
    }
}

// (x, y) has just joined: extends it to the whole run of the row that
// joins with it inside the tile, hands the run's neighbours beyond the tile
// to the neighbouring tiles' lists, queues the run and returns its right
// end.
int cSeedWavePrivate::growSpan(int n, const Rect& tr, int x, int y)
{
    std::uint8_t* row = tileBuffer + (y & 63) * 64;
    const int ox = tr.left;
    int left = x, right = x;
    while (left > ox && examineAt<false>(row + (left - 1 - ox), left - 1, y))
        --left;
    const int last = tr.right - 1;
    while (right < last && examineAt<false>(row + (right + 1 - ox), right + 1, y))
        ++right;
    extendBounds(left, y, right, y);
    auto hand = [&](int dir, int fromX, int toX, int atY) {
        const int m = neighbourTile(n, dir);
        if (m < 0)
            return;
        std::vector<QPoint>& list = pending[std::size_t(m)];
        for (int i = fromX; i <= toX; ++i)
            list.emplace_back(i, atY);
    };
    if (y == tr.top && y > channelRect.top)
        hand(0, left, right, y - 1);
    if (left == tr.left && left > channelRect.left)
        hand(1, left - 1, left - 1, y);
    if (right == last && right + 1 < channelRect.right)
        hand(2, right + 1, right + 1, y);
    if (y == tr.bottom - 1 && y + 1 < channelRect.bottom)
        hand(3, left, right, y + 1);
    // One array per field: a run is often taken back right after it was
    // queued, and a load spanning two fields stored apart cannot be
    // forwarded from the stores.
    spanY[spanTop] = y;
    spanLeft[spanTop] = left;
    spanRight[spanTop] = right;
    ++spanTop;
    return right;
}

// Grows the tile's part of the region from the seeds (joined already) run
// by run: the same elements are examined, each once, and the same points
// handed on as by the generation wave, only in another order.
void cSeedWavePrivate::spansInTile(int n, const Rect& tr, const std::vector<QPoint>& seeds)
{
    spanTop = 0;
    for (const QPoint& p : seeds)
        growSpan(n, tr, p.x(), p.y());
    const int ox = tr.left;
    while (spanTop > 0) {
        --spanTop;
        const int sy = spanY[spanTop], sLeft = spanLeft[spanTop], sRight = spanRight[spanTop];
        for (int y = sy - 1; y <= sy + 1; y += 2) {
            if (y < tr.top || y >= tr.bottom)
                continue;
            std::uint8_t* row = tileBuffer + (y & 63) * 64;
            // Left to right over the unvisited elements beside the run only:
            // the marks already set are skipped without a branch each. Only
            // the runs grown here change this row, and never beyond the
            // element after each run.
            std::uint64_t open = marksEqual(row, sLeft - ox, sRight - ox, unvisited);
            while (open) {
                const int i = ctz64(open);
                if (examineAt<false>(row + i, i + ox, y)) {
                    // The element after the run was examined as well.
                    const int next = growSpan(n, tr, i + ox, y) - ox + 2;
                    open = next > 63 ? 0 : open & (~std::uint64_t(0) << next);
                } else {
                    open &= open - 1;
                }
            }
        }
    }
}

void cSeedWavePrivate::restoreRejected()
{
    Rect& bd = owner->bounds;
    Rect w((bd.left & ~63) - 64, (bd.top & ~63) - 64, ((bd.right + 63) & ~63) + 64,
           ((bd.bottom + 63) & ~63) + 64);
    w = w.intersected(channelRect);
    if (w.isEmpty())
        return;
    DataChannel::TileReadWrite writer(marks);
    for (int ty = w.top >> 6; ty < (w.bottom + 63) >> 6; ++ty)
        for (int tx = w.left >> 6; tx < (w.right + 63) >> 6; ++tx) {
            const int n = ty * gridRect.right + tx;
            std::uint8_t v = 0;
            if (tileUniformValue(n, v)) {
                if (v == rejected)
                    marks->resetTile(n, &unvisited);
                continue;
            }
            const Rect part = Rect(64 * tx, 64 * ty, 64 * tx + 64, 64 * ty + 64).intersected(w);
            // Look before writing, so tiles without rejected marks stay shared.
            bool found = false;
            {
                DataChannel::TileReadOnly reader(marks);
                reader.switchTo(n);
                const std::uint8_t* s = reader.ptr<std::uint8_t>();
                for (int y = part.top; y < part.bottom && !found && s; ++y)
                    found = std::memchr(s + (y & 63) * 64 + (part.left & 63), rejected,
                                        std::size_t(part.width())) != nullptr;
            }
            if (!found)
                continue;
            writer.switchTo(n);
            std::uint8_t* s = writer.ptr<std::uint8_t>();
            const std::uint8_t from = rejected, to = unvisited;
            for (int y = part.top; y < part.bottom && s; ++y) {
                std::uint8_t* row = s + (y & 63) * 64 + (part.left & 63);
                // A select rather than std::replace's conditional store, so
                // the loop runs on vectors.
                for (int x = 0; x < part.width(); ++x)
                    row[x] = row[x] == from ? to : row[x];
            }
        }
}

// ---------------------------------------------------------------------------

cSeedWave::cSeedWave(DataChannel* marks) : d(new cSeedWavePrivate(this, marks)) {}

cSeedWave::~cSeedWave()
{
    delete d;
}

void cSeedWave::setMarks(std::uint8_t unvisited, std::uint8_t inside, std::uint8_t rejected)
{
    d->unvisited = unvisited;
    d->inside = inside;
    d->rejected = rejected;
}

void cSeedWave::startWave(QPoint seed, std::int32_t limit)
{
    if (!d->marks)
        return;
    d->start(seed, limit);
}

DataChannel* cSeedWave::channel() const
{
    return d->marks;
}

std::uint8_t* cSeedWave::tileMarks() const
{
    return d->tileBuffer;
}

void cSeedWave::beginWave(const QPoint&) {}

} // namespace DataStorage
} // namespace Zelto
