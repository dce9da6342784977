// The water's pixel passes against plain per-pixel models: the tile frame
// (visits, clipping, progress, cancellation, key rule) and the projection
// onto the water plane with the sweep seeds, the wave field and its cache,
// the surface normals, the shading, the unpremultiply and the output.

#include "filters/water/WaterBottom.h"
#include "filters/water/WaterOutput.h"
#include "filters/water/WaterProjection.h"
#include "filters/water/WaterReflection.h"
#include "filters/water/WaterUnpremultiply.h"
#include "filters/water/WaterWaves.h"
#include "kernel/JobsPool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace Zelto::Document::Filters;

namespace {

template <class T>
T elementAt(const DataChannel& c, int x, int y)
{
    DataChannel::TileReadOnly r(&c);
    r.switchToXY(x >> 6, y >> 6);
    return r.ptr<T>()[(x & 63) + 64 * (y & 63)];
}

template <class T>
void setElement(DataChannel& c, int x, int y, T v)
{
    DataChannel::TileReadWrite w(&c);
    w.switchToXY(x >> 6, y >> 6);
    w.ptr<T>()[(x & 63) + 64 * (y & 63)] = v;
}

// A pass that records what the frame does; keyed on an 8-bit mask when one
// is given (uniform 0 rejected, like the water passes' masks).
class ProbePass : public WaterPassFrame<ProbePass>
{
public:
    explicit ProbePass(DataChannel* out, const DataChannel* key = nullptr)
        : m_out(out), m_key(key)
    {
    }
    int switchTile(std::uint32_t tx, std::uint32_t ty)
    {
        stepTile(tx, ty);
        tiles.push_back({int(tx), int(ty)});
        if (m_key.channel()) {
            m_key.switchToXY(int(tx), int(ty));
            const int code = waterKeyTileCode(m_key, [](std::uint8_t v) { return v != 0; });
            codes.push_back(code);
            if (code == WaterTileSkip)
                return code;
        }
        m_out.switchToXY(int(tx), int(ty));
        return m_key.channel() ? codes.back() : WaterTileUniform;
    }
    void uniformElement(int i) { touch(i, 1); }
    void mixedElement(int i)
    {
        if (m_key.ptr<std::uint8_t>()[i] != 0)
            touch(i, 2);
    }
    void touch(int i, std::uint8_t how)
    {
        indices.push_back(i);
        m_out.ptr<std::uint8_t>()[i] = how;
    }

    std::vector<std::pair<int, int>> tiles;
    std::vector<int> codes;
    std::vector<int> indices;

private:
    DataChannel::TileReadWrite m_out;
    DataChannel::TileReadOnly m_key;
};

} // namespace

TEST(WaterPassFrame, VisitsTheTilesOfTheRectangleAndOnlyItsElements)
{
    struct Case
    {
        const char* name;
        Rect rect;
        std::vector<std::pair<int, int>> tiles;
        int elements;
    };
    const Case cases[] = {
        {"one whole tile", {0, 0, 64, 64}, {{0, 0}}, 4096},
        {"across a tile column", {60, 0, 70, 10}, {{0, 0}, {1, 0}}, 100},
        {"row by row over two tile rows", {0, 60, 64, 70}, {{0, 0}, {0, 1}}, 640},
        {"zero width on a tile boundary", {64, 0, 64, 10}, {{1, 0}}, 0},
        {"zero height inside a tile", {3, 5, 40, 5}, {{0, 0}}, 0},
        {"clipped at the channel's edge", {100, 120, 150, 130}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataChannel out(150, 130, ElemU8);
        ProbePass pass(&out);
        ProgressData progress;
        pass.run(c.rect, &progress);
        EXPECT_EQ(pass.tiles, c.tiles);
        EXPECT_EQ(int(pass.indices.size()), c.elements);
        EXPECT_EQ(progress.stageDepth(), 0);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(elementAt<std::uint8_t>(out, x, y), c.rect.containsPoint(x, y) ? 1 : 0) << x << "," << y;
    }
}

TEST(WaterPassFrame, FullWidthTilesAreOneContiguousRun)
{
    DataChannel out(64, 64, ElemU8);
    ProbePass pass(&out);
    pass.run({0, 10, 64, 20}, nullptr);
    ASSERT_EQ(pass.indices.size(), 640u);
    for (int k = 0; k < 640; ++k)
        ASSERT_EQ(pass.indices[k], 640 + k);
}

TEST(WaterPassFrame, CountsOneStepPerTileAndStopsAfterTheTileInHandWhenCancelled)
{
    // A cancelling progress: the flag goes up while the second tile is processed.
    struct Cancelling : ProgressData
    {
        void step(int32_t n) override
        {
            ProgressData::step(n);
            if (++steps == 2)
                setCanceled(true);
        }
        int steps = 0;
    };
    DataChannel out(200, 130, ElemU8); // 4 x 3 tiles
    ProbePass pass(&out);
    Cancelling progress;
    progress.pushStage();
    pass.run(out.rect(), &progress);
    EXPECT_EQ(pass.tiles.size(), 2u);
    EXPECT_EQ(int(pass.indices.size()), 2 * 4096); // the second tile was finished
    EXPECT_EQ(progress.stageDepth(), 1);          // the pass's own stage was closed
    EXPECT_EQ(elementAt<std::uint8_t>(out, 127, 63), 1);
    EXPECT_EQ(elementAt<std::uint8_t>(out, 128, 0), 0);

    // Without a progress object nothing counts and nothing can cancel.
    DataChannel all(200, 130, ElemU8);
    ProbePass free(&all);
    free.run(all.rect(), nullptr);
    EXPECT_EQ(free.tiles.size(), 12u);
}

TEST(WaterPassFrame, KeyTilesDecideSkipUniformOrMixed)
{
    DataChannel key(192, 64, ElemU8); // tile 0 uniform 0, tile 1 uniform 255, tile 2 mixed
    const std::uint8_t full = 255;
    key.fillRect(Rect(64, 0, 192, 64), &full);
    setElement<std::uint8_t>(key, 130, 7, 0);
    DataChannel out(192, 64, ElemU8);
    const Tile* untouched = out.tileIdentity(0);
    ProbePass pass(&out, &key);
    ProgressData progress;
    pass.run(out.rect(), &progress);
    EXPECT_EQ(pass.codes, (std::vector<int>{WaterTileSkip, WaterTileUniform, WaterTileMixed}));
    EXPECT_EQ(pass.tiles.size(), 3u);
    EXPECT_EQ(out.tileIdentity(0), untouched); // never opened for writing
    EXPECT_EQ(elementAt<std::uint8_t>(out, 10, 10), 0);
    EXPECT_EQ(elementAt<std::uint8_t>(out, 70, 10), 1);
    EXPECT_EQ(elementAt<std::uint8_t>(out, 131, 7), 2);
    EXPECT_EQ(elementAt<std::uint8_t>(out, 130, 7), 0);
}

namespace {

// The projection written out per pixel, straight from its formulas.
struct ProjectionModel
{
    int w, h;
    std::vector<std::uint8_t> mask, known;
    std::vector<float> gx, gy, distance;

    ProjectionModel(int width, int height, float angle, const std::vector<std::uint8_t>& maskIn, float oldGround)
        : w(width), h(height), mask(maskIn), known(size_t(width) * height),
          gx(size_t(width) * height, oldGround), gy(size_t(width) * height, oldGround), distance(size_t(width) * height)
    {
        const float a = float(double(angle) * M_PI / 180.0);
        const float cosA = std::cos(a), sinA = std::sin(a);
        const float rowScale = 2.0f / float(h - 2), centreX = float(w) * 0.5f, bottomY = float(h) - 1.0f;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                const float t = (bottomY - float(y)) * rowScale;
                const float d = cosA - sinA * t;
                if (d <= 0.0005f) {
                    mask[i] = 0;
                } else {
                    gx[i] = (float(x) - centreX) * (rowScale * 401.0f) / d;
                    gy[i] = (t * cosA + sinA) * 401.0f / d;
                }
                if (d <= 0) {
                    distance[i] = 1e10f;
                    known[i] = 1;
                } else if (mask[i] == 0 || y == h - 1) {
                    distance[i] = 50.0f;
                    known[i] = 1;
                } else {
                    distance[i] = 1e10f;
                    known[i] = 0;
                }
            }
    }
};

struct ProjectionChannels
{
    DataChannel mask, gx, gy, known, distance;
    ProjectionChannels(int w, int h, float oldGround)
        : mask(w, h, ElemU8), gx(w, h, ElemF32), gy(w, h, ElemF32), known(w, h, ElemU8), distance(w, h, ElemF32)
    {
        const std::uint8_t full = 255;
        mask.fillRect(mask.rect(), &full);
        gx.fillRect(gx.rect(), &oldGround);
        gy.fillRect(gy.rect(), &oldGround);
    }
    void run(const WaterParams& p, const std::vector<Rect>& pieces)
    {
        for (const Rect& r : pieces) {
            WaterProjectionPass pass(mask, gx, gy, known, distance, p);
            pass.run(r, nullptr);
        }
    }
    // A canvas of water projected whole at the angle.
    static ProjectionChannels projected(int w, int h, float angle, float oldGround)
    {
        ProjectionChannels ch(w, h, oldGround);
        WaterParams p;
        p.horizonAngle = angle;
        ch.run(p, {ch.mask.rect()});
        return ch;
    }
    std::vector<std::uint8_t> maskElements() const
    {
        std::vector<std::uint8_t> v;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                v.push_back(elementAt<std::uint8_t>(mask, x, y));
        return v;
    }
};

// Bit patterns, so that a NaN or a -0 difference shows too.
template <class T>
std::vector<std::uint32_t> bitsOf(const DataChannel& c)
{
    std::vector<std::uint32_t> v;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const T e = elementAt<T>(c, x, y);
            std::uint32_t b = 0;
            std::memcpy(&b, &e, sizeof(T));
            v.push_back(b);
        }
    return v;
}

template <class T>
std::vector<std::uint32_t> bitsOf(const std::vector<T>& values)
{
    std::vector<std::uint32_t> v;
    for (const T& e : values) {
        std::uint32_t b = 0;
        std::memcpy(&b, &e, sizeof(T));
        v.push_back(b);
    }
    return v;
}

void expectSame(const ProjectionChannels& a, const ProjectionChannels& b)
{
    EXPECT_EQ(bitsOf<std::uint8_t>(a.mask), bitsOf<std::uint8_t>(b.mask));
    EXPECT_EQ(bitsOf<float>(a.gx), bitsOf<float>(b.gx));
    EXPECT_EQ(bitsOf<float>(a.gy), bitsOf<float>(b.gy));
    EXPECT_EQ(bitsOf<std::uint8_t>(a.known), bitsOf<std::uint8_t>(b.known));
    EXPECT_EQ(bitsOf<float>(a.distance), bitsOf<float>(b.distance));
}

} // namespace

TEST(WaterProjectionPass, MatchesThePerPixelModelAtEveryAngle)
{
    const int w = 150, h = 101;
    for (float angle : {0.0f, 10.0f, 45.0f, 63.5f, 89.0f, 90.0f}) {
        SCOPED_TRACE(angle);
        ProjectionChannels ch(w, h, -7.0f);
        // A shore already drawn into the mask: visible but not water.
        std::vector<std::uint8_t> maskIn(size_t(w) * h, 255);
        for (int y = 90; y < 101; ++y)
            for (int x = 20; x < 30; ++x) {
                setElement<std::uint8_t>(ch.mask, x, y, 0);
                maskIn[size_t(y) * w + x] = 0;
            }
        WaterParams p;
        p.horizonAngle = angle;
        ch.run(p, {ch.mask.rect()});
        const ProjectionModel m(w, h, angle, maskIn, -7.0f);
        EXPECT_EQ(bitsOf<std::uint8_t>(ch.mask), bitsOf(m.mask));
        EXPECT_EQ(bitsOf<float>(ch.gx), bitsOf(m.gx));
        EXPECT_EQ(bitsOf<float>(ch.gy), bitsOf(m.gy));
        EXPECT_EQ(bitsOf<std::uint8_t>(ch.known), bitsOf(m.known));
        EXPECT_EQ(bitsOf<float>(ch.distance), bitsOf(m.distance));
    }
}

TEST(WaterProjectionPass, HorizonAndSeedsAtTheNamedAngles)
{
    const int w = 70, h = 101;
    {
        SCOPED_TRACE("45 degrees: the vanishing line about 49.5 rows above the bottom");
        const ProjectionChannels ch = ProjectionChannels::projected(w, h, 45, 0.0f);
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(elementAt<std::uint8_t>(ch.mask, 5, y), y <= 50 ? 0 : 255) << y;
        EXPECT_EQ(elementAt<float>(ch.distance, 5, 100), 50.0f);
        EXPECT_EQ(elementAt<std::uint8_t>(ch.known, 5, 99), 0);
        EXPECT_EQ(elementAt<float>(ch.distance, 5, 99), 1e10f);
    }
    {
        SCOPED_TRACE("0 degrees: straight down, all water, ground Y = 401 t");
        const ProjectionChannels ch = ProjectionChannels::projected(w, h, 0, 0.0f);
        EXPECT_EQ(ch.maskElements(), std::vector<std::uint8_t>(size_t(w) * h, 255));
        EXPECT_EQ(elementAt<float>(ch.gy, 3, 100), 0.0f);
        EXPECT_FLOAT_EQ(elementAt<float>(ch.gy, 3, 0), 401.0f * 100.0f * 2.0f / 99.0f);
        EXPECT_FLOAT_EQ(elementAt<float>(ch.gx, 0, 50), 401.0f * -35.0f * 2.0f / 99.0f);
    }
    {
        SCOPED_TRACE("90 degrees: the ray never meets the plane, not even on the bottom row");
        const ProjectionChannels ch = ProjectionChannels::projected(w, h, 90, 3.0f);
        EXPECT_EQ(ch.maskElements(), std::vector<std::uint8_t>(size_t(w) * h, 0));
        EXPECT_EQ(elementAt<float>(ch.distance, 0, 100), 1e10f);
        EXPECT_EQ(elementAt<std::uint8_t>(ch.known, 0, 100), 1);
        EXPECT_EQ(elementAt<float>(ch.gx, 0, 100), 3.0f); // left as it was
    }
}

TEST(WaterProjectionPass, ResultDoesNotDependOnHowTheCanvasIsCutOrOnThreads)
{
    const int w = 201, h = 150;
    WaterParams p;
    p.horizonAngle = 70;
    ProjectionChannels whole(w, h, 0.0f);
    whole.run(p, {whole.mask.rect()});

    ProjectionChannels pieces(w, h, 0.0f);
    pieces.run(p, {{0, 0, 37, 70}, {37, 0, 201, 70}, {0, 70, 130, 150}, {130, 70, 201, 150}});
    expectSame(whole, pieces);

    // Tile-aligned halves on two threads at once.
    ProjectionChannels threaded(w, h, 0.0f);
    std::thread top([&] { threaded.run(p, {{0, 0, 201, 64}}); });
    std::thread bottom([&] { threaded.run(p, {{0, 64, 201, 150}}); });
    top.join();
    bottom.join();
    expectSame(whole, threaded);
}

TEST(WaterProjectionPass, PictureOfTheWaterPlane)
{
    // Ground coordinates as a checkerboard of 400-unit squares, the non-water pixels red;
    // the squares must shrink and converge towards the horizon.
    const int w = 320, h = 200;
    const ProjectionChannels ch = ProjectionChannels::projected(w, h, 40, 0.0f);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (elementAt<std::uint8_t>(ch.mask, x, y) == 0) {
                img.setPixel(x, y, qRgb(200, 40, 40));
                continue;
            }
            const int cx = int(std::floor(elementAt<float>(ch.gx, x, y) / 400.0f));
            const int cy = int(std::floor(elementAt<float>(ch.gy, x, y) / 400.0f));
            const bool seed = elementAt<std::uint8_t>(ch.known, x, y) != 0;
            img.setPixel(x, y, seed ? qRgb(255, 255, 0) : ((cx + cy) & 1) ? qRgb(30, 60, 140) : qRgb(200, 220, 255));
        }
    QDir().mkpath(ZELTO_ARTIFACTS_DIR);
    EXPECT_TRUE(img.save(QStringLiteral(ZELTO_ARTIFACTS_DIR "/water_projection.png")));
}

namespace {

// The wave field written out per pixel from its formulas, independently of
// the pass's helpers.
struct WaveModel
{
    static float lattice(std::int32_t a, std::int32_t b)
    {
        auto f = [](std::int64_t n) {
            return std::int32_t(std::uint32_t(std::uint64_t(32412 * n * ((21176320 * n) | 23)) & 0xFFFFFFFFu));
        };
        const std::int32_t fa = f(a), fb = f(b);
        const std::int32_t ra = fa % 13, rb = fb % 31;
        const std::int64_t prod = (std::int64_t(fb) + fa) * (rb + ra);
        const std::uint32_t h = std::uint32_t(std::uint64_t(prod) & 0x7FFFFFFCu);
        return float(h % 432435136u) / 432435136.0f;
    }
    static float kernel(float t)
    {
        return t < 1 ? 1.5f * t * t * t - 2.5f * t * t + 1.0f
                     : t < 2 ? -0.5f * t * t * t + 2.5f * t * t - 4.0f * t + 2.0f : 0.0f;
    }
    static float noise(float qy, float qx)
    {
        const int iy = qy >= 0 ? int(qy + 0.5f) : int(qy - 0.5f);
        const int ix = qx >= 0 ? int(qx + 0.5f) : int(qx - 0.5f);
        float n = 0;
        for (int r = 0; r < 5; ++r) {
            float row = 0;
            for (int c = -2; c <= 2; ++c)
                row += lattice(iy - 2 + r, ix + c) * kernel(std::fabs(float(c) + (float(ix) - qx)));
            n += row * kernel(std::fabs(((float(iy) - qy) + float(r)) - 2));
        }
        return n;
    }

    static std::vector<float> field(const std::vector<std::uint8_t>& mask, int w, int h, const WaterParams& p,
                                    std::uint32_t& seed)
    {
        std::vector<float> amp, dc, ds, il, ph;
        auto draw = [&seed] {
            seed = seed * 214013u + 2531011u;
            return int((seed >> 16) & 0x7FFF);
        };
        for (int k = 0; k < p.nWave; ++k) {
            amp.push_back(float(p.amplitude + draw() % p.amplitude) / 10.0f);
            const float a = float(double(draw() % (p.dispersal + 1) + p.direction - p.dispersal / 2) * M_PI / 180.0);
            dc.push_back(std::cos(a));
            ds.push_back(std::sin(a));
            il.push_back(1.0f / float(p.waveLength + 2 * (draw() % p.waveLength)));
            ph.push_back(float(double(float(draw() % 26) / 100.0f) * 2 * M_PI));
        }
        const float ang = float(double(p.horizonAngle) * M_PI / 180.0);
        const float cosA = std::cos(ang), sinA = std::sin(ang);
        const float rowScale = 2.0f / float(h - 2), centreX = float(w) * 0.5f, bottomY = float(h) - 1.0f;
        std::vector<float> out(size_t(w) * h, 0.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (mask[size_t(y) * w + x] != 255)
                    continue;
                const float t = (bottomY - float(y)) * rowScale;
                const float d = cosA - sinA * t;
                const float gy = (t * cosA + sinA) * 401.0f / d;
                const float gx = (float(x) - centreX) * (rowScale * 401.0f) / d;
                float s = 0;
                for (size_t k = 0; k < amp.size(); ++k) {
                    const float v = (dc[k] * gx + ds[k] * gy) * il[k] + ph[k];
                    s = float(double(s) + double(amp[k]) * std::pow(double(std::sin(v)), 5.0));
                }
                float n = 0, sc = 1.0f;
                const float L = float(p.waveLength);
                for (int o = 0; o < 3; ++o, sc *= 0.5f)
                    n += noise(gy / sc / L, gx / sc / L);
                out[size_t(y) * w + x] = float(p.b) / 10.0f * (n / 3.0f) + s;
            }
        return out;
    }
};

// A projected canvas with a shore hole, and its wave field.
struct WaveCanvas
{
    ProjectionChannels projection;
    DataChannel height;
    WaveCanvas(int w, int h, const WaterParams& p) : projection(w, h, 0.0f), height(w, h, ElemF32)
    {
        projection.mask.fillRect(Rect(10, h - 30, 50, h - 5), nullptr);
        projection.run(p, {projection.mask.rect()});
    }
    std::uint32_t run(const WaterParams& p, const std::vector<Rect>& pieces)
    {
        std::uint32_t seed = 101;
        for (const Rect& r : pieces) {
            std::uint32_t pieceSeed = 101;
            WaterWavePass pass(projection.mask, height, p, 3, &pieceSeed);
            pass.run(r, nullptr);
            seed = pieceSeed;
        }
        return seed;
    }
};

} // namespace

TEST(WaterWavePass, LatticeValuesAtTheNamedPoints)
{
    struct Case
    {
        int a, b;
        float value;
    };
    const Case cases[] = {{0, 0, 0.0f}, {1, 0, 0.597699f}, {0, 1, 0.088838f}, {1, 1, 0.474999f}, {-1, 0, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(waterLatticeValue(c.a, c.b), c.value, 1e-6) << c.a << "," << c.b;
        EXPECT_EQ(waterLatticeValue(c.a, c.b), WaveModel::lattice(c.a, c.b));
    }
    for (int a = -40; a < 40; a += 3)
        for (int b = -1000000; b < 1000000; b += 77777)
            ASSERT_EQ(waterLatticeValue(a, b), WaveModel::lattice(a, b)) << a << "," << b;
}

TEST(WaterWavePass, MatchesThePerPixelModel)
{
    struct Case
    {
        const char* name;
        float angle;
        int nWave, amplitude, waveLength, direction, dispersal, b;
    };
    const Case cases[] = {
        {"defaults", 45, 10, 20, 70, 100, 60, 35},
        {"no waves: the ripple alone", 45, 0, 20, 70, 100, 60, 35},
        {"no ripple: the waves alone", 30, 20, 100, 1, 0, 90, 0},
        {"short waves, steep camera", 80, 7, 1, 3, 180, 0, 100},
    };
    const int w = 150, h = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaterParams p;
        p.horizonAngle = c.angle;
        p.nWave = c.nWave;
        p.amplitude = c.amplitude;
        p.waveLength = c.waveLength;
        p.direction = c.direction;
        p.dispersal = c.dispersal;
        p.b = c.b;
        WaveCanvas canvas(w, h, p);
        const std::uint32_t seed = canvas.run(p, {canvas.height.rect()});
        std::uint32_t modelSeed = 101;
        const std::vector<float> model = WaveModel::field(canvas.projection.maskElements(), w, h, p, modelSeed);
        EXPECT_EQ(bitsOf<float>(canvas.height), bitsOf(model));
        EXPECT_EQ(seed, modelSeed);
        if (c.nWave == 0) {
            EXPECT_EQ(seed, 101u);
        }
    }
}

TEST(WaterWavePass, FifthPowerSumsAreThoseOfTheLibraryPow)
{
    auto expected = [](float sum, float amplitude, float sine) {
        return float(double(sum) + double(amplitude) * std::pow(double(sine), 5.0));
    };
    auto plainProducts = [](float sum, float amplitude, float sine) {
        const double x = double(sine), x2 = x * x;
        return float(double(sum) + double(amplitude) * ((x2 * x2) * x));
    };
    auto sameBits = [](float a, float b) {
        return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
    };
    struct Case
    {
        float sum, amplitude, sine;
        bool productsRoundElsewhere; // the plain products' float is not pow's
    };
    const Case cases[] = {
        // The sum lands on a float halfway point with pow's power and just
        // beside it with the products'.
        {0x1.bf1428p-27f, 0x1.d566dcp+1f, 0x1.8e6c48p-1f, true},
        {-0x1.e01478p-52f, 0x1.1eec1p+1f, 0x1.74494p-5f, true},
        {-0x1.56db2p-27f, 0x1.b1259ap+0f, 0x1.d6f394p-1f, true},
        {0x1.222b94p-30f, 0x1.cb025p+0f, -0x1.444b08p-1f, true},
        {-0x1.6abcb6p-33f, 0x1.41e42ap+1f, 0x1.cb9c38p-2f, true},
        // Near halfway points both agree, but only just.
        {-0x1.4fdacp-1f, 0x1.1ac99ep+0f, 0x1.cd52p-1f, false},
        {0x1.9070cp+1f, 0x1.ce128p+1f, -0x1.f18d9p-1f, false},
        {0.0f, 0x1.fa536p-1f, -0x1.5633b8p-1f, false},
        // The ends of a sine's range, zeros of both signs, powers that are
        // subnormal or vanish, huge sums, a sine that is not a number.
        {0.0f, 2.0f, 1.0f, false},
        {3.5f, 0.1f, -1.0f, false},
        {0.0f, 1.7f, 0.0f, false},
        {0.0f, 1.7f, -0.0f, false},
        {-0.0f, 1.7f, -0.0f, false},
        {0.0f, 3.9f, 0x1p-140f, false},
        {0.0f, 3.9f, -0x1p-149f, false},
        {1.0f, 3.9f, 0x1p-149f, false},
        {1e30f, 4.0f, 0.999f, false},
        {-1e-30f, 4.0f, 1e-7f, false},
        {0.0f, 1.0f, std::nanf(""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.sum << " " << c.amplitude << " " << c.sine);
        const float want = expected(c.sum, c.amplitude, c.sine);
        EXPECT_TRUE(sameBits(waterAddFifthPower(c.sum, c.amplitude, c.sine), want));
        EXPECT_EQ(!sameBits(plainProducts(c.sum, c.amplitude, c.sine), want), c.productsRoundElsewhere);
    }
    // Sums a wave field meets: amplitudes of 0.1 to 4, sines all over
    // [-1, 1], sums of a few waves.
    std::uint32_t seed = 12345;
    auto unit = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / 16777216.0f;
    };
    for (int k = 0; k < 2000000; ++k) {
        const float sine = 2.0f * unit() - 1.0f, amplitude = 0.1f + 3.9f * unit();
        const float sum = k % 4 == 0 ? 0.0f : 40.0f * unit() - 20.0f;
        const float got = waterAddFifthPower(sum, amplitude, sine), want = expected(sum, amplitude, sine);
        ASSERT_TRUE(sameBits(got, want)) << std::hexfloat << sum << " " << amplitude << " " << sine;
    }
}

TEST(WaterWavePass, LatticeWindowKeepsOnlyTheValuesOfItsPoint)
{
    // One window through points that share a row or a column with the one
    // before, jump far, wrap below zero: always the plain noise.
    const float points[][2] = {{0.2f, 0.3f},     {0.4f, 0.1f},       {0.4f, 1.6f},   {1.7f, 1.6f},
                               {1.7f, -0.4f},   {-3.6f, -0.4f},     {-3.6f, -0.6f}, {1e6f, 2.0f},
                               {1e6f, -77.5f},  {-1e9f, 3e9f},      {2.49f, 2.51f}, {2.51f, 2.49f},
                               {2.51f, 2.51f}, {0.2f, 0.3f}};
    WaterLatticeWindow window;
    for (const auto& q : points) {
        SCOPED_TRACE(testing::Message() << q[0] << "," << q[1]);
        const float got = waterLatticeNoise(q[0], q[1], window);
        EXPECT_EQ(bitsOf(std::vector<float>{got}), bitsOf(std::vector<float>{waterLatticeNoise(q[0], q[1])}));
        if (std::fabs(q[0]) < 1e5f && std::fabs(q[1]) < 1e5f) {
            EXPECT_EQ(bitsOf(std::vector<float>{got}), bitsOf(std::vector<float>{WaveModel::noise(q[0], q[1])}));
        }
    }
}

TEST(WaterWavePass, SameSeedSamePixelsWhateverTheCut)
{
    WaterParams p;
    p.horizonAngle = 60;
    WaveCanvas whole(201, 150, p), again(201, 150, p), pieces(201, 150, p);
    whole.run(p, {whole.height.rect()});
    again.run(p, {again.height.rect()});
    pieces.run(p, {{0, 0, 90, 77}, {90, 0, 201, 77}, {0, 77, 201, 150}});
    EXPECT_EQ(bitsOf<float>(whole.height), bitsOf<float>(again.height));
    EXPECT_EQ(bitsOf<float>(whole.height), bitsOf<float>(pieces.height));
    // Non-water pixels keep 0, inside the hole's mixed tiles too.
    EXPECT_EQ(elementAt<float>(whole.height, 20, 130), 0.0f);
    EXPECT_EQ(elementAt<float>(whole.height, 3, 10), 0.0f);
    EXPECT_NE(elementAt<float>(whole.height, 60, 130), 0.0f);
}

TEST(WaterWaveCache, KeyHoldsTheWorkingSize)
{
    WaterParams p;
    WaterWaveCache cache;
    EXPECT_FALSE(cache.isCurrent(p, QSize(64, 48)));
    cache.store(DataChannel::ptr_t(new DataChannel(64, 48, ElemF32)), p);
    EXPECT_TRUE(cache.isCurrent(p, QSize(64, 48)));
    // Same parameters on a canvas of another size: the field must be made anew.
    EXPECT_FALSE(cache.isCurrent(p, QSize(96, 48)));
    EXPECT_FALSE(cache.isCurrent(p, QSize(64, 47)));
    WaterParams outside = p;
    outside.deep = 3;
    outside.gls = 4;
    EXPECT_TRUE(cache.isCurrent(outside, QSize(64, 48)));
    for (int field = 0; field < 7; ++field) {
        WaterParams changed = p;
        int* values[] = {&changed.nWave, &changed.amplitude, &changed.waveLength, &changed.direction,
                         &changed.dispersal, &changed.b};
        if (field == 6)
            changed.horizonAngle += 1;
        else
            *values[field] += 1;
        EXPECT_FALSE(cache.isCurrent(changed, QSize(64, 48))) << field;
    }
    cache.markStale();
    EXPECT_FALSE(cache.isCurrent(p, QSize(64, 48)));
}

TEST(WaterWavePass, PictureOfTheWaveField)
{
    // Heights as grey (mid grey is flat water), non-water red; the crests
    // must run across the plane and shrink towards the horizon.
    const int w = 320, h = 200;
    WaterParams p;
    p.horizonAngle = 40;
    WaveCanvas canvas(w, h, p);
    canvas.run(p, {canvas.height.rect()});
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (elementAt<std::uint8_t>(canvas.projection.mask, x, y) != 255) {
                img.setPixel(x, y, qRgb(200, 40, 40));
                continue;
            }
            const int g = std::max(0, std::min(255, int(128.0f + 12.0f * elementAt<float>(canvas.height, x, y))));
            img.setPixel(x, y, qRgb(g, g, g));
        }
    QDir().mkpath(ZELTO_ARTIFACTS_DIR);
    EXPECT_TRUE(img.save(QStringLiteral(ZELTO_ARTIFACTS_DIR "/water_waves.png")));
}

namespace {

// A plain grid of one channel's elements, row by row.
template <class T>
struct Grid
{
    int w, h;
    std::vector<T> v;
    Grid(int width, int height, T fill = T()) : w(width), h(height), v(size_t(width) * height, fill) {}
    T& at(int x, int y) { return v[size_t(y) * w + x]; }
    T at(int x, int y) const { return v[size_t(y) * w + x]; }
    void to(DataChannel& c) const
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                setElement<T>(c, x, y, at(x, y));
    }
    static Grid of(const DataChannel& c)
    {
        Grid g(c.width(), c.height());
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                g.at(x, y) = elementAt<T>(c, x, y);
        return g;
    }
};

// A small repeatable generator for fixtures.
struct Fixed
{
    std::uint32_t s;
    float next(float lo, float hi)
    {
        s = s * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(s >> 8) / 16777216.0f;
    }
};

// An uneven surface over a 3 x 3 tile canvas with every kind of mask value:
// 0 (no water), 255 (water), 128 and 3 (not computed, usable as neighbours).
struct SurfaceFixture
{
    static constexpr int W = 150, H = 130;
    Grid<float> gx{W, H}, gy{W, H}, z{W, H};
    Grid<std::uint8_t> mask{W, H, 255};
    explicit SurfaceFixture(std::uint32_t seed)
    {
        Fixed f{seed};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                gx.at(x, y) = float(x) * 3.0f + f.next(-0.5f, 0.5f);
                gy.at(x, y) = float(H - y) * 5.0f + f.next(-0.5f, 0.5f);
                z.at(x, y) = f.next(-2.0f, 2.0f);
                const float m = f.next(0.0f, 1.0f);
                mask.at(x, y) = m < 0.15f ? 0 : m < 0.2f ? 128 : m < 0.22f ? 3 : 255;
            }
        // A whole tile without water and a whole tile of water next to it.
        for (int y = 64; y < 128; ++y)
            for (int x = 0; x < 64; ++x) {
                mask.at(x, y) = 0;
                mask.at(x + 64, y) = 255;
            }
    }
};

struct NormalModel
{
    Grid<float> nx, ny, nz;
    NormalModel(const SurfaceFixture& f, const Rect& r, float untouched = 0.0f)
        : nx(f.W, f.H, untouched), ny(f.W, f.H, untouched), nz(f.W, f.H, untouched)
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                if (f.mask.at(x, y) != 255)
                    continue;
                float s[3][3][3]; // channel, row, column
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int qx = x + dx, qy = y + dy;
                        const bool usable = r.containsPoint(qx, qy) && f.mask.at(qx, qy) != 0;
                        const int sx = usable ? qx : x, sy = usable ? qy : y;
                        s[0][dy + 1][dx + 1] = f.gx.at(sx, sy);
                        s[1][dy + 1][dx + 1] = f.gy.at(sx, sy);
                        s[2][dy + 1][dx + 1] = f.z.at(sx, sy);
                    }
                float u[3], v[3];
                for (int c = 0; c < 3; ++c) {
                    auto p = s[c];
                    u[c] = 3.0f * (p[1][2] - p[1][0]) + (p[0][2] - p[0][0]) + (p[2][2] - p[2][0]);
                    v[c] = 3.0f * (p[2][1] - p[0][1]) + (p[2][0] - p[0][0]) + (p[2][2] - p[0][2]);
                }
                const float a = v[1] * u[2] - v[2] * u[1], b = v[2] * u[0] - v[0] * u[2],
                            c = v[0] * u[1] - v[1] * u[0];
                const float len = std::sqrt(a * a + b * b + c * c);
                if (len > 0) {
                    nx.at(x, y) = a / len;
                    ny.at(x, y) = b / len;
                    nz.at(x, y) = c / len;
                } else {
                    nx.at(x, y) = 0;
                    ny.at(x, y) = 0;
                    nz.at(x, y) = 1;
                }
            }
    }
};

struct NormalChannels
{
    DataChannel gx, gy, z, mask, nx, ny, nz;
    explicit NormalChannels(const SurfaceFixture& f)
        : gx(f.W, f.H, ElemF32), gy(f.W, f.H, ElemF32), z(f.W, f.H, ElemF32), mask(f.W, f.H, ElemU8),
          nx(f.W, f.H, ElemF32), ny(f.W, f.H, ElemF32), nz(f.W, f.H, ElemF32)
    {
        f.gx.to(gx);
        f.gy.to(gy);
        f.z.to(z);
        f.mask.to(mask);
    }
    void run(const Rect& r, ProgressData* progress = nullptr)
    {
        WaterBottomPass pass(nx, ny, nz, gx, gy, z, mask);
        pass.run(r, progress);
    }
};

void expectNormals(const NormalChannels& ch, const NormalModel& m)
{
    EXPECT_EQ(bitsOf<float>(ch.nx), bitsOf(m.nx.v));
    EXPECT_EQ(bitsOf<float>(ch.ny), bitsOf(m.ny.v));
    EXPECT_EQ(bitsOf<float>(ch.nz), bitsOf(m.nz.v));
}

} // namespace

TEST(WaterBottomPass, MatchesThePerPixelModelOverEveryRectangle)
{
    const SurfaceFixture f(7);
    const Rect rects[] = {
        {0, 0, 150, 130},  // the whole canvas: an inner tile, edges, corners, diagonal tiles
        {64, 64, 128, 128}, // one tile: column 64 never reads column 63
        {2, 3, 65, 65},     // a clipped width of 1 in the second tile column
        {30, 10, 31, 120},  // a column one pixel wide
        {5, 70, 140, 71},   // a row one pixel high
    };
    for (const Rect& r : rects) {
        SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "-" << r.right << "," << r.bottom);
        NormalChannels ch(f);
        ch.run(r);
        expectNormals(ch, NormalModel(f, r));
    }
}

TEST(WaterBottomPass, NeighbourRulesAtTheNamedPixels)
{
    SurfaceFixture f(11);
    for (int y = 0; y < f.H; ++y)
        for (int x = 0; x < f.W; ++x)
            f.mask.at(x, y) = 255;
    // An isolated water pixel: all neighbours unusable.
    for (int y = 9; y <= 11; ++y)
        for (int x = 9; x <= 11; ++x)
            f.mask.at(x, y) = (x == 10 && y == 10) ? 255 : 0;
    // A water column one pixel wide: only N and S usable.
    for (int y = 20; y <= 40; ++y)
        for (int x = 19; x <= 21; ++x)
            f.mask.at(x, y) = x == 20 ? 255 : 0;
    f.mask.at(40, 40) = 128; // not computed itself
    f.mask.at(41, 40) = 3;   // but usable by its neighbour
    NormalChannels ch(f);
    ch.run(ch.mask.rect());
    expectNormals(ch, NormalModel(f, ch.mask.rect()));
    EXPECT_EQ(elementAt<float>(ch.nz, 10, 10), 1.0f);
    EXPECT_EQ(elementAt<float>(ch.nz, 20, 30), 1.0f);
    EXPECT_EQ(elementAt<float>(ch.nx, 20, 30), 0.0f);
    EXPECT_EQ(elementAt<float>(ch.nz, 40, 40), 0.0f);
    EXPECT_NE(elementAt<float>(ch.nz, 42, 40), 1.0f);

    // The corner pixel (63, 63) takes its SE sample from tile (1, 1): changing that one
    // element changes its normal.
    SurfaceFixture g = f;
    g.z.at(64, 64) += 5.0f;
    NormalChannels changed(g);
    changed.run(changed.mask.rect());
    EXPECT_NE(elementAt<float>(changed.nx, 63, 63), elementAt<float>(ch.nx, 63, 63));
    expectNormals(changed, NormalModel(g, changed.mask.rect()));
}

TEST(WaterBottomPass, FlatWaterSeenThroughTheCameraPointsUp)
{
    const ProjectionChannels p = ProjectionChannels::projected(150, 130, 50, 0.0f);
    DataChannel z(150, 130, ElemF32), nx(150, 130, ElemF32), ny(150, 130, ElemF32), nz(150, 130, ElemF32);
    const float level = 2.5f;
    z.fillRect(z.rect(), &level);
    WaterBottomPass pass(nx, ny, nz, p.gx, p.gy, z, p.mask);
    pass.run(z.rect(), nullptr);
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 150; ++x) {
            const bool water = elementAt<std::uint8_t>(p.mask, x, y) == 255;
            ASSERT_EQ(elementAt<float>(nz, x, y), water ? 1.0f : 0.0f) << x << "," << y;
            ASSERT_EQ(elementAt<float>(nx, x, y), 0.0f);
            ASSERT_EQ(elementAt<float>(ny, x, y), 0.0f);
        }
    // A uniform tile without water was never opened for writing.
    EXPECT_TRUE(nz.isTileUniform(0));
}

TEST(WaterBottomPass, SameNormalsOnTwoThreadsAndAfterCancelOnlyTheWalkedTiles)
{
    const SurfaceFixture f(23);
    NormalChannels threaded(f);
    const Rect top(0, 0, 150, 64), bottom(0, 64, 150, 130);
    std::thread a([&] { threaded.run(top); });
    std::thread b([&] { threaded.run(bottom); });
    a.join();
    b.join();
    // Each half is its own rectangle: the model of the two halves.
    NormalModel m(f, top);
    const NormalModel mb(f, bottom);
    for (int y = 64; y < 130; ++y)
        for (int x = 0; x < 150; ++x) {
            m.nx.at(x, y) = mb.nx.at(x, y);
            m.ny.at(x, y) = mb.ny.at(x, y);
            m.nz.at(x, y) = mb.nz.at(x, y);
        }
    expectNormals(threaded, m);

    struct CancelAfterFirst : ProgressData
    {
        void step(int32_t n) override
        {
            ProgressData::step(n);
            setCanceled(true);
        }
    };
    NormalChannels cancelled(f);
    CancelAfterFirst progress;
    cancelled.run(cancelled.mask.rect(), &progress);
    const NormalModel whole(f, cancelled.mask.rect());
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 150; ++x)
            ASSERT_EQ(elementAt<float>(cancelled.nz, x, y), (x < 64 && y < 64) ? whole.nz.at(x, y) : 0.0f);
}

namespace {

// Everything the reflection reads, as plain grids, on a canvas of 3 x 3 tiles
// seen at an angle: projected ground, uneven waves and normals, a shore
// distance growing away from the camera, a shore hole in the mask and a
// picture with transparent pixels.
struct ShadingFixture
{
    static constexpr int W = 150, H = 130;
    Grid<std::uint8_t> mask{W, H};
    Grid<float> gx{W, H}, gy{W, H}, z{W, H}, nx{W, H}, ny{W, H}, nz{W, H}, distance{W, H};
    Grid<std::uint8_t> picture[4] = {{W, H}, {W, H}, {W, H}, {W, H}}; // red, green, blue, alpha
    WaterParams params;

    ShadingFixture()
    {
        params.horizonAngle = 55;
        params.deep = 60;
        params.gls = 70;
        params.p0 = 40;
        params.p1 = 100;
        params.sunColor = QColor(255, 240, 200);
        params.waterColor = QColor(20, 90, 110);
        ProjectionChannels p(W, H, 0.0f);
        // A shore: a uniform tile without water and a hole across tiles.
        p.mask.fillRect(Rect(0, 64, 64, 128), nullptr);
        p.mask.fillRect(Rect(100, 100, 140, 120), nullptr);
        p.run(params, {p.mask.rect()});
        mask = Grid<std::uint8_t>::of(p.mask);
        gx = Grid<float>::of(p.gx);
        gy = Grid<float>::of(p.gy);
        Fixed f{5};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                z.at(x, y) = f.next(-3.0f, 3.0f);
                const float a = f.next(-0.4f, 0.4f), b = f.next(-0.4f, 0.4f);
                const float len = std::sqrt(a * a + b * b + 1.0f);
                nx.at(x, y) = a / len;
                ny.at(x, y) = b / len;
                nz.at(x, y) = 1.0f / len;
                distance.at(x, y) = 50.0f + 0.05f * gy.at(x, y) + f.next(0.0f, 20.0f);
                for (int c = 0; c < 3; ++c)
                    picture[c].at(x, y) = std::uint8_t(f.next(0.0f, 255.99f));
                picture[3].at(x, y) = (x % 17 == 3) ? 0 : (y % 11 == 5) ? 128 : 255;
            }
        // Normals facing away from the camera somewhere.
        for (int x = 70; x < 80; ++x) {
            ny.at(x, 110) = -0.99f;
            nz.at(x, 110) = -0.1f;
        }
    }

    // The picture as an RGBA plane of type T (8-bit v, 16-bit 257 v, float v / 255).
    template <class T>
    PixelPlane source() const
    {
        const std::int32_t type = sizeof(T) == 1 ? ElemU8 : sizeof(T) == 2 ? ElemU16 : ElemF32;
        PixelPlane plane(kRGBMask | (1u << ChannelAlpha), type, QSize(W, H));
        const std::uint32_t ids[4] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
        for (int c = 0; c < 4; ++c) {
            DataChannel* ch = plane.channelRW(ids[c]);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    setElement<T>(*ch, x, y, stored<T>(picture[c].at(x, y)));
        }
        return plane;
    }
    template <class T>
    static T stored(std::uint8_t v)
    {
        return sizeof(T) == 1 ? T(v) : sizeof(T) == 2 ? T(257 * v) : T(float(v) / 255.0f);
    }
};

// The shading written out from its formulas over plain grids; elements in
// the frame's order (tile rows, tiles, rows, columns), so that the sums
// into one pixel add up in the same order.
template <class T>
struct ShadingModel
{
    Grid<float> weight, red, green, blue;

    static float unit(T v)
    {
        return sizeof(T) == 1 ? float(v) / 255.0f : sizeof(T) == 2 ? float(v) / 65535.0f : float(v);
    }
    static int position(float v, int limit)
    {
        if (!std::isfinite(v) || std::fabs(v) >= 2147483648.0f)
            return 0;
        const float r = std::round(v);
        if (std::fabs(r) >= 2147483648.0f)
            return 0;
        return std::max(0, std::min(limit - 1, int(r)));
    }

    // tiles: how many tiles of the walk to shade (all by default).
    ShadingModel(const ShadingFixture& f, const WaterParams& p, int tiles = 1 << 30)
        : weight(f.W, f.H), red(f.W, f.H), green(f.W, f.H), blue(f.W, f.H)
    {
        const int W = f.W, H = f.H;
        const float ang = float(double(p.horizonAngle) * M_PI / 180.0);
        const float c = std::cos(ang), s = std::sin(ang), k = 2.0f / float(H - 2);
        const float a0 = float(double(p.p0) * M_PI / 180.0), b0 = float(double(180 - p.p1) * M_PI / 180.0);
        const float Sx = std::sin(a0) * std::cos(b0), Sy = std::sin(a0) * std::sin(b0), Sz = std::cos(a0);
        const float depthScale = float(p.deep) / 10.0f * std::exp(0.2f * (float(p.deep) / 10.0f - 20.0f));
        const float glossExp = 2.0f - float(p.gls) / 50.0f;
        const float glossGain = std::pow(float(p.gls) / 100.0f, 0.6f);
        const float sun[3] = {float(p.sunColor.red()), float(p.sunColor.green()), float(p.sunColor.blue())};
        const float water[3] = {p.waterColor.red() / 255.0f, p.waterColor.green() / 255.0f,
                                p.waterColor.blue() / 255.0f};
        auto sample = [&](int x, int y, float out[4]) {
            for (int ch = 0; ch < 4; ++ch)
                out[ch] = unit(ShadingFixture::stored<T>(f.picture[ch].at(x, y)));
        };
        int visited = 0;
        for (int ty = 0; ty * 64 < H; ++ty)
            for (int tx = 0; tx * 64 < W; ++tx) {
                if (visited++ >= tiles)
                    return;
                for (int y = ty * 64; y < std::min(H, ty * 64 + 64); ++y)
                    for (int x = tx * 64; x < std::min(W, tx * 64 + 64); ++x) {
                        if (f.mask.at(x, y) != 255)
                            continue;
                        const float X = f.gx.at(x, y), Y = f.gy.at(x, y), Z = f.z.at(x, y);
                        const float nx = f.nx.at(x, y), ny = f.ny.at(x, y), nz = f.nz.at(x, y);
                        const float dz = Z - 401.0f;
                        const float D = (s * Y - c * dz) * k;
                        const float px = X / D + 0.5f * float(W);
                        const float py = float(H - 1) - (c * Y + s * dz) / D;
                        if (!std::isfinite(px) || !std::isfinite(py) || px < -0.4f || px > float(W) - 0.6f ||
                            py < -0.4f || py > float(H) - 0.6f)
                            continue;
                        const float L = std::sqrt(X * X + Y * Y + dz * dz);
                        const float v[3] = {X / L, Y / L, dz / L};
                        const float q = v[0] * nx + v[1] * ny + v[2] * nz;
                        if (q > 0)
                            continue;
                        const float g = std::sqrt(q * q + 0.7777778f);
                        const float F1 = 0.5f * (((q + g) / (g - q)) * ((q + g) / (g - q)));
                        const float e = (-1.0f - q * (g - q)) / (1.0f - q * (q + g));
                        const float F = F1 * (1.0f + e * e);
                        const float n[3] = {nx, ny, nz};
                        float r[3], t[3];
                        for (int j = 0; j < 3; ++j) {
                            r[j] = v[j] - 2.0f * q * n[j];
                            t[j] = 0.75f * (v[j] + (g - q) * n[j]);
                        }
                        const float px0 = std::max(0.0f, px), py0 = std::max(0.0f, py);
                        const int ix = int(px0), iy = int(py0);
                        const int ix1 = std::min(ix + 1, W - 1), iy1 = std::min(iy + 1, H - 1);
                        const float fx = px0 - float(ix), fy = py0 - float(iy);
                        const float sunDot = std::max(0.0f, Sx * r[0] + Sy * r[1] + Sz * std::fabs(r[2]));
                        const float spec = std::pow(sunDot, float(2 * H - y) * glossExp) * glossGain;
                        const float d = std::pow(depthScale * f.distance.at(x, y), 0.75f);
                        const float att = std::exp(-0.2f * d);
                        const float Xb = X - t[0] * (Z + d) / t[2], Yb = Y - t[1] * (Z + d) / t[2];
                        const float DR = (s * r[1] - c * std::fabs(r[2])) * k;
                        const float skyRow = float(H - 1) - (c * r[1] + s * std::fabs(r[2])) / DR;
                        const float skyCol = 0.5f * float(W) + r[0] / DR;
                        const float DB = (s * Yb + c * (401.0f + d)) * k;
                        const float bottomRow = float(H - 1) - (c * Yb - s * (401.0f + d)) / DB;
                        const float bottomCol = 0.5f * float(W) + Xb / D;
                        float sky[4], bottom[4];
                        sample(position(skyCol, W), position(skyRow, H), sky);
                        sample(position(bottomCol, W), position(bottomRow, H), bottom);
                        float colour[3];
                        for (int ch = 0; ch < 3; ++ch) {
                            const float skyCh = sky[ch] * sky[3] + 0.75f * (1.0f - sky[3]);
                            const float botCh = bottom[ch] * bottom[3] + 0.75f * (1.0f - bottom[3]);
                            const float reflected = skyCh + spec * sun[ch] / 255.0f;
                            const float refracted = botCh * att + std::pow(water[ch], 0.1f * d) * (1.0f - att);
                            colour[ch] = reflected * F + refracted * (1.0f - F);
                        }
                        const int sx[4] = {ix, ix1, ix, ix1}, sy[4] = {iy, iy1, iy1, iy};
                        const float sw[4] = {(1 - fx) * (1 - fy), fx * fy, (1 - fx) * fy, fx * (1 - fy)};
                        for (int j = 0; j < 4; ++j) {
                            weight.at(sx[j], sy[j]) += sw[j];
                            red.at(sx[j], sy[j]) += sw[j] * colour[0];
                            green.at(sx[j], sy[j]) += sw[j] * colour[1];
                            blue.at(sx[j], sy[j]) += sw[j] * colour[2];
                        }
                    }
            }
    }
};

struct ShadingChannels
{
    DataChannel mask, gx, gy, z, nx, ny, nz, distance, weight;
    PixelPlane colour;
    ShadingChannels(const ShadingFixture& f)
        : mask(f.W, f.H, ElemU8), gx(f.W, f.H, ElemF32), gy(f.W, f.H, ElemF32), z(f.W, f.H, ElemF32),
          nx(f.W, f.H, ElemF32), ny(f.W, f.H, ElemF32), nz(f.W, f.H, ElemF32), distance(f.W, f.H, ElemF32),
          weight(f.W, f.H, ElemF32), colour(kRGBMask, ElemF32, QSize(f.W, f.H))
    {
        f.mask.to(mask);
        f.gx.to(gx);
        f.gy.to(gy);
        f.z.to(z);
        f.nx.to(nx);
        f.ny.to(ny);
        f.nz.to(nz);
        f.distance.to(distance);
    }
    template <class T>
    void run(const PixelPlane& source, const WaterParams& p, const std::vector<Rect>& pieces,
             ProgressData* progress = nullptr)
    {
        for (const Rect& r : pieces) {
            WaterReflectionPass<T> pass(mask, gx, gy, z, nx, ny, nz, distance, source, weight, colour, p);
            pass.run(r, progress);
        }
    }
    const DataChannel& channel(std::uint32_t id) const { return *colour.channel(id); }
};

template <class T>
void expectShading(const ShadingChannels& ch, const ShadingModel<T>& m)
{
    EXPECT_EQ(bitsOf<float>(ch.weight), bitsOf(m.weight.v));
    EXPECT_EQ(bitsOf<float>(ch.channel(ChannelRed)), bitsOf(m.red.v));
    EXPECT_EQ(bitsOf<float>(ch.channel(ChannelGreen)), bitsOf(m.green.v));
    EXPECT_EQ(bitsOf<float>(ch.channel(ChannelBlue)), bitsOf(m.blue.v));
}

template <class T>
void expectShadingMatchesModel(const ShadingFixture& f)
{
    const ShadingModel<T> model(f, f.params);
    ShadingChannels whole(f);
    whole.run<T>(f.source<T>(), f.params, {whole.mask.rect()});
    expectShading(whole, model);
    // Cut into bands of whole tile rows, the sums add up in the same order.
    ShadingChannels bands(f);
    bands.run<T>(f.source<T>(), f.params, {{0, 0, 150, 64}, {0, 64, 150, 128}, {0, 128, 150, 130}});
    expectShading(bands, model);
}

} // namespace

TEST(WaterReflectionPass, MatchesThePerPixelModelForEachSourceType)
{
    const ShadingFixture f;
    {
        SCOPED_TRACE("8-bit");
        expectShadingMatchesModel<std::uint8_t>(f);
    }
    {
        SCOPED_TRACE("16-bit");
        expectShadingMatchesModel<std::uint16_t>(f);
    }
    {
        SCOPED_TRACE("float");
        expectShadingMatchesModel<float>(f);
    }
    // The same picture in the three types: the same sums up to the samples' quantisation.
    ShadingChannels c8(f), c16(f), cf(f);
    c8.run<std::uint8_t>(f.source<std::uint8_t>(), f.params, {c8.mask.rect()});
    c16.run<std::uint16_t>(f.source<std::uint16_t>(), f.params, {c16.mask.rect()});
    cf.run<float>(f.source<float>(), f.params, {cf.mask.rect()});
    double shaded = 0;
    for (int y = 0; y < f.H; ++y)
        for (int x = 0; x < f.W; ++x) {
            const float w = elementAt<float>(c8.weight, x, y);
            shaded += w;
            ASSERT_EQ(w, elementAt<float>(cf.weight, x, y));
            for (std::uint32_t id : {ChannelRed, ChannelGreen, ChannelBlue}) {
                const float v = elementAt<float>(c8.channel(id), x, y);
                ASSERT_NEAR(v, elementAt<float>(c16.channel(id), x, y), 1e-5f * (1 + w));
                ASSERT_NEAR(v, elementAt<float>(cf.channel(id), x, y), 1e-5f * (1 + w));
            }
        }
    EXPECT_GT(shaded, 1000.0); // the fixture does shade water
}

TEST(WaterReflectionPass, DepthGlossAndTransparencyRules)
{
    const ShadingFixture f;
    auto redSum = [&f](const WaterParams& p, const PixelPlane& source) {
        ShadingChannels ch(f);
        ch.run<std::uint8_t>(source, p, {ch.mask.rect()});
        return bitsOf<float>(ch.channel(ChannelRed));
    };
    const PixelPlane source = f.source<std::uint8_t>();
    {
        SCOPED_TRACE("no depth: the water colour has no effect");
        WaterParams a = f.params, b = f.params;
        a.deep = b.deep = 0;
        b.waterColor = QColor(250, 0, 0);
        EXPECT_EQ(redSum(a, source), redSum(b, source));
        WaterParams deepA = f.params, deepB = f.params;
        deepB.waterColor = QColor(250, 0, 0);
        EXPECT_NE(redSum(deepA, source), redSum(deepB, source));
    }
    {
        SCOPED_TRACE("no gloss: the sun adds nothing");
        WaterParams a = f.params, b = f.params;
        a.gls = b.gls = 0;
        b.sunColor = QColor(0, 0, 0);
        a.sunColor = QColor(255, 255, 255);
        EXPECT_EQ(redSum(a, source), redSum(b, source));
    }
    {
        SCOPED_TRACE("a transparent picture shows as grey 0.75");
        PixelPlane clear = f.source<std::uint8_t>();
        clear.channelRW(ChannelAlpha)->fillRect(clear.rect(), nullptr);
        ShadingChannels ch(f);
        WaterParams p = f.params;
        p.gls = 0;
        p.deep = 0;
        ch.run<std::uint8_t>(clear, p, {ch.mask.rect()});
        for (int y = 0; y < f.H; ++y)
            for (int x = 0; x < f.W; ++x) {
                const float w = elementAt<float>(ch.weight, x, y);
                if (w > 0.1f) {
                    ASSERT_NEAR(elementAt<float>(ch.channel(ChannelRed), x, y) / w, 0.75f, 1e-4f) << x << "," << y;
                }
            }
    }
}

TEST(WaterReflectionPass, CancelledRunHoldsTheWalkedTilesOnly)
{
    struct CancelAfterFirst : ProgressData
    {
        void step(int32_t n) override
        {
            ProgressData::step(n);
            setCanceled(true);
        }
    };
    ShadingFixture f;
    // Let the first tile be water, so that it has something to add.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            f.mask.at(x, y) = 255;
    f.params.horizonAngle = 20;
    ProjectionChannels p = ProjectionChannels::projected(f.W, f.H, 20, 0.0f);
    f.gx = Grid<float>::of(p.gx);
    f.gy = Grid<float>::of(p.gy);
    ShadingChannels ch(f);
    CancelAfterFirst progress;
    ch.run<float>(f.source<float>(), f.params, {ch.mask.rect()}, &progress);
    const ShadingModel<float> model(f, f.params, 1);
    expectShading(ch, model);
    double sum = 0;
    for (float w : model.weight.v)
        sum += w;
    EXPECT_GT(sum, 100.0);
}

TEST(WaterReflectionPass, SamplePositionsOutsideTheRangeBecomeZero)
{
    struct Case
    {
        float v;
        int expected;
    };
    const Case cases[] = {
        {2.5f, 3},          {-2.5f, 0},         {0.49f, 0},         {148.6f, 99},       {3e9f, 0},
        {-3e9f, 0},         {INFINITY, 0},      {-INFINITY, 0},     {NAN, 0},           {2147483500.0f, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(waterSamplePosition(c.v, 100), c.expected) << c.v;
}

TEST(WaterUnpremultiplyPass, DividesTrustedSumsAndMarksTheRest)
{
    struct Case
    {
        const char* name;
        float weight, r, g, b;
        std::uint8_t state;
        float er, eg, eb;
    };
    const Case cases[] = {
        {"weight exactly 0.1 is not trusted", 0.1f, 0.3f, 0.2f, 0.1f, 0, 0.3f, 0.2f, 0.1f},
        {"divided and held to 0..1", 0.2f, 0.1f, 0.3f, -0.05f, 1, 0.5f, 1.0f, 0.0f},
        {"no splat reached it", 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f},
        {"a full weight", 2.0f, 1.0f, 0.5f, 0.25f, 1, 0.5f, 0.25f, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataChannel state(70, 10, ElemU8), red(70, 10, ElemF32), green(70, 10, ElemF32), blue(70, 10, ElemF32),
            weight(70, 10, ElemF32);
        const std::uint8_t old = 7;
        state.fillRect(state.rect(), &old); // overwritten everywhere
        setElement(weight, 66, 4, c.weight);
        setElement(red, 66, 4, c.r);
        setElement(green, 66, 4, c.g);
        setElement(blue, 66, 4, c.b);
        WaterUnpremultiplyPass pass(state, red, green, blue, weight);
        pass.run(state.rect(), nullptr);
        EXPECT_EQ(elementAt<std::uint8_t>(state, 66, 4), c.state);
        EXPECT_EQ(elementAt<float>(red, 66, 4), c.er);
        EXPECT_EQ(elementAt<float>(green, 66, 4), c.eg);
        EXPECT_EQ(elementAt<float>(blue, 66, 4), c.eb);
        EXPECT_EQ(elementAt<std::uint8_t>(state, 3, 3), 0);
    }
}

TEST(WaterUnpremultiplyPass, MatchesTheModelWhateverTheCutAndThreads)
{
    const int W = 150, H = 130;
    Grid<float> weight(W, H), colour[3] = {{W, H}, {W, H}, {W, H}};
    Fixed f{9};
    for (size_t i = 0; i < weight.v.size(); ++i) {
        weight.v[i] = f.next(-0.1f, 1.5f);
        for (auto& c : colour)
            c.v[i] = f.next(-0.2f, 1.8f);
    }
    Grid<std::uint8_t> stateModel(W, H);
    Grid<float> model[3] = {colour[0], colour[1], colour[2]};
    for (size_t i = 0; i < weight.v.size(); ++i) {
        const float a = weight.v[i];
        stateModel.v[i] = a > 0.1f ? 1 : 0;
        if (a > 0.1f)
            for (auto& c : model)
                c.v[i] = c.v[i] / a < 0 ? 0.0f : std::min(1.0f, c.v[i] / a);
    }
    const std::vector<std::vector<Rect>> cuts = {{{0, 0, W, H}}, {{0, 0, 64, H}, {64, 0, W, H}}};
    for (size_t cut = 0; cut < cuts.size(); ++cut) {
        SCOPED_TRACE(cut);
        DataChannel state(W, H, ElemU8), w(W, H, ElemF32), r(W, H, ElemF32), g(W, H, ElemF32), b(W, H, ElemF32);
        weight.to(w);
        colour[0].to(r);
        colour[1].to(g);
        colour[2].to(b);
        std::vector<std::thread> threads;
        for (const Rect& rect : cuts[cut])
            threads.emplace_back([&, rect] {
                WaterUnpremultiplyPass pass(state, r, g, b, w);
                pass.run(rect, nullptr);
            });
        for (auto& t : threads)
            t.join();
        EXPECT_EQ(bitsOf<std::uint8_t>(state), bitsOf(stateModel.v));
        EXPECT_EQ(bitsOf<float>(r), bitsOf(model[0].v));
        EXPECT_EQ(bitsOf<float>(g), bitsOf(model[1].v));
        EXPECT_EQ(bitsOf<float>(b), bitsOf(model[2].v));
    }
}

TEST(WaterOutputPass, ConvertsToTheElementTypeHeldToItsRange)
{
    struct Case
    {
        float v;
        std::uint8_t u8;
        std::uint16_t u16;
    };
    const Case cases[] = {
        {0.5f, 128, 32768}, {1.0f, 255, 65535}, {0.0f, 0, 0},       {0.001f, 0, 66},
        {-0.2f, 0, 0},      {1.3f, 255, 65535}, {NAN, 0, 0},        {1e30f, 255, 65535},
        {-1e30f, 0, 0},     {0.998f, 254, 65404},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(waterOutputElement<std::uint8_t>(c.v), c.u8) << c.v;
        EXPECT_EQ(waterOutputElement<std::uint16_t>(c.v), c.u16) << c.v;
    }
    EXPECT_EQ(waterOutputElement<float>(1.3f), 1.3f);
    EXPECT_EQ(waterOutputElement<float>(-0.2f), -0.2f);
}

namespace {

// An output pass over three tiles: state uniformly 0, uniformly 1, mixed
// (0, 1 and 2); colours in and beyond 0..1. The output starts as a copy
// of a source with its own colours and alpha.
template <class T>
void expectOutputPass()
{
    const int W = 192, H = 64;
    const std::int32_t type = sizeof(T) == 1 ? ElemU8 : sizeof(T) == 2 ? ElemU16 : ElemF32;
    DataChannel state(W, H, ElemU8);
    const std::uint8_t one = 1;
    state.fillRect(Rect(64, 0, 192, 64), &one);
    Grid<std::uint8_t> states = Grid<std::uint8_t>::of(state);
    for (int y = 0; y < H; ++y)
        for (int x = 128; x < W; ++x) {
            states.at(x, y) = std::uint8_t((x + y) % 3);
            setElement(state, x, y, states.at(x, y));
        }
    PixelPlane colour(kRGBMask, ElemF32, QSize(W, H));
    Fixed f{3};
    Grid<float> values[3] = {{W, H}, {W, H}, {W, H}};
    const std::uint32_t ids[3] = {ChannelRed, ChannelGreen, ChannelBlue};
    for (int c = 0; c < 3; ++c) {
        for (float& v : values[c].v)
            v = f.next(-0.3f, 1.3f);
        values[c].to(*colour.channelRW(ids[c]));
    }
    PixelPlane output(kRGBMask | (1u << ChannelAlpha), type, QSize(W, H));
    const T before = T(sizeof(T) == 4 ? 0.25f : 77);
    for (std::uint32_t id : {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha})
        output.channelRW(id)->fillRect(output.rect(), &before);
    const Tile* untouched = output.channel(ChannelRed)->tileIdentity(0);
    WaterOutputPass<T> pass(state, colour, output);
    ProgressData progress;
    pass.run(output.rect(), &progress);
    EXPECT_EQ(output.channel(ChannelRed)->tileIdentity(0), untouched);
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const T expected = states.at(x, y) == 1 ? waterOutputElement<T>(values[c].at(x, y)) : before;
                ASSERT_EQ(elementAt<T>(*output.channel(ids[c]), x, y), expected) << c << ":" << x << "," << y;
                ASSERT_EQ(elementAt<T>(*output.channel(ChannelAlpha), x, y), before);
            }
}

} // namespace

TEST(WaterOutputPass, WritesWaterColoursWhereTheStateIsOneInEachType)
{
    {
        SCOPED_TRACE("8-bit");
        expectOutputPass<std::uint8_t>();
    }
    {
        SCOPED_TRACE("16-bit");
        expectOutputPass<std::uint16_t>();
    }
    {
        SCOPED_TRACE("float");
        expectOutputPass<float>();
    }
    // A colour beyond 1 on the uniform path must not wrap to a dark value.
    DataChannel state(64, 64, ElemU8);
    const std::uint8_t one = 1;
    state.fillRect(state.rect(), &one);
    PixelPlane colour(kRGBMask, ElemF32, QSize(64, 64)), output(kRGBMask, ElemU8, QSize(64, 64));
    const float bright = 1.5f, below = -0.5f;
    colour.channelRW(ChannelRed)->fillRect(colour.rect(), &bright);
    colour.channelRW(ChannelGreen)->fillRect(colour.rect(), &below);
    WaterOutputPass8 pass(state, colour, output);
    pass.run(output.rect(), nullptr);
    EXPECT_EQ(elementAt<std::uint8_t>(*output.channel(ChannelRed), 5, 5), 255);
    EXPECT_EQ(elementAt<std::uint8_t>(*output.channel(ChannelGreen), 5, 5), 0);
}

TEST(WaterPasses, PictureOfTheShadedWater)
{
    // The passes in the render's order on a synthetic landscape: sky, a
    // dark hill and a red house above the horizon. Below the horizon the
    // water must mirror them, darkening with depth, with a glint of the sun;
    // pixels no splat reached keep the source (the fill is not run here).
    const int w = 320, h = 200;
    WaterParams p;
    p.horizonAngle = 45;
    p.sunColor = QColor(255, 250, 220);
    p.waterColor = QColor(10, 60, 80);
    PixelPlane source(kRGBMask | (1u << ChannelAlpha), ElemU8, QSize(w, h));
    const std::uint8_t opaque = 255;
    source.channelRW(ChannelAlpha)->fillRect(source.rect(), &opaque);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool hill = y > 80 + int(25 * std::cos(x / 40.0));
            const bool house = x > 200 && x < 240 && y > 70;
            QRgb c = qRgb(120 + y / 2, 170 + y / 4, 250);
            if (hill)
                c = qRgb(40, 90 + (x % 40), 40);
            if (house)
                c = qRgb(200, 40, 30);
            setElement<std::uint8_t>(*source.channelRW(ChannelRed), x, y, std::uint8_t(qRed(c)));
            setElement<std::uint8_t>(*source.channelRW(ChannelGreen), x, y, std::uint8_t(qGreen(c)));
            setElement<std::uint8_t>(*source.channelRW(ChannelBlue), x, y, std::uint8_t(qBlue(c)));
        }
    ProjectionChannels proj(w, h, 0.0f);
    proj.run(p, {proj.mask.rect()});
    DataChannel height(w, h, ElemF32);
    std::uint32_t seed = 101;
    {
        WaterWavePass waves(proj.mask, height, p, 3, &seed);
        waves.run(height.rect(), nullptr);
    }
    // A shore distance growing away from the camera stands in for the sweep.
    DataChannel distance(w, h, ElemF32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setElement<float>(distance, x, y, 50.0f + 0.2f * elementAt<float>(proj.gy, x, y));
    DataChannel nx(w, h, ElemF32), ny(w, h, ElemF32), nz(w, h, ElemF32);
    {
        WaterBottomPass bottom(nx, ny, nz, proj.gx, proj.gy, height, proj.mask);
        bottom.run(nx.rect(), nullptr);
    }
    DataChannel weight(w, h, ElemF32), state(w, h, ElemU8);
    PixelPlane colour(kRGBMask, ElemF32, QSize(w, h));
    {
        WaterReflectionPass8 shade(proj.mask, proj.gx, proj.gy, height, nx, ny, nz, distance, source, weight,
                                   colour, p);
        shade.run(weight.rect(), nullptr);
    }
    {
        WaterUnpremultiplyPass unpremultiply(state, *colour.channelRW(ChannelRed), *colour.channelRW(ChannelGreen),
                                             *colour.channelRW(ChannelBlue), weight);
        unpremultiply.run(weight.rect(), nullptr);
    }
    PixelPlane output(source);
    {
        WaterOutputPass8 out(state, colour, output);
        out.run(output.rect(), nullptr);
    }
    QImage img(w, h, QImage::Format_RGB32);
    int water = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            img.setPixel(x, y,
                         qRgb(elementAt<std::uint8_t>(*output.channel(ChannelRed), x, y),
                              elementAt<std::uint8_t>(*output.channel(ChannelGreen), x, y),
                              elementAt<std::uint8_t>(*output.channel(ChannelBlue), x, y)));
            water += elementAt<std::uint8_t>(state, x, y);
        }
    EXPECT_GT(water, w * h / 4); // most of the lower half is shaded
    EXPECT_EQ(elementAt<std::uint8_t>(state, 10, 10), 0);
    QDir().mkpath(ZELTO_ARTIFACTS_DIR);
    EXPECT_TRUE(img.save(QStringLiteral(ZELTO_ARTIFACTS_DIR "/water_shaded.png")));
}

TEST(WaterReflectionPass, APictureWithoutAlphaIsOpaque)
{
    ShadingFixture f;
    for (auto& a : f.picture[3].v)
        a = 255;
    const PixelPlane opaque = f.source<std::uint16_t>();
    PixelPlane noAlpha = opaque;
    noAlpha.removeChannel(ChannelAlpha);
    ShadingChannels a(f), b(f);
    a.run<std::uint16_t>(opaque, f.params, {a.mask.rect()});
    b.run<std::uint16_t>(noAlpha, f.params, {b.mask.rect()});
    for (std::uint32_t id : {ChannelRed, ChannelGreen, ChannelBlue})
        EXPECT_EQ(bitsOf<float>(a.channel(id)), bitsOf<float>(b.channel(id)));
}

namespace {

// A progress that counts its steps from any thread and, when asked,
// cancels at the first.
struct CountingProgress : ProgressData
{
    explicit CountingProgress(bool cancel = false) : cancelAtFirst(cancel) {}
    void step(int32_t n) override
    {
        ProgressData::step(n);
        ++steps;
        if (cancelAtFirst)
            setCanceled(true);
    }
    const bool cancelAtFirst;
    std::atomic<int> steps{0};
};

} // namespace

TEST(WaterWavePass, OnThePoolTheFieldOfOneThread)
{
    WaterParams p;
    p.horizonAngle = 60;
    const int w = 330, h = 300; // 6 x 5 tiles, the last ones partial
    WaveCanvas one(w, h, p);
    one.run(p, {one.height.rect()});
    const Rect rects[] = {{0, 0, w, h}, {17, 40, 300, 290}};
    for (const Rect& r : rects) {
        WaveCanvas alone(w, h, p);
        alone.run(p, {r});
        for (std::uint32_t threads : {1u, 2u, 3u, 0u}) {
            SCOPED_TRACE(threads);
            WaveCanvas pooled(w, h, p);
            CountingProgress progress;
            progress.pushStage();
            waterRunTileRows(r, &progress, threads, [&] {
                std::uint32_t seed = 101;
                return WaterWavePass(pooled.projection.mask, pooled.height, p, 3, &seed);
            });
            EXPECT_EQ(bitsOf<float>(pooled.height), bitsOf<float>(alone.height));
            EXPECT_EQ(progress.steps.load(), waterTileCount(r)); // one step a tile, as on one thread
        }
    }
    // A cancel stops every worker after the tile in hand.
    WaveCanvas cancelled(w, h, p);
    CountingProgress progress(true);
    progress.pushStage();
    waterRunTileRows(cancelled.height.rect(), &progress, 0, [&] {
        std::uint32_t seed = 101;
        return WaterWavePass(cancelled.projection.mask, cancelled.height, p, 3, &seed);
    });
    EXPECT_GE(progress.steps.load(), 1);
    EXPECT_LE(progress.steps.load(), int(JobsPool::maxThreads));
}

TEST(WaterReflectionPass, OnThePoolTheSumsOfOneThread)
{
    const ShadingFixture f;
    ShadingChannels alone(f);
    alone.run<std::uint8_t>(f.source<std::uint8_t>(), f.params, {alone.mask.rect()});
    // Batches of one tile up to all nine; the splats cross tile edges, so the
    // adding order decides the bits.
    for (std::uint32_t batch : {1u, 2u, 4u, 256u})
        for (std::uint32_t threads : {1u, 2u, 3u, 0u}) {
            SCOPED_TRACE(testing::Message() << "batch " << batch << " threads " << threads);
            ShadingChannels pooled(f);
            const PixelPlane source = f.source<std::uint8_t>();
            CountingProgress progress;
            progress.pushStage();
            waterRunShading(
                pooled.mask.rect(), &progress, threads,
                [&] {
                    return WaterReflectionPass8(pooled.mask, pooled.gx, pooled.gy, pooled.z, pooled.nx, pooled.ny,
                                                pooled.nz, pooled.distance, source, pooled.weight, pooled.colour,
                                                f.params);
                },
                batch);
            EXPECT_EQ(bitsOf<float>(pooled.weight), bitsOf<float>(alone.weight));
            for (std::uint32_t id : {ChannelRed, ChannelGreen, ChannelBlue})
                EXPECT_EQ(bitsOf<float>(pooled.channel(id)), bitsOf<float>(alone.channel(id))) << id;
            EXPECT_EQ(progress.steps.load(), 9);
        }
}

TEST(WaterReflectionPass, OnThePoolACancelEndsTheBatchInHand)
{
    const ShadingFixture f;
    ShadingChannels ch(f);
    const PixelPlane source = f.source<float>();
    CountingProgress progress(true);
    progress.pushStage();
    waterRunShading(
        ch.mask.rect(), &progress, 0,
        [&] {
            return WaterReflectionPassFloat(ch.mask, ch.gx, ch.gy, ch.z, ch.nx, ch.ny, ch.nz, ch.distance, source,
                                            ch.weight, ch.colour, f.params);
        },
        2);
    // No tile after the first batch of two is shaded.
    EXPECT_GE(progress.steps.load(), 1);
    EXPECT_LE(progress.steps.load(), 2);
}

namespace {

// The first angle (from `from` in steps of 0.0002 degrees) at which a row of
// an h-row canvas has a ray depth d with low < d <= high, and that row.
struct DepthRow
{
    float angle;
    int row;
    float d;
};

DepthRow rowWithDepth(int w, int h, float from, float low, float high)
{
    for (int i = 0; i < 200000; ++i) {
        const float angle = from + 0.0002f * float(i);
        const WaterCamera c(w, h, angle);
        for (int y = 1; y < h - 1; ++y) {
            const float d = c.cosA - c.sinA * ((c.bottomY - float(y)) * c.rowScale);
            if (d > low && d <= high)
                return {angle, y, d};
        }
    }
    ADD_FAILURE() << "no row with a depth in (" << low << ", " << high << "]";
    return {0.0f, 0, 0.0f};
}

} // namespace

TEST(WaterProjectionPass, VanishingThresholdIsFiveTenThousandths)
{
    // Rows just below and just above the threshold: at or below it the
    // plane is not shown (mask cleared, ground kept, a seed at 50); above
    // it the row is water that waits for the sweep.
    struct Case
    {
        const char* what;
        float low, high;
        bool water;
    };
    const Case cases[] = {
        {"0.00049 < d <= 0.0005: the band at the horizon", 0.00049f, 0.0005f, false},
        {"0.0005 < d <= 0.00051: the plane is seen", 0.0005f, 0.00051f, true},
    };
    const int w = 70, h = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DepthRow r = rowWithDepth(w, h, 40.0f, c.low, c.high);
        ASSERT_GT(r.d, c.low);
        const ProjectionChannels ch = ProjectionChannels::projected(w, h, r.angle, -7.0f);
        EXPECT_EQ(elementAt<std::uint8_t>(ch.mask, 5, r.row), c.water ? 255 : 0) << r.angle << " row " << r.row;
        EXPECT_EQ(elementAt<float>(ch.gy, 5, r.row) != -7.0f, c.water);
        EXPECT_EQ(elementAt<float>(ch.distance, 5, r.row), c.water ? 1e10f : 50.0f);
        EXPECT_EQ(elementAt<std::uint8_t>(ch.known, 5, r.row), c.water ? 0 : 1);
    }
}

TEST(WaterReflectionPass, SurfacePointsBeyondFourTenthsOfAPixelOutsideAreRejected)
{
    // One flat water element at Z = 0 whose ground point projects to a
    // chosen (px, py): past -0.4 or W - 0.6 (H - 0.6) it adds nothing; just
    // inside, it splats whole into the edge column (row).
    struct Case
    {
        float dx, dy; // px = dx (or W - 1 + dx when dx > 0.5), likewise py
        bool accepted;
        int column, row; // where its weight lands, -1 for any
    };
    const ShadingFixture base;
    const int W = base.W, H = base.H;
    const float lastX = float(W - 1), lastY = float(H - 1);
    const Case cases[] = {
        {-0.45f, 60.5f, false, -1, -1},      {-0.35f, 60.5f, true, 0, -1},
        {lastX + 0.45f, 60.5f, false, -1, -1}, {lastX + 0.35f, 60.5f, true, W - 1, -1},
        {70.5f, -0.45f, false, -1, -1},      {70.5f, -0.35f, true, -1, 0},
        {70.5f, lastY + 0.45f, false, -1, -1}, {70.5f, lastY + 0.35f, true, -1, H - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "px " << c.dx << " py " << c.dy);
        ShadingFixture f;
        const float a = float(double(f.params.horizonAngle) * M_PI / 180.0);
        const float cs = std::cos(a), sn = std::sin(a), k = 2.0f / float(H - 2);
        const float P = lastY - c.dy;
        const float Y = 401.0f * (sn + cs * P * k) / (cs - P * sn * k);
        const float D = (sn * Y + cs * 401.0f) * k;
        const float X = (c.dx - 0.5f * float(W)) * D;
        std::fill(f.mask.v.begin(), f.mask.v.end(), std::uint8_t(0));
        f.mask.at(40, 70) = 255;
        f.gx.at(40, 70) = X;
        f.gy.at(40, 70) = Y;
        f.z.at(40, 70) = 0.0f;
        f.nx.at(40, 70) = 0.0f;
        f.ny.at(40, 70) = 0.0f;
        f.nz.at(40, 70) = 1.0f;
        ShadingChannels ch(f);
        ch.run<std::uint8_t>(f.source<std::uint8_t>(), f.params, {ch.mask.rect()});
        double total = 0, inColumn = 0, inRow = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float wgt = elementAt<float>(ch.weight, x, y);
                total += wgt;
                inColumn += x == c.column ? wgt : 0.0f;
                inRow += y == c.row ? wgt : 0.0f;
            }
        EXPECT_NEAR(total, c.accepted ? 1.0 : 0.0, 1e-5);
        if (c.column >= 0) {
            EXPECT_NEAR(inColumn, 1.0, 1e-5);
        }
        if (c.row >= 0) {
            EXPECT_NEAR(inRow, 1.0, 1e-5);
        }
    }
}
