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

template <int R, int X1, int X2, bool Al, Store St>
void compositeRows(const BlockSize* s, int32_t step, ElemT<R>* r, const ElemT<X1>* x1, const ElemT<X1>* a1,
                   const ElemT<X2>* x2, float as)
{
    const __m128 vas = _mm_set1_ps(as);
    const __m128 vom = _mm_set1_ps(1.0f - as);
    const __m128 zero = _mm_setzero_ps();
    // Full scale of an integer result; a float result is limited at 1.0.
    const __m128 full = _mm_set1_ps(R == kTypeU8 ? 255.0f : R == kTypeU16 ? 65535.0f : 1.0f);
    const int32_t height = s->height;
    for (int32_t y = 0; y < height; ++y)
    {
        for (int32_t i = 0; i < s->width; i += step)
        {
            const Lanes<X1> alpha = load16<Al, X1>(a1 + i);
            __m128 ao[4];
            for (int k = 0; k < 4; ++k)
            {
                const __m128 af = quarterToFloat<X1>(alpha, k);
                ao[k] = _mm_sub_ps(_mm_add_ps(vas, af), _mm_mul_ps(vas, af));
            }
            // One bit per lane: the four quarters' ao == 0 packed down to bytes.
            const __m128i zlo = _mm_packs_epi32(_mm_castps_si128(_mm_cmpeq_ps(ao[0], zero)),
                                                _mm_castps_si128(_mm_cmpeq_ps(ao[1], zero)));
            const __m128i zhi = _mm_packs_epi32(_mm_castps_si128(_mm_cmpeq_ps(ao[2], zero)),
                                                _mm_castps_si128(_mm_cmpeq_ps(ao[3], zero)));
            const int zeroBits = _mm_movemask_epi8(_mm_packs_epi16(zlo, zhi));
            const Lanes<X1> c1 = load16<Al, X1>(x1 + i);
            if (zeroBits == 0xFFFF)
            {
                store16<St, R>(r + i, convert16<R, X1>(c1));
                continue;
            }
            const Lanes<X2> c2 = load16<Al, X2>(x2 + i);
            Lanes<kTypeF32> q;
            for (int k = 0; k < 4; ++k)
            {
                const __m128 backdrop = _mm_mul_ps(quarterToFloat<X1>(alpha, k), quarterToFloat<X1>(c1, k));
                const __m128 num = _mm_add_ps(_mm_mul_ps(backdrop, vom), _mm_mul_ps(quarterToFloat<X2>(c2, k), vas));
                // Lanes whose numerator reaches ao (or is unordered) take the full value.
                const __m128 below = _mm_cmplt_ps(num, ao[k]);
                __m128 v = _mm_div_ps(num, ao[k]);
                if constexpr (R != kTypeF32)
                    v = _mm_mul_ps(v, full);
                q.v[k] = pick(below, v, full);
            }
            Lanes<R> out;
            if constexpr (R == kTypeF32)
                out = q;
            else if constexpr (R == kTypeU8)
                out = roundedToU8(q);
            else
                out = roundedToU16(q);
            if (zeroBits)
                out = select<R>(laneMask<R>(ao, zero, zlo, zhi), convert16<R, X1>(c1), out);
            store16<St, R>(r + i, out);
        }
        r += kTileSide;
        x1 += kTileSide;
        a1 += kTileSide;
        x2 += kTileSide;
    }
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
    onMemoryPath(allAligned16(r, x1, a1, x2, mask), [&](auto isAligned) {
        if constexpr (decltype(isAligned)::value)
            compositeRows<R, X1, X2, true, aligned>(s, step, rr, c1, al, c2, as);
        else
            compositeRows<R, X1, X2, false, Store::Plain>(s, step, rr, c1, al, c2, as);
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
