// The caption's halo blur: copies, the direct convolution for small
// buffers, the recursive filter, and uniform buffers at the edges.

#include "gpu/GaussianBlur.h"

#include "datastorage/ProgressData.h"
#include "datastorage/raster/BoxBlur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Zelto::GPU;

TEST(GaussianBlur8, SigmaZeroAndDisabledCopy)
{
    std::vector<uint8_t> src = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::vector<uint8_t> dst(16, 0);
    GaussianBlur8(4, 4, src.data(), 4, dst.data(), 4, 0.0f, nullptr, nullptr, nullptr);
    EXPECT_EQ(dst, src);
    const bool off = false;
    std::fill(dst.begin(), dst.end(), 0);
    GaussianBlur8(4, 4, src.data(), 4, dst.data(), 4, 2.0f, &off, nullptr, nullptr);
    EXPECT_EQ(dst, src);
}

TEST(GaussianBlur8, UniformStaysUniform)
{
    for (auto wh : {std::make_pair(3, 9), std::make_pair(40, 30)}) {
        std::vector<uint8_t> buf(size_t(wh.first) * wh.second, 77);
        GaussianBlur8(wh.first, wh.second, buf.data(), wh.first, buf.data(), wh.first, 1.5f, nullptr, nullptr, nullptr);
        for (uint8_t v : buf)
            ASSERT_EQ(v, 77) << wh.first;
    }
}

TEST(GaussianBlur8, NarrowBuffersTakeTheRenormalisedConvolution)
{
    const int w = 3, h = 5;
    std::vector<uint8_t> src(size_t(w) * h);
    std::mt19937 rng(1);
    for (auto& v : src)
        v = uint8_t(rng());
    std::vector<uint8_t> dst(src.size());
    GaussianBlur8(w, h, src.data(), w, dst.data(), w, 1.0f, nullptr, nullptr, nullptr);
    std::vector<float> k;
    Zelto::DataStorage::makeGaussianKernel(k, 255, 1.0f);
    const int r = int(k.size()) / 2;
    // Reference: rows, then columns, each weight sum renormalised at the edges.
    std::vector<double> rows(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0, ws = 0;
            for (int i = -r; i <= r; ++i)
                if (x + i >= 0 && x + i < w)
                    s += src[size_t(y * w + x + i)] * double(k[size_t(i + r)]), ws += k[size_t(i + r)];
            rows[size_t(y * w + x)] = float(s / ws);
        }
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            double s = 0, ws = 0;
            for (int i = -r; i <= r; ++i)
                if (y + i >= 0 && y + i < h)
                    s += rows[size_t((y + i) * w + x)] * double(k[size_t(i + r)]), ws += k[size_t(i + r)];
            EXPECT_EQ(dst[size_t(y * w + x)], uint8_t(std::trunc(s / ws + 0.5))) << x << "," << y;
        }
}

TEST(GaussianBlur8, RecursiveFilterSpreadsAndKeepsMass)
{
    const int n = 41;
    std::vector<uint8_t> buf(size_t(n) * n, 0);
    buf[size_t(20 * n + 20)] = 255;
    GaussianBlur8(n, n, buf.data(), n, buf.data(), n, 3.0f, nullptr, nullptr, nullptr);
    // The peak spreads symmetrically, falling off from the centre.
    EXPECT_GT(buf[size_t(20 * n + 20)], 0);
    EXPECT_LT(buf[size_t(20 * n + 20)], 255);
    EXPECT_GE(buf[size_t(20 * n + 20)], buf[size_t(20 * n + 23)]);
    EXPECT_EQ(buf[size_t(20 * n + 17)], buf[size_t(17 * n + 20)]);
    EXPECT_EQ(buf[size_t(0)], 0);
}

namespace {

// Counts the reported steps and cancels after a given number.
struct CountingProgress : Zelto::DataStorage::ProgressData
{
    int steps = 0;
    int cancelAfter = -1;
    void step(int32_t n) override
    {
        ProgressData::step(n);
        steps += n;
        if (steps == cancelAfter)
            setCanceled(true);
    }
};

}  // namespace

TEST(GaussianBlur8, ReportsOneStepPerRowAndColumnAndStopsWhenCancelled)
{
    struct Case
    {
        const char* what;
        int w, h;
        float sigma;
        bool enabled;
        int cancelAfter;
        int wantSteps;
    } cases[] = {
        {"recursive filter", 9, 7, 2.0f, true, -1, 16},
        {"direct convolution", 3, 7, 1.0f, true, -1, 10},
        {"disabled: all at once", 9, 7, 2.0f, false, -1, 16},
        {"recursive, cancelled after three rows", 9, 7, 2.0f, true, 3, 3},
        {"direct, cancelled after three rows", 3, 7, 1.0f, true, 3, 3},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> src(size_t(c.w) * c.h), dst(src.size(), 0);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = uint8_t(40 + (i * 37) % 200);
        CountingProgress progress;
        progress.cancelAfter = c.cancelAfter;
        GaussianBlur8(c.w, c.h, src.data(), c.w, dst.data(), c.w, c.sigma, &c.enabled, nullptr, &progress);
        EXPECT_EQ(progress.steps, c.wantSteps) << c.what;
        EXPECT_EQ(progress.stageDepth(), 0) << c.what;  // the stage is closed
        if (c.cancelAfter < 0) {
            EXPECT_DOUBLE_EQ(progress.value(), 1.0) << c.what;
            EXPECT_NE(dst, std::vector<uint8_t>(dst.size(), 0)) << c.what;
        } else {
            // Stopped within the row pass: no column was written.
            EXPECT_EQ(dst, std::vector<uint8_t>(dst.size(), 0)) << c.what;
        }
    }
}
