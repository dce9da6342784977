#include "platform/Services.h"

#include <QDesktopServices>
#include <QGuiApplication>

#include "platform/SystemInfo.h"

namespace {

std::function<void(const QUrl&)>& urlOpener()
{
    static std::function<void(const QUrl&)> opener;
    return opener;
}

} // namespace

QString userFullName()
{
    return QString::fromStdString(Platform::userFullName());
}

void openUrl(const QUrl& url)
{
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

QClipboard* qtClipboard()
{
    return QGuiApplication::clipboard();
}

Qt::MouseButtons qtMouseButtons()
{
    return QGuiApplication::mouseButtons();
}

void cfRelease(CFTypeRef& holder)
{
    if (holder) {
        Platform::CFRelease(holder);
        holder = nullptr;
    }
}

namespace Platform {
void setUrlOpener(std::function<void(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}
} // namespace Platform
