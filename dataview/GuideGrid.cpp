// The grid (main lines at a spacing in the user's unit from the ruler
// origin, thinner subdivisions between) and the pixel grid (every pixel
// edge, at high zoom only), rebuilt for one viewport from its zoom and
// scroll position.

#include "dataview/GuideSet.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;
using IRect = Zelto::Detail::RectT<int>;

namespace {
constexpr double kMinLineGap = 5.0;
constexpr int kBlock = 128;

// A quotient truncated toward zero, when it fits an int.
bool truncToInt(double v, int& out)
{
    if (!std::isfinite(v) || std::fabs(v) >= double(std::numeric_limits<int>::max()))
        return false;
    out = int(v);
    return true;
}

// Number of parts between main lines S view pixels apart.
int subdivisionsFor(double s, int wanted)
{
    if (s / wanted > kMinLineGap)
        return wanted;
    if (wanted > 3)
        for (int d = wanted / 2; d >= 2; --d)
            if (wanted % d == 0 && s / d > kMinLineGap)
                return d;
    return 1;
}

// One axis of the grid in view pixels: the unit size U, the spacing in
// units, the image's edges lo and hi along the axis, the origin's view
// offset, the far end of the visible part, and the extent of the lines
// across (from, to).
struct GridAxis
{
    bool vertical;  // lines at x positions
    double U, spacing, lo, hi, origin, visibleEnd, from, to;
    int subdivisions;
};

void addLine(std::vector<DPoint>& list, const GridAxis& a, double pos)
{
    if (a.vertical) {
        list.push_back({pos, a.from});
        list.push_back({pos, a.to});
    } else {
        list.push_back({a.from, pos});
        list.push_back({a.to, pos});
    }
}

// The main and subdivision lines of one axis; false when the step has no
// positive finite length (a zero resolution or spacing): such a grid could
// never be thinned out to visible lines, so none is drawn.
bool gridAxisLines(const GridAxis& a, std::vector<DPoint>& main, std::vector<DPoint>& minor)
{
    double S = a.U * a.spacing;
    if (!(S > 0) || !std::isfinite(S))
        return false;
    const double base = a.origin + a.lo;
    int k1, k2;
    if (!truncToInt((a.origin / a.U) / a.spacing, k1) || !truncToInt((base / a.U) / a.spacing, k2))
        return false;
    // One step before the first multiple at or above the image's edge.
    double pos = (-double(std::min(k1, k2)) - 1) * a.spacing * a.U + base - 1.0;
    int n = 1;
    if (S >= kMinLineGap)
        n = subdivisionsFor(S, a.subdivisions);
    else
        while (S < kMinLineGap)
            S *= 2;
    const double m = S / n;
    const double limit = std::min(a.visibleEnd, a.hi);
    for (; pos < limit; pos += S) {
        if (pos > a.lo)
            addLine(main, a, pos);
        for (int j = 1; j < n; ++j) {
            const double w = pos + j * m;
            if (a.lo < w && w < a.hi)
                addLine(minor, a, w);
        }
    }
    return true;
}

}  // namespace

void GuideSet::BuildGrid(int index)
{
    FastViewport* v = visibleViewport(index);
    if (!v)
        return;
    lineList.clear();
    minorLineList.clear();
    const QSize size = v->GetBaseImageSize();
    const IRect R = v->ImageRectToViewportRect(IRect(0, 0, size.width(), size.height()));
    const DRect G = v->ImageRectToViewport(v->ViewportRectToImageRect(nullptr, true));
    const double zoom = v->GetImageZoom();
    bool show = gridVisible && R.top < R.bottom && R.left < R.right;

    auto unitSize = [&](int axis) {
        if (gridUnits == 6) {
            const double extent = axis == 0 ? R.right - R.left : R.bottom - R.top;
            return std::fabs(extent) <= kViewEpsilon ? 1.0 : 0.01 * extent;
        }
        if (gridUnits < 0 || gridUnits > 5)
            return 1.0;
        return PixelsPerUnit(gridUnits, axis == 0 ? resolution.x : resolution.y) * zoom;
    };
    auto axis = [&](int i) {
        const bool x = i == 0;
        return GridAxis{x,
                        unitSize(i),
                        gridSpacing,
                        double(x ? R.left : R.top),
                        double(x ? R.right : R.bottom),
                        (x ? origin.x : origin.y) * zoom,
                        x ? G.right : G.bottom,
                        x ? G.top : G.left,
                        x ? G.bottom : G.right,
                        gridSubdivisions};
    };
    // Horizontal lines first, then vertical ones, into the same two lists.
    if (show && !(gridAxisLines(axis(1), lineList, minorLineList) && gridAxisLines(axis(0), lineList, minorLineList))) {
        show = false;
        lineList.clear();
        minorLineList.clear();
    }
    GPU::Decoration& d = gridDecoration[index];
    d.BeginUpdate();
    d.SetVisible(show);
    d.SetShapeColor(1, gridColour);
    d.SetShapeStipple(1, gridStipple);
    d.SetLines(1, lineList.data(), lineList.size());
    d.SetShapeColor(2, gridColour);
    d.SetShapeStipple(2, gridMinorStipple);
    d.SetLines(2, minorLineList.data(), minorLineList.size());
    d.EndUpdate();
}

void GuideSet::BuildPixelGrid(int index)
{
    FastViewport* v = visibleViewport(index);
    if (!v)
        return;
    lineList.clear();
    const double zoom = v->GetImageZoom();
    const QSize size = v->GetBaseImageSize();
    const IRect R = v->ImageRectToViewportRect(IRect(0, 0, size.width(), size.height()));
    const bool show = pixelGridVisible && zoom >= pixelGridMinZoom && R.left < R.right && R.top < R.bottom;
    if (show) {
        const DPoint scale = v->GetImageScale();
        const DPoint o = v->ImageToViewport({0, 0});
        const DRect V = v->ViewportRectToImageRect(nullptr, true);
        const int c1 = int(std::floor(V.left)), r1 = int(std::floor(V.top));
        const int c2 = int(std::ceil(V.right)), r2 = int(std::ceil(V.bottom));
        const DRect A = v->ImageRectToViewport(V);
        const int W = size.width(), H = size.height();
        const QSize view = v->GetViewportSizeI();

        // Edges of one axis, block by block as the texture grid rounds its
        // tile corners, so that the lines meet the drawn pixels.
        auto edges = [&](int first, int last, int crossFirst, int extent, int crossExtent, double z, double off,
                         int viewExtent, bool rows) {
            const int crossStart = std::max(0, kBlock * (crossFirst >> 7));
            if (!(crossStart < std::min(crossExtent, kBlock * (crossFirst >> 7) + kBlock)))
                return;
            const int b1 = first >> 7;
            const int b2 = std::max(b1 + 1, (last + 127) >> 7);
            for (int b = b1; b < b2; ++b) {
                const int e0 = kBlock * b, e1 = std::min(kBlock * b + kBlock, extent);
                const int n = e1 - e0;
                if (n <= 0)
                    continue;
                const int P0 = roundHalfAway(z * e0 + off);
                int P1 = roundHalfAway(z * e1 + off);
                if (P1 == P0)
                    P1 = P0 + 1;
                const double step = double(P1 - P0) / n;
                for (int i = 0; i < n; ++i) {
                    const int p = P0 + roundHalfAway(i * step);
                    if (p < 0 || p >= viewExtent)
                        continue;
                    if (rows) {
                        lineList.push_back({A.left, double(p)});
                        lineList.push_back({A.right, double(p)});
                    } else {
                        lineList.push_back({double(p), A.top});
                        lineList.push_back({double(p), A.bottom});
                    }
                }
            }
        };
        edges(r1, r2, c1, H, W, scale.y, o.y, view.height(), true);
        edges(c1, c2, r1, W, H, scale.x, o.x, view.width(), false);
    }
    const double f = std::min(1.0, std::max(0.5, zoom * 0.5 / pixelGridMinZoom));
    const double opacity = pixelGridOpacity * f;
    GPU::Decoration& d = pixelGridDecoration[index];
    d.BeginUpdate();
    d.SetVisible(show);
    d.SetShapeOpacity(1, float(opacity));
    d.SetShapeColor(1, pixelGridColour);
    d.SetShapeStipple(1, pixelGridStipple);
    d.SetLines(1, lineList.data(), lineList.size());
    d.EndUpdate();
}

}  // namespace DataView
}  // namespace Zelto
