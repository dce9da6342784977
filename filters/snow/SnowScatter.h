#pragma once
// The snow's scatter brush at work: every flake of a stroke is synthesized
// (or iced), jittered inside the pen's disc, given its own size, rotation,
// tilt, colour, softness and opacity, and composited into the scatter plane;
// the stroke's end lays that plane over the layer.
//
// The GUI thread hands each stroke its own copy of the brush and its own
// starting seed, carried in the stroke's first point; the work thread reads
// only that copy, so edits on the page or a later stroke queued meanwhile
// never change a stroke that is already on its way.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QMetaType>
#include <QSize>

#include "datastorage/MatrixDynamic.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "filters/tools/PenTypes.h"
#include "filters/snow/IceCrystal.h"
#include "filters/snow/ScatterBrush.h"

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// Buffers the passes rewrite for every flake; their contents between two
// flakes mean nothing. They grow to the largest stamp and are reused.
struct ScatterWork
{
    MatrixDynamic<float> flakeImage;
    IceCrystal ice;
    std::vector<std::uint8_t> stampRed;
    std::vector<std::uint8_t> stampGreen;
    std::vector<std::uint8_t> stampBlue;
    std::vector<float> stampAlpha;
    std::vector<float> alphaCopy;
    std::vector<float> premulBuffer;
    MatrixDynamic<float> blurScratch;
    MatrixDynamic<float> reducedFlake;
    MatrixDynamic<unsigned char> reducedAlpha;
    MatrixDynamic<unsigned char> reducedShade;
};

// Rounding of the stamping: halves upwards, and halves away from zero.
int roundHalfUp(float v);
int roundHalfAway(float v);

// Draws one flake of `brush` from `work.flakeImage` (or, in ice mode, from
// `work.ice`) around (x, y) into the plane (8-bit red, green, blue and
// alpha), advancing `seed`; returns the pixels that may have changed, empty
// when the flake misses the plane.
DataStorage::Rect stampFlake(float x, float y, const ScatterBrush& brush, ScatterWork& work, std::uint32_t& seed,
                             DataStorage::PixelPlane& plane);

// What the work thread uses for one stroke.
struct ScatterStrokeJob
{
    ScatterBrush brush;
    std::uint32_t seed = 1;
};
using ScatterJobRef = std::shared_ptr<const ScatterStrokeJob>;

// Stroke quantities derived from the brush.
struct ScatterStep
{
    int size = 0;          // representative flake size S
    float thickness = 0;   // synthesis thickness k
    float arm = 0;         // synthesis arm length N
    float diameter = 0;    // largest flake diameter D
    float pen = 0;         // pen diameter P
    float halfDensity = 0; // h
};
ScatterStep scatterStep(const ScatterBrush& brush);

class SnowScatter
{
public:
    SnowScatter();
    ~SnowScatter();
    SnowScatter(const SnowScatter&) = delete;
    SnowScatter& operator=(const SnowScatter&) = delete;

    // --- GUI thread ---
    // Call for every pen event before it is queued: the first point of a
    // scatter-pen stroke gets a copy of `brush` (brought into the page's
    // ranges) and the stroke's starting seed.
    void OnNewPoint(NodeInfo& point, const ScatterBrush& brush);
    // The seed the next stroke starts from; each stroke moves it on.
    void setNextSeed(std::uint32_t seed) { m_nextSeed = seed; }
    std::uint32_t nextSeed() const { return m_nextSeed; }

    // --- Work thread (inside the pen job) ---
    // The first point of a stroke comes as both previous and current.
    // Changed tile-aligned rectangles inside the document are added to
    // `penRegion`; `active` false stops the segment between positions.
    void ScatterSegment(const NodeInfo& previous, const NodeInfo& current, QSize documentSize,
                        DataStorage::RectSet& penRegion, const std::function<bool()>& active = {});
    // The scatter plane laid in normal mode over `base` into `target` within
    // the region.
    bool BlendResult(const DataStorage::RectSet& region, const DataStorage::PixelPlane& base,
                     DataStorage::PixelPlane& target, DataStorage::ProgressData* progress);

    const DataStorage::PixelPlane& plane() const { return m_plane; }
    // The path length carried to the next event.
    float remainder() const { return m_remainder; }
    // The work thread's seed after the last flake.
    std::uint32_t seed() const { return m_seed; }
    // The copy the current stroke uses (null before the first stroke).
    const ScatterJobRef& strokeJob() const { return m_job; }
    // Called on the work thread with every flake's position before it is
    // stamped (for tracing the spacing); may be empty.
    std::function<void(float x, float y)> stampObserver;

private:
    void stampAt(float x, float y, const ScatterStep& step, const DataStorage::Rect& document,
                 DataStorage::RectSet& penRegion);

    std::uint32_t m_nextSeed = 1;

    ScatterJobRef m_job;
    std::uint32_t m_seed = 1;
    float m_remainder = 0.0f;
    ScatterWork m_work;
    DataStorage::PixelPlane m_plane;
};

} // namespace Zelto::Document::Filters

Q_DECLARE_METATYPE(Zelto::Document::Filters::ScatterJobRef)
