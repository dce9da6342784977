#pragma once
// Shared by the lightning tests: the program's wiring of the effect (the
// window layer's preset-list reader and parameter tables, the resource
// bundles), checksums of planes and pictures for a person to look at.

#include "filters/lightning/Lightning.h"

#include "datastorage/PixelPlane.h"

#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"

#include "resources/Resources.h"

#include <QImage>

#include <cstdint>

namespace LightningTest {

using Zelto::Document::Filters::Lightning;

// The program's answer for the lightning's parameter table.
inline const Zelto::Document::Filters::ParamTable* lightningTable(int effectId)
{
    return effectId == Lightning::kEffectId ? Lightning::paramTable() : nullptr;
}

// The window's preset-list reader on a lightning presets file.
inline bool readPresetList(QIODevice* device, QList<Zelto::ParamSet>& presets)
{
    Zelto::Document::Filters::PresetListReader reader;
    int effectId = -1;
    return reader.read(device, presets, effectId) && effectId == Lightning::kEffectId;
}

// What the program does at start for the lightning, undone at the end.
struct Wiring
{
    Wiring()
    {
        Zelto::Resources::registerBundles();
        Zelto::Document::Filters::setParamTableProvider(&lightningTable);
    }
    ~Wiring()
    {
        Zelto::Document::Filters::setParamTableProvider(nullptr);
        Zelto::Resources::unregisterBundles();
    }
};

// FNV-1a over the elements of every channel (ids ascending), row by row.
std::uint64_t planeChecksum(const Zelto::DataStorage::PixelPlane& plane);
// Every channel equal over the whole plane.
bool samePixels(const Zelto::DataStorage::PixelPlane& a, const Zelto::DataStorage::PixelPlane& b);
// The red, green, blue (and alpha) channels as an 8-bit picture.
QImage toImage(const Zelto::DataStorage::PixelPlane& plane);
// An RGBA plane of the element type from a picture.
Zelto::DataStorage::PixelPlane::ptr_t fromImage(const QImage& image, std::int32_t type);
// Saves under build/artifacts.
void saveArtifact(const QImage& image, const char* name);

} // namespace LightningTest
