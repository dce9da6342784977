// A picture of the effect window for a person to look at: the program's
// icons and translations, a synthetic gradient as the host image, drawn by
// the image view under the test display; and what the After and Before
// tabs draw after a committed run.

#include "PluginUITestEffects.h"
#include "WindowTestSupport.h"

#include "RPC/FakeHost.h"

#include "dataview/ImageWindow.h"
#include "document/WorkSpace.h"
#include "filters/aurora/Aurora.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "resources/Resources.h"
#include "filters/EffectTable.h"
#include "window/PluginUI.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>
#include <memory>

using namespace Zelto;
using namespace Zelto::Window;
using namespace Zelto::Document::Filters;

namespace {

// Before the application object exists, as the program does in main().
const bool g_resources = [] {
    ZeltoApplication::setResourceHooks(&Resources::registerBundles, &Resources::unregisterBundles);
    return true;
}();

// The colour the image view draws at an image point, as the screen shows
// it; transparent black outside the frame.
QRgb colourOnScreen(DataView::ImageWindow* view, double x, double y)
{
    GPU::FastViewport* viewport = view->GetMasterViewport();
    const QImage frame = view->GetGPUWidget()->grabFramebuffer();
    const GPU::DPoint at = viewport->ImageToViewport({x, y});
    const QPoint p(viewport->ViewportRect().left + int(at.x), viewport->ViewportRect().top + int(at.y));
    return frame.rect().contains(p) ? frame.pixel(p) : QRgb(0);
}

int redOnScreen(DataView::ImageWindow* view, double x, double y)
{
    const QRgb c = colourOnScreen(view, x, y);
    return qAlpha(c) ? qRed(c) : -1;
}

// The window shown on a 320 x 240 gradient host image with one effect
// registered under its id; nothing waits on a person.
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
        // Red across, green down, blue constant: the view's orientation shows.
        host.title = "gradient.png";
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                const size_t i = size_t(y) * 320 + size_t(x);
                host.in[0][i] = uint8_t(x * 255 / 319);
                host.in[1][i] = uint8_t(y * 255 / 239);
                host.in[2][i] = 96;
            }
    }
    void TearDown() override
    {
        window.reset();
        Document::Filters::FilterDialogs::set(nullptr);
        if (effect >= 0)
            setEffectFactory(effect, nullptr);
        WindowTest::clearSettings();
    }
    template <class Effect>
    PluginUI& show(int id, int settleMs)
    {
        effect = id;
        WindowTest::app()->settings().setValue("Effect", id);
        registerEffectClass<Effect>(id);
        window = std::make_unique<PluginUI>(nullptr, &host.record, &result);
        window->resize(1000, 700);
        window->show();
        QTest::qWait(settleMs);
        return *window;
    }
    void save(const char* name)
    {
        const QString path = WindowTest::artifactDir() + "/" + name;
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }

    Document::Filters::FakeDialogs dialogs;
    FakeHostTest::FakeHost host{3, 320, 240, 3, 1};
    int16_t result = 0;
    int effect = -1;
    std::unique_ptr<PluginUI> window;
};

} // namespace

TEST_F(EffectWindowPicture, OnASyntheticImage)
{
    // The aurora effect as the program has it, its panel in the column.
    PluginUI& w = show<Document::Filters::Aurora>(9, 800);
    save("effect-window-gl.png");

    EXPECT_NE(qobject_cast<Document::Filters::Aurora*>(w.currentEffect()), nullptr);
    EXPECT_EQ(w.form().comboEffect->currentText(), "Aurora");
    QLayout* params = w.form().panelParams->layout();
    ASSERT_TRUE(params && params->count() > 0 && params->itemAt(0)->widget());
    EXPECT_TRUE(params->itemAt(0)->widget()->isVisible()) << "the effect's panel shows in the column";
    // The view draws the gradient the right way round: red grows to the
    // right, green downwards, blue stays.
    DataView::ImageWindow* view = w.form().mainView;
    struct Probe
    {
        QPoint at;
        int red, green;
    };
    const Probe probes[] = {{QPoint(10, 10), 7, 10}, {QPoint(310, 10), 247, 10}, {QPoint(10, 230), 7, 245},
                            {QPoint(310, 230), 247, 245}};
    for (const Probe& p : probes) {
        const QRgb c = colourOnScreen(view, p.at.x(), p.at.y());
        EXPECT_NEAR(qRed(c), p.red, 4) << p.at.x() << "," << p.at.y();
        EXPECT_NEAR(qGreen(c), p.green, 4) << p.at.x() << "," << p.at.y();
        EXPECT_NEAR(qBlue(c), 96, 4) << p.at.x() << "," << p.at.y();
    }
}

TEST_F(EffectWindowPicture, TheAfterViewDrawsTheResultAndBeforeTheSource)
{
    // The stand-in sets red to 128 over the whole layer.
    PluginUI& w = show<Document::Filters::Rain>(0, 300);
    DataView::ImageWindow* view = w.form().mainView;
    Document::WorkSpace* ws = w.workSpaceObject();
    w.runFilter();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.currentRunState() == 1 && ws->renderer().isValidated() && ws->busyState() == 0; }, 10000));
    w.setAfter();
    // Left and right of the gradient: the result is one red across.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(redOnScreen(view, 20, 120) - 128) <= 3; }, 5000))
        << redOnScreen(view, 20, 120);
    EXPECT_LE(std::abs(redOnScreen(view, 300, 120) - 128), 3);
    save("effect-window-after.png");

    w.setBefore();
    QTest::qWait(300);
    EXPECT_LE(redOnScreen(view, 20, 120), 30);
    EXPECT_GE(redOnScreen(view, 300, 120), 225);
}
