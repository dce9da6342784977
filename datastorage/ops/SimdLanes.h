// Sixteen elements of one type per value (one register of u8, two of u16,
// four of float) with their loads and stores, the conversions between the
// three scales and the row walker: the one vector vocabulary of every
// operator family's kernels.
//
// Conversions follow the kernels' rounding: a float becomes an integer by
// rounding to nearest with ties to even, saturated to 0..full (NaN gives 0);
// an integer becomes a float by one multiplication with the nearest float to
// 1/255 or 1/65535; u8 widens to u16 as v * 257 and u16 narrows to u8 as
// (v + 127) / 257.
//
// Include only from a kernel source, after every other header and after
// "#pragma GCC target("sse2,ssse3")": everything here is compiled for SSSE3
// and stays private to that source (anonymous namespace), so no baseline
// code can end up linked to an SSSE3 copy of an inline function.
#pragma once

#include "datastorage/ops/OpElements.h"
#include "datastorage/ops/TileFetch.h"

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

// ---- registers ------------------------------------------------------------

// Low 16 bits of the 32-bit lanes of lo and hi, in order, as eight 16-bit
// lanes (SSE2 has no unsigned pack from 32 to 16 bits).
inline __m128i low16Pack(__m128i lo, __m128i hi)
{
    const __m128i pick = _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1);
    return _mm_unpacklo_epi64(_mm_shuffle_epi8(lo, pick), _mm_shuffle_epi8(hi, pick));
}

// Bytes 4k .. 4k + 3 of a register as unit floats: one shuffle widens them.
inline __m128 byteQuarter(__m128i bytes, int k)
{
    const char b = char(4 * k);
    const __m128i spread =
        _mm_setr_epi8(b, -1, -1, -1, char(b + 1), -1, -1, -1, char(b + 2), -1, -1, -1, char(b + 3), -1, -1, -1);
    return _mm_mul_ps(_mm_cvtepi32_ps(_mm_shuffle_epi8(bytes, spread)), _mm_set1_ps(Ops::K8f));
}

// Words 4k .. 4k + 3 of a register pair as unit floats.
inline __m128 wordQuarter(const __m128i* words, int k)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i w = (k & 1) ? _mm_unpackhi_epi16(words[k >> 1], zero) : _mm_unpacklo_epi16(words[k >> 1], zero);
    return _mm_mul_ps(_mm_cvtepi32_ps(w), _mm_set1_ps(Ops::K16f));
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

// v * 257 of 16 bytes: (v << 8) | v.
inline void bytesToWords(__m128i bytes, __m128i* words)
{
    words[0] = _mm_unpacklo_epi8(bytes, bytes);
    words[1] = _mm_unpackhi_epi8(bytes, bytes);
}

// (v + 127) / 257 of 16 words: (min(v + 127, 65535) * 65281) >> 24.
inline __m128i wordsToBytes(const __m128i* words)
{
    __m128i n[2];
    for (int k = 0; k < 2; ++k)
        n[k] = _mm_srli_epi16(
            _mm_mulhi_epu16(_mm_adds_epu16(words[k], _mm_set1_epi16(127)), _mm_set1_epi16(short(65281))), 8);
    return _mm_packus_epi16(n[0], n[1]);
}

// Floats on the 8-bit scale to 16 bytes, nearest with ties to even,
// saturated to 0..255: the minimum keeps NaN (the second operand), which
// converts to INT32_MIN and packs to 0 like every negative value.
inline __m128i scaledToBytes(const __m128* v)
{
    const __m128 full = _mm_set1_ps(255.0f);
    __m128i n[4];
    for (int k = 0; k < 4; ++k)
        n[k] = _mm_cvtps_epi32(_mm_min_ps(full, v[k]));
    return _mm_packus_epi16(_mm_packs_epi32(n[0], n[1]), _mm_packs_epi32(n[2], n[3]));
}

// The same for floats known to round into 0..255: the packs alone suffice.
inline __m128i scaledToBytesInRange(const __m128* v)
{
    __m128i n[4];
    for (int k = 0; k < 4; ++k)
        n[k] = _mm_cvtps_epi32(v[k]);
    return _mm_packus_epi16(_mm_packs_epi32(n[0], n[1]), _mm_packs_epi32(n[2], n[3]));
}

// Floats on the 16-bit scale to 16 words, nearest with ties to even,
// saturated to 0..65535 (NaN gives 0: the minimum keeps it, the maximum
// then takes 0, the second operand).
inline void scaledToWords(const __m128* v, __m128i* words)
{
    const __m128 full = _mm_set1_ps(65535.0f), zero = _mm_setzero_ps();
    __m128i n[4];
    for (int k = 0; k < 4; ++k)
        n[k] = _mm_cvtps_epi32(_mm_max_ps(_mm_min_ps(full, v[k]), zero));
    words[0] = low16Pack(n[0], n[1]);
    words[1] = low16Pack(n[2], n[3]);
}

// floor((p + 32767) / 65535) of four 32-bit values p up to 65535 * 65535
// (a rounded 16-bit product), by adds and shifts.
inline __m128i roundedDiv65535(__m128i p)
{
    const __m128i x = _mm_add_epi32(p, _mm_set1_epi32(32767));
    const __m128i carry =
        _mm_srli_epi32(_mm_add_epi32(_mm_and_si128(x, _mm_set1_epi32(0xFFFF)), _mm_srli_epi32(x, 15)), 16);
    return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(x, _mm_srli_epi32(x, 16)), carry), 16);
}

// ---- lanes ----------------------------------------------------------------

template <int T> constexpr float scaleOf() { return T == kTypeU8 ? 255.0f : T == kTypeU16 ? 65535.0f : 1.0f; }

// Lanes 4k .. 4k + 3 as unit floats.
template <int T> inline __m128 quarter(const Lanes<T>& x, int k)
{
    if constexpr (T == kTypeF32)
        return x.v[k];
    else if constexpr (T == kTypeU16)
        return wordQuarter(x.v, k);
    else
        return byteQuarter(x.v, k);
}

template <int T> inline Lanes<kTypeF32> toUnit(const Lanes<T>& x)
{
    Lanes<kTypeF32> r;
    for (int k = 0; k < 4; ++k)
        r.v[k] = quarter<T>(x, k);
    return r;
}

inline Lanes<kTypeF32> scaled(const Lanes<kTypeF32>& f, float scale)
{
    const __m128 k = _mm_set1_ps(scale);
    return {{_mm_mul_ps(f.v[0], k), _mm_mul_ps(f.v[1], k), _mm_mul_ps(f.v[2], k), _mm_mul_ps(f.v[3], k)}};
}

// Floats already on R's scale to R (integers saturate, see above).
template <int R> inline Lanes<R> fromScaled(const Lanes<kTypeF32>& f)
{
    if constexpr (R == kTypeF32)
        return f;
    else if constexpr (R == kTypeU8)
        return {scaledToBytes(f.v)};
    else
    {
        Lanes<R> r;
        scaledToWords(f.v, r.v);
        return r;
    }
}

// Floats on the 8-bit scale known to round into 0..255.
inline Lanes<kTypeU8> fromScaledInByteRange(const Lanes<kTypeF32>& f) { return {scaledToBytesInRange(f.v)}; }

// Scale changes between the three element types.
template <int To, int From> inline Lanes<To> convert(const Lanes<From>& x)
{
    if constexpr (To == From)
        return x;
    else if constexpr (To == kTypeU16 && From == kTypeU8)
    {
        Lanes<To> r;
        bytesToWords(x.v, r.v);
        return r;
    }
    else if constexpr (To == kTypeU8 && From == kTypeU16)
        return {wordsToBytes(x.v)};
    else if constexpr (To == kTypeF32)
        return toUnit<From>(x);
    else
        return fromScaled<To>(scaled(x, scaleOf<To>()));
}

// ---- row walker -----------------------------------------------------------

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

inline bool aligned16(const void* p) { return (reinterpret_cast<uintptr_t>(p) & 15u) == 0; }
template <class... P> inline bool allAligned16(const P*... p) { return (aligned16(p) && ...); }

// An input row pointer of a kernel, typed by its element type code.
template <int T> struct In
{
    const ElemT<T>* p;
};
template <int T> inline In<T> in(const void* p) { return {static_cast<const ElemT<T>*>(p)}; }

// All loads of a step come before its store, so r may equal an input.
template <bool Aligned, Store AlignedStore, int R, class Fn, int... Ts>
inline void runRows(const BlockSize* s, ElemT<R>* r, Fn& fn, In<Ts>... src)
{
    // A whole tile also fetches the next tile's inputs, a share per result line.
    const TileFetchCursor next(s->height == 1 ? int64_t(s->width) * int64_t(sizeof(ElemT<R>)) : 0);
    for (int32_t y = 0; y < s->height; ++y)
    {
        for (int32_t x = 0; x < s->width; x += 16)
        {
            next.atGroup<sizeof(ElemT<R>)>(x);
            if (next.fetchOwn())
                (prefetchAhead(src.p, x, s->width), ...);
            store16<Aligned ? AlignedStore : Store::Plain, R>(r + x, fn(load16<Aligned, Ts>(src.p + x)...));
        }
        r += kTileSide;
        ((src.p += kTileSide), ...);
    }
}

// The row walker of every kernel: fn maps the lanes of one step of each
// input to the lanes of the result; 16 elements a step from column 0 while
// the column is below the width, rows 64 elements apart. Rows are a
// multiple of 16 bytes apart for every type, so the alignment of the first
// elements holds for every step: when every pointer is aligned the walk
// loads aligned and stores with AlignedStore. Streaming stores are weakly
// ordered: the fence makes the block complete before the caller can hand
// its tile to another thread.
template <int R, Store AlignedStore = Store::Streaming, class Fn, int... Ts>
inline void runKernel(const BlockSize* s, void* result, Fn fn, In<Ts>... src)
{
    auto* r = static_cast<ElemT<R>*>(result);
    const uintptr_t bits = (reinterpret_cast<uintptr_t>(r) | ... | reinterpret_cast<uintptr_t>(src.p));
    if ((bits & 15) == 0)
    {
        runRows<true, AlignedStore, R>(s, r, fn, src...);
        if constexpr (AlignedStore == Store::Streaming)
            _mm_sfence();
    }
    else
        runRows<false, AlignedStore, R>(s, r, fn, src...);
}

} // namespace
} // namespace SimdLanes
} // namespace DataStorage
} // namespace Zelto
