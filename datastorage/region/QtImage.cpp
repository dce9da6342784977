// Planes and channels as Qt images, thumbnails and resource cursors.

#include "datastorage/region/QtImage.h"
#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/ColorExchange.h"
#include "datastorage/PlaneTransfer.h"

#include <QPixmap>
#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

// The cursor images live in "cursors.qrc"; a static library needs its
// resources registered by hand before the first lookup.
static void registerCursorResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(cursors); });
}

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

int roundHalfAway(double v) { return Frame::truncToInt(v >= 0 ? v + 0.5 : v - 0.5); }

const std::uint32_t kAllIds = 0x7FFFFFFEu;
const std::uint32_t kImageIds = 0x1FFFEu; // ids 1..16

// Gray (and alpha) expanded into blue, green, red, alpha when no colour
// conversion is at hand: the grey level shows as itself.
void grayToImage(const PixelPlane& plane, QImage& image)
{
    const bool alpha = plane.hasChannel(ChannelAlpha);
    const std::uint32_t ids[] = {ChannelGray, ChannelAlpha, std::uint32_t(-1)};
    const PixelFormat ga(ids, ElemU8);
    std::vector<std::uint8_t> row(std::size_t(plane.width()) * 2);
    for (int y = 0; y < plane.height(); ++y) {
        tGetData<PixelPlane>(plane, Rect(0, y, plane.width(), y + 1), row.data(), 0, ga);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < plane.width(); ++x) {
            const std::uint32_t g = row[std::size_t(2 * x)];
            const std::uint32_t a = alpha ? row[std::size_t(2 * x + 1)] : 0xFFu;
            out[x] = (a << 24) | (g << 16) | (g << 8) | g;
        }
    }
}

// Row by row through the converter from the plane's own format.
void convertedToImage(const PixelPlane& plane, const PixelFormat& format, const RowConverter& conv, QImage& image)
{
    std::vector<std::uint8_t> row(std::size_t(plane.width()) * format.pixelSize);
    for (int y = 0; y < plane.height(); ++y) {
        tGetData<PixelPlane>(plane, Rect(0, y, plane.width(), y + 1), row.data(), 0, format);
        conv.convert(row.data(), image.scanLine(y), plane.width());
    }
}

// Ramp index of one element; out-of-range floats are clamped into the ramp.
template <class T>
int rampIndex(T v)
{
    if constexpr (std::is_same<T, std::uint8_t>::value) {
        return v;
    } else if constexpr (std::is_same<T, std::uint16_t>::value) {
        return v / 257;
    } else {
        const T p = v * T(255);
        const int i = Frame::truncToInt(p < T(0) ? p - T(0.5) : p + T(0.5));
        return i < 0 ? 0 : (i > 255 ? 255 : i);
    }
}

template <class T>
void channelPixels(QImage& image, const DataChannel& channel, const QRgb ramp[256])
{
    DataChannel::TileReadOnly in(&channel, -1);
    for (int ty = 0; ty < int(channel.tilesY()); ++ty)
        for (int tx = 0; tx < int(channel.tilesX()); ++tx) {
            in.switchToXY(tx, ty);
            if (!in.isValid())
                continue;
            const T* s = in.ptr<T>();
            const int x1 = std::min(channel.width(), tx * TileDim + TileDim);
            const int y1 = std::min(channel.height(), ty * TileDim + TileDim);
            for (int y = ty * TileDim; y < y1; ++y) {
                QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
                const T* row = s + std::size_t(y & 63) * TileDim;
                for (int x = tx * TileDim; x < x1; ++x)
                    out[x] = ramp[rampIndex(row[x & 63])];
            }
        }
}

inline QRgb avgPixel(QRgb p, QRgb q) { return (p & q) + (((p ^ q) >> 1) & 0x7F7F7F7Fu); }

} // namespace

QSize thumbnailSize(int w, int h, int n)
{
    if (w < 1 || h < 1)
        return QSize(1, 1);
    const double a = double(w) / double(h);
    int tw = n, th = n;
    if (a >= 1)
        th = roundHalfAway(n / a);
    else
        tw = roundHalfAway(a * n);
    return QSize(tw < 2 ? 1 : tw, th < 2 ? 1 : th);
}

bool planeToImage(QImage& out, const PixelPlane& plane)
{
    if (plane.width() < 1 || plane.height() < 1) {
        out = QImage();
        return true;
    }
    const PixelFormat format = plane.pixelFormat(kImageIds);
    const bool alpha = format.hasChannel(ChannelAlpha);
    QImage image(plane.width(), plane.height(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.fill(0xFF000000u);
    const PixelFormat target = PixelFormat::bgra8();
    const RowConverterRef conv = makeColorConversion(format, plane.profile(), target, ProfileRef(), kColorDefaultOption,
                                                    kColorDefaultOption, kTransformNoPrecalculation);
    const std::uint32_t colour = format.channelMask() & kColorChannelsMask;
    if (conv)
        convertedToImage(plane, format, *conv, image);
    else if (colour == kGrayMask || (!(colour & kRGBMask) && format.hasChannel(ChannelGray)))
        grayToImage(plane, image);
    else
        tGetData<PixelPlane>(plane, plane.rect(), image.bits(), std::uint32_t(image.bytesPerLine()), target);
    out = image;
    return true;
}

void channelToImage(QImage& out, const DataChannel& channel, const QColor& c0, const QColor& c1)
{
    if (channel.width() < 1 || channel.height() < 1) {
        out = QImage();
        return;
    }
    QRgb ramp[256];
    const int a[3] = {c0.red(), c0.green(), c0.blue()}, b[3] = {c1.red(), c1.green(), c1.blue()};
    for (int i = 0; i < 256; ++i) {
        int comp[3];
        for (int k = 0; k < 3; ++k)
            comp[k] = (a[k] * 255 + 127 + i * (b[k] - a[k])) / 255;
        ramp[i] = 0xFF000000u | std::uint32_t(comp[0]) << 16 | std::uint32_t(comp[1]) << 8 | std::uint32_t(comp[2]);
    }
    QImage image(channel.width(), channel.height(), QImage::Format_RGB32);
    if (image.isNull()) {
        out = QImage();
        return;
    }
    image.fill(ramp[0]);
    Frame::dispatchType(channel.type(), [&](auto zero) {
        channelPixels<decltype(zero)>(image, channel, ramp);
        return true;
    });
    out = image;
}

QImage scaleImageSampled(const QImage& source, int w, int h)
{
    if (source.isNull())
        return QImage();
    QImage src = source;
    if (src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32)
        src = src.convertToFormat(src.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    w = std::max(1, w);
    h = std::max(1, h);
    QImage dst(w, h, src.format());
    if (dst.isNull())
        return QImage();
    dst.fill(0u);
    const std::int64_t stepX = std::int64_t(src.width()) * 256 / w, stepY = std::int64_t(src.height()) * 256 / h;
    for (int j = 0; j < h; ++j) {
        const std::int64_t y = stepY / 4 + j * stepY;
        const std::int64_t r0 = y >> 8, r1 = (y + stepY / 2) >> 8;
        if (r0 >= src.height() || r1 >= src.height())
            break;
        const QRgb* up = reinterpret_cast<const QRgb*>(src.constScanLine(int(r0)));
        const QRgb* lo = reinterpret_cast<const QRgb*>(src.constScanLine(int(r1)));
        QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(j));
        for (int i = 0; i < w; ++i) {
            const std::int64_t x0 = (stepX / 4 + i * stepX) >> 8, x1 = ((3 * stepX) / 4 + i * stepX) >> 8;
            const int c0 = int(std::min<std::int64_t>(x0, src.width() - 1));
            const int c1 = int(std::min<std::int64_t>(x1, src.width() - 1));
            out[i] = avgPixel(avgPixel(lo[c0], lo[c1]), avgPixel(up[c0], up[c1]));
        }
    }
    return dst;
}

QImage scaleImageToFit(const QImage& image, int size)
{
    if (image.isNull())
        return QImage();
    const int larger = std::max(image.width(), image.height());
    if (larger == size)
        return image.copy();
    const double s = double(size) / double(larger);
    return scaleImageSampled(image, roundHalfAway(image.width() * s), roundHalfAway(image.height() * s));
}

bool channelThumbnail(QImage& out, const DataChannel& channel, const QColor& colour, int size)
{
    const int m = std::max(channel.width(), channel.height());
    if (m <= size) {
        channelToImage(out, channel, Qt::black, colour);
        return true;
    }
    QImage image;
    if (m <= 2 * size) {
        channelToImage(image, channel, Qt::black, colour);
    } else {
        const QSize t = thumbnailSize(channel.width(), channel.height(), size);
        DataChannel small(2 * t.width(), 2 * t.height(), channel.type());
        resampleNearest(small, channel, small.rect(), channel.rect(), nullptr);
        channelToImage(image, small, Qt::black, colour);
    }
    out = scaleImageToFit(image, size);
    return true;
}

bool planeThumbnail(QImage& out, const PixelPlane& plane, int size)
{
    const std::uint32_t mask = plane.channelMask(kAllIds);
    if (mask && !(mask & (mask - 1))) {
        const DataChannel* only = plane.channel(std::uint32_t(__builtin_ctz(mask)));
        return only && channelThumbnail(out, *only, Qt::white, size);
    }
    const int m = std::max(plane.width(), plane.height());
    if (m <= size)
        return planeToImage(out, plane);
    QImage image;
    bool ok;
    if (m <= 2 * size) {
        ok = planeToImage(image, plane);
    } else {
        const QSize t = thumbnailSize(plane.width(), plane.height(), size);
        const PixelFormat format = plane.pixelFormat(kImageIds);
        PixelPlane small(format, QSize(2 * t.width(), 2 * t.height()), plane.profile());
        for (auto id = firstChannelId(mask & kImageIds); id; ++id) {
            DataChannel* d = small.channelRW(*id);
            const DataChannel* s = plane.channel(*id);
            if (d && s)
                resampleNearest(*d, *s, d->rect(), s->rect(), nullptr);
        }
        ok = planeToImage(image, small);
    }
    if (!ok)
        return false;
    out = scaleImageToFit(image, size);
    return true;
}

QCursor loadResourceCursor(const char* name, int hotX, int hotY)
{
    registerCursorResources();
    const QString file = QString::fromUtf8(name ? name : "");
    QPixmap pixmap(QStringLiteral(":/cursors/") + file);
    if (pixmap.isNull())
        pixmap = QPixmap(QStringLiteral(":/cursors/Resources/") + file);
    if (pixmap.isNull()) {
        qCritical("Resource '%s' not found (searched: :/cursors and :/cursors/Resources)\n", name ? name : "");
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(pixmap, hotX, hotY);
}

PixelPlane::ptr_t imageToPlane(const QImage& source)
{
    if (source.isNull())
        return PixelPlane::ptr_t();
    const QSize size = source.size();
    const Rect all(0, 0, size.width(), size.height());
    switch (source.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16: {
        const std::int32_t type = source.format() == QImage::Format_Grayscale8 ? ElemU8 : ElemU16;
        auto plane = makeRef<PixelPlane>(kGrayMask, type, size);
        tSetData<PixelPlane>(*plane, all, source.constBits(), std::uint32_t(source.bytesPerLine()),
                             PixelFormat(kGrayMask, type));
        return plane;
    }
    case QImage::Format_RGBA64:
    case QImage::Format_RGBX64: {
        // Red, green, blue, alpha as 16-bit words in memory order.
        const bool alpha = source.format() == QImage::Format_RGBA64;
        const std::uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, alpha ? ChannelAlpha : ChannelNone,
                                     std::uint32_t(-1)};
        auto plane = makeRef<PixelPlane>(kRGBMask | (alpha ? 1u << ChannelAlpha : 0u), ElemU16, size);
        tSetData<PixelPlane>(*plane, all, source.constBits(), std::uint32_t(source.bytesPerLine()),
                             PixelFormat(ids, ElemU16));
        return plane;
    }
    default: {
        const bool alpha = source.hasAlphaChannel();
        const QImage img = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        PixelFormat format = PixelFormat::bgra8();
        if (!alpha)
            format = PixelFormat::withPlaceholders(format, 1u << ChannelAlpha);
        auto plane = makeRef<PixelPlane>(kRGBMask | (alpha ? 1u << ChannelAlpha : 0u), ElemU8, size);
        tSetData<PixelPlane>(*plane, all, img.constBits(), std::uint32_t(img.bytesPerLine()), format);
        return plane;
    }
    }
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
