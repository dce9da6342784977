#pragma once
// The cubic convolution kernel (a = -0.5) that blends lattice noise
// smoothly; effects whose pixels must match bit for bit share this one
// expression.

namespace Zelto::Document::Filters {

inline float cubicConvolutionWeight(float d)
{
    if (d < 1.f)
        return 1.5f * d * d * d - 2.5f * d * d + 1.f;
    if (d < 2.f)
        return -0.5f * d * d * d + 2.5f * d * d - 4.f * d + 2.f;
    return 0.f;
}

} // namespace Zelto::Document::Filters
