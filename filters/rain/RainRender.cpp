#include "filters/rain/RainRender.h"

#include "filters/render/ApplyOperands.h"
#include "filters/render/EffectRandom.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ElementType.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "datastorage/normal/NormalBlend.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/raster/BlurInRect.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr std::uint32_t kLastColourId = 12;
constexpr std::uint32_t kSeed = 101;
constexpr float kBlurSigma = 2.f;
constexpr double kDrawShare = 0.8;
constexpr double kBlurShare = 0.1;
// Of the streak loop's share: placing the streaks (the rest draws them).
constexpr double kPlaceShare = 0.1;


float sizeOf(const MaskEffectParams& p) { return float(double(p.values[RainSizeRain]) / 100.0); }

// One streak: its centre, width (radius), half length and direction, and
// the rows it may reach inside the work rectangle.
struct Streak
{
    float x, y, wd, hl, s, c;
    int rowFirst, rowLast;
};

// The columns of one stripe of rows that no later streak has written yet.
// The drawing goes from the last streak back to the first and writes only
// such pixels: a later streak replaces whatever an earlier one wrote, so
// the first value a pixel gets this way is the one it keeps. Each row is a
// "next free column" forest, so a written run is passed in a step or two.
class StripeCoverage
{
public:
    StripeCoverage(int rows, int w)
        : m_w(w), m_next(std::size_t(rows) * std::size_t(w + 1)), m_free(rows * std::int64_t(w))
    {
        for (std::size_t i = 0; i < m_next.size(); ++i)
            m_next[i] = int(i % std::size_t(w + 1));
    }
    // The first free column at or after col of the given row (w when none).
    int firstFree(int row, int col)
    {
        int* next = m_next.data() + std::size_t(row) * std::size_t(m_w + 1);
        while (next[col] != col) {
            next[col] = next[next[col]];
            col = next[col];
        }
        return col;
    }
    void take(int row, int col)
    {
        m_next[std::size_t(row) * std::size_t(m_w + 1) + std::size_t(col)] = col + 1;
        --m_free;
    }
    bool full() const { return m_free == 0; }

private:
    int m_w;
    std::vector<int> m_next;
    std::int64_t m_free;
};

// Writes the pixels of one streak (a segment with a soft round edge) that
// lie in rows [rowLo, rowHi] and that no later streak wrote. Rows and
// columns are limited to the work rectangle as well as the image, so no
// rounding can reach past the buffer. A long slanting streak covers a small
// part of its bounding box: each row visits only the columns within a pixel
// more than the streak's width of its line, and every pixel there is
// measured as over the whole box, so the same pixels get the same values.
void drawStreak(const Streak& k, int imageW, int left, int top, int w, int rowLo, int rowHi, float* buffer,
                StripeCoverage& free, RainStreakCounts& counts)
{
    const float x = k.x, y = k.y, wd = k.wd, hl = k.hl, s = k.s, c = k.c;
    const float x0 = x - s * hl, y0 = y - c * hl;
    const float x1 = x + s * hl, y1 = y + c * hl;
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = hl + hl;
    const int rowFirst = std::max(k.rowFirst, rowLo);
    const int rowLast = std::min(k.rowLast, rowHi);
    const int colFirst = std::max(int(std::max(0.f, std::min(x0, x1) - wd)), left);
    const int colLast = std::min(int(std::min(float(imageW - 1), std::max(x0, x1) + wd + 1.f)), left + w - 1);
    // |cross(P - P0, P1 - P0)| within this bound holds every pixel that
    // lies within wd of the segment, with a pixel to spare for rounding.
    const double band = (double(wd) + 1.0) * double(len);
    for (int py = rowFirst; py <= rowLast; ++py) {
        float* line = buffer + std::size_t(py - top) * std::size_t(w) - left;
        int first = colFirst, last = colLast;
        const double across = (double(py) - double(y0)) * double(dx);
        if (dy != 0.f) {
            double lo = (across - band) / double(dy), hi = (across + band) / double(dy);
            if (lo > hi)
                std::swap(lo, hi);
            first = int(std::max(double(colFirst), std::floor(double(x0) + lo) - 1.0));
            last = int(std::min(double(colLast), std::ceil(double(x0) + hi) + 1.0));
        } else if (std::fabs(across) > band) {
            continue;
        }
        if (first > last)
            continue;
        const int row = py - rowLo;
        for (int px = left + free.firstFree(row, first - left); px <= last;
             px = left + free.firstFree(row, px + 1 - left)) {
            ++counts.measured;
            const float ax = float(px) - x0, ay = float(py) - y0;
            float t;
            if (ax * dx + ay * dy <= 0.f) {
                t = std::sqrt(ax * ax + ay * ay);
            } else {
                const float bx = float(px) - x1, by = float(py) - y1;
                if (bx * dx + by * dy >= 0.f)
                    t = std::sqrt(bx * bx + by * by);
                else
                    t = std::fabs(ax * dy - ay * dx) / len;
            }
            if (t <= wd) {
                line[px] = 1.f - t / wd;
                free.take(row, px - left);
                ++counts.written;
            }
        }
    }
}

} // namespace

int rainMargin(int lineRain, float sizeRain)
{
    return int((float(lineRain) * 5.f + 4.1f) * sizeRain + 1.f) + 6;
}

bool drawRainStreaks(const MaskEffectParams& p, int W, int H, int left, int top, int w, int h, const std::uint8_t* mask,
                     float* buffer, ProgressData* progress, RainStreakCounts* counts)
{
    const std::int32_t* v = p.values.data();
    const float size = sizeOf(p);
    const float length = float(v[RainLineRain]) / 100.f;
    const float spread = float(v[RainDev]) / 100.f;
    const float direction = float(v[RainAngle] - 90);
    const int positions = int(float(v[RainDen]) * (float(W) * float(H)) / 1000.f);
    // Each position is counted once as it is placed and once as the
    // stripes that its streak may reach are drawn.
    ProgressStage stage(progress);
    if (progress) {
        progress->nextStep(kPlaceShare);
        progress->setStepCount(positions);
    }
    if (w <= 0 || h <= 0)
        return !canceled(progress);

    if (counts) {
        *counts = RainStreakCounts();
        counts->positions = positions;
    }
    // The streaks in drawing order; placing them costs a few draws each.
    std::vector<Streak> streaks;
    EffectRandom random;
    random.state = kSeed;
    constexpr int kPlacedPerStep = 4096;
    for (int i = 0; i < positions; ++i) {
        if (i % kPlacedPerStep == 0 && i > 0 && progress) {
            progress->step(kPlacedPerStep);
            if (canceled(progress))
                return false;
        }
        const int d = 20 + random.draw() % 101;
        const int x = random.draw() % W;
        const int y = random.draw() % H;
        if (x < left || x >= left + w || y < top || y >= top + h ||
            mask[std::size_t(y - top) * std::size_t(w) + std::size_t(x - left)] == 0)
            continue;
        int S = 1;
        for (int k = 0; k < 4; ++k)
            S += random.draw() % 11;
        const float wd = ((float(S) * size) / 10.f) * 20.f / float(d);
        const int k = random.draw() % 101 + 100;
        const float len = ((5.f * size - wd) * (float(k) * length)) * 20.f / float(d);
        const int k1 = random.draw() % 201 - 100;
        const int k2 = random.draw() % 201 - 100;
        const float a = ((float(k2) * spread + direction) + (float(k1) * spread + direction + 0.f)) * 0.5f;
        const float rad = float(double(a) * M_PI / 180.0);
        Streak one{float(x), float(y), wd, len * 0.5f, std::sin(rad), std::cos(rad), 0, 0};
        const float y0 = one.y - one.c * one.hl, y1 = one.y + one.c * one.hl;
        one.rowFirst = std::max(int(std::max(0.f, std::min(y0, y1) - wd)), top);
        one.rowLast = std::min(int(std::min(float(H - 1), std::max(y0, y1) + wd + 1.f)), top + h - 1);
        if (one.rowFirst <= one.rowLast)
            streaks.push_back(one);
        if (counts) {
            const float x0 = one.x - one.s * one.hl, x1 = one.x + one.s * one.hl;
            const std::int64_t rows = std::int64_t(std::min(float(H - 1), std::max(y0, y1) + wd + 1.f)) -
                                      std::int64_t(std::max(0.f, std::min(y0, y1) - wd)) + 1;
            const std::int64_t cols = std::int64_t(std::min(float(W - 1), std::max(x0, x1) + wd + 1.f)) -
                                      std::int64_t(std::max(0.f, std::min(x0, x1) - wd)) + 1;
            counts->boxPixels += std::max<std::int64_t>(rows, 0) * std::max<std::int64_t>(cols, 0);
            ++counts->streaks;
        }
    }

    if (progress) {
        progress->nextStep(1.0 - kPlaceShare);
        progress->setStepCount(positions);
    }
    // Stripes of rows, each drawn from the last streak back to the first
    // until every pixel of it is written, then the pixels no streak wrote
    // cleared; the progress steps of the positions are shared out by rows.
    constexpr int kStripeRows = 16;
    const int stripes = (h + kStripeRows - 1) / kStripeRows;
    const std::uint32_t workers = JobsPool::capFor(0, JobsPool::maxThreads);
    std::mutex countsLock;
    eachInTurn(0, stripes, workers, progress, [&](int stripe) {
        const int rowLo = top + stripe * kStripeRows;
        const int rowHi = std::min(rowLo + kStripeRows, top + h) - 1;
        StripeCoverage free(rowHi - rowLo + 1, w);
        RainStreakCounts done;
        std::size_t looked = 0;
        for (std::size_t i = streaks.size(); i-- > 0 && !free.full();) {
            const Streak& k = streaks[i];
            if (k.rowLast < rowLo || k.rowFirst > rowHi)
                continue;
            drawStreak(k, W, left, top, w, rowLo, rowHi, buffer, free, done);
            if ((++looked & 63) == 0 && canceled(progress))
                return;
        }
        for (int py = rowLo; py <= rowHi; ++py) {
            float* line = buffer + std::size_t(py - top) * std::size_t(w);
            for (int x = free.firstFree(py - rowLo, 0); x < w; x = free.firstFree(py - rowLo, x + 1))
                line[x] = 0.f;
        }
        if (counts) {
            const std::lock_guard<std::mutex> lock(countsLock);
            counts->measured += done.measured;
            counts->written += done.written;
        }
        if (progress)
            progress->step(int(std::int64_t(positions) * (rowHi + 1 - top) / h -
                               std::int64_t(positions) * (rowLo - top) / h));
    });
    return !canceled(progress);
}

RainOutcome renderRain(MaskEffectParams& p, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                       RainStreakCache& cache, ProgressData* progress)
{
    static const MaskEffectSpec rowsOnly{nullptr, nullptr, nullptr, kRainRows, RainFieldCount, nullptr, 0, 0};
    MaskEffectShell::clamp(rowsOnly, p);
    const std::int32_t* v = p.values.data();
    ProgressStage outer(progress);
    const int W = source.width(), H = source.height();
    const Rect plane(0, 0, W, H);
    copyPlane(result, source, source.channelMask(kAllColourAndAlpha), plane, QPoint(0, 0));
    if (W <= 0 || H <= 0 || mask.width() != W || mask.height() != H)
        return RainOutcome::SourceCopied;
    const Rect bounds = mask.nonZeroBounds(plane);
    if (bounds.isEmpty())
        return RainOutcome::SourceCopied;

    // Without opacity the streaks change no pixel: neither drawn nor laid
    // over (a later render with some opacity draws them).
    if (v[RainSigmaI] >= 100)
        return RainOutcome::SourceCopied;

    const int m = rainMargin(v[RainLineRain], sizeOf(p));
    const Rect work = Rect(bounds.left - m, bounds.top - m, bounds.right + m, bounds.bottom + m).intersected(plane);
    const int w = work.width(), h = work.height();

    RenderCacheKey key;
    key.values = {v[RainDen], v[RainLineRain], v[RainSizeRain], v[RainAngle], v[RainDev]};
    key.revision = p.revision;
    key.width = W;
    key.height = H;
    double compose = 1.0;
    bool drawn = false;
    if (!cache.key.matches(key)) {
        DataChannel layer(W, H, ElemF32);
        if (progress)
            progress->nextStep(kDrawShare);
        // The drawing writes every element of the streak buffer: it is not
        // cleared first.
        std::unique_ptr<float[]> streaks(new float[std::size_t(w) * std::size_t(h)]);
        RainStreakCounts counts;
        std::unique_ptr<std::uint8_t[]> maskBytes(new std::uint8_t[std::size_t(w) * std::size_t(h)]);
        bool complete =
            getData(mask, work, maskBytes.get(), std::uint32_t(w)) &&
            drawRainStreaks(p, W, H, work.left, work.top, w, h, maskBytes.get(), streaks.get(), progress, &counts) &&
            setData(layer, work, streaks.get(), std::uint32_t(w) * std::uint32_t(sizeof(float)));
        // The buffers are not needed past the drawing.
        streaks.reset();
        maskBytes.reset();
        if (complete) {
            if (progress)
                progress->nextStep(kBlurShare);
            blurChannelInRect(layer, layer, BlurSigma{kBlurSigma, kBlurSigma}, work, plane, progress, true);
            complete = !canceled(progress);
        }
        if (!complete) {
            // The earlier layer and its key stay: both still describe one
            // finished drawing.
            p.values[RainDen] = -1;
            return RainOutcome::Cancelled;
        }
        cache.layer.swap(layer);
        cache.key = key;
        cache.counts = counts;
        ++cache.draws;
        drawn = true;
        compose = 1.0 - kDrawShare - kBlurShare;
    }

    const float opacity = float(100 - v[RainSigmaI]) / 100.f;
    const std::int32_t type = source.commonType();
    DataChannel white(W, H, ElemF32);
    const float one = 1.f;
    white.fillRect(plane, &one);
    DataChannel fullAlpha;
    const DataChannel* alpha = source.channel(ChannelAlpha);
    if (!alpha) {
        // Without an alpha channel the image counts as opaque.
        fullAlpha = DataChannel(W, H, type);
        fillFull(fullAlpha, plane);
        alpha = &fullAlpha;
    }
    BaseDataProcessing::ptr_t blend, alphaUnion;
    createDataProcessing_blend(blend, type, type, type, ElemF32, ElemF32);
    createDataProcessing_alpha_blend(alphaUnion, type, type, ElemF32);
    if (!blend || !alphaUnion)
        return RainOutcome::SourceCopied;
    blend->setOpacity(opacity);
    alphaUnion->setOpacity(opacity);

    std::vector<std::uint32_t> colours;
    for (std::uint32_t id = 1; id <= kLastColourId; ++id)
        if (source.hasChannel(id))
            colours.push_back(id);
    const double share = compose / double(colours.size() + 1);
    const RectSet area(work);
    for (std::uint32_t id : colours) {
        DataChannel* out = result.channelRW(id);
        if (progress)
            progress->nextStep(share);
        applyDataProcessing5(blend.get(), targetOver(out, area), from(source.channel(id)), from(alpha), from(&white),
                             from(&cache.layer), progress);
        if (canceled(progress)) {
            p.values[RainSigmaI] = -1;
            return RainOutcome::Cancelled;
        }
    }
    blend.reset();
    if (DataChannel* outAlpha = source.hasChannel(ChannelAlpha) ? result.channelRW(ChannelAlpha) : nullptr) {
        if (progress)
            progress->nextStep(share);
        applyDataProcessing3(alphaUnion.get(), targetOver(outAlpha, area), from(alpha), from(&cache.layer), progress);
        if (canceled(progress)) {
            p.values[RainSigmaI] = -1;
            return RainOutcome::Cancelled;
        }
    }
    return drawn ? RainOutcome::Drawn : RainOutcome::Composed;
}

} // namespace Zelto::Document::Filters
