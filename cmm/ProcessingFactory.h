#pragma once
// Chooses the row converter for a transform: a compile-time converter for the
// common pairs of formats, the run-time converter for every other pair.

#include "cmm/Processing.h"
#include "cmm/XForm.h"

namespace Zelto {
namespace DataStorage {

// Null when the transform has no per-pixel entry or a code asks for a layout
// the converters do not know.
CMM::cProcessing::ptr_t createCmmProcessing(const CMM::cXForm::ptr_t& xf);

}  // namespace DataStorage
}  // namespace Zelto
