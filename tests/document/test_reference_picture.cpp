// The comparison of a painted picture with its reference picture: what it
// counts as a difference, the two bounds, the report and the pictures it
// leaves on a failure.

#include "support/ReferencePicture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace Zelto::Test;

namespace {

const PictureBounds kBounds{6, 20};

// A 16 x 8 picture: opaque orange on the left half, transparent on the right.
QImage base()
{
    QImage image(16, 8, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 8 ? qRgba(255, 140, 0, 255) : qRgba(0, 0, 0, 0));
    return image;
}

// One pixel at (3, 2) as the reference has it and as drawn.
TEST(ReferencePicture, APixelDiffersByWhatShows)
{
    struct Case
    {
        const char* what;
        QRgb want, got;
        int largest;
        bool within;
    } cases[] = {
        {"equal", qRgba(255, 140, 0, 255), qRgba(255, 140, 0, 255), 0, true},
        {"opaque, off by the largest", qRgba(255, 140, 0, 255), qRgba(255, 134, 0, 255), 6, true},
        {"opaque, off by more", qRgba(255, 140, 0, 255), qRgba(255, 133, 0, 255), 7, false},
        {"alpha off", qRgba(255, 140, 0, 255), qRgba(255, 140, 0, 240), 15, false},
        {"colour under alpha 0", qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 0), 0, true},
        // 20 in green at a quarter cover shows as 5.
        {"colour of a quarter-covered pixel", qRgba(0, 0, 0, 64), qRgba(0, 20, 0, 64), 5, true},
        {"a half-covered pixel's colour off", qRgba(20, 40, 200, 128), qRgba(20, 40, 180, 128), 10, false},
    };
    for (const Case& c : cases) {
        QImage want = base(), got = base();
        want.setPixel(3, 2, c.want);
        got.setPixel(3, 2, c.got);
        const PictureDifference d = comparePictures(got, want, kBounds);
        EXPECT_EQ(d.pixels, c.largest ? 1 : 0) << c.what;
        EXPECT_EQ(d.largest, c.largest) << c.what;
        if (c.largest) {
            EXPECT_EQ(d.largestAt, QPoint(3, 2)) << c.what;
            EXPECT_EQ(d.box, QRect(3, 2, 1, 1)) << c.what;
        }
        EXPECT_EQ(d.within(kBounds), c.within) << c.what << ": " << d.describe(kBounds);
    }
}

TEST(ReferencePicture, ManySmallDifferencesAreRefusedByTheCount)
{
    for (int count : {20, 21}) {
        QImage got = base();
        for (int k = 0; k < count; ++k)
            got.setPixel(k % 8, k / 8, qRgba(255, 139, 0, 255));
        const PictureDifference d = comparePictures(got, base(), kBounds);
        EXPECT_EQ(d.pixels, count);
        EXPECT_EQ(d.largest, 1);
        EXPECT_EQ(d.within(kBounds), count <= kBounds.pixels) << d.describe(kBounds);
        EXPECT_EQ(bool(outsideBounds(got, base(), kBounds)), count > kBounds.pixels);
    }
}

TEST(ReferencePicture, FormatsCompareByTheirPixelsAndSizesMustAgree)
{
    const QImage premultiplied = base().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(comparePictures(premultiplied, base(), kBounds).pixels, 0);
    const PictureDifference d = comparePictures(base().copy(0, 0, 16, 7), base(), kBounds);
    EXPECT_FALSE(d.within(kBounds));
    EXPECT_EQ(d.describe(kBounds), "the picture is 16x7, the reference 16x8");
}

TEST(ReferencePicture, AFailureSaysWhereAndLeavesThePictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString reference = dir.filePath(QStringLiteral("comparison-check.png"));
    ASSERT_TRUE(base().save(reference));
    EXPECT_TRUE(matchesReference(base(), reference, kBounds));

    const QString got = artifactFolder() + QStringLiteral("/comparison-check-got.png");
    const QString diff = artifactFolder() + QStringLiteral("/comparison-check-diff.png");
    QFile::remove(got);
    QFile::remove(diff);
    QImage wrong = base();
    wrong.setPixel(2, 3, qRgba(0, 0, 255, 255));
    wrong.setPixel(6, 5, qRgba(255, 130, 0, 255));
    wrong.setPixel(7, 7, qRgba(255, 137, 0, 255));
    const ::testing::AssertionResult r = matchesReference(wrong, reference, kBounds);
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("3 pixels differ (at most 20) within x 2..7, y 3..7; the largest "
                                            "difference is 255 (at most 6) at (2, 3): (r 0, g 0, b 255, a 255) "
                                            "against the reference's (r 255, g 140, b 0, a 255)"),
              std::string::npos)
        << r.message();
    EXPECT_EQ(QImage(got), wrong);
    // Past the bound in red, within it grey, black where equal.
    const QImage map(diff);
    ASSERT_EQ(map.size(), wrong.size());
    EXPECT_EQ(map.pixel(2, 3), qRgb(255, 0, 0));
    EXPECT_EQ(map.pixel(7, 7), qRgb(96, 96, 96));
    EXPECT_EQ(map.pixel(0, 0), qRgb(0, 0, 0));
    // A success takes them away again.
    EXPECT_TRUE(matchesReference(base(), reference, kBounds));
    EXPECT_FALSE(QFile::exists(got));
    EXPECT_FALSE(QFile::exists(diff));

    const ::testing::AssertionResult missing = matchesReference(base(), dir.filePath(QStringLiteral("none.png")), kBounds);
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no reference picture at"), std::string::npos);
}

TEST(ReferencePicture, WritingReferencesReplacesThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString reference = dir.filePath(QStringLiteral("new/picture.png"));
    QImage wanted = base();
    wanted.setPixel(1, 1, qRgba(10, 20, 30, 128));
    qputenv("ZELTO_WRITE_REFERENCES", "1");
    const bool written = matchesReference(wanted, reference, kBounds);
    qunsetenv("ZELTO_WRITE_REFERENCES");
    EXPECT_TRUE(written);
    EXPECT_EQ(comparePictures(QImage(reference), wanted, {0, 0}).pixels, 0);
}

} // namespace
