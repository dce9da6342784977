// Row work of the masked interpolation: every vector kernel against the
// model with the kernels' rounding, every plain loop against the model with
// the loops' rounding, for all type combinations, aligned and misaligned
// blocks, full-width runs and ragged widths; exhaustive 8-bit checks and the
// places where the two paths are meant to differ.
#include "datastorage/SimdLevel.h"
#include "datastorage/interp/InterpRows.h"

#include "datastorage/test_interp_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Zelto::DataStorage;
using namespace InterpModel;

namespace {

bool haveKernels() { return detectedSimdLevel() > 0; }

enum class Form { Mask, MaskOpacity, Constant };

struct Block
{
    int w, h, x0, y0, shift; // shift moves every buffer by elements, to misalign
};

// The blocks a kernel may get (widths multiple of 16) and the ragged ones
// only the loops get.
const Block kKernelBlocks[] = {{16, 1, 0, 0, 0},  {16, 5, 16, 3, 0}, {32, 7, 1, 2, 0},  {48, 4, 13, 60, 0},
                               {64, 64, 0, 0, 0}, {64, 3, 0, 5, 1},  {64 * 3, 1, 0, 10, 0}, {64 * 2, 1, 0, 0, 3}};
const Block kRaggedBlocks[] = {{1, 1, 0, 0, 0}, {17, 3, 2, 1, 0}, {63, 2, 1, 0, 0}, {64 * 2 + 5, 1, 0, 4, 0}};

int indexOf(const Block& b, int x, int y) { return (b.y0 + y) * 64 + b.x0 + x + b.shift; }

template <int P> Interp::ScalarArg<P> argOf(S v)
{
    if constexpr (P == kTypeF32)
        return v.f;
    else
        return v.i;
}

// Runs one form on one block (kernel or loop) and compares with the model.
template <int R, int A, int B, int T>
void checkBlock(Form form, const Block& blk, bool kernel, std::mt19937& rng)
{
    constexpr int P = Interp::commonType<A, B, T>();
    TileBuf ta(A), tb(B), tt(T), tr(R);
    for (int i = 0; i < 64 * 64 + 64; ++i)
    {
        ta.set(i, randomSample(A, rng, true));
        tb.set(i, randomSample(B, rng, true));
        tt.set(i, randomSample(T, rng, true));
    }
    // The mix value or opacity: random, with the ends of the scale now and then.
    S q = randomSample(P, rng, false);
    if (rng() % 5 == 0)
        q = P == F32 ? f32(rng() % 2 ? 1.0f : 0.0f) : S{P, rng() % 2 ? (P == U8 ? 255u : 65535u) : 0u, 0.0f};
    const std::vector<uint8_t> before = tr.raw;

    const BlockSize size{blk.w, blk.h};
    const int first = indexOf(blk, 0, 0);
    void* r = tr.at(first);
    const void *a = ta.at(first), *b = tb.at(first), *t = tt.at(first);
    const Round round = kernel ? Round::Nearest : Round::Trunc;
    if (form == Form::Mask)
    {
        if (kernel)
            Interp::maskRowsSimd<R, A, B, T>(&size, r, a, b, t);
        else
            Interp::maskRowsPlain<R, A, B, T>(size, static_cast<ElemT<R>*>(r), static_cast<const ElemT<A>*>(a),
                                              static_cast<const ElemT<B>*>(b), static_cast<const ElemT<T>*>(t));
    }
    else if (form == Form::MaskOpacity)
    {
        if (kernel)
            Interp::maskOpacityRowsSimd<R, A, B, T>(&size, argOf<P>(q), r, a, b, t);
        else
            Interp::maskOpacityRowsPlain<R, A, B, T>(
                size, ElemT<P>(argOf<P>(q)), static_cast<ElemT<R>*>(r), static_cast<const ElemT<A>*>(a),
                static_cast<const ElemT<B>*>(b), static_cast<const ElemT<T>*>(t));
    }
    else
    {
        if (kernel)
            Interp::constantRowsSimd<R, A, B, P>(&size, argOf<P>(q), r, a, b);
        else
            Interp::constantRowsPlain<R, A, B, P>(size, ElemT<P>(argOf<P>(q)), static_cast<ElemT<R>*>(r),
                                                  static_cast<const ElemT<A>*>(a), static_cast<const ElemT<B>*>(b));
    }

    std::vector<bool> inside(64 * 64 + 64, false);
    for (int y = 0; y < blk.h; ++y)
        for (int x = 0; x < blk.w; ++x)
        {
            const int i = indexOf(blk, x, y);
            inside[size_t(i)] = true;
            const S va = ta.get(i), vb = tb.get(i), vt = tt.get(i);
            const S want = form == Form::Mask          ? maskValue(R, va, vb, vt, round)
                           : form == Form::MaskOpacity ? maskOpacityValue(R, va, vb, vt, q, round)
                                                       : constantValue(R, va, vb, q, round);
            const S got = tr.get(i);
            if (!sameBits(got, want))
            {
                ADD_FAILURE() << "form " << int(form) << (kernel ? " kernel" : " loop") << " <" << R << "," << A
                              << "," << B << "," << T << "> block " << blk.w << "x" << blk.h << " at (" << x
                              << "," << y << "): a=" << asDouble(va) << " b=" << asDouble(vb)
                              << " t=" << asDouble(vt) << " q=" << asDouble(q) << " got " << asDouble(got)
                              << " want " << asDouble(want);
                return;
            }
        }
    const size_t es = size_t(elemSize(R));
    for (size_t i = 0; i < inside.size(); ++i)
        if (!inside[i] && std::memcmp(tr.at(int(i)), before.data() + (tr.at(int(i)) - tr.raw.data()), es) != 0)
        {
            ADD_FAILURE() << "write outside the block at element " << i;
            return;
        }
}

template <int R, int A, int B, int T> void checkMember()
{
    std::mt19937 rng(uint32_t(1000 + R * 100 + A * 10 + T * 3 + B));
    for (Form f : {Form::Mask, Form::MaskOpacity, Form::Constant})
    {
        for (const Block& blk : kKernelBlocks)
        {
            if (haveKernels())
                checkBlock<R, A, B, T>(f, blk, true, rng);
            checkBlock<R, A, B, T>(f, blk, false, rng);
        }
        for (const Block& blk : kRaggedBlocks)
            checkBlock<R, A, B, T>(f, blk, false, rng);
    }
}

TEST(InterpRows, EveryCombinationMatchesItsModelOnBothPaths)
{
    runEachMember(ZELTO_INTERP_ALL_MEMBER_CHECKS);
}

// ---- exhaustive 8-bit -----------------------------------------------------

// All (a, b, t) triples of the 8-bit member through the mask kernel and all
// (t, q) pairs with a spread of (a, b) through the mask-opacity kernel: the
// kernels equal the loops exactly on integer operands.
TEST(InterpRows, Exhaustive8BitKernelsEqualLoops)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    alignas(16) uint8_t a[64 * 64], b[64 * 64], t[64 * 64], rk[64 * 64], rp[64 * 64];
    const BlockSize full{64 * 64, 1};
    // 4096 elements per call: a fixed, b and t over all 256 x 16 sub-blocks.
    for (int va = 0; va < 256; ++va)
        for (int part = 0; part < 16; ++part)
        {
            for (int i = 0; i < 4096; ++i)
            {
                a[i] = uint8_t(va);
                b[i] = uint8_t(part * 16 + (i >> 8));
                t[i] = uint8_t(i & 255);
            }
            Interp::maskRowsSimd<-1, -1, -1, -1>(&full, rk, a, b, t);
            Interp::maskRowsPlain<-1, -1, -1, -1>(full, rp, a, b, t);
            ASSERT_EQ(0, std::memcmp(rk, rp, sizeof rk)) << "a=" << va;
            for (int i = 0; i < 4096; ++i)
                ASSERT_EQ(rp[i], ((255 - t[i]) * va + t[i] * b[i] + 127) / 255);
        }
    for (int q = 0; q < 256; ++q)
    {
        for (int i = 0; i < 4096; ++i)
        {
            t[i] = uint8_t(i & 255);
            a[i] = uint8_t((i >> 8) * 17);
            b[i] = uint8_t(255 - (i >> 8) * 13);
        }
        Interp::maskOpacityRowsSimd<-1, -1, -1, -1>(&full, uint32_t(q), rk, a, b, t);
        Interp::maskOpacityRowsPlain<-1, -1, -1, -1>(full, uint8_t(q), rp, a, b, t);
        ASSERT_EQ(0, std::memcmp(rk, rp, sizeof rk)) << "q=" << q;
    }
    // Every (a, b) pair under every constant mix value.
    for (int tp = 0; tp < 256; ++tp)
        for (int part = 0; part < 16; ++part)
        {
            for (int i = 0; i < 4096; ++i)
                a[i] = uint8_t(i & 255), b[i] = uint8_t(part * 16 + (i >> 8));
            Interp::constantRowsSimd<-1, -1, -1, -1>(&full, uint32_t(tp), rk, a, b);
            Interp::constantRowsPlain<-1, -1, -1, -1>(full, uint8_t(tp), rp, a, b);
            ASSERT_EQ(0, std::memcmp(rk, rp, sizeof rk)) << "tP=" << tp;
        }
}

// 16-bit lerp with all 65536 mix values over fixed operand spreads: exact
// shift-and-add division against true division.
TEST(InterpRows, SixteenBitDivisionIsExact)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    alignas(16) uint16_t a[4096], b[4096], t[4096], r[4096];
    const BlockSize full{4096, 1};
    const uint16_t pairs[][2] = {{0, 65535}, {65535, 0}, {1, 65534}, {40000, 40001}, {12345, 54321}};
    for (const auto& pr : pairs)
        for (uint32_t base = 0; base < 65536; base += 4096)
        {
            for (int i = 0; i < 4096; ++i)
                a[i] = pr[0], b[i] = pr[1], t[i] = uint16_t(base + i);
            Interp::maskRowsSimd<-2, -2, -2, -2>(&full, r, a, b, t);
            for (int i = 0; i < 4096; ++i)
                ASSERT_EQ(r[i], (uint64_t(65535 - t[i]) * a[i] + uint64_t(t[i]) * b[i] + 32767) / 65535)
                    << "t=" << t[i];
        }
}

// ---- where the paths are meant to differ -----------------------------------

struct FloatCase
{
    const char* what;
    float value;
    uint32_t kernel8, loop8, kernel16, loop16;
};

// A float operand brought to 8 or 16 bits: ties go to even in the kernels,
// upwards in the loops; out-of-range values saturate to 0..full on both.
TEST(InterpRows, FloatToIntegerDiffersOnlyAsAgreed)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    const float half8 = 118.5f / 255.0f;
    ASSERT_EQ(half8 * 255.0f, 118.5f);
    const float half16 = 2.5f / 65535.0f;
    ASSERT_EQ(half16 * 65535.0f, 2.5f);
    const FloatCase cases[] = {
        {"8-bit half", half8, 118, 119, uint32_t(std::nearbyint(half8 * 65535.0f)), uint32_t(half8 * 65535.0f + 0.5f)},
        {"16-bit half", half16, 0, 0, 2, 3},
        {"1.5", 1.5f, 255, 255, 65535, 65535},
        {"1.0000076", 1.0000076f, 255, 255, 65535, 65535},
        {"3e9", 3e9f, 255, 255, 65535, 65535},
        {"+infinity", std::numeric_limits<float>::infinity(), 255, 255, 65535, 65535},
        {"-0.003", -0.003f, 0, 0, 0, 0},
        {"-infinity", -std::numeric_limits<float>::infinity(), 0, 0, 0, 0},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0},
    };
    for (const FloatCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // <-1,-1,-1,-3> at full opacity with A = 0 and B = 255 stores T in 8 bits.
        alignas(16) float t[16];
        alignas(16) uint8_t a8[16] = {}, b8[16], r8[16];
        alignas(16) uint16_t a16[16] = {}, b16[16], r16[16];
        for (int i = 0; i < 16; ++i)
            t[i] = c.value, b8[i] = 255, b16[i] = 65535;
        const BlockSize s{16, 1};
        Interp::maskRowsSimd<-1, -1, -1, -3>(&s, r8, a8, b8, t);
        EXPECT_EQ(r8[0], c.kernel8);
        Interp::maskRowsPlain<-1, -1, -1, -3>(s, r8, a8, b8, t);
        EXPECT_EQ(r8[0], c.loop8);
        Interp::maskRowsSimd<-2, -2, -2, -3>(&s, r16, a16, b16, t);
        EXPECT_EQ(r16[0], c.kernel16 & 0xFFFF);
        Interp::maskRowsPlain<-2, -2, -2, -3>(s, r16, a16, b16, t);
        EXPECT_EQ(r16[0], c.loop16 & 0xFFFF);
    }
}

// Figures of the kernel descriptions, one row each.
TEST(InterpRows, DocumentedValues)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    const BlockSize s{16, 1};
    alignas(16) uint8_t a8[16], b8[16], t8[16], r8[16];
    alignas(16) uint16_t a16[16], b16[16], t16[16], r16[16];
    alignas(16) float af[16], bf[16], tf[16], rf[16];
    auto fill8 = [&](int a, int b, int t) { std::fill(a8, a8 + 16, a), std::fill(b8, b8 + 16, b), std::fill(t8, t8 + 16, t); };
    auto fill16 = [&](int a, int b, int t) { std::fill(a16, a16 + 16, a), std::fill(b16, b16 + 16, b), std::fill(t16, t16 + 16, t); };
    auto fillf = [&](float a, float b, float t) { std::fill(af, af + 16, a), std::fill(bf, bf + 16, b), std::fill(tf, tf + 16, t); };

    fill8(0, 255, 127);
    Interp::maskRowsSimd<-1, -1, -1, -1>(&s, r8, a8, b8, t8);
    EXPECT_EQ(r8[3], 127);
    fill8(10, 200, 255);
    Interp::maskRowsSimd<-1, -1, -1, -1>(&s, r8, a8, b8, t8);
    EXPECT_EQ(r8[3], 200);
    fill8(0, 255, 128);
    Interp::maskRowsSimd<-2, -1, -1, -1>(&s, r16, a8, b8, t8);
    EXPECT_EQ(r16[5], 32896);
    fill16(0, 65535, 32768);
    Interp::maskRowsSimd<-1, -1, -1, -2>(&s, r8, a8, b8, t16); // a8 = 0, b8 = 255 still
    EXPECT_EQ(r8[0], 127);
    Interp::maskRowsSimd<-1, -2, -2, -2>(&s, r8, a16, b16, t16);
    EXPECT_EQ(r8[0], 127);
    Interp::maskRowsSimd<-2, -2, -2, -2>(&s, r16, a16, b16, t16);
    EXPECT_EQ(r16[0], 32768);
    fill8(255, 0, 1);
    fill16(0, 0, 0);
    Interp::maskRowsSimd<-1, -1, -2, -1>(&s, r8, a8, b16, t8);
    EXPECT_EQ(r8[0], 254);
    fill16(1000, 60000, 30000);
    Interp::maskRowsSimd<-3, -2, -2, -2>(&s, rf, a16, b16, t16);
    EXPECT_EQ(rf[0], 28008 * C16);
    fillf(0.2f, 0.9f, 0.3f);
    Interp::maskRowsSimd<-3, -3, -3, -3>(&s, rf, af, bf, tf);
    EXPECT_EQ(rf[0], 0.410000026f);
    fillf(-0.0f, -0.0f, 0.5f);
    Interp::maskRowsSimd<-3, -3, -3, -3>(&s, rf, af, bf, tf);
    EXPECT_TRUE(std::signbit(rf[0])) << "the kernel keeps a negative zero";
    Interp::maskRowsPlain<-3, -3, -3, -3>(s, rf, af, bf, tf);
    EXPECT_FALSE(std::signbit(rf[0])) << "the loop makes it positive";
    // Mask times opacity: <-2,-1,-1,-1> with op8 = 128 stores 104 * 257.
    fill8(10, 250, 200);
    Interp::maskOpacityRowsSimd<-2, -1, -1, -1>(&s, 128u, r16, a8, b8, t8);
    EXPECT_EQ(r16[0], 26728);
    // <-1,-1,-1,-2> general path 206 where the full-opacity path gives 207.
    fill8(150, 218, 0);
    fill16(0, 0, 54420);
    Interp::maskOpacityRowsSimd<-1, -1, -1, -2>(&s, 65534u, r8, a8, b8, t16);
    EXPECT_EQ(r8[0], 206);
    Interp::maskRowsSimd<-1, -1, -1, -2>(&s, r8, a8, b8, t16);
    EXPECT_EQ(r8[0], 207);
    // Constant kernel, 16-bit t narrowed for an 8-bit lerp.
    fill8(0, 255, 0);
    Interp::constantRowsSimd<-1, -1, -1, -2>(&s, 32896u, r8, a8, b8);
    EXPECT_EQ(r8[0], 128);
    fill16(0, 0, 0);
    fill8(255, 0, 0);
    Interp::constantRowsSimd<-1, -1, -2, -2>(&s, 257u, r8, a8, b16);
    EXPECT_EQ(r8[0], 254);
    fillf(0.0f, 1.0f, 0.0f);
    Interp::constantRowsSimd<-3, -3, -3, -1>(&s, 128u, rf, af, bf);
    EXPECT_EQ(rf[0], 0.50196081f);
}

TEST(InterpRows, EmptyBlocksWriteNothing)
{
    alignas(16) uint8_t a[64 * 64] = {}, r[64 * 64];
    std::memset(r, 0x5A, sizeof r);
    for (const BlockSize s : {BlockSize{16, 0}, BlockSize{16, -3}, BlockSize{0, 4}})
    {
        if (haveKernels())
        {
            const int ret = Interp::maskRowsSimd<-1, -1, -1, -1>(&s, r, a, a, a);
            EXPECT_EQ(ret, s.height < 1 ? s.height : 0);
        }
        Interp::maskRowsPlain<-1, -1, -1, -1>(s, r, a, a, a);
    }
    for (uint8_t v : r)
        ASSERT_EQ(v, 0x5A);
}

} // namespace
