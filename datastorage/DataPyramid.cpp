#include "datastorage/DataPyramid.h"

#include "datastorage/region/RegionOps.h"
#include "datastorage/PixelPlane.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace DataStorage {

namespace {

// Changed and signalled on the thread that owns the pyramids (the GUI thread).
uint32_t g_pyramidStamp = 0;

Rect alignToTiles(const Rect& r) {
  return Rect(r.left & ~63, r.top & ~63, (r.right + 63) & ~63, (r.bottom + 63) & ~63);
}

Rect scaledToLevelZero(const Rect& r, int level) {
  return Rect(r.left << level, r.top << level, r.right << level, r.bottom << level);
}

// A level-0 size as the layout uses it: below 1 in either direction is one tile.
QSize layoutSize(QSize size) {
  return (size.width() < 1 || size.height() < 1) ? QSize(64, 64) : size;
}

// Pixel plane's slot channel, read under the plane's own lock.
DataChannel::ptr_t planeChannel(const PixelPlane& plane, uint32_t id) { return plane.channelRef(id); }

}  // namespace

// ---------------------------------------------------------------------------
// Level

DataPyramidLevel::DataPyramidLevel(const DataPyramidLevel& other) { *this = other; }

DataPyramidLevel& DataPyramidLevel::operator=(const DataPyramidLevel& other) {
  if (&other == this) return *this;
  m_owner = other.m_owner;
  m_width = other.m_width;
  m_height = other.m_height;
  m_tilesX = other.m_tilesX;
  m_tilesY = other.m_tilesY;
  m_index = other.m_index;
  DataChannel::ptr_t copies[kPyramidSlotCount];
  {
    LevelLock guard(other);
    m_dirty = rectsCopy(other.m_dirty);
    m_builtTiles = other.m_builtTiles;
    for (int i = 0; i < kPyramidSlotCount; ++i)
      if (other.m_channels[i]) copies[i] = makeRef<DataChannel>(*other.m_channels[i]);
  }
  LevelLock guard(*this);
  for (int i = 0; i < kPyramidSlotCount; ++i) m_channels[i].swap(copies[i]);
  return *this;
}

void DataPyramidLevel::lock() const noexcept {
  while (m_lock.exchange(1, std::memory_order_acquire) != 0) {
  }
}

void DataPyramidLevel::unlock() const noexcept { m_lock.store(0, std::memory_order_release); }

bool DataPyramidLevel::isSource() const { return m_owner && uint32_t(m_index) == m_owner->m_sourceLevel; }

uint32_t DataPyramidLevel::loadBuilt(size_t tile) const {
  return tile < m_builtTiles.size() ? __atomic_load_n(&m_builtTiles[tile], __ATOMIC_ACQUIRE) : 0u;
}

void DataPyramidLevel::storeBuilt(size_t tile, uint32_t word) {
  if (tile < m_builtTiles.size()) __atomic_store_n(&m_builtTiles[tile], word, __ATOMIC_RELEASE);
}

void DataPyramidLevel::resetBuilt(bool sourceLevel) {
  if (sourceLevel)
    m_builtTiles.clear();
  else
    m_builtTiles.assign(size_t(m_tilesX) * size_t(m_tilesY), 0u);
}

bool DataPyramidLevel::isTileBuilt(int tileNum, uint32_t id) const {
  return id < 32 && tileNum >= 0 && (loadBuilt(size_t(tileNum)) & (1u << id)) != 0;
}

Rect DataPyramidLevel::clipToLevel(const Rect& r) const {
  return r.isEmpty() ? r : r.intersected(rect());
}

void DataPyramidLevel::init(DataPyramid* owner, int index, QSize size, const PixelFormat& format, bool share) {
  LevelLock guard(*this);
  m_owner = owner;
  m_index = index;
  m_width = size.width();
  m_height = size.height();
  m_tilesX = uint32_t(m_width + 63) / 64;
  m_tilesY = uint32_t(m_height + 63) / 64;
  for (int i = 0; i < format.count; ++i) {
    const uint32_t id = format.pairs[i].id;
    if (id == ChannelNone || id >= uint32_t(kPyramidSlotCount) || (index == 0 && share)) continue;
    m_channels[id] = makeRef<DataChannel>(size, format.pairs[i].type);
  }
  m_dirty.clear();
  rectsAdd(m_dirty, rect());
  resetBuilt(uint32_t(index) == owner->m_sourceLevel);
}

bool DataPyramidLevel::hasChannel(uint32_t id) const {
  if (id >= uint32_t(kPyramidSlotCount)) return false;
  LevelLock guard(*this);
  return bool(m_channels[id]);
}

int32_t DataPyramidLevel::channelType(uint32_t id) const {
  LevelLock guard(*this);
  if (id == ChannelNone) {
    for (int i = 1; i < kPyramidSlotCount; ++i)
      if (m_channels[i]) return m_channels[i]->type();
    return 0;
  }
  return id < uint32_t(kPyramidSlotCount) && m_channels[id] ? m_channels[id]->type() : 0;
}

int DataPyramidLevel::channelCount() const {
  LevelLock guard(*this);
  int n = 0;
  for (int i = 0; i < kPyramidSlotCount; ++i) n += m_channels[i] ? 1 : 0;
  return n;
}

uint32_t DataPyramidLevel::channelMask(uint32_t mask) const {
  LevelLock guard(*this);
  uint32_t present = 0;
  for (int i = 0; i < kPyramidSlotCount; ++i)
    if (m_channels[i]) present |= 1u << i;
  return present & mask;
}

PixelFormat DataPyramidLevel::pixelFormat(uint32_t mask) const {
  LevelLock guard(*this);
  return formatOfSlots(m_channels, kPyramidSlotCount, mask);
}

DataPalette::ptr_t DataPyramidLevel::palette() const { return m_owner ? m_owner->m_palette : DataPalette::ptr_t(); }

ProfileRef DataPyramidLevel::profile() const { return m_owner ? m_owner->m_profile : ProfileRef(); }

void DataPyramidLevel::build(const Rect& r, uint32_t id) {
  if (r.isEmpty() || id >= uint32_t(kPyramidSlotCount)) return;
  const Rect aligned = alignToTiles(r);
  {
    // Readers on several threads may build at once; the dirty set is theirs
    // to share only under the level lock.
    LevelLock guard(*this);
    rectsSubtractRect(m_dirty, aligned);
  }
  if (isSource()) return;
  const Rect tiles = Rect(aligned.left >> 6, aligned.top >> 6, aligned.right >> 6, aligned.bottom >> 6)
                         .intersected(Rect(0, 0, int(m_tilesX), int(m_tilesY)));
  const uint32_t bit = 1u << id;
  for (int ty = tiles.top; ty < tiles.bottom; ++ty)
    for (int tx = tiles.left; tx < tiles.right; ++tx)
      if (!(loadBuilt(size_t(ty) * m_tilesX + size_t(tx)) & bit)) buildTile(uint32_t(tx), uint32_t(ty), id);
}

void DataPyramidLevel::buildTile(uint32_t tx, uint32_t ty, uint32_t id) {
  DataPyramid& owner = *m_owner;
  const Rect t(int(tx) * 64, int(ty) * 64, std::min(m_width, int(tx) * 64 + 64),
               std::min(m_height, int(ty) * 64 + 64));
  const bool finer = uint32_t(m_index) < owner.m_sourceLevel;
  DataPyramidLevel& n = owner.m_levels[size_t(finer ? m_index + 1 : m_index - 1)];
  Rect s = finer ? Rect(int(tx) * 32, int(ty) * 32, (t.right + 1) / 2, (t.bottom + 1) / 2)
                 : Rect(int(tx) * 128, int(ty) * 128, 2 * t.right, 2 * t.bottom);
  if (!s.isEmpty()) s = s.intersected(n.rect());
  n.build(s, id);

  // This level first, then the one it reads from (towards the source).
  LevelLock mine(*this);
  LevelLock theirs(n);
  DataChannel::ptr_t& slot = m_channels[id];
  const DataChannel::ptr_t& from = n.m_channels[id];
  if (slot && from && !s.isEmpty()) {
    if (slot->refCount() >= 2) slot = makeRef<DataChannel>(*slot);
    if (finer)
      RegionOps::resampleNearest(*slot, *from, t, s, nullptr);
    else if (owner.m_averaging == 1 && !owner.m_palette)
      RegionOps::halveChannelRect(*slot, *from, t, s, nullptr);
    else
      RegionOps::halveChannelRectPick(*slot, *from, t, s, nullptr);
  }
  // Set only once the tile is filled, so no reader takes a half-built tile.
  const size_t k = size_t(ty) * m_tilesX + tx;
  storeBuilt(k, loadBuilt(k) | (1u << id));
}

void DataPyramidLevel::invalidate(const Rect& r, uint32_t /*id*/) {
  if (r.isEmpty()) return;
  Rect aligned = alignToTiles(r);
  if (!aligned.isEmpty()) aligned = aligned.intersected(rect());
  bool grew;
  {
    LevelLock guard(*this);
    grew = rectsAdd(m_dirty, aligned);
  }
  DataPyramid& owner = *m_owner;
  if (isSource())
    rectsAdd(owner.m_changed, scaledToLevelZero(aligned, m_index).intersected(owner.m_levels[0].rect()));
  if (!grew) return;
  if (!isSource()) {
    bool anyBuilt = false;
    for (int ty = aligned.top >> 6; ty < (aligned.bottom + 63) >> 6; ++ty)
      for (int tx = aligned.left >> 6; tx < (aligned.right + 63) >> 6; ++tx) {
        const size_t k = size_t(ty) * m_tilesX + size_t(tx);
        anyBuilt = anyBuilt || loadBuilt(k) != 0;
        storeBuilt(k, 0);
      }
    if (!anyBuilt) return;
  }
  const uint32_t src = owner.m_sourceLevel;
  if (uint32_t(m_index) >= src && size_t(m_index + 1) < owner.m_levels.size())
    owner.m_levels[size_t(m_index + 1)].invalidate(
        Rect(aligned.left / 2, aligned.top / 2, (aligned.right + 1) / 2, (aligned.bottom + 1) / 2));
  if (m_index >= 1 && uint32_t(m_index) <= src)
    owner.m_levels[size_t(m_index - 1)].invalidate(
        Rect(2 * aligned.left, 2 * aligned.top, 2 * aligned.right, 2 * aligned.bottom));
}

const DataChannel* DataPyramidLevel::channel(const Rect& r, uint32_t id) {
  if (id >= uint32_t(kPyramidSlotCount)) return nullptr;
  const Rect c = clipToLevel(r);
  if (!c.isEmpty()) build(c, id);
  LevelLock guard(*this);
  return m_channels[id].get();
}

DataChannel::ptr_t DataPyramidLevel::channelRef(const Rect& r, uint32_t id) {
  if (id >= uint32_t(kPyramidSlotCount)) return DataChannel::ptr_t();
  const Rect c = clipToLevel(r);
  if (!c.isEmpty()) build(c, id);
  LevelLock guard(*this);
  return m_channels[id];
}

DataChannel* DataPyramidLevel::channelRW(const Rect& r, uint32_t id) {
  if (id >= uint32_t(kPyramidSlotCount) || !hasChannel(id)) return nullptr;
  const Rect c = clipToLevel(r);
  if (!c.isEmpty()) {
    build(c, id);
    invalidate(c, id);
  }
  LevelLock guard(*this);
  DataChannel::ptr_t& slot = m_channels[id];
  if (slot->refCount() >= 2) slot = makeRef<DataChannel>(*slot);
  return slot.get();
}

// ---------------------------------------------------------------------------
// Pyramid

DataPyramid::DataPyramid() = default;

DataPyramid::DataPyramid(const PixelPlane& plane) {
  const PixelFormat format = plane.pixelFormat(kPyramidChannelsMask);
  layout(plane.size(), format, plane.palette(), plane.profile(), true);
  Level& zero = m_levels[0];
  LevelLock mine(zero);
  for (int i = 0; i < format.count; ++i) {
    const uint32_t id = format.pairs[i].id;
    if (id != ChannelNone && id < uint32_t(kPyramidSlotCount)) zero.m_channels[id] = planeChannel(plane, id);
  }
}

DataPyramid::DataPyramid(const DataPalette::ptr_t& palette, QSize size, const ProfileRef& profile) {
  m_averaging = 0;
  layout(size, PixelFormat(1u << ChannelIndex, -1), palette, profile, false);
}

DataPyramid::DataPyramid(uint32_t mask, int32_t type, QSize size, const ProfileRef& profile) {
  layout(size, PixelFormat(mask, type), DataPalette::ptr_t(), profile, false);
}

DataPyramid::DataPyramid(const PixelFormat& format, QSize size, const ProfileRef& profile) {
  layout(size, format, DataPalette::ptr_t(), profile, false);
}

DataPyramid::DataPyramid(const DataPyramid& other)
    : QObject(),
      m_sourceLevel(other.m_sourceLevel),
      m_levels(other.m_levels),
      m_palette(other.m_palette),
      m_profile(other.m_profile),
      m_averaging(other.m_averaging) {
  repointLevels();
  markAllChanged();
}

DataPyramid::~DataPyramid() {
  m_profile.reset();
  m_palette.reset();
}

int DataPyramid::levelCountFor(QSize size) {
  const int tilesX = size.width() > 0 ? (size.width() + 63) / 64 : 0;
  const int tilesY = size.height() > 0 ? (size.height() + 63) / 64 : 0;
  const int t = std::max(tilesX, tilesY);
  if (t < 1) return 0;
  int levels = 1;
  while ((1 << (levels - 1)) < t) ++levels;  // 1 + ceil(log2 t)
  return levels;
}

uint32_t DataPyramid::drawStamp() {
  uint32_t s = g_pyramidStamp + 1;
  if (s == 0) s = 1;
  g_pyramidStamp = s;
  return s;
}

void DataPyramid::setStampCounterForTest(uint32_t value) { g_pyramidStamp = value; }

void DataPyramid::layout(QSize size, const PixelFormat& format, const DataPalette::ptr_t& palette,
                         const ProfileRef& profile, bool share) {
  bool first = true;
  int32_t firstType = 0;
  for (int i = 0; i < format.count; ++i) {
    const uint32_t id = format.pairs[i].id;
    const int32_t type = format.pairs[i].type;
    if (id == ChannelNone) continue;
    if (id < 1 || id > 16) qFatal("Unsupported ChannelId: %d\n", int(id));
    if (id == ChannelIndex && !palette) qFatal("For indexed mode, palette must be defined\n");
    if (id != ChannelIndex && palette) qFatal("Unsupported ChannelId: %d with palette\n", int(id));
    if (type >= 0) qFatal("Unsupported ChannelType: %d\n", int(type));
    if (first) {
      firstType = type;
      if (palette && type != -1) qFatal("Palette supported only 8bit channel type\n");
      first = false;
    } else if (type != firstType) {
      qFatal("Expected ChannelType: %d\n", int(firstType));
    }
  }
  m_palette = palette;
  m_profile = profile;
  const QSize s = layoutSize(size);
  const int count = levelCountFor(s);
  m_levels.clear();
  m_levels.resize(size_t(count));
  int w = s.width(), h = s.height();
  for (int i = 0; i < count; ++i) {
    m_levels[size_t(i)].init(this, i, QSize(w, h), format, share);
    w = std::max(1, (w + 1) / 2);
    h = std::max(1, (h + 1) / 2);
  }
  m_changed = rectsCopy(m_levels[0].m_dirty);
}

void DataPyramid::repointLevels() {
  for (Level& l : m_levels) l.m_owner = this;
}

void DataPyramid::markAllChanged() {
  m_changed.clear();
  if (!m_levels.empty()) rectsAdd(m_changed, m_levels[0].rect());
}

void DataPyramid::clearChanged() { m_changed.clear(); }

void DataPyramid::emitUpdatedIfChanged() {
  if (m_changed.isEmpty()) return;
  emit Updated(int(drawStamp()));
  clearChanged();
}

void DataPyramid::touch() { emitUpdatedIfChanged(); }

void DataPyramid::setProfile(const ProfileRef& profile) {
  if (profile == m_profile) return;
  m_profile = profile;
  emit ProfileChanged(int(drawStamp()));
  clearChanged();
}

void DataPyramid::recreate(DataPyramid& other) {
  std::swap(m_sourceLevel, other.m_sourceLevel);
  m_levels.swap(other.m_levels);
  m_palette.swap(other.m_palette);
  m_profile.swap(other.m_profile);
  std::swap(m_averaging, other.m_averaging);
  repointLevels();
  other.repointLevels();
  const int stamp = int(drawStamp());
  markAllChanged();
  emit Recreated(stamp);
  clearChanged();
  if (&other != this) {
    other.markAllChanged();
    emit other.Recreated(stamp);
    other.clearChanged();
  }
}

void DataPyramid::resetSourceToZero() {
  if (m_sourceLevel == 0) return;
  m_levels[m_sourceLevel].resetBuilt(false);
  m_sourceLevel = 0;
  m_levels[0].resetBuilt(true);
}

void DataPyramid::assign(const DataPyramid& otherConst) {
  if (&otherConst == this) return;
  // Reading the other pyramid builds its levels; that changes caches only.
  DataPyramid& other = const_cast<DataPyramid&>(otherConst);
  const QSize otherSize = other.m_levels.empty() ? QSize(64, 64) : other.m_levels[0].size();
  const bool compatible = !m_levels.empty() && m_levels[0].size() == otherSize &&
                          m_levels.size() == other.m_levels.size() &&
                          m_levels[0].channelType(0) == other.m_levels[0].channelType(0) &&
                          m_levels[0].channelMask(kPyramidChannelsMask) ==
                              other.m_levels[0].channelMask(kPyramidChannelsMask) &&
                          bool(m_palette) == bool(other.m_palette);
  if (!compatible) {
    DataPyramid copy(other);
    recreate(copy);
    return;
  }
  const uint32_t k = other.m_sourceLevel;
  Level& mine = m_levels[k];
  Level& theirs = other.m_levels[k];
  RectSet d;
  if (m_profile != other.m_profile || m_averaging != other.m_averaging) {
    rectsAdd(d, mine.rect());
  } else {
    LevelLock a(mine);
    LevelLock b(theirs);
    d = rectsCopy(mine.m_dirty);
    for (int id = 1; id < kPyramidSlotCount; ++id)
      if (mine.m_channels[id] && theirs.m_channels[id]) mine.m_channels[id]->diffTiles(*theirs.m_channels[id], d);
  }
  // The region was found at level k; the channels are shared and invalidated
  // at level 0, so it is carried there scaled by 2^k.
  RectSet atZero;
  for (const Rect& r : d.rects) rectsAdd(atZero, scaledToLevelZero(r, int(k)).intersected(m_levels[0].rect()));
  if (k == 0)
    for (const Rect& r : atZero.rects) rectsAdd(m_changed, r);
  resetSourceToZero();
  m_averaging = other.m_averaging;
  takeOver(other, atZero);
}

void DataPyramid::takeOver(DataPyramid& other, const RectSet& region) {
  const uint32_t s = m_sourceLevel;
  Level& mine = m_levels[s];
  Level& theirs = other.m_levels[s];
  const bool derived = other.m_sourceLevel != s;
  bool first = true;
  for (auto c = firstChannelId(m_levels[0].channelMask(kPyramidChannelsMask)); c; ++c) {
    // A level derived in the other pyramid is shared whole, so all of it
    // must be up to date, not only the compared region.
    if (derived)
      theirs.build(theirs.rect(), *c);
    else
      for (const Rect& r : region.rects) theirs.build(r, *c);
    DataChannel::ptr_t shared;
    {
      LevelLock b(theirs);
      shared = theirs.m_channels[*c];
    }
    {
      LevelLock a(mine);
      mine.m_channels[*c].swap(shared);
    }
    if (first) {
      for (const Rect& r : region.rects) mine.invalidate(r);
      first = false;
    }
  }
  announce(other.m_profile, other.m_palette);
}

void DataPyramid::announce(const ProfileRef& newProfile, const DataPalette::ptr_t& newPalette) {
  if (newProfile != m_profile) {
    m_profile = newProfile;
    m_palette = newPalette;
    emit ProfileChanged(int(drawStamp()));
    clearChanged();
    return;
  }
  if (m_palette && newPalette != m_palette) {
    const bool same = newPalette && newPalette->isEqual(*m_palette);
    if (!same) {
      m_palette = newPalette;
      emit PaletteChanged(int(drawStamp()));
      clearChanged();
      return;
    }
  }
  emitUpdatedIfChanged();
}

void DataPyramid::assignPlane(const PixelPlane& plane) {
  const QSize planeSize = (plane.tilesX() == 0 || plane.tilesY() == 0) ? QSize(64, 64) : plane.size();
  const bool compatible = !m_levels.empty() && m_levels[0].size() == planeSize &&
                          m_levels[0].channelType(0) == plane.commonType() &&
                          m_levels[0].channelMask(kPyramidChannelsMask) == plane.channelMask(kAllChannelsMask) &&
                          bool(m_palette) == bool(plane.palette());
  if (!compatible) {
    DataPyramid fresh(plane);
    recreate(fresh);
    return;
  }
  RectSet d;
  Level& zero = m_levels[0];
  if (m_profile != plane.profile()) {
    rectsAdd(d, zero.rect());
  } else {
    DataChannel::ptr_t planeChannels[kPyramidSlotCount];
    for (int id = 1; id < kPyramidSlotCount; ++id) planeChannels[id] = planeChannel(plane, uint32_t(id));
    LevelLock a(zero);
    d = rectsCopy(zero.m_dirty);
    for (int id = 1; id < kPyramidSlotCount; ++id)
      if (zero.m_channels[id] && planeChannels[id]) zero.m_channels[id]->diffTiles(*planeChannels[id], d);
  }
  for (const Rect& r : d.rects) rectsAdd(m_changed, r);
  resetSourceToZero();
  setSourcePlane(plane, d);
}

void DataPyramid::setSourcePlane(const PixelPlane& plane, const RectSet& area) {
  if (m_levels.empty()) return;
  Level& src = m_levels[m_sourceLevel];
  bool first = true;
  for (auto c = firstChannelId(m_levels[0].channelMask(kPyramidChannelsMask)); c; ++c) {
    DataChannel::ptr_t taken = planeChannel(plane, *c);
    {
      LevelLock a(src);
      src.m_channels[*c].swap(taken);
    }
    if (first) {
      for (const Rect& r : area.rects) src.invalidate(r);
      first = false;
    }
  }
  announce(plane.profile(), plane.palette());
}

void DataPyramid::setSourceChannel(uint32_t id, const DataChannel& channel, const RectSet& area) {
  if (m_levels.empty() || id >= uint32_t(kPyramidSlotCount)) return;
  Level& src = m_levels[m_sourceLevel];
  DataChannel::ptr_t copy = makeRef<DataChannel>(channel);
  {
    LevelLock a(src);
    src.m_channels[id].swap(copy);
  }
  for (const Rect& r : area.rects) src.invalidate(r);
  emitUpdatedIfChanged();
}

void DataPyramid::setSourceLevel(int n, bool keep) {
  if (n < 0 || size_t(n) >= m_levels.size() || uint32_t(n) == m_sourceLevel) return;
  Level& target = m_levels[size_t(n)];
  if (keep)
    for (auto c = firstChannelId(m_levels[0].channelMask(kPyramidChannelsMask)); c; ++c)
      target.build(target.rect(), *c);
  m_levels[m_sourceLevel].resetBuilt(false);
  m_sourceLevel = uint32_t(n);
  target.resetBuilt(true);
  if (!keep)
    for (Level& l : m_levels) {
      {
        LevelLock guard(l);
        rectsAdd(l.m_dirty, l.rect());
      }
      if (&l != &target) l.resetBuilt(false);
    }
  markAllChanged();
}

const DataChannel* DataPyramid::channel(uint32_t id) {
  if (m_levels.empty()) return nullptr;
  Level& src = m_levels[m_sourceLevel];
  return src.channel(src.rect(), id);
}

DataChannel* DataPyramid::channelRW(uint32_t id) {
  if (m_levels.empty()) return nullptr;
  Level& src = m_levels[m_sourceLevel];
  return src.channelRW(src.rect(), id);
}

int levelForScale(const DataPyramid& pyramid, double& scale) {
  const int count = pyramid.levelCount();
  if (count < 1) return 0;
  const double e = 9.999999974752427e-7;
  int k = count;
  for (int i = 0; i < count; ++i)
    if (scale + e >= 1.0 / double(1u << i)) {
      k = i;
      break;
    }
  if (k == 0) return 0;
  int level;
  if (k == count)
    level = count - 1;
  else
    level = std::fabs(scale - 1.0 / double(1u << k)) > e ? k - 1 : k;
  scale = scale * double(1u << level);
  return level;
}

}  // namespace DataStorage
}  // namespace Zelto
