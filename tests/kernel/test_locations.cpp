#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

#include "QtPrinters.h"
#include "TempHome.h"
#include "kernel/Locations.h"
#include "kernel/ProductInfo.h"

namespace {

const QString& home() { return TestSupport::TempHome::path(); }

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(Locations, JoinPath)
{
    struct Case { const char* folder; const char* name; const char* joined; };
    const Case cases[] = {
        {"", "x", "x"},
        {"/a/", "x", "/a/x"},
        {"/a", "x", "/a/x"},
        {"/", "x", "/x"},
        {"a/b", "c/d", "a/b/c/d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinPath(c.folder, c.name), QString(c.joined)) << c.folder << " + " << c.name;
}

TEST(Locations, RootsLiveUnderTheTemporaryHome)
{
    EXPECT_EQ(homePath(), home());
    EXPECT_TRUE(userDataRootPath().startsWith(home() + '/')) << userDataRootPath().toStdString();
    EXPECT_EQ(systemDataRootPath(), home() + "/system/share");
    EXPECT_EQ(userSupportPath(), userDataRootPath() + "/ZELTO/Verdaline");
    EXPECT_EQ(systemSupportPath(), home() + "/system/share/ZELTO/Verdaline");
    EXPECT_EQ(QString(ProductInfo::organizationName()), "ZELTO");
}

TEST(Locations, FoldersOfEachKind)
{
    const QString user = userSupportPath();
    const QString sys = systemSupportPath();
    const QString res = bundleResourcesPath();
    const QString shared = sharedPath() + "/ZELTO";
    using L = Locations::Kind;
    const struct { L kind; QStringList dirs; } cases[] = {
        {L::InstalledData, {res}},
        {L::UserData, {user, sys}},
        {L::CommonData, {sys, res}},
        {L::CommonDoc, {shared}},
        {L::Log, {userDataRootPath() + "/ZELTO/Logs", systemDataRootPath() + "/ZELTO/Logs", shared}},
        {L::Binaries, {res}},
        {L::Help, {res + "/help"}},
        {L::Config, {home(), sharedPath()}},
        {L::NN, {res}},
        {L::Cache, {user + ".x64"}},
        {L::Textures, {res}},
        {L::Presets, {user + "/Presets", user, res + "/Presets"}},
        {L::UserPresets, {user + "/Presets", user}},
        {L::ZeltoPresets, {res + "/Presets"}},
        {L::FramePacks, {shared, res}},
        {L::ZeltoActions, {res + "/Presets/Actions"}},
        {L::UserActions, {user + "/Actions"}},
        {L::Plugins, {res + "/plugins"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Locations::dirs(c.kind), c.dirs) << Locations::kindName(c.kind).toStdString();
}

TEST(Locations, ResourcesFolderFollowsTheExecutable)
{
    const QString res = bundleResourcesPath();
    EXPECT_TRUE(res.endsWith("/share/ZELTO/Verdaline")) << res.toStdString();
    EXPECT_EQ(bundleResourcesPath(), res);   // computed once, kept
}

TEST(Locations, WritableCreatesTheFirstFolder)
{
    const QString logs = userDataRootPath() + "/ZELTO/Logs";
    QDir(userDataRootPath() + "/ZELTO").removeRecursively();
    ASSERT_FALSE(QFileInfo::exists(logs));
    EXPECT_EQ(Locations::writable(Locations::Log), logs);
    EXPECT_TRUE(QFileInfo(logs).isDir());
}

TEST(Locations, WritableRefusesReadOnlyKinds)
{
    for (auto kind : {Locations::InstalledData, Locations::Binaries}) {
        try {
            Locations::writable(kind);
            FAIL() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Locations::writable(" + Locations::kindName(kind).toStdString() + ") called; it's RO");
        }
    }
}

TEST(Locations, UnknownKindThrows)
{
    const struct { int kind; const char* text; } cases[] = {
        {5, "Locations::dirs(): unhandled value"},
        {19, "Locations::dirs(): unhandled value"},
        {-1, "Locations::dirs(): unhandled value"},
    };
    for (const auto& c : cases) {
        try {
            Locations::dirs(Locations::Kind(c.kind));
            FAIL() << "no exception for " << c.kind;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    EXPECT_EQ(Locations::kindName(4), "Log");
    EXPECT_EQ(Locations::kindName(18), "Plugins");
    EXPECT_EQ(Locations::kindName(19), "");
}

TEST(Locations, FindLooksThroughTheFoldersInOrder)
{
    const QStringList logDirs = Locations::dirs(Locations::Log);
    for (const QString& d : logDirs.mid(0, 2))
        QFile::remove(d + "/LogRules.txt");
    EXPECT_EQ(Locations::find(Locations::Log, "LogRules.txt"), QString());

    touch(logDirs[1] + "/LogRules.txt");
    EXPECT_EQ(Locations::find(Locations::Log, "LogRules.txt"), logDirs[1] + "/LogRules.txt");
    touch(logDirs[0] + "/LogRules.txt");
    EXPECT_EQ(Locations::find(Locations::Log, "LogRules.txt"), logDirs[0] + "/LogRules.txt");
    // Folders count too.
    QDir().mkpath(userSupportPath() + "/Presets/Sub");
    EXPECT_EQ(Locations::find(Locations::UserPresets, "Sub"), userSupportPath() + "/Presets/Sub");
}

TEST(Locations, EnsurePathCreatesParents)
{
    const QString deep = home() + "/a/b/c/d";
    ensurePath(deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    ensurePath(deep);   // existing: nothing happens
    EXPECT_TRUE(QFileInfo(deep).isDir());
}

// Death-test suites run first, so the home folder is not computed yet when
// the forked child asks for it.
TEST(LocationsDeathTest, HomeFromThePasswordDatabaseWithoutHOME)
{
    ::testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_EXIT({
        unsetenv("HOME");
        const passwd* pw = getpwuid(getuid());
        const QString expected = pw && pw->pw_dir ? QString::fromLocal8Bit(pw->pw_dir) : QString();
        std::exit(homePath() == expected && !expected.isEmpty() ? 0 : 1);
    }, ::testing::ExitedWithCode(0), "");
}
