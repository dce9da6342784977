#pragma once

// The effect window's image traffic with the host: the host image read into
// a plane of the host's own format and profile, turned into the document's
// RGBA plane, the host's selection stored where the effects look for it,
// and the edited layer rendered back into the host's format and written
// channel by channel.

#include "RPC/HostBridge.h"
#include "datastorage/PixelPlane.h"
#include "document/model/UndoRedo.h"

namespace Zelto::Window::HostImageExchange {

using Area = HostBridge::Area;

// The channels the document works in: red, green, blue and alpha.
constexpr uint32_t kDocumentChannels = 0x201Cu;

// Replaces the plane by the host image over the rectangle (clipped to the
// document; empty means the whole document), in the host's format (alpha
// when asked or when the host has transparency) and the host image's
// profile. False for a mode the bridge does not support or a failed read.
bool loadHostImage(DataStorage::PixelPlane& plane, Area rect, bool withAlpha);

// The document's plane made from a host plane: the same size and element
// type, RGBA, in the default RGB profile ("*sRGB").
DataStorage::PixelPlane::ptr_t documentPlane(const DataStorage::PixelPlane& host);

// Reads the host's selection over the whole document and stores it in the
// first snapshot's metadata ("/TMP/ToolFilter", "Select"). False, and
// nothing stored, when the host has none or the read fails.
bool storeSelectionMask(Document::snapshots_t& snapshots);

// The layer's pixels in the host's format (alpha only when the host has
// transparency), size and profile. False, with the output left empty, when
// the layer plane does not cover the host document: a plane that is not
// filled must never reach the host.
bool renderForHost(const DataStorage::PixelPlane& layer, DataStorage::PixelPlane& output);

// Gives the output the host's own samples wherever the layer still holds the
// document's pixel as it was opened (every channel equal). The trip into the
// RGB document and back alters grey, CMYK and 16-bit samples, so without it
// pixels an effect never touched would change. Does nothing unless the four
// planes cover the same area and the layer has the channels and element
// types of the opened plane and the host plane those of the output.
void keepUntouchedSamples(DataStorage::PixelPlane& output, const DataStorage::PixelPlane& layer,
                          const DataStorage::PixelPlane& opened, const DataStorage::PixelPlane& host);

// Writes every channel of the plane (ids 1 to 30, ascending) over the
// rectangle; the bridge sends each in 64 x 64 blocks. The first failing
// channel ends the write with false.
bool putPlaneToHost(const DataStorage::PixelPlane& plane, const Area& rect);

} // namespace Zelto::Window::HostImageExchange
