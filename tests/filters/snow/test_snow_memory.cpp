// The snow's memory and time on long thin pictures: a strip of 30001 x 3
// pixels holds as many pixels as a picture of 300 x 300 and must cost about
// as much to render, not as much as a square of its longer side.
//
// This program counts the heap and the mapped memory it uses: malloc and
// its relatives, and mmap / munmap (where the tiles' chunks come from), are
// answered here and passed on to the C library.

#include "AuroraTestSupport.h"

#include "filters/snow/SnowCore.h"
#include "filters/snow/SnowSettings.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelPlane.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_peak{0};

void counted(std::int64_t bytes)
{
    const std::int64_t now = g_live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::int64_t peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void* taken(void* p)
{
    if (p)
        counted(std::int64_t(malloc_usable_size(p)));
    return p;
}

void given(void* p)
{
    if (p)
        counted(-std::int64_t(malloc_usable_size(p)));
}

} // namespace

extern "C" {
void* malloc(std::size_t n)
{
    return taken(__libc_malloc(n));
}
void* calloc(std::size_t n, std::size_t size)
{
    return taken(__libc_calloc(n, size));
}
void* realloc(void* p, std::size_t n)
{
    given(p);
    void* q = __libc_realloc(p, n);
    if (!q && p && n)
        counted(std::int64_t(malloc_usable_size(p))); // the old block stays
    return taken(q);
}
void free(void* p)
{
    given(p);
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t n)
{
    return taken(__libc_memalign(alignment, n));
}
void* aligned_alloc(std::size_t alignment, std::size_t n)
{
    return taken(__libc_memalign(alignment, n));
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n)
{
    void* p = taken(__libc_memalign(alignment, n));
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
void* mmap(void* addr, std::size_t length, int prot, int flags, int fd, off_t offset)
{
    const long r = syscall(SYS_mmap, addr, length, prot, flags, fd, offset);
    if (r < 0 && r > -4096) {
        errno = int(-r);
        return MAP_FAILED;
    }
    if (flags & MAP_ANONYMOUS)
        counted(std::int64_t(length));
    return reinterpret_cast<void*>(r);
}
int munmap(void* addr, std::size_t length)
{
    const long r = syscall(SYS_munmap, addr, length);
    if (r != 0) {
        errno = int(-r);
        return -1;
    }
    counted(-std::int64_t(length));
    return 0;
}
}

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::PixelPlane;

namespace {

struct Cost
{
    std::int64_t peakBytes;
    qint64 ms;
    // The peak per stored tile of one channel: the storage keeps channels
    // in tiles of 64 x 64, so a strip three pixels high takes as many tiles
    // as one 64 pixels high, and every layer of the render pays for them.
    double perTile;
};

// The most memory the render of a fresh snow layer holds at once above what
// was held before it, and its time.
Cost snowCost(int w, int h, int wind)
{
    SnowSettings s;
    deriveSnowSettings(s);
    s.AngleNoise = s.AngleNoise3 = s.AngleNoise4 = wind;
    clampSnowSettings(s);
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    PixelPlane layer;
    SnowLayerCache cache;
    g_peak.store(g_live.load());
    const std::int64_t before = g_live.load();
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(generateSnowLayer(s, cache, source, layer, nullptr));
    const std::int64_t peak = g_peak.load() - before;
    const double tiles = double((w + 63) / 64) * double((h + 63) / 64);
    return Cost{peak, timer.elapsed(), double(peak) / tiles};
}

} // namespace

TEST(SnowLongStrip, MemoryAndTimeFollowTheAreaNotTheLongerSide)
{
    // An oblique wind (the default, 133 degrees) draws the noise on the
    // picture's diagonal square before turning it; a level or an upright
    // one blurs the picture's own rows or columns.
    snowCost(64, 64, 133); // the pool, the caches and the noise tables, once
    struct Case
    {
        int w, h;
    };
    for (const int wind : {133, 0, 90}) {
        const Cost square = snowCost(300, 300, wind);
        ASSERT_GT(square.peakBytes, 0);
        for (const Case c : {Case{30001, 3}, Case{3, 30001}}) {
            const Cost strip = snowCost(c.w, c.h, wind);
            std::printf("wind %d, %d x %d: peak %.1f MB in %lld ms (300 x 300: %.1f MB in %lld ms)\n", wind, c.w, c.h,
                        double(strip.peakBytes) / 1e6, static_cast<long long>(strip.ms), double(square.peakBytes) / 1e6,
                        static_cast<long long>(square.ms));
            EXPECT_LT(strip.perTile, 2.0 * square.perTile) << wind << ": " << c.w << " x " << c.h;
            EXPECT_LT(strip.peakBytes, std::int64_t(256) << 20) << wind << ": " << c.w << " x " << c.h;
            EXPECT_LT(strip.ms, 10000) << wind << ": " << c.w << " x " << c.h;
        }
    }
}
