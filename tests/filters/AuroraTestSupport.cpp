#include "AuroraTestSupport.h"

#include "datastorage/PlaneTransfer.h"

#include <QDir>
#include <QPainter>

#include <vector>

namespace AuroraTest {

using namespace Zelto::DataStorage;

namespace {
constexpr std::uint32_t kRgbaMask = 0x201Cu;
}

PixelPlane planeFromImage(const QImage& source, std::int32_t type)
{
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    PixelPlane plane(kRgbaMask, type, image.size());
    const int w = image.width(), h = image.height();
    const std::size_t n = std::size_t(w) * std::size_t(h) * 4;
    std::vector<std::uint8_t> bytes(n * elementSizeOf(type));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = image.constScanLine(y);
        for (int i = 0; i < w * 4; ++i) {
            const std::size_t k = std::size_t(y) * std::size_t(w) * 4 + std::size_t(i);
            const std::uint8_t v = row[i];
            if (type == ElemU8)
                bytes[k] = v;
            else if (type == ElemU16)
                reinterpret_cast<std::uint16_t*>(bytes.data())[k] = std::uint16_t(v * 257);
            else
                reinterpret_cast<float*>(bytes.data())[k] = float(v) / 255.f;
        }
    }
    tSetData(plane, plane.rect(), bytes.data(), 0, PixelFormat(kRgbaMask, type));
    return plane;
}

QImage imageFromPlane(const PixelPlane& plane)
{
    QImage image(plane.size(), QImage::Format_RGBA8888);
    std::vector<std::uint8_t> bytes(std::size_t(plane.width()) * std::size_t(plane.height()) * 4);
    tGetData(plane, plane.rect(), bytes.data(), 0, PixelFormat(kRgbaMask, ElemU8));
    for (int y = 0; y < plane.height(); ++y)
        std::copy(bytes.begin() + std::ptrdiff_t(y) * plane.width() * 4,
                  bytes.begin() + std::ptrdiff_t(y + 1) * plane.width() * 4, image.scanLine(y));
    return image;
}

std::uint64_t checksum(const PixelPlane& plane)
{
    const std::int32_t type = plane.commonType();
    std::vector<std::uint8_t> bytes(std::size_t(plane.width()) * std::size_t(plane.height()) * 4 *
                                    elementSizeOf(type));
    tGetData(plane, plane.rect(), bytes.data(), 0, PixelFormat(kRgbaMask, type));
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

QString saveArtifact(const QImage& image, const QString& name)
{
    QDir().mkpath(QStringLiteral(ZELTO_ARTIFACTS_DIR));
    const QString path = QStringLiteral(ZELTO_ARTIFACTS_DIR "/") + name;
    image.save(path);
    return path;
}

QImage syntheticSky(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool ground = y > height * 3 / 4;
            const int sky = 10 + 40 * y / height;
            image.setPixel(x, y, ground ? qRgba(40 + x * 60 / width, 50, 30, 255) : qRgba(sky / 3, sky / 2, sky, 255));
        }
    return image;
}

Zelto::DataStorage::PixelPlane emptyLike(const Zelto::DataStorage::PixelPlane& source)
{
    return Zelto::DataStorage::PixelPlane(source.pixelFormat(), source.size(), source.profile());
}

bool samePixels(const Zelto::DataStorage::PixelPlane& a, const Zelto::DataStorage::PixelPlane& b)
{
    return imageFromPlane(a) == imageFromPlane(b);
}

Zelto::DataStorage::DataChannel ellipseMask(int w, int h, const QRect& box)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(box);
    painter.end();
    Zelto::DataStorage::DataChannel mask(w, h, Zelto::DataStorage::ElemU8);
    std::vector<std::uint8_t> bytes(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        std::copy(image.constScanLine(y), image.constScanLine(y) + w, bytes.begin() + std::ptrdiff_t(y) * w);
    Zelto::DataStorage::setData(mask, mask.rect(), bytes.data(), std::uint32_t(w));
    return mask;
}

} // namespace AuroraTest
