// The classic skin's primitives: frames, panels, indicators and the
// program's custom primitives.

#include "style/ClassicTools.h"
#include "style/DrawingTools.h"
#include "style/ModernSupport.h"
#include "style/StyleBase.h"
#include "style/StyleImages.h"
#include "style/StyleOptions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPolygon>
#include <QStyleOption>
#include <qdrawutil.h>

namespace Zelto {
namespace Style {

namespace {

// The colours every branch shares, from the option's palette.
struct SharedColors {
    QColor border, corner, alphaText;
};

SharedColors sharedColors(const QStyleOption* option, const QWidget* widget)
{
    const QPalette& pal = option->palette;
    SharedColors c;
    c.border = pal.color(QPalette::Window).darker(178);
    const QColor back = widget ? pal.color(widget->backgroundRole()) : pal.color(QPalette::Window);
    c.corner = mergedColors(back, c.border, 50);
    c.alphaText = mergedColors(pal.color(QPalette::Window), pal.color(QPalette::Text), 50);
    return c;
}

QRect innerRect(const QRect& r) { return edges(r.left(), r.top(), r.right() - 1, r.bottom() - 1); }

// "skin/checkbox-" or "skin/radiobutton-" + kind + state suffix + ".svg".
QByteArray indicatorPicture(bool radio, QStyle::State state)
{
    QByteArray name = radio ? "skin/radiobutton-" : "skin/checkbox-";
    if (!radio && (state & QStyle::State_NoChange))
        name += "partial";
    else if (state & QStyle::State_On)
        name += "checked";
    else
        name += "normal";
    if (!(state & QStyle::State_Enabled))
        name += "-disabled";
    else if (state & QStyle::State_Sunken)
        name += "-clicked";
    else if (state & QStyle::State_MouseOver)
        name += "-hovered";
    return name + ".svg";
}

void drawTabWidgetFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                        const QCommonStyle* common)
{
    const auto* frame = optionOf<QStyleOptionTabWidgetFrame>(option, 2);
    if (!frame)
        return;
    const QTabBar::Shape shape = frame->shape;
    if (shape == QTabBar::RoundedNorth || shape == QTabBar::RoundedSouth || shape == QTabBar::RoundedWest ||
        shape == QTabBar::RoundedEast) {
        common->QCommonStyle::drawPrimitive(QStyle::PE_FrameTabWidget, option, painter, widget);
        return;
    }
    PainterStateSaver saver(painter, true);
    QRect f = option->rect;
    if (widget)
        f = f.marginsRemoved(widget->contentsMargins());
    painter->fillRect(f, option->palette.color(QPalette::Window));
    painter->setPen(customColor(TabLineHighlight, option->palette.color(QPalette::Dark)));
    if (shape == QTabBar::TriangularSouth)
        f.setBottom(f.bottom() - 1);
    else if (shape == QTabBar::TriangularWest)
        f.setLeft(f.left() + 1);
    else if (shape == QTabBar::TriangularEast)
        f.setRight(f.right() - 1);
    const QString widgetShape = shapeOf(widget);
    if (widgetShape == QLatin1String(Shape::BorderNone) || widgetShape == QLatin1String(Shape::ScrollOver)) {
        switch (shape) {
        case QTabBar::TriangularSouth:
            painter->drawLine(f.bottomLeft(), f.bottomRight());
            break;
        case QTabBar::TriangularWest:
            painter->drawLine(f.topLeft(), f.bottomLeft());
            break;
        case QTabBar::TriangularEast:
            painter->drawLine(f.topRight(), f.bottomRight());
            break;
        default:
            painter->drawLine(f.topLeft(), f.topRight());
            break;
        }
        return;
    }
    if (widgetShape == QLatin1String(Shape::BorderOver) && shape == QTabBar::TriangularNorth) {
        painter->setClipRect(f);
        f.adjust(-1, 0, 1, 0);
    }
    painter->drawRect(innerRect(f));
}

void drawWindowFrame(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    PainterStateSaver saver(painter, false);
    const QRect& r = option->rect;
    const int t = r.top() + style->pixelMetric(QStyle::PM_TitleBarHeight, option, widget);
    QPalette pal = option->palette;
    const bool active = option->state & QStyle::State_Active;
    if (!active)
        pal.setCurrentColorGroup(QPalette::Disabled);
    const QColor highlight = pal.color(QPalette::Highlight);
    const QColor window = pal.color(QPalette::Window);
    painter->setPen(mergedColors(highlight, Qt::black, 50));
    painter->drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
    painter->drawLine(r.left(), t, r.left(), r.bottom() - 1);
    painter->drawLine(r.right(), t, r.right(), r.bottom() - 1);
    painter->drawPoint(r.left() + 1, r.bottom() - 1);
    painter->drawPoint(r.right() - 1, r.bottom() - 1);
    painter->setPen(mergedColors(highlight, window, 55));
    painter->drawPoint(r.left() + 2, r.bottom() - 1);
    painter->drawPoint(r.left() + 1, r.bottom() - 2);
    painter->drawPoint(r.right() - 2, r.bottom() - 1);
    painter->drawPoint(r.right() - 1, r.bottom() - 2);
    painter->setPen(active ? mergedColors(highlight, window, 50) : window.darker(120));
    painter->drawLine(r.left() + 1, t, r.left() + 1, r.bottom() - 2);
    painter->setPen(active ? mergedColors(highlight, window, 57) : window.darker(130));
    painter->drawLine(r.right() - 1, t, r.right() - 1, r.bottom() - 2);
    painter->drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
}

void drawToolPanel(const ZeltoStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    PainterStateSaver saver(painter, false);
    QString shape = shapeOf(widget);
    if (shape.isEmpty() && widget)
        shape = shapeOf(widget->parentWidget());
    const QPalette& pal = option->palette;
    const QStyle::State st = option->state;
    const QRect& r = option->rect;
    const QColor window = pal.color(QPalette::Window);
    const QColor base = style->color(ToolButtonHighlight, pal.color(QPalette::Dark));
    const int s = int(style->uiScale());
    const QRect inset = edges(r.left() + s, r.top() + s, r.right() - s - 1, r.bottom() - s - 1);
    const bool enabled = st & QStyle::State_Enabled;
    if (shape == QLatin1String(Shape::ToolButton) || shape == QLatin1String(Shape::None)) {
        int factor = (st & QStyle::State_On) ? 80 : 100;
        if (st & QStyle::State_Sunken)
            factor -= 15;
        if (st & QStyle::State_MouseOver)
            factor -= 10;
        painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
        painter->setBrush(mergedColors(window, base, factor));
        painter->drawRect(inset);
        return;
    }
    const bool on = st & QStyle::State_On;
    if (!on && !(enabled && (st & QStyle::State_MouseOver))) {
        painter->fillRect(r, window);
    } else {
        painter->fillRect(r, base);
        if (on) {
            QColor fill = mergedColors(window, base, 85);
            fill.setAlphaF(enabled ? 0.5 : 1.0);
            painter->setPen(mergedColors(window, base, 40));
            painter->setBrush(fill);
            painter->drawRect(inset);
        }
    }
    if (shape != QLatin1String(Shape::ToolType) && shape != QLatin1String(Shape::ToolBar) && !on &&
        !(st & QStyle::State_AutoRaise)) {
        const int fw = style->pixelMetric(QStyle::PM_DefaultFrameWidth, option, widget);
        QPen pen(pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Midlight));
        if (fw > 1) {
            pen.setWidth(fw / 2);
            pen.setJoinStyle(Qt::MiterJoin);
        }
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(edges(r.left() + fw / 4, r.top() + fw / 4, r.right() - (fw / 2 + 1) / 2,
                                r.bottom() - (fw / 2 + 1) / 2));
    }
}

void drawArrow(const ZeltoStyle* style, QStyle::PrimitiveElement element, const QStyleOption* option,
               QPainter* painter, const QWidget* widget)
{
    const QRect& r = option->rect;
    if (r.width() < 2 || r.height() < 2)
        return;
    const int size = qMin(r.width(), r.height());
    const QString shape = shapeOf(widget);
    const bool toolStyled = shape == QLatin1String(Shape::ToolButton) || shape == QLatin1String(Shape::ToolType);
    const QString key = QString::asprintf("%s-%s-%d-%d-%d-%lld%d", "$zelto_ia", style->metaObject()->className(),
                                          int(option->state), int(element), size,
                                          static_cast<long long>(option->palette.cacheKey()), toolStyled ? 1 : 0);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const int sq = size & ~1;
        QImage image(sq, sq, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const int t = size / 5;
        const int half = size / 2;
        const int e = sq - t;
        QPolygon points;
        switch (element) {
        case QStyle::PE_IndicatorArrowDown:
            points = toolStyled ? QPolygon({QPoint(t, e), QPoint(e, t), QPoint(e, e)})
                                : QPolygon({QPoint(t, half), QPoint(half, e), QPoint(e, half)});
            break;
        case QStyle::PE_IndicatorArrowLeft:
            points = QPolygon({QPoint(t, half), QPoint(half, t), QPoint(half, e)});
            break;
        case QStyle::PE_IndicatorArrowRight:
            points = QPolygon({QPoint(e, half), QPoint(half, t), QPoint(half, e)});
            break;
        default:
            points = QPolygon({QPoint(t, half), QPoint(half, t), QPoint(e, half)});
            break;
        }
        {
            QPainter p(&image);
            const QPoint c = points.boundingRect().center();
            p.translate(half - c.x() - 1, half - c.y() - 1);
            const QPalette& pal = option->palette;
            const bool enabled = option->state & QStyle::State_Enabled;
            const bool lit = option->state & (QStyle::State_MouseOver | QStyle::State_Selected);
            QColor colour = lit ? style->color(IndicatorArrowHidhlight, pal.color(QPalette::HighlightedText))
                                : style->color(IndicatorArrowBase, pal.color(QPalette::Dark));
            if (!enabled)
                colour = style->color(IndicatorArrowDisabled, pal.color(QPalette::HighlightedText));
            p.setPen(colour);
            p.setBrush(colour);
            p.drawPolygon(points, Qt::OddEvenFill);
            if (enabled && !lit && toolStyled) {
                const QColor shadow = style->color(IndicatorArrowShadow, pal.color(QPalette::Dark));
                p.setPen(shadow);
                p.setBrush(shadow);
                p.drawLine(points.point(0), points.point(1));
            }
        }
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(r.left() + (r.width() - size) / 2, r.top() + (r.height() - size) / 2, pixmap);
}

void drawBranch(const ZeltoStyle* style, const QStyleOption* option, QPainter* painter, const QColor& alphaText)
{
    PainterStateSaver saver(painter, false);
    const QRect& r = option->rect;
    const QStyle::State st = option->state;
    const QBrush brush(alphaText, Qt::Dense4Pattern);
    const int mh = r.left() + r.width() / 2;
    const int mv = r.top() + r.height() / 2;
    if (st & QStyle::State_Item) {
        if (option->direction == Qt::RightToLeft)
            painter->fillRect(edges(r.left(), mv, mh - 1, mv), brush);
        else
            painter->fillRect(edges(mh, mv, r.right(), mv), brush);
    }
    if (st & QStyle::State_Sibling)
        painter->fillRect(edges(mh, mv, mh, r.bottom()), brush);
    if (st & (QStyle::State_Open | QStyle::State_Children | QStyle::State_Item | QStyle::State_Sibling))
        painter->fillRect(edges(mh, r.top(), mh, mv - 1), brush);
    if (st & QStyle::State_Children) {
        const int s = int(3 * style->uiScale());
        const int cx = (r.left() + r.right()) / 2;
        const int cy = (r.top() + r.bottom()) / 2;
        painter->setPen(alphaText);
        painter->setBrush(option->palette.color(QPalette::Base));
        painter->drawRect(edges(cx - s, cy - s, cx + s + 1, cy + s + 1));
        const int h = (s + 1) / 2;
        painter->drawLine(cx + 1 - h, cy + 1, cx + 1 + h, cy + 1);
        if (!(st & QStyle::State_Open))
            painter->drawLine(cx + 1, cy + 1 - h, cx + 1, cy + 1 + h);
    }
}

void drawMenuCheckMark(const ZeltoStyle* style, const QStyleOptionMenuItem* item, QPainter* painter,
                       const QWidget* widget)
{
    if (!item->checked)
        return;
    const QRect& r = item->rect;
    const double scale = style->uiScale();
    const QPalette& pal = item->palette;
    if (!qobject_cast<const QComboBox*>(widget) && item->checkType != QStyleOptionMenuItem::Exclusive) {
        PainterStateSaver saver(painter, false);
        painter->setPen(pal.color((item->state & QStyle::State_On) ? QPalette::HighlightedText : QPalette::Text));
        const int w = qMin(int(7 * scale), r.width());
        const int len = int(2 * scale);
        int x = r.left() + (r.width() - w) / 2 + 1;
        int y = int(r.top() + (r.height() - w) / 2 + 3 * scale);
        const int down = w > 1 ? w / 2 : 0;
        for (int i = 0; i < down; ++i, ++x, ++y)
            painter->drawLine(x, y, x, y + len);
        y -= 2;
        for (int i = down; i < w; ++i, ++x, --y)
            painter->drawLine(x, y, x, y + len);
        return;
    }
    PainterStateSaver saver(painter, true);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pal.color((item->state & QStyle::State_MouseOver) ? QPalette::HighlightedText
                                                                        : QPalette::ButtonText));
    const int radius = int(2 * scale);
    painter->drawEllipse(QPoint((r.left() + r.right()) / 2 + 1, (r.top() + r.bottom()) / 2 + 1), radius, radius);
}

void drawToolBarHandlePrimitive(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                                const QColor& corner)
{
    const QRect& r = option->rect;
    if (r.isEmpty())
        return;
    QPixmap pixmap(r.size());
    pixmap.fill(Qt::transparent);
    QImage image(resolveStyleName(QStringLiteral("skin/toolbar-handle.png")));
    if (image.isNull())
        image = QImage(QStringLiteral(":/Styles/ZeltoStyle/skin/toolbar-handle.png"));
    {
        QPainter p(&pixmap);
        p.fillRect(pixmap.rect(), widget ? option->palette.brush(widget->backgroundRole())
                                         : option->palette.brush(QPalette::Window));
        if (!image.isNull() && image.colorCount() >= 4) {
            QColor dark = corner;
            dark.setAlpha(170);
            const QColor light = option->palette.color(QPalette::Light);
            image.setColor(1, dark.rgba());
            image.setColor(2, mergedColors(dark, light, 50).rgba());
            image.setColor(3, light.rgba());
            const int off = hasShape(widget, Shape::ToolBar) ? 1 : 3;
            if (option->state & QStyle::State_Horizontal) {
                const int n = r.height() / image.height();
                const int indent = (r.height() - n * image.height()) / 2;
                for (int i = 0; i < n; ++i)
                    p.drawImage(off, indent + i * image.height(), image);
            } else {
                const int n = r.width() / image.width();
                const int indent = (r.width() - n * image.width()) / 2;
                for (int i = 0; i < n; ++i)
                    p.drawImage(indent + i * image.width(), off, image);
            }
        }
    }
    painter->drawPixmap(r.topLeft(), pixmap);
}

bool drawCustom(int n, const QStyleOption* option, QPainter* painter)
{
    const QRect& r = option->rect;
    const QPalette& pal = option->palette;
    switch (n) {
    case 1:
        if (const auto* view = optionOf<QStyleOptionViewItem>(option, 4)) {
            painter->fillRect(
                r, pal.color((view->state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled,
                             QPalette::Base));
        }
        return true;
    case 2:
        if (optionOf<QStyleOptionFrame>(option, 3)) {
            const QColor c = customColor(NotificationsNewsItemBackgroundColor);
            painter->setPen(c);
            painter->setBrush(c);
            painter->drawRect(r);
        }
        return true;
    case 3:
        if (qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
            painter->drawRect(innerRect(r));
        }
        return true;
    case 4:
        if (qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            QColor c = customColor(MenuItemHighlight);
            c.setAlpha(128);
            painter->fillRect(r, c);
        }
        return true;
    case 5:
        // The arrow option is a tool-button option with the arrow appended;
        // only one built as such carries it.
        if (const auto* arrow = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            if (arrow->version != ArrowStyleOption::ArrowVersion)
                return true;
            const QPolygon& points = static_cast<const ArrowStyleOption*>(arrow)->arrow;
            const bool enabled = option->state & QStyle::State_Enabled;
            const QColor c = enabled ? customColor(IndicatorArrowBase, pal.color(QPalette::Dark))
                                     : customColor(IndicatorArrowDisabled, pal.color(QPalette::HighlightedText));
            painter->setPen(c);
            painter->setBrush(c);
            painter->drawPolygon(points, Qt::OddEvenFill);
            if (enabled && points.size() >= 2) {
                painter->setPen(customColor(IndicatorArrowShadow, pal.color(QPalette::Dark)));
                painter->drawLine(points.point(0), points.point(1));
            }
        }
        return true;
    case 6:
        return true;
    default:
        return false;
    }
}

} // namespace

void ZeltoStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (!option) {
        QCommonStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const FakeEnabledScope fakeEnabled(option, widget);
    const SharedColors colors = sharedColors(option, widget);
    const QPalette& pal = option->palette;
    const QRect& r = option->rect;
    const double scale = uiScale();
    switch (element) {
    case PE_Frame:
        if (const auto* frame = optionOf<QStyleOptionFrame>(option, 3)) {
            if (frame->lineWidth > 0)
                qDrawPlainRect(painter, r, pal.color(QPalette::Midlight), qRound(frame->lineWidth * scale), nullptr);
        }
        return;
    case PE_FrameDefaultButton:
    case PE_FrameFocusRect:
    case PE_FrameTabBarBase:
    case PE_PanelMenuBar:
        return;
    case PE_FrameDockWidget: {
        PainterStateSaver saver(painter, false);
        painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
        painter->drawRect(edges(r.left() + 1, r.top() + 1, r.right() - 2, r.bottom() - 2));
        return;
    }
    case PE_FrameGroupBox:
        if (const auto* frame = optionOf<QStyleOptionFrame>(option, 3)) {
            if (frame->features & QStyleOptionFrame::Flat) {
                PainterStateSaver saver(painter, false);
                painter->setPen(QPen(pal.brush(QPalette::Midlight), qRound(frame->lineWidth * scale), Qt::SolidLine,
                                     Qt::SquareCap, Qt::BevelJoin));
                painter->drawLine(r.topLeft(), r.topRight());
            } else {
                drawPrimitive(PE_Frame, option, painter, widget);
            }
        }
        return;
    case PE_FrameLineEdit:
        if (optionOf<QStyleOptionFrame>(option, 3)) {
            PainterStateSaver saver(painter, false);
            painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
            painter->setBrush(pal.color(QPalette::Base));
            painter->drawRect(innerRect(r));
        }
        return;
    case PE_FrameMenu: {
        PainterStateSaver saver(painter, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pal.color(QPalette::Dark));
        painter->drawRect(innerRect(r));
        painter->setPen(pal.color(QPalette::Light));
        painter->drawRect(edges(r.left() + 1, r.top() + 1, r.right() - 2, r.bottom() - 2));
        return;
    }
    case PE_FrameStatusBarItem: {
        PainterStateSaver saver(painter, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(colors.border);
        painter->drawRect(innerRect(r));
        return;
    }
    case PE_FrameTabWidget:
        drawTabWidgetFrame(option, painter, widget, this);
        return;
    case PE_FrameWindow:
        drawWindowFrame(this, option, painter, widget);
        return;
    case PE_PanelButtonCommand:
        if (qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const State st = option->state;
            QColor fill = pal.color(QPalette::Button);
            if ((st & State_Enabled) && (st & State_MouseOver))
                fill = fill.lighter((st & (State_Sunken | State_On)) ? 120 : 110);
            PainterStateSaver saver(painter, false);
            painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
            painter->setBrush(fill);
            painter->drawRect(innerRect(r));
        }
        return;
    case PE_PanelButtonTool:
    case PE_IndicatorButtonDropDown:
        drawToolPanel(this, option, painter, widget);
        return;
    case PE_PanelLineEdit: {
        const QWidget* parent = widget ? widget->parentWidget() : nullptr;
        if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
            return;
        if (const auto* frame = optionOf<QStyleOptionFrame>(option, 3)) {
            const int lw = frame->lineWidth;
            painter->fillRect(r.adjusted(lw, lw, -lw, -lw), pal.brush(QPalette::Base));
            if (lw > 0)
                drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        }
        return;
    }
    case PE_PanelItemViewRow:
        if (const auto* view = optionOf<QStyleOptionViewItem>(option, 4)) {
            const State st = option->state;
            const QPalette::ColorGroup g = !(st & State_Enabled) ? QPalette::Disabled
                                           : (st & State_Active) ? QPalette::Active
                                                                 : QPalette::Inactive;
            if ((st & State_Selected) && proxy()->styleHint(SH_ItemView_ShowDecorationSelected, option, widget))
                painter->fillRect(r, pal.brush(g, QPalette::Highlight));
            else if (view->features & QStyleOptionViewItem::Alternate)
                painter->fillRect(r, pal.brush(g, QPalette::AlternateBase));
        }
        return;
    case PE_PanelStatusBar: {
        const QPalette app = QApplication::palette();
        PainterStateSaver saver(painter, false);
        painter->fillRect(r, app.color(QPalette::Window));
        painter->setPen(app.color(QPalette::Midlight));
        painter->drawLine(r.topLeft(), r.topRight());
        return;
    }
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
    case PE_IndicatorRadioButton: {
        QPixmap picture;
        loadIcon(indicatorPicture(element == PE_IndicatorRadioButton, option->state).constData(), picture);
        painter->drawPixmap(r.topLeft(), picture);
        return;
    }
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorArrowUp:
        drawArrow(this, element, option, painter, widget);
        return;
    case PE_IndicatorBranch:
        drawBranch(this, option, painter, colors.alphaText);
        return;
    case PE_IndicatorHeaderArrow: {
        PainterStateSaver saver(painter, true);
        painter->setRenderHint(QPainter::Antialiasing);
        QCommonStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    case PE_IndicatorMenuCheckMark:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            drawMenuCheckMark(this, item, painter, widget);
        else
            QCommonStyle::drawPrimitive(element, option, painter, widget);
        return;
    case PE_IndicatorToolBarHandle:
        drawToolBarHandlePrimitive(option, painter, widget, colors.corner);
        return;
    case PE_IndicatorToolBarSeparator: {
        PainterStateSaver saver(painter, false);
        const bool horizontal = option->state & State_Horizontal;
        const QColor pens[2] = {colors.corner, pal.color(QPalette::Base)};
        for (int i = 0; i < 2; ++i) {
            painter->setPen(pens[i]);
            if (horizontal) {
                const int x = i == 0 ? r.left() : r.right();
                painter->drawLine(x, r.top() + 1, x, r.bottom() - 2);
            } else {
                const int y = i == 0 ? r.top() : r.bottom();
                painter->drawLine(r.left() + 1, y, r.right() - 2, y);
            }
        }
        return;
    }
    case PE_IndicatorItemViewItemDrop:
        if (r.width() > 0 && r.height() == 0)
            painter->drawLine(r.topLeft(), QPoint(r.right(), r.top()));
        else if (r.height() > 0 && r.width() == 0)
            painter->drawLine(r.topLeft(), QPoint(r.left(), r.bottom()));
        else if (r.isValid())
            painter->drawRect(innerRect(r));
        return;
    default:
        break;
    }
    const int n = int(element) - int(PE_CustomBase);
    if (n >= 1 && n <= 6) {
        PainterStateSaver saver(painter, false);
        drawCustom(n, option, painter);
        return;
    }
    QCommonStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace Style
} // namespace Zelto
