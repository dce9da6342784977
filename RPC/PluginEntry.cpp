#include "RPC/PluginEntry.h"

#include "RPC/HostBridge.h"
#include "kernel/ProductInfo.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace Zelto::Glue {

namespace {
PluginUiHooks g_hooks;

// Storage for the window, freed when the call ends.
struct WindowStorage {
    void* memory = nullptr;
    size_t align = 0;
    ~WindowStorage()
    {
        if (memory)
            ::operator delete(memory, std::align_val_t(align));
    }
};

// Creates the window, runs the event loop until it closes and destroys it;
// the window is destroyed on every way out.
void runWindow(FilterRecord* fr, int16_t* result)
{
    const PluginUiHooks& h = g_hooks;
    if (!h.createWindow || !h.windowWidget || !h.destroyWindow || h.windowSize == 0)
        throw "no effect window";
    WindowStorage storage;
    storage.align = std::max(h.windowAlign, sizeof(void*));
    storage.memory = ::operator new(h.windowSize, std::align_val_t(storage.align));
    qWarning("UI8\n");
    h.createWindow(storage.memory, fr, result);
    struct Destroy {
        void* window;
        ~Destroy() { g_hooks.destroyWindow(window); }
    } destroy{storage.memory};
    qWarning("UI8.0\n");
    h.windowWidget(storage.memory)->show();
    qWarning("UI8.1\n");
    QApplication::exec();
    qWarning("UI8.2\n");
}

void installStyle()
{
    const PluginUiHooks& h = g_hooks;
    if (!h.createStyle || !h.applyStyle)
        return;
    const QString name = h.defaultStyleName ? h.defaultStyleName() : QString();
    h.applyStyle(h.createStyle(name));
}

void about(FilterRecord*, int16_t* result)
{
    qWarning("EP A\n");
    try {
        HostBridge::setUpApplication();
        if (QCoreApplication::instance())
            showAboutBox();
        HostBridge::cleanUpApplication();
        *result = 0;
    } catch (const char* e) {
        qCritical("Exception: %s\n", e);
        *result = ResultBadParameters;
    } catch (...) {
        *result = ResultBadParameters;
    }
    // An application left behind by a failure would break a later call.
    if (HostBridge::applicationExists())
        HostBridge::cleanUpApplication();
}

void start(FilterRecord* fr, int16_t* result)
{
    qWarning("EP S\n");
    bool ready = false;
    try {
        HostBridge::setUpApplication();
        // Without an application no widget can exist: a failure outside the window.
        if (!QCoreApplication::instance())
            throw std::runtime_error("no application");
        installStyle();
        qWarning("UI1\n");
        *result = ResultUserCancelled;
        qWarning("UI2\n");
        ready = true;
    } catch (...) {
        *result = ResultBadParameters;
    }
    if (ready) {
        try {
            runWindow(fr, result);
            qWarning("UI9\n");
            qWarning("UI10\n");
        } catch (const char* e) {
            qCritical("Exception: %s\n", e);
            *result = ResultUserCancelled;
        } catch (...) {
            qWarning("UI12\n");
            qWarning("Exception: Unknown\n");
            *result = ResultUserCancelled;
        }
    }
    // Always, also after a failure: a later About or Start creates its own.
    if (HostBridge::applicationExists())
        HostBridge::cleanUpApplication();
    zeroRecordRects(fr);
}
} // namespace

void setPluginUiHooks(const PluginUiHooks& hooks) { g_hooks = hooks; }
const PluginUiHooks& pluginUiHooks() { return g_hooks; }

UiAutopilot uiAutopilot()
{
    const char* v = std::getenv("ZELTO_UI_AUTOPILOT");
    if (!v)
        return UiAutopilot::Off;
    if (std::strcmp(v, "apply") == 0)
        return UiAutopilot::Apply;
    if (std::strcmp(v, "cancel") == 0)
        return UiAutopilot::Cancel;
    return UiAutopilot::Off;
}

void showAboutBox()
{
    QMessageBox box;
    box.setWindowTitle(QObject::tr("About %1").arg(QString::fromUtf8(ProductInfo::name())));
    box.setText(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(ProductInfo::name())));
    box.setInformativeText(QString::fromUtf8(ProductInfo::fullVersionString()));
    box.setStandardButtons(QMessageBox::Ok);
    if (uiAutopilot() != UiAutopilot::Off)
        QTimer::singleShot(0, &box, &QDialog::accept);
    box.exec();
}

void slave_ENTRYPOINT(int16_t selector, void* record, uint64_t*, int16_t* result)
{
    dispatchSelector(selector, record, result, &about, &start);
}

} // namespace Zelto::Glue
