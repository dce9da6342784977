// Four pixels at a time of the luma/chroma blend colours (ColourRules): the
// same single-precision operations in the same order, the branches of the
// scalar form replaced by selections, so that a pixel's blend colour does
// not depend on the form that computed it. Quotients that the scalar form
// would not compute get a harmless divisor first. Reached only after
// cpuSimdLevel() reports the vector instruction sets.
#include "document/combine/CombineColourLanes.h"

#include "datastorage/SimdTarget.h"

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>

ZELTO_SSSE3_BEGIN

namespace Zelto {
namespace Document {
namespace ColourLanes {

namespace {

inline __m128 splat(float v) { return _mm_set1_ps(v); }
inline __m128 select(__m128 mask, __m128 yes, __m128 no)
{
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}
// num / den where mask is set, else 1; no division when no lane needs one
// (most pixels need no fitting).
inline __m128 quotientOr1(__m128 mask, __m128 num, __m128 den)
{
    const __m128 one = splat(1.0f);
    if (_mm_movemask_ps(mask) == 0)
        return one;
    return select(mask, _mm_div_ps(select(mask, num, one), select(mask, den, one)), one);
}
inline __m128 outputValue(__m128 v)
{
    const __m128 m = _mm_min_ps(v, splat(1.0f)); // v < 1 ? v : 1, NaN gives 1
    return _mm_andnot_ps(_mm_cmplt_ps(v, _mm_setzero_ps()), m);
}

struct Ycc
{
    __m128 y, cb, cr;
};
inline __m128 luma(const __m128* c)
{
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(splat(0.299f), c[0]), _mm_mul_ps(splat(0.587f), c[1])),
                      _mm_mul_ps(splat(0.114f), c[2]));
}
inline __m128 chromaB(const __m128* c)
{
    return _mm_add_ps(_mm_sub_ps(_mm_mul_ps(splat(-0.16874f), c[0]), _mm_mul_ps(splat(0.33126f), c[1])),
                      _mm_mul_ps(splat(0.5f), c[2]));
}
inline __m128 chromaR(const __m128* c)
{
    return _mm_sub_ps(_mm_sub_ps(_mm_mul_ps(splat(0.5f), c[0]), _mm_mul_ps(splat(0.41869f), c[1])),
                      _mm_mul_ps(splat(0.08131f), c[2]));
}
inline __m128 greenOf(__m128 y, __m128 cb, __m128 cr)
{
    return _mm_sub_ps(_mm_sub_ps(y, _mm_mul_ps(splat(0.34414f), cb)), _mm_mul_ps(splat(0.71414f), cr));
}
inline __m128 greenWeight(__m128 cb, __m128 cr)
{
    return _mm_add_ps(_mm_mul_ps(splat(0.34414f), cb), _mm_mul_ps(splat(0.71414f), cr));
}

void fitChroma(__m128 y, __m128& cb, __m128& cr)
{
    const __m128 zero = _mm_setzero_ps(), one = splat(1.0f);
    __m128 g = greenOf(y, cb, cr);
    const __m128 below = _mm_cmplt_ps(g, zero);
    __m128 k = quotientOr1(below, y, greenWeight(cb, cr));
    cb = select(below, _mm_mul_ps(cb, k), cb);
    cr = select(below, _mm_mul_ps(cr, k), cr);
    g = select(below, greenOf(y, cb, cr), g);
    const __m128 above = _mm_cmpgt_ps(g, one);
    k = quotientOr1(above, _mm_sub_ps(y, one), greenWeight(cb, cr));
    cb = select(above, _mm_mul_ps(cb, k), cb);
    cr = select(above, _mm_mul_ps(cr, k), cr);

    const __m128 negY = _mm_xor_ps(y, splat(-0.0f)), rest = _mm_sub_ps(one, y);
    const __m128 k1 = quotientOr1(_mm_cmplt_ps(cb, _mm_div_ps(y, splat(-1.772f))), negY,
                                  _mm_mul_ps(splat(1.772f), cb));
    const __m128 cb1 = _mm_mul_ps(cb, k1);
    const __m128 k2 = quotientOr1(_mm_cmpgt_ps(cb1, _mm_div_ps(rest, splat(1.772f))), rest,
                                  _mm_mul_ps(splat(1.772f), cb1));
    const __m128 cr1 = _mm_mul_ps(_mm_mul_ps(cr, k1), k2);
    const __m128 k3 = quotientOr1(_mm_cmplt_ps(cr1, _mm_div_ps(y, splat(-1.402f))), negY,
                                  _mm_mul_ps(splat(1.402f), cr1));
    const __m128 cr2 = _mm_mul_ps(cr1, k3);
    const __m128 k4 = quotientOr1(_mm_cmpgt_ps(cr2, _mm_div_ps(rest, splat(1.402f))), rest,
                                  _mm_mul_ps(splat(1.402f), cr2));
    cb = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(cb1, k2), k3), k4);
    cr = _mm_mul_ps(cr2, k4);
}

void toRgb(__m128 y, __m128 cb, __m128 cr, float* out)
{
    fitChroma(y, cb, cr);
    _mm_storeu_ps(out, outputValue(_mm_add_ps(y, _mm_mul_ps(splat(1.402f), cr))));
    _mm_storeu_ps(out + 4, outputValue(greenOf(y, cb, cr)));
    _mm_storeu_ps(out + 8, outputValue(_mm_add_ps(y, _mm_mul_ps(splat(1.772f), cb))));
}

void load3(const float* p, __m128* c)
{
    for (int i = 0; i < 3; ++i)
        c[i] = _mm_loadu_ps(p + 4 * i);
}

} // namespace

void hueSaturation4(bool hue, const float* b, const float* s, float* out)
{
    __m128 cb[3], cs[3];
    load3(b, cb);
    load3(s, cs);
    const __m128* donor = hue ? cs : cb;
    const __m128* other = hue ? cb : cs;
    const __m128 y = luma(cb);
    __m128 dcb = chromaB(donor), dcr = chromaR(donor);
    const __m128 length = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dcb, dcb), _mm_mul_ps(dcr, dcr)));
    const __m128 coloured = _mm_cmpgt_ps(length, splat(0.0001f));
    const __m128 ob = chromaB(other), orr = chromaR(other);
    const __m128 taken = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(ob, ob), _mm_mul_ps(orr, orr)));
    const __m128 k = quotientOr1(coloured, taken, length);
    dcb = select(coloured, _mm_mul_ps(dcb, k), dcb);
    dcr = select(coloured, _mm_mul_ps(dcr, k), dcr);
    toRgb(y, dcb, dcr, out);
}

void colorLuminosity4(bool color, const float* b, const float* s, float* out)
{
    __m128 cb[3], cs[3];
    load3(b, cb);
    load3(s, cs);
    const __m128* lumaDonor = color ? cb : cs;
    const __m128* chromaDonor = color ? cs : cb;
    toRgb(luma(lumaDonor), chromaB(chromaDonor), chromaR(chromaDonor), out);
}

void darkerLighter4(bool darker, LaneModel model, const float* b, const float* s, float* out)
{
    const int n = model == LaneModel::CMYK ? 4 : 3;
    __m128 cb[4], cs[4];
    for (int i = 0; i < n; ++i) {
        cb[i] = _mm_loadu_ps(b + 4 * i);
        cs[i] = _mm_loadu_ps(s + 4 * i);
    }
    __m128 yb, ys;
    if (model == LaneModel::Lab) {
        yb = cb[0];
        ys = cs[0];
    } else if (model == LaneModel::RGB) {
        auto bright = [](const __m128* c) {
            return _mm_add_ps(_mm_add_ps(_mm_mul_ps(c[0], splat(0.299f)), _mm_mul_ps(c[1], splat(0.587f))),
                              _mm_mul_ps(c[2], splat(0.114f)));
        };
        yb = bright(cb);
        ys = bright(cs);
    } else {
        auto bright = [](const __m128* c) {
            const __m128 one = splat(1.0f);
            const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, c[0]), splat(0.299f)),
                                                     _mm_mul_ps(_mm_sub_ps(one, c[1]), splat(0.587f))),
                                          _mm_mul_ps(_mm_sub_ps(one, c[2]), splat(0.114f)));
            return _mm_mul_ps(sum, _mm_sub_ps(one, c[3]));
        };
        yb = bright(cb);
        ys = bright(cs);
    }
    const __m128 back = darker ? _mm_cmplt_ps(yb, ys) : _mm_cmpgt_ps(yb, ys);
    for (int i = 0; i < n; ++i) {
        __m128 v = select(back, cb[i], cs[i]);
        if (model == LaneModel::CMYK)
            v = _mm_sub_ps(splat(1.0f), _mm_sub_ps(splat(1.0f), v));
        _mm_storeu_ps(out + 4 * i, outputValue(v));
    }
}

} // namespace ColourLanes
} // namespace Document
} // namespace Zelto

ZELTO_SSSE3_END
#else // no vector form on this processor: the one-pixel rules stand in.

#include "document/combine/CombineColourRules.h"

namespace Zelto {
namespace Document {
namespace ColourLanes {

namespace {
template <class Rule> void eachPixel(const float* b, const float* s, float* out, Rule rule)
{
    for (int p = 0; p < 4; ++p) {
        const float bp[3] = {b[p], b[4 + p], b[8 + p]}, sp[3] = {s[p], s[4 + p], s[8 + p]};
        float o[3];
        rule(bp, sp, o);
        for (int i = 0; i < 3; ++i)
            out[4 * i + p] = o[i];
    }
}
} // namespace

void hueSaturation4(bool hue, const float* b, const float* s, float* out)
{
    eachPixel(b, s, out, [hue](const float* x, const float* y, float* o) { ColourRules::hueSaturationRgb(hue, x, y, o); });
}
void colorLuminosity4(bool color, const float* b, const float* s, float* out)
{
    eachPixel(b, s, out,
              [color](const float* x, const float* y, float* o) { ColourRules::colorLuminosityRgb(color, x, y, o); });
}

void darkerLighter4(bool darker, LaneModel model, const float* b, const float* s, float* out)
{
    const int n = model == LaneModel::CMYK ? 4 : 3;
    for (int p = 0; p < 4; ++p) {
        float bp[4], sp[4];
        for (int i = 0; i < n; ++i) {
            bp[i] = b[4 * i + p];
            sp[i] = s[4 * i + p];
        }
        const float yb = model == LaneModel::Lab ? bp[0]
                         : model == LaneModel::RGB ? ColourRules::brightnessRgb(bp)
                                                   : ColourRules::brightnessCmyk(bp);
        const float ys = model == LaneModel::Lab ? sp[0]
                         : model == LaneModel::RGB ? ColourRules::brightnessRgb(sp)
                                                   : ColourRules::brightnessCmyk(sp);
        const bool back = ColourRules::takesBackdrop(darker, yb, ys);
        for (int i = 0; i < n; ++i) {
            const float v = back ? bp[i] : sp[i];
            out[4 * i + p] = ColourRules::outputValue(model == LaneModel::CMYK ? 1.0f - (1.0f - v) : v);
        }
    }
}

} // namespace ColourLanes
} // namespace Document
} // namespace Zelto
#endif
