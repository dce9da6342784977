#include "document/layers/TransformSampling.h"

#include "datastorage/ChannelTransform.h"

#include <algorithm>
#include <limits>

namespace Zelto {
namespace Document {

DAffineTransform translationMatrix(double dx, double dy)
{
    DAffineTransform t;
    t.m[6] = dx;
    t.m[7] = dy;
    return t;
}

bool matrixIsFinite(const DAffineTransform& m)
{
    for (double v : m.m)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool invertMatrix(const DAffineTransform& t, DAffineTransform& inverse)
{
    if (!matrixIsFinite(t))
        return false;
    const auto& m = t.m;
    const double c00 = m[4] * m[8] - m[5] * m[7];
    const double c01 = m[5] * m[6] - m[3] * m[8];
    const double c02 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    if (!std::isfinite(det) || std::fabs(det) <= kTransformEps)
        return false;
    const double r = 1.0 / det;
    DAffineTransform out;
    out.m[0] = c00 * r;
    out.m[1] = (m[2] * m[7] - m[1] * m[8]) * r;
    out.m[2] = (m[1] * m[5] - m[2] * m[4]) * r;
    out.m[3] = c01 * r;
    out.m[4] = (m[0] * m[8] - m[2] * m[6]) * r;
    out.m[5] = (m[2] * m[3] - m[0] * m[5]) * r;
    out.m[6] = c02 * r;
    out.m[7] = (m[1] * m[6] - m[0] * m[7]) * r;
    out.m[8] = (m[0] * m[4] - m[1] * m[3]) * r;
    out.tail = t.tail;
    if (!matrixIsFinite(out))
        return false;
    inverse = out;
    return true;
}

void stepLengths(const DAffineTransform& m, double& sx, double& sy)
{
    double x0, y0, x1, y1, x2, y2;
    m.map(0, 0, x0, y0);
    m.map(1, 0, x1, y1);
    m.map(0, 1, x2, y2);
    sx = std::hypot(x1 - x0, y1 - y0);
    sy = std::hypot(x2 - x0, y2 - y0);
}

void reductionFactors(const DAffineTransform& matrix, const DAffineTransform& inverse, int limit, double& sigmaX,
                      double& sigmaY, int& kx, int& ky)
{
    sigmaX = sigmaY = 1.0;
    kx = ky = 1;
    if (!isAffineMatrix(matrix))
        return;
    double sx, sy;
    stepLengths(inverse, sx, sy);
    sigmaX = std::fabs(sx) <= kTransformEps ? 1.0 : 1.0 / sx;
    sigmaY = std::fabs(sy) <= kTransformEps ? 1.0 : 1.0 / sy;
    const double cap = double(std::max(1, limit));
    kx = int(std::min(cap, std::trunc(std::fabs(sigmaX))));
    ky = int(std::min(cap, std::trunc(std::fabs(sigmaY))));
    if (kx < 2)
        kx = 1;
    if (ky < 2)
        ky = 1;
}

namespace {

struct Box
{
    double minX, minY, maxX, maxY;
    void add(double x, double y)
    {
        if (!(maxX > minX) || !(maxY > minY)) {
            minX = x;
            minY = y;
            maxX = x + kTransformWiden;
            maxY = y + kTransformWiden;
            return;
        }
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x + kTransformWiden);
        maxY = std::max(maxY, y + kTransformWiden);
    }
};

bool fitsInt(double v)
{
    return std::isfinite(v) && v > double(std::numeric_limits<int>::min()) &&
           v < double(std::numeric_limits<int>::max());
}

Rect integerBounds(double l, double t, double r, double b)
{
    l = std::floor(l);
    t = std::floor(t);
    r = std::ceil(r);
    b = std::ceil(b);
    if (!fitsInt(l) || !fitsInt(t) || !fitsInt(r) || !fitsInt(b))
        return Rect();
    return Rect(int(l), int(t), int(r), int(b));
}

} // namespace

Rect footprintRect(const Rect& r, const Rect& clip, const DAffineTransform& m, const DAffineTransform& inverse)
{
    double px[4], py[4];
    m.map(r.left, r.top, px[0], py[0]);
    m.map(r.right, r.top, px[1], py[1]);
    m.map(r.right, r.bottom, px[2], py[2]);
    m.map(r.left, r.bottom, px[3], py[3]);
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(px[i]) || !std::isfinite(py[i]))
            return Rect();
    if (m.isProjective() && !DataStorage::isConvexQuad(px, py)) {
        const double rect[4] = {double(r.left), double(r.top), double(r.right), double(r.bottom)};
        const double limit[4] = {double(clip.left), double(clip.top), double(clip.right), double(clip.bottom)};
        DataStorage::Matrix3x3 mm, inv;
        std::copy(m.m.begin(), m.m.end(), mm.begin());
        std::copy(inverse.m.begin(), inverse.m.end(), inv.begin());
        double out[4];
        DataStorage::mapRectBounds(mm, inv, rect, limit, out);
        return integerBounds(out[0], out[1], out[2], out[3]);
    }
    double x2 = px[2], y2 = py[2];
    if (x2 == px[0])
        x2 += kTransformWiden;
    if (y2 == py[0])
        y2 += kTransformWiden;
    Box box{std::min(px[0], x2), std::min(py[0], y2), std::max(px[0], x2), std::max(py[0], y2)};
    box.add(px[1], py[1]);
    box.add(px[3], py[3]);
    return integerBounds(box.minX, box.minY, box.maxX, box.maxY);
}

namespace {

template <class T, class A>
void reduceChannel(int kx, int ky, int w, int h, T* data, std::vector<A>& acc, int n, int c, bool packed)
{
    const int wr = (w + kx - 1) / kx;
    const int hr = (h + ky - 1) / ky;
    std::fill(acc.begin(), acc.end(), A(0));
    for (int y = 0; y < h; ++y) {
        const T* row = data + std::size_t(y) * std::size_t(w) * std::size_t(n) + std::size_t(c);
        A* a = acc.data() + std::size_t(y / ky) * std::size_t(wr);
        // Block by block instead of dividing every column; each block still
        // adds its elements in column order.
        for (int x = 0, i = 0; x < w; ++i) {
            const int end = std::min(x + kx, w);
            A& block = a[i];
            for (; x < end; ++x)
                block += A(row[std::size_t(x) * std::size_t(n)]);
        }
    }
    const int fw = w / kx, rw = w % kx, fh = h / ky, rh = h % ky;
    for (int j = 0; j < hr; ++j) {
        const int bh = j < fh ? ky : rh;
        for (int i = 0; i < wr; ++i) {
            const int bw = i < fw ? kx : rw;
            const A sum = acc[std::size_t(j) * std::size_t(wr) + std::size_t(i)];
            const std::size_t pos = packed ? std::size_t(j) * std::size_t(wr) + std::size_t(i)
                                           : (std::size_t(j) * std::size_t(w) + std::size_t(i)) * std::size_t(n) + std::size_t(c);
            if (std::is_floating_point<T>::value)
                data[pos] = T(float(sum) / float(bw * bh));
            else
                data[pos] = T(std::uint32_t(sum) / std::uint32_t(bw * bh));
        }
    }
}

} // namespace

template <class T>
void boxReduceInterleaved(int kx, int ky, int w, int h, T* data,
                          std::vector<typename std::conditional<std::is_floating_point<T>::value, float, std::uint32_t>::type>& acc,
                          int n)
{
    if (kx < 1 || ky < 1 || w < 1 || h < 1)
        return;
    acc.resize(std::size_t((w + kx - 1) / kx) * std::size_t((h + ky - 1) / ky));
    for (int c = 0; c < n; ++c)
        reduceChannel(kx, ky, w, h, data, acc, n, c, false);
}

namespace {

// The packed reduction of 8-bit elements a row of blocks at a time: the
// block row's columns summed first (whole vectors of the compiler's choice),
// then each block's columns, then the truncating division. Sums stay below
// 2^24, where the single-precision quotient of two exact integers truncates
// to the integer one: the fractional part of sum / n is 0 or at least 1 / n,
// far from the quotient's rounding. Each output row lies before the rows of
// its own input, so the rows are written in place as they are done.
void reducePackedU8(int kx, int ky, int w, int h, std::uint8_t* data, std::vector<std::uint32_t>& blocks)
{
    const int wr = (w + kx - 1) / kx, fw = w / kx, rw = w % kx;
    std::vector<std::uint16_t> columns(static_cast<std::size_t>(w));
    blocks.resize(std::size_t(wr));
    std::vector<float> divisors(static_cast<std::size_t>(wr));
    for (int y0 = 0, j = 0; y0 < h; y0 += ky, ++j) {
        const int bh = std::min(ky, h - y0);
        const std::uint8_t* row = data + std::size_t(y0) * std::size_t(w);
        std::uint16_t* col = columns.data();
        for (int x = 0; x < w; ++x)
            col[x] = row[x];
        for (int y = 1; y < bh; ++y) {
            row += w;
            for (int x = 0; x < w; ++x)
                col[x] = std::uint16_t(col[x] + row[x]);
        }
        std::uint32_t* b = blocks.data();
        for (int i = 0; i < fw; ++i) {
            std::uint32_t sum = 0;
            for (int t = 0; t < kx; ++t)
                sum += col[i * kx + t];
            b[i] = sum;
            divisors[std::size_t(i)] = float(kx * bh);
        }
        if (rw) {
            std::uint32_t sum = 0;
            for (int t = 0; t < rw; ++t)
                sum += col[fw * kx + t];
            b[fw] = sum;
            divisors[std::size_t(fw)] = float(rw * bh);
        }
        std::uint8_t* out = data + std::size_t(j) * std::size_t(wr);
        const float* d = divisors.data();
        for (int i = 0; i < wr; ++i)
            out[i] = std::uint8_t(std::int32_t(float(std::int32_t(b[i])) / d[i]));
    }
}

} // namespace

template <class T>
void boxReducePacked(int kx, int ky, int w, int h, T* data,
                     std::vector<typename std::conditional<std::is_floating_point<T>::value, float, std::uint32_t>::type>& acc)
{
    if (kx < 1 || ky < 1 || w < 1 || h < 1)
        return;
    if constexpr (std::is_same<T, std::uint8_t>::value) {
        // Column sums in 16 bits, block sums below 2^24.
        if (ky <= 257 && std::int64_t(kx) * ky <= 65793) {
            reducePackedU8(kx, ky, w, h, data, acc);
            return;
        }
    }
    acc.resize(std::size_t((w + kx - 1) / kx) * std::size_t((h + ky - 1) / ky));
    reduceChannel(kx, ky, w, h, data, acc, 1, 0, true);
}

template <class T>
void boxReduceAlphaWeighted(int kx, int ky, int w, int h, T* data, std::vector<float>& sums, const T* alpha,
                            std::vector<float>& weights)
{
    if (kx < 1 || ky < 1 || w < 1 || h < 1)
        return;
    const int wr = (w + kx - 1) / kx;
    const int hr = (h + ky - 1) / ky;
    sums.assign(std::size_t(wr) * std::size_t(hr), 0.f);
    weights.assign(sums.size(), 0.f);
    const float scale = std::is_floating_point<T>::value ? 1.f : float(std::numeric_limits<T>::max());
    for (int y = 0; y < h; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        const std::size_t out = std::size_t(y / ky) * std::size_t(wr);
        for (int x = 0; x < w; ++x) {
            const float a = std::is_floating_point<T>::value ? float(alpha[row + std::size_t(x)])
                                                             : float(alpha[row + std::size_t(x)]) / scale;
            sums[out + std::size_t(x / kx)] += float(data[row + std::size_t(x)]) * a;
            weights[out + std::size_t(x / kx)] += a;
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const float v = weights[i] >= 1e-5f ? sums[i] / weights[i] : sums[i] / 1.0f;
        data[i] = std::is_floating_point<T>::value ? T(v) : T(roundHalfAway(v));
    }
}

using Acc8 = std::vector<std::uint32_t>;
using AccF = std::vector<float>;
template void boxReduceInterleaved<std::uint8_t>(int, int, int, int, std::uint8_t*, Acc8&, int);
template void boxReduceInterleaved<std::uint16_t>(int, int, int, int, std::uint16_t*, Acc8&, int);
template void boxReduceInterleaved<float>(int, int, int, int, float*, AccF&, int);
template void boxReducePacked<std::uint8_t>(int, int, int, int, std::uint8_t*, Acc8&);
template void boxReducePacked<std::uint16_t>(int, int, int, int, std::uint16_t*, Acc8&);
template void boxReducePacked<float>(int, int, int, int, float*, AccF&);
template void boxReduceAlphaWeighted<std::uint8_t>(int, int, int, int, std::uint8_t*, AccF&, const std::uint8_t*, AccF&);
template void boxReduceAlphaWeighted<std::uint16_t>(int, int, int, int, std::uint16_t*, AccF&, const std::uint16_t*,
                                                    AccF&);
template void boxReduceAlphaWeighted<float>(int, int, int, int, float*, AccF&, const float*, AccF&);

} // namespace Document
} // namespace Zelto
