#pragma once

#include <cstdint>
#include <string>

// Facts about the machine and the user, read from the operating system.
namespace Platform {

struct OsVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
};

// The kernel release (uname), e.g. 6.1.0 for "6.1.0-18-amd64".
OsVersion osVersion();
// The operating system's name and release, e.g. "Linux 6.1.0-18-amd64".
std::string osDescription();
// "x86_64" or "arm64": the processor architecture the program was built for.
const char* buildArchitecture();
// The processor's brand text and its feature flags (from /proc/cpuinfo);
// empty when they cannot be read.
std::string cpuBrandString();
std::string cpuFeatures();
// Processors online and physical memory in bytes (sysconf).
int processorCount();
uint64_t physicalMemoryBytes();
// The running executable's resolved path; empty when unknown.
std::string executablePath();
// The full name of the real user (the GECOS field of the password entry up
// to the first comma), UTF-8; empty when missing.
std::string userFullName();
// Whether a process with this id exists.
bool isProcessAlive(long pid);

} // namespace Platform
