#include "gpu/GaussianBlur.h"

#include "datastorage/ProgressData.h"
#include "datastorage/raster/BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zelto {
namespace GPU {

namespace {

uint8_t toByte(double v)
{
    const double r = v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
    return uint8_t(std::min(255.0, std::max(0.0, r)));
}

void copyRows(int width, int height, const uint8_t* src, int srcStride, uint8_t* dst, int dstStride)
{
    if (src == dst && srcStride == dstStride)
        return;
    for (int y = 0; y < height; ++y)
        std::memmove(dst + size_t(y) * dstStride, src + size_t(y) * srcStride, size_t(width));
}

// One line of the recursive filter, extended at the end by e samples.
void recursiveLine(std::vector<double>& line, int e, double B, double b1, double b2, double b3)
{
    const int n = int(line.size());
    line.resize(size_t(n + e), line.empty() ? 0.0 : line.back());
    std::vector<double> w(line.size());
    double w1 = line[0], w2 = line[0], w3 = line[0];
    for (size_t i = 0; i < line.size(); ++i) {
        w[i] = B * line[i] + b1 * w1 + b2 * w2 + b3 * w3;
        w3 = w2, w2 = w1, w1 = w[i];
    }
    double v1 = w.back(), v2 = w.back(), v3 = w.back();
    for (size_t i = line.size(); i-- > 0;) {
        line[i] = B * w[i] + b1 * v1 + b2 * v2 + b3 * v3;
        v3 = v2, v2 = v1, v1 = line[i];
    }
    line.resize(size_t(n));
}

// The nested stage of one blur: one step per row and per column.
class LineProgress
{
public:
    LineProgress(DataStorage::ProgressData* progress, int width, int height)
        : m_stage(progress), m_steps(width + height)
    {
        if (progress)
            progress->setStepCount(m_steps);
    }
    // False once the owner has cancelled.
    bool running() const { return !m_stage.data() || !m_stage.data()->isCanceled(); }
    void line()
    {
        if (m_stage.data())
            m_stage.data()->step();
    }
    void all()
    {
        if (m_stage.data())
            m_stage.data()->step(m_steps);
    }

private:
    DataStorage::ProgressStage m_stage;
    int m_steps;
};

// With enabled false the rows are copied and the whole stage reported.
bool copiedWhenDisabled(int width, int height, const uint8_t* src, int srcStride, uint8_t* dst, int dstStride,
                        const bool* enabled, LineProgress& progress)
{
    if (!enabled || *enabled)
        return false;
    copyRows(width, height, src, srcStride, dst, dstStride);
    progress.all();
    return true;
}

}  // namespace

void ConvolveSeparable8(int width, int height, const uint8_t* src, int srcStride, uint8_t* dst, int dstStride,
                        const bool* enabled, float* work, const std::vector<float>& kernel,
                        DataStorage::ProgressData* progressData)
{
    LineProgress progress(progressData, width, height);
    if (copiedWhenDisabled(width, height, src, srcStride, dst, dstStride, enabled, progress))
        return;
    std::vector<float> own;
    if (!work) {
        own.resize(size_t(width) * height);
        work = own.data();
    }
    const int r = int(kernel.size()) / 2;
    auto tap = [&](int x, int n, auto at) {
        double sum = 0, weights = 0;
        for (int k = std::max(0, x - r); k <= std::min(n - 1, x + r); ++k) {
            sum += double(at(k)) * kernel[size_t(k - x + r)];
            weights += kernel[size_t(k - x + r)];
        }
        return weights > 0 ? sum / weights : 0.0;
    };
    for (int y = 0; y < height && progress.running(); ++y, progress.line()) {
        const uint8_t* row = src + size_t(y) * srcStride;
        for (int x = 0; x < width; ++x)
            work[size_t(y) * width + x] = float(tap(x, width, [&](int k) { return row[k]; }));
    }
    for (int x = 0; x < width && progress.running(); ++x, progress.line())
        for (int y = 0; y < height; ++y)
            dst[size_t(y) * dstStride + x] = toByte(tap(y, height, [&](int k) { return work[size_t(k) * width + x]; }));
}

void GaussianBlur8(int width, int height, const uint8_t* src, int srcStride, uint8_t* dst, int dstStride,
                   float sigma, const bool* enabled, float* work, DataStorage::ProgressData* progressData)
{
    if (sigma <= 0) {
        copyRows(width, height, src, srcStride, dst, dstStride);
        return;
    }
    if (width < 4 || height < 4 || sigma < 0.5f) {
        std::vector<float> kernel;
        DataStorage::makeGaussianKernel(kernel, 255, sigma);
        ConvolveSeparable8(width, height, src, srcStride, dst, dstStride, enabled, work, kernel, progressData);
        return;
    }
    LineProgress progress(progressData, width, height);
    if (copiedWhenDisabled(width, height, src, srcStride, dst, dstStride, enabled, progress))
        return;
    std::vector<float> own;
    if (!work) {
        own.resize(size_t(width) * height);
        work = own.data();
    }
    const double s = sigma;
    const double q = s >= 2.5 ? 0.98711 * s - 0.96330 : 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * s);
    const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q * q + 0.422205 * q * q * q;
    const double b1 = (2.44413 * q + 2.85619 * q * q + 1.26661 * q * q * q) / b0;
    const double b2 = -(1.4281 * q * q + 1.26661 * q * q * q) / b0;
    const double b3 = 0.422205 * q * q * q / b0;
    const double B = 1 - (b1 + b2 + b3);
    const int e = int(std::round(3 * s));
    std::vector<double> line;
    for (int y = 0; y < height && progress.running(); ++y, progress.line()) {
        const uint8_t* row = src + size_t(y) * srcStride;
        line.assign(row, row + width);
        recursiveLine(line, e, B, b1, b2, b3);
        for (int x = 0; x < width; ++x)
            work[size_t(y) * width + x] = float(line[size_t(x)]);
    }
    for (int x = 0; x < width && progress.running(); ++x, progress.line()) {
        line.resize(size_t(height));
        for (int y = 0; y < height; ++y)
            line[size_t(y)] = work[size_t(y) * width + x];
        recursiveLine(line, e, B, b1, b2, b3);
        for (int y = 0; y < height; ++y)
            dst[size_t(y) * dstStride + x] = toByte(line[size_t(y)]);
    }
}

}  // namespace GPU
}  // namespace Zelto
