#pragma once
// The 8 x 8 float transpose of the AVX2 kernels that turn columns into rows
// (the blur's transposed stores, the float nearest transform's blocks of
// eight rows). Callers are AVX2 (or wider) functions, reached only after
// the processor check.

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace Zelto {
namespace DataStorage {

// out[k] takes lane k of in[0..7].
__attribute__((target("avx2"))) inline void transpose8x8(const __m256 in[8], __m256 out[8])
{
    __m256 t[8], u[8];
    for (int k = 0; k < 8; k += 2) {
        t[k] = _mm256_unpacklo_ps(in[k], in[k + 1]);
        t[k + 1] = _mm256_unpackhi_ps(in[k], in[k + 1]);
    }
    for (int k = 0; k < 8; k += 4) {
        u[k] = _mm256_shuffle_ps(t[k], t[k + 2], 0x44);
        u[k + 1] = _mm256_shuffle_ps(t[k], t[k + 2], 0xEE);
        u[k + 2] = _mm256_shuffle_ps(t[k + 1], t[k + 3], 0x44);
        u[k + 3] = _mm256_shuffle_ps(t[k + 1], t[k + 3], 0xEE);
    }
    for (int k = 0; k < 4; ++k) {
        out[k] = _mm256_permute2f128_ps(u[k], u[k + 4], 0x20);
        out[k + 4] = _mm256_permute2f128_ps(u[k], u[k + 4], 0x31);
    }
}

} // namespace DataStorage
} // namespace Zelto
#endif
