#pragma once
// A per-thread object kept on the heap and reached through a thread_local
// pointer. A thread_local object with a destructor is not safe in the
// MinGW-w64 runtime this project builds with: when a thread ends, the
// runtime may free the thread's thread_local storage before it runs the
// destructors, which then work on freed memory (seen: a GDI bitmap owner
// "freeing" a heap address). The pointer has no destructor; the objects
// of a thread are freed explicitly, by FreeThreadOwnedObjects, while the
// thread ends (the skin engine's thread-end callback does it).

#include <mutex>
#include <utility>
#include <vector>

namespace lanvero {

namespace thread_owned_detail {

struct Registry {
  std::mutex lock;
  std::vector<void (*)()> freers;
};

inline Registry& Freers() {
  static Registry registry;
  return registry;
}

}  // namespace thread_owned_detail

// Frees the calling thread's object of every ThreadOwned kind.
inline void FreeThreadOwnedObjects() {
  std::vector<void (*)()> freers;
  {
    const std::lock_guard guard(thread_owned_detail::Freers().lock);
    freers = thread_owned_detail::Freers().freers;
  }
  for (auto free : freers) free();
}

// `Tag` tells apart kinds that hold the same type.
template <class T, class Tag = T>
class ThreadOwned {
 public:
  // The calling thread's object, made on first use.
  static T& Get() {
    T*& object = Slot();
    if (!object) {
      Register();
      object = new T();
    }
    return *object;
  }
  // Frees the calling thread's object (a later Get makes a new one).
  static void Free() { delete std::exchange(Slot(), nullptr); }

 private:
  static T*& Slot() {
    thread_local T* object = nullptr;
    return object;
  }
  static void Register() {
    static const bool registered = [] {
      const std::lock_guard guard(thread_owned_detail::Freers().lock);
      thread_owned_detail::Freers().freers.push_back(&Free);
      return true;
    }();
    (void)registered;
  }
};

}  // namespace lanvero
