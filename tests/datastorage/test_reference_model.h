// Reference models shared by the operator tests: how a float on an integer
// scale becomes a stored integer on each path, written from the rule (round
// half up or to nearest with ties to even, then saturate to 0..full, NaN to
// 0) rather than from the kernels' instructions.
#pragma once

#include <cmath>
#include <cstdint>

namespace RefModel {

// The scalar loops add 0.5 in single precision and truncate; the vector
// kernels round to nearest with ties to even.
enum class Rounding { HalfUp, NearestEven };

// A value already multiplied by full (in single precision) as the stored
// integer of a type whose maximum is full.
inline uint32_t toInteger(float scaledValue, uint32_t full, Rounding rounding)
{
    double n;
    if (rounding == Rounding::HalfUp)
    {
        const float t = scaledValue + 0.5f;
        n = std::trunc(static_cast<double>(t));
    }
    else
        n = std::nearbyint(static_cast<double>(scaledValue));
    if (std::isnan(n) || n <= 0.0)
        return 0;
    return n >= full ? full : static_cast<uint32_t>(n);
}

} // namespace RefModel
