#include "datastorage/ChannelSet.h"

#include <QStringList>

#include "datastorage/PixelFormat.h"
#include "kernel/SettingsGroup.h"

namespace Zelto {
namespace DataStorage {

QString channelSetText(std::uint32_t channelMask)
{
    QStringList names;
    for (std::uint32_t id = 0; id < 32; ++id)
        if (channelMask & (1u << id))
            names << QString::fromLatin1(channelName(id));
    return names.join(QLatin1Char('|'));
}

void saveChannelSet(std::uint32_t channelMask, SettingsGroupRW& group)
{
    group.setValue(QStringLiteral("Set"), channelSetText(channelMask));
}

} // namespace DataStorage
} // namespace Zelto
