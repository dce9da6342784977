#pragma once
// ICC profile (versions 2 and 4) in memory: header fields, media points and
// the tags, each in its typed form. Profiles are only read, never written.

#include "cmm/ColorMath.h"
#include "cmm/LUT.h"
#include "cmm/ToneCurve.h"
#include "datastorage/RefCounted.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <variant>

class QDataStream;

namespace Zelto {
namespace CMM {

// A tag kept as its bytes (type code and reserved bytes included).
struct sUnknownTag
{
    uint32_t marker = 0x5A5AECEC;
    uint64_t size = 0;
    QByteArray bytes;
};

// Red, green and blue chromaticities as (x, y, 1.0) each.
struct sChromaticities
{
    float v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

using TagObject = std::variant<QString, sCIEXYZ, sMatrix3, cToneCurve, cLUT, sChromaticities, QDateTime, sUnknownTag>;

class cProfile : public RefCounted<MultiThreadedLocks>
{
public:
    using ptr_t = RefPtr<cProfile>;

    uint32_t deviceClass = 0xFFFFFFFFu;
    uint32_t colorSpace = fourCC("RGB ");
    uint32_t pcs = fourCC("XYZ ");
    uint32_t renderingIntent = 0;
    sCIEXYZ illuminant = kD50;
    sCIEXYZ mediaWhitePoint = kD50;
    sCIEXYZ mediaBlackPoint{0, 0, 0};
    uint32_t version = 0x02300000;
    uint32_t flags = 0;
    uint32_t attributes = 0;
    uint32_t cmmType = fourCC("ZLTO");
    uint32_t platform = fourCC("APPL");
    uint32_t manufacturer = fourCC("ZLTO");
    uint32_t model = 0;
    uint32_t creator = fourCC("ZLTO");
    QDateTime creationDate = QDateTime::currentDateTime();
    std::array<uint8_t, 16> profileId{};
    std::map<uint32_t, TagObject> tags;

    cProfile() = default;

    bool isVersion4() const { return version >= 0x04000000u; }

    bool loadFile(const QString& name);
    bool loadMemory(const void* data, int64_t size);
    bool parse(QDataStream& stream, const QString& name);

    void setTag(uint32_t code, TagObject object, bool noUpdate);
    void setText(uint32_t code, const QString& text);
    void setXYZ(uint32_t code, const sCIEXYZ& xyz);
    void setCurve(uint32_t code, const cToneCurve& curve);
    void setChrm(uint32_t code, const sChromaticities& chrm);
    void setLUT(uint32_t code, const cLUT& lut);
    void updateMediaPoints(uint32_t which);
    bool chromaticAdaptation(sMatrix3& matrix) const;

    bool hasTag(uint32_t code) const { return tags.count(code) != 0; }
    template <class T>
    const T* tag(uint32_t code) const
    {
        const auto it = tags.find(code);
        return it == tags.end() ? nullptr : std::get_if<T>(&it->second);
    }
    QString description() const
    {
        const QString* d = tag<QString>(fourCC("desc"));
        return d ? *d : QString();
    }

    // Built-in profiles.
    static ptr_t createRGB(const sCIExyY* white, const sCIExyY* primaries, const cToneCurve* curves);
    static ptr_t createXYZ();
    static ptr_t createLab(const sCIExyY* white);
    static ptr_t createGray(const sCIExyY* white, const cToneCurve* curve);
    static ptr_t createSRGB();
    static ptr_t createCMYK();

private:
    template <class T>
    void setTyped(uint32_t code, const T& value);
};

// Tag handler groups: the group of a tag code decides the object type.
enum class TagGroup { Text, XYZ, Matrix, Curve, LUT, Chromaticity, Date, Raw };
TagGroup tagGroupOf(uint32_t code);

// White points and the built-in profiles' helpers.
bool WhitePointFromTemp(sCIExyY& out, int32_t kelvin);
sCIExyY XYZ2xyY(const sCIEXYZ& v);
sCIEXYZ xyY2XYZ(const sCIExyY& v);
QString illuminantName(const sCIExyY& white);
bool rgbToXYZMatrix(sMatrix3& out, const sCIExyY& white, const sCIExyY primaries[3]);
void adaptToD50(sMatrix3& m, const sCIExyY& white);

// Host image's profile; the host bridge registers where its data comes from.
struct HostImageSource
{
    void* (*lockHandle)(void* handle, bool moveHigh) = nullptr;
    void (*unlockHandle)(void* handle) = nullptr;
    // Bytes a locked handle really holds (-1 when it is not locked): the
    // record's stated size is read only within them.
    int32_t (*lockedSize)(void* handle) = nullptr;
    // Fields of the current filter record.
    void* (*profileHandle)() = nullptr;
    int32_t (*profileSize)() = nullptr;
    int16_t (*imageMode)() = nullptr;
};
void setHostImageSource(const HostImageSource& source);
cProfile::ptr_t hostImageProfile();
// Forgets the chosen host profile (for a new host command in tests).
void resetHostImageProfile();

// Colour model of an ICC colour space: 'GRAY' 1, 'RGB ' 2, 'CMYK' 3, 'Lab ' 4.
int colorModelOfSpace(uint32_t space);

}  // namespace CMM
}  // namespace Zelto

Q_DECLARE_METATYPE(Zelto::CMM::cProfile::ptr_t)
