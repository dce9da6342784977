#pragma once
// The pixel operator families the combine functions drive, reached through
// their factories only. A factory that gives no operator for the operand
// types leaves those channels unchanged.

#include "datastorage/ops/BaseDataProcessing.h"

#include <cstdint>

namespace Zelto {
namespace Document {
namespace Detail {

using OperatorPtr = DataStorage::BaseDataProcessing::ptr_t;

// (out, result, backdrop colour, backdrop alpha, source colour, source
// alpha): the five-operand separable compositors.
using CompositorFactory = OperatorPtr& (*)(OperatorPtr&, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                           std::int32_t);
// The same plus the type of a precomputed blend-value operand (the
// non-separable compositor).
using BlendValueCompositorFactory = OperatorPtr& (*)(OperatorPtr&, std::int32_t, std::int32_t, std::int32_t,
                                                     std::int32_t, std::int32_t, std::int32_t);

enum class BlendFamily {
    Normal,
    Darken,
    Multiply,
    ColorBurn,
    LinearBurn,
    Lighten,
    Screen,
    ColorDodge,
    Plus,
    PlusAb,
    Overlay,
    SoftLight,
    HardLight,
    LinearLight,
    VividLight,
    PinLight,
    HardMix,
    Difference,
    Exclusion,
    Subtract,
    Divide,
    Count
};

CompositorFactory familyFactory(BlendFamily family);
const char* familyName(BlendFamily family);
BlendValueCompositorFactory blendValueCompositorFactory();

// Sets the complement flag of an operator of the separable families; false
// when the operator has none.
bool setComplement(DataStorage::BaseDataProcessing* op, bool on);

} // namespace Detail
} // namespace Document
} // namespace Zelto
