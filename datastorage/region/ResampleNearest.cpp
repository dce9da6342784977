// Nearest-element resampling of a channel rectangle into a rectangle of any
// size: values are copied bit for bit, never mixed.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

template <class T>
bool nearest(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
             ProgressData* progress)
{
    const Rect cd = Frame::clipTo(dstRect, dst);
    const Rect cs = Frame::clipTo(srcRect, src);
    DataChannel::TileReadWrite out(&dst, -1, 1);
    DataChannel::TileReadOnly in(&src, -1);
    Frame::TileProgress prog(progress, Frame::area64(cd));
    const float scaleX = float(Frame::width64(srcRect)) / float(Frame::width64(dstRect));
    const float scaleY = float(Frame::height64(srcRect)) / float(Frame::height64(dstRect));
    const int tilesX = int(src.tilesX());

    return Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        const Rect ts = Frame::tileSourceRect(t, dstRect, srcRect);
        const Rect clamped = ts.isEmpty() ? Rect() : Frame::clipTo(ts, src);
        if (!clamped.isEmpty() && !Frame::fillIfUniform(dst, src, ts, t)) {
            out.switchToXY(tx, ty);
            if (out.isValid()) {
                T* d = out.ptr<T>();
                int sx[TileDim];
                const int n = t.width();
                for (int i = 0; i < n; ++i) {
                    const float u = (float(std::int64_t(t.left) + i - dstRect.left) + 0.5f) * scaleX - 0.5f;
                    sx[i] = Frame::clampInt(std::int64_t(srcRect.left) + Frame::roundHalfAway(u));
                }
                const bool oneTile = (sx[0] >> 6) == (sx[n - 1] >> 6) && sx[0] >= cs.left && sx[n - 1] < cs.right;
                int current = -1;
                for (int y = t.top; y < t.bottom; ++y) {
                    const float v = (float(std::int64_t(y) - dstRect.top) + 0.5f) * scaleY - 0.5f;
                    const std::int64_t sy = std::int64_t(srcRect.top) + Frame::roundHalfAway(v);
                    if (sy < cs.top || sy >= cs.bottom)
                        continue;
                    T* row = d + std::size_t(y & 63) * TileDim + (t.left & 63);
                    const std::size_t rowBase = std::size_t(sy & 63) * TileDim;
                    if (oneTile) {
                        const int tile = int(sy >> 6) * tilesX + (sx[0] >> 6);
                        if (tile != current) {
                            in.switchTo(tile);
                            current = tile;
                        }
                        if (!in.isValid())
                            continue;
                        const T* s = in.ptr<T>() + rowBase;
                        for (int i = 0; i < n; ++i)
                            row[i] = s[sx[i] & 63];
                        continue;
                    }
                    for (int i = 0; i < n; ++i) {
                        if (sx[i] < cs.left || sx[i] >= cs.right)
                            continue;
                        const int tile = int(sy >> 6) * tilesX + (sx[i] >> 6);
                        if (tile != current) {
                            in.switchTo(tile);
                            current = tile;
                        }
                        if (in.isValid())
                            row[i] = in.ptr<T>()[rowBase + (sx[i] & 63)];
                    }
                }
            }
        }
        return prog.tileDone(Frame::area64(t));
    });
}

} // namespace

bool resampleNearest(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                     ProgressData* progress)
{
    // Elements are copied as raw values of the source type.
    if (dst.type() != src.type())
        return false;
    return Frame::dispatchType(src.type(), [&](auto zero) {
        return nearest<decltype(zero)>(dst, src, dstRect, srcRect, progress);
    });
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
