// Reference models shared by the operator tests: how a float on an integer
// scale becomes a stored integer on each path, written from the rule (round
// half up or to nearest with ties to even, then saturate to 0..full, NaN to
// 0) rather than from the kernels' instructions.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace RefModel {

// The scalar loops add 0.5 in single precision and truncate; the vector
// kernels round to nearest with ties to even.
enum class Rounding { HalfUp, NearestEven };

// A value already multiplied by full (in single precision) as the stored
// integer of a type whose maximum is full.
inline uint32_t toInteger(float scaledValue, uint32_t full, Rounding rounding)
{
    double n;
    if (rounding == Rounding::HalfUp)
    {
        const float t = scaledValue + 0.5f;
        n = std::trunc(static_cast<double>(t));
    }
    else
        n = std::nearbyint(static_cast<double>(scaledValue));
    if (std::isnan(n) || n <= 0.0)
        return 0;
    return n >= full ? full : static_cast<uint32_t>(n);
}

} // namespace RefModel

// ---- blend families ---------------------------------------------------------
// The separable blend compositing, written from its formulas with run-time
// element types: as = unit(a2) * opacity, ao = (a1 + as) - a1 as; where ao
// is 0 the backdrop carried into R; else num from the family's formula,
// full where num >= ao, else num / ao stored in R. Under the complement flag
// colours are complemented in their own types first and the result last.

namespace RefModel {

constexpr int U8 = -1, U16 = -2, F32 = -3;

inline uint32_t fullOf(int type) { return type == U8 ? 255u : 65535u; }
inline float scaleOf(int type) { return type == U8 ? 255.0f : type == U16 ? 65535.0f : 1.0f; }

// A stored element: the integer, or the float's bits.
using Bits = uint32_t;
inline Bits bitsOf(float f)
{
    Bits b;
    std::memcpy(&b, &f, 4);
    return b;
}
inline float floatOf(Bits b)
{
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

// Unit value: integers times the nearest float to 1/255 or 1/65535.
inline float unit(int type, Bits v)
{
    if (type == F32)
        return floatOf(v);
    return static_cast<float>(v) * (type == U8 ? 0x1.010102p-8f : 0x1.0001p-16f);
}

inline Bits complement(int type, Bits v) { return type == F32 ? bitsOf(1.0f - floatOf(v)) : fullOf(type) - v; }

// The backdrop element carried into R where ao is 0.
inline Bits carry(int r, int x1, Bits v, Rounding rounding)
{
    if (r == x1)
        return v;
    if (r == F32)
        return bitsOf(unit(x1, v));
    if (x1 == F32)
        return toInteger(floatOf(v) * scaleOf(r), fullOf(r), rounding);
    return r == U16 ? v * 257u : (v + 127u) / 257u;
}

using Numerator = float (*)(float b, float s, float a1, float as);

// The separable numerator of a blend function B.
template <float (*B)(float, float)> float separable(float b, float s, float a1, float as)
{
    const float t1 = (1.0f - a1) * (s * as);
    const float t2 = (1.0f - as) * (b * a1);
    const float t3 = (B(b, s) * a1) * as;
    return (t1 + t2) + t3;
}

// Per family: the numerator as its description gives it. Named after the
// family table's Name column.
struct Subtract
{
    static float blend(float b, float s) { return s < b ? b - s : 0.0f; }
    static float numerator(float b, float s, float a1, float as) { return separable<blend>(b, s, a1, as); }
};
struct Divide
{
    static float blend(float b, float s) { return b >= s ? 1.0f : b / s; }
    static float numerator(float b, float s, float a1, float as) { return separable<blend>(b, s, a1, as); }
};
struct Difference
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float pb = a1 * b, ps = as * s;
        const float tb = pb * as, ts = ps * a1;
        const float m = ts < tb ? ts : tb;
        return (ps + pb) - (m + m);
    }
};
struct Exclusion
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float pb = a1 * b, ps = as * s;
        const float t1 = ((1.0f - a1) * ps) + ((1.0f - as) * pb);
        const float t2 = (a1 * ps) + (as * pb);
        const float t3 = (ps + ps) * pb;
        return t1 + (t2 - t3);
    }
};

// Overlay, soft light and hard light: the scalar loops' numerator and the
// kernels' one (kernelNumerator), which take the other side at the ties
// of the branch tests and form some products in another order.
struct Overlay
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float cb = b * a1, cs = s * as, t = a1 * as;
        const float term = a1 >= cb + cb ? 2.0f * (cs * cb) : t - 2.0f * ((as - cs) * (a1 - cb));
        return (cs * (1.0f - a1) + cb * (1.0f - as)) + term;
    }
    static float kernelNumerator(float b, float s, float a1, float as)
    {
        const float bA = a1 * b, sA = s * as, p = a1 * as, w = bA + bA;
        float term;
        if (w < a1)
            term = w * sA;
        else
        {
            const float u = (a1 - bA) * (as - sA);
            term = p - (u + u);
        }
        return ((1.0f - as) * bA + (1.0f - a1) * sA) + term;
    }
};
struct SoftLight
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float p = a1 * b, q = as * s, d = q + q, k = (d - as) * a1;
        float t;
        if (as >= d)
            t = (1.0f - b) * (k * b);
        else if (a1 >= p * 4.0f)
            t = ((b - 1.0f) * (b * 16.0f + 4.0f) + 7.0f) * (k * b);
        else
            t = (std::sqrt(b) - b) * k;
        return ((1.0f - a1) * q + (1.0f - as) * p) + (as * p + t);
    }
    static float kernelNumerator(float b, float s, float a1, float as)
    {
        const float cb = a1 * b, cs = s * as, d = (cs + cs) - as, e = a1 * d, f = e * b;
        float t;
        if (d < 0.0f)
            t = (1.0f - b) * f;
        else if (cb * 4.0f < a1)
            t = ((b - 1.0f) * (b * 16.0f + 4.0f) + 7.0f) * f;
        else
            t = (std::sqrt(b) - b) * e;
        return ((1.0f - a1) * cs + (1.0f - as) * cb) + (as * cb + t);
    }
};
struct HardLight
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float p = b * a1, q = s * as;
        float h;
        if (as >= q + q)
        {
            const float t = q * p;
            h = t + t;
        }
        else
        {
            const float u = (as - q) * (a1 - p);
            h = a1 * as - (u + u);
        }
        return (p * (1.0f - as) + q * (1.0f - a1)) + h;
    }
    static float kernelNumerator(float b, float s, float a1, float as)
    {
        const float a1b = b * a1, ass = s * as, t2 = ass + ass;
        float h;
        if (t2 < as)
            h = t2 * a1b;
        else
        {
            const float u = (as - ass) * (a1 - a1b);
            h = a1 * as - (u + u);
        }
        return ((1.0f - a1) * ass + (1.0f - as) * a1b) + h;
    }
};

// B clamped to 0..1 (a NaN stays NaN).
inline float clampUnit(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

struct LinearLight
{
    static float blend(float b, float s)
    {
        return clampUnit(((s + s) + b) - 1.0f);
    }
    static float numerator(float b, float s, float a1, float as) { return separable<blend>(b, s, a1, as); }
};
struct VividLight
{
    static float blend(float b, float s)
    {
        if (s >= 1.0f)
            return 1.0f;
        if (s <= 0.0f)
            return 0.0f;
        float v;
        if (s > 0.5f)
        {
            const float t = s - 0.5f, d = t + t, w = b / (1.0f - d);
            v = w > 1.0f ? 1.0f : w;
        }
        else
        {
            const float w = (1.0f - b) / (s + s);
            v = 1.0f - (w > 1.0f ? 1.0f : w);
        }
        return clampUnit(v);
    }
    static float numerator(float b, float s, float a1, float as) { return separable<blend>(b, s, a1, as); }
};
struct PinLight
{
    static float blend(float b, float s)
    {
        float r = b;
        if (s > 0.5f)
        {
            const float t = (s - 0.5f) * 2.0f;
            if (t > b)
                r = t;
        }
        else if (s + s < b)
            r = s + s;
        return clampUnit(r);
    }
    static float numerator(float b, float s, float a1, float as) { return separable<blend>(b, s, a1, as); }
};
struct HardMix
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float t1 = (a1 * b) * (1.0f - as), t2 = (as * s) * (1.0f - a1);
        const float t3 = (s != 0.0f && 1.0f - b <= s) ? a1 * as : 0.0f;
        return (t1 + t2) + t3;
    }
};
struct Darken
{
    // The loops take the source product where it is the smaller, the
    // kernels the backdrop product where it is.
    static float with(bool backdropFirst, float b, float s, float a1, float as)
    {
        const float pb = (a1 * b) * as, ps = (as * s) * a1;
        const float t3 = backdropFirst ? (pb < ps ? pb : ps) : (ps < pb ? ps : pb);
        return ((a1 * b) * (1.0f - as) + (as * s) * (1.0f - a1)) + t3;
    }
    static float numerator(float b, float s, float a1, float as) { return with(false, b, s, a1, as); }
    static float kernelNumerator(float b, float s, float a1, float as) { return with(true, b, s, a1, as); }
};

// ---- multiply, colour burn, linear burn, lighten, screen, colour dodge ----

struct Multiply
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float B = b * a1, S = s * as;
        return ((1.0f - a1) * S + (1.0f - as) * B) + S * B;
    }
};

// Colour burn: the loops take m = NaN for a NaN quotient, the kernels 1;
// for a zero source the kernels add the b = 1 term before the coverage.
struct ColorBurn
{
    static float with(bool kernel, float b, float s, float a1, float as)
    {
        const float pb = a1 * b, ps = as * s, p = a1 * as;
        if (ps == 0.0f)
        {
            if (kernel) // adds +0 where b is not 1, so a -0 term comes out +0
                return (pb == a1 ? p : 0.0f) + (1.0f - as) * pb;
            float n = (1.0f - as) * pb;
            if (pb == a1)
                n = n + p;
            return n;
        }
        const float q1 = (1.0f - b) / s;
        float m;
        if (kernel)
            m = q1 < 1.0f ? q1 : 1.0f;
        else
            m = q1 >= 1.0f ? 1.0f : q1;
        const float t = ((ps * (1.0f - a1)) + (pb * (1.0f - as))) + p;
        return t - m * p;
    }
    static float numerator(float b, float s, float a1, float as) { return with(false, b, s, a1, as); }
    static float kernelNumerator(float b, float s, float a1, float as) { return with(true, b, s, a1, as); }
};

struct LinearBurn
{
    static float blend(float b, float s)
    {
        const float t = (b + s) - 1.0f;
        if (t < 0.0f)
            return 0.0f;
        return t > 1.0f ? 1.0f : t;
    }
    static float numerator(float b, float s, float a1, float as) { return separable<blend>(b, s, a1, as); }
};

// Lighten: the source product unless the backdrop one is strictly larger.
struct Lighten
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float pb = a1 * b, ps = as * s;
        const float tb = as * pb, ts = a1 * ps;
        return ((1.0f - as) * pb + (1.0f - a1) * ps) + (tb > ts ? tb : ts);
    }
};

struct Screen
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float X = b * a1, S = s * as;
        return (X + S) - X * S;
    }
};

// Colour dodge: the loops test the source first (as > S), the kernels the
// backdrop (X == 0); a NaN quotient gives m = NaN there, 1 here.
struct ColorDodge
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float X = b * a1, S = s * as, C = X * (1.0f - as) + S * (1.0f - a1);
        if (as > S)
        {
            const float q = b / (1.0f - s);
            return C + (a1 * as) * (1.0f < q ? 1.0f : q);
        }
        if (X != 0.0f)
            return (a1 * as) + C;
        return (1.0f - a1) * S;
    }
    static float kernelNumerator(float b, float s, float a1, float as)
    {
        const float X = a1 * b, S = as * s, T = (1.0f - a1) * S;
        if (X == 0.0f)
            return T;
        float f = 1.0f;
        if (S < as)
        {
            const float q = b / (1.0f - s);
            f = q < 1.0f ? q : 1.0f;
        }
        return ((1.0f - as) * X + T) + (a1 * as) * f;
    }
};

// Plus: b + s held at 1; the loops hold a negative sum at 0 and keep a NaN
// sum, the kernels do neither (a NaN sum gives 1 there).
struct Plus
{
    static float numerator(float b, float s, float a1, float as) { return separable<loopBlend>(b, s, a1, as); }
    static float kernelNumerator(float b, float s, float a1, float as)
    {
        return separable<kernelBlend>(b, s, a1, as);
    }
    static float kernelBlend(float b, float s)
    {
        const float t = b + s;
        return t < 1.0f ? t : 1.0f;
    }
    static float loopBlend(float b, float s)
    {
        const float t = b + s;
        return t < 0.0f ? 0.0f : 1.0f < t ? 1.0f : t;
    }
};
// Plus on a and b: b + s - 1/2 clamped to 0..1.
struct PlusAb
{
    static float blend(float b, float s) { return clampUnit((b + s) - 0.5f); }
    static float numerator(float b, float s, float a1, float as) { return separable<blend>(b, s, a1, as); }
};
// Plus without clipping: the premultiplied sum, clamped once (NaN to 0).
struct PlusNoclip
{
    static float numerator(float b, float s, float a1, float as)
    {
        const float t = b * a1 + s * as;
        if (!(t > 0.0f))
            return 0.0f;
        return t > 1.0f ? 1.0f : t;
    }
    static constexpr bool kFullUnlessBelow = true;
};

// Whether a model's loops take full unless num < ao (as the kernels do),
// so that a NaN num or ao gives full on both paths.
template <class M, class = void> struct FullUnlessBelow
{
    static constexpr bool value = false;
};
template <class M> struct FullUnlessBelow<M, std::void_t<decltype(M::kFullUnlessBelow)>>
{
    static constexpr bool value = M::kFullUnlessBelow;
};

// The kernels' numerator of a model: its kernelNumerator where the two
// paths differ, else its one numerator.
template <class M, class = void> struct KernelNumerator
{
    static constexpr Numerator value = &M::numerator;
};
template <class M> struct KernelNumerator<M, std::void_t<decltype(&M::kernelNumerator)>>
{
    static constexpr Numerator value = &M::kernelNumerator;
};

struct BlendCase
{
    int r, x1t, x2t, a2t;
    bool complementOn;
    float opacity; // already clamped
};

// One element on one path: the scalar loops (HalfUp) or the kernels
// (NearestEven, a NaN num or ao gives full, a zero quotient keeps its sign).
// fullUnlessBelow: the loops too give full for a NaN num or ao. numerator
// is any callable of (b, s, a1, as).
template <class Num>
Bits blendElement(Num numerator, const BlendCase& c, Bits x1, Bits a1, Bits x2, Bits a2, Rounding path,
                  bool fullUnlessBelow = false)
{
    const bool kernel = path == Rounding::NearestEven;
    const float a1f = unit(c.x1t, a1);
    const float as = unit(c.a2t, a2) * c.opacity;
    const float ao = (a1f + as) - (a1f * as);
    const Bits bx = c.complementOn ? complement(c.x1t, x1) : x1;
    Bits v;
    if (ao == 0.0f)
        v = carry(c.r, c.x1t, bx, path);
    else
    {
        const Bits sx = c.complementOn ? complement(c.x2t, x2) : x2;
        const float num = numerator(unit(c.x1t, bx), unit(c.x2t, sx), a1f, as);
        const bool below = num < ao;
        const bool full = kernel || fullUnlessBelow ? !below : num >= ao;
        if (full)
            v = c.r == F32 ? bitsOf(1.0f) : fullOf(c.r);
        else
        {
            float q = num / ao;
            if (!kernel)
                q = q + 0.0f;
            v = c.r == F32 ? bitsOf(q) : toInteger(q * scaleOf(c.r), fullOf(c.r), path);
        }
    }
    return c.complementOn ? complement(c.r, v) : v;
}

} // namespace RefModel
