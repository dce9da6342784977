#pragma once
// A sync that, when it gave up on a lock another writer kept past the whole
// wait, keeps its changes and syncs again, as the program's next sync would.
// Writers that keep one file busy on a loaded machine can keep its lock
// past the wait without any fault; the tests still require that every
// change lands and that no sync failed for any other reason. A failure that
// came sooner than the wait (a lock never waited for) is a failure.

#include "kernel/FileSettings.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QString>

namespace Zelto {
namespace Test {

struct SyncOutcome
{
    // Empty when the changes were written; the failure otherwise.
    QString failure;
    // The syncs that waited the whole time for another writer's lock and
    // were made again.
    int waitsRunOut = 0;
};

inline SyncOutcome syncUntilWritten(FileSettings& store)
{
    SyncOutcome outcome;
    const QString ranOut = QStringLiteral("held it for %1 s").arg(FileSettings::LockWaitMs / 1000.0);
    QElapsedTimer clock;
    clock.start();
    store.sync();
    while (store.status() != QSettings::NoError) {
        const qint64 waited = clock.elapsed();
        if (!store.lastError().contains(ranOut) || !store.hasPendingChanges()) {
            outcome.failure = store.lastError();
            return outcome;
        }
        if (waited < FileSettings::LockWaitMs) {
            outcome.failure = QStringLiteral("gave up on the lock after %1 ms, before the wait was out: %2")
                                  .arg(waited)
                                  .arg(store.lastError());
            return outcome;
        }
        ++outcome.waitsRunOut;
        // After a wait that ran out a plain sync tries the lock once; the
        // next one of a program that keeps writing waits again.
        clock.restart();
        store.syncAsked();
    }
    return outcome;
}

} // namespace Test
} // namespace Zelto
