// Modern skins: the program's own complex controls (news button, dock
// lines and frames, header box, colour pairs, colour and range sliders).

#include "style/ModernStyle.h"

#include "style/ModernSupport.h"
#include "style/StyleOptions.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>

namespace Zelto {
namespace Style {

namespace {

void drawNewsIcon(const IconButtonStyleOption* o, QPainter* painter)
{
    if (o->icon.isNull())
        return;
    const QIcon::Mode mode = !(o->state & QStyle::State_Enabled)    ? QIcon::Disabled
                             : o->pressed                           ? QIcon::Selected
                             : (o->state & QStyle::State_MouseOver) ? QIcon::Active
                                                                    : QIcon::Normal;
    o->icon.paint(painter, o->rect, Qt::AlignCenter, mode, o->on ? QIcon::On : QIcon::Off);
}

void drawMainDockLines(const MainDockStyleOption* o, QPainter* painter)
{
    painter->setPen(o->palette.color(QPalette::Active, QPalette::Midlight));
    const QList<QLayoutItem*>* lists[] = {&o->horizontalDocks1, &o->horizontalDocks2, &o->verticalDocks1,
                                          &o->verticalDocks2};
    for (int i = 0; i < o->horizontalDocks1.size(); ++i) {
        for (int list = 0; list < 4; ++list) {
            if (i >= lists[list]->size())
                continue;
            auto* item = dynamic_cast<MainWindowItem*>(lists[list]->at(i));
            if (!item || item->isEmpty())
                continue;
            const QRect r = item->rect();
            const QMargins m = item->widget() ? item->widget()->contentsMargins() : QMargins();
            if (list == 0) {
                if (m.left() > 0)
                    painter->drawLine(r.left(), r.top() - 1, r.left(), r.bottom());
                if (m.right() > 0)
                    painter->drawLine(r.right(), r.top() - 1, r.right(), r.bottom());
            } else if (list == 1) {
                if (m.left() > 0)
                    painter->drawLine(r.left(), r.top() - 1, r.left(), r.bottom() - 1);
                if (m.right() > 0)
                    painter->drawLine(r.right(), r.top() - 1, r.right(), r.bottom() + 1);
            } else {
                if (m.top() > 0)
                    painter->drawLine(r.left(), r.top(), r.right(), r.top());
                if (m.bottom() > 0)
                    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            }
        }
    }
}

void drawLineDockFrame(const LineDockStyleOption* o, QPainter* painter)
{
    painter->setPen(o->palette.color(QPalette::Active, QPalette::Midlight));
    const int R = o->rect.right(), B = o->rect.bottom();
    if (o->area == Qt::LeftDockWidgetArea || o->area == Qt::RightDockWidgetArea) {
        painter->drawLine(0, B, R, B);
        if (o->marginLeft > 0)
            painter->drawLine(0, 0, 0, B);
        if (o->marginRight > 0)
            painter->drawLine(R, 0, R, B);
        if (o->lineRect.isValid())
            painter->drawLine(o->lineRect.left(), o->lineRect.bottom(), o->lineRect.right(), o->lineRect.bottom());
    } else if (o->area == Qt::TopDockWidgetArea || o->area == Qt::BottomDockWidgetArea) {
        painter->drawLine(0, -4, 0, B);
        painter->drawLine(R, -4, R, B);
        if (o->marginTop > 0)
            painter->drawLine(0, 0, R, 0);
        if (o->marginBottom > 0)
            painter->drawLine(0, B, R, B);
    } else {
        painter->drawLine(0, 0, 0, B);
        painter->drawLine(R, 0, R, B);
    }
}

void drawHeaderBox(const HeaderBoxStyleOption* o, QPainter* painter)
{
    const int w = o->rect.right() - o->rect.left();
    const int hh = o->headerHeight;
    const QColor background = o->useFillColor ? o->fillColor : o->palette.color(QPalette::Active, QPalette::Window);
    if (o->cutTopCorners) {
        QRegion clip(edges(0, 2, w, hh - 1));
        clip += edges(1, 1, w - 1, hh - 1);
        clip += edges(2, 0, w - 2, hh - 1);
        painter->setClipRegion(clip);
    }
    painter->fillRect(edges(0, 0, w, hh - 1), background);
    painter->setClipping(false);
    painter->setPen(customColor(TabLineHighlight, o->palette.color(QPalette::Dark)));
    painter->drawLine(0, hh - 2, o->rect.right(), hh - 2);
    if (o->bottomLine && !o->hideBottomLine) {
        painter->setPen(o->palette.color(QPalette::Active, QPalette::Midlight));
        painter->drawLine(0, o->rect.bottom(), o->rect.right(), o->rect.bottom());
    }
    if (o->titleMode == 1) {
        QFont bold = painter->font();
        bold.setWeight(75);
        painter->setFont(bold);
        painter->setPen(o->palette.color(QPalette::WindowText));
        painter->drawText(edges(11, 0, w - 10, hh - 3), Qt::AlignLeft | Qt::AlignVCenter, o->title);
    }
}

} // namespace

bool ModernStyle::drawCustomComplex(int n, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (n == 2) {
        const auto* news = customOptionOf<IconButtonStyleOption>(option, SO_IconButton);
        if (!news)
            return false;
        drawNewsIcon(news, painter);
        drawFocusFrame(this, option, painter);
        return true;
    }
    if (!complexOptionOf<QStyleOptionComplex>(option))
        return false;
    const double s = scaleFactor();
    const bool focused = option->state & State_HasFocus;
    switch (n) {
    case 3:
        if (const auto* docks = customOptionOf<MainDockStyleOption>(option, SO_MainDock))
            drawMainDockLines(docks, painter);
        return true;
    case 4:
        if (const auto* line = customOptionOf<LineDockStyleOption>(option, SO_LineDock))
            drawLineDockFrame(line, painter);
        return true;
    case 5: {
        const int c = qRound(scaled(7));
        const double W = option->rect.width() - 1, H = option->rect.height() - 1;
        QPainterPath path;
        path.moveTo(0, c);
        for (const QPointF& p : {QPointF(c, 0), QPointF(W - c, 0), QPointF(W, c), QPointF(W, H - c), QPointF(W - c, H),
                                 QPointF(c, H), QPointF(0, H - c), QPointF(0, c)})
            path.lineTo(p);
        painter->setPen(option->palette.color(QPalette::Window));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
        return true;
    }
    case 6:
        if (const auto* box = customOptionOf<HeaderBoxStyleOption>(option, SO_HeaderBox))
            drawHeaderBox(box, painter);
        return true;
    case 7:
    case 8: {
        const auto* pair = customOptionOf<ColorPairStyleOption>(option, SO_ColorPair);
        if (!pair)
            return true;
        const QRect a = subElementRect(customSubElement(n == 7 ? 1 : 6), option, widget);
        const QRect b = subElementRect(customSubElement(n == 7 ? 2 : 7), option, widget);
        const QRect c = subElementRect(customSubElement(n == 7 ? 3 : 8), option, widget);
        const QRect d = subElementRect(customSubElement(n == 7 ? 4 : 9), option, widget);
        const int r = qRound(scaled(2));
        const QPen focus(color(OnKeyBoardFocusColor), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(pair->background);
        painter->drawRoundedRect(a, r, r);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(customColor(WindowBase));
        painter->drawRoundedRect(a.adjusted(1, 1, -1, -1), r, r);
        if (focused) {
            painter->setPen(focus);
            painter->drawRoundedRect(a, r, r);
        }
        painter->setPen(QPen(Qt::black, 0));
        painter->drawRoundedRect(b.adjusted(-1, -1, 1, 1), r, r);
        painter->setPen(Qt::white);
        painter->setBrush(pair->foreground);
        painter->drawRoundedRect(b, r, r);
        if (focused) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(focus);
            painter->drawRoundedRect(b.adjusted(-1, -1, 1, 1), r, r);
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::black);
        painter->setBrush(Qt::white);
        painter->drawRect(c);
        painter->setPen(Qt::white);
        painter->setBrush(Qt::black);
        painter->drawRect(d);
        if (focused) {
            painter->setPen(focus);
            painter->setBrush(Qt::NoBrush);
            QPainterPath both;
            both.addRect(QRectF(c));
            both.addRect(QRectF(d));
            painter->drawPath(both.simplified());
        }
        return true;
    }
    case 9: {
        const auto* o = customOptionOf<ColorSliderStyleOption>(option, SO_ColorSlider);
        if (!o)
            return true;
        const int T = pixelMetric(PM_SliderControlThickness, option, widget);
        const QRect cr = widget ? widget->contentsRect() : option->rect;
        const int m = o->margin, v = o->value;
        painter->fillRect(edges(cr.left() + m, 1, cr.right() - m, T / 2), o->gradient);
        painter->setPen(Qt::darkGray);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(edges(cr.left() + m - 1, 0, cr.right() - m, T / 2));
        const int k = int(s);
        QPainterPath handle;
        handle.setFillRule(Qt::OddEvenFill);
        handle.moveTo(v + m, 2 * m - 1 - k);
        handle.lineTo(v, 3 * m + 2 - k);
        handle.lineTo(v + 2 * m, 3 * m + 2 - k);
        handle.closeSubpath();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(customColor(RGBSliderHandleColor), 1.1));
        painter->setBrush(Qt::white);
        painter->drawPath(handle);
        return true;
    }
    case 10: {
        const auto* o = customOptionOf<RangeSliderStyleOption>(option, SO_RangeSlider);
        if (!o)
            return true;
        const int g = int(scaled(pixelMetric(customMetric(28), option, widget)));
        const int h = option->rect.height(), L = option->rect.left();
        const int y = option->rect.top() + (h - g) / 2;
        const QBrush groove =
            o->grooveBrush.color() == QColor(Qt::transparent) ? QBrush(color(WindowBase).darker(120)) : o->grooveBrush;
        painter->fillRect(edges(L, y, option->rect.right(), y + g - 1), groove);
        QBrush range = o->rangeBrush;
        if (range.color() == QColor(Qt::transparent)) {
            QColor middle = customColor(DualSliderMiddleArea);
            if (o->rangeHovered)
                middle = middle.lighter(o->rangePressed ? 130 : 120);
            range = QBrush(middle);
        }
        painter->setPen(Qt::NoPen);
        painter->fillRect(edges(L + o->position1, y, L + o->position2, y + g - 1), range);
        const int shift = isModern() ? 1 : 0;
        drawHalfHandle(painter,
                       QRect(L + o->position1 - o->handleOffset1 + shift, option->rect.top(), o->handleWidth, h), true);
        drawHalfHandle(painter, QRect(L + o->position2 - o->handleOffset2 + 1, option->rect.top(), o->handleWidth, h),
                       false);
        return true;
    }
    default:
        return false;
    }
}

void drawHalfHandle(QPainter* painter, const QRect& rect, bool leftSide)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(customColor(SliderHandleFrameColor));
    painter->setBrush(customColor(SliderHandleColor));
    QPainterPath path;
    path.moveTo(QRectF(rect).center());
    path.arcTo(QRectF(rect), 90, leftSide ? 180 : -180);
    path.closeSubpath();
    painter->drawPath(path);
    painter->setRenderHint(QPainter::Antialiasing, false);
}

} // namespace Style
} // namespace Zelto
