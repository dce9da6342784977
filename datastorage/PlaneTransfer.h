#pragma once
// Moving pixels without colour conversion: plane to plane copies over a
// rectangle, a rectangle set or per-channel regions; fills from one pixel;
// and transfers between a plane and interleaved memory of any PixelFormat.
// Element types are converted where the two sides differ.

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

#include <QPoint>

#include <cstdint>

namespace Zelto {
namespace DataStorage {

// Target area per channel group, as the scene graph's cached tiles name it:
// colour ids 1..12, alpha (13), mask (14), selection (15), extra (16).
struct ChannelRegions {
  enum Group { Color, Alpha, Mask, Selection, Extra, GroupCount };
  uint32_t mask = 0;
  RectSet regions[GroupCount];

  // The set of an id's group; null for ids outside 1..16.
  const RectSet* regionFor(uint32_t id) const;
};

// Succeeds (and assigns) when the copy is the whole plane onto an equal one.
bool tryCopyWholePlane(PixelPlane& dst, const PixelPlane& src, uint32_t mask, const Rect& srcRect, QPoint pos);
bool tryCopyWholePlane(PixelPlane& dst, DataPyramidLevel& src, uint32_t mask, const Rect& srcRect, QPoint pos);

void copyPlane(PixelPlane& dst, const PixelPlane& src, uint32_t mask, const Rect& srcRect, QPoint pos);
void copyPlane(PixelPlane& dst, DataPyramidLevel& src, uint32_t mask, const Rect& srcRect, QPoint pos);
// Each rectangle (source coordinates) is written at rectangle + offset.
void copyPlaneSourceRects(PixelPlane& dst, const PixelPlane& src, uint32_t mask, const RectSet& rects,
                          QPoint offset);
// Each rectangle (destination coordinates) is read at rectangle - offset.
void copyPlaneTargetRects(PixelPlane& dst, const RectSet& rects, const PixelPlane& src, uint32_t mask,
                          QPoint offset);
void copyPlaneRegion(PixelPlane& dst, const ChannelRegions& regions, const PixelPlane& src, QPoint offset);
void copyChannelIntoPlane(PixelPlane& dst, const RectSet& rects, const DataChannel& src, uint32_t id,
                          QPoint offset);
void copyPlaneChannel(DataChannel& dst, const RectSet& rects, const PixelPlane& src, uint32_t id, QPoint offset);

// Fills take each channel's value from one interleaved pixel (null: zeros).
void fillPlaneRect(PixelPlane& plane, const Rect& rect, const void* pixel, const PixelFormat& format);
void fillPlaneRegion(PixelPlane& plane, const RectSet& rects, const void* pixel, const PixelFormat& format);
void fillPlaneRegionEx(PixelPlane& plane, const ChannelRegions& regions, const void* pixel,
                       const PixelFormat& format);

// Interleaved transfers: pixel (x, y) lives at buffer + (y - rect.top) * stride
// + (x - rect.left) * pixelSize (stride 0: rect width * pixelSize); bytes of
// pixels outside the plane are left untouched.
template <class Image>
void tGetData(const Image& image, const Rect& rect, void* buffer, uint32_t stride, const PixelFormat& format);
template <class Image>
void tSetData(Image& image, const Rect& rect, const void* buffer, uint32_t stride, const PixelFormat& format);

template <>
void tGetData<PixelPlane>(const PixelPlane& plane, const Rect& rect, void* buffer, uint32_t stride,
                          const PixelFormat& format);
template <>
void tSetData<PixelPlane>(PixelPlane& plane, const Rect& rect, const void* buffer, uint32_t stride,
                          const PixelFormat& format);

// One element of a pixel's id, converted to the given element type (zero
// element for a null pixel or a pair the conversion refuses).
void pixelElement(const void* pixel, const PixelFormat& format, uint32_t id, int32_t type, void* out);

}  // namespace DataStorage
}  // namespace Zelto
