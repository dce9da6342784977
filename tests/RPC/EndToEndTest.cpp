// The real executable served by the host emulator, in both synchronisation
// modes: handshake, command sequences, record sizes, data streams, exit
// statuses, the bridge log and the faults a host can cause.

#include "RpcTestSupport.h"

#include "RPC/RpcProtocol.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

using namespace Zelto::HostEmu;
using namespace Zelto::RPC;
using namespace RpcTest;

namespace {

struct Session {
    std::unique_ptr<HostEmulator> host;
    std::string bridgeLog, appLog, stderrPath;

    std::string log() const { return readFile(bridgeLog); }
    std::string err() const { return readFile(stderrPath); }
};

Session prepareSession(Options o)
{
    Session s;
    const std::string stem = o.exchangePath;
    s.bridgeLog = stem + ".bridge.log";
    s.appLog = stem + ".app.log";
    s.stderrPath = stem + ".stderr";
    o.stderrPath = s.stderrPath;
    s.host = std::make_unique<HostEmulator>(o);
    s.host->document = HostDocument::synthetic(64, 32, 3, false, 8);
    std::string error;
    EXPECT_TRUE(s.host->create(&error)) << error;
    return s;
}

void launch(Session& s, const std::string& rpcLog = "1", const std::vector<std::string>& extraArgs = {})
{
    const std::string path = s.host->options().exchangePath;
    std::vector<std::string> args{path, s.bridgeLog, s.appLog};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // Start's window and the about box close at once; settings stay in a
    // private home.
    const std::string home = tempDir() + "/home";
    s.host->start(ZELTO_VERDALINE_PATH, args,
                  {"ZELTO_RPC_LOG=" + rpcLog, "QT_QPA_PLATFORM=offscreen", "ZELTO_UI_AUTOPILOT=cancel", "HOME=" + home,
                   "XDG_CONFIG_HOME=" + home + "/.config"});
}

Session startSession(Options o, const std::string& rpcLog = "1")
{
    Session s = prepareSession(std::move(o));
    launch(s, rpcLog);
    return s;
}

class EndToEnd : public ::testing::TestWithParam<bool> {
protected:
    Options options() const { return exchangeOptions(GetParam()); }
};

std::vector<Event> slaveEvents(const HostEmulator& h)
{
    std::vector<Event> out;
    for (const Event& e : h.transcript)
        if (e.fromSlave)
            out.push_back(e);
    return out;
}

} // namespace

TEST(EndToEndArguments, FewerThanThreeArgumentsShowInstallationMessage)
{
    const std::string stderrPath = tempDir() + "/" + uniqueName("noargs") + ".stderr";
    const std::string bridgeLog = tempDir() + "/" + uniqueName("noargs") + ".log";
    Options o = exchangeOptions(false);
    o.stderrPath = stderrPath;
    HostEmulator host(o); // only used to start the process
    ASSERT_TRUE(host.start(ZELTO_VERDALINE_PATH, {"only-one", bridgeLog},
                           {"QT_QPA_PLATFORM=offscreen", "ZELTO_RPC_LOG=1"}));
    EXPECT_EQ(host.waitExit(Zelto::Test::kHangLimitMs), 255);
    EXPECT_NE(readFile(stderrPath).find(
                  "Please drag this file into the Plugins folder of Photoshop or Photoshop Elements."),
              std::string::npos);
    EXPECT_FALSE(fileExists(bridgeLog)) << "nothing is logged";
}

TEST_P(EndToEnd, HandshakeAndSelectorRunWithRecordSizes)
{
    Session s = startSession(options());
    HostEmulator& h = *s.host;
    const Message inited = h.handshake(0);
    ASSERT_TRUE(inited.signalled);
    ASSERT_EQ(inited.code, uint32_t(S2M_Inited));
    ASSERT_EQ(inited.size, RecordSize::Inited);
    const Wire in = inited.record(RecordSize::Inited);
    EXPECT_EQ(in.get<uint32_t>(0), 24u);
    EXPECT_EQ(in.get<uint64_t>(8), 0u);
    EXPECT_EQ(in.get<int32_t>(16), h.slavePid());

    struct Step {
        uint32_t code;
        int16_t inResult;
        int16_t expectResult;
    };
    // Parameters and Prepare answer 0; Start whose window is closed without
    // applying is the user's cancel; Continue and Finish leave the result as
    // it came.
    const Step steps[] = {{M2S_Parameters, 7, 0}, {M2S_Prepare, 7, 0}, {M2S_Start, 7, -128},
                          {M2S_Continue, 5, 5},   {M2S_Finish, 9, 9}};
    uint64_t data = 0xABCDEF0123ull;
    for (const Step& step : steps) {
        SelectorSetup setup = h.selectorSetup();
        setup.data = data;
        setup.result = step.inResult;
        setup.inRect[2] = 8, setup.inRect[3] = 8; // a Continue gets its rectangles back as zero
        const Message r = h.command(step.code, h.selectorRecord(setup));
        ASSERT_TRUE(r.signalled) << step.code;
        ASSERT_EQ(r.code, uint32_t(S2M_Return));
        ASSERT_EQ(r.size, RecordSize::SelectorReturn);
        const Wire w = r.record(RecordSize::SelectorReturn);
        EXPECT_EQ(w.get<uint32_t>(0), 392u);
        EXPECT_EQ(w.get<uint64_t>(8), data);
        EXPECT_EQ(w.get<int16_t>(16), step.expectResult) << step.code;
        if (step.code == M2S_Continue || step.code == M2S_Start) {
            for (size_t off = 32; off < 48; off += 4)
                EXPECT_EQ(w.get<int32_t>(off), 0) << "input rectangle zeroed";
        }
        if (step.code == M2S_Parameters) {
            EXPECT_EQ(w.get<int32_t>(44), 8) << "the input rectangle's right goes back as it came";
        }
        ++data;
    }
    h.finish();
    EXPECT_EQ(h.waitExit(Zelto::Test::kHangLimitMs), 0);
    const std::string log = s.log();
    for (const char* line : {"[S]: System info:\n\t", "[S]: [GlueMain] Start\n", "[S]: Slave: Ev_Parameters\n",
                             "[S]: Slave: Ev_Finish\n", "[S]: work_as_slave: machine terminated\n",
                             "[S]: Slave: ~State_Active - 2\n", "[S]: [GlueMain] Finish\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_P(EndToEnd, BridgeLogSwitchedOffWritesNothing)
{
    Session s = prepareSession(options());
    launch(s, "off", {"a fourth argument is ignored"});
    ASSERT_EQ(s.host->handshake(0).code, uint32_t(S2M_Inited));
    s.host->send(M2S_Stop, nullptr, 0);
    EXPECT_EQ(s.host->waitExit(Zelto::Test::kHangLimitMs), 0);
    EXPECT_FALSE(fileExists(s.bridgeLog));
}

TEST_P(EndToEnd, AboutEchoesDataAndEndsAfterItsAnswer)
{
    Session s = startSession(options());
    ASSERT_EQ(s.host->handshake(0).code, uint32_t(S2M_Inited));
    const Message r = s.host->command(M2S_About, s.host->aboutRecord(0x55AA55AA11ull, 3, 0x77));
    ASSERT_EQ(r.code, uint32_t(S2M_Return));
    ASSERT_EQ(r.size, RecordSize::AboutReturn);
    const Wire w = r.record(RecordSize::AboutReturn);
    EXPECT_EQ(w.get<uint64_t>(8), 0x55AA55AA11ull);
    EXPECT_EQ(w.get<int16_t>(16), 0);
    s.host->finish();
    EXPECT_EQ(s.host->waitExit(Zelto::Test::kHangLimitMs), 0);
}

TEST_P(EndToEnd, StopFirstEndsWithOneDisconnectSignal)
{
    Session s = startSession(options());
    ASSERT_EQ(s.host->handshake(0).code, uint32_t(S2M_Inited));
    s.host->send(M2S_Stop, nullptr, 0);
    EXPECT_EQ(s.host->waitExit(Zelto::Test::kHangLimitMs), 0);
    // Semaphore mode: the disconnect posts the master once; counter mode signals nothing.
    EXPECT_EQ(s.host->pendingMasterSignals(), GetParam() ? 0 : 1);
    EXPECT_NE(s.log().find("work_as_slave: machine terminated\n"), std::string::npos);
}

TEST_P(EndToEnd, AlienCallGetsNoReply)
{
    Session s = startSession(options());
    ASSERT_EQ(s.host->handshake(0).code, uint32_t(S2M_Inited));
    const Message r = s.host->command(M2S_AlienCall, nullptr, 0);
    if (GetParam()) {
        EXPECT_FALSE(r.signalled);
    } else {
        ASSERT_TRUE(r.signalled) << "the disconnect is the only answer";
        EXPECT_EQ(r.code, uint32_t(M2S_AlienCall));
    }
    EXPECT_EQ(s.host->waitExit(Zelto::Test::kHangLimitMs), 0);
    EXPECT_EQ(slaveEvents(*s.host).size(), GetParam() ? 1u : 2u);
}

TEST_P(EndToEnd, AutomationRepliesAndReturnsToIdle)
{
    Session s = startSession(options());
    ASSERT_EQ(s.host->handshake(0).code, uint32_t(S2M_Inited));
    for (bool withParameters : {true, false}) {
        const Message r = s.host->command(M2S_Automation, s.host->automationRecord("caller", "sel", withParameters));
        ASSERT_EQ(r.code, uint32_t(S2M_AutomationReturn));
        ASSERT_EQ(r.size, RecordSize::AutomationReturn);
        const Wire w = r.record(RecordSize::AutomationReturn);
        EXPECT_EQ(w.get<uint64_t>(8), withParameters ? 0xDE5Cu : 0u);
        EXPECT_EQ(w.get<uint32_t>(16), withParameters ? 1u : 0u);
        EXPECT_EQ(w.get<int32_t>(20), withParameters ? 3 : 0);
        EXPECT_EQ(w.get<int32_t>(40), 0);
    }
    s.host->send(M2S_Stop, nullptr, 0);
    EXPECT_EQ(s.host->waitExit(Zelto::Test::kHangLimitMs), 0);
}

// Continue fetches its rectangles before the entry point and sends the
// output back after it: streams of 0, 1 MiB, 4 MiB and 9 MiB.
TEST_P(EndToEnd, ContinueMovesRectangleDataAsStreams)
{
    struct Case {
        int32_t width, height, colorPlanes;
        int16_t imageMode;
        bool withOutput;
        std::vector<uint32_t> blocks; // payload sizes of the M2S_DataStream blocks of the input
    };
    const uint32_t MiB = 1024 * 1024;
    const Case cases[] = {
        {1024, 1024, 1, 1, false, {MiB}},
        {2048, 2048, 1, 1, false, {4 * MiB}},
        {3072, 1024, 3, 3, true, {4 * MiB, 4 * MiB, MiB}},
        {64, 64, 3, 2, false, {0}}, // an indexed document has no samples to move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Session s = startSession(options());
        HostEmulator& h = *s.host;
        h.document = HostDocument::synthetic(c.width, c.height, c.colorPlanes, false, 8);
        ASSERT_EQ(h.handshake(0).code, uint32_t(S2M_Inited));
        SelectorSetup setup = h.selectorSetup();
        setup.imageMode = c.imageMode;
        const int32_t whole[4] = {0, 0, c.height, c.width};
        std::memcpy(setup.inRect, whole, sizeof whole);
        if (c.withOutput)
            std::memcpy(setup.outRect, whole, sizeof whole);
        h.transcript.clear();
        const Message r = h.command(M2S_Continue, h.selectorRecord(setup));
        ASSERT_EQ(r.code, uint32_t(S2M_Return));

        std::vector<uint32_t> inBlocks, outBlocks, blockNumbers;
        int nextBlockRequests = 0, clearToSend = 0;
        for (const Event& e : h.transcript) {
            if (!e.fromSlave && e.code == M2S_DataStream)
                inBlocks.push_back(e.size), blockNumbers.push_back(e.block);
            if (e.fromSlave && e.code == S2M_DataBlock)
                outBlocks.push_back(e.size);
            nextBlockRequests += e.fromSlave && e.code == S2M_NextBlock;
            clearToSend += !e.fromSlave && e.code == M2S_ClearToSend;
        }
        std::vector<uint32_t> expectIn = c.blocks;
        if (c.withOutput) // the output holder is fetched first, then the input
            expectIn.insert(expectIn.begin(), c.blocks.begin(), c.blocks.end());
        EXPECT_EQ(inBlocks, expectIn);
        EXPECT_EQ(nextBlockRequests, int(expectIn.size()) - (c.withOutput ? 2 : 1));
        if (c.withOutput) {
            EXPECT_EQ(outBlocks, c.blocks);
            EXPECT_EQ(clearToSend, int(c.blocks.size())); // one accepting the request, one per later block
            EXPECT_EQ(blockNumbers, (std::vector<uint32_t>{0, 1, 2, 0, 1, 2}));
            EXPECT_EQ(h.output.data, h.document.data) << "the unchanged output comes back whole";
        } else {
            EXPECT_TRUE(outBlocks.empty());
        }
        h.send(M2S_Stop, nullptr, 0);
        EXPECT_EQ(h.waitExit(Zelto::Test::kHangLimitMs), 0);
    }
}

TEST_P(EndToEnd, ReservedAndUnknownEntryPoints)
{
    {
        Session s = startSession(options());
        ASSERT_EQ(s.host->handshake(1).code, uint32_t(S2M_Inited));
        const Message r = s.host->command(M2S_Parameters, s.host->selectorRecord(s.host->selectorSetup()));
        ASSERT_EQ(r.code, uint32_t(S2M_Return));
        s.host->send(M2S_Stop, nullptr, 0);
        EXPECT_EQ(s.host->waitExit(Zelto::Test::kHangLimitMs), 0);
        EXPECT_NE(s.log().find("Error at this point: "), std::string::npos);
    }
    {
        Session s = startSession(options());
        EXPECT_FALSE(s.host->handshake(7).signalled && s.host->transcript.back().code == S2M_Inited);
        EXPECT_EQ(s.host->waitExit(Zelto::Test::kHangLimitMs), 15);
        EXPECT_NE(s.log().find("Error connecting to master"), std::string::npos);
    }
}

// Faults: each ends the process with the given status and report, never a
// hang or a crash.
TEST_P(EndToEnd, FaultsEndCleanlyWithTheirReport)
{
    enum class Fault { WrongVersion, ShortFile, BadSizeWord, LargerSizeWord, OversizedPayload, SlaveCodeAnswer, BlockOutOfOrder, UnknownCode, HostFatal, HostDies,
                       OpenToOthers };
    struct Case {
        Fault fault;
        int status;
        const char* report;
    };
    const Case cases[] = {
        {Fault::WrongVersion, 15, "std::exception std::runtime_error: Incompatible RpcDataVersion 4 [expected:5]"},
        {Fault::ShortFile, 15, "Exchange file too short"},
        {Fault::BadSizeWord, 15, "SimpleMsgBase::load failed -- invalid size"},
        {Fault::LargerSizeWord, 15, "SimpleMsgBase::load failed -- small buffer"},
        {Fault::OversizedPayload, 15, "SimpleMsgBase::load failed -- payload larger than the exchange area"},
        {Fault::SlaveCodeAnswer, 15, "std::exception std::runtime_error: RpcSlaveBroker: Synchronization error"},
        {Fault::BlockOutOfOrder, 15, "ASSERTION FAILED: RPC/RpcSlaveBroker.cpp:"},
        {Fault::UnknownCode, 15, "std::exception std::runtime_error: Unexpected message id = 11"},
        {Fault::HostFatal, 15, "Fatal error in host process\nCan't continue"},
        {Fault::HostDies, 1, "Slave: host is not running anymore"},
        {Fault::OpenToOthers, 15, "writable by others"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        Options o = options();
        if (c.fault == Fault::WrongVersion)
            o.version = 4;
        if (c.fault == Fault::ShortFile)
            o.fileLength = int64_t(Pad::HeaderSize) + o.capacity - 1;
        o.standInHost = c.fault == Fault::HostDies;
        Session s = prepareSession(o);
        HostEmulator& host = *s.host;
        if (c.fault == Fault::OpenToOthers)
            ::chmod(o.exchangePath.c_str(), 0606);
        launch(s);
        size_t afterHandshake = 0;
        int signalsSeen = 0;
        if (c.fault != Fault::WrongVersion && c.fault != Fault::ShortFile && c.fault != Fault::OpenToOthers) {
            ASSERT_EQ(host.handshake(0).code, uint32_t(S2M_Inited));
            afterHandshake = host.transcript.size();
            Wire rq = host.selectorRecord(host.selectorSetup());
            switch (c.fault) {
            case Fault::BadSizeWord:
                rq.put<uint32_t>(0, 599);
                host.command(M2S_Parameters, rq);
                break;
            case Fault::LargerSizeWord:
                rq.put<uint32_t>(0, 601);
                host.command(M2S_Parameters, rq);
                break;
            case Fault::OversizedPayload: {
                // The size word claims more than the exchange area holds.
                std::vector<uint8_t> area(o.capacity, 0);
                std::memcpy(area.data(), rq.data(), rq.size());
                host.send(M2S_Parameters, area.data(), 0xFFFFFFF0u);
                break;
            }
            case Fault::UnknownCode:
                host.command(11, nullptr, 0);
                break;
            case Fault::BlockOutOfOrder: {
                host.misnumberBlocks = true;
                SelectorSetup setup = host.selectorSetup();
                setup.inRect[2] = 8, setup.inRect[3] = 8;
                host.command(M2S_Continue, host.selectorRecord(setup));
                // The disconnect's signal (semaphore mode) ended that command.
                signalsSeen = !GetParam() && host.transcript.back().fromSlave ? 1 : 0;
                afterHandshake = host.transcript.size();
                break;
            }
            case Fault::SlaveCodeAnswer:
                // An answer that still carries a slave code: one yield retry, then
                // the synchronisation error.
                host.command(M2S_Parameters, rq);
                afterHandshake = host.transcript.size();
                host.send(S2M_ActionDescriptorProcs_GetString, nullptr, 0);
                break;
            case Fault::HostFatal:
                host.command(M2S_Parameters, rq);
                afterHandshake = host.transcript.size();
                host.setHostFatal(true); // and no answer
                break;
            case Fault::HostDies:
                host.command(M2S_Parameters, rq);
                afterHandshake = host.transcript.size();
                host.killHost(); // while the slave waits for the answer
                break;
            default:
                break;
            }
        }
        EXPECT_EQ(host.waitExit(Zelto::Test::kHangLimitMs), c.status);
        const std::string log = s.log();
        EXPECT_NE(log.find(c.report), std::string::npos) << log.substr(0, 4000);
        if (c.fault == Fault::BlockOutOfOrder) {
            EXPECT_NE(log.find(", receive_data_stream: bnum == block_number\n"), std::string::npos);
        }
        if (c.fault == Fault::SlaveCodeAnswer) {
            const size_t yield = log.find("___ slave sync: yield ___\n");
            EXPECT_NE(yield, std::string::npos);
            EXPECT_EQ(log.find("___ slave sync: yield ___\n", yield + 1), std::string::npos) << "retried once";
        }
        // The disconnect signals the master once in semaphore mode, unless
        // the file was refused before the semaphores were opened.
        int signals = host.pendingMasterSignals() + signalsSeen;
        for (size_t i = afterHandshake; i < host.transcript.size(); ++i)
            signals += host.transcript[i].fromSlave;
        const bool semaphoresOpened = c.fault != Fault::ShortFile && c.fault != Fault::OpenToOthers;
        EXPECT_EQ(signals, !GetParam() && c.status == 15 && semaphoresOpened ? 1 : 0);
        if (c.fault != Fault::BlockOutOfOrder) { // an assertion line is no error report
            EXPECT_NE(s.log().find("[M] Product: \t"), std::string::npos) << "the report carries the version block";
            EXPECT_NE(s.err().find("RPC Error\n"), std::string::npos) << "without a display the alert goes to stderr";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EndToEnd, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(modeName(i.param)); });
