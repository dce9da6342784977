#pragma once
// The display row converters of the texture grid: image rows in grey, RGB,
// CMYK or Lab (8-bit, 16-bit or float, with or without one extra channel)
// through a colour transform into 8-bit BGR or BGRA texels.

#include "cmm/Processing.h"
#include "cmm/XForm.h"

#include <cstdint>
#include <functional>

namespace Zelto {
namespace GPU {

namespace DisplayCode {
constexpr uint32_t BGR8 = 0x60419;
constexpr uint32_t BGRA8 = 0x60C99;
}  // namespace DisplayCode

// The per-pixel entry of a transform: 16-bit input words to output words.
using PixelEval = std::function<void(const uint16_t* in, uint16_t* out)>;

// The 25 source codes that have a display converter, in table order.
extern const uint32_t kDisplaySourceCodes[25];

// The target code of a source code's converter (BGR8 or BGRA8), 0 when there
// is none.
uint32_t DisplayTargetFor(uint32_t sourceCode);

// Runs the converter of sourceCode over count pixels with the given entry
// instead of a transform's; false when no converter exists for the code.
bool ConvertDisplayRow(uint32_t sourceCode, const void* source, void* destination, int count,
                       const PixelEval& eval);

// The source code of the member a transform's source code selects: grey,
// RGB, CMYK or Lab by sample size, with or without an extra channel; an 8-bit
// RGB source with an extra channel in reversed order reads as BGRA. 0 for
// other colour spaces.
uint32_t DisplayMemberFor(uint32_t transformSourceCode);

// The converter for a transform's source code (the object holds a reference
// to the transform), or null when there is none.
CMM::cProcessing::ptr_t CreateDisplayProcessing(const RefPtr<CMM::cXForm>& xform);

}  // namespace GPU
}  // namespace Zelto
