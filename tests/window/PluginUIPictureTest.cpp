// A picture of the effect window for a person to look at: the program's
// icons and translations, a synthetic gradient as the host image, drawn by
// the image view under the test display; and what the After and Before
// tabs draw after a committed run.

#include "EffectWindowPicture.h"
#include "PluginUITestEffects.h"

#include "filters/aurora/Aurora.h"
#include "filters/lightning/Lightning.h"
#include "gui/Rollup.h"

#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "resources/Resources.h"
#include "style/Scaling.h"
#include "style/Style.h"
#include "support/Waits.h"
#include "window/PluginUI.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace Zelto;
using namespace Zelto::Window;
using namespace Zelto::Document::Filters;
using namespace PictureTest;

TEST_F(EffectWindowPicture, OnASyntheticImage)
{
    // The aurora effect as the program has it, its panel in the column.
    PluginUI& w = show<Document::Filters::Aurora>(9);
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
    // Until the view has drawn the picture.
    (void)QTest::qWaitFor(
        [&] {
            for (const Probe& p : probes)
                if (!showsColour(view, p.at.x(), p.at.y(), qRgb(p.red, p.green, 96), 4))
                    return false;
            return true;
        },
        Zelto::Test::kHangLimitMs);
    for (const Probe& p : probes) {
        QRgb c = 0;
        ASSERT_TRUE(colourOnScreen(view, p.at.x(), p.at.y(), c)) << p.at.x() << "," << p.at.y();
        EXPECT_NEAR(qRed(c), p.red, 4) << p.at.x() << "," << p.at.y();
        EXPECT_NEAR(qGreen(c), p.green, 4) << p.at.x() << "," << p.at.y();
        EXPECT_NEAR(qBlue(c), 96, 4) << p.at.x() << "," << p.at.y();
    }
}

TEST_F(EffectWindowPicture, TheAfterViewDrawsTheResultAndBeforeTheSource)
{
    // The stand-in sets red to 128 over the whole layer.
    PluginUI& w = show<Document::Filters::Rain>(0);
    DataView::ImageWindow* view = w.form().mainView;
    Document::WorkSpace* ws = w.workSpaceObject();
    w.runFilter();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.currentRunState() == 1 && ws->renderer().isValidated() && ws->busyState() == 0; }, Zelto::Test::kHangLimitMs));
    w.setAfter();
    // Left and right of the gradient: the result is one red across.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(redOnScreen(view, 20, 120) - 128) <= 3; }, Zelto::Test::kHangLimitMs))
        << redOnScreen(view, 20, 120);
    EXPECT_LE(std::abs(redOnScreen(view, 300, 120) - 128), 3);
    save("effect-window-after.png");

    w.setBefore();
    EXPECT_TRUE(QTest::qWaitFor([&] { return redOnScreen(view, 20, 120) <= 30; }, Zelto::Test::kHangLimitMs))
        << redOnScreen(view, 20, 120);
    EXPECT_GE(redOnScreen(view, 300, 120), 225);
}

// At 10 % the view shows a level three halvings below the image, which the
// render reduces from the layer's own levels: every colour of the result
// reaches it, not only the first. The stand-in sets red to 128 and keeps
// green (down) and blue (96).
TEST_F(EffectWindowPicture, AResultAtTenPercentKeepsEveryColour)
{
    makeHost(2400, 1600);
    PluginUI& w = show<Document::Filters::Rain>(0);
    DataView::ImageWindow* view = w.form().mainView;
    Document::WorkSpace* ws = w.workSpaceObject();
    view->SetImageZoom(0.1);
    waitIdle();
    w.runFilter();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.currentRunState() == 1 && ws->renderer().isValidated() && ws->busyState() == 0; }, Zelto::Test::kHangLimitMs));
    w.setAfter();
    const struct
    {
        double x, y;
    } points[] = {{300, 200}, {1200, 800}, {2100, 1400}};
    for (const auto& p : points) {
        const QRgb want = qRgb(128, int(p.y * 255 / 1599), 96);
        EXPECT_TRUE(QTest::qWaitFor([&] { return showsColour(view, p.x, p.y, want, 6); }, Zelto::Test::kHangLimitMs))
            << p.x << "," << p.y << ": " << std::hex << [&] {
                   QRgb c = 0;
                   colourOnScreen(view, p.x, p.y, c);
                   return c;
               }();
    }
    save("effect-window-after-10pct.png");
}

namespace {

// The mean green and blue of the view's frame over the image.
std::pair<double, double> meanGreenBlue(DataView::ImageWindow* view, int w, int h)
{
    double green = 0, blue = 0;
    int n = 0;
    for (int y = 40; y < h; y += 80)
        for (int x = 40; x < w; x += 80) {
            QRgb c = 0;
            if (!colourOnScreen(view, x, y, c))
                continue;
            green += qGreen(c);
            blue += qBlue(c);
            ++n;
        }
    return n ? std::make_pair(green / n, blue / n) : std::make_pair(-1.0, -1.0);
}

} // namespace

// The two effects after a run at 10 %, for a person to look at: the result
// keeps the picture's green and blue under the effect's light.
TEST_F(EffectWindowPicture, BothEffectsAfterARunAtTenPercent)
{
    for (int id : {9, 3}) {
        makeHost(2400, 1600);
        PluginUI& w = id == 9 ? show<Document::Filters::Aurora>(id) : show<Document::Filters::Lightning>(id);
        DataView::ImageWindow* view = w.form().mainView;
        Document::WorkSpace* ws = w.workSpaceObject();
        view->SetImageZoom(0.1);
        waitIdle();
        // Both grow along direction lines: one of the built-in line sets,
        // imported as a person imports a strokes file.
        PluginUI::setFileDialog([](QWidget*, const QString&, const QString&, const QString&, bool) {
            return QStringLiteral(":/trunks/Resources/Trunks/03.xml");
        });
        QTest::mouseClick(w.form().btnStrokeLoad, Qt::LeftButton);
        PluginUI::setFileDialog(nullptr);
        waitIdle();
        w.runFilter();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return w.currentRunState() == 1 && ws->renderer().isValidated() && ws->busyState() == 0; }, Zelto::Test::kHangLimitMs))
            << id << " run state " << w.currentRunState() << ", validated " << ws->renderer().isValidated()
            << ", busy " << ws->busyState();
        w.setAfter();
        // The view shows the result once it has drawn it.
        (void)QTest::qWaitFor(
            [&] {
                const auto now = meanGreenBlue(view, 2400, 1600);
                return now.first > 100 && now.second > 80;
            },
            Zelto::Test::kHangLimitMs);
        const auto gb = meanGreenBlue(view, 2400, 1600);
        // The source averages 127 green and 96 blue; light only adds.
        EXPECT_GT(gb.first, 100) << id;
        EXPECT_GT(gb.second, 80) << id;
        save(id == 9 ? "aurora-after-10pct.png" : "lightning-after-10pct.png");
        window.reset();
        setEffectFactory(effect, nullptr);
        effect = -1;
    }
}

// The navigator box stays open through skin and scale changes, and its
// header's toggle closes and opens it again. The window is first built at
// a scale other than 1, as on a screen of high density (the test display
// is large enough for it).
TEST_F(EffectWindowPicture, TheNavigatorBoxStaysOpenThroughSkinAndScaleChanges)
{
    const QString skin = QApplication::style()->objectName();
    const double scale = WindowTest::app()->styleScale();
    Style::applyStyle(Style::createStyle("ModernGray"), 1.5);
    PluginUI& w = show<Document::Filters::Rain>(0);
    GUI::RollupBox* box = w.form().boxNavigator;
    QWidget* navigator = w.form().mainNavigator;
    ASSERT_TRUE(box->isExpanded());
    EXPECT_GT(box->height(), box->collapsedHeight() + 100);
    auto report = [&] {
        return testing::Message() << "height " << box->height() << " (closed " << box->collapsedHeight()
                                  << ", open " << box->expandedHeight() << "), navigator " << navigator->height();
    };
    const struct
    {
        const char* skin;
        double scale;
    } changes[] = {{"DarkStyle", 1.5}, {"DarkStyle", 1.0}, {"ModernGray", 1.25}, {"ModernGray", 1.0}};
    for (const auto& c : changes) {
        Style::applyStyle(Style::createStyle(c.skin), c.scale);
        // The new skin's layout settles.
        (void)QTest::qWaitFor([&] { return box->height() == box->expandedHeight() && navigator->height() > 100; }, Zelto::Test::kHangLimitMs);
        SCOPED_TRACE(testing::Message() << c.skin << " at " << c.scale);
        EXPECT_TRUE(box->isExpanded());
        EXPECT_TRUE(navigator->isVisible());
        EXPECT_EQ(box->height(), box->expandedHeight()) << report();
        EXPECT_GT(navigator->height(), 100) << report();
    }
    save("navigator-box-after-skin-changes.png");
    // The header's toggle closes the box and opens it again.
    QTest::mouseClick(box->expandButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->height() == box->collapsedHeight(); }, Zelto::Test::kHangLimitMs)) << report();
    EXPECT_FALSE(box->isExpanded());
    QTest::mouseClick(box->expandButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->height() == box->expandedHeight(); }, Zelto::Test::kHangLimitMs)) << report();
    EXPECT_TRUE(box->isExpanded());
    EXPECT_TRUE(navigator->isVisible());
    EXPECT_GT(navigator->height(), 100) << report();
    window.reset();
    Style::applyStyle(Style::createStyle(skin), scale);
}

// The three buttons under the preset list share a column of fixed width:
// in German ("Speichern", "Löschen", "Zurücksetzen") each shows its whole
// text at the automatic scale and at 125 %, which the test display's size
// allows.
TEST_F(EffectWindowPicture, ThePresetButtonsShowTheirWholeGermanTexts)
{
    WindowTest::app()->switchLanguage(QStringLiteral("de"));
    for (double scale : {0.0, 1.25}) {
        SCOPED_TRACE(scale);
        WindowTest::app()->settings().setValue("UIScale", scale);
        PluginUI& w = show<Document::Filters::Aurora>(9);
        if (scale > 0) {
            ASSERT_DOUBLE_EQ(Style::scaleFactor(), scale) << "the display allows 125 %";
        }
        const Ui::PluginUIClass& form = w.form();
        EXPECT_EQ(form.resetParam->text(), QString::fromUtf8("Zurücksetzen"));
        for (QPushButton* b : {form.savePreset, form.deletePreset, form.resetParam}) {
            SCOPED_TRACE(b->objectName().toStdString());
            // The label is centred over the button's face and cut at its edges.
            const int text = b->fontMetrics().horizontalAdvance(b->text());
            EXPECT_GE(b->width(), text + 4) << "text " << text;
            EXPECT_TRUE(form.presetBlock->rect().contains(QRect(b->mapTo(form.presetBlock, QPoint(0, 0)), b->size())));
        }
        const QString path =
            WindowTest::artifactDir() + QStringLiteral("/preset-buttons-de-scale-%1.png").arg(scale == 0 ? QStringLiteral("auto") : QString::number(scale));
        EXPECT_TRUE(form.presetBlock->grab().save(path)) << path.toStdString();
        window.reset();
    }
    WindowTest::app()->switchLanguage(QStringLiteral("en"));
    Style::applyStyle(Style::createStyle(Style::defaultStyleName()), 1.0);
}
