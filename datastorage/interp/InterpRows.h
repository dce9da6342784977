// Row work of the interpolation operators: r = a * (1 - t) + b * t over a
// block of a tile, with t the mask itself (full opacity), the mask times a
// quantised opacity (general case) or one value for the whole block.
//
// Each form exists twice: a plain element loop, which any block width can
// take, and a 16-element vector kernel for blocks whose width is a positive
// multiple of 16 (callers check cpuSimdLevel() first). Both compute the same
// integer arithmetic and the same single-precision operations in the same
// order; they differ only where a float becomes an integer: the loops add
// 0.5 and truncate, the kernels round to nearest with ties to even. Neither
// clamps its inputs; both saturate integer results to 0..full.
#pragma once

#include "datastorage/ops/TileFetch.h"
#include "datastorage/ops/OpElements.h"

#include <cstdint>
#include <type_traits>

namespace Zelto {
namespace DataStorage {
namespace Interp {

// Common element type of a set: u16 when any is u16, else u8 when any is
// u8, else float. The operators pick their working precision this way.
template <int... T> constexpr int commonType()
{
    return ((T == kTypeU16) || ...) ? kTypeU16 : ((T == kTypeU8) || ...) ? kTypeU8 : kTypeF32;
}

// How a mix value or a quantised opacity of precision P travels to a kernel.
template <int P> using ScalarArg = std::conditional_t<P == kTypeF32, float, uint32_t>;

// Rounded lerp in precision W: ((full - t) a + t b) / full, or in single
// precision (1 - t) a + t b. The scalar float sum adds +0.0 so that a
// negative zero comes out positive.
template <int W> inline ElemT<W> lerpIn(ElemT<W> a, ElemT<W> b, ElemT<W> t)
{
    if constexpr (W == kTypeU8)
        return static_cast<uint8_t>(((255u - t) * a + uint32_t(t) * b + 127u) / 255u);
    else if constexpr (W == kTypeU16)
        return static_cast<uint16_t>(((65535u - t) * a + uint32_t(t) * b + 32767u) / 65535u);
    else
    {
        const float u = 1.0f - t;
        const float x = u * a;
        const float y = t * b;
        float r = x + y;
        r = r + 0.0f;
        return r;
    }
}

// Quantised opacity in precision P: negative gives 0, above 1 counts as 1,
// integer scales take o * full + 0.5 truncated.
template <int P> inline ElemT<P> quantiseOpacity(float o)
{
    if constexpr (P == kTypeF32)
        return o > 0.0f ? (o < 1.0f ? o : 1.0f) : 0.0f;
    else
    {
        if (o < 0.0f)
            return 0;
        const float c = o < 1.0f ? o : 1.0f;
        return P == kTypeU8 ? ElemT<P>(Ops::q8(c)) : ElemT<P>(Ops::q16(c));
    }
}

// ---- plain element loops ------------------------------------------------

// Full opacity: t = T in the lerp type L of (A, B).
template <int R, int A, int B, int T>
inline void maskRowsPlain(const BlockSize& s, ElemT<R>* r, const ElemT<A>* a, const ElemT<B>* b,
                          const ElemT<T>* t)
{
    constexpr int L = commonType<A, B>();
    Ops::forEachElementPlain(
        s, r,
        [](ElemT<A> x, ElemT<B> y, ElemT<T> m) {
            return Ops::convertElem<R, L>(lerpIn<L>(Ops::convertElem<L, A>(x), Ops::convertElem<L, B>(y),
                                                    Ops::convertElem<L, T>(m)));
        },
        a, b, t);
}

// General case: t = T * q and the lerp, both in P = common type of (A, B, T).
template <int R, int A, int B, int T>
inline void maskOpacityRowsPlain(const BlockSize& s, ElemT<commonType<A, B, T>()> q, ElemT<R>* r,
                                 const ElemT<A>* a, const ElemT<B>* b, const ElemT<T>* t)
{
    constexpr int P = commonType<A, B, T>();
    Ops::forEachElementPlain(
        s, r,
        [q](ElemT<A> x, ElemT<B> y, ElemT<T> m) {
            const ElemT<P> tp = Ops::productIn<P>(Ops::convertElem<P, T>(m), q);
            return Ops::convertElem<R, P>(
                lerpIn<P>(Ops::convertElem<P, A>(x), Ops::convertElem<P, B>(y), tp));
        },
        a, b, t);
}

// One mix value tP (formed in precision P) for the block; the lerp runs in L.
template <int R, int A, int B, int P>
inline void constantRowsPlain(const BlockSize& s, ElemT<P> tP, ElemT<R>* r, const ElemT<A>* a,
                              const ElemT<B>* b)
{
    constexpr int L = commonType<A, B>();
    const ElemT<L> t = Ops::convertElem<L, P>(tP);
    Ops::forEachElementPlain(
        s, r,
        [t](ElemT<A> x, ElemT<B> y) {
            return Ops::convertElem<R, L>(lerpIn<L>(Ops::convertElem<L, A>(x), Ops::convertElem<L, B>(y), t));
        },
        a, b);
}

// ---- vector kernels -----------------------------------------------------
// Width a positive multiple of 16; any alignment (all pointers 16-byte
// aligned selects aligned loads and stores). Each returns 0, or the height
// when that is below 1. Defined for every combination of -1, -2, -3
// (constant kernels: any P of the three).

template <int R, int A, int B, int T>
int maskRowsSimd(const BlockSize* s, void* r, const void* a, const void* b, const void* t);

template <int R, int A, int B, int T>
int maskOpacityRowsSimd(const BlockSize* s, ScalarArg<commonType<A, B, T>()> q, void* r, const void* a,
                        const void* b, const void* t);

template <int R, int A, int B, int P>
int constantRowsSimd(const BlockSize* s, ScalarArg<P> tP, void* r, const void* a, const void* b);

} // namespace Interp
} // namespace DataStorage
} // namespace Zelto
