#include "filters/snow/SnowflakeBlur.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <vector>

#include "datastorage/ProgressData.h"
#include "datastorage/raster/BlurInRect.h"
#include "datastorage/raster/BoxBlur.h"

namespace Zelto::Document::Filters {

namespace {

using Axis = DataStorage::ExtendedBoxBlur::Axis;
constexpr int kBand = 64;

// Where one axis reads: sample (row i, column c) at base[i * rowStep +
// c * colStep], premultiplied by the same place of `alpha` when given.
struct AxisSource
{
    const float* base;
    std::ptrdiff_t rowStep, colStep;
    const float* alpha;
};

// Where one axis writes, transposed: result (row i, column c) goes to
// base[c * colStep + i * rowStep]; with `alpha` it is first divided by
// alpha[c * alphaColStep + i].
struct AxisTarget
{
    float* base;
    std::ptrdiff_t colStep, rowStep;
    const float* alpha;
    std::ptrdiff_t alphaColStep;
    bool clamp;
};

// The buffers of one axis: two bands of `length` rows of 64 floats, each
// with room for the transposed last pass (64 rows of the length rounded up
// to 4, which the vector passes may overrun by a few rows).
struct AxisBuffers
{
    DataStorage::AlignedFloats a, b, sums;
    int transposedStride = 4;
    explicit AxisBuffers(int length)
    {
        transposedStride = (length + 3) & ~3;
        const std::size_t n = std::size_t(std::max(length, transposedStride) + 8) * kBand;
        a.resize(n);
        b.resize(n);
        sums.resize(kBand);
    }
};

// One axis along the row index, `length` rows by `width` columns, in bands
// of 64 columns. Returns false when cancelled.
bool blurAxis(const AxisSource& src, const AxisTarget& dst, int length, int width, const Axis& axis,
              DataStorage::BoxPassFn pass, DataStorage::ProgressData* progress)
{
    AxisBuffers buf(length);
    for (int c0 = 0; c0 < width; c0 += kBand) {
        const int bw = std::min(kBand, width - c0);
        float* a = buf.a.data();
        for (int i = 0; i < length; ++i) {
            float* out = a + std::ptrdiff_t(i) * kBand;
            const std::ptrdiff_t at0 = i * src.rowStep + c0 * src.colStep;
            for (int c = 0; c < bw; ++c) {
                const std::ptrdiff_t at = at0 + c * src.colStep;
                out[c] = src.alpha ? src.base[at] * src.alpha[at] : src.base[at];
            }
        }
        const int bands = (length + kBand - 1) / kBand;
        float* result = buf.b.data();
        int resultStride = buf.transposedStride;
        if (axis.identity) {
            for (int k = 0; k < bands; ++k)
                DataStorage::transposeTile(a, result, k, length, bw, kBand, resultStride);
        } else {
            for (int p = 0; p < axis.passes; ++p) {
                const float* in = (p & 1) ? buf.b.data() : buf.a.data();
                float* out = (p & 1) ? buf.a.data() : buf.b.data();
                const bool last = p == axis.passes - 1;
                const int outStride = last ? buf.transposedStride : kBand;
                DataStorage::boxBlurStartSum(in, buf.sums.data(), axis, 0, length, bw);
                for (int k = 0; k < bands; ++k)
                    pass(in, out, buf.sums.data(), axis, k, length, bw, kBand, outStride, last);
                result = out;
            }
        }
        for (int c = 0; c < bw; ++c) {
            const float* row = result + std::ptrdiff_t(c) * resultStride;
            float* out = dst.base + std::ptrdiff_t(c0 + c) * dst.colStep;
            const float* alpha = dst.alpha ? dst.alpha + std::ptrdiff_t(c0 + c) * dst.alphaColStep : nullptr;
            for (int i = 0; i < length; ++i) {
                float v = row[i];
                if (alpha && std::fabs(alpha[i]) > 0.000001f)
                    v /= alpha[i];
                if (dst.clamp)
                    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
                out[i * dst.rowStep] = v;
            }
        }
        if (progress && progress->isCanceled())
            return false;
    }
    return true;
}

// Both axes of one channel: vertical into the transposed scratch, then
// horizontal from it into the destination.
bool blurChannel(const FloatChannelsBlur& blur, int channel, const float* sourceAlpha, const float* alphaBuffer,
                 float* scratch, const DataStorage::ExtendedBoxBlur& box, DataStorage::BoxPassFn pass,
                 bool clamp)
{
    const int w = blur.width, h = blur.height;
    const std::ptrdiff_t sn = blur.channels;
    const AxisSource vs{blur.source + channel, std::ptrdiff_t(blur.sourceStride) * sn, sn, sourceAlpha};
    const AxisTarget vt{scratch, h, 1, nullptr, 0, false};
    if (!blurAxis(vs, vt, h, w, box.y, pass, blur.progress))
        return false;
    const AxisSource hs{scratch, h, 1, nullptr};
    const AxisTarget ht{blur.destination + channel, std::ptrdiff_t(blur.destinationStride) * sn, sn, alphaBuffer,
                        w, clamp};
    return blurAxis(hs, ht, w, h, box.x, pass, blur.progress);
}

void copyChannel(const FloatChannelsBlur& blur, int channel)
{
    if (blur.source == blur.destination)
        return;
    const std::ptrdiff_t n = blur.channels;
    for (int y = 0; y < blur.height; ++y) {
        const float* in = blur.source + std::ptrdiff_t(y) * blur.sourceStride * n + channel;
        float* out = blur.destination + std::ptrdiff_t(y) * blur.destinationStride * n + channel;
        for (int x = 0; x < blur.width; ++x)
            out[x * n] = in[x * n];
    }
}

} // namespace

void blurFloatChannels(const FloatChannelsBlur& blur)
{
    const int w = blur.width, h = blur.height, n = blur.channels;
    if (w < 1 || h < 1 || n < 1 || !blur.source || !blur.destination || blur.sourceStride < std::uint32_t(w) ||
        blur.destinationStride < std::uint32_t(w))
        return;
    if (!(blur.sigmaX > 0.0f) && !(blur.sigmaY > 0.0f)) {
        for (int c = 0; c < n; ++c)
            copyChannel(blur, c);
        return;
    }
    std::vector<float> ownScratch;
    float* scratch = blur.scratch;
    if (!scratch) {
        ownScratch.resize(std::size_t(w) * std::size_t(h));
        scratch = ownScratch.data();
    }
    const DataStorage::ExtendedBoxBlur box(3, blur.sigmaX, blur.sigmaY);
    const DataStorage::BoxPassFn pass = DataStorage::selectBoxBlurPass();
    auto selected = [&](int c) { return !blur.mask || blur.mask[c] != 0; };

    const bool alphaMode = blur.alphaIndex >= 0 && blur.alphaIndex < n && n >= 2;
    std::vector<float> alphaBuffer;
    const float* sourceAlpha = nullptr;
    if (alphaMode) {
        alphaBuffer.resize(std::size_t(w) * std::size_t(h));
        sourceAlpha = blur.source + blur.alphaIndex;
        if (selected(blur.alphaIndex)) {
            if (blur.progress && blur.progress->isCanceled())
                return;
            // Alpha itself is blurred plain and unclamped.
            const AxisSource vs{sourceAlpha, std::ptrdiff_t(blur.sourceStride) * n, n, nullptr};
            const AxisTarget vt{scratch, h, 1, nullptr, 0, false};
            if (!blurAxis(vs, vt, h, w, box.y, pass, blur.progress))
                return;
            const AxisSource hs{scratch, h, 1, nullptr};
            const AxisTarget ht{alphaBuffer.data(), w, 1, nullptr, 0, false};
            if (!blurAxis(hs, ht, w, h, box.x, pass, blur.progress))
                return;
        } else {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    alphaBuffer[std::size_t(y) * w + x] =
                        sourceAlpha[(std::ptrdiff_t(y) * blur.sourceStride + x) * n];
        }
    }
    for (int c = 0; c < n; ++c) {
        if (alphaMode && c == blur.alphaIndex)
            continue;
        if (!selected(c)) {
            copyChannel(blur, c);
            continue;
        }
        if (blur.progress && blur.progress->isCanceled())
            return;
        if (!blurChannel(blur, c, sourceAlpha, alphaMode ? alphaBuffer.data() : nullptr, scratch, box, pass,
                         blur.clamp))
            return;
    }
    if (alphaMode) {
        for (int y = 0; y < h; ++y) {
            float* out = blur.destination + std::ptrdiff_t(y) * blur.destinationStride * n + blur.alphaIndex;
            for (int x = 0; x < w; ++x) {
                float v = alphaBuffer[std::size_t(y) * w + x];
                if (blur.clamp)
                    v = v < 0.0f ? 0.0f : std::min(v, 1.0f);
                out[std::ptrdiff_t(x) * n] = v;
            }
        }
    }
}

void softenStampBuffer(std::int32_t softness, std::int32_t width, std::int32_t height, float* buffer,
                       MatrixDynamic<float>& scratch)
{
    if (width < 1 || height < 1 || !buffer)
        return;
    scratch.resize(width, height);
    const float sigma = float(softness) / 3.0f;
    FloatChannelsBlur blur;
    blur.source = buffer;
    blur.sourceStride = std::uint32_t(width);
    blur.destination = buffer;
    blur.destinationStride = std::uint32_t(width);
    blur.channels = 1;
    blur.scratch = scratch.data();
    blur.width = width;
    blur.height = height;
    blur.clamp = true;
    blur.sigmaX = sigma;
    blur.sigmaY = sigma;
    blurFloatChannels(blur);
}

} // namespace Zelto::Document::Filters
