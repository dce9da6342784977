// Texture format conversions, mipmap downsampling, the single-colour test and
// the scratch-buffer heap.

#include "gpu/TextureFormat.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zelto::GPU;

TEST(TextureFormat, SizesAndAlpha)
{
    const int bytes[8] = {1, 1, 2, 2, 2, 2, 4, 4};
    const bool alpha[8] = {true, false, true, false, true, true, false, true};
    for (int f = 0; f < 8; ++f) {
        EXPECT_EQ(BytesPerPixel(f), bytes[f]) << f;
        EXPECT_EQ(HasAlpha(f), alpha[f]) << f;
    }
    EXPECT_EQ(BytesPerPixel(8), 0);
    EXPECT_FALSE(HasAlpha(8));
    EXPECT_DEATH(TextureFormatInfo(8), "unknown the texture format: 8");
}

TEST(ConvertTexturePixels, EveryFallbackPair)
{
    struct Case
    {
        int src, dst;
        std::vector<uint8_t> in, out;
    } cases[] = {
        {A8, BGRA8888, {7, 200}, {255, 255, 255, 7, 255, 255, 255, 200}},
        {L8, BGRA8888, {7, 200}, {7, 7, 7, 255, 200, 200, 200, 255}},
        {LA8, BGRA8888, {7, 1, 200, 0}, {7, 7, 7, 1, 200, 200, 200, 0}},
        {BGRX8888, BGRA8888, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 255, 5, 6, 7, 255}},
        {L8, LA8, {7, 200}, {7, 255, 200, 255}},
        {A8, LA8, {7, 200}, {255, 7, 255, 200}},
    };
    for (const auto& c : cases) {
        // Two rows of one pixel each into rows padded to 8 bytes: the pitch is honoured.
        std::vector<uint8_t> dst(16, 0xEE);
        ConvertTexturePixels(dst.data(), c.dst, 8, c.in.data(), 1, 2, c.src);
        const int b = BytesPerPixel(c.dst);
        for (int y = 0; y < 2; ++y)
            for (int i = 0; i < b; ++i)
                EXPECT_EQ(dst[y * 8 + i], c.out[y * b + i]) << c.src << "->" << c.dst;
        EXPECT_EQ(dst[b], 0xEE) << "wrote past the row";
    }
    std::vector<uint8_t> same = {1, 2, 3, 4};
    ConvertTexturePixels(same.data(), BGRA8888, 4, same.data(), 1, 1, BGRX8888);
    EXPECT_EQ(same, (std::vector<uint8_t>{1, 2, 3, 255}));
    EXPECT_DEATH(ConvertTexturePixels(same.data(), L8, 4, same.data(), 1, 1, RGB565),
                 "Unsupported convertion texture format \\(source: 3, destination: 1\\)");
}

TEST(DownsampleTexturePixels, RoundsChannelByChannel)
{
    // 4 x 4 LA8 whose 2 x 2 blocks hold luminance 10, 11, 12, 13.
    std::vector<uint8_t> src(4 * 4 * 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            src[(y * 4 + x) * 2] = uint8_t(10 + (y & 1) * 2 + (x & 1));
            src[(y * 4 + x) * 2 + 1] = uint8_t(x == 0 && y == 0 ? 255 : 0);
        }
    std::vector<uint8_t> dst(2 * 2 * 2);
    DownsampleTexturePixels(dst.data(), 4, src.data(), 4, 4, LA8);
    EXPECT_EQ(dst, (std::vector<uint8_t>{12, 64, 12, 0, 12, 0, 12, 0}));

    const uint8_t wide[] = {10, 20, 30, 255, 11, 20, 31, 0};  // 2 x 1 BGRA
    uint8_t one[4];
    DownsampleTexturePixels(one, 4, wide, 2, 1, BGRA8888);
    EXPECT_EQ(std::vector<uint8_t>(one, one + 4), (std::vector<uint8_t>{11, 20, 31, 128}));

    const uint8_t tall[] = {3, 4, 100, 101};  // 1 x 2 LA8
    uint8_t t[2];
    DownsampleTexturePixels(t, 2, tall, 1, 2, LA8);
    EXPECT_EQ(t[0], 52);
    EXPECT_EQ(t[1], 53);
}

TEST(ClassifyUniform, ColourKeysAndResults)
{
    struct Case
    {
        const char* what;
        int format;
        std::vector<uint8_t> data;
        int result;
        uint32_t colour;
    } cases[] = {
        {"A8 equal", A8, {9, 9, 9}, 1, 0x09000000u},
        {"A8 zero", A8, {0, 0, 0}, -1, 0},
        {"A8 mixed", A8, {0, 1, 0}, 0, 0},
        {"L8 equal", L8, {9, 9, 9}, 1, 0xFF090909u},
        {"BGRA opaque", BGRA8888, {1, 2, 3, 4, 1, 2, 3, 4}, 1, 0x04030201u},
        {"BGRA differs", BGRA8888, {1, 2, 3, 4, 1, 2, 3, 5}, 0, 0},
        {"BGRA clear equal", BGRA8888, {1, 2, 3, 0, 1, 2, 3, 0}, -1, 0x00030201u},
        {"BGRA clear varied", BGRA8888, {1, 2, 3, 0, 9, 9, 9, 0}, -2, 0x00FFFFFFu},
        {"BGRA clear then visible", BGRA8888, {1, 2, 3, 0, 9, 9, 9, 1}, 0, 0},
        {"LA8 opaque", LA8, {7, 200, 7, 200}, 1, 0xC8070707u},
        {"LA8 clear equal", LA8, {7, 0, 7, 0}, -1, 0x00070707u},
        {"LA8 clear varied", LA8, {7, 0, 9, 0}, -2, 0x00090907u},
        {"RGB565", RGB565, {0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        uint32_t colour = 0xDEADBEEF;
        const int n = int(c.data.size()) / BytesPerPixel(c.format);
        EXPECT_EQ(ClassifyUniform(colour, c.data.data(), n, 1, c.format), c.result) << c.what;
        if (c.result) {
            EXPECT_EQ(colour, c.colour) << c.what;
        }
    }
}

TEST(TextureHeap, LendsFourReusesAndRefusesAFifth)
{
    uint8_t* a = TextureHeap::Alloc(100);
    uint8_t* b = TextureHeap::Alloc(200);
    uint8_t* c = TextureHeap::Alloc(300);
    uint8_t* d = TextureHeap::Alloc(400);
    EXPECT_DEATH(TextureHeap::Alloc(10), "Heap is full");
    TextureHeap::Free(b);
    // Large enough: the same buffer comes back.
    EXPECT_EQ(TextureHeap::Alloc(150), b);
    TextureHeap::Free(b);
    // Larger than any free slot: the slot grows to exactly the size asked.
    uint8_t* big = TextureHeap::Alloc(1000);
    int grown = -1;
    for (int s = 0; s < 4; ++s)
        if (TextureHeap::SlotCapacity(s) == 1000)
            grown = s;
    ASSERT_GE(grown, 0);
    EXPECT_TRUE(TextureHeap::SlotLent(grown));
    big[999] = 1;
    for (uint8_t* p : {a, c, d, big})
        TextureHeap::Free(p);
    uint8_t stranger[4];
    EXPECT_DEATH(TextureHeap::Free(stranger), "Invalid heap pointer");
}
