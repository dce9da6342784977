#pragma once

// What the docks ask of the skins: their custom complex controls, metrics and
// options. The skins live in a layer above, so the option layouts are kept
// here field for field as the skins read them.

#include <QLayoutItem>
#include <QList>
#include <QMargins>
#include <QPalette>
#include <QRectF>
#include <QStyle>
#include <QStyleOption>

class QWidget;

namespace Zelto {
namespace GUI {

constexpr QStyle::ComplexControl CC_MainDockLines = QStyle::ComplexControl(QStyle::CC_CustomBase + 3);
constexpr QStyle::ComplexControl CC_LineDockFrame = QStyle::ComplexControl(QStyle::CC_CustomBase + 4);
constexpr QStyle::ComplexControl CC_FloatingDockFrame = QStyle::ComplexControl(QStyle::CC_CustomBase + 5);
constexpr QStyle::PrimitiveElement PE_FloatingDockShadow = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 6);
// The strip between a line dock's pinned palettes and its scrolled section.
constexpr QStyle::PixelMetric PM_LineDockGap = QStyle::PixelMetric(QStyle::PM_CustomBase + 3);
// A line dock's contents margins: left, top, right, bottom.
constexpr QStyle::PixelMetric PM_LineDockMarginLeft = QStyle::PixelMetric(QStyle::PM_CustomBase + 4);
// A floating dock's contents margins: left, top, right, bottom.
constexpr QStyle::PixelMetric PM_FloatingDockMarginLeft = QStyle::PixelMetric(QStyle::PM_CustomBase + 8);

constexpr int SO_LineDock = QStyleOption::SO_ComplexCustomBase + 2;
constexpr int SO_MainDock = QStyleOption::SO_ComplexCustomBase + 3;

// The main window's frame request: its line-dock items of the left, right,
// top and bottom sides.
struct MainDockOption : QStyleOptionComplex {
    MainDockOption() : QStyleOptionComplex(1, SO_MainDock) {}
    QList<QLayoutItem*> left, right, top, bottom;
};

// A line dock's frame and margin request.
struct LineDockOption : QStyleOptionComplex {
    LineDockOption() : QStyleOptionComplex(1, SO_LineDock) {}
    int area = 0;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    int orientation = Qt::Horizontal;
    QRect leadingGap;
    QRect trailingGap;
};

// A floating dock's frame and window-mask request.
struct FloatingDockOption : QStyleOptionComplex {
    FloatingDockOption() : QStyleOptionComplex(1, QStyleOption::SO_ComplexCustomBase) {}
    QMargins margins;
};

// The frame drawn on a floating dock's shadow window; its own type code, so
// a skin reads the trailing fields only from a real one.
constexpr int SO_ShadowOption = QStyleOption::SO_CustomBase + 4;
struct ShadowOption : QStyleOption {
    ShadowOption() : QStyleOption(1, SO_ShadowOption) {}
    QRectF dockRect;
    QPalette dockPalette;
};

// Four consecutive custom metrics asked as left, top, right, bottom margins.
QMargins styleMargins(const QWidget* widget, QStyle::PixelMetric first, const QStyleOption* option);

} // namespace GUI
} // namespace Zelto
