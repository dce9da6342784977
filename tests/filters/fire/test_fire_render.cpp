// The fire's render: the working and field sizes, the number of flames, the
// flame colours and their composition, the field cache and its key (image
// size included), cancellation, inputs that give no fire, and checksum
// goldens of a painted synthetic image in 8-bit, 16-bit and float (saved
// under build/artifacts for a look).

#include "AuroraTestSupport.h"

#include "filters/fire/FireRender.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"
#include "datastorage/SimdLevel.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;
using DataStorage::Rect;

namespace {

const std::uint8_t kPainted = 255;

// A blob in the lower middle, as a brush would paint it, and a thin stroke.
DataChannel paintedMask(int width, int height)
{
    DataChannel mask(width, height, DataStorage::ElemU8);
    const int cx = width / 2, cy = height * 3 / 4, r = std::max(2, std::min(width, height) / 6);
    for (int dy = -r; dy <= r; ++dy) {
        const int half = int(std::sqrt(double(r * r - dy * dy)));
        mask.fillRect(Rect(cx - half, cy + dy, cx + half + 1, cy + dy + 1), &kPainted);
    }
    mask.fillRect(Rect(width / 8, height - 3, width / 3, height - 1), &kPainted);
    return mask;
}

PixelPlane fireSource(int width, int height, std::int32_t type)
{
    return AuroraTest::planeFromImage(AuroraTest::syntheticSky(width, height), type);
}

// A plane of one RGBA colour (fractions).
PixelPlane uniformPlane(int width, int height, std::int32_t type, const float rgba[4])
{
    QImage image(width, height, QImage::Format_RGBA8888);
    image.fill(QColor::fromRgbF(rgba[0], rgba[1], rgba[2], rgba[3]));
    PixelPlane plane = AuroraTest::planeFromImage(image, type);
    // Exact fractions for the float plane, not the picture's 8-bit steps.
    if (type == DataStorage::ElemF32) {
        const std::uint32_t ids[4] = {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue,
                                      DataStorage::ChannelAlpha};
        for (int c = 0; c < 4; ++c)
            plane.channelRW(ids[c])->fillRect(plane.rect(), &rgba[c]);
    }
    return plane;
}

// One pixel of the plane as fractions.
void pixelAt(const PixelPlane& plane, int x, int y, float out[4])
{
    const std::uint32_t ids[4] = {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue,
                                  DataStorage::ChannelAlpha};
    const std::int32_t type = plane.commonType();
    for (int c = 0; c < 4; ++c) {
        const DataChannel* ch = plane.channel(ids[c]);
        if (type == DataStorage::ElemU8) {
            std::uint8_t v = 0;
            DataStorage::getData(*ch, Rect(x, y, x + 1, y + 1), &v, 1);
            out[c] = float(v) / 255.f;
        } else if (type == DataStorage::ElemU16) {
            std::uint16_t v = 0;
            DataStorage::getData(*ch, Rect(x, y, x + 1, y + 1), &v, 2);
            out[c] = float(v) / 65535.f;
        } else {
            DataStorage::getData(*ch, Rect(x, y, x + 1, y + 1), &out[c], 4);
        }
    }
}

bool samePixels(const PixelPlane& a, const PixelPlane& b)
{
    return AuroraTest::checksum(a) == AuroraTest::checksum(b);
}

// Records the step count of the flame loop and cancels after a number of
// flames (never by default). The loop's steps are those of the render's own
// stage; the stages nested in it (warp sampling, scaling, colouring) are
// not counted.
class FlameProgress : public ProgressData
{
public:
    explicit FlameProgress(int cancelAfter = -1) : m_cancelAfter(cancelAfter)
    {
        if (cancelAfter == 0)
            setCanceled(true);
    }
    void step(int32_t n) override
    {
        ProgressData::step(n);
        if (stageDepth() != 1)
            return;
        if (steps == 0)
            flames = stepCount.load();
        steps += n;
        if (m_cancelAfter > 0 && steps >= m_cancelAfter)
            setCanceled(true);
    }
    int steps = 0;
    int flames = 0;

private:
    int m_cancelAfter;
};

} // namespace

TEST(FireGeometry, WorkingAndFieldSizesFollowTheLongSide)
{
    struct Case
    {
        int width, height;
        float s;
        int w, h;
        float s2, k;
        int fw, fh;
    };
    const Case cases[] = {
        {400, 300, 1.f, 400, 300, 1.f, 1.f, 400, 300},
        {1000, 1000, 2.f, 500, 500, 2.f, 1.f, 500, 500},
        {3000, 2000, 6.f, 500, 333, 2.f, 3.f, 1500, 1000},
        {4096, 3072, 8.192f, 500, 375, 2.f, 4.096f, 2048, 1536},
        {1, 900, 1.8f, 1, 500, 1.8f, 1.f, 1, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const FireGeometry g = fireGeometry(c.width, c.height);
        EXPECT_FLOAT_EQ(g.s, c.s);
        EXPECT_EQ(g.w, c.w);
        EXPECT_EQ(g.h, c.h);
        EXPECT_FLOAT_EQ(g.s2, c.s2);
        EXPECT_FLOAT_EQ(g.k, c.k);
        EXPECT_EQ(g.fw, c.fw);
        EXPECT_EQ(g.fh, c.fh);
    }
}

// The flame loop runs as many times as the painted area and Flames ask:
// 625 for a fully painted 500 x 500 image at Flames 50, 1 for one element.
TEST(FireRender, FlameCountFollowsPaintedAreaAndFlames)
{
    EXPECT_EQ(fireFlameCount(500 * 500, 86, 1.f), 1074);
    EXPECT_EQ(fireFlameCount(1, 5, 8.f), 1);

    struct Case
    {
        bool full;
        int flames;
    };
    for (const Case c : {Case{true, 625}, Case{false, 1}}) {
        const PixelPlane source = fireSource(500, 500, DataStorage::ElemU8);
        DataChannel mask(500, 500, DataStorage::ElemU8);
        mask.fillRect(c.full ? mask.rect() : Rect(333, 444, 334, 445), &kPainted);
        FireParams p;
        PixelPlane result;
        FireCache cache;
        FlameProgress progress;
        EXPECT_EQ(renderFire(p, source, mask, result, cache, &progress), FireOutcome::Composed);
        EXPECT_EQ(progress.flames, c.flames);
        EXPECT_EQ(progress.steps, c.flames);
        EXPECT_EQ(progress.stageDepth(), 0);
    }
}

// Distortion below 30 weakens the sideways warp noise in thirtieths; from
// 30 on the noise keeps its full amplitude, however high the value.
TEST(FireRender, DistortionBelowThirtyScalesTheWarpNoise)
{
    struct Case
    {
        int shiftX;
        float factor;
    };
    const Case cases[] = {{1, 0.0333333f}, {15, 0.5f}, {28, 0.933333f}, {29, 0.966667f},
                          {30, 1.0f},      {31, 1.0f}, {70, 1.0f},      {100, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(fireDistortionFactor(c.shiftX), c.factor, 1e-6f) << "Distortion " << c.shiftX;
}

TEST(FireColour, HeatGivesRedToWhiteAndTheTurnKeepsLightness)
{
    float r, g, b;
    fireColour(1.f, r, g, b);
    EXPECT_FLOAT_EQ(r, 1.f);
    EXPECT_FLOAT_EQ(g, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    fireColour(0.5f, r, g, b);
    EXPECT_FLOAT_EQ(r, 0.8125f);
    EXPECT_FLOAT_EQ(g, 0.41f);
    EXPECT_FLOAT_EQ(b, 0.0625f);

    // A half turn mirrors each component about (max + min) / 2; a whole
    // turn back and forth gives the colour again.
    float h, s, l;
    fireRgbToHsl(r, g, b, h, s, l);
    float r2, g2, b2;
    fireHslToRgb(h + 0.5f - 1.f * (h + 0.5f > 1.f), s, l, r2, g2, b2);
    EXPECT_NEAR(r2, 0.875f - r, 1e-5f);
    EXPECT_NEAR(g2, 0.875f - g, 1e-5f);
    EXPECT_NEAR(b2, 0.875f - b, 1e-5f);
    const float colours[][3] = {{0.96f, 0.67f, 0.32f}, {0.1f, 0.8f, 0.3f}, {0.2f, 0.3f, 0.9f}, {0.5f, 0.5f, 0.5f}};
    for (const auto& c : colours) {
        fireRgbToHsl(c[0], c[1], c[2], h, s, l);
        fireHslToRgb(h, s, l, r2, g2, b2);
        EXPECT_NEAR(r2, c[0], 1e-5f);
        EXPECT_NEAR(g2, c[1], 1e-5f);
        EXPECT_NEAR(b2, c[2], 1e-5f);
    }
}

// The colouring alone, over a field set by hand: opacity, alpha, hue turn,
// the heat threshold and the writing of each element type.
TEST(FireRender, ColouringComposesTheFlameColourByHeat)
{
    struct Case
    {
        const char* what;
        std::int32_t type;
        float heat;
        float source[4];
        int transparency, colour;
        float expected[4];
        float tolerance;
    };
    const float third = 1.f / 3.f;
    const Case cases[] = {
        // o = 1 - 0.6 is 0.39999998 in single precision: 101.99999 is written as 101.
        {"transparency 60: 40% white over black", DataStorage::ElemU8, 1.f, {0, 0, 0, 1}, 60, 0,
         {101 / 255.f, 101 / 255.f, 101 / 255.f, 1}, 0},
        {"transparency 60 in float", DataStorage::ElemF32, 1.f, {0.5f, 0.5f, 0.5f, 1}, 60, 0, {0.7f, 0.7f, 0.7f, 1},
         1e-6f},
        {"clear source takes the flame colour, alpha o x f", DataStorage::ElemU8, 0.5f, {third, third, third, 0}, 0,
         0, {207 / 255.f, 104 / 255.f, 15 / 255.f, 127 / 255.f}, 0},
        {"clear source in 16-bit", DataStorage::ElemU16, 0.5f, {0, 0, 0, 0}, 0, 0,
         {53247 / 65535.f, 26869 / 65535.f, 4095 / 65535.f, 32767 / 65535.f}, 0},
        {"half turn gives the opposite hue", DataStorage::ElemF32, 0.5f, {0, 0, 0, 0}, 0, 180,
         {0.0625f, 0.465f, 0.8125f, 0.5f}, 1e-5f},
        {"heat above 1 counts as 1", DataStorage::ElemF32, 7.f, {0, 0, 0, 1}, 0, 0, {1, 1, 1, 1}, 0},
        {"heat just under the threshold leaves the source", DataStorage::ElemF32, 0.0000999f, {0.2f, 0.3f, 0.4f, 1},
         0, 0, {0.2f, 0.3f, 0.4f, 1}, 0},
        {"negative heat leaves the source", DataStorage::ElemU16, -0.5f, {third, third, third, third}, 0, 0,
         {21845 / 65535.f, 21845 / 65535.f, 21845 / 65535.f, 21845 / 65535.f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int W = 70, H = 20; // two tiles across, the second one partly outside
        const PixelPlane source = uniformPlane(W, H, c.type, c.source);
        DataChannel mask(W, H, DataStorage::ElemU8);
        mask.fillRect(Rect(0, 0, 1, 1), &kPainted);
        FireParams p;
        p.Transparency = c.transparency;
        p.Color = c.colour;
        FireCache cache;
        cache.key = FireFieldKey::of(p, W, H);
        cache.field = DataChannel(W, H, DataStorage::ElemF32);
        cache.field.fillRect(Rect(0, 0, W, H), &c.heat);
        PixelPlane result;
        ASSERT_EQ(renderFire(p, source, mask, result, cache, nullptr), FireOutcome::Composed);
        EXPECT_EQ(cache.computations, 0) << "the field set by hand is used";
        for (const QPoint at : {QPoint(0, 0), QPoint(69, 19)}) {
            float got[4];
            pixelAt(result, at.x(), at.y(), got);
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(got[k], c.expected[k], c.tolerance) << "component " << k << " at " << at.x();
        }
    }
}

// Same mask, values and image: the same pixels, from a fresh cache or the
// kept one; checksums made once from pictures looked at by eye. The flames
// rise above the painted blob and leave the far side of the image alone.
TEST(FireRender, FixedSeedsGiveTheGoldenPictures)
{
    struct Case
    {
        const char* name;
        std::int32_t type;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {"fire_u8.png", DataStorage::ElemU8, 0x8506e17b97298ff1ull},
        {"fire_u16.png", DataStorage::ElemU16, 0xf9c16245e3b7911cull},
        {"fire_f32.png", DataStorage::ElemF32, 0xa33db03713f11a33ull},
    };
    const int W = 240, H = 160;
    const DataChannel mask = paintedMask(W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelPlane source = fireSource(W, H, c.type);
        FireParams p;
        p.Flames = 200;
        p.Height = 90;
        p.Wide = 12;
        FireCache cache, other;
        other.warpTableLimit = 0; // the noise sampled per flame
        PixelPlane first, second, third;
        ASSERT_EQ(renderFire(p, source, mask, first, cache, nullptr), FireOutcome::Composed);
        FireParams again = p;
        ASSERT_EQ(renderFire(again, source, mask, second, other, nullptr, 1), FireOutcome::Composed);
        ASSERT_EQ(renderFire(again, source, mask, third, cache, nullptr), FireOutcome::Composed);
        EXPECT_EQ(cache.computations, 1);
        EXPECT_TRUE(samePixels(first, second)) << "one thread, noise sampled per flame: the same fire";
        EXPECT_TRUE(samePixels(first, third));
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(first), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(first);
        EXPECT_EQ(sum, c.golden) << "checksum 0x" << std::hex << sum;

        float in[4], out[4];
        pixelAt(source, W / 2, H * 3 / 4, in);
        pixelAt(first, W / 2, H * 3 / 4, out);
        EXPECT_NE(in[0], out[0]) << "the painted middle burns";
        pixelAt(source, W - 2, 1, in);
        pixelAt(first, W - 2, 1, out);
        EXPECT_EQ(in[0], out[0]) << "far from the mask the image stays";
    }
}

// The heat field itself, bit for bit, where the field is finer than the
// working samples (k = 1.5, so every flame updates a box of 2.25 field
// elements per working element): one thread, all workers, the merge's
// plain loop in place of its vector form, and the noise sampled per flame
// give the same bits.
TEST(FireRender, ScaledFieldIsTheSameOnAnyThreadCount)
{
    const int W = 1500, H = 1000;
    const DataChannel mask = paintedMask(W, H);
    const PixelPlane source = fireSource(W, H, DataStorage::ElemU8);
    // The second fire bends hardest: the least smoothed noise under the
    // largest warp, wide flames.
    struct Fire
    {
        const char* name;
        std::int32_t wide, shiftX;
        std::uint64_t field, pixels;
    };
    const Fire fires[] = {
        {"gentle", 30, 20, 0x460c218c047ff822ull, 0xe7ae43b32d3de194ull},
        {"twisted", 50, 100, 0xf7b91f22f77b7038ull, 0x1eb4ab1b1d9828feull},
    };
    struct Case
    {
        const char* name;
        unsigned threads;
        std::size_t warpTableLimit;
        bool plain;
    };
    const std::size_t table = std::size_t(1) << 24;
    const Case cases[] = {
        {"all workers", 0, table, false},
        {"one thread", 1, table, false},
        {"all workers, plain merge", 0, table, true},
        {"three workers, noise per flame", 3, 0, false},
    };
    for (const Fire& fire : fires) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << fire.name << ", " << c.name);
            DataStorage::setCpuHasAvx2Override(c.plain ? 0 : -1);
            FireParams p;
            p.Flames = 120;
            p.Wide = fire.wide;
            p.ShiftX = fire.shiftX;
            FireCache cache;
            cache.warpTableLimit = c.warpTableLimit;
            PixelPlane result;
            FlameProgress progress;
            ASSERT_EQ(renderFire(p, source, mask, result, cache, &progress, c.threads), FireOutcome::Composed);
            EXPECT_EQ(progress.steps, progress.flames);
            EXPECT_GT(progress.flames, 400);
            std::vector<float> heat(std::size_t(W) * H);
            DataStorage::getData(cache.field, Rect(0, 0, W, H), heat.data(), std::uint32_t(W) * sizeof(float));
            std::uint64_t sum = 1469598103934665603ull;
            for (float v : heat) {
                std::uint32_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                sum = (sum ^ bits) * 1099511628211ull;
            }
            const std::uint64_t pixels = AuroraTest::checksum(result);
            EXPECT_EQ(sum, fire.field) << "field checksum 0x" << std::hex << sum;
            EXPECT_EQ(pixels, fire.pixels) << "pixel checksum 0x" << std::hex << pixels;
            if (c.threads == 0 && !c.plain)
                AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result),
                                         QStringLiteral("fire_scaled_%1_u8.png").arg(QLatin1String(fire.name)));
        }
    }
    DataStorage::setCpuHasAvx2Override(-1);
}

// Transparency and Color only colour again; a new stroke revision or a
// shaping value computes the field anew.
TEST(FireRender, CacheServesColouringChangesOnly)
{
    const int W = 120, H = 90;
    const PixelPlane source = fireSource(W, H, DataStorage::ElemU8);
    const DataChannel mask = paintedMask(W, H);
    FireCache cache;
    FireParams p;
    PixelPlane base;
    ASSERT_EQ(renderFire(p, source, mask, base, cache, nullptr), FireOutcome::Composed);
    ASSERT_EQ(cache.computations, 1);

    struct Case
    {
        const char* what;
        std::int32_t FireParams::*value;
        std::int32_t to;
        bool recomputes, repaints;
    };
    // A new revision with the same mask draws the same flames again.
    const Case cases[] = {
        {"Color", &FireParams::Color, 90, false, true},
        {"Transparency", &FireParams::Transparency, 40, false, true},
        {"revision", &FireParams::revision, 1, true, false},
        {"Flames", &FireParams::Flames, 60, true, true},
        {"Wide", &FireParams::Wide, 16, true, true},
        {"Height", &FireParams::Height, 100, true, true},
        {"BlurX", &FireParams::BlurX, 21, true, true},
        {"ShiftX", &FireParams::ShiftX, 20, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FireCache kept = cache;
        FireParams changed = p;
        changed.*c.value = c.to;
        PixelPlane result;
        ASSERT_EQ(renderFire(changed, source, mask, result, kept, nullptr), FireOutcome::Composed);
        EXPECT_EQ(kept.computations, c.recomputes ? 2 : 1);
        EXPECT_EQ(samePixels(result, base), !c.repaints);
        FireCache fresh;
        PixelPlane expected;
        FireParams same = changed;
        renderFire(same, source, mask, expected, fresh, nullptr);
        EXPECT_TRUE(samePixels(result, expected)) << "a kept field colours as a fresh one";
    }
}

// A kept field belongs to the image size it was built for: an image of
// another size with the same values and revision computes its own.
TEST(FireRender, FieldOfAnotherSizeIsNeverReused)
{
    struct Size
    {
        int width, height;
    };
    for (const Size other : {Size{80, 120}, Size{200, 100}, Size{60, 40}}) {
        SCOPED_TRACE(testing::Message() << other.width << "x" << other.height);
        FireCache cache;
        FireParams p;
        PixelPlane first;
        ASSERT_EQ(renderFire(p, fireSource(120, 80, DataStorage::ElemU8), paintedMask(120, 80), first, cache, nullptr),
                  FireOutcome::Composed);
        const PixelPlane source = fireSource(other.width, other.height, DataStorage::ElemU8);
        const DataChannel mask = paintedMask(other.width, other.height);
        PixelPlane result, expected;
        ASSERT_EQ(renderFire(p, source, mask, result, cache, nullptr), FireOutcome::Composed);
        EXPECT_EQ(cache.computations, 2);
        EXPECT_EQ(cache.field.size(), QSize(other.width, other.height));
        FireCache fresh;
        renderFire(p, source, mask, expected, fresh, nullptr);
        EXPECT_TRUE(samePixels(result, expected));
    }
}

// Cancelled before the first flame or in the middle of the loop: the result
// is not written and the kept field and its key stay as they were, so the
// next render gives the full picture.
TEST(FireRender, CancelLeavesResultAndCacheUntouched)
{
    const int W = 120, H = 90;
    const PixelPlane source = fireSource(W, H, DataStorage::ElemU8);
    const DataChannel mask = paintedMask(W, H);
    FireCache cache;
    FireParams p;
    p.Flames = 200; // several flames, so the loop can stop in the middle
    PixelPlane kept;
    ASSERT_EQ(renderFire(p, source, mask, kept, cache, nullptr), FireOutcome::Composed);

    for (int cancelAfter : {0, 3}) {
        SCOPED_TRACE(cancelAfter);
        FireParams changed = p;
        changed.revision = 7;
        PixelPlane marker = fireSource(W, H, DataStorage::ElemU16);
        const std::uint64_t before = AuroraTest::checksum(marker);
        FlameProgress progress(cancelAfter);
        ASSERT_EQ(renderFire(changed, source, mask, marker, cache, &progress), FireOutcome::Cancelled);
        EXPECT_EQ(AuroraTest::checksum(marker), before);
        EXPECT_EQ(progress.steps, cancelAfter);
        EXPECT_EQ(progress.stageDepth(), 0);
        EXPECT_TRUE(cache.key == FireFieldKey::of(p, W, H));
        EXPECT_EQ(cache.computations, 1);

        // The kept field still serves the old values.
        PixelPlane again;
        FireParams old = p;
        renderFire(old, source, mask, again, cache, nullptr);
        EXPECT_EQ(cache.computations, 1);
        EXPECT_TRUE(samePixels(again, kept));
    }
    FireParams changed = p;
    changed.revision = 7;
    PixelPlane done, fresh;
    ASSERT_EQ(renderFire(changed, source, mask, done, cache, nullptr), FireOutcome::Composed);
    FireCache other;
    renderFire(changed, source, mask, fresh, other, nullptr);
    EXPECT_TRUE(samePixels(done, fresh));
}

// Nothing to burn, or nothing the render can read: the result is the
// source, and the cache stays as it was.
TEST(FireRender, InputsWithoutFireGiveTheSource)
{
    struct Case
    {
        const char* what;
        int width, height;
        std::int32_t maskType;
        int maskWidth, maskHeight;
        Rect painted;
        bool alpha;
    };
    const Case cases[] = {
        {"empty mask", 120, 90, DataStorage::ElemU8, 120, 90, Rect(), true},
        {"mask lost at working resolution", 2000, 1000, DataStorage::ElemU8, 2000, 1000, Rect(0, 0, 1, 1), true},
        {"mask of another size", 120, 90, DataStorage::ElemU8, 90, 120, Rect(10, 10, 60, 60), true},
        {"16-bit mask", 120, 90, DataStorage::ElemU16, 120, 90, Rect(10, 10, 60, 60), true},
        {"no alpha", 120, 90, DataStorage::ElemU8, 120, 90, Rect(10, 10, 60, 60), false},
        {"working image under 4 samples", 3, 90, DataStorage::ElemU8, 3, 90, Rect(0, 10, 3, 60), true},
        {"long thin image", 2000, 3, DataStorage::ElemU8, 2000, 3, Rect(0, 0, 2000, 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelPlane source = fireSource(c.width, c.height, DataStorage::ElemU8);
        if (!c.alpha)
            source.removeChannel(DataStorage::ChannelAlpha);
        DataChannel mask(c.maskWidth, c.maskHeight, c.maskType);
        const std::uint16_t painted = 0xFFFF;
        if (!c.painted.isEmpty())
            mask.fillRect(c.painted, &painted);
        FireCache cache;
        FireParams p;
        PixelPlane result;
        EXPECT_EQ(renderFire(p, source, mask, result, cache, nullptr), FireOutcome::SourceCopied);
        EXPECT_TRUE(samePixels(result, source));
        EXPECT_EQ(cache.computations, 0);
        EXPECT_TRUE(cache.key == FireFieldKey());
    }
}

// The smallest and the most stretched images that still burn: flames,
// blur spans and field boxes stay inside their arrays, and the fire is the
// same twice.
TEST(FireRender, ThinAndTinyImagesBurnInsideTheirArrays)
{
    struct Size
    {
        int width, height;
    };
    for (const Size size : {Size{4, 4}, Size{7, 5}, Size{2000, 16}, Size{16, 2000}, Size{1001, 9}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const PixelPlane source = fireSource(size.width, size.height, DataStorage::ElemF32);
        DataChannel mask(size.width, size.height, DataStorage::ElemU8);
        mask.fillRect(mask.rect(), &kPainted);
        FireParams p;
        p.Flames = 200;
        p.Wide = 50;
        p.Height = 250;
        p.ShiftX = 100;
        FireCache cache, other;
        other.warpTableLimit = 0;
        PixelPlane first, second;
        ASSERT_EQ(renderFire(p, source, mask, first, cache, nullptr), FireOutcome::Composed);
        ASSERT_EQ(renderFire(p, source, mask, second, other, nullptr), FireOutcome::Composed);
        EXPECT_TRUE(samePixels(first, second));
        EXPECT_FALSE(samePixels(first, source));
    }
}

TEST(FireParams, ValidateLimitsEveryValueToItsRange)
{
    FireParams p;
    p.Flames = 500;
    p.Color = -400;
    p.Transparency = 80;
    p.Wide = 0;
    p.revision = 99;
    p.validate();
    EXPECT_EQ(p.Flames, 200);
    EXPECT_EQ(p.Color, -180);
    EXPECT_EQ(p.Transparency, 60);
    EXPECT_EQ(p.Wide, 1);
    EXPECT_EQ(p.revision, 99);
    FireParams defaults;
    for (const FireField& f : kFireFields)
        EXPECT_EQ(defaults.*f.value, f.defaultValue) << f.name;
}
