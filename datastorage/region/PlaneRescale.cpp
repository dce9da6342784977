// Rescaling a plane rectangle channel by channel, premultiplied by alpha when
// alpha varies, so that colours under transparent pixels do not bleed into
// their visible neighbours.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/PixelPlane.h"

#include <QPoint>

#include <cmath>

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

using Resampler = bool (*)(DataChannel&, const DataChannel&, const Rect&, const Rect&, ProgressData*);

// Single precision 1e-6 (0x358637BD).
const float kAlphaEpsilon = 1e-6f;

template <class T>
struct Unit;
template <>
struct Unit<std::uint8_t>
{
    static float toFloat(std::uint8_t v) { return float(v) / 255.0f; }
    static std::uint8_t fromFloat(float c) { return std::uint8_t(int(c * 255.0f + 0.5f)); }
};
template <>
struct Unit<std::uint16_t>
{
    static float toFloat(std::uint16_t v) { return float(v) / 65535.0f; }
    static std::uint16_t fromFloat(float c) { return std::uint16_t(int(c * 65535.0f + 0.5f)); }
};
template <>
struct Unit<float>
{
    static float toFloat(float v) { return v; }
    static float fromFloat(float c) { return c; }
};
template <>
struct Unit<double>
{
    static float toFloat(double v) { return float(v); }
    static double fromFloat(float c) { return double(c); }
};

// Walks the tiles of r (clipped to the channels) with one progress step per
// tile, before the tile's work; fn returns after the tile.
template <class Fn>
void walkStageTiles(const Rect& r, ProgressData* progress, Fn&& fn)
{
    if (progress)
        progress->pushStage();
    if (!r.isEmpty()) {
        const int tx0 = r.left >> 6, tx1 = (r.right + 63) >> 6;
        const int ty0 = r.top >> 6, ty1 = (r.bottom + 63) >> 6;
        if (progress)
            progress->setStepCount(Frame::clampSteps(std::int64_t(tx1 - tx0) * (ty1 - ty0)));
        bool stop = false;
        for (int ty = ty0; ty < ty1 && !stop; ++ty)
            for (int tx = tx0; tx < tx1; ++tx) {
                if (progress)
                    progress->step();
                const Rect t = Rect(tx * TileDim, ty * TileDim, tx * TileDim + TileDim, ty * TileDim + TileDim)
                                   .intersected(r);
                fn(tx, ty, t);
                if (progress && progress->isCanceled()) {
                    stop = true;
                    break;
                }
            }
    } else if (progress) {
        progress->setStepCount(0);
    }
    if (progress)
        progress->popStage();
}

// The element runs of tile rectangle t: one contiguous run for full-width
// rectangles, else one per row. fn(offset, count).
template <class Fn>
void forRuns(const Rect& t, Fn&& fn)
{
    if (t.width() == TileDim) {
        fn(std::size_t(t.top & 63) * TileDim, t.width() * t.height());
        return;
    }
    for (int y = t.top; y < t.bottom; ++y)
        fn(std::size_t(y & 63) * TileDim + std::size_t(t.left & 63), t.width());
}

bool alphaTileIsZero(const DataChannel::TileReadOnly& a)
{
    if (!a.isValid() || !a.isUniform())
        return false;
    float v = 1.0f;
    a.value(&v);
    return v == 0.0f;
}

// The tiles of rect with their values (V), alpha and output (O) open:
// run(v, a, o, n) on each run of n elements; zeroAlpha(wout, tx, ty) takes
// the tiles whose alpha is uniformly zero instead.
template <class V, class O, class ZeroAlpha, class Run>
void walkAlphaStage(const Rect& rect, ProgressData* progress, const DataChannel& values, const DataChannel& alpha,
                    DataChannel& out, ZeroAlpha zeroAlpha, Run run)
{
    DataChannel::TileReadOnly vin(&values, -1), ain(&alpha, -1);
    DataChannel::TileReadWrite wout(&out, -1, 0);
    walkStageTiles(rect, progress, [&](int tx, int ty, const Rect& t) {
        ain.switchToXY(tx, ty);
        if (alphaTileIsZero(ain)) {
            zeroAlpha(wout, tx, ty);
            return;
        }
        vin.switchToXY(tx, ty);
        wout.switchToXY(tx, ty);
        if (!vin.isValid() || !ain.isValid() || !wout.isValid())
            return;
        const V* v = vin.ptr<V>();
        const float* a = ain.ptr<float>();
        O* o = wout.ptr<O>();
        forRuns(t, [&](std::size_t off, int n) { run(v + off, a + off, o + off, n); });
    });
}

template <class T>
void premultiplyT(const Rect& rect, ProgressData* progress, const DataChannel& values, const DataChannel& alpha,
                  DataChannel& out)
{
    walkAlphaStage<T, float>(
        rect, progress, values, alpha, out,
        [&](DataChannel::TileReadWrite& wout, int tx, int ty) {
            wout.switchTo(-1);
            out.resetTile(ty * int(out.tilesX()) + tx, nullptr);
        },
        [](const T* v, const float* a, float* o, int n) {
            for (int i = 0; i < n; ++i)
                o[i] = Unit<T>::toFloat(v[i]) * a[i];
        });
}

template <class T>
void unpremultiplyT(const Rect& rect, ProgressData* progress, const DataChannel& values, const DataChannel& alpha,
                    DataChannel& out)
{
    // Nothing visible where alpha is zero: the destination keeps its values.
    walkAlphaStage<float, T>(
        rect, progress, values, alpha, out, [](DataChannel::TileReadWrite&, int, int) {},
        [](const float* v, const float* a, T* o, int n) {
            for (int i = 0; i < n; ++i) {
                const float al = a[i];
                if (!(std::fabs(al) > kAlphaEpsilon))
                    continue;
                const float q = v[i] / al;
                const float c = q < 0.0f ? 0.0f : std::min(q, 1.0f);
                o[i] = Unit<T>::fromFloat(c);
            }
        });
}

// Tile stages accept only the channels they can address safely: `typed`,
// the side of element type `type`, and `floats`, the other side, among
// them. r is rect clipped to the typed side.
bool stageChannelsFit(std::int32_t type, const Rect& rect, const DataChannel& typed, const DataChannel& floats,
                      const DataChannel& values, const DataChannel& alpha, const DataChannel& out, Rect& r)
{
    r = Frame::clipTo(rect, typed);
    return typed.type() == type && floats.type() == ElemF32 && alpha.type() == ElemF32 &&
           Frame::insideChannel(r, values) && Frame::insideChannel(r, alpha) && Frame::insideChannel(r, out);
}

struct PlaneRescale
{
    PixelPlane& dst;
    Rect dstRect;
    const PixelPlane& src;
    Rect srcRect;
    ProgressData* progress;
    Resampler resample;
    Rect cd, cs; // the rectangles clipped to their planes

    bool canceled() const { return progress && progress->isCanceled(); }
    void nextStep(double w) const
    {
        if (progress)
            progress->nextStep(w);
    }

    bool plain(std::uint32_t mask) const
    {
        const int n = __builtin_popcount(mask);
        for (auto id = firstChannelId(mask); id; ++id) {
            nextStep(1.0 / n);
            DataChannel* d = dst.channelRW(dstRect, *id);
            const DataChannel* s = src.channel(*id);
            if (!d || !s || !resample(*d, *s, dstRect, srcRect, progress) || canceled())
                return false;
        }
        return true;
    }

    bool premultiplied(std::uint32_t mask) const
    {
        const std::int32_t srcType = src.channelType(0), dstType = dst.channelType(0);
        // Without one element type per plane the colour channels could not
        // be multiplied or divided: refuse instead of leaving them unwritten.
        if (!Frame::isStandard(srcType) || !Frame::isStandard(dstType))
            return false;
        const int n = __builtin_popcount(mask);
        StagePlan plan;
        plan.set(QStringLiteral("alphaScale"), 1);
        plan.set(QStringLiteral("colorMul"), n);
        plan.set(QStringLiteral("colorScale"), n);
        plan.set(QStringLiteral("colorDiv"), n);

        const DataChannel* srcAlpha = src.channel(ChannelAlpha);
        DataChannel* dstAlpha = dst.channelRW(dstRect, ChannelAlpha);
        if (!srcAlpha || !dstAlpha)
            return false;
        DataChannel alphaIn(srcAlpha->size(), ElemF32), weighted(srcAlpha->size(), ElemF32);
        DataChannel weightedOut(dstAlpha->size(), ElemF32), alphaOut(dstAlpha->size(), ElemF32);
        alphaIn.copyRect(*srcAlpha, srcAlpha->rect(), QPoint(0, 0));

        nextStep(plan.fraction(QStringLiteral("alphaScale")));
        if (!resample(alphaOut, alphaIn, dstRect, srcRect, progress) || canceled())
            return false;
        // Only the destination rectangle: alpha outside it stays as it was.
        dstAlpha->copyRect(alphaOut, cd, QPoint(cd.left, cd.top));

        // The interpolating resamplers read up to two elements beyond the
        // source rectangle; premultiply those too so no stale channel leaks in.
        const Rect mulRect = Frame::clipTo(Rect(cs.left - 2, cs.top - 2, cs.right + 2, cs.bottom + 2), *srcAlpha);
        for (auto id = firstChannelId(mask); id; ++id) {
            const DataChannel* s = src.channel(*id);
            if (!s)
                return false;
            nextStep(plan.fraction(QStringLiteral("colorMul")) / n);
            premultiplyRect(srcType, mulRect, progress, *s, alphaIn, weighted);
            if (canceled())
                return false;
            nextStep(plan.fraction(QStringLiteral("colorScale")) / n);
            if (!resample(weightedOut, weighted, dstRect, srcRect, progress) || canceled())
                return false;
            nextStep(plan.fraction(QStringLiteral("colorDiv")) / n);
            DataChannel* d = dst.channelRW(dstRect, *id);
            if (!d)
                return false;
            unpremultiplyRect(dstType, cd, progress, weightedOut, alphaOut, *d);
            if (canceled())
                return false;
        }
        return true;
    }

    bool run(bool alphaAware)
    {
        if (srcRect.isEmpty() || (cs = Frame::clipTo(srcRect, src.width(), src.height())).isEmpty())
            return true;
        if (dstRect.isEmpty() || (cd = Frame::clipTo(dstRect, dst.width(), dst.height())).isEmpty())
            return true;
        if (&dst == &src && dstRect.intersects(srcRect))
            return false;
        if (dst.pixelFormat(kColorChannelsMask) != src.pixelFormat(kColorChannelsMask))
            return false;
        std::uint32_t mask = dst.channelMask(kAllChannelsMask) & src.channelMask(kAllChannelsMask);
        if (mask == 0)
            return false;
        const std::uint32_t alphaBit = 1u << ChannelAlpha;
        bool premul = false;
        if (alphaAware && (mask & alphaBit) && __builtin_popcount(mask) >= 2) {
            mask &= ~alphaBit;
            std::uint8_t value[MaxElemBytes];
            const DataChannel* sa = src.channel(ChannelAlpha);
            if (sa && sa->isUniformRect(srcRect, value)) {
                // An opaque (or evenly translucent) source costs one fill.
                DataChannel* da = dst.channelRW(dstRect, ChannelAlpha);
                if (da && da->type() == sa->type())
                    da->fillRect(cd, value);
                else if (da)
                    mask |= alphaBit;
            } else {
                premul = true;
            }
        }
        ProgressStage stage(progress);
        return premul ? premultiplied(mask) : plain(mask);
    }
};

template <class Fn>
bool dispatchStage(std::int32_t type, Fn&& fn)
{
    return Frame::dispatchType(type, [&](auto zero) {
        fn(zero);
        return true;
    });
}

} // namespace

void premultiplyRect(std::int32_t type, const Rect& rect, ProgressData* progress, const DataChannel& values,
                     const DataChannel& alpha, DataChannel& out)
{
    Rect r;
    if (stageChannelsFit(type, rect, values, out, values, alpha, out, r))
        dispatchStage(type, [&](auto zero) { premultiplyT<decltype(zero)>(r, progress, values, alpha, out); });
}

void unpremultiplyRect(std::int32_t type, const Rect& rect, ProgressData* progress, const DataChannel& values,
                       const DataChannel& alpha, DataChannel& out)
{
    Rect r;
    if (stageChannelsFit(type, rect, out, values, values, alpha, out, r))
        dispatchStage(type, [&](auto zero) { unpremultiplyT<decltype(zero)>(r, progress, values, alpha, out); });
}

bool resamplePlaneBilinear(PixelPlane& dst, Rect dstRect, const PixelPlane& src, Rect srcRect, bool alphaAware,
                           ProgressData* progress)
{
    PlaneRescale job{dst, dstRect, src, srcRect, progress, &resampleBilinear, Rect(), Rect()};
    return job.run(alphaAware);
}

bool resamplePlaneBlockAverage(PixelPlane& dst, Rect dstRect, const PixelPlane& src, Rect srcRect, bool alphaAware,
                               ProgressData* progress)
{
    PlaneRescale job{dst, dstRect, src, srcRect, progress, &resampleBlockAverage, Rect(), Rect()};
    return job.run(alphaAware);
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
