#include "dataview/CornerWidget.h"

#include "dataview/GuideSet.h"
#include "dataview/ImageWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace Zelto {
namespace DataView {

CornerWidget::CornerWidget(GuideSet* owner, QWidget* parent) : ToolHandoffWidget(parent), guideSet(owner), originTool(owner) {}

CornerWidget::~CornerWidget() = default;

AbstractTool* CornerWidget::BeginHandoff(QMouseEvent*)
{
    setCursor(Qt::CrossCursor);
    return &originTool;
}

void CornerWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    guideSet->SetOrigin(IPoint{0, 0});
}

void CornerWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), guideSet->rulerStyle.background);
}

}  // namespace DataView
}  // namespace Zelto
