// Eight pixels at a time of the 8-bit nearest and bilinear rows, with the
// taps fetched by AVX2 gathers: the same operations in the same order as the
// plain rules (see RasterRowKernelsSse.cpp). Reached only through kernels()
// on a processor that reports AVX2 besides the vector level.
#include "document/layers/RasterRowKernels.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace Zelto {
namespace Document {
namespace RasterRows {

namespace {

constexpr int kGroup = 8;

inline __m256i within(__m256i v, int lo, int hi)
{
    return _mm256_and_si256(_mm256_cmpgt_epi32(v, _mm256_set1_epi32(lo - 1)),
                            _mm256_cmpgt_epi32(_mm256_set1_epi32(hi + 1), v));
}

inline int laneMask(__m256i m) { return _mm256_movemask_ps(_mm256_castsi256_ps(m)); }

// The low bytes of eight 32-bit lanes (each at most 255 after the packs'
// saturation) into eight consecutive bytes.
inline void storeLowBytes(std::uint8_t* out, __m256i v)
{
    const __m256i words = _mm256_packs_epi32(v, v);
    const __m256i bytes = _mm256_packus_epi16(words, words);
    const std::uint32_t lo = std::uint32_t(_mm_cvtsi128_si32(_mm256_castsi256_si128(bytes)));
    const std::uint32_t hi = std::uint32_t(_mm_cvtsi128_si32(_mm256_extracti128_si256(bytes, 1)));
    const std::uint64_t both = std::uint64_t(lo) | (std::uint64_t(hi) << 32);
    std::memcpy(out, &both, 8);
}

// See nearestIndex of the four-lane form.
inline __m256i nearestIndex(const double* p, int& inReach)
{
    const __m256d a = _mm256_loadu_pd(p), b = _mm256_loadu_pd(p + 4);
    const __m256d reach = _mm256_set1_pd(1e9), low = _mm256_set1_pd(-1e9);
    const __m256d sign = _mm256_set1_pd(-0.0), half = _mm256_set1_pd(0.5);
    const __m256d okA = _mm256_and_pd(_mm256_cmp_pd(a, low, _CMP_GT_OQ), _mm256_cmp_pd(a, reach, _CMP_LT_OQ));
    const __m256d okB = _mm256_and_pd(_mm256_cmp_pd(b, low, _CMP_GT_OQ), _mm256_cmp_pd(b, reach, _CMP_LT_OQ));
    inReach = _mm256_movemask_pd(okA) | (_mm256_movemask_pd(okB) << 4);
    const __m128i ia = _mm256_cvttpd_epi32(_mm256_add_pd(a, _mm256_or_pd(_mm256_and_pd(a, sign), half)));
    const __m128i ib = _mm256_cvttpd_epi32(_mm256_add_pd(b, _mm256_or_pd(_mm256_and_pd(b, sign), half)));
    return _mm256_set_m128i(ib, ia);
}

// Eight packed elements (channel bytes side by side) regrouped channel by
// channel and stored: eight bytes per channel.
inline void storeByChannel(const Row8& row, int k, __m256i packed)
{
    const __m256i grouped = _mm256_shuffle_epi8(
        packed, _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9, 13, 2, 6,
                                 10, 14, 3, 7, 11, 15));
    // Channel c's four bytes of each half side by side: quadword c.
    const __m256i joined = _mm256_permutevar8x32_epi32(grouped, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    alignas(32) std::uint64_t lanes[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), joined);
    for (int c = 0; c < row.channels; ++c)
        std::memcpy(row.destination[c] + k, &lanes[c], 8);
}

bool fitsOffsets(const Row8& row) { return std::int64_t(row.width) * row.height < (std::int64_t(1) << 31); }

std::uint64_t nearestRow(const Row8& row)
{
    if (!fitsOffsets(row))
        return pixelsFrom(0, row.count);
    const int channels = row.channels;
    const __m256i width = _mm256_set1_epi32(row.width), lowByte = _mm256_set1_epi32(0xFF);
    alignas(32) std::int32_t at[kGroup];
    int k = 0;
    for (; k + kGroup <= row.count; k += kGroup) {
        int reachX, reachY;
        const __m256i fi = _mm256_sub_epi32(nearestIndex(row.sx + k, reachX), _mm256_set1_epi32(row.left));
        const __m256i fj = _mm256_sub_epi32(nearestIndex(row.sy + k, reachY), _mm256_set1_epi32(row.top));
        const int valid =
            laneMask(_mm256_and_si256(within(fi, 0, row.width - 1), within(fj, 0, row.height - 1))) & reachX & reachY;
        if (!valid)
            continue;
        const __m256i o = _mm256_add_epi32(_mm256_mullo_epi32(fj, width), fi);
        if (valid == 0xFF && row.packed) {
            storeByChannel(row, k, _mm256_i32gather_epi32(reinterpret_cast<const int*>(row.packed), o, 4));
            continue;
        }
        if (valid == 0xFF) {
            for (int c = 0; c < channels; ++c) {
                const __m256i g = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row.source[c]), o, 1);
                storeLowBytes(row.destination[c] + k, _mm256_and_si256(g, lowByte));
            }
            continue;
        }
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), o);
        for (int l = 0; l < kGroup; ++l)
            if (valid & (1 << l))
                for (int c = 0; c < channels; ++c)
                    row.destination[c][k + l] = row.source[c][at[l]];
    }
    return pixelsFrom(k, row.count);
}

inline __m256 cellPosition(const double* p, int offset, int factor)
{
    __m256d a = _mm256_sub_pd(_mm256_loadu_pd(p), _mm256_set1_pd(double(offset)));
    __m256d b = _mm256_sub_pd(_mm256_loadu_pd(p + 4), _mm256_set1_pd(double(offset)));
    if (factor != 1) {
        a = _mm256_div_pd(a, _mm256_set1_pd(double(factor)));
        b = _mm256_div_pd(b, _mm256_set1_pd(double(factor)));
    }
    return _mm256_set_m128(_mm256_cvtpd_ps(b), _mm256_cvtpd_ps(a));
}

// A packed element and its right neighbour, channels widened to 32-bit
// lanes: the left one's low, the right one's high. (Helpers are functions,
// not lambdas: a lambda does not take the target of its enclosing function.)
inline __m256i taps(const std::uint32_t* p)
{
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

// Eight pixels of the bilinear rule on packed elements, pixels l and l + 4
// side by side: each tap's channels of both in one vector, the products and
// the sum in the plain rule's order per channel.
void packedBilinear(const Row8& row, int k, __m256i o, __m256 fx, __m256 fy, __m256 gx, __m256 gy)
{
    alignas(32) std::int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), o);
    const __m256 half = _mm256_set1_ps(0.5f);
    __m256i r[4];
    for (int l = 0; l < 4; ++l) {
        // Lanes 0-3 pixel l, lanes 4-7 pixel l + 4.
        const __m256i pick = _mm256_setr_epi32(l, l, l, l, l + 4, l + 4, l + 4, l + 4);
        const __m256 wgx = _mm256_permutevar8x32_ps(gx, pick), wfx = _mm256_permutevar8x32_ps(fx, pick);
        const __m256 wgy = _mm256_permutevar8x32_ps(gy, pick), wfy = _mm256_permutevar8x32_ps(fy, pick);
        // Each load: left tap's channels low, right tap's high.
        const std::uint32_t* p = row.packed + at[l];
        const std::uint32_t* q = row.packed + at[l + 4];
        const __m256i t0 = taps(p), t1 = taps(q);
        const __m256i b0 = taps(p + row.width), b1 = taps(q + row.width);
        const __m256 s00 = _mm256_cvtepi32_ps(_mm256_permute2x128_si256(t0, t1, 0x20));
        const __m256 s01 = _mm256_cvtepi32_ps(_mm256_permute2x128_si256(t0, t1, 0x31));
        const __m256 s10 = _mm256_cvtepi32_ps(_mm256_permute2x128_si256(b0, b1, 0x20));
        const __m256 s11 = _mm256_cvtepi32_ps(_mm256_permute2x128_si256(b0, b1, 0x31));
        __m256 v = _mm256_setzero_ps();
        v = _mm256_add_ps(v, _mm256_mul_ps(_mm256_mul_ps(s00, wgx), wgy));
        v = _mm256_add_ps(v, _mm256_mul_ps(_mm256_mul_ps(s01, wfx), wgy));
        v = _mm256_add_ps(v, _mm256_mul_ps(_mm256_mul_ps(s10, wgx), wfy));
        v = _mm256_add_ps(v, _mm256_mul_ps(_mm256_mul_ps(s11, wfx), wfy));
        r[l] = _mm256_cvttps_epi32(_mm256_add_ps(v, half));
    }
    // Halves: pixels 0-3 and 4-7, each pixel's channels side by side.
    storeByChannel(row, k, _mm256_packus_epi16(_mm256_packs_epi32(r[0], r[1]), _mm256_packs_epi32(r[2], r[3])));
}

std::uint64_t bilinearRow(const Row8& row)
{
    if (!fitsOffsets(row))
        return pixelsFrom(0, row.count);
    const int channels = row.channels;
    const __m256 lowest = _mm256_set1_ps(-2.f);
    const __m256 limitX = _mm256_set1_ps(float(row.width) + 1.f), limitY = _mm256_set1_ps(float(row.height) + 1.f);
    const __m256 one = _mm256_set1_ps(1.f), half = _mm256_set1_ps(0.5f);
    const __m256i width = _mm256_set1_epi32(row.width), lowByte = _mm256_set1_epi32(0xFF);
    std::uint64_t pending = 0;
    int k = 0;
    for (; k + kGroup <= row.count; k += kGroup) {
        const __m256 tX = cellPosition(row.sx + k, row.left, row.kx);
        const __m256 tY = cellPosition(row.sy + k, row.top, row.ky);
        const __m256 inside =
            _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(tX, lowest, _CMP_GT_OQ), _mm256_cmp_ps(tX, limitX, _CMP_LT_OQ)),
                          _mm256_and_ps(_mm256_cmp_ps(tY, lowest, _CMP_GT_OQ), _mm256_cmp_ps(tY, limitY, _CMP_LT_OQ)));
        const __m256i i = _mm256_cvttps_epi32(tX), j = _mm256_cvttps_epi32(tY);
        const __m256i whole = _mm256_and_si256(within(i, 0, row.width - 2), within(j, 0, row.height - 2));
        if (_mm256_movemask_ps(_mm256_and_ps(inside, _mm256_castsi256_ps(whole))) != 0xFF) {
            pending |= std::uint64_t(0xFF) << k;
            continue;
        }
        const __m256 fx = _mm256_sub_ps(tX, _mm256_cvtepi32_ps(i)), fy = _mm256_sub_ps(tY, _mm256_cvtepi32_ps(j));
        const __m256 gx = _mm256_sub_ps(one, fx), gy = _mm256_sub_ps(one, fy);
        const __m256i o = _mm256_add_epi32(_mm256_mullo_epi32(j, width), i);
        if (row.packed) {
            packedBilinear(row, k, o, fx, fy, gx, gy);
            continue;
        }
        for (int c = 0; c < channels; ++c) {
            const std::uint8_t* s = row.source[c];
            const __m256i p0 = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s), o, 1);
            const __m256i p1 = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s + row.width), o, 1);
            const __m256 s00 = _mm256_cvtepi32_ps(_mm256_and_si256(p0, lowByte));
            const __m256 s01 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p0, 8), lowByte));
            const __m256 s10 = _mm256_cvtepi32_ps(_mm256_and_si256(p1, lowByte));
            const __m256 s11 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p1, 8), lowByte));
            __m256 v = _mm256_setzero_ps();
            v = _mm256_add_ps(v, _mm256_mul_ps(_mm256_mul_ps(s00, gx), gy));
            v = _mm256_add_ps(v, _mm256_mul_ps(_mm256_mul_ps(s01, fx), gy));
            v = _mm256_add_ps(v, _mm256_mul_ps(_mm256_mul_ps(s10, gx), fy));
            v = _mm256_add_ps(v, _mm256_mul_ps(_mm256_mul_ps(s11, fx), fy));
            storeLowBytes(row.destination[c] + k, _mm256_cvttps_epi32(_mm256_add_ps(v, half)));
        }
    }
    return pending | pixelsFrom(k, row.count);
}

} // namespace

const Kernels& avx2Kernels()
{
    static const Kernels k{&nearestRow, &bilinearRow, &packChannels};
    return k;
}

} // namespace RasterRows
} // namespace Document
} // namespace Zelto

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
