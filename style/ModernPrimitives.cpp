// Modern skins: primitives, the shaded panel with rounded corners and the
// lightened skin pictures.

#include "style/ModernStyle.h"

#include "style/ModernSupport.h"
#include "style/StyleImages.h"
#include "style/StyleLog.h"
#include "style/StyleOptions.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <qdrawutil.h>
#include <QStyleOption>
#include <QtMath>

namespace Zelto {
namespace Style {

namespace {

QRectF insetHalfPen(const QRect& r, double penWidth)
{
    const double h = penWidth / 2;
    return QRectF(r).adjusted(h, h, -h, -h);
}

QPen focusPen(const ZeltoStyle* style, double width = 2)
{
    QPen pen(style->color(OnKeyBoardFocusColor), width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

int frameShadow(const QStyleOption* option)
{
    if (option->state & QStyle::State_Sunken)
        return QFrame::Sunken;
    if (option->state & QStyle::State_Raised)
        return QFrame::Raised;
    return QFrame::Plain;
}

const char* checkBoxPicture(QStyle::State state)
{
    const int column = (state & QStyle::State_NoChange) ? 0 : (state & QStyle::State_On) ? 1 : 2;
    static const char* const pictures[4][3] = {
        {"skin/checkbox-partial-disabled.svg", "skin/checkbox-checked-disabled.svg",
         "skin/checkbox-normal-disabled.svg"},
        {"skin/checkbox-partial-clicked.svg", "skin/checkbox-checked-clicked.svg", "skin/checkbox-normal-clicked.svg"},
        {"skin/checkbox-partial-hovered.svg", "skin/checkbox-checked-hovered.svg", "skin/checkbox-normal-hovered.svg"},
        {"skin/checkbox-partial.svg", "skin/checkbox-checked.svg", "skin/checkbox-normal.svg"}};
    const int row = !(state & QStyle::State_Enabled)    ? 0
                    : (state & QStyle::State_Sunken)    ? 1
                    : (state & QStyle::State_MouseOver) ? 2
                                                        : 3;
    return pictures[row][column];
}

const char* radioPicture(QStyle::State state)
{
    const bool on = state & QStyle::State_On;
    if (!(state & QStyle::State_Enabled))
        return on ? "skin/radiobutton-checked-disabled.svg" : "skin/radiobutton-normal-disabled.svg";
    if (state & QStyle::State_Sunken)
        return on ? "skin/radiobutton-checked-clicked.svg" : "skin/radiobutton-normal-clicked.svg";
    if (state & QStyle::State_MouseOver)
        return on ? "skin/radiobutton-checked-hovered.svg" : "skin/radiobutton-normal-hovered.svg";
    return on ? "skin/radiobutton-checked.svg" : "skin/radiobutton-normal.svg";
}

} // namespace

QString arrowPicturePath(const char* state)
{
    const QStyle* style = QApplication::style();
    return QStringLiteral(":/Styles/") + (style ? style->objectName() : QString()) +
           QStringLiteral("/components/arrow_down-") + QLatin1String(state) + QStringLiteral(".svg");
}

int arrowLightening()
{
    const QStyle* style = QApplication::style();
    return style && style->objectName() == QLatin1String("ModernGray") ? 150 : 100;
}

void ModernStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const FakeEnabledScope fakeEnabled(option, widget);
    const int n = int(element) - int(PE_CustomBase);
    if (n >= 1 && n <= 6) {
        PainterStateSaver saver(painter, true);
        drawCustomPrimitive(n, option, painter, widget);
        return;
    }
    if (!option) {
        ZeltoStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    PainterStateSaver saver(painter, true);
    const QRect& r = option->rect;
    const bool focused = option->state & State_HasFocus;
    switch (element) {
    case PE_Frame: {
        const auto* frame = optionOf<QStyleOptionFrame>(option, 3);
        if (!frame || frame->lineWidth < 1)
            return;
        const int lw = qRound(scaled(frame->lineWidth));
        const QString shape = shapeOf(widget);
        if (shape == QLatin1String(Shape::RoundedBox) || shape == QLatin1String(Shape::RoundedFill) ||
            shape == QLatin1String(Shape::RoundedFillBack)) {
            const QBrush fill = option->palette.brush(shape == QLatin1String(Shape::RoundedFill) ? QPalette::Midlight
                                                                                                 : QPalette::Window);
            qDrawStylePanel(painter, r, option->palette, frameShadow(option), lw,
                            shape == QLatin1String(Shape::RoundedBox) ? nullptr : &fill, qRound(scaled(6)));
        } else {
            qDrawPlainRect(painter, r, option->palette.color(QPalette::Midlight), lw, nullptr);
        }
        return;
    }
    case PE_FrameDockWidget:
        painter->setPen(option->palette.color(QPalette::Active, QPalette::Midlight));
        painter->drawRect(edges(r.left() + 1, r.top() + 1, r.right() - 2, r.bottom() - 2));
        return;
    case PE_FrameLineEdit: {
        if (!optionOf<QStyleOptionFrame>(option, 3))
            return;
        painter->setBrush(option->palette.brush(QPalette::Base));
        if (boolProperty(widget, "qlineEditModernStyle")) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(focused ? QPen(color(OnKeyBoardFocusColor), 2) : QPen(color(ComboBoxFrameColor), 1));
            painter->drawRoundedRect(focused ? r.adjusted(1, 1, -1, -1) : r, 4, 4);
        } else {
            QPen pen = focused ? focusPen(this) : QPen(option->palette.color(QPalette::Active, QPalette::Midlight), 1);
            pen.setJoinStyle(Qt::MiterJoin);
            painter->setPen(pen);
            painter->drawRect(insetHalfPen(r, pen.widthF()));
        }
        return;
    }
    case PE_FrameMenu:
        painter->setPen(option->palette.color(QPalette::Midlight));
        painter->drawRect(edges(r.left(), r.top(), r.right() - 1, r.bottom() - 1));
        return;
    case PE_FrameTabWidget:
        drawTabWidgetFrame(option, painter, widget);
        return;
    case PE_PanelButtonCommand:
        drawPanelButtonCommand(option, painter, widget);
        return;
    case PE_PanelButtonTool:
        drawPanelButtonTool(option, painter, widget);
        return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        drawIndicatorPicture(element, option, painter);
        return;
    case PE_IndicatorToolBarHandle:
        painter->setPen(customColor(ActiveTabHeaderColor));
        if (option->state & State_Horizontal)
            painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
        else
            painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        return;
    case PE_IndicatorToolBarSeparator:
        if (option->state & State_Horizontal) {
            painter->setPen(color(MenuAndComboboxSplittersColor));
            painter->drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 2);
            painter->setPen(option->palette.color(QPalette::Base));
            painter->drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 2);
        } else {
            painter->setPen(color(MenuAndComboboxSplittersColor));
            painter->drawLine(r.left() + 1, r.top(), r.right() - 2, r.top());
            painter->setPen(option->palette.color(QPalette::Base));
            painter->drawLine(r.left() + 1, r.bottom(), r.right() - 2, r.bottom());
        }
        return;
    case PE_PanelStatusBar:
        painter->fillRect(r, QGuiApplication::palette().brush(QPalette::Window));
        painter->setPen(option->palette.color(QPalette::Active, QPalette::Midlight));
        painter->drawLine(r.topLeft(), r.topRight());
        return;
    default:
        break;
    }
    ZeltoStyle::drawPrimitive(element, option, painter, widget);
}

void ModernStyle::drawIndicatorPicture(PrimitiveElement element, const QStyleOption* option, QPainter* painter) const
{
    const QRect& r = option->rect;
    const bool focused = option->state & State_HasFocus;
    const bool radio = element == PE_IndicatorRadioButton;
    QPixmap picture;
    loadIcon(radio ? radioPicture(option->state) : checkBoxPicture(option->state), picture);
    if (!radio) {
        painter->drawPixmap(r.topLeft(), picture);
        if (focused) {
            QPen pen(color(OnKeyBoardFocusColor), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(edges(r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1));
        }
        return;
    }
    painter->drawPixmap(r.topLeft() + QPoint(focused ? 1 : 0, 0), picture);
    if (!focused)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option->palette.color(QPalette::Window), 3));
    painter->drawEllipse(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2));
    painter->setPen(QPen(color(OnKeyBoardFocusColor), 1.75));
    painter->drawEllipse(QRectF(r.left() + 1, r.top(), r.width() - 1, r.height() - 1));
}

void ModernStyle::drawTabWidgetFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* frame = optionOf<QStyleOptionTabWidgetFrame>(option, 2);
    if (!frame)
        return;
    const QRect r = widget ? option->rect.marginsRemoved(widget->contentsMargins()) : option->rect;
    painter->fillRect(r, option->palette.brush(QPalette::Window));
    painter->setPen(option->palette.color(QPalette::Midlight));
    painter->setBackground(option->palette.brush(QPalette::Window));
    painter->setBrush(Qt::NoBrush);
    const QString shape = shapeOf(widget);
    if (shape == QLatin1String(Shape::BorderNone) || shape == QLatin1String(Shape::ScrollOver) ||
        shape == QLatin1String(Shape::BorderOver)) {
        const bool both = shape == QLatin1String(Shape::BorderOver);
        const QLine top(r.topLeft(), r.topRight()), bottom(r.bottomLeft(), r.bottomRight());
        const QLine left(r.topLeft(), r.bottomLeft()), right(r.topRight(), r.bottomRight());
        switch (frame->shape) {
        case QTabBar::RoundedSouth:
        case QTabBar::TriangularSouth:
            painter->drawLine(bottom);
            if (both)
                painter->drawLine(top);
            break;
        case QTabBar::RoundedWest:
        case QTabBar::TriangularWest:
            painter->drawLine(left);
            if (both)
                painter->drawLine(right);
            break;
        case QTabBar::RoundedEast:
        case QTabBar::TriangularEast:
            painter->drawLine(right);
            if (both)
                painter->drawLine(left);
            break;
        default:
            painter->drawLine(top);
            if (both)
                painter->drawLine(bottom);
            break;
        }
        return;
    }
    if (boolProperty(widget, "rawDialogTabs")) {
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    } else if (boolProperty(widget, "rawDialogTabsIns")) {
        painter->drawLine(r.topLeft(), r.topRight());
    } else if (boolProperty(widget, "offsetLeftTabBorder")) {
        painter->drawRect(edges(r.left() - 1, r.top(), r.right() - 1, r.bottom() - 1));
    } else {
        painter->drawRect(edges(r.left(), r.top(), r.right() - 1, r.bottom() - 1));
    }
}

void ModernStyle::drawPanelButtonCommand(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (!qstyleoption_cast<const QStyleOptionButton*>(option))
        return;
    const State s = option->state;
    int fill = ButtonNormalColor, border = ComboBoxFrameColor;
    if (!(s & State_Enabled)) {
    } else if (s & State_MouseOver) {
        fill = border = ButtonHoveredColor;
    } else if (s & State_On) {
        fill = border = ButtonCheckedColor;
    } else if (s & State_Sunken) {
        fill = border = ButtonClickedColor;
    }
    const bool focused = s & State_HasFocus;
    const QPen pen = focused ? QPen(color(OnKeyBoardFocusColor), 2) : QPen(color(border), qRound(scaled(1)));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen);
    painter->setBrush(color(fill));
    const QRectF rect = insetHalfPen(option->rect, pen.widthF());
    if (boolProperty(widget, "RectangularPushButton"))
        painter->drawRect(rect);
    else
        painter->drawRoundedRect(rect, scaled(4), scaled(4));
}

void ModernStyle::drawPanelButtonTool(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QString shape = shapeOf(widget);
    if (shape.isEmpty() && widget)
        shape = shapeOf(widget->parentWidget());
    const State s = option->state;
    const QRect& r = option->rect;
    const int k = int(scaled(1));
    if (shape == QLatin1String(Shape::ToolButton) || shape == QLatin1String(Shape::None)) {
        int f = (s & State_On) ? 80 : 100;
        if (s & State_Sunken)
            f -= 15;
        if (s & State_MouseOver)
            f -= 10;
        painter->setPen(option->palette.color(QPalette::Active, QPalette::Midlight));
        painter->setBrush(mergedColors(color(ButtonNormalColor),
                                       color(ToolButtonHighlight, option->palette.color(QPalette::Dark)), f));
        painter->drawRect(edges(r.left() + k, r.top() + k, r.right() - k - 1, r.bottom() - k - 1));
        return;
    }
    const bool checked = s & State_On;
    const bool hovered = (s & State_Enabled) && (s & State_MouseOver);
    const bool rectangular = boolProperty(widget, "RectangularPushButton");
    if (!hovered && !checked) {
        painter->fillRect(r, color(ButtonNormalColor));
    } else {
        const QColor h = color(ToolButtonHighlight);
        const QColor b = color(TooLButtonBorder, option->palette.color(QPalette::Dark));
        painter->setRenderHint(QPainter::Antialiasing, true);
        if (checked) {
            painter->setPen(b);
            painter->setBrush(h);
            if (rectangular) {
                painter->fillRect(r, b);
                painter->drawRect(r);
                painter->drawRect(edges(r.left() + k, r.top() + k, r.right() - k, r.bottom() - k));
            } else {
                QPainterPath outer;
                outer.addRoundedRect(QRectF(r), 4, 4);
                painter->fillPath(outer, b);
                painter->drawPath(outer);
                painter->drawRoundedRect(edges(r.left() + k, r.top() + k, r.right() - k - 1, r.bottom() - k - 1), 4, 4);
            }
        }
        painter->setPen(h);
        painter->setBrush(h);
        const QRect inner = edges(r.left() + k, r.top() + k, r.right() - k, r.bottom() - k);
        if (rectangular)
            painter->drawRect(inner);
        else
            painter->drawRoundedRect(inner, 4, 4);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    if (shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolBar) || checked ||
        (s & State_AutoRaise))
        return;
    const int fw = pixelMetric(PM_DefaultFrameWidth, option, widget);
    QPen pen(option->palette.color((s & State_Enabled) ? QPalette::Active : QPalette::Disabled, QPalette::Midlight));
    if (fw >= 2) {
        pen.setWidth(fw / 2);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(
        edges(r.left() + fw / 4, r.top() + fw / 4, r.right() - (fw / 2 + 1) / 2, r.bottom() - (fw / 2 + 1) / 2));
}

bool ModernStyle::drawCustomPrimitive(int n, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const double s = scaleFactor();
    switch (n) {
    case 1:
        if (!optionOf<QStyleOptionViewItem>(option, 4))
            return false;
        painter->fillRect(option->rect, customColor(BrushPresetUncheckedColor));
        return true;
    case 2:
        if (!optionOf<QStyleOptionFrame>(option, 3))
            return false;
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(customColor(NotificationsNewsItemBackgroundColor));
        painter->setBrush(customColor(NotificationsNewsItemBackgroundColor));
        painter->drawRoundedRect(option->rect, 12, 12);
        return true;
    case 3: {
        if (!qstyleoption_cast<const QStyleOptionToolButton*>(option))
            return false;
        const int p = qRound(scaled(1));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(customColor(ComboBoxFrameColor));
        painter->drawRoundedRect(option->rect.adjusted(p / 2, p / 2, -(p / 2), -(p / 2)), scaled(4), scaled(4));
        return true;
    }
    case 4: {
        if (!qstyleoption_cast<const QStyleOptionToolButton*>(option))
            return false;
        QColor highlight = customColor(MenuItemHighlight);
        highlight.setAlpha(128);
        QPainterPath path;
        path.addRoundedRect(QRectF(option->rect), scaled(4), scaled(4));
        painter->fillPath(path, highlight);
        return true;
    }
    case 5: {
        const auto* arrow = markedOptionOf<ArrowStyleOption>(option, QStyleOption::SO_ToolButton,
                                                             ArrowStyleOption::ArrowVersion);
        if (!arrow)
            return false;
        const QRect box = arrow->arrow.boundingRect();
        painter->setRenderHint(QPainter::Antialiasing, true);
        drawLightenedPixmap(painter, arrowPicturePath((option->state & State_Enabled) ? "normal" : "disabled"),
                            arrowLightening(), box.left() + box.width() / 2.0 - 5 * s,
                            box.top() + box.height() / 2.0 - 3 * s);
        return true;
    }
    case 6: {
        const auto* shadow = customOptionOf<ShadowStyleOption>(option, SO_Shadow);
        if (!shadow)
            return false;
        const QColor window = shadow->shadowPalette.color(QPalette::Window);
        const QRectF r(3, 3, shadow->rect.width() + 1, shadow->rect.height() + 1);
        const int radius = qRound(8 * s);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(window);
        painter->setBrush(window);
        painter->drawRoundedRect(r, radius, radius);
        painter->setPen(customColor(FloatingDockFrameColor));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(r.translated(0.5, 0.5), radius, radius);
        return true;
    }
    default:
        return false;
    }
    Q_UNUSED(widget);
}

void qDrawStylePanel(QPainter* painter, const QRect& rect, const QPalette& palette, int shadow, int lineWidth,
                     const QBrush* fill, double radius)
{
    if (rect.width() == 0 || rect.height() == 0)
        return;
    if (radius == 0) {
        if (shadow != QFrame::Plain)
            qDrawShadePanel(painter, rect, palette, shadow == QFrame::Sunken, lineWidth, fill);
        else
            qDrawPlainRect(painter, rect, palette.color(QPalette::Midlight), lineWidth, fill);
        return;
    }
    if (rect.width() < 0 || rect.height() < 0 || lineWidth < 0)
        qCWarning(styleLog(), "qDrawStylePanel: Invalid parameters");
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();
    const bool oldAntialias = painter->testRenderHint(QPainter::Antialiasing);
    int saves = 0;
    QRect r = rect;
    double lw = lineWidth;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (!qFuzzyCompare(ratio, 1.0)) {
        painter->save();
        ++saves;
        painter->scale(1 / ratio, 1 / ratio);
        r = QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio), qRound(r.height() * ratio));
        lw = qRound(lw * ratio);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRectF R = insetHalfPen(r, lw);
    painter->setBrush(fill ? *fill : QBrush(Qt::NoBrush));
    if (shadow == QFrame::Plain) {
        painter->setPen(QPen(palette.color(QPalette::Midlight), lw));
        painter->drawRoundedRect(R, radius, radius);
    } else {
        const bool sunken = shadow == QFrame::Sunken;
        const QColor topLeft = palette.color(sunken ? QPalette::Dark : QPalette::Light);
        const QColor bottomRight = palette.color(sunken ? QPalette::Light : QPalette::Dark);
        if (fill) {
            painter->setPen(QPen());
            painter->drawRoundedRect(R, radius, radius);
            painter->setBrush(Qt::NoBrush);
        }
        const int k = int(radius);
        const double d = 2 * radius;
        const double right = R.x() + R.width(), bottom = R.y() + R.height();
        painter->setPen(QPen(topLeft, lw));
        painter->drawLine(QPointF(R.x() + k, R.y()), QPointF(right - k, R.y()));
        painter->drawLine(QPointF(R.x(), R.y() + k), QPointF(R.x(), bottom - k));
        painter->drawArc(QRectF(R.x(), R.y(), d, d), 90 * 16, 90 * 16);
        painter->setPen(QPen(bottomRight, lw));
        painter->drawLine(QPointF(R.x() + k, bottom), QPointF(right - k, bottom));
        painter->drawLine(QPointF(right, R.y() + k), QPointF(right, bottom - k));
        painter->drawArc(QRectF(right - d, bottom - d, d, d), -90 * 16, 90 * 16);
        QLinearGradient topRight(QPointF(right - k, R.y()), QPointF(right, R.y() + k));
        topRight.setColorAt(0, topLeft);
        topRight.setColorAt(1, bottomRight);
        painter->setPen(QPen(QBrush(topRight), lw));
        painter->drawArc(QRectF(right - d, R.y(), d, d), 0, 90 * 16);
        QLinearGradient bottomLeft(QPointF(R.x(), bottom - k), QPointF(R.x() + k, bottom));
        bottomLeft.setColorAt(0, topLeft);
        bottomLeft.setColorAt(1, bottomRight);
        painter->setPen(QPen(QBrush(bottomLeft), lw));
        painter->drawArc(QRectF(R.x(), bottom - d, d, d), 180 * 16, 90 * 16);
    }
    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
    painter->setRenderHint(QPainter::Antialiasing, oldAntialias);
    while (saves-- > 0)
        painter->restore();
}

void drawLightenedPixmap(QPainter* painter, const QString& path, int factor, double cx, double cy)
{
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        if (!loadStylePixmap(picture, path))
            return;
        QPixmapCache::insert(path, picture);
    }
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    if (factor != 100) {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = QColor::fromRgba(line[x]).lighter(factor).rgba();
        }
    }
    painter->drawImage(QPoint(qRound(cx - picture.width() / 2.0), qRound(cy - picture.height() / 2.0)), image);
}

} // namespace Style
} // namespace Zelto
