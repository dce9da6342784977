// How the texture grid's conversion entry shows each channel set: texture
// format, layout, conversion, and the texels it fills.

#include "gpu/DisplayConvert.h"
#include "gpu/TextureGrid.h"

#include "gpu/GridFixtures.h"
#include "gpu/GpuTestSupport.h"

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::GPU;
using namespace Zelto::DataStorage;
using Entry = cTextureGrid::sCacheEntry;
using Zelto::GPU::Test::makePyramid;

namespace {

std::vector<uint8_t> fill(Entry& e, int w, int h)
{
    const int bpp = BytesPerPixel(e.format);
    std::vector<uint8_t> texels(size_t(w) * h * bpp + 16, 0xCD);
    EXPECT_TRUE(e.Fill(0, Zelto::Detail::RectT<int>(0, 0, w, h), texels.data(), uint32_t(w * bpp)));
    return texels;
}


}  // namespace

TEST(CacheEntry, FormatsByChannelSet)
{
    struct Case
    {
        const char* what;
        std::vector<uint32_t> ids;
        uint32_t mask;
        int format;
        std::vector<uint32_t> textureIds;
    } cases[] = {
        {"RGB + alpha", {2, 3, 4, 13}, 0x1C, BGRA8888, {4, 3, 2, 13}},
        {"RGB", {2, 3, 4}, 0x1C, BGRX8888, {4, 3, 2, 0}},
        {"green only", {2, 3, 4}, 1u << 3, L8, {3}},
        {"green only with alpha", {2, 3, 4, 13}, 1u << 3, LA8, {3, 13}},
        {"grey + alpha", {1, 13}, 0x2, LA8, {1, 13}},
        {"grey + extra", {1, 16}, 0x2, L8, {1}},
        {"mask only", {14}, 0, A8, {14}},
        {"alpha and mask", {13, 14}, 0, A8, {13}},
        {"one ink", {5, 6, 7, 8}, 1u << 6, L8, {6}},
        {"index", {12}, 1u << 12, BGRA8888, {4, 3, 2, 13}},
        {"mixed", {1, 2}, 0x6, NoTextureFormat, {}},
    };
    for (const auto& c : cases) {
        auto p = makePyramid(c.ids, 8, 8, [](int, int, int, uint8_t* o) { *o = 1; });
        Zelto::GPU::Test::MessageLog log;
        Entry e(p.get(), c.mask, {});
        EXPECT_EQ(e.format, c.format) << c.what;
        std::vector<uint32_t> got;
        for (int i = 0; i < e.textureLayout.count; ++i)
            got.push_back(e.textureLayout.pairs[i].id);
        EXPECT_EQ(got, c.textureIds) << c.what;
        EXPECT_EQ(c.format == NoTextureFormat, log.contains("Unsupported channel set format")) << c.what;
    }
}

TEST(CacheEntry, DirectRgbCopiesIntoBgra)
{
    auto p = makePyramid({2, 3, 4, 13}, 3, 2, [](int x, int y, int k, uint8_t* o) { *o = uint8_t(x * 40 + y * 7 + k); });
    Entry e(p.get(), 0x1C, {});
    EXPECT_EQ(e.mode, 0);
    const auto t = fill(e, 3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint8_t base = uint8_t(x * 40 + y * 7);
            const uint8_t* px = &t[size_t(y * 3 + x) * 4];
            EXPECT_EQ(px[0], base + 2);  // blue
            EXPECT_EQ(px[1], base + 1);
            EXPECT_EQ(px[2], base + 0);  // red
            EXPECT_EQ(px[3], base + 3);
        }
}

TEST(CacheEntry, HiddenRgbChannelsReadZero)
{
    auto p = makePyramid({2, 3, 4}, 2, 1, [](int, int, int k, uint8_t* o) { *o = uint8_t(100 + k); });
    Entry e(p.get(), (1u << 2) | (1u << 3), {});
    EXPECT_EQ(e.format, BGRX8888);
    EXPECT_TRUE(e.rgbSubset);
    const auto t = fill(e, 2, 1);
    EXPECT_EQ(t[0], 0);    // blue hidden
    EXPECT_EQ(t[1], 101);  // green
    EXPECT_EQ(t[2], 100);  // red
}

TEST(CacheEntry, OneInkShowsAsItsComplement)
{
    auto p = makePyramid({5, 6, 7, 8}, 2, 1, [](int x, int, int k, uint8_t* o) { *o = uint8_t(x ? 200 : 0) + uint8_t(k); });
    Entry e(p.get(), 1u << 6, {});
    const auto t = fill(e, 2, 1);
    EXPECT_EQ(t[0], 254);  // 0 % ink (plus 1) is near white
    EXPECT_EQ(t[1], 54);
}

// An RGB image with a non-alpha extra channel shown through a transform: the
// converter must write three bytes per pixel, the layout it fills has three.
TEST(CacheEntry, ExtraChannelBesideColourStaysOutOfTheConversion)
{
    const CMM::cProfile::ptr_t srgb = CMM::cProfile::createSRGB();
    const CMM::cProfile::ptr_t screen = CMM::cProfile::createSRGB();
    auto p = makePyramid({2, 3, 4, 16}, 5, 1, [](int x, int, int k, uint8_t* o) { *o = k == 3 ? 9 : uint8_t(x * 50 + k); },
                         ProfileRef(srgb.get()));
    Entry e(p.get(), 0x1C, screen);
    EXPECT_EQ(e.format, BGRX8888);
    EXPECT_EQ(e.mode, 1);
    EXPECT_FALSE(e.sourceLayout.hasChannel(16));
    ASSERT_TRUE(e.processing);
    EXPECT_EQ(DisplayTargetFor(CMM::toCmmFormat(e.sourceLayout)), DisplayCode::BGR8);
    const auto t = fill(e, 5, 1);
    for (int x = 0; x < 5; ++x) {
        // sRGB to sRGB: colours kept (within rounding), the fourth byte opaque.
        EXPECT_NEAR(t[size_t(x) * 4 + 2], x * 50 + 0, 1) << x;
        EXPECT_NEAR(t[size_t(x) * 4 + 1], x * 50 + 1, 1) << x;
        EXPECT_NEAR(t[size_t(x) * 4 + 0], x * 50 + 2, 1) << x;
        EXPECT_EQ(t[size_t(x) * 4 + 3], 255) << x;
    }
    EXPECT_EQ(t[20], 0xCD);
}

// Lab and CMYK images without any profile are shown through a default
// conversion, never with their raw bytes as blue, green and red.
TEST(CacheEntry, LabAndCmykWithoutTransformAreConvertedByDefault)
{
    struct Case
    {
        const char* what;
        std::vector<uint32_t> ids;
        uint32_t mask;
        uint8_t paper[4], ink[4];  // first pixel light, second dark
        int light, dark;           // bounds of the shown components
    } cases[] = {
        {"Lab", {9, 10, 11}, 0xE00, {255, 128, 128}, {0, 128, 128}, 250, 5},
        // No ink is paper white; all four inks are a deep black.
        {"CMYK", {5, 6, 7, 8}, 0x1E0, {0, 0, 0, 0}, {255, 255, 255, 255}, 200, 60},
    };
    for (const auto& c : cases) {
        auto p = makePyramid(c.ids, 2, 1, [&](int x, int, int k, uint8_t* o) { *o = x ? c.ink[k] : c.paper[k]; });
        Entry e(p.get(), c.mask, {});
        EXPECT_EQ(e.format, BGRX8888) << c.what;
        ASSERT_TRUE(e.processing) << c.what;
        EXPECT_EQ(e.mode, 1) << c.what;
        const auto t = fill(e, 2, 1);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(t[size_t(k)], c.light) << c.what << " " << k;
            EXPECT_LE(t[size_t(4 + k)], c.dark) << c.what << " " << k;
        }
    }
}

// Converted pixels are kept per level: filling a tile again converts nothing,
// and a change converts again only its 64-pixel storage tiles, once for every
// grid that shares the entry.
TEST(CacheEntry, ConvertedPixelsAreCachedUntilTheirRegionChanges)
{
    const int w = 200, h = 130;
    auto p = makePyramid({9, 10, 11}, w, h, [](int x, int y, int k, uint8_t* o) {
        *o = k == 0 ? uint8_t(255 - (x + y) % 5) : 128;  // near white, no tile uniform
    });
    Entry e(p.get(), 0xE00, {});
    ASSERT_EQ(e.mode, 1);
    ASSERT_EQ(e.cache.size(), size_t(p->levelCount()));
    const auto first = fill(e, w, h);
    EXPECT_EQ(e.convertedPixels, uint64_t(w) * h);
    EXPECT_EQ(fill(e, w, h), first);
    EXPECT_EQ(e.convertedPixels, uint64_t(w) * h) << "served from the cache";

    // One pixel turns black.
    const uint32_t lab[] = {9, 10, 11};
    const uint8_t black[3] = {0, 128, 128};
    RectSet one;
    one.rects.push_back(Rect(100, 70, 101, 71));
    p->fillRects(one, black, PixelFormat(lab, 3, ElemU8));
    p->changed().rects.assign(1, Rect(100, 70, 101, 71));
    e.SetStamp(7);
    e.SetStamp(7);  // a second grid applying the same change
    const auto after = fill(e, w, h);
    EXPECT_EQ(e.convertedPixels, uint64_t(w) * h + 64 * 64) << "only the storage tile of the change";
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(after[(size_t(70) * w + 100) * 4 + c], 5) << c;
    int differing = 0;
    for (size_t i = 0; i < size_t(w) * h * 4; ++i)
        differing += after[i] != first[i];
    EXPECT_EQ(differing, 3) << "nothing else changed";

    // The next level converts on its own, once.
    std::vector<uint8_t> half(size_t(100) * 65 * 4);
    EXPECT_TRUE(e.Fill(1, Zelto::Detail::RectT<int>(0, 0, 100, 65), half.data(), 400));
    const uint64_t afterLevel1 = e.convertedPixels;
    EXPECT_EQ(afterLevel1, uint64_t(w) * h + 64 * 64 + 100 * 65);
    EXPECT_TRUE(e.Fill(1, Zelto::Detail::RectT<int>(0, 0, 100, 65), half.data(), 400));
    EXPECT_EQ(e.convertedPixels, afterLevel1);

    // A new setup (a recreated pyramid) converts everything again.
    e.Setup(8, 0xE00, {});
    fill(e, w, h);
    EXPECT_EQ(e.convertedPixels, afterLevel1 + uint64_t(w) * h);
}

// A uniform storage tile converts a single pixel and fills the cache with it.
TEST(CacheEntry, UniformTilesConvertOnePixel)
{
    const int w = 200, h = 130;  // 4 x 3 storage tiles
    auto p = makePyramid({9, 10, 11}, w, h, [](int, int, int k, uint8_t* o) { *o = k == 0 ? 255 : 128; });
    Entry e(p.get(), 0xE00, {});
    ASSERT_EQ(e.mode, 1);
    const auto t = fill(e, w, h);
    EXPECT_EQ(e.convertedPixels, 12u);
    for (size_t i = 0; i < size_t(w) * h; ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(t[i * 4 + c], t[size_t(c)]) << i;
    EXPECT_GE(t[0], 250);
}
