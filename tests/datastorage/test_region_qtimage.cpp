// Qt image helpers: exact round trips for 8- and 16-bit RGB(A) and gray,
// channel ramps (out-of-range floats clamped), the sampled scaler, the
// thumbnail sizes, and cursors from the resources.

#include "test_region_support.h"

#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/region/QtImage.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cmath>

using namespace RegionTest;

namespace {

QGuiApplication* app()
{
    static int argc = 1;
    static char name[] = "test_region_qtimage";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return a;
}

QImage randomImage(int w, int h, QImage::Format f, std::mt19937& rng)
{
    QImage img(w, h, f);
    for (int y = 0; y < h; ++y) {
        uchar* line = img.scanLine(y);
        for (int i = 0; i < img.bytesPerLine(); ++i)
            line[i] = uchar(rng() & 255);
    }
    return img;
}

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

TEST(QtImage, RoundTripsKeepEveryValue)
{
    std::mt19937 rng(51);
    for (QImage::Format f : {QImage::Format_ARGB32, QImage::Format_RGB32}) {
        const QImage img = randomImage(130, 70, f, rng);
        auto plane = R::imageToPlane(img);
        ASSERT_TRUE(plane);
        QImage back;
        ASSERT_TRUE(R::planeToImage(back, *plane));
        EXPECT_EQ(back.format(), f);
        EXPECT_TRUE(samePixels(back, img));
    }
    // Gray: the plane holds the image's values; the image shows them grey.
    const QImage gray = randomImage(67, 33, QImage::Format_Grayscale8, rng);
    auto gp = R::imageToPlane(gray);
    ASSERT_TRUE(gp);
    QImage gback;
    ASSERT_TRUE(R::planeToImage(gback, *gp));
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x) {
            const int v = gray.constScanLine(y)[x];
            ASSERT_EQ(at<std::uint8_t>(*gp->channel(ChannelGray), x, y), v);
            ASSERT_EQ(gback.pixel(x, y), qRgb(v, v, v));
        }
    // 16 bits: RGBA64 and Grayscale16 images keep every word in the plane,
    // and 8-bit values widened to 16 bits come back exactly.
    const QImage rgba64 = randomImage(40, 20, QImage::Format_RGBA64, rng);
    auto p64 = R::imageToPlane(rgba64);
    ASSERT_TRUE(p64);
    const std::uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(at<std::uint16_t>(*p64->channel(ids[k]), x, y),
                          reinterpret_cast<const quint16*>(rgba64.constScanLine(y))[4 * x + k]);
    const QImage g16 = randomImage(21, 9, QImage::Format_Grayscale16, rng);
    auto pg16 = R::imageToPlane(g16);
    ASSERT_TRUE(pg16);
    EXPECT_EQ(at<std::uint16_t>(*pg16->channel(ChannelGray), 20, 8), reinterpret_cast<const quint16*>(g16.constScanLine(8))[20]);

    const QImage img8 = randomImage(50, 30, QImage::Format_ARGB32, rng);
    auto plane8 = R::imageToPlane(img8);
    PixelPlane wide(kRGBMask | (1u << ChannelAlpha), ElemU16, plane8->size());
    for (std::uint32_t id : ids)
        wide.channelRW(id)->copyRect(*plane8->channel(id), plane8->rect(), QPoint(0, 0));
    QImage back16;
    ASSERT_TRUE(R::planeToImage(back16, wide));
    EXPECT_TRUE(samePixels(back16, img8));

    QImage empty;
    ASSERT_TRUE(R::planeToImage(empty, PixelPlane(kRGBMask, ElemU8, QSize(0, 5))));
    EXPECT_TRUE(empty.isNull());
}

// A plane of another colour model reaches the image through one colour
// conversion with the default intents and no precalculated tables.
struct ModelProfile : Zelto::RefCountedMT {};

struct SeenConversion {
    int builds = 0;
    std::uint32_t intent = 0, proofIntent = 0, flags = 0;
} g_seen;

ProfileRef profileOfModel(int model)
{
    static const ProfileRef profiles[6] = {ProfileRef(), ProfileRef(new ModelProfile), ProfileRef(new ModelProfile),
                                           ProfileRef(new ModelProfile), ProfileRef(new ModelProfile),
                                           ProfileRef(new ModelProfile)};
    return model >= 1 && model <= 5 ? profiles[model] : ProfileRef();
}

RowConverterRef recordConversion(const PixelFormat&, const ProfileRef&, const PixelFormat&, const ProfileRef&,
                                 std::uint32_t intent, std::uint32_t proofIntent, std::uint32_t flags)
{
    ++g_seen.builds;
    g_seen.intent = intent, g_seen.proofIntent = proofIntent, g_seen.flags = flags;
    return RowConverterRef();
}

TEST(QtImage, OtherModelsConvertWithoutPrecalculation)
{
    const ColorEngineHooks saved = colorEngineHooks();
    ColorEngineHooks hooks;
    hooks.defaultProfile = &profileOfModel;
    hooks.buildConversion = &recordConversion;
    setColorEngineHooks(hooks);
    QImage image;
    EXPECT_TRUE(R::planeToImage(image, PixelPlane(kCMYKMask, ElemU8, QSize(3, 2))));
    setColorEngineHooks(saved);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(g_seen.builds, 1);
    EXPECT_EQ(g_seen.intent, ~0u);
    EXPECT_EQ(g_seen.proofIntent, ~0u);
    EXPECT_EQ(g_seen.flags, 64u);
}

TEST(QtImage, ChannelRamps)
{
    auto ramp = makeChannel<std::uint8_t>(256, 1, [](int x, int) { return std::uint8_t(x); });
    QImage img;
    R::channelToImage(img, *ramp, Qt::black, Qt::white);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(img.pixel(i, 0), qRgb(i, i, i));
    R::channelToImage(img, *ramp, Qt::black, QColor(255, 0, 0));
    EXPECT_EQ(img.pixel(128, 0), qRgb(128, 0, 0));

    // Floats outside 0..1 (and NaN) land on the ends of the ramp.
    auto f = makeChannel<float>(5, 1, [](int x, int) {
        const float v[] = {-0.5f, 1.5f, 1e30f, NAN, 0.5f};
        return v[x];
    });
    R::channelToImage(img, *f, Qt::black, Qt::white);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(2, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(4, 0), qRgb(128, 128, 128));
    auto d = makeChannel<double>(2, 1, [](int x, int) { return x ? -3.0 : 7.0; });
    R::channelToImage(img, *d, Qt::black, Qt::white);
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(1, 0), qRgb(0, 0, 0));
}

TEST(QtImage, SampledScalingAndThumbnailSizes)
{
    QImage four(2, 2, QImage::Format_RGB32);
    four.setPixel(0, 0, 0xFF000000u);
    four.setPixel(1, 0, 0xFF010101u);
    four.setPixel(0, 1, 0xFF010101u);
    four.setPixel(1, 1, 0xFF010101u);
    EXPECT_EQ(R::scaleImageSampled(four, 1, 1).pixel(0, 0), 0xFF000000u);

    QImage wide(100, 50, QImage::Format_ARGB32);
    wide.fill(0xFF336699u);
    const QImage up = R::scaleImageToFit(wide, 256);
    EXPECT_EQ(up.size(), QSize(256, 128));
    EXPECT_EQ(up.pixel(200, 100), 0xFF336699u);

    struct Case
    {
        int w, h;
        QSize expect;
    } cases[] = {{300, 200, QSize(256, 171)}, {1000, 10, QSize(256, 3)}, {100, 50, QSize(100, 50)}};
    for (const Case& c : cases) {
        PixelPlane plane(kRGBMask, ElemU8, QSize(c.w, c.h));
        QImage t;
        ASSERT_TRUE(R::planeThumbnail(t, plane, 256));
        EXPECT_EQ(t.size(), c.expect) << c.w << "x" << c.h;
    }
    // Zero and negative sizes give the smallest image, never a crash.
    EXPECT_EQ(R::scaleImageSampled(wide, 0, -5).size(), QSize(1, 1));
    EXPECT_EQ(R::scaleImageToFit(wide, 0).size(), QSize(1, 1));
    for (int n : {0, -3}) {
        PixelPlane plane(kRGBMask, ElemU8, QSize(40, 30));
        QImage t;
        EXPECT_TRUE(R::planeThumbnail(t, plane, n));
        EXPECT_LE(t.width(), 40);
    }
    EXPECT_TRUE(R::scaleImageSampled(QImage(), 5, 5).isNull());

    // A plane with only a mask channel shows grey levels.
    PixelPlane mask(1u << ChannelMask, ElemF32, QSize(600, 20));
    const float one = 1.0f;
    mask.channelRW(ChannelMask)->fillRect(Rect(0, 0, 300, 20), &one);
    QImage t;
    ASSERT_TRUE(R::planeThumbnail(t, mask, 256));
    EXPECT_EQ(t.size(), QSize(256, 9));
    EXPECT_EQ(t.pixel(10, 4), qRgb(255, 255, 255));
    EXPECT_EQ(t.pixel(250, 4), qRgb(0, 0, 0));
}

TEST(QtImage, CursorsComeFromTheResources)
{
    app();
    struct Case
    {
        const char* name;
        int x, y;
    } cases[] = {{"HandOpen.png", -1, -1}, {"HandClose.png", -1, -1}, {"ZoomIn.png", 6, 6},
                 {"ZoomOut.png", 6, 6},    {"ZoomNone.png", 6, 6},    {"EyeDrop_32x32.png", 2, 15},
                 {"paint_bucket_32x32.png", 14, 12}};
    for (const Case& c : cases) {
        const QCursor cursor = R::loadResourceCursor(c.name, c.x, c.y);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << c.name;
        EXPECT_FALSE(cursor.pixmap().isNull()) << c.name;
        if (c.x >= 0) {
            EXPECT_EQ(cursor.hotSpot(), QPoint(c.x, c.y)) << c.name;
        }
    }
    static QString logged;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
        if (type == QtCriticalMsg)
            logged += m;
    });
    const QCursor missing = R::loadResourceCursor("NoSuchCursor.png", 1, 1);
    qInstallMessageHandler(previous);
    EXPECT_EQ(missing.shape(), Qt::ArrowCursor);
    EXPECT_TRUE(logged.contains(
        QStringLiteral("Resource 'NoSuchCursor.png' not found (searched: :/cursors and :/cursors/Resources)")));
}

} // namespace
