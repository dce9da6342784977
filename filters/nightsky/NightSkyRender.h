#pragma once
// The night sky's picture: nebula puffs in the nebula zones, warped by a
// smooth random displacement and faded toward the bottom, then stars with
// rays, trails and meteors anywhere in the zones, each kind from its own
// seeded random sequence, drawn into a float layer that is composed over
// the image. Two caches spare work: the finished layer with the record and
// image size it was made for, and the nebula with its own key.

#include "filters/frame/MaskEffectShell.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// The fields of the night-sky record, in table order. Colours hold
// 0xAARRGGBB; alpha 0 means "use the base colour".
enum NightSkyField
{
    NsBaseColor,
    NsUseStars,
    NsUseNebulas,
    NsUseShoots,
    NsUseMeteors,
    NsDimming,
    NsStarColor,
    NsStarColorDev,
    NsStarSize,
    NsStarDensity,
    NsStarUseRays,
    NsStarRayRadius,
    NsStarRndSeed,
    NsNebulaColor,
    NsNebulaColorDev,
    NsNebulaSpread,
    NsNebulaAmount,
    NsNebulaDeform,
    NsNebulaBright,
    NsNebulaRndSeed,
    NsShootColor,
    NsShootColorDev,
    NsShootSize,
    NsShootElongate,
    NsShootDensity,
    NsShootAngle,
    NsShootRndSeed,
    NsMeteorColor,
    NsMeteorColorDev,
    NsMeteorSize,
    NsMeteorElongate,
    NsMeteorDensity,
    NsMeteorAngle,
    NsMeteorRndSeed,
    NightSkyFieldCount
};

extern const MaskEffectRow kNightSkyRows[NightSkyFieldCount];

// The record's table without panel (for clamping and the preset files).
const MaskEffectSpec& nightSkyRowsSpec();

// Whether two records give different skies: the fields of a switched-off
// kind, and the ray size while rays are off, never count; the stroke
// revision does.
bool nightSkyParamsDiffer(const MaskEffectParams& a, const MaskEffectParams& b);

// Zone values of the zone channel.
constexpr std::uint8_t kNightSkyStarZone = 1;
constexpr std::uint8_t kNightSkyNebulaZone = 2;

// The float sky layer the primitives draw into, and the rectangle that
// holds everything drawn so far.
struct NightSkyLayer
{
    int W = 0, H = 0;
    float* red = nullptr;
    float* green = nullptr;
    float* blue = nullptr;
    float* alpha = nullptr;
    DataStorage::Rect* rect = nullptr;
};

// A soft disc: coverage (1 - d²/r²) x hardness, limited to 1.
void nightSkyDrawDisc(NightSkyLayer& layer, const float colour[3], float x, float y, float radius, float hardness);
// A chain of discs from (x0, y0) to (x1, y1) narrowing to 0.7 of the width;
// profile 1 swells and fades like a trail, any other fades from the start.
void nightSkyDrawStroke(int profile, NightSkyLayer& layer, const float colour[3], float x0, float y0, float x1,
                        float y1, float width, float intensity);
// Four-point cubic interpolation in a 13 x 13 grid.
float nightSkySampleWarpGrid(const float* grid, float u, float v);

// Leaves new elements uninitialised, so that a large plane can be zeroed
// (and its memory first touched) on the pool instead of by resize().
template <class T>
struct UninitialisedAllocator : std::allocator<T>
{
    template <class U>
    struct rebind
    {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

template <class T>
using NightSkyPlane = std::vector<T, UninitialisedAllocator<T>>;

struct NightSkyCache
{
    // The finished layer. Valid only after a render ran to its end, for the
    // record and the image size it was made with.
    MaskEffectParams params;
    std::int32_t width = -1;
    std::int32_t height = -1;
    bool valid = false;
    DataStorage::Rect layerRect;
    DataStorage::PixelPlane layerPlane;
    // The layer in 16 bits, on its way to layerPlane.
    DataStorage::PixelPlane staging;

    // Work planes, W x H, kept between renders; a render that grows them
    // sets the new elements to 0.
    NightSkyPlane<float> red, green, blue, alpha, scratch;
    NightSkyPlane<std::uint8_t> zones;

    // The nebula as it stood before the fading, over nebulaRect; its key is
    // the nebula fields, the base colour, the revision and the image size.
    std::int32_t nebulaBaseColor = 0;
    std::int32_t nebulaColor = 0;
    std::array<std::int32_t, 6> nebulaSettings{{0, 18, 24, 15, 50, 0}};
    std::int64_t nebulaRevision = -1;
    std::int32_t nebulaWidth = -1;
    std::int32_t nebulaHeight = -1;
    DataStorage::Rect nebulaRect;
    NightSkyPlane<float> nebulaPlanes[4];

    // How often the layer and the nebula were drawn anew (for the tests).
    int fullRenders = 0;
    int nebulaBuilds = 0;

    // Box pixels some band of rows may hold before the stored discs and
    // strokes are drawn; 1 draws each as soon as it is placed. The pixels
    // are the same either way.
    std::int64_t bandPixelLimit = std::int64_t(1) << 21;

    // The last full render's work by kind (puffs, stars, trails, meteors):
    // the objects drawn and the pixels their discs' boxes hold, which the
    // drawing visits (diagnostics).
    struct Work
    {
        std::int64_t objects[4] = {0, 0, 0, 0};
        std::int64_t boxPixels[4] = {0, 0, 0, 0};
    } work;
};

enum class NightSkyOutcome
{
    SourceCopied, // no zone, or nothing drawn: the result is the source
    Rendered,     // drawn anew
    Composed,     // the stored layer composed again
    Cancelled,    // the result holds the source; the record's Dimming is -1
};

// Clamps the record in place, then writes the result plane. threads caps
// the workers of the row-parallel passes (0: all). A render that sees the
// cancel flag, whatever it returns, sets the record's Dimming to -1.
NightSkyOutcome renderNightSky(MaskEffectParams& params, const DataStorage::PixelPlane& source,
                               const DataStorage::DataChannel& zones, DataStorage::PixelPlane& result,
                               NightSkyCache& cache, DataStorage::ProgressData* progress, unsigned threads = 0);

} // namespace Zelto::Document::Filters
