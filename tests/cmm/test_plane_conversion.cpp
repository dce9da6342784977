// Colour conversion of tiled planes and pyramid levels against converting
// the interleaved rows directly.

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"

#include "cmm/PlaneConversion.h"
#include "cmm/ProfileManager.h"
#include "cmm/XForm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace Zelto::DataStorage;
using Zelto::CMM::cProcessing;

namespace {

constexpr uint32_t Gray = 0x2, RGB = 0x1C, CMYK = 0x1E0, Lab = 0xE00, Alpha = 0x2000;

// A plane of random elements with one uniform tile at (64, 0).
PixelPlane randomPlane(uint32_t mask, int32_t type, QSize size, uint32_t seed)
{
    PixelPlane plane(mask, type, size);
    const PixelFormat format = plane.pixelFormat();
    std::vector<uint8_t> data(size_t(size.width()) * size_t(size.height()) * format.pixelSize);
    std::mt19937 rng(seed);
    if (type == -3) {
        std::uniform_real_distribution<float> d(0.0f, 1.0f);
        for (size_t i = 0; i < data.size(); i += 4) {
            const float v = d(rng);
            std::memcpy(&data[i], &v, 4);
        }
    } else {
        for (auto& b : data)
            b = uint8_t(rng());
    }
    tSetData(plane, plane.rect(), data.data(), 0, format);
    std::vector<uint8_t> pixel(format.pixelSize, 0x3C);
    fillPlaneRect(plane, Rect(64, 0, 128, 64), pixel.data(), format);
    return plane;
}

std::vector<uint8_t> read(const PixelPlane& plane, const Rect& r, const PixelFormat& f)
{
    std::vector<uint8_t> v(size_t(r.width()) * size_t(r.height()) * f.pixelSize);
    tGetData(plane, r, v.data(), 0, f);
    return v;
}

// What the converter makes of the source rectangle's interleaved pixels.
std::vector<uint8_t> direct(const cProcessing& conv, const PixelPlane& source, const Rect& r)
{
    const auto* xf = conv.transform();
    const PixelFormat in = Zelto::CMM::fromCmmFormat(xf->inputFormat), out = Zelto::CMM::fromCmmFormat(xf->outputFormat);
    const auto src = read(source, r, in);
    std::vector<uint8_t> dst(size_t(r.width()) * size_t(r.height()) * out.pixelSize);
    conv.convert(src.data(), dst.data(), r.width() * r.height());
    return dst;
}

PixelFormat outputFormat(const cProcessing& conv)
{
    return Zelto::CMM::fromCmmFormat(conv.transform()->outputFormat);
}

struct PairCase
{
    uint32_t srcMask;
    int32_t srcType;
    uint32_t dstMask;
    int32_t dstType;
};

TEST(PlaneConversion, TileByTileEqualsDirectRows)
{
    const PairCase cases[] = {
        {RGB | Alpha, -1, CMYK | Alpha, -1}, {RGB, -2, Gray, -1},      {CMYK, -1, Lab, -3},
        {Lab | Alpha, -1, RGB | Alpha, -2},  {Gray, -2, RGB, -3},      {RGB, -3, CMYK, -2},
        {RGB | Alpha, -1, Lab, -2},          {Gray | Alpha, -3, Lab | Alpha, -1},
    };
    const QSize size(150, 130);
    for (const PairCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.srcMask << "/" << c.srcType << " -> " << c.dstMask << "/"
                                        << c.dstType);
        const PixelPlane src = randomPlane(c.srcMask, c.srcType, size, c.srcMask ^ c.dstMask);
        PixelPlane aligned(c.dstMask, c.dstType, QSize(200, 150)), shifted(c.dstMask, c.dstType, QSize(200, 150));
        const auto conv = makePlaneConversion(src, aligned);
        ASSERT_TRUE(conv);
        convertPlane(aligned, src, src.rect(), QPoint(0, 0));
        convertPlane(shifted, src, src.rect(), QPoint(37, 5));
        const PixelFormat out = outputFormat(*conv);
        const auto expected = direct(*conv, src, src.rect());
        EXPECT_EQ(read(aligned, Rect(0, 0, 150, 130), out), expected);
        EXPECT_EQ(read(shifted, Rect(37, 5, 187, 135), out), expected);
        if ((c.srcMask & Alpha) && (c.dstMask & Alpha)) {
            // Alpha is copied, converting its element type.
            PixelPlane alphaOnly(Alpha, c.dstType, size);
            copyPlane(alphaOnly, src, Alpha, src.rect(), QPoint(0, 0));
            const PixelFormat a(Alpha, c.dstType);
            EXPECT_EQ(read(aligned, Rect(0, 0, 150, 130), a), read(alphaOnly, alphaOnly.rect(), a));
        }
        // The uniform source tile lands as a uniform destination tile.
        EXPECT_TRUE(aligned.channel(out.pairs[0].id)->isTileUniform(1));
    }
}

TEST(PlaneConversion, SameModelAndProfileCopies)
{
    const PixelPlane src = randomPlane(RGB | Alpha, -1, QSize(70, 70), 3);
    PixelPlane dst(RGB | Alpha, -2, QSize(70, 70));
    EXPECT_FALSE(makePlaneConversion(src, dst));
    convertPlane(dst, src, src.rect(), QPoint(0, 0));
    PixelPlane copied(RGB | Alpha, -2, QSize(70, 70));
    copyPlane(copied, src, RGB | Alpha, src.rect(), QPoint(0, 0));
    EXPECT_EQ(read(dst, dst.rect(), dst.pixelFormat()), read(copied, copied.rect(), copied.pixelFormat()));
}

TEST(PlaneConversion, ClipsToSourceAndDestination)
{
    const PixelPlane src = randomPlane(RGB, -1, QSize(100, 100), 9);
    PixelPlane dst(CMYK, -1, QSize(90, 90));
    const uint8_t marker[4] = {1, 2, 3, 4};
    fillPlaneRect(dst, dst.rect(), marker, dst.pixelFormat());
    const auto conv = makePlaneConversion(src, dst);
    ASSERT_TRUE(conv);
    // (-10, -20)-(60, 50) placed at (40, 45): clipped to the source it is
    // (0, 0)-(60, 50) at (50, 65), and the destination keeps (50, 65)-(90, 90).
    convertPlane(dst, src, Rect(-10, -20, 60, 50), QPoint(40, 45));
    const Rect target(50, 65, 90, 90);
    EXPECT_EQ(read(dst, target, dst.pixelFormat()), direct(*conv, src, target.translated(-50, -65)));
    // Outside the target nothing changed.
    const auto untouched = read(dst, Rect(0, 0, 90, 65), dst.pixelFormat());
    for (size_t i = 0; i < untouched.size(); ++i)
        ASSERT_EQ(untouched[i], marker[i % 4]);
}

TEST(PlaneConversion, RegionsAndPyramidLevels)
{
    const PixelPlane src = randomPlane(RGB | Alpha, -1, QSize(130, 70), 21);
    PixelPlane viaPlane(Lab | Alpha, -1, src.size()), viaLevel(Lab | Alpha, -1, src.size()),
        viaRegion(Lab | Alpha, -1, src.size());
    convertPlane(viaPlane, src, src.rect(), QPoint(0, 0));
    DataPyramid pyramid(src);
    convertLevel(viaLevel, pyramid, src.rect(), QPoint(0, 0));
    RectSet set;
    rectsAdd(set, Rect(0, 0, 70, 70));
    rectsAdd(set, Rect(70, 0, 130, 70));
    convertPlaneRegion(viaRegion, src, set, QPoint(0, 0));
    const PixelFormat f = viaPlane.pixelFormat();
    const auto expected = read(viaPlane, viaPlane.rect(), f);
    EXPECT_EQ(read(viaLevel, viaLevel.rect(), f), expected);
    EXPECT_EQ(read(viaRegion, viaRegion.rect(), f), expected);
}

TEST(PlaneConversion, InterleavedReadsAndWritesThroughConverter)
{
    const PixelPlane rgb = randomPlane(RGB, -1, QSize(100, 80), 4);
    PixelPlane lab(Lab, -2, rgb.size());
    const auto conv = makePlaneConversion(rgb, lab);
    ASSERT_TRUE(conv);
    const PixelFormat out = outputFormat(*conv);
    // A rectangle reaching outside the plane: those pixels stay untouched.
    const Rect r(60, 50, 120, 90);
    std::vector<uint8_t> buffer(size_t(r.width()) * size_t(r.height()) * out.pixelSize, 0xEE);
    getDataConverted(rgb, r, buffer.data(), 0, *conv);
    const Rect inside(60, 50, 100, 80);
    const auto expected = direct(*conv, rgb, inside);
    for (int y = 0; y < inside.height(); ++y) {
        const uint8_t* row = buffer.data() + size_t(y) * size_t(r.width()) * out.pixelSize;
        ASSERT_EQ(std::memcmp(row, expected.data() + size_t(y) * size_t(inside.width()) * out.pixelSize,
                              size_t(inside.width()) * out.pixelSize),
                  0)
            << y;
        for (size_t i = size_t(inside.width()) * out.pixelSize; i < size_t(r.width()) * out.pixelSize; ++i)
            ASSERT_EQ(row[i], 0xEE);
    }
    for (size_t i = size_t(inside.height()) * size_t(r.width()) * out.pixelSize; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0xEE);
    // Writing interleaved RGB through the converter equals converting the plane.
    const auto rgbRows = read(rgb, rgb.rect(), rgb.pixelFormat());
    setDataConverted(lab, rgb.rect(), rgbRows.data(), 0, *conv);
    PixelPlane converted(Lab, -2, rgb.size());
    convertPlane(converted, rgb, rgb.rect(), QPoint(0, 0));
    EXPECT_EQ(read(lab, lab.rect(), out), read(converted, converted.rect(), out));
}

}  // namespace
