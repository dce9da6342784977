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
    // Where the ticks of one scale go, view pixels.
    struct TickSpacing
    {
        double ppu = 0, P0 = 0, major = 0, majorPx = 0, midPx = 0, minorPx = 0, scale = 1;
        int first = 1, second = 1, fontPx = 10, midLength = 4, minorLength = 3;
        bool minorTicks = false;
    };
    void drawScale(QPainter& p, GPU::FastViewport& viewport, int offset, const RulerStyle& style);
    bool scaleGeometry(GPU::FastViewport& v, int units, double& ppu, double& P0) const;
    void drawTicks(QPainter& p, const TickSpacing& t, int offset, int extent);
    void tick(QPainter& p, int at, int length);

    Qt::Orientation orientation;
    QPixmap cache;
    GuideSet* guideSet;
    QAction* unitActions[UnitCount] = {};
    QCursor horizontalSplitCursor, verticalSplitCursor;
};

}  // namespace DataView
}  // namespace Zelto
