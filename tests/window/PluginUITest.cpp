// The effect window against an in-process host: what it loads (every plane
// of the host's format, alpha always, the selection), the document title in
// the window title, the write-back with the results it sets, the two error
// messages, and the unattended switch that applies or closes on show.

#include "RPC/FakeHost.h"

#include "RPC/HostBridge.h"
#include "RPC/PluginEntry.h"
#include "datastorage/PixelFormat.h"
#include "platform/Alert.h"
#include "window/PluginUI.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <new>

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace FakeHostTest;
using Zelto::Window::PluginUI;

namespace {

std::vector<std::string> g_alerts;
void recordAlert(const std::string&, const std::string& text) { g_alerts.push_back(text); }

class PluginUITest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char arg0[] = "window-tests";
        static char* argv[] = {arg0, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void SetUp() override
    {
        g_alerts.clear();
        old_ = Platform::setAlertHook(&recordAlert);
        ::unsetenv("ZELTO_UI_AUTOPILOT");
    }
    void TearDown() override
    {
        Platform::setAlertHook(old_);
        ::unsetenv("ZELTO_UI_AUTOPILOT");
    }
    Platform::AlertHook old_ = nullptr;
};

void fillCmyk(FakeHost& host)
{
    for (int p = 0; p < int(host.in.size()); ++p)
        for (size_t i = 0; i < host.in[size_t(p)].size(); ++i)
            host.in[size_t(p)][i] = uint8_t(i * 3 + size_t(p) * 50);
}

} // namespace

TEST_F(PluginUITest, LoadsEveryPlaneAndTheTitleAndWritesBack)
{
    FakeHost host(4, 70, 66, 4, 1, true, true);
    fillCmyk(host);
    host.title = "Forest.tif";
    int16_t result = 99;
    PluginUI ui(nullptr, &host.record, &result);
    EXPECT_EQ(result, -128) << "set when the window opens";
    ASSERT_TRUE(ui.isLoaded());
    EXPECT_EQ(ui.documentTitle(), "Forest.tif");
    EXPECT_TRUE(ui.windowTitle().contains("Forest.tif"));
    EXPECT_EQ(ui.image().pixelFormat(), PixelFormat(kCMYKMask | 0x2000u, ElemU8));
    EXPECT_EQ(ui.image().size(), QSize(70, 66));
    // Four colour planes and alpha, four tiles each; the layer mask is not read.
    EXPECT_EQ(host.calls.size(), 20u);
    for (const Call& c : host.calls)
        EXPECT_NE(c.inPlane, 5);

    host.calls.clear();
    ASSERT_TRUE(ui.writeBack());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(host.calls.size(), 20u);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(host.out[size_t(p)], host.in[size_t(p)]) << "plane " << p;
    EXPECT_EQ(host.out[5], std::vector<uint8_t>(host.out[5].size(), 0)) << "the layer mask is left alone";
    EXPECT_TRUE(g_alerts.empty());
}

TEST_F(PluginUITest, WithoutHostAlphaTheWindowStillHasAlphaButWritesNone)
{
    FakeHost host(11, 64, 64, 3, 2);
    int16_t result = 0;
    PluginUI ui(nullptr, &host.record, &result);
    ASSERT_TRUE(ui.isLoaded());
    EXPECT_TRUE(ui.image().hasChannel(ChannelAlpha));
    EXPECT_EQ(host.calls.size(), 3u) << "alpha filled without a host call";
    host.calls.clear();
    ASSERT_TRUE(ui.writeBack());
    EXPECT_EQ(host.calls.size(), 3u);
}

TEST_F(PluginUITest, LoadsTheSelection)
{
    FakeHost host(1, 40, 30, 1, 1);
    std::vector<uint8_t> sel(40 * 30, 0);
    sel[10 * 40 + 20] = 200;
    host.setSelection(sel);
    int16_t result = 0;
    PluginUI ui(nullptr, &host.record, &result);
    ASSERT_TRUE(ui.isLoaded());
    EXPECT_EQ(ui.selection().size(), QSize(40, 30));
    uint8_t v = 0;
    getData(ui.selection(), Rect(20, 10, 21, 11), &v, 1);
    EXPECT_EQ(v, 200);
}

TEST_F(PluginUITest, LoadFailuresShowTheLoadError)
{
    struct Case {
        const char* what;
        int16_t mode;
        int failAt;
        bool haveMaskWithoutData;
    };
    const Case cases[] = {{"unsupported mode", 2, -1, false},
                          {"host refuses a tile", 3, 2, false}};
    for (const Case& c : cases) {
        FakeHost host(c.mode, 10, 10, 3, 1);
        host.failAt = c.failAt;
        if (c.haveMaskWithoutData)
            host.record.haveMask = 1;
        g_alerts.clear();
        int16_t result = 0;
        // The window is never shown: construction gives up with the text.
        const char* thrown = nullptr;
        try {
            PluginUI ui(nullptr, &host.record, &result);
        } catch (const char* text) {
            thrown = text;
        }
        ASSERT_NE(thrown, nullptr) << c.what;
        EXPECT_STREQ(thrown, "getFromHost") << c.what;
        EXPECT_EQ(result, -128) << c.what;
        EXPECT_EQ(g_alerts, std::vector<std::string>{"Error loading image data from host application"}) << c.what;
    }
}

TEST_F(PluginUITest, AFailedWriteBackShowsTheSaveErrorAndCancels)
{
    FakeHost host(3, 100, 10, 3, 1);
    int16_t result = 0;
    PluginUI ui(nullptr, &host.record, &result);
    ASSERT_TRUE(ui.isLoaded());
    host.failAt = int(host.calls.size()) + 3; // the second plane's second tile
    EXPECT_FALSE(ui.writeBack());
    EXPECT_EQ(result, -128);
    EXPECT_EQ(g_alerts, std::vector<std::string>{"Error saving image data back to host application"});
    EXPECT_EQ(host.calls.size(), 6u + 4u) << "stops at the first failure";
}

TEST_F(PluginUITest, TheUnattendedSwitchAppliesOrClosesWhenShown)
{
    for (const char* pilot : {"apply", "cancel"}) {
        ::setenv("ZELTO_UI_AUTOPILOT", pilot, 1);
        FakeHost host(1, 20, 20, 1, 1);
        host.in[0].assign(host.in[0].size(), 77);
        int16_t result = 5;
        // As the entry point does: in storage of its own, shown, until quit.
        const Glue::PluginUiHooks h = PluginUI::hooks();
        void* storage = ::operator new(h.windowSize, std::align_val_t(h.windowAlign));
        h.createWindow(storage, &host.record, &result);
        h.windowWidget(storage)->show();
        QApplication::exec();
        h.destroyWindow(storage);
        ::operator delete(storage, std::align_val_t(h.windowAlign));
        const bool applied = std::string(pilot) == "apply";
        EXPECT_EQ(result, applied ? 0 : -128) << pilot;
        EXPECT_EQ(host.out[0][0], applied ? 77 : 0) << pilot;
    }
}

TEST_F(PluginUITest, ClosingUnchangedWritesNothing)
{
    FakeHost host(1, 8, 8, 1, 1);
    int16_t result = 0;
    PluginUI ui(nullptr, &host.record, &result);
    const size_t loadCalls = host.calls.size();
    ui.show();
    ui.close();
    EXPECT_FALSE(ui.isVisible());
    EXPECT_EQ(result, -128);
    EXPECT_EQ(host.calls.size(), loadCalls);
}
