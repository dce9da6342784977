/* Test tool: makes a process and its children see fewer processors.
 *
 *   ZELTO_CORES=2 LD_PRELOAD=build/tools/corecount/libzelto_corecount.so ctest ...
 *
 * Covers the ways this code base and its libraries ask: get_nprocs (the C++
 * library's hardware_concurrency), sysconf for the online and configured
 * processors, and sched_getaffinity (Qt's idealThreadCount), whose mask keeps
 * only the first ZELTO_CORES processors it held. Without ZELTO_CORES, or with
 * a value below 1, every call is passed through unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/sysinfo.h>
#include <unistd.h>

static int forcedCores(void)
{
    const char* v = getenv("ZELTO_CORES");
    if (!v || !*v)
        return 0;
    char* end = 0;
    const long n = strtol(v, &end, 10);
    return (*end == '\0' && n >= 1 && n <= CPU_SETSIZE) ? (int)n : 0;
}

/* The forced count, or what the next definition of `name` answers. */
static int countOrNext(const char* name)
{
    const int n = forcedCores();
    if (n)
        return n;
    int (*real)(void) = (int (*)(void))dlsym(RTLD_NEXT, name);
    return real ? real() : 1;
}

int get_nprocs(void)
{
    return countOrNext("get_nprocs");
}

int get_nprocs_conf(void)
{
    return countOrNext("get_nprocs_conf");
}

long sysconf(int name)
{
    const int n = forcedCores();
    if (n && (name == _SC_NPROCESSORS_ONLN || name == _SC_NPROCESSORS_CONF))
        return n;
    long (*real)(int) = (long (*)(int))dlsym(RTLD_NEXT, "sysconf");
    return real ? real(name) : -1;
}

int sched_getaffinity(pid_t pid, size_t size, cpu_set_t* mask)
{
    int (*real)(pid_t, size_t, cpu_set_t*) =
        (int (*)(pid_t, size_t, cpu_set_t*))dlsym(RTLD_NEXT, "sched_getaffinity");
    if (!real)
        return -1;
    const int rc = real(pid, size, mask);
    const int n = forcedCores();
    if (rc != 0 || !n)
        return rc;
    int kept = 0;
    for (size_t cpu = 0; cpu < size * 8; ++cpu) {
        if (!CPU_ISSET_S(cpu, size, mask))
            continue;
        if (kept < n)
            ++kept;
        else
            CPU_CLR_S(cpu, size, mask);
    }
    return rc;
}
