#pragma once
// Writing painted 32-bit tiles into layer planes and clearing transparency,
// 64 x 64 block by block: blocks that already hold those pixels are left
// alone, so their tiles stay shared with older versions of the plane.

#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

namespace Zelto {
namespace Document {

// Zeroes the plane's transparency (id 13) over rect.
void clearTransparency(DataStorage::PixelPlane& plane, const DataStorage::Rect& rect);

// Writes blue, green, red, alpha bytes (pixel (0, 0) at rect's corner) into
// the plane over rect.
void writeScratchTile(DataStorage::PixelPlane& plane, const DataStorage::Rect& rect, const unsigned char* bits,
                      int bytesPerLine);

} // namespace Document
} // namespace Zelto
