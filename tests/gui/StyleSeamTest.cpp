// The widgets reach the skins through Qt's style interface: the options they
// hand over must have the layout the skins read, and the UI scale comes
// through the seam the program fills.

#include "GuiTestSupport.h"

#include "gui/ColorWidget.h"
#include "gui/DockStyle.h"
#include "gui/GeneralSlider.h"
#include "gui/GuiStyle.h"
#include "gui/ToolPalette.h"
#include "style/Style.h"
#include "style/StyleBase.h"
#include "style/StyleOptions.h"
#include "style/StyleTypes.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstddef>
#include <memory>
#include <utility>

namespace G = Zelto::GUI;
namespace S = Zelto::Style;

#define SAME_FIELD(gui, style, gfield, sfield)                                                                        \
    static_assert(offsetof(gui, gfield) == offsetof(style, sfield), #gui "::" #gfield)

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(G::TabButtonOption) == sizeof(S::TabButtonStyleOption));
SAME_FIELD(G::TabButtonOption, S::TabButtonStyleOption, marked, marked);
SAME_FIELD(G::TabButtonOption, S::TabButtonStyleOption, checked, checked);
SAME_FIELD(G::TabButtonOption, S::TabButtonStyleOption, enabled, enabled);
SAME_FIELD(G::TabButtonOption, S::TabButtonStyleOption, text, text);
static_assert(sizeof(G::GrooveSliderOption) == sizeof(S::GrooveSliderStyleOption));
SAME_FIELD(G::GrooveSliderOption, S::GrooveSliderStyleOption, grooveBrush, grooveBrush);
static_assert(sizeof(G::ColorSliderOption) == sizeof(S::ColorSliderStyleOption));
SAME_FIELD(G::ColorSliderOption, S::ColorSliderStyleOption, value, value);
SAME_FIELD(G::ColorSliderOption, S::ColorSliderStyleOption, margin, margin);
SAME_FIELD(G::ColorSliderOption, S::ColorSliderStyleOption, gradient, gradient);
static_assert(sizeof(G::ColorButtonOption) == sizeof(S::ColorButtonStyleOption));
SAME_FIELD(G::ColorButtonOption, S::ColorButtonStyleOption, swatchRect, swatchRect);
SAME_FIELD(G::ColorButtonOption, S::ColorButtonStyleOption, color, color);
SAME_FIELD(G::ColorButtonOption, S::ColorButtonStyleOption, dashOffset, dashOffset);
static_assert(sizeof(G::ShadowOption) == sizeof(S::ShadowStyleOption));
SAME_FIELD(G::ShadowOption, S::ShadowStyleOption, dockRect, rect);
SAME_FIELD(G::ShadowOption, S::ShadowStyleOption, dockPalette, shadowPalette);
#pragma GCC diagnostic pop

// A skin reads an option's trailing fields only after its type and version
// say it is the program's own: each widget option carries the markers of
// the skins' option with the same layout.
TEST(StyleSeam, OptionsCarryTheMarkersTheSkinsTest)
{
    struct Marks {
        const char* name;
        int type, version;
    };
    auto marks = [](const char* name, const QStyleOption& o) { return Marks{name, o.type, o.version}; };
    const std::pair<Marks, Marks> pairs[] = {
        {marks("colour button", G::ColorButtonOption()), marks("", S::ColorButtonStyleOption())},
        {marks("tab button", G::TabButtonOption()), marks("", S::TabButtonStyleOption())},
        {marks("colour slider", G::ColorSliderOption()), marks("", S::ColorSliderStyleOption())},
        {marks("groove slider", G::GrooveSliderOption()), marks("", S::GrooveSliderStyleOption())},
        {marks("tool palette", G::ToolPaletteOption()), marks("", S::ToolPaletteStyleOption())},
        {marks("colour chip", G::ColorChipOption()), marks("", S::ColorChipStyleOption())},
        {marks("dock shadow", G::ShadowOption()), marks("", S::ShadowStyleOption())},
        {marks("main dock", G::MainDockOption()), marks("", S::MainDockStyleOption())},
        {marks("line dock", G::LineDockOption()), marks("", S::LineDockStyleOption())},
    };
    for (const auto& [widget, skin] : pairs) {
        EXPECT_EQ(widget.type, skin.type) << widget.name;
        EXPECT_EQ(widget.version, skin.version) << widget.name;
    }
}

TEST(StyleSeam, ElementNumbersAreTheSkinsOnes)
{
    EXPECT_EQ(unsigned(G::CE_TabButton), unsigned(S::CE_TabButton));
    EXPECT_EQ(unsigned(G::CE_ColorButtonSwatch), unsigned(S::CE_ColorButtonSwatch));
    EXPECT_EQ(unsigned(G::CE_PopupPanel), unsigned(S::CE_PopupPanel));
    EXPECT_EQ(unsigned(G::CE_ToolPalettePanel), unsigned(S::CE_ToolPalettePanel));
    EXPECT_EQ(unsigned(G::CC_ColorSliderTrack), unsigned(S::CC_ColorSliderTrack));
}

TEST(StyleSeam, UiScaleComesThroughTheProvider)
{
    G::setScaleProvider(nullptr);
    EXPECT_EQ(G::scaleFactor(), 1.0);
    G::ColorSliderNew plain;
    EXPECT_EQ(plain.halfHandle(), 5);

    static double scale = 1.5;
    G::setScaleProvider([] { return scale; });
    G::ColorSliderNew scaled;
    EXPECT_EQ(scaled.halfHandle(), 7); // 7.5 truncated
    EXPECT_EQ(G::scaled(54), 81);
    G::setScaleProvider(nullptr);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(G::ColorButtonOption) == sizeof(S::ColorButtonStyleOption));
SAME_FIELD(G::ColorButtonOption, S::ColorButtonStyleOption, swatchRect, swatchRect);
SAME_FIELD(G::ColorButtonOption, S::ColorButtonStyleOption, color, color);
SAME_FIELD(G::ColorButtonOption, S::ColorButtonStyleOption, checker, checker);
SAME_FIELD(G::ColorButtonOption, S::ColorButtonStyleOption, alpha, alpha);
SAME_FIELD(G::ColorButtonOption, S::ColorButtonStyleOption, dashOffset, dashOffset);
#pragma GCC diagnostic pop

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(G::ColorChipOption) == sizeof(S::ColorChipStyleOption));
SAME_FIELD(G::ColorChipOption, S::ColorChipStyleOption, color, color);
SAME_FIELD(G::ColorChipOption, S::ColorChipStyleOption, frameColor, frameColor);
SAME_FIELD(G::ColorChipOption, S::ColorChipStyleOption, frameWidth, frameWidth);
SAME_FIELD(G::ColorChipOption, S::ColorChipStyleOption, radius, radius);
SAME_FIELD(G::ColorChipOption, S::ColorChipStyleOption, paletteLook, paletteLook);
SAME_FIELD(G::ColorChipOption, S::ColorChipStyleOption, innerRing, innerRing);
#pragma GCC diagnostic pop
static_assert(G::SO_ColorChipOption == S::SO_ColorChip);
static_assert(G::SO_ToolPaletteOption == S::SO_ToolPalette);
static_assert(unsigned(G::CE_ColorChip) == unsigned(S::CE_ColorChip));

TEST(StyleSeam, SkinsPaintTheColourChip)
{
    for (const char* skin : {"ModernGray", "ZeltoStyle"}) {
        std::unique_ptr<QStyle> style(S::createStyle(QString::fromLatin1(skin)));
        ASSERT_NE(style, nullptr) << skin;
        G::ColorWidget chip;
        chip.setStyle(style.get());
        chip.resize(20, 20);
        chip.setColor(Zelto::DataStorage::ColorExchange::fromQColor(QColor(200, 30, 60)));
        const QImage picture = chip.grab().toImage();
        EXPECT_EQ(picture.pixelColor(10, 10), QColor(200, 30, 60)) << skin;
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(G::ToolPaletteOption) == sizeof(S::ToolPaletteStyleOption));
SAME_FIELD(G::ToolPaletteOption, S::ToolPaletteStyleOption, dockSide, dockSide);
SAME_FIELD(G::ToolPaletteOption, S::ToolPaletteStyleOption, showHandle, showHandle);
SAME_FIELD(G::ToolPaletteOption, S::ToolPaletteStyleOption, floating, floating);
SAME_FIELD(G::ToolPaletteOption, S::ToolPaletteStyleOption, spacing, spacing);
#pragma GCC diagnostic pop
