#pragma once

// The small building blocks of the parameter rows and panels: a slider with
// an optional double range, a slider that announces the end of an
// interaction, a combo box that announces its popup closing, a styled tab
// button and a tool-button style that draws bare icons.

#include <QCommonStyle>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace Zelto {
namespace GUI {

// A slider whose integer positions can stand for a double range
// [dmin, dmax]; the range is set when dmin differs from dmax.
class SkinnedSlider : public QSlider
{
    Q_OBJECT
public:
    explicit SkinnedSlider(QWidget* parent = nullptr);

    double dmin = 0.0;
    double dmax = 0.0;

    bool hasDoubleRange() const { return dmin != dmax; }
    double doubleValue() const;
    int toSliderValue(double d) const;
    double toDoubleValue(int v) const;

public slots:
    void setValue(int v);
    void setDoubleValue(double d);

signals:
    void valueDoubleChanged(double value);

protected:
    void sliderChange(SliderChange change) override;
};

// Reports the end of an interaction: the release of the left button and
// half a second after the last wheel step.
class ZeltoSlider : public SkinnedSlider
{
    Q_OBJECT
public:
    explicit ZeltoSlider(QWidget* parent = nullptr);

    static constexpr int WheelRestMs = 500;
    const QTimer& wheelTimer() const { return m_wheelTimer; }

signals:
    void calculateNowSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QTimer m_wheelTimer;
    bool m_pressed = false;
};

class ZeltoComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ZeltoComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
    void hidePopup() override;
    void setEditable(bool editable);

signals:
    void popupHided();
};

// A flat, checkable, auto-exclusive push button drawn by the skin as a tab.
class ZeltoStyledPushBTab : public QPushButton
{
    Q_OBJECT
public:
    explicit ZeltoStyledPushBTab(QWidget* parent = nullptr);

    bool marked() const { return m_marked; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_marked = false;
};

// Tool buttons as bare icons; every other complex control is the
// application style's.
class ZeltoToolButtonStyle : public QCommonStyle
{
    Q_OBJECT
public:
    ZeltoToolButtonStyle() = default;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

} // namespace GUI
} // namespace Zelto
