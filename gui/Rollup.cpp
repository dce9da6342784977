#include "Rollup.h"

#include "GuiStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWindow>

namespace Zelto {
namespace GUI {

bool RollupBar::s_justCollapsed = false;

namespace {

QBoxLayout::Direction directionOf(int side)
{
    switch (side) {
    case RollupBar::SideRight:
        return QBoxLayout::RightToLeft;
    case RollupBar::SideTop:
        return QBoxLayout::TopToBottom;
    case RollupBar::SideBottom:
        return QBoxLayout::BottomToTop;
    default:
        return QBoxLayout::LeftToRight;
    }
}

// "png/expand_to_<where>": the arrow points where a click moves the panel.
QString arrowIconName(int side, bool expanded)
{
    QString name = QStringLiteral("png/expand_to_");
    switch (side) {
    case RollupBar::SideLeft:
        return name + (expanded ? "left" : "right");
    case RollupBar::SideRight:
        return name + (expanded ? "right" : "left");
    case RollupBar::SideTop:
        return name + (expanded ? "top" : "bottom");
    case RollupBar::SideBottom:
        return name + (expanded ? "bottom" : "top");
    default:
        return name;
    }
}

} // namespace

RollupBar::RollupBar(QWidget* parent, int side, QWidget* content) : QWidget(parent)
{
    setProperty("IgnoreScale", true); // the skins must not scale the slim bar
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("rollupBtn"));
    m_button->setCheckable(false);
    m_button->setAutoRaise(true);
    m_button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_button->setIconSize(QSize(16, 16));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setProperty("zeltoShape", QStringLiteral("None"));
    m_layout->addWidget(m_button);
    m_expandedBrush = m_collapsedBrush = m_button->palette().brush(QPalette::Window);

    m_popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    auto* popupLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->setSpacing(0);
    m_popup->installEventFilter(this);

    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(ShowDelayMs);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(HideDelayMs);
    connect(&m_showTimer, &QTimer::timeout, this, &RollupBar::showPopup);
    connect(&m_hideTimer, &QTimer::timeout, this, &RollupBar::hidePopup);
    connect(m_button, &QToolButton::clicked, this, &RollupBar::my_rollupBtn_clicked);

    setSide(side);
    setContent(content);
    renewLook();
}

RollupBar::~RollupBar()
{
    m_showTimer.stop();
    m_hideTimer.stop();
    m_popup->removeEventFilter(this);
    disconnect();
    qWarning("~RollupBar() exec\n");
}

void RollupBar::setSide(int side)
{
    if (side == m_side)
        return;
    m_side = side;
    m_layout->setDirection(directionOf(side));
    const bool upright = side == SideLeft || side == SideRight;
    const QSizePolicy policy = upright ? QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding)
                                       : QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizePolicy(policy);
    m_button->setSizePolicy(policy);
    renewLook();
}

void RollupBar::setContent(QWidget* content)
{
    if (content == m_content)
        return;
    if (m_content) {
        if (m_expanded)
            m_content->hide();
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    if (content) {
        content->setParent(this);
        m_layout->addWidget(content);
        content->setVisible(m_expanded);
    }
}

void RollupBar::setExpanded(bool expanded)
{
    if (m_content) {
        if (expanded) {
            if (m_content->parentWidget() == m_popup) {
                m_content->setParent(this);
                m_layout->addWidget(m_content);
            }
            m_content->show();
        } else {
            m_content->hide();
        }
        if (!hasExternal() && !expanded)
            s_justCollapsed = true;
        if (m_popup->isVisible())
            m_popup->hide();
    }
    m_expanded = expanded;
    updateButtons();
    renewLook();
    emit expandChanged(expanded);
}

void RollupBar::updateButtons()
{
    if (!hasExternal()) {
        m_button->setVisible(m_popupMode);
        return;
    }
    m_button->setVisible(m_popupMode && !m_expanded);
    if (m_collapseButton && m_expandButton && m_collapseButton != m_expandButton) {
        m_collapseButton->setVisible(m_popupMode && m_expanded);
        m_expandButton->setVisible(m_popupMode && !m_expanded);
    }
}

void RollupBar::setPopupMode(bool on)
{
    m_popupMode = on;
    if (!on && !m_expanded)
        setExpanded(true);
    updateButtons();
}

void RollupBar::setExternalButtons(QAbstractButton* collapse, QAbstractButton* expand)
{
    for (QAbstractButton* old : {m_collapseButton.data(), m_expandButton.data()})
        if (old)
            disconnect(old, &QAbstractButton::clicked, this, &RollupBar::my_rollupBtn_clicked);
    m_collapseButton = collapse ? collapse : expand;
    m_expandButton = expand ? expand : collapse;
    for (QAbstractButton* button : {collapse, expand}) {
        if (!button)
            continue;
        connect(button, &QAbstractButton::clicked, this, &RollupBar::my_rollupBtn_clicked, Qt::UniqueConnection);
        button->setProperty("zeltoShape", QStringLiteral("None"));
    }
    renewLook();
    updateButtons();
}

void RollupBar::setBackgrounds(const QBrush& expanded, const QBrush& collapsed)
{
    m_expandedBrush = expanded;
    m_collapsedBrush = collapsed;
    renewLook();
}

void RollupBar::renewLook()
{
    const QIcon current = styleIcon(arrowIconName(m_side, m_expanded));
    m_button->setIcon(current);
    if (m_collapseButton && m_collapseButton == m_expandButton) {
        m_collapseButton->setIcon(m_button->icon());
    } else if (m_collapseButton && m_expandButton) {
        m_collapseButton->setIcon(styleIcon(arrowIconName(m_side, true)));
        m_expandButton->setIcon(styleIcon(arrowIconName(m_side, false)));
    }
    QPalette palette = m_button->palette();
    palette.setBrush(QPalette::All, QPalette::Window, m_expanded ? m_expandedBrush : m_collapsedBrush);
    m_button->setPalette(palette);
    m_button->setAutoFillBackground(true);
}

void RollupBar::my_rollupBtn_clicked() { setExpanded(!m_expanded); }

bool RollupBar::cursorOutside() const
{
    const QPoint cursor = QCursor::pos();
    const QRect bar(mapToGlobal(QPoint(0, 0)), size());
    const QRect popup(m_popup->mapToGlobal(QPoint(0, 0)), m_popup->size());
    return !bar.contains(cursor) && !popup.contains(cursor);
}

void RollupBar::leftBarOrPopup()
{
    if (QApplication::activePopupWidget() == m_popup && cursorOutside())
        m_hideTimer.start();
}

bool RollupBar::event(QEvent* event)
{
    if (!m_expanded) {
        if (event->type() == QEvent::Enter) {
            m_hideTimer.stop();
            if (!m_popup->isVisible() && window()->isActiveWindow()) {
                // Collapsing leaves the mouse on the bar: no pop-up until it comes back.
                if (s_justCollapsed)
                    s_justCollapsed = false;
                else
                    m_showTimer.start();
            }
        } else if (event->type() == QEvent::Leave) {
            m_showTimer.stop();
            leftBarOrPopup();
        }
    }
    return QWidget::event(event);
}

bool RollupBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup) {
        switch (event->type()) {
        case QEvent::Enter:
            m_hideTimer.stop();
            break;
        case QEvent::Leave:
            leftBarOrPopup();
            break;
        case QEvent::ContextMenu:
        case QEvent::StatusTip:
            if (parentWidget()) {
                event->setAccepted(false);
                QCoreApplication::sendEvent(parentWidget(), event);
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RollupBar::showPopup()
{
    if (m_expanded || m_popup->isVisible())
        return;
    if (m_content) {
        m_popup->layout()->addWidget(m_content);
        m_content->show();
    }
    m_popup->layout()->activate();
    const QSize hint = m_popup->sizeHint();
    const int w = width(), h = height();
    QSize size = hint;
    QPoint offset(0, 0);
    const bool beside = !hasExternal();
    switch (m_side) {
    case SideLeft:
        size = QSize(hint.width(), h);
        offset = beside ? QPoint(w, 0) : QPoint(0, 0);
        break;
    case SideRight:
        size = QSize(hint.width(), h);
        offset = beside ? QPoint(-hint.width(), 0) : QPoint(w - hint.width(), 0);
        break;
    case SideTop:
        size = QSize(w, hint.height());
        offset = beside ? QPoint(0, h) : QPoint(0, 0);
        break;
    case SideBottom:
        size = QSize(w, hint.height());
        offset = beside ? QPoint(0, -hint.height()) : QPoint(0, h - hint.height());
        break;
    default:
        break;
    }
    m_popup->setFixedSize(size);
    m_popup->move(mapToGlobal(QPoint(0, 0)) + offset);
    m_popup->show();
}

void RollupBar::hidePopup() { m_popup->hide(); }

// ---------------------------------------------------------------------------

RollupHeaderWidget::RollupHeaderWidget(QWidget* parent) : QWidget(parent) { renewPalette(); }

void RollupHeaderWidget::renewPalette()
{
    QPalette p = palette();
    const QColor text = customColor(RollupHeaderTextColor, QColor());
    if (text.isValid())
        p.setColor(QPalette::All, QPalette::WindowText, text);
    p.setColor(QPalette::All, QPalette::Window, customColor(RollupHeaderColor, p.color(QPalette::Window)));
    setPalette(p);
}

bool RollupHeaderWidget::event(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        renewPalette();
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------

RollupBox::RollupBox(QWidget* parent) : QWidget(parent)
{
    m_busy = true;
    // The box sets its own fixed height from its header and content, and
    // again after every skin change; the skins' rescaling of remembered
    // minimum and maximum sizes would put back the height it had when first
    // polished (usually the closed one) and collapse an open box.
    setProperty("IgnoreScale", true);
    m_animation = new cAnimationHelper(this);
    m_animation->setEasingCurve(QEasingCurve::InQuint);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_animation->state() == QAbstractAnimation::Running)
            applyHeight(value.toInt());
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new RollupHeaderWidget(this);
    m_header->setObjectName(QStringLiteral("__RollupHeader__"));
    m_header->setFixedHeight(scaled(18));
    m_header->setAutoFillBackground(true);
    m_header->installEventFilter(this);
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(scaled(10), 0, scaled(10), 0);
    row->setSpacing(scaled(10));
    m_check = new QCheckBox(m_header);
    m_check->setChecked(true);
    m_check->hide();
    connect(m_check, &QCheckBox::clicked, this, [this](bool flag) {
        setChecked(flag);
        emit CheckClicked(flag);
    });
    m_title = new QLabel(m_header);
    QFont bold = m_title->font();
    bold.setWeight(QFont::Bold);
    m_title->setFont(bold);
    auto* menuButton = new QToolButton(m_header);
    menuButton->hide();
    m_expandButton = new QToolButton(m_header);
    m_expandButton->setCheckable(true);
    m_expandButton->setChecked(false);
    m_expandButton->setFocusPolicy(Qt::NoFocus);
    m_expandButton->setIcon(styleIcon(QStringLiteral("Docking/expander")));
    connect(m_expandButton, &QToolButton::toggled, this, &RollupBox::OnExpandToggled);
    row->addWidget(m_check);
    row->addWidget(m_title);
    row->addStretch();
    row->addWidget(menuButton);
    row->addWidget(m_expandButton);
    column->addWidget(m_header);

    if (isModernSkin()) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setFixedHeight(1);
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(line);
    }

    m_container = new QWidget(this);
    m_container->setContentsMargins(5, 3, 5, 3);
    m_container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_container->setFocusPolicy(Qt::NoFocus);
    m_container->installEventFilter(this);
    column->addWidget(m_container);
    m_busy = false;
    applyHeight(collapsedHeight());
}

QString RollupBox::text() const { return m_title->text(); }

void RollupBox::setText(const QString& text) { m_title->setText(text); }

void RollupBox::setChecked(bool checked)
{
    m_check->setChecked(checked);
    m_container->setEnabled(checked);
}

int RollupBox::collapsedHeight() const { return m_header->minimumHeight(); }

int RollupBox::expandedHeight() const
{
    int height = m_header->minimumHeight();
    if (m_content) {
        const int minimum = m_content->minimumHeight();
        const QMargins margins = m_container->contentsMargins();
        height += (minimum < 1 ? m_content->sizeHint().height() : minimum) + margins.top() + margins.bottom();
    }
    return height;
}

void RollupBox::applyHeight(int height)
{
    if (QWindow* native = windowHandle()) {
        native->setMinimumHeight(0);
        native->setMaximumHeight(height);
    }
    setFixedHeight(height);
}

void RollupBox::doExpand(bool val, bool animate)
{
    const bool changed = m_expanded != val;
    m_expanded = val;
    {
        const QSignalBlocker blocker(m_expandButton);
        m_expandButton->setChecked(val);
    }
    QWidget* navigator = findChild<QWidget*>(QStringLiteral("mainNavigator"));
    if (navigator && !val) {
        navigator->hide();
        qWarning("mainNavigator hided\n");
    }
    const bool animated = !navigator && changed && animate;
    m_animation->stop();
    const int from = val ? collapsedHeight() : expandedHeight();
    const int to = val ? expandedHeight() : collapsedHeight();
    if (animated) {
        m_animation->setStartValue(from);
        m_animation->setEndValue(to);
        m_animation->start();
    } else {
        applyHeight(to);
        if (navigator && val) {
            navigator->show();
            qWarning("mainNavigator showed\n");
        }
    }
    emit expandChanged(val, animated);
}

void RollupBox::OnExpandToggled(bool v)
{
    if (v == m_expanded)
        return;
    emit expandClicked(v);
    doExpand(v, true);
}

void RollupBox::takeContent(QWidget* widget)
{
    if (m_content) {
        m_content->removeEventFilter(this);
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_busy = true;
    widget->setParent(m_container);
    m_busy = false;
    m_content = widget;
    widget->show();
    widget->installEventFilter(this);
    // A collapsed box keeps its header height until it is opened.
    if (m_expanded) {
        if (height() == expandedHeight())
            widget->setGeometry(m_container->contentsRect());
        else
            applyHeight(expandedHeight());
    }
}

bool RollupBox::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && !m_busy) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType() && child != m_header && child != m_container)
            takeContent(static_cast<QWidget*>(child));
    } else if (event->type() == QEvent::StyleChange) {
        if (layout())
            layout()->activate();
        applyHeight(m_expanded ? expandedHeight() : collapsedHeight());
        if (m_content)
            m_content->update();
    }
    return QWidget::event(event);
}

bool RollupBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_header && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_header->isEnabled()) {
            OnExpandToggled(!m_expanded);
            return true;
        }
    } else if (m_expanded && watched == m_container && event->type() == QEvent::Resize && m_content) {
        const bool animating = m_animation->state() == QAbstractAnimation::Running &&
                               m_animation->currentValue() != m_animation->endValue();
        if (!animating) {
            m_content->setGeometry(m_container->contentsRect());
            return true;
        }
    } else if (m_expanded && watched == m_content && event->type() == QEvent::Resize &&
               m_animation->state() != QAbstractAnimation::Running) {
        applyHeight(expandedHeight());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace GUI
} // namespace Zelto
