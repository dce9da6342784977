#pragma once
// Tells the thread sanitizer about the hand-over of a blocking queued call:
// the worker publishes what it wrote before the call and takes back what the
// GUI thread wrote during it; the slot takes over on entry and gives back on
// exit. Qt's semaphore does this for real, but it is not instrumented.

namespace Zelto {
namespace Document {

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
inline void handOverRelease(const void* key)
{
    __tsan_release(const_cast<void*>(key));
}
inline void handOverAcquire(const void* key)
{
    __tsan_acquire(const_cast<void*>(key));
}
#else
inline void handOverRelease(const void*) {}
inline void handOverAcquire(const void*) {}
#endif

// Held by a slot that runs while the worker waits for it.
struct SlotHandOver
{
    explicit SlotHandOver(const void* key) : key(key) { handOverAcquire(key); }
    ~SlotHandOver() { handOverRelease(key); }
    SlotHandOver(const SlotHandOver&) = delete;
    SlotHandOver& operator=(const SlotHandOver&) = delete;
    const void* key;
};

} // namespace Document
} // namespace Zelto
