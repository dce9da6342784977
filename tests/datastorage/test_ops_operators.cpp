// The mask operator families: factories and unsupported types, classifiers,
// the choice between vector kernel and scalar loop, the one-shot sub-mode,
// and each family's rule through the apply engines.
#include "test_ops_channels.h"
#include "test_ops_support.h"

#include "datastorage/SimdLevel.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/CopyNotZero.h"
#include "datastorage/ops/Dissolve.h"
#include "datastorage/ops/Multiply.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace OpsTest;

namespace {

// Collects the messages logged while it lives.
class MessageCapture
{
public:
    MessageCapture() { s_messages.clear(); m_previous = qInstallMessageHandler(&MessageCapture::handler); }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    const QStringList& messages() const { return s_messages; }

private:
    static void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        if (type == QtCriticalMsg && ctx.category && QString(ctx.category) == "lib.ds")
            s_messages << msg;
    }
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

// Runs the test body with the vector kernels switched off, then restores.
struct ScalarOnly
{
    ScalarOnly() { setCpuSimdLevelOverride(0); }
    ~ScalarOnly() { setCpuSimdLevelOverride(-1); }
};

using Ptr = BaseDataProcessing::ptr_t;
using Factory3 = Ptr& (*)(Ptr&, int32_t, int32_t, int32_t);

struct Family3
{
    const char* name;
    Factory3 create;
};

// The families' own factories (the free functions forward to them).
const Family3 kFamilies3[] = {
    {"mul", &DataProcessing_mul<>::create},
    {"invert_mul", &DataProcessing_invert_mul<>::create},
    {"copy_not_zero", &DataProcessing_copy_not_zero<>::create},
    {"alpha_blend", &DataProcessing_alpha_blend<>::create},
};

TEST(OperatorFactories, EveryTypeCombinationExistsAndReportsItsTypes)
{
    for (const Family3& f : kFamilies3)
        for (int r : kAllTypes)
            for (int a : kAllTypes)
                for (int b : kAllTypes)
                {
                    Ptr op;
                    ASSERT_TRUE(f.create(op, r, a, b)) << f.name;
                    EXPECT_EQ(1u, op->refCount());
                    EXPECT_EQ(r, op->argumentType(0));
                    EXPECT_EQ(a, op->argumentType(1));
                    EXPECT_EQ(b, op->argumentType(2));
                    EXPECT_EQ(0, op->argumentType(3));
                    EXPECT_EQ(0, op->argumentType(uint32_t(-1)));
                }
    for (int r : kAllTypes)
        for (int s : kAllTypes)
        {
            Ptr op;
            ASSERT_TRUE(DataProcessing_alpha_dissolve<>::create(op, r, s));
            EXPECT_EQ(1u, op->refCount());
            ASSERT_TRUE(createDataProcessing_alpha_dissolve(op, r, s, 5));
            EXPECT_EQ(r, op->argumentType(0));
            EXPECT_EQ(s, op->argumentType(1));
            EXPECT_EQ(0, op->argumentType(2));
        }
}

TEST(OperatorFactories, UnsupportedTypesGiveNullAndTheCriticalMessage)
{
    const int32_t bad[][3] = {{-1, -4, -1}, {-4, -1, -1}, {-1, -1, 0}, {-2, 4, -3}};
    for (const Family3& f : kFamilies3)
        for (const auto& codes : bad)
        {
            MessageCapture capture;
            Ptr op;
            f.create(op, -1, -1, -1); // a previous value is replaced by null
            EXPECT_FALSE(f.create(op, codes[0], codes[1], codes[2])) << f.name;
            ASSERT_EQ(1, capture.messages().size()) << f.name;
            EXPECT_EQ(QString::asprintf("( %d, %d, %d ) unsupported parameters type\n", codes[0], codes[1], codes[2]),
                      capture.messages().front());
        }
    MessageCapture capture;
    Ptr op;
    EXPECT_FALSE(DataProcessing_alpha_dissolve<>::create(op, -4, -1));
    ASSERT_EQ(1, capture.messages().size());
    EXPECT_EQ(QString("( -4, -1 ) unsupported parameters type\n"), capture.messages().front());
}

// ---- classifiers ----------------------------------------------------------

// Value behind a uniform pointer, of any operand type; kVaries marks "not uniform".
struct U
{
    int type;
    double v;
};
const double kVaries = -12345.0;
bool isVaries(double v) { return v == kVaries; }

struct ClassifyCase
{
    const char* what;
    U a, b;
    int32_t code;
};

int32_t classifyWith(BaseDataProcessing& op, const U& a, const U& b)
{
    Buf ba(a.type, 1), bb(b.type, 1);
    const bool ua = !isVaries(a.v), ub = !isVaries(b.v);
    if (ua)
        ba.set(0, a.v);
    if (ub)
        bb.set(0, b.v);
    return op.classifyTile(ua ? ba.ptr() : nullptr, ub ? bb.ptr() : nullptr);
}

void checkClassifier(Factory3 create, int r, const std::vector<ClassifyCase>& cases, float opacity = 0.0f,
                     bool setOpacity = false)
{
    for (const ClassifyCase& c : cases)
    {
        Ptr op;
        ASSERT_TRUE(create(op, r, c.a.type, c.b.type));
        if (setOpacity)
            op->setOpacity(opacity);
        EXPECT_EQ(c.code, classifyWith(*op, c.a, c.b)) << c.what;
    }
}

TEST(OperatorClassifiers, Multiply)
{
    const float negZero = -0.0f;
    checkClassifier(&createDataProcessing_mul, -1,
                    {
                        {"a uniform 0", {-1, 0}, {-1, kVaries}, 1},
                        {"b uniform 0", {-2, kVaries}, {-2, 0}, 2},
                        {"both 0: a first", {-1, 0}, {-1, 0}, 1},
                        {"a uniform 0.5, b varies", {-3, 0.5}, {-1, kVaries}, 0},
                        {"both uniform", {-1, 3}, {-3, 0.25}, -1},
                        {"float -0.0 is zero", {-3, negZero}, {-1, kVaries}, 1},
                        {"float NaN is not zero", {-1, kVaries}, {-3, std::nan("")}, 0},
                        {"nothing uniform", {-1, kVaries}, {-1, kVaries}, 0},
                    });
}

TEST(OperatorClassifiers, InvertedMultiply)
{
    checkClassifier(&createDataProcessing_invert_mul, -2,
                    {
                        {"a uniform 0", {-1, 0}, {-1, 255}, 1},
                        {"b uniform 0", {-1, kVaries}, {-2, 0}, 1},
                        {"b full u8", {-1, kVaries}, {-1, 255}, -1},
                        {"b full u16", {-2, kVaries}, {-2, 65535}, -1},
                        {"b full float", {-3, kVaries}, {-3, 1.0}, -1},
                        {"b 0.999 float", {-1, kVaries}, {-3, 0.999}, 0},
                        {"both uniform, neither special", {-1, 9}, {-1, 9}, -1},
                        {"a uniform, b varies", {-1, 9}, {-1, kVaries}, 0},
                    });
}

TEST(OperatorClassifiers, CopyWhereNonZero)
{
    checkClassifier(&createDataProcessing_copy_not_zero, -1,
                    {
                        {"mask varies", {-1, 3}, {-1, kVaries}, 0},
                        {"mask uniform non-zero", {-1, kVaries}, {-2, 1}, 1},
                        {"mask uniform zero", {-1, kVaries}, {-1, 0}, -2},
                        {"float mask -0.0", {-1, kVaries}, {-3, -0.0}, -2},
                        {"float mask NaN", {-1, kVaries}, {-3, std::nan("")}, 1},
                    });
}

TEST(OperatorClassifiers, AlphaUnion)
{
    struct Case
    {
        const char* what;
        float opacity;
        U a, m;
        int32_t code;
        uint32_t subMode;
    } cases[] = {
        {"opacity 0", 0.0f, {-1, kVaries}, {-1, kVaries}, 1, 0},
        {"negative opacity", -0.5f, {-1, kVaries}, {-1, 200}, 1, 0},
        {"operand at maximum", 0.5f, {-2, 65535}, {-1, kVaries}, 1, 0},
        {"operand 0, mask 0", 0.5f, {-1, 0}, {-1, 0}, 2, 0},
        {"operand 0, mask 200, opacity 1", 1.0f, {-1, 0}, {-1, 200}, 2, 0},
        {"operand 0, mask 200, opacity 0.5", 0.5f, {-1, 0}, {-1, 200}, -1, 3},
        {"operand 0, mask varies", 0.5f, {-1, 0}, {-1, kVaries}, 0, 4},
        {"mask 0", 0.5f, {-1, kVaries}, {-1, 0}, 1, 0},
        {"mask full, opacity 1", 1.0f, {-1, kVaries}, {-3, 1.0}, 2, 0},
        {"mask full, opacity 0.999", 0.999f, {-1, kVaries}, {-1, 255}, 0, 1},
        {"both uniform", 0.5f, {-1, 100}, {-1, 11}, -1, 1},
        {"varying, opacity 1", 1.0f, {-1, kVaries}, {-1, kVaries}, 0, 2},
        {"varying, opacity 0.5", 0.5f, {-1, kVaries}, {-1, kVaries}, 0, 0},
    };
    for (const Case& c : cases)
    {
        DataProcessing_alpha_blend<-1, -1, -1> probeTypes; // the start opacity
        EXPECT_EQ(1.0f, probeTypes.opacity());
        Ptr op;
        createDataProcessing_alpha_blend(op, -1, c.a.type, c.m.type);
        op->setOpacity(c.opacity);
        EXPECT_EQ(c.code, classifyWith(*op, c.a, c.m)) << c.what;
        const bool needs = c.opacity <= 0.0f || c.opacity >= 1.0f;
        EXPECT_EQ(needs, op->needsClassify()) << c.what;
        // The sub-mode is visible through what processTile computes next; read it directly.
        uint32_t mode = 0;
#define OPS_SUBMODE(R, A, M)                                                                       \
    if (auto* p = dynamic_cast<DataProcessing_alpha_blend<R, A, M>*>(op.get()))                    \
        mode = p->subMode();
        ZELTO_OPS_TYPE_TRIPLES(OPS_SUBMODE)
#undef OPS_SUBMODE
        EXPECT_EQ(c.subMode, mode) << c.what;
    }
}

TEST(OperatorClassifiers, BaseRuleNeedsEveryInputUniform)
{
    struct Plain : DataProcessingT<Plain, -1, -1, -1>
    {
        int process(uint8_t*, const uint8_t*, const uint8_t*, const BlockSize&, uint32_t) { return 0; }
    } op;
    uint8_t v = 1;
    EXPECT_EQ(0, op.classifyTile(&v, nullptr));
    EXPECT_EQ(-1, op.classifyTile(&v, &v));
    EXPECT_EQ(-1, op.classifyTile(&v)); // other input counts keep the base bodies
    EXPECT_EQ(0, op.classifyTile(nullptr));
    EXPECT_FALSE(op.needsClassify());
}

// ---- path selection -------------------------------------------------------

// Value of element 0 after processTile on a block of the given size, all
// inputs holding one value (rows one tile row apart).
double processBlock(BaseDataProcessing& op, int r, const U& a, const U& b, BlockSize s)
{
    const size_t n = 64 * 64;
    Buf ba(a.type, n), bb(b.type, n), br(r, n);
    for (size_t i = 0; i < n; ++i)
    {
        ba.set(i, a.v);
        bb.set(i, b.v);
    }
    op.processTile(br.ptr(), ba.ptr(), bb.ptr(), &s, 0);
    return br.get(0);
}

TEST(OperatorPaths, WidthsOfSixteensTakeTheKernelOthersTheScalarLoop)
{
    if (detectedSimdLevel() < 1)
        GTEST_SKIP() << "no vector kernels";
    const float b1025 = 0.40196079f; // 255 * b is exactly 102.5: kernel 102, scalar 103
    struct Case
    {
        const char* what;
        Factory3 create;
        int r;
        U a, b;
        float opacity;
        double kernel, scalar;
    } cases[] = {
        {"mul", &createDataProcessing_mul, -1, {-1, 255}, {-3, b1025}, 0.0f, 102, 103},
        {"invert_mul", &createDataProcessing_invert_mul, -1, {-1, 255}, {-3, 0.5}, 0.0f, 127, 128},
        {"alpha_blend general", &createDataProcessing_alpha_blend, -2, {-2, 1}, {-2, 32768}, 1.0f, 32768, 32769},
    };
    const BlockSize kernelSizes[] = {{48, 3}, {16, 64}, {64 * 5, 1}};
    const BlockSize scalarSizes[] = {{40, 3}, {1, 1}, {63, 2}};
    for (const Case& c : cases)
    {
        Ptr op;
        c.create(op, c.r, c.a.type, c.b.type);
        op->setOpacity(c.opacity);
        for (const BlockSize& s : kernelSizes)
            EXPECT_EQ(c.kernel, processBlock(*op, c.r, c.a, c.b, s)) << c.what << " width " << s.width;
        for (const BlockSize& s : scalarSizes)
            EXPECT_EQ(c.scalar, processBlock(*op, c.r, c.a, c.b, s)) << c.what << " width " << s.width;
        ScalarOnly forced;
        for (const BlockSize& s : kernelSizes)
            EXPECT_EQ(c.scalar, processBlock(*op, c.r, c.a, c.b, s)) << c.what << " forced, width " << s.width;
    }
}

// The zero-operand sub-mode quantises the opacity per path: 0.3 gives 76 on
// the kernel (ties to even) and 77 in the scalar loop.
TEST(OperatorPaths, AlphaUnionZeroOperandOpacityRounding)
{
    if (detectedSimdLevel() < 1)
        GTEST_SKIP() << "no vector kernels";
    for (float o : {0.3f, 0.5f, 0.1f})
    {
        Ptr op;
        createDataProcessing_alpha_blend(op, -1, -1, -1);
        op->setOpacity(o);
        const uint8_t zero = 0;
        const double at64 = (op->classifyTile(&zero, nullptr), processBlock(*op, -1, {-1, 0}, {-1, 255}, {64, 1}));
        const double at63 = (op->classifyTile(&zero, nullptr), processBlock(*op, -1, {-1, 0}, {-1, 255}, {63, 1}));
        EXPECT_EQ(quantModel(o, 255, Path::Vector), at64) << o;
        EXPECT_EQ(quantModel(o, 255, Path::Scalar), at63) << o;
    }
}

TEST(OperatorPaths, SubModeIsOneShot)
{
    Ptr op;
    createDataProcessing_alpha_blend(op, -1, -1, -1);
    op->setOpacity(0.5f);
    const uint8_t zero = 0;
    ASSERT_EQ(0, op->classifyTile(&zero, nullptr)); // sub-mode 4: r = m * o
    EXPECT_EQ(100, processBlock(*op, -1, {-1, 80}, {-1, 200}, {5, 1}));
    // No classification: the general rule, a + m*o - a*m*o, reads the operand.
    EXPECT_EQ(unionModel(-1, -1, -1, 80, 200, true, 0.5f, Path::Scalar),
              processBlock(*op, -1, {-1, 80}, {-1, 200}, {5, 1}));
    // Also an empty block resets it.
    op->classifyTile(&zero, nullptr);
    processBlock(*op, -1, {-1, 80}, {-1, 200}, {0, 0});
    EXPECT_EQ(unionModel(-1, -1, -1, 80, 200, true, 0.5f, Path::Scalar),
              processBlock(*op, -1, {-1, 80}, {-1, 200}, {5, 1}));
}

// ---- worked values of the alpha union ---------------------------------------

TEST(AlphaUnion, WorkedValues)
{
    ScalarOnly forced; // the values of the scalar loops
    struct Case
    {
        const char* what;
        int r, a, m;
        float opacity;
        U ua, um; // classifier inputs (uniform values or kVaries)
        double a0, m0;
        double want;
    } cases[] = {
        {"general", -1, -1, -1, 0.5f, {-1, kVaries}, {-1, kVaries}, 100, 200, 161},
        {"uniform mask", -1, -1, -1, 0.5f, {-1, kVaries}, {-1, 200}, 100, 200, 161},
        {"full opacity", -1, -1, -1, 1.0f, {-1, kVaries}, {-1, kVaries}, 100, 200, 222},
        {"zero operand", -1, -1, -1, 0.5f, {-1, 0}, {-1, kVaries}, 0, 200, 100},
        {"zero operand u16", -2, -1, -1, 0.5f, {-1, 0}, {-1, kVaries}, 0, 200, 25700},
        {"zero operand float", -3, -1, -1, 0.5f, {-1, 0}, {-1, kVaries}, 0, 200, 100.0f * k8()},
        {"zero operand u16 mask", -1, -1, -2, 0.5f, {-1, 0}, {-2, kVaries}, 0, 51400, 100},
        {"zero operand, uniform mask", -2, -1, -1, 0.5f, {-1, 0}, {-1, 200}, 0, 200, 25700},
        {"uniform mask 11", -1, -1, -1, 0.5f, {-1, kVaries}, {-1, 11}, 100, 11, 104},
        {"uniform mask 207 u16", -2, -1, -1, 0.3f, {-1, kVaries}, {-1, 207}, 0, 207, 16191},
    };
    for (const Case& c : cases)
    {
        Ptr op;
        createDataProcessing_alpha_blend(op, c.r, c.a, c.m);
        op->setOpacity(c.opacity);
        classifyWith(*op, c.ua, c.um);
        EXPECT_EQ(c.want, processBlock(*op, c.r, {c.a, c.a0}, {c.m, c.m0}, {7, 2})) << c.what;
    }
}

TEST(AlphaUnion, KernelValuesOfTheUniformMaskSubMode)
{
    if (detectedSimdLevel() < 1)
        GTEST_SKIP() << "no vector kernels";
    struct Case
    {
        int r;
        float opacity;
        double a0, m0, want;
    } cases[] = {{-2, 0.3f, 0, 207, 15960}, {-1, 0.5f, 100, 11, 103}};
    for (const Case& c : cases)
    {
        Ptr op;
        createDataProcessing_alpha_blend(op, c.r, -1, -1);
        op->setOpacity(c.opacity);
        const uint8_t m = uint8_t(c.m0);
        ASSERT_EQ(0, op->classifyTile(nullptr, &m));
        EXPECT_EQ(c.want, processBlock(*op, c.r, {-1, c.a0}, {-1, c.m0}, {64, 1}));
    }
}

// ---- copy where non-zero ----------------------------------------------------

// Every source value against a mask of 0 and 1 in alternation, all 27 type
// combinations: masked-out elements keep their old value, the others take
// the converted source.
TEST(CopyWhereNonZero, CopiesThroughTheMaskWithConversion)
{
    for (int r : kAllTypes)
        for (int a : kAllTypes)
            for (int b : kAllTypes)
            {
                Ptr op;
                createDataProcessing_copy_not_zero(op, r, a, b);
                const size_t n = 4096;
                Buf src(a, n), mask(b, n), dst(r, n);
                std::mt19937 rng(9);
                for (size_t i = 0; i < n; ++i)
                {
                    src.set(i, testValue(a, i, 0, rng));
                    mask.set(i, double(i & 1));
                    dst.set(i, 7);
                }
                const BlockSize s{4096, 1};
                op->processTile(dst.ptr(), src.ptr(), mask.ptr(), &s, 0);
                for (size_t i = 0; i < n; ++i)
                {
                    double want = 7;
                    if (i & 1)
                    {
                        const double v = src.get(i);
                        if (r == a)
                            want = v;
                        else if (r == kTypeF32)
                            want = static_cast<float>(v) * (a == kTypeU8 ? k8() : k16());
                        else if (a == kTypeF32)
                            want = quantModel(float(v), fullOf(r), Path::Scalar);
                        else
                            want = r == kTypeU16 ? v * 257 : std::floor((v + 127) / 257);
                    }
                    ASSERT_TRUE(sameValue(r, want, dst.get(i))) << r << a << b << " at " << i;
                }
            }
}

TEST(CopyWhereNonZero, NarrowingAndFloatMaskEdges)
{
    Ptr op;
    createDataProcessing_copy_not_zero(op, -1, -2, -3);
    const struct
    {
        double src, mask, want;
    } cases[] = {{129, 1, 0}, {130, 1, 1}, {65535, 0.5, 255}, {65535, -0.0, 0}, {65535, std::nan(""), 255}};
    for (const auto& c : cases)
        EXPECT_EQ(c.want, processBlock(*op, -1, {-2, c.src}, {-3, c.mask}, {3, 1})) << c.src << " " << c.mask;
    op->setOpacity(0.0f); // has no effect
    EXPECT_EQ(1, processBlock(*op, -1, {-2, 130}, {-3, 1}, {3, 1}));
}

TEST(CopyWhereNonZero, UniformMaskTilesThroughTheEngine)
{
    auto res = makeChannel(128, 64, kTypeU8), src = makeChannel(128, 64, kTypeU8), mask = makeChannel(128, 64, kTypeU8);
    writeAll(*res, [](int x, int) { return double(x % 3); });
    writeAll(*src, [](int x, int y) { return double((x * 7 + y) % 256); });
    fillValue(*mask, Rect(0, 0, 64, 64), 5);  // tile 0: copy
    fillValue(*mask, Rect(64, 0, 128, 64), 0); // tile 1: leave
    const auto before = readAll(*res);
    Ptr op;
    createDataProcessing_copy_not_zero(op, -1, -1, -1);
    applyDataProcessing3(op.get(), targetOf(*res, res->rect()), sourceOf(*src), sourceOf(*mask));
    EXPECT_EQ(src->tileIdentity(0), res->tileIdentity(0)); // shared, not copied
    const auto got = readAll(*res);
    for (int x = 64; x < 128; ++x)
        ASSERT_EQ(before[size_t(x)], got[size_t(x)]);
}

// ---- dissolve -----------------------------------------------------------------

std::vector<double> dissolve(int r, int s, double srcValue, float opacity, uint32_t seed, int dx = 0)
{
    auto res = makeChannel(192, 130, r), src = makeChannel(192, 130, s);
    writeAll(*src, [srcValue](int x, int) { return x == 191 ? 0.0 : srcValue; }); // keep tiles non-uniform
    Ptr op;
    createDataProcessing_alpha_dissolve(op, r, s, seed);
    op->setOpacity(opacity);
    applyDataProcessing2(op.get(), targetOf(*res, res->rect()), sourceOf(*src, dx, 0));
    return readAll(*res);
}

double fullShare(const std::vector<double>& v, double full)
{
    size_t on = 0;
    for (double x : v)
    {
        EXPECT_TRUE(x == 0 || x == full) << x;
        on += x == full;
    }
    return double(on) / double(v.size());
}

TEST(Dissolve, SameSeedSameSpeckleOtherSeedOtherSpeckle)
{
    const auto first = dissolve(-1, -1, 100, 1.0f, 77);
    EXPECT_EQ(first, dissolve(-1, -1, 100, 1.0f, 77));
    const auto other = dissolve(-1, -1, 100, 1.0f, 78);
    EXPECT_NE(first, other);
    EXPECT_NEAR(fullShare(first, 255), fullShare(other, 255), 0.03);
    // Seed 0 keeps the default seed 1.
    EXPECT_EQ(dissolve(-1, -1, 100, 1.0f, 0), dissolve(-1, -1, 100, 1.0f, 1));
}

// The speckle is a fixed hash of seed, result tile and place in the block:
// thresholds and patterns worked out by hand from the hash, with wrapping
// 32-bit products and the remainders of signed division.
TEST(Dissolve, ThresholdsArePinnedForSeedTileAndPlace)
{
    struct Case
    {
        uint32_t seed, tile;
        int32_t h, y, x;
        uint32_t threshold;
    } cases[] = {
        {1, 0, 1, 0, 0, 55198},       {1, 0, 1, 0, 1, 21972},    {12345, 0, 2, 0, 0, 54360},
        {12345, 0, 2, 1, 7, 3504},    {77, 5, 64, 63, 63, 43262}, {77, 5, 64, 0, 0, 43890},
        {0xFFFFFFFFu, 1000, 3, 2, 66, 20624}, // wraps, negative remainders
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zelto::DataStorage::Ops::dissolveThreshold(c.seed, c.tile, c.h, c.y, c.x), c.threshold)
            << c.seed << " " << c.tile << " " << c.h << " " << c.y << " " << c.x;
}

TEST(Dissolve, BlockPatternForASeedIsPinned)
{
    // An 8 x 2 block of result tile 3, seed 12345: an element is full where
    // level x 257 reaches its threshold.
    struct Case
    {
        uint8_t level;
        const char* rows[2];
    } cases[] = {
        {32, {"00000100", "10000000"}},
        {128, {"10000111", "11000101"}},
        {200, {"10010111", "11111101"}},
    };
    Ptr op;
    createDataProcessing_alpha_dissolve(op, -1, -1, 12345);
    ASSERT_TRUE(op);
    op->setOpacity(1.0f);
    for (const Case& c : cases)
    {
        std::vector<uint8_t> src(64 * 2, c.level), dst(64 * 2, 7);
        const BlockSize s{8, 2};
        op->processTile(dst.data(), src.data(), &s, 3);
        for (int y = 0; y < 2; ++y)
        {
            std::string got;
            for (int x = 0; x < 8; ++x)
                got += dst[size_t(y * 64 + x)] == 255 ? '1' : dst[size_t(y * 64 + x)] == 0 ? '0' : '?';
            EXPECT_EQ(got, c.rows[y]) << "level " << int(c.level) << " row " << y;
            EXPECT_EQ(dst[size_t(y * 64 + 8)], 7) << "written past the block";
        }
    }
    // Through the engine a block of full tile width is hashed as one run of
    // 64 x h elements and height 1: a 64 x 2 channel, seed 7, level 128.
    const std::string run = "1011010111011000001111110110110111010101000001000101000011000011"
                            "1000111100010101011110001110001100100111110011010110110000001000";
    const std::vector<double> got = [] {
        auto res = makeChannel(64, 2, -1), src = makeChannel(64, 2, -1);
        writeAll(*src, [](int, int) { return 128.0; });
        Ptr d;
        createDataProcessing_alpha_dissolve(d, -1, -1, 7);
        d->setOpacity(1.0f);
        applyDataProcessing2(d.get(), targetOf(*res, res->rect()), sourceOf(*src));
        return readAll(*res);
    }();
    ASSERT_EQ(got.size(), run.size());
    std::string bits;
    for (double v : got)
        bits += v == 255 ? '1' : v == 0 ? '0' : '?';
    EXPECT_EQ(bits, run);
}

TEST(Dissolve, DensityFollowsSourceTimesOpacity)
{
    struct Case
    {
        int r, s;
        double value;
        float opacity;
        double share;
    } cases[] = {
        {-1, -1, 100, 1.0f, 100.0 / 255}, {-2, -1, 200, 0.5f, 100.0 / 255}, {-3, -2, 32768, 1.0f, 0.5},
        {-1, -3, 0.25, 1.0f, 0.25},      {-1, -1, 100, 1.5f, 100.0 / 255}, {-1, -1, 0, 1.0f, 0.0},
        {-1, -1, 255, 1.0f, 1.0},        {-2, -2, 65535, 1.0f, 1.0},      {-1, -1, 200, 0.0f, 0.0},
        {-1, -1, 200, -0.2f, 0.0},
        // A float source above 1 saturates: fully on, not a wrapped level.
        {-1, -3, 1.5, 1.0f, 1.0},        {-1, -3, 1.0000076, 1.0f, 1.0},  {-1, -3, -0.5, 1.0f, 0.0},
    };
    for (const Case& c : cases)
    {
        const double full = c.r == -1 ? 255 : c.r == -2 ? 65535 : 1.0;
        const double share = fullShare(dissolve(c.r, c.s, c.value, c.opacity, 3), full);
        // The last column holds 0 in every row.
        EXPECT_NEAR(c.share * 191 / 192, share, 0.03) << c.value << " " << c.opacity;
    }
}

// Every 8-bit source value at three opacities: the full elements of a
// block grow with the source (each element switches on at one level and
// stays on) and their share follows source x opacity.
TEST(Dissolve, SpeckleGrowsWithTheSourceLevel)
{
    for (float o : {1.0f, 0.5f, 0.3f})
    {
        Ptr op;
        createDataProcessing_alpha_dissolve(op, -1, -1, 12345);
        op->setOpacity(o);
        const BlockSize s{64 * 64, 1};
        std::vector<uint8_t> src(4096), prev(4096, 0), dst(4096);
        for (int level = 0; level < 256; ++level)
        {
            std::fill(src.begin(), src.end(), uint8_t(level));
            op->processTile(dst.data(), src.data(), &s, 17);
            size_t on = 0;
            for (size_t i = 0; i < dst.size(); ++i)
            {
                ASSERT_TRUE(dst[i] == 0 || dst[i] == 255);
                ASSERT_FALSE(prev[i] == 255 && dst[i] == 0) << "level " << level << " element " << i;
                on += dst[i] == 255;
            }
            const double q = std::floor(std::min(o, 1.0f) * 255.0f + 0.5f);
            EXPECT_NEAR(std::round(level * q / 255.0) / 255.0, double(on) / 4096.0, 0.04) << level << " " << o;
            prev = dst;
        }
    }
}

TEST(Dissolve, ClassifierShortcuts)
{
    struct Case
    {
        int s;
        float opacity;
        bool uniform;
        double u;
        int32_t code;
    } cases[] = {
        {-1, 0.0f, false, 0, -1},   {-1, 0.5f, false, 0, 0},   {-1, 0.5f, true, 0, 1},
        {-1, 0.5f, true, 100, 0},   {-1, 0.0f, true, 100, -1}, {-1, 1.0f, true, 255, 1},
        {-1, 0.9f, true, 255, 0},   {-3, 1.0f, true, 1.0, 1},  {-3, 1.0f, true, 0.9999, 0},
        {-3, 1.0f, true, std::nan(""), 0}, {-2, 1.0f, true, 65535, 1}, {-2, 2.0f, true, 65535, 1},
    };
    for (const Case& c : cases)
    {
        Ptr op;
        createDataProcessing_alpha_dissolve(op, -1, c.s, 1);
        op->setOpacity(c.opacity);
        EXPECT_EQ(c.opacity == 0.0f, op->needsClassify());
        Buf b(c.s, 1);
        b.set(0, c.u);
        EXPECT_EQ(c.code, op->classifyTile(c.uniform ? b.ptr() : nullptr)) << c.s << " " << c.opacity << " " << c.u;
    }
}

// ---- multiply families through the engine --------------------------------------

TEST(MultiplyFamilies, UniformTilesBecomeCopiesOrValues)
{
    auto a = makeChannel(128, 64, kTypeU8), b = makeChannel(128, 64, kTypeU8);
    writeAll(*a, [](int x, int y) { return double((x + y) % 200 + 1); });
    fillValue(*b, Rect(0, 0, 64, 64), 255); // tile 0: b full
    fillValue(*b, Rect(64, 0, 128, 64), 0); // tile 1: b zero
    enum Want { EqualsA, SharesA, Zero };
    struct Case
    {
        const char* what;
        Factory3 create;
        Want tile[2];
    } cases[] = {{"mul", &createDataProcessing_mul, {EqualsA, Zero}},
                 {"invert_mul", &createDataProcessing_invert_mul, {Zero, SharesA}}};
    for (const Case& c : cases)
    {
        auto r = makeChannel(128, 64, kTypeU8);
        Ptr op;
        c.create(op, -1, -1, -1);
        applyDataProcessing3(op.get(), targetOf(*r, r->rect()), sourceOf(*a), sourceOf(*b));
        for (int t = 0; t < 2; ++t)
        {
            if (c.tile[t] == SharesA)
            {
                EXPECT_EQ(a->tileIdentity(t), r->tileIdentity(t)) << c.what << t;
            }
            uint8_t v = 1;
            if (c.tile[t] == Zero)
            {
                EXPECT_TRUE(r->isUniformRect(r->tileRect(t), &v) && v == 0) << c.what << t;
                continue;
            }
            const Rect tr = r->tileRect(t);
            for (int y = tr.top; y < tr.bottom; y += 5)
                for (int x = tr.left; x < tr.right; x += 3)
                    ASSERT_EQ(elemAt(*a, x, y), elemAt(*r, x, y)) << c.what << t;
        }
    }
}

// The raster layer applies its mask in place: result channel = input a.
TEST(MultiplyFamilies, InPlaceThroughTheEngine)
{
    auto a = makeChannel(100, 70, kTypeU16), b = makeChannel(100, 70, kTypeU8);
    writeAll(*a, [](int x, int y) { return double((x * 613 + y * 97) % 65536); });
    writeAll(*b, [](int x, int y) { return double((x * 3 + y * 5) % 256); });
    const auto av = readAll(*a), bv = readAll(*b);
    Ptr op;
    createDataProcessing_mul(op, -2, -2, -1);
    applyDataProcessing3(op.get(), targetOf(*a, a->rect()), sourceOf(*a), sourceOf(*b));
    const auto got = readAll(*a);
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(mulModel(-2, -2, -1, av[i], bv[i], false, Path::Scalar), got[i]) << i;
}

} // namespace
