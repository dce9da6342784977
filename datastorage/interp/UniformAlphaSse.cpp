// Uniform-alpha compositing kernels (see UniformAlpha.h). Only this source is
// compiled for SSSE3; callers reach it after cpuSimdLevel().
#include "datastorage/interp/InterpRows.h"
#include "datastorage/interp/UniformAlpha.h"

#if defined(__x86_64__) || defined(__i386__)
#pragma GCC push_options
#pragma GCC target("sse2,ssse3")
#include "datastorage/interp/InterpSimd.h"

namespace Zelto {
namespace DataStorage {
namespace Interp {

namespace {

// Lanes with ao == 0 in the element layout of R; lo and hi hold them packed
// to 16-bit lanes.
template <int R> inline Lanes<R> laneMask(const __m128* ao, __m128 zero, __m128i lo, __m128i hi)
{
    if constexpr (R == kTypeU8)
        return {_mm_packs_epi16(lo, hi)};
    else if constexpr (R == kTypeU16)
        return {{lo, hi}};
    else
        return {{_mm_cmpeq_ps(ao[0], zero), _mm_cmpeq_ps(ao[1], zero), _mm_cmpeq_ps(ao[2], zero),
                 _mm_cmpeq_ps(ao[3], zero)}};
}

inline __m128i pick(__m128i m, __m128i yes, __m128i no) { return _mm_or_si128(_mm_and_si128(m, yes), _mm_andnot_si128(m, no)); }
inline __m128 pick(__m128 m, __m128 yes, __m128 no) { return _mm_or_ps(_mm_and_ps(m, yes), _mm_andnot_ps(m, no)); }

template <int R> inline Lanes<R> select(const Lanes<R>& m, const Lanes<R>& yes, const Lanes<R>& no)
{
    Lanes<R> r;
    if constexpr (R == kTypeU8)
        r.v = pick(m.v, yes.v, no.v);
    else
        for (size_t k = 0; k < sizeof(r.v) / sizeof(r.v[0]); ++k)
            r.v[k] = pick(m.v[k], yes.v[k], no.v[k]);
    return r;
}

// Quarter k as floats: lanes 4k .. 4k + 3, or in the strided order of a
// group of bytes (SimdLanes.h).
template <bool Strided, int X> inline __m128 quarterIn(const Lanes<X>& x, int k)
{
    if constexpr (Strided)
        return stridedByteQuarter(x.v, k);
    else
        return quarter<X>(x, k);
}

// What a call knows about its lanes from as and the element types alone.
// Limit: no ao is negative (integer backdrop alpha, as not negative), so
// "the full value where num is not below ao" is min(num / ao, 1) times the
// full value: num < ao gives a quotient of at most 1, num >= ao > 0 one of at
// least 1, and a NaN takes 1 either way. NoZero: in addition as lies in
// [2^-64, 1], so (as + a1f) > as * a1f and ao is above zero in every lane;
// an integer source colour then keeps num and the quotient in 0..1.
enum class CallRange { General, Limit, NoZero };

template <int R, int X1, int X2, bool Al, Store St, CallRange K>
void compositeRows(const BlockSize* s, int32_t step, ElemT<R>* r, const ElemT<X1>* x1, const ElemT<X1>* a1,
                   const ElemT<X2>* x2, float as)
{
    const __m128 vas = _mm_set1_ps(as);
    const __m128 vom = _mm_set1_ps(1.0f - as);
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    // Full scale of an integer result; a float result is limited at 1.0.
    const __m128 full = _mm_set1_ps(R == kTypeU8 ? 255.0f : R == kTypeU16 ? 65535.0f : 1.0f);
    // Rounded values already in 0..255 need no masking before the byte pack.
    constexpr bool inByteRange = K == CallRange::NoZero && X2 != kTypeF32;
    const int32_t height = s->height;
    for (int32_t y = 0; y < height; ++y)
    {
        for (int32_t i = 0; i < s->width; i += step)
        {
            const Lanes<X1> alpha = load16<Al, X1>(a1 + i);
            const Lanes<X1> c1 = load16<Al, X1>(x1 + i);
            if constexpr (K == CallRange::NoZero && R == kTypeU8 && inByteRange)
            {
                // Every lane divides: each quarter runs start to end, which
                // keeps fewer values alive at once. With bytes only, the
                // quarters take the strided lane order.
                constexpr bool strided = X1 == kTypeU8 && X2 == kTypeU8;
                const Lanes<X2> c2 = load16<Al, X2>(x2 + i);
                Lanes<kTypeF32> q;
                for (int k = 0; k < 4; ++k)
                {
                    const __m128 af = quarterIn<strided>(alpha, k);
                    const __m128 ao = _mm_sub_ps(_mm_add_ps(vas, af), _mm_mul_ps(vas, af));
                    const __m128 backdrop = _mm_mul_ps(af, quarterIn<strided>(c1, k));
                    const __m128 num =
                        _mm_add_ps(_mm_mul_ps(backdrop, vom), _mm_mul_ps(quarterIn<strided>(c2, k), vas));
                    q.v[k] = _mm_mul_ps(_mm_div_ps(num, ao), full);
                }
                Lanes<R> out = fromScaledInByteRange(q);
                if constexpr (strided)
                    out.v = unstrideBytes(out.v);
                store16<St, R>(r + i, out);
                continue;
            }
            __m128 af[4], ao[4];
            for (int k = 0; k < 4; ++k)
            {
                af[k] = quarter<X1>(alpha, k);
                ao[k] = _mm_sub_ps(_mm_add_ps(vas, af[k]), _mm_mul_ps(vas, af[k]));
            }
            // One bit per lane: the four quarters' ao == 0 packed down to bytes.
            __m128i zlo = _mm_setzero_si128(), zhi = _mm_setzero_si128();
            int zeroBits = 0;
            if constexpr (K != CallRange::NoZero)
            {
                zlo = _mm_packs_epi32(_mm_castps_si128(_mm_cmpeq_ps(ao[0], zero)),
                                      _mm_castps_si128(_mm_cmpeq_ps(ao[1], zero)));
                zhi = _mm_packs_epi32(_mm_castps_si128(_mm_cmpeq_ps(ao[2], zero)),
                                      _mm_castps_si128(_mm_cmpeq_ps(ao[3], zero)));
                zeroBits = _mm_movemask_epi8(_mm_packs_epi16(zlo, zhi));
                if (zeroBits == 0xFFFF)
                {
                    store16<St, R>(r + i, convert<R, X1>(c1));
                    continue;
                }
            }
            const Lanes<X2> c2 = load16<Al, X2>(x2 + i);
            Lanes<kTypeF32> q;
            for (int k = 0; k < 4; ++k)
            {
                const __m128 backdrop = _mm_mul_ps(af[k], quarter<X1>(c1, k));
                const __m128 num = _mm_add_ps(_mm_mul_ps(backdrop, vom), _mm_mul_ps(quarter<X2>(c2, k), vas));
                __m128 v;
                if constexpr (K == CallRange::General)
                {
                    // Lanes whose numerator reaches ao (or is unordered) take the full value.
                    const __m128 below = _mm_cmplt_ps(num, ao[k]);
                    v = _mm_div_ps(num, ao[k]);
                    if constexpr (R != kTypeF32)
                        v = _mm_mul_ps(v, full);
                    v = pick(below, v, full);
                }
                else if constexpr (R == kTypeU8 && inByteRange)
                {
                    // ao is at least half of as + a1f and num at most that
                    // sum, so num / ao stays below 2 and its rounded scaled
                    // value below 511: the unsigned byte pack limits it at 255
                    // as min(num / ao, 1) would.
                    v = _mm_mul_ps(_mm_div_ps(num, ao[k]), full);
                }
                else
                {
                    v = _mm_min_ps(_mm_div_ps(num, ao[k]), one);
                    if constexpr (R != kTypeF32)
                        v = _mm_mul_ps(v, full);
                }
                q.v[k] = v;
            }
            Lanes<R> out;
            if constexpr (R == kTypeF32)
                out = q;
            else if constexpr (R == kTypeU8)
                out = inByteRange ? fromScaledInByteRange(q) : fromScaled<kTypeU8>(q);
            else
                out = fromScaled<kTypeU16>(q);
            if (K != CallRange::NoZero && zeroBits)
                out = select<R>(laneMask<R>(ao, zero, zlo, zhi), convert<R, X1>(c1), out);
            store16<St, R>(r + i, out);
        }
        r += kTileSide;
        x1 += kTileSide;
        a1 += kTileSide;
        x2 += kTileSide;
    }
}

template <int R, int X1, int X2, bool Al, Store St>
void compositeRowsFor(const BlockSize* s, int32_t step, ElemT<R>* r, const ElemT<X1>* x1, const ElemT<X1>* a1,
                      const ElemT<X2>* x2, float as)
{
    // An integer backdrop alpha lies in 0..1 (255 x c8 and 65535 x c16 are 1.0).
    if constexpr (X1 != kTypeF32)
    {
        if (as >= 0x1p-64f && as <= 1.0f)
            return compositeRows<R, X1, X2, Al, St, CallRange::NoZero>(s, step, r, x1, a1, x2, as);
        if (!(as < 0.0f))
            return compositeRows<R, X1, X2, Al, St, CallRange::Limit>(s, step, r, x1, a1, x2, as);
    }
    compositeRows<R, X1, X2, Al, St, CallRange::General>(s, step, r, x1, a1, x2, as);
}

} // namespace

template <int R, int X1, int X2>
int uniformAlphaRowsSimd(const BlockSize* s, int32_t step, void* r, const void* x1, const void* a1, const void* x2,
                         const void* mask, float as)
{
    if (s->height < 1)
        return s->height;
    auto* rr = static_cast<ElemT<R>*>(r);
    auto* c1 = static_cast<const ElemT<X1>*>(x1);
    auto* al = static_cast<const ElemT<X1>*>(a1);
    auto* c2 = static_cast<const ElemT<X2>*>(x2);
    // Streaming stores for the 16-bit results of 8-bit and float backdrops,
    // ordinary aligned stores otherwise.
    constexpr Store aligned = (R == kTypeU16 && X1 != kTypeU16) ? Store::Streaming : Store::Aligned;
    onMemoryPath<aligned == Store::Streaming>(allAligned16(r, x1, a1, x2, mask), [&](auto isAligned) {
        if constexpr (decltype(isAligned)::value)
            compositeRowsFor<R, X1, X2, true, aligned>(s, step, rr, c1, al, c2, as);
        else
            compositeRowsFor<R, X1, X2, false, Store::Plain>(s, step, rr, c1, al, c2, as);
    });
    return 0;
}

#define ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, X1, X2)                                                 \
    template int uniformAlphaRowsSimd<R, X1, X2>(const BlockSize*, int32_t, void*, const void*, const void*, \
                                                 const void*, const void*, float);
#define ZELTO_UNIFORM_ALPHA_R(R)                                                                   \
    ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -1, -1) ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -1, -2)          \
    ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -1, -3) ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -2, -1)          \
    ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -2, -2) ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -2, -3)          \
    ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -3, -1) ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -3, -2)          \
    ZELTO_UNIFORM_ALPHA_INSTANTIATE(R, -3, -3)

ZELTO_UNIFORM_ALPHA_R(-1)
ZELTO_UNIFORM_ALPHA_R(-2)
ZELTO_UNIFORM_ALPHA_R(-3)

} // namespace Interp
} // namespace DataStorage
} // namespace Zelto

#pragma GCC pop_options
#endif
