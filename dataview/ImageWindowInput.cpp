// How the image window turns the events of the whole application into calls
// on its view tools: routing over the GPU widget, following the pointer
// while a popup holds the mouse, the temporary (space-bar hand) mode with
// the bookkeeping that keeps the current tool's idea of the buttons and
// modifiers consistent across it, the cursor counters, tablet data and the
// wheel.

#include "dataview/ImageWindow.h"

#include "dataview/GuideSetHooks.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "dataview/ZoomScale.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;
using GPU::GPUWidget;

namespace {
// Shared by every image window (all on the GUI thread).
int g_refreshNesting = 0;
QPointer<QWidget> g_lastRefreshed;

constexpr int64_t kPenMatchMs = 150;
constexpr int64_t kPenDoubleClickMs = 60;
constexpr int kWheelScrollStep = 20;

bool isFloatingWindow(QObject* o)
{
    if (!o->isWidgetType())
        return false;
    return (int(static_cast<QWidget*>(o)->windowFlags()) & 0xd) == 9;
}

Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_NumLock:
        return Qt::KeypadModifier;
    default:
        return Qt::NoModifier;
    }
}

// Shows the cursor of the widget under a popup again after the pointer left
// the view: setting another cursor and back makes the platform apply it.
void refreshCursor(QWidget* w)
{
    const bool own = w->testAttribute(Qt::WA_SetCursor);
    const QCursor c = w->cursor();
    w->setCursor(c.shape() == Qt::BlankCursor ? Qt::IBeamCursor : Qt::BlankCursor);
    w->setCursor(c);
    if (!own)
        w->unsetCursor();
}

bool isAncestorAcrossWindows(QWidget* ancestor, QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p == ancestor)
            return true;
    return false;
}
}  // namespace

// --- pen data ---------------------------------------------------------------

void PenCache::Store(const QTabletEvent& e, int64_t now)
{
    Kind kind;
    switch (e.type()) {
    case QEvent::TabletPress:
        kind = Press;
        break;
    case QEvent::TabletRelease:
        kind = Release;
        break;
    case QEvent::TabletMove:
        kind = Move;
        break;
    default:
        return;
    }
    Record& r = records[kind];
    r.timestamp = now;
    r.state = 1;
    r.pen.z = e.z();
    r.pen.pressure = float(e.pressure());
    r.pen.tangentialPressure = float(e.tangentialPressure());
    r.pen.xTilt = e.xTilt();
    r.pen.yTilt = e.yTilt();
    r.pen.rotation = float(e.rotation());
    r.pen.device = int(e.deviceType());
    r.pen.pointerType = int(e.pointerType());
}

const PenState* PenCache::Lookup(const QMouseEvent& e, int64_t now)
{
    if (e.type() == QEvent::MouseButtonDblClick) {
        const Record& press = records[Press];
        return press.state == 2 && now < press.timestamp + kPenDoubleClickMs ? &press.pen : nullptr;
    }
    Kind kind;
    switch (e.type()) {
    case QEvent::MouseButtonPress:
        kind = Press;
        break;
    case QEvent::MouseButtonRelease:
        kind = Release;
        break;
    case QEvent::MouseMove:
        kind = Move;
        break;
    default:
        return nullptr;
    }
    Record& r = records[kind];
    if (r.state == 1 && now < r.timestamp + kPenMatchMs) {
        r.state = 2;
        if (kind == Press)
            pressedButtons = e.buttons();
        else if (kind == Release)
            pressedButtons &= ~Qt::MouseButtons(e.button());
        return &r.pen;
    }
    if (kind == Release && (pressedButtons & e.button())) {
        pressedButtons &= ~Qt::MouseButtons(e.button());
        const Record& press = records[Press];
        const Record& move = records[Move];
        return press.timestamp > move.timestamp ? &press.pen : &move.pen;
    }
    return nullptr;
}

const PenState* ImageWindow::PenFor(const QMouseEvent& e, int64_t now, bool record)
{
    const PenState* found = penCache->Lookup(e, now);
    if (record)
        proximityPen.pointerType = found ? found->pointerType : 1;
    if (found)
        return found;
    return proximityPen.device != 0 ? &proximityPen : nullptr;
}

// --- cursor counters --------------------------------------------------------

void ImageWindow::showActingCursor(int mode)
{
    if (tool && accepts(tool))
        tool->UpdateCursor(mode);
    else if (!tool && filter)
        filter->UpdateCursor(mode);
    else if (GPUWidget* w = GetGPUWidget())
        w->RestoreCursor();
}

void ImageWindow::EnableToolCursor(bool enable, bool temporary)
{
    int& counter = temporary ? temporaryCursorEnable : externalCursorEnable;
    const int other = temporary ? externalCursorEnable : temporaryCursorEnable;
    if (!enable) {
        if (--counter == 0 && other >= 1)
            showActingCursor(CursorRemove);
        return;
    }
    if (++counter == 1 && other >= 1)
        showActingCursor(temporary ? CursorShow : CursorRefresh);
}

// --- temporary mode ---------------------------------------------------------

QPoint ImageWindow::toViewport(const QPoint& globalPos) const
{
    if (FastViewport* v = GetActiveViewport())
        return v->MapFromGlobal(globalPos);
    return mapFromGlobal(globalPos);
}

QPoint ImageWindow::pointerInActiveViewport() const
{
    return toViewport(QCursor::pos());
}

void ImageWindow::SwitchSpaceHand(int mode)
{
    if (mode > 0)
        beginTemporary(&spaceHand);
    else
        endTemporary(mode);
}

void ImageWindow::SetTemporaryTool(AbstractTool* t)
{
    if (t)
        beginTemporary(t);
    else
        endTemporary(0);
}

void ImageWindow::beginTemporary(AbstractTool* t)
{
    if (temporaryActive)
        return;
    if (--temporaryCursorEnable == 0 && externalCursorEnable >= 1)
        showActingCursor(CursorRemove);
    temporaryActive = true;
    temporaryTool = t;
    enterBalance = 0;
    savedPos = pointerInActiveViewport();
    heldModifiers = QGuiApplication::queryKeyboardModifiers();
    heldButtons = QGuiApplication::mouseButtons();
    t->Activate(this);
}

void ImageWindow::endTemporary(int mode)
{
    if (!temporaryActive)
        return;
    if (mode == 0) {
        enterBalance = 0;
        hoverViewport = nullptr;
        heldButtons = suppressedButtons = Qt::NoButton;
        heldModifiers = suppressedModifiers = Qt::NoModifier;
    }
    temporaryTool->Deactivate();
    temporaryActive = false;
    temporaryTool = nullptr;
    auto restoreCounter = [this] {
        if (++temporaryCursorEnable == 1 && externalCursorEnable >= 1)
            showActingCursor(CursorShow);
    };
    if (!accepts(tool) && !filter) {
        restoreCounter();
        return;
    }
    const Qt::KeyboardModifiers M = QGuiApplication::queryKeyboardModifiers();
    const Qt::MouseButtons B = QGuiApplication::mouseButtons();
    if (mode < 0) {
        const Qt::MouseButtons H = heldButtons;
        const Qt::KeyboardModifiers HM = heldModifiers;
        heldButtons = H & ~B;
        suppressedButtons = B & ~H;
        heldModifiers = HM & ~M;
        suppressedModifiers = M & ~HM;
    }
    const QPoint P = pointerInActiveViewport();
    FastViewport* active = GetActiveViewport();
    if (tool && active && active->GetViewportSize().contains(P)) {
        hoverViewport = active;
        tool->MouseEnter(P);
    }
    restoreCounter();
    if (P != savedPos && tool) {
        bool handled = false;
        tool->MouseMove(P, reconciled(B), reconciled(M), handled, Now(), nullptr);
    }
    if (enterBalance < 0) {
        enterBalance = 0;
        if (tool)
            tool->MouseLeave(P);
    }
}

// --- hover ------------------------------------------------------------------

void ImageWindow::leaveHover()
{
    if (!hoverViewport)
        return;
    if (temporaryActive) {
        --enterBalance;
        if (accepts(temporaryTool))
            temporaryTool->MouseLeave(QPoint());
    } else if (accepts(tool)) {
        tool->MouseLeave(QPoint());
    }
    hoverViewport = nullptr;
}

bool ImageWindow::SetHoverViewport(FastViewport* v, const QPoint& globalPos)
{
    if (!v) {
        leaveHover();
        return false;
    }
    if (v == hoverViewport)
        return true;
    leaveHover();
    if (multiViewport && v != multiViewport->GetActiveViewport()) {
        const int index = multiViewport->IndexOf(v);
        multiViewport->SetActiveIndex(index);
    }
    const QPoint p = v->MapFromGlobal(globalPos);
    if (temporaryActive) {
        ++enterBalance;
        if (accepts(temporaryTool))
            temporaryTool->MouseEnter(p);
    } else if (accepts(tool)) {
        tool->MouseEnter(p);
    }
    hoverViewport = v;
    return true;
}

// --- routing ----------------------------------------------------------------

bool ImageWindow::routeProgress(QObject* o, QEvent* e)
{
    QWidget* progress = windowLayout->ProgressWidget();
    if (!progress)
        return false;
    if (g_refreshNesting == 0) {
        ++g_refreshNesting;
        if (o != progress && e->type() == QEvent::Move && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow() && isAncestorAcrossWindows(static_cast<QWidget*>(o), progress))
            windowLayout->RefreshGeometry();
        if (o == progress && progress->isVisible() && progress->layout()) {
            const bool pending = progress->property("RefreshGeomety").isValid();
            if (e->type() == QEvent::LayoutRequest ||
                ((e->type() == QEvent::Resize || e->type() == QEvent::Show) && pending))
                windowLayout->RefreshGeometry();
        }
        --g_refreshNesting;
    }
    return o == progress;
}

bool ImageWindow::eventFilter(QObject* o, QEvent* e)
{
    if (!multiViewport)
        return false;
    const int64_t now = Now();
    if (e->type() == QEvent::TabletEnterProximity) {
        auto* t = static_cast<QTabletEvent*>(e);
        proximityPen.device = int(t->deviceType());
        proximityPen.pointerType = int(t->pointerType());
    } else if (e->type() == QEvent::TabletLeaveProximity) {
        proximityPen.device = 0;
        proximityPen.pointerType = 0;
    }
    if (routeProgress(o, e))
        return false;
    if (navigator && o == navigator) {
        if (e->type() == QEvent::Hide) {
            if (tool && tool->host)
                tool->ClearHost();
            if (filter && filter->host)
                filter->ClearHost();
        } else if (e->type() == QEvent::Show) {
            if (filter && !filter->host)
                filter->SetHost(navigator);
            if (tool && !tool->host)
                tool->SetHost(navigator);
        }
        return false;
    }
    if (!isVisible())
        return false;
    GPUWidget* gpu = GetGPUWidget();
    if (!gpu || o != gpu)
        return routeOtherObject(o, e, now);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return routeMouse(e, now);
    case QEvent::KeyPress:
        return routeKeyPress(static_cast<QKeyEvent*>(e), now);
    case QEvent::KeyRelease:
        return routeKeyRelease(static_cast<QKeyEvent*>(e), now);
    case QEvent::Enter: {
        // Not every Enter carries a position.
        const auto* enter = dynamic_cast<QEnterEvent*>(e);
        const QPoint p = enter ? enter->globalPos() : QCursor::pos();
        FastViewport* v = multiViewport->ViewportAt(p, true);
        SetHoverViewport(v ? v : GetActiveViewport(), p);
        return false;
    }
    case QEvent::Leave:
        if (guideSet)
            guideSet->SetMousePosition(QPoint(0, 0));
        leaveHover();
        return false;
    case QEvent::Wheel:
        return routeWheel(static_cast<QWheelEvent*>(e), now);
    case QEvent::TabletMove:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        if (!temporaryActive && accepts(tool))
            penCache->Store(*static_cast<QTabletEvent*>(e), now);
        return false;
    default:
        return false;
    }
}

bool ImageWindow::routeOtherObject(QObject* o, QEvent* e, int64_t now)
{
    if (!isFloatingWindow(o))
        return false;
    if (e->type() == QEvent::Show) {
        ++popupCount;
        g_lastRefreshed = nullptr;
        return false;
    }
    if (e->type() == QEvent::Hide) {
        popupCount = popupCount <= 1 ? 0 : popupCount - 1;
        g_lastRefreshed = nullptr;
        return false;
    }
    if (e->type() != QEvent::MouseMove || popupCount < 1)
        return false;
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->buttons() & Qt::LeftButton)
        return false;
    const QPoint g = me->globalPos();
    FastViewport* v = multiViewport->ViewportAt(g, true);
    if (!v && !hoverViewport) {
        QWidget* w = QApplication::widgetAt(g);
        if (!w)
            w = QApplication::activePopupWidget();
        if (w && w != g_lastRefreshed) {
            g_lastRefreshed = w;
            refreshCursor(w);
        }
        return false;
    }
    if (!v) {
        g_lastRefreshed = nullptr;
        leaveHover();
        return false;
    }
    g_lastRefreshed = GetGPUWidget();
    SetHoverViewport(v, g);
    if (!actingAccepts())
        return false;
    const QPoint p = toViewport(g);
    const PenState* pen = penCache->Lookup(*me, now);
    if (!pen && proximityPen.device != 0)
        pen = &proximityPen;
    bool handled = false;
    if (temporaryActive)
        temporaryTool->MouseMove(p, me->buttons(), me->modifiers(), handled, now, pen);
    else if (tool)
        tool->MouseMove(p, reconciled(me->buttons()), reconciled(me->modifiers()), handled, now, pen);
    return false;
}

bool ImageWindow::routeMouse(QEvent* e, int64_t now)
{
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint g = me->globalPos();
    const Qt::MouseButton b = me->button();
    bool handled = false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        if (b == Qt::LeftButton)
            SetHoverViewport(multiViewport->ViewportAt(g, true), g);
        if (!actingAccepts())
            return false;
        const PenState* pen = PenFor(*me, now, true);
        const QPoint p = toViewport(g);
        if (temporaryActive) {
            temporaryTool->MousePress(p, me->buttons(), me->modifiers(), b, handled, now, pen);
        } else if (heldButtons & b) {
            // The tool already believes this button down.
            heldButtons &= ~Qt::MouseButtons(b);
            return false;
        } else if (tool) {
            tool->MousePress(p, reconciled(me->buttons()), reconciled(me->modifiers()), b, handled, now, pen);
        }
        return handled;
    }
    case QEvent::MouseButtonRelease: {
        if (actingAccepts()) {
            const PenState* pen = PenFor(*me, now, true);
            const QPoint p = toViewport(g);
            if (temporaryActive) {
                temporaryTool->MouseRelease(p, me->buttons(), me->modifiers(), b, handled, now, pen);
            } else if (suppressedButtons & b) {
                // The tool never saw this button go down.
                suppressedButtons &= ~Qt::MouseButtons(b);
                return false;
            } else if (tool) {
                tool->MouseRelease(p, reconciled(me->buttons()), reconciled(me->modifiers()), b, handled, now, pen);
            }
        }
        if (b == Qt::LeftButton)
            SetHoverViewport(multiViewport->ViewportAt(g, true), g);
        return handled;
    }
    case QEvent::MouseButtonDblClick: {
        AbstractTool* acting = actingTool();
        if (!actingAccepts())
            return false;
        const PenState* pen = penCache->Lookup(*me, now);
        if (!pen && proximityPen.device != 0)
            pen = &proximityPen;
        acting->MouseDoubleClick(toViewport(g), me->buttons(), me->modifiers(), b, handled, now, pen);
        return handled;
    }
    default:
        break;
    }
    // Mouse move.
    GPUWidget* gpu = GetGPUWidget();
    if (QApplication::focusWidget() != gpu) {
        const QPoint local = gpu->mapFromGlobal(g);
        const int dx = gpu->width() / 10, dy = gpu->height() / 10;
        if (local.x() >= dx && local.x() < gpu->width() - dx && local.y() >= dy && local.y() < gpu->height() - dy)
            gpu->setFocus(Qt::MouseFocusReason);
    }
    if (guideSet)
        guideSet->SetMousePosition(g);
    if (!(me->buttons() & Qt::LeftButton))
        SetHoverViewport(multiViewport->ViewportAt(g, true), g);
    if (!actingAccepts())
        return false;
    const PenState* pen = penCache->Lookup(*me, now);
    if (!pen && proximityPen.device != 0)
        pen = &proximityPen;
    const QPoint p = toViewport(g);
    if (temporaryActive)
        temporaryTool->MouseMove(p, me->buttons(), me->modifiers(), handled, now, pen);
    else if (tool)
        tool->MouseMove(p, reconciled(me->buttons()), reconciled(me->modifiers()), handled, now, pen);
    return handled;
}

bool ImageWindow::routeKeyPress(QKeyEvent* e, int64_t now)
{
    if (e->key() != Qt::Key_Space)
        return routeOtherKey(e, now, true);
    if (temporaryActive)
        return temporaryTool == &spaceHand;
    if (tool && !tool->AllowHandWhilePressed() && (QGuiApplication::mouseButtons() & Qt::LeftButton))
        return false;
    if (multiViewport->GetActiveIndex() > 1)
        return false;
    if (e->isAutoRepeat())
        return true;
    SwitchSpaceHand(1);
    if (heldButtons & Qt::LeftButton) {
        // A drag under way goes on as a hand drag.
        bool handled = false;
        spaceHand.MousePress(savedPos, heldButtons, heldModifiers, Qt::LeftButton, handled, now, nullptr);
    }
    return true;
}

bool ImageWindow::routeKeyRelease(QKeyEvent* e, int64_t now)
{
    if (e->key() != Qt::Key_Space)
        return routeOtherKey(e, now, false);
    if (!temporaryActive || temporaryTool != &spaceHand)
        return false;
    if (!e->isAutoRepeat())
        SwitchSpaceHand(-1);
    return true;
}

bool ImageWindow::routeOtherKey(QKeyEvent* e, int64_t now, bool press)
{
    using ToolKey = void (AbstractTool::*)(int, Qt::KeyboardModifiers, bool, bool&, int64_t);
    using FilterKey = void (AbstractFilter::*)(int, Qt::KeyboardModifiers, bool, bool&, int64_t);
    const ToolKey toolKey = press ? &AbstractTool::KeyPress : &AbstractTool::KeyRelease;
    const FilterKey filterKey = press ? &AbstractFilter::KeyPress : &AbstractFilter::KeyRelease;
    const int k = e->key();
    const bool r = e->isAutoRepeat();
    bool handled = false;
    if (temporaryActive) {
        if (accepts(temporaryTool))
            (temporaryTool->*toolKey)(k, e->modifiers(), r, handled, now);
        return handled;
    }
    // A press of a modifier the tool already believes down, or a release of
    // one whose press it never saw, stays hidden from it once.
    Qt::KeyboardModifiers& pending = press ? heldModifiers : suppressedModifiers;
    const Qt::KeyboardModifier own = modifierOfKey(k);
    if (own != Qt::NoModifier && (pending & own)) {
        pending &= ~Qt::KeyboardModifiers(own);
        return false;
    }
    const Qt::KeyboardModifiers M = reconciled(e->modifiers());
    if (accepts(tool)) {
        (tool->*toolKey)(k, M, r, handled, now);
        if (handled)
            return true;
    }
    if (filter)
        (filter->*filterKey)(k, M, r, handled, now);
    return handled;
}

bool ImageWindow::routeWheel(QWheelEvent* e, int64_t now)
{
    FastViewport* v = GetActiveViewport();
    if (!v)
        return false;
    const QPoint p = v->MapFromGlobal(e->globalPosition().toPoint());
    const QPoint angle = e->angleDelta();
    const bool horizontal = std::abs(angle.x()) > std::abs(angle.y());
    const int d = horizontal ? angle.x() : angle.y();
    const Qt::Orientation orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
    Qt::MouseButtons B = e->buttons();
    Qt::KeyboardModifiers M = e->modifiers();
    bool handled = false;
    if (actingAccepts()) {
        if (temporaryActive) {
            temporaryTool->Wheel(p, B, M, d, orientation, handled, now);
        } else {
            M = reconciled(M);
            tool->Wheel(p, reconciled(B), M, d, orientation, handled, now);
        }
        if (handled)
            return true;
    }
    const QSize image = v->GetBaseImageSize();
    if (image.width() < 1 || image.height() <= 0)
        return true;
    if (M & Qt::AltModifier) {
        const double z = GetImageZoom();
        const double z2 = d < 0 ? ZoomScale(z).stepDown().value() : ZoomScale(z).stepUp().value();
        if (z2 == z)
            return false;
        const DPoint q = ViewportToImage({double(p.x()), double(p.y())});
        const DPoint P = GetImagePivot();
        SetImagePivotZoom({q.x + (P.x - q.x) * z / z2, q.y + (P.y - q.y) * z / z2}, z2, true);
        return false;
    }
    const double s = d >= 0 ? -kWheelScrollStep : kWheelScrollStep;
    const DPoint step = (M & Qt::ControlModifier) ? DPoint{s, 0} : DPoint{0, s};
    const DPoint P = GetImagePivot();
    const DPoint scale = GetImageScale();
    SetImagePivot({P.x + step.x / scale.x, P.y + step.y / scale.y}, true);
    return false;
}

}  // namespace DataView
}  // namespace Zelto
