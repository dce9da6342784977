// Fuzz target of the ICC profile reader: any bytes must either load or be
// refused, never crash or read outside the buffer. A profile that loads is
// also pushed through its tables and a transform, which walk what was read.

#include "cmm/Processing.h"
#include "cmm/Profile.h"
#include "cmm/XForm.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

namespace {

void exercise(const Zelto::CMM::cProfile& p)
{
    using namespace Zelto::CMM;
    const uint16_t probes[3][16] = {{0}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                                    {0x1234, 0x8000, 0xFF00, 0x7777, 0x4321, 0x0101, 0x9999, 0xEEEE}};
    for (const auto& tag : p.tags) {
        if (const cLUT* t = std::get_if<cLUT>(&tag.second)) {
            if (!t->isValid())
                continue;
            for (const auto& in : probes) {
                uint16_t out[16] = {0};
                t->Eval(in, out);
            }
        } else if (const cToneCurve* c = std::get_if<cToneCurve>(&tag.second)) {
            cToneCurve inv;
            reverseCurve(*c, inv, 256);
            (void)c->eval(0x8000);
        }
    }
    static const cProfile::ptr_t lab = makeD50LabProfile();
    if (p.deviceClass == fourCC("link") || p.deviceClass == fourCC("nmcl"))
        return;
    const uint32_t channels = uint32_t(colorSpaceChannels(p.colorSpace));
    const cXForm xf(&p, channels * 8 + 2, lab.get(), 0x4001A, 1, cXForm::NoPrecalculation);
    if (!xf.isValid())
        return;
    cInternalProcessing conv(&xf);
    for (const auto& in : probes) {
        uint16_t out[16] = {0};
        conv.convert(in, out, 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (QLoggingCategory::setFilterRules(QStringLiteral("lib.cmm.critical=false")), true);
    (void)quiet;
    Zelto::CMM::cProfile::ptr_t p(new Zelto::CMM::cProfile);
    if (p->loadMemory(data, int64_t(size)))
        exercise(*p);
    return 0;
}
