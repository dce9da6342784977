#include "cmm/ProcessingFactory.h"

#include "cmm/CmmLog.h"
#include "cmm/StaticProcessing.h"

namespace Zelto {
namespace DataStorage {

namespace {

using CMM::Fmt::colorSpace;

bool hasCompileTimeSpace(uint32_t code)
{
    const uint32_t cs = colorSpace(code);
    return cs == CMM::Fmt::SpaceLab || cs == CMM::Fmt::SpaceGray || cs == CMM::Fmt::SpaceRGB ||
           cs == CMM::Fmt::SpaceCMYK;
}

// The code of the compile-time family with the colour space, sample size and
// alpha of the given code.
uint32_t familyCode(uint32_t code)
{
    const uint32_t cs = colorSpace(code);
    const uint32_t colors = cs == CMM::Fmt::SpaceGray ? 1 : cs == CMM::Fmt::SpaceCMYK ? 4 : 3;
    return CMM::Fmt::make(cs, colors, CMM::Fmt::sampleSize(code), CMM::Fmt::extraChannels(code) == 1 ? 1 : 0);
}

// Only a code that is exactly a member of the family gets a compile-time
// converter: another colour count, two or more extras, or a sample size
// without formatters would read or write past the row's pixel stride.
CMM::cProcessing* newStatic(uint32_t s, uint32_t d, const CMM::cXForm::ptr_t& xf)
{
    if (!hasCompileTimeSpace(s) || !hasCompileTimeSpace(d) || familyCode(s) != s || familyCode(d) != d)
        return nullptr;
    const uint32_t ss = CMM::Fmt::sampleSize(s), ds = CMM::Fmt::sampleSize(d);
    if (ss == CMM::Fmt::SampleFloat)
        return ds == CMM::Fmt::SampleFloat ? Detail::newStaticFromFloat(s, d, xf) : nullptr;
    if (ds == CMM::Fmt::SampleFloat)
        return nullptr;
    return ss == CMM::Fmt::Sample8 ? Detail::newStaticFrom8(s, d, xf) : Detail::newStaticFrom16(s, d, xf);
}

}  // namespace

CMM::cProcessing::ptr_t createCmmProcessing(const CMM::cXForm::ptr_t& xf)
{
    if (!xf || !xf->isValid()) {
        ZCMM_CRITICAL("XForm not valid\n");
        return CMM::cProcessing::ptr_t();
    }
    const uint32_t s = xf->inputFormat, d = xf->outputFormat;
    if (CMM::Fmt::reserved12(s) || CMM::Fmt::flavour(s) || CMM::Fmt::reserved12(d) || CMM::Fmt::flavour(d)) {
        ZCMM_CRITICAL("Pixel format not supported\n");
        return CMM::cProcessing::ptr_t();
    }
    if (CMM::Fmt::reverse(s) || CMM::Fmt::rotate(s) || CMM::Fmt::reverse(d) || CMM::Fmt::rotate(d))
        return CMM::cProcessing::ptr_t(new cDefCMMProcessing(xf));
    if (CMM::cProcessing* made = newStatic(s, d, xf))
        return CMM::cProcessing::ptr_t(made);
    return CMM::cProcessing::ptr_t(new cDefCMMProcessing(xf));
}

}  // namespace DataStorage
}  // namespace Zelto
