#include "filters/base/FilterSeams.h"

#include "filters/base/FiltersLog.h"

#include "kernel/FileSettings.h"
#include "kernel/ProductInfo.h"
#include "kernel/Settings.h"
#include "kernel/ZeltoApplication.h"
#include "RPC/PluginEntry.h"

#include <QApplication>
#include <QMessageBox>

namespace Zelto::Document::Filters {

namespace {

class QtClock : public FilterClock
{
public:
    int startTimer(QObject* owner, int milliseconds) override
    {
        return owner->startTimer(milliseconds, Qt::CoarseTimer);
    }
    void killTimer(QObject* owner, int id) override { owner->killTimer(id); }
};

// An unattended run (the host emulator, tests) has nobody to answer a box:
// the message goes to the log and the default button is taken at once.
bool unattended()
{
    return Glue::uiAutopilot() != Glue::UiAutopilot::Off;
}

void logUnanswered(const char* kind, const QString& title, const QString& text)
{
    qCWarning(lcFilters).noquote() << kind << "box answered unattended:" << title << "-" << text;
}

class BoxDialogs : public FilterDialogs
{
public:
    int ask(QWidget* parent, const QString& title, const QString& text) override
    {
        if (unattended()) {
            logUnanswered("question", title, text);
            return QMessageBox::No;
        }
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    }
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        if (unattended()) {
            logUnanswered("error", title, text);
            return;
        }
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
        QApplication::restoreOverrideCursor();
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override
    {
        if (unattended()) {
            logUnanswered("warning", title, text);
            return;
        }
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
    }
};

ISettings* g_settings = nullptr;

} // namespace

FilterClock& FilterClock::builtIn()
{
    static QtClock qtClock;
    return qtClock;
}

FilterDialogs& FilterDialogs::builtIn()
{
    static BoxDialogs boxes;
    return boxes;
}

ToolPaletteServices& ToolPaletteServices::current()
{
    static ToolPaletteServices services;
    return services;
}

ISettings* filterSettings()
{
    if (g_settings)
        return g_settings;
    if (ZeltoApplication* app = ZeltoApplication::instance())
        return app->settingsStore();
    static SettingsMap memory;
    return &memory;
}

void setFilterSettings(ISettings* store)
{
    g_settings = store;
}

bool storeSettingsNow(QWidget* parent, SyncRequest request)
{
    ISettings* store = filterSettings();
    const QString failure = syncSettings(store, request);
    if (failure.isEmpty())
        return true;
    const SettingsSyncHold hold(store);
    FilterDialogs::current().critical(parent, QString::fromUtf8(ProductInfo::name()), failure);
    return false;
}

} // namespace Zelto::Document::Filters
