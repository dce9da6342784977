// Premultiplied interpolation operator: every member's element rule against
// a model of the formulas on random tiles, the worked examples, the
// classifier codes, zero-alpha colours kept out of the result, and an
// in-place application through the six-operand engine.
#include "datastorage/DataChannel.h"
#include "datastorage/interp/PremulInterpolation.h"
#include "datastorage/ops/ApplyEngine.h"

#include "datastorage/test_interp_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Zelto::DataStorage;
using namespace InterpModel;

namespace {

bool isZeroSample(S v) { return v.type == F32 ? v.f == 0.0f : v.i == 0; }

// The element rule from the formulas, on run-time types.
S model(int R, S x1, S a1, S x2, S a2, S t, float opacity)
{
    auto out = [R](S v) { return convert(v, R, Round::Trunc); };
    if (isZeroSample(t))
        return out(x1);
    const uint64_t op16 = floatToInt(opacity, U16, Round::Trunc);
    const uint64_t t16 = convert(t, U16, Round::Trunc).i;
    const uint64_t te = (t16 * op16 + 32767) / 65535;
    if (te == 65535)
        return out(x2);
    if (isZeroSample(a2))
        return out(x1);
    if (isZeroSample(a1))
        return out(x2);
    auto premul = [](S x, S a) -> uint64_t {
        if (x.type == U8)
            return uint64_t((x.i * a.i + 127) / 255) * 257;
        if (x.type == U16)
            return (uint64_t(x.i) * a.i + 32767) / 65535;
        return floatToInt(x.f * a.f, U16, Round::Trunc);
    };
    const uint64_t n = (premul(x1, a1) * (65535 - te) + premul(x2, a2) * te + 32767) / 65535;
    const int W = commonType(a1.type, a2.type);
    uint64_t d;
    if (W == U8)
    {
        const uint64_t t8 = (te + 127) / 257;
        d = ((t8 * convert(a2, U8, Round::Trunc).i + (255 - t8) * convert(a1, U8, Round::Trunc).i + 127) / 255) * 257;
    }
    else if (W == U16)
        d = (te * convert(a2, U16, Round::Trunc).i + (65535 - te) * convert(a1, U16, Round::Trunc).i + 32767) / 65535;
    else
    {
        const float tf = float(te) * C16;
        const float mix = (1.0f - tf) * a1.f + tf * a2.f;
        d = floatToInt(mix, U16, Round::Trunc);
    }
    const uint64_t q = d == 0 ? 0 : std::min<uint64_t>(n * 65535 / d, 65535);
    return out(u16(uint32_t(q)));
}

template <int R, int P1, int P2, int T> void checkMember()
{
    std::mt19937 rng(uint32_t(5 + R * 1000 + P1 * 100 + P2 * 10 + T));
    for (float opacity : {1.0f, 0.5f, 0.0f, 0.99999f, 0.123f})
    {
        TileBuf x1(P1), a1(P1), x2(P2), a2(P2), t(T), r(R);
        for (int i = 0; i < 64 * 64; ++i)
        {
            x1.set(i, randomSample(P1, rng, false));
            a1.set(i, rng() % 7 == 0 ? convert(u8(0), P1, Round::Trunc) : randomSample(P1, rng, false));
            x2.set(i, randomSample(P2, rng, false));
            a2.set(i, rng() % 7 == 0 ? convert(u8(0), P2, Round::Trunc) : randomSample(P2, rng, false));
            t.set(i, rng() % 9 == 0 ? convert(u8(rng() % 2 ? 255 : 0), T, Round::Trunc) : randomSample(T, rng, false));
        }
        BaseDataProcessing::ptr_t op;
        createDataProcessing_ipol5(op, R, P1, P2, T);
        ASSERT_TRUE(op);
        op->setOpacity(opacity);
        for (BlockSize s : {BlockSize{64 * 64, 1}, BlockSize{37, 64}})
        {
            op->processTile(r.at(0), x1.at(0), a1.at(0), x2.at(0), a2.at(0), t.at(0), &s, 0);
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                {
                    const int i = y * 64 + x;
                    const S want = model(R, x1.get(i), a1.get(i), x2.get(i), a2.get(i), t.get(i), opacity);
                    if (!sameBits(r.get(i), want))
                    {
                        ADD_FAILURE() << "<" << R << "," << P1 << "," << P2 << "," << T << "> opacity " << opacity
                                      << " x1=" << asDouble(x1.get(i)) << " a1=" << asDouble(a1.get(i))
                                      << " x2=" << asDouble(x2.get(i)) << " a2=" << asDouble(a2.get(i))
                                      << " t=" << asDouble(t.get(i)) << " got " << asDouble(r.get(i)) << " want "
                                      << asDouble(want);
                        return;
                    }
                }
        }
    }
}

TEST(PremulInterpolation, EveryMemberMatchesTheModel)
{
    runEachMember(ZELTO_INTERP_ALL_MEMBER_CHECKS);
}

// Worked examples, all 8-bit unless the row says otherwise.
TEST(PremulInterpolation, WorkedExamples)
{
    using Op8 = DataProcessing_ipol5<-1, -1, -1, -1>;
    auto op16of = [](float o) { return uint32_t(Zelto::DataStorage::Ops::q16(o)); };
    struct Row
    {
        int x1, a1, x2, a2, t;
        float opacity;
        int want8;
    };
    const Row rows[] = {{200, 128, 100, 64, 128, 1.0f, 166}, {200, 255, 100, 255, 128, 1.0f, 150},
                        {200, 128, 100, 64, 255, 1.0f, 100}, {200, 128, 100, 64, 255, 0.5f, 166},
                        {200, 3, 10, 100, 255, 0.0f, 170},   {230, 154, 167, 1, 253, 1.0f, 255}};
    for (const Row& r : rows)
        EXPECT_EQ(Op8::element(uint8_t(r.x1), uint8_t(r.a1), uint8_t(r.x2), uint8_t(r.a2), uint8_t(r.t),
                               op16of(r.opacity)),
                  r.want8)
            << r.x1 << " " << r.a1 << " " << r.x2 << " " << r.a2 << " " << r.t << " " << r.opacity;
    EXPECT_EQ((DataProcessing_ipol5<-2, -1, -1, -1>::element(200, 128, 100, 64, 128, 65535)), 42566);
    EXPECT_EQ((DataProcessing_ipol5<-1, -1, -2, -1>::element(200, 128, 25700, 16448, 128, 65535)), 166);
    EXPECT_EQ((DataProcessing_ipol5<-2, -2, -2, -2>::element(50000, 40000, 10000, 20000, 30000, 65535)), 38126);
    // Float results stay on the 16-bit grid.
    EXPECT_EQ((DataProcessing_ipol5<-3, -3, -3, -3>::element(0.25f, 1.0f, 0.75f, 1.0f, 0.5f, 65535)), 32768 * C16);
    EXPECT_EQ((DataProcessing_ipol5<-3, -1, -1, -1>::element(255, 255, 0, 255, 128, 65535)), 32639 * C16);
    EXPECT_EQ((DataProcessing_ipol5<-3, -3, -3, -1>::element(0.3f, 1.0f, 0.9f, 1.0f, 255, 0)), 19661 * C16);
    // Float pass-through is bit for bit; a tiny float alpha can zero the divisor.
    EXPECT_EQ((DataProcessing_ipol5<-3, -3, -3, -3>::element(0.3f, 0.0f, 0.9f, 1.0f, -0.0f, 65535)), 0.3f);
    EXPECT_EQ((DataProcessing_ipol5<-3, -3, -3, -3>::element(0.7f, 1e-6f, 0.9f, 1e-6f, 0.5f, 65535)), 0.0f);
    EXPECT_EQ((DataProcessing_ipol5<-1, -1, -3, -1>::element(200, 1, 0.5f, 0.001f, 254, 65535)), 0);
}

TEST(PremulInterpolation, ClassifierCodes)
{
    BaseDataProcessing::ptr_t op;
    DataProcessing_ipol5<>::create(op, -1, -1, -2, -3);
    const uint8_t x1 = 200, a1 = 9, zero8 = 0;
    const uint16_t x2 = 30000, a2 = 300, zero16 = 0, x2same = 200 * 257;
    const float tZero = -0.0f, tFull = 1.0f, tMid = 0.9999999f;
    struct Row
    {
        float opacity;
        const uint8_t *ux1, *ua1;
        const uint16_t *ux2, *ua2;
        const float* ut;
        int32_t code;
    };
    const Row rows[] = {
        {0.3f, nullptr, nullptr, nullptr, nullptr, &tZero, 1}, {1.0f, nullptr, nullptr, nullptr, nullptr, &tFull, 3},
        {0.9f, nullptr, nullptr, nullptr, nullptr, &tFull, 0}, {1.0f, nullptr, nullptr, nullptr, nullptr, &tMid, 0},
        {1.0f, nullptr, &zero8, nullptr, &zero16, &tMid, 1},   {1.0f, nullptr, &zero8, nullptr, nullptr, nullptr, 3},
        {1.0f, &x1, nullptr, &x2same, nullptr, nullptr, 1},    {1.0f, &x1, &a1, &x2, &a2, &tMid, -1},
        {1.0f, &x1, &a1, &x2, &a2, nullptr, 0},                {1.0f, &x1, nullptr, &x2, nullptr, nullptr, 0},
    };
    for (const Row& r : rows)
    {
        op->setOpacity(r.opacity);
        EXPECT_EQ(op->classifyTile(r.ux1, r.ua1, r.ux2, r.ua2, r.ut), r.code)
            << "row " << (&r - rows);
    }
    EXPECT_FALSE(op->needsClassify());
    const int32_t types[] = {-1, -1, -1, -2, -2, -3, 0};
    for (uint32_t i = 0; i < 7; ++i)
        EXPECT_EQ(op->argumentType(i), types[i]);
    // An 8-bit 1 and a 16-bit 257 are unequal as float results.
    BaseDataProcessing::ptr_t opf;
    createDataProcessing_ipol5(opf, -3, -1, -2, -1);
    const uint8_t one = 1, five = 5;
    const uint16_t v257 = 257, v1285 = 1285;
    EXPECT_EQ(opf->classifyTile(&one, nullptr, &v257, nullptr, nullptr), 0);
    EXPECT_EQ(opf->classifyTile(&five, nullptr, &v1285, nullptr, nullptr), 1);
}

// A colour whose alpha is zero never shows: with the other pair's alpha
// above zero and a mix that is neither nothing nor all of that pair, the
// result does not depend on the hidden colour at all.
TEST(PremulInterpolation, ZeroAlphaColourNeverLeaks)
{
    std::mt19937 rng(17);
    using Op = DataProcessing_ipol5<-1, -1, -3, -1>;
    for (int i = 0; i < 200000; ++i)
    {
        const uint8_t a1 = uint8_t(rng() & 1 ? 0 : 1 + rng() % 255);
        const float a2 = a1 ? 0.0f : float(1 + rng() % 1000) / 1000.0f;
        const uint8_t t = uint8_t(1 + rng() % 254);
        const uint32_t op16 = rng() % 65536;
        const uint8_t x1 = uint8_t(rng());
        const float x2 = float(rng() % 1001) / 1000.0f;
        const uint8_t r = Op::element(x1, a1, x2, a2, t, op16);
        if (a1 == 0)
            ASSERT_EQ(r, Op::element(uint8_t(x1 ^ 0xA5), a1, x2, a2, t, op16)) << "first colour leaked";
        else
            ASSERT_EQ(r, Op::element(x1, a1, 1.0f - x2, a2, t, op16)) << "second colour leaked";
    }
}

// Through the engine, written over x1 in place as the scene graph does, with
// uniform tiles that take the classifier's shortcuts.
TEST(PremulInterpolation, InPlaceThroughTheEngine)
{
    const int w = 140, h = 70;
    std::mt19937 rng(3);
    Image ix1(U16, w, h), ia1(U16, w, h), ix2(U8, w, h), ia2(U8, w, h), it(U8, w, h);
    for (Image* img : {&ix1, &ia1, &ix2, &ia2, &it})
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img->set(x, y, randomSample(img->type, rng, false));
    auto channelOf = [](Image& img) {
        DataChannel::ptr_t c(new DataChannel(img.w, img.h, img.type));
        setData(*c, c->rect(), img.raw.data(), uint32_t(img.w * elemSize(img.type)));
        return c;
    };
    DataChannel::ptr_t x1 = channelOf(ix1), a1 = channelOf(ia1), x2 = channelOf(ix2), a2 = channelOf(ia2),
                       t = channelOf(it);
    // Tile 1: mask zero (copy x1); tile 2: second alpha zero (copy x1).
    const uint8_t zero = 0;
    t->resetTile(1, &zero);
    a2->resetTile(2, &zero);
    BaseDataProcessing::ptr_t op;
    createDataProcessing_ipol5(op, U16, U16, U8, U8);
    op->setOpacity(0.8f);
    DataTarget target;
    target.channel = x1.get();
    rectsAdd(target.region, x1->rect());
    applyDataProcessing6(op.get(), target, {x1.get(), 0, 0}, {a1.get(), 0, 0}, {x2.get(), 0, 0},
                         {a2.get(), 0, 0}, {t.get(), 0, 0});
    Image got(U16, w, h);
    getData(*x1, x1->rect(), got.raw.data(), uint32_t(w * 2));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int tile = (y / 64) * 3 + x / 64;
            S want = ix1.get(x, y);
            if (tile != 1 && tile != 2)
                want = model(U16, ix1.get(x, y), ia1.get(x, y), ix2.get(x, y), ia2.get(x, y), it.get(x, y), 0.8f);
            ASSERT_TRUE(sameBits(got.get(x, y), want)) << x << "," << y;
        }
}

} // namespace
