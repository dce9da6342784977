#pragma once
// Turns the reflection's splat sums into colours: each colour sum divided
// by its weight, held to 0..1, and a state map that tells which pixels got
// enough weight to be trusted (1) and which the fill must complete (0).

#include "filters/water/WaterPassFrame.h"

namespace Zelto::Document::Filters {

class WaterUnpremultiplyPass : public WaterPassFrame<WaterUnpremultiplyPass>
{
public:
    // All channels of one size; the state map's old content is overwritten.
    WaterUnpremultiplyPass(DataStorage::DataChannel& state, DataStorage::DataChannel& red,
                           DataStorage::DataChannel& green, DataStorage::DataChannel& blue,
                           const DataStorage::DataChannel& weight);

    // No key: every visited tile is processed whole.
    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i) { element(i); }
    void mixedElement(int i) { element(i); }

private:
    void element(int i);

    DataStorage::DataChannel::TileReadOnly m_weight;
    DataStorage::DataChannel::TileReadWrite m_state, m_red, m_green, m_blue;
};

} // namespace Zelto::Document::Filters
