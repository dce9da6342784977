// Row kernels of the mask operators: a scalar loop per rule (the reference
// that any block width can take) and a 16-element vector kernel for blocks
// whose width is a multiple of 16.
//
// Every buffer points at the first element of a block inside a 64 x 64 tile;
// rows are 64 elements of their own type apart. A full-width block travels as
// one run (width 64 * h, height 1).
//
// The vector kernels round float quantisations to nearest with ties to even,
// the scalar loops add 0.5 and truncate; the two differ only at exact halves.
// When the result and every input start on a 16-byte boundary the vector
// kernels load aligned and write with streaming stores, then fence, so a
// returned block is complete for any thread; otherwise they load unaligned and
// store normally. Both give the same values.
#pragma once

#include "datastorage/ops/OpElements.h"

namespace Zelto {
namespace DataStorage {
namespace Ops {

// ---- scalar loops -------------------------------------------------------

// The second factor of a product in precision P: b itself, or its
// complement (1 - b) for the inverted multiply.
template <int P, int B, bool Invert> inline ElemT<P> secondFactorIn(ElemT<B> y)
{
    if constexpr (Invert)
        return complementIn<P, B>(y);
    else
        return toPrecision<P, B>(y);
}

// r = a * b, or a * (1 - b) when Invert, in the working precision of (A, B).
template <int R, int A, int B, bool Invert>
inline void productRowsPlain(const BlockSize& s, void* r, const void* a, const void* b)
{
    constexpr int P = workPrecision<A, B>();
    forEachElementPlain(
        s, static_cast<ElemT<R>*>(r),
        [](ElemT<A> x, ElemT<B> y) {
            return convertElem<R, P>(productIn<P>(toPrecision<P, A>(x), secondFactorIn<P, B, Invert>(y)));
        },
        static_cast<const ElemT<A>*>(a), static_cast<const ElemT<B>*>(b));
}

template <int R, int A, int B>
inline void mulRowsPlain(const BlockSize& s, void* r, const void* a, const void* b)
{
    productRowsPlain<R, A, B, false>(s, r, a, b);
}

template <int R, int A, int B>
inline void invMulRowsPlain(const BlockSize& s, void* r, const void* a, const void* b)
{
    productRowsPlain<R, A, B, true>(s, r, a, b);
}

// Scalar quantised opacity at the mask's scale: o * full + 0.5, truncated.
template <int M> inline ElemT<M> quantiseOpacity(float o)
{
    if constexpr (M == kTypeU8)
        return q8(o);
    else if constexpr (M == kTypeU16)
        return q16(o);
    else
        return o;
}

// Product of a mask element and a quantised opacity in the mask's own type
// (float: the plain product, nothing added).
template <int M> inline ElemT<M> maskProduct(ElemT<M> m, ElemT<M> q)
{
    if constexpr (M == kTypeF32)
        return m * q; // a negative zero is kept here, unlike productIn
    else
        return productIn<M>(m, q);
}

// r = m * o converted to R; o is quantised to the mask's scale once.
template <int R, int M>
inline void maskOpacityRowsPlain(const BlockSize& s, void* r, const void* m, float o)
{
    const ElemT<M> q = quantiseOpacity<M>(o);
    forEachElementPlain(
        s, static_cast<ElemT<R>*>(r),
        [q](ElemT<M> x) { return convertElem<R, M>(maskProduct<M>(x, q)); },
        static_cast<const ElemT<M>*>(m));
}

// Union of two float coverages: the sum is rounded before the product is
// subtracted.
inline float unionF(float a, float m)
{
    const float s = a + m;
    const float p = a * m;
    return s - p;
}

// r = a + m - a * m, in single precision.
template <int R, int A, int M>
inline void unionRowsPlain(const BlockSize& s, void* r, const void* a, const void* m)
{
    forEachElementPlain(
        s, static_cast<ElemT<R>*>(r),
        [](ElemT<A> x, ElemT<M> y) {
            return convertElem<R, kTypeF32>(
                unionF(convertElem<kTypeF32, A>(x), convertElem<kTypeF32, M>(y)));
        },
        static_cast<const ElemT<A>*>(a), static_cast<const ElemT<M>*>(m));
}

// r = a + m * o - a * m * o, in single precision.
template <int R, int A, int M>
inline void unionOpacityRowsPlain(const BlockSize& s, void* r, const void* a, const void* m, float o)
{
    forEachElementPlain(
        s, static_cast<ElemT<R>*>(r),
        [o](ElemT<A> x, ElemT<M> y) {
            const float mo = convertElem<kTypeF32, M>(y) * o;
            return convertElem<R, kTypeF32>(unionF(convertElem<kTypeF32, A>(x), mo));
        },
        static_cast<const ElemT<A>*>(a), static_cast<const ElemT<M>*>(m));
}

// ---- vector kernels -----------------------------------------------------
// Preconditions: width a positive multiple of 16; the caller has checked
// cpuSimdLevel() > 0. Defined for every type combination of the lists in
// OpElements.h. The multiply kernels return 0, or the height when it is below 1.

template <int R, int A, int B>
int mulRowsSimd(const BlockSize* s, void* r, const void* a, const void* b);
template <int R, int A, int B>
int invMulRowsSimd(const BlockSize* s, void* r, const void* a, const void* b);
// o is quantised to the mask's scale by rounding to nearest, ties to even.
template <int R, int M>
void maskOpacityRowsSimd(const BlockSize* s, void* r, const void* m, float o);
template <int R, int A, int M>
void unionRowsSimd(const BlockSize* s, void* r, const void* a, const void* m);
template <int R, int A, int M>
void unionOpacityRowsSimd(const BlockSize* s, void* r, const void* a, const void* m, float o);

} // namespace Ops
} // namespace DataStorage
} // namespace Zelto
