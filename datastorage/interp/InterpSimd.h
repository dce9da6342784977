// Vector building blocks of the interpolation kernels: sixteen elements of
// one type per value, conversions between the three scales with the
// kernels' rounding (nearest, ties to even, low bits kept), the rounded
// lerp and product in each precision, and the row walk.
//
// Include only from a kernel source, after every other header and after
// ZELTO_SSSE3_BEGIN (datastorage/SimdTarget.h): everything here is compiled for SSSE3
// and stays private to that source (anonymous namespace), so no baseline
// code can end up linked to an SSSE3 copy of an inline function.
#pragma once

#include "datastorage/ops/SimdLanes.h"

namespace Zelto {
namespace DataStorage {
namespace Interp {
namespace {

using namespace SimdLanes;

template <int T> inline Lanes<T> splat(ElemT<T> v)
{
    Lanes<T> r;
    if constexpr (T == kTypeU8)
        r.v = _mm_set1_epi8(static_cast<char>(v));
    else if constexpr (T == kTypeU16)
        r.v[0] = r.v[1] = _mm_set1_epi16(static_cast<short>(v));
    else
        r.v[0] = r.v[1] = r.v[2] = r.v[3] = _mm_set1_ps(v);
    return r;
}

// Rounded (nearest, ties to even) 32-bit integers to bytes: saturated to the
// signed 16-bit range, then the low byte of each.
inline __m128i intsToBytes(const __m128i* i32)
{
    const __m128i lowByte = _mm_set1_epi16(0x00FF);
    const __m128i s0 = _mm_packs_epi32(i32[0], i32[1]);
    const __m128i s1 = _mm_packs_epi32(i32[2], i32[3]);
    return _mm_packus_epi16(_mm_and_si128(s0, lowByte), _mm_and_si128(s1, lowByte));
}

// Floats already on the result's scale to integers: nearest, ties to even.
inline Lanes<kTypeU8> roundedToU8(const Lanes<kTypeF32>& f)
{
    const __m128i i[4] = {_mm_cvtps_epi32(f.v[0]), _mm_cvtps_epi32(f.v[1]), _mm_cvtps_epi32(f.v[2]),
                          _mm_cvtps_epi32(f.v[3])};
    return {intsToBytes(i)};
}
// The same for values known to round into 0..255, where the pack alone
// gives the low byte.
inline Lanes<kTypeU8> roundedByteRangeToU8(const Lanes<kTypeF32>& f)
{
    const __m128i s0 = _mm_packs_epi32(_mm_cvtps_epi32(f.v[0]), _mm_cvtps_epi32(f.v[1]));
    const __m128i s1 = _mm_packs_epi32(_mm_cvtps_epi32(f.v[2]), _mm_cvtps_epi32(f.v[3]));
    return {_mm_packus_epi16(s0, s1)};
}
inline Lanes<kTypeU16> roundedToU16(const Lanes<kTypeF32>& f)
{
    return {{low16Pack(_mm_cvtps_epi32(f.v[0]), _mm_cvtps_epi32(f.v[1])),
             low16Pack(_mm_cvtps_epi32(f.v[2]), _mm_cvtps_epi32(f.v[3]))}};
}

inline Lanes<kTypeF32> scaled(const Lanes<kTypeF32>& f, float scale)
{
    const __m128 k = _mm_set1_ps(scale);
    return {{_mm_mul_ps(f.v[0], k), _mm_mul_ps(f.v[1], k), _mm_mul_ps(f.v[2], k), _mm_mul_ps(f.v[3], k)}};
}

// Lanes 4k .. 4k + 3 as floats (integers times the nearest float to 1/255 or
// 1/65535).
template <int X> inline __m128 quarterToFloat(const Lanes<X>& x, int k)
{
    if constexpr (X == kTypeF32)
        return x.v[k];
    else if constexpr (X == kTypeU16)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i w = (k & 1) ? _mm_unpackhi_epi16(x.v[k >> 1], zero) : _mm_unpacklo_epi16(x.v[k >> 1], zero);
        return _mm_mul_ps(_mm_cvtepi32_ps(w), _mm_set1_ps(Ops::K16f));
    }
    else
    {
        // Bytes 4k .. 4k + 3 zero-extended to 32-bit lanes by one shuffle.
        const char b = char(4 * k);
        const __m128i spread =
            _mm_setr_epi8(b, -1, -1, -1, char(b + 1), -1, -1, -1, char(b + 2), -1, -1, -1, char(b + 3), -1, -1, -1);
        return _mm_mul_ps(_mm_cvtepi32_ps(_mm_shuffle_epi8(x.v, spread)), _mm_set1_ps(Ops::K8f));
    }
}

// Scale changes with the kernels' rounding.
template <int To, int From> inline Lanes<To> convert16(const Lanes<From>& x)
{
    if constexpr (To == From)
        return x;
    else if constexpr (To == kTypeU16 && From == kTypeU8)
        // (v << 8) | v is v * 257.
        return {{_mm_unpacklo_epi8(x.v, x.v), _mm_unpackhi_epi8(x.v, x.v)}};
    else if constexpr (To == kTypeU8 && From == kTypeU16)
    {
        // (min(w + 127, 65535) * 65281) >> 24 is (w + 127) / 257.
        __m128i n[2];
        for (int k = 0; k < 2; ++k)
            n[k] = _mm_srli_epi16(
                _mm_mulhi_epu16(_mm_adds_epu16(x.v[k], _mm_set1_epi16(127)), _mm_set1_epi16(short(65281))), 8);
        return {_mm_packus_epi16(n[0], n[1])};
    }
    else if constexpr (To == kTypeF32)
    {
        Lanes<kTypeF32> r;
        for (int k = 0; k < 4; ++k)
            r.v[k] = quarterToFloat<From>(x, k);
        return r;
    }
    else if constexpr (To == kTypeU8)
        return roundedToU8(scaled(x, 255.0f));
    else
        return roundedToU16(scaled(x, 65535.0f));
}

// floor((p + 127) / 255) of eight 16-bit sums p <= 65025.
inline __m128i div255Lanes(__m128i p)
{
    return _mm_srli_epi16(_mm_mulhi_epu16(_mm_adds_epu16(p, _mm_set1_epi16(127)), _mm_set1_epi16(short(32897))),
                          7);
}

// floor((p + 32767) / 65535) of four 32-bit sums, by shifts and adds.
inline __m128i div65535Lanes(__m128i p)
{
    const __m128i x = _mm_add_epi32(p, _mm_set1_epi32(32767));
    const __m128i carry =
        _mm_srli_epi32(_mm_add_epi32(_mm_and_si128(x, _mm_set1_epi32(0xFFFF)), _mm_srli_epi32(x, 15)), 16);
    return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(x, _mm_srli_epi32(x, 16)), carry), 16);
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
    return low16Pack(div65535Lanes(lo), div65535Lanes(hi));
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

inline bool aligned16(const void* p) { return (reinterpret_cast<uintptr_t>(p) & 15u) == 0; }
template <class... P> inline bool allAligned16(const P*... p) { return (aligned16(p) && ...); }

// The row walk of every kernel: groups of 16 from column 0 while the column
// is below the width, rows 64 elements of their own type apart.
template <class Group, class R, class... P>
inline void walkRows(const BlockSize& s, Group&& group, R* result, P*... rows)
{
    const int32_t width = s.width, height = s.height;
    // A whole tile also fetches the next tile's inputs, a share per result line.
    const TileFetchCursor next(height == 1 ? int64_t(width) * int64_t(sizeof(R)) : 0);
    for (int32_t y = 0; y < height; ++y)
    {
        for (int32_t x = 0; x < width; x += 16)
        {
            next.atGroup<sizeof(R)>(x);
            if (next.fetchOwn())
                (prefetchAhead(rows, x, width), ...);
            group(x, result, rows...);
        }
        result += kTileSide;
        ((rows += kTileSide), ...);
    }
}

// Result store. The aligned path stores through the cache: the apply
// engine keeps a batch of result tiles open and ends their accesses with
// locked instructions, which would each wait for streaming stores to drain
// to memory; ordinary stores measured faster through the engine.
template <bool Al, int R> inline void storeResult(ElemT<R>* p, const Lanes<R>& v)
{
    store16<Al ? Store::Aligned : Store::Plain, R>(p, v);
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

} // namespace

// ---- kernel bodies (instantiated per result type by the kernel sources) --

template <int R, int A, int B, int T>
int maskRowsSimd(const BlockSize* s, void* r, const void* a, const void* b, const void* t)
{
    if (s->height < 1)
        return s->height;
    constexpr int L = commonType<A, B>();
    onMemoryPath(allAligned16(r, a, b, t), [&](auto al) {
        constexpr bool Al = decltype(al)::value;
        walkRows(
            *s,
            [](int32_t x, ElemT<R>* rr, const ElemT<A>* ra, const ElemT<B>* rb, const ElemT<T>* rt) {
                const Lanes<L> v = lerp16(convert16<L, A>(load16<Al, A>(ra + x)),
                                          convert16<L, B>(load16<Al, B>(rb + x)),
                                          convert16<L, T>(load16<Al, T>(rt + x)));
                const Lanes<R> out = convert16<R, L>(v);
                storeResult<Al, R>(rr + x, out);
            },
            static_cast<ElemT<R>*>(r), static_cast<const ElemT<A>*>(a), static_cast<const ElemT<B>*>(b),
            static_cast<const ElemT<T>*>(t));
    });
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
    onMemoryPath(allAligned16(r, a, b, t), [&](auto al) {
        constexpr bool Al = decltype(al)::value;
        walkRows(
            *s,
            [&vq](int32_t x, ElemT<R>* rr, const ElemT<A>* ra, const ElemT<B>* rb, const ElemT<T>* rt) {
                const Lanes<P> tp = product16(convert16<P, T>(load16<Al, T>(rt + x)), vq);
                const Lanes<P> v = lerp16(convert16<P, A>(load16<Al, A>(ra + x)),
                                          convert16<P, B>(load16<Al, B>(rb + x)), tp);
                const Lanes<R> out = convert16<R, P>(v);
                storeResult<Al, R>(rr + x, out);
            },
            static_cast<ElemT<R>*>(r), static_cast<const ElemT<A>*>(a), static_cast<const ElemT<B>*>(b),
            static_cast<const ElemT<T>*>(t));
    });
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
    onMemoryPath(allAligned16(r, a, b), [&](auto al) {
        constexpr bool Al = decltype(al)::value;
        walkRows(
            *s,
            [&vt](int32_t x, ElemT<R>* rr, const ElemT<A>* ra, const ElemT<B>* rb) {
                const Lanes<L> v = lerp16(convert16<L, A>(load16<Al, A>(ra + x)),
                                          convert16<L, B>(load16<Al, B>(rb + x)), vt);
                const Lanes<R> out = convert16<R, L>(v);
                storeResult<Al, R>(rr + x, out);
            },
            static_cast<ElemT<R>*>(r), static_cast<const ElemT<A>*>(a), static_cast<const ElemT<B>*>(b));
    });
    return 0;
}

} // namespace Interp
} // namespace DataStorage
} // namespace Zelto
