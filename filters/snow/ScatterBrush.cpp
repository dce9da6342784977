#include "filters/snow/ScatterBrush.h"

#include "filters/files/StoredSettings.h"
#include "filters/base/FilterSeams.h"
#include "kernel/SettingsGroup.h"

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

namespace {

const QString kGroup = QStringLiteral("/ScatterTool");

int clampTo(int v, ScatterRange r)
{
    return std::clamp(v, r.minimum, r.maximum);
}

// The angle row shows a rotation of the period 180 degrees of its range.
int wrapAngle(int v)
{
    if (v >= kToolAngleRange.minimum && v <= kToolAngleRange.maximum)
        return v;
    const std::int64_t span = kToolAngleRange.maximum - kToolAngleRange.minimum;
    std::int64_t m = (std::int64_t(v) - kToolAngleRange.minimum) % span;
    if (m < 0)
        m += span;
    return int(kToolAngleRange.minimum + m);
}

float percentFraction(int v, ScatterRange r)
{
    return float(clampTo(v, r)) / 100.0f;
}

QString levelKey(const char* stem, int level)
{
    return QLatin1String(stem) + QString::number(level + 1);
}

QString colourName(const QColor& c)
{
    return QColor(c.red(), c.green(), c.blue()).name(QColor::HexRgb);
}

} // namespace

int fractionToPercent(float v)
{
    return int(std::floor(double(v) * 100.0 + 0.5));
}

void ScatterBrush::reset()
{
    ScatterBrush fresh;
    fresh.flakeSizeLimit = flakeSizeLimit;
    fresh.armCount = armCount;
    *this = fresh;
}

void ScatterBrush::takePen(int size, int pressure, int opacity)
{
    scatterRadius = float(size) * 0.5f;
    toolOpacity = float(opacity) / 100.0f;
    scatterDensity = float(pressure) / 100.0f;
}

ScatterBrush ScatterBrush::inRanges() const
{
    ScatterBrush b = *this;
    b.structure.branchShift = percentFraction(fractionToPercent(structure.branchShift), kBranchShiftRange);
    for (SnowflakeLevel& level : b.structure.levels)
        level.twigLength = percentFraction(fractionToPercent(level.twigLength), kTwigLengthRange);
    if (!b.toolColor.isValid())
        b.toolColor = ScatterBrush().toolColor;
    b.toolColor.setAlpha(255);
    b.disperColor = clampTo(disperColor, kDisperColorRange);
    b.toolScale = clampTo(toolScale, kToolScaleRange);
    b.toolAngle = wrapAngle(toolAngle);
    b.disperScale = clampTo(disperScale, kDisperScaleRange);
    b.disperAngle = clampTo(disperAngle, kDisperAngleRange);
    b.randomZProj = clampTo(randomZProj, kRandomZProjRange);
    b.randomBlur = clampTo(randomBlur, kRandomBlurRange);
    b.randomAlpha = clampTo(randomAlpha, kRandomAlphaRange);
    b.toolIceDensity = clampTo(toolIceDensity, kIceDensityRange);
    // A pen of up to 5000 pixels, density and opacity as fractions.
    auto bounded = [](float v, float lo, float hi, float fallback) {
        return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
    };
    b.scatterRadius = bounded(scatterRadius, 0.5f, 2500.0f, 250.0f);
    b.toolOpacity = bounded(toolOpacity, 0.0f, 1.0f, 1.0f);
    b.scatterDensity = bounded(scatterDensity, 0.0f, 1.0f, 0.2f);
    b.flakeSizeLimit = std::clamp(flakeSizeLimit, 1, 1000);
    b.armCount = 6;
    return b;
}

bool ScatterBrush::operator==(const ScatterBrush& o) const
{
    for (int i = 0; i < 4; ++i) {
        const SnowflakeLevel& a = structure.levels[i];
        const SnowflakeLevel& b = o.structure.levels[i];
        if (a.edge != b.edge || a.twig != b.twig || a.twigLength != b.twigLength)
            return false;
    }
    return flakeSizeLimit == o.flakeSizeLimit && armCount == o.armCount && branchRandom == o.branchRandom &&
           structure.branchShift == o.structure.branchShift && structure.levelCount == o.structure.levelCount &&
           toolColor == o.toolColor && disperColor == o.disperColor && toolScale == o.toolScale &&
           toolAngle == o.toolAngle && disperScale == o.disperScale && disperAngle == o.disperAngle &&
           randomZProj == o.randomZProj && randomBlur == o.randomBlur && randomAlpha == o.randomAlpha &&
           toolIsIce == o.toolIsIce && toolIceDensity == o.toolIceDensity && toolIceSmooth == o.toolIceSmooth &&
           scatterRadius == o.scatterRadius && toolOpacity == o.toolOpacity && scatterDensity == o.scatterDensity;
}

void loadScatterBrush(ScatterBrush& brush, const QString& effectGroup)
{
    const SettingsGroupRO group(filterSettings(), effectGroup + kGroup);
    auto readBool = [&](const QString& key, bool& member) { member = StoredSettings::flag(group, key, member); };
    auto readInt = [&](const QString& key, std::int32_t& member) {
        // A huge stored number saturates at a bound that keeps the ranges'
        // arithmetic (the angle's wrap) from overflowing; within the bound
        // the value stays as stored.
        member = StoredSettings::integer(group, key, member, -kMaxStoredValue, kMaxStoredValue);
    };
    auto readPercent = [&](const QString& key, float& member) {
        std::int32_t percent = fractionToPercent(member);
        readInt(key, percent);
        member = float(percent) / 100.0f;
    };

    readBool(QStringLiteral("BranchRandom"), brush.branchRandom);
    readPercent(QStringLiteral("BranchShift"), brush.structure.branchShift);
    for (int i = 0; i < 4; ++i)
        readBool(levelKey("IsEdge_", i), brush.structure.levels[i].edge);
    for (int i = 0; i < 4; ++i)
        readBool(levelKey("IsTwig_", i), brush.structure.levels[i].twig);
    for (int i = 0; i < 4; ++i)
        readPercent(levelKey("TwigLen_", i), brush.structure.levels[i].twigLength);
    // A text that names no colour keeps the colour the brush has.
    const QColor colour(group.value(QStringLiteral("ToolColor"), colourName(brush.toolColor)).toString());
    if (colour.isValid())
        brush.toolColor = QColor(colour.red(), colour.green(), colour.blue());
    readInt(QStringLiteral("DisperColor"), brush.disperColor);
    readInt(QStringLiteral("ToolScale"), brush.toolScale);
    readInt(QStringLiteral("ToolAngle"), brush.toolAngle);
    readInt(QStringLiteral("DisperScale"), brush.disperScale);
    readInt(QStringLiteral("DisperAngle"), brush.disperAngle);
    readInt(QStringLiteral("RandomZProj"), brush.randomZProj);
    readInt(QStringLiteral("RandomBlur"), brush.randomBlur);
    readInt(QStringLiteral("RandomAlpha"), brush.randomAlpha);
    readBool(QStringLiteral("ToolIsIce"), brush.toolIsIce);
    readInt(QStringLiteral("ToolIceDensity"), brush.toolIceDensity);
    readBool(QStringLiteral("ToolIceSmooth"), brush.toolIceSmooth);
}

void saveScatterBrush(const ScatterBrush& brush, const QString& effectGroup)
{
    SettingsGroupRW group(filterSettings(), effectGroup + kGroup);
    group.setValue(QStringLiteral("BranchRandom"), brush.branchRandom);
    group.setValue(QStringLiteral("BranchShift"), fractionToPercent(brush.structure.branchShift));
    for (int i = 0; i < 4; ++i)
        group.setValue(levelKey("IsEdge_", i), brush.structure.levels[i].edge);
    for (int i = 0; i < 4; ++i)
        group.setValue(levelKey("IsTwig_", i), brush.structure.levels[i].twig);
    for (int i = 0; i < 4; ++i)
        group.setValue(levelKey("TwigLen_", i), fractionToPercent(brush.structure.levels[i].twigLength));
    group.setValue(QStringLiteral("ToolColor"), colourName(brush.toolColor));
    group.setValue(QStringLiteral("DisperColor"), brush.disperColor);
    group.setValue(QStringLiteral("ToolScale"), brush.toolScale);
    group.setValue(QStringLiteral("ToolAngle"), brush.toolAngle);
    group.setValue(QStringLiteral("DisperScale"), brush.disperScale);
    group.setValue(QStringLiteral("DisperAngle"), brush.disperAngle);
    group.setValue(QStringLiteral("RandomZProj"), brush.randomZProj);
    group.setValue(QStringLiteral("RandomBlur"), brush.randomBlur);
    group.setValue(QStringLiteral("RandomAlpha"), brush.randomAlpha);
    group.setValue(QStringLiteral("ToolIsIce"), brush.toolIsIce);
    group.setValue(QStringLiteral("ToolIceDensity"), brush.toolIceDensity);
    group.setValue(QStringLiteral("ToolIceSmooth"), brush.toolIceSmooth);
}

} // namespace Zelto::Document::Filters
