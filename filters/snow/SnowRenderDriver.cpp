#include "filters/snow/SnowRenderDriver.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "filters/render/RenderSupport.h"
#include "filters/tools/ToolFilter.h"

#include <cstdint>

namespace Zelto::Document::Filters {

namespace {

bool maskIsEmpty(const DataChannel& mask)
{
    if (mask.width() <= 0 || mask.height() <= 0)
        return true;
    std::uint64_t value = 0; // wide enough for any element type
    return mask.isUniform(&value) && value == 0;
}

} // namespace

void SnowRenderDriver::invalidate()
{
    cachedMaskRevision = -1;
    cachedLayerSettings = SnowSettings::allZero();
}

void SnowRenderDriver::release()
{
    snowLayer = PixelPlane();
    cachedMask = DataChannel();
}

void SnowRenderDriver::render(SnowParamsRecord& lastRun, const PixelPlane& source, const DataChannel& mask,
                              PixelPlane& result, ProgressData* progress)
{
    clampSnowSettings(lastRun.settings);
    ProgressStage stage(progress);
    if (snowSettingsNeutral(lastRun.settings)) {
        DataStorage::copyPlane(result, source, result.channelMask(), source.rect(), QPoint(0, 0));
        return;
    }
    const QSize size = source.size();
    const bool maskEmpty = maskIsEmpty(mask);
    // A copy of another size (the document was resized) is stale whatever
    // its revision.
    const bool refreshMask =
        !maskEmpty && (cachedMaskRevision != lastRun.strokesRevision || cachedMask.size() != size);
    const bool runCore = !(snowSettingsEquivalent(lastRun.settings, cachedLayerSettings) &&
                           snowLayer.width() > 0 && snowLayer.height() > 0 && snowLayer.size() == size);
    const double maskWeight = refreshMask ? 0.001 : 0.0;
    const double coreWeight = runCore ? 0.995 : 0.0;
    const double blendWeight = maskEmpty ? 0.0 : 0.004;
    double total = maskWeight + coreWeight + blendWeight;
    if (total == 0.0)
        total = 1.0;
    auto next = [&](double weight) {
        if (progress)
            progress->nextStep(weight / total);
    };

    if (refreshMask) {
        if (cachedMask.size() != size)
            cachedMask = DataChannel(size, DataStorage::ElemU8);
        next(maskWeight);
        if (progress)
            progress->setStepCount(1);
        cachedMask.copyRect(mask, Rect(0, 0, mask.width(), mask.height()), QPoint(0, 0));
        if (progress)
            progress->step();
        if (canceled(progress)) {
            cachedMaskRevision = -1;
            lastRun.strokesRevision = 0;
            return;
        }
        cachedMaskRevision = lastRun.strokesRevision;
    }

    if (runCore) {
        const SnowSettings copy = lastRun.settings;
        if (snowLayer.size() != size)
            snowLayer = PixelPlane(source.pixelFormat(DataStorage::kAllChannelsMask), size, source.profile());
        next(coreWeight);
        const bool made = generateSnowLayer(copy, layerCache, source, snowLayer, progress, threads);
        if (!made || canceled(progress)) {
            cachedLayerSettings = SnowSettings::allZero();
            lastRun.settings.cold_color_opacity = -1;
            return;
        }
        cachedLayerSettings = copy;
    }

    if (maskEmpty) {
        result = snowLayer;
        return;
    }
    next(blendWeight);
    // The blend leaves the alpha of an opaque picture alone: start from the
    // source (sharing its tiles), whatever the result held before.
    result = source;
    ToolFilter::BlendLayerMasked(Rect(0, 0, size.width(), size.height()), cachedMask, snowLayer, source, result,
                                 progress, 1.0f);
}

} // namespace Zelto::Document::Filters
