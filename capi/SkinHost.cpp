#include "capi/SkinHost.h"

#include <tlhelp32.h>

#include <vector>

#include "capi/ErrorText.h"
#include "capi/ThreadSkin.h"
#include "framework/base/CodeModule.h"
#include "skin/runtime/SkinMessages.h"
#include "skin/runtime/tracking/SkinManager.h"

namespace lanvero::capi {
namespace {

// How long a switch or a detach waits for the other threads that skin
// windows; a thread that does not answer follows when it next reads a
// message.
constexpr DWORD kOtherThreadsWaitMs = 3000;

UINT RequestMessage() {
  static const UINT message = RegisterWindowMessageW(L"lvskin.ThreadRequest");
  return message;
}

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND || code == HCBT_ACTIVATE) {
    try {
      SkinHost::Get().FirstWindowEvent(code, wParam, lParam);
    } catch (...) {
      // The window stays native; the program goes on.
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WatchRequests(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && !msg->hwnd && msg->message == RequestMessage()) {
    const auto request = static_cast<ThreadRequest>(msg->wParam);
    const LPARAM value = msg->lParam;
    msg->message = WM_NULL;
    try {
      SkinHost::Get().HandleRequest(request, value);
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

// A control's skinner stops or starts drawing; its native look comes back
// while it is off.
void EnableControlSkin(HWND control, bool on) {
  SendMessageTimeoutW(control, WM_SKINENABLE, on ? 1 : 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
  InvalidateRect(control, nullptr, TRUE);
}

bool IsWindowOfThisProcess(HWND window) {
  DWORD process = 0;
  return window && IsWindow(window) && GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

}  // namespace

SkinHost& SkinHost::Get() {
  static SkinHost host;
  return host;
}

SkinPackage SkinHost::CurrentPackage(uint64_t* generation) {
  const std::lock_guard guard(lock_);
  if (generation) *generation = generation_;
  return package_;
}

bool SkinHost::Attached() {
  const std::lock_guard guard(lock_);
  return package_ != nullptr;
}

int SkinHost::Wear(const SkinPackage& package) {
  SkinPackage previous;
  uint64_t generation = 0;
  {
    const std::lock_guard guard(lock_);
    previous = package_;
    package_ = package;
    generation = ++generation_;
  }
  WatchEveryThread();
  std::wstring error;
  const int status = ThreadSkin::Current().Follow(package, generation, error);
  if (status != LVSKIN_OK) {
    {
      const std::lock_guard guard(lock_);
      package_ = previous;
      ++generation_;
    }
    if (!previous) StopWatchingEveryThread();
    return Fail(status, std::move(error));
  }
  AskOtherThreads(generation);
  Post(GetCurrentThreadId(), ThreadRequest::SkinChanged);
  return LVSKIN_OK;
}

void SkinHost::Detach() {
  uint64_t generation = 0;
  {
    const std::lock_guard guard(lock_);
    if (!package_ && threads_.empty()) return;
    package_ = nullptr;
    generation = ++generation_;
  }
  std::wstring error;
  ThreadSkin::Current().Follow(nullptr, generation, error);
  AskOtherThreads(generation);
  StopWatchingEveryThread();
  const Callbacks callbacks = CurrentCallbacks();
  if (callbacks.skinChanged) callbacks.skinChanged(callbacks.skinChangedUser);
}

bool SkinHost::WearFromFirstWindow(const SkinPackage& package, DWORD uiThread) {
  const std::lock_guard guard(lock_);
  package_ = package;
  ++generation_;
  WatchThread(uiThread);
  const auto watched = threads_.find(uiThread);
  return watched != threads_.end() && watched->second.cbt;
}

void SkinHost::ThreadFollowed(uint64_t generation, bool running) {
  const std::lock_guard guard(lock_);
  const auto watched = threads_.find(GetCurrentThreadId());
  if (watched == threads_.end()) return;
  watched->second.generation = generation;
  watched->second.running = running;
}

void SkinHost::ThreadStarted() {
  const std::lock_guard guard(lock_);
  if (package_) WatchThread(GetCurrentThreadId());
}

void SkinHost::ThreadEnded() {
  ReleaseThreadSkin();
  const std::lock_guard guard(lock_);
  const auto watched = threads_.find(GetCurrentThreadId());
  if (watched == threads_.end()) return;
  StopWatching(watched->second);
  threads_.erase(watched);
}

void SkinHost::WatchThread(DWORD threadId) {
  // Hooks and window procedures of ours stay behind in windows that a
  // stuck thread has not given back yet: the DLL never unloads once it
  // has skinned anything.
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

void SkinHost::WatchEveryThread() {
  const std::vector<DWORD> threads = ThreadsOfThisProcess();
  const std::lock_guard guard(lock_);
  for (DWORD thread : threads) WatchThread(thread);
  WatchThread(GetCurrentThreadId());
}

void SkinHost::StopWatching(WatchedThread& thread) {
  if (thread.cbt) UnhookWindowsHookEx(thread.cbt);
  if (thread.mail) UnhookWindowsHookEx(thread.mail);
  thread.cbt = nullptr;
  thread.mail = nullptr;
}

void SkinHost::StopWatchingEveryThread() {
  const std::lock_guard guard(lock_);
  for (auto& [id, thread] : threads_) StopWatching(thread);
  // Threads whose engine did not answer keep their entry: they give their
  // windows back when they next read a message.
  std::erase_if(threads_, [](const auto& entry) { return !entry.second.running; });
}

void SkinHost::AskOtherThreads(uint64_t generation) {
  std::vector<DWORD> asked;
  {
    const std::lock_guard guard(lock_);
    for (const auto& [id, thread] : threads_) {
      if (id != GetCurrentThreadId() && thread.mail) asked.push_back(id);
    }
  }
  for (DWORD thread : asked) Post(thread, ThreadRequest::FollowSkin);
  const DWORD start = GetTickCount();
  for (;;) {
    bool waiting = false;
    {
      const std::lock_guard guard(lock_);
      for (DWORD id : asked) {
        const auto watched = threads_.find(id);
        if (watched != threads_.end() && watched->second.running && watched->second.generation != generation) {
          waiting = true;
        }
      }
    }
    if (!waiting || GetTickCount() - start > kOtherThreadsWaitMs) return;
    WaitAnsweringSentMessages(10);
  }
}

void SkinHost::Post(DWORD threadId, ThreadRequest request, LPARAM value) {
  PostThreadMessageW(threadId, RequestMessage(), static_cast<WPARAM>(request), value);
}

void SkinHost::FirstWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
  ThreadSkin& engine = ThreadSkin::Current();
  if (engine.Running() || !StartsEngine(code, lParam)) return;
  uint64_t generation = 0;
  const SkinPackage package = CurrentPackage(&generation);
  if (!package) return;
  std::wstring error;
  if (engine.Follow(package, generation, error) != LVSKIN_OK) return;
  // The engine's own hook was set inside this event: it sees the next ones.
  SkinManager().CbtEvent(code, wParam, lParam);
}

void SkinHost::HandleRequest(ThreadRequest request, LPARAM value) {
  const HWND window = reinterpret_cast<HWND>(value);
  switch (request) {
    case ThreadRequest::FollowSkin: {
      ThreadSkin& engine = ThreadSkin::Current();
      uint64_t generation = 0;
      const SkinPackage package = CurrentPackage(&generation);
      if (!engine.Running() && (!package || !ThreadShowsWindows())) return;
      std::wstring error;
      engine.Follow(package, generation, error);
      return;
    }
    case ThreadRequest::WindowSkinned: {
      const Callbacks callbacks = CurrentCallbacks();
      if (callbacks.windowSkinned && IsWindow(window)) callbacks.windowSkinned(window, callbacks.windowSkinnedUser);
      return;
    }
    case ThreadRequest::SkinChanged: {
      const Callbacks callbacks = CurrentCallbacks();
      if (callbacks.skinChanged) callbacks.skinChanged(callbacks.skinChangedUser);
      return;
    }
    case ThreadRequest::ReleaseWindow:
      if (ThreadSkin::Current().Running()) SkinManager().ReleaseWindow(window);
      return;
    case ThreadRequest::SkinWindow:
      if (ThreadSkin::Current().Running() && IsWindow(window)) SkinManager().AddForm(window);
      return;
  }
}

void SkinHost::ReleaseWindow(HWND window) {
  if (!IsWindowOfThisProcess(window)) return;
  if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) {
    EnableControlSkin(window, false);
  } else {
    AskOwnerThread(window, ThreadRequest::ReleaseWindow);
  }
}

void SkinHost::SkinWindow(HWND window) {
  if (!IsWindowOfThisProcess(window)) return;
  if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) {
    EnableControlSkin(window, true);
  } else if (IsWindowVisible(window)) {
    AskOwnerThread(window, ThreadRequest::SkinWindow);
  }
}

// A window's skinning is only ever changed by the thread that owns it.
void SkinHost::AskOwnerThread(HWND window, ThreadRequest request) {
  const DWORD owner = GetWindowThreadProcessId(window, nullptr);
  if (owner == GetCurrentThreadId()) {
    HandleRequest(request, reinterpret_cast<LPARAM>(window));
  } else {
    Post(owner, request, reinterpret_cast<LPARAM>(window));
  }
}

void SkinHost::SetWindowSkinnedCallback(lvskin_window_callback callback, void* user) {
  const std::lock_guard guard(lock_);
  callbacks_.windowSkinned = callback;
  callbacks_.windowSkinnedUser = user;
}

void SkinHost::SetSkinChangedCallback(lvskin_skin_callback callback, void* user) {
  const std::lock_guard guard(lock_);
  callbacks_.skinChanged = callback;
  callbacks_.skinChangedUser = user;
}

SkinHost::Callbacks SkinHost::CurrentCallbacks() {
  const std::lock_guard guard(lock_);
  return callbacks_;
}

void SkinHost::QueueWindowSkinned(HWND window) {
  Post(GetCurrentThreadId(), ThreadRequest::WindowSkinned, reinterpret_cast<LPARAM>(window));
}

SkinHost::Counts SkinHost::CountLive() {
  const std::lock_guard guard(lock_);
  Counts counts;
  for (const auto& [id, thread] : threads_) {
    counts.threads += thread.running ? 1 : 0;
    counts.hooks += (thread.cbt ? 1 : 0) + (thread.mail ? 1 : 0);
  }
  return counts;
}

}  // namespace lanvero::capi
