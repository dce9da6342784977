// Bilinear resampling: the vector rows of 8-bit and float tiles, the exact
// integer rows of 8-bit tiles (paired and phased), the fixed-phase float
// rows and the tile that picks among them.

#include "datastorage/region/ResampleInterp.h"

// The lane templates are inlined into entries of their own target (see
// RegionLanes.h); gcc warns of their vector returns at the end of the file.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace Zelto {
namespace DataStorage {
namespace RegionOps {
namespace Interp {
namespace {

#ifdef ZELTO_RESAMPLE_X86
// Group k of a bilinear row: u and l the two source rows in the block;
// weight[0] holds 1 - f, weight[1] f per lane.
__attribute__((target("sse2,ssse3"))) void bilinearRowU8(const VectorColumns& vc, const std::uint8_t* u,
                                                         const std::uint8_t* l, float g, std::uint8_t* out,
                                                         int k)
{
    const __m128 gv = _mm_set1_ps(g), omg = _mm_set1_ps(1.0f - g);
    const __m128i wu = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + vc.base[k]));
    const __m128i wl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + vc.base[k]));
    const __m128 omf = _mm_load_ps(vc.weight[0][k]), f = _mm_load_ps(vc.weight[1][k]);
    const __m128 w00 = _mm_mul_ps(omg, omf), w01 = _mm_mul_ps(omg, f);
    const __m128 w10 = _mm_mul_ps(gv, omf), w11 = _mm_mul_ps(gv, f);
    __m128 v = _mm_add_ps(_mm_mul_ps(w00, gatherLanes(wu, vc.shuffle[0][k])),
                          _mm_mul_ps(w01, gatherLanes(wu, vc.shuffle[1][k])));
    v = _mm_add_ps(v, _mm_mul_ps(w10, gatherLanes(wl, vc.shuffle[0][k])));
    v = _mm_add_ps(v, _mm_mul_ps(w11, gatherLanes(wl, vc.shuffle[1][k])));
    storeBytes(out + 4 * k, v);
}

__attribute__((target("avx2"))) void bilinearRowU8Avx2(const VectorColumns& vc, const std::uint8_t* u,
                                                       const std::uint8_t* l, float g, std::uint8_t* out)
{
    const __m256 gv = _mm256_set1_ps(g), omg = _mm256_set1_ps(1.0f - g);
    for (int k = 0; k < vc.groups; ++k) {
        if (!pairFits(vc, k)) {
            if (vc.fits[k])
                bilinearRowU8(vc, u, l, g, out, k);
            continue;
        }
        const __m256i wu = windows8(u, vc, k), wl = windows8(l, vc, k);
        const __m256 omf = _mm256_loadu_ps(vc.weight[0][k]), f = _mm256_loadu_ps(vc.weight[1][k]);
        const __m256 w00 = _mm256_mul_ps(omg, omf), w01 = _mm256_mul_ps(omg, f);
        const __m256 w10 = _mm256_mul_ps(gv, omf), w11 = _mm256_mul_ps(gv, f);
        __m256 v = _mm256_add_ps(_mm256_mul_ps(w00, gatherLanes8(wu, vc.shuffle[0][k])),
                                 _mm256_mul_ps(w01, gatherLanes8(wu, vc.shuffle[1][k])));
        v = _mm256_add_ps(v, _mm256_mul_ps(w10, gatherLanes8(wl, vc.shuffle[0][k])));
        v = _mm256_add_ps(v, _mm256_mul_ps(w11, gatherLanes8(wl, vc.shuffle[1][k])));
        storeBytes8(out + 4 * k, v);
        ++k;
    }
}

// The bilinear rule on four (eight) lanes: row weights 1 - g and g, column
// weights 1 - f and f, taps p00 p01 (upper row) and p10 p11 (lower row).
inline __m128 bilinearLanes(__m128 omg, __m128 gv, __m128 omf, __m128 f, __m128 p00, __m128 p01, __m128 p10,
                            __m128 p11)
{
    const __m128 w00 = _mm_mul_ps(omg, omf), w01 = _mm_mul_ps(omg, f);
    const __m128 w10 = _mm_mul_ps(gv, omf), w11 = _mm_mul_ps(gv, f);
    __m128 v = _mm_add_ps(_mm_mul_ps(w00, p00), _mm_mul_ps(w01, p01));
    v = _mm_add_ps(v, _mm_mul_ps(w10, p10));
    return _mm_add_ps(v, _mm_mul_ps(w11, p11));
}

// The sum of the rule with its four weights made.
__attribute__((target("avx2"))) inline __m256 bilinearSum(__m256 w00, __m256 w01, __m256 w10, __m256 w11, __m256 p00,
                                                          __m256 p01, __m256 p10, __m256 p11)
{
    __m256 v = _mm256_add_ps(_mm256_mul_ps(w00, p00), _mm256_mul_ps(w01, p01));
    v = _mm256_add_ps(v, _mm256_mul_ps(w10, p10));
    return _mm256_add_ps(v, _mm256_mul_ps(w11, p11));
}

__attribute__((target("avx2"))) inline __m256 bilinearLanes(__m256 omg, __m256 gv, __m256 omf, __m256 f, __m256 p00,
                                                            __m256 p01, __m256 p10, __m256 p11)
{
    return bilinearSum(_mm256_mul_ps(omg, omf), _mm256_mul_ps(omg, f), _mm256_mul_ps(gv, omf), _mm256_mul_ps(gv, f),
                       p00, p01, p10, p11);
}

// Groups `from` onward.
void bilinearRowF32(const VectorColumns& vc, const float* u, const float* l, float g, float* out, int from = 0)
{
    const __m128 gv = _mm_set1_ps(g), omg = _mm_set1_ps(1.0f - g);
    auto pairs = [&](const float* row, int i, __m128& left, __m128& right) {
        __m128 a = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i]));
        a = _mm_loadh_pi(a, reinterpret_cast<const __m64*>(row + vc.first[i + 1]));
        __m128 b = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i + 2]));
        b = _mm_loadh_pi(b, reinterpret_cast<const __m64*>(row + vc.first[i + 3]));
        left = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        right = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    };
    for (int k = from; k < vc.groups; ++k) {
        __m128 p00, p01, p10, p11;
        pairs(u, 4 * k, p00, p01);
        pairs(l, 4 * k, p10, p11);
        const __m128 omf = _mm_load_ps(vc.weight[0][k]), f = _mm_load_ps(vc.weight[1][k]);
        const __m128 v = bilinearLanes(omg, gv, omf, f, p00, p01, p10, p11);
        _mm_storeu_ps(out + 4 * k, storeFloatLanes(v));
    }
}

// The tap pairs of elements i, i + 1 (low half) and i + 4, i + 5 (high half).
__attribute__((target("avx2"))) inline __m256 tapPairs8(const VectorColumns& vc, const float* row, int i)
{
    const __m128 lo = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i])),
                                   reinterpret_cast<const __m64*>(row + vc.first[i + 1]));
    const __m128 hi = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i + 4])),
                                   reinterpret_cast<const __m64*>(row + vc.first[i + 5]));
    return _mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1);
}

__attribute__((target("avx2"))) void bilinearRowF32Avx2(const VectorColumns& vc, const float* u, const float* l,
                                                        float g, float* out)
{
    const __m256 gv = _mm256_set1_ps(g), omg = _mm256_set1_ps(1.0f - g);
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        const int i = 4 * k;
        const __m256 ua = tapPairs8(vc, u, i), ub = tapPairs8(vc, u, i + 2);
        const __m256 la = tapPairs8(vc, l, i), lb = tapPairs8(vc, l, i + 2);
        const __m256 p00 = _mm256_shuffle_ps(ua, ub, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 p01 = _mm256_shuffle_ps(ua, ub, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 p10 = _mm256_shuffle_ps(la, lb, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 p11 = _mm256_shuffle_ps(la, lb, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 omf = _mm256_loadu_ps(vc.weight[0][k]), f = _mm256_loadu_ps(vc.weight[1][k]);
        const __m256 v = bilinearLanes(omg, gv, omf, f, p00, p01, p10, p11);
        _mm256_storeu_ps(out + i, storeFloatLanes8(v));
    }
    if (k < vc.groups)
        bilinearRowF32(vc, u, l, g, out, k);
}

// H of one block row for every group (8 per group, 16-bit) from the
// group's 16-byte window of the row.
__attribute__((target("sse2,ssse3"))) void horizontalSumsU8(const IntegerColumns& ic,
                                                            const std::uint8_t* const* windows, std::int16_t* h)
{
    for (int g = 0; g < ic.groups; ++g) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(windows[g]));
        const __m128i pairs = _mm_shuffle_epi8(w, _mm_load_si128(reinterpret_cast<const __m128i*>(ic.shuffle[g])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(h + 8 * g),
                         _mm_maddubs_epi16(pairs, _mm_load_si128(reinterpret_cast<const __m128i*>(ic.weight[g]))));
    }
}

// The same two groups at a time.
__attribute__((target("avx2"))) void horizontalSumsU8Avx2(const IntegerColumns& ic,
                                                          const std::uint8_t* const* windows, std::int16_t* h)
{
    int g = 0;
    for (; g + 1 < ic.groups; g += 2) {
        const __m256i w = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(windows[g]))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(windows[g + 1])), 1);
        const __m256i pairs =
            _mm256_shuffle_epi8(w, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ic.shuffle[g])));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(h + 8 * g),
                            _mm256_maddubs_epi16(pairs, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ic.weight[g]))));
    }
    if (g < ic.groups) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(windows[g]));
        const __m128i pairs = _mm_shuffle_epi8(w, _mm_load_si128(reinterpret_cast<const __m128i*>(ic.shuffle[g])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(h + 8 * g),
                         _mm_maddubs_epi16(pairs, _mm_load_si128(reinterpret_cast<const __m128i*>(ic.weight[g]))));
    }
}

// One destination row from the H rows hu, hl: count elements (a multiple
// of 8) with row weights (2^b - G, G) and k = a + b.
__attribute__((target("sse2,ssse3"))) void verticalRowU8(const std::int16_t* hu, const std::int16_t* hl, int count,
                                                         int rowWeights, int k, std::uint8_t* out)
{
    const __m128i w = _mm_set1_epi32(rowWeights), round = _mm_set1_epi32(1 << (k - 1));
    const __m128i shift = _mm_cvtsi32_si128(k);
    for (int i = 0; i < count; i += 8) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hu + i));
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hl + i));
        const __m128i lo = _mm_sra_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(u, l), w), round), shift);
        const __m128i hi = _mm_sra_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(u, l), w), round), shift);
        const __m128i p = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(p, p));
    }
}

__attribute__((target("avx2"))) void verticalRowU8Avx2(const std::int16_t* hu, const std::int16_t* hl, int count,
                                                       int rowWeights, int k, std::uint8_t* out)
{
    const __m256i w = _mm256_set1_epi32(rowWeights), round = _mm256_set1_epi32(1 << (k - 1));
    const __m128i shift = _mm_cvtsi32_si128(k);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hu + i));
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hl + i));
        const __m256i lo =
            _mm256_sra_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(u, l), w), round), shift);
        const __m256i hi =
            _mm256_sra_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(u, l), w), round), shift);
        const __m256i p = _mm256_packs_epi32(lo, hi);
        const __m256i b = _mm256_permute4x64_epi64(_mm256_packus_epi16(p, p), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(b));
    }
    if (i < count)
        verticalRowU8(hu + i, hl + i, count - i, rowWeights, k, out + i);
}

// Where the two source rows of each destination row start in each tile
// column. The hardware does not look ahead into the next tile row's pages:
// rows there are fetched ahead (both of a pair), rows in the current pages
// are left to it; so are the lines of the next tile's source tiles, two per
// row. What it reads of the tile is copied in first: the rows' byte stores
// may alias anything in memory, and would otherwise have it all loaded
// again for every row. Written out for the two source rows of a pair, which
// are one apart at most: a row of the wide forms is a few instructions,
// where general loops took longer than the arithmetic.
class PairedLines
{
public:
    explicit PairedLines(const PairedTile& p)
        : m_rowOf(p.plan->rowOf), m_tiles(p.grid->tiles() + (p.tx0 - p.grid->firstColumn())),
          m_next0(p.next[0]), m_next1(p.next[1]), m_top(p.top), m_lastRow(p.lastRow), m_lastColumn(p.lastColumn),
          m_firstRow(p.grid->firstRow()), m_stride(p.grid->columns()), m_nextLines(p.nextLines)
    {
    }

    // Source row u of destination row r lies in tile row ut (the data of
    // its tiles from the first source column's on) at offset uo, row l in
    // lt at lo; false when the row is not written.
    __attribute__((always_inline)) bool row(int r, const void* const*& ut, std::size_t& uo,
                                            const void* const*& lt, std::size_t& lo) const
    {
        const int* const rr = m_rowOf[r];
        if (rr[0] < 0)
            return false;
        const int u = m_top + rr[0], l = m_top + rr[1];
        ut = tileRow(u);
        lt = tileRow(l);
        uo = std::size_t(u & 63) * TileDim;
        lo = std::size_t(l & 63) * TileDim;
        if (2 * r < m_nextLines) {
            const std::size_t a = std::size_t(2 * r) * TileDim;
            const bool both = 2 * r + 1 < m_nextLines;
            if (m_next0) {
                __builtin_prefetch(m_next0 + a);
                if (both)
                    __builtin_prefetch(m_next0 + a + TileDim);
            }
            if (m_next1) {
                __builtin_prefetch(m_next1 + a);
                if (both)
                    __builtin_prefetch(m_next1 + a + TileDim);
            }
        }
        for (int ay = u + kPairedRowsAhead, last = std::min(l + kPairedRowsAhead, m_lastRow); ay <= last; ++ay)
            if (ay >> 6 != l >> 6) {
                const void* const* const at = tileRow(ay);
                for (int x = 0; x <= m_lastColumn; ++x)
                    __builtin_prefetch(static_cast<const std::uint8_t*>(at[x]) + std::size_t(ay & 63) * TileDim);
            }
        return true;
    }

    static const std::uint8_t* line(const void* const* row, int x, std::size_t offset)
    {
        return static_cast<const std::uint8_t*>(row[x]) + offset;
    }
    // Where a source row (its tile row and offset, as row() gives them)
    // starts in each tile column.
    void columnStarts(const void* const* row, std::size_t offset, const std::uint8_t** starts) const
    {
        for (int x = 0; x <= m_lastColumn; ++x)
            starts[x] = line(row, x, offset);
    }

private:
    const void* const* tileRow(int y) const { return m_tiles + std::size_t((y >> 6) - m_firstRow) * m_stride; }

    const int (*m_rowOf)[2];
    const void* const* m_tiles;
    const std::uint8_t* m_next0;
    const std::uint8_t* m_next1;
    int m_top, m_lastRow, m_lastColumn, m_firstRow, m_stride, m_nextLines;
};

// Bytes [col, col + count) of a source row (col counted from the start of
// tile column 0): in place when they lie in one tile, else put together in
// seam (zeros past the last tile column; they feed no kept result).
inline const std::uint8_t* pairedBytes(const std::uint8_t* const* starts, int lastColumn, int col, int count,
                                       std::uint8_t* seam)
{
    const int c = col >> 6, off = col & 63;
    if (off + count <= TileDim)
        return starts[c] + off;
    const int first = TileDim - off;
    std::memcpy(seam, starts[c] + off, std::size_t(first));
    if (c < lastColumn)
        std::memcpy(seam + first, starts[c + 1], std::size_t(count - first));
    else
        std::memset(seam + first, 0, std::size_t(count - first));
    return seam;
}

// gcc 12 takes the undefined start register of the unmasked AVX-512
// permutation for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The 16-bit results of a paired row from L::kBytes source bytes of each
// row at u and l: each row's pairs weighted by the column weights, the two
// rows by their row weights, rounded and shifted down.
template <class L>
inline typename L::V pairedSums(const std::uint8_t* u, const std::uint8_t* l, typename L::V cw, typename L::V wu,
                                typename L::V wl, typename L::V round, __m128i shift)
{
    const typename L::V hu = L::pairSums(L::loadBytes(u), cw);
    const typename L::V hl = L::pairSums(L::loadBytes(l), cw);
    return L::shiftRight16(L::add16(L::add16(L::mul16(hu, wu), L::mul16(hl, wl)), round), shift);
}

// The rows of a paired tile, L::kBytes results a step from twice as many
// bytes of each source row. Windows starting on a multiple of L::kBytes
// never straddle two tiles: where the columns start so, every step reads
// in place, the last one only the windows it needs; elsewhere the windows
// across a seam are put together first (pairedBytes).
template <class L>
inline void pairedRows(const PairedTile& p)
{
    using V = typename L::V;
    constexpr int kStep = L::kBytes;
    const int n = p.n, start = p.start, lastColumn = p.lastColumn, rows = p.rows;
    const int* const weights = p.plan->weights;
    std::uint8_t* const out0 = p.out;
    const bool inTiles = start % kStep == 0;
    const V cw = L::splat16(std::int16_t(p.pairWeights));
    const V round = L::splat16(std::int16_t(1 << (p.k - 1)));
    const __m128i shift = _mm_cvtsi32_si128(p.k);
    const std::uint8_t* us[PairedTile::kColumns];
    const std::uint8_t* ls[PairedTile::kColumns];
    alignas(64) std::uint8_t seamU[kStep], seamL[kStep];
    const PairedLines lines(p);
    for (int r = 0; r < rows; ++r) {
        const void* const* ut;
        const void* const* lt;
        std::size_t uo, lo;
        if (!lines.row(r, ut, uo, lt, lo))
            continue;
        std::uint8_t* const out = out0 + std::size_t(r) * TileDim;
        const V wu = L::splat16(std::int16_t(weights[r] & 0xffff));
        const V wl = L::splat16(std::int16_t(weights[r] >> 16));
        if (!inTiles) {
            lines.columnStarts(ut, uo, us);
            lines.columnStarts(lt, lo, ls);
        }
        // The windows at source column col of the two rows: in place, or
        // put together across a seam (they hold until the next call).
        auto upper = [&](int col) { return PairedLines::line(ut, col >> 6, uo + (col & 63)); };
        auto lower = [&](int col) { return PairedLines::line(lt, col >> 6, lo + (col & 63)); };
        auto windows = [&](int col, const std::uint8_t*& u, const std::uint8_t*& l) {
            u = inTiles ? upper(col) : pairedBytes(us, lastColumn, col, kStep, seamU);
            l = inTiles ? lower(col) : pairedBytes(ls, lastColumn, col, kStep, seamL);
        };
        int i = 0;
        // Whole steps in place: no seam, both windows always needed.
        if (inTiles)
            for (; i + kStep <= n; i += kStep) {
                const int col = start + 2 * i;
                const V a = pairedSums<L>(upper(col), lower(col), cw, wu, wl, round, shift);
                const V b = pairedSums<L>(upper(col + kStep), lower(col + kStep), cw, wu, wl, round, shift);
                L::storeBytes(out + i, L::packBytes(a, b));
            }
        for (; i < n; i += kStep) {
            const int col = start + 2 * i, left = n - i;
            const std::uint8_t* u;
            const std::uint8_t* l;
            windows(col, u, l);
            const V a = pairedSums<L>(u, l, cw, wu, wl, round, shift);
            // The second window only where a result needs it.
            V b = a;
            if (left > kStep / 2) {
                windows(col + kStep, u, l);
                b = pairedSums<L>(u, l, cw, wu, wl, round, shift);
            }
            const V v = L::packBytes(a, b);
            if (left >= kStep)
                L::storeBytes(out + i, v);
            else
                L::storeFirstBytes(out + i, v, left);
        }
    }
}

// The forms per processor, each in an entry of its own target (see
// RegionLanes.h).
__attribute__((target("sse2,ssse3"), flatten)) void pairedTileU8(const PairedTile& p)
{
    pairedRows<Lanes::U8x16>(p);
}

#if defined(ZELTO_WIDE_LANES)
__attribute__((target("avx2"), flatten)) void pairedTileU8Avx2(const PairedTile& p)
{
    pairedRows<Lanes::U8x32>(p);
}

// Tiles whose source columns start on a tile boundary: every 64-byte window
// is one whole source tile row (one cache line), two of them one whole
// destination row, which goes out in a single store.
__attribute__((target("avx512f,avx512bw,avx512vl"), flatten)) void pairedTileU8Avx512(const PairedTile& p)
{
    pairedRows<Lanes::U8x64>(p);
}
#endif
#pragma GCC diagnostic pop
// bilinearRowF32 on gathered rows u and l, groups `from` onward.
void bilinearGatheredRowF32(const VectorColumns& vc, const float* u, const float* l, float g, float* out, int from = 0)
{
    const __m128 gv = _mm_set1_ps(g), omg = _mm_set1_ps(1.0f - g);
    for (int k = from; k < vc.groups; ++k) {
        const int i = 4 * k;
        const __m128 p00 = _mm_loadu_ps(u + i), p01 = _mm_loadu_ps(u + TileDim + i);
        const __m128 p10 = _mm_loadu_ps(l + i), p11 = _mm_loadu_ps(l + TileDim + i);
        const __m128 omf = _mm_load_ps(vc.weight[0][k]), f = _mm_load_ps(vc.weight[1][k]);
        const __m128 v = bilinearLanes(omg, gv, omf, f, p00, p01, p10, p11);
        _mm_storeu_ps(out + i, storeFloatLanes(v));
    }
}

__attribute__((target("avx2"))) void bilinearGatheredRowF32Avx2(const VectorColumns& vc, const float* u,
                                                                const float* l, float g, float* out)
{
    const __m256 gv = _mm256_set1_ps(g), omg = _mm256_set1_ps(1.0f - g);
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        const int i = 4 * k;
        const __m256 p00 = _mm256_loadu_ps(u + i), p01 = _mm256_loadu_ps(u + TileDim + i);
        const __m256 p10 = _mm256_loadu_ps(l + i), p11 = _mm256_loadu_ps(l + TileDim + i);
        const __m256 omf = _mm256_loadu_ps(vc.weight[0][k]), f = _mm256_loadu_ps(vc.weight[1][k]);
        const __m256 v = bilinearLanes(omg, gv, omf, f, p00, p01, p10, p11);
        _mm256_storeu_ps(out + i, storeFloatLanes8(v));
    }
    if (k < vc.groups)
        bilinearGatheredRowF32(vc, u, l, g, out, k);
}

// R destination rows with row fractions g[d] from the windows u[q] and l[q]
// of group q in their upper and lower source rows.
template <int R>
__attribute__((target("avx2"))) void phaseRowsF32Avx2(const PhasePlan& p, const float* const* u,
                                                      const float* const* l, const float* g, float* const* out)
{
    const __m256i left = _mm256_load_si256(reinterpret_cast<const __m256i*>(p.lane[0]));
    const __m256i right = _mm256_load_si256(reinterpret_cast<const __m256i*>(p.lane[1]));
    const __m256 omf = _mm256_load_ps(p.omf), f = _mm256_load_ps(p.f);
    __m256 w00[R], w01[R], w10[R], w11[R];
    for (int d = 0; d < R; ++d) {
        const __m256 omg = _mm256_set1_ps(1.0f - g[d]), gv = _mm256_set1_ps(g[d]);
        w00[d] = _mm256_mul_ps(omg, omf);
        w01[d] = _mm256_mul_ps(omg, f);
        w10[d] = _mm256_mul_ps(gv, omf);
        w11[d] = _mm256_mul_ps(gv, f);
    }
    const int groups = p.groups;
    for (int q = 0; q < groups; ++q) {
        const __m256 a = _mm256_loadu_ps(u[q]), b = _mm256_loadu_ps(l[q]);
        const __m256 p00 = _mm256_permutevar8x32_ps(a, left), p01 = _mm256_permutevar8x32_ps(a, right);
        const __m256 p10 = _mm256_permutevar8x32_ps(b, left), p11 = _mm256_permutevar8x32_ps(b, right);
        for (int d = 0; d < R; ++d)
            _mm256_storeu_ps(out[d] + 8 * q,
                             storeFloatLanes8(bilinearSum(w00[d], w01[d], w10[d], w11[d], p00, p01, p10, p11)));
    }
}

// Block rows and straddling windows a fixed-phase tile handles at most; tiles
// reading more rows (strong reductions down) take the gathered rows.
const int kPhaseRows = 2 * TileDim + 4;
const int kPhaseSeams = 2;
const int kPhaseColumns = 3;
// Destination rows between a store and the row whose lines it requests.
const int kPhaseStoreAhead = 8;

// Eight elements from `first` (1..7) at the end of one tile row and the
// start of the next tile's row (none: zeros, the lanes then hold no tap),
// without touching anything past either row.
__attribute__((target("avx2"))) void seamWindowAvx2(const float* from, int first, const float* next, float* to)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i head = _mm256_cmpgt_epi32(_mm256_set1_epi32(first), lanes);
    const __m256 a = _mm256_maskload_ps(from, head);
    const __m256i shifted = _mm256_sub_epi32(lanes, _mm256_set1_epi32(first));
    const __m256 b = next ? _mm256_permutevar8x32_ps(_mm256_loadu_ps(next), shifted) : _mm256_setzero_ps();
    _mm256_store_ps(to, _mm256_blendv_ps(b, a, _mm256_castsi256_ps(head)));
}

// The tile column's plan, made when the tile's columns or block columns
// differ from the last tile's in that column.
const PhaseColumns& phaseColumnsOf(Context<float, LinearTap>& c, const Rect& t)
{
    const std::size_t tileColumn = std::size_t((t.left >> 6) - (c.colBase >> 6));
    if (c.phaseColumns.size() <= tileColumn)
        c.phaseColumns.resize(tileColumn + 1);
    PhaseColumns& pc = c.phaseColumns[tileColumn];
    const Rect key(t.left, c.b.left, t.right, c.b.right);
    if (pc.key == key)
        return pc;
    pc.key = key;
    const int n = t.width(), bw = c.b.width();
    int c0[TileDim];
    float fr[TileDim];
    bool inner[TileDim], anyInner;
    columnTaps(c, t, c0, fr, inner, anyInner);
    // Columns at the source's edge only after the groups (a tile at the
    // right border); the groups' columns all inner.
    const int innerColumns = int(std::find(inner, inner + n, false) - inner);
    pc.ok = std::find(inner + innerColumns, inner + n, true) == inner + n &&
            buildPhasePlan(pc.plan, innerColumns, c0, fr);
    if (!pc.ok)
        return pc;
    pc.used0 = c.b.left + c0[0];
    pc.used1 = c.b.left + c0[8 * pc.plan.groups - 1] + 2;
    pc.tail = n - 8 * pc.plan.groups;
    for (int j = 0; j < pc.tail; ++j) {
        const int i = 8 * pc.plan.groups + j;
        // The checked rule of border tiles, which inner columns pass unchanged.
        const std::int64_t sx = std::int64_t(c0[i]) + c.b.left;
        const bool skip = sx + 1 < c.cs.left || sx >= c.cs.right;
        pc.tailLeft[j] = skip ? -1 : c.b.left + clampTo(c0[i], 0, bw - 1);
        pc.tailRight[j] = c.b.left + clampTo(std::int64_t(c0[i]) + 1, 0, bw - 1);
        pc.tailFraction[j] = fr[i];
        if (!skip)
            pc.used1 = std::max(pc.used1, pc.tailRight[j] + 1);
    }
    pc.lastColumn = ((pc.used1 - 1) >> 6) - (pc.used0 >> 6);
    pc.seamCount = 0;
    for (int q = 0; q < pc.plan.groups; ++q) {
        const int x = pc.used0 + q * pc.plan.step;
        pc.column[q] = (x >> 6) - (pc.used0 >> 6);
        pc.offset[q] = x & 63;
        pc.seamOf[q] = pc.offset[q] > TileDim - 8 ? pc.seamCount++ : -1;
    }
    pc.ok = pc.seamCount <= kPhaseSeams && pc.lastColumn < kPhaseColumns;
    return pc;
}

// The source rows (in the block) of tile t's destination rows, -1 for a
// row outside the source, and the span they read, made when the tile's rows
// or block rows differ from the last tile's; keep(i, tap) adds what the
// plan holds of row i.
template <class C, class Plan, class Keep>
void planTileRows(const C& c, const Rect& t, Plan& p, Keep keep)
{
    const Rect key(t.top, c.b.top, t.bottom, c.b.bottom);
    if (p.key == key)
        return;
    p.key = key;
    const int bh = c.b.height();
    p.firstRow = bh;
    p.lastRow = -1;
    for (int y = t.top; y < t.bottom; ++y) {
        const LinearTap& r = c.rows[std::size_t(y - c.rowBase)];
        const std::int64_t sy = std::int64_t(r.index) + c.srcRect.top;
        int* rr = p.rowOf[y - t.top];
        if (sy < c.cs.top || sy >= c.cs.bottom) {
            rr[0] = -1;
            continue;
        }
        rr[0] = clampTo(sy - c.b.top, 0, bh - 1);
        rr[1] = clampTo(sy - c.b.top + 1, 0, bh - 1);
        keep(y - t.top, r);
        p.firstRow = std::min(p.firstRow, rr[0]);
        p.lastRow = std::max(p.lastRow, rr[1]);
    }
}

// The tile row's plan for the float rows.
const PhaseRows& phaseRowsOf(Context<float, LinearTap>& c, const Rect& t)
{
    PhaseRows& pr = c.phaseRows;
    planTileRows(c, t, pr, [&](int i, const LinearTap& r) { pr.fraction[i] = r.fraction; });
    return pr;
}

// Float tiles whose columns repeat every eight (PhasePlan), with AVX2. The
// source rows are read where they lie in the source tiles: no block is
// copied. A window that straddles two tiles is put together in `seams`.
// False, with nothing written, when the tile does not qualify.
bool phaseTileF32(Context<float, LinearTap>& c, float* d, const Rect& t)
{
    if (c.b.height() > kPhaseRows)
        return false;
    const PhaseColumns& pc = phaseColumnsOf(c, t);
    if (!pc.ok)
        return false;
    const PhaseRows& pr = phaseRowsOf(c, t);
    const int firstRow = pr.firstRow, lastRow = pr.lastRow;
    if (lastRow < firstRow)
        return true;
    if (!c.grid.open(Rect(pc.used0, c.b.top + firstRow, pc.used1, c.b.top + lastRow + 1)))
        return false;
    // The rows are short pieces of many tiles, where the hardware does not
    // look ahead: the next tile along the row's source lines are requested.
    prefetchNextBlock(c);

    const PhasePlan& p = pc.plan;
    const int tx0 = pc.used0 >> 6;
    auto rowStart = [&](int tileColumn, int sy) {
        return c.grid.tile<float>(tx0 + tileColumn, sy >> 6) + std::size_t(sy & 63) * TileDim;
    };
    const float* windows[kPhaseRows][PhasePlan::kGroups];
    alignas(32) float seams[kPhaseRows][kPhaseSeams][8];
    for (int r = firstRow; r <= lastRow; ++r) {
        const int sy = c.b.top + r;
        const float* rows[kPhaseColumns];
        for (int k = 0; k <= pc.lastColumn; ++k)
            rows[k] = rowStart(k, sy);
        const float** w = windows[r - firstRow];
        for (int q = 0; q < p.groups; ++q) {
            const float* from = rows[pc.column[q]] + pc.offset[q];
            if (pc.seamOf[q] < 0) {
                w[q] = from;
                continue;
            }
            float* seam = seams[r - firstRow][pc.seamOf[q]];
            const float* next = pc.column[q] < pc.lastColumn ? rows[pc.column[q] + 1] : nullptr;
            seamWindowAvx2(from, TileDim - pc.offset[q], next, seam);
            w[q] = seam;
        }
    }
    // The columns after the groups, by the plain rule.
    auto plainColumns = [&](int r0, int r1, float g, float* out) {
        const int sy0 = c.b.top + r0, sy1 = c.b.top + r1;
        for (int i = 0; i < pc.tail; ++i) {
            const int a = pc.tailLeft[i], e = pc.tailRight[i];
            if (a < 0)
                continue;
            const float* u0 = rowStart((a >> 6) - tx0, sy0);
            const float* u1 = rowStart((e >> 6) - tx0, sy0);
            const float* l0 = rowStart((a >> 6) - tx0, sy1);
            const float* l1 = rowStart((e >> 6) - tx0, sy1);
            out[8 * p.groups + i] = Store<float>::from(
                bilinear<float>(g, pc.tailFraction[i], u0[a & 63], u1[e & 63], l0[a & 63], l1[e & 63]));
        }
    };
    for (int y = t.top; y < t.bottom; ++y) {
        const int* rr = pr.rowOf[y - t.top];
        if (rr[0] < 0)
            continue;
        const float* const* u = windows[rr[0] - firstRow];
        const float* const* l = windows[rr[1] - firstRow];
        float* out[2] = {d + std::size_t(y & 63) * TileDim + (t.left & 63), nullptr};
        float g[2] = {pr.fraction[y - t.top], 0.0f};
        // The destination tile's fresh lines are asked for a few rows ahead
        // of the stores, which otherwise wait for each of them.
        if ((y & 63) + kPhaseStoreAhead + 1 < TileDim)
            for (int o = 0; o < 2 * TileDim; o += 64 / int(sizeof(float)))
                __builtin_prefetch(out[0] + kPhaseStoreAhead * TileDim + o, 1);
        if (y + 1 < t.bottom && pr.rowOf[y + 1 - t.top][0] == rr[0] && pr.rowOf[y + 1 - t.top][1] == rr[1]) {
            out[1] = out[0] + TileDim;
            g[1] = pr.fraction[y + 1 - t.top];
            phaseRowsF32Avx2<2>(p, u, l, g, out);
            plainColumns(rr[0], rr[1], g[1], out[1]);
            ++y;
        } else {
            phaseRowsF32Avx2<1>(p, u, l, g, out);
        }
        plainColumns(rr[0], rr[1], g[0], out[0]);
    }
    return true;
}

// Row weights (2^b - G, G) of row fraction g as two 16-bit halves.
inline int rowWeights(float g, int b)
{
    const int G = int(g * float(1 << b));
    return (G << 16) | ((1 << b) - G);
}

// Where the next destination tile along the row starts reading its source
// tiles (at most two, in their first tile row). Those are pages nothing has
// touched yet, where the hardware takes a few misses before it follows the
// rows: PairedLines::row loads two of their lines with each row of this tile.
void nextPairedSources(Context<std::uint8_t, LinearTap>& c, const IntegerColumnPlan& cp, PairedTile& p)
{
    p.next[0] = p.next[1] = nullptr;
    const IntegerRowPlan& rp = c.rowPlan;
    const int x0 = ((cp.used1 - 1) >> 6) + 1;
    const int x1 = std::min({(2 * cp.used1 - cp.used0 - 1) >> 6, x0 + 1, int(c.src.tilesX()) - 1});
    const int y0 = c.b.top + rp.firstRow;
    const int y1 = std::min((y0 | 63) + 1, c.b.top + rp.lastRow + 1);
    p.nextLines = y1 - y0;
    for (int tx = x0; tx <= x1; ++tx) {
        const std::uint8_t* data = c.grid.holds(tx, y0 >> 6) ? c.grid.tile<std::uint8_t>(tx, y0 >> 6)
                                                               : c.blockTiles.data(c.src, tx, y0 >> 6);
        if (!data)
            return;
        p.next[tx - x0] = data + std::size_t(y0 & 63) * TileDim;
    }
}

// The integer rows of a paired tile column (cp.paired) from the source
// tiles c.grid holds open.
void pairedTile(Context<std::uint8_t, LinearTap>& c, const IntegerColumnPlan& cp, std::uint8_t* d, const Rect& t)
{
    const IntegerRowPlan& rp = c.rowPlan;
    PairedTile& p = c.paired;
    p.grid = &c.grid;
    p.tx0 = cp.used0 >> 6;
    p.start = cp.used0 & 63;
    p.lastColumn = cp.lastColumn;
    p.n = t.width();
    p.pairWeights = cp.pairWeights;
    p.k = c.colBits + c.rowBits;
    p.lastRow = c.b.top + rp.lastRow;
    p.plan = &rp;
    p.top = c.b.top;
    p.rows = t.height();
    p.out = d + std::size_t(t.top & 63) * TileDim + (t.left & 63);
    nextPairedSources(c, cp, p);
#if defined(ZELTO_WIDE_LANES)
    if (c.wide512 && p.start == 0)
        pairedTileU8Avx512(p);
    else if (c.wide)
        pairedTileU8Avx2(p);
    else
#endif
        pairedTileU8(p);
}

// Phased tiles (IntegerColumnPlan::phases): each block row's H sums are
// made per phase for 64 / P consecutive source positions at once, pairs of
// neighbouring bytes side by side without a gather, and each destination
// row combines two H rows in 16-bit lanes before interleaving the phases.
// The integers are those of horizontalSumsU8 and verticalRowU8 (the same
// weights, S and rounding); with k = a + b <= 8, S + 2^(k-1) < 2^16.
const int kPhasedMaxBits = 8;
// Block row bytes a phased row reads from its first tap on: at most 32
// positions and their neighbours, from any phase start (at most one apart).
const int kPhasedSpan = 34;
// H row of a phased tile: the 64 / P sums of each phase in turn.
const std::size_t kPhasedStride = 64;

// What the row kernels of a phased tile read and write.
struct PhasedRows
{
    const std::uint8_t* const* rows = nullptr; // block rows [first, last], at the first tap of phase 0
    int first = 0, last = -1;
    int phases = 0;                // P, 2 or 4
    int shift[kMaxPhases] = {};    // phase j's first tap after phase 0's (0 or 1)
    int weights[kMaxPhases] = {};  // per phase, as IntegerColumnPlan::phaseWeights
    std::int16_t* sums = nullptr;  // H rows by block row
    const IntegerRowPlan* plan = nullptr;
    int k = 0;                     // a + b
    int destRows = 0, n = 0;       // destination rows and columns
    std::uint8_t* out = nullptr;   // the first destination row's first element
};

// Byte q of phase 0 then phase 1 in each 16-byte lane: destination columns
// in order.
alignas(32) const std::uint8_t kInterleavePhases[32] = {0, 8, 1, 9,  2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15,
                                                        0, 8, 1, 9,  2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};

// Destination row y of a phased tile: its H rows and row weights, and
// where it goes (whole tile rows in place, others through part); false
// when the row is not written.
struct PhasedDest
{
    const std::int16_t *hu = nullptr, *hl = nullptr;
    int weights = 0;
    std::uint8_t *out = nullptr, *to = nullptr;
};

inline bool phasedDest(const PhasedRows& w, int y, std::uint8_t* part, PhasedDest& d)
{
    const int* rr = w.plan->rowOf[y];
    if (rr[0] < 0)
        return false;
    d.hu = w.sums + std::size_t(rr[0]) * kPhasedStride;
    d.hl = w.sums + std::size_t(rr[1]) * kPhasedStride;
    d.weights = w.plan->weights[y];
    d.out = w.out + std::size_t(y) * TileDim;
    d.to = w.n == TileDim ? d.out : part;
    return true;
}

// S of 8 destination positions, rounded and shifted, from H rows hu, hl.
inline __m128i phasedSums8(const std::int16_t* hu, const std::int16_t* hl, __m128i wu, __m128i wl, __m128i round,
                           __m128i shift)
{
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hu));
    const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hl));
    return _mm_srl_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(u, wu), _mm_mullo_epi16(l, wl)), round), shift);
}

// The H rows of a phased tile, 16 positions of a phase at a time.
__attribute__((target("sse2,ssse3"))) void phasedSumsU8(const PhasedRows& w)
{
    const int positions = TileDim / w.phases;
    for (int r = w.first; r <= w.last; ++r) {
        std::int16_t* h = w.sums + std::size_t(r) * kPhasedStride;
        for (int j = 0; j < w.phases; ++j) {
            const std::uint8_t* p = w.rows[r - w.first] + w.shift[j];
            const __m128i cw = _mm_set1_epi16(std::int16_t(w.weights[j]));
            for (int at = 0; at < positions; at += 16) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
                const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at + 1));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(h + positions * j + at),
                                 _mm_maddubs_epi16(_mm_unpacklo_epi8(x, y), cw));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(h + positions * j + at + 8),
                                 _mm_maddubs_epi16(_mm_unpackhi_epi8(x, y), cw));
            }
        }
    }
}

// Four phases (4x enlargements): 16 positions per phase and H row, the
// destination bytes put in order by two rounds of unpacking.
__attribute__((target("sse2,ssse3"))) void fourPhaseTileU8(const PhasedRows& w)
{
    phasedSumsU8(w);
    const __m128i round = _mm_set1_epi16(std::int16_t(1 << (w.k - 1))), shift = _mm_cvtsi32_si128(w.k);
    alignas(16) std::uint8_t part[TileDim];
    PhasedDest dr;
    for (int y = 0; y < w.destRows; ++y) {
        if (!phasedDest(w, y, part, dr))
            continue;
        const __m128i wu = _mm_set1_epi16(std::int16_t(dr.weights & 0xffff));
        const __m128i wl = _mm_set1_epi16(std::int16_t(dr.weights >> 16));
        // Positions 8q..8q+7 of the four phases: columns 32q..32q+31.
        for (int q = 0; q < 2; ++q) {
            __m128i v[4];
            for (int j = 0; j < 4; ++j)
                v[j] = phasedSums8(dr.hu + 16 * j + 8 * q, dr.hl + 16 * j + 8 * q, wu, wl, round, shift);
            const __m128i even = _mm_packus_epi16(v[0], v[2]), odd = _mm_packus_epi16(v[1], v[3]);
            const __m128i lo = _mm_unpacklo_epi8(even, odd), hi = _mm_unpackhi_epi8(even, odd);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dr.to + 32 * q), _mm_unpacklo_epi16(lo, hi));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dr.to + 32 * q + 16), _mm_unpackhi_epi16(lo, hi));
        }
        if (dr.to != dr.out)
            std::memcpy(dr.out, part, std::size_t(w.n));
    }
}

__attribute__((target("sse2,ssse3"))) void twoPhaseTileU8(const PhasedRows& w)
{
    phasedSumsU8(w);
    const __m128i round = _mm_set1_epi16(std::int16_t(1 << (w.k - 1))), shift = _mm_cvtsi32_si128(w.k);
    const __m128i interleave = _mm_load_si128(reinterpret_cast<const __m128i*>(kInterleavePhases));
    alignas(16) std::uint8_t part[TileDim];
    PhasedDest dr;
    for (int y = 0; y < w.destRows; ++y) {
        if (!phasedDest(w, y, part, dr))
            continue;
        const __m128i wu = _mm_set1_epi16(std::int16_t(dr.weights & 0xffff));
        const __m128i wl = _mm_set1_epi16(std::int16_t(dr.weights >> 16));
        const std::int16_t *hu = dr.hu, *hl = dr.hl;
        std::uint8_t* const to = dr.to;
        const auto sums8 = [&](int at) { return phasedSums8(hu + at, hl + at, wu, wl, round, shift); };
        // Positions 8q..8q+7 of both phases: columns 16q..16q+15.
        for (int q = 0; q < 4; ++q)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * q),
                             _mm_shuffle_epi8(_mm_packus_epi16(sums8(8 * q), sums8(32 + 8 * q)), interleave));
        if (to != dr.out)
            std::memcpy(dr.out, part, std::size_t(w.n));
    }
}

// S of 16 destination positions (of one phase), rounded and shifted, from
// H rows hu, hl.
__attribute__((target("avx2"))) inline __m256i twoPhaseSums16(const std::int16_t* hu, const std::int16_t* hl,
                                                              __m256i wu, __m256i wl, __m256i round, __m128i shift)
{
    const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hu));
    const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hl));
    return _mm256_srl_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(u, wu), _mm256_mullo_epi16(l, wl)), round), shift);
}

// The same 32 positions (64 columns) at a time.
__attribute__((target("avx2"))) void twoPhaseTileU8Avx2(const PhasedRows& w)
{
    for (int r = w.first; r <= w.last; ++r) {
        std::int16_t* h = w.sums + std::size_t(r) * kPhasedStride;
        for (int j = 0; j < 2; ++j) {
            const std::uint8_t* p = w.rows[r - w.first] + w.shift[j];
            const __m256i cw = _mm256_set1_epi16(std::int16_t(w.weights[j]));
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
            // Positions 0-7 | 16-23 and 8-15 | 24-31, put back in order.
            const __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(x, y), cw);
            const __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(x, y), cw);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(h + 32 * j), _mm256_permute2x128_si256(lo, hi, 0x20));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(h + 32 * j + 16), _mm256_permute2x128_si256(lo, hi, 0x31));
        }
    }
    const __m256i round = _mm256_set1_epi16(std::int16_t(1 << (w.k - 1)));
    const __m128i shift = _mm_cvtsi32_si128(w.k);
    const __m256i interleave = _mm256_load_si256(reinterpret_cast<const __m256i*>(kInterleavePhases));
    alignas(32) std::uint8_t part[TileDim];
    PhasedDest dr;
    for (int y = 0; y < w.destRows; ++y) {
        if (!phasedDest(w, y, part, dr))
            continue;
        const __m256i wu = _mm256_set1_epi16(std::int16_t(dr.weights & 0xffff));
        const __m256i wl = _mm256_set1_epi16(std::int16_t(dr.weights >> 16));
        const std::int16_t *hu = dr.hu, *hl = dr.hl;
        std::uint8_t* const to = dr.to;
        // Lanes of half q: positions 16q..16q+7 | 16q+8..16q+15, i.e.
        // columns 32q..32q+15 | 32q+16..32q+31 once interleaved.
        for (int q = 0; q < 2; ++q) {
            const __m256i b = _mm256_packus_epi16(twoPhaseSums16(hu + 16 * q, hl + 16 * q, wu, wl, round, shift),
                                                  twoPhaseSums16(hu + 32 + 16 * q, hl + 32 + 16 * q, wu, wl, round, shift));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 32 * q), _mm256_shuffle_epi8(b, interleave));
        }
        if (to != dr.out)
            std::memcpy(dr.out, part, std::size_t(w.n));
    }
}

// The same 16 positions (64 columns) per destination row at a time.
__attribute__((target("avx2"))) void fourPhaseTileU8Avx2(const PhasedRows& w)
{
    phasedSumsU8(w);
    const __m256i round = _mm256_set1_epi16(std::int16_t(1 << (w.k - 1)));
    const __m128i shift = _mm_cvtsi32_si128(w.k);
    alignas(32) std::uint8_t part[TileDim];
    PhasedDest dr;
    for (int y = 0; y < w.destRows; ++y) {
        if (!phasedDest(w, y, part, dr))
            continue;
        const __m256i wu = _mm256_set1_epi16(std::int16_t(dr.weights & 0xffff));
        const __m256i wl = _mm256_set1_epi16(std::int16_t(dr.weights >> 16));
        __m256i v[4];
        for (int j = 0; j < 4; ++j)
            v[j] = twoPhaseSums16(dr.hu + 16 * j, dr.hl + 16 * j, wu, wl, round, shift);
        // Per lane as in fourPhaseTileU8: the low lanes hold columns 0-31,
        // the high lanes 32-63.
        const __m256i even = _mm256_packus_epi16(v[0], v[2]), odd = _mm256_packus_epi16(v[1], v[3]);
        const __m256i lo = _mm256_unpacklo_epi8(even, odd), hi = _mm256_unpackhi_epi8(even, odd);
        const __m256i a = _mm256_unpacklo_epi16(lo, hi), b = _mm256_unpackhi_epi16(lo, hi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dr.to), _mm256_permute2x128_si256(a, b, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dr.to + 32), _mm256_permute2x128_si256(a, b, 0x31));
        if (dr.to != dr.out)
            std::memcpy(dr.out, part, std::size_t(w.n));
    }
}

// The integer rows of a phased tile column from the source tiles c.grid
// holds open.
void phasedTile(Context<std::uint8_t, LinearTap>& c, const IntegerColumnPlan& cp, std::uint8_t* d, const Rect& t)
{
    const IntegerRowPlan& rp = c.rowPlan;
    const int firstRow = rp.firstRow, lastRow = rp.lastRow;
    const int start = c.b.left + cp.phaseStart[0], tx = start >> 6, off = start & 63;
    // Rows whose bytes cross into the next tile column are put together
    // first, all of them before any is read (reading a copy just stored
    // stalls the loads).
    const bool seam = off + kPhasedSpan > TileDim;
    if (seam)
        c.phasedCopies.resize(std::size_t(lastRow - firstRow + 1) * 2 * TileDim);
    c.phasedRows.resize(std::size_t(lastRow - firstRow + 1));
    for (int r = firstRow; r <= lastRow; ++r) {
        const int sy = c.b.top + r;
        const std::uint8_t* a = c.grid.tile<std::uint8_t>(tx, sy >> 6) + std::size_t(sy & 63) * TileDim;
        // Rows a few ahead lie in other pages (tiles) than this one's
        // neighbours, where the hardware does not look ahead.
        if (r + kRowsAhead <= lastRow) {
            const int ay = sy + kRowsAhead;
            for (int k = 0; k <= cp.lastColumn; ++k)
                __builtin_prefetch(c.grid.tile<std::uint8_t>(tx + k, ay >> 6) + std::size_t(ay & 63) * TileDim);
        }
        if (!seam) {
            c.phasedRows[std::size_t(r - firstRow)] = a + off;
            continue;
        }
        std::uint8_t* to = c.phasedCopies.data() + std::size_t(r - firstRow) * 2 * TileDim;
        std::memcpy(to, a, TileDim);
        // Past the last tile column the bytes feed no kept column.
        if (cp.lastColumn > 0)
            std::memcpy(to + TileDim, c.grid.tile<std::uint8_t>(tx + 1, sy >> 6) + std::size_t(sy & 63) * TileDim,
                        TileDim);
        else
            std::memset(to + TileDim, 0, TileDim);
        c.phasedRows[std::size_t(r - firstRow)] = to + off;
    }
    c.sums.resize(std::size_t(c.b.height()) * kPhasedStride);
    PhasedRows w;
    w.rows = c.phasedRows.data();
    w.first = firstRow;
    w.last = lastRow;
    w.phases = cp.phases;
    for (int j = 0; j < cp.phases; ++j) {
        w.shift[j] = cp.phaseStart[j] - cp.phaseStart[0];
        w.weights[j] = cp.phaseWeights[j];
    }
    w.sums = c.sums.data();
    w.plan = &rp;
    w.k = c.colBits + c.rowBits;
    w.destRows = t.height();
    w.n = t.width();
    w.out = d + std::size_t(t.top & 63) * TileDim + (t.left & 63);
    if (w.phases == 4 && c.wide)
        fourPhaseTileU8Avx2(w);
    else if (w.phases == 4)
        fourPhaseTileU8(w);
    else if (c.wide)
        twoPhaseTileU8Avx2(w);
    else
        twoPhaseTileU8(w);
}

// The exact integer rows for an interior 8-bit tile; false (nothing
// written) when some group's taps do not fit one window.
bool integerTile(Context<std::uint8_t, LinearTap>& c, std::uint8_t* d, const Rect& t)
{
    const int n = t.width(), bw = c.b.width(), bh = c.b.height();
    const std::size_t tileColumn = std::size_t((t.left >> 6) - (c.colBase >> 6));
    if (c.columnPlans.size() <= tileColumn)
        c.columnPlans.resize(tileColumn + 1);
    IntegerColumnPlan& cp = c.columnPlans[tileColumn];
    const Rect columnKey(t.left, c.b.left, t.right, c.b.right);
    if (cp.key != columnKey) {
        cp.key = columnKey;
        int c0[TileDim] = {};
        float fr[TileDim] = {};
        cp.ok = true;
        for (int i = 0; i < n && cp.ok; ++i) {
            const LinearTap& tap = c.cols[std::size_t(t.left + i - c.colBase)];
            c0[i] = Frame::clampInt(std::int64_t(tap.index) + c.srcRect.left - c.b.left);
            fr[i] = tap.fraction;
            // Interior columns only: both taps in the block, none at the edge.
            cp.ok = !(tap.edge || c0[i] < 0 || c0[i] + 1 >= bw);
        }
        // A tile without columns has no plan: the code below reads its last column.
        cp.ok = n > 0 && cp.ok && buildIntegerColumns(cp.ic, n, c0, fr, c.colBits);
        if (cp.ok) {
            cp.used0 = c.b.left + cp.ic.base[0];
            cp.used1 = c.b.left + c0[n - 1] + 2;
            cp.lastColumn = ((cp.used1 - 1) >> 6) - (cp.used0 >> 6);
            for (int g = 0; g < cp.ic.groups; ++g) {
                const int ax = c.b.left + cp.ic.base[g];
                cp.column[g] = (ax >> 6) - (cp.used0 >> 6);
                cp.offset[g] = ax & 63;
            }
            cp.paired = true;
            for (int i = 1; i < n && cp.paired; ++i)
                cp.paired = c0[i] == c0[0] + 2 * i && fr[i] == fr[0];
            const int f = int(fr[0] * float(1 << c.colBits));
            cp.pairWeights = (f << 8) | ((1 << c.colBits) - f);
            cp.phases = 0;
            for (int phases = 2; phases <= kMaxPhases && !cp.paired && !cp.phases; phases *= 2) {
                bool fits = n >= phases;
                for (int i = 1; i < n && fits; ++i)
                    fits = i < phases ? c0[i] - c0[0] <= 1
                                      : c0[i] == c0[i - phases] + 1 && fr[i] == fr[i - phases];
                if (!fits)
                    continue;
                cp.phases = phases;
                for (int j = 0; j < phases; ++j) {
                    const int fj = int(fr[j] * float(1 << c.colBits));
                    cp.phaseStart[j] = c0[j];
                    cp.phaseWeights[j] = (fj << 8) | ((1 << c.colBits) - fj);
                }
            }
        }
    }
    if (!cp.ok)
        return false;
    const IntegerColumns& ic = cp.ic;
    IntegerRowPlan& rp = c.rowPlan;
    planTileRows(c, t, rp, [&](int i, const LinearTap& r) { rp.weights[i] = rowWeights(r.fraction, c.rowBits); });
    const int firstRow = rp.firstRow, lastRow = rp.lastRow;
    if (lastRow < firstRow)
        return true;
    const int stride = 8 * ic.groups;
    c.sums.resize(std::size_t(bh) * std::size_t(stride));
    // The rows are read where they lie in the source tiles (only the tiles
    // under the taps are opened); a window that straddles two tiles is put
    // together in `seams`.
    const int used0 = cp.used0, lastColumn = cp.lastColumn;
    const int* column = cp.column;
    const int* offset = cp.offset;
    // The tiles to the right along the tile row are opened with these
    // (the next tiles of the walk read them).
    const Rect used(used0, c.b.top + firstRow, cp.used1, c.b.top + lastRow + 1);
    const bool inPlace =
        lastColumn <= IntegerColumns::kGroups &&
        c.grid.openAlong(used, Rect(used.left, used.top, std::min(c.src.width(), c.cs.right + 1), used.bottom));
    if (inPlace && cp.paired && c.colBits + c.rowBits <= kPairedMaxBits) {
        pairedTile(c, cp, d, t);
        return true;
    }
    if (inPlace && cp.phases && c.colBits + c.rowBits <= kPhasedMaxBits) {
        phasedTile(c, cp, d, t);
        return true;
    }
    if (!inPlace && !fetchBlock(c))
        return true;
    const std::uint8_t* windows[IntegerColumns::kGroups];
    alignas(16) std::uint8_t seams[IntegerColumns::kGroups][16];
    const std::uint8_t* rowPtr[IntegerColumns::kGroups + 1];
    for (int r = firstRow; r <= lastRow; ++r) {
        if (!inPlace) {
            for (int g = 0; g < ic.groups; ++g)
                windows[g] = c.block.data() + std::size_t(r) * std::size_t(bw) + ic.base[g];
        } else {
            const int sy = c.b.top + r;
            for (int k = 0; k <= lastColumn; ++k)
                rowPtr[k] = c.grid.tile<std::uint8_t>((used0 >> 6) + k, sy >> 6) + std::size_t(sy & 63) * TileDim;
            // Rows a few ahead lie in other pages (tiles) than this one's
            // neighbours, where the hardware does not look ahead.
            if (r + kRowsAhead <= lastRow) {
                const int ay = sy + kRowsAhead;
                for (int k = 0; k <= lastColumn; ++k)
                    __builtin_prefetch(c.grid.tile<std::uint8_t>((used0 >> 6) + k, ay >> 6) +
                                       std::size_t(ay & 63) * TileDim);
            }
            for (int g = 0; g < ic.groups; ++g) {
                const std::uint8_t* row = rowPtr[column[g]];
                const int off = offset[g];
                if (off <= TileDim - 16) {
                    windows[g] = row + off;
                    continue;
                }
                const int first = TileDim - off;
                std::memcpy(seams[g], row + off, std::size_t(first));
                if (column[g] + 1 <= lastColumn)
                    std::memcpy(seams[g] + first, rowPtr[column[g] + 1], std::size_t(16 - first));
                else
                    std::memset(seams[g] + first, 0, std::size_t(16 - first));
                windows[g] = seams[g];
            }
        }
        if (c.wide)
            horizontalSumsU8Avx2(ic, windows, c.sums.data() + std::size_t(r) * stride);
        else
            horizontalSumsU8(ic, windows, c.sums.data() + std::size_t(r) * stride);
    }
    const int b = c.rowBits, k = c.colBits + b;
    alignas(16) std::uint8_t row[TileDim];
    for (int y = t.top; y < t.bottom; ++y) {
        const int* rr = rp.rowOf[y - t.top];
        if (rr[0] < 0)
            continue;
        const int weights = rp.weights[y - t.top];
        const std::int16_t* hu = c.sums.data() + std::size_t(rr[0]) * stride;
        const std::int16_t* hl = c.sums.data() + std::size_t(rr[1]) * stride;
        // Whole tile rows are written in place, others through `row`.
        std::uint8_t* out = d + std::size_t(y & 63) * TileDim + (t.left & 63);
        std::uint8_t* to = stride == n ? out : row;
        if (c.wide)
            verticalRowU8Avx2(hu, hl, stride, weights, k, to);
        else
            verticalRowU8(hu, hl, stride, weights, k, to);
        if (to != out)
            std::memcpy(out, row, std::size_t(n));
    }
    return true;
}

#endif

template <class T>
void bilinearTile(Context<T, LinearTap>& c, T* d, const Rect& t)
{
#ifdef ZELTO_RESAMPLE_X86
    if constexpr (std::is_same<T, std::uint8_t>::value)
        if (c.colBits > 0 && integerTile(c, d, t))
            return;
#endif
#ifdef ZELTO_RESAMPLE_X86
    if constexpr (std::is_same<T, float>::value)
        if (c.wide && phaseTileF32(c, d, t))
            return;
#endif
    const int bw = c.b.width(), bh = c.b.height();
    int c0[TileDim];
    float fr[TileDim];
    bool anyInner = false;
    bool inner[TileDim];
    const bool edgeTile = columnTaps(c, t, c0, fr, inner, anyInner);
    const int n = t.width();
    if (!fetchBlock(c))
        return;
    // 8-bit and float interior tiles take the vector rows where the
    // processor has them; the 8-bit rows skip groups that do not fit, so a
    // tile at the border takes them for its inner groups as well.
    const bool byGroup = std::is_same<T, std::uint8_t>::value;
    bool vector = false;
    VectorColumns vc;
    const bool wide = c.wide;
    (void)wide;
#ifdef ZELTO_RESAMPLE_X86
    if (kVectorRows<T> && (byGroup ? anyInner : !edgeTile) && cpuSimdLevel() > 0) {
        int taps[TileDim][4];
        // Outer columns get harmless taps: their groups are left to the
        // checked path and their positions may be far outside the block.
        for (int i = 0; i < n; ++i) {
            taps[i][0] = inner[i] ? c0[i] : 0;
            taps[i][1] = inner[i] ? c0[i] + 1 : 0;
        }
        buildVectorColumns(vc, n, taps, 2);
        allGroupsFit<T>(vc);
        for (int k = 0; k < vc.groups && edgeTile; ++k)
            vc.fits[k] = vc.fits[k] && inner[4 * k] && inner[4 * k + 1] && inner[4 * k + 2] && inner[4 * k + 3];
        noteFits(vc, n);
        for (int i = 0; i < 4 * vc.groups; ++i) {
            vc.weight[0][i >> 2][i & 3] = 1.0f - fr[i];
            vc.weight[1][i >> 2][i & 3] = fr[i];
        }
        vector = true;
    }
    // Fewer block rows than the tile's rows: gather every float block row once.
    bool gathered = false;
    if constexpr (std::is_same<T, float>::value)
        if (vector && bh <= 2 * t.height()) {
            c.gathered.resize(std::size_t(bh) * 2 * TileDim);
            if (wide)
                buildWindows(vc, 2);
            for (int r = 0; r < bh; ++r) {
                const float* row = c.block.data() + std::size_t(r) * std::size_t(bw);
                float* to = c.gathered.data() + std::size_t(r) * 2 * TileDim;
                if (wide)
                    gatherRowAvx2(vc, row, 2, to);
                else
                    gatherRow(vc, row, 2, to);
            }
            gathered = true;
        }
#endif
    for (int y = t.top; y < t.bottom; ++y) {
        const LinearTap& r = c.rows[std::size_t(y - c.rowBase)];
        const std::int64_t sy = std::int64_t(r.index) + c.srcRect.top;
        if (sy < c.cs.top || sy >= c.cs.bottom)
            continue;
        const int r0 = clampTo(sy - c.b.top, 0, bh - 1);
        const int r1 = clampTo(sy - c.b.top + 1, 0, bh - 1);
        const T* u = c.block.data() + std::size_t(r0) * std::size_t(bw);
        const T* l = c.block.data() + std::size_t(r1) * std::size_t(bw);
        const float g = r.fraction;
        T* out = d + std::size_t(y & 63) * TileDim + (t.left & 63);
#ifdef ZELTO_RESAMPLE_X86
        if constexpr (std::is_same<T, std::uint8_t>::value)
            if (vector) {
                if (wide)
                    bilinearRowU8Avx2(vc, u, l, g, out);
                else
                    for (int k = 0; k < vc.groups; ++k)
                        if (vc.fits[k])
                            bilinearRowU8(vc, u, l, g, out, k);
            }
        if constexpr (std::is_same<T, float>::value) {
            if (vector && gathered) {
                const float* gu = c.gathered.data() + std::size_t(r0) * 2 * TileDim;
                const float* gl = c.gathered.data() + std::size_t(r1) * 2 * TileDim;
                if (wide)
                    bilinearGatheredRowF32Avx2(vc, gu, gl, g, out);
                else
                    bilinearGatheredRowF32(vc, gu, gl, g, out);
            } else if (vector) {
                if (wide)
                    bilinearRowF32Avx2(vc, u, l, g, out);
                else
                    bilinearRowF32(vc, u, l, g, out);
            }
        }
#endif
        if (!edgeTile) {
            forScalarColumns(vc, vector, n, [&](int i) {
                const int a = c0[i];
                out[i] = Store<T>::from(bilinear<T>(g, fr[i], u[a], u[a + 1], l[a], l[a + 1]));
            });
            continue;
        }
        forScalarColumns(vc, vector, n, [&](int i) {
            const std::int64_t sx = std::int64_t(c0[i]) + c.b.left;
            if (sx + 1 < c.cs.left || sx >= c.cs.right)
                return;
            const int a = clampTo(c0[i], 0, bw - 1), e = clampTo(std::int64_t(c0[i]) + 1, 0, bw - 1);
            out[i] = Store<T>::from(bilinear<T>(g, fr[i], u[a], u[e], l[a], l[e]));
        });
    }
}

} // namespace
} // namespace Interp

bool resampleBilinear(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                      ProgressData* progress)
{
    return Interp::resampleEachType<Interp::LinearTap>(dst, src, dstRect, srcRect, progress, 1, [](auto zero) {
        return &Interp::bilinearTile<decltype(zero)>;
    });
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
