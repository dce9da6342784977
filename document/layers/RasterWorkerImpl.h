#pragma once
// The frame shared by the nine raster-plane workers (clipping, pre-fill,
// tile walk, footprints, uniform shortcut, fetch, progress) and the sample
// rules of each interpolation. Included only by the files that instantiate
// the workers, one element type per file.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"
#include "document/layers/RasterRowKernels.h"
#include "document/layers/RasterWorkers.h"
#include "document/layers/TransformSampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace Zelto {
namespace Document {

using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;

namespace Detail {


template <class T>
constexpr bool kIsFloat = std::is_floating_point<T>::value;

template <class T>
constexpr T maxOf()
{
    return kIsFloat<T> ? T(1) : std::numeric_limits<T>::max();
}

template <class T>
constexpr std::int32_t elementTypeOf()
{
    return sizeof(T) == 1 ? -1 : (sizeof(T) == 2 ? -2 : -3);
}

// Rounded halves away from zero and limited to the type's range (a float
// is limited only when clamp is set).
template <class T>
inline T storeValue(float v, bool clamp)
{
    if (kIsFloat<T>)
        return clamp ? T(std::min(1.f, std::max(0.f, v))) : T(v);
    const float r = roundHalfAway(v);
    if (!(r > 0.f))
        return T(0);
    if (r >= float(maxOf<T>()))
        return maxOf<T>();
    return T(r);
}

// storeValue for a weighted mean of elements (0 <= v <= the type's maximum,
// or NaN): the same result without the sign branch.
template <class T>
inline T storeMean(float v)
{
    if (kIsFloat<T>)
        return T(v);
    // Truncation toward zero of v + 0.5 rounds halves up for v >= 0; a NaN
    // converts to the lowest int and ends at 0.
    const int r = int(v + 0.5f);
    return T(std::min(std::max(r, 0), int(maxOf<T>())));
}

// Cheap mapping with the division rule decided once.
struct PointMapper
{
    DAffineTransform m;
    bool projective;
    explicit PointMapper(const DAffineTransform& t) : m(t), projective(t.isProjective()) {}
    void map(double x, double y, double& ox, double& oy) const
    {
        ox = m.m[0] * x + m.m[3] * y + m.m[6];
        oy = m.m[1] * x + m.m[4] * y + m.m[7];
        if (projective) {
            const double w = m.m[2] * x + m.m[5] * y + m.m[8];
            ox /= w;
            oy /= w;
        }
    }
};

// A destination tile's footprint spans a few source tiles: copied here on the
// calling thread, since handing so small a copy to the storage core's worker
// pool costs more than the copy. r lies inside the channel.
template <class T>
void fetchFootprint(const DataChannel& channel, const Rect& r, T* out)
{
    DataChannel::TileReadOnly reader(&channel);
    const std::size_t width = std::size_t(r.width());
    for (int ty = r.top / 64; ty * 64 < r.bottom; ++ty) {
        const int y0 = std::max(r.top, ty * 64), y1 = std::min(r.bottom, ty * 64 + 64);
        for (int tx = r.left / 64; tx * 64 < r.right; ++tx) {
            const int x0 = std::max(r.left, tx * 64), x1 = std::min(r.right, tx * 64 + 64);
            reader.switchToXY(tx, ty);
            const T* tile = reader.template ptr<T>();
            for (int y = y0; y < y1; ++y)
                std::memcpy(out + std::size_t(y - r.top) * width + std::size_t(x0 - r.left),
                            tile + std::size_t(y & 63) * 64 + std::size_t(x0 & 63), std::size_t(x1 - x0) * sizeof(T));
        }
    }
}

// The box-reduced source, made on first need a chunk of 64 x 64 reduced
// elements at a time. The reduction blocks lie on multiples of the factors
// in the source, so a tile's reduced footprint is a piece of this grid, with
// the same values; neighbouring tiles' footprints overlap, and reducing each
// footprint by itself repeated that work several times over.
template <class T>
class ReducedChunks
{
public:
    ReducedChunks(int width, int height, int kx, int ky, std::size_t channels)
        : m_width(width), m_height(height), m_kx(kx), m_ky(ky), m_cols(chunkCount(width, kx)),
          m_rows(chunkCount(height, ky)), m_chunks(channels)
    {
    }

    // The reduced footprint (its corner on the block grid) into out, rows
    // packed.
    void read(std::size_t channel, const DataChannel& source, const Rect& footprint, std::vector<T>& out)
    {
        const int left = footprint.left / m_kx, top = footprint.top / m_ky;
        const int right = (footprint.right + m_kx - 1) / m_kx, bottom = (footprint.bottom + m_ky - 1) / m_ky;
        const std::size_t width = std::size_t(right - left);
        out.resize(width * std::size_t(bottom - top) + RasterRows::kBufferSlack);
        for (int cy = top / kChunk; cy * kChunk < bottom; ++cy)
            for (int cx = left / kChunk; cx * kChunk < right; ++cx) {
                const T* chunk = this->chunk(channel, source, cx, cy);
                const int x0 = std::max(left, cx * kChunk), x1 = std::min(right, cx * kChunk + kChunk);
                for (int y = std::max(top, cy * kChunk); y < std::min(bottom, cy * kChunk + kChunk); ++y)
                    std::memcpy(out.data() + std::size_t(y - top) * width + std::size_t(x0 - left),
                                chunk + std::size_t(y - cy * kChunk) * kChunk + std::size_t(x0 - cx * kChunk),
                                std::size_t(x1 - x0) * sizeof(T));
            }
    }

private:
    static constexpr int kChunk = 64;
    static int chunkCount(int size, int factor)
    {
        const std::int64_t span = std::int64_t(kChunk) * factor;
        return int((std::int64_t(size) + span - 1) / span);
    }

    const T* chunk(std::size_t channel, const DataChannel& source, int cx, int cy)
    {
        if (m_chunks[channel].empty())
            m_chunks[channel].resize(std::size_t(m_cols) * std::size_t(m_rows));
        std::vector<T>& reduced = m_chunks[channel][std::size_t(cy) * std::size_t(m_cols) + std::size_t(cx)];
        if (!reduced.empty())
            return reduced.data();
        const std::int64_t spanX = std::int64_t(kChunk) * m_kx, spanY = std::int64_t(kChunk) * m_ky;
        const Rect area(int(cx * spanX), int(cy * spanY), int(std::min<std::int64_t>(m_width, (cx + 1) * spanX)),
                        int(std::min<std::int64_t>(m_height, (cy + 1) * spanY)));
        const int w = area.width(), h = area.height();
        m_scratch.resize(std::size_t(w) * std::size_t(h));
        fetchFootprint(source, area, m_scratch.data());
        if constexpr (kIsFloat<T>)
            boxReducePacked<T>(m_kx, m_ky, w, h, m_scratch.data(), m_accF);
        else
            boxReducePacked<T>(m_kx, m_ky, w, h, m_scratch.data(), m_accI);
        const int rw = (w + m_kx - 1) / m_kx, rh = (h + m_ky - 1) / m_ky;
        reduced.assign(std::size_t(kChunk) * kChunk, T());
        for (int y = 0; y < rh; ++y)
            std::memcpy(reduced.data() + std::size_t(y) * kChunk, m_scratch.data() + std::size_t(y) * std::size_t(rw),
                        std::size_t(rw) * sizeof(T));
        return reduced.data();
    }

    int m_width, m_height, m_kx, m_ky, m_cols, m_rows;
    std::vector<std::vector<std::vector<T>>> m_chunks; // per channel, per chunk
    std::vector<T> m_scratch;
    std::vector<std::uint32_t> m_accI;
    std::vector<float> m_accF;
};

template <class T>
struct WorkerChannel
{
    const DataChannel* source = nullptr;
    DataChannel* destination = nullptr;
    T background{};
    T uniform{}; // the value of a uniform footprint
    bool wholeUniform = false;
    std::vector<T> buffer;
    DataChannel::TileReadWrite writer;
};

// Per-axis share of a footprint of size delta centred on p that lies inside
// [0, limit]; only the side that is crossed counts.
inline float axisCoverage(float p, float delta, float limit)
{
    const float lo = p - delta / 2.f;
    const float hi = p + delta / 2.f;
    float out = 0.f;
    if (hi > limit)
        out = (hi - limit) / delta;
    else if (lo < 0.f)
        out = -lo / delta;
    float cov = 1.f - out;
    if (cov > 1.f)
        cov = 1.f;
    if (!(cov >= 0.f))
        cov = 0.f;
    return cov;
}

// A footprint widened by the interpolation's margin; with reduction its
// edges move outward to multiples of the factors. Kept in 64 bits so that
// margins near the integer limits cannot wrap.
struct WideRect
{
    std::int64_t left, top, right, bottom;
    bool inside(int width, int height) const { return left >= 0 && top >= 0 && right <= width && bottom <= height; }
    Rect rect() const { return Rect{int(left), int(top), int(right), int(bottom)}; }
    Rect clipped(int width, int height) const
    {
        return Rect{int(std::max<std::int64_t>(left, 0)), int(std::max<std::int64_t>(top, 0)),
                    int(std::min<std::int64_t>(right, width)), int(std::min<std::int64_t>(bottom, height))};
    }
};

inline WideRect widenFootprint(const Rect& f, int marginX, int marginY, int kx, int ky, bool align)
{
    WideRect g{std::int64_t(f.left) - marginX, std::int64_t(f.top) - marginY, std::int64_t(f.right) + marginX,
               std::int64_t(f.bottom) + marginY};
    if (align) {
        // Remainders keep the dividend's sign: only positive ones move.
        if (g.left % kx > 0)
            g.left -= g.left % kx;
        if (g.right % kx > 0)
            g.right += kx - g.right % kx;
        if (g.top % ky > 0)
            g.top -= g.top % ky;
        if (g.bottom % ky > 0)
            g.bottom += ky - g.bottom % ky;
    }
    return g;
}

// The affine walk of a tile: the sample position s = mapped centre - 0.5 of
// its first pixel and the steps along a row and down a column (0 across a
// one-pixel side), added up one pixel after another.
struct AffineWalk
{
    double x0, y0, dxx, dxy, dyx, dyy;
    AffineWalk(const PointMapper& mapper, const Rect& t)
    {
        double x1, y1, x2, y2;
        mapper.map(t.left + 0.5, t.top + 0.5, x0, y0);
        mapper.map(t.right - 1 + 0.5, t.top + 0.5, x1, y1);
        mapper.map(t.left + 0.5, t.bottom - 1 + 0.5, x2, y2);
        x0 -= 0.5, y0 -= 0.5, x1 -= 0.5, y1 -= 0.5, x2 -= 0.5, y2 -= 0.5;
        dxx = t.width() > 1 ? (x1 - x0) / (t.width() - 1) : 0.0;
        dxy = t.width() > 1 ? (y1 - y0) / (t.width() - 1) : 0.0;
        dyx = t.height() > 1 ? (x2 - x0) / (t.height() - 1) : 0.0;
        dyy = t.height() > 1 ? (y2 - y0) / (t.height() - 1) : 0.0;
    }
};

// Calls fn(x, y, sx, sy) for the pixels of t, rows top to bottom, with the
// sample position s: the affine walk for an affine matrix, mapped one by one
// otherwise.
template <class Fn>
void walkTilePositions(const PointMapper& mapper, bool affine, const Rect& t, Fn&& fn)
{
    if (!affine) {
        for (int y = t.top; y < t.bottom; ++y)
            for (int x = t.left; x < t.right; ++x) {
                double px, py;
                mapper.map(x + 0.5, y + 0.5, px, py);
                fn(x, y, px - 0.5, py - 0.5);
            }
        return;
    }
    const AffineWalk walk(mapper, t);
    double rx = walk.x0, ry = walk.y0;
    for (int y = t.top; y < t.bottom; ++y, rx += walk.dyx, ry += walk.dyy) {
        double sx = rx, sy = ry;
        for (int x = t.left; x < t.right; ++x, sx += walk.dxx, sy += walk.dxy)
            fn(x, y, sx, sy);
    }
}

// The affine walk's positions a row at a time: fn(y, sx, sy) with the
// positions of the row's pixels, the same sums as walkTilePositions. Four
// rows are summed side by side, so that their additions overlap.
template <class Fn>
void walkTileRows(const PointMapper& mapper, const Rect& t, Fn&& fn)
{
    constexpr int kRows = 4;
    const AffineWalk walk(mapper, t);
    const int w = t.width();
    double sx[kRows][64], sy[kRows][64];
    double rx = walk.x0, ry = walk.y0;
    for (int y = t.top; y < t.bottom; y += kRows) {
        const int rows = std::min(kRows, t.bottom - y);
        double ax[kRows] = {}, ay[kRows] = {};
        for (int r = 0; r < rows; ++r, rx += walk.dyx, ry += walk.dyy)
            ax[r] = rx, ay[r] = ry;
        for (int x = 0; x < w; ++x)
            for (int r = 0; r < kRows; ++r) {
                sx[r][x] = ax[r];
                sy[r][x] = ay[r];
                ax[r] += walk.dxx;
                ay[r] += walk.dxy;
            }
        for (int r = 0; r < rows; ++r)
            fn(y + r, sx[r], sy[r]);
    }
}

// Share of destination pixel (x, y), mapped centre p, that lies on a
// width x height source: the footprint is the step sigma for an affine
// matrix, else the distances to the neighbours' mapped centres (at most 1).
inline float edgeCoverage(const PointMapper& mapper, bool affine, double sigmaX, double sigmaY, int x, int y,
                          double px, double py, int width, int height)
{
    float dX, dY;
    if (affine) {
        dX = float(sigmaX);
        dY = float(sigmaY);
    } else {
        double qx, qy;
        mapper.map(x + 1.5, y + 0.5, qx, qy);
        dX = float(std::min(1.0, std::hypot(qx - px, qy - py)));
        mapper.map(x + 0.5, y + 1.5, qx, qy);
        dY = float(std::min(1.0, std::hypot(qx - px, qy - py)));
    }
    return axisCoverage(float(px), dX, float(width)) * axisCoverage(float(py), dY, float(height));
}

// One destination tile of the nearest or bilinear rule where no per-pixel
// alpha is needed: source rows of the fetched (and reduced) footprint and
// the destination tile of every colour channel, as plain local pointers:
// stores of 8-bit elements may alias anything, which would reload captured
// state after every store.
// Every channel id but transparency (the bicubic workers take them all).
constexpr std::size_t kMaxFastChannels = 30;
template <class T>
struct FastTile
{
    int channels = 0;
    const T* source[kMaxFastChannels] = {};
    T* destination[kMaxFastChannels] = {};
    int width = 0, height = 0; // of the source buffers
    int left = 0, top = 0;     // the footprint's corner in the source
    int kx = 1, ky = 1;
    int ox = 0, oy = 0; // the tile's corner in the destination
};

template <class T>
FastTile<T> fastTile(std::vector<WorkerChannel<T>>& chans, int width, int height, const Rect& footprint, int kx, int ky,
                     int ox, int oy)
{
    FastTile<T> tile;
    tile.channels = int(chans.size());
    for (std::size_t c = 0; c < chans.size(); ++c) {
        tile.source[c] = chans[c].buffer.data();
        tile.destination[c] = chans[c].writer.template ptr<T>();
    }
    tile.width = width;
    tile.height = height;
    tile.left = footprint.left;
    tile.top = footprint.top;
    tile.kx = kx;
    tile.ky = ky;
    tile.ox = ox;
    tile.oy = oy;
    return tile;
}

template <class T>
inline void fastNearestPixel(const FastTile<T>& tile, int x, int y, double sx, double sy)
{
    // Positions this far out sample nothing; nearer ones convert to int
    // exactly (a NaN fails the test too).
    constexpr double kReach = 1e9;
    if (!(sx > -kReach && sx < kReach && sy > -kReach && sy < kReach))
        return;
    // Truncating x + 0.5 (x - 0.5 below zero) rounds halves away from zero.
    const int fi = int(sx >= 0 ? sx + 0.5 : sx - 0.5) - tile.left;
    const int fj = int(sy >= 0 ? sy + 0.5 : sy - 0.5) - tile.top;
    if (unsigned(fi) >= unsigned(tile.width) || unsigned(fj) >= unsigned(tile.height))
        return;
    const std::size_t at = std::size_t(fj) * std::size_t(tile.width) + std::size_t(fi);
    const std::size_t off = std::size_t(y - tile.oy) * 64 + std::size_t(x - tile.ox);
    const int channels = tile.channels;
    T values[kMaxFastChannels];
    for (int c = 0; c < channels; ++c)
        values[c] = tile.source[c][at];
    for (int c = 0; c < channels; ++c)
        tile.destination[c][off] = values[c];
}

// Where a sample position falls in the tile's (reduced) source: the cell
// (i, j) and the fractions; false when it lies too far outside.
struct TapCell
{
    int i, j;
    float fx, fy;
};
template <class T>
inline bool tapCell(const FastTile<T>& tile, double sx, double sy, TapCell& cell)
{
    // x / 1 is x: the division is kept only where it can round.
    const float tX = float(tile.kx == 1 ? sx - tile.left : (sx - tile.left) / tile.kx);
    const float tY = float(tile.ky == 1 ? sy - tile.top : (sy - tile.top) / tile.ky);
    if (!(tX > -2.f && tX < float(tile.width) + 1.f && tY > -2.f && tY < float(tile.height) + 1.f))
        return false;
    cell.i = int(tX);
    cell.j = int(tY);
    cell.fx = tX - float(cell.i);
    cell.fy = tY - float(cell.j);
    return true;
}

template <class T>
inline void fastBilinearPixel(const FastTile<T>& tile, int x, int y, double sx, double sy)
{
    TapCell cell;
    if (!tapCell(tile, sx, sy, cell))
        return;
    const int w = tile.width, h = tile.height, i = cell.i, j = cell.j;
    const float fx = cell.fx, fy = cell.fy;
    const float gx = 1.f - fx, gy = 1.f - fy;
    const int i0 = std::min(std::max(i, 0), w - 1), i1 = std::min(std::max(i + 1, 0), w - 1);
    const std::size_t row0 = std::size_t(std::min(std::max(j, 0), h - 1)) * std::size_t(w);
    const std::size_t row1 = std::size_t(std::min(std::max(j + 1, 0), h - 1)) * std::size_t(w);
    const std::size_t off = std::size_t(y - tile.oy) * 64 + std::size_t(x - tile.ox);
    const int channels = tile.channels;
    // Every channel is computed before the first store, so that the channels'
    // sums can overlap.
    float values[kMaxFastChannels];
    for (int c = 0; c < channels; ++c) {
        const T* s = tile.source[c];
        float v = 0.f;
        v += float(s[row0 + i0]) * gx * gy;
        v += float(s[row0 + i1]) * fx * gy;
        v += float(s[row1 + i0]) * gx * fy;
        v += float(s[row1 + i1]) * fx * fy;
        values[c] = v;
    }
    for (int c = 0; c < channels; ++c)
        tile.destination[c][off] = storeMean<T>(values[c]);
}

inline void keysWeights(float f, float w[4])
{
    w[0] = keysWeightFar(1.f + f);
    w[1] = keysWeightNear(f);
    w[2] = keysWeightNear(1.f - f);
    w[3] = keysWeightFar(2.f - f);
}

template <class T>
inline void fastBicubicPixel(const FastTile<T>& tile, int x, int y, double sx, double sy)
{
    TapCell cell;
    if (!tapCell(tile, sx, sy, cell))
        return;
    const int w = tile.width, h = tile.height, i = cell.i, j = cell.j;
    float wx[4], wy[4];
    keysWeights(cell.fx, wx);
    keysWeights(cell.fy, wy);
    int ci[4];
    std::size_t rows[4];
    for (int d = 0; d < 4; ++d) {
        ci[d] = std::min(std::max(i - 1 + d, 0), w - 1);
        rows[d] = std::size_t(std::min(std::max(j - 1 + d, 0), h - 1)) * std::size_t(w);
    }
    const std::size_t off = std::size_t(y - tile.oy) * 64 + std::size_t(x - tile.ox);
    const int channels = tile.channels;
    float values[kMaxFastChannels];
    for (int c = 0; c < channels; ++c) {
        const T* s = tile.source[c];
        float v = 0.f;
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx)
                v += wy[dy] * wx[dx] * float(s[rows[dy] + std::size_t(ci[dx])]);
        values[c] = v;
    }
    for (int c = 0; c < channels; ++c)
        tile.destination[c][off] = storeValue<T>(values[c], true);
}

// A tile's rows through a vector row kernel, the pixels it leaves through
// the plain rule; false (nothing done) where no kernel applies: other
// element types, projective matrices, a processor without the vector level.
// Up to four channels are packed side by side first where the footprint is
// small next to the tile (magnified or box-reduced), so that a tap is one
// load for all of them; a large footprint costs more to pack than it saves.
template <class T, class Plain>
bool rowKernelTile(const RasterRows::Kernels& kernels, RasterRows::RowFn kernel, const FastTile<T>& tile,
                   const PointMapper& mapper, bool affine, const Rect& t, std::vector<std::uint32_t>& packed,
                   Plain&& plain)
{
    if constexpr (!std::is_same<T, std::uint8_t>::value) {
        return false;
    } else {
        if (!kernel || !affine)
            return false;
        std::uint8_t* destination[kMaxFastChannels];
        RasterRows::Row8 row;
        row.channels = tile.channels;
        row.source = tile.source;
        row.destination = destination;
        row.width = tile.width;
        row.height = tile.height;
        row.left = tile.left;
        row.top = tile.top;
        row.kx = tile.kx;
        row.ky = tile.ky;
        row.count = t.width();
        const std::size_t elements = std::size_t(tile.width) * std::size_t(tile.height);
        if (kernels.pack && tile.channels <= RasterRows::kMaxPackedChannels &&
            elements <= 3 * std::size_t(t.width()) * std::size_t(t.height())) {
            packed.resize(elements + RasterRows::kBufferSlack);
            kernels.pack(tile.source, tile.channels, elements, packed.data());
            row.packed = packed.data();
        }
        walkTileRows(mapper, t, [&](int y, const double* sx, const double* sy) {
            const std::size_t off = std::size_t(y - tile.oy) * 64 + std::size_t(t.left - tile.ox);
            for (int c = 0; c < tile.channels; ++c)
                destination[c] = tile.destination[c] + off;
            row.sx = sx;
            row.sy = sy;
            for (std::uint64_t rest = kernel(row); rest; rest &= rest - 1) {
                const int k = __builtin_ctzll(rest);
                plain(tile, t.left + k, y, sx[k], sy[k]);
            }
        });
        return true;
    }
}

template <class T, RasterInterpolation K>
int transformPlaneImpl(const PixelPlane& src, PixelPlane& dst, const Rect& rect, const DAffineTransform& matrix,
                       ProgressData* progress, const T* background)
{
    constexpr T kMax = maxOf<T>();
    constexpr std::int32_t kType = elementTypeOf<T>();
    constexpr bool kCubic = K == RasterInterpolation::Bicubic;
    const float kMaxF = float(kMax);

    // 1. Clip to the destination.
    Rect R = rect;
    if (!R.isEmpty())
        R = R.intersected(dst.rect());
    if (R.isEmpty())
        return 1;
    DataStorage::ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(std::int64_t(R.width()) * R.height(),
                                                                     std::numeric_limits<std::int32_t>::max())));

    // 3. Channels.
    const std::uint32_t wanted =
        kCubic ? (DataStorage::kAllChannelsMask & ~(1u << DataStorage::ChannelAlpha)) : DataStorage::kColorChannelsMask;
    std::vector<WorkerChannel<T>> chans;
    {
        int index = 0;
        for (auto c = DataStorage::firstChannelId(src.channelMask(wanted)); c; ++c, ++index) {
            const std::uint32_t id = *c;
            const DataChannel* s = src.channel(id);
            if (!s || s->type() != kType || !dst.hasChannel(id) || dst.channelType(id) != kType)
                continue;
            WorkerChannel<T> wc;
            wc.source = s;
            wc.background = background ? background[index] : kMax;
            chans.push_back(std::move(wc));
            chans.back().destination = dst.channelRW(id);
            chans.back().writer.reset(chans.back().destination);
        }
    }
    const std::size_t n = chans.size();
    const DataChannel* srcAlpha = src.channel(DataStorage::ChannelAlpha);
    if (srcAlpha && srcAlpha->type() != kType)
        srcAlpha = nullptr;
    bool srcAlphaMatters = false;
    if (srcAlpha) {
        T v{};
        srcAlphaMatters = !srcAlpha->isUniform(&v) || !(v == kMax);
    }
    DataChannel* dstAlpha = nullptr;
    if (dst.hasChannel(DataStorage::ChannelAlpha) && dst.channelType(DataStorage::ChannelAlpha) == kType)
        dstAlpha = dst.channelRW(DataStorage::ChannelAlpha);

    // 4. Pre-fill.
    if (dstAlpha) {
        dstAlpha->fillRect(R, nullptr);
    } else {
        for (auto& c : chans)
            c.destination->fillRect(R, &c.background);
    }
    DataChannel::TileReadWrite alphaWriter(dstAlpha);

    // 6. Inverse and footprint; a singular or non-finite matrix is a null
    // transform and samples nothing.
    DAffineTransform inverse;
    if (!invertMatrix(matrix, inverse))
        return 1;
    const Rect srcRect = src.rect();
    if (footprintRect(R, srcRect, matrix, inverse).intersected(srcRect).isEmpty())
        return 1;

    // 7. Reduction factors.
    const bool affine = isAffineMatrix(matrix);
    int kx = 1, ky = 1;
    double sigmaX = 1.0, sigmaY = 1.0;
    if (K != RasterInterpolation::Nearest)
        reductionFactors(matrix, inverse, std::max(src.width(), src.height()) + 1, sigmaX, sigmaY, kx, ky);
    const bool reduce = kx >= 2 || ky >= 2;
    const int marginX = K == RasterInterpolation::Nearest ? 1 : (kCubic ? 2 * kx : kx);
    const int marginY = K == RasterInterpolation::Nearest ? 1 : (kCubic ? 2 * ky : ky);

    const PointMapper mapper(matrix);
    const RasterRows::Kernels& rowKernels = RasterRows::kernels();
    std::vector<std::uint32_t> packed;
    const int W = src.width(), H = src.height();
    const int tilesAcross = int(dst.tilesX());
    std::vector<T> alphaBuffer;
    std::vector<std::uint32_t> accI;
    std::vector<float> accF, sums, weights;
    std::vector<float> colourSums(n);
    int result = 1;

    // A channel uniform as a whole is asked once, not once per tile.
    for (auto& c : chans)
        c.wholeUniform = c.source->isUniform(&c.uniform);
    auto uniformOn = [](WorkerChannel<T>& c, const Rect& r) {
        return c.wholeUniform || c.source->isUniformRect(r, &c.uniform);
    };
    auto setUniform = [&](DataChannel* ch, const Rect& T_, int tileNum, T value) {
        if (T_.width() == 64 && T_.height() == 64)
            ch->resetTile(tileNum, &value);
        else
            ch->fillRect(T_, &value);
    };
    ReducedChunks<T> chunks(W, H, kx, ky, n);
    auto reduceBuffer = [&](std::vector<T>& buf, int w, int h) {
        if constexpr (kIsFloat<T>)
            boxReducePacked<T>(kx, ky, w, h, buf.data(), accF);
        else
            boxReducePacked<T>(kx, ky, w, h, buf.data(), accI);
    };

    const int txEnd = (R.right + 63) / 64, tyEnd = (R.bottom + 63) / 64;
    for (int ty = R.top / 64; ty < tyEnd && result; ++ty) {
        for (int tx = R.left / 64; tx < txEnd; ++tx) {
            const Rect T_ = Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64).intersected(R);
            const int tileNum = ty * tilesAcross + tx;
            const std::int32_t count = T_.width() * T_.height();
            const Rect F = footprintRect(T_, srcRect, matrix, inverse).intersected(srcRect);
            if (F.isEmpty()) {
                if (progress)
                    progress->step(count);
                continue;
            }
            const WideRect g = widenFootprint(F, marginX, marginY, kx, ky, reduce);
            bool perPixelAlpha = true;
            bool done = false;
            if (g.inside(W, H)) {
                const Rect G = g.rect();
                bool fetch = false;
                if (srcAlphaMatters) {
                    T a{};
                    if (!srcAlpha->isUniformRect(G, &a)) {
                        fetch = true;
                    } else if (a == T(0)) {
                        done = true;
                    } else {
                        if (dstAlpha)
                            setUniform(dstAlpha, T_, tileNum, a);
                        if (!(a == kMax))
                            fetch = true;
                    }
                } else if (dstAlpha) {
                    setUniform(dstAlpha, T_, tileNum, kMax);
                }
                if (!fetch && !done) {
                    bool all = true;
                    for (std::size_t c = 0; c < n && all; ++c)
                        all = uniformOn(chans[c], G);
                    if (all) {
                        for (std::size_t c = 0; c < n; ++c)
                            setUniform(chans[c].destination, T_, tileNum, chans[c].uniform);
                        done = true;
                    } else {
                        perPixelAlpha = false;
                    }
                }
            }
            if (done) {
                if (progress)
                    progress->step(count);
                continue;
            }

            // Fetch.
            const Rect Gc = g.clipped(W, H);
            const int gw = Gc.width(), gh = Gc.height();
            const std::size_t gsize = std::size_t(gw) * std::size_t(gh);
            const bool alphaTaps = srcAlphaMatters && perPixelAlpha;
            int Wp = gw, Hp = gh;
            if (reduce) {
                Wp = (gw + kx - 1) / kx;
                Hp = (gh + ky - 1) / ky;
            }
            // An 8-bit tile crossing the source's edge whose colours are all
            // uniform on the footprint, written with its own alpha: every
            // pixel's weighted sum lies within a few hundredths of the
            // uniform value (weights summing to one up to single-precision
            // error times 255), so it stores that value, and only the
            // coverage varies; nothing is fetched.
            bool uniformColours = false;
            if constexpr (std::is_same<T, std::uint8_t>::value) {
                if (K != RasterInterpolation::Nearest && !alphaTaps && dstAlpha && perPixelAlpha) {
                    uniformColours = true;
                    for (std::size_t c = 0; c < n && uniformColours; ++c)
                        uniformColours = uniformOn(chans[c], Gc);
                }
            }
            if (uniformColours) {
                // Nothing to fetch.
            } else if (reduce && !alphaTaps && Gc.left % kx == 0 && Gc.top % ky == 0) {
                for (std::size_t c = 0; c < n; ++c)
                    chunks.read(c, *chans[c].source, Gc, chans[c].buffer);
            } else {
                for (auto& c : chans) {
                    c.buffer.resize(gsize + RasterRows::kBufferSlack);
                    fetchFootprint(*c.source, Gc, c.buffer.data());
                }
                if (alphaTaps) {
                    alphaBuffer.resize(gsize);
                    fetchFootprint(*srcAlpha, Gc, alphaBuffer.data());
                }
                if (reduce) {
                    if (alphaTaps) {
                        for (auto& c : chans)
                            boxReduceAlphaWeighted<T>(kx, ky, gw, gh, c.buffer.data(), sums, alphaBuffer.data(),
                                                      weights);
                        reduceBuffer(alphaBuffer, gw, gh);
                    } else {
                        for (auto& c : chans)
                            reduceBuffer(c.buffer, gw, gh);
                    }
                }
            }

            for (auto& c : chans)
                c.writer.switchTo(tileNum);
            const bool writeAlpha = dstAlpha && perPixelAlpha;
            if (writeAlpha)
                alphaWriter.switchTo(tileNum);
            const int ox = tx * 64, oy = ty * 64;

            if (K == RasterInterpolation::Nearest && !perPixelAlpha && n <= kMaxFastChannels) {
                // Plain copies on local pointers (see FastTile).
                FastTile<T> tile = fastTile<T>(chans, Wp, Hp, Gc, kx, ky, ox, oy);
                if (!rowKernelTile(rowKernels, rowKernels.nearest, tile, mapper, affine, T_, packed, fastNearestPixel<T>))
                    walkTilePositions(mapper, affine, T_, [&tile](int x, int y, double sx, double sy) {
                        fastNearestPixel(tile, x, y, sx, sy);
                    });
            } else if (K == RasterInterpolation::Nearest) {
                auto samplePixel = [&](int x, int y, double sx, double sy) {
                    const double fi = roundHalfAway(sx) - Gc.left;
                    const double fj = roundHalfAway(sy) - Gc.top;
                    if (!(fi >= 0 && fi < gw && fj >= 0 && fj < gh))
                        return;
                    const std::size_t at = std::size_t(fj) * std::size_t(gw) + std::size_t(fi);
                    const std::size_t off = std::size_t(y - oy) * 64 + std::size_t(x - ox);
                    if (!perPixelAlpha) {
                        for (auto& c : chans)
                            c.writer.template ptr<T>()[off] = c.buffer[at];
                        return;
                    }
                    const T a = srcAlphaMatters ? alphaBuffer[at] : kMax;
                    if (a == T(0))
                        return;
                    if (!dstAlpha && !(a == kMax)) {
                        for (auto& c : chans) {
                            const T s = c.buffer[at];
                            T v;
                            if (kIsFloat<T>) {
                                v = T(c.background * (T(1) - a) + s * a);
                            } else {
                                const std::uint32_t m = std::uint32_t(kMax);
                                v = T((std::uint32_t(s) * std::uint32_t(a) +
                                       std::uint32_t(c.background) * (m - std::uint32_t(a))) / m);
                            }
                            c.writer.template ptr<T>()[off] = v;
                        }
                        return;
                    }
                    if (dstAlpha)
                        alphaWriter.template ptr<T>()[off] = a;
                    for (auto& c : chans)
                        c.writer.template ptr<T>()[off] = c.buffer[at];
                };
                walkTilePositions(mapper, affine, T_, samplePixel);
            } else {
                const int minFast = kCubic ? 3 : 2;
                const bool fast = !perPixelAlpha && T_.width() >= minFast && T_.height() >= minFast;
                auto elem = [&](const std::vector<T>& buf, int i, int j) -> float {
                    return float(buf[std::size_t(j) * std::size_t(Wp) + std::size_t(i)]);
                };
                auto clampI = [&](int i) { return std::min(std::max(i, 0), Wp - 1); };
                auto clampJ = [&](int j) { return std::min(std::max(j, 0), Hp - 1); };
                if (fast && n <= kMaxFastChannels) {
                    FastTile<T> tile = fastTile<T>(chans, Wp, Hp, Gc, kx, ky, ox, oy);
                    if (kCubic)
                        walkTilePositions(mapper, affine, T_, [&tile](int x, int y, double sx, double sy) {
                            fastBicubicPixel(tile, x, y, sx, sy);
                        });
                    else if (!rowKernelTile(rowKernels, rowKernels.bilinear, tile, mapper, affine, T_, packed,
                                                    fastBilinearPixel<T>))
                        walkTilePositions(mapper, affine, T_, [&tile](int x, int y, double sx, double sy) {
                            fastBilinearPixel(tile, x, y, sx, sy);
                        });
                } else {
                    // Where pixel (x, y) samples: its mapped centre p, the
                    // cell (i, j) with fractions, and whether the taps reach
                    // the footprint's border; false where it samples nothing.
                    struct Spot
                    {
                        double px, py;
                        int i, j;
                        float fx, fy;
                        bool edge;
                    };
                    auto locate = [&](int x, int y, Spot& s) {
                        mapper.map(x + 0.5, y + 0.5, s.px, s.py);
                        if (!(s.px <= W + kx && s.px >= -kx && s.py <= H + ky && s.py >= -ky))
                            return false;
                        const float tX = float((s.px - 0.5 - Gc.left) / kx);
                        const float tY = float((s.py - 0.5 - Gc.top) / ky);
                        // floor of positions the range test keeps small:
                        // truncation, one less below a negative fraction.
                        s.i = int(tX) - (float(int(tX)) > tX);
                        s.j = int(tY) - (float(int(tY)) > tY);
                        s.fx = tX - float(s.i), s.fy = tY - float(s.j);
                        if (s.i < -1 || s.i > Wp || s.j < -1 || s.j > Hp)
                            return false;
                        s.edge = kCubic ? (s.i < 1 || s.i > Wp - 3 || s.j < 1 || s.j > Hp - 3)
                                        : (s.i < 0 || s.i >= Wp - 1 || s.j < 0 || s.j >= Hp - 1);
                        return true;
                    };
                    if (uniformColours) {
                        for (int y = T_.top; y < T_.bottom; ++y)
                            for (int x = T_.left; x < T_.right; ++x) {
                                Spot s;
                                if (!locate(x, y, s))
                                    continue;
                                const float coverage =
                                    s.edge ? edgeCoverage(mapper, affine, sigmaX, sigmaY, x, y, s.px, s.py, W, H)
                                           : 1.f;
                                if (!(coverage > 0.f))
                                    continue;
                                const std::size_t off = std::size_t(y - oy) * 64 + std::size_t(x - ox);
                                alphaWriter.template ptr<T>()[off] = storeValue<T>(coverage * kMaxF, true);
                                for (std::size_t c = 0; c < n; ++c)
                                    chans[c].writer.template ptr<T>()[off] = chans[c].uniform;
                            }
                    } else {
                        for (int y = T_.top; y < T_.bottom; ++y) {
                            for (int x = T_.left; x < T_.right; ++x) {
                                Spot spot;
                                if (!locate(x, y, spot))
                                    continue;
                                const double px = spot.px, py = spot.py;
                                const int i = spot.i, j = spot.j;
                                const float fx = spot.fx, fy = spot.fy;
                                const bool edge = spot.edge;
                                float alphaSum = 0.f;
                                std::fill(colourSums.begin(), colourSums.end(), 0.f);
                                auto tap = [&](int ti, int tj, float w) {
                                    if (alphaTaps) {
                                        const float a = kIsFloat<T> ? elem(alphaBuffer, ti, tj) : elem(alphaBuffer, ti, tj) / kMaxF;
                                        w *= a;
                                        alphaSum += w;
                                    }
                                    for (std::size_t c = 0; c < n; ++c)
                                        colourSums[c] += elem(chans[c].buffer, ti, tj) * w;
                                };
                                if (!kCubic) {
                                    const int i0 = clampI(i), i1 = clampI(i + 1), j0 = clampJ(j), j1 = clampJ(j + 1);
                                    tap(i0, j0, (1.f - fx) * (1.f - fy));
                                    tap(i1, j0, fx * (1.f - fy));
                                    tap(i0, j1, (1.f - fx) * fy);
                                    tap(i1, j1, fx * fy);
                                } else {
                                    float wx[4], wy[4];
                                    keysWeights(fx, wx);
                                    keysWeights(fy, wy);
                                    for (int dy = 0; dy < 4; ++dy)
                                        for (int dx = 0; dx < 4; ++dx)
                                            tap(clampI(i - 1 + dx), clampJ(j - 1 + dy), wy[dy] * wx[dx]);
                                }
                                if (!alphaTaps)
                                    alphaSum = 1.f;
                                float coverage = 1.f;
                                if (edge) {
                                    coverage = edgeCoverage(mapper, affine, sigmaX, sigmaY, x, y, px, py, W, H);
                                }
                                if (kCubic ? !(alphaSum >= 1e-5f) : !(alphaSum > 1e-5f))
                                    continue;
                                if (!(coverage > 0.f))
                                    continue;
                                for (auto& s : colourSums)
                                    s /= alphaSum;
                                const float alpha = (kCubic ? std::min(1.f, alphaSum) : alphaSum) * coverage;
                                const std::size_t off = std::size_t(y - oy) * 64 + std::size_t(x - ox);
                                if (writeAlpha) {
                                    alphaWriter.template ptr<T>()[off] =
                                        storeValue<T>(kIsFloat<T> ? alpha : alpha * kMaxF, true);
                                    for (std::size_t c = 0; c < n; ++c)
                                        chans[c].writer.template ptr<T>()[off] = storeValue<T>(colourSums[c], kCubic);
                                } else {
                                    for (std::size_t c = 0; c < n; ++c)
                                        chans[c].writer.template ptr<T>()[off] = storeValue<T>(
                                            colourSums[c] * alpha + float(chans[c].background) * (1.f - alpha), kCubic);
                                }
                            }
                        }
                    }
                }
            }
            for (auto& c : chans)
                c.writer.release();
            alphaWriter.release();
            if (progress) {
                if (progress->isCanceled()) {
                    result = 0;
                    break;
                }
                progress->step(count);
            }
        }
    }
    return result;
}

} // namespace Detail

template <class T>
int transformPlaneNearest(const PixelPlane& s, PixelPlane& d, const Rect& r, const DAffineTransform& m,
                          ProgressData* p, const T* bg)
{
    return Detail::transformPlaneImpl<T, RasterInterpolation::Nearest>(s, d, r, m, p, bg);
}

template <class T>
int transformPlaneBilinear(const PixelPlane& s, PixelPlane& d, const Rect& r, const DAffineTransform& m,
                           ProgressData* p, const T* bg)
{
    return Detail::transformPlaneImpl<T, RasterInterpolation::Bilinear>(s, d, r, m, p, bg);
}

template <class T>
int transformPlaneBicubic(const PixelPlane& s, PixelPlane& d, const Rect& r, const DAffineTransform& m,
                          ProgressData* p, const T* bg)
{
    return Detail::transformPlaneImpl<T, RasterInterpolation::Bicubic>(s, d, r, m, p, bg);
}

} // namespace Document
} // namespace Zelto
