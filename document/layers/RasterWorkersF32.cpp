// The raster-plane workers for one element type (kept apart so that the
// three instantiations compile in parallel).
#include "document/layers/RasterWorkerImpl.h"

namespace Zelto {
namespace Document {

template int transformPlaneNearest<float>(const PixelPlane&, PixelPlane&, const Rect&, const DAffineTransform&,
                                        ProgressData*, const float*);
template int transformPlaneBilinear<float>(const PixelPlane&, PixelPlane&, const Rect&, const DAffineTransform&,
                                         ProgressData*, const float*);
template int transformPlaneBicubic<float>(const PixelPlane&, PixelPlane&, const Rect&, const DAffineTransform&,
                                        ProgressData*, const float*);

} // namespace Document
} // namespace Zelto
