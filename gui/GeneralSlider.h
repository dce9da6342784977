#pragma once

// The program's slider: its value is a pixel position along its own track,
// it orients itself by its shape, paints its groove with a colour gradient
// and reports a settled value through finalizedValue.

#include <QBrush>
#include <QColor>
#include <QSlider>

#include <vector>

namespace Zelto {
namespace GUI {

class GeneralSlider : public QSlider
{
    Q_OBJECT
public:
    explicit GeneralSlider(QWidget* parent = nullptr);

    // The track length the parameter rows map their values onto.
    int trackLength() const;
    int halfHandle() const { return m_halfHandle; }
    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }
    const QBrush& grooveBrush() const { return m_grooveBrush; }
    const std::vector<QColor>& colors() const { return m_colors; }

    void setColors(const QColor* colors, int count);
    void setColorList(const std::vector<QColor>& colors);
    virtual void updateGradient();

signals:
    void finalizedValue(int value);

protected:
    int length() const;
    int valueAtPosition(const QPointF& pos) const;
    virtual void takeHalfHandle();

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    int m_halfHandle = 0;

private slots:
    void OnValueChanged(int value);
    void OnReleasedValue();

private:
    bool m_pressed = false;
    bool m_hovered = false;
    std::vector<QColor> m_colors;
    QBrush m_grooveBrush{Qt::transparent};
};

// The same slider with a smaller handle, drawn by the skin as a colour slider.
class ColorSliderNew : public GeneralSlider
{
public:
    explicit ColorSliderNew(QWidget* parent = nullptr);

protected:
    void takeHalfHandle() override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace GUI
} // namespace Zelto
