#pragma once
// Work jobs: an object that runs long operations owns one worker thread and
// a progress record. The GUI thread hands job data over (startJob), the
// worker picks it up (prepareJob), runs it without a lock (executeJob) and
// reports tagged results back to the GUI thread (emitToGUI), which waits
// until the GUI thread has handled them.

#include "datastorage/ProgressData.h"

#include <QEventLoop>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

namespace Zelto {
namespace Document {

class WorkJobContext;

class WorkThread : public QThread
{
    Q_OBJECT
public:
    WorkThread(WorkJobContext* owner, bool active);

    WorkJobContext* const owner;
    // Flags are written under the mutex and read from both threads.
    std::atomic<bool> stop{false};
    std::atomic<bool> idle{false};
    // New work may be waiting.
    std::atomic<bool> pending{false};
    std::atomic<bool> active;
    std::atomic<bool> busy{false};
    // Set (release) as the loop ends; read (acquire) after joining, so the
    // end of the worker's use of its fields precedes their destruction in
    // terms every thread checker understands.
    std::atomic<bool> exited{false};
    QMutex mutex;
    QWaitCondition wake;

signals:
    // A result waits in the relay; blocks the worker until it is handled.
    void ResultPosted();

protected:
    void run() override;

private:
    void loop();
};

// Lives in the receiver's thread and hands each result on to the receiver's
// slot there, through SignalToGUI. The worker waits while it does.
class WorkResultRelay : public QObject
{
    Q_OBJECT
public:
    int tag = 0;
    const void* data = nullptr;

signals:
    void SignalToGUI(int tag, const void* userData);

public slots:
    void deliver();
};

class WorkJobContext
{
public:
    WorkJobContext();
    virtual ~WorkJobContext();
    WorkJobContext(const WorkJobContext&) = delete;
    WorkJobContext& operator=(const WorkJobContext&) = delete;

    void startThread(QObject* receiver, const char* slot, bool active, QThread::Priority priority);
    // Ends the worker and waits for it while GUI events keep flowing.
    void stopThread();
    virtual void setActive(bool on);
    bool isActive() const;
    bool isBusy() const;
    // Polls in 10 ms slices, processing events with the flags' low 8 bits.
    void waitIdle(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);
    void startJob(const void* data);
    // On the worker: hands a result to the receiver and returns once the
    // GUI thread has handled it.
    void emitToGUI(int tag, const void* data);
    QMutex* jobMutex() const;
    WorkThread* workThread() const { return m_thread; }

    // Progress and cancel flag of the running job; reset when a job starts
    // unless resetProgressOnStart is off.
    DataStorage::ProgressData progress;
    bool resetProgressOnStart = true;

protected:
    // Copies what the job needs; caller's thread, thread mutex held.
    virtual void acceptJob(const void* data) = 0;
    // Takes the accepted data as the current job; worker, mutex held.
    virtual bool prepareJob() = 0;
    // Runs the current job; worker, no lock held.
    virtual void executeJob() = 0;
    // Called on the worker with the mutex held just before it sleeps.
    virtual void workerGoingIdle() {}

private:
    friend class WorkThread;
    // Sets active (and pending when on) under the mutex, then wakes.
    void switchActive(bool on);

    WorkThread* m_thread = nullptr;
    WorkResultRelay* m_relay = nullptr;
    std::atomic<bool> m_inAccept{false};
};

} // namespace Document
} // namespace Zelto
