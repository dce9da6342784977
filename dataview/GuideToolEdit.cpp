// The edit mode of the guide tool: the guideline under the pointer gets
// handles (pivot, the two ends of its visible part, two rotation circles)
// and a cursor for the part under the pointer, and the drag modes move the
// pivot, swing the line by an end or rotate it.

#include "dataview/GuideTool.h"

#include "dataview/GuideSet.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewStyle.h"
#include "gpu/FastViewport.h"
#include "kernel/ZeltoApplication.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;
using GPU::DAffineTransform;

namespace {
constexpr double kRadiansToDegrees = 57.295780181884766;
constexpr float kTwoPi = float(2.0 * M_PI);
constexpr int kHandleZ = 4;

DPoint sub(const DPoint& a, const DPoint& b)
{
    return {a.x - b.x, a.y - b.y};
}
DPoint add(const DPoint& a, const DPoint& b)
{
    return {a.x + b.x, a.y + b.y};
}
DPoint mul(const DPoint& a, double s)
{
    return {a.x * s, a.y * s};
}
double dot(const DPoint& a, const DPoint& b)
{
    return a.x * b.x + a.y * b.y;
}
double length(const DPoint& a)
{
    return std::hypot(a.x, a.y);
}
DPoint unit(const DPoint& a)
{
    const double l = length(a);
    return l > 0 ? DPoint{a.x / l, a.y / l} : DPoint{0, 0};
}
DPoint point(const Guideline& g)
{
    return {g.x, g.y};
}
DPoint firstEnd(const Guideline& g)
{
    return {g.segment[0], g.segment[1]};
}
DPoint secondEnd(const Guideline& g)
{
    return {g.segment[2], g.segment[3]};
}
// Degrees rounded half away from zero to a multiple of `step`, in single
// precision.
float roundAngle(float a, double step)
{
    return float(GPU::RoundHalfAway(double(a) / step) * step);
}

bool onSide(double x, const DRect& r)
{
    return std::fabs(x - r.left) <= kViewEpsilon || std::fabs(x - r.right) <= kViewEpsilon;
}

struct CursorSpec
{
    const char* name;
    bool tipHotSpot;  // at (3s, s) instead of the centre
};
constexpr CursorSpec kCursors[GuideTool::CursorCount] = {
    {"move_pivot_cursor.svg", true},      {"split_hor_cursor.svg", false},    {"split_hor_copy_cursor.svg", false},
    {"split_ver_cursor.svg", false},      {"split_ver_copy_cursor.svg", false}, {"move_cursor.svg", true},
    {"copy_cursor.svg", true},            {"size_hor_cursor.svg", false},     {"size_hor_copy_cursor.svg", false},
    {"size_ver_cursor.svg", false},       {"size_ver_copy_cursor.svg", false}, {"rotate_cursor.svg", false},
    {"copy_rotate_cursor.svg", false}};
}  // namespace

void GuideTool::Hover(const QPoint& p, Qt::KeyboardModifiers modifiers)
{
    if (!viewport)
        return;
    copy = (modifiers & Qt::AltModifier) && (modifiers & Qt::ShiftModifier);
    if (dragging) {
        UpdateHandles();
        return;
    }
    const int prev = hoverIndex;
    hoverIndex = -1;
    GuideSet* set = guideSet();
    if (!set || !set->guidesVisible) {
        UpdateHandles();
        return;
    }
    const DPoint P = viewport->ViewportToImage({double(p.x()), double(p.y())});
    const double t = viewport->ScaleToImage({4, 4}).x;
    double best = t + 0.1;
    const std::vector<Guideline>& list = set->Guides();
    for (size_t i = 0; i < list.size(); ++i) {
        const Guideline& g = list[i];
        if (g.IsMoving() || g.HasDegenerateSegment())
            continue;
        double e;
        if (g.IsVertical()) {
            e = std::fabs(g.x - P.x);
        } else if (g.IsHorizontal()) {
            e = std::fabs(g.y - P.y);
        } else {
            const DPoint a = firstEnd(g), u = unit(sub(secondEnd(g), a));
            const DPoint foot = add(a, mul(u, dot(sub(P, a), u)));
            e = length(sub(P, foot));
        }
        if (e < best) {
            hoverIndex = int(i);
            best = e;
        }
    }
    if (hoverIndex >= 0) {
        const Guideline& G = list[size_t(hoverIndex)];
        PlaceRotateHandles(G);
        part = Line;
        if (length(sub(P, point(G))) < t)
            part = Pivot;
        else if (length(sub(P, rotatePoint1)) < t || length(sub(P, rotatePoint2)) < t)
            part = RotateHandle;
        else if (length(sub(P, firstEnd(G))) < t)
            part = FirstEnd;
        else if (length(sub(P, secondEnd(G))) < t)
            part = SecondEnd;
        UpdateHandles();
        ChooseCursor();
    } else if (prev >= 0) {
        UpdateHandles();
    }
}

void GuideTool::PlaceRotateHandles(const Guideline& g)
{
    if (g.HasDegenerateSegment() || !viewport)
        return;
    const double r = viewport->ScaleToImage({7 * handleScale + 10, 7 * handleScale + 10}).x;
    rotatePoint1 = add(point(g), mul(unit(sub(firstEnd(g), point(g))), r));
    rotatePoint2 = add(point(g), mul(unit(sub(secondEnd(g), point(g))), r));
}

void GuideTool::HideHandles()
{
    if (!handlesShown)
        return;
    for (GPU::Decoration* d : {&pivotHandle, &rotateHandle1, &rotateHandle2, &endHandle1, &endHandle2})
        d->SetVisible(false);
    handlesShown = false;
}

void GuideTool::UpdateHandles()
{
    GuideSet* set = guideSet();
    const Guideline* G = nullptr;
    if (!newGuideMode && hoverIndex >= 0 && viewport) {
        if (mode != 0)
            G = &currentGuide;
        else if (set && hoverIndex < int(set->Guides().size()))
            G = &set->Guides()[size_t(hoverIndex)];
    }
    if (!G || G->HasDegenerateSegment()) {
        HideHandles();
        return;
    }
    const DAffineTransform T = viewport->GetImageToViewportTransform();
    auto place = [&](GPU::Decoration& d, const DPoint& imagePoint) {
        const DPoint v = GPU::AffineTransform::Map(T, imagePoint);
        DAffineTransform shift;
        shift.at(2, 0) = GPU::RoundHalfAway(v.x);
        shift.at(2, 1) = GPU::RoundHalfAway(v.y);
        d.SetTransform(shift);
    };
    const double d = viewport->ScaleToImage({4.5 * handleScale, 4.5 * handleScale}).x;
    const DPoint u = unit(sub(secondEnd(*G), firstEnd(*G)));
    place(pivotHandle, point(*G));
    place(rotateHandle1, rotatePoint1);
    place(rotateHandle2, rotatePoint2);
    place(endHandle1, add(firstEnd(*G), mul(u, d)));
    place(endHandle2, sub(secondEnd(*G), mul(u, d)));
    if (!handlesShown) {
        for (GPU::Decoration* h : {&pivotHandle, &rotateHandle1, &rotateHandle2, &endHandle1, &endHandle2})
            h->SetVisible(true);
        handlesShown = true;
    }
}

void GuideTool::ChooseCursor()
{
    if (!viewport)
        return;
    GuideSet* set = guideSet();
    const Guideline* G;
    int k;
    bool c;
    if (mode != 0) {
        G = &currentGuide;
        k = mode;
        c = copyLatched;
    } else {
        if (!set || hoverIndex < 0 || hoverIndex >= int(set->Guides().size()))
            return;
        G = &set->Guides()[size_t(hoverIndex)];
        k = part;
        c = copy;
    }
    int id;
    switch (k) {
    case Line:
        if (G->IsVertical())
            id = c ? SplitHorCopyCursor : SplitHorCursor;
        else if (G->IsHorizontal())
            id = c ? SplitVerCopyCursor : SplitVerCursor;
        else
            id = c ? CopyCursor : MoveCursor;
        break;
    case Pivot: id = MovePivotCursor; break;
    case FirstEnd:
    case SecondEnd: {
        const double e = k == FirstEnd ? G->segment[0] : G->segment[2];
        const QSize size = viewport->GetViewportSizeI();
        const DRect R = viewport->ViewportRectToImage(DRect{0, 0, double(size.width()), double(size.height())});
        if (onSide(e, R))
            id = c ? SizeVerCopyCursor : SizeVerCursor;
        else
            id = c ? SizeHorCopyCursor : SizeHorCursor;
        break;
    }
    case RotateHandle: id = c ? CopyRotateCursor : RotateCursor; break;
    default: return;
    }
    shownCursor = id;
    viewport->SetCursor(cursors[id]);
}

void GuideTool::BuildHandles()
{
    const double s = handleScale;
    const double r = 3.5 * s, arm = 7.5 * s, half = 4.5 * s;
    pivotHandle.Reset(9, false, kHandleZ, 1.0f);
    const DPoint centre{0, 0};
    pivotHandle.AddDots(&centre, 1, true, 0);
    pivotHandle.AddPie(centre, 0, true, 0, r, 1.0, 0.0, double(kTwoPi));
    const DPoint arms[8] = {{-r - 1, 0}, {-arm, 0}, {r, 0}, {arm - 1, 0}, {0, -r - 1}, {0, -arm}, {0, r}, {0, arm - 1}};
    pivotHandle.AddLines(arms, 8, true, 0);
    pivotHandle.UpdateBounds();
    for (GPU::Decoration* d : {&rotateHandle1, &rotateHandle2}) {
        d->Reset(9, false, kHandleZ, 1.0f);
        d->AddPie(centre, 0, true, 0, r, 1.0, 0.0, double(kTwoPi));
        d->UpdateBounds();
    }
    for (GPU::Decoration* d : {&endHandle1, &endHandle2}) {
        d->Reset(2, false, kHandleZ, 1.0f);
        d->SetColor(Qt::white);
        d->AddArea(1, true, 1, 1 - half, 1 - half, half - 2, half - 2);
        d->SetColor(Qt::black);
        d->AddArea(0, true, 0, -half, -half, half - 1, half - 1);
        d->UpdateBounds();
    }
    handlesShown = false;
}

void GuideTool::Rescale()
{
    ZeltoApplication* app = ZeltoApplication::instance();
    const double s = app ? app->styleScale() : 1.0;
    const int hx = roundHalfAway(3 * s), hy = roundHalfAway(s);
    for (int i = 0; i < CursorCount; ++i)
        cursors[i] = ViewStyle::cursor(kCursors[i].name, kCursors[i].tipHotSpot ? hx : -1,
                                       kCursors[i].tipHotSpot ? hy : -1);
    SetScale(s);
}

void GuideTool::SetScale(double s)
{
    if (s == handleScale)
        return;
    handleScale = s;
    if (viewport)
        ConnectHandles(false);
    BuildHandles();
    if (viewport)
        ConnectHandles(true);
}

bool GuideTool::UpdateEditDrag(const DPoint& d, const DPoint& Q, const DRect& R, Qt::KeyboardModifiers modifiers)
{
    if (mode == Pivot) {
        const DPoint p1 = firstEnd(currentGuide), u = unit(sub(secondEnd(currentGuide), p1));
        const DPoint moved = add(point(startGuide), d);
        const DPoint p = add(p1, mul(u, dot(sub(moved, p1), u)));
        currentGuide.x = p.x;
        currentGuide.y = p.y;
        return true;
    }
    if (mode == FirstEnd || mode == SecondEnd) {
        const DPoint M = mode == FirstEnd ? firstEnd(startGuide) : secondEnd(startGuide);
        const DPoint F = mode == FirstEnd ? secondEnd(startGuide) : firstEnd(startGuide);
        const double L = length(sub(point(startGuide), M));
        if (L <= kViewEpsilon)
            return false;
        // The dragged end slides along the edge of the view it lies on.
        const bool side = onSide(M.x, R);
        DPoint m2 = side ? DPoint{M.x, M.y + d.y} : DPoint{M.x + d.x, M.y};
        DPoint f2 = F;
        if (!ClipSegmentToRect(R, m2, f2))
            return false;
        const DPoint span = sub(f2, m2);
        const double full = length(sub(F, M));
        if (length(span) <= 0 || full <= 0)
            return false;
        const DPoint u = unit(span);
        const DPoint p = add(m2, mul(u, L * length(span) / full));
        DPoint v = u;
        if (side ? f2.x <= m2.x : f2.y <= m2.y)
            v = mul(v, -1);
        float angle = 0;
        const double lv = length(v);
        if (lv > 0) {
            const double a = std::acos(std::clamp(v.x / lv, -1.0, 1.0)) * kRadiansToDegrees;
            angle = roundAngle(WrapDegrees(a), 0.01);
            if (side && (u.x < 0) != (u.y < 0) && u.x != 0 && u.y != 0)
                angle = -angle;
        }
        currentGuide.x = p.x;
        currentGuide.y = p.y;
        currentGuide.angle = angle;
        return true;
    }
    if (mode == RotateHandle) {
        const DPoint C = viewport->ImageToViewport(point(startGuide));
        const double a0 = std::atan2(pressPos.y() - C.y, pressPos.x() - C.x);
        const double a1 = std::atan2(Q.y - C.y, Q.x - C.x);
        float angle = WrapDegrees(double(float(double(startGuide.angle) + (a1 - a0) * kRadiansToDegrees)));
        angle = modifiers == Qt::AltModifier ? roundAngle(angle, 5.0) : roundAngle(angle, 0.01);
        if (std::fabs(double(angle) - double(currentGuide.angle)) <= 0.01)
            return false;
        currentGuide.angle = angle;
        return true;
    }
    return false;
}

void GuideTool::MouseDoubleClick(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                                 bool& handled, int64_t, const PenState*)
{
    GuideSet* set = guideSet();
    if (newGuideMode || hoverIndex < 0 || button != Qt::LeftButton || !viewport || !set ||
        hoverIndex >= int(set->Guides().size()))
        return;
    handled = true;
    const DPoint P = viewport->ViewportToImage({double(pos.x()), double(pos.y())});
    const DPoint p1 = firstEnd(currentGuide), u = unit(sub(secondEnd(currentGuide), p1));
    const DPoint foot = add(p1, mul(u, dot(sub(P, p1), u)));
    const DPoint F{GPU::RoundHalfAway(foot.x), GPU::RoundHalfAway(foot.y)};
    if (F.x == currentGuide.x && F.y == currentGuide.y)
        return;
    currentGuide.x = F.x;
    currentGuide.y = F.y;
    PlaceRotateHandles(currentGuide);
    set->Guides()[size_t(hoverIndex)] = currentGuide;
    set->RebuildGuides(true);
    Commit(QStringLiteral("Refresh Guidelines"));
    UpdateHandles();
}

void GuideTool::CopyFromKeys(int key, Qt::KeyboardModifiers modifiers, bool press, bool& handled)
{
    Qt::KeyboardModifiers m = modifiers;
    if (key == Qt::Key_Shift)
        m = press ? (m | Qt::ShiftModifier) : (m & ~Qt::ShiftModifier);
    if (!(m & (Qt::AltModifier | Qt::ShiftModifier)))
        return;
    const bool c = (m & Qt::AltModifier) && (m & Qt::ShiftModifier);
    if (c == copy)
        return;
    copy = c;
    ChooseCursor();
    if (hoverIndex >= 0)
        handled = true;
}

}  // namespace DataView
}  // namespace Zelto
