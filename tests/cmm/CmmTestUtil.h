#pragma once
// Shared helpers of the colour-engine tests: message capture, big-endian
// builders for crafted profiles, and the system's real ICC profiles.

#include "cmm/Profile.h"
#include "support/PlanesAndMessages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace CmmTest {

// Calls f with every three-word colour whose words are all taken from values.
template <class F>
void forEachTriple(const std::vector<uint16_t>& values, F f)
{
    for (uint16_t x : values)
        for (uint16_t y : values)
            for (uint16_t z : values) {
                const uint16_t in[3] = {x, y, z};
                f(in);
            }
}

using ZeltoTest::MessageCapture;

class Bytes
{
public:
    QByteArray data;
    Bytes& u8(uint32_t v);
    Bytes& u16(uint32_t v);
    Bytes& u32(uint32_t v);
    Bytes& s15(double v);
    Bytes& tag(const char* fourcc);
    Bytes& raw(const QByteArray& b);
    Bytes& pad4();
    int size() const { return data.size(); }
};

struct TagSpec
{
    const char* code;
    QByteArray data;
};

// A minimal profile header (class, space, pcs, version) with the tags laid
// out one after the other, sizes and offsets filled in.
QByteArray makeProfile(const char* cls, const char* space, const char* pcs, uint32_t version,
                       const std::vector<TagSpec>& tags);
QByteArray xyzTag(double x, double y, double z);
QByteArray curvTag(std::initializer_list<uint16_t> entries);
QByteArray textTag(const char* text);
QByteArray descTag(const char* text);

Zelto::CMM::cProfile::ptr_t loadBytes(const QByteArray& bytes, bool* ok = nullptr);
Zelto::CMM::cProfile::ptr_t loadSystemProfile(const QString& path);

// Real profiles shipped by distribution packages.
QString srgbPath();          // matrix/TRC sRGB
QString adobeCompatPath();   // Adobe RGB (1998) compatible
QString grayPath();          // gray TRC profile
QString labPath();           // Lab identity lookup-table profile
QString cmykPath();          // the compiled-in CMYK profile's file

// An RGB profile with the given gamma on every channel (D50 white).
Zelto::CMM::cProfile::ptr_t gammaRGB(float gamma, unsigned entries = 1024);

// A device link from RGB whose A2B0 has a random grid of three inputs, the
// given outputs (3: RGB, 4: CMYK) and grid points, with input curves of
// gamma 0.45, 1.0 and 2.6 when curves is set.
Zelto::CMM::cProfile::ptr_t randomLink(uint32_t outputs, uint32_t gridPoints = 9, bool curves = true);

// Bytes of one pixel of a colour format code.
size_t pixelBytes(uint32_t code);
// A random row of the code's samples; float rows include values outside
// 0..1 and NaN.
std::vector<uint8_t> randomRow(uint32_t code, int pixels, std::mt19937& rng);

}  // namespace CmmTest
