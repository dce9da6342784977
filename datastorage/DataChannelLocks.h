#pragma once
// Internal: the spin locks of two channels taken together, always in address
// order, so that two operations locking the same pair in opposite roles
// (a.swap(b) against b.swap(a)) cannot deadlock.

#include <functional>

#include "datastorage/DataChannel.h"

namespace Zelto {
namespace DataStorage {

struct ChannelLockPair
{
    ChannelLockPair(const DataChannel* a, const DataChannel* b) noexcept
    {
        if (std::less<const DataChannel*>()(b, a))
            std::swap(a, b);
        m_first = a;
        m_second = (b == a) ? nullptr : b;
        m_first->lockSlots();
        if (m_second)
            m_second->lockSlots();
    }
    ~ChannelLockPair()
    {
        if (m_second)
            m_second->unlockSlots();
        m_first->unlockSlots();
    }
    ChannelLockPair(const ChannelLockPair&) = delete;
    ChannelLockPair& operator=(const ChannelLockPair&) = delete;

private:
    const DataChannel* m_first;
    const DataChannel* m_second;
};

// Spin lock of one channel for a scope.
struct ChannelLock
{
    explicit ChannelLock(const DataChannel* c) noexcept : m_channel(c) { m_channel->lockSlots(); }
    ~ChannelLock() { m_channel->unlockSlots(); }
    ChannelLock(const ChannelLock&) = delete;
    ChannelLock& operator=(const ChannelLock&) = delete;

private:
    const DataChannel* m_channel;
};

} // namespace DataStorage
} // namespace Zelto
