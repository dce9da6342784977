#pragma once

// The old look: the platform's own style with horizontal sliders drawn from
// small pictures used as brushes. It has no palette files and no UI scale.

#include <QProxyStyle>

namespace Zelto {
namespace Style {

class ZeltoOldStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ZeltoOldStyle();

    // A picture of ":/OldStyle/", cached under its bare name.
    virtual bool loadPixmap(const char* name, QPixmap& pixmap) const;
    virtual QString resourcePath() const;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    QPixmap uncached(const char* name) const;
};

} // namespace Style
} // namespace Zelto
