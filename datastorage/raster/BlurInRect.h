#pragma once
// Gaussian blur of one channel into another (or into itself) inside a clip
// rectangle: three extended-box passes per axis, tile column by tile column
// through float work buffers. The first axis pass blurs vertically and writes
// transposed into temporary float tiles, the second does the same from those
// into the destination, so both axes share one vertical pass.
// Runs of uniform tiles that the blur cannot change are neither read sample
// by sample nor computed, and come out as shared uniform tiles.

#include <cstdint>
#include <memory>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"
#include "datastorage/raster/BoxBlur.h"

namespace Zelto {
namespace DataStorage {

class ProgressData;

struct BlurSigma
{
    float x = 0.0f;
    float y = 0.0f;
};

struct BlurSize
{
    int width = 0;
    int height = 0;
};

// 64-byte aligned (cache-line aligned, so no 256-bit access of a row of 64
// floats straddles two lines), zero-filled float array; allocation failure
// throws std::bad_alloc.
class AlignedFloats
{
public:
    AlignedFloats() = default;
    explicit AlignedFloats(std::size_t n) { resize(n); }
    void resize(std::size_t n);
    float* data() { return m_data; }
    const float* data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    struct Free
    {
        void operator()(void* p) const;
    };
    std::unique_ptr<void, Free> m_block;
    float* m_data = nullptr;
    std::size_t m_size = 0;
};

// Working state of one tile column worker.
struct BlurState
{
    AlignedFloats bufferA;
    AlignedFloats bufferB;
    AlignedFloats runningSum;
    std::vector<bool> uniform;
    std::vector<bool> reach;
    std::vector<bool> deep;
    std::vector<float> uniformValues;
    std::vector<const float*> srcBands; // the fused sweep's rows, band by band
    std::vector<float*> dstBands;
    BlurSize clipSize;
    Rect tileRect; // in tiles, right and bottom exclusive
    std::size_t n = 0;
};

// Sizes and clears the state: n = 64 * (larger clip side rounded up to 4,
// plus 32).
void blurSetup(BlurState& state, BlurSize clipSize, const Rect& tileRect);

// The tile rectangle (right and bottom exclusive, never empty) that covers r.
Rect blurTileRect(const Rect& r);

// Where one axis pass reads and writes.
struct BlurPassSetup
{
    Rect tiles;     // tile rectangle of the pass's input rectangle
    Rect writeRect; // output coordinates
    Rect clip;      // input coordinates; left and top multiples of 64
    QPoint offset;  // input (x, y) goes to output (y - offset.y, x - offset.x)
    int stride = 16; // row stride of buffer B's transposed rows: clip height rounded up to
                     // an odd number of 16-float cache lines
    bool clamp = false;
};
BlurPassSetup blurPassSetup(const Rect& inputRect, const Rect& writeRect, const Rect& clip,
                            QPoint offset, bool clamp);

// Reads tile column tc of `in` (the setup's tile rows, inside its clip) into
// state.bufferA, one tile row per 64 buffer rows of stride 64, and sets the
// uniform, reach and deep bits and uniform values of the column: a uniform
// tile whose value differs by more than 1e-6 from the uniform tile above
// counts as not uniform; reach bits are the uniform bits eroded by the
// axis's reachTiles, deep bits those eroded again by its radiusTiles. Deep
// tile rows are neither read nor filled.
template <class In>
void blurReadColumn(const DataChannel& in, BlurState& state, const ExtendedBoxBlur::Axis& axis,
                    const BlurPassSetup& setup, int tc);

// Writes tile column tc of the last box pass's transposed result
// (state.bufferB, row stride setup.stride) into `out` inside writeRect:
// bands with their reach bit set become uniform tiles (or filled parts of
// tiles) of their uniform value, the others are rounded (integers half away
// from zero, always inside the type) and, with clamp, limited to the type's
// range (0..1 for float).
template <class Out>
void blurWriteColumn(DataChannel& out, BlurState& state, const BlurPassSetup& setup, int tc);

// One axis of the blur from `in` to `out`, transposing: input sample (x, y)
// lands at output (y - offset.y, x - offset.x); offsets are multiples of 64.
// Only samples inside `clip` are read, only those inside writeRect written.
// Returns false when cancelled. The tile columns are spread over the worker
// pool; each worker runs with a state of its own (the given one serves one
// of them, the others are set up alike). The calling thread takes columns
// too and, while it waits, runs queued pool jobs, so a call from inside a
// pool worker cannot wait on itself.
template <class In, class Out>
bool blurAxisPass(const DataChannel& in, DataChannel& out, const ExtendedBoxBlur::Axis& axis,
                  BlurState& state, const Rect& inputRect, const Rect& writeRect, const Rect& clip,
                  QPoint offset, ProgressData* progress, bool clamp);

// Blurs target ∩ clip of src into dst. src and dst may be the same channel
// and must have the same element type (8-bit, 16-bit or float). With clamp
// the written samples are limited to the type's range (0..1 for float);
// integer results are always kept inside their type. Clip rectangles whose
// left or top edge is not a multiple of 64 go through an aligned temporary
// copy of the clip area. The clip is limited to src's extent.
template <class T>
void blurChannelInRect(const DataChannel& src, DataChannel& dst, BlurSigma sigma,
                       const Rect& target, const Rect& clip, ProgressData* progress, bool clamp);

// Picks the instance by src's element type; other types or a destination
// of another type are refused with a critical message.
void blurChannelInRect(const DataChannel& src, DataChannel& dst, BlurSigma sigma,
                       const Rect& target, const Rect& clip, ProgressData* progress, bool clamp);

// Upper bound of worker threads for the tile columns of one axis pass
// (0: the pool's own limit; 1: all on the calling thread).
void setBlurThreadLimit(int threads);
int blurThreadLimit();

} // namespace DataStorage
} // namespace Zelto
