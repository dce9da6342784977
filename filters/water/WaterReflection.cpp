#include "filters/water/WaterReflection.h"

#include "filters/water/WaterProjection.h"

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

namespace {

constexpr float kTransparentGrey = 0.75f; // a transparent source sample shows as this grey
constexpr float kIndexTerm = 0.7777778f;   // (4/3)^2 - 1, water against air

template <class T>
float unitOf(T v);
template <>
float unitOf<std::uint8_t>(std::uint8_t v)
{
    return float(v) / 255.0f;
}
template <>
float unitOf<std::uint16_t>(std::uint16_t v)
{
    return float(v) / 65535.0f;
}
template <>
float unitOf<float>(float v)
{
    return v;
}

// Lookups and splats of neighbouring elements mostly fall into one tile:
// the accessors move only when pixel (x, y) lies in another tile than the
// cached one.
template <class... Accessors>
void moveIfElsewhere(int x, int y, int& tileX, int& tileY, Accessors&... accessors)
{
    const int tx = x >> 6, ty = y >> 6;
    if (tx == tileX && ty == tileY)
        return;
    waterSwitchAll(std::uint32_t(tx), std::uint32_t(ty), accessors...);
    tileX = tx;
    tileY = ty;
}

float radians(double degrees)
{
    return float(degrees * M_PI / 180.0);
}

} // namespace

int waterSamplePosition(float v, int limit)
{
    // Checked in float before any conversion: a cast of a NaN or of a value
    // beyond the 32-bit range is undefined.
    if (!(v > -2147483648.0f && v < 2147483648.0f))
        return 0;
    const float r = std::round(v);
    if (!(r > -2147483648.0f && r < 2147483648.0f))
        return 0;
    return std::max(0, std::min(limit - 1, int(r)));
}

WaterSourceTiles::WaterSourceTiles(const DataStorage::PixelPlane& source)
{
    const DataStorage::DataChannel* channels[4] = {
        source.channel(DataStorage::ChannelRed), source.channel(DataStorage::ChannelGreen),
        source.channel(DataStorage::ChannelBlue), source.channel(DataStorage::ChannelAlpha)};
    const DataStorage::DataChannel* red = channels[0];
    if (!red)
        return;
    m_tilesX = red->tilesX();
    const std::size_t tiles = red->tileCount();
    m_tiles.resize(tiles);
    m_pins.reserve(tiles * 4u);
    for (std::size_t t = 0; t < tiles; ++t)
        for (int c = 0; c < 4; ++c) {
            if (!channels[c]) {
                m_tiles[t].data[c] = nullptr;
                continue;
            }
            m_pins.emplace_back(channels[c], int(t));
            m_tiles[t].data[c] = m_pins.back().data();
        }
}

template <class T>
void WaterReflectionPass<T>::read(int x, int y, float out[4]) const
{
    const WaterSourceTiles::Channels& tile = m_source->at(x, y);
    const int i = (x & 63) + 64 * (y & 63);
    for (int c = 0; c < 3; ++c)
        out[c] = unitOf<T>(static_cast<const T*>(tile.data[c])[i]);
    // A picture without alpha is opaque.
    out[3] = tile.data[3] ? unitOf<T>(static_cast<const T*>(tile.data[3])[i]) : 1.0f;
}

template <class T>
WaterReflectionPass<T>::WaterReflectionPass(
    const DataStorage::DataChannel& mask, const DataStorage::DataChannel& groundX,
    const DataStorage::DataChannel& groundY, const DataStorage::DataChannel& height,
    const DataStorage::DataChannel& normalX, const DataStorage::DataChannel& normalY,
    const DataStorage::DataChannel& normalZ, const DataStorage::DataChannel& shoreDistance,
    const DataStorage::PixelPlane& source, DataStorage::DataChannel& weight, DataStorage::PixelPlane& colour,
    const WaterParams& params, std::shared_ptr<const WaterSourceTiles> sourceTiles)
    : m_mask(&mask)
    , m_groundX(&groundX)
    , m_groundY(&groundY)
    , m_height(&height)
    , m_normalX(&normalX)
    , m_normalY(&normalY)
    , m_normalZ(&normalZ)
    , m_distance(&shoreDistance)
    , m_source(sourceTiles ? std::move(sourceTiles) : std::make_shared<const WaterSourceTiles>(source))
{
    for (WriteWay& w : m_write) {
        w.weight = DataStorage::DataChannel::TileReadWrite(&weight);
        w.red = DataStorage::DataChannel::TileReadWrite(colour.channelRW(DataStorage::ChannelRed));
        w.green = DataStorage::DataChannel::TileReadWrite(colour.channelRW(DataStorage::ChannelGreen));
        w.blue = DataStorage::DataChannel::TileReadWrite(colour.channelRW(DataStorage::ChannelBlue));
    }
    const WaterCamera camera(mask.width(), mask.height(), params.horizonAngle);
    m_c = camera.cosA;
    m_s = camera.sinA;
    m_halfW = camera.centreX;
    m_bottomY = camera.bottomY;
    m_k = camera.rowScale;
    m_w = mask.width();
    m_h = mask.height();

    // P0 is the sun's angle from the vertical, P1 its bearing (90 straight ahead).
    const float a = radians(params.p0), b = radians(180 - params.p1);
    m_sunX = std::sin(a) * std::cos(b);
    m_sunY = std::sin(a) * std::sin(b);
    m_sunZ = std::cos(a);
    const QColor sun = params.sunColor.toRgb();
    m_sunColour[0] = float(sun.red());
    m_sunColour[1] = float(sun.green());
    m_sunColour[2] = float(sun.blue());
    const float deep = float(params.deep) / 10.0f;
    m_depthScale = deep * std::exp(0.2f * (deep - 20.0f));
    m_glossExponent = 2.0f - float(params.gls) / 50.0f;
    m_glossGain = std::pow(float(params.gls) / 100.0f, 0.6f);
    const QColor water = params.waterColor.toRgb();
    m_waterColour[0] = float(water.red()) / 255.0f;
    m_waterColour[1] = float(water.green()) / 255.0f;
    m_waterColour[2] = float(water.blue()) / 255.0f;
}

template <class T>
int WaterReflectionPass<T>::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    const int code = this->stepKeyedTile(m_mask, tx, ty, [](std::uint8_t v) { return v == 255; });
    if (code == WaterTileSkip)
        return code;
    m_originX = tx * 64u;
    m_originY = ty * 64u;
    waterSwitchAll(tx, ty, m_groundX, m_groundY, m_height, m_normalX, m_normalY, m_normalZ, m_distance);
    if (m_batch) {
        const std::uint32_t tile = (ty - this->m_ty0) * (this->m_tx1 - this->m_tx0) + (tx - this->m_tx0);
        m_kept = m_batch->slot(tile);
        m_keptCount = &m_batch->filled(tile);
        m_keptColumns = &m_batch->columns(tile);
    }
    return code;
}

template <class T>
void WaterReflectionPass<T>::element(int i)
{
    WaterSplat s;
    if (!shade(i, s))
        return;
    if (m_kept) {
        m_kept[(*m_keptCount)++] = s;
        m_keptColumns->take(std::uint32_t(s.ix) >> 6);
        m_keptColumns->take(std::uint32_t(std::min(s.ix + 1, m_w - 1)) >> 6);
    } else
        add(s);
}

template <class T>
void WaterReflectionPass<T>::add(const WaterSplat& s)
{
    const int ix1 = std::min(s.ix + 1, m_w - 1), iy1 = std::min(s.iy + 1, m_h - 1);
    splat(s.ix, s.iy, (1.0f - s.fx) * (1.0f - s.fy), s.colour);
    splat(ix1, iy1, s.fx * s.fy, s.colour);
    splat(s.ix, iy1, (1.0f - s.fx) * s.fy, s.colour);
    splat(ix1, s.iy, s.fx * (1.0f - s.fy), s.colour);
}

template <class T>
bool WaterReflectionPass<T>::shade(int i, WaterSplat& out)
{
    const float X = m_groundX.ptr<float>()[i], Y = m_groundY.ptr<float>()[i], Z = m_height.ptr<float>()[i];
    const float nx = m_normalX.ptr<float>()[i], ny = m_normalY.ptr<float>()[i], nz = m_normalZ.ptr<float>()[i];
    const float c = m_c, s = m_s, k = m_k;

    // The surface point back on the image.
    const float dz = Z - m_focal;
    const float D = (s * Y - c * dz) * k;
    const float px = X / D + m_halfW;
    const float py = m_bottomY - (c * Y + s * dz) / D;
    if (!std::isfinite(px) || !std::isfinite(py) || px < -0.4f || px > float(m_w) - 0.6f || py < -0.4f ||
        py > float(m_h) - 0.6f)
        return false;

    const float L = std::sqrt(X * X + Y * Y + dz * dz);
    const float vx = X / L, vy = Y / L, vz = dz / L;
    const float q = vx * nx + vy * ny + vz * nz;
    if (q > 0.0f)
        return false; // the surface faces away from the camera

    const float g = std::sqrt(q * q + kIndexTerm);
    const float f1 = (q + g) / (g - q);
    const float F1 = 0.5f * (f1 * f1);
    const float f2 = (-1.0f - q * (g - q)) / (1.0f - q * (q + g));
    const float F = F1 * (1.0f + f2 * f2);

    const float rx = vx - 2.0f * q * nx, ry = vy - 2.0f * q * ny, rz = vz - 2.0f * q * nz;
    const float gq = g - q;
    const float tx = 0.75f * (vx + gq * nx), ty = 0.75f * (vy + gq * ny), tz = 0.75f * (vz + gq * nz);

    const float px0 = std::max(0.0f, px), py0 = std::max(0.0f, py);
    const int ix = int(px0), iy = int(py0);
    out.ix = ix;
    out.iy = iy;
    out.fx = px0 - float(ix);
    out.fy = py0 - float(iy);

    // The glint is sharper near the top of the image than near its bottom.
    const std::int64_t row = std::int64_t(m_originY) + (i >> 6);
    const float arz = std::fabs(rz);
    const float sunDot = std::max(0.0f, m_sunX * rx + m_sunY * ry + m_sunZ * arz);
    const float spec = std::pow(sunDot, float(2 * std::int64_t(m_h) - row) * m_glossExponent) * m_glossGain;

    const float d = std::pow(m_depthScale * m_distance.ptr<float>()[i], 0.75f);
    const float att = std::exp(-0.2f * d);

    const float xb = X - tx * (Z + d) / tz;
    const float yb = Y - ty * (Z + d) / tz;

    const float DR = (s * ry - c * arz) * k;
    const float skyRow = m_bottomY - (c * ry + s * arz) / DR;
    const float skyCol = m_halfW + rx / DR;
    const float DB = (s * yb + c * (m_focal + d)) * k;
    const float bottomRow = m_bottomY - (c * yb - s * (m_focal + d)) / DB;
    // The surface point's scale, not DB: the bottom is drawn at the surface's column scale.
    const float bottomCol = m_halfW + xb / D;

    float sky[4], bottom[4];
    read(waterSamplePosition(skyCol, m_w), waterSamplePosition(skyRow, m_h), sky);
    read(waterSamplePosition(bottomCol, m_w), waterSamplePosition(bottomRow, m_h), bottom);

    float* colour = out.colour;
    const float tint = 0.1f * d;
    for (int ch = 0; ch < 3; ++ch) {
        const float skyCh = sky[ch] * sky[3] + kTransparentGrey * (1.0f - sky[3]);
        const float bottomCh = bottom[ch] * bottom[3] + kTransparentGrey * (1.0f - bottom[3]);
        const float reflected = skyCh + spec * m_sunColour[ch] / 255.0f;
        const float refracted = bottomCh * att + std::pow(m_waterColour[ch], tint) * (1.0f - att);
        colour[ch] = reflected * F + refracted * (1.0f - F);
    }
    return true;
}

template <class T>
void WaterReflectionPass<T>::splat(int x, int y, float w, const float colour[3])
{
    if (m_columnStride > 1 && std::uint32_t(x >> 6) % m_columnStride != m_columnOffset)
        return;
    const int tx = x >> 6, ty = y >> 6;
    WriteWay* way = &m_write[0];
    if (way->tileX != tx || way->tileY != ty) {
        way = &m_write[1];
        if (way->tileX != tx || way->tileY != ty) {
            way = &m_write[m_nextWrite];
            m_nextWrite ^= 1;
            moveIfElsewhere(x, y, way->tileX, way->tileY, way->weight, way->red, way->green, way->blue);
        }
    }
    const int i = (x & 63) + 64 * (y & 63);
    way->weight.template ptr<float>()[i] += w;
    way->red.template ptr<float>()[i] += w * colour[0];
    way->green.template ptr<float>()[i] += w * colour[1];
    way->blue.template ptr<float>()[i] += w * colour[2];
}

template class WaterReflectionPass<std::uint8_t>;
template class WaterReflectionPass<std::uint16_t>;
template class WaterReflectionPass<float>;

} // namespace Zelto::Document::Filters
