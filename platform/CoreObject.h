#pragma once

#include <atomic>

// Our stand-in for the desktop system's reference-counted core objects: an
// object is born with one reference; CFRetain adds one and CFRelease drops
// one, deleting the object when none is left. Counts are atomic, so
// references may be passed between threads.

namespace Platform {

class CoreObject
{
public:
    CoreObject() = default;
    CoreObject(const CoreObject&) = delete;
    CoreObject& operator=(const CoreObject&) = delete;

    long retainCount() const { return m_references.load(std::memory_order_relaxed); }

protected:
    virtual ~CoreObject() = default;

private:
    friend const CoreObject* CFRetain(const CoreObject* object);
    friend void CFRelease(const CoreObject* object);

    mutable std::atomic<long> m_references{1};
};

// Adds a reference and returns the object; null stays null.
const CoreObject* CFRetain(const CoreObject* object);
// Drops a reference; the last one deletes the object. Null does nothing.
void CFRelease(const CoreObject* object);

} // namespace Platform

using CFTypeRef = const Platform::CoreObject*;
