#include "dataview/SetOriginTool.h"

#include "dataview/GuideSet.h"
#include "dataview/ImageWindow.h"
#include "dataview/MouseInfoPanel.h"
#include "dataview/MultiViewport.h"
#include "gpu/FastViewport.h"
#include "kernel/Measure.h"

#include <QLabel>

#include <cmath>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;

namespace {
constexpr int kNoViewport = 2;
constexpr int kCrosshairMode = 9;
constexpr int kPanelDistance = -10;
constexpr double kControlStep = 10.0;

const char* const kReadout =
    "<html><body><table><tr><td align=right>X: </td><td align=right>%1%2</td></tr><tr><td align=right>Y: "
    "</td><td align=right>%3%4</td></tr></table></body></html>";
}  // namespace

SetOriginTool::SetOriginTool(GuideSet* owner) : guideSet(owner)
{
    crosshair.Reset(kCrosshairMode, false, 4, 1.0f);
    crosshair.AddLine(true, 1, 0, 0, 0, 0);
    crosshair.AddLine(true, 2, 0, 0, 0, 0);
    crosshair.UpdateBounds();
}

SetOriginTool::~SetOriginTool()
{
    if (attachedViewport != kNoViewport && window)
        if (FastViewport* v = window->GetViewport(attachedViewport))
            v->DisconnectDecoration(&crosshair);
}

uint32_t SetOriginTool::GetSnapKinds() const
{
    return SnapImage | SnapGrid | SnapSources | SnapGuides | SnapCentres;
}

uint32_t SetOriginTool::GetViewportMask() const
{
    return 3;
}

void SetOriginTool::UpdateCursor(int)
{
    // The corner widget's cross cursor stays for the whole drag.
}

IPoint SetOriginTool::OriginFor(const DPoint& p)
{
    return IPoint{int(GPU::RoundHalfAway(p.x)), int(GPU::RoundHalfAway(p.y))};
}

void SetOriginTool::Activate(ImageWindow* w)
{
    AbstractTool::Activate(w);
    attachCrosshair();
}

void SetOriginTool::Deactivate()
{
    if (window && guideSet->infoPanel)
        guideSet->infoPanel->SetContent(nullptr);
    if (attachedViewport != kNoViewport) {
        if (FastViewport* v = window ? window->GetViewport(attachedViewport) : nullptr)
            v->DisconnectDecoration(&crosshair);
        attachedViewport = kNoViewport;
    }
    AbstractTool::Deactivate();
}

void SetOriginTool::attachCrosshair()
{
    if (!window)
        return;
    const int index = window->GetMultiViewport() ? window->GetMultiViewport()->GetCurrentIndex() : 0;
    if (index == attachedViewport)
        return;
    if (attachedViewport != kNoViewport)
        if (FastViewport* old = window->GetViewport(attachedViewport))
            old->DisconnectDecoration(&crosshair);
    attachedViewport = index;
    if (FastViewport* v = window->GetViewport(index))
        v->ConnectDecoration(&crosshair, 1, nullptr);
}

void SetOriginTool::MousePress(const QPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                               bool& handled, int64_t, const PenState*)
{
    if (button != Qt::LeftButton || !window)
        return;
    dragging = true;
    handled = true;
    attachCrosshair();
    crosshair.BeginUpdate();
    crosshair.SetLine(1, 0, 0, 0, 0);
    crosshair.SetLine(2, 0, 0, 0, 0);
    crosshair.SetVisible(true);
    crosshair.EndUpdate();
    ResetSnap();
}

DPoint SetOriginTool::place(DPoint& v, Qt::KeyboardModifiers modifiers)
{
    FastViewport* viewport = window->GetCurrentViewport();
    if (!viewport)
        return v;
    DPoint p = viewport->ViewportToImage(v);
    if (modifiers & Qt::ControlModifier) {
        p = {std::trunc(p.x / kControlStep) * kControlStep, std::trunc(p.y / kControlStep) * kControlStep};
        v = viewport->ImageToViewport(p);
    } else if (!(modifiers & Qt::AltModifier) && CanSnap()) {
        const DPoint d = SnapOffset(p);
        p = {p.x + d.x, p.y + d.y};
        v = viewport->ImageToViewport(p);
    }
    return p;
}

void SetOriginTool::MouseMove(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, bool& handled,
                              int64_t, const PenState*)
{
    if (!window)
        return;
    handled = true;
    lastPosition = pos;
    DPoint v{double(pos.x()), double(pos.y())};
    place(v, modifiers);
    attachCrosshair();
    FastViewport* viewport = window->GetCurrentViewport();
    if (!viewport)
        return;
    const QSize size = viewport->GetViewportSizeI();
    crosshair.BeginUpdate();
    crosshair.SetLine(1, v.x, 0, v.x, size.height());
    crosshair.SetLine(2, 0, v.y, size.width(), v.y);
    crosshair.EndUpdate();
    showReadout(pos, v);
}

void SetOriginTool::showReadout(const QPoint& pos, const DPoint& v)
{
    FastViewport* viewport = window->GetCurrentViewport();
    MouseInfoPanel* panel = guideSet->InfoPanel(true);
    const int u = guideSet->rulerStyle.units;
    const Measure::Unit* unit = Measure::unit(u);
    if (!unit)
        unit = Measure::unit(Measure::Pixels);
    DPoint q = viewport->ViewportToImage(v);
    if (u != Measure::Pixels) {
        const QSize image = viewport->GetBaseImageSize();
        const Measure::Unit* px = Measure::unit(Measure::Pixels);
        q.x = Measure::convert(px, unit, image.width(), q.x, guideSet->resolution.x);
        q.y = Measure::convert(px, unit, image.height(), q.y, guideSet->resolution.y);
    }
    const QString shortName = Measure::unitShortName(QLatin1String(unit->code));
    const QString text = QString::fromLatin1(kReadout)
                             .arg(q.x, 0, 'f', unit->decimals, QLatin1Char(' '))
                             .arg(shortName)
                             .arg(q.y, 0, 'f', unit->decimals, QLatin1Char(' '))
                             .arg(shortName);
    panel->Label()->setText(text);
    panel->ShowAt(pos, kPanelDistance);
}

void SetOriginTool::MouseRelease(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                 Qt::MouseButton button, bool& handled, int64_t, const PenState*)
{
    if (button != Qt::LeftButton || !window || !dragging)
        return;
    if (guideSet->infoPanel)
        guideSet->infoPanel->SetContent(nullptr);
    dragging = false;
    handled = true;
    DPoint v{double(pos.x()), double(pos.y())};
    const DPoint p = place(v, modifiers);
    if (FastViewport* viewport = window->GetCurrentViewport()) {
        const QSize size = viewport->GetViewportSizeI();
        if (v.x >= 0 && v.x < size.width() && v.y >= 0 && v.y < size.height())
            guideSet->SetOrigin(OriginFor(p));
    }
    attachCrosshair();
    crosshair.BeginUpdate();
    crosshair.SetLine(1, 0, 0, 0, 0);
    crosshair.SetLine(2, 0, 0, 0, 0);
    crosshair.EndUpdate();
    HideSnapMark();
    window->SetTemporaryTool(nullptr);
}

void SetOriginTool::Wheel(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                          Qt::Orientation, bool& handled, int64_t timestamp)
{
    if (!dragging)
        return;
    NudgeSnap(delta);
    MouseMove(pos, buttons, modifiers, handled, timestamp, nullptr);
    handled = true;
}

void SetOriginTool::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool, bool& handled, int64_t timestamp)
{
    if (!dragging)
        return;
    if (key == Qt::Key_Shift)
        HideSnapMark();
    MouseMove(lastPosition, Qt::LeftButton, modifiers, handled, timestamp, nullptr);
    handled = true;
}

void SetOriginTool::KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool, bool& handled, int64_t timestamp)
{
    if (!dragging)
        return;
    if (key == Qt::Key_Shift)
        ResetSnap();
    MouseMove(lastPosition, Qt::LeftButton, modifiers, handled, timestamp, nullptr);
    handled = true;
}

}  // namespace DataView
}  // namespace Zelto
