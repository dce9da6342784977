// Vector building blocks of the interpolation kernels on the vocabulary of
// SimdLanes.h: the rounded lerp and product in each precision.
//
// Include only from a kernel source, after every other header and after
// "#pragma GCC target("sse2,ssse3")": everything here is compiled for SSSE3
// and stays private to that source (anonymous namespace), so no baseline
// code can end up linked to an SSSE3 copy of an inline function.
#pragma once

#include "datastorage/ops/SimdLanes.h"

namespace Zelto {
namespace DataStorage {
namespace Interp {
namespace {

using namespace SimdLanes;

// floor((p + 127) / 255) of eight 16-bit sums p <= 65025.
inline __m128i div255Lanes(__m128i p)
{
    return _mm_srli_epi16(_mm_mulhi_epu16(_mm_adds_epu16(p, _mm_set1_epi16(127)), _mm_set1_epi16(short(32897))),
                          7);
}

// The 8-bit lanes are worked as even bytes (low halves of 16-bit lanes) and
// odd bytes (high halves) side by side, without unpacking.
template <class Fn> inline __m128i evenOdd(Fn&& fn, __m128i a, __m128i b, __m128i c, __m128i d)
{
    const __m128i lo = _mm_set1_epi16(0x00FF);
    const __m128i even = fn(_mm_and_si128(a, lo), _mm_and_si128(b, lo), _mm_and_si128(c, lo), _mm_and_si128(d, lo));
    const __m128i odd = fn(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8), _mm_srli_epi16(c, 8), _mm_srli_epi16(d, 8));
    return _mm_or_si128(even, _mm_slli_epi16(odd, 8));
}

// 32-bit sums x*y + z*w of eight 16-bit lane pairs, then divided by 65535
// and packed back to 16 bits in element order.
inline __m128i sumDiv65535(__m128i x, __m128i y, __m128i z, __m128i w)
{
    const __m128i l1 = _mm_mullo_epi16(x, y), h1 = _mm_mulhi_epu16(x, y);
    const __m128i l2 = _mm_mullo_epi16(z, w), h2 = _mm_mulhi_epu16(z, w);
    const __m128i lo = _mm_add_epi32(_mm_unpacklo_epi16(l1, h1), _mm_unpacklo_epi16(l2, h2));
    const __m128i hi = _mm_add_epi32(_mm_unpackhi_epi16(l1, h1), _mm_unpackhi_epi16(l2, h2));
    return low16Pack(roundedDiv65535(lo), roundedDiv65535(hi));
}

// Rounded lerp ((full - t) a + t b) / full, or (1 - t) a + t b in floats.
inline Lanes<kTypeU8> lerp16(const Lanes<kTypeU8>& a, const Lanes<kTypeU8>& b, const Lanes<kTypeU8>& t)
{
    const __m128i tc = _mm_subs_epu8(_mm_set1_epi8(-1), t.v);
    return {evenOdd(
        [](__m128i x, __m128i y, __m128i m, __m128i mc) {
            return div255Lanes(_mm_adds_epu16(_mm_mullo_epi16(x, mc), _mm_mullo_epi16(y, m)));
        },
        a.v, b.v, t.v, tc)};
}
inline Lanes<kTypeU16> lerp16(const Lanes<kTypeU16>& a, const Lanes<kTypeU16>& b, const Lanes<kTypeU16>& t)
{
    const __m128i ones = _mm_set1_epi32(-1);
    Lanes<kTypeU16> r;
    for (int k = 0; k < 2; ++k)
        r.v[k] = sumDiv65535(a.v[k], _mm_xor_si128(t.v[k], ones), b.v[k], t.v[k]);
    return r;
}
inline Lanes<kTypeF32> lerp16(const Lanes<kTypeF32>& a, const Lanes<kTypeF32>& b, const Lanes<kTypeF32>& t)
{
    const __m128 one = _mm_set1_ps(1.0f);
    Lanes<kTypeF32> r;
    for (int k = 0; k < 4; ++k)
    {
        const __m128 u = _mm_sub_ps(one, t.v[k]);
        r.v[k] = _mm_add_ps(_mm_mul_ps(u, a.v[k]), _mm_mul_ps(t.v[k], b.v[k]));
    }
    return r;
}

// Rounded product t * q in a precision.
inline Lanes<kTypeU8> product16(const Lanes<kTypeU8>& t, const Lanes<kTypeU8>& q)
{
    const __m128i zero = _mm_setzero_si128();
    return {evenOdd([](__m128i m, __m128i o, __m128i, __m128i) { return div255Lanes(_mm_mullo_epi16(m, o)); },
                    t.v, q.v, zero, zero)};
}
inline Lanes<kTypeU16> product16(const Lanes<kTypeU16>& t, const Lanes<kTypeU16>& q)
{
    const __m128i zero = _mm_setzero_si128();
    Lanes<kTypeU16> r;
    for (int k = 0; k < 2; ++k)
        r.v[k] = sumDiv65535(t.v[k], q.v[k], zero, zero);
    return r;
}
inline Lanes<kTypeF32> product16(const Lanes<kTypeF32>& t, const Lanes<kTypeF32>& q)
{
    Lanes<kTypeF32> r;
    for (int k = 0; k < 4; ++k)
        r.v[k] = _mm_mul_ps(t.v[k], q.v[k]);
    return r;
}

// Runs body<aligned>() on the path the pointers allow. A body whose aligned
// path stores non-temporally (Streams) is fenced before the tile can change
// hands.
template <bool Streams = false, class Body> inline void onMemoryPath(bool aligned, Body&& body)
{
    if (aligned)
    {
        body(std::true_type());
        if constexpr (Streams)
            _mm_sfence();
    }
    else
        body(std::false_type());
}

// Result store of the interpolation kernels' walk. The aligned path stores
// through the cache: the apply engine keeps a batch of result tiles open and
// ends their accesses with locked instructions, which would each wait for
// streaming stores to drain to memory; ordinary stores measured faster
// through the engine.
constexpr Store kInterpStore = Store::Aligned;

} // namespace

// ---- kernel bodies (instantiated per result type by the kernel sources) --

template <int R, int A, int B, int T>
int maskRowsSimd(const BlockSize* s, void* r, const void* a, const void* b, const void* t)
{
    if (s->height < 1)
        return s->height;
    constexpr int L = commonType<A, B>();
    runKernel<R, kInterpStore>(
        s, r,
        [](const Lanes<A>& x, const Lanes<B>& y, const Lanes<T>& m) {
            return convert<R, L>(lerp16(convert<L, A>(x), convert<L, B>(y), convert<L, T>(m)));
        },
        in<A>(a), in<B>(b), in<T>(t));
    return 0;
}

template <int R, int A, int B, int T>
int maskOpacityRowsSimd(const BlockSize* s, ScalarArg<commonType<A, B, T>()> q, void* r, const void* a,
                        const void* b, const void* t)
{
    if (s->height < 1)
        return s->height;
    constexpr int P = commonType<A, B, T>();
    const Lanes<P> vq = splat<P>(static_cast<ElemT<P>>(q));
    runKernel<R, kInterpStore>(
        s, r,
        [&vq](const Lanes<A>& x, const Lanes<B>& y, const Lanes<T>& m) {
            const Lanes<P> tp = product16(convert<P, T>(m), vq);
            return convert<R, P>(lerp16(convert<P, A>(x), convert<P, B>(y), tp));
        },
        in<A>(a), in<B>(b), in<T>(t));
    return 0;
}

template <int R, int A, int B, int P>
int constantRowsSimd(const BlockSize* s, ScalarArg<P> tP, void* r, const void* a, const void* b)
{
    if (s->height < 1)
        return s->height;
    constexpr int L = commonType<A, B>();
    // The mix value reaches the lerp type once per call.
    const Lanes<L> vt = splat<L>(Ops::convertElem<L, P>(static_cast<ElemT<P>>(tP)));
    runKernel<R, kInterpStore>(
        s, r,
        [&vt](const Lanes<A>& x, const Lanes<B>& y) {
            return convert<R, L>(lerp16(convert<L, A>(x), convert<L, B>(y), vt));
        },
        in<A>(a), in<B>(b));
    return 0;
}

} // namespace Interp
} // namespace DataStorage
} // namespace Zelto
