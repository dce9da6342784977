// Every effect at the picture's edges: on sizes that fill their last 64 x 64
// tile (an element one past the edge lies outside the tile grid) and on
// sizes one element more (it lies inside a tile the picture owns). The
// result keeps the source's size, and the elements of the edge tiles outside
// the picture, given a loud value in the source and in the mask, zone or
// shield channel, change no pixel: nothing reads past an edge. (What those
// elements hold afterwards is the storage's business: a tile composed whole
// or found uniform inside the picture is rewritten whole.)

#include "EffectRuleRigs.h"
#include "LightningTestSupport.h"

#include "filters/lightning/Lightning.h"
#include "filters/nightsky/NightSkyRender.h"
#include "filters/snow/SnowRenderDriver.h"
#include "filters/water/WaterPipeline.h"

#include "datastorage/ElementType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

constexpr int kTile = 64;

enum class Input
{
    None,
    Mask,   // 255 over the picture but its last column and row
    Zones,  // the night sky's: stars but in the last column and row, a nebula in the middle
    Shield, // nothing shielded
};

// Calls f(tile x, tile y, element index, inside) for every element of the
// tiles that reach past the picture's right or bottom edge.
template <class F>
void forEdgeTiles(const DataChannel& c, F f)
{
    const int w = c.width(), h = c.height();
    const int tilesX = (w + kTile - 1) / kTile, tilesY = (h + kTile - 1) / kTile;
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) {
            if ((tx + 1) * kTile <= w && (ty + 1) * kTile <= h)
                continue;
            for (int i = 0; i < kTile * kTile; ++i) {
                const int x = tx * kTile + i % kTile, y = ty * kTile + i / kTile;
                f(tx, ty, i, x < w && y < h);
            }
        }
}

// Every byte of the elements outside the picture set to `byte`.
void padOutside(DataChannel& c, std::uint8_t byte)
{
    const std::uint32_t size = c.elemSize();
    DataChannel::TileReadWrite tile(&c);
    int current = -1;
    forEdgeTiles(c, [&](int tx, int ty, int i, bool inside) {
        if (tx + ty * 1000 != current) {
            tile.switchToXY(tx, ty);
            current = tx + ty * 1000;
        }
        if (!inside)
            std::memset(tile.ptr<std::uint8_t>() + std::size_t(i) * size, byte, size);
    });
}

void padOutside(PixelPlane& plane, std::uint8_t byte)
{
    for (std::uint32_t id = 0; id < 32; ++id)
        if (plane.channelMask() & (1u << id))
            padOutside(*plane.channelRW(id), byte);
}

// Where two pictures' own elements differ: how many, and the first.
std::string differingInside(const PixelPlane& a, const PixelPlane& b)
{
    if (a.size() != b.size() || (a.channelMask() & ~b.channelMask()) != 0)
        return "another size or fewer channels";
    int count = 0;
    std::string first;
    for (std::uint32_t id = 0; id < 32; ++id) {
        if (!(a.channelMask() & (1u << id)))
            continue;
        const DataChannel &ca = *a.channel(id), &cb = *b.channel(id);
        const std::uint32_t size = ca.elemSize();
        std::vector<std::uint8_t> ba(std::size_t(ca.width()) * std::size_t(ca.height()) * size), bb(ba.size());
        EXPECT_TRUE(DataStorage::getData(ca, ca.rect(), ba.data(), std::uint32_t(ca.width()) * size));
        EXPECT_TRUE(DataStorage::getData(cb, cb.rect(), bb.data(), std::uint32_t(cb.width()) * size));
        for (std::size_t i = 0; i < ba.size(); i += size)
            if (std::memcmp(&ba[i], &bb[i], size) != 0 && count++ == 0) {
                const std::size_t e = i / size;
                first = "channel " + std::to_string(id) + " at (" + std::to_string(e % std::size_t(ca.width())) +
                        ", " + std::to_string(e / std::size_t(ca.width())) + ")";
            }
    }
    return count == 0 ? std::string() : std::to_string(count) + " elements, the first " + first;
}

DataChannel inputChannel(Input input, int w, int h)
{
    DataChannel c(w, h, DataStorage::ElemU8);
    const std::uint8_t full = 255, star = kNightSkyStarZone, nebula = kNightSkyNebulaZone;
    switch (input) {
    case Input::Mask:
        c.fillRect(DataStorage::Rect(0, 0, w - 1, h - 1), &full);
        break;
    case Input::Zones:
        c.fillRect(DataStorage::Rect(0, 0, w - 1, h - 1), &star);
        c.fillRect(DataStorage::Rect(w / 4, h / 4, w * 3 / 4, h * 3 / 4), &nebula);
        break;
    case Input::None:
    case Input::Shield:
        break;
    }
    return c;
}

// The value the elements outside an input channel get: one that reads as
// something else than the picture's own last column and row (unpainted, no
// zone, not shielded).
std::uint8_t loudOutside(Input input)
{
    switch (input) {
    case Input::Mask:
        return 0x80;
    case Input::Zones:
        return kNightSkyNebulaZone;
    case Input::Shield:
        return 255;
    case Input::None:
        break;
    }
    return 0;
}

// One effect at one size: renders over a source and its input channel into
// result (a copy of the source), with fresh caches.
struct EdgeEffect
{
    std::string name;
    Input input;
    std::function<void(const PixelPlane& source, const DataChannel& channel, PixelPlane& result)> render;
};

template <class P>
EdgeEffect fromRig(EffectRules::RenderRig<P> rig)
{
    using RigInput = typename EffectRules::RenderRig<P>::Input;
    const Input input = rig.input == RigInput::Mask    ? Input::Mask
                        : rig.input == RigInput::Zones ? Input::Zones
                        : rig.input == RigInput::Shield ? Input::Shield
                                                        : Input::None;
    const std::string name = rig.effect;
    return {name, input, [rig](const PixelPlane& source, const DataChannel& channel, PixelPlane& result) {
                P p = rig.base;
                const std::shared_ptr<void> cache = rig.newCache();
                EXPECT_EQ(rig.renderOver(p, cache.get(), source, channel, result), EffectRules::Ran::Done)
                    << rig.effect;
            }};
}

std::vector<EdgeEffect> effectsAt(int w, int h)
{
    std::vector<EdgeEffect> effects = {
        fromRig(EffectRules::auroraRig(w, h)),   fromRig(EffectRules::cumulusRig(w, h)),
        fromRig(EffectRules::fireRig(w, h)),     fromRig(EffectRules::frostRig(w, h)),
        fromRig(EffectRules::iceRig(w, h)),      fromRig(EffectRules::nightSkyRig(w, h)),
        fromRig(EffectRules::rainRig(w, h)),     fromRig(EffectRules::rainbowRig(w, h)),
        fromRig(EffectRules::sunRig(w, h)),      fromRig(EffectRules::waterRig(w, h)),
    };
    // The lightning: a bolt down the last column and one along the last row.
    auto lightning = [w, h](const PixelPlane& source, const DataChannel&, PixelPlane& result) {
        Lightning effect{1};
        Lightning::Params p = Lightning::Params::defaults();
        p.lines = {Trunk{w - 1, 0, w - 1, h - 1}, Trunk{0, h - 1, w - 1, h - 1}, Trunk{w / 2, 0, w / 3, h / 2}};
        effect.currentParams() = p;
        effect.RememberLastRun();
        effect.TakeLastRun();
        effect.Render(source, DataChannel(), result);
    };
    effects.push_back({"lightning", Input::None, lightning});
    // The snow with every part switched on.
    auto snow = [](const PixelPlane& source, const DataChannel& shield, PixelPlane& result) {
        SnowRenderDriver driver;
        driver.threads = 1;
        driver.invalidate();
        SnowParamsRecord lastRun;
        lastRun.settings = EffectRules::snowBase();
        lastRun.strokesRevision = 1;
        driver.render(lastRun, source, shield, result, nullptr);
    };
    effects.push_back({"snow", Input::Shield, snow});
    return effects;
}

struct Size
{
    int w, h;
};
// Whole tiles and one element more, across and down.
const Size kSizes[] = {{64, 64}, {65, 65}, {128, 129}, {129, 128}};

struct EdgeRun
{
    PixelPlane source, result;
};

EdgeRun renderAt(const EdgeEffect& e, int w, int h, bool loud)
{
    EdgeRun run;
    run.source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    DataChannel channel = inputChannel(e.input, w, h);
    if (loud) {
        padOutside(run.source, 0xC8);
        if (e.input != Input::None)
            padOutside(channel, loudOutside(e.input));
    }
    run.result = run.source;
    e.render(run.source, channel, run.result);
    return run;
}

} // namespace

TEST(EffectEdges, TheResultKeepsTheSourceSizeAndChannels)
{
    const LightningTest::Wiring wiring;
    for (const Size& size : kSizes)
        for (const EdgeEffect& e : effectsAt(size.w, size.h)) {
            SCOPED_TRACE(testing::Message() << e.name << " " << size.w << " x " << size.h);
            const EdgeRun run = renderAt(e, size.w, size.h, false);
            EXPECT_EQ(run.result.size(), run.source.size());
            EXPECT_EQ(run.result.channelMask() & run.source.channelMask(), run.source.channelMask());
            EXPECT_NE(differingInside(run.result, run.source), "") << "the fixture shows the effect";
        }
}

TEST(EffectEdges, NothingOutsideThePictureIsRead)
{
    const LightningTest::Wiring wiring;
    for (const Size& size : kSizes)
        for (const EdgeEffect& e : effectsAt(size.w, size.h)) {
            SCOPED_TRACE(testing::Message() << e.name << " " << size.w << " x " << size.h);
            const EdgeRun quiet = renderAt(e, size.w, size.h, false);
            const EdgeRun loud = renderAt(e, size.w, size.h, true);
            EXPECT_EQ(differingInside(loud.result, quiet.result), "") << "values outside the picture were read";
        }
}

TEST(EffectEdges, TheWaterShadesItsLastColumnAndRowLikeTheRest)
{
    // A plain half-transparent picture without depth or glare: every water
    // pixel shows the picture's colour over grey 0.75, opaque, whatever the
    // waves. So away from the horizon (about (H - 2) / 2 x cot 60 rows above
    // the bottom) each row is one colour, up to the last column: above it
    // the picture, below it the water, and the bottom row is water.
    for (const Size& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
        QImage image(size.w, size.h, QImage::Format_ARGB32);
        image.fill(qRgba(100, 150, 200, 128));
        const PixelPlane source = AuroraTest::planeFromImage(image, DataStorage::ElemU8);
        WaterParams p = WaterParams::defaults();
        p.horizonAngle = 60.f;
        p.deep = 0;
        p.gls = 0;
        p.amplitude = 100;
        PixelPlane result = source;
        WaterPipeline pipeline;
        ASSERT_EQ(pipeline.renderFull(p, source, result, nullptr), WaterRenderOutcome::Rendered);
        const QImage out = AuroraTest::imageFromPlane(result);
        const int horizon = int(std::lround(double(size.h - 1) - 0.5 * double(size.h - 2) / std::tan(M_PI / 3.0)));
        const QRgb water = out.pixel(0, size.h - 1);
        EXPECT_EQ(qAlpha(water), 255);
        for (int y = 0; y < size.h; ++y) {
            if (std::abs(y - horizon) <= 1)
                continue;
            const QRgb expected = y < horizon ? image.pixel(0, y) : water;
            for (int x = 0; x < size.w; ++x)
                ASSERT_EQ(out.pixel(x, y), expected) << "row " << y << " column " << x << ", horizon " << horizon;
        }
    }
}
