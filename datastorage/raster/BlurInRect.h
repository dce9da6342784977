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

// 16-byte aligned, zero-filled float array; allocation failure throws
// std::bad_alloc.
class AlignedFloats
{
public:
    AlignedFloats() = default;
    explicit AlignedFloats(std::size_t n) { resize(n); }
    void resize(std::size_t n);
    float* data() { return m_data.get(); }
    const float* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }

private:
    struct Free
    {
        void operator()(float* p) const;
    };
    std::unique_ptr<float, Free> m_data;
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
    BlurSize clipSize;
    Rect tileRect; // in tiles, right and bottom exclusive
    std::size_t n = 0;
};

// Sizes and clears the state: n = 64 * (larger clip side rounded up to 4).
void blurSetup(BlurState& state, BlurSize clipSize, const Rect& tileRect);

// The tile rectangle (right and bottom exclusive, never empty) that covers r.
Rect blurTileRect(const Rect& r);

// One axis of the blur from `in` to `out`, transposing: input sample (x, y)
// lands at output (y - offset.y, x - offset.x); offsets are multiples of 64.
// Only samples inside `clip` are read, only those inside writeRect written.
// Returns false when cancelled. The tile columns are spread over the worker
// pool; each worker runs with a state of its own (the given one serves one
// of them, the others are set up alike).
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
