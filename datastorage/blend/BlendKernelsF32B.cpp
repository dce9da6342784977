// The row kernels with float results of the families in group B of the
// family table (see BlendLanes.h).
#define ZELTO_BLEND_KERNEL_RESULT -3
#define ZELTO_BLEND_KERNEL_FAMILIES ZELTO_BLEND_FAMILIES_B
#include "datastorage/blend/BlendKernelsOf.h"
