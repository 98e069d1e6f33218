#pragma once
// The process-wide side of the C interface: the skin the whole program
// wears (through SkinThreads, which gives every thread its own engine) and
// the program's callbacks, which run on the window's thread outside of the
// engine's own work.

#include <windows.h>

#include <mutex>

#include "capi/SkinSource.h"
#include "include/lvskin.h"
#include "skin/runtime/threads/SkinThreads.h"

namespace lanvero::capi {

class SkinHost : public SkinThreadsListener {
 public:
  static SkinHost& Get();

  // Wears a checked package on every thread (attach or switch): LVSKIN_OK,
  // or a status with the calling thread's last error set.
  int Wear(const SkinPackage& package);
  // Gives every window of every thread back and removes every hook.
  void Detach();
  bool Attached();

  void SetWindowSkinnedCallback(lvskin_window_callback callback, void* user);
  void SetSkinChangedCallback(lvskin_skin_callback callback, void* user);

  void WindowSkinned(HWND window) override;
  void SkinChanged() override;

 private:
  SkinHost();

  struct Callbacks {
    lvskin_window_callback windowSkinned = nullptr;
    void* windowSkinnedUser = nullptr;
    lvskin_skin_callback skinChanged = nullptr;
    void* skinChangedUser = nullptr;
  };
  Callbacks CurrentCallbacks();

  std::mutex lock_;
  Callbacks callbacks_;
};

}  // namespace lanvero::capi
