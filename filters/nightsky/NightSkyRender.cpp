#include "filters/nightsky/NightSkyRender.h"

#include "filters/nightsky/NightSkyLanes.h"

#include "filters/render/EffectRandom.h"
#include "filters/render/FloatLayer.h"
#include "filters/render/RenderSupport.h"
#include "filters/tools/ToolFilter.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/ElementType.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace Zelto::Document::Filters {

using namespace DataStorage;

const MaskEffectSpec& nightSkyRowsSpec()
{
    static const MaskEffectSpec spec{nullptr, nullptr, nullptr, kNightSkyRows, NightSkyFieldCount, nullptr, 0, 0};
    return spec;
}

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kMinCoverage = 0.00001f;
constexpr std::uint32_t kLayerChannels = 0x201Cu;         // red, green, blue, alpha
constexpr std::uint32_t kRowChunk = 16;
// Candidate places between two looks at the cancel flag.
constexpr std::int64_t kPlacePoll = 4096;

float unitDraw(int v) { return float(v) / 32767.f; }
float symDraw(int v) { return float(v + v) / 32767.f - 1.f; }

// An integer for a pixel box edge: large values are held where converting
// could not overflow; NaN gives the low end.
int truncClamped(float v)
{
    if (!(v > -1e9f))
        return -1000000000;
    if (v > 1e9f)
        return 1000000000;
    return int(v);
}

void colourTriple(EffectRandom& random, std::int32_t groupColour, std::int32_t baseColour, std::int32_t deviation,
                  float out[3])
{
    const std::uint32_t c = std::uint32_t((std::uint32_t(groupColour) >> 24) != 0 ? groupColour : baseColour);
    const float dev = float(deviation) / 100.f;
    const std::uint32_t comps[3] = {(c >> 16) & 0xFFu, (c >> 8) & 0xFFu, c & 0xFFu};
    for (int i = 0; i < 3; ++i) {
        const float v = float(double(comps[i]) / 255.0 + double(symDraw(random.draw()) * dev));
        out[i] = !(v > 0.f) ? 0.f : (v > 1.f ? 1.f : v);
    }
}

// The pixel box of a centre and radius; false when it holds no pixel.
bool stampBox(const NightSkyLayer& L, float cx, float cy, float r, Rect& box)
{
    box.left = std::max(0, truncClamped(cx - r));
    box.right = std::min(L.W, truncClamped(cx + r) + 1);
    box.top = std::max(0, truncClamped(cy - r));
    box.bottom = std::min(L.H, truncClamped(cy + r) + 1);
    return !box.isEmpty();
}

// The same, merged into the layer rectangle.
bool pixelBox(NightSkyLayer& L, float cx, float cy, float r, Rect& box)
{
    if (!stampBox(L, cx, cy, r, box))
        return false;
    *L.rect = L.rect->isEmpty() ? box : L.rect->united(box);
    return true;
}

inline void over(const NightSkyLayer& L, std::size_t i, const float c[3], float a)
{
    const float k = (1.f - a) * L.alpha[i];
    const float A = a + k;
    L.red[i] = (c[0] * a + L.red[i] * k) / A;
    L.green[i] = (c[1] * a + L.green[i] * k) / A;
    L.blue[i] = (c[2] * a + L.blue[i] * k) / A;
    L.alpha[i] = A;
}

float fading(const Rect& R, float y, float D)
{
    const float t = float(truncClamped(y) - R.top) / float(R.bottom - R.top);
    return t * t * (-0.5f * D) + 1.f;
}

void lagrange(float t, float w[4])
{
    w[0] = -t * (t - 1.f) * (t - 2.f) / 6.f;
    w[1] = (t + 1.f) * (t - 1.f) * (t - 2.f) / 2.f;
    w[2] = (2.f - t) * (t + 1.f) * t / 2.f;
    w[3] = (t - 1.f) * t * (t + 1.f) / 6.f;
}

// The grid node of an interpolation position, kept where all four
// neighbours exist.
int gridNode(float p) { return std::clamp(truncClamped(p), 1, 10); }

float gridValue(const float* grid, int ix, const float wu[4], int iy, const float wv[4])
{
    float sum = 0.f;
    for (int r = 0; r < 4; ++r) {
        const float* row = grid + (iy - 1 + r) * 13 + (ix - 1);
        const float value = ((wu[0] * row[0] + wu[1] * row[1]) + wu[2] * row[2]) + wu[3] * row[3];
        sum = r == 0 ? wv[0] * value : sum + wv[r] * value;
    }
    return sum;
}

float bilinear(const float* b, int RW, float sx, float sy)
{
    const int ix = int(sx), iy = int(sy);
    const float fx = sx - float(ix), fy = sy - float(iy);
    const std::size_t n = std::size_t(iy) * std::size_t(RW) + std::size_t(ix);
    return ((1.f - fx) * (1.f - fy) * b[n] + (1.f - fy) * fx * b[n + 1]) + (1.f - fx) * fy * b[n + RW] +
           fy * fx * b[n + RW + 1];
}

// Deforms the whole layer (W, H at least 2); false when cancelled.
bool warpNebula(NightSkyCache& c, int W, int H, EffectRandom& random, float amount, ProgressData* progress,
                unsigned threads)
{
    ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(4 * H + 4);
    float DX[169], DY[169];
    for (int i = 0; i < 169; ++i) {
        DX[i] = symDraw(random.draw()) * amount;
        DY[i] = symDraw(random.draw()) * amount;
    }
    const float cellW = float(W - 1) / 9.f, cellH = float(H - 1) / 9.f;
    const float maxX = float(W) - 1.01f, maxY = float(H) - 1.01f;
    // The weights of every column and row, the same in each pass.
    std::vector<float> wu(std::size_t(W) * 4), wv(std::size_t(H) * 4);
    std::vector<int> iu(static_cast<std::size_t>(W)), iv(static_cast<std::size_t>(H));
    for (int i = 0; i < W; ++i) {
        const float u = float(i) / cellW + 1.f;
        iu[std::size_t(i)] = gridNode(u);
        lagrange(u - float(iu[std::size_t(i)]), &wu[std::size_t(i) * 4]);
    }
    for (int j = 0; j < H; ++j) {
        const float v = float(j) / cellH + 1.f;
        iv[std::size_t(j)] = gridNode(v);
        lagrange(v - float(iv[std::size_t(j)]), &wv[std::size_t(j) * 4]);
    }
    // Each grid row interpolated across at every column, for both grids:
    // the sums gridValue forms first, the same for every image row, so
    // taken once per column rather than once per pixel and pass.
    std::vector<float> across(std::size_t(2 * 13) * std::size_t(W));
    JobsPool::parallelFor(
        0, 26,
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t g = first; g < last; ++g) {
                const float* grid = (g < 13 ? DX : DY) + (g % 13) * 13;
                float* out = across.data() + std::size_t(g) * std::size_t(W);
                for (int i = 0; i < W; ++i) {
                    const float* row = grid + (iu[std::size_t(i)] - 1);
                    const float* w = &wu[std::size_t(i) * 4];
                    out[i] = ((w[0] * row[0] + w[1] * row[1]) + w[2] * row[2]) + w[3] * row[3];
                }
            }
        },
        1, threads);
    // gridValue's sum down the four grid rows around an image row.
    const auto down = [&](const float* rows, int iy, const float* w, int i) {
        float sum = 0.f;
        for (int r = 0; r < 4; ++r) {
            const float value = rows[std::size_t(iy - 1 + r) * std::size_t(W) + std::size_t(i)];
            sum = r == 0 ? w[0] * value : sum + w[r] * value;
        }
        return sum;
    };
    const float* scratch = c.scratch.data();
    auto rows = [&](auto&& body) {
        // Chunks of rows taken in turn: a worker held back by a busy
        // machine delays the pass by one chunk, not by a share.
        const int chunks = int((std::uint32_t(H) + kRowChunk - 1) / kRowChunk);
        eachInTurn(0, chunks, JobsPool::capFor(threads, JobsPool::maxThreads), progress, [&](int chunk) {
            const int last = std::min(H, (chunk + 1) * int(kRowChunk));
            for (int y = chunk * int(kRowChunk); y < last && !canceled(progress); ++y) {
                const int iy = iv[std::size_t(y)];
                const float* w = &wv[std::size_t(y) * 4];
                for (int i = 0; i < W; ++i) {
                    float sx = float(i) + down(across.data(), iy, w, i);
                    float sy = float(y) + down(across.data() + std::size_t(13) * std::size_t(W), iy, w, i);
                    sx = sx < 0.f ? 0.f : (sx > maxX ? maxX : sx);
                    sy = sy < 0.f ? 0.f : (sy > maxY ? maxY : sy);
                    body(std::size_t(y) * std::size_t(W) + std::size_t(i), bilinear(scratch, W, sx, sy));
                }
                if (progress)
                    progress->step();
            }
        });
        return !canceled(progress);
    };
    float* alpha = c.alpha.data();
    float* premultiplied = c.scratch.data();
    // The scratch is filled on the pool too: each element stands alone.
    auto fillScratch = [&](const float* P) {
        JobsPool::parallelFor(
            0, std::uint32_t(H),
            [&](std::uint32_t first, std::uint32_t last) {
                const std::size_t end = std::size_t(last) * std::size_t(W);
                for (std::size_t i = std::size_t(first) * std::size_t(W); i < end; ++i)
                    premultiplied[i] = P ? alpha[i] * P[i] : alpha[i];
            },
            kRowChunk, threads);
    };
    for (NightSkyPlane<float>* plane : {&c.red, &c.green, &c.blue}) {
        float* P = plane->data();
        fillScratch(P);
        if (progress)
            progress->step();
        if (canceled(progress) || !rows([P](std::size_t i, float v) { P[i] = v; }))
            return false;
    }
    fillScratch(nullptr);
    if (progress)
        progress->step();
    if (canceled(progress))
        return false;
    float *R = c.red.data(), *G = c.green.data(), *B = c.blue.data();
    return rows([=](std::size_t i, float a) {
        alpha[i] = a;
        if (a >= kMinCoverage) {
            R[i] /= a;
            G[i] /= a;
            B[i] /= a;
        }
    });
}

// The columns [from, to) of a box row that a disc centred at column x can
// cover, dy from its centre: beyond them dx² + dy² exceeds r2 by at least
// one, far more than rounding could make up, so no pixel there passes the
// distance test.
void coveredColumns(float x, float dy, float r2, const Rect& box, int& from, int& to)
{
    const float rest = r2 - dy * dy;
    const float half = rest > 0.f ? std::sqrt(rest) : 0.f;
    from = std::max(box.left, truncClamped(x - half) - 2);
    to = std::max(from, std::min(box.right, truncClamped(x + half) + 3));
}

// The primitives' pixels, limited to the rows [rowFrom, rowTo) of their box:
// each pixel sees the same sequence of compositions however the rows are
// shared out. lanes: the vector form takes whole groups of eight columns.
void paintDisc(const NightSkyLayer& L, const float colour[3], float x, float y, float r, float h, const Rect& box,
               int rowFrom, int rowTo, bool lanes = false)
{
    const float r2 = r * r;
    for (int py = std::max(box.top, rowFrom); py < std::min(box.bottom, rowTo); ++py) {
        const float dy = y - float(py);
        int px, end;
        coveredColumns(x, dy, r2, box, px, end);
        if (lanes) {
            const std::size_t at = std::size_t(py) * std::size_t(L.W);
            const NightSkyRow row{L.W, L.red + at, L.green + at, L.blue + at, L.alpha + at, colour};
            px = nightSkyDiscLanes(row, px, end, x, dy * dy, r2, h);
        }
        for (; px < end; ++px) {
            const float dx = x - float(px);
            const float q = (dx * dx + dy * dy) / r2;
            if (!(q < 1.f))
                continue;
            const float a = std::min(1.f, (1.f - q) * h);
            if (a >= kMinCoverage)
                over(L, std::size_t(py) * std::size_t(L.W) + std::size_t(px), colour, a);
        }
    }
}

// Calls stamp(t, cx, cy, r) for each disc of a stroke, in order.
template <class Stamp>
void forEachStamp(float x0, float y0, float x1, float y1, float w, Stamp&& stamp)
{
    const float length = std::sqrt((x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1));
    if (!(length >= 1.f))
        return;
    const float dt = 0.7f / length;
    for (float t = 0.f; t <= 1.f; t += dt)
        stamp(t, (1.f - t) * x0 + t * x1, (1.f - t) * y0 + t * y1, (t * (-0.3f) + 1.f) * w);
}

void paintStamp(const NightSkyLayer& L, int profile, const float colour[3], float t, float cx, float cy, float r,
                float w, float h, const Rect& box, int rowFrom, int rowTo, bool lanes = false)
{
    float p;
    if (profile == 1) {
        p = t * t * (-2.5f) + (t * 2.2f + 0.5f);
    } else {
        const float b = t * (-0.9f) + 1.f;
        p = b * b * b;
    }
    const float r2 = r * r;
    for (int py = std::max(box.top, rowFrom); py < std::min(box.bottom, rowTo); ++py) {
        const float dy = float(py) - cy;
        int px, end;
        coveredColumns(cx, dy, r2, box, px, end);
        if (lanes) {
            const std::size_t at = std::size_t(py) * std::size_t(L.W);
            const NightSkyRow row{L.W, L.red + at, L.green + at, L.blue + at, L.alpha + at, colour};
            px = nightSkyStampLanes(row, px, end, cx, dy * dy, r2, w, p * h);
        }
        for (; px < end; ++px) {
            const float dx = float(px) - cx;
            const float d2 = dx * dx + dy * dy;
            if (!(d2 < r2))
                continue;
            const float d = std::sqrt(d2);
            const float e = d > w - 0.5f ? 2.f * (w - d) : 1.f;
            const float a = e * (p * h);
            if (a >= kMinCoverage)
                over(L, std::size_t(py) * std::size_t(L.W) + std::size_t(px), colour, a);
        }
    }
}

// One disc of a stored primitive (a disc, or one of a stroke's) and its
// pixel box.
struct Stamp
{
    float cx, cy, r, t;
    Rect box;
};

// A disc or stroke of a pass, kept until its pixels are drawn: its stamps
// are [first, last) of the pass's list.
struct Primitive
{
    int stroke; // 0 a disc, else the stroke profile + 1
    float colour[3];
    float width, level;
    std::uint32_t first, last;
};

// Stored primitives are drawn on the pool by bands of rows, each band
// taking them in their order, once some band holds the cache's
// bandPixelLimit of their box pixels (bounding the time of one band, after
// which progress is reported), or once kStampLimit stamps or
// kPrimitiveLimit discs and strokes are stored
// (bounding the list and the placing between two drawings). Batches many
// primitives deep, so that each band is composed many times while it stays
// in the cache.
constexpr int kBandRows = 8;
constexpr std::size_t kStampLimit = std::size_t(1) << 18;
constexpr std::size_t kPrimitiveLimit = 8192;
// Stamps per block whose rows are kept, so that a band passes over the
// stamps of a long stroke that lie elsewhere a block at a time.
constexpr std::uint32_t kStampBlock = 32;

// What the object passes share.
struct Pass
{
    NightSkyLayer layer;
    const std::uint8_t* zones;
    Rect bounds;
    const std::int32_t* v;
    float D;
    ProgressData* progress;
    std::int64_t tryLimit; // candidate places per object before the pass ends
    unsigned threads;
    NightSkyCache::Work* work;
    int kind; // of the pass: puffs, stars, trails, meteors
    bool lanes;
    // The placing draws read only the layer rectangle, which grows with
    // each primitive's box; the pixels are drawn afterwards.
    std::vector<Primitive> pending;
    std::vector<Stamp> stamps;
    std::vector<std::pair<int, int>> blockRows; // top, bottom of each block of stamps
    std::vector<std::vector<std::uint32_t>> bandPrimitives;
    std::vector<std::int64_t> bandLoad;
    std::int64_t heaviestBand = 0;
    std::int64_t bandPixelLimit;
    // Progress steps of the objects placed but not yet drawn; they are
    // reported as the bands are drawn.
    std::int64_t owed = 0;

    bool disc(const float colour[3], float x, float y, float r, float h)
    {
        Rect box;
        if (!pixelBox(layer, x, y, r, box))
            return true;
        const std::uint32_t first = std::uint32_t(stamps.size());
        addStamp({x, y, r, 0.f, box});
        return keep({0, {colour[0], colour[1], colour[2]}, r, h, first, first + 1}, box.top, box.bottom);
    }
    bool stroke(int profile, const float colour[3], float x0, float y0, float x1, float y1, float w, float h)
    {
        int top = layer.H, bottom = 0;
        const std::uint32_t first = std::uint32_t(stamps.size());
        forEachStamp(x0, y0, x1, y1, w, [&](float t, float cx, float cy, float r) {
            Rect box;
            if (pixelBox(layer, cx, cy, r, box)) {
                top = std::min(top, box.top);
                bottom = std::max(bottom, box.bottom);
                addStamp({cx, cy, r, t, box});
            }
        });
        if (top >= bottom)
            return true;
        return keep({profile == 1 ? 2 : 1, {colour[0], colour[1], colour[2]}, w, h, first,
                     std::uint32_t(stamps.size())},
                    top, bottom);
    }
    void addStamp(const Stamp& s)
    {
        if (stamps.size() % kStampBlock == 0)
            blockRows.emplace_back(s.box.top, s.box.bottom);
        std::pair<int, int>& rows = blockRows.back();
        rows.first = std::min(rows.first, s.box.top);
        rows.second = std::max(rows.second, s.box.bottom);
        stamps.push_back(s);
        const std::int64_t width = s.box.width();
        work->boxPixels[kind] += width * s.box.height();
        bandLoad.resize(std::size_t((layer.H + kBandRows - 1) / kBandRows));
        for (int b = s.box.top / kBandRows; b * kBandRows < s.box.bottom; ++b) {
            const int rows = std::min(s.box.bottom, (b + 1) * kBandRows) - std::max(s.box.top, b * kBandRows);
            std::int64_t& load = bandLoad[std::size_t(b)];
            load += width * rows;
            heaviestBand = std::max(heaviestBand, load);
        }
    }
    bool keep(const Primitive& primitive, int top, int bottom)
    {
        const std::uint32_t index = std::uint32_t(pending.size());
        pending.push_back(primitive);
        bandPrimitives.resize(std::size_t((layer.H + kBandRows - 1) / kBandRows));
        for (int b = top / kBandRows; b * kBandRows < bottom; ++b)
            bandPrimitives[std::size_t(b)].push_back(index);
        return (heaviestBand < bandPixelLimit && stamps.size() < kStampLimit && pending.size() < kPrimitiveLimit) ||
               flush();
    }
    // A placed object's progress step, reported when it has been drawn.
    void placed() { ++owed; }
    // Draws the stored primitives; false when cancelled.
    bool flush()
    {
        std::vector<int> bands;
        for (std::size_t b = 0; b < bandPrimitives.size(); ++b)
            if (!bandPrimitives[b].empty())
                bands.push_back(int(b));
        const std::int64_t steps = owed;
        owed = 0;
        if (bands.empty()) {
            if (progress && steps > 0)
                progress->step(std::int32_t(steps));
            return !canceled(progress);
        }
        const std::int64_t nb = std::int64_t(bands.size());
        const NightSkyLayer& L = layer;
        eachInTurn(0, int(nb), JobsPool::capFor(threads, JobsPool::maxThreads), progress, [&](int i) {
            const int band = bands[std::size_t(i)];
            const int from = band * kBandRows, to = std::min(L.H, from + kBandRows);
            for (std::uint32_t index : bandPrimitives[std::size_t(band)]) {
                if (canceled(progress))
                    return;
                const Primitive& q = pending[index];
                if (q.stroke == 0) {
                    const Stamp& s = stamps[q.first];
                    paintDisc(L, q.colour, s.cx, s.cy, s.r, q.level, s.box, from, to, lanes);
                    continue;
                }
                for (std::uint32_t k = q.first; k < q.last;) {
                    const std::uint32_t block = k / kStampBlock;
                    const std::uint32_t end = std::min(q.last, (block + 1) * kStampBlock);
                    const std::pair<int, int>& rows = blockRows[block];
                    if (rows.second <= from || rows.first >= to) {
                        k = end;
                        continue;
                    }
                    for (; k < end; ++k) {
                        const Stamp& s = stamps[k];
                        if (s.box.bottom > from && s.box.top < to)
                            paintStamp(L, q.stroke - 1, q.colour, s.t, s.cx, s.cy, s.r, q.width, q.level, s.box,
                                       from, to, lanes);
                    }
                }
            }
            if (progress) {
                const std::int64_t share = steps * (i + 1) / nb - steps * i / nb;
                if (share > 0)
                    progress->step(std::int32_t(share));
            }
        });
        pending.clear();
        stamps.clear();
        blockRows.clear();
        for (int b : bands)
            bandPrimitives[std::size_t(b)].clear();
        std::fill(bandLoad.begin(), bandLoad.end(), 0);
        heaviestBand = 0;
        return !canceled(progress);
    }
};

// Looks for a place whose zone byte passes; false when the bound is reached
// or the render is cancelled (a zone that cannot be hit ends the pass).
template <class Candidate>
bool place(const Pass& p, Candidate candidate)
{
    for (std::int64_t tries = 1; tries <= p.tryLimit; ++tries) {
        if (candidate())
            return true;
        if (tries % kPlacePoll == 0 && canceled(p.progress))
            return false;
    }
    return false;
}

bool placeObject(const Pass& p, EffectRandom& random, float& x, float& y)
{
    const Rect& B = p.bounds;
    const int W = p.layer.W;
    return place(p, [&] {
        x = unitDraw(random.draw()) * float(B.right - B.left - 1) + float(B.left);
        y = unitDraw(random.draw()) * float(B.bottom - B.top - 1) + float(B.top);
        return p.zones[std::size_t(int(y)) * std::size_t(W) + std::size_t(int(x))] != 0;
    });
}

// A disc or stroke just stored (false when it was cancelled) as one step of
// the pass, reported once it is drawn; false when the render is cancelled.
bool stepped(Pass& p, bool drawn)
{
    if (!drawn || canceled(p.progress))
        return false;
    p.placed();
    return true;
}

// The objects' status: false to abort (cancelled).
bool drawPuffs(Pass& p, int count)
{
    const std::int32_t* v = p.v;
    EffectRandom random;
    random.state = std::uint32_t(v[NsNebulaRndSeed] + 11);
    const float S = float(v[NsNebulaSpread]) / 100.f * 1000.f;
    const Rect& B = p.bounds;
    const int bw = B.right - B.left, bh = B.bottom - B.top;
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        const bool found = place(p, [&] {
            x = random.draw() % bw + B.left;
            y = random.draw() % bh + B.top;
            return p.zones[std::size_t(y) * std::size_t(p.layer.W) + std::size_t(x)] == kNightSkyNebulaZone;
        });
        if (!found)
            return !canceled(p.progress);
        ++p.work->objects[p.kind];
        const float r = unitDraw(random.draw()) * S + 2.f;
        const float h = (unitDraw(random.draw()) * 0.5f + 0.5f) * (float(v[NsNebulaBright]) / 100.f * 0.3f) *
                        (1.f - r / (10.f + S));
        float colour[3];
        colourTriple(random, v[NsNebulaColor], v[NsBaseColor], v[NsNebulaColorDev], colour);
        if (!stepped(p, p.disc(colour, float(x), float(y), r, h)))
            return false;
    }
    return true;
}

// The sum of three symmetric draws: small values common, large ones rare.
float threeDraws(EffectRandom& random)
{
    const float s3 = symDraw(random.draw());
    const float s4 = symDraw(random.draw());
    const float s5 = symDraw(random.draw());
    return (s4 + s3) + s5;
}

// n strokes fanning out from (x, y) from the angle p0, each of length
// (u x mul + add) x reach; false when cancelled.
bool drawSpikes(Pass& p, EffectRandom& random, const float colour[3], float x, float y, int n, float p0, float mul,
                float add, float reach, float width, float intensity)
{
    for (int k = 0; k < n; ++k) {
        const float length = (unitDraw(random.draw()) * mul + add) * reach;
        const float a = float(double(k) * kTwoPi / double(n) + double(p0));
        if (!p.stroke(0, colour, x, y, x + std::cos(a) * length, y + std::sin(a) * length, width, intensity) ||
            canceled(p.progress))
            return false;
    }
    return true;
}

float startAngle(EffectRandom& random) { return float(double(symDraw(random.draw())) * kTwoPi); }

// Draws count objects placed one after another: draw(x, y, f, a) gets each
// place, its fading f at that height and a, the sum of three draws that
// sizes it. A place that cannot be found ends the pass; false when cancelled.
template <class Draw>
bool drawPlaced(const Pass& p, EffectRandom& random, int count, const Draw& draw)
{
    for (int i = 0; i < count; ++i) {
        float x, y;
        if (!placeObject(p, random, x, y))
            return !canceled(p.progress);
        ++p.work->objects[p.kind];
        const float f = fading(*p.layer.rect, y, p.D);
        const float a = threeDraws(random);
        if (!draw(x, y, f, a))
            return false;
    }
    return true;
}

bool drawStars(Pass& p, int count)
{
    const std::int32_t* v = p.v;
    EffectRandom random, rays;
    random.state = std::uint32_t(v[NsStarRndSeed] + 21);
    rays.state = std::uint32_t(v[NsStarRndSeed] + 121);
    const float Z = float(v[NsStarSize]) / 100.f * 15.f;
    const float T = float(v[NsStarRayRadius]) / 100.f * Z;
    return drawPlaced(p, random, count, [&](float x, float y, float f, float a) {
        const float r = (std::fabs(a) / 3.f + 0.2f) * Z * f;
        const float h = (unitDraw(random.draw()) * 0.8f + 0.2f) * f;
        float colour[3];
        colourTriple(random, v[NsStarColor], v[NsBaseColor], v[NsStarColorDev], colour);
        if (!stepped(p, p.disc(colour, x, y, r, h)))
            return false;
        if (v[NsStarUseRays] && r > T) {
            // Rays draw the start angle before the count, meteors after it.
            const float p0 = startAngle(rays);
            const int n = 2 + 2 * (rays.draw() % 4);
            return drawSpikes(p, rays, colour, x, y, n, p0, 0.4f, 0.6f, (r + 0.2f) * 12.f, r * 0.35f, h * 0.2f);
        }
        return true;
    });
}

// The cosine and sine of a direction given in degrees from straight up.
struct Heading
{
    float c, s;

    explicit Heading(std::int32_t degrees)
    {
        const float q = float(double(90 - degrees) * 0.017453292519943295);
        c = std::cos(q);
        s = std::sin(q);
    }
};

bool drawTrails(Pass& p, int count)
{
    const std::int32_t* v = p.v;
    EffectRandom random;
    random.state = std::uint32_t(v[NsShootRndSeed] + 31);
    const Heading d(v[NsShootAngle]);
    const float Wt = float(v[NsShootSize]) / 100.f + 2.f;
    const float E = (float(v[NsShootElongate]) / 100.f + 1.f) * 150.f;
    return drawPlaced(p, random, count, [&](float x, float y, float f, float a) {
        const float w = ((std::fabs(a) / 3.f + (-0.3f)) + 0.7f) * Wt * f;
        const float b = symDraw(random.draw()) * 0.4f + 0.6f;
        const float L = (symDraw(random.draw()) * 0.2f + 0.8f) * (E * w) * f;
        float colour[3];
        colourTriple(random, v[NsShootColor], v[NsBaseColor], v[NsShootColorDev], colour);
        return stepped(p, p.stroke(1, colour, x, y, x + d.c * L, y - d.s * L, w, b * 0.2f));
    });
}

bool drawMeteors(Pass& p, int count)
{
    const std::int32_t* v = p.v;
    EffectRandom random;
    random.state = std::uint32_t(v[NsMeteorRndSeed] + 41);
    const Heading d(v[NsMeteorAngle]);
    const float Zm = float(v[NsMeteorSize]) / 100.f * 10.f;
    const float E = (float(v[NsMeteorElongate]) / 100.f + 1.f) * 120.f;
    return drawPlaced(p, random, count, [&](float x, float y, float f, float a) {
        const float Rh = ((std::fabs(a) / 3.f + (-0.3f)) + 1.8f) * Zm * f;
        const float I = (symDraw(random.draw()) * 0.2f + 0.8f) * 1.5f;
        const float g = symDraw(random.draw()) * 0.2f + 0.8f;
        float colour[3];
        colourTriple(random, v[NsMeteorColor], v[NsBaseColor], v[NsMeteorColorDev], colour);
        if (!stepped(p, p.disc(colour, x, y, Rh, I)))
            return false;
        const float L = f * (g * (E * Rh));
        const float ex = x + d.c * L, ey = y - d.s * L;
        const int n = 12 + 2 * (random.draw() % 16);
        const float p0 = startAngle(random);
        if (!drawSpikes(p, random, colour, x, y, n, p0, 0.8f, 0.2f, (Rh + 0.2f) * 20.f, Rh * 0.3f, I * 0.08f))
            return false;
        return stepped(p, p.stroke(0, colour, x, y, ex, ey, Rh * 0.57f, I * 0.1f));
    });
}

// Each pass's count: the three factors in single precision, then the zone size.
int objectCount(std::int64_t elements, std::int32_t density, float perTenThousand)
{
    const float k = ((float(density) / 100.f) * perTenThousand) / 10000.f;
    return int(float(elements) * k);
}

// A rectangle cut into bands of whole tile rows (the first and last
// clipped to it), so that no tile lies in two bands.
struct TileBands
{
    Rect box;
    int top, rows, count;

    TileBands(const Rect& r, int tileRows)
        : box(r), top(r.top & ~(TileDim - 1)), rows(tileRows * TileDim),
          count(r.isEmpty() ? 0 : (r.bottom - top + rows - 1) / rows)
    {
    }
    Rect band(int i) const
    {
        return Rect(box.left, std::max(box.top, top + i * rows), box.right, std::min(box.bottom, top + (i + 1) * rows));
    }
};

// Runs write(band) for each band on the pool, in turn, a progress step
// after each. The plane's channels are made its own here first: a channel
// still shared would be copied by whichever worker wrote it first.
template <class Write>
void writeByBands(PixelPlane& plane, const TileBands& bands, ProgressData* progress, unsigned threads,
                  const Write& write)
{
    for (std::uint32_t id = 1; id <= 30; ++id)
        if (plane.hasChannel(id))
            plane.channelRW(id);
    eachInTurn(0, bands.count, JobsPool::capFor(threads, JobsPool::maxThreads), progress, [&](int i) {
        write(bands.band(i));
        if (progress)
            progress->step();
    });
}

// The layer (in 16-bit) converted into the cached plane in the source's
// format over the layer rectangle; false when cancelled.
bool finishLayer(NightSkyCache& c, const PixelPlane& source, ProgressData* progress, unsigned threads)
{
    const int W = source.width();
    const Rect& box = c.layerRect;
    // Kept between renders: a tile the plane already owns is opened for
    // writing with a moment under its channel's lock, where a new plane's
    // tiles are made, and their memory first touched, under it. Only the
    // box is written and read.
    if (c.staging.size() != source.size())
        c.staging = PixelPlane(kLayerChannels, ElemU16, source.size());
    PixelPlane& L = c.staging;
    const NightSkyPlane<float>* bufs[4] = {&c.red, &c.green, &c.blue, &c.alpha};
    if (progress)
        progress->nextStep(0.6);
    if (!writeU16Layer(L, bufs, W, box, progress, threads,
                       [](float v) { return std::uint16_t(std::clamp(v, 0.f, 1.f) * 65535.f + 0.5f); }))
        return false;
    // The conversion writes every pixel of the box: only the alpha around
    // it is cleared, so that the box's tiles stay the plane's own.
    if (keepOrRemakeLayer(c.layerPlane, source)) {
        DataChannel* alpha = c.layerPlane.channelRW(ChannelAlpha);
        const int H = source.height();
        for (const Rect& r : {Rect(0, 0, W, box.top), Rect(0, box.bottom, W, H), Rect(0, box.top, box.left, box.bottom),
                              Rect(box.right, box.top, W, box.bottom)})
            if (!r.isEmpty())
                alpha->fillRect(r, nullptr);
    }
    // Converted on the pool by bands of tile rows, with a step after each:
    // a large layer takes long. Each pixel converts alone, and each call
    // makes its own converter.
    const TileBands bands(box, 4);
    if (progress) {
        progress->nextStep(0.4);
        progress->setStepCount(bands.count);
    }
    writeByBands(c.layerPlane, bands, progress, threads, [&](const Rect& band) {
        convertPlane(c.layerPlane, L, band, QPoint(band.left, band.top));
    });
    return !canceled(progress);
}

constexpr std::uint32_t kGrowChunk = 1u << 16;

// Chunks of new elements a plane of `size` grown to n elements clears.
std::size_t newChunks(std::size_t size, std::size_t n)
{
    return (n - std::min(size, n) + kGrowChunk - 1) / kGrowChunk;
}

// Chunks growZeroed clears to bring the planes to n elements.
template <class T>
std::size_t growChunks(std::initializer_list<NightSkyPlane<T>*> planes, std::size_t n)
{
    std::size_t chunks = 0;
    for (NightSkyPlane<T>* plane : planes)
        chunks += newChunks(plane->size(), n);
    return chunks;
}

// Resizes the planes to n elements, the new ones 0, zeroed on the pool with
// a step a chunk: the first render at a new size touches a few hundred
// megabytes of fresh pages here.
template <class T>
void growZeroed(std::initializer_list<NightSkyPlane<T>*> planes, std::size_t n, ProgressData* progress,
                unsigned threads)
{
    for (NightSkyPlane<T>* plane : planes) {
        const std::size_t old = std::min(plane->size(), n);
        const std::size_t chunks = newChunks(plane->size(), n);
        plane->resize(n);
        JobsPool::parallelFor(
            0, std::uint32_t(chunks),
            [&](std::uint32_t first, std::uint32_t last) {
                for (std::uint32_t chunk = first; chunk < last; ++chunk) {
                    std::fill(plane->begin() + std::ptrdiff_t(old + std::size_t(chunk) * kGrowChunk),
                              plane->begin() + std::ptrdiff_t(std::min(n, old + std::size_t(chunk + 1) * kGrowChunk)),
                              T(0));
                    if (progress)
                        progress->step();
                }
            },
            16, threads);
    }
}

// Every element of the planes set to 0, rows shared out on the pool.
template <class T>
void clearOnPool(std::initializer_list<NightSkyPlane<T>*> planes, int W, int H, unsigned threads)
{
    JobsPool::parallelFor(
        0, std::uint32_t(H),
        [&](std::uint32_t first, std::uint32_t last) {
            for (NightSkyPlane<T>* plane : planes)
                std::fill(plane->begin() + std::ptrdiff_t(first) * W, plane->begin() + std::ptrdiff_t(last) * W, T(0));
        },
        kRowChunk, threads);
}

// The four layer planes over the nebula's rectangle copied into its store
// (toStore) or back, rows shared out on the pool.
void copyNebula(NightSkyCache& c, int W, bool toStore, unsigned threads)
{
    const Rect& r = c.nebulaRect;
    const std::size_t rw = std::size_t(r.right - r.left);
    NightSkyPlane<float>* planes[4] = {&c.red, &c.green, &c.blue, &c.alpha};
    // Every stored element is written below.
    if (toStore)
        for (NightSkyPlane<float>& stored : c.nebulaPlanes)
            stored.resize(rw * std::size_t(r.bottom - r.top));
    JobsPool::parallelFor(
        std::uint32_t(r.top), std::uint32_t(r.bottom),
        [&](std::uint32_t first, std::uint32_t last) {
            for (int k = 0; k < 4; ++k)
                for (int y = int(first); y < int(last); ++y) {
                    float* layer = planes[k]->data() + std::size_t(y) * std::size_t(W) + std::size_t(r.left);
                    float* stored = c.nebulaPlanes[k].data() + std::size_t(y - r.top) * rw;
                    if (toStore)
                        std::copy_n(layer, rw, stored);
                    else
                        std::copy_n(stored, rw, layer);
                }
        },
        kRowChunk, threads);
}

void copySource(PixelPlane& result, const PixelPlane& source)
{
    copyPlane(result, source, kAllColourAndAlpha, source.rect(), QPoint(0, 0));
}

// Grows the rectangle over every pixel the nebula covers.
void nebulaExtent(NightSkyCache& c, int W, int H, unsigned threads)
{
    std::vector<int> left(std::size_t(H), -1), right(std::size_t(H), -1);
    JobsPool::parallelFor(
        0, std::uint32_t(H),
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t y = first; y < last; ++y) {
                const float* a = c.alpha.data() + std::size_t(y) * std::size_t(W);
                int x0 = 0;
                while (x0 < W && !(a[x0] >= kMinCoverage))
                    ++x0;
                if (x0 == W)
                    continue;
                int x1 = W - 1;
                while (!(a[x1] >= kMinCoverage))
                    --x1;
                left[y] = x0;
                right[y] = x1 + 1;
            }
        },
        kRowChunk, threads);
    for (int y = 0; y < H; ++y) {
        if (left[std::size_t(y)] < 0)
            continue;
        const Rect r(left[std::size_t(y)], y, right[std::size_t(y)], y + 1);
        c.layerRect = c.layerRect.isEmpty() ? r : c.layerRect.united(r);
    }
}

} // namespace

void nightSkyDrawDisc(NightSkyLayer& L, const float colour[3], float x, float y, float r, float h)
{
    Rect box;
    if (pixelBox(L, x, y, r, box))
        paintDisc(L, colour, x, y, r, h, box, box.top, box.bottom);
}

void nightSkyDrawStroke(int profile, NightSkyLayer& L, const float colour[3], float x0, float y0, float x1, float y1,
                        float w, float h)
{
    forEachStamp(x0, y0, x1, y1, w, [&](float t, float cx, float cy, float r) {
        Rect box;
        if (pixelBox(L, cx, cy, r, box))
            paintStamp(L, profile, colour, t, cx, cy, r, w, h, box, box.top, box.bottom);
    });
}

float nightSkySampleWarpGrid(const float* grid, float u, float v)
{
    const int ix = gridNode(u), iy = gridNode(v);
    float wu[4], wv[4];
    lagrange(u - float(ix), wu);
    lagrange(v - float(iy), wv);
    return gridValue(grid, ix, wu, iy, wv);
}

namespace {

NightSkyOutcome renderSky(MaskEffectParams& params, const PixelPlane& source, const DataChannel& zoneChannel,
                          PixelPlane& result, NightSkyCache& c, ProgressData* progress, unsigned threads)
{
    MaskEffectShell::clamp(nightSkyRowsSpec(), params);
    const MaskEffectParams P = params;
    const std::int32_t* v = P.values.data();
    const int W = source.width(), H = source.height();
    const Rect plane(0, 0, W, H);

    ProgressStage outer(progress);
    copySource(result, source);
    if (W <= 0 || H <= 0 || zoneChannel.width() != W || zoneChannel.height() != H)
        return NightSkyOutcome::SourceCopied;
    const Rect B = zoneChannel.nonZeroBounds(plane);
    if (B.isEmpty())
        return NightSkyOutcome::SourceCopied;

    auto compose = [&](double weight) {
        copySource(result, source);
        if (progress)
            progress->nextStep(weight);
        // Each pixel is composed alone: bands of tile rows on the pool.
        ProgressStage stage(progress);
        const TileBands bands(c.layerRect, 2);
        if (progress)
            progress->setStepCount(bands.count);
        writeByBands(result, bands, progress, threads, [&](const Rect& band) {
            ToolFilter::BlendLayerWithMode(RectSet(band), 1, c.layerPlane, source, result, nullptr, 1.0f);
        });
    };
    if (c.valid && c.width == W && c.height == H && !c.layerRect.isEmpty() && !nightSkyParamsDiffer(c.params, P)) {
        compose(0.5);
        return NightSkyOutcome::Composed;
    }

    // A full render: the stored layer stops being valid until it is done.
    c.valid = false;
    c.layerRect = Rect();
    ++c.fullRenders;
    const std::size_t n = std::size_t(W) * std::size_t(H);
    if (progress)
        progress->nextStep(0.02);
    {
        ProgressStage grow(progress);
        if (progress)
            progress->setStepCount(std::int32_t(std::min<std::size_t>(
                growChunks({&c.red, &c.green, &c.blue, &c.alpha, &c.scratch}, n) + growChunks({&c.zones}, n),
                0x7FFFFFFF)));
        growZeroed({&c.red, &c.green, &c.blue, &c.alpha, &c.scratch}, n, progress, threads);
        growZeroed({&c.zones}, n, progress, threads);
    }
    if (progress)
        progress->nextStep(0.78);

    const bool useStars = v[NsUseStars] != 0, useNebulas = v[NsUseNebulas] != 0;
    const bool useShoots = v[NsUseShoots] != 0, useMeteors = v[NsUseMeteors] != 0;
    const std::array<std::int32_t, 6> nebulaSettings{{v[NsNebulaColorDev], v[NsNebulaSpread], v[NsNebulaAmount],
                                                      v[NsNebulaDeform], v[NsNebulaBright], v[NsNebulaRndSeed]}};
    const bool needNebula = v[NsNebulaColor] != c.nebulaColor || nebulaSettings != c.nebulaSettings ||
                            ((std::uint32_t(v[NsNebulaColor]) >> 24) == 0 && v[NsBaseColor] != c.nebulaBaseColor) ||
                            std::int64_t(P.revision) != c.nebulaRevision || c.nebulaWidth != W ||
                            c.nebulaHeight != H || c.nebulaRect.isEmpty();
    const bool warp = useNebulas && needNebula && v[NsNebulaDeform] > 0 && W >= 2 && H >= 2;
    // A nebula restored from its store is drawn without a pass of its own,
    // so the passes cannot tell whether anything is drawn.
    const bool anyKind = useStars || useNebulas || useShoots || useMeteors;
    const int passes = int(useNebulas && needNebula) + int(warp) + int(useStars) + int(useShoots) + int(useMeteors);
    const double share = passes > 0 ? 1.0 / passes : 1.0;

    bool finished = true;
    {
        ProgressStage objects(progress);
        auto abort = [&] { return NightSkyOutcome::Cancelled; };
        if (!anyKind) {
            c.layerRect = Rect();
        } else {
            clearOnPool({&c.zones}, W, H, threads);
            if (!getData(zoneChannel, B, c.zones.data() + std::size_t(B.top) * std::size_t(W) + std::size_t(B.left),
                         std::uint32_t(W)) ||
                canceled(progress))
                return abort();
            c.layerRect = B;
            // Counted by rows on the pool, the rows' sums added in order.
            std::vector<std::int64_t> zoneRows(std::size_t(B.bottom - B.top)), nebulaRows(zoneRows.size());
            JobsPool::parallelFor(
                std::uint32_t(B.top), std::uint32_t(B.bottom),
                [&](std::uint32_t first, std::uint32_t last) {
                    for (std::uint32_t y = first; y < last; ++y) {
                        const std::uint8_t* row = c.zones.data() + std::size_t(y) * std::size_t(W);
                        std::int64_t zone = 0, nebula = 0;
                        for (int x = B.left; x < B.right; ++x) {
                            zone += row[x] != 0;
                            nebula += row[x] == kNightSkyNebulaZone;
                        }
                        zoneRows[y - std::uint32_t(B.top)] = zone;
                        nebulaRows[y - std::uint32_t(B.top)] = nebula;
                    }
                },
                kRowChunk, threads);
            std::int64_t nZone = 0, nNebula = 0;
            for (std::size_t i = 0; i < zoneRows.size(); ++i) {
                nZone += zoneRows[i];
                nNebula += nebulaRows[i];
            }
            if (canceled(progress))
                return abort();
            clearOnPool({&c.alpha}, W, H, threads);

            Pass pass;
            pass.layer = {W, H, c.red.data(), c.green.data(), c.blue.data(), c.alpha.data(), &c.layerRect};
            pass.zones = c.zones.data();
            pass.bounds = B;
            pass.v = v;
            pass.D = float(v[NsDimming]) / 100.f;
            pass.progress = progress;
            pass.threads = threads;
            pass.work = &c.work;
            pass.lanes = nightSkyLanesAvailable();
            pass.bandPixelLimit = c.bandPixelLimit;
            c.work = NightSkyCache::Work();

            auto limitFor = [&](std::int64_t targets) {
                // Enough tries for any reachable zone many times over, few
                // enough that a zone no draw can reach ends the pass soon.
                const std::int64_t area = std::int64_t(B.right - B.left) * std::int64_t(B.bottom - B.top);
                return (std::int64_t(1) << 16) + 32 * (area / std::max<std::int64_t>(targets, 1) + 1);
            };

            if (useNebulas) {
                clearOnPool({&c.red, &c.green, &c.blue}, W, H, threads);
                if (!needNebula) {
                    c.layerRect = c.nebulaRect;
                    copyNebula(c, W, false, threads);
                } else {
                    const int count = objectCount(nNebula, v[NsNebulaAmount], 50.f);
                    if (progress) {
                        progress->nextStep(share);
                        progress->setStepCount(count);
                    }
                    pass.tryLimit = limitFor(nNebula);
                    pass.kind = 0;
                    if (count >= 1 && !(drawPuffs(pass, count) && pass.flush()))
                        return abort();
                    if (warp) {
                        if (progress)
                            progress->nextStep(share);
                        if (count >= 1) {
                            EffectRandom random;
                            random.state = std::uint32_t(v[NsNebulaRndSeed] + 111);
                            if (!warpNebula(c, W, H, random, float(v[NsNebulaDeform]) / 100.f * 1000.f, progress,
                                            threads))
                                return abort();
                        }
                    }
                    nebulaExtent(c, W, H, threads);
                    if (canceled(progress))
                        return abort();
                    c.nebulaBaseColor = v[NsBaseColor];
                    c.nebulaColor = v[NsNebulaColor];
                    c.nebulaSettings = nebulaSettings;
                    c.nebulaRevision = std::int64_t(P.revision);
                    c.nebulaWidth = W;
                    c.nebulaHeight = H;
                    c.nebulaRect = c.layerRect;
                    copyNebula(c, W, true, threads);
                    ++c.nebulaBuilds;
                }
            }
            if (canceled(progress))
                return abort();

            // Only the nebula is in the layer yet; the other objects fade by size.
            const Rect R = c.layerRect;
            if (pass.D > 0.f && R.bottom > R.top) {
                JobsPool::parallelFor(
                    std::uint32_t(R.top), std::uint32_t(R.bottom),
                    [&](std::uint32_t first, std::uint32_t last) {
                        for (int y = int(first); y < int(last); ++y) {
                            const float t = float(y - R.top) / float(R.bottom - R.top);
                            const float f = t * t * (-0.7f * pass.D) + 1.f;
                            float* a = c.alpha.data() + std::size_t(y) * std::size_t(W);
                            for (int x = R.left; x < R.right; ++x)
                                a[x] *= f;
                        }
                    },
                    kRowChunk, threads);
            }
            if (canceled(progress))
                return abort();

            pass.tryLimit = limitFor(nZone);
            struct Kind
            {
                bool on;
                std::int32_t density;
                float perTenThousand;
                int stepsPerObject;
                bool (*draw)(Pass&, int);
                int kind;
            };
            const Kind kinds[3] = {{useStars, v[NsStarDensity], 100.f, 1, drawStars, 1},
                                   {useShoots, v[NsShootDensity], 5.f, 1, drawTrails, 2},
                                   {useMeteors, v[NsMeteorDensity], 2.f, 2, drawMeteors, 3}};
            for (const Kind& k : kinds) {
                if (!k.on)
                    continue;
                const int count = objectCount(nZone, k.density, k.perTenThousand);
                if (progress) {
                    progress->nextStep(share);
                    progress->setStepCount(k.stepsPerObject * count);
                }
                pass.kind = k.kind;
                if (!(k.draw(pass, count) && pass.flush()))
                    return abort();
            }
        }
        finished = !canceled(progress);
    }

    if (!finished)
        return NightSkyOutcome::Cancelled;
    if (c.layerRect.isEmpty()) {
        copySource(result, source);
        return NightSkyOutcome::SourceCopied;
    }
    if (progress)
        progress->nextStep(0.1);
    {
        ProgressStage conversion(progress);
        if (!finishLayer(c, source, progress, threads))
            return NightSkyOutcome::Cancelled;
    }
    c.params = P;
    c.width = W;
    c.height = H;
    c.valid = true;
    compose(0.1);
    return NightSkyOutcome::Rendered;
}

} // namespace

NightSkyOutcome renderNightSky(MaskEffectParams& params, const PixelPlane& source, const DataChannel& zoneChannel,
                               PixelPlane& result, NightSkyCache& c, ProgressData* progress, unsigned threads)
{
    const NightSkyOutcome outcome = renderSky(params, source, zoneChannel, result, c, progress, threads);
    // Cancelled anywhere, the composition of a stored sky included, the
    // record no longer describes a finished sky (the framework rolls such a
    // job back): the same values must run again. The dimming always counts
    // and never is -1 in a record.
    if (outcome == NightSkyOutcome::Cancelled || canceled(progress))
        params.values[NsDimming] = -1;
    return outcome;
}

} // namespace Zelto::Document::Filters
