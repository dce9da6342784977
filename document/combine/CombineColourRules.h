#pragma once
// Per-pixel blend colours of the non-separable modes, from normalised
// backdrop and source values, in single precision and in the order the
// operations are written (the build keeps multiply-add unfused). Pure
// functions: the frame (CombineNonSeparable.cpp) applies them pixel by
// pixel.

#include <cmath>

namespace Zelto {
namespace Document {
namespace ColourRules {

// Written values: negative gives 0, anything else at most 1.
inline float outputValue(float v) { return v < 0.0f ? 0.0f : (v < 1.0f ? v : 1.0f); }

// ---- luma and chroma (full-range YCbCr without offset) ----

inline float luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }
inline float chromaB(float r, float g, float b) { return -0.16874f * r - 0.33126f * g + 0.5f * b; }
inline float chromaR(float r, float g, float b) { return 0.5f * r - 0.41869f * g - 0.08131f * b; }

// Scales the chroma vector toward zero until (y, cb, cr) lies inside the
// RGB cube: first the G bound, then B, then R. Luma and hue angle stay.
inline void fitChroma(float y, float& cb, float& cr)
{
    float g = y - 0.34414f * cb - 0.71414f * cr;
    if (g < 0.0f) {
        const float k = y / (0.34414f * cb + 0.71414f * cr);
        cb = cb * k;
        cr = cr * k;
        g = y - 0.34414f * cb - 0.71414f * cr;
    }
    if (g > 1.0f) {
        const float k = (y - 1.0f) / (0.34414f * cb + 0.71414f * cr);
        cb = cb * k;
        cr = cr * k;
    }
    const float k1 = cb < y / -1.772f ? -y / (1.772f * cb) : 1.0f;
    const float cb1 = cb * k1;
    const float k2 = cb1 > (1.0f - y) / 1.772f ? (1.0f - y) / (1.772f * cb1) : 1.0f;
    const float cr1 = cr * k1 * k2;
    const float k3 = cr1 < y / -1.402f ? -y / (1.402f * cr1) : 1.0f;
    const float cr2 = cr1 * k3;
    const float k4 = cr2 > (1.0f - y) / 1.402f ? (1.0f - y) / (1.402f * cr2) : 1.0f;
    cb = cb1 * k2 * k3 * k4;
    cr = cr2 * k4;
}

// Fitted (y, cb, cr) back to RGB through the output rule.
inline void toRgb(float y, float cb, float cr, float* out)
{
    fitChroma(y, cb, cr);
    out[0] = outputValue(y + 1.402f * cr);
    out[1] = outputValue(y - 0.34414f * cb - 0.71414f * cr);
    out[2] = outputValue(y + 1.772f * cb);
}

// ---- hue and saturation ----

// The vector (x, y) of the given length, scaled to `taken` along its own
// angle: the cosine and sine of the angle are x / length and y / length,
// which spares the angle itself (atan2, cos and sin) per pixel.
inline void turnTo(float& x, float& y, float length, float taken)
{
    const float k = taken / length;
    x = x * k;
    y = y * k;
}

// RGB triples. Hue: the source's hue angle with the backdrop's chroma
// length; Saturation: the backdrop's angle with the source's length; both
// at the backdrop's luma. A grey hue donor keeps its own chroma vector.
inline void hueSaturationRgb(bool hue, const float* b, const float* s, float* out)
{
    const float* donor = hue ? s : b;
    const float* other = hue ? b : s;
    const float y = luma(b[0], b[1], b[2]);
    float cb = chromaB(donor[0], donor[1], donor[2]);
    float cr = chromaR(donor[0], donor[1], donor[2]);
    const float length = std::sqrt(cb * cb + cr * cr);
    if (length > 0.0001f) {
        const float ob = chromaB(other[0], other[1], other[2]);
        const float orr = chromaR(other[0], other[1], other[2]);
        turnTo(cb, cr, length, std::sqrt(ob * ob + orr * orr));
    }
    toRgb(y, cb, cr, out);
}

// Lab triples (normalised L, a, b): the same in the LCh form, without
// fitting; the grey threshold is 0.9 for Hue and 0.8 for Saturation.
inline void hueSaturationLab(bool hue, const float* b, const float* s, float* out)
{
    const float* donor = hue ? s : b;
    const float* other = hue ? b : s;
    float da = donor[1] * 240.0f - 120.0f;
    float db = donor[2] * 240.0f - 120.0f;
    const float length = std::sqrt(da * da + db * db);
    if (length >= (hue ? 0.9f : 0.8f)) {
        const float oa = other[1] * 240.0f - 120.0f;
        const float ob = other[2] * 240.0f - 120.0f;
        turnTo(da, db, length, std::sqrt(oa * oa + ob * ob));
    }
    out[0] = outputValue(b[0] * 100.0f / 100.0f);
    out[1] = outputValue((da + 120.0f) / 240.0f);
    out[2] = outputValue((db + 120.0f) / 240.0f);
}

// ---- colour and luminosity ----

// RGB triples. Color: the backdrop's luma with the source's chroma vector;
// Luminosity: the source's luma with the backdrop's chroma vector.
inline void colorLuminosityRgb(bool color, const float* b, const float* s, float* out)
{
    const float* lumaDonor = color ? b : s;
    const float* chromaDonor = color ? s : b;
    const float y = luma(lumaDonor[0], lumaDonor[1], lumaDonor[2]);
    const float cb = chromaB(chromaDonor[0], chromaDonor[1], chromaDonor[2]);
    const float cr = chromaR(chromaDonor[0], chromaDonor[1], chromaDonor[2]);
    toRgb(y, cb, cr, out);
}

// ---- darker and lighter colour ----

inline float brightnessRgb(const float* v) { return (v[0] * 0.299f + v[1] * 0.587f) + v[2] * 0.114f; }
inline float brightnessCmyk(const float* v)
{
    return ((1.0f - v[0]) * 0.299f + (1.0f - v[1]) * 0.587f + (1.0f - v[2]) * 0.114f) * (1.0f - v[3]);
}

// True when the backdrop pixel is taken; ties and unordered values take
// the source.
inline bool takesBackdrop(bool darker, float yb, float ys) { return darker ? yb < ys : yb > ys; }

} // namespace ColourRules
} // namespace Document
} // namespace Zelto
