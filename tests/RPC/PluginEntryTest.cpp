// The plug-in entry point in-process: the plain selectors, selectors out of
// range, and Start with stand-in windows that apply, cancel or throw, run
// several times in one process (the application object must go each time).

#include "RPC/FakeHost.h"

#include "RPC/HostBridge.h"
#include "RPC/PluginEntry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <new>
#include <stdexcept>

using namespace Zelto::Glue;
using namespace FakeHostTest;
namespace HB = Zelto::HostBridge;

namespace {

int g_argc = 1;
char g_arg0[] = "plugin-entry-test";
char* g_argv[] = {g_arg0, nullptr};
QApplication* makeApplication() { return new QApplication(g_argc, g_argv); }

enum class Behaviour { Apply, Cancel, ThrowInCreate, ThrowText, ThrowOther };
Behaviour g_behaviour = Behaviour::Cancel;
int g_created = 0, g_destroyed = 0, g_styles = 0;
int16_t g_resultAtConstruction = 0;

class StandInWindow : public QWidget {
public:
    StandInWindow(int16_t* result) : result_(result)
    {
        g_resultAtConstruction = *result;
        ++g_created;
    }
    ~StandInWindow() override { ++g_destroyed; }

protected:
    void showEvent(QShowEvent*) override
    {
        if (g_behaviour == Behaviour::ThrowText)
            throw "window broke";
        if (g_behaviour == Behaviour::ThrowOther)
            throw std::runtime_error("window broke");
        QTimer::singleShot(0, this, [this] {
            if (g_behaviour == Behaviour::Apply)
                *result_ = 0;
            close();
            QCoreApplication::quit();
        });
    }

private:
    int16_t* result_;
};

PluginUiHooks standInHooks()
{
    PluginUiHooks h;
    h.windowSize = sizeof(StandInWindow);
    h.windowAlign = alignof(StandInWindow);
    h.createWindow = [](void* storage, FilterRecord*, int16_t* result) {
        if (g_behaviour == Behaviour::ThrowInCreate)
            throw "cannot build";
        new (storage) StandInWindow(result);
    };
    h.windowWidget = [](void* storage) -> QWidget* { return static_cast<StandInWindow*>(storage); };
    h.destroyWindow = [](void* storage) { static_cast<StandInWindow*>(storage)->~StandInWindow(); };
    h.defaultStyleName = [] { return QStringLiteral("ModernGray"); };
    h.createStyle = [](const QString&) { return QStyleFactory::create(QStringLiteral("Fusion")); };
    h.applyStyle = [](QStyle* s) {
        ++g_styles;
        QApplication::setStyle(s);
    };
    return h;
}

class PluginEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        HB::setApplicationFactory(&makeApplication);
        setPluginUiHooks(standInHooks());
        g_created = g_destroyed = g_styles = 0;
    }
    void TearDown() override
    {
        setPluginUiHooks(PluginUiHooks{});
        HB::setApplicationFactory(nullptr);
    }
    void setRects(FakeHost& host)
    {
        host.record.inRect = host.record.outRect = host.record.maskRect = Rect16{1, 2, 3, 4};
    }
    bool rectsZero(const FakeHost& host)
    {
        for (const Rect16& r : {host.record.inRect, host.record.outRect, host.record.maskRect})
            if (r.top || r.left || r.bottom || r.right)
                return false;
        return true;
    }
};

} // namespace

TEST_F(PluginEntry, PlainSelectorsAndSelectorsOutOfRange)
{
    FakeHost host(3, 8, 8, 3, 1);
    const struct {
        int16_t selector;
        int16_t in, out;
        bool zeroes;
    } cases[] = {{SelectorParameters, 7, 0, false}, {SelectorPrepare, 7, 0, false}, {SelectorContinue, 5, 5, true},
                 {SelectorFinish, 9, 9, false},     {6, 3, -30100, false},          {-1, 3, -30100, false},
                 {32767, 3, -30100, false}};
    for (const auto& c : cases) {
        setRects(host);
        int16_t result = c.in;
        uint64_t data = 0x1234;
        slave_ENTRYPOINT(c.selector, &host.record, &data, &result);
        EXPECT_EQ(result, c.out) << c.selector;
        EXPECT_EQ(rectsZero(host), c.zeroes) << c.selector;
        EXPECT_EQ(data, 0x1234u);
        EXPECT_EQ(currentFilterRecord, nullptr);
    }
    EXPECT_FALSE(HB::applicationExists());
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "no application for the plain selectors";
}

TEST_F(PluginEntry, StartAnswersForEachWayTheWindowEnds)
{
    FakeHost host(3, 8, 8, 3, 1);
    const struct {
        Behaviour behaviour;
        int16_t result;
        int created;
    } cases[] = {{Behaviour::Apply, 0, 1},         {Behaviour::Cancel, -128, 1},   {Behaviour::ThrowInCreate, -128, 0},
                 {Behaviour::ThrowText, -128, 1},  {Behaviour::ThrowOther, -128, 1}, {Behaviour::Apply, 0, 1}};
    for (const auto& c : cases) {
        g_behaviour = c.behaviour;
        g_created = g_destroyed = 0;
        setRects(host);
        int16_t result = 55;
        slave_ENTRYPOINT(SelectorStart, &host.record, nullptr, &result);
        EXPECT_EQ(result, c.result) << int(c.behaviour);
        EXPECT_EQ(g_created, c.created) << int(c.behaviour);
        EXPECT_EQ(g_destroyed, g_created) << "the window is destroyed on every way out";
        if (c.created) {
            EXPECT_EQ(g_resultAtConstruction, -128);
        }
        EXPECT_TRUE(rectsZero(host));
        EXPECT_FALSE(HB::applicationExists()) << "the application object goes on every path";
        EXPECT_EQ(QCoreApplication::instance(), nullptr);
        EXPECT_EQ(currentFilterRecord, nullptr);
    }
    EXPECT_EQ(g_styles, 6);
}

TEST_F(PluginEntry, StartZeroesTheBigDocumentRectangles)
{
    FakeHost host(1, 30001, 2, 1, 1, false, false, true);
    host.big.outRect32 = VRect{0, 29952, 2, 30001};
    g_behaviour = Behaviour::Cancel;
    int16_t result = 0;
    slave_ENTRYPOINT(SelectorStart, &host.record, nullptr, &result);
    EXPECT_EQ(result, -128);
    EXPECT_EQ(host.big.outRect32.right, 0);
    EXPECT_EQ(host.big.outRect32.left, 0);
}

namespace {
QApplication* noApplication() { return nullptr; }
} // namespace

TEST_F(PluginEntry, WithoutAnApplicationStartFailsOutsideTheWindow)
{
    FakeHost host(3, 8, 8, 3, 1);
    HB::setApplicationFactory(&noApplication);
    setRects(host);
    int16_t result = 0;
    slave_ENTRYPOINT(SelectorStart, &host.record, nullptr, &result);
    EXPECT_EQ(result, -30100);
    EXPECT_EQ(g_created, 0);
    EXPECT_TRUE(rectsZero(host));
}

TEST_F(PluginEntry, WithoutAWindowStartIsTheUsersCancel)
{
    FakeHost host(3, 8, 8, 3, 1);
    PluginUiHooks h = standInHooks();
    h.createWindow = nullptr;
    setPluginUiHooks(h);
    int16_t result = 0;
    slave_ENTRYPOINT(SelectorStart, &host.record, nullptr, &result);
    EXPECT_EQ(result, -128);
    EXPECT_FALSE(HB::applicationExists());
}

TEST_F(PluginEntry, AboutShowsTheBoxAndAnswersZeroTwiceInOneProcess)
{
    ASSERT_EQ(uiAutopilot(), UiAutopilot::Cancel) << "set by the test's environment";
    for (int i = 0; i < 2; ++i) {
        AboutRecord about{};
        int16_t result = 9;
        slave_ENTRYPOINT(SelectorAbout, &about, nullptr, &result);
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(HB::applicationExists());
        EXPECT_EQ(currentFilterRecord, nullptr);
    }
}
