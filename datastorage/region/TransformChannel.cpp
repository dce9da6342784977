// 8-bit channels carried through a projective transform (destination to
// source), bilinear with box pre-reduction for strong shrinks, or nearest,
// over a background value.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/ChannelTransform.h"
#include "datastorage/raster/RectBounds.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

// Single-precision constants widened to double.
const double kEps = double(1e-6f);
const double kWiden = double(1e-5f);

bool isAffine(const double m[9]) { return std::fabs(m[2]) <= kEps && std::fabs(m[5]) <= kEps; }
bool divides(const double m[9]) { return !isAffine(m) || std::fabs(m[8] - 1.0) > kEps; }

struct Point
{
    double x, y;
};

Point mapPoint(const double m[9], double x, double y)
{
    Point p{m[0] * x + m[3] * y + m[6], m[1] * x + m[4] * y + m[7]};
    if (divides(m)) {
        const double w = m[2] * x + m[5] * y + m[8];
        p.x /= w;
        p.y /= w;
    }
    return p;
}

int floorToInt(double v) { return Frame::truncToInt(std::floor(v)); }
int ceilToInt(double v) { return Frame::truncToInt(std::ceil(v)); }

Rect clampToChannel(const Rect& r, const DataChannel& c)
{
    return r.isEmpty() ? Rect() : Frame::clipTo(r, c);
}

void fillUniformTile(DataChannel& dst, int tx, int ty, const Rect& t, std::uint8_t v)
{
    if (t.width() == TileDim && t.height() == TileDim)
        dst.resetTile(ty * int(dst.tilesX()) + tx, &v);
    else
        dst.fillRect(t, &v);
}

// What both workers share: the channels, the transform and its inverse, the
// source buffer of the tile in hand.
struct Job
{
    const DataChannel& src;
    DataChannel& dst;
    const Rect& srcRect;
    const double* m;
    double inv[9];
    std::uint8_t background;
    std::vector<std::uint8_t> buffer;
    std::vector<std::uint32_t> sums;
    Rect e; // the fetched source rectangle (clamped)

    Rect footprint(const Rect& r) const { return transformFootprint(r, srcRect, m, inv); }

    // Fetches rectangle ex (clamped to the source) into the buffer.
    bool fetch(const Rect& ex)
    {
        e = clampToChannel(ex, src);
        if (e.isEmpty())
            return false;
        buffer.resize(std::size_t(e.width()) * std::size_t(e.height()));
        return Frame::fetchRect(src, e, buffer.data(), std::uint32_t(e.width()));
    }

    // Readies result tile t (tile tx, ty) whose samples come from source
    // rectangle ex: a uniform source fills the tile at once. True when the
    // tile still has to be computed from the fetched buffer.
    bool fetchUnlessUniform(const Rect& ex, int tx, int ty, const Rect& t)
    {
        std::uint8_t value = 0;
        if (Frame::insideChannel(ex, src) && src.isUniformRect(ex, &value)) {
            fillUniformTile(dst, tx, ty, t, value);
            return false;
        }
        return fetch(ex);
    }
};

struct Coverage
{
    // Share of an element footprint of extent d around p inside [0, size).
    static float axis(double p, double d, int size)
    {
        const float lo = float(p - d / 2), hi = float(p + d / 2);
        float outside = 0.0f;
        if (hi > float(size))
            outside = float(double(hi - float(size)) / d);
        else if (lo < 0.0f)
            outside = float(double(-lo) / d);
        const float c = 1.0f - outside;
        return c >= 0.0f ? std::min(1.0f, c) : 0.0f;
    }
};

} // namespace

bool invertTransform(const double m[9], double inv[9])
{
    const double a00 = m[4] * m[8] - m[5] * m[7];
    const double a01 = m[2] * m[7] - m[1] * m[8];
    const double a02 = m[1] * m[5] - m[2] * m[4];
    const double det = m[0] * a00 + m[3] * a01 + m[6] * a02;
    if (det == 0.0 || !std::isfinite(det))
        return false;
    inv[0] = a00 / det;
    inv[1] = a01 / det;
    inv[2] = a02 / det;
    inv[3] = (m[5] * m[6] - m[3] * m[8]) / det;
    inv[4] = (m[0] * m[8] - m[2] * m[6]) / det;
    inv[5] = (m[2] * m[3] - m[0] * m[5]) / det;
    inv[6] = (m[3] * m[7] - m[4] * m[6]) / det;
    inv[7] = (m[1] * m[6] - m[0] * m[7]) / det;
    inv[8] = (m[0] * m[4] - m[1] * m[3]) / det;
    for (int i = 0; i < 9; ++i)
        if (!std::isfinite(inv[i]))
            return false;
    return true;
}

bool isConvexQuad(const double p[8])
{
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) & 3;
        const double ex = p[2 * j] - p[2 * i], ey = p[2 * j + 1] - p[2 * i + 1];
        int sign = 0;
        for (int k = 0; k < 4; ++k) {
            if (k == i || k == j)
                continue;
            const double v = (p[2 * k] - p[2 * i]) * -ey + (p[2 * k + 1] - p[2 * i + 1]) * ex;
            if (v == 0.0)
                continue;
            const int s = v > 0.0 ? 1 : -1;
            if (sign == 0)
                sign = s;
            else if (s != sign)
                return false;
        }
    }
    return true;
}

void transformStepLengths(const double m[9], double& lx, double& ly)
{
    const Point p0 = mapPoint(m, 0, 0), px = mapPoint(m, 1, 0), py = mapPoint(m, 0, 1);
    lx = std::hypot(px.x - p0.x, px.y - p0.y);
    ly = std::hypot(py.x - p0.x, py.y - p0.y);
}

Rect transformFootprint(const Rect& r, const Rect& srcRect, const double m[9], const double inverse[9])
{
    const double l = r.left, t = r.top, rr = r.right, b = r.bottom;
    const Point c[4] = {mapPoint(m, l, t), mapPoint(m, rr, t), mapPoint(m, rr, b), mapPoint(m, l, b)};
    if (divides(m)) {
        const double pts[8] = {c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y};
        if (!isConvexQuad(pts)) {
            DAffineTransform forward, backward;
            for (int i = 0; i < 9; ++i) {
                forward[i] = m[i];
                backward[i] = inverse[i];
            }
            const RectD clip(srcRect.left, srcRect.top, srcRect.right, srcRect.bottom);
            RectD out;
            mapRectBounds(forward, backward, RectD(l, t, rr, b), clip, out);
            return Rect(floorToInt(out.left), floorToInt(out.top), ceilToInt(out.right),
                        ceilToInt(out.bottom));
        }
    }
    double x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    double y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    if (c[0].x == c[2].x)
        x1 += kWiden;
    if (c[0].y == c[2].y)
        y1 += kWiden;
    for (const Point& p : {c[1], c[3]}) {
        if (x1 > x0 && y1 > y0) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x + kWiden);
            y1 = std::max(y1, p.y + kWiden);
        } else {
            x0 = p.x;
            y0 = p.y;
            x1 = p.x + kWiden;
            y1 = p.y + kWiden;
        }
    }
    return Rect(floorToInt(x0), floorToInt(y0), ceilToInt(x1), ceilToInt(y1));
}

void boxReduceBuffer(int kx, int ky, int w, int h, std::uint8_t* buffer, std::vector<std::uint32_t>& sums)
{
    if (kx < 1 || ky < 1 || w < 1 || h < 1)
        return;
    const int rw = (w + kx - 1) / kx, rh = (h + ky - 1) / ky;
    sums.assign(std::size_t(rw) * std::size_t(rh), 0u);
    for (int r = 0; r < h; ++r) {
        std::uint32_t* s = sums.data() + std::size_t(r / ky) * rw;
        const std::uint8_t* row = buffer + std::size_t(r) * w;
        for (int c = 0; c < w; ++c)
            s[c / kx] += row[c];
    }
    const int pw = w % kx ? w % kx : kx, ph = h % ky ? h % ky : ky;
    for (int r = 0; r < rh; ++r) {
        const std::uint32_t bh = std::uint32_t(r == rh - 1 ? ph : ky);
        for (int c = 0; c < rw; ++c) {
            const std::uint32_t n = bh * std::uint32_t(c == rw - 1 ? pw : kx);
            buffer[std::size_t(r) * rw + c] = std::uint8_t(sums[std::size_t(r) * rw + c] / n);
        }
    }
}

bool transformChannelBilinear(const DataChannel& src, DataChannel& dst, const Rect& srcRect, const Rect& dstRect,
                              const double m[9], ProgressData* progress, std::uint8_t background)
{
    ProgressStage stage(progress);
    if (src.type() != ElemU8 || dst.type() != ElemU8)
        return false;
    const Rect cd = Frame::clipTo(dstRect, dst);
    if (cd.isEmpty())
        return true;
    Job job{src, dst, srcRect, m, {}, background, {}, {}, Rect()};
    if (!invertTransform(m, job.inv))
        return false; // a singular transform has no footprint: nothing is written
    const Rect f = job.footprint(cd);
    if (clampToChannel(f, src).isEmpty()) {
        dst.fillRect(cd, &background);
        return true;
    }
    std::uint8_t value = 0;
    if (Frame::insideChannel(f, src) && src.isUniformRect(f, &value)) {
        dst.fillRect(cd, &value);
        return true;
    }
    if (progress)
        progress->setStepCount(Frame::clampSteps(Frame::area64(cd)));
    dst.fillRect(cd, &background);

    const bool affine = isAffine(m);
    double fdx = 1, fdy = 1;
    if (affine) {
        double lx, ly;
        transformStepLengths(job.inv, lx, ly);
        fdx = lx <= kEps ? 1.0 : 1.0 / lx;
        fdy = ly <= kEps ? 1.0 : 1.0 / ly;
    }
    const int kx = std::max(1, Frame::truncToInt(std::fabs(fdx))), ky = std::max(1, Frame::truncToInt(std::fabs(fdy)));
    const bool box = kx >= 2 || ky >= 2;
    const int sw = src.width(), sh = src.height();

    DataChannel::TileReadWrite out(&dst, -1, 0);
    return Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        const std::int64_t area = Frame::area64(t);
        const Rect ft = job.footprint(t);
        if (clampToChannel(ft, src).isEmpty()) {
            Frame::stepOnly(progress, area);
            return true;
        }
        std::int64_t el = std::int64_t(ft.left) - kx, er = std::int64_t(ft.right) + kx;
        std::int64_t et = std::int64_t(ft.top) - ky, eb = std::int64_t(ft.bottom) + ky;
        if (box && kx >= 2) {
            if (el % kx > 0)
                el -= el % kx;
            if (er % kx > 0)
                er += kx - er % kx;
        }
        if (box && ky >= 2) {
            if (et % ky > 0)
                et -= et % ky;
            if (eb % ky > 0)
                eb += ky - eb % ky;
        }
        const Rect ex(Frame::clampInt(el), Frame::clampInt(et), Frame::clampInt(er), Frame::clampInt(eb));
        if (!job.fetchUnlessUniform(ex, tx, ty, t)) {
            Frame::stepOnly(progress, area);
            return true;
        }
        int bw = job.e.width(), bh = job.e.height();
        if (box) {
            boxReduceBuffer(kx, ky, bw, bh, job.buffer.data(), job.sums);
            bw = (bw + kx - 1) / kx;
            bh = (bh + ky - 1) / ky;
        }
        out.switchToXY(tx, ty);
        if (out.isValid()) {
            std::uint8_t* d = out.ptr<std::uint8_t>();
            const std::uint8_t* b = job.buffer.data();
            const float bg = float(background);
            for (int y = t.top; y < t.bottom; ++y)
                for (int x = t.left; x < t.right; ++x) {
                    const Point p = mapPoint(m, x + 0.5, y + 0.5);
                    if (p.x > sw + kx || p.y > sh + ky || p.x < -kx || p.y < -ky)
                        continue;
                    const double u = (p.x - 0.5 - job.e.left) / kx, v = (p.y - 0.5 - job.e.top) / ky;
                    int i = Frame::truncToInt(u), j = Frame::truncToInt(v);
                    float fx = float(u) - float(i), fy = float(v) - float(j);
                    if (fx < 0.0f) {
                        --i;
                        fx += 1.0f;
                    }
                    if (fy < 0.0f) {
                        --j;
                        fy += 1.0f;
                    }
                    if (i < -1 || i > bw || j < -1 || j > bh)
                        continue;
                    const float w00 = (1.0f - fx) * (1.0f - fy), w10 = fx * (1.0f - fy);
                    const float w01 = (1.0f - fx) * fy, w11 = fx * fy;
                    float val;
                    if (i >= 0 && i < bw - 1 && j >= 0 && j < bh - 1) {
                        const std::uint8_t* r0 = b + std::size_t(j) * bw + i;
                        const std::uint8_t* r1 = r0 + bw;
                        val = (((0.0f + w00 * r0[0]) + w10 * r0[1]) + w01 * r1[0]) + w11 * r1[1];
                    } else {
                        const int i0 = std::min(std::max(i, 0), bw - 1), i1 = std::min(std::max(i + 1, 0), bw - 1);
                        const int j0 = std::min(std::max(j, 0), bh - 1), j1 = std::min(std::max(j + 1, 0), bh - 1);
                        const std::uint8_t* r0 = b + std::size_t(j0) * bw;
                        const std::uint8_t* r1 = b + std::size_t(j1) * bw;
                        val = (((0.0f + w00 * r0[i0]) + w10 * r0[i1]) + w01 * r1[i0]) + w11 * r1[i1];
                        double dx = fdx, dy = fdy;
                        if (!affine) {
                            const Point px = mapPoint(m, x + 1.5, y + 0.5), py = mapPoint(m, x + 0.5, y + 1.5);
                            dx = std::min(1.0, std::hypot(px.x - p.x, px.y - p.y));
                            dy = std::min(1.0, std::hypot(py.x - p.x, py.y - p.y));
                        }
                        const float cov = Coverage::axis(p.x, dx, sw) * Coverage::axis(p.y, dy, sh);
                        val = cov * val + bg * (1.0f - cov);
                    }
                    d[std::size_t(y & 63) * TileDim + (x & 63)] =
                        std::uint8_t(Frame::truncToInt(val < 0.0f ? val - 0.5f : val + 0.5f));
                }
        }
        return Frame::stepOrStop(progress, area);
    });
}

bool transformChannelNearest(const DataChannel& src, DataChannel& dst, const Rect& srcRect, const Rect& dstRect,
                             const double m[9], ProgressData* progress, std::uint8_t background)
{
    if (src.type() != ElemU8 || dst.type() != ElemU8)
        return false;
    const Rect cd = Frame::clipTo(dstRect, dst);
    if (cd.isEmpty())
        return true;
    Job job{src, dst, srcRect, m, {}, background, {}, {}, Rect()};
    if (!invertTransform(m, job.inv))
        return false;
    const Rect f = job.footprint(cd);
    if (clampToChannel(f, src).isEmpty()) {
        dst.fillRect(cd, &background);
        return true;
    }
    std::uint8_t value = 0;
    if (Frame::insideChannel(f, src) && src.isUniformRect(f, &value)) {
        Frame::TileProgress one(progress, 1);
        dst.fillRect(cd, &value);
        Frame::stepOnly(progress, 1);
        return true;
    }
    Frame::TileProgress steps(progress, Frame::area64(cd));
    dst.fillRect(cd, &background);
    const bool affine = isAffine(m);
    DataChannel::TileReadWrite out(&dst, -1, 0);
    return Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        const std::int64_t area = Frame::area64(t);
        const Rect ft = job.footprint(t);
        if (clampToChannel(ft, src).isEmpty()) {
            Frame::stepOnly(progress, area);
            return true;
        }
        const Rect ex(Frame::clampInt(std::int64_t(ft.left) - 1), Frame::clampInt(std::int64_t(ft.top) - 1),
                      Frame::clampInt(std::int64_t(ft.right) + 1), Frame::clampInt(std::int64_t(ft.bottom) + 1));
        if (!job.fetchUnlessUniform(ex, tx, ty, t)) {
            Frame::stepOnly(progress, area);
            return true;
        }
        out.switchToXY(tx, ty);
        if (out.isValid()) {
            std::uint8_t* d = out.ptr<std::uint8_t>();
            const int bw = job.e.width(), bh = job.e.height();
            // Affine: positions by repeated addition from three mapped points.
            Point p0{}, cs{}, rs{};
            if (affine) {
                const Point a = mapPoint(m, t.left + 0.5, t.top + 0.5);
                const Point c = mapPoint(m, t.right - 0.5, t.top + 0.5);
                const Point r = mapPoint(m, t.left + 0.5, t.bottom - 0.5);
                p0 = Point{a.x - 0.5, a.y - 0.5};
                const int cols = t.width(), rows = t.height();
                if (cols > 1)
                    cs = Point{((c.x - 0.5) - p0.x) / (cols - 1), ((c.y - 0.5) - p0.y) / (cols - 1)};
                if (rows > 1)
                    rs = Point{((r.x - 0.5) - p0.x) / (rows - 1), ((r.y - 0.5) - p0.y) / (rows - 1)};
            }
            Point rowStart = p0;
            for (int y = t.top; y < t.bottom; ++y) {
                if (y > t.top) {
                    rowStart.x += rs.x;
                    rowStart.y += rs.y;
                }
                Point q = rowStart;
                for (int x = t.left; x < t.right; ++x) {
                    if (!affine) {
                        const Point p = mapPoint(m, x + 0.5, y + 0.5);
                        q = Point{p.x - 0.5, p.y - 0.5};
                    } else if (x > t.left) {
                        q.x += cs.x;
                        q.y += cs.y;
                    }
                    const int sx = Frame::truncToInt(q.x >= 0 ? q.x + 0.5 : q.x - 0.5);
                    const int sy = Frame::truncToInt(q.y >= 0 ? q.y + 0.5 : q.y - 0.5);
                    const std::int64_t bx = std::int64_t(sx) - job.e.left, by = std::int64_t(sy) - job.e.top;
                    if (bx >= 0 && bx < bw && by >= 0 && by < bh)
                        d[std::size_t(y & 63) * TileDim + (x & 63)] = job.buffer[std::size_t(by) * bw + std::size_t(bx)];
                }
            }
        }
        return steps.tileDone(area);
    });
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
