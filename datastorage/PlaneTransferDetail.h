#pragma once
// Pieces shared by the plane and pyramid transfers into interleaved memory.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QSize>

namespace Zelto {
namespace DataStorage {
namespace TransferDetail {

// Writes one component of every pixel of a width x height block: out points
// at that component of the block's first pixel.
void fillComponent(uint8_t* out, const void* element, int32_t type, int width, int height, uint32_t pixelSize,
                   size_t stride);
// The 8-bit 255 in the given element type: alpha of a plane without alpha.
void opaqueElement(int32_t type, void* out);
// Converts the part of tile n of the channel into one component of the
// interleaved block at out (the component of the part's first pixel).
// A uniform tile is read once and filled.
void readTilePart(const DataChannel& channel, int tileNum, const Rect& part, uint8_t* out, int32_t type,
                  uint32_t pixelSize, size_t stride);
// Rows [row0, row1) of the tile grid of a rectangle that lies inside the image.
inline int tileRow0(const Rect& r) { return r.top >> 6; }
inline int tileRow1(const Rect& r) { return (r.bottom + 63) >> 6; }

// The pairs that carry data: id not 0 and the first occurrence of the id.
std::vector<int> dataPairs(const PixelFormat& format);

// Interleaved memory addressed from the requested rectangle's corner.
struct Interleaved {
  Rect clipped;   // the part inside the image
  uint8_t* base;  // pixel (rect.left, rect.top), possibly outside the image
  size_t stride;
  uint32_t pixelSize;
  int rectLeft, rectTop;
  uint8_t* at(int x, int y) const {
    return base + ptrdiff_t(y - rectTop) * ptrdiff_t(stride) + ptrdiff_t(x - rectLeft) * ptrdiff_t(pixelSize);
  }
};
// Clips rect to an image of the given size; false when nothing is left.
// A stride of 0 is the unclipped width times pixelSize.
bool prepare(const Rect& rect, QSize size, const void* buffer, uint32_t stride, uint32_t pixelSize,
             Interleaved& io);

// One component of the pixels of a tile part: from the channel, or opaque
// for a missing alpha channel, or left as it is.
void readComponent(const DataChannel* channel, int tileNum, const Rect& part, const Interleaved& io,
                   const PixelFormat& format, int pairIndex);

// Visits the tile parts of the clipped rectangle for tile rows [ty0, ty1).
template <class Fn>
void forTileParts(const Rect& c, uint32_t tilesX, uint32_t ty0, uint32_t ty1, Fn fn) {
  for (uint32_t ty = ty0; ty < ty1; ++ty)
    for (int tx = c.left >> 6; tx < (c.right + 63) >> 6; ++tx) {
      const Rect part = c.intersected(Rect(tx * 64, int(ty) * 64, tx * 64 + 64, int(ty) * 64 + 64));
      if (!part.isEmpty()) fn(int(ty * tilesX) + tx, part);
    }
}

}  // namespace TransferDetail
}  // namespace DataStorage
}  // namespace Zelto
