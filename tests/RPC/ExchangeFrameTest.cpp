// The frame of the exchange as the host's module sees it: the message codes
// as numbers on the wire, the data-stream limit at its edge, and the answer
// time-out, injected short so that no test waits the real 121 s.

#include "RpcTestSupport.h"

#include "RPC/BridgeLog.h"
#include "RPC/RpcSlaveBroker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Zelto::RPC;
using namespace Zelto::HostEmu;
using namespace RpcTest;

namespace {

// The numbers are written out here, apart from the protocol header that the
// host emulator shares: a code changed there must fail here.
TEST(MessageCodes, NumbersOnTheWire)
{
    const struct {
        const char* name;
        uint32_t code;
        uint32_t wire;
    } codes[] = {
        {"M2S_First", M2S_First, 1},
        {"M2S_Init", M2S_Init, 3},
        {"M2S_Stop", M2S_Stop, 4},
        {"M2S_About", M2S_About, 5},
        {"M2S_Parameters", M2S_Parameters, 6},
        {"M2S_Prepare", M2S_Prepare, 7},
        {"M2S_Start", M2S_Start, 8},
        {"M2S_Continue", M2S_Continue, 9},
        {"M2S_Finish", M2S_Finish, 10},
        {"M2S_Void", M2S_Void, 11},
        {"M2S_Boolean", M2S_Boolean, 12},
        {"M2S_Int32", M2S_Int32, 13},
        {"M2S_Handle", M2S_Handle, 14},
        {"M2S_DataStream", M2S_DataStream, 16},
        {"M2S_ClearToSend", M2S_ClearToSend, 17},
        {"M2S_ColorServicesReply", M2S_ColorServicesReply, 18},
        {"M2S_PropertyReply", M2S_PropertyReply, 19},
        {"M2S_Automation", M2S_Automation, 22},
        {"M2S_AcquireOrReleaseSuiteReply", M2S_AcquireOrReleaseSuiteReply, 23},
        {"M2S_ActionDescriptorProcs_MakeReply", M2S_ActionDescriptorProcs_MakeReply, 24},
        {"M2S_ActionDescriptorProcs_FreeReply", M2S_ActionDescriptorProcs_FreeReply, 25},
        {"M2S_ActionDescriptorProcs_HasKeyReply", M2S_ActionDescriptorProcs_HasKeyReply, 26},
        {"M2S_ActionDescriptorProcs_PutIntegerReply", M2S_ActionDescriptorProcs_PutIntegerReply, 27},
        {"M2S_ActionDescriptorProcs_PutDoubleReply", M2S_ActionDescriptorProcs_PutDoubleReply, 28},
        {"M2S_ActionDescriptorProcs_PutUnitDoubleReply", M2S_ActionDescriptorProcs_PutUnitDoubleReply, 29},
        {"M2S_ActionDescriptorProcs_PutEnumeratedReply", M2S_ActionDescriptorProcs_PutEnumeratedReply, 30},
        {"M2S_ActionDescriptorProcs_GetIntegerReply", M2S_ActionDescriptorProcs_GetIntegerReply, 31},
        {"M2S_ActionDescriptorProcs_GetDoubleReply", M2S_ActionDescriptorProcs_GetDoubleReply, 32},
        {"M2S_ActionDescriptorProcs_GetStringLengthReply", M2S_ActionDescriptorProcs_GetStringLengthReply, 33},
        {"M2S_ActionDescriptorProcs_GetStringReply", M2S_ActionDescriptorProcs_GetStringReply, 34},
        {"M2S_ActionDescriptorProcs_GetEnumeratedReply", M2S_ActionDescriptorProcs_GetEnumeratedReply, 35},
        {"M2S_ActionDescriptorProcs_GetZStringReply", M2S_ActionDescriptorProcs_GetZStringReply, 36},
        {"M2S_UIHooksSuite_GetPluginNameReply", M2S_UIHooksSuite_GetPluginNameReply, 37},
        {"M2S_ASZStringSuite_ReleaseReply", M2S_ASZStringSuite_ReleaseReply, 38},
        {"M2S_ActionReferenceProcs_MakeReply", M2S_ActionReferenceProcs_MakeReply, 39},
        {"M2S_ActionReferenceProcs_FreeReply", M2S_ActionReferenceProcs_FreeReply, 40},
        {"M2S_ActionReferenceProcs_PutIndexReply", M2S_ActionReferenceProcs_PutIndexReply, 41},
        {"M2S_ActionReferenceProcs_PutPropertyReply", M2S_ActionReferenceProcs_PutPropertyReply, 42},
        {"M2S_ActionReferenceProcs_PutEnumeratedReply", M2S_ActionReferenceProcs_PutEnumeratedReply, 43},
        {"M2S_ActionControlProcs_PlayReply", M2S_ActionControlProcs_PlayReply, 44},
        {"M2S_ActionControlProcs_GetReply", M2S_ActionControlProcs_GetReply, 45},
        {"M2S_ActionControlProcs_StringIDToTypeIDReply", M2S_ActionControlProcs_StringIDToTypeIDReply, 46},
        {"M2S_ActionControlProcs_SuspendHistoryReply", M2S_ActionControlProcs_SuspendHistoryReply, 47},
        {"M2S_ActionControlProcs_SuspendHistoryCallback", M2S_ActionControlProcs_SuspendHistoryCallback, 48},
        {"M2S_ActionDescriptorProcs_PutStringReply", M2S_ActionDescriptorProcs_PutStringReply, 49},
        {"M2S_ActionDescriptorProcs_PutBooleanReply", M2S_ActionDescriptorProcs_PutBooleanReply, 52},
        {"M2S_AlienCall", M2S_AlienCall, 128},
        {"M2S_Last", M2S_Last, 130},
        {"S2M_First", S2M_First, 256},
        {"S2M_Inited", S2M_Inited, 257},
        {"S2M_Return", S2M_Return, 259},
        {"S2M_Progress", S2M_Progress, 261},
        {"S2M_TestAbort", S2M_TestAbort, 262},
        {"S2M_NewHandle", S2M_NewHandle, 263},
        {"S2M_DisposeHandle", S2M_DisposeHandle, 264},
        {"S2M_DisposeRegularHandle", S2M_DisposeRegularHandle, 265},
        {"S2M_GetHandleSize", S2M_GetHandleSize, 266},
        {"S2M_SetHandleSize", S2M_SetHandleSize, 267},
        {"S2M_LoadHandleMemory", S2M_LoadHandleMemory, 268},
        {"S2M_NextBlock", S2M_NextBlock, 269},
        {"S2M_StoreHandleMemory", S2M_StoreHandleMemory, 270},
        {"S2M_DataBlock", S2M_DataBlock, 271},
        {"S2M_ColorServices", S2M_ColorServices, 272},
        {"S2M_CountPIResources", S2M_CountPIResources, 273},
        {"S2M_GetPIResource", S2M_GetPIResource, 274},
        {"S2M_DeletePIResource", S2M_DeletePIResource, 275},
        {"S2M_AddPIResource", S2M_AddPIResource, 276},
        {"S2M_GetProperty", S2M_GetProperty, 277},
        {"S2M_SetProperty", S2M_SetProperty, 278},
        {"S2M_GetRectData", S2M_GetRectData, 286},
        {"S2M_SetRectData", S2M_SetRectData, 287},
        {"S2M_AutomationReturn", S2M_AutomationReturn, 288},
        {"S2M_AcquireOrReleaseSuite", S2M_AcquireOrReleaseSuite, 289},
        {"S2M_ActionDescriptorProcs_Make", S2M_ActionDescriptorProcs_Make, 290},
        {"S2M_ActionDescriptorProcs_Free", S2M_ActionDescriptorProcs_Free, 291},
        {"S2M_ActionDescriptorProcs_HasKey", S2M_ActionDescriptorProcs_HasKey, 292},
        {"S2M_ActionDescriptorProcs_PutInteger", S2M_ActionDescriptorProcs_PutInteger, 293},
        {"S2M_ActionDescriptorProcs_PutDouble", S2M_ActionDescriptorProcs_PutDouble, 294},
        {"S2M_ActionDescriptorProcs_PutUnitDouble", S2M_ActionDescriptorProcs_PutUnitDouble, 295},
        {"S2M_ActionDescriptorProcs_PutEnumerated", S2M_ActionDescriptorProcs_PutEnumerated, 296},
        {"S2M_ActionDescriptorProcs_GetInteger", S2M_ActionDescriptorProcs_GetInteger, 297},
        {"S2M_ActionDescriptorProcs_GetDouble", S2M_ActionDescriptorProcs_GetDouble, 298},
        {"S2M_ActionDescriptorProcs_GetStringLength", S2M_ActionDescriptorProcs_GetStringLength, 299},
        {"S2M_ActionDescriptorProcs_GetString", S2M_ActionDescriptorProcs_GetString, 300},
        {"S2M_ActionDescriptorProcs_GetEnumerated", S2M_ActionDescriptorProcs_GetEnumerated, 301},
        {"S2M_ActionDescriptorProcs_GetZString", S2M_ActionDescriptorProcs_GetZString, 302},
        {"S2M_ActionDescriptorProcs_PutString", S2M_ActionDescriptorProcs_PutString, 303},
        {"S2M_UIHooksSuite_GetPluginName", S2M_UIHooksSuite_GetPluginName, 304},
        {"S2M_ASZStringSuite_Release", S2M_ASZStringSuite_Release, 305},
        {"S2M_ActionReferenceProcs_Make", S2M_ActionReferenceProcs_Make, 306},
        {"S2M_ActionReferenceProcs_Free", S2M_ActionReferenceProcs_Free, 307},
        {"S2M_ActionReferenceProcs_PutIndex", S2M_ActionReferenceProcs_PutIndex, 308},
        {"S2M_ActionReferenceProcs_PutProperty", S2M_ActionReferenceProcs_PutProperty, 309},
        {"S2M_ActionReferenceProcs_PutEnumerated", S2M_ActionReferenceProcs_PutEnumerated, 310},
        {"S2M_ActionControlProcs_Play", S2M_ActionControlProcs_Play, 311},
        {"S2M_ActionControlProcs_Get", S2M_ActionControlProcs_Get, 312},
        {"S2M_ActionControlProcs_StringIDToTypeID", S2M_ActionControlProcs_StringIDToTypeID, 313},
        {"S2M_ActionControlProcs_SuspendHistory", S2M_ActionControlProcs_SuspendHistory, 314},
        {"S2M_ActionControlProcs_SuspendHistoryResult", S2M_ActionControlProcs_SuspendHistoryResult, 315},
        {"S2M_GetParameters", S2M_GetParameters, 317},
        {"S2M_PutParameters", S2M_PutParameters, 318},
        {"S2M_ActionDescriptorProcs_PutBoolean", S2M_ActionDescriptorProcs_PutBoolean, 319},
        {"S2M_Last", S2M_Last, 320},
    };
    for (const auto& c : codes)
        EXPECT_EQ(c.code, c.wire) << c.name;
    // The ranges lie strictly between the first and last codes.
    EXPECT_FALSE(isMasterCode(1));
    EXPECT_TRUE(isMasterCode(2));
    EXPECT_TRUE(isMasterCode(129));
    EXPECT_FALSE(isMasterCode(130));
    EXPECT_FALSE(isSlaveCode(256));
    EXPECT_TRUE(isSlaveCode(257));
    EXPECT_TRUE(isSlaveCode(319));
    EXPECT_FALSE(isSlaveCode(320));
}

void throwOnAssertion() { throw std::logic_error("assertion"); }

// The test plays the slave on an exchange the emulator created; nobody
// answers unless a test starts a master thread.
class Exchange : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { open(RpcMsgPad::MaxDataSize); }
    // A new exchange file whose payload area holds capacity bytes.
    void open(uint32_t capacity)
    {
        RpcSlaveBroker::doneBroker();
        host_.reset();
        Options o = exchangeOptions(GetParam());
        o.capacity = capacity;
        host_ = std::make_unique<HostEmulator>(o);
        ASSERT_TRUE(host_->create());
        logPath_ = o.exchangePath + ".log";
        setBridgeLogFile(logPath_.c_str());
        RpcSlaveBroker::initBroker(o.exchangePath.c_str());
        const FatalHandler before = setFatalHandler(&throwOnAssertion);
        if (before != &throwOnAssertion)
            previous_ = before;
    }
    void TearDown() override
    {
        if (master_.joinable())
            master_.join();
        RpcSlaveBroker::setAnswerTimeout();
        RpcSlaveBroker::doneBroker();
        setFatalHandler(previous_);
    }
    // The master's side of a message now in the file, without a signal.
    void putMessage(uint32_t code, const void* payload, uint32_t size, uint32_t block)
    {
        uint8_t* h = host_->header();
        std::memcpy(h + Pad::HeaderSize, payload, size);
        std::memcpy(h + Pad::PayloadSize, &size, 4);
        std::memcpy(h + Pad::BlockNumber, &block, 4);
        std::memcpy(h + Pad::MessageCode, &code, 4);
    }
    static double secondsSince(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::unique_ptr<HostEmulator> host_;
    std::thread master_;
    FatalHandler previous_ = nullptr;
    std::string logPath_;
};

TEST(AnswerTimeout, TheProgramWaits121Seconds)
{
    EXPECT_EQ(AnswerTimeoutSec, 121);
    EXPECT_EQ(RpcSlaveBroker::answerTimeout(), std::chrono::seconds(121));
}

TEST_P(Exchange, NoAnswerEndsInTheTimeoutError)
{
    RpcSlaveBroker::setAnswerTimeout(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    try {
        RpcSlaveBroker::send_message(S2M_Return, nullptr, 0);
        FAIL() << "no time-out";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "RpcSlaveBroker: Timeout");
    }
    const double waited = secondsSince(start);
    EXPECT_GE(waited, 0.3);
    EXPECT_LT(waited, 60.0); // generous: a loaded machine may be slow to wake us
}

TEST_P(Exchange, IgnoredTimeoutWaitsOnForTheAnswer)
{
    RpcSlaveBroker::setAnswerTimeout(std::chrono::milliseconds(100));
    master_ = std::thread([this] {
        const Message m = host_->receive(Zelto::Test::kHangLimitMs);
        if (m.code != S2M_Return)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        host_->send(M2S_Void, nullptr, 0);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(RpcSlaveBroker::send_message(S2M_Return, nullptr, 0, true));
    EXPECT_GE(secondsSince(start), 0.5);
    EXPECT_EQ(message_code(), uint32_t(M2S_Void));
}

// 1 GiB is the largest stream: at exactly 1 GiB the first block is taken
// (and the request for the next one finds no master); one byte more is
// refused before anything is read or written.
TEST_P(Exchange, StreamLimitIsExactlyOneGibibyte)
{
    const uint64_t limit = 1024ull * 1024ull * 1024ull;
    EXPECT_EQ(RpcMsgPad::MaxDataStreamSize, limit);
    RpcSlaveBroker::setAnswerTimeout(std::chrono::milliseconds(200));
    const uint8_t block[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    putMessage(M2S_DataStream, block, sizeof block, 0);
    std::vector<uint8_t> first(sizeof block, 0);
    try {
        receive_data_block(first.data(), limit);
        FAIL() << "the stream has no second block";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "RpcSlaveBroker: Timeout");
    }
    EXPECT_EQ(std::memcmp(first.data(), block, sizeof block), 0);

    uint8_t untouched[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    for (int direction = 0; direction < 2; ++direction) {
        try {
            if (direction == 0)
                receive_data_block(untouched, limit + 1);
            else
                send_data_block(untouched, limit + 1);
            FAIL() << "a stream of 1 GiB and one byte was taken, direction " << direction;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");
        }
    }
    EXPECT_EQ(untouched[0], 0xAA);
    EXPECT_EQ(message_code(), uint32_t(S2M_NextBlock)); // nothing sent after the refusals
}

// A host that sends stream blocks the stream has no room for. Each block
// breaks one rule of the stream and is an assertion (the named condition in
// the bridge log); nothing lands past the destination and the remaining
// count never wraps into a request for more.
TEST_P(Exchange, HostileStreamBlocksAreAssertionsThatCopyNothingPastTheDestination)
{
    const struct {
        const char* name;
        uint32_t capacity;  // of the exchange file's payload area
        uint64_t stream;    // the size the slave receives
        uint32_t firstBlock;
        uint32_t secondBlock; // 0: the first block breaks the rule
        uint32_t code = M2S_DataStream;
        bool lyingCapacity = false; // the header's capacity word raised after the file was mapped
        const char* condition = nullptr;
    } cases[] = {
        {"longer than the stream", 4096, 8, 16, 0, M2S_DataStream, false, "block_size <= size"},
        {"a later block longer than what remains", 4096, 24, 16, 16, M2S_DataStream, false, "block_size <= size"},
        {"empty", 4096, 8, 0, 0, M2S_DataStream, false, "block_size > 0"},
        {"a later block empty", 4096, 24, 16, 0xFFFFFFFFu, M2S_DataStream, false, "block_size > 0"},
        {"larger than the payload area", 4096, 16384, 4097, 0, M2S_DataStream, false,
         "block_size <= pad()->get_max_data_size()"},
        {"larger than the mapping, capacity word raised", 4096, 16384, 8192, 0, M2S_DataStream, true,
         "block_size <= pad()->get_max_data_size()"},
        {"larger than any message", RpcMsgPad::MaxDataSize, 2 * uint64_t(RpcMsgPad::MaxDataSize),
         RpcMsgPad::MaxDataSize + 1, 0, M2S_DataStream, true, "block_size <= RpcMsgPad::MaxDataSize"},
        {"not a stream block", 4096, 8, 8, 0, M2S_Void, false, "message_code() == M2S_DataStream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.capacity);
        RpcSlaveBroker::setAnswerTimeout(std::chrono::milliseconds(5000));
        if (c.lyingCapacity) {
            const uint32_t word = 0xFFFFFFFFu;
            std::memcpy(host_->header() + Pad::MaxDataSize, &word, 4);
        }
        // The blocks' bytes: as much of each as the file holds.
        const std::vector<uint8_t> bytes(std::min<size_t>(c.firstBlock, c.capacity), 0x5A);
        putMessage(c.code, bytes.data(), uint32_t(bytes.size()), 0);
        std::memcpy(host_->header() + Pad::PayloadSize, &c.firstBlock, 4);
        if (c.secondBlock) {
            master_ = std::thread([this, &c] {
                const Message next = host_->receive(Zelto::Test::kHangLimitMs);
                if (next.code != S2M_NextBlock)
                    return;
                const uint32_t size = c.secondBlock == 0xFFFFFFFFu ? 0 : c.secondBlock;
                const std::vector<uint8_t> more(size, 0x6B);
                host_->send(M2S_DataStream, more.data(), size, 1);
            });
        }
        // The destination is exactly the stream, with guard bytes after it.
        constexpr size_t kGuard = 64;
        std::vector<uint8_t> destination(size_t(c.stream) + kGuard, 0xEE);
        try {
            receive_data_block(destination.data(), c.stream);
            ADD_FAILURE() << "the block was taken";
        } catch (const std::logic_error&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not an assertion: " << e.what();
        }
        if (master_.joinable())
            master_.join();
        for (size_t i = size_t(c.stream); i < destination.size(); ++i)
            ASSERT_EQ(destination[i], 0xEE) << "written past the destination at " << i;
        const std::string log = readFile(logPath_);
        EXPECT_NE(log.find(std::string(", receive_data_stream: ") + c.condition + "\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("RpcSlaveBroker::send_message( 269 )", log.find("ASSERTION FAILED")), std::string::npos)
            << "no request after the assertion";
    }
}

// Sending, each block after the first waits for the host's clear-to-send: a
// host that answers anything else gets no further block.
TEST_P(Exchange, ASentStreamGoesOnOnlyAfterClearToSend)
{
    open(4096);
    RpcSlaveBroker::setAnswerTimeout(std::chrono::milliseconds(2000)); // a second block would wait in vain
    int blocksSeen = 0;
    master_ = std::thread([this, &blocksSeen] {
        const Message first = host_->receive(Zelto::Test::kHangLimitMs);
        blocksSeen += first.code == S2M_DataBlock;
        host_->send(M2S_Void, nullptr, 0);
    });
    const std::vector<uint8_t> data(10000, 0x33);
    EXPECT_THROW(send_data_block(data.data(), data.size()), std::logic_error);
    master_.join();
    EXPECT_EQ(blocksSeen, 1);
    EXPECT_EQ(message_code(), uint32_t(M2S_Void)) << "nothing sent after the host's answer";
    EXPECT_NE(readFile(logPath_).find(", send_data_block: first_pass || message_code() == M2S_ClearToSend\n"),
              std::string::npos);
}

// The program itself ends at such a block: the assertion line in the bridge
// log, the master woken once, status 15.
TEST_P(Exchange, AnOverlongBlockEndsTheProcessWithTheAssertionReport)
{
    const uint8_t block[16] = {};
    putMessage(M2S_DataStream, block, sizeof block, 0);
    uint8_t destination[8 + 8] = {};
    EXPECT_EXIT(
        {
            setFatalHandler(previous_);
            receive_data_block(destination, 8);
        },
        ::testing::ExitedWithCode(15), "");
    EXPECT_NE(readFile(logPath_).find("ASSERTION FAILED: RPC/RpcSlaveBroker.cpp:"), std::string::npos);
    EXPECT_NE(readFile(logPath_).find(", receive_data_stream: block_size <= size\n"), std::string::npos);
    EXPECT_EQ(host_->pendingMasterSignals(), GetParam() ? 0 : 1) << "the master woken once (semaphores only)";
}

INSTANTIATE_TEST_SUITE_P(Modes, Exchange, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(modeName(i.param)); });

} // namespace
