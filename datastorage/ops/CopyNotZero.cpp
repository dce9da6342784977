#include "datastorage/ops/CopyNotZero.h"

namespace Zelto {
namespace DataStorage {

ZELTO_DATA_PROCESSING_FACTORY_3(DataProcessing_copy_not_zero, createDataProcessing_copy_not_zero)

} // namespace DataStorage
} // namespace Zelto
