// The process-wide profile registry and transform cache.

#include "CmmTestUtil.h"
#include "cmm/ColorFormat.h"
#include "cmm/Processing.h"
#include "cmm/ProfileManager.h"
#include "kernel/JobsPool.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <set>

using namespace Zelto::CMM;
using Zelto::DataStorage::cManagerCMM_Profile;
using Zelto::DataStorage::cManagerCMM_XForm;

namespace {

constexpr uint32_t RGB8 = 393241, RGB16 = 393242, CMYK8 = 524321, AllBits = 0xFFFFFFFFu;

cManagerCMM_Profile* profiles() { return cManagerCMM_Profile::instance(); }
cManagerCMM_XForm* xforms() { return cManagerCMM_XForm::instance(); }
cProfile::ptr_t named(const char* name) { return profiles()->findProfile(QString::fromLatin1(name)); }

TEST(ProfileManager, NamesAndBuiltins)
{
    CmmTest::MessageCapture log;
    EXPECT_FALSE(profiles()->findProfile(QString()));
    EXPECT_TRUE(log.texts().isEmpty());
    const auto srgb = named("*sRGB");
    ASSERT_TRUE(srgb);
    EXPECT_EQ(named("*sRGB"), srgb);
    for (const char* n : {"*XYZ", "*CMYK", "*Lab", "*LabD65", "*Gray22"})
        EXPECT_TRUE(named(n)) << n;
    profiles()->NotifyDisplayChanged();
    EXPECT_EQ(cManagerCMM_Profile::screenProfileName(3), QStringLiteral("*SCREEN3"));
    EXPECT_EQ(cManagerCMM_Profile::screenProfileName(-2), QStringLiteral("*SCREEN0"));
    EXPECT_EQ(profiles()->findProfile(cManagerCMM_Profile::screenProfileName(3)), srgb);
    EXPECT_FALSE(named("*NoSuchProfile"));
    EXPECT_TRUE(log.contains("Constant profile *NoSuchProfile not found"));
    EXPECT_TRUE(cManagerCMM_Profile::defaultProfileName(0).isEmpty());
    EXPECT_TRUE(cManagerCMM_Profile::defaultProfileName(6).isEmpty());
    EXPECT_FALSE(FindBuiltinProfile(profiles(), 0));
    EXPECT_FALSE(FindBuiltinProfile(profiles(), 6));
    EXPECT_EQ(FindBuiltinProfile(profiles(), 5), srgb);
    EXPECT_EQ(FindBuiltinProfile(profiles(), 3), named("*CMYK"));
}

TEST(ProfileManager, FilesAreLoadedOnceAndPurgedWhenUnused)
{
    const QString path = CmmTest::srgbPath();
    if (path.isEmpty())
        GTEST_SKIP() << "no system sRGB profile";
    const int before = profiles()->registeredCount();
    auto a = profiles()->findProfile(path);
    ASSERT_TRUE(a);
    EXPECT_EQ(profiles()->findProfile(path), a);
    EXPECT_EQ(profiles()->registeredCount(), before + 1);
    const QString missing = QStringLiteral("/nonexistent/profile.icc");
    EXPECT_FALSE(profiles()->findProfile(missing));
    EXPECT_FALSE(profiles()->findProfile(missing));
    EXPECT_EQ(profiles()->registeredCount(), before + 1);
    profiles()->Cleanup();  // still held here
    EXPECT_EQ(profiles()->findProfile(path), a);
    a.reset();
    profiles()->Cleanup();
    EXPECT_EQ(profiles()->registeredCount(), before);
    EXPECT_TRUE(named("*sRGB"));  // constant entries stay
}

TEST(ProfileManager, SetProfileSignalsOnlyReplacements)
{
    std::vector<std::pair<cProfile::ptr_t, cProfile::ptr_t>> seen;
    auto c = QObject::connect(profiles(), &cManagerCMM_Profile::ProfileChanged,
                              [&](cProfile::ptr_t n, cProfile::ptr_t o) { seen.emplace_back(n, o); });
    const auto first = CmmTest::gammaRGB(1.8f), second = CmmTest::gammaRGB(2.4f);
    profiles()->setProfile(QStringLiteral("*TestSet"), first);
    profiles()->setProfile(QStringLiteral("*TestSet"), first);
    EXPECT_TRUE(seen.empty());
    profiles()->setProfile(QStringLiteral("*TestSet"), second);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, second);
    EXPECT_EQ(seen[0].second, first);
    QObject::disconnect(c);
}

TEST(XFormManager, EqualRequestsShareOneTransform)
{
    const auto srgb = named("*sRGB"), cmyk = named("*CMYK"), lab = named("*Lab");
    auto a = xforms()->findXForm(srgb, RGB8, cmyk, CMYK8, nullptr, AllBits, AllBits, AllBits);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isValid());
    EXPECT_EQ(xforms()->findXForm(srgb, RGB8, cmyk, CMYK8, nullptr, AllBits, AllBits, AllBits), a);
    // The default value given explicitly is another request.
    auto explicitIntent = xforms()->findXForm(srgb, RGB8, cmyk, CMYK8, nullptr, 0, AllBits, AllBits);
    EXPECT_NE(explicitIntent, a);
    EXPECT_EQ(xforms()->findXForm(srgb, RGB8, cmyk, CMYK8, nullptr, 0, AllBits, AllBits), explicitIntent);
    // Without a proofing profile the proofing intent does not matter.
    EXPECT_EQ(xforms()->findXForm(srgb, RGB8, cmyk, CMYK8, nullptr, AllBits, 1, AllBits), a);
    // With one it does.
    auto p1 = xforms()->findXForm(srgb, RGB16, srgb, RGB16, cmyk, 1, 1, cXForm::SoftProofing);
    auto p3 = xforms()->findXForm(srgb, RGB16, srgb, RGB16, cmyk, 1, 3, cXForm::SoftProofing);
    ASSERT_TRUE(p1 && p3);
    EXPECT_NE(p1, p3);
    EXPECT_NE(xforms()->findXForm(srgb, RGB16, lab, 262170, nullptr, AllBits, AllBits, AllBits), a);
}

TEST(XFormManager, TransformsWithoutEntryAreNotCached)
{
    CmmTest::MessageCapture log;
    xforms()->Cleanup();
    const int before = xforms()->cachedCount();
    // An RGB profile cannot read CMYK pixels.
    EXPECT_FALSE(xforms()->findXForm(named("*sRGB"), CMYK8, named("*Lab"), 262170, nullptr, AllBits, AllBits, AllBits));
    EXPECT_FALSE(xforms()->findXForm(nullptr, RGB8, named("*Lab"), 262170, nullptr, AllBits, AllBits, AllBits));
    EXPECT_EQ(xforms()->cachedCount(), before);
}

TEST(XFormManager, ConcurrentRequestsBuildOnce)
{
    const auto in = CmmTest::gammaRGB(1.7f), out = named("*CMYK");
    xforms()->Cleanup();
    const int before = xforms()->cachedCount();
    std::mutex m;
    std::set<const cXForm*> got;
    JobsPool::parallelFor(0, 64, [&](uint32_t first, uint32_t last) {
        for (uint32_t i = first; i < last; ++i) {
            auto xf = xforms()->findXForm(in, RGB8, out, CMYK8, nullptr, AllBits, AllBits, AllBits);
            std::lock_guard<std::mutex> lock(m);
            got.insert(xf.get());
        }
    });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(*got.begin(), nullptr);
    EXPECT_EQ(xforms()->cachedCount(), before + 1);
}

TEST(XFormManager, PurgeAboveFiftyEntriesKeepsHeldTransforms)
{
    const auto srgb = named("*sRGB");
    xforms()->Cleanup();
    const int start = xforms()->cachedCount();
    const uint32_t codes[] = {393241, 393369, 393242, 393370, 393240, 393368, 394265, 396441};
    auto held = xforms()->findXForm(CmmTest::gammaRGB(1.9f), RGB8, srgb, RGB8, nullptr, AllBits, AllBits, AllBits);
    ASSERT_TRUE(held);
    int n = start + 1;
    for (uint32_t in : codes)
        for (uint32_t out : codes) {
            if (n > 50)
                break;
            // Each distinct request; none is held after the call.
            if (xforms()->findXForm(srgb, in, srgb, out, nullptr, 2, AllBits, AllBits))
                ++n;
        }
    ASSERT_EQ(xforms()->cachedCount(), 51);
    auto next = xforms()->findXForm(srgb, RGB8, srgb, RGB8, nullptr, 3, AllBits, AllBits);
    ASSERT_TRUE(next);
    EXPECT_EQ(xforms()->cachedCount(), 2);
    EXPECT_EQ(xforms()->findXForm(CmmTest::gammaRGB(1.9f), RGB8, srgb, RGB8, nullptr, AllBits, AllBits, AllBits) == held, false);
}

TEST(XFormManager, ReplacedProfilesRebuildOrDropTransforms)
{
    const auto original = CmmTest::gammaRGB(2.2f), cmyk = named("*CMYK");
    profiles()->setProfile(QStringLiteral("*TestDisplay"), original);
    xforms()->Cleanup();
    auto a = xforms()->findXForm(original, RGB8, cmyk, CMYK8, nullptr, AllBits, AllBits, AllBits);
    auto b = xforms()->findXForm(cmyk, CMYK8, original, RGB16, nullptr, AllBits, AllBits, AllBits);
    ASSERT_TRUE(a && b);
    std::vector<std::pair<cXForm::ptr_t, cXForm::ptr_t>> seen;
    auto c = QObject::connect(xforms(), &cManagerCMM_XForm::XFormChanged,
                              [&](cXForm::ptr_t n, cXForm::ptr_t o) { seen.emplace_back(n, o); });
    const auto replacement = CmmTest::gammaRGB(1.0f);
    profiles()->setProfile(QStringLiteral("*TestDisplay"), replacement);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, a);
    EXPECT_EQ(seen[1].second, b);
    ASSERT_TRUE(seen[0].first && seen[1].first);
    EXPECT_TRUE(seen[0].first->isValid());
    // The rebuilt transform is what the new profile's requests now find.
    seen[0].first.reset();
    auto rebuilt = xforms()->findXForm(replacement, RGB8, cmyk, CMYK8, nullptr, AllBits, AllBits, AllBits);
    uint8_t px[3] = {255, 255, 255}, outA[4], outR[4];
    Zelto::DataStorage::cDefCMMProcessing(a).convert(px, outA, 1);
    Zelto::DataStorage::cDefCMMProcessing(rebuilt).convert(px, outR, 1);
    EXPECT_EQ(std::vector<uint8_t>(outA, outA + 4), std::vector<uint8_t>(outR, outR + 4));  // white stays white
    seen.clear();
    // A CMYK profile does not fit the RGB side: the transforms are dropped.
    profiles()->setProfile(QStringLiteral("*TestDisplay"), cmyk);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].first);
    EXPECT_FALSE(seen[1].first);
    QObject::disconnect(c);
}

}  // namespace
