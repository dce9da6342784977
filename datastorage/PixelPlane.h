#pragma once
// The in-memory image: tiled channels of one size held in slots by channel
// id, with a palette and a colour profile. Copies share channels (and the
// channels share tiles); a writer takes channelRW / channelForOverwrite on
// its own plane, which gives it a channel nobody else holds.

#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPalette.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/Rect.h"
#include "datastorage/RefCounted.h"
#include "datastorage/ScopedSpinLock.h"

#include <QSize>

#include <atomic>
#include <cstdint>

namespace Zelto {
namespace DataStorage {

class DataPyramidLevel;

class PixelPlane : public RefCountedMT, public Tagged {
public:
  using ptr_t = RefPtr<PixelPlane>;

  PixelPlane();
  PixelPlane(uint32_t mask, int32_t type, QSize size, const ProfileRef& profile = ProfileRef());
  PixelPlane(const PixelFormat& format, QSize size, const ProfileRef& profile = ProfileRef());
  PixelPlane(const PixelPlane& other);
  PixelPlane(const DataChannel& channel, uint32_t id);
  // A plane sharing every channel of a pyramid level (built over the whole level).
  explicit PixelPlane(const DataPyramidLevel& level);
  ~PixelPlane() override;

  PixelPlane& operator=(const PixelPlane& other);
  PixelPlane& operator=(const DataPyramidLevel& level);
  // Exchanges contents (never tags). Both locks are taken lower address first.
  void swap(PixelPlane& other);
  PixelPlane& swapAll(PixelPlane& other);

  // --- Channel access (each under the plane's lock) ---
  bool hasChannel(uint32_t id) const;
  // Borrowed: valid while the slot keeps this channel.
  const DataChannel* channel(uint32_t id) const;
  const DataChannel* channel(const Rect& /*ignored*/, uint32_t id) const { return channel(id); }
  // A counted reference to the slot's channel (null when absent).
  DataChannel::ptr_t channelRef(uint32_t id) const;
  int32_t channelType(uint32_t id) const;
  // The slot's channel made private to this plane (a shared one is replaced by
  // a copy that shares its tiles). Null when the slot is empty.
  DataChannel* channelRW(uint32_t id);
  DataChannel* channelRW(const Rect& /*ignored*/, uint32_t id) { return channelRW(id); }
  // As channelRW, but a shared channel is replaced by zeros instead of a copy.
  DataChannel* channelForOverwrite(uint32_t id);
  void setChannel(uint32_t id, int32_t type);
  void setChannel(uint32_t id, const DataChannel& channel);
  void removeChannel(uint32_t id);

  // --- Queries ---
  uint32_t channelMask(uint32_t mask = kAllChannelsMask) const;
  PixelFormat pixelFormat(uint32_t mask = kAllChannelsMask) const;
  int32_t colorType() const;
  bool isProfileCompatible(const ProfileRef& profile) const;

  void setProfile(const ProfileRef& profile);
  void setPalette(const DataPalette::ptr_t& palette) { m_palette = palette; }
  void resize(QSize size, bool keep);

  QSize size() const { return QSize(m_width, m_height); }
  int width() const { return m_width; }
  int height() const { return m_height; }
  Rect rect() const { return Rect(0, 0, m_width, m_height); }
  uint32_t tilesX() const { return m_tilesX; }
  uint32_t tilesY() const { return m_tilesY; }
  uint32_t count() const;
  int32_t commonType() const;
  const DataPalette::ptr_t& palette() const { return m_palette; }
  const ProfileRef& profile() const { return m_profile; }

  // Exchanges slot idA of a with slot idB of b (counts and common types stay).
  friend void swapChannels(PixelPlane& a, uint32_t idA, PixelPlane& b, uint32_t idB);

private:
  friend class ScopedSpinLock<PixelPlane>;
  void lock() const noexcept;
  void unlock() const noexcept;
  void setGeometry(QSize size);
  void swapContents(PixelPlane& other) noexcept;  // both locks held
  void setChannelLocked(uint32_t id, int32_t type);

  int m_width = 0;
  int m_height = 0;
  uint32_t m_tilesX = 0;
  uint32_t m_tilesY = 0;
  uint32_t m_count = 0;
  int32_t m_commonType = 0;
  DataPalette::ptr_t m_palette;
  ProfileRef m_profile;
  DataChannel::ptr_t m_slots[kPlaneSlotCount];
  mutable std::atomic<uint8_t> m_lock{0};
};

void swapChannels(PixelPlane& a, uint32_t idA, PixelPlane& b, uint32_t idB);
// Format of the present channels among slots 0..count-1 whose id is in mask,
// ascending, each with its channel's element type (at most the 16 lowest).
PixelFormat formatOfSlots(const DataChannel::ptr_t* slots, int count, uint32_t mask);
inline void swap(PixelPlane& a, PixelPlane& b) { a.swap(b); }

}  // namespace DataStorage
}  // namespace Zelto
