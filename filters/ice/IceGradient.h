#pragma once
// The slope of a float channel as large as the image, worked in megatiles:
// blocks of up to 998 x 998 elements copied with a 13-element border into
// plain float buffers, so that the arithmetic never touches tiles.

#include "datastorage/DataChannel.h"

#include <memory>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

class MegatileProcessing
{
public:
    static constexpr int kCore = 998;
    static constexpr int kBorder = 13;
    static constexpr int kSide = kCore + 2 * kBorder; // 1024

    MegatileProcessing(const DataStorage::DataChannel* source, DataStorage::DataChannel* destinationX,
                       DataStorage::DataChannel* destinationY)
        : m_source(source), m_destinationX(destinationX), m_destinationY(destinationY)
    {
    }
    virtual ~MegatileProcessing() = default;

    // Writes the rectangle of both destinations; false when cancelled or
    // when a block said so.
    bool run(const DataStorage::Rect& rect, DataStorage::ProgressData* progress);

    // input holds bufferRect row by row; the outputs receive core row by
    // row (core inside bufferRect). False when cancelled.
    virtual bool processMegatile(const DataStorage::Rect& bufferRect, const float* input,
                                 const DataStorage::Rect& core, float* outX, float* outY,
                                 DataStorage::ProgressData* progress) = 0;

private:
    const DataStorage::DataChannel* m_source;
    DataStorage::DataChannel* m_destinationX;
    DataStorage::DataChannel* m_destinationY;
};

// Separable derivative-of-Gaussian: x is the derivative along x of the
// channel smoothed along y, y the other way round. Kernels are not
// normalised.
class GradientMegatiles : public MegatileProcessing
{
public:
    GradientMegatiles(const DataStorage::DataChannel* source, DataStorage::DataChannel* destinationX,
                      DataStorage::DataChannel* destinationY, float sigma);

    bool processMegatile(const DataStorage::Rect& bufferRect, const float* input, const DataStorage::Rect& core,
                         float* outX, float* outY, DataStorage::ProgressData* progress) override;

    int taps() const { return m_taps; }
    double smoothing(int i) const { return m_smoothing[i]; }
    double derivative(int i) const { return m_derivative[i]; }

private:
    double m_smoothing[13] = {};
    double m_derivative[13] = {};
    int m_taps = 13;
    // Left unwritten until a block fills them: a fresh megatile's worth of
    // zeros costs a page fault per page before the first row.
    std::unique_ptr<float[]> m_verticalPass;
    std::unique_ptr<float[]> m_horizontalPass;
};

} // namespace Zelto::Document::Filters
