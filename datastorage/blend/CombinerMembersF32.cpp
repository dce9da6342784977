// The blend families' members with float results: their classifiers, scalar loops and
// virtual tables (the row kernels are in BlendKernelsF32.cpp).
#include "datastorage/blend/CombinerFn.h"

namespace Zelto {
namespace DataStorage {

#define ZELTO_BLEND_MEMBERS(name, Name, kernels) ZELTO_BLEND_MEMBERS_OF(name, Name, kernels, -3)
ZELTO_BLEND_FAMILIES(ZELTO_BLEND_MEMBERS)

} // namespace DataStorage
} // namespace Zelto
