#pragma once
// Shared by the lightning tests: the program's wiring of the effect (the
// window layer's preset-list reader and parameter tables, the resource
// bundles), checksums of planes and pictures for a person to look at.

#include "filters/Lightning.h"

#include "datastorage/PixelPlane.h"

#include "window/EffectTable.h"
#include "window/PresetListFile.h"

#include "resources/Resources.h"

#include <QImage>

#include <cstdint>

namespace LightningTest {

using Zelto::Document::Filters::Lightning;

// The window's table for the lightning's id, built from the effect's own.
inline const Zelto::Window::ParamTable* lightningTable(int effectId)
{
    static const Zelto::Window::ParamTable table = [] {
        Zelto::Window::ParamTable t;
        for (const Lightning::ParamInfo& row : Lightning::paramTable())
            t.append({row.name, row.key, row.type});
        return t;
    }();
    return effectId == 3 ? &table : nullptr;
}

inline bool readPresetList(QIODevice* device, QList<Zelto::ParamSet>& presets)
{
    Zelto::Window::PresetListReader reader;
    int effectId = -1;
    return reader.read(device, presets, effectId) && effectId == 3;
}

// What the program does at start for the lightning, undone at the end.
struct Wiring
{
    Wiring()
    {
        Zelto::Resources::registerBundles();
        Zelto::Window::setParamTableProvider(&lightningTable);
        Lightning::setPresetFileReader(&readPresetList);
    }
    ~Wiring()
    {
        Lightning::setPresetFileReader(nullptr);
        Zelto::Window::setParamTableProvider(nullptr);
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
