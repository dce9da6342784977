#pragma once
// The colour button of the lightning panel when the widget layer hands in
// none: a swatch that opens the standard colour dialog and reports the
// colour as 0xAARRGGBB.

#include <QToolButton>

namespace Zelto {
namespace Document {
namespace Filters {

class LightningColorButton : public QToolButton
{
    Q_OBJECT
public:
    LightningColorButton(QWidget* parent, bool alphaEnabled);
    int color() const { return m_rgba; }

public slots:
    void setColor(int rgba);

signals:
    void valueChanged(int rgba);

private:
    void pick();
    void paintSwatch();

    int m_rgba = 0;
    bool m_alpha = false;
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
