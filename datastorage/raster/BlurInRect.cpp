#include "datastorage/raster/BlurInRect.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <type_traits>

#include "datastorage/DsLog.h"
#include "datastorage/ProgressData.h"
#include "datastorage/raster/RasterRound.h"
#include "kernel/JobsPool.h"

namespace Zelto {
namespace DataStorage {

// --- buffers and state ------------------------------------------------------

void AlignedFloats::Free::operator()(float* p) const
{
    std::free(p);
}

void AlignedFloats::resize(std::size_t n)
{
    if (n == m_size && m_data)
        return;
    m_data.reset();
    m_size = 0;
    if (n == 0)
        return;
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(float) - 16)
        throw std::bad_alloc();
    void* p = nullptr;
    if (posix_memalign(&p, 16, n * sizeof(float)) != 0 || !p)
        throw std::bad_alloc();
    std::fill_n(static_cast<float*>(p), n, 0.0f);
    m_data.reset(static_cast<float*>(p));
    m_size = n;
}

void blurSetup(BlurState& state, BlurSize clipSize, const Rect& tileRect)
{
    const int side = std::max(std::max(clipSize.width, clipSize.height), 1);
    const std::size_t n = std::size_t(64) * std::size_t(4 * ((side + 3) / 4));
    state.bufferA.resize(n);
    state.bufferB.resize(n);
    state.runningSum.resize(n);
    state.rowScratch.assign(64, 0.0f);
    const int bits = std::max(std::max(tileRect.width(), tileRect.height()), 0);
    state.uniform.assign(std::size_t(bits), false);
    state.reach.assign(std::size_t(bits), false);
    state.deep.assign(std::size_t(bits), false);
    state.uniformValues.assign(std::size_t(bits), 0.0f);
    state.clipSize = clipSize;
    state.tileRect = tileRect;
    state.n = n;
}

Rect blurTileRect(const Rect& r)
{
    Rect t(r.left >> 6, r.top >> 6, (r.right + 63) >> 6, (r.bottom + 63) >> 6);
    if (t.right == t.left)
        t.right = t.left + 1;
    if (t.bottom == t.top)
        t.bottom = t.top + 1;
    return t;
}

namespace {

std::atomic<int> g_threadLimit{0};

// Raw element value <-> float sample (integers by their value, not scaled).
template <class T>
float elementToFloat(T v)
{
    return float(v);
}

template <class T>
T floatToElement(float v, bool clamp)
{
    if constexpr (std::is_same<T, float>::value) {
        return clamp ? clampUnitFloat(v) : v;
    } else {
        // Integer results always stay inside the type.
        (void)clamp;
        return roundToInteger<T>(v);
    }
}

template <class T>
float clampUniform(float v, bool clamp)
{
    if (!clamp)
        return v;
    const float top = std::is_same<T, float>::value ? 1.0f : float(std::numeric_limits<T>::max());
    return v < 0.0f ? 0.0f : (v > top ? top : v);
}

// Running sum at band k: the filter's value at row 64k - 1 when every row
// above 64k repeats row 64k.
void setupRunningSum(const float* in, float* runningSum, const ExtendedBoxBlur::Axis& axis,
                     int band, int length, int width)
{
    const int b = 64 * band;
    const int last = length - 1;
    const int r = axis.radius;
    const float cw = axis.centreWeight;
    const float ow = axis.outerWeight;
    auto row = [&](int i) { return in + std::ptrdiff_t(std::min(i, last)) * 64; };
    const float* rb = row(b);
    const float lead = float(r) * cw + ow;
    for (int c = 0; c < width; ++c) {
        float s = lead * rb[c];
        for (int j = b; j <= b + r - 2; ++j)
            s = row(j)[c] * cw + s;
        runningSum[c] = ow * row(b + r - 1)[c] + s;
    }
}

void fillBand(float* out, int band, int length, int width, float v)
{
    const int i1 = std::min(64 * band + 64, length);
    for (int i = 64 * band; i < i1; ++i)
        std::fill_n(out + std::ptrdiff_t(i) * 64, width, v);
}

struct PassSetup
{
    const ExtendedBoxBlur::Axis& axis;
    Rect tiles;      // tile rectangle of the input rectangle
    Rect writeRect;  // output coordinates
    Rect clip;       // input coordinates, left and top multiples of 64
    QPoint offset;   // multiples of 64
    ProgressData* progress;
    bool clamp;
    BoxPassFn pass;
    int stride;      // S: clip height rounded up to 4
    std::atomic<bool>* cancelled;

    bool pollCancel() const
    {
        if (cancelled->load(std::memory_order_relaxed))
            return true;
        if (progress && progress->isCanceled()) {
            cancelled->store(true, std::memory_order_relaxed);
            return true;
        }
        return false;
    }
};

// Reads tile column tc of the input into buffer A and classifies its tile
// rows into uniform, reach and deep runs.
template <class In>
void readColumn(const DataChannel& in, BlurState& st, const PassSetup& ps, int tc)
{
    const int count = ps.tiles.height();
    const int x0 = std::max(64 * tc, ps.clip.left);
    const int y0 = std::max(64 * ps.tiles.top, ps.clip.top);
    bool previousAccepted = false;
    float previous = 0.0f;
    bool any = false;
    for (int k = 0; k < count; ++k) {
        const int tileNum = (ps.tiles.top + k) * int(in.tilesX()) + tc;
        if (in.isTileUniform(tileNum)) {
            In raw;
            in.tileValue(tileNum, &raw);
            const float v = elementToFloat(raw);
            if (previousAccepted && double(std::fabs(v - previous)) > double(1e-6f)) {
                st.uniform[std::size_t(k)] = false;
                previousAccepted = false;
                continue;
            }
            st.uniform[std::size_t(k)] = true;
            st.uniformValues[std::size_t(k)] = v;
            previous = v;
            previousAccepted = true;
            any = true;
        } else {
            st.uniform[std::size_t(k)] = false;
            previousAccepted = false;
        }
    }
    if (any) {
        bitRowErode(st.reach, st.uniform, count, ps.axis.reachTiles);
        bitRowErode(st.deep, st.reach, count, ps.axis.radiusTiles);
    } else {
        for (int k = 0; k < count; ++k)
            st.reach[std::size_t(k)] = st.deep[std::size_t(k)] = false;
    }
    float* a = st.bufferA.data();
    DataChannel::TileReadOnly acc(&in);
    for (int k = 0; k < count; ++k) {
        const int t = ps.tiles.top + k;
        const Rect r = Rect(64 * tc, 64 * t, 64 * tc + 64, 64 * t + 64).intersected(ps.clip);
        if (r.isEmpty())
            continue;
        float* dst = a + std::ptrdiff_t(r.top - y0) * 64 + (r.left - x0);
        if (!st.uniform[std::size_t(k)]) {
            acc.switchToXY(tc, t);
            const In* tile = acc.ptr<In>();
            for (int y = r.top; y < r.bottom; ++y) {
                const In* s = tile + (y & 63) * 64 + (r.left & 63);
                float* d = dst + std::ptrdiff_t(y - r.top) * 64;
                for (int x = 0; x < r.width(); ++x)
                    d[x] = elementToFloat(s[x]);
            }
        } else if (!st.deep[std::size_t(k)]) {
            const float v = st.uniformValues[std::size_t(k)];
            for (int y = 0; y < r.height(); ++y)
                std::fill_n(dst + std::ptrdiff_t(y) * 64, r.width(), v);
        }
    }
}

// Writes tile column tc of the last pass's transposed result (buffer B) into
// the output, computed bands as samples, reach bands as uniform values.
template <class Out>
void writeColumn(DataChannel& out, BlurState& st, const PassSetup& ps, int tc)
{
    const int count = ps.tiles.height();
    const int otr = tc - ps.offset.x() / 64; // output tile row
    const float* b = st.bufferB.data();
    for (int k = 0; k < count; ++k) {
        const int otc = ps.tiles.top + k - ps.offset.y() / 64;
        if (otc < 0 || otr < 0 || otc >= int(out.tilesX()) || otr >= int(out.tilesY()))
            continue;
        const Rect q(64 * otc, 64 * otr, 64 * otc + 64, 64 * otr + 64);
        const Rect w = q.intersected(ps.writeRect);
        if (w.isEmpty())
            continue;
        const int tileNum = otr * int(out.tilesX()) + otc;
        if (st.reach[std::size_t(k)]) {
            const Out v = floatToElement<Out>(
                clampUniform<Out>(st.uniformValues[std::size_t(k)], ps.clamp), ps.clamp);
            if (w == q)
                out.resetTile(tileNum, &v);
            else
                out.fillRect(w, &v);
            continue;
        }
        DataChannel::TileReadWrite acc(&out);
        acc.setFullUniformCheck(1);
        acc.switchTo(tileNum);
        Out* tile = acc.ptr<Out>();
        for (int y = w.top; y < w.bottom; ++y) {
            const float* s = b + std::ptrdiff_t(y - q.top) * ps.stride + 64 * k + (w.left - q.left);
            Out* d = tile + (y & 63) * 64 + (w.left & 63);
            for (int x = 0; x < w.width(); ++x)
                d[x] = floatToElement<Out>(s[x], ps.clamp);
        }
    }
}

// All box passes of one tile column; false when cancelled.
template <class In, class Out>
bool processColumn(const DataChannel& in, DataChannel& out, BlurState& st, const PassSetup& ps,
                   int tc)
{
    const int x0 = std::max(64 * tc, ps.clip.left);
    const int x1 = std::min(64 * tc + 64, ps.clip.right);
    const int y0 = std::max(64 * ps.tiles.top, ps.clip.top);
    const int y1 = std::min(64 * ps.tiles.bottom, ps.clip.bottom);
    const int width = x1 - x0;
    const int length = y1 - y0;
    if (width <= 0 || length <= 0)
        return !ps.pollCancel();
    readColumn<In>(in, st, ps, tc);
    const int bands = ps.tiles.height();
    const int passes = ps.axis.passes;
    for (int p = 0; p < passes; ++p) {
        const float* input = (p & 1) ? st.bufferB.data() : st.bufferA.data();
        float* output = (p & 1) ? st.bufferA.data() : st.bufferB.data();
        const bool last = p == passes - 1;
        const int outStride = last ? ps.stride : 64;
        bool sumReady = false;
        for (int k = 0; k < bands; ++k) {
            if (!st.reach[std::size_t(k)]) {
                if (!sumReady) {
                    setupRunningSum(input, st.runningSum.data(), ps.axis, k, length, width);
                    sumReady = true;
                }
                ps.pass(input, output, st.runningSum.data(), ps.axis, k, length, width, 64,
                        outStride, last);
            } else if (!last && !st.deep[std::size_t(k)]) {
                fillBand(output, k, length, width, st.uniformValues[std::size_t(k)]);
            }
            if (ps.pollCancel())
                return false;
            if (ps.progress)
                ps.progress->step();
        }
    }
    writeColumn<Out>(out, st, ps, tc);
    return true;
}

} // namespace

void setBlurThreadLimit(int threads)
{
    g_threadLimit.store(std::max(threads, 0), std::memory_order_relaxed);
}

int blurThreadLimit()
{
    return g_threadLimit.load(std::memory_order_relaxed);
}

template <class In, class Out>
bool blurAxisPass(const DataChannel& in, DataChannel& out, const ExtendedBoxBlur::Axis& axis,
                  BlurState& state, const Rect& inputRect, const Rect& writeRect, const Rect& clip,
                  QPoint offset, ProgressData* progress, bool clamp)
{
    ProgressStage stage(progress);
    const Rect tiles = blurTileRect(inputRect);
    std::atomic<bool> cancelled{false};
    PassSetup ps{axis,     tiles,  writeRect,         clip, offset, progress, clamp,
                 nullptr,  4 * ((clip.height() - 1) / 4) + 4, &cancelled};
    if (ps.pollCancel())
        return false;
    if (progress) {
        // Every band of every box pass counts, so the stage ends full.
        const std::int64_t steps = std::int64_t(tiles.width()) * tiles.height() * axis.passes;
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(steps, INT32_MAX)));
    }
    ps.pass = selectBoxBlurPass();

    const std::uint32_t first = std::uint32_t(tiles.left);
    const std::uint32_t end = std::uint32_t(tiles.right);
    const int limit = blurThreadLimit();
    auto runRange = [&](std::uint32_t a, std::uint32_t b) {
        if (a == first) {
            for (std::uint32_t tc = a; tc < b; ++tc)
                if (!processColumn<In, Out>(in, out, state, ps, int(tc)))
                    return;
            return;
        }
        BlurState own;
        blurSetup(own, state.clipSize, state.tileRect);
        for (std::uint32_t tc = a; tc < b; ++tc)
            if (!processColumn<In, Out>(in, out, own, ps, int(tc)))
                return;
    };
    if (limit == 1 || end - first <= 1)
        runRange(first, end);
    else
        JobsPool::parallelFor(first, end, runRange, 1, std::uint32_t(limit));
    return !cancelled.load();
}

template <class T>
void blurChannelInRect(const DataChannel& src, DataChannel& dst, BlurSigma sigma,
                       const Rect& target, const Rect& clipIn, ProgressData* progress, bool clamp)
{
    if (sigma.x <= 0.0f && sigma.y <= 0.0f) {
        if (&src != &dst)
            dst.copyRect(src, target, QPoint(target.left, target.top));
        return;
    }
    if (clipIn.isEmpty())
        return;
    const Rect clip = clipIn.intersected(src.rect());
    const Rect w = target.intersected(clip).intersected(dst.rect());
    if (clip.isEmpty() || w.isEmpty())
        return;
    if ((clip.left & 63) || (clip.top & 63)) {
        // The work buffers place tile rows at multiples of 64: blur an aligned
        // copy of the clip area and bring the written part back.
        DataChannel tmp(clip.width(), clip.height(), src.type());
        tmp.copyRect(src, clip, QPoint(0, 0));
        ProgressStage stage(progress);
        blurChannelInRect<T>(tmp, tmp, sigma, target.translated(-clip.left, -clip.top),
                             Rect(0, 0, clip.width(), clip.height()), progress, clamp);
        if (progress && progress->isCanceled())
            return;
        dst.copyRect(tmp, w.translated(-clip.left, -clip.top), QPoint(w.left, w.top));
        return;
    }

    const ExtendedBoxBlur p(3, sigma.x, sigma.y);
    const Rect r = Rect(target.left - 3 * p.x.radius, target.top - 3 * p.y.radius,
                        target.right + 3 * p.x.radius, target.bottom + 3 * p.y.radius)
                       .intersected(clip);
    if (r.isEmpty())
        return;
    const Rect tiles = blurTileRect(r);
    const Rect area(std::max(64 * tiles.left, clip.left), std::max(64 * tiles.top, clip.top),
                    std::min(64 * tiles.right, clip.right), std::min(64 * tiles.bottom, clip.bottom));
    DataChannel temp(area.height(), area.width(), ElemF32);
    BlurState state;
    blurSetup(state, BlurSize{clip.width(), clip.height()}, tiles);

    ProgressStage stage(progress);
    if (progress) {
        if (progress->isCanceled())
            return;
        progress->nextStep(0.5);
    }
    // The temporary channel's origin is the area's top-left corner.
    if (!blurAxisPass<T, float>(src, temp, p.y, state, r, temp.rect(), clip,
                                QPoint(area.left, area.top), progress, false))
        return;
    if (progress) {
        if (progress->isCanceled())
            return;
        progress->nextStep(0.5);
    }
    blurAxisPass<float, T>(temp, dst, p.x, state, temp.rect(), w, temp.rect(),
                           QPoint(-area.top, -area.left), progress, clamp);
}

void blurChannelInRect(const DataChannel& src, DataChannel& dst, BlurSigma sigma,
                       const Rect& target, const Rect& clip, ProgressData* progress, bool clamp)
{
    if (src.type() != dst.type()) {
        if (lcDs().isCriticalEnabled())
            qCCritical(lcDs, "blurChannelInRect: element types differ (%d, %d)\n", src.type(),
                       dst.type());
        return;
    }
    switch (src.type()) {
    case ElemU8:
        blurChannelInRect<std::uint8_t>(src, dst, sigma, target, clip, progress, clamp);
        break;
    case ElemU16:
        blurChannelInRect<std::uint16_t>(src, dst, sigma, target, clip, progress, clamp);
        break;
    case ElemF32:
        blurChannelInRect<float>(src, dst, sigma, target, clip, progress, clamp);
        break;
    default:
        if (lcDs().isCriticalEnabled())
            qCCritical(lcDs, "blurChannelInRect: unsupported element type %d\n", src.type());
        break;
    }
}

#define ZELTO_BLUR_INSTANCE(T)                                                                     \
    template bool blurAxisPass<T, float>(const DataChannel&, DataChannel&,                         \
                                         const ExtendedBoxBlur::Axis&, BlurState&, const Rect&,    \
                                         const Rect&, const Rect&, QPoint, ProgressData*, bool);   \
    template void blurChannelInRect<T>(const DataChannel&, DataChannel&, BlurSigma, const Rect&,   \
                                       const Rect&, ProgressData*, bool);
ZELTO_BLUR_INSTANCE(std::uint8_t)
ZELTO_BLUR_INSTANCE(std::uint16_t)
ZELTO_BLUR_INSTANCE(float)
#undef ZELTO_BLUR_INSTANCE
template bool blurAxisPass<float, std::uint8_t>(const DataChannel&, DataChannel&,
                                                const ExtendedBoxBlur::Axis&, BlurState&,
                                                const Rect&, const Rect&, const Rect&, QPoint,
                                                ProgressData*, bool);
template bool blurAxisPass<float, std::uint16_t>(const DataChannel&, DataChannel&,
                                                 const ExtendedBoxBlur::Axis&, BlurState&,
                                                 const Rect&, const Rect&, const Rect&, QPoint,
                                                 ProgressData*, bool);

} // namespace DataStorage
} // namespace Zelto
