// The value type the blend rules run on in the kernels: four float lanes
// and their comparison masks, with the operators the rules use.
//
// Plain SSE2, part of the x86-64 baseline: include it before the target
// pragma of a kernel source, so that the rules' code, which is compiled
// where BlendRules.h is included, can inline these operators and the
// kernels can inline the rules.
#pragma once

#include <emmintrin.h>

namespace Zelto {
namespace DataStorage {
namespace Blend {
namespace {

// Four float lanes and their comparison masks: the value type the rules
// run on in the kernels.
struct M4
{
    __m128 v;
};
struct F4
{
    __m128 v;
    F4() = default;
    F4(__m128 x) : v(x) {}
    explicit F4(float x) : v(_mm_set1_ps(x)) {}
};
inline F4 operator+(F4 a, F4 b) { return _mm_add_ps(a.v, b.v); }
inline F4 operator-(F4 a, F4 b) { return _mm_sub_ps(a.v, b.v); }
inline F4 operator*(F4 a, F4 b) { return _mm_mul_ps(a.v, b.v); }
inline F4 operator/(F4 a, F4 b) { return _mm_div_ps(a.v, b.v); }
inline M4 operator<(F4 a, F4 b) { return {_mm_cmplt_ps(a.v, b.v)}; }
inline M4 operator==(F4 a, F4 b) { return {_mm_cmpeq_ps(a.v, b.v)}; }
inline F4 squareRoot(F4 a) { return _mm_sqrt_ps(a.v); }
inline F4 select(M4 m, F4 x, F4 y) { return _mm_or_ps(_mm_and_ps(m.v, x.v), _mm_andnot_ps(m.v, y.v)); }
// a < b ? a : b per lane (a NaN takes b), as minps forms it.
inline F4 lesserOf(F4 a, F4 b) { return _mm_min_ps(a.v, b.v); }
// b < a ? a : b per lane (a NaN takes b), as maxps forms it.
inline F4 greaterOf(F4 a, F4 b) { return _mm_max_ps(a.v, b.v); }
// x where m holds, +0 elsewhere.
inline F4 orZero(M4 m, F4 x) { return _mm_and_ps(m.v, x.v); }
inline bool allLanes(M4 m) { return _mm_movemask_ps(m.v) == 0xF; }
inline bool anyLane(M4 m) { return _mm_movemask_ps(m.v) != 0; }

} // namespace
} // namespace Blend
} // namespace DataStorage
} // namespace Zelto
