#include "cmm/Profile.h"

#include "cmm/CmmLog.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace Zelto {
namespace CMM {

void cProfile::setTag(uint32_t code, TagObject object, bool noUpdate)
{
    tags[code] = std::move(object);  // an earlier object of the code is destroyed
    if (!noUpdate && (code == fourCC("wtpt") || code == fourCC("bkpt") || code == fourCC("chad")))
        updateMediaPoints(code);
}

template <class T>
void cProfile::setTyped(uint32_t code, const T& value)
{
    tags[code] = value;
    if (code == fourCC("wtpt") || code == fourCC("bkpt") || code == fourCC("chad"))
        updateMediaPoints(code);
}

void cProfile::setText(uint32_t code, const QString& text) { setTyped(code, text); }
void cProfile::setXYZ(uint32_t code, const sCIEXYZ& xyz) { setTyped(code, xyz); }
void cProfile::setCurve(uint32_t code, const cToneCurve& curve) { setTyped(code, curve); }
void cProfile::setChrm(uint32_t code, const sChromaticities& chrm) { setTyped(code, chrm); }
void cProfile::setLUT(uint32_t code, const cLUT& lut) { setTyped(code, lut); }

bool cProfile::chromaticAdaptation(sMatrix3& M) const
{
    if (const sMatrix3* chad = tag<sMatrix3>(fourCC("chad")))
        M = *chad;
    else if (deviceClass == fourCC("mntr") || (flags & 1u)) {
        if (!adaptationMatrix(M, mediaWhitePoint, illuminant, nullptr))
            M = sMatrix3::identity();
    } else
        M = sMatrix3::identity();
    return true;
}

void cProfile::updateMediaPoints(uint32_t which)
{
    auto white = [this]() {
        const sCIEXYZ* w = tag<sCIEXYZ>(fourCC("wtpt"));
        mediaWhitePoint = w ? *w : kD50;
    };
    auto black = [this]() {
        const sCIEXYZ* k = tag<sCIEXYZ>(fourCC("bkpt"));
        mediaBlackPoint = k ? *k : sCIEXYZ{0, 0, 0};
    };
    if (which == fourCC("wtpt"))
        white();
    else if (which == fourCC("bkpt"))
        black();
    else if (which == fourCC("chad")) {
        if (!isVersion4())
            return;
        white();
        black();
    } else {
        white();
        black();
    }
    if (!isVersion4())
        return;
    sMatrix3 M, inv;
    chromaticAdaptation(M);
    if (invertMatrix3(M, inv)) {
        mediaWhitePoint = mulMatrix3(inv, mediaWhitePoint);
        mediaBlackPoint = mulMatrix3(inv, mediaBlackPoint);
    }
}

int colorModelOfSpace(uint32_t space)
{
    switch (space) {
    case fourCC("GRAY"): return 1;
    case fourCC("RGB "): return 2;
    case fourCC("CMYK"): return 3;
    case fourCC("Lab "): return 4;
    default: return 0;
    }
}

}  // namespace CMM
}  // namespace Zelto
