#include "style/OldStyle.h"

#include "style/DrawingTools.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionSlider>

namespace Zelto {
namespace Style {

namespace {

const char* const kHandle = "skin/slider_brush.png";
const char* const kGrooveLeft = "skin/slider_blue_brush.png";
const char* const kGrooveRight = "skin/slider_grey_brush.png";
const char* const kCapLeft = "skin/slider_left_brush.png";
const char* const kCapRight = "skin/slider_right_brush.png";

} // namespace

ZeltoOldStyle::ZeltoOldStyle()
{
    setObjectName(QStringLiteral("ZeltoOldStyle"));
    setProperty("ResourcePath", QStringLiteral(":/OldStyle/"));
    ensureStyleResources();
}

QString ZeltoOldStyle::resourcePath() const { return property("ResourcePath").toString(); }

bool ZeltoOldStyle::loadPixmap(const char* name, QPixmap& pixmap) const
{
    const QString key = QString::fromUtf8(name);
    if (QPixmapCache::find(key, &pixmap))
        return true;
    if (!pixmap.load(resourcePath() + key) && !pixmap.load(property("ResourcePath").toString() + key))
        return false;
    QPixmapCache::insert(key, pixmap);
    return true;
}

QPixmap ZeltoOldStyle::uncached(const char* name) const { return QPixmap(resourcePath() + QString::fromUtf8(name)); }

void ZeltoOldStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const
{
    if (control != CC_Slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return;
    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    const bool horizontal = slider->orientation == Qt::Horizontal;
    QPixmap pm;
    if ((slider->subControls & SC_SliderGroove) && groove.isValid() && horizontal) {
        if (loadPixmap(kGrooveLeft, pm))
            painter->drawPixmap(QRect(groove.left(), groove.top(), handle.left() - groove.left(), groove.height()), pm);
        if (loadPixmap(kGrooveRight, pm))
            painter->drawPixmap(QRect(handle.left(), handle.top(), groove.width() - handle.left(), groove.height()),
                                pm);
        if (loadPixmap(kCapLeft, pm))
            painter->drawPixmap(groove.topLeft(), pm);
        if (loadPixmap(kCapRight, pm))
            painter->drawPixmap(QPoint(groove.right() - 1, groove.top()), pm);
    }
    if ((slider->subControls & SC_SliderTickmarks) && slider->tickPosition != QSlider::NoTicks) {
        QStyleOptionSlider ticks(*slider);
        ticks.subControls = SC_SliderTickmarks;
        QProxyStyle::drawComplexControl(control, &ticks, painter, widget);
    }
    if ((slider->subControls & SC_SliderHandle) && handle.isValid() && horizontal && loadPixmap(kHandle, pm))
        painter->drawPixmap(handle.topLeft(), pm);
}

int ZeltoOldStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    int answer = -1;
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    switch (metric) {
    case PM_SliderThickness:
        answer = uncached(kHandle).height();
        break;
    case PM_SliderControlThickness:
        answer = uncached(kGrooveRight).height();
        break;
    case PM_SliderLength:
        answer = uncached(kHandle).width();
        break;
    case PM_SliderTickmarkOffset:
        answer = slider ? QProxyStyle::pixelMetric(metric, option, widget) : 0;
        break;
    case PM_SliderSpaceAvailable:
        if (!slider)
            return 0;
        answer = slider->orientation == Qt::Horizontal ? slider->rect.right() + 1 - slider->rect.left()
                                                       : slider->rect.bottom() + 1 - slider->rect.top();
        answer -= uncached(kHandle).width();
        break;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    return answer == -1 ? QProxyStyle::pixelMetric(metric, option, widget) : answer;
}

QSize ZeltoOldStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const
{
    if (type != CT_Slider)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
        return sliderContentsSize(this, slider, size, widget);
    return size;
}

int ZeltoOldStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    if (hint == SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace Style
} // namespace Zelto
