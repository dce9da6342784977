#include "datastorage/Rect.h"

namespace Zelto {
namespace DataStorage {

RectSet::RectSet(const Rect& r)
{
    rectsAdd(*this, r);
}

std::int64_t RectSet::area() const
{
    std::int64_t a = 0;
    for (const Rect& r : rects)
        a += std::int64_t(r.width()) * r.height();
    return a;
}

namespace {

// Pieces of a outside the intersection I (a and I overlap): top band, left,
// right, bottom band.
int piecesAround(const Rect& a, const Rect& inter, Rect out[4])
{
    int n = 0;
    if (a.top < inter.top)
        out[n++] = Rect(a.left, a.top, a.right, inter.top);
    if (a.left != inter.left)
        out[n++] = Rect(a.left, inter.top, inter.left, inter.bottom);
    if (a.right != inter.right)
        out[n++] = Rect(inter.right, inter.top, a.right, inter.bottom);
    if (a.bottom != inter.bottom)
        out[n++] = Rect(a.left, inter.bottom, a.right, a.bottom);
    return n;
}

} // namespace

bool rectsAdd(RectSet& set, const Rect& rIn)
{
    if (rIn.isEmpty())
        return false;
    if (set.rects.empty()) {
        set.rects.push_back(rIn);
        set.bounds = rIn;
        set.boundsDirty = false;
        return true;
    }
    set.boundsDirty = true;
    Rect r = rIn;
    std::size_t i = 0;
    while (i < set.rects.size()) {
        const Rect c = set.rects[i];
        const Rect inter = r.intersected(c);
        if (inter.isEmpty()) {
            const bool sideBySide =
                c.top == r.top && c.bottom == r.bottom && (c.right == r.left || c.left == r.right);
            const bool aboveBelow =
                c.left == r.left && c.right == r.right && (c.bottom == r.top || c.top == r.bottom);
            if (sideBySide || aboveBelow) {
                r = r.united(c);
                set.rects.erase(set.rects.begin() + std::ptrdiff_t(i));
                i = 0;
            } else {
                ++i;
            }
            continue;
        }
        if (r.united(c) == c)
            return false;
        if (r.united(c) == r) {
            set.rects.erase(set.rects.begin() + std::ptrdiff_t(i));
            continue;
        }
        // Partial overlap: add the parts of r around the intersection.
        Rect pieces[4];
        const int n = piecesAround(r, inter, pieces);
        bool changed = false;
        for (int k = 0; k < n; ++k)
            changed = rectsAdd(set, pieces[k]) || changed;
        return changed;
    }
    set.rects.push_back(r);
    return true;
}

Rect rectsBoundingRect(RectSet& set)
{
    if (set.boundsDirty) {
        set.boundsDirty = false;
        if (set.rects.empty()) {
            set.bounds = Rect();
        } else {
            Rect b = set.rects.front();
            for (std::size_t i = 1; i < set.rects.size(); ++i)
                if (!set.rects[i].isEmpty())
                    b = b.united(set.rects[i]);
            set.bounds = b;
        }
    }
    return set.bounds;
}

void rectsClip(RectSet& set, const Rect& clip)
{
    if (set.rects.empty())
        return;
    if (clip.isEmpty()) {
        set.clear();
        return;
    }
    RectSet out;
    for (std::size_t i = set.rects.size(); i-- > 0;) {
        const Rect p = set.rects[i].intersected(clip);
        if (!p.isEmpty())
            rectsAdd(out, p);
    }
    set = std::move(out);
}


int rectSubtract(const Rect& a, const Rect& b, Rect out[4])
{
    if (a.isEmpty() || b.isEmpty())
        return 0;
    if (a == b)
        return 0;
    const Rect inter = a.intersected(b);
    if (inter.isEmpty()) {
        out[0] = a;
        return 1;
    }
    return piecesAround(a, inter, out);
}

bool rectsSubtractRect(RectSet& set, const Rect& r)
{
    if (set.rects.empty() || r.isEmpty())
        return false;
    bool changed = false;
    for (std::size_t i = set.rects.size(); i-- > 0;) {
        const Rect c = set.rects[i];
        const Rect inter = r.intersected(c);
        if (inter.isEmpty())
            continue;
        Rect pieces[4];
        const int n = piecesAround(c, inter, pieces);
        changed = true;
        if (n == 0) {
            set.rects.erase(set.rects.begin() + std::ptrdiff_t(i));
            continue;
        }
        set.rects[i] = pieces[0];
        for (int k = 1; k < n; ++k)
            set.rects.push_back(pieces[k]);
    }
    if (changed)
        set.boundsDirty = true;
    return changed;
}

void rectsSubtract(RectSet& set, const RectSet& other)
{
    if (set.rects.empty() || other.rects.empty())
        return;
    if (&set == &other) {
        set.clear();
        return;
    }
    for (const Rect& r : other.rects)
        rectsSubtractRect(set, r);
}

RectSet& rectsAdjust(RectSet& set, int dl, int dt, int dr, int db)
{
    if (set.rects.empty())
        return set;
    if (set.rects.size() == 1) {
        Rect& r = set.rects.front();
        r = Rect(r.left + dl, r.top + dt, r.right + dr, r.bottom + db);
        set.bounds = r;
        set.boundsDirty = false;
        return set;
    }
    if (dl > 0 || dt > 0 || dr < 0 || db < 0) {
        const Rect b = rectsBoundingRect(set);
        rectsClip(set, Rect(b.left + dl, b.top + dt, b.right + dr, b.bottom + db));
        dl = std::min(dl, 0);
        dt = std::min(dt, 0);
        dr = std::max(dr, 0);
        db = std::max(db, 0);
    }
    if (dl == 0 && dt == 0 && dr == 0 && db == 0)
        return set;
    RectSet out;
    for (const Rect& r : set.rects)
        rectsAdd(out, Rect(r.left + dl, r.top + dt, r.right + dr, r.bottom + db));
    out.boundsDirty = true;
    set = std::move(out);
    return set;
}

RectSet rectsCopy(const RectSet& set)
{
    return set;
}

void rectSplitAtTiles(const Rect& a, std::vector<Rect>& out, int& count, const Rect& clip,
                      const Rect& gridClip, int dx, int dy)
{
    const int cx = (a.left + dx) & ~63;
    const int cy = (a.top + dy) & ~63;
    const Rect cell = Rect(cx, cy, cx + 64, cy + 64).intersected(gridClip);
    Rect p = a;
    if (!p.isEmpty()) {
        p = p.intersected(cell.translated(-dx, -dy));
        if (!p.isEmpty())
            p = p.intersected(clip);
    }
    if (std::size_t(count) < out.size())
        out[std::size_t(count)] = p;
    else
        out.push_back(p);
    ++count;
    if (p.isEmpty())
        return;
    Rect rest[4];
    const int n = rectSubtract(a, p, rest);
    for (int k = 0; k < n; ++k)
        rectSplitAtTiles(rest[k], out, count, clip, gridClip, dx, dy);
}

} // namespace DataStorage
} // namespace Zelto
