// Apply engines: piece cutting, classification codes and their shortcuts,
// clipping and the fill outside, progress and cancellation, over every
// operand count.
#include "test_ops_channels.h"

#include "datastorage/ops/Multiply.h"
#include "datastorage/ops/TileFetch.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>

using namespace OpsTest;

namespace {

// Test operator: r = sum of the inputs (mod 256), with a settable classifier
// answer, recording what the engine hands it.
template <int... In>
class ProbeOp : public DataProcessingT<ProbeOp<In...>, kTypeU8, In...>
{
public:
    int32_t code = ClassifyProcess;
    bool baseRule = false;
    bool needs = false;
    int classifyCalls = 0;
    std::vector<std::pair<BlockSize, uint32_t>> blocks;

    bool needsClassify() const override { return needs; }

    template <class... U> int32_t classify(const U*... u)
    {
        ++classifyCalls;
        return baseRule ? (((u != nullptr) && ...) ? ClassifyUniform : ClassifyProcess) : code;
    }

    int process(uint8_t* dst, const ElemT<In>*... src, const BlockSize& s, uint32_t tile)
    {
        blocks.push_back({s, tile});
        Ops::forEachElement(s, dst, [](ElemT<In>... v) { return uint8_t((int(v) + ...)); }, src...);
        return 0;
    }
};

template <int... In> Zelto::RefPtr<ProbeOp<In...>> probe() { return Zelto::RefPtr<ProbeOp<In...>>(new ProbeOp<In...>()); }

double sumModel(const std::vector<std::vector<double>>& in, int inWidth, const std::vector<QPoint>& off, int x, int y)
{
    int sum = 0;
    for (size_t j = 0; j < in.size(); ++j)
        sum += int(in[j][size_t(y - off[j].y()) * inWidth + (x - off[j].x())]);
    return double(sum & 255);
}

std::function<double(int, int)> noise(unsigned seed, int modulo = 256)
{
    return [seed, modulo](int x, int y) { return double((unsigned(x) * 2654435761u ^ unsigned(y) * 40503u ^ seed) % unsigned(modulo)); };
}

TEST(ApplyEngine, FullWidthPiecesTravelAsOneRun)
{
    auto res = makeChannel(128, 64, kTypeU8), in = makeChannel(128, 64, kTypeU8);
    writeAll(*in, noise(1));
    struct Case
    {
        Rect region;
        std::vector<std::pair<int, int>> sizes;
    } cases[] = {
        {Rect(0, 0, 128, 64), {{4096, 1}, {4096, 1}}},
        {Rect(0, 0, 64, 10), {{640, 1}}},
        {Rect(3, 0, 40, 5), {{37, 5}}},
        {Rect(60, 2, 70, 4), {{4, 2}, {6, 2}}},
    };
    for (const Case& c : cases)
    {
        auto op = probe<-1>();
        applyDataProcessing2(op.get(), targetOf(*res, c.region), sourceOf(*in));
        ASSERT_EQ(c.sizes.size(), op->blocks.size());
        for (size_t i = 0; i < c.sizes.size(); ++i)
        {
            EXPECT_EQ(c.sizes[i].first, op->blocks[i].first.width);
            EXPECT_EQ(c.sizes[i].second, op->blocks[i].first.height);
        }
        EXPECT_EQ(0, op->classifyCalls); // no uniform input, needsClassify false
    }
}

TEST(ApplyEngine, SplitFollowsEveryInputGridInRowBandOrder)
{
    struct Case
    {
        std::vector<QPoint> offsets; // input coordinates = result + offset
        std::vector<Rect> pieces;
    } cases[] = {
        {{QPoint(-32, 0)}, {Rect(64, 64, 96, 128), Rect(96, 64, 128, 128)}},
        {{QPoint(-32, -32)},
         {Rect(64, 64, 96, 96), Rect(96, 64, 128, 96), Rect(64, 96, 96, 128), Rect(96, 96, 128, 128)}},
        {{QPoint(0, 0), QPoint(-16, 0)}, {Rect(64, 64, 80, 128), Rect(80, 64, 128, 128)}},
        {{QPoint(-64, 64)}, {Rect(64, 64, 128, 128)}},
    };
    for (const Case& c : cases)
    {
        int ox[5], oy[5];
        for (size_t j = 0; j < c.offsets.size(); ++j)
        {
            ox[j] = c.offsets[j].x();
            oy[j] = c.offsets[j].y();
        }
        std::vector<Rect> out;
        Ops::splitAtSourceTiles(Rect(64, 64, 128, 128), Rect(0, 0, 1000, 1000), ox, oy, int(c.offsets.size()), out);
        ASSERT_EQ(c.pieces.size(), out.size());
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_TRUE(out[i] == c.pieces[i]) << i << ": " << out[i].left << "," << out[i].top << ","
                                              << out[i].right << "," << out[i].bottom;
    }
}

// Every engine, with inputs at aligned, unaligned and negative offsets,
// computes every element of the region from the right input elements.
TEST(ApplyEngine, EveryOperandCountComputesFromOffsetInputs)
{
    const std::vector<QPoint> offsets = {QPoint(0, 0), QPoint(32, -7), QPoint(-64, 64), QPoint(5, 3), QPoint(-1, 70)};
    std::vector<ChannelPtr> inputs;
    for (int j = 0; j < 5; ++j)
    {
        inputs.push_back(makeChannel(300, 260, kTypeU8));
        writeAll(*inputs.back(), noise(unsigned(j) + 10));
    }
    // Uniform tiles in some inputs exercise the classifier path too.
    fillValue(*inputs[1], Rect(0, 0, 128, 64), 9);
    for (int k = 1; k <= 5; ++k)
    {
        auto res = makeChannel(200, 190, kTypeU8);
        const Rect region(10, 20, 190, 185);
        const DataTarget t = targetOf(*res, region);
        std::vector<DataSource> s;
        std::vector<std::vector<double>> values;
        for (int j = 0; j < k; ++j)
        {
            s.push_back(sourceOf(*inputs[size_t(j)], offsets[size_t(j)].x(), offsets[size_t(j)].y()));
            values.push_back(readAll(*inputs[size_t(j)]));
        }
        switch (k)
        {
        case 1: { auto op = probe<-1>(); op->baseRule = true; applyDataProcessing2(op.get(), t, s[0]); break; }
        case 2: { auto op = probe<-1, -1>(); op->baseRule = true; applyDataProcessing3(op.get(), t, s[0], s[1]); break; }
        case 3: { auto op = probe<-1, -1, -1>(); op->baseRule = true; applyDataProcessing4(op.get(), t, s[0], s[1], s[2]); break; }
        case 4: { auto op = probe<-1, -1, -1, -1>(); op->baseRule = true; applyDataProcessing5(op.get(), t, s[0], s[1], s[2], s[3]); break; }
        default: { auto op = probe<-1, -1, -1, -1, -1>(); op->baseRule = true; applyDataProcessing6(op.get(), t, s[0], s[1], s[2], s[3], s[4]); break; }
        }
        // The covered area: the region cut to the result and every input.
        Rect covered = region.intersected(res->rect());
        for (int j = 0; j < k; ++j)
            covered = covered.intersected(inputs[size_t(j)]->rect().translated(offsets[size_t(j)].x(), offsets[size_t(j)].y()));
        const auto got = readAll(*res);
        int bad = 0;
        for (int y = 0; y < res->height() && bad < 5; ++y)
            for (int x = 0; x < res->width() && bad < 5; ++x)
            {
                const std::vector<QPoint> off(offsets.begin(), offsets.begin() + k);
                const double want = covered.containsPoint(x, y) ? sumModel(values, 300, off, x, y) : 0.0;
                if (got[size_t(y) * res->width() + x] != want)
                {
                    ++bad;
                    ADD_FAILURE() << k << " inputs, (" << x << "," << y << "): " << got[size_t(y) * res->width() + x]
                                  << " want " << want;
                }
            }
    }
}

struct CodeCase
{
    const char* what;
    int32_t code;
    Rect region;
};

// The shortcuts of each classification code on a result pre-filled with 99,
// input 1 uniform 7, input 2 varying.
TEST(ApplyEngine, ClassificationCodesTakeTheirShortcuts)
{
    auto in1 = makeChannel(128, 64, kTypeU8), in2 = makeChannel(128, 64, kTypeU8);
    fillValue(*in1, in1->rect(), 7);
    writeAll(*in2, noise(3));
    const CodeCase cases[] = {
        {"leave", ClassifyLeave, Rect(0, 0, 64, 64)},
        {"uniform whole tile", ClassifyUniform, Rect(0, 0, 64, 64)},
        {"uniform piece", ClassifyUniform, Rect(10, 10, 30, 30)},
        {"copy uniform input", 1, Rect(0, 0, 64, 64)},
        {"copy uniform input piece", 1, Rect(10, 10, 30, 30)},
        {"share varying input", 2, Rect(0, 0, 64, 64)},
        {"copy varying piece", 2, Rect(70, 5, 100, 60)},
        {"out-of-range code processes", -7, Rect(0, 0, 64, 64)},
    };
    for (const CodeCase& c : cases)
    {
        auto res = makeChannel(128, 64, kTypeU8);
        writeAll(*res, [](int x, int) { return x == 127 ? 1.0 : 99.0; }); // keep tile 1 non-uniform
        const auto before = readAll(*res);
        auto op = probe<-1, -1>();
        op->code = c.code;
        applyDataProcessing3(op.get(), targetOf(*res, c.region), sourceOf(*in1), sourceOf(*in2));
        EXPECT_EQ(1, op->classifyCalls) << c.what; // input 1 is uniform
        const auto got = readAll(*res);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x)
            {
                const size_t i = size_t(y) * 128 + x;
                double want = before[i];
                if (c.region.containsPoint(x, y))
                {
                    switch (c.code)
                    {
                    case ClassifyLeave: break;
                    case ClassifyUniform: want = double(int(7 + elemAt(*in2, c.region.left, c.region.top)) & 255); break;
                    case 1: want = 7; break;
                    case 2: want = elemAt(*in2, x, y); break;
                    default: want = double(int(7 + elemAt(*in2, x, y)) & 255); break;
                    }
                }
                ASSERT_EQ(want, got[i]) << c.what << " at " << x << "," << y;
            }
        const bool whole = c.region == Rect(0, 0, 64, 64);
        if (whole && (c.code == ClassifyUniform || c.code == 1))
        {
            EXPECT_TRUE(res->isTileUniform(0)) << c.what;
        }
        if (whole && c.code == 2)
        {
            EXPECT_EQ(in2->tileIdentity(0), res->tileIdentity(0)) << c.what;
        }
        if (c.code == ClassifyLeave || c.code == ClassifyUniform || c.code == 1)
        {
            EXPECT_TRUE(op->blocks.size() <= (c.code == ClassifyUniform ? 1u : 0u)) << c.what;
        }
    }
}

TEST(ApplyEngine, CopyCodeConvertsToTheResultType)
{
    auto in = makeChannel(64, 64, kTypeU16);
    writeAll(*in, [](int x, int y) { return double((x * 997 + y * 131) % 65536); });
    for (const Rect& region : {Rect(0, 0, 64, 64), Rect(5, 5, 20, 40)})
    {
        auto res = makeChannel(64, 64, kTypeU8);
        auto op = probe<-2>();
        op->code = 1;
        op->needs = true;
        applyDataProcessing2(op.get(), targetOf(*res, region), sourceOf(*in));
        for (int y = region.top; y < region.bottom; ++y)
            for (int x = region.left; x < region.right; ++x)
                ASSERT_EQ(std::floor((elemAt(*in, x, y) + 127) / 257), elemAt(*res, x, y));
        EXPECT_NE(in->tileIdentity(0), res->tileIdentity(0));
    }
}

TEST(ApplyEngine, CopyOfTheResultItselfLeavesItAlone)
{
    auto res = makeChannel(64, 64, kTypeU8), other = makeChannel(64, 64, kTypeU8);
    writeAll(*res, noise(5));
    const auto before = readAll(*res);
    auto op = probe<-1, -1>();
    op->code = 1;
    op->needs = true;
    applyDataProcessing3(op.get(), targetOf(*res, Rect(3, 3, 60, 60)), sourceOf(*res), sourceOf(*other));
    EXPECT_EQ(before, readAll(*res));
    EXPECT_TRUE(op->blocks.empty());
}

// Two rectangles in one tile: each visit computes only its own rectangle.
TEST(ApplyEngine, SeveralRectanglesInOneTile)
{
    auto res = makeChannel(64, 64, kTypeU8), in = makeChannel(64, 64, kTypeU8);
    writeAll(*in, [](int x, int y) { return double((x + 2 * y) % 250 + 1); });
    DataTarget t;
    t.channel = res.get();
    rectsAdd(t.region, Rect(0, 0, 10, 10));
    rectsAdd(t.region, Rect(20, 20, 30, 30));
    auto op = probe<-1>();
    applyDataProcessing2(op.get(), t, sourceOf(*in));
    ASSERT_EQ(2u, op->blocks.size());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const bool inside = t.region.rects[0].containsPoint(x, y) || t.region.rects[1].containsPoint(x, y);
            ASSERT_EQ(inside ? elemAt(*in, x, y) : 0.0, elemAt(*res, x, y)) << x << "," << y;
        }
}

TEST(ApplyEngine, ClassifierRunsOnlyWhenAskedOrAnInputIsUniform)
{
    auto res = makeChannel(128, 128, kTypeU8), in = makeChannel(128, 128, kTypeU8);
    writeAll(*in, noise(8));
    auto quiet = probe<-1>();
    applyDataProcessing2(quiet.get(), targetOf(*res, res->rect()), sourceOf(*in));
    EXPECT_EQ(0, quiet->classifyCalls);
    auto asks = probe<-1>();
    asks->needs = true;
    applyDataProcessing2(asks.get(), targetOf(*res, res->rect()), sourceOf(*in));
    EXPECT_EQ(4, asks->classifyCalls);
}

TEST(ApplyEngine, RegionIsClippedAndTheRestFilledOnRequest)
{
    struct Case
    {
        const char* what;
        Rect region;
        bool fill;
    } cases[] = {
        {"beyond input, fill", Rect(0, 0, 120, 120), true},
        {"beyond input, no fill", Rect(0, 0, 120, 120), false},
        {"outside input, fill", Rect(70, 70, 90, 90), true},
    };
    for (const Case& c : cases)
    {
        auto res = makeChannel(100, 100, kTypeU16), in = makeChannel(50, 50, kTypeU16);
        writeAll(*res, [](int, int) { return 1000.0; });
        writeAll(*in, [](int x, int y) { return double(x + y * 50); });
        auto op = BaseDataProcessing::ptr_t();
        createDataProcessing_mul(op, kTypeU16, kTypeU16, kTypeU16);
        auto ones = makeChannel(50, 50, kTypeU16);
        fillValue(*ones, ones->rect(), 65535);
        applyDataProcessing3(op.get(), targetOf(*res, c.region, c.fill, 3), sourceOf(*in, 10, 10),
                             sourceOf(*ones, 10, 10));
        const Rect covered = c.region.intersected(Rect(10, 10, 60, 60));
        const bool anything = !covered.isEmpty();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
            {
                double want = 1000;
                if (covered.containsPoint(x, y))
                {
                    want = (x - 10) + (y - 10) * 50;
                }
                else if (anything && c.fill && c.region.containsPoint(x, y))
                {
                    want = 3 * 257;
                }
                ASSERT_EQ(want, elemAt(*res, x, y)) << c.what << " at " << x << "," << y;
            }
    }
}

TEST(ApplyEngine, ProgressCountsTileVisits)
{
    struct Case
    {
        std::vector<Rect> region;
        int steps;
    } cases[] = {{{Rect(60, 60, 160, 160)}, 9},
                 {{Rect(10, 10, 110, 110)}, 4},
                 {{Rect(0, 0, 1, 1)}, 1},
                 {{Rect(0, 0, 10, 10), Rect(100, 100, 200, 140)}, 7},
                 {{Rect(0, 0, 10, 10), Rect(20, 20, 30, 30)}, 2}};
    auto res = makeChannel(300, 300, kTypeU8), in = makeChannel(300, 300, kTypeU8);
    for (const Case& c : cases)
    {
        ProgressData progress;
        auto op = probe<-1>();
        DataTarget t;
        t.channel = res.get();
        for (const Rect& r : c.region)
            rectsAdd(t.region, r);
        applyDataProcessing2(op.get(), t, sourceOf(*in), &progress);
        EXPECT_EQ(c.steps, progress.stepCount.load());
        EXPECT_EQ(c.steps, progress.doneCount.load());
    }
}

// A progress that asks to stop after a number of steps.
class StopAfter : public ProgressData
{
public:
    explicit StopAfter(int n) : m_left(n) {}
    void step(int32_t n) override
    {
        ProgressData::step(n);
        if ((m_left -= n) <= 0)
            setCanceled(true);
    }

private:
    int m_left;
};

TEST(ApplyEngine, CancellationStopsBetweenTiles)
{
    auto res = makeChannel(256, 128, kTypeU8), in = makeChannel(256, 128, kTypeU8);
    writeAll(*in, noise(2, 200));
    StopAfter progress(3);
    auto op = probe<-1>();
    applyDataProcessing2(op.get(), targetOf(*res, res->rect()), sourceOf(*in), &progress);
    EXPECT_EQ(3u, op->blocks.size());
    for (int t = 0; t < 8; ++t)
    {
        const Rect tile = res->tileRect(t);
        const bool done = t < 3;
        for (int y = tile.top; y < tile.bottom; y += 7)
            for (int x = tile.left; x < tile.right; x += 7)
                ASSERT_EQ(done ? elemAt(*in, x, y) : 0.0, elemAt(*res, x, y)) << "tile " << t;
    }
    // A cancelled progress stops the next apply before it starts.
    auto again = probe<-1>();
    applyDataProcessing2(again.get(), targetOf(*res, res->rect()), sourceOf(*in), &progress);
    EXPECT_TRUE(again->blocks.empty());
}

// An operator whose classifier leaves a one-shot mode for its tile and
// answers by a rule of its arguments, as every classifier does.
class ModalOp : public DataProcessingT<ModalOp, kTypeU8, kTypeU8, kTypeU8>
{
public:
    std::function<int32_t(const uint8_t* ua)> rule;
    std::vector<bool> uniformA;
    int mode = -2; // -2: no classification pending
    bool needs = true;
    std::vector<std::string> faults;

    bool needsClassify() const override { return needs; }
    // Like the library's classifiers, it leaves a mode only for a tile that
    // it sends to process.
    int32_t classify(const uint8_t* ua, const uint8_t*)
    {
        const int32_t code = rule(ua);
        if (code == ClassifyProcess || code == ClassifyUniform)
            mode = ua ? *ua : -1;
        return code;
    }
    int process(uint8_t* dst, const uint8_t* a, const uint8_t* b, const BlockSize& s, uint32_t tile)
    {
        // The mode must be the one its own tile's classification left.
        const bool uniform = tile < uniformA.size() && uniformA[tile];
        if (mode != (uniform ? a[0] : needs ? -1 : -2))
            faults.push_back("tile " + std::to_string(tile) + " ran with mode " + std::to_string(mode));
        mode = -2;
        Ops::forEachElement(s, dst, [](uint8_t x, uint8_t y) { return uint8_t(x + y); }, a, b);
        return 0;
    }
};

// Whole tiles are computed in batches; every tile still runs under the mode
// of its own classification, and every code takes effect on its own tile,
// also when a tile in the middle of a batch asks for a shortcut.
TEST(ApplyEngine, BatchedTilesKeepTheirOwnClassification)
{
    constexpr int kTilesX = 8, kTilesY = 4, kTiles = kTilesX * kTilesY;
    // Codes by the uniform value of input a (10 + tile); other tiles of a
    // are noise and take the rule's answer for a null argument.
    const std::map<int, int32_t> byValue = {{13, 1}, {14, 2}, {21, ClassifyUniform}, {22, ClassifyLeave},
                                            {30, ClassifyProcess}, {31, ClassifyProcess}};
    struct Case
    {
        const char* name;
        int32_t codeForNoise;
        bool needs;
    } cases[] = {{"noise computed", ClassifyProcess, true}, {"noise not classified", ClassifyProcess, false},
                 {"noise copies a", 1, true},               {"noise copies b", 2, true},
                 {"noise uniform", ClassifyUniform, true},  {"noise left", ClassifyLeave, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto a = makeChannel(64 * kTilesX, 64 * kTilesY, kTypeU8), b = makeChannel(64 * kTilesX, 64 * kTilesY, kTypeU8);
        auto r = makeChannel(64 * kTilesX, 64 * kTilesY, kTypeU8);
        writeAll(*a, noise(5, 200));
        writeAll(*b, noise(6, 50));
        const uint8_t seven = 7;
        r->fillRect(r->rect(), &seven);
        auto op = Zelto::RefPtr<ModalOp>(new ModalOp);
        op->needs = c.needs;
        op->uniformA.assign(kTiles, false);
        for (const auto& [value, code] : byValue)
        {
            (void)code;
            const uint8_t v = uint8_t(value);
            a->fillRect(a->tileRect(value - 10), &v);
            op->uniformA[size_t(value - 10)] = true;
        }
        std::vector<int32_t> codes(kTiles, c.codeForNoise);
        for (const auto& [value, code] : byValue)
            codes[size_t(value - 10)] = code;
        op->rule = [&](const uint8_t* ua) { return ua ? byValue.at(*ua) : c.codeForNoise; };
        applyDataProcessing3(op.get(), targetOf(*r, r->rect()), sourceOf(*a), sourceOf(*b));

        for (const auto& f : op->faults)
            ADD_FAILURE() << f;
        for (int t = 0; t < kTiles; ++t)
        {
            const Rect tile = r->tileRect(t);
            const auto sum = [&](int x, int y) { return double(uint8_t(elemAt(*a, x, y) + elemAt(*b, x, y))); };
            for (int y = tile.top; y < tile.bottom; y += 5)
                for (int x = tile.left; x < tile.right; x += 3)
                {
                    double want = sum(x, y);
                    switch (codes[size_t(t)])
                    {
                    case 1: want = elemAt(*a, x, y); break;
                    case 2: want = elemAt(*b, x, y); break;
                    case ClassifyUniform: want = sum(tile.left, tile.top); break;
                    case ClassifyLeave: want = 7; break;
                    default: break;
                    }
                    ASSERT_EQ(want, elemAt(*r, x, y)) << "tile " << t << " code " << codes[size_t(t)] << " at " << x
                                                      << "," << y;
                }
        }
    }
}

// While it computes a whole tile, a kernel may fetch the inputs of the tile
// that the engine computes next: the plan it finds names exactly those
// inputs (not the uniform ones), and no plan outlives the apply.
class FetchProbe : public DataProcessingT<FetchProbe, kTypeU8, kTypeU8, kTypeU8>
{
public:
    struct Seen
    {
        const void* a;
        const void* b;
        TileFetch plan;
    };
    std::map<uint32_t, Seen> seen;
    int process(uint8_t* dst, const uint8_t* a, const uint8_t* b, const BlockSize& s, uint32_t tile)
    {
        seen[tile] = {a, b, tTileFetch};
        Ops::forEachElement(s, dst, [](uint8_t x, uint8_t y) { return uint8_t(x ^ y); }, a, b);
        return 0;
    }
};

TEST(ApplyEngine, KernelsFindThePlanOfTheNextTile)
{
    for (const bool uniformB : {false, true})
    {
        SCOPED_TRACE(uniformB ? "b uniform" : "b varies");
        auto a = makeChannel(64 * 12, 64 * 2, kTypeU8), b = makeChannel(64 * 12, 64 * 2, kTypeU8);
        auto r = makeChannel(64 * 12, 64 * 2, kTypeU8);
        writeAll(*a, noise(8));
        if (uniformB)
            fillValue(*b, b->rect(), 9);
        else
            writeAll(*b, noise(9));
        auto op = Zelto::RefPtr<FetchProbe>(new FetchProbe);
        applyDataProcessing3(op.get(), targetOf(*r, r->rect()), sourceOf(*a), sourceOf(*b));
        EXPECT_EQ(0, tTileFetch.count);
        EXPECT_FALSE(tTileFetch.currentFetched);

        int planned = 0;
        for (const auto& [tile, s] : op->seen)
        {
            if (s.plan.count == 0)
                continue;
            ++planned;
            const auto next = op->seen.find(tile + 1);
            ASSERT_NE(next, op->seen.end()) << "tile " << tile;
            ASSERT_EQ(uniformB ? 1 : 2, s.plan.count) << "tile " << tile;
            EXPECT_EQ(next->second.a, s.plan.base[0]) << "tile " << tile;
            if (!uniformB)
            {
                EXPECT_EQ(next->second.b, s.plan.base[1]) << "tile " << tile;
            }
            EXPECT_EQ(64, s.plan.lines[0]);
            EXPECT_EQ(64, s.plan.resultLines);
        }
        // Batches of whole tiles plan for all but their last tile.
        EXPECT_GT(planned, int(op->seen.size()) / 2);
    }
}

TEST(ApplyEngine, UniformInputsGiveAUniformResultTile)
{
    auto a = makeChannel(128, 64, kTypeU8), b = makeChannel(128, 64, kTypeU8), r = makeChannel(128, 64, kTypeU8);
    fillValue(*a, a->rect(), 200);
    fillValue(*b, b->rect(), 100);
    writeAll(*r, noise(4)); // the result's old content must not matter
    BaseDataProcessing::ptr_t op;
    createDataProcessing_mul(op, kTypeU8, kTypeU8, kTypeU8);
    applyDataProcessing3(op.get(), targetOf(*r, r->rect()), sourceOf(*a), sourceOf(*b));
    uint8_t v = 0;
    EXPECT_TRUE(r->isUniform(&v));
    EXPECT_EQ(78, v);
    EXPECT_EQ(r->tileIdentity(0), r->tileIdentity(1)); // the shared uniform tile
}

TEST(ApplyEngine, EmptyRegionTouchesNothing)
{
    auto res = makeChannel(64, 64, kTypeU8), in = makeChannel(64, 64, kTypeU8);
    auto op = probe<-1>();
    DataTarget t;
    t.channel = res.get();
    t.fillOutside = 1;
    ProgressData progress;
    applyDataProcessing2(op.get(), t, sourceOf(*in), &progress);
    EXPECT_TRUE(op->blocks.empty());
    EXPECT_EQ(0, progress.stepCount.load());
}

TEST(ApplyEngineDeathTest, MismatchedChannelTypeIsFatal)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    auto res = makeChannel(64, 64, kTypeU8), in = makeChannel(64, 64, kTypeU16);
    EXPECT_DEATH(
        {
            auto op = probe<-1>();
            applyDataProcessing2(op.get(), targetOf(*res, res->rect()), sourceOf(*in));
        },
        "Different type of argument1 \\( DataChannel: -2, Function: -1 \\)");
}

} // namespace
