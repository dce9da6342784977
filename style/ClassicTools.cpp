#include "style/ClassicTools.h"

#include "style/DrawingTools.h"
#include "style/ModernSupport.h"
#include "style/StyleBase.h"
#include "style/StyleImages.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace Zelto {
namespace Style {

namespace {

// A palette picture whose entries 1 to 3 are the dark, middle and light
// dots; the stored colours are placeholders.
QImage handlePicture(const char* name)
{
    QImage image(resolveStyleName(QString::fromLatin1(name)));
    if (image.isNull())
        image = QImage(QStringLiteral(":/Styles/ZeltoStyle/") + QLatin1String(name));
    return image;
}

void recolourHandle(QImage& image, QColor corner, const QColor& light)
{
    if (image.colorCount() < 4)
        return;
    corner.setAlpha(170);
    image.setColor(1, corner.rgba());
    image.setColor(2, mergedColors(corner, light, 50).rgba());
    image.setColor(3, light.rgba());
}

} // namespace

void drawToolbarHandle(QPainter* painter, const QStyleOption* option, const QRect& rect, Qt::Orientation orientation,
                       const QWidget* widget)
{
    const QPalette& pal = option->palette;
    const QColor border = pal.color(QPalette::Window).darker(178);
    const QColor back = widget ? pal.color(widget->backgroundRole()) : pal.color(QPalette::Window);
    QImage image = handlePicture("skin/toolbar-handle-simple.png");
    if (image.isNull())
        return;
    recolourHandle(image, mergedColors(back, border, 50), pal.color(QPalette::Light));
    if (orientation == Qt::Horizontal) {
        const int step = image.height() + 2;
        const int n = rect.height() / step;
        for (int i = 0; i < n; ++i)
            painter->drawImage(rect.left(), rect.top() + i * step, image);
    } else {
        const int step = image.width() + 2;
        const int n = rect.width() / step;
        for (int i = 0; i < n; ++i)
            painter->drawImage(rect.left() + i * step, rect.top(), image);
    }
}

void tabLayout(const QStyle* style, const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
               QRect* iconRect)
{
    QRect r = option->rect;
    const bool vertical = verticalTab(option->shape);
    if (vertical)
        r = QRect(0, 0, r.height(), r.width());
    const bool triangular = option->shape == QTabBar::TriangularNorth || option->shape == QTabBar::TriangularSouth ||
                            option->shape == QTabBar::TriangularWest || option->shape == QTabBar::TriangularEast;
    int vShift = style->pixelMetric(QStyle::PM_TabBarTabShiftVertical, option, widget);
    const int hShift = style->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, option, widget);
    const int hPad = triangular ? 2 : style->pixelMetric(QStyle::PM_TabBarTabHSpace, option, widget) / 2;
    const int vPad = style->pixelMetric(QStyle::PM_TabBarTabVSpace, option, widget) / 2;
    if (option->shape == QTabBar::RoundedSouth || option->shape == QTabBar::TriangularSouth)
        vShift = -vShift;
    r.setTop(r.top() + vShift - vPad);
    r.setBottom(r.bottom() + vPad);
    if (!triangular && (option->state & QStyle::State_Selected)) {
        r.setTop(r.top() - vShift);
        r.setRight(r.right() - hShift);
    }
    const int pad = int(4 * scaleFactor());
    const auto sideExtent = [&](const QSize& button) {
        if (button.width() > 0 && button.height() > 0)
            return (vertical ? button.height() : button.width()) + 2 * pad;
        return pad;
    };
    int left = sideExtent(option->leftButtonSize);
    const int right = sideExtent(option->rightButtonSize);
    if (!option->icon.isNull()) {
        QSize size = option->iconSize;
        if (!size.isValid()) {
            const int small = style->pixelMetric(QStyle::PM_SmallIconSize, option, widget);
            size = QSize(small, small);
        }
        const QSize actual =
            option->icon.actualSize(size, (option->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                                    (option->state & QStyle::State_Selected) ? QIcon::On : QIcon::Off);
        QRect icon(r.left() + left, (r.top() + r.bottom()) / 2 - actual.height() / 2 + 1, actual.width(),
                   actual.height());
        if (!vertical)
            icon = QStyle::visualRect(option->direction, option->rect, icon);
        if (iconRect)
            *iconRect = icon;
        left += actual.width() + pad;
    }
    QRect text = edges(r.left() + qMax(left, hPad), r.top(), r.right() - qMax(right, hPad), r.bottom());
    if (!vertical)
        text = QStyle::visualRect(option->direction, option->rect, text);
    if (textRect)
        *textRect = text;
}

void drawGripButton(QPainter* painter, const QPalette& palette, const QRect& rect, bool enabled, bool hovered,
                    bool pressed)
{
    PainterStateSaver saver(painter, false);
    const QColor border = customColor(SliderFrame, palette.color(QPalette::Active, QPalette::Mid));
    QColor fill = palette.color(QPalette::Button).lighter(enabled ? 120 : 105);
    if (enabled && hovered)
        fill = fill.lighter(pressed ? 120 : 110);
    painter->setPen(border);
    painter->setBrush(fill);
    painter->drawRect(edges(rect.left(), rect.top(), rect.right() - 1, rect.bottom() - 1));
    const double s = scaleFactor();
    painter->setPen(palette.color(QPalette::Active, QPalette::Midlight));
    drawGripLines(painter, edges(rect.left(), rect.top(), rect.right() - 1, rect.bottom() - 1), true, int(2 * s),
                  int(0.5 * s));
}

void drawGripLines(QPainter* painter, const QRect& r, bool horizontal, int spacing, int inset)
{
    if (horizontal) {
        const int c = (r.left() + r.right()) / 2;
        for (int x : {c + 1, c + 1 + spacing, c + 1 - spacing})
            painter->drawLine(x, r.top() + inset + 1, x, r.bottom() - inset);
    } else {
        const int c = (r.top() + r.bottom()) / 2;
        for (int y : {c + 1, c + 1 + spacing, c + 1 - spacing})
            painter->drawLine(r.left() + inset + 1, y, r.right() - inset, y);
    }
}

} // namespace Style
} // namespace Zelto
