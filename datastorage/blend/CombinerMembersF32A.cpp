// The members with float results of the families in group A of the family
// table: their classifiers, scalar loops and virtual tables (the row
// kernels are in BlendKernelsF32A.cpp).
#include "datastorage/blend/CombinerFn.h"

namespace Zelto {
namespace DataStorage {

#define ZELTO_BLEND_MEMBERS(name, Name, kernels) ZELTO_BLEND_MEMBERS_OF(name, Name, kernels, -3)
ZELTO_BLEND_FAMILIES_A(ZELTO_BLEND_MEMBERS)

} // namespace DataStorage
} // namespace Zelto
