#pragma once
// Operations of the mask tools on an 8-bit mask channel: thresholding to a
// hard mask and the bucket fill.

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"
#include "datastorage/raster/SeedWave.h"

#include <QPoint>

#include <cstdint>

namespace Zelto::Document::Filters {

// Every element becomes 0 when below threshold, else 255. Uniform tiles
// are refilled whole; tiles already 0 or 255 are left shared.
void binarizeMask(DataStorage::DataChannel& channel, std::uint8_t threshold);

// The bucket flood: turns the 4-connected area of elements equal to the
// unvisited value (0, or 255 when erasing) around the seed into the target
// (255, or 0 when erasing). A seed on any other value fills nothing.
class cPotting : public DataStorage::cSeedWave
{
public:
    cPotting(DataStorage::DataChannel* mask, bool erase);

protected:
    bool acceptPoint(const QPoint& pt) override;
    bool isTileSolid(int tileNum) override;
    bool acceptTile(int tileNum) override;
    void enterTile(int tileNum) override;
    void beginWave(const QPoint& seed) override;

private:
    std::uint8_t m_seedValue = 0;
    const std::uint8_t* m_tile = nullptr;
};

// Fills from the seed (image pixels, truncated towards zero). Returns the
// bounds of the filled area; empty when the seed lies outside the channel
// or already holds the target value.
DataStorage::Rect bucketFill(DataStorage::DataChannel& mask, double x, double y, bool erase);

} // namespace Zelto::Document::Filters
