#include "datastorage/ColorExchange.h"
#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Zelto;
using namespace Zelto::DataStorage;

namespace {

// A stand-in engine: profiles carry a colour space; the only conversion it
// builds is "any model -> Lab", which writes fixed, recognisable values.
struct FakeProfile : RefCountedMT {
  explicit FakeProfile(uint32_t s) : space(s) {}
  uint32_t space;
};

struct ToLab : RowConverter {
  void convert(const void*, void* dst, int32_t count) const override {
    float* out = static_cast<float*>(dst);
    for (int i = 0; i < count; ++i) {
      out[0] = 0.25f;
      out[1] = 0.5f;
      out[2] = 0.75f;
      out[3] = 1.0f;
    }
  }
};

ProfileRef g_defaults[6];

struct EngineFixture : ::testing::Test {
  void SetUp() override {
    g_defaults[1] = new FakeProfile(kColorSpaceGray);
    g_defaults[2] = new FakeProfile(kColorSpaceRGB);
    g_defaults[3] = new FakeProfile(kColorSpaceCMYK);
    g_defaults[4] = new FakeProfile(kColorSpaceLab);
    g_defaults[5] = g_defaults[2];
    ColorEngineHooks hooks;
    hooks.profileColorSpace = [](const RefCountedMT* p) { return static_cast<const FakeProfile*>(p)->space; };
    hooks.defaultProfile = [](int model) { return g_defaults[model]; };
    hooks.buildConversion = [](const PixelFormat&, const ProfileRef&, const PixelFormat& to, const ProfileRef&,
                               uint32_t, uint32_t, uint32_t) -> RowConverterRef {
      if ((to.channelMask() & kColorChannelsMask) == kLabMask && to.commonType == -3) return new ToLab;
      return RowConverterRef();
    };
    setColorEngineHooks(hooks);
  }
  void TearDown() override {
    setColorEngineHooks(ColorEngineHooks());
    for (auto& p : g_defaults) p.reset();
  }
};

}  // namespace

TEST(ColorExchange, Construction) {
  const ColorExchange rgb;
  EXPECT_EQ(rgb.model, ColorExchange::RGB);
  EXPECT_EQ(rgb.components[3], 1.0f);
  EXPECT_EQ(rgb.components[0], 0.0f);
  const ColorExchange gray(ColorExchange::Gray);
  EXPECT_EQ(gray.components[1], 0.0f);  // alpha of Gray is component 1
  EXPECT_EQ(gray.components[3], 1.0f);
  const ColorExchange lab = ColorExchange::fromLab(50.0f, 0.0f, -128.0f);
  EXPECT_EQ(lab.components[0], 0.5f);
  EXPECT_EQ(lab.components[1], 128.0f / 255.99609375f);
  EXPECT_EQ(lab.components[2], 0.0f);
  EXPECT_EQ(ColorExchange::modelFromColorSpace(kColorSpaceCMYK), ColorExchange::CMYK);
  EXPECT_EQ(ColorExchange::modelFromColorSpace(0x58595A20u), ColorExchange::Channel);  // 'XYZ '
}

TEST(ColorExchange, QColorRoundTrip) {
  const ColorExchange red = ColorExchange::fromQColor(QColor(255, 0, 0));
  EXPECT_EQ(red.components[0], 1.0f);
  EXPECT_EQ(red.components[3], 1.0f);
  EXPECT_EQ(red.toQColor(), QColor(255, 0, 0));
  ColorExchange mask(ColorExchange::Channel);
  mask.channel = ChannelMask;
  mask.components[0] = 0.5f;
  EXPECT_EQ(mask.toQColor().red(), 128);
}

TEST(ColorExchange, FromPixel) {
  const uint8_t px[3] = {255, 0, 51};
  const ColorExchange c = ColorExchange::fromPixel(PixelFormat(0x1Cu, -1), ProfileRef(), px);
  EXPECT_EQ(c.model, ColorExchange::RGB);
  EXPECT_EQ(c.components[0], 1.0f);
  EXPECT_EQ(c.components[3], 1.0f);  // missing alpha reads as opaque
  const uint16_t m[2] = {65535, 0};
  const uint32_t aux[] = {ChannelSelection, ChannelMask};
  const ColorExchange ch = ColorExchange::fromPixel(PixelFormat(aux, 2, -2), ProfileRef(), m);
  EXPECT_EQ(ch.model, ColorExchange::Channel);
  EXPECT_EQ(ch.channel, uint32_t(ChannelMask));  // the lowest of 13..16
  EXPECT_EQ(ch.components[0], 0.0f);
  const ColorExchange none = ColorExchange::fromPixel(PixelFormat(0x2u, -1), ProfileRef(), nullptr);
  EXPECT_EQ(none.model, ColorExchange::Gray);
  EXPECT_EQ(none.components[3], 1.0f);
}

TEST(ColorExchange, ChannelValueIntoPixels) {
  ColorExchange v(ColorExchange::Channel);
  v.channel = ChannelAlpha;
  v.components[0] = 0.5f;
  const uint32_t aux[] = {ChannelAlpha, ChannelMask};
  uint8_t px[2] = {0, 0};
  v.toPixel(PixelFormat(aux, 2, -1), ProfileRef(), px);
  EXPECT_EQ(px[0], 128);
  EXPECT_EQ(px[1], 128);
  const uint32_t ga[] = {ChannelGray, ChannelAlpha};
  float f[2] = {0, 0};
  v.toPixel(PixelFormat(ga, 2, -3), ProfileRef(), f);
  EXPECT_EQ(f[0], 0.5f);
  EXPECT_EQ(f[1], 1.0f);
}

// Components outside 0..1 and NaN become 0..1 before the integer
// conversion; values inside keep the exact single-precision formula.
TEST(ColorExchange, ComponentsClampBeforeIntegerConversion) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float c;
    uint8_t u8;
    uint16_t u16;
  } cases[] = {{nan, 0, 0},      {-inf, 0, 0},    {-0.5f, 0, 0},      {1e30f, 255, 65535}, {inf, 255, 65535},
               {1.5f, 255, 65535}, {0.0f, 0, 0}, {1.0f, 255, 65535}, {0.5f, 128, 32768}};
  for (const auto& k : cases) {
    EXPECT_EQ(componentToU8(k.c), k.u8) << k.c;
    EXPECT_EQ(componentToU16(k.c), k.u16) << k.c;
  }
  // In range the result is the integer part of c * max + 0.5, bit for bit.
  for (uint32_t i = 0; i <= 100000; ++i) {
    const float c = float(i) / 100000.0f;
    ASSERT_EQ(componentToU8(c), uint8_t(c * 255.0f + 0.5f)) << c;
    ASSERT_EQ(componentToU16(c), uint16_t(c * 65535.0f + 0.5f)) << c;
  }
  ColorExchange rgb;
  rgb.components[0] = nan;
  rgb.components[1] = 7.0f;
  rgb.components[2] = -3.0f;
  uint16_t px[3] = {1, 1, 1};
  rgb.toPixel(PixelFormat(0x1Cu, -2), ProfileRef(), px);
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[1], 65535);
  EXPECT_EQ(px[2], 0);
}

TEST(ColorExchange, FallbackCopiesSharedChannels) {
  ColorExchange rgb;
  rgb.components[0] = 1.0f;
  rgb.components[3] = 0.2f;
  const uint32_t ids[] = {ChannelRed, ChannelCyan, ChannelAlpha, ChannelMask};
  uint8_t px[4] = {9, 9, 9, 9};
  rgb.toPixel(PixelFormat(ids, 4, -1), ProfileRef(), px);
  EXPECT_EQ(px[0], 255);  // shared
  EXPECT_EQ(px[1], 0);    // a colour id the model lacks
  EXPECT_EQ(px[2], 51);   // alpha is the model's
  EXPECT_EQ(px[3], 255);  // an id 13+ the model lacks: maximum
}

TEST_F(EngineFixture, ConversionGoesThroughTheEngine) {
  ColorExchange rgb;
  ColorExchange lab(ColorExchange::Lab);
  rgb.convertTo(lab);
  EXPECT_EQ(lab.components[0], 0.25f);
  EXPECT_EQ(lab.components[2], 0.75f);
  EXPECT_TRUE(lab.profile == nullptr);  // the target keeps its own profile
  // Same model and profile: no converter.
  EXPECT_FALSE(makeColorConversion(PixelFormat(0x1Cu, -3), ProfileRef(), PixelFormat(0x1Cu, -1), ProfileRef(),
                                   ~0u, ~0u, 0));
  // Empty profiles stand for the defaults: sRGB-default to RGB with the default object is no conversion.
  EXPECT_FALSE(makeColorConversion(PixelFormat(0x1Cu, -3), ProfileRef(), PixelFormat(0x1Cu, -1), g_defaults[2],
                                   ~0u, ~0u, 0));
}

TEST_F(EngineFixture, Equality) {
  ColorExchange a, b;
  b.components[3] = 0.5f;
  EXPECT_FALSE(a.isEqual(b, false));
  EXPECT_TRUE(a.isEqual(b, true));
  b = a;
  b.profile = g_defaults[ColorExchange::RGB];
  EXPECT_TRUE(a.isEqual(b, false));  // empty equals the model's default
  b.profile = new FakeProfile(kColorSpaceRGB);
  EXPECT_FALSE(a.isEqual(b, false));
  ColorExchange n;
  n.components[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(n.isEqual(n, false));
  const ColorExchange idx(ColorExchange::Indexed);
  EXPECT_FALSE(idx.isEqual(idx, false));
}

TEST_F(EngineFixture, SettingsRoundTrip) {
  SettingsMap store;
  SettingsGroupRW root(&store, "Colors");
  const ColorExchange def = ColorExchange::fromQColor(Qt::green);

  ColorExchange rgb = ColorExchange::fromQColor(QColor(255, 0, 0));
  ColorExchange::save(root, "a", rgb);
  EXPECT_FALSE(store.contains("Colors/a/T"));
  EXPECT_EQ(store.value("Colors/a/colorSpace").toInt(), 2);
  rgb.components[3] = 0.5f;
  ColorExchange::save(root, "a", rgb);
  EXPECT_EQ(store.value("Colors/a/T").toDouble(), 0.5);
  const ColorExchange back = ColorExchange::load(root, "a", def);
  EXPECT_TRUE(back.isEqual(rgb, false));

  ColorExchange cmyk(ColorExchange::CMYK);
  cmyk.profile = new FakeProfile(kColorSpaceCMYK);  // not the default
  ColorExchange::save(root, "b", cmyk);
  EXPECT_EQ(store.value("Colors/b/colorSpace").toInt(), 4);
  EXPECT_FALSE(store.contains("Colors/b/C"));  // the old keys are gone
  const ColorExchange asLab = ColorExchange::load(root, "b", def);
  EXPECT_EQ(asLab.model, ColorExchange::Lab);
  EXPECT_FALSE(asLab.profile);
  EXPECT_EQ(asLab.components[1], 0.5f);

  EXPECT_TRUE(ColorExchange::load(root, "empty", def).isEqual(def, false));
  ColorExchange::save(root, "idx", ColorExchange(ColorExchange::Indexed));
  EXPECT_EQ(store.value("Colors/idx/colorSpace").toInt(), 5);
  EXPECT_TRUE(ColorExchange::load(root, "idx", def).isEqual(def, false));

  ColorExchange sel(ColorExchange::Channel);
  sel.channel = ChannelSelection;
  sel.components[0] = 0.25f;
  ColorExchange::save(root, "sel", sel);
  const ColorExchange selBack = ColorExchange::load(root, "sel", def);
  EXPECT_EQ(selBack.model, ColorExchange::Channel);
  EXPECT_EQ(selBack.channel, uint32_t(ChannelSelection));
  EXPECT_EQ(selBack.components[0], 0.25f);

  // Garbage from outside: wrong types and ranges fall back, never crash.
  store.setValue("Colors/bad/colorSpace", "seven");
  store.setValue("Colors/bad/R", "x");
  EXPECT_TRUE(ColorExchange::load(root, "bad", def).isEqual(def, false));  // reads as 0, no channel
  store.setValue("Colors/bad2/colorSpace", 99);
  EXPECT_TRUE(ColorExchange::load(root, "bad2", def).isEqual(def, false));
}

TEST(ColorExchange, ChannelCursor) {
  EXPECT_EQ(*firstChannelId(0), 32u);
  auto c = firstChannelId((1u << 13) | (1u << 15));
  EXPECT_EQ(*c, 13u);
  ++c;
  EXPECT_EQ(*c, 15u);
  ++c;
  EXPECT_EQ(*c, 32u);
  EXPECT_FALSE(bool(c));
  auto top = firstChannelId(1u << 31);
  EXPECT_EQ(*top, 31u);
  EXPECT_EQ(*++top, 32u);
}

TEST(ColorExchange, DragAndDrop) {
  ColorExchange c = ColorExchange::fromQColor(Qt::blue);
  DragAndDropColorExchange drag(c);
  EXPECT_TRUE(drag.hasFormat("application/zelto-color-drag&drop"));
  ASSERT_NE(DragAndDropColorExchange::colorOf(&drag), nullptr);
  EXPECT_TRUE(DragAndDropColorExchange::colorOf(&drag)->isEqual(c, false));
  QMimeData plain;
  plain.setData("application/zelto-color-drag&drop", QByteArray("junk"));
  EXPECT_EQ(DragAndDropColorExchange::colorOf(&plain), nullptr);
  EXPECT_EQ(QMetaType::type("Zelto::DataStorage::ColorExchange"), qMetaTypeId<ColorExchange>());
}
