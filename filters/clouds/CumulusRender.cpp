#include "filters/clouds/CumulusRender.h"

#include "filters/render/ApplyOperands.h"
#include "filters/render/CubicKernel.h"
#include "filters/render/EffectRandom.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ElementType.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "datastorage/normal/NormalBlend.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/region/RegionOps.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr int kFieldSide = 400;



// Reflects a shifted position back into 0..n-1.
int mirrored(int p, int n)
{
    const int period = 2 * n - 1;
    int m = period > 0 ? p % period : 0;
    if (m >= n)
        m = 2 * n - 2 - m;
    return std::clamp(m, 0, n - 1);
}

// One pass of the recursive filter over n samples read through in(i) (the
// last sample repeated over the padding), written through out(i).
struct Coefficients : RecursiveGauss
{
    int pad;
};

Coefficients coefficients(float sigma)
{
    return {recursiveGauss(recursiveGaussTaps(sigma)), roundAway(double(3.f * sigma))};
}

// line holds n samples; w and o hold n + pad each.
void filterLine(const Coefficients& c, float* line, int n, std::vector<float>& w, std::vector<float>& o)
{
    const int L = n + c.pad;
    auto in = [&](int i) { return line[std::min(i, n - 1)]; };
    w[0] = in(0);
    if (L > 1)
        w[1] = c.B * in(1) + (1.f - c.B) * in(0);
    if (L > 2)
        w[2] = c.B * in(2) + c.b1 * w[1] + (c.b2 + c.b3) * in(0);
    for (int i = 3; i < L; ++i)
        w[i] = c.B * in(i) + c.b1 * w[i - 1] + c.b2 * w[i - 2] + c.b3 * w[i - 3];
    const int e = L - 1;
    o[e] = w[e];
    if (e >= 1)
        o[e - 1] = c.B * w[e - 1] + (1.f - c.B) * w[e];
    if (e >= 2)
        o[e - 2] = c.B * w[e - 2] + c.b1 * o[e - 1] + (c.b2 + c.b3) * w[e];
    for (int i = e - 3; i >= 0; --i)
        o[i] = c.B * w[i] + c.b1 * o[i + 1] + c.b2 * o[i + 2] + c.b3 * o[i + 3];
    std::copy(o.begin(), o.begin() + n, line);
}

// The lines one chunk of the blur works in: a row or column and the two
// passes' padded results.
struct WorkLines
{
    WorkLines(int longest, int pad)
        : line(std::size_t(longest), 0.f), w(std::size_t(longest + pad), 0.f), o(w.size(), 0.f)
    {
    }
    std::vector<float> line, w, o;
};

} // namespace

CumulusGrid cumulusGrid(int imageWidth, int imageHeight)
{
    CumulusGrid g;
    g.scale = float(std::max(imageWidth, imageHeight)) / float(kFieldSide);
    // A very thin image would round its short side to no element at all.
    g.width = std::max(1, roundAway(double(imageWidth) / double(g.scale)));
    g.height = std::max(1, roundAway(double(imageHeight) / double(g.scale)));
    return g;
}

float cumulusLatticeValue(std::int32_t r, std::int32_t c)
{
    // Wrapping 32-bit arithmetic: unsigned products, read back as signed.
    const std::uint32_t ur = std::uint32_t(r), uc = std::uint32_t(c);
    const std::int32_t Rr = std::int32_t(((ur * 21176320u) | 29u) * ur * 32412u);
    const std::int32_t P = std::int32_t((uc * 32412u) * ((uc * 21176320u) + 23u));
    const std::int32_t mix = (P % 31) + (Rr % 13);
    std::uint32_t h = (std::uint32_t(P) + std::uint32_t(Rr)) * std::uint32_t(mix);
    h &= 0x7ffffffcu;
    h %= 432435136u;
    return float(h) / 432435136.0f;
}

float cumulusNoise(int x, int y, int sizeNoise)
{
    // The field is stretched across, so features are wider than tall.
    const float u = 2.5f * float(y), v = float(x);
    float f = 1.f, amplitude = 1.f, sum = 0.f, weights = 0.f;
    for (int octave = 0; octave < 5; ++octave) {
        const float uu = u / f / float(sizeNoise), vv = v / f / float(sizeNoise);
        const int iu = int(std::round(uu)), iv = int(std::round(vv));
        float value = 0.f;
        for (int i = -2; i <= 2; ++i) {
            const float ku = cubicConvolutionWeight(std::fabs(float(i + iu) - uu));
            for (int j = -2; j <= 2; ++j)
                value += cumulusLatticeValue(iu + i, iv + j) * ku *
                         cubicConvolutionWeight(std::fabs(float(j + iv) - vv));
        }
        sum += value * amplitude;
        weights += amplitude;
        f *= 0.4f;
        amplitude *= 0.7f;
    }
    return sum / weights;
}

void cumulusRecursiveGaussian(int x0, int y0, int x1, int y1, int stride, const float* src, float* dst, float sigma,
                              unsigned threads)
{
    if (x1 <= x0 || y1 <= y0)
        return;
    if (!(sigma > 0.f)) {
        if (src != dst)
            for (int y = y0; y < y1; ++y)
                std::copy(src + std::ptrdiff_t(y) * stride + x0, src + std::ptrdiff_t(y) * stride + x1,
                          dst + std::ptrdiff_t(y) * stride + x0);
        return;
    }
    const Coefficients c = coefficients(sigma);
    const int longest = std::max(x1 - x0, y1 - y0);
    // Each row, then each column, is filtered on its own: the worker pool
    // shares them out, each chunk with its own work lines.
    JobsPool::parallelFor(
        std::uint32_t(y0), std::uint32_t(y1),
        [&](std::uint32_t first, std::uint32_t last) {
            WorkLines k(longest, c.pad);
            for (int y = int(first); y < int(last); ++y) {
                const float* s = src + std::ptrdiff_t(y) * stride;
                std::copy(s + x0, s + x1, k.line.begin());
                filterLine(c, k.line.data(), x1 - x0, k.w, k.o);
                std::copy(k.line.begin(), k.line.begin() + (x1 - x0), dst + std::ptrdiff_t(y) * stride + x0);
            }
        },
        8, threads);
    JobsPool::parallelFor(
        std::uint32_t(x0), std::uint32_t(x1),
        [&](std::uint32_t first, std::uint32_t last) {
            WorkLines k(longest, c.pad);
            for (int x = int(first); x < int(last); ++x) {
                for (int y = y0; y < y1; ++y)
                    k.line[std::size_t(y - y0)] = dst[std::ptrdiff_t(y) * stride + x];
                filterLine(c, k.line.data(), y1 - y0, k.w, k.o);
                for (int y = y0; y < y1; ++y)
                    dst[std::ptrdiff_t(y) * stride + x] = k.line[std::size_t(y - y0)];
            }
        },
        8, threads);
}

namespace {

constexpr int kTileSide = 64;

// Paints one layer's alpha and shaded colour into LA and the three colour
// channels, tile by tile, over a band of its rectangle one tile row high.
class LayerPainter
{
public:
    LayerPainter(const CumulusLayerShape& layer, const float* noise, int sw, int sh, float s, const float colour[3])
        : m_l(layer), m_noise(noise), m_sw(sw), m_sh(sh), m_s(s)
    {
        std::copy(colour, colour + 3, m_colour);
        const int W = layer.full.width();
        m_yScale = float(layer.field.height()) / float(layer.full.height());
        const float xScale = float(layer.field.width()) / float(W);
        // What depends on the column alone, worked out once per layer.
        m_col0.resize(std::size_t(W));
        m_col1.resize(std::size_t(W));
        m_noiseCol.resize(std::size_t(W));
        m_colFrac.resize(std::size_t(W));
        for (int X = layer.full.left; X < layer.full.right; ++X) {
            const std::size_t j = std::size_t(X - layer.full.left);
            const float xs = float(X - layer.full.left) * xScale;
            const int ix = int(xs);
            m_colFrac[j] = xs - float(ix);
            m_col0[j] = layer.field.left + ix;
            m_col1[j] = std::min(layer.field.left + ix + 1, layer.field.right - 1);
            m_noiseCol[j] = mirrored(int(float(X) / s) + layer.offX, sw);
        }
    }

    void paint(const Rect& band, DataChannel& LA, DataChannel* const shades[3]) const
    {
        struct Row
        {
            const float* row0;
            const float* row1;
            const float* noise;
            float fy, gradient;
        };
        Row rows[kTileSide];
        const float* C = m_l.density.data();
        for (int Y = band.top; Y < band.bottom; ++Y) {
            Row& r = rows[Y - band.top];
            const float ys = float(Y - m_l.full.top) * m_yScale;
            const int iy = int(ys);
            r.fy = ys - float(iy);
            const int r0 = m_l.field.top + iy, r1 = std::min(m_l.field.top + iy + 1, m_l.field.bottom - 1);
            r.row0 = C + std::ptrdiff_t(r0) * m_sw;
            r.row1 = C + std::ptrdiff_t(r1) * m_sw;
            r.noise = m_noise + std::ptrdiff_t(mirrored(int(float(Y) / m_s) + m_l.offY, m_sh)) * m_sw;
            r.gradient = ((float(Y) / m_s - m_l.cy + m_l.ry) * 0.5f / m_l.ry) * m_l.k;
        }
        const int ty = band.top / kTileSide;
        for (int tx = band.left / kTileSide; tx * kTileSide < band.right; ++tx) {
            const int X0 = std::max(int(band.left), tx * kTileSide);
            const int X1 = std::min(int(band.right), (tx + 1) * kTileSide);
            // Each tile is checked for one value as it is left, as a bulk
            // write would.
            DataChannel::TileReadWrite alphaTile(&LA, -1, 1), colourTile[3] = {{shades[0], -1, 1},
                                                                                {shades[1], -1, 1},
                                                                                {shades[2], -1, 1}};
            alphaTile.switchToXY(tx, ty);
            for (auto& t : colourTile)
                t.switchToXY(tx, ty);
            float* out[4] = {alphaTile.ptr<float>(), colourTile[0].ptr<float>(), colourTile[1].ptr<float>(),
                             colourTile[2].ptr<float>()};
            for (int Y = band.top; Y < band.bottom; ++Y) {
                const Row& r = rows[Y - band.top];
                const float fy = r.fy;
                const std::size_t at = std::size_t(Y & (kTileSide - 1)) * kTileSide;
                for (int X = X0; X < X1; ++X) {
                    const std::size_t j = std::size_t(X - m_l.full.left);
                    const float fx = m_colFrac[j];
                    const int c0 = m_col0[j], c1 = m_col1[j];
                    float v = (1.f - fx) * (1.f - fy) * r.row0[c0] + fx * (1.f - fy) * r.row0[c1] +
                              (1.f - fx) * fy * r.row1[c0] + fx * fy * r.row1[c1];
                    v = v > 1.f ? 1.f : (v < 0.f ? 0.f : v);
                    const std::size_t i = at + std::size_t(X & (kTileSide - 1));
                    out[0][i] = v;
                    const float sh = (r.noise[m_noiseCol[j]] - 0.55f) * m_l.a + r.gradient;
                    for (int ch = 0; ch < 3; ++ch)
                        out[1 + ch][i] = std::clamp(m_colour[ch] - sh, 0.f, 1.f);
                }
            }
        }
    }

private:
    const CumulusLayerShape& m_l;
    const float* m_noise;
    int m_sw, m_sh;
    float m_s;
    float m_colour[3];
    float m_yScale;
    std::vector<int> m_col0, m_col1, m_noiseCol;
    std::vector<float> m_colFrac;
};

// The reduced mask, its softening and the cloud layers on the reduced grid,
// in the random state's fixed order. False when cancelled or when the mask
// could not be read; the layers are then incomplete.
bool shapeLayers(const std::int32_t* v, const DataChannel& mask, const CumulusGrid& g, const float* noise,
                 std::vector<CumulusLayerShape>& layers, ProgressData* progress, unsigned threads)
{
    const int sw = g.width, sh = g.height;
    const float s = g.scale;
    const int w = mask.width(), h = mask.height();
    const std::size_t fieldSize = std::size_t(sw) * std::size_t(sh);
    // A step after the reduced mask, after its softening and after each
    // layer: twenty layers of a large picture take longer than a cancel may
    // wait.
    const int count = v[CumulusLayer];
    if (progress)
        progress->setStepCount(count + 2);
    std::vector<float> A(fieldSize, 0.f), B(fieldSize, 0.f);
    if (sw <= w && sh <= h) {
        DataChannel reduced(sw, sh, ElemU8);
        std::vector<std::uint8_t> bytes(fieldSize);
        if (!RegionOps::rescaleSumming<unsigned char>(mask, reduced, nullptr) ||
            !getData(reduced, reduced.rect(), bytes.data(), std::uint32_t(sw)))
            return false;
        for (std::size_t i = 0; i < fieldSize; ++i)
            A[i] = bytes[i] ? 1.f : 0.f;
    } else {
        // An image smaller than the grid: averaging cannot enlarge, so each
        // element takes the mask pixel it falls on.
        std::vector<std::uint8_t> bytes(std::size_t(w) * std::size_t(h));
        if (!getData(mask, mask.rect(), bytes.data(), std::uint32_t(w)))
            return false;
        for (int y = 0; y < sh; ++y) {
            const int my = std::min(int(float(y) * s), h - 1);
            for (int x = 0; x < sw; ++x) {
                const int mx = std::min(int(float(x) * s), w - 1);
                A[std::size_t(y) * sw + x] = bytes[std::size_t(my) * w + mx] ? 1.f : 0.f;
            }
        }
    }
    int minX = sw, minY = sh, maxX = -1, maxY = -1;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            if (A[std::size_t(y) * sw + x] != 0.f) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    // Strokes too faint to survive the reduction draw no cloud.
    if (maxX < 0)
        return true;
    const int W = maxX - minX, H = maxY - minY;
    if (progress)
        progress->step();
    if (canceled(progress))
        return false;

    cumulusRecursiveGaussian(0, 0, sw, sh, sw, A.data(), B.data(), float(v[CumulusEdge]), threads);
    if (progress)
        progress->step();
    if (canceled(progress))
        return false;

    int R = int(std::sqrt(double(H) * double(W) * 18.0));
    if (R < 4)
        R = 3;

    const float O = 1.f - float(v[CumulusTransparency]) / 100.f;
    const float D = (float(v[CumulusRelief]) / 10.f) * O;
    const float B0 = O - 0.6f * D;
    const float S = float(v[CumulusSmoothness]) / 10.f;

    // The rows of a layer's density are independent; each row keeps its own
    // extent, which are joined in row order afterwards.
    struct RowExtent
    {
        int x0, x1;
    };
    std::vector<RowExtent> extents(static_cast<std::size_t>(sh));

    EffectRandom random;
    random.state = 102;
    for (int l = 0; l < count; ++l) {
        const int d1 = random.draw(), d2 = random.draw(), d3 = random.draw();
        const int d4 = random.draw(), d5 = random.draw(), d6 = random.draw();
        const float dx = float((d1 % 129) * W) / 128.f;
        const float dy = float((d2 % 129) * H) / 128.f;
        const int rx = d3 % R + 25, ry = d4 % R + 25;
        const int offX = d5 % sw, offY = d6 % sh;
        const int cx = roundAway(double(dx)) + minX, cy = roundAway(double(dy)) + minY;

        std::vector<float> C(fieldSize, 0.f);
        JobsPool::parallelFor(
            0, std::uint32_t(sh),
            [&](std::uint32_t first, std::uint32_t last) {
                for (int y = int(first); y < int(last); ++y) {
                    RowExtent& e = extents[std::size_t(y)];
                    e = {sw, 0};
                    const float ey = float(y - cy) / float(ry);
                    const float t = ((float(ry) + float(y - cy)) * 0.5f) / float(ry);
                    const int ny = mirrored(y + offY, sh);
                    for (int x = 0; x < sw; ++x) {
                        const float ex = float(x - cx) / float(rx);
                        const float d2sq = ex * ex + ey * ey;
                        if (!(d2sq < 1.f))
                            continue;
                        const std::size_t i = std::size_t(y) * sw + x;
                        const int nx = mirrored(x + offX, sw);
                        const float n = noise[std::size_t(ny) * sw + nx];
                        const float n2 = noise[std::size_t(sh - 1 - ny) * sw + (sw - 1 - nx)];
                        if ((B[i] - 0.05f) * (1.f - std::sqrt(d2sq)) * (n * n) >
                            ((n2 * 0.6f * t) + 1.f) * 0.35f / (t + 1.f)) {
                            C[i] = n * D + B0;
                            e.x0 = std::min(e.x0, x);
                            e.x1 = std::max(e.x1, x + 1);
                        }
                    }
                }
            },
            8, threads);
        int bx0 = sw, by0 = sh, bx1 = 0, by1 = 0;
        for (int y = 0; y < sh; ++y) {
            const RowExtent& e = extents[std::size_t(y)];
            if (e.x1 <= e.x0)
                continue;
            bx0 = std::min(bx0, e.x0);
            bx1 = std::max(bx1, e.x1);
            by0 = std::min(by0, y);
            by1 = std::max(by1, y + 1);
        }
        if (bx1 <= bx0)
            continue;

        const float sigma = ((float(l) / float(count)) * 3.f + 1.f) * S;
        const int grow = roundAway(double(3.f * sigma + 0.5f));
        const Rect field = Rect(bx0 - grow, by0 - grow, bx1 + grow, by1 + grow).intersected(Rect(0, 0, sw, sh));
        cumulusRecursiveGaussian(field.left, field.top, field.right, field.bottom, sw, C.data(), C.data(), sigma,
                                 threads);

        Rect full(roundAway(double(float(field.left) * s)), roundAway(double(float(field.top) * s)),
                  roundAway(double(float(field.right) * s)), roundAway(double(float(field.bottom) * s)));
        if (!full.isEmpty())
            full = full.intersected(Rect(0, 0, w, h));

        CumulusLayerShape layer;
        layer.full = full;
        layer.field = field;
        layer.offX = offX;
        layer.offY = offY;
        layer.cy = float(cy);
        layer.ry = float(ry);
        // The shader's two numbers come from the same state, eight bits each.
        random.draw();
        layer.a = float((random.state >> 16) & 0xFFu) / 1792.f;
        random.draw();
        layer.k = float((random.state >> 16) & 0xFFu) / 2048.f;
        if (!full.isEmpty()) {
            layer.density = std::move(C);
            layers.push_back(std::move(layer));
        }
        if (progress)
            progress->step();
        if (canceled(progress))
            return false;
    }
    return true;
}

} // namespace

CumulusOutcome renderCumulus(MaskEffectParams& p, const PixelPlane& source, const DataChannel& mask,
                             PixelPlane& result, CumulusCache& cache, ProgressData* progress, unsigned threads)
{
    static const MaskEffectSpec rowsOnly{nullptr, nullptr, nullptr, kCumulusRows, CumulusFieldCount, nullptr, 0, 0};
    MaskEffectShell::clamp(rowsOnly, p);
    const std::int32_t* v = p.values.data();
    const std::uint32_t channels = source.channelMask(kAllColourAndAlpha);
    const int w = source.width(), h = source.height();
    const Rect plane(0, 0, w, h);
    auto copySource = [&] {
        copyPlane(result, source, channels, plane, QPoint(0, 0));
        return CumulusOutcome::SourceCopied;
    };
    if (w <= 0 || h <= 0 || mask.width() != w || mask.height() != h || mask.nonZeroBounds(plane).isEmpty())
        return copySource();

    ProgressStage outer(progress);
    auto unfinished = [&] {
        p.values[CumulusLayer] = -1;
        return CumulusOutcome::Cancelled;
    };
    PixelPlane work(result);
    copyPlane(work, source, channels, plane, QPoint(0, 0));

    const CumulusGrid g = cumulusGrid(w, h);
    const int sw = g.width, sh = g.height;
    const std::size_t fieldSize = std::size_t(sw) * std::size_t(sh);

    // Noise field.
    RenderCacheKey noiseKey;
    noiseKey.values = {v[CumulusSizeNoise]};
    noiseKey.revision = p.revision;
    noiseKey.width = w;
    noiseKey.height = h;
    double remaining = 1.0;
    if (!cache.noiseKey.matches(noiseKey) || cache.noise.size() != fieldSize) {
        cache.noiseKey.invalidate();
        // The layers are shaped from the field: they go with it.
        cache.layersKey.invalidate();
        cache.noise.assign(fieldSize, 0.f);
        if (progress)
            progress->nextStep(0.2);
        {
            ProgressStage noiseStage(progress);
            if (progress)
                progress->setStepCount(sh);
            // Rows on the worker pool in one go; the cancel flag is read
            // before each row, and a field with a row left out is unfinished.
            std::atomic<bool> skipped{false};
            JobsPool::parallelFor(
                0, std::uint32_t(sh),
                [&](std::uint32_t first, std::uint32_t last) {
                    for (int y = int(first); y < int(last); ++y) {
                        if (canceled(progress)) {
                            skipped.store(true);
                            return;
                        }
                        for (int x = 0; x < sw; ++x)
                            cache.noise[std::size_t(y) * sw + x] = cumulusNoise(x, y, v[CumulusSizeNoise]);
                        if (progress)
                            progress->step();
                    }
                },
                1, threads);
            if (skipped.load())
                return unfinished();
        }
        float largest = -1.f;
        for (float e : cache.noise)
            largest = std::max(largest, e);
        // A field without a positive element stays as it is rather than
        // flipping its sign or dividing by zero.
        if (largest > 0.f)
            for (float& e : cache.noise)
                e /= largest;
        cache.noiseKey = noiseKey;
        ++cache.noiseBuilds;
        remaining = 0.8;
    }
    const float* noise = cache.noise.data();

    // Cloud layers: every value but the colour shapes them.
    RenderCacheKey layersKey;
    layersKey.values = {v[CumulusLayer],        v[CumulusEdge],     v[CumulusSmoothness],
                        v[CumulusRelief],       v[CumulusTransparency], v[CumulusSizeNoise]};
    layersKey.revision = p.revision;
    layersKey.width = w;
    layersKey.height = h;
    if (!cache.layersKey.matches(layersKey)) {
        cache.layersKey.invalidate();
        cache.layers.clear();
        constexpr double kShapeShare = 0.05;
        if (progress)
            progress->nextStep(kShapeShare);
        remaining -= kShapeShare;
        ProgressStage shaping(progress);
        if (!shapeLayers(v, mask, g, noise, cache.layers, progress, threads)) {
            cache.layers.clear();
            return unfinished();
        }
        cache.layersKey = layersKey;
        ++cache.layerBuilds;
    }
    if (cache.layers.empty()) {
        result = work;
        return CumulusOutcome::Rendered;
    }

    const std::int32_t type = work.commonType();
    const bool hasAlpha = work.hasChannel(ChannelAlpha);
    DataChannel fullAlpha;
    if (!hasAlpha) {
        // Without an alpha channel the image counts as opaque.
        fullAlpha = DataChannel(w, h, type);
        fillFull(fullAlpha, plane);
    }
    // Each chunk of bands composes with operators of its own: an operator
    // hands its plan from classifying to processing a block.
    struct Operators
    {
        BaseDataProcessing::ptr_t blend, alphaUnion;
        bool make(std::int32_t type, bool hasAlpha)
        {
            createDataProcessing_blend(blend, type, type, type, ElemF32, ElemF32);
            if (hasAlpha)
                createDataProcessing_alpha_blend(alphaUnion, type, type, ElemF32);
            return blend && (!hasAlpha || alphaUnion);
        }
    };
    if (!Operators().make(type, hasAlpha))
        return unfinished();
    DataChannel* outs[3];
    for (int ch = 0; ch < 3; ++ch)
        outs[ch] = work.channelRW(std::uint32_t(2 + ch));
    DataChannel* outAlpha = hasAlpha ? work.channelRW(ChannelAlpha) : nullptr;

    const double share = remaining / v[CumulusLayer];
    const std::uint32_t rgba = std::uint32_t(v[CumulusColor]);
    const float colour[3] = {float((rgba >> 16) & 0xFFu) / 255.f, float((rgba >> 8) & 0xFFu) / 255.f,
                             float(rgba & 0xFFu) / 255.f};

    for (const CumulusLayerShape& layer : cache.layers) {
        const LayerPainter painter(layer, noise, sw, sh, g.scale, colour);
        const Rect& full = layer.full;
        const int firstRow = full.top / kTileSide;
        const int bands = (full.bottom - 1) / kTileSide - firstRow + 1;
        // The layer is composed over what the layers before it left.
        const DataChannel alphaBefore(hasAlpha ? *outAlpha : fullAlpha);
        DataChannel backgrounds[3];
        for (int ch = 0; ch < 3; ++ch)
            if (outs[ch])
                backgrounds[ch] = *outs[ch];
        if (progress)
            progress->nextStep(share);
        ProgressStage stage(progress);
        if (progress)
            progress->setStepCount(bands);
        // Bands of one tile row touch tiles no other band touches: the
        // worker pool paints and composes them side by side. Each chunk
        // paints into channels of its own and composes into its own copies
        // of the image's channels, handing the band's tiles over when done:
        // making a tile writable copies it under its channel's lock, and
        // workers doing that on shared channels would wait for each other.
        JobsPool::parallelFor(
            0, std::uint32_t(bands),
            [&](std::uint32_t first, std::uint32_t last) {
                Operators ops;
                ops.make(type, hasAlpha);
                DataChannel LA(w, h, ElemF32), CR(w, h, ElemF32), CG(w, h, ElemF32), CB(w, h, ElemF32);
                DataChannel* const shades[3] = {&CR, &CG, &CB};
                DataChannel own[3], ownAlpha;
                for (int ch = 0; ch < 3; ++ch)
                    if (outs[ch])
                        own[ch] = *outs[ch];
                if (hasAlpha)
                    ownAlpha = *outAlpha;
                // Reading a tile takes its channel's lock too: the chunk
                // reads from copies of its own.
                const DataChannel before(alphaBefore);
                DataChannel under[3];
                for (int ch = 0; ch < 3; ++ch)
                    under[ch] = backgrounds[ch];
                for (std::uint32_t b = first; b < last; ++b) {
                    if (canceled(progress))
                        return;
                    const int top = (firstRow + int(b)) * kTileSide;
                    const Rect band(full.left, std::max(top, int(full.top)), full.right,
                                    std::min(top + kTileSide, int(full.bottom)));
                    painter.paint(band, LA, shades);
                    const RectSet area(band);
                    for (int ch = 0; ch < 3; ++ch)
                        if (outs[ch])
                            applyDataProcessing5(ops.blend.get(), targetOver(&own[ch], area), from(&under[ch]),
                                                 from(&before), from(shades[ch]), from(&LA), nullptr);
                    if (hasAlpha)
                        applyDataProcessing3(ops.alphaUnion.get(), targetOver(&ownAlpha, area), from(&before),
                                             from(&LA), nullptr);
                    const int ty = top / kTileSide;
                    for (int tx = band.left / kTileSide; tx * kTileSide < band.right; ++tx) {
                        const int n = ty * int(LA.tilesX()) + tx;
                        for (int ch = 0; ch < 3; ++ch)
                            if (outs[ch])
                                outs[ch]->shareTile(n, own[ch], n);
                        if (hasAlpha)
                            outAlpha->shareTile(n, ownAlpha, n);
                    }
                    // A band of a wide picture takes milliseconds, a layer
                    // far longer: the bar moves by bands.
                    if (progress)
                        progress->step();
                }
            },
            1, threads);
        if (canceled(progress))
            return unfinished();
    }
    result = work;
    return CumulusOutcome::Rendered;
}

} // namespace Zelto::Document::Filters
