// The raster-plane workers for one element type (kept apart so that the
// three instantiations compile in parallel).
#include "document/layers/RasterWorkerImpl.h"

namespace Zelto {
namespace Document {

template int transformPlaneNearest<std::uint16_t>(const PixelPlane&, PixelPlane&, const Rect&, const DAffineTransform&,
                                        ProgressData*, const std::uint16_t*);
template int transformPlaneBilinear<std::uint16_t>(const PixelPlane&, PixelPlane&, const Rect&, const DAffineTransform&,
                                         ProgressData*, const std::uint16_t*);
template int transformPlaneBicubic<std::uint16_t>(const PixelPlane&, PixelPlane&, const Rect&, const DAffineTransform&,
                                        ProgressData*, const std::uint16_t*);

} // namespace Document
} // namespace Zelto
