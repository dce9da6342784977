#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;

namespace {

// Records every signal of a pyramid with its stamp and the changed area
// seen during delivery.
struct Recorder {
  struct Event {
    char kind;
    int stamp;
    Rect changedBounds;
  };
  std::vector<Event> events;
  explicit Recorder(DataPyramid& p) {
    auto hook = [this, &p](char kind) {
      return [this, &p, kind](int stamp) {
        RectSet copy = rectsCopy(p.changed());
        events.push_back({kind, stamp, rectsBoundingRect(copy)});
      };
    };
    QObject::connect(&p, &DataPyramid::Recreated, hook('R'));
    QObject::connect(&p, &DataPyramid::Updated, hook('U'));
    QObject::connect(&p, &DataPyramid::PaletteChanged, hook('P'));
    QObject::connect(&p, &DataPyramid::ProfileChanged, hook('F'));
  }
  std::string kinds() const {
    std::string s;
    for (const auto& e : events) s += e.kind;
    return s;
  }
};

uint8_t levelU8(DataPyramid& p, int level, int x, int y, uint32_t id = ChannelGray) {
  uint8_t v = 0;
  const uint32_t ids[] = {id};
  p.level(level).getData(Rect(x, y, x + 1, y + 1), &v, 0, PixelFormat(ids, 1, -1));
  return v;
}

void writeSource(DataPyramid& p, const Rect& r, uint8_t value, uint32_t id = ChannelGray) {
  DataChannel* ch = p.source().channelRW(r, id);
  ch->fillRect(r, &value);
}

struct FakeProfile : RefCountedMT {};

}  // namespace

TEST(DataPyramid, LevelSizes) {
  struct Case {
    QSize size;
    std::vector<QSize> levels;
  } cases[] = {
      {QSize(64, 64), {QSize(64, 64)}},
      {QSize(65, 65), {QSize(65, 65), QSize(33, 33)}},
      {QSize(1, 1000), {QSize(1, 1000), QSize(1, 500), QSize(1, 250), QSize(1, 125), QSize(1, 63)}},
      {QSize(0, 100), {QSize(64, 64)}},
      {QSize(1000, 700),
       {QSize(1000, 700), QSize(500, 350), QSize(250, 175), QSize(125, 88), QSize(63, 44)}},
  };
  for (const auto& c : cases) {
    DataPyramid p(0x2u, -1, c.size);
    ASSERT_EQ(p.levelCount(), int(c.levels.size())) << c.size.width() << "x" << c.size.height();
    for (size_t i = 0; i < c.levels.size(); ++i) EXPECT_EQ(p.level(int(i)).size(), c.levels[i]);
  }
  EXPECT_EQ(DataPyramid::levelCountFor(QSize(0, 0)), 0);
  EXPECT_EQ(DataPyramid::levelCountFor(QSize(64 * 3, 1)), 3);
  EXPECT_EQ(DataPyramid::levelCountFor(QSize(64 * 5, 1)), 4);
}

TEST(DataPyramid, Stamps) {
  const uint32_t a = DataPyramid::drawStamp();
  EXPECT_EQ(DataPyramid::drawStamp(), a + 1);
  DataPyramid::setStampCounterForTest(4294967295u);
  EXPECT_EQ(DataPyramid::drawStamp(), 1u);
}

TEST(DataPyramid, FirstTouchAnnouncesEverything) {
  DataPyramid p(0x1Cu, -1, QSize(100, 70));
  Recorder rec(p);
  p.touch();
  ASSERT_EQ(rec.kinds(), "U");
  EXPECT_EQ(rec.events[0].changedBounds, Rect(0, 0, 100, 70));
  EXPECT_TRUE(p.changed().isEmpty());
  p.touch();
  EXPECT_EQ(rec.kinds(), "U");
}

TEST(DataPyramidDeathTest, LayoutErrorsAreFatal) {
  const ChannelPair mixed[] = {{2, -1}, {3, -2}, {uint32_t(-1), 0}};
  EXPECT_DEATH(DataPyramid(PixelFormat(1u << 12, -1), QSize(8, 8)), "For indexed mode, palette must be defined");
  EXPECT_DEATH(DataPyramid(PixelFormat(1u << 17, -1), QSize(8, 8)), "Unsupported ChannelId: 17");
  EXPECT_DEATH(DataPyramid(PixelFormat(0x4u, 3), QSize(8, 8)), "Unsupported ChannelType: 3");
  EXPECT_DEATH(DataPyramid(PixelFormat(mixed), QSize(8, 8)), "Expected ChannelType: -1");
  DataPalette::ptr_t pal(new DataPalette);
  PixelPlane rgbWithPalette(0x4u, -1, QSize(8, 8));
  rgbWithPalette.setPalette(pal);
  EXPECT_DEATH(DataPyramid{rgbWithPalette}, "Unsupported ChannelId: 2 with palette");
  PixelPlane index16(1u << 12, -2, QSize(8, 8));
  index16.setPalette(pal);
  EXPECT_DEATH(DataPyramid{index16}, "Palette supported only 8bit channel type");
}

TEST(DataPyramid, LazyBuildPerTileAndChannel) {
  DataPyramid p(0x1Cu, -1, QSize(512, 512));  // 4 levels
  writeSource(p, Rect(0, 0, 512, 512), 200, ChannelRed);
  // Reading one tile of level 2 builds only what it needs, for red only.
  EXPECT_EQ(levelU8(p, 2, 10, 10, ChannelRed), 200);
  EXPECT_TRUE(p.level(2).isTileBuilt(0, ChannelRed));
  EXPECT_FALSE(p.level(2).isTileBuilt(1, ChannelRed));
  EXPECT_TRUE(p.level(1).isTileBuilt(0, ChannelRed));
  EXPECT_TRUE(p.level(1).isTileBuilt(1, ChannelRed));
  EXPECT_FALSE(p.level(1).isTileBuilt(2, ChannelRed));
  EXPECT_FALSE(p.level(2).isTileBuilt(0, ChannelGreen));
  const DataChannel* before = p.level(2).channel(Rect(0, 0, 1, 1), ChannelRed);
  EXPECT_EQ(levelU8(p, 2, 10, 10, ChannelRed), 200);
  EXPECT_EQ(p.level(2).channel(Rect(0, 0, 1, 1), ChannelRed), before);
}

TEST(DataPyramid, WritesInvalidateCoarserLevels) {
  DataPyramid p(0x2u, -1, QSize(256, 256));
  EXPECT_EQ(levelU8(p, 2, 5, 5), 0);
  writeSource(p, Rect(0, 0, 64, 64), 100);
  p.touch();
  EXPECT_FALSE(p.level(1).isTileBuilt(0, ChannelGray));
  EXPECT_EQ(levelU8(p, 1, 5, 5), 100);
  EXPECT_EQ(levelU8(p, 2, 5, 5), 100);
  EXPECT_EQ(levelU8(p, 2, 20, 20), 0);
}

TEST(DataPyramid, SourceLevelTwoEnlargesFinerLevels) {
  DataPyramid p(0x2u, -1, QSize(256, 256));
  p.setSourceLevel(2, false);
  EXPECT_EQ(p.sourceLevel(), 2u);
  writeSource(p, Rect(10, 10, 20, 20), 77);
  p.touch();
  EXPECT_EQ(levelU8(p, 0, 4 * 10, 4 * 10), 77);
  EXPECT_EQ(levelU8(p, 0, 4 * 20 + 1, 4 * 20 + 1), 0);
  EXPECT_EQ(levelU8(p, 1, 2 * 15, 2 * 15), 77);
  writeSource(p, Rect(10, 10, 20, 20), 5);
  EXPECT_EQ(levelU8(p, 0, 4 * 15, 4 * 15), 5);
}

TEST(DataPyramid, CoarserLevelsAverageOrPick) {
  DataPyramid p(0x2u, -1, QSize(128, 128));
  std::vector<uint8_t> checker(128 * 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) checker[size_t(y) * 128 + size_t(x)] = ((x + y) & 1) ? 255 : 0;
  setData(*p.channelRW(ChannelGray), Rect(0, 0, 128, 128), checker.data(), 128);
  p.touch();
  EXPECT_EQ(levelU8(p, 1, 10, 10), (0 + 255 + 255 + 0 + 2) >> 2);
  DataPyramid picking(p);
  picking.setAveraging(0);
  picking.setSourceLevel(1, false);  // every derived tile out of date
  picking.setSourceLevel(0, false);
  const uint8_t v = levelU8(picking, 1, 10, 10);
  EXPECT_TRUE(v == 0 || v == 255) << int(v);
}

TEST(DataPyramid, RecreateSignalsBothWithOneStamp) {
  DataPyramid a(0x2u, -1, QSize(100, 100));
  DataPyramid b(0x1Cu, -2, QSize(300, 40));
  Recorder ra(a), rb(b);
  a.recreate(b);
  ASSERT_EQ(ra.kinds(), "R");
  ASSERT_EQ(rb.kinds(), "R");
  EXPECT_EQ(ra.events[0].stamp, rb.events[0].stamp);
  EXPECT_EQ(ra.events[0].changedBounds, Rect(0, 0, 300, 40));
  EXPECT_EQ(a.size(), QSize(300, 40));
  EXPECT_EQ(a.level(1).owner(), &a);
  EXPECT_TRUE(a.changed().isEmpty());
  EXPECT_TRUE(b.changed().isEmpty());
}

TEST(DataPyramid, AssignReportsOnlyChangedTiles) {
  DataPyramid a(0x2u, -1, QSize(200, 150));
  a.touch();
  a.channel(ChannelGray);  // source level read: nothing dirty any more
  DataPyramid b(a);
  b.touch();
  Recorder rec(a);
  a.assign(b);
  EXPECT_EQ(rec.kinds(), "");  // identical
  writeSource(b, Rect(70, 70, 75, 75), 9);
  writeSource(b, Rect(190, 140, 200, 150), 9);
  b.touch();
  a.assign(b);
  ASSERT_EQ(rec.kinds(), "U");
  EXPECT_EQ(rec.events[0].changedBounds, Rect(64, 64, 200, 150));
  EXPECT_EQ(levelU8(a, 0, 72, 72), 9);
  EXPECT_EQ(levelU8(a, 1, 36, 36), 9);  // derived levels follow

  DataPyramid other(0x2u, -1, QSize(10, 10));
  a.assign(other);
  EXPECT_EQ(rec.kinds(), "UR");
}

TEST(DataPyramid, AssignWithOtherProfileAnnouncesProfile) {
  DataPyramid a(0x2u, -1, QSize(64, 64));
  DataPyramid b(0x2u, -1, QSize(64, 64), ProfileRef(new FakeProfile));
  a.touch();
  Recorder rec(a);
  a.assign(b);
  EXPECT_EQ(rec.kinds(), "F");
  EXPECT_EQ(a.profile(), b.profile());
}

// A pyramid whose source level is k > 0 changes a region of level k; the
// assigned pyramid must see that region, scaled by 2^k, at level 0.
TEST(DataPyramid, AssignFromCoarserSourceScalesTheRegion) {
  DataPyramid a(0x2u, -1, QSize(512, 512));
  DataPyramid b(a);
  a.touch();
  for (int l = 0; l < a.levelCount(); ++l) a.level(l).channel(a.level(l).rect(), ChannelGray);
  b.setSourceLevel(1, true);
  writeSource(b, Rect(192, 192, 256, 256), 50);  // level-1 coordinates
  b.touch();
  Recorder rec(a);
  a.assign(b);
  ASSERT_EQ(rec.kinds(), "U");
  EXPECT_EQ(rec.events[0].changedBounds, Rect(384, 384, 512, 512));
  EXPECT_EQ(a.sourceLevel(), 0u);
  EXPECT_EQ(levelU8(a, 0, 400, 400), 50);
  EXPECT_EQ(levelU8(a, 0, 300, 300), 0);
  // Derived tiles built before the assignment are rebuilt from the new data.
  EXPECT_EQ(levelU8(a, 1, 200, 200), 50);
  EXPECT_EQ(levelU8(a, 2, 100, 100), 50);
}

TEST(DataPyramid, LevelForScale) {
  DataPyramid p(0x2u, -1, QSize(1000, 700));
  ASSERT_EQ(p.levelCount(), 5);
  struct Case {
    double scale;
    int level;
    double rest;
  } cases[] = {{1.0, 0, 1.0}, {0.5, 1, 1.0}, {0.3, 1, 0.6}, {0.25, 2, 1.0}, {0.01, 4, 0.16}, {2.0, 0, 2.0}};
  for (const auto& c : cases) {
    double z = c.scale;
    EXPECT_EQ(levelForScale(p, z), c.level) << c.scale;
    EXPECT_NEAR(z, c.rest, 1e-12) << c.scale;
  }
  DataPyramid none;
  double z = 0.5;
  EXPECT_EQ(levelForScale(none, z), 0);
}

TEST(DataPyramid, PlaneConstructorSharesChannels) {
  PixelPlane plane(0x1Cu | (1u << 20), -1, QSize(90, 90));
  DataPyramid p(plane);
  EXPECT_EQ(p.level(0).channelMask(), 0x1Cu);  // ids above 16 are not taken
  EXPECT_EQ(p.level(0).channel(Rect(), ChannelRed), plane.channel(ChannelRed));
  EXPECT_EQ(p.levelCount(), 2);
}

TEST(DataPyramid, IndexedPyramidPicks) {
  const uint32_t colors[] = {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u};
  DataPalette::ptr_t pal(new DataPalette(colors, 3));
  DataPyramid p(pal, QSize(128, 128), ProfileRef());
  EXPECT_EQ(p.averaging(), 0u);
  DataChannel* idx = p.channelRW(ChannelIndex);
  std::vector<uint8_t> stripes(128 * 128);
  for (int i = 0; i < 128 * 128; ++i) stripes[size_t(i)] = uint8_t((i % 128) & 1 ? 2 : 1);
  setData(*idx, Rect(0, 0, 128, 128), stripes.data(), 128);
  p.touch();
  const uint8_t v = levelU8(p, 1, 7, 7, ChannelIndex);
  EXPECT_TRUE(v == 1 || v == 2);  // never the mean 1.5
  uint32_t rgba[4];
  p.level(1).getIndexedRGBA(Rect(0, 0, 2, 2), rgba, 0, pal.get());
  for (uint32_t c : rgba) EXPECT_TRUE(c == colors[1] || c == colors[2]);
}

TEST(DataPyramid, ProfileAndPaletteAnnouncements) {
  DataPyramid p(0x2u, -1, QSize(64, 64));
  p.touch();
  Recorder rec(p);
  const ProfileRef prof(new FakeProfile);
  p.setProfile(prof);
  p.setProfile(prof);  // same object: nothing
  EXPECT_EQ(rec.kinds(), "F");

  const uint32_t a[] = {1, 2, 3};
  const uint32_t b[] = {1, 2, 4};
  DataPalette::ptr_t pa(new DataPalette(a, 3)), same(new DataPalette(a, 3)), pb(new DataPalette(b, 3));
  DataPyramid idx(pa, QSize(64, 64), ProfileRef());
  idx.touch();
  idx.channel(ChannelIndex);
  Recorder ri(idx);
  PixelPlane plane(PixelFormat(1u << ChannelIndex, -1), QSize(64, 64));
  plane.setPalette(same);  // equal entries: treated as unchanged
  idx.assignPlane(plane);
  EXPECT_EQ(ri.kinds(), "");
  EXPECT_EQ(idx.palette(), pa);
  plane.setPalette(pb);
  idx.assignPlane(plane);
  EXPECT_EQ(ri.kinds(), "P");
  EXPECT_EQ(idx.palette(), pb);
}

TEST(DataPyramid, AssignPlaneAndSourceChannel) {
  DataPyramid p(0x1Cu, -1, QSize(130, 130));
  p.touch();
  p.channel(ChannelRed);
  Recorder rec(p);
  PixelPlane plane(0x1Cu, -1, QSize(130, 130));
  const uint8_t v = 42;
  const uint32_t g[] = {ChannelGreen};
  fillPlaneRect(plane, Rect(100, 0, 101, 1), &v, PixelFormat(g, 1, -1));
  p.assignPlane(plane);
  ASSERT_EQ(rec.kinds(), "U");
  EXPECT_EQ(rec.events[0].changedBounds, Rect(64, 0, 128, 64));
  EXPECT_EQ(levelU8(p, 0, 100, 0, ChannelGreen), 42);

  DataChannel blue(130, 130, -1);
  blue.fillRect(Rect(0, 0, 130, 130), &v);
  RectSet area(Rect(0, 0, 10, 10));
  p.setSourceChannel(ChannelBlue, blue, area);
  ASSERT_EQ(rec.kinds(), "UU");
  EXPECT_EQ(rec.events[1].changedBounds, Rect(0, 0, 64, 64));
  EXPECT_EQ(levelU8(p, 0, 129, 129, ChannelBlue), 42);  // the whole channel was replaced

  p.assignPlane(PixelPlane(0x1Cu, -1, QSize(10, 10)));
  EXPECT_EQ(rec.kinds(), "UUR");
  EXPECT_EQ(p.size(), QSize(10, 10));
}
