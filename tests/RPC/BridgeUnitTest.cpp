// Bridge pieces that need no peer: the bridge log and its switch, code
// texts, the error report, size arithmetic and the INFO text guard.

#include "RpcTestSupport.h"

#include "RPC/BridgeLog.h"
#include "RPC/GlueAPI.h"
#include "RPC/GlueMain.h"
#include "RPC/RectData.h"
#include "platform/Alert.h"
#include "platform/NSZeltoApplication.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Zelto::RPC;
using namespace Zelto::Glue;
using namespace RpcTest;

TEST(BridgeLogSwitch, ValuesOfTheEnvironmentVariable)
{
    const struct {
        const char* value;
        bool on;
    } cases[] = {{nullptr, false}, {"off", false}, {"OFF", false}, {"oF", false}, {"no", false}, {"No", false},
                 {"0", false},     {"on", true},   {"yes", true},   {"1", true},   {"false", true}, {"", true},
                 {"O", true},      {"ok", true}};
    for (const auto& c : cases)
        EXPECT_EQ(bridgeLogSwitchValue(c.value), c.on) << (c.value ? c.value : "(unset)");
}

class BridgeLogFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = tempDir() + "/" + uniqueName("bridge") + ".log";
        setBridgeLogFile(path_.c_str());
    }
    void TearDown() override
    {
        forceBridgeLogEnabled(false);
        Platform::setAlertHook(nullptr);
    }
    std::string path_;
};

TEST_F(BridgeLogFile, LinesCarryTheRolePrefixAndObeyTheSwitch)
{
    forceBridgeLogEnabled(false);
    bridgeLog("hidden %d\n", 1);
    EXPECT_FALSE(fileExists(path_));
    bridgeLogAlways("always %d\n", 2);
    forceBridgeLogEnabled(true);
    bridgeLog("shown %s\n", "x");
    EXPECT_EQ(readFile(path_), "[S]: always 2\n[S]: shown x\n");
}

TEST_F(BridgeLogFile, LongLinesAreCutTo4095Characters)
{
    forceBridgeLogEnabled(true);
    const std::string big(10000, 'a');
    bridgeLog("%s", big.c_str());
    EXPECT_EQ(readFile(path_).size(), 4095u);
}

TEST_F(BridgeLogFile, ErrorReportGoesToLogAndAlertEvenWhenSwitchedOff)
{
    static std::string title, text;
    Platform::setAlertHook([](const std::string& t, const std::string& x) { title = t, text = x; });
    forceBridgeLogEnabled(false);
    reportRpcError("broken %d", 42);
    const std::string expected = bundleVersionText() + "\nbroken 42\n";
    EXPECT_EQ(readFile(path_), expected);
    EXPECT_EQ(title, "RPC Error");
    EXPECT_EQ(text, expected.substr(0, expected.size() - 1));
    EXPECT_EQ(bundleVersionText().rfind("[M] Product: \t", 0), 0u);
}

TEST_F(BridgeLogFile, LongErrorReportIsCutAt4093CharactersAndEndsWithOneNewline)
{
    Platform::setAlertHook([](const std::string&, const std::string&) {});
    reportRpcError("%s", std::string(8000, 'z').c_str());
    const std::string log = readFile(path_);
    EXPECT_EQ(log.size(), 4094u);
    EXPECT_EQ(log.back(), '\n');
    EXPECT_NE(log[log.size() - 2], '\n');
}

TEST(BundleInfo, MissingPiecesGiveBracketedNotes)
{
    BundleInfo noInfo;
    noInfo.hasInfo = false;
    BundleInfo some;
    some.values["CFBundleExecutable"] = "x";
    EXPECT_EQ(bundleInfoString(nullptr, "k"), "[no bundle]");
    EXPECT_EQ(bundleInfoString(&noInfo, "k"), "[no info]");
    EXPECT_EQ(bundleInfoString(&some, "CFBundleVersion"), "[No value for CFBundleVersion]");
    EXPECT_EQ(bundleInfoString(&some, "CFBundleExecutable"), "x");
}

TEST(CodeText, FourCharacterCodesAndHexNumbers)
{
    const uint32_t bim = 0x3842494D;
    EXPECT_EQ(code_from_string("8BIM"), bim);
    EXPECT_EQ(code_from_string("0x10"), 16u);
    EXPECT_EQ(code_from_string("0x"), 0u);
    EXPECT_EQ(code_from_string("0xzz"), 0u);
    EXPECT_EQ(code_from_string("abc"), 0u);
    EXPECT_EQ(code_to_string(bim), "8BIM");
    EXPECT_EQ(code_to_string(0x41004242), "0x41004242");
    EXPECT_EQ(code_to_string(0x41C24242), "0x41C24242") << "bytes above 127 count as control characters";
    EXPECT_EQ(code_from_string(code_to_string(0x41004242)), 0x41004242u);
    EXPECT_EQ(code_to_quoted(bim), "'8BIM'");
    EXPECT_EQ(code_to_quoted(1), "0x1");
}

TEST(CodeText, PascalStringCopies)
{
    uint8_t src[256], dst[257];
    src[0] = 255;
    std::memset(src + 1, 'q', 255);
    std::memset(dst, 0xEE, sizeof dst);
    copyPascalString(dst, src);
    EXPECT_EQ(0, std::memcmp(dst, src, 256));
    EXPECT_EQ(dst[256], 0xEE) << "no terminator after 255 characters";
    const uint8_t shortSrc[] = {3, 'a', 'b', 'c', 'X'};
    copyPascalString(dst, shortSrc);
    EXPECT_EQ(0, std::memcmp(dst, "\x03" "abc\0", 5));
}

TEST(WireRecord, FieldsOutsideTheRecordAreRefused)
{
    Wire w(8);
    EXPECT_EQ(w.sizeWord(), 8u);
    EXPECT_NO_THROW(w.put<uint32_t>(4, 1));
    EXPECT_THROW(w.put<uint32_t>(5, 1), std::out_of_range);
    EXPECT_THROW(w.get<uint64_t>(4), std::out_of_range);
    EXPECT_THROW(w.putBytes(SIZE_MAX, nullptr, 2), std::out_of_range);
}

TEST(RectSizes, ComputedIn64BitsAndBoundedByTheStreamLimit)
{
    const struct {
        LRect r;
        int lo, hi;
        uint32_t sample;
        int64_t size;
    } cases[] = {
        {{0, 0, 100, 10}, 0, 2, 1, 3000},
        {{0, 0, 0, 0}, 0, 0, 0, 0},
        {{10, 0, 0, 10}, 0, 0, 1, -1},                         // right before left
        {{0, 0, 100, 10}, 2, 1, 1, -1},                        // empty plane range
        {{0, 0, 65536, 65536}, 0, 3, 2, -1},                   // 32 GiB
        {{-2147483647, 0, 2147483647, 1}, 0, 0, 1, -1},         // width overflows 32 bits
        {{0, 0, 32768, 32768}, 0, 0, 1, 1073741824},          // exactly 1 GiB
        {{0, 0, 32768, 32768}, 0, 1, 1, -1},                   // one plane more
    };
    for (const auto& c : cases)
        EXPECT_EQ(rectBufferSize(c.r, c.lo, c.hi, c.sample), c.size);
}

TEST(RectSizes, BytesPerChannelByImageMode)
{
    const std::pair<int16_t, uint32_t> cases[] = {{1, 1},  {3, 1},  {4, 1},  {9, 1},  {10, 2}, {11, 2}, {12, 2},
                                                  {13, 2}, {16, 4}, {17, 4}, {0, 0},  {2, 0},  {8, 0},  {14, 0},
                                                  {15, 0}, {18, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(bytesPerChannel(c.first), c.second) << c.first;
}

TEST(InfoText, DirectiveLinesAreRefused)
{
    const struct {
        const char* text;
        bool safe;
    } cases[] = {{"z\n{\n    v 1\n}\n", true},
                 {"#include \"/etc/passwd\"\n", false},
                 {"z\n{\n  \t #include \"x\"\n}\n", false},
                 {"z \"#include\"\n", true},
                 {"\r#include x", false},
                 {"", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(infoTextIsSafe(c.text), c.safe) << c.text;
        size_t count = 99;
        if (!c.safe) {
            EXPECT_FALSE(parseParameterText(c.text, &count)) << c.text;
        }
    }
    size_t count = 0;
    EXPECT_TRUE(parseParameterText("z\n{\n    v 1\n}\nz\n{\n    v 2\n}\n", &count));
    EXPECT_EQ(count, 2u);
}

TEST(Alert, WithoutADisplayTheTextGoesToStandardError)
{
    const struct {
        const char* platform;
        const char* display;
        bool shown;
    } cases[] = {{"offscreen", ":0", false}, {"minimal", nullptr, false}, {nullptr, ":0", true},
                 {nullptr, nullptr, false},  {"xcb", ":1", true}};
    const std::string savedPlatform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    for (const auto& c : cases) {
        c.platform ? ::setenv("QT_QPA_PLATFORM", c.platform, 1) : ::unsetenv("QT_QPA_PLATFORM");
        c.display ? ::setenv("DISPLAY", c.display, 1) : ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        EXPECT_EQ(Platform::alertHasDisplay(), c.shown) << (c.platform ? c.platform : "-") << " " << (c.display ? c.display : "-");
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::internal::CaptureStderr();
    showRpcError("the text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "RPC Error\nthe text\n");
    savedPlatform.empty() ? ::unsetenv("QT_QPA_PLATFORM") : ::setenv("QT_QPA_PLATFORM", savedPlatform.c_str(), 1);
}

namespace {

// Runs the process entry without, then with its three arguments, writing
// what the application class knows at each step to standard error.
void runProcessEntry()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1); // the error alert goes to standard error
    ProcessHooks hooks;
    hooks.installMessage = [](int, char**) {
        std::fprintf(stderr, "installed %d\n", int(NSZeltoApplication::exists()));
    };
    char program[] = "verdaline", exchange[] = "/nonexistent/exchange", log[] = "/dev/null";
    char* alone[] = {program, nullptr};
    const int missing = processMain(1, alone, hooks);
    std::fprintf(stderr, "result %d pending %d\n", missing,
                 int(NSZeltoApplication::sharedApplication()->activationPending()));
    std::atexit([] {
        std::fprintf(stderr, "pending %d\n", int(NSZeltoApplication::sharedApplication()->activationPending()));
    });
    char* full[] = {program, exchange, log, log, nullptr};
    processMain(4, full, hooks);
    std::exit(0);
}

} // namespace

// The process entry installs the application class before anything else
// (the installation message finds it already) and, given its three
// arguments, asks for the process to be brought to the front before the
// command loop runs (which here fails to connect and ends the process).
TEST(ProcessEntry, InstallsTheApplicationClassFirstAndActivatesTheProcess)
{
    EXPECT_EXIT(runProcessEntry(), ::testing::ExitedWithCode(15), "installed 1\nresult -1 pending 0\n.*pending 1\n");
}

TEST_F(BridgeLogFile, UnservedProceduresReportAndThrowIntoThePlugin)
{
    static std::string text;
    Platform::setAlertHook([](const std::string&, const std::string& x) { text = x; });
    EXPECT_THROW(gBufferProcs.reserveProc(1), not_implemented);
    EXPECT_NE(text.find("Not implemented: glueReserveSpaceProc"), std::string::npos);
    EXPECT_THROW(gSPBasic.Undefined(), not_implemented);
}

TEST_F(BridgeLogFile, UnsupportedSuiteSlotsAreAssertions)
{
    const FatalHandler previous = setFatalHandler([] { throw std::logic_error("fatal"); });
    using Slot = int32_t (*)();
    EXPECT_THROW(reinterpret_cast<Slot>(gActionDescriptorSuite[2])(), std::logic_error);
    EXPECT_NE(readFile(path_).find("ASSERTION FAILED: RPC/GlueSuites.cpp:"), std::string::npos);
    EXPECT_NE(readFile(path_).find(", glueGetType: false\n"), std::string::npos);
    EXPECT_EQ(reinterpret_cast<Slot>(gActionDescriptorSuite[50])(), -1) << "the further slots answer -1";
    setFatalHandler(previous);
}

TEST(BufferProcs, LocalMemoryBlocks)
{
    BufferID id = nullptr;
    ASSERT_EQ(gBufferProcs.allocateProc(100, &id), 0);
    EXPECT_EQ(gBufferProcs.lockProc(id, 1), static_cast<void*>(id));
    gBufferProcs.unlockProc(id);
    gBufferProcs.freeProc(id);
    EXPECT_EQ(gBufferProcs.allocateProc(-5, &id), -108);
    EXPECT_EQ(gBufferProcs.spaceProc(), 268435456);
    EXPECT_EQ(gBufferProcs.spaceProc64(), 268435456);
    EXPECT_EQ(gBufferProcs.numBufferProcs, 5);
}
