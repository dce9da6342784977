// Per-thread scratch images: growth rules, reuse without reallocation and
// one pair per thread.

#include "document/layers/ScratchImage.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Zelto::Document;

TEST(ScratchImage, GrowsWithinLimitsAndKeepsContentsWhileTheSizeStays)
{
    std::thread([] {
        QImage& first = scratchImage(QSize(100, 100), 0);
        EXPECT_EQ(first.size(), QSize(256, 256));
        EXPECT_EQ(first.format(), QImage::Format_ARGB32);
        first.setPixel(5, 5, 0x12345678);
        const uchar* bits = first.constBits();
        QImage& same = scratchImage(QSize(200, 256), 0);
        EXPECT_EQ(&same, &first);
        EXPECT_EQ(same.constBits(), bits);
        EXPECT_EQ(same.pixel(5, 5), 0x12345678u);
        EXPECT_EQ(scratchImage(QSize(3000, 50), 0).size(), QSize(2048, 256));
        QImage& premul = scratchImage(QSize(10, 10), 1);
        EXPECT_EQ(premul.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(premul.size(), QSize(256, 256));
    }).join();
    // Another thread starts from nothing.
    std::thread([] { EXPECT_EQ(scratchImage(QSize(1, 1), 0).size(), QSize(256, 256)); }).join();
}

TEST(ScratchImage, ClearZeroesOnlyTheRectangle)
{
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(0xffffffffu);
    clearScratchRect(image.bits(), 3, 2, image.bytesPerLine());
    EXPECT_EQ(image.pixel(2, 1), 0u);
    EXPECT_EQ(image.pixel(3, 1), 0xffffffffu);
    EXPECT_EQ(image.pixel(0, 2), 0xffffffffu);
    // Contiguous rows clear in one block.
    clearScratchRect(image.bits(), 8, 4, image.bytesPerLine());
    EXPECT_EQ(image.pixel(7, 3), 0u);
}
