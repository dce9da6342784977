#pragma once
// Comparison of a picture drawn by Qt's raster painter with a reference
// picture stored beside the test. Qt picks its drawing routines by the
// processor (plain, SSE4.1, AVX2, ...) and even one routine rounds
// differently from one maker's processor to another's, so such a picture
// can only be held to its reference within bounds: how far one pixel may be
// off, and how many pixels may be off at all. A shape moved by a pixel, a
// missing stroke or a wrong colour is far outside them.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace Zelto {
namespace Test {

struct PictureBounds
{
    // The largest difference at one pixel: of its alpha, or of a colour
    // channel as it shows, weighted by the pixel's alpha (the colour of a
    // pixel nobody sees counts for nothing).
    int largest;
    // How many pixels may differ at all.
    int pixels;
};

struct PictureDifference
{
    QSize gotSize, wantSize;
    int pixels = 0;  // pixels that differ at all
    int largest = 0; // the largest difference at one pixel
    QPoint largestAt;
    QRgb gotAt = 0, wantAt = 0; // the two pixels there, 8-bit ARGB
    QRect box;                  // the pixels that differ
    QImage map;                 // black where equal, grey as they differ, red past the bound

    bool within(const PictureBounds& b) const
    {
        return gotSize == wantSize && largest <= b.largest && pixels <= b.pixels;
    }
    // How many pixels differ, the largest difference and where.
    std::string describe(const PictureBounds& b) const;
};

// The difference of two pictures of any format, compared as 8-bit ARGB.
PictureDifference comparePictures(const QImage& got, const QImage& want, const PictureBounds& bounds);

// Succeeds when the picture stands outside the bounds around `want`: what a
// test of a wrongly drawn picture expects. Either way the message says how
// far it stands.
::testing::AssertionResult outsideBounds(const QImage& got, const QImage& want, const PictureBounds& bounds);

// The reference picture at `reference`: a path below the source tree, e.g.
// "tests/document/reference/shapes_fill_stroke.png", or an absolute one.
QImage referencePicture(const QString& reference);

// The picture against its reference. On failure the message says how many
// pixels differ, by how much and where, and the picture and the difference
// picture are saved to the artifacts folder as <stem>-got.png and
// <stem>-diff.png (a success removes them). With ZELTO_WRITE_REFERENCES=1 in the environment the
// picture is written as the new reference instead, to be looked at before it
// is committed.
::testing::AssertionResult matchesReference(const QImage& got, const QString& reference, const PictureBounds& bounds);

// The folder the tests save pictures to for a person to look at.
QString artifactFolder();

} // namespace Test
} // namespace Zelto
