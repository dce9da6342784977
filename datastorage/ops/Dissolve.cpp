#include "datastorage/ops/Dissolve.h"

namespace Zelto {
namespace DataStorage {

BaseDataProcessing::ptr_t& DataProcessing_alpha_dissolve<>::create(BaseDataProcessing::ptr_t& out, int32_t r,
                                                                   int32_t s)
{
    return createDataProcessing<DataProcessing_alpha_dissolve>(out, r, s);
}

BaseDataProcessing::ptr_t& createDataProcessing_alpha_dissolve(BaseDataProcessing::ptr_t& out, int32_t r,
                                                              int32_t s, uint32_t seed)
{
    return createDataProcessingWith<DataProcessing_alpha_dissolve>(
        out,
        [seed](auto& op) {
            if (seed != 0)
                op.setSeed(seed);
        },
        r, s);
}

} // namespace DataStorage
} // namespace Zelto
