#pragma once
// The one way a kernel source compiles its vector code for SSE2 + SSSE3
// while the rest of the build stays at the x86-64 baseline:
//
//   #include "datastorage/SimdTarget.h"   // with the other headers
//   ...every other include...
//   ZELTO_SSSE3_BEGIN
//   #include "datastorage/ops/SimdLanes.h" // vector helpers come inside
//   ...kernels...
//   ZELTO_SSSE3_END
//
// Every function declared between the two gets the SSSE3 target (gcc through
// its target pragma, clang through an attribute pragma; each ignores the
// other's). Callers still reach these functions only after cpuSimdLevel()
// (SimdLevel.h) reports SSE2 and SSSE3. Inline functions of headers included
// before ZELTO_SSSE3_BEGIN stay baseline, so the linker can never pick an
// SSSE3 copy of a shared inline function for baseline code.

//
// ZELTO_AVX512_BEGIN and ZELTO_AVX512_END do the same for the 16-float-lane
// forms of some kernels (AVX-512 F, BW and VL), reached only after
// cpuHasAvx512(); gcc only. Code of headers included before the region
// (the blend rules, the SSSE3 lane vocabulary) is inlined into such a
// kernel through the flatten attribute: a function of the narrower target
// inlines into a wider one, never the other way. clang's flatten inlines
// only the direct callees, which would leave calls across targets, so
// clang builds take the SSSE3 forms. So do gcc builds that inline nothing
// (-O0, -fno-inline, which define __NO_INLINE__): flatten is ignored there,
// and a wide kernel would call the baseline rules with 512-bit arguments in
// registers that they read from the stack, storing garbage.

#if defined(__x86_64__) || defined(__i386__)
#if defined(__clang__)
#define ZELTO_SSSE3_BEGIN \
    _Pragma("clang attribute push(__attribute__((target(\"sse2,ssse3\"))), apply_to = function)")
#define ZELTO_SSSE3_END _Pragma("clang attribute pop")
#else
#if !defined(__NO_INLINE__)
#define ZELTO_AVX512_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx512f,avx512bw,avx512vl\")")
#define ZELTO_AVX512_END _Pragma("GCC pop_options")
#endif
#define ZELTO_SSSE3_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"sse2,ssse3\")")
#define ZELTO_SSSE3_END _Pragma("GCC pop_options")
#endif
#endif
