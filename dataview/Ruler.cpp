#include "dataview/Ruler.h"

#include "dataview/GuideSet.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewStyle.h"
#include "gui/GuiStyle.h"
#include "gpu/FastViewport.h"
#include "kernel/Measure.h"
#include "kernel/ZeltoApplication.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;
using IRect = Zelto::Detail::RectT<int>;

namespace {

struct ScaleEntry
{
    int step, first, second;
};
constexpr ScaleEntry kPointSteps[] = {{1, 1, 1},  {3, 3, 1},    {6, 2, 3},   {12, 2, 2},  {36, 3, 4},
                                      {72, 2, 3}, {144, 2, 2}, {360, 5, 2}, {720, 2, 5}, {1440, 2, 5}};
constexpr ScaleEntry kPicaSteps[] = {{1, 4, 3}, {3, 3, 4}, {6, 2, 3}, {12, 2, 2}, {30, 5, 2}, {60, 2, 5}, {120, 2, 5}};
constexpr ScaleEntry kGeneralSteps[] = {{1, 1, 1}, {2, 2, 1}, {5, 5, 1}, {10, 2, 5}, {20, 2, 5}, {50, 5, 2}};
// Labels come about every 70 scaled pixels.
constexpr double kLabelSpacing = 70.0;
constexpr double kMinMinorGap = 3.5;

// The spacing of major ticks in units and their two divisions.
struct Spacing
{
    double major = 0;
    int first = 1, second = 1;
};

Spacing chooseSpacing(int units, double ppu, double scale)
{
    const ScaleEntry* table = kGeneralSteps;
    int count = int(std::size(kGeneralSteps));
    if (units == 4) {
        table = kPointSteps;
        count = int(std::size(kPointSteps));
    } else if (units == 5) {
        table = kPicaSteps;
        count = int(std::size(kPicaSteps));
    }
    // Counted in doubles: a tiny unit would overflow an int.
    double n = std::trunc(kLabelSpacing / (ppu / scale));
    const double limit = 10.0 * table[count - 3].step;
    double multiplier = 1;
    while (n > limit) {
        n = std::trunc(n / 10);
        multiplier *= 10;
    }
    const ScaleEntry* entry = nullptr;
    for (int i = 0; i < count; ++i)
        if (table[i].step <= n)
            entry = &table[i];
    Spacing s;
    s.first = entry ? entry->first : 1;
    s.second = entry ? entry->second : 1;
    int step = entry ? entry->step : 1;
    if (!entry || step == 1) {
        step = 1;
        switch (units) {
        case 1: s.first = 4, s.second = 4; break;
        case 2:
        case 3: s.first = 2, s.second = 5; break;
        case 5: s.first = 4, s.second = 3; break;
        default: break;
        }
    }
    s.major = step * multiplier;
    return s;
}

QRect inclusive(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

}  // namespace

Ruler::Ruler(Qt::Orientation o, GuideSet* owner, QWidget* parent)
    : ToolHandoffWidget(parent), orientation(o), guideSet(owner)
{
    for (int i = 0; i < UnitCount; ++i) {
        unitActions[i] = new QAction(this);
        unitActions[i]->setCheckable(true);
        unitActions[i]->setData(i);
        connect(unitActions[i], &QAction::triggered, this, &Ruler::OnActionUnits_triggered);
    }
    Retranslate();
    Rescale();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &Ruler::showContextMenu);
    if (ZeltoApplication* app = ZeltoApplication::instance())
        connect(app, &ZeltoApplication::styleScaleChanged, this, &Ruler::Rescale);
}

Ruler::~Ruler() = default;

void Ruler::Retranslate()
{
    for (int i = 0; i < UnitCount; ++i)
        unitActions[i]->setText(Measure::unitName(i));
}

void Ruler::Rescale()
{
    horizontalSplitCursor = ViewStyle::cursor("split_hor_cursor.svg");
    verticalSplitCursor = ViewStyle::cursor("split_ver_cursor.svg");
}

void Ruler::OnActionUnits_triggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int units = action->data().toInt();
    if (units == guideSet->rulerStyle.units)
        return;
    guideSet->rulerStyle.units = units;
    guideSet->RepaintRulers();
    if (window)
        window->EmitInternalAssistantChanged();
}

void Ruler::showContextMenu(const QPoint& pos)
{
    QMenu menu(this);
    for (int i = 0; i < UnitCount; ++i) {
        unitActions[i]->setChecked(i == guideSet->rulerStyle.units);
        menu.addAction(unitActions[i]);
    }
    menu.exec(mapToGlobal(pos));
}

AbstractTool* Ruler::BeginHandoff(QMouseEvent*)
{
    if (!guideSet->rulerGuides || !guideSet->guideTool)
        return nullptr;
    FastViewport* master = window->GetMasterViewport();
    if (!master || !master->IsVisibleOnScreen())
        return nullptr;
    const bool vertical = orientation == Qt::Vertical;
    setCursor(vertical ? horizontalSplitCursor : verticalSplitCursor);
    guideSet->newGuideVertical = vertical ? 1 : 0;
    return guideSet->guideTool;
}

void Ruler::paintEvent(QPaintEvent*)
{
    if (!window)
        return;
    const RulerStyle style = guideSet->rulerStyle;
    if (dirty) {
        cache = QPixmap(size());
        cache.fill(Qt::transparent);
        QPainter p(&cache);
        const int mode = window->GetSplitMode();
        if (mode < 2) {
            FastViewport* v = mode == 1 ? window->GetCurrentViewport() : window->GetViewport(0);
            if (v)
                drawScale(p, *v, 0, style);
        } else {
            FastViewport* first = window->GetViewport(window->IsMasterFirst() ? 0 : 1);
            FastViewport* second = window->GetViewport(window->IsMasterFirst() ? 1 : 0);
            if (first)
                drawScale(p, *first, 0, style);
            const bool along = (orientation == Qt::Horizontal) == (window->GetSplitDirection() == 0);
            if (first && second && along) {
                const QSize s = first->GetViewportSizeI();
                const int offset = (orientation == Qt::Horizontal ? s.width() : s.height()) + SplitterWidth;
                drawScale(p, *second, offset, style);
            }
        }
        dirty = false;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, cache);
    p.setPen(QPen(style.mouseMark, 1.0, Qt::SolidLine));
    const QPoint m = mapFromGlobal(mouseGlobal);
    if (orientation == Qt::Horizontal && mouseGlobal.x() != 0)
        p.drawLine(m.x(), 0, m.x(), height() - 1);
    else if (orientation == Qt::Vertical && mouseGlobal.y() != 0)
        p.drawLine(0, m.y(), width() - 1, m.y());
}

// The scale's place along the ruler: view pixels per unit and the origin's
// view position; false when the unit has no positive length.
bool Ruler::scaleGeometry(FastViewport& v, int units, double& ppu, double& P0) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QSize imageSize = v.GetBaseImageSize();
    const QSize viewSize = v.GetViewportSizeI();
    double zoom = 1, start = 0, end = horizontal ? viewSize.width() : viewSize.height();
    double o = horizontal ? guideSet->origin.x : guideSet->origin.y;
    if (imageSize.width() > 0 && imageSize.height() > 0) {
        zoom = v.GetImageZoom();
        const IRect r = v.ImageRectToViewportRect(IRect(0, 0, imageSize.width(), imageSize.height()));
        start = horizontal ? r.left : r.top;
        end = horizontal ? r.right : r.bottom;
        o *= zoom;
    }
    const double res = horizontal ? guideSet->resolution.x : guideSet->resolution.y;
    if (units == 6)
        ppu = std::fabs(end - start) <= kViewEpsilon ? 1.0 : (end - start) * 0.01;
    else
        ppu = zoom * (units >= 0 && units <= 5 ? PixelsPerUnit(units, res) : 1.0);
    P0 = start + o;
    return ppu > 0 && std::isfinite(ppu);
}

// Major lines with their labels, mid and minor ticks, from one major step
// before the view's start to its end.
void Ruler::drawTicks(QPainter& p, const TickSpacing& t, int offset, int extent)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const int w = cache.width(), h = cache.height();
    const QFontMetrics metrics(p.font());
    const double firstUnits = std::trunc(t.P0 / t.ppu / t.major);
    double value = (-firstUnits - 1) * t.major;
    double pos = value * t.ppu + t.P0 + 1.0;
    for (; pos < extent + 1; pos += t.majorPx, value += t.major) {
        const int X = int(pos + offset);
        const int line = int(float(X) + 0.5f);
        const QString label = QString::number(std::fabs(value), 'f', 0);
        if (horizontal) {
            p.drawLine(line, 0, line, h - 1);
            p.drawText(QPoint(int(float(X) + 2.5f), int(t.fontPx - 2 * t.scale)), label);
        } else {
            p.drawLine(0, line, w - 1, line);
            p.save();
            p.translate(t.fontPx - 2 * t.scale, metrics.horizontalAdvance(label) + X + 2.5);
            p.rotate(270);
            p.drawText(QPoint(0, 0), label);
            p.restore();
        }
        for (int i = 0; i < t.first; ++i) {
            const double m = X + i * t.midPx;
            if (i > 0)
                tick(p, int(m + 0.5), t.midLength);
            if (!t.minorTicks)
                continue;
            for (int j = 1; j < t.second; ++j)
                tick(p, int(m + j * t.minorPx + 0.5), t.minorLength);
        }
    }
}

void Ruler::tick(QPainter& p, int at, int length)
{
    const int w = cache.width(), h = cache.height();
    if (orientation == Qt::Horizontal)
        p.drawLine(at, h - length, at, h - 1);
    else
        p.drawLine(w - length, at, w - 1, at);
}

void Ruler::drawScale(QPainter& p, FastViewport& v, int offset, const RulerStyle& style)
{
    TickSpacing t;
    // A unit of no positive length leaves the scale blank.
    if (!scaleGeometry(v, style.units, t.ppu, t.P0))
        return;
    t.scale = GUI::scaleFactor();
    const Spacing spacing = chooseSpacing(style.units, t.ppu, t.scale);
    t.major = spacing.major;
    t.majorPx = t.ppu * t.major;
    if (!(t.majorPx > 0) || !std::isfinite(t.majorPx))
        return;
    t.first = spacing.first;
    t.second = spacing.second;
    t.fontPx = int(10 * t.scale);
    t.midPx = t.majorPx / spacing.first;
    t.minorPx = t.midPx / spacing.second;
    t.midLength = int(4 * t.scale);
    t.minorLength = int(3 * t.scale);
    t.minorTicks = spacing.second >= 2 && t.minorPx > kMinMinorGap;

    QFont font = p.font();
    font.setPixelSize(std::max(1, t.fontPx));
    p.setFont(font);
    QColor faint = style.marks;
    faint.setAlpha(85);
    auto pen = [](const QColor& c) { return QPen(QBrush(c), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); };
    const bool horizontal = orientation == Qt::Horizontal;
    const int w = cache.width(), h = cache.height();
    const QSize viewSize = v.GetViewportSizeI();
    const int extent = horizontal ? viewSize.width() : viewSize.height();

    if (GUI::isModernSkin() && offset == 0)
        p.fillRect(cache.rect(), style.background);
    if (horizontal) {
        p.setClipRect(inclusive(offset, 0, offset + extent, h - 1));
        p.fillRect(inclusive(offset, 0, offset + extent, h - 2), style.background);
    } else {
        p.setClipRect(inclusive(0, offset, w - 1, offset + extent));
        p.fillRect(inclusive(0, offset, w - 2, offset + extent), style.background);
    }
    p.setPen(pen(style.marks));
    drawTicks(p, t, offset, extent);
    if (offset == 0) {
        p.setClipRect(cache.rect());
        if (horizontal) {
            p.drawLine(0, h - 1, w - 1, h - 1);
            p.setPen(pen(faint));
            p.drawLine(0, 0, 0, h - 2);
        } else {
            p.drawLine(w - 1, 0, w - 1, h - 1);
            p.setPen(pen(faint));
            p.drawLine(0, 0, w - 2, 0);
        }
    } else if (horizontal) {
        p.fillRect(inclusive(offset - 2, 0, offset, h - 2), style.background);
    } else {
        p.fillRect(inclusive(0, offset - 2, w - 2, offset), style.background);
    }
}

}  // namespace DataView
}  // namespace Zelto
