#include "filters/rainbow/Rainbow.h"

#include "filters/tools/PlacementOverlays.h"

#include "filters/tools/Circle.h"
#include "filters/tools/EffectPaletteTools.h"
#include "filters/tools/EffectPanel.h"
#include "filters/files/EffectPointFile.h"
#include "filters/base/FilterSeams.h"
#include "filters/files/StrokesFile.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gui/Param.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace Zelto::Document::Filters {

using GPU::DPoint;

namespace {

const char kPanelContext[] = "Rainbow";
const char kClassContext[] = "Zelto::Document::Filters::Rainbow";
constexpr int kOverlayZ = 4;
constexpr double kTwoPi = 6.283185307179586;
// A handle is not dragged closer than this to another point (squared).
constexpr double kMinGap2 = 100.0;

// The integer rows of the panel, in the order of the panel.
struct IntRow
{
    const char* object;
    const char* caption;
    const char* tip;
    std::int32_t RainbowParams::*value;
    void (Rainbow::*slot)(int);
};
const IntRow kIntRows[] = {
    {"vBowWidth", "Bow width", "PARAM_BowWidth_HINT", &RainbowParams::BowWidth, &Rainbow::OnBowWidthChanged},
    {"vTransparency", "Transparency", "TRANSPARENCY_PARAM_HINT", &RainbowParams::Transparency,
     &Rainbow::OnTransparencyChanged},
    {"vFrequency", "Noise Frequency", "PARAM_Frequency_HINT", &RainbowParams::Frequency,
     &Rainbow::OnFrequencyChanged},
    {"vNoiseLevel", "Noise Level", "PARAM_NoiseLevel_HINT", &RainbowParams::NoiseLevel,
     &Rainbow::OnNoiseLevelChanged},
    {"vNoiseColor", "Colorizing", "PARAM_Colorizing_HINT", &RainbowParams::NoiseColor,
     &Rainbow::OnNoiseColorChanged},
};
// The first two sit above the fogbow group, the rest inside it.
constexpr int kFogbowRows = 2;

const RainbowField& fieldOf(std::int32_t RainbowParams::*value)
{
    for (const RainbowField& f : kRainbowFields)
        if (f.intValue == value)
            return f;
    return kRainbowFields[0];
}

std::array<QPointF, 3> pointsOf(const RainbowParams& p) { return {p.pt0, p.pt1, p.pt2}; }

void setPoints(RainbowParams& p, const std::array<QPointF, 3>& pts)
{
    p.pt0 = pts[0];
    p.pt1 = pts[1];
    p.pt2 = pts[2];
}

double distance2(const QPointF& a, const QPointF& b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

} // namespace

const PaletteTool Rainbow::kPaletteTools[3] = {
    {Rainbow::kPlacingTool, "Placing tool", "Placing tool status tip", "tools/transform", PenKind::ViewTool},
    {Rainbow::kShieldMarker, "Shield Marker", "Shield Marker status tip", "tools/ns_shield", PenKind::StrokeTool},
    {Rainbow::kMarkerEraser, "Marker eraser", "Marker eraser status tip", "tools/erase", PenKind::StrokeTool},
};

Rainbow::Rainbow(std::uint32_t layerId) : Frame(layerId), m_penTool(&pen())
{
    registerMetaTypes();
    m_usesShield = true;
    usePenTool();

    m_arc.Reset(9, true, kOverlayZ, 1.0f);
    m_arc.AddPie({0, 0}, 0, true, ArcPie, 10, 1, 0, 1);
    m_arc.AddLine(true, ArcLine, 0, 0, 1, 1);
    m_arc.SetVisible(false);

    m_handles.Reset(2, true, kOverlayZ, 1.0f);
    const QColor fills[3] = {Qt::blue, Qt::green, Qt::blue};
    for (int k = 0; k < 3; ++k) {
        m_handles.SetColor(fills[k]);
        m_handles.AddArea(1, true, k + 1, 0, 0, 9, 9);
    }
    m_handles.SetColor(Qt::white);
    for (int k = 0; k < 3; ++k)
        m_handles.AddArea(0, true, k + 4, 0, 0, 9, 9);
    m_handles.SetVisible(false);

    m_pivot.Reset(9, true, kOverlayZ, 1.0f);
    const DPoint dot{0, 0};
    m_pivot.AddDots(&dot, 1, true, 0);
    m_pivot.AddPie({0, 0}, 0, true, 0, 3.36, 1, 0, kTwoPi);
    const DPoint cross[8] = {{-6.5, 0}, {-3.5, 0}, {3.5, 0}, {6.5, 0}, {0, -6.5}, {0, -3.5}, {0, 3.5}, {0, 6.5}};
    m_pivot.AddLines(cross, 8, true, 0);
    m_pivot.SetVisible(false);
}

Rainbow::~Rainbow()
{
    // The work thread reads the last-run record and the cache.
    stopThread();
}

const ParamTable* Rainbow::presetParamTable() { return fieldsParamTable<kRainbowFields>(); }

std::array<QPointF, 3> Rainbow::defaultPoints(int width, int height)
{
    const double W = width, H = height;
    const double d = 0.75 * std::min(W, H);
    return {QPointF((W - d) / 2, (H + d / 2) / 2), QPointF(W / 2, (H - d / 2) / 2),
            QPointF((W + d) / 2, (H + d / 2) / 2)};
}

QSize Rainbow::documentSize() const
{
    WorkSpace* ws = workSpace();
    return ws && ws->document() ? ws->document()->size() : QSize();
}

// ------------------------------------------------------------------ panel

QWidget* Rainbow::CreateParamsWidget()
{
    return EffectPanel::makeOnce(*this, m_panel, kPanelContext, 200, 129, [this](QWidget* form) { buildPanel(form); });
}

void Rainbow::buildPanel(QWidget* form)
{
    auto* outer = EffectPanel::column(form, "verticalLayout_2", 4, QMargins(2, 2, 2, 2));
    auto* inner = EffectPanel::column(nullptr, "verticalLayout_3", 2, QMargins(6, 0, 6, 0));
    QGroupBox* white = EffectPanel::switchGroup(form, "vIsWhite");
    auto* fog = EffectPanel::column(white, "verticalLayout", 2, QMargins(4, 2, 4, 2));
    for (int i = 0; i < int(sizeof kIntRows / sizeof kIntRows[0]); ++i) {
        const IntRow& r = kIntRows[i];
        const RainbowField& f = fieldOf(r.value);
        GUI::Param* row = EffectPanel::addParamRow(i < kFogbowRows ? form : white, i < kFogbowRows ? inner : fog,
                                                   r.object, f.minimum, f.maximum);
        connect(row, &GUI::Param::finalizedValue, this, r.slot);
    }
    auto* reverse = EffectPanel::named<QCheckBox>(form, "vIsReverse");
    inner->addWidget(reverse);
    outer->addLayout(inner);
    outer->addWidget(white);
    connect(reverse, &QCheckBox::toggled, this, &Rainbow::OnIsReverseChanged);
    connect(white, &QGroupBox::toggled, this, &Rainbow::OnIsWhiteChanged);
}

GUI::Param* Rainbow::paramRow(const char* objectName) const
{
    return EffectPanel::child<GUI::Param>(m_panel, objectName);
}

QCheckBox* Rainbow::reverseBox() const { return EffectPanel::child<QCheckBox>(m_panel, "vIsReverse"); }

QGroupBox* Rainbow::whiteBox() const { return EffectPanel::child<QGroupBox>(m_panel, "vIsWhite"); }

void Rainbow::Retranslate()
{
    if (m_panel) {
        EffectPanel::setTableTexts<GUI::Param>(m_panel, kPanelContext, kIntRows);
        EffectPanel::setTexts(reverseBox(), kPanelContext, "Reverse Palette ", "PARAM_ReversePalette_HINT");
        EffectPanel::setTexts(whiteBox(), kPanelContext, "White Rainbow", "PARAM_WhiteRainbow_HINT");
    }
    retranslateOwnTools(kClassContext);
    ToolFilter::Retranslate();
}

void Rainbow::OnBowWidthChanged(int value) { editValue(&RainbowParams::BowWidth, value); }
void Rainbow::OnTransparencyChanged(int value) { editValue(&RainbowParams::Transparency, value); }
void Rainbow::OnIsReverseChanged(bool on) { editValue(&RainbowParams::IsReverse, on); }
void Rainbow::OnIsWhiteChanged(bool on) { editValue(&RainbowParams::IsWhite, on); }
void Rainbow::OnFrequencyChanged(int value) { editValue(&RainbowParams::Frequency, value); }
void Rainbow::OnNoiseLevelChanged(int value) { editValue(&RainbowParams::NoiseLevel, value); }
void Rainbow::OnNoiseColorChanged(int value) { editValue(&RainbowParams::NoiseColor, value); }

void Rainbow::ParamsToWidgets()
{
    if (!m_panel)
        return;
    for (const IntRow& r : kIntRows)
        EffectPanel::showValue(paramRow(r.object), m_current.*r.value);
    EffectPanel::showChecked(reverseBox(), m_current.IsReverse);
    EffectPanel::showChecked(whiteBox(), m_current.IsWhite);
    selectMatchingPreset();
}

void Rainbow::OnStrokesChanged() { strokesRevised(m_revisionCounter); }

// ------------------------------------------------------------------ life cycle

void Rainbow::documentAttached(const DocumentData& document)
{
    if (!ParamsFromDocument(document)) {
        const QSize size = document.size();
        setPoints(m_current, defaultPoints(size.width(), size.height()));
    }
    pointsChanged();
}

// ------------------------------------------------------------------ placement

void Rainbow::OnToolSelected(bool selected)
{
    if (selected) {
        const std::uint32_t tool = currentToolId();
        if (tool == kPlacingTool) {
            m_penTool.setCursorMode(PenTool::ModeArc);
            m_penTool.setArcPoints(m_current.pt0, m_current.pt1, m_current.pt2);
        } else {
            selectShieldTool(tool);
        }
    }
    UpdateDecoration();
    ToolFilter::OnToolSelected(selected);
}

void Rainbow::UpdateDecoration()
{
    GPU::FastViewport* viewport = PlacementOverlays::viewportOf(*this);
    if (!workSpace() || !viewport)
        return;
    QAction* placing = toolActionById(kPlacingTool);
    if (!placing || !placing->isChecked()) {
        m_arc.SetVisible(false);
        m_handles.SetVisible(false);
        return;
    }
    const std::array<QPointF, 3> pts = pointsOf(m_current);
    DPoint v[3];
    for (int k = 0; k < 3; ++k)
        v[k] = viewport->ImageToViewport({pts[std::size_t(k)].x(), pts[std::size_t(k)].y()});
    RainbowArc arc;
    const bool round = rainbowArc({v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y}, arc) && arc.r > 0;
    m_arc.BeginUpdate();
    if (round)
        m_arc.SetPie(ArcPie, {arc.cx, arc.cy}, 0, arc.r, 1, arc.start, arc.end);
    else
        m_arc.SetLine(ArcLine, v[0].x, v[0].y, v[2].x, v[2].y);
    m_arc.SetShapeVisible(ArcPie, round);
    m_arc.SetShapeVisible(ArcLine, !round);
    m_arc.EndUpdate();
    m_handles.BeginUpdate();
    for (int k = 0; k < 3; ++k) {
        const double x = v[k].x, y = v[k].y;
        m_handles.SetArea(k + 1, 1, x - 3, y - 3, x + 2, y + 2);
        m_handles.SetArea(k + 4, 0, x - 4, y - 4, x + 3, y + 3);
    }
    m_handles.EndUpdate();
    m_arc.SetVisible(true);
    m_handles.SetVisible(true);
}

void Rainbow::pointsChanged()
{
    UpdateDecoration();
    m_penTool.setArcPoints(m_current.pt0, m_current.pt1, m_current.pt2);
}

void Rainbow::OnNewPoint(NodeInfo& point)
{
    if (currentToolId() != kPlacingTool) {
        ToolFilter::OnNewPoint(point);
        return;
    }
    const QPointF p(point.x, point.y);
    std::array<QPointF, 3> pts = pointsOf(m_current);
    switch (point.kind) {
    case NodeInfo::End:
        if (m_pivot.IsVisible())
            m_pivot.SetVisible(false);
        RequestDefferedUpdate();
        return;
    case NodeInfo::Begin: {
        m_press = p;
        m_pressHandle = m_penTool.handleIndex();
        if (m_pressHandle >= 0 && m_pressHandle < 3) {
            m_offset = pts[std::size_t(m_pressHandle)] - p;
        } else if (m_penTool.overRotateArea()) {
            m_offset = Circle(pts[0], pts[1], pts[2]).pivot();
            if (GPU::FastViewport* viewport = PlacementOverlays::viewportOf(*this)) {
                const DPoint at = viewport->ImageToViewport({m_offset.x(), m_offset.y()});
                GPU::DAffineTransform t;
                t.m = {1, 0, 0, 0, 1, 0, double(int(at.x)), double(int(at.y)), 1};
                m_pivot.SetTransform(t);
                m_pivot.SetVisible(true);
            }
        }
        m_pressPoints = pts;
        UpdateDecoration();
        return;
    }
    case NodeInfo::Continue:
        break;
    default:
        return;
    }
    if (m_penTool.overMoveArea()) {
        for (int k = 0; k < 3; ++k)
            pts[std::size_t(k)] = m_pressPoints[std::size_t(k)] + (p - m_press);
    } else if (m_penTool.overRotateArea()) {
        const QPointF c = m_offset;
        const double t = std::atan2(p.y() - c.y(), p.x() - c.x()) - std::atan2(m_press.y() - c.y(), m_press.x() - c.x());
        const double cs = std::cos(t), sn = std::sin(t);
        for (int k = 0; k < 3; ++k) {
            const QPointF d = m_pressPoints[std::size_t(k)] - c;
            pts[std::size_t(k)] = QPointF(c.x() + cs * d.x() - sn * d.y(), c.y() + sn * d.x() + cs * d.y());
        }
    } else if (m_pressHandle >= 0 && m_pressHandle < 3) {
        const QPointF candidate = p + m_offset;
        for (int k = 0; k < 3; ++k)
            if (k != m_pressHandle && distance2(candidate, pts[std::size_t(k)]) < kMinGap2)
                return;
        pts[std::size_t(m_pressHandle)] = candidate;
    } else {
        return;
    }
    setPoints(m_current, pts);
    pointsChanged();
}

// ------------------------------------------------------------------ files

bool Rainbow::SaveStrokes(const QString& path)
{
    const DataStorage::DataChannel* shield =
        shieldPyramid().levelCount() > 0 ? shieldPyramid().channel(Strokes::ShieldChannel) : nullptr;
    const DataStorage::DataChannel none;
    const DataStorage::DataChannel& channel = shield ? *shield : none;
    const int W = channel.width(), H = channel.height();
    const std::array<QPointF, 3> pts = pointsOf(m_current);
    const char* names[3] = {"pt0", "pt1", "pt2"};
    QString detail;
    const bool ok = EffectPointFile::write(path, QString::fromLatin1(kShortName), [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QLatin1String(kBowPointsElement));
        for (int k = 0; k < 3; ++k) {
            xml.writeEmptyElement(QString::fromLatin1(names[k]));
            xml.writeAttribute(QStringLiteral("x"), EffectPointFile::formatFraction(pts[std::size_t(k)].x(), W));
            xml.writeAttribute(QStringLiteral("y"), EffectPointFile::formatFraction(pts[std::size_t(k)].y(), H));
        }
        xml.writeEndElement();
    }, channel, &detail);
    if (!ok)
        StrokesFile::reportWriteError(view() ? view()->widget() : nullptr, path, detail);
    return ok;
}

bool Rainbow::LoadStrokes(const QString& path)
{
    DataStorage::DataPyramid& shield = shieldPyramid();
    const QSize size = shield.levelCount() > 0 ? shield.size() : QSize(0, 0);
    std::array<QPointF, 3> pts = pointsOf(m_current);
    bool complete = false;
    auto points = [&](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String(kBowPointsElement))
            return false;
        complete = readBowPoints(xml, size, pts) || complete;
        return true;
    };
    const EffectPointFile::ReadResult read =
        EffectPointFile::read(path, QString::fromLatin1(kShortName), size, points, [&] { return complete; });
    QWidget* parent = view() ? view()->widget() : nullptr;
    if (read.status != EffectPointFile::ReadStatus::Ok) {
        FilterDialogs::current().critical(parent, StrokesFile::writeErrorTitle(),
                                          EffectPointFile::failureText(path, read, EffectNameForType(read.type)));
        return false;
    }
    setPoints(m_current, pts);
    m_penTool.setArcPoints(m_current.pt0, m_current.pt1, m_current.pt2);
    EffectPointFile::commitLoadedShield(*this, read.strokes);
    UpdateDecoration();
    RequestDefferedUpdate();
    return true;
}

// ------------------------------------------------------------------ render

void Rainbow::Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                     DataStorage::PixelPlane& result)
{
    RainbowParams& p = m_lastRun.job();
    if (renderRainbow(p, source, strokeMask, result, m_cache, &progress) != RainbowOutcome::Composed)
        m_lastRun.markUnfinished();
}

} // namespace Zelto::Document::Filters
