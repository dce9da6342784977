#pragma once
// Batched evaluation of the engine's precalculated tetrahedral per-pixel
// entries, and of the plain entry on a bare four-input grid, for the
// compile-time row loops: a few pixels at a time, without the call through
// the member pointer, so that the pixels of a batch overlap. Every pixel is
// still evaluated on its own, and its output words equal the entry's.

#include <cstdint>

namespace Zelto {
namespace CMM {

class cXForm;

namespace Detail {

// Pixels per batch.
constexpr int kBatchPixels = 8;

enum class BatchKind { None, Tetrahedral, CurvesTetrahedral, Grid4 };

struct sBatchEntry
{
    BatchKind kind = BatchKind::None;
    int outputs = 0;      // output words of the entry: 3 or 4
    bool vector = false;  // the vector kernel applies (processor and table)
};

// The batched form of the transform's entry: transformPrecalcTetrahedral or
// transformPrecalcCurvesTetrahedral with three or four outputs, or
// transformPrecalc on a bare grid of four inputs (a tetrahedral
// interpolation of the last three at the two cells of the first, then a
// linear one between them) with three or four outputs; kind None for any
// other entry. The vector kernel is chosen when the processor level
// allows it and the table's neighbour offsets fit its lanes.
sBatchEntry batchEntryOf(const cXForm& xf);

// Where a batch's pixels come from and go to.
struct sBatchRows
{
    // Source: the input words of pixel j in in[j]; or, with bytes set, the
    // 8-bit samples bytes[j * inStride + pos[k]] of inputs k = 0..2 (0..3
    // for a four-input grid), each standing for the word x * 257.
    const uint16_t (*in)[16] = nullptr;
    const uint8_t* bytes = nullptr;
    int inStride = 0;
    int pos[4] = {0, 0, 0, 0};
    // Destination: the output words of pixel j in out[j] (with three
    // outputs word 3 may be overwritten as well); or, with pixels8 set, the
    // outputs packed to 8 bits ((w + 127) / 257) at pixels8 + j * outputs.
    uint16_t (*out)[16] = nullptr;
    uint8_t* pixels8 = nullptr;
};

// Evaluates pixels 0..n-1, each as the entry would. n is at most
// kBatchPixels unless both bytes and pixels8 are set.
void evalBatch(const cXForm& xf, const sBatchEntry& e, const sBatchRows& rows, int n);

}  // namespace Detail
}  // namespace CMM
}  // namespace Zelto
