// The combiner frame on its own, with a trivial blend term (B(b, s) = s,
// the source over the backdrop): the opacity clamp, the classifier codes,
// the four scalar loops, the carry of the backdrop into every result type
// on both paths, the copies the apply engine makes for classified pieces,
// and the kernels' entry against the scalar loops.
#include "datastorage/SimdLevel.h"
#include "datastorage/blend/CombinerFn.h"
#include "datastorage/ops/ApplyEngine.h"
#include "test_ops_channels.h"
#include "test_reference_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Zelto::DataStorage;
using RefModel::Bits;
using RefModel::F32;
using RefModel::U16;
using RefModel::U8;

namespace Zelto {
namespace DataStorage {
// The trivial term: the blended colour is the source's.
struct internalFuncTakeSource
{
    template <class F> static F blend(F, F s) { return s; }
};
} // namespace DataStorage
} // namespace Zelto

namespace {

template <int R, int X1, int X2, int A2>
using Frame = DataProcessing_combiner_fn<internalFuncTakeSource, Simd::VoidFn, R, X1, X1, X2, A2>;
// The same frame with the kernels compiled into this test (end of file).
template <int R, int X1, int X2, int A2>
using FrameK = DataProcessing_combiner_fn<internalFuncTakeSource, Simd::SubtractFn, R, X1, X1, X2, A2>;

float takeSource(float, float s) { return s; }
float takeSourceNumerator(float b, float s, float a1, float as)
{
    return RefModel::separable<takeSource>(b, s, a1, as);
}

bool haveKernels() { return detectedSimdLevel() > 0; }

struct PathOverride
{
    explicit PathOverride(bool vector) { setCpuSimdLevelOverride(vector ? 1 : 0); }
    ~PathOverride() { setCpuSimdLevelOverride(-1); }
};

float floatOf(Bits b) { return RefModel::floatOf(b); }
Bits bits(float f) { return RefModel::bitsOf(f); }

} // namespace

TEST(BlendFrame, OpacityIsKeptRawAndClampedForTheArithmetic)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Row
    {
        float given, clamped;
        bool classifiesAll;
    } rows[] = {{1.5f, 1.0f, false},  {-0.25f, 0.0f, true}, {-0.0f, 0.0f, true}, {0.25f, 0.25f, false},
                {inf, 1.0f, false},   {-inf, 0.0f, true},   {2.0f, 1.0f, false}, {0.0f, 0.0f, true},
                {nan, 0.0f, true}, // NaN would reach every element: taken as 0
                {1e-30f, 1e-30f, false}};
    for (const Row& r : rows)
    {
        Frame<U8, U8, U8, U8> op;
        op.setOpacity(r.given);
        EXPECT_EQ(bits(r.clamped), bits(op.clampedOpacity())) << r.given; // +0.0, never -0.0
        EXPECT_EQ(bits(r.given), bits(op.rawOpacity())) << r.given;
        EXPECT_EQ(r.classifiesAll, op.needsClassify()) << r.given;
    }
}

TEST(BlendFrame, ClassifierCodes)
{
    const uint8_t x8 = 7, zero8 = 0, full8 = 255;
    const uint16_t zero16 = 0, some16 = 1;
    const float zeroF = 0.0f, negZeroF = -0.0f, nanF = std::numeric_limits<float>::quiet_NaN(), someF = 0.5f;
    Frame<U8, U8, U8, U8> o8;
    EXPECT_EQ(0, o8.classifyTile(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(-1, o8.classifyTile(&x8, &x8, &x8, &full8));
    EXPECT_EQ(1, o8.classifyTile(&x8, &x8, &x8, &zero8));
    EXPECT_EQ(1, o8.classifyTile(nullptr, nullptr, nullptr, &zero8));
    EXPECT_EQ(0, o8.classifyTile(&x8, &zero8, nullptr, &full8)); // a zero backdrop alpha is computed
    o8.setOpacity(0.0f);
    EXPECT_EQ(1, o8.classifyTile(nullptr, nullptr, nullptr, nullptr));
    Frame<U8, U8, U8, U16> o16;
    EXPECT_EQ(1, o16.classifyTile(nullptr, nullptr, nullptr, &zero16));
    EXPECT_EQ(0, o16.classifyTile(nullptr, nullptr, nullptr, &some16));
    Frame<U8, U8, U8, F32> of;
    EXPECT_EQ(1, of.classifyTile(nullptr, nullptr, nullptr, &zeroF));
    EXPECT_EQ(1, of.classifyTile(&x8, &x8, &x8, &negZeroF));
    EXPECT_EQ(-1, of.classifyTile(&x8, &x8, &x8, &nanF));
    EXPECT_EQ(0, of.classifyTile(nullptr, &x8, &x8, &nanF));
    EXPECT_EQ(-1, of.classifyTile(&x8, &x8, &x8, &someF));
}

namespace {

// One element through the frame on one path (16 equal lanes).
template <class Op, int R, int X1, int X2, int A2>
Bits runElement(bool vector, bool flag, float opacity, Bits x1, Bits a1, Bits x2, Bits a2)
{
    Op op;
    op.setOpacity(opacity);
    op.setComplement(flag);
    alignas(16) ElemT<X1> bx[16], ba[16];
    alignas(16) ElemT<X2> sx[16];
    alignas(16) ElemT<A2> sa[16];
    alignas(16) ElemT<R> r[16];
    for (int i = 0; i < 16; ++i)
    {
        std::memcpy(&bx[i], &x1, sizeof(ElemT<X1>));
        std::memcpy(&ba[i], &a1, sizeof(ElemT<X1>));
        std::memcpy(&sx[i], &x2, sizeof(ElemT<X2>));
        std::memcpy(&sa[i], &a2, sizeof(ElemT<A2>));
    }
    const BlockSize s{16, 1};
    {
        PathOverride path(vector);
        op.processTile(r, bx, ba, sx, sa, &s, 0);
    }
    Bits out = 0;
    std::memcpy(&out, &r[7], sizeof(ElemT<R>));
    return out;
}

} // namespace

// The four scalar loops (flag off/on, opacity 1 or not) on worked values of
// the source-over term.
TEST(BlendFrame, FourScalarLoops)
{
    struct Row
    {
        bool flag;
        float opacity;
        Bits x1, a1, x2, a2, want;
    } rows[] = {
        {false, 1.0f, 100, 255, 200, 255, 200}, // opaque source covers
        {true, 1.0f, 100, 255, 200, 255, 200},  // complemented both ways
        {false, 0.5f, 100, 255, 200, 255, 150}, {true, 0.5f, 100, 255, 200, 255, 150},
        {false, 1.0f, 100, 0, 200, 128, 200},   // transparent backdrop
        {false, 1.0f, 100, 128, 200, 0, 100},   // transparent source
        {false, 0.0f, 100, 128, 200, 255, 100}, // opacity 0
        {true, 1.0f, 100, 0, 200, 0, 100},      // zero coverage carries x1
        {false, 1.0f, 0, 255, 255, 255, 255},   // num reaches ao: full
        {true, 1.0f, 0, 255, 255, 255, 255},
    };
    for (const Row& r : rows)
    {
        const Bits got = runElement<Frame<U8, U8, U8, U8>, U8, U8, U8, U8>(false, r.flag, r.opacity, r.x1, r.a1, r.x2,
                                                                          r.a2);
        EXPECT_EQ(r.want, got) << r.x1 << " " << r.a1 << " " << r.x2 << " " << r.a2 << " flag " << r.flag << " o "
                               << r.opacity;
        const RefModel::BlendCase c{U8, U8, U8, U8, r.flag, r.opacity};
        EXPECT_EQ(RefModel::blendElement(takeSourceNumerator, c, r.x1, r.a1, r.x2, r.a2, RefModel::Rounding::HalfUp),
                  got);
    }
}

namespace {

struct CarryRow
{
    const char* what;
    int r, x1t;
    Bits x1;
    Bits off, on;       // both paths
    Bits offLoop, onLoop; // where the loops differ (ties); 0 and 0: as above
};

template <int R, int X1> void checkCarry(const CarryRow& c, bool vector)
{
    for (bool flag : {false, true})
    {
        const Bits got = runElement<FrameK<R, X1, U8, U8>, R, X1, U8, U8>(vector, flag, 1.0f, c.x1, 0, 9, 0);
        Bits want = flag ? c.on : c.off;
        if (!vector && (c.offLoop || c.onLoop))
            want = flag ? c.onLoop : c.offLoop;
        EXPECT_EQ(want, got) << c.what << (vector ? " kernel" : " loop") << " flag " << flag << ": got "
                             << (R == F32 ? std::to_string(floatOf(got)) : std::to_string(got));
    }
}

} // namespace

// Where both alphas are zero the backdrop is carried into the result type;
// under the flag the complement is carried and complemented back.
TEST(BlendFrame, BackdropCarriedIntoEveryResultType)
{
    const float half8 = 2.5f / 255.0f;
    Bits h8;
    std::memcpy(&h8, &half8, 4);
    const CarryRow rows[] = {
        {"u8 200 to u16", U16, U8, 200, 51400, 51400, 0, 0},
        {"u8 128 to u16", U16, U8, 128, 32896, 32896, 0, 0},
        {"u8 9 to u8", U8, U8, 9, 9, 9, 0, 0},
        {"u16 1000 to u16", U16, U16, 1000, 1000, 1000, 0, 0},
        {"u16 128 to u8", U8, U16, 128, 0, 1, 0, 0},
        {"u16 129 to u8", U8, U16, 129, 0, 1, 0, 0},
        {"u16 130 to u8", U8, U16, 130, 1, 1, 0, 0},
        {"u16 32768 to u8", U8, U16, 32768, 127, 128, 0, 0},
        {"u16 65407 to u8", U8, U16, 65407, 254, 255, 0, 0},
        {"u16 65408 to u8", U8, U16, 65408, 255, 255, 0, 0},
        {"float 0.5 to u8", U8, F32, bits(0.5f), 128, 127, 0, 0},
        {"float 0.5 to u16", U16, F32, bits(0.5f), 32768, 32767, 0, 0},
        {"float 0.3 to u8", U8, F32, bits(0.3f), 76, 77, 77, 76},
        {"float 0.3 to u16", U16, F32, bits(0.3f), 19660, 19661, 19661, 19660},
        {"float 2.5/255 to u8", U8, F32, h8, 2, 3, 3, 2},
        {"float 0.25 to u16", U16, F32, bits(0.25f), 16384, 16384, 0, 0},
        {"float 1.5 saturates in u8", U8, F32, bits(1.5f), 255, 255, 0, 0},
        {"float -0.25 saturates in u16", U16, F32, bits(-0.25f), 0, 0, 0, 0},
        {"float NaN to u8", U8, F32, 0x7FC00000u, 0, 255, 0, 0},
        {"u8 1 to float", F32, U8, 1, bits(0x1.010102p-8f), bits(1.0f - 254.0f * 0x1.010102p-8f), 0, 0},
        {"u8 255 to float", F32, U8, 255, bits(1.0f), bits(1.0f), 0, 0},
        {"u16 1 to float", F32, U16, 1, bits(0x1.0001p-16f), bits(1.0f - 65534.0f * 0x1.0001p-16f), 0, 0},
        {"float 0.1 to float", F32, F32, bits(0.1f), bits(0.1f), bits(1.0f - (1.0f - 0.1f)), 0, 0},
        {"float 1e-9 to float", F32, F32, bits(1e-9f), bits(1e-9f), bits(0.0f), 0, 0},
    };
    for (bool vector : {false, true})
    {
        if (vector && !haveKernels())
            continue;
        for (const CarryRow& c : rows)
        {
            if (c.r == U8 && c.x1t == U8)
                checkCarry<U8, U8>(c, vector);
            else if (c.r == U16 && c.x1t == U8)
                checkCarry<U16, U8>(c, vector);
            else if (c.r == U16 && c.x1t == U16)
                checkCarry<U16, U16>(c, vector);
            else if (c.r == U8 && c.x1t == U16)
                checkCarry<U8, U16>(c, vector);
            else if (c.r == U8 && c.x1t == F32)
                checkCarry<U8, F32>(c, vector);
            else if (c.r == U16 && c.x1t == F32)
                checkCarry<U16, F32>(c, vector);
            else if (c.r == F32 && c.x1t == U8)
                checkCarry<F32, U8>(c, vector);
            else if (c.r == F32 && c.x1t == U16)
                checkCarry<F32, U16>(c, vector);
            else if (c.r == F32 && c.x1t == F32)
                checkCarry<F32, F32>(c, vector);
        }
    }
}

// The kernels compute the scalar loops' values but for the rounding at
// exact halves, NaN num or ao (full) and the sign of a zero quotient.
TEST(BlendFrame, KernelDiffersFromTheLoopsOnlyAsAgreed)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN source alpha: the loops store NaN (0 in integers), the kernels full.
    EXPECT_EQ(0u, (runElement<FrameK<U8, F32, F32, F32>, U8, F32, F32, F32>(false, false, 1.0f, bits(0.5f),
                                                                           bits(1.0f), bits(0.5f), bits(nan))));
    EXPECT_EQ(255u, (runElement<FrameK<U8, F32, F32, F32>, U8, F32, F32, F32>(true, false, 1.0f, bits(0.5f),
                                                                             bits(1.0f), bits(0.5f), bits(nan))));
    EXPECT_EQ(0u, (runElement<FrameK<U8, F32, F32, F32>, U8, F32, F32, F32>(true, true, 1.0f, bits(0.5f), bits(1.0f),
                                                                           bits(0.5f), bits(nan))));
    EXPECT_TRUE(std::isnan(floatOf(runElement<FrameK<F32, F32, F32, F32>, F32, F32, F32, F32>(
        false, false, 1.0f, bits(0.5f), bits(1.0f), bits(0.5f), bits(nan)))));
    // Signed zero: -0.0 colours under full alphas keep their sign in the kernels.
    EXPECT_EQ(bits(0.0f), (runElement<FrameK<F32, F32, F32, F32>, F32, F32, F32, F32>(
                              false, false, 1.0f, bits(-0.0f), bits(1.0f), bits(-0.0f), bits(1.0f))));
    EXPECT_EQ(bits(-0.0f), (runElement<FrameK<F32, F32, F32, F32>, F32, F32, F32, F32>(
                               true, false, 1.0f, bits(-0.0f), bits(1.0f), bits(-0.0f), bits(1.0f))));
}

// Pieces the classifier settles are copies the apply engine makes with its
// own element conversion, never the carry of the loops.
TEST(BlendFrame, ClassifiedPiecesAreTheEnginesCopiesOfTheBackdrop)
{
    using namespace OpsTest;
    ChannelPtr r = makeChannel(64, 64, U8), x1 = makeChannel(64, 64, U16), a1 = makeChannel(64, 64, U16),
               x2 = makeChannel(64, 64, U8), a2 = makeChannel(64, 64, U8);
    writeAll(*x1, [](int x, int) { return x == 63 ? 0.0 : 32768.0; }); // not uniform
    fillValue(*a1, a1->rect(), 65535);
    fillValue(*x2, x2->rect(), 9);
    fillValue(*a2, a2->rect(), 0);
    for (float opacity : {0.0f, 1.0f}) // opacity 0, or a uniform zero source alpha
    {
        Frame<U8, U16, U8, U8> op;
        op.setOpacity(opacity);
        op.setComplement(true);
        applyDataProcessing5(&op, targetOf(*r, r->rect()), sourceOf(*x1), sourceOf(*a1), sourceOf(*x2), sourceOf(*a2));
        // (32768 + 127) / 257 = 127, where the flag would carry 128.
        EXPECT_EQ(127.0, elemAt(*r, 5, 5)) << opacity;
        EXPECT_EQ(0.0, elemAt(*r, 63, 5)) << opacity;
    }
}

// ---- the trivial term's kernels, compiled here ------------------------------

#if defined(__x86_64__) || defined(__i386__)
#include "datastorage/SimdTarget.h"
#include "datastorage/blend/BlendLaneValues.h"
// The project's own target region: gcc's pragma means nothing to clang.
ZELTO_SSSE3_BEGIN
#include "datastorage/blend/BlendLanes.h"
ZELTO_SSSE3_END
#endif
