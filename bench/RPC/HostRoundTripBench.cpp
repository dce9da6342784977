// One round trip of a 96 Mpx RGBA 8-bit document (12000 x 8000, all four
// planes) through the exchange file: the program fetches its input and its
// output rectangle whole and sends the output back, as an effect's Start
// does. The host emulator serves on a thread of its own; this thread plays
// the program. Each side's CPU time per round trip is reported, and the
// emulator's as a share of the program's (at most 1: the emulator must not
// be what a round trip measures).
//
// Measured on the shared machine, load average 12 to 30, CPU per round
// trip (emulator / program):
//   rows copied into and out of whole-stream vectors:
//     1771 ms / 450 ms (3.9)
//   blocks filled and emptied in place, a row at a time:
//     611 ms / 426 ms (1.4)
//   and rows of the whole width as one run per block:
//     296 to 345 ms / 440 to 470 ms (0.66 to 0.73)
//   a session's only round trip, both sides cold (first_of_session:1):
//     697 to 717 ms / 1163 to 1189 ms (0.60)
#include "RPC/RectData.h"
#include "tools/HostEmulator.h"

#include "InProcessHost.h"

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <time.h>

using namespace Zelto;
using namespace Zelto::Glue;
using namespace Zelto::HostEmu;
using namespace Zelto::RPC;

namespace {

constexpr int Width = 12000, Height = 8000, Planes = 4;

pthread_t g_hostThread;
HostEmulator* g_host = nullptr;

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_RoundTrip96Mpx(benchmark::State& state)
{
    clockid_t hostClock;
    if (pthread_getcpuclockid(g_hostThread, &hostClock) != 0) {
        state.SkipWithError("no CPU clock for the emulator's thread");
        return;
    }
    const LRect whole{0, 0, Width, Height};
    const bool firstOfSession = state.range(0) != 0;
    double host = 0, program = 0;
    for (auto _ : state) {
        if (firstOfSession) {
            // Both sides start cold: the host without its output document
            // (it waits for the next message, so it may change), the
            // program without its rectangle buffers.
            g_host->output = HostDocument();
            for (RectHolder& h : rectData) {
                h.setRect(LRect{}, -1, -1, 0);
                std::vector<uint8_t>().swap(h.buf_);
            }
        }
        const double h0 = cpuSeconds(hostClock), p0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        dropHeldInput();
        if (!loadRectData(RPC_InRect, whole, 0, Planes - 1) || !loadRectData(RPC_OutRect, whole, 0, Planes - 1) ||
            !saveOutRectData(true))
            state.SkipWithError("round trip failed");
        host += cpuSeconds(hostClock) - h0;
        program += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - p0;
    }
    const double n = double(state.iterations());
    state.counters["host_cpu_ms"] = 1e3 * host / n;
    state.counters["program_cpu_ms"] = 1e3 * program / n;
    state.counters["host_per_program"] = program > 0 ? host / program : 0;
    state.SetBytesProcessed(int64_t(state.iterations()) * Width * Height * Planes * 3);
}
// first_of_session 1: a session's only round trip, both sides cold (the
// host makes its output document from its input, the program its buffers).
BENCHMARK(BM_RoundTrip96Mpx)
    ->ArgName("first_of_session")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4);

} // namespace

int main(int argc, char** argv)
{
    return runBesideInProcessHost(argc, argv, HostDocument::synthetic(Width, Height, Planes - 1, true, 8),
                                  "zelto-round-trip-bench", [](HostEmulator& host, std::thread& hostThread) {
                                      g_host = &host;
                                      g_hostThread = hostThread.native_handle();
                                  });
}
