#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "kernel/JobsPool.h"

namespace {

using Ranges = std::vector<std::pair<uint32_t, uint32_t>>;

// Runs parallelFor and returns the sub-ranges fn saw, sorted, plus the one
// the caller ran first.
struct Recorded
{
    Ranges all;
    std::pair<uint32_t, uint32_t> onCaller{~0u, ~0u};
};

Recorded record(uint32_t begin, uint32_t end, uint32_t minChunk, uint32_t cap)
{
    Recorded r;
    std::mutex m;
    const auto caller = std::this_thread::get_id();
    JobsPool::parallelFor(begin, end, [&](uint32_t a, uint32_t b) {
        std::lock_guard<std::mutex> lock(m);
        r.all.emplace_back(a, b);
        // The caller runs its own chunk first, then may help with others.
        if (std::this_thread::get_id() == caller && r.onCaller.first == ~0u)
            r.onCaller = {a, b};
    }, minChunk, cap);
    std::sort(r.all.begin(), r.all.end());
    return r;
}

} // namespace

TEST(JobsPoolSplit, ChunkingTable)
{
    struct Case { uint32_t n, minChunk, cap, chunk, count; };
    const Case cases[] = {
        {100, 1, 3, 34, 3},
        {10, 4, 8, 5, 2},
        {5, 5, 8, 5, 1},
        {7, 1, 4, 2, 4},
        {9, 1, 8, 2, 5},
        {1, 1, 8, 1, 1},
        {0, 1, 8, 0, 1},
        {16, 0, 4, 4, 4},          // minChunk 0 means 1
        {0xFFFFFFFFu, 1, 16, 0x10000000u, 16},
    };
    for (const Case& c : cases) {
        const JobsPool::Split s = JobsPool::split(c.n, c.minChunk, c.cap);
        EXPECT_EQ(s.chunk, c.chunk) << "n=" << c.n << " min=" << c.minChunk << " cap=" << c.cap;
        EXPECT_EQ(s.count, c.count) << "n=" << c.n << " min=" << c.minChunk << " cap=" << c.cap;
    }
}

TEST(JobsPoolSplit, ThreadCap)
{
    EXPECT_EQ(JobsPool::capFor(40, JobsPool::limitForHardware(12)), 12u);
    EXPECT_EQ(JobsPool::capFor(40, JobsPool::limitForHardware(32)), 16u);
    EXPECT_EQ(JobsPool::capFor(0, 8), 8u);
    EXPECT_EQ(JobsPool::capFor(3, 8), 3u);
    EXPECT_EQ(JobsPool::limitForHardware(0), 1u);
    EXPECT_EQ(JobsPool::capFor(0, 0), 1u);
    EXPECT_GE(JobsPool::maxThreads, 1u);
    EXPECT_LE(JobsPool::maxThreads, 16u);
    EXPECT_EQ(JobsPool::maxThreads,
              JobsPool::limitForCpus(JobsPool::affinityCpuCount(), std::thread::hardware_concurrency()));
}

TEST(JobsPoolSplit, LimitFollowsTheAffinityMask)
{
    // affinity processors (0: unknown), hardware threads, limit
    const struct {
        unsigned affinity, hardware, limit;
    } cases[] = {
        {8, 15, 8},    // a narrower mask than the machine (taskset -c 0-7)
        {13, 15, 13},
        {15, 15, 15},
        {1, 64, 1},
        {0, 12, 12},   // no mask known: the machine's count
        {0, 0, 1},     // neither known: one thread
        {40, 64, 16},  // the pool's own limit
        {0, 40, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JobsPool::limitForCpus(c.affinity, c.hardware), c.limit)
            << "affinity " << c.affinity << " hardware " << c.hardware;
#if defined(__linux__)
    EXPECT_GE(JobsPool::affinityCpuCount(), 1u);
#endif
}

// Must run before anything else creates the pool in this process.
TEST(JobsPoolParallelFor, SingleChunkRunsOnCallerWithoutPool)
{
    const bool before = JobsPool::instanceCreated();
    Recorded r = record(5, 5, 1, 0);
    ASSERT_EQ(r.all.size(), 1u);
    EXPECT_EQ(r.all[0], std::make_pair(5u, 5u));
    EXPECT_EQ(r.onCaller, std::make_pair(5u, 5u));

    r = record(3, 4, 1, 40);
    ASSERT_EQ(r.all.size(), 1u);
    EXPECT_EQ(r.onCaller, std::make_pair(3u, 4u));

    r = record(0, 5, 5, 8);
    ASSERT_EQ(r.all.size(), 1u);
    EXPECT_EQ(r.onCaller, std::make_pair(0u, 5u));
    EXPECT_EQ(JobsPool::instanceCreated(), before);
}

TEST(JobsPoolParallelFor, CoversRangeAndLastChunkRunsOnCaller)
{
    // Seven elements for a requested thread count: the chunks and the one
    // the caller runs itself. Counts above this machine's limit are capped,
    // so each case runs where the machine allows it.
    const struct {
        uint32_t threads;
        Ranges chunks;
    } cases[] = {
        {1, {{10, 17}}},
        {2, {{10, 14}, {14, 17}}},
        {3, {{10, 13}, {13, 16}, {16, 17}}},
        {4, {{10, 12}, {12, 14}, {14, 16}, {16, 17}}},
    };
    for (const auto& c : cases) {
        if (c.threads > JobsPool::maxThreads)
            continue;
        Recorded r = record(10, 17, 1, c.threads); // n = 7
        EXPECT_EQ(r.all, c.chunks) << c.threads;
        EXPECT_EQ(r.onCaller, c.chunks.back()) << c.threads;
        if (c.chunks.size() > 1) {
            EXPECT_TRUE(JobsPool::instanceCreated());
        }
    }
}

TEST(JobsPoolParallelFor, EveryIndexExactlyOnce)
{
    const uint32_t n = 100000;
    std::vector<std::atomic<int>> hits(n);
    for (int rep = 0; rep < 20; ++rep) {
        JobsPool::parallelFor(0, n, [&](uint32_t a, uint32_t b) {
            for (uint32_t i = a; i < b; ++i)
                hits[i].fetch_add(1, std::memory_order_relaxed);
        }, 7, 0);
    }
    for (uint32_t i = 0; i < n; ++i)
        ASSERT_EQ(hits[i].load(), 20) << i;
}

TEST(JobsPoolParallelFor, WorkersAreNamedAndLimited)
{
    std::mutex m;
    std::set<std::string> names;
    std::set<std::thread::id> ids;
    const auto caller = std::this_thread::get_id();
    for (int rep = 0; rep < 50; ++rep) {
        JobsPool::parallelFor(0, 64, [&](uint32_t, uint32_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (std::this_thread::get_id() == caller)
                return;
            char name[32] = {};
            pthread_getname_np(pthread_self(), name, sizeof name);
            std::lock_guard<std::mutex> lock(m);
            names.insert(name);
            ids.insert(std::this_thread::get_id());
        }, 1, 0);
    }
    EXPECT_LE(ids.size(), size_t(JobsPool::maxThreads));
    EXPECT_EQ(JobsPool::instance().threadCount(), int(JobsPool::maxThreads));
    for (const std::string& name : names) {
        ASSERT_EQ(name.size(), 12u) << name;
        EXPECT_EQ(name.substr(0, 10), "JobsPool #") << name;
    }
}

TEST(JobsPoolParallelFor, QueuedChunkExceptionReachesCallerAfterAllChunks)
{
    // The chunks starting at 0 and 1 throw; how many chunks there are (and so
    // whether 1 starts one) follows the pool's own split for this machine.
    const JobsPool::Split s = JobsPool::split(8, 1, JobsPool::capFor(8, JobsPool::maxThreads));
    if (s.count < 2)
        GTEST_SKIP() << "one chunk: nothing is queued";
    const int throwing = 1 + (s.chunk == 1 ? 1 : 0);
    std::atomic<int> finished{0};
    try {
        JobsPool::parallelFor(0, 8, [&](uint32_t a, uint32_t) {
            if (a == 0 || a == 1) {
                throw std::runtime_error(a == 0 ? "first" : "second");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            finished.fetch_add(1);
        }, 1, 8);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_TRUE(what == "first" || what == "second") << what;
    }
    EXPECT_EQ(finished.load(), int(s.count) - throwing);
}

// The caller's own chunk throws while queued chunks are still running on
// the caller's data: parallelFor must wait for them before unwinding.
TEST(JobsPoolParallelFor, CallerChunkExceptionWaitsForQueuedChunks)
{
    if (JobsPool::maxThreads < 2)
        GTEST_SKIP();
    for (int rep = 0; rep < 5; ++rep) {
        auto alive = std::make_unique<std::atomic<int>>(0);
        std::atomic<int>* data = alive.get();
        std::atomic<int> after{0};
        const uint32_t cap = std::min(4u, JobsPool::maxThreads);
        try {
            JobsPool::parallelFor(0, cap, [&](uint32_t a, uint32_t) {
                if (a == cap - 1)
                    throw std::logic_error("caller");
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                data->fetch_add(1);
                after.fetch_add(1);
            }, 1, cap);
            FAIL() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "caller");
            EXPECT_EQ(after.load(), int(cap) - 1);
        }
    }
}

TEST(JobsPoolParallelFor, NestedUseDoesNotDeadlock)
{
    std::atomic<uint64_t> sum{0};
    JobsPool::parallelFor(0, 64, [&](uint32_t a, uint32_t b) {
        for (uint32_t i = a; i < b; ++i) {
            JobsPool::parallelFor(0, 100, [&](uint32_t x, uint32_t y) {
                uint64_t s = 0;
                for (uint32_t j = x; j < y; ++j)
                    s += j;
                sum.fetch_add(s);
            }, 1, 0);
        }
    }, 1, 0);
    EXPECT_EQ(sum.load(), 64u * 4950u);
}

TEST(JobsPoolParallelFor, ManyCallersAtOnce)
{
    std::vector<std::thread> callers;
    std::atomic<uint64_t> total{0};
    for (int t = 0; t < 6; ++t) {
        callers.emplace_back([&] {
            for (int rep = 0; rep < 200; ++rep) {
                std::atomic<uint32_t> count{0};
                JobsPool::parallelFor(0, 1000, [&](uint32_t a, uint32_t b) { count.fetch_add(b - a); }, 1, 0);
                total.fetch_add(count.load());
            }
        });
    }
    for (std::thread& t : callers)
        t.join();
    EXPECT_EQ(total.load(), 6u * 200u * 1000u);
}

// A submitter that finds the ring full waits until a worker takes a job.
TEST(JobsPoolDirect, FullRingMakesSubmitterWait)
{
    JobsPool pool(1);
    std::atomic<bool> release{false};
    std::atomic<uint64_t> ran{0};
    // Block the only worker so the ring fills up.
    const int blocker = pool.submitRange([&](uint64_t, uint64_t) {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }, 0, 1, 1);
    const uint64_t jobs = JobsPool::kRingSize + 100;
    std::atomic<bool> submitted{false};
    std::thread submitter([&] {
        const int g = pool.submitRange([&](uint64_t a, uint64_t b) { ran.fetch_add(b - a); }, 0, jobs, 1);
        submitted.store(true);
        pool.waitGroup(g);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(submitted.load());   // ring full, worker blocked
    release.store(true);
    submitter.join();
    pool.waitGroup(blocker);
    EXPECT_EQ(ran.load(), jobs);
}

TEST(JobsPoolDirect, ShutdownDropsQueuedJobsAndReleasesWorkers)
{
    std::atomic<int> ran{0};
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::thread releaser;
    {
        JobsPool pool(1);
        pool.submitRange([&](uint64_t, uint64_t) {
            started.store(true);
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ran.fetch_add(1);
        }, 0, 1, 1);
        while (!started.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pool.submitRange([&](uint64_t, uint64_t) { ran.fetch_add(100); }, 0, 10, 1);
        // Released once the destructor has asked the pool to stop, however
        // late a loaded machine gets there.
        releaser = std::thread([&] {
            while (!pool.isStopping())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            release.store(true);
        });
        // The destructor stops the pool: the running job finishes, the ten
        // queued ones never run.
    }
    releaser.join();
    EXPECT_EQ(ran.load(), 1);
}

TEST(JobsPoolDirect, ConstructorThreadCount)
{
    JobsPool one(1);
    EXPECT_EQ(one.threadCount(), 1);
    JobsPool dflt(0);
    EXPECT_EQ(dflt.threadCount(), int(JobsPool::maxThreads));
    JobsPool many(1000);
    EXPECT_EQ(many.threadCount(), int(JobsPool::maxThreads));
}

// ---------------------------------------------------------------- affinity

namespace {

const char* const kExpectEnv = "ZELTO_JOBSPOOL_EXPECT_THREADS";
constexpr int kChildPassed = 42;

// The first `count` processors of the calling thread's mask, or false if it
// holds fewer.
bool firstProcessors(int count, cpu_set_t& out)
{
    cpu_set_t mine;
    CPU_ZERO(&mine);
    if (sched_getaffinity(0, sizeof mine, &mine) != 0)
        return false;
    CPU_ZERO(&out);
    int kept = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && kept < count; ++cpu) {
        if (CPU_ISSET(cpu, &mine)) {
            CPU_SET(cpu, &out);
            ++kept;
        }
    }
    return kept == count;
}

// Runs this test program's ChildSeesItsMask in a new process started under
// `mask`; returns its exit status (kChildPassed when its pool matched).
int runChildUnder(const cpu_set_t& mask, unsigned expected)
{
    // Everything the child needs is built before fork: between fork and
    // exec only async-signal-safe calls.
    std::string expect = std::string(kExpectEnv) + "=" + std::to_string(expected);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, kExpectEnv, std::strlen(kExpectEnv)) != 0)
            env.push_back(*e);
    env.push_back(&expect[0]);
    env.push_back(nullptr);
    std::string exe = "/proc/self/exe", filter = "--gtest_filter=JobsPoolAffinity.ChildSeesItsMask";
    char* argv[] = {&exe[0], &filter[0], nullptr};
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (sched_setaffinity(0, sizeof mask, &mask) == 0)
            execve(argv[0], argv, env.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// A process started under a narrower mask sizes its pool to that mask, not
// to the machine.
TEST(JobsPoolAffinity, PoolFollowsTheMaskItStartsUnder)
{
    for (int count : {1, 2, 3}) {
        cpu_set_t mask;
        if (!firstProcessors(count, mask))
            continue;
        EXPECT_EQ(runChildUnder(mask, unsigned(count)), kChildPassed) << count << " processors";
    }
}

// Only in the child that PoolFollowsTheMaskItStartsUnder starts.
TEST(JobsPoolAffinity, ChildSeesItsMask)
{
    const char* expect = std::getenv(kExpectEnv);
    if (!expect)
        GTEST_SKIP() << "run by PoolFollowsTheMaskItStartsUnder";
    const unsigned n = unsigned(std::strtoul(expect, nullptr, 10));
    const bool ok = JobsPool::affinityCpuCount() == n && JobsPool::maxThreads == n &&
                    JobsPool::instance().threadCount() == int(n);
    std::fflush(stdout);
    std::_Exit(ok ? kChildPassed : 1);
}

// ---------------------------------------------------------------- thread cap

TEST(JobsPoolThreadCap, NestedScopesLowerAndRestore)
{
    // outer cap, inner cap, cap inside both, cap once the inner scope ended
    const struct {
        uint32_t outer, inner, inside, after;
    } cases[] = {
        {1, 0, 1, 1},
        {4, 2, 2, 4},
        {2, 4, 2, 2},   // an inner scope never raises the outer cap
        {0, 3, 3, 0},
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(JobsPool::threadCap(), 0u);
        {
            JobsPool::ScopedThreadCap outer(c.outer);
            {
                JobsPool::ScopedThreadCap inner(c.inner);
                EXPECT_EQ(JobsPool::threadCap(), c.inside) << c.outer << "/" << c.inner;
                // What capFor answers for "all" on a 16-thread machine, and a
                // request below the cap is kept.
                EXPECT_EQ(JobsPool::capFor(0, 16), c.inside ? c.inside : 16u) << c.outer << "/" << c.inner;
                EXPECT_EQ(JobsPool::capFor(1, 16), 1u);
            }
            EXPECT_EQ(JobsPool::threadCap(), c.after) << c.outer << "/" << c.inner;
        }
        EXPECT_EQ(JobsPool::threadCap(), 0u) << c.outer << "/" << c.inner;
        EXPECT_EQ(JobsPool::capFor(0, 16), 16u);
    }
}

TEST(JobsPoolThreadCap, ParallelForHonoursTheCapOnEveryThread)
{
    if (JobsPool::maxThreads < 2)
        GTEST_SKIP() << "one thread: nothing to cap";
    const uint32_t all = std::min(4u, JobsPool::maxThreads);
    // Without a cap: one chunk per thread asked for.
    EXPECT_EQ(record(0, 64, 1, all).all.size(), size_t(all));
    {
        JobsPool::ScopedThreadCap one(1);
        const Recorded r = record(0, 64, 1, all);
        EXPECT_EQ(r.all, (Ranges{{0, 64}}));
        EXPECT_EQ(r.onCaller, std::make_pair(0u, 64u));
        // From another thread too: the cap is the process's.
        size_t chunks = 0;
        std::thread other([&] { chunks = record(0, 64, 1, 0).all.size(); });
        other.join();
        EXPECT_EQ(chunks, 1u);
    }
    {
        JobsPool::ScopedThreadCap two(2);
        EXPECT_EQ(record(0, 64, 1, 0).all, (Ranges{{0, 32}, {32, 64}}));
        // parallelFor's own count caps further.
        EXPECT_EQ(record(0, 64, 1, 1).all.size(), 1u);
        // A parallelFor nested in a chunk that runs on a worker is capped too.
        std::atomic<size_t> widest{0};
        JobsPool::parallelFor(0, 2, [&](uint32_t, uint32_t) {
            const size_t n = record(0, 64, 1, 0).all.size();
            size_t seen = widest.load();
            while (n > seen && !widest.compare_exchange_weak(seen, n)) {
            }
        }, 1, 0);
        EXPECT_EQ(widest.load(), 2u);
    }
    EXPECT_EQ(record(0, 64, 1, all).all.size(), size_t(all));
}

// The same work gives the same result under any cap: every index once,
// each written from its own input.
TEST(JobsPoolThreadCap, ResultDoesNotDependOnTheCap)
{
    const uint32_t n = 50000;
    auto run = [&](uint32_t cap) {
        JobsPool::ScopedThreadCap scoped(cap);
        std::vector<uint32_t> out(n, 0);
        std::vector<std::atomic<int>> hits(n);
        JobsPool::parallelFor(0, n, [&](uint32_t a, uint32_t b) {
            for (uint32_t i = a; i < b; ++i) {
                out[i] = i * 2654435761u ^ (i >> 3);
                hits[i].fetch_add(1, std::memory_order_relaxed);
            }
        }, 64, 0);
        for (uint32_t i = 0; i < n; ++i)
            EXPECT_EQ(hits[i].load(), 1) << "cap " << cap << " index " << i;
        return out;
    };
    const std::vector<uint32_t> uncapped = run(0);
    for (uint32_t cap : {1u, 2u, 3u})
        EXPECT_EQ(run(cap), uncapped) << "cap " << cap;
}
