// Factories of the interpolation operators. Both name only the first three
// type codes when they refuse a combination.
#include "datastorage/interp/MaskedInterpolation.h"
#include "datastorage/interp/PremulInterpolation.h"

namespace Zelto {
namespace DataStorage {

namespace {

template <template <int...> class Family>
BaseDataProcessing::ptr_t& createFour(BaseDataProcessing::ptr_t& out, int32_t r, int32_t x, int32_t y, int32_t t)
{
    const int32_t codes[] = {r, x, y, t};
    Ops::NoInit init;
    BaseDataProcessing* made = Ops::newForTypes<Family, 4>(codes, init);
    if (!made)
        Ops::logUnsupportedTypes(codes, 3);
    out = BaseDataProcessing::ptr_t(made);
    return out;
}

} // namespace

BaseDataProcessing::ptr_t& DataProcessing_ipol3<>::create(BaseDataProcessing::ptr_t& out, int32_t r, int32_t a,
                                                          int32_t b, int32_t t)
{
    return createFour<DataProcessing_ipol3>(out, r, a, b, t);
}

BaseDataProcessing::ptr_t& DataProcessing_ipol5<>::create(BaseDataProcessing::ptr_t& out, int32_t r, int32_t p1,
                                                          int32_t p2, int32_t t)
{
    return createFour<DataProcessing_ipol5>(out, r, p1, p2, t);
}

BaseDataProcessing::ptr_t& createDataProcessing_ipol3(BaseDataProcessing::ptr_t& out, int32_t r, int32_t a,
                                                     int32_t b, int32_t t)
{
    return DataProcessing_ipol3<>::create(out, r, a, b, t);
}

BaseDataProcessing::ptr_t& createDataProcessing_ipol5(BaseDataProcessing::ptr_t& out, int32_t r, int32_t p1,
                                                     int32_t p2, int32_t t)
{
    return DataProcessing_ipol5<>::create(out, r, p1, p2, t);
}

} // namespace DataStorage
} // namespace Zelto
