#include "AppSettings.h"

#include "kernel/ZeltoApplication.h"

namespace Zelto {
namespace Window {

QVariant appSetting(const QString& key, const QVariant& fallback)
{
    ZeltoApplication* app = ZeltoApplication::instance();
    return app ? app->settings().value(key, fallback) : fallback;
}

void setAppSetting(const QString& key, const QVariant& value)
{
    if (ZeltoApplication* app = ZeltoApplication::instance())
        app->settings().setValue(key, value);
}

} // namespace Window
} // namespace Zelto
