#pragma once
// The last water pass: writes the finished water colour into the red,
// green and blue channels of the output plane wherever the state map marks
// water (1), converted to the output's element type. Every other pixel and
// channel keeps what the output held (the copied source).

#include "datastorage/PixelPlane.h"
#include "filters/water/WaterPassFrame.h"

namespace Zelto::Document::Filters {

// A float colour as an element of type T: integer types round half away
// from zero and are held to their range (a colour outside 0..1, or not a
// number, must not wrap around); float passes through.
template <class T>
T waterOutputElement(float v);

// T is the element type of the output plane: std::uint8_t, std::uint16_t or float.
template <class T>
class WaterOutputPass : public WaterPassFrame<WaterOutputPass<T>>
{
public:
    // The state map, the colour plane (float red, green, blue) and the
    // output plane have the output's size.
    WaterOutputPass(const DataStorage::DataChannel& state, const DataStorage::PixelPlane& colour,
                    DataStorage::PixelPlane& output);

    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i);
    void mixedElement(int i)
    {
        if (m_state.ptr<std::uint8_t>()[i] == 1)
            uniformElement(i);
    }

private:
    DataStorage::DataChannel::TileReadOnly m_state;
    DataStorage::DataChannel::TileReadOnly m_red, m_green, m_blue;
    DataStorage::DataChannel::TileReadWrite m_outRed, m_outGreen, m_outBlue;
};

using WaterOutputPass8 = WaterOutputPass<std::uint8_t>;
using WaterOutputPass16 = WaterOutputPass<std::uint16_t>;
using WaterOutputPassFloat = WaterOutputPass<float>;

extern template class WaterOutputPass<std::uint8_t>;
extern template class WaterOutputPass<std::uint16_t>;
extern template class WaterOutputPass<float>;

} // namespace Zelto::Document::Filters
