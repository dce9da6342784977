#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "kernel/JobsPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;

namespace {

void countSignals(DataPyramid& p, std::atomic<int>& counter) {
  QObject::connect(&p, &DataPyramid::Updated, [&counter](int) { ++counter; });
  QObject::connect(&p, &DataPyramid::Recreated, [&counter](int) { ++counter; });
  QObject::connect(&p, &DataPyramid::ProfileChanged, [&counter](int) { ++counter; });
}

uint8_t at(DataPyramid& p, uint32_t id, int x, int y, int level = 0) {
  uint8_t v = 0;
  const uint32_t ids[] = {id};
  p.level(level).getData(Rect(x, y, x + 1, y + 1), &v, 0, PixelFormat(ids, 1, -1));
  return v;
}

}  // namespace

TEST(PyramidTransfer, RgbIntoRgbaReadsOpaque) {
  DataPyramid p(0x1Cu, -1, QSize(70, 70));
  const uint8_t red = 10;
  RectSet all(Rect(0, 0, 70, 70));
  const uint32_t redId[] = {ChannelRed};
  p.fillRects(all, &red, PixelFormat(redId, 1, -1));
  const uint32_t rgba[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
  for (int type : {-1, -2, -3}) {
    const PixelFormat f(rgba, 4, type);
    std::vector<uint8_t> buf(f.pixelSize, 0);
    p.level(1).getData(Rect(3, 3, 4, 4), buf.data(), 0, f);
    const uint8_t* alpha = buf.data() + f.offsets[3];
    if (type == -1) {
      EXPECT_EQ(buf[0], 10);
      EXPECT_EQ(*alpha, 255);
    } else if (type == -2) {
      EXPECT_EQ(alpha[0] | (alpha[1] << 8), 65535);
    } else {
      float a;
      std::memcpy(&a, alpha, 4);
      EXPECT_EQ(a, 1.0f);
    }
  }
}

TEST(PyramidTransfer, WholePlaneSharesAndAnnounces) {
  DataPyramid p(0x1Cu, -1, QSize(100, 100));
  p.touch();
  std::atomic<int> emitted{0};
  countSignals(p, emitted);
  PixelPlane plane(0x1Cu, -1, QSize(100, 100));
  p.copyChannelsFromPlane(plane, 0x1C, plane.rect(), QPoint(0, 0));
  EXPECT_EQ(p.source().channel(Rect(), ChannelRed), plane.channel(ChannelRed));
  EXPECT_EQ(emitted.load(), 1);

  const uint8_t v = 9;
  const uint32_t g[] = {ChannelGreen};
  fillPlaneRect(plane, plane.rect(), &v, PixelFormat(g, 1, -1));
  p.copyChannelsFromPlane(plane, 0x1C, plane.rect(), QPoint(1, 0));
  EXPECT_EQ(emitted.load(), 1);  // element copy: nothing until touch
  EXPECT_NE(p.source().channel(Rect(), ChannelGreen), plane.channel(ChannelGreen));
  EXPECT_EQ(at(p, ChannelGreen, 0, 5), 0);
  EXPECT_EQ(at(p, ChannelGreen, 99, 5), 9);
  p.touch();
  EXPECT_EQ(emitted.load(), 2);
}

TEST(PyramidTransfer, ChannelCopies) {
  DataPyramid p(0x2u, -1, QSize(128, 128));
  DataChannel c(128, 128, -1);
  const uint8_t v = 3;
  c.fillRect(Rect(0, 0, 128, 128), &v);
  p.copyChannel(c, ChannelGray, Rect(0, 0, 10, 10), QPoint(500, 500));  // outside: nothing
  EXPECT_EQ(at(p, ChannelGray, 127, 127), 0);
  p.copyChannel(c, ChannelGray, Rect(0, 0, 10, 10), QPoint(120, 0));
  EXPECT_EQ(at(p, ChannelGray, 127, 5), 3);
  EXPECT_EQ(at(p, ChannelGray, 119, 5), 0);
  p.copyChannel(c, ChannelGray, Rect(0, 0, 10, 10), QPoint(0, 0));  // fast path: whole channel
  EXPECT_EQ(at(p, ChannelGray, 100, 100), 3);
  EXPECT_TRUE(p.changed().isEmpty());  // announced

  DataPyramid q(0x2u, -1, QSize(128, 128));
  DataChannel small(20, 20, -1);
  small.fillRect(Rect(0, 0, 20, 20), &v);
  RectSet area;
  rectsAdd(area, Rect(30, 30, 60, 60));
  q.copyChannelRects(area, small, ChannelGray, QPoint(25, 25));
  EXPECT_EQ(at(q, ChannelGray, 44, 44), 3);
  EXPECT_EQ(at(q, ChannelGray, 45, 45), 0);  // past the channel's 20 x 20
  EXPECT_EQ(at(q, ChannelGray, 29, 29), 0);
}

TEST(PyramidTransfer, PyramidToPyramid) {
  DataPyramid a(0x2u, -1, QSize(128, 128)), b(0x2u, -1, QSize(128, 128));
  const uint8_t v = 77;
  const uint32_t g[] = {ChannelGray};
  b.fillRects(RectSet(Rect(0, 0, 128, 128)), &v, PixelFormat(g, 1, -1));
  a.copyChannelsFrom(b, 0x2, Rect(0, 0, 30, 30), QPoint(100, 100));
  EXPECT_EQ(at(a, ChannelGray, 127, 127), 77);
  EXPECT_EQ(at(a, ChannelGray, 99, 99), 0);
  a.copyChannelsFrom(b, 0x2, Rect(0, 0, 128, 128), QPoint(0, 0));  // takes b's channel
  EXPECT_EQ(a.source().channel(Rect(), ChannelGray), b.source().channel(Rect(), ChannelGray));
}

TEST(PyramidTransfer, FillNullClears) {
  DataPyramid p(0x1Cu | 0x2000u, -1, QSize(64, 64));
  const uint8_t px[4] = {1, 2, 3, 4};
  const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
  const PixelFormat f(ids, 4, -1);
  p.fillRects(RectSet(Rect(0, 0, 64, 64)), px, f);
  EXPECT_EQ(at(p, ChannelAlpha, 5, 5), 4);
  p.fillRects(RectSet(Rect(0, 0, 10, 10)), nullptr, f);
  EXPECT_EQ(at(p, ChannelAlpha, 5, 5), 0);
  EXPECT_EQ(at(p, ChannelBlue, 5, 5), 0);
  EXPECT_EQ(at(p, ChannelBlue, 10, 10), 3);
}

TEST(PyramidTransfer, GetDataStrideZeroPartlyOutside) {
  DataPyramid p(0x2u, -1, QSize(20, 20));
  const uint8_t v = 5;
  const uint32_t g[] = {ChannelGray};
  p.fillRects(RectSet(Rect(0, 0, 20, 20)), &v, PixelFormat(g, 1, -1));
  std::vector<uint8_t> buf(30 * 30, 0xCC);
  p.level(0).getData(Rect(-10, -10, 20, 20), buf.data(), 0, PixelFormat(g, 1, -1));
  EXPECT_EQ(buf[0], 0xCC);
  EXPECT_EQ(buf[10 * 30 + 9], 0xCC);
  EXPECT_EQ(buf[10 * 30 + 10], 5);  // rows 30 apart, starting at the requested corner
  EXPECT_EQ(buf[29 * 30 + 29], 5);
}

TEST(PyramidTransfer, OpenTilesCountsUniform) {
  DataPyramid p(0x1Cu, -1, QSize(128, 64));
  const uint32_t rgb0[] = {ChannelRed, ChannelGreen, 0, ChannelBlue};
  const PixelFormat f(rgb0, 4, -1);
  DataChannel::TileReadOnly acc[4];
  EXPECT_EQ(p.level(0).openTiles(acc, f, Rect(0, 0, 64, 64), 0), 4);
  const uint8_t v = 1;
  p.source().channelRW(Rect(0, 0, 1, 1), ChannelGreen)->fillRect(Rect(0, 0, 1, 1), &v);
  EXPECT_EQ(p.level(0).openTiles(acc, f, Rect(0, 0, 64, 64), 0), 3);
  EXPECT_TRUE(acc[0].isValid());
}

TEST(PyramidTransfer, PlaneFromLevel) {
  DataPyramid p(0x1Cu, -2, QSize(200, 100));
  const uint16_t v = 1000;
  const uint32_t r[] = {ChannelRed};
  p.fillRects(RectSet(Rect(0, 0, 200, 100)), &v, PixelFormat(r, 1, -2));
  PixelPlane plane(p.level(1));
  EXPECT_EQ(plane.size(), QSize(100, 50));
  EXPECT_EQ(plane.count(), 3u);
  EXPECT_EQ(plane.commonType(), -2);
  uint16_t got = 0;
  tGetData(plane, Rect(99, 49, 100, 50), &got, 0, PixelFormat(r, 1, -2));
  EXPECT_EQ(got, 1000);
  PixelPlane assigned;
  assigned = p.level(0);
  EXPECT_EQ(assigned.size(), QSize(200, 100));

  // Whole-plane copy from a level shares the level's channels.
  PixelPlane dst(0x1Cu, -2, QSize(100, 50));
  copyPlane(dst, p.level(1), 0x1C, Rect(0, 0, 100, 50), QPoint(0, 0));
  EXPECT_EQ(dst.channel(ChannelRed), p.level(1).channel(Rect(), ChannelRed));
}

// Readers on the worker pool build derived tiles concurrently; the result
// equals a serial read.
TEST(PyramidTransfer, ConcurrentReadersBuildConsistently) {
  const int w = 1024, h = 1024;
  DataPyramid p(0x2u, -1, QSize(w, h));
  std::vector<uint8_t> ramp(size_t(w) * h);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = uint8_t(i * 7 + (i >> 10));
  setData(*p.channelRW(ChannelGray), Rect(0, 0, w, h), ramp.data(), uint32_t(w));
  p.touch();
  DataPyramid serial(p);
  const uint32_t g[] = {ChannelGray};
  const PixelFormat f(g, 1, -1);
  for (int level = 1; level < p.levelCount(); ++level) {
    const Rect r = p.level(level).rect();
    std::vector<uint8_t> expected(size_t(r.width()) * r.height());
    serial.level(level).getData(r, expected.data(), 0, f);
    std::vector<uint8_t> got(expected.size());
    JobsPool::parallelFor(0, uint32_t(r.height()), [&](uint32_t y0, uint32_t y1) {
      p.level(level).getData(Rect(0, int(y0), r.width(), int(y1)), got.data() + size_t(y0) * r.width(),
                             uint32_t(r.width()), f);
    });
    EXPECT_EQ(got, expected) << "level " << level;
  }
}
