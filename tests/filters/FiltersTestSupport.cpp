#include "FiltersTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <cstdint>

namespace FiltersTest {

using namespace Zelto;

QString artifactsDir()
{
#ifdef ZELTO_ARTIFACTS_DIR
    const QString dir = QStringLiteral(ZELTO_ARTIFACTS_DIR);
#else
    const QString dir = QDir::currentPath() + QStringLiteral("/artifacts");
#endif
    QDir().mkpath(dir);
    return dir;
}

namespace {
// The PNG chunk checksum.
std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= std::uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}
} // namespace

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray pngClaimingSize(int side)
{
    QImage small(4, 4, QImage::Format_Grayscale8);
    small.fill(9);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    // IHDR width and height sit at bytes 16..23, its CRC at 29..32.
    for (int i : {16, 20})
        for (int k = 0; k < 4; ++k)
            png[i + k] = char(std::uint32_t(side) >> (24 - 8 * k));
    const std::uint32_t crc = crc32(png.mid(12, 17));
    for (int k = 0; k < 4; ++k)
        png[29 + k] = char(crc >> (24 - 8 * k));
    return png;
}

} // namespace FiltersTest
