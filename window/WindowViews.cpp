#include "window/WindowViews.h"

#include "dataview/AbstractTool.h"
#include "dataview/GuideSet.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "datastorage/DataPyramid.h"
#include "document/model/WorkSpace.h"
#include "gpu/FastViewport.h"
#include "gui/ToolPalette.h"

#include <QAction>

namespace Zelto {
namespace Window {

using DataStorage::DataPyramid;

namespace {
// The image over the checkerboard.
constexpr int kImageSource = 0;

DataPyramid* pyramidOf(const void* source) { return static_cast<DataPyramid*>(const_cast<void*>(source)); }
} // namespace

ViewportBinding::ViewportBinding(QObject* window, GPU::FastViewport* viewport, const bool* beforeShown,
                                 DataPyramid* const* before)
    : m_window(window), m_viewport(viewport), m_beforeShown(beforeShown), m_before(before)
{
}

void ViewportBinding::keepBeforeOnTop()
{
    DataPyramid* before = *m_before;
    if (m_viewport && before && *m_beforeShown && m_viewport->IsConnected(before))
        m_viewport->SetSourceVisible(before, true, false);
}

QObject* ViewportBinding::masterViewportObject() { return m_viewport; }

QSize ViewportBinding::baseImageSize() const { return m_viewport ? m_viewport->GetBaseImageSize() : QSize(); }

void ViewportBinding::rulerResolution(double& x, double& y) const
{
    x = m_resolution[0];
    y = m_resolution[1];
}

void ViewportBinding::setRulerResolution(double x, double y)
{
    m_resolution[0] = x;
    m_resolution[1] = y;
}

bool ViewportBinding::isConnected(const void* source) const
{
    return m_viewport && source && m_viewport->IsConnected(pyramidOf(source));
}

void ViewportBinding::connectSource(const void* source, int)
{
    if (m_viewport && source && !m_viewport->IsConnected(pyramidOf(source))) {
        // The document goes below every source the window connected itself.
        m_viewport->ConnectSource(pyramidOf(source), {0, 0}, kImageSource, 0);
        keepBeforeOnTop();
    }
}

void ViewportBinding::disconnectSource(const void* source)
{
    if (m_viewport && source)
        m_viewport->DisconnectSource(pyramidOf(source));
}

void ViewportBinding::setSourceVisible(const void* source, bool visible)
{
    if (m_viewport && source) {
        m_viewport->SetSourceVisible(pyramidOf(source), visible, true);
        keepBeforeOnTop();
    }
}

void ViewportBinding::setSourceChannels(const void* source, std::uint32_t channels)
{
    if (m_viewport && source)
        m_viewport->SetSourceChannels(pyramidOf(source), channels, true);
}

Document::CheckerScheme ViewportBinding::checkerScheme() const
{
    if (!m_viewport)
        return {};
    const GPU::FastViewport::Scheme s = m_viewport->GetCheckerScheme();
    return Document::CheckerScheme{s.first, s.second, s.period};
}

void ViewportBinding::setCheckerScheme(const Document::CheckerScheme& scheme)
{
    if (m_viewport)
        m_viewport->SetCheckerScheme(GPU::FastViewport::Scheme{scheme.first, scheme.second, scheme.cellSize});
}

QColor ViewportBinding::borderColor() const { return m_viewport ? m_viewport->SelectionColor() : QColor(); }

void ViewportBinding::setBorderColor(const QColor& colour)
{
    if (m_viewport)
        m_viewport->SetSelectionColor(colour);
}

void ViewportBinding::blockSchemeSignals(bool block)
{
    if (m_viewport)
        m_viewport->blockSignals(block);
}

QSize ViewportBinding::viewportSize() const { return m_viewport ? m_viewport->GetViewportSizeI() : QSize(); }

QRectF ViewportBinding::imageRectInViewport() const
{
    if (!m_viewport)
        return QRectF();
    const QSize base = m_viewport->GetBaseImageSize();
    const DataView::DPoint a = m_viewport->ImageToViewport({0, 0});
    const DataView::DPoint b = m_viewport->ImageToViewport({double(base.width()), double(base.height())});
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

QPointF ViewportBinding::imagePivot() const
{
    if (!m_viewport)
        return QPointF();
    const DataView::DPoint p = m_viewport->GetImagePivot();
    return QPointF(p.x, p.y);
}

EffectViewBinding::~EffectViewBinding()
{
    // The window outlives its binding: it must not keep a tool that dies here.
    DataView::AbstractTool* current = m_window->GetTool();
    if (current == static_cast<DataView::AbstractTool*>(&m_hand) ||
        current == static_cast<DataView::AbstractTool*>(&m_zoom))
        m_window->SetTool(nullptr);
}

QWidget* EffectViewBinding::widget() { return m_window; }

void EffectViewBinding::setProgressWidget(QWidget* widget, int delayMs) { m_window->SetProgressWidget(widget, delayMs); }

void EffectViewBinding::setTool(QObject* tool) { m_window->SetTool(dynamic_cast<DataView::AbstractTool*>(tool)); }

GPU::FastViewport* EffectViewBinding::master() const { return m_window->GetMasterViewport(); }

bool EffectViewBinding::hasFastViewport() const { return master() != nullptr; }

void EffectViewBinding::connectOverlay(DataPyramid* pyramid, int displayMode, float opacity)
{
    if (GPU::FastViewport* v = master(); v && pyramid && !v->IsConnected(pyramid))
        v->ConnectSource(pyramid, {0, 0}, displayMode, 1, nullptr, opacity);
}

void EffectViewBinding::disconnectOverlay(DataPyramid* pyramid)
{
    if (GPU::FastViewport* v = master(); v && pyramid)
        v->DisconnectSource(pyramid);
}

bool EffectViewBinding::isOverlayConnected(DataPyramid* pyramid) const
{
    GPU::FastViewport* v = master();
    return v && pyramid && v->IsConnected(pyramid);
}

void EffectViewBinding::setOverlayVisible(DataPyramid* pyramid, bool visible)
{
    if (GPU::FastViewport* v = master(); v && pyramid && v->IsConnected(pyramid))
        v->SetSourceVisible(pyramid, visible, true);
}

void EffectViewBinding::setOverlayDisplayMode(DataPyramid* pyramid, int displayMode)
{
    if (GPU::FastViewport* v = master(); v && pyramid && v->IsConnected(pyramid))
        v->SetSourceType(pyramid, displayMode, true);
}

QObject* PaletteBinding::object() { return m_palette; }

void PaletteBinding::addToolAction(QAction* action) { m_palette->insertAction(nullptr, action); }

void PaletteBinding::insertToolAction(QAction* before, QAction* action) { m_palette->insertAction(before, action); }

void PaletteBinding::addSeparator() { m_palette->addSeparator(); }

bool PaletteBinding::endsWithSeparator() const
{
    const QList<QAction*> all = m_palette->actions();
    return all.isEmpty() || all.last()->isSeparator();
}

void PaletteBinding::setEnabled(bool enabled) { m_palette->setEnabled(enabled); }

WindowViews::WindowViews(DataView::ImageWindow* view, DataView::Navigator* navigator, Document::WorkSpace& workSpace)
    : m_view(view), m_navigator(navigator), m_workSpace(workSpace), m_effectView(view)
{
    m_view->SetNavigator(m_navigator);
    m_main = std::make_unique<ViewportBinding>(m_view, m_view->GetMasterViewport(), &m_sourceVisible, &m_source);
    m_overview =
        std::make_unique<ViewportBinding>(m_navigator, m_navigator->GetViewport(), &m_sourceVisible, &m_source);
    m_workSpace.setImageWindow(m_main.get());
    m_workSpace.setNavigator(m_overview.get());
}

WindowViews::~WindowViews()
{
    m_workSpace.setNavigator(nullptr);
    m_workSpace.setImageWindow(nullptr);
    if (GPU::FastViewport* v = navigatorViewport())
        v->DisconnectAll();
    if (GPU::FastViewport* v = master())
        v->DisconnectAll();
}

GPU::FastViewport* WindowViews::master() const { return m_view->GetMasterViewport(); }

GPU::FastViewport* WindowViews::navigatorViewport() const { return m_navigator->GetViewport(); }

void WindowViews::connectSource(DataPyramid* source)
{
    m_source = source;
    for (GPU::FastViewport* v : {master(), navigatorViewport()}) {
        if (!v)
            continue;
        v->ConnectSource(source, {0, 0}, kImageSource, 1, nullptr, 1.0f);
        v->SetSourceVisible(source, false, false);
    }
    m_sourceVisible = false;
}

void WindowViews::setSourceVisible(bool visible)
{
    m_sourceVisible = visible;
    if (!m_source)
        return;
    for (GPU::FastViewport* v : {master(), navigatorViewport()})
        if (v && v->IsConnected(m_source))
            v->SetSourceVisible(m_source, visible, true);
}

void WindowViews::setBorderColor(const QColor& colour)
{
    if (GPU::FastViewport* v = master())
        v->SetSelectionColor(colour);
}

void WindowViews::setRulerColors(const QColor& first, const QColor& second, const QColor& third)
{
    auto* guides = dynamic_cast<DataView::GuideSet*>(m_view->GetGuideSet());
    if (!guides)
        return;
    DataView::RulerStyle style;
    guides->GetRulerStyle(style);
    style.background = first;
    style.marks = second;
    style.mouseMark = third;
    guides->SetRulerStyle(style);
}

Document::Filters::ToolPaletteHost* WindowViews::palette(GUI::ToolPalette* palette)
{
    if (!m_palette && palette)
        m_palette = std::make_unique<PaletteBinding>(palette);
    return m_palette.get();
}

} // namespace Window
} // namespace Zelto
