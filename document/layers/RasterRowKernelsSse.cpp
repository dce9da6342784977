// Four pixels at a time of the 8-bit nearest and bilinear rows: the plain
// rules' double and single-precision operations in the same order (the
// positions come from the caller's walk), so that a pixel's bytes do not
// depend on the form that computed it. Reached only after cpuSimdLevel()
// reports the vector instruction sets.
#include "document/layers/RasterRowKernels.h"

#include "datastorage/SimdTarget.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#include <tmmintrin.h>

ZELTO_SSSE3_BEGIN

namespace Zelto {
namespace Document {
namespace RasterRows {

namespace {

constexpr int kGroup = 4;

// Buffer offsets j * width + i by one 16-bit multiply-add: the kernels run
// only on buffers narrower and lower than 32768.
inline __m128i offsets(__m128i i, __m128i j, int width)
{
    return _mm_madd_epi16(_mm_or_si128(i, _mm_slli_epi32(j, 16)), _mm_set1_epi32(1 | (width << 16)));
}

// lo <= v <= hi per lane, as a lane mask.
inline __m128i within(__m128i v, int lo, int hi)
{
    return _mm_and_si128(_mm_cmpgt_epi32(v, _mm_set1_epi32(lo - 1)), _mm_cmpgt_epi32(_mm_set1_epi32(hi + 1), v));
}

// Truncated sx + 0.5 (sx - 0.5 below zero) of four positions, and whether
// each lies within the reach the plain rule converts.
inline __m128i nearestIndex(const double* p, int& inReach)
{
    const __m128d a = _mm_loadu_pd(p), b = _mm_loadu_pd(p + 2);
    const __m128d reach = _mm_set1_pd(1e9), sign = _mm_set1_pd(-0.0), half = _mm_set1_pd(0.5);
    const __m128d okA = _mm_and_pd(_mm_cmpgt_pd(a, _mm_sub_pd(_mm_setzero_pd(), reach)), _mm_cmplt_pd(a, reach));
    const __m128d okB = _mm_and_pd(_mm_cmpgt_pd(b, _mm_sub_pd(_mm_setzero_pd(), reach)), _mm_cmplt_pd(b, reach));
    inReach = _mm_movemask_pd(okA) | (_mm_movemask_pd(okB) << 2);
    // +0.5 or -0.5 by the sign; -0 takes -0.5 where the plain rule adds 0.5,
    // and both truncate to 0.
    const __m128i ia = _mm_cvttpd_epi32(_mm_add_pd(a, _mm_or_pd(_mm_and_pd(a, sign), half)));
    const __m128i ib = _mm_cvttpd_epi32(_mm_add_pd(b, _mm_or_pd(_mm_and_pd(b, sign), half)));
    return _mm_unpacklo_epi64(ia, ib);
}

// Four packed elements (channel bytes side by side) regrouped channel by
// channel: dword c holds channel c of the four.
inline __m128i byChannel(__m128i packed)
{
    return _mm_shuffle_epi8(packed, _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));
}

inline void storeByChannel(const Row8& row, int k, __m128i packed)
{
    alignas(16) std::uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), byChannel(packed));
    for (int c = 0; c < row.channels; ++c)
        std::memcpy(row.destination[c] + k, &lanes[c], 4);
}

std::uint64_t nearestRow(const Row8& row)
{
    if (row.width >= 32768 || row.height >= 32768)
        return pixelsFrom(0, row.count);
    const int channels = row.channels;
    int k = 0;
    alignas(16) std::int32_t at[kGroup];
    for (; k + kGroup <= row.count; k += kGroup) {
        int reachX, reachY;
        const __m128i fi = _mm_sub_epi32(nearestIndex(row.sx + k, reachX), _mm_set1_epi32(row.left));
        const __m128i fj = _mm_sub_epi32(nearestIndex(row.sy + k, reachY), _mm_set1_epi32(row.top));
        const __m128i ok = _mm_and_si128(within(fi, 0, row.width - 1), within(fj, 0, row.height - 1));
        const int valid = _mm_movemask_ps(_mm_castsi128_ps(ok)) & reachX & reachY;
        if (!valid)
            continue;
        _mm_store_si128(reinterpret_cast<__m128i*>(at), offsets(fi, fj, row.width));
        if (valid == 0xF && row.packed) {
            const std::uint32_t* p = row.packed;
            storeByChannel(row, k, _mm_setr_epi32(int(p[at[0]]), int(p[at[1]]), int(p[at[2]]), int(p[at[3]])));
            continue;
        }
        if (valid == 0xF) {
            for (int c = 0; c < channels; ++c) {
                const std::uint8_t* s = row.source[c];
                const std::uint32_t v = std::uint32_t(s[at[0]]) | (std::uint32_t(s[at[1]]) << 8) |
                                        (std::uint32_t(s[at[2]]) << 16) | (std::uint32_t(s[at[3]]) << 24);
                std::memcpy(row.destination[c] + k, &v, 4);
            }
            continue;
        }
        for (int l = 0; l < kGroup; ++l)
            if (valid & (1 << l))
                for (int c = 0; c < channels; ++c)
                    row.destination[c][k + l] = row.source[c][at[l]];
    }
    // The last pixels of a row that is not a whole number of groups.
    return pixelsFrom(k, row.count);
}

// float(sx - left), divided by the factor first where it is not 1.
inline __m128 cellPosition(const double* p, int offset, int factor)
{
    __m128d a = _mm_sub_pd(_mm_loadu_pd(p), _mm_set1_pd(double(offset)));
    __m128d b = _mm_sub_pd(_mm_loadu_pd(p + 2), _mm_set1_pd(double(offset)));
    if (factor != 1) {
        a = _mm_div_pd(a, _mm_set1_pd(double(factor)));
        b = _mm_div_pd(b, _mm_set1_pd(double(factor)));
    }
    return _mm_movelh_ps(_mm_cvtpd_ps(a), _mm_cvtpd_ps(b));
}

// Two neighbouring elements at each offset, as 32-bit lanes (first element
// in the low byte, second in the next).
inline __m128i pairs(const std::uint8_t* s, const std::int32_t* at)
{
    std::uint16_t p[4];
    for (int l = 0; l < 4; ++l)
        std::memcpy(&p[l], s + at[l], 2);
    return _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(p[2] | (std::uint32_t(p[3]) << 16)),
                                           int(p[0] | (std::uint32_t(p[1]) << 16))),
                             _mm_setzero_si128());
}

// Four pixels of the bilinear rule on packed elements, one pixel at a time
// with its channels side by side: the taps' products and the sum in the
// plain rule's order.
void packedBilinear(const Row8& row, int k, __m128i o, __m128 fx, __m128 fy, __m128 gx, __m128 gy)
{
    alignas(16) std::int32_t at[4];
    alignas(16) float wfx[4], wfy[4], wgx[4], wgy[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), o);
    _mm_store_ps(wfx, fx), _mm_store_ps(wfy, fy), _mm_store_ps(wgx, gx), _mm_store_ps(wgy, gy);
    const __m128i zero = _mm_setzero_si128();
    const __m128 half = _mm_set1_ps(0.5f);
    __m128i r[4];
    for (int l = 0; l < 4; ++l) {
        const std::uint32_t* p = row.packed + at[l];
        const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        const __m128i bottom =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + row.width)), zero);
        const __m128 s00 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(top, zero));
        const __m128 s01 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(top, zero));
        const __m128 s10 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(bottom, zero));
        const __m128 s11 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(bottom, zero));
        const __m128 x0 = _mm_set1_ps(wgx[l]), x1 = _mm_set1_ps(wfx[l]);
        const __m128 y0 = _mm_set1_ps(wgy[l]), y1 = _mm_set1_ps(wfy[l]);
        __m128 v = _mm_setzero_ps();
        v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(s00, x0), y0));
        v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(s01, x1), y0));
        v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(s10, x0), y1));
        v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(s11, x1), y1));
        r[l] = _mm_cvttps_epi32(_mm_add_ps(v, half));
    }
    storeByChannel(row, k, _mm_packus_epi16(_mm_packs_epi32(r[0], r[1]), _mm_packs_epi32(r[2], r[3])));
}

std::uint64_t bilinearRow(const Row8& row)
{
    if (row.width >= 32768 || row.height >= 32768)
        return pixelsFrom(0, row.count);
    const int channels = row.channels;
    const __m128 lowest = _mm_set1_ps(-2.f);
    const __m128 limitX = _mm_set1_ps(float(row.width) + 1.f), limitY = _mm_set1_ps(float(row.height) + 1.f);
    const __m128 one = _mm_set1_ps(1.f), half = _mm_set1_ps(0.5f);
    const __m128i low16 = _mm_set1_epi32(0xFFFF);
    std::uint64_t pending = 0;
    alignas(16) std::int32_t at0[kGroup], at1[kGroup];
    int k = 0;
    for (; k + kGroup <= row.count; k += kGroup) {
        const __m128 tX = cellPosition(row.sx + k, row.left, row.kx);
        const __m128 tY = cellPosition(row.sy + k, row.top, row.ky);
        const __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpgt_ps(tX, lowest), _mm_cmplt_ps(tX, limitX)),
                                         _mm_and_ps(_mm_cmpgt_ps(tY, lowest), _mm_cmplt_ps(tY, limitY)));
        const __m128i i = _mm_cvttps_epi32(tX), j = _mm_cvttps_epi32(tY);
        // Cells whose four taps lie in the buffer without clamping.
        const __m128i whole = _mm_and_si128(within(i, 0, row.width - 2), within(j, 0, row.height - 2));
        const int take = _mm_movemask_ps(_mm_and_ps(inside, _mm_castsi128_ps(whole)));
        if (take != 0xF) {
            pending |= std::uint64_t(0xF) << k;
            continue;
        }
        const __m128 fx = _mm_sub_ps(tX, _mm_cvtepi32_ps(i)), fy = _mm_sub_ps(tY, _mm_cvtepi32_ps(j));
        const __m128 gx = _mm_sub_ps(one, fx), gy = _mm_sub_ps(one, fy);
        const __m128i o = offsets(i, j, row.width);
        if (row.packed) {
            packedBilinear(row, k, o, fx, fy, gx, gy);
            continue;
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(at0), o);
        _mm_store_si128(reinterpret_cast<__m128i*>(at1), _mm_add_epi32(o, _mm_set1_epi32(row.width)));
        for (int c = 0; c < channels; ++c) {
            const __m128i p0 = pairs(row.source[c], at0), p1 = pairs(row.source[c], at1);
            const __m128 s00 = _mm_cvtepi32_ps(_mm_and_si128(p0, low16));
            const __m128 s01 = _mm_cvtepi32_ps(_mm_srli_epi32(p0, 16));
            const __m128 s10 = _mm_cvtepi32_ps(_mm_and_si128(p1, low16));
            const __m128 s11 = _mm_cvtepi32_ps(_mm_srli_epi32(p1, 16));
            __m128 v = _mm_setzero_ps();
            v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(s00, gx), gy));
            v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(s01, fx), gy));
            v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(s10, gx), fy));
            v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(s11, fx), fy));
            // int(v + 0.5) limited to 0..255; the saturating packs limit
            // the way the plain rule's min and max do (NaN gives the
            // lowest int, then 0).
            const __m128i r = _mm_cvttps_epi32(_mm_add_ps(v, half));
            const __m128i b = _mm_packus_epi16(_mm_packs_epi32(r, r), _mm_setzero_si128());
            const int bytes = _mm_cvtsi128_si32(b);
            std::memcpy(row.destination[c] + k, &bytes, 4);
        }
    }
    return pending | pixelsFrom(k, row.count);
}

// Sixteen elements of channel c from at on, zeros for a missing channel.
inline __m128i channelLane(const std::uint8_t* const* source, int channels, int c, std::size_t at)
{
    return c < channels ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(source[c] + at)) : _mm_setzero_si128();
}

} // namespace

void packChannels(const std::uint8_t* const* source, int channels, std::size_t count, std::uint32_t* out)
{
    std::size_t k = 0;
    for (; k + 16 <= count; k += 16) {
        const __m128i a = channelLane(source, channels, 0, k), b = channelLane(source, channels, 1, k);
        const __m128i c = channelLane(source, channels, 2, k), d = channelLane(source, channels, 3, k);
        const __m128i ab0 = _mm_unpacklo_epi8(a, b), ab1 = _mm_unpackhi_epi8(a, b);
        const __m128i cd0 = _mm_unpacklo_epi8(c, d), cd1 = _mm_unpackhi_epi8(c, d);
        __m128i* o = reinterpret_cast<__m128i*>(out + k);
        _mm_storeu_si128(o, _mm_unpacklo_epi16(ab0, cd0));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(ab0, cd0));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(ab1, cd1));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(ab1, cd1));
    }
    for (; k < count; ++k) {
        std::uint32_t v = 0;
        for (int c = 0; c < channels; ++c)
            v |= std::uint32_t(source[c][k]) << (8 * c);
        out[k] = v;
    }
}

const Kernels& sseKernels()
{
    static const Kernels k{&nearestRow, &bilinearRow, &packChannels};
    return k;
}

} // namespace RasterRows
} // namespace Document
} // namespace Zelto

ZELTO_SSSE3_END

#endif
