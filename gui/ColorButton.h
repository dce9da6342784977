#pragma once

// The colour swatch button of the effect panels and the colour dialog that
// the button and the colour chips open by default.

#include "datastorage/ColorExchange.h"

#include <QColorDialog>
#include <QPen>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

namespace Zelto {
namespace GUI {

class colorButton : public QToolButton
{
    Q_OBJECT
public:
    enum DialogMode { OpenOnClick = 0, OpenOnDoubleClick = 1, NeverOpen = 2 };
    using DialogFunction = void (*)(const DataStorage::ColorExchange& color, QWidget* parent, const QString& title);
    // The process-wide colour dialog; null restores the default one.
    static void setDialogFunction(DialogFunction function);
    static void defaultDialog(const DataStorage::ColorExchange& color, QWidget* parent, const QString& title);

    explicit colorButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    QColor displayColor() const { return m_display; }
    void setQColor(const QColor& color);
    void setAlphaEnabled(bool on) { m_alphaEnabled = on; }
    int dialogMode() const { return m_dialogMode; }
    void setDialogMode(int mode);
    QTimer& animationTimer() { return m_animation; }
    int animationPhase() const { return m_phase; }
    const QPixmap& checkerboard() const { return m_checker; }

public slots:
    void showDialog();
    void setColor(int rgba);
    void updateAnimate();

signals:
    void valueChanged(int rgba);
    void mouseDblClickEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onColorSelected(const Zelto::DataStorage::ColorExchange& color);

private:
    QColor m_color;
    QColor m_display;
    bool m_alphaEnabled = false;
    int m_dialogMode = OpenOnClick;
    QPixmap m_checker;
    int m_phase = 0;
    QTimer m_animation;
    QPen m_dashPen;
    QMetaObject::Connection m_clickOpens;
};

// Delivers its result to the parent's slot onColorSelected(ColorExchange).
class DefaultColorDialog : public QColorDialog
{
    Q_OBJECT
public:
    DefaultColorDialog(const QColor& initial, QWidget* parent, const QString& title);
    void done(int result) override;

signals:
    void colorSelected(const Zelto::DataStorage::ColorExchange& color);
};

} // namespace GUI
} // namespace Zelto
