// Start through the real executable and the host emulator: the window opens
// on the host image, applies at once (unattended switch) and writes it
// back. Every supported image mode, with and without alpha, layer mask and
// selection, a 65 x 65 image, full-range 16-bit images and a big document,
// all served one after the other by one process per mode.

#include "RpcTestSupport.h"

#include "RPC/RpcProtocol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>

using namespace Zelto::HostEmu;
using namespace Zelto::RPC;
using namespace RpcTest;

namespace {

struct Variant {
    int width, height;
    bool alpha, layerMask, selection;
    bool fullRange; // 16-bit: every sample value once per plane
};

// Deterministic samples: all byte values for 8 bits, all 65536 values for
// full-range 16 bits, and for float ordinary values plus the special ones.
HostDocument makeDocument(int16_t mode, const Variant& v)
{
    HostDocument d;
    EXPECT_TRUE(HostDocument::forMode(mode, v.width, v.height, v.alpha, v.layerMask, d));
    const int planes = d.planes();
    const size_t pixels = size_t(v.width) * size_t(v.height);
    uint32_t seed = 12345u + uint32_t(mode);
    const float specials[] = {0.0f, -0.0f, 1.0f, 0.5f, 2.0f, -0.5f, std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::denorm_min(), 0.99999f, 1e-7f};
    for (size_t px = 0; px < pixels; ++px)
        for (int p = 0; p < planes; ++p) {
            const size_t i = px * size_t(planes) + size_t(p);
            if (d.depth == 8) {
                d.data[i] = uint8_t(px * 7 + size_t(p) * 61 + px / 256);
            } else if (d.depth == 16) {
                const uint16_t s = v.fullRange ? uint16_t(px + size_t(p) * 4099) : uint16_t(px * 977 + size_t(p) * 31);
                std::memcpy(&d.data[i * 2], &s, 2);
            } else {
                seed = seed * 1103515245u + 12345u;
                float f = (seed >> 8) % 7 == 0 ? specials[(seed >> 4) % 10] : float(seed >> 9) / float(1u << 23);
                std::memcpy(&d.data[i * 4], &f, 4);
            }
        }
    if (v.selection) {
        d.selection.assign(pixels, 0);
        for (size_t px = 0; px < pixels; px += 3)
            d.selection[px] = uint8_t(px);
    }
    return d;
}

// One 16-bit sample through the window and back: the host's 0..32768 into
// 0..65535 and back, both ways rounded to nearest (CMYK inverted on both
// ways), gives the host's own sample; beyond 32768 reads as full.
uint16_t roundTrip16(uint16_t x) { return std::min<uint16_t>(x, 32768); }

// The output the host must hold after Start: colour and alpha planes as the
// window wrote them, every other plane as the host's output was before.
std::vector<uint8_t> expectedOutput(const HostDocument& in, const HostDocument& before)
{
    std::vector<uint8_t> out = before.data;
    const int planes = in.planes();
    const int written = in.colorPlanes + (in.hasAlpha ? 1 : 0);
    const size_t s = in.sampleSize();
    const size_t pixels = size_t(in.width) * size_t(in.height);
    for (size_t px = 0; px < pixels; ++px)
        for (int p = 0; p < written; ++p) {
            const size_t i = (px * size_t(planes) + size_t(p)) * s;
            if (s == 2) {
                uint16_t x;
                std::memcpy(&x, &in.data[i], 2);
                x = roundTrip16(x);
                std::memcpy(&out[i], &x, 2);
            } else {
                std::memcpy(&out[i], &in.data[i], s);
            }
        }
    return out;
}

class StartEndToEnd : public ::testing::TestWithParam<int16_t> {};

// Starts the executable for unattended applies with a home of its own (its
// logs next to the exchange file, more environment entries added) and
// performs the handshake; whether the program answered it.
bool launchUnattended(HostEmulator& host, const Options& o, const std::string& home,
                      const std::vector<std::string>& env = {})
{
    std::vector<std::string> all = {"QT_QPA_PLATFORM=offscreen", "ZELTO_UI_AUTOPILOT=apply", "ZELTO_RPC_LOG=0",
                                    "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"};
    all.insert(all.end(), env.begin(), env.end());
    host.start(ZELTO_VERDALINE_PATH, {o.exchangePath, o.exchangePath + ".bridge.log", o.exchangePath + ".app.log"},
               all);
    return host.handshake(0).code == S2M_Inited;
}

} // namespace

TEST_P(StartEndToEnd, TheImageGoesToTheWindowAndComesBack)
{
    const int16_t mode = GetParam();
    Options o = exchangeOptions(false);
    o.stderrPath = o.exchangePath + ".stderr";
    HostEmulator host(o);
    ASSERT_TRUE(host.create());
    const std::string home = tempDir() + "/home";
    {
        // The first effect of the list paints inside the host's selection;
        // the round trip is checked with one that draws nothing without
        // lines of its own.
        ASSERT_EQ(::system(("mkdir -p '" + home + "/.config/ZELTO'").c_str()), 0);
        std::ofstream settings(home + "/.config/ZELTO/Verdaline.conf");
        settings << "[General]\nEffect=3\n";
    }
    host.start(ZELTO_VERDALINE_PATH, {o.exchangePath, o.exchangePath + ".bridge.log", o.exchangePath + ".app.log"},
               {"QT_QPA_PLATFORM=offscreen", "ZELTO_UI_AUTOPILOT=apply", "ZELTO_RPC_LOG=0", "HOME=" + home,
                "XDG_CONFIG_HOME=" + home + "/.config"});
    ASSERT_EQ(host.handshake(0).code, uint32_t(S2M_Inited));

    std::vector<Variant> variants;
    for (bool alpha : {false, true})
        for (bool layerMask : {false, true})
            variants.push_back({65, 65, alpha, layerMask, false, false});
    if (mode == 3) {
        variants.push_back({65, 65, true, false, true, false});
        // One tile per plane: each plane's output rectangle equals the one
        // held for the plane before, which must still be sent first.
        variants.push_back({64, 64, true, false, false, false});
        variants.push_back({1, 1, false, false, false, false});
    }
    if (mode == 10 || mode == 11 || mode == 13)
        variants.push_back({256, 256, true, false, false, true});
    if (mode == 1 || mode == 16)
        variants.push_back({30001, 2, mode == 16, false, false, false}); // a big document

    for (const Variant& v : variants) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode << " " << v.width << "x" << v.height << " alpha "
                                          << v.alpha << " layer mask " << v.layerMask << " selection " << v.selection);
        host.document = makeDocument(mode, v);
        HostDocument before = host.document;
        for (uint8_t& b : before.data)
            b ^= 0xA5; // what the output held before: every written sample must change it
        host.output = before;
        host.title = "Doc " + std::to_string(mode);
        const Message r = host.command(M2S_Start, host.selectorRecord(host.selectorSetup()));
        ASSERT_TRUE(r.signalled);
        ASSERT_EQ(r.code, uint32_t(S2M_Return));
        const Wire w = r.record(RecordSize::SelectorReturn);
        EXPECT_EQ(w.get<int16_t>(16), 0) << "applied and written back";
        for (size_t off : {32, 36, 40, 44, 52, 56, 60, 64, 76, 80, 84, 88})
            EXPECT_EQ(w.get<int32_t>(off), 0) << "rectangles go back empty, offset " << off;
        EXPECT_TRUE(host.handles.empty()) << "the title's handle was disposed";
        const std::vector<uint8_t> expected = expectedOutput(host.document, before);
        ASSERT_EQ(host.output.data.size(), expected.size());
        size_t mismatches = 0, first = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            if (host.output.data[i] != expected[i] && mismatches++ == 0)
                first = i;
        EXPECT_EQ(mismatches, 0u) << "first at byte " << first << ": " << int(host.output.data[first]) << " instead of "
                                  << int(expected[first]) << " (input " << int(host.document.data[first]) << ")";
    }

    if (mode == 1) {
        // A mode without pixel data: the window cannot load, Start is the user's cancel.
        host.document.mode = 2;
        const Message r = host.command(M2S_Start, host.selectorRecord(host.selectorSetup()));
        ASSERT_EQ(r.code, uint32_t(S2M_Return));
        EXPECT_EQ(r.record(RecordSize::SelectorReturn).get<int16_t>(16), -128);
    }
    host.send(M2S_Stop, nullptr, 0);
    EXPECT_EQ(host.waitExit(Zelto::Test::kHangLimitMs), 0) << readFile(o.stderrPath).substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartEndToEnd, ::testing::Values(1, 3, 4, 9, 10, 11, 12, 13, 16, 17),
                         [](const ::testing::TestParamInfo<int16_t>& i) { return "Mode" + std::to_string(i.param); });

namespace {

// How often `what` occurs in `text`.
size_t countOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

} // namespace

// An unattended apply never waits on a person: with an effect chosen and
// nothing drawn or painted, the host's picture comes back as it came, bit
// for bit, and the effect's "nothing to do" message goes to the log once.
TEST(StartEndToEndEffects, UnattendedApplyWithNothingDrawnGivesThePictureBack)
{
    // The line effects ask for lines, the mask-painted ones for an area.
    static const char* const lines = "Use the Direction tool to draw lines.";
    static const char* const area =
        "The effect will be applied only in a selected area! Mark the effect areas using selection tools.";
    static const char* const box = "box answered unattended:";
    const struct {
        const char* name;
        int id;
        // What the effect logs; null for those that draw unasked.
        const char* message = lines;
        // Places something of its own when it starts (the rainbow's bow,
        // the sun): Apply renders that instead of handing the picture back.
        bool drawsUnasked = false;
    } effects[] = {{"aurora", 9, lines},          {"lightning", 3, lines},     {"cumulus", 4, area},
                   {"fire", 6, area},             {"frost", 5, area},          {"rainbow", 8, nullptr, true},
                   {"sun", 1, nullptr, true},     {"ice", 7, area},            {"nightsky", 10, area},
                   {"rain", 0, area},             {"snow", 11, nullptr, true}, {"water", 2, nullptr, true}};
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.name);
        Options o = exchangeOptions(false);
        o.stderrPath = o.exchangePath + ".stderr";
        HostEmulator host(o);
        ASSERT_TRUE(host.create());
        const std::string home = tempDir() + "/home-" + uniqueName(effect.name);
        ASSERT_EQ(::system(("mkdir -p '" + home + "/.config/ZELTO'").c_str()), 0);
        {
            std::ofstream settings(home + "/.config/ZELTO/Verdaline.conf");
            settings << "[General]\nEffect=" << effect.id << "\n";
        }
        ASSERT_TRUE(launchUnattended(host, o, home, {"ZELTO_LOG_RULES=lib.filters=warning"}));
        host.document = makeDocument(11, {65, 65, false, false, false, false});
        HostDocument before = host.document;
        for (uint8_t& b : before.data)
            b ^= 0xA5;
        host.output = before;
        const Message r = host.command(M2S_Start, host.selectorRecord(host.selectorSetup()));
        ASSERT_TRUE(r.signalled) << "the window waited: " << readFile(o.stderrPath).substr(0, 2000);
        ASSERT_EQ(r.code, uint32_t(S2M_Return));
        EXPECT_EQ(r.record(RecordSize::SelectorReturn).get<int16_t>(16), 0) << "applied";
        const std::string log = readFile(o.exchangePath + ".app.log");
        // The offscreen platform's backing store fails at every flush.
        EXPECT_LE(countOf(log, "composeAndFlush: makeCurrent() failed"), 1u);
        if (effect.drawsUnasked) {
            ASSERT_EQ(host.output.data.size(), before.data.size());
            EXPECT_FALSE(host.output.data == expectedOutput(host.document, before)) << "the effect was rendered";
            EXPECT_EQ(countOf(log, box), 0u) << log;
        } else {
            EXPECT_TRUE(host.output.data == expectedOutput(host.document, before)) << "the host's own pixels";
            EXPECT_EQ(countOf(log, box), 1u) << "one message: " << log;
            EXPECT_EQ(countOf(log, std::string(effect.message) + "\n"), 1u) << "the message's English: " << log;
        }
        host.send(M2S_Stop, nullptr, 0);
        EXPECT_EQ(host.waitExit(Zelto::Test::kHangLimitMs), 0) << readFile(o.stderrPath).substr(0, 2000);
    }
}

// The record states the embedded profile's size apart from the handle that
// holds it. A size the handle does not hold (larger, far larger, zero or
// negative) is the host's error: the program logs it, reads nothing past
// the handle, answers Start and gives the picture back. Served by one
// process, the largest sizes first (a read past the handle ends a program
// there); the profile it finally accepts is kept for the rest of the
// process, so that case comes last.
TEST(StartEndToEndProfile, AStatedSizeBeyondTheHandleIsTheHostsError)
{
    const std::string profile = readFile("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc");
    ASSERT_GT(profile.size(), 128u);
    const int32_t held = int32_t(profile.size());
    Options o = exchangeOptions(false);
    o.stderrPath = o.exchangePath + ".stderr";
    HostEmulator host(o);
    ASSERT_TRUE(host.create());
    const std::string home = tempDir() + "/home-" + uniqueName("profile");
    const std::string appLog = o.exchangePath + ".app.log";
    ASSERT_TRUE(launchUnattended(host, o, home));
    const struct {
        const char* name;
        std::optional<int32_t> stated;
        const char* logged; // what the program says of it; null: nothing
    } cases[] = {
        {"2^31 - 1", std::numeric_limits<int32_t>::max(), "exceeds its handle"},
        {"64 MiB", 64 << 20, "exceeds its handle"},
        {"1 MiB", 1 << 20, "exceeds its handle"},
        {"zero", 0, "is not a size"},
        {"negative", -held, "is not a size"},
        {"one byte more", held + 1, "exceeds its handle"},
        {"smaller: a cut profile", held / 2, nullptr},
        {"the handle's own size", std::nullopt, nullptr},
    };
    size_t logged = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.document = makeDocument(3, {24, 16, false, false, false, false});
        host.output = host.document;
        host.setProfile(std::vector<uint8_t>(profile.begin(), profile.end()), c.stated);
        const Message r = host.command(M2S_Start, host.selectorRecord(host.selectorSetup()));
        ASSERT_TRUE(r.signalled) << "no answer: " << readFile(o.stderrPath).substr(0, 2000);
        ASSERT_EQ(r.code, uint32_t(S2M_Return));
        EXPECT_EQ(r.record(RecordSize::SelectorReturn).get<int16_t>(16), 0) << "applied";
        EXPECT_TRUE(host.output.data == host.document.data) << "the picture comes back";
        const std::string log = readFile(appLog);
        if (c.logged) {
            EXPECT_NE(log.find(c.logged, logged), std::string::npos) << log.substr(logged);
            logged = log.size();
        }
        host.clearProfile();
    }
    host.send(M2S_Stop, nullptr, 0);
    EXPECT_EQ(host.waitExit(Zelto::Test::kHangLimitMs), 0) << readFile(o.stderrPath).substr(0, 2000);
}

// The executable hands its icon and translation bundles to the application
// object: started in German, it loads both German catalogues from them.
TEST(StartEndToEndResources, TheApplicationLoadsTheCataloguesOfTheExecutable)
{
    Options o = exchangeOptions(false);
    o.stderrPath = o.exchangePath + ".stderr";
    HostEmulator host(o);
    ASSERT_TRUE(host.create());
    const std::string home = tempDir() + "/home-" + uniqueName("lang");
    const std::string appLog = o.exchangePath + ".app.log";
    ASSERT_TRUE(launchUnattended(host, o, home, {"LANGUAGE=de_DE", "ZELTO_LOG_RULES=lib.kernel=debug"}));
    host.document = makeDocument(3, {8, 8, false, false, false, false});
    host.output = host.document;
    const Message r = host.command(M2S_Start, host.selectorRecord(host.selectorSetup()));
    ASSERT_EQ(r.code, uint32_t(S2M_Return));
    host.send(M2S_Stop, nullptr, 0);
    EXPECT_EQ(host.waitExit(Zelto::Test::kHangLimitMs), 0) << readFile(o.stderrPath).substr(0, 2000);

    const std::string log = readFile(appLog);
    for (const char* loaded : {"Loaded translation: zeltolib_de.qm", "Loaded translation: verdaline_de.qm"})
        EXPECT_NE(log.find(loaded), std::string::npos) << loaded;
    EXPECT_EQ(log.find("Error loading translation: zeltolib_"), std::string::npos);
    EXPECT_EQ(log.find("Error loading translation: verdaline_"), std::string::npos);
}
