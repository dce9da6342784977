#include "CmmTestUtil.h"

#include "cmm/ColorFormat.h"
#include "cmm/ColorMath.h"
#include "cmm/LUT.h"
#include "cmm/ToneCurve.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <limits>

namespace CmmTest {

Bytes& Bytes::u8(uint32_t v)
{
    data.append(char(v & 0xFF));
    return *this;
}
Bytes& Bytes::u16(uint32_t v) { return u8(v >> 8).u8(v); }
Bytes& Bytes::u32(uint32_t v) { return u16(v >> 16).u16(v); }
Bytes& Bytes::s15(double v) { return u32(uint32_t(int32_t(std::lround(v * 65536.0)))); }
Bytes& Bytes::tag(const char* c) { return u8(uint8_t(c[0])).u8(uint8_t(c[1])).u8(uint8_t(c[2])).u8(uint8_t(c[3])); }
Bytes& Bytes::raw(const QByteArray& b)
{
    data.append(b);
    return *this;
}
Bytes& Bytes::pad4()
{
    while (data.size() % 4)
        u8(0);
    return *this;
}

QByteArray makeProfile(const char* cls, const char* space, const char* pcs, uint32_t version,
                       const std::vector<TagSpec>& tags)
{
    const uint32_t dirEnd = 128 + 4 + 12 * uint32_t(tags.size());
    Bytes body;
    std::vector<uint32_t> offsets;
    for (const auto& t : tags) {
        offsets.push_back(dirEnd + uint32_t(body.size()));
        body.raw(t.data).pad4();
    }
    const uint32_t total = dirEnd + uint32_t(body.size());
    Bytes h;
    h.u32(total).tag("none").u32(version).tag(cls).tag(space).tag(pcs);
    h.u16(2020).u16(1).u16(2).u16(3).u16(4).u16(5);
    h.tag("acsp").tag("APPL").u32(0).tag("none").u32(0).u32(0).u32(0).u32(0);
    h.s15(0.9642).s15(1.0).s15(0.8249).tag("none");
    while (h.size() < 128)
        h.u8(0);
    h.u32(uint32_t(tags.size()));
    for (size_t i = 0; i < tags.size(); ++i)
        h.tag(tags[i].code).u32(offsets[i]).u32(uint32_t(tags[i].data.size()));
    h.raw(body.data);
    return h.data;
}

QByteArray xyzTag(double x, double y, double z)
{
    return Bytes().tag("XYZ ").u32(0).s15(x).s15(y).s15(z).data;
}

QByteArray curvTag(std::initializer_list<uint16_t> entries)
{
    Bytes b;
    b.tag("curv").u32(0).u32(uint32_t(entries.size()));
    for (uint16_t e : entries)
        b.u16(e);
    return b.data;
}

QByteArray textTag(const char* text)
{
    return Bytes().tag("text").u32(0).raw(QByteArray(text)).u8(0).data;
}

QByteArray descTag(const char* text)
{
    const QByteArray t(text);
    return Bytes().tag("desc").u32(0).u32(uint32_t(t.size() + 1)).raw(t).u8(0).data;
}

Zelto::CMM::cProfile::ptr_t loadBytes(const QByteArray& bytes, bool* ok)
{
    Zelto::CMM::cProfile::ptr_t p(new Zelto::CMM::cProfile);
    const bool r = p->loadMemory(bytes.constData(), bytes.size());
    if (ok)
        *ok = r;
    return r ? p : Zelto::CMM::cProfile::ptr_t();
}

Zelto::CMM::cProfile::ptr_t loadSystemProfile(const QString& path)
{
    Zelto::CMM::cProfile::ptr_t p(new Zelto::CMM::cProfile);
    return p->loadFile(path) ? p : Zelto::CMM::cProfile::ptr_t();
}

QString srgbPath() { return QStringLiteral("/usr/share/color/icc/sRGB.icc"); }
QString adobeCompatPath() { return QStringLiteral("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc"); }
QString grayPath() { return QStringLiteral("/usr/share/color/icc/ghostscript/sgray.icc"); }
QString labPath() { return QStringLiteral("/usr/share/color/icc/LCMSLABI.ICM"); }
QString cmykPath() { return QStringLiteral(ZELTO_CMM_RESOURCE_DIR "/cmyk.icc"); }

Zelto::CMM::cProfile::ptr_t gammaRGB(float gamma, unsigned entries)
{
    using namespace Zelto::CMM;
    const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.30f, 0.60f, 1.0f}, {0.15f, 0.06f, 1.0f}};
    const sCIExyY white = XYZ2xyY(kD50);
    const float g[1] = {gamma};
    cToneCurve c[3];
    buildParametricCurve(c[0], entries, 1, g);
    c[1] = c[2] = c[0];
    return cProfile::createRGB(&white, primaries, c);
}

Zelto::CMM::cProfile::ptr_t randomLink(uint32_t outputs, uint32_t gridPoints, bool curves)
{
    using namespace Zelto::CMM;
    cProfile::ptr_t p(new cProfile);
    p->deviceClass = fourCC("link");
    p->colorSpace = fourCC("RGB ");
    p->pcs = outputs == 4 ? fourCC("CMYK") : fourCC("RGB ");
    cLUT t(gridPoints, 3, outputs, 0);
    uint32_t x = outputs;
    for (auto& v : t.samples) {
        x = x * 1664525u + 1013904223u;
        v = uint16_t(x >> 16);
    }
    if (curves) {
        cToneCurve c[3];
        const float g[3][1] = {{0.45f}, {1.0f}, {2.6f}};
        for (int k = 0; k < 3; ++k)
            buildParametricCurve(c[k], 300, 1, g[k]);
        t.SetCurves(1, c, 3);
    }
    p->setLUT(fourCC("A2B0"), t);
    return p;
}

size_t pixelBytes(uint32_t code)
{
    using namespace Zelto::CMM;
    const size_t sample = Fmt::sampleSize(code) ? Fmt::sampleSize(code) : 4;
    return sample * (Fmt::colorChannels(code) + Fmt::extraChannels(code));
}

std::vector<uint8_t> randomRow(uint32_t code, int pixels, std::mt19937& rng)
{
    using namespace Zelto::CMM;
    std::vector<uint8_t> row(pixelBytes(code) * size_t(pixels));
    if (Fmt::sampleSize(code) != Fmt::SampleFloat) {
        for (auto& b : row)
            b = uint8_t(rng());
        return row;
    }
    std::uniform_real_distribution<float> dist(-0.25f, 1.25f);
    for (size_t i = 0; i < row.size(); i += 4) {
        const uint32_t pick = rng() % 16;
        const float v = pick == 0 ? std::numeric_limits<float>::quiet_NaN() : pick < 4 ? float(pick - 1) * 0.5f
                                                                                       : dist(rng);
        std::memcpy(&row[i], &v, 4);
    }
    return row;
}

}  // namespace CmmTest
