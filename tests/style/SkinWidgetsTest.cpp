// The program's own widgets drawn by every skin: the options the widgets
// fill must be ones the skins accept, or the skin paints nothing and the
// widget stays one flat colour. Pictures of every skin's widgets go to
// build/artifacts/skin-widgets-contact-sheet.png.

#include "ContactSheet.h"
#include "StyleTestSupport.h"

#include "gui/ColorButton.h"
#include "gui/GeneralSlider.h"
#include "gui/GuiStyle.h"
#include "gui/Sliders.h"
#include "style/WidgetHooks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <functional>
#include <memory>

using namespace Zelto;

namespace {

constexpr const char* kSheet = "skin-widgets-contact-sheet.png";

int colourCount(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            seen.insert(line[x]);
    }
    return seen.size();
}

bool contains(const QImage& picture, const QColor& colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgba())
                return true;
    return false;
}

struct WidgetCase {
    const char* name;
    QSize size;
    std::function<QWidget*()> make;
    QColor mustShow; // invalid: no particular colour
};

const QColor kSwatch(200, 40, 40);

std::vector<WidgetCase> widgetCases()
{
    return {
        {"colour button", QSize(44, 24),
         [] {
             auto* b = new GUI::colorButton;
             b->setQColor(kSwatch);
             return b;
         },
         kSwatch},
        {"tab button Before (checked)", QSize(80, 24),
         [] {
             auto* b = new GUI::ZeltoStyledPushBTab;
             b->setText("Before");
             b->setCheckable(true);
             b->setChecked(true);
             return b;
         },
         QColor()},
        {"tab button After", QSize(80, 24),
         [] {
             auto* b = new GUI::ZeltoStyledPushBTab;
             b->setText("After");
             b->setCheckable(true);
             return b;
         },
         QColor()},
        {"colour slider", QSize(150, 22),
         [] {
             auto* s = new GUI::ColorSliderNew;
             s->setValue(60);
             s->setColorList({QColor(255, 0, 0), QColor(0, 0, 255)});
             return s;
         },
         QColor()},
    };
}

} // namespace

TEST(SkinWidgets, EverySkinDrawsTheColourButtonTabButtonsAndColourSlider)
{
    StyleTest::app();
    for (const QString& skin : Style::styleNames()) {
        StyleTest::installSkin(skin);
        Style::registerWidgetHooks();
        for (const WidgetCase& c : widgetCases()) {
            std::unique_ptr<QWidget> widget(c.make());
            widget->resize(c.size);
            widget->show();
            const QImage picture = widget->grab().toImage();
            StyleTest::addToSheet(skin, c.name, picture, kSheet);
            // Frame, fill, text or gradient: never the one flat background.
            EXPECT_GE(colourCount(picture), 3) << c.name << " under " << skin.toStdString();
            if (c.mustShow.isValid()) {
                EXPECT_TRUE(contains(picture, c.mustShow)) << c.name << " under " << skin.toStdString();
            }
        }
    }
    GUI::setSkinSeams({});
}

namespace {

// Draws into a picture filled with one colour; true when it stayed so.
bool drawsNothing(const std::function<void(QPainter*)>& draw)
{
    const QColor fill(1, 2, 3);
    const QImage picture = StyleTest::render(QSize(60, 30), fill, draw);
    return colourCount(picture) == 1 && picture.pixelColor(0, 0) == fill;
}

} // namespace

// Qt's own options of the types the program's options extend: a skin must
// tell them apart before reading the trailing fields, which they lack.
TEST(SkinWidgets, EverySkinDrawsNothingOfItsOwnElementsFromAForeignOption)
{
    StyleTest::app();
    QWidget widget;
    widget.resize(60, 30);
    for (const QString& skin : Style::styleNames()) {
        QStyle* style = StyleTest::installSkin(skin);
        ASSERT_TRUE(style) << skin.toStdString();
        const std::string name = skin.toStdString();

        QStyleOptionToolButton tool;
        tool.initFrom(&widget);
        tool.rect = widget.rect();
        for (int n : {3, 4})
            EXPECT_TRUE(drawsNothing([&](QPainter* p) {
                style->drawControl(QStyle::ControlElement(QStyle::CE_CustomBase + n), &tool, p, &widget);
            })) << "control element " << n << " under " << name;
        EXPECT_TRUE(drawsNothing([&](QPainter* p) {
            style->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + 5), &tool, p, &widget);
        })) << "arrow primitive under " << name;

        QStyleOption plain;
        plain.initFrom(&widget);
        for (int n : {5, 6})
            EXPECT_TRUE(drawsNothing([&](QPainter* p) {
                style->drawControl(QStyle::ControlElement(QStyle::CE_CustomBase + n), &plain, p, &widget);
            })) << "plain option, control element " << n << " under " << name;
        EXPECT_TRUE(drawsNothing([&](QPainter* p) {
            style->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + 6), &plain, p, &widget);
        })) << "plain option, shadow primitive under " << name;

        QStyleOptionSlider slider;
        slider.initFrom(&widget);
        slider.maximum = 100;
        slider.sliderPosition = 40;
        QStyleOptionComplex complex;
        complex.initFrom(&widget);
        const QStyleOptionComplex* foreign[] = {&slider, &complex};
        for (const QStyleOptionComplex* option : foreign)
            for (int n : {2, 3, 4, 6, 7, 8, 9, 10})
                EXPECT_TRUE(drawsNothing([&](QPainter* p) {
                    style->drawComplexControl(QStyle::ComplexControl(QStyle::CC_CustomBase + n), option, p, &widget);
                })) << "complex control " << n << " of type " << option->type << " under " << name;
    }
}
