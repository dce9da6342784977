#include "ToolPalette.h"

#include "kernel/SettingsGroup.h"

#include <QActionEvent>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimerEvent>
#include <QWidgetAction>

#include <algorithm>
#include <cstdlib>

namespace Zelto {
namespace GUI {

namespace {

ToolPaletteDocking g_docking;

bool dockingEnabled() { return g_docking.dockingEnabled && g_docking.dockingEnabled(); }

constexpr int Unbounded = 16777215;

// Width and height in the palette's running direction and across it.
int along(const QSize& s, Qt::Orientation o) { return o == Qt::Horizontal ? s.width() : s.height(); }
int across(const QSize& s, Qt::Orientation o) { return o == Qt::Horizontal ? s.height() : s.width(); }
QSize oriented(int a, int b, Qt::Orientation o) { return o == Qt::Horizontal ? QSize(a, b) : QSize(b, a); }

class ButtonItem : public ToolPaletteItem
{
public:
    using ToolPaletteItem::ToolPaletteItem;
    ~ButtonItem() override { widget()->deleteLater(); }
};

class WidgetItem : public ToolPaletteItem
{
public:
    using ToolPaletteItem::ToolPaletteItem;
    ~WidgetItem() override
    {
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(action()))
            if (widget())
                widgetAction->releaseWidget(widget());
    }
};

class SeparatorItem : public ToolPaletteItem
{
public:
    using ToolPaletteItem::ToolPaletteItem;
    ~SeparatorItem() override { delete widget(); }
    QSize sizeHint() const override { return sized(-1); }
    QSize minimumSize() const override { return sized(0); }
    QSize maximumSize() const override { return sized(Unbounded); }
    Qt::Orientations expandingDirections() const override
    {
        return separator()->orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    }

private:
    ToolPaletteSeparator* separator() const { return static_cast<ToolPaletteSeparator*>(wid); }
    QSize sized(int other) const
    {
        const int e = wid->style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, wid);
        return separator()->orientation() == Qt::Horizontal ? QSize(e, other) : QSize(other, e);
    }
};

} // namespace

void setToolPaletteDocking(const ToolPaletteDocking& docking) { g_docking = docking; }
const ToolPaletteDocking& toolPaletteDocking() { return g_docking; }

bool ToolPaletteItem::isEmpty() const { return !m_action || !m_action->isVisible(); }

// ---------------------------------------------------------------------------

ToolPaletteButton::ToolPaletteButton(QWidget* parent) : QToolButton(parent)
{
    setMinimumSize(29, 29);
    setProperty("zeltoShape", QStringLiteral("ToolType"));
    disconnect(this, &QToolButton::pressed, nullptr, nullptr);
    connect(this, &QToolButton::pressed, this, &ToolPaletteButton::onButtonPressed);
}

void ToolPaletteButton::setDefaultAction(QAction* action)
{
    if (QAction* old = defaultAction())
        if (old->menu())
            disconnect(old->menu(), &QMenu::triggered, this, &ToolPaletteButton::onMenuTriggered);
    QToolButton::setDefaultAction(action);
    if (action && action->menu())
        connect(action->menu(), &QMenu::triggered, this, &ToolPaletteButton::onMenuTriggered);
}

void ToolPaletteButton::onButtonPressed()
{
    QAction* action = defaultAction();
    if (!action || !action->menu() || popupMode() == QToolButton::MenuButtonPopup)
        return;
    const int delay = style()->styleHint(QStyle::SH_ToolButton_PopupDelay, nullptr, this);
    if (popupMode() == QToolButton::DelayedPopup && m_menuTimer == 0 && delay > 0)
        m_menuTimer = startTimer(delay, Qt::CoarseTimer);
    else if (popupMode() == QToolButton::InstantPopup || delay == 0)
        showMenu();
}

void ToolPaletteButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_menuTimer || m_menuTimer == 0) {
        QToolButton::timerEvent(event);
        return;
    }
    killTimer(m_menuTimer);
    m_menuTimer = 0;
    if (isDown())
        showMenu();
}

void ToolPaletteButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && popupMode() == QToolButton::MenuButtonPopup) {
        if (defaultAction() && defaultAction()->menu())
            showMenu();
        return;
    }
    QToolButton::mousePressEvent(event);
}

QPoint ToolPaletteButton::menuPosition(const QSize& menuSize) const
{
    const int mw = menuSize.width(), mh = menuSize.height();
    const QRect s = screen() ? screen()->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
    const auto* palette = qobject_cast<const ToolPalette*>(parentWidget());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPoint p;
    if (!palette || palette->orientation() == Qt::Horizontal) {
        const QPoint below = rtl ? rect().bottomRight() - QPoint(mw, 0) : rect().bottomLeft();
        if (mapToGlobal(rect().bottomLeft()).y() + mh > s.height())
            p = mapToGlobal(QPoint(below.x(), -mh));
        else
            p = mapToGlobal(below);
    } else if (!rtl) {
        const QPoint right = mapToGlobal(rect().topRight());
        p = right.x() + mw > s.right() ? mapToGlobal(QPoint(-mw, 0)) : right;
    } else {
        const QPoint left = mapToGlobal(rect().topLeft()) - QPoint(mw, 0);
        p = left.x() < s.left() ? mapToGlobal(rect().topRight()) : left;
    }
    p.setX(qBound(s.left(), p.x(), s.right() - mw));
    p.setY(p.y() + 1);
    return p;
}

void ToolPaletteButton::showMenu()
{
    QAction* action = defaultAction();
    QMenu* menu = action ? action->menu() : nullptr;
    if (!menu)
        return;
    const auto connection = connect(menu, &QMenu::aboutToHide, this, &ToolPaletteButton::onUpdateButtonDown);
    menu->exec(menuPosition(menu->sizeHint()));
    disconnect(connection);
}

void ToolPaletteButton::onMenuTriggered(QAction* action)
{
    if (action)
        emit triggered(action);
}

void ToolPaletteButton::onUpdateButtonDown() { setDown(false); }

// ---------------------------------------------------------------------------

ToolPaletteSeparator::ToolPaletteSeparator(Qt::Orientation orientation, QWidget* parent)
    : QFrame(parent), m_orientation(orientation)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFrameShadow(QFrame::Plain);
    setOrientation(orientation);
}

void ToolPaletteSeparator::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    // Across the palette's direction: a vertical line in a row.
    setFrameShape(orientation == Qt::Horizontal ? QFrame::VLine : QFrame::HLine);
}

// ---------------------------------------------------------------------------

ToolPaletteLayout::ToolPaletteLayout(ToolPalette* palette) : QLayout(palette), m_palette(palette)
{
    const int icon = palette->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, palette);
    m_iconSize = QSize(icon, icon);
    setContentsMargins(0, 0, 0, 0);
    setSpacing(1);
    setSizeConstraint(QLayout::SetMinAndMaxSize);
}

ToolPaletteLayout::~ToolPaletteLayout()
{
    // Out of the list before deleting: a deleted separator's ChildRemoved
    // makes the layout look for its item.
    while (!m_items.empty()) {
        ToolPaletteItem* item = m_items.back();
        m_items.pop_back();
        delete item;
    }
}

bool ToolPaletteLayout::handleShown() const { return m_movable && dockingEnabled(); }

void ToolPaletteLayout::insertAction(int index, QAction* action)
{
    if (index < 0 || index > count())
        index = count();
    ToolPaletteItem* item;
    if (auto* widgetAction = qobject_cast<QWidgetAction*>(action)) {
        QWidget* widget = widgetAction->requestWidget(m_palette);
        if (widget)
            widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        item = new WidgetItem(widget, action);
    } else if (action->isSeparator()) {
        auto* separator = new ToolPaletteSeparator(m_orientation, m_palette);
        connect(m_palette, &ToolPalette::orientationChanged, separator, &ToolPaletteSeparator::setOrientation);
        item = new SeparatorItem(separator, action);
    } else {
        auto* button = new ToolPaletteButton(m_palette);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(m_iconSize);
        button->setToolButtonStyle(m_palette->toolButtonStyle());
        connect(m_palette, &ToolPalette::iconSizeChanged, button, &QToolButton::setIconSize);
        connect(m_palette, &ToolPalette::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
        button->setDefaultAction(action);
        connect(button, &QToolButton::triggered, m_palette, &ToolPalette::actionTriggered);
        item = new ButtonItem(button, action);
    }
    m_items.insert(m_items.begin() + index, item);
    invalidate();
}

int ToolPaletteLayout::indexOfAction(const QAction* action) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->action() == action)
            return int(i);
    return -1;
}

void ToolPaletteLayout::invalidate()
{
    m_dirty = true;
    QLayout::invalidate();
}

void ToolPaletteLayout::addItem(QLayoutItem*)
{
    qWarning("ToolPaletteLayout::addItem(): please use addAction() instead");
}

Qt::Orientations ToolPaletteLayout::expandingDirections() const { return m_orientation; }

QLayoutItem* ToolPaletteLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[size_t(index)] : nullptr;
}

void ToolPaletteLayout::releaseItem(ToolPaletteItem* item)
{
    if (auto* widgetAction = qobject_cast<QWidgetAction*>(item->action())) {
        if (item->widget())
            widgetAction->releaseWidget(item->widget());
    } else if (QWidget* widget = item->widget()) {
        widget->hide();
        widget->deleteLater();
    }
}

QLayoutItem* ToolPaletteLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    ToolPaletteItem* item = m_items[size_t(index)];
    m_items.erase(m_items.begin() + index);
    releaseItem(item);
    invalidate();
    return item;
}

int ToolPaletteLayout::indexOf(QWidget* widget) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->widget() == widget)
            return int(i);
    return -1;
}

void ToolPaletteLayout::computeMetrics() const
{
    const Qt::Orientation o = m_orientation;
    QMargins m = contentsMargins();
    if (handleShown()) {
        const int extent = m_palette->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, m_palette);
        if (o == Qt::Horizontal)
            m.setLeft(m.left() + extent + spacing());
        else
            m.setTop(m.top() + extent + spacing());
    }
    m_records.clear();
    int minSum = 0, hintSum = 0, minAcross = 0, hintAcross = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const ToolPaletteItem* item = m_items[i];
        if (!item->isEmpty()) {
            const QSize hint = item->sizeHint(), minimum = item->minimumSize(), maximum = item->maximumSize();
            const bool grows = (item->expandingDirections() & o) &&
                               (along(hint, o) < along(maximum, o) || along(hint, o) > along(minimum, o));
            m_records.push_back({hint, maximum, minimum, grows});
            minSum += along(minimum, o);
            hintSum += along(hint, o);
            minAcross = std::max(minAcross, across(minimum, o));
            hintAcross = std::max(hintAcross, across(hint, o));
        }
        if (i + 1 < m_items.size()) {
            minSum += spacing();
            hintSum += spacing();
        }
    }
    const int alongMargins = o == Qt::Horizontal ? m.left() + m.right() : m.top() + m.bottom();
    const int acrossMargins = o == Qt::Horizontal ? m.top() + m.bottom() : m.left() + m.right();
    m_min = oriented(minSum + alongMargins, minAcross + acrossMargins, o);
    m_max = oriented(Unbounded, across(m_min, o), o).expandedTo(m_min);
    m_hint = oriented(hintSum + alongMargins, hintAcross + acrossMargins, o).expandedTo(m_min).boundedTo(m_max);
    m_dirty = false;
}

QSize ToolPaletteLayout::minimumSize() const
{
    if (m_dirty)
        computeMetrics();
    return m_min;
}

QSize ToolPaletteLayout::sizeHint() const
{
    if (m_dirty)
        computeMetrics();
    return m_hint;
}

QSize ToolPaletteLayout::maximumSize() const
{
    if (m_dirty)
        computeMetrics();
    return m_max;
}

void ToolPaletteLayout::setGeometry(const QRect& r)
{
    if (!m_dirty && r == geometry())
        return;
    QLayout::setGeometry(r);
    if (m_dirty)
        computeMetrics();
    const Qt::Orientation o = m_orientation;
    const QRect contents = contentsRect();
    int free = along(contents.size(), o) - along(m_hint, o);
    int growing = 0;
    if (free < 1)
        free = 0;
    else
        growing = int(std::count_if(m_records.begin(), m_records.end(), [](const Record& r) { return r.expanding; }));
    int p = o == Qt::Horizontal ? contents.left() : contents.top();
    if (handleShown())
        p += m_palette->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, m_palette) + spacing();
    const int acrossStart = o == Qt::Horizontal ? contents.top() : contents.left();
    const int acrossSpace = across(contents.size(), o);
    std::vector<QRect> rects;
    for (const Record& record : m_records) {
        int length = along(record.hint, o);
        if (free > 0 && record.expanding && growing > 0) {
            const int g = std::max(along(record.minimum, o) - length,
                                   std::min(along(record.maximum, o) - length, free / growing));
            length += g;
            free -= g;
            --growing;
        }
        int thickness = across(record.hint, o);
        if (thickness < 0)
            thickness = acrossSpace;
        const int start = acrossStart + std::max(0, acrossSpace - thickness) / 2;
        rects.push_back(o == Qt::Horizontal ? QRect(p, start, length, thickness) : QRect(start, p, thickness, length));
        p += length + spacing();
    }
    std::vector<QWidget*> toHide;
    size_t next = 0;
    for (ToolPaletteItem* item : m_items) {
        if (item->isEmpty()) {
            if (item->widget() && !item->widget()->isHidden())
                toHide.push_back(item->widget());
            continue;
        }
        item->setGeometry(rects[next++]);
        if (item->widget() && item->widget()->isHidden())
            item->widget()->show();
    }
    for (QWidget* widget : toHide)
        widget->hide();
}

// ---------------------------------------------------------------------------

ToolPalette::ToolPalette(const char* idString, QWidget* parent) : QWidget(parent), m_id(idString)
{
    m_toggle = new QAction(this);
    m_toggle->setCheckable(true);
    m_toggle->setChecked(true);
    connect(m_toggle, &QAction::triggered, this, &ToolPalette::setVisible);
    m_layout = new ToolPaletteLayout(this);
    const int frame = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    setContentsMargins(frame, frame, frame, frame);
}

ToolPalette::~ToolPalette()
{
    // Items go while the palette is whole: the widgets they delete report
    // their removal to it.
    while (QLayoutItem* item = m_layout->takeAt(0))
        delete item;
}

QAction* ToolPalette::addAction(const QIcon& icon, const QString& text)
{
    auto* action = new QAction(icon, text, this);
    m_ownActions << action;
    QWidget::addAction(action);
    m_layout->insertAction(-1, action);
    return action;
}

QAction* ToolPalette::addSeparator()
{
    auto* action = new QAction(this);
    action->setSeparator(true);
    m_ownActions << action;
    QWidget::addAction(action);
    m_layout->insertAction(-1, action);
    return action;
}

void ToolPalette::insertAction(QAction* before, QAction* action)
{
    if (!action)
        return;
    // An action already here moves: its old button goes first, so the
    // place of "before" is looked up without it.
    if (actions().contains(action))
        removeAction(action);
    const int at = m_layout->indexOfAction(before);
    if (at >= 0)
        QWidget::insertAction(before, action);
    else
        QWidget::addAction(action);
    m_layout->insertAction(at, action);
}

void ToolPalette::clear()
{
    while (QLayoutItem* item = m_layout->takeAt(0))
        delete item;
    const QList<QAction*> own = m_ownActions;
    m_ownActions.clear();
    qDeleteAll(own);
    for (QAction* action : actions())
        removeAction(action);
    m_layout->invalidate();
}

void ToolPalette::setMovable(bool movable)
{
    if (movable == m_layout->movable())
        return;
    m_layout->setMovable(movable);
    m_layout->invalidate();
    emit movableChanged(movable);
}

void ToolPalette::fillOption(ToolPaletteOption* option) const
{
    option->initFrom(this);
    if (orientation() == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
    option->dockSide = g_docking.mainWindowArea ? g_docking.mainWindowArea(this) : 0;
    option->showHandle = m_layout->handleShown();
    option->floating = g_docking.isFloatingDock && g_docking.isFloatingDock(parentWidget());
    option->spacing = m_layout->spacing();
}

bool ToolPalette::isOnHandle(const QPoint& globalPos) const
{
    ToolPaletteOption option;
    fillOption(&option);
    return style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this).contains(mapFromGlobal(globalPos));
}

void ToolPalette::saveSettings(SettingsGroupRW& group)
{
    SettingsArrayRW array(group, QStringLiteral("ToolPalette"), -1);
    array.setValue(QStringLiteral("IdString"), m_id);
    array.setValue(QStringLiteral("Visible"), m_toggle->isChecked());
}

void ToolPalette::setVisible(bool visible)
{
    m_toggle->setChecked(visible);
    QWidget::setVisible(visible);
}

void ToolPalette::setIconSize(const QSize& size)
{
    if (size.width() < 0 || size.height() < 0 || size == m_layout->iconSize())
        return;
    m_layout->setIconSize(size);
    emit iconSizeChanged(size);
    m_layout->invalidate();
}

void ToolPalette::setToolButtonStyle(Qt::ToolButtonStyle style)
{
    if (style == m_buttonStyle)
        return;
    m_buttonStyle = style;
    setMinimumSize(0, 0);
    emit toolButtonStyleChanged(style);
}

bool ToolPalette::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange: {
        Qt::Orientation o;
        if (g_docking.lineDockOrientation && g_docking.lineDockOrientation(parentWidget(), &o) &&
            o != m_layout->orientation()) {
            m_layout->setOrientation(o);
            m_layout->invalidate();
            emit orientationChanged(o);
        }
        m_layout->invalidate();
        break;
    }
    case QEvent::ShowToParent:
        if (parentWidget())
            parentWidget()->show();
        break;
    case QEvent::HideToParent:
        updateGeometry();
        break;
    case QEvent::StyleChange: {
        const int frame = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
        if (contentsMargins() == QMargins(frame, frame, frame, frame)) {
            QResizeEvent resize(size(), size());
            QCoreApplication::sendEvent(this, &resize);
        } else {
            setContentsMargins(frame, frame, frame, frame);
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void ToolPalette::mousePressEvent(QMouseEvent* event)
{
    if (m_layout->handleShown() && event->button() == Qt::LeftButton && isOnHandle(event->globalPos())) {
        m_layout->pressPoint = event->globalPos();
        event->accept();
        return;
    }
    event->ignore();
}

void ToolPalette::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_layout->pressPoint || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    const QPoint delta = event->globalPos() - *m_layout->pressPoint;
    if (std::abs(delta.x()) + std::abs(delta.y()) < TearOffDistance) {
        event->ignore();
        return;
    }
    tearOff(event->globalPos());
    m_layout->pressPoint.reset();
    event->accept();
}

void ToolPalette::tearOff(const QPoint& cursor)
{
    if (!g_docking.tearOff)
        return;
    const QPoint delta = cursor - *m_layout->pressPoint;
    QRect r(mapToGlobal(QPoint(0, 0)) + delta, size());
    if (orientation() == Qt::Horizontal) {
        // Turned by a quarter, keeping the cursor's offset along the palette.
        const QRect turned(cursor.x() - (r.bottom() - cursor.y()), cursor.y() + (r.left() - cursor.x()), r.height(),
                           r.width());
        r = turned;
    }
    g_docking.tearOff(this, r, cursor);
}

void ToolPalette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ToolPaletteOption option;
    fillOption(&option);
    style()->drawControl(CE_ToolPalettePanel, &option, &painter, this);
}

void ToolPalette::actionEvent(QActionEvent* event)
{
    switch (event->type()) {
    case QEvent::ActionRemoved: {
        const int index = m_layout->indexOfAction(event->action());
        if (index >= 0)
            delete m_layout->takeAt(index);
        break;
    }
    case QEvent::ActionChanged:
        m_layout->invalidate();
        break;
    default:
        break;
    }
}

} // namespace GUI
} // namespace Zelto
