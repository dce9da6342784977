#include "cmm/PrecalcBatch.h"

#include "cmm/SampleConvert.h"
#include "cmm/XForm.h"
#include "cmm/XFormInline.h"
#include "datastorage/SimdLevel.h"

#include <cstring>

#include <emmintrin.h>
#include <tmmintrin.h>

namespace Zelto {
namespace CMM {
namespace Detail {

sBatchEntry batchEntryOf(const cXForm& xf)
{
    sBatchEntry e;
    const sInterpParams& g = xf.precalc.grid;
    if (g.nOutputs != 3 && g.nOutputs != 4)
        return e;
    bool narrow = false;
    if (xf.entry() == &cXForm::transformPrecalcTetrahedral && xf.precalcAxes) {
        e.kind = BatchKind::Tetrahedral;
        narrow = xf.precalcAxes->narrow;
    } else if (xf.entry() == &cXForm::transformPrecalcCurvesTetrahedral && xf.precalcAxes) {
        e.kind = BatchKind::CurvesTetrahedral;
        narrow = xf.precalcAxes->narrow;
    } else if (xf.entry() == &cXForm::transformPrecalc && xf.precalcAxes && xf.precalcAxes->fourInputs) {
        e.kind = BatchKind::Grid4;
        narrow = xf.precalcAxes->narrow;
    } else {
        return e;
    }
    e.outputs = int(g.nOutputs);
    e.vector = narrow && DataStorage::cpuSimdLevel() > 0;
    return e;
}

namespace {

inline uint8_t eightBitOf(uint16_t w)
{
    return Samples::fromWord<Samples::Sample::U8, Samples::Lab::None>(w, 0);
}

// The input words of pixel j of a batch.
inline const uint16_t* inputWords(const sBatchRows& rows, int j, uint16_t* scratch)
{
    if (!rows.bytes)
        return rows.in[j];
    const uint8_t* px = rows.bytes + ptrdiff_t(j) * rows.inStride;
    for (int k = 0; k < 4; ++k)
        scratch[k] = uint16_t(px[rows.pos[k]] * 257);
    return scratch;
}

// The plain path: the entry's own body, pixel by pixel.
void batchPlain(const cXForm& xf, const sBatchEntry& e, const sBatchRows& rows, int n)
{
    for (int j = 0; j < n; ++j) {
        uint16_t scratch[16] = {0}, words[16] = {0};
        const uint16_t* in = inputWords(rows, j, scratch);
        uint16_t* out = rows.pixels8 ? words : rows.out[j];
        if (e.kind == BatchKind::Tetrahedral)
            precalcTetrahedral(xf, in, out);
        else if (e.kind == BatchKind::CurvesTetrahedral)
            precalcCurvesTetrahedral(xf, in, out);
        else
            xf.transformPrecalc(in, out);
        if (rows.pixels8)
            for (int o = 0; o < e.outputs; ++o)
                rows.pixels8[j * e.outputs + o] = eightBitOf(words[o]);
    }
}

// The record of the curves entry's tables for one pixel (see sPrecalcAxes),
// or for the direct entry the same record from the words themselves.
inline __m128i recordOf(const sPrecalcAxes& axes, uint32_t x, uint32_t y, uint32_t z)
{
    const auto at = [&](int k, uint32_t v) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(axes.record[k][v]));
    };
    return _mm_add_epi32(_mm_add_epi32(at(0, x), at(1, y)), at(2, z));
}

inline __m128i recordOf(const sInterpParams& p, const uint16_t* w)
{
    const sAxisStep x = axisStep(w[0], p.domain, p.stride[2]), y = axisStep(w[1], p.domain, p.stride[1]),
                    z = axisStep(w[2], p.domain, p.stride[0]);
    const uint32_t base = x.offset + y.offset + z.offset;
    return _mm_setr_epi16(short(base & 0xFFFF), short(base >> 16), short(x.frac), short(y.frac), short(z.frac),
                          short(x.step), short(y.step), short(z.step));
}

// Compare-exchange of two fractions and their neighbour offsets, larger
// fraction first; equal fractions stay, as in tetrahedralAt.
inline void order(__m128i& f0, __m128i& f1, __m128i& s0, __m128i& s1)
{
    const __m128i keep = _mm_cmpeq_epi16(_mm_subs_epu16(f1, f0), _mm_setzero_si128());
    const __m128i df = _mm_andnot_si128(keep, _mm_xor_si128(f0, f1));
    const __m128i ds = _mm_andnot_si128(keep, _mm_xor_si128(s0, s1));
    f0 = _mm_xor_si128(f0, df);
    f1 = _mm_xor_si128(f1, df);
    s0 = _mm_xor_si128(s0, ds);
    s1 = _mm_xor_si128(s1, ds);
}

// Words 0..3 of eight pixels, two pixels to a vector (p[0] holds pixels 0
// and 1), as one vector per word.
inline void wordsByChannel(const __m128i* p, __m128i* ch, int channels)
{
    const __m128i a = _mm_unpacklo_epi16(p[0], p[1]), b = _mm_unpackhi_epi16(p[0], p[1]);  // 0 2 | 1 3
    const __m128i c = _mm_unpacklo_epi16(p[2], p[3]), d = _mm_unpackhi_epi16(p[2], p[3]);  // 4 6 | 5 7
    const __m128i ab0 = _mm_unpacklo_epi16(a, b), ab1 = _mm_unpackhi_epi16(a, b);  // words 0, 1 | 2, 3 of 0..3
    const __m128i cd0 = _mm_unpacklo_epi16(c, d), cd1 = _mm_unpackhi_epi16(c, d);
    ch[0] = _mm_unpacklo_epi64(ab0, cd0);
    ch[1] = _mm_unpackhi_epi64(ab0, cd0);
    ch[2] = _mm_unpacklo_epi64(ab1, cd1);
    if (channels > 3)
        ch[3] = _mm_unpackhi_epi64(ab1, cd1);
}

// 32-bit products of unsigned 16-bit lanes: lanes 0..3 and 4..7.
inline void product(__m128i a, __m128i b, __m128i& lo, __m128i& hi)
{
    const __m128i l = _mm_mullo_epi16(a, b), h = _mm_mulhi_epu16(a, b);
    lo = _mm_unpacklo_epi16(l, h);
    hi = _mm_unpackhi_epi16(l, h);
}

// floor(x / 65535) of 32-bit lanes below 2^32 - 2^17, exactly.
inline __m128i quotient65535(__m128i x)
{
    return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(x, _mm_srli_epi32(x, 16)), _mm_set1_epi32(1)), 16);
}

// Low words of the 32-bit lanes of lo (pixels 0..3) and hi (4..7), which
// hold values below 2^16.
__attribute__((target("ssse3"))) inline __m128i lowWords(__m128i lo, __m128i hi)
{
    const __m128i low = _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i high = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 4, 5, 8, 9, 12, 13);
    return _mm_or_si128(_mm_shuffle_epi8(lo, low), _mm_shuffle_epi8(hi, high));
}

// (w + 127) / 257 of unsigned 16-bit lanes: the sum saturates only where
// the quotient is 255 either way, and x * 0xFF01 >> 24 is x / 257 below 2^16.
inline __m128i toEightBit(__m128i w)
{
    return _mm_srli_epi16(_mm_mulhi_epu16(_mm_adds_epu16(w, _mm_set1_epi16(127)), _mm_set1_epi16(short(0xFF01))), 8);
}

// The output words of eight pixels, one vector per output, as 8-bit pixels
// of N samples; only pixels 0..n-1 are written.
template <int N>
__attribute__((target("ssse3"))) void storePixels8(const __m128i* result, uint8_t* dst, int n)
{
    __m128i lo, hi;  // bytes 0..15 and 16..8N-1 of the eight pixels
    if constexpr (N == 3) {
        // r0..r7 g0..g7 and b0..b7 interleaved into 24 bytes.
        const __m128i rg = _mm_packus_epi16(toEightBit(result[0]), toEightBit(result[1]));
        const __m128i bb = _mm_packus_epi16(toEightBit(result[2]), _mm_setzero_si128());
        const __m128i rgLo = _mm_setr_epi8(0, 8, -1, 1, 9, -1, 2, 10, -1, 3, 11, -1, 4, 12, -1, 5);
        const __m128i bLo = _mm_setr_epi8(-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1);
        const __m128i rgHi = _mm_setr_epi8(13, -1, 6, 14, -1, 7, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i bHi = _mm_setr_epi8(-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1);
        lo = _mm_or_si128(_mm_shuffle_epi8(rg, rgLo), _mm_shuffle_epi8(bb, bLo));
        hi = _mm_or_si128(_mm_shuffle_epi8(rg, rgHi), _mm_shuffle_epi8(bb, bHi));
    } else {
        const __m128i rb = _mm_packus_epi16(toEightBit(result[0]), toEightBit(result[2]));
        const __m128i gk = _mm_packus_epi16(toEightBit(result[1]), toEightBit(result[3]));
        const __m128i rgPairs = _mm_unpacklo_epi8(rb, gk), bkPairs = _mm_unpackhi_epi8(rb, gk);
        lo = _mm_unpacklo_epi16(rgPairs, bkPairs);
        hi = _mm_unpackhi_epi16(rgPairs, bkPairs);
    }
    if (n == kBatchPixels) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), lo);
        if constexpr (N == 3)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 16), hi);
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16), hi);
        return;
    }
    alignas(16) uint8_t bytes[32];
    _mm_store_si128(reinterpret_cast<__m128i*>(bytes), lo);
    _mm_store_si128(reinterpret_cast<__m128i*>(bytes + 16), hi);
    std::memcpy(dst, bytes, size_t(n) * N);
}

// The weights of the four nodes of every pixel's walk: 65535 - f1, f1 - f2,
// f2 - f3 and f3, with the fractions sorted largest first.
struct sWalk
{
    __m128i w0, w1, w2, w3;
};

// lerp16 of eight word pairs: a + floor((f (b - a) + 32768) / 65536), which
// is (a 65536 - a f + b f + 32768) >> 16, a value below 2^32 whose 32-bit
// lanes may wrap on the way without changing it.
__attribute__((target("ssse3"))) inline __m128i lerpWords(__m128i a, __m128i b, __m128i f)
{
    __m128i afl, afh, bfl, bfh;
    product(a, f, afl, afh);
    product(b, f, bfl, bfh);
    const __m128i round = _mm_set1_epi32(32768), zero = _mm_setzero_si128();
    const __m128i l = _mm_add_epi32(_mm_sub_epi32(_mm_unpacklo_epi16(zero, a), afl), _mm_add_epi32(bfl, round));
    const __m128i h = _mm_add_epi32(_mm_sub_epi32(_mm_unpackhi_epi16(zero, a), afh), _mm_add_epi32(bfh, round));
    return lowWords(_mm_srli_epi32(l, 16), _mm_srli_epi32(h, 16));
}

// The tetrahedral walk of eight pixels from their nodes c000 at grid + base[j]
// (see batchVector): the result words of output o in result[o].
template <int N>
__attribute__((target("ssse3"), always_inline)) inline void tetrahedralWalk(const uint16_t* grid, size_t gridWords,
                                                                          const uint32_t* base,
                                                                          const uint16_t (*step)[kBatchPixels],
                                                                          const sWalk& walk, __m128i* result)
{
    // The four nodes of every pixel's walk, four words each, two pixels to a
    // vector. Unused and table pixels have the zero record: node 0, which
    // every grid has.
    __m128i node[4][kBatchPixels / 2];
    for (int j = 0; j < kBatchPixels; ++j) {
        const uint16_t* c = grid + base[j];
        const uint32_t at[4] = {0, step[0][j], step[1][j], step[2][j]};
        __m128i nj[4];
        if (size_t(base[j]) + at[3] + 4 <= gridWords) {
            for (int m = 0; m < 4; ++m)
                nj[m] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + at[m]));
        } else {
            // The last node of the grid: read only its own words.
            for (int m = 0; m < 4; ++m)
                nj[m] = _mm_setr_epi16(short(c[at[m]]), short(c[at[m] + 1]), short(c[at[m] + 2]),
                                       short(N > 3 ? c[at[m] + 3] : 0), 0, 0, 0, 0);
        }
        for (int m = 0; m < 4; ++m)
            node[m][j >> 1] = (j & 1) ? _mm_unpacklo_epi64(node[m][j >> 1], nj[m]) : nj[m];
    }
    __m128i c0[4], c1[4], c2[4], c3[4];
    wordsByChannel(node[0], c0, N);
    wordsByChannel(node[1], c1, N);
    wordsByChannel(node[2], c2, N);
    wordsByChannel(node[3], c3, N);

    const __m128i one = _mm_set1_epi16(1);
    const __m128i bias = _mm_set1_epi32(32767);
    for (int o = 0; o < N; ++o) {
        __m128i p0l, p0h, p1l, p1h, p2l, p2h, p3l, p3h;
        product(c0[o], walk.w0, p0l, p0h);
        product(c1[o], walk.w1, p1l, p1h);
        product(c2[o], walk.w2, p2l, p2h);
        product(c3[o], walk.w3, p3l, p3h);
        const __m128i xl = _mm_add_epi32(_mm_add_epi32(p0l, p1l), _mm_add_epi32(_mm_add_epi32(p2l, p3l), bias));
        const __m128i xh = _mm_add_epi32(_mm_add_epi32(p0h, p1h), _mm_add_epi32(_mm_add_epi32(p2h, p3h), bias));
        const __m128i ql = quotient65535(xl), qh = quotient65535(xh);
        // X == 65535 q  <=>  X + q == q << 16
        const __m128i exact = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_add_epi32(xl, ql), _mm_slli_epi32(ql, 16)),
                                              _mm_cmpeq_epi32(_mm_add_epi32(xh, qh), _mm_slli_epi32(qh, 16)));
        const __m128i q = lowWords(ql, qh);
        const __m128i atLeastC0 = _mm_cmpeq_epi16(_mm_subs_epu16(c0[o], q), _mm_setzero_si128());
        // + 0 where either mask is set (-1 + 1), else + 1.
        result[o] = _mm_add_epi16(q, _mm_add_epi16(_mm_or_si128(atLeastC0, exact), one));
    }
}

// tetrahedralAt for eight pixels side by side. With f1 >= f2 >= f3 the
// kernel's R = (c1 - c0) f1 + (c2 - c1) f2 + (c3 - c2) f3 equals
// X - 65535 c0 - 32767 with X = c0 (65535 - f1) + c1 (f1 - f2) +
// c2 (f2 - f3) + c3 f3 + 32767: weights that sum to 65535, so X stays below
// 65535^2 + 2^15 in a 32-bit lane. The word c0 + trunc((R + 32767) / 65535)
// is then q = floor(X / 65535), plus 1 where the quotient is negative and
// inexact: q < c0 and X != 65535 q.
template <int N, BatchKind kind, bool bytes>
__attribute__((target("ssse3"), always_inline)) inline void batchVector(const cXForm& xf, const sBatchRows& rows,
                                                                      int n)
{
    const uint16_t* grid = xf.precalc.samples.data();
    const size_t gridWords = xf.precalc.samples.size();
    __m128i rec[kBatchPixels];
    unsigned table = 0;  // pixels that take the table's evaluator
    for (int j = 0; j < kBatchPixels; ++j) {
        if (j >= n) {
            rec[j] = _mm_setzero_si128();
        } else if (bytes) {
            // A four-input grid's record covers its last three inputs.
            const uint8_t* px = rows.bytes + ptrdiff_t(j) * rows.inStride;
            const int k0 = kind == BatchKind::Grid4 ? 1 : 0;
            rec[j] = recordOf(*xf.precalcAxes, px[rows.pos[k0]], px[rows.pos[k0 + 1]], px[rows.pos[k0 + 2]]);
        } else if constexpr (kind == BatchKind::Tetrahedral) {
            rec[j] = recordOf(xf.precalc.grid, rows.in[j]);
        } else if constexpr (kind == BatchKind::Grid4) {
            rec[j] = recordOf(xf.precalc.grid, rows.in[j] + 1);
        } else {
            const uint16_t* w = rows.in[j];
            if (isEightBitWord(w[0]) && isEightBitWord(w[1]) && isEightBitWord(w[2])) {
                rec[j] = recordOf(*xf.precalcAxes, w[0] & 0xFFu, w[1] & 0xFFu, w[2] & 0xFFu);
            } else {
                rec[j] = _mm_setzero_si128();
                table |= 1u << j;
            }
        }
    }
    // Fields by pixel: transpose the records and keep words 2..7.
    __m128i t[8];
    for (int k = 0; k < 4; ++k) {
        t[2 * k] = _mm_unpacklo_epi16(rec[2 * k], rec[2 * k + 1]);
        t[2 * k + 1] = _mm_unpackhi_epi16(rec[2 * k], rec[2 * k + 1]);
    }
    const __m128i u1 = _mm_unpackhi_epi32(t[0], t[2]), u2 = _mm_unpacklo_epi32(t[1], t[3]),
                  u3 = _mm_unpackhi_epi32(t[1], t[3]);
    const __m128i u5 = _mm_unpackhi_epi32(t[4], t[6]), u6 = _mm_unpacklo_epi32(t[5], t[7]),
                  u7 = _mm_unpackhi_epi32(t[5], t[7]);
    __m128i fa = _mm_unpacklo_epi64(u1, u5), fb = _mm_unpackhi_epi64(u1, u5), fc = _mm_unpacklo_epi64(u2, u6);
    __m128i sa = _mm_unpackhi_epi64(u2, u6), sb = _mm_unpacklo_epi64(u3, u7), sc = _mm_unpackhi_epi64(u3, u7);
    order(fa, fb, sa, sb);
    order(fb, fc, sb, sc);
    order(fa, fb, sa, sb);
    alignas(16) uint16_t step[3][kBatchPixels];
    const __m128i v2 = _mm_add_epi16(sa, sb);
    _mm_store_si128(reinterpret_cast<__m128i*>(step[0]), sa);
    _mm_store_si128(reinterpret_cast<__m128i*>(step[1]), v2);
    _mm_store_si128(reinterpret_cast<__m128i*>(step[2]), _mm_add_epi16(v2, sc));

    const __m128i ones = _mm_set1_epi16(-1);
    const sWalk walk{_mm_xor_si128(fa, ones), _mm_sub_epi16(fa, fb), _mm_sub_epi16(fb, fc), fc};
    uint32_t base[kBatchPixels];
    for (int j = 0; j < kBatchPixels; ++j)
        base[j] = uint32_t(_mm_cvtsi128_si32(rec[j]));
    __m128i result[4];
    if constexpr (kind == BatchKind::Grid4) {
        // The last three inputs at the first input's cell and at the next
        // one, then linear between the two by the first input's fraction.
        alignas(16) uint16_t frac[kBatchPixels];
        uint32_t far[kBatchPixels];
        for (int j = 0; j < kBatchPixels; ++j) {
            sAxisStep a{0, 0, 0};
            if (j < n)
                a = bytes ? xf.precalcAxes->first[rows.bytes[ptrdiff_t(j) * rows.inStride + rows.pos[0]]]
                          : axisStep(rows.in[j][0], xf.precalc.grid.domain, xf.precalc.grid.stride[3]);
            base[j] += a.offset;
            far[j] = base[j] + a.step;
            frac[j] = uint16_t(a.frac);
        }
        __m128i r0[4], r1[4];
        tetrahedralWalk<N>(grid, gridWords, base, step, walk, r0);
        tetrahedralWalk<N>(grid, gridWords, far, step, walk, r1);
        const __m128i f = _mm_load_si128(reinterpret_cast<const __m128i*>(frac));
        for (int o = 0; o < N; ++o)
            result[o] = lerpWords(r0[o], r1[o], f);
    } else {
        tetrahedralWalk<N>(grid, gridWords, base, step, walk, result);
    }
    if constexpr (N == 3)
        result[3] = _mm_setzero_si128();

    if (rows.pixels8) {
        storePixels8<N>(result, rows.pixels8, n);
        for (int j = 0; j < n; ++j)
            if (table & (1u << j)) {
                uint16_t words[16] = {0};
                xf.precalc.Eval(rows.in[j], words);
                for (int o = 0; o < N; ++o)
                    rows.pixels8[j * N + o] = eightBitOf(words[o]);
            }
        return;
    }
    // Back to four words per pixel.
    const __m128i rg0 = _mm_unpacklo_epi16(result[0], result[1]), rg1 = _mm_unpackhi_epi16(result[0], result[1]);
    const __m128i ba0 = _mm_unpacklo_epi16(result[2], result[3]), ba1 = _mm_unpackhi_epi16(result[2], result[3]);
    const __m128i px[4] = {_mm_unpacklo_epi32(rg0, ba0), _mm_unpackhi_epi32(rg0, ba0), _mm_unpacklo_epi32(rg1, ba1),
                           _mm_unpackhi_epi32(rg1, ba1)};
    for (int j = 0; j < n; ++j) {
        const __m128i two = px[j >> 1];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.out[j]), (j & 1) ? _mm_unpackhi_epi64(two, two) : two);
    }
    for (int j = 0; j < n; ++j)
        if (table & (1u << j))
            xf.precalc.Eval(rows.in[j], rows.out[j]);
}

// Batch after batch; only rows of 8-bit samples in and 8-bit pixels out
// have more than one.
template <int N, BatchKind kind, bool bytes>
__attribute__((target("ssse3"))) void rowsVector(const cXForm& xf, sBatchRows rows, int n)
{
    for (int left = n, m = 0; left > 0; left -= m) {
        m = left < kBatchPixels ? left : kBatchPixels;
        batchVector<N, kind, bytes>(xf, rows, m);
        if (left > m) {
            rows.bytes += ptrdiff_t(m) * rows.inStride;
            rows.pixels8 += m * N;
        }
    }
}

template <int N>
void rowsVector(const cXForm& xf, BatchKind kind, const sBatchRows& rows, int n)
{
    constexpr BatchKind curves = BatchKind::CurvesTetrahedral, direct = BatchKind::Tetrahedral,
                        four = BatchKind::Grid4;
    if (kind == curves)
        rows.bytes ? rowsVector<N, curves, true>(xf, rows, n) : rowsVector<N, curves, false>(xf, rows, n);
    else if (kind == four)
        rows.bytes ? rowsVector<N, four, true>(xf, rows, n) : rowsVector<N, four, false>(xf, rows, n);
    else
        rows.bytes ? rowsVector<N, direct, true>(xf, rows, n) : rowsVector<N, direct, false>(xf, rows, n);
}

}  // namespace

void evalBatch(const cXForm& xf, const sBatchEntry& e, const sBatchRows& rows, int n)
{
    if (!e.vector)
        batchPlain(xf, e, rows, n);
    else if (e.outputs == 3)
        rowsVector<3>(xf, e.kind, rows, n);
    else
        rowsVector<4>(xf, e.kind, rows, n);
}

}  // namespace Detail
}  // namespace CMM
}  // namespace Zelto
