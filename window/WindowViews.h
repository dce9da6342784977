#pragma once

// The effect window's image view and navigator as the workspace and the
// effects see them, and its tool palette as the effects fill it. The
// workspace draws the document through the view's master viewport and the
// navigator's viewport; the window draws the unfiltered picture over it
// while the Before tab is active.

#include "dataview/MoveTool.h"
#include "document/model/WorkSpaceSeams.h"
#include "filters/base/FilterSeams.h"

#include <QColor>
#include <QObject>

#include <memory>
#include <vector>

class QAction;

namespace Zelto {
namespace DataStorage {
class DataPyramid;
}
namespace DataView {
class ImageWindow;
class Navigator;
} // namespace DataView
namespace Document {
class WorkSpace;
}
namespace GPU {
class FastViewport;
}
namespace GUI {
class ToolPalette;
}

namespace Window {

// One viewport as the workspace's view: the master viewport of the image
// window, or the navigator's.
class ViewportBinding : public Document::WorkSpaceView
{
public:
    // `before` is the window's unfiltered picture: while it is shown, the
    // workspace's own sources never take its place.
    ViewportBinding(QObject* window, GPU::FastViewport* viewport, const bool* beforeShown,
                    DataStorage::DataPyramid* const* before);

    QObject* windowObject() override { return m_window; }
    QObject* masterViewportObject() override;
    QSize baseImageSize() const override;
    void setGuides(const std::vector<Document::Guide>& guides) override { m_guides = guides; }
    std::vector<Document::Guide> guides() const override { return m_guides; }
    void rulerResolution(double& x, double& y) const override;
    void setRulerResolution(double x, double y) override;
    const std::vector<Document::LayerFrame>& layerFrames() const override { return m_frames; }
    void setLayerFrames(const std::vector<Document::LayerFrame>& frames) override { m_frames = frames; }
    bool isConnected(const void* source) const override;
    void connectSource(const void* source, int order) override;
    void disconnectSource(const void* source) override;
    void setSourceOrder(const void*, int) override {}
    void setSourceVisible(const void* source, bool visible) override;
    void setSourceChannels(const void* source, std::uint32_t channels) override;
    Document::CheckerScheme checkerScheme() const override;
    void setCheckerScheme(const Document::CheckerScheme& scheme) override;
    QColor borderColor() const override;
    void setBorderColor(const QColor& colour) override;
    void blockSchemeSignals(bool block) override;
    QSize viewportSize() const override;
    QRectF imageRectInViewport() const override;
    QPointF imagePivot() const override;

    GPU::FastViewport* viewport() const { return m_viewport; }

private:
    // The viewport shows one base image at a time; the Before picture wins.
    void keepBeforeOnTop();

    QObject* m_window;
    GPU::FastViewport* m_viewport;
    const bool* m_beforeShown;
    DataStorage::DataPyramid* const* m_before;
    std::vector<Document::Guide> m_guides;
    std::vector<Document::LayerFrame> m_frames;
    double m_resolution[2] = {72.0, 72.0};
};

// The palette's hand and zoom tools as the effects hand them to the view:
// the framework passes tools as objects, the view takes them as tools.
class PaletteHandTool : public QObject, public DataView::MoveTool
{
};
class PaletteZoomTool : public QObject, public DataView::ZoomTool
{
};

// The image window as the effects' view.
class EffectViewBinding : public Document::Filters::FilterView
{
public:
    explicit EffectViewBinding(DataView::ImageWindow* window) : m_window(window) {}
    ~EffectViewBinding() override;
    QWidget* widget() override;
    void setProgressWidget(QWidget* widget, int delayMs) override;
    void setTool(QObject* tool) override;
    QObject* handTool() override { return &m_hand; }
    QObject* zoomTool() override { return &m_zoom; }
    bool hasFastViewport() const override;
    void connectOverlay(DataStorage::DataPyramid* pyramid, int displayMode, float opacity) override;
    void disconnectOverlay(DataStorage::DataPyramid* pyramid) override;
    bool isOverlayConnected(DataStorage::DataPyramid* pyramid) const override;
    void setOverlayVisible(DataStorage::DataPyramid* pyramid, bool visible) override;
    void setOverlayDisplayMode(DataStorage::DataPyramid* pyramid, int displayMode) override;

private:
    GPU::FastViewport* master() const;
    DataView::ImageWindow* m_window;
    PaletteHandTool m_hand;
    PaletteZoomTool m_zoom;
};

// The window's tool palette as the effects fill it.
class PaletteBinding : public Document::Filters::ToolPaletteHost
{
public:
    explicit PaletteBinding(GUI::ToolPalette* palette) : m_palette(palette) {}
    QObject* object() override;
    void addToolAction(QAction* action) override;
    void insertToolAction(QAction* before, QAction* action) override;
    void addSeparator() override;
    bool endsWithSeparator() const override;
    void setEnabled(bool enabled) override;

private:
    GUI::ToolPalette* m_palette;
};

class WindowViews
{
public:
    // Attaches the view and the navigator to the workspace.
    WindowViews(DataView::ImageWindow* view, DataView::Navigator* navigator, Document::WorkSpace& workSpace);
    // Detaches them (navigator first) and takes every source off both.
    ~WindowViews();

    // The unfiltered picture, hidden at first, in both viewports.
    void connectSource(DataStorage::DataPyramid* source);
    void setSourceVisible(bool visible);
    bool isSourceVisible() const { return m_sourceVisible; }
    void setBorderColor(const QColor& colour);
    void setRulerColors(const QColor& first, const QColor& second, const QColor& third);

    GPU::FastViewport* master() const;
    GPU::FastViewport* navigatorViewport() const;
    Document::Filters::FilterView* effectView() { return &m_effectView; }
    Document::Filters::ToolPaletteHost* palette(GUI::ToolPalette* palette);

private:
    DataView::ImageWindow* m_view;
    DataView::Navigator* m_navigator;
    Document::WorkSpace& m_workSpace;
    std::unique_ptr<ViewportBinding> m_main;
    std::unique_ptr<ViewportBinding> m_overview;
    EffectViewBinding m_effectView;
    std::unique_ptr<PaletteBinding> m_palette;
    DataStorage::DataPyramid* m_source = nullptr;
    bool m_sourceVisible = false;
};

} // namespace Window
} // namespace Zelto
