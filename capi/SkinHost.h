#pragma once
// The process-wide side of the C interface: the skin the program wears (its
// checked package and a generation number that grows with every attach,
// switch and detach), the threads whose windows are watched, and the
// program's callbacks.
//
// Every thread of the process carries two hooks of ours while a skin is
// worn: a WH_CBT hook that starts the thread's engine when the thread makes
// its first window, and a WH_GETMESSAGE hook that reads requests posted to
// the thread (follow the new skin, give a window back, run a callback). A
// thread's engine (ThreadSkin) is only ever touched by its own thread;
// other threads ask through these requests.

#include <windows.h>

#include <cstdint>
#include <map>
#include <mutex>

#include "capi/SkinSource.h"
#include "include/lvskin.h"

namespace lanvero::capi {

// Requests posted to a thread (wParam of the request message).
enum class ThreadRequest : WPARAM {
  FollowSkin = 1,     // follow the host's skin (start, switch or give back)
  WindowSkinned = 2,  // run the window-skinned callback for the window in lParam
  SkinChanged = 3,    // run the skin-changed callback
  ReleaseWindow = 4,  // give the window in lParam back (it was left out)
  SkinWindow = 5,     // skin the window in lParam (it was taken back in)
};

class SkinHost {
 public:
  static SkinHost& Get();

  // Wears a checked package on every thread (attach or switch). The
  // calling thread follows at once; other threads that skin windows are
  // asked and waited for a short while. LVSKIN_OK or a status, with the
  // calling thread's last error set.
  int Wear(const SkinPackage& package);
  // Gives every window of every thread back and removes every hook.
  void Detach();
  bool Attached();

  // A skin named by the launcher that started this program: checked now,
  // worn from the first window of the thread `uiThread`. False (with
  // `error`) when the skin cannot be worn.
  bool WearFromFirstWindow(const SkinPackage& package, DWORD uiThread);

  // Called by a thread's engine after it followed the host's skin.
  void ThreadFollowed(uint64_t generation, bool running);
  // The thread starts or ends (the DLL's thread notifications).
  void ThreadStarted();
  void ThreadEnded();

  // Asks the thread that owns `window` to give it back, or to skin it.
  void ReleaseWindow(HWND window);
  void SkinWindow(HWND window);

  void SetWindowSkinnedCallback(lvskin_window_callback callback, void* user);
  void SetSkinChangedCallback(lvskin_skin_callback callback, void* user);
  // Posted to the calling thread: callbacks run outside of engine code.
  void QueueWindowSkinned(HWND window);

  struct Counts {
    int threads = 0;  // threads whose engine runs
    int hooks = 0;    // hooks of the host (the engines count their own)
  };
  Counts CountLive();

  // What the hooks call.
  void FirstWindowEvent(int code, WPARAM wParam, LPARAM lParam);
  void HandleRequest(ThreadRequest request, LPARAM value);

 private:
  struct WatchedThread {
    HHOOK cbt = nullptr;
    HHOOK mail = nullptr;
    bool running = false;
    uint64_t generation = 0;
  };

  SkinPackage CurrentPackage(uint64_t* generation);
  void WatchThread(DWORD threadId);           // lock held
  void WatchEveryThread();                    // lock not held
  void StopWatching(WatchedThread& thread);   // lock held
  void StopWatchingEveryThread();             // lock not held
  void AskOtherThreads(uint64_t generation);  // lock not held
  void Post(DWORD threadId, ThreadRequest request, LPARAM value = 0);

  struct Callbacks {
    lvskin_window_callback windowSkinned = nullptr;
    void* windowSkinnedUser = nullptr;
    lvskin_skin_callback skinChanged = nullptr;
    void* skinChangedUser = nullptr;
  };
  Callbacks CurrentCallbacks();
  void AskOwnerThread(HWND window, ThreadRequest request);

  std::mutex lock_;
  SkinPackage package_;
  uint64_t generation_ = 0;
  std::map<DWORD, WatchedThread> threads_;
  Callbacks callbacks_;
};

}  // namespace lanvero::capi
