#include "filters/ice/IceGradient.h"

#include "filters/ice/IceTurns.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ProgressData.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

// Rows a worker does between two looks at the cancel flag.
constexpr std::uint32_t kRowsPerPoll = 16;

// Calls fn(band, k) for each row of tiles of r (cut to r) and each k below
// `channels`, on the pool in turns: a row of tiles of a channel is written
// by one worker alone.
template <class Fn>
void inTileRows(const Rect& r, int channels, const Fn& fn)
{
    const int first = r.top >> 6, last = (r.bottom + 63) >> 6;
    const std::uint32_t rows = std::uint32_t(last - first);
    iceInTurns(0, rows * std::uint32_t(channels), 0, [&](auto& take) {
        for (std::uint32_t n; take(n);) {
            const int top = (first + int(n % rows)) * 64;
            fn(Rect(r.left, std::max(r.top, top), r.right, std::min(r.bottom, top + 64)), int(n / rows));
        }
    });
}

} // namespace

bool MegatileProcessing::run(const Rect& rect, ProgressData* progress)
{
    const Rect extent = m_source->rect();
    if (!rect.intersects(extent))
        return true;
    const int W = rect.width(), H = rect.height();
    const int nx = (W + kCore - 1) / kCore, ny = (H + kCore - 1) / kCore;
    const int mw = (W + nx - 1) / nx, mh = (H + ny - 1) / ny;
    ProgressStage stage(progress);
    const std::size_t cells = std::size_t(kSide) * kSide;
    // Every element a block reads is written first: no zeros needed, and
    // pages are touched only as the rows are reached.
    const std::unique_ptr<float[]> input(new float[cells]), outX(new float[cells]), outY(new float[cells]);
    for (int y = rect.top; y < rect.bottom; y += mh)
        for (int x = rect.left; x < rect.right; x += mw) {
            const Rect core = Rect(x, y, x + mw, y + mh).intersected(rect);
            const Rect buffer =
                Rect(core.left - kBorder, core.top - kBorder, core.right + kBorder, core.bottom + kBorder)
                    .intersected(extent);
            if (progress)
                progress->nextStep(1.0 / (double(nx) * ny));
            // Parts of the rectangle beyond the source have nothing to read.
            if (buffer.isEmpty() || !core.intersects(extent))
                continue;
            const std::uint32_t inStride = std::uint32_t(buffer.width());
            inTileRows(buffer, 1, [&](const Rect& band, int) {
                getData(*m_source, band, input.get() + std::size_t(band.top - buffer.top) * inStride, inStride * 4u);
            });
            if (canceled(progress))
                return false;
            const Rect inner = core.intersected(extent);
            if (!processMegatile(buffer, input.get(), inner, outX.get(), outY.get(), progress))
                return false;
            const std::uint32_t outStride = std::uint32_t(inner.width());
            inTileRows(inner, 2, [&](const Rect& band, int which) {
                const std::size_t offset = std::size_t(band.top - inner.top) * outStride;
                setData(which == 0 ? *m_destinationX : *m_destinationY, band,
                        (which == 0 ? outX.get() : outY.get()) + offset, outStride * 4u);
            });
            if (canceled(progress))
                return false;
        }
    return !canceled(progress);
}

GradientMegatiles::GradientMegatiles(const DataChannel* source, DataChannel* destinationX,
                                     DataChannel* destinationY, float sigma)
    : MegatileProcessing(source, destinationX, destinationY),
      m_verticalPass(new float[std::size_t(kSide) * kSide]),
      m_horizontalPass(new float[std::size_t(kSide) * kSide])
{
    const float s = sigma, t = 2.f * s * s;
    auto e = [t](float u) { return std::exp(-(u * u) / t); };
    m_taps = 13;
    for (int i = 0; i < 13; ++i) {
        const float fi = float(i);
        m_smoothing[i] = double((e(fi - 0.5f) + e(fi + 0.5f) + e(fi)) / 3.f);
        m_derivative[i] = double(-fi * e(fi) / (s * s));
        if (m_smoothing[i] < 1e-5) {
            m_taps = i;
            break;
        }
    }
    // A sigma of zero or less gives no usable entry; the centre alone stays.
    m_taps = std::max(m_taps, 1);
}

bool GradientMegatiles::processMegatile(const Rect& bufferRect, const float* input, const Rect& core, float* outX,
                                        float* outY, ProgressData* progress)
{
    const int W = bufferRect.width(), H = bufferRect.height();
    const int w = core.width(), h = core.height();
    const int cx = core.left - bufferRect.left, cy = core.top - bufferRect.top;
    ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(H + h);
    auto col = [W](int c) { return std::clamp(c, 0, W - 1); };
    auto row = [H](int r) { return std::clamp(r, 0, H - 1); };
    // Every row of each pass stands alone: bands of rows go to the pool in
    // turns, which changes no element. A cancelled pass leaves its remaining
    // rows.
    std::atomic<bool> stopped{false};
    auto eachRow = [&](int rows, const auto& one) {
        const std::uint32_t bands = (std::uint32_t(rows) + kRowsPerPoll - 1) / kRowsPerPoll;
        iceInTurns(0, bands, 0, [&](auto& take) {
            for (std::uint32_t band; !stopped && take(band);) {
                const std::uint32_t first = band * kRowsPerPoll;
                const std::uint32_t end = std::min(std::uint32_t(rows), first + kRowsPerPoll);
                for (std::uint32_t r = first; r < end; ++r)
                    one(int(r));
                if (canceled(progress)) {
                    stopped = true;
                    return;
                }
                if (progress)
                    progress->step(std::int32_t(end - first));
            }
        });
        return !stopped;
    };
    const bool smoothed = eachRow(H, [&](int r) {
        const float* line = input + std::ptrdiff_t(r) * W;
        for (int c = 0; c < W; ++c) {
            const float first = float(m_smoothing[0] * double(line[c]));
            float across = first, down = first;
            for (int i = 1; i < m_taps; ++i) {
                const float pairRow = line[col(c - i)] + line[col(c + i)];
                const float pairCol = input[std::ptrdiff_t(row(r - i)) * W + c] + input[std::ptrdiff_t(row(r + i)) * W + c];
                across = float(double(across) + m_smoothing[i] * double(pairRow));
                down = float(double(down) + m_smoothing[i] * double(pairCol));
            }
            m_verticalPass[std::size_t(r) * W + c] = down;
            m_horizontalPass[std::size_t(r) * W + c] = across;
        }
    });
    return smoothed && eachRow(h, [&](int y) {
        const int Y = cy + y;
        const float* vRow = m_verticalPass.get() + std::ptrdiff_t(Y) * W;
        for (int x = 0; x < w; ++x) {
            const int X = cx + x;
            float gx = 0.f, gy = 0.f;
            for (int i = 1; i < m_taps; ++i) {
                const float dx = vRow[col(X - i)] - vRow[col(X + i)];
                const float dy =
                    m_horizontalPass[std::size_t(row(Y - i)) * W + X] - m_horizontalPass[std::size_t(row(Y + i)) * W + X];
                gx = float(double(gx) + m_derivative[i] * double(dx));
                gy = float(double(gy) + m_derivative[i] * double(dy));
            }
            outX[std::size_t(y) * w + x] = gx;
            outY[std::size_t(y) * w + x] = gy;
        }
    });
}

} // namespace Zelto::Document::Filters
