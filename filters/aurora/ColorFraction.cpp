#include "filters/aurora/ColorFraction.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Zelto::Document::Filters {

namespace {

int roundAway(double v) { return int(v < 0 ? v - 0.5 : v + 0.5); }

const char* const kHandleRows[10] = {
    "....o....", "...owo...", "..owwwo..", ".owwwwwo.", "owwwwwwwo",
    "owwwwwwwo", "owwwwwwwo", "owwwwwwwo", "owwwwwwwo", "ooooooooo",
};

} // namespace

const QImage& ColorFraction::handleImage()
{
    static const QImage image = [] {
        QImage img(9, 10, QImage::Format_ARGB32);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 9; ++x) {
                const char c = kHandleRows[y][x];
                img.setPixel(x, y, c == 'o' ? qRgba(0, 0, 0, 255) : c == 'w' ? qRgba(255, 255, 255, 255) : 0u);
            }
        return img;
    }();
    return image;
}

ColorFraction::ColorFraction(QWidget* parent) : QFrame(parent, Qt::WindowFlags())
{
    m_boundaries = {0.5};
    m_colors = {QColor(Qt::black), QColor(Qt::white)};
}

void ColorFraction::setColor(int index, const QColor& colour)
{
    if (index < 0 || index >= m_colors.size() || m_colors[index] == colour)
        return;
    m_colors[index] = colour;
    update();
    emit changed();
}

void ColorFraction::setFraction(int index, double value)
{
    if (index < 1 || index > m_boundaries.size() || !(value >= 0.0 && value <= 1.0) ||
        m_boundaries[index - 1] == value)
        return;
    m_boundaries[index - 1] = value;
    update();
    emit changed();
}

double ColorFraction::fraction(int index) const
{
    return index >= 1 && index <= m_boundaries.size() ? m_boundaries[index - 1] : 0.0;
}

void ColorFraction::insert(int index, const QColor& colour)
{
    if (index <= 0)
        return;
    const int n = m_boundaries.size();
    const int k = std::min(index - 1, n);
    const double left = k == 0 ? 0.0 : m_boundaries[k - 1];
    const double right = k == n ? 1.0 : m_boundaries[k];
    m_boundaries.insert(k, (left + right) / 2);
    m_colors.insert(k + 1, colour);
    update();
    emit changed();
}

void ColorFraction::paintEvent(QPaintEvent*)
{
    const QImage& handle = handleImage();
    m_handleWidth = handle.width();
    m_handleHeight = handle.height();
    const int q = m_handleHeight / 2 - 1;
    const int w = width(), h = height();
    QPainter painter(this);
    if (autoFillBackground())
        painter.fillRect(rect(), palette().window());
    const auto outline = [&](int inset, const QColor& colour) {
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        const QRect r(QPoint(inset, inset), QPoint(w - 2 - inset, h - inset - q));
        painter.drawRects(&r, 1);
    };
    outline(1, Qt::darkBlue);
    outline(2, Qt::white);
    outline(3, Qt::darkBlue);

    const int W = w - 8;
    for (int i = 0; i < m_colors.size(); ++i) {
        const double a = i == 0 ? 0.0 : m_boundaries[i - 1];
        const double b = i < m_boundaries.size() ? m_boundaries[i] : 1.0;
        const int ax = roundAway(a * W), bx = roundAway(b * W);
        if (ax < bx)
            painter.fillRect(QRect(QPoint(4 + ax, 4), QPoint(3 + bx, h - 3 - q)), m_colors[i]);
    }
    const int V = track();
    for (double boundary : m_boundaries)
        painter.drawImage(QPoint(roundAway(boundary * V) + kMargin - m_handleWidth / 2, (h - 1) - m_handleHeight),
                          handle);
}

void ColorFraction::mousePressEvent(QMouseEvent* event)
{
    if (m_pressed)
        return;
    m_pressed = true;
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    const int x = roundAway(event->localPos().x()) - kMargin;
    const int V = track();
    double bestRoom = 0.0;
    for (int j = 0; j < m_boundaries.size(); ++j) {
        const int p = roundAway(m_boundaries[j] * V);
        const int left = p - m_handleWidth / 2;
        if (x < left || x >= left + m_handleWidth)
            continue;
        const double previous = j == 0 ? 0.0 : m_boundaries[j - 1];
        const double next = j + 1 < m_boundaries.size() ? m_boundaries[j + 1] : 1.0;
        const double room = std::max(next - m_boundaries[j], m_boundaries[j] - previous);
        if (room > bestRoom) {
            bestRoom = room;
            m_selected = j;
        }
    }
}

void ColorFraction::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || m_selected < 0)
        return;
    const int V = track();
    const int x = std::min(std::max(roundAway(event->localPos().x()) - kMargin, 0), std::max(V, 0));
    const double t = V > 0 ? double(x) / V : 0.0;
    const double previous = m_selected == 0 ? 0.0 : m_boundaries[m_selected - 1];
    const double next = m_selected + 1 < m_boundaries.size() ? m_boundaries[m_selected + 1] : 1.0;
    setFraction(m_selected + 1, std::min(std::max(t, previous), next));
}

void ColorFraction::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    if (m_selected < 0)
        return;
    m_selected = -1;
    emit changed();
    emit editingFinished();
}

} // namespace Zelto::Document::Filters
