// Interpolation kernels of every type combination (see InterpRows.h). Only
// this source is compiled for SSSE3; callers reach it after cpuSimdLevel().
#include "datastorage/SimdTarget.h"
#include "datastorage/interp/InterpKernelList.h"
#include "datastorage/interp/InterpRows.h"

#if defined(__x86_64__) || defined(__i386__)
ZELTO_SSSE3_BEGIN
#include "datastorage/interp/InterpSimd.h"

namespace Zelto {
namespace DataStorage {
namespace Interp {

ZELTO_INTERP_TRIPLES(ZELTO_INTERP_INSTANTIATE, -1)
ZELTO_INTERP_TRIPLES(ZELTO_INTERP_INSTANTIATE, -2)
ZELTO_INTERP_TRIPLES(ZELTO_INTERP_INSTANTIATE, -3)

} // namespace Interp
} // namespace DataStorage
} // namespace Zelto

ZELTO_SSSE3_END
#endif
