#pragma once

// Colours as the screen a widget is on shows them. The widgets hold sRGB
// colours; what they paint goes through the profile of their screen, as the
// image view does. The colour engine lives in a layer above this one, so
// the conversion comes through a seam the program fills; without it (or
// when the screen's profile is sRGB) colours are painted as they are.

#include <QColor>
#include <QImage>
#include <QRgb>

class QWidget;

namespace Zelto {
namespace GUI {

// Converts count opaque sRGB pixels in place into the profile of the screen
// the widget is on and answers true; answers false and leaves them as they
// are when no conversion exists (an sRGB screen needs none).
using ScreenColorConverter = bool (*)(const QWidget* widget, QRgb* pixels, int count);
void setScreenColorConverter(ScreenColorConverter converter);
ScreenColorConverter screenColorConverter();

// The seam's answer for opaque pixels; false without the seam.
bool convertPixelsToScreen(const QWidget* widget, QRgb* pixels, int count);

// The colour, made opaque, as the widget's screen shows it.
QColor screenColor(const QWidget* widget, const QColor& color);
// Every pixel of a 32-bit image converted in place; each keeps its alpha.
void convertToScreen(const QWidget* widget, QImage& image);

} // namespace GUI
} // namespace Zelto
