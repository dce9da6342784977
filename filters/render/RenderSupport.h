#pragma once
// filters/render/ holds the render helpers the effects share (this file,
// float blur and layer, noise, the cubic kernel, random numbers, zero-in
// steps, operands). It includes no other room of the framework.
//
// Small pieces the effects' renders share: the storage names they work
// with, the cancel check, rounding as the effects round, the channel set of
// a whole composition, the generator's skip-ahead, work handed out in
// shares or in turns, and the recursive Gaussian.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Rect.h"
#include "kernel/JobsPool.h"

#include <atomic>
#include <cmath>
#include <cstdint>

namespace Zelto::Document::Filters {

using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;
using DataStorage::ProgressStage;
using DataStorage::Rect;

// Channel ids 1 to 30: every colour channel and the alpha.
constexpr std::uint32_t kAllColourAndAlpha = 0x7FFFFFFEu;

inline bool canceled(const DataStorage::ProgressData* progress) { return progress && progress->isCanceled(); }

// Halves away from zero.
inline int roundAway(double v) { return int(v < 0 ? v - 0.5 : v + 0.5); }

// The same for coordinates that may lie far outside any picture.
inline std::int64_t roundAwayWide(double v) { return std::int64_t(v < 0 ? v - 0.5 : v + 0.5); }

// The state of the effects' generator (x -> 214013 x + 2531011, as
// EffectRandom draws) after n more draws: the step composed n times by
// squaring, so that a worker can start its share of the draws in a few steps.
inline std::uint32_t randomStateAfter(std::uint32_t state, std::uint64_t n)
{
    std::uint32_t mul = 214013u, add = 2531011u; // one draw
    std::uint32_t allMul = 1u, allAdd = 0u;      // none yet
    for (; n != 0; n >>= 1) {
        if (n & 1u) {
            allMul *= mul;
            allAdd = allAdd * mul + add;
        }
        add = add * mul + add;
        mul *= mul;
    }
    return state * allMul + allAdd;
}

// fn(i) for every i in [0, n) in the pool's shares of at least minChunk
// indices, up to `threads` at once; each share stops at a cancel, looked at
// before every index.
template <class Fn>
void eachIndexUntilCanceled(std::uint32_t n, std::uint32_t minChunk, unsigned threads,
                            const ProgressData* progress, const Fn& fn)
{
    JobsPool::parallelFor(
        0, n,
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t i = first; i < last; ++i) {
                if (canceled(progress))
                    return;
                fn(i);
            }
        },
        minChunk, threads);
}

// one(i) for every i in [first, last) on up to `workers` pool workers, each
// taking the next index left, so that a worker held back delays the run by
// one index, not by a share; the indices after a cancel are passed over.
template <class One>
void eachInTurn(int first, int last, std::uint32_t workers, const ProgressData* progress, const One& one)
{
    std::atomic<int> next(first);
    JobsPool::parallelFor(
        0, workers,
        [&](std::uint32_t, std::uint32_t) {
            for (int i = next++; i < last && !canceled(progress); i = next++)
                one(i);
        },
        1, workers);
}

// The feedback taps of the third-order recursive Gaussian of deviation
// sigma, in single precision. The gain is formed from them as
// recursiveGauss() does or, where a render sums them otherwise, by that
// render.
struct RecursiveGaussTaps
{
    float b1, b2, b3;
};

// The taps for the filter's scale parameter q.
inline RecursiveGaussTaps recursiveGaussTapsOfQ(float q)
{
    const float q2 = q * q, q3 = q2 * q;
    const float b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    RecursiveGaussTaps t;
    t.b1 = (2.44413f * q + 2.85619f * q2 + 1.26661f * q3) / b0;
    t.b2 = -(1.4281f * q2 + 1.26661f * q3) / b0;
    t.b3 = 0.422205f * q3 / b0;
    return t;
}

inline RecursiveGaussTaps recursiveGaussTaps(float sigma)
{
    float q;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.96330f;
    else if (sigma >= 0.5f)
        q = 3.97156f - 4.14554f * std::sqrt(1.f - 0.26891f * sigma);
    else
        q = 0.229541f * sigma;
    return recursiveGaussTapsOfQ(q);
}

// The taps with the gain that makes the filter keep a constant line as it
// is, formed as 1 - (b1 + b2 + b3).
struct RecursiveGauss
{
    float B, b1, b2, b3;
};

inline RecursiveGauss recursiveGauss(const RecursiveGaussTaps& t)
{
    return {1.f - (t.b1 + t.b2 + t.b3), t.b1, t.b2, t.b3};
}

} // namespace Zelto::Document::Filters
