#pragma once
// The water's render: below the horizon every row becomes a row of a water
// plane seen in perspective, with waves and ripples laid on it, shaded from
// the picture above, its holes filled and composited over the source.
// Previews work at about one megapixel and keep the wave field between
// renders; a full job works at the image's size.

#include "filters/water/WaterParams.h"
#include "filters/water/WaterWaves.h"

#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"

#include <QSize>
#include <QStringList>

#include <cstdint>

namespace Zelto::Document::Filters {

// The render's own limits: the angle into 0..90, each integer into its
// range (a value below the range takes its lower end). Colours stay.
void clampWaterParamsForRender(WaterParams& p);

// The reduction of a preview: the rounded square root of the image's
// megapixels, at least 1. The area is taken in 64 bits.
int waterPreviewScale(int width, int height);

// The image row of the horizon for a camera tilt, held to -1 .. the image
// height (a tilt of 0 looks straight down: no horizon in the picture).
int waterHorizonRow(float angleDegrees, int imageHeight);

enum class WaterRenderOutcome
{
    Rendered,
    SourceCopied, // a canvas under 3 x 3: the result is the source
    Unsupported,  // no red, green and blue of 8-bit, 16-bit or float: no water
    Cancelled,    // the result is not finished; the record's B is -1
};

class WaterPipeline
{
public:
    // Job modes of the framework: 2 and 3 are full jobs, any other a preview.
    static bool isFullJob(std::uint32_t jobMode) { return jobMode == 2 || jobMode == 3; }

    // Clamps params in place and writes result (the source's size, filled
    // by the caller) from source.
    WaterRenderOutcome render(WaterParams& params, const DataStorage::PixelPlane& source,
                              DataStorage::PixelPlane& result, std::uint32_t jobMode,
                              DataStorage::ProgressData* progress);
    WaterRenderOutcome renderFull(WaterParams& params, const DataStorage::PixelPlane& source,
                                  DataStorage::PixelPlane& result, DataStorage::ProgressData* progress)
    {
        return render(params, source, result, 2, progress);
    }
    WaterRenderOutcome renderPreview(WaterParams& params, const DataStorage::PixelPlane& source,
                                     DataStorage::PixelPlane& result, DataStorage::ProgressData* progress)
    {
        return render(params, source, result, 0, progress);
    }

    // What the last render planned, in order, and on which canvas.
    const QStringList& lastStages() const { return m_lastStages; }
    QSize lastWorkingSize() const { return m_lastWorkingSize; }
    // How often a wave field was computed (the tests count cache misses).
    int waveBuilds() const { return m_waveBuilds; }
    // The most threads the passes that run on the pool may use at once;
    // 0 (the default) means as many as the pool has. The pixels do not
    // depend on it.
    void setMaxThreads(std::uint32_t n) { m_maxThreads = n; }
    const WaterWaveCache& waveCache() const { return m_waves; }

private:
    struct Run;
    WaterRenderOutcome preview(Run& run);
    WaterRenderOutcome full(Run& run);
    bool computeWaves(Run& run, const DataStorage::DataChannel& mask, QSize size);

    WaterWaveCache m_waves;
    QStringList m_lastStages;
    QSize m_lastWorkingSize;
    int m_waveBuilds = 0;
    std::uint32_t m_maxThreads = 0;
};

} // namespace Zelto::Document::Filters
