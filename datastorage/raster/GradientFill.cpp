#include "datastorage/raster/GradientFill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include "datastorage/DsLog.h"
#include "datastorage/ProgressData.h"
#include "datastorage/raster/RasterRound.h"

namespace Zelto {
namespace DataStorage {

namespace {
const double kPi = 3.14159265358979323846;
const double kAxisEps = double(1e-6f);
// Same noise on every call, so fills are reproducible.
const unsigned kDitherSeed = 0x9e3779b9u;
} // namespace

GradientGeometry::GradientGeometry(const GradientParams& p, const Rect& rc)
    : kind(p.kind), fillOpacity(p.fillOpacity), further(p.further), reverse(p.reverse),
      dither(p.dither)
{
    if (rc.isEmpty())
        return;
    const double w = double(rc.right) - double(rc.left);
    const double h = double(rc.bottom) - double(rc.top);
    const double cx = (double(rc.left) + double(rc.right)) / 2.0;
    const double cy = (double(rc.top) + double(rc.bottom)) / 2.0;
    const double a = p.angle * kPi / 180.0;
    const double px = cx + p.x * w;
    const double py = cy + p.y * h;
    const double ca = std::cos(a), sa = std::sin(a);
    const bool useCos = std::fabs(ca) > kAxisEps, useSin = std::fabs(sa) > kAxisEps;
    double len = 0.0;
    if (useCos && useSin)
        len = std::min(std::fabs((w / 2.0) / ca), std::fabs((h / 2.0) / sa));
    else if (useCos)
        len = std::fabs((w / 2.0) / ca);
    else if (useSin)
        len = std::fabs((h / 2.0) / sa);
    const double dx = len * p.scale * ca;
    const double dy = len * p.scale * sa;
    if (p.kind == GradientLinear) {
        startX = px - dx;
        startY = py + dy;
    } else {
        startX = px;
        startY = py;
    }
    endX = px + dx;
    endY = py - dy;
}

namespace {

template <class M, class P>
class GradientFiller
{
public:
    GradientFiller(PixelPlane& plane, const Gradient& gradient, const GradientGeometry& geometry,
                   const DataChannel* mask, std::uint32_t level);

    void run(const RectSet& region, ProgressData* progress);

private:
    void processRect(const Rect& r, ProgressData* progress);
    void processTiles(const Rect& r, ProgressData* progress);
    int prepareTile(std::uint32_t tx, std::uint32_t ty, ProgressData* progress);
    void processElement(int index);
    void findSegment(double t);
    P mix(double t, int channel, int left, int right);

    Rect m_rect;
    std::uint32_t m_tileX0 = 0, m_tileY0 = 0, m_tileX1 = 0, m_tileY1 = 0;
    std::vector<std::unique_ptr<DataChannel::TileReadWrite>> m_writers;
    std::vector<P*> m_tiles;
    DataChannel::TileReadOnly m_mask;
    const DataChannel* m_maskChannel;
    std::vector<GradientStop> m_stops;
    GradientGeometry m_geometry;
    float m_k;
    int m_channelCount = 0;
    int m_alphaIndex = -1;
    std::vector<P> m_table;
    int m_originX = 0, m_originY = 0;
    int m_colorLeft = 0, m_opacityLeft = 0, m_colorRight = 1, m_opacityRight = 1;
    int m_cachedSegment = -1;
    bool m_colorDerived = false, m_opacityDerived = false;
    double m_dirX = 0.0, m_dirY = 0.0, m_axisLength = 0.0, m_axisAngle = 0.0;
    float m_scale = 1.0f;
    bool m_dither;
    std::mt19937 m_random{kDitherSeed};
    std::uniform_int_distribution<int> m_noise{0, 10};
};

template <class P>
P opacityElement(std::int32_t opacity)
{
    const double f = double(opacity) * 0.01;
    if constexpr (std::is_same<P, std::uint8_t>::value)
        return P(std::trunc(std::min(std::max(f, 0.0), 1.0) * 255.0));
    else if constexpr (std::is_same<P, std::uint16_t>::value)
        return P(std::trunc(std::min(std::max(f, 0.0), 1.0) * 65535.0));
    else
        return P(f);
}

template <class M, class P>
GradientFiller<M, P>::GradientFiller(PixelPlane& plane, const Gradient& gradient,
                                     const GradientGeometry& geometry, const DataChannel* mask,
                                     std::uint32_t level)
    : m_mask(mask), m_maskChannel(mask), m_stops(gradient.stops), m_geometry(geometry),
      m_k(float(gradient.smoothness) * 0.01f),
      m_dither(geometry.dither != 0 && std::is_integral<P>::value)
{
    if (m_stops.size() == 1) {
        m_stops.push_back(m_stops.front());
        m_stops.back().position = 1.0f;
    }
    for (const GradientStop& s : m_stops) {
        m_colorDerived = m_colorDerived || !s.colorKey;
        m_opacityDerived = m_opacityDerived || !s.opacityKey;
    }
    for (std::uint32_t i = 0; i < level && i < 64; ++i)
        m_scale *= 0.5f;

    const PixelFormat format = plane.pixelFormat(kAllChannelsMask);
    m_channelCount = format.count;
    m_table.assign(m_stops.size() * std::size_t(m_channelCount), P(0));
    // Double channels take the colour through a float pixel of the same ids.
    PixelFormat pixelFormat = format;
    if (std::is_same<P, double>::value) {
        std::uint32_t ids[kMaxFormatChannels];
        for (int c = 0; c < format.count; ++c)
            ids[c] = format.pairs[c].id;
        pixelFormat = PixelFormat(ids, format.count, ElemF32);
    }
    const bool hasAlpha = format.hasChannel(ChannelAlpha);
    m_alphaIndex = hasAlpha ? format.index[ChannelAlpha] : -1;
    for (std::size_t i = 0; i < m_stops.size(); ++i) {
        std::uint8_t pixel[kMaxFormatChannels * 8] = {};
        m_stops[i].color.toPixel(pixelFormat, plane.profile(), pixel);
        P* entry = m_table.data() + i * std::size_t(m_channelCount);
        for (int c = 0; c < m_channelCount; ++c) {
            if (std::is_same<P, double>::value) {
                float f;
                std::memcpy(&f, pixel + pixelFormat.offsets[c], sizeof f);
                entry[c] = P(f);
            } else {
                std::memcpy(&entry[c], pixel + pixelFormat.offsets[c], sizeof(P));
            }
        }
        if (hasAlpha)
            entry[m_alphaIndex] = opacityElement<P>(m_stops[i].opacity);
    }
    m_writers.reserve(std::size_t(m_channelCount));
    for (int c = 0; c < m_channelCount; ++c)
        m_writers.push_back(
            std::make_unique<DataChannel::TileReadWrite>(plane.channelRW(format.pairs[c].id)));
    m_tiles.assign(std::size_t(m_channelCount), nullptr);

    const double dx = double(m_scale) * (geometry.endX - geometry.startX);
    const double dy = double(m_scale) * (geometry.endY - geometry.startY);
    const double len2 = dx * dx + dy * dy;
    m_axisLength = std::sqrt(len2);
    if (len2 > 0.0 && std::isfinite(len2)) {
        m_dirX = dx / len2;
        m_dirY = dy / len2;
    } else {
        m_axisLength = 0.0;
    }
    m_axisAngle = std::atan2(m_dirY, m_dirX);
}

template <class M, class P>
void GradientFiller<M, P>::run(const RectSet& region, ProgressData* progress)
{
    ProgressStage stage(progress);
    double total = 0.0;
    for (const Rect& r : region.rects)
        total += r.isEmpty() ? 0.0 : double(r.width()) * double(r.height());
    for (const Rect& r : region.rects) {
        if (progress) {
            if (progress->isCanceled())
                break;
            const double area = r.isEmpty() ? 0.0 : double(r.width()) * double(r.height());
            progress->nextStep(total > 0.0 ? area / total : 0.0);
        }
        processRect(r, progress);
    }
}

template <class M, class P>
void GradientFiller<M, P>::processRect(const Rect& r, ProgressData* progress)
{
    m_rect = r;
    m_tileX0 = std::uint32_t(r.left) >> 6;
    m_tileX1 = (std::uint32_t(r.right) + 63u) >> 6;
    m_tileY0 = std::uint32_t(r.top) >> 6;
    m_tileY1 = (std::uint32_t(r.bottom) + 63u) >> 6;
    if (m_tileX1 == m_tileX0)
        m_tileX1 = m_tileX0 + 1;
    if (m_tileY1 == m_tileY0)
        m_tileY1 = m_tileY0 + 1;
    if (!progress) {
        processTiles(r, nullptr);
        return;
    }
    ProgressStage stage(progress);
    progress->setStepCount(std::int32_t((m_tileX1 - m_tileX0) * (m_tileY1 - m_tileY0)));
    processTiles(r, progress);
}

template <class M, class P>
void GradientFiller<M, P>::processTiles(const Rect& r, ProgressData* progress)
{
    for (std::uint32_t ty = m_tileY0; ty < m_tileY1; ++ty)
        for (std::uint32_t tx = m_tileX0; tx < m_tileX1; ++tx) {
            const int mode = prepareTile(tx, ty, progress);
            const int x0 = std::max(int(64 * tx), r.left);
            const int y0 = std::max(int(64 * ty), r.top);
            const int x1 = std::min(int(64 * tx) + 64, r.right);
            const int y1 = std::min(int(64 * ty) + 64, r.bottom);
            if (mode == 1) {
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        processElement((x & 63) + 64 * (y & 63));
            } else if (mode == 2) {
                const M* mask = m_mask.ptr<M>();
                for (int y = y0; y < y1 && mask; ++y)
                    for (int x = x0; x < x1; ++x) {
                        const int index = (x & 63) + 64 * (y & 63);
                        // Not equal to zero: NaN passes, both zeros fail.
                        if (mask[index] != M(0))
                            processElement(index);
                    }
            }
            if (progress && progress->isCanceled())
                return;
        }
}

template <class M, class P>
int GradientFiller<M, P>::prepareTile(std::uint32_t tx, std::uint32_t ty, ProgressData* progress)
{
    if (progress)
        progress->step();
    int mode = 1;
    if (m_maskChannel) {
        m_mask.switchToXY(int(tx), int(ty));
        mode = 2;
        const int tileNum = int(ty * m_maskChannel->tilesX() + tx);
        if (m_maskChannel->isTileUniform(tileNum)) {
            M v;
            m_maskChannel->tileValue(tileNum, &v);
            if (v == M(0))
                return 0;
        }
    }
    m_originX = int(64 * tx);
    m_originY = int(64 * ty);
    for (int c = 0; c < m_channelCount; ++c) {
        m_writers[std::size_t(c)]->switchToXY(int(tx), int(ty));
        m_tiles[std::size_t(c)] = m_writers[std::size_t(c)]->template ptr<P>();
        if (!m_tiles[std::size_t(c)])
            return 0;
    }
    return mode;
}

template <class M, class P>
void GradientFiller<M, P>::findSegment(double t)
{
    const int n = int(m_stops.size());
    int i = m_cachedSegment < 0 ? 0 : m_cachedSegment;
    while (i < n - 2 && double(m_stops[std::size_t(i + 1)].position) < t)
        ++i;
    while (i > 0 && !(double(m_stops[std::size_t(i)].position) < t))
        --i;
    if (i == m_cachedSegment)
        return;
    m_cachedSegment = i;
    auto frame = [&](bool derived, std::uint8_t GradientStop::*key, int& left, int& right) {
        left = i;
        right = i + 1;
        if (derived)
            gradientKeyFrame(m_stops, key, i, i + 1, left, right);
    };
    frame(m_colorDerived, &GradientStop::colorKey, m_colorLeft, m_colorRight);
    frame(m_opacityDerived, &GradientStop::opacityKey, m_opacityLeft, m_opacityRight);
}

template <class M, class P>
P GradientFiller<M, P>::mix(double t, int c, int left, int right)
{
    const float pl = m_stops[std::size_t(left)].position;
    const float span = m_stops[std::size_t(right)].position - pl;
    // Two key stops at one position: a step from the left to the right value.
    const double u = span > 0.0f ? (t - double(pl)) / double(span)
                                 : (t >= double(m_stops[std::size_t(right)].position) ? 1.0 : 0.0);
    const float uf = float(u);
    const float smooth = m_k * smoothStep(uf);
    const double w = double(1.0f - m_k) * u + double(smooth);
    const double a = double(m_table[std::size_t(left) * m_channelCount + c]);
    const double b = double(m_table[std::size_t(right) * m_channelCount + c]);
    double value = (1.0 - w) * a + w * b;
    if constexpr (std::is_integral<P>::value) {
        if (m_dither) {
            const int r = m_noise(m_random);
            value += double(0.4f * float(r - 5) / 5.0f);
        }
        return roundToInteger<P>(float(value));
    } else {
        return P(clampUnitFloat(float(value)));
    }
}

template <class M, class P>
void GradientFiller<M, P>::processElement(int index)
{
    const double x = double(m_originX + (index & 63));
    const double y = double(m_originY + (index >> 6));
    const double px = x - double(m_scale) * m_geometry.startX;
    const double py = y - double(m_scale) * m_geometry.startY;
    double t = 0.0;
    // An axis of length zero has no direction: every element gets t = 0.
    if (m_axisLength > 0.0) {
        switch (m_geometry.kind) {
        case GradientLinear:
            t = px * m_dirX + py * m_dirY;
            break;
        case GradientReflected:
            t = std::fabs(px * m_dirX + py * m_dirY);
            break;
        case GradientRadial:
            t = std::sqrt(px * px + py * py) / m_axisLength;
            break;
        case GradientAngle:
            t = (std::atan2(py, px) - m_axisAngle) / 6.283185307179586;
            if (t < 0.0)
                t += 1.0;
            break;
        case GradientDiamond:
            t = std::fabs(px * m_dirX + py * m_dirY) + std::fabs(px * m_dirY - py * m_dirX);
            break;
        default:
            t = 0.0;
            break;
        }
    }
    if (std::isnan(t))
        t = 0.0;
    if (m_geometry.reverse)
        t = 1.0 - t;
    const bool between = t > 0.0 && t < 1.0;
    if (between)
        findSegment(t);
    const std::size_t last = (m_stops.size() - 1) * std::size_t(m_channelCount);
    for (int c = 0; c < m_channelCount; ++c) {
        P v;
        if (t <= 0.0)
            v = m_table[std::size_t(c)];
        else if (t >= 1.0)
            v = m_table[last + std::size_t(c)];
        else if (c == m_alphaIndex)
            v = mix(t, c, m_opacityLeft, m_opacityRight);
        else
            v = mix(t, c, m_colorLeft, m_colorRight);
        m_tiles[std::size_t(c)][index] = v;
    }
}

} // namespace

template <class M, class P>
void fillGradient(PixelPlane& plane, const Gradient& gradient, const GradientGeometry& geometry,
                  const RectSet& region, const DataChannel* mask, std::uint32_t level,
                  ProgressData* progress)
{
    if (region.isEmpty() || gradient.stops.empty())
        return;
    RectSet clipped = region;
    rectsClip(clipped, plane.rect());
    GradientFiller<M, P> filler(plane, gradient, geometry, mask, level);
    filler.run(clipped, progress);
}

namespace {
template <class M>
void fillForPlane(std::int32_t planeType, PixelPlane& plane, const Gradient& gradient,
                  const GradientGeometry& geometry, const RectSet& region, const DataChannel* mask,
                  std::uint32_t level, ProgressData* progress)
{
    switch (planeType) {
    case ElemU8:
        fillGradient<M, std::uint8_t>(plane, gradient, geometry, region, mask, level, progress);
        break;
    case ElemU16:
        fillGradient<M, std::uint16_t>(plane, gradient, geometry, region, mask, level, progress);
        break;
    case ElemF32:
        fillGradient<M, float>(plane, gradient, geometry, region, mask, level, progress);
        break;
    case ElemF64:
        fillGradient<M, double>(plane, gradient, geometry, region, mask, level, progress);
        break;
    default:
        break;
    }
}
} // namespace

void fillGradient(PixelPlane& plane, const Gradient& gradient, const GradientGeometry& geometry,
                  const RectSet& region, const DataChannel* mask, std::uint32_t level,
                  ProgressData* progress)
{
    const std::int32_t maskType = mask ? mask->type() : ElemU8;
    const std::int32_t planeType = plane.channelType(0);
    if (mask && (mask->width() != plane.width() || mask->height() != plane.height())) {
        if (lcDs().isCriticalEnabled())
            qCCritical(lcDs, "fillGradient: mask %dx%d does not match the plane %dx%d\n",
                       mask->width(), mask->height(), plane.width(), plane.height());
        return;
    }
    switch (maskType) {
    case ElemU8:
        fillForPlane<std::uint8_t>(planeType, plane, gradient, geometry, region, mask, level, progress);
        break;
    case ElemU16:
        fillForPlane<std::uint16_t>(planeType, plane, gradient, geometry, region, mask, level, progress);
        break;
    case ElemF32:
        fillForPlane<float>(planeType, plane, gradient, geometry, region, mask, level, progress);
        break;
    case ElemF64:
        fillForPlane<double>(planeType, plane, gradient, geometry, region, mask, level, progress);
        break;
    default:
        break;
    }
}

} // namespace DataStorage
} // namespace Zelto
