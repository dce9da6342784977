#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Process-wide pool of worker threads for tile-parallel work.
//
// parallelFor cuts [begin, end) into at most `maxThreads` chunks, queues all
// but the last on the pool, runs the last on the calling thread, then helps
// to run queued jobs until its own chunks are done. The first exception any
// chunk threw leaves parallelFor, always after every chunk has finished.
class JobsPool
{
public:
    using RangeFn = std::function<void(uint32_t first, uint32_t last)>;
    using Range64Fn = std::function<void(uint64_t first, uint64_t last)>;
    using Task = std::function<void()>;

    static constexpr int kRingSize = 16384;
    static constexpr int kGroupCount = 16384;
    static constexpr unsigned kThreadLimit = 16;

    // min(processors this process may run on, 16), at least 1; set before
    // main runs.
    static const unsigned maxThreads;

    static void parallelFor(uint32_t begin, uint32_t end, const RangeFn& fn,
                            uint32_t minChunk = 1, uint32_t maxThreads = 0);

    // The pool parallelFor uses; created on first need, destroyed at exit.
    static JobsPool& instance();
    static bool instanceCreated();

    // How parallelFor splits n elements: `count` chunks of `chunk` elements
    // (the last one shorter). count 1 means the range runs on the caller.
    struct Split
    {
        uint32_t chunk;
        uint32_t count;
    };
    static Split split(uint32_t n, uint32_t minChunk, uint32_t cap);
    // The effective thread cap for a requested count on a machine whose
    // limit is `limit` (0 requested or above the limit means the limit),
    // lowered further by a ScopedThreadCap in force.
    static uint32_t capFor(uint32_t requested, uint32_t limit);
    static unsigned limitForHardware(unsigned hardwareThreads);
    // The limit for a process allowed on `affinityCpus` processors (0: not
    // known) of a machine reporting `hardwareThreads`.
    static unsigned limitForCpus(unsigned affinityCpus, unsigned hardwareThreads);
    // How many processors the calling thread's affinity mask allows; 0 if
    // the platform cannot tell.
    static unsigned affinityCpuCount();

    // Holds every parallelFor and capFor of the process to at most
    // `threads` (0: no cap of its own) while it lives. Scopes nest, an inner
    // one never raising an outer one's cap; they end in the reverse order of
    // their start. Meant for benchmarks and tests that run the same work on
    // one thread and on all, in turns: it applies to every caller at once.
    class ScopedThreadCap
    {
    public:
        explicit ScopedThreadCap(uint32_t threads);
        ~ScopedThreadCap();
        ScopedThreadCap(const ScopedThreadCap&) = delete;
        ScopedThreadCap& operator=(const ScopedThreadCap&) = delete;

    private:
        uint32_t m_previous;
    };
    // The cap in force (0: none).
    static uint32_t threadCap();

    explicit JobsPool(int threads);
    ~JobsPool();
    JobsPool(const JobsPool&) = delete;
    JobsPool& operator=(const JobsPool&) = delete;

    int threadCount() const { return int(m_workers.size()); }
    // True once the destructor has begun: no queued job starts any more.
    bool isStopping() const { return m_stop.load(); }

    // Queues one job per chunk of [begin, end); returns the group index.
    int submitRange(Range64Fn fn, uint64_t begin, uint64_t end, uint64_t chunk);
    // Returns when the group's jobs are done, running queued jobs meanwhile;
    // rethrows the group's first exception.
    void waitGroup(int group);
    // Runs one queued job, if any; without noWait it sleeps until one comes.
    void runOne(bool noWait);

    bool tryPush(Task&& task, int group);   // caller holds m_mutex; moves only on success
    void push(Task task, int group);
    void storeException(int group);

private:
    struct Job
    {
        Task task;
        int32_t group = 0;
    };
    struct Group
    {
        // Changed under the mutex; atomic so a waiter may poll it without.
        std::atomic<int32_t> pending{0};
        std::exception_ptr firstException;
        std::atomic<bool> busy{false};
    };

    void workerMain(int index);
    static void pollUntilDone(const Group& g);
    // Polls a moment for queued work before a worker goes to sleep.
    void pollForWork() const;
    void setQueued(uint32_t n);

    static constexpr int kPollMicroseconds = 50;

    std::unique_ptr<Job[]> m_ring;
    uint32_t m_head = 0;
    uint32_t m_queued = 0;
    std::atomic<uint32_t> m_queuedHint{0};   // m_queued, for polling without the mutex
    std::unique_ptr<Group[]> m_groups;
    std::atomic<uint32_t> m_groupCursor{0};
    std::atomic<bool> m_stop{false};
    int m_sleepingWorkers = 0;      // waiting on m_workAvailable
    int m_sleepingSubmitters = 0;   // waiting on m_jobDone
    std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_jobDone;
    std::condition_variable m_spaceAvailable;
    std::vector<std::thread> m_workers;
};
