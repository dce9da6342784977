// The call-back suites, descriptor parameters and rectangle data, served by
// the host emulator on a thread of the test process while the test plays
// the slave, in both synchronisation modes.

#include "RpcTestSupport.h"

#include "RPC/BridgeLog.h"
#include "RPC/EntryPoint.h"
#include "RPC/HostBridge.h"
#include "RPC/GlueAPI.h"
#include "RPC/GlueEntryPoint2.h"
#include "RPC/RectData.h"
#include "RPC/RpcSlaveBroker.h"

#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <thread>

using namespace Zelto::Glue;
using namespace Zelto::RPC;
using namespace Zelto::HostEmu;
using namespace RpcTest;

namespace {

void throwOnAssertion() { throw std::logic_error("assertion"); }

class Loopback : public ::testing::TestWithParam<bool> {
protected:
    // Starts the emulator thread on a prepared host; the test then plays the slave.
    void begin(HostDocument doc, uint32_t byteOrder = RpcByteOrderMark)
    {
        Options o = exchangeOptions(GetParam());
        o.answerTimeoutMs = Zelto::Test::kHangLimitMs;
        o.byteOrder = byteOrder;
        if (capacity_)
            o.capacity = capacity_;
        host_ = std::make_unique<HostEmulator>(o);
        host_->document = std::move(doc);
        host_->parametersText = parametersText_;
        host_->overlongStrings = overlongStrings_;
        ASSERT_TRUE(host_->create());
        setBridgeLogFile((o.exchangePath + ".log").c_str());
        RpcSlaveBroker::initBroker(o.exchangePath.c_str());
        setFatalHandler(&throwOnAssertion);
        master_ = std::thread([this] {
            if (masterScript_) {
                masterScript_(*host_);
                return;
            }
            const Message end = host_->serveUntilReply();
            if (end.signalled)
                host_->send(M2S_Void, nullptr, 0);
        });
        useSelector(host_->selectorSetup());
    }

    void useSelector(const SelectorSetup& s) { initFilterRecord(host_->selectorRecord(s)); }

    // Ends the exchange; afterwards the host's transcript may be read.
    void finish()
    {
        if (master_.joinable()) {
            RpcSlaveBroker::send_message(S2M_Return, nullptr, 0);
            master_.join();
        }
        RpcSlaveBroker::doneBroker();
    }

    void TearDown() override
    {
        finish();
        releaseParameters();
        for (RectHolder& h : rectData)
            h.setRect(LRect{}, -1, -1, 0);
    }

    int count(uint32_t code) const
    {
        int n = 0;
        for (const Event& e : host_->transcript)
            n += e.fromSlave && e.code == code;
        return n;
    }

    std::unique_ptr<HostEmulator> host_;
    std::thread master_;
    std::string parametersText_;
    bool overlongStrings_ = false;
    uint32_t capacity_ = 0; // when set: the exchange file's payload room
    // When set, the emulator thread plays this instead of serving call-backs
    // until the slave's reply.
    std::function<void(HostEmulator&)> masterScript_;
};

HostDocument smallDoc() { return HostDocument::synthetic(64, 64, 3, false, 8); }

template <class F> F slot(AnyProc* suite, int index) { return reinterpret_cast<F>(suite[index]); }

} // namespace

TEST_P(Loopback, LockingTwiceLoadsOnceAndTheLastUnlockStores)
{
    begin(smallDoc());
    const Handle h = glueNewPIHandle(5);
    char* first = glueLockPIHandle(h, 0);
    char* second = glueLockPIHandle(h, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    std::memcpy(first, "HELLO", 5);
    glueUnlockPIHandle(h);
    EXPECT_TRUE(isHandleLocked(h));
    glueUnlockPIHandle(h);
    EXPECT_FALSE(isHandleLocked(h));

    const Handle empty = glueNewPIHandle(0);
    char* e = glueLockPIHandle(empty, 0);
    EXPECT_NE(e, nullptr) << "an empty handle still gives a valid copy";
    glueUnlockPIHandle(empty);

    for (uint64_t special : {SPD_TextHandle, SPD_Written, SPD_ReadedList})
        glueDisposePIHandle(fromValue(special));
    glueDisposePIHandle(empty);
    finish();
    EXPECT_EQ(count(S2M_LoadHandleMemory), 2);
    EXPECT_EQ(count(S2M_StoreHandleMemory), 2);
    EXPECT_EQ(count(S2M_DisposeHandle), 1) << "special values are never sent";
    EXPECT_EQ(host_->handles.at(handleValue(h)), std::vector<uint8_t>({'H', 'E', 'L', 'L', 'O'}));
}

TEST_P(Loopback, DocumentTitleThroughThePropertyProcedure)
{
    begin(smallDoc());
    Handle title = nullptr;
    EXPECT_EQ(glueGetProperty(fourCC('8', 'B', 'I', 'M'), fourCC('t', 'i', 't', 'l'), 0, nullptr, &title), 0);
    const int32_t size = glueGetPIHandleSize(title);
    ASSERT_EQ(size, 10);
    const char* text = glueLockPIHandle(title, 0);
    EXPECT_EQ(std::string(text, size_t(size)), "Untitled-1");
    glueUnlockPIHandle(title);
    glueDisposePIHandle(title);
    EXPECT_EQ(glueGetProperty(fourCC('8', 'B', 'I', 'M'), fourCC('n', 'o', 'n', 'e'), 0, nullptr, nullptr), -1)
        << "null outputs still ask the host";
    finish();
    EXPECT_EQ(count(S2M_GetProperty), 2);
}

TEST_P(Loopback, SuitesAreHandedOutByExactNameAndVersion)
{
    begin(smallDoc());
    const void* suite = nullptr;
    EXPECT_EQ(uint32_t(gSPBasic.AcquireSuite("Photoshop UIHooks Suite for Plug-ins", 2, &suite)), SuiteNotFound);
    EXPECT_EQ(suite, nullptr);
    EXPECT_EQ(gSPBasic.AcquireSuite("Photoshop UIHooks Suite for Plug-ins", 1, &suite), 0);
    EXPECT_EQ(suite, static_cast<const void*>(gUIHooksSuite));
    EXPECT_EQ(gSPBasic.ReleaseSuite(std::string(300, 'n').c_str(), 1), 0);
    void* block = nullptr;
    EXPECT_EQ(gSPBasic.AllocateBlock(16, &block), 0);
    EXPECT_EQ(gSPBasic.ReallocateBlock(block, 32, &block), 0);
    EXPECT_EQ(gSPBasic.FreeBlock(block), 0);
    EXPECT_TRUE(gSPBasic.IsEqual("a", "a"));
    finish();
    EXPECT_EQ(count(S2M_AcquireOrReleaseSuite), 2) << "a suite not found sends nothing";
    for (const Event& e : host_->transcript) {
        if (e.fromSlave && e.code == S2M_AcquireOrReleaseSuite) {
            EXPECT_EQ(e.size, 268u);
        }
    }
}

TEST_P(Loopback, ColorServicesForwardOrRefuse)
{
    begin(smallDoc());
    EXPECT_EQ(glueColorServices(nullptr), -50);
    ColorServicesInfo info{};
    info.infoSize = sizeof info;
    info.selector = 4;
    EXPECT_EQ(glueColorServices(&info), -50);
    info.selector = 1;
    info.resultSpace = 2;
    for (int i = 0; i < 4; ++i)
        info.colorComponents[i] = int16_t(10 * (i + 1));
    EXPECT_EQ(glueColorServices(&info), 0);
    EXPECT_EQ(info.colorComponents[3], 40);
    EXPECT_EQ(info.resultInGamut, 1);
    finish();
    EXPECT_EQ(count(S2M_ColorServices), 1);
}

TEST_P(Loopback, ActionDescriptorsRoundTripThroughTheHost)
{
    overlongStrings_ = true; // the host claims and sends more text than asked
    begin(smallDoc());
    using Make = int32_t (*)(uint64_t*);
    using PutInteger = int32_t (*)(uint64_t, uint32_t, int32_t);
    using GetInteger = int32_t (*)(uint64_t, uint32_t, int32_t*);
    using PutString = int32_t (*)(uint64_t, uint32_t, const char*);
    using GetString = int32_t (*)(uint64_t, uint32_t, char*, uint32_t);
    using HasKey = int32_t (*)(uint64_t, uint32_t, Boolean*);
    uint64_t d = 0;
    ASSERT_EQ(slot<Make>(gActionDescriptorSuite, 0)(&d), 0);
    EXPECT_NE(d, 0u);
    const uint32_t key = fourCC('k', 'e', 'y', '1'), text = fourCC('t', 'e', 'x', 't');
    EXPECT_EQ(slot<PutInteger>(gActionDescriptorSuite, 9)(d, key, -12345), 0);
    int32_t v = 0;
    EXPECT_EQ(slot<GetInteger>(gActionDescriptorSuite, 22)(d, key, &v), 0);
    EXPECT_EQ(v, -12345);
    Boolean has = 0;
    slot<HasKey>(gActionDescriptorSuite, 4)(d, key, &has);
    EXPECT_EQ(has, 1);
    EXPECT_EQ(slot<PutString>(gActionDescriptorSuite, 12)(d, text, "hello world"), 0);
    EXPECT_EQ(slot<PutString>(gActionDescriptorSuite, 12)(d, fourCC('e', 'm', 'p', 't'), ""), 0);
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(slot<GetString>(gActionDescriptorSuite, 26)(d, text, buffer, 5), 0);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(std::string(buffer + 5, 11), std::string(11, '#')) << "nothing past maxLength is written";

    using ToType = int32_t (*)(const char*, uint32_t*);
    uint32_t type = 0;
    EXPECT_EQ(slot<ToType>(gActionControlSuite, 2)("abcd", &type), 0);
    EXPECT_EQ(type, fourCC('a', 'b', 'c', 'd'));

    using Suspend = int32_t (*)(uint64_t, int32_t (*)(void*), void*, uint64_t);
    static int calls;
    calls = 0;
    int procData = 0;
    EXPECT_EQ(slot<Suspend>(gActionControlSuite, 6)(
                  0x77, [](void* p) { ++calls, *static_cast<int*>(p) = 9; return int32_t(0); }, &procData, 0),
              0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(procData, 9);
    finish();
    int putStringStreams = 0;
    for (size_t i = 0; i + 1 < host_->transcript.size(); ++i)
        putStringStreams += host_->transcript[i].code == S2M_ActionDescriptorProcs_PutString &&
                            host_->transcript[i + 1].code == M2S_ClearToSend;
    EXPECT_EQ(putStringStreams, 1) << "an empty text travels without a stream";
}

TEST_P(Loopback, HostParametersAreReadFromInfoText)
{
    parametersText_ = "z\n{\n    v 5\n    n lng1\n    t long\n    f 0\n}\n"
                      "z\n{\n    v 2.5\n    n dbl1\n    t doub\n    f 0\n}\n"
                      "z\n{\n    v 256\n    n bol1\n    t bool\n    f 0\n}\n"
                      "z\n{\n    v \"" + std::string(300, 'x') + "\"\n    n txt1\n    t TEXT\n    f 0\n}\n"
                      "z\n{\n    v 120\n    n pin1\n    t long\n    f 2\n}\n";
    begin(smallDoc());
    const ReadDescriptorProcs& r = gReadDescriptorProcs;
    PIReadDescriptor token = r.openReadDescriptorProc(fromValue(SPD_ReadedList), nullptr);
    uint32_t key = 0, type = 0;
    int32_t flags = 0;
    ASSERT_TRUE(r.getKeyProc(token, &key, &type, &flags));
    EXPECT_EQ(key, fourCC('l', 'n', 'g', '1'));
    EXPECT_EQ(type, fourCC('l', 'o', 'n', 'g'));
    int32_t i = 0;
    r.getIntegerProc(token, &i);
    EXPECT_EQ(i, 5);
    ASSERT_TRUE(r.getKeyProc(token, nullptr, nullptr, nullptr));
    double f = 0;
    r.getFloatProc(token, &f);
    EXPECT_EQ(f, 2.5);
    ASSERT_TRUE(r.getKeyProc(token, nullptr, nullptr, nullptr));
    Boolean b = 1;
    r.getBooleanProc(token, &b);
    EXPECT_EQ(b, 0) << "only the low byte of 256 counts";
    ASSERT_TRUE(r.getKeyProc(token, nullptr, nullptr, nullptr));
    uint8_t str[256];
    r.getStringProc(token, str);
    EXPECT_EQ(str[0], 255);
    Handle textHandle = nullptr;
    r.getTextProc(token, &textHandle);
    EXPECT_EQ(textHandle, fromValue(SPD_TextHandle));
    EXPECT_EQ(gHandleProcs.getSizeProc(textHandle), 300) << "the text handle is served here";
    ASSERT_TRUE(r.getKeyProc(token, nullptr, nullptr, &flags));
    EXPECT_EQ(flags, 2);
    r.getPinnedIntegerProc(token, 0, 100, &i);
    EXPECT_EQ(i, 100);
    EXPECT_FALSE(r.getKeyProc(token, nullptr, nullptr, nullptr));
    EXPECT_EQ(r.closeReadDescriptorProc(token), 0);
    r.openReadDescriptorProc(fromValue(SPD_ReadedList), nullptr); // the parameters stay: no second request
    finish();
    EXPECT_EQ(count(S2M_GetParameters), 1);
}

TEST_P(Loopback, IncludeLinesInHostParametersAreNeverFollowed)
{
    parametersText_ = "#include \"/etc/hostname\"\nz\n{\n    v 1\n    n abcd\n    t long\n    f 0\n}\n";
    begin(smallDoc());
    const ReadDescriptorProcs& r = gReadDescriptorProcs;
    PIReadDescriptor token = r.openReadDescriptorProc(fromValue(SPD_ReadedList), nullptr);
    EXPECT_FALSE(r.getKeyProc(token, nullptr, nullptr, nullptr));
    r.openReadDescriptorProc(fromValue(SPD_ReadedList), nullptr);
    finish();
    EXPECT_EQ(count(S2M_GetParameters), 2) << "refused text is asked for again";
}

TEST_P(Loopback, RecordedParametersTravelAsInfoText)
{
    begin(smallDoc());
    const WriteDescriptorProcs& w = gWriteDescriptorProcs;
    PIWriteDescriptor token = w.openWriteDescriptorProc();
    w.putIntegerProc(token, fourCC('i', 'n', 't', '1'), -3);
    const double third = 1.0 / 3.0;
    w.putFloatProc(token, fourCC('d', 'b', 'l', '1'), &third);
    w.putBooleanProc(token, fourCC('b', 'o', 'o', 'l'), 1);
    w.putEnumeratedProc(token, fourCC('e', 'n', 'm', '1'), fourCC('T', 'y', 'p', 'e'), 7);
    const uint8_t name[] = {4, 'S', 'n', 'o', 'w'};
    w.putStringProc(token, 0x00000001, name);
    PIDescriptorHandle out = nullptr;
    w.closeWriteDescriptorProc(token, &out);
    EXPECT_EQ(out, fromValue(SPD_Written));
    ASSERT_TRUE(write_parameters_to_host());
    w.openWriteDescriptorProc(); // nothing recorded
    ASSERT_TRUE(write_parameters_to_host());
    finish();

    ASSERT_EQ(host_->streamSizes.size(), 2u);
    EXPECT_EQ(host_->streamSizes[1], 1u) << "an empty text goes as one zero byte";
    ASSERT_EQ(host_->recordedParameters.size(), 2u);
    EXPECT_TRUE(host_->recordedParameters[1].empty());
    namespace pt = boost::property_tree;
    pt::ptree tree;
    std::istringstream in(host_->recordedParameters[0]);
    pt::read_info(in, tree);
    ASSERT_EQ(tree.size(), 5u);
    auto it = tree.begin();
    EXPECT_EQ(it->second.get<std::string>("n"), "int1");
    EXPECT_EQ(it->second.get<std::string>("t"), "long");
    EXPECT_EQ(it->second.get<int>("v"), -3);
    ++it;
    EXPECT_EQ(it->second.get<double>("v"), third) << "17 significant digits keep the double";
    ++it;
    EXPECT_EQ(it->second.get<int>("v"), 1);
    ++it;
    EXPECT_EQ(it->second.get<std::string>("t"), "enum");
    EXPECT_EQ(it->second.get<uint32_t>("e"), fourCC('T', 'y', 'p', 'e'));
    ++it;
    EXPECT_EQ(it->second.get<std::string>("n"), "0x00000001");
    EXPECT_EQ(it->second.get<std::string>("v"), "Snow");
}

TEST_P(Loopback, AdvanceStateWithEmptyRectanglesSendsNothing)
{
    begin(smallDoc());
    filterRecord->inData = filterRecord->outData = reinterpret_cast<void*>(1);
    EXPECT_EQ(glueAdvanceState(), 0);
    EXPECT_EQ(filterRecord->inData, nullptr);
    EXPECT_EQ(filterRecord->outData, nullptr);
    EXPECT_EQ(filterRecord->maskData, nullptr);
    finish();
    EXPECT_EQ(count(S2M_GetRectData) + count(S2M_SetRectData), 0);
}

TEST_P(Loopback, RequestedRectanglesWidenWithinOnePayload)
{
    struct Case {
        int32_t size;
        LRect widened;
    };
    for (const Case& c : {Case{1000, {0, 0, 1000, 1000}}, Case{4000, {0, 0, 4000, 320}}}) {
        SCOPED_TRACE(c.size);
        begin(HostDocument::synthetic(c.size, c.size, 3, false, 8));
        filterRecord->inRect = Rect16{0, 0, 10, 100};
        filterRecord->inLoPlane = 0, filterRecord->inHiPlane = 2;
        ASSERT_EQ(glueAdvanceState(), 0);
        EXPECT_EQ(rectData[RPC_InRect].rect_, c.widened);
        const uint8_t* in = static_cast<const uint8_t*>(filterRecord->inData);
        EXPECT_EQ(filterRecord->inColumnBytes, 3);
        EXPECT_EQ(filterRecord->inRowBytes, c.widened.right * 3);
        // Sample (x 5, y 3, plane 1) against the document.
        EXPECT_EQ(in[3 * filterRecord->inRowBytes + 5 * 3 + 1], host_->document.data[(3 * size_t(c.size) + 5) * 3 + 1]);
        filterRecord->inRect = Rect16{10, 0, 20, 100};
        ASSERT_EQ(glueAdvanceState(), 0);
        EXPECT_EQ(static_cast<const uint8_t*>(filterRecord->inData), in + 10 * filterRecord->inRowBytes);
        finish();
        EXPECT_EQ(count(S2M_GetRectData), 1) << "the second band is held already";
        TearDown();
    }
}

TEST_P(Loopback, OutputIsSentBackBeforeTheNextBand)
{
    begin(HostDocument::synthetic(4000, 4000, 3, false, 8));
    FilterRecord& fr = *filterRecord;
    fr.outLoPlane = 0, fr.outHiPlane = 2;
    fr.outRect = Rect16{0, 0, 10, 100};
    ASSERT_EQ(glueAdvanceState(), 0);
    EXPECT_EQ(rectData[RPC_OutRect].rect_, (LRect{0, 0, 4000, 320}));
    static_cast<uint8_t*>(fr.outData)[0] = 0xA5; // pixel (0, 0), plane 0
    fr.outRect = Rect16{64, 0, 128, 4000};
    ASSERT_EQ(glueAdvanceState(), 0); // inside the held rectangle: nothing moves
    fr.outRect = Rect16{320, 0, 384, 4000};
    ASSERT_EQ(glueAdvanceState(), 0);
    EXPECT_TRUE(saveOutRectData(true));
    finish();
    EXPECT_EQ(count(S2M_SetRectData), 2);
    EXPECT_EQ(count(S2M_GetRectData), 2);
    EXPECT_EQ(host_->output.data[0], 0xA5);
}

// Output held for one plane must reach the host before the next plane is
// fetched over the same rectangle; keeping it (equal rectangles) would let
// the fetch of the next plane overwrite it, and the first plane be lost.
TEST_P(Loopback, ANewPlaneOverTheHeldRectangleSendsTheHeldOutputFirst)
{
    begin(smallDoc());
    FilterRecord& fr = *filterRecord;
    fr.outRect = Rect16{0, 0, 64, 64};
    uint8_t written[3] = {};
    for (int16_t plane = 0; plane < 3; ++plane) {
        fr.outLoPlane = fr.outHiPlane = plane;
        ASSERT_EQ(glueAdvanceState(), 0);
        EXPECT_EQ(rectData[RPC_OutRect].rect_, (LRect{0, 0, 64, 64}));
        written[plane] = uint8_t(~host_->document.data[size_t(plane)]); // pixel (0, 0)
        static_cast<uint8_t*>(fr.outData)[0] = written[plane];
    }
    EXPECT_TRUE(saveOutRectData(true));
    finish();
    EXPECT_EQ(count(S2M_SetRectData), 3);
    for (int plane = 0; plane < 3; ++plane)
        EXPECT_EQ(host_->output.data[size_t(plane)], written[plane]) << "plane " << plane;
}

// Input held from one selector is not trusted at the next: the host may have
// changed its image in between (for example by applying the output), so the
// second call reads the pixels afresh.
TEST_P(Loopback, EachSelectorFetchesItsInputAfresh)
{
    HostDocument doc = smallDoc();
    const uint8_t before = doc.data[0];
    masterScript_ = [](HostEmulator& host) {
        host.serveUntilReply(); // the slave's opening message
        SelectorSetup s = host.selectorSetup();
        const int32_t in[4] = {0, 0, 8, 8}; // top, left, bottom, right
        std::memcpy(s.inRect, in, sizeof in);
        s.inLo = 0, s.inHi = 2;
        host.command(M2S_Continue, host.selectorRecord(s));
        host.document.data[0] ^= 0xFF; // the host's image changes between the calls
        host.command(M2S_Continue, host.selectorRecord(s));
        host.send(M2S_Void, nullptr, 0);
    };
    begin(doc);
    static std::vector<uint8_t> seen;
    seen.clear();
    const EntryPointProc saved = active_entrypoint;
    active_entrypoint = [](int16_t, void* record, uint64_t*, int16_t*) {
        seen.push_back(static_cast<const uint8_t*>(static_cast<FilterRecord*>(record)->inData)[0]);
    };
    ASSERT_TRUE(RpcSlaveBroker::send_message(S2M_Return, nullptr, 0));
    ASSERT_EQ(message_code(), uint32_t(M2S_Continue));
    glueProcessSelector(SelectorContinue);
    ASSERT_EQ(message_code(), uint32_t(M2S_Continue));
    glueProcessSelector(SelectorContinue);
    active_entrypoint = saved;
    master_.join();
    finish();
    EXPECT_EQ(seen, (std::vector<uint8_t>{before, uint8_t(before ^ 0xFF)}));
    EXPECT_EQ(count(S2M_GetRectData), 2);
}

// A host of the other byte order: 16-bit samples and float samples are
// reversed on the way in and again on the way out; 8-bit masks are not.
TEST_P(Loopback, SwappedByteOrderSwapsWideSamplesOnly)
{
    for (int depth : {16, 32}) {
        SCOPED_TRACE(depth);
        finish();
        const size_t n = depth / 8;
        HostDocument doc = HostDocument::synthetic(64, 64, 1, false, depth);
        doc.selection.assign(64 * 64, 0x12);
        begin(doc, 4321);
        SelectorSetup s = host_->selectorSetup();
        const int32_t r[4] = {0, 0, 8, 8};
        std::memcpy(s.inRect, r, sizeof r);
        std::memcpy(s.maskRect, r, sizeof r);
        std::memcpy(s.outRect, r, sizeof r);
        useSelector(s);
        ASSERT_EQ(glueAdvanceState(), 0);
        // Element 1 of the document: its bytes arrive reversed.
        const uint8_t* sent = host_->document.data.data() + n;
        const uint8_t* got = static_cast<const uint8_t*>(filterRecord->inData) + n;
        ASSERT_NE(std::memcmp(sent, "\0\0\0\0", n), 0);
        for (size_t b = 0; b < n; ++b)
            EXPECT_EQ(got[b], sent[n - 1 - b]) << "byte " << b;
        EXPECT_EQ(static_cast<const uint8_t*>(filterRecord->maskData)[0], 0x12);
        // What the filter writes reaches the host reversed.
        const uint8_t written[4] = {0x3F, 0x40, 0x41, 0x42};
        std::memcpy(filterRecord->outData, written, n);
        EXPECT_TRUE(saveOutRectData(true));
        finish();
        ASSERT_GE(host_->output.data.size(), n);
        for (size_t b = 0; b < n; ++b)
            EXPECT_EQ(host_->output.data[b], written[n - 1 - b]) << "byte " << b;
        for (RectHolder& h : rectData)
            h.setRect(LRect{}, -1, -1, 0);
    }
}

TEST_P(Loopback, LargeDocumentsFetchWith32BitRectangles)
{
    begin(HostDocument::synthetic(30001, 2, 1, false, 8));
    ASSERT_NE(filterRecord->bigDocumentData, nullptr);
    filterRecord->bigDocumentData->inRect32 = VRect{0, 30000, 2, 30001};
    filterRecord->inLoPlane = filterRecord->inHiPlane = 0;
    ASSERT_EQ(glueAdvanceState(), 0);
    EXPECT_EQ(static_cast<const uint8_t*>(filterRecord->inData)[0], host_->document.data[30000]);
}

// The emulator streams rectangles straight between its documents and the
// exchange file. Blocks of an odd size split 16-bit and float samples
// between them; the rectangle lies partly outside the document and takes a
// plane subset: what arrives is the rectangle's samples (zero outside), and
// what goes back lands on exactly its samples.
TEST_P(Loopback, RectanglesStreamExactlyThroughBlocksThatSplitSamples)
{
    for (const int32_t depth : {16, 32}) {
        SCOPED_TRACE(depth);
        capacity_ = 1001;
        begin(HostDocument::synthetic(37, 23, 3, true, depth));
        const LRect inRect{-3, 2, 30, 26}, outRect{5, -1, 40, 20};
        ASSERT_TRUE(loadRectData(RPC_InRect, inRect, 0, 3));
        const RectHolder& in = rectData[RPC_InRect];
        EXPECT_EQ(in.buf_, host_->document.readRect(in.rect_.left, in.rect_.top, in.rect_.right, in.rect_.bottom,
                                                    in.loPlane_, in.hiPlane_));
        ASSERT_TRUE(loadRectData(RPC_OutRect, outRect, 1, 3));
        RectHolder& out = rectData[RPC_OutRect];
        const LRect sent = out.rect_;
        const int lo = out.loPlane_, hi = out.hiPlane_;
        ASSERT_EQ(out.buf_, host_->document.readRect(sent.left, sent.top, sent.right, sent.bottom, lo, hi));
        for (size_t i = 0; i < out.buf_.size(); ++i)
            out.buf_[i] = uint8_t(i * 7 + 3);
        const std::vector<uint8_t> written = out.buf_;
        ASSERT_TRUE(saveOutRectData(true));
        finish();
        HostDocument expected = host_->document;
        expected.writeRect(sent.left, sent.top, sent.right, sent.bottom, lo, hi, written);
        EXPECT_EQ(host_->output.data, expected.data);
        TearDown();
    }
}

namespace {

// A host that answers each call-back with answer(host, message) until the
// slave's reply; the transcript tells what the slave asked.
std::function<void(HostEmulator&)> hostileHost(std::function<void(HostEmulator&, const Message&)> answer)
{
    return [answer](HostEmulator& host) {
        for (;;) {
            const Message m = host.receive(Zelto::Test::kHangLimitMs);
            if (!m.signalled)
                return;
            if (m.code == S2M_Return) {
                host.send(M2S_Void, nullptr, 0);
                return;
            }
            answer(host, m);
        }
    };
}

void answerInt32(HostEmulator& host, int32_t value)
{
    Wire r(8);
    r.put<int32_t>(4, value);
    host.send(M2S_Int32, r.data(), r.size());
}

// One handle whose size the host states anew at each ask (the last answer
// repeats); its bytes are as many 'T' as the last answer said.
struct ShiftingHandle {
    std::vector<int32_t> sizes;
    size_t asked = 0;
    int32_t held = 0;
    // Answers the handle calls; false for any other message.
    bool answer(HostEmulator& host, const Message& m)
    {
        switch (m.code) {
        case S2M_GetHandleSize:
            held = sizes[std::min(asked++, sizes.size() - 1)];
            answerInt32(host, held);
            return true;
        case S2M_LoadHandleMemory: {
            const std::vector<uint8_t> bytes(size_t(held), 'T');
            host.send(M2S_DataStream, bytes.data(), uint32_t(bytes.size()));
            return true;
        }
        case S2M_StoreHandleMemory:
            host.send(M2S_ClearToSend, nullptr, 0);
            host.receive(Zelto::Test::kHangLimitMs); // the copy coming back
            host.send(M2S_Void, nullptr, 0);
            return true;
        default:
            return false;
        }
    }
};

} // namespace

// Rectangles and plane ranges the wire cannot carry, or whose data no
// stream holds, are refused before the host is asked for anything.
TEST_P(Loopback, RectanglesNoStreamCanCarryAreNeverRequested)
{
    // Were one requested, an empty block answers it.
    masterScript_ = hostileHost([](HostEmulator& host, const Message&) { host.send(M2S_DataStream, nullptr, 0); });
    begin(smallDoc());
    const struct {
        const char* name;
        LRect rect;
        int32_t lo, hi;
    } cases[] = {
        {"a negative plane", {0, 0, 8, 8}, -1, 2},
        {"a plane beyond a byte", {0, 0, 8, 8}, 0, 256},
        {"planes in reverse", {0, 0, 8, 8}, 2, 0},
        {"more bytes than a stream holds", {0, 0, 40000, 40000}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(loadRectData(RPC_InRect, c.rect, c.lo, c.hi));
        EXPECT_TRUE(rectData[RPC_InRect].buf_.empty());
    }
    finish();
    EXPECT_EQ(count(S2M_GetRectData), 0);
}

// A handle size that no stream can carry (negative, or beyond 1 GiB) is
// refused: nothing is allocated for it, nothing loaded, nothing locked.
TEST_P(Loopback, HandleSizesNoStreamCanCarryAreRefusedBeforeAnythingMoves)
{
    const int32_t sizes[] = {-1, std::numeric_limits<int32_t>::min(), int32_t(RpcMsgPad::MaxDataStreamSize) + 1};
    size_t next = 0;
    masterScript_ = hostileHost([&](HostEmulator& host, const Message& m) {
        if (m.code == S2M_GetHandleSize)
            answerInt32(host, sizes[next++ % std::size(sizes)]);
        else
            host.send(M2S_DataStream, nullptr, 0);
    });
    begin(smallDoc());
    for (const int32_t size : sizes) {
        SCOPED_TRACE(size);
        const Handle h = fromValue(uint64_t(0x7000));
        EXPECT_EQ(glueLockPIHandle(h, 0), nullptr);
        EXPECT_FALSE(isHandleLocked(h));
        EXPECT_EQ(lockedHandleSize(h), -1);
    }
    finish();
    EXPECT_EQ(count(S2M_GetHandleSize), int(std::size(sizes)));
    EXPECT_EQ(count(S2M_LoadHandleMemory), 0);
}

// The host's parameter text longer than any stream is refused before the
// text is asked for.
TEST_P(Loopback, AParameterTextLongerThanAnyStreamIsNeverAskedFor)
{
    masterScript_ = hostileHost([](HostEmulator& host, const Message& m) {
        if (m.code == S2M_GetParameters)
            answerInt32(host, int32_t(RpcMsgPad::MaxDataStreamSize + 1));
        else
            host.send(M2S_Void, nullptr, 0);
    });
    begin(smallDoc());
    try {
        gReadDescriptorProcs.openReadDescriptorProc(fromValue(SPD_ReadedList), nullptr);
        ADD_FAILURE() << "the text was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");
    }
    finish();
    EXPECT_EQ(count(S2M_GetParameters), 1);
    EXPECT_EQ(count(S2M_NextBlock), 0);
}

// The host states the title handle's size once when asked and another
// when the handle is locked: the title is read only within the locked copy.
TEST_P(Loopback, TheTitleIsReadWithinWhatTheLockedHandleHolds)
{
    ShiftingHandle handle{{1 << 20, 5}}; // asked by the title, then by the lock
    masterScript_ = hostileHost([&](HostEmulator& host, const Message& m) {
        if (handle.answer(host, m))
            return;
        if (m.code == S2M_GetProperty) {
            Wire r(40);
            r.put<uint64_t>(24, 0x7100);
            host.send(M2S_PropertyReply, r.data(), r.size());
        } else {
            host.send(M2S_Void, nullptr, 0);
        }
    });
    begin(smallDoc());
    currentFilterRecord = filterRecord;
    const QString title = Zelto::HostBridge::documentTitle();
    currentFilterRecord = nullptr;
    EXPECT_EQ(title, QStringLiteral("TTTTT"));
    finish();
    EXPECT_EQ(count(S2M_GetHandleSize), 2);
    EXPECT_EQ(count(S2M_DisposeHandle), 1);
}

// A text handle recorded as a parameter: the text is what the locked copy
// holds, even when the host stated another size before the lock.
TEST_P(Loopback, ARecordedTextHandleIsReadWithinTheLockedCopy)
{
    constexpr int32_t kHeld = 1 << 16;
    ShiftingHandle handle{{kHeld, 5}}; // the first ask, then any other
    std::string recorded;
    masterScript_ = hostileHost([&](HostEmulator& host, const Message& m) {
        if (handle.answer(host, m))
            return;
        if (m.code == S2M_PutParameters) {
            host.send(M2S_ClearToSend, nullptr, 0);
            const Message text = host.receive(Zelto::Test::kHangLimitMs); // one block: the text is small
            recorded.assign(text.payload.begin(), text.payload.end());
            Wire r(16);
            host.send(M2S_Handle, r.data(), r.size());
        } else {
            host.send(M2S_Void, nullptr, 0);
        }
    });
    begin(smallDoc());
    const WriteDescriptorProcs& w = gWriteDescriptorProcs;
    const PIWriteDescriptor token = w.openWriteDescriptorProc();
    EXPECT_EQ(w.putTextProc(token, fourCC('t', 'x', 't', '1'), fromValue(uint64_t(0x7200))), 0);
    ASSERT_TRUE(write_parameters_to_host());
    finish();
    // The value is the whole copy and nothing past it.
    EXPECT_NE(recorded.find(std::string(size_t(kHeld), 'T')), std::string::npos);
    EXPECT_EQ(recorded.find(std::string(size_t(kHeld) + 1, 'T')), std::string::npos);
    EXPECT_NE(recorded.find("txt1"), std::string::npos) << recorded.substr(0, 200);
}

INSTANTIATE_TEST_SUITE_P(Modes, Loopback, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(modeName(i.param)); });
