#pragma once
// A small frameless window that shows a tool's readout next to the pointer
// while it drags, kept inside the screen's available area.

#include "dataview/Guideline.h"

#include <QWidget>

class QLabel;

namespace Zelto {
namespace DataView {

class GuideSet;

class MouseInfoPanel : public QWidget
{
    Q_OBJECT
public:
    MouseInfoPanel(GuideSet* owner, QWidget* parent);

    void SetContent(QWidget* w);
    QWidget* Content() const;
    QLabel* Label();
    void ShowAt(const QPoint& point, int distance);
    // point is in the GPU widget's coordinates; a negative distance puts the
    // panel above the pointer.
    QPoint PositionFor(const QPoint& point, int distance) const;
    void HideIfVisible();
    int Units() const;
    DPoint Resolution() const;

    // Where a panel of size (w, h) goes for a pointer at global g on a
    // screen with the available area `screen` (the placement rule alone).
    static QPoint Place(const QPoint& g, const QSize& size, int distance, const QRect& screen);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    GuideSet* guideSet;
};

// The primitive the program's popups paint their frame with.
constexpr int PE_PopupFrame = 2;

}  // namespace DataView
}  // namespace Zelto
