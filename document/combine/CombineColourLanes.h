#pragma once
// Four pixels at a time of the luma/chroma blend colours of ColourRules
// (hue, saturation, colour, luminosity on RGB values) and of darker and
// lighter colour, giving exactly the
// one-pixel results. Planes of four floats: b, s and out each hold R[4],
// G[4], B[4]. Call only after cpuSimdLevel() reports the vector instruction
// sets.

namespace Zelto {
namespace Document {
namespace ColourLanes {

enum class LaneModel { RGB, CMYK, Lab };

void hueSaturation4(bool hue, const float* b, const float* s, float* out);
void colorLuminosity4(bool color, const float* b, const float* s, float* out);
// Darker (or lighter) colour on three channels (RGB, Lab) or four (CMYK,
// ink values as stored).
void darkerLighter4(bool darker, LaneModel model, const float* b, const float* s, float* out);

} // namespace ColourLanes
} // namespace Document
} // namespace Zelto
