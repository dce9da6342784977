// The news: reading the feed, merging it with what was read before, the
// read-stamps per language, the panel and the button; and the fetch policy
// against a local HTTPS server whose certificate only this test trusts.
// Nothing here reaches beyond the loopback address.

#include "LocalTlsServer.h"
#include "WindowTestSupport.h"

#include "gui/IntAnimation.h"
#include "platform/Services.h"
#include "style/Style.h"
#include "window/NewsWidgets.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Zelto::GUI;

namespace {

QByteArray rssItem(const QByteArray& title, const QByteArray& date, const QByteArray& link = "",
                   const QByteArray& description = "")
{
    QByteArray item = "<item><title>" + title + "</title>";
    if (!link.isNull())
        item += "<link>" + link + "</link>";
    if (!date.isNull())
        item += "<pubDate>" + date + "</pubDate>";
    return item + "<description>" + description + "</description></item>";
}

QByteArray rss(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><rss "
           "version=\"2.0\"><channel><title>News</title>" +
           items + "</channel></rss>";
}

quint64 msecs(int y, int mo, int d, int h, int mi, int s)
{
    return quint64(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime).toMSecsSinceEpoch());
}

QStringList titles(const NewsMap& map)
{
    QStringList out;
    for (const NotificationPtr& n : map)
        out << (n ? n->title + (n->read ? "(read)" : "") : QStringLiteral("stamp"));
    return out;
}

QString g_feed;
QString feedAddress() { return g_feed; }
QList<QUrl> g_opened;

class NewsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_trusted = WindowTest::makeCertificate(s_dir->path(), "trusted");
        s_untrusted = WindowTest::makeCertificate(s_dir->path(), "untrusted");
        s_defaultTls = new QSslConfiguration(QSslConfiguration::defaultConfiguration());
        if (!s_trusted.isNull()) {
            // Only this process's configuration trusts the certificate.
            QSslConfiguration tls = *s_defaultTls;
            tls.setCaCertificates({s_trusted.certificate});
            QSslConfiguration::setDefaultConfiguration(tls);
        }
    }
    static void TearDownTestSuite()
    {
        QSslConfiguration::setDefaultConfiguration(*s_defaultTls);
        delete s_defaultTls;
        delete s_dir;
    }
    void SetUp() override
    {
        WindowTest::clearSettings();
        WindowTest::app()->setNoInternet(false);
        Notifications::setFeedUrlFunction(&feedAddress);
        g_feed = "https://127.0.0.1:1/unused";
        g_opened.clear();
        ASSERT_TRUE(QTest::qWaitFor([] { return WindowTest::app()->isNetworkReady(); }, Zelto::Test::kHangLimitMs));
        Platform::setUrlOpener([](const QUrl& url) { g_opened << url; });
    }
    void TearDown() override
    {
        Notifications::setFeedUrlFunction(nullptr);
        Platform::setUrlOpener({});
        WindowTest::app()->setNoInternet(false);
    }
    void requireTls()
    {
        if (!QSslSocket::supportsSsl() || s_trusted.isNull())
            GTEST_FAIL() << "TLS or the openssl tool is missing (scripts/setup.sh "
                            "installs openssl)";
    }
    // Waits until the poller has no reply running.
    static void settle(Notifications& news)
    {
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !news.isFetching(); }, Zelto::Test::kHangLimitMs));
        QApplication::processEvents();
    }

    static QTemporaryDir* s_dir;
    static WindowTest::TestCertificate s_trusted;
    static WindowTest::TestCertificate s_untrusted;
    static QSslConfiguration* s_defaultTls;
};

QTemporaryDir* NewsTest::s_dir = nullptr;
WindowTest::TestCertificate NewsTest::s_trusted;
WindowTest::TestCertificate NewsTest::s_untrusted;
QSslConfiguration* NewsTest::s_defaultTls = nullptr;

} // namespace

TEST_F(NewsTest, ReadsTheItemsOfAFeed)
{
    const QByteArray body =
        rss(rssItem("First", "Mon, 07 Dec 2026 10:00:00 +0000", "https://a.example/1", "<p>Hello <b>there</b></p>") +
            rssItem("<![CDATA[Second & <more>]]>", "Tue, 8 Dec 2026 09:30:15 GMT") + rssItem("No date", QByteArray()) +
            rssItem("Bad date", "yesterday") +
            rssItem("Epoch", QDateTime::fromMSecsSinceEpoch(0).toString("ddd, d MMM yyyy HH:mm:ss").toLatin1()) +
            "<deep><nested>" + rssItem("Deep", "Wed, 9 Dec 2026 08:00:00") + "</nested></deep>" +
            rssItem("Same time, earlier", "Thu, 10 Dec 2026 12:00:00") +
            rssItem("Same time, later wins", "Thu, 10 Dec 2026 12:00:00") +
            "<item><title>\n  <![CDATA[Last run]]>\n  </title><pubDate>Fri, 11 Dec "
            "2026 01:02:03</pubDate></item>");
    const NewsMap items = parseNewsFeed(body);
    EXPECT_EQ(titles(items), QStringList({"First", "Second & <more>", "Deep", "Same time, later wins", "Last run"}));
    ASSERT_TRUE(items.contains(msecs(2026, 12, 7, 10, 0, 0)));
    const NotificationPtr first = items.value(msecs(2026, 12, 7, 10, 0, 0));
    EXPECT_EQ(first->link, "https://a.example/1");
    // Markup that the feed did not escape is XML: the last text run counts.
    EXPECT_EQ(first->description, "there");
    EXPECT_FALSE(first->read);
    EXPECT_TRUE(items.contains(msecs(2026, 12, 8, 9, 30, 15)));

    // Outside input is bounded: at most 100 items are read.
    QByteArray many;
    for (int i = 0; i < 150; ++i)
        many += rssItem(
            "n" + QByteArray::number(i),
            QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i * 60).toString("ddd, d MMM yyyy HH:mm:ss").toLatin1());
    EXPECT_EQ(parseNewsFeed(rss(many)).size(), MaxNewsItems);

    // Broken XML keeps the items read before the break.
    EXPECT_EQ(titles(parseNewsFeed(rss(rssItem("Ok", "Mon, 7 Dec 2026 10:00:00")).left(150) + "<item><title>x</ti")),
              QStringList({"Ok"}));
    EXPECT_TRUE(parseNewsFeed("not xml at all").isEmpty());
}

TEST_F(NewsTest, MergeKeepsReadStateAndRemembersItPerLanguage)
{
    const quint64 t1 = msecs(2026, 12, 1, 10, 0, 0), t2 = msecs(2026, 12, 2, 10, 0, 0),
                  t3 = msecs(2026, 12, 3, 10, 0, 0);
    // Read in an earlier run: t1 and a stamp of an item that left the feed.
    auto settings = WindowTest::app()->settings(NewsContainer::settingsGroup("en"));
    settings.setValue("1", QVariant::fromValue<qulonglong>(t1));
    settings.setValue("2", QVariant::fromValue<qulonglong>(msecs(2020, 1, 1, 0, 0, 0)));
    settings.setValue("3", "garbage");
    {
        NewsContainer news;
        EXPECT_EQ(news.items().size(), 2) << "an unreadable stamp is skipped";
        QSignalSpy changed(&news, &NewsContainer::newsChanged);
        auto feed = [](quint64 a, quint64 b) {
            QByteArray items;
            for (quint64 t : {a, b})
                if (t)
                    items += rssItem(
                        "t" + QByteArray::number(t),
                        QDateTime::fromMSecsSinceEpoch(qint64(t)).toString("ddd, d MMM yyyy HH:mm:ss").toLatin1());
            return rss(items);
        };
        news.appendData(feed(t1, t2));
        news.merge();
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(titles(news.items()), QStringList({"t" + QString::number(t1) + "(read)", "t" + QString::number(t2)}));
        EXPECT_EQ(news.unreadCount(), 1);

        // t2 is read, then the feed moves on: read t1 leaves, unread t3 arrives.
        news.items()[t2]->read = true;
        news.appendData(feed(t2, t3));
        news.merge();
        EXPECT_EQ(titles(news.items()), QStringList({"t" + QString::number(t2) + "(read)", "t" + QString::number(t3)}));

        news.merge(); // an empty body changes nothing
        EXPECT_EQ(news.items().size(), 2);
    }
    // Saved on destruction: only read items, numbered from 1 in time order.
    settings = WindowTest::app()->settings(NewsContainer::settingsGroup("en"));
    EXPECT_EQ(settings.childKeys(), QStringList({"1"}));
    EXPECT_EQ(settings.value("1").toULongLong(), t2);
    EXPECT_TRUE(WindowTest::app()->settings(NewsContainer::settingsGroup("de")).childKeys().isEmpty());
}

TEST_F(NewsTest, FetchShowAndReadState)
{
    requireTls();
    WindowTest::LocalHttpServer server(s_trusted);
    ASSERT_TRUE(server.start());
    const QByteArray body = rss(rssItem("&lt;b&gt;Big&lt;/b&gt; &amp; news", "Mon, 7 Dec 2026 10:00:00",
                                        "https://example.com/a?x=1&amp;y=2",
                                        "&lt;p&gt;Line &lt;img src=&quot;file:///etc/passwd&quot;&gt; "
                                        "one&lt;/p&gt;") +
                                rssItem("Script link", "Tue, 8 Dec 2026 10:00:00", "javascript:alert(1)", "plain"));
    server.route("/rss.php?lang=en", {200, "", body});
    g_feed = server.url("/rss.php?lang=en").toString();

    auto news = std::make_unique<Notifications>();
    NewsButton button;
    QObject::connect(news.get(), &Notifications::stateChanged, &button, &NewsButton::setState);
    QSignalSpy states(news.get(), &Notifications::stateChanged);
    ASSERT_TRUE(QTest::qWaitFor([] { return WindowTest::app()->isNetworkReady(); }, Zelto::Test::kHangLimitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return news->container()->items().size() == 2; }, Zelto::Test::kHangLimitMs))
        << server.requests.join(",").toStdString();
    EXPECT_EQ(server.requests, QStringList({"/rss.php?lang=en"}));
    ASSERT_EQ(states.count(), 1);
    EXPECT_EQ(states[0][0].value<NewsContainer::eState>(), NewsContainer::HasUnread);
    EXPECT_TRUE(button.isHighlighted());

    Zelto::Style::applyStyle(Zelto::Style::createStyle("ModernGray"), 1.0);
    NewsWidgetsContainer* panel = news->widget();
    panel->resize(360, 420);
    panel->show();
    QApplication::processEvents();
    EXPECT_EQ(news->container()->unreadCount(), 0) << "shown items are read";
    EXPECT_FALSE(button.isHighlighted()) << "the button stops blinking";
    const QList<NewsItem*> items = panel->items();
    ASSERT_EQ(items.size(), 2);
    // Newest first; feed texts never become markup.
    EXPECT_EQ(items[0]->titleLabel()->text(), "Script link") << "no anchor for a link that is not a web address";
    EXPECT_EQ(items[1]->titleLabel()->text(), "<a href=\"https://example.com/a?x=1&amp;y=2\">&lt;b&gt;Big&lt;/b&gt; "
                                              "&amp; news</a>");
    EXPECT_EQ(items[1]->descriptionLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(items[1]->descriptionLabel()->text(), "Line one");
    EXPECT_FALSE(items[1]->dateLabel()->isHidden());
    EXPECT_FALSE(items[1]->titleLabel()->openExternalLinks());

    // Links open only through the scheme check.
    emit items[1]->titleLabel()->linkActivated("https://example.com/a?x=1&y=%222%22");
    emit items[1]->titleLabel()->linkActivated("javascript:alert(1)");
    emit items[1]->titleLabel()->linkActivated("file:///etc/passwd");
    ASSERT_EQ(g_opened.size(), 1);
    EXPECT_EQ(g_opened[0].host(), "example.com");

    QApplication::processEvents();
    ASSERT_TRUE(panel->grab().save(WindowTest::artifactDir() + "/window-news-panel.png"));

    // The next run remembers what was read: the same feed makes nothing unread.
    news.reset();
    EXPECT_EQ(WindowTest::app()->settings(NewsContainer::settingsGroup("en")).childKeys().size(), 2);
    auto again = std::make_unique<Notifications>();
    QSignalSpy againStates(again.get(), &Notifications::stateChanged);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return again->container()->items().size() == 2 && !again->isFetching(); }, Zelto::Test::kHangLimitMs));
    QApplication::processEvents();
    EXPECT_EQ(again->container()->unreadCount(), 0);
    EXPECT_EQ(againStates.count(), 0);
}

TEST_F(NewsTest, FetchPolicyRefusesWhatIsNotSafe)
{
    requireTls();
    WindowTest::LocalHttpServer server(s_trusted);
    WindowTest::LocalHttpServer untrusted(s_untrusted);
    WindowTest::LocalHttpServer plain;
    ASSERT_TRUE(server.start() && untrusted.start() && plain.start());
    const QByteArray feed = rss(rssItem("Item", "Mon, 7 Dec 2026 10:00:00"));
    server.route("/feed", {200, "", feed});
    server.route("/missing", {404, "", feed});
    server.route("/huge",
                 {200, "", rss(QByteArray(int(MaxFeedBytes), ' ') + rssItem("Item", "Mon, 7 Dec 2026 10:00:00"))});
    for (int i = 1; i <= 6; ++i)
        server.route("/hop" + QString::number(i), {302, "Location: /hop" + QByteArray::number(i + 1) + "\r\n", ""});
    server.route("/hop7", {200, "", feed});
    server.route("/to-plain", {302, "Location: " + plain.url("/feed").toEncoded() + "\r\n", ""});
    untrusted.route("/feed", {200, "", feed});
    plain.route("/feed", {200, "", feed});

    struct Case {
        const char* what;
        QUrl url;
        bool merged;
    };
    const Case cases[] = {
        {"a good feed", server.url("/feed"), true},
        {"an error status", server.url("/missing"), false},
        {"a body over the cap", server.url("/huge"), false},
        {"five redirects", server.url("/hop2"), true},
        {"six redirects", server.url("/hop1"), false},
        {"a redirect to plain http", server.url("/to-plain"), false},
        {"a certificate nobody trusts", untrusted.url("/feed"), false},
    };
    for (const Case& c : cases) {
        g_feed = c.url.toString(); // the poller's first tick fetches it
        Notifications news;
        settle(news);
        EXPECT_EQ(news.container()->items().size(), c.merged ? 1 : 0) << c.what;
    }
    EXPECT_EQ(plain.connections, 0) << "nothing ever went out in the clear";
    EXPECT_TRUE(untrusted.requests.isEmpty()) << "no request crossed an unverified connection";

    g_feed = "https://127.0.0.1:1/unused";
    Notifications direct;
    settle(direct);
    EXPECT_FALSE(direct.fetch(plain.url("/feed")));
    EXPECT_FALSE(direct.isFetching());
    EXPECT_EQ(plain.connections, 0);

    // "NoInternet" keeps the timer from fetching at all.
    g_feed = server.url("/feed").toString();
    const int before = server.requests.size();
    WindowTest::app()->setNoInternet(true);
    Notifications off;
    off.onTimer();
    QApplication::processEvents();
    EXPECT_FALSE(off.isFetching());
    QTest::qWait(100);
    EXPECT_EQ(server.requests.size(), before);
}

TEST_F(NewsTest, ATricklingServerCannotHoldTheFetchOpen)
{
    // A byte every 50 ms keeps the transfer alive for ever; the whole
    // fetch, its redirect included, is bounded all the same.
    requireTls();
    WindowTest::LocalHttpServer server(s_trusted);
    ASSERT_TRUE(server.start());
    const QByteArray feed = rss(rssItem("Item", "Mon, 7 Dec 2026 10:00:00"));
    server.route("/slow", {200, "", feed, 50});
    server.route("/to-slow", {302, "Location: /slow\r\n", ""});
    server.route("/feed", {200, "", feed});
    EXPECT_EQ(Notifications::FetchTimeLimitMs, 30 * 1000);

    g_feed = "https://127.0.0.1:1/unused";
    Notifications news;
    settle(news);
    news.setFetchTimeLimit(1000);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(news.fetch(server.url("/to-slow")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !news.isFetching(); }, Zelto::Test::kHangLimitMs));
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(server.requests, QStringList({"/to-slow", "/slow"}));
    QApplication::processEvents();
    EXPECT_TRUE(news.container()->items().isEmpty());
    EXPECT_TRUE(news.container()->data().isEmpty()) << "nothing of the cut-off body is kept";

    // The next fetch has its own time.
    ASSERT_TRUE(news.fetch(server.url("/feed")));
    settle(news);
    EXPECT_EQ(news.container()->items().size(), 1);
}

TEST_F(NewsTest, ButtonBlinksWhileUnread)
{
    NewsButton button;
    EXPECT_EQ(button.toolTip(), "Notifications");
    EXPECT_EQ(button.statusTip(), "Notifications_HINT");
    button.setState(NewsContainer::HasUnread);
    EXPECT_TRUE(button.isHighlighted());
    EXPECT_EQ(button.animation()->state(), QAbstractAnimation::Running);
    button.onAnimation(50);
    EXPECT_FALSE(button.indicatorLit());
    button.onAnimation(51);
    EXPECT_TRUE(button.indicatorLit());
    button.setEnabled(false);
    button.onAnimation(100);
    EXPECT_FALSE(button.isHighlighted()) << "a disabled button does not light";
    button.setEnabled(true);
    // With no unread news left the blinking stops, though the disabled
    // button had already dropped its highlight; re-enabled, it stays dark.
    button.setState(NewsContainer::NoUnread);
    EXPECT_FALSE(button.isHighlighted());
    EXPECT_EQ(button.animation()->state(), QAbstractAnimation::Stopped);
    button.onAnimation(100);
    button.setState(NewsContainer::NoUnread);
    EXPECT_EQ(button.animation()->state(), QAbstractAnimation::Stopped);
}
