#include "ProductInfo.h"

#ifndef ZELTO_BUILD_VERSION
#define ZELTO_BUILD_VERSION "1.0.0.1"
#endif

namespace ProductInfo {
const char* name() { return "Verdaline"; }
const char* fullVersionString() { return ZELTO_BUILD_VERSION " plugin" " (64bit)"; }
const char* organizationName() { return "ZELTO"; }
const char* organizationDomain() { return "zelto.com"; }
const char* webHost() { return "www.zelto.com"; }
} // namespace ProductInfo
