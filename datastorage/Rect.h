#pragma once
// Integer rectangles (right and bottom exclusive) and sets of disjoint
// rectangles naming the target area of tiled operations.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace Detail {

template <class T>
struct RectT
{
    T left = 0;
    T top = 0;
    T right = 0;
    T bottom = 0;

    constexpr RectT() = default;
    constexpr RectT(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}

    // In T: a rectangle wider or taller than T holds (one spanning the whole
    // 32-bit range) must be clipped first or measured in 64 bits.
    constexpr T width() const { return right - left; }
    constexpr T height() const { return bottom - top; }
    // Inverted rectangles count as empty; nothing here normalises them.
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr RectT intersected(const RectT& o) const
    {
        return RectT(std::max(left, o.left), std::max(top, o.top),
                     std::min(right, o.right), std::min(bottom, o.bottom));
    }
    constexpr RectT united(const RectT& o) const
    {
        return RectT(std::min(left, o.left), std::min(top, o.top),
                     std::max(right, o.right), std::max(bottom, o.bottom));
    }
    constexpr bool intersects(const RectT& o) const { return !intersected(o).isEmpty(); }
    // True when o lies inside this rectangle (o non-empty).
    constexpr bool contains(const RectT& o) const
    {
        return !o.isEmpty() && o.left >= left && o.top >= top && o.right <= right &&
               o.bottom <= bottom;
    }
    constexpr bool containsPoint(T x, T y) const
    {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr RectT translated(T dx, T dy) const
    {
        return RectT(left + dx, top + dy, right + dx, bottom + dy);
    }
    constexpr bool operator==(const RectT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator!=(const RectT& o) const { return !(*this == o); }
};

} // namespace Detail

namespace DataStorage {

using Rect = ::Zelto::Detail::RectT<int>;

// A set of pairwise disjoint, non-empty rectangles with a cached bounding
// rectangle. Plain value; belongs to one thread at a time.
struct RectSet
{
    std::vector<Rect> rects;
    Rect bounds;
    bool boundsDirty = false;

    RectSet() = default;
    explicit RectSet(const Rect& r);

    bool isEmpty() const { return rects.empty(); }
    int count() const { return int(rects.size()); }
    void clear()
    {
        rects.clear();
        bounds = Rect();
        boundsDirty = false;
    }
    // Total number of elements covered (the rectangles are disjoint).
    std::int64_t area() const;
};

bool rectsAdd(RectSet& set, const Rect& r);
Rect rectsBoundingRect(RectSet& set);
void rectsClip(RectSet& set, const Rect& clip);
bool rectsSubtractRect(RectSet& set, const Rect& r);
void rectsSubtract(RectSet& set, const RectSet& other);
int rectSubtract(const Rect& a, const Rect& b, Rect out[4]);
RectSet& rectsAdjust(RectSet& set, int dl, int dt, int dr, int db);
RectSet rectsCopy(const RectSet& set);
// Cuts a along the 64 x 64 grid of an input shifted by (dx, dy); pieces are
// appended at out[count] (count grows, also for empty pieces).
void rectSplitAtTiles(const Rect& a, std::vector<Rect>& out, int& count, const Rect& clip,
                      const Rect& gridClip, int dx, int dy);

namespace Region {
inline Rect boundingRect(RectSet& set) { return rectsBoundingRect(set); }
} // namespace Region

} // namespace DataStorage
} // namespace Zelto
