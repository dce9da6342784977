#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/raster/ImageImport.h"

using namespace Zelto;
using namespace Zelto::DataStorage;

namespace {

template <class T>
std::vector<T> values(const PixelPlane& plane, std::uint32_t id)
{
    const DataChannel* c = plane.channel(id);
    if (!c)
        return {};
    std::vector<T> v(std::size_t(c->width()) * c->height());
    getData(*c, c->rect(), v.data(), std::uint32_t(c->width() * sizeof(T)));
    return v;
}

constexpr std::uint32_t kBGRA = kRGBMask | (1u << ChannelAlpha);

QImage pattern(QImage::Format format, int w = 70, int h = 67)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 3) & 255, (y * 5) & 255, (x + y) & 255, (x * 7 + 13) & 255));
    return format == QImage::Format_ARGB32 ? img : img.convertToFormat(format);
}

void expectPlaneHoldsArgb(const PixelPlane& plane, const QImage& argb)
{
    ASSERT_EQ(plane.width(), argb.width());
    ASSERT_EQ(plane.height(), argb.height());
    const auto r = values<std::uint8_t>(plane, ChannelRed), g = values<std::uint8_t>(plane, ChannelGreen),
               b = values<std::uint8_t>(plane, ChannelBlue), a = values<std::uint8_t>(plane, ChannelAlpha);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            const std::size_t i = std::size_t(y) * argb.width() + x;
            ASSERT_EQ(r[i], qRed(p));
            ASSERT_EQ(g[i], qGreen(p));
            ASSERT_EQ(b[i], qBlue(p));
            ASSERT_EQ(a[i], qAlpha(p));
        }
}

TEST(ImageImport, ArgbReplaceKeepsStraightValuesAndIgnoresAddAlpha)
{
    const QImage img = pattern(QImage::Format_ARGB32);
    for (bool addAlpha : {false, true}) {
        PixelPlane plane(kGrayMask, ElemU16, QSize(5, 5));
        EXPECT_TRUE(imageToPlane(plane, img, false, addAlpha));
        EXPECT_EQ(plane.channelMask(), kBGRA);
        EXPECT_EQ(plane.channelType(0), ElemU8);
        expectPlaneHoldsArgb(plane, img);
    }
}

TEST(ImageImport, OtherFormatsGoThroughQtConversion)
{
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888,
                             QImage::Format_Grayscale8, QImage::Format_RGB16, QImage::Format_Mono}) {
        const QImage img = pattern(f);
        PixelPlane plane;
        imageToPlane(plane, img, false, false);
        EXPECT_EQ(plane.channelMask(), kBGRA) << f;
        expectPlaneHoldsArgb(plane, img.convertToFormat(QImage::Format_ARGB32));
        if (!img.hasAlphaChannel()) {
            for (auto a : values<std::uint8_t>(plane, ChannelAlpha))
                ASSERT_EQ(a, 255);
        }
    }
}

QImage indexed(const QVector<QRgb>& table, int w = 90, int h = 70)
{
    QImage img(w, h, QImage::Format_Indexed8);
    img.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.scanLine(y)[x] = std::uint8_t((x * 7 + y * 3) % 256);
    return img;
}

TEST(ImageImport, GrayIndexedBecomesGrayPlane)
{
    QVector<QRgb> ramp, inverted, colours;
    for (int i = 0; i < 256; ++i) {
        ramp.push_back(qRgb(i, i, i));
        inverted.push_back(qRgb(255 - i, 255 - i, 255 - i));
        colours.push_back(qRgb(i, 255 - i, i / 2));
    }
    const QImage img = indexed(ramp);
    for (bool addAlpha : {false, true}) {
        PixelPlane plane;
        imageToPlane(plane, img, false, addAlpha);
        EXPECT_EQ(plane.channelMask(), kGrayMask | (addAlpha ? 1u << ChannelAlpha : 0u));
        const auto g = values<std::uint8_t>(plane, ChannelGray);
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 90; ++x)
                ASSERT_EQ(g[std::size_t(y) * 90 + x], img.pixelIndex(x, y));
        for (auto a : values<std::uint8_t>(plane, ChannelAlpha))
            ASSERT_EQ(a, 255);
    }
    // Qt counts an indexed image as gray only for the identity ramp: an
    // inverted ramp goes through Qt's conversion into an RGBA plane.
    const QImage inv = indexed(inverted);
    const QImage copy = inv.copy();
    PixelPlane plane;
    imageToPlane(plane, inv, false, false);
    EXPECT_EQ(plane.channelMask(), kBGRA);
    const auto r = values<std::uint8_t>(plane, ChannelRed);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x)
            ASSERT_EQ(r[std::size_t(y) * 90 + x], 255 - inv.pixelIndex(x, y));
    EXPECT_TRUE(inv == copy);
    // Coloured entries: an RGBA plane.
    PixelPlane colourPlane;
    imageToPlane(colourPlane, indexed(colours), false, true);
    EXPECT_EQ(colourPlane.channelMask(), kBGRA);
    expectPlaneHoldsArgb(colourPlane, indexed(colours).convertToFormat(QImage::Format_ARGB32));
}

TEST(ImageImport, IndexBeyondShortGrayTableIsDefined)
{
    const QVector<QRgb> table = {qRgb(0, 0, 0), qRgb(1, 1, 1), qRgb(2, 2, 2)};
    QImage img(40, 3, QImage::Format_Indexed8);
    img.setColorTable(table);
    for (int x = 0; x < 40; ++x) {
        img.scanLine(0)[x] = std::uint8_t(x % 3);
        img.scanLine(1)[x] = std::uint8_t(200 + x);
        img.scanLine(2)[x] = 255;
    }
    ASSERT_TRUE(img.isGrayscale());
    PixelPlane plane;
    imageToPlane(plane, img, false, false);
    const auto g = values<std::uint8_t>(plane, ChannelGray);
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(g[std::size_t(x)], x % 3);
        EXPECT_EQ(g[40 + std::size_t(x)], 200 + x); // past the table: the index itself
        EXPECT_EQ(g[80 + std::size_t(x)], 255);
    }
}

struct DummyProfile : RefCountedMT
{
};

TEST(ImageImport, ConvertModeWithoutConversion)
{
    const QImage img = pattern(QImage::Format_ARGB32, 100, 80);
    PixelPlane plane(kBGRA | (1u << ChannelMask), ElemU16, QSize(30, 30));
    const std::uint16_t mask = 1234;
    plane.channelRW(ChannelMask)->fillRect(plane.rect(), &mask);
    plane.setProfile(ProfileRef());
    imageToPlane(plane, img, true, false);
    EXPECT_EQ(plane.size(), QSize(100, 80));
    const auto r = values<std::uint16_t>(plane, ChannelRed), a = values<std::uint16_t>(plane, ChannelAlpha),
               m = values<std::uint16_t>(plane, ChannelMask);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::size_t i = std::size_t(y) * 100 + x;
            ASSERT_EQ(r[i], qRed(img.pixel(x, y)) * 257);
            ASSERT_EQ(a[i], qAlpha(img.pixel(x, y)) * 257);
            if (x < 30 && y < 30) {
                ASSERT_EQ(m[i], 1234); // kept
            }
        }
    // A plane without alpha drops the image's alpha.
    PixelPlane rgb(kRGBMask, ElemF32, QSize(1, 1));
    imageToPlane(rgb, img, true, false);
    EXPECT_EQ(rgb.channelMask(), kRGBMask);
    EXPECT_FLOAT_EQ(values<float>(rgb, ChannelBlue)[5], float(qBlue(img.pixel(5, 0))) / 255.0f);
}

TEST(ImageImport, ReplaceDropsProfileConvertKeepsIt)
{
    const ProfileRef profile(new DummyProfile);
    const QImage img = pattern(QImage::Format_RGB32, 10, 10);
    PixelPlane a(kBGRA, ElemU8, QSize(3, 3), profile);
    imageToPlane(a, img, false, false);
    EXPECT_FALSE(a.profile());
    PixelPlane b(kBGRA, ElemU8, QSize(3, 3), profile);
    imageToPlane(b, img, true, false);
    EXPECT_EQ(b.profile(), profile);
}

TEST(ImageImport, NullImage)
{
    PixelPlane a(kGrayMask, ElemU8, QSize(30, 30));
    imageToPlane(a, QImage(), false, true);
    EXPECT_EQ(a.size(), QSize(0, 0));
    EXPECT_EQ(a.channelMask(), kBGRA);
    PixelPlane b(kGrayMask, ElemU8, QSize(30, 30));
    imageToPlane(b, QImage(), true, false);
    EXPECT_EQ(b.size(), QSize(0, 0));
    EXPECT_EQ(b.channelMask(), kGrayMask);
}

// A colour engine whose only conversion turns blue-green-red-alpha bytes
// into gray (the green byte) or gray into gray plus one.
class FakeConverter : public RowConverter
{
public:
    explicit FakeConverter(bool fromGray) : m_fromGray(fromGray) {}
    void convert(const void* source, void* destination, int32_t count) const override
    {
        const auto* s = static_cast<const std::uint8_t*>(source);
        auto* d = static_cast<std::uint8_t*>(destination);
        for (int i = 0; i < count; ++i)
            d[i] = m_fromGray ? std::uint8_t(s[i] + 1) : s[4 * i + 1];
    }

private:
    bool m_fromGray;
};

ProfileRef fakeDefault(int model)
{
    static const ProfileRef profiles[6] = {ProfileRef(), ProfileRef(new DummyProfile), ProfileRef(new DummyProfile),
                                           ProfileRef(new DummyProfile), ProfileRef(new DummyProfile),
                                           ProfileRef(new DummyProfile)};
    return model >= 1 && model <= 5 ? profiles[model] : ProfileRef();
}

RowConverterRef fakeBuild(const PixelFormat& src, const ProfileRef&, const PixelFormat& dst, const ProfileRef&,
                          uint32_t, uint32_t, uint32_t flags)
{
    EXPECT_EQ(flags, 64u);
    if (dst.channelMask() != kGrayMask || dst.commonType != ElemU8)
        return RowConverterRef();
    return RowConverterRef(new FakeConverter(src.channelMask() == kGrayMask));
}

TEST(ImageImport, ConvertModeThroughColourConversion)
{
    const ColorEngineHooks saved = colorEngineHooks();
    ColorEngineHooks hooks;
    hooks.defaultProfile = &fakeDefault;
    hooks.buildConversion = &fakeBuild;
    setColorEngineHooks(hooks);
    const QImage img = pattern(QImage::Format_ARGB32, 130, 70);
    PixelPlane gray(kGrayMask, ElemU8, QSize(4, 4));
    imageToPlane(gray, img, true, false);
    const auto g = values<std::uint8_t>(gray, ChannelGray);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 130; ++x)
            ASSERT_EQ(g[std::size_t(y) * 130 + x], qGreen(img.pixel(x, y)));
    // A gray indexed image starts from the default gray profile; the plane
    // has its own profile, so a conversion applies.
    QVector<QRgb> ramp;
    for (int i = 0; i < 256; ++i)
        ramp.push_back(qRgb(i, i, i));
    PixelPlane own(kGrayMask, ElemU8, QSize(4, 4), ProfileRef(new DummyProfile));
    const QImage gi = indexed(ramp, 10, 10);
    imageToPlane(own, gi, true, false);
    EXPECT_EQ(values<std::uint8_t>(own, ChannelGray)[13], std::uint8_t(gi.pixelIndex(3, 1) + 1));
    setColorEngineHooks(saved);
}

} // namespace
