// A host that never answers: the slave gives up after 121 s with the
// time-out report and exit status 15.

#include "RpcTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Zelto::HostEmu;
using namespace Zelto::RPC;
using namespace RpcTest;

class NoAnswer : public ::testing::TestWithParam<bool> {};

TEST_P(NoAnswer, SlaveTimesOutAfter121Seconds)
{
    Options o = exchangeOptions(GetParam());
    o.answerTimeoutMs = 20000;
    const std::string bridgeLog = o.exchangePath + ".bridge.log";
    o.stderrPath = o.exchangePath + ".stderr";
    HostEmulator host(o);
    host.document = HostDocument::synthetic(16, 16, 1, false, 8);
    ASSERT_TRUE(host.create());
    host.start(ZELTO_VERDALINE_PATH, {o.exchangePath, bridgeLog, o.exchangePath + ".app.log"},
               {"ZELTO_RPC_LOG=0", "QT_QPA_PLATFORM=offscreen"});
    ASSERT_EQ(host.handshake(0).code, uint32_t(S2M_Inited));
    const auto start = std::chrono::steady_clock::now();
    const Message r = host.command(M2S_Parameters, host.selectorRecord(host.selectorSetup()));
    ASSERT_EQ(r.code, uint32_t(S2M_Return)); // and then no answer
    EXPECT_EQ(host.waitExit(150000), 15);
    const auto waited = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(waited.count(), 120);
    EXPECT_LT(waited.count(), 140);
    EXPECT_NE(readFile(bridgeLog).find("RpcSlaveBroker: Timeout"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Modes, NoAnswer, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(modeName(i.param)); });
