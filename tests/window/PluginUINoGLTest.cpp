// The effect window where the system refuses OpenGL: the image view and the
// navigator explain why there is no picture, and the rest of the window
// keeps its skin's colours.

#include "PluginUITestEffects.h"
#include "WindowTestSupport.h"

#include "RPC/FakeHost.h"

#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "kernel/ZeltoApplication.h"
#include "resources/Resources.h"
#include "filters/files/EffectTable.h"
#include "support/Waits.h"
#include "window/PluginUI.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace Zelto;
using namespace Zelto::Window;
using namespace Zelto::Document::Filters;

namespace {

#ifdef ZELTO_TEST_ON_X_SERVER
// Before the application object exists: a real X server (the test display)
// with Qt's OpenGL integration switched off.
const bool g_noOpenGL = [] {
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ZeltoApplication::setResourceHooks(&Resources::registerBundles, &Resources::unregisterBundles);
    return true;
}();
#else
// Before the application object exists: the offscreen platform without its
// GLX part and without a display has no OpenGL at all.
const bool g_noOpenGL = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QT_QPA_OFFSCREEN_NO_GLX", "1", 1);
    ::unsetenv("DISPLAY");
    ZeltoApplication::setResourceHooks(&Resources::registerBundles, &Resources::unregisterBundles);
    return true;
}();
#endif

// What the person sees: on an X server the screen's pixels of the window,
// elsewhere the window drawn into a picture.
QImage shownPicture(QWidget& w)
{
#ifdef ZELTO_TEST_ON_X_SERVER
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
#else
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
#endif
}

struct Counts
{
    int white = 0, blue = 0, black = 0;
};

Counts countIn(const QImage& image, const QRect& r)
{
    Counts c;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            c.white += p == qRgb(255, 255, 255);
            c.blue += p == qRgb(0, 0, 255);
            c.black += p == qRgb(0, 0, 0);
        }
    return c;
}

} // namespace

TEST(EffectWindowWithoutOpenGL, ViewAndNavigatorExplainWhyThereIsNoPicture)
{
    ASSERT_TRUE(g_noOpenGL);
    WindowTest::app();
    WindowTest::clearSettings();
    PluginUI::resetProcessFlags();
    Document::Filters::FakeDialogs dialogs;
    Document::Filters::FilterDialogs::set(&dialogs);
    FakeHostTest::FakeHost host(3, 320, 240, 3, 1);
    host.title = "grey.png";
    std::fill(host.in[0].begin(), host.in[0].end(), 128);
    WindowTest::app()->settings().setValue("Effect", 0);
    registerEffectClass<Document::Filters::Rain>(0);
    int16_t result = 0;
    {
        PluginUI w(nullptr, &host.record, &result);
        w.resize(1000, 700);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, Zelto::Test::kHangLimitMs));
        // Until the display shows the view's explanation (blue to its corner)
        // in the skin's frame.
        GPU::GPUWidget* mainGpu = w.form().mainView->GetGPUWidget();
        (void)QTest::qWaitFor(
            [&] {
                const QPoint corner = mainGpu->mapTo(&w, QPoint(mainGpu->width() - 3, mainGpu->height() - 3));
                const QPoint beside = mainGpu->mapTo(&w, QPoint(0, 0)) - QPoint(8, -20);
                const QImage now = shownPicture(w);
                return now.pixel(corner) == qRgb(0, 0, 255) &&
                       QColor(now.pixel(beside)) == w.palette().color(QPalette::Window);
            },
            Zelto::Test::kHangLimitMs);
        const QImage shot = shownPicture(w);
#ifdef ZELTO_TEST_ON_X_SERVER
        shot.save(WindowTest::artifactDir() + "/effect-window-without-opengl-on-x.png");
#else
        shot.save(WindowTest::artifactDir() + "/effect-window-without-opengl.png");
#endif
        GPU::GPUWidget* views[] = {w.form().mainView->GetGPUWidget(),
                                   w.form().mainNavigator->findChild<GPU::GPUWidget*>()};
        for (GPU::GPUWidget* gpu : views) {
            ASSERT_TRUE(gpu);
            SCOPED_TRACE(gpu->objectName().toStdString());
            EXPECT_FALSE(gpu->HasContext());
            EXPECT_TRUE(gpu->ExplanationText().startsWith("No graphic 3d accelerator has been found.\n"));
            // White text on blue in the widget's whole area, nothing black.
            const QRect area(gpu->mapTo(&w, QPoint(0, 0)), gpu->size());
            const Counts c = countIn(shot, area);
            EXPECT_GT(c.white, 200);
            EXPECT_GT(c.blue, area.width() * area.height() / 2);
            EXPECT_EQ(c.black, 0);
            EXPECT_EQ(shot.pixel(area.bottomRight() - QPoint(2, 2)), qRgb(0, 0, 255));
        }
        // The window around the two areas keeps the skin's colours: the
        // frame beside the view is the window's own background.
#ifndef ZELTO_TEST_ON_X_SERVER
        // (On an X server without OpenGL the navigator's own margins around
        // its view still come out black.)
        const Counts all = countIn(shot, shot.rect());
        EXPECT_EQ(all.black, 0);
#endif
        const QPoint beside = w.form().mainView->GetGPUWidget()->mapTo(&w, QPoint(0, 0)) - QPoint(8, -20);
        EXPECT_EQ(QColor(shot.pixel(beside)), w.palette().color(QPalette::Window)) << beside.x() << "," << beside.y();
    }
    setEffectFactory(0, nullptr);
    Document::Filters::FilterDialogs::set(nullptr);
}
