#pragma once

// The process entry of the slave executable and the error report shown to
// the user when the exchange with the host fails.

#include <cstdint>
#include <map>
#include <string>

namespace Zelto::Glue {

// The host process (set from the exchange file's master pid).
extern uint64_t host_id;

bool isProcessAlive(int32_t pid);
bool hostIsAlive();

// The "RPC Error" alert.
void showRpcError(const std::string& text);
// Bridge log + alert; the version block precedes the message.
void reportRpcError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The plug-in's information: a stand-in for the bundle's information
// dictionary (the plug-in module's executable name and version).
struct BundleInfo {
    bool hasInfo = true;
    std::map<std::string, std::string> values;
};
const BundleInfo* pluginBundle();
std::string bundleInfoString(const BundleInfo* bundle, const std::string& key);
std::string bundleVersionText();

// "<os> <version> (<arch>)  Processors:<n> RAM:<m>Mb"
std::string systemInfoText();

// What the executable plugs in before the command loop runs.
struct ProcessHooks {
    // Shows the installation message (fewer than three arguments).
    void (*installMessage)(int argc, char** argv) = nullptr;
    // Starts the application log on the given file.
    void (*startLogging)(const char* appLogPath) = nullptr;
};

// The process entry: returns the exit status (-1, 0, or what the loop gives).
int processMain(int argc, char** argv, const ProcessHooks& hooks);

constexpr const char* InstallMessage =
    "Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.";

} // namespace Zelto::Glue
