#include "filters/rainbow/RainbowParams.h"

#include "filters/files/EffectPointFile.h"

#include <QXmlStreamReader>

#include <cmath>

namespace Zelto::Document::Filters {

namespace {

using P = RainbowParams;

bool near(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12;
}

} // namespace

const RainbowField kRainbowFields[kRainbowFieldCount] = {
    {"BowWidth", fourCharCode("aRw1"), ParamInt, &P::BowWidth, nullptr, 3, 300},
    {"Transparency", fourCharCode("aRw2"), ParamInt, &P::Transparency, nullptr, 0, 100},
    {"IsReverse", fourCharCode("aRw3"), ParamBool, nullptr, &P::IsReverse, 0, 1},
    {"IsWhite", fourCharCode("aRw4"), ParamBool, nullptr, &P::IsWhite, 0, 1},
    {"Frequency", fourCharCode("aRw5"), ParamInt, &P::Frequency, nullptr, 1, 200},
    {"NoiseLevel", fourCharCode("aRw6"), ParamInt, &P::NoiseLevel, nullptr, 0, 50},
    {"NoiseColor", fourCharCode("aRw7"), ParamInt, &P::NoiseColor, nullptr, 0, 20},
};

bool RainbowParams::equivalent(const RainbowParams& o) const
{
    if (!near(pt0, o.pt0) || !near(pt1, o.pt1) || !near(pt2, o.pt2))
        return false;
    if (BowWidth != o.BowWidth || IsReverse != o.IsReverse || IsWhite != o.IsWhite)
        return false;
    return !IsWhite || (Frequency == o.Frequency && NoiseLevel == o.NoiseLevel && NoiseColor == o.NoiseColor);
}

const RainbowParams::FieldList& RainbowParams::fields() { return kRainbowFields; }

RainbowParams RainbowParams::valuesOnly() const
{
    RainbowParams p;
    p.copyValues(*this);
    return p;
}

void RainbowParams::clamp() { FieldTable::clampIntegers(*this, kRainbowFields); }

void RainbowParams::readSettings(ISettings* settings, const QString& groupName)
{
    readSettingsValues(settings, groupName);
    clamp();
}

const char kBowPointsElement[] = "points";

bool readBowPoints(QXmlStreamReader& xml, QSize document, std::array<QPointF, 3>& points)
{
    static const char* const names[3] = {"pt0", "pt1", "pt2"};
    int found = 0;
    int children = 0;
    while (EffectPointFile::nextChild(xml, children)) {
        const QXmlStreamAttributes a = xml.attributes();
        for (int k = 0; k < 3; ++k) {
            if (xml.name() != QLatin1String(names[k]) || !a.hasAttribute(QLatin1String("x")) ||
                !a.hasAttribute(QLatin1String("y")))
                continue;
            points[std::size_t(k)] = QPointF(EffectPointFile::numberOf(a.value(QLatin1String("x"))) * document.width(),
                                             EffectPointFile::numberOf(a.value(QLatin1String("y"))) * document.height());
            found |= 1 << k;
        }
        xml.skipCurrentElement();
    }
    return found == 7 && !xml.hasError();
}

} // namespace Zelto::Document::Filters
