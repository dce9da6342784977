#include "filters/water/WaterOutput.h"

#include <cmath>

namespace Zelto::Document::Filters {

namespace {

template <class T>
T roundedToRange(float v, float top)
{
    const float s = v * top;
    // Compared before the conversion: outside the range it would wrap or be undefined.
    if (!(s > 0.0f))
        return T(0);
    if (s >= top)
        return T(top);
    return T(std::trunc(s + 0.5f));
}

} // namespace

template <>
std::uint8_t waterOutputElement<std::uint8_t>(float v)
{
    return roundedToRange<std::uint8_t>(v, 255.0f);
}

template <>
std::uint16_t waterOutputElement<std::uint16_t>(float v)
{
    return roundedToRange<std::uint16_t>(v, 65535.0f);
}

template <>
float waterOutputElement<float>(float v)
{
    return v;
}

template <class T>
WaterOutputPass<T>::WaterOutputPass(const DataStorage::DataChannel& state, const DataStorage::PixelPlane& colour,
                                    DataStorage::PixelPlane& output)
    : m_state(&state)
    , m_red(colour.channel(DataStorage::ChannelRed))
    , m_green(colour.channel(DataStorage::ChannelGreen))
    , m_blue(colour.channel(DataStorage::ChannelBlue))
    , m_outRed(output.channelRW(DataStorage::ChannelRed))
    , m_outGreen(output.channelRW(DataStorage::ChannelGreen))
    , m_outBlue(output.channelRW(DataStorage::ChannelBlue))
{
}

template <class T>
int WaterOutputPass<T>::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    const int code = this->stepKeyedTile(m_state, tx, ty, [](std::uint8_t v) { return v == 1; });
    if (code == WaterTileSkip)
        return code;
    waterSwitchAll(tx, ty, m_red, m_green, m_blue, m_outRed, m_outGreen, m_outBlue);
    return code;
}

template <class T>
void WaterOutputPass<T>::uniformElement(int i)
{
    m_outRed.template ptr<T>()[i] = waterOutputElement<T>(m_red.template ptr<float>()[i]);
    m_outGreen.template ptr<T>()[i] = waterOutputElement<T>(m_green.template ptr<float>()[i]);
    m_outBlue.template ptr<T>()[i] = waterOutputElement<T>(m_blue.template ptr<float>()[i]);
}

template class WaterOutputPass<std::uint8_t>;
template class WaterOutputPass<std::uint16_t>;
template class WaterOutputPass<float>;

} // namespace Zelto::Document::Filters
