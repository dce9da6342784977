#include "ProductInfo.h"

#ifndef ZELTO_BUILD_VERSION
#define ZELTO_BUILD_VERSION "12.6.2116.25359"
#endif

namespace ProductInfo {
const char* name() { return "Verdaline"; }
const char* productName() { return name(); }
const char* versionString() { return "12.6"; }
bool isPlugin() { return true; }
const char* fullVersionString() { return ZELTO_BUILD_VERSION " plugin" " (64bit)"; }
const char* organizationName() { return "ZELTO"; }
const char* organizationDomain() { return "zelto.com"; }
const char* webHost() { return "www.zelto.com"; }
} // namespace ProductInfo
