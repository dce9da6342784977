// Bilinear and bicubic resampling of channel rectangles. Both fetch, per
// destination tile, the source block the tile needs (widened by the reach of
// the kernel and clamped to the channel) and interpolate from that block
// with per-axis position tables built once per call. This file holds the
// block fetch and the gathered rows both methods read; the methods' own rows
// and tiles are in ResampleBilinear.cpp and ResampleBicubic.cpp, the plans in
// ResamplePlans.cpp.

#include "datastorage/region/ResampleInterp.h"

#include <atomic>

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {
std::atomic<bool> g_fetchOnPool{true};
} // namespace

void setBlockFetchOnPool(bool on) { g_fetchOnPool.store(on, std::memory_order_relaxed); }
bool blockFetchOnPool() { return g_fetchOnPool.load(std::memory_order_relaxed); }

namespace Frame {

bool fetchRect(const DataChannel& c, const Rect& r, void* buffer, std::uint32_t stride)
{
    if (fetchOnPool(r))
        return getData(c, r, buffer, stride);
    DataChannel::TileReadOnly in(&c, -1);
    return copyRect(c, r, buffer, stride, [&](int tx, int ty) {
        in.switchToXY(tx, ty);
        return in.ptr<std::uint8_t>();
    });
}
} // namespace Frame


namespace Interp {

#ifdef ZELTO_RESAMPLE_X86
// Enlargements read each source row for several destination rows: the
// taps of every block row are then gathered into floats once per tile
// (tap j of column i at j * TileDim + i) and the rows read them back. Same
// values and arithmetic, a quarter of the shuffles and conversions. The
// bicubic rule's first product, element times column weight, depends on the
// block row and column only: gathered bicubic taps (tapCount 4) are stored
// already multiplied, the same product the direct rows make.
__attribute__((target("sse2,ssse3"))) void gatherRow(const VectorColumns& vc, const std::uint8_t* row,
                                                       int tapCount, float* out, int only)
{
    for (int k = only < 0 ? 0 : only; k < (only < 0 ? vc.groups : only + 1); ++k) {
        if (!vc.fits[k])
            continue;
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + vc.base[k]));
        for (int j = 0; j < tapCount; ++j) {
            const __m128 v = gatherLanes(w, vc.shuffle[j][k]);
            _mm_storeu_ps(out + j * TileDim + 4 * k, tapCount == 4 ? _mm_mul_ps(v, _mm_load_ps(vc.weight[j][k])) : v);
        }
    }
}

// The same two groups at a time where both fit.
__attribute__((target("avx2"))) void gatherRowAvx2(const VectorColumns& vc, const std::uint8_t* row, int tapCount,
                                                     float* out)
{
    for (int k = 0; k < vc.groups; ++k) {
        if (!pairFits(vc, k)) {
            if (vc.fits[k])
                gatherRow(vc, row, tapCount, out, k);
            continue;
        }
        const __m256i w = windows8(row, vc, k);
        for (int j = 0; j < tapCount; ++j) {
            const __m256 v = gatherLanes8(w, vc.shuffle[j][k]);
            _mm256_storeu_ps(out + j * TileDim + 4 * k,
                             tapCount == 4 ? _mm256_mul_ps(v, _mm256_loadu_ps(vc.weight[j][k])) : v);
        }
        ++k;
    }
}

// Float enlargements, as the 8-bit ones: the taps of every block row are
// gathered once per tile (tap j of column i at j * TileDim + i; bicubic taps
// times their column weights), and the rows read them back with the same
// arithmetic as bilinearRowF32 and bicubicRowF32.
void gatherRow(const VectorColumns& vc, const float* row, int tapCount, float* out, int from,
                  int end)
{
    for (int k = from; k < std::min(end, vc.groups); ++k) {
        const int i = 4 * k;
        if (tapCount == 2) {
            __m128 a = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i]));
            a = _mm_loadh_pi(a, reinterpret_cast<const __m64*>(row + vc.first[i + 1]));
            __m128 b = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i + 2]));
            b = _mm_loadh_pi(b, reinterpret_cast<const __m64*>(row + vc.first[i + 3]));
            _mm_storeu_ps(out + i, _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
            _mm_storeu_ps(out + TileDim + i, _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
        } else {
            __m128 t0 = _mm_loadu_ps(row + vc.first[i]), t1 = _mm_loadu_ps(row + vc.first[i + 1]);
            __m128 t2 = _mm_loadu_ps(row + vc.first[i + 2]), t3 = _mm_loadu_ps(row + vc.first[i + 3]);
            _MM_TRANSPOSE4_PS(t0, t1, t2, t3);
            _mm_storeu_ps(out + i, _mm_mul_ps(t0, _mm_load_ps(vc.weight[0][k])));
            _mm_storeu_ps(out + TileDim + i, _mm_mul_ps(t1, _mm_load_ps(vc.weight[1][k])));
            _mm_storeu_ps(out + 2 * TileDim + i, _mm_mul_ps(t2, _mm_load_ps(vc.weight[2][k])));
            _mm_storeu_ps(out + 3 * TileDim + i, _mm_mul_ps(t3, _mm_load_ps(vc.weight[3][k])));
        }
    }
}

// The same eight columns at a time from one window load where they fit.
__attribute__((target("avx2"))) void gatherRowAvx2(const VectorColumns& vc, const float* row, int tapCount,
                                                      float* out)
{
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        if (!vc.window[k / 2]) {
            gatherRow(vc, row, tapCount, out, k, k + 2);
            continue;
        }
        const __m256 w = _mm256_loadu_ps(row + vc.first[4 * k]);
        for (int j = 0; j < tapCount; ++j) {
            const __m256 v = _mm256_permutevar8x32_ps(
                w, _mm256_load_si256(reinterpret_cast<const __m256i*>(vc.windowLane[j][k / 2])));
            _mm256_storeu_ps(out + j * TileDim + 4 * k,
                             tapCount == 4 ? _mm256_mul_ps(v, _mm256_loadu_ps(vc.weight[j][k])) : v);
        }
    }
    if (k < vc.groups)
        gatherRow(vc, row, tapCount, out, k);
}

#endif
} // namespace Interp
} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
