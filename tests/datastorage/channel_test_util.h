#pragma once
// Small helpers shared by the channel tests.

#include "datastorage/DataChannel.h"

namespace ChannelTest {

using namespace Zelto::DataStorage;

// The registered uniform tile of a value (kept referenced by the caller's thread).
inline const Tile* registeredTile(std::uint32_t elemSize, const void* value)
{
    static thread_local TilePtr holder;
    UniformTileRegistry::instance().getUniformTile(holder, elemSize, value);
    return holder.get();
}

template <class T>
T readAt(const DataChannel& c, int x, int y)
{
    DataChannel::TileReadOnly acc(&c, c.tileNumberAt(x, y));
    return acc.ptr<T>()[(y & 63) * 64 + (x & 63)];
}

template <class T>
void writeAt(DataChannel& c, int x, int y, T v, std::uint32_t fullUniformCheck = 0)
{
    DataChannel::TileReadWrite acc(&c, c.tileNumberAt(x, y), fullUniformCheck);
    acc.ptr<T>()[(y & 63) * 64 + (x & 63)] = v;
}

} // namespace ChannelTest
