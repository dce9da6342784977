#pragma once
// Holds an object's spin lock for a scope. The object keeps lock() and
// unlock() private and befriends the holder of its own type.

namespace Zelto {
namespace DataStorage {

template <class T> class ScopedSpinLock {
public:
  explicit ScopedSpinLock(const T& o) : m_object(o) { m_object.lock(); }
  ~ScopedSpinLock() { m_object.unlock(); }
  ScopedSpinLock(const ScopedSpinLock&) = delete;
  ScopedSpinLock& operator=(const ScopedSpinLock&) = delete;

private:
  const T& m_object;
};

}  // namespace DataStorage
}  // namespace Zelto
