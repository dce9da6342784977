// The normal blend operator: factory, opacity, classifier, the six sub-modes
// of every member on both paths against a straightforward model of the
// formulas, and the compositing laws through the five-operand apply engine.
#include "test_normal_model.h"
#include "test_ops_channels.h"

#include "datastorage/SimdLevel.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

using namespace NormalTest;

namespace {

using Mode = BlendSubMode;

// ---- model of the per-element formulas ------------------------------------

int commonOf(int a, int b) { return (a == kTypeU16 || b == kTypeU16) ? kTypeU16 : (a == kTypeU8 || b == kTypeU8) ? kTypeU8 : kTypeF32; }
int kindOf(int x1, int x2, int m) { return commonOf(commonOf(x1, x2), m); }

float clampUnit(float o) { return o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o); }

// The stored opacity: an integer, or the float's bits.
Bits storedModel(int kind, float o)
{
    if (kind == kTypeF32)
        return floatBits(o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o));
    if (!(o > 0.0f))
        return 0;
    return quantHalfUp(kind, o > 1.0f ? 1.0f : o);
}

uint32_t prodModel(int p, uint32_t a, uint32_t b)
{
    const uint64_t full = fullOf(p), half = full / 2;
    return uint32_t((uint64_t(a) * b + half) / full);
}

// An operand brought into precision p, float -> integer by the path's rounding.
Bits intoPrecision(Rounding path, int p, int t, Bits v)
{
    if (t == kTypeF32 && p != kTypeF32 && path == Rounding::Kernel)
        return storeEven(p, bitsFloat(v) * scaleOf(p));
    return convertLoop(p, t, v);
}

Bits lerpModel(int p, Bits a, Bits b, Bits t)
{
    if (p == kTypeF32)
    {
        const float tf = bitsFloat(t);
        const float u = 1.0f - tf;
        const float x = u * bitsFloat(a);
        const float y = tf * bitsFloat(b);
        return floatBits(x + y);
    }
    const uint64_t full = fullOf(p);
    return Bits((a * (full - t) + uint64_t(b) * t + full / 2) / full);
}

struct Member
{
    int r, x1, x2, m;
};

// One element of the blend in sub-mode `mode`; m0 is the block's first mask
// element, as the per-call constants read it.
Bits blendModel(Rounding path, const Member& t, Mode mode, float opacity, Bits x1, Bits a1, Bits x2, Bits m, Bits m0)
{
    const int kind = kindOf(t.x1, t.x2, t.m);
    const Bits stored = storedModel(kind, opacity);
    switch (mode)
    {
    case Mode::FullOpacity: return compositeModel(path, t.r, t.x1, t.x2, x1, a1, x2, frac(t.m, m));
    case Mode::UniformSourceAlpha:
    {
        const float c = clampUnit(opacity);
        float as;
        if (t.m == kTypeF32)
            as = bitsFloat(m0) * c;
        else
            as = frac(t.m, prodModel(t.m, quantHalfUp(t.m, c), m0));
        return compositeModel(path, t.r, t.x1, t.x2, x1, a1, x2, as);
    }
    case Mode::OpaqueBackdropMask:
    case Mode::OpaqueBackdropConstant:
    case Mode::OpaqueBackdropMaskOpacity:
    {
        const int p = mode == Mode::OpaqueBackdropMaskOpacity ? kind : commonOf(t.x1, t.x2);
        Bits w;
        if (mode == Mode::OpaqueBackdropMask)
            w = intoPrecision(path, p, t.m, m);
        else if (mode == Mode::OpaqueBackdropMaskOpacity)
            w = kind == kTypeF32 ? floatBits(bitsFloat(m) * bitsFloat(stored))
                                 : prodModel(kind, intoPrecision(path, kind, t.m, m), stored);
        else
        {
            // Formed once per call by the operator (its own rounding), then
            // brought from the opacity kind's scale into p.
            const Bits u = kind == kTypeF32 ? floatBits(bitsFloat(m0) * bitsFloat(stored))
                                            : prodModel(kind, convertLoop(kind, t.m, m0), stored);
            w = convertLoop(p, kind, u);
        }
        const Bits v = lerpModel(p, intoPrecision(path, p, t.x1, x1), intoPrecision(path, p, t.x2, x2), w);
        if (p == kTypeF32 && t.r != kTypeF32 && path == Rounding::Kernel)
            return storeEven(t.r, bitsFloat(v) * scaleOf(t.r));
        return convertLoop(t.r, p, v);
    }
    default: return compositeModel(path, t.r, t.x1, t.x2, x1, a1, x2, frac(t.m, m) * opacity);
    }
}

// ---- running members -------------------------------------------------------

// Forces the plain element loops for the life of the object.
struct PlainPath
{
    explicit PlainPath(bool on) { setCpuSimdLevelOverride(on ? 0 : -1); }
    ~PlainPath() { setCpuSimdLevelOverride(-1); }
};

BaseDataProcessing::ptr_t make(const Member& t, float opacity)
{
    BaseDataProcessing::ptr_t op;
    createDataProcessing_blend(op, t.r, t.x1, t.x1, t.x2, t.m);
    if (op)
        op->setOpacity(opacity);
    return op;
}

template <int R, int X1, int X2, int M> using BlendOf = DataProcessing_blend<R, X1, X1, X2, M>;

struct ModeCase
{
    Mode mode;
    float opacity;
};
// Opacities as the classifier would pair them with each sub-mode.
const ModeCase kModes[] = {
    {Mode::General, 0.5f},           {Mode::General, 0.3f},
    {Mode::UniformSourceAlpha, 0.5f}, {Mode::UniformSourceAlpha, 1.5f},
    {Mode::FullOpacity, 1.0f},        {Mode::OpaqueBackdropMask, 1.0f},
    {Mode::OpaqueBackdropConstant, 0.5f}, {Mode::OpaqueBackdropConstant, 0.8f},
    {Mode::OpaqueBackdropMaskOpacity, 0.5f}, {Mode::OpaqueBackdropMaskOpacity, 0.9f},
};

struct BlockShape
{
    int width, height;
    bool plain;     // processor level forced to 0
    Rounding model; // which reference the block must follow
};

// Every member in every sub-mode on one block shape against the model.
struct MemberCheck
{
    BlockShape shape;
    uint32_t seed;

    template <int R, int X1, int X2, int M> void run()
    {
        const Member t{R, X1, X2, M};
        std::mt19937 rng(seed);
        const size_t n = shape.height > 1 ? size_t(shape.height) * 64 : size_t(std::max(shape.width, 64));
        TBuf x1(X1, n), a1(X1, n), x2(X2, n), m(M, n);
        for (size_t i = 0; i < n; ++i)
        {
            x1.set(i, randomValue(X1, rng, false));
            a1.set(i, randomValue(X1, rng, false));
            x2.set(i, randomValue(X2, rng, false));
            m.set(i, randomValue(M, rng, false));
            if (i % 7 == 0)
            {
                a1.set(i, 0);
                m.set(i, 0);
            }
        }
        PlainPath plain(shape.plain);
        for (const ModeCase& c : kModes)
        {
            TBuf r(R, n);
            const TBuf before = r;
            auto op = make(t, c.opacity);
            auto* typed = dynamic_cast<BlendOf<R, X1, X2, M>*>(op.get());
            ASSERT_NE(typed, nullptr);
            typed->setSubMode(int32_t(c.mode));
            const BlockSize s{shape.width, shape.height};
            op->processTile(r.ptr(), x1.ptr(), a1.ptr(), x2.ptr(), m.ptr(), &s, 0);
            EXPECT_EQ(typed->subMode(), int32_t(Mode::General));
            int bad = 0;
            for (size_t i = 0; i < n && bad < 4; ++i)
            {
                const int col = int(shape.height == 1 ? i : i % 64), row = int(shape.height == 1 ? 0 : i / 64);
                const bool inside = row < shape.height && col < shape.width;
                const Bits want = inside ? blendModel(shape.model, t, c.mode, c.opacity, x1.get(i), a1.get(i),
                                                      x2.get(i), m.get(i), m.get(0))
                                         : before.get(i);
                if (r.get(i) != want)
                {
                    ++bad;
                    ADD_FAILURE() << "member <" << R << "," << X1 << "," << X2 << "," << M << "> mode "
                                  << int(c.mode) << " opacity " << c.opacity << " width " << shape.width
                                  << " element " << i << ": got " << r.get(i) << " want " << want << " (x1 "
                                  << x1.get(i) << " a1 " << a1.get(i) << " x2 " << x2.get(i) << " m " << m.get(i)
                                  << " m0 " << m.get(0) << ")";
                }
            }
        }
    }
};

TEST(NormalBlend, EveryMemberAndSubModeOnThePlainLoop)
{
    forAllMembers(MemberCheck{{17, 9, false, Rounding::Loop}, 21});
    forAllMembers(MemberCheck{{1, 1, false, Rounding::Loop}, 22});
    // A processor without the kernels' instruction sets takes the loop for any width.
    forAllMembers(MemberCheck{{64, 4, true, Rounding::Loop}, 23});
}

TEST(NormalBlend, EveryMemberAndSubModeOnTheKernels)
{
    if (detectedSimdLevel() < 1)
        GTEST_SKIP() << "processor without SSE2 and SSSE3";
    forAllMembers(MemberCheck{{16, 64, false, Rounding::Kernel}, 31});
    forAllMembers(MemberCheck{{48, 3, false, Rounding::Kernel}, 32});
    // A full-width block arrives as one run of 64 x height elements.
    forAllMembers(MemberCheck{{64 * 64, 1, false, Rounding::Kernel}, 33});
}

TEST(NormalBlend, EmptyBlocksWriteNothingAndResetTheSubMode)
{
    for (BlockSize s : {BlockSize{16, 0}, BlockSize{0, 5}, BlockSize{-3, 2}})
    {
        BlendOf<-1, -1, -1, -1> op;
        TBuf r(kTypeU8, 64), in(kTypeU8, 64);
        op.setSubMode(int32_t(Mode::OpaqueBackdropMask));
        op.processTile(r.ptr(), in.ptr(), in.ptr(), in.ptr(), in.ptr(), &s, 0);
        EXPECT_EQ(op.subMode(), int32_t(Mode::General));
        for (size_t i = 0; i < 64; ++i)
            ASSERT_EQ(r.get(i), 0xA5u);
    }
}

TEST(NormalBlend, UnknownSubModeRunsGeneral)
{
    BlendOf<-1, -1, -1, -1> op;
    op.setOpacity(0.5f);
    TBuf r(kTypeU8, 1), x1(kTypeU8, 1), a1(kTypeU8, 1), x2(kTypeU8, 1), m(kTypeU8, 1);
    x1.set(0, 200), a1.set(0, 128), x2.set(0, 40), m.set(0, 200);
    op.setSubMode(9);
    const BlockSize s{1, 1};
    op.processTile(r.ptr(), x1.ptr(), a1.ptr(), x2.ptr(), m.ptr(), &s, 0);
    EXPECT_EQ(r.get(0), 110u);
    EXPECT_EQ(op.subMode(), int32_t(Mode::General));
}

// ---- literal cases of the formulas ------------------------------------------

struct Literal
{
    const char* what;
    Member t;
    Mode mode;
    float opacity;
    double x1, a1, x2, m;
    int width; // 1: element loop; 16: kernel
    double want;
};

const Literal kLiterals[] = {
    {"general 8-bit half", {-1, -1, -1, -1}, Mode::General, 0.5f, 0, 255, 255, 255, 1, 128},
    {"general 8-bit", {-1, -1, -1, -1}, Mode::General, 0.5f, 200, 128, 40, 200, 1, 110},
    {"full opacity 8-bit", {-1, -1, -1, -1}, Mode::FullOpacity, 1.0f, 200, 128, 40, 200, 1, 59},
    {"zero coverage keeps x1", {-1, -1, -1, -1}, Mode::FullOpacity, 1.0f, 10, 0, 90, 0, 1, 10},
    {"mask 1 over a1 0", {-1, -1, -1, -1}, Mode::FullOpacity, 1.0f, 10, 0, 90, 1, 1, 90},
    {"mask interpolation", {-1, -1, -1, -1}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 255, 128, 1, 128},
    {"constant t = 100", {-1, -1, -1, -1}, Mode::OpaqueBackdropConstant, 128 / 255.0f, 10, 255, 250, 200, 1, 104},
    {"mask-opacity t = 128", {-1, -1, -1, -1}, Mode::OpaqueBackdropMaskOpacity, 0.5f, 0, 255, 255, 255, 1, 128},
    {"u16 mask narrowed to 128", {-1, -1, -1, -2}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 255, 32896, 1, 128},
    {"lerp16 32768 narrowed", {-1, -2, -2, -2}, Mode::OpaqueBackdropMask, 1.0f, 0, 65535, 65535, 32768, 1, 127},
    {"lerp16 32896 narrowed", {-1, -2, -2, -2}, Mode::OpaqueBackdropMask, 1.0f, 0, 65535, 65535, 32896, 1, 128},
    {"16-bit general", {-2, -2, -2, -2}, Mode::General, 0.5f, 0, 65535, 65535, 65535, 1, 32768},
    {"16-bit result, 8-bit general", {-2, -1, -1, -1}, Mode::General, 0.5f, 200, 128, 40, 200, 1, 28273},
    {"16-bit result, 8-bit full", {-2, -1, -1, -1}, Mode::FullOpacity, 1.0f, 200, 128, 40, 200, 1, 15268},
    {"widened general", {-2, -2, -2, -2}, Mode::General, 0.5f, 51400, 32896, 10280, 51400, 1, 28273},
    {"widened full", {-2, -2, -2, -2}, Mode::FullOpacity, 1.0f, 51400, 32896, 10280, 51400, 1, 15268},
    {"uniform alpha in 8 bits", {-2, -2, -2, -1}, Mode::UniformSourceAlpha, 0.5f, 0, 65535, 65535, 255, 1, 32896},
    {"widened mask", {-2, -2, -2, -1}, Mode::OpaqueBackdropMask, 1.0f, 0, 65535, 65535, 128, 1, 32896},
    {"widened constant", {-2, -1, -1, -1}, Mode::OpaqueBackdropConstant, 128 / 255.0f, 10, 255, 250, 200, 1, 26728},
    {"P8 mask under u16 mask", {-2, -1, -1, -2}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 255, 32768, 1, 32639},
    {"P16 mask-opacity", {-2, -1, -1, -2}, Mode::OpaqueBackdropMaskOpacity, 65534 / 65535.0f, 0, 255, 255, 32768, 1, 32767},
    {"mask 129 gives t 0", {-2, -1, -1, -2}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 255, 129, 1, 0},
    {"mask 130 gives t 1", {-2, -1, -1, -2}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 255, 130, 1, 257},
    {"float backdrop general", {-2, -3, -1, -1}, Mode::General, 0.5f, 0.5, 0.5, 255, 255, 1, 54613},
    {"float backdrop a1 0 keeps x1", {-2, -3, -3, -3}, Mode::FullOpacity, 1.0f, 0.5, 0, 0.9, 0, 1, 32768},
    {"float backdrop to P8", {-2, -3, -1, -1}, Mode::OpaqueBackdropMask, 1.0f, 0.5, 1, 255, 128, 1, 49344},
    {"float result P8", {-3, -3, -1, -1}, Mode::OpaqueBackdropMask, 1.0f, 0.5, 1, 255, 128, 1, 192 * k8()},
    {"constant narrowed 32639", {-2, -3, -1, -2}, Mode::OpaqueBackdropConstant, 0.5f, 0, 1, 255, 65535, 1, 32639},
    {"mask-opacity in 16 bits", {-2, -3, -1, -2}, Mode::OpaqueBackdropMaskOpacity, 0.5f, 0, 1, 255, 65535, 1, 32768},
    {"float constant 0.3", {-3, -3, -3, -3}, Mode::OpaqueBackdropConstant, 0.5f, 0.2, 1, 0.6, 0.5, 1, 0.3},
    {"half up in the loop", {-2, -3, -3, -3}, Mode::FullOpacity, 1.0f, 0.4999847412109375, 0, 0, 0, 1, 32767},
    {"half to even in the kernel", {-2, -3, -3, -3}, Mode::FullOpacity, 1.0f, 0.4999847412109375, 0, 0, 0, 16, 32766},
    {"loop above 1.0", {-3, -1, -3, -1}, Mode::FullOpacity, 1.0f, 255, 1, 1.0, 4, 1, 1.0000001192092896},
    {"kernel limits to 1.0", {-3, -1, -3, -1}, Mode::FullOpacity, 1.0f, 255, 1, 1.0, 4, 16, 1.0},
    {"loop rounds 0.5 up", {-3, -1, -3, -1}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 0.0019607844, 255, 1, 1 * k8()},
    {"kernel rounds 0.5 to 0", {-3, -1, -3, -1}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 0.0019607844, 255, 16, 0},
    {"float mask to8", {-3, -1, -3, -3}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 1.0, 0.5, 1, 128 * k8()},
    {"u16 mask P8 float result", {-3, -1, -3, -2}, Mode::OpaqueBackdropMask, 1.0f, 0, 255, 1.0, 32768, 1, 127 * k8()},
    {"u16 mask P16 float result", {-3, -1, -3, -2}, Mode::OpaqueBackdropMaskOpacity, 0.5f, 0, 255, 1.0, 65535, 1, 32768 * k16()},
    {"widened mask-opacity", {-3, -2, -1, -1}, Mode::OpaqueBackdropMaskOpacity, 0.5f, 0, 65535, 255, 255, 1, 32768 * k16()},
    {"float result keeps f(x1)", {-3, -1, -3, -1}, Mode::General, 0.5f, 200, 0, 0.7, 0, 1, 200 * k8()},
    {"uniform 16-bit alpha", {-3, -2, -2, -2}, Mode::UniformSourceAlpha, 0.5f, 0, 0, 65535, 65535, 1, 1.0},
};

struct LiteralRun
{
    const Literal& c;
    template <int R, int X1, int X2, int M> void run()
    {
        if (R != c.t.r || X1 != c.t.x1 || X2 != c.t.x2 || M != c.t.m)
            return;
        if (c.width > 1 && detectedSimdLevel() < 1)
            return;
        BlendOf<R, X1, X2, M> op;
        op.setOpacity(c.opacity);
        const int n = std::max(c.width, 1);
        TBuf r(R, 64), x1(X1, 64), a1(X1, 64), x2(X2, 64), m(M, 64);
        for (int i = 0; i < n; ++i)
        {
            x1.setValue(i, c.x1);
            a1.setValue(i, c.a1);
            x2.setValue(i, c.x2);
            m.setValue(i, c.m);
        }
        op.setSubMode(int32_t(c.mode));
        const BlockSize s{n, 1};
        op.processTile(r.ptr(), x1.ptr(), a1.ptr(), x2.ptr(), m.ptr(), &s, 0);
        if (R == kTypeF32)
            EXPECT_EQ(bitsFloat(r.get(0)), static_cast<float>(c.want)) << c.what;
        else
            EXPECT_EQ(r.get(0), Bits(c.want)) << c.what;
    }
};

TEST(NormalBlend, LiteralCasesOfTheFormulas)
{
    for (const Literal& c : kLiterals)
        forAllMembers(LiteralRun{c});
}

// ---- factory, opacity, classifier -------------------------------------------

struct FactoryCheck
{
    template <int R, int X1, int X2, int M> void run()
    {
        BaseDataProcessing::ptr_t op;
        createDataProcessing_blend(op, R, X1, X1, X2, M);
        using Typed = BlendOf<R, X1, X2, M>;
        ASSERT_NE(dynamic_cast<Typed*>(op.get()), nullptr);
        const int32_t types[] = {R, X1, X1, X2, M};
        for (uint32_t i = 0; i < 5; ++i)
            EXPECT_EQ(op->argumentType(i), types[i]);
        EXPECT_EQ(op->argumentType(5), 0);
        EXPECT_EQ(op->argumentType(uint32_t(-1)), 0);
        EXPECT_EQ(op->opacity(), 1.0f);
        EXPECT_TRUE(op->needsClassify()); // created at full opacity
    }
};

TEST(NormalBlend, FactoryMakesEveryMember) { forAllMembers(FactoryCheck{}); }

QString g_messages;
void capture(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages += text; }

TEST(NormalBlend, FactoryRefusesOtherTypesNamingResultBackdropAndSource)
{
    const int32_t bad[][5] = {{-4, -4, -4, -1, -1}, {-1, -1, -1, -1, -4}, {1, -1, -1, -2, -1}, {-1, -2, -2, 0, -3}};
    QtMessageHandler old = qInstallMessageHandler(capture);
    for (const auto& c : bad)
    {
        g_messages.clear();
        BaseDataProcessing::ptr_t op;
        DataProcessing_blend<>::create(op, c[0], c[1], c[2], c[3], c[4]);
        EXPECT_FALSE(op);
        EXPECT_EQ(g_messages, QString::asprintf("( %d, %d, %d ) unsupported parameters type\n", c[0], c[1], c[3]));
    }
    qInstallMessageHandler(old);
}

TEST(NormalBlendDeathTest, BackdropAlphaOfAnotherTypeIsFatal)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            BaseDataProcessing::ptr_t op;
            DataProcessing_blend<>::create(op, -1, -1, -2, -1, -1);
        },
        "Assert x1 channelType same as a1 channelType");
}

TEST(NormalBlend, OpacityIsKeptAndQuantisedByKind)
{
    struct Row
    {
        float o;
        uint32_t q8, q16;
        float qf;
    };
    const Row rows[] = {
        {1.7f, 255, 65535, 1.0f},   {-0.3f, 0, 0, 0.0f},        {0.999f, 255, 65469, 0.999f},
        {0.998f, 254, 65404, 0.998f}, {0.001f, 0, 66, 0.001f},  {0.5f, 128, 32768, 0.5f},
        {0.9999f, 255, 65528, 0.9999f}, {0.0f, 0, 0, 0.0f},     {NAN, 0, 0, NAN},
    };
    for (const Row& r : rows)
    {
        BlendOf<-1, -1, -1, -1> k8;
        BlendOf<-1, -1, -2, -1> k16;
        BlendOf<-1, -3, -3, -3> kf;
        k8.setOpacity(r.o);
        k16.setOpacity(r.o);
        kf.setOpacity(r.o);
        EXPECT_EQ(floatBits(k8.opacity()), floatBits(r.o));
        EXPECT_EQ(k8.storedOpacity(), r.q8) << r.o;
        EXPECT_EQ(k16.storedOpacity(), r.q16) << r.o;
        EXPECT_EQ(floatBits(kf.storedOpacity()), floatBits(r.qf)) << r.o;
        EXPECT_EQ(k8.needsClassify(), r.q8 == 0 || r.q8 == 255) << r.o;
        EXPECT_EQ(k16.needsClassify(), r.q16 == 0 || r.q16 == 65535) << r.o;
        EXPECT_EQ(kf.needsClassify(), r.qf == 0.0f || r.qf == 1.0f) << r.o;
    }
    EXPECT_EQ(int(BlendOf<-1, -1, -3, -3>::W), kTypeU8);
    EXPECT_EQ(int(BlendOf<-3, -2, -3, -3>::W), kTypeU16);
    EXPECT_EQ(int(BlendOf<-2, -3, -3, -3>::W), kTypeF32);
}

// Uniform inputs of a classifier call; -1 means "varies" (null pointer).
struct ClassifyRow
{
    float opacity;
    double a1, m;
    bool x1u, x2u;
    int32_t code;
    int32_t mode; // -1: unchanged
};

template <int X1, int M> void checkClassifier(const ClassifyRow& c, int line)
{
    BlendOf<-1, X1, X1, M> op;
    op.setOpacity(c.opacity);
    op.setSubMode(77); // so that "unchanged" shows
    TBuf x1(X1, 1), a1(X1, 1), x2(X1, 1), m(M, 1);
    if (c.a1 > -1.5)
        a1.setValue(0, c.a1);
    if (!(c.m < -1.5))
        m.setValue(0, c.m);
    const int32_t code = op.classifyTile(c.x1u ? x1.ptr() : nullptr, c.a1 < -1.5 ? nullptr : a1.ptr(),
                                         c.x2u ? x2.ptr() : nullptr, c.m < -1.5 ? nullptr : m.ptr());
    EXPECT_EQ(code, c.code) << "row " << line;
    EXPECT_EQ(op.subMode(), c.mode < 0 ? 77 : c.mode) << "row " << line;
}

constexpr double V = -2; // the input varies
constexpr int kKeep = -1;

TEST(NormalBlend, ClassifierFollowsItsDecisionTable)
{
    const int G = 0, U = 1, F = 2, OM = 3, OC = 4, OMO = 5;
    // 8-bit backdrop and mask (full 255).
    const ClassifyRow rows8[] = {
        {0.0f, 255, 255, true, true, 1, kKeep},     // zero opacity: copy x1 before anything
        {0.001f, V, V, false, false, 1, kKeep},     // rounds to zero
        {1.0f, 0, 0, true, true, 3, kKeep},         // a1 = 0: copy x2 even with a zero mask
        {0.5f, 0, V, false, false, 3, kKeep},
        {1.0f, 255, V, false, false, 0, OM},
        {0.5f, 255, V, false, false, 0, OMO},
        {1.0f, 255, 0, false, false, 1, kKeep},
        {1.0f, 255, 255, false, false, 3, kKeep},
        {1.0f, 255, 200, true, true, -1, OC},
        {1.0f, 255, 200, true, false, 0, OC},
        {0.5f, 255, 255, true, true, -1, OC},       // full mask below full opacity
        {0.5f, 128, 255, true, true, -1, U},
        {0.5f, 128, 255, true, false, 0, U},
        {1.0f, V, 200, true, true, 0, U},           // a1 varies: never -1
        {1.0f, V, 0, false, false, 1, kKeep},
        {1.0f, V, 255, false, false, 3, kKeep},
        {1.0f, 128, V, false, false, 0, F},
        {0.5f, 128, V, false, false, 0, G},
        {1.0f, V, V, false, false, 0, F},
        {0.5f, V, V, true, true, 0, G},
    };
    int line = 0;
    for (const ClassifyRow& r : rows8)
        checkClassifier<-1, -1>(r, line++);
    // 16-bit backdrop, float mask: exact 0.0 / 1.0 only, -0.0 is zero.
    const ClassifyRow rowsF[] = {
        {1.0f, 65535, 1.0001, true, true, -1, OC},
        {1.0f, 65535, -0.0, true, true, 1, kKeep},
        {1.0f, 65535, 1.0, true, true, 3, kKeep},
        {1.0f, 32768, 0.9999, true, true, -1, U},
        {1.0f, 65535, NAN, false, false, 0, OC},
        {0.5f, 65534, V, false, false, 0, G},
        {1.0f, 65535, V, false, false, 0, OM},
    };
    for (const ClassifyRow& r : rowsF)
        checkClassifier<-2, -3>(r, line++);
    // Float backdrop and mask with a float opacity: 0.9999 is not full.
    const ClassifyRow rowsFF[] = {
        {0.9999f, 1.0, V, false, false, 0, OMO},
        {1.0f, -0.0, V, false, false, 3, kKeep},
        {1.0f, 0.5, V, false, false, 0, F},
        {0.9999f, 0.5, 1.0, true, true, -1, U},
        {0.0f, 1.0, 1.0, true, true, 1, kKeep},
    };
    for (const ClassifyRow& r : rowsFF)
        checkClassifier<-3, -3>(r, line++);
}

// ---- through the apply engine ------------------------------------------------

// Compositing laws on channels of 150 x 100 (whole and partial tiles): a
// zero source alpha or a zero opacity leaves the backdrop, full source alpha
// at full opacity gives the source, each converted into the result type.
struct LawCheck
{
    enum Law { ZeroMask, ZeroOpacity, FullSource } law;
    bool uniformMask; // the mask as one value (classified) or varying tiles

    template <int R, int X1, int X2, int M> void run()
    {
        using OpsTest::makeChannel, OpsTest::writeAll, OpsTest::readAll, OpsTest::targetOf, OpsTest::sourceOf;
        const int w = 150, h = 100;
        std::mt19937 rng(uint32_t(7 + law));
        auto res = makeChannel(w, h, R), bx = makeChannel(w, h, X1), ba = makeChannel(w, h, X1),
             sx = makeChannel(w, h, X2), sm = makeChannel(w, h, M);
        auto val = [&](int t) { return t == kTypeF32 ? double(std::uniform_real_distribution<float>(0, 1)(rng)) : double(rng() % (fullOf(t) + 1)); };
        writeAll(*bx, [&](int, int) { return val(X1); });
        writeAll(*ba, [&](int x, int) { return x % 9 == 0 ? 0.0 : val(X1); });
        writeAll(*sx, [&](int, int) { return val(X2); });
        const double fullM = M == kTypeF32 ? 1.0 : double(fullOf(M));
        const double mv = law == FullSource ? fullM : law == ZeroMask ? 0.0 : fullM / 2;
        if (uniformMask)
            writeAll(*sm, [&](int, int) { return mv; });
        else
            // Varying tiles; only the law's elements are checked below.
            writeAll(*sm, [&](int x, int y) { return (x + y) % 3 == 0 ? mv : val(M); });
        auto op = make({R, X1, X2, M}, law == ZeroOpacity ? 0.0f : 1.0f);
        applyDataProcessing5(op.get(), targetOf(*res, res->rect()), sourceOf(*bx), sourceOf(*ba), sourceOf(*sx),
                             sourceOf(*sm));
        const auto out = readAll(*res), b = readAll(*bx), s = readAll(*sx), mm = readAll(*sm);
        int bad = 0;
        for (size_t i = 0; i < out.size() && bad < 3; ++i)
        {
            if (mm[i] != mv && law != ZeroOpacity)
                continue;
            const bool fromSource = law == FullSource;
            const int from = fromSource ? X2 : X1;
            const double v = fromSource ? s[i] : b[i];
            // Exact where the types agree; otherwise within one step of the
            // result type (the copy, the loop and the kernels round the
            // conversion differently), a few units in the last place for floats.
            const double exact = R == from ? v : R == kTypeF32 ? v * (from == kTypeU8 ? 1.0 / 255 : 1.0 / 65535)
                               : from == kTypeF32                ? v * fullOf(R)
                               : R == kTypeU16                   ? v * 257
                                                                 : v / 257;
            const double tol = R == from && R != kTypeF32 ? 0.0 : R == kTypeF32 ? 1e-6 : 1.0;
            if (!(std::fabs(out[i] - exact) <= tol))
            {
                ++bad;
                ADD_FAILURE() << "law " << law << (uniformMask ? " uniform" : " varying") << " member <" << R << ","
                              << X1 << "," << X2 << "," << M << "> element " << i << ": got " << out[i]
                              << " want " << exact;
            }
        }
    }
};

TEST(NormalBlend, CompositingLawsThroughTheApplyEngine)
{
    for (bool plain : {false, true})
    {
        PlainPath forced(plain);
        for (auto law : {LawCheck::ZeroMask, LawCheck::ZeroOpacity, LawCheck::FullSource})
            for (bool uniform : {true, false})
                forAllMembers(LawCheck{law, uniform});
    }
}

// The engine's shortcuts: a zero opacity shares the backdrop's tiles, a
// uniformly transparent backdrop the source's, and uniform inputs over an
// opaque backdrop make one uniform result tile.
TEST(NormalBlend, ClassifiedTilesAreCopiedOrMadeUniform)
{
    using OpsTest::makeChannel, OpsTest::writeAll, OpsTest::readAll, OpsTest::targetOf, OpsTest::sourceOf,
        OpsTest::fillValue, OpsTest::elemAt;
    auto res = makeChannel(128, 64, kTypeU8), bx = makeChannel(128, 64, kTypeU8), ba = makeChannel(128, 64, kTypeU8),
         sx = makeChannel(128, 64, kTypeU8), sm = makeChannel(128, 64, kTypeU8);
    writeAll(*bx, [](int x, int y) { return double((x * 3 + y) & 255); });
    writeAll(*sx, [](int x, int y) { return double((x + y * 5) & 255); });
    fillValue(*ba, Rect(0, 0, 64, 64), 0);
    fillValue(*ba, Rect(64, 0, 128, 64), 255);
    fillValue(*sm, sm->rect(), 200);
    auto op = make({-1, -1, -1, -1}, 1.0f);
    applyDataProcessing5(op.get(), targetOf(*res, res->rect()), sourceOf(*bx), sourceOf(*ba), sourceOf(*sx),
                         sourceOf(*sm));
    const auto out = readAll(*res), s = readAll(*sx), b = readAll(*bx);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
        {
            const size_t i = size_t(y) * 128 + x;
            // Left tile: copy of x2; right tile: constant weight t = mul8(255, 200) = 200.
            const double want = x < 64 ? s[i] : double((b[i] * 55 + s[i] * 200 + 127) / 255);
            ASSERT_EQ(out[i], std::floor(want)) << x << "," << y;
        }

    // Uniform backdrop and source over an opaque backdrop: one uniform tile.
    fillValue(*bx, bx->rect(), 10);
    fillValue(*sx, sx->rect(), 250);
    fillValue(*ba, ba->rect(), 255);
    op->setOpacity(128 / 255.0f);
    applyDataProcessing5(op.get(), targetOf(*res, res->rect()), sourceOf(*bx), sourceOf(*ba), sourceOf(*sx),
                         sourceOf(*sm));
    EXPECT_TRUE(res->isTileUniform(0));
    EXPECT_EQ(elemAt(*res, 5, 5), 104.0); // t = mul8(128, 200) = 100
}

} // namespace
