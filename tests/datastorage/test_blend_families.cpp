// The blend families of the family table (subtract, divide, difference,
// exclusion, ...): every member of every family against the shared
// reference model on both paths, the factories, and each family's worked
// values as literals.
#include "datastorage/SimdLevel.h"
#include "datastorage/blend/CombinerFn.h"
#include "test_reference_model.h"

#include <QLoggingCategory>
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

namespace {

using Ptr = BaseDataProcessing::ptr_t;
using Factory = Ptr& (*)(Ptr&, int32_t, int32_t, int32_t, int32_t, int32_t);

struct FamilyRow
{
    const char* name;
    Factory create;
    RefModel::Numerator model;       // the scalar loops
    RefModel::Numerator kernelModel; // the kernels
    bool kernels;                    // false: the scalar loops on every processor
    RefModel::Numerator modelOn(bool vector) const { return vector ? kernelModel : model; }
};

// One row per family of the table: its factory and its model.
#define BLEND_TEST_ROW(name, Name, kernels)                                                                     \
    {#name, &DataProcessing_##name<>::create, &RefModel::Name::numerator,                                      \
     RefModel::KernelNumerator<RefModel::Name>::value, DataProcessing_##name<-1, -1, -1, -1, -1>::kHasKernels},
const FamilyRow kFamilies[] = {ZELTO_BLEND_FAMILIES(BLEND_TEST_ROW)};
#undef BLEND_TEST_ROW

constexpr int kTypes[] = {U8, U16, F32};

bool haveKernels() { return detectedSimdLevel() > 0; }

// Forces the scalar loops (level 0) or allows the kernels, then restores.
struct PathOverride
{
    explicit PathOverride(bool vector) { setCpuSimdLevelOverride(vector ? 1 : 0); }
    ~PathOverride() { setCpuSimdLevelOverride(-1); }
};

// n elements of a run-time type, starting `shift` elements past a 16-byte
// boundary, with a sentinel around them.
struct Elems
{
    int type;
    std::vector<uint8_t> raw;
    size_t offset;

    Elems(int t, size_t n, size_t shift = 0) : type(t), raw((n + 64) * size() + 64, 0xA5)
    {
        const uintptr_t p = reinterpret_cast<uintptr_t>(raw.data());
        offset = ((16 - (p & 15)) & 15) + shift * size();
    }
    size_t size() const { return type == U8 ? 1 : type == U16 ? 2 : 4; }
    void* ptr() { return raw.data() + offset; }
    Bits get(size_t i) const
    {
        Bits v = 0;
        std::memcpy(&v, raw.data() + offset + i * size(), size());
        return v;
    }
    void set(size_t i, Bits v) { std::memcpy(raw.data() + offset + i * size(), &v, size()); }
};

// Same stored element; any NaN matches any NaN.
bool sameBits(int type, Bits got, Bits want)
{
    if (type == F32 && std::isnan(RefModel::floatOf(got)) && std::isnan(RefModel::floatOf(want)))
        return true;
    return got == want;
}

std::string show(int type, Bits v)
{
    return type == F32 ? std::to_string(RefModel::floatOf(v)) + " (" + std::to_string(v) + ")" : std::to_string(v);
}

// Colour values: for u8, operand 0 (x1) and 1 (x2) together run through
// every pair over 65536 elements; u16 and float mix edges with random
// values, float also values outside 0..1 and NaN.
Bits colourValue(int type, size_t i, int operand, std::mt19937& rng)
{
    if (type == U8)
        return operand == 0 ? Bits(i & 255) : Bits((i >> 8) & 255);
    if (type == U16)
    {
        static const Bits edges[] = {0, 1, 127, 128, 129, 130, 257, 32767, 32768, 65407, 65408, 65534, 65535};
        return i % 7 == 0 ? edges[(i / 7) % 13] : Bits(rng() & 0xFFFF);
    }
    static const float odd[] = {0.0f, 1.0f, -0.0f, 0.5f, 1.5f, -0.25f, std::numeric_limits<float>::quiet_NaN(),
                                2.5f / 255.0f, 2.5f / 65535.0f, 1e-10f, 0.3f};
    if (i % 9 == 0)
        return RefModel::bitsOf(odd[(i / 9) % 11]);
    return RefModel::bitsOf(std::uniform_real_distribution<float>(0.0f, 1.0f)(rng));
}

// Alphas: zero, full and values between, so that every branch (zero
// coverage, num reaching ao, the quotient) occurs.
Bits alphaValue(int type, size_t i, std::mt19937& rng)
{
    const int pick = int((i * 7 + (i >> 6)) % 5);
    if (type == F32)
        return RefModel::bitsOf(pick == 0 ? 0.0f : pick == 1 ? 1.0f : std::uniform_real_distribution<float>(0, 1)(rng));
    const Bits full = RefModel::fullOf(type);
    return pick == 0 ? 0 : pick == 1 ? full : Bits(rng() % (full + 1));
}

struct Operands
{
    Elems x1, a1, x2, a2;
    Operands(int x1t, int x2t, int a2t, size_t n, size_t shift = 0)
        : x1(x1t, n, shift), a1(x1t, n, shift), x2(x2t, n, shift), a2(a2t, n, shift)
    {
    }
};

CombinerBase& combiner(Ptr& op) { return static_cast<CombinerBase&>(*op); }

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
                                                 in.a2.get(i), rounding);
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
// misaligned rows; and over steps whose 16 alphas are all zero (the
// backdrop carried without the composite) beside steps with some.
TEST_P(BlendFamily, EightBitMemberMatchesTheModelOnEveryKernelForm)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    const FamilyRow& f = GetParam();
    if (!f.kernels)
        GTEST_SKIP() << "a family without row kernels";
    std::vector<bool> forms{false};
    if (cpuHasAvx512())
        forms.push_back(true);
    struct FormOverride
    {
        explicit FormOverride(bool wide) { setCpuHasAvx512Override(wide ? -1 : 0); }
        ~FormOverride() { setCpuHasAvx512Override(-1); }
    };
    constexpr size_t n = 4096;
    for (bool wide : forms)
    {
        const FormOverride form(wide);
        SCOPED_TRACE(wide ? "AVX-512 form" : "SSSE3 form");
        for (int run = 0; run < 17; ++run)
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
                // The last run, misaligned: every third step without alpha,
                // every fifth with one lane of alpha only.
                const size_t step = i / 16;
                if (run == 16 && (step % 3 == 0 || (step % 5 == 0 && i % 16 != 9)))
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
                                                                 : RefModel::Rounding::HalfUp)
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

Bits bitsOfValue(int type, double v) { return type == F32 ? RefModel::bitsOf(float(v)) : Bits(v); }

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
