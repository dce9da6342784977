#pragma once

// A colour gradient edited in place: a strip over a checker pattern with a
// round handle under each stop. A click below the strip adds a stop, inner
// stops are dragged (off the widget to take them away), and a stop's colour,
// opacity and position are edited in a pop-up form.

#include "datastorage/raster/Gradient.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;

namespace Zelto {
namespace GUI {

class ColorPalette;
class ColorSpaceSliders;
class ColorWidget;
class PopupDialog;
class RecentColors;
class ZeltoSpinBox;

class GradientContextUI : public QWidget
{
    Q_OBJECT
public:
    explicit GradientContextUI(QWidget* parent = nullptr);

    // Shows `params` in the widgets.
    void syncWidgets();

    DataStorage::GradientStop params;
    bool endpoint = false;

    QCheckBox* colorCheck() const { return m_colorCheck; }
    QCheckBox* opacityCheck() const { return m_opacityCheck; }
    ZeltoSpinBox* opacitySpin() const { return m_opacitySpin; }
    ZeltoSpinBox* positionSpin() const { return m_positionSpin; }
    ColorWidget* chip() const { return m_chip; }
    ColorPalette* palette() const { return m_palette; }
    RecentColors* recent() const { return m_recent; }
    ColorSpaceSliders* sliders() const { return m_sliders; }

signals:
    void ParamsChanged();

protected slots:
    void OnParamsChanged();
    void OnColorSelected(const Zelto::DataStorage::ColorExchange& color);
    void OnColorFinished(const Zelto::DataStorage::ColorExchange& color);
    void OnColorChanged(const Zelto::DataStorage::ColorExchange& color);
    void Retranslate();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void enableByFlags();

    QCheckBox* m_colorCheck;
    QCheckBox* m_opacityCheck;
    ColorPalette* m_palette;
    ColorWidget* m_chip;
    RecentColors* m_recent;
    ZeltoSpinBox* m_opacitySpin;
    QLabel* m_positionLabel;
    ZeltoSpinBox* m_positionSpin;
    ColorSpaceSliders* m_sliders;
};

class GradientEdit : public QWidget
{
    Q_OBJECT
public:
    enum HitCode { HitNothing = 0, HitAddBand = 1, HitFirst = 2, HitLast = 3, HitInner = 4 };

    explicit GradientEdit(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(200, 30); }
    ~GradientEdit() override;

    void setGradient(const DataStorage::Gradient& gradient);

    DataStorage::Gradient gradient;

    int selected() const { return m_selected; }
    GradientContextUI* form() const { return m_form; }
    PopupDialog* popup() const { return m_popup; }
    // Handle radius and the centre of stop i as the hit test finds it.
    int radius() const;
    QPoint hitCentre(int i) const;

signals:
    void dataChanged();
    void EyedropperEnabled(bool enabled, int stop);

protected slots:
    void OnContextChanged();
    void StopPopupForm(int);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    int hitTest(const QPoint& p);
    float positionAt(int x) const;
    void openForm(int stop);
    void setCursorForCode();
    bool popupVisible() const;

    DataStorage::GradientStop m_heldStop;
    int m_hitCode = HitNothing;
    bool m_dragging = false;
    int m_selected = -1;
    int m_selectedX = 0;
    int m_dragOffset = 0;
    QPointer<GradientContextUI> m_form;
    PopupDialog* m_popup = nullptr;
};

} // namespace GUI
} // namespace Zelto
