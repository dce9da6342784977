// A picture of the effect window for a person to look at: the program's
// icons and translations, a synthetic gradient as the host image, drawn by
// the image view under the test display.

#include "PluginUITestEffects.h"
#include "WindowTestSupport.h"

#include "RPC/FakeHost.h"

#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "resources/Resources.h"
#include "window/EffectTable.h"
#include "window/PluginUI.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Zelto;
using namespace Zelto::Window;

namespace {

// Before the application object exists, as the program does in main().
const bool g_resources = [] {
    ZeltoApplication::setResourceHooks(&Resources::registerBundles, &Resources::unregisterBundles);
    return true;
}();

} // namespace

TEST(EffectWindowPicture, OnASyntheticImage)
{
    ASSERT_TRUE(g_resources);
    WindowTest::app();
    WindowTest::clearSettings();
    PluginUI::resetProcessFlags();
    registerEffectClass<Document::Filters::Rain>(0);
    Document::Filters::FakeDialogs dialogs; // the stand-in's history brush warns without a result
    Document::Filters::FilterDialogs::set(&dialogs);
    FakeHostTest::FakeHost host(3, 320, 240, 3, 1);
    host.title = "gradient.png";
    // Red across, green down, blue constant: the view's orientation shows.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const size_t i = size_t(y) * 320 + size_t(x);
            host.in[0][i] = uint8_t(x * 255 / 319);
            host.in[1][i] = uint8_t(y * 255 / 239);
            host.in[2][i] = 96;
        }
    int16_t result = 0;
    {
        PluginUI window(nullptr, &host.record, &result);
        window.resize(1000, 700);
        window.show();
        QTest::qWait(800);
        const QString path = WindowTest::artifactDir() + "/effect-window-gl.png";
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }
    Document::Filters::FilterDialogs::set(nullptr);
    setEffectFactory(0, nullptr);
    WindowTest::clearSettings();
}
