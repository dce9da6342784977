// Row work of the normal over-composite: the source colour x2 with alpha as
// laid over the backdrop colour x1 with alpha a1,
//   ao = (a1 + as) - a1 * as,  r = ((a1 * x1) * (1 - as) + x2 * as) / ao,
// with x1 kept where ao is 0. The source alpha is the mask itself (full
// opacity), the mask times the float opacity, or one value for the block.
//
// Each form exists twice. The plain element loops are the operator's own
// rule: every operation in single precision in the order written, integers
// made by adding 0.5 and truncating (saturated to 0..full), no limit on the
// quotient. The vector kernels take 16 elements per step and differ in two
// places on purpose: they round to nearest with ties to even, and they store
// the full value wherever the numerator is not below ao (so a float result
// never exceeds 1.0). Each path is tested against its own reference.
#pragma once

#include "datastorage/ops/OpElements.h"

#include <cstdint>

namespace Zelto {
namespace DataStorage {
namespace Normal {

// Precision of the stored opacity of a blend over (X1, X2, M): u16 when any
// is u16, u8 when any is u8, float only when all three are float.
template <int X1, int X2, int M> constexpr int opacityKind()
{
    return (X1 == kTypeU16 || X2 == kTypeU16 || M == kTypeU16) ? kTypeU16
         : (X1 == kTypeU8 || X2 == kTypeU8 || M == kTypeU8)    ? kTypeU8
                                                               : kTypeF32;
}

// An element as a fraction of its full value (a multiplication, never a division).
template <int T> inline float fractionOf(ElemT<T> v)
{
    if constexpr (T == kTypeU8)
        return Ops::fu8(v);
    else if constexpr (T == kTypeU16)
        return Ops::fu16(v);
    else
        return v;
}

// The opacity limited to 0..1 (a NaN stays NaN).
inline float clampUnit(float o) { return o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o); }

// ---- plain element loop -------------------------------------------------

// alphaOf(m) gives the source alpha of one element from its mask element.
template <int R, int X1, int X2, int M, class AlphaOf>
inline void compositeRowsPlain(const BlockSize& s, ElemT<R>* r, const ElemT<X1>* x1, const ElemT<X1>* a1,
                               const ElemT<X2>* x2, const ElemT<M>* m, AlphaOf alphaOf)
{
    Ops::forEachElementPlain(
        s, r,
        [&alphaOf](ElemT<X1> bx, ElemT<X1> ba, ElemT<X2> sx, ElemT<M> sm) -> ElemT<R> {
            const float as = alphaOf(sm);
            const float af = fractionOf<X1>(ba);
            const float sum = af + as;
            const float both = af * as;
            const float ao = sum - both;
            if (ao == 0.0f)
                return Ops::convertElem<R, X1>(bx);
            const float under = af * fractionOf<X1>(bx);
            const float keep = 1.0f - as;
            const float n = under * keep + fractionOf<X2>(sx) * as;
            return Ops::convertElem<R, kTypeF32>(n / ao);
        },
        x1, a1, x2, m);
}

// ---- vector kernels -----------------------------------------------------

// How a kernel forms the source alpha of a lane. (A uniform mask tile has
// one source alpha for the whole block: the uniform-alpha kernels of
// interp/UniformAlpha.h serve it.)
enum class AlphaForm {
    Mask,       // as = m (full opacity)
    MaskOpacity // as = m * opacity, two roundings
};

// Walks height rows of width elements (width a positive multiple of 16),
// advancing the column by step and the rows by 64 elements. All five
// pointers 16-byte aligned select aligned accesses (streaming stores for
// u16 results over u8 or float backdrops, fenced before the return);
// anything else unaligned ones. alpha is ignored by AlphaForm::Mask.
// Compiled for SSE2 + SSSE3: callers check cpuSimdLevel() first.
template <int R, int X1, int X2, int M, AlphaForm F>
void compositeRowsSimd(const BlockSize* s, int32_t step, void* r, const void* x1, const void* a1, const void* x2,
                       const void* m, float alpha);

} // namespace Normal
} // namespace DataStorage
} // namespace Zelto

// The 27 (X1, X2, M) triples for one result type, for explicit instantiation.
#define ZELTO_NORMAL_TRIPLES_X2(X, R, X1, X2) X(R, X1, X2, -1) X(R, X1, X2, -2) X(R, X1, X2, -3)
#define ZELTO_NORMAL_TRIPLES_X1(X, R, X1)                                                          \
    ZELTO_NORMAL_TRIPLES_X2(X, R, X1, -1) ZELTO_NORMAL_TRIPLES_X2(X, R, X1, -2)                    \
        ZELTO_NORMAL_TRIPLES_X2(X, R, X1, -3)
#define ZELTO_NORMAL_TRIPLES(X, R)                                                                 \
    ZELTO_NORMAL_TRIPLES_X1(X, R, -1) ZELTO_NORMAL_TRIPLES_X1(X, R, -2) ZELTO_NORMAL_TRIPLES_X1(X, R, -3)
