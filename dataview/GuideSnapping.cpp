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

// Accepts c for one axis when it is no farther than the best so far; equal
// distances let the later candidate give the coordinate and widen the marker.
static void acceptAxis(const AxisCandidate& a, const DPoint& p, DPoint& q, DPoint& best, int snapped[2],
                       GuideSet::SnapRecord records[3], int counts[2])
{
    const bool isX = a.axis == 0;
    const double d = std::fabs(a.c - (isX ? p.x : p.y));
    double& bestD = isX ? best.x : best.y;
    if (d > bestD)
        return;
    GuideSet::SnapRecord& r = records[isX ? kXRecord : kYRecord];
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

void GuideSet::SnapToRectangle(const DRect& r, uint32_t kinds, const DPoint& p, DPoint& q, DPoint& best, int snapped[2],
                               SnapRecord records[3], int counts[2])
{
    if (!(kinds & SnapLockX)) {
        const double xs[3] = {r.left, r.right, (r.left + r.right) / 2};
        for (int i = 0; i < ((kinds & SnapCentres) ? 3 : 2); ++i)
            acceptAxis({0, xs[i], xs[i], r.top, xs[i], r.bottom}, p, q, best, snapped, records, counts);
    }
    if (!(kinds & SnapLockY)) {
        const double ys[3] = {r.top, r.bottom, (r.top + r.bottom) / 2};
        for (int i = 0; i < ((kinds & SnapCentres) ? 3 : 2); ++i)
            acceptAxis({1, ys[i], r.left, ys[i], r.right, ys[i]}, p, q, best, snapped, records, counts);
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

DPoint GuideSet::FindSnap(const DPoint& p, uint32_t kinds, DPoint& best, int snapped[2], SnapRecord records[3],
                          FastViewport& master)
{
    DPoint q = p;
    int counts[2] = {0, 0};
    auto rectangle = [&](const DRect& r) { SnapToRectangle(r, kinds, p, q, best, snapped, records, counts); };

    if (kinds & SnapImage) {
        const QSize s = master.GetBaseImageSize();
        rectangle(DRect{0, 0, double(s.width()), double(s.height())});
    }
    if ((kinds & SnapGrid) && gridVisible) {
        for (int axis = 0; axis < 2; ++axis) {
            if (kinds & (axis == 0 ? SnapLockX : SnapLockY))
                continue;
            const double step = GridUnitPixels(axis, master) * gridSpacing / gridSubdivisions;
            const double v = axis == 0 ? p.x : p.y;
            const double o = axis == 0 ? origin.x : origin.y;
            // Settings that draw no grid (a step of no positive length) offer
            // no lines to snap to either.
            if (!(step > 0) || !std::isfinite(step))
                continue;
            const double cells = (v - o) / step;
            if (!std::isfinite(cells) || std::fabs(cells) > 2e9)
                continue;
            const int i = int(cells) - (v < o ? 1 : 0);
            for (double c : {o + i * step, o + (i + 1) * step}) {
                if (axis == 0)
                    acceptAxis({0, c, c, p.y, c, p.y}, p, q, best, snapped, records, counts);
                else
                    acceptAxis({1, c, p.x, c, p.x, c}, p, q, best, snapped, records, counts);
            }
        }
    }
    if (kinds & SnapLayers)
        for (const DRect& r : layerBounds)
            rectangle(r);
    if (kinds & SnapSources)
        rectangle(master.GetSourcesBounds());
    if ((kinds & SnapPoints) && !snapPoints.empty()) {
        const auto& s = snapPoints;
        if (s.size() == 4 && s[0].y == s[1].y && s[2].y == s[3].y && s[0].x == s[3].x && s[1].x == s[2].x) {
            rectangle(DRect{s[0].x, s[0].y, s[2].x, s[2].y});
        } else {
            for (const DPoint& pt : s) {
                if (!(kinds & SnapLockX))
                    acceptAxis({0, pt.x, pt.x, pt.y, pt.x, pt.y}, p, q, best, snapped, records, counts);
                if (!(kinds & SnapLockY))
                    acceptAxis({1, pt.y, pt.x, pt.y, pt.x, pt.y}, p, q, best, snapped, records, counts);
            }
        }
    }
    if ((kinds & SnapGuides) && guidesVisible) {
        for (const Guideline& g : guides) {
            if (g.IsMoving() || g.HasDegenerateSegment())
                continue;
            const double* s = g.segment;
            if (g.IsVertical()) {
                if (!(kinds & SnapLockX))
                    acceptAxis({0, s[0], s[0], s[1], s[2], s[3]}, p, q, best, snapped, records, counts);
            } else if (g.IsHorizontal()) {
                if (!(kinds & SnapLockY))
                    acceptAxis({1, s[1], s[0], s[1], s[2], s[3]}, p, q, best, snapped, records, counts);
            } else if ((kinds & (SnapLockX | SnapLockY)) != (SnapLockX | SnapLockY)) {
                const double ux0 = s[2] - s[0], uy0 = s[3] - s[1];
                const double len = std::hypot(ux0, uy0);
                const double ux = ux0 / len, uy = uy0 / len;
                const double t = (p.x - s[0]) * ux + (p.y - s[1]) * uy;
                const DPoint foot{s[0] + t * ux, s[1] + t * uy};
                const double dist = std::hypot(foot.x - p.x, foot.y - p.y);
                const double limit = std::min(best.x, best.y);
                SnapRecord& r = records[kObliqueRecord];
                bool record = false;
                if (r.IsSet()) {
                    const double l2 = std::min(limit, std::hypot(r.dx, r.dy));
                    if (dist <= l2) {
                        q = foot;
                        record = dist < l2;
                    }
                } else if (dist <= limit) {
                    snapped[0] = std::fabs(ux) > kViewEpsilon;
                    snapped[1] = std::fabs(uy) > kViewEpsilon;
                    record = true;
                }
                if (record) {
                    best = {std::fabs(foot.x - p.x), std::fabs(foot.y - p.y)};
                    r.x1 = s[0];
                    r.y1 = s[1];
                    r.x2 = s[2];
                    r.y2 = s[3];
                    r.dx = best.x;
                    r.dy = best.y;
                    r.kind = 2;
                    q = foot;
                }
            }
        }
    }
    if (counts[0] > 0) {
        SnapRecord& r = records[kXRecord];
        r.y1 = std::min(q.y, std::min(r.y1, r.y2));
        r.y2 = std::max(r.y2, std::max(q.y, r.y1));
    }
    if (counts[1] > 0) {
        SnapRecord& r = records[kYRecord];
        r.x1 = std::min(q.x, std::min(r.x1, r.x2));
        r.x2 = std::max(r.x2, std::max(q.x, r.x1));
    }
    return q;
}

DPoint GuideSet::SnapPoint(const DPoint& p, int snapped[2], uint32_t kinds)
{
    snapped[0] = snapped[1] = 0;
    FastViewport* master = window ? window->GetMasterViewport() : nullptr;
    if (!master)
        return {0, 0};
    const double zoom = master->GetImageZoom();
    const double tolerance = kCapturePixels / zoom;
    DPoint best{tolerance, tolerance};
    SnapRecord records[3];
    const DPoint q = FindSnap(p, kinds, best, snapped, records, *master);
    ShowSnapMarker(best, records, *master);
    return {q.x - p.x, q.y - p.y};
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
