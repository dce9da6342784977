#pragma once
// The unit normal of the wavy water surface at every water pixel. The
// surface is the field of points (ground X, ground Y, wave height) over the
// image; the pass differentiates it along the image columns and rows with
// a 3 x 3 kernel and crosses the two tangents. Flat water gives (0, 0, 1).

#include "filters/water/WaterPassFrame.h"

namespace Zelto::Document::Filters {

class WaterBottomPass : public WaterPassFrame<WaterBottomPass>
{
public:
    // All channels have the working size; the normals are float channels
    // that hold 0 where nothing is written, the mask is 8-bit.
    WaterBottomPass(DataStorage::DataChannel& normalX, DataStorage::DataChannel& normalY,
                    DataStorage::DataChannel& normalZ, const DataStorage::DataChannel& groundX,
                    const DataStorage::DataChannel& groundY, const DataStorage::DataChannel& height,
                    const DataStorage::DataChannel& mask);

    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i);
    void mixedElement(int i)
    {
        if (m_mask.centre.ptr<std::uint8_t>()[i] == 255)
            element(i);
    }

private:
    void element(int i);
    // From the samples of ground X, ground Y and height over the 3 x 3
    // neighbourhood (row by row) to the normal of element i.
    void writeNormal(int i, const float s[3][9]);

    // 1 first tile row of the range, 2 last row, 4 first column, 8 last column.
    std::uint32_t m_edges = 0;
    DataStorage::DataChannel::TileReadWrite m_normalX, m_normalY, m_normalZ;
    DataStorage::DataChannel::TileCross m_groundX, m_groundY, m_height;
    DataStorage::DataChannel::TileCross m_mask;
};

} // namespace Zelto::Document::Filters
