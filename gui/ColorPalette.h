#pragma once

// The colour field picked with an eyedropper: every hue from left to right
// at full saturation, white at the top through the pure hues to black.

#include "ColorWidget.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

namespace Zelto {
namespace GUI {

class ColorPalette : public QWidget
{
    Q_OBJECT
public:
    explicit ColorPalette(QWidget* parent = nullptr);

    const DataStorage::ColorExchange& current() const { return m_current; }
    // The colour at a point of the widget; false outside the field.
    bool colorAt(const QPoint& widgetPoint, DataStorage::ColorExchange& out) const;
    const QImage& image() const { return m_image; }
    const QImage& greyImage() const { return m_grey; }

signals:
    void colorSelected(const Zelto::DataStorage::ColorExchange& color);
    void colorFinished(const Zelto::DataStorage::ColorExchange& color);
    void colorHoverEnter(const Zelto::DataStorage::ColorExchange& color);
    void colorHoverLeave();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static constexpr int Margin = 2;
    QSize fieldSize() const { return size() - QSize(2 * Margin, 2 * Margin); }
    void takeCellSize();
    void buildImages();

    QCursor m_cursor;
    QImage m_image;
    QImage m_grey;
    QRect m_cachedRect;
    ColorFrameStyle m_frame;
    int m_cellSize = 11;
    DataStorage::ColorExchange m_current;
};

} // namespace GUI
} // namespace Zelto
