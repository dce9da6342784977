#pragma once
// Small builders shared by the rendering tests.

#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "document/layers/LayerTransform.h"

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

// FNV-1a over the plane's pixels as 8-bit blue, green, red, alpha: the
// golden of a picture reviewed by eye.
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

// Saves the plane as a PNG under build/artifacts/ for a person to look at.
inline void saveArtifact(const Zelto::DataStorage::PixelPlane& p, const QString& name)
{
    QImage image(p.width(), p.height(), QImage::Format_ARGB32);
    Zelto::DataStorage::tGetData(p, p.rect(), image.bits(), std::uint32_t(image.bytesPerLine()),
                                 Zelto::DataStorage::PixelFormat::bgra8());
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../../artifacts");
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name);
}

} // namespace RenderTest
