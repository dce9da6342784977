#pragma once

// One application object for the style tests, with its settings in a
// temporary home, and helpers to install a skin at a UI scale.

#include "style/Style.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOption>
#include <QString>

class ZeltoApplication;

namespace StyleTest {

ZeltoApplication* app();
// Clears the skin keys of the application settings.
void clearSettings();
// Installs a skin and forces its UI scale (the offscreen screen limits
// the installed scale to 1.0).
Style::ZeltoStyle* installSkin(const QString& name, double scale = 1.0);
// Where pictures for a person go (build/artifacts).
QString artifactDir();

// A state of the drawing tests' contact sheets.
struct StateCase {
    const char* name;
    QStyle::State state;
};

// An option of the size and state with the application palette, its
// colour group Disabled without State_Enabled.
template <class Option> Option withState(const QSize& size, QStyle::State state)
{
    Option o;
    o.rect = QRect(QPoint(0, 0), size);
    o.state = state;
    o.palette = QApplication::palette();
    if (!(state & QStyle::State_Enabled))
        o.palette.setCurrentColorGroup(QPalette::Disabled);
    return o;
}

// A slider or scroll bar option over r with its range, page step and
// position; horizontal ones carry State_Horizontal.
inline QStyleOptionSlider sliderOption(Qt::Orientation o, const QRect& r, int min, int max, int page, int pos,
                                bool enabled = true)
{
    QStyleOptionSlider opt;
    opt.orientation = o;
    opt.rect = r;
    opt.minimum = min;
    opt.maximum = max;
    opt.pageStep = page;
    opt.sliderPosition = pos;
    opt.sliderValue = pos;
    opt.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    if (o == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return opt;
}

inline QColor at(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
// A computed colour as the 8-bit picture holds it.
inline QColor eight(const QColor& c) { return QColor(c.rgb()); }

} // namespace StyleTest
