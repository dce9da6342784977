#include "filters/frost/Frost.h"

#include "gui/Param.h"

#include <iterator>

namespace Zelto::Document::Filters {

QWidget* Frost::CreateParamsWidget()
{
    const bool first = !m_panel;
    QWidget* panel = MaskEffectShell::CreateParamsWidget();
    // Settings and documents may hold a Branching of 0 (no walkers); the
    // row offers 1 and up.
    if (first)
        if (GUI::Param* branching = row("vBranching"))
            branching->setRange(1, 100);
    return panel;
}

} // namespace Zelto::Document::Filters
