#include "datastorage/ops/AlphaBlend.h"

namespace Zelto {
namespace DataStorage {

BaseDataProcessing::ptr_t& DataProcessing_alpha_blend<>::create(BaseDataProcessing::ptr_t& out, int32_t r,
                                                                int32_t a, int32_t m)
{
    return createDataProcessing<DataProcessing_alpha_blend>(out, r, a, m);
}

BaseDataProcessing::ptr_t& createDataProcessing_alpha_blend(BaseDataProcessing::ptr_t& out, int32_t r,
                                                           int32_t a, int32_t m)
{
    return DataProcessing_alpha_blend<>::create(out, r, a, m);
}

} // namespace DataStorage
} // namespace Zelto
