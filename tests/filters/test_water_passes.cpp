// The water's pixel passes against plain per-pixel models: the tile frame
// (visits, clipping, progress, cancellation, key rule) and the projection
// onto the water plane with the sweep seeds.

#include "filters/water/WaterProjection.h"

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
