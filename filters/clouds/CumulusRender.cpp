#include "filters/clouds/CumulusRender.h"

#include "filters/ApplyOperands.h"
#include "filters/EffectRandom.h"

#include "datastorage/ElementType.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "datastorage/normal/NormalBlend.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/region/RegionOps.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Document {
namespace Filters {

using namespace DataStorage;

const MaskEffectRow kCumulusRows[CumulusFieldCount] = {
    {"Layer", fourCharCode("aCu1"), 1, 1, 20, 5, false},
    {"Edge", fourCharCode("aCu2"), 1, 0, 30, 15, false},
    {"Smoothness", fourCharCode("aCu3"), 1, 0, 50, 7, false},
    {"Relief", fourCharCode("aCu4"), 1, 1, 100, 40, false},
    {"Transparency", fourCharCode("aCu5"), 1, 0, 100, 50, false},
    {"SizeNoise", fourCharCode("aCu6"), 1, 1, 100, 50, false},
    {"Color", fourCharCode("aCu7"), 1, 0, 0, std::int32_t(0xFFFFFFFFu), true},
};

namespace {

constexpr std::uint32_t kAllColourAndAlpha = 0x7FFFFFFEu; // ids 1 to 30
constexpr int kFieldSide = 400;
constexpr int kBand = 128; // full-resolution rows per pass of a layer

int roundAway(double v) { return int(v < 0 ? v - 0.5 : v + 0.5); }

bool canceled(const ProgressData* progress) { return progress && progress->isCanceled(); }

float cubic(float d)
{
    if (d < 1.f)
        return 1.5f * d * d * d - 2.5f * d * d + 1.f;
    if (d < 2.f)
        return -0.5f * d * d * d + 2.5f * d * d - 4.f * d + 2.f;
    return 0.f;
}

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
struct Coefficients
{
    float Bc, b1, b2, b3;
    int pad;
};

Coefficients coefficients(float sigma)
{
    float q;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.96330f;
    else if (sigma >= 0.5f)
        q = 3.97156f - 4.14554f * std::sqrt(1.f - 0.26891f * sigma);
    else
        q = 0.229541f * sigma;
    const float q2 = q * q, q3 = q2 * q;
    const float b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    Coefficients c;
    c.b1 = (2.44413f * q + 2.85619f * q2 + 1.26661f * q3) / b0;
    c.b2 = -(1.4281f * q2 + 1.26661f * q3) / b0;
    c.b3 = 0.422205f * q3 / b0;
    c.Bc = 1.f - (c.b1 + c.b2 + c.b3);
    c.pad = roundAway(double(3.f * sigma));
    return c;
}

// line holds n samples; w and o hold n + pad each.
void filterLine(const Coefficients& c, float* line, int n, std::vector<float>& w, std::vector<float>& o)
{
    const int L = n + c.pad;
    auto in = [&](int i) { return line[std::min(i, n - 1)]; };
    w[0] = in(0);
    if (L > 1)
        w[1] = c.Bc * in(1) + (1.f - c.Bc) * in(0);
    if (L > 2)
        w[2] = c.Bc * in(2) + c.b1 * w[1] + (c.b2 + c.b3) * in(0);
    for (int i = 3; i < L; ++i)
        w[i] = c.Bc * in(i) + c.b1 * w[i - 1] + c.b2 * w[i - 2] + c.b3 * w[i - 3];
    const int e = L - 1;
    o[e] = w[e];
    if (e >= 1)
        o[e - 1] = c.Bc * w[e - 1] + (1.f - c.Bc) * w[e];
    if (e >= 2)
        o[e - 2] = c.Bc * w[e - 2] + c.b1 * o[e - 1] + (c.b2 + c.b3) * w[e];
    for (int i = e - 3; i >= 0; --i)
        o[i] = c.Bc * w[i] + c.b1 * o[i + 1] + c.b2 * o[i + 2] + c.b3 * o[i + 3];
    std::copy(o.begin(), o.begin() + n, line);
}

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
            const float ku = cubic(std::fabs(float(i + iu) - uu));
            for (int j = -2; j <= 2; ++j)
                value += cumulusLatticeValue(iu + i, iv + j) * ku * cubic(std::fabs(float(j + iv) - vv));
        }
        sum += value * amplitude;
        weights += amplitude;
        f *= 0.4f;
        amplitude *= 0.7f;
    }
    return sum / weights;
}

void cumulusRecursiveGaussian(int x0, int y0, int x1, int y1, int stride, const float* src, float* dst, float sigma)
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
    std::vector<float> line(std::size_t(longest), 0.f);
    std::vector<float> w(std::size_t(longest + c.pad), 0.f), o(w.size(), 0.f);
    for (int y = y0; y < y1; ++y) {
        const float* s = src + std::ptrdiff_t(y) * stride;
        std::copy(s + x0, s + x1, line.begin());
        filterLine(c, line.data(), x1 - x0, w, o);
        std::copy(line.begin(), line.begin() + (x1 - x0), dst + std::ptrdiff_t(y) * stride + x0);
    }
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y)
            line[std::size_t(y - y0)] = dst[std::ptrdiff_t(y) * stride + x];
        filterLine(c, line.data(), y1 - y0, w, o);
        for (int y = y0; y < y1; ++y)
            dst[std::ptrdiff_t(y) * stride + x] = line[std::size_t(y - y0)];
    }
}

namespace {

// Writes the layer's alpha and shaded colour over the full-resolution
// rectangle, band by band.
struct LayerTarget
{
    Rect full;      // X0, Y0, X1, Y1
    Rect field;     // x0, y0, x1, y1
    const float* C; // density, sw wide
    const float* noise;
    int sw, sh;
    float s;
    int offX, offY;
    float cy, ry;
    float a, k;
    float colour[3];
};

bool drawLayer(const LayerTarget& t, DataChannel& LA, DataChannel* colourChannels[3], ProgressData* progress)
{
    const int W = t.full.width();
    std::vector<float> alpha(std::size_t(W) * kBand), shade[3];
    for (auto& v : shade)
        v.resize(alpha.size());
    const float xScale = float(t.field.width()) / float(W);
    const float yScale = float(t.field.height()) / float(t.full.height());
    // What depends on the column alone, worked out once per layer.
    std::vector<int> col0(std::size_t(W), 0), col1(std::size_t(W), 0), noiseCol(std::size_t(W), 0);
    std::vector<float> colFrac(std::size_t(W), 0.f);
    for (int X = t.full.left; X < t.full.right; ++X) {
        const std::size_t j = std::size_t(X - t.full.left);
        const float xs = float(X - t.full.left) * xScale;
        const int ix = int(xs);
        colFrac[j] = xs - float(ix);
        col0[j] = t.field.left + ix;
        col1[j] = std::min(t.field.left + ix + 1, t.field.right - 1);
        noiseCol[j] = mirrored(int(float(X) / t.s) + t.offX, t.sw);
    }
    const int bands = (t.full.height() + kBand - 1) / kBand;
    if (progress)
        progress->setStepCount(bands);
    for (int Y0 = t.full.top; Y0 < t.full.bottom; Y0 += kBand) {
        const int Y1 = std::min(Y0 + kBand, int(t.full.bottom));
        // Rows are independent: the worker pool shares them out.
        JobsPool::parallelFor(
            std::uint32_t(Y0), std::uint32_t(Y1),
            [&](std::uint32_t first, std::uint32_t last) {
            for (int Y = int(first); Y < int(last); ++Y) {
                const float ys = float(Y - t.full.top) * yScale;
                const int iy = int(ys);
                const float fy = ys - float(iy);
                const int r0 = t.field.top + iy, r1 = std::min(t.field.top + iy + 1, t.field.bottom - 1);
                const float* row0 = t.C + std::ptrdiff_t(r0) * t.sw;
                const float* row1 = t.C + std::ptrdiff_t(r1) * t.sw;
                const int ny = mirrored(int(float(Y) / t.s) + t.offY, t.sh);
                const float gradient = ((float(Y) / t.s - t.cy + t.ry) * 0.5f / t.ry) * t.k;
                const std::size_t base = std::size_t(Y - Y0) * std::size_t(W);
                const float* noiseRow = t.noise + std::ptrdiff_t(ny) * t.sw;
                for (int j = 0; j < W; ++j) {
                    const float fx = colFrac[std::size_t(j)];
                    const int c0 = col0[std::size_t(j)], c1 = col1[std::size_t(j)];
                    float v = (1.f - fx) * (1.f - fy) * row0[c0] + fx * (1.f - fy) * row0[c1] +
                              (1.f - fx) * fy * row1[c0] + fx * fy * row1[c1];
                    v = v > 1.f ? 1.f : (v < 0.f ? 0.f : v);
                    const std::size_t i = base + std::size_t(j);
                    alpha[i] = v;
                    const float sh = (noiseRow[noiseCol[std::size_t(j)]] - 0.55f) * t.a + gradient;
                    for (int ch = 0; ch < 3; ++ch)
                        shade[ch][i] = std::clamp(t.colour[ch] - sh, 0.f, 1.f);
                }
            }
            },
            8);
        const Rect band(t.full.left, Y0, t.full.right, Y1);
        bool ok = setData(LA, band, alpha.data(), std::uint32_t(W) * 4u);
        for (int ch = 0; ch < 3; ++ch)
            ok = setData(*colourChannels[ch], band, shade[ch].data(), std::uint32_t(W) * 4u) && ok;
        if (!ok)
            return false;
        if (progress)
            progress->step();
        if (canceled(progress))
            return false;
    }
    return true;
}

} // namespace

CumulusOutcome renderCumulus(MaskEffectParams& p, const PixelPlane& source, const DataChannel& mask,
                             PixelPlane& result, CumulusNoiseCache& cache, ProgressData* progress)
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
    const float s = g.scale;
    const std::size_t fieldSize = std::size_t(sw) * std::size_t(sh);

    // Noise field.
    RenderCacheKey key;
    key.values = {v[CumulusSizeNoise]};
    key.revision = p.revision;
    key.width = w;
    key.height = h;
    double remaining = 1.0;
    if (!cache.key.matches(key) || cache.field.size() != fieldSize) {
        cache.key.invalidate();
        cache.field.assign(fieldSize, 0.f);
        if (progress)
            progress->nextStep(0.2);
        {
            ProgressStage noiseStage(progress);
            if (progress)
                progress->setStepCount(sh);
            // Rows in blocks on the worker pool; the cancel flag is read
            // after each block.
            constexpr int kRowsPerBlock = 16;
            for (int y0 = 0; y0 < sh; y0 += kRowsPerBlock) {
                const int y1 = std::min(y0 + kRowsPerBlock, sh);
                JobsPool::parallelFor(std::uint32_t(y0), std::uint32_t(y1),
                                      [&](std::uint32_t first, std::uint32_t last) {
                    for (int y = int(first); y < int(last); ++y)
                        for (int x = 0; x < sw; ++x)
                            cache.field[std::size_t(y) * sw + x] = cumulusNoise(x, y, v[CumulusSizeNoise]);
                });
                if (progress)
                    progress->step(y1 - y0);
                if (canceled(progress) && y1 < sh)
                    return unfinished();
            }
        }
        float largest = -1.f;
        for (float e : cache.field)
            largest = std::max(largest, e);
        // A field without a positive element stays as it is rather than
        // flipping its sign or dividing by zero.
        if (largest > 0.f)
            for (float& e : cache.field)
                e /= largest;
        cache.key = key;
        ++cache.builds;
        remaining = 0.8;
    }
    const float* noise = cache.field.data();

    // Reduced mask.
    std::vector<float> A(fieldSize, 0.f), B(fieldSize, 0.f), C(fieldSize, 0.f);
    if (sw <= w && sh <= h) {
        DataChannel reduced(sw, sh, ElemU8);
        std::vector<std::uint8_t> bytes(fieldSize);
        if (!RegionOps::rescaleSumming<unsigned char>(mask, reduced, nullptr) ||
            !getData(reduced, reduced.rect(), bytes.data(), std::uint32_t(sw)))
            return unfinished();
        for (std::size_t i = 0; i < fieldSize; ++i)
            A[i] = bytes[i] ? 1.f : 0.f;
    } else {
        // An image smaller than the grid: averaging cannot enlarge, so each
        // element takes the mask pixel it falls on.
        std::vector<std::uint8_t> bytes(std::size_t(w) * std::size_t(h));
        if (!getData(mask, plane, bytes.data(), std::uint32_t(w)))
            return unfinished();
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
    if (maxX < 0) {
        // Strokes too faint to survive the reduction draw no cloud.
        result = work;
        return CumulusOutcome::Rendered;
    }
    const int W = maxX - minX, H = maxY - minY;

    cumulusRecursiveGaussian(0, 0, sw, sh, sw, A.data(), B.data(), float(v[CumulusEdge]));

    int R = int(std::sqrt(double(H) * double(W) * 18.0));
    if (R < 4)
        R = 3;

    DataChannel LA(w, h, ElemF32), CR(w, h, ElemF32), CG(w, h, ElemF32), CB(w, h, ElemF32);
    DataChannel* shades[3] = {&CR, &CG, &CB};
    const std::int32_t type = work.commonType();
    const bool hasAlpha = work.hasChannel(ChannelAlpha);
    DataChannel fullAlpha;
    if (!hasAlpha) {
        // Without an alpha channel the image counts as opaque.
        fullAlpha = DataChannel(w, h, type);
        fillFull(fullAlpha, plane);
    }
    BaseDataProcessing::ptr_t blend, alphaUnion;
    createDataProcessing_blend(blend, type, type, type, ElemF32, ElemF32);
    if (hasAlpha)
        createDataProcessing_alpha_blend(alphaUnion, type, type, ElemF32);
    if (!blend || (hasAlpha && !alphaUnion))
        return unfinished();

    const float O = 1.f - float(v[CumulusTransparency]) / 100.f;
    const float D = (float(v[CumulusRelief]) / 10.f) * O;
    const float B0 = O - 0.6f * D;
    const float S = float(v[CumulusSmoothness]) / 10.f;
    const int layers = v[CumulusLayer];
    const double share = (remaining / layers) / 5.0;
    const std::uint32_t rgba = std::uint32_t(v[CumulusColor]);
    const float colour[3] = {float((rgba >> 16) & 0xFFu) / 255.f, float((rgba >> 8) & 0xFFu) / 255.f,
                             float(rgba & 0xFFu) / 255.f};

    EffectRandom random;
    random.state = 102;
    for (int l = 0; l < layers; ++l) {
        const int d1 = random.draw(), d2 = random.draw(), d3 = random.draw();
        const int d4 = random.draw(), d5 = random.draw(), d6 = random.draw();
        const float dx = float((d1 % 129) * W) / 128.f;
        const float dy = float((d2 % 129) * H) / 128.f;
        const int rx = d3 % R + 25, ry = d4 % R + 25;
        const int offX = d5 % sw, offY = d6 % sh;
        const int cx = roundAway(double(dx)) + minX, cy = roundAway(double(dy)) + minY;

        int bx0 = sw, by0 = sh, bx1 = 0, by1 = 0;
        for (int y = 0; y < sh; ++y) {
            const float ey = float(y - cy) / float(ry);
            const float t = ((float(ry) + float(y - cy)) * 0.5f) / float(ry);
            const int ny = mirrored(y + offY, sh);
            for (int x = 0; x < sw; ++x) {
                const std::size_t i = std::size_t(y) * sw + x;
                C[i] = 0.f;
                const float ex = float(x - cx) / float(rx);
                const float d2sq = ex * ex + ey * ey;
                if (!(d2sq < 1.f))
                    continue;
                const int nx = mirrored(x + offX, sw);
                const float n = noise[std::size_t(ny) * sw + nx];
                const float n2 = noise[std::size_t(sh - 1 - ny) * sw + (sw - 1 - nx)];
                if ((B[i] - 0.05f) * (1.f - std::sqrt(d2sq)) * (n * n) > ((n2 * 0.6f * t) + 1.f) * 0.35f / (t + 1.f)) {
                    C[i] = n * D + B0;
                    bx0 = std::min(bx0, x);
                    by0 = std::min(by0, y);
                    bx1 = std::max(bx1, x + 1);
                    by1 = std::max(by1, y + 1);
                }
            }
        }
        if (bx1 <= bx0)
            continue;

        const float sigma = ((float(l) / float(layers)) * 3.f + 1.f) * S;
        const int grow = roundAway(double(3.f * sigma + 0.5f));
        const Rect field = Rect(bx0 - grow, by0 - grow, bx1 + grow, by1 + grow).intersected(Rect(0, 0, sw, sh));
        cumulusRecursiveGaussian(field.left, field.top, field.right, field.bottom, sw, C.data(), C.data(), sigma);

        Rect full(roundAway(double(float(field.left) * s)), roundAway(double(float(field.top) * s)),
                  roundAway(double(float(field.right) * s)), roundAway(double(float(field.bottom) * s)));
        if (!full.isEmpty())
            full = full.intersected(plane);

        LayerTarget target;
        target.full = full;
        target.field = field;
        target.C = C.data();
        target.noise = noise;
        target.sw = sw;
        target.sh = sh;
        target.s = s;
        target.offX = offX;
        target.offY = offY;
        target.cy = float(cy);
        target.ry = float(ry);
        // The shader's two numbers come from the same state, eight bits each.
        random.draw();
        target.a = float((random.state >> 16) & 0xFFu) / 1792.f;
        random.draw();
        target.k = float((random.state >> 16) & 0xFFu) / 2048.f;
        std::copy(colour, colour + 3, target.colour);
        if (full.isEmpty())
            continue;

        // Only the layer's rectangle of LA is read, and all of it is written
        // below: no clearing needed.
        if (progress)
            progress->nextStep(share);
        {
            ProgressStage shading(progress);
            if (!drawLayer(target, LA, shades, progress))
                return unfinished();
        }
        const RectSet area(full);
        const DataChannel* a1 = hasAlpha ? work.channel(ChannelAlpha) : &fullAlpha;
        const DataChannel alphaBefore(*a1);
        for (int ch = 0; ch < 3; ++ch) {
            if (progress)
                progress->nextStep(share);
            DataChannel* out = work.channelRW(std::uint32_t(2 + ch));
            if (!out)
                continue;
            const DataChannel background(*out);
            applyDataProcessing5(blend.get(), targetOver(out, area), from(&background), from(&alphaBefore),
                                 from(shades[ch]), from(&LA), progress);
        }
        if (progress)
            progress->nextStep(share);
        if (hasAlpha) {
            DataChannel* outAlpha = work.channelRW(ChannelAlpha);
            applyDataProcessing3(alphaUnion.get(), targetOver(outAlpha, area), from(&alphaBefore), from(&LA),
                                 progress);
        }
        if (canceled(progress))
            return unfinished();
    }
    result = work;
    return CumulusOutcome::Rendered;
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
