#include "document/layers/ChannelWorkers.h"

#include "datastorage/ProgressData.h"
#include "datastorage/region/ResampleFrame.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/SimdTranspose.h"
#include "document/layers/RasterRowKernels.h"
#include "document/layers/RasterWorkerImpl.h"
#include "document/layers/TransformSampling.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELTO_CHANNEL_WORKERS_X86 1
#endif

namespace Zelto {
namespace Document {

namespace {

using Detail::edgeCoverage;
using Detail::walkTilePositions;
using Detail::walkTileRows;
using Detail::kIsFloat;
using Detail::keysWeights;
using Detail::PointMapper;
using Detail::storeValue;

#ifdef ZELTO_CHANNEL_WORKERS_X86
// The nearest rule for float elements [0, n) of a row, four at a time, from
// the row's source positions: positions rounded half away from zero (in
// double, as roundHalfAway), elements whose rounded position lies in the
// fetched footprint g (a gw wide buffer) copied, the others left as they
// are. Returns how many elements it took (a multiple of 4).
__attribute__((target("avx2"))) int nearestRowF32(const double* sx, const double* sy, int n, const float* buffer,
                                                  int gw, const Rect& g, float* out)
{
    const __m256d half = _mm256_set1_pd(0.5), zero = _mm256_setzero_pd();
    const __m256d left = _mm256_set1_pd(g.left), right = _mm256_set1_pd(g.right);
    const __m256d top = _mm256_set1_pd(g.top), bottom = _mm256_set1_pd(g.bottom);
    const __m256d width = _mm256_set1_pd(gw);
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const __m256d x = _mm256_loadu_pd(sx + k), y = _mm256_loadu_pd(sy + k);
        const __m256d i = _mm256_round_pd(_mm256_blendv_pd(_mm256_sub_pd(x, half), _mm256_add_pd(x, half),
                                                           _mm256_cmp_pd(x, zero, _CMP_GE_OQ)),
                                          _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256d j = _mm256_round_pd(_mm256_blendv_pd(_mm256_sub_pd(y, half), _mm256_add_pd(y, half),
                                                           _mm256_cmp_pd(y, zero, _CMP_GE_OQ)),
                                          _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256d in = _mm256_and_pd(
            _mm256_and_pd(_mm256_cmp_pd(i, left, _CMP_GE_OQ), _mm256_cmp_pd(i, right, _CMP_LT_OQ)),
            _mm256_and_pd(_mm256_cmp_pd(j, top, _CMP_GE_OQ), _mm256_cmp_pd(j, bottom, _CMP_LT_OQ)));
        if (_mm256_movemask_pd(in) == 0)
            continue;
        // Offsets of lanes inside are small integers, exact in double.
        const __m256d offset = _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(j, top), width), _mm256_sub_pd(i, left));
        const __m128i idx = _mm256_cvttpd_epi32(_mm256_and_pd(offset, in));
        const __m128i mask = _mm256_cvtpd_epi32(_mm256_and_pd(in, _mm256_set1_pd(-1.0)));
        const __m128 v = _mm_mask_i32gather_ps(_mm_setzero_ps(), buffer, idx, _mm_castsi128_ps(mask), 4);
        _mm_maskstore_ps(out + k, mask, v);
    }
    return k;
}

// gcc 12 takes the undefined start register of the unmasked AVX-512
// roundings and conversions for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The nearest rule for eight rows of n float elements of an affine walk,
// row r starting at (x[r], y[r]) and stepped by (dx, dy) from element to
// element: one 512-bit register holds the eight rows' positions per axis,
// so each step is one addition for all rows (each row's chain of additions
// as walkTileRows makes it) and no positions go through memory. Elements
// whose rounded position lies outside g take the fill value the tile was
// filled with. The 8 x 8 blocks are turned into rows and stored at out
// (row stride 64); rows from `rows` on are not stored.
__attribute__((target("avx512f,avx512vl,avx512bw"))) void nearestBlockF32Avx512(const double* x, const double* y, double dx,
                                                                              double dy, int n, int rows,
                                                                              const float* buffer, int gw, const Rect& g,
                                                                              float fill, float* out)
{
    const __m512d half = _mm512_set1_pd(0.5), zero = _mm512_setzero_pd();
    const __m512d left = _mm512_set1_pd(g.left), right = _mm512_set1_pd(g.right);
    const __m512d top = _mm512_set1_pd(g.top), bottom = _mm512_set1_pd(g.bottom);
    const __m512d width = _mm512_set1_pd(gw), stepX = _mm512_set1_pd(dx), stepY = _mm512_set1_pd(dy);
    const __m256 background = _mm256_set1_ps(fill);
    __m512d qx = _mm512_loadu_pd(x), qy = _mm512_loadu_pd(y);
    for (int k0 = 0; k0 < n; k0 += 8) {
        const int m = std::min(8, n - k0);
        __m256 column[8];
        for (int c = 0; c < 8; ++c) {
            if (c >= m) {
                column[c] = background;
                continue;
            }
            if (k0 + c > 0) {
                qx = _mm512_add_pd(qx, stepX);
                qy = _mm512_add_pd(qy, stepY);
            }
            // Rounded half away from zero, in double.
            const __m512d i = _mm512_roundscale_pd(
                _mm512_mask_add_pd(_mm512_sub_pd(qx, half), _mm512_cmp_pd_mask(qx, zero, _CMP_GE_OQ), qx, half),
                _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
            const __m512d j = _mm512_roundscale_pd(
                _mm512_mask_add_pd(_mm512_sub_pd(qy, half), _mm512_cmp_pd_mask(qy, zero, _CMP_GE_OQ), qy, half),
                _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
            const __mmask8 in = _mm512_cmp_pd_mask(i, left, _CMP_GE_OQ) & _mm512_cmp_pd_mask(i, right, _CMP_LT_OQ) &
                                _mm512_cmp_pd_mask(j, top, _CMP_GE_OQ) & _mm512_cmp_pd_mask(j, bottom, _CMP_LT_OQ);
            // Offsets of lanes inside are small integers, exact in double.
            const __m512d offset = _mm512_add_pd(_mm512_mul_pd(_mm512_sub_pd(j, top), width), _mm512_sub_pd(i, left));
            const __m256i idx = _mm512_cvttpd_epi32(_mm512_maskz_mov_pd(in, offset));
            column[c] = _mm256_mmask_i32gather_ps(background, in, idx, buffer, 4);
        }
        __m256 row[8];
        DataStorage::transpose8x8(column, row);
        const __mmask8 keep = __mmask8((1u << m) - 1);
        for (int r = 0; r < rows; ++r)
            _mm256_mask_storeu_ps(out + std::size_t(r) * 64 + k0, keep, row[r]);
    }
}
#pragma GCC diagnostic pop
#endif

template <class T, RasterInterpolation K>
int transformChannelImpl(const DataChannel& src, DataChannel& dst, const Rect& sourceRect, const Rect& rect,
                         const DAffineTransform& matrix, ProgressData* progress, T fill, bool clamp)
{
    constexpr bool kNearest = K == RasterInterpolation::Nearest;
    constexpr bool kCubic = K == RasterInterpolation::Bicubic;
    if (src.type() != Detail::elementTypeOf<T>() || dst.type() != src.type())
        return 1;
    // The nearest member opens its stage only once it samples.
    std::unique_ptr<DataStorage::ProgressStage> stage;
    if (!kNearest)
        stage.reset(new DataStorage::ProgressStage(progress));
    Rect R = rect;
    if (!R.isEmpty())
        R = R.intersected(dst.rect());
    if (R.isEmpty())
        return 1;
    const Rect srcRect = src.rect();
    const int Ws = src.width(), Hs = src.height();
    DAffineTransform inverse;
    // A singular or non-finite matrix reaches no source element.
    const bool invertible = invertMatrix(matrix, inverse);
    const Rect F = invertible ? footprintRect(R, sourceRect, matrix, inverse) : Rect();
    if (F.intersected(srcRect).isEmpty()) {
        dst.fillRect(R, &fill);
        return 1;
    }
    T uniform{};
    if (srcRect.contains(F) && src.isUniformRect(F, &uniform)) {
        dst.fillRect(R, &uniform);
        if (progress && !(K == RasterInterpolation::Bilinear)) {
            progress->setStepCount(1);
            progress->step(1);
        }
        return 1;
    }
    if (kNearest)
        stage.reset(new DataStorage::ProgressStage(progress));
    if (progress)
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(std::int64_t(R.width()) * R.height(),
                                                                     std::numeric_limits<std::int32_t>::max())));
    // R ends as if filled with the fill value first; each tile takes it when
    // visited (the tiles not visited after a cancellation at the end), as a
    // fill first would make whole tiles uniform only for the tiles to be
    // copied out again when written.
    auto fillTile = [&](const Rect& part, int tileNum) {
        if (part.width() == 64 && part.height() == 64)
            dst.resetTile(tileNum, &fill);
        else
            dst.fillRect(part, &fill);
    };

    const bool affine = isAffineMatrix(matrix);
#ifdef ZELTO_CHANNEL_WORKERS_X86
    // Asked once per call: the processor query is slow.
    const bool vectorNearest = kNearest && DataStorage::cpuSimdLevel() > 0 && RasterRows::cpuHasAvx2();
    const bool vectorNearest512 = vectorNearest && DataStorage::cpuHasAvx512();
#endif
    int kx = 1, ky = 1;
    double sigmaX = 1.0, sigmaY = 1.0;
    if (!kNearest)
        reductionFactors(matrix, inverse, std::max(Ws, Hs) + 1, sigmaX, sigmaY, kx, ky);
    const bool reduce = kx >= 2 || ky >= 2;
    const int marginX = kNearest ? 1 : (kCubic ? 2 * kx : kx);
    const int marginY = kNearest ? 1 : (kCubic ? 2 * ky : ky);
    const PointMapper mapper(matrix);
    const float fillF = float(fill);

    DataChannel::TileReadWrite writer(&dst);
    std::vector<T> buffer;
    std::vector<typename std::conditional<kIsFloat<T>, float, std::uint32_t>::type> acc;
    const int tilesAcross = int(dst.tilesX());
    const int txEnd = (R.right + 63) / 64, tyEnd = (R.bottom + 63) / 64;
    for (int ty = R.top / 64; ty < tyEnd; ++ty) {
        for (int tx = R.left / 64; tx < txEnd; ++tx) {
            const Rect T_ = Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64).intersected(R);
            const std::int32_t count = T_.width() * T_.height();
            const int tileNum = ty * tilesAcross + tx;
            const Rect Ft = footprintRect(T_, sourceRect, matrix, inverse);
            if (Ft.intersected(srcRect).isEmpty()) {
                writer.release();
                fillTile(T_, tileNum);
                if (progress)
                    progress->step(count);
                continue;
            }
            const Detail::WideRect g = Detail::widenFootprint(Ft, marginX, marginY, kx, ky, reduce);
            if (g.inside(Ws, Hs)) {
                const Rect G = g.rect();
                T v{};
                if (src.isUniformRect(G, &v)) {
                    writer.release();
                    if (T_.width() == 64 && T_.height() == 64)
                        dst.resetTile(tileNum, &v);
                    else
                        dst.fillRect(T_, &v);
                    if (progress)
                        progress->step(count);
                    continue;
                }
            }
            const Rect Gc = g.clipped(Ws, Hs);
            const int gw = Gc.width(), gh = Gc.height();
            buffer.resize(std::size_t(gw) * std::size_t(gh));
            // On this thread for the few tiles a destination tile needs
            // (handing them to the pool costs more than the copy).
            DataStorage::RegionOps::Frame::fetchRect(src, Gc, buffer.data(), std::uint32_t(gw * sizeof(T)));
            int Wp = gw, Hp = gh;
            if (reduce) {
                Wp = (gw + kx - 1) / kx;
                Hp = (gh + ky - 1) / ky;
                boxReducePacked<T>(kx, ky, gw, gh, buffer.data(), acc);
            }
            writer.switchTo(tileNum);
            T* out = writer.template ptr<T>();
            const int ox = tx * 64, oy = ty * 64;
            for (int y = T_.top; y < T_.bottom; ++y)
                std::fill_n(out + std::size_t(y - oy) * 64 + std::size_t(T_.left - ox), T_.width(), fill);
            auto e = [&](int i, int j) {
                return float(buffer[std::size_t(std::min(std::max(j, 0), Hp - 1)) * std::size_t(Wp) +
                                    std::size_t(std::min(std::max(i, 0), Wp - 1))]);
            };
            if (kNearest) {
                auto put = [&](int x, int y, double sx, double sy) {
                    const double i = roundHalfAway(sx), j = roundHalfAway(sy);
                    if (!(i >= Gc.left && i < Gc.right && j >= Gc.top && j < Gc.bottom))
                        return;
                    out[std::size_t(y - oy) * 64 + std::size_t(x - ox)] =
                        buffer[std::size_t(j - Gc.top) * std::size_t(gw) + std::size_t(i - Gc.left)];
                };
                bool done = false;
#ifdef ZELTO_CHANNEL_WORKERS_X86
                if constexpr (std::is_same<T, float>::value)
                    if (affine && vectorNearest512) {
                        // The same sums as walkTileRows, eight rows side by side.
                        const Detail::AffineWalk walk(mapper, T_);
                        double rx = walk.x0, ry = walk.y0;
                        for (int y = T_.top; y < T_.bottom; y += 8) {
                            const int rows = std::min(8, T_.bottom - y);
                            double sx[8] = {}, sy[8] = {};
                            for (int r = 0; r < rows; ++r, rx += walk.dyx, ry += walk.dyy)
                                sx[r] = rx, sy[r] = ry;
                            nearestBlockF32Avx512(sx, sy, walk.dxx, walk.dxy, T_.width(), rows, buffer.data(), gw, Gc,
                                                  fill, out + std::size_t(y - oy) * 64 + std::size_t(T_.left - ox));
                        }
                        done = true;
                    }
#endif
                if (done) {
                    // Written by the eight-row blocks.
                } else if (affine) {
                    // The same sums as walkTilePositions, four rows side by side.
                    walkTileRows(mapper, T_, [&](int y, const double* sx, const double* sy) {
                        int x = T_.left;
#ifdef ZELTO_CHANNEL_WORKERS_X86
                        if constexpr (std::is_same<T, float>::value)
                            if (vectorNearest)
                                x += nearestRowF32(sx, sy, T_.width(), buffer.data(), gw, Gc,
                                                   out + std::size_t(y - oy) * 64 + std::size_t(T_.left - ox));
#endif
                        for (; x < T_.right; ++x)
                            put(x, y, sx[x - T_.left], sy[x - T_.left]);
                    });
                } else {
                    walkTilePositions(mapper, affine, T_, put);
                }
            } else {
                for (int y = T_.top; y < T_.bottom; ++y) {
                    for (int x = T_.left; x < T_.right; ++x) {
                        double px, py;
                        mapper.map(x + 0.5, y + 0.5, px, py);
                        if (!(px >= -kx && px <= Ws + kx && py >= -ky && py <= Hs + ky))
                            continue;
                        const float u = float(((px - 0.5) - Gc.left) / kx);
                        const float v = float(((py - 0.5) - Gc.top) / ky);
                        const int i = int(std::floor(u)), j = int(std::floor(v));
                        const float fx = u - float(i), fy = v - float(j);
                        if (i < -1 || i > Wp || j < -1 || j > Hp)
                            continue;
                        float sum = 0.f;
                        bool interior;
                        if (!kCubic) {
                            interior = i >= 0 && i < Wp - 1 && j >= 0 && j < Hp - 1;
                            sum += (1.f - fx) * (1.f - fy) * e(i, j);
                            sum += fx * (1.f - fy) * e(i + 1, j);
                            sum += (1.f - fx) * fy * e(i, j + 1);
                            sum += fx * fy * e(i + 1, j + 1);
                        } else {
                            interior = i >= 1 && i <= Wp - 3 && j >= 1 && j <= Hp - 3;
                            float wx[4], wy[4];
                            keysWeights(fx, wx);
                            keysWeights(fy, wy);
                            for (int n = 0; n < 4; ++n)
                                for (int m = 0; m < 4; ++m)
                                    sum += wx[m] * wy[n] * e(i - 1 + m, j - 1 + n);
                        }
                        if (!interior) {
                            const float c = edgeCoverage(mapper, affine, sigmaX, sigmaY, x, y, px, py, Ws, Hs);
                            sum = c * sum + (1.f - c) * fillF;
                        }
                        out[std::size_t(y - oy) * 64 + std::size_t(x - ox)] =
                            storeValue<T>(sum, kCubic ? clamp : false);
                    }
                }
            }
            writer.release();
            if (progress) {
                if (progress->isCanceled()) {
                    for (int ry = ty; ry < tyEnd; ++ry)
                        for (int rx = ry == ty ? tx + 1 : R.left / 64; rx < txEnd; ++rx)
                            fillTile(Rect(rx * 64, ry * 64, rx * 64 + 64, ry * 64 + 64).intersected(R),
                                     ry * tilesAcross + rx);
                    return 0;
                }
                progress->step(count);
            }
        }
    }
    return 1;
}

} // namespace

template <class T>
int transformChannelNearest(const DataChannel& s, DataChannel& d, const Rect& sr, const Rect& r,
                            const DAffineTransform& m, ProgressData* p, T fill)
{
    return transformChannelImpl<T, RasterInterpolation::Nearest>(s, d, sr, r, m, p, fill, false);
}
template <class T>
int transformChannelBilinear(const DataChannel& s, DataChannel& d, const Rect& sr, const Rect& r,
                             const DAffineTransform& m, ProgressData* p, T fill)
{
    return transformChannelImpl<T, RasterInterpolation::Bilinear>(s, d, sr, r, m, p, fill, false);
}
template <class T>
int transformChannelBicubic(const DataChannel& s, DataChannel& d, const Rect& sr, const Rect& r,
                            const DAffineTransform& m, ProgressData* p, T fill, bool clamp)
{
    return transformChannelImpl<T, RasterInterpolation::Bicubic>(s, d, sr, r, m, p, fill, clamp);
}

template int transformChannelNearest<std::uint16_t>(const DataChannel&, DataChannel&, const Rect&, const Rect&,
                                                    const DAffineTransform&, ProgressData*, std::uint16_t);
template int transformChannelNearest<float>(const DataChannel&, DataChannel&, const Rect&, const Rect&,
                                            const DAffineTransform&, ProgressData*, float);
template int transformChannelBilinear<std::uint16_t>(const DataChannel&, DataChannel&, const Rect&, const Rect&,
                                                     const DAffineTransform&, ProgressData*, std::uint16_t);
template int transformChannelBicubic<std::uint8_t>(const DataChannel&, DataChannel&, const Rect&, const Rect&,
                                                   const DAffineTransform&, ProgressData*, std::uint8_t, bool);
template int transformChannelBicubic<std::uint16_t>(const DataChannel&, DataChannel&, const Rect&, const Rect&,
                                                    const DAffineTransform&, ProgressData*, std::uint16_t, bool);
template int transformChannelBicubic<float>(const DataChannel&, DataChannel&, const Rect&, const Rect&,
                                            const DAffineTransform&, ProgressData*, float, bool);

} // namespace Document
} // namespace Zelto
