#include "RPC/GlueMain.h"
#include "RPC/PluginEntry.h"
#include "kernel/Logger.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "style/Style.h"
#include "window/PluginUI.h"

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

// The entry point reaches the effect window and the styles through these.
void registerPlugin()
{
    Zelto::Glue::PluginUiHooks hooks = Zelto::Window::PluginUI::hooks();
    hooks.defaultStyleName = &Style::defaultStyleName;
    hooks.createStyle = &Style::createStyle;
    hooks.applyStyle = &Style::applyStyle;
    Zelto::Glue::setPluginUiHooks(hooks);
    Zelto::Glue::setPluginEntryPoint(&Zelto::Glue::slave_ENTRYPOINT);
}

} // namespace

int main(int argc, char** argv)
{
    registerPlugin();
    Zelto::Glue::ProcessHooks hooks;
    hooks.installMessage = &installMessage;
    hooks.startLogging = &startLogging;
    return Zelto::Glue::processMain(argc, argv, hooks);
}
