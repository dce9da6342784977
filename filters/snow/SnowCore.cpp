#include "filters/snow/SnowCore.h"

#include "filters/snow/SnowCompositeLanes.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Tile.h"
#include "filters/render/RenderSupport.h"
#include "filters/snow/SnowLayers.h"
#include "filters/snow/SnowPasses.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace Zelto::Document::Filters {

namespace {

// The record's fields first .. last (counted from 1), as an array.
const std::int32_t* fields(const SnowSettings& s, int first)
{
    return reinterpret_cast<const std::int32_t*>(&s) + (first - 1);
}

bool sameFields(const SnowSettings& a, const SnowSettings& b, int first, int last)
{
    return std::memcmp(fields(a, first), fields(b, first), std::size_t(last - first + 1) * sizeof(std::int32_t)) == 0;
}

void recordFields(SnowSettings& to, const SnowSettings& from, int first, int last)
{
    std::memcpy(reinterpret_cast<std::int32_t*>(&to) + (first - 1), fields(from, first),
                std::size_t(last - first + 1) * sizeof(std::int32_t));
}

struct FieldRange
{
    int first, last;
};
// Fields recorded per layer, in SnowLayerIndex order.
constexpr FieldRange kGroupFields[SnowLayerCount] = {{5, 10}, {11, 15}, {16, 20}, {21, 25}, {26, 34}, {35, 39}};

bool backFogStale(const SnowSettings& s, const SnowSettings& r)
{
    if (s.foggy_back_amplitude != r.foggy_back_amplitude || s.foggy_back_opacity != r.foggy_back_opacity)
        return true;
    if (s.foggy_back_amplitude != 0 &&
        (s.foggy_back_wavelength != r.foggy_back_wavelength || s.seed1 != r.seed1 ||
         s.foggy_back_density != r.foggy_back_density || s.foggy_back_height != r.foggy_back_height))
        return true;
    return s.foggy_back_opacity != 0 && s.foggy_back_height != r.foggy_back_height;
}

inline float lumOf(float r, float g, float b)
{
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

// Steel blue in the shadows, white in the lights.
inline void coldColour(float lum, float out[3])
{
    static const float base[3] = {67.0f, 130.0f, 148.0f};
    const float sg = snowSmoothRamp(snowClamp01(lum));
    for (int k = 0; k < 3; ++k)
        out[k] = (base[k] * (1.0f - sg) + 255.0f * sg) / 255.0f;
}

inline float hardLight(float x, float b)
{
    return b <= 0.5f ? 2.0f * x * b : 1.0f - 2.0f * (1.0f - x) * (1.0f - b);
}

inline float softLight(float x, float b)
{
    if (b <= 0.5f)
        return x - (1.0f - 2.0f * b) * x * (1.0f - x);
    const float f = x <= 0.25f ? ((16.0f * x - 12.0f) * x + 4.0f) * x : std::sqrt(x);
    return x + (2.0f * b - 1.0f) * (f - x);
}

inline void unite(float col[3], float& a, float D)
{
    const float na = a + D - a * D;
    for (int k = 0; k < 3; ++k)
        col[k] = (col[k] * a + D - col[k] * a * D) / na;
    a = na;
}

// The source's chroma on the current luma, scaled so the colour stays
// inside the cube.
inline void sourceColour(float Y, const float src[3], float out[3])
{
    float Cb = -0.16874f * src[0] - 0.33126f * src[1] + 0.5f * src[2];
    float Cr = 0.5f * src[0] - 0.41869f * src[1] - 0.08131f * src[2];
    const float lo = -0.00001f, hi = 1.00001f;
    auto scale = [&](float k) {
        Cb *= k;
        Cr *= k;
    };
    const float G = Y - 0.34414f * Cb - 0.71414f * Cr;
    if (G < lo)
        scale(Y / (0.71414f * Cr + 0.34414f * Cb));
    else if (G > hi)
        scale((Y - 1.0f) / (0.71414f * Cr + 0.34414f * Cb));
    const float B = Y + 1.772f * Cb;
    if (B < lo)
        scale(-Y / (1.772f * Cb));
    else if (B > hi)
        scale((1.0f - Y) / (1.772f * Cb));
    const float R = Y + 1.402f * Cr;
    if (R < lo)
        scale(-Y / (1.402f * Cr));
    else if (R > hi)
        scale((1.0f - Y) / (1.402f * Cr));
    out[0] = snowClamp01(Y + 1.402f * Cr);
    out[1] = snowClamp01(Y - 0.34414f * Cb - 0.71414f * Cr);
    out[2] = snowClamp01(Y + 1.772f * Cb);
}

template <class T>
struct Elements;
template <>
struct Elements<std::uint8_t>
{
    static float read(std::uint8_t v) { return float(v) / 255.0f; }
    static std::uint8_t write(float v) { return std::uint8_t(std::min(255, std::max(0, int(v * 255.0f + 0.5f)))); }
};
template <>
struct Elements<std::uint16_t>
{
    static float read(std::uint16_t v) { return float(v) / 65535.0f; }
    static std::uint16_t write(float v)
    {
        return std::uint16_t(std::min(65535, std::max(0, int(v * 65535.0f + 0.5f))));
    }
};
template <>
struct Elements<float>
{
    static float read(float v) { return v; }
    static float write(float v) { return snowClamp01(v); }
};

// Fills one tile of a channel the composite made fresh (every slot the
// shared zero tile) in a scratch channel of its own, then shares it into
// the slot. Knowing the slot is zero spares the general tile writer's
// queries, each a turn of the channel's lock, which the workers writing
// the same channel otherwise queue for.
class FreshTileWriter
{
public:
    FreshTileWriter(DataChannel* channel, int tile)
        : m_channel(channel), m_tile(tile), m_scratch(DataStorage::TileDim, DataStorage::TileDim, channel->type())
    {
        m_acc.reset(&m_scratch);
        m_acc.switchTo(0);
    }
    ~FreshTileWriter()
    {
        m_acc.release();
        m_channel->shareTile(m_tile, m_scratch, 0);
    }
    FreshTileWriter(const FreshTileWriter&) = delete;
    FreshTileWriter& operator=(const FreshTileWriter&) = delete;
    template <class T>
    T* ptr() const
    {
        return m_acc.template ptr<T>();
    }

private:
    DataChannel* m_channel;
    int m_tile;
    DataChannel m_scratch;
    DataChannel::TileReadWrite m_acc;
};

template <class T>
void compositeTile(int tile, const Rect& part, const DataChannel* const in[4], DataChannel* const out[4],
                   const DataChannel* const layers[5], const DataChannel* const fore[4], const SnowBlend& bl,
                   const float* rowOrigin)
{
    using E = Elements<T>;
    DataChannel::TileReadOnly sacc[4];
    const T* s[4];
    std::unique_ptr<FreshTileWriter> acc[4];
    T* p[4];
    for (int k = 0; k < 4; ++k) {
        sacc[k].reset(in[k]);
        sacc[k].switchTo(tile);
        s[k] = sacc[k].template ptr<T>();
        acc[k].reset(new FreshTileWriter(out[k], tile));
        p[k] = acc[k]->template ptr<T>();
    }
    DataChannel::TileReadOnly lacc[5];
    const float* lp[5] = {};
    for (int i = 0; i < 5; ++i)
        if (layers[i]) {
            lacc[i].reset(layers[i]);
            lacc[i].switchTo(tile);
            lp[i] = lacc[i].ptr<float>();
        }
    DataChannel::TileReadOnly facc[4];
    const std::uint8_t* fp[4] = {};
    if (fore[0])
        for (int k = 0; k < 4; ++k) {
            facc[k].reset(fore[k]);
            facc[k].switchTo(tile);
            fp[k] = facc[k].ptr<std::uint8_t>();
        }
    const bool lanes = snowCompositeLanesAvailable();
    const int type = in[0]->type();
    const float keepC = 1.0f - bl.c, keepC2 = 1.0f - bl.c2;
    for (int y = part.top; y < part.bottom; ++y) {
        const float ko = rowOrigin[y];
        int x = part.left;
        if (lanes) {
            const int at = (y & 63) * 64 + (x & 63);
            SnowCompositeRun run;
            for (int k = 0; k < 4; ++k) {
                run.source[k] = s[k] + at;
                run.result[k] = p[k] + at;
                run.fore[k] = fp[k] ? fp[k] + at : nullptr;
            }
            for (int l = 0; l < 5; ++l)
                run.layers[l] = lp[l] ? lp[l] + at : nullptr;
            run.origin = ko;
            x += snowCompositeLanes(type, bl, run, part.right - x);
        }
        for (; x < part.right; ++x) {
            const int i = (y & 63) * 64 + (x & 63);
            float col[3] = {E::read(s[0][i]), E::read(s[1][i]), E::read(s[2][i])};
            const float A = E::read(s[3][i]);
            const float src[3] = {col[0], col[1], col[2]};
            float a = A;
            if (A > 0.0f && bl.desaturate) {
                const float lum = lumOf(col[0], col[1], col[2]);
                for (float& X : col)
                    X = X + (lum - X) * bl.d;
            }
            if (A > 0.0f && bl.coldHard) {
                float b[3];
                coldColour(lumOf(col[0], col[1], col[2]), b);
                for (int k = 0; k < 3; ++k)
                    col[k] = col[k] * keepC + bl.c * hardLight(col[k], b[k]);
            }
            // Back fog and the three wave layers united into one coverage.
            float D = 0.0f;
            for (int l = 0; l < 4; ++l)
                if (lp[l])
                    D = D + (1.0f - D) * lp[l][i];
            if (D >= 0.00001f)
                unite(col, a, D);
            if (fp[0]) {
                const float fa = float(fp[3][i]) / 255.0f;
                if (fa >= 0.00001f) {
                    const float na = a + fa - a * fa;
                    for (int k = 0; k < 3; ++k) {
                        const float f = float(fp[k][i]) / 255.0f;
                        col[k] = (col[k] * a + f * fa - col[k] * a * f * fa) / na;
                    }
                    a = na;
                }
            }
            if (lp[4] && lp[4][i] >= 0.00001f)
                unite(col, a, lp[4][i]);
            if (a > 0.0f && bl.coldSoft) {
                float b[3];
                coldColour(lumOf(col[0], col[1], col[2]), b);
                for (int k = 0; k < 3; ++k)
                    col[k] = col[k] * keepC2 + bl.c2 * softLight(col[k], b[k]);
            }
            if (a > 0.0f && A > 0.0f && bl.origin) {
                float o[3];
                sourceColour(lumOf(col[0], col[1], col[2]), src, o);
                for (int k = 0; k < 3; ++k)
                    col[k] = col[k] + (o[k] - col[k]) * ko;
            }
            for (int k = 0; k < 3; ++k)
                p[k][i] = E::write(col[k]);
            p[3][i] = E::write(a);
        }
    }
}

// One flag a tile of the channel: 1 where the tile is uniformly 0.
std::vector<std::uint8_t> zeroTilesOf(const DataChannel& c)
{
    std::vector<std::uint8_t> flags(c.tileCount(), 0);
    for (std::size_t t = 0; t < flags.size(); ++t)
        if (c.isTileUniform(int(t))) {
            std::uint64_t value = 0; // room for any element type
            c.tileValue(int(t), &value);
            flags[t] = value == 0;
        }
    return flags;
}

bool composite(const SnowSettings& s, const SnowLayerCache& cache, const SnowLayerPlan& plan,
               const PixelPlane& source, PixelPlane& layer, ProgressData* progress, unsigned threads)
{
    using namespace DataStorage;
    const int w = source.width(), h = source.height();
    PixelPlane P(source);
    const std::uint32_t ids[4] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    // Every element is written from the source's: fresh channels, not copies.
    const DataChannel* in[4];
    DataChannel* out[4];
    for (int k = 0; k < 4; ++k) {
        in[k] = source.channel(ids[k]);
        out[k] = P.channelForOverwrite(ids[k]);
    }
    const DataChannel* layers[5] = {
        plan.inUse[SnowBackFog] ? &cache.backFog : nullptr, plan.inUse[SnowWave2] ? &cache.wave2 : nullptr,
        plan.inUse[SnowWave3] ? &cache.wave3 : nullptr, plan.inUse[SnowWave4] ? &cache.wave4 : nullptr,
        plan.inUse[SnowNearFlakes] ? &cache.nearFlakes : nullptr};
    const DataChannel* fore[4] = {};
    if (plan.inUse[SnowForeFog])
        for (int k = 0; k < 4; ++k)
            fore[k] = cache.foreFog.channel(ids[k]);
    SnowBlend bl;
    bl.d = float(std::abs(s.Saturation)) / 100.0f;
    bl.desaturate = s.Saturation != 0;
    bl.c = float(s.cold_color_opacity) / 100.0f;
    bl.coldHard = bl.c >= 0.00001f;
    bl.c2 = float(s.cold_soft_opacity) / 100.0f;
    bl.coldSoft = bl.c2 >= 0.00001f;
    bl.origin = s.orig_color_opacity != 0;
    // The source-colour band: strongest in the bottom row, 0 above the band.
    std::vector<float> rowOrigin(std::size_t(h), 0.0f);
    const float q = float(s.orig_color_height) / 100.0f, ko = float(s.orig_color_opacity) / 100.0f;
    for (int y = 0; y < h; ++y) {
        const float t = 1.0f - float(y) / float(h - 1);
        const float g = t <= q ? snowClamp01((q - t) / q) : 0.0f;
        rowOrigin[std::size_t(y)] = ko * snowSmoothRamp(g);
    }
    const int type = source.channelType(ChannelRed);
    const int across = int(P.tilesX()), down = int(P.tilesY());
    const int layerIndex[5] = {SnowBackFog, SnowWave2, SnowWave3, SnowWave4, SnowNearFlakes};
    const DataChannel* const noFore[4] = {};
    const auto zeroTile = [&cache](int layer, int tile) {
        const std::vector<std::uint8_t>& flags = cache.zeroTiles[layer];
        return std::size_t(tile) < flags.size() && flags[std::size_t(tile)] != 0;
    };
    if (progress)
        progress->setStepCount(across * down);
    const auto composeTile = [&](int tile) {
        const int tx = tile % across, ty = tile / across;
        const Rect part = Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64).intersected(Rect(0, 0, w, h));
        // A layer tile of zeros leaves every pixel as it is: skip it.
        const DataChannel* tileLayers[5];
        for (int l = 0; l < 5; ++l)
            tileLayers[l] = zeroTile(layerIndex[l], tile) ? nullptr : layers[l];
        const DataChannel* const* tileFore = zeroTile(SnowForeFog, tile) ? noFore : fore;
        if (type == ElemU8)
            compositeTile<std::uint8_t>(tile, part, in, out, tileLayers, tileFore, bl, rowOrigin.data());
        else if (type == ElemU16)
            compositeTile<std::uint16_t>(tile, part, in, out, tileLayers, tileFore, bl, rowOrigin.data());
        else
            compositeTile<float>(tile, part, in, out, tileLayers, tileFore, bl, rowOrigin.data());
    };
    // Bands of tile rows, between which progress and cancelling are looked
    // at; inside a band every worker takes the next tile left, so a worker
    // the system holds back delays the band by one tile, not by a share.
    const unsigned workers = threads == 0 ? JobsPool::maxThreads : std::min(threads, JobsPool::maxThreads);
    constexpr int kBandRows = 4;
    bool done = true;
    for (int band = 0; band < down && done; band += kBandRows) {
        const int first = band * across, last = std::min(down, band + kBandRows) * across;
        eachInTurn(first, last, workers, progress, composeTile);
        if (progress)
            progress->step(last - first);
        done = !snowCancelled(progress);
    }
    if (!done)
        return false;
    layer.swap(P);
    return true;
}

bool composable(const PixelPlane& source)
{
    using namespace DataStorage;
    const int type = source.channelType(ChannelRed);
    if (type != ElemU8 && type != ElemU16 && type != ElemF32)
        return false;
    for (std::uint32_t id : {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha})
        if (!source.hasChannel(id) || source.channelType(id) != type)
            return false;
    return true;
}

} // namespace

SnowLayerPlan planSnowLayers(const SnowSettings& s, const SnowLayerCache& cache, QSize size)
{
    SnowLayerPlan plan;
    const bool fog = SnowSettings::flag(s.fog_use);
    // Another image size leaves nothing to reuse.
    const SnowSettings& r = cache.size == size ? cache.recorded : SnowSettings::allZero();
    plan.inUse[SnowBackFog] = fog && (s.foggy_back_amplitude != 0 || s.foggy_back_opacity != 0);
    plan.inUse[SnowWave2] = s.random_wave_amplitude2 != 0;
    plan.inUse[SnowWave3] = s.random_wave_amplitude3 != 0;
    plan.inUse[SnowWave4] = s.random_wave_amplitude4 != 0;
    plan.inUse[SnowForeFog] = fog && s.fog_fore_opacity != 0;
    plan.inUse[SnowNearFlakes] = s.near_flakes_amplitude != 0;
    static const double kWeights[SnowLayerCount] = {200, 400, 400, 400, 200, 500};
    for (int i = 0; i < SnowLayerCount; ++i) {
        if (!plan.inUse[i])
            continue;
        plan.remake[i] = i == SnowBackFog ? backFogStale(s, r)
                                          : !sameFields(s, r, kGroupFields[i].first, kGroupFields[i].last);
        if (plan.remake[i])
            plan.weight[i] = kWeights[i];
    }
    plan.compositeWeight = 20.0 + (s.Saturation != 0 ? 20.0 : 0.0) + (s.cold_color_opacity != 0 ? 100.0 : 0.0) +
                           (s.cold_soft_opacity != 0 ? 180.0 : 0.0) + (s.orig_color_opacity != 0 ? 130.0 : 0.0);
    plan.total = plan.compositeWeight;
    for (double wgt : plan.weight)
        plan.total += wgt;
    return plan;
}

bool generateSnowLayer(const SnowSettings& settings, SnowLayerCache& cache, const PixelPlane& source,
                       PixelPlane& layer, ProgressData* progress, unsigned threads)
{
    ProgressStage stage(progress);
    const QSize size = source.size();
    // Below 3 x 3 the fades and the enlarging would divide by zero.
    if (snowSettingsNeutral(settings) || size.width() < 3 || size.height() < 3 || !composable(source)) {
        if (&layer != &source)
            layer = source;
        return true;
    }
    if (cache.size != size) {
        const int builds[6] = {cache.builds[0], cache.builds[1], cache.builds[2],
                               cache.builds[3], cache.builds[4], cache.builds[5]};
        cache = SnowLayerCache();
        std::copy(builds, builds + 6, cache.builds);
        cache.size = size;
    }
    const SnowLayerPlan plan = planSnowLayers(settings, cache, size);
    DataChannel* channels[SnowLayerCount] = {&cache.backFog, &cache.wave2, &cache.wave3,
                                             &cache.wave4, nullptr, &cache.nearFlakes};
    for (int i = 0; i < SnowLayerCount; ++i) {
        if (!plan.remake[i])
            continue;
        if (progress)
            progress->nextStep(plan.weight[i] / plan.total);
        bool made;
        DataChannel channel;
        PixelPlane plane;
        {
            ProgressStage layerStage(progress);
            switch (i) {
            case SnowBackFog: made = makeSnowBackFog(settings, size, channel, progress, threads); break;
            case SnowForeFog: made = makeSnowForeFog(settings, size, plane, progress, threads); break;
            case SnowNearFlakes: made = makeSnowNearFlakes(settings, size, channel, progress, threads); break;
            default: made = makeSnowWaveLayer(settings, i + 1, size, channel, progress, threads); break;
            }
        }
        if (!made || snowCancelled(progress))
            return false;
        if (channels[i])
            channels[i]->swap(channel);
        else
            cache.foreFog.swap(plane);
        cache.zeroTiles[i] =
            zeroTilesOf(channels[i] ? *channels[i] : *cache.foreFog.channel(DataStorage::ChannelAlpha));
        recordFields(cache.recorded, settings, kGroupFields[i].first, kGroupFields[i].last);
        ++cache.builds[i];
    }
    if (progress)
        progress->nextStep(plan.compositeWeight / plan.total);
    ProgressStage compositeStage(progress);
    return composite(settings, cache, plan, source, layer, progress, threads);
}

} // namespace Zelto::Document::Filters
