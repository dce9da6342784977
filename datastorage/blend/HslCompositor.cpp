// The HSL compositor's factory and its 81 members.
#include "datastorage/blend/HslCompositor.h"

namespace Zelto {
namespace DataStorage {

ZELTO_HSL_MEMBERS_OF(-1)
ZELTO_HSL_MEMBERS_OF(-2)
ZELTO_HSL_MEMBERS_OF(-3)

BaseDataProcessing::ptr_t& DataProcessingHSL<>::create(BaseDataProcessing::ptr_t& out, int32_t r, int32_t x1,
                                                       int32_t a1, int32_t x2, int32_t a2, int32_t x3)
{
    if (a1 != x1)
        qFatal("Assert a1 channelType same as x1 channelType\n");
    if (x3 != kTypeF32)
        qFatal("Assert x3 channelType same as x1 channelType\n");
    static BaseDataProcessing* (*const byResult[])(int32_t, int32_t, int32_t) = {
        &Blend::newCombinerFor<DataProcessingHSL, kTypeU8, kTypeF32>,
        &Blend::newCombinerFor<DataProcessingHSL, kTypeU16, kTypeF32>,
        &Blend::newCombinerFor<DataProcessingHSL, kTypeF32, kTypeF32>};
    out = BaseDataProcessing::ptr_t(Blend::newCombiner(byResult, r, x1, a1, x2, a2));
    return out;
}

} // namespace DataStorage
} // namespace Zelto
