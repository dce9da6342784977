#include "filters/tools/ToolCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace Zelto::Document::Filters {

QImage rotateImage()
{
    QImage pixmap(QStringLiteral(":/cursors/Resources/tr_rotate.png"));
    if (!pixmap.isNull())
        return pixmap;
    pixmap = QImage(32, 32, QImage::Format_ARGB32_Premultiplied);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arc;
    arc.arcMoveTo(6, 10, 20, 20, 160);
    arc.arcTo(6, 10, 20, 20, 160, -140);
    for (const auto& pen : {QPen(Qt::white, 4), QPen(Qt::black, 2)}) {
        p.setPen(pen);
        p.drawPath(arc);
        p.drawLine(QPointF(6.6, 16.6), QPointF(4, 22));
        p.drawLine(QPointF(6.6, 16.6), QPointF(11, 19));
        p.drawLine(QPointF(25.4, 16.6), QPointF(28, 22));
        p.drawLine(QPointF(25.4, 16.6), QPointF(21, 19));
    }
    return pixmap;
}

QCursor rotatedCursor(const QImage& image, double degrees)
{
    const QPixmap turned =
        QPixmap::fromImage(image.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation));
    return QCursor(turned, turned.width() / 2, turned.height() / 2);
}

} // namespace Zelto::Document::Filters
