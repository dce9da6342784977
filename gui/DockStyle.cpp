#include "DockStyle.h"

#include <QWidget>

namespace Zelto {
namespace GUI {

QMargins styleMargins(const QWidget* widget, QStyle::PixelMetric first, const QStyleOption* option)
{
    QStyle* style = widget->style();
    auto metric = [&](int k) { return style->pixelMetric(QStyle::PixelMetric(first + k), option, widget); };
    return QMargins(metric(0), metric(1), metric(2), metric(3));
}

} // namespace GUI
} // namespace Zelto
