#pragma once
// The blend modes of the layer system: ids 1 to 54, of which 28 are
// assigned, with their names, hints, settings keys, combo-box order and
// combine functions. Every other id combines as Normal.

#include "document/combine/CombineFunctions.h"

#include <QString>

class QComboBox;

namespace Zelto {
namespace Document {

namespace BlendMode {
constexpr int PassThrough = 1;
constexpr int Normal = 2;
constexpr int Dissolve = 3;
constexpr int Darken = 10;
constexpr int Multiply = 11;
constexpr int ColorBurn = 12;
constexpr int LinearBurn = 13;
constexpr int DarkerColor = 14;
constexpr int Lighten = 20;
constexpr int Screen = 21;
constexpr int ColorDodge = 22;
constexpr int LinearDodge = 23;
constexpr int LighterColor = 24;
constexpr int Overlay = 30;
constexpr int SoftLight = 31;
constexpr int HardLight = 32;
constexpr int LinearLight = 33;
constexpr int VividLight = 34;
constexpr int PinLight = 35;
constexpr int HardMix = 36;
constexpr int Difference = 40;
constexpr int Exclusion = 41;
constexpr int Subtract = 42;
constexpr int Divide = 43;
constexpr int Hue = 51;
constexpr int Saturation = 52;
constexpr int Color = 53;
constexpr int Luminosity = 54;
// Ids run from 1 to this.
constexpr int IdCount = 54;
} // namespace BlendMode

struct BlendModeRecord
{
    int id;
    const char* name;    // English; also the translation source
    const char* hintKey; // translation source of the hint
};

// The 28 assigned modes in ascending id order.
const BlendModeRecord* blendModeRecords(int* count);

// Translated name and hint (context "Combiners"); empty for an unassigned
// or invalid id.
QString blendModeName(int id);
QString blendModeHint(int id);
// The settings key: the English name without blanks; empty when unassigned.
QString blendModeKey(int id);
// The id whose key equals `key` exactly; Normal when none does.
int blendModeFromKey(const QString& key);
// The mode's combine function: Normal for unassigned and invalid ids, null
// for Pass Through.
CmbFn combineFunctionFor(int id);

// Fills (or adjusts in place) a blend-mode combo box and selects `mode`,
// index 0 when the box has no such mode. Items carry the id under
// Qt::UserRole and the hint under Qt::UserRole + 1.
void fillBlendModeCombo(QComboBox* combo, bool allowPassThrough, int mode);
void fillBlendModeCombo(QComboBox* combo, bool allowPassThrough, bool hideDissolve, int mode);

} // namespace Document
} // namespace Zelto
