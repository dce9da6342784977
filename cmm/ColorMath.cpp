#include "cmm/ColorMath.h"

#include "cmm/CmmLog.h"
#include "cmm/Interp.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace CMM {

namespace {

inline float labF(float t)
{
    return t > 0.008856452f ? std::cbrt(t) : t * 7.787037f + 0.13793103f;
}

inline float labFInv(float f)
{
    if (f > 0.20689656f)
        return f * f * f;
    const float v = (f - 0.13793103f) * 0.12841855f;
    return v < 0 ? 0.0f : v;
}

// Nearest integer of a value already limited to the word range.
inline uint16_t roundWord(float v)
{
    return uint16_t(int32_t(v + 0.5f));
}

const sMatrix3 kBradford{{0.8951f, 0.2664f, -0.1614f, -0.7502f, 1.7135f, 0.0367f, 0.0389f, -0.0685f, 1.0296f}};

}  // namespace

sCIEXYZ Lab2XYZ(const sCIELab& lab)
{
    if (lab.L < 0)
        return sCIEXYZ{0, 0, 0};
    const float fy = (lab.L + 16.0f) / 116.0f;
    const float fx = fy + 0.002f * lab.a;
    const float fz = fy - 0.005f * lab.b;
    return sCIEXYZ{labFInv(fx) * 0.9642f, labFInv(fy), labFInv(fz) * 0.8249f};
}

sCIELab XYZ2Lab(const sCIEXYZ& v)
{
    if (std::fabs(v.X) <= 1e-6f && std::fabs(v.Y) <= 1e-6f && std::fabs(v.Z) <= 1e-6f)
        return sCIELab{0, 0, 0};
    const float fx = labF(v.X / 0.9642f);
    const float fy = labF(v.Y);
    const float fz = labF(v.Z / 0.8249f);
    return sCIELab{116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

sCIEXYZ decodeXYZ16(const uint16_t w[3])
{
    const float k = 1.0f / 65536.0f;
    return sCIEXYZ{float(2 * w[0]) * k, float(2 * w[1]) * k, float(2 * w[2]) * k};
}

void encodeXYZ16(const sCIEXYZ& v, uint16_t w[3])
{
    if (!(v.Y >= 0)) {
        w[0] = w[1] = w[2] = 0;
        return;
    }
    const float c[3] = {v.X, v.Y, v.Z};
    for (int i = 0; i < 3; ++i) {
        float x = std::min(c[i], 1.99996f);
        if (!(x > 0))
            x = 0;  // negative or not a number
        w[i] = roundWord(x * 32768.0f);
    }
}

sCIELab decodeLab16(const uint16_t w[3])
{
    return sCIELab{float(w[0]) * 0.0015318628f, float(w[1]) / 256.0f - 128.0f, float(w[2]) / 256.0f - 128.0f};
}

void encodeLab16(const sCIELab& lab, uint16_t w[3])
{
    auto lim = [](float v, float lo, float hi) { return !(v > lo) ? lo : (v > hi ? hi : v); };
    w[0] = roundWord(lim(lab.L, 0.0f, 100.0f) * 652.8f);
    w[1] = roundWord((lim(lab.a, -128.0f, 127.9961f) + 128.0f) * 256.0f);
    w[2] = roundWord((lim(lab.b, -128.0f, 127.9961f) + 128.0f) * 256.0f);
}

float deltaE(const sCIELab& p, const sCIELab& q)
{
    auto bad = [](const sCIELab& c) {
        return c.L < 0 || c.a < -200 || c.a > 200 || c.b < -200 || c.b > 200;
    };
    if (bad(p) || bad(q))
        return 65536.0f;
    const float dL = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

uint32_t colorSpaceCode(uint32_t s)
{
    switch (s) {
    case fourCC("XYZ "): return 3;
    case fourCC("Lab "): return 4;
    case fourCC("GRAY"): return 5;
    case fourCC("RGB "): return 6;
    case fourCC("CMY "): return 7;
    case fourCC("CMYK"): return 8;
    case fourCC("YCbr"): return 9;
    case fourCC("Luv "): return 10;
    case fourCC("LuvK"): return 11;
    case fourCC("HSV "): return 12;
    case fourCC("HLS "): return 13;
    case fourCC("Yxy "): return 14;
    default: break;
    }
    // 'MCH6'..'MCHF' and '6CLR'..'FCLR' give 15..24.
    const uint32_t hexDigit[] = {'6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    for (uint32_t i = 0; i < 10; ++i) {
        if (s == ((fourCC("MCH0") & 0xFFFFFF00u) | hexDigit[i]) ||
            s == ((hexDigit[i] << 24) | (fourCC("0CLR") & 0x00FFFFFFu)))
            return 15 + i;
    }
    return 0;
}

bool invertMatrix3(const sMatrix3& src, sMatrix3& out)
{
    float a[9];
    std::copy(src.m, src.m + 9, a);
    out = sMatrix3::identity();
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(a[3 * r + c]) > std::fabs(a[3 * pivot + c]))
                pivot = r;
        if (pivot != c)
            for (int k = 0; k < 3; ++k) {
                std::swap(a[3 * c + k], a[3 * pivot + k]);
                std::swap(out.m[3 * c + k], out.m[3 * pivot + k]);
            }
        const float p = a[3 * c + c];
        if (!(std::fabs(p) > 1e-6f))
            return false;
        for (int k = 0; k < 3; ++k) {
            a[3 * c + k] /= p;
            out.m[3 * c + k] /= p;
        }
        for (int r = 0; r < 3; ++r) {
            if (r == c)
                continue;
            const float f = a[3 * r + c];
            for (int k = 0; k < 3; ++k) {
                a[3 * r + k] -= f * a[3 * c + k];
                out.m[3 * r + k] -= f * out.m[3 * c + k];
            }
        }
    }
    return true;
}

sMatrix3 mulMatrix3(const sMatrix3& a, const sMatrix3& b)
{
    sMatrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] = a.m[3 * i] * b.m[j] + a.m[3 * i + 1] * b.m[3 + j] + a.m[3 * i + 2] * b.m[6 + j];
    return r;
}

sCIEXYZ mulMatrix3(const sMatrix3& a, const sCIEXYZ& v)
{
    return sCIEXYZ{a.m[0] * v.X + a.m[1] * v.Y + a.m[2] * v.Z, a.m[3] * v.X + a.m[4] * v.Y + a.m[5] * v.Z,
                   a.m[6] * v.X + a.m[7] * v.Y + a.m[8] * v.Z};
}

bool adaptationMatrix(sMatrix3& M, const sCIEXYZ& src, const sCIEXYZ& dst, const sMatrix3* cone)
{
    const sMatrix3& C = cone ? *cone : kBradford;
    sMatrix3 Cinv;
    if (!invertMatrix3(C, Cinv))
        return false;
    const sCIEXYZ s = mulMatrix3(C, src), d = mulMatrix3(C, dst);
    sMatrix3 D;
    D.m[0] = d.X / s.X;
    D.m[4] = d.Y / s.Y;
    D.m[8] = d.Z / s.Z;
    // A white with a zero cone response has no adaptation.
    for (float v : {D.m[0], D.m[4], D.m[8]})
        if (!std::isfinite(v))
            return false;
    M = mulMatrix3(mulMatrix3(Cinv, D), C);
    return true;
}

void adaptXYZ(sCIEXYZ& out, const sCIEXYZ& src, const sCIEXYZ& dst, const sCIEXYZ& v)
{
    sMatrix3 M;
    if (adaptationMatrix(M, src, dst, nullptr))
        out = mulMatrix3(M, v);
}

int colorSpaceChannels(uint32_t s)
{
    switch (s) {
    case fourCC("GRAY"): return 1;
    case fourCC("2CLR"): return 2;
    case fourCC("CMYK"): case fourCC("LuvK"): case fourCC("4CLR"): return 4;
    default: break;
    }
    const char digits[] = "56789ABCDEF";
    for (int i = 0; i < 11; ++i) {
        const uint32_t d = uint8_t(digits[i]);
        if (s == ((d << 24) | (fourCC("0CLR") & 0x00FFFFFFu)) || s == ((fourCC("MCH0") & 0xFFFFFF00u) | d))
            return 5 + i;
    }
    return 3;
}

int colorSpaceWhiteBlack(uint32_t s, const uint16_t** white, const uint16_t** black)
{
    static const uint16_t rgbW[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0}, rgbK[4] = {0, 0, 0, 0};
    static const uint16_t cmykW[4] = {0, 0, 0, 0}, cmykK[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    static const uint16_t labW[4] = {0xFF00, 0x8000, 0x8000, 0}, labK[4] = {0, 0x8000, 0x8000, 0};
    const uint16_t *w, *k;
    int n;
    switch (s) {
    case fourCC("RGB "): w = rgbW; k = rgbK; n = 3; break;
    case fourCC("CMYK"): w = cmykW; k = cmykK; n = 4; break;
    case fourCC("Lab "): w = labW; k = labK; n = 3; break;
    case fourCC("CMY "): w = cmykW; k = cmykK; n = 3; break;
    case fourCC("GRAY"): w = rgbW; k = rgbK; n = 1; break;
    default: return 0;
    }
    if (white)
        *white = w;
    if (black)
        *black = k;
    return n;
}

// --- Connection-space stage -------------------------------------------------

namespace {

inline void applyStage(const sPcsStage& s, const uint16_t in[3], uint16_t out[3])
{
    const int32_t v[3] = {2 * in[0], 2 * in[1], 2 * in[2]};
    int32_t r[3];
    mulMatrix1516(r, s.m, v);
    for (int i = 0; i < 3; ++i) {
        const int64_t x = int64_t(r[i]) + s.o[i];
        out[i] = x < 0 ? 0 : (x > 131071 ? 0xFFFF : uint16_t(x >> 1));
    }
}

inline void xyzWordsToLab(const uint16_t w[3], uint16_t out[3])
{
    if (w[0] == 0 && w[1] == 0 && w[2] == 0) {
        out[0] = 0;
        out[1] = out[2] = 0x8000;
        return;
    }
    encodeLab16(XYZ2Lab(decodeXYZ16(w)), out);
}

inline void labWordsToXYZ(const uint16_t in[3], uint16_t out[3])
{
    encodeXYZ16(Lab2XYZ(decodeLab16(in)), out);
}

int32_t nearestFixed(float v)
{
    return int32_t(v < 0 ? v * 65536.0f - 0.5f : v * 65536.0f + 0.5f);
}

bool finiteAll(const sMatrix3& M, const float O[3])
{
    for (float v : M.m)
        if (!std::isfinite(v) || std::fabs(v) > 32767.0f)
            return false;
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(O[i]) || std::fabs(O[i]) > 32767.0f)
            return false;
    return true;
}

}  // namespace

void pcsXYZtoXYZ(const sPcsStage& s, const uint16_t in[3], uint16_t out[3])
{
    applyStage(s, in, out);
}

void pcsXYZtoLab(const sPcsStage& s, const uint16_t in[3], uint16_t out[3])
{
    uint16_t w[3];
    applyStage(s, in, w);
    xyzWordsToLab(w, out);
}

void pcsLabToXYZ(const sPcsStage& s, const uint16_t in[3], uint16_t out[3])
{
    uint16_t x[3];
    labWordsToXYZ(in, x);
    applyStage(s, x, out);
}

void pcsLabToLab(const sPcsStage& s, const uint16_t in[3], uint16_t out[3])
{
    uint16_t x[3], w[3];
    labWordsToXYZ(in, x);
    applyStage(s, x, w);
    xyzWordsToLab(w, out);
}

void buildPcsStage(sPcsStage& stage, bool absolute, const sPcsSide& in, float adaptationValue,
                   const sPcsSide& out, bool compensation)
{
    stage = sPcsStage();
    sMatrix3 M;
    float O[3] = {0, 0, 0};
    if (in.pcs != 0 && in.pcs != 1)
        qFatal("(internal) phase error\n");
    if (out.pcs != 0 && out.pcs != 1)
        return;
    const bool scaled = absolute || compensation;
    if (in.pcs == 0)
        stage.evaluator = out.pcs == 1 ? pcsXYZtoLab : (scaled ? pcsXYZtoXYZ : nullptr);
    else
        stage.evaluator = out.pcs == 0 ? pcsLabToXYZ : (scaled ? pcsLabToLab : nullptr);

    if (absolute) {
        const sCIEXYZ u = mulMatrix3(in.adaptation, in.mediaWhite);
        const sCIEXYZ v = mulMatrix3(out.adaptation, out.mediaWhite);
        const sCIEXYZ r{u.X / v.X, u.Y / v.Y, u.Z / v.Z};
        sMatrix3 D;
        D.m[0] = r.X;
        D.m[4] = r.Y;
        D.m[8] = r.Z;
        sMatrix3 inv;
        if (adaptationValue == 1.0f) {
            M = D;
        } else if (invertMatrix3(in.adaptation, inv)) {
            M = mulMatrix3(mulMatrix3(inv, D), out.adaptation);
        } else {
            ZCMM_CRITICAL("Absolute scaling skipped: the adaptation matrix does not invert\n");
        }
    } else if (compensation) {
        sCIEXYZ k1 = in.black, k2 = out.black;
        adaptXYZ(k1, in.mediaWhite, in.illuminant, in.black);
        adaptXYZ(k2, out.mediaWhite, out.illuminant, out.black);
        const float K1[3] = {k1.X, k1.Y, k1.Z}, K2[3] = {k2.X, k2.Y, k2.Z};
        const float I1[3] = {in.illuminant.X, in.illuminant.Y, in.illuminant.Z};
        const float I2[3] = {out.illuminant.X, out.illuminant.Y, out.illuminant.Z};
        for (int i = 0; i < 3; ++i) {
            const float den = K1[i] - I1[i];
            M.m[4 * i] = (K2[i] - I2[i]) / den;
            O[i] = -I2[i] * (K2[i] - K1[i]) / den;
        }
    }
    if (!finiteAll(M, O)) {
        // A black point equal to the white, or a zero white: nothing sound to
        // scale by, so the colours pass unscaled.
        ZCMM_CRITICAL("Degenerate white or black point, connection-space scaling skipped\n");
        M = sMatrix3::identity();
        O[0] = O[1] = O[2] = 0;
    }
    if (stage.evaluator == pcsXYZtoXYZ || stage.evaluator == pcsLabToLab) {
        const sMatrix3 I;
        bool identity = true;
        for (int i = 0; i < 9; ++i)
            identity = identity && std::fabs(M.m[i] - I.m[i]) <= 1e-5f;
        for (int i = 0; i < 3; ++i)
            identity = identity && std::fabs(O[i]) <= 1e-5f;
        if (identity) {
            stage.evaluator = nullptr;
            return;
        }
    }
    for (int i = 0; i < 9; ++i)
        stage.m[i] = nearestFixed(M.m[i]);
    for (int i = 0; i < 3; ++i)
        stage.o[i] = nearestFixed(O[i]);
}

}  // namespace CMM
}  // namespace Zelto
