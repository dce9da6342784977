#include "filters/frost/FrostPasses.h"

#include "filters/render/EffectRandom.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr int kSide = 64;

// The part of tile (tx, ty) inside r.
Rect tilePart(int tx, int ty, const Rect& r)
{
    return Rect(tx * kSide, ty * kSide, tx * kSide + kSide, ty * kSide + kSide).intersected(r);
}

// A pass's nested progress stage: one step a tile.
struct TileProgress
{
    TileProgress(ProgressData* p, int tiles) : stage(p)
    {
        if (p)
            p->setStepCount(tiles);
    }
    ProgressStage stage;
};

// How a tile of an element type is written and read by the ice and the
// shadow.
template <class T>
struct Element;

template <>
struct Element<std::uint8_t>
{
    static float fromByte(int c) { return float(c); }
    static float alpha(std::uint8_t v) { return float(v) / 255.f; }
    static std::uint8_t colour(float v) { return std::uint8_t(std::min(v + 0.5f, 255.f)); }
    static std::uint8_t alphaOut(float a) { return std::uint8_t(std::min(a * 255.f + 0.5f, 255.f)); }
    using Factor = std::uint32_t;
    static Factor factor(int shadow) { return std::uint32_t((100 - shadow) * 255 / 100); }
    static std::uint8_t darken(Factor k, std::uint8_t v) { return std::uint8_t(k * v / 255u); }
};

template <>
struct Element<std::uint16_t>
{
    static float fromByte(int c) { return float(257 * c); }
    static float alpha(std::uint16_t v) { return float(v) / 65535.f; }
    static std::uint16_t colour(float v) { return std::uint16_t(std::min(v + 0.5f, 65535.f)); }
    static std::uint16_t alphaOut(float a) { return std::uint16_t(std::min(a * 65535.f + 0.5f, 65535.f)); }
    using Factor = std::uint32_t;
    static Factor factor(int shadow) { return std::uint32_t((100 - shadow) * 65535 / 100); }
    static std::uint16_t darken(Factor k, std::uint16_t v) { return std::uint16_t(std::uint64_t(k) * v / 65535u); }
};

template <>
struct Element<float>
{
    static float fromByte(int c) { return float(c) / 255.f; }
    static float alpha(float v) { return v; }
    static float colour(float v) { return v; }
    static float alphaOut(float a) { return a; }
    using Factor = float;
    static Factor factor(int shadow) { return float(100 - shadow) / 100.f; }
    static float darken(Factor k, float v) { return k * v; }
};

// One element that paints, in the order of the pass: its place, its
// opacity and field, and the numbers it drew.
struct IcePaint
{
    int x, y;
    float o, d;
};
struct IceDraws
{
    std::int16_t s;
    std::uint8_t k;
};

// The ice in three steps whose result is the one of painting element after
// element in tile order: the elements that paint and their opacity are
// found tile row by tile row on the pool (the opacity depends on the field
// alone); the numbers they draw are taken in order on the calling thread;
// then each band of a tile row is painted on its own on the pool, from the
// paints of its row and the rows above and below (a paint reaches one
// element beyond its own), in order: every element sees the same paints in
// the same order however the bands are shared out.
template <class T>
bool icePass(PixelPlane& plane, DataChannel& mark, const DataChannel& pattern, const DataChannel& field,
             const Rect& r, const FrostIceLook& look, EffectRandom& random, ProgressData* progress, unsigned threads)
{
    using E = Element<T>;
    const int u = 100 - look.uniformity;
    const int A = (3 * u) / 2, C = (9 * u) / 4;
    const int rgb[3] = {int((look.colour >> 16) & 0xFFu), int((look.colour >> 8) & 0xFFu), int(look.colour & 0xFFu)};
    const float F = float(100 - look.freeze);
    const float k1 = 0.5f * float(100 - look.transparency);
    const float k2 = 0.9f - float(100 - look.transparency) / 111.12f;
    const int width = pattern.width(), height = pattern.height();
    const FrostTileRange range = frostTileRange(r);
    const int rows = range.ty1 - range.ty0, columns = range.tx1 - range.tx0;
    // Finding the paints, drawing their numbers and painting each step
    // once per tile.
    TileProgress stage(progress, 3 * range.count());
    if (rows <= 0 || columns <= 0)
        return !canceled(progress);
    const std::uint32_t workers = JobsPool::capFor(threads, JobsPool::maxThreads);
    std::vector<std::vector<IcePaint>> paints(static_cast<std::size_t>(rows));
    std::vector<std::vector<IceDraws>> draws(static_cast<std::size_t>(rows));

    auto eachRow = [&](const auto& one) { eachInTurn(0, rows, workers, progress, one); };
    eachRow([&](int row) {
        const int ty = range.ty0 + row;
        DataChannel::TileReadOnly patternTile(&pattern), fieldTile(&field);
        std::vector<IcePaint>& list = paints[std::size_t(row)];
        for (int tx = range.tx0; tx < range.tx1; ++tx) {
            const Rect part = tilePart(tx, ty, r);
            patternTile.switchToXY(tx, ty);
            std::uint8_t uniformValue = 0;
            const bool uniform = patternTile.isUniform();
            if (uniform)
                patternTile.value(&uniformValue);
            if (uniform && uniformValue == 0)
                continue;
            fieldTile.switchToXY(tx, ty);
            const std::uint8_t* e = patternTile.ptr<std::uint8_t>();
            const float* f = fieldTile.ptr<float>();
            for (int y = part.top; y < part.bottom; ++y)
                for (int x = part.left; x < part.right; ++x) {
                    const int i = (x & 63) + kSide * (y & 63);
                    if (!uniform && e[i] == 0)
                        continue;
                    const float d = f[i] + 0.0001f;
                    float o = std::pow(std::max(0.1f * std::exp(-k1 / d) + k2, 0.f), 0.2f);
                    o = std::min(std::max(o, 0.f), 1.f);
                    if (!(o >= 0.99999f))
                        list.push_back({x, y, o, d});
                }
        }
        if (progress)
            progress->step(columns);
    });
    if (canceled(progress))
        return false;

    for (int row = 0; row < rows; ++row) {
        const std::vector<IcePaint>& list = paints[std::size_t(row)];
        std::vector<IceDraws>& out = draws[std::size_t(row)];
        out.resize(list.size());
        for (std::size_t n = 0; n < list.size(); ++n) {
            int s = -C;
            for (int i = 0; i < 3; ++i)
                s += random.draw() % (A + 1);
            const float q = float(random.draw() % 101) / F;
            const float d = list[n].d;
            out[n] = {std::int16_t(s), std::uint8_t(d > 20.f * q ? 0 : (d > 0.75f * q ? 1 : 2))};
        }
        if (progress)
            progress->step(columns);
        if (canceled(progress))
            return false;
    }

    eachRow([&](int row) {
        const int top = (range.ty0 + row) * kSide, bottom = top + kSide;
        TileAccessCache<T> red(plane.channelRW(ChannelRed)), green(plane.channelRW(ChannelGreen)),
            blue(plane.channelRW(ChannelBlue)), alpha(plane.channelRW(ChannelAlpha));
        TileAccessCache<std::uint8_t> marks(&mark);
        TileAccessCache<T>* colours[3] = {&red, &green, &blue};
        for (int from = std::max(0, row - 1); from <= std::min(rows - 1, row + 1); ++from) {
            const std::vector<IcePaint>& list = paints[std::size_t(from)];
            const std::vector<IceDraws>& drawn = draws[std::size_t(from)];
            for (std::size_t n = 0; n < list.size(); ++n) {
                const IcePaint& p = list[n];
                const int k = drawn[n].k, s = drawn[n].s;
                const int ya = std::max(std::max(p.y - k / 2, 0), top);
                const int yb = std::min(std::min(p.y + (k + 1) / 2, height - 1), bottom - 1);
                if (ya > yb)
                    continue;
                const int xa = std::max(p.x - k / 2, 0), xb = std::min(p.x + (k + 1) / 2, width - 1);
                float ice[3];
                for (int c = 0; c < 3; ++c)
                    ice[c] = E::fromByte(std::min(std::max(rgb[c] - s, 0), 255));
                const float o = p.o, op = 1.f - o;
                for (int py = ya; py <= yb; ++py)
                    for (int px = xa; px <= xb; ++px) {
                        T& av = alpha.at(px, py);
                        const float a = E::alpha(av);
                        const float a2 = op + a - op * a;
                        for (int c = 0; c < 3; ++c) {
                            T& v = colours[c]->at(px, py);
                            v = E::colour((op * ice[c] + float(v) * a * o) / a2);
                        }
                        av = E::alphaOut(a2);
                        marks.at(px, py) = 1;
                    }
            }
        }
        if (progress)
            progress->step(columns);
    });
    return !canceled(progress);
}

template <class T>
void shadowPass(PixelPlane& plane, const DataChannel& mark, const Rect& r, int shadow, ProgressData* progress)
{
    using E = Element<T>;
    const typename E::Factor K = E::factor(shadow);
    const FrostTileRange range = frostTileRange(r);
    TileProgress stage(progress, range.ty1 - range.ty0);
    DataChannel::TileCross cross(&mark);
    DataChannel::TileReadOnly diagonal(&mark);
    DataChannel::TileReadWrite out[3] = {DataChannel::TileReadWrite(plane.channelRW(ChannelRed)),
                                         DataChannel::TileReadWrite(plane.channelRW(ChannelGreen)),
                                         DataChannel::TileReadWrite(plane.channelRW(ChannelBlue))};
    for (int ty = range.ty0; ty < range.ty1; ++ty) {
        // The bar moves; the pass runs to its end.
        if (progress && ty > range.ty0)
            progress->step();
        for (int tx = range.tx0; tx < range.tx1; ++tx) {
            cross.centre.switchToXY(tx, ty);
            std::uint8_t value = 0;
            const bool uniform = cross.centre.isUniform();
            if (uniform) {
                cross.centre.value(&value);
                if (value == 0)
                    continue;
            }
            const Rect part = tilePart(tx, ty, r);
            // Elements whose upper-left neighbour lies in the tile above,
            // to the left or diagonally are read through those tiles.
            cross.up.switchTo(ty > 0 ? int(mark.tilesX()) * (ty - 1) + tx : -1);
            cross.left.switchTo(tx > 0 ? int(mark.tilesX()) * ty + tx - 1 : -1);
            diagonal.switchTo(tx > 0 && ty > 0 ? int(mark.tilesX()) * (ty - 1) + tx - 1 : -1);
            auto markAt = [&](int x, int y) -> std::uint8_t {
                const int ix = x & 63, iy = y & 63;
                const int cx = x >> 6, cy = y >> 6;
                const DataChannel::TileReadOnly* t;
                if (cx == tx && cy == ty)
                    t = &cross.centre;
                else if (cx == tx)
                    t = &cross.up;
                else if (cy == ty)
                    t = &cross.left;
                else
                    t = &diagonal;
                if (t->isUniform()) {
                    std::uint8_t v = 0;
                    t->value(&v);
                    return v;
                }
                return t->ptr<std::uint8_t>()[ix + kSide * iy];
            };
            bool opened = false;
            for (int y = std::max(part.top, r.top + 1); y < part.bottom; ++y) {
                // In a uniform non-zero tile only the first row and column
                // can have a neighbour outside the ice.
                const bool firstRow = (y & 63) == 0;
                for (int x = std::max(part.left, r.left + 1); x < part.right; ++x) {
                    if (uniform && !firstRow && (x & 63) != 0)
                        continue;
                    if (markAt(x, y) == 0 || markAt(x - 1, y - 1) != 0)
                        continue;
                    if (!opened) {
                        for (auto& o : out)
                            o.switchToXY(tx, ty);
                        opened = true;
                    }
                    const int i = (x & 63) + kSide * (y & 63);
                    for (auto& o : out) {
                        T& v = o.template ptr<T>()[i];
                        v = E::darken(K, v);
                    }
                }
            }
        }
    }
}

} // namespace

FrostTileRange frostTileRange(const Rect& r)
{
    FrostTileRange t;
    t.tx0 = r.left / kSide;
    t.ty0 = r.top / kSide;
    t.tx1 = std::max((r.right + kSide - 1) / kSide, t.tx0 + 1);
    t.ty1 = std::max((r.bottom + kSide - 1) / kSide, t.ty0 + 1);
    return t;
}

bool frostFieldPass(DataChannel& field, const Rect& r, float bmax, ProgressData* progress, unsigned threads)
{
    const FrostTileRange range = frostTileRange(r);
    TileProgress stage(progress, range.count());
    const int columns = range.tx1 - range.tx0;
    // Every element on its own: the tiles are spread over the pool.
    JobsPool::parallelFor(
        0, std::uint32_t(range.count()),
        [&](std::uint32_t first, std::uint32_t last) {
            DataChannel::TileReadWrite access(&field);
            for (std::uint32_t n = first; n < last; ++n) {
                if (progress)
                    progress->step();
                const int tx = range.tx0 + int(n) % columns, ty = range.ty0 + int(n) / columns;
                access.switchToXY(tx, ty);
                float* e = access.ptr<float>();
                const Rect part = tilePart(tx, ty, r);
                for (int y = part.top; y < part.bottom; ++y)
                    for (int x = part.left; x < part.right; ++x) {
                        float& v = e[(x & 63) + kSide * (y & 63)];
                        // A quotient of 0 or below (or none at all) gives +infinity.
                        const float q = v / bmax;
                        v = q > 0.f ? -std::log(q) : std::numeric_limits<float>::infinity();
                    }
                if (canceled(progress))
                    return;
            }
        },
        4, threads);
    return !canceled(progress);
}

void frostSeedPass(DataChannel& pattern, const Rect& r, int fill, FrostGrowthRandom& random, ProgressData* progress)
{
    const std::uint32_t threshold = std::uint32_t(1048000 - 2000 * fill);
    const FrostTileRange range = frostTileRange(r);
    DataChannel::TileReadOnly reader(&pattern);
    DataChannel::TileReadWrite writer(&pattern);
    for (int ty = range.ty0; ty < range.ty1; ++ty) {
        // The bar moves, but every draw is taken: no look at the cancel.
        if (progress && ty > range.ty0)
            progress->step();
        for (int tx = range.tx0; tx < range.tx1; ++tx) {
            reader.switchToXY(tx, ty);
            const bool uniform = reader.isUniform();
            std::uint8_t value = 0;
            if (uniform) {
                reader.value(&value);
                if (value == 0)
                    continue;
            }
            reader.switchTo(-1);
            writer.switchToXY(tx, ty);
            std::uint8_t* e = writer.ptr<std::uint8_t>();
            const Rect part = tilePart(tx, ty, r);
            for (int y = part.top; y < part.bottom; ++y)
                for (int x = part.left; x < part.right; ++x) {
                    std::uint8_t& v = e[(x & 63) + kSide * (y & 63)];
                    if (v == 0)
                        continue;
                    if (random.draw() - 1u < threshold)
                        v = 0;
                }
            writer.switchTo(-1);
        }
    }
}

bool frostIcePass(PixelPlane& ice, DataChannel& mark, const DataChannel& pattern, const DataChannel& field,
                  const Rect& r, const FrostIceLook& look, EffectRandom& random, ProgressData* progress,
                  unsigned threads)
{
    switch (ice.commonType()) {
    case ElemU8:
        return icePass<std::uint8_t>(ice, mark, pattern, field, r, look, random, progress, threads);
    case ElemU16:
        return icePass<std::uint16_t>(ice, mark, pattern, field, r, look, random, progress, threads);
    case ElemF32:
        return icePass<float>(ice, mark, pattern, field, r, look, random, progress, threads);
    default:
        return true;
    }
}

void frostShadowPass(PixelPlane& plane, const DataChannel& mark, const Rect& r, int shadow, ProgressData* progress)
{
    switch (plane.commonType()) {
    case ElemU8:
        shadowPass<std::uint8_t>(plane, mark, r, shadow, progress);
        break;
    case ElemU16:
        shadowPass<std::uint16_t>(plane, mark, r, shadow, progress);
        break;
    case ElemF32:
        shadowPass<float>(plane, mark, r, shadow, progress);
        break;
    default:
        break;
    }
}

} // namespace Zelto::Document::Filters
