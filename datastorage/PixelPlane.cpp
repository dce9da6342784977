#include "datastorage/PixelPlane.h"

#include <algorithm>
#include <utility>

namespace Zelto {
namespace DataStorage {

using PlaneLock = ScopedSpinLock<PixelPlane>;

namespace {

bool validId(uint32_t id) { return id < uint32_t(kPlaneSlotCount); }

// Two planes locked lower address first, so that any two operations over the
// same pair (swap, swapChannels, in either argument order) agree on the order.
class PlaneLockPair {
public:
  PlaneLockPair(const PixelPlane& a, const PixelPlane& b)
      : m_first(&a < &b ? a : b), m_second(&a < &b ? b : a) {}

private:
  PlaneLock m_first;
  PlaneLock m_second;
};

}  // namespace

void PixelPlane::lock() const noexcept {
  while (m_lock.exchange(1, std::memory_order_acquire) != 0) {
  }
}

void PixelPlane::unlock() const noexcept { m_lock.store(0, std::memory_order_release); }

void PixelPlane::setGeometry(QSize size) {
  // A negative size is an empty plane, never a negative tile count.
  m_width = std::max(0, size.width());
  m_height = std::max(0, size.height());
  m_tilesX = m_width > 0 ? uint32_t(m_width + 63) / 64 : 0;
  m_tilesY = m_height > 0 ? uint32_t(m_height + 63) / 64 : 0;
}

PixelPlane::PixelPlane() = default;

PixelPlane::PixelPlane(uint32_t mask, int32_t type, QSize size, const ProfileRef& profile)
    : m_commonType(type), m_profile(profile) {
  setGeometry(size);
  for (uint32_t id = 0; id < uint32_t(kPlaneSlotCount); ++id)
    if (mask & (1u << id)) setChannel(id, type);
}

PixelPlane::PixelPlane(const PixelFormat& format, QSize size, const ProfileRef& profile)
    : m_profile(profile) {
  setGeometry(size);
  for (int i = 0; i < format.count; ++i)
    if (format.pairs[i].id != ChannelNone && validId(format.pairs[i].id))
      setChannel(format.pairs[i].id, format.pairs[i].type);
}

PixelPlane::PixelPlane(const PixelPlane& other)
    : RefCountedMT(other),
      Tagged(other),
      m_width(other.m_width),
      m_height(other.m_height),
      m_tilesX(other.m_tilesX),
      m_tilesY(other.m_tilesY),
      m_palette(other.m_palette),
      m_profile(other.m_profile) {
  PlaneLock guard(other);
  m_count = other.m_count;
  m_commonType = other.m_commonType;
  for (int i = 0; i < kPlaneSlotCount; ++i) m_slots[i] = other.m_slots[i];
}

PixelPlane::PixelPlane(const DataChannel& channel, uint32_t id) : m_commonType(channel.type()) {
  setGeometry(channel.size());
  setChannel(id, channel);
}

PixelPlane::~PixelPlane() {
  for (int i = kPlaneSlotCount - 1; i >= 0; --i) m_slots[i].reset();
  m_profile.reset();
  m_palette.reset();
}

PixelPlane& PixelPlane::operator=(const PixelPlane& other) {
  if (&other == this) return *this;
  PixelPlane temp(other);
  swap(temp);
  return *this;  // the old contents leave with temp
}

void PixelPlane::swapContents(PixelPlane& other) noexcept {
  std::swap(m_width, other.m_width);
  std::swap(m_height, other.m_height);
  std::swap(m_tilesX, other.m_tilesX);
  std::swap(m_tilesY, other.m_tilesY);
  std::swap(m_count, other.m_count);
  std::swap(m_commonType, other.m_commonType);
  m_palette.swap(other.m_palette);
  m_profile.swap(other.m_profile);
  for (int i = 0; i < kPlaneSlotCount; ++i) m_slots[i].swap(other.m_slots[i]);
}

void PixelPlane::swap(PixelPlane& other) {
  if (&other == this) return;
  PlaneLockPair guard(*this, other);
  swapContents(other);
}

PixelPlane& PixelPlane::swapAll(PixelPlane& other) {
  swap(other);
  return *this;
}

void swapChannels(PixelPlane& a, uint32_t idA, PixelPlane& b, uint32_t idB) {
  if (!validId(idA) || !validId(idB)) return;
  if (&a == &b) {
    if (idA == idB) return;
    PlaneLock guard(a);
    a.m_slots[idA].swap(a.m_slots[idB]);
    return;
  }
  PlaneLockPair guard(a, b);
  a.m_slots[idA].swap(b.m_slots[idB]);
}

bool PixelPlane::hasChannel(uint32_t id) const {
  if (!validId(id)) return false;
  PlaneLock guard(*this);
  return bool(m_slots[id]);
}

const DataChannel* PixelPlane::channel(uint32_t id) const {
  if (!validId(id)) return nullptr;
  PlaneLock guard(*this);
  return m_slots[id].get();
}

DataChannel::ptr_t PixelPlane::channelRef(uint32_t id) const {
  if (!validId(id)) return DataChannel::ptr_t();
  PlaneLock guard(*this);
  return m_slots[id];
}

int32_t PixelPlane::channelType(uint32_t id) const {
  if (!validId(id)) return 0;
  PlaneLock guard(*this);
  if (id == ChannelNone) return m_commonType;
  return m_slots[id] ? m_slots[id]->type() : 0;
}

DataChannel* PixelPlane::channelRW(uint32_t id) {
  if (!validId(id)) return nullptr;
  PlaneLock guard(*this);
  DataChannel::ptr_t& slot = m_slots[id];
  if (slot && slot->refCount() >= 2) slot = makeRef<DataChannel>(*slot);
  return slot.get();
}

DataChannel* PixelPlane::channelForOverwrite(uint32_t id) {
  if (!validId(id)) return nullptr;
  PlaneLock guard(*this);
  DataChannel::ptr_t& slot = m_slots[id];
  if (slot && slot->refCount() >= 2) slot = makeRef<DataChannel>(slot->size(), slot->type());
  return slot.get();
}

void PixelPlane::setChannelLocked(uint32_t id, int32_t type) {
  DataChannel::ptr_t& slot = m_slots[id];
  if (slot) {
    if (slot->type() == type) return;
    slot = makeRef<DataChannel>(*slot, type);
  } else {
    slot = makeRef<DataChannel>(size(), type);
    ++m_count;
  }
  if (m_count == 1)
    m_commonType = type;
  else if (m_commonType != type)
    m_commonType = 0;
}

void PixelPlane::setChannel(uint32_t id, int32_t type) {
  if (!validId(id)) return;
  PlaneLock guard(*this);
  setChannelLocked(id, type);
}

void PixelPlane::setChannel(uint32_t id, const DataChannel& channel) {
  if (!validId(id)) return;
  DataChannel::ptr_t copy = makeRef<DataChannel>(channel);  // shares the tiles
  PlaneLock guard(*this);
  if (!m_slots[id]) ++m_count;
  m_slots[id].swap(copy);
  if (m_count == 1) {
    m_commonType = channel.type();
    setGeometry(channel.size());
  } else if (m_commonType != channel.type()) {
    m_commonType = 0;
  }
  // the previous channel, if any, is released with copy after the lock
}

void PixelPlane::removeChannel(uint32_t id) {
  if (!validId(id)) return;
  DataChannel::ptr_t old;
  PlaneLock guard(*this);
  if (!m_slots[id]) return;
  old.swap(m_slots[id]);
  --m_count;
  if (m_count == 0) {
    m_commonType = 0;
  } else if (m_commonType == 0) {
    // Recompute over ids 1..30; only slot 0 left gives 0.
    int32_t common = 0;
    bool first = true;
    for (int i = 1; i < kPlaneSlotCount; ++i) {
      if (!m_slots[i]) continue;
      if (first) {
        common = m_slots[i]->type();
        first = false;
      } else if (m_slots[i]->type() != common) {
        common = 0;
        break;
      }
    }
    m_commonType = common;
  }
}

uint32_t PixelPlane::count() const {
  PlaneLock guard(*this);
  return m_count;
}

int32_t PixelPlane::commonType() const {
  PlaneLock guard(*this);
  return m_commonType;
}

uint32_t PixelPlane::channelMask(uint32_t mask) const {
  uint32_t present = 0;
  PlaneLock guard(*this);
  for (int i = 0; i < kPlaneSlotCount; ++i)
    if (m_slots[i]) present |= 1u << i;
  return present & mask;
}

PixelFormat formatOfSlots(const DataChannel::ptr_t* slots, int count, uint32_t mask) {
  ChannelPair pairs[kMaxFormatChannels + 1];
  int n = 0;
  for (int i = 0; i < count && n < kMaxFormatChannels; ++i)
    if (slots[i] && (mask & (1u << i))) pairs[n++] = {uint32_t(i), slots[i]->type()};
  pairs[n] = {uint32_t(-1), 0};
  return PixelFormat(pairs);
}

PixelFormat PixelPlane::pixelFormat(uint32_t mask) const {
  PlaneLock guard(*this);
  return formatOfSlots(m_slots, kPlaneSlotCount, mask);
}

int32_t PixelPlane::colorType() const {
  PlaneLock guard(*this);
  if (m_commonType != 0) return m_commonType;
  int32_t common = 0;
  for (uint32_t id = ChannelGray; id <= ChannelIndex; ++id) {
    if (!m_slots[id]) continue;
    if (common == 0)
      common = m_slots[id]->type();
    else if (m_slots[id]->type() != common)
      return 0;
  }
  return common;
}

bool PixelPlane::isProfileCompatible(const ProfileRef& profile) const {
  if ((m_width == 0 && m_height == 0) || !profile) return true;
  uint32_t expected = 0;
  switch (channelMask(kAllChannelsMask) & kColorChannelsMask) {
    case kGrayMask: expected = kColorSpaceGray; break;
    case kRGBMask: expected = kColorSpaceRGB; break;
    case kCMYKMask: expected = kColorSpaceCMYK; break;
    case kLabMask: expected = kColorSpaceLab; break;
    case kIndexedMask: expected = kColorSpaceRGB; break;
    default: return false;
  }
  return profileColorSpace(profile) == expected;
}

void PixelPlane::setProfile(const ProfileRef& profile) {
  if (profile == m_profile) return;
  m_profile = profile;
}

void PixelPlane::resize(QSize size, bool keep) {
  PixelPlane temp;
  PlaneLock guard(*this);
  temp.setGeometry(size);
  temp.m_count = m_count;
  temp.m_commonType = m_commonType;
  temp.m_palette = m_palette;
  temp.m_profile = m_profile;
  for (int i = 0; i < kPlaneSlotCount; ++i) {
    const DataChannel::ptr_t& old = m_slots[i];
    if (!old) continue;
    if (old->size() == size) {
      temp.m_slots[i] = old;
    } else if (keep) {
      DataChannel::ptr_t own = makeRef<DataChannel>(*old);  // tiles stay shared
      own->resize(size, true);
      temp.m_slots[i] = own;
    } else {
      temp.m_slots[i] = makeRef<DataChannel>(size, old->type());
    }
  }
  swapContents(temp);
  // temp (now the old contents) is destroyed after the lock is released,
  // since the guard was declared after it.
}

}  // namespace DataStorage
}  // namespace Zelto
