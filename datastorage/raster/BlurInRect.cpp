#include "datastorage/raster/BlurInRect.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <type_traits>

#include <sys/mman.h>

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#endif

#include "datastorage/DsLog.h"
#include "datastorage/ProgressData.h"
#include "datastorage/raster/RasterRound.h"
#include "kernel/JobsPool.h"

namespace Zelto {
namespace DataStorage {

// --- buffers and state ------------------------------------------------------

void AlignedFloats::Free::operator()(void* p) const
{
    std::free(p);
}

void AlignedFloats::resize(std::size_t n)
{
    if (n == m_size && m_block)
        return;
    m_block.reset();
    m_data = nullptr;
    m_size = 0;
    if (n == 0)
        return;
    constexpr std::size_t pad = 64 / sizeof(float);
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(float) - pad)
        throw std::bad_alloc();
    // calloc hands large blocks out as fresh zero pages without a fill; the
    // start moves up to the next cache line inside the block.
    void* p = std::calloc(n + pad, sizeof(float));
    if (!p)
        throw std::bad_alloc();
    m_block.reset(p);
    const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(p) + 63) & ~std::uintptr_t(63);
    m_data = reinterpret_cast<float*>(at);
    m_size = n;
}

void blurSetup(BlurState& state, BlurSize clipSize, const Rect& tileRect)
{
    // The writer covers whole tiles, so a clip that ends inside a tile still
    // needs room up to the tile's edge.
    const int tileSide = 64 * std::max(tileRect.width(), tileRect.height());
    const int side = std::max(std::max(std::max(clipSize.width, clipSize.height), tileSide), 1);
    // Room for the padded transposed rows of blurPassSetup's stride.
    const std::size_t n = std::size_t(64) * (std::size_t(4 * ((side + 3) / 4)) + 32);
    state.bufferA.resize(n);
    state.bufferB.resize(n);
    state.runningSum.resize(n);
    const int bits = std::max(std::max(tileRect.width(), tileRect.height()), 0);
    state.uniform.assign(std::size_t(bits), false);
    state.reach.assign(std::size_t(bits), false);
    state.deep.assign(std::size_t(bits), false);
    state.uniformValues.assign(std::size_t(bits), 0.0f);
    state.clipSize = clipSize;
    state.tileRect = tileRect;
    state.n = n;
}

Rect blurTileRect(const Rect& r)
{
    Rect t(r.left >> 6, r.top >> 6, (r.right + 63) >> 6, (r.bottom + 63) >> 6);
    if (t.right == t.left)
        t.right = t.left + 1;
    if (t.bottom == t.top)
        t.bottom = t.top + 1;
    return t;
}

namespace {

std::atomic<int> g_threadLimit{0};

// Raw element value <-> float sample (integers by their value, not scaled).
template <class T>
float elementToFloat(T v)
{
    return float(v);
}

template <class T>
T floatToElement(float v, bool clamp)
{
    if constexpr (std::is_same<T, float>::value) {
        return clamp ? clampUnitFloat(v) : v;
    } else {
        // Integer results always stay inside the type.
        (void)clamp;
        return roundToInteger<T>(v);
    }
}

template <class T>
float clampUniform(float v, bool clamp)
{
    if (!clamp)
        return v;
    const float top = std::is_same<T, float>::value ? 1.0f : float(std::numeric_limits<T>::max());
    return v < 0.0f ? 0.0f : (v > top ? top : v);
}

#if defined(__x86_64__) || defined(__i386__)
// roundToInteger<std::uint8_t> four at a time, for the first n rounded down
// to 4 elements; returns how many it wrote. Half away from zero is half up
// here, as anything below zero ends at 0 (NaN too: the maximum with 0 takes
// the 0).
int roundToBytesSse(const float* src, std::uint8_t* dst, int n)
{
    const __m128 half = _mm_set1_ps(0.5f), zero = _mm_setzero_ps(), top = _mm_set1_ps(255.0f);
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        __m128i r[4];
        for (int j = 0; j < 4; ++j) {
            const __m128 v = _mm_add_ps(_mm_loadu_ps(src + x + 4 * j), half);
            r[j] = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, zero), top));
        }
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(r[0], r[1]), _mm_packs_epi32(r[2], r[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), bytes);
    }
    for (; x + 4 <= n; x += 4) {
        const __m128 v = _mm_add_ps(_mm_loadu_ps(src + x), half);
        const __m128i r = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, zero), top));
        const std::int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(r, r), r));
        std::memcpy(dst + x, &word, 4);
    }
    return x;
}
#else
int roundToBytesSse(const float*, std::uint8_t*, int)
{
    return 0;
}
#endif

void fillBand(float* out, int band, int length, int width, float v)
{
    const int i1 = std::min(64 * band + 64, length);
    for (int i = 64 * band; i < i1; ++i)
        std::fill_n(out + std::ptrdiff_t(i) * 64, width, v);
}

// An axis pass's geometry with its per-call options.
struct PassSetup : BlurPassSetup
{
    PassSetup(const BlurPassSetup& g, const ExtendedBoxBlur::Axis& a, ProgressData* p,
              std::atomic<bool>* c)
        : BlurPassSetup(g), axis(a), progress(p), cancelled(c)
    {
    }
    const ExtendedBoxBlur::Axis& axis;
    ProgressData* progress;
    BoxPassFn pass = nullptr;
    bool sse = false;
    bool fused = false; // the AVX2 pass is selected: columns may take the fused sweep
    std::atomic<bool>* cancelled;

    bool pollCancel() const
    {
        if (cancelled->load(std::memory_order_relaxed))
            return true;
        if (progress && progress->isCanceled()) {
            cancelled->store(true, std::memory_order_relaxed);
            return true;
        }
        return false;
    }
};

// Float tile memory of the intermediate results, kept between calls: a fresh
// reservation takes a page fault and a page clearing for every page the
// first pass writes, about a sixth of a one-thread blur. The largest reservation given back is kept,
// up to kKeptBytes (an 8192 x 8192 intermediate); it is not handed back
// lazily (MADV_FREE), as the system then drops large pages at once and the
// faults return.
class ReservationCache
{
public:
    static constexpr std::size_t kKeptBytes = std::size_t(256) << 20;

    struct Block
    {
        float* data = nullptr;
        std::size_t bytes = 0;
        bool fresh = false; // new memory: reads as zeros
    };

    static Block take(std::size_t bytes)
    {
        {
            std::lock_guard<std::mutex> lock(mutex());
            Block& kept = keptBlock();
            if (kept.data && kept.bytes >= bytes) {
                Block b = kept;
                kept = Block();
                b.fresh = false;
                return b;
            }
        }
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED)
            return Block();
        // Large pages keep the page faults of many workers writing fresh
        // memory at once from serialising the pass.
        madvise(p, bytes, MADV_HUGEPAGE);
        return Block{static_cast<float*>(p), bytes, true};
    }

    static void give(Block b)
    {
        if (!b.data)
            return;
        if (b.bytes <= kKeptBytes) {
            std::lock_guard<std::mutex> lock(mutex());
            Block& kept = keptBlock();
            if (!kept.data || kept.bytes < b.bytes)
                std::swap(kept, b);
        }
        if (b.data)
            munmap(b.data, b.bytes);
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static Block& keptBlock()
    {
        static Block b;
        return b;
    }
};

// The intermediate result between the two axis passes: float tiles owned by
// one call. Each tile is written by one worker and read only after the first
// pass has ended, so it needs no lock (a shared channel would take its spin
// lock and copy a shared zero tile for every tile the workers write).
class FloatTileStore
{
public:
    FloatTileStore(int width, int height)
        : m_rect(0, 0, std::max(width, 0), std::max(height, 0)),
          m_tilesX((m_rect.right + 63) / 64), m_tilesY((m_rect.bottom + 63) / 64),
          m_slots(std::size_t(m_tilesX) * std::size_t(m_tilesY))
    {
        // One reservation for all tiles, committed only where tiles are
        // written.
        const std::size_t bytes = m_slots.size() * sizeof(float) * TileElems;
        if (bytes)
            m_block = ReservationCache::take(bytes);
        m_pool = m_block.data;
    }
    ~FloatTileStore() { ReservationCache::give(m_block); }
    FloatTileStore(const FloatTileStore&) = delete;
    FloatTileStore& operator=(const FloatTileStore&) = delete;

    struct Slot
    {
        float* data = nullptr; // null while the tile is uniform
        bool used = false;     // its reserved memory has been written
        std::unique_ptr<float[]> own; // without the reservation
        float value = 0.0f;
    };
    const Rect& rect() const { return m_rect; }
    int tilesX() const { return m_tilesX; }
    int tilesY() const { return m_tilesY; }
    Slot& slot(int n) { return m_slots[std::size_t(n)]; }
    const Slot& slot(int n) const { return m_slots[std::size_t(n)]; }
    Rect tileRect(int n) const
    {
        const int tx = n % m_tilesX, ty = n / m_tilesX;
        return Rect(64 * tx, 64 * ty, 64 * tx + 64, 64 * ty + 64).intersected(m_rect);
    }
    // Storage for tile n's samples, filled with its uniform value unless the
    // caller overwrites the whole tile.
    float* materialise(int n, bool overwritten)
    {
        Slot& s = slot(n);
        if (!s.data) {
            // Fresh reserved memory reads as zeros already.
            const bool zeroed = overwritten ||
                                (m_pool && m_block.fresh && !s.used && s.value == 0.0f &&
                                 !std::signbit(s.value));
            if (m_pool) {
                s.data = m_pool + std::size_t(n) * TileElems;
                s.used = true;
            } else {
                s.own.reset(new float[TileElems]);
                s.data = s.own.get();
            }
            if (!zeroed)
                std::fill_n(s.data, TileElems, s.value);
        }
        return s.data;
    }
    void makeUniform(int n, float v)
    {
        Slot& s = slot(n);
        s.data = nullptr;
        s.own.reset();
        s.value = v;
    }

private:
    Rect m_rect;
    int m_tilesX;
    int m_tilesY;
    std::vector<Slot> m_slots;
    ReservationCache::Block m_block;
    float* m_pool = nullptr;
};

// Tile access of an axis pass's input. A worker walks tile columns, each
// tile of a column in another block of slots: one block reader per tile
// row keeps its block from column to column, so the channel's lock is
// taken once a block rather than for every tile by every worker.
template <class T>
class ChannelReader
{
public:
    using Element = T;
    explicit ChannelReader(const DataChannel& c)
        : m_channel(c), m_rows(std::size_t(c.tilesY()))
    {
        for (DataChannel::BlockReader& r : m_rows)
            r.reset(&c);
    }
    int tilesX() const { return int(m_channel.tilesX()); }
    bool uniform(int n, float& v)
    {
        DataChannel::BlockReader& r = reader(n);
        if (!r.isUniform() || !r.data())
            return false;
        v = elementToFloat(*static_cast<const T*>(r.data()));
        return true;
    }
    const T* open(int tx, int ty) { return static_cast<const T*>(reader(ty * tilesX() + tx).data()); }

private:
    DataChannel::BlockReader& reader(int n)
    {
        DataChannel::BlockReader& r = m_rows[std::size_t(n / tilesX())];
        r.switchTo(n);
        return r;
    }

    const DataChannel& m_channel;
    std::vector<DataChannel::BlockReader> m_rows;
};

class StoreReader
{
public:
    using Element = float;
    explicit StoreReader(const FloatTileStore& s) : m_store(s) {}
    int tilesX() const { return m_store.tilesX(); }
    bool uniform(int n, float& v) const
    {
        const FloatTileStore::Slot& slot = m_store.slot(n);
        if (slot.data)
            return false;
        v = slot.value;
        return true;
    }
    // The samples of tile (tx, ty) in place, or null for a uniform tile.
    const float* tileData(int tx, int ty) const { return m_store.slot(ty * m_store.tilesX() + tx).data; }
    const float* open(int tx, int ty)
    {
        const FloatTileStore::Slot& slot = m_store.slot(ty * m_store.tilesX() + tx);
        if (!slot.data) {
            // Uniform tiles are read through a filled scratch tile.
            std::fill_n(m_scratch, TileElems, slot.value);
            return m_scratch;
        }
        return slot.data;
    }

private:
    const FloatTileStore& m_store;
    float m_scratch[TileElems];
};

// Tile access of an axis pass's output.
template <class T>
class ChannelWriter
{
public:
    using Element = T;
    explicit ChannelWriter(DataChannel& c)
        : m_channel(c), m_acc(&c), m_scratch(TileDim, TileDim, c.type()), m_scratchAcc(&m_scratch)
    {
        m_acc.setFullUniformCheck(1);
        m_scratchAcc.setFullUniformCheck(1);
    }
    int tilesX() const { return int(m_channel.tilesX()); }
    int tilesY() const { return int(m_channel.tilesY()); }
    // w: the part of tile n (full square q) to set to v.
    void fillUniform(int n, const Rect& q, const Rect& w, T v)
    {
        if (w == q)
            m_channel.resetTile(n, &v);
        else
            m_channel.fillRect(w, &v);
    }
    // A shared tile written whole is built in a one-tile channel of this
    // worker and then shared into the output, so the copy-on-write
    // allocation happens under the worker's own lock rather than the output
    // channel's. A tile the output holds alone is written in place.
    T* open(int n, bool whole)
    {
        m_tile = n;
        m_whole = whole && m_channel.isTileShared(n);
        DataChannel::TileReadWrite& acc = m_whole ? m_scratchAcc : m_acc;
        acc.switchTo(m_whole ? 0 : n);
        return acc.ptr<T>();
    }
    void close()
    {
        if (m_whole) {
            m_scratchAcc.release();
            m_channel.shareTile(m_tile, m_scratch, 0);
        } else {
            m_acc.release();
        }
    }

private:
    DataChannel& m_channel;
    DataChannel::TileReadWrite m_acc;
    DataChannel m_scratch;
    DataChannel::TileReadWrite m_scratchAcc;
    int m_tile = -1;
    bool m_whole = false;
};

class StoreWriter
{
public:
    using Element = float;
    explicit StoreWriter(FloatTileStore& s) : m_store(s) {}
    int tilesX() const { return m_store.tilesX(); }
    int tilesY() const { return m_store.tilesY(); }
    void fillUniform(int n, const Rect&, const Rect& w, float v)
    {
        if (w == m_store.tileRect(n)) {
            m_store.makeUniform(n, v);
            return;
        }
        float* d = open(n, false);
        for (int y = w.top; y < w.bottom; ++y)
            std::fill_n(d + (y & 63) * 64 + (w.left & 63), w.width(), v);
        close();
    }
    // whole: the caller writes all 64 x 64 samples.
    float* open(int n, bool whole)
    {
        m_current = n;
        return m_store.materialise(n, whole);
    }
    // Tile n, written whole by the caller in place, then closed.
    float* openWhole(int n) { return m_store.materialise(n, true); }
    void close(int n)
    {
        m_current = n;
        close();
    }
    bool coversTile(int n, const Rect& writeRect) const
    {
        const Rect r = m_store.tileRect(n);
        return !r.isEmpty() && r.intersected(writeRect) == r;
    }
    // A written tile whose samples all hold one value becomes uniform again.
    void close()
    {
        if (m_current < 0)
            return;
        FloatTileStore::Slot& slot = m_store.slot(m_current);
        const int n = m_current;
        const Rect r = m_store.tileRect(n);
        m_current = -1;
        if (!slot.data || r.isEmpty())
            return;
        // Bitwise comparison, as the channels test their tiles.
        const float* d = slot.data;
        std::uint32_t first;
        std::memcpy(&first, d + (r.top & 63) * 64 + (r.left & 63), 4);
        for (int y = r.top; y < r.bottom; ++y) {
            const float* row = d + (y & 63) * 64 + (r.left & 63);
            for (int x = 0; x < r.width(); ++x) {
                std::uint32_t bits;
                std::memcpy(&bits, row + x, 4);
                if (bits != first)
                    return;
            }
        }
        float v;
        std::memcpy(&v, &first, 4);
        m_store.makeUniform(n, v);
    }

private:
    FloatTileStore& m_store;
    int m_current = -1;
};

// Classifies the tile rows of tile column tc of the input into uniform,
// reach and deep runs.
template <class Reader>
void classifyColumn(Reader& in, BlurState& st, const ExtendedBoxBlur::Axis& axis,
                    const BlurPassSetup& ps, int tc)
{
    const int count = ps.tiles.height();
    bool previousAccepted = false;
    float previous = 0.0f;
    bool any = false;
    for (int k = 0; k < count; ++k) {
        const int tileNum = (ps.tiles.top + k) * in.tilesX() + tc;
        float v = 0.0f;
        if (in.uniform(tileNum, v)) {
            if (previousAccepted && double(std::fabs(v - previous)) > double(1e-6f)) {
                st.uniform[std::size_t(k)] = false;
                previousAccepted = false;
                continue;
            }
            st.uniform[std::size_t(k)] = true;
            st.uniformValues[std::size_t(k)] = v;
            previous = v;
            previousAccepted = true;
            any = true;
        } else {
            st.uniform[std::size_t(k)] = false;
            previousAccepted = false;
        }
    }
    if (any) {
        bitRowErode(st.reach, st.uniform, count, axis.reachTiles);
        bitRowErode(st.deep, st.reach, count, axis.radiusTiles);
    } else {
        for (int k = 0; k < count; ++k)
            st.reach[std::size_t(k)] = st.deep[std::size_t(k)] = false;
    }
}

// Brings tile column tc of the input into buffer A as classifyColumn left
// the bits: samples of non-uniform tiles, values of uniform ones that are
// not deep.
template <class Reader>
void copyColumn(Reader& in, BlurState& st, const BlurPassSetup& ps, int tc)
{
    const int count = ps.tiles.height();
    const int x0 = std::max(64 * tc, ps.clip.left);
    const int y0 = std::max(64 * ps.tiles.top, ps.clip.top);
    float* a = st.bufferA.data();
    for (int k = 0; k < count; ++k) {
        const int t = ps.tiles.top + k;
        const Rect r = Rect(64 * tc, 64 * t, 64 * tc + 64, 64 * t + 64).intersected(ps.clip);
        if (r.isEmpty())
            continue;
        float* dst = a + std::ptrdiff_t(r.top - y0) * 64 + (r.left - x0);
        if (!st.uniform[std::size_t(k)]) {
            const typename Reader::Element* tile = in.open(tc, t);
            if (!tile)
                continue;
            for (int y = r.top; y < r.bottom; ++y) {
                const auto* s = tile + (y & 63) * 64 + (r.left & 63);
                float* d = dst + std::ptrdiff_t(y - r.top) * 64;
                for (int x = 0; x < r.width(); ++x)
                    d[x] = elementToFloat(s[x]);
            }
        } else if (!st.deep[std::size_t(k)]) {
            const float v = st.uniformValues[std::size_t(k)];
            for (int y = 0; y < r.height(); ++y)
                std::fill_n(dst + std::ptrdiff_t(y) * 64, r.width(), v);
        }
    }
}

// Reads tile column tc of the input into buffer A and classifies its tile
// rows into uniform, reach and deep runs.
template <class Reader>
void readColumn(Reader& in, BlurState& st, const ExtendedBoxBlur::Axis& axis,
                const BlurPassSetup& ps, int tc)
{
    classifyColumn(in, st, axis, ps, tc);
    copyColumn(in, st, ps, tc);
}

// Writes band k of tile column tc of the last pass's transposed result (row
// c of the band at b + c * stride) into the output: a computed band as
// samples, a reach band as its uniform value. vectorBytes: the processor
// has SSE (asked once per axis pass).
template <class Writer>
void writeBand(Writer& out, BlurState& st, const BlurPassSetup& ps, int tc, int k, const float* b, int stride,
               bool vectorBytes)
{
    using Out = typename Writer::Element;
    const int otr = tc - ps.offset.x() / 64; // output tile row
    const int otc = ps.tiles.top + k - ps.offset.y() / 64;
    if (otc < 0 || otr < 0 || otc >= out.tilesX() || otr >= out.tilesY())
        return;
    const Rect q(64 * otc, 64 * otr, 64 * otc + 64, 64 * otr + 64);
    const Rect w = q.intersected(ps.writeRect);
    if (w.isEmpty())
        return;
    const int tileNum = otr * out.tilesX() + otc;
    if (st.reach[std::size_t(k)]) {
        out.fillUniform(tileNum, q, w,
                        floatToElement<Out>(clampUniform<Out>(st.uniformValues[std::size_t(k)], ps.clamp),
                                            ps.clamp));
        return;
    }
    Out* tile = out.open(tileNum, w == q);
    if (!tile)
        return;
    for (int y = w.top; y < w.bottom; ++y) {
        const float* s = b + std::ptrdiff_t(y - q.top) * stride + (w.left - q.left);
        Out* d = tile + (y & 63) * 64 + (w.left & 63);
        int x = 0;
        if constexpr (std::is_same<Out, std::uint8_t>::value)
            if (vectorBytes)
                x = roundToBytesSse(s, d, w.width());
        for (; x < w.width(); ++x)
            d[x] = floatToElement<Out>(s[x], ps.clamp);
    }
    out.close();
}

// All bands of the column from buffer B.
template <class Writer>
void writeColumn(Writer& out, BlurState& st, const BlurPassSetup& ps, int tc, bool vectorBytes)
{
    for (int k = 0; k < ps.tiles.height(); ++k)
        writeBand(out, st, ps, tc, k, st.bufferB.data() + 64 * k, ps.stride, vectorBytes);
}

// All passes of tile column tc in the fused sweep: rows of the float tile
// store are read in place, and tiles of the store written whole in place;
// other inputs and outputs go through buffers A and B. 1 when done, 0 when
// cancelled, -1 when the sweep does not apply (nothing done).
template <class Reader, class Writer>
int fusedColumn(Reader& in, Writer& out, BlurState& st, const PassSetup& ps, int tc, int x0, int y0,
                int length, int width)
{
    const int bands = ps.tiles.height();
    st.srcBands.resize(std::size_t(bands));
    st.dstBands.resize(std::size_t(bands));
    float* a = st.bufferA.data();
    bool directIn = false;
    if constexpr (std::is_same<Reader, StoreReader>::value)
        directIn = x0 == 64 * tc && y0 == 64 * ps.tiles.top;
    if (directIn) {
        if constexpr (std::is_same<Reader, StoreReader>::value)
            for (int k = 0; k < bands; ++k) {
                const float* d = in.tileData(tc, ps.tiles.top + k);
                if (!d) {
                    // The tile's own value: a uniform tile may count as
                    // not uniform after a differing uniform one above.
                    float v = 0.0f;
                    in.uniform((ps.tiles.top + k) * in.tilesX() + tc, v);
                    float* band = a + std::ptrdiff_t(k) * TileElems;
                    std::fill_n(band, TileElems, v);
                    d = band;
                }
                st.srcBands[std::size_t(k)] = d;
            }
    } else {
        copyColumn(in, st, ps, tc);
        for (int k = 0; k < bands; ++k)
            st.srcBands[std::size_t(k)] = a + std::ptrdiff_t(k) * TileElems;
    }
    // Output tile k of this column, or -1 where the tile is not written whole.
    const int otr = tc - ps.offset.x() / 64;
    auto outputTile = [&](int k) {
        const int otc = ps.tiles.top + k - ps.offset.y() / 64;
        if (otc < 0 || otr < 0 || otc >= out.tilesX() || otr >= out.tilesY())
            return -1;
        return otr * out.tilesX() + otc;
    };
    bool directOut = false;
    if constexpr (std::is_same<Writer, StoreWriter>::value) {
        directOut = x0 == 64 * tc && y0 == 64 * ps.tiles.top;
        for (int k = 0; k < bands && directOut; ++k)
            directOut = outputTile(k) >= 0 && out.coversTile(outputTile(k), ps.writeRect);
        if (directOut)
            for (int k = 0; k < bands; ++k)
                st.dstBands[std::size_t(k)] = out.openWhole(outputTile(k));
    }
    // Channel outputs: each band goes through a 64 x 64 staging block into
    // its tile as soon as the sweep has finished it. A cancel must find the
    // column's tiles either all written or all untouched, so with a
    // progress object (the only way to cancel) the column waits in buffer B.
    const bool staged = !directOut && !ps.progress;
    float* staging = st.bufferB.data();
    for (int k = 0; k < bands && !directOut; ++k)
        st.dstBands[std::size_t(k)] = staged ? staging : st.bufferB.data() + 64 * k;
    FusedColumn column;
    column.srcBands = st.srcBands.data();
    column.dstBands = st.dstBands.data();
    column.dstStride = directOut || staged ? 64 : ps.stride;
    column.stream = directOut;
    column.length = length;
    column.width = width;
    bool stopped = false;
    auto bandDone = [&](int k) {
        if (staged)
            writeBand(out, st, ps, tc, k, staging, 64, ps.sse);
        for (int p = 0; p < ps.axis.passes && ps.progress; ++p)
            ps.progress->step();
        stopped = ps.pollCancel();
        return !stopped;
    };
    if (!boxBlurColumnFusedAvx2(column, st.runningSum.data(), ps.axis, bandDone))
        return -1;
    if (stopped)
        return 0;
    if (directOut) {
        if constexpr (std::is_same<Writer, StoreWriter>::value)
            for (int k = 0; k < bands; ++k)
                out.close(outputTile(k));
    } else if (!staged) {
        writeColumn(out, st, ps, tc, ps.sse);
    }
    return 1;
}

// All box passes of one tile column; false when cancelled.
template <class Reader, class Writer>
bool processColumn(Reader& in, Writer& out, BlurState& st, const PassSetup& ps, int tc)
{
    const int x0 = std::max(64 * tc, ps.clip.left);
    const int x1 = std::min(64 * tc + 64, ps.clip.right);
    const int y0 = std::max(64 * ps.tiles.top, ps.clip.top);
    const int y1 = std::min(64 * ps.tiles.bottom, ps.clip.bottom);
    const int width = x1 - x0;
    const int length = y1 - y0;
    if (width <= 0 || length <= 0)
        return !ps.pollCancel();
    classifyColumn(in, st, ps.axis, ps, tc);
    const int bands = ps.tiles.height();
    const int passes = ps.axis.passes;
    if (ps.fused && st.runningSum.size() >= boxBlurFusedWorkFloats(ps.axis) &&
        std::find(st.reach.begin(), st.reach.begin() + bands, true) == st.reach.begin() + bands) {
        // No band keeps a uniform value: all passes in one sweep.
        const int status = fusedColumn(in, out, st, ps, tc, x0, y0, length, width);
        if (status >= 0)
            return status > 0;
    }
    copyColumn(in, st, ps, tc);
    for (int p = 0; p < passes; ++p) {
        const float* input = (p & 1) ? st.bufferB.data() : st.bufferA.data();
        float* output = (p & 1) ? st.bufferA.data() : st.bufferB.data();
        const bool last = p == passes - 1;
        const int outStride = last ? ps.stride : 64;
        bool sumReady = false;
        for (int k = 0; k < bands; ++k) {
            if (!st.reach[std::size_t(k)]) {
                if (!sumReady) {
                    boxBlurStartSum(input, st.runningSum.data(), ps.axis, k, length, width);
                    sumReady = true;
                }
                ps.pass(input, output, st.runningSum.data(), ps.axis, k, length, width, 64,
                        outStride, last);
            } else if (!last && !st.deep[std::size_t(k)]) {
                fillBand(output, k, length, width, st.uniformValues[std::size_t(k)]);
            }
            if (ps.pollCancel())
                return false;
            if (ps.progress)
                ps.progress->step();
        }
    }
    writeColumn(out, st, ps, tc, ps.sse);
    return true;
}

// Work states kept between calls: fresh buffers cost a page fault and a
// page clearing for every page the workers touch, and on many threads at
// once the faults serialise in the kernel. Up to one state per pool thread
// and the caller is kept, within kKeptBytes (all workers of an 8192 x 8192
// blur on eight threads).
class StateCache
{
public:
    static constexpr std::size_t kKeptBytes = std::size_t(64) << 20;

    static std::unique_ptr<BlurState> take(BlurSize clipSize, const Rect& tileRect)
    {
        std::unique_ptr<BlurState> s;
        {
            std::lock_guard<std::mutex> lock(mutex());
            auto& kept = states();
            if (!kept.empty()) {
                s = std::move(kept.back());
                kept.pop_back();
            }
        }
        if (!s)
            s = std::make_unique<BlurState>();
        blurSetup(*s, clipSize, tileRect);
        return s;
    }

    static void give(std::unique_ptr<BlurState> s)
    {
        std::lock_guard<std::mutex> lock(mutex());
        auto& kept = states();
        std::size_t bytes = bytesOf(*s);
        for (const auto& k : kept)
            bytes += bytesOf(*k);
        if (kept.size() <= JobsPool::maxThreads && bytes <= kKeptBytes)
            kept.push_back(std::move(s));
    }

private:
    static std::size_t bytesOf(const BlurState& s)
    {
        return sizeof(float) * (s.bufferA.size() + s.bufferB.size() + s.runningSum.size());
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<std::unique_ptr<BlurState>>& states()
    {
        static std::vector<std::unique_ptr<BlurState>> kept;
        return kept;
    }
};

// Work states shared out to the workers of a call and reused by both axis
// passes, so their buffers are allocated once per worker; those not given
// by the caller come from the state cache and go back to it.
class BlurStatePool
{
public:
    explicit BlurStatePool(BlurState& first) : m_clipSize(first.clipSize), m_tileRect(first.tileRect)
    {
        m_free.push_back(&first);
    }
    BlurStatePool(BlurSize clipSize, const Rect& tileRect) : m_clipSize(clipSize), m_tileRect(tileRect) {}
    ~BlurStatePool()
    {
        for (auto& s : m_owned)
            StateCache::give(std::move(s));
    }
    BlurState* acquire()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_free.empty()) {
                BlurState* s = m_free.back();
                m_free.pop_back();
                return s;
            }
        }
        auto fresh = StateCache::take(m_clipSize, m_tileRect);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_owned.push_back(std::move(fresh));
        return m_owned.back().get();
    }
    void release(BlurState* s)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(s);
    }

private:
    BlurSize m_clipSize;
    Rect m_tileRect;
    std::mutex m_mutex;
    std::vector<BlurState*> m_free;
    std::vector<std::unique_ptr<BlurState>> m_owned;
};

// One axis pass: the tile columns spread over the worker pool, each worker
// with a reader, a writer and a state of its own.
template <class Reader, class Writer, class In, class Out>
bool axisPass(const In& in, Out& out, const ExtendedBoxBlur::Axis& axis, BlurStatePool& states,
              const Rect& inputRect, const Rect& writeRect, const Rect& clip, QPoint offset,
              ProgressData* progress, bool clamp)
{
    ProgressStage stage(progress);
    std::atomic<bool> cancelled{false};
    PassSetup ps(blurPassSetup(inputRect, writeRect, clip, offset, clamp), axis, progress,
                 &cancelled);
    const Rect& tiles = ps.tiles;
    if (ps.pollCancel())
        return false;
    if (progress) {
        // Every band of every box pass counts, so the stage ends full.
        const std::int64_t steps = std::int64_t(tiles.width()) * tiles.height() * axis.passes;
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(steps, INT32_MAX)));
    }
    ps.pass = selectBoxBlurPass();
    ps.sse = cpuHasSse();
    ps.fused = ps.pass == &boxBlurVerticalPassAvx2;

    // Workers take the next tile column as they become free, so a worker
    // that the system holds back delays no fixed share of the columns.
    const int columns = tiles.width();
    std::atomic<int> next{0};
    auto runWorkers = [&](std::uint32_t a, std::uint32_t b) {
        BlurState* st = states.acquire();
        auto reader = std::make_unique<Reader>(in);
        Writer writer(out);
        for (std::uint32_t w = a; w < b && !ps.pollCancel(); ++w)
            for (int c = next.fetch_add(1); c < columns && !ps.pollCancel(); c = next.fetch_add(1))
                if (!processColumn(*reader, writer, *st, ps, tiles.left + c))
                    break;
        states.release(st);
    };
    const int limit = blurThreadLimit();
    const std::uint32_t cap = limit > 0 ? std::uint32_t(limit) : JobsPool::maxThreads;
    const std::uint32_t workers = std::max(1u, std::min(cap, std::uint32_t(columns)));
    if (workers == 1)
        runWorkers(0, 1);
    else
        JobsPool::parallelFor(0, workers, runWorkers, 1, workers);
    return !cancelled.load();
}

} // namespace

void setBlurThreadLimit(int threads)
{
    g_threadLimit.store(std::max(threads, 0), std::memory_order_relaxed);
}

int blurThreadLimit()
{
    return g_threadLimit.load(std::memory_order_relaxed);
}

BlurPassSetup blurPassSetup(const Rect& inputRect, const Rect& writeRect, const Rect& clip,
                            QPoint offset, bool clamp)
{
    BlurPassSetup g;
    g.tiles = blurTileRect(inputRect);
    g.writeRect = writeRect;
    g.clip = clip;
    g.offset = offset;
    // Whole cache lines, an odd number of them: the last box pass stores 64
    // transposed rows at once, and rows a power of two apart would all fall
    // into the same cache sets.
    const int lines = (clip.height() + 15) / 16;
    g.stride = 16 * (lines | 1);
    g.clamp = clamp;
    return g;
}

template <class In>
void blurReadColumn(const DataChannel& in, BlurState& state, const ExtendedBoxBlur::Axis& axis,
                    const BlurPassSetup& setup, int tc)
{
    ChannelReader<In> reader(in);
    readColumn(reader, state, axis, setup, tc);
}

template <class Out>
void blurWriteColumn(DataChannel& out, BlurState& state, const BlurPassSetup& setup, int tc)
{
    ChannelWriter<Out> writer(out);
    writeColumn(writer, state, setup, tc, cpuHasSse());
}

template <class In, class Out>
bool blurAxisPass(const DataChannel& in, DataChannel& out, const ExtendedBoxBlur::Axis& axis,
                  BlurState& state, const Rect& inputRect, const Rect& writeRect, const Rect& clip,
                  QPoint offset, ProgressData* progress, bool clamp)
{
    BlurStatePool states(state);
    return axisPass<ChannelReader<In>, ChannelWriter<Out>>(in, out, axis, states, inputRect,
                                                           writeRect, clip, offset, progress, clamp);
}

template <class T>
void blurChannelInRect(const DataChannel& src, DataChannel& dst, BlurSigma sigma,
                       const Rect& target, const Rect& clipIn, ProgressData* progress, bool clamp)
{
    // A NaN sigma blurs nothing; a radius beyond any channel gains nothing
    // and would overflow the rectangle arithmetic.
    for (float* s : {&sigma.x, &sigma.y})
        *s = *s == *s ? std::min(*s, 1.0e6f) : 0.0f;
    if (sigma.x <= 0.0f && sigma.y <= 0.0f) {
        if (&src != &dst)
            dst.copyRect(src, target, QPoint(target.left, target.top));
        return;
    }
    if (clipIn.isEmpty())
        return;
    const Rect clip = clipIn.intersected(src.rect());
    const Rect w = target.intersected(clip).intersected(dst.rect());
    if (clip.isEmpty() || w.isEmpty())
        return;
    if ((clip.left & 63) || (clip.top & 63)) {
        // The work buffers place tile rows at multiples of 64: blur an aligned
        // copy of the clip area and bring the written part back.
        DataChannel tmp(clip.width(), clip.height(), src.type());
        tmp.copyRect(src, clip, QPoint(0, 0));
        ProgressStage stage(progress);
        blurChannelInRect<T>(tmp, tmp, sigma, target.translated(-clip.left, -clip.top),
                             Rect(0, 0, clip.width(), clip.height()), progress, clamp);
        if (progress && progress->isCanceled())
            return;
        dst.copyRect(tmp, w.translated(-clip.left, -clip.top), QPoint(w.left, w.top));
        return;
    }

    const ExtendedBoxBlur p(3, sigma.x, sigma.y);
    const Rect r = Rect(target.left - 3 * p.x.radius, target.top - 3 * p.y.radius,
                        target.right + 3 * p.x.radius, target.bottom + 3 * p.y.radius)
                       .intersected(clip);
    if (r.isEmpty())
        return;
    const Rect tiles = blurTileRect(r);
    const Rect area(std::max(64 * tiles.left, clip.left), std::max(64 * tiles.top, clip.top),
                    std::min(64 * tiles.right, clip.right), std::min(64 * tiles.bottom, clip.bottom));
    FloatTileStore temp(area.height(), area.width());

    ProgressStage stage(progress);
    if (progress) {
        if (progress->isCanceled())
            return;
        progress->nextStep(0.5);
    }
    // Each pass's work states hold columns as long as its own input's, so a
    // long thin channel costs the long side once (the pass along it has a
    // single column of tiles) rather than once per worker of the other pass.
    // The temporary channel's origin is the area's top-left corner.
    {
        BlurStatePool states(BlurSize{1, clip.height()}, Rect(0, tiles.top, 1, tiles.bottom));
        if (!axisPass<ChannelReader<T>, StoreWriter>(src, temp, p.y, states, r, temp.rect(), clip,
                                                     QPoint(area.left, area.top), progress, false))
            return;
    }
    if (progress) {
        if (progress->isCanceled())
            return;
        progress->nextStep(0.5);
    }
    const Rect tempTiles = blurTileRect(temp.rect());
    BlurStatePool states(BlurSize{1, temp.rect().height()}, Rect(0, tempTiles.top, 1, tempTiles.bottom));
    axisPass<StoreReader, ChannelWriter<T>>(temp, dst, p.x, states, temp.rect(), w, temp.rect(),
                                            QPoint(-area.top, -area.left), progress, clamp);
}

void blurChannelInRect(const DataChannel& src, DataChannel& dst, BlurSigma sigma,
                       const Rect& target, const Rect& clip, ProgressData* progress, bool clamp)
{
    if (src.type() != dst.type()) {
        if (lcDs().isCriticalEnabled())
            qCCritical(lcDs, "blurChannelInRect: element types differ (%d, %d)\n", src.type(),
                       dst.type());
        return;
    }
    switch (src.type()) {
    case ElemU8:
        blurChannelInRect<std::uint8_t>(src, dst, sigma, target, clip, progress, clamp);
        break;
    case ElemU16:
        blurChannelInRect<std::uint16_t>(src, dst, sigma, target, clip, progress, clamp);
        break;
    case ElemF32:
        blurChannelInRect<float>(src, dst, sigma, target, clip, progress, clamp);
        break;
    default:
        if (lcDs().isCriticalEnabled())
            qCCritical(lcDs, "blurChannelInRect: unsupported element type %d\n", src.type());
        break;
    }
}

#define ZELTO_BLUR_INSTANCE(T)                                                                     \
    template void blurReadColumn<T>(const DataChannel&, BlurState&, const ExtendedBoxBlur::Axis&,  \
                                    const BlurPassSetup&, int);                                    \
    template void blurWriteColumn<T>(DataChannel&, BlurState&, const BlurPassSetup&, int);         \
    template bool blurAxisPass<T, float>(const DataChannel&, DataChannel&,                         \
                                         const ExtendedBoxBlur::Axis&, BlurState&, const Rect&,    \
                                         const Rect&, const Rect&, QPoint, ProgressData*, bool);   \
    template void blurChannelInRect<T>(const DataChannel&, DataChannel&, BlurSigma, const Rect&,   \
                                       const Rect&, ProgressData*, bool);
ZELTO_BLUR_INSTANCE(std::uint8_t)
ZELTO_BLUR_INSTANCE(std::uint16_t)
ZELTO_BLUR_INSTANCE(float)
#undef ZELTO_BLUR_INSTANCE
template bool blurAxisPass<float, std::uint8_t>(const DataChannel&, DataChannel&,
                                                const ExtendedBoxBlur::Axis&, BlurState&,
                                                const Rect&, const Rect&, const Rect&, QPoint,
                                                ProgressData*, bool);
template bool blurAxisPass<float, std::uint16_t>(const DataChannel&, DataChannel&,
                                                 const ExtendedBoxBlur::Axis&, BlurState&,
                                                 const Rect&, const Rect&, const Rect&, QPoint,
                                                 ProgressData*, bool);

} // namespace DataStorage
} // namespace Zelto
