// Uniform-alpha compositing: the vector kernel of every (result, backdrop,
// source) combination against the model with the kernel's rounding and limit,
// the plain loop against the model with the loop's rounding, on random tiles
// with zero-alpha lanes mixed in; the documented ties and limits.
#include "datastorage/SimdLevel.h"
#include "datastorage/interp/UniformAlpha.h"

#include "datastorage/test_interp_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace Zelto::DataStorage;
using namespace InterpModel;

namespace {

bool haveKernels() { return detectedSimdLevel() > 0; }

// One element as the kernel (limit, nearest) or the loop (no limit, add 0.5
// and truncate) computes it.
S composite(int R, S x1, S a1, S x2, float as, bool kernel)
{
    const Round round = kernel ? Round::Nearest : Round::Trunc;
    const float a1f = convert(a1, F32, round).f;
    const float ao = (as + a1f) - (as * a1f);
    if (ao == 0.0f)
        return convert(x1, R, round);
    const float num = ((a1f * convert(x1, F32, round).f) * (1.0f - as)) + (convert(x2, F32, round).f * as);
    float v = num / ao;
    if (kernel && !(num < ao))
        v = 1.0f;
    return convert(f32(v), R, round);
}

struct Block
{
    int w, h, first; // first: tile index of the block's first element
};
const Block kBlocks[] = {{16, 1, 0}, {32, 5, 64 * 3 + 16}, {48, 64, 16}, {64, 64, 0}, {64, 2, 1}, {64 * 4, 1, 0}};

template <int R, int X1, int X2> void checkCombination()
{
    std::mt19937 rng(uint32_t(31 + R * 100 + X1 * 10 + X2));
    // Besides the usual range: the limits of the kernel's shortcuts (a
    // source alpha below 2^-64, down to a subnormal one, above 1, negative
    // and NaN).
    const float alphas[] = {0.0f,   1.0f,    51 * C8, 222 * C8, 30000 * C16, 0.37f, 0x1p-64f, 0x1p-70f,
                            1e-40f, 1.0001f, 1.5f,    -0.25f,   std::numeric_limits<float>::quiet_NaN()};
    for (float as : alphas)
        for (const Block& blk : kBlocks)
            for (bool kernel : {true, false})
            {
                if (kernel && !haveKernels())
                    continue;
                TileBuf tx1(X1), ta1(X1), tx2(X2), tr(R), tm(X2);
                for (int i = 0; i < 64 * 64 + 64; ++i)
                {
                    tx1.set(i, randomSample(X1, rng, kernel));
                    // Zero alpha in whole groups and in single lanes.
                    const bool zero = (i / 16) % 5 == 1 || rng() % 9 == 0;
                    ta1.set(i, zero ? convert(u8(0), X1, Round::Trunc) : randomSample(X1, rng, false));
                    tx2.set(i, randomSample(X2, rng, kernel));
                }
                const std::vector<uint8_t> before = tr.raw;
                const BlockSize s{blk.w, blk.h};
                if (kernel)
                {
                    const int ret = Interp::uniformAlphaRowsSimdEntry<R, X1, X2>(
                        &s, tr.at(blk.first), tx1.at(blk.first), ta1.at(blk.first), tx2.at(blk.first), tm.at(0), as);
                    EXPECT_EQ(ret, 0);
                }
                else
                    Interp::uniformAlphaRowsPlain<R, X1, X2>(
                        s, as, reinterpret_cast<ElemT<R>*>(tr.at(blk.first)),
                        reinterpret_cast<const ElemT<X1>*>(tx1.at(blk.first)),
                        reinterpret_cast<const ElemT<X1>*>(ta1.at(blk.first)),
                        reinterpret_cast<const ElemT<X2>*>(tx2.at(blk.first)));
                int written = 0;
                for (int y = 0; y < blk.h; ++y)
                    for (int x = 0; x < blk.w; ++x)
                    {
                        const int i = blk.first + y * 64 + x;
                        const S want = composite(R, tx1.get(i), ta1.get(i), tx2.get(i), as, kernel);
                        ++written;
                        if (!sameBits(tr.get(i), want))
                        {
                            ADD_FAILURE() << (kernel ? "kernel" : "loop") << " <" << R << "," << X1 << "," << X2
                                          << "> as=" << as << " block " << blk.w << "x" << blk.h << " at " << x
                                          << "," << y << ": x1=" << asDouble(tx1.get(i))
                                          << " a1=" << asDouble(ta1.get(i)) << " x2=" << asDouble(tx2.get(i))
                                          << " got " << asDouble(tr.get(i)) << " want " << asDouble(want);
                            return;
                        }
                    }
                // Nothing outside the block changed.
                const size_t es = size_t(elemSize(R));
                size_t changed = 0;
                for (size_t b = 0; b < before.size(); b += es)
                    changed += std::memcmp(before.data() + b, tr.raw.data() + b, es) != 0;
                ASSERT_LE(changed, size_t(written));
            }
}

#define ZELTO_BLEND_ENTRY(R, X1, X2)                                                               \
    {std::to_string(R) + "," + std::to_string(X1) + "," + std::to_string(X2), &checkCombination<R, X1, X2>},
#define ZELTO_BLEND_R(R)                                                                           \
    ZELTO_BLEND_ENTRY(R, -1, -1) ZELTO_BLEND_ENTRY(R, -1, -2) ZELTO_BLEND_ENTRY(R, -1, -3)         \
    ZELTO_BLEND_ENTRY(R, -2, -1) ZELTO_BLEND_ENTRY(R, -2, -2) ZELTO_BLEND_ENTRY(R, -2, -3)         \
    ZELTO_BLEND_ENTRY(R, -3, -1) ZELTO_BLEND_ENTRY(R, -3, -2) ZELTO_BLEND_ENTRY(R, -3, -3)

TEST(UniformAlpha, EveryCombinationMatchesItsModelOnBothPaths)
{
    const std::vector<std::pair<std::string, std::function<void()>>> all = {
        ZELTO_BLEND_R(-1) ZELTO_BLEND_R(-2) ZELTO_BLEND_R(-3)};
    for (const auto& c : all)
    {
        SCOPED_TRACE(c.first);
        c.second();
    }
}

// Every (x1, a1) byte pair for a spread of source alphas and colours: the
// kernel against its model, the loop against its own.
TEST(UniformAlpha, Exhaustive8BitBackdrops)
{
    alignas(16) uint8_t x1[4096], a1[4096], x2[4096], rk[4096], rp[4096];
    const BlockSize row{4096, 1};
    for (int n : {0, 1, 51, 128, 170, 222, 254, 255})
        for (int c2 : {0, 38, 119, 160, 255})
        {
            const float as = float(n) * C8;
            for (int part = 0; part < 16; ++part)
            {
                for (int i = 0; i < 4096; ++i)
                    x1[i] = uint8_t(i & 255), a1[i] = uint8_t(part * 16 + (i >> 8)), x2[i] = uint8_t(c2);
                if (haveKernels())
                    Interp::uniformAlphaRowsSimdEntry<-1, -1, -1>(&row, rk, x1, a1, x2, x2, as);
                Interp::uniformAlphaRowsPlain<-1, -1, -1>(row, as, rp, x1, a1, x2);
                for (int i = 0; i < 4096; ++i)
                {
                    if (haveKernels())
                    {
                        ASSERT_EQ(rk[i], composite(U8, u8(x1[i]), u8(a1[i]), u8(c2), as, true).i)
                            << n << " " << int(x1[i]) << " " << int(a1[i]) << " " << c2;
                    }
                    ASSERT_EQ(rp[i], composite(U8, u8(x1[i]), u8(a1[i]), u8(c2), as, false).i)
                        << n << " " << int(x1[i]) << " " << int(a1[i]) << " " << c2;
                }
            }
        }
}

// The same sixteen lanes from one call of each path.
template <int R, int X1, int X2>
std::pair<S, S> bothPaths(ElemT<X1> x1, ElemT<X1> a1, ElemT<X2> x2, float as)
{
    alignas(16) ElemT<X1> c1[16], al[16];
    alignas(16) ElemT<X2> c2[16];
    alignas(16) ElemT<R> rk[16], rp[16];
    std::fill(c1, c1 + 16, x1), std::fill(al, al + 16, a1), std::fill(c2, c2 + 16, x2);
    const BlockSize s{16, 1};
    Interp::uniformAlphaRowsSimdEntry<R, X1, X2>(&s, rk, c1, al, c2, c1, as);
    Interp::uniformAlphaRowsPlain<R, X1, X2>(s, as, rp, c1, al, c2);
    return {readSample(reinterpret_cast<const uint8_t*>(rk + 7), R), readSample(reinterpret_cast<const uint8_t*>(rp + 7), R)};
}

TEST(UniformAlpha, DocumentedTiesAndLimits)
{
    if (!haveKernels())
        GTEST_SKIP() << "no vector kernels on this processor";
    struct Tie
    {
        int n, a1, x1, x2;
        uint32_t kernel, loop;
    };
    // Exact halves: the kernel takes the even neighbour, the loop rounds up.
    for (const Tie& t : {Tie{222, 102, 62, 160, 154, 155}, Tie{170, 30, 11, 38, 36, 37}, Tie{142, 142, 220, 36, 92, 93}})
    {
        const auto r = bothPaths<-1, -1, -1>(uint8_t(t.x1), uint8_t(t.a1), uint8_t(t.x2), float(t.n) * C8);
        EXPECT_EQ(r.first.i, t.kernel) << t.n;
        EXPECT_EQ(r.second.i, t.loop) << t.n;
    }
    const float as51 = Interp::uniformSourceAlpha<-1>(1.0f, 51);
    EXPECT_EQ(as51, 51 * C8);
    auto r16 = bothPaths<-2, -1, -1>(200, 1, 119, as51);
    EXPECT_EQ(r16.first.i, 30904u);
    EXPECT_EQ(r16.second.i, 30905u);
    // The numerator just above ao: integer results full, a float result
    // limited at 1.0 by the kernel only.
    auto r8 = bothPaths<-1, -1, -1>(255, 4, 255, C8);
    EXPECT_EQ(r8.first.i, 255u);
    EXPECT_EQ(r8.second.i, 255u);
    auto rf = bothPaths<-3, -1, -1>(255, 4, 255, C8);
    EXPECT_EQ(rf.first.f, 1.0f);
    EXPECT_GT(rf.second.f, 1.0f);
    // as = 1 with a1 = 96: ao rounds below 1.
    rf = bothPaths<-3, -1, -1>(17, 96, 128, 1.0f);
    EXPECT_EQ(rf.first.f, 0.50196087f);
    // ao = 0 stores x1 in the result's type.
    EXPECT_EQ((bothPaths<-1, -2, -1>(65535, 0, 9, 0.0f).first.i), 255u);
    EXPECT_EQ((bothPaths<-1, -2, -1>(129, 0, 9, 0.0f).first.i), 0u);
    EXPECT_EQ((bothPaths<-1, -2, -1>(130, 0, 9, 0.0f).first.i), 1u);
    EXPECT_EQ((bothPaths<-2, -1, -1>(128, 0, 9, 0.0f).first.i), 32896u);
    EXPECT_EQ((bothPaths<-2, -3, -3>(0.5f, 0.0f, 0.2f, 0.0f).first.i), 32768u);
    EXPECT_EQ((bothPaths<-3, -2, -2>(1, 0, 9, 0.0f).first.f), C16);
    EXPECT_EQ((bothPaths<-3, -3, -3>(-0.25f, 1.0f, 0.7f, 0.0f).first.f), -0.25f);
    EXPECT_EQ((bothPaths<-3, -3, -3>(1.5f, 1.0f, 2.0f, 0.5f).first.f), 1.0f);
    EXPECT_EQ((bothPaths<-3, -3, -3>(0.3f, -1.0f, 0.9f, 0.5f).first.f), 0.3f);
}

TEST(UniformAlpha, HeightAndWidthBelowOne)
{
    alignas(16) uint8_t buf[64 * 64] = {}, r[64 * 64];
    std::memset(r, 0x3C, sizeof r);
    for (const BlockSize s : {BlockSize{16, 0}, BlockSize{16, -2}, BlockSize{0, 3}, BlockSize{-16, 3}})
    {
        if (haveKernels())
        {
            const int ret = Interp::uniformAlphaRowsSimdEntry<-1, -1, -1>(&s, r, buf, buf, buf, buf, 0.5f);
            EXPECT_EQ(ret, s.height < 1 ? s.height : 0);
        }
        Interp::uniformAlphaRowsPlain<-1, -1, -1>(s, 0.5f, r, buf, buf, buf);
    }
    for (uint8_t v : r)
        ASSERT_EQ(v, 0x3C);
}

} // namespace
