// Fuzz target: the decoding of what the plug-in module writes into the
// exchange file. The input is a header (41 bytes) followed by the payload;
// every command record is loaded and decoded from it, the filter record is
// built and its rectangles sized, and a data stream is received.

#include "FuzzSupport.h"

#include "RPC/FilterRecord.h"
#include "RPC/RectData.h"
#include "RPC/RpcSlaveBroker.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Zelto::RPC;
using namespace Zelto::Glue;

namespace {
constexpr size_t Capacity = 65536;

template <class F> void guarded(F f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUpOnce();
    static std::vector<uint8_t> memory(Pad::HeaderSize + Capacity);
    std::fill(memory.begin(), memory.end(), 0);
    std::memcpy(memory.data(), data, std::min(size, memory.size()));
    // Counter mode with signals waiting, so an exchange never blocks.
    memory[Pad::BrokenSystem] = 1;
    const int32_t signals = 1 << 20;
    std::memcpy(memory.data() + Pad::FlagSlave, &signals, 4);
    RpcSlaveBroker::attachMemoryForTesting(memory.data(), memory.size());

    guarded([] {
        Wire selector(RecordSize::Selector);
        loadRecord(selector);
        initFilterRecord(selector);
        for (RectKind kind : {RPC_InRect, RPC_OutRect, RPC_MaskRect}) {
            const LRect r = currentRect(kind);
            const int lo = kind == RPC_InRect ? filterRecord->inLoPlane : kind == RPC_OutRect ? filterRecord->outLoPlane : 0;
            const int hi = kind == RPC_InRect ? filterRecord->inHiPlane : kind == RPC_OutRect ? filterRecord->outHiPlane : 0;
            const LRect wide = checkLoadRectData(r, lo, hi);
            if (!wide.contains(r) && !(wide == r))
                __builtin_trap();
            rectBufferSize(wide, lo, hi, bytesPerChannel(filterRecord->imageMode));
        }
        Wire reply(RecordSize::SelectorReturn);
        collectFilterRecordChanges(reply);
    });
    for (uint32_t recordSize : {RecordSize::Init, RecordSize::About, RecordSize::Automation, 8u, 16u, 24u, 40u, 48u, 296u}) {
        guarded([recordSize] {
            Wire record(recordSize);
            loadRecord(record);
        });
    }
    guarded([] {
        uint64_t wanted = 0;
        std::memcpy(&wanted, payload(), std::min<size_t>(8, payload_capacity()));
        uint64_t got = 0;
        receive_data_stream(wanted, [&got](const uint8_t* block, size_t n) {
            volatile uint8_t sink = n ? block[n - 1] : 0;
            (void)sink;
            got += n;
        });
    });
    RpcSlaveBroker::doneBroker();
    return 0;
}
