#include "platform/CoreObject.h"

namespace Platform {

const CoreObject* CFRetain(const CoreObject* object)
{
    if (object)
        object->m_references.fetch_add(1, std::memory_order_relaxed);
    return object;
}

void CFRelease(const CoreObject* object)
{
    if (object && object->m_references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete object;
}

} // namespace Platform
