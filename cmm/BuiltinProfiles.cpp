// The engine's own profiles, white points and their names, and the choice of
// the host image's profile.

#include "cmm/CmmLog.h"
#include "cmm/Profile.h"
#include "cmm/ProfileManager.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace Zelto {
namespace CMM {

namespace {

const char* const kMakerAddress = "https://www.zelto.example/";

struct sRobertson
{
    float mirek, u, v, t;
};

// Robertson's isotemperature lines (reciprocal megakelvin, CIE 1960 u, v, slope).
const sRobertson kRobertson[31] = {
    {0, 0.18006f, 0.26352f, -0.24341f},    {10, 0.18066f, 0.26589f, -0.25479f},
    {20, 0.18133f, 0.26846f, -0.26876f},   {30, 0.18208f, 0.27119f, -0.28539f},
    {40, 0.18293f, 0.27407f, -0.30470f},   {50, 0.18388f, 0.27709f, -0.32675f},
    {60, 0.18494f, 0.28021f, -0.35156f},   {70, 0.18611f, 0.28342f, -0.37915f},
    {80, 0.18740f, 0.28668f, -0.40955f},   {90, 0.18880f, 0.28997f, -0.44278f},
    {100, 0.19032f, 0.29326f, -0.47888f},  {125, 0.19462f, 0.30141f, -0.58204f},
    {150, 0.19962f, 0.30921f, -0.70471f},  {175, 0.20525f, 0.31647f, -0.84901f},
    {200, 0.21142f, 0.32312f, -1.0182f},   {225, 0.21807f, 0.32909f, -1.2168f},
    {250, 0.22511f, 0.33439f, -1.4512f},   {275, 0.23247f, 0.33904f, -1.7298f},
    {300, 0.24010f, 0.34308f, -2.0637f},   {325, 0.24792f, 0.34655f, -2.4681f},
    {350, 0.25591f, 0.34951f, -2.9641f},   {375, 0.26400f, 0.35200f, -3.5814f},
    {400, 0.27218f, 0.35407f, -4.3633f},   {425, 0.28039f, 0.35577f, -5.3762f},
    {450, 0.28863f, 0.35714f, -6.7262f},   {475, 0.29685f, 0.35823f, -8.5955f},
    {500, 0.30505f, 0.35907f, -11.324f},   {525, 0.31320f, 0.35968f, -15.628f},
    {550, 0.32129f, 0.36011f, -23.325f},   {575, 0.32931f, 0.36038f, -40.770f},
    {600, 0.33724f, 0.36051f, -116.45f},
};

struct sNamedWhite
{
    QString name;
    sCIExyY white;
};

const std::vector<sNamedWhite>& namedWhites()
{
    static const std::vector<sNamedWhite> table = [] {
        std::vector<sNamedWhite> t;
        t.push_back({QStringLiteral("CIE illuminant A"), {0.4476f, 0.4074f, 1.0f}});
        t.push_back({QStringLiteral("CIE illuminant C"), {0.3101f, 0.3162f, 1.0f}});
        t.push_back({QStringLiteral("D65 (daylight)"), {0.3127f, 0.3291f, 1.0f}});
        for (int d = 40; d <= 149; ++d) {
            sCIExyY w;
            WhitePointFromTemp(w, d * 100);
            t.push_back({QStringLiteral("D%1").arg(d), w});
        }
        return t;
    }();
    return table;
}

QString nameSuffix(const sCIExyY* white)
{
    if (!white)
        return QString();
    const QString n = illuminantName(*white);
    return n.isEmpty() ? n : n + QLatin1Char(' ');
}

}  // namespace

bool WhitePointFromTemp(sCIExyY& out, int32_t T)
{
    const float t = float(T), t2 = t * t, t3 = t2 * t;
    float x;
    if (T >= 4000 && T <= 7000)
        x = 0.09911f * 1000.0f / t - 4.607e9f / t3 + 2.9678e6f / t2 + 0.244063f;
    else if (T >= 7001 && T <= 25000)
        x = 0.24748f * 1000.0f / t - 2.0064e9f / t3 + 1.9018e6f / t2 + 0.23704f;
    else {
        ZCMM_CRITICAL("WhitePointFromTemp: invalid temperature\n");
        return false;
    }
    out = sCIExyY{x, -3.0f * x * x + 2.87f * x - 0.275f, 1.0f};
    return true;
}

sCIExyY XYZ2xyY(const sCIEXYZ& v)
{
    const float s = v.X + v.Y + v.Z;
    return sCIExyY{v.X / s, v.Y / s, v.Y};
}

sCIEXYZ xyY2XYZ(const sCIExyY& v)
{
    return sCIEXYZ{v.x / v.y * v.Y, v.Y, (1.0f - v.x - v.y) / v.y * v.Y};
}

QString illuminantName(const sCIExyY& w)
{
    for (const auto& n : namedWhites()) {
        const float dx = w.x - n.white.x, dy = w.y - n.white.y;
        if (dx * dx + dy * dy <= 5e-6f)
            return n.name;
    }
    const float den = 6.0f * w.y - w.x + 1.5f;
    const float u = 2.0f * w.x / den, v = 3.0f * w.y / den;
    float dPrev = 0;
    for (int i = 0; i < 31; ++i) {
        const sRobertson& r = kRobertson[i];
        const float d = ((v - r.v) - r.t * (u - r.u)) / std::sqrt(1.0f + r.t * r.t);
        if (i > 0 && dPrev / d < 0) {
            const sRobertson& p = kRobertson[i - 1];
            const float mirek = p.mirek + (r.mirek - p.mirek) * dPrev / (dPrev - d);
            const float T = 1.0e6f / mirek;
            if (T > 0 && T < 1e9f)
                return QStringLiteral("%1K").arg(qint64(std::round(double(T))));
            return QString();
        }
        dPrev = d;
    }
    return QString();
}

bool rgbToXYZMatrix(sMatrix3& M, const sCIExyY& white, const sCIExyY primaries[3])
{
    sMatrix3 P;
    for (int j = 0; j < 3; ++j) {
        P.m[j] = primaries[j].x;
        P.m[3 + j] = primaries[j].y;
        P.m[6 + j] = 1.0f - primaries[j].x - primaries[j].y;
    }
    sMatrix3 Pinv;
    if (!invertMatrix3(P, Pinv))
        return false;
    const sCIEXYZ W{white.x / white.y, 1.0f, (1.0f - white.x - white.y) / white.y};
    const sCIEXYZ S = mulMatrix3(Pinv, W);
    const float s[3] = {S.X, S.Y, S.Z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            P.m[3 * i + j] *= s[j];
    M = P;
    return true;
}

void adaptToD50(sMatrix3& M, const sCIExyY& white)
{
    sMatrix3 A;
    if (adaptationMatrix(A, xyY2XYZ(white), kD50, nullptr))
        M = mulMatrix3(A, M);
}

cProfile::ptr_t cProfile::createRGB(const sCIExyY* white, const sCIExyY* primaries, const cToneCurve* curves)
{
    ptr_t p(new cProfile);
    p->deviceClass = fourCC("mntr");
    p->colorSpace = fourCC("RGB ");
    p->pcs = fourCC("XYZ ");
    p->setText(fourCC("desc"), QStringLiteral("RGB %1virtual profile").arg(nameSuffix(white)));
    p->setText(fourCC("dmdd"), QStringLiteral("RGB built-in"));
    p->setText(fourCC("cprt"), QString::fromLatin1(kMakerAddress));
    if (white) {
        p->setXYZ(fourCC("wtpt"), xyY2XYZ(*white));
        if (primaries) {
            const sCIExyY w{white->x, white->y, 1.0f};
            sMatrix3 M;
            if (!rgbToXYZMatrix(M, w, primaries))
                return ptr_t();
            adaptToD50(M, w);
            const uint32_t codes[3] = {fourCC("rXYZ"), fourCC("gXYZ"), fourCC("bXYZ")};
            for (int j = 0; j < 3; ++j)
                p->setXYZ(codes[j], sCIEXYZ{M.m[j], M.m[3 + j], M.m[6 + j]});
        }
    }
    if (curves) {
        p->setCurve(fourCC("rTRC"), curves[0]);
        p->setCurve(fourCC("gTRC"), curves[1]);
        p->setCurve(fourCC("bTRC"), curves[2]);
    }
    if (primaries) {
        sChromaticities c;
        for (int j = 0; j < 3; ++j) {
            c.v[3 * j] = primaries[j].x;
            c.v[3 * j + 1] = primaries[j].y;
            c.v[3 * j + 2] = primaries[j].Y;
        }
        p->setChrm(fourCC("chrm"), c);
    }
    return p;
}

cProfile::ptr_t cProfile::createXYZ()
{
    const sCIExyY W = XYZ2xyY(kD50);
    ptr_t p = createRGB(&W, nullptr, nullptr);
    p->deviceClass = fourCC("abst");
    p->colorSpace = fourCC("XYZ ");
    p->pcs = fourCC("XYZ ");
    p->setText(fourCC("desc"), QStringLiteral("XYZ identity"));
    p->setText(fourCC("dmdd"), QStringLiteral("XYZ built-in"));
    const cLUT identity(0, 3, 3, 0);
    p->setLUT(fourCC("A2B0"), identity);
    p->setLUT(fourCC("B2A0"), identity);
    p->setLUT(fourCC("pre0"), identity);
    return p;
}

cProfile::ptr_t cProfile::createLab(const sCIExyY* white)
{
    ptr_t p = createRGB(white, nullptr, nullptr);
    p->deviceClass = fourCC("abst");
    p->colorSpace = fourCC("Lab ");
    p->pcs = fourCC("Lab ");
    p->setText(fourCC("desc"), QStringLiteral("Lab %1identity").arg(nameSuffix(white)));
    p->setText(fourCC("dmdd"), QStringLiteral("Lab built-in"));
    const cLUT identity(0, 3, 3, 0);
    p->setLUT(fourCC("A2B0"), identity);
    p->setLUT(fourCC("B2A0"), identity);
    return p;
}

cProfile::ptr_t cProfile::createGray(const sCIExyY* white, const cToneCurve* curve)
{
    ptr_t p(new cProfile);
    p->deviceClass = fourCC("mntr");
    p->colorSpace = fourCC("GRAY");
    p->pcs = fourCC("XYZ ");
    p->setText(fourCC("desc"), QStringLiteral("Gray %1virtual profile").arg(nameSuffix(white)));
    p->setText(fourCC("dmdd"), QStringLiteral("Gray built-in"));
    if (white)
        p->setXYZ(fourCC("wtpt"), xyY2XYZ(*white));
    if (curve)
        p->setCurve(fourCC("kTRC"), *curve);
    return p;
}

cProfile::ptr_t cProfile::createSRGB()
{
    const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.30f, 0.60f, 1.0f}, {0.15f, 0.06f, 1.0f}};
    sCIExyY white;
    WhitePointFromTemp(white, 6504);
    const float params[5] = {2.4f, 1.0f / 1.055f, 0.055f / 1.055f, 1.0f / 12.92f, 0.04045f};
    cToneCurve curves[3];
    buildParametricCurve(curves[0], 1024, 4, params);
    curves[1] = curves[0];
    curves[2] = curves[0];
    ptr_t p = createRGB(&white, primaries, curves);
    if (p) {
        p->setText(fourCC("desc"), QStringLiteral("sRGB IEC61966-2.1"));
        p->setText(fourCC("dmdd"), QStringLiteral("sRGB built-in"));
    }
    return p;
}

cProfile::ptr_t cProfile::createCMYK()
{
    ptr_t p(new cProfile);
    if (!p->loadFile(QStringLiteral(":/profile/cmyk.icc")))
        return ptr_t();
    if (!p->hasTag(fourCC("desc")))
        p->setText(fourCC("desc"), QStringLiteral("CMYK virtual profile"));
    if (!p->hasTag(fourCC("dmdd")))
        p->setText(fourCC("dmdd"), QStringLiteral("CMYK built-in"));
    return p;
}

// --- The host image's profile -----------------------------------------------

namespace {

struct sHostHolder
{
    QMutex mutex;
    HostImageSource source;
    cProfile::ptr_t profile;
};

sHostHolder& hostHolder()
{
    static sHostHolder holder;
    return holder;
}

}  // namespace

void setHostImageSource(const HostImageSource& source)
{
    QMutexLocker lock(&hostHolder().mutex);
    hostHolder().source = source;
}

void resetHostImageProfile()
{
    QMutexLocker lock(&hostHolder().mutex);
    hostHolder().profile.reset();
}

cProfile::ptr_t hostImageProfile()
{
    sHostHolder& h = hostHolder();
    HostImageSource src;
    {
        QMutexLocker lock(&h.mutex);
        if (h.profile)
            return h.profile;
        src = h.source;
    }
    cProfile::ptr_t chosen;
    void* handle = src.profileHandle ? src.profileHandle() : nullptr;
    const int32_t size = src.profileSize ? src.profileSize() : 0;
    if (handle && size < 1) {
        ZCMM_CRITICAL("The host's profile size %d is not a size; the document's default profile is used\n", int(size));
    } else if (handle && src.lockHandle && src.unlockHandle && src.lockedSize) {
        const void* bytes = src.lockHandle(handle, false);
        // The host states the size apart from the handle it sends: only what
        // the handle really holds is read.
        const int32_t held = bytes ? src.lockedSize(handle) : -1;
        if (!bytes) {
            ZCMM_CRITICAL("The host's profile handle cannot be read; the document's default profile is used\n");
        } else if (held < size) {
            ZCMM_CRITICAL("The host's profile size %d exceeds its handle of %d bytes; the document's default "
                          "profile is used\n",
                          int(size), int(held));
        } else {
            cProfile::ptr_t p(new cProfile);
            if (p->loadMemory(bytes, size))
                chosen = p;
        }
        if (bytes)
            src.unlockHandle(handle); // a refused lock holds nothing to give back
    }
    const int16_t mode = src.imageMode ? src.imageMode() : 0;
    int model = 0;
    switch (mode) {
    case 1: case 10: model = 1; break;
    case 3: case 11: model = 2; break;
    case 4: case 13: model = 3; break;
    case 9: case 12: model = 4; break;
    default: break;
    }
    if (model == 2 && !chosen)
        return cProfile::ptr_t();
    if (model >= 1 && model <= 4) {
        auto* manager = DataStorage::cManagerCMM_Profile::instance();
        const QString defaultName = manager->defaultProfile(model);
        if (!chosen || colorModelOfSpace(chosen->colorSpace) != model)
            chosen = manager->findProfile(defaultName);
        if (chosen) {
            const QString d = chosen->hasTag(fourCC("desc")) ? chosen->description() : QString();
            const bool hasDesc = chosen->hasTag(fourCC("desc"));
            bool keep = false;
            switch (model) {
            case 1: keep = chosen->colorSpace == fourCC("GRAY") && !(hasDesc && d == QLatin1String("Gray D50 virtual profile")); break;
            case 2: keep = chosen->colorSpace == fourCC("RGB ") && !(hasDesc && d.startsWith(QLatin1String("sRGB"))); break;
            case 3: keep = chosen->colorSpace == fourCC("CMYK") && !(hasDesc && d == QLatin1String("CMYK virtual profile")); break;
            case 4: keep = chosen->colorSpace == fourCC("Lab ") && !(hasDesc && d == QLatin1String("Lab D50 identity")); break;
            default: break;
            }
            if (!keep)
                chosen = manager->findProfile(defaultName);
        }
    }
    QMutexLocker lock(&h.mutex);
    h.profile = chosen;
    return chosen;
}

}  // namespace CMM
}  // namespace Zelto
