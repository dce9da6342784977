#pragma once

// The preset list file: the presets of one effect as an XML document, the
// form of the built-in presets and of the user's exported ".verdaline"
// files.

#include "RPC/ParamSet.h"

#include <QList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

class QIODevice;

namespace Zelto::Document::Filters {

using Preset = ParamSet;

class PresetListReader : public QXmlStreamReader
{
public:
    // Outside input: a larger file or more presets are refused, not read.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr int MaxPresets = 10000;

    // presets is cleared once the root and its effect are accepted; effectId
    // receives the id useStyle names (-1 for none), untouched when the root
    // itself is refused. On false, errorString(), lineNumber() and
    // columnNumber() say why; the list then holds what was read before the
    // error and is meant to be discarded.
    bool read(QIODevice* device, QList<Preset>& presets, int& effectId);

private:
    bool readRoot(QList<Preset>& presets, int& effectId);
    void readPreset(QList<Preset>& presets);
    void readSet(Preset& preset);
    void readOption(Preset& preset);

    int m_effectId = 0;
    QString m_setName;
};

class PresetListWriter : public QXmlStreamWriter
{
public:
    static const QString NotFound;

    PresetListWriter();
    // False, and nothing written, for an id with no effect.
    bool write(QIODevice* device, const QList<Preset>& presets, int effectId);

private:
    void writeOptions(const Preset& preset, int effectId);
};

} // namespace Zelto::Document::Filters
