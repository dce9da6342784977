// The body of the kernel sources BlendKernelsU8.cpp, BlendKernelsU16.cpp and
// BlendKernelsF32.cpp: the row kernels of every family of the table with
// kernels, for the result type ZELTO_BLEND_KERNEL_RESULT that the source
// defines before it includes this file. Only the region between the target
// pragmas is compiled for SSSE3; callers reach it after cpuSimdLevel().
#ifndef ZELTO_BLEND_KERNEL_RESULT
#error "define the result type of the kernels first"
#endif

#include "datastorage/blend/BlendFamilies.h"
#include "datastorage/blend/BlendRows.h"

#define ZELTO_BLEND_KERNEL(Rule, R, X1, X2, A2)                                                    \
    template void combinerRowsSimd<Rule, R, X1, X2, A2>(const BlockSize*, int32_t, uint8_t, void*, const void*, \
                                                        const void*, const void*, const void*, float);
#define ZELTO_BLEND_KERNELS_Kernels(Name, R) ZELTO_BLEND_TRIPLES(ZELTO_BLEND_KERNEL, internalFunc##Name, R)
#define ZELTO_BLEND_KERNELS_NoKernels(Name, R)
#define ZELTO_BLEND_KERNELS_FOR(name, Name, kernels) ZELTO_BLEND_KERNELS_##kernels(Name, ZELTO_BLEND_KERNEL_RESULT)

#if defined(__x86_64__) || defined(__i386__)
#include "datastorage/blend/BlendLaneValues.h"
#pragma GCC push_options
#pragma GCC target("sse2,ssse3")
#include "datastorage/blend/BlendLanes.h"

namespace Zelto {
namespace DataStorage {
namespace Blend {

ZELTO_BLEND_FAMILIES(ZELTO_BLEND_KERNELS_FOR)

} // namespace Blend
} // namespace DataStorage
} // namespace Zelto

#pragma GCC pop_options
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

ZELTO_BLEND_FAMILIES(ZELTO_BLEND_KERNELS_FOR)

} // namespace Blend
} // namespace DataStorage
} // namespace Zelto
#endif
