// The inputs of the tile that the apply engine computes after the current
// one, for the kernel of the current tile to fetch as it goes.
//
// Every tile is a block of its own, where the hardware prefetcher starts
// cold. Fetching the next tile's inputs in one burst before a kernel runs
// fills the processor's miss queue and stalls it; a kernel that walks a
// whole tile instead fetches one share of the next tile per line of its own
// result, so the fetches are spread evenly over the time it computes.
#pragma once

#include <cstdint>

namespace Zelto {
namespace DataStorage {

struct TileFetch
{
    static constexpr int kMaxInputs = 6;
    const char* base[kMaxInputs];
    int32_t lines[kMaxInputs]; // 64-byte lines of each input tile
    int count;                 // inputs to fetch; 0 when there is no plan
    // The next tile's result, fetched a line per result line, so that the
    // kernel's stores find their lines at hand instead of waiting for each
    // (null: not fetched).
    const char* result;
    int32_t resultLines;       // lines of the result tile (a power of two)
    int32_t resultShift;       // log2(resultLines)
    bool currentFetched;       // the previous kernel fetched the current tile
    bool taken;                // a kernel took the plan up
};

// Set by the engine around a whole-tile kernel call on its own thread.
extern __thread TileFetch tTileFetch;

// A kernel's view of the plan: active only when the kernel walks a whole
// result tile of the size the plan was made for and the plan names a next
// tile or says that the current one was fetched.
class TileFetchCursor
{
public:
    explicit TileFetchCursor(int64_t resultBytes) noexcept
        : m_plan(int64_t(tTileFetch.resultLines) * 64 == resultBytes &&
                         (tTileFetch.count > 0 || tTileFetch.currentFetched)
                     ? &tTileFetch
                     : nullptr)
    {
        if (m_plan)
            m_plan->taken = true;
    }
    // Whether the kernel still has to fetch its own inputs ahead of itself.
    bool fetchOwn() const noexcept { return m_plan == nullptr || !m_plan->currentFetched; }
    // For the group of 16 result elements of ElemBytes each that starts at
    // element x of the run: the shares of the result lines it begins.
    template <int ElemBytes> void atGroup(int32_t x) const noexcept
    {
        constexpr int32_t groupBytes = 16 * ElemBytes;
        const int32_t at = x * ElemBytes;
        if (m_plan == nullptr || at % 64 >= groupBytes)
            return;
        for (int32_t line = at / 64; line < (at + groupBytes + 63) / 64; ++line)
            atLine(line);
    }

private:
    // The share of the next tile that goes with result line `line`.
    void atLine(int32_t line) const noexcept
    {
        const TileFetch& p = *m_plan;
        for (int j = 0; j < p.count; ++j)
        {
            const int32_t first = (line * p.lines[j]) >> p.resultShift;
            const int32_t end = ((line + 1) * p.lines[j]) >> p.resultShift;
            for (int32_t l = first; l < end; ++l)
                __builtin_prefetch(p.base[j] + int64_t(l) * 64);
        }
        if (p.result)
            __builtin_prefetch(p.result + int64_t(line) * 64, 1);
    }

    TileFetch* m_plan;
};

} // namespace DataStorage
} // namespace Zelto
