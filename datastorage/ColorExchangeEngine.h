#pragma once
// Seam to the colour-management engine, which sits in a higher layer. The
// storage core holds colour profiles through their counted base and asks the
// engine, through hooks it registers at start-up, for what it cannot know
// itself: a profile's data colour space, the default profile of a colour
// model and the row converter between two (format, profile) pairs. Without
// registered hooks there are no profiles and no conversions: colours then
// fall back to copying the channels both sides share.

#include "datastorage/PixelFormat.h"
#include "datastorage/RefCounted.h"

#include <cstdint>

namespace Zelto {
namespace DataStorage {

// A colour profile (the engine's profile class derives from RefCountedMT).
using ProfileRef = RefPtr<RefCountedMT>;

// Converts count interleaved pixels from the source to the destination layout.
class RowConverter : public RefCountedMT {
public:
  virtual void convert(const void* source, void* destination, int32_t count) const = 0;
};
using RowConverterRef = RefPtr<RowConverter>;

struct ColorEngineHooks {
  // ICC data colour space ('GRAY', 'RGB ', 'CMYK', 'Lab ' as four-character
  // codes) of a profile.
  uint32_t (*profileColorSpace)(const RefCountedMT* profile) = nullptr;
  // Default profile of a colour model (1 Gray .. 5 Indexed); empty otherwise.
  ProfileRef (*defaultProfile)(int model) = nullptr;
  // Converter between two sides whose profiles both exist (intent, proofing
  // intent and flags of all bits set ask for the engine's defaults); empty
  // when the engine cannot express a format or build the transform.
  RowConverterRef (*buildConversion)(const PixelFormat& sourceFormat, const ProfileRef& sourceProfile,
                                     const PixelFormat& destinationFormat,
                                     const ProfileRef& destinationProfile, uint32_t intent,
                                     uint32_t proofIntent, uint32_t flags) = nullptr;
};

// Registered once by the layer that owns the engine, before colours convert.
void setColorEngineHooks(const ColorEngineHooks& hooks);
ColorEngineHooks colorEngineHooks();

// Data colour space of a profile, 0 without a profile or an engine.
uint32_t profileColorSpace(const ProfileRef& profile);
// Default profile of a colour model, empty without an engine.
ProfileRef defaultProfileOfModel(int model);

// ICC four-character colour-space codes.
constexpr uint32_t kColorSpaceGray = 0x47524159u;  // 'GRAY'
constexpr uint32_t kColorSpaceRGB = 0x52474220u;   // 'RGB '
constexpr uint32_t kColorSpaceCMYK = 0x434D594Bu;  // 'CMYK'
constexpr uint32_t kColorSpaceLab = 0x4C616220u;   // 'Lab '

}  // namespace DataStorage
}  // namespace Zelto
