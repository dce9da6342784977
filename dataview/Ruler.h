#pragma once
// A scale along the top or the left of the image window's viewports, in the
// user's unit and counted from the ruler origin, with a mark that follows
// the pointer. A right click offers the units; a left drag out of it hands
// the mouse to the guide tool to pull out a new guideline.

#include "dataview/ToolHandoffWidget.h"

#include <QCursor>
#include <QPixmap>
#include <QPoint>

class QAction;
class QPainter;

namespace Zelto {
namespace GPU {
class FastViewport;
}
namespace DataView {

class GuideSet;
class ImageWindow;
struct RulerStyle;

class Ruler : public ToolHandoffWidget
{
    Q_OBJECT
public:
    static constexpr int UnitCount = 7;
    // Width of the divider between split viewports.
    static constexpr int SplitterWidth = 3;

    Ruler(Qt::Orientation orientation, GuideSet* owner, QWidget* parent);
    ~Ruler() override;

    void Retranslate();
    Qt::Orientation Orientation() const { return orientation; }
    const QPixmap& Cache() const { return cache; }
    QAction* UnitAction(int index) const { return unitActions[index]; }

    // Written by the guide set.
    QPoint mouseGlobal;
    bool dirty = true;

public slots:
    void OnActionUnits_triggered();
    void showContextMenu(const QPoint& globalPos);
    void Rescale();

protected:
    AbstractTool* BeginHandoff(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void drawScale(QPainter& p, GPU::FastViewport& viewport, int offset, const RulerStyle& style);

    Qt::Orientation orientation;
    QPixmap cache;
    GuideSet* guideSet;
    QAction* unitActions[UnitCount] = {};
    QCursor horizontalSplitCursor, verticalSplitCursor;
};

}  // namespace DataView
}  // namespace Zelto
