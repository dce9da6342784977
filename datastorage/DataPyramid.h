#pragma once
// An image as levels of halving size. One level, the source level, holds the
// authoritative data; the others are derived from it lazily, per 64 x 64
// tile and per channel, the first time somebody reads them. Changes are
// announced with signals carrying a stamp from one process-wide counter.

#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPalette.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/Rect.h"
#include "datastorage/ScopedSpinLock.h"

#include <QObject>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace DataStorage {

class DataPyramid;
class PixelPlane;

constexpr int kPyramidSlotCount = 17;  // channel ids 0..16 (slot 0 unused)

class DataPyramidLevel {
public:
  DataPyramidLevel() = default;
  DataPyramidLevel(const DataPyramidLevel& other);
  DataPyramidLevel& operator=(const DataPyramidLevel& other);

  // --- Reads: build the requested part first (any thread) ---
  // Borrowed pointer (null when absent); r is clipped to the level.
  const DataChannel* channel(const Rect& r, uint32_t id);
  DataChannel::ptr_t channelRef(const Rect& r, uint32_t id);
  // Build inside r, mark r changed, make the channel private. Null when the
  // level lacks the id.
  DataChannel* channelRW(const Rect& r, uint32_t id);

  bool hasChannel(uint32_t id) const;
  int32_t channelType(uint32_t id) const;
  int channelCount() const;
  uint32_t channelMask(uint32_t mask = kPyramidChannelsMask) const;
  PixelFormat pixelFormat(uint32_t mask = kPyramidChannelsMask) const;
  DataPalette::ptr_t palette() const;
  ProfileRef profile() const;

  // Brings tiles of r up to date for channel id (recursively towards the source).
  void build(const Rect& r, uint32_t id);
  // Marks r out of date here and, spreading outwards from the source level,
  // on the other levels.
  void invalidate(const Rect& r, uint32_t id = 0);

  // --- Reads into interleaved memory (calling thread) ---
  void getData(const Rect& r, void* destination, uint32_t stride, const PixelFormat& format);
  void getIndexedRGBA(const Rect& r, void* destination, uint32_t stride, const DataPalette* palette);
  // Read accessors of tile n for every pair of the format; the result equals
  // format.count exactly when every one of those tiles is uniform.
  int openTiles(DataChannel::TileReadOnly* accessors, const PixelFormat& format, const Rect& r, int tileNum);

  int width() const { return m_width; }
  int height() const { return m_height; }
  QSize size() const { return QSize(m_width, m_height); }
  Rect rect() const { return Rect(0, 0, m_width, m_height); }
  uint32_t tilesX() const { return m_tilesX; }
  uint32_t tilesY() const { return m_tilesY; }
  int index() const { return m_index; }
  DataPyramid* owner() const { return m_owner; }
  const RectSet& dirty() const { return m_dirty; }
  // Whether tile n of channel id counts as built (always false at the source).
  bool isTileBuilt(int tileNum, uint32_t id) const;

private:
  friend class DataPyramid;
  friend class ScopedSpinLock<DataPyramidLevel>;
  friend class PixelPlane;

  void lock() const noexcept;
  void unlock() const noexcept;
  void init(DataPyramid* owner, int index, QSize size, const PixelFormat& format, bool share);
  bool isSource() const;
  uint32_t loadBuilt(size_t tile) const;
  void storeBuilt(size_t tile, uint32_t word);
  void resetBuilt(bool sourceLevel);
  Rect clipToLevel(const Rect& r) const;
  void buildTile(uint32_t tx, uint32_t ty, uint32_t id);

  DataPyramid* m_owner = nullptr;
  int m_width = 0;
  int m_height = 0;
  uint32_t m_tilesX = 0;
  uint32_t m_tilesY = 0;
  int m_index = 0;
  DataChannel::ptr_t m_channels[kPyramidSlotCount];
  RectSet m_dirty;
  std::vector<uint32_t> m_builtTiles;  // bit id: that channel of the tile is up to date
  mutable std::atomic<uint8_t> m_lock{0};
};

using LevelLock = ScopedSpinLock<DataPyramidLevel>;

class DataPyramid : public QObject {
  Q_OBJECT
public:
  using Level = DataPyramidLevel;

  DataPyramid();
  explicit DataPyramid(const PixelPlane& plane);
  DataPyramid(const DataPalette::ptr_t& palette, QSize size, const ProfileRef& profile);
  DataPyramid(uint32_t mask, int32_t type, QSize size, const ProfileRef& profile = ProfileRef());
  DataPyramid(const PixelFormat& format, QSize size, const ProfileRef& profile = ProfileRef());
  DataPyramid(const DataPyramid& other);
  ~DataPyramid() override;

  static int levelCountFor(QSize size);
  // Next stamp of the process-wide counter (never 0).
  static uint32_t drawStamp();
  static void setStampCounterForTest(uint32_t value);

  // --- Whole-pyramid changes ---
  void recreate(DataPyramid& other);
  void assign(const DataPyramid& other);
  void assignPlane(const PixelPlane& plane);
  void setSourcePlane(const PixelPlane& plane, const RectSet& area);
  void setSourceChannel(uint32_t id, const DataChannel& channel, const RectSet& area);
  void setSourceLevel(int level, bool keep);
  void setProfile(const ProfileRef& profile);
  void touch();

  // --- Channel access on the source level ---
  const DataChannel* channel(uint32_t id);
  DataChannel* channelRW(uint32_t id);

  // --- Transfers into the source level (callers touch() afterwards) ---
  void copyChannelsFromPlane(const PixelPlane& plane, uint32_t mask, const Rect& sourceRect, QPoint dest);
  void copyChannelsFrom(DataPyramid& other, uint32_t mask, const Rect& sourceRect, QPoint dest);
  void copyChannel(const DataChannel& channel, uint32_t id, const Rect& sourceRect, QPoint dest);
  void copyChannelRects(const RectSet& area, const DataChannel& channel, uint32_t id, QPoint offset);
  void fillRects(const RectSet& area, const void* pixel, const PixelFormat& format);

  int levelCount() const { return int(m_levels.size()); }
  Level& level(int i) { return m_levels[size_t(i)]; }
  const Level& level(int i) const { return m_levels[size_t(i)]; }
  Level& source() { return m_levels[m_sourceLevel]; }
  uint32_t sourceLevel() const { return m_sourceLevel; }
  QSize size() const { return m_levels.empty() ? QSize() : m_levels[0].size(); }
  const DataPalette::ptr_t& palette() const { return m_palette; }
  const ProfileRef& profile() const { return m_profile; }
  uint32_t averaging() const { return m_averaging; }
  void setAveraging(uint32_t on) { m_averaging = on; }
  // Area changed since the last signal, in level-0 coordinates.
  const RectSet& changed() const { return m_changed; }
  RectSet& changed() { return m_changed; }

signals:
  void Recreated(int transaction);
  void Updated(int transaction);
  void PaletteChanged(int transaction);
  void ProfileChanged(int transaction);

private:
  friend class DataPyramidLevel;
  void layout(QSize size, const PixelFormat& format, const DataPalette::ptr_t& palette,
              const ProfileRef& profile, bool share);
  void repointLevels();
  void markAllChanged();
  void clearChanged();
  void emitUpdatedIfChanged();
  // Shares other's channels of level `sourceLevel` into this pyramid and
  // announces the change; D in level-0 coordinates of this pyramid.
  void takeOver(DataPyramid& other, const RectSet& region);
  void announce(const ProfileRef& newProfile, const DataPalette::ptr_t& newPalette);
  void resetSourceToZero();

  RectSet m_changed;
  uint32_t m_sourceLevel = 0;
  std::vector<Level> m_levels;
  DataPalette::ptr_t m_palette;
  ProfileRef m_profile;
  uint32_t m_averaging = 1;
};

// Coarsest level whose resolution still covers scale; scale becomes the
// remaining factor.
int levelForScale(const DataPyramid& pyramid, double& scale);


}  // namespace DataStorage
}  // namespace Zelto
