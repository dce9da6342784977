#include "datastorage/PixelFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zelto::DataStorage;

namespace {

struct Expect {
  std::vector<ChannelPair> pairs;
  std::vector<uint32_t> offsets;
  uint32_t pixelSize;
  int32_t commonType;
};

void checkLayout(const PixelFormat& f, const Expect& e) {
  ASSERT_EQ(f.count, int(e.pairs.size()));
  for (int i = 0; i < f.count; ++i) {
    EXPECT_EQ(f.pairs[i].id, e.pairs[i].id) << "pair " << i;
    EXPECT_EQ(f.pairs[i].type, e.pairs[i].type) << "pair " << i;
    EXPECT_EQ(f.offsets[i], e.offsets[i]) << "offset " << i;
  }
  EXPECT_EQ(f.pixelSize, e.pixelSize);
  EXPECT_EQ(f.commonType, e.commonType);
  // The index names the first position of every id and nothing else.
  for (uint32_t id = 0; id < 31; ++id) {
    int first = -1;
    for (int i = 0; i < f.count; ++i)
      if (f.pairs[i].id == id) {
        first = i;
        break;
      }
    EXPECT_EQ(f.index[id], first) << "id " << id;
  }
}

ChannelPair P(uint32_t id, int32_t t) { return {id, t}; }
const ChannelPair kEnd{uint32_t(-1), 0};

}  // namespace

TEST(PixelFormat, LayoutOfEveryConstructor) {
  const uint32_t rgbIds[] = {2, 3, 4, uint32_t(-1)};
  const uint32_t twoIds[] = {13, 1};
  const ChannelPair mixed[] = {P(2, -2), P(13, -1), kEnd};
  const ChannelPair user[] = {P(1, -3), P(17, 6), kEnd};
  const ChannelPair withPlaceholder[] = {P(0, -1), P(2, -1), kEnd};
  struct Case {
    const char* name;
    PixelFormat f;
    Expect e;
  } cases[] = {
      {"mask rgb", PixelFormat(0x1Cu, -1), {{P(2, -1), P(3, -1), P(4, -1)}, {0, 1, 2}, 3, -1}},
      {"mask 0", PixelFormat(0, -1), {{}, {}, 0, 0}},
      {"id list", PixelFormat(rgbIds, -2), {{P(2, -2), P(3, -2), P(4, -2)}, {0, 2, 4}, 6, -2}},
      {"null id list", PixelFormat(static_cast<const uint32_t*>(nullptr), -1), {{}, {}, 0, 0}},
      {"id array", PixelFormat(twoIds, 2, -4), {{P(13, -4), P(1, -4)}, {0, 8}, 16, -4}},
      {"mixed pairs", PixelFormat(mixed), {{P(2, -2), P(13, -1)}, {0, 2}, 3, 0}},
      {"user after float", PixelFormat(user), {{P(1, -3), P(17, 6)}, {0, 4}, 10, 0}},
      {"placeholder counts", PixelFormat(withPlaceholder), {{P(0, -1), P(2, -1)}, {0, 1}, 2, -1}},
      {"default", PixelFormat(), {{P(4, -1), P(3, -1), P(2, -1), P(13, -1)}, {0, 1, 2, 3}, 4, -1}},
      {"bgra8", PixelFormat::bgra8(), {{P(4, -1), P(3, -1), P(2, -1), P(13, -1)}, {0, 1, 2, 3}, 4, -1}},
      {"empty", PixelFormat::empty(), {{}, {}, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    checkLayout(c.f, c.e);
  }
}

TEST(PixelFormat, ListsStopAtSixteen) {
  std::vector<uint32_t> ids;
  for (uint32_t i = 1; i <= 20; ++i) ids.push_back(i);
  ids.push_back(uint32_t(-1));
  PixelFormat f(ids.data(), -1);
  EXPECT_EQ(f.count, 16);
  EXPECT_EQ(f.pixelSize, 16u);
  PixelFormat g(0x7FFFFFFEu, -1);
  EXPECT_EQ(g.count, 16);
  EXPECT_EQ(g.pairs[15].id, 16u);
  g.addChannel(20, -1);  // full: refused rather than written past the table
  EXPECT_EQ(g.count, 16);
}

TEST(PixelFormat, DuplicateIdIndex) {
  const ChannelPair dup[] = {P(3, -1), P(2, -1), P(3, -1), kEnd};
  PixelFormat f(dup);
  EXPECT_EQ(f.index[3], 0);
  PixelFormat g(0x8u, -1);  // id 3
  g.addChannel(3, -1);
  EXPECT_EQ(g.index[3], 1);  // incremental add points at the newest
  g.removeChannel(2);        // absent: unchanged
  EXPECT_EQ(g.count, 2);
  g.removeChannel(3);  // removes index[3] = position 1, then rebuilds
  EXPECT_EQ(g.count, 1);
  EXPECT_EQ(g.index[3], 0);
}

TEST(PixelFormat, AddChannelIsIncremental) {
  PixelFormat f = PixelFormat::empty();
  f.addChannel(0, -3);  // placeholder: bytes but no index and no type vote
  EXPECT_EQ(f.index[0], -1);
  EXPECT_EQ(f.commonType, 0);
  EXPECT_EQ(f.pixelSize, 4u);
  f.addChannel(2, -2);
  // count was 1, commonType 0 differs from -2 -> stays 0
  EXPECT_EQ(f.commonType, 0);
  EXPECT_EQ(f.offsets[1], 4u);
  EXPECT_EQ(f.pixelSize, 6u);

  PixelFormat g = PixelFormat::empty();
  g.addChannel(2, -1);
  g.addChannel(3, -1);
  EXPECT_EQ(g.commonType, -1);
  g.addChannel(13, -2);
  EXPECT_EQ(g.commonType, 0);
  EXPECT_EQ(g.channelMask(), 0x200Cu);
}

TEST(PixelFormat, RemoveOnlyPairEmpties) {
  PixelFormat f(0x2u, -3);
  f.removeChannel(1);
  EXPECT_EQ(f.count, 0);
  EXPECT_EQ(f.pixelSize, 0u);
  EXPECT_EQ(f.commonType, 0);
  f.removeChannel(99);  // out of range id: nothing
  EXPECT_EQ(f.count, 0);
}

TEST(PixelFormat, PlaceholdersRoundTrip) {
  PixelFormat display = PixelFormat::withPlaceholders(PixelFormat::bgra8(), 0x2000);
  EXPECT_EQ(display.pairs[3].id, 0u);
  EXPECT_EQ(display.pixelSize, 4u);
  EXPECT_EQ(display.index[13], -1);
  EXPECT_EQ(display.index[0], 3);
  PixelFormat bgr = PixelFormat::empty();
  bgr.dropPlaceholders(display);
  checkLayout(bgr, {{P(4, -1), P(3, -1), P(2, -1)}, {0, 1, 2}, 3, -1});
}

TEST(PixelFormat, Equality) {
  const uint32_t ids[] = {2, 3, 4};
  PixelFormat built = PixelFormat::empty();
  built.addChannel(2, -1);
  built.addChannel(3, -1);
  built.addChannel(4, -1);
  EXPECT_EQ(PixelFormat(0x1Cu, -1), PixelFormat(ids, 3, -1));
  EXPECT_EQ(PixelFormat(0x1Cu, -1), built);
  const ChannelPair ab[] = {P(2, -1), P(3, -1), kEnd};
  const ChannelPair ba[] = {P(3, -1), P(2, -1), kEnd};
  EXPECT_NE(PixelFormat(ab), PixelFormat(ba));
  EXPECT_NE(PixelFormat(0x1Cu, -1), PixelFormat(0x1Cu, -2));
}

TEST(PixelFormat, ChannelNames) {
  EXPECT_STREQ(channelName(0), "(None)");
  EXPECT_STREQ(channelName(1), "Gray");
  EXPECT_STREQ(channelName(12), "Indexed");
  EXPECT_STREQ(channelName(13), "Alpha");
  EXPECT_STREQ(channelName(17), "(UserType0)");
  EXPECT_STREQ(channelName(24), "(UserType7)");
  EXPECT_STREQ(channelName(25), "(wrong channel id)");
  EXPECT_STREQ(channelName(0xFFFFFFFFu), "(wrong channel id)");
  EXPECT_EQ(kChannelNameCount, 25);
}

TEST(PixelFormat, ColorModelsAndSizes) {
  EXPECT_EQ(colorModelOfMask(0x2 | 0x2000), ColorModelKind::Gray);
  EXPECT_EQ(colorModelOfMask(0x1C), ColorModelKind::RGB);
  EXPECT_EQ(colorModelOfMask(0x1E0), ColorModelKind::CMYK);
  EXPECT_EQ(colorModelOfMask(0xE00), ColorModelKind::Lab);
  EXPECT_EQ(colorModelOfMask(0x1000), ColorModelKind::Indexed);
  EXPECT_EQ(colorModelOfMask(0x0C), ColorModelKind::None);
  EXPECT_EQ(colorModelOfMask(0x2000), ColorModelKind::None);
  EXPECT_EQ(elementSize(-1), 1u);
  EXPECT_EQ(elementSize(-2), 2u);
  EXPECT_EQ(elementSize(-3), 4u);
  EXPECT_EQ(elementSize(-4), 8u);
  EXPECT_EQ(elementSize(6), 6u);
}
