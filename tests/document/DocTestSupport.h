#pragma once
// Shared helpers of the document tests: message capture and small builders
// of documents with raster layers.

#include "datastorage/PixelPlane.h"
#include "document/DocumentData.h"
#include "document/RasterLayer.h"

#include <QMutex>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace DocTest {

// Collects every Qt message (type, category, text) while alive.
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
    };
    MessageCapture();
    ~MessageCapture();
    std::vector<Message> messages() const;
    QStringList texts() const;
    bool contains(const QString& part) const;
    void clear();
};

// An RGBA 8-bit plane of the size filled with one pixel value.
Zelto::DataStorage::PixelPlane::ptr_t makePlane(int w, int h, std::uint8_t value = 0, std::uint8_t alpha = 255);
// A raster layer with the id holding a plane of the size.
Zelto::Document::RasterLayer::ptr_t makeRaster(std::uint32_t id, int w, int h, std::uint8_t value = 0);
// A w x h document whose root holds one raster layer (id 1) of its size.
Zelto::Document::DocumentData::ptr_t makeDocument(int w, int h);
std::uint8_t pixelAt(const Zelto::DataStorage::PixelPlane& plane, std::uint32_t channel, int x, int y);

} // namespace DocTest
