#pragma once

// Widgets of the effect window's form that need a construction the form
// generator cannot express.

#include "gui/Rollup.h"

#include <QPushButton>

#include <algorithm>

namespace Zelto {
namespace Window {

// The roll-up bar of the top command panel; the window gives it its content
// and buttons after the form is built.
class TopRollupBar : public GUI::RollupBar
{
    Q_OBJECT
public:
    explicit TopRollupBar(QWidget* parent = nullptr) : GUI::RollupBar(parent, SideTop, nullptr) {}
};

// A button of the preset row. The row shares a column of fixed width among
// three buttons; when their full sizes do not fit, the layout cuts the
// widest down to the others' width, which clips a long translation
// ("Zurücksetzen") while the short ones keep spare room. Down to its text
// with a little margin, each button gives up its spare room first.
class PresetRowButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PresetRowButton(QWidget* parent = nullptr) : QPushButton(parent)
    {
        // A push button's own policy never shrinks below its full size.
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    }

    QSize minimumSizeHint() const override
    {
        QSize hint = QPushButton::minimumSizeHint();
        const QFontMetrics metrics = fontMetrics();
        const int needed = metrics.horizontalAdvance(text()) + 2 * metrics.averageCharWidth();
        hint.setWidth(std::min(hint.width(), needed));
        return hint;
    }
};

} // namespace Window
} // namespace Zelto
