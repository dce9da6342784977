// The non-separable combine functions (darker and lighter colour, hue,
// saturation, colour, luminosity): the blend colours they leave in the
// scratch plane against a per-pixel model written from the mode
// descriptions, the worked values, the grey, Lab and CMYK special cases,
// and the frame's faults that must not happen (regions outside the planes,
// source offsets, backdrops without blend values).
#include "CombineTestSupport.h"
#include "DocTestSupport.h"

#include "document/combine/BlendModes.h"
#include "document/combine/LayerCombiner.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace Zelto::Document;
using namespace Zelto::DataStorage;
using namespace CombineTest;

namespace {

constexpr std::uint32_t kAlphaBit = 1u << ChannelAlpha;
using Colour = std::array<float, 4>;

// ---- the model ----

float clip01(float v) { return v < 0.0f ? 0.0f : std::min(1.0f, v); }

struct YCC
{
    float y, cb, cr;
};
YCC toYcc(const Colour& c)
{
    return {0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2], -0.16874f * c[0] - 0.33126f * c[1] + 0.5f * c[2],
            0.5f * c[0] - 0.41869f * c[1] - 0.08131f * c[2]};
}

// Chroma scaled until the colour fits the cube: G bound, then B, then R.
Colour fromYcc(YCC v)
{
    auto g = [&] { return v.y - 0.34414f * v.cb - 0.71414f * v.cr; };
    auto scale = [&](float k) {
        v.cb *= k;
        v.cr *= k;
    };
    if (g() < 0.0f)
        scale(v.y / (0.34414f * v.cb + 0.71414f * v.cr));
    if (g() > 1.0f)
        scale((v.y - 1.0f) / (0.34414f * v.cb + 0.71414f * v.cr));
    const float k1 = v.cb < v.y / -1.772f ? -v.y / (1.772f * v.cb) : 1.0f;
    const float k2 = v.cb * k1 > (1.0f - v.y) / 1.772f ? (1.0f - v.y) / (1.772f * v.cb * k1) : 1.0f;
    const float cr1 = v.cr * k1 * k2;
    const float k3 = cr1 < v.y / -1.402f ? -v.y / (1.402f * cr1) : 1.0f;
    const float k4 = cr1 * k3 > (1.0f - v.y) / 1.402f ? (1.0f - v.y) / (1.402f * cr1 * k3) : 1.0f;
    scale(k1 * k2 * k3 * k4);
    return {clip01(v.y + 1.402f * v.cr), clip01(g()), clip01(v.y + 1.772f * v.cb), 0.0f};
}

Colour inverted(const Colour& c) { return {1.0f - c[0], 1.0f - c[1], 1.0f - c[2], c[3]}; }

enum class Model { RGB, CMYK, Lab };

// The blend colour of one pixel in the model's channel order (CMYK's K is
// added by the caller for the four component modes).
Colour modelBlend(int mode, Model model, Colour b, Colour s)
{
    if (mode == 14 || mode == 24) {
        auto bright = [&](const Colour& c) {
            if (model == Model::Lab)
                return c[0];
            if (model == Model::CMYK)
                return ((1 - c[0]) * 0.299f + (1 - c[1]) * 0.587f + (1 - c[2]) * 0.114f) * (1 - c[3]);
            return c[0] * 0.299f + c[1] * 0.587f + c[2] * 0.114f;
        };
        const bool back = mode == 14 ? bright(b) < bright(s) : bright(b) > bright(s);
        Colour c = back ? b : s;
        for (float& v : c)
            v = clip01(v);
        return c;
    }
    if (model == Model::Lab) {
        // Hue and Saturation only (Color and Luminosity copy channels).
        const bool hue = mode == 51;
        const Colour& donor = hue ? s : b;
        const Colour& other = hue ? b : s;
        float a = donor[1] * 240 - 120, bb = donor[2] * 240 - 120;
        if (std::hypot(a, bb) >= (hue ? 0.9f : 0.8f)) {
            const float len = std::hypot(other[1] * 240 - 120, other[2] * 240 - 120);
            const float h = std::atan2(bb, a);
            a = len * std::cos(h);
            bb = len * std::sin(h);
        }
        return {clip01(b[0]), clip01((a + 120) / 240), clip01((bb + 120) / 240), 0.0f};
    }
    const bool cmyk = model == Model::CMYK;
    const Colour rb = cmyk ? inverted(b) : b, rs = cmyk ? inverted(s) : s;
    const YCC yb = toYcc(rb), ys = toYcc(rs);
    YCC out{};
    switch (mode) {
    case 51:
    case 52: {
        const YCC& donor = mode == 51 ? ys : yb;
        const YCC& other = mode == 51 ? yb : ys;
        out = {yb.y, donor.cb, donor.cr};
        if (std::sqrt(donor.cb * donor.cb + donor.cr * donor.cr) > 0.0001f) {
            const float len = std::sqrt(other.cb * other.cb + other.cr * other.cr);
            const float h = std::atan2(donor.cr, donor.cb);
            out.cb = len * std::cos(h);
            out.cr = len * std::sin(h);
        }
        break;
    }
    case 53: out = {yb.y, ys.cb, ys.cr}; break;
    case 54: out = {ys.y, yb.cb, yb.cr}; break;
    }
    const Colour c = fromYcc(out);
    return cmyk ? Colour{1 - c[0], 1 - c[1], 1 - c[2], 0.0f} : c;
}

// ---- fixtures ----

struct ModelCase
{
    const char* name;
    Model model;
    std::uint32_t colours;
    std::uint32_t ids[4];
};
const ModelCase kModels[] = {
    {"RGB", Model::RGB, kRGBMask, {ChannelRed, ChannelGreen, ChannelBlue, 0}},
    {"CMYK", Model::CMYK, kCMYKMask, {ChannelCyan, ChannelMagenta, ChannelYellow, ChannelBlack}},
    {"Lab", Model::Lab, kLabMask, {ChannelL, ChannelA, ChannelB, 0}},
};
const int kModes[] = {14, 24, 51, 52, 53, 54};
// Backdrop and source depths; a source of another depth than the backdrop
// is read in its own type.
const std::pair<int, int> kTypes[] = {
    {ElemU8, ElemU8}, {ElemU16, ElemU16}, {ElemF32, ElemF32}, {ElemU16, ElemU8}, {ElemF32, ElemU16}};

double hashUnit(std::uint32_t id, int x, int y, std::uint32_t salt)
{
    std::uint32_t h = (std::uint32_t(x) * 2654435761u) ^ (std::uint32_t(y) * 40503u) ^ (id * 2246822519u) ^ salt;
    h ^= h >> 15;
    h *= 0x2c1b3c6dU;
    h ^= h >> 12;
    switch (h % 13) {
    case 0: return 0.0;
    case 1: return 1.0;
    case 2: return 0.5; // greys and neutral Lab a/b come up often
    default: return double(h % 4099) / 4098.0;
    }
}

Colour pixelOf(const PixelPlane& p, const ModelCase& m, int x, int y)
{
    Colour c{};
    for (int i = 0; i < 4 && m.ids[i]; ++i)
        c[i] = float(unitAt(*p.channel(m.ids[i]), x, y));
    return c;
}

const PixelPlane& blendPlane(ScratchPlaneMap& scratch)
{
    return *scratch.at(QStringLiteral("CmbFn_HSL_Float"));
}

void combineAs(int mode, PixelPlane& dst, const RectSet& region, std::uint32_t channels, const PixelPlane& src,
               ScratchPlaneMap& scratch, QPoint offset = QPoint(), float opacity = 1.0f)
{
    LayerCombiner c;
    c.setMode(mode);
    c.setOpacity(opacity);
    c.combine(dst, region, channels, src, src.channel(ChannelAlpha), offset, true, &scratch);
}

TEST(NonSeparableCombine, BlendColoursFollowTheModelInEveryModelAndDepth)
{
    const QSize size(70, 67);
    RectSet region;
    rectsAdd(region, Rect(3, 2, 66, 40));
    rectsAdd(region, Rect(10, 40, 70, 67));
    for (const ModelCase& m : kModels)
        for (const auto& [type, sourceType] : kTypes)
            for (int mode : kModes) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " on " << m.name << " types " << type << "/"
                                                << sourceType);
                const std::uint32_t mask = m.colours | kAlphaBit;
                auto dst = makePlane(mask, type, size, [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 5); });
                auto src = makePlane(mask, sourceType, size, [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 9); });
                const PixelPlane::ptr_t before = deepCopy(*dst);
                ScratchPlaneMap scratch;
                combineAs(mode, *dst, region, mask, *src, scratch);
                const PixelPlane& blend = blendPlane(scratch);
                const bool labCopy = m.model == Model::Lab && (mode == 53 || mode == 54);
                for (const Rect& r : region.rects)
                    for (int y = r.top; y < r.bottom; y += 2)
                        for (int x = r.left; x < r.right; x += 3) {
                            const Colour b = pixelOf(*before, m, x, y), s = pixelOf(*src, m, x, y);
                            Colour want;
                            if (labCopy)
                                want = mode == 53 ? Colour{b[0], s[1], s[2], 0} : Colour{s[0], b[1], b[2], 0};
                            else
                                want = modelBlend(mode, m.model, b, s);
                            if (m.model == Model::CMYK && mode != 14 && mode != 24)
                                want[3] = s[3]; // the source's key
                            const Colour got = pixelOf(blend, m, x, y);
                            for (int i = 0; i < 4 && m.ids[i]; ++i)
                                ASSERT_NEAR(got[i], want[i], 2e-5) << "channel " << m.ids[i] << " at " << x << "," << y;
                        }
            }
}

// The four-pixel form gives the one-pixel form's blend colours bit for
// bit, greys, out-of-range and NaN floats included.
TEST(NonSeparableCombine, FourPixelFormEqualsOnePixelForm)
{
    if (detectedSimdLevel() <= 0)
        GTEST_SKIP() << "no vector form on this processor";
    const QSize size(131, 70);
    const Rect r(1, 0, 131, 70); // rows of 130: groups of four and a remainder
    auto odd = [](std::uint32_t id, int x, int y) {
        const double v = hashUnit(id, x, y, 17);
        switch ((x * 7 + y) % 23) {
        case 0: return 1.25;
        case 1: return -0.5;
        case 2: return std::nan("");
        default: return v;
        }
    };
    for (const ModelCase& m : kModels)
        for (int mode : kModes) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " on " << m.name);
            const std::uint32_t mask = m.colours | kAlphaBit;
            auto src = makePlane(mask, ElemF32, size, [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 19); });
            std::vector<std::uint32_t> planes[2];
            for (int vector = 0; vector < 2; ++vector) {
                setCpuSimdLevelOverride(vector ? -1 : 0);
                auto dst = makePlane(mask, ElemF32, size, odd);
                ScratchPlaneMap scratch;
                combineAs(mode, *dst, RectSet(r), mask, *src, scratch);
                for (auto id = firstChannelId(m.colours); id; ++id) {
                    const auto e = elements(*blendPlane(scratch).channel(*id));
                    planes[vector].insert(planes[vector].end(), e.begin(), e.end());
                }
            }
            setCpuSimdLevelOverride(-1);
            ASSERT_EQ(planes[0], planes[1]);
        }
}

// Every colour channel is the blend-value compositor applied with the
// blend colours of the pass, and the transparency is combined last.
TEST(NonSeparableCombine, ColoursEqualTheCompositorChannelByChannel)
{
    Detail::OperatorPtr probe;
    Detail::blendValueCompositorFactory()(probe, ElemU8, ElemU8, ElemU8, ElemU8, ElemU8, ElemF32);
    if (!probe)
        GTEST_SKIP() << "the blend-value compositor is not in the program yet";
    PlainPath plain;
    const QSize size(70, 67);
    const RectSet region(Rect(2, 3, 69, 66));
    for (const ModelCase& m : kModels)
        for (int type : {ElemU8, ElemU16, ElemF32})
            for (int mode : kModes) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " on " << m.name << " type " << type);
                const std::uint32_t mask = m.colours | kAlphaBit;
                auto dst = makePlane(mask, type, size, [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 21); });
                auto src = makePlane(mask, type, size, [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 22); });
                const PixelPlane::ptr_t before = deepCopy(*dst);
                ScratchPlaneMap scratch;
                combineAs(mode, *dst, region, mask, *src, scratch, QPoint(), 0.7f);
                const PixelPlane& blend = blendPlane(scratch);
                PixelPlane::ptr_t want = deepCopy(*before);
                const DataChannel& a1 = *before->channel(ChannelAlpha);
                const DataChannel& a2 = *src->channel(ChannelAlpha);
                for (auto id = firstChannelId(m.colours); id; ++id) {
                    Detail::OperatorPtr op;
                    Detail::blendValueCompositorFactory()(op, type, type, type, type, type, ElemF32);
                    ASSERT_TRUE(op);
                    op->setOpacity(0.7f);
                    DataTarget t;
                    t.channel = want->channelRW(*id);
                    t.region = region;
                    applyDataProcessing6(op.get(), t, DataSource{before->channel(*id), 0, 0}, DataSource{&a1, 0, 0},
                                         DataSource{src->channel(*id), 0, 0}, DataSource{&a2, 0, 0},
                                         DataSource{blend.channel(*id), 0, 0});
                }
                applyUnion(*want, a1, a2, 0.7f, region, QPoint());
                for (auto id = firstChannelId(mask); id; ++id)
                    ASSERT_EQ(elements(*dst->channel(*id)), elements(*want->channel(*id))) << "channel " << *id;
            }
}

struct Worked
{
    int mode;
    Colour b, s, want;
};
// Worked values of the mode descriptions ("about": to 1e-3).
const Worked kWorked[] = {
    {51, {1, 0, 0}, {0, 1, 0}, {0, 0.5094f, 0}},
    {51, {0.9f, 0.9f, 0.6f}, {0, 0, 1}, {0.8485f, 0.8485f, 1.0f}},
    {52, {0.6f, 0.4f, 0.4f}, {0, 1, 0}, {1.0f, 0.2294f, 0.2294f}},
    {51, {0.8f, 0.2f, 0.1f}, {0.5f, 0.5f, 0.5f}, {0.368f, 0.368f, 0.368f}},
    {52, {0.8f, 0.2f, 0.1f}, {0.5f, 0.5f, 0.5f}, {0.368f, 0.368f, 0.368f}},
    {52, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, {0.3f, 0.3f, 0.3f}},
    {51, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, {0.3f, 0.3f, 0.3f}},
    {53, {0.2f, 0.5f, 0.7f}, {0.2f, 0.5f, 0.7f}, {0.2f, 0.5f, 0.7f}},
    {53, {0.9f, 0.1f, 0.3f}, {0.5f, 0.5f, 0.5f}, {0.362f, 0.362f, 0.362f}},
    {53, {1, 1, 1}, {0.9f, 0.1f, 0.3f}, {1, 1, 1}},
    {53, {0, 0, 0}, {0.9f, 0.1f, 0.3f}, {0, 0, 0}},
    {53, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, {1.0f, 0.2867f, 0.2867f}},
    {53, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, {0.4357f, 0.4357f, 1.0f}},
    {54, {0.4f, 0.4f, 0.4f}, {0.9f, 0.1f, 0.3f}, {0.362f, 0.362f, 0.362f}},
    {54, {1, 0, 0}, {0.9f, 0.9f, 0.9f}, {1.0f, 0.8573f, 0.8573f}},
    {54, {0.9f, 0.1f, 0.3f}, {0, 0, 0}, {0, 0, 0}},
    {54, {0.9f, 0.1f, 0.3f}, {1, 1, 1}, {1, 1, 1}},
    {14, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}},
    {24, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}},
    {24, {1.5f, 0, 0}, {0, 0, 1}, {1, 0, 0}},
};

TEST(NonSeparableCombine, WorkedValues)
{
    for (const Worked& w : kWorked) {
        SCOPED_TRACE(testing::Message() << "mode " << w.mode << " backdrop " << w.b[0] << "," << w.b[1] << ","
                                        << w.b[2] << " source " << w.s[0] << "," << w.s[1] << "," << w.s[2]);
        const std::uint32_t mask = kRGBMask | kAlphaBit;
        auto dst = makePlane(mask, ElemF32, QSize(2, 2), [&](std::uint32_t id, int, int) {
            return id == ChannelAlpha ? 1.0 : double(w.b[id - ChannelRed]);
        });
        auto src = makePlane(mask, ElemF32, QSize(2, 2), [&](std::uint32_t id, int, int) {
            return id == ChannelAlpha ? 1.0 : double(w.s[id - ChannelRed]);
        });
        ScratchPlaneMap scratch;
        combineAs(w.mode, *dst, RectSet(Rect(0, 0, 2, 2)), mask, *src, scratch);
        const Colour got = pixelOf(blendPlane(scratch), kModels[0], 1, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], w.want[i], 1e-3) << i;
    }
}

TEST(NonSeparableCombine, EdgeValuesOfTheModelRules)
{
    struct Case
    {
        const char* what;
        int mode;
        int model; // index into kModels
        int type;
        Colour b, s, want;
        float tolerance;
    } cases[] = {
        {"white ties take the source", 14, 0, ElemU8, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 0},
        {"black key backdrop is darker", 14, 1, ElemF32, {0.1f, 0.2f, 0.3f, 1}, {0.5f, 0.5f, 0.5f, 0}, {0.1f, 0.2f, 0.3f, 1}, 1e-7f},
        {"black key backdrop against black: source", 14, 1, ElemF32, {0.1f, 0.2f, 0.3f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, 1e-7f},
        {"lighter against black key: source", 24, 1, ElemF32, {0.1f, 0.2f, 0.3f, 1}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0}, 1e-7f},
        {"ink through the double complement", 24, 1, ElemF32, {1e-9f, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}, 0},
        {"16-bit ink of 1", 24, 1, ElemU16, {1.0f / 65535, 0, 0, 0}, {0, 0, 0, 1}, {1.5258789e-5f, 0, 0, 0}, 0},
        {"equal Lab lightness takes the source's a, b", 14, 2, ElemF32, {0.5f, 0.2f, 0.9f}, {0.5f, 0.7f, 0.1f}, {0.5f, 0.7f, 0.1f}, 1e-7f},
        {"hue: key comes from the source", 51, 1, ElemF32, {0, 0, 0, 1}, {0.3f, 0.1f, 0.2f, 0}, {0, 0, 0, 0}, 1e-6f},
        {"luminosity: black-ink source is white with its key", 54, 1, ElemF32, {0.2f, 0.5f, 0.1f, 0}, {0, 0, 0, 1}, {0, 0, 0, 1}, 1e-6f},
        {"color: black-ink backdrop gives white, key 0", 53, 1, ElemF32, {0, 0, 0, 1}, {0.2f, 0.6f, 0.1f, 0}, {0, 0, 0, 0}, 1e-6f},
        {"Lab grey hue donor (a = b = 128)", 51, 2, ElemU8, {100 / 255.0f, 0.8f, 0.2f}, {0.3f, 128 / 255.0f, 128 / 255.0f}, {100 / 255.0f, 128 / 255.0f, 128 / 255.0f}, 1e-6f},
        {"Lab color copies", 53, 2, ElemU8, {200 / 255.0f, 100 / 255.0f, 150 / 255.0f}, {50 / 255.0f, 180 / 255.0f, 30 / 255.0f}, {200 / 255.0f, 180 / 255.0f, 30 / 255.0f}, 1e-7f},
        {"Lab luminosity copies", 54, 2, ElemU8, {200 / 255.0f, 100 / 255.0f, 150 / 255.0f}, {50 / 255.0f, 180 / 255.0f, 30 / 255.0f}, {50 / 255.0f, 100 / 255.0f, 150 / 255.0f}, 1e-7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ModelCase& m = kModels[c.model];
        const std::uint32_t mask = m.colours | kAlphaBit;
        auto fill = [&](const Colour& v) {
            return [&m, v](std::uint32_t id, int, int) {
                for (int i = 0; i < 4; ++i)
                    if (m.ids[i] == id)
                        return double(v[i]);
                return 1.0;
            };
        };
        auto dst = makePlane(mask, c.type, QSize(2, 2), fill(c.b));
        auto src = makePlane(mask, c.type, QSize(2, 2), fill(c.s));
        ScratchPlaneMap scratch;
        combineAs(c.mode, *dst, RectSet(Rect(0, 0, 2, 2)), mask, *src, scratch);
        const Colour got = pixelOf(blendPlane(scratch), m, 0, 1);
        for (int i = 0; i < 4 && m.ids[i]; ++i)
            EXPECT_NEAR(got[i], c.want[i], c.tolerance) << "channel " << m.ids[i];
    }
}

// A grey backdrop goes whole to the separable stand-in; an indexed one, or
// one of mixed depths, combines as Normal instead of compositing blend
// values it never computed.
TEST(NonSeparableCombine, BackdropsWithoutBlendValuesTakeTheirStandIn)
{
    struct Case
    {
        const char* what;
        std::uint32_t colours;
        int mode;
        CmbFn standIn;
    } cases[] = {
        {"grey darker colour", kGrayMask, 14, &CmbFn_Darken},
        {"grey lighter colour", kGrayMask, 24, &CmbFn_Lighten},
        {"grey hue", kGrayMask, 51, &CmbFn_Normal},
        {"grey luminosity", kGrayMask, 54, &CmbFn_Normal},
        {"indexed hue", kIndexedMask, 51, &CmbFn_Normal},
        {"indexed darker colour", kIndexedMask, 14, &CmbFn_Normal},
        {"RGB with grey", kRGBMask | kGrayMask, 53, &CmbFn_Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t mask = c.colours | kAlphaBit;
        auto value = [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 3); };
        auto src = makePlane(mask, ElemU8, QSize(20, 20), [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 4); });
        auto viaMode = makePlane(mask, ElemU8, QSize(20, 20), value);
        auto viaStandIn = makePlane(mask, ElemU8, QSize(20, 20), value);
        const RectSet region(Rect(1, 1, 19, 19));
        ScratchPlaneMap scratch;
        combineAs(c.mode, *viaMode, region, mask, *src, scratch, QPoint(), 0.7f);
        const std::uint32_t channels = mask;
        const QPoint origin;
        c.standIn(viaStandIn.get(), &region, &channels, viaStandIn.get(), viaStandIn->channel(ChannelAlpha), src.get(),
                  0.7f, src->channel(ChannelAlpha), &origin, &origin, nullptr);
        for (auto id = firstChannelId(mask); id; ++id)
            EXPECT_EQ(elements(*viaMode->channel(*id)), elements(*viaStandIn->channel(*id))) << "channel " << *id;
    }
}

// Regions reaching past the backdrop and the source touch no tile outside
// them, and scratch values outside the clipped region stay as they were.
TEST(NonSeparableCombine, RegionIsClippedToBackdropSourceAndScratch)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    auto dst = makePlane(mask, ElemU8, QSize(100, 90), [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 1); });
    auto src = makePlane(mask, ElemU8, QSize(60, 50), [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 2); });
    ScratchPlaneMap scratch;
    PixelPlane* blend = scratchPlane(scratch, QStringLiteral("CmbFn_HSL"), ElemF32, dst->size(), kRGBMask, true);
    const float sentinel = -7.0f;
    for (auto id = firstChannelId(kRGBMask); id; ++id)
        blend->channelRW(*id)->fillRect(blend->rect(), &sentinel);
    RectSet region;
    rectsAdd(region, Rect(-40, -30, 300, 250));
    const QPoint offset(20, 10);
    for (int mode : kModes)
        combineAs(mode, *dst, region, mask, *src, scratch, offset);
    const Rect inside = Rect(20, 10, 80, 60);
    for (int y = 0; y < 90; y += 4)
        for (int x = 0; x < 100; x += 4) {
            const bool in = inside.containsPoint(x, y);
            const float v = float(unitAt(*blend->channel(ChannelGreen), x, y));
            if (in)
                ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << x << "," << y;
            else
                ASSERT_EQ(v, sentinel) << x << "," << y;
        }
}

// The blend value of a pixel comes from the source pixel that the
// compositor reads there.
TEST(NonSeparableCombine, SourceOffsetAppliesToTheBlendValues)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    const QPoint offset(37, -21);
    auto dst = makePlane(mask, ElemU16, QSize(140, 100), [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 6); });
    const PixelPlane::ptr_t before = deepCopy(*dst);
    auto src = makePlane(mask, ElemU16, QSize(140, 130), [](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, 8); });
    ScratchPlaneMap scratch;
    const Rect r(40, 0, 140, 100);
    combineAs(53, *dst, RectSet(r), kRGBMask, *src, scratch, offset);
    for (int y = r.top; y < r.bottom; y += 3)
        for (int x = r.left; x < r.right; x += 5) {
            const Colour b = pixelOf(*before, kModels[0], x, y);
            const Colour s = pixelOf(*src, kModels[0], x - offset.x(), y - offset.y());
            const Colour want = modelBlend(53, Model::RGB, b, s);
            const Colour got = pixelOf(blendPlane(scratch), kModels[0], x, y);
            for (int i = 0; i < 3; ++i)
                ASSERT_NEAR(got[i], want[i], 2e-5) << x << "," << y;
        }
}

// The colours composite the blend colour with the alphas and the opacity;
// without a compositor for the types they stay unchanged, and the
// transparency is combined either way.
TEST(NonSeparableCombine, CompositesBlendColourWithAlphasAndOpacity)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    auto dst = makePlane(mask, ElemF32, QSize(4, 4), [](std::uint32_t id, int, int) {
        return id == ChannelAlpha ? 1.0 : (id == ChannelRed ? 1.0 : 0.0);
    });
    auto src = makePlane(mask, ElemF32, QSize(4, 4), [](std::uint32_t id, int x, int) {
        return id == ChannelAlpha ? (x < 2 ? 1.0 : 0.0) : (id == ChannelBlue ? 1.0 : 0.0);
    });
    Detail::OperatorPtr probe;
    Detail::blendValueCompositorFactory()(probe, ElemF32, ElemF32, ElemF32, ElemF32, ElemF32, ElemF32);
    DocTest::MessageCapture capture;
    ScratchPlaneMap scratch;
    combineAs(14, *dst, RectSet(Rect(0, 0, 4, 4)), mask, *src, scratch, QPoint(), 0.5f);
    // Darker colour takes the blue source (Y 0.114 < 0.299).
    const double covered = probe ? 0.5 : 1.0; // (1 - as) b + as B over an opaque backdrop
    EXPECT_NEAR(unitAt(*dst->channel(ChannelRed), 0, 0), covered, 1e-6);
    EXPECT_NEAR(unitAt(*dst->channel(ChannelBlue), 0, 0), probe ? 0.5 : 0.0, 1e-6);
    EXPECT_NEAR(unitAt(*dst->channel(ChannelRed), 3, 0), 1.0, 1e-6) << "an uncovered pixel keeps the backdrop";
    EXPECT_NEAR(unitAt(*dst->channel(ChannelAlpha), 0, 0), 1.0, 1e-6);
    if (!probe) {
        EXPECT_EQ(capture.texts().filter(QStringLiteral("left unchanged")).size(), 1);
    }
}

} // namespace
