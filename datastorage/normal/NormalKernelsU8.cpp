// Normal-blend kernels with u8 results (see NormalRows.h). Only this
// source's kernels are compiled for SSSE3; callers reach them after
// cpuSimdLevel().
#include "datastorage/SimdTarget.h"
#include "datastorage/normal/NormalKernelList.h"
#include "datastorage/normal/NormalRows.h"

#if ZELTO_NORMAL_KERNELS
ZELTO_SSSE3_BEGIN
#include "datastorage/normal/NormalSimd.h"

namespace Zelto {
namespace DataStorage {
namespace Normal {

ZELTO_NORMAL_TRIPLES(ZELTO_NORMAL_INSTANTIATE, -1)

} // namespace Normal
} // namespace DataStorage
} // namespace Zelto

ZELTO_SSSE3_END
#endif
