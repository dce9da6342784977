#include "datastorage/SimdLevel.h"

#include <algorithm>
#include <atomic>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace Zelto {
namespace DataStorage {

namespace {
std::atomic<std::int32_t> g_override{-1};
std::atomic<std::int32_t> g_avx512Override{-1};
std::atomic<int> g_sseOverride{-1};
std::atomic<int> g_avx2Override{-1};

std::int32_t queryProcessor()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__get_cpuid_max(0, nullptr) == 0)
        return 0;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return 0;
    // FPU, CMOV, MMX, FXSR, SSE, SSE2 in EDX.
    const unsigned edxNeeded = (1u << 0) | (1u << 15) | (1u << 23) | (1u << 24) | (1u << 25) |
                               (1u << 26);
    // The kernels also use the SSSE3 byte shuffle (ECX bit 9): without it a
    // processor takes the plain paths instead of faulting.
    const unsigned ecxNeeded = 1u << 9;
    return ((d & edxNeeded) == edxNeeded && (c & ecxNeeded) == ecxNeeded) ? 1 : 0;
#else
    // No x86 vector kernels on other processor families.
    return 0;
#endif
}

bool queryAvx512()
{
#if defined(__x86_64__) || defined(__i386__)
    // The compiler's query also asks the operating system whether it saves
    // the 512-bit registers.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl");
#else
    return false;
#endif
}
bool querySse()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__get_cpuid_max(0, nullptr) < 1)
        return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    __cpuid(1, a, b, c, d);
    return (d >> 25) & 1u;
#else
    return false;
#endif
}

bool queryAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
} // namespace

std::int32_t detectedSimdLevel()
{
    static const std::int32_t level = queryProcessor();
    return level;
}

std::int32_t cpuSimdLevel()
{
    const std::int32_t detected = detectedSimdLevel();
    const std::int32_t o = g_override.load(std::memory_order_relaxed);
    return o < 0 ? detected : std::min(o, detected);
}

void setCpuSimdLevelOverride(std::int32_t level)
{
    g_override.store(level < 0 ? -1 : level, std::memory_order_relaxed);
}

bool cpuHasAvx512()
{
    static const bool present = queryAvx512();
    return present && g_avx512Override.load(std::memory_order_relaxed) != 0 && cpuSimdLevel() > 0;
}

void setCpuHasAvx512Override(std::int32_t value)
{
    g_avx512Override.store(value < 0 ? -1 : (value ? 1 : 0), std::memory_order_relaxed);
}

bool cpuHasSse()
{
    // Detected once: the processor query traps to the hypervisor on virtual
    // machines and showed in the profiles of small resizes.
    static const bool hw = querySse();
    return hw && g_sseOverride.load(std::memory_order_relaxed) != 0;
}

void setCpuHasSseOverride(int value)
{
    g_sseOverride.store(value < 0 ? -1 : (value ? 1 : 0), std::memory_order_relaxed);
}

bool detectedAvx2()
{
    static const bool hw = queryAvx2();
    return hw;
}

bool cpuHasAvx2()
{
    return detectedAvx2() && g_avx2Override.load(std::memory_order_relaxed) != 0 && cpuHasSse();
}

void setCpuHasAvx2Override(int value)
{
    g_avx2Override.store(value < 0 ? -1 : (value ? 1 : 0), std::memory_order_relaxed);
}

} // namespace DataStorage
} // namespace Zelto
