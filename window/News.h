#pragma once

// The maker's news: the feed items and which of them the user has seen
// (remembered per interface language), and the poller that fetches the RSS
// feed when the network is ready, every four hours and after a language
// change. The feed is outside input: it is fetched over verified TLS only,
// with few redirects, a bounded body and a bounded number of items.

#include "NewsFeed.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <QNetworkReply>

#include <memory>

class QNetworkAccessManager;

namespace Zelto {
namespace GUI {

class NewsWidgetsContainer;

class NewsContainer : public QObject
{
    Q_OBJECT
public:
    enum eState { NoUnread = 0, HasUnread = 1 };

    // Loads the read-stamps of the application's current language.
    NewsContainer();
    // Saves them under the application's current language.
    ~NewsContainer() override;

    NewsMap& items() { return m_items; }
    QByteArray& data() { return m_data; }
    const QString& language() const { return m_language; }
    bool isDirty() const { return m_dirty; }
    eState state() const { return m_state; }
    void setState(eState state) { m_state = state; }
    int unreadCount() const;

    // Adds downloaded bytes; false (and nothing kept) past MaxFeedBytes.
    bool appendData(const QByteArray& bytes);
    // Merges the downloaded body into the items.
    void merge();
    void load(const QString& language);
    void save(const QString& language);
    void switchLanguage();
    void notifyChanged() { emit newsChanged(); }

    static QString settingsGroup(const QString& language);

signals:
    void newsChanged();

private:
    NewsMap m_items;
    QByteArray m_data;
    QString m_language;
    bool m_dirty = false;
    eState m_state = NoUnread;
};

class Notifications : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 4 * 60 * 60 * 1000;
    static constexpr int TransferTimeoutMs = 60 * 1000;
    // The whole fetch, redirects included: a server that trickles bytes
    // never keeps a request open past it.
    static constexpr int FetchTimeLimitMs = 30 * 1000;

    // The feed address for the current language; tests point it elsewhere.
    using FeedUrlFunction = QString (*)();
    static void setFeedUrlFunction(FeedUrlFunction function);

    Notifications();
    ~Notifications() override;

    std::shared_ptr<NewsContainer> container() const { return m_container; }
    QUrl feedUrl() const { return m_feedUrl; }
    bool isFetching() const { return m_reply != nullptr; }
    QTimer& pollTimer() { return m_timer; }
    // The panel, made on the first call.
    NewsWidgetsContainer* widget(QWidget* parent = nullptr);
    // Starts a fetch; false (nothing sent) for an address that is not https.
    bool fetch(const QUrl& url);
    // Tests shorten the whole-fetch limit.
    void setFetchTimeLimit(int ms) { m_fetchLimitMs = ms; }
    // Whether the application lets the program use the network.
    static bool networkAllowed();

signals:
    void stateChanged(Zelto::GUI::NewsContainer::eState state);

public slots:
    void onFinished();
    void onReadyRead();
    void onMetaDataChanged();
    void onError(QNetworkReply::NetworkError error);
    void onTimer();
    void onLanguageChanged();
    void onNewsChanged();

private:
    void dropReply();
    bool follow(const QUrl& url);
    bool sendRequest(const QUrl& url);
    void onFetchTimeLimit();

    QUrl m_feedUrl;
    QPointer<QNetworkReply> m_reply;
    int m_redirects = 0;
    QTimer m_timer;
    QTimer m_fetchClock;
    int m_fetchLimitMs = FetchTimeLimitMs;
    std::shared_ptr<NewsContainer> m_container;
    QPointer<NewsWidgetsContainer> m_widget;
};

} // namespace GUI
} // namespace Zelto

Q_DECLARE_METATYPE(Zelto::GUI::NewsContainer::eState)
