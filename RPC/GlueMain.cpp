#include "RPC/GlueMain.h"

#include "platform/Alert.h"
#include "platform/NSZeltoApplication.h"
#include "platform/SystemInfo.h"
#include "RPC/BridgeLog.h"
#include "RPC/GlueEntryPoint2.h"
#include "kernel/ProductInfo.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace Zelto::Glue {

uint64_t host_id = 0;

bool isProcessAlive(int32_t pid)
{
    if (pid <= 0)
        return false;
    if (::kill(pid, 0) != 0 && errno != EPERM)
        return false;
    // A process that has ended but not been reaped yet no longer serves us.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (stat && std::getline(stat, line)) {
        const auto close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size())
            return line[close + 2] != 'Z' && line[close + 2] != 'X';
    }
    return true;
}

bool hostIsAlive() { return isProcessAlive(static_cast<int32_t>(host_id & 0xFFFFFFFFu)); }

void showRpcError(const std::string& text) { Platform::showAlert("RPC Error", text); }

const BundleInfo* pluginBundle()
{
    static const BundleInfo info{true,
                                 {{"CFBundleExecutable", ProductInfo::name()},
                                  {"CFBundleVersion", ProductInfo::fullVersionString()}}};
    return &info;
}

std::string bundleInfoString(const BundleInfo* bundle, const std::string& key)
{
    if (!bundle)
        return "[no bundle]";
    if (!bundle->hasInfo)
        return "[no info]";
    const auto it = bundle->values.find(key);
    if (it == bundle->values.end())
        return "[No value for " + key + "]";
    return it->second;
}

std::string bundleVersionText()
{
    const BundleInfo* b = pluginBundle();
    return "[M] Product: \t" + bundleInfoString(b, "CFBundleExecutable") + "\nVersion: \t\t" +
           bundleInfoString(b, "CFBundleVersion") + "\n";
}

void reportRpcError(const char* format, ...)
{
    constexpr size_t MaxText = 4093;
    std::string text = bundleVersionText() + "\n";
    char message[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    text += message;
    if (text.size() > MaxText)
        text.resize(MaxText);
    text += "\n";
    Zelto::RPC::bridgeLogRaw(text);
    text.pop_back();
    Zelto::RPC::bridgeLog("__Show string to user__");
    showRpcError(text);
}

std::string systemInfoText()
{
    const Platform::OsVersion v = Platform::osVersion();
    return "Linux " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch) + " (" +
           Platform::buildArchitecture() + ")  Processors:" + std::to_string(Platform::processorCount()) +
           " RAM:" + std::to_string(Platform::physicalMemoryBytes() >> 20) + "Mb";
}

int processMain(int argc, char** argv, const ProcessHooks& hooks)
{
    // The application class comes first, so that it follows the application
    // object from its construction on.
    NSZeltoApplication* application = NSZeltoApplication::sharedApplication();
    if (argc < 4 || !argv) {
        if (hooks.installMessage)
            hooks.installMessage(argc, argv);
        else
            Platform::showAlert(ProductInfo::name(), InstallMessage);
        return -1;
    }
    const std::string exchangePath = argv[1];
    Zelto::RPC::setBridgeLogFile(argv[2]);
    if (hooks.startLogging)
        hooks.startLogging(argv[3]);

    Zelto::RPC::bridgeLog("System info:\n\t%s\n", systemInfoText().c_str());
    Zelto::RPC::bridgeLog("[GlueMain] Start\n");
    application->activateIgnoringOtherApps(true);
    const int result = work_as_slave(exchangePath.c_str());
    Zelto::RPC::bridgeLog("[GlueMain] Finish\n");
    return result;
}

} // namespace Zelto::Glue
