// The program's start-up fills every seam through which the lower layers
// reach the skins and the document objects reach their property panels, and
// each seam answers what the skins themselves answer.

#include "../gui/GuiTestSupport.h"

#include "app/Startup.h"
#include "cmm/EngineHooks.h"
#include "cmm/Profile.h"
#include "cmm/ProfileManager.h"
#include "cmm/ToneCurve.h"
#include "document/combine/LayerCombiner.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/ShapesLayer.h"
#include "document/panels/CombinerUI.h"
#include "document/panels/ShapesLayerUI.h"
#include "gui/ColorButton.h"
#include "gui/GuiStyle.h"
#include "gui/ScreenColors.h"
#include "style/Scaling.h"
#include "style/Style.h"
#include "style/StyleBase.h"
#include "filters/files/EffectTable.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include <memory>

using namespace Zelto;

TEST(Startup, FillsTheSkinAndPanelSeams)
{
    GuiTest::app();
    // Nothing is filled before the program registers.
    const GUI::SkinSeams empty = GUI::skinSeams();
    EXPECT_FALSE(empty.scale || empty.customColor || empty.buttonIcons || empty.icon || empty.modern ||
                 empty.dialogFlags || empty.fakeDisabled || empty.cursor);
    EXPECT_FALSE(GUI::screenColorConverter());
    auto shapes = Document::makeCow<Document::ShapesLayer>();
    Document::LayerCombiner combiner;
    auto raster = Document::makeCow<Document::RasterLayer>();
    EXPECT_EQ(shapes->createAutomationUI(shapes.get()), nullptr);
    EXPECT_EQ(combiner.createAutomationUI(raster.get()), nullptr);

    App::registerSeams();

    const GUI::SkinSeams seams = GUI::skinSeams();
    EXPECT_TRUE(seams.scale && seams.customColor && seams.buttonIcons && seams.icon && seams.modern &&
                seams.dialogFlags && seams.fakeDisabled && seams.cursor);
    EXPECT_TRUE(GUI::screenColorConverter());
    std::unique_ptr<Document::BaseAutomationUI> shapesPanel(shapes->createAutomationUI(shapes.get()));
    EXPECT_TRUE(qobject_cast<Document::ShapesLayerUI*>(shapesPanel.get()));
    std::unique_ptr<Document::BaseAutomationUI> blendPanel(combiner.createAutomationUI(raster.get()));
    EXPECT_TRUE(qobject_cast<Document::CombinerUI*>(blendPanel.get()));
    GUI::setSkinSeams({});
    GUI::setScreenColorConverter(nullptr);
    Document::ShapesLayer::setAutomationUIFactory(nullptr);
    Document::LayerCombiner::setAutomationUIFactory(nullptr);
}

TEST(Startup, TheSeamsAnswerAsTheInstalledSkin)
{
    GuiTest::app();
    App::registerSeams();
    struct Case {
        const char* skin;
        double scale;
        bool modern;
    };
    for (const Case c : {Case{"ModernGray", 1.25, true}, Case{"ZeltoStyle", 1.0, false}, Case{"ModernStyle", 1.0, true}}) {
        Style::applyStyle(Style::createStyle(QString::fromLatin1(c.skin)), c.scale);
        EXPECT_EQ(GUI::isModernSkin(), c.modern) << c.skin;
        EXPECT_EQ(GUI::isModernSkin(), Style::isModern()) << c.skin;
        EXPECT_DOUBLE_EQ(GUI::scaleFactor(), Style::scaleFactor()) << c.skin;
        EXPECT_EQ(GUI::dialogWindowFlags(), Style::dialogWindowFlags()) << c.skin;
        for (int role : {GUI::ColorButton1, GUI::TabBorder, GUI::WindowTitle, GUI::WindowBase})
            EXPECT_EQ(GUI::customColor(role, QColor(1, 2, 3)), Style::customColor(role, QColor(1, 2, 3)))
                << c.skin << " role " << role;
    }
    // The skin's own pictures come through the icon seams.
    Style::applyStyle(Style::createStyle(QStringLiteral("ModernGray")), 1.0);
    EXPECT_NE(GUI::customColor(GUI::WindowBase, QColor()), QColor());
    EXPECT_FALSE(GUI::styleIcon(QStringLiteral("skin/checkbox")).isNull());
    QToolButton button;
    GUI::setButtonIcons(&button, "skin/checkbox", "None", QSize(16, 16));
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.property("zeltoShape").toString(), "None");
    // The docks' split cursors are the skins' pictures, not the arrow of a
    // missing one.
    for (const char* name : {"split_hor_cursor.svg", "split_ver_cursor.svg"})
        EXPECT_EQ(GUI::skinCursor(name, Qt::ArrowCursor).shape(), Qt::BitmapCursor) << name;
    // The fake-disabled look is the skins' own.
    button.setEnabled(false);
    GUI::setFakeDisabled(&button, 1, false);
    EXPECT_TRUE(Style::isFakeDisabled(&button));
    GUI::setFakeDisabled(&button, -1, false);
    EXPECT_FALSE(Style::isFakeDisabled(&button));
    GUI::setSkinSeams({});
    GUI::setScreenColorConverter(nullptr);
    Document::ShapesLayer::setAutomationUIFactory(nullptr);
    Document::LayerCombiner::setAutomationUIFactory(nullptr);
}

TEST(Startup, RegistersTheBuiltEffectsWithTheirPresetTables)
{
    GuiTest::app();
    App::registerSeams();
    struct Case {
        int id;
        int rows;
    };
    // Every effect is built and registered, each with its parameter table.
    for (const Case c : {Case{9, 15}, Case{3, 12}, Case{4, 7}, Case{6, 7}, Case{5, 8}, Case{7, 16}, Case{8, 7},
                         Case{1, 13}, Case{10, 34}, Case{0, 6}, Case{11, 15}, Case{2, 12}}) {
        EXPECT_NE(Document::Filters::effectFactory(c.id), nullptr) << c.id;
        const Document::Filters::ParamTable* table = Document::Filters::paramTableForEffect(c.id);
        ASSERT_NE(table, nullptr) << c.id;
        EXPECT_EQ(table->size(), c.rows) << c.id;
    }
    for (int id = 0; id < Document::Filters::EffectCount; ++id)
        EXPECT_NE(Document::Filters::effectFactory(id), nullptr) << id;
}

// The colour widgets show their colours through the profile the manager
// holds for their screen: unchanged on an sRGB screen, converted on a
// wide-gamut one.
TEST(Startup, ColourWidgetsShowTheirColoursInTheScreensProfile)
{
    GuiTest::app();
    CMM::registerColorEngineHooks();
    App::registerSeams();
    using DataStorage::cManagerCMM_Profile;
    cManagerCMM_Profile* manager = cManagerCMM_Profile::instance();
    ASSERT_TRUE(manager);
    QWidget widget;
    const QColor red(255, 0, 0);
    EXPECT_EQ(GUI::screenColor(&widget, red), red) << "an sRGB screen shows sRGB as it is";

    // A screen with wider primaries shows sRGB red with less red.
    const CMM::sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.21f, 0.71f, 1.0f}, {0.15f, 0.06f, 1.0f}};
    CMM::sCIExyY white;
    CMM::WhitePointFromTemp(white, 6504);
    const float gamma[1] = {2.2f};
    CMM::cToneCurve curves[3];
    CMM::buildParametricCurve(curves[0], 1024, 1, gamma);
    curves[1] = curves[0];
    curves[2] = curves[0];
    const CMM::cProfile::ptr_t wide = CMM::cProfile::createRGB(&white, primaries, curves);
    ASSERT_TRUE(wide);
    manager->setProfile(cManagerCMM_Profile::screenProfileName(0), wide);
    const QColor shown = GUI::screenColor(&widget, red);
    EXPECT_LT(shown.red(), 235);
    EXPECT_GT(shown.red(), 200);
    EXPECT_LT(shown.green(), 20);
    EXPECT_EQ(shown.alpha(), 255);
    GUI::colorButton button;
    button.setQColor(red);
    EXPECT_EQ(button.displayColor(), shown);
    manager->NotifyDisplayChanged();
    EXPECT_EQ(GUI::screenColor(&widget, red), red);

    GUI::setSkinSeams({});
    GUI::setScreenColorConverter(nullptr);
    Document::ShapesLayer::setAutomationUIFactory(nullptr);
    Document::LayerCombiner::setAutomationUIFactory(nullptr);
}
