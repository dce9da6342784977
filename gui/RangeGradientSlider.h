#pragma once

// A black-to-white strip with small handles under it, each at a position
// in 0..1. In pair mode handles 0/1 and 2/3 form split-able handles (a left
// and a right half). Handles keep their neighbours in order while dragged
// and report after resting for 8 ticks of 32 ms, and at the release.

#include <QColor>
#include <QLinearGradient>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace Zelto {
namespace GUI {

class RangeGradientSlider : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RestTickMs = 32;
    static constexpr int RestTicks = 8;

    explicit RangeGradientSlider(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(200, 16); }

    void setValues(const std::vector<float>& values);
    float value(int i) const { return m_handles.at(size_t(i)).position; }
    int count() const { return int(m_handles.size()); }
    void setHandleColors(int i, const QColor& fill, const QColor& outline);
    void setPairMode(bool on);
    bool pairMode() const { return m_pairMode; }

    // Geometry at the current UI scale: half handle width, handle height,
    // and the widget column of position p.
    int halfHandle() const;
    int handleHeight() const;
    int columnOf(float p) const;
    int restTimerId() const { return m_restTimer; }
    int dragged() const { return m_dragged; }
    const std::vector<int>& stackingOrder() const { return m_order; }

signals:
    void valueChanged(int slider, float pos);
    void defferedValueChanged();
    void valueCommit();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Handle {
        float position = 0.0f;
        float reported = 0.0f;
        QColor fill = Qt::white;
        QColor outline = Qt::black;
        QPixmap image;
    };

    bool usable() const;
    int span() const;
    int trackOf(float p) const;
    int trackOfMouse(double x) const;
    int partnerOf(int i) const;
    bool joined(int i, int j) const;
    // Whether a press at track coordinate c lands on handle i.
    bool covers(int i, int c, bool command) const;
    void setDragged(int i, float v, bool split);
    void flushPending();
    void finishDrag(const QMouseEvent* event);
    void dropImages(int i, int j);
    void buildImage(int i);

    std::vector<Handle> m_handles;
    std::vector<int> m_order;
    bool m_pairMode = false;
    int m_dragged = -1;
    int m_partner = -1;
    float m_pressPos = 0.0f;
    float m_partnerPressPos = 0.0f;
    int m_grabOffset = 0;
    bool m_dragging = false;
    bool m_linked = false;
    int m_restTimer = 0;
    int m_restTicks = 0;
    int m_pending = -1;
    QLinearGradient m_gradient;
    int m_gradientWidth = -1;
};

} // namespace GUI
} // namespace Zelto
