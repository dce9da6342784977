#pragma once
// A set of channel ids (bit k = channel id k) saved as text.

#include <cstdint>

#include <QMetaType>
#include <QString>

namespace Zelto {
class SettingsGroupRW;

namespace DataStorage {

// A set of channel ids as a value (bit k = channel id k), a Qt metatype so
// that a panel can hand it through a signal.
struct ChannelSet
{
    std::uint32_t mask = 0;
    bool operator==(const ChannelSet& o) const { return mask == o.mask; }
    bool operator!=(const ChannelSet& o) const { return mask != o.mask; }
};

// "Red|Green|Blue" for the mask 0x1C: the names of the set ids, lowest first.
QString channelSetText(std::uint32_t channelMask);

// Stores channelSetText under the key "Set" of the group.
void saveChannelSet(std::uint32_t channelMask, SettingsGroupRW& group);

} // namespace DataStorage
} // namespace Zelto

Q_DECLARE_METATYPE(Zelto::DataStorage::ChannelSet)
