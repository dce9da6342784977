// The effect window's image traffic against an in-process host: the host
// image in the host's format and profile, the RGBA document plane made from
// it, the selection stored for the effects, the layer rendered back into
// the host's format, and the write in ascending channels and 64 x 64 blocks.

#include "RPC/FakeHost.h"

#include "cmm/EngineHooks.h"
#include "cmm/Profile.h"
#include "cmm/ProfileManager.h"
#include "datastorage/ColorExchangeEngine.h"
#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "filters/tools/ToolFilter.h"
#include "support/PlanesAndMessages.h"
#include "window/HostImageExchange.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>

#include <cstring>
#include <limits>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace FakeHostTest;
namespace Exchange = Zelto::Window::HostImageExchange;

namespace {

class HostImageExchangeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char arg0[] = "exchange-tests";
        static char* argv[] = {arg0, nullptr};
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
        CMM::registerColorEngineHooks();
        CMM::HostImageSource source;
        source.imageMode = []() -> int16_t {
            return Glue::currentFilterRecord ? Glue::currentFilterRecord->imageMode : int16_t(-1);
        };
        CMM::setHostImageSource(source);
    }
    // The host's profile is chosen once per host call.
    void SetUp() override { CMM::resetHostImageProfile(); }
    void TearDown() override { CMM::resetHostImageProfile(); }
};

void fill(FakeHost& host, uint32_t seed)
{
    for (auto& plane : host.in)
        for (auto& v : plane) {
            seed = seed * 1103515245u + 12345u;
            v = uint8_t(seed >> 16);
        }
}

ProfileRef named(const char* name)
{
    return ProfileRef(cManagerCMM_Profile::instance()->findProfile(QString::fromLatin1(name)).get());
}

template <class T> T sampleAt(const PixelPlane& plane, uint32_t id, int x, int y)
{
    T v{};
    getData(*plane.channel(id), Rect(x, y, x + 1, y + 1), &v, sizeof(T));
    return v;
}

} // namespace

TEST_F(HostImageExchangeTest, ReadsTheHostImageInItsFormatAndProfile)
{
    struct Case {
        const char* what;
        int16_t mode;
        int planes, sample;
        bool hostAlpha, askAlpha;
        uint32_t mask;
        int32_t type;
        const char* profile; // null: the model's default, left implicit
    } cases[] = {
        {"RGB 8-bit", 3, 3, 1, false, false, kRGBMask, ElemU8, nullptr},
        {"RGB 8-bit, alpha asked", 3, 3, 1, false, true, kRGBMask | 0x2000u, ElemU8, nullptr},
        {"RGB 16-bit with host alpha", 11, 3, 2, true, false, kRGBMask | 0x2000u, ElemU16, nullptr},
        {"grey 8-bit", 1, 1, 1, false, false, kGrayMask, ElemU8, "*Gray22"},
        {"CMYK 8-bit", 4, 4, 1, false, false, kCMYKMask, ElemU8, "*CMYK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMM::resetHostImageProfile();
        FakeHost host(c.mode, 130, 70, c.planes, c.sample, c.hostAlpha);
        fill(host, 7);
        PixelPlane plane;
        ASSERT_TRUE(Exchange::loadHostImage(plane, HostBridge::wholeSize(), c.askAlpha));
        EXPECT_EQ(plane.channelMask(), c.mask);
        EXPECT_EQ(plane.commonType(), c.type);
        EXPECT_EQ(plane.size(), QSize(130, 70));
        EXPECT_EQ(plane.profile(), c.profile ? named(c.profile) : ProfileRef());
        if (c.sample == 1) {
            // The host keeps CMYK inverted.
            const uint32_t first = uint32_t(__builtin_ctz(c.mask));
            const uint8_t host0 = host.in[0][69 * 130 + 129];
            EXPECT_EQ(sampleAt<uint8_t>(plane, first, 129, 69), c.mode == 4 ? uint8_t(255 - host0) : host0);
        }
    }
}

TEST_F(HostImageExchangeTest, ReadsAClippedRectangleAndRefusesWhatItCannotRead)
{
    FakeHost host(3, 100, 50, 3, 1);
    fill(host, 3);
    PixelPlane plane;
    ASSERT_TRUE(Exchange::loadHostImage(plane, HostBridge::Area(60, 20, 400, 400), false));
    EXPECT_EQ(plane.size(), QSize(40, 30)) << "clipped to the document";
    EXPECT_EQ(sampleAt<uint8_t>(plane, ChannelGreen, 0, 0), host.in[1][20 * 100 + 60]);

    PixelPlane kept(PixelFormat(kRGBMask, ElemU8), QSize(3, 3));
    FakeHost bitmap(0, 10, 10, 1, 1); // a mode without a supported format
    EXPECT_FALSE(Exchange::loadHostImage(kept, HostBridge::wholeSize(), false));
    FakeHost failing(3, 10, 10, 3, 1);
    failing.failAt = 1;
    EXPECT_FALSE(Exchange::loadHostImage(kept, HostBridge::wholeSize(), false));
    EXPECT_EQ(kept.size(), QSize(3, 3)) << "a failed read leaves the plane as it was";
}

namespace {

constexpr uint64_t k23GB = 25270341632u; // the memory of the machine the sizes were first tried on
constexpr uint64_t kAll = std::numeric_limits<uint64_t>::max();

HostBridge::StatedDocument stated(int64_t width, int64_t height, int16_t mode, bool alpha = false,
                                  bool selection = false)
{
    HostBridge::StatedDocument d;
    d.width = width;
    d.height = height;
    d.mode = mode;
    d.colorPlanes = HostBridge::colorPlaneCount(mode);
    d.sampleBytes = HostBridge::sampleBytes(mode);
    d.transparency = alpha;
    d.selection = selection;
    return d;
}

} // namespace

TEST(DocumentNeed, HoldsWhatFitsAndRefusesWhatDoesNot)
{
    using Exchange::Refusal;
    constexpr int64_t side = DataChannel::MaxSide;
    const struct {
        const char* what;
        HostBridge::StatedDocument document;
        uint64_t memory;
        Refusal refusal;
        uint64_t bytes; // 0: not checked
    } cases[] = {
        // Per pixel, in thirds of a byte: 3 per host plane and sample byte,
        // 12 each for the document and the result (RGBA), 8 for the two
        // pyramids, 3 per plane of the answer, 3 for a selection.
        {"a small RGB picture", stated(64, 48, 3), k23GB, Refusal::None, 64 * 48 * 50 / 3},
        {"RGB 16-bit with alpha and a selection", stated(10, 10, 11, true, true), k23GB, Refusal::None, 3634},
        {"one grey float pixel", stated(1, 1, 17), k23GB, Refusal::None, 51},
        {"need and memory alike", stated(64, 48, 3), 51200, Refusal::None, 51200},
        {"a byte short", stated(64, 48, 3), 51199, Refusal::Memory, 51200},
        {"30001 square RGB 8-bit on 23 GB", stated(30001, 30001, 3), k23GB, Refusal::None, 15001000017u},
        {"1048576 x 1024 RGB 8-bit on 23 GB", stated(1048576, 1024, 3), k23GB, Refusal::None, 17895697067u},
        {"30001 square CMYK 16-bit on 23 GB", stated(30001, 30001, 13), k23GB, Refusal::Memory, 33602240038u},
        {"the same on 64 GB", stated(30001, 30001, 13), uint64_t(64) << 30, Refusal::None, 33602240038u},
        {"3 x 2147483647", stated(3, 2147483647, 3), kAll, Refusal::Side, 107374182350u},
        {"2147483647 x 48", stated(2147483647, 48, 3), kAll, Refusal::Side, 0},
        {"2147483647 x 96", stated(2147483647, 96, 3), kAll, Refusal::Side, 0},
        {"2147483647 square: past 64 bits", stated(2147483647, 2147483647, 3), kAll, Refusal::Side, kAll},
        {"the longest side", stated(side, 1, 1), kAll, Refusal::None, 0},
        {"one pixel more", stated(side + 1, 1, 1), kAll, Refusal::Side, 0},
        {"the same on the other side", stated(1, side + 1, 1), kAll, Refusal::Side, 0},
        {"the largest grid", stated(65535 * 64, 32768 * 64, 1), kAll, Refusal::None, 0},
        {"one tile column more", stated(65536 * 64, 32768 * 64, 1), kAll, Refusal::Tiles, 0},
        {"both sides at their longest", stated(side, side, 13), kAll, Refusal::Tiles, kAll},
        {"no width", stated(0, 48, 3), k23GB, Refusal::Empty, 0},
        {"a negative height", stated(64, -48, 3), k23GB, Refusal::Empty, 0},
        {"a mode without samples", stated(64, 48, 2), k23GB, Refusal::Empty, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Exchange::DocumentNeed need = Exchange::documentNeed(c.document, c.memory);
        EXPECT_EQ(need.refusal, c.refusal);
        if (c.bytes != 0) {
            EXPECT_EQ(need.bytes, c.bytes);
        }
    }
}

TEST_F(HostImageExchangeTest, ADocumentTooBigToHoldIsRefusedBeforeAnyHostCall)
{
    Exchange::setDocumentMemoryLimit(k23GB);
    const struct {
        const char* what;
        int16_t mode;
        int planes, sample;
        int32_t width, height;
        bool big; // the 32-bit record
    } cases[] = {
        {"a side past what a channel addresses", 3, 3, 1, 3, 2147483647, true},
        {"a need past 64 bits", 3, 3, 1, 2147483647, 2147483647, true},
        {"more than the memory", 13, 4, 2, 30001, 30001, true},
        {"more than the memory, 16-bit record", 13, 4, 2, 30000, 30000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The host sends a picture of 64 x 48 and states more.
        FakeHost host(c.mode, 64, 48, c.planes, c.sample, false, false, c.big);
        if (c.big)
            host.big.wholeSize32 = Glue::VPoint{c.height, c.width};
        else
            host.record.wholeSize = Glue::Point16{int16_t(c.height), int16_t(c.width)};
        ZeltoTest::MessageCapture log;
        PixelPlane kept(PixelFormat(kRGBMask, ElemU8), QSize(3, 3));
        EXPECT_FALSE(Exchange::loadHostImage(kept, HostBridge::wholeSize(), true));
        EXPECT_TRUE(host.calls.empty()) << "no plane asked for";
        EXPECT_EQ(kept.size(), QSize(3, 3));
        bool named = false;
        for (const auto& m : log.messages())
            named = named || (m.type == QtCriticalMsg &&
                              m.text.contains(QStringLiteral("%1 x %2 pixels").arg(c.width).arg(c.height)) &&
                              m.text.contains(QRegularExpression(QStringLiteral("needs (more than )?\\d+ bytes"))));
        EXPECT_TRUE(named) << log.texts().join('\n').toStdString();
    }
    // The picture's own size loads as before.
    FakeHost host(13, 64, 48, 4, 2, false, false, true);
    PixelPlane read;
    EXPECT_TRUE(Exchange::loadHostImage(read, HostBridge::wholeSize(), true));
    EXPECT_EQ(read.size(), QSize(64, 48));
    Exchange::setDocumentMemoryLimit(0);
}

TEST_F(HostImageExchangeTest, TheDocumentPlaneIsRgbaInTheHostElementTypeAndSrgb)
{
    for (const auto& [mode, planes, sample] : {std::tuple{3, 3, 1}, std::tuple{11, 3, 2}, std::tuple{1, 1, 1},
                                               std::tuple{4, 4, 1}}) {
        SCOPED_TRACE(mode);
        CMM::resetHostImageProfile();
        FakeHost host(int16_t(mode), 70, 65, planes, sample);
        fill(host, 11);
        PixelPlane read;
        ASSERT_TRUE(Exchange::loadHostImage(read, HostBridge::wholeSize(), true));
        const PixelPlane::ptr_t doc = Exchange::documentPlane(read);
        EXPECT_EQ(doc->channelMask(), 0x201Cu);
        EXPECT_EQ(doc->commonType(), read.commonType());
        EXPECT_EQ(doc->size(), read.size());
        EXPECT_EQ(doc->profile(), named("*sRGB"));
        if (mode == 3) { // the same profile: the samples pass unchanged
            EXPECT_EQ(sampleAt<uint8_t>(*doc, ChannelBlue, 69, 64), host.in[2][64 * 70 + 69]);
        }
        if (mode == 1) { // grey becomes a neutral colour
            EXPECT_EQ(sampleAt<uint8_t>(*doc, ChannelRed, 5, 5), sampleAt<uint8_t>(*doc, ChannelBlue, 5, 5));
        }
        EXPECT_EQ(sampleAt<uint8_t>(*doc, ChannelAlpha, 3, 3), 255) << "no host alpha: opaque";
    }
}

TEST_F(HostImageExchangeTest, TheSelectionGoesIntoTheFirstSnapshotForTheEffects)
{
    FakeHost host(3, 40, 30, 3, 1);
    std::vector<uint8_t> selection(40 * 30, 0);
    selection[12 * 40 + 33] = 201;
    Document::snapshots_t snapshots;
    PixelPlane read;
    ASSERT_TRUE(Exchange::loadHostImage(read, HostBridge::wholeSize(), true));
    PixelPlane::ptr_t plane = Exchange::documentPlane(read);
    Document::OpeningEnvironment env;
    Document::createSnapshotsFromImage(snapshots, 1, plane, nullptr, -1, env);
    EXPECT_FALSE(Exchange::storeSelectionMask(snapshots)) << "the host has no selection";

    host.setSelection(selection);
    const Document::DocumentData::ptr_t before = snapshots.list.front().document;
    ASSERT_TRUE(Exchange::storeSelectionMask(snapshots));
    const auto& section = snapshots.list.front().document->metaDataSection("/TMP/ToolFilter");
    ASSERT_TRUE(section);
    const QVariant stored = section->value("Select");
    ASSERT_TRUE(stored.canConvert<DataChannel::ptr_t>());
    const DataChannel::ptr_t mask = stored.value<DataChannel::ptr_t>();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->size(), QSize(40, 30));
    uint8_t v = 0;
    getData(*mask, Rect(33, 12, 34, 13), &v, 1);
    EXPECT_EQ(v, 201);
    EXPECT_FALSE(before->metaDataSection("/TMP/ToolFilter") && before->metaDataSection("/TMP/ToolFilter")->contains("Select"))
        << "a shared version is copied before the change";

    host.failAt = int(host.calls.size()); // the mask read fails
    Document::snapshots_t other;
    PixelPlane::ptr_t plane2 = Exchange::documentPlane(read);
    Document::createSnapshotsFromImage(other, 1, plane2, nullptr, -1, env);
    EXPECT_FALSE(Exchange::storeSelectionMask(other));
    const auto& none = other.list.front().document->metaDataSection("/TMP/ToolFilter");
    EXPECT_FALSE(none && none->contains("Select")) << "a failed read stores nothing";
}

TEST_F(HostImageExchangeTest, RenderingBackFollowsTheHostAndRefusesAPlaneThatDoesNotCoverIt)
{
    struct Case {
        const char* what;
        int16_t mode;
        int planes, sample;
        bool hostAlpha;
        uint32_t mask;
    } cases[] = {
        {"RGB 8-bit", 3, 3, 1, false, kRGBMask},
        {"RGB 8-bit with transparency", 3, 3, 1, true, kRGBMask | 0x2000u},
        {"grey 16-bit", 10, 1, 2, false, kGrayMask},
        {"CMYK 8-bit", 4, 4, 1, false, kCMYKMask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMM::resetHostImageProfile();
        FakeHost host(c.mode, 90, 40, c.planes, c.sample, c.hostAlpha);
        fill(host, 5);
        PixelPlane read;
        ASSERT_TRUE(Exchange::loadHostImage(read, HostBridge::wholeSize(), true));
        const PixelPlane::ptr_t doc = Exchange::documentPlane(read);
        PixelPlane out;
        ASSERT_TRUE(Exchange::renderForHost(*doc, out));
        EXPECT_EQ(out.channelMask(), c.mask);
        EXPECT_EQ(out.commonType(), read.commonType());
        EXPECT_EQ(out.size(), QSize(90, 40));
        EXPECT_EQ(out.profile(), read.profile());
        if (c.mode == 3) {
            EXPECT_EQ(sampleAt<uint8_t>(out, ChannelGreen, 89, 39), host.in[1][39 * 90 + 89]);
        }
    }

    // No layer (the shared empty plane) or one of another size: nothing to write.
    FakeHost host(3, 90, 40, 3, 1);
    PixelPlane out(PixelFormat(kRGBMask, ElemU8), QSize(2, 2));
    EXPECT_FALSE(Exchange::renderForHost(PixelPlane(), out));
    EXPECT_EQ(out.channelMask(), 0u) << "no half-made plane is handed on";
    EXPECT_FALSE(Exchange::renderForHost(PixelPlane(PixelFormat(0x201Cu, ElemU8), QSize(90, 39)), out));
}

// The trip into the RGB document and back alters grey, CMYK and 16-bit
// samples. Pixels the layer still holds as opened go back as the host gave
// them; a pixel that changed, even one alone in its 64 x 64 block, goes
// back converted.
TEST_F(HostImageExchangeTest, PixelsLeftAsOpenedGoBackAsTheHostGaveThem)
{
    const struct {
        const char* what;
        int16_t mode;
        int planes, sample;
    } cases[] = {{"grey 16-bit", 10, 1, 2}, {"CMYK 8-bit", 4, 4, 1}, {"RGB 16-bit", 11, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CMM::resetHostImageProfile();
        FakeHost host(c.mode, 90, 70, c.planes, c.sample);
        fill(host, 23);
        PixelPlane read;
        ASSERT_TRUE(Exchange::loadHostImage(read, HostBridge::wholeSize(), true));
        const PixelPlane::ptr_t opened = Exchange::documentPlane(read);
        PixelPlane layer(*opened);
        const uint16_t drawn[2] = {0x1234, 0x5678};
        setData(*layer.channelRW(ChannelRed), Rect(70, 65, 71, 66), drawn, 4);
        PixelPlane converted, out;
        ASSERT_TRUE(Exchange::renderForHost(layer, converted));
        ASSERT_TRUE(Exchange::renderForHost(layer, out));
        Exchange::keepUntouchedSamples(out, layer, *opened, read);
        size_t altered = 0;
        for (auto id = firstChannelId(out.channelMask()); id; ++id) {
            const size_t elem = out.channel(*id)->elemSize();
            std::vector<uint8_t> mine(90 * 70 * elem), theirs(mine.size()), plain(mine.size());
            const uint32_t stride = uint32_t(90 * elem);
            ASSERT_TRUE(getData(*out.channel(*id), Rect(0, 0, 90, 70), mine.data(), stride));
            ASSERT_TRUE(getData(*read.channel(*id), Rect(0, 0, 90, 70), theirs.data(), stride));
            ASSERT_TRUE(getData(*converted.channel(*id), Rect(0, 0, 90, 70), plain.data(), stride));
            for (size_t i = 0; i < 90 * 70; ++i) {
                const bool changed = i == 65 * 90 + 70;
                const auto* expected = changed ? &plain[i * elem] : &theirs[i * elem];
                ASSERT_EQ(std::memcmp(&mine[i * elem], expected, elem), 0)
                    << "channel " << *id << " at " << i % 90 << ", " << i / 90;
                altered += std::memcmp(&plain[i * elem], &theirs[i * elem], elem) != 0 ? 1 : 0;
            }
        }
        if (c.mode != 11) {
            EXPECT_GT(altered, 1000u) << "the plain trip alters many samples";
        }
    }
}

TEST_F(HostImageExchangeTest, WritesChannelsInAscendingOrderIn64By64BlocksAndStopsAtAFailure)
{
    FakeHost host(3, 130, 70, 3, 1, true);
    fill(host, 9);
    PixelPlane read;
    ASSERT_TRUE(Exchange::loadHostImage(read, HostBridge::wholeSize(), false));
    host.calls.clear();
    ASSERT_TRUE(Exchange::putPlaneToHost(read, HostBridge::wholeSize()));
    // Four channels (red, green, blue, alpha), 3 x 2 blocks each.
    ASSERT_EQ(host.calls.size(), 24u);
    const int planeOrder[] = {0, 1, 2, 3};
    for (size_t i = 0; i < host.calls.size(); ++i) {
        const Call& call = host.calls[i];
        EXPECT_EQ(call.outPlane, planeOrder[i / 6]) << i;
        EXPECT_LE(call.out.right - call.out.left, 64);
        EXPECT_LE(call.out.bottom - call.out.top, 64);
    }
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(host.out[size_t(p)], host.in[size_t(p)]) << p;

    host.calls.clear();
    host.failAt = 8; // the second channel's third block
    EXPECT_FALSE(Exchange::putPlaneToHost(read, HostBridge::wholeSize()));
    EXPECT_EQ(host.calls.size(), 9u) << "nothing after the first failure";
    EXPECT_TRUE(Exchange::putPlaneToHost(PixelPlane(), HostBridge::wholeSize())) << "nothing to write";
}
