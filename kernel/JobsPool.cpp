#include "kernel/JobsPool.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

#if defined(__linux__)
#include <sched.h>
#endif

#include "platform/ThreadName.h"

unsigned JobsPool::limitForHardware(unsigned hardwareThreads)
{
    // A platform that reports no count still gets one thread.
    return std::max(1u, std::min(hardwareThreads, kThreadLimit));
}

unsigned JobsPool::limitForCpus(unsigned affinityCpus, unsigned hardwareThreads)
{
    return limitForHardware(affinityCpus ? affinityCpus : hardwareThreads);
}

unsigned JobsPool::affinityCpuCount()
{
#if defined(__linux__)
    // The kernel's mask may be wider than a cpu_set_t: grow the set until it
    // fits (EINVAL means too small), up to a bound far past any machine.
    for (int cpus = CPU_SETSIZE; cpus <= (1 << 16); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set)
            return 0;
        const size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        const int rc = sched_getaffinity(0, size, set);
        const int count = rc == 0 ? CPU_COUNT_S(size, set) : 0;
        const bool tooSmall = rc != 0 && errno == EINVAL;
        CPU_FREE(set);
        if (!tooSmall)
            return unsigned(std::max(0, count));
    }
#endif
    return 0;
}

// The affinity mask, not the machine's count: under a narrower mask (taskset,
// a container's CPU set) more workers than processors only take turns.
const unsigned JobsPool::maxThreads =
    JobsPool::limitForCpus(JobsPool::affinityCpuCount(), std::thread::hardware_concurrency());

namespace {

// The cap of the innermost ScopedThreadCap in force; 0 when there is none.
std::atomic<uint32_t> g_threadCap{0};

std::atomic<bool> g_instanceLock{false};
std::atomic<JobsPool*> g_instance{nullptr};

// Deletes the process-wide pool at exit, joining its workers.
struct InstanceOwner
{
    ~InstanceOwner() { delete g_instance.exchange(nullptr); }
} g_instanceOwner;

} // namespace

JobsPool& JobsPool::instance()
{
    JobsPool* pool = g_instance.load(std::memory_order_acquire);
    if (pool)
        return *pool;
    while (g_instanceLock.exchange(true, std::memory_order_acquire))
        std::this_thread::yield();
    pool = g_instance.load(std::memory_order_relaxed);
    if (!pool) {
        try {
            pool = new JobsPool(int(maxThreads));
        } catch (...) {
            g_instanceLock.store(false, std::memory_order_release);
            throw;
        }
        g_instance.store(pool, std::memory_order_release);
    }
    g_instanceLock.store(false, std::memory_order_release);
    return *pool;
}

bool JobsPool::instanceCreated()
{
    return g_instance.load(std::memory_order_acquire) != nullptr;
}

uint32_t JobsPool::capFor(uint32_t requested, uint32_t limit)
{
    limit = std::max(1u, limit);
    const uint32_t scoped = g_threadCap.load(std::memory_order_relaxed);
    if (scoped != 0 && scoped < limit)
        limit = scoped;
    return (requested != 0 && requested <= limit) ? requested : limit;
}

JobsPool::ScopedThreadCap::ScopedThreadCap(uint32_t threads)
    : m_previous(g_threadCap.load(std::memory_order_relaxed))
{
    if (threads != 0 && (m_previous == 0 || threads < m_previous))
        g_threadCap.store(threads, std::memory_order_relaxed);
}

JobsPool::ScopedThreadCap::~ScopedThreadCap()
{
    g_threadCap.store(m_previous, std::memory_order_relaxed);
}

uint32_t JobsPool::threadCap()
{
    return g_threadCap.load(std::memory_order_relaxed);
}

JobsPool::Split JobsPool::split(uint32_t n, uint32_t minChunk, uint32_t cap)
{
    const uint32_t m = minChunk ? minChunk : 1;
    if (m >= n)
        return {n, 1};
    const uint32_t parts = std::min(n / m, std::max(1u, cap));
    // Written so that n near 2^32 cannot wrap.
    const uint32_t chunk = n / parts + (n % parts ? 1 : 0);
    const uint32_t count = n / chunk + (n % chunk ? 1 : 0);
    return {chunk, count};
}

void JobsPool::parallelFor(uint32_t begin, uint32_t end, const RangeFn& fn, uint32_t minChunk,
                           uint32_t maxThreads)
{
    const uint32_t n = end - begin;
    const Split s = split(n, minChunk, capFor(maxThreads, JobsPool::maxThreads));
    if (s.count <= 1) {
        fn(begin, end);
        return;
    }
    JobsPool& pool = instance();
    const uint32_t last = begin + (s.count - 1) * s.chunk;
    const int group = pool.submitRange(
        [&fn](uint64_t first, uint64_t stop) { fn(uint32_t(first), uint32_t(stop)); },
        begin, last, s.chunk);
    try {
        fn(last, end);
    } catch (...) {
        // The queued chunks may still use the caller's data: let them finish
        // before the caller's own exception unwinds it.
        try {
            pool.waitGroup(group);
        } catch (...) {
        }
        throw;
    }
    pool.waitGroup(group);
}

JobsPool::JobsPool(int threads)
    : m_ring(new Job[kRingSize])
    , m_groups(new Group[kGroupCount])
{
    const int count = threads < 1 ? int(maxThreads) : std::min(threads, int(maxThreads));
    m_workers.reserve(size_t(count));
    try {
        for (int i = 0; i < count; ++i)
            m_workers.emplace_back(&JobsPool::workerMain, this, i);
    } catch (...) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_workAvailable.notify_all();
        for (std::thread& t : m_workers)
            t.join();
        throw;
    }
}

JobsPool::~JobsPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_workAvailable.notify_all();
    m_jobDone.notify_all();
    m_spaceAvailable.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

void JobsPool::workerMain(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "JobsPool #%02d", index);
    Platform::setCurrentThreadName(name);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        runOne(false);
    }
}

int JobsPool::submitRange(Range64Fn fn, uint64_t begin, uint64_t end, uint64_t chunk)
{
    if (chunk == 0)
        chunk = 1;
    const uint64_t k = (end - begin + chunk - 1) / chunk;
    uint32_t c;
    for (;;) {
        c = m_groupCursor.load(std::memory_order_relaxed);
        if (!m_groupCursor.compare_exchange_weak(c, (c + 1) % kGroupCount, std::memory_order_relaxed))
            continue;
        if (!m_groups[c].busy.exchange(true, std::memory_order_acquire))
            break;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_groups[c].firstException = nullptr;
        m_groups[c].pending = int32_t(k);
    }
    uint64_t queued = 0;
    try {
        auto shared = std::make_shared<Range64Fn>(std::move(fn));
        for (uint64_t s = begin; s < end; s += chunk) {
            const uint64_t e = std::min(s + chunk, end);
            push([shared, s, e] { (*shared)(s, e); }, int(c));
            ++queued;
        }
    } catch (...) {
        // Out of memory while queuing: the chunks already queued may use the
        // caller's data, so they finish before the error reaches the caller.
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_groups[c].pending.fetch_sub(int32_t(k - queued), std::memory_order_relaxed);
        }
        try {
            waitGroup(int(c));
        } catch (...) {
        }
        throw;
    }
    return int(c);
}

bool JobsPool::tryPush(Task&& task, int group)
{
    if (m_queued > kRingSize - 2)
        return false;
    Job& job = m_ring[(m_head + m_queued) % kRingSize];
    job.task = std::move(task);
    job.group = group;
    setQueued(m_queued + 1);
    // Workers that are polling pick the job up without a wake-up call.
    if (m_sleepingWorkers > 0)
        m_workAvailable.notify_one();
    return true;
}

void JobsPool::push(Task task, int group)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (tryPush(std::move(task), group))
            return;
        m_spaceAvailable.wait(lock, [this] { return m_stop || m_queued < kRingSize - 1; });
    }
    // A stopping pool drops the job; count it as done so no waiter hangs.
    m_groups[group].pending.fetch_sub(1, std::memory_order_release);
    m_jobDone.notify_all();
}

void JobsPool::setQueued(uint32_t n)
{
    m_queued = n;
    m_queuedHint.store(n, std::memory_order_relaxed);
}

void JobsPool::pollForWork() const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(kPollMicroseconds);
    for (int i = 1; m_queuedHint.load(std::memory_order_relaxed) == 0 && !m_stop.load(std::memory_order_relaxed); ++i) {
        std::this_thread::yield();
        if ((i & 63) == 0 && std::chrono::steady_clock::now() >= until)
            return;
    }
}

void JobsPool::storeException(int group)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_groups[group].firstException)
        m_groups[group].firstException = std::current_exception();
}

void JobsPool::runOne(bool noWait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_queued == 0) {
        if (noWait)
            return;
        lock.unlock();
        pollForWork();
        lock.lock();
        ++m_sleepingWorkers;
        m_workAvailable.wait(lock, [this] { return m_stop || m_queued > 0; });
        --m_sleepingWorkers;
    }
    if (m_stop)
        return;
    Job& slot = m_ring[m_head];
    Task task = std::move(slot.task);
    slot.task = nullptr;
    const int group = slot.group;
    m_head = (m_head + 1) % kRingSize;
    setQueued(m_queued - 1);
    m_spaceAvailable.notify_one();
    lock.unlock();

    try {
        task();
    } catch (...) {
        storeException(group);
    }
    task = nullptr;   // release captures before the group is seen as done

    lock.lock();
    m_groups[group].pending.fetch_sub(1, std::memory_order_release);
    const bool wake = m_sleepingSubmitters > 0;
    lock.unlock();
    if (wake)
        m_jobDone.notify_all();
}

void JobsPool::pollUntilDone(const Group& g)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(kPollMicroseconds);
    for (int i = 1; g.pending.load(std::memory_order_acquire) != 0; ++i) {
        std::this_thread::yield();
        if ((i & 63) == 0 && std::chrono::steady_clock::now() >= until)
            return;
    }
}

void JobsPool::waitGroup(int group)
{
    Group& g = m_groups[group];
    std::unique_lock<std::mutex> lock(m_mutex);
    bool polled = false;
    while (g.pending.load(std::memory_order_relaxed) != 0 && !m_stop) {
        if (m_queued == 0) {
            if (!polled) {
                // The last chunks are usually short: poll a moment before
                // sleeping, since waking a sleeping thread takes far longer.
                polled = true;
                lock.unlock();
                pollUntilDone(g);
                lock.lock();
                continue;
            }
            ++m_sleepingSubmitters;
            m_jobDone.wait(lock, [&] { return g.pending.load(std::memory_order_relaxed) == 0 || m_stop || m_queued > 0; });
            --m_sleepingSubmitters;
        } else {
            lock.unlock();
            runOne(true);
            lock.lock();
        }
    }
    std::exception_ptr e = std::move(g.firstException);
    g.firstException = nullptr;
    g.pending.store(0, std::memory_order_relaxed);
    lock.unlock();
    g.busy.store(false, std::memory_order_release);
    if (e)
        std::rethrow_exception(e);
}
