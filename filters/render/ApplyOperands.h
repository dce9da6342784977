#pragma once

// Operands of the apply engines as the effects' compositions use them: a
// whole channel placed at no offset, a result channel over a region, and a
// synthetic full alpha.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ops/ApplyEngine.h"

#include <cstdint>

namespace Zelto::Document::Filters {

inline DataStorage::DataTarget targetOver(DataStorage::DataChannel* channel, const DataStorage::RectSet& region)
{
    DataStorage::DataTarget t;
    t.channel = channel;
    t.region = DataStorage::rectsCopy(region);
    return t;
}

inline DataStorage::DataSource from(const DataStorage::DataChannel* channel)
{
    DataStorage::DataSource s;
    s.channel = channel;
    return s;
}

// Writes the full-scale value of the channel's element type over rect; false
// for a type without one.
inline bool fillFull(DataStorage::DataChannel& channel, const DataStorage::Rect& rect)
{
    using namespace DataStorage;
    switch (channel.type()) {
    case ElemU8: {
        const std::uint8_t v = 255;
        channel.fillRect(rect, &v);
        return true;
    }
    case ElemU16: {
        const std::uint16_t v = 65535;
        channel.fillRect(rect, &v);
        return true;
    }
    case ElemF32: {
        const float v = 1.0f;
        channel.fillRect(rect, &v);
        return true;
    }
    case ElemF64: {
        const double v = 1.0;
        channel.fillRect(rect, &v);
        return true;
    }
    default:
        return false;
    }
}

} // namespace Zelto::Document::Filters
