#include "filters/tools/TrunkToolFilter.h"

#include "filters/base/FilterSeams.h"
#include "filters/tools/PlacementOverlays.h"
#include "filters/files/StrokesFile.h"
#include "filters/files/TableRows.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "kernel/ProductInfo.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QIcon>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelto::Document::Filters {

using GPU::DPoint;

namespace {

const char kContext[] = "Zelto::Document::Filters::TrunkToolFilter";
constexpr int kLinesZ = 4;
// A frame narrower than this around the lines is widened to 16 or 17.
constexpr int kMinFrame = 16;

struct TrunkTool
{
    std::uint32_t id;
    const char* icon;
    std::uint32_t penKind;
};

const TrunkTool kTrunkTools[] = {
    {ToolId::SelectionPen, "tools/ns_linepen", PenKind::StrokeTool},
    {ToolId::Eraser, "tools/erase", PenKind::StrokeTool},
    {ToolId::Transform, "tools/transform", PenKind::ViewTool},
};

std::int32_t roundAway(double v)
{
    return std::int32_t(v < 0 ? v - 0.5 : v + 0.5);
}

// Squared distance from p to the segment a-b; a segment shrunk to one point
// (the Transform tool can do that) measures to its point instead of 0 / 0.
double segmentDistance2(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a, ap = p - a;
    if (QPointF::dotProduct(ab, ab) == 0 || QPointF::dotProduct(ap, ab) < 0)
        return QPointF::dotProduct(ap, ap);
    const QPointF bp = b - p;
    if (QPointF::dotProduct(bp, ab) < 0)
        return QPointF::dotProduct(bp, bp);
    const double cross = ap.x() * ab.y() - ap.y() * ab.x();
    return cross * cross / QPointF::dotProduct(ab, ab);
}

} // namespace

TrunkToolFilter::TrunkToolFilter(std::uint32_t layerId) : ToolFilter(layerId), m_penTool(&pen())
{
    m_lines.Reset(9, true, kLinesZ, 1.0f);
    m_lines.AddLines(nullptr, 0, true, Lines);
    m_lines.AddLine(false, RubberLine, 0, 0, 1, 1);
    m_lines.UpdateBounds();
    m_lines.SetVisible(true);
    m_transform.addDecoration(&m_lines);
    connect(&m_transform, &TransformTool::transformChanged, this, &TrunkToolFilter::transformChanged);
    connect(&m_penTool, &PenTool::NewPoint, this, &TrunkToolFilter::OnNewPoint);
    connect(&m_penTool, &PenTool::contextMenu, this, &ToolFilter::ExecContextUI);
    setPenViewTool(&m_penTool);
}

TrunkToolFilter::~TrunkToolFilter()
{
    m_snapshot.clear();
}

DataView::ImageWindow* TrunkToolFilter::imageWindow() const
{
    // The window layer hands the image window itself in as the view's widget.
    return view() ? qobject_cast<DataView::ImageWindow*>(view()->widget()) : nullptr;
}

GPU::FastViewport* TrunkToolFilter::fastViewport() const { return PlacementOverlays::viewportOf(*this); }

QSize TrunkToolFilter::documentSize() const
{
    WorkSpace* ws = workSpace();
    return ws && ws->document() ? ws->document()->size() : QSize();
}

void TrunkToolFilter::replaceLinePoints(const TrunkList& list)
{
    std::vector<DPoint> points;
    points.reserve(list.size() * 2);
    for (const Trunk& t : list) {
        points.push_back({double(t.x1), double(t.y1)});
        points.push_back({double(t.x2), double(t.y2)});
    }
    m_lines.SetLines(Lines, points.data(), points.size());
}

void TrunkToolFilter::UpdateDecoration(bool rebuild)
{
    if (!m_trunks || (currentToolId() == ToolId::Transform && !rebuild))
        return;
    GPU::FastViewport* viewport = fastViewport();
    if (!workSpace() || !viewport || !viewport->IsConnected(&m_lines))
        return;
    if (rebuild) {
        m_lines.BeginUpdate();
        replaceLinePoints(*m_trunks);
        m_lines.EndUpdate();
    }
    const double z = viewport->GetImageZoom();
    const DPoint o = viewport->ImageToViewport({0, 0});
    GPU::DAffineTransform t;
    t.m = {z, 0, 0, 0, z, 0, o.x, o.y, 1};
    m_lines.SetTransform(t);
    FilterHostUi* ui = host();
    m_lines.SetVisible(ui && ui->btnShowStroke && ui->btnShowStroke->isChecked() && ui->btnBefore &&
                       ui->btnBefore->isChecked());
}

void TrunkToolFilter::makeLinesVisible(bool loading)
{
    FilterHostUi* ui = host();
    if (!ui)
        return;
    if (ui->btnBefore && !ui->btnBefore->isChecked())
        ui->btnBefore->click();
    if (ui->btnShowStroke && !ui->btnShowStroke->isChecked()) {
        ui->btnShowStroke->setChecked(true);
        if (!loading)
            UpdateDecoration(false);
    }
}

void TrunkToolFilter::editStep()
{
    if (jobKind() == Job::KindImage && isActive())
        SetJobEnabled(false);
    WorkSpace* ws = workSpace();
    if (!ws)
        return;
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    ParamsToDocument(ws);
    setHaveResult(false);
    ws->TransactionCommit();
}

void TrunkToolFilter::autoScroll(const NodeInfo& point)
{
    DataView::ImageWindow* w = imageWindow();
    if (!w)
        return;
    const DataView::DRect v = w->GetVisibleImageRect(true);
    if (point.x >= v.left && point.x < v.right && point.y >= v.top && point.y < v.bottom)
        return;
    const double width = v.right - v.left, height = v.bottom - v.top;
    if (width <= 0 || height <= 0)
        return;
    const DPoint c = w->GetImagePivot();
    const double step = 10 / w->GetImageZoom();
    w->SetImagePivot({c.x + (point.x - c.x) / width * step, c.y + (point.y - c.y) / height * step});
}

void TrunkToolFilter::eraseAt(const QPointF& p)
{
    makeLinesVisible(false);
    if (m_trunks->empty())
        return;
    const double r = pen().penSize(pen().currentPen()) / 2.0;
    const std::size_t before = m_trunks->size();
    m_trunks->remove_if([&](const Trunk& t) {
        return segmentDistance2(p, QPointF(t.x1, t.y1), QPointF(t.x2, t.y2)) <= r * r;
    });
    if (m_trunks->size() == before)
        return;
    m_lines.BeginUpdate();
    replaceLinePoints(*m_trunks);
    m_lines.EndUpdate();
    editStep();
    RequestDefferedUpdate();
}

void TrunkToolFilter::OnNewPoint(NodeInfo& point)
{
    const std::uint32_t tool = currentToolId();
    if ((tool == ToolId::SelectionPen || tool == ToolId::Eraser) && point.kind == NodeInfo::Continue)
        autoScroll(point);
    const QPointF p(point.x, point.y);
    if (tool == ToolId::Eraser) {
        if (point.kind == NodeInfo::Begin && m_trunks)
            eraseAt(p);
        return;
    }
    if (tool != ToolId::SelectionPen) {
        ToolFilter::OnNewPoint(point);
        return;
    }
    if (!m_trunks)
        return;
    switch (point.kind) {
    case NodeInfo::Begin:
        makeLinesVisible(false);
        m_rubberStart = p;
        m_lines.BeginUpdate();
        m_lines.SetLine(RubberLine, p.x(), p.y(), p.x(), p.y());
        m_lines.SetShapeVisible(RubberLine, true);
        m_lines.EndUpdate();
        Q_FALLTHROUGH();
    case NodeInfo::Continue:
        m_rubberEnd = p;
        m_lines.BeginUpdate();
        m_lines.SetLine(RubberLine, m_rubberStart.x(), m_rubberStart.y(), p.x(), p.y());
        m_lines.EndUpdate();
        break;
    case NodeInfo::End: {
        // The line ends at the last drag position, not at the release.
        Trunk t;
        t.x1 = roundAway(m_rubberStart.x());
        t.y1 = roundAway(m_rubberStart.y());
        t.x2 = roundAway(m_rubberEnd.x());
        t.y2 = roundAway(m_rubberEnd.y());
        if (t.x1 == t.x2 && t.y1 == t.y2)
            break;
        m_trunks->push_back(t);
        m_lines.BeginUpdate();
        replaceLinePoints(*m_trunks);
        m_lines.SetShapeVisible(RubberLine, false);
        m_lines.EndUpdate();
        editStep();
        if (!autoRun())
            UpdateDecoration(false);
        RequestDefferedUpdate();
        break;
    }
    default:
        break;
    }
}

void TrunkToolFilter::BuildToolPalette(ToolPaletteHost* palette)
{
    if (!palette)
        return;
    for (const TrunkTool& t : kTrunkTools) {
        QAction* action = addPaletteTool(palette, t.id, t.penKind,
                                         t.id == ToolId::Transform ? static_cast<QObject*>(&m_transform) : &m_penTool);
        if (t.id == ToolId::SelectionPen)
            m_directionAction = action;
        else if (t.id == ToolId::Eraser)
            m_eraserAction = action;
        else
            m_transformAction = action;
    }
    ToolFilter::BuildToolPalette(palette);
}

void TrunkToolFilter::OnToolSelected(bool selected)
{
    const std::uint32_t tool = currentToolId();
    DataView::ImageWindow* w = imageWindow();
    if (!selected) {
        if (tool == ToolId::Transform)
            UpdateDecoration(true);
        ToolFilter::OnToolSelected(false);
        return;
    }
    if (tool != ToolId::Transform) {
        if (w && w->GetTool() == &m_transform)
            UpdateDecoration(true);
        if (tool == ToolId::SelectionPen) {
            m_penTool.setCursorMode(PenTool::ModeLinePen);
        } else if (tool == ToolId::Eraser) {
            m_penTool.setCursorMode(PenTool::ModeBrush);
            m_penTool.setCurrentPen(1);
        }
        ToolFilter::OnToolSelected(true);
        return;
    }
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document() || !m_trunks) {
        if (view())
            view()->setTool(nullptr);
        return;
    }
    int left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const Trunk& t : *m_trunks) {
        for (const QPoint& p : {QPoint(t.x1, t.y1), QPoint(t.x2, t.y2)}) {
            if (first) {
                left = right = p.x();
                top = bottom = p.y();
                first = false;
            }
            left = std::min(left, p.x());
            top = std::min(top, p.y());
            right = std::max(right, p.x());
            bottom = std::max(bottom, p.y());
        }
    }
    if (!first) {
        ++right;
        ++bottom;
    }
    if (right - left < kMinFrame) {
        const int g = (kMinFrame + 1 - (right - left)) / 2;
        left -= g;
        right += g;
    }
    if (bottom - top < kMinFrame) {
        const int g = (kMinFrame + 1 - (bottom - top)) / 2;
        top -= g;
        bottom += g;
    }
    m_snapshot.clear();
    for (Trunk t : *m_trunks) {
        t.x1 -= left;
        t.x2 -= left;
        t.y1 -= top;
        t.y2 -= top;
        m_snapshot.push_back(t);
    }
    m_lines.BeginUpdate();
    replaceLinePoints(m_snapshot);
    m_lines.EndUpdate();
    m_lines.SetVisible(true);
    m_transform.setFrame(QSize(right - left, bottom - top), (left + right) / 2.0, (top + bottom) / 2.0, 0, 1, 1);
    m_transform.setProportional(false);
    m_transform.setEnabled(!m_trunks->empty());
    if (view())
        view()->setTool(&m_transform);
}

void TrunkToolFilter::transformChanged()
{
    if (!m_trunks)
        return;
    const GPU::DAffineTransform m = m_transform.matrix();
    m_trunks->clear();
    for (const Trunk& s : m_snapshot) {
        double x1, y1, x2, y2;
        m.map(s.x1, s.y1, x1, y1);
        m.map(s.x2, s.y2, x2, y2);
        Trunk t;
        t.x1 = roundAway(x1);
        t.y1 = roundAway(y1);
        t.x2 = roundAway(x2);
        t.y2 = roundAway(y2);
        m_trunks->push_back(t);
    }
    editStep();
    RequestDefferedUpdate();
}

void TrunkToolFilter::StartJob(int mode)
{
    if (m_trunks && !m_trunks->empty()) {
        ToolFilter::StartJob(mode);
        return;
    }
    FilterDialogs::current().warning(
        view() ? view()->widget() : nullptr, QString::fromUtf8(ProductInfo::name()),
        QCoreApplication::translate("DocumentFilters", "Nothing to do! Draw line(s) with Direction tool first"));
}

bool TrunkToolFilter::LoadStrokes(const QString& path)
{
    if (!m_trunks)
        return false;
    const QSize size = documentSize();
    TrunkList read;
    if (!StrokesFile::loadTrunkList(view() ? view()->widget() : nullptr, path, size.width(), size.height(), read,
                                    &ToolFilter::EffectNameForType))
        return false;
    *m_trunks = read;
    if (WorkSpace* ws = workSpace()) {
        ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
        ParamsToDocument(ws);
        setHaveResult(false);
        ws->TransactionCommit();
    }
    makeLinesVisible(true);
    if (currentToolId() == ToolId::Transform)
        OnToolSelected(true);
    else
        UpdateDecoration(true);
    RequestDefferedUpdate();
    return true;
}

bool TrunkToolFilter::SaveStrokes(const QString& path)
{
    const QSize size = documentSize();
    return StrokesFile::saveTrunkList(view() ? view()->widget() : nullptr, path, m_trunks, size.width(),
                                      size.height());
}

void TrunkToolFilter::AttachView()
{
    ToolFilter::AttachView();
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document())
        return;
    if (GPU::FastViewport* viewport = fastViewport())
        if (!viewport->IsConnected(&m_lines))
            viewport->ConnectDecoration(&m_lines, 1, nullptr);
    if (FilterHostUi* ui = host())
        if (ui->btnShowStroke)
            connect(ui->btnShowStroke, &QAbstractButton::clicked, this, [this] { UpdateDecoration(false); },
                    Qt::UniqueConnection);
    ParamsFromDocument(*ws->document());
    if (currentToolId() == ToolId::Transform)
        OnToolSelected(true);
    else
        UpdateDecoration(true);
}

void TrunkToolFilter::DetachView()
{
    // Off the viewport first: once detached the filter no longer sees its view.
    if (GPU::FastViewport* viewport = fastViewport())
        if (viewport->IsConnected(&m_lines))
            viewport->DisconnectDecoration(&m_lines);
    ToolFilter::DetachView();
    if (FilterHostUi* ui = host())
        if (ui->btnShowStroke)
            disconnect(ui->btnShowStroke, &QAbstractButton::clicked, this, nullptr);
}

void TrunkToolFilter::OnWorkSpaceChanges(std::uint32_t flags)
{
    ToolFilter::OnWorkSpaceChanges(flags);
    if ((flags & 0x8010u) != 0x10u)
        return;
    qWarning("TrunkToolFilter::OnWorkSpaceChanges();\n");
    if (currentToolId() == ToolId::Transform)
        OnToolSelected(true);
    else
        UpdateDecoration(true);
}

void TrunkToolFilter::ClearState(bool clearStrokes)
{
    if (clearStrokes && m_trunks && !m_trunks->empty())
        m_trunks->clear();
    ToolFilter::ClearState(clearStrokes);
}

void TrunkToolFilter::ShowStrokes(bool show)
{
    UpdateDecoration(false);
    ToolFilter::ShowStrokes(show);
}

QString TrunkToolFilter::currentToolName() const
{
    const std::uint32_t tool = currentToolId();
    QAction* action = tool == ToolId::SelectionPen ? m_directionAction
                      : tool == ToolId::Eraser     ? m_eraserAction
                      : tool == ToolId::Transform  ? m_transformAction
                                                   : nullptr;
    return toolNameOf(action);
}

QString TrunkToolFilter::toolIconName(int toolId) const
{
    if (const TrunkTool* t = findRow(kTrunkTools, &TrunkTool::id, std::uint32_t(toolId)))
        return QString::fromLatin1(t->icon);
    return ToolFilter::toolIconName(toolId);
}

void TrunkToolFilter::Retranslate()
{
    if (m_transformAction) {
        m_transformAction->setText(QCoreApplication::translate(kContext, "Transform tool"));
        m_transformAction->setStatusTip(QCoreApplication::translate(kContext, "Transform tool status tip"));
    }
    ToolFilter::Retranslate();
}

} // namespace Zelto::Document::Filters
