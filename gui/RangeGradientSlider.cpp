#include "RangeGradientSlider.h"

#include "GuiStyle.h"
#include "ParamScales.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace GUI {

namespace {
constexpr float Epsilon = 1e-6f;
bool near(float a, float b) { return std::fabs(a - b) <= Epsilon; }
} // namespace

RangeGradientSlider::RangeGradientSlider(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setValues({0.0f});
}

void RangeGradientSlider::setValues(const std::vector<float>& values)
{
    m_handles.assign(values.size(), Handle());
    m_order.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        m_handles[i].position = m_handles[i].reported = values[i];
        m_order.push_back(int(i));
    }
    update();
}

void RangeGradientSlider::setHandleColors(int i, const QColor& fill, const QColor& outline)
{
    if (i < 0 || i >= count())
        return;
    Handle& handle = m_handles[size_t(i)];
    handle.fill = fill;
    handle.outline = outline;
    handle.image = QPixmap();
    update();
}

void RangeGradientSlider::setPairMode(bool on)
{
    if (on == m_pairMode)
        return;
    m_pairMode = on;
    for (Handle& handle : m_handles)
        handle.image = QPixmap();
    update();
}

int RangeGradientSlider::halfHandle() const { return roundHalfAway(4 * scaleFactor()); }

int RangeGradientSlider::handleHeight() const { return roundHalfAway(8 * scaleFactor()); }

int RangeGradientSlider::span() const { return width() - 1 - 2 * halfHandle(); }

int RangeGradientSlider::trackOf(float p) const { return roundHalfAway(double(p) * span()); }

int RangeGradientSlider::trackOfMouse(double x) const { return roundHalfAway(x) - halfHandle(); }

int RangeGradientSlider::columnOf(float p) const { return halfHandle() + trackOf(p); }

bool RangeGradientSlider::usable() const
{
    const int h = halfHandle();
    return !(width() - 1 - h < h || height() - 1 - h < 1);
}

int RangeGradientSlider::partnerOf(int i) const
{
    if (!m_pairMode)
        return -1;
    const int j = (i % 2 == 0) ? i + 1 : i - 1;
    return j >= 0 && j < count() ? j : -1;
}

bool RangeGradientSlider::joined(int i, int j) const
{
    return j >= 0 && near(m_handles[size_t(i)].position, m_handles[size_t(j)].position);
}

bool RangeGradientSlider::covers(int i, int c, bool command) const
{
    const int h = halfHandle();
    const int t = trackOf(m_handles[size_t(i)].position);
    const int j = partnerOf(i);
    if (j >= 0 && (!joined(i, j) || command)) {
        // Apart (or split by the key): each half answers for its own side.
        return i % 2 == 0 ? (c >= t - (h + 1) && c <= t) : (c >= t && c <= t + (h + 1));
    }
    return c >= t - (h + 1) && c <= t + (h + 1);
}

void RangeGradientSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_dragging || m_handles.empty() || !usable())
        return;
    const bool command = event->modifiers() & Qt::ControlModifier;
    const int c = qBound(0, trackOfMouse(event->localPos().x()), span());
    int hit = -1, partner = -1;
    for (int i : m_order) {
        const int j = partnerOf(i);
        if (covers(i, c, command)) {
            hit = i;
            partner = j;
            break;
        }
        if (j >= 0 && covers(j, c, command)) {
            hit = j;
            partner = i;
            break;
        }
    }
    if (hit < 0)
        return;
    bool linked = true;
    if (m_pairMode) {
        // Stacked pairs: at 0 the next pair takes the press, at 1 the previous one.
        const auto at = [this](int k, float v) { return k >= 0 && k < count() && m_handles[size_t(k)].position == v; };
        if (hit % 2 == 1 && at(hit, 0.0f) && at(hit + 1, 0.0f)) {
            hit = hit + 1;
            partner = -1;
            linked = false;
        } else if (hit % 2 == 0 && hit > 0 && partner >= 0 && at(hit, 1.0f) && at(hit - 1, 1.0f)) {
            hit = hit - 1;
            partner = -1;
            linked = false;
        }
    }
    m_dragged = hit;
    m_partner = partner;
    m_pressPos = m_handles[size_t(hit)].position;
    m_partnerPressPos = partner >= 0 ? m_handles[size_t(partner)].position : 0.0f;
    m_grabOffset = trackOf(m_pressPos) - c;
    m_dragging = true;
    m_linked = linked;

    const std::vector<int> before = m_order;
    const int second = partnerOf(hit);
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(), [&](int k) { return k == hit || k == second; }),
                  m_order.end());
    if (second >= 0)
        m_order.insert(m_order.begin(), second);
    m_order.insert(m_order.begin(), hit);
    if (m_order != before)
        update();
}

void RangeGradientSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    if (!(event->buttons() & Qt::LeftButton)) {
        finishDrag(event);
        return;
    }
    const float v = float(trackOfMouse(event->localPos().x()) + m_grabOffset) / float(span());
    setDragged(m_dragged, v, event->modifiers() & Qt::ControlModifier);
}

void RangeGradientSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging)
        finishDrag(event);
}

void RangeGradientSlider::finishDrag(const QMouseEvent* event)
{
    m_dragging = false;
    const float v = float(trackOfMouse(event->localPos().x()) + m_grabOffset) / float(span());
    setDragged(m_dragged, v, event->modifiers() & Qt::ControlModifier);
    if (m_restTimer) {
        killTimer(m_restTimer);
        m_restTimer = 0;
    }
    flushPending();
    const bool moved = !near(m_handles[size_t(m_dragged)].position, m_pressPos) ||
                       (m_partner >= 0 && !near(m_handles[size_t(m_partner)].position, m_partnerPressPos));
    if (moved)
        emit valueCommit();
    m_dragged = -1;
}

void RangeGradientSlider::flushPending()
{
    if (m_pending < 0 || m_pending >= count())
        return;
    Handle& handle = m_handles[size_t(m_pending)];
    if (handle.position != handle.reported) {
        handle.reported = handle.position;
        emit valueChanged(m_pending, handle.position);
        emit defferedValueChanged();
    }
}

void RangeGradientSlider::dropImages(int i, int j)
{
    m_handles[size_t(i)].image = QPixmap();
    if (j >= 0)
        m_handles[size_t(j)].image = QPixmap();
}

void RangeGradientSlider::setDragged(int i, float v, bool split)
{
    if (i < 0 || i >= count())
        return;
    v = qBound(0.0f, v, 1.0f);
    if (near(v, m_handles[size_t(i)].position))
        return;
    const int n = count();
    const auto posOr = [&](int k, float fallback) { return k >= 0 && k < n ? m_handles[size_t(k)].position : fallback; };
    float lo, hi;
    if (!m_pairMode) {
        lo = posOr(i - 1, 0.0f);
        hi = posOr(i + 1, 1.0f);
    } else if (i % 2 == 0) {
        lo = posOr(i - 1, 0.0f);
        hi = posOr(i + 2, 1.0f);
    } else {
        lo = posOr(i - 2, 0.0f);
        hi = posOr(i + 1, 1.0f);
    }
    v = qBound(lo, v, hi);
    if (near(v, m_handles[size_t(i)].position))
        return;

    int moving = i;
    const int partner = m_partner;
    if (partner < 0) {
        m_linked = false;
    } else {
        const float q = m_handles[size_t(partner)].position;
        const bool wasJoined = near(m_handles[size_t(i)].position, q);
        if (near(v, q)) {
            if (!wasJoined)
                dropImages(i, partner); // drawn as one handle again
        } else if (i % 2 == 0 ? v >= q : v <= q) {
            if (wasJoined && m_linked && split) {
                // Split towards the partner's side: the partner half goes on.
                std::swap(m_dragged, m_partner);
                std::swap(m_pressPos, m_partnerPressPos);
                moving = partner;
            } else {
                m_handles[size_t(partner)].position = v;
            }
        } else if (wasJoined && !split) {
            m_handles[size_t(partner)].position = v;
        }
        if (wasJoined)
            dropImages(i, partner);
        m_linked = false;
    }

    m_handles[size_t(moving)].position = v;
    update();
    if (signalsBlocked()) {
        m_handles[size_t(moving)].reported = v;
    } else if (m_dragging) {
        m_pending = moving;
        m_restTicks = 0;
        if (!m_restTimer)
            m_restTimer = startTimer(RestTickMs, Qt::CoarseTimer);
    } else {
        emit valueChanged(moving, v);
    }
}

void RangeGradientSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_restTimer || !m_restTimer)
        return;
    if (m_restTicks++ < RestTicks - 1)
        return;
    m_restTicks = 0;
    flushPending();
}

void RangeGradientSlider::buildImage(int i)
{
    const int h = halfHandle(), hh = handleHeight();
    Handle& handle = m_handles[size_t(i)];
    QImage image(2 * h + 1, hh, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(handle.outline);
    painter.setBrush(handle.fill);
    const QPolygon full({QPoint(h, 0), QPoint(0, h), QPoint(0, hh - 1), QPoint(h, hh - 1), QPoint(2 * h, hh - 1),
                         QPoint(2 * h, h)});
    const QPolygon left({QPoint(h, 0), QPoint(0, h), QPoint(0, hh - 1), QPoint(h, hh - 1)});
    const QPolygon right({QPoint(h, 0), QPoint(h, hh - 1), QPoint(2 * h, hh - 1), QPoint(2 * h, h)});
    const int j = partnerOf(i);
    if (j < 0) {
        painter.drawPolygon(full, Qt::OddEvenFill);
    } else if (i % 2 == 0) {
        if (joined(i, j)) {
            painter.drawPolygon(full, Qt::OddEvenFill);
            painter.drawLine(h, hh - 1 - roundHalfAway(3 * scaleFactor()), h, hh - 1);
        } else {
            painter.drawPolygon(left, Qt::OddEvenFill);
        }
    } else {
        painter.drawPolygon(right, Qt::OddEvenFill);
    }
    painter.end();
    handle.image = QPixmap::fromImage(image);
}

void RangeGradientSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width(), H = height();
    const int h = halfHandle(), hh = handleHeight();
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    if (!usable())
        return;
    QPen frame(palette().color(QPalette::Midlight), 1);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(h - 1, 0), QPoint(W - 1 - h, H - 1 - h)));
    if (m_gradientWidth != W - 2 * h) {
        m_gradientWidth = W - 2 * h;
        m_gradient = QLinearGradient(0, 0, m_gradientWidth, 0);
        m_gradient.setColorAt(0, Qt::black);
        m_gradient.setColorAt(1, Qt::white);
    }
    painter.fillRect(QRect(QPoint(h, 1), QPoint(W - 1 - h, H - 1 - h)), m_gradient);

    const QSize imageSize(2 * h + 1, hh);
    for (int i = 0; i < count(); ++i) {
        Handle& handle = m_handles[size_t(i)];
        if (handle.image.size() == imageSize)
            continue;
        const bool shareable = !m_pairMode && i > 0 && m_handles[size_t(i - 1)].fill == handle.fill &&
                               m_handles[size_t(i - 1)].outline == handle.outline &&
                               m_handles[size_t(i - 1)].image.size() == imageSize;
        if (shareable)
            handle.image = m_handles[size_t(i - 1)].image;
        else
            buildImage(i);
    }
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const int i = *it;
        if (m_pairMode && i % 2 == 1 && joined(i, partnerOf(i)))
            continue; // the even half's full handle stands for both
        painter.drawPixmap(columnOf(m_handles[size_t(i)].position) - h, H - hh, m_handles[size_t(i)].image);
    }
}

} // namespace GUI
} // namespace Zelto
