#pragma once

// The effect window's image traffic with the host: the host image read into
// a plane of the host's own format and profile, turned into the document's
// RGBA plane, the host's selection stored where the effects look for it,
// and the edited layer rendered back into the host's format and written
// channel by channel.

#include "RPC/HostBridge.h"
#include "datastorage/PixelPlane.h"
#include "document/model/UndoRedo.h"

#include <cstdint>

namespace Zelto::Window::HostImageExchange {

using Area = HostBridge::Area;

// The channels the document works in: red, green, blue and alpha.
constexpr uint32_t kDocumentChannels = 0x201Cu;

// Why a document the host states cannot be held.
enum class Refusal { None, Empty, Side, Tiles, Memory };

struct DocumentNeed {
    std::uint64_t bytes = 0; // what the window takes for it; UINT64_MAX past 64 bits
    Refusal refusal = Refusal::None;
};

// What the window takes for a document of the stated size and mode: the
// host copy (its planes as read), the document copy and the result layer of
// a run (RGBA at the host's sample size), the view's pyramids over both (a
// third of each), the answer in the host's format and the selection mask.
// Refused, by the first reason that holds: no pixels (a mode without
// samples, a side below one), a side or a tile grid past what a channel
// addresses, or a need beyond memoryBytes.
DocumentNeed documentNeed(const HostBridge::StatedDocument& document, std::uint64_t memoryBytes);

// The memory a document may take: the machine's physical memory.
std::uint64_t documentMemoryLimit();
// Test seam: a fixed figure instead (0: the machine's own again).
void setDocumentMemoryLimit(std::uint64_t bytes);

// Whether the window can hold the document the host states; when not, a
// critical log line names the stated size and what it needs.
bool hostDocumentFits();

// Replaces the plane by the host image over the rectangle (clipped to the
// document; empty means the whole document), in the host's format (alpha
// when asked or when the host has transparency) and the host image's
// profile. False for a mode the bridge does not support, a document the
// window cannot hold (refused before any plane is asked for) or a failed
// read.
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
