#include "document/model/WorkJob.h"

#include <QCoreApplication>
#include <QMetaType>

#include <memory>

namespace Zelto {
namespace Document {

namespace {

constexpr unsigned long kPollMs = 10;

// Qt's mutex and semaphore are futex based and invisible to the thread
// sanitizer; these annotations tell it about the hand-overs they provide
// (the job mutex, and a result passed to the GUI thread and back).
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
void annotateAcquire(void* token)
{
    __tsan_acquire(token);
}
void annotateRelease(void* token)
{
    __tsan_release(token);
}
#else
void annotateAcquire(void*) {}
void annotateRelease(void*) {}
#endif

void lockJob(QMutex& m)
{
    m.lock();
    annotateAcquire(&m);
}

void unlockJob(QMutex& m)
{
    annotateRelease(&m);
    m.unlock();
}

struct JobLock
{
    explicit JobLock(QMutex& m) : mutex(m) { lockJob(mutex); }
    ~JobLock() { unlockJob(mutex); }
    QMutex& mutex;
};

// Keeps GUI events (and the worker's blocking messages) flowing while the
// condition holds and the thread lives.
template <class Condition>
void pollWhile(const QPointer<WorkThread>& thread, QEventLoop::ProcessEventsFlags flags, Condition condition)
{
    while (thread && thread->isRunning() && condition()) {
        QThread::msleep(kPollMs);
        QCoreApplication::processEvents(QEventLoop::ProcessEventsFlags(int(flags) & 0xFF));
    }
}

} // namespace

WorkThread::WorkThread(WorkJobContext* owner, bool active) : owner(owner), active(active)
{
    setObjectName(QStringLiteral("WorkThread"));
}

void WorkThread::run()
{
    loop();
    exited.store(true, std::memory_order_release);
}

void WorkThread::loop()
{
    if (stop)
        return;
    for (;;) {
        busy = false;
        lockJob(mutex);
        if (active && owner->prepareJob()) {
            busy = true;
            pending = false;
            unlockJob(mutex);
            if (active) {
                if (owner->resetProgressOnStart)
                    owner->progress.reset();
                owner->executeJob();
            }
        } else {
            if (stop) {
                unlockJob(mutex);
                return;
            }
            owner->workerGoingIdle();
            idle = true;
            pending = false;
            annotateRelease(&mutex);
            wake.wait(&mutex);
            annotateAcquire(&mutex);
            idle = false;
            unlockJob(mutex);
        }
        if (stop)
            return;
    }
}

void WorkResultRelay::deliver()
{
    annotateAcquire(this);
    emit SignalToGUI(tag, data);
    annotateRelease(this);
}

WorkJobContext::WorkJobContext() = default;

WorkJobContext::~WorkJobContext()
{
    if (m_thread && m_thread->isRunning())
        stopThread();
    delete m_thread;
    delete m_relay;
}

void WorkJobContext::switchActive(bool on)
{
    // Inside a hand-over (acceptJob) this thread already holds the job
    // mutex: filters switch their jobs off and on again while filling a job.
    std::unique_ptr<JobLock> lock;
    if (!m_inAccept)
        lock = std::make_unique<JobLock>(m_thread->mutex);
    m_thread->active = on;
    if (on)
        m_thread->pending = true;
    m_thread->wake.wakeAll();
}

void WorkJobContext::startThread(QObject* receiver, const char* slot, bool active, QThread::Priority priority)
{
    if (!m_thread) {
        static const int registered = qRegisterMetaType<const void*>("const void*");
        Q_UNUSED(registered);
        m_thread = new WorkThread(this, active);
        m_thread->moveToThread(m_thread);
        if (receiver && slot) {
            // The arguments travel in the relay rather than through Qt's queue,
            // so the hand-over can be made visible to the thread sanitizer.
            m_relay = new WorkResultRelay;
            m_relay->moveToThread(receiver->thread());
            QObject::connect(m_relay, SIGNAL(SignalToGUI(int, const void*)), receiver, slot, Qt::DirectConnection);
            QObject::connect(m_thread, &WorkThread::ResultPosted, m_relay, &WorkResultRelay::deliver,
                             Qt::BlockingQueuedConnection);
        }
    } else if (m_thread->active != active) {
        switchActive(active);
    }
    if (!m_thread->isRunning()) {
        m_thread->stop = false;
        m_thread->exited = false;
        m_thread->start(priority);
    }
}

void WorkJobContext::stopThread()
{
    if (!m_thread)
        return;
    {
        JobLock lock(m_thread->mutex);
        m_thread->stop = true;
        m_thread->active = false;
        m_thread->wake.wakeAll();
    }
    pollWhile(QPointer<WorkThread>(m_thread), QEventLoop::ExcludeUserInputEvents, [] { return true; });
    m_thread->wait();
    m_thread->exited.load(std::memory_order_acquire);
}

void WorkJobContext::setActive(bool on)
{
    if (!m_thread || m_thread->active == on)
        return;
    switchActive(on);
    if (!on)
        waitIdle(QEventLoop::ExcludeUserInputEvents);
}

bool WorkJobContext::isActive() const
{
    return m_thread && m_thread->active;
}

bool WorkJobContext::isBusy() const
{
    if (!m_thread || !m_thread->isRunning())
        return false;
    if (m_inAccept)
        return !m_thread->idle && m_thread->busy;
    return m_thread->pending || !m_thread->idle;
}

void WorkJobContext::waitIdle(QEventLoop::ProcessEventsFlags flags)
{
    if (!m_thread || QThread::currentThread() == m_thread || !m_thread->isRunning() || !isBusy())
        return;
    pollWhile(QPointer<WorkThread>(m_thread), flags, [this] { return isBusy(); });
}

void WorkJobContext::startJob(const void* data)
{
    if (!m_thread || m_inAccept)
        return;
    JobLock lock(m_thread->mutex);
    struct AcceptScope
    {
        std::atomic<bool>& flag;
        explicit AcceptScope(std::atomic<bool>& f) : flag(f) { flag = true; }
        ~AcceptScope() { flag = false; }
    } scope(m_inAccept);
    acceptJob(data);
    m_thread->pending = true;
    m_thread->wake.wakeAll();
}

void WorkJobContext::emitToGUI(int tag, const void* data)
{
    if (!m_thread || !m_relay)
        return;
    // One worker posts at a time, and it waits until the relay is done.
    m_relay->tag = tag;
    m_relay->data = data;
    annotateRelease(m_relay);
    emit m_thread->ResultPosted();
    annotateAcquire(m_relay);
}

QMutex* WorkJobContext::jobMutex() const
{
    return m_thread ? &m_thread->mutex : nullptr;
}

} // namespace Document
} // namespace Zelto
