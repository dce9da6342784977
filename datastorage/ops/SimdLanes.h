// Sixteen elements of one type per value (one register of u8, two of u16,
// four of float) with their loads and stores: the common ground of the
// operator families' vector kernels.
//
// Include only from a kernel source, after every other header and after
// ZELTO_SSSE3_BEGIN (datastorage/SimdTarget.h): everything here is compiled for SSSE3
// and stays private to that source (anonymous namespace), so no baseline
// code can end up linked to an SSSE3 copy of an inline function.
#pragma once

#include "datastorage/ops/OpElements.h"

#include <cstdint>

#include <emmintrin.h>
#include <tmmintrin.h>

namespace Zelto {
namespace DataStorage {
namespace SimdLanes {
namespace {

template <int T> struct Lanes;
template <> struct Lanes<kTypeU8>
{
    __m128i v;
};
template <> struct Lanes<kTypeU16>
{
    __m128i v[2];
};
template <> struct Lanes<kTypeF32>
{
    __m128 v[4];
};

// Streaming stores write a result line past the cache without reading it
// in first; their kernels fence before returning.
enum class Store { Plain, Aligned, Streaming };

template <bool Al, int T> inline Lanes<T> load16(const ElemT<T>* p)
{
    Lanes<T> r;
    if constexpr (T == kTypeF32)
    {
        for (int i = 0; i < 4; ++i)
            r.v[i] = Al ? _mm_load_ps(p + 4 * i) : _mm_loadu_ps(p + 4 * i);
    }
    else if constexpr (T == kTypeU8)
        r.v = Al ? _mm_load_si128(reinterpret_cast<const __m128i*>(p))
                 : _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    else
    {
        for (int i = 0; i < 2; ++i)
        {
            const __m128i* q = reinterpret_cast<const __m128i*>(p + 8 * i);
            r.v[i] = Al ? _mm_load_si128(q) : _mm_loadu_si128(q);
        }
    }
    return r;
}

// Low 16 bits of the 32-bit lanes of lo and hi, in order, as eight 16-bit
// lanes (SSE2 has no unsigned pack from 32 to 16 bits).
inline __m128i low16Pack(__m128i lo, __m128i hi)
{
    const __m128i pick = _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1);
    return _mm_unpacklo_epi64(_mm_shuffle_epi8(lo, pick), _mm_shuffle_epi8(hi, pick));
}

// Strided lane order for groups of 8-bit operands: quarter k holds bytes k,
// k + 4, k + 8 and k + 12 of the group (byte k of every 32-bit lane). A byte
// masked in place converts exactly (it stays below 2^24), and multiplying by
// the nearest float to 1/255 scaled by 2^-8k rounds the very product of the
// byte itself, so only the top byte needs a shift. The masks run on every
// vector pipe, where the byte shuffle of the element-order widening competes
// with the arithmetic for two.
inline __m128 stridedByteQuarter(__m128i x, int k)
{
    if (k == 3)
        return _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(x, 24)), _mm_set1_ps(Ops::K8f));
    const float scale = k == 0 ? Ops::K8f : k == 1 ? Ops::K8f * 0x1p-8f : Ops::K8f * 0x1p-16f;
    const __m128i byte = _mm_set1_epi32(0xFF << (8 * k));
    return _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(x, byte)), _mm_set1_ps(scale));
}

// Sixteen bytes packed from the four strided quarters (quarter 0's four
// lanes first) back in element order.
inline __m128i unstrideBytes(__m128i x)
{
    return _mm_shuffle_epi8(x, _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));
}

// How far ahead of the current step a kernel prefetches its inputs: tiles
// are separate blocks, so the hardware prefetcher starts cold on each one,
// and memory is far: a shorter distance leaves the loads waiting. Only
// within the run: past its end lies another allocation.
constexpr int kPrefetchBytes = 2048;

template <class E> inline void prefetchAhead(const E* p, int32_t x, int32_t width)
{
    constexpr int32_t ahead = kPrefetchBytes / int32_t(sizeof(E));
    if (x + ahead < width)
        _mm_prefetch(reinterpret_cast<const char*>(p + x + ahead), _MM_HINT_T0);
}
// Results are not fetched: they are written past the cache.
template <class E> inline void prefetchAhead(E*, int32_t, int32_t) {}

template <Store S> inline void putI(void* p, __m128i v)
{
    __m128i* q = static_cast<__m128i*>(p);
    if constexpr (S == Store::Streaming)
        _mm_stream_si128(q, v);
    else if constexpr (S == Store::Aligned)
        _mm_store_si128(q, v);
    else
        _mm_storeu_si128(q, v);
}

template <Store S, int T> inline void store16(ElemT<T>* p, const Lanes<T>& x)
{
    if constexpr (T == kTypeU8)
        putI<S>(p, x.v);
    else if constexpr (T == kTypeU16)
    {
        putI<S>(p, x.v[0]);
        putI<S>(p + 8, x.v[1]);
    }
    else
    {
        for (int i = 0; i < 4; ++i)
        {
            if constexpr (S == Store::Streaming)
                _mm_stream_ps(p + 4 * i, x.v[i]);
            else if constexpr (S == Store::Aligned)
                _mm_store_ps(p + 4 * i, x.v[i]);
            else
                _mm_storeu_ps(p + 4 * i, x.v[i]);
        }
    }
}

} // namespace
} // namespace SimdLanes
} // namespace DataStorage
} // namespace Zelto
