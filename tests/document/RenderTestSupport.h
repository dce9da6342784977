#pragma once
// Small builders shared by the rendering tests.

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "document/layers/LayerTransform.h"
#include "support/ReferencePicture.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace RenderTest {

// An affine matrix in row-vector form: (x, y) -> (m11 x + m21 y + m31,
// m12 x + m22 y + m32).
inline Zelto::Document::DAffineTransform matrix(double m11, double m12, double m21, double m22, double m31,
                                                double m32)
{
    Zelto::Document::DAffineTransform t;
    t.m = {m11, m12, 0, m21, m22, 0, m31, m32, 1};
    return t;
}

// An 8-bit RGB colour as the styles keep it.
inline Zelto::DataStorage::ColorExchange colour(int r, int g, int b)
{
    return Zelto::DataStorage::ColorExchange::fromQColor(QColor(r, g, b));
}

// FNV-1a over the plane's pixels as 8-bit blue, green, red, alpha: the
// golden of a picture reviewed by eye whose every pixel our own code
// computes. What Qt's raster painter draws differs between machines and is
// held to a reference picture instead (support/ReferencePicture.h).
inline std::uint32_t planeChecksum(const Zelto::DataStorage::PixelPlane& p)
{
    std::vector<std::uint8_t> bytes(std::size_t(p.width()) * std::size_t(p.height()) * 4);
    Zelto::DataStorage::tGetData(p, p.rect(), bytes.data(), std::uint32_t(p.width() * 4),
                                 Zelto::DataStorage::PixelFormat::bgra8());
    std::uint32_t h = 2166136261u;
    for (std::uint8_t b : bytes)
        h = (h ^ b) * 16777619u;
    return h;
}

// The plane as an 8-bit ARGB picture.
inline QImage toImage(const Zelto::DataStorage::PixelPlane& p)
{
    QImage image(p.width(), p.height(), QImage::Format_ARGB32);
    Zelto::DataStorage::tGetData(p, p.rect(), image.bits(), std::uint32_t(image.bytesPerLine()),
                                 Zelto::DataStorage::PixelFormat::bgra8());
    return image;
}

// The picture moved by (dx, dy) within its frame, transparent where it
// uncovers: the drawing of a fixture placed a pixel off.
inline QImage shifted(const QImage& image, int dx, int dy)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    out.fill(0);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (QRect(QPoint(), source.size()).contains(x + dx, y + dy))
                out.setPixel(x + dx, y + dy, source.pixel(x, y));
    return out;
}

// Saves the plane as a PNG under build/artifacts/ for a person to look at.
inline void saveArtifact(const Zelto::DataStorage::PixelPlane& p, const QString& name)
{
    const QImage image = toImage(p);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../../artifacts");
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name);
}

// How far a 128 x 64 picture drawn by Qt's raster painter may stand from
// its reference. Qt's plain, SSE4.1 and AVX2 routines draw the fixtures here
// alike as they show: they differ only in the unpremultiplied colour of 15
// half-covered pixels, by 1. A difference of 6 leaves room for a rounding of
// 1 or 2 in each blend of a fill and its stroke; the antialiased pixels of
// the fixtures (about 580 of 8192) may all be off. A shape moved by a pixel
// differs by 180 or more, a stroke left out by 255, a colour 12 off by 12;
// a colour 3 off is refused by the count (some 1700 pixels).
constexpr Zelto::Test::PictureBounds kQtPaintedBounds{6, 640};

} // namespace RenderTest
