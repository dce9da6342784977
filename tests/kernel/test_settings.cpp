#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

#include "QtPrinters.h"
#include "SyncUntilWritten.h"
#include "TempHome.h"
#include "kernel/FileSettings.h"
#include "kernel/FileWriter.h"
#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"
#include "support/FileSizeLimit.h"
#include "support/Waits.h"

using namespace Zelto;

namespace {

class QSettingsStore : public TSettings<QSettings>
{
public:
    explicit QSettingsStore(const QString& app)
        : TSettings<QSettings>(&m_settings)
        , m_settings(QSettings::UserScope, "ZELTO", app)
    {
        m_settings.clear();
    }

private:
    QSettings m_settings;
};

} // namespace

// Both stores behind the same interface, so every case runs on each.
class StoreTest : public ::testing::TestWithParam<int>
{
protected:
    std::unique_ptr<ISettings> make()
    {
        if (GetParam() == 0)
            return std::make_unique<SettingsMap>();
        return std::make_unique<QSettingsStore>(QStringLiteral("StoreTest"));
    }
};

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param ? "QSettings" : "Map"; });

TEST_P(StoreTest, ValuesRoundTrip)
{
    auto store = make();
    EXPECT_FALSE(store->hasKeys());
    EXPECT_EQ(store->status(), QSettings::NoError);
    EXPECT_TRUE(store->isWritable());
    EXPECT_EQ(store->group(), QString());
    const QList<QPair<QString, QVariant>> values = {
        {"Filters/Rain/Presets/presetCount", 3},
        {"Filters/Rain/name", QStringLiteral("Ränder")},
        {"b", 2.5},
        {"a", true},
        {"Geometry/rect", QRect(1, 2, 30, 40)},
        {"Colour", QColor(10, 20, 30)},
        {"List", QStringList{"x", "y"}},
    };
    for (const auto& v : values)
        store->setValue(v.first, v.second);
    EXPECT_TRUE(store->isModified());
    for (const auto& v : values) {
        const QVariant back = store->value(v.first);
        EXPECT_EQ(back.toString(), v.second.toString()) << v.first.toStdString();
        if (v.second.type() == QVariant::Rect || v.second.type() == QVariant::Color) {
            EXPECT_EQ(back, v.second) << v.first.toStdString();
        }
    }
    EXPECT_EQ(store->value("missing", 42).toInt(), 42);
    EXPECT_TRUE(store->hasKeys());
    const QStringList keys = store->allKeys();
    EXPECT_EQ(keys.size(), values.size());
    EXPECT_LT(keys.indexOf("a"), keys.indexOf("b"));
}

TEST_P(StoreTest, RemoveTakesTheKeyAndItsSubKeysOnly)
{
    struct Case { const char* removed; QStringList left; };
    const Case cases[] = {
        {"Size", {"Siz", "Size-x", "SizeX", "Sizf"}},
        {"Size/", {"Siz", "Size-x", "SizeX", "Sizf"}},
        {"/Size", {"Siz", "Size-x", "SizeX", "Sizf"}},
        {"Siz", {"Size", "Size-x", "Size/x", "Size/y/z", "SizeX", "Sizf"}},
        {"Size/y", {"Siz", "Size", "Size-x", "Size/x", "SizeX", "Sizf"}},
        {"Nothing", {"Siz", "Size", "Size-x", "Size/x", "Size/y/z", "SizeX", "Sizf"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        auto store = make();
        for (const char* k : {"Siz", "Size", "Size/x", "Size/y/z", "Size-x", "SizeX", "Sizf"})
            store->setValue(k, 1);
        store->setModified(false);
        store->remove(c.removed);
        EXPECT_TRUE(store->isModified()) << c.removed;
        QStringList left = store->allKeys();
        left.sort();
        QStringList expected = c.left;
        expected.sort();
        EXPECT_EQ(left, expected) << "remove(\"" << c.removed << "\")";
    }
}

TEST_P(StoreTest, ContainsKeysAndGroups)
{
    auto store = make();
    store->setValue("A/b", 1);
    store->setValue("AB", 2);
    store->setValue("C-d", 3);
    store->setValue("C/d", 4);
    EXPECT_TRUE(store->contains("A/b"));
    EXPECT_TRUE(store->contains("AB"));
    EXPECT_FALSE(store->contains("Ab"));
    EXPECT_FALSE(store->contains("B"));
    EXPECT_TRUE(store->contains("C/d"));
    EXPECT_FALSE(store->contains("C-"));
    if (GetParam() == 0) {
        // Groups count as contained in the memory store.
        EXPECT_TRUE(store->contains("A"));
        EXPECT_TRUE(store->contains("A/"));
        EXPECT_TRUE(store->contains("C"));
    }
}

TEST(SettingsMap, ModifiedFlagAndInvalidValues)
{
    SettingsMap map;
    EXPECT_FALSE(map.isModified());
    map.setValue("k", QVariant());
    EXPECT_TRUE(map.isModified());
    EXPECT_TRUE(map.contains("k"));
    EXPECT_FALSE(map.value("k", 5).isValid());   // a stored invalid value comes back as such
    map.sync();
    EXPECT_TRUE(map.isModified());
    map.setModified(false);
    map.remove("nothing");
    EXPECT_TRUE(map.isModified());
    map.setModified(false);
    map.clear();
    EXPECT_TRUE(map.isModified());
    EXPECT_FALSE(map.hasKeys());
}

TEST(TSettings, SyncWritesTheFileUnderTheTemporaryHome)
{
    QSettings settings(QSettings::UserScope, "ZELTO", "SyncTest");
    TSettings<QSettings> store(&settings);
    store.setValue("LangNo", "de");
    EXPECT_TRUE(store.isModified());
    store.sync();
    EXPECT_FALSE(store.isModified());
    EXPECT_TRUE(settings.fileName().startsWith(TestSupport::TempHome::path())) << settings.fileName().toStdString();
    EXPECT_TRUE(QFileInfo::exists(settings.fileName()));
    QSettings again(QSettings::UserScope, "ZELTO", "SyncTest");
    EXPECT_EQ(again.value("LangNo").toString(), "de");
}

// The program's own writer: each failing step answers its own text with the
// path and the reason filled in once (a name holding "%2" stays as it is),
// and only a whole content replaces the old file.
TEST(FileWriter, AnswersTheFailedStepsTextAndReplacesOnlyWithAWholeContent)
{
    const QString folder = TestSupport::TempHome::path() + "/file-writer";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const FileWriteTexts texts{"open %1: %2", "write %1", "rename %1"};
    const QString target = folder + "/50%2 off.txt";
    const auto contents = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    const auto writing = [](const QByteArray& text, bool ok) {
        return [text, ok](QIODevice& device) { return device.write(text) == text.size() && ok; };
    };

    EXPECT_EQ(writeFileWhole(target, writing("old\n", true), texts), QString());
    EXPECT_EQ(contents(target), "old\n");

    const QString missing = folder + "/no/such/50%2.txt";
    const QString opened = writeFileWhole(missing, writing("x", true), texts);
    EXPECT_TRUE(opened.startsWith("open " + missing + ": ")) << opened.toStdString();
    EXPECT_GT(opened.size(), QString("open " + missing + ": ").size()) << "the system's reason follows";

    EXPECT_EQ(writeFileWhole(target, writing("half", false), texts), "write " + target);
    EXPECT_EQ(contents(target), "old\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"50%2 off.txt"}) << "no temporary";

    // A failure never answers an empty text, which would read as success.
    EXPECT_EQ(writeFileWhole(target, writing("", false), FileWriteTexts()), "Error writing " + target);

    EXPECT_EQ(writeFileWhole(target, writing("new\n", true), texts), QString());
    EXPECT_EQ(contents(target), "new\n");
}

// The settings file is written by Qt's own store, which flushes before it
// replaces the file: on a disk that fills at the last block the store says
// so and the old file stays byte for byte.
TEST(TSettings, ASyncOntoAFullDiskKeepsTheOldFile)
{
    const QString folder = TestSupport::TempHome::path() + "/full-disk-settings";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const auto sync = [](const QString& path) {
        QSettings settings(path, QSettings::IniFormat);
        TSettings<QSettings> store(&settings);
        store.setValue("LangNo", "de");
        store.setValue("presetsFilePath", "/home/someone/Rain_presets.verdaline");
        store.sync();
        return store.status() == QSettings::NoError ? QString() : QStringLiteral("not written");
    };
    const QByteArray old = "[General]\nLangNo=fr\n";
    const TestSupport::FullDiskWrite r = TestSupport::writeOntoFullDisk(folder, "Verdaline.conf", old, sync);
    ASSERT_TRUE(r.limited);
    EXPECT_EQ(r.message, "not written");
    EXPECT_EQ(r.after, old);
    EXPECT_EQ(r.files, QStringList{"Verdaline.conf"});
}

// ---------------------------------------------------------------- groups

TEST(SettingsGroup, PathsPrefixesAndFullKeys)
{
    SettingsMap map;
    SettingsGroupRO g(&map, "//Filters/Rain//");
    EXPECT_EQ(g.path(), "Filters/Rain");
    EXPECT_EQ(g.arrayPrefix(), "Filters/Rain/");
    EXPECT_EQ(g.fullKey("/Presets/"), "Filters/Rain/Presets");
    EXPECT_EQ(g.fullKey(""), "Filters/Rain/");

    SettingsGroupRO root(&map, "");
    EXPECT_EQ(root.arrayPrefix(), "");
    EXPECT_EQ(root.fullKey("x/y"), "x/y");
    SettingsGroupRO slashes(&map, "///");
    EXPECT_EQ(slashes.path(), "");

    SettingsGroupRO parent(&map, "Filters");
    SettingsGroupRO sub(parent, "Rain");
    EXPECT_EQ(sub.fullKey("k"), g.fullKey("k"));
    EXPECT_EQ(SettingsGroupRO::normalizePrefix("/a/"), "a/");
    EXPECT_EQ(SettingsGroupRO::normalizePrefix(""), "");
}

TEST(SettingsGroup, ListingKeysAndGroups)
{
    SettingsMap map;
    for (const char* k : {"a/b", "a/c", "d", "/e"})
        map.setValue(k, 1);
    SettingsGroupRO root(&map, "");
    EXPECT_EQ(root.childKeys(), QStringList{"d"});
    EXPECT_EQ(root.childGroups(), QStringList{"a"});

    SettingsMap m2;
    m2.setValue("filters/x", 1);
    m2.setValue("Filters/Rain/y", 2);
    m2.setValue("Filtersx", 3);
    SettingsGroupRO f(&m2, "Filters");
    EXPECT_EQ(f.allKeys(), (QStringList{"Rain/y", "x"}));
    EXPECT_EQ(f.childKeys(), QStringList{"x"});
    EXPECT_EQ(f.childGroups(), QStringList{"Rain"});
}

TEST(SettingsGroup, ReadOnlyAndWritable)
{
    SettingsMap map;
    map.setValue("P/k", 7);
    SettingsGroupRO ro(&map, "P");
    EXPECT_FALSE(ro.isWritable());
    EXPECT_EQ(ro.value("k").toInt(), 7);
    EXPECT_TRUE(ro.contains("k"));

    SettingsGroupRW rw(&map, "P");
    EXPECT_TRUE(rw.isWritable());
    rw.setValue("/n/", 8);
    EXPECT_EQ(map.value("P/n").toInt(), 8);
    rw.remove("k");
    EXPECT_FALSE(map.contains("P/k"));
    // A read-only group handed out as its base stays read-only.
    const SettingsGroupRO& asBase = rw;
    EXPECT_TRUE(asBase.isWritable());
    SettingsGroupRO view(rw, "");
    EXPECT_FALSE(view.isWritable());
}

TEST(SettingsArray, CountedOnClose)
{
    SettingsMap map;
    SettingsGroupRW parent(&map, "P");
    map.setValue("P/Items/size", 9);
    {
        SettingsArrayRW arr(parent, "Items", -1);
        EXPECT_FALSE(map.contains("P/Items/size"));
        arr.setArrayIndex(0);
        arr.setValue("k", "first");
        arr.setArrayIndex(2);
        arr.setValue("k", "third");
        SettingsGroupRW inner(arr, "Sub");
        inner.setValue("z", 1);
        arr.setArrayIndex(1);   // going back does not lower the count
    }
    EXPECT_EQ(map.value("P/Items/1/k").toString(), "first");
    EXPECT_EQ(map.value("P/Items/3/k").toString(), "third");
    EXPECT_EQ(map.value("P/Items/3/Sub/z").toInt(), 1);
    EXPECT_EQ(map.value("P/Items/size").toInt(), 3);
    EXPECT_FALSE(map.contains("P/Items/2/k"));
}

TEST(SettingsArray, SizedAtConstruction)
{
    SettingsMap map;
    SettingsGroupRW parent(&map, "P");
    {
        SettingsArrayRW arr(parent, "Items", 5);
        EXPECT_EQ(map.value("P/Items/size").toInt(), 5);
        arr.setArrayIndex(0);
        arr.setValue("k", 1);
        map.setModified(false);
    }
    EXPECT_FALSE(map.isModified());   // nothing written on destruction
    EXPECT_EQ(map.value("P/Items/size").toInt(), 5);
}

TEST(SettingsArray, NoEntriesCountsZero)
{
    SettingsMap map;
    { SettingsArrayRW arr(SettingsGroupRW(&map, "P"), "Items", -1); }
    EXPECT_EQ(map.value("P/Items/size").toInt(), 0);
    EXPECT_TRUE(map.contains("P/Items/size"));
}

// The array layout matches QSettings' own, so QSettings can read it back.
TEST(SettingsArray, ReadableByQSettingsArrays)
{
    QSettings settings(QSettings::UserScope, "ZELTO", "ArrayTest");
    settings.clear();
    TSettings<QSettings> store(&settings);
    {
        SettingsArrayRW arr(SettingsGroupRW(&store, "/Filters/Rain/"), "Presets", -1);
        for (int i = 0; i < 3; ++i) {
            arr.setArrayIndex(i);
            arr.setValue("name", QString("p%1").arg(i));
        }
    }
    settings.beginGroup("Filters/Rain");
    const int n = settings.beginReadArray("Presets");
    ASSERT_EQ(n, 3);
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        EXPECT_EQ(settings.value("name").toString(), QString("p%1").arg(i));
    }
    settings.endArray();
    settings.endGroup();
}

// ---------------------------------------------------------------- the settings file

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The application object of the tests that need an event loop.
class EventLoopApp
{
public:
    EventLoopApp() : m_app(m_argc, m_argv) {}

private:
    int m_argc = 1;
    char m_name[21] = "test_kernel_settings";
    char* m_argv[2] = {m_name, nullptr};
    QCoreApplication m_app;
};

QString freshFolder(const QString& name)
{
    const QString folder = TestSupport::TempHome::path() + "/" + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// Values of every kind the program stores reach the file only by a sync and
// read back as they were given; keys another program wrote meanwhile stay,
// and a removal reaches the file.
TEST(FileSettings, SyncMergesIntoTheFileAndReadsBack)
{
    const QString path = freshFolder("file-settings") + "/Verdaline.conf";
    {
        QSettings before(path, QSettings::IniFormat);
        before.setValue("Filters/Rain/Angle", 12);
        before.setValue("gone/a", 1);
        before.setValue("gone/b/c", 2);
    }
    FileSettings store{QSettings(path, QSettings::IniFormat)};
    EXPECT_EQ(store.fileName(), path);
    EXPECT_EQ(store.value("Filters/Rain/Angle").toInt(), 12);

    const QList<QPair<QString, QVariant>> values = {
        {"LangNo", "de"},
        {"geometry", QByteArray("\x01\x00\xd9\xd0\xff", 5)},
        {"Filters/Sun/Color", uint(0xff80ff00u)},
        {"Filters/Water/Scale", 0.1},
        {"Topbar/isExpanded", true},
        {"Filters/Rain/Presets/preset1", "Name=Mist; \"quoted\", 50% = 7\n"},
        {"names", QStringList{"a", "b,c"}},
    };
    for (const auto& v : values)
        store.setValue(v.first, v.second);
    store.remove("gone");
    EXPECT_EQ(fileBytes(path).contains("LangNo"), false) << "nothing is written before the sync";
    {
        QSettings other(path, QSettings::IniFormat);
        other.setValue("OtherProgram", "kept");
    }

    store.sync();
    ASSERT_EQ(store.status(), QSettings::NoError) << store.lastError().toStdString();
    EXPECT_FALSE(store.hasPendingChanges());
    QSettings again(path, QSettings::IniFormat);
    for (const auto& v : values)
        EXPECT_EQ(again.value(v.first), v.second) << v.first.toStdString();
    EXPECT_EQ(again.value("Filters/Rain/Angle").toInt(), 12);
    EXPECT_EQ(again.value("OtherProgram").toString(), "kept");
    EXPECT_FALSE(again.contains("gone/a") || again.contains("gone/b/c"));
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Verdaline.conf"})
        << "no scratch file is left";
}

// On a disk that fills at the last block (the file-size limit one byte
// below the new file, or a little above the old one), the sync says so by
// its status and the message, the old file stays byte for byte and the
// changes wait: the next sync with room writes them and the status is good
// again.
TEST(FileSettings, AFailedSyncKeepsTheOldFileAndTheChanges)
{
    const QString folder = freshFolder("file-settings-full");
    const QByteArray old = "[General]\nLangNo=fr\n";
    FileSettings* kept = nullptr;
    std::unique_ptr<FileSettings> holder;
    const auto sync = [&](const QString& path) {
        holder = std::make_unique<FileSettings>(QSettings(path, QSettings::IniFormat));
        kept = holder.get();
        kept->setValue("LangNo", "de");
        kept->setValue("Filters/Rain/Presets/preset1", QString(300, QLatin1Char('r')));
        return syncSettings(kept);
    };
    const TestSupport::FullDiskWrite r = TestSupport::writeOntoFullDisk(folder, "Verdaline.conf", old, sync);
    ASSERT_TRUE(r.limited);
    const QString target = folder + "/Verdaline.conf";
    EXPECT_EQ(r.message, "Error writing " + target);
    EXPECT_EQ(r.after, old);
    EXPECT_EQ(r.files, QStringList{"Verdaline.conf"});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->status(), QSettings::AccessError);
    EXPECT_TRUE(kept->lastError().startsWith("Error writing " + target)) << kept->lastError().toStdString();
    EXPECT_TRUE(kept->hasPendingChanges());
    EXPECT_EQ(kept->value("LangNo").toString(), "de") << "the running program keeps the values";

    // A limit just above the old file: the new text is cut in the middle.
    {
        const TestSupport::FileSizeLimit limit(rlim_t(old.size() + 10));
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(syncSettings(kept), "Error writing " + target);
    }
    EXPECT_EQ(fileBytes(target), old);

    EXPECT_EQ(syncSettings(kept), QString());
    EXPECT_EQ(kept->status(), QSettings::NoError);
    EXPECT_EQ(QSettings(target, QSettings::IniFormat).value("LangNo").toString(), "de");

    // A limit that cuts the text just after a line break, before its last
    // group: what is left ends as a whole text does but lacks keys.
    const QByteArray whole = fileBytes(target);
    const int lastGroup = whole.indexOf("[Filters]");
    ASSERT_GT(lastGroup, 0);
    ASSERT_EQ(whole.at(lastGroup - 1), '\n');
    kept->setValue("LangNo", "es");
    {
        const TestSupport::FileSizeLimit limit{rlim_t(lastGroup)};
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(syncSettings(kept), "Error writing " + target);
    }
    EXPECT_EQ(fileBytes(target), whole);
}

// As QSettings did, a change reaches the file from the event loop soon after
// it is made, in one write for the changes made meanwhile; a store that goes
// first writes its changes as it goes and leaves no queued write behind.
TEST(FileSettings, TheEventLoopWritesAChangeSoonAfterItIsMade)
{
    const EventLoopApp app;
    const QString path = freshFolder("file-settings-event-loop") + "/Verdaline.conf";
    FileSettings store{QSettings(path, QSettings::IniFormat)};
    store.setValue("LangNo", "de");
    store.setValue("Effect", 3);
    EXPECT_FALSE(QFileInfo::exists(path)) << "written from the event loop, not inside setValue";
    QCoreApplication::processEvents();
    EXPECT_FALSE(store.hasPendingChanges());
    const QSettings written(path, QSettings::IniFormat);
    EXPECT_EQ(written.value("LangNo").toString(), "de");
    EXPECT_EQ(written.value("Effect").toInt(), 3);

    {
        FileSettings gone{QSettings(path, QSettings::IniFormat)};
        gone.setValue("LangNo", "fr");
    }
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("LangNo").toString(), "fr");
    QCoreApplication::processEvents();
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("LangNo").toString(), "fr");
}

// ---------------------------------------------------------------- other writers of the file

namespace {

// A second program on the settings file (tests/kernel/SettingsWriter.cpp).
class Writer
{
public:
    explicit Writer(const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(ZELTO_SETTINGS_WRITER), arguments);
    }
    ~Writer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(Zelto::Test::kHangLimitMs);
        }
    }
    // The first line it prints (an empty text when it ended first).
    QString firstLine()
    {
        while (!m_process.canReadLine() && m_process.state() != QProcess::NotRunning)
            m_process.waitForReadyRead(Zelto::Test::kHangLimitMs);
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    // Waits for its end: its exit code and what it printed on the way (-1
    // when it crashed, -2 when it did not end).
    int finish(QString* printed)
    {
        const bool ended = m_process.state() == QProcess::NotRunning ||
                           m_process.waitForFinished(Zelto::Test::kHangLimitMs);
        *printed = QString::fromLocal8Bit(m_process.readAll());
        if (!ended)
            return -2;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    // Kills it and waits until it is gone (reaped, as a host would).
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(Zelto::Test::kHangLimitMs);
    }

private:
    QProcess m_process;
};

// Waits for every writer's end: each must exit 0. Notes the syncs that
// gave up on the busy lock after the whole wait and were made again (the
// writers print "waits <n>").
void finishAll(std::vector<std::unique_ptr<Writer>>& writers, const QStringList& names)
{
    int waits = 0;
    for (std::size_t w = 0; w < writers.size(); ++w) {
        QString printed;
        EXPECT_EQ(writers[w]->finish(&printed), 0) << names.value(int(w)).toStdString() << ": "
                                                   << printed.toStdString();
        const QStringList words = printed.trimmed().split(QLatin1Char(' '));
        if (words.size() == 2 && words[0] == QLatin1String("waits"))
            waits += words[1].toInt();
    }
    if (waits > 0)
        std::printf("note: syncs that waited the whole time for the busy lock and were made again: %d\n", waits);
}

} // namespace

// Programs syncing one settings file at once, each its own keys, a sync
// after each, some through the program's store and some through QSettings:
// every key of every writer is in the file. No sync failed but for a lock
// the others kept busy past the whole wait, which the writer syncs again, as
// the program's next sync does.
TEST(FileSettingsWriters, EveryKeyOfEveryWriterLands)
{
    const QString path = freshFolder("file-settings-writers") + "/Verdaline.conf";
    struct Kind
    {
        const char* store;
        const char* prefix;
    };
    const Kind kinds[] = {{"ours", "a"}, {"ours", "b"}, {"ours", "c"}, {"qt", "q"}, {"qt", "r"}};
    const int count = 150;
    std::vector<std::unique_ptr<Writer>> writers;
    for (const Kind& kind : kinds)
        writers.push_back(std::make_unique<Writer>(
            QStringList{kind.store, path, kind.prefix, QString::number(count)}));
    QStringList names;
    for (const Kind& kind : kinds)
        names << QString::fromLatin1(kind.prefix);
    finishAll(writers, names);
    const QSettings file(path, QSettings::IniFormat);
    for (const Kind& kind : kinds) {
        QStringList missing;
        for (int k = 0; k < count; ++k) {
            const QString key = QStringLiteral("%1/k%2").arg(kind.prefix).arg(k);
            if (file.value(key).toInt() != k || !file.contains(key))
                missing << key;
        }
        EXPECT_TRUE(missing.isEmpty()) << kind.store << " " << kind.prefix << ": " << missing.size() << " of "
                                       << count << " keys missing, e.g. " << missing.value(0).toStdString();
    }
}

// Programs adding items to one list in the file at once, each by updates
// made onto the list as the file holds it (as a window's preset Save does):
// every item of every writer is in the list, once, a sync that gave up on
// the busy lock after the whole wait made again.
TEST(FileSettingsWriters, UpdatesOfOneListByWritersAtOnceAllLand)
{
    const QString path = freshFolder("file-settings-list") + "/Verdaline.conf";
    const QStringList prefixes = {"a", "b", "c"};
    const int count = 60;
    std::vector<std::unique_ptr<Writer>> writers;
    for (const QString& prefix : prefixes)
        writers.push_back(std::make_unique<Writer>(QStringList{"list", path, prefix, QString::number(count)}));
    finishAll(writers, prefixes);
    const QStringList items = QSettings(path, QSettings::IniFormat).value("list/items").toString().split(',');
    EXPECT_EQ(items.size(), prefixes.size() * count);
    for (const QString& prefix : prefixes) {
        QStringList missing;
        for (int k = 0; k < count; ++k)
            if (items.count(prefix + QString::number(k)) != 1)
                missing << prefix + QString::number(k);
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of " << count << " items of " << prefix.toStdString()
                                       << " missing or twice, e.g. " << missing.value(0).toStdString();
    }
}

// A writer that holds the lock while it writes a text of its own: the sync
// started meanwhile waits for it, then merges onto what it wrote. (On a
// loaded machine the holder may outlast the wait: that sync is made again.)
TEST(FileSettingsWriters, ASyncWaitsForAHeldLockAndWritesOnceItIsLetGo)
{
    const QString path = freshFolder("file-settings-held") + "/Verdaline.conf";
    {
        QSettings before(path, QSettings::IniFormat);
        before.setValue("LangNo", "fr");
    }
    FileSettings store{QSettings(path, QSettings::IniFormat)};
    Writer holder({"hold", path, "theirs", "300"});
    ASSERT_EQ(holder.firstLine(), "held");
    store.setValue("Effect", 4);
    const Zelto::Test::SyncOutcome synced = Zelto::Test::syncUntilWritten(store);
    EXPECT_EQ(synced.failure, QString());
    EXPECT_EQ(store.status(), QSettings::NoError) << store.lastError().toStdString();
    QString printed;
    EXPECT_EQ(holder.finish(&printed), 0) << printed.toStdString();
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("Effect").toInt(), 4) << fileBytes(path).toStdString();
    EXPECT_EQ(file.value("Holder/theirs").toInt(), 1) << "the holder's text is kept";
    EXPECT_EQ(file.value("LangNo").toString(), "fr");
}

// A lock that is never let go fails the sync within a few seconds, says so
// and keeps the changes; once its holder is killed (in the middle of a
// sync, its scratch folder left beside the file) the next sync takes the
// lock at once and removes what the killed sync left, and only that.
TEST(FileSettingsWriters, AKilledWritersLockAndScratchDoNotStopTheNextSync)
{
    const QString folder = freshFolder("file-settings-killed");
    const QString path = folder + "/Verdaline.conf";
    {
        QSettings before(path, QSettings::IniFormat);
        before.setValue("LangNo", "fr");
    }
    const QByteArray old = fileBytes(path);
    // Folders of someone else's, beside the file: not a sync's.
    const QStringList others = {".settings-keeps", ".settings-abc123/inner", "settings-abc123"};
    for (const QString& other : others)
        ASSERT_TRUE(QDir().mkpath(folder + "/" + other));

    FileSettings store{QSettings(path, QSettings::IniFormat)};
    store.setValue("Effect", 4);
    Writer killed({"die", path});
    const QString held = killed.firstLine();
    ASSERT_TRUE(held.startsWith("held ")) << held.toStdString();
    const QString scratch = held.mid(5);
    ASSERT_TRUE(QFileInfo(scratch).isDir());

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(syncSettings(&store), "Error writing " + path);
    EXPECT_GE(clock.elapsed(), FileSettings::LockWaitMs - 100) << "a held lock is waited for";
    EXPECT_TRUE(store.lastError().contains("held it")) << store.lastError().toStdString();
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(fileBytes(path), old);

    killed.kill();
    ASSERT_TRUE(QFileInfo::exists(path + ".lock")) << "the killed writer's lock is left";
    clock.restart();
    EXPECT_EQ(syncSettings(&store), QString()) << store.lastError().toStdString();
    EXPECT_LT(clock.elapsed(), FileSettings::LockWaitMs / 2) << "the lock of a writer that is gone is taken at once";
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Effect").toInt(), 4);
    EXPECT_FALSE(QFileInfo::exists(scratch)) << "the killed sync's scratch folder is removed";
    EXPECT_FALSE(QFileInfo::exists(path + ".lock"));
    for (const QString& other : others)
        EXPECT_TRUE(QFileInfo(folder + "/" + other).isDir()) << other.toStdString() << " is kept";
}

namespace {

// Counts the "Settings not saved" lines logged while it lives.
class NotSavedLines
{
public:
    NotSavedLines() : m_previous(qInstallMessageHandler(&NotSavedLines::handle)) { s_count = 0; }
    ~NotSavedLines() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (text.contains(QLatin1String("Settings not saved")))
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

} // namespace

// A lock another program never lets go costs the wait once: until a sync
// has the file again the syncs that follow try it once and fail at once,
// while a sync the person asked for waits the full time again; the failure
// is logged once. Once the lock is free the next sync writes, and a new
// lock held later is waited for again.
TEST(FileSettingsWriters, ALockNeverLetGoCostsOneWaitAndIsToldOnce)
{
    const QString path = freshFolder("file-settings-never") + "/Verdaline.conf";
    FileSettings store{QSettings(path, QSettings::IniFormat)};
    const NotSavedLines logged;
    auto holder = std::make_unique<Writer>(QStringList{"die", path});
    ASSERT_TRUE(holder->firstLine().startsWith("held "));

    QElapsedTimer clock;
    store.setValue("Effect", 4);
    clock.start();
    EXPECT_EQ(syncSettings(&store), "Error writing " + path);
    EXPECT_GE(clock.elapsed(), FileSettings::LockWaitMs - 100) << "the first sync waits";
    const QString told = store.lastError();
    struct Step
    {
        const char* what;
        SyncRequest request;
        bool waits;
    };
    const Step steps[] = {
        {"the event loop's", SyncRequest::Automatic, false},
        {"a close's", SyncRequest::Automatic, false},
        {"a Save's", SyncRequest::Asked, true},
        {"the store's end", SyncRequest::Automatic, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        store.setValue(QStringLiteral("key/%1").arg(step.what), 1);
        clock.restart();
        EXPECT_EQ(syncSettings(&store, step.request), "Error writing " + path);
        if (step.waits)
            EXPECT_GE(clock.elapsed(), FileSettings::LockWaitMs - 100);
        else
            EXPECT_LT(clock.elapsed(), FileSettings::LockWaitMs / 5) << "one try, no wait";
        EXPECT_EQ(store.lastError(), told);
    }
    EXPECT_EQ(logged.count(), 1) << "one failure, one line";

    holder->kill();
    clock.restart();
    EXPECT_EQ(syncSettings(&store), QString()) << store.lastError().toStdString();
    EXPECT_LT(clock.elapsed(), FileSettings::LockWaitMs / 2);
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("Effect").toInt(), 4);
    EXPECT_EQ(file.value("key/a Save's").toInt(), 1);

    holder = std::make_unique<Writer>(QStringList{"die", path});
    ASSERT_TRUE(holder->firstLine().startsWith("held "));
    store.setValue("Effect", 5);
    clock.restart();
    EXPECT_EQ(syncSettings(&store), "Error writing " + path);
    EXPECT_GE(clock.elapsed(), FileSettings::LockWaitMs - 100) << "after a sync that had the file, a lock is waited for";
    EXPECT_EQ(logged.count(), 2) << "a new failure is told";
}

// A failure is logged once while it lasts, and again when it comes back
// after a sync that succeeded, though its message is the same.
TEST(FileSettings, TheSameFailureAfterASuccessfulSyncIsLoggedAgain)
{
    const QString path = freshFolder("file-settings-told-again") + "/Verdaline.conf";
    ASSERT_TRUE(writeFile(path, "[General]\nLangNo=fr\n"));
    FileSettings store{QSettings(path, QSettings::IniFormat)};
    const NotSavedLines logged;
    struct Step
    {
        const char* what;
        bool fails;
        int lines;
    };
    const Step steps[] = {
        {"a failure", true, 1},
        {"the same failure again", true, 1},
        {"a sync that writes", false, 1},
        {"the same failure after it", true, 2},
    };
    QString firstFailure;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        store.setValue("Effect", QString::fromLatin1(step.what));
        if (step.fails) {
            const TestSupport::FileSizeLimit limit{rlim_t(8)};
            ASSERT_TRUE(limit.active());
            EXPECT_EQ(syncSettings(&store), "Error writing " + path);
            if (firstFailure.isEmpty())
                firstFailure = store.lastError();
            EXPECT_EQ(store.lastError(), firstFailure) << "the same failure, word for word";
        } else {
            EXPECT_EQ(syncSettings(&store), QString()) << store.lastError().toStdString();
        }
        EXPECT_EQ(logged.count(), step.lines);
    }
    EXPECT_FALSE(firstFailure.isEmpty());
}

// A lock file that cannot be made (a folder the writer may not write in)
// fails the sync at once, with its own reason, and the file stays.
TEST(FileSettingsWriters, ALockFileThatCannotBeMadeFailsTheSyncAtOnce)
{
    char pattern[] = "/tmp/zelto-settings-readonly-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const QString folder = QString::fromLocal8Bit(pattern);
    const QString path = folder + "/Verdaline.conf";
    const QByteArray old = "[General]\nLangNo=fr\n";
    ASSERT_TRUE(writeFile(path, old));
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile(folder).setPermissions(readOnly));
    // The superuser writes anywhere: the writer then runs as nobody.
    QString program = QStringLiteral(ZELTO_SETTINGS_WRITER);
    QStringList arguments = {"once", path, "Effect"};
    if (geteuid() == 0) {
        arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + arguments;
        program = QStringLiteral("setpriv");
    }
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(program, arguments);
    ASSERT_TRUE(writer.waitForFinished(Zelto::Test::kHangLimitMs));
    const QString printed = QString::fromLocal8Bit(writer.readAllStandardOutput()).trimmed();
    EXPECT_EQ(writer.exitCode(), 1) << printed.toStdString();
    const qint64 ms = printed.section(' ', 0, 0).toLongLong();
    EXPECT_LT(ms, FileSettings::LockWaitMs / 5) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Error writing " + path + ": its lock file could not be made"))
        << printed.toStdString();
    EXPECT_EQ(fileBytes(path), old);
    QFile(folder).setPermissions(readOnly | QFileDevice::WriteOwner);
    QDir(folder).removeRecursively();
}

// Holding the lock, a sync removes the temporary file of a writer that was
// killed before it put its text in place (the file's name, a dot and six
// letters or digits, a plain file), and nothing of any other name or kind.
TEST(FileSettingsWriters, ASyncRemovesTheTemporaryFileAKilledWriterLeft)
{
    const QString folder = freshFolder("file-settings-drafts");
    const QString path = folder + "/Verdaline.conf";
    ASSERT_TRUE(writeFile(path, "[General]\nLangNo=fr\n"));
    const QStringList left = {"Verdaline.conf.Ab12Z9", "Verdaline.conf.lock12"};
    // "Xerdaline.conf.Ab12Cd": another file's name of the same length,
    // with the temporary ending.
    const QStringList kept = {"Verdaline.conf.bak",    "Verdaline.conf.abc12", "Verdaline.conf.abc1234",
                              "Verdaline.conf.ab-123", "Other.conf.abc123",    "Xerdaline.conf.Ab12Cd",
                              "Verdaline.confabc123",  "target"};
    for (const QString& name : left + kept)
        ASSERT_TRUE(writeFile(folder + "/" + name, "[General]\nhalf"));
    ASSERT_TRUE(QFile::link(folder + "/target", folder + "/Verdaline.conf.lnk123"));
    ASSERT_TRUE(QDir().mkpath(folder + "/Verdaline.conf.dir123"));

    FileSettings store{QSettings(path, QSettings::IniFormat)};
    store.setValue("Effect", 4);
    ASSERT_EQ(syncSettings(&store), QString()) << store.lastError().toStdString();
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(folder + "/" + name)) << name.toStdString() << " is removed";
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo(folder + "/" + name).isFile()) << name.toStdString() << " is kept";
    EXPECT_TRUE(QFileInfo(folder + "/Verdaline.conf.lnk123").isSymLink()) << "a link is kept";
    EXPECT_TRUE(QFileInfo(folder + "/Verdaline.conf.dir123").isDir()) << "a folder is kept";
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Effect").toInt(), 4);
}

// Another writer's text of the same size and modification time as the text
// this process last read is read again and merged onto, not taken from a
// cached read.
TEST(FileSettingsWriters, ATextOfTheSameSizeAndTimeAsTheLastReadIsMergedOnto)
{
    const QString path = freshFolder("file-settings-same-size") + "/Verdaline.conf";
    const QByteArray first = "[General]\nLangNo=de\n";
    const QByteArray theirs = "[General]\nLangNo=fr\n";
    ASSERT_EQ(first.size(), theirs.size());
    ASSERT_TRUE(writeFile(path, first));
    const QDateTime stamp = QFileInfo(path).lastModified();
    FileSettings store{QSettings(path, QSettings::IniFormat)};
    store.setValue("Effect", 4);
    ASSERT_EQ(syncSettings(&store), QString());

    ASSERT_TRUE(writeFile(path, theirs));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(path).lastModified(), stamp);
    store.setValue("Topbar/isExpanded", true);
    ASSERT_EQ(syncSettings(&store), QString());
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("LangNo").toString(), "fr") << fileBytes(path).toStdString();
    EXPECT_TRUE(file.value("Topbar/isExpanded").toBool());
}

// An update is made onto the values the file holds when it is written (what
// another program wrote meanwhile included), and the store's group then
// holds the file's keys; the store sees its change at once. A failed sync
// keeps the update, and the next one makes it onto the file as it is then.
TEST(FileSettings, AnUpdateIsMadeOntoTheStoredValuesWhenTheyAreWritten)
{
    const QString path = freshFolder("file-settings-update") + "/Verdaline.conf";
    ASSERT_TRUE(writeFile(path, "[list]\nitems=a\n"));
    FileSettings store{QSettings(path, QSettings::IniFormat)};
    const auto append = [](const QString& item) {
        return [item](ISettings& s) { s.setValue("list/items", s.value("list/items").toString() + item); };
    };
    {
        QSettings other(path, QSettings::IniFormat);
        other.setValue("list/items", "ab");
        other.setValue("list/extra", 1);
        other.setValue("outside", 5);
    }
    store.update("list", append("c"));
    EXPECT_EQ(store.value("list/items").toString(), "ac") << "its own view at once";
    ASSERT_EQ(syncSettings(&store), QString()) << store.lastError().toStdString();
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("list/items").toString(), "abc");
    EXPECT_EQ(store.value("list/items").toString(), "abc");
    EXPECT_EQ(store.value("list/extra").toInt(), 1) << "the group holds the file's keys";
    EXPECT_FALSE(store.contains("outside")) << "keys outside the group are the file's business";

    store.update("list", append("d"));
    {
        const TestSupport::FileSizeLimit limit{rlim_t(8)};
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(syncSettings(&store), "Error writing " + path);
    }
    EXPECT_TRUE(store.hasPendingChanges());
    {
        QSettings other(path, QSettings::IniFormat);
        other.setValue("list/items", "x");
    }
    ASSERT_EQ(syncSettings(&store), QString()) << store.lastError().toStdString();
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("list/items").toString(), "xd");
    EXPECT_EQ(store.value("list/items").toString(), "xd");
}

// While held (a box telling of a failed write is up), the store writes
// nothing from the event loop; let go, it writes soon after.
TEST(FileSettings, WhileHeldTheEventLoopWritesNothing)
{
    const EventLoopApp app;
    const QString path = freshFolder("file-settings-held-syncs") + "/Verdaline.conf";
    FileSettings store{QSettings(path, QSettings::IniFormat)};
    {
        const SettingsSyncHold hold(&store);
        store.setValue("LangNo", "de");
        QCoreApplication::processEvents();
        EXPECT_TRUE(store.hasPendingChanges());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_TRUE(store.hasPendingChanges()) << "written from the event loop, not when let go";
    QCoreApplication::processEvents();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("LangNo").toString(), "de");
}

// ---------------------------------------------------------------- a file too large to hold

namespace {

// A settings text of exactly `size` bytes with "LangNo=de" in it.
QByteArray paddedSettings(qint64 size)
{
    const QByteArray head = "[General]\nLangNo=de\nfill=";
    QByteArray text = head + QByteArray(int(size - head.size() - 1), 'x') + "\n";
    return text;
}

// What the data limit counts of this process now (VmData), in bytes.
qint64 dataBytesInUse()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmData:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

} // namespace

// The application's store reads a file up to the bound and leaves one a
// byte larger unread and unwritten: its syncs fail and say why, the file
// stays byte for byte, and once the file is small again a sync writes.
TEST(FileSettingsBounds, AFileLargerThanASettingsFileMayBeIsNeitherReadNorWritten)
{
    const QString app = "BoundsTest";
    const QString path = QSettings(QSettings::UserScope, "ZELTO", app).fileName();
    QDir().mkpath(QFileInfo(path).path());
    struct Case
    {
        qint64 size;
        bool read;
    };
    for (const Case c : {Case{FileSettings::MaxFileBytes, true}, Case{FileSettings::MaxFileBytes + 1, false}}) {
        SCOPED_TRACE(c.size);
        const QByteArray text = paddedSettings(c.size);
        ASSERT_TRUE(writeFile(path, text));
        FileSettings store(QSettings::UserScope, "ZELTO", app);
        EXPECT_EQ(store.fileName(), path);
        EXPECT_EQ(store.readError().isEmpty(), c.read) << store.readError().toStdString();
        EXPECT_EQ(store.value("LangNo").toString(), c.read ? QString("de") : QString());
        store.setValue("Effect", 2);
        store.sync();
        if (c.read) {
            EXPECT_EQ(store.status(), QSettings::NoError) << store.lastError().toStdString();
            continue;
        }
        EXPECT_TRUE(store.readError().contains("more than the 16777216")) << store.readError().toStdString();
        EXPECT_EQ(store.status(), QSettings::AccessError);
        EXPECT_TRUE(store.lastError().startsWith("Error writing " + path + ": " + path + " is 16777217 bytes"))
            << store.lastError().toStdString();
        EXPECT_TRUE(fileBytes(path) == text) << "the file stays byte for byte";
        EXPECT_TRUE(store.hasPendingChanges());

        ASSERT_TRUE(writeFile(path, "[General]\nLangNo=fr\n"));
        store.sync();
        EXPECT_EQ(store.status(), QSettings::NoError) << store.lastError().toStdString();
        const QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(file.value("Effect").toInt(), 2);
        EXPECT_EQ(file.value("LangNo").toString(), "fr");
    }
}

// A file that grows past the bound after the store read it (another
// program wrote it) fails the sync the same way, also one too large for a
// byte array, which a plain read answers as empty.
TEST(FileSettingsBounds, AFileThatGrewPastTheBoundFailsTheSync)
{
    const QString path = freshFolder("file-settings-grew") + "/Verdaline.conf";
    for (const qint64 size : {FileSettings::MaxFileBytes + 1, qint64(3) << 30}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(writeFile(path, "[General]\nLangNo=fr\n"));
        FileSettings store{QSettings(path, QSettings::IniFormat)};
        {
            // Sparse: no disk is spent on it.
            QFile grown(path);
            ASSERT_TRUE(grown.open(QIODevice::ReadWrite) && grown.resize(size));
        }
        store.setValue("Effect", 2);
        EXPECT_EQ(syncSettings(&store), "Error writing " + path);
        EXPECT_TRUE(store.lastError().contains(QString("is %1 bytes, more than the").arg(size)))
            << store.lastError().toStdString();
        EXPECT_EQ(QFileInfo(path).size(), size);
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.read(20), "[General]\nLangNo=fr\n");
    }
    QFile::remove(path);
}

// Memory that runs out in the middle of a sync (here at the read of the
// stored file, under a data limit a little above what the process uses) is
// a failed sync like any other: it says so and nothing is thrown. Run in a
// process of its own, the limit being the whole process's.
TEST(FileSettingsBounds, RunningOutOfMemoryIsAFailedSync)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto syncUnderALimit = [] {
        const QString path = freshFolder("file-settings-memory") + "/Verdaline.conf";
        if (!writeFile(path, "[General]\nLangNo=fr\n"))
            std::_Exit(2);
        FileSettings store{QSettings(path, QSettings::IniFormat)};
        const QByteArray big = paddedSettings(FileSettings::MaxFileBytes - 1024);
        if (!writeFile(path, big))
            std::_Exit(3);
        store.setValue("Effect", 2);
        rlimit limit{};
        getrlimit(RLIMIT_DATA, &limit);
        limit.rlim_cur = rlim_t(dataBytesInUse() + (4 << 20));
        if (setrlimit(RLIMIT_DATA, &limit) != 0)
            std::_Exit(4);
        store.sync();
        const bool told = store.status() == QSettings::AccessError &&
                          store.lastError() == "Error writing " + path + ": not enough memory";
        std::_Exit(told && store.hasPendingChanges() ? 0 : 5);
    };
    EXPECT_EXIT(syncUnderALimit(), ::testing::ExitedWithCode(0), "");
}
