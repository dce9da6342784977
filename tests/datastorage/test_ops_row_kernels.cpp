// Row kernels of the mask operators: each path (scalar loop and vector
// kernel) against its own model, over every type combination, in the block
// shapes the engines hand over; plus the worked values where the two paths
// are documented to differ.
#include "test_ops_support.h"

#include "datastorage/SimdLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>

using namespace OpsTest;

namespace {

enum class Kind { Mul, InvMul, MaskOpacity, Union, UnionOpacity };

const char* kindName(Kind k)
{
    switch (k)
    {
    case Kind::Mul: return "mul";
    case Kind::InvMul: return "invmul";
    case Kind::MaskOpacity: return "maskopacity";
    case Kind::Union: return "union";
    default: return "unionopacity";
    }
}

// Runs one kernel (scalar or vector) of a kind for run-time type codes.
struct Runner
{
    Kind kind;
    Path path;
    BlockSize s;
    void* r;
    const void* a; // operand a, or the mask for MaskOpacity
    const void* b; // operand b, or the mask of the union
    float o;

    template <int R, int A, int B> void run()
    {
        const bool vec = path == Path::Vector;
        switch (kind)
        {
        case Kind::Mul:
            vec ? (void)Ops::mulRowsSimd<R, A, B>(&s, r, a, b) : Ops::mulRowsPlain<R, A, B>(s, r, a, b);
            break;
        case Kind::InvMul:
            vec ? (void)Ops::invMulRowsSimd<R, A, B>(&s, r, a, b) : Ops::invMulRowsPlain<R, A, B>(s, r, a, b);
            break;
        case Kind::Union:
            vec ? Ops::unionRowsSimd<R, A, B>(&s, r, a, b) : Ops::unionRowsPlain<R, A, B>(s, r, a, b);
            break;
        case Kind::UnionOpacity:
            vec ? Ops::unionOpacityRowsSimd<R, A, B>(&s, r, a, b, o)
                : Ops::unionOpacityRowsPlain<R, A, B>(s, r, a, b, o);
            break;
        default: break;
        }
    }
    template <int R, int M> void run()
    {
        if (path == Path::Vector)
            Ops::maskOpacityRowsSimd<R, M>(&s, r, a, o);
        else
            Ops::maskOpacityRowsPlain<R, M>(s, r, a, o);
    }
};

struct Combo
{
    Kind kind;
    int r, a, b; // b unused for MaskOpacity
    float o;
};

double model(const Combo& c, double a, double b, Path path)
{
    switch (c.kind)
    {
    case Kind::Mul: return mulModel(c.r, c.a, c.b, a, b, false, path);
    case Kind::InvMul: return mulModel(c.r, c.a, c.b, a, b, true, path);
    case Kind::MaskOpacity: return maskOpacityModel(c.r, c.a, a, c.o, path);
    case Kind::Union: return unionModel(c.r, c.a, c.b, a, b, false, 1.0f, path);
    default: return unionModel(c.r, c.a, c.b, a, b, true, c.o, path);
    }
}

void runKernel(const Combo& c, Path path, const BlockSize& s, void* r, const void* a, const void* b)
{
    Runner run{c.kind, path, s, r, a, b, c.o};
    if (c.kind == Kind::MaskOpacity)
        dispatch2(c.r, c.a, run);
    else
        dispatch3(c.r, c.a, c.b, run);
}

std::string describe(const Combo& c)
{
    std::ostringstream os;
    os << kindName(c.kind) << " r=" << c.r << " a=" << c.a;
    if (c.kind != Kind::MaskOpacity)
        os << " b=" << c.b;
    os << " o=" << c.o;
    return os.str();
}

std::vector<Combo> allCombos(Kind kind, float o)
{
    std::vector<Combo> out;
    for (int r : kAllTypes)
        for (int a : kAllTypes)
        {
            if (kind == Kind::MaskOpacity)
            {
                out.push_back({kind, r, a, 0, o});
                continue;
            }
            for (int b : kAllTypes)
                out.push_back({kind, r, a, b, o});
        }
    return out;
}

constexpr size_t kPairs = 65536; // 16 tiles, each handed over as one run
const double kSentinel = 77;

struct Inputs
{
    Buf a, b;
    Inputs(const Combo& c, size_t n) : a(c.a, n), b(c.kind == Kind::MaskOpacity ? c.a : c.b, n)
    {
        std::mt19937 rng(1234);
        for (size_t i = 0; i < n; ++i)
        {
            a.set(i, testValue(a.type, i, 0, rng));
            b.set(i, testValue(b.type, i, 1, rng));
        }
    }
};

// Every element of 16 full-tile runs against the model of the path.
void checkRuns(const Combo& c, Path path)
{
    Inputs in(c, kPairs);
    Buf r(c.r, kPairs);
    const BlockSize run{4096, 1};
    for (size_t t = 0; t < kPairs / 4096; ++t)
        runKernel(c, path, run, r.ptr(t * 4096), in.a.ptr(t * 4096), in.b.ptr(t * 4096));
    int bad = 0;
    for (size_t i = 0; i < kPairs && bad < 5; ++i)
    {
        const double want = model(c, in.a.get(i), in.b.get(i), path);
        if (!sameValue(c.r, r.get(i), want))
        {
            ++bad;
            ADD_FAILURE() << describe(c) << (path == Path::Vector ? " vector" : " scalar") << " element " << i
                          << ": a=" << in.a.get(i) << " b=" << in.b.get(i) << " got " << r.get(i)
                          << " want " << want;
        }
    }
}

// A 48 x 10 block at an unaligned start inside a tile: only the block's
// elements are written, rows one tile row apart.
void checkPartialBlock(const Combo& c, Path path)
{
    constexpr size_t tile = 64 * 64 + 1;
    Inputs in(c, tile);
    Buf r(c.r, tile);
    for (size_t i = 0; i < tile; ++i)
        r.set(i, kSentinel);
    const BlockSize s{48, 10};
    runKernel(c, path, s, r.ptr(1), in.a.ptr(1), in.b.ptr(1));
    int bad = 0;
    for (size_t i = 0; i < tile && bad < 5; ++i)
    {
        const size_t x = (i - 1) % 64, y = (i - 1) / 64;
        const bool inside = i >= 1 && x < 48 && y < 10;
        const double want = inside ? model(c, in.a.get(i), in.b.get(i), path) : kSentinel;
        if (!sameValue(c.r, r.get(i), want))
        {
            ++bad;
            ADD_FAILURE() << describe(c) << " 48x10 element " << i << " got " << r.get(i) << " want " << want;
        }
    }
}

bool integerOnly(const Combo& c)
{
    return c.r != kTypeF32 && c.a != kTypeF32 && (c.kind == Kind::MaskOpacity || c.b != kTypeF32);
}

class RowKernels : public ::testing::TestWithParam<std::pair<Kind, float>>
{
protected:
    void SetUp() override
    {
        if (!(detectedSimdLevel() > 0))
            GTEST_SKIP() << "no vector kernels on this processor";
    }
};

TEST_P(RowKernels, EachPathMatchesItsModelOverFullTileRuns)
{
    for (const Combo& c : allCombos(GetParam().first, GetParam().second))
    {
        checkRuns(c, Path::Scalar);
        checkRuns(c, Path::Vector);
    }
}

TEST_P(RowKernels, PartialUnalignedBlockWritesOnlyItsElements)
{
    for (const Combo& c : allCombos(GetParam().first, GetParam().second))
    {
        checkPartialBlock(c, Path::Scalar);
        checkPartialBlock(c, Path::Vector);
    }
}

// Integer members have no rounding choice: the vector kernel equals the
// scalar loop on every element, including the exact-half cases of the opacity
// (the mask-opacity kernels alone round an opacity at an exact half otherwise).
TEST_P(RowKernels, IntegerMembersEqualTheScalarLoop)
{
    for (const Combo& c : allCombos(GetParam().first, GetParam().second))
    {
        if (!integerOnly(c) || c.kind == Kind::Union || c.kind == Kind::UnionOpacity)
            continue;
        if (c.kind == Kind::MaskOpacity &&
            quantModel(c.o, fullOf(c.a), Path::Scalar) != quantModel(c.o, fullOf(c.a), Path::Vector))
            continue; // an opacity at an exact half is quantised differently on purpose
        Inputs in(c, kPairs);
        Buf rs(c.r, kPairs), rv(c.r, kPairs);
        for (size_t t = 0; t < kPairs / 4096; ++t)
        {
            const BlockSize one{4096, 1};
            runKernel(c, Path::Scalar, one, rs.ptr(t * 4096), in.a.ptr(t * 4096), in.b.ptr(t * 4096));
            runKernel(c, Path::Vector, one, rv.ptr(t * 4096), in.a.ptr(t * 4096), in.b.ptr(t * 4096));
        }
        ASSERT_EQ(0, std::memcmp(rs.ptr(), rv.ptr(), kPairs * Buf::sizeOf(c.r))) << describe(c);
    }
}

// In place (r = a, same type) gives what separate buffers give.
TEST_P(RowKernels, InPlaceEqualsSeparateBuffers)
{
    for (const Combo& c : allCombos(GetParam().first, GetParam().second))
    {
        if (c.r != c.a || c.kind == Kind::MaskOpacity)
            continue;
        Inputs in(c, kPairs);
        Buf sep(c.r, kPairs);
        for (size_t t = 0; t < kPairs / 4096; ++t)
        {
            const BlockSize one{4096, 1};
            runKernel(c, Path::Vector, one, sep.ptr(t * 4096), in.a.ptr(t * 4096), in.b.ptr(t * 4096));
            runKernel(c, Path::Vector, one, in.a.ptr(t * 4096), in.a.ptr(t * 4096), in.b.ptr(t * 4096));
        }
        ASSERT_EQ(0, std::memcmp(sep.ptr(), in.a.ptr(), kPairs * Buf::sizeOf(c.r))) << describe(c);
    }
}

// The vector kernels take one path when every buffer starts on a 16-byte
// boundary and another when any one does not; the same data must give the
// same values, matching the model, and write only the block, on either path.
struct Layout
{
    const char* name;
    size_t r, a, b; // element offsets from a 16-byte boundary
};

// A copy of src's n values starting `shift` elements further into a new buffer.
Buf shiftedCopy(Buf& src, size_t n, size_t shift)
{
    Buf out(src.type, n + shift);
    for (size_t i = 0; i < n; ++i)
        out.set(i + shift, src.get(i));
    return out;
}

TEST_P(RowKernels, AlignedAndMisalignedBuffersGiveIdenticalResults)
{
    const Layout layouts[] = {
        {"all aligned", 0, 0, 0}, {"result off", 1, 0, 0}, {"a off", 0, 1, 0},
        {"b off", 0, 0, 1},       {"all off", 1, 1, 1},
    };
    const BlockSize shapes[] = {{4096, 1}, {32, 8}};
    constexpr size_t n = 4096;
    for (const Combo& c : allCombos(GetParam().first, GetParam().second))
    {
        Inputs in(c, n);
        for (const BlockSize& s : shapes)
        {
            std::vector<double> first;
            for (const Layout& l : layouts)
            {
                Buf a = shiftedCopy(in.a, n, l.a), b = shiftedCopy(in.b, n, l.b), r(c.r, n + l.r);
                for (size_t i = 0; i < n; ++i)
                    r.set(i + l.r, kSentinel);
                runKernel(c, Path::Vector, s, r.ptr(l.r), a.ptr(l.a), b.ptr(l.b));
                std::vector<double> got(n);
                int bad = 0;
                for (size_t i = 0; i < n; ++i)
                {
                    got[i] = r.get(i + l.r);
                    const bool inside = s.height == 1 ? int(i) < s.width
                                                      : int(i % 64) < s.width && int(i / 64) < s.height;
                    const double want = inside ? model(c, in.a.get(i), in.b.get(i), Path::Vector) : kSentinel;
                    if (bad < 5 && !sameValue(c.r, got[i], want))
                    {
                        ++bad;
                        ADD_FAILURE() << describe(c) << " " << l.name << " " << s.width << "x" << s.height
                                      << " element " << i << " got " << got[i] << " want " << want;
                    }
                }
                if (!first.empty())
                {
                    EXPECT_TRUE(std::equal(got.begin(), got.end(), first.begin(),
                                           [&](double x, double y) { return sameValue(c.r, x, y); }))
                        << describe(c) << " " << l.name << " differs from the aligned buffers";
                }
                if (first.empty())
                    first = got;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowKernels,
                         ::testing::Values(std::make_pair(Kind::Mul, 0.0f), std::make_pair(Kind::InvMul, 0.0f),
                                           std::make_pair(Kind::MaskOpacity, 0.5f),
                                           std::make_pair(Kind::MaskOpacity, 0.3f),
                                           std::make_pair(Kind::MaskOpacity, 1.0f),
                                           std::make_pair(Kind::MaskOpacity, 0.0f),
                                           std::make_pair(Kind::Union, 1.0f),
                                           std::make_pair(Kind::UnionOpacity, 0.37f),
                                           std::make_pair(Kind::UnionOpacity, 1.0f),
                                           // Outside 0..1 the integer results saturate.
                                           std::make_pair(Kind::UnionOpacity, 1.5f),
                                           std::make_pair(Kind::UnionOpacity, -0.5f)),
                         [](const ::testing::TestParamInfo<std::pair<Kind, float>>& info) {
                             const int o = int(info.param.second * 100);
                             return std::string(kindName(info.param.first)) + (o < 0 ? "_minus" : "_o") +
                                    std::to_string(o < 0 ? -o : o);
                         });

// ---- worked values --------------------------------------------------------

struct Worked
{
    const char* what;
    Combo c;
    double a, b;
    double scalar, vector;
};

// Runs one element pair through both paths (16 copies, so the vector kernel
// takes it) and returns {scalar, vector}.
std::pair<double, double> runPair(const Combo& c, double a, double b)
{
    Buf ba(c.a, 16), bb(c.kind == Kind::MaskOpacity ? c.a : c.b, 16), rs(c.r, 16), rv(c.r, 16);
    for (size_t i = 0; i < 16; ++i)
    {
        ba.set(i, a);
        bb.set(i, b);
    }
    const BlockSize s{16, 1};
    runKernel(c, Path::Scalar, s, rs.ptr(), ba.ptr(), bb.ptr());
    runKernel(c, Path::Vector, s, rv.ptr(), ba.ptr(), bb.ptr());
    return {rs.get(0), rv.get(0)};
}

TEST(RowKernelValues, WorkedValuesOfBothPaths)
{
    if (!(detectedSimdLevel() > 0))
        GTEST_SKIP();
    const float b1025 = 0.40196079f; // 255 * b is exactly 102.5
    const float b1035 = 0.40588236f; // 255 * b is exactly 103.5
    const double k8x64 = static_cast<double>(64.0f * k8());
    const Worked cases[] = {
        {"u8 255x255", {Kind::Mul, -1, -1, -1, 0}, 255, 255, 255, 255},
        {"u8 128x128", {Kind::Mul, -1, -1, -1, 0}, 128, 128, 64, 64},
        {"u8 1x127", {Kind::Mul, -1, -1, -1, 0}, 1, 127, 0, 0},
        {"u8 1x128", {Kind::Mul, -1, -1, -1, 0}, 1, 128, 1, 1},
        {"u8 200x100", {Kind::Mul, -1, -1, -1, 0}, 200, 100, 78, 78},
        {"u16 max", {Kind::Mul, -2, -2, -2, 0}, 65535, 65535, 65535, 65535},
        {"u16 half", {Kind::Mul, -2, -2, -2, 0}, 32768, 32768, 16384, 16384},
        {"u16 1x32767", {Kind::Mul, -2, -2, -2, 0}, 1, 32767, 0, 0},
        {"u16 1x32768", {Kind::Mul, -2, -2, -2, 0}, 1, 32768, 1, 1},
        {"u8 of u8 x u16", {Kind::Mul, -1, -1, -2, 0}, 128, 32768, 64, 64},
        {"u8 of u8 x u16 max", {Kind::Mul, -1, -1, -2, 0}, 255, 65535, 255, 255},
        {"u8 of u16 x u16 max", {Kind::Mul, -1, -2, -2, 0}, 65535, 65535, 255, 255},
        {"u16 of u8 x u8", {Kind::Mul, -2, -1, -1, 0}, 128, 128, 16448, 16448},
        {"float of u8 max", {Kind::Mul, -3, -1, -1, 0}, 255, 255, 1.0, 1.0},
        {"float of u8 128", {Kind::Mul, -3, -1, -1, 0}, 128, 128, k8x64, k8x64},
        {"u8 x float 0.5", {Kind::Mul, -1, -1, -3, 0}, 255, 0.5, 128, 128},
        {"u8 x float at 102.5", {Kind::Mul, -1, -1, -3, 0}, 255, b1025, 103, 102},
        {"u8 x float at 103.5", {Kind::Mul, -1, -1, -3, 0}, 255, b1035, 104, 104},
        {"u16 x float 0.5", {Kind::Mul, -2, -2, -3, 0}, 65535, 0.5, 32768, 32768},
        {"u16 x float half-way", {Kind::Mul, -2, -2, -3, 0}, 65535, 0.5 + 1.0 / 65536, 32769, 32768},
        {"float -0 x 0.5", {Kind::Mul, -3, -3, -3, 0}, -0.0, 0.5, 0.0, -0.0},

        {"inv u8 200,100", {Kind::InvMul, -1, -1, -1, 0}, 200, 100, 122, 122},
        {"inv u8 128,128", {Kind::InvMul, -1, -1, -1, 0}, 128, 128, 64, 64},
        {"inv u8 255,1", {Kind::InvMul, -1, -1, -1, 0}, 255, 1, 254, 254},
        {"inv u8 1,127", {Kind::InvMul, -1, -1, -1, 0}, 1, 127, 1, 1},
        {"inv u8 1,128", {Kind::InvMul, -1, -1, -1, 0}, 1, 128, 0, 0},
        {"inv u8 b full", {Kind::InvMul, -1, -1, -1, 0}, 77, 255, 0, 0},
        {"inv u8 b zero", {Kind::InvMul, -1, -1, -1, 0}, 77, 0, 77, 77},
        {"inv u16 max,half", {Kind::InvMul, -2, -2, -2, 0}, 65535, 32768, 32767, 32767},
        {"inv u16 1,32767", {Kind::InvMul, -2, -2, -2, 0}, 1, 32767, 1, 1},
        {"inv u16 1,32768", {Kind::InvMul, -2, -2, -2, 0}, 1, 32768, 0, 0},
        {"inv u8 of u8,u16", {Kind::InvMul, -1, -1, -2, 0}, 255, 32768, 127, 127},
        {"inv u8 of u16 max,0", {Kind::InvMul, -1, -2, -2, 0}, 65535, 0, 255, 255},
        {"inv u16 of u8", {Kind::InvMul, -2, -1, -1, 0}, 128, 128, 16448, 16448},
        {"inv float of u8", {Kind::InvMul, -3, -1, -1, 0}, 255, 0, 1.0, 1.0},
        {"inv u8 x float 0.5", {Kind::InvMul, -1, -1, -3, 0}, 255, 0.5, 128, 127},
        {"inv u8 x float at 103.5", {Kind::InvMul, -1, -1, -3, 0}, 255, b1035, 152, 151},
        {"inv u8 x float at 102.5", {Kind::InvMul, -1, -1, -3, 0}, 255, b1025, 153, 153},
        {"inv u16 x float 0.5", {Kind::InvMul, -2, -2, -3, 0}, 65535, 0.5, 32768, 32767},
        {"inv float a at 102.5", {Kind::InvMul, -1, -3, -1, 0}, b1025, 0, 103, 102},
        {"inv float a at 103.5", {Kind::InvMul, -1, -3, -1, 0}, b1035, 0, 104, 104},
        {"inv float -0", {Kind::InvMul, -3, -3, -3, 0}, -0.0, 0.5, 0.0, -0.0},

        {"mask u8 200 o.5", {Kind::MaskOpacity, -1, -1, 0, 0.5f}, 200, 0, 100, 100},
        {"mask u8 200 o.5 to u16", {Kind::MaskOpacity, -2, -1, 0, 0.5f}, 200, 0, 25700, 25700},
        {"mask u8 200 o.5 to float", {Kind::MaskOpacity, -3, -1, 0, 0.5f}, 200, 0, 100.0f * k8(), 100.0f * k8()},
        {"mask u16 51400 o.5", {Kind::MaskOpacity, -1, -2, 0, 0.5f}, 51400, 0, 100, 100},
        {"mask u8 255 o.3", {Kind::MaskOpacity, -1, -1, 0, 0.3f}, 255, 0, 77, 76},
        {"mask u16 65535 o.3", {Kind::MaskOpacity, -2, -2, 0, 0.3f}, 65535, 0, 19661, 19660},
        {"mask u8 255 o.7", {Kind::MaskOpacity, -1, -1, 0, 0.7f}, 255, 0, 179, 178},
        {"mask opacity 1", {Kind::MaskOpacity, -1, -1, 0, 1.0f}, 201, 0, 201, 201},
        {"mask opacity 0", {Kind::MaskOpacity, -2, -2, 0, 0.0f}, 201, 0, 0, 0},
        {"mask float at 2.5", {Kind::MaskOpacity, -1, -3, 0, 0.009803921915590763f}, 1.0, 0, 3, 2},

        {"union a0 u8", {Kind::Union, -1, -1, -1, 1}, 0, 173, 173, 173},
        {"union a0 u8 to u16", {Kind::Union, -2, -1, -1, 1}, 0, 173, 173 * 257, 173 * 257},
        {"union a0 u16 129 to u8", {Kind::Union, -1, -2, -2, 1}, 0, 129, 1, 1},
        {"union a max", {Kind::Union, -2, -1, -1, 1}, 255, 3, 65535, 65535},
        {"union float a1 m96", {Kind::Union, -3, -3, -1, 1}, 1.0, 96, 0.99999994039535522, 0.99999994039535522},
        {"union m0", {Kind::Union, -1, -1, -1, 1}, 91, 0, 91, 91},
        {"union u16 half", {Kind::Union, -2, -2, -2, 1}, 1, 32768, 32769, 32768},
        {"union o0", {Kind::UnionOpacity, -1, -1, -1, 0.0f}, 91, 200, 91, 91},
        {"union o.5", {Kind::UnionOpacity, -1, -1, -1, 0.5f}, 100, 200, 161, 161},
        {"union o1", {Kind::Union, -1, -1, -1, 1}, 100, 200, 222, 222},
    };
    for (const Worked& w : cases)
    {
        const auto got = runPair(w.c, w.a, w.b);
        EXPECT_TRUE(sameValue(w.c.r, got.first, w.scalar)) << w.what << " scalar " << got.first;
        EXPECT_TRUE(sameValue(w.c.r, got.second, w.vector)) << w.what << " vector " << got.second;
    }
}

// The opacity kernel at opacity 1 writes exactly what the full-opacity one does.
TEST(RowKernelValues, UnionOpacityOneEqualsFullOpacity)
{
    if (!(detectedSimdLevel() > 0))
        GTEST_SKIP();
    for (const Combo& c : allCombos(Kind::Union, 1.0f))
    {
        Inputs in(c, 4096);
        Buf full(c.r, 4096), one(c.r, 4096);
        const BlockSize s{4096, 1};
        runKernel(c, Path::Vector, s, full.ptr(), in.a.ptr(), in.b.ptr());
        runKernel({Kind::UnionOpacity, c.r, c.a, c.b, 1.0f}, Path::Vector, s, one.ptr(), in.a.ptr(), in.b.ptr());
        EXPECT_EQ(0, std::memcmp(full.ptr(), one.ptr(), 4096 * Buf::sizeOf(c.r))) << describe(c);
    }
}

// A NaN opacity makes every lane NaN; the processor's conversion gives the
// integer indefinite value, which an 8-bit result stores as 0.
TEST(RowKernelValues, UnionOpacityNaNStoresZeroInBytes)
{
    if (!(detectedSimdLevel() > 0))
        GTEST_SKIP();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Combo& c : allCombos(Kind::UnionOpacity, nan))
    {
        if (c.r != kTypeU8)
            continue;
        Inputs in(c, 4096);
        Buf r(c.r, 4096);
        for (size_t i = 0; i < 4096; ++i)
            r.set(i, kSentinel);
        runKernel(c, Path::Vector, {4096, 1}, r.ptr(), in.a.ptr(), in.b.ptr());
        for (size_t i = 0; i < 4096; ++i)
            ASSERT_EQ(0.0, r.get(i)) << describe(c) << " element " << i;
    }
}

// Height 0 (or below) writes nothing; the multiply kernels report it.
TEST(RowKernelValues, EmptyHeightWritesNothing)
{
    Buf a(kTypeU8, 64), b(kTypeU8, 64), r(kTypeU8, 64);
    for (size_t i = 0; i < 64; ++i)
    {
        a.set(i, 200);
        b.set(i, 200);
        r.set(i, kSentinel);
    }
    const BlockSize s{16, 0};
    EXPECT_EQ(0, (Ops::mulRowsSimd<-1, -1, -1>(&s, r.ptr(), a.ptr(), b.ptr())));
    const BlockSize neg{16, -3};
    EXPECT_EQ(-3, (Ops::invMulRowsSimd<-1, -1, -1>(&neg, r.ptr(), a.ptr(), b.ptr())));
    Ops::unionRowsSimd<-1, -1, -1>(&s, r.ptr(), a.ptr(), b.ptr());
    Ops::maskOpacityRowsSimd<-1, -1>(&s, r.ptr(), b.ptr(), 0.5f);
    for (size_t i = 0; i < 64; ++i)
        ASSERT_EQ(kSentinel, r.get(i));
}


} // namespace
