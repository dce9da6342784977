#include "gpu/MaskOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace Zelto {
namespace GPU {

using IRect = Zelto::Detail::RectT<int>;
using DataStorage::DataChannel;

namespace {

// Positions where a row's inside state changes, between the start marker 0
// and the end marker.
using Transitions = std::vector<int>;

void scanRow(const DataChannel& ch, int y, const IRect& scan, uint8_t threshold, Transitions& t)
{
    t.assign(1, 0);
    bool inside = false;
    for (int tx = scan.left & ~63; tx < scan.right; tx += 64) {
        const int x0 = std::max(tx, scan.left), x1 = std::min(tx + 64, scan.right);
        const int tileNum = ch.tileNumberAt(tx, y);
        if (ch.isTileUniform(tileNum)) {
            uint8_t v = 0;
            ch.tileValue(tileNum, &v);
            if ((v > threshold) != inside) {
                t.push_back(x0);
                inside = !inside;
            }
            continue;
        }
        DataChannel::TileReadOnly tile(&ch, tileNum);
        const uint8_t* row = tile.isValid() ? tile.ptr<uint8_t>() + size_t(y & 63) * 64 : nullptr;
        for (int x = x0; x < x1; ++x) {
            const bool in = row && row[x & 63] > threshold;
            if (in != inside) {
                t.push_back(x);
                inside = in;
            }
        }
    }
    if (inside)
        t.push_back(scan.right);
    t.push_back(scan.right);
}

struct Tracer
{
    IRect rect;
    std::vector<int> open;  // per column: the row a vertical edge opened at, or -1
    std::vector<sBoundarySegment>& out;

    void emit(int x1, int y1, int x2, int y2, uint32_t side)
    {
        const bool horizontal = y1 == y2;
        if ((x1 < rect.left && x2 < rect.left) || (y1 < rect.top && y2 < rect.top) ||
            (x1 > rect.right && x2 > rect.right) || (y1 > rect.bottom && y2 > rect.bottom))
            return;
        auto cx = [&](int v) { return std::min(std::max(v, rect.left), rect.right); };
        auto cy = [&](int v) { return std::min(std::max(v, rect.top), rect.bottom); };
        out.push_back({cx(x1), cy(y1), cx(x2), cy(y2), side | (horizontal ? Outline::Horizontal : 0u)});
    }

    void edge(int a, int b, int Y, uint32_t f)
    {
        if (open[size_t(a)] >= 0) {
            emit(a, open[size_t(a)], a, Y, f);
            open[size_t(a)] = -1;
        } else {
            open[size_t(a)] = Y;
        }
        if (open[size_t(b)] >= 0) {
            emit(b, open[size_t(b)], b, Y, f ^ 1u);
            open[size_t(b)] = -1;
        } else {
            open[size_t(b)] = Y;
        }
        emit(a, Y, b, Y, f ^ 1u);
    }

    // Overlaps of the inside run [s, e) with the outside runs of a neighbour.
    void against(int s, int e, const Transitions& n, int Y, uint32_t f)
    {
        // Outside runs: [t0 = 0, t1), [t2, t3), ..., ending at the end marker.
        const int last = n.back();
        const size_t m = n.size() - 1;  // transitions without the end marker
        for (size_t k = 0; k < m; k += 2) {
            const int os = n[k];
            const int oe = k + 1 < m ? n[k + 1] : last;
            const int a = std::max(s, os), b = std::min(e, oe);
            if (a < b)
                edge(a, b, Y, f);
        }
    }
};

}  // namespace

void TraceMaskBoundary(const DataChannel& channel, const IRect& rectIn, uint8_t threshold,
                       std::vector<sBoundarySegment>& out)
{
    out.clear();
    if (out.capacity() < 1024)
        out.reserve(1024);
    const IRect bounds(0, 0, channel.width(), channel.height());
    IRect rect = rectIn.isEmpty() ? rectIn : rectIn.intersected(bounds);
    if (rect.isEmpty())
        return;
    const IRect scan = IRect(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1).intersected(bounds);
    Tracer tr{rect, std::vector<int>(size_t(scan.right) + 1, -1), out};
    const Transitions outside = {0, scan.right};
    Transitions above = outside, current, below;
    scanRow(channel, scan.top, scan, threshold, current);
    for (int y = scan.top; y < scan.bottom; ++y) {
        if (y + 1 < scan.bottom)
            scanRow(channel, y + 1, scan, threshold, below);
        else
            below = outside;
        const size_t m = current.size() - 1;
        // Inside runs: [t1, t2), [t3, t4), ...
        for (size_t k = 1; k + 1 <= m; k += 2) {
            const int s = current[k], e = k + 1 < m ? current[k + 1] : current.back();
            tr.against(s, e, above, y, 1);
            tr.against(s, e, below, y + 1, 0);
        }
        above.swap(current);
        current.swap(below);
    }
}

int LinkBoundarySegments(std::vector<sBoundarySegment>& segs, std::vector<sContourPoint>& out)
{
    out.clear();
    out.reserve(std::max<size_t>(3, segs.size() / 2));
    if (segs.empty())
        return 0;
    struct End
    {
        int x, y, seg;
    };
    std::vector<End> index;
    index.reserve(segs.size() * 2);
    for (size_t i = 0; i < segs.size(); ++i) {
        segs[i].flags &= ~Outline::Visited;
        index.push_back({segs[i].x1, segs[i].y1, int(i)});
        index.push_back({segs[i].x2, segs[i].y2, int(i)});
    }
    auto key = [](const End& e) { return std::make_tuple(e.y, e.x, e.seg); };
    std::sort(index.begin(), index.end(), [&](const End& a, const End& b) { return key(a) < key(b); });
    int contours = 0;
    for (size_t i = 0; i < segs.size(); ++i) {
        if (segs[i].flags & Outline::Visited)
            continue;
        segs[i].flags |= Outline::Visited;
        const size_t header = out.size();
        out.push_back({Outline::HeaderX, 0, Outline::HeaderFlags});
        const size_t first = out.size();
        out.push_back({segs[i].x1, segs[i].y1, segs[i].flags & ~Outline::Visited});
        int cx = segs[i].x2, cy = segs[i].y2;
        uint32_t lastFlags = segs[i].flags & ~Outline::Visited;
        for (;;) {
            auto it = std::lower_bound(index.begin(), index.end(), End{cx, cy, -1},
                                       [&](const End& a, const End& b) { return key(a) < key(b); });
            int next = -1;
            for (; it != index.end() && it->x == cx && it->y == cy; ++it)
                if (!(segs[size_t(it->seg)].flags & Outline::Visited)) {
                    next = it->seg;
                    break;
                }
            if (next < 0)
                break;
            sBoundarySegment& s = segs[size_t(next)];
            s.flags |= Outline::Visited;
            lastFlags = s.flags & ~Outline::Visited;
            out.push_back({cx, cy, lastFlags});
            if (s.x1 == cx && s.y1 == cy)
                cx = s.x2, cy = s.y2;
            else
                cx = s.x1, cy = s.y1;
        }
        out.push_back({cx, cy, lastFlags});
        // Onto the inside pixels: side-1 edges move up or left by one.
        for (size_t p = first; p + 1 < out.size(); ++p)
            if (out[p].flags & Outline::Side) {
                if (out[p].flags & Outline::Horizontal)
                    --out[p].y, --out[p + 1].y;
                else
                    --out[p].x, --out[p + 1].x;
            }
        out[header].y = int32_t(out.size());
        ++contours;
    }
    return contours;
}

namespace {

bool straight(const std::vector<sContourPoint>& in, int i, int j)
{
    const sContourPoint& a = in[size_t(i)];
    const sContourPoint& b = in[size_t(j)];
    if (a.x == b.x && a.y == b.y) {
        for (int k = i + 1; k < j; ++k) {
            const int64_t dx = in[size_t(k)].x - a.x, dy = in[size_t(k)].y - a.y;
            if (dx * dx + dy * dy >= 2)
                return false;
        }
        return true;
    }
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    const int64_t tol = int64_t(std::sqrt(double(dx * dx + dy * dy)) + 0.5);
    for (int k = i + 1; k < j; ++k) {
        const sContourPoint& p = in[size_t(k)];
        if (std::llabs((int64_t(p.x) - a.x) * dy + (int64_t(a.y) - p.y) * dx) > tol)
            return false;
    }
    return true;
}

void split(std::vector<sContourPoint>& out, const std::vector<sContourPoint>& in, int i, int j)
{
    for (;;) {
        if (j - i < 2 || straight(in, i, j)) {
            out.push_back(in[size_t(i)]);
            return;
        }
        const int m = (i + j) / 2;
        split(out, in, i, m);
        if (j - m < 2) {
            out.push_back(in[size_t(m)]);
            return;
        }
        i = m;
    }
}

}  // namespace

int SimplifyContours(std::vector<sContourPoint>& out, const std::vector<sContourPoint>& in, int count)
{
    if (count <= 0) {
        count = 0;
        for (size_t h = 0; h < in.size() && in[h].x == Outline::HeaderX && size_t(in[h].y) > h; h = size_t(in[h].y))
            ++count;
    }
    if (out.capacity() < in.size() * 2 / 3)
        out.reserve(in.size() * 2 / 3);
    size_t h = 0;
    for (int c = 0; c < count && h < in.size(); ++c) {
        const size_t next = size_t(in[h].y);
        if (in[h].x != Outline::HeaderX || next <= h || next > in.size())
            break;  // not a contour list: stop rather than read past it
        const int F = int(h) + 1, L = int(next) - 1;
        h = next;
        if (L - F + 1 <= 1)
            continue;
        const size_t header = out.size();
        out.push_back({Outline::HeaderX, 0, Outline::HeaderFlags});
        split(out, in, F, L);
        out.push_back(in[size_t(L)]);
        out[header].y = int32_t(out.size());
    }
    return count;
}

}  // namespace GPU
}  // namespace Zelto
