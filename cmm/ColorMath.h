#pragma once
// Pure colour math shared by the engine: Lab/XYZ conversions and their 16-bit
// word encodings, colour difference, chromatic adaptation, the stage that
// passes colours between the connection spaces of two profiles, and the
// channel counts and white/black words of ICC colour spaces.

#include <QMetaType>

#include <cstdint>

namespace Zelto {
namespace CMM {

constexpr uint32_t fourCC(const char (&s)[5])
{
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
           (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

struct sCIEXYZ
{
    float X = 0, Y = 0, Z = 0;
};

struct sCIELab
{
    float L = 0, a = 0, b = 0;
};

struct sCIExyY
{
    float x = 0, y = 0, Y = 0;
};

struct sMatrix3
{
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    static sMatrix3 identity() { return sMatrix3(); }
};

constexpr sCIEXYZ kD50{0.9642f, 1.0f, 0.8249f};

sCIEXYZ Lab2XYZ(const sCIELab& lab);
sCIELab XYZ2Lab(const sCIEXYZ& xyz);
sCIEXYZ decodeXYZ16(const uint16_t w[3]);
void encodeXYZ16(const sCIEXYZ& xyz, uint16_t w[3]);
sCIELab decodeLab16(const uint16_t w[3]);
void encodeLab16(const sCIELab& lab, uint16_t w[3]);
float deltaE(const sCIELab& a, const sCIELab& b);
uint32_t colorSpaceCode(uint32_t iccSpace);

bool invertMatrix3(const sMatrix3& m, sMatrix3& out);
sMatrix3 mulMatrix3(const sMatrix3& a, const sMatrix3& b);
sCIEXYZ mulMatrix3(const sMatrix3& a, const sCIEXYZ& v);
bool adaptationMatrix(sMatrix3& M, const sCIEXYZ& src, const sCIEXYZ& dst, const sMatrix3* cone = nullptr);
void adaptXYZ(sCIEXYZ& out, const sCIEXYZ& src, const sCIEXYZ& dst, const sCIEXYZ& v);

// Colour-space tables.
int colorSpaceChannels(uint32_t space);
int colorSpaceWhiteBlack(uint32_t space, const uint16_t** white, const uint16_t** black);

// Stage between two connection spaces (0 XYZ, 1 Lab) in 16-bit words.
struct sPcsStage;
using PcsEvaluator = void (*)(const sPcsStage& s, const uint16_t in[3], uint16_t out[3]);

struct sPcsStage
{
    PcsEvaluator evaluator = nullptr;
    int32_t m[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x10000};
    int32_t o[3] = {0, 0, 0};
};

void pcsXYZtoXYZ(const sPcsStage& s, const uint16_t in[3], uint16_t out[3]);
void pcsLabToLab(const sPcsStage& s, const uint16_t in[3], uint16_t out[3]);
void pcsXYZtoLab(const sPcsStage& s, const uint16_t in[3], uint16_t out[3]);
void pcsLabToXYZ(const sPcsStage& s, const uint16_t in[3], uint16_t out[3]);

struct sPcsSide
{
    int32_t pcs;  // 0 XYZ, 1 Lab
    sCIEXYZ black;
    sCIEXYZ mediaWhite;
    sCIEXYZ illuminant;
    sMatrix3 adaptation;
};

void buildPcsStage(sPcsStage& stage, bool absolute, const sPcsSide& in, float adaptationValue,
                   const sPcsSide& out, bool compensation);

}  // namespace CMM
}  // namespace Zelto

Q_DECLARE_METATYPE(Zelto::CMM::sCIELab)
