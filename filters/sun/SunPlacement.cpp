// The sun's placement: the Move tool on the palette, dragging the sun
// (move inside, resize on the rim, turn outside, double-click to put it
// elsewhere) and the overlays of sun, frame, handles and rays.

#include "filters/sun/Sun.h"

#include "filters/tools/PlacementOverlays.h"

#include "filters/files/EffectPointFile.h"
#include "filters/base/FilterSeams.h"
#include "filters/files/StrokesFile.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"

#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Zelto::Document::Filters {

using GPU::DPoint;

namespace {

const char kMoveToolIcon[] = "tools/transform";
// The overlay's rays use this rounded turn, as the pen's cursor does.
constexpr double kOverlayTurn = 6.283;
constexpr int kPenSlot = 2;

QPoint roundedPoint(const NodeInfo& point)
{
    return QPoint(int(std::lround(point.x)), int(std::lround(point.y)));
}

} // namespace

// ------------------------------------------------------------------ palette

const PaletteTool Sun::kPaletteTools[1] = {
    {Sun::kMoveTool, "Move tool", "Move tool status tip", kMoveToolIcon, PenKind::StrokeTool},
};

void Sun::OnToolSelected(bool selected)
{
    if (selected && currentToolId() == kMoveTool) {
        m_penTool.setCurrentPen(kPenSlot);
        m_penTool.setCursorMode(PenTool::ModeAnchor);
    }
    UpdateDecoration();
    ToolFilter::OnToolSelected(selected);
}

// ------------------------------------------------------------------ view

void Sun::documentAttached(const DocumentData& document)
{
    m_imageSize = document.size();
    const int m = std::min(m_imageSize.width(), m_imageSize.height());
    m_current.cx = m_current.cy = m / 8;
    m_current.radius = float(m) / 40.f;
    ParamsFromDocument(document);
    UpdateDecoration();
}

void Sun::ShowStrokes(bool show)
{
    UpdateDecoration();
    ToolFilter::ShowStrokes(show);
}

// ------------------------------------------------------------------ overlays

void Sun::UpdateDecoration()
{
    drawPlacement(QPoint(m_current.cx, m_current.cy), m_current.radius, m_current.angle);
}

void Sun::drawPlacement(const QPoint& centre, float radius, float angle)
{
    GPU::FastViewport* viewport = PlacementOverlays::viewportOf(*this);
    if (!workSpace() || !viewport)
        return;
    FilterHostUi* ui = host();
    const QAction* move = moveToolAction();
    const bool visible = move && move->isChecked() && ui && ui->btnBefore && ui->btnBefore->isChecked();
    if (!visible) {
        m_handles.SetVisible(false);
        m_frame.SetVisible(false);
        m_outline.SetVisible(false);
    } else {
        const DPoint v = viewport->ImageToViewport({double(centre.x()), double(centre.y())});
        const double z = viewport->GetImageZoom();
        const double R = z * double(radius) + 1;
        // Areas take their right and bottom edges inclusive.
        m_frame.BeginUpdate();
        m_frame.SetArea(FrameArea, 0, v.x - R, v.y - R, v.x + R - 1, v.y + R - 1);
        m_frame.EndUpdate();
        const double X0 = v.x - R, X1 = v.x + R, Y0 = v.y - R, Y1 = v.y + R;
        const DPoint handles[8] = {{X0, Y0}, {X0, v.y}, {X0, Y1}, {v.x, Y0},
                                   {v.x, Y1}, {X1, Y0}, {X1, v.y}, {X1, Y1}};
        m_handles.BeginUpdate();
        for (int k = 0; k < 8; ++k) {
            const DPoint& p = handles[k];
            m_handles.SetArea(k + 1, 1, p.x - 3, p.y - 3, p.x + 2, p.y + 2);
            m_handles.SetArea(k + 9, 0, p.x - 4, p.y - 4, p.x + 3, p.y + 3);
        }
        m_handles.EndUpdate();
        m_frame.SetVisible(true);
        m_handles.SetVisible(true);

        const double rz = z * double(radius);
        m_outline.BeginUpdate();
        m_outline.SetPie(OutlinePie, v, 0, rz, 1.0, 0, 2 * M_PI);
        if (m_current.Spikes) {
            // A negative count (an unclamped user preset) shows no rays.
            const int n = std::min(std::max(m_current.Number, 0), 100);
            const double reach = double(m_current.MaxLength) / 20 + 1;
            std::vector<DPoint> points;
            points.reserve(std::size_t(n) * 2);
            for (int i = 0; i < n; ++i) {
                const double a = i * kOverlayTurn / n + double(angle);
                const DPoint rim{v.x + rz * std::cos(a), v.y + rz * std::sin(a)};
                points.push_back(rim);
                points.push_back({v.x + rz * std::cos(a) * reach, v.y + rz * std::sin(a) * reach});
            }
            m_outline.SetLines(RaySegments, points.data(), points.size());
        }
        m_outline.SetShapeVisible(RaySegments, m_current.Spikes);
        m_outline.EndUpdate();
        m_outline.SetVisible(true);
    }
    // The pen's zones follow every drawn placement, previews included.
    if (m_penTool.cursorMode() == PenTool::ModeAnchor) {
        m_penTool.setPenSize(int(radius));
        m_penTool.setAnchorPoint(centre);
    }
}

void Sun::makePlacementVisible()
{
    FilterHostUi* ui = host();
    if (!ui)
        return;
    if (ui->btnBefore && !ui->btnBefore->isChecked())
        ui->btnBefore->click();
    if (ui->btnShowStroke && !ui->btnShowStroke->isChecked()) {
        ui->btnShowStroke->setChecked(true);
        UpdateDecoration();
    }
}

// ------------------------------------------------------------------ editing

void Sun::OnNewPoint(NodeInfo& point)
{
    if (m_penTool.cursorMode() != PenTool::ModeAnchor) {
        ToolFilter::OnNewPoint(point);
        return;
    }
    editPlacement(point);
}

void Sun::editPlacement(const NodeInfo& point)
{
    const QPoint p = roundedPoint(point);
    const QPoint centre(m_current.cx, m_current.cy);
    const int w = m_imageSize.width(), h = m_imageSize.height();
    auto clampIntoImage = [&](QPoint c) {
        return QPoint(std::min(std::max(c.x(), 0), std::max(w, 0)), std::min(std::max(c.y(), 0), std::max(h, 0)));
    };
    switch (point.kind) {
    case NodeInfo::Begin:
        // The render never sees a placement in mid-drag.
        SetJobEnabled(false);
        m_pressPoint = p;
        m_dragMode = m_penTool.overRotateArea() ? DragTurn : m_penTool.overMoveArea() ? DragMove : DragResize;
        makePlacementVisible();
        return;
    case NodeInfo::Continue:
    case NodeInfo::End:
        break;
    case NodeInfo::DoubleClick:
        if (p != centre) {
            const QPoint c = clampIntoImage(p);
            m_current.cx = c.x();
            m_current.cy = c.y();
            UpdateDecoration();
            RequestDefferedUpdate();
        }
        return;
    default:
        return;
    }
    const bool release = point.kind == NodeInfo::End;
    switch (m_dragMode) {
    case DragResize: {
        auto reach = [&](const QPoint& q) {
            return std::max(std::abs(centre.x() - q.x()), std::abs(centre.y() - q.y()));
        };
        const float r = std::max(1.f, m_current.radius + float(reach(p) - reach(m_pressPoint)));
        drawPlacement(centre, r, m_current.angle);
        if (!release)
            return;
        if (r != m_current.radius) {
            m_current.radius = r;
            m_penTool.setPenSize(int(r));
            RequestDefferedUpdate();
        }
        break;
    }
    case DragMove: {
        const QPoint c = clampIntoImage(centre + (p - m_pressPoint));
        m_penTool.setAnchorPoint(c);
        drawPlacement(c, m_current.radius, m_current.angle);
        if (!release)
            return;
        if (c != centre) {
            m_current.cx = c.x();
            m_current.cy = c.y();
            RequestDefferedUpdate();
        }
        break;
    }
    case DragTurn: {
        const float a0 = std::atan2(float(m_pressPoint.y() - centre.y()), float(m_pressPoint.x() - centre.x()));
        const float a1 = std::atan2(float(p.y() - centre.y()), float(p.x() - centre.x()));
        drawPlacement(centre, m_current.radius, m_current.angle + a1 - a0);
        if (!release)
            return;
        if (a1 != a0) {
            m_current.angle = m_current.angle + (a1 - a0);
            RequestDefferedUpdate();
        }
        break;
    }
    default:
        break;
    }
    m_dragMode = DragNone;
}

// ------------------------------------------------------------------ files

namespace {

const char kSunElement[] = "sun";

} // namespace

bool Sun::SaveStrokes(const QString& path)
{
    DataStorage::DataPyramid& shield = shieldPyramid();
    const DataStorage::DataChannel* channel =
        shield.levelCount() > 0 ? shield.channel(Strokes::ShieldChannel) : nullptr;
    const DataStorage::DataChannel none;
    QString detail;
    const bool ok = EffectPointFile::write(
        path, QString::fromLatin1(kShortName),
        [&](QXmlStreamWriter& xml) { m_current.writePlacement(xml, m_imageSize); }, channel ? *channel : none,
        &detail);
    if (!ok)
        StrokesFile::reportWriteError(view() ? view()->widget() : nullptr, path, detail);
    return ok;
}

bool Sun::LoadStrokes(const QString& path)
{
    DataStorage::DataPyramid& shield = shieldPyramid();
    // Read into a copy: a refused file leaves the placement as it was.
    SunParams read = m_current;
    bool found = false;
    auto sun = [&](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String(kSunElement))
            return false;
        // A later element overrides what an earlier one gave.
        found = read.readPlacement(xml, m_imageSize) || found;
        return true;
    };
    const EffectPointFile::ReadResult result = EffectPointFile::read(
        path, QString::fromLatin1(kShortName), shield.levelCount() > 0 ? shield.size() : m_imageSize, sun,
        [&] { return found; });
    QWidget* parent = view() ? view()->widget() : nullptr;
    if (result.status != EffectPointFile::ReadStatus::Ok) {
        if (result.status == EffectPointFile::ReadStatus::WrongType && !result.type.isEmpty())
            StrokesFile::reportWrongKind(parent, path, EffectNameForType(result.type));
        else
            StrokesFile::reportLoadError(parent, path);
        return false;
    }
    m_current.cx = read.cx;
    m_current.cy = read.cy;
    m_current.radius = read.radius;
    m_current.angle = read.angle;
    const bool strokes = !result.strokes.isNull() && shield.levelCount() > 0;
    if (strokes)
        if (DataStorage::DataChannel* c = shield.channelRW(Strokes::ShieldChannel)) {
            EffectPointFile::applyStrokes(result.strokes, *c);
            shield.touch();
        }
    if (WorkSpace* ws = workSpace()) {
        if (!ws->inTransaction()) {
            ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
            ParamsToDocument(ws);
            if (strokes)
                storeStrokeChannels(DataStorage::RectSet());
            // The stored result no longer shows this placement.
            setHaveResult(false);
            ws->TransactionCommit();
        }
    }
    makePlacementVisible();
    UpdateDecoration();
    RequestDefferedUpdate();
    return true;
}

} // namespace Zelto::Document::Filters
