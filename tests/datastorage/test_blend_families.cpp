// The blend families of the family table (subtract, divide, difference,
// exclusion, ...): every member of every family against the shared
// reference model on both paths, the factories, and each family's worked
// values as literals.
#include "datastorage/SimdLevel.h"
#include "datastorage/blend/CombinerFn.h"
#include "test_blend_support.h"
#include "test_reference_model.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <initializer_list>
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

using Factory = Ptr& (*)(Ptr&, int32_t, int32_t, int32_t, int32_t, int32_t);

struct FamilyRow
{
    const char* name;
    Factory create;
    RefModel::Numerator model;       // the scalar loops
    RefModel::Numerator kernelModel; // the kernels
    bool kernels;                    // false: the scalar loops on every processor
    bool fullUnlessBelow;            // the loops give full for a NaN num or ao, as the kernels
    RefModel::Numerator modelOn(bool vector) const { return vector ? kernelModel : model; }
};

// One row per family of the table: its factory and its model.
#define BLEND_TEST_ROW(name, Name, kernels)                                                                     \
    {#name, &DataProcessing_##name<>::create, &RefModel::Name::numerator,                                      \
     RefModel::KernelNumerator<RefModel::Name>::value, DataProcessing_##name<-1, -1, -1, -1, -1>::kHasKernels, \
     RefModel::FullUnlessBelow<RefModel::Name>::value},
const FamilyRow kFamilies[] = {ZELTO_BLEND_FAMILIES(BLEND_TEST_ROW)};
#undef BLEND_TEST_ROW

constexpr int kTypes[] = {U8, U16, F32};

struct Operands
{
    Elems x1, a1, x2, a2;
    Operands(int x1t, int x2t, int a2t, size_t n, size_t shift = 0)
        : x1(x1t, n, shift), a1(x1t, n, shift), x2(x2t, n, shift), a2(a2t, n, shift)
    {
    }
};

// Runs one member over a run of n elements (one row) on one path and
// checks every element against the model.
void checkRun(const FamilyRow& f, const RefModel::BlendCase& c, Operands& in, size_t n, bool vector,
              size_t resultShift = 0)
{
    Ptr op;
    ASSERT_TRUE(f.create(op, c.r, c.x1t, c.x1t, c.x2t, c.a2t));
    op->setOpacity(c.opacity);
    combiner(op).setComplement(c.complementOn);
    Elems r(c.r, n, resultShift);
    const BlockSize s{int32_t(n), 1};
    {
        PathOverride path(vector);
        op->processTile(r.ptr(), in.x1.ptr(), in.a1.ptr(), in.x2.ptr(), in.a2.ptr(), &s, 0);
    }
    // A family without kernels takes its loops on every processor.
    const bool onKernel = vector && f.kernels;
    const RefModel::Rounding rounding = onKernel ? RefModel::Rounding::NearestEven : RefModel::Rounding::HalfUp;
    int failures = 0;
    for (size_t i = 0; i < n && failures < 5; ++i)
    {
        const Bits want = RefModel::blendElement(f.modelOn(onKernel), c, in.x1.get(i), in.a1.get(i), in.x2.get(i),
                                                 in.a2.get(i), rounding, f.fullUnlessBelow);
        if (!sameBits(c.r, r.get(i), want))
        {
            ++failures;
            ADD_FAILURE() << f.name << " <" << c.r << ", " << c.x1t << ", " << c.x2t << ", " << c.a2t << "> "
                          << (vector ? "kernel" : "loop") << " complement " << c.complementOn << " opacity "
                          << c.opacity << " element " << i << ": x1 " << show(c.x1t, in.x1.get(i)) << " a1 "
                          << show(c.x1t, in.a1.get(i)) << " x2 " << show(c.x2t, in.x2.get(i)) << " a2 "
                          << show(c.a2t, in.a2.get(i)) << " got " << show(c.r, r.get(i)) << " want "
                          << show(c.r, want);
        }
    }
}

// One member over a run on both paths (the kernels where the processor has
// them), with and without the complement flag, at each opacity.
void checkBothPaths(const FamilyRow& f, int r, Operands& in, size_t n, std::initializer_list<float> opacities)
{
    for (bool flag : {false, true})
        for (float o : opacities)
        {
            const RefModel::BlendCase c{r, in.x1.type, in.x2.type, in.a2.type, flag, o};
            checkRun(f, c, in, n, false);
            if (haveKernels())
                checkRun(f, c, in, n, true);
        }
}

} // namespace

// ---- every member against the model --------------------------------------

class BlendFamily : public ::testing::TestWithParam<FamilyRow>
{
};

// All 81 members, both paths, with and without the complement flag, at
// opacities 1 and 0.5. Members with 8-bit colours see every (x1, x2) pair.
TEST_P(BlendFamily, EveryMemberMatchesTheModelOnBothPaths)
{
    const FamilyRow& f = GetParam();
    std::mt19937 rng(19);
    constexpr size_t n = 4096;
    for (int r : kTypes)
        for (int x1t : kTypes)
            for (int x2t : kTypes)
                for (int a2t : kTypes)
                {
                    const int runs = x1t == U8 && x2t == U8 ? 16 : 1;
                    for (int run = 0; run < runs; ++run)
                    {
                        Operands in(x1t, x2t, a2t, n);
                        for (size_t i = 0; i < n; ++i)
                        {
                            const size_t k = size_t(run) * n + i;
                            in.x1.set(i, colourValue(x1t, k, 0, rng));
                            in.x2.set(i, colourValue(x2t, k, 1, rng));
                            in.a1.set(i, alphaValue(x1t, k, rng));
                            in.a2.set(i, alphaValue(a2t, k + 3, rng));
                        }
                        for (bool flag : {false, true})
                            for (float o : {1.0f, 0.5f})
                            {
                                const RefModel::BlendCase c{r, x1t, x2t, a2t, flag, o};
                                checkRun(f, c, in, n, false);
                                if (haveKernels())
                                    checkRun(f, c, in, n, true);
                            }
                    }
                }
}

// The kernels load and store unaligned when any row is off a 16-byte
// boundary; they give the same values.
TEST_P(BlendFamily, KernelsOnMisalignedRows)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    const FamilyRow& f = GetParam();
    if (!f.kernels)
        GTEST_SKIP() << "a family without row kernels";
    std::mt19937 rng(5);
    constexpr size_t n = 256;
    for (int r : kTypes)
        for (int x1t : kTypes)
        {
            Operands in(x1t, U8, U16, n, 1);
            for (size_t i = 0; i < n; ++i)
            {
                in.x1.set(i, colourValue(x1t, i * 131, 0, rng));
                in.x2.set(i, colourValue(U8, i * 131, 1, rng));
                in.a1.set(i, alphaValue(x1t, i, rng));
                in.a2.set(i, alphaValue(U16, i + 1, rng));
            }
            checkRun(f, {r, x1t, U8, U16, true, 0.7f}, in, n, true, 3);
            checkRun(f, {r, x1t, U8, U16, false, 1.0f}, in, n, true, 0);
        }
}

// The all-8-bit member runs a 16-lane form where the processor has
// AVX-512 and its SSSE3 form elsewhere: each form against the kernel model
// over every (x1, x2) pair and every (a1, a2) pair, flag off and on, at
// three opacities, on 4096-element runs as the engine hands whole tiles; on
// misaligned and aligned rows over steps whose 16 alphas are all zero (the
// backdrop carried without the composite) beside steps with some (the
// aligned form takes steps in pairs, one of them empty or both).
TEST_P(BlendFamily, EightBitMemberMatchesTheModelOnEveryKernelForm)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    const FamilyRow& f = GetParam();
    if (!f.kernels)
        GTEST_SKIP() << "a family without row kernels";
    constexpr size_t n = 4096;
    for (bool wide : kernelForms())
    {
        const FormOverride form(wide);
        SCOPED_TRACE(wide ? "AVX-512 form" : "SSSE3 form");
        for (int run = 0; run < 18; ++run)
        {
            Operands in(U8, U8, U8, n, run == 16 ? 1 : 0);
            for (size_t i = 0; i < n; ++i)
            {
                // (x1, x2) -> (x1 + x2, x2 ^ 0xA5) is one to one: the 16 runs
                // hold every colour pair and every alpha pair once.
                const size_t k = size_t(run % 16) * n + i;
                const Bits x1 = Bits(k & 255), x2 = Bits(k >> 8);
                in.x1.set(i, x1);
                in.x2.set(i, x2);
                in.a1.set(i, (x1 + x2) & 255);
                in.a2.set(i, x2 ^ 0xA5);
                // The last runs, misaligned and aligned: every third step
                // without alpha, every fifth with one lane of alpha only.
                const size_t step = i / 16;
                if (run >= 16 && (step % 3 == 0 || (step % 5 == 0 && i % 16 != 9)))
                {
                    in.a1.set(i, 0);
                    in.a2.set(i, 0);
                }
            }
            for (bool flag : {false, true})
                for (float o : {1.0f, 0.5f, 0.7f})
                    checkRun(f, {U8, U8, U8, U8, flag, o}, in, n, true, run == 16 ? 3 : 0);
        }
    }
}

// Blocks narrower than a tile: rows 64 elements apart, nothing outside the
// block written, on both paths; a zero height writes nothing.
TEST_P(BlendFamily, BlocksKeepToTheirRows)
{
    const FamilyRow& f = GetParam();
    const BlockSize shapes[] = {{16, 3}, {32, 64}, {48, 2}, {17, 4}, {61, 3}, {16, 0}};
    std::mt19937 rng(3);
    for (bool vector : {false, true})
        for (const BlockSize& s : shapes)
        {
            if (vector && !haveKernels())
                continue;
            Operands in(U8, U16, F32, 64 * 64);
            for (size_t i = 0; i < 64 * 64; ++i)
            {
                in.x1.set(i, colourValue(U8, i * 37, 0, rng));
                in.x2.set(i, colourValue(U16, i, 1, rng));
                in.a1.set(i, alphaValue(U8, i, rng));
                in.a2.set(i, alphaValue(F32, i, rng));
            }
            Ptr op;
            f.create(op, U16, U8, U8, U16, F32);
            op->setOpacity(0.8f);
            Elems r(U16, 64 * 64);
            const Bits sentinel = r.get(0);
            {
                PathOverride path(vector);
                op->processTile(r.ptr(), in.x1.ptr(), in.a1.ptr(), in.x2.ptr(), in.a2.ptr(), &s, 0);
            }
            const RefModel::BlendCase c{U16, U8, U16, F32, false, 0.8f};
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                {
                    const size_t i = size_t(y) * 64 + size_t(x);
                    const bool inside = x < s.width && y < s.height;
                    const bool onKernel = vector && f.kernels && s.width % 16 == 0;
                    const Bits want =
                        inside ? RefModel::blendElement(f.modelOn(onKernel), c, in.x1.get(i), in.a1.get(i),
                                                        in.x2.get(i), in.a2.get(i),
                                                        onKernel ? RefModel::Rounding::NearestEven
                                                                 : RefModel::Rounding::HalfUp,
                                                        f.fullUnlessBelow)
                               : sentinel;
                    ASSERT_EQ(r.get(i), want) << f.name << " " << s.width << "x" << s.height << " at " << x << ","
                                              << y;
                }
        }
}

// ---- factories ---------------------------------------------------------------

namespace {

QStringList g_messages;
void capture(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages += text; }

} // namespace

TEST_P(BlendFamily, FactoryMakesEveryMemberWithItsTypes)
{
    const FamilyRow& f = GetParam();
    for (int r : kTypes)
        for (int x1 : kTypes)
            for (int x2 : kTypes)
                for (int a2 : kTypes)
                {
                    Ptr op;
                    ASSERT_TRUE(f.create(op, r, x1, x1, x2, a2));
                    EXPECT_EQ(1u, op->refCount());
                    const int32_t want[] = {r, x1, x1, x2, a2, 0};
                    for (uint32_t i = 0; i < 6; ++i)
                        EXPECT_EQ(want[i], op->argumentType(i));
                    EXPECT_EQ(0, op->argumentType(uint32_t(-1)));
                    EXPECT_EQ(1.0f, combiner(op).rawOpacity());
                    EXPECT_EQ(1.0f, combiner(op).clampedOpacity());
                    EXPECT_FALSE(combiner(op).complement());
                    EXPECT_FALSE(op->needsClassify());
                }
}

TEST_P(BlendFamily, FactoryRefusesOtherCodesNamingResultBackdropAndSource)
{
    const FamilyRow& f = GetParam();
    const int32_t bad[][5] = {{-4, -1, -1, -1, -1}, {-1, -1, -1, -1, -4}, {0, -1, -1, -1, -1}, {-1, -4, -4, -2, -3},
                              {-1, -2, -2, 1, -3},  {-3, -1, -1, -2, 0}};
    QtMessageHandler old = qInstallMessageHandler(capture);
    for (const auto& c : bad)
    {
        g_messages.clear();
        Ptr op;
        f.create(op, -1, -1, -1, -1, -1); // a previous value is replaced by null
        EXPECT_FALSE(f.create(op, c[0], c[1], c[2], c[3], c[4]));
        EXPECT_FALSE(op);
        EXPECT_EQ(g_messages, QStringList(QString::asprintf("( %d, %d, %d ) unsupported parameters type\n", c[0],
                                                            c[1], c[3])));
    }
    qInstallMessageHandler(old);
}

TEST_P(BlendFamily, BackdropAlphaOfAnotherTypeIsFatalBeforeAnyOtherTest)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const FamilyRow& f = GetParam();
    for (const auto& c : {std::vector<int32_t>{-1, -1, -2, -1, -1}, std::vector<int32_t>{-4, -1, -2, -1, -1}})
        EXPECT_DEATH(
            {
                Ptr op;
                f.create(op, c[0], c[1], c[2], c[3], c[4]);
            },
            "Assert x1 channelType same as a1 channelType");
}

INSTANTIATE_TEST_SUITE_P(Table, BlendFamily, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyRow>& info) { return std::string(info.param.name); });

// ---- worked values -----------------------------------------------------------

namespace {

// Which path a literal holds for.
enum Paths { Both, LoopOnly, KernelOnly };

struct Worked
{
    const char* family;
    int r, x1t, x2t, a2t;
    double x1, a1, x2, a2;
    float opacity;
    bool flag;
    double want; // integer, or the float result
    Paths paths;
};

const FamilyRow& familyNamed(const char* name)
{
    for (const FamilyRow& f : kFamilies)
        if (std::strcmp(f.name, name) == 0)
            return f;
    ADD_FAILURE() << "no family " << name;
    return kFamilies[0];
}

void checkWorked(const Worked* rows, size_t count)
{
    for (size_t k = 0; k < count; ++k)
    {
        const Worked& w = rows[k];
        const FamilyRow& f = familyNamed(w.family);
        for (bool vector : {false, true})
        {
            if ((vector && (w.paths == LoopOnly || !haveKernels())) || (!vector && w.paths == KernelOnly))
                continue;
            Operands in(w.x1t, w.x2t, w.a2t, 16);
            for (size_t i = 0; i < 16; ++i)
            {
                in.x1.set(i, bitsOfValue(w.x1t, w.x1));
                in.a1.set(i, bitsOfValue(w.x1t, w.a1));
                in.x2.set(i, bitsOfValue(w.x2t, w.x2));
                in.a2.set(i, bitsOfValue(w.a2t, w.a2));
            }
            Ptr op;
            f.create(op, w.r, w.x1t, w.x1t, w.x2t, w.a2t);
            op->setOpacity(w.opacity);
            combiner(op).setComplement(w.flag);
            Elems r(w.r, 16);
            const BlockSize s{16, 1};
            {
                PathOverride path(vector);
                op->processTile(r.ptr(), in.x1.ptr(), in.a1.ptr(), in.x2.ptr(), in.a2.ptr(), &s, 0);
            }
            EXPECT_TRUE(sameBits(w.r, r.get(5), bitsOfValue(w.r, w.want)))
                << w.family << " row " << k << " (" << w.x1 << " over " << w.x2 << ") "
                << (vector ? "kernel" : "loop") << ": got " << show(w.r, r.get(5)) << " want "
                << show(w.r, bitsOfValue(w.r, w.want));
        }
    }
}

const float kHalf8 = 2.5f / 255.0f;   // x 255 is exactly 2.5
const float kHalf128 = 128.5f / 255.0f;

} // namespace

TEST(BlendWorkedValues, Subtract)
{
    const Worked rows[] = {
        {"subtract", U8, U8, U8, U8, 200, 255, 50, 255, 0.5f, false, 175, Both},
        {"subtract", U8, U8, U8, U8, 53, 70, 82, 154, 1.0f, false, 59, LoopOnly},
        {"subtract", U8, U8, U8, U8, 53, 70, 82, 154, 1.0f, false, 58, KernelOnly},
        {"subtract", U8, U8, U8, U8, 255, 255, 0, 128, 1.0f, false, 255, Both},
        {"subtract", F32, U8, U8, U8, 255, 255, 0, 128, 1.0f, false, 1.0, Both},
        {"subtract", U16, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 65535, Both},
        {"subtract", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 25700, Both},
        {"subtract", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 65535, Both},
        {"subtract", U16, U8, U8, U8, 10, 255, 7, 255, 1.0f, false, 771, Both},
        {"subtract", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.3921569f, Both},
        {"subtract", F32, U8, U8, U8, 10, 255, 7, 255, 1.0f, true, 1.0, Both},
        {"subtract", U8, U16, U8, U8, 129, 0, 9, 0, 1.0f, false, 0, Both},
        {"subtract", U8, U16, U8, U8, 129, 0, 9, 0, 1.0f, true, 1, Both},
        {"subtract", U8, U16, U8, U8, 130, 0, 9, 0, 1.0f, false, 1, Both},
        {"subtract", U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, false, 255, Both},
        {"subtract", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Both},
        {"subtract", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        {"subtract", U8, F32, U8, U8, kHalf8, 0, 9, 0, 1.0f, false, 3, LoopOnly},
        {"subtract", U8, F32, U8, U8, kHalf8, 0, 9, 0, 1.0f, false, 2, KernelOnly},
        {"subtract", U8, F32, U8, U8, kHalf8, 1.0, 0, 255, 1.0f, true, 255, Both},
        {"subtract", U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, true, 51400, Both},
        {"subtract", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 32767, Both},
        {"subtract", F32, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, false, 0.5, Both},
        {"subtract", F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 0.0, Both},
        {"subtract", F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, true, 0.50196075f, Both},
        {"subtract", F32, F32, U8, U8, 1e-9, 0, 9, 0, 1.0f, true, 0.0, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, Divide)
{
    const Worked rows[] = {
        {"divide", U8, U8, U8, U8, 64, 255, 128, 255, 1.0f, false, 128, Both},
        {"divide", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 255, Both},
        {"divide", U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, false, 255, Both},
        {"divide", U8, U8, U8, U8, 64, 255, 128, 255, 1.0f, true, 0, Both},
        {"divide", U8, U8, U8, U8, 100, 128, 150, 200, 1.0f, false, 153, Both},
        {"divide", U8, U8, U8, U8, 100, 128, 150, 200, 0.5f, false, 134, Both},
        {"divide", U8, U8, U8, U8, 37, 0, 150, 255, 1.0f, false, 150, Both},
        {"divide", U8, U8, U8, U8, 37, 255, 150, 0, 1.0f, false, 37, Both},
        {"divide", U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 128, Both},
        {"divide", U8, U8, U8, U8, 3, 255, 10, 255, 1.0f, false, 76, KernelOnly},
        {"divide", U8, U8, U8, U8, 3, 255, 10, 255, 1.0f, false, 77, LoopOnly},
        {"divide", U8, U8, U8, U8, 0, 255, 50, 255, 1.0f, false, 0, Both},
        {"divide", U8, U8, U8, U8, 10, 255, 255, 255, 1.0f, false, 10, Both},
        {"divide", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 165, Both},
        {"divide", U8, U8, U8, U8, 3, 255, 10, 255, 1.0f, true, 0, Both},
        {"divide", U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, true, 0, Both},
        {"divide", U8, U8, U8, U8, 3, 255, 10, 128, 1.0f, false, 40, Both},
        {"divide", U8, U8, U8, U8, 0, 255, 0, 128, 1.0f, false, 128, Both},
        {"divide", U8, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 228, Both},
        {"divide", U16, U16, U16, U16, 30000, 65535, 60000, 65535, 1.0f, false, 32768, Both},
        {"divide", U16, U16, U16, U16, 30000, 65535, 60000, 65535, 0.5f, false, 31384, Both},
        {"divide", U16, U16, U16, U16, 30000, 65535, 60000, 65535, 1.0f, true, 0, Both},
        {"divide", U16, U16, U16, U16, 30000, 65535, 60000, 65535, 0.5f, true, 15000, Both},
        {"divide", U16, U16, U16, U16, 3, 65535, 10, 65535, 1.0f, false, 19660, KernelOnly},
        {"divide", U16, U16, U16, U16, 30000, 65535, 20000, 65535, 1.0f, true, 14392, Both},
        {"divide", U16, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 32768, Both},
        {"divide", U16, U8, U8, U8, 128, 255, 255, 255, 1.0f, true, 0, Both},
        {"divide", U16, U8, U8, U8, 7, 255, 10, 255, 1.0f, false, 45875, Both},
        {"divide", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Both},
        {"divide", F32, F32, F32, F32, 0.25, 0.5, 0.5, 0.8, 1.0f, false, 0.472222239f, Both},
        {"divide", F32, F32, F32, F32, 0.25, 0.5, 0.5, 0.8, 1.0f, true, 0.24999994f, Both},
        {"divide", F32, F32, F32, F32, 0.25, 0.5, 0.5, 0.8, 0.5f, false, 0.392857164f, Both},
        {"divide", F32, F32, F32, F32, 0.5, 1.0, 0.25, 1.0, 1.0f, true, 0.33333331f, Both},
        {"divide", F32, F32, F32, F32, 0.0, 1.0, 0.0, 1.0, 1.0f, false, 1.0, Both},
        {"divide", F32, F32, F32, F32, -0.5, 1.0, 0.0, 1.0, 1.0f, false, -std::numeric_limits<float>::infinity(), Both},
        {"divide", U8, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 128, KernelOnly},
        {"divide", U16, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 32768, KernelOnly},
        {"divide", U16, F32, F32, F32, 0.5, 1.0, std::nan(""), 1.0, 1.0f, false, 65535, KernelOnly},
        {"divide", U16, F32, F32, F32, 0.5, 1.0, std::nan(""), 1.0, 1.0f, true, 0, KernelOnly},
        {"divide", F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, true, 0.0039215088f, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, Difference)
{
    const Worked rows[] = {
        {"difference", U8, U8, U8, U8, 64, 255, 128, 255, 1.0f, false, 64, Both},
        {"difference", U8, U8, U8, U8, 128, 255, 64, 255, 1.0f, false, 64, Both},
        {"difference", U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 0, Both},
        {"difference", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 255, Both},
        {"difference", U8, U8, U8, U8, 64, 255, 128, 255, 1.0f, true, 191, Both},
        {"difference", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 155, Both},
        {"difference", U8, U8, U8, U8, 100, 128, 150, 200, 1.0f, false, 100, Both},
        {"difference", U8, U8, U8, U8, 100, 128, 150, 200, 1.0f, true, 168, Both},
        {"difference", U8, U8, U8, U8, 200, 128, 50, 255, 0.5f, false, 134, Both},
        {"difference", U8, U8, U8, U8, 0, 255, 255, 255, 0.5f, false, 128, Both},
        {"difference", U8, U8, U8, U8, 64, 255, 128, 255, 0.5f, true, 127, Both},
        {"difference", U8, U8, U8, U8, 37, 0, 150, 255, 1.0f, false, 150, Both},
        {"difference", U8, U8, U8, U8, 37, 255, 150, 0, 1.0f, false, 37, Both},
        {"difference", U16, U16, U16, U16, 40000, 65535, 10000, 65535, 1.0f, false, 30000, Both},
        {"difference", U16, U16, U16, U16, 40000, 65535, 10000, 65535, 1.0f, true, 35535, Both},
        {"difference", U16, U16, U16, U16, 0, 65535, 65535, 65535, 0.5f, false, 32768, Both},
        {"difference", U16, U16, U16, U16, 0, 65535, 65535, 65535, 0.5f, true, 0, Both},
        {"difference", U16, U16, U16, U16, 65535, 65535, 0, 65535, 0.5f, false, 65535, Both},
        {"difference", U16, U16, U16, U16, 65535, 65535, 0, 65535, 0.5f, true, 32767, Both},
        {"difference", U16, U16, U16, U16, 20000, 32768, 50000, 32768, 1.0f, false, 33333, Both},
        {"difference", U16, U16, U16, U16, 20000, 32768, 50000, 32768, 1.0f, true, 35178, Both},
        {"difference", U16, U16, U16, U16, 16384, 65535, 65535, 65535, 1.0f, false, 49151, Both},
        {"difference", U16, U16, U16, U16, 16384, 65535, 65535, 65535, 1.0f, true, 16384, Both},
        {"difference", U16, U8, U8, U8, 128, 255, 0, 255, 1.0f, false, 32896, Both},
        {"difference", U16, U8, U8, U8, 128, 255, 0, 255, 1.0f, true, 32639, Both},
        {"difference", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 25700, Both},
        {"difference", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 39835, Both},
        {"difference", F32, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, false, 0.5, Both},
        {"difference", F32, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, true, 0.5, Both},
        {"difference", F32, F32, F32, F32, 0.6, 1.0, 0.6, 1.0, 1.0f, false, 0.0, Both},
        {"difference", F32, F32, F32, F32, 0.6, 1.0, 0.6, 1.0, 1.0f, true, 1.0, Both},
        {"difference", F32, F32, F32, F32, 0.2, 0.5, 0.8, 0.5, 1.0f, false, 0.533333361f, Both},
        {"difference", F32, F32, F32, F32, 0.2, 0.5, 0.8, 0.5, 1.0f, true, 0.466666639f, Both},
        {"difference", F32, U8, U8, U8, 128, 255, 0, 255, 1.0f, false, 0.501960814f, Both},
        {"difference", F32, U8, U8, U8, 128, 255, 0, 255, 1.0f, true, 0.498039246f, Both},
        {"difference", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.392156959f, Both},
        {"difference", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 0.607843101f, Both},
        {"difference", F32, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, true, 0.25, Both},
        {"difference", F32, F32, F32, F32, 2.0, 1.0, 0.0, 1.0, 1.0f, false, 1.0, Both},
        {"difference", F32, F32, F32, F32, -0.5, 1.0, 0.0, 1.0, 1.0f, false, 0.5, Both},
        {"difference", U8, U16, U8, U8, 899, 0, 9, 0, 1.0f, false, 3, Both},
        {"difference", U8, U16, U8, U8, 899, 0, 9, 0, 1.0f, true, 4, Both},
        {"difference", U8, U16, U8, U8, 901, 0, 9, 0, 1.0f, true, 4, Both},
        {"difference", U8, F32, U8, U8, kHalf8, 0, 9, 0, 1.0f, true, 3, KernelOnly},
        {"difference", U8, F32, U8, U8, kHalf8, 0, 9, 0, 1.0f, true, 2, LoopOnly},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, Exclusion)
{
    const Worked rows[] = {
        {"exclusion", U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 0, Both},
        {"exclusion", U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, true, 255, Both},
        {"exclusion", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 255, Both},
        {"exclusion", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 143, Both},
        {"exclusion", U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 172, Both},
        {"exclusion", U8, U8, U8, U8, 200, 128, 77, 255, 0.0f, false, 200, Both},
        {"exclusion", U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, true, 51400, Both},
        {"exclusion", F32, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 0.78431380f, Both},
        {"exclusion", F32, U8, U8, U8, 200, 0, 9, 0, 1.0f, true, 0.78431368f, Both},
        {"exclusion", U16, U8, U8, U8, 10, 128, 240, 64, 0.5f, false, 15458, Both},
        {"exclusion", U16, U8, U8, U8, 10, 128, 240, 64, 0.5f, true, 9511, Both},
        {"exclusion", U8, F32, U8, U8, kHalf128, 1.0, 9, 0, 1.0f, false, 128, KernelOnly},
        {"exclusion", U8, F32, U8, U8, kHalf128, 1.0, 9, 0, 1.0f, false, 129, LoopOnly},
        {"exclusion", U8, F32, U8, U8, kHalf128, 1.0, 9, 0, 1.0f, true, 129, KernelOnly},
        {"exclusion", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Both},
        {"exclusion", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"exclusion", U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, false, 255, Both},
        {"exclusion", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Both},
        {"exclusion", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 32767, Both},
        {"exclusion", F32, F32, U8, U8, 1e-10, 0, 9, 0, 1.0f, true, 0.0, Both},
        {"exclusion", U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, true, 19660, LoopOnly},
        {"exclusion", U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19661, LoopOnly},
        {"exclusion", U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19660, KernelOnly},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, Overlay)
{
    const Worked rows[] = {
        // Both alphas zero: the backdrop converted, flag clear and set.
        {"overlay", U8, U8, U8, U8, 128, 0, 50, 0, 1.0f, false, 128, Both},
        {"overlay", U8, U8, U8, U8, 128, 0, 50, 0, 1.0f, true, 128, Both},
        {"overlay", U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, false, 127, Both},
        {"overlay", U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, true, 128, Both},
        {"overlay", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Both},
        {"overlay", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        {"overlay", U16, U8, U8, U8, 128, 0, 9, 0, 1.0f, true, 32896, Both},
        {"overlay", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Both},
        {"overlay", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 32767, Both},
        {"overlay", U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19661, LoopOnly},
        {"overlay", U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, true, 19660, LoopOnly},
        {"overlay", U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19660, KernelOnly},
        {"overlay", U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, true, 19661, KernelOnly},
        // Opaque: 255 B(b, s), both sides of b = 1/2.
        {"overlay", U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 255, Both},
        {"overlay", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 0, Both},
        {"overlay", U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, true, 128, Both},
        {"overlay", U8, U8, U8, U8, 64, 255, 64, 255, 1.0f, false, 32, Both},
        {"overlay", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 188, Both},
        {"overlay", U8, U8, U8, U8, 64, 255, 200, 255, 1.0f, false, 100, Both},
        {"overlay", U8, U8, U8, U8, 200, 255, 64, 255, 1.0f, false, 173, Both},
        {"overlay", U8, U8, U8, U8, 10, 255, 255, 255, 1.0f, true, 20, Both},
        {"overlay", U8, U8, U8, U8, 64, 255, 200, 255, 0.5f, false, 82, Both},
        {"overlay", U8, U8, U8, U8, 200, 255, 64, 255, 0.5f, true, 186, Both},
        {"overlay", U8, U8, U8, U8, 100, 0, 50, 255, 1.0f, false, 50, Both},
        {"overlay", U8, U8, U8, U8, 255, 128, 0, 128, 1.0f, false, 170, Both},
        // An exact half: 214.5 (40.5 under the flag).
        {"overlay", U8, U8, U8, U8, 144, 134, 221, 206, 1.0f, false, 215, LoopOnly},
        {"overlay", U8, U8, U8, U8, 144, 134, 221, 206, 1.0f, false, 214, KernelOnly},
        {"overlay", U8, U8, U8, U8, 144, 134, 221, 206, 1.0f, true, 214, LoopOnly},
        {"overlay", U8, U8, U8, U8, 144, 134, 221, 206, 1.0f, true, 215, KernelOnly},
        {"overlay", U16, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 65535, Both},
        {"overlay", U16, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 33024, Both},
        {"overlay", U16, U8, U8, U8, 64, 255, 64, 255, 1.0f, false, 8256, Both},
        {"overlay", U16, U8, U8, U8, 64, 255, 200, 255, 1.0f, false, 25801, Both},
        {"overlay", U16, U8, U8, U8, 200, 255, 9, 0, 1.0f, false, 51400, Both},
        {"overlay", U16, U8, U8, U8, 9, 0, 200, 255, 1.0f, false, 51400, Both},
        {"overlay", U16, U8, U8, U8, 78, 255, 208, 255, 1.0f, false, 32703, LoopOnly},
        {"overlay", U16, U8, U8, U8, 78, 255, 208, 255, 1.0f, false, 32702, KernelOnly},
        {"overlay", U16, U16, U16, U16, 16384, 65535, 16384, 65535, 1.0f, false, 8192, Both},
        {"overlay", U16, U16, U16, U16, 16384, 65535, 51200, 65535, 1.0f, false, 25600, Both},
        {"overlay", U16, U16, U16, U16, 51200, 65535, 16384, 65535, 1.0f, false, 44033, Both},
        {"overlay", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 32769, LoopOnly},
        {"overlay", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, true, 32768, LoopOnly},
        {"overlay", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 32768, KernelOnly},
        {"overlay", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, true, 32769, KernelOnly},
        {"overlay", U16, U16, U16, U16, 16384, 65535, 51200, 65535, 0.5f, false, 20992, Both},
        {"overlay", U16, U16, U16, U16, 51200, 65535, 16384, 65535, 0.5f, false, 47616, Both},
        {"overlay", U16, U16, U16, U16, 65535, 32896, 0, 32896, 1.0f, false, 43747, Both},
        {"overlay", U16, U16, U16, U16, 65535, 32896, 0, 32896, 0.5f, false, 52469, Both},
        // Float results: num reaching ao is exactly 1 (0 under the flag).
        {"overlay", F32, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 1.0, Both},
        {"overlay", F32, U8, U8, U8, 0, 255, 255, 255, 1.0f, true, 0.0, Both},
        {"overlay", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.25, Both},
        {"overlay", F32, F32, F32, F32, 0.75, 1.0, 0.5, 1.0, 1.0f, false, 0.75, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, SoftLight)
{
    const Worked rows[] = {
        {"soft_light", U8, U8, U8, U8, 64, 255, 192, 255, 1.0f, false, 96, Both},
        {"soft_light", U8, U8, U8, U8, 64, 255, 192, 255, 1.0f, true, 88, Both},
        {"soft_light", U16, U8, U8, U8, 64, 255, 192, 255, 1.0f, false, 24736, Both},
        {"soft_light", U16, U8, U8, U8, 64, 255, 192, 255, 1.0f, true, 22680, Both},
        {"soft_light", F32, U8, U8, U8, 64, 255, 192, 255, 1.0f, false, 0.377450526f, Both},
        {"soft_light", F32, U8, U8, U8, 64, 255, 192, 255, 1.0f, true, 0.34608078f, Both},
        {"soft_light", U8, U8, U8, U8, 128, 255, 64, 255, 1.0f, false, 96, Both},
        {"soft_light", U8, U8, U8, U8, 128, 255, 255, 255, 1.0f, false, 181, Both},
        {"soft_light", U8, U8, U8, U8, 100, 255, 0, 255, 1.0f, false, 39, Both},
        {"soft_light", U8, U8, U8, U8, 100, 255, 255, 255, 1.0f, false, 160, Both},
        {"soft_light", U8, U8, U8, U8, 200, 128, 50, 100, 0.5f, false, 171, Both},
        {"soft_light", U8, U8, U8, U8, 200, 128, 50, 100, 0.5f, true, 169, Both},
        {"soft_light", U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 255, Both},
        {"soft_light", U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, true, 255, Both},
        {"soft_light", F32, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 1.0, Both},
        {"soft_light", F32, U8, U8, U8, 255, 255, 255, 255, 1.0f, true, 1.0, Both},
        {"soft_light", U8, U8, U8, U8, 77, 200, 30, 255, 0.0f, false, 77, Both},
        {"soft_light", U16, U8, U8, U8, 77, 0, 30, 0, 1.0f, false, 19789, Both},
        {"soft_light", U16, U8, U8, U8, 77, 0, 30, 0, 1.0f, true, 19789, Both},
        // A float backdrop above 1 carried into 8 bits saturates.
        {"soft_light", U8, F32, U8, U8, 1.5, 0, 30, 0, 1.0f, false, 255, Both},
        {"soft_light", U8, F32, U8, U8, 1.5, 0, 30, 0, 1.0f, true, 255, Both},
        // Each branch: s <= 1/2, then b <= 1/4 and b above it.
        {"soft_light", U16, U16, U16, U16, 16384, 65535, 49152, 65535, 1.0f, false, 24576, Both},
        {"soft_light", U16, U16, U16, U16, 16384, 65535, 49152, 65535, 1.0f, true, 22528, Both},
        {"soft_light", U16, U16, U16, U16, 16384, 65535, 49152, 65535, 0.5f, false, 20480, Both},
        {"soft_light", U16, U16, U16, U16, 32768, 65535, 0, 65535, 1.0f, false, 16384, Both},
        {"soft_light", U16, U16, U16, U16, 32768, 65535, 65535, 65535, 1.0f, false, 46341, Both},
        {"soft_light", U16, U16, U16, U16, 65535, 65535, 0, 65535, 1.0f, false, 65535, Both},
        {"soft_light", U16, U16, U16, U16, 65535, 65535, 0, 65535, 1.0f, true, 65535, Both},
        {"soft_light", U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, false, 0, Both},
        {"soft_light", U16, U16, U16, U16, 1000, 32768, 60000, 32768, 1.0f, false, 21448, Both},
        {"soft_light", F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 0.375, Both},
        {"soft_light", F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Both},
        {"soft_light", F32, F32, F32, F32, 0.2, 1.0, 0.2, 1.0, 1.0f, false, 0.103999995f, Both},
        {"soft_light", F32, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, false, 0.5, Both},
        {"soft_light", F32, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, true, 0.4375, Both},
        {"soft_light", F32, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 0.5f, false, 0.375, Both},
        {"soft_light", F32, F32, F32, F32, 0.5, 1.0, 0.0, 1.0, 1.0f, false, 0.25, Both},
        // Exact halves.
        {"soft_light", U16, U16, U16, U16, 0, 65534, 32767, 65535, 1.0f, true, 0, LoopOnly},
        {"soft_light", U16, U16, U16, U16, 0, 65534, 32767, 65535, 1.0f, true, 1, KernelOnly},
        {"soft_light", U8, U8, U8, U8, 108, 143, 163, 197, 1.0f, false, 137, LoopOnly},
        {"soft_light", U8, U8, U8, U8, 108, 143, 163, 197, 1.0f, false, 136, KernelOnly},
        // A tiny negative float result stays; into 16 bits it is 0.
        {"soft_light", F32, F32, F32, F32, 1e-8, 0.2, 0.0, 0.99999994, 1.0f, false, -0x1.da3e86p-54f, Both},
        {"soft_light", U16, F32, F32, F32, 1e-8, 0.2, 0.0, 0.99999994, 1.0f, false, 0, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, HardLight)
{
    const Worked rows[] = {
        {"hard_light", U8, U8, U8, U8, 128, 255, 64, 255, 1.0f, false, 64, Both},
        {"hard_light", U8, U8, U8, U8, 128, 255, 64, 255, 1.0f, true, 64, Both},
        {"hard_light", U8, U8, U8, U8, 128, 255, 200, 255, 1.0f, false, 200, Both},
        {"hard_light", U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 255, Both},
        {"hard_light", U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, false, 0, Both},
        {"hard_light", U8, U8, U8, U8, 200, 128, 50, 255, 1.0f, false, 64, Both},
        {"hard_light", U8, U8, U8, U8, 200, 128, 50, 255, 0.5f, false, 110, Both},
        {"hard_light", U8, U8, U8, U8, 10, 0, 200, 255, 1.0f, false, 200, Both},
        {"hard_light", U8, U8, U8, U8, 10, 255, 200, 0, 1.0f, false, 10, Both},
        {"hard_light", U8, U8, U8, U8, 77, 0, 200, 0, 1.0f, true, 77, Both},
        {"hard_light", U8, U8, U8, U8, 0, 0, 255, 255, 1.0f, false, 255, Both},
        {"hard_light", U8, U8, U8, U8, 55, 65, 96, 205, 1.0f, false, 81, LoopOnly},
        {"hard_light", U8, U8, U8, U8, 55, 65, 96, 205, 1.0f, false, 80, KernelOnly},
        {"hard_light", U8, U8, U8, U8, 148, 237, 221, 26, 1.0f, false, 157, LoopOnly},
        {"hard_light", U8, U8, U8, U8, 148, 237, 221, 26, 1.0f, false, 156, KernelOnly},
        {"hard_light", U8, U16, U8, U8, 385, 0, 9, 0, 1.0f, false, 1, Both},
        {"hard_light", U8, U16, U8, U8, 385, 0, 9, 0, 1.0f, true, 2, Both},
        {"hard_light", U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, true, 255, Both},
        {"hard_light", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Both},
        {"hard_light", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        // s = 1/2 exactly takes the multiply form on the loops.
        {"hard_light", U8, F32, F32, F32, 0.6, 1.0, 0.5, 1.0, 1.0f, false, 153, Both},
        {"hard_light", U16, U16, U16, U16, 32768, 65535, 16384, 65535, 1.0f, false, 16384, Both},
        {"hard_light", U16, U16, U16, U16, 32768, 65535, 49152, 65535, 1.0f, false, 49152, Both},
        {"hard_light", U16, U16, U16, U16, 40000, 65535, 20000, 65535, 1.0f, false, 24414, Both},
        {"hard_light", U16, U16, U16, U16, 20000, 65535, 40000, 65535, 1.0f, false, 30051, Both},
        {"hard_light", U16, U16, U16, U16, 30000, 65535, 32767, 65535, 1.0f, false, 30000, Both},
        {"hard_light", U16, U16, U16, U16, 30000, 65535, 32768, 65535, 1.0f, false, 30001, Both},
        {"hard_light", U16, U16, U16, U16, 40000, 32768, 10000, 65535, 1.0f, false, 11104, Both},
        {"hard_light", U16, U16, U16, U16, 40000, 32768, 10000, 65535, 0.5f, false, 20736, Both},
        {"hard_light", U16, U16, U16, U16, 40000, 65535, 50000, 32768, 1.0f, false, 46715, Both},
        {"hard_light", U16, U16, U16, U16, 10000, 0, 50000, 65535, 1.0f, false, 50000, Both},
        {"hard_light", U16, U16, U16, U16, 12345, 0, 50000, 0, 1.0f, true, 12345, Both},
        {"hard_light", U16, U16, U16, U16, 19562, 65535, 7485, 65535, 1.0f, false, 4468, KernelOnly},
        {"hard_light", U16, U16, U16, U16, 19562, 65535, 7485, 65535, 1.0f, true, 4469, KernelOnly},
        {"hard_light", U16, U16, U16, U16, 63659, 65535, 34715, 65535, 1.0f, false, 63770, KernelOnly},
        {"hard_light", U16, U8, U8, U8, 128, 255, 64, 255, 1.0f, false, 16513, Both},
        {"hard_light", U16, U8, U8, U8, 128, 255, 64, 255, 1.0f, true, 16512, Both},
        {"hard_light", U16, U8, U8, U8, 128, 255, 200, 255, 1.0f, false, 51455, Both},
        {"hard_light", U16, U8, U8, U8, 11, 255, 142, 255, 1.0f, false, 9958, KernelOnly},
        {"hard_light", U16, U8, U8, U8, 200, 128, 50, 255, 1.0f, false, 16518, Both},
        {"hard_light", U16, U8, U8, U8, 200, 128, 50, 255, 0.5f, false, 28176, Both},
        {"hard_light", U16, U8, U8, U8, 148, 237, 221, 26, 1.0f, false, 40220, KernelOnly},
        {"hard_light", U16, U8, U8, U8, 148, 237, 221, 26, 1.0f, true, 40221, KernelOnly},
        {"hard_light", U16, U8, U8, U8, 148, 237, 221, 26, 1.0f, false, 40221, LoopOnly},
        {"hard_light", U16, U8, U8, U8, 148, 237, 221, 26, 1.0f, true, 40220, LoopOnly},
        {"hard_light", U16, U8, U8, U8, 200, 255, 9, 0, 1.0f, true, 51400, Both},
        {"hard_light", F32, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 1.0, Both},
        {"hard_light", F32, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 0.503913939f, Both},
        {"hard_light", F32, U8, U8, U8, 128, 255, 128, 255, 1.0f, true, 0.503913820f, Both},
        {"hard_light", F32, F32, F32, F32, 0.25, 1.0, 0.25, 1.0, 1.0f, false, 0.125, Both},
        {"hard_light", F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 0.625, Both},
        {"hard_light", F32, F32, F32, F32, 0.25, 0.5, 0.75, 0.5, 1.0f, false, 0.541666687f, Both},
        {"hard_light", F32, F32, F32, F32, -1.0, 1.0, 0.25, 1.0, 1.0f, false, -0.5, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, LinearLight)
{
    const Worked rows[] = {
        {"linear_light", U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 45, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 127, 255, 1.0f, false, 99, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 128, 255, 1.0f, false, 101, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 0, 255, 1.0f, false, 0, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 255, 255, 1.0f, false, 255, Both},
        {"linear_light", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 145, Both},
        {"linear_light", U8, U8, U8, U8, 128, 255, 64, 255, 1.0f, false, 1, Both},
        {"linear_light", U8, U8, U8, U8, 50, 255, 60, 255, 1.0f, false, 0, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 100, 255, 0.5f, false, 73, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 100, 255, 0.5f, true, 72, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 0, 255, 0.5f, false, 50, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 255, 255, 0.5f, false, 178, Both},
        {"linear_light", U8, U8, U8, U8, 100, 255, 255, 255, 0.5f, true, 177, Both},
        {"linear_light", U8, U8, U8, U8, 100, 128, 200, 128, 1.0f, false, 182, Both},
        {"linear_light", U8, U8, U8, U8, 100, 128, 200, 128, 0.5f, false, 149, Both},
        {"linear_light", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Both},
        {"linear_light", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"linear_light", U8, U16, U8, U8, 130, 0, 9, 0, 1.0f, false, 1, Both},
        {"linear_light", U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, true, 128, Both},
        {"linear_light", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Both},
        {"linear_light", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        {"linear_light", U8, F32, U8, U8, 0.998, 0, 9, 0, 1.0f, false, 254, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, VividLight)
{
    const Worked rows[] = {
        {"vivid_light", U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 129, Both},
        {"vivid_light", U8, U8, U8, U8, 127, 255, 127, 255, 1.0f, false, 126, Both},
        {"vivid_light", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 185, Both},
        {"vivid_light", U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, true, 232, Both},
        {"vivid_light", U8, U8, U8, U8, 64, 255, 192, 255, 1.0f, false, 130, Both},
        {"vivid_light", U8, U8, U8, U8, 192, 255, 64, 255, 1.0f, false, 129, Both},
        {"vivid_light", U8, U8, U8, U8, 10, 255, 250, 255, 1.0f, false, 255, Both},
        {"vivid_light", U8, U8, U8, U8, 250, 255, 10, 255, 1.0f, true, 191, Both},
        {"vivid_light", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 255, Both},
        {"vivid_light", U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 0, Both},
        {"vivid_light", U8, U8, U8, U8, 128, 255, 128, 255, 0.5f, false, 128, Both},
        {"vivid_light", U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 192, Both},
        {"vivid_light", U8, U8, U8, U8, 100, 255, 200, 255, 0.5f, false, 166, Both},
        {"vivid_light", U8, U8, U8, U8, 0, 255, 255, 255, 0.5f, false, 128, Both},
        {"vivid_light", U8, U8, U8, U8, 255, 255, 0, 255, 0.5f, true, 127, Both},
        {"vivid_light", U8, U8, U8, U8, 10, 255, 250, 255, 0.5f, false, 133, Both},
        {"vivid_light", U8, U8, U8, U8, 10, 255, 250, 255, 0.5f, true, 132, Both},
        // A float source: s = 1/2 takes the burn side; out-of-range and
        // tiny sources stop before any division.
        {"vivid_light", U8, U8, F32, U8, 128, 255, 0.5, 255, 1.0f, false, 128, Both},
        {"vivid_light", U8, U8, F32, U8, 128, 255, 0.25, 255, 1.0f, false, 1, Both},
        {"vivid_light", U8, U8, F32, U8, 128, 255, 0.75, 255, 1.0f, false, 255, Both},
        {"vivid_light", U8, U8, F32, U8, 200, 255, 0.25, 255, 1.0f, false, 145, Both},
        {"vivid_light", U8, U8, F32, U8, 64, 255, 0.75, 255, 1.0f, false, 128, Both},
        {"vivid_light", U8, U8, F32, U8, 30, 255, 2.0, 255, 1.0f, false, 255, Both},
        {"vivid_light", U8, U8, F32, U8, 30, 255, -0.5, 255, 1.0f, false, 0, Both},
        {"vivid_light", U8, U8, F32, U8, 254, 255, 1e-45, 255, 1.0f, false, 0, Both},
        {"vivid_light", U8, U8, F32, U8, 255, 255, 1e-45, 255, 1.0f, false, 255, Both},
        {"vivid_light", U8, U8, F32, U8, 255, 255, 1e-45, 255, 1.0f, true, 0, Both},
        {"vivid_light", U8, U8, U8, U8, 128, 0, 64, 255, 0.5f, true, 64, Both},
        {"vivid_light", U8, U16, U8, U8, 129, 0, 9, 0, 1.0f, true, 1, Both},
        {"vivid_light", U8, U16, U8, U8, 385, 0, 9, 0, 1.0f, true, 2, Both},
        {"vivid_light", U8, U16, U8, U8, 32896, 0, 9, 0, 1.0f, false, 128, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, PinLight)
{
    const Worked rows[] = {
        // s = 0 and s = 1; a black backdrop takes 2s - 1 above s = 1/2,
        // a white one 2s up to it.
        {"pin_light", U8, U8, U8, U8, 100, 255, 0, 255, 1.0f, false, 0, Both},
        {"pin_light", U8, U8, U8, U8, 100, 255, 255, 255, 1.0f, false, 255, Both},
        {"pin_light", U8, U8, U8, U8, 0, 255, 200, 255, 1.0f, false, 145, Both},
        {"pin_light", U8, U8, U8, U8, 0, 255, 100, 255, 1.0f, false, 0, Both},
        {"pin_light", U8, U8, U8, U8, 255, 255, 100, 255, 1.0f, false, 200, Both},
        {"pin_light", U8, U8, U8, U8, 255, 255, 200, 255, 1.0f, false, 255, Both},
        // 127 takes min(2s, b), 128 max(2s - 1, b).
        {"pin_light", U8, U8, U8, U8, 200, 255, 127, 255, 1.0f, false, 200, Both},
        {"pin_light", U8, U8, U8, U8, 200, 255, 128, 255, 1.0f, false, 200, Both},
        {"pin_light", U8, U8, U8, U8, 0, 255, 128, 255, 1.0f, false, 1, Both},
        {"pin_light", U8, F32, F32, U8, 0.25, 1.0, 0.5, 255, 1.0f, false, 64, Both},
        {"pin_light", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"pin_light", U8, U16, U8, U8, 32767, 0, 9, 0, 1.0f, true, 128, Both},
        {"pin_light", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 32767, Both},
        {"pin_light", F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, true, 0.0039215088f, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, HardMix)
{
    const Worked rows[] = {
        {"hard_mix", U8, U8, U8, U8, 100, 255, 155, 255, 1.0f, false, 255, Both},
        {"hard_mix", U8, U8, U8, U8, 100, 255, 154, 255, 1.0f, false, 0, Both},
        {"hard_mix", U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 0, Both},
        {"hard_mix", U8, U8, U8, U8, 255, 255, 1, 255, 1.0f, false, 255, Both},
        {"hard_mix", U16, U16, U16, U16, 128, 65535, 65407, 65535, 1.0f, false, 0, Both},
        {"hard_mix", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Both},
        {"hard_mix", U8, U16, U8, U8, 32896, 0, 9, 0, 1.0f, false, 128, Both},
        {"hard_mix", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"hard_mix", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        {"hard_mix", U8, F32, U8, U8, 0.0019607842, 0, 9, 0, 1.0f, false, 1, Both},
        {"hard_mix", F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, true, 0.100000024f, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, Darken)
{
    const Worked rows[] = {
        {"darken", U8, U8, U8, U8, 221, 210, 71, 210, 1.0f, false, 94, Both},
        {"darken", U16, U8, U8, U8, 74, 184, 223, 211, 1.0f, false, 28286, Both},
        {"darken", F32, U8, U8, U8, 172, 182, 154, 251, 1.0f, false, 0.6047154068946838, Both},
        {"darken", U8, U8, U8, U8, 1, 255, 0, 255, 0.5f, false, 1, LoopOnly},
        {"darken", U8, U8, U8, U8, 3, 255, 0, 255, 0.5f, false, 2, LoopOnly},
        {"darken", U8, U8, U8, U8, 5, 255, 0, 255, 0.5f, false, 3, LoopOnly},
        {"darken", U8, U8, U8, U8, 1, 255, 0, 255, 0.5f, false, 0, KernelOnly},
        {"darken", U8, U8, U8, U8, 3, 255, 0, 255, 0.5f, false, 2, KernelOnly},
        {"darken", U8, U8, U8, U8, 5, 255, 0, 255, 0.5f, false, 2, KernelOnly},
        {"darken", U16, U8, U8, U8, 100, 128, 200, 128, 1.0f, false, 34244, Both},
        {"darken", U16, U8, U8, U8, 100, 128, 200, 128, 0.5f, false, 30824, Both},
        {"darken", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 25700, Both},
        {"darken", U16, U8, U8, U8, 137, 255, 0, 255, 0.5f, false, 17605, LoopOnly},
        {"darken", U16, U8, U8, U8, 137, 255, 0, 255, 0.5f, false, 17604, KernelOnly},
        {"darken", F32, U8, U8, U8, 100, 128, 200, 128, 1.0f, false, 0.522533655f, Both},
        {"darken", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.392156899f, Both},
        {"darken", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 0.784313679f, Both},
        {"darken", F32, F32, F32, F32, 0.5, 0, 0.01, 0.1, 1.0f, false, 0.0100000007f, Both},
        {"darken", F32, F32, F32, F32, 0.01, 0.1, 0.5, 0, 1.0f, false, 0.0100000007f, Both},
        {"darken", U8, U8, U16, U8, 50, 0, 129, 255, 1.0f, false, 1, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

// ---- branch points ----------------------------------------------------------

// Each family's branch test at its point and one float step either side,
// for the backdrop (operand 0) or the source colour (operand 1), under
// several alphas and partner colours, every result type, both paths; the
// loops and the kernels take the tie to different sides, each as its model
// says.
TEST(BlendBranchPoints, BothSidesOnBothPaths)
{
    struct Point
    {
        const char* family;
        int operand;
        float at;
    };
    const Point points[] = {
        {"overlay", 0, 0.5f},      {"soft_light", 1, 0.5f},  {"soft_light", 0, 0.25f},
        {"hard_light", 1, 0.5f},   {"vivid_light", 1, 0.5f}, {"pin_light", 1, 0.5f},
        {"linear_light", 1, 0.25f}, // b + 2s - 1 = 0 against the partner 0.5
        {"hard_mix", 1, 0.5f},     // 1 - b = s against the partner 0.5
        {"darken", 0, 0.5f},       // b = s against the partner 0.5
        {"lighten", 0, 0.5f},      // b = s against the partner 0.5
        {"linear_burn", 1, 0.5f},  // b + s - 1 = 0 against the partner 0.5
        {"color_dodge", 1, 0.9f},  // b / (1 - s) = 1 against the partner 0.1
    };
    const float alphas[] = {1.0f, 0.75f, 0.3f, 0.0f};
    const float partners[] = {0.1f, 0.5f, 0.9f, 0.25f};
    for (const Point& p : points)
    {
        const FamilyRow& f = familyNamed(p.family);
        const float sides[] = {std::nextafter(p.at, 0.0f), p.at, std::nextafter(p.at, 1.0f)};
        constexpr size_t n = 3 * 4 * 4 * 4;
        Operands in(F32, F32, F32, n);
        size_t i = 0;
        for (float v : sides)
            for (float partner : partners)
                for (float a1 : alphas)
                    for (float a2 : alphas)
                    {
                        in.x1.set(i, RefModel::bitsOf(p.operand == 0 ? v : partner));
                        in.x2.set(i, RefModel::bitsOf(p.operand == 1 ? v : partner));
                        in.a1.set(i, RefModel::bitsOf(a1));
                        in.a2.set(i, RefModel::bitsOf(a2));
                        ++i;
                    }
        for (int r : kTypes)
            for (bool flag : {false, true})
            {
                const RefModel::BlendCase c{r, F32, F32, F32, flag, 1.0f};
                checkRun(f, c, in, n, false);
                if (haveKernels())
                    checkRun(f, c, in, n, true);
            }
    }
}

// ---- plus, plus on a and b, plus without clipping ---------------------------

TEST(BlendWorkedValues, Plus)
{
    const double nan = std::nan("");
    const Worked rows[] = {
        // 8-bit results.
        {"plus", U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 200, Both},
        {"plus", U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 185, Both},
        {"plus", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 255, Both},
        {"plus", U8, U8, U8, U8, 10, 0, 200, 255, 1.0f, true, 200, Both},
        {"plus", U8, U8, U8, U8, 10, 128, 200, 255, 1.0f, true, 100, Both},
        {"plus", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 45, Both},
        {"plus", U8, U8, U8, U8, 77, 0, 9, 0, 0.5f, false, 77, Both},
        {"plus", U8, U8, U8, U8, 77, 0, 9, 0, 0.5f, true, 77, Both},
        {"plus", U8, U8, U8, U8, 254, 255, 255, 255, 0.5f, false, 255, LoopOnly},
        {"plus", U8, U8, U8, U8, 254, 255, 255, 255, 0.5f, false, 254, KernelOnly},
        {"plus", U8, U8, U8, U8, 0, 255, 1, 255, 0.5f, false, 1, LoopOnly},
        {"plus", U8, U8, U8, U8, 0, 255, 1, 255, 0.5f, false, 0, KernelOnly},
        {"plus", U8, U8, U8, U8, 254, 255, 255, 255, 0.5f, true, 254, LoopOnly},
        {"plus", U8, U8, U8, U8, 0, 255, 1, 255, 0.5f, true, 0, LoopOnly},
        {"plus", U8, U16, U16, U16, 32768, 65535, 16384, 65535, 1.0f, false, 191, Both},
        {"plus", U8, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, true, 17, Both},
        {"plus", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Both},
        {"plus", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"plus", U8, U16, U8, U8, 130, 0, 9, 0, 1.0f, true, 1, Both},
        {"plus", U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, false, 255, Both},
        {"plus", U8, F32, F32, F32, 0.25, 1, 0.5, 1, 1.0f, false, 191, Both},
        {"plus", U8, F32, F32, F32, 0.25, 0.5, 0.5, 0.5, 1.0f, false, 128, Both},
        {"plus", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Both},
        {"plus", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        {"plus", U8, U16, F32, U8, 1000, 65535, 0.3, 128, 1.0f, false, 42, Both},
        // A negative sum: held at 0 in the loops; the kernels' negative
        // quotient saturates to 0.
        {"plus", U8, F32, F32, F32, 0, 1, -0.5, 1, 1.0f, false, 0, Both},
        // A NaN alpha: the loops' quotient is NaN, which saturates to 0
        // (255 under the flag); the kernels take full (0 under the flag).
        {"plus", U8, F32, F32, F32, 0.5, 0.5, 0.3, nan, 1.0f, false, 0, LoopOnly},
        {"plus", U8, F32, F32, F32, 0.5, 0.5, 0.3, nan, 1.0f, true, 255, LoopOnly},
        {"plus", U8, F32, F32, F32, 0.5, 0.5, 0.3, nan, 1.0f, false, 255, KernelOnly},
        {"plus", U8, F32, F32, F32, 0.5, 0.5, 0.3, nan, 1.0f, true, 0, KernelOnly},
        // 16-bit results.
        {"plus", U16, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 51400, Both},
        {"plus", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 65535, Both},
        {"plus", U16, U8, U8, U8, 100, 255, 100, 255, 1.0f, true, 0, Both},
        {"plus", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 11565, Both},
        {"plus", U16, U8, U8, U8, 100, 128, 50, 64, 0.5f, false, 25711, KernelOnly},
        {"plus", U16, U8, U8, U8, 77, 0, 9, 0, 1.0f, true, 19789, Both},
        {"plus", U16, U16, U8, U8, 1234, 0, 9, 0, 1.0f, true, 1234, Both},
        {"plus", U16, F32, U8, U8, 0.6525749564170837, 0, 9, 0, 1.0f, false, 42766, KernelOnly},
        {"plus", U16, F32, U8, U8, 0.6525749564170837, 0, 9, 0, 1.0f, true, 42767, KernelOnly},
        {"plus", U16, F32, U8, U8, 0.6525749564170837, 0, 9, 0, 1.0f, false, 42767, LoopOnly},
        {"plus", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Both},
        {"plus", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 32767, Both},
        {"plus", U16, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 32896, Both},
        {"plus", U16, U16, U16, U8, 10000, 65535, 20000, 255, 1.0f, false, 30000, Both},
        {"plus", U16, U16, U16, U8, 40000, 65535, 40000, 255, 1.0f, false, 65535, Both},
        {"plus", U16, U16, U16, U8, 0, 65535, 65535, 128, 1.0f, false, 32896, Both},
        {"plus", U16, U16, U16, U8, 65535, 65535, 0, 128, 1.0f, true, 32639, Both},
        {"plus", U16, U16, U16, U8, 35692, 65535, 50866, 16, 1.0f, false, 37565, LoopOnly},
        {"plus", U16, U16, U16, U8, 35692, 65535, 50866, 16, 1.0f, false, 37564, KernelOnly},
        {"plus", U16, F32, F32, F32, 0.5, 1, nan, 1, 1.0f, false, 0, LoopOnly},
        {"plus", U16, F32, F32, F32, 0.5, 1, nan, 1, 1.0f, true, 65535, LoopOnly},
        {"plus", U16, F32, F32, F32, 0.5, nan, 0.5, 1, 1.0f, false, 0, LoopOnly},
        {"plus", U16, F32, F32, F32, 0.5, 1, nan, 1, 1.0f, false, 65535, KernelOnly},
        {"plus", U16, F32, F32, F32, 0.5, 1, nan, 1, 1.0f, true, 0, KernelOnly},
        {"plus", U16, F32, F32, F32, 0.5, nan, 0.5, 1, 1.0f, false, 65535, KernelOnly},
        // Float results.
        {"plus", F32, F32, F32, F32, 0.25, 0.5, 0.25, 0.5, 1.0f, false, 0.333333343f, Both},
        {"plus", F32, F32, F32, F32, 0.6, 1, 0.7, 1, 1.0f, false, 1.0, Both},
        {"plus", F32, F32, F32, F32, 0.6, 1, 0.7, 1, 1.0f, true, 0.300000012f, Both},
        {"plus", F32, F32, F32, F32, -0.5, 1, 0.2, 1, 1.0f, false, 0.0, LoopOnly},
        {"plus", F32, F32, F32, F32, -0.5, 1, 0.2, 1, 1.0f, false, -0.300000012f, KernelOnly},
        {"plus", F32, F32, F32, F32, -1, 1, 0.2, 0.5, 1.0f, false, -0.5, LoopOnly},
        {"plus", F32, F32, F32, F32, 1.5, 1, 0.8, 1, 1.0f, false, 1.0, Both},
        {"plus", F32, F32, F32, F32, 1.5, 1, 0.8, 1, 1.0f, true, 1.0, LoopOnly},
        {"plus", F32, F32, F32, F32, 1.5, 1, 0.8, 1, 1.0f, true, 1.29999995f, KernelOnly},
        {"plus", F32, F32, F32, F32, 0.25, 1, -0.5, 1, 1.0f, false, 0.0, LoopOnly},
        {"plus", F32, F32, F32, F32, 0.25, 1, -0.5, 1, 1.0f, false, -0.25, KernelOnly},
        // A NaN in any input where ao is not zero: NaN from the loops, full
        // (0 under the flag) from the kernels.
        {"plus", F32, F32, F32, F32, 0.5, 0.5, 0.3, nan, 1.0f, false, nan, LoopOnly},
        {"plus", F32, F32, F32, F32, 0.5, 0.5, 0.3, nan, 1.0f, true, nan, LoopOnly},
        {"plus", F32, F32, F32, F32, nan, 1, 0.3, 1, 1.0f, false, nan, LoopOnly},
        {"plus", F32, F32, F32, F32, 0.5, 1, nan, 1, 1.0f, true, nan, LoopOnly},
        {"plus", F32, F32, F32, F32, 0.5, 0.5, 0.3, nan, 1.0f, false, 1.0, KernelOnly},
        {"plus", F32, F32, F32, F32, 0.5, 0.5, 0.3, nan, 1.0f, true, 0.0, KernelOnly},
        {"plus", F32, F32, F32, F32, nan, 1, 0.3, 1, 1.0f, false, 1.0, KernelOnly},
        {"plus", F32, F32, F32, F32, nan, 0, 0.3, 0, 1.0f, false, nan, Both},
        {"plus", F32, F32, F32, F32, 7, 0, 0.3, 0, 1.0f, false, 7, Both},
        {"plus", F32, F32, F32, F32, 1e-9, 0, 0.3, 0, 1.0f, true, 0.0, Both},
        {"plus", F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, false, 0.0039215689f, Both},
        {"plus", F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, true, 0.0039215088f, Both},
        {"plus", F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, true, 0.50196075f, Both},
        {"plus", F32, U8, U8, U8, 100, 255, 9, 0, 1.0f, false, 0.3921569f, Both},
        {"plus", F32, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 0.7843138f, Both},
        {"plus", F32, U8, U8, U8, 200, 255, 200, 255, 1.0f, false, 1.0, Both},
        {"plus", F32, U8, U8, U8, 100, 255, 100, 255, 1.0f, true, 0.0, Both},
        {"plus", F32, U8, U8, U8, 100, 0, 50, 255, 1.0f, false, 0.19607845f, Both},
        {"plus", F32, U8, U8, U8, 100, 0, 50, 255, 0.5f, false, 0.19607845f, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

// Plus centred on one half: a source of one half keeps the backdrop. The
// family has no row kernels, so one value holds on both paths.
TEST(BlendWorkedValues, PlusAb)
{
    const double nan = std::nan("");
    const Worked rows[] = {
        {"plus_ab", U8, U8, U8, U8, 100, 255, 128, 255, 1.0f, false, 101, Both},
        {"plus_ab", U8, U8, U8, U8, 100, 255, 127, 255, 1.0f, false, 100, Both},
        {"plus_ab", U8, U8, U8, U8, 0, 255, 127, 255, 1.0f, false, 0, Both},
        {"plus_ab", U8, U8, U8, U8, 0, 255, 128, 255, 1.0f, false, 1, Both},
        {"plus_ab", U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 129, Both},
        {"plus_ab", U8, U8, U8, U8, 200, 255, 200, 255, 1.0f, false, 255, Both},
        {"plus_ab", U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, true, 0, Both},
        {"plus_ab", U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, true, 255, Both},
        {"plus_ab", U8, U8, U8, U8, 100, 255, 128, 255, 1.0f, true, 100, Both},
        {"plus_ab", U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, true, 128, Both},
        {"plus_ab", U8, U8, U8, U8, 100, 0, 200, 0, 1.0f, false, 100, Both},
        {"plus_ab", U8, U8, U8, U8, 100, 0, 200, 255, 1.0f, false, 200, Both},
        {"plus_ab", U8, U8, U8, U8, 100, 255, 200, 0, 1.0f, false, 100, Both},
        {"plus_ab", U8, U8, U8, U8, 100, 128, 200, 128, 1.0f, false, 158, Both},
        {"plus_ab", U8, U8, U8, U8, 100, 255, 200, 255, 0.5f, false, 136, Both},
        {"plus_ab", U8, U16, U8, U8, 25700, 65535, 128, 255, 1.0f, false, 101, Both},
        {"plus_ab", U8, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 128, Both},
        {"plus_ab", U8, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, true, 128, Both},
        {"plus_ab", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Both},
        {"plus_ab", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"plus_ab", U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, false, 127, Both},
        {"plus_ab", U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, true, 128, Both},
        {"plus_ab", U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, true, 255, Both},
        {"plus_ab", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Both},
        {"plus_ab", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        {"plus_ab", U8, F32, U8, U8, 1.0, 0, 9, 0, 1.0f, false, 255, Both},
        {"plus_ab", U8, F32, F32, F32, 0.25, 1, 0.25, 1, 1.0f, false, 0, Both},
        {"plus_ab", U8, F32, F32, F32, 0.5, 1, 0.5, 1, 1.0f, false, 128, Both},
        {"plus_ab", U8, F32, F32, F32, 0.5, 1, 0.5, 1, 1.0f, true, 127, Both},
        {"plus_ab", U8, F32, F32, F32, 0.75, 1, 0.75, 1, 1.0f, false, 255, Both},
        {"plus_ab", U8, F32, F32, F32, 0.25, 1, 0.25, 1, 1.0f, true, 0, Both},
        {"plus_ab", U8, U8, U16, F32, 100, 255, 32767, 1.0, 1.0f, false, 100, Both},
        {"plus_ab", U8, U8, U16, F32, 100, 255, 32768, 1.0, 1.0f, false, 100, Both},
        // 16-bit results.
        {"plus_ab", U16, U16, U8, U8, 1234, 0, 9, 0, 1.0f, true, 1234, Both},
        {"plus_ab", U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, true, 51400, Both},
        {"plus_ab", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Both},
        {"plus_ab", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 32767, Both},
        {"plus_ab", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 32769, Both},
        {"plus_ab", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, true, 32768, Both},
        {"plus_ab", U16, U16, U16, U16, 32767, 65535, 32767, 65535, 1.0f, false, 32767, Both},
        {"plus_ab", U16, U16, U16, U16, 32767, 65535, 32767, 65535, 1.0f, true, 32766, Both},
        {"plus_ab", U16, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 33025, Both},
        {"plus_ab", U16, U8, U8, U8, 128, 255, 128, 255, 1.0f, true, 33024, Both},
        {"plus_ab", U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, false, 65535, Both},
        {"plus_ab", U16, U16, U16, U16, 0, 65535, 0, 65535, 1.0f, true, 0, Both},
        {"plus_ab", U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, true, 65535, Both},
        {"plus_ab", U16, U16, U16, U16, 60000, 32768, 10000, 65535, 1.0f, false, 23616, Both},
        {"plus_ab", U16, U16, U16, U16, 60000, 32768, 10000, 65535, 1.0f, true, 23616, Both},
        // Float results.
        {"plus_ab", F32, F32, F32, F32, 0.75, 1, 0.75, 1, 1.0f, false, 1.0, Both},
        {"plus_ab", F32, F32, F32, F32, 0.25, 1, 0.25, 1, 1.0f, true, 0.0, Both},
        {"plus_ab", F32, F32, F32, F32, 0.25, 1, 0.25, 1, 1.0f, false, 0.0, Both},
        {"plus_ab", F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 0.501960814f, Both},
        {"plus_ab", F32, F32, U8, U8, 1e-10, 0, 9, 0, 1.0f, true, 0.0, Both},
        {"plus_ab", F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, true, 0.00392150879f, Both},
        {"plus_ab", F32, F32, F32, F32, -1, 1, 0.3, 0, 1.0f, false, -1.0, Both},
        {"plus_ab", F32, F32, F32, F32, 0.5, 0.5, nan, 0, 1.0f, false, nan, Both},
        {"plus_ab", F32, F32, F32, F32, 0.5, nan, 0.5, 0.5, 1.0f, false, nan, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

// Plus without clipping: the premultiplied sum clamped only in total, so a
// translucent source adds its share; a NaN alpha gives full on both paths.
TEST(BlendWorkedValues, PlusNoclip)
{
    const double nan = std::nan("");
    const Worked rows[] = {
        // 8-bit results.
        {"plus_noclip", U8, U8, U8, U8, 100, 255, 100, 128, 1.0f, false, 150, Both},
        {"plus_noclip", U8, U8, U8, U8, 100, 255, 50, 255, 0.5f, false, 125, Both},
        {"plus_noclip", U8, U8, U8, U8, 100, 0, 50, 128, 1.0f, false, 50, Both},
        {"plus_noclip", U8, U8, U8, U8, 77, 0, 50, 0, 1.0f, false, 77, Both},
        {"plus_noclip", U8, U8, U8, U8, 77, 0, 50, 0, 1.0f, true, 77, Both},
        {"plus_noclip", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 255, Both},
        {"plus_noclip", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 45, Both},
        {"plus_noclip", U8, U8, U8, U8, 255, 255, 9, 0, 1.0f, false, 255, Both},
        {"plus_noclip", U8, U8, U8, U8, 255, 255, 9, 0, 1.0f, true, 255, Both},
        {"plus_noclip", U8, U8, U8, U8, 10, 42, 88, 26, 1.0f, false, 43, LoopOnly},
        {"plus_noclip", U8, U8, U8, U8, 10, 42, 88, 26, 1.0f, false, 42, KernelOnly},
        {"plus_noclip", U8, U8, U8, F32, 100, 255, 50, 2.0, 1.0f, false, 200, Both},
        {"plus_noclip", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"plus_noclip", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Both},
        {"plus_noclip", U8, F32, U8, F32, 0.5, 0, 9, 0, 1.0f, false, 128, Both},
        {"plus_noclip", U8, F32, U8, F32, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        {"plus_noclip", U8, F32, U8, F32, 0.2, 0, 9, 0, 1.0f, true, 51, Both},
        {"plus_noclip", U8, F32, U8, F32, kHalf8, 1, 9, 0, 1.0f, false, 3, LoopOnly},
        {"plus_noclip", U8, F32, U8, F32, kHalf8, 1, 9, 0, 1.0f, false, 2, KernelOnly},
        // Out of range, a float backdrop saturates instead of wrapping.
        {"plus_noclip", U8, F32, U8, F32, 2.0, 0, 9, 0, 1.0f, false, 255, Both},
        {"plus_noclip", U8, F32, U8, F32, -1.0, 0, 9, 0, 1.0f, false, 0, Both},
        {"plus_noclip", U8, F32, U8, F32, 1.0, 0.5, 9, 0, 1.0f, false, 255, Both},
        {"plus_noclip", U8, F32, U8, F32, 0.6, 0.5, 9, 0, 1.0f, false, 153, Both},
        {"plus_noclip", U8, F32, U8, F32, 0.6, nan, 9, 0, 1.0f, false, 255, Both},
        {"plus_noclip", U8, F32, U8, F32, 0.6, nan, 9, 0, 1.0f, true, 0, Both},
        {"plus_noclip", U8, F32, U8, F32, 0.6, 0.5, 9, nan, 1.0f, false, 255, Both},
        {"plus_noclip", U8, F32, U8, F32, nan, 0.5, 9, 0, 1.0f, false, 0, Both},
        {"plus_noclip", U8, F32, U8, F32, nan, 0.5, 9, 0, 1.0f, true, 255, Both},
        {"plus_noclip", U8, U8, F32, U8, 9, 0, 2.0, 255, 1.0f, false, 255, Both},
        {"plus_noclip", U8, U8, F32, U8, 9, 0, -1.0, 255, 1.0f, false, 0, Both},
        {"plus_noclip", U8, U8, F32, U8, 9, 0, nan, 255, 1.0f, false, 0, Both},
        {"plus_noclip", U8, U8, F32, U8, 9, 0, 2.0, 255, 1.0f, true, 255, Both},
        {"plus_noclip", U8, U8, F32, U8, 9, 0, -1.0, 255, 1.0f, true, 0, Both},
        {"plus_noclip", U8, U8, F32, U8, 9, 0, nan, 255, 1.0f, true, 255, Both},
        // 16-bit results.
        {"plus_noclip", U16, U16, U16, U16, 1000, 65535, 2000, 65535, 1.0f, false, 3000, Both},
        {"plus_noclip", U16, U16, U16, U16, 1000, 65535, 2000, 65535, 0.5f, false, 2000, Both},
        {"plus_noclip", U16, U16, U16, U16, 1000, 32768, 2000, 65535, 1.0f, false, 2500, Both},
        {"plus_noclip", U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, false, 65535, Both},
        {"plus_noclip", U16, U16, U16, U16, 64535, 65535, 63535, 65535, 1.0f, true, 62535, Both},
        {"plus_noclip", U16, U16, U8, U8, 65535, 9, 9, 0, 1.0f, true, 65535, Both},
        {"plus_noclip", U16, U16, U8, U8, 12345, 0, 9, 0, 1.0f, true, 12345, Both},
        {"plus_noclip", U16, U8, U8, U8, 1, 0, 9, 0, 1.0f, true, 257, Both},
        {"plus_noclip", U16, U8, U8, U8, 0, 255, 0, 255, 1.0f, false, 0, Both},
        {"plus_noclip", U16, U8, U8, U8, 255, 255, 255, 255, 1.0f, true, 65535, Both},
        {"plus_noclip", U16, U8, U8, U8, 128, 255, 128, 255, 1.0f, true, 257, Both},
        {"plus_noclip", U16, F32, U8, F32, 0.5, 0, 9, 0, 1.0f, false, 32768, Both},
        {"plus_noclip", U16, F32, U8, F32, 0.5, 0, 9, 0, 1.0f, true, 32767, Both},
        {"plus_noclip", U16, F32, U8, F32, 0.25, -1, 9, 0.5, 1.0f, true, 16384, Both},
        {"plus_noclip", U16, F32, U8, F32, nan, 1, 9, 0, 1.0f, false, 0, Both},
        {"plus_noclip", U16, F32, U8, F32, nan, 1, 9, 0, 1.0f, true, 65535, Both},
        {"plus_noclip", U16, F32, U8, F32, 1, 2, 9, 0, 1.0f, false, 32768, Both},
        {"plus_noclip", U16, F32, U8, F32, 1, 2, 9, 0, 1.0f, true, 65535, Both},
        {"plus_noclip", U16, F32, U8, F32, 1, -0.5, 9, 0, 1.0f, false, 65535, Both},
        {"plus_noclip", U16, F32, U8, F32, 1, -0.5, 9, 0, 1.0f, true, 0, Both},
        {"plus_noclip", U16, F32, U8, F32, 2, 0.3, 9, 0, 1.0f, false, 65535, Both},
        // Float results.
        {"plus_noclip", F32, U8, U8, U8, 51, 255, 102, 255, 1.0f, false, 0.600000024f, Both},
        {"plus_noclip", F32, U8, U8, U8, 51, 255, 102, 255, 1.0f, true, 0.0, Both},
        {"plus_noclip", F32, U8, U8, U8, 77, 0, 9, 0, 1.0f, false, 0.301960796f, Both},
        {"plus_noclip", F32, U8, U8, U8, 77, 0, 9, 0, 1.0f, true, 0.301960766f, Both},
        {"plus_noclip", F32, F32, F32, F32, 0.25, 1, 0.5, 1, 1.0f, false, 0.75, Both},
        // Only the total is clamped: colours beyond 0..1 add as they are.
        {"plus_noclip", F32, F32, F32, F32, 1.5, 1, -0.75, 1, 1.0f, false, 0.75, Both},
        {"plus_noclip", F32, F32, F32, F32, -0.5, 1, 0.75, 1, 1.0f, false, 0.25, Both},
        {"plus_noclip", U8, U8, U8, U8, 200, 255, 200, 128, 1.0f, false, 255, Both},
        {"plus_noclip", F32, F32, F32, F32, 0.3, 1, 0.2, 1, 1.0f, true, 0.0, Both},
        {"plus_noclip", F32, F32, F32, F32, 1.5, 0, 0.2, 0, 1.0f, false, 1.5, Both},
        {"plus_noclip", F32, F32, F32, F32, 1e-10, 0, 0.2, 0, 1.0f, true, 0.0, Both},
        {"plus_noclip", F32, F32, F32, F32, 0.3, 0.5, 0.2, -3, 1.0f, false, 1.0, Both},
        {"plus_noclip", F32, F32, F32, F32, 0.3, 0.5, 0.2, -3, 1.0f, true, 0.0, Both},
        {"plus_noclip", F32, F32, F32, F32, 0.3, nan, 0.2, 1, 1.0f, false, 1.0, Both},
        {"plus_noclip", F32, F32, F32, F32, 0.3, 0.5, nan, 1, 1.0f, false, 0.0, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

// ---- multiply, colour burn, linear burn, lighten, screen, colour dodge -----

TEST(BlendWorkedValues, Multiply)
{
    const Worked rows[] = {
        {"multiply", U16, U16, U16, U16, 65535, 65535, 32768, 65535, 1.0f, false, 32768, Both},
        {"multiply", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 16384, Both},
        {"multiply", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, true, 49152, Both},
        {"multiply", U16, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 20157, Both},
        {"multiply", U16, U8, U8, U8, 100, 255, 255, 255, 1.0f, false, 25700, Both},
        {"multiply", U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 64, Both},
        {"multiply", U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, true, 192, Both},
        {"multiply", U8, U8, U8, U8, 255, 255, 77, 255, 1.0f, false, 77, Both},
        {"multiply", U8, U8, U8, U8, 255, 255, 77, 255, 0.5f, false, 166, Both},
        {"multiply", F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 0.25, Both},
        {"multiply", F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, true, 0.75, Both},
        {"multiply", F32, F32, F32, F32, 1.0, 1.0, 1.0, 1.0, 1.0f, false, 1.0, Both},
        {"multiply", F32, F32, F32, F32, 0.0, 1.0, 0.0, 1.0, 1.0f, true, 0.0, Both},
        // A transparent source keeps the backdrop through the quotient.
        {"multiply", U16, U16, U16, U16, 1000, 65535, 5000, 0, 1.0f, false, 1000, Both},
        {"multiply", U16, U16, U16, U16, 1000, 32768, 5000, 0, 1.0f, true, 1000, Both},
        {"multiply", U16, U8, U8, U8, 77, 255, 9, 0, 1.0f, false, 19789, Both},
        {"multiply", U8, U16, U8, U8, 36880, 65535, 9, 0, 1.0f, false, 144, Both},
        {"multiply", U8, U16, U8, U8, 36880, 0, 9, 0, 1.0f, false, 143, Both},
        // A transparent backdrop gives the source.
        {"multiply", U16, U16, U16, U16, 7, 0, 40000, 65535, 1.0f, false, 40000, Both},
        {"multiply", U16, U16, U16, U16, 7, 0, 40000, 65535, 0.5f, true, 40000, Both},
        {"multiply", U16, U16, U16, U16, 1000, 65535, 0, 65535, 1.0f, false, 0, Both},
        {"multiply", U16, U16, U16, U16, 1000, 65535, 65535, 65535, 0.5f, false, 1000, Both},
        // Both alphas 0: the backdrop carried into the result type.
        {"multiply", U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 51400, Both},
        {"multiply", U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, true, 51400, Both},
        {"multiply", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Both},
        {"multiply", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 32767, Both},
        {"multiply", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Both},
        {"multiply", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"multiply", F32, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 0.7843138f, Both},
        {"multiply", F32, U8, U8, U8, 200, 0, 9, 0, 1.0f, true, 0.7843137f, Both},
        {"multiply", F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, true, 0.0039215088f, Both},
        {"multiply", F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, false, 0.1f, Both},
        {"multiply", F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, true, 0.100000024f, Both},
        // Out-of-range float backdrops saturate into an integer result.
        {"multiply", U16, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 65535, Both},
        {"multiply", U16, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, true, 65535, Both},
        {"multiply", U16, F32, U8, U8, -0.25, 0, 9, 0, 1.0f, false, 0, Both},
        {"multiply", U16, F32, U8, U8, -0.25, 0, 9, 0, 1.0f, true, 0, Both},
        // A quotient times 255 of exactly 2.5: the loops round up, the
        // kernels to even.
        {"multiply", U8, U8, F32, U8, 9, 0, kHalf8, 255, 1.0f, false, 3, LoopOnly},
        {"multiply", U8, U8, F32, U8, 9, 0, kHalf8, 255, 1.0f, false, 2, KernelOnly},
        {"multiply", F32, U8, U8, U8, 0, 137, 0, 9, 1.0f, false, 0.0, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, ColorBurn)
{
    const Worked rows[] = {
        // A black source burns everything but white to black.
        {"color_burn", U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 255, Both},
        {"color_burn", U8, U8, U8, U8, 254, 255, 0, 255, 1.0f, false, 0, Both},
        {"color_burn", U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, false, 0, Both},
        {"color_burn", U8, U8, U8, U8, 128, 255, 255, 255, 1.0f, false, 128, Both},
        {"color_burn", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 0, Both},
        {"color_burn", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 115, Both},
        {"color_burn", U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 57, Both},
        {"color_burn", U8, U8, U8, U8, 255, 255, 10, 255, 1.0f, false, 255, Both},
        {"color_burn", U8, U8, U8, U8, 254, 255, 255, 255, 1.0f, false, 254, Both},
        {"color_burn", U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 157, Both},
        {"color_burn", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 255, Both},
        {"color_burn", U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, true, 227, Both},
        {"color_burn", U8, U8, U8, U8, 254, 255, 0, 255, 1.0f, true, 254, Both},
        {"color_burn", U8, U8, U8, U8, 128, 255, 255, 255, 1.0f, true, 255, Both},
        {"color_burn", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, true, 0, Both},
        {"color_burn", U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, true, 255, Both},
        {"color_burn", U8, U8, U8, U8, 55, 255, 155, 255, 1.0f, true, 140, Both},
        {"color_burn", U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 138, Both},
        {"color_burn", U8, U8, U8, U8, 200, 128, 100, 128, 0.5f, false, 163, Both},
        {"color_burn", U8, U8, U8, U8, 200, 128, 100, 200, 1.0f, false, 119, Both},
        // A black source under partial alphas.
        {"color_burn", U8, U8, U8, U8, 255, 128, 0, 255, 1.0f, false, 128, Both},
        {"color_burn", U8, U8, U8, U8, 254, 128, 0, 255, 1.0f, false, 0, Both},
        {"color_burn", U8, U8, U8, U8, 200, 255, 0, 128, 1.0f, false, 100, Both},
        {"color_burn", U8, U8, U8, U8, 255, 255, 0, 128, 1.0f, false, 255, Both},
        {"color_burn", U8, U8, U8, U8, 10, 0, 200, 255, 1.0f, false, 200, Both},
        {"color_burn", U8, U8, U8, U8, 200, 255, 50, 0, 1.0f, false, 200, Both},
        // 8-bit colours into 16-bit and float results.
        {"color_burn", U16, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 65535, Both},
        {"color_burn", U16, U8, U8, U8, 254, 255, 0, 255, 1.0f, false, 0, Both},
        {"color_burn", U16, U8, U8, U8, 254, 255, 0, 255, 1.0f, true, 65278, Both},
        {"color_burn", U16, U8, U8, U8, 128, 255, 255, 255, 1.0f, false, 32896, Both},
        {"color_burn", U16, U8, U8, U8, 128, 255, 255, 255, 1.0f, true, 65535, Both},
        {"color_burn", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 29491, Both},
        {"color_burn", U16, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 35514, Both},
        {"color_burn", U16, U8, U8, U8, 200, 128, 100, 128, 0.5f, false, 41874, Both},
        {"color_burn", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.450000226f, Both},
        {"color_burn", F32, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 0.617156982f, Both},
        {"color_burn", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 1.0, Both},
        {"color_burn", F32, U8, U8, U8, 200, 255, 100, 255, 0.5f, true, 0.892156839f, Both},
        {"color_burn", F32, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 1.0, Both},
        {"color_burn", F32, U8, U8, U8, 128, 255, 0, 255, 1.0f, false, 0.0, Both},
        {"color_burn", F32, U8, U8, U8, 3, 27, 9, 0, 1.0f, false, 0.0117647061f, Both},
        {"color_burn", F32, U8, U8, U8, 3, 27, 9, 0, 1.0f, true, 0.0117646456f, Both},
        {"color_burn", F32, U8, U8, U8, 7, 77, 9, 0, 1.0f, false, 0.0274509806f, Both},
        {"color_burn", F32, U8, U8, U8, 3, 0, 9, 0, 1.0f, false, 0.0117647070f, Both},
        {"color_burn", F32, U8, U8, U8, 3, 0, 9, 0, 1.0f, true, 0.0117646456f, Both},
        // 16-bit colours.
        {"color_burn", U8, U16, U16, U16, 51400, 65535, 25700, 65535, 1.0f, false, 115, Both},
        {"color_burn", U16, U16, U16, U16, 51400, 65535, 25700, 65535, 1.0f, false, 29491, Both},
        {"color_burn", U16, U16, U16, U16, 65535, 65535, 0, 65535, 1.0f, false, 65535, Both},
        {"color_burn", U16, U16, U16, U16, 65534, 65535, 0, 65535, 1.0f, false, 0, Both},
        {"color_burn", U16, U16, U16, U16, 65535, 65535, 1, 65535, 1.0f, false, 65535, Both},
        {"color_burn", U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, false, 0, Both},
        {"color_burn", U16, U16, U16, U16, 32768, 65535, 65535, 65535, 1.0f, false, 32768, Both},
        {"color_burn", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 2, Both},
        {"color_burn", U16, U16, U16, U16, 32768, 32768, 32768, 32768, 1.0f, false, 21846, Both},
        {"color_burn", U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, false, 9754, Both},
        {"color_burn", U16, U16, U16, U16, 0, 65535, 0, 65535, 1.0f, true, 0, Both},
        {"color_burn", U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, true, 65535, Both},
        {"color_burn", U16, U16, U16, U16, 32767, 65535, 0, 65535, 1.0f, true, 32767, Both},
        {"color_burn", U16, F32, F32, F32, 0.7, 0.39, 0.5, 0, 1.0f, false, 45874, Both},
        {"color_burn", U16, F32, F32, F32, 0.7, 0.39, 0.5, 0, 1.0f, true, 45874, LoopOnly}, // a tie
        {"color_burn", U16, F32, F32, F32, 0.7, 0.39, 0.5, 0, 1.0f, true, 45875, KernelOnly},
        {"color_burn", U16, F32, U16, U16, 0.5, 1.0, 32768, 65535, 1.0f, false, 1, Both},
        {"color_burn", F32, F32, U16, U16, 0.5, 1.0, 32768, 65535, 1.0f, false, 0.0000152587891f, Both},
        {"color_burn", U16, U16, F32, F32, 65535, 65535, 0.0, 1.0, 1.0f, false, 65535, Both},
        {"color_burn", U16, U16, F32, F32, 65534, 65535, 0.0, 1.0, 1.0f, false, 0, Both},
        {"color_burn", U16, U16, F32, F32, 65535, 65535, 0.5, 1.0, 1.0f, false, 65535, Both},
        // Float colours.
        {"color_burn", F32, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 1.0f, false, 0.5, Both},
        {"color_burn", F32, F32, F32, F32, 1.0, 1.0, 0.0, 1.0, 1.0f, false, 1.0, Both},
        {"color_burn", F32, F32, F32, F32, 0.5, 1.0, 0.0, 1.0, 1.0f, false, 0.0, Both},
        {"color_burn", F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 0.0, Both},
        {"color_burn", F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 0.5f, false, 0.25, Both},
        {"color_burn", F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, true, 1.0, Both},
        {"color_burn", F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 0.5f, true, 0.75, Both},
        {"color_burn", U16, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 0.5f, false, 16384, Both},
        {"color_burn", U16, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 0.5f, true, 49151, Both},
        {"color_burn", U8, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 1.0f, false, 128, Both},
        {"color_burn", F32, F32, F32, F32, -1.0, 1.0, 0.3, 0.0, 1.0f, false, -1.0, Both},
        {"color_burn", F32, F32, F32, F32, 2.0, 1.0, 0.3, 0.0, 1.0f, false, 1.0, Both},
        {"color_burn", F32, F32, F32, F32, 0.5, -0.0, 0.0, 1.0, 1.0f, false, -0.0, KernelOnly},
        // NaN colours: 1 on the kernels, NaN on the loops.
        {"color_burn", F32, F32, F32, F32, NAN, 1.0, 0.5, 1.0, 1.0f, false, 1.0, KernelOnly},
        {"color_burn", F32, F32, F32, F32, 0.5, 1.0, NAN, 1.0, 1.0f, false, 1.0, KernelOnly},
        {"color_burn", F32, F32, F32, F32, 0.5, 1.0, NAN, 1.0, 1.0f, false, NAN, LoopOnly},
        // q x 255 of exactly 146.5, and a carried float backdrop of 128.5.
        {"color_burn", U8, U8, U8, U8, 132, 180, 239, 122, 1.0f, false, 147, LoopOnly},
        {"color_burn", U8, U8, U8, U8, 132, 180, 239, 122, 1.0f, false, 146, KernelOnly},
        {"color_burn", U8, F32, U8, U8, kHalf128, 0, 9, 0, 1.0f, false, 129, LoopOnly},
        {"color_burn", U8, F32, U8, U8, kHalf128, 0, 9, 0, 1.0f, false, 128, KernelOnly},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, LinearBurn)
{
    const Worked rows[] = {
        {"linear_burn", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 45, Both},
        {"linear_burn", U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 123, Both},
        {"linear_burn", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 255, Both},
        {"linear_burn", U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, true, 227, Both},
        {"linear_burn", U8, U8, U8, U8, 255, 255, 128, 255, 1.0f, false, 128, Both},
        {"linear_burn", U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 255, Both},
        {"linear_burn", U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, true, 0, Both},
        {"linear_burn", U8, U8, U8, U8, 128, 0, 77, 0, 1.0f, true, 128, Both},
        {"linear_burn", U8, U8, U8, U8, 10, 0, 200, 255, 1.0f, false, 200, Both},
        {"linear_burn", U8, U8, U8, U8, 200, 255, 9, 0, 1.0f, false, 200, Both},
        {"linear_burn", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 11565, Both},
        {"linear_burn", U16, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 31483, Both},
        {"linear_burn", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 65535, Both},
        {"linear_burn", U16, U8, U8, U8, 200, 255, 100, 255, 0.5f, true, 58467, Both},
        {"linear_burn", U16, U8, F32, U8, 200, 255, 0.4, 255, 1.0f, false, 12079, Both},
        {"linear_burn", U16, U16, U16, U16, 51400, 65535, 25700, 65535, 1.0f, false, 11565, Both},
        {"linear_burn", U16, U16, U16, U16, 51400, 65535, 25700, 65535, 1.0f, true, 65535, Both},
        {"linear_burn", U16, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 1.0f, false, 13107, Both},
        {"linear_burn", U16, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 0.5f, false, 32768, Both},
        {"linear_burn", U16, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 1.0f, true, 65535, Both},
        {"linear_burn", U16, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 0.5f, true, 58982, Both},
        {"linear_burn", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.176470757f, Both},
        {"linear_burn", F32, U16, U16, U16, 51400, 65535, 25700, 65535, 1.0f, false, 0.176470637f, Both},
        {"linear_burn", F32, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 0.480392277f, Both},
        {"linear_burn", F32, U16, U16, U16, 51400, 65535, 25700, 65535, 0.5f, false, 0.480392188f, Both},
        {"linear_burn", F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, true, 1.0, Both},
        {"linear_burn", F32, U16, U16, U16, 51400, 65535, 25700, 65535, 0.5f, true, 0.892156839f, Both},
        {"linear_burn", F32, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 1.0f, false, 0.200000048f, Both},
        {"linear_burn", F32, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 0.5f, false, 0.5, Both},
        {"linear_burn", F32, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 0.5f, true, 0.899999976f, Both},
        {"linear_burn", F32, F32, F32, F32, 0.0, 1.0, 0.0, 1.0, 1.0f, true, 0.0, Both},
        {"linear_burn", F32, F32, F32, F32, 1.0, 1.0, 1.0, 1.0, 1.0f, true, 1.0, Both},
        // Both alphas 0: the carried backdrop.
        {"linear_burn", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Both},
        {"linear_burn", U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, true, 1, Both},
        {"linear_burn", U8, U16, U8, U8, 385, 0, 9, 0, 1.0f, false, 1, Both},
        {"linear_burn", U8, U16, U8, U8, 385, 0, 9, 0, 1.0f, true, 2, Both},
        {"linear_burn", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, true, 127, Both},
        {"linear_burn", U16, F32, U8, U8, 0.25, 0, 9, 0, 1.0f, true, 16384, Both},
        {"linear_burn", F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 0.501960814f, Both},
        {"linear_burn", F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, true, 0.501960754f, Both},
        {"linear_burn", F32, U16, U8, U8, 1, 0, 9, 0, 1.0f, true, 0.0000152587891f, Both},
        {"linear_burn", F32, F32, U8, U8, 1e-8, 0, 9, 0, 1.0f, true, 0.0, Both},
        {"linear_burn", F32, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, true, 1.5, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, Lighten)
{
    const Worked rows[] = {
        {"lighten", U16, U16, U16, U16, 1000, 65535, 3000, 65535, 1.0f, false, 3000, Both},
        {"lighten", U16, U16, U16, U16, 1000, 65535, 60000, 65535, 1.0f, false, 60000, Both},
        {"lighten", U16, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 32768, Both},
        {"lighten", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Both},
        {"lighten", F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 0.75, Both},
        {"lighten", U16, U16, U16, U16, 1234, 0, 9, 0, 1.0f, false, 1234, Both},
        {"lighten", U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 51400, Both},
        {"lighten", U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Both},
        {"lighten", U16, U8, U8, U8, 128, 255, 250, 255, 0.0f, false, 32896, Both},
        {"lighten", U16, U16, U16, U16, 9, 0, 30000, 65535, 0.5f, false, 30000, Both},
        {"lighten", U16, U16, U16, U16, 9, 0, 65535, 65535, 0.5f, false, 65535, Both},
        {"lighten", U16, U16, U16, U16, 10000, 65535, 50000, 32768, 1.0f, false, 30000, Both},
        {"lighten", U16, U8, F32, U8, 100, 255, 0.75, 255, 1.0f, false, 49151, Both},
        {"lighten", U8, U16, U8, U8, 129, 0, 9, 0, 1.0f, false, 0, Both},
        {"lighten", U8, U16, U8, U8, 130, 0, 9, 0, 1.0f, false, 1, Both},
        {"lighten", U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, false, 255, Both},
        {"lighten", U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Both},
        {"lighten", F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, false, 0.003921568859368563, Both},
        {"lighten", U8, U8, U8, U8, 9, 0, 77, 255, 1.0f, false, 77, Both},
        {"lighten", U8, U8, U8, U8, 77, 255, 9, 0, 0.5f, true, 77, Both},
        // Ties: q times the full value of exactly 58300.5 and 176.5.
        {"lighten", U16, U8, U8, U8, 227, 155, 225, 32, 1.0f, false, 58301, LoopOnly},
        {"lighten", U16, U8, U8, U8, 227, 155, 225, 32, 1.0f, false, 58300, KernelOnly},
        {"lighten", U8, U8, U8, U8, 134, 238, 236, 102, 1.0f, false, 177, LoopOnly},
        {"lighten", U8, U8, U8, U8, 134, 238, 236, 102, 1.0f, false, 176, KernelOnly},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, Screen)
{
    const Worked rows[] = {
        {"screen", U8, U8, U8, U8, 128, 255, 64, 128, 1.0f, false, 144, Both},
        {"screen", U8, U8, U8, U8, 128, 255, 64, 128, 0.5f, false, 136, Both},
        {"screen", U8, U8, U8, U8, 128, 255, 64, 128, 1.0f, true, 80, Both},
        {"screen", U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 222, Both},
        {"screen", U8, U8, U8, U8, 0, 77, 0, 200, 0.3f, false, 0, Both},
        {"screen", U8, U8, U8, U8, 255, 255, 13, 99, 0.3f, false, 255, Both},
        {"screen", U8, U8, U8, U8, 10, 0, 200, 255, 1.0f, false, 200, Both},
        {"screen", U8, U8, U8, U8, 10, 255, 200, 0, 1.0f, false, 10, Both},
        {"screen", U8, U8, U8, U8, 77, 128, 200, 64, 1.0f, false, 130, Both},
        {"screen", U8, U8, U8, U8, 77, 128, 200, 64, 0.3f, false, 95, Both},
        {"screen", U8, U8, U8, U8, 77, 0, 200, 0, 1.0f, true, 77, Both},
        {"screen", U8, U8, U8, U8, 128, 255, 64, 255, 1.0f, false, 160, Both},
        {"screen", U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 192, Both},
        {"screen", U8, U8, U8, U8, 64, 255, 64, 255, 1.0f, false, 112, Both},
        {"screen", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 255, Both},
        {"screen", U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, false, 0, Both},
        {"screen", U8, U8, U8, U8, 255, 128, 0, 128, 1.0f, false, 170, Both},
        {"screen", U8, U8, U8, U8, 0, 128, 255, 128, 1.0f, false, 170, Both},
        {"screen", U8, U8, U8, U8, 128, 128, 64, 128, 1.0f, false, 117, Both},
        {"screen", U8, U8, U8, U8, 128, 128, 128, 128, 1.0f, false, 149, Both},
        {"screen", U8, U8, U8, U8, 255, 128, 255, 128, 1.0f, false, 255, Both},
        // q times 255 of exactly 32.5.
        {"screen", U8, U8, U8, U8, 0, 238, 78, 102, 1.0f, false, 33, LoopOnly},
        {"screen", U8, U8, U8, U8, 0, 238, 78, 102, 1.0f, false, 32, KernelOnly},
        {"screen", F32, F32, F32, F32, 0.5, 1.0, 0.25, 0.5, 1.0f, false, 0.5625, Both},
        {"screen", F32, F32, F32, F32, 0.2, 0.5, 0.6, 0.5, 1.0f, false, 0.49333334f, Both},
        {"screen", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.625, Both},
        {"screen", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, true, 0.125, Both},
        {"screen", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 0.5f, false, 0.4375, Both},
        {"screen", F32, F32, F32, F32, 0.5, 1.0, 2.0, 1.0, 1.0f, false, 1.0, Both},
        {"screen", F32, U8, U8, U8, 128, 128, 64, 255, 0.5f, false, 0.4605123996734619, Both},
        {"screen", F32, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 1.0, Both},
        {"screen", U16, U16, U16, U16, 32768, 65535, 16384, 65535, 1.0f, false, 40960, Both},
        {"screen", U16, U16, U16, U16, 32768, 65535, 16384, 65535, 1.0f, true, 8192, Both},
        {"screen", U16, U16, U16, U16, 32768, 65535, 16384, 65535, 0.5f, false, 36864, Both},
        {"screen", U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 49152, Both},
        {"screen", U16, U16, U16, U16, 12345, 65535, 54321, 65535, 1.0f, false, 56433, Both},
        {"screen", U16, U16, U16, U16, 1000, 65535, 2000, 65535, 1.0f, false, 2969, Both},
        {"screen", U16, U8, U8, U8, 128, 128, 64, 255, 0.5f, false, 30180, Both},
        {"screen", U16, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 65535, Both},
        {"screen", U16, U8, U8, U8, 128, 255, 64, 255, 1.0f, false, 41088, Both},
        {"screen", U16, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 49279, Both},
        {"screen", U16, U8, U8, U8, 64, 255, 64, 255, 1.0f, false, 28768, Both},
        {"screen", U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 56943, Both},
        {"screen", U16, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 40959, Both},
        {"screen", U16, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, true, 8192, Both},
        {"screen", U8, F32, F32, F32, 0.5, 1.0, 0.25, 1.0, 1.0f, false, 159, Both},
        {"screen", U8, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 159, Both},
        {"screen", U16, U16, U8, F32, 40000, 30000, 100, 0.5, 0.75f, false, 38202, Both},
        // 16-bit white and black on either side, with and without the flag.
        {"screen", U16, U16, U16, U16, 12345, 65535, 0, 65535, 1.0f, false, 12345, Both},
        {"screen", U16, U16, U16, U16, 12345, 65535, 65535, 65535, 1.0f, false, 65535, Both},
        {"screen", U16, U16, U16, U16, 12345, 65535, 65535, 65535, 1.0f, true, 12345, Both},
        {"screen", U16, U16, U16, U16, 12345, 65535, 0, 65535, 1.0f, true, 0, Both},
        {"screen", U16, U16, U16, U16, 0, 65535, 12345, 65535, 1.0f, true, 0, Both},
        // Carried backdrops.
        {"screen", U8, U16, U8, U8, 385, 0, 9, 0, 1.0f, false, 1, Both},
        {"screen", U8, U16, U8, U8, 32767, 0, 9, 0, 1.0f, false, 127, Both},
        {"screen", U8, F32, U8, U8, 0.75, 0, 9, 0, 1.0f, false, 191, Both},
        {"screen", U16, F32, U8, U8, 0.75, 0, 9, 0, 1.0f, false, 49151, Both},
        {"screen", U16, F32, U8, U8, 1.0, -0.0, 9, 0, 1.0f, false, 65535, Both},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(BlendWorkedValues, ColorDodge)
{
    const Worked rows[] = {
        // A white source: black stays black, everything else turns white.
        {"color_dodge", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 0, Both},
        {"color_dodge", U8, U8, U8, U8, 1, 255, 255, 255, 1.0f, false, 255, Both},
        {"color_dodge", U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 165, Both},
        {"color_dodge", U8, U8, U8, U8, 50, 255, 50, 255, 1.0f, false, 62, Both},
        {"color_dodge", U8, U8, U8, U8, 51, 255, 153, 255, 1.0f, false, 128, Both},
        {"color_dodge", U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 255, Both},
        {"color_dodge", U8, U8, U8, U8, 100, 255, 0, 255, 1.0f, false, 100, Both},
        {"color_dodge", U8, U8, U8, U8, 0, 255, 254, 255, 1.0f, false, 0, Both},
        {"color_dodge", U8, U8, U8, U8, 1, 255, 254, 255, 1.0f, false, 255, Both},
        {"color_dodge", U8, U8, U8, U8, 0, 128, 255, 255, 1.0f, false, 127, Both},
        {"color_dodge", U8, U8, U8, U8, 10, 255, 255, 128, 1.0f, false, 133, Both},
        {"color_dodge", U8, U8, U8, U8, 100, 255, 200, 128, 1.0f, false, 178, Both},
        {"color_dodge", U8, U8, U8, U8, 77, 0, 200, 255, 1.0f, false, 200, Both},
        {"color_dodge", U8, U8, U8, U8, 9, 0, 100, 128, 0.5f, false, 100, Both},
        {"color_dodge", U8, U8, U8, U8, 77, 255, 200, 0, 1.0f, false, 77, Both},
        {"color_dodge", U8, U8, U8, U8, 77, 0, 200, 0, 1.0f, true, 77, Both},
        {"color_dodge", U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, true, 0, Both},
        {"color_dodge", U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, true, 255, Both},
        // q times 255 of exactly 254.5.
        {"color_dodge", U8, U8, U8, U8, 254, 255, 141, 255, 0.5f, false, 255, LoopOnly},
        {"color_dodge", U8, U8, U8, U8, 254, 255, 141, 255, 0.5f, false, 254, KernelOnly},
        {"color_dodge", U8, F32, F32, F32, 0.5, 1.0, 1.0, 1.0, 1.0f, false, 255, Both},
        {"color_dodge", U8, F32, F32, F32, 0.0, 1.0, 1.0, 1.0, 1.0f, false, 0, Both},
        {"color_dodge", U8, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 128, Both},
        {"color_dodge", U16, U8, U8, U8, 100, 255, 255, 255, 1.0f, false, 65535, Both},
        {"color_dodge", U16, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 0, Both},
        {"color_dodge", F32, U8, U8, U8, 51, 255, 153, 255, 1.0f, false, 0.50000006f, Both},
        {"color_dodge", F32, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 0.0, Both},
        {"color_dodge", F32, U8, U8, U8, 1, 255, 255, 255, 1.0f, false, 1.0, Both},
        // A float backdrop under a black source: x1 x 65535, rounded.
        {"color_dodge", U16, F32, F32, F32, 0.5, 1.0, 0.0, 1.0, 1.0f, false, 32768, Both},
        {"color_dodge", U16, F32, F32, F32, 0.4999847412109375, 1.0, 0.0, 1.0, 1.0f, false, 32767, LoopOnly},
        {"color_dodge", U16, F32, F32, F32, 0.4999847412109375, 1.0, 0.0, 1.0, 1.0f, false, 32766, KernelOnly},
        // Float colours.
        {"color_dodge", F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 1.0, Both},
        {"color_dodge", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Both},
        {"color_dodge", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 0.5f, false, 0.375, Both},
        {"color_dodge", F32, F32, F32, F32, 0.3, 1.0, 1.0, 1.0, 1.0f, false, 1.0, Both},
        {"color_dodge", F32, F32, F32, F32, 0.0, 1.0, 1.0, 1.0, 1.0f, false, 0.0, Both},
        {"color_dodge", F32, F32, F32, F32, 0.4, 0.5, 0.6, 0.5, 1.0f, false, 0.6666667f, Both},
        {"color_dodge", F32, F32, F32, F32, 0.4, 1.0, 1.25, 1.0, 1.0f, false, 1.0, Both},
        {"color_dodge", F32, F32, F32, F32, 0.4, 1.0, -0.5, 1.0, 1.0f, false, 0.26666668f, Both},
        {"color_dodge", F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, true, 0.0, Both},
        {"color_dodge", F32, F32, F32, F32, 1e-9, 0.0, 0.5, 0.0, 1.0f, true, 0.0, Both},
        {"color_dodge", F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, true, 0.003921509f, Both},
        {"color_dodge", F32, U16, U8, U8, 1, 0, 9, 0, 1.0f, true, 0.0000152587891f, Both},
        {"color_dodge", F32, F32, F32, F32, 0.0, 0.5, -0.5, 1.0, 1.0f, false, -0.25, Both},
        {"color_dodge", F32, U8, F32, F32, 9, 0, -0.5, 1.0, 1.0f, false, -0.5, Both},
        {"color_dodge", F32, U16, F32, F32, 9, 0, 2.0, 1.0, 1.0f, true, 2.0, Both},
        // A negative quotient saturates to 0 in an integer result.
        {"color_dodge", U8, F32, F32, F32, -0.5, 1.0, 0.5, 1.0, 1.0f, false, 0, Both},
        // NaN colours: 1 on the kernels, NaN on the loops.
        {"color_dodge", F32, F32, F32, F32, 0.5, 1.0, NAN, 1.0, 1.0f, false, NAN, LoopOnly},
        {"color_dodge", F32, F32, F32, F32, 0.5, 1.0, NAN, 1.0, 1.0f, false, 1.0, KernelOnly},
        {"color_dodge", F32, F32, F32, F32, 0.5, 1.0, NAN, 1.0, 1.0f, true, 0.0, KernelOnly},
    };
    checkWorked(rows, sizeof(rows) / sizeof(rows[0]));
}

// ---- division edges ------------------------------------------------------------

// Colour burn and colour dodge at the ends of either colour, opaque, 8-bit
// everywhere: one colour fixed at 0 or 255 and the other running through
// all 256 values, on both paths, with the result each blend gives there.
TEST(BlendDivisionEdges, BurnAndDodgeAtBlackAndWhite)
{
    struct Edge
    {
        const char* family;
        int fixedOperand; // 0 the backdrop, 1 the source
        Bits fixed;
        Bits (*want)(Bits other);
    };
    const Edge edges[] = {
        // s = 0: white stays white, everything else burns to black.
        {"color_burn", 1, 0, [](Bits b) { return b == 255 ? Bits(255) : Bits(0); }},
        {"color_burn", 1, 255, [](Bits b) { return b; }}, // s = 1 keeps b
        {"color_burn", 0, 0, [](Bits) { return Bits(0); }},
        {"color_burn", 0, 255, [](Bits) { return Bits(255); }},
        {"color_dodge", 1, 0, [](Bits b) { return b; }}, // s = 0 keeps b
        // s = 1: black stays black, everything else dodges to white.
        {"color_dodge", 1, 255, [](Bits b) { return b == 0 ? Bits(0) : Bits(255); }},
        {"color_dodge", 0, 0, [](Bits) { return Bits(0); }},
        {"color_dodge", 0, 255, [](Bits) { return Bits(255); }},
    };
    for (const Edge& e : edges)
    {
        const FamilyRow& f = familyNamed(e.family);
        for (bool vector : {false, true})
        {
            if (vector && !haveKernels())
                continue;
            Operands in(U8, U8, U8, 256);
            for (Bits v = 0; v < 256; ++v)
            {
                in.x1.set(v, e.fixedOperand == 0 ? e.fixed : v);
                in.x2.set(v, e.fixedOperand == 1 ? e.fixed : v);
                in.a1.set(v, 255);
                in.a2.set(v, 255);
            }
            Ptr op;
            f.create(op, U8, U8, U8, U8, U8);
            Elems r(U8, 256);
            const BlockSize s{256, 1};
            {
                PathOverride path(vector);
                op->processTile(r.ptr(), in.x1.ptr(), in.a1.ptr(), in.x2.ptr(), in.a2.ptr(), &s, 0);
            }
            for (Bits v = 0; v < 256; ++v)
                ASSERT_EQ(e.want(v), r.get(v)) << e.family << (e.fixedOperand == 0 ? " b = " : " s = ") << e.fixed
                                               << " with the other " << v << (vector ? " (kernel)" : " (loop)");
        }
    }
}

// The same ends and one float step inside them, in every result type,
// under full, partial and zero alphas, with and without the complement
// flag: each path against its own model.
TEST(BlendDivisionEdges, BurnAndDodgeNearTheEndsOnBothPaths)
{
    const float values[] = {0.0f, std::nextafter(0.0f, 1.0f), 0.5f, std::nextafter(1.0f, 0.0f), 1.0f};
    const float alphas[] = {1.0f, 0.6f, 0.0f};
    constexpr size_t n = 240; // 5 x 5 x 3 x 3 cases, padded to a multiple of 16
    for (const char* name : {"color_burn", "color_dodge"})
    {
        const FamilyRow& f = familyNamed(name);
        Operands in(F32, F32, F32, n);
        size_t i = 0;
        for (float b : values)
            for (float s : values)
                for (float a1 : alphas)
                    for (float a2 : alphas)
                    {
                        in.x1.set(i, RefModel::bitsOf(b));
                        in.x2.set(i, RefModel::bitsOf(s));
                        in.a1.set(i, RefModel::bitsOf(a1));
                        in.a2.set(i, RefModel::bitsOf(a2));
                        ++i;
                    }
        for (; i < n; ++i)
        {
            in.x1.set(i, RefModel::bitsOf(1.0f));
            in.x2.set(i, RefModel::bitsOf(0.0f));
            in.a1.set(i, RefModel::bitsOf(1.0f));
            in.a2.set(i, RefModel::bitsOf(1.0f));
        }
        for (int r : kTypes)
            checkBothPaths(f, r, in, n, {1.0f, 0.5f});
    }
}

// Operands within their ranges never divide by zero and never form 0 / 0,
// in the rules or in the frame (where a zero result alpha carries the
// backdrop): no floating-point exception flag is raised, so the blends run
// unchanged with those exceptions trapping. The white sources of colour
// dodge and the black ones of colour burn are among the 8-bit pairs. Each
// kernel form runs: the all-8-bit member has its own 16-lane form.
TEST_P(BlendFamily, InRangeOperandsRaiseNoDivisionByZeroOrInvalidFlag)
{
    const FamilyRow& f = GetParam();
    std::mt19937 rng(29);
    constexpr size_t n = 65536;
    for (int r : kTypes)
        for (int x1t : {U8, F32})
        {
            const int x2t = x1t;
            Operands in(x1t, x2t, U8, n);
            for (size_t i = 0; i < n; ++i)
            {
                const Bits b = Bits(i & 255), s = Bits(i >> 8);
                in.x1.set(i, x1t == U8 ? b : RefModel::bitsOf(RefModel::unit(U8, b)));
                in.x2.set(i, x2t == U8 ? s : RefModel::bitsOf(RefModel::unit(U8, s)));
                const Bits a1 = (i / 7) % 3 == 0 ? 0 : Bits(rng() % 256);
                in.a1.set(i, x1t == U8 ? a1 : RefModel::bitsOf(RefModel::unit(U8, a1)));
                in.a2.set(i, (i / 5) % 3 == 0 ? 0 : Bits(rng() % 256));
            }
            for (bool vector : {false, true})
            {
                if (vector && !haveKernels())
                    continue;
                for (bool wide : vector ? kernelForms() : std::vector<bool>{false})
                    for (bool flag : {false, true})
                    {
                        Ptr op;
                        f.create(op, r, x1t, x1t, x2t, U8);
                        op->setOpacity(0.75f);
                        combiner(op).setComplement(flag);
                        Elems out(r, n);
                        const BlockSize s{int32_t(n), 1};
                        PathOverride path(vector);
                        FormOverride form(wide);
                        std::feclearexcept(FE_ALL_EXCEPT);
                        op->processTile(out.ptr(), in.x1.ptr(), in.a1.ptr(), in.x2.ptr(), in.a2.ptr(), &s, 0);
                        const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID);
                        EXPECT_EQ(0, raised) << f.name << " <" << r << ", " << x1t << "> "
                                             << (vector ? wide ? "16-lane kernel" : "SSSE3 kernel" : "loop")
                                             << " complement " << flag << ": "
                                             << ((raised & FE_DIVBYZERO) ? "division by zero " : "")
                                             << ((raised & FE_INVALID) ? "invalid operation" : "");
                    }
            }
        }
}
