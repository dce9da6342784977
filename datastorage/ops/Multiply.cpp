#include "datastorage/ops/Multiply.h"

namespace Zelto {
namespace DataStorage {

BaseDataProcessing::ptr_t& DataProcessing_mul<>::create(BaseDataProcessing::ptr_t& out, int32_t r, int32_t a,
                                                        int32_t b)
{
    return createDataProcessing<DataProcessing_mul>(out, r, a, b);
}

BaseDataProcessing::ptr_t& DataProcessing_invert_mul<>::create(BaseDataProcessing::ptr_t& out, int32_t r,
                                                               int32_t a, int32_t b)
{
    return createDataProcessing<DataProcessing_invert_mul>(out, r, a, b);
}

BaseDataProcessing::ptr_t& createDataProcessing_mul(BaseDataProcessing::ptr_t& out, int32_t r, int32_t a,
                                                   int32_t b)
{
    return DataProcessing_mul<>::create(out, r, a, b);
}

BaseDataProcessing::ptr_t& createDataProcessing_invert_mul(BaseDataProcessing::ptr_t& out, int32_t r,
                                                          int32_t a, int32_t b)
{
    return DataProcessing_invert_mul<>::create(out, r, a, b);
}

} // namespace DataStorage
} // namespace Zelto
