#pragma once

#include <QString>

// Length units of the rulers, the cursor read-out and the measuring tools,
// and conversion between them.
namespace Measure {

struct Unit
{
    const char* code;      // short code; also the key of the short name
    const char* name;      // key of the long name (context "Measure")
    double millimetres;    // per unit; 0 for units measured in pixels
    int decimals;          // places a converted length keeps; 0: unrounded
    double step;           // read by the users of the table
};

enum UnitIndex { Pixels = 0, Inches, Millimetres, Centimetres, Points, Picas, Percent, UnitCount };

// The unit table; rows are compared by identity.
const Unit* units();
const Unit* unit(int index);

QString unitName(int index);
QString unitShortName(const QString& code);

// Converts `value` in `from` into `to`. `reference` is the length in pixels
// that stands for 100 percent; `resolution` is in pixels per inch.
double convert(const Unit* from, const Unit* to, int reference, double value, double resolution);

} // namespace Measure
