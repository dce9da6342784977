#pragma once
// Shared helpers of the document tests: message capture and small builders
// of documents with raster layers.

#include "support/PlanesAndMessages.h"
#include "document/model/DocumentData.h"
#include "document/layers/RasterLayer.h"

#include <cstdint>

namespace DocTest {

using ZeltoTest::MessageCapture;
using ZeltoTest::makePlane;
using ZeltoTest::pixelAt;

// A raster layer with the id holding a plane of the size.
Zelto::Document::RasterLayer::ptr_t makeRaster(std::uint32_t id, int w, int h, std::uint8_t value = 0);
// A w x h document whose root holds one raster layer (id 1) of its size.
Zelto::Document::DocumentData::ptr_t makeDocument(int w, int h);

} // namespace DocTest
