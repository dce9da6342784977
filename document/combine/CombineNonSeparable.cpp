// The frame of the non-separable modes (darker and lighter colour, hue,
// saturation, colour, luminosity): a pass writes each pixel's blend colour
// as floats into the scratch plane "CmbFn_HSL", the blend-value compositor
// then composites every requested colour channel with the alphas and the
// opacity, and the transparency is combined last.
#include "document/combine/CombineColourLanes.h"
#include "document/combine/CombineColourRules.h"
#include "document/combine/CombineFamilies.h"
#include "document/combine/CombineSupport.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/ops/ApplyEngine.h"

#include <cstdint>

namespace Zelto {
namespace Document {

using namespace DataStorage;
using Detail::OperatorPtr;

namespace {

enum class Mode { DarkerColor, LighterColor, Hue, Saturation, Color, Luminosity };
enum class Model { Gray, RGB, CMYK, Lab, Other };

Model modelOf(std::uint32_t colourMask)
{
    switch (colourMask) {
    case kGrayMask: return Model::Gray;
    case kRGBMask: return Model::RGB;
    case kCMYKMask: return Model::CMYK;
    case kLabMask: return Model::Lab;
    default: return Model::Other;
    }
}

constexpr bool isDarkerOrLighter(Mode m) { return m == Mode::DarkerColor || m == Mode::LighterColor; }
constexpr bool isColorOrLuminosity(Mode m) { return m == Mode::Color || m == Mode::Luminosity; }

// Normalised value of a stored element: integers times the float nearest
// 1/255 or 1/65535 (a multiplication, so that full gives exactly 1).
inline float unitOf(std::uint8_t v) { return float(v) * (1.0f / 255.0f); }
inline float unitOf(std::uint16_t v) { return float(v) * (1.0f / 65535.0f); }
inline float unitOf(float v) { return v; }

template <int N>
struct Ids
{
    std::uint32_t id[N];
};

// Channels the pass reads and writes: four for Darker and Lighter Color on
// CMYK (K takes part in the choice), three otherwise.
constexpr int channelCount(Mode mode, Model model)
{
    return model == Model::CMYK && isDarkerOrLighter(mode) ? 4 : 3;
}

// The blend colour of one pixel; b and s hold the model's normalised
// values.
using PixelRule = void (*)(const float* b, const float* s, float* out);

template <Mode M, Model Mo>
void blendColour(const float* b, const float* s, float* out)
{
    using namespace ColourRules;
    constexpr int N = channelCount(M, Mo);
    if constexpr (isDarkerOrLighter(M)) {
        constexpr bool darker = M == Mode::DarkerColor;
        if constexpr (Mo == Model::Lab) {
            const bool back = takesBackdrop(darker, b[0], s[0]);
            for (int i = 0; i < N; ++i)
                out[i] = outputValue(back ? b[i] : s[i]);
        } else if constexpr (Mo == Model::CMYK) {
            const bool back = takesBackdrop(darker, brightnessCmyk(b), brightnessCmyk(s));
            // Ink values pass through a double complement, as the pass works
            // on the complemented values.
            for (int i = 0; i < N; ++i)
                out[i] = outputValue(1.0f - (1.0f - (back ? b[i] : s[i])));
        } else {
            const bool back = takesBackdrop(darker, brightnessRgb(b), brightnessRgb(s));
            for (int i = 0; i < N; ++i)
                out[i] = outputValue(back ? b[i] : s[i]);
        }
    } else if constexpr (Mo == Model::Lab) {
        hueSaturationLab(M == Mode::Hue, b, s, out);
    } else {
        float rb[3] = {b[0], b[1], b[2]};
        float rs[3] = {s[0], s[1], s[2]};
        if constexpr (Mo == Model::CMYK)
            for (int i = 0; i < 3; ++i) {
                rb[i] = 1.0f - b[i];
                rs[i] = 1.0f - s[i];
            }
        if constexpr (isColorOrLuminosity(M))
            colorLuminosityRgb(M == Mode::Color, rb, rs, out);
        else
            hueSaturationRgb(M == Mode::Hue, rb, rs, out);
        if constexpr (Mo == Model::CMYK)
            for (int i = 0; i < 3; ++i)
                out[i] = 1.0f - out[i];
    }
}

template <Mode M>
PixelRule ruleFor(Model model)
{
    switch (model) {
    case Model::RGB: return &blendColour<M, Model::RGB>;
    case Model::CMYK: return &blendColour<M, Model::CMYK>;
    case Model::Lab: return &blendColour<M, Model::Lab>;
    default: return nullptr;
    }
}

PixelRule ruleFor(Mode mode, Model model)
{
    switch (mode) {
    case Mode::DarkerColor: return ruleFor<Mode::DarkerColor>(model);
    case Mode::LighterColor: return ruleFor<Mode::LighterColor>(model);
    case Mode::Hue: return ruleFor<Mode::Hue>(model);
    case Mode::Saturation: return ruleFor<Mode::Saturation>(model);
    case Mode::Color: return ruleFor<Mode::Color>(model);
    case Mode::Luminosity: return ruleFor<Mode::Luminosity>(model);
    }
    return nullptr;
}

// Four pixels at once; b, s and out hold one plane of four floats per
// channel. Null where only the one-pixel form exists (hue and saturation
// on Lab).
using LaneRule = void (*)(const float* b, const float* s, float* out);

template <Mode M, Model Mo>
void blendColour4(const float* b, const float* s, float* out)
{
    if constexpr (isDarkerOrLighter(M)) {
        constexpr ColourLanes::LaneModel lm = Mo == Model::CMYK ? ColourLanes::LaneModel::CMYK
                                              : Mo == Model::Lab ? ColourLanes::LaneModel::Lab
                                                                 : ColourLanes::LaneModel::RGB;
        ColourLanes::darkerLighter4(M == Mode::DarkerColor, lm, b, s, out);
        return;
    }
    constexpr bool cmyk = Mo == Model::CMYK;
    float rb[12], rs[12];
    for (int i = 0; i < 12; ++i) {
        rb[i] = cmyk ? 1.0f - b[i] : b[i];
        rs[i] = cmyk ? 1.0f - s[i] : s[i];
    }
    if constexpr (isDarkerOrLighter(M))
        return;
    else if constexpr (isColorOrLuminosity(M))
        ColourLanes::colorLuminosity4(M == Mode::Color, rb, rs, out);
    else
        ColourLanes::hueSaturation4(M == Mode::Hue, rb, rs, out);
    if constexpr (cmyk)
        for (int i = 0; i < 12; ++i)
            out[i] = 1.0f - out[i];
}

template <Mode M>
LaneRule laneRuleFor(Model model)
{
    switch (model) {
    case Model::RGB: return &blendColour4<M, Model::RGB>;
    case Model::CMYK: return &blendColour4<M, Model::CMYK>;
    case Model::Lab: return isDarkerOrLighter(M) ? &blendColour4<M, Model::Lab> : nullptr;
    default: return nullptr;
    }
}

LaneRule laneRuleFor(Mode mode, Model model)
{
    if (cpuSimdLevel() <= 0)
        return nullptr;
    switch (mode) {
    case Mode::DarkerColor: return laneRuleFor<Mode::DarkerColor>(model);
    case Mode::LighterColor: return laneRuleFor<Mode::LighterColor>(model);
    case Mode::Hue: return laneRuleFor<Mode::Hue>(model);
    case Mode::Saturation: return laneRuleFor<Mode::Saturation>(model);
    case Mode::Color: return laneRuleFor<Mode::Color>(model);
    case Mode::Luminosity: return laneRuleFor<Mode::Luminosity>(model);
    default: return nullptr;
    }
}

struct Rules
{
    PixelRule pixel;
    LaneRule lanes;
};

// The blend-value pass over one rectangle that lies inside one tile of the
// backdrop and the scratch plane and inside one tile of the source (read
// at (x - dx, y - dy)).
template <class TB, class TS, int N>
void passPiece(const Rules& rules, const Rect& piece, const QPoint& d, DataChannel::TileReadOnly* back,
               DataChannel::TileReadOnly* source, DataChannel::TileReadWrite* out)
{
    const int tx = piece.left >> TileShift, ty = piece.top >> TileShift;
    const int sx = (piece.left - d.x()) >> TileShift, sy = (piece.top - d.y()) >> TileShift;
    const TB* bp[N];
    const TS* sp[N];
    float* op[N];
    for (int i = 0; i < N; ++i) {
        back[i].switchToXY(tx, ty);
        out[i].switchToXY(tx, ty);
        source[i].switchToXY(sx, sy);
        bp[i] = back[i].template ptr<TB>();
        sp[i] = source[i].template ptr<TS>();
        op[i] = out[i].template ptr<float>();
    }
    const int width = piece.width();
    for (int y = piece.top; y < piece.bottom; ++y) {
        const int ib = ((y & (TileDim - 1)) << TileShift) + (piece.left & (TileDim - 1));
        const int is = (((y - d.y()) & (TileDim - 1)) << TileShift) + ((piece.left - d.x()) & (TileDim - 1));
        int x = 0;
        if (rules.lanes)
            for (; x + 4 <= width; x += 4) {
                float b[N * 4], s[N * 4], v[N * 4];
                for (int i = 0; i < N; ++i)
                    for (int p = 0; p < 4; ++p) {
                        b[4 * i + p] = unitOf(bp[i][ib + x + p]);
                        s[4 * i + p] = unitOf(sp[i][is + x + p]);
                    }
                rules.lanes(b, s, v);
                for (int i = 0; i < N; ++i)
                    for (int p = 0; p < 4; ++p)
                        op[i][ib + x + p] = v[4 * i + p];
            }
        for (; x < width; ++x) {
            float b[N], s[N], v[N] = {};
            for (int i = 0; i < N; ++i) {
                b[i] = unitOf(bp[i][ib + x]);
                s[i] = unitOf(sp[i][is + x]);
            }
            rules.pixel(b, s, v);
            for (int i = 0; i < N; ++i)
                op[i][ib + x] = v[i];
        }
    }
}

// Splits r at the tile lines of the backdrop and of the source.
template <class Visit>
void forEachPiece(const Rect& r, const QPoint& d, Visit visit)
{
    for (int ty = r.top & ~(TileDim - 1); ty < r.bottom; ty += TileDim)
        for (int tx = r.left & ~(TileDim - 1); tx < r.right; tx += TileDim) {
            const Rect tile = Rect(tx, ty, tx + TileDim, ty + TileDim).intersected(r);
            if (tile.isEmpty())
                continue;
            // Source tile lines inside this tile, in backdrop coordinates.
            const int cutX = (((tile.left - d.x()) | (TileDim - 1)) + 1) + d.x();
            const int cutY = (((tile.top - d.y()) | (TileDim - 1)) + 1) + d.y();
            const int xs[3] = {tile.left, std::min(std::max(cutX, tile.left), tile.right), tile.right};
            const int ys[3] = {tile.top, std::min(std::max(cutY, tile.top), tile.bottom), tile.bottom};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const Rect piece(xs[i], ys[j], xs[i + 1], ys[j + 1]);
                    if (!piece.isEmpty())
                        visit(piece);
                }
        }
}

template <class TB, class TS, int N>
void runPass(const Rules& rule, const Ids<N>& ids, const RectSet& region, const PixelPlane& backdrop,
             const PixelPlane& src, const QPoint& d, PixelPlane& plane)
{
    DataChannel::TileReadOnly back[N], source[N];
    DataChannel::TileReadWrite out[N];
    for (int i = 0; i < N; ++i) {
        back[i].reset(backdrop.channel(ids.id[i]));
        source[i].reset(src.channel(ids.id[i]));
        out[i].reset(plane.channelRW(ids.id[i]));
    }
    for (const Rect& r : region.rects)
        forEachPiece(r, d, [&](const Rect& piece) {
            passPiece<TB, TS, N>(rule, piece, d, back, source, out);
        });
}

template <int N>
bool runPassTyped(const Rules& rule, const Ids<N>& ids, const RectSet& region, const PixelPlane& backdrop,
                  const PixelPlane& src, const QPoint& d, PixelPlane& plane)
{
    const int tb = backdrop.channelType(ids.id[0]);
    const int ts = src.channelType(ids.id[0]);
    for (int i = 1; i < N; ++i)
        if (backdrop.channelType(ids.id[i]) != tb || src.channelType(ids.id[i]) != ts)
            return false;
    auto withSource = [&](auto backTag) {
        using TB = decltype(backTag);
        switch (ts) {
        case ElemU8: runPass<TB, std::uint8_t, N>(rule, ids, region, backdrop, src, d, plane); return true;
        case ElemU16: runPass<TB, std::uint16_t, N>(rule, ids, region, backdrop, src, d, plane); return true;
        case ElemF32: runPass<TB, float, N>(rule, ids, region, backdrop, src, d, plane); return true;
        default: return false;
        }
    };
    switch (tb) {
    case ElemU8: return withSource(std::uint8_t());
    case ElemU16: return withSource(std::uint16_t());
    case ElemF32: return withSource(float());
    default: return false;
    }
}

// The pass for the model's channels; false when it cannot run (a source
// without the model's channels, or element types the pass does not read).
bool blendValuePass(Mode mode, Model model, const RectSet& region, const PixelPlane& backdrop, const PixelPlane& src,
                    const QPoint& d, PixelPlane& plane)
{
    const Rules rule{ruleFor(mode, model), laneRuleFor(mode, model)};
    switch (model) {
    case Model::RGB:
        return runPassTyped<3>(rule, Ids<3>{{ChannelRed, ChannelGreen, ChannelBlue}}, region, backdrop, src, d, plane);
    case Model::Lab:
        return runPassTyped<3>(rule, Ids<3>{{ChannelL, ChannelA, ChannelB}}, region, backdrop, src, d, plane);
    case Model::CMYK:
        if (channelCount(mode, model) == 4)
            return runPassTyped<4>(rule, Ids<4>{{ChannelCyan, ChannelMagenta, ChannelYellow, ChannelBlack}}, region,
                                   backdrop, src, d, plane);
        return runPassTyped<3>(rule, Ids<3>{{ChannelCyan, ChannelMagenta, ChannelYellow}}, region, backdrop, src, d,
                               plane);
    default:
        return false;
    }
}

// Color and Luminosity on Lab: lightness from one donor, a and b from the
// other, copied whole and converted to float.
void copyLabDonors(Mode mode, const RectSet& region, const PixelPlane& backdrop, const PixelPlane& src,
                   const QPoint& d, PixelPlane& plane)
{
    const bool color = mode == Mode::Color;
    const PixelPlane& lightness = color ? backdrop : src;
    const PixelPlane& chroma = color ? src : backdrop;
    const QPoint atL = color ? QPoint(0, 0) : d;
    const QPoint atAb = color ? d : QPoint(0, 0);
    copyPlaneChannel(*plane.channelRW(ChannelL), region, lightness, ChannelL, atL);
    copyPlaneChannel(*plane.channelRW(ChannelA), region, chroma, ChannelA, atAb);
    copyPlaneChannel(*plane.channelRW(ChannelB), region, chroma, ChannelB, atAb);
}

// The region inside the backdrop, the source (placed at d) and the scratch
// plane: no pass reads or writes a tile outside them.
RectSet clippedRegion(const RectSet& region, const PixelPlane& backdrop, const PixelPlane& src, const QPoint& d,
                      const PixelPlane& plane)
{
    RectSet clipped = region;
    rectsClip(clipped, backdrop.rect().intersected(src.rect().translated(d.x(), d.y())).intersected(plane.rect()));
    return clipped;
}

CmbFn grayStandIn(Mode mode)
{
    switch (mode) {
    case Mode::DarkerColor: return &CmbFn_Darken;
    case Mode::LighterColor: return &CmbFn_Lighten;
    default: return &CmbFn_Normal;
    }
}

void combineNonSeparable(const char* function, Mode mode, ZELTO_CMBFN_ARGS)
{
    if (!Detail::colourArgumentsUsable(function, dst, region, channels, backdrop, backdropAlpha, src, srcMask,
                                       srcOffset, maskOffset))
        return;
    const Model model = modelOf(backdrop->channelMask(kColorChannelsMask));
    if (model == Model::Gray) {
        grayStandIn(mode)(dst, region, channels, backdrop, backdropAlpha, src, opacity, srcMask, srcOffset, maskOffset,
                          scratch);
        return;
    }
    const int depth = backdrop->channelType(ChannelNone);
    const bool labCopies = model == Model::Lab && isColorOrLuminosity(mode);
    const bool passable = model != Model::Other && (depth == ElemU8 || depth == ElemU16 || depth == ElemF32);
    // Without blend values the compositor would read whatever the scratch
    // plane held: such backdrops combine as Normal instead.
    if (!labCopies && !passable) {
        CmbFn_Normal(dst, region, channels, backdrop, backdropAlpha, src, opacity, srcMask, srcOffset, maskOffset,
                     scratch);
        return;
    }
    ScratchPlaneMap local;
    PixelPlane* plane = scratchPlane(scratch ? *scratch : local, QStringLiteral("CmbFn_HSL"), ElemF32,
                                     backdrop->size(), backdrop->channelMask(kColorChannelsMask), true);
    const RectSet area = clippedRegion(*region, *backdrop, *src, *srcOffset, *plane);
    if (labCopies) {
        copyLabDonors(mode, area, *backdrop, *src, *srcOffset, *plane);
    } else if (!blendValuePass(mode, model, area, *backdrop, *src, *srcOffset, *plane)) {
        CmbFn_Normal(dst, region, channels, backdrop, backdropAlpha, src, opacity, srcMask, srcOffset, maskOffset,
                     scratch);
        return;
    }
    // The key of the blend colour is the source's.
    if (model == Model::CMYK && !isDarkerOrLighter(mode))
        copyPlaneChannel(*plane->channelRW(ChannelBlack), area, *src, ChannelBlack, *srcOffset);

    OperatorPtr op;
    if (backdrop->colorType() == backdropAlpha->type()) // else the factory would stop the program
        Detail::blendValueCompositorFactory()(op, dst->colorType(), backdrop->colorType(), backdropAlpha->type(),
                                              src->colorType(), srcMask->type(), ElemF32);
    if (op)
        op->setOpacity(opacity);
    Detail::forEachColourChannel(
        function, *channels, *backdrop, *src,
        [&](std::uint32_t) { return std::make_pair(op.get(), "blend-value compositor"); },
        [&](std::uint32_t id, BaseDataProcessing* compositor) {
            DataTarget t;
            // Taken before the backdrop is read: with dst == backdrop the
            // compositor reads the very channel it writes.
            t.channel = dst->channelRW(id);
            t.region = area;
            applyDataProcessing6(compositor, t, DataSource{backdrop->channel(id), 0, 0},
                                 DataSource{backdropAlpha, 0, 0},
                                 DataSource{src->channel(id), srcOffset->x(), srcOffset->y()},
                                 DataSource{srcMask, maskOffset->x(), maskOffset->y()},
                                 DataSource{plane->channel(id), 0, 0});
        });
    op.reset();
    CmbFn_Transparency(dst, region, channels, backdropAlpha, srcMask, maskOffset, opacity);
}

} // namespace

#define ZELTO_NON_SEPARABLE(Name)                                                                                 \
    void CmbFn_##Name(ZELTO_CMBFN_ARGS)                                                                          \
    {                                                                                                            \
        combineNonSeparable("CmbFn_" #Name, Mode::Name, dst, region, channels, backdrop, backdropAlpha, src,     \
                            opacity, srcMask, srcOffset, maskOffset, scratch);                                   \
    }
ZELTO_NON_SEPARABLE(DarkerColor)
ZELTO_NON_SEPARABLE(LighterColor)
ZELTO_NON_SEPARABLE(Hue)
ZELTO_NON_SEPARABLE(Saturation)
ZELTO_NON_SEPARABLE(Color)
ZELTO_NON_SEPARABLE(Luminosity)
#undef ZELTO_NON_SEPARABLE

} // namespace Document
} // namespace Zelto
