#pragma once
// Writing painted 32-bit tiles into layer planes and clearing transparency,
// 64 x 64 block by block: blocks that already hold those pixels are left
// alone, so their tiles stay shared with older versions of the plane.

#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

namespace Zelto {
namespace Document {

// Zeroes the plane's transparency (id 13) over rect.
void clearTransparency(DataStorage::PixelPlane& plane, const DataStorage::Rect& rect);

// How painted pixels (8-bit blue, green, red, alpha, no profile) reach a
// plane: through a colour conversion into its model and profile, or
// without one when the plane is in that layout or no conversion can be
// built (the channels both share are then copied).
struct ScratchConversion
{
    explicit ScratchConversion(const DataStorage::PixelPlane& plane);
    DataStorage::PixelFormat format; // of the plane, channel ids 1 to 16
    DataStorage::RowConverterRef converter;
};

// Writes painted bytes (pixel (0, 0) at rect's corner) into the plane over
// rect.
void writeScratchTile(DataStorage::PixelPlane& plane, const DataStorage::Rect& rect, const unsigned char* bits,
                      int bytesPerLine, const ScratchConversion& conversion);

} // namespace Document
} // namespace Zelto
