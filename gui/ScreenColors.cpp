#include "ScreenColors.h"

#include <vector>

namespace Zelto {
namespace GUI {

namespace {
ScreenColorConverter g_converter = nullptr;
} // namespace

void setScreenColorConverter(ScreenColorConverter converter) { g_converter = converter; }

ScreenColorConverter screenColorConverter() { return g_converter; }

bool convertPixelsToScreen(const QWidget* widget, QRgb* pixels, int count)
{
    return g_converter && count > 0 && g_converter(widget, pixels, count);
}

QColor screenColor(const QWidget* widget, const QColor& color)
{
    QRgb pixel = color.rgb();
    convertPixelsToScreen(widget, &pixel, 1);
    return QColor::fromRgb(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

void convertToScreen(const QWidget* widget, QImage& image)
{
    if (!g_converter || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // The converter takes opaque pixels: alpha goes aside and comes back.
    std::vector<QRgb> row(size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[size_t(x)] = line[x] | 0xFF000000u;
        if (!g_converter(widget, row.data(), image.width()))
            return;
        for (int x = 0; x < image.width(); ++x)
            line[x] = (row[size_t(x)] & 0x00FFFFFFu) | (line[x] & 0xFF000000u);
    }
}

} // namespace GUI
} // namespace Zelto
