#pragma once

// One colour edited through a slider-and-spin-box row per channel of a
// chosen colour model (grey, RGB, CMYK or Lab); the model comes from the
// setting "colorSpaceForPopup".

#include "datastorage/ColorExchange.h"

#include <QWidget>

#include <array>
#include <vector>

class QSpacerItem;
class QVBoxLayout;

namespace Zelto {
namespace GUI {

class SliderAndSpinBox;

class ColorSpaceSliders : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSpaceSliders(QWidget* parent = nullptr);

    // Lays the rows out for a model (0 single channel, 1 grey, 2 RGB, 3 CMYK, 4 Lab).
    void setColorSpace(int model);
    int colorModel() const { return m_model; }
    int rowsShown() const { return m_rowsShown; }
    int spacerCount() const { return int(m_spacers.size()); }
    const DataStorage::ColorExchange& color() const { return m_color; }
    // The rows A to D; rows not in use are hidden.
    SliderAndSpinBox* row(int i) const { return m_rows[size_t(i)]; }

signals:
    void colorChanged(const Zelto::DataStorage::ColorExchange& color);

public slots:
    void setColor(const Zelto::DataStorage::ColorExchange& color);
    // Shows a colour in the rows without storing or reporting it.
    void onColorChanged(const Zelto::DataStorage::ColorExchange& color);
    // Takes the colour from the rows.
    void onSliderAndSpinBoxChanged(int);
    void SetSlidersAccordingColorSpace();

private slots:
    void Retranslate();

private:
    // The rows in use for the current model, top to bottom.
    std::vector<SliderAndSpinBox*> rowsInUse() const;
    DataStorage::ColorExchange inModel(const DataStorage::ColorExchange& color) const;
    void showValues(const DataStorage::ColorExchange& color, bool blockEach);

    int m_rowsShown = 0;
    std::array<SliderAndSpinBox*, 4> m_rows{};
    std::vector<QSpacerItem*> m_spacers;
    QVBoxLayout* m_layout;
    DataStorage::ColorExchange m_color;
    int m_model = 0;
    DataStorage::ColorExchange m_lastEmitted;
};

} // namespace GUI
} // namespace Zelto
