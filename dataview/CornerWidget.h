#pragma once
// The square where the two rulers meet: a press starts the origin tool so
// that a new ruler origin can be dragged into the image; a double click
// puts the origin back on the image's top-left corner.

#include "dataview/SetOriginTool.h"
#include "dataview/ToolHandoffWidget.h"

namespace Zelto {
namespace DataView {

class GuideSet;
class ImageWindow;

class CornerWidget : public ToolHandoffWidget
{
    Q_OBJECT
public:
    CornerWidget(GuideSet* owner, QWidget* parent);
    ~CornerWidget() override;

    SetOriginTool& OriginTool() { return originTool; }

protected:
    AbstractTool* BeginHandoff(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    GuideSet* guideSet;
    SetOriginTool originTool;
};

}  // namespace DataView
}  // namespace Zelto
