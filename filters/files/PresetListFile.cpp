#include "filters/files/PresetListFile.h"

#include "filters/files/EffectTable.h"

#include <QIODevice>

namespace Zelto::Document::Filters {

namespace {
const QString kRoot = QStringLiteral("preset_list");
const QString kVersion = QStringLiteral("1.0");
const QString kPresetVersion = QStringLiteral("1.1");

const ParamInfo* findParam(const ParamTable* table, uint64_t key)
{
    if (!table)
        return nullptr;
    for (const ParamInfo& row : *table)
        if (row.key == key)
            return &row;
    return nullptr;
}
} // namespace

// ------------------------------------------------------------------ reading

bool PresetListReader::read(QIODevice* device, QList<Preset>& presets, int& effectId)
{
    m_effectId = 0;
    m_setName.clear();
    if (device && !device->isSequential() && device->size() > MaxFileBytes) {
        raiseError(QStringLiteral("The file is larger than %1 bytes.").arg(MaxFileBytes));
        return false;
    }
    setDevice(device);
    if (!readRoot(presets, effectId))
        return false;
    while (readNextStartElement()) {
        if (name() == QLatin1String("preset"))
            readPreset(presets);
        else
            skipCurrentElement();
    }
    return !hasError();
}

bool PresetListReader::readRoot(QList<Preset>& presets, int& effectId)
{
    while (!atEnd() && readNext() != StartElement) {
        if (tokenType() == DTD && dtdName() != kRoot) {
            raiseError(QStringLiteral("The file is not an 'preset_list' file."));
            return false;
        }
    }
    if (tokenType() != StartElement || name() != kRoot || attributes().value(QLatin1String("version")) != kVersion) {
        // Malformed XML keeps the XML reader's own message.
        if (error() != NotWellFormedError)
            raiseError(QStringLiteral("The file is not an 'preset_list' version 1.0 file."));
        return false;
    }
    const QString style = attributes().value(QLatin1String("useStyle")).toString();
    effectId = effectIdByName(style);
    if (effectId < 0) {
        raiseError(QStringLiteral("Unsupported mode '%1'.").arg(style));
        return false;
    }
    m_effectId = effectId;
    m_setName = QString::fromLatin1(effectShortName(effectId)) + QStringLiteral("_set");
    presets.clear();
    return true;
}

void PresetListReader::readPreset(QList<Preset>& presets)
{
    if (presets.size() >= MaxPresets) {
        raiseError(QStringLiteral("The file holds more than %1 presets.").arg(MaxPresets));
        return;
    }
    Preset preset;
    preset.version = kPresetVersion;
    const QString presetName = attributes().value(QLatin1String("name")).toString();
    if (!preset.setName(presetName)) {
        raiseError(QStringLiteral("The preset name '%1' cannot be stored.").arg(presetName));
        return;
    }
    while (readNextStartElement()) {
        if (name() == m_setName)
            readSet(preset);
        else
            skipCurrentElement();
    }
    if (!hasError())
        presets.append(preset);
}

void PresetListReader::readSet(Preset& preset)
{
    while (readNextStartElement()) {
        if (name() == QLatin1String("option"))
            readOption(preset);
        else
            skipCurrentElement();
    }
}

void PresetListReader::readOption(Preset& preset)
{
    const QString id = attributes().value(QLatin1String("id")).toString();
    const QString value = attributes().value(QLatin1String("value")).toString();
    const ParamInfo* row = id.size() == 4 ? findParam(paramTableForEffect(m_effectId), keyFromText(id)) : nullptr;
    if (row && row->type == ParamBool) {
        preset.setBool(row->key, value == QLatin1String("yes") || value == QLatin1String("on"));
    } else if (row && !preset.setString(row->key, value)) {
        raiseError(QStringLiteral("The value of option '%1' cannot be stored.").arg(id));
        return;
    }
    // Raises the reader's unexpected-element error for an option with children.
    readElementText();
}

// ------------------------------------------------------------------ writing

const QString PresetListWriter::NotFound = QStringLiteral("***Not Found***");

PresetListWriter::PresetListWriter() { setAutoFormatting(true); }

bool PresetListWriter::write(QIODevice* device, const QList<Preset>& presets, int effectId)
{
    const char* shortName = effectShortName(effectId);
    if (!shortName)
        return false;
    const QString style = QString::fromLatin1(shortName);
    setDevice(device);
    writeStartDocument();
    writeDTD(QStringLiteral("<!DOCTYPE preset_list>"));
    writeStartElement(kRoot);
    writeAttribute(QStringLiteral("version"), kVersion);
    writeAttribute(QStringLiteral("useStyle"), style);
    for (const Preset& preset : presets) {
        writeStartElement(QStringLiteral("preset"));
        writeAttribute(QStringLiteral("name"), preset.name());
        writeStartElement(style + QStringLiteral("_set"));
        writeOptions(preset, effectId);
        writeEndElement();
        writeEndElement();
    }
    writeEndDocument();
    return true;
}

void PresetListWriter::writeOptions(const Preset& preset, int effectId)
{
    const ParamTable* table = paramTableForEffect(effectId);
    if (!table)
        return;
    for (const ParamInfo& row : *table) {
        const QString text = preset.getString(row.key, NotFound);
        if (text == NotFound)
            continue;
        writeEmptyElement(QStringLiteral("option"));
        writeAttribute(QStringLiteral("id"), keyToText(row.key));
        if (row.type == ParamBool)
            writeAttribute(QStringLiteral("value"),
                           text == QLatin1String("1") ? QStringLiteral("yes") : QStringLiteral("no"));
        else
            writeAttribute(QStringLiteral("value"), text);
    }
}

} // namespace Zelto::Document::Filters
