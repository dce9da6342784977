#pragma once
// The lane types the region and raster row kernels are written over, as
// the blend rules are written over theirs: a kernel is one template over a
// lane type, and each processor form is that template instantiated in an
// entry that carries the form's target.
//
//   F32x1, F32x4, F32x8, F32x16   float lanes: plain, SSE, AVX2, AVX-512
//   U8x16, U8x32, U8x64           byte lanes in 16-bit pair sums: SSSE3,
//                                 AVX2, AVX-512 BW
//
// Every type has the same members (what a form lacks, its kernels do not
// use), static and inline, in a type of its own per target:
//
//   template <class L>
//   inline void rowKernel(...) { ...L::load, L::add... }
//   __attribute__((target("avx2"), flatten)) void rowKernelAvx2(...)
//   { rowKernel<Lanes::F32x8>(...); }
//
// flatten inlines the template and its lane operations into the entry, so
// no vector crosses a call at the baseline's calling convention (silence
// -Wpsabi around such templates). That needs gcc's inlining: the wide
// types exist where ZELTO_WIDE_LANES is defined (see SimdTarget.h), and
// callers take the SSE forms elsewhere. Callers still ask SimdLevel.h
// (cpuSimdLevel, cpuHasAvx2, cpuHasAvx512) before they take a form, so
// the tests' overrides force each width.

#include "datastorage/SimdTarget.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELTO_REGION_LANES 1
#endif

namespace Zelto {
namespace DataStorage {
namespace Lanes {
namespace {

// One float: the plain loop's lane, for kernels that keep their scalar
// rule on the same template.
struct F32x1
{
    static constexpr int kLanes = 1;
    using V = float;
    static V zero() { return 0.0f; }
    static V splat(float x) { return x; }
    static V load(const float* p) { return *p; }
    static void store(float* p, V v) { *p = v; }
    static V add(V a, V b) { return a + b; }
    static V mul(V a, V b) { return a * b; }
    static V div(V a, V b) { return a / b; }
    // a < b ? a : b and b < a ? a : b: a NaN takes b, as minps and maxps.
    static V min(V a, V b) { return a < b ? a : b; }
    static V max(V a, V b) { return b < a ? a : b; }
    // Below 0 gives 0 (-0 stays), above 1 and NaN give 1.
    static V clampUnit(V v) { return max(0.0f, min(v, 1.0f)); }
};

#if defined(ZELTO_REGION_LANES)
// The operations every vector float lane type has, from the intrinsics of
// its width (prefix P: _mm, _mm256, _mm512). The shuffles and unpacks work
// inside each 128-bit lane at every width.
#define ZELTO_FLOAT_LANE_OPS(P)                                                                                     \
    static V zero() { return P##_setzero_ps(); }                                                                   \
    static V splat(float x) { return P##_set1_ps(x); }                                                             \
    static V load(const float* p) { return P##_loadu_ps(p); }                                                      \
    static void store(float* p, V v) { P##_storeu_ps(p, v); }                                                      \
    static V add(V a, V b) { return P##_add_ps(a, b); }                                                            \
    static V mul(V a, V b) { return P##_mul_ps(a, b); }                                                            \
    static V div(V a, V b) { return P##_div_ps(a, b); }                                                            \
    static V min(V a, V b) { return P##_min_ps(a, b); }                                                            \
    static V max(V a, V b) { return P##_max_ps(a, b); }                                                            \
    static V clampUnit(V v) { return max(zero(), min(v, splat(1.0f))); }                                           \
    template <int Imm>                                                                                             \
    static V shuffle(V a, V b) { return P##_shuffle_ps(a, b, Imm); }                                               \
    static V unpackLo(V a, V b) { return P##_unpacklo_ps(a, b); }                                                  \
    static V unpackHi(V a, V b) { return P##_unpackhi_ps(a, b); }                                                  \
    static V unpackLo64(V a, V b) { return P##_castpd_ps(P##_unpacklo_pd(P##_castps_pd(a), P##_castps_pd(b))); }  \
    static V unpackHi64(V a, V b) { return P##_castpd_ps(P##_unpackhi_pd(P##_castps_pd(a), P##_castps_pd(b))); }

// Four floats (SSE2, the x86-64 baseline).
struct F32x4
{
    static constexpr int kLanes = 4;
    using V = __m128;
    ZELTO_FLOAT_LANE_OPS(_mm)
    // Keeps the compiler from hoisting loads across this point (a
    // kernel's register budget at four lanes).
    static void fence(V& v) { asm volatile("" : "+x"(v)::"memory"); }
};

// The 16-bit lane operations every byte lane type has (prefix as above):
// pairSums multiplies neighbouring unsigned bytes by signed byte weights
// and sums them in pairs.
#define ZELTO_PAIR_LANE_OPS(P)                                                                                      \
    static V splat16(std::int16_t x) { return P##_set1_epi16(x); }                                                \
    static V pairSums(V bytes, V weights) { return P##_maddubs_epi16(bytes, weights); }                            \
    static V add16(V a, V b) { return P##_add_epi16(a, b); }                                                       \
    static V mul16(V a, V b) { return P##_mullo_epi16(a, b); }                                                     \
    static V shiftRight16(V a, __m128i count) { return P##_srl_epi16(a, count); }

// The pair sums of 16 bytes (SSSE3): maddubs forms 8 16-bit lanes.
ZELTO_SSSE3_BEGIN
struct U8x16
{
    static constexpr int kBytes = 16;
    using V = __m128i;
    ZELTO_PAIR_LANE_OPS(_mm)
    static V loadBytes(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    // The 16-bit lanes of a, then of b, saturated to bytes in element order.
    static V packBytes(V a, V b) { return _mm_packus_epi16(a, b); }
    static void storeBytes(std::uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    // The first count (below kBytes) bytes of v, nothing past them.
    static void storeFirstBytes(std::uint8_t* p, V v, int count)
    {
        alignas(16) std::uint8_t part[kBytes];
        _mm_store_si128(reinterpret_cast<__m128i*>(part), v);
        std::memcpy(p, part, std::size_t(count));
    }
};
ZELTO_SSSE3_END

#if defined(ZELTO_AVX512_BEGIN)
#define ZELTO_WIDE_LANES 1

#pragma GCC push_options
#pragma GCC target("avx2")
struct F32x8
{
    static constexpr int kLanes = 8;
    using V = __m256;
    ZELTO_FLOAT_LANE_OPS(_mm256)
    // out[i] = v[lane[i]].
    static void storePermuted(float* out, V v, const std::int32_t* lane)
    {
        _mm256_storeu_ps(out, _mm256_permutevar8x32_ps(v, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lane))));
    }
    static void fence(V& v) { asm volatile("" : "+x"(v)::"memory"); }
};

struct U8x32
{
    static constexpr int kBytes = 32;
    using V = __m256i;
    ZELTO_PAIR_LANE_OPS(_mm256)
    static V loadBytes(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    // packus works per 128-bit lane: the quarters come out a0 b0 a1 b1.
    static V packBytes(V a, V b)
    {
        return _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), _MM_SHUFFLE(3, 1, 2, 0));
    }
    static void storeBytes(std::uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static void storeFirstBytes(std::uint8_t* p, V v, int count)
    {
        alignas(32) std::uint8_t part[kBytes];
        _mm256_store_si256(reinterpret_cast<__m256i*>(part), v);
        std::memcpy(p, part, std::size_t(count));
    }
};
#pragma GCC pop_options

// gcc 12 takes the undefined start register of the unmasked AVX-512
// shuffles and permutations for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
ZELTO_AVX512_BEGIN
struct F32x16
{
    static constexpr int kLanes = 16;
    using V = __m512;
    ZELTO_FLOAT_LANE_OPS(_mm512)
    static void storePermuted(float* out, V v, const std::int32_t* lane)
    {
        _mm512_storeu_ps(out, _mm512_permutexvar_ps(_mm512_loadu_si512(lane), v));
    }
    // Sixteen floats are not held back: the kernels have the registers.
    static void fence(V&) {}
};

struct U8x64
{
    static constexpr int kBytes = 64;
    using V = __m512i;
    ZELTO_PAIR_LANE_OPS(_mm512)
    static V loadBytes(const std::uint8_t* p) { return _mm512_loadu_si512(p); }
    // packus leaves each 128-bit lane as eight bytes of a, eight of b.
    static V packBytes(V a, V b)
    {
        return _mm512_permutexvar_epi64(_mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0), _mm512_packus_epi16(a, b));
    }
    static void storeBytes(std::uint8_t* p, V v) { _mm512_storeu_si512(p, v); }
    static void storeFirstBytes(std::uint8_t* p, V v, int count)
    {
        _mm512_mask_storeu_epi8(p, __mmask64((std::uint64_t(1) << count) - 1), v);
    }
};
ZELTO_AVX512_END
#pragma GCC diagnostic pop
#endif
#undef ZELTO_FLOAT_LANE_OPS
#undef ZELTO_PAIR_LANE_OPS
#endif

} // namespace
} // namespace Lanes
} // namespace DataStorage
} // namespace Zelto
