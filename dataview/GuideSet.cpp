#include "dataview/GuideSet.h"

#include "dataview/CornerWidget.h"
#include "dataview/ImageWindow.h"
#include "dataview/MouseInfoPanel.h"
#include "dataview/Ruler.h"
#include "dataview/ViewStyle.h"
#include "gpu/FastViewport.h"
#include "gui/GuiStyle.h"

#include <QWidgetItem>

#include <cmath>

namespace Zelto {
namespace DataView {

using GPU::Decoration;
using GPU::FastViewport;

RulerStyle::RulerStyle()
    : background(GUI::customColor(ViewStyle::RulersBackground, QColor(Qt::white))),
      marks(GUI::customColor(ViewStyle::RulersMarks, QColor(Qt::black))),
      mouseMark(GUI::customColor(ViewStyle::RulersMouseMark, QColor(136, 136, 136)))
{
}

double PixelsPerUnit(int units, double resolution)
{
    switch (units) {
    case 0: return 1.0;
    case 1: return resolution;
    case 2: return resolution / 25.4;
    case 3: return resolution / 2.54;
    case 4: return resolution / 72.0;
    case 5: return resolution / 6.0;
    default: return 0.0;
    }
}

GuideSetHooks* GuideSet::Create(ImageWindow* window)
{
    return new GuideSet(window);
}

GuideSet* GuideSet::Of(const ImageWindow* window)
{
    return window ? dynamic_cast<GuideSet*>(window->GetGuideSet()) : nullptr;
}

GuideSet::GuideSet(ImageWindow* w) : window(w)
{
    verticalRuler = new Ruler(Qt::Vertical, this, w);
    horizontalRuler = new Ruler(Qt::Horizontal, this, w);
    corner = new CornerWidget(this, w);
    verticalRuler->window = w;
    horizontalRuler->window = w;
    corner->window = w;
    // Hidden until the rulers switch is on and a layout places them.
    verticalRuler->hide();
    horizontalRuler->hide();
    corner->hide();
    setupDecorations();
}

void GuideSet::setupDecorations()
{
    for (int i = 0; i < 2; ++i) {
        FastViewport* v = viewport(i);
        if (!v)
            continue;
        Decoration& grid = gridDecoration[i];
        grid.Reset(2, false, 2, 1.0f);
        grid.SetOpacity(0.8f);
        grid.AddLines(nullptr, 0, true, 1);
        grid.SetOpacity(0.4f);
        grid.AddLines(nullptr, 0, true, 2);
        grid.UpdateBounds();
        v->ConnectDecoration(&grid, 1, nullptr);
        Decoration& pixels = pixelGridDecoration[i];
        pixels.Reset(2, false, 0, 1.0f);
        pixels.AddLines(nullptr, 0, true, 1);
        pixels.UpdateBounds();
        v->ConnectDecoration(&pixels, 1, nullptr);
        if (i == 0) {
            guideDecoration.Reset(2, false, 2, 1.0f);
            guideDecoration.AddLines(nullptr, 0, true, 1);
            guideDecoration.UpdateBounds();
            v->ConnectDecoration(&guideDecoration, 1, nullptr);
            snapMarker.Reset(2, false, 3, 1.0f);
            snapMarker.SetColor(QColor(255, 0, 255));
            snapMarker.AddLines(nullptr, 0, true, 1);
            snapMarker.UpdateBounds();
            v->ConnectDecoration(&snapMarker, 1, nullptr);
        } else {
            secondViewportAttached = true;
        }
    }
}

GuideSet::~GuideSet()
{
    auto detach = [](FastViewport* v, Decoration& d) {
        if (v && v->IsConnected(&d))
            v->DisconnectDecoration(&d);
    };
    if (FastViewport* v = viewport(0)) {
        detach(v, gridDecoration[0]);
        detach(v, pixelGridDecoration[0]);
        detach(v, guideDecoration);
        detach(v, snapMarker);
    }
    if (secondViewportAttached) {
        if (FastViewport* v = viewport(1)) {
            detach(v, gridDecoration[1]);
            detach(v, pixelGridDecoration[1]);
        }
    }
}

FastViewport* GuideSet::viewport(int index) const
{
    return window ? window->GetViewport(index) : nullptr;
}

FastViewport* GuideSet::visibleViewport(int index) const
{
    FastViewport* v = viewport(index);
    return v && v->IsVisibleOnScreen() ? v : nullptr;
}

int GuideSet::Thickness()
{
    return int(GUI::scaleFactor() * 13.0);
}

void GuideSet::RepaintRulers()
{
    corner->update();
    for (Ruler* r : {verticalRuler, horizontalRuler}) {
        r->dirty = true;
        r->update();
    }
}

void GuideSet::Layout(int& left, int& top, int& right, int& bottom)
{
    if (!rulersVisible) {
        verticalRuler->hide();
        horizontalRuler->hide();
        corner->hide();
        return;
    }
    const int t = Thickness();
    int& x1 = left;
    int& y1 = top;
    const int x2 = right, y2 = bottom;
    auto place = [](QWidget* w, const QRect& r) {
        QWidgetItem item(w);
        item.setGeometry(r);
    };
    place(corner, QRect(QPoint(x1, y1), QPoint(x1 + t - 2, y1 + t - 2)));
    place(horizontalRuler, QRect(QPoint(x1 + t - 1, y1), QPoint(x2 - 2, y1 + t - 1)));
    y1 += t;
    place(verticalRuler, QRect(QPoint(x1, y1 - 1), QPoint(x1 + t - 1, y2 - 2)));
    x1 += t;
    corner->show();
    horizontalRuler->show();
    verticalRuler->show();
    RepaintRulers();
    BuildGrid(0);
    BuildGrid(1);
    BuildPixelGrid(0);
    BuildPixelGrid(1);
    BuildGuideLines(0);
}

void GuideSet::Update(bool rulers, bool grid, bool pixelGrid, bool guidesToo)
{
    if (rulers)
        RepaintRulers();
    if (grid) {
        BuildGrid(0);
        BuildGrid(1);
    }
    if (pixelGrid) {
        BuildPixelGrid(0);
        BuildPixelGrid(1);
    }
    if (guidesToo)
        BuildGuideLines(0);
}

void GuideSet::Retranslate()
{
    verticalRuler->Retranslate();
    horizontalRuler->Retranslate();
}

void GuideSet::SetRulerStyle(const RulerStyle& style)
{
    if (style == rulerStyle)
        return;
    rulerStyle = style;
    RepaintRulers();
}

void GuideSet::SetMousePosition(const QPoint& global)
{
    for (Ruler* r : {verticalRuler, horizontalRuler}) {
        r->mouseGlobal = global;
        r->update();
    }
}

void GuideSet::SetResolution(const DPoint& r)
{
    if (r.x == resolution.x && r.y == resolution.y)
        return;
    resolution = r;
    RepaintRulers();
}

bool GuideSet::SetOrigin(const IPoint& o)
{
    if (o == origin)
        return false;
    origin = o;
    RepaintRulers();
    BuildGrid(0);
    BuildGrid(1);
    return true;
}

void GuideSet::SetGuides(const std::vector<Guideline>& list)
{
    if (&list != &guides)
        guides = list;
    clipRect = DRect();
    BuildGuideLines(0);
}

void GuideSet::RebuildGuides(bool resetClip)
{
    if (resetClip)
        clipRect = DRect();
    BuildGuideLines(0);
}

void GuideSet::ShowGuides(bool on)
{
    if (on == guidesVisible)
        return;
    guidesVisible = on;
    clipRect = DRect();
    BuildGuideLines(0);
}

void GuideSet::SetLayerBounds(const std::vector<DRect>& list)
{
    if (&list != &layerBounds)
        layerBounds = list;
}

MouseInfoPanel* GuideSet::InfoPanel(bool create)
{
    if (!infoPanel && create)
        infoPanel = new MouseInfoPanel(this, window);
    return infoPanel;
}

void GuideSet::BuildGuideLines(int index)
{
    FastViewport* v = visibleViewport(index);
    if (!v)
        return;
    lineList.clear();
    const QSize size = v->GetViewportSizeI();
    const DRect visible = v->ViewportRectToImage(DRect{0, 0, double(size.width()), double(size.height())});
    if (guidesVisible) {
        if (visible.left != clipRect.left || visible.top != clipRect.top || visible.right != clipRect.right ||
            visible.bottom != clipRect.bottom) {
            clipRect = visible;
            for (Guideline& g : guides)
                ClipGuideline(g, clipRect, g.segment);
        }
        for (const Guideline& g : guides) {
            if (g.IsMoving())
                continue;
            const DRect s = v->ImageRectToViewportRectI(DRect{g.segment[0], g.segment[1], g.segment[2], g.segment[3]});
            if (std::fabs(s.left - s.right) <= kViewEpsilon && std::fabs(s.top - s.bottom) <= kViewEpsilon)
                continue;
            lineList.push_back({s.left, s.top});
            lineList.push_back({s.right, s.bottom});
        }
    }
    guideDecoration.BeginUpdate();
    guideDecoration.SetVisible(guidesVisible);
    guideDecoration.SetShapeColor(1, guideStyle.colour);
    guideDecoration.SetShapeStipple(1, guideStyle.stipple);
    guideDecoration.SetLines(1, lineList.data(), lineList.size());
    guideDecoration.EndUpdate();
}

}  // namespace DataView
}  // namespace Zelto
