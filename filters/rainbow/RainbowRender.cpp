#include "filters/rainbow/RainbowRender.h"

#include "filters/tools/Circle.h"
#include "filters/render/PerlinNoiseGen.h"
#include "filters/render/RenderSupport.h"
#include "filters/tools/ToolFilter.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "datastorage/raster/BoxBlur.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace Zelto::Document::Filters {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Channels red, green, blue and alpha.
constexpr std::uint32_t kRgbaMask = 0x201Cu;
// Coordinates beyond this are clamped before they are truncated, so that
// squared integer distances stay well inside 64 bits.
constexpr double kCoordLimit = 1e9;

std::int64_t truncated(double v) { return std::int64_t(std::max(-kCoordLimit, std::min(kCoordLimit, v))); }

double angleOf(double x, double y, double cx, double cy) { return std::atan2(-(y - cy), x - cx); }

double atLeast(double q, double start)
{
    while (q < start)
        q += kTwoPi;
    return q;
}

// Spectral colour of a wavelength in nanometres (380..780).
void spectrum(double L, double rgb[3])
{
    double r = 0, g = 0, b = 0;
    if (L < 440) {
        r = (440 - L) / 60;
        b = 1;
    } else if (L < 490) {
        g = (L - 440) / 50;
        b = 1;
    } else if (L < 510) {
        g = 1;
        b = (510 - L) / 30;
    } else if (L < 580) {
        r = (L - 510) / 70;
        g = 1;
    } else if (L < 645) {
        r = 1;
        g = (645 - L) / 65;
    } else {
        r = 1;
    }
    rgb[0] = std::pow(r, 0.8);
    rgb[1] = std::pow(g, 0.8);
    rgb[2] = std::pow(b, 0.8);
}

float smoothFall(double t) { return float(2 * t * t * t - 3 * t * t + 1); }

float capFactor(std::int64_t x, std::int64_t y, std::int64_t p0x, std::int64_t p0y, std::int64_t p2x,
                std::int64_t p2y, double wPx)
{
    const std::int64_t ax = x - p0x, ay = y - p0y, bx = x - p2x, by = y - p2y;
    const std::int64_t near2 = std::min(ax * ax + ay * ay, bx * bx + by * by);
    const double u = std::sqrt(double(near2)) / wPx;
    return u >= 1 ? -1.f : smoothFall(u);
}

bool isEmptyMask(const DataChannel& mask)
{
    if (mask.width() < 1 || mask.height() < 1)
        return true;
    std::uint8_t v = 0;
    return mask.isUniform(&v) && v == 0;
}

// What the drawing of one bow needs, fixed before the tiles run.
struct BowGeometry
{
    double cx, cy, r, wPx;
    double start, end;
    double gapLow, gapHigh;
    std::int64_t cxi, cyi;
    std::int64_t p0x, p0y, p2x, p2y;
    int n;
    const float* table;
    bool white;
    float nl, nc, frequency;
    const PerlinNoiseGen* noise;
};

template <class T>
T storeValue(float v);
template <>
std::uint8_t storeValue<std::uint8_t>(float v)
{
    return std::uint8_t(std::int32_t(v * 255.f + 0.5f));
}
template <>
std::uint16_t storeValue<std::uint16_t>(float v)
{
    return std::uint16_t(std::int32_t(v * 65535.f + 0.5f));
}
template <>
float storeValue<float>(float v)
{
    return v;
}

// Draws the pixels of piece into the four channel tiles (tile origin ox,
// oy); answers the rectangle of the pixels written.
template <class T>
Rect drawPiece(const BowGeometry& g, const Rect& piece, int ox, int oy, T* out[4])
{
    int x0 = piece.right, y0 = piece.bottom, x1 = piece.left, y1 = piece.top;
    const int top = 2 * g.n;
    for (int y = piece.top; y < piece.bottom; ++y) {
        for (int x = piece.left; x < piece.right; ++x) {
            const double dx = double(x) - g.cx, dy = double(y) - g.cy;
            const double d = std::sqrt(dx * dx + dy * dy) - g.r;
            const double fl = std::floor(d);
            if (fl < -double(g.n) || fl > double(g.n))
                continue;
            const int j = int(fl) + g.n;
            const float f = float(d - fl);
            const float* row = g.table + 4 * j;
            const float* next = j < top ? row + 4 : row;
            const float a = row[3] + (next[3] - row[3]) * f;
            if (a <= 0.f)
                continue;
            float e = 1.f;
            const double q = atLeast(std::atan2(-dy, dx), g.start);
            if (q > g.end) {
                if (g.gapLow <= q && q <= g.gapHigh)
                    continue;
                e = capFactor(x, y, g.p0x, g.p0y, g.p2x, g.p2y, g.wPx);
                if (e < 0.f)
                    continue;
            }
            float c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = row[k] + (next[k] - row[k]) * f;
            float alpha = std::min(e, a);
            if (g.white) {
                if (g.nl > 0.f) {
                    const float v = g.noise->fractalNoise(float(std::llabs(x - g.cxi)) / g.frequency,
                                                          float(std::llabs(y - g.cyi)) / g.frequency, 0.5f);
                    alpha = std::min(alpha + g.nl * v - g.nl / 2.f, 1.f);
                    if (alpha < 0.f)
                        alpha = 0.f;
                }
                for (float& ck : c)
                    ck = ck * g.nc + (1.f - g.nc);
            }
            const int at = (y - oy) * DataStorage::TileDim + (x - ox);
            out[0][at] = storeValue<T>(c[0]);
            out[1][at] = storeValue<T>(c[1]);
            out[2][at] = storeValue<T>(c[2]);
            out[3][at] = storeValue<T>(alpha);
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y + 1);
        }
    }
    return x0 < x1 ? Rect(x0, y0, x1, y1) : Rect();
}

// Whether a tile of a large box can be passed over: no corner inside the
// outer circle, all inside the inner one, or all in the gap past the caps.
bool skippable(const BowGeometry& g, const Rect& piece)
{
    const double xs[2] = {double(piece.left), double(piece.right - 1)};
    const double ys[2] = {double(piece.top), double(piece.bottom - 1)};
    const double outer = (g.r + g.wPx) * (g.r + g.wPx);
    const double innerR = std::max(0.0, g.r - g.wPx);
    const double inner = innerR * innerR;
    bool anyInsideOuter = false, allInsideInner = true, allInGap = true;
    for (double y : ys) {
        for (double x : xs) {
            const double d2 = (x - g.cx) * (x - g.cx) + (y - g.cy) * (y - g.cy);
            anyInsideOuter = anyInsideOuter || d2 < outer;
            allInsideInner = allInsideInner && d2 <= inner;
            const double q = atLeast(angleOf(x, y, g.cx, g.cy), g.start);
            allInGap = allInGap && g.gapLow <= q && q <= g.gapHigh;
        }
    }
    return !anyInsideOuter || allInsideInner || allInGap;
}

template <class T>
bool drawTiles(const BowGeometry& g, const Rect& box, PixelPlane& work, ProgressData* progress, unsigned threads,
               Rect& written)
{
    const int tx0 = box.left >> DataStorage::TileShift, tx1 = (box.right - 1) >> DataStorage::TileShift;
    const int ty0 = box.top >> DataStorage::TileShift, ty1 = (box.bottom - 1) >> DataStorage::TileShift;
    const int across = tx1 - tx0 + 1, down = ty1 - ty0 + 1;
    const bool testTiles = across >= 4 && down >= 4;
    const std::uint32_t ids[4] = {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue,
                                  DataStorage::ChannelAlpha};
    DataChannel* channels[4];
    for (int k = 0; k < 4; ++k)
        channels[k] = work.channelRW(ids[k]);
    // The tiles to draw are taken for writing up front, one channel per
    // worker: workers drawing tiles would contend for each channel's lock.
    const std::size_t count = std::size_t(across) * std::size_t(down);
    std::vector<Rect> pieces(count);
    std::vector<int> tileNums(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        const int tx = tx0 + int(i % std::size_t(across)), ty = ty0 + int(i / std::size_t(across));
        const int tileNum = ty * int(channels[0]->tilesX()) + tx;
        pieces[i] = channels[0]->tileRect(tileNum).intersected(box);
        if (!testTiles || !skippable(g, pieces[i]))
            tileNums[i] = tileNum;
    }
    std::vector<DataChannel::TileReadWrite> held(count * 4);
    std::vector<std::array<T*, 4>> out(count);
    JobsPool::parallelFor(
        0, 4,
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t k = first; k < last; ++k)
                for (std::size_t i = 0; i < count; ++i)
                    if (tileNums[i] >= 0) {
                        held[4 * i + k] = DataChannel::TileReadWrite(channels[k], tileNums[i], 0);
                        out[i][k] = held[4 * i + k].template ptr<T>();
                    }
        },
        1, threads);
    std::vector<Rect> drawn(count);
    eachIndexUntilCanceled(std::uint32_t(count), 1, threads, progress, [&](std::uint32_t i) {
        const Rect& piece = pieces[i];
        if (out[i][0]) {
            const int ox = piece.left & ~(DataStorage::TileDim - 1), oy = piece.top & ~(DataStorage::TileDim - 1);
            drawn[i] = drawPiece<T>(g, piece, ox, oy, out[i].data());
        }
        if (progress)
            progress->step(std::int32_t(std::int64_t(piece.width()) * piece.height()));
    });
    if (canceled(progress))
        return false;
    written = Rect();
    for (const Rect& r : drawn)
        written = written.united(r);
    return true;
}

// Draws the bow into the cache's layer; false without a bow or when
// cancelled.
bool drawBow(const RainbowParams& p, const PixelPlane& source, RainbowCache& cache, ProgressData* progress,
             unsigned threads)
{
    const int W = source.width(), H = source.height();
    if (cache.layer.size() != source.size() || cache.layer.pixelFormat() != source.pixelFormat()) {
        cache.layer = PixelPlane(source.pixelFormat(), source.size(), source.profile());
        // The composition reads the layer's alpha even over a source without one.
        if (!cache.layer.hasChannel(DataStorage::ChannelAlpha))
            cache.layer.setChannel(DataStorage::ChannelAlpha, source.commonType());
    }
    cache.rect = Rect();
    cache.pieces.clear();
    DataStorage::ProgressStage stage(progress);

    if (p.IsWhite) {
        if (!cache.noise)
            cache.noise.reset(new PerlinNoiseGen(0));
        cache.noise->setOctaves(2, 2.0f, 5.0f);
    }
    RainbowArc arc;
    if (!rainbowArc(p.pt0, p.pt1, p.pt2, arc) || arc.r < 5.0)
        return false;
    const double wPx = rainbowBandWidth(W, H, p.BowWidth);
    const std::int64_t ri = truncated(arc.r), wi = truncated(wPx), cxi = truncated(arc.cx), cyi = truncated(arc.cy);
    const std::int64_t R = ri + wi;
    const std::int64_t left = std::max<std::int64_t>(cxi - R, 0), right = std::min<std::int64_t>(cxi + R + 1, W);
    const std::int64_t top = std::max<std::int64_t>(cyi - R, 0), bottom = std::min<std::int64_t>(cyi + R + 1, H);
    if (left >= right || top >= bottom)
        return false;
    const Rect box{int(left), int(top), int(right), int(bottom)};
    if (progress)
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(std::int64_t(box.width()) * box.height(),
                                                                   std::numeric_limits<std::int32_t>::max())));

    int n = 0;
    const std::vector<float> table = rainbowColourTable(wPx, p.IsReverse, p.IsWhite, n);
    BowGeometry g;
    g.cx = arc.cx;
    g.cy = arc.cy;
    g.r = arc.r;
    g.wPx = wPx;
    g.start = arc.start;
    g.end = arc.end;
    g.gapLow = arc.end + wPx / arc.r;
    g.gapHigh = arc.start + kTwoPi - wPx / arc.r;
    g.cxi = cxi;
    g.cyi = cyi;
    g.p0x = truncated(p.pt0.x());
    g.p0y = truncated(p.pt0.y());
    g.p2x = truncated(p.pt2.x());
    g.p2y = truncated(p.pt2.y());
    g.n = n;
    g.table = table.data();
    g.white = p.IsWhite;
    g.nl = float(p.NoiseLevel) / 255.f;
    g.nc = float(p.NoiseColor) / 100.f;
    g.frequency = float(p.Frequency);
    g.noise = cache.noise.get();

    const std::int32_t type = cache.layer.commonType() ? cache.layer.commonType() : DataStorage::ElemU8;
    PixelPlane work(kRgbaMask, type, source.size());
    Rect written;
    bool done = false;
    if (type == DataStorage::ElemU16)
        done = drawTiles<std::uint16_t>(g, box, work, progress, threads, written);
    else if (type == DataStorage::ElemF32)
        done = drawTiles<float>(g, box, work, progress, threads, written);
    else
        done = drawTiles<std::uint8_t>(g, box, work, progress, threads, written);
    if (!done || written.isEmpty())
        return false;
    DataChannel* alpha = cache.layer.channelRW(DataStorage::ChannelAlpha);
    alpha->fillRect(alpha->rect(), nullptr);
    DataStorage::convertPlane(cache.layer, work, written, QPoint(written.left, written.top));
    cache.rect = written;
    return true;
}

} // namespace

RainbowCache::RainbowCache() = default;
RainbowCache::~RainbowCache() = default;

void RainbowCache::invalidate()
{
    bowValid = false;
    bowParams = RainbowParams();
    maskRevision = -1;
}

void RainbowCache::release()
{
    layer = PixelPlane();
    mask = DataChannel();
    rect = Rect();
    pieces.clear();
    invalidate();
}

bool rainbowArc(const QPointF& p0, const QPointF& p1, const QPointF& p2, RainbowArc& arc)
{
    const Circle circle(p0, p1, p2);
    if (!circle.isValid())
        return false;
    arc.cx = circle.centreX;
    arc.cy = circle.centreY;
    arc.r = circle.radius;
    const double a0 = angleOf(p0.x(), p0.y(), arc.cx, arc.cy);
    double a1 = angleOf(p1.x(), p1.y(), arc.cx, arc.cy);
    const double a2 = angleOf(p2.x(), p2.y(), arc.cx, arc.cy);
    if (a1 < a2)
        a1 += kTwoPi;
    const double a0w = a0 < a2 ? a0 + kTwoPi : a0;
    if (a1 > a0w) {
        arc.start = a0w;
        arc.end = a2 + kTwoPi;
    } else {
        arc.start = a2;
        arc.end = a0w;
    }
    return true;
}

float rainbowCapFactor(int x, int y, const QPointF& pt0, const QPointF& pt2, double wPx)
{
    return capFactor(x, y, truncated(pt0.x()), truncated(pt0.y()), truncated(pt2.x()), truncated(pt2.y()), wPx);
}

double rainbowBandWidth(int width, int height, std::int32_t bowWidth)
{
    return double(std::int64_t(std::min(width, height)) * bowWidth) / 800.0 + 1.0;
}

std::vector<float> rainbowColourTable(double wPx, bool reverse, bool white, int& n)
{
    n = int(roundAwayWide(wPx));
    std::vector<float> table(std::size_t(2 * n + 1) * 4);
    const double s = reverse ? -1 : 1;
    for (int i = 0; i <= n; ++i) {
        const double t = std::min(1.0, i / wPx);
        const float a = smoothFall(t);
        const double Ls[2] = {380 + 400 * (wPx - s * i) / (2 * wPx), 380 + 400 * (wPx + s * i) / (2 * wPx)};
        const int rows[2] = {n - i, n + i};
        for (int k = 0; k < (i == 0 ? 1 : 2); ++k) {
            double rgb[3];
            spectrum(std::min(780.0, std::max(380.0, Ls[k])), rgb);
            float* row = table.data() + 4 * rows[k];
            row[0] = float(rgb[0]);
            row[1] = float(rgb[1]);
            row[2] = float(rgb[2]);
            row[3] = a;
        }
    }
    const float sigma = float(0.1 * wPx);
    if (!white && sigma > 0.f) {
        std::vector<float> kernel;
        DataStorage::makeGaussianKernel(kernel, 255, sigma);
        const bool flags[4] = {true, true, true, false};
        const int width = 2 * n + 1;
        gaussianBlurRGBA(width, 1, table.data(), 4 * width, table.data(), 4 * width, flags, nullptr, kernel, nullptr,
                         unsigned(-1));
    }
    return table;
}

void gaussianBlurRGBA(int width, int height, const float* src, int srcStride, float* dst, int dstStride,
                      const bool flags[4], float* scratch, const std::vector<float>& kernel, ProgressData* progress,
                      unsigned alphaIndex)
{
    if (width <= 0 || height <= 0 || kernel.empty())
        return;
    const bool premultiply = alphaIndex < 4;
    bool blur[4];
    for (int c = 0; c < 4; ++c)
        blur[c] = flags[c] || (premultiply && int(alphaIndex) == c);
    std::vector<float> own;
    if (!scratch) {
        own.resize(std::size_t(width) * std::size_t(height) * 4);
        scratch = own.data();
    }
    const int half = int(kernel.size()) / 2;
    if (progress)
        progress->setStepCount((width + height) * 4);
    // Horizontal: source into scratch (colour weighted by alpha when asked).
    for (int c = 0; c < 4; ++c) {
        for (int y = 0; y < height; ++y) {
            if (canceled(progress))
                return;
            const float* in = src + std::size_t(y) * srcStride;
            float* out = scratch + std::size_t(y) * width * 4;
            for (int x = 0; x < width; ++x) {
                if (!blur[c]) {
                    out[4 * x + c] = in[4 * x + c];
                    continue;
                }
                float sum = 0.f, weight = 0.f;
                for (int k = std::max(0, half - x); k < int(kernel.size()) && x + k - half < width; ++k) {
                    const float* px = in + 4 * (x + k - half);
                    float v = px[c];
                    if (premultiply && c != int(alphaIndex))
                        v *= px[alphaIndex];
                    sum += kernel[std::size_t(k)] * v;
                    weight += kernel[std::size_t(k)];
                }
                out[4 * x + c] = weight > 0.f ? sum / weight : 0.f;
            }
            if (progress)
                progress->step();
        }
    }
    // Vertical: scratch into the destination; colours weighted by alpha are
    // divided by the blurred alpha.
    for (int c = 0; c < 4; ++c) {
        for (int x = 0; x < width; ++x) {
            if (canceled(progress))
                return;
            for (int y = 0; y < height; ++y) {
                float* out = dst + std::size_t(y) * dstStride + 4 * x;
                if (!flags[c]) {
                    if (src != dst)
                        out[c] = src[std::size_t(y) * srcStride + 4 * x + c];
                    continue;
                }
                float sum = 0.f, weight = 0.f;
                for (int k = std::max(0, half - y); k < int(kernel.size()) && y + k - half < height; ++k) {
                    sum += kernel[std::size_t(k)] * scratch[(std::size_t(y + k - half) * width + x) * 4 + c];
                    weight += kernel[std::size_t(k)];
                }
                float v = weight > 0.f ? sum / weight : 0.f;
                if (premultiply && c != int(alphaIndex)) {
                    float a = 0.f, aw = 0.f;
                    for (int k = std::max(0, half - y); k < int(kernel.size()) && y + k - half < height; ++k) {
                        a += kernel[std::size_t(k)] *
                             scratch[(std::size_t(y + k - half) * width + x) * 4 + alphaIndex];
                        aw += kernel[std::size_t(k)];
                    }
                    a = aw > 0.f ? a / aw : 0.f;
                    if (a >= 1e-6f)
                        v /= a;
                }
                out[c] = v;
            }
            if (progress)
                progress->step();
        }
    }
}

namespace {

// The tile-aligned parts of `rect` that hold any of the layer's alpha: for
// each band of 64 rows, the tiles from the first to the last that hold some
// left of the middle, and likewise right of it. Whole tiles outside them
// have no bow, so the composition leaves them as the source.
DataStorage::RectSet bowPieces(const DataStorage::PixelPlane& layer, const Rect& rect)
{
    DataStorage::RectSet pieces;
    const DataChannel* alpha = layer.channel(DataStorage::ChannelAlpha);
    if (!alpha || rect.isEmpty()) {
        if (!rect.isEmpty())
            DataStorage::rectsAdd(pieces, rect);
        return pieces;
    }
    const int middle = ((rect.left + rect.right) / 2) & ~63;
    for (int top = rect.top & ~63; top < rect.bottom; top += 64) {
        const Rect band = Rect(rect.left, top, rect.right, top + 64).intersected(rect);
        for (const Rect half : {Rect(band.left, band.top, std::max(band.left, middle), band.bottom),
                                Rect(std::min(band.right, middle), band.top, band.right, band.bottom)}) {
            if (half.isEmpty())
                continue;
            const Rect bounds = alpha->nonZeroBounds(half);
            if (bounds.isEmpty())
                continue;
            DataStorage::rectsAdd(
                pieces, Rect(bounds.left & ~63, band.top, (bounds.right + 63) & ~63, band.bottom).intersected(half));
        }
    }
    return pieces;
}

// The source's own channels: a plane of the same channels then takes the
// source's channels whole instead of tile by tile.
void takeSource(PixelPlane& result, const PixelPlane& source)
{
    DataStorage::copyPlane(result, source, source.channelMask(), source.rect(), QPoint(0, 0));
}

// The result becomes the source, except that a colour tile lying wholly
// inside the region keeps the result's own tile: the composition writes
// every element of its region, so the old elements do not matter, and a
// tile that nothing else holds is then written in place instead of being
// cloned into fresh memory (which the system has to zero and map first).
void takeSourceKeepingComposedTiles(PixelPlane& result, const PixelPlane& source, const DataStorage::RectSet& region)
{
    const PixelPlane previous = result;
    takeSource(result, source);
    if (previous.size() != source.size())
        return;
    for (std::uint32_t id = 1; id <= 12; ++id) {
        const DataChannel* from = source.channel(id);
        const DataChannel* old = previous.channel(id);
        if (!from || !old || old->type() != from->type() || old == from)
            continue;
        DataChannel* out = nullptr;
        for (const Rect& r : region.rects) {
            for (int ty = r.top >> DataStorage::TileShift; ty <= (r.bottom - 1) >> DataStorage::TileShift; ++ty) {
                for (int tx = r.left >> DataStorage::TileShift; tx <= (r.right - 1) >> DataStorage::TileShift; ++tx) {
                    const int n = ty * int(from->tilesX()) + tx;
                    if (!r.contains(from->tileRect(n)))
                        continue;
                    if (!out)
                        out = result.channelRW(id);
                    out->shareTile(n, *old, n);
                }
            }
        }
    }
}

// Composes the cached bow over its pieces. Over an opaque backdrop the
// pieces are spread over the workers, each composing whole rectangles of
// them: every tile is then cut into the same pieces as in one pass, so the
// pixels do not depend on the split. A backdrop with transparency takes one
// pass, whose choice of path looks at all the pieces at once.
bool composeBow(const RainbowCache& cache, const DataChannel& mask, const PixelPlane& source, PixelPlane& result,
                ProgressData* progress, float opacity, unsigned threads)
{
    const std::vector<Rect>& rects = cache.pieces.rects;
    const std::uint32_t workers =
        std::min<std::uint32_t>(threads ? threads : JobsPool::maxThreads, std::uint32_t(rects.size()));
    if (workers < 2 || !ToolFilter::BlendLayerMaskedOpaque(cache.pieces, source))
        return ToolFilter::BlendLayerMasked(cache.pieces, mask, cache.layer, source, result, progress, opacity);
    // The written channels become the result's own before the workers
    // start, so that none of them detaches a channel another one writes.
    for (std::uint32_t id = 1; id <= 12; ++id)
        if (source.hasChannel(id))
            result.channelRW(id);
    DataStorage::ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(std::int32_t(rects.size()));
    std::atomic<bool> failed{false};
    JobsPool::parallelFor(
        0, std::uint32_t(rects.size()),
        [&](std::uint32_t first, std::uint32_t last) {
            if (failed.load() || canceled(progress))
                return;
            DataStorage::RectSet part;
            part.rects.assign(rects.begin() + first, rects.begin() + last);
            part.boundsDirty = true;
            if (!ToolFilter::BlendLayerMasked(part, mask, cache.layer, source, result, nullptr, opacity))
                failed.store(true);
            if (progress)
                progress->step(std::int32_t(last - first));
        },
        1, workers);
    return !failed.load();
}

} // namespace

RainbowOutcome renderRainbow(RainbowParams& p, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                             RainbowCache& cache, ProgressData* progress, unsigned threads)
{
    p.clamp();
    DataStorage::ProgressStage stage(progress);
    const bool maskEmpty = isEmptyMask(mask);
    const bool copyMask = !maskEmpty && cache.maskRevision != p.strokesRevision;
    // A layer drawn for another image size or format is never composed.
    const bool bowValid = cache.bowValid && cache.bowParams.equivalent(p) && cache.bowSize == source.size() &&
                          cache.bowFormat == source.pixelFormat();
    const double wMask = copyMask ? 0.1 : 0.0, wDraw = bowValid ? 0.0 : 0.7, wCompose = 0.2;
    const double sum = wMask + wDraw + wCompose;

    if (copyMask) {
        if (progress)
            progress->nextStep(wMask / sum);
        if (mask.size() == source.size() && mask.type() == DataStorage::ElemU8) {
            cache.mask = mask;
        } else {
            if (cache.mask.size() != source.size() || cache.mask.type() != DataStorage::ElemU8)
                cache.mask = DataChannel(source.size(), DataStorage::ElemU8);
            const std::uint8_t zero = 0;
            cache.mask.fillRect(cache.mask.rect(), &zero);
            cache.mask.copyRect(DataChannel(mask, DataStorage::ElemU8), mask.rect().intersected(cache.mask.rect()),
                                QPoint(0, 0));
        }
        if (progress)
            progress->step();
        if (canceled(progress)) {
            cache.maskRevision = -1;
            p.strokesRevision = 0;
            return RainbowOutcome::Cancelled;
        }
        cache.maskRevision = p.strokesRevision;
    }
    if (!bowValid) {
        if (progress)
            progress->nextStep(wDraw / sum);
        const bool drawn = drawBow(p, source, cache, progress, threads);
        if (!drawn) {
            cache.bowValid = false;
            cache.bowParams = RainbowParams();
            cache.rect = Rect();
            p.BowWidth = -1;
            return canceled(progress) ? RainbowOutcome::Cancelled : RainbowOutcome::NoBow;
        }
        cache.bowParams = p;
        cache.bowSize = source.size();
        cache.bowFormat = source.pixelFormat();
        cache.bowValid = true;
        cache.pieces = bowPieces(cache.layer, cache.rect);
    }
    if (cache.rect.isEmpty()) {
        takeSource(result, source);
    } else {
        takeSourceKeepingComposedTiles(result, source, cache.pieces);
        if (progress)
            progress->nextStep(wCompose / sum);
        const DataChannel none;
        const float opacity = 1.f - float(p.Transparency) / 100.f;
        const bool ok = composeBow(cache, maskEmpty ? none : cache.mask, source, result, progress, opacity, threads);
        if (!ok || canceled(progress)) {
            // The kept tiles may hold an older picture where the composition stopped.
            takeSource(result, source);
            p.Transparency = -1;
            return RainbowOutcome::Cancelled;
        }
    }
    return RainbowOutcome::Composed;
}

} // namespace Zelto::Document::Filters
