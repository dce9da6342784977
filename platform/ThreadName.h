#pragma once

// Names the calling thread for debuggers and the log (cut to the 15
// characters the system keeps).
namespace Platform {
void setCurrentThreadName(const char* name);
}
