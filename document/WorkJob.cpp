#include "document/WorkJob.h"

#include <QCoreApplication>
#include <QMetaType>

namespace Zelto {
namespace Document {

namespace {

constexpr unsigned long kPollMs = 10;

// Qt's mutex is futex based and invisible to the thread sanitizer; these
// annotations tell it about the hand-over the job mutex provides.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
void annotateAcquire(QMutex* m)
{
    __tsan_acquire(m);
}
void annotateRelease(QMutex* m)
{
    __tsan_release(m);
}
#else
void annotateAcquire(QMutex*) {}
void annotateRelease(QMutex*) {}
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

WorkJobContext::WorkJobContext() = default;

WorkJobContext::~WorkJobContext()
{
    if (m_thread && m_thread->isRunning())
        stopThread();
    delete m_thread;
}

void WorkJobContext::switchActive(bool on)
{
    JobLock lock(m_thread->mutex);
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
        if (receiver && slot)
            QObject::connect(m_thread, SIGNAL(SignalToGUI(int, const void*)), receiver, slot,
                             Qt::BlockingQueuedConnection);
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
    if (m_thread)
        emit m_thread->SignalToGUI(tag, data);
}

QMutex* WorkJobContext::jobMutex() const
{
    return m_thread ? &m_thread->mutex : nullptr;
}

} // namespace Document
} // namespace Zelto
