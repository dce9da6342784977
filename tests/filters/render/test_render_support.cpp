// The pieces the renders share: the generator's skip-ahead, work handed out
// in turns or in shares with the cancel honoured, and the 16-bit layer that
// float-drawn effects hand to the composition.

#include "filters/render/EffectRandom.h"
#include "filters/render/FloatLayer.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

using namespace Zelto::DataStorage;
using namespace Zelto::Document::Filters;

namespace {

// How often each index of [lo, hi) ran.
struct RunCounts
{
    int lo;
    std::vector<std::atomic<int>> counts;

    RunCounts(int lo, int hi) : lo(lo), counts(std::size_t(hi - lo)) {}
    void ran(int i) { counts.at(std::size_t(i - lo)).fetch_add(1); }
    int at(int i) const { return counts.at(std::size_t(i - lo)).load(); }
};

std::uint16_t elementAt(const DataChannel& c, int x, int y)
{
    const DataChannel::TileReadOnly tile(&c, c.tileNumberAt(x, y));
    return tile.ptr<std::uint16_t>()[(y & 63) * 64 + (x & 63)];
}

const std::uint32_t kRgba[4] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};

} // namespace

TEST(RenderSupport, RandomStateAfterNDrawsIsTheStateTheDrawsLeave)
{
    for (std::uint32_t start : {0u, 1u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        EffectRandom random{start};
        std::uint64_t drawn = 0;
        for (std::uint64_t n : {0ull, 1ull, 2ull, 3ull, 5ull, 64ull, 1000ull, 65537ull}) {
            for (; drawn < n; ++drawn)
                random.draw();
            EXPECT_EQ(randomStateAfter(start, n), random.state) << start << " after " << n;
        }
    }
}

TEST(RenderSupport, WorkInTurnsAndInSharesRunsEveryIndexOnce)
{
    struct Case
    {
        int first, last;
        std::uint32_t workers;
    };
    const Case cases[] = {{0, 0, 4}, {3, 4, 1}, {5, 200, 1}, {0, 1000, 4}, {-7, 50, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " on " << c.workers);
        RunCounts turns(c.first, c.last);
        eachInTurn(c.first, c.last, c.workers, nullptr, [&](int i) { turns.ran(i); });
        for (int i = c.first; i < c.last; ++i)
            ASSERT_EQ(turns.at(i), 1) << i;
        if (c.first < 0)
            continue;
        for (std::uint32_t chunk : {1u, 16u}) {
            RunCounts shares(0, c.last);
            ProgressData progress;
            eachIndexUntilCanceled(std::uint32_t(c.last), chunk, c.workers, &progress,
                                   [&](std::uint32_t i) { shares.ran(int(i)); });
            for (int i = 0; i < c.last; ++i)
                ASSERT_EQ(shares.at(i), 1) << i << " in shares of " << chunk;
        }
    }
}

TEST(RenderSupport, IndicesAfterACancelArePassedOver)
{
    {
        // Cancelled before the start: nothing runs, in turns or in shares.
        ProgressData progress;
        progress.setCanceled(true);
        std::atomic<int> ran{0};
        eachInTurn(0, 500, 4, &progress, [&](int) { ++ran; });
        eachIndexUntilCanceled(500, 1, 4, &progress, [&](std::uint32_t) { ++ran; });
        EXPECT_EQ(ran.load(), 0);
    }
    {
        // One worker: the index that cancels is the last to run.
        ProgressData progress;
        RunCounts turns(0, 100);
        eachInTurn(0, 100, 1, &progress, [&](int i) {
            turns.ran(i);
            if (i == 10)
                progress.setCanceled(true);
        });
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(turns.at(i), i <= 10 ? 1 : 0) << i;
    }
    {
        ProgressData progress;
        RunCounts shares(0, 100);
        eachIndexUntilCanceled(100, 1, 1, &progress, [&](std::uint32_t i) {
            shares.ran(int(i));
            if (i == 40)
                progress.setCanceled(true);
        });
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(shares.at(i), i <= 40 ? 1 : 0) << i;
    }
}

TEST(FloatLayer, TheBoxIsWrittenThroughTheConversionAndNothingAroundIt)
{
    const int W = 150, H = 100;
    std::vector<float> planes[4];
    for (int k = 0; k < 4; ++k) {
        planes[k].resize(std::size_t(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                planes[k][std::size_t(y) * W + std::size_t(x)] = float(k * 20000 + y * W + x);
    }
    const std::vector<float>* inputs[4] = {&planes[0], &planes[1], &planes[2], &planes[3]};
    // Not aligned to tiles: parts of six tiles, the bottom and right ones cut.
    const Rect box(30, 20, 131, 70);
    auto toU16 = [](float v) { return std::uint16_t(v * 0.5f + 1.f); };
    PixelPlane layer(0x201Cu, ElemU16, QSize(W, H));
    ProgressData progress;
    ASSERT_TRUE(writeU16Layer(layer, inputs, W, box, &progress, 0, toU16));
    EXPECT_EQ(progress.stepCount.load(), 4 * 6);
    for (int k = 0; k < 4; ++k) {
        const DataChannel& c = *layer.channel(kRgba[k]);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::uint16_t want =
                    box.containsPoint(x, y) ? toU16(planes[k][std::size_t(y) * W + std::size_t(x)]) : 0;
                ASSERT_EQ(elementAt(c, x, y), want) << k << " at " << x << "," << y;
            }
    }

    PixelPlane untouched(0x201Cu, ElemU16, QSize(W, H));
    ProgressData cancelled;
    cancelled.setCanceled(true);
    EXPECT_FALSE(writeU16Layer(untouched, inputs, W, box, &cancelled, 0, toU16));
    for (std::uint32_t id : kRgba)
        EXPECT_TRUE(untouched.channel(id)->isUniform()) << id;
}

TEST(FloatLayer, ALayerOfTheSourcesShapeIsKeptAndAnyOtherMadeAgain)
{
    // The composition reads an alpha even over a source without one.
    const PixelPlane rgb(0x1Cu, ElemU8, QSize(70, 40));
    PixelPlane layer;
    EXPECT_FALSE(keepOrRemakeLayer(layer, rgb));
    ASSERT_TRUE(layer.hasChannel(ChannelAlpha));
    EXPECT_EQ(layer.channelType(ChannelAlpha), ElemU8);
    EXPECT_EQ(layer.size(), rgb.size());
    for (std::uint32_t id : {ChannelRed, ChannelGreen, ChannelBlue})
        EXPECT_TRUE(layer.hasChannel(id)) << id;

    // A layer of the source's size and format is kept, contents and all.
    const PixelPlane rgba(0x201Cu, ElemU8, QSize(70, 40));
    PixelPlane own;
    EXPECT_FALSE(keepOrRemakeLayer(own, rgba));
    const std::uint8_t mark = 77;
    own.channelRW(ChannelRed)->fillRect(Rect(0, 0, 10, 10), &mark);
    EXPECT_TRUE(keepOrRemakeLayer(own, rgba));
    EXPECT_FALSE(own.channel(ChannelRed)->isUniform());

    struct Case
    {
        const char* what;
        PixelPlane source;
    };
    const Case others[] = {{"another size", PixelPlane(0x201Cu, ElemU8, QSize(71, 40))},
                           {"another type", PixelPlane(0x201Cu, ElemU16, QSize(70, 40))},
                           {"no alpha", PixelPlane(0x1Cu, ElemU8, QSize(70, 40))}};
    for (const Case& c : others) {
        SCOPED_TRACE(c.what);
        PixelPlane kept = own;
        EXPECT_FALSE(keepOrRemakeLayer(kept, c.source));
        EXPECT_EQ(kept.size(), c.source.size());
        EXPECT_EQ(kept.channelType(ChannelRed), c.source.commonType());
        EXPECT_TRUE(kept.hasChannel(ChannelAlpha));
        EXPECT_TRUE(kept.channel(ChannelRed)->isUniform());
    }
}
