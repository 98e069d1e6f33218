#include "skin/runtime/threads/SkinThreads.h"

#include <tlhelp32.h>

#include <vector>

#include "common/ThreadOwned.h"
#include "framework/base/CodeModule.h"
#include "skin/runtime/SkinMessages.h"
#include "skin/runtime/threads/ThreadEnd.h"
#include "skin/runtime/threads/ThreadSkin.h"
#include "skin/runtime/tracking/SkinManager.h"

namespace lanvero {
namespace {

// How long a switch or a detach waits for the other threads that skin
// windows; a thread that does not answer follows when it next reads a
// message.
constexpr DWORD kOtherThreadsWaitMs = 3000;

// Requests posted to a thread (wParam of the request message).
enum Request : WPARAM {
  kFollowSkin = 1,     // follow the skin the thread is given now (start, switch or give back)
  kWindowSkinned = 2,  // tell the listener of the window in lParam
  kSkinChanged = 3,    // tell the listener that the skin changed
  kReleaseWindow = 4,  // give the window in lParam back (it was left out)
  kSkinWindow = 5,     // skin the window in lParam (it was taken back in)
};

UINT RequestMessage() {
  static const UINT message = RegisterWindowMessageW(L"lvskin.ThreadRequest");
  return message;
}

void Post(DWORD threadId, WPARAM request, LPARAM value = 0) {
  PostThreadMessageW(threadId, RequestMessage(), request, value);
}

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND || code == HCBT_ACTIVATE) {
    try {
      SkinThreads::Get().FirstWindowEvent(code, wParam, lParam);
    } catch (...) {
      // The window stays native; the program goes on.
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WatchRequests(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && !msg->hwnd && msg->message == RequestMessage()) {
    const WPARAM request = msg->wParam;
    const LPARAM value = msg->lParam;
    msg->message = WM_NULL;
    try {
      SkinThreads::Get().HandleRequest(request, value);
    } catch (...) {
      // A request that fails leaves the thread as it was.
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A window worth starting an engine for: a top-level window that can be
// shown (not a child, not a message-only window).
bool StartsEngine(int code, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) return true;
  const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
  return !(create->style & WS_CHILD) && create->hwndParent != HWND_MESSAGE;
}

BOOL CALLBACK FindShownWindow(HWND window, LPARAM found) {
  if (!IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

bool ThreadShowsWindows() {
  bool found = false;
  EnumThreadWindows(GetCurrentThreadId(), FindShownWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<DWORD> ThreadsOfThisProcess() {
  std::vector<DWORD> threads;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return {GetCurrentThreadId()};
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) threads.push_back(entry.th32ThreadID);
  }
  CloseHandle(snapshot);
  return threads;
}

// Waits without running the program's posted messages or input: only
// messages other threads send to this one are answered (a thread giving
// its windows back may send to an owner window of this thread).
void WaitAnsweringSentMessages(DWORD milliseconds) {
  MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_SENDMESSAGE, 0);
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

bool IsWindowOfThisProcess(HWND window) {
  DWORD process = 0;
  return window && IsWindow(window) && GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

// A control's skinner stops or starts drawing; its native look comes back
// while it is off.
void EnableControlSkin(HWND control, bool on) {
  SendMessageTimeoutW(control, WM_SKINENABLE, on ? 1 : 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
  InvalidateRect(control, nullptr, TRUE);
}

void TellOfSkinnedWindow(SkinWindowHandle window) {
  Post(GetCurrentThreadId(), kWindowSkinned, reinterpret_cast<LPARAM>(window));
}

}  // namespace

SkinThreads& SkinThreads::Get() {
  static SkinThreads threads;
  KeepThreadEndCallback();
  return threads;
}

void SkinThreads::SetListener(SkinThreadsListener* listener) {
  const std::lock_guard guard(lock_);
  listener_ = listener;
  ThreadSkin::SetWindowSkinnedHandler(listener ? TellOfSkinnedWindow : nullptr);
}

bool SkinThreads::WornEverywhere() {
  const std::lock_guard guard(lock_);
  return everywhere_ && processSkin_.package;
}

bool SkinThreads::WearEverywhere(const WornSkin& skin, std::wstring& error) {
  const std::vector<DWORD> threads = ThreadsOfThisProcess();
  WornSkin previous;
  bool wasEverywhere = false;
  uint64_t generation = 0;
  {
    const std::lock_guard guard(lock_);
    previous = processSkin_;
    wasEverywhere = everywhere_;
    everywhere_ = true;
    processSkin_ = skin;
    generation = ++generation_;
    for (DWORD thread : threads) WatchThread(thread);
    WatchThread(GetCurrentThreadId());
    for (auto& [id, thread] : threads_) {
      thread.skin = skin;
      thread.generation = generation;
    }
  }
  if (!Follow(error)) {
    {
      const std::lock_guard guard(lock_);
      everywhere_ = wasEverywhere;
      processSkin_ = previous;
      const uint64_t restored = ++generation_;
      for (auto& [id, thread] : threads_) {
        thread.skin = previous;
        thread.generation = restored;
      }
    }
    if (!previous.package) StopWatchingEveryThread();
    return false;
  }
  AskThreads(generation, true);
  Post(GetCurrentThreadId(), kSkinChanged);
  return true;
}

void SkinThreads::TakeOffEverywhere() {
  uint64_t generation = 0;
  {
    const std::lock_guard guard(lock_);
    if (!everywhere_ && threads_.empty()) return;
    everywhere_ = false;
    processSkin_ = WornSkin{};
    generation = ++generation_;
    for (auto& [id, thread] : threads_) {
      thread.skin = WornSkin{};
      thread.generation = generation;
    }
  }
  std::wstring error;
  Follow(error);
  AskThreads(generation, true);
  StopWatchingEveryThread();
  SkinThreadsListener* listener = nullptr;
  {
    const std::lock_guard guard(lock_);
    listener = listener_;
  }
  if (listener) listener->SkinChanged();
}

bool SkinThreads::WearFromFirstWindow(const WornSkin& skin, DWORD uiThread) {
  const std::lock_guard guard(lock_);
  everywhere_ = true;
  processSkin_ = skin;
  const uint64_t generation = ++generation_;
  WatchThread(uiThread);
  WatchedThread& thread = threads_[uiThread];
  thread.skin = skin;
  thread.generation = generation;
  return thread.cbt != nullptr;
}

void SkinThreads::TakeInThread(DWORD threadId, const WornSkin& skin) {
  uint64_t generation = 0;
  {
    const std::lock_guard guard(lock_);
    generation = ++generation_;
    WatchThread(threadId);
    WatchedThread& thread = threads_[threadId];
    if (!thread.cbt && !thread.mail && !thread.running) {
      threads_.erase(threadId);  // no such thread (any more)
      return;
    }
    thread.skin = skin;
    thread.generation = generation;
  }
  if (threadId == GetCurrentThreadId()) {
    std::wstring error;
    Follow(error);
  } else {
    AskThreads(generation, false, threadId);
  }
}

void SkinThreads::LetGoOfThread(DWORD threadId) {
  uint64_t generation = 0;
  {
    const std::lock_guard guard(lock_);
    const auto watched = threads_.find(threadId);
    if (watched == threads_.end()) return;
    generation = ++generation_;
    watched->second.skin = WornSkin{};
    watched->second.generation = generation;
  }
  if (threadId == GetCurrentThreadId()) {
    std::wstring error;
    Follow(error);
  } else {
    AskThreads(generation, false, threadId);
  }
  const std::lock_guard guard(lock_);
  const auto watched = threads_.find(threadId);
  if (watched == threads_.end()) return;
  StopWatching(watched->second);
  if (!watched->second.running) threads_.erase(watched);
}

WornSkin SkinThreads::SkinOfThisThread(uint64_t* generation) {
  const std::lock_guard guard(lock_);
  const auto watched = threads_.find(GetCurrentThreadId());
  if (watched != threads_.end()) {
    *generation = watched->second.generation;
    return watched->second.skin;
  }
  *generation = generation_;
  return everywhere_ ? processSkin_ : WornSkin{};
}

bool SkinThreads::Follow(std::wstring& error) {
  uint64_t generation = 0;
  const WornSkin skin = SkinOfThisThread(&generation);
  ThreadSkin& engine = ThreadSkin::Current();
  const bool followed = engine.Follow(skin, generation, error);
  const std::lock_guard guard(lock_);
  const auto watched = threads_.find(GetCurrentThreadId());
  if (watched != threads_.end()) {
    watched->second.followed = engine.Generation();
    watched->second.running = engine.Running();
  }
  return followed;
}

void SkinThreads::ThreadStarted() {
  const std::lock_guard guard(lock_);
  if (!everywhere_) return;
  WatchThread(GetCurrentThreadId());
  WatchedThread& thread = threads_[GetCurrentThreadId()];
  thread.skin = processSkin_;
  thread.generation = generation_;
}

void SkinThreads::ThreadEnded() {
  ReleaseThreadSkin();
  FreeThreadOwnedObjects();
  const std::lock_guard guard(lock_);
  const auto watched = threads_.find(GetCurrentThreadId());
  if (watched == threads_.end()) return;
  StopWatching(watched->second);
  threads_.erase(watched);
}

void SkinThreads::WatchThread(DWORD threadId) {
  // Hooks and window procedures of ours stay behind in windows that a
  // stuck thread has not given back yet: a DLL holding this code never
  // unloads once it has skinned anything.
  static const bool pinned = [] {
    HMODULE module = nullptr;
    return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                              reinterpret_cast<LPCWSTR>(&WatchCreation), &module) != 0;
  }();
  (void)pinned;
  WatchedThread& thread = threads_[threadId];
  const HINSTANCE module = framework::CodeModule();
  if (!thread.cbt) thread.cbt = SetWindowsHookExW(WH_CBT, WatchCreation, module, threadId);
  if (!thread.mail) thread.mail = SetWindowsHookExW(WH_GETMESSAGE, WatchRequests, module, threadId);
}

void SkinThreads::StopWatching(WatchedThread& thread) {
  if (thread.cbt) UnhookWindowsHookEx(thread.cbt);
  if (thread.mail) UnhookWindowsHookEx(thread.mail);
  thread.cbt = nullptr;
  thread.mail = nullptr;
}

void SkinThreads::StopWatchingEveryThread() {
  const std::lock_guard guard(lock_);
  for (auto& [id, thread] : threads_) StopWatching(thread);
  // Threads whose engine did not answer keep their entry: they give their
  // windows back when they next read a message.
  std::erase_if(threads_, [](const auto& entry) { return !entry.second.running; });
}

void SkinThreads::AskThreads(uint64_t generation, bool everyOther, DWORD only) {
  std::vector<DWORD> asked;
  {
    const std::lock_guard guard(lock_);
    for (const auto& [id, thread] : threads_) {
      const bool wanted = everyOther ? id != GetCurrentThreadId() : id == only;
      if (wanted && thread.mail) asked.push_back(id);
    }
  }
  for (DWORD thread : asked) Post(thread, kFollowSkin);
  const DWORD start = GetTickCount();
  for (;;) {
    bool waiting = false;
    {
      const std::lock_guard guard(lock_);
      for (DWORD id : asked) {
        const auto watched = threads_.find(id);
        if (watched != threads_.end() && watched->second.running && watched->second.followed < generation) {
          waiting = true;
        }
      }
    }
    if (!waiting || GetTickCount() - start > kOtherThreadsWaitMs) return;
    WaitAnsweringSentMessages(10);
  }
}

void SkinThreads::FirstWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
  if (ThreadSkin::Current().Running() || !StartsEngine(code, lParam)) return;
  uint64_t generation = 0;
  if (!SkinOfThisThread(&generation).package) return;
  std::wstring error;
  if (!Follow(error)) return;
  // The engine's own hook was set inside this event: it sees the next ones.
  SkinManager().CbtEvent(code, wParam, lParam);
}

void SkinThreads::HandleRequest(WPARAM request, LPARAM value) {
  const HWND window = reinterpret_cast<HWND>(value);
  SkinThreadsListener* listener = nullptr;
  {
    const std::lock_guard guard(lock_);
    listener = listener_;
  }
  switch (request) {
    case kFollowSkin: {
      uint64_t generation = 0;
      const WornSkin skin = SkinOfThisThread(&generation);
      if (!ThreadSkin::Current().Running() && (!skin.package || !ThreadShowsWindows())) return;
      std::wstring error;
      Follow(error);
      return;
    }
    case kWindowSkinned:
      if (listener && IsWindow(window)) listener->WindowSkinned(window);
      return;
    case kSkinChanged:
      if (listener) listener->SkinChanged();
      return;
    case kReleaseWindow:
      if (ThreadSkin::Current().Running()) SkinManager().ReleaseWindow(window);
      return;
    case kSkinWindow:
      if (ThreadSkin::Current().Running() && IsWindow(window)) SkinManager().AddForm(window);
      return;
    default: return;
  }
}

void SkinThreads::ReleaseWindow(HWND window) {
  if (!IsWindowOfThisProcess(window)) return;
  if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) {
    EnableControlSkin(window, false);
  } else {
    AskOwnerThread(window, kReleaseWindow);
  }
}

void SkinThreads::SkinWindow(HWND window) {
  if (!IsWindowOfThisProcess(window)) return;
  if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) {
    EnableControlSkin(window, true);
  } else if (IsWindowVisible(window)) {
    AskOwnerThread(window, kSkinWindow);
  }
}

// A window's skinning is only ever changed by the thread that owns it.
void SkinThreads::AskOwnerThread(HWND window, WPARAM request) {
  const DWORD owner = GetWindowThreadProcessId(window, nullptr);
  if (owner == GetCurrentThreadId()) {
    HandleRequest(request, reinterpret_cast<LPARAM>(window));
  } else {
    Post(owner, request, reinterpret_cast<LPARAM>(window));
  }
}

SkinThreads::Counts SkinThreads::CountLive() {
  const std::lock_guard guard(lock_);
  Counts counts;
  for (const auto& [id, thread] : threads_) {
    counts.threads += thread.running ? 1 : 0;
    counts.hooks += (thread.cbt ? 1 : 0) + (thread.mail ? 1 : 0);
  }
  return counts;
}

}  // namespace lanvero
