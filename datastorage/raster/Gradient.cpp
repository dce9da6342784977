#include "datastorage/raster/Gradient.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <QColor>

namespace Zelto {
namespace DataStorage {

float smoothStep(float x)
{
    return x * (x * (3.0f - 2.0f * x));
}

void gradientKeyFrame(const std::vector<GradientStop>& stops, std::uint8_t GradientStop::*key,
                      int leftFrom, int rightFrom, int& left, int& right)
{
    const int n = int(stops.size());
    left = 0;
    for (int j = std::min(leftFrom, n - 1); j >= 1; --j)
        if (stops[std::size_t(j)].*key) {
            left = j;
            break;
        }
    right = n - 1;
    for (int j = std::max(rightFrom, 0); j <= n - 2; ++j)
        if (stops[std::size_t(j)].*key) {
            right = j;
            break;
        }
}

namespace {
// Fraction of the way from a to b; two stops at one position give 0 (the
// left stop's value) instead of dividing zero by zero.
float fractionBetween(float v, float a, float b)
{
    const float span = b - a;
    return span != 0.0f ? (v - a) / span : 0.0f;
}
} // namespace

Gradient::Gradient()
{
    GradientStop first;
    first.position = 0.0f;
    first.color = ColorExchange::fromQColor(QColor(Qt::black));
    GradientStop last;
    last.position = 1.0f;
    last.color = ColorExchange::fromQColor(QColor(Qt::white));
    stops.push_back(first);
    stops.push_back(last);
}

Gradient::Gradient(const Gradient& other)
{
    copyStops(other);
    smoothness = other.smoothness;
}

Gradient& Gradient::operator=(const Gradient& other)
{
    if (this != &other) {
        copyStops(other);
        smoothness = other.smoothness;
    }
    return *this;
}

Gradient::~Gradient()
{
    destroyStops();
}

void Gradient::copyStops(const Gradient& other)
{
    stops = other.stops;
}

void Gradient::destroyStops()
{
    stops.clear();
}

bool Gradient::operator==(const Gradient& other) const
{
    if (stops.size() != other.stops.size() || smoothness != other.smoothness)
        return false;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const GradientStop& a = stops[i];
        const GradientStop& b = other.stops[i];
        if (!(double(std::fabs(a.position - b.position)) <= double(1e-6f)) ||
            a.colorKey != b.colorKey || a.opacityKey != b.opacityKey || a.opacity != b.opacity ||
            !a.color.isEqual(b.color, false))
            return false;
    }
    return true;
}

int Gradient::addStop(const GradientStop& stop)
{
    stops.push_back(stop);
    return sortStop(int(stops.size()) - 1);
}

int Gradient::insertStopAt(float v)
{
    const int n = int(stops.size());
    int i = 0;
    while (i < n && !(stops[std::size_t(i)].position > v))
        ++i;
    if (i >= n || i == 0)
        return -1;
    const GradientStop& l = stops[std::size_t(i - 1)];
    const GradientStop& r = stops[std::size_t(i)];
    const float u = fractionBetween(v, l.position, r.position);
    GradientStop s;
    s.position = v;
    s.colorKey = 1;
    s.opacityKey = 1;
    s.color = interpolateColor(l.color, r.color, u);
    s.opacity = std::int32_t(float(r.opacity) * u + (1.0f - u) * float(l.opacity));
    stops.push_back(s);
    return sortStop(int(stops.size()) - 1);
}

void Gradient::removeStop(int index)
{
    if (index < 1 || index > int(stops.size()) - 2)
        return;
    stops.erase(stops.begin() + index);
    updateDerivedStops();
}

int Gradient::sortStop(int i)
{
    const int n = int(stops.size());
    if (i < 0 || i >= n)
        return i;
    if (i > 0 && stops[std::size_t(i - 1)].position > stops[std::size_t(i)].position) {
        while (i > 0 && stops[std::size_t(i - 1)].position > stops[std::size_t(i)].position) {
            swapStops(stops[std::size_t(i - 1)], stops[std::size_t(i)]);
            --i;
        }
    } else if (i < n - 1 && stops[std::size_t(i)].position > stops[std::size_t(i + 1)].position) {
        while (i < n - 1 && stops[std::size_t(i)].position > stops[std::size_t(i + 1)].position) {
            swapStops(stops[std::size_t(i)], stops[std::size_t(i + 1)]);
            ++i;
        }
    }
    updateDerivedStops();
    return i;
}

void Gradient::updateDerivedStops()
{
    const int n = int(stops.size());
    if (n < 3)
        return;
    const float k = float(smoothness) * 0.01f;
    for (int i = 1; i <= n - 2; ++i) {
        GradientStop& s = stops[std::size_t(i)];
        int l = 0, r = 0;
        if (!s.colorKey) {
            gradientKeyFrame(stops, &GradientStop::colorKey, i - 1, i + 1, l, r);
            const float u = fractionBetween(s.position, stops[std::size_t(l)].position,
                                            stops[std::size_t(r)].position);
            s.color = interpolateColor(stops[std::size_t(l)].color, stops[std::size_t(r)].color, u);
        }
        if (!s.opacityKey) {
            gradientKeyFrame(stops, &GradientStop::opacityKey, i - 1, i + 1, l, r);
            const float u = fractionBetween(s.position, stops[std::size_t(l)].position,
                                            stops[std::size_t(r)].position);
            const float w = (3.0f - 2.0f * u) * u * u * k + u * (1.0f - k);
            s.opacity = std::int32_t((1.0f - w) * float(stops[std::size_t(l)].opacity) +
                                     float(stops[std::size_t(r)].opacity) * w);
        }
    }
}

bool Gradient::allStopsFlagA() const
{
    for (const GradientStop& s : stops)
        if (!s.colorKey)
            return false;
    return true;
}

bool Gradient::allStopsFlagB() const
{
    for (const GradientStop& s : stops)
        if (!s.opacityKey)
            return false;
    return true;
}

ColorExchange Gradient::interpolateColor(const ColorExchange& a, const ColorExchange& b, float t)
{
    const PixelFormat format = a.pixelFormat();
    // A float pixel of at most 16 channels.
    float pa[kMaxFormatChannels] = {};
    float pb[kMaxFormatChannels] = {};
    float pr[kMaxFormatChannels] = {};
    a.toPixel(format, a.profile, pa);
    b.toPixel(format, a.profile, pb);
    for (int i = 0; i < format.count; ++i) {
        const std::size_t at = format.offsets[i] / sizeof(float);
        pr[at] = pa[at] * (1.0f - t) + pb[at] * t;
    }
    return ColorExchange::fromPixel(format, a.profile, pr);
}

void Gradient::swapStops(GradientStop& a, GradientStop& b)
{
    std::swap(a.position, b.position);
    std::swap(a.colorKey, b.colorKey);
    std::swap(a.opacityKey, b.opacityKey);
    std::swap(a.opacity, b.opacity);
    a.color.swap(b.color);
}

} // namespace DataStorage
} // namespace Zelto
