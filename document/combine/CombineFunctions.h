#pragma once
// Combine functions: one per blend mode, each putting a source plane onto a
// backdrop over a region, colour channel by colour channel, and combining
// the transparency last. The blend-mode table (BlendModes.h) maps mode ids
// to them; LayerCombiner::combine and the alpha combiners below call them.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <map>

namespace Zelto {
namespace Document {

// Intermediate planes of the combine functions, kept across combines so
// that a plane is allocated once per processing name and depth. Keyed by
// the processing name plus "_8bit", "_16bit" or "_Float". One thread at a
// time.
using ScratchPlaneMap = std::map<QString, DataStorage::PixelPlane::ptr_t>;

// The scratch planes a renderer keeps across jobs; the first map serves the
// combine functions.
struct ScratchPlaneCache
{
    ScratchPlaneMap maps[3];
};

// The cached plane of `name` for `elementType` (created on first use).
// With exactSize it is resized to exactly `size`; otherwise it only grows.
// Missing channels of `channelMask` are added with `elementType`. Contents
// are never cleared: a user writes what it reads. The map keeps the
// reference; the pointer is valid while the entry stays.
DataStorage::PixelPlane* scratchPlane(ScratchPlaneMap& cache, const QString& name, int elementType,
                                      const QSize& size, std::uint32_t channelMask, bool exactSize);

// Every combine function. Arguments: the result plane; the rectangles to
// compute (result coordinates); the requested channel ids as bits (1 to 12
// colour, 13 transparency); the backdrop and its alpha (read at (0, 0)); the
// source plane; the opacity (0 to 1); the source coverage; the offsets at
// which the source and the coverage are read; the scratch planes.
using CmbFn = void (*)(DataStorage::PixelPlane* dst, const DataStorage::RectSet* region,
                       const std::uint32_t* channels, const DataStorage::PixelPlane* backdrop,
                       const DataStorage::DataChannel* backdropAlpha, const DataStorage::PixelPlane* src,
                       float opacity, const DataStorage::DataChannel* srcMask, const QPoint* srcOffset,
                       const QPoint* maskOffset, ScratchPlaneMap* scratch);

#define ZELTO_CMBFN_ARGS                                                                                   \
    DataStorage::PixelPlane *dst, const DataStorage::RectSet *region, const std::uint32_t *channels,       \
        const DataStorage::PixelPlane *backdrop, const DataStorage::DataChannel *backdropAlpha,            \
        const DataStorage::PixelPlane *src, float opacity, const DataStorage::DataChannel *srcMask,        \
        const QPoint *srcOffset, const QPoint *maskOffset, ScratchPlaneMap *scratch

// Separable modes.
void CmbFn_Normal(ZELTO_CMBFN_ARGS);
// Expects a dissolved coverage (every element 0 or full); the opacity only
// enters the transparency.
void CmbFn_Dissolve(ZELTO_CMBFN_ARGS);
void CmbFn_Darken(ZELTO_CMBFN_ARGS);
void CmbFn_Multiply(ZELTO_CMBFN_ARGS);
void CmbFn_ColorBurn(ZELTO_CMBFN_ARGS);
void CmbFn_LinearBurn(ZELTO_CMBFN_ARGS);
void CmbFn_Lighten(ZELTO_CMBFN_ARGS);
void CmbFn_Screen(ZELTO_CMBFN_ARGS);
void CmbFn_ColorDodge(ZELTO_CMBFN_ARGS);
void CmbFn_LinearDodge(ZELTO_CMBFN_ARGS);
void CmbFn_Overlay(ZELTO_CMBFN_ARGS);
void CmbFn_SoftLight(ZELTO_CMBFN_ARGS);
void CmbFn_HardLight(ZELTO_CMBFN_ARGS);
void CmbFn_LinearLight(ZELTO_CMBFN_ARGS);
void CmbFn_VividLight(ZELTO_CMBFN_ARGS);
void CmbFn_PinLight(ZELTO_CMBFN_ARGS);
void CmbFn_HardMix(ZELTO_CMBFN_ARGS);
void CmbFn_Difference(ZELTO_CMBFN_ARGS);
void CmbFn_Exclusion(ZELTO_CMBFN_ARGS);
void CmbFn_Subtract(ZELTO_CMBFN_ARGS);
void CmbFn_Divide(ZELTO_CMBFN_ARGS);

// Non-separable modes: a blend colour per pixel from all colour channels.
void CmbFn_DarkerColor(ZELTO_CMBFN_ARGS);
void CmbFn_LighterColor(ZELTO_CMBFN_ARGS);
void CmbFn_Hue(ZELTO_CMBFN_ARGS);
void CmbFn_Saturation(ZELTO_CMBFN_ARGS);
void CmbFn_Color(ZELTO_CMBFN_ARGS);
void CmbFn_Luminosity(ZELTO_CMBFN_ARGS);

// The transparency step every combine function ends with: when bit 13 of
// *channels is set, dst's alpha becomes a + m o - a m o over the region (a
// the backdrop alpha, m the coverage read at maskOffset, o the opacity).
void CmbFn_Transparency(DataStorage::PixelPlane* dst, const DataStorage::RectSet* region,
                        const std::uint32_t* channels, const DataStorage::DataChannel* backdropAlpha,
                        const DataStorage::DataChannel* srcMask, const QPoint* maskOffset, float opacity);

// Combines src onto dst by blend-mode id without a LayerCombiner: the
// transparency bit is dropped from the request unless keepAlpha; for
// Dissolve the coverage is first dissolved into dissolveTarget at the
// opacity with `seed` (0: the default pattern). Pass Through does nothing.
void combineByMode(DataStorage::PixelPlane* dst, const DataStorage::RectSet* region, const std::uint32_t* channels,
                   const DataStorage::PixelPlane* backdrop, const DataStorage::DataChannel* backdropAlpha,
                   const DataStorage::PixelPlane* src, float opacity, const DataStorage::DataChannel* srcMask,
                   DataStorage::DataChannel* dissolveTarget, const QPoint* srcOffset, const QPoint* maskOffset,
                   int mode, bool keepAlpha, ScratchPlaneMap* scratch, std::uint32_t seed);

// combineByMode onto a plain plane: a destination without its own alpha
// gets an opaque scratch alpha ("CmbFn_Alpha") as backdrop alpha, and
// Dissolve a scratch channel ("CmbFn_dissAlpha") for its dissolved mask.
void combinePlanes(DataStorage::PixelPlane& dst, const DataStorage::RectSet& region, std::uint32_t channels,
                   const DataStorage::PixelPlane& src, const DataStorage::DataChannel* srcMask, const QPoint* srcOffset,
                   const QPoint* maskOffset, int mode, bool keepAlpha, ScratchPlaneMap* scratch, std::uint32_t seed,
                   float opacity);

} // namespace Document
} // namespace Zelto
