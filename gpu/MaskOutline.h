#pragma once
// The outline of an 8-bit mask as lines: the boundary between pixels above a
// threshold and the rest, traced as unit-grid segments, linked into contours
// that sit on the outermost inside pixels, and simplified.

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"

#include <cstdint>
#include <vector>

namespace Zelto {
namespace GPU {

struct sBoundarySegment
{
    int32_t x1, y1, x2, y2;
    uint32_t flags;  // bit 0 side, bit 1 horizontal, bit 30 visited
};

struct sContourPoint
{
    int32_t x, y;
    uint32_t flags;
};

namespace Outline {
constexpr uint32_t Side = 1, Horizontal = 2, Visited = 1u << 30;
constexpr int32_t HeaderX = -777;
constexpr uint32_t HeaderFlags = 0x80000000u;
}  // namespace Outline

void TraceMaskBoundary(const DataStorage::DataChannel& channel, const Zelto::Detail::RectT<int>& rect,
                       uint8_t threshold, std::vector<sBoundarySegment>& out);
int LinkBoundarySegments(std::vector<sBoundarySegment>& segments, std::vector<sContourPoint>& out);
int SimplifyContours(std::vector<sContourPoint>& out, const std::vector<sContourPoint>& in, int count);

}  // namespace GPU
}  // namespace Zelto
