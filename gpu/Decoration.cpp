#include "gpu/Decoration.h"

#include "gpu/FastViewport.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "gpu/VirtualImage.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace GPU {

using namespace DataStorage;
using IRect = Zelto::Detail::RectT<int>;

namespace {

const double kEps6 = double(1e-6f);
const double kReach = 3.5;

double distanceToSegment(const DPoint& p, const DPoint& a, const DPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Draws a line list in a shape's mode: colour, animated stripes or contrast.
void drawLinesInMode(FastViewport& viewport, const cDecoShape& s, const float* points, int count, bool strip,
                     float width)
{
    GPUWidget* w = viewport.Host();
    if (!w || count <= 0)
        return;
    switch (s.drawMode) {
    case 2:
    case 7: w->DrawLines(points, count, strip, s.DrawColour(), s.stipple, width); break;
    case 8: w->DrawTexturedLines(points, count, strip, viewport.SchemeTexture(FastViewport::SchemeA), s.colour); break;
    case 9: w->DrawLinesContrast(points, count, strip, s.stipple, width); break;
    default: break;
    }
}

DRect unite(const DRect& a, const DRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

// --- Shapes ---------------------------------------------------------------------

cDecoShape::cDecoShape(Decoration* o, int i, bool v)
    : owner(o), id(i), visible(v), drawMode(o->m_drawMode), opacity(o->m_opacity), colour(o->m_colour),
      stipple(o->m_stipple), width(o->m_width)
{
}

QColor cDecoShape::DrawColour() const
{
    QColor c = colour;
    c.setAlphaF(std::min(1.0, std::max(0.0, c.alphaF() * double(opacity))));
    return c;
}

void cDecoShape::mapRounded(const DPoint& p, float* out) const
{
    const DPoint v = AffineTransform::Map(owner->Transform(), p);
    out[0] = float(RoundHalfAway(v.x));
    out[1] = float(RoundHalfAway(v.y));
}

DRect cDecoShape::pointBounds(const std::vector<DPoint>& points) const
{
    DRect b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const DPoint& p : points)
        b = unite(b, DRect{p.x, p.y, p.x, p.y});
    const double h = width / 2;
    return {b.left - h, b.top - h, b.right + 1 + h, b.bottom + 1 + h};
}

cShapeDots::cShapeDots(Decoration* o, int i, bool v, const DPoint* p, size_t count) : cDecoShape(o, i, v)
{
    if (p && count > 0)
        points.assign(p, p + count);
    view.assign(points.size() * 2, 0.0f);
}

DRect cShapeDots::Bounds() const
{
    if (!visible || points.empty())
        return DRect();
    return pointBounds(points);
}

void cShapeDots::HitTest(const DPoint& p, unsigned, std::vector<int>& ids) const
{
    if (!IsHandle())
        return;
    for (const DPoint& q : points)
        if (std::hypot(p.x - q.x, p.y - q.y) <= width / 2 + kReach) {
            ids.push_back(id);
            return;
        }
}

void cShapeDots::UpdateView()
{
    if (!visible)
        return;
    view.resize(points.size() * 2);
    for (size_t i = 0; i < points.size(); ++i)
        mapRounded(points[i], &view[2 * i]);
}

void cShapeDots::Draw(FastViewport& viewport, const RectSet&)
{
    GPUWidget* w = viewport.Host();
    if (!visible || points.empty() || !w)
        return;
    if (drawMode == 2 || drawMode == 7)
        w->DrawPoints(view.data(), int(points.size()), DrawColour());
    else if (drawMode == 9)
        w->DrawPointsContrast(view.data(), int(points.size()));
}

void cShapeLines::HitTest(const DPoint& p, unsigned, std::vector<int>& ids) const
{
    if (!IsHandle() || points.size() < 2)
        return;
    const double reach = std::max(width / 2 + 1.75, kReach);
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        const DPoint a = points[i], b = points[i + 1];
        if (a.x == b.x && a.y == b.y)
            continue;
        if (distanceToSegment(p, a, b) <= reach) {
            ids.push_back(id);
            return;
        }
    }
}

void cShapeLines::Draw(FastViewport& viewport, const RectSet&)
{
    if (!visible || points.empty())
        return;
    drawLinesInMode(viewport, *this, view.data(), int(points.size() & ~size_t(1)), false, float(width));
}

cShapeLine::cShapeLine(Decoration* o, int i, bool v, double ax, double ay, double bx, double by)
    : cDecoShape(o, i, v), x1(ax), y1(ay), x2(bx), y2(by)
{
}

DRect cShapeLine::Bounds() const
{
    if (!visible)
        return DRect();
    return pointBounds({{x1, y1}, {x2, y2}});
}

void cShapeLine::HitTest(const DPoint& p, unsigned, std::vector<int>& ids) const
{
    if (!IsHandle() || (x1 == x2 && y1 == y2))
        return;
    if (distanceToSegment(p, {x1, y1}, {x2, y2}) <= std::max(width / 2 + 1.75, kReach))
        ids.push_back(id);
}

void cShapeLine::UpdateView()
{
    if (!visible || (std::fabs(x1 - x2) <= kEps6 && std::fabs(y1 - y2) <= kEps6))
        return;
    mapRounded({x1, y1}, view);
    mapRounded({x2, y2}, view + 2);
}

void cShapeLine::Draw(FastViewport& viewport, const RectSet&)
{
    if (!visible || (x1 == x2 && y1 == y2))
        return;
    drawLinesInMode(viewport, *this, view, 2, true, float(width));
}

cShapeArea::cShapeArea(Decoration* o, int i, bool v, int k, double l, double t, double r, double b) : cDecoShape(o, i, v)
{
    Set(k, l, t, r, b);
}

void cShapeArea::Set(int k, double l, double t, double r, double b)
{
    kind = k;
    rect = {l, t, r + 1, b + 1};
}

DRect cShapeArea::Bounds() const
{
    return visible ? rect : DRect();
}

void cShapeArea::HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const
{
    if (!IsHandle() || IsEmpty(rect))
        return;
    bool hit;
    if (mode == 0) {
        hit = p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
    } else {
        const DPoint c[4] = {{rect.left, rect.top}, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom - 1},
                             {rect.left, rect.bottom - 1}};
        hit = false;
        for (int i = 0; i < 4 && !hit; ++i)
            hit = distanceToSegment(p, c[i], c[(i + 1) & 3]) <= kReach;
    }
    if (hit)
        ids.push_back(id);
}

void cShapeArea::UpdateView()
{
    if (!visible || IsEmpty(rect))
        return;
    const DPoint c[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    for (int i = 0; i < 4; ++i)
        mapRounded(c[i], view + 2 * i);
    if (kind == 0) {
        // The one-pixel frame lies on the area's own pixels: the far edges
        // come in by a pixel, whichever way the transform turns them.
        float* p[4] = {view, view + 2, view + 4, view + 6};
        // Angles run counter-clockwise on screen, as the pie's do.
        const double dx = p[1][0] - p[0][0], dy = p[0][1] - p[1][1];
        const double a = (dx == 0 && dy == 0) ? 0.0 : RoundHalfAway(std::atan2(dy, dx) * 57.295780181884766);
        int xOnly, both, yOnly;
        if (a >= 0 && a < 90)
            xOnly = 1, both = 2, yOnly = 3;
        else if (a >= 90 && a < 180)
            xOnly = 2, both = 3, yOnly = 0;
        else if (a >= -90 && a < 0)
            xOnly = 0, both = 1, yOnly = 2;
        else
            xOnly = 3, both = 0, yOnly = 1;
        p[xOnly][0] -= 1;
        p[both][0] -= 1;
        p[both][1] -= 1;
        p[yOnly][1] -= 1;
    }
    view[8] = view[0];
    view[9] = view[1];
}

void cShapeArea::Draw(FastViewport& viewport, const RectSet&)
{
    if (!visible || IsEmpty(rect) || !viewport.Host())
        return;
    if (kind == 0 || drawMode == 8 || drawMode == 9)
        drawLinesInMode(viewport, *this, view, 5, true, 1.0f);
    else if (drawMode == 2 || drawMode == 7)
        viewport.Host()->FillQuad(view, DrawColour());
}

cShapePie::cShapePie(Decoration* o, int i, bool v, const DPoint& c, int k, double r, double asp, double s, double e)
    : cDecoShape(o, i, v), kind(k), centre(c), radius(r), aspect(asp), startAngle(s), endAngle(e)
{
}

DRect cShapePie::Bounds() const
{
    if (!visible || radius <= 0)
        return DRect();
    DRect b{centre.x - radius, centre.y - radius * aspect, centre.x + radius, centre.y + radius * aspect};
    if (b.right == b.left)
        b.right += double(1e-5f);
    if (b.bottom == b.top)
        b.bottom += double(1e-5f);
    return b;
}

void cShapePie::HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const
{
    if (!IsHandle() || radius <= 0 || startAngle >= endAngle)
        return;
    const double d = std::hypot(p.x - centre.x, (p.y - centre.y) / aspect);
    bool hit;
    if (mode != 0) {
        hit = radius - kReach <= d && d <= radius + kReach;
    } else {
        hit = d <= radius;
        if (hit && endAngle - startAngle < 6.233185307179586) {
            // Between the chord and the arc: the side of the arc's middle.
            auto at = [&](double a) { return DPoint{centre.x + radius * std::cos(a), centre.y - radius * aspect * std::sin(a)}; };
            const DPoint A = at(startAngle), B = at(endAngle), M = at((startAngle + endAngle) / 2);
            auto side = [&](const DPoint& X) { return A.x * (B.y - X.y) + B.x * (X.y - A.y) + X.x * (A.y - B.y); };
            const double cp = side(p), cm = side(M);
            hit = (cp >= 0 && cm >= 0) || (cp < 0 && cm < 0);
        }
    }
    if (hit)
        ids.push_back(id);
}

void cShapePie::UpdateView()
{
    if (!visible || (radius <= 0 && startAngle >= endAngle)) {
        viewCount = 0;
        return;
    }
    const double s = AffineTransform::UnitScale(owner->Transform());
    int n = int(std::trunc(std::sqrt(std::fabs(radius * s) / 600) * 250 + 0.5));
    n = std::min(n, 250);
    if (n < 7)
        n = 6;
    const double step = (endAngle - startAngle) / n;
    double a = startAngle;
    viewCount = 0;
    for (int i = 0; i <= n; ++i, a += step) {
        const DPoint v = AffineTransform::Map(owner->Transform(),
                                              {centre.x + radius * std::cos(a), centre.y - radius * aspect * std::sin(a)});
        view[2 * viewCount] = float(v.x);
        view[2 * viewCount + 1] = float(v.y);
        ++viewCount;
    }
    const size_t last = 2 * (viewCount - 1);
    if (RoundHalfAway(view[last]) != RoundHalfAway(view[0]) || RoundHalfAway(view[last + 1]) != RoundHalfAway(view[1])) {
        view[2 * viewCount] = view[0];
        view[2 * viewCount + 1] = view[1];
        ++viewCount;
    }
    mapRounded(centre, viewCentre);
}

void cShapePie::Draw(FastViewport& viewport, const RectSet&)
{
    if (!visible || radius <= 0 || startAngle >= endAngle || viewCount == 0 || !viewport.Host())
        return;
    if (kind == 0 || drawMode == 8 || drawMode == 9)
        drawLinesInMode(viewport, *this, view, int(viewCount), true, 1.0f);
    else if (drawMode == 2 || drawMode == 7)
        viewport.Host()->FillFan(viewCentre, view, int(viewCount), DrawColour());
}

// --- Image shape ------------------------------------------------------------------------

namespace {

// The default profile of the colour model a channel set suggests.
ProfileRef profileForChannels(uint32_t mask)
{
    int model = 0;
    if (mask == (1u << 1))
        model = 1;
    else if ((mask & 0x1Cu) == 0x1Cu)
        model = 2;
    else if ((mask & 0x1E0u) == 0x1E0u)
        model = 3;
    else if ((mask & 0xE00u) == 0xE00u)
        model = 4;
    else if (mask & (1u << 12))
        model = 5;
    return model ? defaultProfileOfModel(model) : ProfileRef();
}

IRect clipTo(const IRect& r, int w, int h)
{
    return IRect(std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, w), std::min(r.bottom, h));
}

uint32_t sharedStamp()
{
    static uint32_t counter = 0;
    if (++counter == 0)
        counter = 1;
    return counter;
}

}  // namespace

cShapeImage::cShapeImage(Decoration* o, int i, bool v, const PixelPlane& plane, const IRect& rect, const DPoint& offset)
    : cDecoShape(o, i, v)
{
    setImage(&plane, nullptr, rect, offset, true);
}

cShapeImage::cShapeImage(Decoration* o, int i, bool v, DataPyramid& source, const IRect& rect, const DPoint& offset)
    : cDecoShape(o, i, v)
{
    setImage(nullptr, &source, rect, offset, true);
}

void cShapeImage::SetImage(const PixelPlane& plane, const IRect& rect, const DPoint& offset)
{
    setImage(&plane, nullptr, rect, offset, false);
}

void cShapeImage::SetImage(DataPyramid& source, const IRect& rect, const DPoint& offset)
{
    setImage(nullptr, &source, rect, offset, false);
}

void cShapeImage::newStamp()
{
    m_grid.Invalidate(sharedStamp());
}

void cShapeImage::setImage(const PixelPlane* plane, DataPyramid* source, const IRect& rect, const DPoint& offset,
                           bool fresh)
{
    const QSize size = plane ? plane->size() : (source->levelCount() ? source->level(0).size() : QSize(0, 0));
    m_size = {double(size.width()), double(size.height())};
    m_offset = offset;
    const int w = size.width(), h = size.height();
    if (w < 1 || h < 1) {
        if (plane)
            m_display.assignPlane(*plane);
        else
            m_display.assign(*source);
        if (!fresh) {
            newStamp();
            m_outline.Invalidate();
        }
        return;
    }
    const bool whole = rect == IRect(0, 0, w, h);
    IRect r = rect;
    if (!r.isEmpty())
        r = clipTo(r, w, h);
    if (drawMode == 8) {
        m_display.assign(DataPyramid());
        if (!fresh)
            m_outline.Invalidate();
        if (whole) {
            if (plane)
                m_outline.BuildFromPlane(*plane);
            else
                m_outline.BuildFromPyramid(*source);
            return;
        }
        if (r.isEmpty())
            return;
        const ProfileRef profile = plane ? plane->profile() : source->profile();
        const PixelFormat format = plane ? plane->pixelFormat(0x1FFFEu) : source->level(0).pixelFormat(0x1FFFEu);
        DataPyramid copy(format, QSize(r.width(), r.height()), profile);
        if (plane)
            copy.copyChannelsFromPlane(*plane, 0x1FFFEu, r, QPoint(0, 0));
        else
            copy.copyChannelsFrom(*source, 0x1FFFEu, r, QPoint(0, 0));
        m_outline.BuildFromPyramid(copy);
        m_size = {double(r.width()), double(r.height())};
        return;
    }
    const uint32_t have = plane ? plane->channelMask(0x1FFEu) : source->level(0).channelMask(0x1FFEu);
    ProfileRef profile = plane ? plane->profile() : source->profile();
    if (!profile)
        profile = profileForChannels(have);
    const DataPalette::ptr_t& palette = plane ? plane->palette() : source->palette();
    if (whole) {
        if (plane)
            m_display.assignPlane(*plane);
        else
            m_display.assign(*source);
        if (!m_display.profile())
            m_display.setProfile(profile);
    } else if (!r.isEmpty()) {
        const QSize rs(r.width(), r.height());
        std::unique_ptr<DataPyramid> next;
        if (palette)
            next.reset(new DataPyramid(palette, rs, profile));
        else
            next.reset(new DataPyramid(plane ? plane->pixelFormat(0x1FFFEu) : source->level(0).pixelFormat(0x1FFFEu), rs,
                                       profile));
        m_display.recreate(*next);
        const uint32_t mask = m_display.levelCount() ? m_display.level(0).channelMask(0x1FFFEu) : 0;
        if (plane)
            m_display.copyChannelsFromPlane(*plane, mask, r, QPoint(0, 0));
        else
            m_display.copyChannelsFrom(*source, mask, r, QPoint(0, 0));
        m_size = {double(r.width()), double(r.height())};
    }
    newStamp();
}

bool cShapeImage::IsEmptyContent() const
{
    if (drawMode == 8)
        return IsEmpty(m_outline.Bounds());
    return m_display.levelCount() == 0;
}

DRect cShapeImage::Bounds() const
{
    if (!visible || IsEmptyContent())
        return DRect();
    return {-m_offset.x, -m_offset.y, m_size.x - m_offset.x, m_size.y - m_offset.y};
}

void cShapeImage::HitTest(const DPoint& p, unsigned, std::vector<int>& ids) const
{
    if (!IsHandle() || IsEmptyContent())
        return;
    if (p.x >= -m_offset.x && p.x < m_size.x - m_offset.x && p.y >= -m_offset.y && p.y < m_size.y - m_offset.y)
        ids.push_back(id);
}

bool cShapeImage::PrepareDraw(FastViewport& viewport, RectSet& dirty, const IRect& clip)
{
    if (!visible || IsEmptyContent())
        return false;
    m_preparing = true;
    DAffineTransform shift;
    shift.m[6] = -m_offset.x;
    shift.m[7] = -m_offset.y;
    DAffineTransform T = shift * owner->Transform();
    DAffineTransform inverse;
    if (!AffineTransform::Invert(T, inverse))
        return false;
    DRect visibleRect;
    AffineTransform::MapIntRectBounds(inverse, clip, visibleRect);
    visibleRect = {std::max(visibleRect.left, 0.0), std::max(visibleRect.top, 0.0), std::min(visibleRect.right, m_size.x),
                   std::min(visibleRect.bottom, m_size.y)};
    if (IsEmpty(visibleRect))
        return false;
    if (drawMode == 8) {
        const IRect R(int(std::floor(visibleRect.left)), int(std::floor(visibleRect.top)), int(std::ceil(visibleRect.right)),
                      int(std::ceil(visibleRect.bottom)));
        m_outline.Layout(R, clip, T);
        m_outline.CollectDirty(dirty, clip, false);
        m_preparing = false;
        return false;
    }
    if (!m_grid.Prepare(&m_display, m_display.level(0).channelMask(0x1FFFEu), viewport.MonitorProfile()))
        return false;
    const DPoint o = AffineTransform::Map(T, {0, 0}), ux = AffineTransform::Map(T, {1, 0}),
                 uy = AffineTransform::Map(T, {0, 1});
    double sx = std::hypot(ux.x - o.x, ux.y - o.y), sy = std::hypot(uy.x - o.x, uy.y - o.y);
    double residual = std::max(sx, sy);
    const int L = levelForScale(m_display, residual);
    const double f = double(1 << L);
    IRect lr(int(std::floor(visibleRect.left / f)), int(std::floor(visibleRect.top / f)),
             int(std::ceil(visibleRect.right / f)), int(std::ceil(visibleRect.bottom / f)));
    if (!lr.isEmpty())
        lr = lr.intersected(m_display.level(L).rect());
    if (lr.isEmpty())
        return false;
    if (L >= 1) {
        for (int k = 0; k < 6; ++k)
            T.m[size_t(k)] *= f;
        sx *= f, sy *= f;
    }
    IRect window(lr.left >> 7, lr.top >> 7, (lr.right + 127) >> 7, (lr.bottom + 127) >> 7);
    window.right = std::max(window.right, window.left + 1);
    window.bottom = std::max(window.bottom, window.top + 1);
    const bool rotates = std::fabs(T.m[1]) > kEps6 || std::fabs(T.m[3]) > kEps6;
    const int minMode = ((residual < 1 || rotates) && m_display.averaging() != 0 && !m_display.palette()) ? 1 : 0;
    const int magMode = (m_display.averaging() & 2) ? 1 : 0;
    const int left = m_grid.Update(window, L, sx, sy, T, minMode, magMode, false);
    m_preparing = false;
    return left > 0;
}

void cShapeImage::Draw(FastViewport& viewport, const RectSet& dirty)
{
    if (!visible || IsEmptyContent() || m_preparing || !viewport.Host())
        return;
    if (drawMode == 8) {
        m_outline.Draw(*viewport.Host(), viewport.SchemeTexture(FastViewport::SchemeA), dirty);
        return;
    }
    if (drawMode < 1 || drawMode > 9 || !m_grid.IsReady() || m_grid.Window().isEmpty())
        return;
    DrawGridWithProgram(viewport, m_grid, drawMode, opacity, dirty);
}

bool cShapeImage::MonitorProfileChanged()
{
    if (drawMode == 8 || m_grid.IsProfileIndependent())
        return false;
    newStamp();
    return true;
}

// --- Decoration ----------------------------------------------------------------------------

Decoration::Decoration() = default;

Decoration::~Decoration()
{
    m_shapes.clear();
}

void Decoration::Reset(int drawMode, bool visible, int zOrder, float opacity)
{
    // The connection stays: the viewport's list decides, and a reset
    // decoration it holds keeps asking it for repaints.
    m_state = (m_state & Connected) | BoundsUnsettled | BoundsStale | GeometryStale | (visible ? Visible : 0);
    m_z = zOrder;
    m_imageBounds = DRect();
    m_drawMode = drawMode;
    m_opacity = opacity;
    m_colour = Qt::black;
    m_stipple = 0x1FFFF;
    m_width = 1.0;
    m_shapes.clear();
    m_transform = DAffineTransform();
}

void Decoration::AddDots(const DPoint* points, size_t count, bool visible, int id)
{
    m_shapes.emplace_back(new cShapeDots(this, id, visible, points, count));
}

void Decoration::AddLine(bool visible, int id, double x1, double y1, double x2, double y2)
{
    m_shapes.emplace_back(new cShapeLine(this, id, visible, x1, y1, x2, y2));
}

void Decoration::AddLines(const DPoint* points, size_t count, bool visible, int id)
{
    m_shapes.emplace_back(new cShapeLines(this, id, visible, points, count));
}

void Decoration::AddArea(int kind, bool visible, int id, double left, double top, double right, double bottom)
{
    m_shapes.emplace_back(new cShapeArea(this, id, visible, kind, left, top, right, bottom));
}

void Decoration::AddPie(const DPoint& centre, int kind, bool visible, int id, double radius, double aspect,
                        double startAngle, double endAngle)
{
    m_shapes.emplace_back(new cShapePie(this, id, visible, centre, kind, radius, aspect, startAngle, endAngle));
}

void Decoration::AddImage(const PixelPlane& plane, const IRect& rect, const DPoint& offset, bool visible, int id)
{
    m_shapes.emplace_back(new cShapeImage(this, id, visible, plane, rect, offset));
}

void Decoration::AddImage(DataPyramid& pyramid, const IRect& rect, const DPoint& offset, bool visible, int id)
{
    m_shapes.emplace_back(new cShapeImage(this, id, visible, pyramid, rect, offset));
}

cDecoShape* Decoration::findAny(int id)
{
    if (id == 0)
        return nullptr;
    for (auto& s : m_shapes)
        if (s->id == id)
            return s.get();
    return nullptr;
}

template <class S>
S* Decoration::findShape(int id)
{
    if (id == 0)
        return nullptr;
    for (auto& s : m_shapes)
        if (s->id == id)
            if (auto* typed = dynamic_cast<S*>(s.get()))
                if (!std::is_same<S, cShapeDots>::value || s->Type() == 1)
                    return typed;
    return nullptr;
}

void Decoration::SetShapeVisible(int id, bool visible)
{
    if (cDecoShape* s = findAny(id))
        if (s->visible != visible) {
            s->visible = visible;
            geometryChanged();
        }
}

void Decoration::SetShapeDrawMode(int id, int mode)
{
    if (cDecoShape* s = findAny(id))
        s->drawMode = mode;
}

void Decoration::SetShapeOpacity(int id, float opacity)
{
    if (cDecoShape* s = findAny(id))
        s->opacity = opacity;
}

void Decoration::SetShapeColor(int id, const QColor& colour)
{
    if (cDecoShape* s = findAny(id))
        s->colour = colour;
}

void Decoration::SetShapeStipple(int id, unsigned stipple)
{
    if (cDecoShape* s = findAny(id))
        s->stipple = stipple;
}

void Decoration::SetLine(int id, double x1, double y1, double x2, double y2)
{
    if (auto* s = findShape<cShapeLine>(id)) {
        s->x1 = x1, s->y1 = y1, s->x2 = x2, s->y2 = y2;
        geometryChanged();
    }
}

void Decoration::SetLines(int id, const DPoint* points, size_t count)
{
    if (auto* s = findShape<cShapeLines>(id)) {
        if (points && count)
            s->points.assign(points, points + count);
        else
            s->points.clear();
        s->view.assign(s->points.size() * 2, 0.0f);
        geometryChanged();
    }
}

void Decoration::SetArea(int id, int kind, double left, double top, double right, double bottom)
{
    if (auto* s = findShape<cShapeArea>(id)) {
        s->Set(kind, left, top, right, bottom);
        geometryChanged();
    }
}

void Decoration::SetPie(int id, const DPoint& centre, int kind, double radius, double aspect, double startAngle,
                        double endAngle)
{
    if (auto* s = findShape<cShapePie>(id)) {
        s->centre = centre, s->kind = kind, s->radius = radius, s->aspect = aspect;
        s->startAngle = startAngle, s->endAngle = endAngle;
        s->viewCount = 0;
        geometryChanged();
    }
}

void Decoration::SetImage(int id, const PixelPlane& plane, const IRect& rect, const DPoint& offset)
{
    if (auto* s = findShape<cShapeImage>(id)) {
        s->SetImage(plane, rect, offset);
        geometryChanged();
    }
}

void Decoration::SetImage(int id, DataPyramid& pyramid, const IRect& rect, const DPoint& offset)
{
    if (auto* s = findShape<cShapeImage>(id)) {
        s->SetImage(pyramid, rect, offset);
        geometryChanged();
    }
}

void Decoration::recomputeShowing()
{
    m_state &= ~Showing;
    if (m_state & Visible)
        for (auto& s : m_shapes)
            if (s->visible) {
                m_state |= Showing;
                break;
            }
}

void Decoration::recomputeImageBounds()
{
    bool any = false;
    m_imageBounds = DRect();
    for (auto& s : m_shapes) {
        const DRect b = s->Bounds();
        if (IsEmpty(b))
            continue;
        m_imageBounds = any ? unite(m_imageBounds, b) : b;
        any = true;
    }
}

void Decoration::BeginUpdate()
{
    m_state |= Batching;
}

void Decoration::EndUpdate()
{
    m_state &= ~Batching;
    recomputeShowing();
    if (m_state & BoundsStale)
        recomputeImageBounds();
    if (m_state & Connected)
        emit Repaint(m_drawn.isEmpty());
}

void Decoration::UpdateBounds()
{
    recomputeShowing();
    recomputeImageBounds();
    m_state |= BoundsStale;
    m_state &= ~BoundsUnsettled;
}

void Decoration::SetVisible(bool visible)
{
    if (bool(m_state & Visible) == visible)
        return;
    if (visible)
        m_state |= Visible;
    else
        m_state &= ~Visible;
    recomputeShowing();
    m_state |= BoundsStale;
    if ((m_state & Connected) && !(m_state & Batching))
        emit Repaint(true);
}

DRect Decoration::GetViewBounds()
{
    if (m_state & BoundsStale) {
        if (IsEmpty(m_imageBounds))
            m_viewBounds = DRect();
        else
            AffineTransform::MapRectBounds(m_transform, m_imageBounds, m_viewBounds);
        m_state &= ~BoundsStale;
    }
    return m_viewBounds;
}

void Decoration::SetTransform(const DAffineTransform& transform)
{
    m_transform = transform;
    geometryChanged();
    if ((m_state & Connected) && !(m_state & Batching) && (m_state & Showing))
        emit Repaint(false);
}

std::vector<int> Decoration::HitTest(const DPoint& viewPoint, unsigned mode)
{
    std::vector<int> ids;
    if (!(m_state & Showing))
        return ids;
    const DRect b = GetViewBounds();
    if (IsEmpty(b) || viewPoint.x < b.left || viewPoint.x >= b.right || viewPoint.y < b.top || viewPoint.y >= b.bottom)
        return ids;
    DAffineTransform inverse;
    if (!AffineTransform::Invert(m_transform, inverse))
        return ids;
    const DPoint p = AffineTransform::Map(inverse, viewPoint);
    for (auto& s : m_shapes)
        s->HitTest(p, mode, ids);
    return ids;
}

void Decoration::SetConnected(bool connected)
{
    if (connected)
        m_state |= Connected;
    else
        m_state &= ~Connected;
}

bool Decoration::OnMonitorProfileChanged()
{
    bool any = false;
    for (auto& s : m_shapes)
        any = s->MonitorProfileChanged() || any;
    if (any)
        geometryChanged();
    return any;
}

bool Decoration::PrepareDraw(FastViewport& viewport, RectSet& dirty, const IRect& clip, bool, int* repaintRequests)
{
    if (!(m_state & Showing) || IsEmpty(GetViewBounds())) {
        // Hidden: the area drawn last is repainted once.
        const IRect was = m_drawn.isEmpty() ? IRect() : m_drawn.intersected(clip);
        m_drawn = IRect();
        if (!was.isEmpty()) {
            rectsAdd(dirty, was);
            return true;
        }
        return false;
    }
    if (m_state & GeometryStale) {
        bool pending = false;
        for (auto& s : m_shapes) {
            if (auto* image = dynamic_cast<cShapeImage*>(s.get())) {
                RectSet scratch;
                pending = image->PrepareDraw(viewport, scratch, clip) || pending;
            } else {
                s->UpdateView();
            }
        }
        if (pending)
            viewport.Repaint(1);
        else
            m_state &= ~GeometryStale;
    }
    const DRect vb = GetViewBounds();
    const int l = int(std::floor(vb.left)) - 1, t = int(std::floor(vb.top)) - 1, r = int(std::ceil(vb.right)),
              b = int(std::ceil(vb.bottom));
    IRect N;
    if (l < clip.right && t < clip.bottom && r >= clip.left && b >= clip.top) {
        // 8-pixel cells, rounding towards minus infinity.
        N = IRect(l & ~7, t & ~7, (r & ~7) + 8, (b & ~7) + 8);
        m_drawn = m_drawn.isEmpty() ? N : m_drawn.united(N);
        if (repaintRequests)
            for (auto& s : m_shapes)
                *repaintRequests += s->drawMode == 8;
    }
    IRect clipped;
    if (!m_drawn.isEmpty()) {
        clipped = m_drawn.intersected(clip);
        if (!clipped.isEmpty())
            rectsAdd(dirty, clipped);
    }
    const bool result = !clipped.isEmpty() || !N.isEmpty();
    m_drawn = N;
    return result;
}

bool Decoration::NeedsPaint(const RectSet& dirty)
{
    if (!(m_state & Showing))
        return false;
    const DRect vb = GetViewBounds();
    if (IsEmpty(vb))
        return false;
    return RectsIntersect(dirty, IRect(int(std::floor(vb.left)) - 1, int(std::floor(vb.top)) - 1,
                                       int(std::ceil(vb.right)) + 1, int(std::ceil(vb.bottom)) + 1));
}

void Decoration::Paint(FastViewport& viewport, const RectSet& dirty)
{
    for (auto& s : m_shapes)
        s->Draw(viewport, dirty);
}

bool Decoration::HasGPUResources()
{
    for (auto& s : m_shapes)
        if (s->HasGPUResources())
            return true;
    return false;
}

void Decoration::CleanupGPU(FastViewport& viewport)
{
    for (auto& s : m_shapes)
        s->CleanupGPU(viewport);
    geometryChanged();
    m_drawn = IRect();
}

void Decoration::ClipperDestroyed(QObject* object)
{
    if (m_clipper && static_cast<QObject*>(m_clipper) == object) {
        qCCritical(lcGpu, "Clipper Item destroyed before disconnect from decoration\n");
        m_clipper = nullptr;
    }
}

void Decoration::ClipperItemUpdated()
{
    if ((m_state & Connected) && !(m_state & Batching) && !(m_state & BoundsUnsettled))
        emit Repaint(true);
}

}  // namespace GPU
}  // namespace Zelto
