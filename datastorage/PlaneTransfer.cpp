#include "datastorage/PlaneTransfer.h"

#include "datastorage/ElementConvert.h"
#include "datastorage/PlaneTransferDetail.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Zelto {
namespace DataStorage {

using namespace TransferDetail;

namespace {

Rect boundsOf(const RectSet& set) {
  Rect b;
  bool first = true;
  for (const Rect& r : set.rects) {
    if (r.isEmpty()) continue;
    b = first ? r : b.united(r);
    first = false;
  }
  return b;
}

bool isWholeRect(const Rect& r, QSize size) { return r == Rect(0, 0, size.width(), size.height()); }

// Copies r of the source channel to its corner moved by offset in the
// destination plane's channel id. Plane sources are held by reference by
// the callers, so a copy within one plane reads the old channel while
// channelRW gives the destination its own.
void copyInto(PixelPlane& dst, uint32_t id, const DataChannel& src, const Rect& r, QPoint at) {
  if (r.isEmpty()) return;
  if (DataChannel* d = dst.channelRW(id)) {
    if (d == &src) {
      const DataChannel snapshot(src);  // shares the tiles
      d->copyRect(snapshot, r, at);
    } else {
      d->copyRect(src, r, at);
    }
  }
}

}  // namespace

const RectSet* ChannelRegions::regionFor(uint32_t id) const {
  if (id >= ChannelGray && id <= ChannelIndex) return &regions[Color];
  if (id >= ChannelAlpha && id <= ChannelExtra) return &regions[Alpha + (id - ChannelAlpha)];
  return nullptr;
}

void pixelElement(const void* pixel, const PixelFormat& format, uint32_t id, int32_t type, void* out) {
  std::memset(out, 0, elementSize(type));
  if (!pixel || !format.hasChannel(id)) return;
  const uint8_t* at = static_cast<const uint8_t*>(pixel) + format.offsetOf(id);
  const int32_t fromType = format.typeOf(id);
  if (fromType == type)
    std::memcpy(out, at, elementSize(type));
  else if (!convertMemory(out, at, type, fromType, 1))
    std::memset(out, 0, elementSize(type));
}

bool tryCopyWholePlane(PixelPlane& dst, const PixelPlane& src, uint32_t mask, const Rect& srcRect, QPoint pos) {
  if (&dst == &src) return false;
  if (!isWholeRect(srcRect, src.size()) || dst.size() != src.size() || pos != QPoint(0, 0)) return false;
  const int32_t type = src.commonType();
  if (type == 0 || type != dst.commonType()) return false;
  if (src.profile() != dst.profile() || bool(src.palette()) != bool(dst.palette())) return false;
  if (src.channelMask(kAllChannelsMask) != mask || dst.channelMask(kAllChannelsMask) != mask) return false;
  dst = src;
  return true;
}

bool tryCopyWholePlane(PixelPlane& dst, DataPyramidLevel& src, uint32_t mask, const Rect& srcRect, QPoint pos) {
  if (!isWholeRect(srcRect, src.size()) || dst.size() != src.size() || pos != QPoint(0, 0)) return false;
  const int32_t type = src.channelType(0);
  if (type == 0 || type != dst.commonType()) return false;
  if (src.profile() != dst.profile() || bool(src.palette()) != bool(dst.palette())) return false;
  if (src.channelMask(kPyramidChannelsMask) != mask || dst.channelMask(kAllChannelsMask) != mask) return false;
  dst = src;
  return true;
}

namespace {

// The clipped target of a one-rectangle copy and its source rectangle. The
// target is clipped in 64 bits first: r and p may span the whole 32-bit range.
bool copyTarget(const PixelPlane& dst, const Rect& r, QPoint p, uint32_t mask, Rect& target, Rect& source) {
  if (r.isEmpty() || mask == 0) return false;
  const Rect d = dst.rect();
  const int64_t l = std::max<int64_t>(p.x(), d.left), t = std::max<int64_t>(p.y(), d.top);
  const int64_t rt = std::min<int64_t>(int64_t(p.x()) + r.right - r.left, d.right);
  const int64_t b = std::min<int64_t>(int64_t(p.y()) + r.bottom - r.top, d.bottom);
  if (rt <= l || b <= t) return false;
  target = Rect(int(l), int(t), int(rt), int(b));
  // The source lies inside r, so its corners fit in 32 bits.
  const int64_t dx = int64_t(r.left) - p.x(), dy = int64_t(r.top) - p.y();
  source = Rect(int(l + dx), int(t + dy), int(rt + dx), int(b + dy));
  return true;
}

}  // namespace

void copyPlane(PixelPlane& dst, const PixelPlane& src, uint32_t mask, const Rect& r, QPoint p) {
  if (tryCopyWholePlane(dst, src, mask, r, p)) return;
  Rect target, source;
  if (!copyTarget(dst, r, p, mask, target, source)) return;
  for (auto c = firstChannelId(mask & kAllChannelsMask); c; ++c) {
    if (!dst.hasChannel(*c)) continue;
    if (const DataChannel::ptr_t from = src.channelRef(*c))
      copyInto(dst, *c, *from, source, QPoint(target.left, target.top));
  }
}

void copyPlane(PixelPlane& dst, DataPyramidLevel& src, uint32_t mask, const Rect& r, QPoint p) {
  if (tryCopyWholePlane(dst, src, mask, r, p)) return;
  Rect target, source;
  if (!copyTarget(dst, r, p, mask, target, source)) return;
  for (auto c = firstChannelId(mask & kPyramidChannelsMask); c; ++c) {
    if (!dst.hasChannel(*c) || !src.hasChannel(*c)) continue;
    if (const DataChannel::ptr_t from = src.channelRef(source, *c))
      copyInto(dst, *c, *from, source, QPoint(target.left, target.top));
  }
}

void copyPlaneSourceRects(PixelPlane& dst, const PixelPlane& src, uint32_t mask, const RectSet& rects,
                          QPoint offset) {
  if (rects.count() == 1 && offset == QPoint(0, 0) &&
      tryCopyWholePlane(dst, src, mask, rects.rects.front(), offset))
    return;
  if (boundsOf(rects).translated(offset.x(), offset.y()).intersected(dst.rect()).isEmpty() || mask == 0) return;
  for (auto c = firstChannelId(mask & kAllChannelsMask); c; ++c) {
    const DataChannel::ptr_t from = src.channelRef(*c);
    if (!from || !dst.hasChannel(*c)) continue;
    for (const Rect& q : rects.rects) {
      const Rect target = q.translated(offset.x(), offset.y()).intersected(dst.rect());
      if (!target.isEmpty())
        copyInto(dst, *c, *from, target.translated(-offset.x(), -offset.y()), QPoint(target.left, target.top));
    }
  }
}

namespace {

void copyTargetRectsOfId(PixelPlane& dst, const RectSet& rects, const DataChannel& from, uint32_t id,
                         QPoint offset) {
  for (const Rect& q : rects.rects) {
    const Rect source = q.translated(-offset.x(), -offset.y()).intersected(from.rect());
    if (!source.isEmpty())
      copyInto(dst, id, from, source, QPoint(source.left + offset.x(), source.top + offset.y()));
  }
}

}  // namespace

void copyPlaneTargetRects(PixelPlane& dst, const RectSet& rects, const PixelPlane& src, uint32_t mask,
                          QPoint offset) {
  if (rects.count() == 1 && offset == QPoint(0, 0) &&
      tryCopyWholePlane(dst, src, mask, rects.rects.front(), offset))
    return;
  if (boundsOf(rects).translated(-offset.x(), -offset.y()).intersected(src.rect()).isEmpty() || mask == 0) return;
  for (auto c = firstChannelId(mask & kAllChannelsMask); c; ++c) {
    const DataChannel::ptr_t from = src.channelRef(*c);
    if (from && dst.hasChannel(*c)) copyTargetRectsOfId(dst, rects, *from, *c, offset);
  }
}

void copyPlaneRegion(PixelPlane& dst, const ChannelRegions& regions, const PixelPlane& src, QPoint offset) {
  for (auto c = firstChannelId(regions.mask & kAllChannelsMask); c; ++c) {
    const RectSet* rects = regions.regionFor(*c);
    if (!rects) continue;
    const DataChannel::ptr_t from = src.channelRef(*c);
    if (!from || !dst.hasChannel(*c)) continue;
    if (boundsOf(*rects).translated(-offset.x(), -offset.y()).intersected(src.rect()).isEmpty()) continue;
    copyTargetRectsOfId(dst, *rects, *from, *c, offset);
  }
}

void copyChannelIntoPlane(PixelPlane& dst, const RectSet& rects, const DataChannel& src, uint32_t id,
                          QPoint offset) {
  if (!dst.hasChannel(id)) return;
  copyTargetRectsOfId(dst, rects, src, id, offset);
}

void copyPlaneChannel(DataChannel& dst, const RectSet& rects, const PixelPlane& src, uint32_t id, QPoint offset) {
  const DataChannel::ptr_t from = src.channelRef(id);
  if (!from) return;
  if (boundsOf(rects).translated(-offset.x(), -offset.y()).intersected(src.rect()).isEmpty()) return;
  for (const Rect& q : rects.rects) {
    const Rect source = q.translated(-offset.x(), -offset.y()).intersected(src.rect());
    if (!source.isEmpty()) dst.copyRect(*from, source, QPoint(source.left + offset.x(), source.top + offset.y()));
  }
}

namespace {

template <class Area>
void fillChannels(PixelPlane& plane, const void* pixel, const PixelFormat& format, const Area& area) {
  for (int i = 0; i < format.count; ++i) {
    const uint32_t id = format.pairs[i].id;
    if (id == ChannelNone || !plane.hasChannel(id)) continue;
    DataChannel* ch = plane.channelRW(id);
    if (!ch) continue;
    uint8_t value[MaxElemBytes];
    pixelElement(pixel, format, id, ch->type(), value);
    area(id, *ch, value);
  }
}

}  // namespace

void fillPlaneRect(PixelPlane& plane, const Rect& rect, const void* pixel, const PixelFormat& format) {
  fillChannels(plane, pixel, format, [&](uint32_t, DataChannel& ch, const uint8_t* v) { ch.fillRect(rect, v); });
}

void fillPlaneRegion(PixelPlane& plane, const RectSet& rects, const void* pixel, const PixelFormat& format) {
  if (plane.width() <= 0 || plane.height() <= 0) return;
  fillChannels(plane, pixel, format, [&](uint32_t, DataChannel& ch, const uint8_t* v) {
    for (const Rect& r : rects.rects) {
      const Rect k = r.intersected(plane.rect());
      if (!k.isEmpty()) ch.fillRect(k, v);
    }
  });
}

void fillPlaneRegionEx(PixelPlane& plane, const ChannelRegions& regions, const void* pixel,
                       const PixelFormat& format) {
  fillChannels(plane, pixel, format, [&](uint32_t id, DataChannel& ch, const uint8_t* v) {
    if (const RectSet* rects = regions.regionFor(id))
      for (const Rect& r : rects->rects) ch.fillRect(r, v);
  });
}

// ---------------------------------------------------------------------------
// Interleaved memory

namespace TransferDetail {

void fillComponent(uint8_t* out, const void* element, int32_t type, int width, int height, uint32_t pixelSize,
                   size_t stride) {
  fillRectStrided(out, element, elementSize(type), width, height, pixelSize, stride);
}

void opaqueElement(int32_t type, void* out) {
  const uint8_t full = 255;
  std::memset(out, 0, elementSize(type));
  convertMemory(out, &full, type, -1, 1);
}

void readTilePart(const DataChannel& channel, int tileNum, const Rect& part, uint8_t* out, int32_t type,
                  uint32_t pixelSize, size_t stride) {
  const int32_t from = channel.type();
  if (channel.isTileUniform(tileNum)) {
    uint8_t raw[MaxElemBytes];
    uint8_t value[MaxElemBytes];
    channel.tileValue(tileNum, raw);
    std::memset(value, 0, sizeof(value));
    if (from == type)
      std::memcpy(value, raw, elementSize(type));
    else
      convertMemory(value, raw, type, from, 1);
    fillComponent(out, value, type, part.width(), part.height(), pixelSize, stride);
    return;
  }
  DataChannel::TileReadOnly tile(&channel, tileNum);
  if (!tile.isValid()) return;
  const uint32_t es = channel.elemSize();
  const uint8_t* in = tile.ptr<uint8_t>() + (size_t(part.top & 63) * 64 + size_t(part.left & 63)) * es;
  convertMemoryStrided(out, in, type, from, part.width(), part.height(), int32_t(pixelSize), int32_t(es),
                       int32_t(stride), int32_t(64 * es));
}

void readComponent(const DataChannel* channel, int tileNum, const Rect& part, const Interleaved& io,
                   const PixelFormat& format, int pairIndex) {
  const ChannelPair pair = format.pairs[pairIndex];
  uint8_t* out = io.at(part.left, part.top) + format.offsets[pairIndex];
  if (channel) {
    readTilePart(*channel, tileNum, part, out, pair.type, io.pixelSize, io.stride);
  } else if (pair.id == ChannelAlpha) {
    // A plane or level without alpha reads as opaque.
    uint8_t opaque[8];
    opaqueElement(pair.type, opaque);
    fillComponent(out, opaque, pair.type, part.width(), part.height(), io.pixelSize, io.stride);
  }
}

std::vector<int> dataPairs(const PixelFormat& format) {
  std::vector<int> out;
  for (int i = 0; i < format.count; ++i) {
    const uint32_t id = format.pairs[i].id;
    if (id != ChannelNone && format.hasChannel(id) && format.index[id] == i) out.push_back(i);
  }
  return out;
}

bool prepare(const Rect& rect, QSize size, const void* buffer, uint32_t stride, uint32_t pixelSize,
             Interleaved& io) {
  io.clipped = rect.isEmpty() ? rect : rect.intersected(Rect(0, 0, size.width(), size.height()));
  if (io.clipped.isEmpty() || !buffer || pixelSize == 0) return false;
  io.pixelSize = pixelSize;
  io.stride = stride ? stride : size_t(int64_t(rect.right) - rect.left) * pixelSize;
  io.base = static_cast<uint8_t*>(const_cast<void*>(buffer));
  io.rectLeft = rect.left;
  io.rectTop = rect.top;
  return true;
}

}  // namespace TransferDetail

namespace {

// Runs fn(io, format, tileNum, part) for every tile part of the clipped
// rectangle, tile rows spread over the worker pool; each worker holds its
// own copy of the format and of the rectangle data.
template <class Fn>
void forTilePartsOnPool(const Interleaved& io, const PixelFormat& format, uint32_t tilesX, const Fn& fn) {
  JobsPool::parallelFor(
      uint32_t(tileRow0(io.clipped)), uint32_t(tileRow1(io.clipped)),
      [&fn, format, io, tilesX](uint32_t ty0, uint32_t ty1) {
        forTileParts(io.clipped, tilesX, ty0, ty1,
                     [&](int tileNum, const Rect& part) { fn(io, format, tileNum, part); });
      },
      1, 0);
}

}  // namespace

template <>
void tGetData<PixelPlane>(const PixelPlane& plane, const Rect& rect, void* buffer, uint32_t stride,
                          const PixelFormat& format) {
  Interleaved io;
  if (!prepare(rect, plane.size(), buffer, stride, format.pixelSize, io)) return;
  const std::vector<int> pairs = dataPairs(format);
  std::vector<DataChannel::ptr_t> channels;
  for (int i : pairs) channels.push_back(plane.channelRef(format.pairs[i].id));
  forTilePartsOnPool(io, format, plane.tilesX(),
                     [&](const Interleaved& at, const PixelFormat& fmt, int tileNum, const Rect& part) {
                       for (size_t k = 0; k < pairs.size(); ++k)
                         readComponent(channels[k].get(), tileNum, part, at, fmt, pairs[k]);
                     });
}

template <>
void tSetData<PixelPlane>(PixelPlane& plane, const Rect& rect, const void* buffer, uint32_t stride,
                          const PixelFormat& format) {
  Interleaved io;
  if (!prepare(rect, plane.size(), buffer, stride, format.pixelSize, io)) return;
  std::vector<int> pairs;
  std::vector<DataChannel*> channels;
  // Made private once, on the calling thread, before the workers write.
  for (int i : dataPairs(format))
    if (DataChannel* ch = plane.channelRW(format.pairs[i].id)) {
      pairs.push_back(i);
      channels.push_back(ch);
    }
  if (pairs.empty()) return;
  forTilePartsOnPool(io, format, plane.tilesX(),
                     [&](const Interleaved& at, const PixelFormat& fmt, int tileNum, const Rect& part) {
                       for (size_t k = 0; k < pairs.size(); ++k) {
                         DataChannel& ch = *channels[k];
                         const uint32_t es = ch.elemSize();
                         DataChannel::TileReadWrite tile(&ch, tileNum, 1);
                         if (!tile.isValid()) continue;
                         uint8_t* dst =
                             tile.ptr<uint8_t>() + (size_t(part.top & 63) * 64 + size_t(part.left & 63)) * es;
                         const uint8_t* src = at.at(part.left, part.top) + fmt.offsets[pairs[k]];
                         convertMemoryStrided(dst, src, ch.type(), fmt.pairs[pairs[k]].type, part.width(),
                                              part.height(), int32_t(es), int32_t(at.pixelSize), int32_t(64 * es),
                                              int32_t(at.stride));
                       }
                     });
}

}  // namespace DataStorage
}  // namespace Zelto
