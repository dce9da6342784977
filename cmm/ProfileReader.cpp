// Reading ICC profiles: header, tag directory and every tag type. Every
// count, size and offset taken from the data is checked against the bytes
// that remain before anything is allocated or walked.

#include "cmm/CmmLog.h"
#include "cmm/Profile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// The compiled-in CMYK profile lives in this static library; its resource
// must be registered explicitly, as nothing else references it.
static void initCmykResource()
{
    Q_INIT_RESOURCE(cmyk_profile);
}

namespace Zelto {
namespace CMM {

namespace {

struct sTagReadContext
{
    cProfile* profile;
    QDataStream* stream;
    uint32_t code;
    qint64 offset;
};

struct sDirEntry
{
    uint32_t code;
    uint32_t offset;
    uint32_t size;
};

inline void corrupt(QDataStream& s)
{
    s.setStatus(QDataStream::ReadCorruptData);
}

inline qint64 remaining(const QDataStream& s)
{
    const QIODevice* d = s.device();
    return std::max<qint64>(0, d->size() - d->pos());
}

inline bool seekTo(QDataStream& s, qint64 pos)
{
    return pos >= 0 && pos <= s.device()->size() && s.device()->seek(pos);
}

inline uint32_t readU32(QDataStream& s)
{
    quint32 v = 0;
    s >> v;
    return v;
}
inline uint16_t readU16(QDataStream& s)
{
    quint16 v = 0;
    s >> v;
    return v;
}
inline uint8_t readU8(QDataStream& s)
{
    quint8 v = 0;
    s >> v;
    return v;
}
inline int32_t readS32(QDataStream& s)
{
    qint32 v = 0;
    s >> v;
    return v;
}
inline float s15Fixed16(int32_t v)
{
    return float(v) * 1.5258789e-5f;
}

void badType(QDataStream& s, uint32_t type)
{
    corrupt(s);
    ZCMM_CRITICAL("Bad tag signature %x found\n", type);
}

sCIEXYZ readXYZNumber(QDataStream& s)
{
    float v[3];
    for (float& x : v)
        x = s15Fixed16(readS32(s));
    while (v[0] > 2.0f && v[1] > 2.0f && v[2] > 2.0f)
        for (float& x : v)
            x *= 0.1f;
    return sCIEXYZ{v[0], v[1], v[2]};
}

QString utf8UpToZero(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}

}  // namespace

bool readTagBase(QDataStream& s, uint32_t& type)
{
    type = readU32(s);
    readU32(s);
    if (type == 0 && s.status() == QDataStream::Ok) {
        corrupt(s);
        ZCMM_CRITICAL("Bad icTagBase\n");
        return false;
    }
    return s.status() == QDataStream::Ok;
}

bool readCurve(cToneCurve& curve, QDataStream& s)
{
    uint32_t type;
    if (!readTagBase(s, type))
        return false;
    curve = cToneCurve();
    if (type == fourCC("curv") || type == 0x9478EE00u) {
        const uint32_t n = readU32(s);
        if (n >= 65536) {
            corrupt(s);
            ZCMM_CRITICAL("Too large curve table: %d items.\n", int(n));
            return false;
        }
        if (n == 1) {
            const float g[1] = {float(readU16(s)) / 256.0f};
            buildParametricCurve(curve, 4096, 1, g);
        } else if (n == 0) {
            curve.table = {0, 65535};
        } else {
            if (qint64(n) * 2 > remaining(s)) {
                s.setStatus(QDataStream::ReadPastEnd);
                return false;
            }
            curve.table.resize(n);
            for (uint32_t i = 0; i < n; ++i)
                curve.table[i] = readU16(s);
        }
        curve.checksum = curveChecksum(curve);
    } else if (type == fourCC("para")) {
        const uint16_t f = readU16(s);
        if (f >= 5) {
            corrupt(s);
            ZCMM_CRITICAL("Unknown parametric curve type '%d' found.\n", int(f));
            return false;
        }
        readU16(s);
        float p[10] = {0};
        const int n = parametricParamCount(f + 1);
        for (int i = 0; i < n; ++i)
            p[i] = s15Fixed16(readS32(s));
        if (s.status() != QDataStream::Ok)
            return false;
        buildParametricCurve(curve, 4096, f + 1, p);
    } else {
        badType(s, type);
        return false;
    }
    return s.status() == QDataStream::Ok;
}

namespace {

// --- Text group -------------------------------------------------------------

std::unique_ptr<TagObject> readText(const sTagReadContext& c, uint32_t size)
{
    QDataStream& s = *c.stream;
    uint32_t type;
    if (!readTagBase(s, type))
        return nullptr;
    if (type == fourCC("text") || type == fourCC("cprt")) {
        if (size < 8) {
            corrupt(s);
            ZCMM_CRITICAL("Invalid plane text structure\n");
            return nullptr;
        }
        if (size == 8)
            return std::make_unique<TagObject>(QString());
        const qint64 n = qint64(size) - 8;
        if (n > remaining(s)) {
            corrupt(s);
            ZCMM_CRITICAL("Invalid plane text structure\n");
            return nullptr;
        }
        QByteArray bytes(int(n), '\0');
        if (s.readRawData(bytes.data(), int(n)) != int(n)) {
            corrupt(s);
            ZCMM_CRITICAL("Invalid plane text structure\n");
            return nullptr;
        }
        return std::make_unique<TagObject>(utf8UpToZero(bytes));
    }
    if (type == fourCC("desc")) {
        const uint32_t count = readU32(s);
        if (size < 12 || count > size - 12 || qint64(count) > remaining(s)) {
            corrupt(s);
            ZCMM_CRITICAL("Invalid TextDescriptionType structure\n");
            return nullptr;
        }
        if (count == 0)
            return std::make_unique<TagObject>(QString());
        QByteArray bytes(int(count), '\0');
        if (s.readRawData(bytes.data(), int(count)) != int(count)) {
            corrupt(s);
            ZCMM_CRITICAL("Invalid TextDescriptionType structure\n");
            return nullptr;
        }
        return std::make_unique<TagObject>(utf8UpToZero(bytes));
    }
    if (type == fourCC("mluc")) {
        const uint32_t n = readU32(s);
        const uint32_t recordSize = readU32(s);
        if (recordSize != 12)
            return std::make_unique<TagObject>(QString());
        const uint32_t walk = uint32_t(std::min<qint64>(n, remaining(s) / 12));
        uint32_t chosenLen = 0, chosenOff = 0;
        for (uint32_t i = 0; i < walk; ++i) {
            const uint16_t lang = readU16(s), country = readU16(s);
            const uint32_t len = readU32(s), off = readU32(s);
            if (lang == (('e' << 8) | 'n') || chosenOff == 0) {
                chosenLen = len;
                chosenOff = off;
                if (country == (('U' << 8) | 'S'))
                    break;
            }
        }
        if (s.status() != QDataStream::Ok || chosenOff == 0 || chosenLen == 0)
            return std::make_unique<TagObject>(QString());
        const uint32_t len = std::min<uint32_t>(chosenLen, 20480);
        // A string that the data does not hold is an empty text, not a failure.
        if (c.offset + qint64(chosenOff) + qint64(len) > s.device()->size() ||
            !seekTo(s, c.offset + qint64(chosenOff)))
            return std::make_unique<TagObject>(QString());
        std::vector<char16_t> units(len / 2);
        for (auto& u : units)
            u = readU16(s);
        return std::make_unique<TagObject>(QString::fromUtf16(units.data(), int(units.size())));
    }
    badType(s, type);
    return nullptr;
}

// --- Fixed-size groups ------------------------------------------------------

std::unique_ptr<TagObject> readXYZTag(const sTagReadContext& c, uint32_t)
{
    QDataStream& s = *c.stream;
    uint32_t type;
    if (!readTagBase(s, type))
        return nullptr;
    if (type != fourCC("XYZ ") && type != 0x07C3B10Cu) {
        badType(s, type);
        return nullptr;
    }
    return std::make_unique<TagObject>(readXYZNumber(s));
}

std::unique_ptr<TagObject> readMatrixTag(const sTagReadContext& c, uint32_t size)
{
    QDataStream& s = *c.stream;
    uint32_t type;
    if (!readTagBase(s, type))
        return nullptr;
    if (type != fourCC("sf32")) {
        badType(s, type);
        return nullptr;
    }
    if (size < 44 || size > 55) {
        corrupt(s);
        ZCMM_CRITICAL("Bad array size of %lu entries.\n", static_cast<unsigned long>(size / 12));
        return nullptr;
    }
    sMatrix3 m;
    for (float& v : m.m)
        v = s15Fixed16(readS32(s));
    return std::make_unique<TagObject>(m);
}

std::unique_ptr<TagObject> readCurveTag(const sTagReadContext& c, uint32_t)
{
    cToneCurve curve;
    if (!readCurve(curve, *c.stream))
        return nullptr;
    return std::make_unique<TagObject>(std::move(curve));
}

std::unique_ptr<TagObject> readChrmTag(const sTagReadContext& c, uint32_t)
{
    QDataStream& s = *c.stream;
    uint32_t type;
    if (!readTagBase(s, type))
        return nullptr;
    if (type != fourCC("chrm")) {
        badType(s, type);
        return nullptr;
    }
    const uint16_t channels = readU16(s);
    if (channels != 3) {
        corrupt(s);
        ZCMM_CRITICAL("Bad channels count %d.\n", int(channels));
        return nullptr;
    }
    readU16(s);
    sChromaticities ch;
    for (int i = 0; i < 3; ++i) {
        ch.v[3 * i] = s15Fixed16(readS32(s));
        ch.v[3 * i + 1] = s15Fixed16(readS32(s));
        ch.v[3 * i + 2] = 1.0f;
    }
    return std::make_unique<TagObject>(ch);
}

QDateTime readDateNumber(QDataStream& s)
{
    int v[6];
    for (int& x : v)
        x = readU16(s);
    return QDateTime(QDate(v[0], v[1], v[2]), QTime(v[3], v[4], v[5]), Qt::LocalTime);
}

std::unique_ptr<TagObject> readDateTag(const sTagReadContext& c, uint32_t)
{
    QDataStream& s = *c.stream;
    uint32_t type;
    if (!readTagBase(s, type))
        return nullptr;
    if (type != fourCC("dtim")) {
        badType(s, type);
        return nullptr;
    }
    return std::make_unique<TagObject>(readDateNumber(s));
}

std::unique_ptr<TagObject> readRawTag(const sTagReadContext& c, uint32_t size)
{
    QDataStream& s = *c.stream;
    sUnknownTag t;
    t.size = size;
    const qint64 n = std::min<qint64>(size, remaining(s));
    t.bytes = QByteArray(int(std::max<qint64>(n, 0)), '\0');
    const int got = n > 0 ? s.device()->read(t.bytes.data(), n) : 0;
    if (got <= 0)
        return nullptr;
    return std::make_unique<TagObject>(std::move(t));
}

// --- Lookup-table group -----------------------------------------------------

bool isIdentityCurve(const std::vector<uint16_t>& t)
{
    const int64_t n = int64_t(t.size());
    if (n < 2)
        return true;
    for (int64_t k = 0; k < n; ++k) {
        const int64_t ideal = (2 * k * 65535 + (n - 1)) / (2 * (n - 1));
        if (std::abs(int64_t(t[size_t(k)]) - ideal) >= 4)
            return false;
    }
    return true;
}

bool isIdentityMatrix(const int32_t m[9])
{
    for (int i = 0; i < 9; ++i) {
        const float id = (i % 4 == 0) ? 1.0f : 0.0f;
        if (std::fabs(float(m[i]) / 65536.0f - id) > 0.0001f)
            return false;
    }
    return true;
}

bool lutShapeAcceptable(uint32_t in, uint32_t out, uint32_t grid, bool hasGrid)
{
    if (in == 0 || in > 8 || out == 0 || out > 16)
        return false;
    if (hasGrid && (grid < 2 || !gridInputsSupported(in) || cLUT::sampleCount(grid, in, out) == 0))
        return false;
    return true;
}

void refuseShape(QDataStream& s, uint32_t in, uint32_t out, uint32_t grid)
{
    corrupt(s);
    ZCMM_CRITICAL("Unsupported lookup table: %u inputs, %u outputs, %u grid points\n", in, out, grid);
}

bool codeIn(uint32_t code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == ((uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) |
                     (uint32_t(uint8_t(c[2])) << 8) | uint32_t(uint8_t(c[3]))))
            return true;
    return false;
}

// Tables of 256 one-byte entries (lut8) or n two-byte entries (lut16).
bool readLutCurves(QDataStream& s, cLUT& t, int which, int channels, uint32_t entries, bool bytes)
{
    std::vector<cToneCurve> curves(static_cast<size_t>(channels));
    for (auto& c : curves) {
        c.table.resize(entries);
        for (auto& e : c.table)
            e = bytes ? uint16_t(readU8(s) * 257) : readU16(s);
        if (s.status() != QDataStream::Ok)
            return false;
        c.checksum = curveChecksum(c);
    }
    bool identity = true;
    for (const auto& c : curves)
        identity = identity && isIdentityCurve(c.table);
    if (!identity)
        t.SetCurves(which, curves.data(), channels);
    return true;
}

void chooseAbShift(cLUT& t, const cProfile& p)
{
    const uint16_t* white = nullptr;
    const int n = colorSpaceWhiteBlack(p.colorSpace, &white, nullptr);
    if (n == 0)
        return;
    const uint16_t labWhite[16] = {0xFF00, 0x8000, 0x8000};
    float dist[2];
    for (int shift = 0; shift < 2; ++shift) {
        t.abShift = uint8_t(shift);
        t.SelectEvaluator();
        uint16_t out[16] = {0};
        t.Eval(labWhite, out);
        float d = 0;
        for (int k = 0; k < std::min(n, t.nOutputs); ++k) {
            const float e = float(out[k]) - float(white[k]);
            d += e * e;
        }
        dist[shift] = std::sqrt(d);
    }
    t.abShift = dist[1] < dist[0] ? 1 : 0;
    t.SelectEvaluator();
}

bool readLut8or16(const sTagReadContext& c, cLUT& t, bool lut8)
{
    QDataStream& s = *c.stream;
    uint32_t in = readU8(s), out = readU8(s), grid = readU8(s);
    readU8(s);
    if (lut8) {
        grid = std::min<uint32_t>(grid, 100);
        in = std::min<uint32_t>(in, 16);
        out = std::min<uint32_t>(out, 16);
    }
    int32_t m[9];
    for (int32_t& v : m)
        v = readS32(s);
    uint32_t nIn = 256, nOut = 256;
    if (!lut8) {
        nIn = readU16(s);
        nOut = readU16(s);
    }
    if (s.status() != QDataStream::Ok)
        return false;
    if (!lutShapeAcceptable(in, out, grid, true)) {
        refuseShape(s, in, out, grid);
        return false;
    }
    const qint64 unit = lut8 ? 1 : 2;
    const qint64 needed = unit * (qint64(in) * nIn + qint64(cLUT::sampleCount(grid, in, out)) + qint64(out) * nOut);
    if (needed > remaining(s)) {
        s.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    t.SetGrid(grid, in, out, 0);
    if (nIn && !readLutCurves(s, t, 1, int(in), nIn, lut8))
        return false;
    for (auto& w : t.samples)
        w = lut8 ? uint16_t(readU8(s) * 257) : readU16(s);
    if (nOut && !readLutCurves(s, t, 2, int(out), nOut, lut8))
        return false;
    if (in == 3 && !isIdentityMatrix(m)) {
        t.flags |= cLUT::InputMatrix;
        std::copy(m, m + 9, t.inputMatrix);
    }
    const cProfile& p = *c.profile;
    if (lut8 && p.pcs == fourCC("Lab ")) {
        auto scaleMatrix = [&t]() {
            if (t.flags & cLUT::InputMatrix) {
                for (int32_t& v : t.inputMatrix) {
                    const double x = double(float(v) / 65536.0f * 1.00390625f * 65536.0f);
                    // Entries near the ends of the 15.16 range stay inside it.
                    v = int32_t(std::clamp(x < 0 ? x - 0.5 : x + 0.5, -2147483648.0, 2147483647.0));
                }
            } else {
                const int32_t d[9] = {65792, 0, 0, 0, 65792, 0, 0, 0, 65792};
                std::copy(d, d + 9, t.inputMatrix);
                t.flags |= cLUT::InputMatrix;
            }
        };
        const bool pcsSide = codeIn(c.code, {"B2A0", "B2A1", "B2A2", "pre0", "pre1", "pre2", "gamt"});
        if (p.colorSpace == fourCC("Lab ")) {
            scaleMatrix();
            for (auto& w : t.samples)
                w &= 0xFF00;
        } else if (!pcsSide) {
            for (auto& w : t.samples)
                w &= 0xFF00;
        } else {
            scaleMatrix();
        }
        t.SelectEvaluator();
        if (t.flags & cLUT::InputMatrix)
            chooseAbShift(t, p);
    }
    return s.status() == QDataStream::Ok;
}

bool readCurveSet(const sTagReadContext& c, cLUT& t, uint32_t offset, int which)
{
    QDataStream& s = *c.stream;
    if (!seekTo(s, c.offset + offset))
        return false;
    const int n = (which == 1 || which == 3) ? t.nInputs : t.nOutputs;
    std::vector<cToneCurve> curves(static_cast<size_t>(n));
    for (auto& curve : curves) {
        if (!readCurve(curve, s))
            return false;
        const qint64 pos = s.device()->pos();
        if ((pos & 3) && !seekTo(s, (pos + 3) & ~qint64(3)))
            return false;
    }
    equalizeCurveLengths(curves.data(), n);
    t.SetCurves(which, curves.data(), n);
    return s.status() == QDataStream::Ok;
}

bool readMatrixElement(const sTagReadContext& c, cLUT& t, uint32_t offset, uint32_t which)
{
    QDataStream& s = *c.stream;
    if (!seekTo(s, c.offset + offset))
        return false;
    int32_t m[9], o[3];
    for (int32_t& v : m)
        v = readS32(s);
    for (int32_t& v : o)
        v = readS32(s);
    if (s.status() != QDataStream::Ok)
        return false;
    t.SetMatrix(which, m, o);
    return true;
}

bool readGridElement(const sTagReadContext& c, cLUT& t, uint32_t offset)
{
    QDataStream& s = *c.stream;
    if (!seekTo(s, c.offset + offset))
        return false;
    uint8_t header[20];
    if (s.readRawData(reinterpret_cast<char*>(header), 20) != 20) {
        corrupt(s);
        ZCMM_CRITICAL("Invalid CLUT structure\n");
        return false;
    }
    const uint32_t in = uint32_t(t.nInputs), out = uint32_t(t.nOutputs), grid = header[0];
    // One grid size serves every input of a table; a table whose inputs have
    // different sizes cannot be held, and is refused rather than misread.
    for (uint32_t k = 1; k < in; ++k)
        if (header[k] != grid) {
            corrupt(s);
            ZCMM_CRITICAL("Unsupported CLUT with per-input grid sizes\n");
            return false;
        }
    if (!lutShapeAcceptable(in, out, grid, true)) {
        refuseShape(s, in, out, grid);
        return false;
    }
    const uint32_t precision = header[16];
    if (precision != 1 && precision != 2) {
        corrupt(s);
        ZCMM_CRITICAL("Unknow CLUT precission of %u\n", precision);
        return false;
    }
    if (qint64(cLUT::sampleCount(grid, in, out)) * precision > remaining(s)) {
        s.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    t.SetGrid(grid, in, out, 0);
    t.precision = precision;
    for (auto& w : t.samples)
        w = precision == 2 ? readU16(s) : uint16_t(readU8(s) * 257);
    return s.status() == QDataStream::Ok;
}

bool readLutAB(const sTagReadContext& c, cLUT& t, bool aToB)
{
    QDataStream& s = *c.stream;
    const uint32_t in = readU8(s), out = readU8(s);
    readU16(s);
    uint32_t off[5];
    for (uint32_t& o : off)
        o = readU32(s);
    if (s.status() != QDataStream::Ok)
        return false;
    if (!lutShapeAcceptable(in, out, 2, false)) {
        refuseShape(s, in, out, 0);
        return false;
    }
    t.nInputs = int32_t(in);
    t.nOutputs = int32_t(out);
    const uint32_t B = off[0], M = off[1], Mc = off[2], G = off[3], A = off[4];
    if (B && !readCurveSet(c, t, B, aToB ? 2 : 1))
        return false;
    if (M && !readMatrixElement(c, t, M, aToB ? cLUT::PostGridMatrix : cLUT::PreGridMatrix))
        return false;
    if (Mc && !readCurveSet(c, t, Mc, aToB ? 4 : 3))
        return false;
    if (G && !readGridElement(c, t, G))
        return false;
    if (A && !readCurveSet(c, t, A, aToB ? 1 : 2))
        return false;
    const cProfile& p = *c.profile;
    if (p.pcs == fourCC("Lab ") && p.isVersion4()) {
        if (aToB && codeIn(c.code, {"A2B0", "A2B1", "A2B2", "pre0", "pre1", "pre2", "gamt"}))
            t.flags |= cLUT::OutputLabV4;
        if (!aToB && codeIn(c.code, {"B2A0", "B2A1", "B2A2", "pre0", "pre1", "pre2", "gamt"}))
            t.flags |= cLUT::OutputLabV4 | cLUT::InputLabV4;
    }
    return s.status() == QDataStream::Ok;
}

std::unique_ptr<TagObject> readLutTag(const sTagReadContext& c, uint32_t)
{
    QDataStream& s = *c.stream;
    uint32_t type;
    if (!readTagBase(s, type))
        return nullptr;
    cLUT t;
    t.tagType = type;
    bool ok;
    if (type == fourCC("mft1"))
        ok = readLut8or16(c, t, true);
    else if (type == fourCC("mft2"))
        ok = readLut8or16(c, t, false);
    else if (type == fourCC("mAB "))
        ok = readLutAB(c, t, true);
    else if (type == fourCC("mBA "))
        ok = readLutAB(c, t, false);
    else {
        badType(s, type);
        return nullptr;
    }
    if (!ok)
        return nullptr;
    t.SelectEvaluator();
    return std::make_unique<TagObject>(std::move(t));
}

using TagReader = std::unique_ptr<TagObject> (*)(const sTagReadContext&, uint32_t);

TagReader readerOf(TagGroup g)
{
    static const TagReader readers[] = {readText, readXYZTag, readMatrixTag, readCurveTag,
                                        readLutTag, readChrmTag, readDateTag, readRawTag};
    return readers[int(g)];
}

}  // namespace

TagGroup tagGroupOf(uint32_t code)
{
    if (codeIn(code, {"desc", "cprt", "dmnd", "dmdd", "targ", "vued"}))
        return TagGroup::Text;
    if (codeIn(code, {"wtpt", "bkpt", "rXYZ", "gXYZ", "bXYZ"}))
        return TagGroup::XYZ;
    if (code == fourCC("chad"))
        return TagGroup::Matrix;
    if (codeIn(code, {"rTRC", "gTRC", "bTRC", "kTRC"}))
        return TagGroup::Curve;
    if (codeIn(code, {"A2B0", "A2B1", "A2B2", "B2A0", "B2A1", "B2A2", "pre0", "pre1", "pre2", "gamt"}))
        return TagGroup::LUT;
    if (code == fourCC("chrm"))
        return TagGroup::Chromaticity;
    if (code == fourCC("calt"))
        return TagGroup::Date;
    return TagGroup::Raw;
}

bool cProfile::loadFile(const QString& name)
{
    static const bool resourceRegistered = (initCmykResource(), true);
    Q_UNUSED(resourceRegistered);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        ZCMM_CRITICAL("Failed to open file %s: %s\n", qUtf8Printable(name), qUtf8Printable(file.errorString()));
        return false;
    }
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::BigEndian);
    const bool ok = parse(stream, name);
    file.close();
    return ok;
}

bool cProfile::loadMemory(const void* data, int64_t size)
{
    if (!data || size < 0 || size > std::numeric_limits<int>::max()) {
        ZCMM_CRITICAL("Invalid 'MemoryBlock' profile header\n");
        return false;
    }
    QByteArray bytes(static_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QDataStream stream(&buffer);
    stream.setByteOrder(QDataStream::BigEndian);
    return parse(stream, QStringLiteral("MemoryBlock"));
}

bool cProfile::parse(QDataStream& s, const QString& name)
{
    const qint64 available = s.device()->size() - s.device()->pos();
    const uint32_t size = readU32(s);
    const uint32_t cmm = readU32(s), ver = readU32(s), cls = readU32(s), space = readU32(s), conn = readU32(s);
    const QDateTime date = readDateNumber(s);
    const uint32_t magic = readU32(s), plat = readU32(s), flg = readU32(s), manuf = readU32(s), mdl = readU32(s);
    const uint32_t attr = readU32(s);
    readU32(s);
    const uint32_t intent = readU32(s);
    const sCIEXYZ illum = readXYZNumber(s);
    const uint32_t crt = readU32(s);
    uint8_t rest[44] = {0};
    s.readRawData(reinterpret_cast<char*>(rest), 44);
    if (s.status() != QDataStream::Ok || magic != fourCC("acsp")) {
        corrupt(s);
        ZCMM_CRITICAL("Corrupted profile header\n");
    }
    if (s.status() != QDataStream::Ok || size < 128) {
        corrupt(s);
        ZCMM_CRITICAL("Invalid '%s' profile header\n", qUtf8Printable(name));
        return false;
    }
    cmmType = cmm;
    version = ver;
    deviceClass = cls;
    colorSpace = space;
    pcs = conn;
    creationDate = date;
    platform = plat;
    flags = flg;
    manufacturer = manuf;
    model = mdl;
    attributes = attr;
    renderingIntent = intent;
    illuminant = illum;
    creator = crt;
    std::copy(rest, rest + 16, profileId.begin());

    auto corruptStructure = [&]() {
        if (s.status() != QDataStream::Ok)
            return false;
        corrupt(s);
        ZCMM_CRITICAL("Corrupted '%s' profile structure\n", qUtf8Printable(name));
        return false;
    };
    // The declared size only bounds the directory: data cut short of it
    // still gives the tags that lie inside (a tag that starts past the end
    // ends the reading, below).
    const int32_t count = readS32(s);
    if (s.status() != QDataStream::Ok || count <= 0 || 128 + 12 * int64_t(count) > int64_t(size))
        return corruptStructure();
    std::vector<sDirEntry> dir;
    // Room only for the entries the data can hold; reading stops at the
    // first entry it does not.
    dir.reserve(size_t(std::min<int64_t>(count, std::max<int64_t>(0, available - 132) / 12 + 1)));
    for (int32_t i = 0; i < count; ++i) {
        sDirEntry e{readU32(s), readU32(s), readU32(s)};
        if (s.status() != QDataStream::Ok)
            return corruptStructure();
        if (e.offset < 128 || e.size == 0) {
            ZCMM_CRITICAL("Invalid icTags%d[%p], offset: %d, size: %d\n", i + 1,
                          reinterpret_cast<void*>(quintptr(132 + 12 * i)), int(e.offset), int(e.size));
            return corruptStructure();
        }
        dir.push_back(e);
    }
    for (const sDirEntry& e : dir) {
        // A tag that starts at or past the end of the data, in a file as in
        // a memory block, ends the reading with the tags read so far.
        if (qint64(e.offset) >= s.device()->size() || !seekTo(s, e.offset))
            break;
        const sTagReadContext ctx{this, &s, e.code, qint64(e.offset)};
        std::unique_ptr<TagObject> obj = readerOf(tagGroupOf(e.code))(ctx, e.size);
        if (!obj)
            return corruptStructure();
        setTag(e.code, std::move(*obj), true);
    }
    updateMediaPoints(0xFFFFFFFFu);
    return true;
}

}  // namespace CMM
}  // namespace Zelto
