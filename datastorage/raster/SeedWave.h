#pragma once
// Region growing from one seed element over a tiled 8-bit channel, one 64 x 64
// tile at a time. The channel itself stores the marks: unvisited elements may
// still join, inside elements joined, rejected ones were tested and refused;
// any other value is never visited. A subclass decides membership element by
// element (acceptPoint) or, for tiles it declares solid, one whole tile at a
// time (acceptTile). After the wave the rejected marks near the region turn
// back into unvisited marks, and `bounds` holds the region's bounding box.
// The work is iterative (pending point lists per tile), never recursive.

#include <cstdint>

#include <QPoint>

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"

namespace Zelto {
namespace DataStorage {

class cSeedWavePrivate;

class cSeedWave
{
public:
    // The channel (8-bit elements) must outlive the engine; no reference is
    // taken. Marks default to unvisited 0, inside 1, rejected 2.
    explicit cSeedWave(DataChannel* marks);
    virtual ~cSeedWave();

    cSeedWave(const cSeedWave&) = delete;
    cSeedWave& operator=(const cSeedWave&) = delete;

    // The three marks must differ from one another.
    void setMarks(std::uint8_t unvisited, std::uint8_t inside, std::uint8_t rejected);
    // A positive limit caps the number of wave generations; 0 or less grows
    // the region to completion. A seed outside the channel changes nothing.
    void startWave(QPoint seed, std::int32_t limit);

    DataChannel* channel() const;
    // The 4096 mark bytes of the tile processed element by element; valid in
    // enterTile and acceptPoint.
    std::uint8_t* tileMarks() const;

    // Bounding rectangle of the region grown by the last start.
    Rect bounds;

protected:
    virtual bool acceptPoint(const QPoint& pt) = 0;
    // True only when acceptPoint would answer alike for every element.
    virtual bool isTileSolid(int tileNum) = 0;
    virtual bool acceptTile(int tileNum) = 0;
    virtual void enterTile(int tileNum) = 0;
    virtual void beginWave(const QPoint& seed);

private:
    friend class cSeedWavePrivate;
    cSeedWavePrivate* d;
};

} // namespace DataStorage
} // namespace Zelto
