#include "RPC/GlueMain.h"
#include "kernel/Logger.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"

#include <cstdio>

namespace {

void installMessage(int argc, char** argv)
{
    // Without a display nobody could dismiss the message box.
    if (Platform::alertHasDisplay()) {
        ZeltoApplication::showPluginInstallMessage(argc, argv);
        return;
    }
    std::fprintf(stderr, "%s\n", Zelto::Glue::InstallMessage);
}

void startLogging(const char* appLogPath)
{
    setLogFileName(appLogPath);
    initLogger();
}

} // namespace

int main(int argc, char** argv)
{
    Zelto::Glue::ProcessHooks hooks;
    hooks.installMessage = &installMessage;
    hooks.startLogging = &startLogging;
    return Zelto::Glue::processMain(argc, argv, hooks);
}
