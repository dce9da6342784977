#pragma once
// Work items handed out one at a time to the threads of the pool: a thread
// that is ahead (or not slowed by another process) takes the next item,
// where parallelFor's fixed chunks would leave the others waiting for the
// slowest. Only for items whose results do not depend on who runs them.

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace Zelto::Document::Filters {

// Runs worker(take) once on each of up to `threads` threads of the pool
// (0: all), the caller's among them; take(i) gives the next item of
// [begin, end) and false when none is left. Each worker keeps its own state
// (accessors, caches) across the items it takes.
template <class Worker>
void iceInTurns(std::uint32_t begin, std::uint32_t end, unsigned threads, Worker&& worker)
{
    if (end <= begin)
        return;
    const std::uint32_t workers = std::min<std::uint32_t>(JobsPool::capFor(threads, JobsPool::maxThreads), end - begin);
    std::atomic<std::uint32_t> next{begin};
    auto take = [&](std::uint32_t& i) {
        // Past the end the counter is not raised again: it cannot wrap.
        if (next.load(std::memory_order_relaxed) >= end)
            return false;
        i = next.fetch_add(1, std::memory_order_relaxed);
        return i < end;
    };
    JobsPool::parallelFor(
        0, workers,
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t w = first; w < last; ++w)
                worker(take);
        },
        1, workers);
}

} // namespace Zelto::Document::Filters
