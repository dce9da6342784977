#pragma once

// Rectangle data exchange: the emulated advance-state procedure fetches the
// host's pixels of the requested rectangles as data streams into three
// holders and sends the output back.

#include "RPC/FilterRecord.h"

#include <cstdint>
#include <vector>

namespace Zelto::Glue {

// left, top, right, bottom; right and bottom exclusive
struct LRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(const LRect& r) const
    {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    bool operator==(const LRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

enum RectKind { RPC_InRect = 0, RPC_OutRect = 1, RPC_MaskRect = 2 };

class RectHolder {
public:
    // Stores the rectangle and planes and sizes the buffer; false (and an
    // empty buffer) when the size does not fit a data stream.
    bool setRect(const LRect& r, int32_t loPlane, int32_t hiPlane, uint32_t elemSize);
    bool haveData(const LRect& r, int32_t loPlane, int32_t hiPlane) const;
    uint32_t sampleSize() const;
    int32_t planeCount() const { return hiPlane_ - loPlane_ + 1; }
    int32_t width() const { return rect_.right - rect_.left; }

    LRect rect_;
    int32_t loPlane_ = -1, hiPlane_ = -1;
    std::vector<uint8_t> buf_;
    uint32_t elemSize_ = 0;
};

extern RectHolder rectData[3];

// Bytes per sample of an image mode (0 for modes without pixel data).
uint32_t bytesPerChannel(int16_t imageMode);
// Buffer bytes of a rectangle and plane range; -1 when it is not a usable
// size (negative, not below 2^31 or above the stream limit).
int64_t rectBufferSize(const LRect& r, int32_t loPlane, int32_t hiPlane, uint32_t sampleSize);

OSErr glueAdvanceState();
bool fixPointers();
bool loadRectData(RectKind kind, const LRect& r, int32_t loPlane, int32_t hiPlane);
bool saveOutRectData(bool force);
// Forgets the held input and mask: each command reads the host's current
// pixels, which may have changed since an earlier command of the process.
void dropHeldInput();
// Widens a requested rectangle to 64-pixel boundaries within one payload.
LRect checkLoadRectData(const LRect& r, int32_t loPlane, int32_t hiPlane);
void fixBuffer(RectHolder& holder);
// The current input, output and mask rectangles of the record.
LRect currentRect(RectKind kind);

} // namespace Zelto::Glue
