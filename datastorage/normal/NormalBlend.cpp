#include "datastorage/normal/NormalBlend.h"

#include <QtGlobal>

namespace Zelto {
namespace DataStorage {

namespace {
// The members by (R, X1, X2, M); the backdrop alpha follows X1.
template <int R, int X1, int X2, int M> using BlendOf = DataProcessing_blend<R, X1, X1, X2, M>;
} // namespace

BaseDataProcessing::ptr_t& DataProcessing_blend<>::create(BaseDataProcessing::ptr_t& out, int32_t r, int32_t x1,
                                                          int32_t a1, int32_t x2, int32_t m)
{
    if (x1 != a1)
        qFatal("Assert x1 channelType same as a1 channelType\n");
    const int32_t codes[] = {r, x1, x2, m};
    Ops::NoInit init;
    BaseDataProcessing* made = Ops::newForTypes<BlendOf, 4>(codes, init);
    if (!made)
    {
        const int32_t named[] = {r, x1, x2};
        Ops::logUnsupportedTypes(named, 3);
    }
    out = BaseDataProcessing::ptr_t(made);
    return out;
}

BaseDataProcessing::ptr_t& createDataProcessing_blend(BaseDataProcessing::ptr_t& out, int32_t r, int32_t x1,
                                                     int32_t a1, int32_t x2, int32_t m)
{
    return DataProcessing_blend<>::create(out, r, x1, a1, x2, m);
}

} // namespace DataStorage
} // namespace Zelto
