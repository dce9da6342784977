// The blend families' row kernels with u16 results (see BlendLanes.h).
#define ZELTO_BLEND_KERNEL_RESULT -2
#include "datastorage/blend/BlendKernelsOf.h"
