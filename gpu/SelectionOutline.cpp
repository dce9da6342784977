#include "gpu/SelectionOutline.h"

#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <algorithm>
#include <cmath>
#include <climits>

namespace Zelto {
namespace GPU {

using namespace DataStorage;
using IRect = Zelto::Detail::RectT<int>;

namespace {

uint32_t lowestId(uint32_t mask)
{
    for (uint32_t id = 1; id < 32; ++id)
        if (mask & (1u << id))
            return id;
    return 0;
}

int popCount(uint32_t v)
{
    int n = 0;
    for (; v; v &= v - 1)
        ++n;
    return n;
}

// The mask channel among a layout's channels: the selection (id 1), a lone
// channel, the first of several extra channels, else the lowest id.
uint32_t chooseMaskChannel(uint32_t mask, uint32_t lowestRange)
{
    if (mask & 2u)
        return 1;
    if (popCount(mask) == 1)
        return lowestId(mask & lowestRange);
    const uint32_t extras = mask & 0x1E000u;
    if (popCount(extras) >= 2)
        return lowestId(extras);
    if (mask == 0)
        return 0;
    return lowestId(mask & lowestRange);
}

}  // namespace

void SelectionOutline::Invalidate()
{
    m_rebuild = true;
    Clear();
}

void SelectionOutline::Clear()
{
    for (const Piece& p : m_pieces)
        if (!p.rect.isEmpty())
            rectsAdd(m_erased, p.rect);
    m_laidOut = IRect();
    m_pieces.clear();
    m_table.clear();
    m_full.clear();
    m_simplified.clear();
    m_detail = 0;
    m_fullCount = m_simplifiedCount = 0;
}

bool SelectionOutline::BuildFromPyramid(DataPyramid& pyramid)
{
    if (!m_rebuild)
        return true;
    const DataChannel* channel = nullptr;
    if (pyramid.levelCount() > 0) {
        const uint32_t id = chooseMaskChannel(pyramid.level(0).channelMask(0xFFFFFFFEu), 0x1FFFEu);
        if (id)
            channel = pyramid.channel(id);
    }
    return BuildFromChannel(channel);
}

bool SelectionOutline::BuildFromPlane(const PixelPlane& plane)
{
    if (!m_rebuild)
        return true;
    const uint32_t id = chooseMaskChannel(plane.channelMask(0xFFFFFFFEu), 0x7FFFFFFEu);
    return BuildFromChannel(id ? plane.channel(id) : nullptr);
}

bool SelectionOutline::BuildFromChannel(const DataChannel* channel)
{
    if (!m_rebuild)
        return true;
    Clear();
    m_rebuild = false;
    if (!channel)
        return true;
    // Wider samples are traced from an 8-bit copy.
    std::unique_ptr<DataChannel> narrow;
    if (channel->type() != ElemU8) {
        narrow.reset(new DataChannel(*channel, ElemU8));
        channel = narrow.get();
    }
    std::vector<sBoundarySegment> segments;
    TraceMaskBoundary(*channel, IRect(0, 0, channel->width(), channel->height()), 127, segments);
    if (segments.empty())
        return false;
    m_fullCount = LinkBoundarySegments(segments, m_full);
    SetContours(m_full, m_fullCount);
    return !m_table.empty();
}

void SelectionOutline::SetContours(const std::vector<sContourPoint>& list, int count)
{
    m_table.assign(size_t(std::max(count, 0)), Contour());
    size_t h = 0;
    for (int i = 0; i < count && h < list.size(); ++i) {
        const size_t next = std::min(list.size(), size_t(std::max(int32_t(h + 1), list[h].y)));
        Contour& c = m_table[size_t(i)];
        c.first = int(h + 1);
        c.count = int(next - h - 1);
        c.bounds = IRect(INT_MAX, INT_MAX, -INT_MAX, -INT_MAX);
        for (size_t k = h + 1; k < next; ++k) {
            c.bounds.left = std::min(c.bounds.left, list[k].x);
            c.bounds.top = std::min(c.bounds.top, list[k].y);
            c.bounds.right = std::max(c.bounds.right, list[k].x + 1);
            c.bounds.bottom = std::max(c.bounds.bottom, list[k].y + 1);
        }
        h = next;
    }
    m_pieces.clear();
}

void SelectionOutline::Layout(const IRect& R, const IRect&, const DAffineTransform& t)
{
    const DPoint o0 = AffineTransform::Map(t, {0, 0}), ox = AffineTransform::Map(t, {1, 0}),
                 oy = AffineTransform::Map(t, {0, 1});
    const double sx = std::hypot(ox.x - o0.x, ox.y - o0.y), sy = std::hypot(oy.x - o0.x, oy.y - o0.y);
    const int origin[2] = {int(RoundHalfAway(o0.x)), int(RoundHalfAway(o0.y))};
    const double eps = Document::kTransformEps;
    if (R == m_laidOut && std::fabs(sx - m_scale[0]) <= eps && std::fabs(sy - m_scale[1]) <= eps &&
        origin[0] == m_origin[0] && origin[1] == m_origin[1])
        return;
    m_laidOut = R;
    m_scale[0] = sx, m_scale[1] = sy;
    m_origin[0] = origin[0], m_origin[1] = origin[1];

    const double s = std::max(std::fabs(sx), std::fabs(sy));
    // Right and bottom sides move to the last view pixel inside the selection.
    double o = 1.0 - 1.0 / s;
    if (s <= 1 && 1 - s <= eps)
        o = 0;
    if (s >= 0.5 && m_detail == 1) {
        m_detail = 0;
        SetContours(m_full, m_fullCount);
    } else if (s < 0.5 && m_detail == 0) {
        m_detail = 1;
        if (m_simplified.empty())
            m_simplifiedCount = SimplifyContours(m_simplified, m_full, m_fullCount);
        SetContours(m_simplified, m_simplifiedCount);
    }
    const std::vector<sContourPoint>& list = m_detail ? m_simplified : m_full;
    const int C = int(m_table.size());

    // Places contour i; false when it does not qualify.
    std::vector<float> placed;
    IRect viewRect;
    auto place = [&](int i) {
        const Contour& c = m_table[size_t(i)];
        placed.clear();
        if (c.count < 2)
            return false;
        const IRect clipped = c.bounds.intersected(R);
        if (clipped.isEmpty())
            return false;
        bool rightCarry = false, bottomCarry = false;
        for (int k = 0; k < c.count; ++k) {
            const sContourPoint& p = list[size_t(c.first + k)];
            const bool right = (p.flags & Outline::Side) && !(p.flags & Outline::Horizontal);
            const bool bottom = (p.flags & Outline::Side) && (p.flags & Outline::Horizontal);
            const double x = p.x + ((right || rightCarry) ? o : 0.0);
            const double y = p.y + ((bottom || bottomCarry) ? o : 0.0);
            rightCarry = right, bottomCarry = bottom;
            const DPoint v = AffineTransform::Map(t, {x, y});
            placed.push_back(float(v.x));
            placed.push_back(float(v.y));
        }
        DRect b;
        AffineTransform::MapIntRectBounds(t, clipped, b);
        viewRect = IRect(int(std::floor(b.left)), int(std::floor(b.top)), int(std::ceil(b.right)), int(std::ceil(b.bottom)));
        return true;
    };

    if (C < kMaxPieces) {
        m_pieces.assign(size_t(C), Piece());
        for (int i = 0; i < C; ++i)
            if (place(i)) {
                Piece& p = m_pieces[size_t(i)];
                p.strip = placed;
                p.state = 1;
                p.rect = viewRect;
            }
        return;
    }
    m_pieces.assign(kMaxPieces, Piece());
    const int g = int(std::ceil(float(C) / float(kMaxPieces)));
    for (int k = 0; k < kMaxPieces; ++k) {
        Piece& p = m_pieces[size_t(k)];
        p.segments.reserve(size_t(30 * g) * 2);
        for (int i = k * g; i < k * g + g && i < C; ++i) {
            if (!place(i))
                continue;
            for (size_t q = 2; q < placed.size(); q += 2) {
                p.segments.insert(p.segments.end(), {placed[q - 2], placed[q - 1], placed[q], placed[q + 1]});
            }
            if (p.rect.isEmpty())
                p.rect = viewRect;
            else if (!viewRect.isEmpty())
                p.rect = p.rect.united(viewRect);
        }
        if (!p.segments.empty())
            p.state = 1;
    }
}

bool SelectionOutline::FlushErased(RectSet& dirty, const IRect& clip)
{
    if (m_erased.isEmpty())
        return false;
    rectsClip(m_erased, clip);
    if (m_erased.isEmpty())
        return false;
    if (dirty.isEmpty())
        dirty = m_erased;
    else
        for (const IRect& r : m_erased.rects)
            rectsAdd(dirty, r);
    m_erased.clear();
    return true;
}

bool SelectionOutline::CollectDirty(RectSet& dirty, const IRect& clip, bool)
{
    bool r = FlushErased(dirty, clip);
    for (const Piece& p : m_pieces) {
        if (p.rect.isEmpty())
            continue;
        const IRect c = p.rect.intersected(clip);
        if (!c.isEmpty())
            rectsAdd(dirty, c);
        r = true;
    }
    return r;
}

DRect SelectionOutline::Bounds() const
{
    DRect b;
    if (m_rebuild)
        return b;
    bool any = false;
    for (const Contour& c : m_table) {
        if (c.count < 2 || c.bounds.isEmpty())
            continue;
        const DRect r{double(c.bounds.left), double(c.bounds.top), double(c.bounds.right), double(c.bounds.bottom)};
        if (!any)
            b = r, any = true;
        else
            b = {std::min(b.left, r.left), std::min(b.top, r.top), std::max(b.right, r.right), std::max(b.bottom, r.bottom)};
    }
    return b;
}

void SelectionOutline::Draw(GPUWidget& widget, cTexture* stripes, const RectSet& dirty)
{
    for (Piece& p : m_pieces) {
        if (p.state == 0 || !RectsIntersect(dirty, p.rect))
            continue;
        if (!p.segments.empty())
            widget.DrawTexturedLines(p.segments.data(), int(p.segments.size() / 2), false, stripes, Qt::white);
        if (!p.strip.empty())
            widget.DrawTexturedLines(p.strip.data(), int(p.strip.size() / 2), true, stripes, Qt::white);
        // A contour within one view pixel has only zero-length lines, which
        // the rasteriser leaves empty: a lone selected pixel would vanish.
        if (!p.strip.empty() && p.rect.width() <= 1 && p.rect.height() <= 1)
            widget.DrawPoints(p.strip.data(), 1, Qt::white);
        p.state |= 2;
    }
}

SelectionDI::SelectionDI(FastViewport*, DataPyramid* pyramid, const DPoint& offset)
    : m_pyramid(pyramid), m_offset(offset)
{
    if (pyramid->levelCount() > 0)
        m_channels = pyramid->level(0).channelMask(0x1FFFEu);
}

bool SelectionDI::PrepareDraw(FastViewport& viewport, RectSet& dirty, const IRect& clip, bool tick, int* repaintRequests)
{
    if (!m_visible || m_pyramid->levelCount() == 0)
        return m_outline.FlushErased(dirty, clip);
    m_building = true;
    const DRect r = viewport.ViewportRectToImageRect(m_pyramid, true);
    if (IsEmpty(r))
        return m_outline.FlushErased(dirty, clip);
    if (!m_outline.BuildFromPyramid(*m_pyramid))
        return m_outline.FlushErased(dirty, clip);
    IRect R(int(RoundHalfAway(r.left)), int(RoundHalfAway(r.top)), int(RoundHalfAway(r.right)), int(RoundHalfAway(r.bottom)));
    if (!R.isEmpty())
        R = R.intersected(m_pyramid->level(0).rect());
    if (R.isEmpty())
        return m_outline.FlushErased(dirty, clip);
    const DPoint scale = viewport.GetImageScale();
    const DPoint origin = viewport.ImageToViewport({0, 0}, m_pyramid);
    DAffineTransform t;
    t.m = {scale.x, 0, 0, 0, scale.y, 0, origin.x, origin.y, 1};
    m_outline.Layout(R, clip, t);
    if (m_outline.CollectDirty(dirty, clip, tick)) {
        m_building = false;
        if (repaintRequests)
            ++*repaintRequests;
    }
    return true;
}

bool SelectionDI::NeedsPaint(const RectSet&)
{
    return m_visible && !m_building && m_pyramid->levelCount() > 0;
}

void SelectionDI::Paint(FastViewport& viewport, const RectSet& dirty)
{
    if (viewport.Host())
        m_outline.Draw(*viewport.Host(), viewport.SchemeTexture(FastViewport::SchemeA), dirty);
}

}  // namespace GPU
}  // namespace Zelto
