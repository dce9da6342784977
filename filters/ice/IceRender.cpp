#include "filters/ice/IceRender.h"

#include "filters/ice/IceCrystalRender.h"
#include "filters/ice/IceGradient.h"
#include "filters/frame/RenderCacheKeys.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"
#include "datastorage/raster/BlurInRect.h"
#include "datastorage/region/RegionOps.h"

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

using namespace DataStorage;

IceValues iceValues(const MaskEffectParams& p)
{
    IceValues v;
    auto at = [&](IceField f) { return p.values.value(f, kIceRows[f].settingsDefault); };
    v.amount = at(IceAmount);
    v.kIce = at(IceKIce);
    v.iceColor = std::uint32_t(at(IceIceColor));
    v.starSize = at(IceStarSize);
    v.kStar = at(IceKStar);
    v.fork = at(IceFork);
    v.starDensity = at(IceStarDensity);
    v.starColor = std::uint32_t(at(IceStarColor));
    v.firDensity = at(IceFirDensity);
    v.kFir = at(IceKFir);
    v.bending = at(IceBending);
    v.branch = at(IceBranch);
    v.size = at(IceSize);
    v.firColor = std::uint32_t(at(IceFirColor));
    v.glare = at(IceGlare);
    v.parallel = at(IceParallel);
    return v;
}

void IceCache::clear()
{
    iceKey.invalidate();
    firKey.invalidate();
    starKey.invalidate();
    slopeKey.invalidate();
    for (DataChannel* c : {&iceLayer, &tintNoise, &coverage, &firLayer, &starLayer, &height, &gradientX, &gradientY})
        *c = DataChannel();
}

namespace {

using Draw = IceDrawn;

Draw draw(std::uint32_t* seed) { return iceNext(seed); }

void nextStep(ProgressData* progress, float weight, float total)
{
    if (progress)
        progress->nextStep(double(weight / total));
}

// False when cancelled; otherwise the next step, of weight out of total,
// begins.
bool stepOn(ProgressData* progress, float weight, float total)
{
    if (canceled(progress))
        return false;
    nextStep(progress, weight, total);
    return true;
}

// One cached set of layers made again: its key stays invalid until build
// succeeds, then holds wanted, and the build is counted. False when
// cancelled.
template <class Build>
bool rebuilt(RenderCacheKey& key, const RenderCacheKey& wanted, int& builds, const Build& build)
{
    key.invalidate();
    if (!build())
        return false;
    key = wanted;
    ++builds;
    return true;
}

// Returns false when cancelled (the layers stay invalid).
bool buildIceLayers(const IceValues& v, const DataChannel& mask, const Rect& R, const Rect& E, IceCache& cache,
                    std::uint32_t* seed, ProgressData* progress, float T, unsigned threads)
{
    const int W = R.width(), H = R.height();
    cache.iceLayer = DataChannel(W, H, ElemF32);
    cache.coverage = DataChannel(W, H, ElemF32);
    cache.tintNoise = DataChannel(W, H, ElemF32);
    // A quarter of the image; an image of one element across keeps one.
    const Rect Q(0, 0, std::max(1, roundAway(double(W) / 4.0)), std::max(1, roundAway(double(H) / 4.0)));
    {
        DataChannel coarse(Q.width(), Q.height(), ElemF32);
        iceNoisePass(coarse, Q, seed, threads);
        // The enlargement writes a whole new layer: a step a tile.
        if (!stepOn(progress, 10.f, T))
            return false;
        RegionOps::resampleNearest(cache.iceLayer, coarse, R, Q, progress);
        if (canceled(progress))
            return false;
    }
    if (!stepOn(progress, 60.f, T))
        return false;
    blurChannelAnyType(cache.iceLayer, cache.iceLayer, E, progress, float(v.smoothing) / 12.5f,
                       float(v.smoothing) / 12.5f);
    {
        DataChannel blurred(W, H, ElemF32);
        if (!stepOn(progress, 30.f, T))
            return false;
        blurChannelAnyType(cache.iceLayer, blurred, E, progress, 0.85f, 0.85f);
        if (!stepOn(progress, 30.f, T))
            return false;
        iceDetailPass(blurred, cache.iceLayer, cache.coverage, cache.tintNoise, mask, v, seed, E, progress, threads);
    }
    if (!stepOn(progress, 28.f, T))
        return false;
    blurChannelAnyType(cache.tintNoise, cache.tintNoise, R, progress, 5.f, 5.f);
    if (!stepOn(progress, 28.f, T))
        return false;
    blurChannelAnyType(cache.coverage, cache.coverage, R, progress, 25.f, 25.f);
    return !canceled(progress);
}

// The feathers' share of their weight that walking the trunks in order
// takes; stamping them on the pool takes the rest.
constexpr float kFeatherTrunkShare = 0.5f;

bool buildFeathers(const IceValues& v, const Rect& R, const Rect& B, IceCache& cache, std::uint32_t* seed,
                   ProgressData* progress, float T, unsigned threads)
{
    const int W = R.width(), H = R.height();
    cache.firLayer = DataChannel(W, H, ElemF32);
    const float n = float(W - 1) * float(v.firDensity) / (10.f * float(H));
    const int N = int(n + 0.5f);
    IceFeatherPlan plan(R);
    IceFeather f{};
    f.spread = float(v.bending) / 50.f;
    f.angle = float(v.angle) / 50.f;
    f.branch = float(v.branch) / 100.f;
    f.opacity = 1.f - float(v.kFir) / 100.f;
    f.size = float(v.size) / 100.f;
    f.lengthBase = float(H);
    const int Bw = B.width();
    for (int i = 0; i <= N; ++i) {
        const Draw r1 = draw(seed), r2 = draw(seed), r3 = draw(seed), r4 = draw(seed), r5 = draw(seed);
        if (canceled(progress))
            return false;
        if (progress)
            progress->nextStep(double(300.f * kFeatherTrunkShare / T / float(N + 1)));
        // With N 0 the one feather's x is 0 / 0: it draws nothing.
        f.px = float(i) * float(Bw - 1) / float(N) + r1.s() * float(Bw) / 150.f + float(B.left);
        f.py = float(int(r2.u() * float(B.height() - 1))) + float(B.top);
        const float dx = r3.s() * 0.1f, dy = r4.u() * 0.4f + 0.8f;
        const float len = std::sqrt(dx * dx + dy * dy);
        f.dx = dx / len;
        f.dy = dy / len;
        f.curve = r5.s() * f.spread;
        if (!plan.addTrunk(f, seed, progress))
            return false;
    }
    // The stamps drawn on the pool take the rest of the feathers' weight.
    if (progress) {
        progress->nextStep(double(300.f * (1.f - kFeatherTrunkShare) / T));
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(plan.drawSteps(), 0x7FFFFFFF)));
    }
    return plan.draw(cache.firLayer, threads, progress);
}

bool buildNeedles(const IceValues& v, const DataChannel& mask, const Rect& R, IceCache& cache, std::uint32_t* seed,
                  ProgressData* progress, float T, unsigned threads)
{
    const int W = R.width(), H = R.height();
    cache.starLayer = DataChannel(W, H, ElemF32);
    if (!stepOn(progress, 200.f, T))
        return false;
    ProgressStage stage(progress);
    long long N = 0;
    if (v.starSize > 0)
        N = (long long)(float(std::int64_t(W) * H) * 0.1f * float(v.starDensity) / float(v.starSize * v.starSize));
    // Fully transparent needles leave the empty layer empty, and no later
    // step draws from the generator: nothing of them can show.
    if (v.kStar >= 100)
        N = 0;
    // Up to 64 steps per needle tree (a tree of the longest needles takes
    // a large part of a second), fewer when there are very many needles.
    IcePoll poll;
    poll.progress = progress;
    poll.stepsPerDrawing = int(std::max<long long>(1, std::min<long long>(64, 0x7FFFFFFF / std::max(N, 1LL))));
    poll.stepsLeft = poll.stepsPerDrawing;
    IceNeedlePlan plan(W, H, float(v.starSize), float(v.kStar) / 100.f, float(v.fork) / 333.f, threads);
    // Half for taking the trees' numbers in order (the pool draws them
    // meanwhile), half for drawing the last of them; all for the trees
    // walked and splatted in turn on one thread.
    const float walkShare = plan.splatsAsItWalks() ? 1.f : 0.5f;
    nextStep(progress, walkShare, 1.f);
    if (progress)
        progress->setStepCount(std::int32_t(std::min<long long>(N * poll.stepsPerDrawing, 0x7FFFFFFF)));
    {
        TileReadCache<std::uint8_t> maskAt(&mask);
        for (long long i = 0; i < N; ++i) {
            const Draw r1 = draw(seed), r2 = draw(seed);
            const float xf = float(W - 1) * r1.u(), yf = float(H - 1) * r2.u();
            const int x = int(xf + 0.5f), y = int(yf + 0.5f);
            if (*maskAt.at(x, y) != 0) {
                const Draw r3 = draw(seed), r4 = draw(seed);
                plan.addNeedle(seed, xf, yf, r3.s(), r4.s(), &poll);
            }
            if (poll.stopped || canceled(progress))
                return false;
            poll.finishDrawing();
            if (plan.ready() && !plan.drawBehind(progress))
                return false;
        }
    }
    nextStep(progress, 1.f - walkShare, 1.f);
    if (progress)
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(plan.pendingSteps() + plan.copySteps(), 0x7FFFFFFF)));
    const bool drawn = plan.draw(progress) && plan.copyTo(cache.starLayer, progress);
    cache.needleCounts = plan.counts();
    return drawn && !canceled(progress);
}

} // namespace

bool IcePoll::look()
{
    left = kEvery;
    if (progress && stepsLeft > 1) {
        progress->step(stepping && !stepping->load(std::memory_order_relaxed) ? 0 : 1);
        --stepsLeft;
    }
    stopped = canceled(progress);
    return stopped;
}

void IcePoll::finishDrawing()
{
    if (progress && stepsLeft > 0)
        progress->step(stepsLeft);
    stepsLeft = stepsPerDrawing;
}

void iceDrawFeather(int d, const Rect& R, TileWriteCache<float>& layer, TileWriteCache<std::uint8_t>& owner,
                    std::uint32_t* seed, ProgressData* progress, const IceFeather& f)
{
    const float L = f.lengthBase * f.size;
    const Draw q1 = draw(seed), q2 = draw(seed);
    if (!std::isfinite(L))
        return;
    const int i0 = d == 0 ? int(-2.f * L) : 0;
    ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(std::int32_t(L + 1.f - float(i0)));
    if (!(L >= float(i0)))
        return;
    IceFeather child = f;
    child.curve = q1.s() * f.spread;
    const float w = (q2.u() * 0.2f + 1.f) * f.angle;
    const float b1x = f.dx - w * f.dy, b1y = f.dy + w * f.dx;
    const float b2x = f.dx + w * f.dy, b2y = f.dy - w * f.dx;
    const float blen = std::sqrt(b1x * b1x + b1y * b1y);
    const std::uint8_t level = std::uint8_t(d + 1);
    for (int i = i0; float(i) <= L; ++i) {
        const float j = draw(seed).s() * 0.2f;
        const float offset = float(double(i) * double(i)) * f.curve / L;
        const float X = f.px + float(i) * f.dx + offset;
        const float Y = f.py - float(i) * f.dy + offset;
        // An invisible feather (opacity 0) changes no element: only its
        // draws, which later steps continue from, are taken.
        if (f.opacity > 0.f && iceUsablePoint(X, Y)) {
            const int ix = int(X), iy = int(Y);
            if (R.containsPoint(ix, iy) && *owner.at(ix, iy) <= level) {
                const Rect block = Rect(ix - 2, iy - 2, ix + 4, iy + 4).intersected(R);
                for (int qy = block.top; qy < block.bottom; ++qy)
                    for (int qx = block.left; qx < block.right; ++qx) {
                        std::uint8_t* o = owner.at(qx, qy);
                        if (*o != 0 && *o <= d)
                            continue;
                        const float ex = float(qx) - X, ey = float(qy) - Y;
                        const float e = ex * ex + ey * ey;
                        const float k = f.opacity / (4.f * e + 1.f);
                        float* value = layer.at(qx, qy);
                        *value = (1.f - k) * *value + k;
                        if (*o == 0)
                            *o = level;
                    }
            }
        }
        const Draw q4 = draw(seed);
        if (d == 0) {
            // Only the trunk's points start branches, so only they need the
            // taper (a power per point).
            const float t = std::pow(1.f - float(i) / L, 0.62f);
            IceFeather branch = child;
            branch.px = X;
            branch.py = Y;
            branch.lengthBase = t * (1.f + j) * L;
            if (f.branch > q4.u()) {
                branch.dx = b1x / blen;
                branch.dy = b1y / blen;
                iceDrawFeather(d + 1, R, layer, owner, seed, nullptr, branch);
            }
            if (q4.u() > 1.f - f.branch) {
                branch.dx = b2x / blen;
                branch.dy = b2y / blen;
                iceDrawFeather(d + 1, R, layer, owner, seed, nullptr, branch);
            }
        }
        if (progress) {
            if (progress->isCanceled())
                return;
            progress->step();
        }
    }
}

void iceDrawNeedle(int d, int W, int H, TileWriteCache<float>& layer, std::uint32_t* seed, float x, float y, float u,
                   float v, float len, float k, float c, IcePoll* poll)
{
    const Rect R(0, 0, W, H);
    auto splat = [&](int px, int py, float weight) {
        if (!R.containsPoint(px, py))
            return;
        float* old = layer.at(px, py);
        const float target = k * *old + 1.f - k;
        *old = target * weight + (1.f - weight) * *old;
    };
    iceWalkNeedle(d, seed, x, y, u, v, len, c, poll, splat);
}

void blurChannelAnyType(const DataChannel& src, DataChannel& dst, const Rect& rect, ProgressData* progress,
                        float sigmaX, float sigmaY)
{
    ProgressStage stage(progress);
    const Rect clip(0, 0, dst.width(), dst.height());
    const BlurSigma sigma{sigmaX, sigmaY};
    switch (src.type()) {
    case ElemF32:
        blurChannelInRect<float>(src, dst, sigma, rect, clip, progress, true);
        break;
    case ElemU16:
        blurChannelInRect<std::uint16_t>(src, dst, sigma, rect, clip, progress, true);
        break;
    case ElemU8:
        blurChannelInRect<std::uint8_t>(src, dst, sigma, rect, clip, progress, true);
        break;
    default:
        break;
    }
}

IceOutcome renderIce(MaskEffectParams& params, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                     IceCache& cache, ProgressData* progress, unsigned threads)
{
    static const MaskEffectSpec spec{"", "", "", kIceRows, IceFieldCount, nullptr, 0, 0, nullptr, 0, true};
    MaskEffectShell::clamp(spec, params);
    const IceOutcome outcome =
        renderIce(iceValues(params), params.revision, source, mask, result, cache, progress, threads);
    // The framework rolls back every job whose cancel flag is set when the
    // render returns, wherever it stopped (the shading of cached layers
    // included): such a run must not count as the last one. No clamped
    // record holds a negative Amount.
    if (outcome == IceOutcome::Cancelled || canceled(progress))
        params.values[IceAmount] = -1;
    return outcome;
}

IceOutcome renderIce(const IceValues& v, std::uint32_t revision, const PixelPlane& source, const DataChannel& mask,
                     PixelPlane& result, IceCache& cache, ProgressData* progress, unsigned threads)
{
    const int W = source.width(), H = source.height();
    const Rect R(0, 0, W, H);
    const Rect B = mask.nonZeroBounds(R.intersected(mask.rect()));
    if (B.isEmpty()) {
        result = source;
        return IceOutcome::SourceCopied;
    }
    const Rect E = Rect(B.left - 75, B.top - 75, B.right + 75, B.bottom + 75).intersected(R);
    ProgressStage stage(progress);
    std::uint32_t seed = 101;

    const RenderCacheKey iceKey = renderCacheKey({v.amount, v.kIce, v.smoothing}, revision, W, H);
    const RenderCacheKey firKey = renderCacheKey({v.bending, v.angle, v.branch, v.kFir, v.size, v.firDensity}, revision, W, H);
    const RenderCacheKey starKey = renderCacheKey({v.starDensity, v.starSize, v.kStar, v.fork}, revision, W, H);
    const bool ice = !cache.iceKey.matches(iceKey);
    const bool fir = !cache.firKey.matches(firKey);
    const bool star = !cache.starKey.matches(starKey);
    const float T = 255.f + (ice ? 186.f : 0.f) + (fir ? 300.f : 0.f) + (star ? 200.f : 0.f);

    if (ice && !rebuilt(cache.iceKey, iceKey, cache.iceBuilds,
                        [&] { return buildIceLayers(v, mask, R, E, cache, &seed, progress, T, threads); }))
        return IceOutcome::Cancelled;
    if (fir && !rebuilt(cache.firKey, firKey, cache.firBuilds,
                        [&] { return buildFeathers(v, R, B, cache, &seed, progress, T, threads); }))
        return IceOutcome::Cancelled;
    if (star && !rebuilt(cache.starKey, starKey, cache.starBuilds,
                         [&] { return buildNeedles(v, mask, R, cache, &seed, progress, T, threads); }))
        return IceOutcome::Cancelled;

    RenderCacheKey slopeKey = iceKey;
    slopeKey.values += firKey.values;
    slopeKey.values += starKey.values;
    if (!cache.slopeKey.matches(slopeKey)) {
        const bool built = rebuilt(cache.slopeKey, slopeKey, cache.slopeBuilds, [&] {
            cache.height = DataChannel(W, H, ElemF32);
            // The screen pass writes a whole new layer: steps of its own.
            if (!stepOn(progress, 5.f, T))
                return false;
            if (progress)
                progress->setStepCount(std::int32_t(std::min<std::int64_t>(iceScreenSteps(R), 0x7FFFFFFF)));
            iceScreenPass(cache.iceLayer, cache.firLayer, cache.starLayer, cache.height, R, threads, progress);
            cache.gradientX = DataChannel(W, H, ElemF32);
            cache.gradientY = DataChannel(W, H, ElemF32);
            return stepOn(progress, 50.f, T) &&
                   GradientMegatiles(&cache.height, &cache.gradientX, &cache.gradientY, 0.85f).run(R, progress);
        });
        if (!built)
            return IceOutcome::Cancelled;
    } else {
        nextStep(progress, 55.f, T);
    }
    if (!stepOn(progress, 200.f, T))
        return IceOutcome::Cancelled;
    result = source;
    IceShadeInputs in{};
    for (int c = 0; c < 3; ++c)
        in.source[c] = source.channel(std::uint32_t(ChannelRed + c));
    for (int c = 0; c < 3; ++c)
        in.result[c] = result.channelRW(std::uint32_t(ChannelRed + c));
    in.result[3] = result.hasChannel(ChannelAlpha) ? result.channelRW(ChannelAlpha) : nullptr;
    in.height = &cache.height;
    in.gradientX = &cache.gradientX;
    in.gradientY = &cache.gradientY;
    in.coverage = &cache.coverage;
    in.iceLayer = &cache.iceLayer;
    in.firLayer = &cache.firLayer;
    in.starLayer = &cache.starLayer;
    in.tintNoise = &cache.tintNoise;
    for (int c = 0; c < 3; ++c)
        if (!in.source[c] || !in.result[c])
            return IceOutcome::Rendered; // nothing to shade: a copy of the source
    switch (source.channelType(0)) {
    case ElemU8:
        iceShadePass<std::uint8_t>(in, v, R, progress, threads);
        break;
    case ElemU16:
        iceShadePass<std::uint16_t>(in, v, R, progress, threads);
        break;
    case ElemF32:
        iceShadePass<float>(in, v, R, progress, threads);
        break;
    default:
        break;
    }
    if (canceled(progress)) {
        // A shading pass stopped part way leaves no half-shaded picture.
        result = source;
        return IceOutcome::Cancelled;
    }
    return IceOutcome::Rendered;
}

} // namespace Zelto::Document::Filters
