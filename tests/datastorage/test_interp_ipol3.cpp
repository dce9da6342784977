// Masked interpolation operator: every member through the four-operand apply
// engine against a per-element model (classifier shortcuts, sub-modes,
// kernel and loop paths by piece width), with the vector kernels allowed and
// forced off; the factory, opacity quantisation, classifier codes and the
// documented figures.
#include "datastorage/DataChannel.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/interp/MaskedInterpolation.h"
#include "datastorage/ops/ApplyEngine.h"

#include "datastorage/test_interp_model.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <string>

using namespace Zelto::DataStorage;
using namespace InterpModel;

namespace {

struct SimdOff
{
    explicit SimdOff(bool off) { setCpuSimdLevelOverride(off ? 0 : -1); }
    ~SimdOff() { setCpuSimdLevelOverride(-1); }
};

S fullOf(int type) { return type == U8 ? u8(255) : type == U16 ? u16(65535) : f32(1.0f); }
S zeroOf(int type) { return type == F32 ? f32(0.0f) : S{type, 0, 0.0f}; }

S quantise(int P, float o)
{
    if (P == F32)
        return f32(o > 0.0f ? std::min(o, 1.0f) : 0.0f);
    if (o < 0.0f)
        return zeroOf(P);
    return {P, floatToInt(std::min(o, 1.0f), P, Round::Trunc), 0.0f};
}

// 150 x 100: tiles 64, 64 and 22 wide, 64 and 36 high. The 22-wide column
// always takes the element loop, the others the kernels when allowed.
constexpr int kW = 150, kH = 100;

// Per tile of T: -1 random, else the uniform kind below.
enum TileKind { Random, Zero, Full, Mid };
const TileKind kTKinds[6] = {Random, Mid, Random, Zero, Full, Mid};
// Tiles in which A and B are uniform as well (so the piece is one value).
const bool kABUniform[6] = {false, false, false, false, false, true};

using UniformTiles = std::vector<std::pair<int, S>>;

// A channel holding img; the listed tiles are made uniform tiles.
DataChannel::ptr_t channelOf(Image& img, const UniformTiles& uniform = {})
{
    DataChannel::ptr_t c(new DataChannel(img.w, img.h, img.type));
    setData(*c, c->rect(), img.raw.data(), uint32_t(img.w * elemSize(img.type)));
    for (const auto& u : uniform)
    {
        uint8_t raw[4];
        writeSample(raw, u.second);
        c->resetTile(u.first, raw);
    }
    return c;
}

Image imageOf(const DataChannel& c)
{
    Image img(c.type(), c.width(), c.height());
    getData(c, c.rect(), img.raw.data(), uint32_t(img.w * elemSize(img.type)));
    return img;
}

// Fills img with random samples, then gives whole tiles one value where
// asked; returns those tiles.
UniformTiles fill(Image& img, std::mt19937& rng, const std::function<bool(int tile, S* value)>& uniformTile)
{
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            img.set(x, y, randomSample(img.type, rng, false));
    UniformTiles uniform;
    for (int tile = 0; tile < 6; ++tile)
    {
        S v;
        if (!uniformTile(tile, &v))
            continue;
        uniform.emplace_back(tile, v);
        const int tx = (tile % 3) * 64, ty = (tile / 3) * 64;
        for (int y = ty; y < std::min(ty + 64, img.h); ++y)
            for (int x = tx; x < std::min(tx + 64, img.w); ++x)
                img.set(x, y, v);
    }
    return uniform;
}

template <int R, int A, int B, int T> void checkThroughEngine(float opacity, bool simdOff, std::mt19937& rng)
{
    SimdOff guard(simdOff);
    constexpr int P = Interp::commonType<A, B, T>();
    Image ia(A, kW, kH), ib(B, kW, kH), it(T, kW, kH);
    const S midA = randomSample(A, rng, false), midB = randomSample(B, rng, false);
    S midT = randomSample(T, rng, false);
    if (sameBits(midT, zeroOf(T)) || sameBits(midT, fullOf(T)))
        midT = T == F32 ? f32(0.25f) : S{T, 77, 0.0f};
    const UniformTiles ua = fill(ia, rng, [&](int tile, S* v) { return kABUniform[tile] ? (*v = midA, true) : false; });
    const UniformTiles ub = fill(ib, rng, [&](int tile, S* v) { return kABUniform[tile] ? (*v = midB, true) : false; });
    const UniformTiles ut = fill(it, rng, [&](int tile, S* v) {
        switch (kTKinds[tile])
        {
        case Zero: *v = zeroOf(T); return true;
        case Full: *v = fullOf(T); return true;
        case Mid: *v = midT; return true;
        default: return false;
        }
    });
    DataChannel::ptr_t ca = channelOf(ia, ua), cb = channelOf(ib, ub), ct = channelOf(it, ut);
    DataChannel::ptr_t cr(new DataChannel(kW, kH, R));

    BaseDataProcessing::ptr_t op;
    createDataProcessing_ipol3(op, R, A, B, T);
    ASSERT_TRUE(op);
    op->setOpacity(opacity);
    DataTarget target;
    target.channel = cr.get();
    rectsAdd(target.region, cr->rect());
    applyDataProcessing4(op.get(), target, {ca.get(), 0, 0}, {cb.get(), 0, 0}, {ct.get(), 0, 0});

    Image ir = imageOf(*cr);
    const S q = quantise(P, opacity);
    const bool qFull = sameBits(q, fullOf(P)), qZero = sameBits(q, zeroOf(P));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
        {
            const int tile = (y / 64) * 3 + x / 64;
            const int pieceWidth = std::min(64, kW - (x / 64) * 64);
            const Round round =
                (pieceWidth % 16 == 0 && detectedSimdLevel() > 0 && !simdOff) ? Round::Nearest : Round::Trunc;
            const S a = ia.get(x, y), b = ib.get(x, y), t = it.get(x, y);
            S want;
            const char* path;
            const S got = ir.get(x, y);
            // Copies of A or B reach the result through the storage core's
            // conversion, whose rounding of exact halves is its own affair.
            auto copyOf = [&](S v) {
                const S up = convert(v, R, Round::Trunc);
                return sameBits(got, up) ? up : convert(v, R, Round::Nearest);
            };
            if (qZero || kTKinds[tile] == Zero)
                want = copyOf(a), path = "copy A";
            else if (kTKinds[tile] == Full && qFull)
                want = copyOf(b), path = "copy B";
            else if (kTKinds[tile] != Random)
            {
                const S tP = product(convert(t, P, Round::Trunc), q, Round::Trunc);
                // A piece whose inputs are all uniform is one element of the loop.
                want = constantValue(R, a, b, tP, kABUniform[tile] ? Round::Trunc : round), path = "constant";
            }
            else if (qFull)
                want = maskValue(R, a, b, t, round), path = "mask";
            else
                want = maskOpacityValue(R, a, b, t, q, round), path = "mask x opacity";
            if (!sameBits(got, want))
            {
                ADD_FAILURE() << "<" << R << "," << A << "," << B << "," << T << "> opacity " << opacity
                              << (simdOff ? " plain" : "") << " at (" << x << "," << y << ") " << path
                              << ": a=" << asDouble(a) << " b=" << asDouble(b) << " t=" << asDouble(t)
                              << " got " << asDouble(got) << " want " << asDouble(want);
                return;
            }
        }
}

template <int R, int A, int B, int T> void checkMember()
{
    std::mt19937 rng(uint32_t(7 + R * 1000 + A * 100 + B * 10 + T));
    for (bool simdOff : {false, true})
        for (float o : {1.0f, 0.5f, 0.3f, 0.0f, 0.999f, 1.5f, -0.2f})
            checkThroughEngine<R, A, B, T>(o, simdOff, rng);
}

TEST(MaskedInterpolation, EveryMemberMatchesTheModelThroughTheEngine)
{
    runEachMember(ZELTO_INTERP_ALL_MEMBER_CHECKS);
}

// Offsets between the channels and a region that cuts tiles: the pieces
// split at every input's tile borders, and integer members give the same
// values on either path.
TEST(MaskedInterpolation, OffsetsAndPartialRegion)
{
    std::mt19937 rng(99);
    Image ia(U8, 200, 130), ib(U16, 190, 140), it(U8, 210, 120);
    auto none = [](int, S*) { return false; };
    fill(ia, rng, none), fill(ib, rng, none), fill(it, rng, none);
    DataChannel::ptr_t ca = channelOf(ia), cb = channelOf(ib), ct = channelOf(it);
    for (float o : {1.0f, 0.6f})
    {
        DataChannel::ptr_t cr(new DataChannel(180, 110, U8));
        BaseDataProcessing::ptr_t op;
        createDataProcessing_ipol3(op, U8, U8, U16, U8);
        op->setOpacity(o);
        DataTarget target;
        target.channel = cr.get();
        rectsAdd(target.region, Zelto::DataStorage::Rect(7, 3, 170, 105));
        applyDataProcessing4(op.get(), target, {ca.get(), -5, 9}, {cb.get(), 13, -2}, {ct.get(), 0, 17});
        Image ir = imageOf(*cr);
        const S q = quantise(U16, o);
        // The region clipped to what every input covers.
        for (int y = 17; y < 105; ++y)
            for (int x = 13; x < 170; ++x)
            {
                const S a = ia.get(x + 5, y - 9), b = ib.get(x - 13, y + 2), t = it.get(x, y - 17);
                const S want = o == 1.0f ? maskValue(U8, a, b, t, Round::Trunc)
                                         : maskOpacityValue(U8, a, b, t, q, Round::Trunc);
                ASSERT_TRUE(sameBits(ir.get(x, y), want)) << x << "," << y;
            }
    }
}

// ---- operator object ---------------------------------------------------------

template <int R, int A, int B, int T> DataProcessing_ipol3<R, A, B, T>& member(BaseDataProcessing::ptr_t& holder)
{
    createDataProcessing_ipol3(holder, R, A, B, T);
    return static_cast<DataProcessing_ipol3<R, A, B, T>&>(*holder);
}

TEST(MaskedInterpolation, FactoryDefaultsAndArgumentTypes)
{
    BaseDataProcessing::ptr_t op;
    auto& m = member<-2, -1, -3, -2>(op);
    EXPECT_EQ(op->refCount(), 1u);
    EXPECT_EQ(op->opacity(), 1.0f);
    EXPECT_EQ(m.quantisedOpacity(), 65535);
    EXPECT_EQ(m.subMode(), 0);
    const int32_t expected[] = {-2, -1, -3, -2, 0, 0};
    for (uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(op->argumentType(i), expected[i]) << i;
    EXPECT_EQ(op->argumentType(uint32_t(-1)), 0);
}

QString g_messages;
void capture(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages += text; }

TEST(MaskedInterpolation, FactoryRefusesOtherCodesWithMessage)
{
    const int32_t bad[][4] = {{-1, -1, -1, -4}, {-4, -1, -1, -1}, {1, -1, -1, -1}, {-1, -2, 0, -3}};
    QtMessageHandler old = qInstallMessageHandler(capture);
    for (const auto& c : bad)
    {
        g_messages.clear();
        BaseDataProcessing::ptr_t op;
        DataProcessing_ipol3<>::create(op, c[0], c[1], c[2], c[3]);
        EXPECT_FALSE(op);
        EXPECT_EQ(g_messages, QString::asprintf("( %d, %d, %d ) unsupported parameters type\n", c[0], c[1], c[2]));
    }
    qInstallMessageHandler(old);
}

TEST(MaskedInterpolation, OpacityQuantisation)
{
    struct Row
    {
        float o;
        uint32_t q8, q16;
    };
    const Row rows[] = {{0.5f, 128, 32768}, {0.3f, 77, 19661}, {0.75f, 191, 49151}, {1.5f, 255, 65535},
                        {0.002f, 1, 131},   {-0.1f, 0, 0},      {0.0f, 0, 0},        {0.99999f, 255, 65534}};
    for (const Row& r : rows)
    {
        BaseDataProcessing::ptr_t h8, h16, hf;
        auto& m8 = member<-1, -1, -1, -1>(h8);
        auto& m16 = member<-1, -1, -1, -2>(h16);
        auto& mf = member<-1, -3, -3, -3>(hf);
        m8.setOpacity(r.o), m16.setOpacity(r.o), mf.setOpacity(r.o);
        EXPECT_EQ(h8->opacity(), r.o) << "stored unchanged";
        EXPECT_EQ(m8.quantisedOpacity(), r.q8) << r.o;
        EXPECT_EQ(m16.quantisedOpacity(), r.q16) << r.o;
        EXPECT_EQ(mf.quantisedOpacity(), r.o < 0 ? 0.0f : std::min(r.o, 1.0f));
        const bool ends = r.q8 == 0 || r.q8 == 255;
        EXPECT_EQ(m8.needsClassify(), ends) << r.o;
    }
}

// Classifier codes and the sub-mode it leaves, for the float-mask member.
TEST(MaskedInterpolation, ClassifierCodesAndSubModes)
{
    struct Row
    {
        float opacity;
        bool tUniform;
        float t;
        bool abUniform;
        int32_t code, subMode;
    };
    const Row rows[] = {
        {0.0f, true, 0.5f, true, 1, 0},         {0.0f, false, 0, false, 1, 0},
        {1.0f, false, 0, false, 0, 1},          {0.5f, false, 0, false, 0, 0},
        {0.5f, true, 0.0f, false, 1, 0},        {0.5f, true, -0.0f, false, 1, 0},
        {1.0f, true, 1.0f, false, 2, 0},        {0.5f, true, 1.0f, false, 0, 2},
        {1.0f, true, 0.99999994f, false, 0, 2}, {1.0f, true, 0.99999994f, true, -1, 2},
        {0.7f, true, 0.25f, true, -1, 2},
    };
    for (const Row& r : rows)
    {
        BaseDataProcessing::ptr_t h;
        auto& m = member<-3, -3, -3, -3>(h);
        m.setOpacity(r.opacity);
        const float ab = 0.5f;
        const int32_t code = h->classifyTile(r.abUniform ? &ab : nullptr, r.abUniform ? &ab : nullptr,
                                             r.tUniform ? &r.t : nullptr);
        EXPECT_EQ(code, r.code) << r.opacity << " " << r.t;
        EXPECT_EQ(m.subMode(), r.subMode) << r.opacity << " " << r.t;
    }
}

// processTile consumes the sub-mode on every exit.
TEST(MaskedInterpolation, SubModeIsOneShot)
{
    BaseDataProcessing::ptr_t h;
    auto& m = member<-1, -1, -1, -1>(h);
    m.setOpacity(0.5f);
    alignas(16) uint8_t a[64 * 64], b[64 * 64], t[64 * 64], r[64 * 64];
    std::fill(a, a + 4096, 0), std::fill(b, b + 4096, 255), std::fill(t, t + 4096, 255);
    const uint8_t ut = 255;
    for (BlockSize s : {BlockSize{64, 2}, BlockSize{13, 2}, BlockSize{0, 0}})
    {
        EXPECT_EQ(h->classifyTile(nullptr, nullptr, &ut), 0);
        EXPECT_EQ(m.subMode(), 2);
        h->processTile(r, a, b, t, &s, 0);
        EXPECT_EQ(m.subMode(), 0);
    }
    // Unclassified: the general path, t = 255 * 128 -> 128.
    const BlockSize s{64, 1};
    h->processTile(r, a, b, t, &s, 0);
    EXPECT_EQ(r[0], 128);
}

// Figures from the operator's description, one element each (1 x 1 blocks
// take the element loop).
TEST(MaskedInterpolation, DocumentedFigures)
{
    const BlockSize one{1, 1};
    {
        BaseDataProcessing::ptr_t h;
        auto& m = member<-1, -1, -1, -1>(h);
        m.setOpacity(0.5f);
        uint8_t a = 10, b = 200, t = 100, r = 0;
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 47);
    }
    {
        BaseDataProcessing::ptr_t h;
        auto& m = member<-1, -1, -1, -2>(h);
        uint8_t a = 10, b = 200, r = 0;
        uint16_t t = 12961;
        m.setOpacity(65534.0f / 65535.0f);
        ASSERT_EQ(m.quantisedOpacity(), 65534);
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 48) << "general path";
        m.setOpacity(1.0f);
        h->classifyTile(nullptr, nullptr, nullptr);
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 47) << "full opacity";
        m.setOpacity(65534.0f / 65535.0f);
        EXPECT_EQ(h->classifyTile(&a, nullptr, &t), 0);
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 47) << "constant";
    }
    {
        BaseDataProcessing::ptr_t h;
        auto& m = member<-3, -3, -3, -1>(h);
        float a = 0.0f, b = 1.0f, r = 0;
        uint8_t t = 128;
        h->classifyTile(nullptr, nullptr, nullptr);
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 0.501960814f);
        m.setOpacity(254.0f / 255.0f);
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 0.498039246f);
        m.setOpacity(0.5f);
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 0.250980407f);
        h->classifyTile(nullptr, nullptr, &t);
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 0.250980407f);
    }
    {
        BaseDataProcessing::ptr_t h;
        member<-3, -3, -3, -3>(h).setOpacity(0.5f);
        float a = 0.25f, b = 0.75f, t = 0.5f, r = 0;
        h->processTile(&r, &a, &b, &t, &one, 0);
        EXPECT_EQ(r, 0.375f);
    }
    {
        // A float mask whose product with 255 is exactly 2.5: 3 in the loop,
        // 2 on the kernel path.
        if (detectedSimdLevel() > 0)
        {
            BaseDataProcessing::ptr_t h;
            member<-1, -1, -1, -3>(h);
            alignas(16) uint8_t a[64] = {}, b[64], r[64];
            alignas(16) float t[64];
            std::fill(b, b + 64, 255), std::fill(t, t + 64, 2.5f / 255.0f);
            ASSERT_EQ(t[0] * 255.0f, 2.5f);
            const BlockSize s64{64, 1}, s63{63, 1};
            h->classifyTile(nullptr, nullptr, nullptr);
            h->processTile(r, a, b, t, &s64, 0);
            EXPECT_EQ(r[0], 2);
            h->classifyTile(nullptr, nullptr, nullptr);
            h->processTile(r, a, b, t, &s63, 0);
            EXPECT_EQ(r[0], 3);
        }
    }
}

} // namespace
