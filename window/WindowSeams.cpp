#include "window/WindowSeams.h"

#include "window/HotKeys.h"

#include "filters/base/FilterSeams.h"
#include "gui/Param.h"
#include "style/StyleIcons.h"

#include <QIcon>

namespace Zelto {
namespace Window {

namespace {

// A slider row of the program's widgets as a brush-popup row; the row is
// the widget, so it goes with it.
class SliderParamRow : public GUI::Param, public Document::Filters::BrushParamRow
{
public:
    explicit SliderParamRow(QWidget* parent) : GUI::Param(parent) {}
    QWidget* widget() override { return this; }
    void setRange(int minimum, int maximum, int middle) override
    {
        if (middle > 0)
            GUI::Param::setRange(minimum, maximum, middle);
        else
            GUI::Param::setRange(minimum, maximum);
    }
    void setValue(int value) override { GUI::Param::setValue(value); }
    int value() const override { return GUI::Param::value(); }
    void setTexts(const QString& caption, const QString& statusTip) override
    {
        setText(caption);
        setStatusTip(statusTip);
    }
};

} // namespace

void registerFilterSeams()
{
    auto& services = Document::Filters::ToolPaletteServices::current();
    services.icon = [](const QString& name) { return Style::loadIconForEngine(name, QSize()); };
    services.registerShortcut = [](QAction* action, const QString& name, const QKeySequence& key) {
        HotKeys::instance().registerToolShortcuts(action, name, key);
    };
    services.makeParamRow = [](QWidget* parent) -> Document::Filters::BrushParamRow* {
        return new SliderParamRow(parent);
    };
}

} // namespace Window
} // namespace Zelto
