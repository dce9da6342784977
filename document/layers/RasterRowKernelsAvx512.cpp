// Sixteen pixels at a time of the 8-bit bilinear row on packed channels,
// four pixels per 16-lane vector: the same operations in the same order as
// the plain rule (see RasterRowKernelsSse.cpp). Rows without packed
// channels, and the nearest rows, take the AVX2 forms. Reached only through
// kernels() on a processor that reports AVX-512 F, BW and VL (cpuHasAvx512).
#include "document/layers/RasterRowKernels.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,avx512f,avx512bw,avx512vl")
// gcc 12 takes the undefined start register of the unmasked AVX-512
// conversions for an uninitialised variable; the 16-lane values passed
// between these functions never leave this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace Zelto {
namespace Document {
namespace RasterRows {

namespace {

constexpr int kGroup = 16;

inline __m512 cellPosition(const double* p, int offset, int factor)
{
    __m512d a = _mm512_sub_pd(_mm512_loadu_pd(p), _mm512_set1_pd(double(offset)));
    __m512d b = _mm512_sub_pd(_mm512_loadu_pd(p + 8), _mm512_set1_pd(double(offset)));
    if (factor != 1) {
        a = _mm512_div_pd(a, _mm512_set1_pd(double(factor)));
        b = _mm512_div_pd(b, _mm512_set1_pd(double(factor)));
    }
    const __m512d lo = _mm512_castps_pd(_mm512_castps256_ps512(_mm512_cvtpd_ps(a)));
    return _mm512_castpd_ps(_mm512_insertf64x4(lo, _mm256_castps_pd(_mm512_cvtpd_ps(b)), 1));
}

inline __mmask16 within(__m512i v, int lo, int hi)
{
    return _mm512_cmpgt_epi32_mask(v, _mm512_set1_epi32(lo - 1)) &
           _mm512_cmpgt_epi32_mask(_mm512_set1_epi32(hi + 1), v);
}

// Sixteen packed results (pixels in order, each pixel's channel bytes side
// by side) stored channel by channel.
inline void storeByChannel(const Row8& row, int k, __m512i packed)
{
    const __m512i grouped = _mm512_shuffle_epi8(
        packed, _mm512_broadcast_i32x4(_mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15)));
    const __m512i joined =
        _mm512_permutexvar_epi32(_mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15), grouped);
    alignas(64) std::uint8_t lanes[64];
    _mm512_store_si512(lanes, joined);
    for (int c = 0; c < row.channels; ++c)
        std::memcpy(row.destination[c] + k, lanes + 16 * c, 16);
}

// A packed element and its right neighbour, channels widened to 32-bit
// lanes (helpers are functions: a lambda does not take the target of its
// enclosing function).
inline __m256i tapPair(const std::uint32_t* p)
{
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

// [left of p, right of p, left of q, right of q] from two pairs.
inline __m512i pair(__m256i p, __m256i q) { return _mm512_inserti64x4(_mm512_castsi256_si512(p), q, 1); }

// Pixels l, l + 4, l + 8 and l + 12 side by side, each tap's channels of the
// four in one vector.
void packedBilinear(const Row8& row, int k, __m512i o, __m512 fx, __m512 fy, __m512 gx, __m512 gy)
{
    alignas(64) std::int32_t at[16];
    _mm512_store_si512(at, o);
    const __m512 half = _mm512_set1_ps(0.5f);
    __m512i r[4];
    for (int l = 0; l < 4; ++l) {
        const __m512i pick = _mm512_setr_epi32(l, l, l, l, l + 4, l + 4, l + 4, l + 4, l + 8, l + 8, l + 8, l + 8,
                                               l + 12, l + 12, l + 12, l + 12);
        const __m512 wgx = _mm512_permutexvar_ps(pick, gx), wfx = _mm512_permutexvar_ps(pick, fx);
        const __m512 wgy = _mm512_permutexvar_ps(pick, gy), wfy = _mm512_permutexvar_ps(pick, fy);
        const std::uint32_t* p = row.packed;
        const int w = row.width;
        const __m512i topA = pair(tapPair(p + at[l]), tapPair(p + at[l + 4]));
        const __m512i topB = pair(tapPair(p + at[l + 8]), tapPair(p + at[l + 12]));
        const __m512i lowA = pair(tapPair(p + at[l] + w), tapPair(p + at[l + 4] + w));
        const __m512i lowB = pair(tapPair(p + at[l + 8] + w), tapPair(p + at[l + 12] + w));
        const __m512 s00 = _mm512_cvtepi32_ps(_mm512_shuffle_i32x4(topA, topB, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m512 s01 = _mm512_cvtepi32_ps(_mm512_shuffle_i32x4(topA, topB, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m512 s10 = _mm512_cvtepi32_ps(_mm512_shuffle_i32x4(lowA, lowB, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m512 s11 = _mm512_cvtepi32_ps(_mm512_shuffle_i32x4(lowA, lowB, _MM_SHUFFLE(3, 1, 3, 1)));
        __m512 v = _mm512_setzero_ps();
        v = _mm512_add_ps(v, _mm512_mul_ps(_mm512_mul_ps(s00, wgx), wgy));
        v = _mm512_add_ps(v, _mm512_mul_ps(_mm512_mul_ps(s01, wfx), wgy));
        v = _mm512_add_ps(v, _mm512_mul_ps(_mm512_mul_ps(s10, wgx), wfy));
        v = _mm512_add_ps(v, _mm512_mul_ps(_mm512_mul_ps(s11, wfx), wfy));
        r[l] = _mm512_cvttps_epi32(_mm512_add_ps(v, half));
    }
    // Lane m: pixels 4m to 4m + 3.
    storeByChannel(row, k, _mm512_packus_epi16(_mm512_packs_epi32(r[0], r[1]), _mm512_packs_epi32(r[2], r[3])));
}

std::uint64_t bilinearRow(const Row8& row)
{
    if (!row.packed || std::int64_t(row.width) * row.height >= (std::int64_t(1) << 31))
        return avx2Kernels().bilinear(row);
    const __m512 lowest = _mm512_set1_ps(-2.f);
    const __m512 limitX = _mm512_set1_ps(float(row.width) + 1.f), limitY = _mm512_set1_ps(float(row.height) + 1.f);
    const __m512 one = _mm512_set1_ps(1.f);
    const __m512i width = _mm512_set1_epi32(row.width);
    std::uint64_t pending = 0;
    int k = 0;
    for (; k + kGroup <= row.count; k += kGroup) {
        const __m512 tX = cellPosition(row.sx + k, row.left, row.kx);
        const __m512 tY = cellPosition(row.sy + k, row.top, row.ky);
        const __mmask16 inside =
            _mm512_cmp_ps_mask(tX, lowest, _CMP_GT_OQ) & _mm512_cmp_ps_mask(tX, limitX, _CMP_LT_OQ) &
            _mm512_cmp_ps_mask(tY, lowest, _CMP_GT_OQ) & _mm512_cmp_ps_mask(tY, limitY, _CMP_LT_OQ);
        const __m512i i = _mm512_cvttps_epi32(tX), j = _mm512_cvttps_epi32(tY);
        const __mmask16 whole = within(i, 0, row.width - 2) & within(j, 0, row.height - 2);
        if (__mmask16(inside & whole) != 0xFFFF) {
            pending |= std::uint64_t(0xFFFF) << k;
            continue;
        }
        const __m512 fx = _mm512_sub_ps(tX, _mm512_cvtepi32_ps(i)), fy = _mm512_sub_ps(tY, _mm512_cvtepi32_ps(j));
        const __m512 gx = _mm512_sub_ps(one, fx), gy = _mm512_sub_ps(one, fy);
        packedBilinear(row, k, _mm512_add_epi32(_mm512_mullo_epi32(j, width), i), fx, fy, gx, gy);
    }
    // All vector registers cleared, not only their upper lanes (which the
    // compiler does on return): measured here, baseline code run after these
    // rows (box reductions, the per-pixel paths, other operations later in
    // the process) otherwise went at half speed or less.
    _mm256_zeroall();
    return pending | pixelsFrom(k, row.count);
}

} // namespace

const Kernels& avx512Kernels()
{
    static const Kernels k{avx2Kernels().nearest, &bilinearRow, &packChannels};
    return k;
}

} // namespace RasterRows
} // namespace Document
} // namespace Zelto

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC diagnostic pop
#pragma GCC pop_options
#endif

#endif
