// Vector body of the normal over-composite kernels (see NormalRows.h).
//
// Include only from a kernel source, after every other header and after
// "#pragma GCC target("sse2,ssse3")": the helpers are compiled for SSSE3 and
// stay private to that source (anonymous namespace), so no baseline code can
// end up linked to an SSSE3 copy of an inline function.
//
// A group of 16 elements is worked as four vectors of four floats, lane k
// being element k. Integers load as value * (1/255 or 1/65535 in single
// precision); results convert by rounding to nearest, ties to even,
// saturated to 0..full. Lanes whose coverage is zero take the backdrop
// carried into the result type.
#pragma once

#include "datastorage/ops/SimdLanes.h"

#include <emmintrin.h>
#include <tmmintrin.h>

#include <type_traits>

namespace Zelto {
namespace DataStorage {
namespace Normal {
namespace {

// Sixteen stored elements of one type: one register of u8, two of u16, four
// of float (kept as integer registers so one merge serves all three).
template <int T> constexpr int regsOf() { return T == kTypeU8 ? 1 : T == kTypeU16 ? 2 : 4; }
template <int T> struct Raw
{
    __m128i v[regsOf<T>()];
};
struct Quad
{
    __m128 v[4];
};

template <bool Al, int T> inline Raw<T> loadRaw(const ElemT<T>* p)
{
    Raw<T> r;
    const __m128i* q = reinterpret_cast<const __m128i*>(p);
    for (int i = 0; i < regsOf<T>(); ++i)
        r.v[i] = Al ? _mm_load_si128(q + i) : _mm_loadu_si128(q + i);
    return r;
}

// Values already at R's scale to stored elements (integers saturate to
// 0..full). inByteRange: every value rounds into 0..255, so the packs alone
// give 8-bit results.
template <int R, bool inByteRange = false> inline Raw<R> toStored(const Quad& v)
{
    Raw<R> r;
    if constexpr (R == kTypeF32)
    {
        for (int i = 0; i < 4; ++i)
            r.v[i] = _mm_castps_si128(v.v[i]);
    }
    else if constexpr (R == kTypeU8 && inByteRange)
        r.v[0] = SimdLanes::scaledToBytesInRange(v.v);
    else if constexpr (R == kTypeU8)
        r.v[0] = SimdLanes::scaledToBytes(v.v);
    else
        SimdLanes::scaledToWords(v.v, r.v);
    return r;
}

using SimdLanes::scaleOf;

// The backdrop colour carried into the result type for zero-coverage lanes.
template <int R, int X1> inline Raw<R> carry(const Raw<X1>& x, const Quad& xf)
{
    if constexpr (R == X1)
        return x;
    else if constexpr (R == kTypeF32)
    {
        Raw<R> r;
        for (int i = 0; i < 4; ++i)
            r.v[i] = _mm_castps_si128(xf.v[i]);
        return r;
    }
    else if constexpr (X1 == kTypeF32)
    {
        const __m128 sc = _mm_set1_ps(scaleOf<R>());
        Quad s;
        for (int i = 0; i < 4; ++i)
            s.v[i] = _mm_mul_ps(xf.v[i], sc);
        return toStored<R>(s);
    }
    else if constexpr (R == kTypeU16)
    {
        Raw<R> r;
        SimdLanes::bytesToWords(x.v[0], r.v);
        return r;
    }
    else
        return Raw<R>{{SimdLanes::wordsToBytes(x.v)}};
}

using SimdLanes::Store;

template <Store P, int R> inline void storeRaw(ElemT<R>* p, const Raw<R>& x)
{
    __m128i* q = reinterpret_cast<__m128i*>(p);
    for (int i = 0; i < regsOf<R>(); ++i)
        SimdLanes::putI<P>(q + i, x.v[i]);
}

// Vector k (elements 4k..4k+3) of a loaded group as floats.
template <int T> inline __m128 laneOf(const Raw<T>& x, int k)
{
    if constexpr (T == kTypeU8)
        return SimdLanes::byteQuarter(x.v[0], k);
    else if constexpr (T == kTypeU16)
        return SimdLanes::wordQuarter(x.v, k);
    else
        return _mm_castsi128_ps(x.v[k]);
}

template <int T> inline Quad quadOf(const Raw<T>& x)
{
    return Quad{{laneOf<T>(x, 0), laneOf<T>(x, 1), laneOf<T>(x, 2), laneOf<T>(x, 3)}};
}

// 0xFF in byte k where element k of an integer group is 0.
template <int T> inline __m128i zeroBytes(const Raw<T>& x)
{
    static_assert(T != kTypeF32, "integer elements only");
    const __m128i zero = _mm_setzero_si128();
    if constexpr (T == kTypeU8)
        return _mm_cmpeq_epi8(x.v[0], zero);
    else
        return _mm_packs_epi16(_mm_cmpeq_epi16(x.v[0], zero), _mm_cmpeq_epi16(x.v[1], zero));
}

// What a call knows about its lanes before it starts.
// General: nothing; the full value goes where the numerator is not below
// the coverage, by comparison.
// Limit: no coverage is negative, so that rule is min(n / c, 1) (n >= c > 0
// gives a quotient of at least 1, n < c one of at most 1, NaN takes 1).
// Unit: an integer backdrop alpha and, in every lane, a source alpha that is
// 0 or lies in [2^-64, 1] and is 0 exactly where the integer mask element
// is. Then the coverage
// (a + s) - a s is 0 exactly where both alphas are (otherwise the rounded sum
// lies above the rounded product), and with integer colours the numerator and
// the quotient stay in 0..1.
enum class Range { General, Limit, Unit };

// Merge masks of a result group from the 16 zero-coverage bits.
template <int R> inline Raw<R> masksOf(int zeroLanes)
{
    const __m128i z = _mm_set1_epi16(short(zeroLanes));
    const __m128i b0 = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
    const __m128i b1 = _mm_setr_epi16(256, 512, 1024, 2048, 4096, 8192, 16384, short(32768));
    const __m128i w0 = _mm_cmpeq_epi16(_mm_and_si128(z, b0), b0);
    const __m128i w1 = _mm_cmpeq_epi16(_mm_and_si128(z, b1), b1);
    Raw<R> m;
    if constexpr (R == kTypeU8)
        m.v[0] = _mm_packs_epi16(w0, w1);
    else if constexpr (R == kTypeU16)
    {
        m.v[0] = w0;
        m.v[1] = w1;
    }
    else
    {
        m.v[0] = _mm_unpacklo_epi16(w0, w0);
        m.v[1] = _mm_unpackhi_epi16(w0, w0);
        m.v[2] = _mm_unpacklo_epi16(w1, w1);
        m.v[3] = _mm_unpackhi_epi16(w1, w1);
    }
    return m;
}

// One group of 16 elements, under what the call knows (G).
template <int R, int X1, int X2, int M, AlphaForm F, bool Al, Store P, Range G>
__attribute__((always_inline)) inline void compositeGroup(ElemT<R>* r, const ElemT<X1>* x1, const ElemT<X1>* a1,
                                                          const ElemT<X2>* x2, const ElemT<M>* m, __m128 alpha)
{
    const Raw<X1> ar = loadRaw<Al, X1>(a1);
    const Raw<M> mr = loadRaw<Al, M>(m);
    auto alphaOf = [&](int k) {
        if constexpr (F == AlphaForm::MaskOpacity)
            return _mm_mul_ps(laneOf<M>(mr, k), alpha);
        else
            return laneOf<M>(mr, k);
    };
    __m128 c[4];
    for (int k = 0; k < 4; ++k)
    {
        const __m128 a = laneOf<X1>(ar, k), s = alphaOf(k);
        c[k] = _mm_sub_ps(_mm_add_ps(a, s), _mm_mul_ps(a, s));
    }
    int zeroLanes;
    if constexpr (G == Range::Unit)
        zeroLanes = _mm_movemask_epi8(_mm_and_si128(zeroBytes<X1>(ar), zeroBytes<M>(mr)));
    else
    {
        // Lane masks narrowed with signed saturation to one byte per element.
        const __m128 zero = _mm_setzero_ps();
        zeroLanes = _mm_movemask_epi8(_mm_packs_epi16(
            _mm_packs_epi32(_mm_castps_si128(_mm_cmpeq_ps(c[0], zero)), _mm_castps_si128(_mm_cmpeq_ps(c[1], zero))),
            _mm_packs_epi32(_mm_castps_si128(_mm_cmpeq_ps(c[2], zero)), _mm_castps_si128(_mm_cmpeq_ps(c[3], zero)))));
    }
    const Raw<X1> bx = loadRaw<Al, X1>(x1);
    if (zeroLanes == 0xFFFF)
    {
        storeRaw<P, R>(r, carry<R, X1>(bx, quadOf<X1>(bx)));
        return;
    }
    const Raw<X2> sx = loadRaw<Al, X2>(x2);
    const __m128 one = _mm_set1_ps(1.0f);
    // 8-bit results of unit operands: with both alphas in 0..1 the coverage
    // is at least half their sum and the numerator at most that sum, so the
    // quotient stays below 2 and its rounded scaled value below 511; the
    // unsigned byte pack then limits it at 255 as min(q, 1) would. Zero
    // coverage lanes (0 / 0) are replaced by the backdrop below.
    constexpr bool byteSaturates = G == Range::Unit && R == kTypeU8 && X2 != kTypeF32;
    const __m128 sc = _mm_set1_ps(scaleOf<R>());
    Quad v;
    for (int k = 0; k < 4; ++k)
    {
        const __m128 a = laneOf<X1>(ar, k), s = alphaOf(k);
        const __m128 n = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(a, laneOf<X1>(bx, k)), _mm_sub_ps(one, s)),
                                    _mm_mul_ps(laneOf<X2>(sx, k), s));
        __m128 q;
        if constexpr (byteSaturates)
            q = _mm_div_ps(n, c[k]);
        else if constexpr (G != Range::General)
            q = _mm_min_ps(_mm_div_ps(n, c[k]), one);
        else
        {
            const __m128 lt = _mm_cmplt_ps(n, c[k]);
            if (_mm_movemask_ps(lt) == 0)
            {
                v.v[k] = sc;
                continue;
            }
            q = _mm_or_ps(_mm_and_ps(lt, _mm_div_ps(n, c[k])), _mm_andnot_ps(lt, one));
        }
        v.v[k] = R == kTypeF32 ? q : _mm_mul_ps(q, sc);
    }
    Raw<R> out = toStored<R, G == Range::Unit && X2 != kTypeF32>(v);
    if (zeroLanes != 0)
    {
        const Raw<R> keep = carry<R, X1>(bx, quadOf<X1>(bx));
        const Raw<R> mask = masksOf<R>(zeroLanes);
        for (int i = 0; i < regsOf<R>(); ++i)
            out.v[i] = _mm_or_si128(_mm_and_si128(mask.v[i], keep.v[i]), _mm_andnot_si128(mask.v[i], out.v[i]));
    }
    storeRaw<P, R>(r, out);
}

// Two groups of a call that knows its lanes' range (Unit), worked side by
// side: each group's values are those of compositeGroup, but the two
// independent chains of conversions and products give the processor more to
// overlap than one group does. A pair in which a whole group has zero
// coverage takes compositeGroup for both.
template <int R, int X1, int X2, int M, AlphaForm F, bool Al, Store P>
__attribute__((always_inline)) inline void compositePair(int64_t step, ElemT<R>* r, const ElemT<X1>* x1,
                                                         const ElemT<X1>* a1, const ElemT<X2>* x2,
                                                         const ElemT<M>* m, __m128 alpha)
{
    Raw<X1> ar[2], bx[2];
    Raw<M> mr[2];
    Raw<X2> sx[2];
    int zeroLanes[2];
    for (int g = 0; g < 2; ++g)
    {
        ar[g] = loadRaw<Al, X1>(a1 + g * step);
        mr[g] = loadRaw<Al, M>(m + g * step);
        zeroLanes[g] = _mm_movemask_epi8(_mm_and_si128(zeroBytes<X1>(ar[g]), zeroBytes<M>(mr[g])));
    }
    if (zeroLanes[0] == 0xFFFF || zeroLanes[1] == 0xFFFF)
    {
        for (int g = 0; g < 2; ++g)
            compositeGroup<R, X1, X2, M, F, Al, P, Range::Unit>(r + g * step, x1 + g * step, a1 + g * step,
                                                                 x2 + g * step, m + g * step, alpha);
        return;
    }
    for (int g = 0; g < 2; ++g)
    {
        bx[g] = loadRaw<Al, X1>(x1 + g * step);
        sx[g] = loadRaw<Al, X2>(x2 + g * step);
    }
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 sc = _mm_set1_ps(scaleOf<R>());
    constexpr bool byteSaturates = R == kTypeU8 && X2 != kTypeF32;
    Quad v[2];
    for (int k = 0; k < 4; ++k)
        for (int g = 0; g < 2; ++g)
        {
            const __m128 a = laneOf<X1>(ar[g], k);
            const __m128 s =
                F == AlphaForm::MaskOpacity ? _mm_mul_ps(laneOf<M>(mr[g], k), alpha) : laneOf<M>(mr[g], k);
            const __m128 c = _mm_sub_ps(_mm_add_ps(a, s), _mm_mul_ps(a, s));
            const __m128 n = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(a, laneOf<X1>(bx[g], k)), _mm_sub_ps(one, s)),
                                        _mm_mul_ps(laneOf<X2>(sx[g], k), s));
            const __m128 q = byteSaturates ? _mm_div_ps(n, c) : _mm_min_ps(_mm_div_ps(n, c), one);
            v[g].v[k] = R == kTypeF32 ? q : _mm_mul_ps(q, sc);
        }
    for (int g = 0; g < 2; ++g)
    {
        Raw<R> out = toStored<R, X2 != kTypeF32>(v[g]);
        if (zeroLanes[g] != 0)
        {
            const Raw<R> keep = carry<R, X1>(bx[g], quadOf<X1>(bx[g]));
            const Raw<R> mask = masksOf<R>(zeroLanes[g]);
            for (int i = 0; i < regsOf<R>(); ++i)
                out.v[i] = _mm_or_si128(_mm_and_si128(mask.v[i], keep.v[i]), _mm_andnot_si128(mask.v[i], out.v[i]));
        }
        storeRaw<P, R>(r + g * step, out);
    }
}

template <int R, int X1, int X2, int M, AlphaForm F, bool Al, Store P, Range G>
inline void compositeRows(const BlockSize& s, int32_t step, ElemT<R>* r, const ElemT<X1>* x1, const ElemT<X1>* a1,
                          const ElemT<X2>* x2, const ElemT<M>* m, __m128 alpha)
{
    const int64_t width = s.width;
    constexpr bool pairs = G == Range::Unit;
    for (int32_t y = 0; y < s.height; ++y)
    {
        int64_t i = 0;
        if constexpr (pairs)
            for (; i + step < width; i += 2 * int64_t(step))
                compositePair<R, X1, X2, M, F, Al, P>(step, r + i, x1 + i, a1 + i, x2 + i, m + i, alpha);
        for (; i < width; i += step)
            compositeGroup<R, X1, X2, M, F, Al, P, G>(r + i, x1 + i, a1 + i, x2 + i, m + i, alpha);
        r += kTileSide;
        x1 += kTileSide;
        a1 += kTileSide;
        x2 += kTileSide;
        m += kTileSide;
    }
}

// Coverage cannot be negative with a backdrop alpha in 0..1 and a source
// alpha that is not negative (integer masks, no negative factor): only such
// members can know more than nothing.
template <int X1, int M> constexpr bool unitAlphas() { return X1 != kTypeF32 && M != kTypeF32; }

template <int R, int X1, int X2, int M, AlphaForm F, bool Al, Store P>
inline void compositeWalk(const BlockSize& s, int32_t step, ElemT<R>* r, const ElemT<X1>* x1, const ElemT<X1>* a1,
                          const ElemT<X2>* x2, const ElemT<M>* m, __m128 alpha, Range range)
{
    if constexpr (unitAlphas<X1, M>())
    {
        if (range == Range::Unit)
            return compositeRows<R, X1, X2, M, F, Al, P, Range::Unit>(s, step, r, x1, a1, x2, m, alpha);
        if (range == Range::Limit)
            return compositeRows<R, X1, X2, M, F, Al, P, Range::Limit>(s, step, r, x1, a1, x2, m, alpha);
    }
    compositeRows<R, X1, X2, M, F, Al, P, Range::General>(s, step, r, x1, a1, x2, m, alpha);
}

// The range a call can rely on (see Range). A non-zero integer mask element
// is at least c16 (above 2^-17) as a float, so an opacity in [2^-40, 1] keeps
// every non-zero source alpha within [2^-64, 1].
template <int X1, int M, AlphaForm F> inline Range rangeOf(float alpha)
{
    if (!unitAlphas<X1, M>() || (F != AlphaForm::Mask && alpha < 0.0f))
        return Range::General;
    const bool unit = F == AlphaForm::Mask || (alpha >= 0x1p-40f && alpha <= 1.0f);
    return unit ? Range::Unit : Range::Limit;
}

} // namespace

template <int R, int X1, int X2, int M, AlphaForm F>
void compositeRowsSimd(const BlockSize* s, int32_t step, void* r, const void* x1, const void* a1, const void* x2,
                       const void* m, float alpha)
{
    if (s->height < 1)
        return;
    const __m128 va = _mm_set1_ps(alpha);
    const Range range = rangeOf<X1, M, F>(alpha);
    auto* rr = static_cast<ElemT<R>*>(r);
    auto* bx = static_cast<const ElemT<X1>*>(x1);
    auto* ba = static_cast<const ElemT<X1>*>(a1);
    auto* sx = static_cast<const ElemT<X2>*>(x2);
    auto* sm = static_cast<const ElemT<M>*>(m);
    const bool aligned = SimdLanes::allAligned16(r, x1, a1, x2, m);
    if (!aligned)
    {
        compositeWalk<R, X1, X2, M, F, false, Store::Plain>(*s, step, rr, bx, ba, sx, sm, va, range);
        return;
    }
    if constexpr (R == kTypeU16 && X1 != kTypeU16)
    {
        // Streaming stores are weakly ordered: fence them so the finished
        // block is visible to whichever thread takes the tile next.
        compositeWalk<R, X1, X2, M, F, true, Store::Streaming>(*s, step, rr, bx, ba, sx, sm, va, range);
        _mm_sfence();
    }
    else
        compositeWalk<R, X1, X2, M, F, true, Store::Aligned>(*s, step, rr, bx, ba, sx, sm, va, range);
}

} // namespace Normal
} // namespace DataStorage
} // namespace Zelto
