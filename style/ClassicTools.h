#pragma once

// Drawing tools of the classic skin that the other skins share: the dotted
// tool-bar handle, the tab text and icon layout and the grip button.

#include <Qt>

class QPainter;
class QPalette;
class QRect;
class QStyle;
class QStyleOption;
class QStyleOptionTab;
class QWidget;

namespace Zelto {
namespace Style {

// Rows (horizontal) or columns of the small handle picture, coloured from
// the option's palette.
void drawToolbarHandle(QPainter* painter, const QStyleOption* option, const QRect& rect, Qt::Orientation orientation,
                       const QWidget* widget);
// Where a tab's text goes and, when it has an icon, its icon; iconRect is
// left alone without one. Vertical tabs are laid out unrotated at (0, 0).
void tabLayout(const QStyle* style, const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
               QRect* iconRect);
// A small raised button with a three-line grip.
void drawGripButton(QPainter* painter, const QPalette& palette, const QRect& rect, bool enabled, bool hovered,
                    bool pressed);

// Three grip lines `spacing` apart across the middle of a handle, inset
// by `inset` at their ends; vertical lines for a horizontal handle.
void drawGripLines(QPainter* painter, const QRect& rect, bool horizontal, int spacing, int inset);

} // namespace Style
} // namespace Zelto
