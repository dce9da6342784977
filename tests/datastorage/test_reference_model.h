// Reference models shared by the operator tests: how a float on an integer
// scale becomes a stored integer on each path, written from the rule (round
// half up or to nearest with ties to even, then saturate to 0..full, NaN to
// 0) rather than from the kernels' instructions.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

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

struct BlendCase
{
    int r, x1t, x2t, a2t;
    bool complementOn;
    float opacity; // already clamped
};

// One element on one path: the scalar loops (HalfUp) or the kernels
// (NearestEven, a NaN num or ao gives full, a zero quotient keeps its sign).
inline Bits blendElement(Numerator numerator, const BlendCase& c, Bits x1, Bits a1, Bits x2, Bits a2,
                         Rounding path)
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
        const bool full = kernel ? !below : num >= ao;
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
