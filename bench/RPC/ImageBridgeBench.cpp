// A 4000 x 3000 8-bit RGB document loaded into channels and written back
// through the host image bridge (64 x 64 tiles, one advance-state call
// each), against moving the same bytes through the exchange file alone
// (each plane fetched, its output fetched and sent back as one rectangle).
// The host emulator serves on a thread; this thread plays the slave.

#include "RPC/BridgeLog.h"
#include "RPC/EntryPoint.h"
#include "RPC/FilterRecord.h"
#include "RPC/HostBridge.h"
#include "RPC/RectData.h"
#include "RPC/RpcSlaveBroker.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "tools/HostEmulator.h"

#include "InProcessHost.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <thread>

using namespace Zelto;
using namespace Zelto::Glue;
using namespace Zelto::HostEmu;
using namespace Zelto::RPC;

namespace {

constexpr int Width = 4000, Height = 3000, Planes = 3;
const int Ids[Planes] = {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue};

void BM_BridgeLoadAndWriteBack(benchmark::State& state)
{
    const HostBridge::Area whole = HostBridge::wholeSize();
    for (auto _ : state) {
        dropHeldInput();
        DataStorage::DataChannel channels[Planes];
        for (int p = 0; p < Planes; ++p)
            if (!HostBridge::loadPlane(channels[p], Ids[p], whole))
                state.SkipWithError("load failed");
        for (int p = 0; p < Planes; ++p)
            if (!HostBridge::putChannel(channels[p], Ids[p], whole))
                state.SkipWithError("write-back failed");
        saveOutRectData(true); // the last tile, as after the selector
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * Width * Height * Planes);
}
BENCHMARK(BM_BridgeLoadAndWriteBack)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExchangeFileOnly(benchmark::State& state)
{
    const LRect whole{0, 0, Width, Height};
    for (auto _ : state) {
        dropHeldInput();
        for (int p = 0; p < Planes; ++p) {
            filterRecord->outLoPlane = filterRecord->outHiPlane = int16_t(p);
            if (!loadRectData(RPC_InRect, whole, p, p) || !loadRectData(RPC_OutRect, whole, p, p) ||
                !saveOutRectData(true))
                state.SkipWithError("exchange failed");
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * Width * Height * Planes);
}
BENCHMARK(BM_ExchangeFileOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runBesideInProcessHost(argc, argv, HostDocument::synthetic(Width, Height, Planes, false, 8),
                                  "zelto-bridge-bench", [](HostEmulator&, std::thread&) {});
}
