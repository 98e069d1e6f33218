#pragma once
// The threads of the process that wear a skin, each with its own engine
// (ThreadSkin), and how they are told what to wear.
//
// A watched thread carries two hooks: a WH_CBT hook that starts the
// thread's engine when the thread makes its first window, and a
// WH_GETMESSAGE hook that reads requests posted to the thread (follow the
// skin it is given now, give a window back, tell the program of a skinned
// window or a changed skin). A thread's engine is only ever touched by its
// own thread; other threads ask through these requests.
//
// Two ways in: the whole process wears one skin (the C interface: every
// thread is watched, threads made later too), or a component takes single
// threads in (TSkinData::InstallThread).

#include <windows.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "skin/runtime/threads/WornSkin.h"

namespace lanvero {

// What the program hears, on the thread of the window or of the change,
// outside of the engine's own work.
class SkinThreadsListener {
 public:
  virtual ~SkinThreadsListener() = default;
  virtual void WindowSkinned(HWND) {}
  virtual void SkinChanged() {}
};

class SkinThreads {
 public:
  static SkinThreads& Get();

  void SetListener(SkinThreadsListener* listener);

  // Every thread of the process, and every thread made later, wears
  // `skin` (attach or switch). The calling thread follows at once; the
  // others are asked and waited for a short while. False, with `error`,
  // when the calling thread could not load it: nothing changed then.
  bool WearEverywhere(const WornSkin& skin, std::wstring& error);
  // Every thread gives its windows back; every hook goes.
  void TakeOffEverywhere();
  bool WornEverywhere();
  // The thread `uiThread` wears `skin` from its first window on (a program
  // started by the launcher, before it runs); false when it cannot be hooked.
  bool WearFromFirstWindow(const WornSkin& skin, DWORD uiThread);

  // One thread wears `skin` from its first window on, or at once when it
  // shows windows already; LetGoOfThread gives its windows back and
  // removes its hooks.
  void TakeInThread(DWORD threadId, const WornSkin& skin);
  void LetGoOfThread(DWORD threadId);

  // The thread starts or ends.
  void ThreadStarted();
  void ThreadEnded();

  // Asks the thread that owns `window` to give it back, or to skin it.
  void ReleaseWindow(HWND window);
  void SkinWindow(HWND window);

  struct Counts {
    int threads = 0;  // threads whose engine runs
    int hooks = 0;    // the watching hooks (the engines count their own)
  };
  Counts CountLive();

  // What the hooks call.
  void FirstWindowEvent(int code, WPARAM wParam, LPARAM lParam);
  void HandleRequest(WPARAM request, LPARAM value);

 private:
  struct WatchedThread {
    HHOOK cbt = nullptr;
    HHOOK mail = nullptr;
    WornSkin skin;
    uint64_t generation = 0;  // of `skin`
    uint64_t followed = 0;    // the generation the thread's engine wears
    bool running = false;
  };

  WornSkin SkinOfThisThread(uint64_t* generation);
  // The calling thread's engine follows the skin it is given now.
  bool Follow(std::wstring& error);          // lock not held
  void WatchThread(DWORD threadId);          // lock held
  void StopWatching(WatchedThread& thread);  // lock held
  void StopWatchingEveryThread();            // lock not held
  // Asks every other thread, or the thread `only`, to follow, and waits a
  // while for those whose engine runs.
  void AskThreads(uint64_t generation, bool everyOther, DWORD only = 0);  // lock not held
  void AskOwnerThread(HWND window, WPARAM request);

  std::mutex lock_;
  bool everywhere_ = false;
  WornSkin processSkin_;  // worn by every thread while `everywhere_`
  uint64_t generation_ = 0;
  std::map<DWORD, WatchedThread> threads_;
  SkinThreadsListener* listener_ = nullptr;
};

}  // namespace lanvero
