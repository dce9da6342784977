// The blend families' row kernels with float results (see BlendLanes.h).
#define ZELTO_BLEND_KERNEL_RESULT -3
#include "datastorage/blend/BlendKernelsOf.h"
