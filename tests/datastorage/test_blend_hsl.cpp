// The HSL compositor, the combiner frame's five-input form: every member
// against the reference model with the blend value as B, the worked
// values, the classifier (both alphas zero, and the pieces where the apply
// engine's copy of the backdrop would differ from the loops' carry), the
// factory and a run through the six-operand apply engine.
#include "datastorage/SimdLevel.h"
#include "datastorage/blend/HslCompositor.h"
#include "datastorage/ops/ApplyEngine.h"
#include "test_blend_support.h"
#include "test_ops_channels.h"
#include "test_reference_model.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace Zelto::DataStorage;
using RefModel::Bits;
using RefModel::F32;
using RefModel::U16;
using RefModel::U8;
using namespace BlendTest;

namespace {

constexpr int kTypes[] = {U8, U16, F32};
const float kNan = std::numeric_limits<float>::quiet_NaN();

Ptr make(int r, int x1, int x2, int a2)
{
    Ptr op;
    DataProcessingHSL<>::create(op, r, x1, x1, x2, a2, F32);
    return op;
}

// The model: the separable numerator with the blend value as B, on the
// scalar loops' path (there are no kernels).
Bits modelElement(const RefModel::BlendCase& c, Bits x1, Bits a1, Bits x2, Bits a2, float x3)
{
    auto num = [x3](float b, float s, float a1f, float as) {
        const float t1 = (1.0f - a1f) * (s * as);
        const float t2 = (1.0f - as) * (b * a1f);
        const float t3 = (x3 * a1f) * as;
        return (t1 + t2) + t3;
    };
    return RefModel::blendElement(num, c, x1, a1, x2, a2, RefModel::Rounding::HalfUp);
}

float blendValue(size_t i, std::mt19937& rng)
{
    static const float odd[] = {0.0f, 1.0f, 0.3f, -0.25f, 1.5f, kNan, 0.5f};
    return i % 11 == 0 ? odd[(i / 11) % 7] : std::uniform_real_distribution<float>(0, 1)(rng);
}

} // namespace

// All 81 members, with and without the flag, at opacities 1 and 0.5, on a
// run as wide as a tile (the width the kernels of other families take):
// every element by the loops, against the model. 8-bit colours see every
// (x1, x2) pair.
TEST(BlendHsl, EveryMemberMatchesTheModel)
{
    std::mt19937 rng(52);
    constexpr size_t n = 4096;
    for (int r : kTypes)
        for (int x1t : kTypes)
            for (int x2t : kTypes)
                for (int a2t : kTypes)
                {
                    const int runs = x1t == U8 && x2t == U8 ? 16 : 1;
                    for (int run = 0; run < runs; ++run)
                    {
                        Elems x1(x1t, n), a1(x1t, n), x2(x2t, n), a2(a2t, n), x3(F32, n);
                        for (size_t i = 0; i < n; ++i)
                        {
                            const size_t k = size_t(run) * n + i;
                            x1.set(i, colourValue(x1t, k, 0, rng));
                            x2.set(i, colourValue(x2t, k, 1, rng));
                            a1.set(i, alphaValue(x1t, k, rng));
                            a2.set(i, alphaValue(a2t, k + 3, rng));
                            x3.set(i, RefModel::bitsOf(blendValue(k, rng)));
                        }
                        for (bool flag : {false, true})
                            for (float o : {1.0f, 0.5f})
                            {
                                Ptr op = make(r, x1t, x2t, a2t);
                                ASSERT_TRUE(op);
                                op->setOpacity(o);
                                combiner(op).setComplement(flag);
                                Elems res(r, n);
                                const BlockSize s{int32_t(n), 1};
                                {
                                    PathOverride path(true);
                                    op->processTile(res.ptr(), x1.ptr(), a1.ptr(), x2.ptr(), a2.ptr(), x3.ptr(), &s,
                                                    0);
                                }
                                const RefModel::BlendCase c{r, x1t, x2t, a2t, flag, o};
                                int failures = 0;
                                for (size_t i = 0; i < n && failures < 5; ++i)
                                {
                                    const float v = RefModel::floatOf(x3.get(i));
                                    const Bits want = modelElement(c, x1.get(i), a1.get(i), x2.get(i), a2.get(i), v);
                                    if (!sameBits(r, res.get(i), want))
                                    {
                                        ++failures;
                                        ADD_FAILURE() << "<" << r << ", " << x1t << ", " << x2t << ", " << a2t
                                                      << "> flag " << flag << " opacity " << o << " element " << i
                                                      << ": got " << res.get(i) << " want " << want;
                                    }
                                }
                            }
                    }
                }
}

// Blocks narrower than a tile keep to their rows (64 apart in every
// operand, the blend value's too) and write nothing outside.
TEST(BlendHsl, BlocksKeepToTheirRows)
{
    std::mt19937 rng(7);
    const BlockSize shapes[] = {{16, 3}, {17, 4}, {64, 2}, {5, 0}};
    Elems x1(U8, 4096), a1(U8, 4096), x2(U16, 4096), a2(F32, 4096), x3(F32, 4096);
    for (size_t i = 0; i < 4096; ++i)
    {
        x1.set(i, colourValue(U8, i * 37, 0, rng));
        x2.set(i, colourValue(U16, i, 1, rng));
        a1.set(i, alphaValue(U8, i, rng));
        a2.set(i, alphaValue(F32, i, rng));
        x3.set(i, RefModel::bitsOf(float(i % 64) / 64.0f));
    }
    for (const BlockSize& s : shapes)
    {
        Ptr op = make(U16, U8, U16, F32);
        op->setOpacity(0.8f);
        Elems res(U16, 4096);
        const Bits sentinel = res.get(0);
        op->processTile(res.ptr(), x1.ptr(), a1.ptr(), x2.ptr(), a2.ptr(), x3.ptr(), &s, 0);
        const RefModel::BlendCase c{U16, U8, U16, F32, false, 0.8f};
        for (size_t i = 0; i < 4096; ++i)
        {
            const bool inside = int(i % 64) < s.width && int(i / 64) < s.height;
            const Bits want = inside ? modelElement(c, x1.get(i), a1.get(i), x2.get(i), a2.get(i),
                                                    RefModel::floatOf(x3.get(i)))
                                     : sentinel;
            ASSERT_EQ(want, res.get(i)) << s.width << "x" << s.height << " at " << i;
        }
    }
}

// ---- worked values -----------------------------------------------------------

namespace {

struct Worked
{
    int r, x1t, x2t, a2t;
    double x1, a1, x2, a2, x3;
    float opacity;
    bool flag;
    double want;
};

void checkWorked(const Worked* rows, size_t count)
{
    for (size_t k = 0; k < count; ++k)
    {
        const Worked& w = rows[k];
        Elems x1(w.x1t, 1), a1(w.x1t, 1), x2(w.x2t, 1), a2(w.a2t, 1), x3(F32, 1), res(w.r, 1);
        x1.set(0, bitsOfValue(w.x1t, w.x1));
        a1.set(0, bitsOfValue(w.x1t, w.a1));
        x2.set(0, bitsOfValue(w.x2t, w.x2));
        a2.set(0, bitsOfValue(w.a2t, w.a2));
        x3.set(0, RefModel::bitsOf(float(w.x3)));
        Ptr op = make(w.r, w.x1t, w.x2t, w.a2t);
        op->setOpacity(w.opacity);
        combiner(op).setComplement(w.flag);
        const BlockSize s{1, 1};
        op->processTile(res.ptr(), x1.ptr(), a1.ptr(), x2.ptr(), a2.ptr(), x3.ptr(), &s, 0);
        EXPECT_TRUE(sameBits(w.r, res.get(0), bitsOfValue(w.r, w.want)))
            << "row " << k << ": got " << res.get(0) << " want " << bitsOfValue(w.r, w.want);
    }
}

} // namespace

TEST(BlendWorkedValues, Hsl)
{
    const Worked rows[] = {
        // Both layers opaque: the blend value, complemented only on the way out.
        {U8, U8, U8, U8, 9, 255, 9, 255, 0.3f, 1.0f, false, 77},
        {U8, U8, U8, U8, 9, 255, 9, 255, 0.3f, 1.0f, true, 178},
        // A transparent source gives the backdrop, a transparent backdrop the source.
        {U8, U8, U8, U8, 77, 255, 9, 0, 0.3f, 1.0f, false, 77},
        {U8, U8, U8, U8, 77, 200, 9, 99, 0.3f, 0.0f, false, 77},
        {U8, U8, U8, U8, 9, 0, 200, 255, 0.3f, 1.0f, false, 200},
        {U8, U8, U8, U8, 77, 0, 9, 0, 0.3f, 1.0f, false, 77},
        {U8, U8, U8, U8, 77, 0, 9, 0, 0.3f, 1.0f, true, 77},
        {U8, U8, U8, U8, 100, 200, 50, 100, 0.25f, 1.0f, false, 82},
        {U8, U8, U8, U8, 100, 200, 50, 100, 0.25f, 1.0f, true, 127},
        {U8, U8, U8, U8, 100, 255, 200, 255, 0.25f, 0.25f, false, 91},
        {U8, U8, U8, U8, 100, 255, 200, 255, 0.25f, 0.5f, false, 82},
        {U8, U8, U8, U8, 0, 128, 0, 128, 1.0f, 1.0f, false, 85},
        {U8, U8, U8, U8, 0, 128, 0, 128, 1.0f, 1.0f, true, 0},
        {U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, 1.0f, false, 255},
        {U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, 1.0f, true, 0},
        {U16, U16, U16, U16, 0, 65535, 0, 65535, 0.3f, 1.0f, false, 19661},
        {U16, U16, U16, U16, 0, 65535, 0, 65535, 0.3f, 1.0f, true, 45874},
        {F32, F32, F32, F32, 0.1, 1, 0.9, 1, 0.3f, 1.0f, false, 0.3f},
        {F32, F32, F32, F32, 0.1, 1, 0.9, 1, 0.3f, 1.0f, true, 1.0f - 0.3f},
        // The backdrop carried where both alphas are zero.
        {U8, U16, U8, U8, 32768, 0, 9, 0, 0.3f, 1.0f, false, 127},
        {U8, U16, U8, U8, 32768, 0, 9, 0, 0.3f, 1.0f, true, 128},
        {U8, U16, U8, U8, 128, 0, 9, 0, 0.3f, 1.0f, false, 0},
        {U8, U16, U8, U8, 128, 0, 9, 0, 0.3f, 1.0f, true, 1},
        {U8, F32, U8, U8, 0.5, 0, 9, 0, 0.3f, 1.0f, false, 128},
        {U8, F32, U8, U8, 0.5, 0, 9, 0, 0.3f, 1.0f, true, 127},
        {U16, U8, U8, U8, 1, 0, 9, 0, 0.3f, 1.0f, false, 257},
        {U16, U8, U8, U8, 1, 0, 9, 0, 0.3f, 1.0f, true, 257},
        // A float backdrop out of range, and a negative blend value,
        // saturate into integer results instead of wrapping.
        {U8, F32, U8, U8, 1.5, 0, 9, 0, 0.3f, 1.0f, false, 255},
        {U16, F32, U8, U8, 1.5, 0, 9, 0, 0.3f, 1.0f, false, 65535},
        {U8, U8, U8, U8, 9, 255, 9, 255, -0.25f, 1.0f, false, 0},
        {U16, U8, U8, U8, 9, 255, 9, 255, -0.25f, 1.0f, false, 0},
        // NaN: a NaN blend value where it counts gives NaN (0 in integers);
        // where ao is 0 it is never read.
        {F32, F32, F32, F32, 0.1, 1, 0.9, 1, kNan, 1.0f, false, kNan},
        {U8, U8, U8, U8, 9, 255, 9, 255, kNan, 1.0f, false, 0},
        {F32, F32, F32, F32, 0.1, 0, 0.9, 0, kNan, 1.0f, false, 0.1f},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
    // Opaque 8-bit layers give back every 8-bit blend value.
    for (int v = 0; v < 256; ++v)
    {
        const Worked row{U8, U8, U8, U8, 9, 255, 99, 255, double(float(v) * 0x1.010102p-8f), 1.0f, false, double(v)};
        checkWorked(&row, 1);
    }
}

// ---- classifier and factory --------------------------------------------------

TEST(BlendHsl, ClassifierCodes)
{
    const uint8_t x8 = 7, zero8 = 0, full8 = 255;
    const uint16_t zero16 = 0, x16 = 9;
    const float zeroF = 0.0f, negZeroF = -0.0f, someF = 0.5f;
    struct Row
    {
        int r, x1, a2;
        bool flag;
        const void *u1, *u2, *u3, *u4, *u5;
        int32_t want;
    };
    const Row rows[] = {
        {U8, U8, U8, false, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
        {U8, U8, U8, false, &x8, &zero8, &x8, &zero8, &someF, 1}, // both alphas zero beats all-uniform
        {U8, U8, U8, false, nullptr, &zero8, nullptr, &zero8, nullptr, 1},
        {U8, U8, U8, false, nullptr, &zero8, nullptr, nullptr, nullptr, 0}, // a1 zero, a2 not uniform
        {U8, U8, U8, false, nullptr, nullptr, nullptr, &zero8, nullptr, 0}, // a2 zero alone is computed
        {U8, U8, U8, false, &x8, &full8, &x8, &zero8, &someF, -1},
        {U8, U8, U8, false, &x8, &zero8, &x8, &full8, &someF, -1},
        {U8, U8, U8, false, &x8, &zero8, &x8, &zero8, nullptr, 1},
        {U8, U8, F32, false, nullptr, &zero8, nullptr, &negZeroF, nullptr, 1},
        {U8, U8, F32, false, nullptr, &zero8, nullptr, &kNan, nullptr, 0},
        {U8, U16, F32, false, nullptr, &zero16, nullptr, &zeroF, nullptr, 1},
        {U8, U16, F32, false, &x16, &x16, &x16, &zeroF, &someF, -1},
        // Where the engine's copy of x1 into R is not what the loops carry,
        // pieces with both alphas zero are computed like any other.
        {U8, F32, U8, false, nullptr, &zeroF, nullptr, &zero8, nullptr, 0},
        {U16, F32, U8, false, nullptr, &zeroF, nullptr, &zero8, nullptr, 0},
        {U8, F32, U8, false, &someF, &zeroF, &someF, &zero8, &someF, -1},
        {F32, F32, U8, false, nullptr, &zeroF, nullptr, &zero8, nullptr, 1},
        {F32, F32, U8, true, nullptr, &zeroF, nullptr, &zero8, nullptr, 0},
        {U8, U16, U8, true, nullptr, &zero16, nullptr, &zero8, nullptr, 0},
        {U8, U8, U8, true, nullptr, &zero8, nullptr, &zero8, nullptr, 1},
        {F32, U8, U8, false, nullptr, &zero8, nullptr, &zero8, nullptr, 1},
    };
    for (size_t k = 0; k < sizeof(rows) / sizeof(rows[0]); ++k)
    {
        const Row& w = rows[k];
        Ptr op = make(w.r, w.x1, U8, w.a2);
        combiner(op).setComplement(w.flag);
        EXPECT_EQ(w.want, op->classifyTile(w.u1, w.u2, w.u3, w.u4, w.u5)) << "row " << k;
        op->setOpacity(0.0f); // opacity 0: always the backdrop
        EXPECT_EQ(1, op->classifyTile(w.u1, w.u2, w.u3, w.u4, w.u5)) << "row " << k;
        EXPECT_TRUE(op->needsClassify());
    }
}

namespace {
QStringList g_messages;
void capture(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages += text; }
} // namespace

TEST(BlendHsl, FactoryMakesEveryMemberWithItsTypes)
{
    for (int r : kTypes)
        for (int x1 : kTypes)
            for (int x2 : kTypes)
                for (int a2 : kTypes)
                {
                    Ptr op = make(r, x1, x2, a2);
                    ASSERT_TRUE(op);
                    EXPECT_EQ(1u, op->refCount());
                    const int32_t want[] = {r, x1, x1, x2, a2, F32, 0};
                    for (uint32_t i = 0; i < 7; ++i)
                        EXPECT_EQ(want[i], op->argumentType(i));
                    EXPECT_EQ(0, op->argumentType(uint32_t(-1)));
                    EXPECT_EQ(1.0f, combiner(op).rawOpacity());
                    EXPECT_EQ(1.0f, combiner(op).clampedOpacity());
                    EXPECT_FALSE(combiner(op).complement());
                    EXPECT_FALSE(op->needsClassify());
                }
    const int32_t bad[][6] = {{-4, -1, -1, -1, -1, -3}, {-1, -1, -1, -1, -4, -3}, {-1, -2, -2, 1, -3, -3}};
    QtMessageHandler old = qInstallMessageHandler(capture);
    for (const auto& c : bad)
    {
        g_messages.clear();
        Ptr op;
        EXPECT_FALSE(DataProcessingHSL<>::create(op, c[0], c[1], c[2], c[3], c[4], c[5]));
        EXPECT_EQ(g_messages, QStringList(QString::asprintf("( %d, %d, %d ) unsupported parameters type\n", c[0],
                                                            c[1], c[3])));
    }
    qInstallMessageHandler(old);
}

TEST(BlendHsl, FactoryStopsOnAnotherBackdropAlphaOrANonFloatBlendValue)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    struct Row
    {
        int32_t codes[6];
        const char* message;
    } rows[] = {{{-1, -2, -1, -1, -1, -3}, "Assert a1 channelType same as x1 channelType"},
                {{-1, -1, -1, -1, -1, -1}, "Assert x3 channelType same as x1 channelType"},
                {{-4, -1, -1, -1, -1, -2}, "Assert x3 channelType same as x1 channelType"}};
    for (const Row& r : rows)
        EXPECT_DEATH(
            {
                Ptr op;
                DataProcessingHSL<>::create(op, r.codes[0], r.codes[1], r.codes[2], r.codes[3], r.codes[4],
                                            r.codes[5]);
            },
            r.message);
}

// ---- through the apply engine ------------------------------------------------

// A float backdrop into 8-bit results: where both alphas are zero the
// result is the loops' carry of x1 whether the alpha tiles are uniform or
// not (the engine's own copy would round 2.5 to 2 and wrap 1.5 to 127).
// Elsewhere the blend value comes through.
TEST(BlendHsl, ZeroAlphaTilesCarryTheBackdropAsTheLoopsDo)
{
    using namespace OpsTest;
    const float half = 2.5f / 255.0f;
    ChannelPtr r = makeChannel(128, 64, U8), x1 = makeChannel(128, 64, F32), a1 = makeChannel(128, 64, F32),
               x2 = makeChannel(128, 64, U8), a2 = makeChannel(128, 64, U8), x3 = makeChannel(128, 64, F32);
    writeAll(*x1, [&](int x, int) { return x % 2 == 0 ? double(half) : 1.5; });
    // Tile 0: both alphas uniformly zero. Tile 1: zero but for one element.
    fillValue(*a1, a1->rect(), 0.0);
    fillValue(*a2, a2->rect(), 0.0);
    fillValue(*x2, x2->rect(), 9);
    fillValue(*x3, x3->rect(), 0.3);
    fillValue(*a1, Rect(127, 63, 128, 64), 1.0);
    DataProcessingHSL<U8, F32, F32, U8, U8, F32> op;
    for (float opacity : {1.0f, 0.5f})
    {
        op.setOpacity(opacity);
        applyDataProcessing6(&op, targetOf(*r, r->rect()), sourceOf(*x1), sourceOf(*a1), sourceOf(*x2),
                             sourceOf(*a2), sourceOf(*x3));
        for (int x : {0, 1, 16, 17, 64, 65, 80, 81})
            EXPECT_EQ(x % 2 == 0 ? 3.0 : 255.0, elemAt(*r, x, 10)) << x << " at opacity " << opacity;
        EXPECT_EQ(255.0, elemAt(*r, 127, 63)) << opacity; // a1 = 1, a2 = 0: the backdrop 1.5, held at full
    }
    // An opaque source: over the transparent backdrop it comes through as
    // it is, over the opaque element the blend value does.
    fillValue(*a2, a2->rect(), 255);
    op.setOpacity(1.0f);
    applyDataProcessing6(&op, targetOf(*r, r->rect()), sourceOf(*x1), sourceOf(*a1), sourceOf(*x2), sourceOf(*a2),
                         sourceOf(*x3));
    EXPECT_EQ(9.0, elemAt(*r, 3, 3));
    EXPECT_EQ(77.0, elemAt(*r, 127, 63));
}
