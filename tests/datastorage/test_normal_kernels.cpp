// Vector row kernels of the normal blend, every member against the kernels'
// own reference (nearest-even rounding, full value where the numerator is
// not below the coverage, backdrop carried where the coverage is zero).
#include "test_normal_model.h"

#include "datastorage/SimdLevel.h"

#include <gtest/gtest.h>

#include <string>

using namespace NormalTest;

namespace {

// The three ways the operator forms the source alpha of its kernels: the
// mask, the mask times the opacity, and one value for a uniform mask tile
// (the uniform-alpha kernel).
enum class AlphaForm { Mask, MaskOpacity, Uniform };

bool haveKernels() { return Zelto::DataStorage::detectedSimdLevel() > 0; }

#define NEED_KERNELS()                                                                             \
    if (!haveKernels())                                                                            \
    GTEST_SKIP() << "processor without SSE2 and SSSE3"

// Runs the member's kernel of one form (through the operator's entries).
template <int R, int X1, int X2, int M>
void callKernel(AlphaForm form, const BlockSize& s, void* r, const void* x1, const void* a1, const void* x2,
                const void* m, float alpha)
{
    using Op = DataProcessing_blend<R, X1, X1, X2, M>;
    if (form == AlphaForm::Mask)
        Op::processTileSimdFullOpacityEntry(&s, r, x1, a1, x2, m);
    else if (form == AlphaForm::MaskOpacity)
        Op::processTileSimdMaskOpacityEntry(&s, r, x1, a1, x2, m, alpha);
    else
        Op::processTileSimdUniformAlphaEntry(&s, r, x1, a1, x2, m, alpha);
}

struct Geometry
{
    int width, height;
    size_t shiftX2; // elements by which x2 misses a 16-byte boundary
    bool inPlace;   // the result is the backdrop colour's memory
};

// Five operands of 64-element rows, random contents; groups at index
// multiples of 64 are made entirely zero-coverage, and every third group
// partly so, so that both the all-carry shortcut and the merge run.
struct Operands
{
    TBuf r, x1, a1, x2, m;
    size_t n;
    Operands(int rt, int x1t, int x2t, int mt, size_t count, size_t shiftX2, std::mt19937& rng, bool specials)
        : r(rt, count), x1(x1t, count), a1(x1t, count), x2(x2t, count, shiftX2), m(mt, count), n(count)
    {
        for (size_t i = 0; i < n; ++i)
        {
            x1.set(i, randomValue(x1t, rng, specials));
            a1.set(i, randomValue(x1t, rng, specials));
            x2.set(i, randomValue(x2t, rng, specials));
            m.set(i, randomValue(mt, rng, specials));
            const size_t g = i / 16;
            if (g % 4 == 0 || (g % 3 == 0 && (i & 3) == 1))
            {
                a1.set(i, x1t == kTypeF32 && (i & 8) ? floatBits(-0.0f) : 0u);
                m.set(i, 0u);
            }
        }
    }
};

struct KernelCheck
{
    AlphaForm form;
    float alpha;
    Geometry g;
    bool specials;
    uint32_t seed;

    template <int R, int X1, int X2, int M> void run() { runWith<R, X1, X2, M>(g.inPlace && X1 == R); }

    template <int R, int X1, int X2, int M> void runWith(bool inPlace)
    {
        std::mt19937 rng(seed);
        const size_t count = g.height > 1 ? size_t(g.height) * 64 : size_t(std::max(g.width, 64));
        Operands o(R, X1, X2, M, count, g.shiftX2, rng, specials);
        const TBuf backdrop = o.x1;
        void* out = inPlace ? o.x1.ptr() : o.r.ptr();
        const TBuf before = inPlace ? o.x1 : o.r;
        const BlockSize s{g.width, g.height};
        callKernel<R, X1, X2, M>(form, s, out, o.x1.ptr(), o.a1.ptr(), o.x2.ptr(), o.m.ptr(), alpha);
        const TBuf& res = inPlace ? o.x1 : o.r;

        int bad = 0;
        for (size_t i = 0; i < o.n && bad < 5; ++i)
        {
            const int col = int(g.height == 1 ? i : i % 64), row = int(g.height == 1 ? 0 : i / 64);
            const bool inside = g.height >= 1 && row < g.height && col < g.width;
            Bits want = before.get(i);
            if (inside)
            {
                float as = alpha;
                if (form != AlphaForm::Uniform)
                {
                    as = frac(M, o.m.get(i));
                    if (form == AlphaForm::MaskOpacity)
                        as = as * alpha;
                }
                want = compositeModel(Rounding::Kernel, R, X1, X2, backdrop.get(i), o.a1.get(i), o.x2.get(i), as);
            }
            if (res.get(i) != want)
            {
                ++bad;
                ADD_FAILURE() << "member <" << R << "," << X1 << "," << X2 << "," << M << "> form "
                              << int(form) << " element " << i << (inside ? "" : " (outside)") << ": got "
                              << res.get(i) << " want " << want << " (x1 " << backdrop.get(i) << " a1 "
                              << o.a1.get(i) << " x2 " << o.x2.get(i) << " m " << o.m.get(i) << ")";
            }
        }
    }
};

struct FormCase
{
    AlphaForm form;
    float alpha;
};
const FormCase kForms[] = {
    {AlphaForm::Mask, 1.0f},          {AlphaForm::MaskOpacity, 0.5f},  {AlphaForm::MaskOpacity, 0.0019608f},
    {AlphaForm::MaskOpacity, 0.997f}, {AlphaForm::Uniform, 0.25f},     {AlphaForm::Uniform, 128 * (1.0f / 255.0f)},
    {AlphaForm::Uniform, 0.0f},
    // Either side of the smallest alphas for which the kernels detect zero
    // coverage from the integer alphas alone.
    {AlphaForm::MaskOpacity, 0x1p-40f}, {AlphaForm::MaskOpacity, 1e-30f}, {AlphaForm::MaskOpacity, 1e-40f},
    {AlphaForm::Uniform, 0x1p-64f},     {AlphaForm::Uniform, 0x1p-70f},   {AlphaForm::Uniform, 1e-40f},
    // Outside what the operator passes: the kernels apply their steps anyway.
    {AlphaForm::MaskOpacity, -0.4f},  {AlphaForm::MaskOpacity, 1.7f},  {AlphaForm::MaskOpacity, NAN},
    {AlphaForm::Uniform, -0.3f},      {AlphaForm::Uniform, 1.25f},     {AlphaForm::Uniform, INFINITY},
};

TEST(NormalKernels, EveryMemberMatchesTheKernelRuleOnAWholeTileRun)
{
    NEED_KERNELS();
    for (const FormCase& f : kForms)
        forAllMembers(KernelCheck{f.form, f.alpha, {4096, 1, 0, false}, false, 11});
}

TEST(NormalKernels, FloatOperandsOutsideTheRangeSaturate)
{
    NEED_KERNELS();
    for (const FormCase& f : kForms)
        forAllMembers(KernelCheck{f.form, f.alpha, {4096, 1, 0, false}, true, 12});
}

TEST(NormalKernels, BlockGeometryAndMemoryPaths)
{
    NEED_KERNELS();
    const Geometry shapes[] = {
        {16, 64, 0, false}, // one group per row, rows 64 elements apart
        {48, 5, 0, false},  // elements 48..63 of each row stay
        {64, 3, 1, false},  // x2 one element off a boundary: unaligned path
        {32, 2, 0, true},   // in place over the backdrop
        {16, 0, 0, false},  // nothing touched
        {0, 4, 0, false},   // nothing touched
        {-16, 4, 0, false}, // nothing touched
    };
    for (const Geometry& g : shapes)
        for (AlphaForm form : {AlphaForm::Mask, AlphaForm::MaskOpacity, AlphaForm::Uniform})
        {
            SCOPED_TRACE("width " + std::to_string(g.width) + " height " + std::to_string(g.height));
            forAllMembers(KernelCheck{form, 0.6f, g, true, 13});
        }
}

TEST(NormalKernels, AStepOf32WalksEveryOtherGroup)
{
    // The entries always pass 16; the kernel itself walks by the given step.
    NEED_KERNELS();
    TBuf r(kTypeU8, 64), x1(kTypeU8, 64), a1(kTypeU8, 64), x2(kTypeU8, 64), m(kTypeU8, 64);
    for (size_t i = 0; i < 64; ++i)
    {
        x1.set(i, 10);
        a1.set(i, 255);
        x2.set(i, 200);
        m.set(i, 255);
    }
    const BlockSize s{64, 1};
    DataProcessing_blend<-1, -1, -1, -1, -1>::processTileSimdFullOpacity(&s, 32, r.ptr(), x1.ptr(), a1.ptr(),
                                                                         x2.ptr(), m.ptr());
    for (size_t i = 0; i < 64; ++i)
        EXPECT_EQ(r.get(i), (i % 32) < 16 ? 200u : 0xA5u) << i;
}

// Literal values, so that a fault the reference might share shows too.
struct Literal
{
    const char* what;
    int r, x1t, x2t, mt;
    AlphaForm form;
    float alpha;
    double x1, a1, x2, m;
    double want; // u8/u16 value, or the float result
};

const Literal kLiterals[] = {
    {"coverage 1 keeps the backdrop", -1, -1, -1, -1, AlphaForm::MaskOpacity, 0.5f, 7, 255, 90, 0, 7},
    {"source alone", -1, -1, -1, -1, AlphaForm::MaskOpacity, 0.5f, 3, 0, 100, 255, 100},
    {"opacity 0.75", -1, -1, -1, -1, AlphaForm::MaskOpacity, 0.75f, 200, 128, 50, 128, 118},
    {"exact half to even (127.5)", -1, -1, -1, -1, AlphaForm::MaskOpacity, 0.5f, 0, 255, 255, 255, 128},
    {"tiny coverage is computed", -1, -1, -1, -1, AlphaForm::MaskOpacity, 0.00196f, 0, 0, 250, 1, 250},
    {"u16 backdrop carried: 129", -1, -2, -1, -1, AlphaForm::MaskOpacity, 0.5f, 129, 0, 9, 0, 0},
    {"u16 backdrop carried: 130", -1, -2, -1, -1, AlphaForm::MaskOpacity, 0.5f, 130, 0, 9, 0, 1},
    {"u16 backdrop carried: 65408", -1, -2, -1, -1, AlphaForm::MaskOpacity, 0.5f, 65408, 0, 9, 0, 255},
    {"float source 1.5 clamps", -1, -1, -3, -1, AlphaForm::MaskOpacity, 0.5f, 0, 0, 1.5, 255, 255},
    {"float source -0.5 saturates to 0", -1, -1, -3, -1, AlphaForm::Mask, 1.0f, 0, 0, -0.5, 255, 0},
    {"float source -0.002 saturates to 0", -1, -1, -3, -1, AlphaForm::Mask, 1.0f, 0, 0, -0.002, 255, 0},
    {"numerator above coverage at 1", -3, -1, -1, -1, AlphaForm::Mask, 1.0f, 255, 1, 255, 4, 1.0},
    {"float 0.4 from floats", -3, -3, -3, -3, AlphaForm::Mask, 1.0f, 0.2, 1, 0.6, 0.5, 0.4f},
    {"u16 26214", -2, -3, -3, -3, AlphaForm::Mask, 1.0f, 0.2, 1, 0.6, 0.5, 26214},
    {"tie 178.5 to 178", -1, -3, -3, -3, AlphaForm::Mask, 1.0f, 0.3, 0, 0.7, 0.25, 178},
    {"zero coverage 76.5 to 76", -1, -3, -3, -3, AlphaForm::Mask, 1.0f, 0.3, 0, 0.7, 0, 76},
    {"zero coverage 254.5 to 254", -1, -3, -3, -3, AlphaForm::Mask, 1.0f, 0.99803919, 0, 0.7, 0, 254},
    {"zero coverage 0.5 to 128", -1, -3, -3, -3, AlphaForm::Mask, 1.0f, 0.5, 0, 0.7, 0, 128},
    {"zero coverage 0.5 to 32768", -2, -3, -3, -3, AlphaForm::Mask, 1.0f, 0.5, 0, 0.7, 0, 32768},
    {"zero coverage -0.25 saturates to 0", -2, -3, -3, -3, AlphaForm::Mask, 1.0f, -0.25, 0, 0.7, 0, 0},
    {"-0.0 coverage takes backdrop", -3, -3, -3, -3, AlphaForm::Mask, 1.0f, 0.3, -0.0, 0.9, -0.0, 0.3f},
    {"negative coverage quotient 2", -3, -3, -3, -3, AlphaForm::Mask, 1.0f, 2, -1, 0, 0, 2.0},
    {"u16 quotient 2 saturates", -2, -3, -3, -3, AlphaForm::Mask, 1.0f, 2, -1, 0, 0, 65535},
    {"float backdrop 1.0000076 saturates in u16", -2, -3, -3, -3, AlphaForm::Mask, 1.0f, 1.0000076, 0, 0, 0, 65535},
    {"float backdrop 1.5 saturates in u16", -2, -3, -3, -3, AlphaForm::Mask, 1.0f, 1.5, 0, 0, 0, 65535},
    {"negative mask -6 (quotient 3 saturates)", -1, -1, -1, -3, AlphaForm::MaskOpacity, 0.5f, 0, 128, 255, -6.0, 255},
    {"u8 backdrop 1 carried to u16", -2, -1, -1, -1, AlphaForm::Mask, 1.0f, 1, 0, 0, 0, 257},
    {"uniform alpha 0.5 over opaque", -1, -1, -1, -1, AlphaForm::Uniform, 0.5f, 0, 255, 255, 0, 128},
};

struct LiteralRun
{
    const Literal& c;
    template <int R, int X1, int X2, int M> void run()
    {
        if (R != c.r || X1 != c.x1t || X2 != c.x2t || M != c.mt)
            return;
        TBuf r(R, 16), x1(X1, 16), a1(X1, 16), x2(X2, 16), m(M, 16);
        for (size_t i = 0; i < 16; ++i)
        {
            x1.setValue(i, c.x1);
            a1.setValue(i, c.a1);
            x2.setValue(i, c.x2);
            m.setValue(i, c.m);
        }
        const BlockSize s{16, 1};
        callKernel<R, X1, X2, M>(c.form, s, r.ptr(), x1.ptr(), a1.ptr(), x2.ptr(), m.ptr(), c.alpha);
        const Bits want = R == kTypeF32 ? floatBits(static_cast<float>(c.want)) : Bits(c.want);
        for (size_t i = 0; i < 16; ++i)
            EXPECT_EQ(r.get(i), want) << c.what << " lane " << i;
    }
};

TEST(NormalKernels, LiteralCases)
{
    NEED_KERNELS();
    for (const Literal& c : kLiterals)
        forAllMembers(LiteralRun{c});
}

TEST(NormalKernels, EverySixteenBitBackdropCarriesIntoEightBits)
{
    NEED_KERNELS();
    // Zero coverage everywhere: every u16 value goes through the carry.
    TBuf r(kTypeU8, 65536), x1(kTypeU16, 65536), zero(kTypeU8, 65536), x2(kTypeU8, 65536);
    for (size_t i = 0; i < 65536; ++i)
    {
        x1.set(i, Bits(i));
        zero.set(i, 0);
        x2.set(i, 77);
    }
    std::vector<uint16_t> a1(65536, 0);
    const BlockSize s{4096, 1};
    for (size_t run = 0; run < 16; ++run)
        DataProcessing_blend<-1, -2, -2, -1, -1>::processTileSimdFullOpacityEntry(
            &s, r.ptr(run * 4096), x1.ptr(run * 4096), a1.data() + run * 4096, x2.ptr(run * 4096),
            zero.ptr(run * 4096));
    for (size_t v = 0; v < 65536; ++v)
        ASSERT_EQ(r.get(v), (v + 127) / 257) << v;
}

TEST(NormalKernels, NanOpacityGivesTheFullValueEverywhere)
{
    NEED_KERNELS();
    TBuf r(kTypeF32, 16), x(kTypeF32, 16);
    for (size_t i = 0; i < 16; ++i)
        x.set(i, 0); // a1 = m = 0: zero coverage with any number
    const BlockSize s{16, 1};
    DataProcessing_blend<-3, -3, -3, -3, -3>::processTileSimdMaskOpacityEntry(&s, r.ptr(), x.ptr(), x.ptr(), x.ptr(),
                                                                              x.ptr(), NAN);
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(r.get(i), floatBits(1.0f));
}

} // namespace
