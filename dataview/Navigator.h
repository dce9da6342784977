#pragma once
// The overview panel of the image view: the whole image small, a frame on
// the part the main view shows with a veil over the rest, and the main
// view's zoom controls (an editable zoom list, a slider between a minus and
// a plus button). Dragging in the overview moves the main view.

#include "dataview/ViewTypes.h"
#include "gpu/Decoration.h"

#include <QColor>
#include <QFrame>
#include <QString>

class QComboBox;
class QLabel;
class QToolButton;

namespace Zelto {
namespace GPU {
class FastViewport;
class GPUWidget;
}  // namespace GPU
namespace GUI {
class ZeltoSlider;
}
namespace DataView {

class MultiViewport;

class Navigator : public QFrame
{
    Q_OBJECT
public:
    static constexpr int SliderMaximum = 160000;

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    void SetMultiViewport(MultiViewport* view);
    MultiViewport* GetMultiViewport() const { return view; }
    void SetCaptionVisible(bool visible);
    GPU::FastViewport* GetViewport() const { return viewport; }
    GPU::GPUWidget* GetGPUWidget() const { return gpuWidget; }

    // The pieces, for the effect window's styling and for tests.
    QComboBox* ZoomEdit() const { return zoomEdit; }
    GUI::ZeltoSlider* ZoomSlider() const { return zoomSlider; }
    QToolButton* ZoomOutButton() const { return zoomOutButton; }
    QToolButton* ZoomInButton() const { return zoomInButton; }
    QLabel* Caption() const { return caption; }
    GPU::Decoration& Frame() { return frame; }
    GPU::Decoration& Veil() { return veil; }
    DPoint Scale() const { return scale; }
    bool IsDragging() const { return dragging; }
    QString FitText() const { return fitText; }

    // The zoom in per cent to one decimal, as the zoom list shows it.
    static QString ZoomText(double zoom);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private slots:
    void Retranslate();
    void OnResizeGPU(int width, int height);
    void OnDestroyedGPU();
    void OnSetBaseImage();
    void OnSyncVRect();
    void OnFitImage();
    void OnSyncImageZoomed(double imageZoom);
    void OnDefferedEndDrag();
    void OnSyncViewportEffectSchemeChanged(int effect);
    void OnZoomEdit();
    void OnZoomSlider(int value);
    void OnZoomButtonOut();
    void OnZoomButtonIn();

private:
    void UpdateScale();
    void UpdateViewRect();
    bool viewHasImage() const;
    void hideDecorations();
    void setControlsEnabled(bool enabled);
    void applyCaptionFont();
    void fitPopupWidth();
    DPoint mainImagePoint(const QPoint& pos) const;

    GPU::GPUWidget* gpuWidget = nullptr;
    GPU::FastViewport* viewport = nullptr;
    MultiViewport* view = nullptr;
    GPU::Decoration frame;
    GPU::Decoration veil;
    DPoint scale{1.0, 1.0};
    bool fitted = false;
    bool dragging = false;
    bool frameHiddenForDrag = false;
    DPoint dragOffset;
    QColor frameColour{190, 60, 60, 255};
    QColor dragColour{0, 255, 0, 255};
    QColor veilColour{128, 128, 128, 90};
    QString fitText;
    QLabel* caption = nullptr;
    QComboBox* zoomEdit = nullptr;
    GUI::ZeltoSlider* zoomSlider = nullptr;
    QToolButton* zoomOutButton = nullptr;
    QToolButton* zoomInButton = nullptr;
};

}  // namespace DataView
}  // namespace Zelto
