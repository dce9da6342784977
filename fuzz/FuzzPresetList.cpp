// Fuzz target: a preset list file as a person may hand it to the import.
// Reading never fails badly and stops at the bounded number of presets; a
// list that reads writes a file that reads back to the same presets.

#include "filters/PresetListFile.h"

#include "tests/window/PresetTables.h"
#include "filters/EffectTable.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace Zelto::Document::Filters;

namespace {

bool read(const QByteArray& bytes, QList<Preset>& presets, int& effectId)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    PresetListReader reader;
    return reader.read(&buffer, presets, effectId);
}

bool samePresets(const QList<Preset>& a, const QList<Preset>& b, int effectId)
{
    if (a.size() != b.size())
        return false;
    const ParamTable* table = WindowTest::testParamTables(effectId);
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].name() != b[i].name())
            return false;
        if (table)
            for (const ParamInfo& row : *table)
                if (a[i].getString(row.key, QStringLiteral("-")) != b[i].getString(row.key, QStringLiteral("-")))
                    return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The rain and ice effects with one parameter of each kind.
    setParamTableProvider(&WindowTest::testParamTables);
    QList<Preset> presets;
    int effectId = -1;
    if (!read(QByteArray(reinterpret_cast<const char*>(data), int(size)), presets, effectId))
        return 0;
    if (presets.size() > PresetListReader::MaxPresets || !effectShortName(effectId))
        std::abort();
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    PresetListWriter writer;
    if (!writer.write(&out, presets, effectId) || writer.hasError())
        std::abort();
    QList<Preset> back;
    int backId = -1;
    if (!read(written, back, backId) || backId != effectId || !samePresets(presets, back, effectId))
        std::abort();
    return 0;
}
