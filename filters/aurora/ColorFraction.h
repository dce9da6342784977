#pragma once
// A horizontal bar divided into coloured parts whose widths are shares of
// the whole; the user drags the boundaries between the parts by the small
// handles under the bar. It knows nothing of what the shares mean.

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>

namespace Zelto::Document::Filters {

class ColorFraction : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kMargin = 4;

    explicit ColorFraction(QWidget* parent = nullptr);

    // Ignored outside the colours or when the colour is the same.
    void setColor(int index, const QColor& colour);
    // Boundaries count from 1; ignored outside them, outside 0..1 or when
    // unchanged. The neighbours are not compared.
    void setFraction(int index, double value);
    // 0.0 outside the boundaries.
    double fraction(int index) const;
    // Splits part min(index - 1, boundaries) in the middle; the new colour
    // takes the right half. Nothing for index 0 or less.
    void insert(int index, const QColor& colour);

    const QList<double>& boundaries() const { return m_boundaries; }
    const QList<QColor>& colors() const { return m_colors; }
    int selected() const { return m_selected; }
    bool isPressed() const { return m_pressed; }
    // The handle drawn under each boundary (a house shape pointing up).
    static const QImage& handleImage();

signals:
    void changed();
    void editingFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Width of the boundaries' track (one less than the colours' width).
    int track() const { return (width() - 1) - 2 * kMargin; }

    QList<double> m_boundaries;
    QList<QColor> m_colors;
    int m_selected = -1;
    bool m_pressed = false;
    int m_handleWidth = 9;
    int m_handleHeight = 10;
};

} // namespace Zelto::Document::Filters
