#pragma once
// The rainbow's parameter record: the three bow points, the seven values of
// the panel and the shield's stroke revision, with the one table that names
// the values for the settings, the presets, the scripting keys and the panel.

#include "filters/frame/EffectFieldTable.h"
#include "filters/files/EffectTable.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class QXmlStreamReader;

namespace Zelto::Document::Filters {

constexpr int kRainbowFieldCount = 7;

struct RainbowParams : TableRecord<RainbowParams>
{
    // First end, middle and second end of the bow (image pixels).
    QPointF pt0;
    QPointF pt1;
    QPointF pt2;
    std::int32_t BowWidth = 100;
    bool IsReverse = false;
    bool IsWhite = false;
    std::int32_t Frequency = 15;
    std::int32_t NoiseLevel = 40;
    std::int32_t NoiseColor = 10;
    std::int32_t Transparency = 65;
    std::int32_t strokesRevision = 0;

    // The same bow: points within 1e-12, width, order and kind, and the
    // noise values only for a fogbow. Transparency and the revision are not
    // compared: they never change the drawn bow.
    bool equivalent(const RainbowParams& other) const;
    // What a render compares: the bow, the transparency and the shield.
    bool sameRun(const RainbowParams& other) const
    {
        return equivalent(other) && Transparency == other.Transparency && strokesRevision == other.strokesRevision;
    }
    // A preset row matches the current record as a render would see it.
    bool operator==(const RainbowParams& other) const { return sameRun(other); }
    bool operator!=(const RainbowParams& other) const { return !sameRun(other); }
    // The table: sameValues compares the seven values, copyValues takes
    // them and keeps the points and the revision.
    using FieldList = ValueField<RainbowParams>[kRainbowFieldCount];
    static const FieldList& fields();
    // A preset's record: these values, no points, revision 0.
    RainbowParams valuesOnly() const;

    // Clamps the values to their ranges (a width below 4 becomes 3).
    void clamp();
    // Missing keys give the defaults; the values are clamped, points and
    // revision stay.
    void readSettings(ISettings* settings, const QString& group);
};

// The element of a point file that holds the three bow points.
extern const char kBowPointsElement[];
// Reads that element, which the reader stands on, up to its end: "pt0",
// "pt1" and "pt2" with both "x" and "y" give fractions of the document's
// width and height (numbers as EffectPointFile::numberOf reads them); a
// point without both keeps its value. True when all three were given. More
// children than a saved file could hold raise an XML error.
bool readBowPoints(QXmlStreamReader& xml, QSize document, std::array<QPointF, 3>& points);

// One row of the rainbow's table, and the table in order BowWidth,
// Transparency, IsReverse, IsWhite, Frequency, NoiseLevel, NoiseColor.
using RainbowField = ValueField<RainbowParams>;
extern const RainbowField kRainbowFields[kRainbowFieldCount];

} // namespace Zelto::Document::Filters
