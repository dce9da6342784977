#include "filters/snow/SnowScatter.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/Tile.h"
#include "filters/render/EffectRandom.h"
#include "filters/tools/ToolFilter.h"
#include "filters/snow/SnowflakeBlur.h"
#include "filters/snow/SnowflakeSynthesis.h"

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DataStorage::RectSet;

namespace {

constexpr float kCoverageFloor = 0.0001f;
constexpr std::uint32_t kPlaneChannels = DataStorage::kRGBMask | (1u << DataStorage::ChannelAlpha);

// The effects' generator over a seed that lives elsewhere.
struct SeedDraws
{
    std::uint32_t& seed;
    int draw()
    {
        EffectRandom r{seed};
        const int v = r.draw();
        seed = r.state;
        return v;
    }
    float unit() { return float(draw()) / 32767.0f; }
    float signedUnit() { return 2.0f * float(draw()) / 32767.0f - 1.0f; }
};

std::uint8_t clampByte(int v)
{
    return std::uint8_t(std::clamp(v, 0, 255));
}

// Reduced copy of `source` in k x k blocks (integer mean, halves up).
void reduceBytes(const MatrixDynamic<unsigned char>& source, int k, MatrixDynamic<unsigned char>& out)
{
    out.resize(source.width() / k, source.height() / k);
    const int area = k * k;
    for (int j = 0; j < out.height(); ++j)
        for (int i = 0; i < out.width(); ++i) {
            int sum = 0;
            for (int y = 0; y < k; ++y) {
                const unsigned char* row = source.row(j * k + y) + i * k;
                for (int x = 0; x < k; ++x)
                    sum += row[x];
            }
            out(i, j) = (unsigned char)((sum + area / 2) / area);
        }
}

void reduceFloats(const MatrixDynamic<float>& source, int k, MatrixDynamic<float>& out)
{
    out.resize(source.width() / k, source.height() / k);
    const float area = float(k * k);
    for (int j = 0; j < out.height(); ++j)
        for (int i = 0; i < out.width(); ++i) {
            float sum = 0.0f;
            for (int y = 0; y < k; ++y) {
                const float* row = source.row(j * k + y) + i * k;
                for (int x = 0; x < k; ++x)
                    sum += row[x];
            }
            out(i, j) = sum / area;
        }
}

struct Bilinear
{
    int mx, my, mx1, my1;
    float w00, w01, w10, w11;
    template <class T>
    float operator()(const MatrixBase<T>& m) const
    {
        return ((w00 * float(m(mx, my)) + w01 * float(m(mx, my1))) + w10 * float(m(mx1, my))) +
               w11 * float(m(mx1, my1));
    }
};

} // namespace

int roundHalfUp(float v)
{
    if (v >= 0.0f)
        return int(v + 0.5f);
    const int i = int(v - 1.0f);
    return int((v - float(i)) + 0.5f) + i;
}

int roundHalfAway(float v)
{
    return int(v >= 0.0f ? v + 0.5f : v - 0.5f);
}

Rect stampFlake(float x, float y, const ScatterBrush& brush, ScatterWork& work, std::uint32_t& seed,
                PixelPlane& plane)
{
    SeedDraws random{seed};

    // Size and softness.
    int R = roundHalfUp(random.unit() * float(brush.disperScale) + float(brush.toolScale));
    if (R < 2)
        R = 1;
    const float s1 = random.signedUnit();
    const float s2 = random.signedUnit();
    const float s3 = random.signedUnit();
    const int n = roundHalfUp(std::fabs(((s2 + s1) + s3) / 3.0f) * 4.0f);
    const int J = roundHalfUp(float(brush.randomBlur) / 100.0f * float(R) * (float(n) * 0.25f));

    // Jitter inside the pen's disc; the generator's period makes a miss of
    // a thousand tries impossible, the bound only keeps the loop finite.
    float p = 0.0f, q = 0.0f;
    for (int tries = 0; tries < 1000; ++tries) {
        p = random.signedUnit();
        q = random.signedUnit();
        if (p * p + q * q < 1.0f)
            break;
        p = q = 0.0f;
    }
    const float cx = x + p * brush.scatterRadius;
    const float cy = y + q * brush.scatterRadius;

    // The stamp's rectangle reaches E beyond the centre on every side.
    const int E = J + 2 * R;
    Rect r(int(cx - float(E)), int(cy - float(E)), int(cx + float(E)) + 1, int(cy + float(E)) + 1);
    if (r.left < r.right && r.top < r.bottom) {
        r.left = std::max(r.left, 0);
        r.top = std::max(r.top, 0);
        r.right = std::min(r.right, plane.width());
        r.bottom = std::min(r.bottom, plane.height());
    }
    if (r.right <= r.left || r.bottom <= r.top)
        return Rect();

    // Colour.
    const int base[3] = {brush.toolColor.red(), brush.toolColor.green(), brush.toolColor.blue()};
    int colour[3];
    for (int c = 0; c < 3; ++c)
        colour[c] = std::clamp(roundHalfUp(random.signedUnit() * float(brush.disperColor) + float(base[c])), 0, 255);

    // Sources, reduced when they are far finer than the stamp.
    const bool ice = brush.toolIsIce;
    const MatrixBase<float>* flake = &work.flakeImage;
    const MatrixBase<unsigned char>* alphaMap = &work.ice.alpha;
    const MatrixBase<unsigned char>* shadeMap = &work.ice.shade;
    const int k = work.flakeImage.width() / (4 * R);
    if (k >= 2) {
        if (ice) {
            reduceBytes(work.ice.alpha, k, work.reducedAlpha);
            reduceBytes(work.ice.shade, k, work.reducedShade);
            alphaMap = &work.reducedAlpha;
            shadeMap = &work.reducedShade;
        } else {
            reduceFloats(work.flakeImage, k, work.reducedFlake);
            flake = &work.reducedFlake;
        }
    }
    const int mw = ice ? alphaMap->width() : flake->width();
    const int mh = ice ? alphaMap->height() : flake->height();
    // Ice maps that do not match the flake would be read past their end.
    const bool iceMatches = !ice || (shadeMap->width() == mw && shadeMap->height() == mh);
    const bool haveSource = mw >= 1 && mh >= 1 && iceMatches;
    const float half = float(mw / 2);

    // Orientation.
    const float phiDeg = float(brush.toolAngle + 90) + random.signedUnit() * float(brush.disperAngle);
    const float tauDeg = random.unit() * float(brush.randomZProj);
    const float phi = float(double(phiDeg) * M_PI / 180.0);
    const float tau = float(double(tauDeg) * M_PI / 180.0);
    const float sinPhi = std::sin(phi), cosPhi = std::cos(phi), cosTau = std::cos(tau);

    // Raster the stamp.
    const int width = r.width(), height = r.height();
    const std::size_t count = std::size_t(width) * std::size_t(height);
    work.stampRed.resize(count);
    work.stampGreen.resize(count);
    work.stampBlue.resize(count);
    work.stampAlpha.resize(count);
    std::uint8_t* red = work.stampRed.data();
    std::uint8_t* green = work.stampGreen.data();
    std::uint8_t* blue = work.stampBlue.data();
    float* alpha = work.stampAlpha.data();
    const float diameter = 2.0f * float(R);
    for (int Y = r.top; Y < r.bottom; ++Y)
        for (int X = r.left; X < r.right; ++X) {
            const std::size_t i = std::size_t(Y - r.top) * std::size_t(width) + std::size_t(X - r.left);
            alpha[i] = 0.0f;
            if (!haveSource)
                continue;
            const float dx = float(X) - cx, dy = float(Y) - cy;
            const float v = (dy * cosPhi - dx * sinPhi) / diameter;
            const float u = ((dx * cosPhi + dy * sinPhi) / cosTau) / diameter;
            if (u * u + v * v >= 1.0f)
                continue;
            const float fx = u * half + half, fy = v * half + half;
            Bilinear b;
            b.mx = std::min(int(fx), mw - 1);
            b.my = std::min(int(fy), mh - 1);
            b.mx1 = std::min(b.mx + 1, mw - 1);
            b.my1 = std::min(b.my + 1, mh - 1);
            const float ax = fx - float(b.mx), ay = fy - float(b.my);
            b.w00 = (1.0f - ax) * (1.0f - ay);
            b.w01 = (1.0f - ax) * ay;
            b.w10 = ax * (1.0f - ay);
            b.w11 = ax * ay;
            float a;
            int shade = 0;
            if (ice) {
                a = b(*alphaMap) / 255.0f;
                if (a < kCoverageFloor)
                    continue;
                shade = roundHalfAway(b(*shadeMap)) - 127;
            } else {
                a = b(*flake);
                if (a < kCoverageFloor)
                    continue;
            }
            red[i] = clampByte(colour[0] - shade);
            green[i] = clampByte(colour[1] - shade);
            blue[i] = clampByte(colour[2] - shade);
            alpha[i] = a;
        }

    // Softening: colours blurred premultiplied by the sharp coverage and
    // divided by the soft one.
    if (J > 0) {
        work.alphaCopy.assign(work.stampAlpha.begin(), work.stampAlpha.end());
        work.premulBuffer.resize(count);
        softenStampBuffer(J, width, height, alpha, work.blurScratch);
        std::uint8_t* channels[3] = {red, green, blue};
        for (std::uint8_t* c : channels) {
            float* pre = work.premulBuffer.data();
            for (std::size_t i = 0; i < count; ++i)
                pre[i] = (float(c[i]) / 255.0f) * work.alphaCopy[i];
            softenStampBuffer(J, width, height, pre, work.blurScratch);
            for (std::size_t i = 0; i < count; ++i)
                if (alpha[i] >= kCoverageFloor)
                    c[i] = clampByte(roundHalfUp(pre[i] * 255.0f / alpha[i]));
        }
    }

    // Opacity.
    float opacity = brush.toolOpacity + random.signedUnit() * float(brush.randomAlpha) / 100.0f;
    const float lower = std::min(0.1f, brush.toolOpacity * 0.5f);
    opacity = opacity < lower ? lower : std::min(1.0f, opacity);

    // Source-over on non-premultiplied colour, tile by tile.
    DataChannel::TileReadWrite out[4] = {DataChannel::TileReadWrite(plane.channelRW(DataStorage::ChannelRed)),
                                         DataChannel::TileReadWrite(plane.channelRW(DataStorage::ChannelGreen)),
                                         DataChannel::TileReadWrite(plane.channelRW(DataStorage::ChannelBlue)),
                                         DataChannel::TileReadWrite(plane.channelRW(DataStorage::ChannelAlpha))};
    const std::uint8_t* stamp[3] = {red, green, blue};
    const int side = DataStorage::TileDim;
    for (int ty = r.top / side; ty < (r.bottom + side - 1) / side; ++ty)
        for (int tx = r.left / side; tx < (r.right + side - 1) / side; ++tx) {
            const int tile = ty * int(plane.tilesX()) + tx;
            for (DataChannel::TileReadWrite& w : out)
                w.switchTo(tile);
            std::uint8_t* dst[4] = {out[0].ptr<std::uint8_t>(), out[1].ptr<std::uint8_t>(),
                                    out[2].ptr<std::uint8_t>(), out[3].ptr<std::uint8_t>()};
            const int y0 = std::max(r.top, ty * side), y1 = std::min(r.bottom, (ty + 1) * side);
            const int x0 = std::max(r.left, tx * side), x1 = std::min(r.right, (tx + 1) * side);
            for (int Y = y0; Y < y1; ++Y)
                for (int X = x0; X < x1; ++X) {
                    const std::size_t i =
                        std::size_t(Y - r.top) * std::size_t(width) + std::size_t(X - r.left);
                    const float a = alpha[i] * opacity;
                    if (a < kCoverageFloor)
                        continue;
                    const int t = (X & (side - 1)) + side * (Y & (side - 1));
                    const float d = float(dst[3][t]) / 255.0f;
                    const float kd = d * (1.0f - a);
                    const float A = a + kd;
                    for (int c = 0; c < 3; ++c)
                        dst[c][t] = clampByte(roundHalfAway((float(dst[c][t]) * kd + float(stamp[c][i]) * a) / A));
                    dst[3][t] = clampByte(roundHalfAway(A * 255.0f));
                }
        }
    return r;
}

ScatterStep scatterStep(const ScatterBrush& brush)
{
    ScatterStep s;
    int S = brush.toolScale + (2 * brush.disperScale) / 3;
    if (S > 200)
        S = 200;
    if (S < 16)
        S = 15;
    s.size = S;
    if (S < 30)
        s.thickness = 0.7f + float(S - 15) * 0.1f / 15.0f;
    else if (S < 100)
        s.thickness = 0.8f + float(S - 30) * 0.1f / 70.0f;
    else
        s.thickness = 0.9f + float(S - 100) * 0.05f / 100.0f;
    s.arm = float(std::min(S, brush.flakeSizeLimit));
    s.diameter = float(2 * (brush.toolScale + brush.disperScale));
    s.pen = 2.0f * brush.scatterRadius;
    s.halfDensity = brush.scatterDensity * 0.5f;
    return s;
}

SnowScatter::SnowScatter() = default;
SnowScatter::~SnowScatter() = default;

void SnowScatter::OnNewPoint(NodeInfo& point, const ScatterBrush& brush)
{
    if (point.kind != NodeInfo::Begin || point.mode != 7)
        return;
    auto job = std::make_shared<ScatterStrokeJob>();
    job->brush = brush.inRanges();
    job->seed = m_nextSeed;
    // The next stroke starts from a fresh state made of two draws, so its
    // flakes do not repeat this stroke's sequence shifted by a step.
    EffectRandom r{m_nextSeed};
    const std::uint32_t high = std::uint32_t(r.draw());
    const std::uint32_t low = std::uint32_t(r.draw());
    m_nextSeed = (high << 17) ^ (low << 2) ^ r.state;
    point.data = QVariant::fromValue(ScatterJobRef(std::move(job)));
}

void SnowScatter::stampAt(float x, float y, const ScatterStep& step, const Rect& document, RectSet& penRegion)
{
    const ScatterBrush& brush = m_job->brush;
    if (stampObserver)
        stampObserver(x, y);
    if (brush.branchRandom) {
        SnowflakeStructure structure;
        randomSnowflakeStructure(structure, m_seed);
        synthesizeSnowflake(m_work.flakeImage, brush.armCount, structure, step.arm, step.thickness);
    }
    if (brush.toolIsIce) {
        EffectRandom r{m_seed};
        const int iceSeed = r.draw() % 10000;
        m_seed = r.state;
        buildIceCrystal(m_work.flakeImage, iceSeed, brush.toolIceSmooth, float(brush.toolIceDensity) / 100.0f,
                        m_work.ice);
    }
    Rect r = stampFlake(x, y, brush, m_work, m_seed, m_plane);
    if (r.isEmpty())
        return;
    const int side = DataStorage::TileDim;
    r.left = r.left / side * side;
    r.top = r.top / side * side;
    r.right = (r.right + side - 1) / side * side;
    r.bottom = (r.bottom + side - 1) / side * side;
    r = r.intersected(document);
    if (!r.isEmpty())
        DataStorage::rectsAdd(penRegion, r);
}

void SnowScatter::ScatterSegment(const NodeInfo& previous, const NodeInfo& current, QSize documentSize,
                                 RectSet& penRegion, const std::function<bool()>& active)
{
    const int w = documentSize.width(), h = documentSize.height();
    if (w < 1 || h < 1)
        return;
    const Rect document(0, 0, w, h);

    if (current.kind == NodeInfo::Begin) {
        // A stroke queued without its copy draws with the previous stroke's
        // brush, or the defaults.
        ScatterJobRef job = current.data.value<ScatterJobRef>();
        if (job) {
            m_job = std::move(job);
            m_seed = m_job->seed;
        } else if (!m_job) {
            auto fresh = std::make_shared<ScatterStrokeJob>();
            fresh->brush = ScatterBrush().inRanges();
            fresh->seed = m_seed;
            m_job = std::move(fresh);
        }
        m_remainder = 0.0f;
    } else if (!m_job) {
        return;
    }

    const ScatterBrush& brush = m_job->brush;
    const ScatterStep step = scatterStep(brush);
    if (!brush.branchRandom)
        synthesizeSnowflake(m_work.flakeImage, brush.armCount, brush.structure, step.arm, step.thickness);

    const float D2 = step.diameter * step.diameter;
    if (current.kind == NodeInfo::Begin) {
        if (m_plane.width() == w && m_plane.height() == h && m_plane.hasChannel(DataStorage::ChannelAlpha)) {
            const std::uint8_t zero = 0;
            m_plane.channelRW(DataStorage::ChannelAlpha)->fillRect(document, &zero);
        } else {
            m_plane = PixelPlane(kPlaneChannels, DataStorage::ElemU8, QSize(w, h));
        }
        int count = int(std::floor(step.halfDensity * step.pen * step.pen / D2 + 0.5f));
        if (count < 2)
            count = 1;
        for (int i = 0; i < count; ++i)
            stampAt(float(current.x), float(current.y), step, document, penRegion);
        return;
    }

    const float p0x = float(previous.x), p0y = float(previous.y);
    const float p1x = float(current.x), p1y = float(current.y);
    if (p0x == p1x && p0y == p1y)
        return;
    float spacing = std::max(step.pen, step.diameter) / 2.0f;
    const float q = (2.0f * spacing) * (2.0f * spacing) / D2 * step.halfDensity;
    if (q < 1.0f)
        spacing = spacing * std::min(10.0f, 1.0f / std::sqrt(q));
    const float ex = p1x - p0x, ey = p1y - p0y;
    const float length = std::sqrt(ex * ex + ey * ey);
    if (!std::isfinite(length))
        return;
    float L = length + m_remainder;
    const float dirX = ex / length, dirY = ey / length;
    float x = p0x + (spacing - m_remainder) * dirX;
    float y = p0y + (spacing - m_remainder) * dirY;
    int per = int(std::floor(spacing / L * step.halfDensity * step.pen * (step.pen / 2.0f + L) / D2 + 0.5f));
    if (per < 2)
        per = 1;
    if (L < spacing) {
        m_remainder = L;
        return;
    }
    // A jump of over a million positions is no pen movement; at such
    // lengths the float steps would also stop shortening L.
    if (L / spacing > 1.0e6f)
        return;
    for (;;) {
        if (active && !active())
            return;
        for (int i = 0; i < per; ++i)
            stampAt(x, y, step, document, penRegion);
        L -= spacing;
        x += spacing * dirX;
        y += spacing * dirY;
        if (L < spacing) {
            m_remainder = L;
            return;
        }
    }
}

bool SnowScatter::BlendResult(const RectSet& region, const PixelPlane& base, PixelPlane& target,
                              DataStorage::ProgressData* progress)
{
    if (region.isEmpty() || m_plane.width() < 1)
        return false;
    return ToolFilter::BlendLayerWithMode(region, 1, m_plane, base, target, progress, 1.0f);
}

} // namespace Zelto::Document::Filters
