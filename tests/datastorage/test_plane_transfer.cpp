#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <thread>
#include <random>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;

namespace {

const uint32_t kGrayId[] = {ChannelGray};

// Plane of one 8-bit grey channel whose element (x, y) is (x + 3y) & 255.
PixelPlane rampPlane(int w, int h, uint32_t mask = 0x2u) {
  PixelPlane p(mask, -1, QSize(w, h));
  std::vector<uint8_t> buf(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) buf[size_t(y) * size_t(w) + size_t(x)] = uint8_t((x + 3 * y) & 255);
  for (auto c = firstChannelId(mask); c; ++c) {
    const uint32_t ids[] = {*c};
    tSetData(p, Rect(0, 0, w, h), buf.data(), 0, PixelFormat(ids, 1, -1));
  }
  return p;
}

std::vector<uint8_t> grayOf(const PixelPlane& p, const Rect& r) {
  std::vector<uint8_t> out(size_t(r.width()) * size_t(r.height()), 0xEE);
  tGetData(p, r, out.data(), 0, PixelFormat(kGrayId, 1, -1));
  return out;
}

struct FakeProfile : RefCountedMT {};

}  // namespace

TEST(PlaneTransfer, WholePlaneCopySharesChannels) {
  PixelPlane src = rampPlane(100, 80, 0x1Cu);
  PixelPlane dst(0x1Cu, -1, QSize(100, 80));
  copyPlane(dst, src, 0x1C, src.rect(), QPoint(0, 0));
  for (uint32_t id : {2u, 3u, 4u}) EXPECT_EQ(dst.channel(id), src.channel(id));

  // Another profile object: channel by channel, same pixels, nothing shared.
  PixelPlane other(0x1Cu, -1, QSize(100, 80), ProfileRef(new FakeProfile));
  copyPlane(other, src, 0x1C, src.rect(), QPoint(0, 0));
  EXPECT_NE(other.channel(ChannelRed), src.channel(ChannelRed));
  const PixelFormat rgb(0x1Cu, -1);
  std::vector<uint8_t> a(100 * 80 * 3), b(100 * 80 * 3);
  tGetData(src, src.rect(), a.data(), 0, rgb);
  tGetData(other, other.rect(), b.data(), 0, rgb);
  EXPECT_EQ(a, b);
}

TEST(PlaneTransfer, CopyClipsToDestination) {
  const PixelPlane src = rampPlane(50, 50);
  struct Case {
    Rect sourceRect;
    QPoint at;
  } cases[] = {
      {Rect(0, 0, 50, 50), QPoint(30, 5)},    // runs past the right edge
      {Rect(0, 0, 50, 50), QPoint(-7, -11)},  // negative position
      {Rect(10, 10, 30, 30), QPoint(0, 0)},
      // Extents, offsets and target corners past the 32-bit range.
      {Rect(0, 0, INT_MAX, INT_MAX), QPoint(5, 7)},
      {Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MIN)},
      {Rect(INT_MIN, 2, INT_MAX, 50), QPoint(INT_MIN, -2)},
  };
  for (const auto& c : cases) {
    PixelPlane dst(0x2u, -1, QSize(40, 40));
    copyPlane(dst, src, 0x2, c.sourceRect, c.at);
    const std::vector<uint8_t> got = grayOf(dst, dst.rect());
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        const int64_t sx = int64_t(x) - c.at.x() + c.sourceRect.left, sy = int64_t(y) - c.at.y() + c.sourceRect.top;
        const bool inside = x >= c.at.x() && y >= c.at.y() && sx < c.sourceRect.right && sy < c.sourceRect.bottom;
        const uint8_t expected = inside ? uint8_t((sx + 3 * sy) & 255) : 0;
        ASSERT_EQ(got[size_t(y) * 40 + size_t(x)], expected) << x << "," << y;
      }
  }
}

TEST(PlaneTransfer, MaskChannelMissingInSourceCreatesNothing) {
  const PixelPlane src = rampPlane(20, 20);  // grey only
  PixelPlane dst(0x2u, -1, QSize(20, 20));
  copyPlane(dst, src, 0x2 | 0x2000, Rect(0, 0, 10, 10), QPoint(0, 0));
  EXPECT_FALSE(dst.hasChannel(ChannelAlpha));
  EXPECT_EQ(grayOf(dst, Rect(9, 9, 10, 10))[0], uint8_t(9 + 27));
}

TEST(PlaneTransfer, CopyWithinOnePlane) {
  PixelPlane p = rampPlane(200, 10);
  copyPlane(p, p, 0x2, Rect(0, 0, 100, 10), QPoint(100, 0));
  EXPECT_EQ(grayOf(p, Rect(150, 2, 151, 3))[0], uint8_t(50 + 6));
}

TEST(PlaneTransfer, RectSetCopies) {
  const PixelPlane src = rampPlane(64, 64);
  RectSet set;
  rectsAdd(set, Rect(0, 0, 8, 8));
  rectsAdd(set, Rect(20, 20, 30, 30));
  PixelPlane a(0x2u, -1, QSize(64, 64));
  copyPlaneSourceRects(a, src, 0x2, set, QPoint(5, 5));
  EXPECT_EQ(grayOf(a, Rect(5, 5, 6, 6))[0], 0);  // read at (0, 0)
  EXPECT_EQ(grayOf(a, Rect(26, 27, 27, 28))[0], uint8_t(21 + 66));
  EXPECT_EQ(grayOf(a, Rect(4, 4, 5, 5))[0], 0);
  PixelPlane b(0x2u, -1, QSize(64, 64));
  copyPlaneTargetRects(b, set, src, 0x2, QPoint(5, 5));
  EXPECT_EQ(grayOf(b, Rect(25, 25, 26, 26))[0], uint8_t(20 + 60));  // read at -offset
  EXPECT_EQ(grayOf(b, Rect(3, 3, 4, 4))[0], 0);                     // source (-2,-2) is outside

  ChannelRegions regions;
  regions.mask = 0x2;
  rectsAdd(regions.regions[ChannelRegions::Color], Rect(0, 0, 4, 4));
  PixelPlane c(0x2u, -1, QSize(64, 64));
  copyPlaneRegion(c, regions, src, QPoint(0, 0));
  EXPECT_EQ(grayOf(c, Rect(3, 3, 4, 4))[0], uint8_t(12));
  EXPECT_EQ(grayOf(c, Rect(4, 4, 5, 5))[0], 0);

  DataChannel out(64, 64, -1);
  copyPlaneChannel(out, set, src, ChannelGray, QPoint(0, 0));
  PixelPlane view(out, ChannelGray);
  EXPECT_EQ(grayOf(view, Rect(21, 20, 22, 21))[0], uint8_t(81));

  PixelPlane d(0x2u, -1, QSize(64, 64));
  copyChannelIntoPlane(d, set, *src.channel(ChannelGray), ChannelGray, QPoint(1, 0));
  EXPECT_EQ(grayOf(d, Rect(21, 20, 22, 21))[0], uint8_t(80));
}

TEST(PlaneTransfer, Fills) {
  PixelPlane p(0x2u | 0x2000u, -1, QSize(70, 70));
  const ChannelPair pairs[] = {{0, -2}, {ChannelGray, -2}, {ChannelAlpha, -3}, {uint32_t(-1), 0}};
  const PixelFormat f(pairs);
  struct Px {
    uint16_t placeholder, gray;
    float alpha;
  } __attribute__((packed)) px{1234, 65535, 0.5f};
  fillPlaneRect(p, Rect(-5, -5, 66, 66), &px, f);
  const uint32_t ga[] = {ChannelGray, ChannelAlpha};
  uint8_t got[2];
  tGetData(p, Rect(65, 65, 66, 66), got, 0, PixelFormat(ga, 2, -1));
  EXPECT_EQ(got[0], 255);
  EXPECT_EQ(got[1], 128);
  tGetData(p, Rect(66, 66, 67, 67), got, 0, PixelFormat(ga, 2, -1));
  EXPECT_EQ(got[0], 0);
  // A whole tile filled becomes one uniform tile.
  EXPECT_TRUE(p.channel(ChannelGray)->isTileUniform(0));
  RectSet set(Rect(0, 0, 10, 10));
  fillPlaneRegion(p, set, nullptr, f);
  tGetData(p, Rect(9, 9, 10, 10), got, 0, PixelFormat(ga, 2, -1));
  EXPECT_EQ(got[0], 0);
  EXPECT_EQ(got[1], 0);

  ChannelRegions regions;
  rectsAdd(regions.regions[ChannelRegions::Alpha], Rect(0, 0, 2, 2));
  fillPlaneRegionEx(p, regions, &px, f);
  tGetData(p, Rect(1, 1, 2, 2), got, 0, PixelFormat(ga, 2, -1));
  EXPECT_EQ(got[0], 0);    // colour group had no rectangles
  EXPECT_EQ(got[1], 128);  // alpha group did
}

TEST(PlaneTransfer, GetDataOutsideRectAndMissingAlpha) {
  const PixelPlane p = rampPlane(30, 30, 0x1Cu);
  std::vector<uint8_t> buf(20 * 20 * 4, 0xAB);
  tGetData(p, Rect(-10, -10, 10, 10), buf.data(), 0, PixelFormat::bgra8());
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const uint8_t* px = &buf[size_t(y) * 80 + size_t(x) * 4];
      if (x < 10 || y < 10) {
        for (int k = 0; k < 4; ++k) ASSERT_EQ(px[k], 0xAB);
      } else {
        const uint8_t v = uint8_t((x - 10) + 3 * (y - 10));
        ASSERT_EQ(px[0], v);
        ASSERT_EQ(px[2], v);
        ASSERT_EQ(px[3], 255);
      }
    }
  // Opaque in every element type.
  const uint32_t ids[] = {ChannelAlpha};
  uint16_t a16 = 0;
  tGetData(p, Rect(0, 0, 1, 1), &a16, 0, PixelFormat(ids, 1, -2));
  EXPECT_EQ(a16, 65535);
  float af = 0;
  tGetData(p, Rect(0, 0, 1, 1), &af, 0, PixelFormat(ids, 1, -3));
  EXPECT_EQ(af, 1.0f);
}

TEST(PlaneTransfer, SetDataLeavesSharedCopyAlone) {
  PixelPlane a = rampPlane(100, 100);
  const PixelPlane copy(a);
  std::vector<uint8_t> ones(100 * 100, 1);
  tSetData(a, a.rect(), ones.data(), 0, PixelFormat(kGrayId, 1, -1));
  EXPECT_EQ(grayOf(copy, Rect(99, 99, 100, 100))[0], uint8_t((99 + 297) & 255));
  EXPECT_EQ(grayOf(a, Rect(99, 99, 100, 100))[0], 1);
}

TEST(PlaneTransfer, DuplicateIdUsesFirstOccurrence) {
  PixelPlane p(0x2u, -1, QSize(4, 4));
  const uint32_t twice[] = {ChannelGray, ChannelGray};
  uint8_t px[2] = {7, 9};
  tSetData(p, Rect(0, 0, 1, 1), px, 0, PixelFormat(twice, 2, -1));
  uint8_t out[2] = {0x55, 0x55};
  tGetData(p, Rect(0, 0, 1, 1), out, 0, PixelFormat(twice, 2, -1));
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[1], 0x55);  // the second occurrence is neither read nor written
}

TEST(PlaneTransfer, UniformAndMixedTilesReadAlike) {
  PixelPlane p(0x2u, -2, QSize(128, 64));
  const uint16_t v = 40000;
  const PixelFormat g16(kGrayId, 1, -2);
  fillPlaneRect(p, Rect(0, 0, 64, 64), &v, g16);  // uniform tile 0
  std::vector<uint16_t> same(64 * 64, v);
  same[0] = v;
  tSetData(p, Rect(64, 0, 128, 64), same.data(), 0, g16);  // written element by element
  ASSERT_TRUE(p.channel(ChannelGray)->isTileUniform(0));
  for (int type : {-1, -2, -3}) {
    const PixelFormat f(kGrayId, 1, type);
    std::vector<uint8_t> a(64 * f.pixelSize), b(64 * f.pixelSize);
    tGetData(p, Rect(0, 10, 64, 11), a.data(), 0, f);
    tGetData(p, Rect(64, 10, 128, 11), b.data(), 0, f);
    EXPECT_EQ(a, b) << type;
  }
}

TEST(PlaneTransfer, RoundTripLargeRandomAcrossTypes) {
  std::mt19937 rng(3);
  const int w = 300, h = 170;
  std::vector<uint16_t> in(size_t(w) * size_t(h) * 3);
  for (auto& v : in) v = uint16_t(rng());
  PixelPlane p(0x1Cu, -2, QSize(w, h));
  tSetData(p, p.rect(), in.data(), 0, PixelFormat(0x1Cu, -2));
  std::vector<uint16_t> out(in.size());
  tGetData(p, p.rect(), out.data(), 0, PixelFormat(0x1Cu, -2));
  EXPECT_EQ(in, out);
  // A strided window with padding bytes that must stay untouched.
  const uint32_t stride = 40 * 6 + 10;
  std::vector<uint8_t> win(stride * 20, 0x77);
  tGetData(p, Rect(250, 160, 290, 180), win.data(), stride, PixelFormat(0x1Cu, -2));
  EXPECT_EQ(win[stride - 1], 0x77);
  uint16_t first;
  std::memcpy(&first, win.data(), 2);
  EXPECT_EQ(first, in[(size_t(160) * w + 250) * 3]);
}

// Rectangles outside, inverted or empty, and planes of zero or negative
// size: nothing is written and nothing crashes.
TEST(PlaneTransfer, BadRectanglesAndSizesChangeNothing) {
  PixelPlane p = rampPlane(100, 100);
  const std::vector<uint8_t> before = grayOf(p, p.rect());
  const Rect bad[] = {Rect(200, 200, 300, 300), Rect(50, 50, 40, 40), Rect(-100, -100, -1, -1), Rect(10, 10, 10, 20),
                      Rect(-2147483647, 0, 2147483647, 1)};
  const uint8_t v = 1;
  const PixelFormat g(kGrayId, 1, -1);
  std::vector<uint8_t> buf(16, 0x33);
  for (const Rect& r : bad) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
    copyPlane(p, rampPlane(10, 10), 0x2, r, QPoint(0, 0));
    ASSERT_EQ(grayOf(p, p.rect()), before) << "copy";
    if (r.intersected(p.rect()).isEmpty()) fillPlaneRect(p, r, &v, g);
    ASSERT_EQ(grayOf(p, p.rect()), before) << "fill";
  }
  // Interleaved transfers of 4 x 4 pixels (16 bytes) outside or inverted.
  for (const Rect& r : {Rect(200, 200, 204, 204), Rect(-100, -100, -96, -96), Rect(50, 50, 46, 46)}) {
    tSetData(p, r, buf.data(), 0, g);
    tGetData(p, r, buf.data(), 0, g);
  }
  EXPECT_EQ(grayOf(p, p.rect()), before);
  EXPECT_EQ(buf[0], 0x33);

  PixelPlane negative(0x1Cu, -1, QSize(-5, 10));
  EXPECT_EQ(negative.size(), QSize(0, 10));
  EXPECT_EQ(negative.tilesX(), 0u);
  tGetData(negative, Rect(0, 0, 4, 4), buf.data(), 0, g);
  fillPlaneRect(negative, Rect(0, 0, 4, 4), &v, g);
  PixelPlane copy;
  copyPlane(copy, negative, 0x1C, Rect(0, 0, 4, 4), QPoint(0, 0));
  EXPECT_EQ(buf[0], 0x33);
}

// Readers of one half of a plane on the worker pool while a writer fills the
// other half: the readers see exactly the data of a serial run.
TEST(PlaneTransfer, ConcurrentReadersAndOneWriterOnOtherTiles) {
  PixelPlane p = rampPlane(512, 256);
  const Rect left(0, 0, 256, 256), right(256, 0, 512, 256);
  const std::vector<uint8_t> expected = grayOf(p, left);
  std::atomic<bool> done{false};
  std::thread writer([&] {
    std::vector<uint8_t> block(256 * 256);
    for (int round = 0; round < 20; ++round) {
      std::fill(block.begin(), block.end(), uint8_t(round));
      tSetData(p, right, block.data(), 0, PixelFormat(kGrayId, 1, -1));
    }
    done = true;
  });
  int reads = 0;
  while (!done || reads < 5) {
    ASSERT_EQ(grayOf(p, left), expected);
    ++reads;
  }
  writer.join();
  EXPECT_EQ(grayOf(p, Rect(300, 10, 301, 11))[0], 19);
}
