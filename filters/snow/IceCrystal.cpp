#include "filters/snow/IceCrystal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "filters/render/EffectRandom.h"

namespace Zelto::Document::Filters {

namespace {

constexpr unsigned char kEmpty = 0;
constexpr unsigned char kFrame = 127;
constexpr unsigned char kCrystal = 255;
constexpr int kMaxSteps = 1500;
// Far beyond any density the panel offers; keeps the walk bounded whatever
// the settings hold.
constexpr double kMaxWalkersPerCell = 4.0;

const int kStepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
const int kStepY[8] = {0, 0, 1, -1, -1, 1, 1, -1};

int roundHalfAway(float v)
{
    return int(v < 0.0f ? v - 0.5f : v + 0.5f);
}

// The image with a one-cell frame, so a walker's step and neighbour tests
// need no bounds checks.
class Grid
{
public:
    Grid(const MatrixDynamic<float>& flake) : m_w(flake.width()), m_h(flake.height()), m_stride(m_w + 2)
    {
        m_cells.assign(std::size_t(m_stride) * std::size_t(m_h + 2), kFrame);
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                at(x, y) = flake(x, y) > 0.5f ? kCrystal : kEmpty;
    }
    unsigned char& at(int x, int y) { return m_cells[std::size_t(y + 1) * m_stride + std::size_t(x + 1)]; }

    bool touchesCrystal(int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && at(x + dx, y + dy) == kCrystal)
                    return true;
        return false;
    }

    // The walker's cell and its images under the six rotations and mirrors.
    void freeze(int x, int y)
    {
        const float cx = float(m_w / 2), cy = float(m_h / 2);
        const float ux = float(x) - cx, uy = float(y) - cy;
        const float r = std::sqrt(ux * ux + uy * uy);
        const float theta = std::atan2(uy, ux);
        for (int k = 0; k < 6; ++k) {
            const float a = float(k) * 1.0471976f;
            set(cx + r * std::cos(theta + a), cy + r * std::sin(theta + a));
            set(cx + r * std::cos(a - theta), cy + r * std::sin(a - theta));
        }
    }

private:
    void set(float fx, float fy)
    {
        const int px = roundHalfAway(fx), py = roundHalfAway(fy);
        if (px >= 0 && px < m_w && py >= 0 && py < m_h)
            at(px, py) = kCrystal;
    }

    int m_w, m_h, m_stride;
    std::vector<unsigned char> m_cells;
};

void runWalkers(Grid& grid, int w, int h, float density, EffectRandom& random)
{
    const float wanted = float(h) * (float(w) * (density * 0.01f));
    const double limit = kMaxWalkersPerCell * double(w) * double(h);
    const long long count = wanted > 0.0f ? (long long)(std::min(double(wanted), limit)) : 0;
    for (long long n = 0; n < count; ++n) {
        int x = random.draw() % w;
        int y = random.draw() % h;
        if (grid.at(x, y) == kCrystal)
            continue;
        for (int step = 0; step < kMaxSteps; ++step) {
            const int d = random.draw() & 7;
            x += kStepX[d];
            y += kStepY[d];
            if (grid.at(x, y) != kEmpty)
                break; // the frame or straight onto the crystal
            if (grid.touchesCrystal(x, y)) {
                grid.freeze(x, y);
                break;
            }
        }
    }
}

unsigned char coverage(int w, int h)
{
    const int q = std::min(w, h) / 8;
    const float v = q == 0 ? 0.0f : 1.0f / (4.0f / float(q) + 1.0f);
    return static_cast<unsigned char>(roundHalfAway(v < 0.0f ? 0.0f : std::min(1.0f, v) * 255.0f));
}

// Spots of the upper half; the lower half gets their point reflections.
void paintSpots(Grid& grid, int w, int h, EffectRandom& random, IceCrystal& ice)
{
    const unsigned char A = coverage(w, h);
    const int half = std::max(w, h) / 2;
    for (int y = 0; y < (h + 1) / 2; ++y) {
        for (int x = 0; x < w; ++x) {
            if (grid.at(x, y) != kCrystal)
                continue;
            const int a = random.draw(), b = random.draw(), c = random.draw(), t = random.draw();
            const unsigned char shade = static_cast<unsigned char>(7 + a % 80 + b % 80 + c % 80);
            const int rnd = t % half;
            const int lo = rnd >= 4 ? 1 : 0;
            const int hi = rnd >= 3 ? 1 : 0;
            for (int yy = std::max(0, y - lo); yy <= std::min(h - 1, y + hi); ++yy)
                for (int xx = std::max(0, x - lo); xx <= std::min(w - 1, x + hi); ++xx) {
                    ice.alpha(xx, yy) = A;
                    ice.alpha(w - 1 - xx, h - 1 - yy) = A;
                    ice.shade(xx, yy) = shade;
                    ice.shade(w - 1 - xx, h - 1 - yy) = shade;
                }
        }
    }
}

} // namespace

void boxMean8(int rx, int ry, int width, int height, const unsigned char* source, unsigned char* destination)
{
    if (width < 1 || height < 1 || rx < 0 || ry < 0)
        return;
    std::vector<float> columns(std::size_t(width), 0.0f);
    // Column sums of the rows 0 .. ry - 1, ready to take row ry on the first
    // output row.
    for (int y = 0; y < std::min(ry, height); ++y)
        for (int x = 0; x < width; ++x)
            columns[std::size_t(x)] += float(source[std::size_t(y) * width + x]);
    for (int y = 0; y < height; ++y) {
        const int enter = y + ry, leave = y - ry - 1;
        if (enter < height)
            for (int x = 0; x < width; ++x)
                columns[std::size_t(x)] += float(source[std::size_t(enter) * width + x]);
        if (leave >= 0)
            for (int x = 0; x < width; ++x)
                columns[std::size_t(x)] -= float(source[std::size_t(leave) * width + x]);
        const int rows = std::min(height - 1, y + ry) - std::max(0, y - ry) + 1;
        float sum = 0.0f;
        for (int x = 0; x < std::min(rx, width); ++x)
            sum += columns[std::size_t(x)];
        unsigned char* out = destination + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            if (x + rx < width)
                sum += columns[std::size_t(x + rx)];
            if (x - rx - 1 >= 0)
                sum -= columns[std::size_t(x - rx - 1)];
            const int cols = std::min(width - 1, x + rx) - std::max(0, x - rx) + 1;
            out[x] = static_cast<unsigned char>(sum / float(cols * rows) + 0.5f);
        }
    }
}

void buildIceCrystal(const MatrixDynamic<float>& flake, std::int32_t seed, bool smooth, float density,
                     IceCrystal& ice)
{
    const int w = flake.width(), h = flake.height();
    ice.alpha.resize(w, h);
    ice.alpha.clear();
    ice.shade.resize(w, h);
    ice.shade.clear();
    if (w < 2 || h < 2)
        return;

    Grid grid(flake);
    EffectRandom random{std::uint32_t(seed) + 29u};
    runWalkers(grid, w, h, density, random);
    paintSpots(grid, w, h, random, ice);

    if (smooth) {
        ice.scratch.resize(w, h);
        boxMean8(1, 1, w, h, ice.alpha.data(), ice.scratch.data());
        ice.alpha.swap(ice.scratch);
        boxMean8(1, 1, w, h, ice.shade.data(), ice.scratch.data());
        ice.shade.swap(ice.scratch);
    }
}

} // namespace Zelto::Document::Filters
