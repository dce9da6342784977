// Apply engines: run a per-tile operator over a target region of a result
// channel with one to five input channels placed at offsets.
#pragma once

#include "datastorage/DataChannel.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Rect.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include <cstdint>

namespace Zelto {
namespace DataStorage {

// The result operand.
struct DataTarget
{
    DataChannel* channel = nullptr;
    RectSet region; // result coordinates
    // When set, the part of the region inside the result channel that the
    // inputs do not all cover takes fillValue (an 8-bit value, converted).
    uint8_t fillOutside = 0;
    uint8_t fillValue = 0;
};

// One input: result element (x, y) goes with input element (x - dx, y - dy).
struct DataSource
{
    const DataChannel* channel = nullptr;
    int dx = 0;
    int dy = 0;
};

// Engines by operand count (result + inputs). The operator's element types
// must equal the channels' (a mismatch is a programming error and fatal).
// progress may be null; its cancel flag is read between tiles.
void applyDataProcessing2(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          ProgressData* progress = nullptr);
void applyDataProcessing3(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          const DataSource& s2, ProgressData* progress = nullptr);
void applyDataProcessing4(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          const DataSource& s2, const DataSource& s3, ProgressData* progress = nullptr);
void applyDataProcessing5(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          const DataSource& s2, const DataSource& s3, const DataSource& s4,
                          ProgressData* progress = nullptr);
void applyDataProcessing6(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          const DataSource& s2, const DataSource& s3, const DataSource& s4,
                          const DataSource& s5, ProgressData* progress = nullptr);

namespace Ops {

// The partition of rectangle p into pieces that each lie inside one tile of
// every input (input coordinates = result coordinates + offset), listed row
// band by row band, left to right; pieces are cut to bounds. Appends to out.
void splitAtSourceTiles(const Rect& p, const Rect& bounds, const int* offsetX, const int* offsetY,
                        int inputs, std::vector<Rect>& out);

} // namespace Ops
} // namespace DataStorage
} // namespace Zelto
