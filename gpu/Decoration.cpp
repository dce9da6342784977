#include "gpu/Decoration.h"

#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace GPU {

namespace {
void mapPoint(const DAffineTransform& t, double x, double y, float* out)
{
    const auto& m = t.m;
    double ox = x * m[0] + y * m[3] + m[6], oy = x * m[1] + y * m[4] + m[7];
    const double w = x * m[2] + y * m[5] + m[8];
    if (std::fabs(w - 1) > double(1e-6f) && w != 0)
        ox /= w, oy /= w;
    out[0] = float(ox);
    out[1] = float(oy);
}

DAffineTransform compose(const DAffineTransform& first, const DAffineTransform& then)
{
    DAffineTransform r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k)
                s += first.m[size_t(i * 3 + k)] * then.m[size_t(k * 3 + j)];
            r.m[size_t(i * 3 + j)] = s;
        }
    return r;
}
}  // namespace

Decoration::Decoration() = default;

Decoration::~Decoration()
{
    // Leave every viewport first: none may keep a pointer to us.
    const auto viewports = m_viewports;
    for (FastViewport* v : viewports)
        v->DisconnectDecoration(this);
}

void Decoration::Reset(int drawMode, bool visible, int zOrder, float opacity)
{
    m_shapes.clear();
    m_visible = visible;
    m_style = DrawStyle();
    m_style.drawMode = drawMode;
    m_style.opacity = opacity;
    const bool moved = zOrder != m_z;
    m_z = zOrder;
    // The viewports keep holding the decoration; a new z-order re-sorts them.
    const auto viewports = m_viewports;
    if (moved)
        for (FastViewport* v : viewports) {
            v->DisconnectDecoration(this);
            v->ConnectDecoration(this);
        }
    changed();
}

void Decoration::SetVisible(bool v)
{
    if (v != m_visible) {
        m_visible = v;
        changed();
    }
}

void Decoration::changed()
{
    if (IsConnected())
        emit Repaint();
}

Decoration::Shape& Decoration::add(ShapeKind kind, bool visible, int id)
{
    auto s = std::make_unique<Shape>();
    s->kind = kind;
    s->id = id;
    s->visible = visible;
    s->style = m_style;
    m_shapes.push_back(std::move(s));
    changed();
    return *m_shapes.back();
}

void Decoration::AddDots(const DPoint* points, size_t count, bool visible, int id)
{
    Shape& s = add(Dots, visible, id);
    if (points)
        s.points.assign(points, points + count);
}

void Decoration::AddLine(bool visible, int id, double x1, double y1, double x2, double y2)
{
    add(Line, visible, id).points = {{x1, y1}, {x2, y2}};
}

void Decoration::AddLines(const DPoint* points, size_t count, bool visible, int id)
{
    Shape& s = add(Lines, visible, id);
    if (points)
        s.points.assign(points, points + count);
}

void Decoration::AddArea(int kind, bool visible, int id, double left, double top, double right, double bottom)
{
    Shape& s = add(Area, visible, id);
    s.fill = kind;
    s.points = {{left, top}, {right + 1, bottom + 1}};
}

void Decoration::AddPie(const DPoint& centre, int kind, bool visible, int id, double radius, double aspect,
                        double startAngle, double endAngle)
{
    Shape& s = add(Pie, visible, id);
    s.fill = kind;
    s.points = {centre};
    s.radius = radius, s.aspect = aspect, s.startAngle = startAngle, s.endAngle = endAngle;
}

void Decoration::AddImage(DataStorage::DataPyramid& pyramid, const DPoint& offset, bool visible, int id)
{
    Shape& s = add(Image, visible, id);
    s.pyramid = &pyramid;
    s.offset = offset;
    s.grid = std::make_unique<cTextureGrid>();
}

void Decoration::SetShapeVisible(int id, bool visible)
{
    if (id == 0)
        return;
    for (auto& s : m_shapes)
        if (s->id == id) {
            if (s->visible != visible) {
                s->visible = visible;
                changed();
            }
            return;
        }
}

void Decoration::CleanupGPU()
{
    for (auto& s : m_shapes)
        if (s->grid)
            s->grid->ReleaseTextures();
}

void Decoration::Paint(GPUWidget& w, const DAffineTransform& viewTransform)
{
    if (!m_visible)
        return;
    const DAffineTransform t = compose(m_transform, viewTransform);
    std::vector<float> v;
    for (auto& sp : m_shapes) {
        Shape& s = *sp;
        if (!s.visible)
            continue;
        QColor c = s.style.colour;
        c.setAlphaF(std::min(1.0, std::max(0.0, c.alphaF() * double(s.style.opacity))));
        auto mapAll = [&](const std::vector<DPoint>& pts) {
            v.resize(pts.size() * 2);
            for (size_t i = 0; i < pts.size(); ++i)
                mapPoint(t, pts[i].x, pts[i].y, &v[2 * i]);
        };
        switch (s.kind) {
        case Dots: mapAll(s.points); w.DrawPoints(v.data(), int(s.points.size()), c); break;
        case Line:
        case Lines:
            mapAll(s.points);
            w.DrawLines(v.data(), int(s.points.size()), false, c, s.style.stipple, float(s.style.width));
            break;
        case Area: {
            const DPoint a = s.points[0], b = s.points[1];
            if (s.fill) {
                mapAll({{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}});
                w.FillQuad(v.data(), c);
            } else {
                // The frame runs through the outermost pixels.
                mapAll({{a.x, a.y}, {b.x - 1, a.y}, {b.x - 1, b.y - 1}, {a.x, b.y - 1}, {a.x, a.y}});
                w.DrawLines(v.data(), 5, true, c, s.style.stipple, float(s.style.width));
            }
            break;
        }
        case Pie: {
            const int n = 64;
            std::vector<DPoint> rim;
            for (int i = 0; i <= n; ++i) {
                const double a = s.startAngle + (s.endAngle - s.startAngle) * i / n;
                rim.push_back({s.points[0].x + s.radius * std::cos(a), s.points[0].y + s.aspect * s.radius * std::sin(a)});
            }
            mapAll(rim);
            if (s.fill) {
                float centre[2];
                mapPoint(t, s.points[0].x, s.points[0].y, centre);
                w.FillFan(centre, v.data(), int(rim.size()), c);
            } else {
                w.DrawLines(v.data(), int(rim.size()), true, c, s.style.stipple, float(s.style.width));
            }
            break;
        }
        case Image: {
            if (!s.grid->Prepare(s.pyramid, DataStorage::kColorChannelsMask, {}))
                break;
            DAffineTransform shift;
            shift.m[6] = s.offset.x;
            shift.m[7] = s.offset.y;
            const DAffineTransform it = compose(shift, t);
            const auto& lv = s.pyramid->level(0);
            const Zelto::Detail::RectT<int> window(0, 0, (lv.width() + 127) / 128, (lv.height() + 127) / 128);
            while (s.grid->Update(window, 0, it.m[0], it.m[4], it, 0, 0, false) > 0) {
            }
            DrawGridTiles(w, *s.grid, s.style.opacity);
            break;
        }
        }
    }
}

}  // namespace GPU
}  // namespace Zelto
