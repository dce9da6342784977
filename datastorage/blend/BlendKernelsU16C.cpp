// The row kernels with u16 results of the families in group C of the
// family table (see BlendLanes.h).
#define ZELTO_BLEND_KERNEL_RESULT -2
#define ZELTO_BLEND_KERNEL_FAMILIES ZELTO_BLEND_FAMILIES_C
#include "datastorage/blend/BlendKernelsOf.h"
