#include "FramelessDialogs.h"

#include "GuiStyle.h"
#include "ParamScales.h"
#include "kernel/ProductInfo.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QHoverEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zelto {
namespace GUI {

namespace {

constexpr int EdgeStrip = 10; // thickness of the side strips, not scaled

QRect availableGeometry() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void drawTitle(QPainter& painter, const QWidget* w, int x, int barHeight, int top)
{
    QFont bold = QApplication::font();
    bold.setWeight(QFont::Bold);
    painter.setFont(bold);
    painter.setPen(customColor(WindowTitle, w->palette().color(QPalette::WindowText)));
    const QFontMetrics metrics(bold);
    painter.drawText(x, (barHeight - metrics.height()) / 2 + metrics.ascent() + top + 1, w->windowTitle());
}

// The rounded panel: border and base colours of the skin.
void drawPanel(QPainter& painter, const QWidget* w, const QRect& cr, qreal radius)
{
    painter.setPen(QPen(customColor(TabBorder, Qt::darkGray), 1.0));
    painter.setBrush(customColor(WindowBase, w->palette().color(QPalette::Window)));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawRoundedRect(QRectF(cr.left() + 0.5, cr.top() + 0.5, cr.width(), cr.height()), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void drawSeparator(QPainter& painter, const QRect& cr, int y)
{
    painter.setPen(customColor(TabBorder, Qt::darkGray));
    painter.drawLine(cr.left(), y, cr.right(), y);
}

QRect maximizedGeometry() { return availableGeometry().adjusted(3, 3, 20, 20); }

} // namespace

void drawDropShadow(QPainter& painter, const QRect& R, int s, int r, double o)
{
    const int h = s / 2 + 2;
    const int n = s + r;
    const QColor c0(0, 0, 0, qRound(255 * o));
    const QColor c1(0, 0, 0, qRound(255 * 0.9 * o));
    const QColor c2(0, 0, 0, qRound(255 * 0.1 * o));
    const QColor c3(0, 0, 0, 0);

    const qreal k = n > 0 ? qreal(r) / n : 0.0;
    auto corner = [&](const QRect& square, const QPointF& centre) {
        QRadialGradient radial(centre, n, centre);
        radial.setColorAt(0, c0);
        radial.setColorAt(k, c0);
        radial.setColorAt(k + 0.2 * (1 - k), c1);
        radial.setColorAt(k + 0.8 * (1 - k), c2);
        radial.setColorAt(1, c3);
        painter.fillRect(square, radial);
    };
    const QRect upperRight(R.right() + 1 - r, R.top() + h, n, n);
    const QRect lowerRight(R.right() + 1 - r, R.bottom() + 1 - r, n, n);
    const QRect lowerLeft(R.left() + h, R.bottom() + 1 - r, n, n);
    corner(upperRight, QPointF(upperRight.left(), upperRight.top() + n));
    corner(lowerRight, QPointF(lowerRight.left(), lowerRight.top()));
    corner(lowerLeft, QPointF(lowerLeft.left() + n, lowerLeft.top()));

    auto band = [&](const QRect& area, const QPointF& from, const QPointF& to) {
        QLinearGradient linear(from, to);
        linear.setColorAt(0, c0);
        linear.setColorAt(0.2, c1);
        linear.setColorAt(0.8, c2);
        linear.setColorAt(1, c3);
        painter.fillRect(area, linear);
    };
    const QRect bottom(QPoint(R.left() + h + n, R.bottom() + 1), QPoint(R.right() - r, R.bottom() + 1 + s));
    band(bottom, QPointF(bottom.left(), R.bottom() + 1), QPointF(bottom.left(), R.bottom() + 1 + s));
    const QRect right(QPoint(R.right() + 1, R.top() + h + n), QPoint(R.right() + 1 + s, R.bottom() - r));
    band(right, QPointF(R.right() + 1, right.top()), QPointF(R.right() + 1 + s, right.top()));
}

QPixmap loadSkinPixmap(const QString& name)
{
    QPixmap pixmap(QStringLiteral(":/png/Resources/") + name);
    if (pixmap.isNull())
        pixmap = QPixmap(QStringLiteral(":/png/") + name);
    return pixmap;
}

QIcon loadSkinIcon(const QString& name)
{
    struct Slot {
        const char* suffix;
        QIcon::Mode mode;
        QIcon::State state;
    };
    static const Slot images[] = {
        {"-normal.png", QIcon::Normal, QIcon::Off},       {"-pressed.png", QIcon::Normal, QIcon::On},
        {"-pressed.png", QIcon::Active, QIcon::On},       {"-hot.png", QIcon::Active, QIcon::Off},
        {"-disabled.png", QIcon::Disabled, QIcon::Off},   {"-pressed-disabled.png", QIcon::Disabled, QIcon::On},
    };
    QIcon icon;
    for (const Slot& slot : images) {
        const QPixmap pixmap = loadSkinPixmap(name + QLatin1String(slot.suffix));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap, slot.mode, slot.state);
    }
    return icon;
}

// ---------------------------------------------------------------------------

FileOptionsDialog::FileOptionsDialog(QWidget* parent, int flags)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_flags(flags)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(3, 3, 9, 9); // the shadow lies in the right and bottom margins

    auto makeButton = [this](const char* iconName) {
        auto* button = new QToolButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        setButtonIcons(button, iconName, "None", QSize(16, 16));
        return button;
    };
    if (flags & CloseButton) {
        m_closeButton = makeButton("skin/top-icon-closew");
        connect(m_closeButton, &QToolButton::clicked, this, &FileOptionsDialog::closeWindow);
    }
    if (flags & MaximizeButton) {
        m_maximizeButton = makeButton("skin/top-icon-maxw");
        connect(m_maximizeButton, &QToolButton::clicked, this, &FileOptionsDialog::maximizeWindow);
    }
    if (flags & ShowIcon) {
        const QString base = QStringLiteral(":/appicon/Resources/") +
                             QString::fromUtf8(ProductInfo::name()).remove(' ') + QStringLiteral("_%1x%1.png");
        for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
            const QString path = base.arg(size);
            if (!QFile::exists(path))
                break;
            m_icon.addFile(path, QSize(size, size));
        }
    }
}

void FileOptionsDialog::reserveTitleSpace(QLayout* layout, int flags)
{
    if (!layout || !(flags & (ShowIcon | ShowTitle | CloseButton | TitleSpace | MaximizeButton)))
        return;
    QMargins margins = layout->contentsMargins();
    margins.setTop(margins.top() + 27);
    layout->setContentsMargins(margins);
}

int FileOptionsDialog::titleHeight() { return scaled(27); }

int FileOptionsDialog::cornerSize() { return roundHalfAway(8 * scaleFactor()); }

bool FileOptionsDialog::hitResizeEdge(const QPoint& p)
{
    const QRect cr = contentsRect();
    if (cr.contains(p) && (m_flags & Resizable)) {
        const int b = cornerSize();
        struct Zone {
            QRect rect;
            Edge edge;
            Qt::CursorShape cursor;
        };
        const Zone zones[] = {
            {QRect(cr.left(), cr.top() + b, EdgeStrip, cr.height() - 2 * b), Left, Qt::SizeHorCursor},
            {QRect(cr.left() + b, cr.top(), cr.width() - 2 * b, EdgeStrip), Top, Qt::SizeVerCursor},
            {QRect(cr.width() - EdgeStrip, cr.top() + b, cr.width(), cr.height() - 2 * b), Right, Qt::SizeHorCursor},
            {QRect(cr.left() + b, cr.height() - EdgeStrip, cr.width() - 2 * b, cr.height()), Bottom,
             Qt::SizeVerCursor},
            {QRect(cr.left(), cr.top(), cr.left() + b, cr.top() + b), TopLeft, Qt::SizeFDiagCursor},
            {QRect(cr.width() - b, cr.top(), cr.width(), cr.top() + b), TopRight, Qt::SizeBDiagCursor},
            {QRect(cr.left(), cr.height() - b, cr.left() + b, cr.height()), BottomLeft, Qt::SizeBDiagCursor},
            {QRect(cr.width() - b, cr.height() - b, cr.width(), cr.height()), BottomRight, Qt::SizeFDiagCursor},
        };
        for (const Zone& zone : zones) {
            if (zone.rect.contains(p)) {
                setCursor(zone.cursor);
                m_edge = zone.edge;
                return true;
            }
        }
    }
    setCursor(Qt::ArrowCursor);
    m_edge = NoEdge;
    return false;
}

bool FileOptionsDialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        if (m_resizing)
            return true;
        return hitResizeEdge(static_cast<QHoverEvent*>(event)->posF().toPoint());
    default:
        return QDialog::event(event);
    }
}

void FileOptionsDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (hitResizeEdge(event->pos())) {
        m_resizing = true;
        m_lastGlobal = event->screenPos().toPoint();
    } else if (!m_resizing && (m_flags & Movable)) {
        m_pressPos = event->pos();
        setCursor(Qt::ArrowCursor);
    }
}

void FileOptionsDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_resizing && (m_flags & Resizable))
        doResize(event->screenPos().toPoint());
    else if (m_flags & Movable)
        move(pos() + (event->pos() - m_pressPos));
}

void FileOptionsDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_resizing = false;
    setCursor(Qt::ArrowCursor);
}

void FileOptionsDialog::doResize(const QPoint& g)
{
    const QSize minSize = minimumSize();
    const QSize maxSize = maximumSize();
    int x = pos().x(), y = pos().y();
    const int w = width(), h = height();
    int nw = w, nh = h, cx = 0, cy = 0;
    const int dx = g.x() - m_lastGlobal.x();
    const int dy = g.y() - m_lastGlobal.y();
    if (m_edge == Left || m_edge == TopLeft || m_edge == BottomLeft) {
        nw = qBound(minSize.width(), w - dx, maxSize.width());
        x = x + w - nw;
        cx = w - (dx + nw);
    } else if (m_edge == Right || m_edge == TopRight || m_edge == BottomRight) {
        nw = qBound(minSize.width(), w + dx, maxSize.width());
        cx = nw - (w + dx);
    }
    if (m_edge == Top || m_edge == TopLeft || m_edge == TopRight) {
        nh = qBound(minSize.height(), h - dy, maxSize.height());
        y = y + h - nh;
        cy = h - (dy + nh);
    } else if (m_edge == Bottom || m_edge == BottomLeft || m_edge == BottomRight) {
        nh = qBound(minSize.height(), h + dy, maxSize.height());
        cy = nh - (h + dy);
    }
    // Keep the pointer on the edge when a size limit stops the resize.
    const QPoint correction(cx, cy);
    if (!correction.isNull())
        QCursor::setPos(g + correction);
    setGeometry(x, y, nw, nh);
    m_lastGlobal = g + correction;
}

void FileOptionsDialog::maximizeWindow()
{
    if (m_maximized) {
        m_maximized = false;
        if (m_savedSize.isValid()) {
            move(m_savedPos);
            resize(m_savedSize.size());
            if (m_maximizeButton)
                setButtonIcons(m_maximizeButton, "skin/top-icon-maxw", "None", QSize(16, 16));
        }
        return;
    }
    m_maximized = true;
    m_savedSize = QRect(QPoint(0, 0), size());
    m_savedPos = pos();
    setGeometry(maximizedGeometry());
    if (m_maximizeButton)
        setButtonIcons(m_maximizeButton, "skin/top-icon-restoresize", "None", QSize(16, 16));
}

void FileOptionsDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QRect cr = contentsRect();
    const int side = scaled(16);
    if (m_closeButton)
        m_closeButton->setGeometry(cr.right() - scaled(24) + 1, cr.top() + scaled(6), side, side);
    if (m_maximizeButton) {
        const int offset = m_closeButton ? scaled(48) : scaled(24);
        m_maximizeButton->setGeometry(cr.right() - offset + 1, cr.top() + scaled(6), side, side);
    }
}

void FileOptionsDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect cr = contentsRect();
    const int r = cornerSize();
    drawDropShadow(painter, cr, 8, r, 0.3);
    drawPanel(painter, this, cr, r);

    const int T = titleHeight();
    int start = scaled(8) - 1;
    if (m_flags & ShowIcon) {
        const int side = scaled(16);
        const QRect square(cr.left() + scaled(8), cr.top() + (T - side) / 2, side, side);
        m_icon.paint(&painter, square, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        start = square.right() + 1;
    }
    if (m_flags & ShowTitle)
        drawTitle(painter, this, start + scaled(4), T, cr.top());
    if (m_flags & (ShowIcon | ShowTitle | CloseButton | MaximizeButton))
        drawSeparator(painter, cr, cr.top() + T - 1);
}

// ---------------------------------------------------------------------------

RoundedShadowdedDialog::RoundedShadowdedDialog(QWidget* parent, int flags)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint), m_flags(flags)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(3, 3, 20, 20);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 25, 0, 0); // the title bar
    m_central = new QWidget;
    m_central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layout->addWidget(m_central);

    if (flags & MinimizeButton) {
        m_minimizeButton = titleButton("skin/top-icon-minw");
        connect(m_minimizeButton, &QToolButton::clicked, this, &RoundedShadowdedDialog::minimizeWindow);
    }
    if (flags & MaximizeButton) {
        m_maximizeButton = titleButton("skin/top-icon-maxw");
        connect(m_maximizeButton, &QToolButton::clicked, this, &RoundedShadowdedDialog::maximizeWindow);
    }
    if (flags & CloseButton) {
        m_closeButton = titleButton("skin/top-icon-closew");
        connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
    }
}

QToolButton* RoundedShadowdedDialog::titleButton(const char* iconName)
{
    auto* button = new QToolButton;
    setButtonIcons(button, iconName, "None", QSize(15, 15));
    button->setParent(this);
    return button;
}

void RoundedShadowdedDialog::setContentLayout(QLayout* layout) { m_central->setLayout(layout); }

void RoundedShadowdedDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPos = event->pos();
    setCursor(Qt::OpenHandCursor);
}

void RoundedShadowdedDialog::mouseMoveEvent(QMouseEvent* event) { move(pos() + (event->pos() - m_pressPos)); }

void RoundedShadowdedDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setCursor(Qt::ArrowCursor);
}

void RoundedShadowdedDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect cr = contentsRect();
    drawDropShadow(painter, cr, 8, 6, 0.3);
    drawPanel(painter, this, cr, 6.0);
    drawTitle(painter, this, cr.left() + scaled(12), scaled(25), cr.top());
    if (!m_minimized)
        drawSeparator(painter, cr, cr.top() + scaled(25) - 1);
}

void RoundedShadowdedDialog::resizeEvent(QResizeEvent* event)
{
    if (m_minimized && m_maximized)
        return;
    QDialog::resizeEvent(event);
    m_central->setGeometry(m_layout->contentsRect());
    const QRect cr = contentsRect();
    const int side = scaled(15);
    const int top = cr.top() + scaled(6);
    if (m_minimizeButton)
        m_minimizeButton->setGeometry(cr.right() - scaled(69) + 1, top, side, side);
    if (m_maximizeButton)
        m_maximizeButton->setGeometry(cr.right() - scaled(46) + 1, top, side, side);
    if (m_closeButton)
        m_closeButton->setGeometry(cr.right() - scaled(23) + 1, top, side, side);
}

void RoundedShadowdedDialog::minimizeWindow()
{
    if (m_minimized) {
        m_minimized = false;
        if (m_savedHeight >= 1) {
            setMinimumHeight(m_savedHeight);
            setMaximumHeight(availableGeometry().height());
        }
        return;
    }
    m_savedHeight = height();
    m_minimized = true;
    setMinimumHeight(scaled(48));
    setMaximumHeight(scaled(48));
}

void RoundedShadowdedDialog::maximizeWindow()
{
    if (m_maximized) {
        m_maximized = false;
        if (m_savedGeometry.isValid()) {
            setGeometry(m_savedGeometry);
            move(availableGeometry().center());
            setMinimumHeight(m_savedGeometry.height());
            setMaximumHeight(availableGeometry().height());
        }
        return;
    }
    m_maximized = true;
    m_savedGeometry = QRect(QPoint(0, 0), size());
    setGeometry(maximizedGeometry());
    setMinimumHeight(m_savedGeometry.height());
    setMaximumHeight(height());
}

} // namespace GUI
} // namespace Zelto
