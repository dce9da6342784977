// Validating a raster layer whose plane has another colour model or element
// type than the document: its colours come through the colour engine, its
// transparency unchanged, at the layer's place.
#include "DocTestSupport.h"

#include "document/model/DocumentData.h"
#include "document/layers/RasterLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DocTest::pixelAt;

namespace {

// Fills every colour channel of the plane's format over the rectangle; 16-bit
// channels take the value scaled to their range.
void fillColour(PixelPlane& plane, const Rect& r, std::uint8_t value)
{
    for (std::uint32_t id = 1; id <= 12; ++id) {
        if (!plane.hasChannel(id))
            continue;
        if (plane.channel(id)->type() == DataStorage::ElemU16) {
            const std::uint16_t v = std::uint16_t(value * 257);
            plane.channelRW(id)->fillRect(r, &v);
        } else {
            plane.channelRW(id)->fillRect(r, &value);
        }
    }
}

void fillAlpha(PixelPlane& plane, const Rect& r, std::uint8_t value)
{
    if (plane.channel(13)->type() == DataStorage::ElemU16) {
        const std::uint16_t v = std::uint16_t(value * 257);
        plane.channelRW(13)->fillRect(r, &v);
    } else {
        plane.channelRW(13)->fillRect(r, &value);
    }
}

} // namespace

TEST(RasterValidation, OtherColourModelsGoThroughTheColourEngine)
{
    struct Case
    {
        const char* what;
        std::uint32_t format;
        std::int32_t type;
    };
    const Case cases[] = {
        {"grey, 8-bit", 0x2002, DataStorage::ElemU8},
        {"grey, 16-bit", 0x2002, DataStorage::ElemU16},
        {"CMYK, 8-bit", 0x21E0, DataStorage::ElemU8},
        {"RGB, 16-bit", 0x201C, DataStorage::ElemU16},
    };
    const QPoint offset(5, 7);
    for (const Case& c : cases) {
        // Left half at 200, right half at 30; the top rows half transparent.
        PixelPlane::ptr_t plane(new PixelPlane(c.format, c.type, QSize(40, 30)));
        fillColour(*plane, Rect(0, 0, 20, 30), 200);
        fillColour(*plane, Rect(20, 0, 40, 30), 30);
        fillAlpha(*plane, Rect(0, 0, 40, 30), 255);
        fillAlpha(*plane, Rect(0, 0, 40, 4), 100);
        RasterLayer::ptr_t layer = makeCow<RasterLayer>();
        layer->setId(2);
        layer->setPlane(plane);
        layer->setOffset(offset);
        layer->setChannels(c.format);
        DocumentData::ptr_t doc = DocTest::makeDocument(100, 80);

        layer->validate(*doc, false);

        const PixelPlane& p = layer->plane();
        ASSERT_EQ(p.channelMask(DataStorage::kPyramidChannelsMask), doc->format()) << c.what;
        ASSERT_EQ(p.commonType(), doc->elementType()) << c.what;
        ASSERT_EQ(layer->offset(), QPoint(0, 0)) << c.what;
        const QPoint left = offset + QPoint(3, 10), right = offset + QPoint(30, 10);
        const int l[3] = {pixelAt(p, 2, left.x(), left.y()), pixelAt(p, 3, left.x(), left.y()),
                          pixelAt(p, 4, left.x(), left.y())};
        const int r = pixelAt(p, 2, right.x(), right.y());
        if (c.format == 0x201C) {
            // Only the element type differs: the values are scaled.
            EXPECT_EQ(l[0], 200) << c.what;
            EXPECT_EQ(r, 30) << c.what;
        } else if (c.format == 0x2002) {
            // A grey stays neutral and keeps about its lightness.
            EXPECT_NEAR(l[0], 200, 8) << c.what;
            EXPECT_EQ(l[0], l[1]) << c.what;
            EXPECT_EQ(l[0], l[2]) << c.what;
            EXPECT_NEAR(r, 30, 12) << c.what;
        } else {
            // Equal inks give a neutral-ish colour; the two halves are far
            // apart, and neither is the black of a copy without conversion.
            EXPECT_GT(std::abs(l[0] - r), 80) << c.what;
            EXPECT_GT(std::max(l[0], r), 60) << c.what;
        }
        EXPECT_EQ(pixelAt(p, 13, left.x(), left.y()), 255) << c.what;
        EXPECT_EQ(pixelAt(p, 13, left.x(), offset.y() + 1), 100) << c.what;
        // Nothing moved: outside the old plane nothing is painted.
        EXPECT_EQ(pixelAt(p, 13, offset.x() - 1, offset.y() + 10), 0) << c.what;
        EXPECT_EQ(pixelAt(p, 13, offset.x() + 40, offset.y() + 10), 0) << c.what;
        EXPECT_EQ(pixelAt(p, 13, offset.x(), offset.y()), 100) << c.what;
    }
}
