#pragma once

// A small round dial on which the user points at an angle in whole degrees,
// and the row that joins a caption, the dial and a wrapping spin box.

#include <QFrame>

class QLabel;
class QSpinBox;

namespace Zelto {
namespace GUI {

class ZeltoAngle : public QFrame
{
    Q_OBJECT
public:
    explicit ZeltoAngle(QWidget* parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    void setMinimum(int minimum) { m_minimum = minimum; }
    bool clockwise() const { return m_clockwise; }
    void setClockwise(bool on) { m_clockwise = on; }
    bool halfCircle() const { return m_halfCircle; }
    void setHalfCircle(bool on) { m_halfCircle = on; }
    int range() const { return m_halfCircle ? 180 : 360; }
    // Wraps an angle into [minimum, minimum + range].
    int wrap(int angle) const;
    QPointF centre() const;
    double radius() const;

    QSize sizeHint() const override;

public slots:
    void setValue(int value);

signals:
    void valueChanged(int value);
    void shiftChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int frameThickness() const;
    int angleAt(const QPointF& pos) const;
    void pointAt(QMouseEvent* event);
    QPointF pointFor(double degrees) const;

    int m_value = 0;
    int m_minimum = -180;
    bool m_clockwise = true;
    bool m_halfCircle = false;
};

class ZeltoAngleParam : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit ZeltoAngleParam(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    int value() const;
    void setClockwise(bool on);
    void setHalfCircle(bool half);
    void setMinimum(int minimum);

    ZeltoAngle* dial() const { return m_dial; }
    QSpinBox* spinBox() const { return m_spin; }
    QLabel* unitsLabel() const { return m_units; }

public slots:
    void setValue(int value);

signals:
    void valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void my_valueChanged(int value);
    void my_shiftChanged(int value);

private:
    void setSpinRange(int minimum);

    QLabel* m_caption;
    QLabel* m_units;
    ZeltoAngle* m_dial;
    QSpinBox* m_spin;
};

} // namespace GUI
} // namespace Zelto
