#pragma once

// Widgets of the effect window's form that need a construction the form
// generator cannot express.

#include "gui/Rollup.h"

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

} // namespace Window
} // namespace Zelto
