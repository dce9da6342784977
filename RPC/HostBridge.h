#pragma once

// The layer between the emulated filter record and the pixel library: the
// application object's life inside a host call, the document's size, mode,
// flags and title, host planes and the selection mask into channels and
// rendered channels back into the host's output, tile by tile.

#include "RPC/FilterRecord.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/Rect.h"

#include <QString>

#include <cstdint>

class QApplication;

namespace Zelto::HostBridge {

using Area = Zelto::Detail::RectT<int>;
using Zelto::DataStorage::DataChannel;
using Zelto::DataStorage::PixelFormat;

// The host's procedures, one call at a time under one process-wide mutex.
int16_t advanceState();
void disposeHandle(Glue::Handle handle);
int32_t handleSize(Glue::Handle handle);
void* lockHandle(Glue::Handle handle, bool moveHigh);
void unlockHandle(Glue::Handle handle);
// What a locked handle's address really holds; -1 when this process did not
// lock it (an in-process host's own memory).
int32_t lockedHandleSize(Glue::Handle handle);

QString documentTitle();
// (0, 0, width, height); the 32-bit size for a big document.
Area wholeSize();

// The document as the host states it, before anything is read: its whole
// size, its mode and what comes with it.
struct StatedDocument {
    int64_t width = 0, height = 0;
    int16_t mode = -1;
    int colorPlanes = -1; // -1: a mode without pixel data here
    int sampleBytes = 0;
    bool transparency = false; // an alpha plane comes with the colours
    bool selection = false;    // and a selection mask
};
StatedDocument statedDocument();
bool inputHasTransparency();
bool outputLacksTransparency();
bool hasSelectionMask();
// Empty (no channels) for an unsupported mode.
PixelFormat hostPixelFormat(bool withAlpha);
int hostPlaneIndex(int channelId, bool input);
// The mode's colour-plane count, or -1 when the mode is not supported.
int colorPlaneCount(int16_t imageMode);
// The bytes of one of the mode's samples as the window holds it, or 0 when
// the mode is not supported.
int sampleBytes(int16_t imageMode);

bool loadPlane(DataChannel& channel, int channelId, const Area& area);
bool loadMask(DataChannel& mask, const Area& area, Area& bounds, bool crop);
bool putChannel(const DataChannel& channel, int channelId, const Area& area);

// Row conversions between host and channel encodings (element types -1,
// -2, -3); false, with a message and the row untouched, for other types.
bool hostToPixelRow(void* dst, const void* src, int32_t pixelType, int32_t hostType, int count);
bool pixelToHostRow(void* dst, const void* src, int32_t hostType, int32_t pixelType, int count);
bool invertPixelRow(void* row, int32_t pixelType, int count);
bool invertHostRow(void* row, int32_t hostType, int count);

void setUpApplication();
void cleanUpApplication();
// Whether an application object of set-up is alive.
bool applicationExists();

// Test seam: what constructs the application object (null: ZeltoApplication).
using ApplicationFactory = QApplication* (*)();
void setApplicationFactory(ApplicationFactory factory);

} // namespace Zelto::HostBridge
