// The snow brush's snowflake machinery alone: the work arrays, the
// synthesized flakes against an independent model of their skeleton, the
// random structures of a fixed seed, the softening blur against a plain
// three-pass box model, and the ice crystals grown from a flake.

#include "FiltersTestSupport.h"

#include "datastorage/MatrixDynamic.h"
#include "datastorage/ProgressData.h"
#include "datastorage/raster/BoxBlur.h"
#include "filters/render/EffectRandom.h"
#include "filters/snow/IceCrystal.h"
#include "filters/snow/SnowflakeBlur.h"
#include "filters/snow/SnowflakeSynthesis.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

// ---------------------------------------------------------------- arrays

TEST(SnowWorkArray, FreshArrayIsEmptyAndGrowingGivesZeros)
{
    MatrixDynamic<float> m;
    EXPECT_EQ(m.width(), 0);
    EXPECT_EQ(m.height(), 0);
    EXPECT_EQ(m.data(), nullptr);

    m.resize(4, 4);
    ASSERT_NE(m.data(), nullptr);
    EXPECT_EQ(m.elements(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.data()[i], 0.0f);
    EXPECT_EQ(&m(3, 2), m.data() + 2 * 4 + 3);
}

TEST(SnowWorkArray, ResizeKeepsValuesInStorageOrderAndReusesMemory)
{
    MatrixDynamic<unsigned char> m;
    m.resize(3, 2);
    for (int i = 0; i < 6; ++i)
        m.data()[i] = static_cast<unsigned char>(10 + i);
    m(0, 1) = 77;
    m.resize(2, 3);
    EXPECT_EQ(m.width(), 2);
    EXPECT_EQ(m.height(), 3);
    EXPECT_EQ(m(1, 1), 77); // index 3 either way
    EXPECT_EQ(m(0, 0), 10);
    EXPECT_EQ(m(1, 2), 15);

    const unsigned char* before = m.data();
    const std::size_t capacity = m.capacity();
    m.resize(1, 1);
    m.resize(2, 2);
    EXPECT_EQ(m.data(), before);
    EXPECT_EQ(m.capacity(), capacity);

    m.resize(0, 0);
    EXPECT_EQ(m.width(), 0);
    EXPECT_EQ(m.height(), 0);
    m.resize(-3, 5); // a negative side counts as 0
    EXPECT_EQ(m.width(), 0);
    EXPECT_EQ(m.elements(), 0u);

    m.resize(2, 2);
    m(1, 1) = 9;
    m.clear();
    EXPECT_EQ(m(1, 1), 0);
}

TEST(SnowWorkArray, SwapExchangesWithoutCopyingAndBaseSeesTheSameGrid)
{
    MatrixDynamic<float> a(3, 2, 1.5f), b(1, 4, -2.0f);
    const float* pa = a.data();
    const float* pb = b.data();
    a.swap(b);
    EXPECT_EQ(a.width(), 1);
    EXPECT_EQ(a.height(), 4);
    EXPECT_EQ(a.data(), pb);
    EXPECT_EQ(b.data(), pa);
    EXPECT_EQ(a(0, 3), -2.0f);
    EXPECT_EQ(b(2, 1), 1.5f);

    // Copies own their elements.
    MatrixDynamic<float> c(b);
    c(0, 0) = 8.0f;
    EXPECT_EQ(b(0, 0), 1.5f);
    EXPECT_NE(c.data(), b.data());

    std::unique_ptr<MatrixBase<float>> base(new MatrixDynamic<float>(2, 2, 3.0f));
    EXPECT_EQ((*base)(1, 1), 3.0f);
    EXPECT_EQ(base->row(1), base->data() + 2);
}

// ---------------------------------------------------------------- synthesis

// The whole skeleton (all arms, every twig and ring edge) in double, without
// the mirrored quadrant, as the flake is defined.
std::vector<float> modelFlake(const SnowflakeStructure& st, double N, double k, int& size)
{
    const int R = int(std::floor(N * (3.0 + 0.5 * (1.0 - k)) + 0.5));
    size = 2 * R + 1;
    std::vector<const SnowflakeLevel*> used;
    for (const SnowflakeLevel& l : st.levels)
        if (l.edge || l.twig)
            used.push_back(&l);
    const int U = int(used.size());
    const double u = N / (U + 1), pi = 3.14159265358979323846;
    struct Seg
    {
        double x0, y0, x1, y1;
    };
    std::vector<Seg> segs;
    auto ang = [&](int i) { return i * 2 * pi / 6; };
    auto nodeAt = [&](int i, int j, double& x, double& y) {
        const double d = (j + 1 + st.branchShift) * u;
        x = R + d * std::cos(ang(i));
        y = R + d * std::sin(ang(i));
    };
    for (int i = 0; i < 6; ++i) {
        segs.push_back({double(R), double(R), R + N * std::cos(ang(i)), R + N * std::sin(ang(i))});
        for (int j = 0; j < U; ++j) {
            double x, y;
            nodeAt(i, j, x, y);
            const double len = (j + 1 + st.branchShift) * u * used[std::size_t(j)]->twigLength;
            if (used[std::size_t(j)]->twig)
                for (double side : {pi / 3, -pi / 3})
                    segs.push_back({x, y, x + len * std::cos(ang(i) + side), y + len * std::sin(ang(i) + side)});
            if (used[std::size_t(j)]->edge) {
                double ex, ey;
                nodeAt((i + 1) % 6, j, ex, ey);
                segs.push_back({x, y, ex, ey});
            }
        }
    }
    const double w = (1 - k) * N * 0.25;
    const double cut = 4 * (w + 2);
    std::vector<float> out(std::size_t(size) * std::size_t(size), 0.0f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double best = 1e30;
            for (const Seg& s : segs) {
                const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, l2 = dx * dx + dy * dy;
                double t = l2 > 0 ? ((x - s.x0) * dx + (y - s.y0) * dy) / l2 : 0.0;
                t = std::min(1.0, std::max(0.0, t));
                const double px = s.x0 + t * dx - x, py = s.y0 + t * dy - y;
                best = std::min(best, px * px + py * py);
            }
            if (best < cut * cut)
                out[std::size_t(y) * size + x] = float(std::exp(-best / (2 * w * w + 0.0001)));
        }
    return out;
}

SnowflakeStructure structureOf(float shift, std::initializer_list<SnowflakeLevel> levels)
{
    SnowflakeStructure s;
    s.branchShift = shift;
    int n = 0;
    for (const SnowflakeLevel& l : levels)
        s.levels[n++] = l;
    for (; n < 4; ++n)
        s.levels[n] = {false, false, 0.7f};
    return s;
}

struct FlakeCase
{
    const char* name;
    SnowflakeStructure structure;
    float size, thickness;
};

TEST(SnowflakeSynthesis, MatchesTheWholeSkeletonModel)
{
    std::uint32_t seed = 7;
    SnowflakeStructure randomOne;
    randomSnowflakeStructure(randomOne, seed);
    const FlakeCase cases[] = {
        {"default structure", SnowflakeStructure(), 15.0f, 0.7f},
        {"arms only", structureOf(0.0f, {}), 20.0f, 0.8f},
        {"level 3 twig alone acts as level 1", structureOf(0.0f, {{false, false, 0.7f}, {false, false, 0.7f},
                                                                  {false, true, 0.5f}}), 18.0f, 0.75f},
        {"edge-only level", structureOf(0.0f, {{true, false, 0.7f}}), 16.0f, 0.7f},
        {"shift 1 puts level 4 on the tip", structureOf(1.0f, {{false, true, 0.3f}, {true, true, 0.4f},
                                                              {false, true, 0.2f}, {true, true, 1.5f}}), 24.0f, 0.9f},
        {"random structure", randomOne, 30.0f, 0.95f},
    };
    for (const FlakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatrixDynamic<float> image;
        synthesizeSnowflake(image, 6, c.structure, c.size, c.thickness);
        int size = 0;
        const std::vector<float> model = modelFlake(c.structure, c.size, c.thickness, size);
        ASSERT_EQ(image.width(), size);
        ASSERT_EQ(image.height(), size);
        float worst = 0.0f;
        int nonZero = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float v = image(x, y);
                worst = std::max(worst, std::fabs(v - model[std::size_t(y) * size + x]));
                nonZero += v > 0.0f;
                // Beyond the cut-off both are exactly zero.
                if (model[std::size_t(y) * size + x] == 0.0f && v != 0.0f)
                    ADD_FAILURE() << "cell " << x << "," << y << " is " << v << " beyond the cut-off";
                ASSERT_EQ(v, image(size - 1 - x, y));
                ASSERT_EQ(v, image(x, size - 1 - y));
            }
        EXPECT_LT(worst, 2e-3f);
        EXPECT_GT(nonZero, 0);
        const int R = size / 2;
        EXPECT_FLOAT_EQ(image(R, R), 1.0f);
        EXPECT_EQ(image(0, 0), 0.0f);
    }
}

TEST(SnowflakeSynthesis, WorkedSizesAndTheDefaultTwigs)
{
    struct Row
    {
        float n, k;
        int R;
    };
    for (const Row& r : {Row{15, 0.7f, 47}, Row{30, 0.8f, 93}, Row{60, 0.842857f, 185}, Row{100, 0.9f, 305},
                         Row{100, 0.95f, 303}}) {
        SCOPED_TRACE(r.n);
        MatrixDynamic<float> image;
        synthesizeSnowflake(image, 6, SnowflakeStructure(), r.n, r.k);
        EXPECT_EQ(image.width(), 2 * r.R + 1);
        EXPECT_EQ(image.height(), 2 * r.R + 1);
    }

    // N = 100, k = 0.9: nodes at 33.3 and 66.7, twigs 23.3 and 46.7 long,
    // line width w = 2.5.
    MatrixDynamic<float> image;
    synthesizeSnowflake(image, 6, SnowflakeStructure(), 100.0f, 0.9f);
    const double R = 305, pi = 3.14159265358979323846;
    auto along = [&](double d, double len) {
        const double x = R + d + len * std::cos(pi / 3), y = R + len * std::sin(pi / 3);
        return image(int(std::lround(x)), int(std::lround(y)));
    };
    EXPECT_GT(along(100.0 / 3, 20.0), 0.8f); // on the first twig
    EXPECT_LT(along(100.0 / 3, 33.0), 0.01f); // ten cells past its end
    EXPECT_GT(along(200.0 / 3, 44.0), 0.8f); // on the second twig
    EXPECT_LT(along(200.0 / 3, 57.0), 0.01f);
    EXPECT_GT(image(int(R) + 99, int(R)), 0.8f); // arm tip
    EXPECT_LT(image(int(R) + 110, int(R)), 0.01f);
}

TEST(SnowflakeSynthesis, SizesAtAndBeyondTheEnds)
{
    MatrixDynamic<float> image;
    synthesizeSnowflake(image, 6, SnowflakeStructure(), 0.0f, 0.7f);
    ASSERT_EQ(image.width(), 1);
    EXPECT_FLOAT_EQ(image(0, 0), 1.0f);

    synthesizeSnowflake(image, 6, SnowflakeStructure(), 1.0f, 0.95f);
    EXPECT_EQ(image.width(), 7);

    for (float bad : {-1.0f, std::nanf(""), INFINITY, kSnowflakeMaxArm * 2}) {
        synthesizeSnowflake(image, 6, SnowflakeStructure(), bad, 0.8f);
        EXPECT_EQ(image.width(), 0) << bad;
        EXPECT_EQ(image.height(), 0) << bad;
    }

    // A large flake then a small one: the image keeps its storage.
    synthesizeSnowflake(image, 6, SnowflakeStructure(), 100.0f, 0.9f);
    const float* storage = image.data();
    synthesizeSnowflake(image, 6, SnowflakeStructure(), 15.0f, 0.7f);
    EXPECT_EQ(image.data(), storage);
    EXPECT_EQ(image.width(), 95);
    // Nothing of the large flake survives in the small one.
    int size = 0;
    const std::vector<float> model = modelFlake(SnowflakeStructure(), 15.0, 0.7, size);
    for (int i = 0; i < size * size; ++i)
        ASSERT_NEAR(image.data()[i], model[std::size_t(i)], 2e-3f);
}

TEST(SnowflakeSynthesis, RandomStructureFromSeedOne)
{
    SnowflakeStructure s;
    std::uint32_t seed = 1;
    randomSnowflakeStructure(s, seed);
    EXPECT_FLOAT_EQ(s.branchShift, 0.9f);
    EXPECT_EQ(s.levelCount, 3);
    EXPECT_TRUE(s.levels[0].edge);
    EXPECT_TRUE(s.levels[0].twig);
    EXPECT_FLOAT_EQ(s.levels[0].twigLength, 0.4f);
    EXPECT_FALSE(s.levels[1].edge);
    EXPECT_TRUE(s.levels[1].twig);
    EXPECT_FLOAT_EQ(s.levels[1].twigLength, 0.2f);
    EXPECT_FALSE(s.levels[2].edge);
    EXPECT_TRUE(s.levels[2].twig);
    EXPECT_FLOAT_EQ(s.levels[2].twigLength, 0.8f);
    EXPECT_FALSE(s.levels[3].edge);
    EXPECT_FALSE(s.levels[3].twig);
    EXPECT_FLOAT_EQ(s.levels[3].twigLength, 0.7f); // kept

    EffectRandom ten{1};
    for (int i = 0; i < 10; ++i)
        ten.draw();
    EXPECT_EQ(seed, ten.state);
}

TEST(SnowflakeSynthesis, FixedSeedsGiveTheSameFlake)
{
    auto flakeOf = [](std::uint32_t seed) {
        SnowflakeStructure s;
        randomSnowflakeStructure(s, seed);
        MatrixDynamic<float> image;
        synthesizeSnowflake(image, 6, s, 40.0f, 0.85f);
        return std::vector<float>(image.data(), image.data() + image.elements());
    };
    const std::vector<float> a = flakeOf(12345);
    const std::vector<float> b = flakeOf(12345);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    EXPECT_NE(a, flakeOf(54321));

    // Over many seeds the structures stay inside their ranges.
    std::uint32_t seed = 99;
    for (int i = 0; i < 500; ++i) {
        SnowflakeStructure s;
        randomSnowflakeStructure(s, seed);
        ASSERT_GE(s.levelCount, 1);
        ASSERT_LE(s.levelCount, 4);
        ASSERT_GE(s.branchShift, 0.0f);
        ASSERT_LE(s.branchShift, 1.0f);
        for (int n = 0; n < s.levelCount; ++n) {
            ASSERT_GE(s.levels[n].twigLength, 0.2f - 1e-6f);
            ASSERT_LE(s.levels[n].twigLength, 1.5f + 1e-6f);
            ASSERT_TRUE(s.levels[n].edge || s.levels[n].twig); // a plain level always has twigs
        }
        for (int n = s.levelCount; n < 4; ++n)
            ASSERT_FALSE(s.levels[n].edge || s.levels[n].twig);
    }
}

// ---------------------------------------------------------------- softening

// Three passes of the extended box along one line with the edge samples
// repeated, in double.
std::vector<double> modelBoxLine(std::vector<double> v, const DataStorage::ExtendedBoxBlur::Axis& a)
{
    const int n = int(v.size());
    for (int p = 0; p < 3; ++p) {
        std::vector<double> out(v.size());
        for (int i = 0; i < n; ++i) {
            auto at = [&](int j) { return v[std::size_t(std::min(std::max(j, 0), n - 1))]; };
            double s = a.outerWeight * (at(i - a.radius) + at(i + a.radius));
            for (int j = -(a.radius - 1); j <= a.radius - 1; ++j)
                s += double(a.centreWeight) * at(i + j);
            out[std::size_t(i)] = s;
        }
        v = out;
    }
    return v;
}

std::vector<float> modelBlur(const std::vector<float>& in, int w, int h, float sigma, bool clamp)
{
    const auto axis = DataStorage::ExtendedBoxBlur::makeAxis(3, sigma);
    std::vector<double> img(in.begin(), in.end());
    for (int x = 0; x < w; ++x) {
        std::vector<double> col(static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y)
            col[std::size_t(y)] = img[std::size_t(y) * w + x];
        col = modelBoxLine(col, axis);
        for (int y = 0; y < h; ++y)
            img[std::size_t(y) * w + x] = col[std::size_t(y)];
    }
    std::vector<float> out(in.size());
    for (int y = 0; y < h; ++y) {
        std::vector<double> row(img.begin() + std::ptrdiff_t(y) * w, img.begin() + std::ptrdiff_t(y + 1) * w);
        row = modelBoxLine(row, axis);
        for (int x = 0; x < w; ++x) {
            double v = row[std::size_t(x)];
            if (clamp)
                v = std::min(1.0, std::max(0.0, v));
            out[std::size_t(y) * w + x] = float(v);
        }
    }
    return out;
}

std::vector<float> noise(int n, std::uint32_t seed, float scale)
{
    EffectRandom r{seed};
    std::vector<float> v(static_cast<std::size_t>(n));
    for (float& f : v)
        f = float(r.draw()) / 32767.0f * scale;
    return v;
}

struct SimdOverride
{
    explicit SimdOverride(int level)
    {
        DataStorage::setCpuHasSseOverride(level);
        DataStorage::setCpuHasAvx2Override(level);
    }
    ~SimdOverride()
    {
        DataStorage::setCpuHasSseOverride(-1);
        DataStorage::setCpuHasAvx2Override(-1);
    }
};

TEST(SnowflakeSoftening, MatchesThreeBoxPassesWithRepeatedEdges)
{
    struct Case
    {
        int softness, w, h;
    };
    // Sizes across the 64-column bands and not multiples of four.
    for (const Case& c : {Case{3, 21, 17}, Case{7, 70, 37}, Case{30, 131, 66}, Case{100, 9, 140}}) {
        SCOPED_TRACE(c.softness);
        const std::vector<float> in = noise(c.w * c.h, std::uint32_t(c.softness), 1.3f);
        const std::vector<float> want = modelBlur(in, c.w, c.h, float(c.softness) / 3.0f, true);
        std::vector<float> got[2];
        for (int path = 0; path < 2; ++path) {
            SimdOverride force(path == 0 ? 0 : -1);
            got[path] = in;
            MatrixDynamic<float> scratch;
            softenStampBuffer(c.softness, c.w, c.h, got[path].data(), scratch);
            EXPECT_EQ(scratch.width(), c.w);
            float worst = 0.0f;
            for (std::size_t i = 0; i < in.size(); ++i) {
                worst = std::max(worst, std::fabs(got[path][i] - want[i]));
                ASSERT_GE(got[path][i], 0.0f);
                ASSERT_LE(got[path][i], 1.0f);
            }
            EXPECT_LT(worst, 2e-5f) << "path " << path;
        }
        EXPECT_EQ(std::memcmp(got[0].data(), got[1].data(), in.size() * sizeof(float)), 0)
            << "the plain and the vector passes differ";
    }
}

TEST(SnowflakeSoftening, SoftnessThreeHasUnitVarianceAndKeepsTheMass)
{
    const int n = 31, c = 15;
    std::vector<float> buf(std::size_t(n) * n, 0.0f);
    buf[std::size_t(c) * n + c] = 1.0f;
    MatrixDynamic<float> scratch;
    softenStampBuffer(3, n, n, buf.data(), scratch);
    double mass = 0, varX = 0, varY = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double v = buf[std::size_t(y) * n + x];
            mass += v;
            varX += v * (x - c) * (x - c);
            varY += v * (y - c) * (y - c);
        }
    EXPECT_NEAR(mass, 1.0, 1e-5);
    EXPECT_NEAR(varX, 1.0, 1e-4);
    EXPECT_NEAR(varY, 1.0, 1e-4);
    // Weights 1/6, 2/3, 1/6 per pass: the centre after three passes in
    // one axis is 11/27, squared for both axes.
    const double centre1d = 11.0 / 27.0;
    EXPECT_NEAR(buf[std::size_t(c) * n + c], centre1d * centre1d, 1e-6);
}

TEST(SnowflakeSoftening, ConstantsClampsTinyAndNoSoftness)
{
    MatrixDynamic<float> scratch;
    std::vector<float> flat(40 * 9, 0.625f);
    softenStampBuffer(12, 40, 9, flat.data(), scratch);
    for (float v : flat)
        ASSERT_NEAR(v, 0.625f, 1e-6f);

    std::vector<float> bright(12 * 12, 1.75f);
    softenStampBuffer(6, 12, 12, bright.data(), scratch);
    for (float v : bright)
        ASSERT_EQ(v, 1.0f);

    struct One
    {
        float in, out;
    };
    for (const One& o : {One{0.3f, 0.3f}, One{2.0f, 1.0f}, One{-0.5f, 0.0f}}) {
        float v = o.in;
        softenStampBuffer(3, 1, 1, &v, scratch);
        EXPECT_FLOAT_EQ(v, o.out) << o.in;
    }

    // No softness: untouched, even out of range.
    std::vector<float> raw = {1.5f, -0.25f, 0.5f, 0.0f};
    const std::vector<float> before = raw;
    softenStampBuffer(0, 2, 2, raw.data(), scratch);
    EXPECT_EQ(raw, before);

    // Empty sizes touch nothing.
    float lone = 5.0f;
    softenStampBuffer(3, 0, 4, &lone, scratch);
    softenStampBuffer(3, 4, -1, &lone, scratch);
    EXPECT_EQ(lone, 5.0f);
}

TEST(SnowflakeSoftening, ChannelsMaskAlphaAndCancel)
{
    const int w = 23, h = 19;
    const std::vector<float> colour = noise(w * h, 5, 1.0f);
    const std::vector<float> plain = modelBlur(colour, w, h, 2.0f, false);

    // Three channels: colour premultiplied by a constant alpha of 0.5, a
    // copied channel, and the alpha; a separate destination.
    std::vector<float> src(std::size_t(w) * h * 3), dst(src.size(), -9.0f);
    for (int i = 0; i < w * h; ++i) {
        src[std::size_t(i) * 3] = colour[std::size_t(i)];
        src[std::size_t(i) * 3 + 1] = float(i);
        src[std::size_t(i) * 3 + 2] = 0.5f;
    }
    const unsigned char mask[3] = {1, 0, 1};
    FloatChannelsBlur blur;
    blur.source = src.data();
    blur.sourceStride = std::uint32_t(w);
    blur.destination = dst.data();
    blur.destinationStride = std::uint32_t(w);
    blur.channels = 3;
    blur.mask = mask;
    blur.width = w;
    blur.height = h;
    blur.alphaIndex = 2;
    blur.sigmaX = blur.sigmaY = 2.0f;
    blurFloatChannels(blur);
    for (int i = 0; i < w * h; ++i) {
        ASSERT_NEAR(dst[std::size_t(i) * 3], plain[std::size_t(i)], 2e-5f);
        ASSERT_EQ(dst[std::size_t(i) * 3 + 1], float(i));
        ASSERT_NEAR(dst[std::size_t(i) * 3 + 2], 0.5f, 1e-6f);
    }

    // Zero alpha: the premultiplied colour (zero) stays undivided.
    for (int i = 0; i < w * h; ++i)
        src[std::size_t(i) * 3 + 2] = 0.0f;
    blurFloatChannels(blur);
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(dst[std::size_t(i) * 3], 0.0f);

    // A pending cancel leaves the destination as it was.
    DataStorage::ProgressData progress;
    progress.setCanceled(true);
    std::fill(dst.begin(), dst.end(), -9.0f);
    blur.progress = &progress;
    blurFloatChannels(blur);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](float v) { return v == -9.0f; }));
}

// ---------------------------------------------------------------- icing

std::vector<unsigned char> bytesOf(const MatrixDynamic<unsigned char>& m)
{
    return std::vector<unsigned char>(m.data(), m.data() + m.elements());
}

MatrixDynamic<float> flakeFor(float size, float thickness)
{
    MatrixDynamic<float> flake;
    synthesizeSnowflake(flake, 6, SnowflakeStructure(), size, thickness);
    return flake;
}

TEST(SnowflakeIcing, BoxMeanMatchesTheClippedWindowMean)
{
    struct Case
    {
        int rx, ry, w, h;
    };
    for (const Case& c : {Case{1, 1, 7, 5}, Case{2, 3, 9, 11}, Case{4, 4, 3, 2}, Case{0, 1, 5, 1}}) {
        SCOPED_TRACE(c.w * 100 + c.h);
        EffectRandom r{std::uint32_t(c.w * c.h)};
        std::vector<unsigned char> in(std::size_t(c.w) * c.h), out(in.size());
        for (unsigned char& v : in)
            v = static_cast<unsigned char>(r.draw() & 255);
        boxMean8(c.rx, c.ry, c.w, c.h, in.data(), out.data());
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                int sum = 0, n = 0;
                for (int yy = std::max(0, y - c.ry); yy <= std::min(c.h - 1, y + c.ry); ++yy)
                    for (int xx = std::max(0, x - c.rx); xx <= std::min(c.w - 1, x + c.rx); ++xx, ++n)
                        sum += in[std::size_t(yy) * c.w + xx];
                ASSERT_EQ(out[std::size_t(y) * c.w + x], int(float(sum) / float(n) + 0.5f)) << x << "," << y;
            }
    }
    // An isolated 187 in an empty inner area becomes 21; corners average 4
    // cells and edges 6.
    std::vector<unsigned char> in(25, 0), out(25);
    in[12] = 187;
    boxMean8(1, 1, 5, 5, in.data(), out.data());
    EXPECT_EQ(out[12], 21);
    std::vector<unsigned char> corner(9, 0);
    corner[0] = 200;
    boxMean8(1, 1, 3, 3, corner.data(), out.data());
    EXPECT_EQ(out[0], 50);  // 200 / 4
    EXPECT_EQ(out[1], 33);  // 200 / 6
    EXPECT_EQ(out[4], 22);  // 200 / 9
}

TEST(SnowflakeIcing, CoverageFollowsTheFlakeSize)
{
    struct Case
    {
        int side, coverage;
    };
    for (const Case& c : {Case{16, 85}, Case{95, 187}, Case{100, 191}, Case{611, 242}}) {
        MatrixDynamic<float> flake;
        flake.resize(c.side, c.side);
        flake(c.side / 2, 1) = 0.75f; // one crystal cell in the upper half
        IceCrystal ice;
        buildIceCrystal(flake, 3, false, 0.0f, ice);
        EXPECT_EQ(ice.alpha(c.side / 2, 1), c.coverage) << c.side;
        EXPECT_EQ(ice.alpha(c.side - 1 - c.side / 2, c.side - 2), c.coverage) << c.side; // its reflection
        EXPECT_NE(ice.shade(c.side / 2, 1), 0);
        EXPECT_EQ(ice.alpha(0, c.side - 1), 0);
    }
}

TEST(SnowflakeIcing, SkeletonWalkersAndFixedSeeds)
{
    const MatrixDynamic<float> flake = flakeFor(15.0f, 0.7f);
    const int W = flake.width(), H = flake.height();
    auto crystalNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && px < W && py >= 0 && py < H &&
                    (flake(px, py) > 0.5f || flake(W - 1 - px, H - 1 - py) > 0.5f))
                    return true;
            }
        return false;
    };

    // Without walkers only the thresholded skeleton is painted.
    IceCrystal bare;
    buildIceCrystal(flake, 42, false, 0.0f, bare);
    int skeleton = 0, painted = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (flake(x, y) > 0.5f && y < (H + 1) / 2) {
                ++skeleton;
                EXPECT_EQ(bare.alpha(x, y), 187);
            }
            if (bare.alpha(x, y)) {
                ++painted;
                EXPECT_TRUE(crystalNear(x, y)) << x << "," << y;
                EXPECT_NE(bare.shade(x, y), 0);
            }
        }
    EXPECT_GT(skeleton, 0);

    // Walkers grow the crystal; the same seed grows the same one.
    IceCrystal a, b, c;
    buildIceCrystal(flake, 42, false, 0.8f * 10.0f, a);
    buildIceCrystal(flake, 42, false, 0.8f * 10.0f, b);
    buildIceCrystal(flake, 43, false, 0.8f * 10.0f, c);
    EXPECT_EQ(bytesOf(a.alpha), bytesOf(b.alpha));
    EXPECT_EQ(bytesOf(a.shade), bytesOf(b.shade));
    EXPECT_NE(bytesOf(a.shade), bytesOf(c.shade));
    const int grown = int(std::count_if(a.alpha.data(), a.alpha.data() + a.alpha.elements(),
                                        [](unsigned char v) { return v != 0; }));
    EXPECT_GT(grown, painted);

    // Point symmetry, apart from cells a later spot overwrote.
    int asymmetric = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            asymmetric += (a.alpha(x, y) != 0) != (a.alpha(W - 1 - x, H - 1 - y) != 0);
    EXPECT_LT(asymmetric, grown / 10);
}

TEST(SnowflakeIcing, SmoothingAndTheScratch)
{
    const MatrixDynamic<float> flake = flakeFor(15.0f, 0.7f);
    const int W = flake.width(), H = flake.height();
    IceCrystal rough;
    rough.scratch.resize(2, 1);
    rough.scratch(0, 0) = 9;
    buildIceCrystal(flake, 7, false, 0.8f, rough);
    EXPECT_EQ(rough.scratch.width(), 2); // untouched without smoothing
    EXPECT_EQ(rough.scratch(0, 0), 9);

    IceCrystal smooth;
    buildIceCrystal(flake, 7, true, 0.8f, smooth);
    std::vector<unsigned char> want(std::size_t(W) * H);
    boxMean8(1, 1, W, H, rough.alpha.data(), want.data());
    EXPECT_EQ(bytesOf(smooth.alpha), want);
    boxMean8(1, 1, W, H, rough.shade.data(), want.data());
    EXPECT_EQ(bytesOf(smooth.shade), want);
    EXPECT_EQ(bytesOf(smooth.scratch), bytesOf(rough.shade));
}

TEST(SnowflakeIcing, EmptyTinyAndHalfValuedFlakes)
{
    struct Case
    {
        int w, h;
        float value;
    };
    // Exactly 0.5 is not crystal; below 2 cells nothing is walked at all.
    for (const Case& c : {Case{30, 20, 0.5f}, Case{0, 0, 1.0f}, Case{1, 1, 1.0f}, Case{1, 9, 1.0f},
                          Case{2, 2, 0.0f}}) {
        SCOPED_TRACE(c.w * 100 + c.h);
        MatrixDynamic<float> flake(c.w, c.h, c.value);
        IceCrystal ice;
        buildIceCrystal(flake, 9999, true, 2.0f, ice);
        EXPECT_EQ(ice.alpha.width(), c.w);
        EXPECT_EQ(ice.alpha.height(), c.h);
        EXPECT_EQ(ice.shade.width(), c.w);
        for (std::size_t i = 0; i < ice.alpha.elements(); ++i) {
            ASSERT_EQ(ice.alpha.data()[i], 0);
            ASSERT_EQ(ice.shade.data()[i], 0);
        }
    }
    // A 2 x 2 crystal is painted whole.
    MatrixDynamic<float> full(2, 2, 1.0f);
    IceCrystal ice;
    buildIceCrystal(full, 0, false, 1e9f, ice); // an absurd density stays bounded
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ice.alpha.data()[i], 0) << "2 x 2 has no coverage (q = 0)";
}

// ---------------------------------------------------------------- picture

TEST(SnowflakeSynthesis, PictureOfAFewFlakes)
{
    const int cell = 200, cols = 4;
    QImage sheet(cell * cols, cell * 3, QImage::Format_Grayscale8);
    sheet.fill(0);
    // Centres a w x h picture in the sheet's cell, cut to the cell.
    auto place = [&](int col, int row, int w, int h, const std::function<uchar(int, int)>& valueAt) {
        const int ox = col * cell + cell / 2 - w / 2, oy = row * cell + cell / 2 - h / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int px = ox + x, py = oy + y;
                if (px >= col * cell && px < (col + 1) * cell && py >= row * cell && py < (row + 1) * cell)
                    sheet.scanLine(py)[px] = valueAt(x, y);
            }
    };
    std::uint32_t seed = 1;
    MatrixDynamic<float> image, scratch;
    for (int n = 0; n < cols * 2; ++n) {
        SnowflakeStructure s;
        if (n > 0)
            randomSnowflakeStructure(s, seed);
        synthesizeSnowflake(image, 6, s, 30.0f + 2.0f * n, 0.7f + 0.03f * n);
        if (n >= cols) // the second row softened
            softenStampBuffer(3 * (n - cols + 1), image.width(), image.height(), image.data(), scratch);
        place(n % cols, n / cols, image.width(), image.height(),
              [&](int x, int y) { return uchar(std::lround(image(x, y) * 255.0f)); });
    }
    // Third row: ice crystals, growing denser to the right, every other one
    // smoothed.
    for (int n = 0; n < cols; ++n) {
        synthesizeSnowflake(image, 6, SnowflakeStructure(), 30.0f, 0.8f);
        IceCrystal ice;
        buildIceCrystal(image, n * 1000, n % 2 == 1, 0.4f + 0.4f * float(n), ice);
        place(n, 2, image.width(), image.height(),
              [&](int x, int y) { return uchar(ice.alpha(x, y) * ice.shade(x, y) / 255); });
    }
    const QString path = QDir(FiltersTest::artifactsDir()).filePath("snow_flakes.png");
    EXPECT_TRUE(sheet.save(path));
}

} // namespace
