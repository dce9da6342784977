// Moving pixels between a pyramid and planes, channels or interleaved memory.
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/PlaneTransferDetail.h"

#include <cstring>

namespace Zelto {
namespace DataStorage {

using namespace TransferDetail;

namespace {

Rect rectAt(QPoint p, const Rect& r) { return Rect(p.x(), p.y(), p.x() + r.width(), p.y() + r.height()); }

// The destination of a one-rectangle copy into the source level and the
// matching source rectangle; false when nothing is to be copied.
bool placeCopy(const DataPyramidLevel& level, const Rect& r, QPoint p, Rect& d, Rect& s) {
  d = rectAt(p, r);
  if (!d.isEmpty()) d = d.intersected(level.rect());
  if (d.isEmpty()) return false;
  s = d.translated(r.left - p.x(), r.top - p.y());
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Planes made from a level

PixelPlane::PixelPlane(const DataPyramidLevel& levelConst) {
  // Reading a level builds its derived tiles; that changes its caches only.
  DataPyramidLevel& level = const_cast<DataPyramidLevel&>(levelConst);
  setGeometry(level.size());
  m_commonType = level.channelType(0);
  m_palette = level.palette();
  m_profile = level.profile();
  for (uint32_t id = 0; id < uint32_t(kPyramidSlotCount); ++id) {
    if (!level.hasChannel(id)) continue;
    m_slots[id] = level.channelRef(level.rect(), id);
    if (m_slots[id]) ++m_count;
  }
}

PixelPlane& PixelPlane::operator=(const DataPyramidLevel& level) {
  PixelPlane temp(level);
  swap(temp);
  return *this;
}

// ---------------------------------------------------------------------------
// Copies into the source level

void DataPyramid::copyChannelsFromPlane(const PixelPlane& q, uint32_t mask, const Rect& r, QPoint p) {
  if (m_levels.empty()) return;
  Level& src = source();
  Level& zero = m_levels[0];
  if (r == q.rect() && q.size() == src.size() && p == QPoint(0, 0) && q.commonType() != 0 &&
      q.commonType() == zero.channelType(0) && q.profile() == m_profile &&
      bool(q.palette()) == bool(m_palette) && q.channelMask(kAllChannelsMask) == mask &&
      zero.channelMask(kPyramidChannelsMask) == mask) {
    setSourcePlane(q, RectSet(r));
    return;
  }
  Rect d, s;
  if (mask == 0 || !placeCopy(src, r, p, d, s)) return;
  for (auto c = firstChannelId(mask & kPyramidChannelsMask); c; ++c) {
    if (!zero.hasChannel(*c)) continue;
    const DataChannel::ptr_t from = q.channelRef(*c);
    if (!from) continue;
    if (DataChannel* to = src.channelRW(d, *c)) to->copyRect(*from, s, QPoint(d.left, d.top));
  }
}

void DataPyramid::copyChannelsFrom(DataPyramid& o, uint32_t mask, const Rect& r, QPoint p) {
  if (m_levels.empty() || o.m_levels.empty() || &o == this) return;
  Level& src = source();
  Level& theirs = o.source();
  Level& zero = m_levels[0];
  const int32_t type = zero.channelType(0);
  if (r == theirs.rect() && theirs.size() == src.size() && p == QPoint(0, 0) && type != 0 &&
      type == o.m_levels[0].channelType(0) && o.m_profile == m_profile && bool(o.m_palette) == bool(m_palette) &&
      zero.channelMask(kPyramidChannelsMask) == mask && o.m_levels[0].channelMask(kPyramidChannelsMask) == mask &&
      m_sourceLevel < o.m_levels.size()) {
    takeOver(o, RectSet(r));
    return;
  }
  Rect d, s;
  if (mask == 0 || !placeCopy(src, r, p, d, s)) return;
  s = s.intersected(theirs.rect());
  if (s.isEmpty()) return;
  d = s.translated(p.x() - r.left, p.y() - r.top);
  for (auto c = firstChannelId(mask & kPyramidChannelsMask); c; ++c) {
    if (!zero.hasChannel(*c) || !o.m_levels[0].hasChannel(*c)) continue;
    const DataChannel::ptr_t from = theirs.channelRef(s, *c);
    if (!from) continue;
    if (DataChannel* to = src.channelRW(d, *c)) to->copyRect(*from, s, QPoint(d.left, d.top));
  }
}

void DataPyramid::copyChannel(const DataChannel& ch, uint32_t id, const Rect& r, QPoint p) {
  if (m_levels.empty() || id >= uint32_t(kPyramidSlotCount)) return;
  Level& src = source();
  Level& zero = m_levels[0];
  if (!zero.hasChannel(id)) return;
  const int32_t type = zero.channelType(0);
  if (ch.size() == src.size() && p == QPoint(r.left, r.top) && ch.type() == type && type != 0) {
    setSourceChannel(id, ch, RectSet(r));
    return;
  }
  Rect d, s;
  if (!placeCopy(src, r, p, d, s)) return;
  const DataChannel snapshot(ch);  // the caller's channel may be the level's own
  if (DataChannel* to = src.channelRW(d, id)) to->copyRect(snapshot, s, QPoint(d.left, d.top));
}

void DataPyramid::copyChannelRects(const RectSet& area, const DataChannel& ch, uint32_t id, QPoint offset) {
  if (m_levels.empty() || id >= uint32_t(kPyramidSlotCount)) return;
  Level& src = source();
  Level& zero = m_levels[0];
  if (!zero.hasChannel(id)) return;
  const int32_t type = zero.channelType(0);
  if (ch.size() == src.size() && offset == QPoint(0, 0) && ch.type() == type && type != 0) {
    setSourceChannel(id, ch, area);
    return;
  }
  const DataChannel snapshot(ch);
  for (const Rect& q : area.rects) {
    Rect s = q.translated(-offset.x(), -offset.y());
    if (!s.isEmpty()) s = s.intersected(snapshot.rect());
    if (s.isEmpty()) continue;
    const Rect d = s.translated(offset.x(), offset.y());
    if (DataChannel* to = src.channelRW(d, id)) to->copyRect(snapshot, s, QPoint(d.left, d.top));
  }
}

void DataPyramid::fillRects(const RectSet& area, const void* pixel, const PixelFormat& format) {
  if (m_levels.empty()) return;
  Level& src = source();
  Level& zero = m_levels[0];
  for (int i = 0; i < format.count; ++i) {
    const uint32_t id = format.pairs[i].id;
    if (id == ChannelNone || !zero.hasChannel(id)) continue;
    uint8_t value[MaxElemBytes];
    pixelElement(pixel, format, id, zero.channelType(id), value);
    for (const Rect& q : area.rects) {
      const Rect d = q.intersected(src.rect());
      if (d.isEmpty()) continue;
      if (DataChannel* to = src.channelRW(d, id)) to->fillRect(d, value);
    }
  }
}

// ---------------------------------------------------------------------------
// Reading a level

void DataPyramidLevel::getData(const Rect& r, void* destination, uint32_t stride, const PixelFormat& format) {
  Interleaved io;
  if (!prepare(r, size(), destination, stride, format.pixelSize, io)) return;
  const std::vector<int> pairs = dataPairs(format);
  forTileParts(io.clipped, m_tilesX, uint32_t(tileRow0(io.clipped)), uint32_t(tileRow1(io.clipped)),
               [&](int tileNum, const Rect& part) {
                 for (int i : pairs) {
                   const uint32_t id = format.pairs[i].id;
                   const DataChannel::ptr_t ch = hasChannel(id) ? channelRef(part, id) : nullptr;
                   readComponent(ch.get(), tileNum, part, io, format, i);
                 }
               });
}

void DataPyramidLevel::getIndexedRGBA(const Rect& r, void* destination, uint32_t stride,
                                      const DataPalette* palette) {
  Interleaved io;
  if (!palette || !hasChannel(ChannelIndex) || !prepare(r, size(), destination, stride, 4, io)) return;
  forTileParts(io.clipped, m_tilesX, uint32_t(tileRow0(io.clipped)), uint32_t(tileRow1(io.clipped)),
               [&](int tileNum, const Rect& part) {
                 const DataChannel::ptr_t ch = channelRef(part, ChannelIndex);
                 if (!ch || ch->type() != -1) return;
                 if (ch->isTileUniform(tileNum)) {
                   uint8_t index = 0;
                   ch->tileValue(tileNum, &index);
                   const uint32_t color = palette->entry(index);
                   fillComponent(io.at(part.left, part.top), &color, 4, part.width(), part.height(), 4, io.stride);
                   return;
                 }
                 DataChannel::TileReadOnly tile(ch.get(), tileNum);
                 if (!tile.isValid()) return;
                 for (int y = part.top; y < part.bottom; ++y) {
                   const uint8_t* in = tile.ptr<uint8_t>() + size_t(y & 63) * 64 + size_t(part.left & 63);
                   uint8_t* out = io.at(part.left, y);
                   for (int x = 0; x < part.width(); ++x) {
                     const uint32_t color = palette->entry(in[x]);
                     std::memcpy(out + size_t(x) * 4, &color, 4);
                   }
                 }
               });
}

int DataPyramidLevel::openTiles(DataChannel::TileReadOnly* accessors, const PixelFormat& format, const Rect& r,
                                int tileNum) {
  int count = 0;
  int next = 0;
  const Rect c = clipToLevel(r);
  for (int i = 0; i < format.count; ++i) {
    const uint32_t id = format.pairs[i].id;
    if (id == ChannelNone) {
      ++count;
      continue;
    }
    if (!c.isEmpty()) build(c, id);
    DataChannel* ch = nullptr;
    {
      LevelLock guard(*this);
      ch = id < uint32_t(kPyramidSlotCount) ? m_channels[id].get() : nullptr;
    }
    DataChannel::TileReadOnly& acc = accessors[next++];
    acc.reset(ch);
    if (ch) {
      acc.switchTo(tileNum);
      if (ch->isTileUniform(tileNum)) ++count;
    }
  }
  return count;
}

}  // namespace DataStorage
}  // namespace Zelto
