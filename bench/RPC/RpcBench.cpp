// The exchange between two processes through the semaphores: one message
// round trip, and a 64 MiB data stream in 4 MiB blocks against memcpy of
// the same bytes. This process is the slave; a forked child plays the host.

#include "RPC/BridgeLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "tools/HostEmulator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace Zelto::RPC;
using namespace Zelto::HostEmu;

namespace {

constexpr size_t StreamBytes = 64u << 20;
constexpr uint32_t StreamBlocks = StreamBytes / RpcMsgPad::MaxDataSize;

// The host side: answers every message until the slave's S2M_Return.
[[noreturn]] void serveEcho(HostEmulator& host)
{
    for (;;) {
        const Message m = host.receive(60000);
        if (!m.signalled || m.code == S2M_Return) {
            host.send(M2S_Void, nullptr, 0);
            std::_Exit(0);
        }
        if (m.code == S2M_DataBlock && m.block + 1 < StreamBlocks)
            host.send(M2S_ClearToSend, nullptr, 0);
        else
            host.send(M2S_Void, nullptr, 0);
    }
}

void BM_MessageRoundTrip(benchmark::State& state)
{
    Wire progress(16);
    for (auto _ : state)
        RpcSlaveBroker::send_message(S2M_Progress, progress.data(), progress.size());
}
BENCHMARK(BM_MessageRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_Stream64MiB(benchmark::State& state)
{
    std::vector<uint8_t> data(StreamBytes, 0x5A);
    for (auto _ : state)
        send_data_block(data.data(), data.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(StreamBytes));
}
BENCHMARK(BM_Stream64MiB)->Unit(benchmark::kMillisecond);

void BM_Memcpy64MiB(benchmark::State& state)
{
    std::vector<uint8_t> src(StreamBytes, 0x5A), dst(StreamBytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), StreamBytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(StreamBytes));
}
BENCHMARK(BM_Memcpy64MiB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Options o;
    o.exchangePath = "/tmp/zelto-bench-" + std::to_string(::getpid());
    HostEmulator host(o);
    std::string error;
    if (!host.create(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const pid_t child = ::fork();
    if (child == 0)
        serveEcho(host);
    forceBridgeLogEnabled(false);
    RpcSlaveBroker::initBroker(o.exchangePath.c_str());
    benchmark::RunSpecifiedBenchmarks();
    RpcSlaveBroker::send_message(S2M_Return, nullptr, 0);
    RpcSlaveBroker::doneBroker();
    ::waitpid(child, nullptr, 0);
    return 0;
}
