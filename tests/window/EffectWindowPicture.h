#pragma once

// The effect window under the test display, drawn by its image view on a
// synthetic gradient host image, and what the view shows on the screen.

#include "WindowTestSupport.h"
#include "filters/FilterFakes.h"

#include "RPC/FakeHost.h"

#include "dataview/ImageWindow.h"
#include "document/model/WorkSpace.h"
#include "filters/base/FilterSeams.h"
#include "filters/files/EffectTable.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "kernel/ZeltoApplication.h"
#include "resources/Resources.h"
#include "support/Waits.h"
#include "window/PluginUI.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace PictureTest {

using namespace Zelto;
using namespace Zelto::Window;

// Before the application object exists, as the program does in main().
inline const bool g_resources = [] {
    ZeltoApplication::setResourceHooks(&Resources::registerBundles, &Resources::unregisterBundles);
    return true;
}();

// The colour the image view draws at an image point, as the screen shows
// it; false outside the frame.
inline bool colourOnScreen(DataView::ImageWindow* view, double x, double y, QRgb& colour)
{
    GPU::FastViewport* viewport = view->GetMasterViewport();
    const QImage frame = view->GetGPUWidget()->grabFramebuffer();
    const GPU::DPoint at = viewport->ImageToViewport({x, y});
    const QPoint p(viewport->ViewportRect().left + int(at.x), viewport->ViewportRect().top + int(at.y));
    if (!frame.rect().contains(p))
        return false;
    colour = frame.pixel(p);
    return true;
}

inline int redOnScreen(DataView::ImageWindow* view, double x, double y)
{
    QRgb c = 0;
    return colourOnScreen(view, x, y, c) ? qRed(c) : -1;
}

// Whether the view shows the colour at the image point within `tolerance`.
inline bool showsColour(DataView::ImageWindow* view, double x, double y, QRgb want, int tolerance)
{
    QRgb c = 0;
    return colourOnScreen(view, x, y, c) && std::abs(qRed(c) - qRed(want)) <= tolerance &&
           std::abs(qGreen(c) - qGreen(want)) <= tolerance && std::abs(qBlue(c) - qBlue(want)) <= tolerance;
}

// The window shown on a gradient host image (320 x 240 unless a test asks
// for another size) with one effect registered under its id; nothing waits
// on a person.
class EffectWindowPicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_resources);
        WindowTest::app();
        WindowTest::clearSettings();
        PluginUI::resetProcessFlags();
        Document::Filters::FilterDialogs::set(&dialogs);
        makeHost(320, 240);
    }
    // Red across, green down, blue constant: the view's orientation shows.
    void makeHost(int w, int h)
    {
        host = std::make_unique<FakeHostTest::FakeHost>(3, w, h, 3, 1);
        host->title = "gradient.png";
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                host->in[0][i] = uint8_t(x * 255 / (w - 1));
                host->in[1][i] = uint8_t(y * 255 / (h - 1));
                host->in[2][i] = 96;
            }
    }
    void TearDown() override
    {
        window.reset();
        Document::Filters::FilterDialogs::set(nullptr);
        if (effect >= 0)
            Document::Filters::setEffectFactory(effect, nullptr);
        WindowTest::clearSettings();
    }
    // Nothing left to do: no job runs and the renderer has drawn the
    // current version.
    bool idle() const
    {
        Document::WorkSpace* ws = window ? window->workSpaceObject() : nullptr;
        return !ws || (ws->busyState() == 0 && ws->renderer().isValidated());
    }
    void waitIdle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return idle(); }, Zelto::Test::kHangLimitMs)) << "still busy";
    }
    template <class Effect>
    PluginUI& show(int id)
    {
        effect = id;
        WindowTest::app()->settings().setValue("Effect", id);
        Document::Filters::registerEffectClass<Effect>(id);
        window = std::make_unique<PluginUI>(nullptr, &host->record, &result);
        window->resize(1000, 700);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), Zelto::Test::kHangLimitMs));
        waitIdle();
        return *window;
    }
    void save(const char* name)
    {
        const QString path = WindowTest::artifactDir() + "/" + name;
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }

    Document::Filters::FakeDialogs dialogs;
    std::unique_ptr<FakeHostTest::FakeHost> host;
    int16_t result = 0;
    int effect = -1;
    std::unique_ptr<PluginUI> window;
};

} // namespace PictureTest

using PictureTest::EffectWindowPicture;
