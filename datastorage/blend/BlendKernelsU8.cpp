// The blend families' row kernels with u8 results (see BlendLanes.h).
#define ZELTO_BLEND_KERNEL_RESULT -1
#include "datastorage/blend/BlendKernelsOf.h"
