#include "filters/frost/FrostRender.h"

#include "filters/EffectRandom.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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
bool buildField(FrostCache& cache, const DataChannel& mask, int thickness, ProgressData* progress)
{
    const int w = mask.width(), h = mask.height();
    const Rect R(0, 0, w, h);
    float sigma = float(thickness) * 13.f / 100.f;
    sigma = std::max(std::min(sigma, 13.f), 1.5f);
    const Coefficients c = coefficients(sigma);
    const int longest = std::max(w, h);
    std::vector<float> line(std::size_t(longest), 0.f);
    std::vector<float> band(std::size_t(kBand) * std::size_t(longest), 0.f);
    std::vector<std::uint8_t> bytes(std::size_t(kBand) * std::size_t(w));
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
            if (!getData(mask, r, bytes.data(), std::uint32_t(w)))
                return false;
            for (int y = 0; y < y1 - y0; ++y) {
                float* row = band.data() + std::size_t(y) * w;
                const std::uint8_t* b = bytes.data() + std::size_t(y) * w;
                for (int x = 0; x < w; ++x)
                    row[x] = float(b[x]) / 255.f;
                filterLine(c, row, w, 1, line.data());
            }
            if (!setData(rows, r, band.data(), std::uint32_t(w) * 4u))
                return false;
            if (progress)
                progress->step();
            if (canceled(progress))
                return false;
        }
        for (int x0 = 0; x0 < w; x0 += kBand) {
            const int x1 = std::min(x0 + kBand, w), bw = x1 - x0;
            const Rect r(x0, 0, x1, h);
            if (!getData(rows, r, band.data(), std::uint32_t(bw) * 4u))
                return false;
            for (int x = 0; x < bw; ++x)
                filterLine(c, band.data() + x, h, bw, line.data());
            for (std::size_t i = 0, n = std::size_t(bw) * std::size_t(h); i < n; ++i)
                bmax = std::max(bmax, band[i]);
            if (!setData(cache.field, r, band.data(), std::uint32_t(bw) * 4u))
                return false;
            if (progress)
                progress->step();
            if (canceled(progress))
                return false;
        }
    }
    if (progress)
        progress->nextStep(0.1);
    return frostFieldPass(cache.field, R, bmax, progress);
}

// Stage 2: seeds from the mask, then 100 sweeps of walkers. The walk runs
// on one thread over flat copies of the pattern and the field: the same
// elements in the same order as through tile accessors, without a tile
// lookup at every step.
bool grow(FrostCache& cache, const DataChannel& mask, const std::int32_t* v, ProgressData* progress)
{
    const int w = mask.width(), h = mask.height();
    const Rect R(0, 0, w, h);
    FrostGrowthRandom& random = frostGrowthRandom();
    cache.pattern = mask;
    frostSeedPass(cache.pattern, R, v[FrostFill], random);

    const std::size_t count = std::size_t(w) * std::size_t(h);
    std::vector<std::uint8_t> pattern(count);
    std::vector<float> field(count);
    if (!getData(cache.pattern, R, pattern.data(), std::uint32_t(w)) ||
        !getData(cache.field, R, field.data(), std::uint32_t(w) * 4u))
        return false;

    random.state = 101;
    if (progress)
        progress->nextStep(0.6);
    ProgressStage growthStage(progress);
    const FrostTileRange range = frostTileRange(R);
    // One step per tile of every sweep: a sweep of a large image with long
    // walks takes seconds.
    const int tiles = (range.tx1 - range.tx0) * (range.ty1 - range.ty0);
    if (progress)
        progress->setStepCount(int(std::min<std::int64_t>(std::int64_t(kSweeps) * tiles, 0x7FFFFFFF)));
    const std::uint32_t T = std::uint32_t(v[FrostThickness] * 200);
    const int N = 100 * v[FrostBranching];
    const bool walkers = v[FrostBranching] > 0;
    static const int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static const int kDy[8] = {0, 0, 1, -1, -1, 1, 1, -1};
    // Walker steps left before the next look at the cancel flag: one tile
    // can hold thousands of walks of up to 10000 steps each.
    std::int64_t budget = kWalkPollSteps;
    float t = 7.5f;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        for (int ty = range.ty0; ty < range.ty1; ++ty) {
            const int ya = ty * kBand, yb = std::min(ya + kBand, h);
            for (int tx = range.tx0; tx < range.tx1; ++tx) {
                const int xa = tx * kBand, xb = std::min(xa + kBand, w);
                if (progress)
                    progress->step();
                if (canceled(progress))
                    return false;
                for (int y = ya; y < yb; ++y)
                    for (int x = xa; x < xb; ++x) {
                        const std::size_t i = std::size_t(y) * w + x;
                        if (!(random.draw() - 1u < T) || !(field[i] <= t) || pattern[i] != 0 || !walkers)
                            continue;
                        budget -= N;
                        if (budget <= 0) {
                            budget = kWalkPollSteps;
                            if (canceled(progress))
                                return false;
                        }
                        int px = x, py = y;
                        for (int step = 0; step < N; ++step) {
                            const std::uint32_t s1 = random.draw(), s2 = random.draw(), s3 = random.draw();
                            const int dir = int((s1 + s2 + s3 + 5u) % 8u);
                            const int cx = px + kDx[dir], cy = py + kDy[dir];
                            if (cx < 0 || cy < 0 || cx >= w || cy >= h)
                                continue;
                            if (pattern[std::size_t(cy) * w + cx] != 0) {
                                pattern[std::size_t(py) * w + px] = 255;
                                break;
                            }
                            px = cx;
                            py = cy;
                        }
                    }
            }
        }
        t += 0.2f;
    }
    return setData(cache.pattern, R, pattern.data(), std::uint32_t(w));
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
                          FrostCache& cache, ProgressData* progress)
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
        if (!buildField(cache, mask, v[FrostThickness], progress))
            return FrostOutcome::Cancelled;
        cache.fieldKey = fieldKey;
        ++cache.fieldBuilds;
    }

    const RenderCacheKey growthKey = key({v[FrostThickness], v[FrostFill], v[FrostBranching]}, p.revision, w, h);
    bool grew = false;
    if (!cache.growthKey.matches(growthKey)) {
        cache.growthKey.invalidate();
        cache.iceKey.invalidate();
        if (!grow(cache, mask, v, progress))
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
                         FrostCache& cache, ProgressData* progress)
{
    const FrostOutcome outcome = renderStages(p, source, mask, result, cache, progress);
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
