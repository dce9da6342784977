#pragma once
// A set of channel ids (bit k = channel id k) saved as text.

#include <cstdint>

#include <QString>

namespace Zelto {
class SettingsGroupRW;

namespace DataStorage {

// "Red|Green|Blue" for the mask 0x1C: the names of the set ids, lowest first.
QString channelSetText(std::uint32_t channelMask);

// Stores channelSetText under the key "Set" of the group.
void saveChannelSet(std::uint32_t channelMask, SettingsGroupRW& group);

} // namespace DataStorage
} // namespace Zelto
