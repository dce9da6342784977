#include "platform/SystemInfo.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Platform {

namespace {

// The value of the first "key : value" line of /proc/cpuinfo.
std::string cpuInfoField(const char* key)
{
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    const size_t keyLen = std::strlen(key);
    while (std::getline(in, line)) {
        if (line.compare(0, keyLen, key) != 0)
            continue;
        const size_t colon = line.find(':', keyLen);
        if (colon == std::string::npos)
            continue;
        // Only blanks may stand between the key and the colon.
        if (line.find_first_not_of(" \t", keyLen) != colon)
            continue;
        const size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return std::string();
}

} // namespace

OsVersion osVersion()
{
    OsVersion v;
    utsname u;
    if (uname(&u) == 0)
        std::sscanf(u.release, "%d.%d.%d", &v.major, &v.minor, &v.patch);
    return v;
}

std::string osDescription()
{
    utsname u;
    if (uname(&u) != 0)
        return std::string();
    return std::string(u.sysname) + " " + u.release;
}

const char* buildArchitecture()
{
#if defined(__aarch64__)
    return "arm64";
#else
    return "x86_64";
#endif
}

std::string cpuBrandString()
{
    std::string s = cpuInfoField("model name");
    return s.empty() ? cpuInfoField("Processor") : s;
}

std::string cpuFeatures()
{
    std::string s = cpuInfoField("flags");
    return s.empty() ? cpuInfoField("Features") : s;
}

int processorCount()
{
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? int(n) : 1;
}

uint64_t physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0)
        return 0;
    return uint64_t(pages) * uint64_t(size);
}

std::string executablePath()
{
    char buf[PATH_MAX + 1];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    buf[n] = '\0';
    char resolved[PATH_MAX];
    if (realpath(buf, resolved))
        return resolved;
    return buf;
}

std::string userFullName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::string buf(size_t(size), '\0');
    passwd pw;
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &pw, &buf[0], buf.size(), &result) != 0 || !result || !result->pw_gecos)
        return std::string();
    std::string gecos = result->pw_gecos;
    // The GECOS field holds the full name, then office and phone after commas.
    const size_t comma = gecos.find(',');
    if (comma != std::string::npos)
        gecos.resize(comma);
    return gecos;
}

bool isProcessAlive(long pid)
{
    if (pid <= 0)
        return false;
    return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace Platform
