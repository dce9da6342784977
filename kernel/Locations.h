#pragma once

#include <QString>
#include <QStringList>

// Where the program's files live. Each kind of file has an ordered list of
// folders: files are written to the first and looked up in list order.
//
// On this platform the per-user data folder is the generic data location
// of QStandardPaths (~/.local/share), the machine-wide one the first system
// data folder (/usr/local/share); both hold "ZELTO/<product>". The log
// folder is "ZELTO/Logs" under the user's data folder.
namespace Locations {

enum Kind {
    InstalledData = 0,
    UserData = 1,
    CommonData = 2,
    CommonDoc = 3,
    Log = 4,
    Binaries = 6,
    Help = 7,
    Config = 8,
    NN = 9,
    Cache = 10,
    Textures = 11,
    Presets = 12,
    UserPresets = 13,
    ZeltoPresets = 14,
    FramePacks = 15,
    ZeltoActions = 16,
    UserActions = 17,
    Plugins = 18,
};

// The kind's printable name; empty for numbers outside the table.
QString kindName(int kind);

// The folders of a kind, in order. Throws std::runtime_error for a kind
// that has no folders.
QStringList dirs(Kind kind);
// The first folder of the kind, created if missing. Throws
// std::logic_error for the read-only kinds InstalledData and Binaries.
QString writable(Kind kind);
// The first folder of the kind in which `name` exists, joined with it;
// empty when none holds it.
QString find(Kind kind, const QString& name);

} // namespace Locations

QString joinPath(const QString& folder, const QString& name);
// Creates the folder and its missing parents; failures are not reported.
void ensurePath(const QString& path);

// The roots the folders are built from.
QString homePath();
QString bundleResourcesPath();
QString userSupportPath();
QString systemSupportPath();
// The user's data folder and the machine-wide data folder (the parents of
// "ZELTO"), and the folder shared by all users of the machine.
QString userDataRootPath();
QString systemDataRootPath();
QString sharedPath();
