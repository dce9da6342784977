#include "document/layers/ScratchImage.h"

#include <algorithm>
#include <cstring>

namespace Zelto {
namespace Document {

namespace {
constexpr int kMinSide = 256;
constexpr int kMaxSide = 2048;

int grownSide(int current, int requested)
{
    return std::min(kMaxSide, std::max(kMinSide, std::max(current, requested)));
}
} // namespace

QImage& scratchImage(QSize size, int slot)
{
    thread_local QImage images[2];
    const int s = slot == 1 ? 1 : 0;
    QImage& image = images[s];
    const int w = grownSide(image.isNull() ? 0 : image.width(), size.width());
    const int h = grownSide(image.isNull() ? 0 : image.height(), size.height());
    if (image.isNull() || image.width() != w || image.height() != h)
        image = QImage(w, h, s == 1 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    return image;
}

void clearScratchRect(uchar* bits, int width, int height, int bytesPerLine)
{
    if (!bits || width <= 0 || height <= 0)
        return;
    const std::size_t row = std::size_t(width) * 4;
    if (row == std::size_t(bytesPerLine)) {
        std::memset(bits, 0, row * std::size_t(height));
        return;
    }
    for (int y = 0; y < height; ++y)
        std::memset(bits + std::size_t(y) * std::size_t(bytesPerLine), 0, row);
}

} // namespace Document
} // namespace Zelto
