#include "document/combine/BlendModes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QVariant>

#include <iterator>

namespace Zelto {
namespace Document {

namespace {

// One row per assigned mode: id, name, hint key, combine function. The
// name is also the translation source; the hint key is the name without
// blanks plus "_HINT".
#define ZELTO_BLEND_MODES(X)                                                                                  \
    X(1, "Pass Through", "PassThrough_HINT", nullptr)                                                         \
    X(2, "Normal", "Normal_HINT", &CmbFn_Normal)                                                              \
    X(3, "Dissolve", "Dissolve_HINT", &CmbFn_Dissolve)                                                        \
    X(10, "Darken", "Darken_HINT", &CmbFn_Darken)                                                             \
    X(11, "Multiply", "Multiply_HINT", &CmbFn_Multiply)                                                       \
    X(12, "Color Burn", "ColorBurn_HINT", &CmbFn_ColorBurn)                                                   \
    X(13, "Linear Burn", "LinearBurn_HINT", &CmbFn_LinearBurn)                                                \
    X(14, "Darker Color", "DarkerColor_HINT", &CmbFn_DarkerColor)                                             \
    X(20, "Lighten", "Lighten_HINT", &CmbFn_Lighten)                                                          \
    X(21, "Screen", "Screen_HINT", &CmbFn_Screen)                                                             \
    X(22, "Color Dodge", "ColorDodge_HINT", &CmbFn_ColorDodge)                                                \
    X(23, "Linear Dodge", "LinearDodge_HINT", &CmbFn_LinearDodge)                                             \
    X(24, "Lighter Color", "LighterColor_HINT", &CmbFn_LighterColor)                                          \
    X(30, "Overlay", "Overlay_HINT", &CmbFn_Overlay)                                                          \
    X(31, "Soft Light", "SoftLight_HINT", &CmbFn_SoftLight)                                                   \
    X(32, "Hard Light", "HardLight_HINT", &CmbFn_HardLight)                                                   \
    X(33, "Linear Light", "LinearLight_HINT", &CmbFn_LinearLight)                                             \
    X(34, "Vivid Light", "VividLight_HINT", &CmbFn_VividLight)                                                \
    X(35, "Pin Light", "PinLight_HINT", &CmbFn_PinLight)                                                      \
    X(36, "Hard Mix", "HardMix_HINT", &CmbFn_HardMix)                                                         \
    X(40, "Difference", "Difference_HINT", &CmbFn_Difference)                                                 \
    X(41, "Exclusion", "Exclusion_HINT", &CmbFn_Exclusion)                                                    \
    X(42, "Subtract", "Subtract_HINT", &CmbFn_Subtract)                                                       \
    X(43, "Divide", "Divide_HINT", &CmbFn_Divide)                                                             \
    X(51, "Hue", "Hue_HINT", &CmbFn_Hue)                                                                      \
    X(52, "Saturation", "Saturation_HINT", &CmbFn_Saturation)                                                 \
    X(53, "Color", "Color_HINT", &CmbFn_Color)                                                                \
    X(54, "Luminosity", "Luminosity_HINT", &CmbFn_Luminosity)

#define ZELTO_BLEND_RECORD(id, name, hint, fn) {id, name, hint},
const BlendModeRecord kRecords[] = {ZELTO_BLEND_MODES(ZELTO_BLEND_RECORD)};
#undef ZELTO_BLEND_RECORD
constexpr int kRecordCount = int(std::size(kRecords));
static_assert(kRecordCount == 28, "28 blend modes are assigned");

struct Slot
{
    const BlendModeRecord* record = nullptr;
    CmbFn function = &CmbFn_Normal;
};

// The id-indexed view (slot = id - 1): unassigned slots have no record and
// combine as Normal.
struct SlotTable
{
    Slot entries[BlendMode::IdCount];
    SlotTable()
    {
        int i = 0;
#define ZELTO_BLEND_SLOT(id, name, hint, fn)                                                                  \
    static_assert(id >= 1 && id <= BlendMode::IdCount, "blend-mode id out of range");                        \
    entries[id - 1] = Slot{&kRecords[i++], fn};
        ZELTO_BLEND_MODES(ZELTO_BLEND_SLOT)
#undef ZELTO_BLEND_SLOT
    }
};

const SlotTable& table()
{
    static const SlotTable t;
    return t;
}

const BlendModeRecord* recordOf(int id)
{
    if (id < 1 || id > BlendMode::IdCount)
        return nullptr;
    return table().entries[id - 1].record;
}

QString withoutBlanks(const char* name)
{
    return QString::fromUtf8(name).remove(QLatin1Char(' '));
}

// Combo order; 0 is a separator.
constexpr int kFillOrder[] = {2,  3,  0,  10, 11, 12, 13, 14, 0,  20, 21, 22, 23, 24, 0,  30, 31,
                              32, 34, 33, 35, 36, 0,  40, 41, 42, 43, 0,  51, 52, 53, 54};

constexpr int kTagFilled = 1;
constexpr int kTagPassThrough = 2;
constexpr int kTagHideDissolve = 4;
const char* const kTypeTag = "typeTag";

void insertMode(QComboBox* combo, int index, int id)
{
    combo->insertItem(index, QIcon(), blendModeName(id), QVariant(id));
    combo->setItemData(index, blendModeHint(id), Qt::UserRole + 1);
}

void selectMode(QComboBox* combo, int mode)
{
    const int index = combo->findData(QVariant(mode), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

const BlendModeRecord* blendModeRecords(int* count)
{
    if (count)
        *count = kRecordCount;
    return kRecords;
}

QString blendModeName(int id)
{
    const BlendModeRecord* r = recordOf(id);
    return r ? QCoreApplication::translate("Combiners", r->name) : QString();
}

QString blendModeHint(int id)
{
    const BlendModeRecord* r = recordOf(id);
    return r ? QCoreApplication::translate("Combiners", r->hintKey) : QString();
}

QString blendModeKey(int id)
{
    const BlendModeRecord* r = recordOf(id);
    return r ? withoutBlanks(r->name) : QString();
}

int blendModeFromKey(const QString& key)
{
    if (!key.isEmpty())
        for (const BlendModeRecord& r : kRecords)
            if (withoutBlanks(r.name) == key)
                return r.id;
    return BlendMode::Normal;
}

CmbFn combineFunctionFor(int id)
{
    if (id < 1 || id > BlendMode::IdCount)
        return &CmbFn_Normal;
    return table().entries[id - 1].function;
}

void fillBlendModeCombo(QComboBox* combo, bool allowPassThrough, int mode)
{
    fillBlendModeCombo(combo, allowPassThrough, false, mode);
}

void fillBlendModeCombo(QComboBox* combo, bool allowPassThrough, bool hideDissolve, int mode)
{
    const int tag = kTagFilled + (allowPassThrough ? kTagPassThrough : 0) + (hideDissolve ? kTagHideDissolve : 0);
    const int oldTag = combo->property(kTypeTag).toInt();
    if (oldTag == tag && combo->count() > 0) {
        if (combo->currentIndex() >= 0 && combo->currentData(Qt::UserRole) == QVariant(mode))
            return;
        selectMode(combo, mode);
        return;
    }
    const bool wasBlocked = combo->blockSignals(true);
    if (oldTag != 0 && combo->count() > 0) {
        if (!allowPassThrough && (oldTag & kTagPassThrough)) {
            combo->removeItem(0);
            combo->removeItem(0);
        } else if (allowPassThrough && !(oldTag & kTagPassThrough)) {
            insertMode(combo, 0, BlendMode::PassThrough);
            combo->insertSeparator(1);
        }
        if (hideDissolve && !(oldTag & kTagHideDissolve)) {
            const int at = combo->findData(QVariant(BlendMode::Dissolve), Qt::UserRole,
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (at >= 0)
                combo->removeItem(at);
        } else if (!hideDissolve && (oldTag & kTagHideDissolve)) {
            const int normal = combo->findData(QVariant(BlendMode::Normal), Qt::UserRole,
                                               Qt::MatchExactly | Qt::MatchCaseSensitive);
            insertMode(combo, normal + 1, BlendMode::Dissolve);
        }
    } else {
        combo->clear();
        if (allowPassThrough) {
            insertMode(combo, combo->count(), BlendMode::PassThrough);
            combo->insertSeparator(combo->count());
        }
        for (int id : kFillOrder) {
            if (id == 0)
                combo->insertSeparator(combo->count());
            else if (!(hideDissolve && id == BlendMode::Dissolve))
                insertMode(combo, combo->count(), id);
        }
    }
    combo->setProperty(kTypeTag, tag);
    combo->setMaxVisibleItems(combo->count());
    combo->blockSignals(wasBlocked);
    selectMode(combo, mode);
}

} // namespace Document
} // namespace Zelto
