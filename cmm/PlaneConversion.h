#pragma once
// Colour conversion of tiled planes: picks the row converter for two planes,
// gathers channel elements of each tile into interleaved scratch rows,
// converts them and scatters the result into the destination's channels.
// Channels outside the colour model are copied unchanged in colour.

// The storage core's headers come first: Rect.h names its rectangle template
// through a relative Detail namespace, which ours would hide.
#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/Rect.h"

#include "cmm/Processing.h"

#include <QPoint>

namespace Zelto {
namespace DataStorage {

class PixelPlane;
class DataPyramid;
class DataPyramidLevel;

// Null when both planes share colour model and profile, or when the engine
// cannot build the transform. A side without profile uses its model's default.
CMM::cProcessing::ptr_t makePlaneConversion(const PixelPlane& source, const PixelPlane& destination);
CMM::cProcessing::ptr_t makePlaneConversion(DataPyramidLevel& source, const PixelPlane& destination);

void convertPlane(PixelPlane& destination, const PixelPlane& source, const Rect& sourceRect, QPoint position);
void convertLevel(PixelPlane& destination, DataPyramid& pyramid, const Rect& sourceRect, QPoint position);
void convertPlaneRegion(PixelPlane& destination, const PixelPlane& source, const RectSet& rects, QPoint offset);

void convertPlaneColors(PixelPlane& destination, const PixelPlane& source, const CMM::cProcessing& converter,
                        const Rect& sourceRect, QPoint position);
void convertPlaneColors(PixelPlane& destination, DataPyramidLevel& source, const CMM::cProcessing& converter,
                        const Rect& sourceRect, QPoint position);

// Reads the rectangle through the converter into pixels of its output
// format; writes pixels of its input format through it into the plane.
// Pixel (x, y) lives at buffer + (y - r.top) * stride + (x - r.left) * size
// (stride 0: the rectangle's width times the pixel size); the bytes of pixels
// outside the plane are left untouched.
void getDataConverted(const PixelPlane& plane, const Rect& r, void* buffer, uint32_t stride,
                      const CMM::cProcessing& converter);
void setDataConverted(PixelPlane& plane, const Rect& r, const void* buffer, uint32_t stride,
                      const CMM::cProcessing& converter);

// Per-thread scratch buffers of at least size bytes (cleared when zero is set).
uint8_t* scratchIn(size_t size, bool zero);
uint8_t* scratchOut(size_t size, bool zero);

// Building blocks: one accessor per pair of the format whose id is not 0.
void openWriteAccessors(DataChannel::TileReadWrite* accessors, PixelPlane& plane, const PixelFormat& format,
                        int tileNum, uint32_t fullUniformCheck);
void gatherPixels(uint8_t* buffer, const DataChannel::TileReadOnly* accessors, const PixelFormat& format,
                  int offset, int n);
void scatterPixels(DataChannel::TileReadWrite* accessors, const uint8_t* buffer, const PixelFormat& format,
                   int offset, int n);

}  // namespace DataStorage
}  // namespace Zelto
