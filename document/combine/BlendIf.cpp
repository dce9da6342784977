// Blend-if: the layer's transparency multiplied by the coverage of a tonal
// range tested on the layer and of one tested on the backdrop. One operator
// per colour model and element type; the tested value is grey, Lab
// lightness, the RGB mean or CMYK black minus the mean of the inks.
#include "document/combine/BlendIf.h"
#include "document/model/DocLog.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/ops/ApplyEngine.h"

namespace Zelto {
namespace Document {

using namespace DataStorage;

namespace Detail {

namespace {

// Tested values of the three models.
template <int T> struct SingleValue
{
    static ElemT<T> of(ElemT<T> v) { return v; }
};

template <int T> ElemT<T> rgbMean(ElemT<T> r, ElemT<T> g, ElemT<T> b)
{
    if constexpr (T == kTypeF32)
        return (r + g + b) / 3.0f;
    else
        return ElemT<T>((std::uint32_t(r) + g + b) / 3u);
}

template <int T> ElemT<T> cmykValue(ElemT<T> c, ElemT<T> m, ElemT<T> y, ElemT<T> k)
{
    if constexpr (T == kTypeF32) {
        const float v = k - (c + m + y) / 3.0f;
        return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    } else {
        const std::int32_t v = std::int32_t(k) - std::int32_t((std::uint32_t(c) + m + y) / 3u);
        return ElemT<T>(v < 0 ? 0 : (v > std::int32_t(ElemTraits<T>::full()) ? ElemTraits<T>::full() : v));
    }
}

} // namespace

template <int T> BlendIfRangeOf<T> BlendIfRangeOf<T>::from(const LayerCombinerFilter::Range& r)
{
    auto conv = [](std::uint8_t v) -> ElemT<T> {
        if constexpr (T == kTypeU8)
            return v;
        else if constexpr (T == kTypeU16)
            return ElemT<T>(v * 257u);
        else
            return float(v) * (1.0f / 255.0f);
    };
    return {conv(r.minBeg), conv(r.minEnd), conv(r.maxBeg), conv(r.maxEnd)};
}

template <int T> ElemT<T> BlendIfRangeOf<T>::apply(ElemT<T> v, ElemT<T> m) const
{
    if (v < b0 || v > e1)
        return ElemT<T>(0);
    if constexpr (T == kTypeF32) {
        if (b0 != b1 && v <= b1)
            return m * ((v - b0) / (b1 - b0));
        if (e0 != e1 && v >= e0)
            return m * (1.0f - (v - e0) / (e1 - e0));
        return m;
    } else {
        constexpr std::uint32_t N = ElemTraits<T>::full();
        constexpr std::uint32_t h = N / 2;
        std::uint32_t f;
        if (b0 != b1 && v <= b1)
            f = (std::uint32_t(v) - b0) * N / (std::uint32_t(b1) - b0);
        else if (e0 != e1 && v >= e0)
            f = N - (std::uint32_t(v) - e0) * N / (std::uint32_t(e1) - e0);
        else
            return m;
        return ElemT<T>((f * m + h) / N);
    }
}

template struct BlendIfRangeOf<kTypeU8>;
template struct BlendIfRangeOf<kTypeU16>;
template struct BlendIfRangeOf<kTypeF32>;

template <int T> int DP_BlendIf<T>::process(ElemT<T>* r, const ElemT<T>* m, const ElemT<T>* v, const BlockSize& s, uint32_t)
{
    for (int32_t y = 0; y < s.height; ++y, r += kTileSide, m += kTileSide, v += kTileSide)
        for (int32_t x = 0; x < s.width; ++x)
            r[x] = range.apply(SingleValue<T>::of(v[x]), m[x]);
    return 0;
}

template <int T>
int DP_BlendIf_RGB<T>::process(ElemT<T>* r, const ElemT<T>* m, const ElemT<T>* cr, const ElemT<T>* cg,
                               const ElemT<T>* cb, const BlockSize& s, uint32_t)
{
    for (int32_t y = 0; y < s.height; ++y, r += kTileSide, m += kTileSide, cr += kTileSide, cg += kTileSide,
                 cb += kTileSide)
        for (int32_t x = 0; x < s.width; ++x)
            r[x] = range.apply(rgbMean<T>(cr[x], cg[x], cb[x]), m[x]);
    return 0;
}

template <int T>
int DP_BlendIf_CMYK<T>::process(ElemT<T>* r, const ElemT<T>* m, const ElemT<T>* c, const ElemT<T>* mg,
                                const ElemT<T>* ye, const ElemT<T>* k, const BlockSize& s, uint32_t)
{
    for (int32_t y = 0; y < s.height; ++y, r += kTileSide, m += kTileSide, c += kTileSide, mg += kTileSide,
                 ye += kTileSide, k += kTileSide)
        for (int32_t x = 0; x < s.width; ++x)
            r[x] = range.apply(cmykValue<T>(c[x], mg[x], ye[x], k[x]), m[x]);
    return 0;
}

template class DP_BlendIf<kTypeU8>;
template class DP_BlendIf<kTypeU16>;
template class DP_BlendIf<kTypeF32>;
template class DP_BlendIf_RGB<kTypeU8>;
template class DP_BlendIf_RGB<kTypeU16>;
template class DP_BlendIf_RGB<kTypeF32>;
template class DP_BlendIf_CMYK<kTypeU8>;
template class DP_BlendIf_CMYK<kTypeU16>;
template class DP_BlendIf_CMYK<kTypeF32>;

} // namespace Detail

namespace {

enum class Tested { None, Single, RGB, CMYK };

struct TestedChannels
{
    Tested kind = Tested::None;
    std::uint32_t ids[4] = {};
    int count = 0;
};

TestedChannels testedChannelsOf(const PixelPlane& layer)
{
    TestedChannels t;
    switch (layer.channelMask(kColorChannelsMask)) {
    case kGrayMask: t = {Tested::Single, {ChannelGray}, 1}; break;
    case kLabMask: t = {Tested::Single, {ChannelL}, 1}; break;
    case kRGBMask: t = {Tested::RGB, {ChannelRed, ChannelGreen, ChannelBlue}, 3}; break;
    case kCMYKMask: t = {Tested::CMYK, {ChannelCyan, ChannelMagenta, ChannelYellow, ChannelBlack}, 4}; break;
    default: break;
    }
    return t;
}

template <int T>
void runPass(DataChannel& transparency, const RectSet& region, const TestedChannels& tested,
             const LayerCombinerFilter::Range& range, const PixelPlane& plane, const QPoint& at)
{
    DataSource in[4];
    for (int i = 0; i < tested.count; ++i) {
        const DataChannel* c = plane.channel(tested.ids[i]);
        // A tested channel of another type would be read as the wrong
        // elements: the pass is skipped instead.
        if (!c || c->type() != T) {
            qCWarning(lcDoc) << "blend-if: tested channel" << tested.ids[i] << "missing or of another type";
            return;
        }
        in[i] = DataSource{c, at.x(), at.y()};
    }
    DataTarget target;
    target.channel = &transparency;
    target.region = region;
    const DataSource m{&transparency, 0, 0};
    const auto r = Detail::BlendIfRangeOf<T>::from(range);
    switch (tested.kind) {
    case Tested::Single: {
        Detail::DP_BlendIf<T> op(r);
        applyDataProcessing3(&op, target, m, in[0]);
        break;
    }
    case Tested::RGB: {
        Detail::DP_BlendIf_RGB<T> op(r);
        applyDataProcessing5(&op, target, m, in[0], in[1], in[2]);
        break;
    }
    case Tested::CMYK: {
        Detail::DP_BlendIf_CMYK<T> op(r);
        applyDataProcessing6(&op, target, m, in[0], in[1], in[2], in[3]);
        break;
    }
    case Tested::None: break;
    }
}

} // namespace

void LayerCombinerFilter::createProcessor(DataChannel& transparency, const RectSet& region, const PixelPlane& layer,
                                          const QPoint& layerOffset, const PixelPlane& backdrop,
                                          const QPoint& backdropOffset, ScratchPlaneMap*) const
{
    const TestedChannels tested = testedChannelsOf(layer);
    if (tested.kind == Tested::None)
        return;
    const struct
    {
        const Range& range;
        const PixelPlane& plane;
        const QPoint& at;
    } passes[] = {{thisLayer, layer, layerOffset}, {underlyingLayer, backdrop, backdropOffset}};
    for (const auto& p : passes) {
        if (p.range.isIdentity())
            continue;
        switch (transparency.type()) {
        case ElemU8: runPass<kTypeU8>(transparency, region, tested, p.range, p.plane, p.at); break;
        case ElemU16: runPass<kTypeU16>(transparency, region, tested, p.range, p.plane, p.at); break;
        case ElemF32: runPass<kTypeF32>(transparency, region, tested, p.range, p.plane, p.at); break;
        default: return;
        }
    }
}

} // namespace Document
} // namespace Zelto
