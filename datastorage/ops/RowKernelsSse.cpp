// Vector row kernels, 16 elements per step with SSE2 and the SSSE3 byte
// shuffle. Only the functions below are compiled for SSSE3 (the rest of the
// build stays at the x86-64 baseline); callers reach them only when
// cpuSimdLevel() reports SSE2 and SSSE3.
#include "datastorage/SimdTarget.h"
#include "datastorage/ops/RowKernels.h"
#include "datastorage/ops/TileFetch.h"

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
ZELTO_SSSE3_BEGIN
#include "datastorage/ops/SimdLanes.h"

namespace Zelto {
namespace DataStorage {
namespace Ops {
namespace {

// Sixteen elements of one type, loaded and stored; aligned blocks stream
// their results past the cache.
using namespace SimdLanes;

// ---- lane building blocks -----------------------------------------------

// mul8 on eight 16-bit lanes holding products p of two bytes:
// ((p + 128) * 257) >> 16, which equals (p * 32897 + 4177919) >> 23 for
// every such product and takes one instruction less.
inline __m128i div255Lanes(__m128i p)
{
    return _mm_mulhi_epu16(_mm_add_epi16(p, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// P8: mul8 of 16 byte pairs, even and odd bytes in separate 16-bit lanes.
inline __m128i prod8(__m128i a, __m128i b)
{
    const __m128i lowByte = _mm_set1_epi16(0x00FF);
    const __m128i even = div255Lanes(_mm_mullo_epi16(_mm_and_si128(a, lowByte), _mm_and_si128(b, lowByte)));
    const __m128i odd = div255Lanes(_mm_mullo_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8)));
    return _mm_or_si128(even, _mm_slli_epi16(odd, 8));
}

// P16: mul16 of eight 16-bit lane pairs, even and odd lanes as 32-bit products.
inline __m128i prod16(__m128i a, __m128i b)
{
    const __m128i lo = _mm_mullo_epi16(a, b);
    const __m128i hi = _mm_mulhi_epu16(a, b);
    const __m128i low16 = _mm_set1_epi32(0x0000FFFF);
    const __m128i even = _mm_or_si128(_mm_and_si128(lo, low16), _mm_slli_epi32(hi, 16));
    const __m128i odd = _mm_or_si128(_mm_srli_epi32(lo, 16), _mm_andnot_si128(low16, hi));
    const __m128i qe = roundedDiv65535(even);
    const __m128i qo = roundedDiv65535(odd);
    return _mm_or_si128(_mm_and_si128(qe, low16), _mm_slli_epi32(qo, 16));
}

// Floats at the unit scale whose rounded values v * 255 are known to lie in
// 0..255: the packs alone give the bytes.
inline Lanes<kTypeU8> unitToBytesInRange(const Lanes<kTypeF32>& x) { return fromScaledInByteRange(scaled(x, 255.0f)); }

// Products in a working precision: P8, P16, or the plain float product.
inline Lanes<kTypeU8> mul(const Lanes<kTypeU8>& a, const Lanes<kTypeU8>& b) { return {prod8(a.v, b.v)}; }
inline Lanes<kTypeU16> mul(const Lanes<kTypeU16>& a, const Lanes<kTypeU16>& b)
{
    return {{prod16(a.v[0], b.v[0]), prod16(a.v[1], b.v[1])}};
}
inline Lanes<kTypeF32> mul(const Lanes<kTypeF32>& a, const Lanes<kTypeF32>& b)
{
    Lanes<kTypeF32> r;
    for (int i = 0; i < 4; ++i)
        r.v[i] = _mm_mul_ps(a.v[i], b.v[i]);
    return r;
}

// Complements: full - x, that is all bits flipped for the integer scales.
inline Lanes<kTypeU8> complement(const Lanes<kTypeU8>& x) { return {_mm_xor_si128(x.v, _mm_set1_epi32(-1))}; }
inline Lanes<kTypeU16> complement(const Lanes<kTypeU16>& x)
{
    const __m128i ones = _mm_set1_epi32(-1);
    return {{_mm_xor_si128(x.v[0], ones), _mm_xor_si128(x.v[1], ones)}};
}
inline Lanes<kTypeF32> complement(const Lanes<kTypeF32>& x)
{
    Lanes<kTypeF32> r;
    for (int i = 0; i < 4; ++i)
        r.v[i] = _mm_sub_ps(_mm_set1_ps(1.0f), x.v[i]);
    return r;
}

// Float union: (a + m) - (a * m), each operation rounded.
inline Lanes<kTypeF32> unite(const Lanes<kTypeF32>& a, const Lanes<kTypeF32>& m)
{
    Lanes<kTypeF32> r;
    for (int i = 0; i < 4; ++i)
        r.v[i] = _mm_sub_ps(_mm_add_ps(a.v[i], m.v[i]), _mm_mul_ps(a.v[i], m.v[i]));
    return r;
}

// The opacity at the mask's scale, rounded to nearest (ties to even) and
// saturated to 0..full, in every lane.
template <int M> inline Lanes<M> broadcastOpacity(float o)
{
    if constexpr (M == kTypeF32)
        return splat<M>(o);
    else
    {
        const Lanes<kTypeF32> q = scaled(splat<kTypeF32>(o), scaleOf<M>());
        return fromScaled<M>(q);
    }
}

// The second factor of a product in precision P: b, or its complement for
// the inverted multiply (a float b is quantised before it is complemented).
template <int P, bool Invert, int B> inline Lanes<P> secondFactor(const Lanes<B>& y)
{
    if constexpr (Invert)
        return complement(convert<P>(y));
    else
        return convert<P>(y);
}

// r = a * b, or a * (1 - b) when Invert.
template <int R, int A, int B, bool Invert>
int productRowsSimdImpl(const BlockSize* s, void* r, const void* a, const void* b)
{
    if (s->height < 1)
        return s->height;
    constexpr int P = workPrecision<A, B>();
    runKernel<R>(
        s, r,
        [](const Lanes<A>& x, const Lanes<B>& y) {
            return convert<R>(mul(convert<P>(x), secondFactor<P, Invert>(y)));
        },
        in<A>(a), in<B>(b));
    return 0;
}

template <int R, int M>
void maskOpacityRowsSimdImpl(const BlockSize* s, void* r, const void* m, float o)
{
    const Lanes<M> op = broadcastOpacity<M>(o);
    runKernel<R>(s, r, [&op](const Lanes<M>& x) { return convert<R>(mul(x, op)); }, in<M>(m));
}

// Integer operands give coverages in 0..1 (255 x K8f and 65535 x K16f are
// 1.0), and so does their float union a + m - a m: the sum is rounded at or
// above the rounded product and the difference stays within a few units in
// the last place of 1, far from 255.5 once scaled. Rounded to bytes it needs
// no masking. The same holds for a mask scaled by an opacity in 0..1; a NaN
// opacity gives NaN lanes, which store 0 with or without the masking.
template <int A, int M> constexpr bool unitOperands() { return A != kTypeF32 && M != kTypeF32; }

template <int R, int A, int M>
void unionRowsSimdImpl(const BlockSize* s, void* r, const void* a, const void* m)
{
    if constexpr (R == kTypeU8 && A == kTypeU8 && M == kTypeU8)
    {
        // For every pair of bytes the float union, scaled and rounded, is
        // a + m - a m / 255 rounded to the nearest integer, that is
        // a + m - mul8(a, m): the exact value never lies within 1/510 of a
        // half, far beyond the float error. Byte arithmetic modulo 256 gives
        // it exactly, since the value lies in 0..255.
        runKernel<R>(
            s, r,
            [](const Lanes<A>& x, const Lanes<M>& y) {
                return Lanes<R>{_mm_sub_epi8(_mm_add_epi8(x.v, y.v), prod8(x.v, y.v))};
            },
            in<A>(a), in<M>(m));
    }
    else if constexpr (R == kTypeU8 && unitOperands<A, M>())
        runKernel<R>(
            s, r,
            [](const Lanes<A>& x, const Lanes<M>& y) {
                return unitToBytesInRange(unite(convert<kTypeF32>(x), convert<kTypeF32>(y)));
            },
            in<A>(a), in<M>(m));
    else
        runKernel<R>(
            s, r,
            [](const Lanes<A>& x, const Lanes<M>& y) {
                return convert<R>(unite(convert<kTypeF32>(x), convert<kTypeF32>(y)));
            },
            in<A>(a), in<M>(m));
}

template <int R, int A, int M>
void unionOpacityRowsSimdImpl(const BlockSize* s, void* r, const void* a, const void* m, float o)
{
    const Lanes<kTypeF32> op = broadcastOpacity<kTypeF32>(o);
    if constexpr (R == kTypeU8 && unitOperands<A, M>())
    {
        if (!(o < 0.0f || o > 1.0f))
        {
            runKernel<R>(
                s, r,
                [&op](const Lanes<A>& x, const Lanes<M>& y) {
                    return unitToBytesInRange(unite(convert<kTypeF32>(x), mul(convert<kTypeF32>(y), op)));
                },
                in<A>(a), in<M>(m));
            return;
        }
    }
    runKernel<R>(
        s, r,
        [&op](const Lanes<A>& x, const Lanes<M>& y) {
            return convert<R>(unite(convert<kTypeF32>(x), mul(convert<kTypeF32>(y), op)));
        },
        in<A>(a), in<M>(m));
}

} // namespace
} // namespace Ops
} // namespace DataStorage
} // namespace Zelto

ZELTO_SSSE3_END

namespace Zelto {
namespace DataStorage {
namespace Ops {

// The exported kernels stay outside the SSSE3 region; each forwards to its
// vector body once per block.
template <int R, int A, int B>
int mulRowsSimd(const BlockSize* s, void* r, const void* a, const void* b)
{
    return productRowsSimdImpl<R, A, B, false>(s, r, a, b);
}
template <int R, int A, int B>
int invMulRowsSimd(const BlockSize* s, void* r, const void* a, const void* b)
{
    return productRowsSimdImpl<R, A, B, true>(s, r, a, b);
}
template <int R, int M>
void maskOpacityRowsSimd(const BlockSize* s, void* r, const void* m, float o)
{
    maskOpacityRowsSimdImpl<R, M>(s, r, m, o);
}
template <int R, int A, int M>
void unionRowsSimd(const BlockSize* s, void* r, const void* a, const void* m)
{
    unionRowsSimdImpl<R, A, M>(s, r, a, m);
}
template <int R, int A, int M>
void unionOpacityRowsSimd(const BlockSize* s, void* r, const void* a, const void* m, float o)
{
    unionOpacityRowsSimdImpl<R, A, M>(s, r, a, m, o);
}

} // namespace Ops
} // namespace DataStorage
} // namespace Zelto

#else // no vector kernels on this processor: the scalar loops stand in.

namespace Zelto {
namespace DataStorage {
namespace Ops {

template <int R, int A, int B>
int mulRowsSimd(const BlockSize* s, void* r, const void* a, const void* b)
{
    mulRowsPlain<R, A, B>(*s, r, a, b);
    return s->height < 1 ? s->height : 0;
}
template <int R, int A, int B>
int invMulRowsSimd(const BlockSize* s, void* r, const void* a, const void* b)
{
    invMulRowsPlain<R, A, B>(*s, r, a, b);
    return s->height < 1 ? s->height : 0;
}
template <int R, int M>
void maskOpacityRowsSimd(const BlockSize* s, void* r, const void* m, float o)
{
    maskOpacityRowsPlain<R, M>(*s, r, m, o);
}
template <int R, int A, int M>
void unionRowsSimd(const BlockSize* s, void* r, const void* a, const void* m)
{
    unionRowsPlain<R, A, M>(*s, r, a, m);
}
template <int R, int A, int M>
void unionOpacityRowsSimd(const BlockSize* s, void* r, const void* a, const void* m, float o)
{
    unionOpacityRowsPlain<R, A, M>(*s, r, a, m, o);
}

} // namespace Ops
} // namespace DataStorage
} // namespace Zelto

#endif

namespace Zelto {
namespace DataStorage {
namespace Ops {

#define ZELTO_OPS_INST3(R, A, B)                                                                   \
    template int mulRowsSimd<R, A, B>(const BlockSize*, void*, const void*, const void*);          \
    template int invMulRowsSimd<R, A, B>(const BlockSize*, void*, const void*, const void*);       \
    template void unionRowsSimd<R, A, B>(const BlockSize*, void*, const void*, const void*);       \
    template void unionOpacityRowsSimd<R, A, B>(const BlockSize*, void*, const void*, const void*, float);
#define ZELTO_OPS_INST2(R, M)                                                                      \
    template void maskOpacityRowsSimd<R, M>(const BlockSize*, void*, const void*, float);

ZELTO_OPS_TYPE_TRIPLES(ZELTO_OPS_INST3)
ZELTO_OPS_TYPE_PAIRS(ZELTO_OPS_INST2)

#undef ZELTO_OPS_INST3
#undef ZELTO_OPS_INST2

} // namespace Ops
} // namespace DataStorage
} // namespace Zelto
