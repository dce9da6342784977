// The members with u16 results of the families in group B of the family
// table: their classifiers, scalar loops and virtual tables (the row
// kernels are in BlendKernelsU16B.cpp).
#include "datastorage/blend/CombinerFn.h"

namespace Zelto {
namespace DataStorage {

#define ZELTO_BLEND_MEMBERS(name, Name, kernels) ZELTO_BLEND_MEMBERS_OF(name, Name, kernels, -2)
ZELTO_BLEND_FAMILIES_B(ZELTO_BLEND_MEMBERS)

} // namespace DataStorage
} // namespace Zelto
