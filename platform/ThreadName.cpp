#include "platform/ThreadName.h"

#include <cstring>
#include <pthread.h>

namespace Platform {

void setCurrentThreadName(const char* name)
{
    char buf[16];
    std::strncpy(buf, name, sizeof buf - 1);
    buf[sizeof buf - 1] = '\0';
    pthread_setname_np(pthread_self(), buf);
}

} // namespace Platform
