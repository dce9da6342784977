#include "filters/water/WaterPipeline.h"

#include "filters/water/WaterBottom.h"
#include "filters/water/WaterHoleFill.h"
#include "filters/water/WaterOutput.h"
#include "filters/water/WaterProjection.h"
#include "filters/water/WaterReflection.h"
#include "filters/water/WaterStages.h"
#include "filters/water/WaterUnpremultiply.h"

#include "datastorage/ElementType.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/region/RegionOps.h"

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr std::uint32_t kAlphaId = 13;
constexpr std::uint32_t kAlphaBit = 1u << kAlphaId;
constexpr std::uint32_t kRed = 2, kGreen = 3, kBlue = 4;
constexpr int kRippleOctaves = 3;
constexpr std::uint32_t kWaveSeed = 101;
constexpr int kSmallestSide = 3; // the projection divides by the height less 2

bool canceled(const ProgressData* progress) { return progress && progress->isCanceled(); }

enum class Shading
{
    Done,
    Cancelled,
    NoShading, // a preview of samples the shading does not read stops here
};

} // namespace

void clampWaterParamsForRender(WaterParams& p) { p.clamp(); }

int waterPreviewScale(int width, int height)
{
    const std::int64_t area = std::int64_t(std::max(width, 0)) * std::int64_t(std::max(height, 0));
    const int s = int(std::sqrt(float(area) / 1000000.0f) + 0.5f);
    return std::max(s, 1);
}

int waterHorizonRow(float angleDegrees, int imageHeight)
{
    const double h1 = double(imageHeight) - 1.0;
    const double a = double(angleDegrees) * M_PI / 180.0;
    const double row = h1 - 0.5 * h1 * std::cos(a) / std::sin(a);
    // A tilt of 0 puts the horizon at minus infinity; keep the cast defined.
    if (!(row > -1.0))
        return -1;
    return int(std::min(row, double(imageHeight)));
}

struct WaterPipeline::Run
{
    Run(WaterParams& p, const PixelPlane& s, PixelPlane& r, ProgressData* pr)
        : params(p), source(s), result(r), progress(pr)
    {
    }

    WaterParams& params;
    const PixelPlane& source;
    PixelPlane& result;
    ProgressData* progress;
    std::uint32_t colourMask = 0;
    std::int32_t type = 0;
    int scale = 1;
    bool fullJob = false;
    bool waveStale = true;
    std::uint32_t maxThreads = 0;
    StagePlan plan;
    QStringList* started = nullptr;

    void stage(const char* name)
    {
        started->append(QLatin1String(name));
        if (progress)
            progress->nextStep(plan.fraction(QLatin1String(name)));
    }
    bool canceled() const { return Filters::canceled(progress); }
};

namespace {

// Calls pass with a value of the element type (8-bit, 16-bit or float);
// false for any other type.
template <class Pass>
bool forSampleType(std::int32_t type, Pass pass)
{
    if (type == ElemU8)
        pass(std::uint8_t());
    else if (type == ElemU16)
        pass(std::uint16_t());
    else if (type == ElemF32)
        pass(float());
    else
        return false;
    return true;
}

// The working channels of one canvas, new for every render: the tiles a
// render frees go to the tile memory's pool, whose pages stay faulted in
// for the next render, and nothing is held between renders.
struct WaterWorkingSet
{
    explicit WaterWorkingSet(QSize workingSize); // the mask all water

    QSize size;
    DataChannel mask, known, planeX, planeZ, distance, normalX, normalY, normalZ, weight;
    PixelPlane colour; // float red, green and blue
};

WaterWorkingSet::WaterWorkingSet(QSize workingSize)
    : size(workingSize)
    , mask(size, ElemU8)
    , known(size, ElemU8)
    , planeX(size, ElemF32)
    , planeZ(size, ElemF32)
    , distance(size, ElemF32)
    , normalX(size, ElemF32)
    , normalY(size, ElemF32)
    , normalZ(size, ElemF32)
    , weight(size, ElemF32)
    , colour(kRGBMask, ElemF32, size)
{
    mask.fillRectMax(mask.rect());
}

// Projection, waves, distance, normals, shading, normalisation and hole
// fill on one canvas; known ends up 1 where the colour plane holds water.
template <class Stage, class Waves>
Shading shadeSurface(Stage& run, WaterWorkingSet& set, const PixelPlane& source, Waves computeWaves)
{
    const QSize size = set.size;
    const Rect rect(0, 0, size.width(), size.height());
    DataChannel &mask = set.mask, &known = set.known, &planeX = set.planeX, &planeZ = set.planeZ,
                &distance = set.distance;
    PixelPlane& colour = set.colour;
    run.stage("Stage1");
    waterRunTiles(rect, run.progress, run.maxThreads,
                     [&] { return WaterProjectionPass(mask, planeX, planeZ, known, distance, run.params); });
    if (run.canceled())
        return Shading::Cancelled;
    const DataChannel* waves = computeWaves();
    if (!waves)
        return Shading::Cancelled;
    run.stage("Stage2");
    if (!waterSurfaceDistance(known, distance, mask, planeX, planeZ, rect, run.progress, run.maxThreads))
        return Shading::Cancelled;

    DataChannel &normalX = set.normalX, &normalY = set.normalY, &normalZ = set.normalZ;
    run.stage("MakeBottom");
    waterRunTiles(rect, run.progress, run.maxThreads,
                     [&] { return WaterBottomPass(normalX, normalY, normalZ, planeX, planeZ, *waves, mask); });
    if (run.canceled())
        return Shading::Cancelled;

    DataChannel& weight = set.weight;
    run.stage("Stage3");
    const bool shaded = forSampleType(run.type, [&](auto sample) {
        const auto sourceTiles = std::make_shared<const WaterSourceTiles>(source);
        waterRunShading(rect, run.progress, run.maxThreads, [&] {
            return WaterReflectionPass<decltype(sample)>(mask, planeX, planeZ, *waves, normalX, normalY, normalZ,
                                                         distance, source, weight, colour, run.params,
                                                         sourceTiles);
        });
    });
    if (!shaded && !run.fullJob)
        return Shading::NoShading;
    if (run.canceled())
        return Shading::Cancelled;

    DataChannel& red = *colour.channelRW(kRed);
    DataChannel& green = *colour.channelRW(kGreen);
    DataChannel& blue = *colour.channelRW(kBlue);
    run.stage("Stage4");
    waterRunTiles(rect, run.progress, run.maxThreads,
                     [&] { return WaterUnpremultiplyPass(known, red, green, blue, weight); });
    if (run.canceled())
        return Shading::Cancelled;
    run.stage("Stage5");
    if (!waterFillHoles(mask, known, red, green, blue, rect, run.progress, run.maxThreads))
        return Shading::Cancelled;
    return Shading::Done;
}

} // namespace

WaterRenderOutcome WaterPipeline::render(WaterParams& params, const PixelPlane& source, PixelPlane& result,
                                         std::uint32_t jobMode, ProgressData* progress)
{
    clampWaterParamsForRender(params);
    m_lastStages.clear();
    const int w = source.width(), h = source.height();
    const bool fullJob = isFullJob(jobMode);
    const int scale = waterPreviewScale(w, h);
    const QSize work = fullJob || scale < 2 ? QSize(w, h) : QSize((w + scale - 1) / scale, (h + scale - 1) / scale);
    m_lastWorkingSize = work;
    if (work.width() < kSmallestSide || work.height() < kSmallestSide) {
        copyPlane(result, source, source.channelMask(kAllChannelsMask), source.rect(), QPoint(0, 0));
        return WaterRenderOutcome::SourceCopied;
    }
    if (source.channelMask(kRGBMask) != kRGBMask || result.channelMask(kRGBMask) != kRGBMask) {
        // The passes read and write red, green and blue: grey or CMYK
        // pictures get no water.
        copyPlane(result, source, source.channelMask(kAllChannelsMask), source.rect(), QPoint(0, 0));
        return WaterRenderOutcome::Unsupported;
    }

    ProgressStage progressStage(progress);
    Run run(params, source, result, progress);
    run.started = &m_lastStages;
    run.colourMask = source.channelMask(kAllChannelsMask);
    if (run.colourMask & kAlphaBit) {
        // The water is opaque: the source's alpha above the horizon, full
        // from the horizon row down.
        copyPlane(result, source, kAlphaBit, source.rect(), QPoint(0, 0));
        run.colourMask &= ~kAlphaBit;
        const int top = std::max(waterHorizonRow(params.horizonAngle, h), 0);
        if (DataChannel* alpha = result.channelRW(kAlphaId))
            alpha->fillRectMax(Rect(0, top, result.width(), result.height()));
    }
    run.type = source.commonType();
    run.scale = fullJob ? 1 : scale;
    run.fullJob = fullJob;
    run.waveStale = fullJob || !m_waves.isCurrent(params, work);
    run.maxThreads = m_maxThreads;

    run.plan.set(QStringLiteral("Stage1"), 0.1);
    if (run.waveStale)
        run.plan.set(QStringLiteral("Stage11"), 0.3);
    for (const char* name : {"Stage2", "MakeBottom", "Stage3", "Stage4", "Stage5", "Stage6"})
        run.plan.set(QLatin1String(name), 0.1);
    if (run.scale >= 2) {
        run.plan.set(QStringLiteral("rescale_dc"), 0.1);
        run.plan.set(QStringLiteral("rescale_pp"), 0.3);
    }

    WaterRenderOutcome outcome = fullJob ? full(run) : preview(run);
    if (canceled(progress)) {
        // The next job must render again even with the same values.
        params.b = -1;
        return WaterRenderOutcome::Cancelled;
    }
    return outcome;
}

bool WaterPipeline::computeWaves(Run& run, const DataChannel& mask, QSize size)
{
    DataChannel::ptr_t field = makeRef<DataChannel>(size, ElemF32);
    run.stage("Stage11");
    // Every worker draws the same wave set from the same seed.
    waterRunTiles(Rect(0, 0, size.width(), size.height()), run.progress, run.maxThreads, [&] {
        std::uint32_t seed = kWaveSeed;
        return WaterWavePass(mask, *field, run.params, kRippleOctaves, &seed);
    });
    ++m_waveBuilds;
    if (run.canceled())
        return false;
    m_waves.store(field, run.params);
    // A full-size field is never a preview's: the next preview makes its own.
    if (run.fullJob)
        m_waves.markStale();
    return true;
}

namespace {

// Copies the source's colours over the result and writes the water where
// the mask is exactly 1.
void composite(const PixelPlane& source, PixelPlane& result, std::uint32_t colourMask, std::int32_t type,
               const DataChannel& finalMask, const PixelPlane& finalColour, ProgressData* progress,
               std::uint32_t maxThreads)
{
    copyPlane(result, source, colourMask, source.rect(), QPoint(0, 0));
    forSampleType(type, [&](auto sample) {
        waterRunTiles(result.rect(), progress, maxThreads,
                         [&] { return WaterOutputPass<decltype(sample)>(finalMask, finalColour, result); });
    });
}

} // namespace

WaterRenderOutcome WaterPipeline::preview(Run& run)
{
    const QSize size = m_lastWorkingSize;
    WaterWorkingSet set(size);
    DataChannel& known = set.known;
    PixelPlane& colour = set.colour;
    // The picture at the working size, colours weighted by alpha so that
    // transparent pixels do not bleed.
    PixelPlane reduced;
    if (run.scale >= 2) {
        reduced = PixelPlane(run.source.pixelFormat(), size);
        RegionOps::resamplePlaneBlockAverage(reduced, reduced.rect(), run.source, run.source.rect(), true, nullptr);
    }
    const PixelPlane& workingSource = run.scale >= 2 ? reduced : run.source;
    const bool stale = run.waveStale;
    DataChannel& mask = set.mask;
    const Shading shading = shadeSurface(run, set, workingSource, [&]() -> const DataChannel* {
        if (stale && !computeWaves(run, mask, size))
            return nullptr;
        return m_waves.field().get();
    });
    if (shading == Shading::NoShading)
        return WaterRenderOutcome::Unsupported;
    if (shading == Shading::Cancelled)
        return WaterRenderOutcome::Cancelled;

    if (run.scale < 2) {
        run.stage("Stage6");
        composite(run.source, run.result, run.colourMask, run.type, known, colour, run.progress, run.maxThreads);
        return WaterRenderOutcome::Rendered;
    }
    const QSize fullSize = run.source.size();
    DataChannel finalMask(fullSize, ElemU8);
    run.stage("rescale_dc");
    RegionOps::resampleNearest(finalMask, known, finalMask.rect(), known.rect(), run.progress);
    if (run.canceled())
        return WaterRenderOutcome::Cancelled;
    run.stage("rescale_pp");
    // Known-state as alpha: unknown colours do not spread into the water.
    colour.setChannel(kAlphaId, ElemF32);
    colour.channelRW(kAlphaId)->copyRect(known, known.rect(), QPoint(0, 0));
    PixelPlane finalColour(kRGBMask | kAlphaBit, ElemF32, fullSize);
    RegionOps::resamplePlaneBilinear(finalColour, finalColour.rect(), colour, colour.rect(), true, run.progress);
    if (run.canceled())
        return WaterRenderOutcome::Cancelled;
    run.stage("Stage6");
    composite(run.source, run.result, run.colourMask, run.type, finalMask, finalColour, run.progress,
              run.maxThreads);
    return WaterRenderOutcome::Rendered;
}

WaterRenderOutcome WaterPipeline::full(Run& run)
{
    const QSize size = m_lastWorkingSize;
    WaterWorkingSet set(size);
    const DataChannel& mask = set.mask;
    const DataChannel& finalMask = set.known;
    const PixelPlane& finalColour = set.colour;
    const Shading shading = shadeSurface(run, set, run.source, [&]() -> const DataChannel* {
        if (!computeWaves(run, mask, size))
            return nullptr;
        return m_waves.field().get();
    });
    if (shading == Shading::Cancelled)
        return WaterRenderOutcome::Cancelled;
    run.stage("Stage6");
    composite(run.source, run.result, run.colourMask, run.type, finalMask, finalColour, run.progress,
              run.maxThreads);
    const bool shaded = run.type == ElemU8 || run.type == ElemU16 || run.type == ElemF32;
    return shaded ? WaterRenderOutcome::Rendered : WaterRenderOutcome::Unsupported;
}

} // namespace Zelto::Document::Filters
