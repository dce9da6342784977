#include "FloatingDock.h"

#include "DockStyle.h"
#include "GuiStyle.h"
#include "LineDockLayout.h"
#include "MainDockLayout.h"
#include "MainWindow.h"
#include "ToolPalette.h"

#include "kernel/SettingsGroup.h"
#include "platform/QtExtras.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHintReturnMask>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelto {
namespace GUI {

namespace {
constexpr int ShadowBlur = 4;
constexpr int ShadowOffset = 3;
constexpr float DragOpacity = 0.75f;
// Corner resize zones reach this Manhattan distance from the corner pixel.
constexpr int CornerReach = 11;
constexpr int QWidgetSizeMax = 16777215;
constexpr uchar ShadowAlpha = 96;

QWidget* makeShadowParent(QWidget* parent)
{
    return new ShadowWidget(parent, nullptr, ShadowBlur, ShadowOffset);
}

int clampInt(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

struct BlurCoefficients {
    float g, d1, d2, d3;
};

BlurCoefficients blurCoefficients(int sigma)
{
    const float s = float(sigma);
    const float q = s * s * s * s;
    const float inv = 1.0f / q;
    const double sd = s;
    const float A = std::exp(float((((1.1442707 * sd + 0.0130625) * sd - 0.750091) * sd + 0.254673) * double(inv)));
    const float C = std::cos(float((((1.364287 * sd + 0.0088755) * sd - 0.325534) * sd + 0.301621) * double(inv)));
    const float B = std::exp(float((((1.2397166 * sd - 0.0001644) * sd - 0.636358) * sd - 0.0536068) * double(inv)));
    const float k = 1.0f / (B * A * A);
    BlurCoefficients c;
    c.d1 = (2.0f * C * A * B + A * A) * k;
    c.d2 = -(2.0f * C * A + B) * k;
    c.d3 = k;
    c.g = float(1.0 - double(c.d1) - double(c.d2) - double(c.d3));
    return c;
}

// Filters one line of n samples spaced `stride` bytes apart, forwards then backwards.
void blurLine(const BlurCoefficients& c, uchar* data, int n, int stride, std::vector<float>& u)
{
    u.assign(size_t(n), 0.0f);
    float u1 = 0, u2 = 0, u3 = 0;
    for (int i = 0; i < n; ++i) {
        const float v = c.g * float(data[size_t(i) * stride]) + c.d1 * u1 + c.d2 * u2 + c.d3 * u3;
        u[size_t(i)] = v;
        u3 = u2;
        u2 = u1;
        u1 = v;
    }
    float y1 = 0, y2 = 0, y3 = 0;
    for (int i = n - 1; i >= 0; --i) {
        const float y = c.g * u[size_t(i)] + c.d1 * y1 + c.d2 * y2 + c.d3 * y3;
        y3 = y2;
        y2 = y1;
        y1 = y;
        data[size_t(i) * stride] = uchar(clampInt(int(y), 0, 255));
    }
}

// Runs blurLine over `lines` lines; a line equal to the one before takes its result.
void blurLines(const BlurCoefficients& c, uchar* base, int lines, int lineStep, int n, int stride)
{
    std::vector<float> u;
    std::vector<uchar> before(static_cast<size_t>(n)), current(static_cast<size_t>(n)), result(static_cast<size_t>(n));
    for (int l = 0; l < lines; ++l) {
        uchar* line = base + size_t(l) * lineStep;
        for (int i = 0; i < n; ++i)
            current[size_t(i)] = line[size_t(i) * stride];
        if (l > 0 && current == before) {
            for (int i = 0; i < n; ++i)
                line[size_t(i) * stride] = result[size_t(i)];
            continue;
        }
        blurLine(c, line, n, stride, u);
        before = current;
        for (int i = 0; i < n; ++i)
            result[size_t(i)] = line[size_t(i) * stride];
    }
}

} // namespace

void blurAlpha(QImage& image, int sigma)
{
    if (image.isNull() || sigma <= 0)
        return;
    const BlurCoefficients c = blurCoefficients(sigma);
    const int bpl = image.bytesPerLine();
    uchar* bits = image.bits();
    blurLines(c, bits, image.height(), bpl, image.width(), 1);
    blurLines(c, bits, image.width(), 1, image.height(), bpl);
}

ShadowWidget::ShadowWidget(QWidget* parent, FloatingDock* dock, int shadowSize, int offset)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint),
      dock(dock), shadowSize(shadowSize), offset(offset)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const int near = shadowSize + 3 - offset, far = offset + shadowSize + 3;
    setContentsMargins(near, near, far, far);
}

ShadowWidget::~ShadowWidget() = default;

void ShadowWidget::resizeEvent(QResizeEvent* event)
{
    m_cache = QPixmap();
    QWidget::resizeEvent(event);
}

void ShadowWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        m_cache = QPixmap();
    QWidget::changeEvent(event);
}

void ShadowWidget::paintEvent(QPaintEvent*)
{
    if (!dock)
        return;
    if (m_cache.isNull()) {
        QRegion region = dock->mask();
        if (region.isEmpty())
            region = dock->visibleRegion() | dock->childrenRegion();
        QImage image((width() + 3) / 4 * 4, height(), QImage::Format_Alpha8);
        image.fill(Qt::transparent);
        const QPoint shift(offset + contentsMargins().left(), offset + contentsMargins().top());
        for (const QRect& r : region) {
            if (r.left() > r.right() || r.top() > r.bottom())
                continue;
            const QRect moved = r.translated(shift) & image.rect();
            for (int y = moved.top(); y <= moved.bottom(); ++y)
                std::fill_n(image.scanLine(y) + moved.left(), moved.width(), ShadowAlpha);
        }
        blurAlpha(image, shadowSize);
        m_cache = QPixmap::fromImage(image);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);
    ShadowOption option;
    option.initFrom(this);
    option.dockRect = QRectF(0, 0, dock->width(), dock->height());
    option.dockPalette = dock->palette();
    style()->drawPrimitive(PE_FloatingDockShadow, &option, &painter, this);
}

void CornerHolder::onNewTopLeft(const QPoint& topLeft)
{
    if (dock && dock->pos() != topLeft)
        dock->move(topLeft);
}

void CornerHolder::onNewTopRight(const QPoint& topRight)
{
    if (!dock)
        return;
    const QRect f = dock->frameGeometry();
    dock->move(f.left() + topRight.x() - f.right(), topRight.y());
}

std::shared_ptr<CornerHolder> makeCornerHolder(FloatingDock* dock, fDockArea area)
{
    if (area != DockArea::TopLeft && area != DockArea::TopRight)
        return nullptr;
    dock->m_cornerHolder = std::make_shared<CornerHolder>(dock, area);
    return dock->m_cornerHolder;
}

FloatingDock::FloatingDock(QWidget* parent)
    : LineDock(DockArea::Floating, makeShadowParent(parent),
               Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    static_cast<ShadowWidget*>(parentWidget())->dock = this;
    setAutoFillBackground(false);
    setAttribute(Qt::WA_Hover);
    applyStyleMargins();
    dockLayout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    connect(dockLayout(), &LineDockLayout::FloatingDockAdjustSize, this, &FloatingDock::adjustSize,
            Qt::QueuedConnection);
    if (auto* window = qobject_cast<ZeltoMainWindow*>(parent))
        connect(window, &ZeltoMainWindow::myStateChanged, this, &FloatingDock::onParentStateChanged);
    connect(this, &FloatingDock::showDockZone, DockList::instance(), &DockList::updateDockZone);
    connect(this, &FloatingDock::takeMe, DockList::instance(), &DockList::comeToMe);
}

FloatingDock::~FloatingDock()
{
    // Leave the shadow window before it goes, so it never deletes this dock as its child.
    if (ShadowWidget* s = shadow()) {
        s->dock = nullptr;
        setParent(s->parentWidget());
        s->setParent(nullptr);
        s->deleteLater();
    }
    m_cornerHolder.reset();
}

ShadowWidget* FloatingDock::shadow() const { return qobject_cast<ShadowWidget*>(parentWidget()); }

void FloatingDock::applyStyleMargins()
{
    FloatingDockOption option;
    setContentsMargins(styleMargins(this, PM_FloatingDockMarginLeft, &option));
}

FloatingDock* FloatingDock::tearOff(QWidget* palette, const QPoint& globalCursor, const QRect& paletteRect)
{
    auto* line = qobject_cast<LineDock*>(palette->parentWidget());
    if (!line)
        return nullptr;
    // A floating dock's Qt parent is its shadow window, which goes when that
    // dock goes: the new dock belongs to the window the shadow stands for.
    QWidget* owner = line->parentWidget();
    if (auto* shadow = qobject_cast<ShadowWidget*>(owner))
        owner = shadow->parentWidget();
    line->removeWidget(palette);
    auto* dock = new FloatingDock(owner);
    dock->insertWidget(dock->count(), palette, true, false);
    setButtonDownWidget(dock);
    dock->setGeometry(paletteRect.marginsAdded(dock->contentsMargins()));
    dock->m_dragging = true;
    dock->m_lastPos = globalCursor;
    dock->setWindowOpacity(DragOpacity);
    dock->raise();
    dock->show();
    return dock;
}

bool FloatingDock::isAreaAllowed(fDockArea areas) const
{
    return (areas & (m_cornerHolder ? m_cornerHolder->area : DockArea::Floating)) != 0;
}

fDockType FloatingDock::offeredType() const
{
    // A single palette may also go where a plain panel goes.
    int type = dockType();
    if ((type & DockType::Panel) && dockLayout()->count() == 1)
        type |= 1;
    return type;
}

void FloatingDock::startDrag()
{
    m_dragging = true;
    setWindowOpacity(DragOpacity);
    setButtonDownWidget(this);
}

bool FloatingDock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            m_lastPos = press->screenPos().toPoint();
            DockPalette* palette = dockPalette(watched);
            if (palette && palette->isOnHandle(m_lastPos)) {
                startDrag();
                return true;
            }
        }
    }
    return LineDock::eventFilter(watched, event);
}

int FloatingDock::hitEdges(const QPoint& p) const
{
    // Any floating dock, palettes included, resizes by its edges.
    if (m_dragging || !rect().contains(p))
        return 0;
    const int w = width(), h = height();
    const bool byWidth = w > minimumWidth() || w < maximumWidth();
    const bool byHeight = h > minimumHeight() || h < maximumHeight();
    const int dr = w - 1 - p.x(), db = h - 1 - p.y();
    if (byWidth && byHeight) {
        if (p.x() + p.y() < CornerReach)
            return LeftEdge | TopEdge;
        if (dr + p.y() < CornerReach)
            return TopEdge | RightEdge;
        if (p.x() + db < CornerReach)
            return LeftEdge | BottomEdge;
        if (dr + db < CornerReach)
            return RightEdge | BottomEdge;
    }
    const int t = scaled(3);
    const QMargins m = contentsMargins();
    int mask = 0;
    if (byWidth) {
        if (p.x() <= m.left() + t)
            mask |= LeftEdge;
        if (dr < 2)
            mask |= RightEdge;
    }
    if (byHeight) {
        if (p.y() <= m.top() + t)
            mask |= TopEdge;
        if (db <= m.bottom() + t)
            mask |= BottomEdge;
    }
    return mask;
}

bool FloatingDock::setEdgeCursor(int mask)
{
    if (mask == m_cursorEdges)
        return false;
    if (mask == 0) {
        unsetCursor();
        m_cursorEdges = 0;
        return false;
    }
    Qt::CursorShape shape;
    if (((mask & LeftEdge) && (mask & TopEdge)) || ((mask & RightEdge) && (mask & BottomEdge)))
        shape = Qt::SizeFDiagCursor;
    else if (((mask & TopEdge) && (mask & RightEdge)) || ((mask & LeftEdge) && (mask & BottomEdge)))
        shape = Qt::SizeBDiagCursor;
    else if (mask & (TopEdge | BottomEdge))
        shape = Qt::SizeVerCursor;
    else if (mask & (LeftEdge | RightEdge))
        shape = Qt::SizeHorCursor;
    else
        return false;
    setCursor(shape);
    m_cursorEdges = mask;
    return true;
}

void FloatingDock::hoverEnterEvent(QHoverEvent* event)
{
    if (setEdgeCursor(hitEdges(event->posF().toPoint())))
        event->accept();
    else
        LineDock::hoverEnterEvent(event);
}

void FloatingDock::hoverMoveEvent(QHoverEvent* event)
{
    if (setEdgeCursor(hitEdges(event->posF().toPoint())))
        event->accept();
    else
        LineDock::hoverMoveEvent(event);
}

void FloatingDock::hoverLeaveEvent(QHoverEvent* event)
{
    if (m_cursorEdges != 0) {
        unsetCursor();
        m_cursorEdges = 0;
    }
    event->ignore();
}

void FloatingDock::leaveEvent(QEvent* event)
{
    if (!m_dragging && m_resizeEdges == 0) {
        unsetCursor();
        m_cursorEdges = 0;
    }
    LineDock::leaveEvent(event);
}

void FloatingDock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    LineDock::mousePressEvent(event);
    if (event->isAccepted())
        return;
    m_lastPos = event->screenPos().toPoint();
    m_resizeEdges = hitEdges(event->localPos().toPoint());
    if (m_resizeEdges != 0) {
        activateWindow();
        event->accept();
    } else {
        event->ignore();
    }
}

void FloatingDock::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->screenPos().toPoint();
    if (m_dragging) {
        move(pos() + (p - m_lastPos));
        emit showDockZone(p, offeredType(), dockLayout()->allowedAreas());
        m_lastPos = p;
    } else if (m_resizeEdges != 0) {
        resizeBy(p);
    } else {
        dockLayout()->moveSplitter(p);
        m_lastPos = p;
    }
}

void FloatingDock::resizeBy(const QPoint& global)
{
    QPoint p = global;
    const int dx = p.x() - m_lastPos.x(), dy = p.y() - m_lastPos.y();
    int x = pos().x(), y = pos().y();
    const int w = width(), h = height();
    const int minW = minimumWidth(), minH = minimumHeight(), maxW = maximumWidth(), maxH = maximumHeight();
    LineDockLayout* layout = dockLayout();
    layout->growFromTop = false;
    int W = w, H = h, ox = 0, oy = 0;
    if (m_resizeEdges & LeftEdge) {
        W = clampInt(w - dx, minW, maxW);
        x = x + w - W;
        ox = (w - dx) - W;
    } else if (m_resizeEdges & RightEdge) {
        W = clampInt(w + dx, minW, maxW);
        ox = W - (w + dx);
    }
    if (m_resizeEdges & TopEdge) {
        H = clampInt(h - dy, minH, maxH);
        y = y + h - H;
        oy = (h - dy) - H;
        layout->growFromTop = true;
    } else if (m_resizeEdges & BottomEdge) {
        H = clampInt(h + dy, minH, maxH);
        oy = H - (h + dy);
    }
    if (ox != 0 || oy != 0) {
        // Keep the grab point on the edge that stopped.
        p = QPoint(p.x() + ox, p.y() + oy);
        QCursor::setPos(p);
    }
    const int changed = (W != width() ? 1 : 0) | (H != height() ? 2 : 0);
    layout->addResizeFlags(changed);
    setGeometry(x, y, W, H);
    m_lastPos = p;
}

void FloatingDock::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_resizeEdges = 0;
    if (m_dragging) {
        setWindowOpacity(1.0);
        // The target takes the palettes while the drag is still on.
        emit takeMe();
        m_dragging = false;
    }
    if (dockLayout()->dragging)
        dockLayout()->endSplitterDrag();
}

void FloatingDock::adjustSize()
{
    if (isHidden())
        return;
    const QMargins m = contentsMargins();
    LineDockLayout* layout = dockLayout();
    const int minW = std::min(layout->minimumSize().width() + m.left() + m.right(), QWidgetSizeMax);
    const int minH = std::min(layout->minimumSize().height() + m.top() + m.bottom(), QWidgetSizeMax);
    setMinimumSize(minW, minH);
    const int maxW = std::min(std::max(layout->maximumSize().width() + m.left() + m.right(), minW), QWidgetSizeMax);
    const int maxH = std::min(std::max(layout->maximumSize().height() + m.top() + m.bottom(), minH), QWidgetSizeMax);
    setMaximumSize(maxW, maxH);
    const int W = clampInt(width(), minW, maxW);
    QScreen* screen = QGuiApplication::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int cap = screen ? screen->geometry().height() * 9 / 10 : QWidgetSizeMax;
    const int H = clampInt(std::min(layout->sizeHint().height() + m.top() + m.bottom(), cap), minH, maxH);
    if (W >= 0 && H >= 0)
        resize(W, H);
}

void FloatingDock::onParentStateChanged(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized) {
        hide();
        return;
    }
    bool any = false;
    for (int i = 0; i < dockLayout()->count() && !any; ++i)
        any = !dockLayout()->itemAt(i)->isEmpty();
    setVisible(any);
}

void FloatingDock::placeShadow(const QPoint& pos, const QSize& size)
{
    if (ShadowWidget* s = shadow()) {
        const QMargins m = s->contentsMargins();
        s->setGeometry(QRect(QPoint(pos.x() - m.left(), pos.y() - m.top()),
                             QPoint(pos.x() + size.width() - 1 + m.right(), pos.y() + size.height() - 1 + m.bottom())));
    }
}

void FloatingDock::applyMask(const QRect& rect)
{
    FloatingDockOption option;
    option.rect = rect;
    QStyleHintReturnMask mask;
    style()->styleHint(QStyle::SH_WindowFrame_Mask, &option, this, &mask);
    if (!mask.region.isEmpty())
        setMask(mask.region);
}

void FloatingDock::resizeEvent(QResizeEvent* event)
{
    applyMask(QRect(QPoint(0, 0), event->size()));
    placeShadow(pos(), event->size());
    LineDock::resizeEvent(event);
}

void FloatingDock::moveEvent(QMoveEvent* event)
{
    placeShadow(event->pos(), size());
    LineDock::moveEvent(event);
}

void FloatingDock::showEvent(QShowEvent* event)
{
    if (ShadowWidget* s = shadow())
        s->show();
    LineDock::showEvent(event);
}

void FloatingDock::hideEvent(QHideEvent* event)
{
    if (ShadowWidget* s = shadow())
        s->hide();
    LineDock::hideEvent(event);
}

void FloatingDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange) {
        applyStyleMargins();
        clearMask();
        applyMask(rect());
    }
    LineDock::changeEvent(event);
}

void FloatingDock::paintEvent(QPaintEvent*)
{
    FloatingDockOption option;
    option.initFrom(this);
    option.margins = contentsMargins();
    QPainter painter(this);
    style()->drawComplexControl(CC_FloatingDockFrame, &option, &painter, this);
}

bool FloatingDock::event(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu || event->type() == QEvent::StatusTip) {
        // The shadow window answers for the dock; sendEvent clears the spontaneous flag.
        if (QWidget* s = parentWidget())
            QCoreApplication::sendEvent(s, event);
        return event->isAccepted();
    }
    return LineDock::event(event);
}

void FloatingDock::saveSettings(SettingsGroupRW& parent)
{
    SettingsArrayRW array(parent, QStringLiteral("FloatingDock"), -1);
    const QSize hint = sizeHint();
    array.setValue(QStringLiteral("SavedWidth"), hint.width());
    array.setValue(QStringLiteral("SavedHeight"), hint.height());
    array.setValue(QStringLiteral("Geometry"), saveGeometry());
    array.setValue(QStringLiteral("Area"), m_cornerHolder ? m_cornerHolder->area : 0);
    for (int i = 0; i < dockLayout()->count(); ++i) {
        if (DockPalette* palette = dockPalette(dockLayout()->itemAt(i)->widget())) {
            array.setArrayIndex(i);
            palette->saveSettings(array);
        }
    }
}

void installToolPaletteDocking()
{
    ToolPaletteDocking docking;
    docking.dockingEnabled = &BaseDock::dockingEnabled;
    docking.lineDockOrientation = [](const QWidget* parent, Qt::Orientation* orientation) {
        const auto* line = qobject_cast<const LineDock*>(parent);
        if (line)
            *orientation = line->orientation();
        return line != nullptr;
    };
    docking.mainWindowArea = [](const QWidget* palette) {
        const auto* line = qobject_cast<const LineDock*>(palette->parentWidget());
        const auto* window = line ? qobject_cast<const ZeltoMainWindow*>(line->parentWidget()) : nullptr;
        return window ? window->dockLayout()->areaOf(palette) : 0;
    };
    docking.isFloatingDock = [](const QWidget* parent) { return qobject_cast<const FloatingDock*>(parent) != nullptr; };
    docking.tearOff = [](ToolPalette* palette, const QRect& rect, const QPoint& cursor) {
        return FloatingDock::tearOff(palette, cursor, rect) != nullptr;
    };
    setToolPaletteDocking(docking);
}

} // namespace GUI
} // namespace Zelto
