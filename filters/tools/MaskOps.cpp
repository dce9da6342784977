#include "filters/tools/MaskOps.h"

#include <cmath>

namespace Zelto::Document::Filters {

using DataStorage::DataChannel;
using DataStorage::Rect;

namespace {

constexpr std::uint8_t kOutside = 0;
constexpr std::uint8_t kInside = 255;
constexpr std::uint8_t kRejected = 127;
constexpr int kTileSide = 1 << DataStorage::TileShift;

} // namespace

void binarizeMask(DataChannel& channel, std::uint8_t threshold)
{
    if (channel.width() <= 0 || channel.height() <= 0 || channel.type() != DataStorage::ElemU8)
        return;
    DataChannel::TileReadWrite tile;
    for (int n = 0; n < int(channel.tileCount()); ++n) {
        if (channel.isTileUniform(n)) {
            std::uint8_t v = 0;
            channel.tileValue(n, &v);
            if (v == kOutside || v == kInside)
                continue;
            const std::uint8_t hard = v < threshold ? kOutside : kInside;
            channel.resetTile(n, &hard);
            continue;
        }
        tile.reset(&channel);
        tile.switchTo(n);
        std::uint8_t* data = tile.ptr<std::uint8_t>();
        if (!data)
            continue;
        const Rect r = channel.tileRect(n);
        for (int y = 0; y < r.height(); ++y) {
            std::uint8_t* row = data + y * kTileSide;
            for (int x = 0; x < r.width(); ++x)
                row[x] = row[x] < threshold ? kOutside : kInside;
        }
        tile.release();
    }
}

cPotting::cPotting(DataChannel* mask, bool erase) : cSeedWave(mask)
{
    setMarks(erase ? kInside : kOutside, erase ? kOutside : kInside, kRejected);
}

bool cPotting::acceptPoint(const QPoint& pt)
{
    return m_tile && m_tile[(pt.y() & (kTileSide - 1)) * kTileSide + (pt.x() & (kTileSide - 1))] == m_seedValue;
}

bool cPotting::isTileSolid(int tileNum)
{
    return channel()->isTileUniform(tileNum);
}

bool cPotting::acceptTile(int tileNum)
{
    std::uint8_t v = 0;
    channel()->tileValue(tileNum, &v);
    return v == m_seedValue;
}

void cPotting::enterTile(int)
{
    m_tile = tileMarks();
}

void cPotting::beginWave(const QPoint& seed)
{
    DataStorage::getData(*channel(), Rect(seed.x(), seed.y(), seed.x() + 1, seed.y() + 1), &m_seedValue, 1);
}

Rect bucketFill(DataChannel& mask, double x, double y, bool erase)
{
    const std::uint8_t target = erase ? kOutside : kInside;
    if (!(std::fabs(x) < 2147483647.0 && std::fabs(y) < 2147483647.0))
        return Rect();
    const QPoint seed{int(x), int(y)};
    if (!mask.rect().containsPoint(seed.x(), seed.y()))
        return Rect();
    std::uint8_t v = 0;
    if (!DataStorage::getData(mask, Rect(seed.x(), seed.y(), seed.x() + 1, seed.y() + 1), &v, 1) || v == target)
        return Rect();
    cPotting wave(&mask, erase);
    wave.startWave(seed, 0);
    // A seed the wave could not enter (a soft edge) fills nothing.
    std::uint8_t after = 0;
    DataStorage::getData(mask, Rect(seed.x(), seed.y(), seed.x() + 1, seed.y() + 1), &after, 1);
    return after == target ? wave.bounds : Rect();
}

} // namespace Zelto::Document::Filters
