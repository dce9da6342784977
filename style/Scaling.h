#pragma once

// The UI scale factor: the automatic value, the screen's limit, installing a
// skin with a scale, changing the scale at run time, and the widget and
// layout walks that multiply designed sizes by it.

#include <QSize>

class QComboBox;
class QFrame;
class QLayout;
class QObject;
class QStyle;
class QWidget;

namespace Zelto {
namespace Style {

// x (>= 1) to the nearest 0.25 up to 2.0, to the nearest 0.5 above; halves up.
double quantiseScale(double x);
// The largest scale a virtual desktop of this size allows (1.0 .. 3.0).
double screenLimitFor(const QSize& virtualDesktop);
// The limit of the primary screen (1.0 without a screen).
double screenLimit();
// The automatic scale: the screen's dots per inch / 72, never growing
// within one process and never above the screen's limit.
double autoUIScale();
// 0.0 means automatic; the result never exceeds the screen's limit.
double effectiveScale(double requested);
double effectiveScaleFor(double requested, double limit, double automatic);

// Installs the style with the stored "UIScale" (automatic by default).
void uiScale(QStyle* style);
// Installs the style with a scale; the application owns it afterwards.
void applyStyle(QStyle* style, double requested);
// Changes the scale of the installed skin in place.
void setUIScale(double requested);
// The preferences' scale choice: "Auto", then 100% up to the screen's limit.
void fillScaleCombo(QComboBox* combo);
void fillScaleComboFor(QComboBox* combo, double limit);

void scaleWidget(QWidget* widget, bool recursive, double factor);
void scaleLayout(QLayout* layout, double factor);
// scaleWidget with the installed skin's factor; nothing for other styles.
void applyScaleToWidget(QWidget* widget, bool recursive);
void setIgnoreScale(QObject* object, bool on, bool recursive);
// A one-pixel line; with `exempt` it stays one pixel at every scale.
void makeSeparatorLine(QFrame* frame, bool exempt);
void relayoutRecursive(QWidget* widget);
void invalidateLayoutTree(QLayout* layout);

} // namespace Style
} // namespace Zelto
