#include "filters/tools/TransformTool.h"

#include "dataview/ImageWindow.h"
#include "filters/tools/ToolCursors.h"
#include "gpu/FastViewport.h"

#include <QCursor>

#include <algorithm>
#include <cmath>

namespace Zelto {

using GPU::DPoint;
using GPU::FastViewport;
namespace AT = GPU::AffineTransform;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinScale = 0.0001;
constexpr double kMaxScale = 10000;
constexpr int kScrollInterval = 15;
constexpr int kDecorationZ = 4;

// Resize pointer direction of each handle, in steps of 45 degrees, by the
// signs of the scales (mirrored axes swap their sides).
constexpr int kHandleDirections[4][8] = {
    {-3, -2, -1, 4, 0, 3, 2, 1},  // sx >= 0, sy >= 0
    {-1, -2, -3, 0, 4, 1, 2, 3},  // sx < 0, sy >= 0
    {3, 2, 1, 4, 0, -3, -2, -1},  // sx >= 0, sy < 0
    {1, 2, 3, 0, 4, -1, -2, -3},  // sx < 0, sy < 0
};

int roundAway(double v)
{
    return DataView::roundHalfAway(v);
}

double degrees(double radians)
{
    return radians * 180.0 / kPi;
}

DPoint add(const DPoint& a, const DPoint& b)
{
    return {a.x + b.x, a.y + b.y};
}

// A view point back into frame coordinates through a decoration's transform.
DPoint unmap(const GPU::DAffineTransform& t, const DPoint& v)
{
    GPU::DAffineTransform inverse;
    if (!AT::Invert(t, inverse))
        return {NAN, NAN};
    return AT::Map(inverse, v);
}

// |magnitude| with the sign of `sign`; a ratio of 0 / 0 counts as positive.
double withSignOf(double magnitude, double sign)
{
    return std::isnan(sign) ? std::fabs(magnitude) : std::copysign(std::fabs(magnitude), sign);
}

void disconnectFrom(FastViewport& viewport, GPU::Decoration& decoration)
{
    if (viewport.IsConnected(&decoration))
        viewport.DisconnectDecoration(&decoration);
}

} // namespace

TransformTool::TransformTool(QObject* parent) : QObject(parent)
{
    for (GPU::Decoration* frame : {&m_frame, &m_navigatorFrame}) {
        frame->Reset(9, true, kDecorationZ, 1.0f);
        frame->AddArea(0, true, 1, 0, 0, 31, 31);
        frame->UpdateBounds();
    }
    for (GPU::Decoration& handle : m_handles) {
        handle.Reset(2, true, kDecorationZ, 1.0f);
        handle.SetColor(Qt::white);
        handle.AddArea(1, true, 1, -2.5, -2.5, 1.5, 1.5);
        handle.SetColor(Qt::black);
        handle.AddArea(0, true, 2, -3.5, -3.5, 2.5, 2.5);
        handle.UpdateBounds();
    }
    m_scrollTimer.setInterval(kScrollInterval);
    connect(&m_scrollTimer, &QTimer::timeout, this, &TransformTool::checkBorder);
}

TransformTool::~TransformTool()
{
    m_scrollTimer.stop();
    if (window)
        Deactivate();
}

void TransformTool::addDecoration(GPU::Decoration* decoration)
{
    if (decoration && std::find(m_targets.begin(), m_targets.end(), decoration) == m_targets.end())
        m_targets.push_back(decoration);
}

bool TransformTool::showsImage(FastViewport* viewport) const
{
    if (!viewport)
        return false;
    const QSize s = viewport->GetBaseImageSize();
    return s.width() > 0 && s.height() > 0;
}

GPU::DAffineTransform TransformTool::placement() const
{
    const double a = m_angle * kPi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    GPU::DAffineTransform t;
    t.m = {m_sx * c,
           m_sx * s,
           0,
           -m_sy * s,
           m_sy * c,
           0,
           m_centre.x - m_pivot.x * m_sx * c + m_pivot.y * m_sy * s,
           m_centre.y - m_pivot.x * m_sx * s - m_pivot.y * m_sy * c,
           1};
    return t;
}

void TransformTool::setPivot(const DPoint& q)
{
    if (q.x == m_pivot.x && q.y == m_pivot.y)
        return;
    m_centre = AT::Map(placement(), q);
    m_pivot = q;
}

GPU::DAffineTransform TransformTool::matrix()
{
    setPivot({m_size.width() / 2.0, m_size.height() / 2.0});
    return placement();
}

GPU::DAffineTransform TransformTool::viewMapping(FastViewport* viewport) const
{
    const double z = viewport->GetImageZoom();
    const DPoint o = viewport->ImageToViewport({0, 0});
    GPU::DAffineTransform view;
    view.m = {z, 0, 0, 0, z, 0, o.x, o.y, 1};
    return placement() * view;
}

void TransformTool::UpdateDecorations(bool skipNavigator)
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    GPU::Decoration* first = m_target ? m_target : (m_targets.empty() ? nullptr : m_targets.front());
    if (!first)
        return;
    const GPU::DAffineTransform t = showsImage(viewport) ? viewMapping(viewport) : first->Transform();
    first->SetTransform(t);
    for (GPU::Decoration* d : m_targets)
        if (d != first)
            d->SetTransform(t);
    if (!m_enabled)
        return;
    m_frame.SetTransform(t);
    placeHandles();
    if (!skipNavigator) {
        FastViewport* navigator = GetHost();
        if (showsImage(navigator))
            m_navigatorFrame.SetTransform(viewMapping(navigator));
    }
}

void TransformTool::placeHandles()
{
    // Half-pixel nudges keep the right and bottom handles on the frame's
    // drawn border line.
    static const DPoint nudge[8] = {{0, 0}, {0, 0}, {0.5, 0}, {0, 0}, {0.5, 0}, {0, 0.5}, {0, 0.5}, {0.5, 0.5}};
    for (int i = 0; i < 8; ++i) {
        const DPoint v = AT::Map(m_frame.Transform(), m_handlePoints[std::size_t(i)]);
        GPU::DAffineTransform t;
        t.m[6] = v.x - nudge[i].x;
        t.m[7] = v.y - nudge[i].y;
        m_handles[std::size_t(i)].SetTransform(t);
    }
}

void TransformTool::setFrame(QSize size, double cx, double cy, double angle, double sx, double sy)
{
    m_size = size;
    const double w = size.width(), h = size.height();
    m_pivot = {w / 2, h / 2};
    m_centre = {cx, cy};
    m_angle = angle;
    m_sx = sx;
    m_sy = sy;
    m_handlePoints = {DPoint{0, 0}, DPoint{w / 2, 0}, DPoint{w, 0}, DPoint{0, h / 2},
                      DPoint{w, h / 2}, DPoint{0, h}, DPoint{w / 2, h}, DPoint{w, h}};
    for (GPU::Decoration* frame : {&m_frame, &m_navigatorFrame}) {
        frame->BeginUpdate();
        frame->SetArea(1, 0, 0, 0, w - 1, h - 1);
        if (frame == &m_navigatorFrame)
            frame->SetShapeVisible(1, true);
        frame->EndUpdate();
    }
    UpdateDecorations(false);
}

void TransformTool::setEnabled(bool on)
{
    m_enabled = on;
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    const bool visible = showsImage(viewport) && m_enabled;
    m_frame.SetVisible(visible);
    for (GPU::Decoration& handle : m_handles)
        handle.SetVisible(visible);
    m_navigatorFrame.SetVisible(visible);
    UpdateDecorations(false);
    UpdateCursor(visible ? DataView::CursorRefresh : DataView::CursorRemove);
}

void TransformTool::setProportional(bool bProportional)
{
    if (bProportional == m_proportional)
        return;
    m_proportional = bProportional;
    if (!m_proportional || std::fabs(m_sx) == std::fabs(m_sy))
        return;
    if (std::fabs(m_sx) > std::fabs(m_sy))
        m_sx = std::copysign(std::fabs(m_sy), m_sx);
    else
        m_sy = std::copysign(std::fabs(m_sx), m_sy);
    if (m_enabled) {
        UpdateDecorations(false);
        emit transformChanged();
    }
}

TransformTool::Zone TransformTool::HitTest(const DPoint& view)
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return m_zone;
    const DPoint p = unmap(m_frame.Transform(), view);
    m_grab = {0, 0};
    const double z = viewport->GetImageZoom();
    const double w = m_size.width(), h = m_size.height();
    const DPoint t{16 / (z * std::fabs(m_sx)), 16 / (z * std::fabs(m_sy))};
    const double m = std::min(w, h) / 3;
    Zone zone = ZoneOutside;
    if (-t.x <= p.x && p.x < w + t.x && -t.y <= p.y && p.y < h + t.y) {
        const DPoint e{std::min(m, t.x / 2) + t.x / 2, std::min(m, t.y / 2) + t.y / 2};
        zone = ZoneNone;
        for (int i = 0; i < 8 && zone == ZoneNone; ++i) {
            const DPoint hp = m_handlePoints[std::size_t(i)];
            const double left = hp.x - t.x / 2, top = hp.y - t.y / 2;
            if (left <= p.x && p.x < left + e.x && top <= p.y && p.y < top + e.y)
                zone = Zone(i);
        }
        if (zone == ZoneNone) {
            const DPoint band{5 / (z * std::fabs(m_sx)), 5 / (z * std::fabs(m_sy))};
            const DPoint a{std::min(m, band.x), std::min(m, band.y)};
            if (a.x <= p.x && p.x < w - a.x && a.y <= p.y && p.y < h - a.y)
                zone = ZoneInside;
            else if (-band.x <= p.x && p.x < w + band.x && -band.y <= p.y && p.y < h + band.y)
                zone = p.x <= a.x ? ZoneLeft : p.x >= w - a.x ? ZoneRight : p.y > a.y ? ZoneBottom : ZoneTop;
            else
                zone = ZoneOutside;
        }
    }
    if (zone != ZoneInside && zone != ZoneOutside) {
        // Start the drag exactly on the frame's border.
        DPoint d{0, 0};
        const bool outsideX = p.x < 0 || p.x > w, outsideY = p.y < 0 || p.y > h;
        if (outsideX || outsideY) {
            d.x = outsideX ? (p.x < 0 ? 0 : w) - p.x : 0;
            d.y = outsideY ? (p.y < 0 ? 0 : h) - p.y : 0;
        } else {
            const double mx = std::min(p.x, w - p.x), my = std::min(p.y, h - p.y);
            if (my <= mx)
                d = {0, p.y < h - p.y ? -p.y : h - p.y};
            else
                d = {p.x < w - p.x ? -p.x : w - p.x, 0};
        }
        m_grab = {std::fabs(m_sx) * z * d.x, std::fabs(m_sy) * z * d.y};
    }
    if (zone != m_zone || zone == ZoneOutside) {
        m_zone = zone;
        setPointerForZone(view);
    }
    return m_zone;
}

void TransformTool::setPointerForZone(const DPoint& view)
{
    FastViewport* viewport = GetViewport();
    if (m_zone == ZoneInside) {
        viewport->SetCursor(Qt::SizeAllCursor);
        m_rotateSector = -1;
        return;
    }
    if (m_zone == ZoneOutside) {
        const DPoint c = AT::Map(m_frame.Transform(), {m_size.width() / 2.0, m_size.height() / 2.0});
        int a = roundAway(degrees(std::atan2(view.y - c.y, view.x - c.x)));
        if (a < 0)
            a += 360;
        const int sector = (a + 22) / 45;
        if (sector != m_rotateSector) {
            m_rotateSector = sector;
            if (m_rotateImage.isNull())
                m_rotateImage = Document::Filters::rotateImage();
            viewport->SetCursor(Document::Filters::rotatedCursor(m_rotateImage, sector * 45 + 90));
        }
        return;
    }
    if (m_zone < ZoneTopLeft || m_zone > ZoneBottomRight)
        return;
    const int table = (m_sx < 0 ? 1 : 0) + (m_sy < 0 ? 2 : 0);
    int d = (kHandleDirections[table][m_zone] * 45 + roundAway(m_angle)) % 360;
    if (d < 0)
        d += 360;
    static const Qt::CursorShape shapes[4] = {Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor};
    viewport->SetCursor(shapes[((d + 22) / 45) % 4]);
    m_rotateSector = -1;
}

DPoint TransformTool::pointerInViewport() const
{
    FastViewport* viewport = GetViewport();
    const QPoint p = viewport ? viewport->MapFromGlobal(QCursor::pos()) : QPoint();
    return {double(p.x()), double(p.y())};
}

void TransformTool::UpdateCursor(int mode)
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    if (mode == DataView::CursorRemove) {
        viewport->SetCursor(Qt::ArrowCursor);
        return;
    }
    if (mode == DataView::CursorRefresh && !IsLive())
        return;
    if (m_enabled && showsImage(viewport)) {
        m_zone = ZoneNone;
        HitTest(pointerInViewport());
    } else {
        viewport->SetCursor(Qt::ArrowCursor);
    }
}

void TransformTool::BeginDrag(Qt::KeyboardModifiers modifiers)
{
    const double w = m_size.width(), h = m_size.height();
    if (m_zone == ZoneOutside || (modifiers & Qt::AltModifier))
        setPivot({w / 2, h / 2});
    else if (m_zone >= ZoneTopLeft && m_zone <= ZoneBottomRight)
        setPivot(m_handlePoints[std::size_t(ZoneBottomRight - m_zone)]);
    m_start = {m_centre, m_angle, m_sx, m_sy};
}

void TransformTool::Drag(Qt::KeyboardModifiers modifiers, const DPoint& q)
{
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    if (m_zone == ZoneOutside) {
        const DPoint c = AT::Map(m_frame.Transform(), m_pivot);
        double angle = m_start.angle + degrees(std::atan2(q.y - c.y, q.x - c.x)) -
                       degrees(std::atan2(m_dragStart.y - c.y, m_dragStart.x - c.x));
        while (angle > 180)
            angle -= 360;
        while (angle < -180)
            angle += 360;
        if (modifiers & Qt::AltModifier)
            angle = roundAway(angle / 5) * 5.0;
        m_angle = angle;
        return;
    }
    if (m_zone == ZoneInside) {
        const DPoint now = viewport->ViewportToImage(q);
        const DPoint start = viewport->ViewportToImage(m_dragStart);
        m_centre = {m_start.centre.x + now.x - start.x, m_start.centre.y + now.y - start.y};
        return;
    }
    if (m_zone < ZoneTopLeft || m_zone > ZoneBottomRight)
        return;
    const DPoint f = unmap(m_frame.Transform(), q);
    const DPoint f0 = unmap(m_frame.Transform(), m_dragStart);
    double rx = (f.x - m_pivot.x) / (f0.x - m_pivot.x);
    double ry = (f.y - m_pivot.y) / (f0.y - m_pivot.y);
    const bool vertical = m_zone == ZoneTop || m_zone == ZoneBottom;
    const bool horizontal = m_zone == ZoneLeft || m_zone == ZoneRight;
    if (!m_proportional) {
        if (vertical)
            rx = 1;
        if (horizontal)
            ry = 1;
    } else if (vertical) {
        rx = withSignOf(ry, rx);
    } else if (horizontal) {
        ry = withSignOf(rx, ry);
    } else if (std::fabs(f.y - m_pivot.y) * (double(m_size.width()) / m_size.height()) > std::fabs(f.x - m_pivot.x)) {
        rx = withSignOf(ry, rx);
    } else {
        ry = withSignOf(rx, ry);
    }
    if (std::fabs(rx) >= kMinScale && std::fabs(rx) <= kMaxScale)
        m_sx = rx * m_start.sx;
    if (std::fabs(ry) >= kMinScale && std::fabs(ry) <= kMaxScale)
        m_sy = ry * m_start.sy;
}

void TransformTool::MousePress(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                               Qt::MouseButton button, bool& handled, int64_t, const DataView::PenState*)
{
    if (button != Qt::LeftButton)
        return;
    m_leftDown = true;
    if (!showsImage(GetViewport()) || !m_enabled || m_dragging)
        return;
    handled = true;
    const DPoint v{double(pos.x()), double(pos.y())};
    HitTest(v);
    BeginDrag(modifiers);
    m_dragStart = add(v, m_grab);
    m_dragging = true;
}

void TransformTool::MouseMove(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, bool& handled,
                              int64_t, const DataView::PenState*)
{
    if (!showsImage(GetViewport()) || !m_enabled)
        return;
    handled = true;
    const DPoint v{double(pos.x()), double(pos.y())};
    if (!m_dragging) {
        HitTest(v);
        return;
    }
    Drag(modifiers, add(v, m_grab));
    UpdateDecorations(false);
    autoScroll(pos, modifiers);
}

void TransformTool::autoScroll(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    FastViewport* viewport = GetViewport();
    const GPU::DRect visible = viewport->ViewportRectToImageRect(nullptr, true);
    const int left = int(visible.left), top = int(visible.top), right = int(visible.right),
              bottom = int(visible.bottom);
    const DPoint image = viewport->ViewportToImage({double(pos.x()), double(pos.y())});
    const int px = int(std::floor(image.x)), py = int(std::floor(image.y));
    const QSize size = viewport->GetBaseImageSize();
    DPoint step{0, 0};
    if (!(left <= px && px < right && top <= py && py < bottom)) {
        const int s = roundAway(6 / viewport->GetImageZoom());
        step.x = px < left && left > 0 ? -s : (px > right && right < size.width() ? s : 0);
        step.y = py < top && top > 0 ? -s : (py > bottom && bottom < size.height() ? s : 0);
    }
    if (step.x == 0 && step.y == 0) {
        m_scrollStep = {0, 0};
        m_scrollTimer.stop();
        return;
    }
    m_scrollStep = step;
    m_scrollModifiers = modifiers;
    m_lastPointer = add({double(pos.x()), double(pos.y())}, m_grab);
    m_dragStartImage = viewport->ViewportToImage(m_dragStart);
    if (!m_scrollTimer.isActive())
        m_scrollTimer.start();
}

void TransformTool::checkBorder()
{
    if ((m_scrollStep.x == 0 && m_scrollStep.y == 0) || !window)
        return;
    window->SetImagePivot(add(window->GetImagePivot(), m_scrollStep));
    const DPoint mapped = window->ImageToViewport(m_dragStartImage);
    if (mapped.x == m_dragStart.x && mapped.y == m_dragStart.y) {
        m_scrollStep = {0, 0};
        m_scrollTimer.stop();
        return;
    }
    m_dragStart = mapped;
    Drag(m_scrollModifiers, m_lastPointer);
    UpdateDecorations(false);
}

void TransformTool::MouseRelease(const QPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                                 bool& handled, int64_t, const DataView::PenState*)
{
    if (button != Qt::LeftButton)
        return;
    m_leftDown = false;
    if (!m_dragging)
        return;
    handled = true;
    m_dragging = false;
    m_scrollTimer.stop();
    const bool changed = m_centre.x != m_start.centre.x || m_centre.y != m_start.centre.y ||
                         m_angle != m_start.angle || m_sx != m_start.sx || m_sy != m_start.sy;
    if (m_enabled && changed)
        emit transformChanged();
}

void TransformTool::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled, int64_t)
{
    modifierKey(key, modifiers, autoRepeat, handled, true);
}

void TransformTool::KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled, int64_t)
{
    modifierKey(key, modifiers, autoRepeat, handled, false);
}

void TransformTool::modifierKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled, bool down)
{
    if ((key != Qt::Key_Alt && key != Qt::Key_Shift) || autoRepeat || !showsImage(GetViewport()))
        return;
    handled = true;
    const DPoint q = add(pointerInViewport(), m_grab);
    if (key == Qt::Key_Alt) {
        // Alt switches the pivot: the drag begins again from here. The key
        // itself says what the modifier now is, whatever the event carried.
        if (m_dragging) {
            m_dragStart = q;
            BeginDrag(down ? modifiers | Qt::AltModifier : modifiers & ~Qt::AltModifier);
        }
        return;
    }
    if (m_proportional == down)
        return;
    m_proportional = down;
    if (m_dragging) {
        Drag(modifiers, q);
        UpdateDecorations(false);
    }
}

bool TransformTool::connectFrame(FastViewport* viewport, GPU::Decoration& frame)
{
    const bool visible = showsImage(viewport) && m_enabled;
    frame.SetVisible(visible);
    viewport->ConnectDecoration(&frame, 1, nullptr);
    return visible;
}

void TransformTool::Activate(DataView::ImageWindow* w)
{
    AbstractTool::Activate(w);
    FastViewport* viewport = GetViewport();
    if (!viewport)
        return;
    const bool visible = connectFrame(viewport, m_frame);
    for (GPU::Decoration& handle : m_handles) {
        handle.SetVisible(visible);
        viewport->ConnectDecoration(&handle, 1, &m_frame);
    }
    UpdateDecorations(false);
    UpdateCursor(visible ? DataView::CursorRefresh : DataView::CursorRemove);
}

void TransformTool::Deactivate()
{
    m_scrollTimer.stop();
    if (FastViewport* viewport = GetViewport()) {
        disconnectFrom(*viewport, m_frame);
        for (GPU::Decoration& handle : m_handles)
            disconnectFrom(*viewport, handle);
    }
    AbstractTool::Deactivate();
}

void TransformTool::SetHost(DataView::Navigator* navigator)
{
    AbstractTool::SetHost(navigator);
    FastViewport* viewport = GetHost();
    if (viewport && connectFrame(viewport, m_navigatorFrame))
        m_navigatorFrame.SetTransform(viewMapping(viewport));
}

void TransformTool::ClearHost()
{
    if (FastViewport* viewport = GetHost())
        disconnectFrom(*viewport, m_navigatorFrame);
    AbstractTool::ClearHost();
}

} // namespace Zelto
