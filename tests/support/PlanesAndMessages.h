#pragma once
// Helpers shared by the tests of several layers: Qt message capture and
// small RGBA 8-bit planes.

#include "datastorage/PixelPlane.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace ZeltoTest {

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
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;
    std::vector<Message> messages() const;
    QStringList texts() const;
    bool contains(const QString& part) const;
    void clear();
};

// An RGBA 8-bit plane of the size with every colour channel at value.
Zelto::DataStorage::PixelPlane::ptr_t makePlane(int w, int h, std::uint8_t value = 0, std::uint8_t alpha = 255);
// The 8-bit value of one pixel of a channel (0 when the channel is missing).
std::uint8_t pixelAt(const Zelto::DataStorage::PixelPlane& plane, std::uint32_t channel, int x, int y);

} // namespace ZeltoTest
