#include "Startup.h"

#include "RPC/EntryPoint.h"
#include "RPC/GlueMain.h"
#include "RPC/HostBridge.h"
#include "cmm/EngineHooks.h"
#include "cmm/Profile.h"
#include "dataview/GuideSet.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewStyle.h"
#include "RPC/PluginEntry.h"
#include "kernel/Logger.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "resources/Resources.h"
#include "style/Style.h"
#include "style/StyleImages.h"
#include "window/PluginUI.h"

#include <csignal>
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
    hooks.applyStyle = &Style::uiScale;
    Zelto::Glue::setPluginUiHooks(hooks);
    Zelto::Glue::setPluginEntryPoint(&Zelto::Glue::slave_ENTRYPOINT);
}

// Every image window gets its guide set (rulers, guidelines, grids,
// snapping); its rulers and the guide tool take their cursors from the skins.
void registerImageView()
{
    Zelto::DataView::ImageWindow::SetGuideSetFactory(&Zelto::DataView::GuideSet::Create);
    Zelto::DataView::ViewStyle::setCursorLoader(&Style::cursor);
}

// Colour values and planes convert through the colour engine; the host
// image's embedded profile comes from the current filter record.
void registerColorEngine()
{
    Zelto::CMM::registerColorEngineHooks();
    Zelto::CMM::HostImageSource source;
    source.lockHandle = [](void* handle, bool moveHigh) -> void* {
        return Zelto::HostBridge::lockHandle(static_cast<Zelto::Glue::Handle>(handle), moveHigh);
    };
    source.unlockHandle = [](void* handle) { Zelto::HostBridge::unlockHandle(static_cast<Zelto::Glue::Handle>(handle)); };
    source.lockedSize = [](void* handle) {
        return Zelto::HostBridge::lockedHandleSize(static_cast<Zelto::Glue::Handle>(handle));
    };
    source.profileHandle = []() -> void* {
        const auto* record = Zelto::Glue::currentFilterRecord;
        return record ? static_cast<void*>(record->iCCprofileData) : nullptr;
    };
    source.profileSize = []() -> int32_t {
        const auto* record = Zelto::Glue::currentFilterRecord;
        return record ? record->iCCprofileSize : 0;
    };
    source.imageMode = []() -> int16_t {
        const auto* record = Zelto::Glue::currentFilterRecord;
        return record ? record->imageMode : int16_t(-1);
    };
    Zelto::CMM::setHostImageSource(source);
}

} // namespace

int main(int argc, char** argv)
{
    // A host or shell may start the program under a file-size limit, whose
    // signal would end the process at the first write past it: ignored, the
    // write fails (EFBIG) and its writer reports it and keeps the old file.
    std::signal(SIGXFSZ, SIG_IGN);
    // The icons, the translations and the language list live in the
    // executable; the application object registers them while it lives.
    ZeltoApplication::setResourceHooks(&Zelto::Resources::registerBundles, &Zelto::Resources::unregisterBundles);
    registerPlugin();
    registerColorEngine();
    Zelto::App::registerSeams();
    registerImageView();
    Zelto::Glue::ProcessHooks hooks;
    hooks.installMessage = &installMessage;
    hooks.startLogging = &startLogging;
    return Zelto::Glue::processMain(argc, argv, hooks);
}
