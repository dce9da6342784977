// The snapping engine of the guide set: targets within 5 view pixels pull a
// dragged point onto them, axis by axis, and a magenta marker shows where.

#include "dataview/GuideSet.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;

namespace {
constexpr double kCapturePixels = 5.0;
constexpr double kShortMarkerPixels = 5.0;
constexpr double kMarkerLengthPixels = 100.0;
constexpr int kYRecord = 0, kXRecord = 1, kObliqueRecord = 2;

// One axis candidate c at distance |c - p| (x when axis is 0, else y).
struct AxisCandidate
{
    int axis;
    double c;
    double x1, y1, x2, y2;  // its marker segment
};
}  // namespace

GuideSet::SnapRecord::SnapRecord() : dx(DBL_MAX), dy(DBL_MAX) {}

bool GuideSet::SnapRecord::IsSet() const
{
    return !(dx == DBL_MAX && dy == DBL_MAX);
}

bool GuideSet::CanSnap(uint32_t kinds, FastViewport* v) const
{
    if (!snapping || !(kinds & snapKinds))
        return false;
    if ((kinds & SnapGrid) && gridVisible)
        return true;
    if (v && (kinds & SnapImage)) {
        const QSize s = v->GetBaseImageSize();
        if (s.width() > 0 && s.height() > 0)
            return true;
    }
    if ((kinds & SnapGuides) && guidesVisible && !guides.empty())
        return true;
    if ((kinds & SnapLayers) && !layerBounds.empty())
        return true;
    if ((kinds & SnapPoints) && !snapPoints.empty())
        return true;
    if (v && (kinds & SnapSources)) {
        const DRect r = v->GetSourcesBounds();
        if (r.left < r.right && r.top < r.bottom)
            return true;
    }
    return false;
}

// The state of one snap call: the point, the kinds asked for, the snapped
// point so far, the best distance per axis, the marker records and how many
// candidates each axis accepted.
struct GuideSet::SnapSearch
{
    DPoint p;
    uint32_t kinds;
    DPoint q;
    DPoint best;
    int* snapped;
    SnapRecord records[3];
    int counts[2] = {0, 0};

    bool locked(int axis) const { return kinds & (axis == 0 ? SnapLockX : SnapLockY); }
    // Accepts c for one axis when it is no farther than the best so far;
    // equal distances let the later candidate give the coordinate and widen
    // the marker.
    void accept(const AxisCandidate& a);
};

void GuideSet::SnapSearch::accept(const AxisCandidate& a)
{
    const bool isX = a.axis == 0;
    const double d = std::fabs(a.c - (isX ? p.x : p.y));
    double& bestD = isX ? best.x : best.y;
    if (d > bestD)
        return;
    SnapRecord& r = records[isX ? kXRecord : kYRecord];
    (isX ? q.x : q.y) = a.c;
    if (!r.IsSet() || d < bestD) {
        if (!r.IsSet())
            snapped[a.axis] = 1;
        bestD = d;
        r.x1 = a.x1;
        r.y1 = a.y1;
        r.x2 = a.x2;
        r.y2 = a.y2;
        (isX ? r.dx : r.dy) = d;
        r.kind = isX ? 1 : 0;
    } else if (isX) {
        r.x1 = std::min(a.c, std::min(r.x1, r.x2));
        r.x2 = std::max(r.x2, std::max(a.c, r.x1));
    } else {
        r.y1 = std::min(a.c, std::min(r.y1, r.y2));
        r.y2 = std::max(r.y2, std::max(a.c, r.y1));
    }
    ++counts[a.axis];
}

void GuideSet::SnapToRectangle(SnapSearch& s, const DRect& r)
{
    const int n = (s.kinds & SnapCentres) ? 3 : 2;
    if (!s.locked(0)) {
        const double xs[3] = {r.left, r.right, (r.left + r.right) / 2};
        for (int i = 0; i < n; ++i)
            s.accept({0, xs[i], xs[i], r.top, xs[i], r.bottom});
    }
    if (!s.locked(1)) {
        const double ys[3] = {r.top, r.bottom, (r.top + r.bottom) / 2};
        for (int i = 0; i < n; ++i)
            s.accept({1, ys[i], r.left, ys[i], r.right, ys[i]});
    }
}

double GuideSet::GridUnitPixels(int axis, FastViewport& master) const
{
    if (gridUnits == 6) {
        const QSize s = master.GetBaseImageSize();
        const double extent = axis == 0 ? s.width() : s.height();
        return std::fabs(extent) <= kViewEpsilon ? 1.0 : extent * 0.01;
    }
    const double f = PixelsPerUnit(gridUnits, axis == 0 ? resolution.x : resolution.y);
    return gridUnits >= 0 && gridUnits <= 5 ? f : 1.0;
}

// The grid line on either side of the point, per axis, counted from the
// origin in steps of one subdivision.
void GuideSet::SnapToGrid(SnapSearch& s, FastViewport& master)
{
    for (int axis = 0; axis < 2; ++axis) {
        if (s.locked(axis))
            continue;
        const double step = GridUnitPixels(axis, master) * gridSpacing / gridSubdivisions;
        // Settings that draw no grid (a step of no positive length) offer
        // no lines to snap to either.
        if (!(step > 0) || !std::isfinite(step))
            continue;
        const double v = axis == 0 ? s.p.x : s.p.y;
        const double o = axis == 0 ? origin.x : origin.y;
        const double cells = (v - o) / step;
        if (!std::isfinite(cells) || std::fabs(cells) > 2e9)
            continue;
        const int i = int(cells) - (v < o ? 1 : 0);
        for (double c : {o + i * step, o + (i + 1) * step}) {
            if (axis == 0)
                s.accept({0, c, c, s.p.y, c, s.p.y});
            else
                s.accept({1, c, s.p.x, c, s.p.x, c});
        }
    }
}

// Four points that form an axis-aligned rectangle snap as that rectangle;
// any other list offers each point on both axes.
void GuideSet::SnapToPoints(SnapSearch& s)
{
    const auto& pts = snapPoints;
    if (pts.size() == 4 && pts[0].y == pts[1].y && pts[2].y == pts[3].y && pts[0].x == pts[3].x &&
        pts[1].x == pts[2].x) {
        SnapToRectangle(s, DRect{pts[0].x, pts[0].y, pts[2].x, pts[2].y});
        return;
    }
    for (const DPoint& pt : pts) {
        if (!s.locked(0))
            s.accept({0, pt.x, pt.x, pt.y, pt.x, pt.y});
        if (!s.locked(1))
            s.accept({1, pt.y, pt.x, pt.y, pt.x, pt.y});
    }
}

void GuideSet::SnapToGuides(SnapSearch& s)
{
    for (const Guideline& g : guides) {
        if (g.IsMoving() || g.HasDegenerateSegment())
            continue;
        const double* e = g.segment;
        if (g.IsVertical()) {
            if (!s.locked(0))
                s.accept({0, e[0], e[0], e[1], e[2], e[3]});
            continue;
        }
        if (g.IsHorizontal()) {
            if (!s.locked(1))
                s.accept({1, e[1], e[0], e[1], e[2], e[3]});
            continue;
        }
        if (s.locked(0) && s.locked(1))
            continue;
        // Oblique: the foot of the perpendicular, taken only when no farther
        // than the best axis snaps so far.
        const double len = std::hypot(e[2] - e[0], e[3] - e[1]);
        const double ux = (e[2] - e[0]) / len, uy = (e[3] - e[1]) / len;
        const double t = (s.p.x - e[0]) * ux + (s.p.y - e[1]) * uy;
        const DPoint foot{e[0] + t * ux, e[1] + t * uy};
        const double dist = std::hypot(foot.x - s.p.x, foot.y - s.p.y);
        const double limit = std::min(s.best.x, s.best.y);
        SnapRecord& r = s.records[kObliqueRecord];
        bool record = false;
        if (r.IsSet()) {
            const double l2 = std::min(limit, std::hypot(r.dx, r.dy));
            if (dist <= l2) {
                s.q = foot;
                record = dist < l2;
            }
        } else if (dist <= limit) {
            s.snapped[0] = std::fabs(ux) > kViewEpsilon;
            s.snapped[1] = std::fabs(uy) > kViewEpsilon;
            record = true;
        }
        if (record) {
            s.best = {std::fabs(foot.x - s.p.x), std::fabs(foot.y - s.p.y)};
            r.x1 = e[0];
            r.y1 = e[1];
            r.x2 = e[2];
            r.y2 = e[3];
            r.dx = s.best.x;
            r.dy = s.best.y;
            r.kind = 2;
            s.q = foot;
        }
    }
}

void GuideSet::FindSnap(SnapSearch& s, FastViewport& master)
{
    if (s.kinds & SnapImage) {
        const QSize size = master.GetBaseImageSize();
        SnapToRectangle(s, DRect{0, 0, double(size.width()), double(size.height())});
    }
    if ((s.kinds & SnapGrid) && gridVisible)
        SnapToGrid(s, master);
    if (s.kinds & SnapLayers)
        for (const DRect& r : layerBounds)
            SnapToRectangle(s, r);
    if (s.kinds & SnapSources)
        SnapToRectangle(s, master.GetSourcesBounds());
    if (s.kinds & SnapPoints)
        SnapToPoints(s);
    if ((s.kinds & SnapGuides) && guidesVisible)
        SnapToGuides(s);
    // The markers of accepted axis snaps reach the snapped point.
    if (s.counts[0] > 0) {
        SnapRecord& r = s.records[kXRecord];
        r.y1 = std::min(s.q.y, std::min(r.y1, r.y2));
        r.y2 = std::max(r.y2, std::max(s.q.y, r.y1));
    }
    if (s.counts[1] > 0) {
        SnapRecord& r = s.records[kYRecord];
        r.x1 = std::min(s.q.x, std::min(r.x1, r.x2));
        r.x2 = std::max(r.x2, std::max(s.q.x, r.x1));
    }
}

DPoint GuideSet::SnapPoint(const DPoint& p, int snapped[2], uint32_t kinds)
{
    snapped[0] = snapped[1] = 0;
    FastViewport* master = window ? window->GetMasterViewport() : nullptr;
    if (!master)
        return {0, 0};
    const double tolerance = kCapturePixels / master->GetImageZoom();
    SnapSearch s{p, kinds, p, {tolerance, tolerance}, snapped, {}};
    FindSnap(s, *master);
    ShowSnapMarker(s.best, s.records, *master);
    return {s.q.x - p.x, s.q.y - p.y};
}

void GuideSet::ShowSnapMarker(const DPoint& best, const SnapRecord records[3], FastViewport& master)
{
    if (!snapping)
        return;
    const double zoom = master.GetImageZoom();
    const double shortLength = kShortMarkerPixels / zoom, half = (kMarkerLengthPixels / zoom) / 2;
    lineList.clear();
    for (int i = 0; i < 3; ++i) {
        SnapRecord r = records[i];
        if (!r.IsSet())
            continue;
        if (r.kind == 1) {
            if (std::fabs(r.dx - best.x) > kViewEpsilon)
                continue;
            if (std::fabs(r.y2 - r.y1) < shortLength) {
                r.y1 -= half;
                r.y2 += half;
            }
        } else if (r.kind == 0) {
            if (std::fabs(r.dy - best.y) > kViewEpsilon)
                continue;
            if (std::fabs(r.x2 - r.x1) < shortLength) {
                r.x1 -= half;
                r.x2 += half;
            }
        } else if (std::fabs(r.dx - best.x) > kViewEpsilon || std::fabs(r.dy - best.y) > kViewEpsilon) {
            continue;
        }
        lineList.push_back(master.ImageToViewport({r.x1, r.y1}));
        lineList.push_back(master.ImageToViewport({r.x2, r.y2}));
    }
    snapMarker.SetVisible(true);
    snapMarker.BeginUpdate();
    snapMarker.SetLines(1, lineList.data(), lineList.size());
    snapMarker.EndUpdate();
}

void GuideSet::HideSnapMarker()
{
    snapMarker.SetVisible(false);
}

}  // namespace DataView
}  // namespace Zelto
