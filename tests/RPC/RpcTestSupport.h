#pragma once

// Shared pieces of the bridge tests: a private temporary folder, unique
// exchange-file names and small file helpers.

#include "support/Waits.h"
#include "tools/HostEmulator.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace RpcTest {

inline std::string tempDir()
{
    static std::string dir = [] {
        std::string pattern = "/tmp/zelto-rpc-test-XXXXXX";
        const char* made = ::mkdtemp(&pattern[0]);
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

// A file name unique in this process and across test processes; the
// semaphores are named after it.
inline std::string uniqueName(const std::string& stem)
{
    static int counter = 0;
    return stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool fileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

inline Zelto::HostEmu::Options exchangeOptions(bool counterMode)
{
    Zelto::HostEmu::Options o;
    o.exchangePath = tempDir() + "/" + uniqueName("xchg");
    o.counterMode = counterMode;
    o.answerTimeoutMs = Zelto::Test::kHangLimitMs;
    return o;
}

inline const char* modeName(bool counterMode) { return counterMode ? "Counter" : "Semaphore"; }

} // namespace RpcTest
