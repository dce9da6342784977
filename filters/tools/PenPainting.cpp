// Painting primitives of the pen jobs: the hard disc and capsule of the
// stroke tools (one value into an 8-bit channel, tile by tile) and the soft
// dab of the History Brush and the shield tools (coverage accumulated into
// the 16-bit history mask with sub-pixel placement).

#include "filters/tools/ToolFilter.h"

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

using DataStorage::DataChannel;
using DataStorage::Rect;
using DataStorage::RectSet;

namespace {

constexpr int kTile = 64;

double roundHalfAway(double v)
{
    return v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5);
}

// A centre snapped to the pixel grid of a brush of diameter d: whole pixels
// for odd diameters, half pixels for even ones, so the disc is symmetric.
double snap(double c, int d)
{
    return (d & 1) ? std::floor(c) : roundHalfAway(c) - 0.5;
}

struct Shape
{
    double px, py, qx, qy; // segment ends (equal for a disc)
    double r2;

    double distance2(double x, double y) const
    {
        const double dx = qx - px, dy = qy - py;
        const double len2 = dx * dx + dy * dy;
        double t = 0;
        if (len2 > 0) {
            t = ((x - px) * dx + (y - py) * dy) / len2;
            t = std::clamp(t, 0.0, 1.0);
        }
        const double ex = x - (px + t * dx), ey = y - (py + t * dy);
        return ex * ex + ey * ey;
    }
    bool inside(double x, double y) const { return distance2(x, y) <= r2; }
    // Nearest distance from the shape's axis to the rectangle, squared; a
    // lower bound that lets tiles far from the shape be skipped.
    double rectDistance2(const Rect& part) const
    {
        auto d2 = [&](double x, double y) {
            const double cx = std::clamp(x, double(part.left), double(part.right - 1));
            const double cy = std::clamp(y, double(part.top), double(part.bottom - 1));
            return (cx - x) * (cx - x) + (cy - y) * (cy - y);
        };
        if (px == qx && py == qy)
            return d2(px, py);
        // Sample the segment finely enough for a safe bound: the step is at
        // most one pixel, which the caller allows for.
        const double len = std::hypot(qx - px, qy - py);
        const int n = std::max(1, int(std::ceil(len)));
        double best = d2(px, py);
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n;
            best = std::min(best, d2(px + t * (qx - px), py + t * (qy - py)));
        }
        return best;
    }
};

void paintShape(DataChannel& channel, const Shape& shape, const Rect& box, std::uint8_t value, RectSet& out)
{
    const Rect clipped = box.intersected(channel.rect());
    if (clipped.isEmpty())
        return;
    const double r = std::sqrt(shape.r2);
    for (int ty = clipped.top / kTile; ty * kTile < clipped.bottom; ++ty) {
        for (int tx = clipped.left / kTile; tx * kTile < clipped.right; ++tx) {
            const Rect part = Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(clipped);
            if (part.isEmpty())
                continue;
            const int tileNum = channel.tileNumberAt(part.left, part.top);
            std::uint8_t uniform = 0;
            const bool isUniform = channel.isTileUniform(tileNum);
            if (isUniform) {
                channel.tileValue(tileNum, &uniform);
                if (uniform == value)
                    continue;
            }
            const bool allInside = shape.inside(part.left, part.top) && shape.inside(part.right - 1, part.top) &&
                                   shape.inside(part.left, part.bottom - 1) &&
                                   shape.inside(part.right - 1, part.bottom - 1);
            if (allInside) {
                if (isUniform) {
                    channel.fillRect(part, &value);
                    DataStorage::rectsAdd(out, part);
                    continue;
                }
            } else {
                const double bound = r + 1.5;
                if (shape.rectDistance2(part) > bound * bound)
                    continue;
            }
            DataChannel::TileReadWrite tile(&channel, tileNum, 0);
            auto* data = tile.ptr<std::uint8_t>();
            bool changed = false;
            for (int y = part.top; y < part.bottom; ++y) {
                std::uint8_t* row = data + (y - ty * kTile) * kTile;
                for (int x = part.left; x < part.right; ++x) {
                    std::uint8_t& e = row[x - tx * kTile];
                    if (e != value && (allInside || shape.inside(x, y))) {
                        e = value;
                        changed = true;
                    }
                }
            }
            if (changed)
                DataStorage::rectsAdd(out, part);
        }
    }
}

void paintCapsuleSnapped(DataChannel& channel, double px, double py, double qx, double qy, double r, int d,
                         std::uint8_t value, RectSet& out)
{
    if (px == qx && py == qy)
        return;
    const Rect box(int(std::min(px, qx) - r), int(std::min(py, qy) - r), int(std::max(px, qx) + r) + 2,
                   int(std::max(py, qy) + r) + 2);
    if (box.isEmpty())
        return;
    const double area = double(box.width()) * box.height();
    if (area > 16384.0 && area / 2 < double(box.width() - d) * double(box.height() - d)) {
        const double mx = (px + qx) / 2, my = (py + qy) / 2;
        paintCapsuleSnapped(channel, px, py, mx, my, r, d, value, out);
        paintCapsuleSnapped(channel, mx, my, qx, qy, r, d, value, out);
        return;
    }
    paintShape(channel, Shape{px, py, qx, qy, r * r}, box, value, out);
}

} // namespace

void ToolFilter::paintHardDisc(DataChannel& channel, double cx, double cy, double r, std::uint8_t value, RectSet& out)
{
    if (channel.type() != DataStorage::ElemU8 || channel.width() <= 0 || channel.height() <= 0)
        return;
    const int d = int(roundHalfAway(2 * r));
    cx = snap(cx, d);
    cy = snap(cy, d);
    const int left = int(cx - r), top = int(cy - r);
    const Rect box(left, top, left + d + 2, top + d + 2);
    paintShape(channel, Shape{cx, cy, cx, cy, r * r}, box, value, out);
}

void ToolFilter::paintHardCapsule(DataChannel& channel, double px, double py, double qx, double qy, double r,
                                  std::uint8_t value, RectSet& out)
{
    if (channel.type() != DataStorage::ElemU8 || channel.width() <= 0 || channel.height() <= 0)
        return;
    const int d = int(roundHalfAway(2 * r));
    paintCapsuleSnapped(channel, snap(px, d), snap(py, d), snap(qx, d), snap(qy, d), r, d, value, out);
}

void ToolFilter::buildSoftDab(BrushDab& dab, float outerRadius, int hardness)
{
    const float R = outerRadius;
    const float inner = float(hardness) / 100.f * R;
    float w = R - inner;
    if (w < 2.f && R >= 10.f)
        w = 2.f;
    if (w < 1.f)
        w = std::min(1.f, R);
    const float p = R - w;
    const int side = int(2.f * R + 0.5f) + 4; // 2R rounded half away from zero
    dab.innerRadius = inner;
    dab.outerRadius = R;
    dab.width = side;
    dab.height = side;
    dab.values.assign(std::size_t(side) * std::size_t(side), 0);
    const float c = float(side) / 2.f;
    const bool supersample = R >= 1.f && w <= 10.f;

    auto coverage = [&](float d) -> float {
        if (d <= p)
            return 1.f;
        if (d >= R)
            return 0.f;
        const float t = (d - p) / w;
        return 1.f - 3.f * t * t + 2.f * t * t * t;
    };
    const int rows = R > 32.f ? (side + 1) / 2 : side;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = float(x) + 0.5f - c, dy = float(y) + 0.5f - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            float cov = 0.f;
            if (supersample && std::fabs(d - R) <= 0.71f) {
                float sum = 0.f;
                for (int j = 0; j < 9; ++j)
                    for (int i = 0; i < 9; ++i) {
                        const float sx = float(x) + (float(i) + 0.5f) / 9.f - c;
                        const float sy = float(y) + (float(j) + 0.5f) / 9.f - c;
                        sum += coverage(std::sqrt(sx * sx + sy * sy));
                    }
                cov = sum / 81.f;
            } else {
                cov = coverage(d);
            }
            dab.values[std::size_t(y) * side + x] = std::uint16_t(roundHalfAway(double(cov) * 65535.0));
        }
    }
    for (int y = rows; y < side; ++y) {
        const int from = side - 1 - y;
        for (int x = 0; x < side; ++x)
            dab.values[std::size_t(y) * side + x] = dab.values[std::size_t(from) * side + (side - 1 - x)];
    }
    int minX = side, minY = side, maxX = -1, maxY = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (dab.values[std::size_t(y) * side + x]) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    dab.extentWidth = maxX >= minX ? maxX - minX + 1 : 0;
    dab.extentHeight = maxY >= minY ? maxY - minY + 1 : 0;
}

void ToolFilter::placeSoftDab(BrushDab& dab, DataChannel& history, float cx, float cy, int pressure, RectSet& out)
{
    if (dab.width <= 0 || history.type() != DataStorage::ElemU16 || history.width() <= 0)
        return;
    int ox = int(std::floor(cx)), oy = int(std::floor(cy));
    float fx = cx - float(ox), fy = cy - float(oy);
    if ((dab.width & 1) == 0 && fx >= 0.5f) {
        ox += 1;
        fx -= 1.f;
    }
    if ((dab.height & 1) == 0 && fy >= 0.5f) {
        oy += 1;
        fy -= 1.f;
    }
    dab.lastX = cx;
    dab.lastY = cy;
    dab.originX = ox;
    dab.originY = oy;
    const int left = int(cx - float(dab.extentWidth) / 2.f), top = int(cy - float(dab.extentHeight) / 2.f);
    const Rect r = Rect(left, top, left + dab.extentWidth + 1, top + dab.extentHeight + 1).intersected(history.rect());
    if (r.isEmpty())
        return;
    const int ax = int(roundHalfAway(std::fabs(double(fx)) * 10000.0));
    const int ay = int(roundHalfAway(std::fabs(double(fy)) * 10000.0));
    const int sx = fx > 0 ? 1 : fx < 0 ? -1 : 0;
    const int sy = fy > 0 ? 1 : fy < 0 ? -1 : 0;
    const std::int64_t w1 = std::int64_t(10000 - ax) * (10000 - ay) / 10000;
    const std::int64_t w2 = std::int64_t(ax) * (10000 - ay) / 10000;
    const std::int64_t w3 = std::int64_t(10000 - ax) * ay / 10000;
    const std::int64_t w4 = std::int64_t(ax) * ay / 10000;
    const int c0x = dab.width / 2, c0y = dab.height / 2;
    auto at = [&](int i, int j) -> std::int64_t {
        if (i < 0 || j < 0 || i >= dab.width || j >= dab.height)
            return 0;
        return dab.values[std::size_t(j) * dab.width + i];
    };
    const std::int64_t strength = std::int64_t(pressure) * 100;

    // Read the rectangle once, accumulate, write it back once.
    std::vector<std::uint16_t> buffer(std::size_t(r.width()) * r.height());
    DataStorage::getData(history, r, buffer.data(), std::uint32_t(r.width() * sizeof(std::uint16_t)));
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const int i0 = x - ox + c0x, j0 = y - oy + c0y;
            const std::int64_t b = (w1 * at(i0, j0) + w2 * at(i0 - sx, j0) + w3 * at(i0, j0 - sy) +
                                    w4 * at(i0 - sx, j0 - sy) + 5000) /
                                   10000;
            std::uint16_t& v = buffer[std::size_t(y - r.top) * r.width() + (x - r.left)];
            if (v >= 65535 || b == 0)
                continue;
            const std::int64_t a = b * strength / 10000;
            v = std::uint16_t(std::min<std::int64_t>(65535, v + a - a * v / 65535));
        }
    }
    DataStorage::setData(history, r, buffer.data(), std::uint32_t(r.width() * sizeof(std::uint16_t)));
    const Rect aligned =
        Rect(r.left & ~63, r.top & ~63, (r.right + 63) & ~63, (r.bottom + 63) & ~63).intersected(history.rect());
    DataStorage::rectsAdd(out, aligned);
    dab.dirty = dab.dirty.isEmpty() ? r : dab.dirty.united(r);
}

} // namespace Zelto::Document::Filters
