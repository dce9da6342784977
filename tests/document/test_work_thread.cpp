// Work jobs on a worker thread: hand-over, activation, replacement,
// cancellation, results delivered on the GUI thread, and the waits that
// keep the GUI event loop running.

#include "document/model/WorkJob.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

using namespace Zelto::Document;

namespace {

// Processes events until the condition holds or the time runs out.
bool waitFor(const std::function<bool()>& condition, int ms = Zelto::Test::kHangLimitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace

// Collects the tagged results on the GUI thread.
class Receiver : public QObject
{
    Q_OBJECT
public:
    std::vector<int> tags;
    std::vector<int> values;
    bool allOnGuiThread = true;

public slots:
    void SignalFromWorkThread(int tag, const void* data)
    {
        allOnGuiThread = allOnGuiThread && QThread::currentThread() == qApp->thread();
        tags.push_back(tag);
        values.push_back(data ? *static_cast<const int*>(data) : -1);
    }
};

namespace {

// A job is an int; executing it reports the int as tag 1. A job may wait on
// a gate (so that tests can overlap calls) and stops early when cancelled.
class Jobs : public WorkJobContext
{
public:
    std::atomic<int> accepted{0};
    std::atomic<int> prepared{0};
    std::atomic<int> executed{0};
    std::atomic<int> cancelledJobs{0};
    std::atomic<bool> gateOpen{true};
    std::atomic<bool> running{false};
    std::atomic<bool> emitResults{true};
    std::atomic<bool> cancelSeenAtStart{false};
    std::atomic<bool> waitIdleFromWorkerReturned{false};
    std::atomic<int> idleHookDelayMs{0};
    std::atomic<bool> inIdleWindow{false};
    // While set, the worker waits in its going-idle step (still busy) until
    // the test clears it: checks of the busy state then do not race it.
    std::atomic<bool> holdBeforeIdle{false};
    std::mutex ranLock;
    std::vector<int> ran;

    ~Jobs() override { stopThread(); }

protected:
    void acceptJob(const void* data) override
    {
        ++accepted;
        m_next = *static_cast<const int*>(data);
    }
    bool prepareJob() override
    {
        ++prepared;
        if (m_next < 0)
            return false;
        m_current = m_next;
        m_next = -1;
        return true;
    }
    void executeJob() override
    {
        running = true;
        cancelSeenAtStart = progress.isCanceled();
        waitIdle();
        waitIdleFromWorkerReturned = true;
        while (!gateOpen) {
            if (progress.isCanceled()) {
                ++cancelledJobs;
                running = false;
                return;
            }
            QThread::msleep(1);
        }
        {
            std::lock_guard<std::mutex> lock(ranLock);
            ran.push_back(m_current);
        }
        int value = m_current;
        if (emitResults)
            emitToGUI(1, &value);
        ++executed;
        running = false;
    }
    void workerGoingIdle() override
    {
        while (holdBeforeIdle)
            QThread::msleep(1);
        const int delay = idleHookDelayMs.exchange(0);
        if (delay > 0) {
            inIdleWindow = true;
            QThread::msleep(unsigned(delay));
        }
    }

private:
    int m_next = -1; // guarded by the thread's mutex
    int m_current = -1;
};

std::vector<int> ranOf(Jobs& jobs)
{
    std::lock_guard<std::mutex> lock(jobs.ranLock);
    return jobs.ran;
}

bool idleWorker(Jobs& jobs)
{
    return jobs.workThread() && jobs.workThread()->idle;
}

TEST(WorkThread, StartJobWithoutAThreadDoesNothing)
{
    Jobs jobs;
    const int job = 4;
    jobs.startJob(&job);
    EXPECT_EQ(jobs.accepted, 0);
    EXPECT_FALSE(jobs.isBusy());
    EXPECT_FALSE(jobs.isActive());
    EXPECT_EQ(jobs.jobMutex(), nullptr);
}

TEST(WorkThread, InactiveContextAcceptsButRunsOnlyWhenActivated)
{
    Receiver receiver;
    Jobs jobs;
    jobs.startThread(&receiver, SLOT(SignalFromWorkThread(int, const void*)), false, QThread::LowPriority);
    ASSERT_TRUE(waitFor([&] { return idleWorker(jobs); }));
    const int job = 7;
    jobs.holdBeforeIdle = true;
    jobs.startJob(&job);
    EXPECT_EQ(jobs.accepted, 1);
    EXPECT_TRUE(jobs.isBusy()) << "pending counts as busy";
    jobs.holdBeforeIdle = false;
    ASSERT_TRUE(waitFor([&] { return !jobs.isBusy(); }));
    EXPECT_EQ(jobs.executed, 0);

    jobs.setActive(true);
    EXPECT_TRUE(jobs.isActive());
    ASSERT_TRUE(waitFor([&] { return receiver.tags.size() == 1; }));
    EXPECT_EQ(receiver.tags[0], 1);
    EXPECT_EQ(receiver.values[0], 7);
    EXPECT_TRUE(receiver.allOnGuiThread);
    EXPECT_TRUE(jobs.waitIdleFromWorkerReturned) << "waitIdle on the worker returns at once";
}

TEST(WorkThread, IsBusyUntilTheWorkerSleepsEvenWithNothingToDo)
{
    Jobs jobs;
    jobs.startThread(nullptr, nullptr, true, QThread::NormalPriority);
    ASSERT_TRUE(waitFor([&] { return idleWorker(jobs); }));
    const int nothing = -1;
    const int preparedBefore = jobs.prepared;
    jobs.holdBeforeIdle = true;
    jobs.startJob(&nothing);
    EXPECT_TRUE(jobs.isBusy());
    jobs.holdBeforeIdle = false;
    jobs.waitIdle();
    EXPECT_FALSE(jobs.isBusy());
    EXPECT_GT(jobs.prepared, preparedBefore);
    EXPECT_EQ(jobs.executed, 0);
}

TEST(WorkThread, DeactivationWaitsForTheRunningJob)
{
    Jobs jobs;
    jobs.emitResults = false;
    jobs.gateOpen = false;
    jobs.startThread(nullptr, nullptr, true, QThread::NormalPriority);
    const int job = 1;
    jobs.startJob(&job);
    ASSERT_TRUE(waitFor([&] { return jobs.running.load(); }));
    // Opens the gate once the deactivation has begun, however late a loaded
    // machine gets there.
    std::thread opener([&] {
        while (jobs.isActive())
            QThread::msleep(1);
        jobs.gateOpen = true;
    });
    jobs.setActive(false);
    EXPECT_EQ(jobs.executed, 1) << "setActive(false) returned before the job ended";
    EXPECT_FALSE(jobs.running);
    opener.join();

    QElapsedTimer timer;
    timer.start();
    jobs.setActive(false);
    EXPECT_LT(timer.elapsed(), 50) << "an inactive context returns at once";
}

TEST(WorkThread, NewDataReplacesWaitingDataWhileAJobRuns)
{
    Receiver receiver;
    Jobs jobs;
    jobs.gateOpen = false;
    jobs.startThread(&receiver, SLOT(SignalFromWorkThread(int, const void*)), true, QThread::NormalPriority);
    const int a = 1, b = 2, c = 3;
    jobs.startJob(&a);
    ASSERT_TRUE(waitFor([&] { return jobs.running.load(); }));
    jobs.startJob(&b);
    jobs.startJob(&c);
    jobs.gateOpen = true;
    ASSERT_TRUE(waitFor([&] { return receiver.values.size() == 2; }));
    EXPECT_EQ(receiver.values, (std::vector<int>{1, 3}));
    jobs.waitIdle();
    EXPECT_EQ(ranOf(jobs), (std::vector<int>{1, 3}));
}

TEST(WorkThread, CancelCountsOnlyForTheRunningJob)
{
    Receiver receiver;
    Jobs jobs;
    jobs.gateOpen = false;
    jobs.startThread(&receiver, SLOT(SignalFromWorkThread(int, const void*)), true, QThread::NormalPriority);
    const int a = 1, b = 2;
    jobs.startJob(&a);
    ASSERT_TRUE(waitFor([&] { return jobs.running.load(); }));
    jobs.progress.setCanceled(true);
    ASSERT_TRUE(waitFor([&] { return jobs.cancelledJobs == 1; }));
    jobs.waitIdle();
    jobs.gateOpen = true;
    jobs.startJob(&b);
    ASSERT_TRUE(waitFor([&] { return receiver.values.size() == 1; }));
    EXPECT_EQ(receiver.values[0], 2);
    EXPECT_FALSE(jobs.cancelSeenAtStart) << "the cancel flag is cleared when a job starts";
}

TEST(WorkThread, DeactivatedBeforeItStartsAJobIsDropped)
{
    Jobs jobs;
    jobs.gateOpen = false;
    jobs.emitResults = false;
    jobs.startThread(nullptr, nullptr, true, QThread::NormalPriority);
    const int a = 1, b = 2;
    jobs.startJob(&a);
    ASSERT_TRUE(waitFor([&] { return jobs.running.load(); }));
    jobs.startJob(&b);
    // Opens the gate once the deactivation has begun, however late a loaded
    // machine gets there.
    std::thread opener([&] {
        while (jobs.isActive())
            QThread::msleep(1);
        jobs.gateOpen = true;
    });
    jobs.setActive(false);
    opener.join();
    jobs.waitIdle();
    EXPECT_EQ(ranOf(jobs), (std::vector<int>{1}));
    jobs.setActive(true);
    ASSERT_TRUE(waitFor([&] { return jobs.executed == 2; }));
    EXPECT_EQ(ranOf(jobs), (std::vector<int>{1, 2})) << "the accepted data is still there after reactivation";
}

TEST(WorkThread, StopCompletesWhileTheWorkerWaitsOnTheGuiThread)
{
    Receiver receiver;
    Jobs jobs;
    jobs.startThread(&receiver, SLOT(SignalFromWorkThread(int, const void*)), true, QThread::NormalPriority);
    const int a = 5;
    jobs.startJob(&a);
    // No events are processed here: the worker blocks in emitToGUI until
    // stopThread's own polling delivers the message (so the wait for the
    // running job must not process events either).
    QElapsedTimer started;
    started.start();
    while (!jobs.running && started.elapsed() < Zelto::Test::kHangLimitMs)
        QThread::msleep(1);
    ASSERT_TRUE(jobs.running);
    jobs.stopThread();
    EXPECT_EQ(receiver.values, (std::vector<int>{5}));
    EXPECT_FALSE(jobs.workThread()->isRunning());
    EXPECT_FALSE(jobs.isBusy());

    // The thread object stays and starts again.
    jobs.startThread(&receiver, nullptr, true, QThread::NormalPriority);
    EXPECT_TRUE(waitFor([&] { return jobs.workThread()->isRunning(); }));
    const int b = 6;
    jobs.startJob(&b);
    ASSERT_TRUE(waitFor([&] { return receiver.values.size() == 2; }));
}

TEST(WorkThread, SecondStartThreadSwitchesActivation)
{
    Jobs jobs;
    jobs.emitResults = false;
    jobs.startThread(nullptr, nullptr, false, QThread::NormalPriority);
    WorkThread* first = jobs.workThread();
    jobs.startThread(nullptr, nullptr, false, QThread::NormalPriority);
    EXPECT_EQ(jobs.workThread(), first);
    EXPECT_FALSE(jobs.isActive());
    const int a = 1;
    jobs.startJob(&a);
    jobs.startThread(nullptr, nullptr, true, QThread::NormalPriority);
    EXPECT_TRUE(jobs.isActive());
    ASSERT_TRUE(waitFor([&] { return jobs.executed == 1; }));
}

TEST(WorkThread, ActivationIsNotLostWhileTheWorkerGoesToSleep)
{
    // The worker has just found nothing to do (inactive) and is about to
    // sleep when the GUI thread activates it: the wake-up must reach it.
    Jobs jobs;
    jobs.emitResults = false;
    jobs.startThread(nullptr, nullptr, false, QThread::NormalPriority);
    ASSERT_TRUE(waitFor([&] { return idleWorker(jobs); }));
    jobs.idleHookDelayMs = 50;
    const int a = 1;
    jobs.startJob(&a);
    ASSERT_TRUE(waitFor([&] { return jobs.inIdleWindow.load(); }));
    jobs.setActive(true);
    EXPECT_TRUE(waitFor([&] { return jobs.executed == 1; })) << "the activation's wake-up was lost";
}

} // namespace

#include "test_work_thread.moc"
