// Bicubic resampling: the vector rows of 8-bit and float tiles (shuffled
// and gathered, at 4, 8 and 16 columns) and the tile that picks among them.

#include "datastorage/region/ResampleInterp.h"

namespace Zelto {
namespace DataStorage {
namespace RegionOps {
namespace Interp {
namespace {

#ifdef ZELTO_RESAMPLE_X86
// Group k of a bicubic row from the four source rows; weight[j] holds the
// column weights of tap j per lane, wy the row weights.
__attribute__((target("sse2,ssse3"))) void bicubicRowU8(const VectorColumns& vc, const std::uint8_t* const rows[4],
                                                        const float wy[4], std::uint8_t* out, int k)
{
    __m128 acc = _mm_setzero_ps();
    for (int r = 0; r < 4; ++r) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[r] + vc.base[k]));
        const __m128 y = _mm_set1_ps(wy[r]);
        for (int j = 0; j < 4; ++j)
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(gatherLanes(w, vc.shuffle[j][k]), _mm_load_ps(vc.weight[j][k])), y),
                             acc);
    }
    storeBytes(out + 4 * k, acc);
}

__attribute__((target("avx2"))) void bicubicRowU8Avx2(const VectorColumns& vc, const std::uint8_t* const rows[4],
                                                      const float wy[4], std::uint8_t* out)
{
    for (int k = 0; k < vc.groups; ++k) {
        if (!pairFits(vc, k)) {
            if (vc.fits[k])
                bicubicRowU8(vc, rows, wy, out, k);
            continue;
        }
        __m256 acc = _mm256_setzero_ps();
        for (int r = 0; r < 4; ++r) {
            const __m256i w = windows8(rows[r], vc, k);
            const __m256 y = _mm256_set1_ps(wy[r]);
            for (int j = 0; j < 4; ++j)
                acc = _mm256_add_ps(
                    _mm256_mul_ps(_mm256_mul_ps(gatherLanes8(w, vc.shuffle[j][k]), _mm256_loadu_ps(vc.weight[j][k])), y),
                    acc);
        }
        storeBytes8(out + 4 * k, acc);
        ++k;
    }
}

// The lane templates below are inlined into entries of their own target.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
// The bicubic sums of L::kLanes columns (groups k on) from gathered rows,
// in the order of the direct rows, for R (1 or 2) destination rows with row
// weights wy[d] that read the same four rows (in enlargements neighbouring
// destination rows often do): each tap is loaded once for all of them.
template <class L, int R>
inline void gatheredSums(const float* const rows[4], const float* const wy[R], int k, typename L::V* acc)
{
    for (int d = 0; d < R; ++d)
        acc[d] = L::zero();
    for (int r = 0; r < 4; ++r) {
        typename L::V y[R];
        for (int d = 0; d < R; ++d)
            y[d] = L::splat(wy[d][r]);
        for (int j = 0; j < 4; ++j) {
            const typename L::V t = L::load(rows[r] + j * TileDim + 4 * k);
            for (int d = 0; d < R; ++d)
                acc[d] = L::add(L::mul(t, y[d]), acc[d]);
        }
        // Keeps the compiler from loading all sixteen taps up front, which
        // spills them from the sixteen registers when two rows are made:
        // each block row's sums are done before the next row's loads.
        for (int d = 0; d < R; ++d)
            L::fence(acc[d]);
    }
}

// bicubicRowU8 on gathered rows, for R destination rows out[d].
template <int R>
__attribute__((target("sse2,ssse3"))) void bicubicGatheredU8(const float* const rows[4], const float* const wy[R],
                                                             std::uint8_t* const out[R], int k)
{
    __m128 acc[R];
    gatheredSums<Lanes::F32x4, R>(rows, wy, k, acc);
    for (int d = 0; d < R; ++d)
        storeBytes(out[d] + 4 * k, acc[d]);
}

template <int R>
__attribute__((target("sse2,ssse3"), flatten)) void bicubicGatheredRow(const VectorColumns& vc, const float* const rows[4],
                                                                const float* const wy[R], std::uint8_t* const out[R])
{
    for (int k = 0; k < vc.groups; ++k)
        if (vc.fits[k])
            bicubicGatheredU8<R>(rows, wy, out, k);
}

#if defined(ZELTO_WIDE_LANES)
template <int R>
__attribute__((target("avx2"), flatten)) void bicubicGatheredRowAvx2(const VectorColumns& vc, const float* const rows[4],
                                                              const float* const wy[R], std::uint8_t* const out[R])
{
    for (int k = 0; k < vc.groups; ++k) {
        if (!pairFits(vc, k)) {
            if (vc.fits[k])
                bicubicGatheredU8<R>(rows, wy, out, k);
            continue;
        }
        __m256 acc[R];
        gatheredSums<Lanes::F32x8, R>(rows, wy, k, acc);
        for (int d = 0; d < R; ++d)
            storeBytes8(out[d] + 4 * k, acc[d]);
        ++k;
    }
}
#endif

void bicubicRowF32(const VectorColumns& vc, const float* const rows[4], const float wy[4], float* out,
                   int from = 0)
{
    for (int k = from; k < vc.groups; ++k) {
        const int i = 4 * k;
        __m128 acc = _mm_setzero_ps();
        for (int r = 0; r < 4; ++r) {
            __m128 t0 = _mm_loadu_ps(rows[r] + vc.first[i]), t1 = _mm_loadu_ps(rows[r] + vc.first[i + 1]);
            __m128 t2 = _mm_loadu_ps(rows[r] + vc.first[i + 2]), t3 = _mm_loadu_ps(rows[r] + vc.first[i + 3]);
            _MM_TRANSPOSE4_PS(t0, t1, t2, t3);
            const __m128 y = _mm_set1_ps(wy[r]);
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(t0, _mm_load_ps(vc.weight[0][k])), y), acc);
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(t1, _mm_load_ps(vc.weight[1][k])), y), acc);
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(t2, _mm_load_ps(vc.weight[2][k])), y), acc);
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(t3, _mm_load_ps(vc.weight[3][k])), y), acc);
        }
        _mm_storeu_ps(out + i, storeFloatLanes(acc));
    }
}

__attribute__((target("avx2"))) void bicubicRowF32Avx2(const VectorColumns& vc, const float* const rows[4],
                                                       const float wy[4], float* out)
{
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        const int i = 4 * k;
        __m256 acc = _mm256_setzero_ps();
        for (int r = 0; r < 4; ++r) {
            __m256 t[4];
            for (int e = 0; e < 4; ++e)
                t[e] = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(rows[r] + vc.first[i + e])),
                                            _mm_loadu_ps(rows[r] + vc.first[i + 4 + e]), 1);
            // Transposed within each half: t[j] holds tap j of the eight elements.
            const __m256 a = _mm256_unpacklo_ps(t[0], t[1]), b = _mm256_unpacklo_ps(t[2], t[3]);
            const __m256 c = _mm256_unpackhi_ps(t[0], t[1]), d = _mm256_unpackhi_ps(t[2], t[3]);
            t[0] = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 1, 0));
            t[1] = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 2, 3, 2));
            t[2] = _mm256_shuffle_ps(c, d, _MM_SHUFFLE(1, 0, 1, 0));
            t[3] = _mm256_shuffle_ps(c, d, _MM_SHUFFLE(3, 2, 3, 2));
            const __m256 y = _mm256_set1_ps(wy[r]);
            for (int j = 0; j < 4; ++j)
                acc = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(t[j], _mm256_loadu_ps(vc.weight[j][k])), y), acc);
        }
        _mm256_storeu_ps(out + i, storeFloatLanes8(acc));
    }
    if (k < vc.groups)
        bicubicRowF32(vc, rows, wy, out, k);
}

// bicubicRowF32 on gathered rows for R destination rows, L::kLanes columns
// a step from group `from` on, the groups left four at a time.
template <class L, int R>
inline void gatheredRowF32(const VectorColumns& vc, const float* const rows[4], const float* const wy[R],
                           float* const out[R], int from = 0)
{
    constexpr int kGroups = L::kLanes / 4;
    int k = from;
    for (; k + kGroups - 1 < vc.groups; k += kGroups) {
        typename L::V acc[R];
        gatheredSums<L, R>(rows, wy, k, acc);
        for (int d = 0; d < R; ++d)
            L::store(out[d] + 4 * k, L::clampUnit(acc[d]));
    }
    if constexpr (kGroups > 1)
        if (k < vc.groups)
            gatheredRowF32<Lanes::F32x4, R>(vc, rows, wy, out, k);
}

// The forms per processor, each in an entry of its own target (see
// RegionLanes.h).
template <int R>
void bicubicGatheredRow(const VectorColumns& vc, const float* const rows[4], const float* const wy[R],
                           float* const out[R])
{
    gatheredRowF32<Lanes::F32x4, R>(vc, rows, wy, out);
}

// gcc 12 takes the undefined start register of the unmasked AVX-512 minimum
// and maximum for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#if defined(ZELTO_WIDE_LANES)
template <int R>
__attribute__((target("avx2"), flatten)) void bicubicGatheredRowAvx2(const VectorColumns& vc,
                                                                        const float* const rows[4],
                                                                        const float* const wy[R], float* const out[R])
{
    gatheredRowF32<Lanes::F32x8, R>(vc, rows, wy, out);
}

// Sixteen columns a step with AVX-512: the same products and sums in the
// same order per element, twice the lanes per instruction (the gathered
// layout keeps columns contiguous).
template <int R>
__attribute__((target("avx512f,avx512bw,avx512vl"), flatten)) void
bicubicGatheredRowAvx512(const VectorColumns& vc, const float* const rows[4], const float* const wy[R],
                            float* const out[R])
{
    gatheredRowF32<Lanes::F32x16, R>(vc, rows, wy, out);
}

// storeBytes on sixteen lanes: negative sums and those the conversion
// cannot hold (it gives INT_MIN) end at 0 before the unsigned narrowing
// saturates at 255, as the two packs of the narrower forms do.
__attribute__((target("avx512f"))) inline void storeBytes16(std::uint8_t* out, __m512 v)
{
    const __m512i r = _mm512_cvttps_epi32(_mm512_add_ps(v, _mm512_set1_ps(0.5f)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm512_cvtusepi32_epi8(_mm512_max_epi32(r, _mm512_setzero_si512())));
}

// The 8-bit gathered rows sixteen columns at a time where four groups in a
// row fit, else eight or four as bicubicGatheredRowAvx2.
template <int R>
__attribute__((target("avx512f,avx512bw,avx512vl"), flatten)) void bicubicGatheredRowAvx512(const VectorColumns& vc, const float* const rows[4],
                                                                  const float* const wy[R], std::uint8_t* const out[R])
{
    for (int k = 0; k < vc.groups; ++k) {
        if (k + 3 < vc.groups && vc.fits[k] && vc.fits[k + 1] && vc.fits[k + 2] && vc.fits[k + 3]) {
            __m512 acc[R];
            gatheredSums<Lanes::F32x16, R>(rows, wy, k, acc);
            for (int d = 0; d < R; ++d)
                storeBytes16(out[d] + 4 * k, acc[d]);
            k += 3;
        } else if (pairFits(vc, k)) {
            __m256 acc[R];
            gatheredSums<Lanes::F32x8, R>(rows, wy, k, acc);
            for (int d = 0; d < R; ++d)
                storeBytes8(out[d] + 4 * k, acc[d]);
            ++k;
        } else if (vc.fits[k]) {
            bicubicGatheredU8<R>(rows, wy, out, k);
        }
    }
}
#endif

#pragma GCC diagnostic pop
// The gathered rows (8-bit or float) in the widest form the processor
// has, for one destination row or two (`two`) reading the same rows.
template <class T>
void bicubicGatheredRows(bool wide, bool wide512, bool two, const VectorColumns& vc, const float* const rows[4],
                         const float* const wy[2], T* const out[2])
{
#if defined(ZELTO_WIDE_LANES)
    if (wide512)
        return two ? bicubicGatheredRowAvx512<2>(vc, rows, wy, out) : bicubicGatheredRowAvx512<1>(vc, rows, wy, out);
    if (wide)
        return two ? bicubicGatheredRowAvx2<2>(vc, rows, wy, out) : bicubicGatheredRowAvx2<1>(vc, rows, wy, out);
#else
    (void)wide;
    (void)wide512;
#endif
    two ? bicubicGatheredRow<2>(vc, rows, wy, out) : bicubicGatheredRow<1>(vc, rows, wy, out);
}

// The vector columns of the bicubic tile in hand, kept for the next tiles
// while they read the same block columns with the same weights (every inner
// tile of an enlargement by a whole factor does): made once, not per tile.
template <class T>
void planCubicColumns(CubicColumnPlan& p, int n, const std::int32_t* first, const bool* columnOk, bool all,
                      const CubicTap* cols, bool wide, bool wide512)
{
    bool same = p.n == n;
    for (int i = 0; i < n && same; ++i)
        same = p.first[i] == first[i] && p.columnOk[i] == columnOk[i] &&
               std::memcmp(p.w[i], cols[i].w, sizeof p.w[i]) == 0;
    if (same)
        return;
    p.n = n;
    std::copy_n(first, n, p.first);
    std::copy_n(columnOk, n, p.columnOk);
    for (int i = 0; i < n; ++i)
        std::copy_n(cols[i].w, 4, p.w[i]);
    VectorColumns& vc = p.vc;
    // Outer columns get harmless taps, as in the bilinear tiles.
    int taps[TileDim][4];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 4; ++j)
            taps[i][j] = columnOk[i] ? first[i] + j : 0;
    buildVectorColumns(vc, n, taps, 4);
    allGroupsFit<T>(vc);
    for (int k = 0; k < vc.groups && !all; ++k)
        vc.fits[k] = vc.fits[k] && columnOk[4 * k] && columnOk[4 * k + 1] && columnOk[4 * k + 2] &&
                     columnOk[4 * k + 3];
    noteFits(vc, n);
    p.everyGroup = std::all_of(vc.fits, vc.fits + vc.groups, [](bool f) { return f; });
    for (int i = 0; i < 4 * vc.groups; ++i)
        for (int j = 0; j < 4; ++j)
            vc.weight[j][i >> 2][i & 3] = cols[i].w[j];
    if (std::is_same<T, float>::value && wide)
        buildWindows(vc, 4);
    p.every16 = wide512;
    for (int q = 0; wide512 && 4 * q + 3 < vc.groups; ++q) {
        const int* f = vc.first + 16 * q;
        bool fits = vc.fits[4 * q] && vc.fits[4 * q + 1] && vc.fits[4 * q + 2] && vc.fits[4 * q + 3];
        for (int e = 0; e < 16; ++e) {
            const int d = f[e] - f[0];
            fits = fits && d >= 0 && d + 4 <= 16;
            for (int j = 0; j < 4; ++j)
                p.lane16[j][q][e] = (d + j) & 15;
        }
        p.every16 = p.every16 && fits;
    }
}

// gcc 12 takes the undefined start register of the unmasked AVX-512
// conversions and permutations for an uninitialised variable.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The gathered taps of a block row (see gatherRow) sixteen columns at a
// time with AVX-512, for tiles whose groups all fit in fours (every16): the
// window is converted to floats once and each tap column is a permutation
// of it, times the column weights. The same values as the narrower gathers,
// which make the last groups that are not four and the other tiles' rows.
__attribute__((target("avx512f"))) void gatherRowAvx512(const CubicColumnPlan& p, const std::uint8_t* row,
                                                         float* out)
{
    const VectorColumns& vc = p.vc;
    int k = 0;
    for (; k + 3 < vc.groups; k += 4) {
        const int q = k >> 2;
        const __m512 w = _mm512_cvtepi32_ps(
            _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + vc.first[16 * q]))));
        for (int j = 0; j < 4; ++j) {
            const __m512 v = _mm512_permutexvar_ps(_mm512_load_si512(p.lane16[j][q]), w);
            _mm512_storeu_ps(out + j * TileDim + 4 * k, _mm512_mul_ps(v, _mm512_loadu_ps(vc.weight[j][k])));
        }
    }
    for (; k < vc.groups; ++k)
        if (vc.fits[k])
            gatherRow(vc, row, 4, out, k);
}

__attribute__((target("avx512f"))) void gatherRowAvx512(const CubicColumnPlan& p, const float* row, float* out)
{
    const VectorColumns& vc = p.vc;
    int k = 0;
    for (; k + 3 < vc.groups; k += 4) {
        const int q = k >> 2;
        const __m512 w = _mm512_loadu_ps(row + vc.first[16 * q]);
        for (int j = 0; j < 4; ++j) {
            const __m512 v = _mm512_permutexvar_ps(_mm512_load_si512(p.lane16[j][q]), w);
            _mm512_storeu_ps(out + j * TileDim + 4 * k, _mm512_mul_ps(v, _mm512_loadu_ps(vc.weight[j][k])));
        }
    }
    if (k < vc.groups)
        gatherRow(vc, row, 4, out, k);
}

#pragma GCC diagnostic pop
#pragma GCC diagnostic pop
#endif

template <class T>
void bicubicTile(Context<T, CubicTap>& c, T* d, const Rect& t)
{
    if (!fetchBlock(c))
        return;
    const int bw = c.b.width(), bh = c.b.height();
    const int sw = c.src.width(), sh = c.src.height();
    const int n = t.width();
    const CubicTap* cols = c.cols.data() + (t.left - c.colBase);
    // Per column: the anchor's source column, whether it lies in the clipped
    // source, and whether its four taps lie in the block unclamped (from
    // block column first[i] on).
    std::int64_t sxs[TileDim];
    std::int32_t first[TileDim];
    bool directOk[TileDim], inside[TileDim], columnOk[TileDim];
    bool any = false, all = true;
    for (int i = 0; i < n; ++i) {
        sxs[i] = std::int64_t(cols[i].index) + c.srcRect.left;
        const std::int64_t f = sxs[i] - 1 - c.b.left;
        directOk[i] = !cols[i].edge && f >= 0 && f + 3 < bw;
        first[i] = directOk[i] ? std::int32_t(f) : 0;
        inside[i] = sxs[i] >= c.cs.left && sxs[i] < c.cs.right;
        columnOk[i] = directOk[i] && inside[i];
        any = any || columnOk[i];
        all = all && columnOk[i];
    }
    // 8-bit and float tiles whose taps lie in the block without clamping
    // take the vector rows where the processor has them.
    bool gathered = false; // block rows gathered (see gatherRow)
    bool vector = false;
    const VectorColumns& vc = c.cubic.vc;
    const bool wide = c.wide;
    (void)wide;
    (void)any;
    (void)all;
    // Gathered bicubic rows take the 16-lane form where AVX-512 is there.
    const bool wide512 = wide && cpuHasAvx512();
    (void)wide512;
#ifdef ZELTO_RESAMPLE_X86
    if (kVectorRows<T> && cpuSimdLevel() > 0) {
        // A tile at the channel's border still takes them for its inner
        // groups (the 8-bit rows skip the others, the float ones write them
        // aside).
        vector = any;
        if (vector)
            planCubicColumns<T>(c.cubic, n, first, columnOk, all, cols, wide, wide512);
    }
    // Fewer block rows than the tile's rows: gather every block row once.
    if (vector && bh <= 2 * t.height()) {
        c.gathered.resize(std::size_t(bh) * 4 * TileDim);
        for (int r = 0; r < bh; ++r) {
            const T* row = c.block.data() + std::size_t(r) * std::size_t(bw);
            float* to = c.gathered.data() + std::size_t(r) * 4 * TileDim;
            if constexpr (kVectorRows<T>) {
                if (wide512 && c.cubic.every16)
                    gatherRowAvx512(c.cubic, row, to);
                else if (wide)
                    gatherRowAvx2(vc, row, 4, to);
                else
                    gatherRow(vc, row, 4, to);
            }
        }
        gathered = true;
    }
#endif
    for (int y = t.top; y < t.bottom; ++y) {
        const CubicTap& r = c.rows[std::size_t(y - c.rowBase)];
        const std::int64_t sy = std::int64_t(r.index) + c.srcRect.top;
        if (sy < c.cs.top || sy >= c.cs.bottom)
            continue;
        // The block lies in the channel, so rows read unclamped (rowOk) are
        // their own clamped rows.
        const std::int64_t top = sy - 1 - c.b.top;
        const bool rowOk = !r.edge && top >= 0 && top + 3 < bh;
        const T* rowDirect[4];
        const T* rowClamped[4];
        int rowIndex[4];
        for (int k = 0; k < 4; ++k) {
            rowIndex[k] = clampTo(top + k, 0, bh - 1);
            rowDirect[k] = c.block.data() + std::size_t(rowIndex[k]) * std::size_t(bw);
            rowClamped[k] = rowOk ? rowDirect[k]
                                  : c.block.data() +
                                        std::size_t(clampTo(clampTo(sy - 1 + k, 0, sh - 1) - std::int64_t(c.b.top), 0,
                                                            bh - 1)) *
                                            std::size_t(bw);
        }
        T* out = d + std::size_t(y & 63) * TileDim + (t.left & 63);
        const bool rowVector = vector && rowOk;
        // The next destination row from the same source rows (same index,
        // hence the same edge and checks) goes with this one.
        const CubicTap* next = nullptr;
        if (rowVector && gathered && y + 1 < t.bottom && c.rows[std::size_t(y + 1 - c.rowBase)].index == r.index)
            next = &c.rows[std::size_t(y + 1 - c.rowBase)];
#ifdef ZELTO_RESAMPLE_X86
        const float* rows[4] = {};
        if (rowVector && gathered)
            for (int k = 0; k < 4; ++k)
                rows[k] = c.gathered.data() + std::size_t(rowIndex[k]) * 4 * TileDim;
        const float* const wy[2] = {r.w, next ? next->w : r.w};
        T* const outs[2] = {out, out + TileDim};
        if constexpr (std::is_same<T, std::uint8_t>::value) {
            if (rowVector && gathered) {
                bicubicGatheredRows(wide, wide512, next != nullptr, vc, rows, wy, outs);
            } else if (rowVector) {
                if (wide)
                    bicubicRowU8Avx2(vc, rowDirect, r.w, out);
                else
                    for (int k = 0; k < vc.groups; ++k)
                        if (vc.fits[k])
                            bicubicRowU8(vc, rowDirect, r.w, out, k);
            }
        }
        if constexpr (std::is_same<T, float>::value) {
            // The float rows write every group: where some may not be
            // written (columns at the channel's border, which the plain rule
            // makes or leaves as they are), they write into `spare`, and the
            // groups that fit are copied out.
            alignas(64) float spare[2][TileDim];
            const bool aside = rowVector && !c.cubic.everyGroup;
            float* const to[2] = {aside ? spare[0] : outs[0], aside ? spare[1] : outs[1]};
            if (rowVector && gathered) {
                bicubicGatheredRows(wide, wide512, next != nullptr, vc, rows, wy, to);
            } else if (rowVector) {
                if (wide)
                    bicubicRowF32Avx2(vc, rowDirect, r.w, to[0]);
                else
                    bicubicRowF32(vc, rowDirect, r.w, to[0]);
            }
            if (aside)
                for (int e = 0; e < (next ? 2 : 1); ++e)
                    for (int k = 0; k < vc.groups; ++k)
                        if (vc.fits[k])
                            std::memcpy(outs[e] + 4 * k, to[e] + 4 * k, 4 * sizeof(float));
        }
#endif
        const auto scalarRow = [&](const CubicTap& rt, T* o) {
            forScalarColumns(vc, rowVector, n, [&](int i) {
                if (!inside[i])
                    return;
                const CubicTap& col = cols[i];
                float acc = 0.0f;
                if (rowOk && directOk[i]) {
                    // Direct taps are four neighbours in each row.
                    for (int k = 0; k < 4; ++k) {
                        const T* p = rowDirect[k] + first[i];
                        acc = cubicTerm<T>(acc, p[0], col.w[0], rt.w[k]);
                        acc = cubicTerm<T>(acc, p[1], col.w[1], rt.w[k]);
                        acc = cubicTerm<T>(acc, p[2], col.w[2], rt.w[k]);
                        acc = cubicTerm<T>(acc, p[3], col.w[3], rt.w[k]);
                    }
                } else {
                    int clamped[4];
                    for (int j = 0; j < 4; ++j)
                        clamped[j] = clampTo(clampTo(sxs[i] - 1 + j, 0, sw - 1) - std::int64_t(c.b.left), 0, bw - 1);
                    for (int k = 0; k < 4; ++k)
                        for (int j = 0; j < 4; ++j)
                            acc = cubicTerm<T>(acc, rowClamped[k][clamped[j]], col.w[j], rt.w[k]);
                }
                o[i] = Store<T>::from(acc);
            });
        };
        scalarRow(r, out);
        if (next) {
            scalarRow(*next, out + TileDim);
            ++y;
        }
    }
}

} // namespace
} // namespace Interp

bool resampleBicubic(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                     ProgressData* progress)
{
    return Interp::resampleEachType<Interp::CubicTap>(dst, src, dstRect, srcRect, progress, 2, [](auto zero) {
        return &Interp::bicubicTile<decltype(zero)>;
    });
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
