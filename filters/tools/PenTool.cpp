#include "filters/tools/PenTool.h"

#include "datastorage/region/QtImage.h"
#include "dataview/ImageWindow.h"
#include "filters/tools/ToolCursors.h"
#include "gpu/FastViewport.h"

#include <QTimer>

#include <cmath>

namespace Zelto::Document::Filters {

using GPU::DPoint;
using GPU::FastViewport;

namespace {

constexpr double kFullTurn = 6.2831854820251465;
constexpr int kOutlineZ = 4;
constexpr double kPi = 3.14159265358979323846;

int roundAway(double v)
{
    return DataView::roundHalfAway(v);
}

// Which side of the line a-e the point lies on; zero counts as positive.
bool sideOf(const DPoint& a, const DPoint& e, const DPoint& p)
{
    return (p.y - e.y) * (p.x - a.x) - (p.x - e.x) * (p.y - a.y) >= 0;
}

} // namespace

PenTool::PenTool(PenSlots* penSlots, QObject* parent)
    : QObject(parent), m_ownSlots(penSlots ? nullptr : new PenSlots), m_slots(penSlots ? penSlots : m_ownSlots.get())
{
    m_outline.Reset(9, true, kOutlineZ, 1.0f);
    const DPoint cross[6] = {{-4, 0}, {0, 0}, {1, 0}, {5, 0}, {0, -4}, {0, 5}};
    m_outline.AddLines(cross, 6, true, CrossShape);
    m_outline.AddPie({0, 0}, 0, true, HardnessCircle, 10, 1.0, 0, kFullTurn);
    m_outline.AddPie({0, 0}, 0, true, BrushCircle, 20, 1.0, 0, kFullTurn);
    m_outline.UpdateBounds();
    m_outline.SetTransform(GPU::DAffineTransform());
    m_outline.SetVisible(false);
}

PenTool::~PenTool()
{
    if (window)
        Deactivate();
}

// --- Slots -------------------------------------------------------------------

void PenTool::setPenSize(int slot, int n)
{
    m_slots->setPenSize(slot, n);
    if (slot == m_slots->currentPen())
        UpdateOutline();
}

void PenTool::setHardness(int slot, int n)
{
    m_slots->setHardness(slot, n);
    UpdateOutline();
}

void PenTool::setPressure(int slot, int n)
{
    m_slots->setPressure(slot, n);
}

void PenTool::setOpacity(int slot, int n)
{
    m_slots->setOpacity(slot, n);
}

void PenTool::setPenParams(int hardness, int pressure, int opacity)
{
    const bool redraw = m_slots->hardness(m_slots->currentPen()) != hardness;
    m_slots->setPenParams(hardness, pressure, opacity);
    if (redraw)
        UpdateOutline();
}

void PenTool::penParams(int& hardness, int& pressure, int& opacity) const
{
    m_slots->penParams(hardness, pressure, opacity);
}

void PenTool::setCurrentPen(int slot)
{
    if (slot == m_slots->currentPen())
        return;
    m_slots->setCurrentPen(slot);
    UpdateOutline();
}

void PenTool::setCursorMode(int mode)
{
    m_slots->setCursorMode(mode);
    UpdateCursor(DataView::CursorRefresh);
}

void PenTool::setAnchorPoint(const QPoint& p)
{
    if (p == m_anchor)
        return;
    m_anchor = p;
    QPoint pointer;
    if (cursorMode() == ModeAnchor && pointerInside(&pointer))
        anchorCursor(pointer);
}

void PenTool::setArcPoints(const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
    if (p1 == m_arcPoints[0] && p2 == m_arcPoints[1] && p3 == m_arcPoints[2])
        return;
    m_arcPoints = {p1, p2, p3};
    m_arc.setPoints(p1, p2, p3);
    QPoint pointer;
    if (cursorMode() == ModeArc && pointerInside(&pointer))
        arcCursor(pointer);
}

// --- Outline and pointer -------------------------------------------------------

bool PenTool::showsImage() const
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return false;
    const QSize s = viewport->GetBaseImageSize();
    return s.width() > 0 && s.height() > 0;
}

bool PenTool::pointerInside(QPoint* where) const
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return false;
    const QPoint p = viewport->MapFromGlobal(QCursor::pos());
    if (where)
        *where = p;
    return viewport->GetViewportSize().contains(p);
}

QPointF PenTool::toImage(const QPoint& pos) const
{
    const DPoint p = GetViewport()->ViewportToImage({double(pos.x()), double(pos.y())});
    return {p.x, p.y};
}

bool PenTool::brushOutlineMode() const
{
    const int mode = cursorMode();
    return mode == ModeBrush || mode == ModeHistoryBrush || mode == ModeScatter;
}

void PenTool::UpdateOutline()
{
    FastViewport* viewport = GetViewport();
    const double zoom = viewport ? viewport->GetImageZoom() : 1.0;
    const int slot = m_slots->currentPen();
    const double d = m_slots->penSize(slot) * zoom;
    const int n = roundAway(d);
    bool cross = true, hardness = false, brush = false;
    m_outline.BeginUpdate();
    if (n >= 6) {
        brush = true;
        m_outline.SetPie(BrushCircle, {0, 0}, 0, n / 2.0, 1.0, 0, kFullTurn);
        if (cursorMode() == ModeHistoryBrush) {
            const int m = std::min(roundAway(d * m_slots->hardness(slot) / 100.0), n - 4);
            if (m >= 6) {
                hardness = true;
                m_outline.SetPie(HardnessCircle, {0, 0}, 0, m / 2.0, 1.0, 0, kFullTurn);
                cross = m > 64;
            }
        } else {
            cross = n > 63;
        }
    }
    m_outline.SetShapeVisible(CrossShape, cross);
    m_outline.SetShapeVisible(HardnessCircle, hardness);
    m_outline.SetShapeVisible(BrushCircle, brush);
    m_outline.EndUpdate();
}

void PenTool::ShowAt(const QPoint& viewPoint)
{
    GPU::DAffineTransform t;
    t.m[6] = viewPoint.x();
    t.m[7] = viewPoint.y();
    m_outline.SetTransform(t);
    refresh(false);
}

void PenTool::UpdateCursor(int mode)
{
    if (mode == DataView::CursorRemove) {
        m_outline.SetVisible(false);
        if (FastViewport* viewport = GetViewport())
            viewport->SetCursor(Qt::ArrowCursor);
        return;
    }
    if (mode == DataView::CursorRefresh && !(IsLive() && showsImage()))
        return;
    refresh(mode == DataView::CursorRefresh);
}

void PenTool::refresh(bool rebuild)
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    if (rebuild)
        UpdateOutline();
    QPoint pointer;
    const bool inside = pointerInside(&pointer);
    m_outline.SetVisible(brushOutlineMode() && inside);
    switch (cursorMode()) {
    case ModeBucket:
        viewport->SetCursor(DataStorage::RegionOps::loadResourceCursor("paint_bucket_32x32.png", 14, 12));
        break;
    case ModeLinePen:
        viewport->SetCursor(Qt::ArrowCursor);
        break;
    case ModeHorizon:
        viewport->SetCursor(m_buttonHeld ? Qt::SizeVerCursor : Qt::ArrowCursor);
        break;
    case ModeAnchor:
        anchorCursor(pointer);
        break;
    case ModeArc:
        arcCursor(pointer);
        break;
    default:
        viewport->SetCursor(Qt::BlankCursor);
        break;
    }
}

void PenTool::anchorCursor(const QPoint& pointer)
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    const DPoint p = viewport->ImageToViewport({double(m_anchor.x()), double(m_anchor.y())});
    const float r = float(m_slots->penSize(m_slots->currentPen()) * viewport->GetImageZoom());
    const float dx = std::fabs(float(p.x) - float(pointer.x())), dy = std::fabs(float(p.y) - float(pointer.y()));
    const float inner = r - 7, outer = r + 7;
    if (!m_buttonHeld) {
        m_overMove = dx <= inner && dy <= inner;
        m_overRotate = dx >= outer || dy >= outer;
    }
    if (m_overMove) {
        viewport->SetCursor(Qt::SizeAllCursor);
    } else if (m_overRotate) {
        if (m_rotateImage.isNull())
            m_rotateImage = rotateImage();
        const double a = std::atan2(pointer.y() - p.y, pointer.x() - p.x) * 180 / kPi;
        viewport->SetCursor(rotatedCursor(m_rotateImage, a - 90));
    } else if (dx <= inner || dx >= outer) {
        viewport->SetCursor(Qt::SizeVerCursor);
    } else if (dy <= inner || dy >= outer) {
        viewport->SetCursor(Qt::SizeHorCursor);
    } else {
        const bool backward = (p.x <= pointer.x()) != (pointer.y() < p.y);
        viewport->SetCursor(backward ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor);
    }
}

void PenTool::arcCursor(const QPoint& pointer)
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    const DPoint c{double(pointer.x()), double(pointer.y())};
    DPoint v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = viewport->ImageToViewport({m_arcPoints[std::size_t(i)].x(), m_arcPoints[std::size_t(i)].y()});
    if (!m_buttonHeld) {
        m_overMove = m_overRotate = false;
        m_handle = -1;
        for (int i = 0; i < 3 && m_handle < 0; ++i)
            if (v[i].x - 4 <= c.x && c.x < v[i].x + 4 && v[i].y - 4 <= c.y && c.y < v[i].y + 4)
                m_handle = i;
        if (m_handle < 0) {
            const DPoint ic = viewport->ViewportToImage(c);
            if (m_arc.radius > 0 && std::hypot(ic.x - m_arc.centreX, ic.y - m_arc.centreY) <= m_arc.radius)
                m_overMove = sideOf(v[0], v[2], c) == sideOf(v[0], v[2], v[1]);
            m_overRotate = !m_overMove;
        }
    }
    if (m_overMove) {
        viewport->SetCursor(Qt::SizeAllCursor);
    } else if (m_overRotate) {
        if (m_rotateImage.isNull())
            m_rotateImage = rotateImage();
        const DPoint m = viewport->ImageToViewport({m_arc.pivotX, m_arc.pivotY});
        viewport->SetCursor(rotatedCursor(m_rotateImage, 90 - std::atan2(m.y - c.y, c.x - m.x) * 180 / kPi));
    } else if (m_handle >= 0) {
        viewport->SetCursor(Qt::PointingHandCursor);
    }
}

// --- Stroke points -----------------------------------------------------------------

QPointF PenTool::constrained(const QPointF& p, bool releasing) const
{
    if (m_axisLock == 1)
        return {p.x(), m_start.y()};
    if (m_axisLock == 2 || releasing)
        return {m_start.x(), p.y()};
    return p;
}

void PenTool::emitPoint(std::uint32_t kind, const QPointF& p, Qt::KeyboardModifiers modifiers)
{
    NodeInfo ni;
    ni.kind = kind;
    ni.x = p.x();
    ni.y = p.y();
    ni.modifiers = int(modifiers);
    ni.mode = std::uint32_t(cursorMode());
    emit NewPoint(ni);
}

void PenTool::queueContextUI()
{
    // After the event has finished, so the popup is not part of it.
    QTimer::singleShot(0, this, &PenTool::emitContextUI);
}

void PenTool::MousePress(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                         Qt::MouseButton, bool& handled, int64_t, const DataView::PenState*)
{
    if (!showsImage())
        return;
    if (buttons == Qt::LeftButton) {
        handled = true;
        // The press decides what an anchor drag does: classify where it is,
        // not where the last move was seen.
        if (cursorMode() == ModeAnchor)
            anchorCursor(pos);
        const QPointF p = toImage(pos);
        if ((modifiers & Qt::ShiftModifier) && m_hasPrevious) {
            emitPoint(NodeInfo::Begin, m_current, modifiers);
            emitPoint(NodeInfo::Continue, p, modifiers);
        } else {
            emitPoint(NodeInfo::Begin, p, modifiers);
        }
        m_current = m_start = p;
        m_buttonHeld = true;
        UpdateCursor(DataView::CursorRefresh);
        return;
    }
    const bool plain = !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (buttons == Qt::RightButton && brushOutlineMode() && plain && pointerInside()) {
        handled = true;
        queueContextUI();
    }
}

void PenTool::MouseMove(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, bool& handled,
                        int64_t, const DataView::PenState*)
{
    ShowAt(pos);
    if (cursorMode() == ModeAnchor)
        anchorCursor(pos);
    else if (cursorMode() == ModeArc)
        arcCursor(pos);
    if (!m_buttonHeld || !showsImage())
        return;
    handled = true;
    m_current = toImage(pos);
    if (m_axisLock == 0)
        m_axisLock = std::fabs(m_current.x() - m_start.x()) > std::fabs(m_current.y() - m_start.y()) ? 1 : 2;
    emitPoint(NodeInfo::Continue, (modifiers & Qt::ShiftModifier) ? constrained(m_current, false) : m_current,
              modifiers);
}

void PenTool::MouseRelease(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                           Qt::MouseButton button, bool& handled, int64_t, const DataView::PenState*)
{
    if (button != Qt::LeftButton || !m_buttonHeld || !showsImage())
        return;
    handled = true;
    QPointF p = toImage(pos);
    if (modifiers & Qt::ShiftModifier)
        p = constrained(p, true);
    m_axisLock = 0;
    m_current = p;
    m_hasPrevious = true;
    m_buttonHeld = false;
    UpdateCursor(DataView::CursorRefresh);
    emitPoint(NodeInfo::End, p, modifiers);
}

void PenTool::MouseDoubleClick(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                               Qt::MouseButton button, bool& handled, int64_t, const DataView::PenState*)
{
    if (button != Qt::LeftButton || !GetViewport())
        return;
    handled = true;
    m_current = toImage(pos);
    emitPoint(NodeInfo::DoubleClick, m_current, modifiers);
}

void PenTool::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool, bool& handled, int64_t)
{
    const bool menuKey = key == Qt::Key_Menu || (key == Qt::Key_F10 && (modifiers & Qt::ShiftModifier));
    if (menuKey && brushOutlineMode() && showsImage() && pointerInside()) {
        handled = true;
        queueContextUI();
        return;
    }
    if (key == Qt::Key_Shift && m_buttonHeld && m_axisLock != 0)
        emitPoint(NodeInfo::Continue, constrained(m_current, false), modifiers | Qt::ShiftModifier);
}

void PenTool::KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool, bool&, int64_t)
{
    if (key == Qt::Key_Shift && m_buttonHeld && m_axisLock != 0)
        emitPoint(NodeInfo::Continue, m_current, modifiers & ~Qt::ShiftModifier);
}

// --- Activation -------------------------------------------------------------------

void PenTool::Activate(DataView::ImageWindow* w)
{
    AbstractTool::Activate(w);
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    viewport->SetCursor(Qt::BlankCursor);
    viewport->ConnectDecoration(&m_outline, 1, nullptr);
    QPoint pointer;
    if (pointerInside(&pointer)) {
        GPU::DAffineTransform t;
        t.m[6] = pointer.x();
        t.m[7] = pointer.y();
        m_outline.SetTransform(t);
        UpdateCursor(DataView::CursorRefresh);
    } else {
        m_outline.SetVisible(false);
        UpdateOutline();
    }
}

void PenTool::Deactivate()
{
    m_hasPrevious = false;
    m_buttonHeld = false;
    if (FastViewport* viewport = GetViewport()) {
        if (viewport->IsConnected(&m_outline))
            viewport->DisconnectDecoration(&m_outline);
        viewport->SetCursor(Qt::ArrowCursor);
    }
    AbstractTool::Deactivate();
}

} // namespace Zelto::Document::Filters
