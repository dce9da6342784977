#pragma once
// Float results stored into integer elements: rounded half away from zero and
// kept inside the type (NaN and negatives give 0).

#include <limits>
#include <type_traits>

namespace Zelto {
namespace DataStorage {

template <class T>
inline T roundToInteger(float v)
{
    static_assert(std::is_integral<T>::value, "integer element types only");
    const float r = v < 0.0f ? v - 0.5f : v + 0.5f;
    constexpr float top = float(std::numeric_limits<T>::max());
    if (!(r > 0.0f))
        return T(0);
    if (r >= top)
        return std::numeric_limits<T>::max();
    return T(r);
}

// Limited to 0..1; NaN stays.
inline float clampUnitFloat(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

} // namespace DataStorage
} // namespace Zelto
