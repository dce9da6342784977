#pragma once

// Shared set-up of the bridge fuzz targets: assertion lines throw instead of
// ending the process, and the bridge log goes nowhere.

#include "RPC/BridgeLog.h"
#include "RPC/GlueMain.h"

#include <stdexcept>

#include <unistd.h>

namespace FuzzSupport {

inline void throwOnAssertion() { throw std::logic_error("assertion"); }

inline void setUpOnce()
{
    static const bool done = [] {
        Zelto::RPC::setBridgeLogFile("/dev/null");
        Zelto::RPC::forceBridgeLogEnabled(false);
        Zelto::Glue::host_id = uint64_t(::getpid());
        return true;
    }();
    (void)done;
    Zelto::RPC::setFatalHandler(&throwOnAssertion);
}

} // namespace FuzzSupport
