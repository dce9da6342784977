// Fuzz target: the INFO text of the host's descriptor parameters, parsed and
// then read through the plug-in's read-descriptor procedures.

#include "FuzzSupport.h"

#include "RPC/GlueAPI.h"
#include "RPC/RpcProtocol.h"

#include <string>

using namespace Zelto::RPC;
using namespace Zelto::Glue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUpOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t count = 0;
    parseParameterText(text, &count);
    if (!loadParametersText(text))
        return 0;
    const ReadDescriptorProcs& r = gReadDescriptorProcs;
    PIReadDescriptor token = fromValue<PIReadDescriptor>(SPD_Token);
    for (int guard = 0; guard < 10000; ++guard) {
        try {
            uint32_t key = 0, type = 0;
            int32_t flags = 0;
            if (!r.getKeyProc(token, &key, &type, &flags))
                break;
        } catch (const std::exception&) {
            break; // a parameter without its fields ends the walk
        }
        int32_t i = 0;
        double d = 0, lo = -1, hi = 1;
        Boolean b = 0;
        uint8_t str[256];
        uint32_t e = 0;
        Handle h = nullptr;
        for (int step = 0; step < 7; ++step) {
            try {
                switch (step) {
                case 0: r.getIntegerProc(token, &i); break;
                case 1: r.getFloatProc(token, &d); break;
                case 2: r.getBooleanProc(token, &b); break;
                case 3: r.getStringProc(token, str); break;
                case 4: r.getEnumeratedProc(token, &e); break;
                case 5: r.getPinnedFloatProc(token, &lo, &hi, &d); break;
                case 6: r.getTextProc(token, &h); break;
                }
            } catch (const std::exception&) {
            }
        }
    }
    releaseParameters();
    return 0;
}
