#pragma once
// The ice's picture: three cached float layers of the image size (the ice
// relief with its two noise companions, the feathers and the needles),
// each rebuilt only when its own values, the strokes or the image size
// change; then the screened height, its slope and the lit shading.

#include "filters/frame/MaskEffectShell.h"
#include "filters/ice/IcePasses.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <atomic>
#include <cmath>
#include <cstdint>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// The fields of the ice record, in table order.
enum IceField
{
    IceAmount,
    IceKIce,
    IceStarSize,
    IceKStar,
    IceFork,
    IceStarDensity,
    IceFirDensity,
    IceKFir,
    IceBending,
    IceBranch,
    IceSize,
    IceGlare,
    IceParallel,
    IceIceColor,
    IceStarColor,
    IceFirColor,
    IceFieldCount
};

extern const MaskEffectRow kIceRows[IceFieldCount];

// The record's values with the fixed ones that have no row.
IceValues iceValues(const MaskEffectParams& p);

// What a needle layer took: the trees drawn, the points they walked, the
// points kept for splatting (a point whose elements all lie outside the
// picture is dropped; one across two bands counts twice) and the splats
// made inside the picture.
struct IceNeedleCounts
{
    std::uint64_t needles = 0, points = 0, keptPoints = 0, splats = 0;
};

struct IceCache
{
    RenderCacheKey iceKey, firKey, starKey;
    DataStorage::DataChannel iceLayer, tintNoise, coverage, firLayer, starLayer;
    // The screened height and its slope depend on the three layers alone:
    // kept too, so that a change of light, glare or colour only shades.
    RenderCacheKey slopeKey;
    DataStorage::DataChannel height, gradientX, gradientY;
    // How often each layer was built (for the tests).
    int iceBuilds = 0, firBuilds = 0, starBuilds = 0, slopeBuilds = 0;
    // What the last build of the needle layer took.
    IceNeedleCounts needleCounts;

    // Frees the layers; the next render builds them all.
    void clear();
};

enum class IceOutcome
{
    SourceCopied, // empty mask: the result is the source
    Rendered,
    Cancelled, // the result is the source; the interrupted layer is invalid
};

// Clamps the record in place, then writes the result plane. A run that is
// cancelled, or returns with the cancel flag set, marks the record (Amount
// -1) so that it no longer equals the values it was asked for. The detail
// pass, the feathers and the needles run on up to `threads` threads of the
// pool (0: all), with the same result.
IceOutcome renderIce(MaskEffectParams& params, const DataStorage::PixelPlane& source,
                     const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result, IceCache& cache,
                     DataStorage::ProgressData* progress, unsigned threads = 0);
IceOutcome renderIce(const IceValues& v, std::uint32_t revision, const DataStorage::PixelPlane& source,
                     const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result, IceCache& cache,
                     DataStorage::ProgressData* progress, unsigned threads = 0);

// Blurs rect of a channel of any element type into dst (which may be src)
// inside its own progress stage; other element types are left alone.
void blurChannelAnyType(const DataStorage::DataChannel& src, DataStorage::DataChannel& dst,
                        const DataStorage::Rect& rect, DataStorage::ProgressData* progress, float sigmaX,
                        float sigmaY);

// One feather, and at depth 0 its branches, stamped into layer; owner keeps
// the level (1 trunk, 2 branch) of the first feather at each element.
struct IceFeather
{
    float spread, curve, px, py, dx, dy, lengthBase, angle, branch, opacity, size;
};
void iceDrawFeather(int depth, const DataStorage::Rect& r, TileWriteCache<float>& layer,
                    TileWriteCache<std::uint8_t>& owner, std::uint32_t* seed, DataStorage::ProgressData* progress,
                    const IceFeather& f);

// Looks at the cancel flag once every kEvery points of a drawing, so that a
// long needle tree (a million points and more at the largest values) still
// stops quickly; once stopped, the drawing returns at once.
// A drawing counts stepsPerDrawing progress steps: one at each look but
// the last, the rest when it ends. While `stepping` is given and false, the
// looks only say the drawing is alive.
struct IcePoll
{
    static constexpr int kEvery = 1 << 15;
    DataStorage::ProgressData* progress = nullptr;
    const std::atomic<bool>* stepping = nullptr;
    int stepsPerDrawing = 1;
    int left = kEvery;
    int stepsLeft = 1;
    bool stopped = false;
    bool due() { return --left <= 0 && look(); }
    void finishDrawing();

private:
    bool look();
};

// One needle of bilinear splats that forks at random, up to depth 5.
void iceDrawNeedle(int depth, int width, int height, TileWriteCache<float>& layer, std::uint32_t* seed, float x,
                   float y, float u, float v, float length, float transparency, float forkChance,
                   IcePoll* poll = nullptr);

// Whether a point may become integer element coordinates.
inline bool iceUsablePoint(float x, float y)
{
    // Beyond this the conversion to int (or X - 1) is undefined.
    constexpr float limit = 2147483520.f; // the largest float below 2^31
    return std::isfinite(x) && std::isfinite(y) && x > -limit && x < limit && y > -limit && y < limit;
}

} // namespace Zelto::Document::Filters
