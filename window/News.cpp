#include "News.h"

#include "CommandTexts.h"
#include "NewsWidgets.h"

#include "kernel/ZeltoApplication.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace Zelto {
namespace GUI {

namespace {

QString currentLanguage() { return Window::interfaceLanguage(); }

} // namespace

// ------------------------------------------------------------------ container

NewsContainer::NewsContainer() { load(currentLanguage()); }

NewsContainer::~NewsContainer() { save(currentLanguage()); }

QString NewsContainer::settingsGroup(const QString& language)
{
    return QStringLiteral("Components/Notifications/%1").arg(language);
}

int NewsContainer::unreadCount() const
{
    int count = 0;
    for (const NotificationPtr& n : m_items)
        count += n && !n->read ? 1 : 0;
    return count;
}

bool NewsContainer::appendData(const QByteArray& bytes)
{
    if (m_data.size() + bytes.size() > MaxFeedBytes) {
        m_data.clear();
        return false;
    }
    m_data += bytes;
    return true;
}

void NewsContainer::merge()
{
    if (m_data.isEmpty())
        return;
    m_dirty = true;
    const NewsMap fresh = parseNewsFeed(m_data);
    m_data.clear();

    bool changed = false;
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (fresh.contains(it.key()) || (it.value() && !it.value()->read)) {
            ++it;
        } else {
            it = m_items.erase(it);
            changed = true;
        }
    }
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        auto found = m_items.find(it.key());
        if (found == m_items.end()) {
            m_items.insert(it.key(), it.value());
            changed = true;
        } else if (!found.value()) {
            it.value()->read = true;
            found.value() = it.value();
            changed = true;
        }
    }
    if (changed || m_state == HasUnread)
        emit newsChanged();
}

void NewsContainer::load(const QString& language)
{
    m_language = language;
    m_items.clear();
    ZeltoApplication* app = ZeltoApplication::instance();
    if (!app)
        return;
    const SettingsGroupRW group = app->settings(settingsGroup(language));
    for (const QString& key : group.childKeys()) {
        bool ok = false;
        const quint64 time = group.value(key).toULongLong(&ok);
        if (ok)
            m_items.insert(time, NotificationPtr());
    }
}

void NewsContainer::save(const QString& language)
{
    if (!m_dirty)
        return;
    m_dirty = false;
    ZeltoApplication* app = ZeltoApplication::instance();
    if (!app)
        return;
    SettingsGroupRW group = app->settings(settingsGroup(language));
    group.remove(QString());
    int number = 0;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (it.value() && it.value()->read)
            group.setValue(QString::number(++number), QVariant::fromValue<qulonglong>(it.key()));
}

void NewsContainer::switchLanguage()
{
    save(m_language);
    load(currentLanguage());
}

// ------------------------------------------------------------------ poller

namespace {
Notifications::FeedUrlFunction g_feedUrl = &Window::NewsFeedUrl;
}

void Notifications::setFeedUrlFunction(FeedUrlFunction function)
{
    g_feedUrl = function ? function : &Window::NewsFeedUrl;
}

bool Notifications::networkAllowed()
{
    ZeltoApplication* app = ZeltoApplication::instance();
    return app && !app->noInternet();
}

Notifications::Notifications()
    : m_feedUrl(g_feedUrl())
    , m_container(std::make_shared<NewsContainer>())
{
    qRegisterMetaType<Zelto::GUI::NewsContainer::eState>("Zelto::GUI::NewsContainer::eState");
    m_timer.setInterval(PollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Notifications::onTimer);
    m_timer.start();
    m_fetchClock.setSingleShot(true);
    connect(&m_fetchClock, &QTimer::timeout, this, &Notifications::onFetchTimeLimit);
    connect(m_container.get(), &NewsContainer::newsChanged, this, &Notifications::onNewsChanged);
    ZeltoApplication* app = ZeltoApplication::instance();
    if (!app)
        return;
    connect(app, &ZeltoApplication::languageChanged, this, &Notifications::onLanguageChanged);
    if (app->isNetworkReady())
        QTimer::singleShot(0, this, &Notifications::onTimer);
    else
        connect(app, &ZeltoApplication::networkReady, this, &Notifications::onTimer);
}

Notifications::~Notifications()
{
    dropReply();
    delete m_widget.data();
}

NewsWidgetsContainer* Notifications::widget(QWidget* parent)
{
    if (!m_widget)
        m_widget = new NewsWidgetsContainer(m_container, parent);
    return m_widget;
}

void Notifications::onTimer()
{
    if (m_feedUrl.isValid() && networkAllowed()) {
        m_redirects = 0;
        fetch(m_feedUrl);
    }
}

bool Notifications::fetch(const QUrl& url)
{
    // One clock for the fetch and its redirects; a late tick finds no reply.
    if (!follow(url))
        return false;
    m_fetchClock.start(m_fetchLimitMs);
    return true;
}

bool Notifications::follow(const QUrl& url)
{
    dropReply();
    m_container->data().clear();
    return sendRequest(url);
}

void Notifications::onFetchTimeLimit()
{
    if (!m_reply)
        return;
    qWarning("News feed: no complete answer within %d s, dropped", m_fetchLimitMs / 1000);
    dropReply();
    m_container->data().clear();
}

bool Notifications::sendRequest(const QUrl& url)
{
    // Never in the clear: no http, and no falling back to it.
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qWarning("News feed: refused address %s", qPrintable(url.toDisplayString()));
        return false;
    }
    ZeltoApplication* app = ZeltoApplication::instance();
    if (!app)
        return false;
    QNetworkRequest request(url);
    // Redirects are followed here, one at a time, so each target is checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = request.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setTransferTimeout(TransferTimeoutMs);
    m_reply = app->networkManager()->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &Notifications::onReadyRead);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Notifications::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::finished, this, &Notifications::onFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &Notifications::onError);
    return true;
}

void Notifications::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void Notifications::onReadyRead()
{
    if (!m_reply || sender() != m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        // Its body is never used: stop the download rather than let it pile up.
        if (!m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
            dropReply();
        return;
    }
    if (!m_container->appendData(m_reply->readAll())) {
        qWarning("News feed: body larger than %lld bytes, dropped", static_cast<long long>(MaxFeedBytes));
        dropReply();
    }
}

void Notifications::onMetaDataChanged()
{
    if (!m_reply || sender() != m_reply)
        return;
    const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isValid())
        return;
    const QUrl next = m_reply->url().resolved(target);
    if (++m_redirects > MaxFeedRedirects) {
        qWarning("News feed: more than %d redirects", MaxFeedRedirects);
        dropReply();
        m_container->data().clear();
        return;
    }
    if (!follow(next))
        m_container->data().clear();
}

void Notifications::onError(QNetworkReply::NetworkError)
{
    if (!m_reply || sender() != m_reply)
        return;
    m_container->data().clear();
    dropReply();
}

void Notifications::onFinished()
{
    if (!m_reply || sender() != m_reply)
        return;
    // An error reply reaches onError first; only a clean end is merged.
    const bool clean = m_reply->error() == QNetworkReply::NoError;
    dropReply();
    if (clean)
        m_container->merge();
    else
        m_container->data().clear();
}

void Notifications::onLanguageChanged()
{
    m_feedUrl = QUrl(g_feedUrl());
    m_container->switchLanguage();
    ZeltoApplication* app = ZeltoApplication::instance();
    if (app && app->isNetworkReady() && networkAllowed())
        QTimer::singleShot(0, this, &Notifications::onTimer);
}

void Notifications::onNewsChanged()
{
    const NewsContainer::eState state =
        m_container->unreadCount() > 0 ? NewsContainer::HasUnread : NewsContainer::NoUnread;
    if (state == m_container->state())
        return;
    m_container->setState(state);
    emit stateChanged(state);
}

} // namespace GUI
} // namespace Zelto
