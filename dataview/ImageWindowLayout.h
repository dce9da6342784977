#pragma once
// The layout of an image window: places the scroll bars, the corner where
// they meet, the guide set's rulers, the GPU widget and the viewport by
// hand, paints the window's background and keeps the floating progress
// widget over the top edge of the view.

#include <QLayout>
#include <QLine>
#include <QPoint>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QPaintEvent;
class QScrollBar;

namespace Zelto {
namespace GUI {
class ZeltoStyledPushBTab;
}
namespace DataView {

class GuideSetHooks;
class MultiViewport;

// Paints the square where the two scroll bars meet.
class ScrollBarsJoint : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollBarsJoint(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class ImageWindowLayout : public QLayout
{
    Q_OBJECT
public:
    // The least room the view keeps besides the bars.
    static constexpr int MinimumViewSize = 131;
    static constexpr int MinimumProgressHeight = 24;

    ImageWindowLayout(QWidget* window, MultiViewport* view);
    ~ImageWindowLayout() override;

    void SetGuideSet(GuideSetHooks* set) { guideSet = set; }
    void Retranslate();
    void Paint(QPaintEvent* e);
    void SetProgressWidget(QWidget* widget);
    QWidget* ProgressWidget() const { return progressWidget; }
    void ReshowProgress();
    bool RefreshGeometry();

    QScrollBar* VerticalScrollBar() const { return verticalScrollBar; }
    QScrollBar* HorizontalScrollBar() const { return horizontalScrollBar; }
    GUI::ZeltoStyledPushBTab* TabButton(int i) const { return tabButtons[i]; }
    QHBoxLayout* InfoBarLayout() const { return infoBarLayout; }
    ScrollBarsJoint* Joint() const { return joint; }

    void invalidate() override { QLayout::invalidate(); }
    void addItem(QLayoutItem*) override {}
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    bool isEmpty() const override { return false; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }
    int minimumHeightForWidth(int) const override { return -1; }

private slots:
    void UpdateSplitterColor();

private:
    QSize besideView(bool minimum) const;
    static void place(QWidget* w, int left, int top, int right, int bottom);

    MultiViewport* multiViewport;
    GUI::ZeltoStyledPushBTab* tabButtons[2] = {nullptr, nullptr};
    QScrollBar* verticalScrollBar = nullptr;
    QScrollBar* horizontalScrollBar = nullptr;
    QHBoxLayout* infoBarLayout = nullptr;
    ScrollBarsJoint* joint = nullptr;
    QWidget* bottomWidget = nullptr;
    GuideSetHooks* guideSet = nullptr;
    int splitSide = 0;
    QWidget* progressWidget = nullptr;
    QString captions[2];
    int currentTab = 0;
    bool dividerDragging = false;
    QPoint dragStart;
    double dragStartDivider = 0;
    QLine dividerLine;
};

}  // namespace DataView
}  // namespace Zelto
