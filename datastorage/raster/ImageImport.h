#pragma once
// Qt images into pixel planes: either the plane is replaced by one in the
// image's own 8-bit layout (gray, or blue-green-red-alpha), or the image is
// converted into the plane's own layout and colour profile.

#include <QImage>

#include "datastorage/PixelPlane.h"

namespace Zelto {
namespace DataStorage {

// convertIntoPlane false: the plane becomes a new plane of the image's
// layout and size, without palette or profile; addAlpha adds an opaque alpha
// channel to a gray plane. convertIntoPlane true: the plane keeps channels,
// element types, palette and profile, takes the image's size and receives
// the image converted into its layout and profile. The caller's image is
// never modified. Always returns true.
bool imageToPlane(PixelPlane& plane, const QImage& image, bool convertIntoPlane, bool addAlpha);

} // namespace DataStorage
} // namespace Zelto
