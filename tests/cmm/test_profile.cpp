// Reading ICC profiles: real profiles, crafted tags, and every kind of bad
// input refused with the critical message and no read outside the data.

#include "CmmTestUtil.h"
#include "cmm/Profile.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace Zelto::CMM;
using CmmTest::Bytes;
using CmmTest::makeProfile;
using CmmTest::MessageCapture;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProfileReader, RealProfilesLoad)
{
    struct Case { QString path; uint32_t space, pcs; };
    const Case cases[] = {
        {CmmTest::srgbPath(), fourCC("RGB "), fourCC("XYZ ")},
        {CmmTest::adobeCompatPath(), fourCC("RGB "), fourCC("XYZ ")},
        {CmmTest::grayPath(), fourCC("GRAY"), fourCC("XYZ ")},
        {CmmTest::labPath(), fourCC("Lab "), fourCC("Lab ")},
        {CmmTest::cmykPath(), fourCC("CMYK"), fourCC("Lab ")},
        {QStringLiteral(":/profile/cmyk.icc"), fourCC("CMYK"), fourCC("Lab ")},
    };
    for (const Case& c : cases) {
        cProfile p;
        ASSERT_TRUE(p.loadFile(c.path)) << qPrintable(c.path);
        EXPECT_EQ(p.colorSpace, c.space);
        EXPECT_EQ(p.pcs, c.pcs);
        EXPECT_FALSE(p.description().isEmpty());
    }
    cProfile cmyk;
    ASSERT_TRUE(cmyk.loadFile(CmmTest::cmykPath()));
    const cLUT* a2b = cmyk.tag<cLUT>(fourCC("A2B0"));
    ASSERT_NE(a2b, nullptr);
    EXPECT_EQ(a2b->nInputs, 4);
    EXPECT_EQ(a2b->nOutputs, 3);
    EXPECT_TRUE(a2b->isValid());
}

TEST(ProfileReader, MissingFile)
{
    MessageCapture log;
    cProfile p;
    EXPECT_FALSE(p.loadFile(QStringLiteral("/nonexistent/x.icc")));
    EXPECT_TRUE(log.contains("Failed to open file /nonexistent/x.icc"));
}

TEST(ProfileReader, HeaderRefusals)
{
    QByteArray good = makeProfile("mntr", "RGB ", "XYZ ", 0x02100000, {{"wtpt", CmmTest::xyzTag(0.9642, 1, 0.8249)}});
    bool ok = false;
    CmmTest::loadBytes(good, &ok);
    EXPECT_TRUE(ok);

    MessageCapture log;
    QByteArray small = good;
    small[3] = 127;
    small[2] = 0;
    CmmTest::loadBytes(small, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("Invalid 'MemoryBlock' profile header"));

    log.clear();
    CmmTest::loadBytes(good.left(100), &ok);  // truncated header
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("Corrupted profile header"));
    EXPECT_TRUE(log.contains("Invalid 'MemoryBlock' profile header"));

    log.clear();
    QByteArray magic = good;
    magic[36] = 'x';
    CmmTest::loadBytes(magic, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("Corrupted profile header"));
}

TEST(ProfileReader, DirectoryRefusals)
{
    MessageCapture log;
    bool ok = true;
    CmmTest::loadBytes(makeProfile("mntr", "RGB ", "XYZ ", 0x02100000, {}), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("Corrupted 'MemoryBlock' profile structure"));

    const QByteArray base =
        makeProfile("mntr", "RGB ", "XYZ ", 0x02100000, {{"wtpt", CmmTest::xyzTag(0.9642, 1, 0.8249)}});
    struct Case { const char* what; int at; uint32_t value; const char* message; };
    const Case cases[] = {
        {"offset below 128", 136, 100, "Invalid icTags1"},
        {"size 0", 140, 0, "Invalid icTags1"},
        {"absurd count", 128, 0x40000000, "profile structure"},
        {"negative count", 128, 0x80000000u, "profile structure"},
    };
    for (const Case& c : cases) {
        QByteArray b = base;
        for (int k = 0; k < 4; ++k)
            b[c.at + k] = char((c.value >> (24 - 8 * k)) & 0xFF);
        log.clear();
        CmmTest::loadBytes(b, &ok);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(log.contains(c.message)) << c.what;
        EXPECT_TRUE(log.contains("profile structure")) << c.what;
    }
}

void putU32(QByteArray& b, int at, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = char((v >> (24 - 8 * k)) & 0xFF);
}

// Data that ends before the tags its directory lists: the tags that lie
// inside are loaded, a cut-short last XYZ tag reads as zeros, and nothing
// is read past the data, from memory and from a file alike.
TEST(ProfileReader, DataCutShortKeepsTheTagsInside)
{
    // desc at 168 (20 bytes with padding), wtpt at 188, bkpt at 208, end 228.
    const QByteArray full = makeProfile("prtr", "CMYK", "Lab ", 0x02100000,
                                        {{"desc", CmmTest::descTag("inside")},
                                         {"wtpt", CmmTest::xyzTag(0.9642, 1, 0.8249)},
                                         {"bkpt", CmmTest::xyzTag(0.25, 0.5, 0.75)}});
    ASSERT_EQ(full.size(), 228);
    QByteArray swapped = full;  // directory order bkpt, wtpt, desc over the same data
    swapped.replace(132, 12, full.mid(156, 12));
    swapped.replace(156, 12, full.mid(132, 12));
    QByteArray offsetFar = full, offsetWraps = full, sizeFar = full, declaredLonger = full;
    putU32(offsetFar, 160, 1000000);
    putU32(offsetWraps, 160, 0xFFFFFFF0u);
    putU32(sizeFar, 164, 0x7FFFFFFF);
    putU32(declaredLonger, 0, 100000);

    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool loads;
        bool hasBkpt;
        float bkpt[3];
    };
    const Case cases[] = {
        {"whole profile", full, true, true, {0.25f, 0.5f, 0.75f}},
        {"last tag starts at the end", full.left(208), true, false, {0, 0, 0}},
        {"last XYZ tag cut after X", full.left(220), true, true, {0.25f, 0, 0}},
        {"last XYZ tag cut after its base", full.left(216), true, true, {0, 0, 0}},
        {"last XYZ tag cut inside its base", full.left(212), false, false, {0, 0, 0}},
        {"declared size beyond the data", declaredLonger, true, true, {0.25f, 0.5f, 0.75f}},
        {"tag offset far past the end", offsetFar, true, false, {0, 0, 0}},
        {"tag offset wraps around", offsetWraps, true, false, {0, 0, 0}},
        {"tag size far past the end", sizeFar, true, true, {0.25f, 0.5f, 0.75f}},
        // The cut XYZ tag leaves the stream at its end; the next entry's
        // data lies inside, but its base cannot be read any more.
        {"cut XYZ tag followed by a tag inside", swapped.left(220), false, false, {0, 0, 0}},
        {"cut inside the directory", full.left(150), false, false, {0, 0, 0}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("cut.icc"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        cProfile fromFile;
        const bool fileLoads = fromFile.loadFile(path);
        bool ok = false;
        const cProfile::ptr_t p = CmmTest::loadBytes(c.bytes, &ok);
        EXPECT_EQ(ok, c.loads) << c.what;
        EXPECT_EQ(fileLoads, c.loads) << c.what;
        if (!ok)
            continue;
        EXPECT_EQ(p->description(), QStringLiteral("inside")) << c.what;
        EXPECT_NEAR(p->mediaWhitePoint.Y, 1.0f, 1e-4) << c.what;
        EXPECT_EQ(p->hasTag(fourCC("bkpt")), c.hasBkpt) << c.what;
        const sCIEXYZ k = p->mediaBlackPoint;  // (0, 0, 0) without the tag
        EXPECT_NEAR(k.X, c.bkpt[0], 1e-4) << c.what;
        EXPECT_NEAR(k.Y, c.bkpt[1], 1e-4) << c.what;
        EXPECT_NEAR(k.Z, c.bkpt[2], 1e-4) << c.what;
        EXPECT_EQ(fromFile.hasTag(fourCC("bkpt")), c.hasBkpt) << c.what;
    }
}

// Real profiles cut at every length: a cut inside the header, the directory
// or a table is refused; otherwise the profile holds the tags whose data is
// complete, each as in the whole profile, and at most one cut-short tag
// whose missing numbers read as zeros (an XYZ tag) or whose text is empty.
TEST(ProfileReader, RealProfilesCutAtEveryLength)
{
    MessageCapture log;
    for (const QString& path : {CmmTest::srgbPath(), CmmTest::grayPath(), CmmTest::adobeCompatPath()}) {
        const QByteArray all = readFile(path);
        ASSERT_FALSE(all.isEmpty());
        const cProfile::ptr_t whole = CmmTest::loadBytes(all);
        ASSERT_TRUE(whole);
        int loaded = 0;
        for (int n = 0; n < all.size(); n += (n < 400 ? 1 : 7)) {
            bool ok = false;
            const cProfile::ptr_t cut = CmmTest::loadBytes(all.left(n), &ok);
            if (n < 132) {
                EXPECT_FALSE(ok) << qPrintable(path) << " at " << n;
            }
            if (!ok)
                continue;
            ++loaded;
            int zeroed = 0;
            for (const auto& entry : cut->tags) {
                const uint32_t code = entry.first;
                ASSERT_TRUE(whole->hasTag(code)) << qPrintable(path) << " at " << n;
                if (const auto* t = cut->tag<QString>(code)) {
                    const bool same = *t == *whole->tag<QString>(code);
                    EXPECT_TRUE(same || t->isEmpty()) << qPrintable(path) << " at " << n;
                    zeroed += same ? 0 : 1;
                } else if (const auto* c = cut->tag<cToneCurve>(code)) {
                    EXPECT_EQ(c->table, whole->tag<cToneCurve>(code)->table) << qPrintable(path) << " at " << n;
                } else if (const auto* x = cut->tag<sCIEXYZ>(code)) {
                    const sCIEXYZ w = *whole->tag<sCIEXYZ>(code);
                    const float got[3] = {x->X, x->Y, x->Z}, want[3] = {w.X, w.Y, w.Z};
                    bool zeros = false;
                    for (int k = 0; k < 3; ++k) {
                        zeros = zeros || got[k] != want[k];
                        EXPECT_TRUE(got[k] == want[k] || (zeros && got[k] == 0.0f))
                            << qPrintable(path) << " at " << n;
                    }
                    zeroed += zeros ? 1 : 0;
                }
            }
            EXPECT_LE(zeroed, 1) << qPrintable(path) << " at " << n;
        }
        EXPECT_GT(loaded, 0) << qPrintable(path);
    }
}

TEST(ProfileReader, IlluminantInPercentAndVersion4)
{
    Bytes b;
    QByteArray p = makeProfile("mntr", "RGB ", "XYZ ", 0x04000000, {{"wtpt", CmmTest::xyzTag(96.42, 100.0, 82.49)}});
    // Header illuminant in percent too.
    const QByteArray pct = Bytes().s15(96.42).s15(100.0).s15(82.49).data;
    p.replace(68, 12, pct);
    cProfile::ptr_t prof = CmmTest::loadBytes(p);
    ASSERT_TRUE(prof);
    EXPECT_NEAR(prof->illuminant.X, 0.9642f, 1e-4);
    EXPECT_NEAR(prof->tag<sCIEXYZ>(fourCC("wtpt"))->Y, 1.0f, 1e-4);
    EXPECT_TRUE(prof->isVersion4());
    // A v4 display profile whose white equals its illuminant keeps it.
    EXPECT_NEAR(prof->mediaWhitePoint.X, 0.9642f, 1e-3);
    QByteArray odd = makeProfile("mntr", "RGB ", "XYZ ", 0x03FFFFFF, {{"wtpt", CmmTest::xyzTag(2.5, 1.0, 2.5)}});
    prof = CmmTest::loadBytes(odd);
    ASSERT_TRUE(prof);
    EXPECT_FALSE(prof->isVersion4());
    EXPECT_NEAR(prof->mediaWhitePoint.X, 2.5f, 1e-4);
    EXPECT_EQ(prof->mediaBlackPoint.Y, 0.0f);
}

// A version 4 display profile made by another engine for a D65 white keeps
// D50 in 'wtpt' and the adaptation in 'chad': the media white and black
// points come back through the inverse of that matrix. The same bytes marked
// version 2 keep the tags' values.
TEST(ProfileReader, MediaPointsThroughChromaticAdaptation)
{
    cmsCIExyY d65;
    cmsWhitePointFromTemp(&d65, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE h = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(gamma);
    ASSERT_NE(h, nullptr);
    const cmsCIEXYZ black = {0.0120, 0.0125, 0.0103};
    cmsWriteTag(h, cmsSigMediaBlackPointTag, &black);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(h, nullptr, &size);
    QByteArray bytes(int(size), '\0');
    cmsSaveProfileToMem(h, bytes.data(), &size);
    cmsCloseProfile(h);

    const cProfile::ptr_t p = CmmTest::loadBytes(bytes);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->isVersion4());
    const sMatrix3* chad = p->tag<sMatrix3>(fourCC("chad"));
    ASSERT_NE(chad, nullptr);
    EXPECT_GT(std::fabs(chad->m[0] - 1.0f), 0.01f);  // a real adaptation, not the identity
    const sCIEXYZ* wtpt = p->tag<sCIEXYZ>(fourCC("wtpt"));
    ASSERT_NE(wtpt, nullptr);
    EXPECT_NEAR(wtpt->X, 0.9642f, 1e-3);
    // The inverse of the tag's matrix in double precision.
    double m[9], inv[9];
    for (int i = 0; i < 9; ++i)
        m[i] = chad->m[i];
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    ASSERT_GT(std::fabs(det), 1e-6);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[3 * r + c] = (m[3 * r1 + c1] * m[3 * r2 + c2] - m[3 * r1 + c2] * m[3 * r2 + c1]) / det;
        }
    const auto back = [&](const sCIEXYZ& v, int row) {
        return inv[3 * row] * v.X + inv[3 * row + 1] * v.Y + inv[3 * row + 2] * v.Z;
    };
    const sCIEXYZ blackTag = *p->tag<sCIEXYZ>(fourCC("bkpt"));
    const float white[3] = {p->mediaWhitePoint.X, p->mediaWhitePoint.Y, p->mediaWhitePoint.Z};
    const float dark[3] = {p->mediaBlackPoint.X, p->mediaBlackPoint.Y, p->mediaBlackPoint.Z};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(white[k], back(*wtpt, k), 1e-4) << k;
        EXPECT_NEAR(dark[k], back(blackTag, k), 1e-5) << k;
    }
    // The display's own white is D65.
    EXPECT_NEAR(white[0], d65.x / d65.y, 2e-3);
    EXPECT_NEAR(white[1], 1.0, 2e-3);
    EXPECT_NEAR(white[2], (1 - d65.x - d65.y) / d65.y, 2e-3);

    bytes[8] = 2;  // version 2: the tags as they stand, 'chad' or not
    const cProfile::ptr_t v2 = CmmTest::loadBytes(bytes);
    ASSERT_TRUE(v2);
    EXPECT_EQ(v2->mediaWhitePoint.X, wtpt->X);
    EXPECT_EQ(v2->mediaWhitePoint.Z, wtpt->Z);
    EXPECT_EQ(v2->mediaBlackPoint.Y, blackTag.Y);
}

TEST(ProfileReader, DuplicateTagsReplaceAndSharedDataIsRead)
{
    const QByteArray p = makeProfile("mntr", "RGB ", "XYZ ", 0x02100000,
                                     {{"desc", CmmTest::descTag("first")}, {"desc", CmmTest::descTag("second")}});
    cProfile::ptr_t prof = CmmTest::loadBytes(p);
    ASSERT_TRUE(prof);
    EXPECT_EQ(prof->description(), QStringLiteral("second"));
    // Two codes sharing one block (real profiles share their TRC data).
    QByteArray shared = makeProfile("mntr", "RGB ", "XYZ ", 0x02100000,
                                    {{"rTRC", CmmTest::curvTag({0, 65535})}, {"gTRC", CmmTest::curvTag({0, 65535})}});
    const QByteArray firstOffset = shared.mid(136, 4);
    shared.replace(148, 4, firstOffset);
    prof = CmmTest::loadBytes(shared);
    ASSERT_TRUE(prof);
    EXPECT_TRUE(prof->hasTag(fourCC("gTRC")));
}

// One tag in a minimal profile; returns whether it loaded.
bool loadsWith(const char* code, const QByteArray& data, cProfile::ptr_t* out = nullptr, const char* pcs = "XYZ ",
               uint32_t version = 0x02100000, const char* space = "RGB ")
{
    bool ok = false;
    cProfile::ptr_t p = CmmTest::loadBytes(makeProfile("mntr", space, pcs, version, {{code, data}}), &ok);
    if (out)
        *out = p;
    return ok;
}

TEST(TagTypes, Texts)
{
    MessageCapture log;
    cProfile::ptr_t p;
    EXPECT_TRUE(loadsWith("desc", Bytes().tag("desc").u32(0).u32(0).data, &p));
    EXPECT_TRUE(p->description().isEmpty());
    EXPECT_FALSE(loadsWith("desc", Bytes().tag("desc").u32(0).u32(1).data));
    EXPECT_TRUE(log.contains("Invalid TextDescriptionType structure"));
    EXPECT_FALSE(loadsWith("desc", Bytes().tag("desc").u32(0).u32(0xFFFFFFF0u).raw(QByteArray(64, 'a')).data));
    EXPECT_TRUE(loadsWith("cprt", Bytes().tag("text").u32(0).data, &p));
    EXPECT_TRUE(p->tag<QString>(fourCC("cprt"))->isEmpty());
    log.clear();
    EXPECT_FALSE(loadsWith("cprt", Bytes().tag("text").u8(0).u8(0).u8(0).data));
    EXPECT_TRUE(log.contains("Invalid plane text structure"));
    EXPECT_TRUE(loadsWith("cprt", CmmTest::textTag("hello"), &p));
    EXPECT_EQ(*p->tag<QString>(fourCC("cprt")), QStringLiteral("hello"));
}

QByteArray mluc(std::vector<std::pair<const char*, QString>> records, uint32_t recordSize = 12)
{
    Bytes b;
    b.tag("mluc").u32(0).u32(uint32_t(records.size())).u32(recordSize);
    uint32_t offset = 16 + 12 * uint32_t(records.size());
    QByteArray strings;
    for (const auto& r : records) {
        b.u8(uint8_t(r.first[0])).u8(uint8_t(r.first[1])).u8(uint8_t(r.first[3])).u8(uint8_t(r.first[4]));
        b.u32(uint32_t(r.second.size() * 2)).u32(offset + uint32_t(strings.size()));
        for (QChar c : r.second)
            strings.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    return b.raw(strings).data;
}

TEST(TagTypes, MultiLocalizedRecordChoice)
{
    struct Case { std::vector<std::pair<const char*, QString>> recs; QString expected; };
    const Case cases[] = {
        {{{"de-DE", "Deutsch"}, {"en-GB", "British"}, {"fr-FR", "Francais"}}, "British"},
        {{{"es-US", "Espanol"}, {"en-GB", "British"}}, "Espanol"},
        {{{"en-US", "American"}, {"de-DE", "Deutsch"}, {"en-GB", "British"}}, "American"},
    };
    for (const Case& c : cases) {
        cProfile::ptr_t p;
        ASSERT_TRUE(loadsWith("desc", mluc(c.recs), &p));
        EXPECT_EQ(p->description(), c.expected);
    }
    cProfile::ptr_t p;
    MessageCapture log;
    ASSERT_TRUE(loadsWith("desc", mluc({{"en-US", "x"}}, 16), &p));
    EXPECT_TRUE(p->description().isEmpty());
    EXPECT_TRUE(log.texts().isEmpty());
    // A record count far beyond the data walks only what is there.
    QByteArray many = mluc({{"en-US", "ok"}});
    many[11] = char(0x7F);
    ASSERT_TRUE(loadsWith("desc", many, &p));
    // An unreachable string is an empty text.
    QByteArray far = mluc({{"en-US", "ok"}});
    far[27] = char(0x70);
    ASSERT_TRUE(loadsWith("desc", far, &p));
    EXPECT_TRUE(p->description().isEmpty());
    // Long strings are cut to 10240 code units.
    ASSERT_TRUE(loadsWith("desc", mluc({{"en-US", QString(15000, QLatin1Char('x'))}}), &p));
    EXPECT_EQ(p->description().size(), 10240);
}

TEST(TagTypes, Curves)
{
    cProfile::ptr_t p;
    MessageCapture log;
    Bytes big;
    big.tag("curv").u32(0).u32(65535);
    for (int i = 0; i < 65535; ++i)
        big.u16(uint32_t(i));
    EXPECT_TRUE(loadsWith("kTRC", big.data, &p, "XYZ ", 0x02100000, "GRAY"));
    EXPECT_EQ(p->tag<cToneCurve>(fourCC("kTRC"))->table.size(), 65535u);
    EXPECT_FALSE(loadsWith("kTRC", Bytes().tag("curv").u32(0).u32(65536).data));
    EXPECT_TRUE(log.contains("Too large curve table: 65536 items."));
    ASSERT_TRUE(loadsWith("kTRC", Bytes().tag("curv").u32(0).u32(1).u16(563).data, &p));
    const cToneCurve* g = p->tag<cToneCurve>(fourCC("kTRC"));
    EXPECT_EQ(g->type, 1);
    EXPECT_FLOAT_EQ(g->params[0], 2.19921875f);
    EXPECT_EQ(g->table.size(), 4096u);
    ASSERT_TRUE(loadsWith("kTRC", Bytes().tag("curv").u32(0).u32(0).data, &p));
    EXPECT_EQ(p->tag<cToneCurve>(fourCC("kTRC"))->table, (std::vector<uint16_t>{0, 65535}));
    // A count that the data does not hold is refused before any allocation.
    EXPECT_FALSE(loadsWith("kTRC", Bytes().tag("curv").u32(0).u32(60000).u16(1).data));
    Bytes para4;
    para4.tag("para").u32(0).u16(4).u16(0);
    for (double v : {2.4, 0.947867, 0.052133, 0.077399, 0.04045, 0.0, 0.0})
        para4.s15(v);
    ASSERT_TRUE(loadsWith("rTRC", para4.data, &p));
    EXPECT_EQ(p->tag<cToneCurve>(fourCC("rTRC"))->type, 5);
    log.clear();
    EXPECT_FALSE(loadsWith("rTRC", Bytes().tag("para").u32(0).u16(5).u16(0).s15(1).data));
    EXPECT_TRUE(log.contains("Unknown parametric curve type '5' found."));
}

TEST(TagTypes, FixedSizeTagsAndUnknownTypes)
{
    MessageCapture log;
    cProfile::ptr_t p;
    Bytes chad;
    chad.tag("sf32").u32(0);
    for (int i = 0; i < 9; ++i)
        chad.s15(i % 4 == 0 ? 1.0 : 0.0);
    EXPECT_TRUE(loadsWith("chad", chad.data, &p));
    EXPECT_FALSE(loadsWith("chad", chad.raw(QByteArray(12, 0)).data));
    EXPECT_TRUE(log.contains("Bad array size of 4 entries."));
    log.clear();
    EXPECT_FALSE(loadsWith("wtpt", Bytes().tag("curv").u32(0).u32(0).data));
    EXPECT_TRUE(log.contains("Bad tag signature 63757276 found"));
    log.clear();
    EXPECT_FALSE(loadsWith("wtpt", Bytes().u32(0).u32(0).s15(1).s15(1).s15(1).data));
    EXPECT_TRUE(log.contains("Bad icTagBase"));
    log.clear();
    EXPECT_FALSE(loadsWith("chrm", Bytes().tag("chrm").u32(0).u16(4).u16(0).data));
    EXPECT_TRUE(log.contains("Bad channels count 4."));
    ASSERT_TRUE(loadsWith("lumi", CmmTest::xyzTag(80, 80, 80), &p));
    const sUnknownTag* raw = p->tag<sUnknownTag>(fourCC("lumi"));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->size, 20u);
    EXPECT_EQ(raw->bytes.left(4), QByteArray("XYZ "));
    ASSERT_TRUE(loadsWith("calt", Bytes().tag("dtim").u32(0).u16(2021).u16(6).u16(7).u16(8).u16(9).u16(10).data, &p));
    EXPECT_EQ(p->tag<QDateTime>(fourCC("calt"))->date().year(), 2021);
}

// lut16 tag: counts, grid points, identity matrix, n_in/n_out table entries.
QByteArray lut16(uint32_t in, uint32_t out, uint32_t grid, uint32_t entries = 2, int samplesOverride = -1)
{
    Bytes b;
    b.tag("mft2").u32(0).u8(in).u8(out).u8(grid).u8(0);
    for (int i = 0; i < 9; ++i)
        b.s15(i % 4 == 0 ? 1.0 : 0.0);
    b.u16(entries).u16(entries);
    for (uint32_t k = 0; k < in * entries; ++k)
        b.u16(k % entries ? 65535 : 0);
    uint64_t samples = out;
    for (uint32_t k = 0; k < in; ++k)
        samples *= grid;
    if (samplesOverride >= 0)
        samples = uint64_t(samplesOverride);
    for (uint64_t k = 0; k < samples; ++k)
        b.u16(uint32_t(k * 97));
    for (uint32_t k = 0; k < out * entries; ++k)
        b.u16(k % entries ? 65535 : 0);
    return b.data;
}

TEST(TagTypes, LookupTableShapesAreRefusedNotMisread)
{
    MessageCapture log;
    EXPECT_TRUE(loadsWith("A2B0", lut16(3, 3, 2)));
    struct Case { const char* what; QByteArray data; };
    const Case cases[] = {
        {"no inputs", lut16(0, 3, 2)},
        {"nine inputs", lut16(9, 3, 2, 2, 10)},
        {"two inputs with a grid", lut16(2, 3, 2)},
        {"seventeen outputs", lut16(3, 17, 2)},
        {"one-point grid", lut16(3, 3, 1)},
        {"samples beyond the data", lut16(8, 16, 255, 2, 10)},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_FALSE(loadsWith("A2B0", c.data)) << c.what;
    }
    EXPECT_TRUE(log.contains("Unsupported lookup table") || log.texts().isEmpty());
}

// lutAtoB tag with optional A curves of the given lengths and a grid header.
QByteArray lutAtoB(std::vector<uint32_t> curveLengths, std::vector<uint8_t> gridPoints, uint8_t precision = 2)
{
    const uint32_t in = uint32_t(!gridPoints.empty() ? gridPoints.size() : curveLengths.empty() ? 3 : curveLengths.size());
    Bytes b;
    b.tag("mAB ").u32(0).u8(in).u8(3).u16(0);
    const uint32_t header = 32;
    Bytes curves;
    for (uint32_t n : curveLengths) {
        curves.tag("curv").u32(0).u32(n);
        for (uint32_t i = 0; i < n; ++i)
            curves.u16(i * 65535 / (n - 1));
        curves.pad4();
    }
    Bytes grid;
    if (!gridPoints.empty()) {
        for (int k = 0; k < 16; ++k)
            grid.u8(k < int(gridPoints.size()) ? gridPoints[size_t(k)] : 0);
        grid.u8(precision).u8(0).u8(0).u8(0);
        uint32_t n = 3;
        for (uint8_t g : gridPoints)
            n *= g;
        for (uint32_t i = 0; i < n; ++i)
            grid.u16(i * 131);
        grid.pad4();
    }
    const uint32_t curvesAt = curveLengths.empty() ? 0 : header;
    const uint32_t gridAt = gridPoints.empty() ? 0 : header + uint32_t(curves.size());
    b.u32(0).u32(0).u32(0).u32(gridAt).u32(curvesAt);
    b.raw(curves.data).raw(grid.data);
    return b.data;
}

TEST(TagTypes, LutAtoB)
{
    MessageCapture log;
    cProfile::ptr_t p;
    ASSERT_TRUE(loadsWith("A2B0", lutAtoB({256, 1024, 16}, {3, 3, 3}), &p));
    const cLUT* t = p->tag<cLUT>(fourCC("A2B0"));
    ASSERT_NE(t, nullptr);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(t->inputCurves.curves[size_t(k)].table.size(), 1024u);
    EXPECT_EQ(t->inputCurves.count, 1024);
    EXPECT_FALSE(loadsWith("A2B0", lutAtoB({}, {3, 5, 3})));
    EXPECT_TRUE(log.contains("per-input grid sizes"));
    log.clear();
    EXPECT_FALSE(loadsWith("A2B0", lutAtoB({}, {3, 3, 3}, 3)));
    EXPECT_TRUE(log.contains("Unknow CLUT precission of 3"));
    ASSERT_TRUE(loadsWith("A2B0", lutAtoB({}, {}), &p));  // no elements at all: a copying table
    const uint16_t in[3] = {1, 2, 3};
    uint16_t out[16] = {0};
    p->tag<cLUT>(fourCC("A2B0"))->Eval(in, out);
    EXPECT_EQ(out[2], 3);
    // Version 4 Lab PCS flags.
    ASSERT_TRUE(loadsWith("A2B0", lutAtoB({}, {2, 2, 2}), &p, "Lab ", 0x04200000));
    EXPECT_TRUE(p->tag<cLUT>(fourCC("A2B0"))->flags & cLUT::OutputLabV4);
    ASSERT_TRUE(loadsWith("A2B0", lutAtoB({}, {2, 2, 2}), &p, "Lab ", 0x02100000));
    EXPECT_FALSE(p->tag<cLUT>(fourCC("A2B0"))->flags & cLUT::OutputLabV4);
}

TEST(TagTypes, Lut8IdentityTablesAreDropped)
{
    Bytes b;
    b.tag("mft1").u32(0).u8(3).u8(3).u8(2).u8(0);
    for (int i = 0; i < 9; ++i)
        b.s15(i % 4 == 0 ? 1.0 : 0.0);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 256; ++i)
            b.u8(uint32_t(i));
    for (int i = 0; i < 24; ++i)
        b.u8(uint32_t(i * 10));
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 256; ++i)
            b.u8(uint32_t(i == 10 && k == 1 ? 20 : i));
    cProfile::ptr_t p;
    ASSERT_TRUE(loadsWith("A2B0", b.data, &p));
    const cLUT* t = p->tag<cLUT>(fourCC("A2B0"));
    EXPECT_FALSE(t->flags & cLUT::InputCurves);
    EXPECT_TRUE(t->flags & cLUT::OutputCurves);
    EXPECT_EQ(t->samples[1], 10 * 257);
}

uint32_t codeOf(const char* c)
{
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) | (uint32_t(uint8_t(c[2])) << 8) |
           uint32_t(uint8_t(c[3]));
}

// A lut8 tag of three inputs and outputs with the given matrix (15.16
// entries), identity tables and the given grid bytes.
QByteArray lut8(const int32_t (&matrix)[9], uint32_t gridPoints, const std::vector<uint8_t>& grid)
{
    Bytes b;
    b.tag("mft1").u32(0).u8(3).u8(3).u8(gridPoints).u8(0);
    for (int32_t v : matrix)
        b.u32(uint32_t(v));
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 256; ++i)
            b.u8(uint32_t(i));
    for (uint8_t v : grid)
        b.u8(v);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 256; ++i)
            b.u8(uint32_t(i));
    return b.data;
}

// The lut8 rules of the Lab connection space, by value: on the device side
// of a device profile every grid byte b becomes b x 256 and the matrix
// stays; on the connection side (and for Lab data) the matrix takes 257/256
// (a diagonal of 65792 where it was the identity), and Lab data also keeps
// b x 256; with the XYZ connection space nothing changes.
TEST(TagTypes, Lut8LabConnectionScaling)
{
    constexpr int32_t I = 0x10000;
    const int32_t identity[9] = {I, 0, 0, 0, I, 0, 0, 0, I};
    // Entries divisible by 256, so that 257/256 of each is a whole number.
    const int32_t mixed[9] = {0x8000, -0x4000, 0, 0x100, 0x20000, 0x1000, 0, 0, 0x18000};
    const int32_t mixedScaled[9] = {0x8080, -0x4040, 0, 0x101, 0x20200, 0x1010, 0, 0, 0x18180};
    const int32_t diagonal[9] = {65792, 0, 0, 0, 65792, 0, 0, 0, 65792};
    std::vector<uint8_t> grid(8 * 3);
    for (size_t i = 0; i < grid.size(); ++i)
        grid[i] = uint8_t(i * 37 + 5);
    struct Case
    {
        const char* what;
        const char* space;
        const char* pcs;
        const char* code;
        const int32_t* matrix;
        const int32_t* expectedMatrix;  // null: no input matrix
        uint32_t sampleFactor;
    };
    const Case cases[] = {
        {"device side, identity", "RGB ", "Lab ", "A2B0", identity, nullptr, 256},
        {"device side, own matrix", "RGB ", "Lab ", "A2B1", mixed, mixed, 256},
        {"connection side, identity", "RGB ", "Lab ", "B2A0", identity, diagonal, 257},
        {"connection side, own matrix", "RGB ", "Lab ", "B2A2", mixed, mixedScaled, 257},
        {"gamut table", "RGB ", "Lab ", "gamt", identity, diagonal, 257},
        {"preview table", "CMYK", "Lab ", "pre1", mixed, mixedScaled, 257},
        {"Lab data, identity", "Lab ", "Lab ", "A2B0", identity, diagonal, 256},
        {"Lab data, own matrix", "Lab ", "Lab ", "B2A0", mixed, mixedScaled, 256},
        {"XYZ connection, device side", "RGB ", "XYZ ", "A2B0", mixed, mixed, 257},
        {"XYZ connection, connection side", "RGB ", "XYZ ", "B2A0", identity, nullptr, 257},
    };
    for (const Case& c : cases) {
        int32_t m[9];
        std::copy(c.matrix, c.matrix + 9, m);
        cProfile::ptr_t p;
        ASSERT_TRUE(loadsWith(c.code, lut8(m, 2, grid), &p, c.pcs, 0x02100000, c.space)) << c.what;
        const cLUT* t = p->tag<cLUT>(codeOf(c.code));
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->tagType, fourCC("mft1")) << c.what;
        ASSERT_EQ(t->samples.size(), grid.size()) << c.what;
        for (size_t i = 0; i < grid.size(); ++i)
            ASSERT_EQ(t->samples[i], grid[i] * c.sampleFactor) << c.what << ", sample " << i;
        EXPECT_EQ(bool(t->flags & cLUT::InputMatrix), c.expectedMatrix != nullptr) << c.what;
        if (c.expectedMatrix) {
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(t->inputMatrix[k], c.expectedMatrix[k]) << c.what << ", entry " << k;
        }
    }
}

// With the 257/256 matrix the Lab white's a and b land at 0x8080; the shift
// by 128 first brings them to the middle node, where this table keeps the
// device white, so the shift is chosen. A table that gives the same colour
// everywhere gains nothing from it and keeps no shift.
TEST(TagTypes, Lut8AbShiftChoice)
{
    constexpr int32_t I = 0x10000;
    const int32_t identity[9] = {I, 0, 0, 0, I, 0, 0, 0, I};
    std::vector<uint8_t> peaked(27 * 3, 0), flat(27 * 3, 200);
    // Node (L 2, a 1, b 1) of a three-point grid holds RGB white.
    const size_t whiteNode = (2 * 9 + 1 * 3 + 1) * 3;
    for (int k = 0; k < 3; ++k)
        peaked[whiteNode + size_t(k)] = 255;
    struct Case { const char* what; const std::vector<uint8_t>& grid; uint8_t shift; };
    const Case cases[] = {{"white at the middle of a and b", peaked, 1}, {"the same colour everywhere", flat, 0}};
    for (const Case& c : cases) {
        cProfile::ptr_t p;
        ASSERT_TRUE(loadsWith("B2A0", lut8(identity, 3, c.grid), &p, "Lab ")) << c.what;
        const cLUT* t = p->tag<cLUT>(fourCC("B2A0"));
        EXPECT_EQ(t->abShift, c.shift) << c.what;
        if (c.shift) {
            const uint16_t white[3] = {0xFF00, 0x8000, 0x8000};
            uint16_t out[16] = {0};
            t->Eval(white, out);
            for (int k = 0; k < 3; ++k)
                EXPECT_GE(out[k], 0xFFF0) << c.what;
        }
    }
}

}  // namespace
