#include "filters/lightning/LightningBolt.h"

#include "datastorage/ProgressData.h"

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {
namespace Bolt {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Truncation toward zero, held inside the 32-bit range so that a point far
// outside the image cannot overflow the conversion.
inline std::int32_t truncInt(float v)
{
    if (!(v > -1.0e9f)) return -1000000000;
    if (v > 1.0e9f) return 1000000000;
    return std::int32_t(v);
}

// Sum of n deviation terms ((d % 65) / 32 - 1) x scale, divided by n: each
// term is added in double, the sum held as a float.
float deviation(Random& random, int n, double scale)
{
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        const double term = (double(random.draw() % 65) / 32.0 - 1.0) * scale;
        sum = float(double(sum) + term);
    }
    return sum / float(n);
}

struct Point
{
    float x, y;
};

// One step's geometry: the corner curve from S to A and the straight piece
// from A to E, on the way from P to Q.
struct Step
{
    Point S, C1, C2, A, E, Q;
    float cornerDt, straightDt;

    Step(Point s, Point p, float length, float theta)
    {
        const float c = float(std::cos(theta)), sn = float(std::sin(theta));
        Q = {p.x + length * c, p.y + length * sn};
        A = {0.9f * p.x + 0.1f * Q.x, 0.9f * p.y + 0.1f * Q.y};
        E = {0.1f * p.x + 0.9f * Q.x, 0.1f * p.y + 0.9f * Q.y};
        const float dx = p.x - s.x, dy = p.y - s.y;
        const float span = std::sqrt(dx * dx + dy * dy);
        Point u{0.0f, 0.0f};
        if (span >= 0.00001f) u = {dx / span, dy / span};
        S = s;
        C1 = {s.x + 0.67f * u.x, s.y + 0.67f * u.y};
        C2 = {A.x - 0.67f * c, A.y - 0.67f * sn};
        cornerDt = 1.0f / (0.1f * length + span);
        straightDt = 1.25f / length;
    }

    Point corner(float t) const
    {
        const float m = 1.0f - t;
        const float w0 = m * m * m, w1 = 3.0f * t * m * m, w2 = 3.0f * t * t * m, w3 = t * t * t;
        return {w0 * S.x + w1 * C1.x + w2 * C2.x + w3 * A.x, w0 * S.y + w1 * C1.y + w2 * C2.y + w3 * A.y};
    }
    Point straight(float t) const { return {(1.0f - t) * A.x + t * E.x, (1.0f - t) * A.y + t * E.y}; }

    // Visits the samples of the corner curve, then of the straight piece.
    // The main walk samples t = 0, dt, ... while t <= 1 - dt / 2; a branch
    // starts and ends half a step later. The visitor returns false to stop.
    template <class Visit>
    bool samples(bool branch, Visit&& visit) const
    {
        for (int piece = 0; piece < 2; ++piece) {
            const float dt = piece == 0 ? cornerDt : straightDt;
            const float first = branch ? 0.5f : 0.0f;
            const float limit = branch ? 1.0f + dt / 2.0f : 1.0f - dt / 2.0f;
            for (std::int64_t i = 0;; ++i) {
                const float t = (first + float(i)) * dt;
                if (!(t <= limit)) break;
                if (!visit(piece == 0 ? corner(t) : straight(t))) return false;
            }
        }
        return true;
    }
};

} // namespace

bool LinePace::going() const
{
    return !(m_progress && m_progress->isCanceled());
}

bool LinePace::reach(std::int32_t units)
{
    if (!going())
        return false;
    units = std::min(units, kUnits);
    if (m_progress && units > m_reported) {
        m_progress->step(units - m_reported);
        m_reported = units;
    }
    return going();
}

void unite(IntRect& into, const IntRect& box)
{
    if (into.isEmpty()) {
        into = box;
        return;
    }
    into.left = std::min(into.left, box.left);
    into.top = std::min(into.top, box.top);
    into.right = std::max(into.right, box.right);
    into.bottom = std::max(into.bottom, box.bottom);
}

std::uint32_t lineSeed(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t randomSeed)
{
    // Sums in 64 bits so extreme ends cannot overflow; the remainders keep
    // the sign of the sum, and their product fits 32 bits.
    const std::int64_t sx = (std::int64_t(x1) + x2) % 10000;
    const std::int64_t sy = (std::int64_t(y1) + y2) % 10000;
    return std::uint32_t(std::int32_t(sx * sy)) + std::uint32_t(randomSeed);
}

void stampDisc(IntRect& work, float x, float y, const IntRect& image, float* coverage, float* glow,
               float r, float I, float F)
{
    const std::int32_t k = truncInt(1.0f + r);
    IntRect box{truncInt(x) - k, truncInt(y) - k, truncInt(x + 1.0f) + k, truncInt(y + 1.0f) + k};
    if (box.isEmpty()) return;
    box.left = std::max(box.left, image.left);
    box.top = std::max(box.top, image.top);
    box.right = std::min(box.right, image.right);
    box.bottom = std::min(box.bottom, image.bottom);
    if (box.isEmpty()) return;
    unite(work, box);
    const float r2 = r * r;
    const std::ptrdiff_t stride = image.right;
    for (std::int32_t py = box.top; py < box.bottom; ++py) {
        const float dy = float(py) - y;
        float* cov = coverage + std::ptrdiff_t(py) * stride;
        float* glw = glow + std::ptrdiff_t(py) * stride;
        for (std::int32_t px = box.left; px < box.right; ++px) {
            const float dx = float(px) - x;
            const float d2 = dx * dx + dy * dy;
            if (d2 > r2) continue;
            const float a = (1.0f - std::sqrt(d2 / r2)) * I;
            cov[px] = cov[px] + (1.0f - cov[px]) * a;
            glw[px] = glw[px] + a * F;
        }
    }
}

void walkBolt(BoltCanvas& canvas, float startX, float startY, float& targetX, float& targetY,
              float& radius, float& intensity, float F, std::int32_t& recordCount, int Nm,
              Random& random)
{
    const float R0 = radius, I0 = intensity;
    const Point S0{startX, startY}, G{targetX, targetY};
    const float way = (S0.x - G.x) * (S0.x - G.x) + (S0.y - G.y) * (S0.y - G.y);
    Point S = S0, P = S0;
    Nm = std::max(1, Nm);
    for (;;) {
        radius = 0.98f * radius + 0.015f * R0;
        const float theta0 = float(std::atan2(double(G.y - P.y), double(G.x - P.x)));
        const float L = 8.0f + float(random.draw() % 33) * 6.0f / 32.0f;
        const float delta = deviation(random, Nm, kPi / 2.0);
        intensity = 0.98f * intensity + 0.012f * I0;
        const Step step(S, P, L, theta0 + delta);

        bool full = false;
        step.samples(false, [&](Point q) {
            if (recordCount >= canvas.capacity - 1) {
                if (recordCount >= 0 && recordCount < canvas.capacity) {
                    canvas.X[recordCount] = q.x;
                    canvas.Y[recordCount] = q.y;
                    canvas.T[recordCount] = intensity;
                }
                recordCount = std::max(canvas.capacity, 0);
                full = true;
                return false;
            }
            canvas.X[recordCount] = q.x;
            canvas.Y[recordCount] = q.y;
            canvas.T[recordCount] = intensity;
            stampDisc(canvas.work, q.x, q.y, canvas.image, canvas.coverage, canvas.glow, radius, intensity, F);
            ++recordCount;
            return true;
        });
        if (full) return;

        const float along = (S0.x - G.x) * (step.Q.x - G.x) + (S0.y - G.y) * (step.Q.y - G.y);
        if (!(along > 0.0f)) {
            targetX = step.E.x;
            targetY = step.E.y;
            return;
        }
        if (canvas.pace && !canvas.pace->walked(way > 0.0f ? std::max(0.0f, 1.0f - along / way) : 0.0f))
            return;
        S = step.E;
        P = step.Q;
    }
}

void growBranches(BoltCanvas& canvas, const BranchParams& params, Random& random)
{
    const std::int64_t count = params.count;
    if (count <= 0 || count * params.branching < 2400) return;
    const float D = float(std::sqrt(1500.0 / double(count))) * params.attenuation;
    // Without a loss per step a branch would only end at the image border.
    if (!(D > 0.0f)) return;
    const std::int64_t nb = count * params.branching / 1200;
    const int Nb = std::max(1, params.Nb);
    const float W = float(canvas.image.right), H = float(canvas.image.bottom);

    for (std::int64_t b = 1; b < nb; ++b) {
        const std::int32_t idx = std::int32_t(random.draw() % count);
        const float Rb = params.endRadius * (1.0f + float(b) / 2.0f) / float(b + 1);
        float Ib = (float(random.draw() % 33) / 48.0f + 0.25f) * canvas.T[idx];
        const float phi = float(std::sin(kPi * double(b) / 4.0 + kPi / 8.0) * kPi / 3.0) +
                          float((random.draw() % 33) - 16) / 128.0f;
        Point P{canvas.X[idx], canvas.Y[idx]}, S = P;
        std::int32_t k = idx;
        for (;;) {
            const float next = Ib - float((random.draw() % 49) + 32) * D / 80.0f;
            if (next < 0.0f) break;
            Ib = next;
            const float Lb = 5.0f + float(random.draw() % 33) * 3.0f / 32.0f;
            const float delta = deviation(random, Nb, kPi);
            const Step step(S, P, Lb, delta + phi + params.alpha);
            const bool open = step.samples(true, [&](Point q) {
                if (random.draw() % 3 == 0) {
                    canvas.X[k] = q.x;
                    canvas.Y[k] = q.y;
                    canvas.T[k] = Ib;
                    ++k;
                    if (k >= canvas.capacity) return false;
                }
                stampDisc(canvas.work, q.x, q.y, canvas.image, canvas.coverage, canvas.glow, Rb, Ib,
                          params.F);
                return true;
            });
            if (!open) break;
            if (step.Q.x < 0.0f || step.Q.y < 0.0f || step.Q.x >= W || step.Q.y >= H) break;
            if (canvas.pace && !canvas.pace->going())
                return;
            S = step.E;
            P = step.Q;
        }
        if (canvas.pace && !canvas.pace->branched(b, nb))
            return;
    }
}

} // namespace Bolt
} // namespace Zelto::Document::Filters
