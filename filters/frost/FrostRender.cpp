#include "filters/frost/FrostRender.h"

#include "filters/EffectRandom.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Zelto {
namespace Document {
namespace Filters {

using namespace DataStorage;

FrostGrowthRandom& frostGrowthRandom()
{
    static FrostGrowthRandom random;
    return random;
}

namespace {

constexpr int kBand = 64;
constexpr int kSweeps = 100;
constexpr std::int64_t kWalkPollSteps = std::int64_t(1) << 20;

bool canceled(const ProgressData* progress) { return progress && progress->isCanceled(); }

struct Coefficients
{
    float B, b1, b2, b3;
};

Coefficients coefficients(float sigma)
{
    const float q = sigma >= 2.5f ? 0.98711f * sigma - 0.96330f : 3.97156f - 4.14554f * std::sqrt(1.f - 0.26891f * sigma);
    const float q2 = q * q, q3 = q2 * q;
    const float b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    Coefficients c;
    c.b1 = (2.44413f * q + 2.85619f * q2 + 1.26661f * q3) / b0;
    c.b2 = -(1.4281f * q2 + 1.26661f * q3) / b0;
    c.b3 = 0.422205f * q3 / b0;
    c.B = 1.f - (c.b1 + c.b2 + c.b3);
    return c;
}

void filterLine(const Coefficients& c, float* x, int n, std::ptrdiff_t s, float* w)
{
    if (n <= 0)
        return;
    // Forward, the line continued by its first value.
    w[0] = x[0];
    if (n > 1)
        w[1] = c.B * x[s] + (1.f - c.B) * x[0];
    if (n > 2)
        w[2] = c.B * x[2 * s] + c.b1 * w[1] + (c.b2 + c.b3) * x[0];
    for (int k = 3; k < n; ++k)
        w[k] = c.B * x[k * s] + c.b1 * w[k - 1] + c.b2 * w[k - 2] + c.b3 * w[k - 3];
    // Backward, continued by its last value.
    const int e = n - 1;
    x[e * s] = w[e];
    if (e >= 1)
        x[(e - 1) * s] = c.B * w[e - 1] + (1.f - c.B) * x[e * s];
    if (e >= 2)
        x[(e - 2) * s] = c.B * w[e - 2] + c.b1 * x[(e - 1) * s] + (c.b2 + c.b3) * x[e * s];
    for (int k = e - 3; k >= 0; --k)
        x[k * s] = c.B * w[k] + c.b1 * x[(k + 1) * s] + c.b2 * x[(k + 2) * s] + c.b3 * x[(k + 3) * s];
}

// Stage 1: the mask blurred along rows, then columns, in bands of 64
// aligned to the tiles, into the field; then the field pass.
bool buildField(FrostCache& cache, const DataChannel& mask, int thickness, ProgressData* progress, unsigned threads)
{
    const int w = mask.width(), h = mask.height();
    const Rect R(0, 0, w, h);
    float sigma = float(thickness) * 13.f / 100.f;
    sigma = std::max(std::min(sigma, 13.f), 1.5f);
    const Coefficients c = coefficients(sigma);
    const int longest = std::max(w, h);
    // Every band is read whole before it is filtered: no buffer needs a fill.
    std::unique_ptr<float[]> band(new float[std::size_t(kBand) * std::size_t(longest)]);
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[std::size_t(kBand) * std::size_t(w)]);
    // The lines of a band are independent; each chunk of them has its own
    // scratch line.
    auto eachLine = [&](int lines, const auto& filter) {
        JobsPool::parallelFor(
            0, std::uint32_t(lines),
            [&](std::uint32_t a, std::uint32_t b) {
                std::unique_ptr<float[]> line(new float[std::size_t(longest)]);
                for (std::uint32_t i = a; i < b; ++i)
                    filter(int(i), line.get());
            },
            8, threads);
    };
    DataChannel rows(w, h, ElemF32);
    cache.field = DataChannel(w, h, ElemF32);
    float bmax = 0.f;
    {
        if (progress)
            progress->nextStep(0.1);
        ProgressStage blurStage(progress);
        if (progress)
            progress->setStepCount((h + kBand - 1) / kBand + (w + kBand - 1) / kBand);
        for (int y0 = 0; y0 < h; y0 += kBand) {
            const int y1 = std::min(y0 + kBand, h);
            const Rect r(0, y0, w, y1);
            if (!getData(mask, r, bytes.get(), std::uint32_t(w)))
                return false;
            eachLine(y1 - y0, [&](int y, float* line) {
                float* row = band.get() + std::size_t(y) * w;
                const std::uint8_t* b = bytes.get() + std::size_t(y) * w;
                for (int x = 0; x < w; ++x)
                    row[x] = float(b[x]) / 255.f;
                filterLine(c, row, w, 1, line);
            });
            if (!setData(rows, r, band.get(), std::uint32_t(w) * 4u))
                return false;
            if (progress)
                progress->step();
            if (canceled(progress))
                return false;
        }
        for (int x0 = 0; x0 < w; x0 += kBand) {
            const int x1 = std::min(x0 + kBand, w), bw = x1 - x0;
            const Rect r(x0, 0, x1, h);
            if (!getData(rows, r, band.get(), std::uint32_t(bw) * 4u))
                return false;
            // The maximum of each column; the largest of them does not
            // depend on the order.
            float columnMax[kBand];
            eachLine(bw, [&](int x, float* line) {
                float* column = band.get() + x;
                filterLine(c, column, h, bw, line);
                float m = 0.f;
                for (int y = 0; y < h; ++y)
                    m = std::max(m, column[std::size_t(y) * bw]);
                columnMax[x] = m;
            });
            for (int x = 0; x < bw; ++x)
                bmax = std::max(bmax, columnMax[x]);
            if (!setData(cache.field, r, band.get(), std::uint32_t(bw) * 4u))
                return false;
            if (progress)
                progress->step();
            if (canceled(progress))
                return false;
        }
    }
    if (progress)
        progress->nextStep(0.1);
    return frostFieldPass(cache.field, R, bmax, progress, threads);
}

// The growth generator's whole cycle, so that a run of draws is a jump of a
// position: the value at every position (from state 1), the position of
// every state, and the walker direction that the three draws from each
// position give.
struct GrowthCycle
{
    static constexpr std::uint32_t kPeriod = 1048575;
    std::unique_ptr<std::uint32_t[]> value;    // by position
    std::unique_ptr<std::uint32_t[]> position; // by state, 1..kPeriod
    std::unique_ptr<std::uint8_t[]> direction; // by position of the first of three draws

    GrowthCycle()
        : value(new std::uint32_t[kPeriod]), position(new std::uint32_t[kPeriod + 1]),
          direction(new std::uint8_t[kPeriod])
    {
        FrostGrowthRandom r;
        for (std::uint32_t j = 0; j < kPeriod; ++j) {
            value[j] = std::uint32_t(r.state);
            position[r.state] = j;
            r.draw();
        }
        position[0] = 0;
        for (std::uint32_t j = 0; j < kPeriod; ++j)
            direction[j] = std::uint8_t((value[j] + value[(j + 1) % kPeriod] + value[(j + 2) % kPeriod] + 5u) % 8u);
    }
    static const GrowthCycle& instance()
    {
        static const GrowthCycle cycle;
        return cycle;
    }
    static std::uint32_t advance(std::uint32_t pos, std::uint64_t draws)
    {
        return std::uint32_t((pos + draws % kPeriod) % kPeriod);
    }
};

// For every element in sweep order, the first sweep whose limit t lets a
// walker start there (the field at most t), or kSweeps when none does.
// Tile rows are independent, so they are spread over the pool.
std::unique_ptr<std::uint8_t[]> firstSweeps(const DataChannel& field, const float* limits, unsigned threads)
{
    const int w = field.width(), h = field.height();
    std::unique_ptr<std::uint8_t[]> first(new std::uint8_t[std::size_t(w) * std::size_t(h)]);
    auto sweepFor = [limits](float f) -> std::uint8_t {
        if (!(f <= limits[kSweeps - 1]))
            return std::uint8_t(kSweeps);
        return std::uint8_t(std::partition_point(limits, limits + kSweeps, [f](float t) { return !(f <= t); }) -
                            limits);
    };
    const std::uint32_t tileRows = std::uint32_t((h + kBand - 1) / kBand);
    JobsPool::parallelFor(
        0, tileRows,
        [&](std::uint32_t ty0, std::uint32_t ty1) {
            DataChannel::TileReadOnly tile(&field);
            for (int ty = int(ty0); ty < int(ty1); ++ty) {
                const int ya = ty * kBand, hh = std::min(kBand, h - ya);
                for (int xa = 0; xa < w; xa += kBand) {
                    const int ww = std::min(kBand, w - xa);
                    std::uint8_t* out = first.get() + std::size_t(ya) * w + std::size_t(xa) * hh;
                    tile.switchToXY(xa / kBand, ty);
                    if (tile.isUniform()) {
                        float value = 0.f;
                        tile.value(&value);
                        std::fill(out, out + std::size_t(ww) * hh, sweepFor(value));
                        continue;
                    }
                    const float* f = tile.ptr<float>();
                    for (int y = 0; y < hh; ++y)
                        for (int x = 0; x < ww; ++x)
                            *out++ = sweepFor(f[x + kBand * y]);
                }
            }
        },
        1, threads);
    return first;
}

// Stage 2: seeds from the mask, then 100 sweeps of walkers. Every element
// of a sweep draws once, but only the few whose draw passes can start a
// walker: the sweep jumps from one passing draw to the next along the
// generator's cycle and visits only those elements. The walks themselves
// run in order on this thread, since each one decides where the next
// element's draw falls and what it sees of the pattern.
bool grow(FrostCache& cache, const DataChannel& mask, const std::int32_t* v, ProgressData* progress,
          unsigned threads)
{
    const int w = mask.width(), h = mask.height();
    const Rect R(0, 0, w, h);
    FrostGrowthRandom& random = frostGrowthRandom();
    cache.pattern = mask;
    frostSeedPass(cache.pattern, R, v[FrostFill], random);

    const GrowthCycle& cycle = GrowthCycle::instance();
    constexpr std::uint32_t P = GrowthCycle::kPeriod;
    random.state = 101;
    // Position of the next draw.
    std::uint32_t pos = GrowthCycle::advance(cycle.position[random.state], 1);

    const std::uint32_t T = std::uint32_t(v[FrostThickness] * 200);
    const int N = 100 * v[FrostBranching];
    const bool walkers = v[FrostBranching] > 0 && T > 0;

    float limits[kSweeps];
    {
        float t = 7.5f;
        for (float& limit : limits) {
            limit = t;
            t += 0.2f;
        }
    }
    const std::size_t count = std::size_t(w) * std::size_t(h);
    // The walkers see the pattern through `cells`, the image with a border
    // of one element around it: 0 free, kFrozen in the pattern, kOutside
    // beyond the image, so that one look decides every step.
    constexpr std::uint8_t kFrozen = 1, kOutside = 2;
    const std::ptrdiff_t stride = std::ptrdiff_t(w) + 2;
    std::unique_ptr<std::uint8_t[]> pattern, first, cells;
    // Draws from each position up to the next one that passes (draw - 1 < T).
    std::unique_ptr<std::uint32_t[]> toPass;
    if (walkers) {
        pattern.reset(new std::uint8_t[count]);
        if (!getData(cache.pattern, R, pattern.get(), std::uint32_t(w)))
            return false;
        cells.reset(new std::uint8_t[std::size_t(stride) * std::size_t(h + 2)]);
        std::fill(cells.get(), cells.get() + stride, kOutside);
        std::fill(cells.get() + stride * (h + 1), cells.get() + stride * (h + 2), kOutside);
        JobsPool::parallelFor(
            0, std::uint32_t(h),
            [&](std::uint32_t y0, std::uint32_t y1) {
                for (std::uint32_t y = y0; y < y1; ++y) {
                    std::uint8_t* row = cells.get() + stride * std::ptrdiff_t(y + 1);
                    const std::uint8_t* from = pattern.get() + std::size_t(y) * w;
                    row[0] = row[w + 1] = kOutside;
                    for (int x = 0; x < w; ++x)
                        row[x + 1] = from[x] != 0 ? kFrozen : 0;
                }
            },
            64, threads);
        first = firstSweeps(cache.field, limits, threads);
        toPass.reset(new std::uint32_t[P]);
        // T > 0 lets the draw 1 pass, so some position does.
        std::uint32_t distance = 0;
        while (!(cycle.value[distance] - 1u < T))
            ++distance;
        for (std::uint32_t j = P; j-- > 0;) {
            distance = cycle.value[j] - 1u < T ? 0 : distance + 1;
            toPass[j] = distance;
        }
    }

    if (progress)
        progress->nextStep(0.6);
    ProgressStage growthStage(progress);
    const FrostTileRange range = frostTileRange(R);
    // One step per tile of every sweep: a sweep of a large image with long
    // walks takes seconds.
    const int tiles = (range.tx1 - range.tx0) * (range.ty1 - range.ty0);
    if (progress)
        progress->setStepCount(int(std::min<std::int64_t>(std::int64_t(kSweeps) * tiles, 0x7FFFFFFF)));
    static const int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static const int kDy[8] = {0, 0, 1, -1, -1, 1, 1, -1};
    std::ptrdiff_t offset[8];
    for (int d = 0; d < 8; ++d)
        offset[d] = kDx[d] + stride * kDy[d];
    // Walker steps left before the next look at the cancel flag: one tile
    // can hold thousands of walks of up to 10000 steps each.
    std::int64_t budget = kWalkPollSteps;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        for (int ty = range.ty0; ty < range.ty1; ++ty) {
            const int ya = ty * kBand, hh = std::min(ya + kBand, h) - ya;
            for (int tx = range.tx0; tx < range.tx1; ++tx) {
                const int xa = tx * kBand, ww = std::min(xa + kBand, w) - xa;
                if (progress)
                    progress->step();
                if (canceled(progress))
                    return false;
                const std::uint32_t n = std::uint32_t(ww * hh);
                if (!walkers) {
                    pos = GrowthCycle::advance(pos, n);
                    continue;
                }
                const std::uint8_t* firstHere = first.get() + std::size_t(ya) * w + std::size_t(xa) * hh;
                std::uint32_t l = 0;
                for (;;) {
                    const std::uint32_t d = toPass[pos];
                    if (d >= n - l) {
                        pos = GrowthCycle::advance(pos, n - l);
                        break;
                    }
                    l += d;
                    pos += d + 1; // the passing draw of element l
                    if (pos >= P)
                        pos -= P;
                    const std::uint32_t here = l++;
                    if (firstHere[here] > sweep)
                        continue;
                    const int x = xa + int(here % std::uint32_t(ww)), y = ya + int(here / std::uint32_t(ww));
                    std::ptrdiff_t at = stride * (y + 1) + (x + 1);
                    if (cells[at] != 0)
                        continue;
                    budget -= N;
                    if (budget <= 0) {
                        budget = kWalkPollSteps;
                        if (canceled(progress))
                            return false;
                    }
                    for (int step = 0; step < N; ++step) {
                        const std::ptrdiff_t to = at + offset[cycle.direction[pos]];
                        pos += 3;
                        if (pos >= P)
                            pos -= P;
                        const std::uint8_t cell = cells[to];
                        if (cell == 0) {
                            at = to;
                        } else if (cell == kFrozen) {
                            cells[at] = kFrozen;
                            pattern[std::size_t(at / stride - 1) * w + std::size_t(at % stride - 1)] = 255;
                            break;
                        } // beyond the image the walker stays and the step counts
                    }
                }
            }
        }
    }
    // The generator stands at the last draw made.
    random.state = cycle.value[pos == 0 ? P - 1 : pos - 1];
    return !walkers || setData(cache.pattern, R, pattern.get(), std::uint32_t(w));
}

bool paintsIce(const PixelPlane& source)
{
    const std::int32_t type = source.commonType();
    if (type != ElemU8 && type != ElemU16 && type != ElemF32)
        return false;
    for (std::uint32_t id : {std::uint32_t(ChannelRed), std::uint32_t(ChannelGreen), std::uint32_t(ChannelBlue)})
        if (source.channelType(id) != type)
            return false;
    return !source.hasChannel(ChannelAlpha) || source.channelType(ChannelAlpha) == type;
}

RenderCacheKey key(std::initializer_list<std::int32_t> values, std::uint32_t revision, int w, int h)
{
    RenderCacheKey k;
    k.values = QVector<std::int32_t>(values);
    k.revision = revision;
    k.width = w;
    k.height = h;
    return k;
}

} // namespace

void frostGaussianLine(float* line, int n, std::ptrdiff_t stride, float sigma, float* w)
{
    filterLine(coefficients(sigma), line, n, stride, w);
}

namespace {

FrostOutcome renderStages(MaskEffectParams& p, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                          FrostCache& cache, ProgressData* progress, unsigned threads)
{
    // Every value, Branching too, is clamped to 0..100 for the render.
    if (p.values.size() != FrostFieldCount)
        p.values.resize(FrostFieldCount);
    for (int i = 0; i < FrostColor; ++i)
        p.values[i] = std::min(std::max(p.values[i], 0), 100);
    const std::int32_t* v = p.values.data();
    const int w = source.width(), h = source.height();
    const Rect R(0, 0, w, h);
    if (w <= 0 || h <= 0 || mask.type() != ElemU8 || mask.width() != w || mask.height() != h ||
        mask.nonZeroBounds(R).isEmpty() || !paintsIce(source)) {
        result = source;
        return FrostOutcome::SourceCopied;
    }

    ProgressStage outer(progress);

    const RenderCacheKey fieldKey = key({v[FrostThickness]}, p.revision, w, h);
    if (!cache.fieldKey.matches(fieldKey)) {
        cache.fieldKey.invalidate();
        if (!buildField(cache, mask, v[FrostThickness], progress, threads))
            return FrostOutcome::Cancelled;
        cache.fieldKey = fieldKey;
        ++cache.fieldBuilds;
    }

    const RenderCacheKey growthKey = key({v[FrostThickness], v[FrostFill], v[FrostBranching]}, p.revision, w, h);
    bool grew = false;
    if (!cache.growthKey.matches(growthKey)) {
        cache.growthKey.invalidate();
        cache.iceKey.invalidate();
        if (!grow(cache, mask, v, progress, threads))
            return FrostOutcome::Cancelled;
        cache.growthKey = growthKey;
        ++cache.growthBuilds;
        grew = true;
    }

    // The iced image also carries the source's element type.
    const RenderCacheKey iceKey =
        key({v[FrostUniformity], v[FrostFreeze], v[FrostTransparency], v[FrostColor], source.commonType()}, 0, w, h);
    if (grew || !cache.iceKey.matches(iceKey)) {
        cache.iceKey.invalidate();
        cache.ice = source;
        if (!source.hasChannel(ChannelAlpha)) {
            // An image without alpha counts as opaque; the result drops the
            // channel again.
            DataChannel opaque(w, h, source.commonType());
            opaque.fillRectMax(R);
            cache.ice.setChannel(ChannelAlpha, opaque);
        }
        cache.mark = cache.pattern;
        EffectRandom random;
        random.state = 102;
        if (progress)
            progress->nextStep(0.1);
        if (!frostIcePass(cache.ice, cache.mark, cache.pattern, cache.field, R,
                          {v[FrostUniformity], v[FrostFreeze], v[FrostTransparency], std::uint32_t(v[FrostColor])},
                          random, progress))
            return FrostOutcome::Cancelled;
        cache.iceKey = iceKey;
        ++cache.iceBuilds;
    }

    if (progress)
        progress->nextStep(0.1);
    PixelPlane shaded(cache.ice);
    if (!source.hasChannel(ChannelAlpha))
        shaded.removeChannel(ChannelAlpha);
    frostShadowPass(shaded, cache.mark, R, v[FrostShadow]);
    result = shaded;
    return FrostOutcome::Rendered;
}

} // namespace

FrostOutcome renderFrost(MaskEffectParams& p, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                         FrostCache& cache, ProgressData* progress, unsigned threads)
{
    const FrostOutcome outcome = renderStages(p, source, mask, result, cache, progress, threads);
    // The framework rolls back every job whose cancel flag is set when the
    // render returns, a composition of the stored stages (which polls no
    // flag) included: such a run must not count as the last one, so the
    // record is marked and the next request renders again. No clamped
    // record holds a negative Thickness.
    if (outcome == FrostOutcome::Cancelled || canceled(progress))
        p.values[FrostThickness] = -1;
    return outcome;
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
