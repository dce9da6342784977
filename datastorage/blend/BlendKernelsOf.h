// The body of the kernel sources BlendKernels<result><group>.cpp: the row
// kernels of every family with kernels in the group of the family table
// ZELTO_BLEND_KERNEL_FAMILIES, for the result type ZELTO_BLEND_KERNEL_RESULT,
// both of which the source defines before it includes this file. Only the region between
// ZELTO_SSSE3_BEGIN and ZELTO_SSSE3_END is compiled for SSSE3; callers reach it after cpuSimdLevel().
#if !defined(ZELTO_BLEND_KERNEL_RESULT) || !defined(ZELTO_BLEND_KERNEL_FAMILIES)
#error "define the result type of the kernels and their group of families first"
#endif

#include "datastorage/blend/BlendFamilies.h"
#include "datastorage/blend/BlendRows.h"
#include "datastorage/SimdTarget.h"

#define ZELTO_BLEND_KERNEL(Rule, R, X1, X2, A2)                                                    \
    template void combinerRowsSimd<Rule, R, X1, X2, A2>(const BlockSize*, int32_t, uint8_t, void*, const void*, \
                                                        const void*, const void*, const void*, float);
#define ZELTO_BLEND_KERNELS_Kernels(Name, R) ZELTO_BLEND_TRIPLES(ZELTO_BLEND_KERNEL, internalFunc##Name, R)
#define ZELTO_BLEND_KERNELS_NoKernels(Name, R)
#define ZELTO_BLEND_KERNELS_FOR(name, Name, kernels) ZELTO_BLEND_KERNELS_##kernels(Name, ZELTO_BLEND_KERNEL_RESULT)

#if defined(__x86_64__) || defined(__i386__)
#include "datastorage/SimdLevel.h"
#include "datastorage/blend/BlendLaneValues.h"
// The lane vocabulary first, then the 16-lane form of the all-8-bit
// member, which the SSSE3 kernels hand their rows to on a processor that
// has it.
ZELTO_SSSE3_BEGIN
#include "datastorage/ops/SimdLanes.h"
ZELTO_SSSE3_END
#if defined(ZELTO_AVX512_BEGIN)
ZELTO_AVX512_BEGIN
#include "datastorage/blend/BlendWideLanes.h"
ZELTO_AVX512_END
#endif
ZELTO_SSSE3_BEGIN
#include "datastorage/blend/BlendLanes.h"

namespace Zelto {
namespace DataStorage {
namespace Blend {

ZELTO_BLEND_KERNEL_FAMILIES(ZELTO_BLEND_KERNELS_FOR)

} // namespace Blend
} // namespace DataStorage
} // namespace Zelto

ZELTO_SSSE3_END
#else // no vector kernels on this processor: the scalar loops stand in.

namespace Zelto {
namespace DataStorage {
namespace Blend {

template <class Rule, int R, int X1, int X2, int A2>
void combinerRowsSimd(const BlockSize* s, int32_t, uint8_t complement, void* r, const void* x1, const void* a1,
                      const void* x2, const void* a2, float opacity)
{
    combinerRows<Rule, R, X1, X2, A2>(*s, complement != 0, opacity, static_cast<ElemT<R>*>(r),
                                      static_cast<const ElemT<X1>*>(x1), static_cast<const ElemT<X1>*>(a1),
                                      static_cast<const ElemT<X2>*>(x2), static_cast<const ElemT<A2>*>(a2));
}

ZELTO_BLEND_KERNEL_FAMILIES(ZELTO_BLEND_KERNELS_FOR)

} // namespace Blend
} // namespace DataStorage
} // namespace Zelto
#endif
