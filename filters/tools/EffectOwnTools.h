#pragma once
// The tools an effect puts on the palette itself, ahead of the framework's:
// their actions with the effect's pen as view tool, the current tool's name
// and each tool's icon from the effect's table, the actions' texts, and the
// effect's pen hooked up as the view's tool.
//
// Effect derives from OwnToolsFilter<Effect, Base> (through its frame) and
// has
//
//   static const PaletteTool kPaletteTools[N]   its tools in palette order
//   PenTool& penTool()                          the pen its tools drive
//   slot OnNewPoint(NodeInfo&)                  where the pen's points go

#include "filters/tools/EffectPaletteTools.h"
#include "filters/tools/EffectPanel.h"
#include "filters/tools/PenTool.h"
#include "filters/tools/ToolFilter.h"

#include <QString>

#include <cstdint>

namespace Zelto::Document::Filters {

template <class Effect, class Base = ToolFilter>
class OwnToolsFilter : public Base
{
public:
    using Base::Base;

    void BuildToolPalette(ToolPaletteHost* palette) override
    {
        if (!palette)
            return;
        for (const PaletteTool& t : Effect::kPaletteTools)
            this->addPaletteTool(palette, t.id, t.penKind, &self().penTool());
        Base::BuildToolPalette(palette);
    }

    QString currentToolName() const override
    {
        const std::uint32_t id = this->currentToolId();
        return this->toolNameOf(ownTool(id) ? this->toolActionById(id) : nullptr);
    }

    QString toolIconName(int toolId) const override
    {
        if (const PaletteTool* t = ownTool(std::uint32_t(toolId)))
            return QString::fromLatin1(t->icon);
        return Base::toolIconName(toolId);
    }

protected:
    static const PaletteTool* ownTool(std::uint32_t id) { return findPaletteTool(Effect::kPaletteTools, id); }

    // From the effect's constructor: the pen's points come to the effect,
    // its context menu is the filter's, and it is the view's tool.
    void usePenTool()
    {
        Effect& e = self();
        QObject::connect(&e.penTool(), &PenTool::NewPoint, &e, &Effect::OnNewPoint);
        QObject::connect(&e.penTool(), &PenTool::contextMenu, &e, &ToolFilter::ExecContextUI);
        this->setPenViewTool(&e.penTool());
    }

    // The shield's marker and eraser draw with the history brush's outline,
    // each keeping its own brush size; false for any other tool.
    bool selectShieldTool(std::uint32_t tool)
    {
        if (tool != ToolId::ShieldPen && tool != ToolId::ShieldEraser)
            return false;
        PenTool& pen = self().penTool();
        pen.setCursorMode(PenTool::ModeHistoryBrush);
        pen.setCurrentPen(tool == ToolId::ShieldPen ? 3 : 5);
        return true;
    }

    // The actions' texts and tips through context.
    void retranslateOwnTools(const char* context)
    {
        for (const PaletteTool& t : Effect::kPaletteTools)
            EffectPanel::setActionTexts(this->toolActionById(t.id), context, t.text, t.tip);
    }

private:
    Effect& self() { return static_cast<Effect&>(*this); }
};

} // namespace Zelto::Document::Filters
