#pragma once
// A widget beside the image (a ruler, the rulers' corner) that hands a drag
// starting on it to a tool: a left press installs the tool as the window's
// temporary tool, and the press, the moves, the release and the keys go on
// to the window's GPU widget, so the tool sees the drag as if it were in
// the image.

#include <QWidget>

namespace Zelto {
namespace DataView {

class AbstractTool;
class ImageWindow;

class ToolHandoffWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    ImageWindow* window = nullptr;
    bool IsHandingOff() const { return handingOff; }

protected:
    // The tool a left press hands the drag to, after setting the cursor and
    // any state of its own; null keeps the press here.
    virtual AbstractTool* BeginHandoff(QMouseEvent* e) = 0;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void forwardMouse(QMouseEvent* e);
    void forwardKey(QKeyEvent* e);

    bool handingOff = false;
};

}  // namespace DataView
}  // namespace Zelto
