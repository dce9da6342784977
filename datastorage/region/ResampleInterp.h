#pragma once
// What the bilinear and bicubic resampling share: the per-axis taps, the
// per-tile column and row plans, the gathered rows both methods read, the
// context one call keeps from tile to tile and the walk over the
// destination's tiles. Each method's rows and tiles live in a file of its
// own; this header is for those files only.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/RegionLanes.h"
#include "datastorage/SimdLevel.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELTO_RESAMPLE_X86 1
#endif

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace Frame {
// Source tiles from which a block fetch is spread over the worker pool.
const std::int64_t kPoolFetchTiles = 64;

// bytes (at most 256) of a row in fixed-size pieces, the last one
// overlapping its predecessor: the block rows of other than whole 8-bit
// tile rows (float rows, rows cut by the block's edge) are short, and a
// library call apiece cost more than their copy.
inline void copyShortRow(std::uint8_t* to, const std::uint8_t* from, std::size_t bytes)
{
    if (bytes >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= bytes; i += 16)
            std::memcpy(to + i, from + i, 16);
        if (i < bytes)
            std::memcpy(to + bytes - 16, from + bytes - 16, 16);
    } else if (bytes >= 4) {
        std::size_t i = 0;
        for (; i + 4 <= bytes; i += 4)
            std::memcpy(to + i, from + i, 4);
        if (i < bytes)
            std::memcpy(to + bytes - 4, from + bytes - 4, 4);
    } else {
        for (std::size_t i = 0; i < bytes; ++i)
            to[i] = from[i];
    }
}

// The copy of fetchRect on the calling thread, each source tile's data
// from tileData(tx, ty) (null when it cannot be read).
template <class TileData>
bool copyRect(const DataChannel& c, const Rect& r, void* buffer, std::uint32_t stride, TileData&& tileData)
{
    if (r.isEmpty())
        return true;
    if (!insideChannel(r, c) || !buffer)
        return false;
    const std::size_t es = c.elemSize();
    for (int ty = r.top >> 6; ty <= (r.bottom - 1) >> 6; ++ty)
        for (int tx = r.left >> 6; tx <= (r.right - 1) >> 6; ++tx) {
            const std::uint8_t* data = tileData(tx, ty);
            if (!data)
                return false;
            const int x0 = std::max(r.left, tx * TileDim), x1 = std::min(r.right, tx * TileDim + TileDim);
            const int y0 = std::max(r.top, ty * TileDim), y1 = std::min(r.bottom, ty * TileDim + TileDim);
            std::uint8_t* to = static_cast<std::uint8_t*>(buffer) + std::size_t(y0 - r.top) * stride +
                               std::size_t(x0 - r.left) * es;
            const std::uint8_t* from = data + (std::size_t(y0 & 63) * TileDim + std::size_t(x0 & 63)) * es;
            const std::size_t bytes = std::size_t(x1 - x0) * es, tileRow = std::size_t(TileDim) * es;
            // Whole 8-bit tile rows, the common case of inner tiles, as
            // fixed-size copies the compiler inlines: a library call per
            // 64-byte row cost as much as the copy.
            if (bytes == TileDim)
                for (int y = y0; y < y1; ++y, to += stride, from += tileRow)
                    std::memcpy(to, from, TileDim);
            else if (bytes <= 256)
                for (int y = y0; y < y1; ++y, to += stride, from += tileRow)
                    copyShortRow(to, from, bytes);
            else
                for (int y = y0; y < y1; ++y, to += stride, from += tileRow)
                    std::memcpy(to, from, bytes);
        }
    return true;
}

// Whether fetchRect hands r to the worker pool.
inline bool fetchOnPool(const Rect& r)
{
    // Handing a block to the pool costs more than copying it for the few
    // tiles one destination tile usually needs; only large blocks go there.
    const std::int64_t tiles = r.isEmpty() ? 0
                                           : (std::int64_t((r.right - 1) >> 6) - (r.left >> 6) + 1) *
                                                 (std::int64_t((r.bottom - 1) >> 6) - (r.top >> 6) + 1);
    return blockFetchOnPool() && tiles >= kPoolFetchTiles;
}
} // namespace Frame

namespace Interp {

struct LinearTap
{
    float fraction;
    std::int32_t index;
    bool edge;
};

struct CubicTap
{
    float w[4];
    std::int32_t index;
    bool edge;
};

// Source position of destination index i; the clamp at 0 makes the first
// destination elements of an enlargement sample the first source element.
inline float tapPosition(std::int64_t i, float s)
{
    const float x = (float(i) + 0.5f) * s - 0.5f;
    return x > 0.0f ? x : 0.0f;
}

inline float cubicOuter(float d) { return (((d - 5.0f) * -0.75f) * d - 6.0f) * d + 3.0f; }
inline float cubicInner(float d) { return d * ((((1.25f * d) + 0.75f) - 3.0f) * d) + 1.0f; }

// Rounding and saturation of a result into the element type.
template <class T>
struct Store
{
    static T from(float v)
    {
        const int r = Frame::truncToInt(v < 0.0f ? v - 0.5f : v + 0.5f);
        const int top = int(T(~T(0)));
        return T(r < 0 ? 0 : (r > top ? top : r));
    }
};
template <>
struct Store<float>
{
    static float from(float v) { return v < 0.0f ? 0.0f : std::min(1.0f, v); }
};
template <>
struct Store<double>
{
    static double from(float v) { return v < 0.0f ? 0.0 : double(std::min(1.0f, v)); }
};

template <class T>
inline float bilinear(float g, float f, T p00, T p01, T p10, T p11)
{
    const float w00 = (1.0f - g) * (1.0f - f), w01 = (1.0f - g) * f;
    const float w10 = g * (1.0f - f), w11 = g * f;
    float v = w00 * float(p00) + w01 * float(p01);
    v = v + w10 * float(p10);
    v = v + w11 * float(p11);
    return v;
}
template <>
inline float bilinear<double>(float g, float f, double p00, double p01, double p10, double p11)
{
    const float w00 = (1.0f - g) * (1.0f - f), w01 = (1.0f - g) * f;
    const float w10 = g * (1.0f - f), w11 = g * f;
    double v = double(w00) * p00 + double(w01) * p01;
    v = v + double(w10) * p10;
    v = v + double(w11) * p11;
    return float(v);
}

template <class T>
inline float cubicTerm(float acc, T p, float wx, float wy)
{
    return (float(p) * wx) * wy + acc;
}
template <>
inline float cubicTerm<double>(float acc, double p, float wx, float wy)
{
    return float((p * double(wx)) * double(wy) + double(acc));
}

inline int clampTo(std::int64_t v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : int(v));
}

const std::size_t kBlockPadding = 16;

// --- vector rows of 8-bit and float tiles -----------------------------------
//
// Four destination elements at a time: their taps in one source row lie
// within 16 bytes of the first one (always so for enlargements and mild
// reductions), so one unaligned load and a byte shuffle per tap column
// gather them into 32-bit lanes. The arithmetic is the scalar path's, lane
// by lane and in the same order, so the results are identical.

// Per group of four destination columns of one tile.
struct VectorColumns
{
    static constexpr int kGroups = TileDim / 4;
    int groups = 0;                   // full groups of the tile's width
    std::int32_t first[TileDim];      // block column of each column's first tap
    std::int32_t base[kGroups];       // block column of the group's first tap
    bool fits[kGroups];               // every tap within 16 bytes of base
    bool allFit = false;              // every column written by the vector rows (see noteFits)
    alignas(16) std::uint8_t shuffle[4][kGroups][16]; // per tap column: byte k-th lane
    alignas(16) float weight[4][kGroups][4];          // per tap column and lane
    // Float rows, AVX2: every tap of the eight columns of groups 2p and
    // 2p + 1 within eight elements from the first (window[p]), and the lane
    // of that window each tap j takes.
    bool window[kGroups / 2];
    alignas(32) std::int32_t windowLane[4][kGroups / 2][8];
};

#ifdef ZELTO_RESAMPLE_X86
__attribute__((target("sse2,ssse3"))) inline __m128 gatherLanes(__m128i window, const std::uint8_t* shuffle)
{
    return _mm_cvtepi32_ps(_mm_shuffle_epi8(window, _mm_load_si128(reinterpret_cast<const __m128i*>(shuffle))));
}

// Rounded half up (results are never below -0.5 where it matters: anything
// below 0 ends at 0), saturated to 0..255, four bytes stored.
__attribute__((target("sse2,ssse3"))) inline void storeBytes(std::uint8_t* out, __m128 v)
{
    const __m128i r = _mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)));
    const __m128i b = _mm_packus_epi16(_mm_packs_epi32(r, r), _mm_setzero_si128());
    const std::int32_t word = _mm_cvtsi128_si32(b);
    std::memcpy(out, &word, 4);
}

// The same rows eight elements (two groups) at a time: each 128-bit half
// gathers from its own group's window.
__attribute__((target("avx2"))) inline __m256 gatherLanes8(__m256i windows, const std::uint8_t* shuffle)
{
    return _mm256_cvtepi32_ps(
        _mm256_shuffle_epi8(windows, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffle))));
}

__attribute__((target("avx2"))) inline __m256i windows8(const std::uint8_t* row, const VectorColumns& vc, int k)
{
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + vc.base[k]))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + vc.base[k + 1])), 1);
}

__attribute__((target("avx2"))) inline void storeBytes8(std::uint8_t* out, __m256 v)
{
    const __m256i r = _mm256_cvttps_epi32(_mm256_add_ps(v, _mm256_set1_ps(0.5f)));
    const __m128i p = _mm_packs_epi32(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
    const std::int64_t bytes = _mm_cvtsi128_si64(_mm_packus_epi16(p, p));
    std::memcpy(out, &bytes, 8);
}

// Groups k and k + 1 both fit: the pair goes eight at a time.
inline bool pairFits(const VectorColumns& vc, int k)
{
    return k + 1 < vc.groups && vc.fits[k] && vc.fits[k + 1];
}

// Float rows: each element's taps in a source row are neighbours, loaded
// together and turned into one vector per tap column.
inline __m128 storeFloatLanes(__m128 v)
{
    // Store<float>: below 0 gives 0 (-0 stays), above 1 and NaN give 1.
    return _mm_max_ps(_mm_setzero_ps(), _mm_min_ps(v, _mm_set1_ps(1.0f)));
}

// The float rows eight elements at a time: element i in the low half and
// element i + 4 in the high half of each 256-bit register.
__attribute__((target("avx2"))) inline __m256 storeFloatLanes8(__m256 v)
{
    return _mm256_max_ps(_mm256_setzero_ps(), _mm256_min_ps(v, _mm256_set1_ps(1.0f)));
}

#endif

// --- exact integer rows of 8-bit bilinear resampling -------------------------
//
// When every column fraction is a multiple of 2^-a and every row fraction a
// multiple of 2^-b (a, b <= 6: enlargements and reductions by powers of two
// and their like), every product and sum of the float rule is exact: with
// F = f 2^a and G = g 2^b the rule's value is S / 2^(a+b) for the integer
// S = (2^b - G) Hu + G Hl, H = (2^a - F) p0 + F p1 per source row, and its
// rounding half up is (S + 2^(a+b-1)) >> (a+b). The horizontal sums H of each
// block row are made once per tile; every destination row combines two.

const int kMaxFractionBits = 6;
// Source rows prefetched ahead of the horizontal sums.
const int kRowsAhead = 24;

// Smallest a in 1..kMaxFractionBits with every fraction times 2^a an
// integer, else 0.
template <class Tap>
int fractionBits(const std::vector<Tap>& taps)
{
    for (int a = 1; a <= kMaxFractionBits; ++a) {
        const float scale = float(1 << a);
        bool all = true;
        for (const Tap& t : taps) {
            const float v = t.fraction * scale;
            if (!(v == float(int(v)))) {
                all = false;
                break;
            }
        }
        if (all)
            return a;
    }
    return 0;
}

// Per group of eight destination columns of a tile: the window's first
// block column, the shuffle that pairs the taps of each column and the
// pair's weights (2^a - F, F).
struct IntegerColumns
{
    static constexpr int kGroups = TileDim / 8;
    int groups = 0;
    std::int32_t base[kGroups];
    alignas(16) std::uint8_t shuffle[kGroups][16];
    alignas(16) std::int8_t weight[kGroups][16];
};

// Most phases of the phased rows.
const int kMaxPhases = 4;

// What the integer rows of a tile column keep from tile row to tile row:
// the groups, and where each group's window lies among the source tiles.
struct IntegerColumnPlan
{
    Rect key;         // t.left, b.left, t.right, b.right it was made for
    bool ok = false;  // the column's tiles take the integer rows
    IntegerColumns ic;
    int used0 = 0, used1 = 0; // source columns the windows start in
    int lastColumn = 0;       // tile columns under them, less one
    int column[IntegerColumns::kGroups], offset[IntegerColumns::kGroups];
    bool paired = false; // taps at 2i and 2i + 1 from used0, one fraction (see PairedTile)
    int pairWeights = 0; // (2^a - F, F) as the two bytes of a 16-bit lane
    // Column P m + j takes taps phaseStart[j] + m and the next one with the
    // weights phaseWeights[j] (as pairWeights), P = phases (2 or 4; 0: not
    // so): 2x and 4x enlargements and their like (see PhasedRows).
    int phases = 0;
    int phaseStart[kMaxPhases] = {}, phaseWeights[kMaxPhases] = {};
};

// The same for a tile row: the block rows each destination row reads.
struct IntegerRowPlan
{
    Rect key; // t.top, b.top, t.bottom, b.bottom
    int rowOf[TileDim][2];
    int weights[TileDim]; // (2^b - G, G) as two 16-bit halves
    int firstRow = 0, lastRow = -1;
};

#ifdef ZELTO_RESAMPLE_X86
// Reductions by two: when column i of a tile takes source columns 2i and
// 2i + 1 from the first, all with one fraction, the pairs lie side by side
// in the source rows. The H sums then need no shuffle and no buffer: each
// destination row makes them from its two source rows, read in place. With
// k = a + b <= 7 every sum fits 16-bit lanes: S <= 255 * 2^k.
const int kPairedMaxBits = 7;

// What the paired rows of one destination tile read and write.
struct PairedTile
{
    static constexpr int kColumns = IntegerColumns::kGroups + 1;
    const Frame::SourceTileGrid* grid = nullptr;
    int tx0 = 0;         // tile column of the first source column
    int start = 0;       // the first source column inside its tile
    int lastColumn = 0;  // further tile columns under the source columns
    int n = 0;           // destination columns
    int pairWeights = 0; // (2^a - F, F) as the two bytes of a 16-bit lane
    int k = 0;           // a + b
    int lastRow = 0;     // the last source row read (channel rows)
    const IntegerRowPlan* plan = nullptr; // the tile row's source rows and weights
    int top = 0;                          // channel row of the plan's block row 0
    int rows = 0;                         // destination rows
    std::uint8_t* out = nullptr;          // the first destination row's first element
    const std::uint8_t* next[2] = {};     // the next destination tile's first source lines
    int nextLines = 0;                    // how many lines of each
};

// Source rows the paired rows fetch ahead: a whole tile row, so that
// a halving tile brings in its lower source tiles line for line while it
// reads the upper ones, and has them all when it gets there (closer, the
// fetches come too late for the first rows there; further, they compete
// with the rows being read).
const int kPairedRowsAhead = TileDim;

// --- fixed-phase float bilinear rows ----------------------------------------
//
// When every eight destination columns of a tile step the source on by the
// same whole number of columns with the same fractions (2x, 4x, 8/3x: the
// enlargements by 8/s), the taps of each eight columns lie at the same
// lanes of one window of eight source elements and their column weights are
// the same for every eight. A source row then takes one load and two lane
// permutations per eight columns, with no gathered rows in between, and the
// row weights are made once per destination row; destination rows that read
// the same two source rows share the loads. The products and sums per
// element are the plain rule's, in its order.
struct PhasePlan
{
    static constexpr int kGroups = TileDim / 8;
    int groups = 0; // groups of eight columns; the columns after them take the plain rule
    int step = 0;   // source columns from one group to the next
    alignas(32) std::int32_t lane[2][8]; // window lane of each column's left and right tap
    alignas(32) float omf[8];            // 1 - f per column of a group
    alignas(32) float f[8];
};

// What a fixed-phase tile keeps per tile column: the plan, the source
// columns its taps read and where each group's window lies in the source
// tiles (seamOf[q] >= 0: across a seam, put together per row).
struct PhaseColumns
{
    Rect key; // t.left, b.left, t.right, b.right
    bool ok = false;
    PhasePlan plan{};
    int used0 = 0, used1 = 0; // source columns of the first and past the last tap
    int lastColumn = 0;       // tile columns from used0's on
    int seamCount = 0;
    int column[PhasePlan::kGroups], offset[PhasePlan::kGroups], seamOf[PhasePlan::kGroups];
    // The columns after the groups (among them those at the source's edge,
    // taps clamped to the block): source columns of their taps and their
    // fractions; tailLeft < 0 where the column is left as it is.
    int tail = 0;
    int tailLeft[TileDim], tailRight[TileDim];
    float tailFraction[TileDim];
};

// ... and per tile row: the block rows each destination row reads (-1: none).
struct PhaseRows
{
    Rect key; // t.top, b.top, t.bottom, b.bottom
    int rowOf[TileDim][2];
    float fraction[TileDim];
    int firstRow = 0, lastRow = -1;
};

#endif

// 8-bit and float tiles have vector rows.
template <class T>
constexpr bool kVectorRows = std::is_same<T, std::uint8_t>::value || std::is_same<T, float>::value;

// The float rows gather any spread of taps.
template <class T>
void allGroupsFit(VectorColumns& vc)
{
    if (std::is_same<T, float>::value)
        std::fill_n(vc.fits, vc.groups, true);
}

// Once the fits of a tile are final: whether the vector rows write all n
// columns, which spares every row the search for columns left over.
inline void noteFits(VectorColumns& vc, int n)
{
    vc.allFit = 4 * vc.groups == n && std::all_of(vc.fits, vc.fits + vc.groups, [](bool f) { return f; });
}

// Calls fn(i) for the columns 0..n-1 that the vector row did not write.
template <class Fn>
inline void forScalarColumns(const VectorColumns& vc, bool vector, int n, Fn&& fn)
{
    if (vector && vc.allFit)
        return;
    int i = 0;
    if (vector) {
        for (int k = 0; k < vc.groups; ++k)
            if (!vc.fits[k])
                for (int j = 4 * k; j < 4 * k + 4; ++j)
                    fn(j);
        i = 4 * vc.groups;
    }
    for (; i < n; ++i)
        fn(i);
}

// The source tiles the block fetches of one call keep open: neighbouring
// destination tiles share source tiles, which are then opened (locked)
// once rather than once per block.
class BlockTiles
{
public:
    explicit BlockTiles(const DataChannel& c)
        : m_tiles{DataChannel::TileReadOnly(&c, -1), DataChannel::TileReadOnly(&c, -1),
                  DataChannel::TileReadOnly(&c, -1), DataChannel::TileReadOnly(&c, -1),
                  DataChannel::TileReadOnly(&c, -1), DataChannel::TileReadOnly(&c, -1)}
    {
    }
    // Tile (tx, ty)'s data, null when it cannot be read.
    const std::uint8_t* data(const DataChannel& c, int tx, int ty)
    {
        const int n = ty * int(c.tilesX()) + tx;
        for (DataChannel::TileReadOnly& t : m_tiles)
            if (t.tileNum() == n && t.isValid())
                return t.ptr<std::uint8_t>();
        DataChannel::TileReadOnly& t = m_tiles[m_next];
        m_next = (m_next + 1) % int(m_tiles.size());
        t.switchTo(n);
        return t.ptr<std::uint8_t>();
    }

private:
    std::array<DataChannel::TileReadOnly, 6> m_tiles;
    int m_next = 0;
};

// The vector columns a bicubic tile's rows read, with what they were made
// from (see planCubicColumns).
struct CubicColumnPlan
{
    // Left unset but for n: every call's context has one, and only the
    // bicubic tiles fill it.
    CubicColumnPlan() {}
    int n = -1; // columns (-1: none made yet)
    std::int32_t first[TileDim];
    bool columnOk[TileDim];
    float w[TileDim][4];
    VectorColumns vc;
    bool everyGroup = false; // the vector rows may write every group
    // AVX-512 gathers: every tap of groups 4q to 4q + 3 lies within sixteen
    // elements of the first column's first, for every q (every16), and the
    // element of that window each tap j takes.
    bool every16 = false;
    alignas(64) std::int32_t lane16[4][VectorColumns::kGroups / 4][16];
};

// What one call keeps from tile to tile.
template <class T, class Tap>
struct Context
{
    const DataChannel& src;
    const Rect& dstRect;
    const Rect& srcRect;
    Rect cs; // clipped source rectangle
    std::vector<Tap> cols, rows; // indexed from the clipped destination's origin
    int colBase, rowBase;
    std::vector<T> block;
    Rect b; // block fetched for the current tile
    bool wide = false; // AVX2 rows (asked once per call: the processor query is slow)
    bool wide512 = false; // AVX-512 forms where there are some (as wide)
    std::vector<float> gathered; // block rows as floats (8-bit enlargements)
    int colBits = 0, rowBits = 0; // the exact integer rows' a and b (0: not exact)
    std::vector<std::int16_t> sums{}; // their H rows
    std::vector<const std::uint8_t*> phasedRows{}; // block rows of a phased tile
    std::vector<std::uint8_t> phasedCopies{};      // those put together across a tile seam
    bool fetched = false; // block holds b
    Frame::SourceTileGrid grid{src}; // b's tiles, for the rows that read them in place
    BlockTiles blockTiles{src};      // source tiles of the recent block fetches
    std::vector<IntegerColumnPlan> columnPlans{}; // per destination tile column
    IntegerRowPlan rowPlan{}; // of the current tile row
#ifdef ZELTO_RESAMPLE_X86
    PairedTile paired{}; // the paired rows' work of the current tile
    std::vector<PhaseColumns> phaseColumns{}; // per destination tile column
    PhaseRows phaseRows{}; // of the current tile row
#endif
    CubicColumnPlan cubic{}; // vector columns of the last bicubic tile
};

// Block column of the left tap (c0) and fraction (fr) of the tile's
// columns; inner[i]: both taps inside the block, neither at the source's
// edge. Returns whether any column is not inner (a border tile).
template <class T>
bool columnTaps(const Context<T, LinearTap>& c, const Rect& t, int* c0, float* fr, bool* inner, bool& anyInner)
{
    const int bw = c.b.width();
    bool edgeTile = false;
    anyInner = false;
    for (int x = t.left; x < t.right; ++x) {
        const LinearTap& tap = c.cols[std::size_t(x - c.colBase)];
        const std::int64_t sx = std::int64_t(tap.index) + c.srcRect.left;
        const int i = x - t.left;
        c0[i] = Frame::clampInt(sx - c.b.left);
        fr[i] = tap.fraction;
        // A tap pair outside the block (a source rectangle reaching beyond the
        // channel) takes the checked path as well.
        inner[i] = !(tap.edge || c0[i] < 0 || c0[i] + 1 >= bw);
        edgeTile = edgeTile || !inner[i];
        anyInner = anyInner || inner[i];
    }
    return edgeTile;
}

// The tile's source block: ts widened by reach, clamped to the channel;
// false when empty. The block is copied by fetchBlock when a tile needs it.
template <class C>
bool setBlock(C& c, const Rect& ts, int reach)
{
    c.b = Rect(Frame::clampInt(std::int64_t(ts.left) - reach), Frame::clampInt(std::int64_t(ts.top) - reach),
               Frame::clampInt(std::int64_t(ts.right) + reach), Frame::clampInt(std::int64_t(ts.bottom) + reach));
    c.b = Frame::clipTo(c.b, c.src);
    c.fetched = false;
    return !c.b.isEmpty();
}

// Starts loading the source lines right of the block, which the next
// destination tile along the row copies: the short rows of a wide-element
// block give the hardware prefetcher no stream to follow, and the copy
// otherwise waits on every line. Only for blocks of at most two by two
// tiles: their tiles and the next tile column's fit the open tiles of
// BlockTiles. An 8-bit tile row is a single line, loaded already.
template <class C>
void prefetchNextBlock(C& c)
{
    const std::size_t es = c.src.elemSize(), tileRow = std::size_t(TileDim) * es;
    const int tx = (c.b.right - 1) >> 6, ty0 = c.b.top >> 6, ty1 = (c.b.bottom - 1) >> 6;
    if (es == 1 || tx - (c.b.left >> 6) > 1 || ty1 - ty0 > 1)
        return;
    // Bytes from the end of the block's last tile column on, the next
    // column's part (past tileRow) included when there is one.
    const std::size_t from = std::size_t(c.b.right - tx * TileDim) * es;
    const std::size_t to = std::min(from + std::size_t(c.b.width()) * es,
                                    tx + 1 < int(c.src.tilesX()) ? 2 * tileRow : tileRow);
    for (int column = tx; column <= tx + 1; ++column) {
        const std::size_t base = std::size_t(column - tx) * tileRow;
        const std::size_t a = std::max(from, base), e = std::min(to, base + tileRow);
        if (a >= e)
            continue;
        for (int ty = ty0; ty <= ty1; ++ty) {
            const std::uint8_t* data = c.blockTiles.data(c.src, column, ty);
            if (!data)
                return;
            const int y0 = std::max(c.b.top, ty * TileDim), y1 = std::min(c.b.bottom, ty * TileDim + TileDim);
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* row = data + std::size_t(y & 63) * tileRow;
                for (std::size_t o = a; o < e; o += 64)
                    __builtin_prefetch(row + (o - base));
                __builtin_prefetch(row + (e - 1 - base));
            }
        }
    }
}

template <class C>
bool fetchBlock(C& c)
{
    if (c.fetched)
        return true;
    // The vector rows load 16 bytes from their first tap on: room past the end.
    c.block.resize(std::size_t(c.b.width()) * std::size_t(c.b.height()) + kBlockPadding);
    const std::uint32_t stride = std::uint32_t(c.b.width()) * c.src.elemSize();
    if (Frame::fetchOnPool(c.b))
        c.fetched = Frame::fetchRect(c.src, c.b, c.block.data(), stride);
    else {
        c.fetched = Frame::copyRect(c.src, c.b, c.block.data(), stride,
                                    [&](int tx, int ty) { return c.blockTiles.data(c.src, tx, ty); });
        if (c.fetched)
            prefetchNextBlock(c);
    }
    return c.fetched;
}

// --- plans (ResamplePlans.cpp) ----------------------------------------------

// Tables for destination indices [first, last) relative to the rectangle.
void buildTaps(std::vector<LinearTap>& taps, std::int64_t first, std::int64_t last, std::int64_t S, float s);

void buildTaps(std::vector<CubicTap>& taps, std::int64_t first, std::int64_t last, std::int64_t S, float s);

// The windows of the float rows (see VectorColumns::window).
void buildWindows(VectorColumns& vc, int tapCount);

// taps[i][j]: block column of tap j of destination column i (j < tapCount).
void buildVectorColumns(VectorColumns& vc, int n, const int (*taps)[4], int tapCount);

// False when some group's taps do not lie within 16 bytes of its first one.
bool buildIntegerColumns(IntegerColumns& ic, int n, const int* c0, const float* fr, int a);

#ifdef ZELTO_RESAMPLE_X86
// Whether columns 0..n-1 (block column c0[i] of the left tap, fraction fr[i])
// repeat every eight with their taps in one window; fills the plan if so.
bool buildPhasePlan(PhasePlan& p, int n, const int* c0, const float* fr);

#endif
// --- gathered rows both methods read (ResampleInterp.cpp) -------------------

#ifdef ZELTO_RESAMPLE_X86
// Enlargements read each source row for several destination rows: the
// taps of every block row are then gathered into floats once per tile
// (tap j of column i at j * TileDim + i) and the rows read them back. Same
// values and arithmetic, a quarter of the shuffles and conversions. The
// bicubic rule's first product, element times column weight, depends on the
// block row and column only: gathered bicubic taps (tapCount 4) are stored
// already multiplied, the same product the direct rows make.
__attribute__((target("sse2,ssse3"))) void gatherRow(const VectorColumns& vc, const std::uint8_t* row,
                                                       int tapCount, float* out, int only = -1);

// The same two groups at a time where both fit.
__attribute__((target("avx2"))) void gatherRowAvx2(const VectorColumns& vc, const std::uint8_t* row, int tapCount,
                                                     float* out);

// Float enlargements, as the 8-bit ones: the taps of every block row are
// gathered once per tile (tap j of column i at j * TileDim + i; bicubic taps
// times their column weights), and the rows read them back with the same
// arithmetic as bilinearRowF32 and bicubicRowF32.
void gatherRow(const VectorColumns& vc, const float* row, int tapCount, float* out, int from = 0,
                  int end = VectorColumns::kGroups);

// The same eight columns at a time from one window load where they fit.
__attribute__((target("avx2"))) void gatherRowAvx2(const VectorColumns& vc, const float* row, int tapCount,
                                                      float* out);

#endif
// --- the walk over the destination's tiles ----------------------------------

template <class T, class Tap>
bool resampleInterp(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                    ProgressData* progress, int reach,
                    void (*tileFn)(Context<T, Tap>&, T*, const Rect&))
{
    const std::int64_t dw = Frame::width64(dstRect), dh = Frame::height64(dstRect);
    // An inverted destination rectangle describes no area: nothing to do.
    if (dw < 0 || dh < 0)
        return true;
    const Rect cd = Frame::clipTo(dstRect, dst);
    const bool wide = cpuSimdLevel() > 0 && cpuHasAvx2();
    Context<T, Tap> c{src, dstRect, srcRect, Frame::clipTo(srcRect, src), {}, {}, cd.left, cd.top, {}, Rect(),
                      wide, wide && cpuHasAvx512(), {}};
    // The grid's tiles are read through block holds unless the destination
    // is the source, whose tiles the destination writes then change.
    c.grid.setBlockHolds(&dst != &src);
    Frame::TileProgress prog(progress, Frame::area64(cd));
    if (cd.isEmpty())
        return true;
    const float scaleX = float(Frame::width64(srcRect)) / float(dw);
    const float scaleY = float(Frame::height64(srcRect)) / float(dh);
    buildTaps(c.cols, std::int64_t(cd.left) - dstRect.left, std::int64_t(cd.right) - dstRect.left,
              Frame::width64(srcRect), scaleX);
    buildTaps(c.rows, std::int64_t(cd.top) - dstRect.top, std::int64_t(cd.bottom) - dstRect.top,
              Frame::height64(srcRect), scaleY);
    if constexpr (std::is_same<T, std::uint8_t>::value && std::is_same<Tap, LinearTap>::value)
        if (cpuSimdLevel() > 0) {
            c.colBits = fractionBits(c.cols);
            c.rowBits = c.colBits ? fractionBits(c.rows) : 0;
            if (!c.rowBits)
                c.colBits = 0;
        }

    return Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        const Rect ts = Frame::tileSourceRect(t, dstRect, srcRect);
        const bool some = !ts.isEmpty() && !Frame::clipTo(ts, src).isEmpty();
        // The tiles the grid holds open answer the uniform shortcut where
        // they can, without the locks of the channel's own test.
        if (some && (c.grid.knownMixed(ts) || !Frame::fillIfUniform(dst, src, ts, t)) && setBlock(c, ts, reach)) {
            DataChannel::TileReadWrite out(&dst, ty * int(dst.tilesX()) + tx, 0);
            if (out.isValid())
                tileFn(c, out.ptr<T>(), t);
        }
        return prog.tileDone(Frame::area64(t));
    });
}

// The entry points: the walk for the channels' element type, with the tile
// function tileOf(zero) gives for that type.
template <class Tap, class TileOf>
bool resampleEachType(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                      ProgressData* progress, int reach, TileOf tileOf)
{
    if (dst.type() != src.type())
        return false;
    return Frame::dispatchType(src.type(), [&](auto zero) {
        using T = decltype(zero);
        return resampleInterp<T, Tap>(dst, src, dstRect, srcRect, progress, reach, tileOf(zero));
    });
}

} // namespace Interp
} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
