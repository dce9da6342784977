#pragma once
// The fire's picture: flames raised from random points of the painted mask,
// shaped, softened and bent by smooth noise at a working resolution of at
// most 500 samples, merged by their maximum into a heat field that is
// scaled to the image and kept between renders; the colouring then lays a
// flame colour of that heat over the source. A change of Transparency or
// Color only colours again.

#include "filters/fire/FireParams.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <cstddef>
#include <cstdint>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// The values that shaped a field, and the image size it was built for: a
// field of another size must never be coloured onto an image.
struct FireFieldKey
{
    std::int32_t Flames = -1, Wide = 0, Height = 0, BlurX = 0, ShiftX = 0, revision = 0;
    std::int32_t width = 0, height = 0;

    static FireFieldKey of(const FireParams& p, std::int32_t width, std::int32_t height)
    {
        return {p.Flames, p.Wide, p.Height, p.BlurX, p.ShiftX, p.revision, width, height};
    }
    bool operator==(const FireFieldKey& o) const
    {
        return Flames == o.Flames && Wide == o.Wide && Height == o.Height && BlurX == o.BlurX &&
               ShiftX == o.ShiftX && revision == o.revision && width == o.width && height == o.height;
    }
};

// Owned by the effect and kept from one render to the next.
struct FireCache
{
    // Matches no record until a field is complete.
    FireFieldKey key;
    // Heat 0..1 (before limiting) at image resolution, float.
    DataStorage::DataChannel field;
    // Times the field was computed (tests and diagnostics).
    std::int64_t computations = 0;
    // The last computation's flames and the field elements their boxes
    // held, summed over the flames (diagnostics: the merge's work).
    std::int64_t flames = 0;
    std::int64_t sampledElements = 0;
    // Field elements up to which the noise is sampled once for all flames
    // (two more floats per element); larger fields sample it per flame.
    // The pixels are the same either way.
    std::size_t warpTableLimit = std::size_t(1) << 24;
};

enum class FireOutcome
{
    Composed,     // the result holds the flames over the source
    SourceCopied, // nothing to burn: the result is the source
    Cancelled,    // the result and the cache were not touched
};

// Sizes of one field computation for a W x H image.
struct FireGeometry
{
    float s = 1.f;      // image samples per working sample
    int w = 0, h = 0;   // working size
    float s2 = 1.f;     // image samples per field sample
    float k = 1.f;      // field samples per working sample
    int fw = 0, fh = 0; // field size
};
FireGeometry fireGeometry(int width, int height);

// The factor of the sideways warp noise: Distortion up to 29 scales it
// down in thirtieths, from 30 on it is whole.
float fireDistortionFactor(std::int32_t shiftX);

// Flames for n painted working samples.
std::int64_t fireFlameCount(std::int64_t painted, std::int32_t flames, float s);

// The flame colour of heat f (0..1) before the hue turn.
void fireColour(float f, float& r, float& g, float& b);
// HSL (hue 0..1) to RGB, each component limited to 0..1; the panel's
// preview uses it too.
void fireHslToRgb(float h, float s, float l, float& r, float& g, float& b);
void fireRgbToHsl(float r, float g, float b, float& h, float& s, float& l);

// Limits params in place, then writes the result (the source's size and
// channels). The mask is the unsigned 8-bit stroke mask of the source's
// size; only zero or not matters. A mask of another size or type, a source
// without red, green, blue and alpha of one of the 8-bit, 16-bit or float
// types, or a working image under 4 x 4 gives the source unchanged. Progress:
// one step per flame, the cancel flag read before each. Threads caps the
// workers that shape and merge the flames and colour the result (0: all);
// the pixels do not depend on it.
FireOutcome renderFire(FireParams& params, const DataStorage::PixelPlane& source,
                       const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result, FireCache& cache,
                       DataStorage::ProgressData* progress, unsigned threads = 0);

} // namespace Zelto::Document::Filters
