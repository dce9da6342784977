// The factories of the blend families of the table.
#include "datastorage/blend/CombinerFn.h"

namespace Zelto {
namespace DataStorage {

void CombinerBase::setOpacity(float o)
{
    m_opacity = o;
    m_clampedOpacity = Blend::clampOpacity(o);
}

bool CombinerBase::needsClassify() const { return m_clampedOpacity == 0.0f; }

namespace Blend {

BaseDataProcessing* newCombiner(BaseDataProcessing* (*const* byResult)(int32_t, int32_t, int32_t), int32_t r,
                                int32_t x1, int32_t a1, int32_t x2, int32_t a2)
{
    if (x1 != a1)
        qFatal("Assert x1 channelType same as a1 channelType\n");
    BaseDataProcessing* made = nullptr;
    if (r == kTypeU8 || r == kTypeU16 || r == kTypeF32)
        made = byResult[kTypeU8 - r](x1, x2, a2);
    if (!made)
    {
        const int32_t named[] = {r, x1, x2};
        Ops::logUnsupportedTypes(named, 3);
    }
    return made;
}

} // namespace Blend

#define ZELTO_BLEND_DEFINE_FACTORY(name, Name, kernels)                                            \
    BaseDataProcessing::ptr_t& DataProcessing_##name<>::create(BaseDataProcessing::ptr_t& out, int32_t r, int32_t x1, \
                                                               int32_t a1, int32_t x2, int32_t a2) \
    {                                                                                              \
        static BaseDataProcessing* (*const byResult[])(int32_t, int32_t, int32_t) = {              \
            &Blend::newCombinerFor<DataProcessing_##name, kTypeU8>,                                \
            &Blend::newCombinerFor<DataProcessing_##name, kTypeU16>,                               \
            &Blend::newCombinerFor<DataProcessing_##name, kTypeF32>};                              \
        out = BaseDataProcessing::ptr_t(Blend::newCombiner(byResult, r, x1, a1, x2, a2));          \
        return out;                                                                                \
    }
ZELTO_BLEND_FAMILIES(ZELTO_BLEND_DEFINE_FACTORY)

} // namespace DataStorage
} // namespace Zelto
