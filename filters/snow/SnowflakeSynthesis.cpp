#include "filters/snow/SnowflakeSynthesis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "filters/render/EffectRandom.h"

namespace Zelto::Document::Filters {

void randomSnowflakeStructure(SnowflakeStructure& structure, std::uint32_t& seed)
{
    EffectRandom random{seed};
    const int a = random.draw() & 3;
    const int b = random.draw() & 3;
    structure.branchShift = float(random.draw() % 11) / 10.0f;
    structure.levelCount = ((a + b + 1) >> 1) + 1;
    for (int n = 0; n < 4; ++n) {
        SnowflakeLevel& level = structure.levels[n];
        if (n >= structure.levelCount) {
            level.edge = false;
            level.twig = false;
            continue;
        }
        level.edge = random.draw() % 5 == 0;
        // A ring-edged level has twigs every other time; others always do.
        level.twig = level.edge ? (random.draw() & 1) != 0 : true;
        level.twigLength = float(random.draw() % 14 + 2) / 10.0f;
    }
    seed = random.state;
}

namespace {

constexpr float kPi = 3.14159265358979323846f;

// A segment reduced to what the cell loop needs: the normalised line
// equation for the perpendicular distance and the projection factors that
// tell whether a point projects inside.
struct Segment
{
    float x0, y0, x1, y1;
    float dx, dy, invLen2;
    float a, b, c; // a*x + b*y + c is the signed distance from the line
    bool point;

    Segment(float ax, float ay, float bx, float by) : x0(ax), y0(ay), x1(bx), y1(by)
    {
        dx = bx - ax;
        dy = by - ay;
        point = std::fabs(dx) < 0.00001f && std::fabs(dy) < 0.00001f;
        const float len2 = dx * dx + dy * dy;
        invLen2 = point ? 0.0f : 1.0f / len2;
        const float len = std::sqrt(len2);
        a = point ? 0.0f : -dy / len;
        b = point ? 0.0f : dx / len;
        c = -(a * ax + b * ay);
    }

    float distance2(float px, float py) const
    {
        const float ux = px - x0, uy = py - y0;
        if (point)
            return ux * ux + uy * uy;
        const float t = (ux * dx + uy * dy) * invLen2;
        if (t <= 0.0f)
            return ux * ux + uy * uy;
        if (t >= 1.0f) {
            const float vx = px - x1, vy = py - y1;
            return vx * vx + vy * vy;
        }
        const float d = a * px + b * py + c;
        return d * d;
    }
};

std::int32_t roundHalfAway(float v)
{
    return std::int32_t(v < 0.0f ? v - 0.5f : v + 0.5f);
}

} // namespace

void synthesizeSnowflake(MatrixDynamic<float>& image, int armCount, const SnowflakeStructure& structure,
                         float size, float thickness)
{
    if (!(size >= 0.0f && size <= kSnowflakeMaxArm) || !std::isfinite(thickness) || armCount < 1) {
        image.resize(0, 0);
        return;
    }
    const float N = size;
    const float k = thickness;
    const std::int32_t R = roundHalfAway(N * (3.0f + 0.5f * (1.0f - k)));
    if (R < 0) {
        image.resize(0, 0);
        return;
    }
    const int M = 2 * R + 1;
    image.resize(M, M);
    image.clear();

    const SnowflakeLevel* used[4];
    int U = 0;
    for (const SnowflakeLevel& level : structure.levels)
        if (level.edge || level.twig)
            used[U++] = &level;

    const float centre = float(R);
    const float u = N / float(U + 1);
    const float s = structure.branchShift;
    const int A = armCount;
    auto angle = [A](int i) { return float(i) * 2.0f * kPi / float(A); };
    auto node = [&](int i, int j, float& x, float& y) {
        const float d = (float(j + 1) + s) * u; // level j is the (j+1)-th kept level
        x = centre + d * std::cos(angle(i));
        y = centre + d * std::sin(angle(i));
    };

    // Only the arms of the upper half are needed for the upper-left quadrant:
    // the others are their mirror images.
    std::vector<Segment> segments;
    for (int i = A / 2; i < A; ++i)
        segments.emplace_back(centre, centre, centre + N * std::cos(angle(i)), centre + N * std::sin(angle(i)));
    for (int j = 0; j < U; ++j) {
        float nx0, ny0;
        node(0, j, nx0, ny0);
        const float dj = std::sqrt((nx0 - centre) * (nx0 - centre) + (ny0 - centre) * (ny0 - centre));
        for (int i = A / 2; i < A; ++i) {
            float nx, ny;
            node(i, j, nx, ny);
            if (used[j]->twig) {
                const float len = dj * used[j]->twigLength;
                for (float side : {kPi / 3.0f, -kPi / 3.0f}) {
                    const float t = angle(i) + side;
                    segments.emplace_back(nx, ny, nx + len * std::cos(t), ny + len * std::sin(t));
                }
            }
            if (used[j]->edge) {
                float ex, ey;
                node((i + 1) % A, j, ex, ey);
                segments.emplace_back(nx, ny, ex, ey);
            }
        }
    }

    const float w = (1.0f - k) * N * 0.25f;
    const float reach = 4.0f * (w + 2.0f);
    const float cutoff2 = reach * reach;
    const float spread = 2.0f * w * w + 0.0001f;
    const float start = 4.0f * float(M) * float(M);
    for (int y = 0; y <= R; ++y) {
        float* top = image.row(y);
        float* bottom = image.row(M - 1 - y);
        for (int x = 0; x <= R; ++x) {
            float d2 = start;
            for (const Segment& seg : segments)
                d2 = std::min(d2, seg.distance2(float(x), float(y)));
            if (!(d2 < cutoff2))
                continue;
            const float v = std::exp(-d2 / spread);
            top[x] = v;
            top[M - 1 - x] = v;
            bottom[x] = v;
            bottom[M - 1 - x] = v;
        }
    }
}

} // namespace Zelto::Document::Filters
