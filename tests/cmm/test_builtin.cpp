// Built-in profiles, white points and their names, the profile registry and
// the choice of the host image's profile.

#include "CmmTestUtil.h"
#include "cmm/EngineHooks.h"
#include "cmm/ProfileManager.h"
#include "datastorage/ColorExchangeEngine.h"
#include "cmm/Profile.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <limits>
#include <optional>

using namespace Zelto::CMM;
using Zelto::DataStorage::cManagerCMM_Profile;

namespace {

TEST(WhitePoint, DaylightLocusBounds)
{
    CmmTest::MessageCapture log;
    sCIExyY w{1, 2, 3};
    EXPECT_FALSE(WhitePointFromTemp(w, 3999));
    EXPECT_FALSE(WhitePointFromTemp(w, 25001));
    EXPECT_EQ(w.x, 1.0f);
    EXPECT_TRUE(log.contains("WhitePointFromTemp: invalid temperature"));
    ASSERT_TRUE(WhitePointFromTemp(w, 6504));
    EXPECT_NEAR(w.x, 0.31271f, 1e-5);
    EXPECT_NEAR(w.y, 0.32912f, 1e-5);
    ASSERT_TRUE(WhitePointFromTemp(w, 5000));
    EXPECT_NEAR(w.x, 0.34574f, 1e-5);
    EXPECT_NEAR(w.y, 0.35867f, 1e-5);
    sCIExyY a, b;
    ASSERT_TRUE(WhitePointFromTemp(a, 7000));
    ASSERT_TRUE(WhitePointFromTemp(b, 7001));
    EXPECT_GT(a.x, b.x);
    EXPECT_TRUE(WhitePointFromTemp(w, 25000));
}

TEST(WhitePoint, Names)
{
    sCIExyY d65;
    WhitePointFromTemp(d65, 6504);
    struct Case { sCIExyY w; const char* name; };
    const Case cases[] = {
        {{0.3457f, 0.3585f, 1}, "D50"}, {d65, "D65 (daylight)"}, {{0.45f, 0.41f, 1}, "2839K"},
        {{0.33f, 0.33f, 1}, "5612K"},   {{0.28f, 0.29f, 1}, "D101"}, {{0.6f, 0.38f, 1}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(illuminantName(c.w), QString::fromLatin1(c.name)) << c.name;
}

// The compiled-in CMYK profile: a version 2 printer profile with the Lab
// connection space, A2B0..A2B2 of four inputs, B2A0..B2A2 of four outputs,
// and a 'gamt' table that is read (0 on the gray axis, large for screen
// primaries the press cannot print).
TEST(BuiltinProfiles, CompiledInCMYK)
{
    const cProfile::ptr_t p = cProfile::createCMYK();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->deviceClass, fourCC("prtr"));
    EXPECT_EQ(p->colorSpace, fourCC("CMYK"));
    EXPECT_EQ(p->pcs, fourCC("Lab "));
    EXPECT_FALSE(p->isVersion4());
    EXPECT_EQ(p->description(), QStringLiteral("Verdaline CMYK (coated offset)"));
    EXPECT_EQ(*p->tag<QString>(fourCC("dmdd")), QStringLiteral("CMYK built-in"));
    // Paper white, not the PCS white, and a press black well above zero.
    EXPECT_LT(p->mediaWhitePoint.Y, 0.95f);
    EXPECT_GT(p->mediaBlackPoint.Y, 0.002f);
    struct Shape { uint32_t code; int inputs, outputs; };
    const Shape shapes[] = {{fourCC("A2B0"), 4, 3}, {fourCC("A2B1"), 4, 3}, {fourCC("A2B2"), 4, 3},
                            {fourCC("B2A0"), 3, 4}, {fourCC("B2A1"), 3, 4}, {fourCC("B2A2"), 3, 4},
                            {fourCC("gamt"), 3, 1}};
    for (const Shape& s : shapes) {
        const cLUT* t = p->tag<cLUT>(s.code);
        ASSERT_NE(t, nullptr) << s.code;
        EXPECT_TRUE(t->isValid()) << s.code;
        EXPECT_EQ(t->nInputs, s.inputs) << s.code;
        EXPECT_EQ(t->nOutputs, s.outputs) << s.code;
    }
    // 'gamt' on engine Lab words: 0 inside the press gamut, above 0 outside.
    const cLUT* gamt = p->tag<cLUT>(fourCC("gamt"));
    const auto gamut = [&](double L, double a, double b) {
        const uint16_t lab[3] = {uint16_t(std::lround(L * 652.8)), uint16_t(std::lround((a + 128) * 256)),
                                 uint16_t(std::lround((b + 128) * 256))};
        uint16_t out[16] = {0};
        gamt->Eval(lab, out);
        return out[0];
    };
    for (double L : {20.0, 50.0, 80.0})
        EXPECT_EQ(gamut(L, 0, 0), 0) << "gray L* " << L;
    EXPECT_GT(gamut(88, -86, 83), 10000);   // screen green
    EXPECT_GT(gamut(32, 79, -108), 10000);  // screen blue
    // Profiles the same resource gives are equal, not shared.
    const cProfile::ptr_t again = cProfile::createCMYK();
    EXPECT_NE(again.get(), p.get());
    EXPECT_EQ(again->tags.size(), p->tags.size());
}

TEST(BuiltinProfiles, RegisteredDescriptionsAndClasses)
{
    auto* m = cManagerCMM_Profile::instance();
    struct Case { const char* name; const char* desc; };
    const Case cases[] = {{"*sRGB", "sRGB IEC61966-2.1"}, {"*XYZ", "XYZ identity"}, {"*Lab", "Lab D50 identity"},
                          {"*LabD65", "Lab D65 (daylight) identity"}, {"*Gray22", "Gray D50 virtual profile"}};
    for (const Case& c : cases) {
        const cProfile::ptr_t p = m->findProfile(QString::fromLatin1(c.name));
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->description(), QString::fromLatin1(c.desc));
    }
    const cProfile::ptr_t cmyk = m->findProfile(QStringLiteral("*CMYK"));
    ASSERT_TRUE(cmyk);
    EXPECT_EQ(cmyk->colorSpace, fourCC("CMYK"));
    EXPECT_TRUE(cmyk->hasTag(fourCC("dmdd")));
    const cProfile::ptr_t xyz = m->findProfile(QStringLiteral("*XYZ"));
    EXPECT_EQ(xyz->deviceClass, fourCC("abst"));
    EXPECT_TRUE(xyz->hasTag(fourCC("pre0")));
    const uint16_t in[3] = {1, 2, 3};
    uint16_t out[16] = {0};
    xyz->tag<cLUT>(fourCC("A2B0"))->Eval(in, out);
    EXPECT_EQ(out[1], 2);
    const cProfile::ptr_t gray = m->findProfile(QStringLiteral("*Gray22"));
    EXPECT_EQ(gray->tag<cToneCurve>(fourCC("kTRC"))->params[0], 2.0f);
    const cProfile::ptr_t srgb = m->findProfile(QStringLiteral("*sRGB"));
    const sCIEXYZ* r = srgb->tag<sCIEXYZ>(fourCC("rXYZ"));
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->X, 0.4361f, 2e-3);  // D50-adapted sRGB red
    EXPECT_NEAR(srgb->mediaWhitePoint.X, 0.9505f, 2e-3);
}

TEST(BuiltinProfiles, SingularPrimariesGiveNoProfile)
{
    const sCIExyY w{0.3457f, 0.3585f, 1};
    const sCIExyY same[3] = {{0.3f, 0.3f, 1}, {0.3f, 0.3f, 1}, {0.3f, 0.3f, 1}};
    EXPECT_FALSE(cProfile::createRGB(&w, same, nullptr));
}

TEST(ProfileManager, Lookups)
{
    CmmTest::MessageCapture log;
    auto* m = cManagerCMM_Profile::instance();
    EXPECT_EQ(m->defaultProfile(1), QStringLiteral("*Gray22"));
    EXPECT_EQ(m->defaultProfile(5), QStringLiteral("*sRGB"));
    EXPECT_TRUE(m->defaultProfile(9).isEmpty());
    EXPECT_FALSE(m->findProfile(QString()));
    EXPECT_FALSE(m->findProfile(QStringLiteral("*Nope")));
    EXPECT_TRUE(log.contains("Constant profile *Nope not found"));
    EXPECT_FALSE(m->findProfile(QStringLiteral("*SCREEN1")));  // falls to *SCREEN0, absent
    const cProfile::ptr_t a = m->findProfile(CmmTest::srgbPath());
    ASSERT_TRUE(a);
    EXPECT_EQ(m->findProfile(CmmTest::srgbPath()), a);
    EXPECT_FALSE(m->findProfile(QStringLiteral("/nonexistent.icc")));
}

// The host seam: a filter record with an optional embedded profile. The
// locked copy lies in front of readable padding, so a read past the handle
// shows as a profile taken, not as a crash.
struct Host
{
    static QByteArray profile;
    static QByteArray locked;
    static std::optional<int32_t> stated; // the record's size when it differs from the handle's
    static int16_t mode;
    static int locks;
    static bool refuseLock; // the lock fails (a handle size the bridge refuses)
    static void* lock(void*, bool)
    {
        if (refuseLock)
            return nullptr;
        ++locks;
        locked = profile + QByteArray(2 << 20, '\0');
        return locked.data();
    }
    static void unlock(void*) { --locks; }
    static int32_t lockedSize(void*) { return locks > 0 ? profile.size() : -1; }
    static void* handle() { return profile.isEmpty() ? nullptr : &profile; }
    static int32_t size() { return stated ? *stated : profile.size(); }
    static int16_t imageMode() { return mode; }
};
QByteArray Host::profile;
QByteArray Host::locked;
std::optional<int32_t> Host::stated;
bool Host::refuseLock = false;
int16_t Host::mode = 3;
int Host::locks = 0;

struct HostProfileTest : ::testing::Test
{
    void SetUp() override
    {
        setHostImageSource(
            HostImageSource{Host::lock, Host::unlock, Host::lockedSize, Host::handle, Host::size, Host::imageMode});
        resetHostImageProfile();
        Host::stated.reset();
    }
    void TearDown() override
    {
        resetHostImageProfile();
        Host::stated.reset();
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(HostProfileTest, ChoiceByModeAndDescription)
{
    auto* m = cManagerCMM_Profile::instance();
    struct Case { int16_t mode; QString embedded; QString expectName; bool expectEmbedded; };
    const Case cases[] = {
        {3, CmmTest::adobeCompatPath(), {}, true},         // foreign RGB kept
        {3, CmmTest::srgbPath(), "*sRGB", false},           // any sRGB becomes the built-in
        {3, {}, {}, false},                                 // RGB without profile: none
        {1, {}, "*Gray22", false},
        {4, CmmTest::srgbPath(), "*CMYK", false},           // wrong model
        {2, CmmTest::srgbPath(), {}, true},                 // indexed: embedded as is
        {2, {}, {}, false},
    };
    for (const Case& c : cases) {
        resetHostImageProfile();
        Host::mode = c.mode;
        Host::profile = c.embedded.isEmpty() ? QByteArray() : fileBytes(c.embedded);
        const cProfile::ptr_t p = hostImageProfile();
        EXPECT_EQ(Host::locks, 0);
        if (!c.expectName.isEmpty())
            EXPECT_EQ(p, m->findProfile(c.expectName)) << c.mode;
        else if (c.expectEmbedded)
            ASSERT_TRUE(p) << c.mode;
        else
            EXPECT_FALSE(p) << c.mode;
    }
    // A corrupt embedded profile counts as none.
    resetHostImageProfile();
    Host::mode = 1;
    Host::profile = QByteArray(300, 'x');
    EXPECT_EQ(hostImageProfile(), m->findProfile(QStringLiteral("*Gray22")));
}

// The record states the profile's size apart from the handle that holds it:
// only a size within the handle is read, any other is the host's error and
// counts as no profile (an RGB document then has none).
TEST_F(HostProfileTest, StatedSizeIsBoundedByTheHandle)
{
    const QByteArray embedded = fileBytes(CmmTest::adobeCompatPath());
    ASSERT_GT(embedded.size(), 128);
    const struct
    {
        const char* name;
        std::optional<int32_t> stated;
        bool taken;
    } cases[] = {
        {"the handle's own size", std::nullopt, true},
        {"one byte more", embedded.size() + 1, false},
        {"1 MiB", 1 << 20, false},
        {"2^31 - 1", std::numeric_limits<int32_t>::max(), false},
        {"smaller: a cut profile", embedded.size() / 2, false},
        {"zero", 0, false},
        {"negative", -580, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetHostImageProfile();
        Host::mode = 3;
        Host::profile = embedded;
        Host::stated = c.stated;
        const cProfile::ptr_t p = hostImageProfile();
        EXPECT_EQ(bool(p), c.taken);
        EXPECT_EQ(Host::locks, 0);
    }
    // A lock that fails holds nothing: nothing is read and nothing unlocked.
    resetHostImageProfile();
    Host::stated.reset();
    Host::refuseLock = true;
    EXPECT_FALSE(hostImageProfile());
    Host::refuseLock = false;
    EXPECT_EQ(Host::locks, 0) << "no unlock without a lock";

    // In grey the document's default takes the place of a refused profile.
    const cProfile::ptr_t grayDefault = cManagerCMM_Profile::instance()->findProfile(QStringLiteral("*Gray22"));
    Host::mode = 1;
    Host::profile = fileBytes(CmmTest::grayPath());
    for (const std::optional<int32_t> stated : {std::optional<int32_t>(), std::optional<int32_t>(1 << 20)}) {
        resetHostImageProfile();
        Host::stated = stated;
        const cProfile::ptr_t p = hostImageProfile();
        ASSERT_TRUE(p);
        EXPECT_EQ(p == grayDefault, bool(stated)) << (stated ? *stated : -1);
    }
}

TEST(EngineHooks, StorageCoreReachesTheEngine)
{
    namespace DS = Zelto::DataStorage;
    registerColorEngineHooks();
    const DS::ProfileRef rgb = DS::defaultProfileOfModel(2), cmyk = DS::defaultProfileOfModel(3);
    ASSERT_TRUE(rgb && cmyk);
    EXPECT_EQ(DS::profileColorSpace(rgb), fourCC("RGB "));
    EXPECT_EQ(DS::profileColorSpace(cmyk), fourCC("CMYK"));
    const DS::PixelFormat rgb8(DS::kRGBMask, -1), cmyk8(DS::kCMYKMask, -1);
    const DS::RowConverterRef conv =
        DS::colorEngineHooks().buildConversion(rgb8, rgb, cmyk8, cmyk, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    ASSERT_TRUE(conv);
    const uint8_t white[3] = {255, 255, 255};
    uint8_t ink[4] = {9, 9, 9, 9};
    conv->convert(white, ink, 1);
    EXPECT_EQ(ink[0] + ink[1] + ink[2] + ink[3], 0);
    const DS::PixelFormat indexed(DS::kIndexedMask, -1);
    EXPECT_FALSE(DS::colorEngineHooks().buildConversion(indexed, rgb, cmyk8, cmyk, 0, 3, 0));
}

}  // namespace
