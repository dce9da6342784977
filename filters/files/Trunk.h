#pragma once
// A direction line drawn by the user: integer end points in image pixels,
// from where the drag began to where it ended.

#include <cstdint>
#include <list>

namespace Zelto::Document::Filters {

struct Trunk
{
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;

    bool operator==(const Trunk& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
    bool operator!=(const Trunk& o) const { return !(*this == o); }
};

// In drawing order; new lines go to the end.
using TrunkList = std::list<Trunk>;

} // namespace Zelto::Document::Filters
