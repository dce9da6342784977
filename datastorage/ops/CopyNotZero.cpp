#include "datastorage/ops/CopyNotZero.h"

namespace Zelto {
namespace DataStorage {

BaseDataProcessing::ptr_t& DataProcessing_copy_not_zero<>::create(BaseDataProcessing::ptr_t& out, int32_t r,
                                                                  int32_t a, int32_t b)
{
    return createDataProcessing<DataProcessing_copy_not_zero>(out, r, a, b);
}

BaseDataProcessing::ptr_t& createDataProcessing_copy_not_zero(BaseDataProcessing::ptr_t& out, int32_t r,
                                                             int32_t a, int32_t b)
{
    return DataProcessing_copy_not_zero<>::create(out, r, a, b);
}

} // namespace DataStorage
} // namespace Zelto
