#include "document/layers/RasterRowKernels.h"

#include "datastorage/SimdLevel.h"

#include <atomic>

namespace Zelto {
namespace Document {
namespace RasterRows {

namespace {
std::atomic<int> g_avx2Override{-1};
}

bool cpuHasAvx2()
{
    return DataStorage::detectedAvx2();
}

void setAvx2Override(int value) { g_avx2Override.store(value); }

const Kernels& kernels()
{
    static const Kernels none;
    if (DataStorage::cpuSimdLevel() <= 0)
        return none;
    const int o = g_avx2Override.load();
    if (o != 0 && cpuHasAvx2())
        return DataStorage::cpuHasAvx512() ? avx512Kernels() : avx2Kernels();
    return sseKernels();
}

#if !defined(__x86_64__) && !defined(__i386__)
// No vector forms elsewhere: kernels() finds the vector level off anyway.
const Kernels& sseKernels()
{
    static const Kernels none;
    return none;
}
const Kernels& avx2Kernels() { return sseKernels(); }
const Kernels& avx512Kernels() { return sseKernels(); }
#endif

} // namespace RasterRows
} // namespace Document
} // namespace Zelto
