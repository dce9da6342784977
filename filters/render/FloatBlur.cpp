#include "filters/render/FloatBlur.h"

#include "kernel/JobsPool.h"

#include "datastorage/ProgressData.h"
#include "datastorage/raster/BoxBlur.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

namespace Zelto::Document::Filters {

RecursiveGaussian::RecursiveGaussian(double sigma)
{
    q = sigma >= 2.5 ? 0.98711 * sigma - 0.96330
                     : 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sigma);
    const double q2 = q * q;
    const double q3 = q2 * q;
    b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
    b1 = (2.44413 * q + 2.85619 * q2 + 1.26661 * q3) / b0;
    b2 = -(1.4281 * q2 + 1.26661 * q3) / b0;
    b3 = 0.422205 * q3 / b0;
    B = 1.0 - (b1 + b2 + b3);
}

namespace {

inline float clamped(float v, bool clamp)
{
    if (!clamp) return v;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Sample x of a line of n convolved with a kernel of 2 half + 1 taps, the
// kernel renormalised over the taps that fall inside the line.
inline float convolveAt(const float* in, std::ptrdiff_t inStep, std::int32_t n, std::int32_t x,
                        const float* kernel, std::int32_t half)
{
    const std::int32_t lo = std::max(0, x - half);
    const std::int32_t hi = std::min(n - 1, x + half);
    float sum = 0.0f, weight = 0.0f;
    for (std::int32_t j = lo; j <= hi; ++j) {
        const float k = kernel[j - x + half];
        sum += k * in[j * inStep];
        weight += k;
    }
    return sum / weight;
}

// One line, strided in and out, through whichever path its length and
// deviation call for.
class LineBlur
{
public:
    LineBlur(float sigma, std::int32_t lineBufferLength)
        : m_sigma(sigma), m_coeff(sigma), m_extension(std::int32_t(std::lround(3.0f * sigma))),
          m_line(std::size_t(lineBufferLength))
    {
        if (sigma < 0.5f) DataStorage::makeGaussianKernel(m_kernel, 255, sigma);
    }

    void run(const float* in, std::ptrdiff_t inStep, float* out, std::ptrdiff_t outStep,
             std::int32_t n, bool clamp)
    {
        if (n < 4 || m_sigma < 0.5f) {
            if (m_kernel.empty()) DataStorage::makeGaussianKernel(m_kernel, 255, m_sigma);
            direct(in, inStep, out, outStep, n, clamp);
        } else {
            recursive(in, inStep, out, outStep, n, clamp);
        }
    }

    void direct(const float* in, std::ptrdiff_t inStep, float* out, std::ptrdiff_t outStep,
                std::int32_t n, bool clamp)
    {
        // Results go through the line buffer so that in-place lines read
        // only original samples.
        const std::int32_t half = std::int32_t(m_kernel.size()) / 2;
        for (std::int32_t x = 0; x < n; ++x)
            m_line[std::size_t(x)] = convolveAt(in, inStep, n, x, m_kernel.data(), half);
        for (std::int32_t x = 0; x < n; ++x)
            out[x * outStep] = clamped(float(m_line[std::size_t(x)]), clamp);
    }

    void recursive(const float* in, std::ptrdiff_t inStep, float* out, std::ptrdiff_t outStep,
                   std::int32_t n, bool clamp)
    {
        const double B = m_coeff.B, b1 = m_coeff.b1, b2 = m_coeff.b2, b3 = m_coeff.b3;
        const std::int32_t N = n + m_extension;
        double* w = m_line.data();
        const double first = in[0];
        w[0] = first;
        w[1] = B * in[inStep] + (b1 + b2 + b3) * first;
        w[2] = B * in[2 * inStep] + b1 * w[1] + (b2 + b3) * first;
        for (std::int32_t i = 3; i < n; ++i)
            w[i] = B * in[i * inStep] + b1 * w[i - 1] + b2 * w[i - 2] + b3 * w[i - 3];
        // The line runs on beyond its end with its last sample.
        const double last = in[(n - 1) * inStep];
        for (std::int32_t i = n; i < N; ++i)
            w[i] = B * last + b1 * w[i - 1] + b2 * w[i - 2] + b3 * w[i - 3];
        w[N - 2] = B * w[N - 2] + (b1 + b2 + b3) * w[N - 1];
        w[N - 3] = B * w[N - 3] + b1 * w[N - 2] + (b2 + b3) * w[N - 1];
        for (std::int32_t i = N - 4; i >= 0; --i)
            w[i] = B * w[i] + b1 * w[i + 1] + b2 * w[i + 2] + b3 * w[i + 3];
        for (std::int32_t i = 0; i < n; ++i)
            out[i * outStep] = clamped(float(w[i]), clamp);
    }

    // Whether run takes the recursive filter for lines of n.
    bool isRecursive(std::int32_t n) const { return n >= 4 && m_sigma >= 0.5f; }

    // recursive() for kColumns neighbouring columns at once, each exactly as
    // alone: a row of them is one read, where a column alone reads a cache
    // line per sample.
    static constexpr std::int32_t kColumns = 16;
    void recursiveColumns(const float* in, std::ptrdiff_t inStride, float* out, std::ptrdiff_t outStride,
                          std::int32_t n, bool clamp)
    {
        constexpr std::int32_t C = kColumns;
        const double B = m_coeff.B, b1 = m_coeff.b1, b2 = m_coeff.b2, b3 = m_coeff.b3;
        const std::int32_t N = n + m_extension;
        m_columns.resize(std::size_t(N) * C);
        double* w = m_columns.data();
        auto at = [&](std::int32_t i) { return in + std::ptrdiff_t(i) * inStride; };
        for (std::int32_t c = 0; c < C; ++c) {
            const double first = at(0)[c];
            w[c] = first;
            w[C + c] = B * at(1)[c] + (b1 + b2 + b3) * first;
            w[2 * C + c] = B * at(2)[c] + b1 * w[C + c] + (b2 + b3) * first;
        }
        for (std::int32_t i = 3; i < n; ++i) {
            const float* row = at(i);
            double* wi = w + std::ptrdiff_t(i) * C;
            for (std::int32_t c = 0; c < C; ++c)
                wi[c] = B * row[c] + b1 * wi[c - C] + b2 * wi[c - 2 * C] + b3 * wi[c - 3 * C];
        }
        const float* lastRow = at(n - 1);
        for (std::int32_t i = n; i < N; ++i) {
            double* wi = w + std::ptrdiff_t(i) * C;
            for (std::int32_t c = 0; c < C; ++c)
                wi[c] = B * double(lastRow[c]) + b1 * wi[c - C] + b2 * wi[c - 2 * C] + b3 * wi[c - 3 * C];
        }
        double* w1 = w + std::ptrdiff_t(N - 1) * C;
        double* w2 = w + std::ptrdiff_t(N - 2) * C;
        double* w3 = w + std::ptrdiff_t(N - 3) * C;
        for (std::int32_t c = 0; c < C; ++c) {
            w2[c] = B * w2[c] + (b1 + b2 + b3) * w1[c];
            w3[c] = B * w3[c] + b1 * w2[c] + (b2 + b3) * w1[c];
        }
        for (std::int32_t i = N - 4; i >= 0; --i) {
            double* wi = w + std::ptrdiff_t(i) * C;
            for (std::int32_t c = 0; c < C; ++c)
                wi[c] = B * wi[c] + b1 * wi[c + C] + b2 * wi[c + 2 * C] + b3 * wi[c + 3 * C];
        }
        for (std::int32_t i = 0; i < n; ++i) {
            float* o = out + std::ptrdiff_t(i) * outStride;
            const double* wi = w + std::ptrdiff_t(i) * C;
            for (std::int32_t c = 0; c < C; ++c)
                o[c] = clamped(float(wi[c]), clamp);
        }
    }

private:
    float m_sigma;
    RecursiveGaussian m_coeff;
    std::int32_t m_extension;
    std::vector<double> m_line;
    std::vector<double> m_columns;
    std::vector<float> m_kernel;
};

// Done lines count one step each; false when the caller cancelled.
inline bool stepOn(DataStorage::ProgressData* progress)
{
    if (!progress) return true;
    progress->step();
    return !progress->isCanceled();
}

} // namespace

void blurFloatBuffer(std::int32_t width, std::int32_t height, const float* source,
                     std::int32_t sourceStride, float* destination,
                     std::int32_t destinationStride, float sigmaX, float sigmaY,
                     float* scratch, DataStorage::ProgressData* progress, bool clamp,
                     unsigned threads)
{
    if (width <= 0 || height <= 0 || sourceStride <= 0 || destinationStride <= 0) return;
    if (destination == source) destinationStride = sourceStride;

    const bool horizontal = sigmaX > 0.0f;
    const bool vertical = sigmaY > 0.0f;
    if (!horizontal && !vertical) {
        if (destination == source) return;
        if (sourceStride == width && destinationStride == width) {
            std::memcpy(destination, source, std::size_t(width) * std::size_t(height) * sizeof(float));
        } else {
            for (std::int32_t y = 0; y < height; ++y)
                std::memcpy(destination + std::ptrdiff_t(y) * destinationStride,
                            source + std::ptrdiff_t(y) * sourceStride, std::size_t(width) * sizeof(float));
        }
        return;
    }

    std::vector<float> ownScratch;
    if (!scratch) {
        const std::size_t need = horizontal && vertical
                                     ? std::size_t(width) * std::size_t(height)
                                     : std::size_t(std::max(width, height));
        ownScratch.resize(need);
        scratch = ownScratch.data();
    }

    const std::int32_t rx = horizontal ? std::int32_t(std::lround(3.0f * sigmaX)) : 0;
    const std::int32_t ry = vertical ? std::int32_t(std::lround(3.0f * sigmaY)) : 0;
    const std::int32_t lineLength = std::max(width + rx, height + ry);

    DataStorage::ProgressStage stage(progress);
    if (progress) progress->setStepCount((horizontal ? height : 0) + (vertical ? width : 0));

    // Lines are independent of each other, so they are spread over the
    // worker pool; each chunk has its own line buffer and the result does
    // not depend on how the lines were split.
    std::atomic<bool> stopped{false};
    auto lines = [&](std::int32_t count, float sigma, auto&& one) {
        JobsPool::parallelFor(0, std::uint32_t(count), [&](std::uint32_t first, std::uint32_t last) {
            LineBlur line(sigma, lineLength);
            for (std::uint32_t i = first; i < last && !stopped.load(std::memory_order_relaxed); ++i) {
                one(line, std::int32_t(i));
                if (!stepOn(progress)) stopped = true;
            }
        }, 16, threads);
    };
    if (horizontal) {
        lines(height, sigmaX, [&](LineBlur& line, std::int32_t y) {
            const float* in = source + std::ptrdiff_t(y) * sourceStride;
            if (vertical)
                line.run(in, 1, scratch + std::ptrdiff_t(y) * width, 1, width, false);
            else
                line.run(in, 1, destination + std::ptrdiff_t(y) * destinationStride, 1, width, clamp);
        });
        if (stopped) return;
    }
    if (vertical && horizontal) {
        // Columns in groups that share their rows' cache lines; the group
        // of each column does not change its values.
        constexpr std::int32_t G = LineBlur::kColumns;
        const std::int32_t groups = (width + G - 1) / G;
        JobsPool::parallelFor(0, std::uint32_t(groups), [&](std::uint32_t first, std::uint32_t last) {
            LineBlur line(sigmaY, lineLength);
            for (std::uint32_t g = first; g < last && !stopped.load(std::memory_order_relaxed); ++g) {
                const std::int32_t x0 = std::int32_t(g) * G, x1 = std::min(width, x0 + G);
                if (x1 - x0 == G && line.isRecursive(height))
                    line.recursiveColumns(scratch + x0, width, destination + x0, destinationStride, height, clamp);
                else
                    for (std::int32_t x = x0; x < x1; ++x)
                        line.run(scratch + x, width, destination + x, destinationStride, height, clamp);
                for (std::int32_t x = x0; x < x1; ++x)
                    if (!stepOn(progress)) stopped = true;
            }
        }, 1, threads);
    } else if (vertical) {
        // The scratch holds one column at a time here.
        LineBlur line(sigmaY, lineLength);
        for (std::int32_t x = 0; x < width; ++x) {
            for (std::int32_t y = 0; y < height; ++y)
                scratch[y] = source[std::ptrdiff_t(y) * sourceStride + x];
            line.run(scratch, 1, destination + x, destinationStride, height, clamp);
            if (!stepOn(progress)) return;
        }
    }
}

namespace {

// The line buffer's tail grows with the deviation; beyond this it would
// only cost memory, the blur being flat long before.
constexpr float kMaxSigma = 100000.0f;

// After a finished row or column: false when the caller cancelled (then no
// step is taken), else one step.
inline bool lineDone(DataStorage::ProgressData* progress)
{
    if (!progress) return true;
    if (progress->isCanceled()) return false;
    progress->step();
    return true;
}

} // namespace

void gaussianBlurFloatDirect(std::int32_t width, std::int32_t height, const float* source,
                             std::int32_t sourceStride, float* destination,
                             std::int32_t destinationStride, const bool* horizontal, float* work,
                             DataStorage::ProgressData* progress, const float* kernel,
                             std::int32_t kernelLength)
{
    if (width <= 0 || height <= 0 || sourceStride < width || destinationStride < width || !kernel ||
        kernelLength < 1 || (kernelLength & 1) == 0)
        return;
    std::vector<float> ownWork;
    if (!work) {
        ownWork.assign(std::size_t(width) * std::size_t(height), 0.0f);
        work = ownWork.data();
    }
    const std::int32_t half = (kernelLength - 1) / 2;
    DataStorage::ProgressStage stage(progress);
    if (progress) progress->setStepCount(width + height);
    if (!horizontal || *horizontal) {
        for (std::int32_t y = 0; y < height; ++y) {
            const float* in = source + std::ptrdiff_t(y) * sourceStride;
            float* out = work + std::ptrdiff_t(y) * width;
            for (std::int32_t x = 0; x < width; ++x)
                out[x] = convolveAt(in, 1, width, x, kernel, half);
            if (!lineDone(progress)) return;
        }
    }
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y)
            destination[std::ptrdiff_t(y) * destinationStride + x] = convolveAt(work + x, width, height, y, kernel, half);
        if (!lineDone(progress)) return;
    }
}

void gaussianBlurFloat(std::int32_t width, std::int32_t height, const float* source,
                       std::int32_t sourceStride, float* destination, std::int32_t destinationStride,
                       float sigma, const bool* horizontal, float* work,
                       DataStorage::ProgressData* progress, bool clamp)
{
    if (width <= 0 || height <= 0 || sourceStride < width || destinationStride < width) return;
    if (!(sigma > 0.0f)) {
        if (destination != source) {
            for (std::int32_t y = 0; y < height; ++y)
                std::memcpy(destination + std::ptrdiff_t(y) * destinationStride,
                            source + std::ptrdiff_t(y) * sourceStride, std::size_t(width) * sizeof(float));
        }
        return;
    }
    sigma = std::min(sigma, kMaxSigma);
    if (width < 4 || height < 4 || sigma < 0.5f) {
        std::vector<float> kernel;
        DataStorage::makeGaussianKernel(kernel, 255, sigma);
        gaussianBlurFloatDirect(width, height, source, sourceStride, destination, destinationStride, horizontal,
                                work, progress, kernel.data(), std::int32_t(kernel.size()));
        return;
    }
    std::vector<float> ownWork;
    if (!work) {
        ownWork.assign(std::size_t(width) * std::size_t(height), 0.0f);
        work = ownWork.data();
    }
    const std::int32_t tail = std::int32_t(std::lround(3.0f * sigma));
    LineBlur line(sigma, std::max(width, height) + tail);
    DataStorage::ProgressStage stage(progress);
    if (progress) progress->setStepCount(width + height);
    if (!horizontal || *horizontal) {
        for (std::int32_t y = 0; y < height; ++y) {
            line.recursive(source + std::ptrdiff_t(y) * sourceStride, 1, work + std::ptrdiff_t(y) * width, 1,
                           width, false);
            if (!lineDone(progress)) return;
        }
    }
    for (std::int32_t x = 0; x < width; ++x) {
        line.recursive(work + x, width, destination + x, destinationStride, height, clamp);
        if (!lineDone(progress)) return;
    }
}

} // namespace Zelto::Document::Filters
