// The colour widgets paint their colours as the screen they are on shows
// them: through the screen-colour seam, which here swaps red and blue so
// that a colour painted without it shows.

#include "GuiTestSupport.h"

#include "gui/ColorButton.h"
#include "gui/ColorPalette.h"
#include "gui/ColorWidget.h"
#include "gui/GeneralSlider.h"
#include "gui/GradientEdit.h"
#include "gui/ScreenColors.h"

#include <gtest/gtest.h>

using namespace Zelto::GUI;
using Zelto::DataStorage::ColorExchange;

namespace {

QRgb swapped(QRgb v) { return qRgba(qBlue(v), qGreen(v), qRed(v), qAlpha(v)); }

bool swapRedAndBlue(const QWidget* widget, QRgb* pixels, int count)
{
    EXPECT_NE(widget, nullptr) << "the converter learns the widget, and with it the screen";
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(qAlpha(pixels[i]), 255) << "the converter gets opaque pixels";
        pixels[i] = swapped(pixels[i]);
    }
    return true;
}

const QColor kColour(200, 40, 10);
const QColor kOnScreen(10, 40, 200);

// A translucent and an opaque pixel through convertToScreen.
QImage translucentAndOpaqueOnScreen(const QWidget* widget)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(1, 2, 3, 4));
    image.setPixel(1, 0, kColour.rgb());
    convertToScreen(widget, image);
    return image;
}

struct ScreenColours : ::testing::Test {
    void SetUp() override
    {
        GuiTest::app();
        setScreenColorConverter(&swapRedAndBlue);
    }
    void TearDown() override { setScreenColorConverter(nullptr); }
};

} // namespace

TEST_F(ScreenColours, ButtonChipAndSliderShowTheScreensColourAndKeepTheirOwn)
{
    colorButton button;
    button.setQColor(kColour);
    EXPECT_EQ(button.color(), kColour);
    EXPECT_EQ(button.displayColor(), kOnScreen);

    ColorWidget chip;
    chip.setColor(ColorExchange::fromQColor(kColour));
    EXPECT_EQ(chip.shown(), kOnScreen);
    EXPECT_EQ(chip.color().toQColor(), kColour);

    GeneralSlider slider;
    const QColor colours[] = {kColour, QColor(0, 0, 255, 128)};
    slider.setColors(colours, 2);
    ASSERT_EQ(slider.colors().size(), 2u);
    EXPECT_EQ(slider.colors()[0], kOnScreen);
    EXPECT_EQ(slider.colors()[1], QColor(255, 0, 0)) << "as one opaque pixel";
}

TEST_F(ScreenColours, ThePaletteFieldIsPaintedConvertedAndReportsSrgb)
{
    ColorPalette palette;
    palette.resize(120, 60);
    palette.show();
    const QImage picture = palette.grab().toImage();
    ASSERT_FALSE(palette.image().isNull());
    for (const QPoint p : {QPoint(10, 30), QPoint(60, 20), QPoint(100, 45)}) {
        ColorExchange reported;
        ASSERT_TRUE(palette.colorAt(p, reported)) << p.x() << "," << p.y();
        const QRgb srgb = reported.toQColor().rgb();
        EXPECT_EQ(picture.pixel(p), swapped(srgb)) << "painted at " << p.x() << "," << p.y();
    }
}

TEST_F(ScreenColours, TheGradientStripShowsTheScreensColourWithTheStopsOpacity)
{
    GradientEdit edit;
    edit.resize(206, 30);
    edit.show();
    Zelto::DataStorage::Gradient g;
    for (float p : {0.0f, 1.0f}) {
        Zelto::DataStorage::GradientStop s;
        s.position = p;
        s.color = ColorExchange::fromQColor(kColour);
        g.stops.push_back(s);
    }
    edit.setGradient(g);
    const QImage picture = edit.grab().toImage();
    EXPECT_EQ(picture.pixelColor(100, 8), kOnScreen);
}

TEST(ScreenColoursWithoutSeam, ColoursArePaintedAsTheyAre)
{
    GuiTest::app();
    ASSERT_EQ(screenColorConverter(), nullptr);
    colorButton button;
    button.setQColor(kColour);
    EXPECT_EQ(button.displayColor(), kColour);
    GeneralSlider slider;
    const QColor translucent(0, 0, 255, 128);
    slider.setColors(&translucent, 1);
    EXPECT_EQ(slider.colors()[0], translucent) << "no conversion: the colours stay as given";
    const QImage image = translucentAndOpaqueOnScreen(&button);
    EXPECT_EQ(image.pixel(0, 0), qRgba(1, 2, 3, 4));
    EXPECT_EQ(image.pixel(1, 0), kColour.rgb());
}

TEST_F(ScreenColours, AnImageKeepsItsAlpha)
{
    QWidget widget;
    const QImage image = translucentAndOpaqueOnScreen(&widget);
    EXPECT_EQ(image.pixel(0, 0), qRgba(3, 2, 1, 4));
    EXPECT_EQ(image.pixel(1, 0), kOnScreen.rgb());
}
