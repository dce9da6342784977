#pragma once
// Small pieces the effects' renders share: the cancel check, rounding as
// the effects round, the channel set of a whole composition and the taps
// of the recursive Gaussian.

#include "datastorage/ProgressData.h"

#include <cmath>
#include <cstdint>

namespace Zelto::Document::Filters {

// Channel ids 1 to 30: every colour channel and the alpha.
constexpr std::uint32_t kAllColourAndAlpha = 0x7FFFFFFEu;

inline bool canceled(const DataStorage::ProgressData* progress) { return progress && progress->isCanceled(); }

// Halves away from zero.
inline int roundAway(double v) { return int(v < 0 ? v - 0.5 : v + 0.5); }

// The feedback taps of the third-order recursive Gaussian of deviation
// sigma, in single precision; each caller forms its own gain from them.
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

} // namespace Zelto::Document::Filters
