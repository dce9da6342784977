#pragma once
// The sun's render: the disc (rasterised with a soft rim and blurred),
// the colour pass that colours disc, glow and halo and gives the glow's
// coverage, the rays, and the composition of that float sun plane over the
// source. Everything reads the parameters handed in, never the panel's.

#include "filters/sun/SunParams.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// The render's own clamp, for an image of w x h: the centre into the image
// (edges included), the radius to 1..100000 and the values to their ranges.
void clampForRender(SunParams& p, int width, int height);

// The integer box around the disc, clipped to [0, w] x [0, h].
DataStorage::Rect discBox(const SunParams& p, int width, int height);

// One ray: its length from the centre, start and end, and its bounding box
// grown by the padding (inclusive bounds).
struct SunRay
{
    float len = 0.f;
    float sx = 0.f, sy = 0.f;
    float ex = 0.f, ey = 0.f;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The ray layout of clamped parameters; the generator starts at the same
// seed every time, so the same parameters give the same rays.
std::vector<SunRay> layoutSunRays(const SunParams& p);

// Disc coverage into d (float, image size) over box; false when cancelled.
bool rasterizeSunDisc(DataStorage::DataChannel& d, const DataStorage::Rect& box, const SunParams& p,
                      DataStorage::ProgressData* progress);

// Renders clamped-in-place parameters over source into result. colourProfile
// receives the colour by rounded distance from the centre. threads caps the
// worker threads of the tile passes (0: the pool's own). False when
// cancelled: result is then untouched.
bool renderSun(SunParams& p, const DataStorage::PixelPlane& source, DataStorage::PixelPlane& result,
               std::vector<float>& colourProfile, DataStorage::ProgressData* progress, unsigned threads = 0);

// The float sun plane alone (colour in red, green, blue, coverage in the
// alpha channel), before its composition; for the tests.
bool renderSunPlane(const SunParams& p, const DataStorage::PixelPlane& source, DataStorage::PixelPlane& plane,
                    std::vector<float>& colourProfile, DataStorage::ProgressData* progress, unsigned threads = 0);

} // namespace Zelto::Document::Filters
