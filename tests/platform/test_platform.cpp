#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Locale.h"
#include "platform/NSZeltoApplication.h"
#include "platform/Services.h"
#include "platform/SystemInfo.h"
#include "platform/ThreadName.h"

namespace {

// Counts the mouse events that reach it.
class Target : public QWidget
{
public:
    int moves = 0;
    int releases = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

void send(QWidget* w, QEvent::Type type, Qt::MouseButton button)
{
    QMouseEvent e(type, QPointF(5, 5), QPointF(5, 5), button, type == QEvent::MouseMove ? Qt::NoButton : button,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void countCall(void* data)
{
    ++*static_cast<int*>(data);
}

} // namespace

TEST(NSZeltoApplication, CatchesTheNextLeftReleaseOnce)
{
    int argc = 0;
    QApplication app(argc, nullptr);
    Target w;
    w.setMouseTracking(true);
    NSZeltoApplication* ns = NSZeltoApplication::sharedApplication();
    int calls = 0;
    int otherCalls = 0;
    ns->catchMouseReleaseWithContext(countCall, &otherCalls);
    ns->catchMouseReleaseWithContext(countCall, &calls);   // replaces the first
    EXPECT_TRUE(ns->isCatching());

    send(&w, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(w.moves, 1);
    send(&w, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(w.releases, 1);
    EXPECT_EQ(calls, 0);

    send(&w, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_EQ(w.releases, 1);   // swallowed
    EXPECT_FALSE(ns->isCatching());

    send(&w, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.releases, 2);

    // run() drops a pending catch before the loop starts.
    ns->catchMouseReleaseWithContext(countCall, &calls);
    QMetaObject::invokeMethod(&app, [&] {
        send(&w, QEvent::MouseButtonRelease, Qt::LeftButton);
        QCoreApplication::quit();
    }, Qt::QueuedConnection);
    EXPECT_EQ(ns->run(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.releases, 3);
}

// The catcher follows a new application object.
TEST(NSZeltoApplication, FollowsANewApplication)
{
    int argc = 0;
    QApplication app(argc, nullptr);
    Target w;
    int calls = 0;
    NSZeltoApplication::sharedApplication()->catchMouseReleaseWithContext(countCall, &calls);
    send(&w, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.releases, 0);
}

// Once asked for, the class follows every new application object from its
// construction; an activation request is taken by the next top-level window
// that shows, which is raised and activated.
TEST(NSZeltoApplication, ActivationBringsTheNextWindowToTheFront)
{
    NSZeltoApplication* ns = NSZeltoApplication::sharedApplication();
    EXPECT_TRUE(NSZeltoApplication::exists());
    int argc = 0;
    QApplication app(argc, nullptr);
    EXPECT_EQ(ns->attachedApplication(), &app);

    ns->activateIgnoringOtherApps(true);
    EXPECT_TRUE(ns->activationPending());
    QWidget window;
    QWidget* child = new QWidget(&window);
    child->show(); // not a window: the request stays
    EXPECT_TRUE(ns->activationPending());
    window.show();
    EXPECT_FALSE(ns->activationPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

TEST(SystemInfo, MachineFacts)
{
    const Platform::OsVersion v = Platform::osVersion();
    EXPECT_GE(v.major, 2);
    EXPECT_NE(Platform::osDescription().find("Linux"), std::string::npos);
    EXPECT_GE(Platform::processorCount(), 1);
    EXPECT_EQ(Platform::processorCount(), int(sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_GT(Platform::physicalMemoryBytes(), uint64_t(64) << 20);
    EXPECT_STREQ(Platform::buildArchitecture(), "x86_64");
    const std::string exe = Platform::executablePath();
    EXPECT_NE(exe.find("test_platform"), std::string::npos) << exe;
    EXPECT_EQ(exe.front(), '/');
#if defined(__x86_64__)
    EXPECT_FALSE(Platform::cpuBrandString().empty());
    EXPECT_NE(Platform::cpuFeatures().find("sse2"), std::string::npos);
#endif
}

TEST(SystemInfo, ProcessAlive)
{
    EXPECT_TRUE(Platform::isProcessAlive(getpid()));
    EXPECT_FALSE(Platform::isProcessAlive(0));
    EXPECT_FALSE(Platform::isProcessAlive(-5));
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(Platform::isProcessAlive(child));
}

TEST(SystemInfo, UserFullNameIsTheNamePartOfTheGecosField)
{
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    std::string gecos = pw->pw_gecos ? pw->pw_gecos : "";
    gecos = gecos.substr(0, gecos.find(','));
    EXPECT_EQ(Platform::userFullName(), gecos);
    EXPECT_EQ(userFullName().toStdString(), gecos);
}

TEST(Locale, PreferredLanguages)
{
    struct Case { const char* language; const char* lcAll; const char* lang; std::vector<std::string> expected; };
    const Case cases[] = {
        {"de_DE:fr", nullptr, "en_US.UTF-8", {"de_DE", "fr"}},
        {"", "fr_FR.UTF-8", "en_US.UTF-8", {"fr_FR.UTF-8"}},
        {nullptr, nullptr, "ru_RU.UTF-8", {"ru_RU.UTF-8"}},
        {"::", nullptr, "pt_BR", {"pt_BR"}},
        {nullptr, nullptr, nullptr, {}},
    };
    const auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        set("LANGUAGE", c.language);
        set("LC_ALL", c.lcAll);
        set("LANG", c.lang);
        EXPECT_EQ(Platform::preferredLanguages(), c.expected) << (c.language ? c.language : "-");
    }
}

TEST(Services, OpenUrlGoesThroughTheOpener)
{
    QList<QUrl> seen;
    Platform::setUrlOpener([&](const QUrl& u) { seen << u; });
    openUrl(QUrl("https://example.org/a"));
    Platform::setUrlOpener(nullptr);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0], QUrl("https://example.org/a"));

    int argc = 0;
    QApplication app(argc, nullptr);
    EXPECT_NE(qtClipboard(), nullptr);
    EXPECT_EQ(qtMouseButtons(), Qt::NoButton);
}

TEST(Services, CfReleaseDropsTheHeldReferenceOnce)
{
    struct Probe : Platform::CoreObject {
        explicit Probe(bool* gone) : gone(gone) {}
        ~Probe() override { *gone = true; }
        bool* gone;
    };
    bool gone = false;
    CFTypeRef first = new Probe(&gone);
    CFTypeRef second = Platform::CFRetain(first);
    ASSERT_EQ(second->retainCount(), 2);
    cfRelease(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_FALSE(gone);
    EXPECT_EQ(second->retainCount(), 1);
    cfRelease(first); // an empty holder releases nothing
    EXPECT_EQ(second->retainCount(), 1);
    cfRelease(second);
    EXPECT_TRUE(gone);
    EXPECT_EQ(second, nullptr);
}

TEST(ThreadName, CutToFifteenCharacters)
{
    std::string seen;
    std::thread t([&] {
        Platform::setCurrentThreadName("A very long thread name");
        char buf[32] = {};
        pthread_getname_np(pthread_self(), buf, sizeof buf);
        seen = buf;
    });
    t.join();
    EXPECT_EQ(seen, "A very long thr");
}
