#pragma once
// Large zeroed work buffers made a chunk at a time, with a progress step
// and a look at the cancel flag after each chunk: the first touch of fresh
// memory costs a page fault per page, tens of milliseconds for a buffer of
// a large picture.

#include "datastorage/ProgressData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelto::Document::Filters {

constexpr std::size_t kZeroChunk = std::size_t(1) << 20;

// Progress steps zeroInSteps takes for n elements (at most).
inline std::int32_t zeroSteps(std::size_t n) { return std::int32_t((n + kZeroChunk - 1) / kZeroChunk); }

// v gets the size n with the contents resize(n) gives it, new elements
// made a chunk per step; false when cancelled, v then shorter.
template <class T>
bool growInSteps(std::vector<T>& v, std::size_t n, DataStorage::ProgressData* progress)
{
    if (v.size() >= n) {
        v.resize(n);
        return true;
    }
    v.reserve(n);
    while (v.size() < n) {
        if (progress && progress->isCanceled())
            return false;
        v.resize(std::min(n, v.size() + kZeroChunk), T(0));
        if (progress)
            progress->step();
    }
    return true;
}

// v becomes n zeros (its memory is kept when large enough); false when
// cancelled, v then holding fewer.
template <class T>
bool zeroInSteps(std::vector<T>& v, std::size_t n, DataStorage::ProgressData* progress)
{
    v.clear();
    return growInSteps(v, n, progress);
}

} // namespace Zelto::Document::Filters
