#pragma once
// The skin engine of one thread. Each thread that shows windows runs an
// engine of its own (its tracker, its hook and its own copy of the skin's
// definitions), so that a window's skinning lives and dies on the thread
// that owns the window and nothing is shared between threads but the
// checked package bytes.

#include <cstdint>
#include <memory>
#include <string>

#include "skin/runtime/threads/WornSkin.h"

namespace lanvero {

class ThreadSkin {
 public:
  // The engine of the calling thread.
  static ThreadSkin& Current();

  ThreadSkin() = default;
  ~ThreadSkin();
  ThreadSkin(const ThreadSkin&) = delete;
  ThreadSkin& operator=(const ThreadSkin&) = delete;

  // Brings this thread to `skin`, of `generation`: starts the engine
  // (skinning the windows shown already), switches every skinned window to
  // the new skin, or, for no package, gives every window back. False, with
  // `error` set, when the skin could not be loaded: the thread then keeps
  // what it wore.
  bool Follow(const WornSkin& skin, uint64_t generation, std::wstring& error);
  bool Running() const { return data_ != nullptr; }
  uint64_t Generation() const { return generation_; }
  TSkinData* Data() const { return data_.get(); }

  // Run on the thread after a window of it was skinned; set by whoever
  // wants to hear of it (the C interface's callback).
  static void SetWindowSkinnedHandler(void (*handler)(SkinWindowHandle window));

 private:
  bool Start(const WornSkin& skin, std::wstring& error);
  bool Switch(const WornSkin& skin, std::wstring& error);
  void Release();

  std::unique_ptr<TSkinData> data_;
  uint64_t generation_ = 0;
};

// Frees the calling thread's engine (the thread ends).
void ReleaseThreadSkin();

}  // namespace lanvero
