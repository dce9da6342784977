#include "LightningTestSupport.h"

#include "FiltersTestSupport.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementConvert.h"
#include "datastorage/PixelFormat.h"

#include <vector>

namespace LightningTest {

using namespace Zelto::DataStorage;

namespace {

std::size_t elementSize(std::int32_t type)
{
    switch (type) {
    case ElemU8: return 1;
    case ElemU16: return 2;
    case ElemF32: return 4;
    default: return 8;
    }
}

std::vector<std::uint8_t> channelBytes(const DataChannel& c)
{
    const std::size_t bytes = elementSize(c.type());
    std::vector<std::uint8_t> out(std::size_t(c.width()) * std::size_t(c.height()) * bytes);
    getData(c, c.rect(), out.data(), std::uint32_t(std::size_t(c.width()) * bytes));
    return out;
}

} // namespace

std::uint64_t planeChecksum(const PixelPlane& plane)
{
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t id = 1; id <= 30; ++id) {
        if (!plane.hasChannel(id))
            continue;
        for (std::uint8_t b : channelBytes(*plane.channel(id))) {
            h ^= b;
            h *= 1099511628211ull;
        }
    }
    return h;
}

bool samePixels(const PixelPlane& a, const PixelPlane& b)
{
    if (a.channelMask() != b.channelMask() || a.size() != b.size())
        return false;
    for (std::uint32_t id = 1; id <= 30; ++id)
        if (a.hasChannel(id) && channelBytes(*a.channel(id)) != channelBytes(*b.channel(id)))
            return false;
    return true;
}

QImage toImage(const PixelPlane& plane)
{
    QImage image(plane.width(), plane.height(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    const int shifts[] = {16, 8, 0, 24};
    const std::uint32_t ids[] = {2, 3, 4, ChannelAlpha};
    for (int k = 0; k < 4; ++k) {
        if (!plane.hasChannel(ids[k]))
            continue;
        const DataChannel eight(*plane.channel(ids[k]), ElemU8);
        const std::vector<std::uint8_t> bytes = channelBytes(eight);
        for (int y = 0; y < plane.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < plane.width(); ++x) {
                const std::uint32_t v = bytes[std::size_t(y) * std::size_t(plane.width()) + std::size_t(x)];
                row[x] = (row[x] & ~(0xFFu << shifts[k])) | (v << shifts[k]);
            }
        }
    }
    return image;
}

PixelPlane::ptr_t fromImage(const QImage& source, std::int32_t type)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    PixelPlane::ptr_t plane(new PixelPlane(0x201Cu, ElemU8, image.size()));
    const int shifts[] = {16, 8, 0, 24};
    const std::uint32_t ids[] = {2, 3, 4, ChannelAlpha};
    std::vector<std::uint8_t> bytes(std::size_t(image.width()) * std::size_t(image.height()));
    for (int k = 0; k < 4; ++k) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                bytes[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)] = std::uint8_t(row[x] >> shifts[k]);
        }
        setData(*plane->channelRW(ids[k]), plane->rect(), bytes.data(), std::uint32_t(image.width()));
    }
    if (type == ElemU8)
        return plane;
    PixelPlane::ptr_t converted(new PixelPlane(0x201Cu, type, image.size()));
    for (std::uint32_t id : ids)
        converted->setChannel(id, DataChannel(*plane->channel(id), type));
    return converted;
}

void saveArtifact(const QImage& image, const char* name)
{
    image.save(FiltersTest::artifactsDir() + QLatin1Char('/') + QLatin1String(name));
}

} // namespace LightningTest
