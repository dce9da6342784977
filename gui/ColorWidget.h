#pragma once

// The colour chip: shows one colour, opens the colour dialog, empties on a
// right click and takes colours dropped from other colour widgets.

#include "GuiStyle.h"
#include "datastorage/ColorExchange.h"

#include <QColor>
#include <QStyleOption>
#include <QWidget>

namespace Zelto {
namespace GUI {

// The frame of the colour chip and the colour palette.
struct ColorFrameStyle {
    QColor color{131, 130, 129, 255};
    int width = 1;
    int radius = 0;
    bool sunken = false;
    bool innerFrame = true;
};

enum ChipClickMode { DialogOnClick = 0, SelectAndDialogOnDoubleClick = 1, SelectOnly = 2 };

// What the skins receive to draw a chip (control element 5): the option
// type and the trailing fields are the ones the skins read.
struct ColorChipOption : QStyleOption {
    ColorChipOption() : QStyleOption(1, SO_ColorChipOption) {}
    QColor color;
    bool enabled = true;
    QColor frameColor;
    int frameWidth = 0;
    int radius = 0;
    bool paletteLook = false; // the sunken frame of the palette's chips
    bool innerRing = false;
};

class IColorExchanger
{
public:
    virtual ~IColorExchanger() = default;
    virtual bool getColor(int, int, DataStorage::ColorExchange& out) const = 0;
};

class ColorWidget : public QWidget, public IColorExchanger
{
    Q_OBJECT
public:
    using DialogFunction = void (*)(const DataStorage::ColorExchange& color, QWidget* parent, const QString& title);
    // The process-wide colour dialog of the chips; null restores the default.
    static void setDialogFunction(DialogFunction function);

    explicit ColorWidget(QWidget* parent = nullptr);

    bool getColor(int, int, DataStorage::ColorExchange& out) const override;
    const DataStorage::ColorExchange& color() const { return m_color; }
    QColor shown() const { return m_shown; }
    bool isEmpty() const { return m_shown.alpha() == 0; }
    void clearColor();
    void setFrameStyle(const ColorFrameStyle& frame);
    const ColorFrameStyle& frameStyle() const { return m_frame; }

    int id = -1;
    int clickMode = SelectAndDialogOnDoubleClick;
    bool clearable = true;

public slots:
    void setColor(const Zelto::DataStorage::ColorExchange& color);

signals:
    void colorSelected(const Zelto::DataStorage::ColorExchange& color);
    void colorChanged(const Zelto::DataStorage::ColorExchange& color);
    void colorDropped();
    void colorHoverEnter(const Zelto::DataStorage::ColorExchange& color);
    void colorHoverLeave();
    void changed(int id);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void callColorDlg();
    void onColorSelected(const Zelto::DataStorage::ColorExchange& color);

private:
    void take(const DataStorage::ColorExchange& color);
    void reportChanged();

    QColor m_shown{0, 0, 0, 0};
    DataStorage::ColorExchange m_color;
    ColorFrameStyle m_frame;
};

} // namespace GUI
} // namespace Zelto
