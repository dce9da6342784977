#pragma once
// Pixel-library data as Qt images and cursors: planes and channels at full
// size or as thumbnails, image rescaling by fixed-point sampling, and mouse
// cursors from the images compiled into the resources.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <QColor>
#include <QCursor>
#include <QImage>

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

// The plane as an image whose longer side is at most size (a plane with one
// channel shows as grey levels). False, out untouched, when the conversion
// fails.
bool planeThumbnail(QImage& out, const PixelPlane& plane, int size);
// The channel as a ramp from black to colour, longer side at most size.
bool channelThumbnail(QImage& out, const DataChannel& channel, const QColor& colour, int size);
// Full-size conversion into RGB32, or ARGB32 when the plane has alpha;
// through the colour engine when the plane's model or profile asks for it.
// An empty plane gives a null image.
bool planeToImage(QImage& out, const PixelPlane& plane);
// Full-size RGB32 image of a channel, its values mapped onto the 256-entry
// ramp from c0 to c1 (float values outside 0..1 are clamped to the ramp).
void channelToImage(QImage& out, const DataChannel& channel, const QColor& c0, const QColor& c1);
// The image scaled so that its longer side is exactly size.
QImage scaleImageToFit(const QImage& image, int size);
// The image resampled to w x h by averaging four samples per pixel.
QImage scaleImageSampled(const QImage& image, int w, int h);
// Cursor from ":/cursors/<name>" or ":/cursors/Resources/<name>"; hot spot
// (-1, -1) is the image's centre. A missing image is logged and gives the
// arrow cursor.
QCursor loadResourceCursor(const char* name, int hotX, int hotY);

// Thumbnail size for a w x h source and longest side n.
QSize thumbnailSize(int w, int h, int n);

// The plane that an image describes: Grayscale8/16 give a gray plane,
// RGB32, ARGB32 and RGBA64 an RGB plane (with alpha when the format has it),
// of 8 or 16 bits; other formats are read as ARGB32. Null for a null image.
PixelPlane::ptr_t imageToPlane(const QImage& image);

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
