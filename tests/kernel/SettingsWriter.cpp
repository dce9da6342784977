// A second writer of a settings file, started by the settings tests as
// another program would be:
//   settings_writer ours <file> <prefix> <count>   one key at a time through
//                                                   the program's store, a
//                                                   sync after each (made
//                                                   again while it gave up
//                                                   on a busy lock after the
//                                                   whole wait)
//   settings_writer qt <file> <prefix> <count>     the same through QSettings
//   settings_writer hold <file> <key> <ms>         takes the file's lock as a
//                                                   writer does, says "held",
//                                                   and <ms> later writes the
//                                                   text it read with <key>
//                                                   added and lets go
//   settings_writer die <file>                     takes the lock and makes
//                                                   a sync's scratch folder,
//                                                   says "held <folder>" and
//                                                   waits to be killed
//   settings_writer list <file> <prefix> <count>   adds <prefix>0 .. to the
//                                                   list "list/items" (one
//                                                   text, items separated by
//                                                   commas) by updates, a
//                                                   sync after each, as ours
//   settings_writer once <file> <key>              sets the key through the
//                                                   program's store, syncs
//                                                   once and prints the
//                                                   milliseconds it took and
//                                                   the store's error
// Exits 0 when every sync succeeded (ours and list print "waits <n>", the
// syncs made again after a lock wait ran out); prints what failed otherwise.

#include "SyncUntilWritten.h"
#include "kernel/FileSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int fail(const QString& what)
{
    std::printf("%s\n", qPrintable(what));
    return 1;
}

int printWaits(int waits)
{
    std::printf("waits %d\n", waits);
    return 0;
}

int writeOurs(const QString& path, const QString& prefix, int count)
{
    Zelto::FileSettings store{QSettings(path, QSettings::IniFormat)};
    int waits = 0;
    for (int k = 0; k < count; ++k) {
        store.setValue(QStringLiteral("%1/k%2").arg(prefix).arg(k), k);
        const Zelto::Test::SyncOutcome synced = Zelto::Test::syncUntilWritten(store);
        if (!synced.failure.isEmpty())
            return fail(synced.failure);
        waits += synced.waitsRunOut;
    }
    return printWaits(waits);
}

int writeQt(const QString& path, const QString& prefix, int count)
{
    QSettings store(path, QSettings::IniFormat);
    for (int k = 0; k < count; ++k) {
        store.setValue(QStringLiteral("%1/k%2").arg(prefix).arg(k), k);
        store.sync();
        if (store.status() != QSettings::NoError)
            return fail(QStringLiteral("QSettings status %1").arg(int(store.status())));
    }
    return 0;
}

int holdThenWrite(const QString& path, const QString& key, int ms)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(Zelto::FileSettings::LockWaitMs))
        return fail(QStringLiteral("no lock"));
    QFile stored(path);
    const QByteArray before = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    stored.close();
    std::printf("held\n");
    std::fflush(stdout);
    QThread::msleep(ulong(ms));
    QSaveFile after(path);
    if (!after.open(QIODevice::WriteOnly))
        return fail(after.errorString());
    after.write(before + "\n[Holder]\n" + key.toUtf8() + "=1\n");
    return after.commit() ? 0 : fail(after.errorString());
}

int holdAndDie(const QString& path)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(Zelto::FileSettings::LockWaitMs))
        return fail(QStringLiteral("no lock"));
    QTemporaryDir scratch(QFileInfo(path).absolutePath() + QStringLiteral("/.settings-XXXXXX"));
    scratch.setAutoRemove(false);
    QFile draft(scratch.filePath(QFileInfo(path).fileName()));
    if (!scratch.isValid() || !draft.open(QIODevice::WriteOnly) || draft.write("[General]\nhalf") != 14)
        return fail(QStringLiteral("no scratch"));
    draft.close();
    std::printf("held %s\n", qPrintable(scratch.path()));
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return fail(QStringLiteral("not killed"));
}

int addToList(const QString& path, const QString& prefix, int count)
{
    Zelto::FileSettings store{QSettings(path, QSettings::IniFormat)};
    int waits = 0;
    for (int k = 0; k < count; ++k) {
        const QString item = QStringLiteral("%1%2").arg(prefix).arg(k);
        store.update(QStringLiteral("list"), [item](Zelto::ISettings& s) {
            QStringList items = s.value(QStringLiteral("list/items")).toString().split(
                QLatin1Char(','), Qt::SkipEmptyParts);
            items << item;
            s.setValue(QStringLiteral("list/items"), items.join(QLatin1Char(',')));
        });
        const Zelto::Test::SyncOutcome synced = Zelto::Test::syncUntilWritten(store);
        if (!synced.failure.isEmpty())
            return fail(synced.failure);
        waits += synced.waitsRunOut;
    }
    return printWaits(waits);
}

int writeOnce(const QString& path, const QString& key)
{
    Zelto::FileSettings store{QSettings(path, QSettings::IniFormat)};
    store.setValue(key, 1);
    QElapsedTimer clock;
    clock.start();
    store.sync();
    std::printf("%lld %s\n", static_cast<long long>(clock.elapsed()), qPrintable(store.lastError()));
    return store.status() == QSettings::NoError ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 2 ? argv[1] : "";
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == "ours" && argc == 5)
        return writeOurs(path, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    if (mode == "qt" && argc == 5)
        return writeQt(path, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    if (mode == "hold" && argc == 5)
        return holdThenWrite(path, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    if (mode == "die" && argc == 3)
        return holdAndDie(path);
    if (mode == "list" && argc == 5)
        return addToList(path, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    if (mode == "once" && argc == 4)
        return writeOnce(path, QString::fromLocal8Bit(argv[3]));
    std::fprintf(stderr, "usage: settings_writer ours|qt|list <file> <prefix> <count> | hold <file> <key> <ms> | "
                         "die <file> | once <file> <key>\n");
    return 2;
}
