#include "datastorage/raster/ImageImport.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "datastorage/ColorExchange.h"
#include "datastorage/PlaneTransfer.h"

namespace Zelto {
namespace DataStorage {

namespace {

constexpr std::uint32_t kDefaultOption = std::uint32_t(-1);
constexpr std::uint32_t kImportTransformFlags = 64;

// Replaces every pixel index of a gray indexed image by the red component of
// its table entry. An index beyond a short table keeps its own value, as if
// the table continued as the gray ramp it starts as.
void remapGrayIndices(QImage& image)
{
    const QVector<QRgb> table = image.colorTable();
    bool identity = true;
    for (int i = 0; i < table.size() && identity; ++i)
        identity = qRed(table[i]) == i;
    if (identity)
        return;
    std::uint8_t map[256];
    for (int i = 0; i < 256; ++i)
        map[i] = i < table.size() ? std::uint8_t(qRed(table[i])) : std::uint8_t(i);
    std::uint8_t* bits = image.bits(); // detaches from the caller's image
    const int bpl = image.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* row = bits + std::ptrdiff_t(y) * bpl;
        for (int x = 0; x < image.width(); ++x)
            row[x] = map[row[x]];
    }
}

// Writes the rows through the conversion into the plane, one band of tile
// rows at a time.
void setDataConverted(PixelPlane& plane, const Rect& rect, const std::uint8_t* source,
                      std::uint32_t stride, std::uint32_t sourcePixelSize,
                      const RowConverter& conversion, const PixelFormat& destination)
{
    const Rect r = rect.intersected(plane.rect());
    if (r.isEmpty())
        return;
    const std::size_t rowBytes = std::size_t(r.width()) * destination.pixelSize;
    std::vector<std::uint8_t> band(rowBytes * 64);
    for (int top = r.top; top < r.bottom; top = (top & ~63) + 64) {
        const int bottom = std::min(r.bottom, (top & ~63) + 64);
        for (int y = top; y < bottom; ++y)
            conversion.convert(source + std::size_t(y - rect.top) * stride +
                                   std::size_t(r.left - rect.left) * sourcePixelSize,
                               band.data() + std::size_t(y - top) * rowBytes, r.width());
        tSetData<PixelPlane>(plane, Rect(r.left, top, r.right, bottom), band.data(),
                             std::uint32_t(rowBytes), destination);
    }
}

} // namespace

bool imageToPlane(PixelPlane& plane, const QImage& image, bool convertIntoPlane, bool addAlpha)
{
    QImage source;
    PixelFormat layout;
    const QImage::Format format = image.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) {
        source = image;
        layout = PixelFormat::bgra8();
    } else if (format == QImage::Format_Indexed8 && image.isGrayscale()) {
        source = image;
        layout = PixelFormat(kGrayMask, ElemU8);
        remapGrayIndices(source);
    } else {
        source = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                               : QImage::Format_RGB32);
        layout = PixelFormat::bgra8();
    }
    const int width = source.width();
    const int height = source.height();
    const Rect all(0, 0, width, height);
    const std::uint32_t stride = std::uint32_t(std::max(source.bytesPerLine(), 0));

    if (!convertIntoPlane) {
        PixelFormat planeLayout = layout;
        const bool added = addAlpha && !layout.hasChannel(ChannelAlpha);
        if (added)
            planeLayout.addChannel(ChannelAlpha, layout.pairs[0].type);
        PixelPlane fresh(planeLayout, QSize(width, height));
        if (!all.isEmpty())
            tSetData<PixelPlane>(fresh, all, source.constBits(), stride, layout);
        if (added) {
            const std::uint8_t opaque = 255;
            fillPlaneRect(fresh, all, &opaque, PixelFormat(1u << ChannelAlpha, ElemU8));
        }
        plane.swap(fresh);
        return true;
    }

    plane.resize(QSize(width, height), true);
    const PixelFormat destination = plane.pixelFormat(kPyramidChannelsMask);
    const RowConverterRef conversion =
        makeColorConversion(layout, ProfileRef(), destination, plane.profile(), kDefaultOption,
                            kDefaultOption, kImportTransformFlags);
    const Rect r = plane.rect();
    if (r.isEmpty())
        return true;
    if (conversion)
        setDataConverted(plane, r, source.constBits(), stride, layout.pixelSize, *conversion,
                         destination);
    else
        tSetData<PixelPlane>(plane, r, source.constBits(), stride, layout);
    return true;
}

} // namespace DataStorage
} // namespace Zelto
