#include "GradientEdit.h"

#include "ColorPalette.h"
#include "ColorSpaceSliders.h"
#include "ColorWidget.h"
#include "GuiStyle.h"
#include "ParamScales.h"
#include "PopupDialog.h"
#include "RecentColors.h"
#include "ScreenColors.h"
#include "SpinBoxes.h"
#include "kernel/ZeltoApplication.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Zelto {
namespace GUI {

using DataStorage::ColorExchange;
using DataStorage::Gradient;
using DataStorage::GradientStop;

namespace {

// The stop a new form or a taken-off stop starts from: black, both keys.
GradientStop blackStop()
{
    GradientStop stop;
    stop.color = ColorExchange::fromQColor(Qt::black);
    return stop;
}

ColorExchange throughRgb(const ColorExchange& c) { return ColorExchange::fromQColor(c.toQColor()); }

ZeltoApplication* application() { return qobject_cast<ZeltoApplication*>(QCoreApplication::instance()); }

// The light grey a disabled editor shows for a colour, alpha kept.
QColor disabledGrey(const QColor& c)
{
    const int g = 51 + ((((5 * c.blue() + 16 * c.green() + 11 * c.red()) / 4) & ~7) / 10);
    return QColor(g, g, g, c.alpha());
}

QBrush checkerBrush()
{
    QPixmap tile(8, 8);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 4, 4, QColor(0xC0, 0xC0, 0xC0));
    painter.fillRect(4, 4, 4, 4, QColor(0xC0, 0xC0, 0xC0));
    return QBrush(tile);
}

float weight(float u, float m) { return u * (1.0f - m) + DataStorage::smoothStep(u) * m; }

// Where t lies between two stops, 0..1.
float fraction(float t, float from, float to)
{
    if (!(to > from))
        return t >= to ? 1.0f : 0.0f;
    return qBound(0.0f, (t - from) / (to - from), 1.0f);
}

// The strip's colour at t in 0..1, from the stops' screen colours.
QColor stripColor(const Gradient& gradient, const std::vector<QColor>& colors, float t)
{
    const std::vector<GradientStop>& stops = gradient.stops;
    const int n = int(stops.size());
    if (t <= 0.0f || n < 2)
        return colors[0];
    int a = 0;
    for (int i = 0; i < n; ++i)
        if (stops[size_t(i)].position < t)
            a = i;
    a = std::min(a, n - 2);
    const int b = a + 1;
    int ca = a, cb = b, oa = a, ob = b;
    if (!gradient.allStopsFlagA())
        DataStorage::gradientKeyFrame(stops, &GradientStop::colorKey, a, b, ca, cb);
    if (!gradient.allStopsFlagB())
        DataStorage::gradientKeyFrame(stops, &GradientStop::opacityKey, a, b, oa, ob);
    const float m = gradient.smoothness / 100.0f;
    const float w = weight(fraction(t, stops[size_t(ca)].position, stops[size_t(cb)].position), m);
    const QColor& c0 = colors[size_t(ca)];
    const QColor& c1 = colors[size_t(cb)];
    auto mix = [](int x, int y, float v) { return int((1.0f - v) * x + v * y); };
    int alpha;
    if (oa == ca && ob == cb) {
        alpha = mix(c0.alpha(), c1.alpha(), w);
    } else {
        const float v = weight(fraction(t, stops[size_t(oa)].position, stops[size_t(ob)].position), m);
        alpha = mix(colors[size_t(oa)].alpha(), colors[size_t(ob)].alpha(), v);
    }
    return QColor(mix(c0.red(), c1.red(), w), mix(c0.green(), c1.green(), w), mix(c0.blue(), c1.blue(), w), alpha);
}

QString editorText(const char* text) { return QCoreApplication::translate("GradientEditor", text); }

} // namespace

// ---------------------------------------------------------------------------

GradientContextUI::GradientContextUI(QWidget* parent) : QWidget(parent), params(blackStop())
{
    setMinimumWidth(180);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 2, 3, 2);
    column->setSpacing(2);

    m_palette = new ColorPalette(this);
    m_palette->setMinimumSize(185, 53);
    m_palette->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(m_palette);

    auto* middle = new QHBoxLayout;
    auto* grid = new QGridLayout;
    QMargins margins = grid->contentsMargins();
    margins.setRight(margins.right() + 2);
    grid->setContentsMargins(margins);
    m_colorCheck = new QCheckBox(this);
    m_recent = new RecentColors(this, 5);
    m_recent->setMinimumHeight(15);
    m_recent->setMinimumWidth(83);
    m_recent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* top = new QHBoxLayout;
    top->addWidget(m_colorCheck);
    top->addWidget(m_recent);
    grid->addLayout(top, 0, 0, 1, 2);
    m_opacityCheck = new QCheckBox(this);
    m_opacitySpin = new ZeltoSpinBox(this);
    m_opacitySpin->setRange(0, 100);
    m_opacitySpin->setSingleStep(1);
    grid->addWidget(m_opacityCheck, 1, 0);
    grid->addWidget(m_opacitySpin, 1, 1);
    m_positionLabel = new QLabel(this);
    m_positionSpin = new ZeltoSpinBox(this);
    m_positionSpin->setRange(1, 99);
    m_positionSpin->setSingleStep(1);
    grid->addWidget(m_positionLabel, 2, 0);
    grid->addWidget(m_positionSpin, 2, 1);
    for (ZeltoSpinBox* spin : {m_opacitySpin, m_positionSpin}) {
        spin->setMinimumWidth(50);
        spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    middle->addLayout(grid);
    auto* chipColumn = new QVBoxLayout;
    m_chip = new ColorWidget(this);
    m_chip->clickMode = DialogOnClick;
    m_chip->setMinimumSize(57, 57);
    m_chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    chipColumn->addWidget(m_chip, 0, Qt::AlignTop);
    middle->addLayout(chipColumn);
    column->addLayout(middle);

    auto* sliderBox = new QVBoxLayout;
    sliderBox->setContentsMargins(0, 0, 0, 0);
    m_sliders = new ColorSpaceSliders(this);
    m_sliders->layout()->setContentsMargins(0, 0, 0, 0);
    sliderBox->addWidget(m_sliders);
    column->addLayout(sliderBox);

    connect(m_palette, &ColorPalette::colorSelected, this, &GradientContextUI::OnColorSelected);
    connect(m_palette, &ColorPalette::colorFinished, this, &GradientContextUI::OnColorFinished);
    connect(m_recent, &RecentColors::ColorSelected, this, &GradientContextUI::OnColorFinished);
    connect(m_chip, &ColorWidget::colorSelected, this, &GradientContextUI::OnColorFinished);
    connect(m_sliders, &ColorSpaceSliders::colorChanged, this, &GradientContextUI::OnColorChanged);
    connect(m_colorCheck, &QCheckBox::toggled, this, &GradientContextUI::OnParamsChanged);
    connect(m_opacityCheck, &QCheckBox::toggled, this, &GradientContextUI::OnParamsChanged);
    connect(m_opacitySpin, qOverload<int>(&ZeltoSpinBox::valueChanged), this, &GradientContextUI::OnParamsChanged);
    connect(m_positionSpin, qOverload<int>(&ZeltoSpinBox::valueChanged), this, &GradientContextUI::OnParamsChanged);
    if (ZeltoApplication* app = application())
        connect(app, &ZeltoApplication::languageChanged, this, &GradientContextUI::Retranslate);
    Retranslate();
}

void GradientContextUI::syncWidgets()
{
    {
        const QSignalBlocker b1(m_colorCheck), b2(m_opacityCheck), b3(m_chip), b4(m_opacitySpin),
            b5(m_positionSpin), b6(m_sliders);
        // The end stops may sit at 0 and 100; an inner stop stays strictly
        // inside. Inside the blockers: a clamped value is no user edit.
        if (endpoint)
            m_positionSpin->setRange(0, 100);
        else
            m_positionSpin->setRange(1, 99);
        m_colorCheck->setChecked(params.colorKey != 0);
        m_opacityCheck->setChecked(params.opacityKey != 0);
        m_chip->setColor(params.color);
        m_opacitySpin->setValue(params.opacity);
        m_positionSpin->setValue(roundHalfAway(params.position * 100.0));
        m_sliders->setColor(params.color);
    }
    m_colorCheck->setEnabled(!endpoint);
    m_opacityCheck->setEnabled(!endpoint);
    m_positionSpin->setEnabled(!endpoint);
    m_positionLabel->setEnabled(!endpoint);
    enableByFlags();
}

void GradientContextUI::enableByFlags()
{
    const bool colour = params.colorKey != 0;
    m_chip->setEnabled(colour);
    m_palette->setEnabled(colour);
    m_sliders->setEnabled(colour);
    m_opacitySpin->setEnabled(params.opacityKey != 0);
}

void GradientContextUI::OnParamsChanged()
{
    params.colorKey = m_colorCheck->isChecked() ? 1 : 0;
    params.opacityKey = m_opacityCheck->isChecked() ? 1 : 0;
    params.color = throughRgb(m_sliders->color());
    params.opacity = m_opacitySpin->value();
    if (!endpoint)
        params.position = m_positionSpin->value() * 0.01f;
    enableByFlags();
    emit ParamsChanged();
}

void GradientContextUI::OnColorSelected(const ColorExchange& color)
{
    params.color = throughRgb(color);
    m_chip->setColor(color);
    m_sliders->setColor(params.color);
}

void GradientContextUI::OnColorFinished(const ColorExchange& color)
{
    params.color = throughRgb(color);
    m_chip->setColor(color);
    m_recent->PushColor(color);
    m_sliders->setColor(color);
    emit ParamsChanged();
}

void GradientContextUI::OnColorChanged(const ColorExchange& color)
{
    params.color = throughRgb(color);
    m_chip->setColor(color);
    m_recent->PushColor(color);
    emit ParamsChanged();
}

void GradientContextUI::Retranslate()
{
    m_colorCheck->setText(editorText("Color"));
    m_opacityCheck->setText(editorText("Opacity"));
    m_positionLabel->setText(editorText("Position"));
    layout()->activate();
}

void GradientContextUI::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWidget* holder = parentWidget()) {
        m_sliders->SetSlidersAccordingColorSpace();
        const int rows = m_sliders->rowsShown();
        const int designed = rows >= 4 ? 265 : rows == 3 ? 228 : 158;
        holder->setFixedHeight(roundHalfAway(scaleFactor() * designed));
    }
    if (ZeltoApplication* app = application())
        m_recent->load(app->settings(QString()));
    // An end stop's key boxes cannot change, yet they read as plainly as
    // an inner stop's.
    setFakeDisabled(m_colorCheck, 1, true);
    setFakeDisabled(m_opacityCheck, 1, true);
}

void GradientContextUI::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (ZeltoApplication* app = application()) {
        SettingsGroupRW root = app->settings(QString());
        m_recent->save(root);
    }
    setFakeDisabled(m_colorCheck, -1, true);
    setFakeDisabled(m_opacityCheck, -1, true);
}

// ---------------------------------------------------------------------------

GradientEdit::GradientEdit(QWidget* parent) : QWidget(parent), m_heldStop(blackStop())
{
    setMouseTracking(true);
    m_form = new GradientContextUI;
    connect(m_form, &GradientContextUI::ParamsChanged, this, &GradientEdit::OnContextChanged);
}

GradientEdit::~GradientEdit()
{
    if (m_form && !m_form->parent())
        m_form->deleteLater();
}

void GradientEdit::setGradient(const Gradient& g)
{
    gradient.stops = g.stops;
    gradient.smoothness = g.smoothness;
    update();
}

int GradientEdit::radius() const { return roundHalfAway(6 * scaleFactor()); }

QPoint GradientEdit::hitCentre(int i) const
{
    const int r = radius();
    return QPoint(int(gradient.stops[size_t(i)].position * (width() - 1 - 2 * r) + r), height() - 3 - r);
}

int GradientEdit::hitTest(const QPoint& p)
{
    const int r = radius();
    const int n = int(gradient.stops.size());
    for (int i = 0; i < n; ++i) {
        const QPoint c = hitCentre(i);
        const int dx = p.x() - c.x(), dy = p.y() - c.y();
        if (dx * dx + dy * dy < r * r) {
            m_selected = i;
            m_selectedX = c.x();
            m_hitCode = i == 0 ? HitFirst : i == n - 1 ? HitLast : HitInner;
            return m_hitCode;
        }
    }
    const int h = height();
    m_hitCode = (h - 3 - 2 * r <= p.y() && p.y() < h - 3) ? HitAddBand : HitNothing;
    return m_hitCode;
}

float GradientEdit::positionAt(int x) const
{
    const int r = radius();
    return float(x - r) / float(width() - 1 - 2 * r);
}

bool GradientEdit::popupVisible() const { return m_popup && m_popup->isVisible(); }

void GradientEdit::setCursorForCode() { setCursor(m_hitCode == HitAddBand ? Qt::PointingHandCursor : Qt::ArrowCursor); }

void GradientEdit::mousePressEvent(QMouseEvent* event)
{
    if (popupVisible())
        return;
    const QPoint p = event->pos();
    if (event->button() == Qt::RightButton && !m_dragging) {
        const int code = hitTest(p);
        if (code >= HitFirst)
            openForm(m_selected);
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    if (hitTest(p) == HitAddBand) {
        const float f = positionAt(p.x());
        if (0.01f < f && f < 0.99f) {
            const int index = gradient.insertStopAt(f);
            if (index >= 0) {
                m_selected = index;
                m_selectedX = p.x();
                m_hitCode = HitInner;
                update();
            }
        }
    }
    m_dragOffset = m_selectedX - p.x();
}

void GradientEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (popupVisible())
        return;
    const QPoint p = event->pos();
    if (!m_dragging) {
        hitTest(p);
        setCursorForCode();
        return;
    }
    if (m_hitCode != HitInner)
        return;
    const int r = radius();
    const float f = float(p.x() - r + m_dragOffset) / float(width() - 1 - 2 * r);
    const bool inside = 0.01f <= f && f <= 0.99f && 0 <= p.y() && p.y() < height();
    if (m_selected >= 0) {
        if (inside) {
            if (f != gradient.stops[size_t(m_selected)].position) {
                gradient.stops[size_t(m_selected)].position = f;
                m_selected = gradient.sortStop(m_selected);
                update();
            }
        } else {
            // Dragged off: kept aside, so coming back in puts the same stop back.
            m_heldStop = gradient.stops[size_t(m_selected)];
            gradient.removeStop(m_selected);
            m_selected = -1;
            update();
        }
    } else if (inside) {
        m_heldStop.position = f;
        m_selected = gradient.addStop(m_heldStop);
        update();
    }
}

void GradientEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    if (m_hitCode == HitInner)
        emit dataChanged();
}

void GradientEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (popupVisible() || m_dragging)
        return;
    if (hitTest(event->pos()) >= HitFirst)
        openForm(m_selected);
    else
        QWidget::mouseDoubleClickEvent(event);
}

void GradientEdit::enterEvent(QEvent* event)
{
    setCursorForCode();
    QWidget::enterEvent(event);
}

void GradientEdit::openForm(int stop)
{
    if (!m_form || stop < 0 || stop >= int(gradient.stops.size()))
        return;
    m_form->params = gradient.stops[size_t(stop)];
    m_form->endpoint = stop == 0 || stop == int(gradient.stops.size()) - 1;
    m_form->syncWidgets();
    if (!m_popup) {
        m_popup = new PopupDialog(this, 1);
        auto* box = new QVBoxLayout(m_popup);
        if (isModernSkin())
            box->setContentsMargins(3, 3, 7, 7);
        else
            box->setContentsMargins(2, 2, 2, 2);
        box->setSpacing(2);
        box->addWidget(m_form);
        connect(m_popup, &PopupDialog::finished, this, &GradientEdit::StopPopupForm);
    }
    // At the cursor, kept on the screen; shown, the form is laid out in the
    // skin's metrics and may grow, so it is fitted once more at that size.
    const QPoint at = QCursor::pos() - QPoint(2, 2);
    m_popup->Activate(PopupDialog::fitRect(at, m_popup).topLeft());
    m_popup->move(PopupDialog::fitRect(at, m_popup).topLeft());
    emit EyedropperEnabled(true, m_selected);
}

void GradientEdit::StopPopupForm(int)
{
    if (m_popup)
        emit EyedropperEnabled(false, 0);
}

void GradientEdit::OnContextChanged()
{
    if (!m_form || m_selected < 0 || m_selected >= int(gradient.stops.size()))
        return;
    GradientStop& stop = gradient.stops[size_t(m_selected)];
    const GradientStop& p = m_form->params;
    stop.position = p.position;
    stop.colorKey = p.colorKey;
    stop.opacityKey = p.opacityKey;
    stop.opacity = p.opacity;
    stop.color = p.color;
    m_selected = gradient.sortStop(m_selected);
    update();
    emit dataChanged();
}

void GradientEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int r = radius();
    const int w = width(), h = height();
    const int x1 = r + 1, x2 = w - 2 - r, y1 = 1, y2 = h - 2;
    if (x2 < x1 || y2 < y1 || gradient.stops.empty())
        return;
    painter.setPen(Qt::darkGray);
    painter.setBrush(checkerBrush());
    painter.drawRect(QRect(QPoint(x1 - 1, y1 - 1), QPoint(x2, y2)));

    const bool enabled = isEnabled();
    std::vector<QColor> colors;
    for (const GradientStop& stop : gradient.stops) {
        QColor c = screenColor(this, stop.color.toQColor());
        c.setAlphaF(qBound(0.0, stop.opacity * 0.01, 1.0));
        colors.push_back(c);
    }
    for (int x = x1; x <= x2; ++x) {
        const float t = float(x - x1) / float(x2 + 1 - x1);
        const QColor c = stripColor(gradient, colors, t);
        painter.setPen(enabled ? c : disabledGrey(c));
        painter.drawLine(x, y1, x, y2);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const GradientStop& stop : gradient.stops) {
        const QPointF centre(r + 1 + stop.position * (w - 2 - 2 * r), h - 3 - r);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, r + 1, r + 1);
        const QColor own = stop.color.toQColor();
        painter.setPen(enabled ? Qt::black : Qt::darkGray);
        painter.setBrush(enabled ? own : disabledGrey(own));
        painter.drawEllipse(centre, r, r);
    }
}

} // namespace GUI
} // namespace Zelto
