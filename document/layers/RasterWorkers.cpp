#include "document/layers/RasterWorkers.h"

#include "document/layers/TransformSampling.h"

namespace Zelto {
namespace Document {

float keysCubic(float t)
{
    t = std::fabs(t);
    if (t < 1.f)
        return keysWeightNear(t);
    if (t < 2.f)
        return keysWeightFar(t);
    return 0.f;
}

namespace {
template <class T>
int dispatch(RasterInterpolation kind, const DataStorage::PixelPlane& s, DataStorage::PixelPlane& d,
             const DataStorage::Rect& r, const DAffineTransform& m, DataStorage::ProgressData* p)
{
    switch (kind) {
    case RasterInterpolation::Nearest:
        return transformPlaneNearest<T>(s, d, r, m, p, nullptr);
    case RasterInterpolation::Bilinear:
        return transformPlaneBilinear<T>(s, d, r, m, p, nullptr);
    case RasterInterpolation::Bicubic:
        break;
    }
    return transformPlaneBicubic<T>(s, d, r, m, p, nullptr);
}
} // namespace

int transformPlane(RasterInterpolation kind, const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                   const DataStorage::Rect& rect, const DAffineTransform& matrix, DataStorage::ProgressData* progress)
{
    switch (source.commonType()) {
    case DataStorage::ElemU8:
        return dispatch<std::uint8_t>(kind, source, destination, rect, matrix, progress);
    case DataStorage::ElemU16:
        return dispatch<std::uint16_t>(kind, source, destination, rect, matrix, progress);
    case DataStorage::ElemF32:
        return dispatch<float>(kind, source, destination, rect, matrix, progress);
    default:
        return 1;
    }
}

} // namespace Document
} // namespace Zelto
