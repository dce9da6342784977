#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;

namespace {

uint8_t u8At(const PixelPlane& p, uint32_t id, int x, int y) {
  uint8_t v = 0;
  const uint32_t ids[] = {id};
  tGetData(p, Rect(x, y, x + 1, y + 1), &v, 0, PixelFormat(ids, 1, -1));
  return v;
}

void setU8(PixelPlane& p, uint32_t id, int x, int y, uint8_t v) {
  const uint32_t ids[] = {id};
  tSetData(p, Rect(x, y, x + 1, y + 1), &v, 0, PixelFormat(ids, 1, -1));
}

// A fake engine: profiles tagged with a colour space, nothing converts.
struct FakeProfile : RefCountedMT {
  explicit FakeProfile(uint32_t s) : space(s) {}
  uint32_t space;
};
uint32_t fakeSpace(const RefCountedMT* p) { return static_cast<const FakeProfile*>(p)->space; }

}  // namespace

TEST(PixelPlane, ConstructionCountsAndCommonType) {
  PixelPlane p(0x1Cu, -1, QSize(100, 50));
  EXPECT_EQ(p.count(), 3u);
  EXPECT_EQ(p.commonType(), -1);
  EXPECT_EQ(p.tilesX(), 2u);
  EXPECT_EQ(p.tilesY(), 1u);
  EXPECT_EQ(u8At(p, ChannelGreen, 99, 49), 0);
  p.setChannel(ChannelAlpha, -3);
  EXPECT_EQ(p.count(), 4u);
  EXPECT_EQ(p.commonType(), 0);
  EXPECT_EQ(p.colorType(), -1);
  p.removeChannel(ChannelAlpha);
  EXPECT_EQ(p.commonType(), -1);
  EXPECT_EQ(p.count(), 3u);

  // Same type: nothing; another type: converted copy, count unchanged.
  setU8(p, ChannelRed, 3, 4, 255);
  const DataChannel* before = p.channel(ChannelRed);
  p.setChannel(ChannelRed, -1);
  EXPECT_EQ(p.channel(ChannelRed), before);
  p.setChannel(ChannelRed, -2);
  EXPECT_EQ(p.count(), 3u);
  EXPECT_EQ(p.channelType(ChannelRed), -2);
  EXPECT_EQ(u8At(p, ChannelRed, 3, 4), 255);  // 65535 read back as 8-bit
  EXPECT_EQ(p.commonType(), 0);
}

TEST(PixelPlane, FormatConstructorSkipsPlaceholders) {
  PixelPlane p(PixelFormat::withPlaceholders(PixelFormat::bgra8(), 0x2000), QSize(10, 10));
  EXPECT_EQ(p.channelMask(), 0x1Cu);
  EXPECT_FALSE(p.hasChannel(0));
  PixelPlane empty;
  EXPECT_EQ(empty.size(), QSize(0, 0));
  EXPECT_EQ(empty.count(), 0u);
}

TEST(PixelPlane, ChannelTypeOfZeroIsCommonType) {
  PixelPlane p(0x1u | 0x1Cu, -2, QSize(8, 8));  // slot 0 occupied too
  EXPECT_TRUE(p.hasChannel(0));
  EXPECT_EQ(p.channelType(0), -2);
  p.setChannel(ChannelAlpha, -1);
  EXPECT_EQ(p.channelType(0), 0);
}

TEST(PixelPlane, PixelFormatListsAscending) {
  PixelPlane p;
  p.resize(QSize(4, 4), false);
  PixelPlane q(0x2000u | 0x4u | 0x10u, -1, QSize(4, 4));
  const PixelFormat f = q.pixelFormat(kAllChannelsMask);
  ASSERT_EQ(f.count, 3);
  EXPECT_EQ(f.pairs[0].id, 2u);
  EXPECT_EQ(f.pairs[1].id, 4u);
  EXPECT_EQ(f.pairs[2].id, 13u);
}

TEST(PixelPlane, CopiesShareUntilWritten) {
  PixelPlane a(0x1Cu, -1, QSize(130, 70));
  setU8(a, ChannelRed, 1, 1, 10);
  PixelPlane b(a);
  EXPECT_NE(a.tag(), b.tag());
  EXPECT_EQ(a.channel(ChannelRed), b.channel(ChannelRed));  // shared channel objects
  DataChannel* mine = b.channelRW(ChannelRed);
  EXPECT_NE(mine, a.channel(ChannelRed));
  setU8(b, ChannelRed, 1, 1, 99);
  EXPECT_EQ(u8At(a, ChannelRed, 1, 1), 10);
  EXPECT_EQ(u8At(b, ChannelRed, 1, 1), 99);
  // A private channel stays the same object on the next write access.
  EXPECT_EQ(b.channelRW(ChannelRed), mine);
}

TEST(PixelPlane, ChannelForOverwrite) {
  PixelPlane a(0x2u, -1, QSize(20, 20));
  setU8(a, ChannelGray, 5, 5, 7);
  PixelPlane b(a);
  DataChannel* fresh = b.channelForOverwrite(ChannelGray);
  EXPECT_NE(fresh, a.channel(ChannelGray));
  EXPECT_EQ(u8At(b, ChannelGray, 5, 5), 0);  // shared: replaced by zeros
  setU8(b, ChannelGray, 5, 5, 8);
  EXPECT_EQ(b.channelForOverwrite(ChannelGray), fresh);
  EXPECT_EQ(u8At(b, ChannelGray, 5, 5), 8);  // unshared: contents kept
  EXPECT_EQ(u8At(a, ChannelGray, 5, 5), 7);
}

TEST(PixelPlane, AssignSwapResizeKeepTags) {
  PixelPlane a(0x1Cu, -1, QSize(10, 10));
  PixelPlane b(0x2u, -2, QSize(5, 5));
  const uint32_t ta = a.tag(), tb = b.tag();
  a = b;
  EXPECT_EQ(a.tag(), ta);
  EXPECT_EQ(a.channelMask(), 0x2u);
  EXPECT_EQ(a.size(), QSize(5, 5));
  PixelPlane c(0x1Cu, -1, QSize(3, 3));
  b.swap(c);
  EXPECT_EQ(b.tag(), tb);
  EXPECT_EQ(b.channelMask(), 0x1Cu);
  EXPECT_EQ(c.channelMask(), 0x2u);
  b.resize(QSize(200, 100), true);
  EXPECT_EQ(b.tag(), tb);
}

TEST(PixelPlane, Resize) {
  PixelPlane p(0x1Cu, -1, QSize(70, 70));
  setU8(p, ChannelBlue, 69, 69, 42);
  PixelPlane same(p);
  same.resize(QSize(70, 70), true);
  EXPECT_EQ(same.channel(ChannelBlue), p.channel(ChannelBlue));
  PixelPlane kept(p);
  kept.resize(QSize(140, 90), true);
  EXPECT_EQ(kept.size(), QSize(140, 90));
  EXPECT_EQ(u8At(kept, ChannelBlue, 69, 69), 42);
  EXPECT_EQ(u8At(kept, ChannelBlue, 139, 89), 0);
  EXPECT_EQ(u8At(p, ChannelBlue, 69, 69), 42);  // the original is untouched
  PixelPlane dropped(p);
  dropped.resize(QSize(140, 90), false);
  EXPECT_EQ(u8At(dropped, ChannelBlue, 69, 69), 0);
  EXPECT_EQ(dropped.count(), 3u);
}

TEST(PixelPlane, SwapChannelsMovesSlotsOnly) {
  PixelPlane a(0x4u, -1, QSize(4, 4));
  PixelPlane b(0x8u, -1, QSize(4, 4));
  const DataChannel* red = a.channel(ChannelRed);
  swapChannels(a, ChannelRed, b, ChannelRed);
  EXPECT_FALSE(a.hasChannel(ChannelRed));
  EXPECT_EQ(b.channel(ChannelRed), red);
  EXPECT_EQ(a.count(), 1u);  // counts are not updated
  EXPECT_EQ(b.count(), 1u);
  swapChannels(b, ChannelRed, b, ChannelGreen);
  EXPECT_EQ(b.channel(ChannelGreen), red);
}

// Swapping two planes and swapping their channels in opposite argument
// orders at once must not deadlock: both take the locks lower address first.
TEST(PixelPlane, ConcurrentSwapsDoNotDeadlock) {
  PixelPlane a(0x1Cu, -1, QSize(8, 8));
  PixelPlane b(0x1Cu, -1, QSize(8, 8));
  std::atomic<bool> go{false};
  const int rounds = 20000;
  std::thread t1([&] {
    while (!go) {
    }
    for (int i = 0; i < rounds; ++i) a.swap(b);
  });
  std::thread t2([&] {
    while (!go) {
    }
    for (int i = 0; i < rounds; ++i) swapChannels(a, ChannelRed, b, ChannelGreen);
  });
  std::thread t3([&] {
    while (!go) {
    }
    for (int i = 0; i < rounds; ++i) b.swap(a);
  });
  go = true;
  t1.join();
  t2.join();
  t3.join();
  EXPECT_EQ(a.channelMask() | b.channelMask(), 0x1Cu);
}

TEST(PixelPlane, ProfileCompatibility) {
  ColorEngineHooks hooks;
  hooks.profileColorSpace = fakeSpace;
  setColorEngineHooks(hooks);
  const ProfileRef rgb(new FakeProfile(kColorSpaceRGB));
  const ProfileRef lab(new FakeProfile(kColorSpaceLab));
  struct Case {
    uint32_t mask;
    QSize size;
    ProfileRef profile;
    bool expected;
  } cases[] = {
      {0x1C, QSize(0, 0), lab, true},           // 0 x 0 accepts anything
      {0x1C, QSize(4, 4), ProfileRef(), true},  // no profile
      {0x1C, QSize(4, 4), rgb, true},
      {0x1C, QSize(4, 4), lab, false},
      {0x2000, QSize(4, 4), rgb, false},  // only alpha: no colour model
      {0xE00 | 0x2000, QSize(4, 4), lab, true},
      {0x1E0, QSize(4, 4), rgb, false},
  };
  for (const auto& c : cases) {
    PixelPlane p(c.mask, -1, c.size);
    EXPECT_EQ(p.isProfileCompatible(c.profile), c.expected) << std::hex << c.mask;
  }
  PixelPlane indexed;
  indexed.setChannel(ChannelIndex, DataChannel(4, 4, -1));
  EXPECT_TRUE(indexed.isProfileCompatible(rgb));
  setColorEngineHooks(ColorEngineHooks());
}

TEST(PixelPlane, FromChannel) {
  DataChannel ch(30, 20, -2);
  PixelPlane p(ch, ChannelMask);
  EXPECT_EQ(p.size(), QSize(30, 20));
  EXPECT_EQ(p.count(), 1u);
  EXPECT_EQ(p.commonType(), -2);
  EXPECT_EQ(p.channelType(ChannelMask), -2);
}
