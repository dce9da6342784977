#include "filters/sun/SunRender.h"

#include "filters/render/EffectRandom.h"
#include "filters/tools/ToolFilter.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Tile.h"
#include "datastorage/raster/BlurInRect.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr std::uint32_t kAllColourAndAlpha = 0x7FFFFFFEu; // ids 1 to 30
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kMaxRadius = 100000.f;
constexpr int kRaySeed = 99;

bool canceled(const ProgressData* progress)
{
    return progress && progress->isCanceled();
}

std::int64_t square(std::int64_t v)
{
    return v * v;
}

// The plane's red, green, blue and alpha channels of one tile, opened for
// writing only when a pixel is written. A written tile is worked on in
// one-tile channels of this worker's own and then handed to the plane:
// making a tile writable copies it under its channel's lock, and workers
// doing that on the plane's channels at once would wait for each other.
struct PlaneTile
{
    DataChannel* channels[4] = {};
    DataChannel own[4];
    DataChannel::TileReadWrite tiles[4];
    float* ptr[4] = {};
    int tileNum = -1;

    explicit PlaneTile(PixelPlane& plane)
    {
        const std::uint32_t ids[4] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
        for (int c = 0; c < 4; ++c)
            channels[c] = plane.channelRW(ids[c]);
    }
    ~PlaneTile() { handBack(); }
    PlaneTile(const PlaneTile&) = delete;
    PlaneTile& operator=(const PlaneTile&) = delete;

    void switchTo(int tile)
    {
        handBack();
        tileNum = tile;
    }
    void open()
    {
        if (ptr[0])
            return;
        // Of the tile's own size, so that a tile at the image's edge is
        // checked for one value over the same pixels as in the plane.
        const Rect r = channels[0]->tileRect(tileNum);
        for (int c = 0; c < 4; ++c) {
            own[c] = DataChannel(r.width(), r.height(), channels[c]->type());
            own[c].shareTile(0, *channels[c], tileNum);
            tiles[c].reset(&own[c]);
            tiles[c].switchTo(0);
            ptr[c] = tiles[c].ptr<float>();
        }
    }
    void handBack()
    {
        if (!ptr[0])
            return;
        for (int c = 0; c < 4; ++c) {
            tiles[c].release();
            channels[c]->shareTile(tileNum, own[c], 0);
            own[c] = DataChannel();
            ptr[c] = nullptr;
        }
    }
};

// The colours of one tile by rounded distance, the last pixel of each
// distance winning, so that merging the tiles in order gives what one pass
// over the tiles in order gives.
struct TileProfile
{
    int kmin = 0;
    std::vector<float> colours;
    std::vector<std::uint8_t> written;
};

int roundedDistance(std::int64_t d2)
{
    return int(std::sqrt(float(d2)) + 0.5f);
}

// Nearest and farthest squared distances from (cx, cy) to the pixels of r.
void distanceRange(const Rect& r, int cx, int cy, std::int64_t& lo, std::int64_t& hi)
{
    auto axis = [](int a, int b, int c, std::int64_t& near, std::int64_t& far) {
        near = c < a ? a - c : (c > b ? c - b : 0);
        far = std::max(std::abs(std::int64_t(a) - c), std::abs(std::int64_t(b) - c));
    };
    std::int64_t nx, fx, ny, fy;
    axis(r.left, r.right - 1, cx, nx, fx);
    axis(r.top, r.bottom - 1, cy, ny, fy);
    lo = nx * nx + ny * ny;
    hi = fx * fx + fy * fy;
}

struct Colour
{
    float c[3];
};

Colour componentsOf(const QColor& colour)
{
    return {{float(colour.red()) / 255.f, float(colour.green()) / 255.f, float(colour.blue()) / 255.f}};
}

bool colourPass(const SunParams& p, const DataChannel& disc, PixelPlane& plane, std::vector<float>& profile,
                ProgressData* progress, unsigned threads)
{
    ProgressStage stage(progress);
    const int tiles = int(disc.tileCount());
    if (progress)
        progress->setStepCount(tiles);
    const float rt = std::trunc(p.radius);
    const float invPower = 1.f / p.Power;
    const Colour sun = componentsOf(p.SunColor), glow = componentsOf(p.GlowColor), halo = componentsOf(p.HaloColor);
    std::vector<TileProfile> tileProfiles(std::size_t(std::max(tiles, 0)));

    JobsPool::parallelFor(
        0, std::uint32_t(std::max(tiles, 0)),
        [&](std::uint32_t first, std::uint32_t last) {
            PlaneTile out(plane);
            DataChannel::TileReadOnly discTile(&disc);
            for (std::uint32_t t = first; t < last; ++t) {
                if (canceled(progress))
                    return;
                const int tile = int(t);
                const Rect r = disc.tileRect(tile);
                out.switchTo(tile);
                float uniform = 0.f;
                const float* dv = nullptr;
                if (disc.isTileUniform(tile)) {
                    disc.tileValue(tile, &uniform);
                } else {
                    discTile.switchTo(tile);
                    dv = discTile.ptr<float>();
                }
                std::int64_t near2, far2;
                distanceRange(r, p.cx, p.cy, near2, far2);
                TileProfile& local = tileProfiles[t];
                local.kmin = roundedDistance(near2);
                const int span = roundedDistance(far2) - local.kmin + 1;
                local.colours.assign(std::size_t(span) * 3, 0.f);
                local.written.assign(std::size_t(span), 0);
                for (int y = r.top; y < r.bottom; ++y) {
                    const std::int64_t dy2 = square(y - p.cy);
                    for (int x = r.left; x < r.right; ++x) {
                        const int i = (y - r.top) * TileDim + (x - r.left);
                        const std::int64_t d2 = square(x - p.cx) + dy2;
                        const float d = std::sqrt(float(d2));
                        const float tv = dv ? dv[i] : uniform;
                        float col[3];
                        for (int c = 0; c < 3; ++c)
                            col[c] = (1.f - tv) * glow.c[c] + tv * sun.c[c];
                        if (p.Halo && d >= rt) {
                            const float u = d / rt - 1.f;
                            const float wgt = (u + 1.f) / (6.f * u * u + u + 1.f);
                            for (int c = 0; c < 3; ++c)
                                col[c] = wgt * col[c] + (1.f - wgt) * halo.c[c];
                        }
                        const int k = int(d + 0.5f) - local.kmin;
                        if (k >= 0 && k < span) {
                            std::copy(col, col + 3, local.colours.begin() + std::ptrdiff_t(k) * 3);
                            local.written[std::size_t(k)] = 1;
                        }
                        const bool inside = d <= rt;
                        const float a = inside ? 1.f : 1.f / (powf(d - rt, invPower) / 200.f + 1.f) - 0.01f;
                        if (!inside && !(a > 0.f))
                            continue;
                        out.open();
                        out.ptr[3][i] = a;
                        for (int c = 0; c < 3; ++c)
                            out.ptr[c][i] = col[c];
                    }
                }
                if (progress)
                    progress->step();
            }
        },
        1, threads);
    if (canceled(progress))
        return false;
    const std::size_t entries = profile.size() / 3;
    for (const TileProfile& local : tileProfiles)
        for (std::size_t j = 0; j < local.written.size(); ++j) {
            const std::size_t k = std::size_t(local.kmin) + j;
            if (local.written[j] && k < entries)
                std::copy(local.colours.begin() + std::ptrdiff_t(j) * 3, local.colours.begin() + std::ptrdiff_t(j) * 3 + 3,
                          profile.begin() + std::ptrdiff_t(k) * 3);
        }
    return true;
}

// The derived values of the ray coverage.
struct RayShape
{
    float q, e, wf, thr, pad, opacity;
};

RayShape rayShape(const SunParams& p)
{
    RayShape s;
    s.q = float(101 - p.Breadth) / 10.f;
    s.e = powf(0.75f, 1.f / s.q);
    s.wf = float(p.Width) / 100.f * p.radius;
    s.thr = s.q >= 0.8f ? 1.5f * s.wf : s.wf;
    s.pad = 1.f + 1.5f * s.wf;
    s.opacity = 1.f - float(p.Transparency) / 100.f;
    return s;
}

// Whether some corner of the tile lies within the ray's padded band across
// its axis (its short sides are not tested) and the boxes overlap.
bool rayMayTouch(const SunRay& ray, const Rect& r, float pad)
{
    if (ray.x1 < r.left || ray.x0 > r.right - 1 || ray.y1 < r.top || ray.y0 > r.bottom - 1)
        return false;
    const float ux = (ray.ex - ray.sx) / ray.len, uy = (ray.ey - ray.sy) / ray.len;
    const float nx = -uy, ny = ux;
    bool belowUpper = false, aboveLower = false;
    for (const float x : {float(r.left), float(r.right)})
        for (const float y : {float(r.top), float(r.bottom)}) {
            const float dn = (x - ray.sx) * nx + (y - ray.sy) * ny;
            belowUpper = belowUpper || dn <= pad;
            aboveLower = aboveLower || dn >= -pad;
        }
    return belowUpper && aboveLower;
}

bool raysPass(const SunParams& p, PixelPlane& plane, const std::vector<float>& profile, ProgressData* progress,
              unsigned threads)
{
    ProgressStage stage(progress);
    const int w = plane.width(), h = plane.height();
    if (progress)
        progress->setStepCount(w > 0 && h > 0 ? w * h : 0);
    const std::vector<SunRay> rays = layoutSunRays(p);
    const RayShape s = rayShape(p);
    const float r = p.radius, r2 = r * r;
    const DataChannel* alpha = plane.channel(ChannelAlpha);
    if (!alpha)
        return false;
    const int tiles = int(alpha->tileCount());
    const std::size_t entries = profile.size() / 3;

    JobsPool::parallelFor(
        0, std::uint32_t(std::max(tiles, 0)),
        [&](std::uint32_t first, std::uint32_t last) {
            PlaneTile out(plane);
            std::vector<const SunRay*> candidates;
            for (std::uint32_t t = first; t < last; ++t) {
                if (canceled(progress))
                    return;
                const int tile = int(t);
                const Rect rect = alpha->tileRect(tile);
                candidates.clear();
                for (const SunRay& ray : rays)
                    if (ray.len > r && rayMayTouch(ray, rect, s.pad))
                        candidates.push_back(&ray);
                out.switchTo(tile);
                for (int y = rect.top; y < rect.bottom && !candidates.empty(); ++y) {
                    const std::int64_t dy2 = square(y - p.cy);
                    for (int x = rect.left; x < rect.right; ++x) {
                        const std::int64_t d2 = square(x - p.cx) + dy2;
                        if (float(d2) < r2)
                            continue;
                        const float d = std::sqrt(float(d2));
                        float a = 0.f;
                        for (const SunRay* ray : candidates) {
                            if (x < ray->x0 || x > ray->x1 || y < ray->y0 || y > ray->y1)
                                continue;
                            const float g = 1.f - (d - r) / (ray->len - r);
                            if (g <= 0.f)
                                continue;
                            const float ux = ray->ex - ray->sx, uy = ray->ey - ray->sy;
                            const float wx = float(x) - ray->sx, wy = float(y) - ray->sy;
                            const bool alongside =
                                wx * ux + wy * uy > 0.f && (float(x) - ray->ex) * ux + (float(y) - ray->ey) * uy < 0.f;
                            const float dist = alongside ? std::fabs(wx * uy - ux * wy) / ray->len : d;
                            if (dist >= s.thr)
                                continue;
                            float cross;
                            if (s.q >= 0.8f && dist > s.e * s.wf) {
                                const float v = (1.5f * s.wf - dist) / (1.5f * s.wf - s.e * s.wf);
                                cross = 0.25f * v * v;
                            } else {
                                cross = 1.f - powf(dist / s.wf, s.q);
                            }
                            a = a + (1.f - a) * (g * cross * s.opacity);
                            if (a == 1.f)
                                break;
                        }
                        if (!(a > 0.f))
                            continue;
                        const std::size_t k = std::size_t(d + 0.5f);
                        if (k >= entries)
                            continue;
                        out.open();
                        const int i = (y - rect.top) * TileDim + (x - rect.left);
                        const float old = out.ptr[3][i];
                        const float merged = a + (1.f - a) * old;
                        for (int c = 0; c < 3; ++c)
                            out.ptr[c][i] = (a * profile[k * 3 + std::size_t(c)] + (1.f - a) * old * out.ptr[c][i]) / merged;
                        out.ptr[3][i] = merged;
                    }
                }
                if (progress)
                    progress->step((rect.right - rect.left) * (rect.bottom - rect.top));
            }
        },
        1, threads);
    return !canceled(progress);
}

// Composes the sun plane over the whole source. Over an opaque backdrop
// bands of whole tile rows are spread over the workers: every tile lies in
// one band, and an opaque backdrop gives every band the path the whole
// image takes, so the pixels do not depend on the split. A backdrop with
// transparency takes one pass, whose choice of path looks at the whole.
bool composeSunPlane(const PixelPlane& plane, const PixelPlane& source, PixelPlane& result, ProgressData* progress,
                     unsigned threads)
{
    const int w = source.width(), h = source.height();
    const Rect image(0, 0, w, h);
    const std::uint32_t bands = std::uint32_t(std::max(0, (h + TileDim - 1) / TileDim));
    const std::uint32_t workers = std::min(JobsPool::capFor(threads, JobsPool::maxThreads), bands);
    if (workers < 2 || !ToolFilter::BlendLayerMaskedOpaque(RectSet(image), source))
        return ToolFilter::BlendLayerMasked(image, DataChannel(), plane, source, result, progress, 1.0f);
    // The written channels become the result's own before the workers
    // start, so that none of them detaches a channel another one writes.
    for (std::uint32_t id = 1; id <= 30; ++id)
        if (source.hasChannel(id))
            result.channelRW(id);
    ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(std::int32_t(bands));
    std::atomic<bool> failed{false};
    JobsPool::parallelFor(
        0, bands,
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t b = first; b < last; ++b) {
                if (failed.load() || canceled(progress))
                    return;
                const Rect band(0, int(b) * TileDim, w, std::min(h, int(b + 1) * TileDim));
                if (!ToolFilter::BlendLayerMasked(band, DataChannel(), plane, source, result, nullptr, 1.0f))
                    failed.store(true);
                if (progress)
                    progress->step();
            }
        },
        1, workers);
    return !failed.load();
}

} // namespace

void clampForRender(SunParams& p, int width, int height)
{
    p.cx = std::min(std::max(p.cx, 0), std::max(width, 0));
    p.cy = std::min(std::max(p.cy, 0), std::max(height, 0));
    if (!(p.radius >= 1.f))
        p.radius = 1.f;
    if (p.radius > kMaxRadius)
        p.radius = kMaxRadius;
    if (!std::isfinite(p.angle))
        p.angle = 0.f;
    p.clampValues();
}

Rect discBox(const SunParams& p, int width, int height)
{
    int x0 = int(float(p.cx) - p.radius), y0 = int(float(p.cy) - p.radius);
    int x1 = int(float(p.cx) + p.radius + 1.f), y1 = int(float(p.cy) + p.radius + 1.f);
    if (x1 == x0)
        x1 = x0 + 1;
    if (y1 == y0)
        y1 = y0 + 1;
    if (x1 > x0 && y1 > y0) {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, width);
        y1 = std::min(y1, height);
    }
    return Rect(x0, y0, x1, y1);
}

std::vector<SunRay> layoutSunRays(const SunParams& p)
{
    const int n = p.Number;
    const bool random = p.RandomDir && n >= 3;
    const float r = p.radius;
    const float L = std::trunc(r / 10.f * float(p.MaxLength));
    const float step = kTwoPi / float(n), jitter = 0.4f * step;
    const float pad = rayShape(p).pad;
    const float sx = float(p.cx), sy = float(p.cy);
    EffectRandom generator{std::uint32_t(kRaySeed)};
    std::vector<SunRay> rays;
    rays.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        float a = float(i) * step + p.angle;
        if (random)
            a += (2.f * float(generator.draw()) / 32767.f - 1.f) * jitter;
        const float ca = std::cos(a), sa = std::sin(a);
        const float f = n >= 3 ? float(generator.draw()) / 32767.f * 0.7f + 0.3f : 1.f;
        SunRay ray;
        ray.len = f * L + r;
        ray.sx = sx;
        ray.sy = sy;
        ray.ex = sx + ray.len * ca;
        ray.ey = sy + ray.len * sa;
        if (ray.ex == ray.sx)
            ray.ex += 0.00001f;
        if (ray.ey == ray.sy)
            ray.ey += 0.00001f;
        ray.x0 = int(std::min(ray.sx, ray.ex) - pad);
        ray.y0 = int(std::min(ray.sy, ray.ey) - pad);
        ray.x1 = int(std::max(ray.sx, ray.ex) + pad);
        ray.y1 = int(std::max(ray.sy, ray.ey) + pad);
        rays.push_back(ray);
    }
    return rays;
}

bool rasterizeSunDisc(DataChannel& d, const Rect& box, const SunParams& p, ProgressData* progress)
{
    ProgressStage stage(progress);
    const int tx0 = box.left >> TileShift, ty0 = box.top >> TileShift;
    const int tx1 = std::max(tx0, (box.right - 1) >> TileShift), ty1 = std::max(ty0, (box.bottom - 1) >> TileShift);
    if (progress)
        progress->setStepCount((tx1 - tx0 + 1) * (ty1 - ty0 + 1));
    if (box.right <= box.left || box.bottom <= box.top)
        return !canceled(progress);
    const float r = p.radius;
    const bool soft = r >= 2.f;
    const float lo = soft ? r - 0.5f : r, hi = soft ? r + 0.5f : r;
    const double lo2 = double(lo * lo), hi2 = double(hi * hi), r2 = double(r * r);
    const int cx = p.cx, cy = p.cy;
    const float one = 1.f;
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int X0 = tx * TileDim, X1 = X0 + TileDim, Y0 = ty * TileDim, Y1 = Y0 + TileDim;
            const std::int64_t ex0 = square(X0 - cx), ex1 = square(X1 - cx), ey0 = square(Y0 - cy),
                               ey1 = square(Y1 - cy);
            const double corners[4] = {double(ex0 + ey0), double(ex1 + ey0), double(ex0 + ey1), double(ex1 + ey1)};
            const bool allBeyond = std::all_of(corners, corners + 4, [&](double c) { return c > hi2; });
            const bool allWithin = std::all_of(corners, corners + 4, [&](double c) { return c < lo2; });
            const bool outH = cx < X0 || cx > X1, outV = cy < Y0 || cy > Y1;
            const bool skip = allBeyond && ((outH && outV) || (outH && double(ex0) > hi2 && double(ex1) > hi2) ||
                                            (outV && double(ey0) > hi2 && double(ey1) > hi2));
            const int tile = ty * int(d.tilesX()) + tx;
            if (skip || tx >= int(d.tilesX()) || ty >= int(d.tilesY())) {
                // left at zero
            } else if (r >= 32.f && allWithin) {
                d.resetTile(tile, &one);
            } else {
                const Rect piece = d.tileRect(tile).intersected(box);
                DataChannel::TileReadWrite out(&d, tile, 0);
                float* v = out.ptr<float>();
                for (int y = piece.top; y < piece.bottom; ++y)
                    for (int x = piece.left; x < piece.right; ++x) {
                        const double d2 = double(square(x - cx) + square(y - cy));
                        float value = 0.f;
                        if (!soft)
                            value = d2 < r2 ? 1.f : 0.f;
                        else if (d2 <= lo2)
                            value = 1.f;
                        else if (d2 < hi2)
                            value = (r + 0.5f) - std::sqrt(float(d2));
                        v[(y - Y0) * TileDim + (x - X0)] = value;
                    }
            }
            if (progress)
                progress->step();
            if (canceled(progress))
                return false;
        }
    }
    return true;
}

bool renderSunPlane(const SunParams& p, const PixelPlane& source, PixelPlane& plane, std::vector<float>& profile,
                    ProgressData* progress, unsigned threads)
{
    const int w = source.width(), h = source.height();
    const Rect image(0, 0, w, h);
    const Rect box = discBox(p, w, h);
    plane = PixelPlane(source.channelMask(kAllColourAndAlpha) | (1u << ChannelAlpha), ElemF32, source.size());
    profile.assign(std::size_t(3) * std::size_t(std::max(w, 0) + std::max(h, 0)), 0.f);
    const Colour glow = componentsOf(p.GlowColor);
    const std::uint32_t rgb[3] = {ChannelRed, ChannelGreen, ChannelBlue};
    for (int c = 0; c < 3; ++c)
        if (DataChannel* channel = plane.channelRW(rgb[c]))
            channel->fillRect(image, &glow.c[c]);

    DataChannel disc(w, h, ElemF32);
    if (progress)
        progress->nextStep(0.1);
    if (!rasterizeSunDisc(disc, box, p, progress) || canceled(progress))
        return false;
    if (p.SmoothColor > 0) {
        if (progress)
            progress->nextStep(0.1);
        const int grow = 3 * p.SmoothColor;
        Rect target(box.left - grow, box.top - grow, box.right + grow, box.bottom + grow);
        if (!target.isEmpty())
            target = target.intersected(image);
        const float sigma = float(p.SmoothColor);
        blurChannelInRect(disc, disc, BlurSigma{sigma, sigma}, target, image, progress, true);
        if (canceled(progress))
            return false;
    }
    if (progress)
        progress->nextStep(0.1);
    if (!colourPass(p, disc, plane, profile, progress, threads))
        return false;
    disc = DataChannel();
    if (p.Spikes) {
        if (progress)
            progress->nextStep(0.6);
        if (!raysPass(p, plane, profile, progress, threads))
            return false;
    }
    return true;
}

bool renderSun(SunParams& p, const PixelPlane& source, PixelPlane& result, std::vector<float>& profile,
               ProgressData* progress, unsigned threads)
{
    clampForRender(p, source.width(), source.height());
    ProgressStage stage(progress);
    PixelPlane plane;
    if (!renderSunPlane(p, source, plane, profile, progress, threads))
        return false;
    if (progress)
        progress->nextStep(0.1);
    copyPlane(result, source, source.channelMask(kAllColourAndAlpha), source.rect(), QPoint(0, 0));
    return composeSunPlane(plane, source, result, progress, threads) && !canceled(progress);
}

} // namespace Zelto::Document::Filters
