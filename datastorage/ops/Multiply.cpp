#include "datastorage/ops/Multiply.h"

namespace Zelto {
namespace DataStorage {

ZELTO_DATA_PROCESSING_FACTORY_3(DataProcessing_mul, createDataProcessing_mul)
ZELTO_DATA_PROCESSING_FACTORY_3(DataProcessing_invert_mul, createDataProcessing_invert_mul)

} // namespace DataStorage
} // namespace Zelto
