#include "datastorage/ops/AlphaBlend.h"

namespace Zelto {
namespace DataStorage {

ZELTO_DATA_PROCESSING_FACTORY_3(DataProcessing_alpha_blend, createDataProcessing_alpha_blend)

} // namespace DataStorage
} // namespace Zelto
