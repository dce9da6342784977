// Compile-time converters whose source has float samples.
#include "cmm/StaticProcessing.h"

namespace Zelto {
namespace DataStorage {
namespace Detail {

CMM::cProcessing* newStaticFromFloat(uint32_t s, uint32_t d, const RefPtr<CMM::cXForm>& xf)
{
    return newStaticProcessing(s, d, xf, CodesFloat{}, CodesFloat{});
}

}  // namespace Detail
}  // namespace DataStorage
}  // namespace Zelto
