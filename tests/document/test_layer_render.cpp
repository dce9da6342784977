// Re-rendering raster layers and masks through a placement: destination
// placement on the 64 grid, plane reuse and replacement, flags, crop,
// cancellation and null transforms; and the single-channel mask workers.

#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"
#include "datastorage/SimdLevel.h"
#include "document/layers/ChannelWorkers.h"
#include "document/layers/LayerRender.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/TransformSampling.h"

#include "DocTestSupport.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::Rect;

namespace {

using RenderTest::matrix;

// A record over the w x h rectangle at the origin whose forward matrix is m.
LayerTransform record(int w, int h, const DAffineTransform& m)
{
    LayerTransform t;
    t.rect = ::Zelto::Detail::RectT<int>(0, 0, w, h);
    t.forward = m;
    return t;
}

// 8-bit RGBA raster layer at the origin, red = x + 2 y (mod 256), opaque.
RasterLayer::ptr_t patternLayer(int w, int h)
{
    RasterLayer::ptr_t layer = DocTest::makeRaster(1, w, h, 0);
    PixelPlane::ptr_t& plane = layer->planeForWrite();
    std::vector<std::uint8_t> red(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            red[std::size_t(y) * std::size_t(w) + std::size_t(x)] = std::uint8_t(x + 2 * y);
    DataStorage::setData(*plane->channelRW(2), plane->rect(), red.data(), std::uint32_t(w));
    layer->clearFlags(LayerFlags::ContentChanged);
    return layer;
}

std::uint8_t at(const DataChannel& c, int x, int y)
{
    std::uint8_t v = 0;
    DataStorage::getData(c, Rect(x, y, x + 1, y + 1), &v, 1);
    return v;
}

TEST(DestinationPlacement, SnapsIntegralImagesAndAlignsTheOrigin)
{
    // A quarter turn of {0, 0, 100, 50}: image {-50, 0, 0, 100} up to noise.
    const double e = 1e-12;
    const auto turn = matrix(e, 1, -1, e, 0, 0);
    Placement p = destinationPlacement(Rect(0, 0, 100, 50), turn, false, QSize(200, 200));
    EXPECT_EQ(p.content, Rect(-50, 0, 0, 100));
    EXPECT_EQ(p.origin, QPoint(-64, 0));
    EXPECT_EQ(p.size, QSize(264, 200));
    EXPECT_EQ(p.inner, QPoint(14, 0));
    // A half-pixel shift grows the content by one column.
    p = destinationPlacement(Rect(0, 0, 100, 50), matrix(1, 0, 0, 1, 0.5, 0), false, QSize(10, 10));
    EXPECT_EQ(p.content, Rect(0, 0, 101, 50));
    // Cropped: the canvas, whatever the transform.
    p = destinationPlacement(Rect(0, 0, 100, 50), matrix(3, 1, -1, 2, -40, 500), true, QSize(100, 80));
    EXPECT_EQ(p.size, QSize(100, 80));
    EXPECT_EQ(p.origin, QPoint(0, 0));
    EXPECT_EQ(p.inner, QPoint(p.content.left, p.content.top));
    // Positive origins stay; -70 goes down to -128.
    p = destinationPlacement(Rect(0, 0, 10, 10), matrix(1, 0, 0, 1, -70, 5), false, QSize(0, 0));
    EXPECT_EQ(p.content, Rect(-70, 5, -60, 15));
    EXPECT_EQ(p.origin, QPoint(-128, 0));
    EXPECT_EQ(p.inner, QPoint(58, 5));
    EXPECT_EQ(p.size, QSize(68, 15));
}

TEST(RasterRender, FlagsChooseTheInterpolation)
{
    EXPECT_EQ(interpolationOfFlags(0x002 | 0x800), RasterInterpolation::Bilinear);
    EXPECT_EQ(interpolationOfFlags(0x002), RasterInterpolation::Nearest);
    EXPECT_EQ(interpolationOfFlags(0x800), RasterInterpolation::Bicubic);
    EXPECT_EQ(interpolationOfFlags(0), RasterInterpolation::Bicubic);
}

TEST(RasterRender, ShiftPlacesTheNewPlaneOnTheGrid)
{
    const auto source = patternLayer(50, 50);
    RasterLayer target(*source);
    target.render(*source, record(50, 50, matrix(1, 0, 0, 1, -10, 3)), QSize(100, 100), nullptr, 0x002,
                      nullptr);
    ASSERT_TRUE(target.planeRef());
    EXPECT_EQ(target.offset(), QPoint(-64, 0));
    EXPECT_EQ(target.planeRef()->size(), QSize(164, 100));
    EXPECT_FALSE(target.hasFlag(LayerFlags::ContentChanged));
    const DataChannel& red = *target.planeRef()->channel(2);
    const DataChannel& alpha = *target.planeRef()->channel(13);
    // Document x = plane x - 64; source (x, y) lands at document (x - 10, y + 3).
    EXPECT_EQ(at(red, 54, 3), 0);
    EXPECT_EQ(at(red, 54 + 7, 3 + 4), 7 + 8);
    EXPECT_EQ(at(alpha, 54 + 49, 52), 255);
    EXPECT_EQ(at(alpha, 54 + 50, 52), 0);
    EXPECT_EQ(at(alpha, 53, 3), 0);
    // The source layer is untouched.
    EXPECT_EQ(source->offset(), QPoint(0, 0));
    EXPECT_EQ(source->planeRef()->size(), QSize(50, 50));
}

TEST(RasterRender, CropToCanvasGivesTheCanvas)
{
    const auto source = patternLayer(50, 50);
    RasterLayer target(*source);
    const double c = std::cos(0.3), s = std::sin(0.3);
    target.render(*source, record(50, 50, matrix(2 * c, 2 * s, -2 * s, 2 * c, 30, -20)), QSize(100, 80),
                      nullptr, 0x001, nullptr);
    EXPECT_EQ(target.planeRef()->size(), QSize(100, 80));
    EXPECT_EQ(target.offset(), QPoint(0, 0));
}

TEST(RasterRender, ReusedPlaneIsClearedOutsideAndKeepsColours)
{
    const auto source = patternLayer(64, 64);
    RasterLayer target;
    // An unshared plane of the placement's size and the source's layout.
    target.setPlane(DocTest::makePlane(128, 128, 99, 255));
    const PixelPlane* old = target.planeRef().get();
    target.render(*source, record(64, 64, matrix(1, 0, 0, 1, 30, 30)), QSize(128, 128), nullptr, 0x002,
                      nullptr);
    ASSERT_EQ(target.planeRef().get(), old);
    const DataChannel& alpha = *old->channel(13);
    EXPECT_EQ(at(alpha, 10, 10), 0);
    EXPECT_EQ(at(alpha, 120, 120), 0);
    EXPECT_EQ(at(alpha, 40, 40), 255);
    EXPECT_EQ(at(*old->channel(3), 10, 10), 99); // colours outside keep their values
    EXPECT_EQ(at(*old->channel(2), 30 + 5, 30 + 1), 5 + 2);
}

TEST(RasterRender, PlaneOfAnotherLayoutIsReplaced)
{
    const auto source = patternLayer(64, 64);
    struct Case
    {
        const char* what;
        PixelPlane* plane;
    } cases[] = {
        {"16-bit", new PixelPlane(0x201Cu, DataStorage::ElemU16, QSize(128, 128))},
        {"no alpha", new PixelPlane(0x1Cu, DataStorage::ElemU8, QSize(128, 128))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The layer holds the plane alone, of the size the render needs: only
        // its layout keeps it from being written into.
        RasterLayer target;
        target.setPlane(PixelPlane::ptr_t(c.plane));
        target.render(*source, record(64, 64, matrix(1, 0, 0, 1, 30, 30)), QSize(128, 128), nullptr, 0x002,
                      nullptr);
        EXPECT_EQ(target.planeRef()->pixelFormat(), source->planeRef()->pixelFormat());
        EXPECT_EQ(at(*target.planeRef()->channel(2), 30 + 5, 30 + 1), 5 + 2);
    }
}

TEST(RasterRender, NullSingularAndCancelledRendersChangeNothing)
{
    const auto source = patternLayer(64, 64);
    RasterLayer target(*source);
    target.setOffset(QPoint(5, 5));
    target.clearFlags(LayerFlags::ContentChanged);
    const PixelPlane* before = target.planeRef().get();
    const LayerTransform records[] = {
        LayerTransform(),                                           // null
        record(64, 64, matrix(0, 0, 0, 0, 10, 10)),                 // everything onto one point
        record(64, 64, matrix(1, 0, 2, 0, 0, 0)),                   // onto a line
        record(64, 64, matrix(std::nan(""), 0, 0, 1, 0, 0)),        // not finite
        record(64, 64, matrix(1, 0, 0, 1, HUGE_VAL, 0)),
    };
    for (const auto& r : records) {
        target.render(*source, r, QSize(64, 64), nullptr, 0, nullptr);
        EXPECT_EQ(target.planeRef().get(), before);
        EXPECT_EQ(target.offset(), QPoint(5, 5));
    }
    DataStorage::ProgressData progress;
    progress.setCanceled(true);
    target.render(*source, record(64, 64, matrix(1.5, 0, 0, 1.5, 0, 0)), QSize(64, 64), nullptr, 0,
                      &progress);
    EXPECT_EQ(target.planeRef().get(), before);
    EXPECT_EQ(target.offset(), QPoint(5, 5));
    EXPECT_FALSE(target.hasFlag(LayerFlags::ContentChanged));
}

// --- Masks ------------------------------------------------------------------

DataChannel::ptr_t squareMask(int size, const Rect& box, std::uint8_t value)
{
    DataChannel::ptr_t m(new DataChannel(QSize(size, size), DataStorage::ElemU8));
    m->fillRect(box, &value);
    return m;
}

TEST(MaskTransform, MovesTheMaskAndItsOrigin)
{
    const auto source = patternLayer(64, 64);
    source->setMask(squareMask(64, Rect(10, 10, 30, 30), 200));
    RasterLayer target(*source);
    target.transformMask(*source, record(64, 64, matrix(1, 0, 0, 1, -20, 4)), QSize(64, 64), 0x002, nullptr);
    ASSERT_TRUE(target.mask());
    EXPECT_EQ(target.maskOffset(), QPoint(-64, 0));
    EXPECT_FALSE(target.hasFlag(LayerFlags::MaskChanged));
    // Mask element (10, 10) now sits at document (-10, 14): channel (54, 14).
    EXPECT_EQ(at(*target.mask(), 54, 14), 200);
    EXPECT_EQ(at(*target.mask(), 53, 14), 0);
    EXPECT_EQ(at(*target.mask(), 54 + 19, 14 + 19), 200);
    EXPECT_EQ(at(*target.mask(), 54 + 20, 14 + 19), 0);
    EXPECT_EQ(target.maskBounds(), Rect(54, 14, 74, 34));
}

TEST(MaskTransform, NullRecordOffCanvasAndMissingSourceMask)
{
    const auto source = patternLayer(64, 64);
    source->setMask(squareMask(64, Rect(0, 0, 64, 64), 255));
    RasterLayer target(*source);
    const DataChannel* before = target.mask().get();
    target.transformMask(*source, LayerTransform(), QSize(64, 64), 0, nullptr);
    EXPECT_EQ(target.mask().get(), before);

    // Off the canvas under crop: a canvas-sized, all-zero mask.
    target.transformMask(*source, record(64, 64, matrix(1, 0, 0, 1, 500, 0)), QSize(80, 60), 0x001, nullptr);
    ASSERT_TRUE(target.mask());
    EXPECT_EQ(target.mask()->size(), QSize(80, 60));
    std::uint8_t v = 1;
    EXPECT_TRUE(target.mask()->isUniform(&v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(target.maskOffset(), QPoint(0, 0));

    // A source without a mask leaves this layer's mask as it is.
    const auto bare = patternLayer(64, 64);
    const DataChannel* kept = target.mask().get();
    target.setMaskOffset(QPoint(3, 3));
    target.transformMask(*bare, record(64, 64, matrix(2, 0, 0, 2, 0, 0)), QSize(64, 64), 0, nullptr);
    EXPECT_EQ(target.mask().get(), kept);
    EXPECT_EQ(target.maskOffset(), QPoint(3, 3));
}

// --- Moves -----------------------------------------------------------------

TEST(RasterMove, ShiftOrReCrop)
{
    struct Case
    {
        const char* what;
        QPoint delta;
        std::uint32_t flags;
        QSize size;
        QPoint offset;
        Rect bounds;
        bool changedFlag;
    } cases[] = {
        {"plain shift", QPoint(10, 0), 0x002, QSize(100, 100), QPoint(10, 0), Rect(0, 0, 100, 100), true},
        {"re-crop right", QPoint(10, 0), 0, QSize(110, 100), QPoint(0, 0), Rect(10, 0, 110, 100), false},
        {"re-crop left", QPoint(-70, 0), 0, QSize(228, 100), QPoint(-128, 0), Rect(58, 0, 158, 100), false},
        {"crop to canvas", QPoint(10, 0), 0x001, QSize(100, 100), QPoint(0, 0), Rect(10, 0, 100, 100), false},
        {"no change", QPoint(0, 0), 0, QSize(100, 100), QPoint(0, 0), Rect(0, 0, 100, 100), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto layer = patternLayer(100, 100);
        layer->setFlags(LayerFlags::ContentChanged);
        const PixelPlane* before = layer->planeRef().get();
        layer->move(c.delta, QSize(100, 100), nullptr, c.flags);
        EXPECT_EQ(layer->planeRef()->size(), c.size);
        EXPECT_EQ(layer->offset(), c.offset);
        EXPECT_EQ(layer->contentBounds(), c.bounds);
        EXPECT_EQ(layer->hasFlag(LayerFlags::ContentChanged), c.changedFlag);
        if (c.size == QSize(100, 100) && c.offset == QPoint(0, 0) && c.bounds.left == 0) {
            EXPECT_EQ(layer->planeRef().get(), before);
        }
        // Source pixel (7, 3) follows the content.
        const QPoint at7 = QPoint(c.bounds.left + 7, c.bounds.top + 3);
        EXPECT_EQ(at(*layer->planeRef()->channel(2), at7.x(), at7.y()), 7 + 6);
    }
}

TEST(MaskMove, ShiftReCropAndNoMask)
{
    const auto layer = patternLayer(100, 100);
    layer->moveMask(QPoint(5, 5), QSize(100, 100), 0);
    EXPECT_FALSE(layer->mask());
    EXPECT_EQ(layer->maskOffset(), QPoint(0, 0));

    layer->setMask(squareMask(100, Rect(20, 20, 40, 40), 255));
    layer->moveMask(QPoint(-30, 0), QSize(100, 100), 0x002);
    EXPECT_EQ(layer->maskOffset(), QPoint(-30, 0));
    EXPECT_TRUE(layer->hasFlag(LayerFlags::MaskChanged));
    layer->setMaskOffset(QPoint(0, 0));
    layer->moveMask(QPoint(-30, 0), QSize(100, 100), 0);
    EXPECT_EQ(layer->maskOffset(), QPoint(-64, 0));
    EXPECT_EQ(layer->mask()->size(), QSize(164, 100));
    EXPECT_EQ(layer->maskBounds(), Rect(54, 20, 74, 40));
    EXPECT_EQ(at(*layer->mask(), 54, 20), 255);
    EXPECT_EQ(at(*layer->mask(), 53, 20), 0);
    EXPECT_FALSE(layer->hasFlag(LayerFlags::MaskChanged));
}

// --- Single-channel workers -------------------------------------------------

template <class T>
std::vector<T> row(const DataChannel& c, int y)
{
    std::vector<T> out(std::size_t(c.width()));
    DataStorage::getData(c, Rect(0, y, c.width(), y + 1), out.data(), std::uint32_t(c.width() * sizeof(T)));
    return out;
}

TEST(ChannelWorkers, BilinearMagnificationAndEdgeCoverage)
{
    DataChannel src(QSize(2, 4), DataStorage::ElemU16);
    const std::uint16_t k = 1000;
    src.fillRect(Rect(1, 0, 2, 4), &k);
    DataChannel dst(QSize(4, 8), DataStorage::ElemU16);
    ASSERT_EQ(transformChannelBilinear<std::uint16_t>(src, dst, src.rect(), dst.rect(), matrix(0.5, 0, 0, 0.5, 0, 0),
                                                      nullptr, 0),
              1);
    auto r = row<std::uint16_t>(dst, 3);
    EXPECT_EQ(r[1], 250);
    EXPECT_EQ(r[2], 750);
    // Column 0 centred on the source's left border: its footprint (0.5 wide)
    // is half outside, so it blends half way to the fill value.
    const std::uint16_t k600 = 600;
    src.fillRect(Rect(0, 0, 1, 4), &k600);
    ASSERT_EQ(transformChannelBilinear<std::uint16_t>(src, dst, src.rect(), dst.rect(),
                                                      matrix(0.5, 0, 0, 0.5, -0.25, 0), nullptr, 0),
              1);
    r = row<std::uint16_t>(dst, 3);
    EXPECT_EQ(r[0], 300);
    EXPECT_EQ(r[1], 600); // p = 0.5: exactly the centre of column 0
}

TEST(ChannelWorkers, UniformShiftAndMissCases)
{
    DataChannel flat(QSize(200, 200), DataStorage::ElemU16);
    const std::uint16_t v200 = 200;
    flat.fillRect(flat.rect(), &v200);
    DataChannel dst(QSize(128, 128), DataStorage::ElemU16);
    ASSERT_EQ(transformChannelBicubic<std::uint16_t>(flat, dst, flat.rect(), dst.rect(), matrix(1.2, 0.1, -0.1, 1.2, 20, 5),
                                                     nullptr, 0, true),
              1);
    std::uint16_t u = 0;
    EXPECT_TRUE(dst.isUniform(&u));
    EXPECT_EQ(u, 200);
    EXPECT_TRUE(dst.isTileUniform(0));

    // Whole shifts copy exactly (nearest, 16-bit and float).
    DataChannel ramp(QSize(70, 70), DataStorage::ElemF32);
    std::vector<float> data(70 * 70);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = float(i) / 4900.f;
    DataStorage::setData(ramp, ramp.rect(), data.data(), 70 * 4);
    DataChannel moved(QSize(70, 70), DataStorage::ElemF32);
    ASSERT_EQ(transformChannelNearest<float>(ramp, moved, ramp.rect(), moved.rect(), matrix(1, 0, 0, 1, -3, -5), nullptr,
                                             0.f),
              1);
    const auto r = row<float>(moved, 10);
    EXPECT_EQ(r[3], data[5 * 70 + 0]);
    EXPECT_EQ(r[40], data[5 * 70 + 37]);
    EXPECT_EQ(r[2], 0.f);

    // A rectangle off the destination writes nothing; a footprint off the
    // source fills with the fill value.
    DataChannel out(QSize(64, 64), DataStorage::ElemU16);
    const std::uint16_t nine = 9;
    out.fillRect(out.rect(), &nine);
    EXPECT_EQ(transformChannelBilinear<std::uint16_t>(flat, out, flat.rect(), Rect(64, 0, 90, 10), DAffineTransform(),
                                                      nullptr, 7),
              1);
    EXPECT_EQ(row<std::uint16_t>(out, 0)[63], 9);
    EXPECT_EQ(transformChannelBilinear<std::uint16_t>(flat, out, flat.rect(), Rect(0, 0, 10, 10),
                                                      matrix(1, 0, 0, 1, 900, 0), nullptr, 7),
              1);
    EXPECT_EQ(row<std::uint16_t>(out, 0)[0], 7);
    EXPECT_EQ(row<std::uint16_t>(out, 0)[10], 9);
    // Singular and non-finite matrices reach nothing: the fill value.
    for (const auto& m : {matrix(0, 0, 0, 0, 3, 3), matrix(std::nan(""), 0, 0, 1, 0, 0)}) {
        EXPECT_EQ(transformChannelNearest<std::uint16_t>(flat, out, flat.rect(), Rect(0, 0, 10, 10), m, nullptr, 5), 1);
        EXPECT_EQ(row<std::uint16_t>(out, 0)[0], 5);
    }
}

TEST(ChannelWorkers, BicubicClampsAndTheFloatSwitch)
{
    auto run = [](auto zero, bool clamp) {
        using T = decltype(zero);
        const std::int32_t type = sizeof(T) == 1 ? -1 : (sizeof(T) == 2 ? -2 : -3);
        const T top = std::is_floating_point<T>::value ? T(1) : std::numeric_limits<T>::max();
        DataChannel src(QSize(16, 16), type);
        src.fillRect(Rect(8, 0, 16, 16), &top);
        DataChannel dst(QSize(64, 16), type);
        EXPECT_EQ(transformChannelBicubic<T>(src, dst, src.rect(), dst.rect(), matrix(0.25, 0, 0, 1, 0, 0), nullptr,
                                             T(0), clamp),
                  1);
        const auto r = row<T>(dst, 8);
        double lo = 1e9, hi = -1e9;
        for (T v : r) {
            lo = std::min(lo, double(v));
            hi = std::max(hi, double(v));
        }
        return std::make_pair(lo, hi / double(top));
    };
    EXPECT_EQ(run(std::uint8_t(), true), std::make_pair(0.0, 1.0));
    EXPECT_EQ(run(std::uint16_t(), true), std::make_pair(0.0, 1.0));
    EXPECT_EQ(run(float(), true), std::make_pair(0.0, 1.0));
    const auto loose = run(float(), false);
    EXPECT_LT(loose.first, 0.0);
    EXPECT_GT(loose.second, 1.0);
}

TEST(ChannelWorkers, CancelReturnsZeroAfterTheCurrentTile)
{
    DataChannel src(QSize(256, 256), DataStorage::ElemU16);
    std::vector<std::uint16_t> data(256 * 256);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = std::uint16_t(i * 7);
    DataStorage::setData(src, src.rect(), data.data(), 512);
    DataChannel dst(QSize(256, 256), DataStorage::ElemU16);
    DataStorage::ProgressData progress;
    progress.setCanceled(true);
    EXPECT_EQ(transformChannelBilinear<std::uint16_t>(src, dst, src.rect(), dst.rect(), matrix(1.1, 0, 0, 1.1, 0, 0),
                                                      &progress, 0),
              0);
    EXPECT_EQ(progress.stageDepth(), 0);
}

// The destination rectangle ends as if filled with the fill value first,
// whatever it held: elements whose source position misses the source, and
// after a cancellation every tile not reached (the following rows too).
TEST(ChannelWorkers, EverythingNotWrittenTakesTheFillValue)
{
    DataChannel src(QSize(200, 140), DataStorage::ElemF32);
    std::vector<float> data(200 * 140);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = float(i % 997) / 997.f;
    DataStorage::setData(src, src.rect(), data.data(), 200 * 4);
    const float before = 0.875f, fill = 0.25f;
    for (int cancelled = 0; cancelled < 2; ++cancelled) {
        DataChannel dst(QSize(200, 140), DataStorage::ElemF32);
        dst.fillRect(dst.rect(), &before);
        DataStorage::ProgressData progress;
        progress.setCanceled(cancelled != 0);
        // Destination x maps to source x + 120: from x = 80 on nothing is there.
        EXPECT_EQ(transformChannelNearest<float>(src, dst, src.rect(), Rect(5, 3, 200, 140),
                                                 matrix(1, 0, 0, 1, 120, 0), &progress, fill),
                  cancelled ? 0 : 1);
        for (int y = 0; y < 140; ++y) {
            const auto r = row<float>(dst, y);
            for (int x = 0; x < 200; ++x) {
                float want = fill;
                if (x < 5 || y < 3)
                    want = before;
                else if (x < 80 && (!cancelled || (x < 64 && y < 64)))
                    want = data[std::size_t(y) * 200 + x + 120];
                ASSERT_EQ(r[std::size_t(x)], want) << cancelled << " " << x << "," << y;
            }
        }
    }
}

// The float nearest rule's vector rows (affine maps) against the plain
// path, element for element: positions exactly half way (rounded away from
// zero on both sides of 0), a mirror, a rotation, a reduction, rectangles
// off the tile grid (tiles whose rows and columns end inside a block of 8).
TEST(ChannelWorkers, NearestFloatVectorRowsMatchPlainPath)
{
    DataChannel src(QSize(150, 110), DataStorage::ElemF32);
    std::vector<float> data(150 * 110);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = float((i * 7919) % 1009) / 1009.f;
    DataStorage::setData(src, src.rect(), data.data(), 150 * 4);
    const double a = 0.4, c = std::cos(a), s = std::sin(a);
    const struct
    {
        const char* name;
        DAffineTransform m;
        Rect rect;
    } cases[] = {
        {"half way", matrix(1, 0, 0, 1, -3.5, 2.5), Rect(0, 0, 160, 120)},
        {"mirror", matrix(-1, 0, 0, 1, 149.5, -0.5), Rect(3, 1, 155, 117)},
        {"rotation", matrix(c, s, -s, c, 30, -20), Rect(5, 7, 160, 120)},
        {"reduction", matrix(1.7, 0, 0, 1.3, -10, 4), Rect(0, 0, 97, 90)},
    };
    // Plain path, AVX2 rows, AVX-512 row blocks (where the processor has
    // them; otherwise the AVX2 rows again).
    const struct
    {
        const char* name;
        int level, avx512;
    } paths[] = {{"plain", 0, 0}, {"AVX2", -1, 0}, {"AVX-512", -1, -1}};
    for (const auto& k : cases) {
        std::vector<float> got[3];
        for (int p = 0; p < 3; ++p) {
            DataStorage::setCpuSimdLevelOverride(paths[p].level);
            DataStorage::setCpuHasAvx512Override(paths[p].avx512);
            DataChannel dst(QSize(160, 120), DataStorage::ElemF32);
            const float seed = 0.5f;
            dst.fillRect(dst.rect(), &seed);
            EXPECT_EQ(transformChannelNearest<float>(src, dst, src.rect(), k.rect, k.m, nullptr, 0.125f), 1);
            got[p].resize(160 * 120);
            DataStorage::getData(dst, dst.rect(), got[p].data(), 160 * 4);
        }
        DataStorage::setCpuSimdLevelOverride(-1);
        DataStorage::setCpuHasAvx512Override(-1);
        for (int p = 1; p < 3; ++p)
            for (std::size_t i = 0; i < got[0].size(); ++i)
                ASSERT_EQ(std::memcmp(&got[0][i], &got[p][i], sizeof(float)), 0)
                    << k.name << ", " << paths[p].name << " at " << i % 160 << "," << i / 160 << ": " << got[0][i]
                    << " vs " << got[p][i];
    }
}

} // namespace
