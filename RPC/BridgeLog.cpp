#include "RPC/BridgeLog.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Zelto::RPC {

namespace {
std::string g_logPath;
char g_role = 'S';
std::once_flag g_switchOnce;
std::atomic<int> g_switch{-1};

[[noreturn]] void defaultFatal()
{
    std::fflush(nullptr);
    std::_Exit(15);
}
std::atomic<FatalHandler> g_fatal{&defaultFatal};

void appendToLog(const char* text, size_t len)
{
    if (g_logPath.empty()) {
        std::fputs("!!! Log file for thunk is not set !!!\n", stderr);
        return;
    }
    if (FILE* f = std::fopen(g_logPath.c_str(), "a+")) {
        std::fwrite(text, 1, len, f);
        std::fclose(f);
    }
}

void writeLine(const char* format, va_list args)
{
    char line[4096];
    int n = std::snprintf(line, sizeof line, "[%c]: ", g_role);
    if (n < 0)
        n = 0;
    int m = std::vsnprintf(line + n, sizeof line - size_t(n), format, args);
    size_t len = m < 0 ? size_t(n) : std::min(sizeof line - 1, size_t(n) + size_t(m));
    appendToLog(line, len);
}
} // namespace

void setBridgeLogFile(const char* path) { g_logPath = path ? path : ""; }
const std::string& bridgeLogFile() { return g_logPath; }
void setBridgeLogRole(char role) { g_role = role; }

bool bridgeLogSwitchValue(const char* v)
{
    if (!v)
        return false;
    const char c = v[0];
    if (c == '0' || c == 'n' || c == 'N')
        return false;
    if (c == 'o' || c == 'O')
        return !(v[1] == 'f' || v[1] == 'F');
    return true;
}

bool bridgeLogEnabled()
{
    std::call_once(g_switchOnce, [] {
        int expected = -1;
        g_switch.compare_exchange_strong(expected, bridgeLogSwitchValue(std::getenv("ZELTO_RPC_LOG")) ? 1 : 0);
    });
    return g_switch.load() == 1;
}

void forceBridgeLogEnabled(bool on)
{
    bridgeLogEnabled(); // consume the one-time read first
    g_switch.store(on ? 1 : 0);
}

void bridgeLog(const char* format, ...)
{
    if (!bridgeLogEnabled())
        return;
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}

void bridgeLogAlways(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}

void bridgeLogRaw(const std::string& text) { appendToLog(text.data(), text.size()); }

FatalHandler setFatalHandler(FatalHandler handler) { return g_fatal.exchange(handler ? handler : &defaultFatal); }

void assertionFailed(const char* file, int line, const char* func, const char* cond)
{
    const char* shortFile = file;
    for (const char* p = file; (p = std::strstr(p, "RPC/")) != nullptr; ++p)
        shortFile = p;
    bridgeLogAlways("ASSERTION FAILED: %s:%d, %s: %s\n", shortFile, line, func, cond);
    g_fatal.load()();
    defaultFatal(); // a handler that returns still must not let the exchange go on
}

uint32_t code_from_string(const std::string& text)
{
    // A "0x" number wins over the four-character form ("0x10" is 16).
    if (text.rfind("0x", 0) == 0) {
        unsigned long v = 0;
        if (text.size() == 2 || std::sscanf(text.c_str() + 2, "%lx", &v) != 1)
            return 0;
        return uint32_t(v);
    }
    if (text.size() == 4)
        return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
               (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
    bridgeLog("code_from_string : unexpected parameter '%s'\n", text.c_str());
    return 0;
}

std::string code_to_string(uint32_t code)
{
    char out[16];
    for (int i = 0; i < 4; ++i) {
        const signed char c = static_cast<signed char>(code >> (24 - 8 * i));
        if (c < 32) {
            std::snprintf(out, sizeof out, "0x%08X", code);
            return out;
        }
        out[i] = char(c);
    }
    return std::string(out, 4);
}

std::string code_to_quoted(uint32_t code)
{
    std::string s = "'";
    for (int i = 0; i < 4; ++i) {
        const unsigned char c = static_cast<unsigned char>(code >> (24 - 8 * i));
        if (!std::isprint(c)) {
            char out[16];
            std::snprintf(out, sizeof out, "0x%X", code);
            return out;
        }
        s += char(c);
    }
    return s + "'";
}

void copyPascalString(uint8_t* destination, const uint8_t* source)
{
    const uint8_t n = source[0];
    std::memcpy(destination, source, size_t(n) + 1);
    if (n < 255)
        destination[n + 1] = 0;
}

} // namespace Zelto::RPC
