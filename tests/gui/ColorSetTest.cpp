// The shared colour set: one live instance, custom slots that empty on a
// transparent colour, and the settings written when the last holder goes.

#include "GuiTestSupport.h"

#include "gui/ColorSet.h"
#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Zelto::GUI;
using Zelto::DataStorage::ColorExchange;

namespace {
ColorExchange rgb(int r, int g, int b, int a = 255) { return ColorExchange::fromQColor(QColor(r, g, b, a)); }
} // namespace

TEST(ColorSet, OneLiveInstanceSavedWhenTheLastHolderGoes)
{
    GuiTest::app()->settings().remove("Components");
    {
        auto first = ColorSet::instance();
        auto second = ColorSet::instance();
        EXPECT_EQ(first.get(), second.get());
        EXPECT_EQ(first->foreground().toQColor(), QColor(Qt::black));
        EXPECT_EQ(first->background().toQColor(), QColor(Qt::white));
        QSignalSpy spy(first.get(), &ColorSet::foregroundChanged);
        first->setForegroundColor(rgb(0, 0, 0, 10)); // alpha alone is no change
        first->setForegroundColor(rgb(10, 200, 30));
        EXPECT_EQ(spy.count(), 1);
        first->setCustomColor(4, rgb(1, 2, 3));
    }
    auto again = ColorSet::instance();
    EXPECT_EQ(again->foreground().toQColor(), QColor(10, 200, 30));
    EXPECT_EQ(again->custom(4).drawed, qRgb(1, 2, 3));
    EXPECT_TRUE(again->custom(4).color.isEqual(rgb(1, 2, 3), false));
    EXPECT_TRUE(again->custom(5).isEmpty());
}

TEST(ColorSet, CustomSlotsEmptyOnTransparentAndIgnoreBadIndexes)
{
    auto set = ColorSet::instance();
    QSignalSpy spy(set.get(), &ColorSet::customChanged);
    set->setCustomColor(7, rgb(50, 60, 70));
    set->setCustomColor(7, rgb(50, 60, 70));
    EXPECT_EQ(GuiTest::ints(spy), (QList<int>{7}));
    set->setCustomColor(7, rgb(0, 0, 0, 0));
    EXPECT_TRUE(set->custom(7).isEmpty());
    set->setCustomColor(7, rgb(0, 0, 0, 0));
    set->setCustomColor(-1, rgb(1, 1, 1));
    set->setCustomColor(25, rgb(1, 1, 1));
    EXPECT_EQ(GuiTest::ints(spy), (QList<int>{7, 7}));
}

TEST(ColorSet, AnEmptySlotComesBackWithoutItsOldName)
{
    auto settings = GuiTest::app()->settings();
    settings.remove("Components");
    settings.setValue("Components/SharedColorSet/customColors/3/drawed", 0u);
    settings.setValue("Components/SharedColorSet/customColors/3/name", "stale");
    settings.setValue("Components/SharedColorSet/customColors/2/drawed", 0xFF112233u);
    settings.setValue("Components/SharedColorSet/customColors/2/name", "kept");
    auto set = ColorSet::instance();
    EXPECT_TRUE(set->custom(2).isEmpty());
    EXPECT_TRUE(set->custom(2).name.isEmpty());
    EXPECT_FALSE(set->custom(1).isEmpty());
    EXPECT_EQ(set->custom(1).name, "kept");
}
