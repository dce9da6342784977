#include "NewsWidgets.h"

#include "CommandTexts.h"

#include "gui/IntAnimation.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Services.h"
#include "style/StyleBase.h"
#include "style/StyleIcons.h"
#include "style/StyleOptions.h"
#include "style/StyleTypes.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace Zelto {
namespace GUI {

// ------------------------------------------------------------------ links and
// text

bool isWebLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool openNewsLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!isWebLink(url))
        return false;
    openUrl(url);
    return true;
}

QString plainTextOfHtml(const QString& html)
{
    QString text;
    text.reserve(html.size());
    bool inTag = false;
    for (const QChar c : html) {
        if (inTag) {
            inTag = c != QLatin1Char('>');
        } else if (c == QLatin1Char('<')) {
            inTag = true;
        } else {
            text += c;
        }
    }
    static const struct {
        const char* entity;
        const char* text;
    } kEntities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& e : kEntities)
        text.replace(QLatin1String(e.entity), QLatin1String(e.text));
    return text.simplified();
}

// ------------------------------------------------------------------ button

NewsButton::NewsButton(QWidget* parent, const QSize& iconSize)
    : QToolButton(parent)
    , m_animation(new IntAnimation(this))
{
    const bool sized = iconSize.width() > 0 && iconSize.height() > 0;
    Style::setButtonIcons(this, "topbar/notifications", "None", sized ? iconSize : QSize(-1, -1));
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setDuration(2000);
    m_animation->setKeyValueAt(0.0, 0);
    m_animation->setKeyValueAt(0.25, 100);
    m_animation->setKeyValueAt(0.75, 100);
    m_animation->setKeyValueAt(1.0, 0);
    m_animation->setLoopCount(-1);
    connect(m_animation, &IntAnimation::valueChanged, this, &NewsButton::onAnimation);
    retranslateUi();
}

void NewsButton::retranslateUi()
{
    setToolTip(QCoreApplication::translate("NewsButton", "Notifications"));
    setStatusTip(QCoreApplication::translate("NewsButton", "Notifications_HINT"));
}

void NewsButton::setState(NewsContainer::eState state)
{
    const bool on = state == NewsContainer::HasUnread;
    // Compared with the blinking itself: a disabled button drops its
    // highlight while the animation runs on, and must still stop on 0.
    if ((m_animation->state() == QAbstractAnimation::Running) == on && m_highlighted == on)
        return;
    m_highlighted = on;
    if (on) {
        m_value = 0;
        m_animation->start();
    } else {
        m_animation->stop();
    }
    update();
}

void NewsButton::onAnimation(int value)
{
    if (isEnabled()) {
        m_value = value;
        m_highlighted = true;
    } else {
        m_highlighted = false;
    }
    update();
}

void NewsButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Style::IconButtonStyleOption option;
    option.initFrom(this);
    option.icon = icon();
    option.on = indicatorLit();
    option.pressed = isDown();
    style()->drawComplexControl(QStyle::ComplexControl(Style::CC_NewsIconButton), &option, &painter, this);
}

// ------------------------------------------------------------------ item

namespace {

QLocale localeForLanguage(const QString& code)
{
    static const struct {
        const char* code;
        QLocale::Language language;
    } kLocales[] = {{"ru", QLocale::Russian},  {"de", QLocale::German},  {"fr", QLocale::French},
                    {"it", QLocale::Italian},  {"es", QLocale::Spanish}, {"en", QLocale::English},
                    {"jp", QLocale::Japanese}, {"cn", QLocale::Chinese}, {"pt", QLocale::Portuguese}};
    for (const auto& l : kLocales)
        if (code == QLatin1String(l.code))
            return QLocale(l.language);
    return QLocale(QLocale::English);
}

QLabel* makeLabel(QWidget* parent, const QFont& font, bool links)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setFont(font);
    // Links go through openNewsLink, which checks the scheme.
    label->setOpenExternalLinks(false);
    if (links) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                       Qt::LinksAccessibleByKeyboard);
        QObject::connect(label, &QLabel::linkActivated, label, [](const QString& link) { openNewsLink(link); });
    }
    return label;
}

QFont arial(double pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(1, int(pixels * Style::scaleFactor())));
    font.setBold(bold);
    return font;
}

} // namespace

NewsItem::NewsItem(const NotificationPtr& notification, QWidget* parent)
    : QFrame(parent)
    , m_notification(notification)
{
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(2);
    const QFont heading = arial(15, true);
    m_date = makeLabel(this, heading, false);
    m_title = makeLabel(this, heading, true);
    m_third = makeLabel(this, heading, false);
    m_description = makeLabel(this, arial(13, false), true);
    for (QLabel* l : {m_date, m_title, m_third})
        l->setAlignment(Qt::AlignCenter);
    QPalette linkColours = palette();
    linkColours.setColor(QPalette::WindowText, linkColours.color(QPalette::Link));
    m_date->setPalette(linkColours);
    m_title->setPalette(linkColours);
    for (QLabel* l : {m_date, m_title, m_third, m_description})
        layout->addWidget(l);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_date->setTextFormat(Qt::PlainText);
    if (notification->date.isNull())
        m_date->hide();
    else
        m_date->setText(
            localeForLanguage(Window::interfaceLanguage()).toString(notification->date.date(), QLocale::ShortFormat));
    // Feed texts are outside input: the title is escaped and linked only to
    // a web address; the description shows as plain text.
    m_title->setTextFormat(Qt::RichText);
    const QString title = notification->title.toHtmlEscaped();
    const QUrl link(notification->link, QUrl::StrictMode);
    m_title->setText(isWebLink(link)
                         ? QStringLiteral("<a href=\"%1\">%2</a>").arg(notification->link.toHtmlEscaped(), title)
                         : title);
    m_third->hide();
    m_description->setTextFormat(Qt::PlainText);
    m_description->setText(plainTextOfHtml(notification->description));
}

void NewsItem::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    style()->drawPrimitive(Style::customPrimitive(2), &option, &painter, this);
    painter.end();
    QFrame::paintEvent(event);
}

// ------------------------------------------------------------------ panel

NewsWidgetsContainer::NewsWidgetsContainer(std::shared_ptr<NewsContainer> container, QWidget* parent)
    : QWidget(parent)
    , m_container(std::move(container))
    , m_scroll(new QScrollArea(this))
    , m_inner(new QWidget)
    , m_innerLayout(new QVBoxLayout(m_inner))
    , m_empty(new QLabel(m_inner))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 1);
    layout->addWidget(m_scroll);
    setContentsMargins(0, 0, 2, 2);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_innerLayout->setContentsMargins(6, 6, 6, 6);
    m_innerLayout->setSpacing(12);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_innerLayout->addWidget(m_empty);
    m_innerLayout->addStretch(1);
    retranslateUi();
    m_scroll->setWidget(m_inner);
    connect(m_container.get(), &NewsContainer::newsChanged, this, &NewsWidgetsContainer::updateView);
    if (ZeltoApplication* app = ZeltoApplication::instance())
        connect(app, &ZeltoApplication::styleChanged, this, &NewsWidgetsContainer::updateView);
}

QList<NewsItem*> NewsWidgetsContainer::items() const
{
    QList<NewsItem*> list;
    for (int i = 0; i < m_innerLayout->count(); ++i)
        if (auto* item = qobject_cast<NewsItem*>(m_innerLayout->itemAt(i)->widget()))
            list.append(item);
    return list;
}

void NewsWidgetsContainer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateView();
}

void NewsWidgetsContainer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void NewsWidgetsContainer::retranslateUi() { m_empty->setText(tr("There is no news to show.")); }

void NewsWidgetsContainer::updateView()
{
    if (isVisible()) {
        bool marked = false;
        for (const NotificationPtr& n : m_container->items()) {
            if (n && !n->read) {
                n->read = true;
                marked = true;
            }
        }
        if (marked)
            m_container->notifyChanged(); // re-enters with nothing left to mark
    }
    if (m_container->items().isEmpty())
        return;
    while (QLayoutItem* item = m_innerLayout->takeAt(0)) {
        if (item->widget() == m_empty) {
            m_empty->hide();
        } else if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const NewsMap& items = m_container->items();
    for (auto it = items.constEnd(); it != items.constBegin();) {
        --it;
        if (it.value())
            m_innerLayout->addWidget(new NewsItem(it.value(), m_inner));
    }
    // A short list keeps its items' natural height at the top.
    m_innerLayout->addStretch(1);
    if (Style::isModern()) {
        QPalette p = m_inner->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Base));
        m_inner->setPalette(p);
    }
}

} // namespace GUI
} // namespace Zelto
