#pragma once

// The bridge log: line-oriented diagnostics of the exchange with the host,
// appended to the file named by the second command-line argument, plus the
// text forms of four-character codes used by the parameter code.

#include <cstdint>
#include <string>

namespace Zelto::RPC {

// Stores a private copy of the bridge log path (an empty path unsets it).
void setBridgeLogFile(const char* path);
const std::string& bridgeLogFile();
// Role letter of the line prefix: 'S' in the slave, 'M' in the host emulator.
void setBridgeLogRole(char role);

// Whether a `ZELTO_RPC_LOG` value switches the bridge log on (null = unset).
bool bridgeLogSwitchValue(const char* value);
// The switch as read once from the environment (tests may force it).
bool bridgeLogEnabled();
void forceBridgeLogEnabled(bool on);

void bridgeLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void bridgeLogAlways(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Appends text as it is, without the role prefix (the error report).
void bridgeLogRaw(const std::string& text);

// A broken protocol or precondition: logs "ASSERTION FAILED: ..." and ends the
// process through the fatal handler; it never returns.
[[noreturn]] void assertionFailed(const char* file, int line, const char* func, const char* cond);
using FatalHandler = void (*)();
// Replaces what ends the process after an assertion line; the handler must
// not return (a test may throw instead). Returns the previous handler.
FatalHandler setFatalHandler(FatalHandler handler);

uint32_t code_from_string(const std::string& text);
std::string code_to_string(uint32_t code);
std::string code_to_quoted(uint32_t code);
// Copies a length-prefixed string (length byte and up to 255 characters);
// adds a zero after the last character when there is room below 256 bytes.
void copyPascalString(uint8_t* destination, const uint8_t* source);

} // namespace Zelto::RPC

#define RPC_ASSERT(cond)                                                                     \
    do {                                                                                     \
        if (!(cond))                                                                         \
            ::Zelto::RPC::assertionFailed(__FILE__, __LINE__, __func__, #cond);              \
    } while (0)
