#include "dataview/GuideTool.h"

#include "dataview/GuideSet.h"
#include "dataview/ImageWindow.h"
#include "dataview/MouseInfoPanel.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "kernel/Measure.h"
#include "kernel/ZeltoApplication.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;

namespace {
constexpr int kScrollIntervalMs = 32;
constexpr double kScrollViewPixels = 6.0;
constexpr double kControlStep = 10.0;
constexpr int kPanelDistance = -10;
constexpr uint32_t kGuideSnapKinds = 0xF7;  // everything but other guidelines

const char* const kObliqueReadout =
    "<html><body><table><tr><td align=right>X: </td><td align=right>%1%2</td></tr><tr><td align=right>Y: "
    "</td><td align=right>%3%4</td></tr></table></body></html>";

DPoint viewPoint(const QPoint& p)
{
    return {double(p.x()), double(p.y())};
}

bool nearZero(const DPoint& d)
{
    return std::fabs(d.x) <= kViewEpsilon && std::fabs(d.y) <= kViewEpsilon;
}
}  // namespace

GuideTool::GuideTool(bool newGuide) : newGuideMode(newGuide), part(newGuide ? NewGuide : NoPart)
{
    dragLine.Reset(2, false, 4, 1.0f);
    dragLine.AddLine(true, 1, 0, 0, 0, 0);
    dragLine.UpdateBounds();
    if (!newGuideMode) {
        ZeltoApplication* app = ZeltoApplication::instance();
        handleScale = app ? app->styleScale() : 1.0;
        BuildHandles();
        Rescale();
        if (app)
            connect(app, &ZeltoApplication::styleScaleChanged, this, &GuideTool::Rescale);
    }
}

GuideTool::~GuideTool()
{
    if (!newGuideMode)
        if (ZeltoApplication* app = ZeltoApplication::instance())
            disconnect(app, nullptr, this, nullptr);
    scrollTimer.stop();
}

GuideSet* GuideTool::guideSet() const
{
    return GuideSet::Of(window);
}

uint32_t GuideTool::GetSnapKinds() const
{
    if (!dragging || !viewport)
        return kGuideSnapKinds;
    if (currentGuide.IsVertical())
        return kGuideSnapKinds | SnapLockY;
    if (currentGuide.IsHorizontal())
        return kGuideSnapKinds | SnapLockX;
    return kGuideSnapKinds;
}

uint32_t GuideTool::GetViewportMask() const
{
    return 1;
}

void GuideTool::ConnectHandles(bool on)
{
    GPU::Decoration* order[5] = {&pivotHandle, &endHandle1, &rotateHandle1, &endHandle2, &rotateHandle2};
    for (GPU::Decoration* d : order) {
        if (on)
            viewport->ConnectDecoration(d, 1, nullptr);
        else if (viewport->IsConnected(d))
            viewport->DisconnectDecoration(d);
    }
}

void GuideTool::Activate(ImageWindow* w)
{
    AbstractTool::Activate(w);
    viewport = GetViewport();
    if (!viewport)
        return;
    GuideStyle style;
    if (GuideSet* set = guideSet())
        set->GetGuideStyle(style);
    dragLine.BeginUpdate();
    dragLine.SetShapeColor(1, style.colour);
    dragLine.SetShapeStipple(1, style.stipple);
    dragLine.EndUpdate();
    viewport->ConnectDecoration(&dragLine, 1, nullptr);
    if (!newGuideMode)
        ConnectHandles(true);
}

void GuideTool::Deactivate()
{
    if (GuideSet* set = guideSet())
        if (set->infoPanel)
            set->infoPanel->SetContent(nullptr);
    if (viewport) {
        scrollTimer.stop();
        if (viewport->IsConnected(&dragLine))
            viewport->DisconnectDecoration(&dragLine);
        if (!newGuideMode)
            ConnectHandles(false);
        viewport = nullptr;
    }
    AbstractTool::Deactivate();
}

QPoint GuideTool::CursorPosition() const
{
    return viewport ? viewport->MapFromGlobal(QCursor::pos()) : QPoint();
}

void GuideTool::UpdateCursor(int m)
{
    if (!viewport)
        return;
    if (m == CursorRemove) {
        const int kept = hoverIndex;
        hoverIndex = -1;
        UpdateHandles();
        hoverIndex = kept;
        shownCursor = -1;
        if (GPU::GPUWidget* gpu = window ? window->GetGPUWidget() : nullptr)
            gpu->RestoreCursor();
        return;
    }
    if (!newGuideMode)
        Hover(CursorPosition(), QGuiApplication::queryKeyboardModifiers());
}

void GuideTool::MousePress(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                           Qt::MouseButton button, bool& handled, int64_t, const PenState*)
{
    if (button != Qt::LeftButton || !viewport)
        return;
    GuideSet* set = guideSet();
    if (!newGuideMode) {
        Hover(pos, modifiers);
        if (hoverIndex < 0 || !set || hoverIndex >= int(set->Guides().size()))
            return;
        startGuide = set->Guides()[size_t(hoverIndex)];
    } else {
        const DPoint P = viewport->ViewportToImage(viewPoint(pos));
        const QSize image = viewport->GetBaseImageSize();
        const int vertical = set ? set->NewGuideVertical() : -1;
        if (vertical == 1) {
            startGuide = Guideline();
            startGuide.x = P.x;
            startGuide.y = image.height() * 0.5;
            startGuide.angle = 90.0f;
        } else if (vertical == 0) {
            startGuide = Guideline();
            startGuide.x = image.width() * 0.5;
            startGuide.y = P.y;
            startGuide.angle = 0.0f;
        }
    }
    handled = true;
    dragging = true;
    pressPos = pos;
    currentGuide = startGuide;
    mode = 0;
    ResetSnap();
}

void GuideTool::MouseMove(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          bool& handled, int64_t, const PenState*)
{
    if (!viewport)
        return;
    if (!dragging) {
        if (!newGuideMode) {
            Hover(pos, modifiers);
            handled = hoverIndex >= 0;
        }
        return;
    }
    if (buttons != Qt::LeftButton)
        return;
    handled = true;
    GuideSet* set = guideSet();
    if (mode == 0) {
        copyLatched = copy;
        mode = part;
        // A moved guideline leaves the set's drawing; the drag line stands in.
        if (part > NewGuide && !copy && set && hoverIndex >= 0 && hoverIndex < int(set->Guides().size())) {
            set->Guides()[size_t(hoverIndex)].angle = Guideline::kMoving;
            set->RebuildGuides(true);
        }
    }
    UpdateDrag(pos, modifiers);
    AutoScroll(pos);
}

void GuideTool::AutoScroll(const QPoint& pos)
{
    if (!window || !viewport || !window->IsImageScrollable())
        return;
    scrollStep = {0, 0};
    const DRect V = viewport->ViewportRectToImageRect(nullptr, true);
    const DPoint P = viewport->ViewportToImage(viewPoint(pos));
    const QSize image = viewport->GetBaseImageSize();
    if (!(V.left <= P.x && P.x < V.right && V.top <= P.y && P.y < V.bottom)) {
        // At least one image pixel: above zoom 12 the rounded step would be
        // 0 and the view would never follow the pointer.
        const double s = std::max(1.0, GPU::RoundHalfAway(kScrollViewPixels / viewport->GetImageZoom()));
        double dx = 0, dy = 0;
        if (V.left > 0 && P.x < V.left)
            dx = -s;
        else if (V.right < image.width() && P.x > V.right)
            dx = s;
        if (V.top > 0 && P.y < V.top)
            dy = -s;
        else if (V.bottom < image.height() && P.y > V.bottom)
            dy = s;
        if (dx != 0 || dy != 0) {
            scrollStep = {dx, dy};
            scrollPos = pos;
            const QPoint a = viewport->ViewportToImagePoint(pressPos);
            scrollAnchor = IPoint{a.x(), a.y()};
        }
    }
    if (nearZero(scrollStep))
        scrollTimer.stop();
    else if (!scrollTimer.isActive())
        scrollTimer.start(kScrollIntervalMs, this);
}

void GuideTool::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != scrollTimer.timerId()) {
        QObject::timerEvent(e);
        return;
    }
    if (nearZero(scrollStep) || !window)
        return;
    const DPoint pivot = window->GetImagePivot();
    window->SetImagePivot(DPoint{pivot.x + scrollStep.x, pivot.y + scrollStep.y}, true);
    const IPoint q = window->ImageToViewportPoint(scrollAnchor);
    if (q.x == pressPos.x() && q.y == pressPos.y()) {
        // An edge of the image came into view: the view no longer moves.
        scrollStep = {0, 0};
        scrollTimer.stop();
        return;
    }
    pressPos = QPoint(q.x, q.y);
    UpdateDrag(scrollPos, QGuiApplication::queryKeyboardModifiers());
}

void GuideTool::UpdateDrag(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    // Back at the press point after a drag the guideline goes back to its
    // start; only before the first move is there nothing to do.
    if ((pos == pressPos && mode == 0) || !viewport)
        return;
    DPoint Q = viewPoint(pos);
    const bool altShift = (modifiers & Qt::AltModifier) && (modifiers & Qt::ShiftModifier);
    if (!altShift) {
        DPoint I = viewport->ViewportToImage(Q);
        if (modifiers & Qt::ControlModifier) {
            I = {std::trunc(I.x / kControlStep) * kControlStep, std::trunc(I.y / kControlStep) * kControlStep};
            Q = viewport->ImageToViewport(I);
        } else if (!(modifiers & Qt::AltModifier) && mode != RotateHandle && CanSnap()) {
            const DPoint d = SnapOffset(I);
            I = {I.x + d.x, I.y + d.y};
            Q = viewport->ImageToViewport(I);
        }
    }
    const DPoint A = viewport->ViewportToImage(viewPoint(pressPos));
    const DPoint B = viewport->ViewportToImage(Q);
    const DPoint d{B.x - A.x, B.y - A.y};
    const QSize size = viewport->GetViewportSizeI();
    const DRect R = viewport->ViewportRectToImage(DRect{0, 0, double(size.width()), double(size.height())});
    if (mode == NewGuide || mode == Line) {
        if (currentGuide.IsVertical()) {
            currentGuide.x = startGuide.x + d.x;
        } else if (currentGuide.IsHorizontal()) {
            currentGuide.y = startGuide.y + d.y;
        } else {
            currentGuide.x = startGuide.x + d.x;
            currentGuide.y = startGuide.y + d.y;
        }
    } else if (!UpdateEditDrag(d, Q, R, modifiers)) {
        return;
    }
    ClipGuideline(currentGuide, R, currentGuide.segment);
    if (!newGuideMode)
        PlaceRotateHandles(currentGuide);
    const double* s = currentGuide.segment;
    const DRect line = viewport->ImageRectToViewportRectI(DRect{s[0], s[1], s[2], s[3]});
    dragLine.BeginUpdate();
    dragLine.SetLine(1, line.left, line.top, line.right, line.bottom);
    dragLine.EndUpdate();
    dragLine.SetVisible(true);
    if (!newGuideMode)
        UpdateHandles();
    ShowReadout(B, Q);
}

void GuideTool::ShowReadout(const DPoint& B, const DPoint& Q)
{
    GuideSet* set = guideSet();
    MouseInfoPanel* panel = set ? set->InfoPanel(true) : nullptr;
    if (!panel)
        return;
    const int u = panel->Units();
    const Measure::Unit* unit = Measure::unit(u) ? Measure::unit(u) : Measure::unit(Measure::Pixels);
    const QString shortName = Measure::unitShortName(QLatin1String(unit->code));
    double x = B.x, y = B.y;
    if (u != Measure::Pixels) {
        const QSize image = viewport->GetBaseImageSize();
        const Measure::Unit* px = Measure::unit(Measure::Pixels);
        const double res = panel->Resolution().x;
        x = Measure::convert(px, unit, image.width(), x, res);
        y = Measure::convert(px, unit, image.height(), y, res);
    }
    auto number = [&](double v) { return QString::number(v, 'f', unit->decimals); };
    const QString angleText = QStringLiteral("%1: %2%3")
                                  .arg(QCoreApplication::translate("Tools", "A", "angle"))
                                  .arg(QString::number(double(currentGuide.angle), 'f', 1))
                                  .arg(QChar(0x00B0));
    QString text;
    if (mode == RotateHandle)
        text = angleText;
    else if (currentGuide.IsVertical())
        text = QStringLiteral("%1: %2%3").arg(QStringLiteral("X"), number(x), shortName);
    else if (currentGuide.IsHorizontal())
        text = QStringLiteral("%1: %2%3").arg(QStringLiteral("Y"), number(y), shortName);
    else
        text = QString::fromLatin1(kObliqueReadout).arg(number(x), shortName, number(y), shortName);
    if (mode == FirstEnd || mode == SecondEnd)
        text += QStringLiteral("\n") + angleText;
    InfoLabel(panel)->setText(text);
    panel->ShowAt(QPoint(roundHalfAway(Q.x), roundHalfAway(Q.y)), kPanelDistance);
}

QLabel* GuideTool::InfoLabel(MouseInfoPanel* panel)
{
    return panel->Label();
}

void GuideTool::MouseRelease(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                             Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState*)
{
    if (button != Qt::LeftButton || !dragging)
        return;
    if (pos != pressPos || mode != 0) {
        bool ignored = false;
        MouseMove(pos, Qt::LeftButton, modifiers, ignored, timestamp, nullptr);
    }
    GuideSet* set = guideSet();
    if (set && set->infoPanel)
        set->infoPanel->HideIfVisible();
    dragging = false;
    handled = true;
    scrollTimer.stop();
    currentGuide.x = GPU::RoundHalfAway(currentGuide.x);
    currentGuide.y = GPU::RoundHalfAway(currentGuide.y);
    const bool moving = mode > NewGuide && !copyLatched && set && hoverIndex >= 0 &&
                        hoverIndex < int(set->Guides().size());
    auto restoreMoved = [&] {
        if (moving) {
            set->Guides()[size_t(hoverIndex)].angle = startGuide.angle;
            set->RebuildGuides(true);
        }
    };
    // A click without a move changes nothing, even on a guideline whose
    // point the rounding above would shift.
    if (mode == 0 || currentGuide.SameAs(startGuide) || !set) {
        restoreMoved();
    } else {
        std::vector<Guideline>& list = set->Guides();
        QString title;
        if (!currentGuide.HasDegenerateSegment()) {
            bool exists = false;
            for (const Guideline& g : list)
                exists = exists || (!g.IsMoving() && g.SameAs(currentGuide));
            if (exists) {
                // Dropped onto an equal guideline: the moved one goes back.
                restoreMoved();
            } else if (moving) {
                list[size_t(hoverIndex)] = currentGuide;
                title = QStringLiteral("Refresh Guidelines");
            } else {
                list.push_back(currentGuide);
                title = QStringLiteral("New Guidelines");
                if (newGuideMode && !set->guidesVisible) {
                    set->ShowGuides(true);
                    window->EmitInternalAssistantChanged();
                }
            }
        } else if (moving) {
            list.erase(list.begin() + hoverIndex);
            title = QStringLiteral("Delete Guideline");
        }
        if (!title.isEmpty()) {
            set->RebuildGuides(true);
            Commit(title);
        }
    }
    mode = 0;
    HideSnapMark();
    FinishDrag();
    Hover(pos, modifiers);
}

void GuideTool::FinishDrag()
{
    if (!viewport)
        return;
    GuideSet* set = guideSet();
    if (mode >= Line && !copyLatched && set && hoverIndex >= 0 && hoverIndex < int(set->Guides().size())) {
        set->Guides()[size_t(hoverIndex)].angle = startGuide.angle;
        set->RebuildGuides(true);
    }
    if (mode != 0) {
        mode = 0;
        UpdateCursor(CursorRemove);
    }
    dragLine.SetVisible(false);
    if (!newGuideMode) {
        part = NoPart;
        copy = copyLatched = false;
        hoverIndex = -1;
        UpdateHandles();
    } else if (window) {
        window->SetTemporaryTool(nullptr);
    }
}

void GuideTool::MoveAtCursor(Qt::KeyboardModifiers modifiers)
{
    bool ignored = false;
    MouseMove(CursorPosition(), Qt::LeftButton, modifiers, ignored, 0, nullptr);
}

void GuideTool::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool, bool& handled, int64_t)
{
    if (dragging) {
        handled = true;
        if (key == Qt::Key_Escape) {
            GuideSet* set = guideSet();
            if (set && set->infoPanel)
                set->infoPanel->HideIfVisible();
            dragging = false;
            scrollTimer.stop();
            HideSnapMark();
            FinishDrag();
            Hover(CursorPosition(), modifiers);
        } else if (key == Qt::Key_Alt && mode != RotateHandle) {
            HideSnapMark();
            MoveAtCursor(modifiers);
        }
        return;
    }
    if (!newGuideMode)
        CopyFromKeys(key, modifiers, true, handled);
}

void GuideTool::KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool, bool& handled, int64_t)
{
    if (dragging) {
        handled = true;
        if (key == Qt::Key_Alt && mode != RotateHandle) {
            ResetSnap();
            MoveAtCursor(modifiers & ~Qt::AltModifier);
        }
        return;
    }
    if (!newGuideMode)
        CopyFromKeys(key, modifiers, false, handled);
}

void GuideTool::Wheel(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                      Qt::Orientation, bool& handled, int64_t timestamp)
{
    if (!dragging || !CanSnap())
        return;
    NudgeSnap(delta);
    MouseMove(pos, buttons, modifiers, handled, timestamp, nullptr);
    handled = true;
}

}  // namespace DataView
}  // namespace Zelto
