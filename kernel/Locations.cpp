#include "kernel/Locations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include "kernel/ProductInfo.h"
#include "platform/SystemInfo.h"

namespace {

const char* const kKindNames[] = {
    "InstalledData", "UserData", "CommonData", "CommonDoc", "Log", "", "Binaries", "Help",
    "Config", "NN", "Cache", "Textures", "Presets", "UserPresets", "ZeltoPresets",
    "FramePacks", "ZeltoActions", "UserActions", "Plugins",
};

QString organization() { return QString::fromLatin1(ProductInfo::organizationName()); }
QString product() { return QString::fromUtf8(ProductInfo::name()); }

// One-byte spin lock around a value computed once.
QString computeOnce(std::atomic<bool>& lock, bool& done, QString& value, QString (*compute)())
{
    while (lock.exchange(true, std::memory_order_acquire))
        std::this_thread::yield();
    if (!done) {
        value = compute();
        done = true;
    }
    QString copy = value;
    lock.store(false, std::memory_order_release);
    return copy;
}

// The installation folder: the parent of the folder holding the executable
// (prefix/bin/verdaline gives prefix).
QString computeBundlePath()
{
    const QString exe = QString::fromLocal8Bit(Platform::executablePath().c_str());
    if (exe.isEmpty())
        return QString();
    QDir dir = QFileInfo(exe).absoluteDir();
    dir.cdUp();
    return dir.absolutePath();
}

std::atomic<bool> g_bundleLock{false};
bool g_bundleDone = false;
QString g_bundle;

QString bundlePath() { return computeOnce(g_bundleLock, g_bundleDone, g_bundle, computeBundlePath); }

QString computeResourcesPath()
{
    const QString bundle = bundlePath();
    if (bundle.isEmpty())
        return QString();
    return joinPath(joinPath(joinPath(bundle, "share"), organization()), product());
}

std::atomic<bool> g_resourcesLock{false};
bool g_resourcesDone = false;
QString g_resources;

} // namespace

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

void ensurePath(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    QDir::root().mkpath(QDir(path).absolutePath());
}

QString homePath()
{
    static const QString home = [] {
        if (const char* env = getenv("HOME"))
            return QString::fromLocal8Bit(env);
        if (const passwd* pw = getpwuid(getuid())) {
            if (pw->pw_dir)
                return QString::fromLocal8Bit(pw->pw_dir);
        }
        return QString();
    }();
    return home;
}

QString bundleResourcesPath()
{
    return computeOnce(g_resourcesLock, g_resourcesDone, g_resources, computeResourcesPath);
}

QString userDataRootPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString systemDataRootPath()
{
    // The first data folder that is not the user's own.
    const QString user = userDataRootPath();
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (dir != user)
            return dir;
    }
    return QStringLiteral("/usr/local/share");
}

QString sharedPath()
{
    return QStringLiteral("/var/lib");
}

QString userSupportPath()
{
    return joinPath(joinPath(userDataRootPath(), organization()), product());
}

QString systemSupportPath()
{
    return joinPath(joinPath(systemDataRootPath(), organization()), product());
}

namespace Locations {

QString kindName(int kind)
{
    if (kind < 0 || kind >= int(sizeof kKindNames / sizeof kKindNames[0]))
        return QString();
    return QString::fromLatin1(kKindNames[kind]);
}

QStringList dirs(Kind kind)
{
    const QString sharedZelto = joinPath(sharedPath(), organization());
    switch (kind) {
    case InstalledData:
    case Binaries:
    case NN:
    case Textures:
        return {bundleResourcesPath()};
    case UserData:
        return {userSupportPath(), systemSupportPath()};
    case CommonData:
        return {systemSupportPath(), bundleResourcesPath()};
    case CommonDoc:
        return {sharedZelto};
    case Log: {
        const QString logs = joinPath(organization(), QStringLiteral("Logs"));
        return {joinPath(userDataRootPath(), logs), joinPath(systemDataRootPath(), logs), sharedZelto};
    }
    case Help:
        return {joinPath(bundleResourcesPath(), QStringLiteral("help"))};
    case Config:
        return {homePath(), sharedPath()};
    case Cache:
        return {userSupportPath() + QStringLiteral(".x64")};
    case Presets:
        return dirs(UserPresets) + dirs(ZeltoPresets);
    case UserPresets:
        return {joinPath(userSupportPath(), QStringLiteral("Presets")), userSupportPath()};
    case ZeltoPresets:
        return {joinPath(bundleResourcesPath(), QStringLiteral("Presets"))};
    case FramePacks:
        return {sharedZelto, bundleResourcesPath()};
    case ZeltoActions:
        return {joinPath(bundleResourcesPath(), QStringLiteral("Presets/Actions"))};
    case UserActions:
        return {joinPath(userSupportPath(), QStringLiteral("Actions"))};
    case Plugins:
        return {joinPath(bundleResourcesPath(), QStringLiteral("plugins"))};
    }
    throw std::runtime_error(("Locations::dirs(" + kindName(kind) + "): unhandled value").toStdString());
}

QString writable(Kind kind)
{
    if (kind == InstalledData || kind == Binaries)
        throw std::logic_error(("Locations::writable(" + kindName(kind) + ") called; it's RO").toStdString());
    const QString dir = dirs(kind).value(0);
    ensurePath(dir);
    return dir;
}

QString find(Kind kind, const QString& name)
{
    for (const QString& dir : dirs(kind)) {
        const QString path = joinPath(dir, name);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

} // namespace Locations
