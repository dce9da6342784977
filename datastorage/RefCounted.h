#pragma once
// Intrusive reference counting and process-wide identity tags shared by every
// pixel, colour and document object.

#include <atomic>
#include <cstdint>
#include <utility>

#include <boost/intrusive_ptr.hpp>

namespace Zelto {

// Counting policy: every change of the count is an atomic read-modify-write.
struct MultiThreadedLocks
{
    using counter_type = std::atomic<std::uint32_t>;

    static std::uint32_t increment(counter_type& c) noexcept
    {
        return c.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    // Release ordering on the decrement and an acquire fence before deletion
    // make every write of other holders visible to the deleting thread.
    static std::uint32_t decrement(counter_type& c) noexcept
    {
        const std::uint32_t now = c.fetch_sub(1, std::memory_order_acq_rel) - 1;
        return now;
    }
    static std::uint32_t load(const counter_type& c) noexcept
    {
        return c.load(std::memory_order_acquire);
    }
};

// Polymorphic base of shared objects. A new object (also a copy) starts with
// count 0 and belongs to its creator until a holder takes it; the holder whose
// release brings the count to 0 deletes it.
template <class Locks>
class RefCounted
{
public:
    RefCounted() noexcept : m_refCount(0) {}
    RefCounted(const RefCounted&) noexcept : m_refCount(0) {}
    // The count belongs to the object, never to its value.
    RefCounted& operator=(const RefCounted&) noexcept { return *this; }
    virtual ~RefCounted() = default;

    std::uint32_t refCount() const noexcept { return Locks::load(m_refCount); }

    void addRef() const noexcept { Locks::increment(m_refCount); }

    // Returns true when this call deleted the object.
    bool releaseRef() const noexcept
    {
        if (Locks::decrement(m_refCount) == 0) {
            delete this;
            return true;
        }
        return false;
    }

private:
    mutable typename Locks::counter_type m_refCount;
};

using RefCountedMT = RefCounted<MultiThreadedLocks>;

template <class Locks>
inline void intrusive_ptr_add_ref(const RefCounted<Locks>* p) noexcept
{
    p->addRef();
}

template <class Locks>
inline void intrusive_ptr_release(const RefCounted<Locks>* p) noexcept
{
    p->releaseRef();
}

// The shared pointer of every reference-counted class (each class exposes it
// as its ptr_t).
template <class T>
using RefPtr = boost::intrusive_ptr<T>;

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// Identity number drawn from one process-wide counter; new on construction
// and on copy construction, never changed by assignment.
class Tagged
{
public:
    Tagged() noexcept : m_tag(nextTag()) {}
    Tagged(const Tagged&) noexcept : m_tag(nextTag()) {}
    Tagged& operator=(const Tagged&) noexcept { return *this; }

    std::uint32_t tag() const noexcept { return m_tag; }

    static std::uint32_t nextTag() noexcept
    {
        return s_tagCounter.fetch_add(1, std::memory_order_relaxed) + 1;
    }

private:
    std::uint32_t m_tag;
    inline static std::atomic<std::uint32_t> s_tagCounter{0};
};

} // namespace Zelto
