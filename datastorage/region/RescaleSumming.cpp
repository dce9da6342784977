// Area-averaging downscale of a whole 8-bit channel: every source element
// spreads its value over the destination elements it overlaps, in proportion
// to the overlap. Destination tiles are independent and run on the pool.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/SimdLevel.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELTO_SUMMING_X86 1
#endif

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

// Per source column (row): the destination column it starts in and the share
// of it lying there; the rest lies in the next one.
struct AxisTable
{
    std::vector<std::int32_t> index;
    std::vector<float> share;

    void build(int n, float scale)
    {
        index.resize(std::size_t(n));
        share.resize(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            const float p = float(i) * scale;
            const int ix = Frame::truncToInt(p);
            index[std::size_t(i)] = ix;
            share[std::size_t(i)] = std::min(1.0f, (float(ix + 1) - p) / scale);
        }
    }
};


// The vector rows add, for eight destination columns at a time, the terms
// of one source row in the order the plain walk adds them: per column, the
// source columns that reach it in source order (slot k holds the k-th),
// with the share that lies in it. Terms of share 0 are left out and columns
// with fewer terms get terms of weight 0: adding +0 leaves a sum as it is
// (every sum and term is >= +0).
const int kMaxSlots = 8;

struct SlotTable
{
    int first = 0;  // first destination column, relative to the destination tile
    int groups = 0; // groups of eight columns
    int slots = 0;
    alignas(32) std::int32_t offset[kMaxSlots][TileDim]; // source column within the tile row
    alignas(32) float weight[kMaxSlots][TileDim];
    // Per group: the 16-byte windows of the row that hold the terms of its
    // lanes 0-3 and 4-7, and per slot the byte shuffle that takes them out
    // of the windows (groups whose terms do not fit gather them instead).
    int window[TileDim / 8][2];
    bool fits[TileDim / 8];
    alignas(32) std::uint8_t shuffle[kMaxSlots][TileDim / 8][32];

    void buildShuffles()
    {
        for (int g = 0; g < groups; ++g) {
            fits[g] = true;
            for (int half = 0; half < 2; ++half) {
                int lo = TileDim, hi = -1;
                for (int k = 0; k < slots; ++k)
                    for (int l = 0; l < 4; ++l) {
                        const int lane = 8 * g + 4 * half + l;
                        if (weight[k][lane] != 0.0f) {
                            lo = std::min(lo, offset[k][lane]);
                            hi = std::max(hi, offset[k][lane]);
                        }
                    }
                // The window stays inside the tile row.
                const int base = hi < 0 ? 0 : std::min(lo, TileDim - 16);
                window[g][half] = base;
                fits[g] = fits[g] && (hi < 0 || hi < base + 16);
                for (int k = 0; k < slots; ++k)
                    for (int l = 0; l < 4; ++l) {
                        const int lane = 8 * g + 4 * half + l;
                        std::uint8_t* m = shuffle[k][g] + 16 * half + 4 * l;
                        const int d = offset[k][lane] - base;
                        m[0] = weight[k][lane] != 0.0f && d >= 0 && d < 16 ? std::uint8_t(d) : 0x80;
                        m[1] = m[2] = m[3] = 0x80;
                    }
            }
        }
    }

    // Source columns [x0, x1) of one tile row into destination tile columns
    // [0, width); false when some column has more than kMaxSlots terms.
    bool build(const AxisTable& cols, int x0, int x1, int dLeft, int width)
    {
        int lo = width, hi = -1;
        for (int x = x0; x < x1; ++x) {
            const int ix = cols.index[std::size_t(x)] - dLeft;
            for (int c = std::max(ix, 0); c <= std::min(ix + 1, width - 1); ++c) {
                lo = std::min(lo, c);
                hi = std::max(hi, c);
            }
        }
        if (hi < lo) {
            groups = 0;
            return true;
        }
        first = lo;
        groups = (hi - lo + 8) / 8;
        int count[TileDim] = {};
        for (int k = 0; k < kMaxSlots; ++k) {
            std::fill_n(offset[k], 8 * groups, 0);
            std::fill_n(weight[k], 8 * groups, 0.0f);
        }
        slots = 0;
        for (int x = x0; x < x1; ++x) {
            const int ix = cols.index[std::size_t(x)] - dLeft;
            const float w = cols.share[std::size_t(x)];
            for (int c = ix; c <= ix + 1; ++c) {
                const float share = c == ix ? w : 1.0f - w;
                // A share of +0 adds +0: no term.
                if (c < 0 || c >= width || share == 0.0f)
                    continue;
                const int lane = c - first, k = count[lane]++;
                if (k >= kMaxSlots)
                    return false;
                offset[k][lane] = x & 63;
                weight[k][lane] = share;
                slots = std::max(slots, k + 1);
            }
        }
        buildShuffles();
        return true;
    }
};

#ifdef ZELTO_SUMMING_X86
// One source row (line, and its 64 elements as floats in f for the groups
// that gather) into the sums of the destination rows above (s0, weight u)
// and below (s1, weight 1 - u); a null row is not touched.
__attribute__((target("avx2"))) void addRowTerms(const SlotTable& st, const std::uint8_t* line, const float* f,
                                                 float u, float* s0, float* s1)
{
    const __m256 ru = _mm256_set1_ps(u), rl = _mm256_set1_ps(1.0f - u);
    for (int g = 0; g < st.groups; ++g) {
        const int at = st.first + 8 * g;
        __m256 a0 = s0 ? _mm256_loadu_ps(s0 + at) : _mm256_setzero_ps();
        __m256 a1 = s1 ? _mm256_loadu_ps(s1 + at) : _mm256_setzero_ps();
        const __m256i windows = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + st.window[g][0]))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + st.window[g][1])), 1);
        for (int k = 0; k < st.slots; ++k) {
            const __m256 v =
                st.fits[g] ? _mm256_cvtepi32_ps(_mm256_shuffle_epi8(
                                 windows, _mm256_load_si256(reinterpret_cast<const __m256i*>(st.shuffle[k][g]))))
                           : _mm256_i32gather_ps(
                                 f, _mm256_load_si256(reinterpret_cast<const __m256i*>(st.offset[k] + 8 * g)), 4);
            const __m256 t = _mm256_mul_ps(v, _mm256_load_ps(st.weight[k] + 8 * g));
            a0 = _mm256_add_ps(a0, _mm256_mul_ps(t, ru));
            a1 = _mm256_add_ps(a1, _mm256_mul_ps(t, rl));
        }
        if (s0)
            _mm256_storeu_ps(s0 + at, a0);
        if (s1)
            _mm256_storeu_ps(s1 + at, a1);
    }
}

__attribute__((target("avx2"))) void rowToFloats(const std::uint8_t* line, float* f)
{
    for (int i = 0; i < TileDim; i += 8)
        _mm256_store_ps(f + i, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + i)))));
}
#endif

// The source tiles a job reads. Where the destination is another channel
// they are read through block holds, a reader per source tile row modulo 8:
// the destination tiles of one row read the same few source tile rows, so
// a reader keeps its block from tile to tile and the channel lock, which
// every thread of the pool would otherwise take for each source tile, is
// taken about once per block. A channel reduced into itself keeps opening
// its tiles one by one (its reads must see the tiles written before them).
class SummingSource
{
public:
    SummingSource(const DataChannel& src, bool held) : m_single(&src, -1), m_held(held)
    {
        if (held)
            for (DataChannel::BlockReader& r : m_readers)
                r.reset(&src);
    }
    // The data of source tile (tx, ty), null when it cannot be read.
    const std::uint8_t* tile(int tx, int ty, int tilesX)
    {
        if (!m_held) {
            m_single.switchToXY(tx, ty);
            return m_single.isValid() ? m_single.ptr<std::uint8_t>() : nullptr;
        }
        DataChannel::BlockReader& r = m_readers[ty & 7];
        r.switchTo(ty * tilesX + tx);
        return static_cast<const std::uint8_t*>(r.data());
    }

private:
    DataChannel::TileReadOnly m_single;
    DataChannel::BlockReader m_readers[8];
    bool m_held;
};

struct SummingJob
{
    const DataChannel& src;
    DataChannel& dst;
    int sw, sh, dw, dh;
    int tilesAcross;
    AxisTable cols, rows;
    float areaFactor;
    ProgressData* progress;
    bool vector = false; // AVX2 rows
    std::atomic<bool> stopped{false};

    // acc: TileElems sums and room for a group of eight past them.
    void tile(int t, SummingSource& in, DataChannel::TileReadWrite& out, float* acc, SlotTable& table) const
    {
        const int tx = t % tilesAcross, ty = t / tilesAcross;
        const Rect d(tx * TileDim, ty * TileDim, std::min(dw, tx * TileDim + TileDim),
                     std::min(dh, ty * TileDim + TileDim));
        const std::int64_t l = std::int64_t(sw) * d.left / dw, tp = std::int64_t(sh) * d.top / dh;
        const std::int64_t r = (dw + std::int64_t(sw) * d.right - 1) / dw;
        const std::int64_t b = (dh + std::int64_t(sh) * d.bottom - 1) / dh;
        const Rect s = Frame::clipTo(Rect(int(l) - 1, int(tp) - 1, int(r) + 1, int(b) + 1), sw, sh);
        std::fill(acc, acc + TileElems, 0.0f);
        for (int sty = s.top >> 6; sty <= (s.bottom - 1) >> 6; ++sty)
            for (int stx = s.left >> 6; stx <= (s.right - 1) >> 6; ++stx) {
                const std::uint8_t* p = in.tile(stx, sty, int(src.tilesX()));
                if (!p)
                    continue;
                const int x0 = std::max(s.left, stx * TileDim), x1 = std::min(s.right, stx * TileDim + TileDim);
                const int y0 = std::max(s.top, sty * TileDim), y1 = std::min(s.bottom, sty * TileDim + TileDim);
#ifdef ZELTO_SUMMING_X86
                if (vector && table.build(cols, x0, x1, d.left, d.width())) {
                    alignas(32) float f[TileDim];
                    const bool allFit = std::all_of(table.fits, table.fits + table.groups, [](bool b) { return b; });
                    for (int y = y0; y < y1; ++y) {
                        const int iy = rows.index[std::size_t(y)] - d.top;
                        const bool row0 = iy >= 0 && iy < d.height(), row1 = iy + 1 >= 0 && iy + 1 < d.height();
                        if ((!row0 && !row1) || table.groups == 0)
                            continue;
                        const std::uint8_t* line = p + std::size_t(y & 63) * TileDim;
                        if (!allFit)
                            rowToFloats(line, f);
                        addRowTerms(table, line, f, rows.share[std::size_t(y)], row0 ? acc + iy * TileDim : nullptr,
                                    row1 ? acc + (iy + 1) * TileDim : nullptr);
                    }
                    continue;
                }
#endif
                for (int y = y0; y < y1; ++y) {
                    const int iy = rows.index[std::size_t(y)] - d.top;
                    const float u = rows.share[std::size_t(y)];
                    const bool row0 = iy >= 0 && iy < d.height(), row1 = iy + 1 >= 0 && iy + 1 < d.height();
                    if (!row0 && !row1)
                        continue;
                    const std::uint8_t* line = p + std::size_t(y & 63) * TileDim;
                    for (int x = x0; x < x1; ++x) {
                        const int ix = cols.index[std::size_t(x)] - d.left;
                        const float w = cols.share[std::size_t(x)];
                        const float v = float(line[x & 63]);
                        const bool col0 = ix >= 0 && ix < d.width(), col1 = ix + 1 >= 0 && ix + 1 < d.width();
                        if (row0) {
                            if (col0)
                                acc[iy * TileDim + ix] += (v * w) * u;
                            if (col1)
                                acc[iy * TileDim + ix + 1] += ((1.0f - w) * v) * u;
                        }
                        if (row1) {
                            if (col0)
                                acc[(iy + 1) * TileDim + ix] += (v * w) * (1.0f - u);
                            if (col1)
                                acc[(iy + 1) * TileDim + ix + 1] += ((1.0f - w) * v) * (1.0f - u);
                        }
                    }
                }
            }
        out.switchTo(ty * int(dst.tilesX()) + tx);
        if (!out.isValid())
            return;
        std::uint8_t* o = out.ptr<std::uint8_t>();
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x) {
                const float v = acc[y * TileDim + x] * areaFactor;
                const int q = Frame::truncToInt(v < 0.0f ? v - 0.5f : v + 0.5f);
                o[std::size_t((d.top + y) & 63) * TileDim + ((d.left + x) & 63)] =
                    std::uint8_t(std::min(255, std::max(0, q)));
            }
    }

    // Runs destination tiles until none is left: tiles [0, count) handed out
    // one at a time through `next`, so that a thread of the pool that starts
    // late or is held up takes fewer tiles instead of the others waiting for
    // its share.
    void run(std::atomic<std::uint32_t>& next, std::uint32_t count)
    {
        SummingSource in(src, &src != &dst);
        DataChannel::TileReadWrite out(&dst, -1, 0);
        std::unique_ptr<float[]> acc(new float[TileElems + 8]());
        std::unique_ptr<SlotTable> table(new SlotTable);
        for (std::uint32_t t = next++; t < count && !stopped; t = next++) {
            tile(int(t), in, out, acc.get(), *table);
            if (progress) {
                progress->step();
                if (progress->isCanceled()) {
                    stopped = true;
                    return;
                }
            }
        }
    }
};

bool summing(const DataChannel& src, DataChannel& dst, ProgressData* progress, bool parallel)
{
    ProgressStage stage(progress);
    if (src.type() != ElemU8 || dst.type() != ElemU8)
        return false;
    const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    if (dw < 1 || dh < 1)
        return true;
    // The spreading over at most two destination elements per axis only
    // holds for reductions: an enlargement would give wrong sums.
    if (dw > sw || dh > sh)
        return false;
    std::uint8_t value = 0;
    if (src.isUniform(&value)) {
        dst.fillRect(dst.rect(), &value);
        return true;
    }
    SummingJob job{src, dst, sw, sh, dw, dh, (dw + 63) / 64, {}, {}, 0.0f, progress};
#ifdef ZELTO_SUMMING_X86
    job.vector = cpuSimdLevel() > 0 && cpuHasAvx2();
#endif
    const float scaleX = float(dw) / float(sw), scaleY = float(dh) / float(sh);
    job.cols.build(sw, scaleX);
    job.rows.build(sh, scaleY);
    job.areaFactor = scaleX * scaleY;
    const std::uint32_t n = std::uint32_t(job.tilesAcross) * std::uint32_t((dh + 63) / 64);
    if (progress)
        progress->setStepCount(Frame::clampSteps(n));
    std::atomic<std::uint32_t> next{0};
    if (parallel && &src != &dst)
        JobsPool::parallelFor(0, std::min<std::uint32_t>(n, JobsPool::maxThreads),
                              [&](std::uint32_t, std::uint32_t) { job.run(next, n); }, 1, 0);
    else
        job.run(next, n);
    return !job.stopped;
}

} // namespace

template <>
bool rescaleSumming<unsigned char>(const DataChannel& src, DataChannel& dst, ProgressData* progress, bool)
{
    return summing(src, dst, progress, true);
}

bool rescaleSummingSerial(const DataChannel& src, DataChannel& dst, ProgressData* progress)
{
    return summing(src, dst, progress, false);
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
