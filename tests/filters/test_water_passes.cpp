// The water's pixel passes against plain per-pixel models: the tile frame
// (visits, clipping, progress, cancellation, key rule) and the projection
// onto the water plane with the sweep seeds, the wave field and its cache.

#include "filters/water/WaterProjection.h"
#include "filters/water/WaterWaves.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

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
