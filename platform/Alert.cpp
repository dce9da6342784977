#include "platform/Alert.h"

#include <QApplication>
#include <QMessageBox>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Platform {

namespace {
std::atomic<AlertHook> g_hook{nullptr};

void messageBox(const std::string& title, const std::string& text)
{
    std::unique_ptr<QApplication> own;
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "verdaline";
        static char* argv[] = {name, nullptr};
        own.reset(new QApplication(argc, argv));
    }
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(title.c_str()), QString::fromUtf8(title.c_str()));
    box.setInformativeText(QString::fromUtf8(text.c_str()));
    box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.exec();
}
} // namespace

bool alertHasDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && (std::strncmp(platform, "offscreen", 9) == 0 || std::strncmp(platform, "minimal", 7) == 0))
        return false;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

void showAlert(const std::string& title, const std::string& text)
{
    if (AlertHook hook = g_hook.load()) {
        hook(title, text);
        return;
    }
    if (!alertHasDisplay()) {
        std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
        std::fflush(stderr);
        return;
    }
    messageBox(title, text);
}

AlertHook setAlertHook(AlertHook hook) { return g_hook.exchange(hook); }

} // namespace Platform
