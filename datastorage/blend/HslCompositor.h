// The HSL compositor: the hue, saturation, colour and luminosity modes
// composited from a blend value per element that the layer combiner has
// computed beforehand into a float plane. It is the combiner frame's
// five-input form: operands r, x1, a1, x2, a2 and the blend value x3
// (apply with applyDataProcessing6); B = x3 in the frame's rule, so both
// layers opaque give the blend value, a transparent source the backdrop
// and a transparent backdrop the source. No row kernels.
#pragma once

#include "datastorage/blend/CombinerFn.h"

namespace Zelto {
namespace DataStorage {

template <int R = kFamilyCode, int X1 = kFamilyCode, int A1 = kFamilyCode, int X2 = kFamilyCode,
          int A2 = kFamilyCode, int X3 = kFamilyCode>
class DataProcessingHSL;

// The factory: fatal "Assert a1 channelType same as x1 channelType" when
// a1 and x1 differ, then fatal "Assert x3 channelType same as x1
// channelType" for a blend value other than float; null with the
// "unsupported parameters type" critical message naming R, X1 and X2 for
// other codes.
ZELTO_DATA_PROCESSING_FAMILY(DataProcessingHSL, int32_t r, int32_t x1, int32_t a1, int32_t x2, int32_t a2,
                             int32_t x3);

template <int R, int X1, int A1, int X2, int A2, int X3>
class DataProcessingHSL : public DataProcessing_combiner_fn<internalFuncHSL, Simd::VoidFn, R, X1, A1, X2, A2, X3>
{
};

#define ZELTO_HSL_MEMBERS_OF(R)                                                                    \
    template BaseDataProcessing* Blend::newCombinerFor<DataProcessingHSL, R, kTypeF32>(int32_t, int32_t, int32_t);
extern ZELTO_HSL_MEMBERS_OF(-1) extern ZELTO_HSL_MEMBERS_OF(-2) extern ZELTO_HSL_MEMBERS_OF(-3)

} // namespace DataStorage
} // namespace Zelto
