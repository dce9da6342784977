// The blend rules of the separable families: each is written once, over a
// value type F that is a single float on the scalar path and four float
// lanes in the kernels (BlendLanes.h), so both paths run the same single-
// precision operations in the same order.
//
// A rule gives either blend(b, s), the blend function B of the
// unpremultiplied colours, from which the frame forms the numerator
//   num = ((1 - a1) (s as) + (1 - as) (b a1)) + (B a1) as,
// or numerator(b, s, a1, as) itself where the family folds B into it.
// Comparisons give bool on the scalar path and a lane mask in the kernels;
// select(m, x, y) takes x where m holds.
#pragma once

#include <type_traits>
#include <utility>

namespace Zelto {
namespace DataStorage {

namespace Blend {

inline float select(bool m, float x, float y) { return m ? x : y; }

} // namespace Blend

// Subtract: B = max(b - s, 0); a NaN difference gives 0.
struct internalFuncSubtract
{
    template <class F> static F blend(F b, F s)
    {
        using Blend::select;
        return select(s < b, b - s, F(0.0f));
    }
};

// Divide: B = b / s where b < s, else 1 (b = s = 0 and every s = 0 with
// b >= 0 give 1; a NaN gives 1). The quotient is formed in every lane and
// discarded where b < s fails.
struct internalFuncDivide
{
    template <class F> static F blend(F b, F s)
    {
        using Blend::select;
        return select(b < s, b / s, F(1.0f));
    }
};

// Difference: |b - s| folded into the numerator through a minimum,
// num = (Ps + Pb) - 2 min(Ts, Tb) with Pb = a1 b, Ps = as s, Tb = Pb as and
// Ts = Ps a1; the absolute difference itself is never formed.
struct internalFuncDifference
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::select;
        const F pb = a1 * b, ps = as * s;
        const F tb = pb * as, ts = ps * a1;
        const F m = select(ts < tb, ts, tb);
        return (ps + pb) - (m + m);
    }
};

// Exclusion: B = b + s - 2 b s, formed from the premultiplied colours as
// as Pb + a1 Ps - 2 Ps Pb.
struct internalFuncExclusion
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        const F one(1.0f);
        const F pb = a1 * b, ps = as * s;
        const F t1 = ((one - a1) * ps) + ((one - as) * pb);
        const F t2 = (a1 * ps) + (as * pb);
        const F t3 = (ps + ps) * pb;
        return t1 + (t2 - t3);
    }
};

namespace Blend {

template <class Rule, class F, class = void> struct GivesNumerator : std::false_type
{
};
template <class Rule, class F>
struct GivesNumerator<Rule, F,
                      std::void_t<decltype(Rule::numerator(std::declval<F>(), std::declval<F>(), std::declval<F>(),
                                                           std::declval<F>()))>> : std::true_type
{
};

// The premultiplied composite colour num of unit colours b and s under the
// backdrop alpha a1 and the source alpha as (already times the opacity).
template <class Rule, class F> inline F numerator(F b, F s, F a1, F as)
{
    if constexpr (GivesNumerator<Rule, F>::value)
        return Rule::numerator(b, s, a1, as);
    else
    {
        const F one(1.0f);
        const F t1 = (one - a1) * (s * as);
        const F t2 = (one - as) * (b * a1);
        const F t3 = (Rule::blend(b, s) * a1) * as;
        return (t1 + t2) + t3;
    }
}

} // namespace Blend

} // namespace DataStorage
} // namespace Zelto
