// The snow's scatter brush: its parameters through the settings and into
// their ranges.

#include "FilterFakes.h"

#include "filters/snow/ScatterBrush.h"


#include <gtest/gtest.h>

#include <cmath>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

const QString kGroup = QStringLiteral("Filters/Snow");

QString key(const char* name)
{
    return kGroup + QStringLiteral("/ScatterTool/") + QLatin1String(name);
}

// ---------------------------------------------------------------- settings

TEST(ScatterBrushSettings, EmptyStoreKeepsEveryDefault)
{
    SeamsScope seams;
    ScatterBrush brush;
    loadScatterBrush(brush, kGroup);
    EXPECT_EQ(brush, ScatterBrush());
    EXPECT_FLOAT_EQ(brush.structure.levels[1].twigLength, 0.7f);
    EXPECT_EQ(brush.structure.branchShift, 0.0f);
    EXPECT_EQ(brush.toolColor, QColor(230, 230, 255));
}

TEST(ScatterBrushSettings, StoredValuesArriveAsStoredAndSaveInTheirForms)
{
    SeamsScope seams;
    seams.settings.setValue(key("TwigLen_2"), 35);
    seams.settings.setValue(key("BranchShift"), QStringLiteral("40"));
    seams.settings.setValue(key("ToolScale"), 500);
    seams.settings.setValue(key("ToolAngle"), -120);
    seams.settings.setValue(key("IsEdge_3"), true);
    seams.settings.setValue(key("IsTwig_1"), QStringLiteral("false"));
    seams.settings.setValue(key("ToolColor"), QStringLiteral("#102030"));
    seams.settings.setValue(key("RandomBlur"), QStringLiteral("99999999999"));
    ScatterBrush brush;
    loadScatterBrush(brush, kGroup);
    EXPECT_FLOAT_EQ(brush.structure.levels[1].twigLength, 0.35f);
    EXPECT_FLOAT_EQ(brush.structure.branchShift, 0.4f);
    EXPECT_EQ(brush.toolScale, 500);   // held as stored; the page brings it into range
    EXPECT_EQ(brush.toolAngle, -120);
    EXPECT_TRUE(brush.structure.levels[2].edge);
    EXPECT_FALSE(brush.structure.levels[0].twig);
    EXPECT_EQ(brush.toolColor, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(brush.randomBlur, INT32_MAX); // saturates rather than wrapping
    EXPECT_EQ(brush.structure.levelCount, 2);

    saveScatterBrush(brush, kGroup);
    EXPECT_EQ(seams.settings.value(key("TwigLen_2")).toInt(), 35);
    EXPECT_EQ(seams.settings.value(key("TwigLen_1")).toInt(), 70); // 0.7 held just below 0.7
    EXPECT_EQ(seams.settings.value(key("BranchShift")).toInt(), 40);
    EXPECT_EQ(seams.settings.value(key("ToolColor")).toString(), QStringLiteral("#102030"));
}

TEST(ScatterBrushSettings, RoundTripKeepsEveryUserValueAndDropsAlpha)
{
    SeamsScope seams;
    ScatterBrush brush;
    brush.branchRandom = false;
    brush.structure.branchShift = 0.25f;
    brush.structure.levels[0] = {true, false, 0.2f};
    brush.structure.levels[3] = {true, true, 1.5f};
    brush.toolColor = QColor(1, 2, 3, 128);
    brush.disperColor = 60;
    brush.toolScale = 15;
    brush.toolAngle = -90;
    brush.disperScale = 0;
    brush.disperAngle = 7;
    brush.randomZProj = 80;
    brush.randomBlur = 0;
    brush.randomAlpha = 90;
    brush.toolIsIce = false;
    brush.toolIceDensity = 200;
    brush.toolIceSmooth = true;
    saveScatterBrush(brush, kGroup);

    ScatterBrush back;
    back.scatterRadius = 3.0f; // pen values are not stored and stay
    loadScatterBrush(back, kGroup);
    ScatterBrush expected = brush;
    expected.toolColor = QColor(1, 2, 3, 255);
    expected.scatterRadius = 3.0f;
    EXPECT_EQ(back, expected);
    EXPECT_EQ(seams.settings.value(key("ToolColor")).toString(), QStringLiteral("#010203"));
}

TEST(ScatterBrushSettings, TextThatNamesNoColourKeepsTheColour)
{
    SeamsScope seams;
    seams.settings.setValue(key("ToolColor"), QStringLiteral("snowy-ish"));
    ScatterBrush brush;
    brush.toolColor = QColor(9, 8, 7);
    loadScatterBrush(brush, kGroup);
    EXPECT_EQ(brush.toolColor, QColor(9, 8, 7));
}

TEST(ScatterBrushRanges, InRangesClampsWrapsAndRepairs)
{
    struct Case
    {
        const char* what;
        void (*set)(ScatterBrush&);
        bool (*check)(const ScatterBrush&);
    };
    const Case cases[] = {
        {"size above", [](ScatterBrush& b) { b.toolScale = 500; }, [](const ScatterBrush& b) { return b.toolScale == 150; }},
        {"size below", [](ScatterBrush& b) { b.toolScale = -3; }, [](const ScatterBrush& b) { return b.toolScale == 15; }},
        {"angle wraps", [](ScatterBrush& b) { b.toolAngle = 100; }, [](const ScatterBrush& b) { return b.toolAngle == -80; }},
        {"angle wraps down", [](ScatterBrush& b) { b.toolAngle = -91; }, [](const ScatterBrush& b) { return b.toolAngle == 89; }},
        {"angle edge stays", [](ScatterBrush& b) { b.toolAngle = 90; }, [](const ScatterBrush& b) { return b.toolAngle == 90; }},
        {"twig length", [](ScatterBrush& b) { b.structure.levels[2].twigLength = 9.0f; },
         [](const ScatterBrush& b) { return b.structure.levels[2].twigLength == 1.5f; }},
        {"branch shift", [](ScatterBrush& b) { b.structure.branchShift = -1.0f; },
         [](const ScatterBrush& b) { return b.structure.branchShift == 0.0f; }},
        {"blur", [](ScatterBrush& b) { b.randomBlur = INT32_MAX; }, [](const ScatterBrush& b) { return b.randomBlur == 100; }},
        {"tilt", [](ScatterBrush& b) { b.randomZProj = 89; }, [](const ScatterBrush& b) { return b.randomZProj == 80; }},
        {"ice density", [](ScatterBrush& b) { b.toolIceDensity = 0; },
         [](const ScatterBrush& b) { return b.toolIceDensity == 10; }},
        {"invalid colour", [](ScatterBrush& b) { b.toolColor = QColor(); },
         [](const ScatterBrush& b) { return b.toolColor == QColor(230, 230, 255); }},
        {"pen not finite", [](ScatterBrush& b) { b.scatterRadius = NAN; },
         [](const ScatterBrush& b) { return b.scatterRadius == 250.0f; }},
        {"density above", [](ScatterBrush& b) { b.scatterDensity = 7.0f; },
         [](const ScatterBrush& b) { return b.scatterDensity == 1.0f; }},
    };
    for (const Case& c : cases) {
        ScatterBrush b;
        c.set(b);
        EXPECT_TRUE(c.check(b.inRanges())) << c.what;
    }
    EXPECT_EQ(ScatterBrush().inRanges(), ScatterBrush());
}

TEST(ScatterBrushRanges, ResetKeepsTheSynthesisLimitsAndLevelCount)
{
    ScatterBrush b;
    b.flakeSizeLimit = 40;
    b.armCount = 6;
    b.toolScale = 99;
    b.structure.levelCount = 4;
    b.takePen(30, 50, 70);
    b.reset();
    ScatterBrush expected;
    expected.flakeSizeLimit = 40;
    EXPECT_EQ(b, expected);
    EXPECT_EQ(b.structure.levelCount, 2);
}

} // namespace
