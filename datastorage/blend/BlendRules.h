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

#include <cmath>
#include <type_traits>
#include <utility>

namespace Zelto {
namespace DataStorage {

namespace Blend {

inline float select(bool m, float x, float y) { return m ? x : y; }
// Whether a test holds in every lane, or in any: the element itself on
// the scalar path. Rules use them to skip work no lane needs.
inline bool allLanes(bool m) { return m; }
inline bool anyLane(bool m) { return m; }
// Whether to return early for a group whose lanes all hold: where a select
// costs several operations. The 16-lane form (BlendWideLanes.h) says no:
// its selects are one instruction each, and the branch would split the
// two steps it interleaves into chains that run one after the other.
template <class M> inline bool worthSkipping(M m) { return allLanes(m); }
// The same for a group in which no lane holds m: there a rule can leave
// out the selects that m would steer (the 16-lane form again says no).
template <class M> inline bool worthSkippingNone(M m) { return !anyLane(m); }
inline float squareRoot(float x) { return std::sqrt(x); }
// a < b ? a : b: a NaN in either takes b.
inline float lesserOf(float a, float b) { return a < b ? a : b; }
// b < a ? a : b: a NaN in either takes b.
inline float greaterOf(float a, float b) { return b < a ? a : b; }
// x where m holds, +0 elsewhere.
inline float orZero(bool m, float x) { return m ? x : 0.0f; }

// True where the rule runs on the kernels' lanes. Some families take a
// branch on a strict test in the kernels and a non-strict one in the
// scalar loops (or form a product in another order); they ask this.
template <class F> constexpr bool kOnLanes = !std::is_same_v<F, float>;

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
// b >= 0 give 1; a NaN gives 1). Lanes where b < s fails divide by 1 and
// discard the quotient, so a zero source divides nothing by zero.
struct internalFuncDivide
{
    template <class F> static F blend(F b, F s)
    {
        using Blend::select;
        const auto below = b < s;
        return select(below, b / select(below, s, F(1.0f)), F(1.0f));
    }
};

// Difference: |b - s| folded into the numerator through a minimum,
// num = (Ps + Pb) - 2 min(Ts, Tb) with Pb = a1 b, Ps = as s, Tb = Pb as and
// Ts = Ps a1; the absolute difference itself is never formed.
struct internalFuncDifference
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::lesserOf;
        const F pb = a1 * b, ps = as * s;
        const F tb = pb * as, ts = ps * a1;
        const F m = lesserOf(ts, tb);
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

// Overlay: B = 2bs where b <= 1/2, else 1 - 2(1 - b)(1 - s), as the term
// a1 as B from the premultiplied colours: (cb + cb) cs (multiply form) or
// a1 as - 2 (a1 - cb)(as - cs) (screen form). The scalar loops take the
// multiply form where cb + cb <= a1 and double the product; the kernels
// only where cb + cb < a1 and double cb. A NaN takes the screen form.
struct internalFuncOverlay
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::select;
        const F one(1.0f);
        const F cb = a1 * b, cs = as * s;
        const F w = cb + cb;
        const F u = (a1 - cb) * (as - cs);
        const F screen = (a1 * as) - (u + u);
        F term;
        if constexpr (Blend::kOnLanes<F>)
            term = select(w < a1, w * cs, screen);
        else
            term = select(w <= a1, F(2.0f) * (cs * cb), screen);
        return ((cs * (one - a1)) + (cb * (one - as))) + term;
    }
};

// Soft light: the term a1 as (B - b) with d = 2 cs - as and K = a1 d:
// (1 - b) K b where s <= 1/2, ((b - 1)(16 b + 4) + 7) K b where b <= 1/4,
// else (sqrt(b) - b) K; num adds as cb to it. The scalar loops take the
// first form where d <= 0 and the second where 4 cb <= a1; the kernels
// only where d < 0 and where 4 cb < a1. At either tie the forms agree.
struct internalFuncSoftLight
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::select;
        using Blend::squareRoot;
        const F one(1.0f);
        const F cb = a1 * b, cs = as * s;
        const F d = (cs + cs) - as;
        const F k = d * a1;
        const F kb = k * b;
        const F dark = (one - b) * kb;
        const F low = (((b + F(-1.0f)) * ((b * F(16.0f)) + F(4.0f))) + F(7.0f)) * kb;
        const F high = (squareRoot(b) - b) * k;
        F term;
        if constexpr (Blend::kOnLanes<F>)
            term = select(d < F(0.0f), dark, select((cb * F(4.0f)) < a1, low, high));
        else
            term = select((cs + cs) <= as, dark, select((cb * F(4.0f)) <= a1, low, high));
        return (((one - a1) * cs) + ((one - as) * cb)) + ((as * cb) + term);
    }
};

// Hard light: overlay with the roles of backdrop and source swapped,
// B = 2bs where s <= 1/2, else 1 - 2(1 - b)(1 - s); each path takes its
// tie as overlay does (the loops where cs + cs <= as, the kernels only
// where cs + cs < as). Products and sums commute, so the swap keeps every
// operation of the hard-light order.
struct internalFuncHardLight
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        return internalFuncOverlay::numerator(s, b, as, a1);
    }
};

// Linear light: B = b + 2s - 1 clamped to 0..1; a NaN stays NaN.
struct internalFuncLinearLight
{
    template <class F> static F blend(F b, F s)
    {
        using Blend::select;
        const F t = ((s + s) + b) + F(-1.0f);
        return select(t < F(0.0f), F(0.0f), select(F(1.0f) < t, F(1.0f), t));
    }
};

// Vivid light: colour dodge of b by 2s - 1 above s = 1/2, colour burn of b
// by 2s up to it (s = 1/2 included); s >= 1 gives 1 and s <= 0 gives 0
// before any division. The result is clamped to 0..1; a NaN s gives NaN.
struct internalFuncVividLight
{
    static float blend(float b, float s)
    {
        float v;
        if (s >= 1.0f)
            return 1.0f;
        if (s <= 0.0f)
            return 0.0f;
        if (s > 0.5f)
        {
            float t = s + (-0.5f);
            t = t + t;
            const float q = b / (1.0f - t);
            v = 1.0f < q ? 1.0f : q;
        }
        else
        {
            const float q = (1.0f - b) / (s + s);
            v = 1.0f - (1.0f < q ? 1.0f : q);
        }
        return v < 0.0f ? 0.0f : 1.0f < v ? 1.0f : v;
    }
};

// Pin light: max(2s - 1, b) above s = 1/2, min(2s, b) up to it (a NaN s
// included), clamped to 0..1; a NaN t gives b.
struct internalFuncPinLight
{
    static float blend(float b, float s)
    {
        float B;
        if (s > 0.5f)
        {
            float t = s + (-0.5f);
            t = t + t;
            B = t > b ? t : b;
        }
        else
        {
            const float t = s + s;
            B = t < b ? t : b;
        }
        return B < 0.0f ? 0.0f : 1.0f < B ? 1.0f : B;
    }
};

// Hard mix: B = 1 where s is not 0 and 1 - b <= s, else 0.
struct internalFuncHardMix
{
    static float blend(float b, float s) { return s != 0.0f && (1.0f - b) <= s ? 1.0f : 0.0f; }
};

// Darken: the term a1 as min(b, s) as the smaller of the products
// (a1 b) as and (as s) a1. The scalar loops take the source product where
// it is the smaller, the kernels the backdrop product where it is; the two
// differ only for NaN and signed zeros.
struct internalFuncDarken
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::lesserOf;
        const F one(1.0f);
        const F cb = a1 * b, cs = as * s;
        const F pb = cb * as, ps = cs * a1;
        F t3;
        if constexpr (Blend::kOnLanes<F>)
            t3 = lesserOf(pb, ps);
        else
            t3 = lesserOf(ps, pb);
        return ((cb * (one - as)) + (cs * (one - a1))) + t3;
    }
};

// ---- multiply, colour burn, linear burn, lighten, screen, colour dodge ----

// Multiply: B = b s, as num = ((1 - a1) cs + (1 - as) cb) + cs cb from the
// premultiplied colours cb = b a1 and cs = s as. (The two-operand coverage
// product of datastorage/ops is DataProcessing_mul, not this family.)
struct internalFuncMultiply
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        const F one(1.0f);
        const F cb = b * a1, cs = s * as;
        return (((one - a1) * cs) + ((one - as) * cb)) + (cs * cb);
    }
};

// Colour burn: B = 1 - min(1, (1 - b) / s); for s = 0, B = 1 where b = 1
// and 0 elsewhere, tested on the premultiplied colours (cs == 0, and
// cb == a1 for b = 1). The term a1 as B is formed as W - m W, never as
// W (1 - m). The quotient serves only lanes with cs != 0: a group of black
// sources forms none, and in a mixed group the black lanes divide by 1,
// so no lane divides by zero. A group with no black source (the common
// one) divides by s directly and needs neither select. A NaN quotient
// gives m = NaN in the scalar loops and m = 1 in the kernels.
struct internalFuncColorBurn
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::allLanes;
        using Blend::orZero;
        using Blend::select;
        using Blend::worthSkippingNone;
        const F one(1.0f), zero(0.0f);
        const F cb = b * a1, cs = s * as, w = a1 * as;
        const auto blackSource = cs == zero;
        if (worthSkippingNone(blackSource))
            return burnt(b, s, a1, as, cb, cs, w);
        const F black = orZero(cb == a1, w) + ((one - as) * cb);
        if (allLanes(blackSource))
            return black;
        return select(blackSource, black, burnt(b, select(blackSource, one, s), a1, as, cb, cs, w));
    }

    // W - m W plus the coverage terms, m the quotient (1 - b) / d held at 1.
    template <class F> static F burnt(F b, F d, F a1, F as, F cb, F cs, F w)
    {
        using Blend::lesserOf;
        using Blend::select;
        const F one(1.0f);
        const F q = (one - b) / d;
        F m;
        if constexpr (Blend::kOnLanes<F>)
            m = lesserOf(q, one);
        else
            m = select(one <= q, one, q);
        return ((((one - a1) * cs) + ((one - as) * cb)) + w) - (m * w);
    }
};

// Linear burn: B = b + s - 1 clamped to 0..1; a NaN stays NaN.
struct internalFuncLinearBurn
{
    template <class F> static F blend(F b, F s)
    {
        using Blend::select;
        const F t = (b + s) - F(1.0f);
        const F m = select(F(1.0f) < t, F(1.0f), t);
        return select(t < F(0.0f), F(0.0f), m);
    }
};

// Lighten: the term a1 as max(b, s) as the larger of the products
// (a1 b) as and (as s) a1; the source product wherever the backdrop one
// is not strictly larger (ties and NaN), on both paths.
struct internalFuncLighten
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::greaterOf;
        const F one(1.0f);
        const F cb = a1 * b, cs = as * s;
        const F pb = cb * as, ps = cs * a1;
        return ((cs * (one - a1)) + (cb * (one - as))) + greaterOf(pb, ps);
    }
};

// Screen: the screen of the premultiplied colours, num = (cb + cs) - cb cs,
// which equals the separable form with B = b + s - b s.
struct internalFuncScreen
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        const F cb = b * a1, cs = s * as;
        return (cb + cs) - (cb * cs);
    }
};

// Colour dodge: B = min(1, b / (1 - s)) where cs < as (a source below
// white that is present), else 1 over a backdrop that is present and not
// black, else 0; num = C + W m, C + W or (1 - a1) cs respectively, with
// C = (1 - as) cb + (1 - a1) cs and W = a1 as. The scalar loops test
// cs < as first and take a NaN quotient as m = NaN; the kernels test
// cb == 0 first and take a NaN quotient as m = 1 (the two orders differ
// only where a1 b underflows). The quotient divides by 1 - s only where
// cs < as (the other lanes divide by 1; an SSE group with a black backdrop
// in every lane forms none), so no lane divides by zero even for a white
// source. The kernels divide without testing for a dodging lane first: the
// test cost more than the division it saved on ordinary images. An SSE
// group that dodges in every lane over no black backdrop (the common one)
// leaves out the selects.
struct internalFuncColorDodge
{
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::lesserOf;
        using Blend::orZero;
        using Blend::select;
        using Blend::worthSkipping;
        using Blend::worthSkippingNone;
        const F one(1.0f), zero(0.0f);
        const F cb = a1 * b, cs = as * s, w = a1 * as;
        const F uncovered = (one - a1) * cs;
        const F cover = ((one - as) * cb) + uncovered;
        const auto dodging = cs < as;
        if constexpr (Blend::kOnLanes<F>)
        {
            const auto blackBackdrop = cb == zero;
            if (worthSkipping(blackBackdrop))
                return uncovered;
            if (worthSkipping(dodging) && worthSkippingNone(blackBackdrop))
                return cover + (w * lesserOf(b / (one - s), one));
            const F q = b / (one - orZero(dodging, s));
            const F f = select(dodging, lesserOf(q, one), one);
            return select(blackBackdrop, uncovered, cover + (w * f));
        }
        else
        {
            if (dodging)
            {
                const F q = b / (one - s);
                return cover + (w * select(one < q, one, q));
            }
            return select(cb == zero, uncovered, cover + w);
        }
    }
};

// ---- plus, plus on a and b, plus without clipping, HSL compositor ----------

// Plus (linear dodge): B = b + s held at 1. The kernels set no lower bound
// and take a NaN sum as 1; the scalar loops hold a negative sum (only float
// colours give one) at 0 and keep a NaN sum, so a NaN reaches the quotient
// there (NaN for float results, the integers' saturation otherwise).
struct internalFuncPlus
{
    template <class F> static F blend(F b, F s)
    {
        using Blend::lesserOf;
        using Blend::select;
        const F t = b + s;
        if constexpr (Blend::kOnLanes<F>)
            return lesserOf(t, F(1.0f));
        else
            return select(t < F(0.0f), F(0.0f), select(F(1.0f) < t, F(1.0f), t));
    }
};

// Plus on a and b (the Lab a and b channels): plus centred on one half,
// B = b + s - 1/2 clamped to 0..1 (a NaN stays NaN), so a source of one
// half leaves the backdrop as it is.
struct internalFuncPlusAb
{
    static float blend(float b, float s)
    {
        const float t = (b + s) + (-0.5f);
        return t < 0.0f ? 0.0f : 1.0f < t ? 1.0f : t;
    }
};

// Plus without clipping: the premultiplied colours added and only their
// sum clamped to 0..1, num = clamp(as s + a1 b), a NaN sum giving 0. A NaN
// ao gives full on both paths, as in the kernels.
struct internalFuncPlusNoclip
{
    static constexpr bool kFullUnlessBelow = true;
    template <class F> static F numerator(F b, F s, F a1, F as)
    {
        using Blend::greaterOf;
        using Blend::lesserOf;
        const F t = (as * s) + (a1 * b);
        return lesserOf(greaterOf(t, F(0.0f)), F(1.0f));
    }
};

// HSL compositor (hue, saturation, colour and luminosity): B is the blend
// value that the layer combiner computed beforehand for each element, the
// fifth input x3 of the frame; it is never complemented or clamped.
struct internalFuncHSL
{
    static constexpr bool kBlendValueOperand = true;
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
// num from a blend value B: the separable form.
template <class F> inline F numeratorOfValue(F b, F s, F a1, F as, F B)
{
    const F one(1.0f);
    const F t1 = (one - a1) * (s * as);
    const F t2 = (one - as) * (b * a1);
    const F t3 = (B * a1) * as;
    return (t1 + t2) + t3;
}

template <class Rule, class F> inline F numerator(F b, F s, F a1, F as)
{
    if constexpr (GivesNumerator<Rule, F>::value)
        return Rule::numerator(b, s, a1, as);
    else
        return numeratorOfValue(b, s, a1, as, Rule::blend(b, s));
}

// Rules that declare kBlendValueOperand take B from a fifth input.
template <class Rule, class = void> struct TakesBlendValue : std::false_type
{
};
template <class Rule>
struct TakesBlendValue<Rule, std::void_t<decltype(Rule::kBlendValueOperand)>>
    : std::bool_constant<Rule::kBlendValueOperand>
{
};

// Whether num and ao give the full value. The loops test num >= ao, so a
// NaN goes on to a NaN quotient; the kernels take full unless num < ao.
// Rules that declare kFullUnlessBelow take the kernels' test on both paths.
template <class Rule, class = void> struct FullUnlessBelow : std::false_type
{
};
template <class Rule>
struct FullUnlessBelow<Rule, std::void_t<decltype(Rule::kFullUnlessBelow)>>
    : std::bool_constant<Rule::kFullUnlessBelow>
{
};
template <class Rule> inline bool givesFull(float num, float ao)
{
    if constexpr (FullUnlessBelow<Rule>::value)
        return !(num < ao);
    else
        return num >= ao;
}

} // namespace Blend

} // namespace DataStorage
} // namespace Zelto
