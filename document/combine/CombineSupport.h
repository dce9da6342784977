#pragma once
// What the combine functions share beyond their public header.

#include "document/combine/CombineFunctions.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include <utility>

namespace Zelto {
namespace Document {
namespace Detail {

// Holds at least one of C, M, Y, K and none of grey, R, G, B, L, a, b and
// index (other channels do not matter).
bool isPureCmyk(const DataStorage::PixelPlane& plane);

// Every operand of a colour combine is there; otherwise one warning and
// false, and the caller combines nothing.
bool colourArgumentsUsable(const char* function, DataStorage::PixelPlane* dst, const DataStorage::RectSet* region,
                           const std::uint32_t* channels, const DataStorage::PixelPlane* backdrop,
                           const DataStorage::DataChannel* backdropAlpha, const DataStorage::PixelPlane* src,
                           const DataStorage::DataChannel* srcMask, const QPoint* srcOffset,
                           const QPoint* maskOffset);

// The region moved by (dx, dy).
DataStorage::RectSet translatedRegion(const DataStorage::RectSet& region, int dx, int dy);

// One warning per call for a family whose factory gave no operator.
void reportMissingOperator(const char* function, const char* family);

// Runs apply(id, op) for every requested colour id that both planes hold,
// ascending, with the operator that pick(id) gives as {operator, family
// name}. An id without operator is left unchanged, with one warning per
// call.
template <class Pick, class Apply>
void forEachColourChannel(const char* function, std::uint32_t channels, const DataStorage::PixelPlane& backdrop,
                          const DataStorage::PixelPlane& src, Pick pick, Apply apply)
{
    bool reported = false;
    for (auto id = DataStorage::firstChannelId(channels & DataStorage::kColorChannelsMask); id; ++id) {
        if (!backdrop.hasChannel(*id) || !src.hasChannel(*id))
            continue;
        const std::pair<DataStorage::BaseDataProcessing*, const char*> op = pick(*id);
        if (op.first)
            apply(*id, op.first);
        else if (!reported) {
            reportMissingOperator(function, op.second);
            reported = true;
        }
    }
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
