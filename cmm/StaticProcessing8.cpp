// Compile-time converters whose source has 8-bit samples.
#include "cmm/StaticProcessing.h"

namespace Zelto {
namespace DataStorage {
namespace Detail {

CMM::cProcessing* newStaticFrom8(uint32_t s, uint32_t d, const RefPtr<CMM::cXForm>& xf)
{
    return newStaticProcessing(s, d, xf, Codes8{}, CodesInt{});
}

}  // namespace Detail
}  // namespace DataStorage
}  // namespace Zelto
